// Unit groups: structure, and damage through the damage type's effects or
// their units, the end of a group without units, supplies and ordnance held
// as cargo, and what the unit type allows.

#include <algorithm>

#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj_Cargo_Hit.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Capabilities of the unit type: a mine, passes warp points, takes order B,
// carries out order 45, lives off nothing, enters combat.
constexpr int Mine_Capability = 12;
constexpr int Warp_Capability = 14;
constexpr int Order_B_Capability = 15;
constexpr int Order_45_Capability = 20;
constexpr int Self_Sufficient_Capability = 31;
constexpr int Combat_Capability = 32;
// The storage abilities of the units.
constexpr std::uint16_t Ability_Supply_Storage = 174, Ability_Ordnance_Storage = 81;
// The group's text when its units cannot carry out order 45.
constexpr int Text_No_Order_45_Units = 13;

}  // namespace

// Without a loaded unit type table each capability counts as missing, so the questions built on
// this answer no, and Cannot_Enter_Combat, which negates it, answers yes.
bool TUnit_Group::m_has_capability(int capability) const {
  return Vehicle_Unit_Types && Vehicle_Unit_Types->Get_Capability(Unit_Type, capability) != 0;
}

bool TUnit_Group::m_self_sufficient() const {
  return m_has_capability(Self_Sufficient_Capability);
}

bool TUnit_Group::Can_Lay_Mines() const {
  return m_has_capability(Mine_Capability);
}

bool TUnit_Group::Can_Take_Order_A() const {
  return m_has_capability(Warp_Capability);
}

bool TUnit_Group::Can_Take_Order_B() const {
  return m_has_capability(Order_B_Capability);
}

// The short circuit leaves reason untouched when the units have the capability; otherwise m_refuse
// gets the text number and its result becomes the answer.
bool TUnit_Group::Check_Order_Allowed_6(std::string& reason) const {
  return m_has_capability(Order_45_Capability) || m_refuse(reason, Text_No_Order_45_Units);
}

bool TUnit_Group::Cannot_Enter_Combat() const {
  return !m_has_capability(Combat_Capability);
}

std::int32_t TUnit_Group::Get_Maximum_Structure() const {
  return m_cargo->Get_Total_Max_Structure();
}

std::int32_t TUnit_Group::Get_Damage() const {
  return m_cargo->Get_Total_Damage();
}

// Tries the effects of the damage type on the group as a whole first. Only when there is no type,
// or Apply_Effects returns false, does the damage go on to the units in the cargo. Damage taken up
// by the effects thus never reports the group as destroyed here.
bool TUnit_Group::Apply_Damage(const TDamage_Arguments& damage, bool& hit) {
  // A damage type of 0 stands for the first damage type, not for damage without a type.
  const TDamage_Type* type =
      damage.Damage_Type == 0 ? Get_First_Damage_Type() : Get_Damage_Type(damage.Damage_Type);
  float amount = static_cast<float>(damage.Amount);
  bool destroyed = false;
  if (type && type->Apply_Effects(Damage_Target::Unit_Group, this, nullptr, amount)) {
    hit = true;
  } else {
    // The cargo works on this record, so Hit is read back only after m_cargo->Apply_Damage has
    // run.
    TCargo_Hit cargo_hit = Cargo_Hit_For(*this, damage, amount);
    destroyed = m_cargo->Apply_Damage(cargo_hit);
    hit = cargo_hit.Hit;
  }
  if (destroyed) {
    // The group is only marked, and only if the caller gave a registry; a caller without one
    // learns of the end from the return value. A destroyed group is not recalculated, even when
    // Recalculate is set.
    if (damage.Registry) damage.Registry->Mark_Object_For_Deletion(Id);
  } else if (damage.Recalculate) {
    Recalculate_Values();
  }
  return destroyed;
}

// The base class handles every kind of time; the shields and the check for an empty group belong
// to time kind 1 alone.
void TUnit_Group::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  TShipBase::Pass_Time(time_kind, amount);
  if (time_kind != 1) return;
  // Shields return to full in one step whatever the amount of time, so 20 of 50 becomes 50. Only
  // an inactive group without supplies is left as it is.
  if (Maximum_Shield_Points > Shield_Points && (Get_Supplies() > 0 || !Is_Inactive()))
    Shield_Points = static_cast<float>(Maximum_Shield_Points);
  // Supplies and ordnance alone do not keep a group alive: once nothing else is in the cargo, it
  // is marked for deletion.
  if (!m_cargo->Has_Cargo_Besides_Supplies_Ordnance() && Space_Object_List)
    Space_Object_List->Mark_Object_For_Deletion(Id);
}

