// Research: spending points on levels by the cost formula, completing
// levels, what levels make available, the unlock cache, and the stream.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "turn/GameOptions.h"

namespace {

// Drives an empire's research through its whole course: allocate, spend, complete levels, report
// them, and work out which components they make available. SetUp makes two areas and one empire,
// and the tests call the research object through Research(). Spending fills a TResearch_Results,
// which Report_Research_Results then turns into event log entries. The areas must exist before the
// empire is created, because its research holds one place for each area known at that time. The
// last test loads a hand-written record of an older version instead.
class Empire_Research : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    // The formula ignores the level, so each level of both areas costs a flat 100 and the expected
    // numbers can be worked out by hand.
    Game_Settings->Research_Cost_Formula_Normal = Formula("[%CostBase%] * 1");
    Add_Tech_Area("Propulsion", 10, 100);
    Add_Tech_Area("Shields", 1, 100);
    empire = Empire_List->Create_Empire(1);
  }

  TEmpire_Research& Research() { return empire->Get_Research(); }

  // Not deleted here. A test that needs a fresh empire creates one again at place 1 and points
  // this at it.
  TEmpire* empire = nullptr;
};

// One row: the area's state before, the points to spend, and the state after. Allocation is a
// percentage of Research_Points.
struct TSpending_Case {
  const char* Name;
  int Area;
  std::uint16_t Start_Level;
  double Start_Points;
  std::uint16_t Allocation;
  std::int32_t Research_Points;
  std::uint16_t Level;  // after the spending
  double Points;
  std::uint16_t Allocation_After;
};

TEST_F(Empire_Research, SpendingBuysLevelsOnlyWhenThePointsExceedTheCost) {
  // 250 points buy level 1 and leave 150, then level 2 and leave 50. Exactly 100 buys nothing, as
  // the points must exceed the cost. 33 % of 10 is 3.3, of which 3 are added. An area at its
  // maximum loses both its points and its allocation.
  const TSpending_Case cases[] = {
      {"two of three costs of 100", 1, 0, 0, 100, 250, 2, 50, 100},
      {"points equal to the cost", 1, 0, 0, 100, 100, 0, 100, 100},
      {"one point more", 1, 0, 0, 100, 101, 1, 1, 100},
      {"33 % of 10 points", 1, 0, 0, 33, 10, 0, 3, 33},
      {"an area at its maximum", 2, 1, 50, 100, 0, 1, 0, 0},
      {"no allocation", 1, 0, 0, 0, 500, 0, 0, 0},
  };
  for (const TSpending_Case& c : cases) {
    // A new empire for each row, so levels and points do not carry over from the row before.
    empire = Empire_List->Create_Empire(1);
    Research().Set_Level_If_Allowed(c.Area, c.Start_Level, nullptr);
    Research().Add_Points(c.Area, c.Start_Points);
    Research().Set_Allocation(c.Area, c.Allocation);
    empire->Stored_Amounts[4] = c.Research_Points;
    TResearch_Results results;
    Research().Spend_Research_Points(nullptr, results);
    EXPECT_EQ(Research().Get_Tech_Level(c.Area), c.Level) << c.Name;
    EXPECT_EQ(Research().Get_Points(c.Area), c.Points) << c.Name;
    EXPECT_EQ(Research().Get_Allocation(c.Area), c.Allocation_After) << c.Name;
    EXPECT_EQ(results.Completed_Levels.size(), c.Level - c.Start_Level) << c.Name;
    // The store is emptied whatever the allocation: with none, all 500 points are gone and no area
    // gains.
    EXPECT_EQ(empire->Stored_Amounts[4], 0) << c.Name;
  }
}

