// Unit groups: the new and the mothballed state, filling and burning their
// stores, experience, and the texts of their size and stores.

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace {

// What a dormant unit burns each move.
constexpr std::uint16_t Ability_Dormant_Use = 9;
// The group's ending for more than one unit.
constexpr int Text_Plural = 19;

}  // namespace

void TUnit_Group::Clear_New_State() {
  // Other states are left alone, so a repeated call does not refill the stores.
  if (Vehicle_State != 1) return;
  Vehicle_State = 0;
  Fill_Supplies();
  Fill_Ordnance();
  // Comes after the filling because shields and movement depend on having supplies.
  Recalculate_Values();
}

void TUnit_Group::Set_Inactive(bool inactive) {
  // Only an active group can be mothballed; a new one, in state 1, keeps its state and is merely
  // recalculated.
  if (inactive && Vehicle_State == 0) {
    Vehicle_State = 2;
    Experience = 0;
    Shield_Points = 0;
  } else if (!inactive && Is_Inactive()) {
    // Set before the visit, since an inactive group takes in no supplies.
    Vehicle_State = 0;
    Experience = 0;
    Update_At_Location();
  }
  Recalculate_Values();
  // Runs again after the recalculation because a transfer is limited by the capacities, which are
  // fresh only now.
  if (!inactive) Update_At_Location();
}

void TUnit_Group::Fill_Supplies() {
  if (Is_Inactive()) return;
  // The units' own stores are filled first, then the group's store is set to the capacity from the
  // last recalculation.
  m_cargo->Refill_Unit_Supplies(Owner);
  m_cargo->Set_Supplies(false, Supply_Capacity);
}

void TUnit_Group::Fill_Ordnance() {
  if (Is_Inactive()) return;
  m_cargo->Refill_Unit_Ordnance(Owner);
  m_cargo->Set_Ordnance(false, Ordnance_Capacity);
}

double TUnit_Group::Get_Supply_Use() const {
  return m_cargo->Sum_Unit_Third_Values();
}

double TUnit_Group::Get_Supply_Use_By_Kind(std::uint16_t ability) const {
  return m_cargo->Sum_Unit_Third_Values_Of_Ability(ability);
}

void TUnit_Group::Use_Supplies() {
  const double before = Get_Supplies();
  // Goes straight to the cargo, so the check for running out is made here.
  m_cargo->Add_Supplies(false, false, -Get_Supply_Use());
  // Only the step to empty counts: 5 held and 8 burned recalculates, but a group already at zero
  // does not do so again.
  if (before > 0 && Get_Supplies() <= 0) Recalculate_Values();
}

void TUnit_Group::Use_Supplies_For_Movement(std::uint8_t kind) {
  // An awake group burns nothing here; a dormant one pays only for the units that have the
  // ability.
  if (Dormant && !m_self_sufficient())
    Add_Supplies(false, kind, -Get_Supply_Use_By_Kind(Ability_Dormant_Use));
}

bool TUnit_Group::Is_Low_On_Supplies() const {
  if (Is_Inactive() || m_self_sufficient() || !Game_Settings) return false;
  // A group holding exactly the limit is not yet low.
  return Get_Supplies() < Game_Settings->Unit_Group_Limit;
}

void TUnit_Group::Gain_Experience(std::int32_t event_kind, bool to_fleet, double amount) {
  const TEmpire* owner = Get_Owner_Empire_Object();
  // The amount loses its fraction before the lookup, so 2.9 counts as 2. Without an owner object
  // the gain is 0.
  const double gain = owner ? owner->Get_Ship_Experience_Value(event_kind, std::trunc(amount)) : 0;
  Experience += gain;
  if (to_fleet && gain > 0) m_add_fleet_experience(gain);
}

void TUnit_Group::Add_Experience(double amount) {
  // A negative amount stops at zero: 3 with -5 gives 0.
  Experience = std::max(0.0, Experience + amount);
}

std::uint8_t TUnit_Group::Get_Combat_Class() const {
  return static_cast<std::uint8_t>(Vehicle_Type_From_Unit_Type(Unit_Type));
}

std::string TUnit_Group::Get_Vehicle_Size_Name() const {
  const std::int32_t units = m_cargo->Count_Units();
  const std::string type = Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Name(Unit_Type) : "";
  // The plural ending needs more than one unit, so a count of 0 keeps the plain type name.
  return Int_To_Text(units) + " " + type + (units > 1 ? m_text(Text_Plural) : std::string());
}

std::string TUnit_Group::Get_Supplies_Text() const {
  return Real_To_Short_Text(Get_Supplies()) + "/" + Real_To_Short_Text(Supply_Capacity);
}

std::string TUnit_Group::Get_Ordnance_Text() const {
  return Real_To_Short_Text(Get_Ordnance()) + "/" + Real_To_Short_Text(Ordnance_Capacity);
}
