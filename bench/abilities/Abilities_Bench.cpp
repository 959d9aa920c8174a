/*
 * Times an ability total asked for a ship through the galaxy's abilities, at two galaxy sizes,
 * beside a lookup in the ship's own list. Set_Up fills the global lists that building a galaxy
 * relies on, so it has to run first. Building the galaxy then replaces the global System_List and
 * spreads the ships over its systems. Both happen outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr int System_Count = 1000, Empire_Count = 20;

// Every ship carries a personal ability, a sector ability, a system ability
// and an empire-wide galaxy ability shared by its empire's ships.
struct TBench_Galaxy {
  // Owns the ships; the systems are handed plain pointers, which stay good while this vector
  // grows.
  std::vector<std::unique_ptr<TShip>> Ships;
  TGalaxy_Abilities* Galaxy = nullptr;

  explicit TBench_Galaxy(int object_count) {
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(System_Count);
    Galaxy = &System_List->Get_Abilities();
    const int amount = Formula_List->Add_Unnamed("2"), range = Formula_List->Add_Unnamed("1");
    std::vector<std::vector<TSpace_Object*>> members(System_Count);
    for (int i = 0; i < object_count; ++i) {
      auto ship = std::make_unique<TShip>();
      // Ship 7 gets id 8, empire 8, system 8 and sector 100102. As 1000 divides by both 20 and 5,
      // ships sharing a system also share empire and sector.
      ship->Id = i + 1;
      ship->Owner = static_cast<std::uint16_t>(i % Empire_Count + 1);
      ship->System = i % System_Count + 1;
      ship->Sector = 100100 + i % 5;
      TAbilities_Inherent& own = ship->Get_Inherent_Abilities();
      own.Add_Ability({18, "Hold", 1, range, amount, 0});
      own.Add_Ability({20, "Sector", 4, range, amount, 0});
      own.Add_Ability({65, "Upkeep", 12, range, amount, 0});
      members[ship->System - 1].push_back(ship.get());
      Ships.push_back(std::move(ship));
    }
    // Runs after the last ship is made, so each system gets its full list at once.
    for (int id = 1; id <= System_Count; ++id) {
      TSystem& system = *System_List->Get_System(id);
      system.Get_Inherent_Abilities().Add_Ability({7, "Beacon", 15, range, amount, 0});
      system.Update_Contents_With(members[id - 1], false);
    }
  }
};

void Set_Up() {
  if (!Main_Strings)
    Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
  if (!Formula_List) Formula_List = std::make_unique<TFormula_List>();
  if (!Empire_List) {
    Empire_List = std::make_unique<TEmpire_List>();
    for (int e = 1; e <= Empire_Count; ++e) Empire_List->Create_Empire(e);
  }
  Init_Ability_Results();
}

void Galaxy_Query(benchmark::State& state) {
  Set_Up();
  TBench_Galaxy galaxy(static_cast<int>(state.range(0)));
  // Any fixed ship would do, but the galaxy must hold at least 8.
  TShip& ship = *galaxy.Ships[7];
  // Setting the source is timed together with the query.
  for (auto _ : state) {
    galaxy.Galaxy->Set_Source(ship.Owner, ship.System, ship.Sector, Ability_Owner::Space_Object,
                              static_cast<TSpace_Object*>(&ship));
    benchmark::DoNotOptimize(galaxy.Galaxy->Get_Ability_65_Total(ship.Owner, 0));
  }
  state.counters["objects_in_system"] = System_List->Get_System(ship.System)->Get_Object_Count();
}

// Reference: the same total from the ship's own list, no surroundings.
void Own_List_Query(benchmark::State& state) {
  Set_Up();
  TBench_Galaxy galaxy(static_cast<int>(state.range(0)));
  TShip& ship = *galaxy.Ships[7];
  for (auto _ : state)
    benchmark::DoNotOptimize(ship.Get_Abilities().Get_Ability_Total(ship.Owner, 65, 1, 0));
}

}  // namespace

// 2000 ships put 2 in each system, 20000 put 20.
BENCHMARK(Galaxy_Query)->Arg(2000)->Arg(20000);
BENCHMARK(Own_List_Query)->Arg(2000)->Arg(20000);
BENCHMARK_MAIN();
