#include "galaxy/SpaceObj.h"

#include "empire/Empire.h"
#include "empire/EmpireList.h"

TSpace_Object::TSpace_Object() = default;

void TSpace_Object::Count_Down_Abilities(std::uint8_t tag, std::int32_t amount) {
  m_inherent_abilities.Count_Down(tag, amount);
}

TEmpire* TSpace_Object::Get_Owner_Empire_Object() const {
  const std::uint16_t owner = Get_Owner_Empire();
  return owner != 0 && Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
}
