// What a cargo item answers about the design, speeds, weapons, components
// and abilities of the unit it carries (0, false or nothing for the other
// kinds).

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/Empire_StratagemList.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The abilities that move a vehicle and whose components use supplies for it.
constexpr std::uint16_t Ability_Movement_Bonus = 71, Ability_Thrust = 72, Ability_Speed_Bonus = 73;
// The weapon type of weapons that fire directly at their target.
constexpr std::uint8_t Weapon_Type_Direct_Fire = 4;

// Calls the visitor with the design index and the stamped record of every
// component of the unit's design.
template <class F>
void For_Each_Component(const TCargo_Item& item, F visit) {
  // Numbers run from 1 and a missing record is skipped without renumbering, so the visitor gets
  // the true design index. An item without a unit makes no visits, which leaves the callers' sums
  // at 0.
  TCargo_Item_Unit* unit = item.Get_Unit_Payload();
  if (!unit) return;
  const std::int32_t count = unit->Get_Component_Count();
  for (std::int32_t n = 1; n <= count; ++n)
    if (const TVehicle_Comp_Rec* record = unit->Get_Component(n)) visit(n, *record);
}

template <class F>
std::int32_t Count_Components(const TCargo_Item& item, F test) {
  std::int32_t count = 0;
  For_Each_Component(item, [&](std::int32_t, const TVehicle_Comp_Rec& c) { count += test(c); });
  return count;
}

// One point of damage is enough to fail this. The definition test also lets callers use
// Get_Definition afterwards without checking it again.
bool Is_Intact(const TVehicle_Comp_Rec& c) {
  return c.Damage == 0 && c.Get_Definition() != nullptr;
}

bool Is_Intact_Weapon(const TVehicle_Comp_Rec& c) {
  return c.Damage == 0 && c.Is_Weapon();
}

bool Data_Has_Ability(const TVehicle_Comp_Rec& c, std::uint16_t ability) {
  TShip_Component* data = c.Get_Definition();
  return data && data->Abilities.Has_Ability_Of_Type(c.Empire_Id, ability);
}

// Stricter than Data_Has_Ability: the ability's total at the component's level must be above 0, so
// an ability that is present with total 0 does not count.
bool Data_Has_Positive(const TVehicle_Comp_Rec& c, std::uint16_t ability) {
  TShip_Component* data = c.Get_Definition();
  return data && data->Abilities.Get_Ability_Total(c.Empire_Id, ability, 1, c.Level) > 0;
}

template <class F>
float Sum_Third_Values(const TCargo_Item& item, F test) {
  float sum = 0;
  For_Each_Component(item, [&](std::int32_t, const TVehicle_Comp_Rec& c) {
    if (Is_Intact(c) && test(c)) sum += c.Supply_Used;
  });
  return sum;
}

// Thrust over the size's divisor, truncated; a moving unit adds its
// bonuses; nothing when the divisor is 0.
std::int32_t Space_Speed(const TAbility_71_To_73_And_155_Values& v, double divisor) {
  if (divisor <= 0) return 0;
  // Truncation comes before the test for movement, so a thrust of 90 over 100 gives 0 and earns no
  // bonus. A thrust of 430 over 100 gives 4, and bonuses of 2, 1 and 1 raise it to 8.
  double speed = std::trunc(v.Total_72 / divisor);
  if (speed > 0) speed += double(v.Lowest_73) + v.Total_155 + v.Key_Sum_71;
  return Cargo_Whole(speed);
}

// Ground thrust over the divisor; a moving unit adds a bonus of 1 to 99.
std::int32_t Ground_Speed(const std::array<std::int32_t, 2>& v, double divisor) {
  if (divisor <= 0) return 0;
  double speed = std::trunc(v[0] / divisor);
  // Thrust 250 over 100 gives 2, and a bonus of 5 makes it 7. A bonus of 100 or more is ignored,
  // not cut down to 99, so the speed stays 2.
  if (speed > 0 && v[1] >= 1 && v[1] <= 99) speed += v[1];
  return Cargo_Whole(speed);
}

}  // namespace

TVehicle_Comp_Rec* TCargo_Item::Find_Unit_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                                    std::int32_t& index) const {
  // Cleared first so that the caller reads 0, which is no valid component number, when the item
  // carries no unit.
  index = 0;
  TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Find_Component(slot_id, deck_level, index) : nullptr;
}

TStratagem* TCargo_Item::Get_Unit_Stratagem() const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design ? design->Get_Stratagem() : nullptr;
}

std::string TCargo_Item::Get_Unit_Stratagem_Name() const {
  if (!Get_Unit_Payload()) return {};
  const TStratagem* stratagem = Get_Unit_Stratagem();
  if (stratagem) return stratagem->Name;
  return Main_Strings ? Main_Strings->Get_Text(Sec::DC_Dlg_Design_Create, 37) : std::string();
}

std::uint16_t TCargo_Item::Get_Unit_Design_Empire_Id() const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design ? design->Empire_Id : 0;
}

