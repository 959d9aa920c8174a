// The end-of-turn steps of an empire's stored points: income, upkeep with
// the scrapping of ships, colony populations and the storage bound.

#include "turn/Endturn_Points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Endturn_Debug.h"
#include "turn/GameOptions.h"

namespace {

// The log message of a scrapped ship and its placeholders in "EndTurn".
constexpr int Scrapped_Ship_Message = 9;
constexpr int Sector_Placeholder = 6;
constexpr int System_Placeholder = 7;
constexpr int Ship_Placeholder = 8;

// A real store value as a whole number within the store's range.
std::int32_t Whole(double value) {
  // The value is truncated toward zero and clamped while still a double, because converting an
  // out-of-range double to an integer is undefined. So -3.9 gives -3, and 2500000000.7 gives
  // 2000000000.
  return static_cast<std::int32_t>(std::clamp(
      std::trunc(value), double{std::numeric_limits<std::int32_t>::min()}, double{Largest_Store}));
}

// What a computer empire's income is multiplied by: 1 at level 1, the game
// settings' multipliers at levels 2 to 4, nothing at any other level.
double Computer_Income_Multiplier() {
  // Without game options the level counts as 1. That level returns before the settings are needed,
  // while levels 2 to 4 give 0 when no settings are loaded.
  const int level = Game_Options ? Game_Options->f_computer_bonus_level : 1;
  if (level == 1) return 1;
  if (!Game_Settings) return 0;
  switch (level) {
    case 2:
      return Game_Settings->Points_Multiplier_2;
    case 3:
      return Game_Settings->Points_Multiplier_3;
    case 4:
      return Game_Settings->Points_Multiplier_4;
    default:
      return 0;
  }
}

bool Carries_Cargo(const TSpace_Object& ship) {
  const TCargo_Item_List* cargo = ship.Get_Cargo();
  return cargo && cargo->Get_Total_Cargo_Space(ship.Get_Owner_Empire()) > 0;
}

// The three amounts are summed in 64 bits and only the total is tested, so amounts that cancel
// out, such as 5, -5 and 0, count as no upkeep.
bool Costs_Upkeep(TSpace_Object& ship) {
  TResource_Amounts cost;
  ship.Get_Maintenance_Cost(cost);
  return std::int64_t{cost[0]} + cost[1] + cost[2] != 0;
}

// The event-log entry, the deletion mark and the records of one scrapped ship.
void Scrap_Ship(std::uint16_t id, TSpace_Object& ship) {
  // A ship outside a known system is still logged, with an empty system name, and the system
  // update at the end is skipped. The caller must have checked Space_Object_List, which is used
  // untested below.
  TSystem* system = System_List ? System_List->Get_System(ship.System) : nullptr;
  Write_Planet_Log(
      id, ship, Scrapped_Ship_Message,
      {{Sec::EndTurn, Ship_Placeholder, ship.Get_Name(), false},
       {Sec::EndTurn, Sector_Placeholder, TGame_Settings::Get_Sector_Text(ship.Sector), false},
       {Sec::EndTurn, System_Placeholder, system ? system->Name : std::string(), false}},
      5, 55, {2, ship.Get_Picture_File(4), ship.Get_Portrait_File(4), 0, 0});
  // The ship is only marked here. Its design id is still read below, so the object has to outlive
  // the mark.
  Space_Object_List->Mark_Object_For_Deletion(ship.Id);
  if (TVehicle_Design* design = Vehicle_Design_List
                                    ? Vehicle_Design_List->Get_Design_By_Id(ship.Get_Design_Id())
                                    : nullptr)
    design->Get_Statistics().Add_Lost_Otherwise(1);
  if (system) system->Update();
}

// The planets whose populations may take the empire's settlers: its own
// (the first own_count), then those of every empire whose treaties let
// them in.
void Collect_Settler_Targets(std::uint16_t id, const TEmpire& empire, TLongintList& planets,
                             int& own_count) {
  Space_Object_List->Get_Player_Planet_IDs(id, planets);
  // The count is taken before foreign planets are appended. With 3 own planets and 2 of a treaty
  // partner, planets holds 5 ids and own_count is 3: all 5 are migration targets, but only the
  // first 3 have their colony rules run.
  own_count = planets.Count();
  const int last = Empire_List ? Empire_List->Count() : 0;
  for (int other = 1; other <= last; ++other) {
    std::uint8_t by = 0;
    if (other == id || !Empire_List->Get_Empire(other) ||
        empire.Get_Political_Status().Check_Query_16(other, by) == 0)
      continue;
    TLongintList theirs;
    Space_Object_List->Get_Player_Planet_IDs(static_cast<std::uint16_t>(other), theirs);
    planets.Add_List(theirs);
  }
}

// The colony's population rules of one turn, each on the colony the planet
// holds at that moment (a revolt may hand it to another empire).
void Run_Colony_Rules(TSpace_Object& planet, bool growth_turn, const TLongintList& targets,
                      TLongintList& populations, const TLongintList& atmospheres) {
  // The owner is fetched anew for each rule, since a pointer kept from an earlier one may no
  // longer be the planet's colony. If no colony is left, the remaining colony rules are skipped,
  // but the planet's own update and the plague still run.
  if (TPlanet_Owner* colony = planet.Get_Planet_Owner(); colony && growth_turn)
    colony->Grow_Population();
  if (TPlanet_Owner* colony = planet.Get_Planet_Owner()) colony->Update_Loyalty();
  if (TPlanet_Owner* colony = planet.Get_Planet_Owner()) colony->Convert_Population();
  if (TPlanet_Owner* colony = planet.Get_Planet_Owner())
    colony->Migrate_Population(targets, populations, atmospheres);
  planet.Update_Planet_Per_Turn();
  planet.Apply_Plague();
}

}  // namespace

