#include "empire/Politics_PoliticalStatus.h"

bool TPolitical_Status::Is_Friendly_To(std::uint8_t target_kind, std::int32_t target) const {
  return target_kind == Political_Target_Empire && m_treaty_empires.contains(target);
}

void TPolitical_Status::Set_Treaty(std::int32_t empire, bool treaty) {
  if (treaty)
    m_treaty_empires.insert(empire);
  else
    m_treaty_empires.erase(empire);
}
