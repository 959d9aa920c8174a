// The shipped intelligence: the intelligence script resolves one operation
// per empire and target once the points gathered reach the focus area's
// cost, with the effect of the focus on a success and caught agents on a
// failure; and computer empires with intelligence points share them out,
// choose a focus and run operations over a few turns of play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Research.h"
#include "empire/Politics_PoliticalStatus.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_TechArea.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "support/Play_Turns.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

namespace Intelligence_Test {
namespace {

// What the script's operations cost, as the script sets them.
constexpr int Cost_Research = 300, Cost_Economy = 250, Cost_Military = 150, Cost_Diplomacy = 100,
              Cost_Counter = 150;
// The main script's and the intelligence script's shared minister list.
constexpr int Caught_List = 16;
constexpr std::uint8_t Report_Kind = 10;

TEmpire& Empire(int n) {
  return *Empire_List->Get_Empire(n);
}

TEmpire_Intelligence& Intelligence(int n) {
  return Empire(n).Get_Intelligence();
}

bool Run_Intelligence_Script() {
  return Execute_Script_File(Path_Settings->Get_Game_File("data\\", "script_main_intelligence.csf"),
                             0);
}

// The intelligence reports in the empire's log, about that empire (party
// 0 for those about none).
int Reports_About(int empire, int party) {
  const TEmpire_Log_Entry_List& log = Empire(empire).Get_Event_Log();
  int count = 0;
  for (int n = 1; n <= log.Count(); ++n) {
    const TLog_Entry& entry = *log.Get_Entry(n);
    if (entry.Entry_Kind == Report_Kind && entry.Party_Id == party) ++count;
  }
  return count;
}

// Successes and attempts of the three operation kinds.
std::vector<int> Counters(int empire) {
  const TEmpire_Intelligence& intelligence = Intelligence(empire);
  std::vector<int> counts;
  for (int kind = 1; kind <= 3; ++kind) {
    counts.push_back(intelligence.Successes[kind]);
    counts.push_back(intelligence.Attempts[kind]);
  }
  return counts;
}

// An area empire 1 can research in which empire 2 is set two levels ahead;
// every other area is level with empire 1.
int Give_Empire_2_A_Lead() {
  TEmpire_Research& own = Empire(1).Get_Research();
  TEmpire_Research& theirs = Empire(2).Get_Research();
  int lead = 0;
  for (int area = 1; area <= own.Get_Area_Count(); ++area) {
    theirs.Set_Tech_Level(area, own.Get_Tech_Level(area), Empire(2).Get_Race());
    const bool room = own.Get_Tech_Level(area) + 2 <= Get_Tech_Area(area)->Highest_Level;
    if (lead == 0 && room && own.Is_Area_Allowed(area, Empire(1).Get_Race())) lead = area;
  }
  if (lead > 0) theirs.Set_Tech_Level(lead, own.Get_Tech_Level(lead) + 2, Empire(2).Get_Race());
  return lead;
}

class Intelligence_Script : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 3));
    for (int n = 1; n <= 3; ++n) Empire(n).Get_Event_Log().Clear();
  }
  // Empire 1 aims at empire 2 with the focus area of that name.
  static void Aim(const std::string& focus, int points) {
    const int area = Find_Intel_Focus_Area(focus, true);
    ASSERT_GT(area, 0) << focus;
    Intelligence(1).Set_Allocation(2, 30);
    Intelligence(1).Set_Focus(2, area);
    Intelligence(1).Set_Target_Points(2, points);
  }
};

// One case of the resolution: empire 1's focus and points against empire
// 2, empire 2's defence points, and what follows.
struct TResolution_Case {
  std::string Focus;
  int Points;
  double Defence;
  int Points_Left;
  std::vector<int> Counters;  // successes and attempts of kinds 1 to 3
  int Reports_About_Target;   // in empire 1's log
};

