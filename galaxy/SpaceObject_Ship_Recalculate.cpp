// The ship's recalculation: every cached value derived from its design, its
// components and the abilities in force at its place; its combat values.

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat_model/Combat_Empire_Bonus.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Ship_Engines.h"
#include "galaxy/SpaceObject_Vehicle.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Abilities the recalculation asks.
constexpr std::uint16_t Ability_Life_Support = 62, Ability_Crew_Quarters = 46;
constexpr std::uint16_t Ability_Experience_1 = 232, Ability_Experience_2 = 227;
constexpr std::uint16_t Ability_Shields = 145, Ability_Shield_Catch = 146;
// A speed bonus applies only strictly between these.
constexpr std::int32_t Bonus_Floor = 0, Bonus_Ceiling = 100;

}  // namespace

// The flag stops nested runs: Clear_New_State, called further down, itself calls
// Recalculate_Values, and that inner call returns at once. Without a size, a design or an ability
// query the cached values stay as they were.
void TShip::Recalculate_Values() {
  if (m_recalculating) return;
  m_recalculating = true;
  const TVehicle_Size* size = Get_Vehicle_Size();
  const TVehicle_Design* design = Get_Vehicle_Design();
  // Read before the stores are capped or filled, so the shield and movement tests go by the amount
  // at entry.
  const double supplies = Get_Supplies();
  TGalaxy_Abilities* query = size && design ? m_ability_query() : nullptr;
  if (query) {
    Maximum_Structure = design->Total_Tonnage_Structure;
    m_sum_damage();
    m_recalculate_with(*query, *size, supplies);
  }
  m_recalculating = false;
}

// The order carries the result: Crew_Capacity is set before Crew is clamped to it, and Disabled is
// settled before movement, resources and the handing out of stores, which all depend on it.
void TShip::m_recalculate_with(TGalaxy_Abilities& query, const TVehicle_Size& size,
                               double supplies) {
  // Nothing below changes what the ship or its place offers: leaving the
  // new state keeps the ship active, and only inactivity changes its
  // gathering. Waking may, so the hold ends before it.
  std::optional<TGalaxy_Abilities::THold> hold(std::in_place, query, this);
  const TAbility_71_To_73_And_155_Values movement =
      query.Get_Ability_71_To_73_And_155_Values(Owner, 0);
  const std::int32_t thrust = movement.Total_72;
  // The three parts are tested as one sum at the speed step: 40 + 50 + 10 makes 100, which lies
  // outside the range and adds nothing.
  const std::int32_t bonus = movement.Lowest_73 + movement.Total_155 + movement.Key_Sum_71;
  const bool bridge = query.Has_Ability_45_Or_236(Owner);
  const bool self_operating = query.Has_Ability_66(Owner);
  Crew_Capacity = query.Total_Integer(Owner, Ability_Crew_Quarters, 1, 0);
  Life_Support = query.Total_Integer(Owner, Ability_Life_Support, 1, 0);
  Engine_Supply_Use = m_engine_supply_use();
  // The added 100 is the base percentage, so a ship with neither ability gets a factor of 1.
  Experience_Factor = (query.Get_Ability_Highest(Owner, Ability_Experience_1, 1, 0) +
                       query.Get_Ability_Highest(Owner, Ability_Experience_2, 1, 0) + 100) /
                      100;
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires. Crew
  // beyond the capacity is lost: 50 aboard with room for 30 becomes 30.
  Crew = std::clamp(Crew, 0, std::max(0, Crew_Capacity));
  m_recalculate_modifiers(query);
  m_cargo->Cap_Stores(Get_Supply_Capacity(), Get_Ordnance_Capacity());
  Maximum_Shield_Points = query.Total_Integer(Owner, Ability_Shields, 2, 0);
  // The empire's bonus is added even when the abilities give 0; the supply test below comes later
  // so that it clears both parts.
  if (Combat_Bonus_Count() > 0) Maximum_Shield_Points += Combat_Get_Empire_Bonus(Owner);
  Shield_Catch_Rate = float(query.Total_Integer(Owner, Ability_Shield_Catch, 1, 0));
  if (supplies <= 0 || Is_Inactive()) Maximum_Shield_Points = 0;
  // Current points are lowered to the new maximum but not raised to it, so a ship whose maximum
  // has just become 0 loses its shields here.
  Shield_Points = std::min(Shield_Points, float(Maximum_Shield_Points));
  Shield_Regeneration = Get_Shield_Regeneration();
  Repair_Rate = Get_Repair_Rate();
  Shield_Level = Get_Armor_Level();
  double speed = 0;
  if (size.Divisor != 0) {
    speed = thrust / double(size.Divisor);
    // A bonus helps a ship that already moves, not one without thrust. Thrust 10 over divisor 4
    // gives 2.5, a bonus of 1 makes 3.5, and the later truncation leaves 3.
    if (speed > 0 && bonus > Bonus_Floor && bonus < Bonus_Ceiling) speed += bonus;
  }
  // A self-operating ship needs neither bridge nor crew. For others, one missing item out of
  // bridge, quarters, life support and crew is enough to disable them.
  Disabled = Is_Inactive() ||
             (!self_operating && (!bridge || Crew_Capacity == 0 || Life_Support == 0 || Crew == 0));
  // The clamp comes before the cast because converting a double outside the 16-bit range is
  // undefined.
  Movement_Maximum = static_cast<std::uint16_t>(std::clamp(std::trunc(speed), 0.0, 65535.0));
  // Without supplies a ship that could move keeps a speed of 1, whatever its thrust. The next test
  // follows so that an inactive or disabled ship still ends at 0.
  if (Movement_Maximum != 0 && supplies <= 0) Movement_Maximum = 1;
  if (Is_Inactive() || Disabled) Movement_Maximum = 0;
  const bool producing = !Is_Inactive() && !Disabled;
  Resource_Values = {producing ? query.Key_Sum(Owner, 15, 0) : 0,
                     producing ? query.Key_Sum(Owner, 14, 0) : 0,
                     producing ? query.Key_Sum(Owner, 12, 0) : 0};
  // Dormancy counts here but not in the resource test above: a dormant ship keeps its resource
  // values yet offers no stores. Get_Transferable_Supplies and Get_Transferable_Ordnance read the
  // two flags set from this.
  const bool hands_out = !Disabled && !Is_Inactive() && !Dormant;
  Supplies_Others = hands_out && Get_Supply_Generation() > 0;
  Ordnance_Others = hands_out && Get_Ordnance_Generation() > 0;
  Flag_184 = query.Has_Ability_184(Owner);
  Flag_176 = query.Has_Ability_176_177_Or_178(Owner);
  Can_Construct_Flag = query.Has_Ability_156(Owner);
  Flag_52 =
      query.Get_Ability_52_Highest(Owner, 0) > 0 || query.Get_Ability_53_Highest(Owner, 0) > 0;
  Flag_124 = query.Has_Ability_124_125_Or_126(Owner);
  // An undamaged new ship becomes active here and has its stores filled.
  if (Get_Total_Component_Damage() == 0) Clear_New_State();
  m_apply_queue_rule();
  Vehicle::Limit_Movement_And_Stores(*this, *m_cargo, Is_Inactive());
  if (Is_Inactive()) Resource_Values = {};
  m_recalculate_levels(query);
  hold.reset();
  // Supplies are read afresh, since the steps above may have capped or filled them since entry.
  if (Dormant && (!Can_Go_Dormant() || Get_Supplies() <= 0 || Disabled)) Wake_Up();
}

