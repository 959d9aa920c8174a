// How a ship takes damage (shields, then armour, then its inner components
// row by row from the side the hit comes from), regains shields and is
// repaired.

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// Carries a hit through a ship's layers and takes the damage back again through repair.
// Apply_Damage scales the amount, then m_damage_layers hands what is left from shields to armour
// to the two inner sections, each layer returning the rest for the next. They share
// m_component_damage, where component n of the design (counted from 1) has its lost points at
// index n - 1. Methods that change it follow up with m_sum_damage or Recalculate_Values, except
// where a recalculate flag of false leaves that to the caller. Pass_Time regrows shields and feeds
// self-repair, keeping unused fractions of a point in Repair_Carry.
constexpr std::uint8_t Section_Armour = 1, Section_Inner_1 = 2, Section_Inner_2 = 3;
// Abilities of a component's definition: points each hit loses before it
// reaches the component, the armour type, self-repair.
constexpr std::uint16_t Ability_Threshold = 19, Ability_Armour_Type = 16, Ability_Self_Repair = 18;
// Happiness event of a ship lost; experience events of hits on ships and
// bases (damaged, destroyed).
constexpr std::uint8_t Happiness_Ship_Lost = 19;
constexpr std::int32_t Experience_Ship_Hit = 3, Experience_Base_Hit = 4,
                       Experience_Ship_Destroyed = 8, Experience_Base_Destroyed = 9;
// What the end of a turn adds to the repair carry: enough for every
// self-repairing component.
constexpr double Full_Repair_Points = 1000000;

// Drops the fraction toward zero (2.9 gives 2, -2.9 gives -2). The clamp comes before the cast
// because casting a double outside the 32-bit range is undefined; 3000000000 gives 2147483647.
std::int32_t Whole(double value) {
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// A layer (shields or one armour component) with `left` points takes a hit
// under its (pass, damage) percents: the passing share goes by, the layer
// takes the effective share of the rest up to what it has left, and what it
// did not take goes on at full strength. Answers the points taken; the hit
// flag is set when any effective damage reached the layer.
double Through_Layer(double& remaining, double left, float damage_percent, float pass_percent,
                     bool& hit) {
  // Example: 100 points, pass 20, damage 50, 30 left. 20 go by, the other 80 are worth 40 here,
  // the layer takes 30, and the 10 over turn back into 20 at full strength, so 40 go on.
  const double pass = remaining * pass_percent / 100;
  const double effective = (remaining - pass) * damage_percent / 100;
  if (effective > 0) hit = true;
  double taken, over = 0;
  if (left > effective) {
    // The layer holds, so only the passing share goes on and the fraction of a point is lost. An
    // effective 0.7 takes nothing but still counts as a hit.
    taken = std::trunc(effective);
  } else {
    taken = left;
    over = effective - left;
  }
  // Undoes the damage percent for the next layer. At 0 percent nothing is over, and the division
  // would turn that 0 into NaN.
  if (damage_percent != 0) over /= damage_percent / 100.0;
  remaining = pass + over;
  return taken;
}

// A record without a definition totals 0, which the callers read as no threshold, armour type 0 or
// no self-repair.
float Definition_Total(const TVehicle_Comp_Rec& record, std::uint16_t owner,
                       std::uint16_t ability) {
  TShip_Component* data = record.Get_Definition();
  return data ? data->Abilities.Get_Ability_Total(owner, ability, 1, record.Level) : 0;
}

// The order in which rows of the layout are hit for a quarter: along the
// second coordinate for 0, 1 and 3, along the first for 2 and 4; from the
// highest down for 2 and 3.
struct TRow_Walk {
  // Set, a row is the components with the same Pixel_X; otherwise those with the same Pixel_Y.
  bool Along_First = false;
  bool Downward = false;
};

TRow_Walk Row_Walk(std::uint8_t quarter) {
  return {quarter == 2 || quarter == 4, quarter == 2 || quarter == 3};
}

}  // namespace

std::int32_t TShip::Get_Total_Component_Damage() const {
  std::int32_t total = 0;
  for (std::int32_t damage : m_component_damage) total += damage;
  return total;
}

// The ship lives while one inner component has damage below its structure; armour does not count.
// A component with structure 0 cannot keep it alive, and a ship without a design or without inner
// components answers true.
bool TShip::Is_Destroyed() const {
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (record && (record->Section == Section_Inner_1 || record->Section == Section_Inner_2) &&
        m_component_damage[n - 1] < record->Structure)
      return false;
  }
  return true;
}

