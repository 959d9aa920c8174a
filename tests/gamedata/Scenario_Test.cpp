/*
 * Checks how scenario text pages and settings load from data files, how a page is found for a
 * player, and how the scenario state passes through a stream. The fixture builds page records from
 * the string table's own keys, so the inputs follow whatever key texts that table holds. Loaded
 * pages, settings and state live in globals that the tests read directly, which is why teardown
 * has to release them after each test.
 */
#include <gtest/gtest.h>

#include "core/Value_Streams.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Scenario_Test : public TGamedata_Test {
 protected:
  void TearDown() override {
    // The scenario globals are emptied before the base fixture tears down, so the next test starts
    // without pages, settings or an active scenario.
    Free_Scenario_Settings();
    Free_Scenario_Texts();
    Reset_Scenario_State();
    TGamedata_Test::TearDown();
  }

  static std::string Line(int entry, const std::string& value) {
    return Key(Sec::Datafile_ScenarioText, entry) + " := " + value;
  }

  // A page with the given line keys present among `count` lines.
  static std::vector<std::string> Page(int number, const std::string& players, int count,
                                       const std::vector<int>& present,
                                       const std::string& placement) {
    std::vector<std::string> r = {Line(2, std::to_string(number)),
                                  Line(3, "1"),
                                  Line(4, "1"),
                                  Line(5, "2"),
                                  Line(6, players),
                                  Line(7, "Title"),
                                  Line(8, std::to_string(count))};
    // Only the listed line numbers get a key, while `count` is written as given. Page(1, "1", 3,
    // {1, 3}, ...) thus promises three lines and leaves out the second.
    for (int i : present)
      r.push_back(Replace_Placeholder(Key(Sec::Datafile_ScenarioText, 9),
                                      Key(Sec::Datafile_ScenarioText, 22), std::to_string(i)) +
                  " := Text " + std::to_string(i));
    r.push_back(Line(10, "None"));
    r.push_back(Line(11, placement));
    return r;
  }
};

TEST_F(Scenario_Test, PagesAreNumberedFromOneWithTheirLinesAndPlacement) {
  const std::string path = Write_Data_File(
      "s_Text.txt", {Page(1, "1", 3, {1, 3}, "bottom LEFT"), Page(2, "2", 0, {}, ""),
                     Page(3, "1", 1, {1}, "Somewhere"), Page(4, "1", 0, {}, "Middle Right")});
  // A missing line makes the load answer false, yet all four pages stay readable and the gap reads
  // as an empty string.
  EXPECT_FALSE(Load_Scenario_Text(path)) << "page 1 lacks its second line";
  ASSERT_EQ(Scenario_Text_Count, 4);
  EXPECT_EQ(Get_Scenario_Text(0), nullptr);
  EXPECT_EQ(Get_Scenario_Text(5), nullptr);
  EXPECT_EQ(Get_Scenario_Line(1, 1), "Text 1");
  EXPECT_EQ(Get_Scenario_Line(1, 2), "");
  EXPECT_EQ(Get_Scenario_Line(1, 3), "Text 3");
  EXPECT_EQ(Get_Scenario_Text(1)->Placement, 1);
  EXPECT_EQ(Get_Scenario_Text(2)->Placement, 0) << "empty";
  EXPECT_EQ(Get_Scenario_Text(3)->Placement, 0) << "no match";
  EXPECT_EQ(Get_Scenario_Text(4)->Placement, 8);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Lines[0], Key(Sec::Datafile_ScenarioText, 1));
}

TEST_F(Scenario_Test, APageIsDueForWholePlayerNumbersOnly) {
  TScenario_Text page;
  page.Players = "1, 12,7";
  for (int player : {1, 12, 7}) EXPECT_TRUE(page.Is_For_Player(player)) << player;
  // 2 is the tail of "12" and must not match, so a plain substring search would fail here.
  for (int player : {2, 0, 11, 71}) EXPECT_FALSE(page.Is_For_Player(player)) << player;
  page.Players = "";
  EXPECT_FALSE(page.Is_For_Player(0));

  const std::string path =
      Write_Data_File("s_Text.txt", {Page(1, "1,12", 0, {}, ""), Page(2, "2", 0, {}, "")});
  ASSERT_TRUE(Load_Scenario_Text(path));
  // Both pages differ only in number and players. Page 2 is found for player 2 because "1,12" is
  // compared number by number, and 0 means no page is due.
  EXPECT_EQ(Find_Due_Scenario_Page(2, 12), 1);
  EXPECT_EQ(Find_Due_Scenario_Page(2, 2), 2) << "player 2 is not in \"1,12\"";
  EXPECT_EQ(Find_Due_Scenario_Page(3, 1), 0);
}

TEST_F(Scenario_Test, TheTutorialLoadsAndAMissingPathFallsBackToTheScenariosFolder) {
  EXPECT_TRUE(Load_Scenario(Path_Settings->Get_Scenarios_Folder() + Tutorial_Scenario_Name));
  ASSERT_TRUE(Scenario_Settings);
  EXPECT_TRUE(Scenario_Settings->Use_Fixed_Seed);
  EXPECT_EQ(Scenario_Settings->Random_Seed, 4711);
  // Freed first, so that the pointer checked below can only come from the fallback load.
  Free_Scenario_Settings();
  EXPECT_TRUE(Load_Scenario_Settings("elsewhere\\Tutorial_Settings.txt"));
  EXPECT_TRUE(Scenario_Settings);
  EXPECT_FALSE(Load_Scenario_Text("elsewhere\\Nothing_Text.txt"));
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_NE(Reports[0].Lines[1].find("elsewhere"), std::string::npos) << "the path as given";
}

TEST_F(Scenario_Test, TheStateTravelsThroughAStreamAndALoadWithoutScenarioResetsIt) {
  ASSERT_TRUE(Load_Scenario(Path_Settings->Get_Scenarios_Folder() + Tutorial_Scenario_Name));
  Scenario_Active = true;
  Tutorial_Mode = true;
  Scenario_Path = "scenarios\\Tutorial";
  Tutorial_Page = 5;
  TMemoryStream stream;
  {
    TWriter writer(stream, 64);
    Write_Scenario_State(writer);
  }
  // Every value is changed after writing, so the checks at the end pass only if the reader sets
  // all four again.
  Scenario_Active = false;
  Tutorial_Mode = false;
  Scenario_Path.clear();
  Tutorial_Page = 1;
  // With Scenario_Active false this call drops the texts and settings loaded at the start.
  Restore_Scenario_After_Load();
  EXPECT_EQ(Scenario_Text_Count, 0) << "no scenario: its files are freed";
  EXPECT_FALSE(Scenario_Settings);
  stream.Set_Position(0);
  TReader reader(stream, 64);
  Read_Scenario_State(reader);
  EXPECT_TRUE(Scenario_Active && Tutorial_Mode);
  EXPECT_EQ(Scenario_Path, "scenarios\\Tutorial");
  EXPECT_EQ(Tutorial_Page, 5);
}

}  // namespace
