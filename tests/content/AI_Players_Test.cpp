// The stock computer players over the shipped content: eight computer
// empires play twenty turns headless through the game flow. Each makes its
// designs, builds ships, explores, settles a planet and builds a facility
// there, diplomacy is under way, and no run of their scripts stops early (their debug logs hold
// no stop line).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_TechArea.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "support/Play_Turns.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

namespace AI_Players_Test {
namespace {

// The debug switch that makes every script run keep its log.
constexpr std::size_t Script_Log_Switch = 7;

struct TEmpire_Progress {
  int Designs = 0, Ships = 0, Explored = 0, Planets = 0;
};

// Whether a facility stands or is queued at the planet.
bool Has_Facility_Work(const TSpace_Object& planet) {
  if (planet.Get_Cargo() && planet.Get_Cargo()->Count_Facilities() > 0) return true;
  const TConstruction_Queue* queue = planet.Get_Construction_Queue();
  for (int n = 1; queue && n <= queue->Count(); ++n)
    if (queue->Get_Item(n)->Kind == Queue_Item_Facility) return true;
  return false;
}

// The colonies of the list, the empire's homeworld aside, that have no
// facility standing or queued.
int Idle_Colonies(std::uint16_t empire, const TLongintList& planets) {
  const TEmpire& owner = *Empire_List->Get_Empire(empire);
  int idle = 0;
  for (int n = 1; n <= planets.Count(); ++n) {
    const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(planets.Get_Item(n));
    const bool home =
        planet->System == owner.Home_System_Id && planet->Sector == owner.Home_Location;
    if (!home && planet->Get_Owner_Empire() == empire && !Has_Facility_Work(*planet)) ++idle;
  }
  return idle;
}

TEmpire_Progress Progress_Of(std::uint16_t empire) {
  TEmpire_Progress progress;
  progress.Designs = Vehicle_Design_List->Count_Designs_Of(empire);
  progress.Ships = Space_Object_List->Count_Player_Ships(empire);
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  progress.Planets = planets.Count();
  for (int n = 1; n <= System_List->Get_Count(); ++n)
    if (System_List->Get_System(n)->Is_Explored_By_Player(empire)) ++progress.Explored;
  return progress;
}

// The names of the empire's designs whose class is not the design type of
// their kind, which the ship panels show.
std::vector<std::string> Unclassed_Designs(std::uint16_t empire) {
  std::vector<std::string> names;
  for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(empire)) {
    const TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
    if (design.Design_Class_Name.empty() || design.Design_Class_Name != design.AI_Design_Type ||
        Empire_List->Get_Empire(empire)->Get_Design_Types().Find(design.Design_Class_Name) == 0)
      names.push_back(design.Name + ": \"" + design.Design_Class_Name + "\"");
  }
  return names;
}

std::filesystem::path Script_Log_Folder() {
  return Game_Files::Real_Path(Path_Settings->Get_Backup_Folder());
}

// The empires' script logs: one per run.
std::vector<std::filesystem::path> Script_Logs() {
  std::vector<std::filesystem::path> logs;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(Script_Log_Folder(), error))
    if (file.path().filename().string().starts_with("ScriptLog_Player")) logs.push_back(file);
  return logs;
}

// The lines of the logs that say a run stopped: an error, the step budget
// or too deep nesting.
std::vector<std::string> Stop_Lines(const std::vector<std::filesystem::path>& logs) {
  const std::string stopped = Main_Strings_Text(Sec::Script_File, 2).substr(0, 10);
  std::vector<std::string> lines;
  for (const auto& log : logs) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find(stopped) != std::string::npos) lines.push_back(log.filename().string() + line);
  }
  return lines;
}

// Diplomatic messages received, over every pair of empires.
int Messages_Received() {
  int messages = 0;
  for (int to = 1; to <= Empire_List->Count(); ++to)
    for (int from = 1; from <= Empire_List->Count(); ++from)
      messages += static_cast<int>(
          Empire_List->Get_Empire(to)->Get_Event_Log().Find_Messages_From(1, from).size());
  return messages;
}