// Answers whether the ship is destroyed once the hit is dealt. An amount of 0 or less after the
// modifiers, or a ship without a design, answers false and changes nothing.
bool TShip::Apply_Damage(const TDamage_Arguments& damage, bool& hit) {
  hit = false;
  double amount = damage.Amount;
  // Matching modifiers multiply rather than add up: 100 points under +50 and -20 become 150, then
  // 120. A modifier of -100 brings the amount to 0 and ends the hit below.
  for (const TShip_Damage_Modifier& modifier : m_modifiers)
    if (m_modifier_matches(modifier, damage.Weapon_Family))
      amount = amount * (modifier.Percent + 100) / 100;
  if (amount <= 0 || !Get_Vehicle_Design()) return false;
  // A wreck still hit (shots already on their way) is marked, counted and
  // reported only once, by the hit that destroyed it.
  const bool was_destroyed = Is_Destroyed();
  // Type 0 stands for the first damage type. If no type is found, no layer is touched, but the
  // recalculation and the report still follow.
  const TDamage_Type* type =
      damage.Damage_Type == 0 ? Get_First_Damage_Type() : Get_Damage_Type(damage.Damage_Type);
  double remaining = amount;
  float effect_amount = float(remaining);
  // Effects that answer true replace the walk through the layers and count as a hit. Otherwise the
  // layers start from the value then held in effect_amount.
  if (type && type->Apply_Effects(Damage_Target::Space_Object, this, nullptr, effect_amount)) {
    hit = true;
  } else if (type) {
    remaining = effect_amount;
    m_damage_layers(*type, damage.Quarter, remaining, hit);
  }
  // Read straight from the component damage, so the answer is right even when the caller asked for
  // no recalculation.
  const bool destroyed = Is_Destroyed();
  if (damage.Recalculate) Recalculate_Values();
  if (was_destroyed) return destroyed;
  if (destroyed && damage.Registry) damage.Registry->Mark_Object_For_Deletion(Id);
  if (!damage.Quiet) m_report_hit(damage, amount, destroyed, hit);
  return destroyed;
}

void TShip::m_damage_layers(const TDamage_Type& type, std::uint8_t quarter, double& remaining,
                            bool& hit) {
  if (remaining > 0) remaining = remaining * type.Get_Vehicle_Type_Percent(Is_Base() ? 2 : 1) / 100;
  remaining = m_damage_shields(type, remaining, hit);
  // Part of what got past the shields charges them again, without lessening the hit. With a rate
  // of 20, shields at 90 of 100 and 50 points remaining, the shields end at 100 and 50 still go on
  // to the armour. Coming after the shield step, the gain cannot absorb this same hit.
  if (Shield_Catch_Rate > 0 && Maximum_Shield_Points > 0 && type.Structure_Percent > 0)
    Shield_Points = float(std::min<double>(
        Maximum_Shield_Points, Shield_Points + std::min<double>(Shield_Catch_Rate, remaining)));
  remaining = m_damage_armour(type, remaining, hit);
  // Kept from before the structure percent, because the crew loss below is reckoned from it. With
  // 40 reached, a structure percent of 50 and a factor of 2, components face 20 points and
  // Use_Crew is asked for 80.
  const double reached = remaining;
  if (reached > 0) remaining = remaining * type.Structure_Percent / 100;
  // The second inner section is reached only when the first is used up: m_distribute_damage
  // returns more than 0 only after every component it found has lost all its structure.
  for (std::uint8_t section : {Section_Inner_1, Section_Inner_2}) {
    if (remaining <= 0) break;
    const double before = remaining;
    remaining = m_distribute_damage(section, quarter, type, remaining);
    // A hit swallowed wholly by a component's threshold also lowers the remaining points, so it
    // counts as a hit too.
    if (remaining != before) hit = true;
  }
  if (reached > 0 && type.Structure_Factor > 0) {
    const std::int32_t before = Crew;
    Use_Crew(Whole(reached * type.Structure_Factor));
    // Compared by the crew itself, since a small share can round down to no crew at all.
    if (Crew != before) hit = true;
  }
}

// Returns what goes on to the armour. A type stopped by shields ends at any standing shield,
// costing it nothing and leaving the hit flag alone.
double TShip::m_damage_shields(const TDamage_Type& type, double remaining, bool& hit) {
  const std::int32_t shields = Get_Shield_Points();
  if (shields > 0 && type.Stopped_By_Shields) return 0;
  if (remaining <= 0 || shields <= 0) return remaining;
  float damage_percent = 100, pass_percent = 0;
  type.Get_Shield_Values(Shield_Level, damage_percent, pass_percent);
  const double taken = Through_Layer(remaining, shields, damage_percent, pass_percent, hit);
  // Both numbers are whole here, so any fraction that regeneration had built up in Shield_Points
  // is gone after a hit.
  Shield_Points = taken < shields ? float(shields - taken) : 0;
  return remaining;
}

