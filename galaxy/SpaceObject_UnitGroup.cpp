#include "galaxy/SpaceObject_UnitGroup.h"

TUnit_Group::TUnit_Group() {
  State = 1;
}

void TUnit_Group_Abilities::Collect_Abilities(const TAbility_Query& query) {
  m_group.Get_Inherent_Abilities().Collect_Abilities(query);
  TCargo_Item_List_Abilities(m_group.Get_Cargo(), Ability_Owner::Unit_Group)
      .Collect_Abilities(query);
}

std::unique_ptr<TSpace_Object> TUnit_Group::New_Instance() const {
  return std::make_unique<TUnit_Group>();
}

void TUnit_Group::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TShipBase::Copy_From(source, new_id);
  const auto& other = dynamic_cast<const TUnit_Group&>(source);
  Unit_Type = other.Unit_Type;
  m_cargo.Copy_From(other.m_cargo);
}