// No defence makes success certain, a defence far above the points
// committed makes failure certain; an operation commits at most twice its
// cost of the points gathered, and below the cost nothing runs.
TEST_F(Intelligence_Script, ResolvesOneOperationOnceThePointsReachTheCost) {
  const std::vector<TResolution_Case> cases = {
      {"Military", Cost_Military - 1, 0, Cost_Military - 1, {0, 0, 0, 0, 0, 0}, 0},
      {"Military", Cost_Military, 0, 0, {1, 1, 0, 0, 0, 0}, 1},
      {"Diplomacy", Cost_Diplomacy * 2 + 50, 0, 50, {1, 1, 0, 0, 0, 0}, 1},
      {"Research", Cost_Research, 0, 0, {0, 0, 1, 1, 0, 0}, 1},
      {"Economy", Cost_Economy, 0, 0, {0, 0, 1, 1, 0, 0}, 1},
      {"Counter Intelligence", Cost_Counter, 0, 0, {0, 0, 0, 0, 1, 1}, 1},
      {"Military", Cost_Military, 1e7, 0, {0, 1, 0, 0, 0, 0}, 0},
      {"Economy", Cost_Economy, 1e7, 0, {0, 0, 0, 1, 0, 0}, 0},
  };
  for (const TResolution_Case& c : cases) {
    SCOPED_TRACE(c.Focus + " " + std::to_string(c.Points) + " against " +
                 std::to_string(c.Defence));
    SetUp();
    Aim(c.Focus, c.Points);
    Intelligence(2).Set_Defence_Points(c.Defence);
    ASSERT_TRUE(Run_Intelligence_Script());
    EXPECT_EQ(Intelligence(1).Get_Target_Points(2), c.Points_Left);
    EXPECT_EQ(Counters(1), c.Counters);
    EXPECT_EQ(Reports_About(1, 2), c.Reports_About_Target);
    // The target's counters and the third empire stay as they were.
    EXPECT_EQ(Counters(2), std::vector<int>(6, 0));
    EXPECT_EQ(Counters(3), std::vector<int>(6, 0));
  }
}

TEST_F(Intelligence_Script, NoOperationRunsWithoutAFocusOrAgainstAnEliminatedEmpire) {
  Aim("Military", 1000);
  Intelligence(1).Set_Focus(2, 0);
  Intelligence(1).Set_Allocation(3, 30);
  Intelligence(1).Set_Focus(3, Find_Intel_Focus_Area("Military", true));
  Intelligence(1).Set_Target_Points(3, 1000);
  Empire(3).Eliminated = true;
  ASSERT_TRUE(Run_Intelligence_Script());
  EXPECT_EQ(Intelligence(1).Get_Target_Points(2), 1000);
  EXPECT_EQ(Intelligence(1).Get_Target_Points(3), 1000);
  EXPECT_EQ(Counters(1), std::vector<int>(6, 0));
  Empire(3).Eliminated = false;
}

// Research: a quarter of the next level's cost in the area where the
// target leads.
TEST_F(Intelligence_Script, ResearchTheftAddsPointsWhereTheTargetLeads) {
  const int area = Give_Empire_2_A_Lead();
  ASSERT_GT(area, 0);
  TEmpire_Research& own = Empire(1).Get_Research();
  const double before = own.Get_Points(area);
  const double gain = own.Get_Level_Cost(area, own.Get_Tech_Level(area) + 1) * 25 / 100;
  Aim("Research", Cost_Research);
  ASSERT_TRUE(Run_Intelligence_Script());
  EXPECT_DOUBLE_EQ(own.Get_Points(area), before + gain);
}

// Economy: a tenth of each of the target's stores, at most two resources
// per point committed, bounded by what the target has.
TEST_F(Intelligence_Script, EconomyTheftMovesPartOfTheTargetsStores) {
  Empire(1).Stored_Amounts = {0, 0, 0, 0, 0, 0};
  Empire(2).Stored_Amounts = {0, 1000, 50000, 5, 0, 0};
  Aim("Economy", Cost_Economy);
  ASSERT_TRUE(Run_Intelligence_Script());
  const int cap = Cost_Economy * 2;
  EXPECT_EQ(Empire(1).Stored_Amounts[1], 100);
  EXPECT_EQ(Empire(1).Stored_Amounts[2], cap);
  EXPECT_EQ(Empire(1).Stored_Amounts[3], 0);
  EXPECT_EQ(Empire(2).Stored_Amounts[1], 900);
  EXPECT_EQ(Empire(2).Stored_Amounts[2], 50000 - cap);
  EXPECT_EQ(Empire(2).Stored_Amounts[3], 5);
}

