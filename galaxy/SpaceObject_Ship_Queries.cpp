// What a ship answers of its design and its components: hull values and
// texts, components by slot, family or ability, its combat strength, the
// space its hold has in use and the abilities in force for it.

#include <algorithm>

#include "core/Global_Formats.h"
#include "core/Lists_ByteList.h"
#include "empire/CargoItem.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Answers questions about a ship from its design, its cargo and the abilities in force. Component
// questions go through For_Each_Component, whose records carry this ship's damage and owner, so
// two ships of one design can answer differently. The simple getters read the design directly and
// give 0 or an empty text without one. The launch methods work together with the base class, which
// supplies the values this ship does not set itself.
constexpr std::uint16_t Ability_Combat_Value = 7;
// Weapons are measured against target kind 1 for the strength.
constexpr int Strength_Target_Kind = 1;

// Calls each with every component record of the ship's design, stamped
// with the ship's damage and owner, and its index.
template <typename F>
void For_Each_Component(const TShip& ship, F each) {
  TVehicle_Design* design = ship.Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= design->Get_Components().Count(); ++n)
    if (const TVehicle_Comp_Rec* record = ship.Get_Design_Component(n, design)) each(n, *record);
}

template <typename F>
std::int32_t Count_Components(const TShip& ship, F counts) {
  std::int32_t count = 0;
  For_Each_Component(ship, [&](std::int32_t, const TVehicle_Comp_Rec& record) {
    if (counts(record)) ++count;
  });
  return count;
}

// Checks against the empire stamped into the record, so the record must come from the ship and not
// straight from the design.
bool Has_Ability(const TVehicle_Comp_Rec& record, std::uint16_t ability) {
  TShip_Component* data = record.Get_Definition();
  return data && data->Abilities.Has_Ability_Of_Type(record.Empire_Id, ability);
}

// A single point of damage rules the component out. The family name must match in case too, unlike
// in Repair_Components.
bool Is_Intact_Of_Family(const TVehicle_Comp_Rec& record, const std::string& family) {
  const TShip_Component* data = record.Get_Definition();
  return data && record.Damage == 0 && data->Type_Name == family;
}

}  // namespace

std::int32_t TShip::Get_Cargo_Space_Taken() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Total_Tonnage_Space : 0;
}

// Answers the component count, not a size, cut to 16 bits.
std::uint16_t TShip::Get_Vehicle_Size_Value() const {
  return static_cast<std::uint16_t>(Get_Component_Count());
}

std::string TShip::Get_Vehicle_Size_Name() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Size_Name() : std::string();
}

std::string TShip::Get_Vehicle_Size_Text() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Get_Size_Text() : std::string();
}

std::string TShip::Get_Design_Name() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Name : std::string();
}

std::string TShip::Get_Design_Class_Text() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->Design_Class_Name : std::string();
}

// A found index leads to the record stamped with the ship's damage. Without an index, whatever
// Find_Component answered is passed on as it is. Only the low 8 bits of key_2 count, so 256
// searches like 0.
TVehicle_Comp_Rec* TShip::Get_Component_Detail(std::int32_t key_1, std::int32_t key_2) const {
  TVehicle_Design* design = Get_Vehicle_Design();
  if (!design) return nullptr;
  std::int32_t index = 0;
  TVehicle_Comp_Rec* record =
      design->Find_Component(key_1, static_cast<std::uint8_t>(key_2), index);
  return index > 0 ? Get_Design_Component(index, design) : record;
}

std::int32_t TShip::Count_Design_Components(TVehicle_Design* design) const {
  return design ? design->Get_Components().Count() : 0;
}

// Answers whether the ship has at least one undamaged component of the family, not a text;
// Get_Design_Text_B gives their number.
bool TShip::Get_Design_Text_A(const std::string& family) const {
  return Get_Design_Text_B(family) > 0;
}

std::int32_t TShip::Get_Design_Text_B(const std::string& family) const {
  return Count_Components(
      *this, [&](const TVehicle_Comp_Rec& record) { return Is_Intact_Of_Family(record, family); });
}

std::int32_t TShip::Count_Components_A(std::uint16_t ability, bool include_damaged) const {
  return Count_Components(*this, [&](const TVehicle_Comp_Rec& record) {
    return (include_damaged || record.Damage == 0) && Has_Ability(record, ability);
  });
}

// Answers the design index of the nth component with the ability, damaged ones included. With the
// ability at 2, 5 and 9, n = 2 gives 5. It gives 0 when there are fewer than n or n is below 1.
std::int32_t TShip::Count_Components_B(std::uint16_t ability, std::int32_t n) const {
  std::int32_t found = 0, seen = 0;
  For_Each_Component(*this, [&](std::int32_t index, const TVehicle_Comp_Rec& record) {
    // The walk cannot be stopped early, so the test on found keeps the first match from being
    // replaced.
    if (found == 0 && Has_Ability(record, ability) && ++seen == n) found = index;
  });
  return found;
}