// Armour components take the hit in design order, each getting what the one before let by. A type
// stopped by armour ends here while any armour remains, without damaging it.
double TShip::m_damage_armour(const TDamage_Type& type, double remaining, bool& hit) {
  if (Get_Armor_Remaining() > 0 && type.Stopped_By_Armor) return 0;
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= Get_Damage_Count() && remaining > 0; ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (!record || record->Section != Section_Armour || record->Component_Id == 0 ||
        !record->Get_Definition())
      continue;
    // Can be negative, since Add_Component_Damage does not stop at the structure; such a component
    // is skipped like one that is just used up.
    const std::int32_t left = record->Structure - m_component_damage[n - 1];
    float damage_percent = 100, pass_percent = 0;
    type.Get_Armor_Values(Whole(Definition_Total(*record, Owner, Ability_Armour_Type)),
                          damage_percent, pass_percent);
    const float threshold = Definition_Total(*record, Owner, Ability_Threshold);
    // Each standing armour component takes its own threshold off the hit, in whole points: 12
    // against 5.8 leaves 7. A type that passes the component entirely is not reduced.
    if (left > 0 && threshold > 0 && pass_percent < 100)
      remaining = std::max(0.0, remaining - std::trunc(threshold));
    if (left <= 0 || remaining <= 0) continue;
    m_component_damage[n - 1] +=
        Whole(Through_Layer(remaining, left, damage_percent, pass_percent, hit));
  }
  m_sum_damage();
  return remaining;
}

// Spends the points on one inner section, row by row, and returns what its components could not
// hold. The type's percents play no part here; m_damage_layers has applied the structure percent
// already.
double TShip::m_distribute_damage(std::uint8_t section, std::uint8_t quarter,
                                  const TDamage_Type& /*type*/, double remaining) {
  TVehicle_Design* design = Get_Vehicle_Design();
  const TRow_Walk walk = Row_Walk(quarter);
  std::vector<std::pair<std::int32_t, const TVehicle_Comp_Rec*>> candidates;  // index, record
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (record && record->Section == section && record->Component_Id != 0 &&
        record->Structure - m_component_damage[n - 1] > 0)
      candidates.emplace_back(n, record);
  }
  const auto row_of = [&](const TVehicle_Comp_Rec* r) {
    return walk.Along_First ? r->Pixel_X : r->Pixel_Y;
  };
  std::vector<std::int32_t> rows;
  for (const auto& candidate : candidates) rows.push_back(row_of(candidate.second));
  // Leaves each row once, in the order of the walk. For quarter 3, components at Pixel_Y 10, 40,
  // 40 and 20 give the rows 40, 20, 10.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (walk.Downward) std::reverse(rows.begin(), rows.end());
  for (std::int32_t row : rows) {
    if (remaining <= 0) break;
    std::vector<std::pair<std::int32_t, const TVehicle_Comp_Rec*>> taken;
    for (const auto& candidate : candidates) {
      if (row_of(candidate.second) != row) continue;
      taken.push_back(candidate);
      // Mixes the order within a row by swapping two random places for each component from the
      // third on; one or two keep their design order. A row of four costs four random draws, so a
      // change here shifts the numbers later callers get.
      if (const std::int32_t count = std::int32_t(taken.size()); count > 2) {
        const std::int32_t a = Random_Integer(1, count), b = Random_Integer(1, count);
        std::swap(taken[std::size_t(a - 1)], taken[std::size_t(b - 1)]);
      }
    }
    for (const auto& [index, record] : taken) {
      if (remaining <= 0) break;
      const std::int32_t left = record->Structure - m_component_damage[index - 1];
      const float threshold = Definition_Total(*record, Owner, Ability_Threshold);
      if (left > 0 && threshold > 0) remaining = std::max(0.0, remaining - std::trunc(threshold));
      if (left <= 0 || remaining <= 0) continue;
      // A component that survives ends the hit, and the fraction is lost: 7.9 points against 10
      // left take 7 and nothing goes on. Against 5 left they take 5 and 2.9 go on to the next.
      const std::int32_t applied = remaining < left ? Whole(remaining) : left;
      remaining = remaining < left ? 0 : remaining - left;
      m_component_damage[index - 1] += applied;
    }
  }
  m_sum_damage();
  return remaining;
}