// Adds up the supply use of the undamaged components that give thrust. Components count from 1 but
// their damage from 0, hence n - 1. One point of damage drops a component's whole share: two
// engines using 10 each give 10 once either is hit.
float TShip::m_engine_supply_use() const {
  TVehicle_Design* design = Get_Vehicle_Design();
  float use = 0;
  for (std::int32_t n = 1; design && n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    if (!record || m_component_damage[n - 1] != 0) continue;
    if (TEngine_Answers::Gives_Thrust(*design, n, *record, Owner)) use += record->Supply_Used;
  }
  return use;
}

// Rebuilds the list from one query for all families. The number advances for families without a
// bonus too, so it remains the position in Weapon_Family_Names: if just the third family has 20
// percent, the sole entry is 20 with number 3.
void TShip::m_recalculate_modifiers(TGalaxy_Abilities& query) {
  m_modifiers.clear();
  if (!Weapon_Family_Names || Weapon_Family_Names->empty()) return;
  const auto totals = query.Get_Ability_234_Totals_By_Text(Owner, 0);
  std::uint16_t number = 0;
  for (const std::string& family : *Weapon_Family_Names) {
    ++number;
    const auto found = totals.find(family);
    const float percent = found == totals.end() ? 0 : found->second;
    if (percent != 0) m_modifiers.push_back({percent, number});
  }
}

void TShip::m_recalculate_levels(TGalaxy_Abilities& query) {
  // An inactive ship passes no query, while the sector concealment below comes from the ship's own
  // abilities in either case.
  m_set_levels(Is_Inactive() ? nullptr : &query, Is_Base(), Sensor_Level, Concealment_Level,
               Sensor_Range);
  Sector_Concealment_Level = m_abilities.Get_Ability_150_Highest(Owner, 0);
}

float TShip::Get_Repair_Rate() const {
  TGalaxy_Abilities* query = Get_Supplies() > 0 && !Is_Inactive() ? m_ability_query() : nullptr;
  return query ? query->Get_Ability_18_Total(Owner, 0) : 0;
}

float TShip::m_production_percent(TGalaxy_Abilities& query) const {
  return query.Get_Ability_157_Total(Owner, 0) + 100;
}

// The ship's and the crew race's percentages are added together before they are applied, not
// multiplied in turn: a value of 40 with 10 from the ship and 15 from the race is 40 * 125 / 100 =
// 50. Without a crew race the ship's own percentage stands alone.
float TShip::m_combat_value(std::uint16_t value_ability, std::uint16_t percent_ability) {
  float percent = m_abilities.Get_Ability_Total(Owner, percent_ability, 1, 0) + 100;
  if (TRace* race = Crew_Race && Race_List ? Race_List->Get_Race(Crew_Race) : nullptr)
    percent += race->Get_Abilities().Get_Ability_Total(Owner, percent_ability, 1, 0);
  return m_abilities.Get_Ability_Total(Owner, value_ability, 1, 0) * percent / 100;
}
