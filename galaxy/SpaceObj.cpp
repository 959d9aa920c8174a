#include "galaxy/SpaceObj.h"

#include "empire/Empire.h"
#include "empire/EmpireList.h"

TSpace_Object::TSpace_Object() = default;

void TSpace_Object::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  Id = new_id;
  System = source.System;
  Sector = source.Sector;
  Arrival_Warp_Point = source.Arrival_Warp_Point;
  Heading = source.Heading;
  Position = source.Position;
  Has_Combat_Position = source.Has_Combat_Position;
  Combat_Position = source.Combat_Position;
  Combat_Facing = source.Combat_Facing;
  Arrived = source.Arrived;
  m_inherent_abilities.Assign(source.m_inherent_abilities);
}

void TSpace_Object::Count_Down_Abilities(std::uint8_t tag, std::int32_t amount) {
  m_inherent_abilities.Count_Down(tag, amount);
}

void TSpace_Object::Set_Conditions(bool, float) {}

void TSpace_Object::Add_Conditions(bool, float) {}

void TSpace_Object::Set_Shield_Points(std::int32_t) {}

TEmpire* TSpace_Object::Get_Owner_Empire_Object() const {
  const std::uint16_t owner = Get_Owner_Empire();
  return owner != 0 && Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
}