// Counts units only, and the cast drops the fraction: 12.7 gives 12.
std::int32_t TUnit_Group::Get_Cargo_Space_Taken() const {
  return static_cast<std::int32_t>(m_cargo->Sum_By_Kind(Owner, Cargo_Kind::Unit));
}

// Unlike Get_Cargo_Space_Taken, this adds facilities and population to the units and keeps the
// fraction until the text is made.
std::string TUnit_Group::Get_Unit_Space_Text() const {
  const double used = Get_Cargo_Used_By_Kind(Cargo_Kind::Unit) +
                      Get_Cargo_Used_By_Kind(Cargo_Kind::Facility) +
                      Get_Cargo_Used_By_Kind(Cargo_Kind::Population);
  return Real_Thousands_To_Text(float(used));
}

double TUnit_Group::Get_Supplies() const {
  return m_cargo->Get_Supplies();
}

double TUnit_Group::Get_Ordnance() const {
  return m_cargo->Get_Ordnance();
}

// Only the two stores have a capacity. Any other kind, units included, gives 0, and so
// Get_Cargo_Free_By_Kind reports no free space for it.
double TUnit_Group::Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const {
  if (kind == Cargo_Kind::Supplies) return Supply_Capacity;
  return kind == Cargo_Kind::Ordnance ? Ordnance_Capacity : 0;
}

double TUnit_Group::Get_Cargo_Used_By_Kind(std::uint8_t kind) const {
  return m_cargo->Sum_By_Kind(Owner, kind);
}

// The floor at 0 matters when a store holds more than its capacity: 130 used of 100 gives 0, not
// -30.
double TUnit_Group::Get_Cargo_Free_By_Kind(std::uint8_t kind) const {
  return std::max(0.0, Get_Cargo_Capacity_By_Kind(kind) - Get_Cargo_Used_By_Kind(kind));
}

// Shared body of Add_Supplies and Add_Ordnance; supplies selects the store. An inactive group
// takes in nothing.
void TUnit_Group::m_add_store(bool supplies, bool recalculate, std::uint8_t byte, double amount) {
  if (Is_Inactive()) return;
  const double before = supplies ? Get_Supplies() : Get_Ordnance();
  const double capacity = supplies ? Supply_Capacity : Ordnance_Capacity;
  // Limits the amount to the room left: with capacity 100 and 80 held, 50 becomes 20. Only the
  // upper end is limited, so -30 stays -30.
  amount = std::min(amount, capacity - before);
  if (supplies)
    m_cargo->Add_Supplies(false, byte != 0, amount);
  else
    m_cargo->Add_Ordnance(false, byte != 0, amount);
  const double after = supplies ? Get_Supplies() : Get_Ordnance();
  // Recalculation is needed only when the store changes between empty and not empty: 0 to 20
  // triggers it, 20 to 40 does not. That is why the level is read both before and after the cargo
  // call.
  if (recalculate && (before > 0) != (after > 0)) Recalculate_Values();
}

void TUnit_Group::Add_Supplies(bool recalculate, std::uint8_t byte, double amount) {
  m_add_store(true, recalculate, byte, amount);
}

void TUnit_Group::Add_Ordnance(bool recalculate, std::uint8_t byte, double amount) {
  m_add_store(false, recalculate, byte, amount);
}

// An inactive group or one whose units live off nothing is never reported as lacking supplies,
// even with an empty store.
bool TUnit_Group::Has_No_Supplies() const {
  return !Is_Inactive() && !m_self_sufficient() && Get_Supplies() <= 0;
}

// Sets both capacities, ordnance as well as supplies, from the owner's storage abilities. Without
// a query object the old capacities and stores stay as they are.
void TUnit_Group::Recalculate_Supplies() {
  TGalaxy_Abilities* query = m_ability_query();
  if (!query) return;
  Supply_Capacity = query->Total(Owner, Ability_Supply_Storage, 1, 0);
  Ordnance_Capacity = query->Total(Owner, Ability_Ordnance_Storage, 1, 0);
  // Must follow both assignments, since the stores are capped to the new capacities.
  m_cargo->Cap_Stores(Supply_Capacity, Ordnance_Capacity);
}