void End_Turn_Increase_Points(std::uint16_t id, TEmpire& empire) {
  const TEnd_Turn_Step_Log log("End_Turn_Increase_Points", id);
  TMinisters& ministers = empire.Get_Ministers();
  // With finite resources the totals are updated before the loop reads Production; otherwise they
  // are used as they stand.
  if (Game_Options && Game_Options->Finite_Resources) ministers.Update_Colony_Totals(id, true);
  TResource_Reals extraction{};
  if (Space_Object_List)
    Space_Object_List->Get_Player_Resource_Extraction(
        id, Game_Settings && Game_Settings->Points_Flag, extraction);
  const double multiplier = Computer_Income_Multiplier();
  // Stores count from 1 and the two arrays from 0. Stores 1 to 3 are the resources, the only ones
  // that gain from extraction; 4 is research and 5 intelligence.
  for (int k = 1; k <= 5; ++k) {
    // Production loses its fraction before extraction is added. Production 100.7 and extraction
    // 20.6 make 120.6, so a store of 50 ends at 170. For a computer empire with multiplier 1.5 the
    // income becomes 180.9, rounded to 181, and the store ends at 231.
    double income = std::trunc(ministers.Colony_Totals.Production[k - 1]);
    if (k <= 3) income += extraction[k - 1];
    if (empire.Is_Computer_Controlled()) income = std::nearbyint(income * multiplier);
    std::int32_t& store = empire.Stored_Amounts[k];
    // The sum is a double, so it cannot overflow before the test. A store of 1999999950 with an
    // income of 200 takes only 50.
    if (store + income > Largest_Store) income = Largest_Store - store;
    store = Whole(store + income);
  }
  std::uint8_t by = 0;
  const TPolitical_Status& status = empire.Get_Political_Status();
  // This clears the whole store, not just the turn's income, so it has to follow the loop that
  // adds to it.
  if (!status.Allows_Query_7(by)) empire.Stored_Amounts[4] = 0;
  if (!status.Allows_Intelligence(by) || (Game_Options && !Game_Options->Rule_Switch(10)))
    empire.Stored_Amounts[5] = 0;
}

void End_Turn_Maintenance(std::uint16_t id, TEmpire& empire) {
  if (!empire.Maintenance_Enabled || !Space_Object_List) return;
  TResource_Reals upkeep;
  Space_Object_List->Get_Player_Maintenance(id, upkeep);
  // Must start at 0, because End_Turn_Pay_Upkeep adds to the value it is given.
  std::int32_t shortfall = 0;
  if (End_Turn_Pay_Upkeep(empire, upkeep, shortfall)) End_Turn_Scrap_Ships(id, shortfall);
}