// The research share the empire gives the weapon areas.
int Weapon_Share(const TEmpire& empire) {
  int share = 0;
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    const std::string& name = Get_Tech_Area(area)->Name;
    if (name == "Projectile Weapons" || name == "Energy Weapons" || name == "Missile Weapons")
      share += empire.Get_Research().Get_Allocation(area);
  }
  return share;
}

// The weapon share of the empire's own AI settings file.
int Weapon_Share_Setting(const TEmpire& empire) {
  TAI_Datafile settings;
  const std::string& folder = empire.Empire_Folder;
  EXPECT_TRUE(
      settings.Load(Path_Settings->Get_Empire_Subfolder_File(folder, folder + "_ai_settings.txt")));
  return settings.Get_Long("Research Weapons");
}

// Whether the empire has a space port standing or queued in the system.
bool Has_Space_Port_Work(std::uint16_t empire, std::int32_t system) {
  const int port = Find_Facility("Space Port");
  for (TSpace_Object* object : Space_Object_List->Get_System_Objects(system)) {
    if (object->Get_Owner_Empire() != empire || !object->Is_Colonized()) continue;
    const TCargo_Item_List* cargo = object->Get_Cargo();
    for (int n = 1; cargo && n <= cargo->Count(); ++n)
      if (const TCargo_Item_Facility* f = cargo->Get_Item(n)->Facility();
          f && f->Facility_Id == port)
        return true;
    const TConstruction_Queue* queue = object->Get_Construction_Queue();
    for (int n = 1; queue && n <= queue->Count(); ++n)
      if (queue->Get_Item(n)->Kind == Queue_Item_Facility && queue->Get_Item(n)->Target_Id == port)
        return true;
  }
  return false;
}

// The systems besides its home system where the empire holds a colony.
std::set<std::int32_t> Settled_Systems(std::uint16_t empire) {
  std::set<std::int32_t> systems;
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  for (int n = 1; n <= planets.Count(); ++n) {
    const std::int32_t system = Space_Object_List->Get_Object_By_ID(planets.Get_Item(n))->System;
    if (system != Empire_List->Get_Empire(empire)->Home_System_Id) systems.insert(system);
  }
  return systems;
}

int Research_Levels(const TEmpire& empire) {
  int levels = 0;
  for (int area = 1; area <= Tech_Area_Count; ++area)
    levels += empire.Get_Research().Get_Tech_Level(area);
  return levels;
}

class TAI_Players_Test : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(Script_Log_Folder());
    Debug_Flags[Script_Log_Switch] = true;
  }
  void TearDown() override {
    Debug_Flags[Script_Log_Switch] = false;
    std::filesystem::remove_all(Script_Log_Folder());
  }
};

TEST_F(TAI_Players_Test, EightComputerEmpiresPlayTwentyTurns) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  const std::int32_t last = Current_Game_Date + 20 * Game_Date_Step;
  // The logs are read and cleared after every turn: a later run of the same
  // empire may take the name of an earlier one's log.
  std::size_t runs = 0;
  std::vector<std::string> stops;
  auto read_logs = [&] {
    const std::vector<std::filesystem::path> logs = Script_Logs();
    runs += logs.size();
    for (const std::string& line : Stop_Lines(logs)) stops.push_back(line);
    for (const auto& log : logs) std::filesystem::remove(log);
  };
  // Each empire's planets as the last turn begins.
  std::vector<TLongintList> held_before_last(9);
  auto after_turn = [&] {
    read_logs();
    if (Current_Game_Date != last - Game_Date_Step) return;
    for (int n = 1; n <= Empire_List->Count(); ++n)
      Space_Object_List->Get_Player_Planet_IDs(std::uint16_t(n), held_before_last[std::size_t(n)]);
  };
  read_logs();
  Play_Turns(20, after_turn);
  EXPECT_EQ(Current_Game_Date, last);
  ASSERT_EQ(Empire_List->Count(), 8);
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire_Progress progress = Progress_Of(std::uint16_t(n));
    EXPECT_FALSE(Empire_List->Get_Empire(n)->Eliminated) << n;
    EXPECT_GE(progress.Designs, 3) << n;
    EXPECT_GE(progress.Ships, 1) << n;
    EXPECT_GE(progress.Explored, 2) << n;
    // The homeworld and at least one settled planet.
    EXPECT_GE(progress.Planets, 2) << n;
    // A colony the empire held before the last turn builds a facility.
    EXPECT_EQ(Idle_Colonies(std::uint16_t(n), held_before_last[std::size_t(n)]), 0) << n;
    // Its starting designs and those its script made since are classed.
    EXPECT_EQ(Unclassed_Designs(std::uint16_t(n)), std::vector<std::string>{}) << n;
  }
  EXPECT_GT(Messages_Received(), 0);
  // Every empire's set-up run and a main run each turn left a log, and none
  // of them stopped early.
  EXPECT_GE(runs, 8u * 20u);
  EXPECT_EQ(stops, std::vector<std::string>{});
}