bool TCargo_Item::Unit_General_Type_Is(const std::string& type) const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design && Compare_Text_No_Case(design->General_Type, type) == 0;
}

std::int32_t TCargo_Item::Get_Unit_Ability_15_Total() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Ability_15_Total : 0;
}

std::int32_t TCargo_Item::Get_Unit_Ability_14_Total() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Ability_14_Total : 0;
}

std::int32_t TCargo_Item::Get_Unit_Ability_12_Total() const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  return unit ? unit->Ability_12_Total : 0;
}

std::int32_t TCargo_Item::Get_Unit_Speed() const {
  const TVehicle_Size* size = Get_Unit_Vehicle_Size();
  // The size came from the unit, so a non-null size proves that the payload is there and it need
  // not be tested again.
  TGalaxy_Abilities* galaxy = size ? Get_Unit_Payload()->Ask_Abilities() : nullptr;
  if (!galaxy) return 0;
  return Space_Speed(galaxy->Get_Ability_71_To_73_And_155_Values(Get_Unit_Empire(), 0),
                     size->Divisor);
}

std::int32_t TCargo_Item::Get_Unit_Ground_Speed() const {
  const TVehicle_Size* size = Get_Unit_Vehicle_Size();
  TGalaxy_Abilities* galaxy = size ? Get_Unit_Payload()->Ask_Abilities() : nullptr;
  if (!galaxy) return 0;
  // Differs from Get_Unit_Speed only in the abilities asked for and in the bonus rule; both use
  // the same divisor of the vehicle size.
  return Ground_Speed(galaxy->Get_Ability_223_And_224_Values(Get_Unit_Empire(), 0), size->Divisor);
}

// Without a size, or with neither kind of combat asked for, the default movement comes back. When
// both flags are set, space wins.
TUnit_Combat_Movement TCargo_Item::Get_Unit_Combat_Movement(bool space, bool ground) const {
  TUnit_Combat_Movement movement;
  const TVehicle_Size* size = Get_Unit_Vehicle_Size();
  if (!size || (!space && !ground)) return movement;
  const TMovement_Set& set = space ? size->Movement_Set_1 : size->Movement_Set_2;
  const std::int32_t speed = space ? Get_Unit_Speed() : Get_Unit_Ground_Speed();
  TGalaxy_Abilities* galaxy = Get_Unit_Payload()->Ask_Abilities();
  // Added after the speed is worked out, so unlike the bonuses in Space_Speed it counts even for a
  // unit whose speed is 0.
  const std::int32_t bonus = galaxy ? galaxy->Get_Ability_13_Highest(Get_Unit_Empire(), 0) : 0;
  const float tonnage = float(Get_Unit_Design()->Total_Tonnage_Space);
  // A speed of 4 with a bonus of 2 at 1.5 per point gives 9.
  movement.Speed = float(speed + bonus) * set.Per_Point;
  for (std::size_t n = 0; n < movement.Values.size(); ++n)
    movement.Values[n] = set.Triples[n].Value_For_Capacity(tonnage);
  movement.Flag = set.Flag ? 1 : 0;
  return movement;
}

std::int32_t TCargo_Item::Count_Unit_Intact_Weapons() const {
  return Count_Components(
      *this, [](const TVehicle_Comp_Rec& c) { return c.Component_Id > 0 && Is_Intact_Weapon(c); });
}

// Asks the design and not the unit's own components, so damage to this unit does not shorten the
// range.
float TCargo_Item::Get_Unit_Max_Weapon_Range(int target_kind) const {
  const TVehicle_Design* design = Get_Unit_Design();
  return design ? design->Get_Max_Weapon_Range(target_kind) : 0;
}

// Counts only weapons with no damage at all; each adds its peak against the given kind of target.
std::int32_t TCargo_Item::Get_Unit_Peak_Damage_Sum(int target_kind) const {
  std::int32_t sum = 0;
  For_Each_Component(*this, [&](std::int32_t, const TVehicle_Comp_Rec& c) {
    if (Is_Intact_Weapon(c)) sum = Add_Capped(sum, c.Get_Peak_Damage(target_kind));
  });
  return sum;
}

// Adds up the maximum damage at the given range; the minimum is fetched but not used. A damaged
// weapon or other component leaves maximum at 0, and a negative maximum is raised to 0 so that it
// cannot lower the sum.
std::int32_t TCargo_Item::Get_Unit_Combat_Strength(double range) const {
  std::int32_t sum = 0;
  For_Each_Component(*this, [&](std::int32_t, const TVehicle_Comp_Rec& c) {
    std::int32_t minimum = 0, maximum = 0;
    if (Is_Intact_Weapon(c)) c.Get_Damage_At_Range(1, range, minimum, maximum);
    sum = Add_Capped(sum, std::max(maximum, 0));
  });
  return sum;
}