bool End_Turn_Pay_Upkeep(TEmpire& empire, const TResource_Reals& upkeep, std::int32_t& shortfall) {
  bool is_short = false;
  for (int r = 1; r <= 3; ++r) {
    std::int32_t& store = empire.Stored_Amounts[r];
    // Each resource pays for itself; a surplus in one never covers another. Stores of 100, 30 and
    // 50 against an upkeep of 40, 80 and 60.5 become 60, 0 and 0, with a shortfall of 50 and then
    // 60. A store of 10 against 10.4 is short although the shortfall truncates to 0, which is why
    // the answer is a separate flag.
    if (store >= upkeep[r - 1]) {
      store = Whole(store - upkeep[r - 1]);
    } else {
      shortfall = Whole(upkeep[r - 1] - store + shortfall);
      store = 0;
      is_short = true;
    }
  }
  return is_short;
}

void End_Turn_Scrap_Ships(std::uint16_t id, std::int32_t shortfall) {
  if (!Space_Object_List) return;
  TLongintList ids;
  Space_Object_List->Get_Player_Ship_IDs(id, ids);
  std::vector<TSpace_Object*> ships;
  for (int n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
      ships.push_back(ship);
  std::vector<TSpace_Object*> picks;
  std::copy_if(ships.begin(), ships.end(), std::back_inserter(picks),
               [](TSpace_Object* ship) { return !Carries_Cargo(*ship) && Costs_Upkeep(*ship); });
  // An empire without ships leaves both lists empty; count is then 0 and no random number is
  // drawn.
  if (picks.empty()) picks = ships;
  // At least 1, so that the division below cannot be by zero.
  const std::int32_t step = Game_Settings ? std::max(Game_Settings->Turn_Divisor, 1) : 1;
  // One ship goes even for a shortfall below one step. With a step of 1000, a shortfall of 2500
  // scraps 2 + 1 = 3 ships, or fewer when there are not that many picks.
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(shortfall, 0) / step) + 1, picks.size());
  for (std::size_t n = 0; n < count; ++n) {
    const auto k =
        static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(picks.size())) - 1);
    Scrap_Ship(id, *picks[k]);
    // Removing the pick keeps a ship from being drawn twice, and the next draw uses the smaller
    // size.
    picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void End_Turn_Colonies(std::uint16_t id, TEmpire& empire) {
  if (!Space_Object_List) return;
  TLongintList targets, populations, atmospheres;
  int own_count = 0;
  Collect_Settler_Targets(id, empire, targets, own_count);
  // The three lists run in parallel by position. A planet that is not found adds 0 instead of
  // being skipped, or every later entry would belong to the wrong planet. The values are read
  // before any colony's rules run.
  for (int n = 1; n <= targets.Count(); ++n) {
    const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(targets.Get_Item(n));
    populations.Add(planet ? planet->Get_Population() : 0);
    atmospheres.Add(planet ? planet->Get_Atmosphere() : 0);
  }
  const std::int32_t interval =
      Game_Settings ? std::max<std::int32_t>(Game_Settings->Turn_Interval, 1) : 1;
  // An interval of 4 lets colonies grow on dates 4, 8 and 12; an interval of 1, the least allowed,
  // on every turn.
  const bool growth_turn = Current_Game_Date % interval == 0;
  for (int n = 1; n <= own_count; ++n) {
    TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(targets.Get_Item(n));
    if (planet && planet->Get_Planet_Owner())
      Run_Colony_Rules(*planet, growth_turn, targets, populations, atmospheres);
  }
}

void End_Turn_Bound_Points(std::uint16_t id, TEmpire& empire) {
  const TEnd_Turn_Step_Log log("End_Turn_Bound_Points", id);
  // Only the three resource stores are bounded, by the truncated capacity: with a capacity of
  // 5000.8, a store of 5200 is cut to 5000 and one of 4900 stays.
  const auto& capacity = empire.Get_Ministers().Colony_Totals.Resource_Bonus;
  for (int r = 1; r <= 3; ++r) {
    const double bound = std::trunc(capacity[r - 1]);
    if (empire.Stored_Amounts[r] > bound) empire.Stored_Amounts[r] = Whole(bound);
  }
}
