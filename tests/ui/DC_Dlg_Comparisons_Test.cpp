// The comparisons window without a display: ranks that count distinct
// scores, rank suffixes, the chart's axis, victory pages and their buttons,
// the empires listed in each view, the rows and lines drawn for 21 empires,
// the chart's dates taken from the history's records, and viewing that
// changes no saved game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "platform/Game_Files.h"
#include "support/Play_Turns.h"
#include "support/Shipped_Game.h"
#include "turn/Empire_Score.h"
#include "turn/GameSaveLoad.h"
#include "turn/HistoryStatistics.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Empires.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"
#include "ui/windows/setup/DC_Dlg_Finale.h"

namespace {

using TComparisons = TDC_Dlg_Comparisons;

// Expected captions are read from the loaded strings by number, so the tests hold when the wording
// changes.
const std::string& Comparisons_Test_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Comparisons, n);
}

// Equal scores share a rank and the next lower score takes the next number: 50, 50, 40 gives 1, 1,
// 2 and not 1, 1, 3. The ranks come back in the order of the scores given, negative scores rank
// below zero, and no scores give no ranks.
TEST(Comparisons_Figures, RanksCountTheDistinctScoresFromTheTop) {
  struct TCase {
    std::vector<double> Scores;
    std::vector<std::int32_t> Ranks;
  } cases[] = {{{50, 50, 40}, {1, 1, 2}},
               {{10, 30, 20}, {3, 1, 2}},
               {{7}, {1}},
               {{0, 0, 0, -5}, {1, 1, 1, 2}},
               {{}, {}}};
  for (const TCase& c : cases) EXPECT_EQ(TComparisons::Dense_Ranks(c.Scores), c.Ranks);
}

// Each test gets a new four-empire game with empire 1 as the player, all scores visible, no
// victory conditions and an empty history folder. Tests then write the history they need and only
// afterwards set up a window.
class Comparisons_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
    Current_Empire_Number = 1;
    Game_Options->f_score_visibility = 3;
    Game_Options->f_victory_conditions.Clear();
    // The stored setting decides the view in which a window opens, so each empire starts from view
    // 1.
    for (int e = 1; e <= Empire_List->Count(); ++e)
      Empire_List->Get_Empire(e)->Get_Options().Comparisons_Setting = 1;
    // History files lie on disk and would otherwise carry over from an earlier test; TearDown
    // clears them again for the same reason.
    Clear_History_Folder();
  }
  void TearDown() override { Clear_History_Folder(); }
  // The player's statistics file with these records, in their order.
  static void Write_History(const std::vector<TEmpire_Score_Rec>& records) {
    // Opening an output stream creates no folders, so this comes first. The stream replaces an
    // existing file, which makes a second call in the same test a new history and not an addition.
    Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
    std::ofstream out(Game_Files::Real_Path(Path_Settings->Get_Player_Stats_File_Name("", 1, true)),
                      std::ios::binary);
    for (const TEmpire_Score_Rec& record : records) out << Format_History_Line(record) << "\r\n";
  }
  static TEmpire_Score_Rec Record(int empire, std::int32_t turn, double score) {
    TEmpire_Score_Rec record;
    record.Empire_Id = std::uint16_t(empire);
    record.Turn = turn;
    record.Score = score;
    return record;
  }
  // Condition numbers start at 1 and wrap round, so a test can ask for more conditions than there
  // are kinds. With three kinds, five conditions would be 1, 2, 3, 1, 2.
  static void Use_Conditions(int count) {
    Game_Options->f_victory_conditions.Clear();
    for (int n = 0; n < count; ++n)
      Game_Options->f_victory_conditions.Add(1 + n % Victory_Condition_Count);
  }
};

TEST_F(Comparisons_Game, RankSuffixesAndTheShownRanks) {
  // Only the ranks 1, 2 and 3 have suffixes of their own. All higher ones share text 27, and 21 is
  // listed to show that the last digit plays no part.
  struct TCase {
    std::int32_t Rank;
    int Text;
  } cases[] = {{1, 24}, {2, 25}, {3, 26}, {4, 27}, {11, 27}, {12, 27}, {13, 27}, {21, 27}};
  for (const TCase& c : cases)
    EXPECT_EQ(TComparisons::Get_Rank_Suffix(c.Rank), Comparisons_Test_Text(c.Text)) << c.Rank;
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  ASSERT_EQ(window.Empire_Count(), 4);
  // The scores are worked out again here, independently of the window. Empires and table rows
  // count from 1 while the vectors count from 0, hence the e - 1.
  std::vector<double> scores;
  for (int e = 1; e <= 4; ++e) {
    TEmpire_Score_Rec record;
    Compute_Empire_Score(e, record, false);
    scores.push_back(record.Score);
    EXPECT_EQ(window.Cell(e, 2).Text, Real_To_Grouped_Text(record.Score));
  }
  const std::vector<std::int32_t> ranks = TComparisons::Dense_Ranks(scores);
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(window.Rank(e), ranks[std::size_t(e - 1)]);
    EXPECT_EQ(window.Cell(e, 1).Text,
              Int_To_Text(window.Rank(e)) + TComparisons::Get_Rank_Suffix(window.Rank(e)));
  }
}

