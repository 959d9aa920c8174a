// Unit groups: what they show and how they fight through their units: size
// and pictures of the first unit, component queries, combat strength, hits
// on a single unit, the stratagem of a unit and resource extraction.

#include <algorithm>
#include <array>

#include "combat_model/Combat_Draw_Object.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj_Cargo_Hit.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_VehicleSize.h"

// The first unit speaks for the whole group, here and in the picture and component queries below.
// A group without one gets a neutral answer: 0, an empty text or null.
float TUnit_Group::Get_Radius() const {
  const TVehicle_Size* size = m_cargo->Get_First_Unit_Vehicle_Size();
  return size ? size->Real_Value : 0.0f;
}

std::uint16_t TUnit_Group::Get_Picture_Number() const {
  const TVehicle_Design* design = m_cargo->Get_First_Unit_Design();
  return design ? design->Get_Picture_Number() : 0;
}

std::string TUnit_Group::Get_Picture_File(int form) const {
  const TVehicle_Design* design = m_cargo->Get_First_Unit_Design();
  return design ? design->Get_Picture_File(form) : std::string();
}

std::string TUnit_Group::Get_Portrait_File(int form) const {
  const TVehicle_Design* design = m_cargo->Get_First_Unit_Design();
  return design ? design->Get_Portrait_File(form) : std::string();
}

std::int32_t TUnit_Group::Get_Component_Count() const {
  const TVehicle_Design* design = m_cargo->Get_First_Unit_Design();
  return design ? design->Get_Components().Count() : 0;
}

// Gives null when there is no first unit or its design returns no record for the index.
TVehicle_Comp_Rec* TUnit_Group::Get_Component(std::int32_t index) const {
  TVehicle_Design* design = m_cargo->Get_First_Unit_Design();
  TVehicle_Comp_Rec* record = design ? design->Get_Component(index) : nullptr;
  // The record comes from the design, so it is given this group's owner before each return. The
  // method is const for the group, but not for the record.
  if (record) record->Set_Empire_Id(Owner);
  return record;
}

// Half the shield points count, but only on top of a positive strength: units 30, Combat_Value_A
// 10 and shields 20 give 50, while a sum of 0 or less gives 0 however strong the shields are.
double TUnit_Group::Get_Combat_Strength(std::int32_t range) const {
  const double strength = m_cargo->Get_Units_Combat_Strength(range) + double(Combat_Value_A);
  return strength > 0 ? strength + Shield_Points / 2.0 : 0;
}

// Hits the single unit whose cargo item id the payload carries. The return value tells whether
// that unit was destroyed, not whether the group was.
bool TUnit_Group::Damage_Cargo(TCombat_Draw_Object* payload, const TDamage_Arguments& damage,
                               bool& hit) {
  // Cleared before the null check, so that a call without a payload still leaves a definite
  // answer.
  hit = false;
  if (!payload) return false;
  TCargo_Hit cargo_hit = Cargo_Hit_For(*this, damage, static_cast<float>(damage.Amount));
  const bool destroyed = m_cargo->Damage_Unit_Item(payload->Cargo_Item_Id, cargo_hit);
  hit = cargo_hit.Hit;
  // Asks for the units left instead of using destroyed, because losing one unit does not end a
  // group that holds others. The group is marked only at 0, and only then is the recalculation
  // left out.
  if (m_cargo->Count_Units() == 0) {
    if (damage.Registry) damage.Registry->Mark_Object_For_Deletion(Id);
  } else if (damage.Recalculate) {
    Recalculate_Values();
  }
  return destroyed;
}

// The fleet's stratagem comes before the unit's own. Null results when there is neither, when no
// payload is given or when the cargo has no item of its id.
TStratagem* TUnit_Group::Get_Unit_Stratagem_Record(bool flag, TCombat_Draw_Object* payload) {
  if (TStratagem* stratagem = m_fleet_stratagem(flag)) return stratagem;
  const TCargo_Item* unit = payload ? m_cargo->Get_Item_By_Id(payload->Cargo_Item_Id) : nullptr;
  return unit ? unit->Get_Unit_Stratagem() : nullptr;
}

void TUnit_Group::Get_Extraction_Rates(TResource_Reals& rates) {
  // Clearing comes before the inactive check, so an inactive group returns cleared rates and not
  // what the caller had in them.
  Clear_Resource_Reals(rates);
  if (Is_Inactive()) return;
  // The amounts depend on where the group is and come from the first unit alone; they fill the
  // first three entries of rates.
  const std::array<float, 3> amounts = m_cargo->Get_First_Unit_Ability_Amounts(System, Sector);
  std::copy(amounts.begin(), amounts.end(), rates.begin());
}