TEST_F(Empire_Research, AnOptionalAreaOpensOnlyWhenTheGameOptionsAllowIt) {
  // This becomes area 3, after the two of SetUp. Area 1 has no such need and must stay allowed in
  // each round.
  Add_Tech_Area("Mind Sciences", 5, 100).Needs_Game_Option = true;
  const struct {
    const char* Name;
    bool Has_Options;
    std::vector<std::string> Allowed;
    bool Opens;
  } cases[] = {
      {"no game options", false, {}, false},
      {"allowed by name, letter case ignored", true, {"mind sciences"}, true},
      {"not on the allowed list", true, {"Propulsion"}, false},
  };
  for (const auto& c : cases) {
    if (c.Has_Options) {
      Game_Options = std::make_unique<TGame_Options>();
      Game_Options->f_allowed_tech_areas = c.Allowed;
    }
    EXPECT_EQ(Research().Is_Area_Allowed(3, nullptr), c.Opens) << c.Name;
    EXPECT_TRUE(Research().Is_Area_Allowed(1, nullptr)) << c.Name;
    // Game_Options is global, so it is dropped before the next case or test looks at it.
    Game_Options.reset();
  }
}

TEST_F(Empire_Research, ReachedLevelsAreReportedInTheEventLog) {
  Research().Set_Allocation(1, 100);
  empire->Stored_Amounts[4] = 250;
  TResearch_Results results;
  Research().Spend_Research_Points(nullptr, results);
  // The two lists run side by side with one entry for each level, so an area that gains two levels
  // appears twice.
  EXPECT_EQ(results.Completed_Areas, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(results.Completed_Levels, (std::vector<std::int32_t>{1, 2}));
  Research().Report_Research_Results(results);
  const TEmpire_Log_Entry_List& log = empire->Get_Event_Log();
  ASSERT_EQ(log.Count(), 2);
  // Entries follow the order of completion, so the second one names level 2.
  EXPECT_EQ(log.Get_Entry(2)->Title, "Research Complete");
  EXPECT_EQ(log.Get_Entry(2)->Text, "Your scientists have brought Propulsion to level 2.");
  EXPECT_EQ(log.Get_Entry(2)->Entry_Kind, 31);
  EXPECT_EQ(log.Get_Entry(2)->Grade, 2);
  EXPECT_EQ(log.Get_Entry(2)->Category, 2);
}

TEST_F(Empire_Research, CostsProgressAndTurnsFollowTheFormula) {
  EXPECT_EQ(Research().Get_Level_Cost(1, 3), 100);
  EXPECT_EQ(Research().Get_Level_Cost(9, 1), 0) << "no such area";
  Research().Add_Points(1, 40);
  EXPECT_EQ(Research().Get_Progress_Percent(1, 100), 40);
  EXPECT_EQ(Research().Get_Turns_To_Complete(1, 100, 100), 0) << "no allocation";
  Research().Set_Allocation(1, 50);
  // 50 % of 25 is 12.5, cut to 12. Five turns bring 40 points to exactly 100, which does not
  // exceed the cost, so a sixth is needed.
  EXPECT_EQ(Research().Get_Turns_To_Complete(1, 25, 100), 6) << "60 left at 12 a turn";
  Research().Add_Points(1, 60);
  EXPECT_EQ(Research().Get_Turns_To_Complete(1, 25, 100), 1) << "the points reach the cost";
  Research().Add_Points(1, -500);
  EXPECT_EQ(Research().Get_Points(1), 0) << "points never fall below 0";
  // The empire has places 1 and 2 only. Reading a level outside them throws, while asking for a
  // cost there gives 0.
  EXPECT_THROW(Research().Get_Tech_Level(3), EEmpire_Range_Error);
}

TEST_F(Empire_Research, CompletingAPassedOverAreaRaisesTheLevelItReports) {
  Set_Requirements(Tech_Areas[2]->Requirements, {"false"});
  TResearch_Results results;
  // The two calls differ only in the third argument, which lets the level be completed although
  // the area's requirement fails. The refused call leaves the results empty.
  EXPECT_FALSE(Research().Complete_Level(2, nullptr, false, false, false, results));
  EXPECT_TRUE(results.Completed_Areas.empty());
  EXPECT_TRUE(Research().Complete_Level(2, nullptr, true, false, false, results));
  EXPECT_EQ(results.Completed_Levels, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Research().Get_Tech_Level(2), 1);
}

TEST_F(Empire_Research, GrantingAllTechnologyRaisesEveryAllowedAreaToItsMaximum) {
  Add_Tech_Area("Forbidden Lore", 5, 100);
  Set_Requirements(Tech_Areas[3]->Requirements, {"false"});
  // Created again after the third area was added, so that its research has a place for it.
  empire = Empire_List->Create_Empire(1);
  Research().Grant_All_Techs(nullptr);
  EXPECT_EQ(Research().Get_Tech_Level(1), 10);
  EXPECT_EQ(Research().Get_Tech_Level(2), 1);
  EXPECT_EQ(Research().Get_Tech_Level(3), 0);
  // The forbidden area at level 0 does not count against having everything.
  EXPECT_TRUE(Research().Has_All_Techs(nullptr));
}

TEST_F(Empire_Research, AnItemStaysAtTheLastLevelBeforeTheFirstThatFails) {
  // Levels are tried upwards from 1: level 1 holds and level 2 fails, so the search ends at 1 and
  // the maximum of 5 is never reached.
  Set_Requirements(Add_Component("Ion Drive", 5).Requirements, {"[%Value%] <> 2"});
  Set_Requirements(Add_Component("Mass Driver", 0).Requirements, {"[%Value%] <= 7"});
  Research().Recalculate_Availability(false);
  EXPECT_EQ(Research().Get_Component_Level(1), 1) << "level 3 would hold, but 2 fails";
  EXPECT_EQ(Research().Get_Component_Level(2), 7) << "no maximum: up to the first failure";
  EXPECT_EQ(Research().Get_Component_Level(3), 0);

  Set_Requirements(Components[2]->Requirements, {"false"});
  // With true, a new result may raise a level but not lower it; with false, the level is worked
  // out afresh and falls to 0.
  Research().Recalculate_Availability(true);
  EXPECT_EQ(Research().Get_Component_Level(2), 7) << "kept levels never drop";
  Research().Recalculate_Availability(false);
  EXPECT_EQ(Research().Get_Component_Level(2), 0);
}

TEST_F(Empire_Research, TheUnlockCacheIsKeptForHumanPlayersOnly) {
  Research().Rebuild_Unlock_Cache(nullptr);
  EXPECT_EQ(Research().Get_Unlock_Count(), 2);
  empire->Computer_Controlled = true;
  // Emptied first, so the 2 entries made for the human player cannot hide what the next two calls
  // add.
  Research().Free_Unlock_Cache();
  Research().Rebuild_Unlock_Cache(nullptr);
  Research().Refresh_Area_Unlocks(1, nullptr);
  EXPECT_EQ(Research().Get_Unlock_Count(), 0);
}

TEST_F(Empire_Research, AFileOfVersion075LosesItsFourRetiredAreas) {
  const Stream_Test::TBytes record = Stream_Test::Written([](TWriter& w) {
    Stream_Write_Word(w, 0);  // no ruins
    Stream_Write_Word(w, 130);
    // Each area's level is its own number in the file, so the level read at a place tells which
    // stored area ended up there.
    for (int area = 1; area <= 130; ++area) {
      Stream_Write_Word(w, static_cast<std::uint16_t>(area));
      Stream_Write_Word(w, 0);
      Stream_Write_Double(w, 0);
    }
    Stream_Write_Longint(w, 0);  // no unlock cache
  });
  // Load goes by this global to decide whether areas are to be removed, so it is set first.
  Loaded_File_Version = "0.75";
  TMemoryStream stream;
  Stream_Test::Fill(stream, record);
  TReader reader(stream, 64);
  ASSERT_TRUE(Research().Load(reader));
  ASSERT_EQ(Research().Get_Area_Count(), 126);
  // Places 28, 82, 126 and 63 went in that order, each removal closing its
  // gap: the stored areas 28, 83, 128 and 64.
  const std::pair<int, std::uint16_t> kept[] = {{27, 27}, {28, 29}, {62, 63},   {63, 65},
                                                {80, 82}, {81, 84}, {125, 129}, {126, 130}};
  // The places lie on both sides of each gap. Place 81 holds stored area 84, as 28, 64 and 83 went
  // before it; place 126 holds 130, as all four did.
  for (const auto& [place, stored] : kept) EXPECT_EQ(Research().Get_Tech_Level(place), stored);
}

}  // namespace