// The axis is the smallest whole multiple, one to ten times, of a power of ten that is not below
// the maximum, and at least 10. So 10 stays 10 while 10.5 needs 20, and 123456 becomes 200000.
TEST_F(Comparisons_Game, TheAxisHoldsTheMaximum) {
  struct TCase {
    double Maximum, Axis;
  } cases[] = {{0, 10},          {7, 10},           {10, 10},          {10.5, 20}, {12, 20},
               {15, 20},         {99, 100},         {100, 100},        {101, 200}, {95000, 100000},
               {123456, 200000}, {999999, 1000000}, {2500000, 3000000}};
  for (const TCase& c : cases)
    EXPECT_EQ(TComparisons::Axis_For_Maximum(c.Maximum), c.Axis) << c.Maximum;
  // Labels stand at quarters of the axis and lose their fraction: 2.5 is shown as 2 and 7.5 as 7.
  const char* labels[] = {"0", "2", "5", "7", "10"};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(TComparisons::Axis_Label(10, i), labels[i]);

  // Over every empire of the history, whether shown or not.
  Write_History({Record(1, 1, 10.5), Record(2, 1, 3), Record(1, 2, 4), Record(2, 2, 95000)});
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  // No empire is checked from here on, yet the axis still follows the 95000 of empire 2 and
  // becomes 100000.
  window.Panel_Button_Clicked(TComparisons::Uncheck_All_Button);
  ASSERT_EQ(window.Point_Count(), 2);
  EXPECT_EQ(window.Axis_Maximum(1), 100000);
  EXPECT_DOUBLE_EQ(window.Scale(1), 424.0 / 100000);
  EXPECT_TRUE(window.Chart_Lines().empty()) << "no line without a checked empire";

  // A line at the maximum ends 424 pixels above the base line, under the top grid line.
  Write_History({Record(1, 1, 2), Record(1, 2, 10.5)});
  // A new window is set up to take in the rewritten history. At an axis of 20 the score 10.5 rises
  // 10.5 * 424 / 20, about 223 pixels; at an axis of 10 it would rise 445 and leave the chart.
  TComparisons held(nullptr, nullptr);
  held.Setup_Normal_View();
  ASSERT_EQ(held.Axis_Maximum(1), 20);
  const auto lines = held.Chart_Lines();
  ASSERT_FALSE(lines.empty());
  // Entry 3 of a segment is the y where it ends. Screen y grows downwards, so "not above the top
  // grid line" reads as greater or equal.
  for (const auto& segment : lines.front().Segments)
    EXPECT_GE(segment[3], TComparisons::Chart_Base_Y - TComparisons::Chart_Height);
}

