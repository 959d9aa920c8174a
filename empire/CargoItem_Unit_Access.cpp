// What a cargo item answers about the unit it carries (0, false or nothing
// for the other kinds), and the holders of a carried unit's abilities.

#include "empire/CargoItem.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// Unit vehicle types follow from 7 + their number.
constexpr int Unit_Type_Offset = 7;

// Falls back to 0.5 while no game settings are loaded, so ability queries still get a usable
// share.
float Share_Factor() {
  return Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
}

}  // namespace

// The other unit accessors reach the payload through here. A payload of another kind makes
// std::get_if answer null, and that null becomes their 0, false or empty answer. The pointer stays
// owned by the item, and it is not const although the method is, so callers can change the unit
// through a const item.
TCargo_Item_Unit* TCargo_Item::Get_Unit_Payload() const {
  const auto* unit = std::get_if<std::unique_ptr<TCargo_Item_Unit>>(&m_payload);
  return unit ? unit->get() : nullptr;
}

TVehicle_Design* TCargo_Item::Get_Unit_Design() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Design() : nullptr;
}

std::int32_t TCargo_Item::Get_Unit_Design_Id() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Design_Id : 0;
}

std::uint16_t TCargo_Item::Get_Unit_Empire() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Empire_Id : 0;
}

TVehicle_Size* TCargo_Item::Get_Unit_Vehicle_Size() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Vehicle_Size() : nullptr;
}

std::int32_t TCargo_Item::Get_Unit_Component_Count() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Component_Count() : 0;
}

TVehicle_Comp_Rec* TCargo_Item::Get_Unit_Component(std::int32_t index) const {
  TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Component(index) : nullptr;
}

std::int32_t TCargo_Item::Get_Unit_Type() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Vehicle_Type : 0;
}

// Undoes the offset of the vehicle type: type 9 gives 9 - 7 = 2. An item without a unit also gives
// 0, the same answer as a unit of type 7.
std::int32_t TCargo_Item::Get_Unit_Type_Number() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? Cargo_Whole(double(unit->Vehicle_Type) - Unit_Type_Offset) : 0;
}

std::string TCargo_Item::Get_Unit_Name() const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design ? design->Name : std::string();
}

bool TCargo_Item::Unit_Has_Capability(int capability) const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design && design->Has_Capability(capability);
}

// The payload test has to come first: without a unit the design id reads as 0, so a query for
// design 0 would otherwise match every item of another kind.
bool TCargo_Item::Unit_Has_Design(std::int32_t design_id) const {
  return Get_Unit_Payload() && Get_Unit_Design_Id() == design_id;
}

std::int32_t TCargo_Item::Get_Unit_Shields() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? Cargo_Whole(unit->Shields) : 0;
}

std::int32_t TCargo_Item::Get_Unit_Max_Shields() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Max_Shields : 0;
}

// Stores the value as it comes; nothing here holds it to Max_Shields or keeps it from going
// negative.
void TCargo_Item::Set_Unit_Shields(float value) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Shields = value;
}

std::int32_t TCargo_Item::Get_Unit_Armor_Structure() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Armor_Structure() : 0;
}

std::int32_t TCargo_Item::Get_Unit_Armor_Left() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Armor_Left() : 0;
}

std::int32_t TCargo_Item::Get_Unit_Max_Supplies() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Max_Supplies() : 0;
}

std::int32_t TCargo_Item::Get_Unit_Max_Ordnance() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Max_Ordnance() : 0;
}

std::int32_t TCargo_Item::Get_Unit_Supplies() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Supplies : 0;
}

std::int32_t TCargo_Item::Get_Unit_Ordnance() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Ordnance : 0;
}

void TCargo_Item::Set_Unit_Supplies(double value) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Set_Supplies(value);
}

void TCargo_Item::Set_Unit_Ordnance(double value) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Set_Ordnance(value);
}

void TCargo_Item::Refill_Unit_Supplies() {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Refill_Supplies();
}

void TCargo_Item::Refill_Unit_Ordnance() {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Refill_Ordnance();
}

// Without a unit the whole amount comes back unchanged, so a caller that reads the result as what
// is still to be placed loses nothing on other kinds of cargo.
double TCargo_Item::Take_Supplies_For_Unit(double amount) {
  TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Take_Supplies(amount) : amount;
}

double TCargo_Item::Take_Ordnance_For_Unit(double amount) {
  TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Take_Ordnance(amount) : amount;
}

std::int32_t TCargo_Item::Get_Unit_Launch_Mark() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Launch_Mark : 0;
}

void TCargo_Item::Set_Unit_Launch_Mark(std::uint16_t value) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Launch_Mark = value;
}

// Const for the item only: the turn is recorded on the design, so it shows for whatever else uses
// that same design object.
void TCargo_Item::Mark_Design_Seen(std::uint16_t empire, std::int32_t turn) const {
  if (TVehicle_Design* design = Get_Unit_Design()) design->Set_Seen_Turn(empire, turn);
}

std::int32_t TCargo_Item::Get_Unit_Component_Damage(std::int32_t index) const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Get_Component_Damage(index) : 0;
}

// Gathers the hull's abilities first and those of the components second. Without a design there is
// nothing to gather.
void TCargo_Item_Unit_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TVehicle_Design* design = m_item.Get_Unit_Design();
  if (!design) return;
  // A query limited to carried units passes over a unit whose design lacks the capability, and
  // that leaves out hull and components alike.
  if (query.Carried_Units_Only && !m_item.Unit_Has_Capability(Capability_Abilities_When_Carried))
    return;
  // Works on a copy because the empire is replaced by the unit's own; the caller's query keeps its
  // empire for the next holder it visits.
  TAbility_Query own = query;
  own.Empire = m_item.Get_Unit_Empire();
  design->Collect_Hull_Abilities(own);
  TCargo_Item_Unit_Component_Abilities(m_item, *design).Collect_Abilities(own);
}

void TCargo_Item_Unit_Component_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TAbility_Query own = query;
  const float share = Share_Factor();
  // Component numbers start at 1, and the same number addresses the design's record and the unit's
  // damage entry, so the two must stay in step.
  for (std::int32_t n = 1; n <= m_design.Get_Components().Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_design.Get_Component(n);
    // Structure comes from the design, damage from this unit. The comparison is strict: with
    // structure 40 and a share of 0.5, damage 20 still lets the component contribute and damage 21
    // shuts it out.
    if (!record || static_cast<double>(m_item.Get_Unit_Component_Damage(n)) >
                       static_cast<double>(record->Structure) * share)
      continue;
    // Set anew for each component before collecting, since the one query copy serves the whole
    // loop and would otherwise carry the level of the component before.
    own.Context_Value = record->Level;
    record->Collect_Abilities(own);
  }
}