// Adds the highest damage of each intact weapon at the range and the ship's combat ability, then
// half its shields. Weapons of 30 and 20, an ability of 10 and 40 shield points give 80.
double TShip::Get_Combat_Strength(std::int32_t range) const {
  double strength = 0;
  For_Each_Component(*this, [&](std::int32_t, const TVehicle_Comp_Rec& record) {
    // Both start at 0, so a damaged component or one that is no weapon adds nothing.
    std::int32_t minimum = 0, maximum = 0;
    if (record.Damage == 0 && record.Is_Weapon())
      record.Get_Damage_At_Range(Strength_Target_Kind, range, minimum, maximum);
    strength += std::max(maximum, 0);
  });
  strength += const_cast<TShip*>(this)->Get_Abilities().Get_Ability_Total(
      Owner, Ability_Combat_Value, 1, 0);
  // Shields count only for a ship that has some strength of its own; shields alone give 0.
  return strength > 0 ? strength + Shield_Points / 2.0 : 0;
}

// Only units, facilities and population count as used, set against the capacity of kind 0.
std::string TShip::Get_Unit_Space_Text() const {
  const double used = Get_Cargo_Used_By_Kind(Cargo_Kind::Unit) +
                      Get_Cargo_Used_By_Kind(Cargo_Kind::Facility) +
                      Get_Cargo_Used_By_Kind(Cargo_Kind::Population);
  return Real_Thousands_To_Text(float(used)) + " / " +
         Real_Thousands_To_Text(float(Get_Cargo_Capacity_By_Kind(0)));
}

void TShip::Fill_Modifier_And_Ability_Texts(TText_List& list) {
  TGalaxy_Abilities* query = m_ability_query();
  if (!query) return;
  // The call needs a list for the scopes, but only the descriptions are kept.
  TbyteList scopes;
  query->Get_Ability_Descriptions(list, scopes, false, 0);
}

void TShip::Get_Launch_Values(bool flag, std::int32_t value, double& speed, TResource_Reals& reals,
                              std::uint8_t& byte) {
  // The base class fills every value first. They stand when the flag is not set or the size is
  // unknown, so this call has to come before the return below.
  TSpace_Object::Get_Launch_Values(flag, value, speed, reals, byte);
  const TVehicle_Size* size = Get_Vehicle_Size();
  if (!size || !flag) return;
  TGalaxy_Abilities* query = m_ability_query();
  const std::int32_t movement =
      Get_Movement_Maximum() + (query ? query->Get_Ability_13_Highest(Get_Owner_Empire(), 0) : 0);
  const TMovement_Set& set = size->Movement_Set_1;
  // A movement maximum of 5 with an ability bonus of 1 and 2 per point gives a speed of 12.
  speed = double(movement) * double(set.Per_Point);
  const auto taken = static_cast<float>(Get_Cargo_Space_Taken());
  // Runs over the length of reals, so the movement set needs at least as many triples.
  for (std::size_t n = 0; n < reals.size(); ++n)
    reals[n] = set.Triples[n].Value_For_Capacity(taken);
  byte = set.Flag ? 1 : 0;
}

std::int32_t TShip::Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                            TTime_Per_Units_Launch_Array& times,
                                            TNum_Units_Per_Launch_Group& group_sizes) {
  const std::int32_t types = Vehicle_Unit_Types ? Vehicle_Unit_Types->Count() : 0;
  // One entry more than there are unit types, so the count returned is itself a valid index.
  const auto size = static_cast<std::size_t>(types + 1);
  can_launch.assign(size, false);
  times.assign(size, 0);
  group_sizes.assign(size, 0);
  // An inactive ship gets no launch abilities and goes straight on to the base class's answer.
  TGalaxy_Abilities* query = Is_Inactive() ? nullptr : m_ability_query();
  if (query)
    query->Get_Unit_Type_Ability_184_Counts(Get_Owner_Empire(), can_launch, 0, group_sizes, times);
  // One launchable type is enough to answer with the ship's own abilities. Otherwise the base
  // class gets the same arrays, already sized and cleared.
  if (std::find(can_launch.begin(), can_launch.end(), true) != can_launch.end()) return types;
  return TSpace_Object::Get_Launch_Capabilities(can_launch, times, group_sizes);
}

std::string TShip::Get_Design_Text_C() const {
  const TVehicle_Design* design = Get_Vehicle_Design();
  return design ? design->AI_Design_Type : std::string();
}