TEST_F(TAI_Players_Test, EachEmpireResearchesAsItsSettingsAndTheSkillLevelSay) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  std::set<int> settings;
  for (std::uint8_t skill : {2, 1}) {
    Game_Options->f_computer_player_skill = skill;
    for (int n = 1; n <= Empire_List->Count(); ++n) {
      TEmpire& empire = *Empire_List->Get_Empire(n);
      SCOPED_TRACE(empire.Empire_Folder);
      ASSERT_TRUE(Execute_Script_File(empire.Get_Ministers().Get_Main_Script_File(), n));
      EXPECT_EQ(empire.Get_Research().Get_Total_Points_Allocated(), 100);
      // A novice splits its research evenly over the five parts of the mix.
      // Three fifths of the points follow the mix; the other two fifths go
      // to the area whose next level is nearest, which may be the weapon's.
      const int share = skill == 1 ? 20 : Weapon_Share_Setting(empire);
      const int weapon = Weapon_Share(empire);
      EXPECT_TRUE(weapon == share * 3 / 5 || weapon >= share * 3 / 5 + 40) << weapon;
      if (skill == 2) settings.insert(share);
    }
  }
  // The empires differ in their settings.
  EXPECT_GE(settings.size(), 2u);
  Game_Options->f_computer_player_skill = 2;
}

// Every empire that has taken each area of the colonisation part of its
// research mix as far as it may still shares out all its research, and none
// of it to an area at its highest level (the end of the turn would throw
// those points away): that part passes on to the next.
TEST_F(TAI_Players_Test, NoResearchShareGoesToAnAreaAtItsHighestLevel) {
  const std::vector<std::string> colonisation = {
      "Rock Planet Colonisation",   "Ice Planet Colonisation", "Ocean Planet Colonisation",
      "Desert Planet Colonisation", "Gas Giant Colonisation",  "Xenobiology"};
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  int completed = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire& empire = *Empire_List->Get_Empire(n);
    SCOPED_TRACE(empire.Empire_Folder);
    TEmpire_Research& research = empire.Get_Research();
    for (const std::string& name : colonisation) {
      const int area = Find_Tech_Area(name);
      ASSERT_GT(area, 0) << name;
      research.Set_Tech_Level(area, Get_Tech_Area(area)->Highest_Level, empire.Get_Race());
      if (research.Is_Area_Complete(area)) ++completed;
    }
    ASSERT_TRUE(Execute_Script_File(empire.Get_Ministers().Get_Main_Script_File(), n));
    EXPECT_EQ(research.Get_Total_Points_Allocated(), 100);
    for (int area = 1; area <= research.Get_Area_Count(); ++area)
      if (research.Is_Area_Complete(area)) {
        EXPECT_EQ(research.Get_Allocation(area), 0) << Get_Tech_Area(area)->Name;
      }
  }
  EXPECT_GT(completed, 0);
}