TEST_F(Comparisons_Game, VictoryPagesOfFiveConditions) {
  // Use_Conditions divides by this count, which must not be zero.
  ASSERT_GE(Victory_Condition_Count, 1);
  // Pages count from 0 and hold five conditions: 5 still fit on page 0, 6 need page 1, and 11 need
  // page 2. With a single page the button captions stay empty.
  struct TCase {
    int Conditions;
    bool Page_Buttons;
    std::int32_t Last_Page;
  } cases[] = {{0, false, 0}, {5, false, 0}, {6, true, 1}, {10, true, 1}, {11, true, 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Conditions);
    Use_Conditions(c.Conditions);
    // The setting has to be stored before the window is set up, since that is when it is read.
    Empire_List->Get_Empire(1)->Get_Options().Comparisons_Setting = 2;
    TComparisons window(nullptr, nullptr);
    window.Setup_Normal_View();
    EXPECT_EQ(window.View(), 2) << "opened into the victory page";
    EXPECT_EQ(window.Condition_Count(), c.Conditions);
    EXPECT_EQ(window.Last_Victory_Page(), c.Last_Page);
    // The references stay with the buttons, so the later checks see the state after each press
    // without fetching them again.
    TDC_Panel_Button& next = *window.Panel_Button(TComparisons::Next_Button);
    TDC_Panel_Button& previous = *window.Panel_Button(TComparisons::Previous_Button);
    EXPECT_EQ(next.f_caption.empty(), !c.Page_Buttons);
    if (!c.Page_Buttons) continue;
    EXPECT_EQ(next.f_caption, Main_Strings_Text(Sec::DC_Dlg_Tutorial, 3));
    EXPECT_TRUE(next.f_enabled);
    EXPECT_FALSE(previous.f_enabled);
    // One press per page after the first: with 11 conditions two presses lead from page 0 to page
    // 2.
    for (std::int32_t page = 1; page <= c.Last_Page; ++page)
      window.Panel_Button_Clicked(TComparisons::Next_Button);
    EXPECT_EQ(window.Victory_Page(), c.Last_Page);
    EXPECT_FALSE(next.f_enabled) << "no page after the last";
    EXPECT_TRUE(previous.f_enabled);
    // Going to the table and back must not reset the page.
    window.Panel_Button_Clicked(TComparisons::Table_Button);
    window.Panel_Button_Clicked(TComparisons::Victory_Button);
    EXPECT_EQ(window.Victory_Page(), c.Last_Page) << "the page outlives a change of view";
  }
}

// Empire 3 is eliminated and so missing from the lists, but it keeps a rank, as its score still
// takes part in the ranking. With visibility 1 the normal view lists the player alone, while the
// game-end view lists the others too.
TEST_F(Comparisons_Game, EachViewListsItsEmpires) {
  Empire_List->Get_Empire(3)->Eliminated = true;
  struct TCase {
    const char* Name;
    std::uint8_t Visibility;
    bool Game_End;
    std::vector<int> Listed;
  } cases[] = {{"all scores seen", 3, false, {1, 2, 4}},
               {"only the own score", 1, false, {1}},
               {"the game's end, whatever is seen", 1, true, {1, 2, 4}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Game_Options->f_score_visibility = c.Visibility;
    // View 3 is stored beforehand to tell the two set-ups apart: the normal one opens in it, the
    // game-end one opens in view 1 regardless.
    Empire_List->Get_Empire(1)->Get_Options().Comparisons_Setting = 3;
    TComparisons window(nullptr, nullptr);
    c.Game_End ? window.Setup_Game_End_View() : window.Setup_Normal_View();
    EXPECT_EQ(window.Shown_Empires(), c.Listed) << "every listed empire starts checked";
    EXPECT_EQ(window.View(), c.Game_End ? 1 : 3);
    EXPECT_EQ(window.Panel_Button(TComparisons::Chart_Button)->f_enabled, !c.Game_End);
    // The two presses would leave view 2 in the options. That is expected of the normal view;
    // after the game-end view the stored 3 must still be there.
    window.Panel_Button_Clicked(TComparisons::Chart_Button);
    window.Panel_Button_Clicked(TComparisons::Victory_Button);
    EXPECT_EQ(Empire_List->Get_Empire(1)->Get_Options().Comparisons_Setting, c.Game_End ? 3 : 2)
        << "the game-end view stores no view";
    EXPECT_GT(window.Rank(3), 0) << "an eliminated empire still counts for the ranks";
  }
}

TEST_F(Comparisons_Game, TwentyOneCheckedEmpiresGiveTwentyRowsAndTwentyOneLines) {
  std::vector<TEmpire_Score_Rec> records;
  // The history covers 21 empires although the game has four; scores of e * turn give each empire
  // a different line.
  for (std::int32_t turn = 1; turn <= 3; ++turn)
    for (int e = 1; e <= 21; ++e) records.push_back(Record(e, turn, e * turn));
  Write_History(records);
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  // The missing empires are put into the window's list by hand, already checked, which is enough
  // for both the table and the chart to take them up.
  for (int e = 5; e <= 21; ++e)
    window.List().Add_Option_With_Key("", "", e, true, 1, Int_To_Text(e));
  ASSERT_EQ(window.Shown_Empires().size(), 21u);
  // The table stops at twenty rows while the chart draws all 21. The last line has three segments
  // for its three recorded turns.
  EXPECT_EQ(window.Table_Empires().size(), 20u);
  const auto lines = window.Chart_Lines();
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines.back().Empire, 21);
  EXPECT_EQ(lines.back().Segments.size(), 3u);
  window.Panel_Button_Clicked(TComparisons::Uncheck_All_Button);
  EXPECT_TRUE(window.Shown_Empires().empty());
  window.Panel_Button_Clicked(TComparisons::Check_All_Button);
  EXPECT_EQ(window.Shown_Empires().size(), 21u);
}