// Counter intelligence: the points the target gathered against the empire
// are lost, and the target's log says so.
TEST_F(Intelligence_Script, CounterIntelligenceWipesTheTargetsPointsAgainstTheEmpire) {
  Aim("Counter Intelligence", Cost_Counter);
  Intelligence(2).Set_Allocation(1, 20);
  Intelligence(2).Set_Target_Points(1, 80);
  ASSERT_TRUE(Run_Intelligence_Script());
  EXPECT_EQ(Intelligence(2).Get_Target_Points(1), 0);
  EXPECT_EQ(Reports_About(2, 0), 1);
}

// A failure: the points are spent, the empire learns its agents were lost,
// and the target's log and its ministers' memory name the empire.
TEST_F(Intelligence_Script, CaughtAgentsAreNotedByTheTarget) {
  Aim("Diplomacy", Cost_Diplomacy);
  Intelligence(2).Set_Defence_Points(1e7);
  ASSERT_TRUE(Run_Intelligence_Script());
  EXPECT_EQ(Reports_About(1, 0), 1);
  EXPECT_EQ(Reports_About(2, 1), 1);
  EXPECT_EQ(Empire(2).Get_Ministers().Get_Script_Number(Caught_List, 1), Current_Game_Date);
}

class Intelligence_Play : public TShipped_Game_Test {
 protected:
  static void Meet_Everyone(int players) {
    for (int n = 1; n <= players; ++n)
      for (int other = 1; other <= players; ++other)
        if (other != n) Empire(n).Get_Political_Status().Make_Contact(1, other, true);
  }
};

// The personality its computer-player settings give the empire.
std::string Personality(const TEmpire& empire) {
  TAI_Datafile settings;
  const std::string& folder = empire.Empire_Folder;
  EXPECT_TRUE(
      settings.Load(Path_Settings->Get_Empire_Subfolder_File(folder, folder + "_ai_settings.txt")));
  return settings.Get_Text("Personality");
}

// The share of its points an empire of that personality puts into
// operations.
int Offence_Share(const TEmpire& empire) {
  const std::string personality = Personality(empire);
  return personality == "Bold" ? 70 : personality == "Cautious" ? 30 : 50;
}

// Each empire's main script gives its offence share to the empires it
// watches, an enemy and an empire whose agents it caught among them,
// watching the enemy's forces and hunting the other's agents; a cautious
// empire watches its enemy alone.
TEST_F(Intelligence_Play, TheMainScriptWatchesItsEnemyAndTheEmpireWhoseAgentsItCaught) {
  constexpr int Players = 4;
  ASSERT_TRUE(New_Shipped_Game(7, Players));
  Meet_Everyone(Players);
  const int military = Find_Intel_Focus_Area("Military", true);
  const int counter = Find_Intel_Focus_Area("Counter Intelligence", true);
  for (int n = 1; n <= Players; ++n) {
    SCOPED_TRACE("empire " + std::to_string(n));
    const int enemy = n % Players + 1, spy = enemy % Players + 1;
    TEmpire& empire = Empire(n);
    empire.Get_Political_Status().Set_Red_State(1, enemy);
    empire.Get_Ministers().Set_Script_Number(Caught_List, spy, Current_Game_Date);
    ASSERT_TRUE(Execute_Script_File(empire.Get_Ministers().Get_Main_Script_File(), n));
    const TEmpire_Intelligence& intelligence = empire.Get_Intelligence();
    int given = 0, watched = 0;
    for (int other = 1; other <= Players; ++other) {
      given += intelligence.Allocation[other];
      if (intelligence.Allocation[other] > 0) ++watched;
    }
    EXPECT_LE(given, Offence_Share(empire));
    EXPECT_GT(given, Offence_Share(empire) - watched);
    EXPECT_GT(intelligence.Allocation[enemy], 0);
    EXPECT_EQ(intelligence.Focus[enemy], military);
    if (Personality(empire) == "Cautious") {
      EXPECT_EQ(watched, 1);
      continue;
    }
    EXPECT_GT(intelligence.Allocation[spy], 0);
    EXPECT_EQ(intelligence.Focus[spy], counter);
  }
}