// The kinds of the ships queued at the empire's planets.
std::multiset<std::string> Queued_Ship_Kinds(std::uint16_t empire) {
  std::multiset<std::string> kinds;
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  for (int n = 1; n <= planets.Count(); ++n) {
    const TConstruction_Queue* queue =
        Space_Object_List->Get_Object_By_ID(planets.Get_Item(n))->Get_Construction_Queue();
    for (int i = 1; queue && i <= queue->Count(); ++i)
      if (const TVehicle_Design* design = queue->Get_Item(i)->Get_Design())
        kinds.insert(design->AI_Design_Type);
  }
  return kinds;
}

// Forty turns of eight empires: every empire makes and spends isotopes,
// raises its research in the second twenty turns, and builds a space port in
// every other system where it settled by turn 25 (without one the system's
// production never reaches it); the Bold empires keep more ships than the
// Cautious ones, whose settings let the fleet's upkeep take less income.
TEST_F(TAI_Players_Test, TheEconomyIsBuiltAsTheSettingsSay) {
  // Forty turns of logs would only slow the test.
  Debug_Flags[Script_Log_Switch] = false;
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  const int count = Empire_List->Count();
  std::vector<std::set<std::int32_t>> settled(std::size_t(count) + 1);
  std::vector<int> levels(std::size_t(count) + 1), isotopes(std::size_t(count) + 1);
  for (int n = 1; n <= count; ++n)
    isotopes[std::size_t(n)] = Empire_List->Get_Empire(n)->Stored_Amounts[3];
  int turn = 0;
  Play_Turns(40, [&] {
    ++turn;
    for (int n = 1; n <= count; ++n) {
      const TEmpire& empire = *Empire_List->Get_Empire(n);
      if (turn == 25) settled[std::size_t(n)] = Settled_Systems(std::uint16_t(n));
      if (turn == 20) levels[std::size_t(n)] = Research_Levels(empire);
      isotopes[std::size_t(n)] += int(empire.Get_Ministers().Colony_Totals.Production[2]);
    }
  });
  ASSERT_EQ(turn, 40);
  std::map<std::string, std::vector<int>> ships;
  for (int n = 1; n <= count; ++n) {
    const TEmpire& empire = *Empire_List->Get_Empire(n);
    SCOPED_TRACE(empire.Empire_Folder);
    EXPECT_GT(empire.Get_Ministers().Colony_Totals.Production[2], 0);
    EXPECT_LT(empire.Stored_Amounts[3], isotopes[std::size_t(n)]) << "isotopes are spent";
    EXPECT_GT(Research_Levels(empire), levels[std::size_t(n)]);
    for (const std::int32_t system : settled[std::size_t(n)])
      EXPECT_TRUE(Has_Space_Port_Work(std::uint16_t(n), system)) << "system " << system;
    TAI_Datafile settings;
    ASSERT_TRUE(settings.Load(Path_Settings->Get_Empire_Subfolder_File(
        empire.Empire_Folder, empire.Empire_Folder + "_ai_settings.txt")));
    ships[settings.Get_Text("Personality")].push_back(
        Space_Object_List->Count_Player_Ships(std::uint16_t(n)));
  }
  const auto mean = [](const std::vector<int>& values) {
    return values.empty()
               ? 0.0
               : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
  };
  ASSERT_FALSE(ships["Bold"].empty());
  ASSERT_FALSE(ships["Cautious"].empty());
  EXPECT_GT(mean(ships["Bold"]), mean(ships["Cautious"]));
}

// A shipyard's second ship is chosen after the first is counted, and
// colonies without a shipyard in between change nothing: on the first turn
// the homeworld queues a scout and a colony ship, in either order.
TEST_F(TAI_Players_Test, AShipyardsSecondShipFollowsFromTheCountsWithItsFirstQueued) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire& empire = *Empire_List->Get_Empire(n);
    SCOPED_TRACE(empire.Empire_Folder);
    empire.Get_Ministers().Execute_Minister_Script();
    EXPECT_EQ(Queued_Ship_Kinds(std::uint16_t(n)),
              (std::multiset<std::string>{"Colony Ship", "Scout"}));
  }
}

}  // namespace
}  // namespace AI_Players_Test