// Family counts from 1 into the list of names. The range check must come first, as std::next past
// the end of the list is undefined; 0 or a number too high matches nothing.
bool TShip::m_modifier_matches(const TShip_Damage_Modifier& modifier,
                               const std::string& family) const {
  if (!Weapon_Family_Names || modifier.Family == 0 || modifier.Family > Weapon_Family_Names->size())
    return false;
  const auto name = std::next(Weapon_Family_Names->begin(), modifier.Family - 1);
  return Compare_Text_No_Case(*name, family) == 0;
}

// The amount given is the one after the modifiers but before shields and armour, so experience for
// a hit does not depend on how much got through.
void TShip::m_report_hit(const TDamage_Arguments& damage, double amount, bool destroyed, bool hit) {
  TEmpire* owner = m_owner();
  if (destroyed && owner) owner->Get_Happiness().Add_Event(Happiness_Ship_Lost, 1, Sector, System);
  TSpace_Object* attacker = damage.Attacker_Id != 0 && Space_Object_List
                                ? Space_Object_List->Get_Object_By_ID(damage.Attacker_Id)
                                : nullptr;
  // A kill is credited with the ship's maximum structure instead of the hit's amount. An attacker
  // that is no longer in the object list gets nothing, while the owner's and the design's records
  // are still kept.
  if (attacker && destroyed) {
    if (TVehicle_Design* design = attacker->Get_Vehicle_Design())
      design->Get_Statistics().Add_Structure_Destroyed(Maximum_Structure);
    attacker->Gain_Experience(Is_Base() ? Experience_Base_Destroyed : Experience_Ship_Destroyed,
                              true, Maximum_Structure);
  } else if (attacker && hit) {
    attacker->Gain_Experience(Is_Base() ? Experience_Base_Hit : Experience_Ship_Hit, true, amount);
  }
  if (TVehicle_Design* design = destroyed ? Get_Vehicle_Design() : nullptr)
    design->Get_Statistics().Add_Destroyed(1);
}

// Indexes outside 1 to the damage count are ignored. The points are not capped, so damage can
// exceed the structure.
void TShip::Add_Component_Damage(std::int32_t index, std::int32_t points, bool recalculate) {
  if (index < 1 || index > Get_Damage_Count()) return;
  m_component_damage[index - 1] += points;
  if (recalculate) Recalculate_Values();
}

void TShip::Repair_Component(std::int32_t index, std::int32_t points, bool recalculate) {
  if (index < 1 || index > Get_Damage_Count()) return;
  m_component_damage[index - 1] = std::max(0, m_component_damage[index - 1] - points);
  if (recalculate) m_after_repair();
}

// Recalculates first, then sets the crew race to its present value again once no component has any
// damage left.
void TShip::m_after_repair() {
  Recalculate_Values();
  if (Get_Total_Component_Damage() == 0) Set_Crew_Race(Crew_Race);
}

// The points pay for space taken, not for structure: a component of size 20 costs 20 however
// little damage it has. Works in design order, lowers points by what it spent and answers whether
// it worked on any component.
bool TShip::Repair_Components(const std::string& family, double& points) {
  TVehicle_Design* design = Get_Vehicle_Design();
  const TEmpire* owner = m_owner();
  bool repaired = false;
  for (std::int32_t n = 1; design && n <= Get_Damage_Count() && points > 0; ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    const TShip_Component* data = record ? record->Get_Definition() : nullptr;
    std::int32_t& damage = m_component_damage[n - 1];
    if (!data || record->Component_Id == 0 || damage <= 0) continue;
    if (!family.empty() && Compare_Text_No_Case(data->Type_Name, family) != 0) continue;
    // An empire can repair only components whose level its own research has reached; ships with
    // owner 0 are not held to this.
    if (Owner != 0 && owner &&
        owner->Get_Research().Get_Component_Level(record->Component_Id) < record->Level)
      continue;
    const double size = record->Space_Taken;
    if (size < points) {
      points -= size;
      damage = 0;
    } else {
      // Too few points mend a share of the structure and are used up: 5 points on size 20 with
      // structure 30 mend 7. Size cannot be 0 here, as points are above 0 and a size below them
      // takes the other branch.
      damage = std::max(0, damage - Whole(record->Structure * points / size));
      points = 0;
    }
    repaired = true;
  }
  if (repaired) m_after_repair();
  return repaired;
}

