// Unit groups: their abilities and copying.

#include "galaxy/SpaceObject_UnitGroup.h"

void TUnit_Group_Abilities::Collect_Abilities(const TAbility_Query& query) {
  m_group.Get_Inherent_Abilities().Collect_Abilities(query);
  TCargo_Item_List_Abilities(*m_group.Get_Cargo(), Ability_Owner::Unit_Group)
      .Collect_Abilities(query);
}

std::unique_ptr<TSpace_Object> TUnit_Group::New_Instance() const {
  return std::make_unique<TUnit_Group>();
}

void TUnit_Group::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TShipBase::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TUnit_Group&>(source);
  Unit_Type = other.Unit_Type;
  Name = other.Name;
  Owner = other.Owner;
  Shield_Points = other.Shield_Points;
  Maximum_Shield_Points = other.Maximum_Shield_Points;
  Vehicle_State = other.Vehicle_State;
  Experience = other.Experience;
  Fleet_Id = other.Fleet_Id;
  m_cargo->Copy_From(*other.m_cargo);
}