// Four computer empires that know each other, each earning 200
// intelligence points a turn: every empire shares its points out and runs
// operations, and reports about other empires reach the logs.
TEST_F(Intelligence_Play, ComputerEmpiresRunOperationsAgainstTheEmpiresTheyKnow) {
  constexpr int Players = 4, Turns = 15, Points_Per_Turn = 200;
  ASSERT_TRUE(New_Shipped_Game(7, Players));
  Meet_Everyone(Players);
  auto earn = [&] {
    for (int n = 1; n <= Players; ++n) Empire(n).Stored_Amounts[5] = Points_Per_Turn;
  };
  int reports = 0;
  const std::int32_t last = Current_Game_Date + Turns * Game_Date_Step;
  earn();
  Play_Turns(Turns, [&] {
    for (int n = 1; n <= Players; ++n)
      for (int other = 1; other <= Players; ++other)
        if (other != n) reports += Reports_About(n, other);
    earn();
  });
  ASSERT_EQ(Current_Game_Date, last);
  for (int n = 1; n <= Players; ++n) {
    SCOPED_TRACE("empire " + std::to_string(n));
    TEmpire_Intelligence& intelligence = Intelligence(n);
    EXPECT_LT(intelligence.Get_Unallocated_Percent(), 100);
    EXPECT_GT(intelligence.Attempts[1] + intelligence.Attempts[2] + intelligence.Attempts[3], 0);
    EXPECT_GT(intelligence.Get_Defence_Points(), 0);
  }
  EXPECT_GT(reports, 0);
}

// Four computer empires that know each other, whose colonies make few
// intelligence points (20 a turn), play twenty turns of intelligence (their
// main script, the turn's update, the intelligence script): each puts its
// points against one empire rather than spreading them too thin to buy
// anything, with an operation those points pay for, and every one of them
// runs operations.
TEST_F(Intelligence_Play, EmpiresWithFewPointsGatherThemForOperationsTheyCanPayFor) {
  constexpr int Players = 4, Turns = 20, Points_Per_Turn = 20, Intelligence_Income = 4;
  ASSERT_TRUE(New_Shipped_Game(7, Players));
  Meet_Everyone(Players);
  for (int turn = 1; turn <= Turns; ++turn) {
    for (int n = 1; n <= Players; ++n) {
      TEmpire& empire = Empire(n);
      empire.Get_Ministers().Colony_Totals.Production[Intelligence_Income] = Points_Per_Turn;
      ASSERT_TRUE(Execute_Script_File(empire.Get_Ministers().Get_Main_Script_File(), n));
      empire.Stored_Amounts[5] = Points_Per_Turn;
      empire.Get_Intelligence().Update(0, 0);
    }
    ASSERT_TRUE(Run_Intelligence_Script());
    Current_Game_Date += Game_Date_Step;
  }
  for (int n = 1; n <= Players; ++n) {
    SCOPED_TRACE("empire " + std::to_string(n));
    const TEmpire_Intelligence& intelligence = Intelligence(n);
    int watched = 0;
    for (int other = 1; other <= Players; ++other)
      if (intelligence.Allocation[other] > 0) ++watched;
    EXPECT_EQ(watched, 1);
    EXPECT_GT(intelligence.Attempts[1] + intelligence.Attempts[2] + intelligence.Attempts[3], 0);
  }
}

}  // namespace
}  // namespace Intelligence_Test