// A date is counted back from the current one by the turns between: turn 3 lies three turns before
// turn 6, so with a step of 2 its date is 24012 - 3 * 2 = 24006.
TEST_F(Comparisons_Game, ChartDatesAreTheRecordsDates) {
  Game_Date_Step = 2;
  Current_Turn_Number = 6;
  Current_Game_Date = 24012;
  // Empire 1 has no record of turn 4.
  Write_History({Record(1, 3, 5), Record(2, 3, 6), Record(2, 4, 7), Record(1, 5, 8)});
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  // A turn becomes a point when any empire has a record of it, so turn 4 counts although empire 1
  // has none.
  ASSERT_EQ(window.Point_Count(), 3);
  EXPECT_EQ(window.Point_Date(1), 24006);
  EXPECT_EQ(window.Point_Date(2), 24008);
  EXPECT_EQ(window.Point_Date(3), 24010);
  EXPECT_EQ(window.First_Date(), 24006);
  EXPECT_EQ(window.Last_Date(), 24010);
  // Empire 1 lacks point 2: its line jumps from point 1's height to point 3.
  const auto lines = window.Chart_Lines();
  // All four checked empires get a line entry, even 3 and 4, which have no records. Empire 1 has
  // one segment for each of its two records.
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(lines[0].Segments.size(), 2u);
  // A segment holds start x, start y, end x, end y. Three points split the chart's 645 pixels in
  // two, so point 2 stands at 645 / 2 = 322 from the left edge.
  const auto& jump = lines[0].Segments[1];
  EXPECT_EQ(jump[0], TComparisons::Chart_Left + 322) << "starts at the missing point's x";
  EXPECT_EQ(jump[1], lines[0].Segments[0][3]) << "at the last height drawn";
  // The date step is global and goes back to 1 for the tests that follow.
  Game_Date_Step = 1;
}

// A history file that cannot be read leaves the chart empty and says so in
// the window; the ranks and figures are still shown.
TEST_F(Comparisons_Game, AnUnreadableHistoryIsNotedInTheWindow) {
  Write_History({Record(1, 1, 5), Record(1, 2, 6)});
  const std::filesystem::path file =
      Game_Files::Real_Path(Path_Settings->Get_Player_Stats_File_Name("", 1, true));
  const std::filesystem::path real = file.string() + ".real";
  // The records are moved aside and a link to them is put in their place. The data is intact and
  // reachable, so it is the link itself that makes the window report the history as unreadable.
  std::filesystem::rename(file, real);
  std::filesystem::create_symlink(real, file);
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  EXPECT_EQ(window.Failure_Text(), Comparisons_Test_Text(28));
  EXPECT_EQ(window.Point_Count(), 0);
  EXPECT_TRUE(window.Chart_Lines().empty());
  EXPECT_FALSE(window.Cell(1, 2).Text.empty());
  EXPECT_EQ(window.Shown_Empires().size(), 4u) << "the list is loaded all the same";
  // Removing a link takes away only the link, so the moved file needs its own removal. Both must
  // be gone before the history is written again, or the output would go through the link.
  std::filesystem::remove(file);
  std::filesystem::remove(real);
  Write_History({Record(1, 1, 5), Record(1, 2, 6)});
  // The failure belongs to the window that met it; one set up after the file is back shows no text
  // and has both points.
  TComparisons readable(nullptr, nullptr);
  readable.Setup_Normal_View();
  EXPECT_TRUE(readable.Failure_Text().empty());
  EXPECT_EQ(readable.Point_Count(), 2);
}

// Opening and paging the window as each empire leaves the saved game as it
// was, once each empire's page is back where it was.
TEST_F(Comparisons_Game, ViewingAsEachEmpireChangesNoSavedGame) {
  // The generator is set back to its seed before each save, so that its state is the same in both
  // files and a difference can only come from the viewing. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value.
  auto saved = [](const std::string& file) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Use_Conditions(3);
  const std::string before = saved("comparisons_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    Current_Empire_Number = std::int16_t(e);
    TComparisons window(nullptr, nullptr);
    window.Setup_Normal_View();
    // Changing the view writes to the empire's options, which are saved. The presses therefore
    // have to end on the view that SetUp stored, or the two saves would differ.
    for (std::int32_t button : {9, 10, 12, 17, 20, 19, 8}) window.Panel_Button_Clicked(button);
    TComparisons end(nullptr, nullptr);
    // This view stores nothing, so it may be opened last without undoing the step above.
    end.Setup_Game_End_View();
  }
  Current_Empire_Number = 1;
  // The two contents are compared inside EXPECT_TRUE so that a failure prints the short message
  // and not two whole saved games.
  EXPECT_TRUE(saved("comparisons_after.gam") == before) << "the saved game changed";
}

