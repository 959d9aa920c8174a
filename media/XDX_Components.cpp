// The component base: joins and leaves its owner's component list.
#include "media/XDX_Components.h"

#include <algorithm>

TXComponent::TXComponent(TXOwner_Form& owner, std::string name)
    : m_owner(owner), m_name(std::move(name)) {
  m_owner.Components.push_back(this);
}

TXComponent::~TXComponent() {
  auto& list = m_owner.Components;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