// Also resizes the damage list to the design's component count, or empties it without a design.
// Unlike m_after_repair it does not set the crew race.
void TShip::Repair_All_Components() {
  const TVehicle_Design* design = Get_Vehicle_Design();
  m_component_damage.assign(design ? std::size_t(design->Get_Components().Count()) : 0, 0);
  Recalculate_Values();
}

// Destroys only the first component that picks accepts, by setting its damage to its full
// structure. The caller has to recalculate.
template <typename F>
void TShip::m_destroy_components(F picks) {
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (record && picks(*record, m_component_damage[n - 1])) {
      m_component_damage[n - 1] = record->Structure;
      return;
    }
  }
}

void TShip::Destroy_Components_A(std::uint16_t ability) {
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    TShip_Component* data = record ? record->Get_Definition() : nullptr;
    if (data && data->Abilities.Has_Ability_Of_Type(Owner, ability))
      m_component_damage[n - 1] = record->Structure;
  }
  Recalculate_Values();
}

// Destroys one component with the ability, the first whose damage is at most the given share of
// its structure. With a share of 0.5 and structure 30, damage 15 still qualifies and 16 does not.
bool TShip::Destroy_Components_B(std::uint16_t ability) {
  const float share = Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
  bool found = false;
  m_destroy_components([&](const TVehicle_Comp_Rec& record, std::int32_t damage) {
    TShip_Component* data = record.Get_Definition();
    // Overwritten for each record, but the walk ends at the first true, so it finally tells
    // whether a component was destroyed.
    found = record.Component_Id != 0 && damage <= record.Structure * share && data &&
            data->Abilities.Has_Ability_Of_Type(Owner, ability);
    return found;
  });
  Recalculate_Values();
  return found;
}

void TShip::Destroy_Components_C(std::uint8_t weapon_value) {
  TVehicle_Design* design = Get_Vehicle_Design();
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (record && record->Weapon_Type == weapon_value)
      m_component_damage[n - 1] = record->Structure;
  }
  Recalculate_Values();
}

// Here one point mends one point of damage, on self-repairing components only. What is left in
// points goes back to the caller.
void TShip::Repair_With_Points(double& points) {
  TVehicle_Design* design = Get_Vehicle_Design();
  if (points <= 0 || !design) return;
  bool worked = false;
  for (std::int32_t n = 1; n <= Get_Damage_Count() && points > 0; ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    std::int32_t& damage = m_component_damage[n - 1];
    if (!record || damage <= 0 || Definition_Total(*record, Owner, Ability_Self_Repair) <= 0)
      continue;
    worked = true;
    if (damage <= points) {
      points -= damage;
      damage = 0;
    } else if (points > 1) {
      // Only whole points are spent: 3.7 points on damage 10 leave damage 7 and 0.7 points, which
      // Pass_Time carries into the next step.
      damage -= Whole(points);
      points -= std::trunc(points);
    }
  }
  // With nothing to mend the points are dropped, so an undamaged ship cannot save up repair for
  // later.
  if (worked)
    m_sum_damage();
  else
    points = 0;
}

void TShip::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  TSpace_Object::Pass_Time(time_kind, amount);
  m_cargo->Time_Step_Units(time_kind, amount);
  // Shields regrow only on an active ship that has supplies, judged after the base class and the
  // cargo have had their time step.
  const bool shields_grow =
      Maximum_Shield_Points > Shield_Points && Get_Supplies() > 0 && Vehicle_State == Active_State;
  double carry = Repair_Carry;
  if (time_kind == 1) {
    if (shields_grow) Shield_Points = float(Maximum_Shield_Points);
    if (Repair_Rate > 0) {
      carry += Full_Repair_Points;
      Repair_With_Points(carry);
      // The large sum is only a means to mend everything, so its rest must not stay in the carry.
      carry = 0;
    }
  } else if (time_kind == 2) {
    // Regeneration is given per 1000 of amount: 30 over an amount of 500 adds 15 points, up to the
    // maximum.
    if (shields_grow && Shield_Regeneration > 0)
      Shield_Points = std::min(float(Maximum_Shield_Points),
                               float(Shield_Points + Shield_Regeneration / 1000.0 * amount));
    if (Repair_Rate > 0) {
      // Builds up over short steps: a rate of 4 with amount 200 gives 0.8, which waits; the next
      // step makes 1.6, of which 1 is spent on a larger damage and 0.6 stays.
      carry += amount * Repair_Rate / 1000.0;
      if (carry > 1) Repair_With_Points(carry);
    }
  }
  Repair_Carry = float(carry);
}