// Draws one random number for each undamaged direct fire weapon, so two calls can differ and each
// call advances the random sequence. Callers that need the figure twice must keep it.
std::int32_t TCargo_Item::Roll_Unit_Weapon_Damage(int target_kind) const {
  std::int32_t sum = 0;
  For_Each_Component(*this, [&](std::int32_t, const TVehicle_Comp_Rec& c) {
    const TVehicle_Weap_Properties* weapon = c.Weapon_Properties.get();
    if (weapon && c.Component_Id > 0 && c.Damage == 0 && c.Weapon_Type == Weapon_Type_Direct_Fire)
      sum = Add_Capped(sum, Random_Integer(weapon->Get_Min_Damage(target_kind, 0),
                                           weapon->Get_Max_Damage(target_kind, 0)));
  });
  return sum;
}

float TCargo_Item::Get_Unit_Size_Factor() const {
  const TVehicle_Size* size = Get_Unit_Vehicle_Size();
  return size ? size->Real_Value : 0;
}

// Asks as if the unit were at the given place, unlike the speeds, which name none. Without a unit
// or an ability source all three amounts are 0.
std::array<float, 3> TCargo_Item::Get_Unit_Ability_Amounts(std::int32_t system,
                                                           std::int32_t location) const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  TGalaxy_Abilities* galaxy = unit ? unit->Ask_Abilities_At(system, location) : nullptr;
  return galaxy ? galaxy->Get_Ability_124_To_126_Totals(unit->Empire_Id, 0)
                : std::array<float, 3>{};
}

bool TCargo_Item::Unit_Has_Ability_140(std::int32_t system, std::int32_t location) const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  TGalaxy_Abilities* galaxy = unit ? unit->Ask_Abilities_At(system, location) : nullptr;
  return galaxy && galaxy->Has_Ability_140(unit->Empire_Id);
}

bool TCargo_Item::Unit_Has_Ability_184(float value) const {
  const TCargo_Item_Unit* unit = Get_Unit_Payload();
  TGalaxy_Abilities* galaxy = unit ? unit->Ask_Abilities() : nullptr;
  return galaxy && galaxy->Has_Ability_184_With_Amount(unit->Empire_Id, value, 0);
}

// The group is compared with the definition's Type_Name, ignoring case. Is_Intact must come first,
// as it rules out a null definition.
std::int32_t TCargo_Item::Count_Unit_Components_In_Group(const std::string& group) const {
  return Count_Components(*this, [&](const TVehicle_Comp_Rec& c) {
    return Is_Intact(c) && Compare_Text_No_Case(c.Get_Definition()->Type_Name, group) == 0;
  });
}

// Presence of the ability is enough here, whatever its amount. A component counts once, even if it
// holds the ability several times.
std::int32_t TCargo_Item::Count_Unit_Components_With_Ability(std::uint16_t ability,
                                                             bool include_damaged) const {
  return Count_Components(*this, [&](const TVehicle_Comp_Rec& c) {
    return (include_damaged || c.Damage == 0) && Data_Has_Ability(c, ability);
  });
}

// n counts from 1 and damaged components count too. With the ability on components 3, 5 and 8, n =
// 2 gives 5; n = 4 or n = 0 gives 0.
std::int32_t TCargo_Item::Find_Unit_Component_With_Ability(std::uint16_t ability,
                                                           std::int32_t n) const {
  std::int32_t found = 0, seen = 0;
  For_Each_Component(*this, [&](std::int32_t index, const TVehicle_Comp_Rec& c) {
    // The visit cannot be broken off, so the test of found comes first and keeps later components
    // from replacing the answer.
    if (found == 0 && Data_Has_Ability(c, ability) && ++seen == n) found = index;
  });
  return found;
}

// Adds the Supply_Used of undamaged components that help the unit move. The tests are joined by
// or, so a component with both thrust and a speed bonus is added once.
float TCargo_Item::Sum_Unit_Third_Values() const {
  return Sum_Third_Values(*this, [](const TVehicle_Comp_Rec& c) {
    return Data_Has_Positive(c, Ability_Thrust) || Data_Has_Positive(c, Ability_Speed_Bonus) ||
           Data_Has_Positive(c, Ability_Movement_Bonus);
  });
}

// Needs only the presence of the ability, whereas Sum_Unit_Third_Values asks for a positive total,
// so the two can differ for a component whose total is 0.
float TCargo_Item::Sum_Unit_Third_Values_Of_Ability(std::uint16_t ability) const {
  return Sum_Third_Values(*this,
                          [&](const TVehicle_Comp_Rec& c) { return Data_Has_Ability(c, ability); });
}

// Called by Apply_Damage when a hit destroys the unit and events are not suppressed. The count
// goes to the design's statistics, which is why a const item can do it.
void TCargo_Item::Count_Unit_Destroyed() const {
  if (TVehicle_Design* design = Get_Unit_Design()) design->Get_Statistics().Add_Destroyed(1);
}

// Kept apart from Count_Unit_Destroyed so that the design's statistics separate the two kinds of
// loss; calling both for one unit would record it twice.
void TCargo_Item::Count_Unit_Lost() const {
  if (TVehicle_Design* design = Get_Unit_Design()) design->Get_Statistics().Add_Lost_Otherwise(1);
}