// Four computer empires play a dozen turns at date step 2, the player's
// history written after each: the chart's dates are those of the turns, the
// ranks a dense ranking of the scores worked out afresh.
TEST_F(Comparisons_Game, AFourEmpireGamePlayedAtDateStepTwo) {
  // This game replaces the one from SetUp, so the options and the current empire are set again for
  // it.
  ASSERT_TRUE(New_Shipped_Game(11, 4));
  Game_Options->f_score_visibility = 3;
  Current_Empire_Number = 1;
  Game_Date_Step = 2;
  std::vector<std::int32_t> dates;
  Play_Turns(12, [&] {
    // A failed write leaves only the lambda, before the date is stored. The check for twelve dates
    // after the turns then stops the test.
    ASSERT_TRUE(Write_History_Statistics(1, false));
    dates.push_back(Current_Game_Date);
  });
  // The window shows the history of the current empire, so this is set once more whatever the
  // turns have left in it.
  Current_Empire_Number = 1;
  ASSERT_EQ(dates.size(), 12u);
  TComparisons window(nullptr, nullptr);
  window.Setup_Normal_View();
  ASSERT_EQ(window.Point_Count(), 12);
  // Points count from 1 and the dates noted after each turn from 0; point 1 is the first turn
  // played.
  for (int p = 1; p <= 12; ++p) EXPECT_EQ(window.Point_Date(p), dates[std::size_t(p - 1)]) << p;
  std::vector<double> scores;
  for (int e = 1; e <= 4; ++e) {
    TEmpire_Score_Rec record;
    Compute_Empire_Score(e, record, false);
    scores.push_back(record.Score);
  }
  const std::vector<std::int32_t> ranks = TComparisons::Dense_Ranks(scores);
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(window.Rank(e), ranks[std::size_t(e - 1)]) << e;
  Game_Date_Step = 1;
}

// The same window is opened in two ways: from the empires window in the normal view, from the
// finale in the game-end view. In both the owner must forget it once the child is removed.
TEST_F(Comparisons_Game, TheEmpiresWindowAndTheFinaleOpenTheirViews) {
  TDC_Dlg_Empires empires(nullptr, nullptr);
  empires.Panel_Button_Clicked(TDC_Dlg_Empires::Comparisons_Button);
  ASSERT_NE(empires.Comparisons_Window(), nullptr);
  EXPECT_FALSE(empires.Comparisons_Window()->Game_End());
  EXPECT_EQ(empires.Comparisons_Window()->View(), 1);
  empires.Kill_Child_Control(TComparisons::Window_Name);
  EXPECT_EQ(empires.Comparisons_Window(), nullptr);
  TDC_Dlg_Finale finale(nullptr, nullptr);
  finale.Button_Clicked(TDC_Dlg_Finale::Comparisons_Name);
  ASSERT_NE(finale.Comparisons_Window(), nullptr);
  EXPECT_TRUE(finale.Comparisons_Window()->Game_End());
  finale.Kill_Child_Control(TComparisons::Window_Name);
  EXPECT_EQ(finale.Comparisons_Window(), nullptr);
}

TEST_F(Comparisons_Game, TheViewerShowsTheWindowOverASavedGame) {
  const std::string game = (Settings_Folder() / "comparisons_sample.gam").string();
  // The save works on a copy of the path; the command below uses the unchanged one.
  std::string name = game;
  Set_Random_Seed(Get_Random_Seed());
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  for (const char* view : {"--page 1", "--page 2", "--page 3", "--end"}) {
    SCOPED_TRACE(view);
    const std::string picture = (Settings_Folder() / "comparisons_sample.png").string();
    // A picture left by the previous view would make the check below succeed without a new one
    // being written.
    std::filesystem::remove(picture);
    // The video and audio drivers chosen here need neither a display nor a sound device, and the
    // viewer ends by itself after three frames. Paths stand in single quotes so that the shell
    // keeps blanks in them.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                std::string(OVX_RUN_DIR) + "/media_view' --ui comparisons '" +
                                game + "' " + view + " --frames 3 --screenshot '" + picture + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(picture));
  }
}

}  // namespace
