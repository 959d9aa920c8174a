// The research window without a display, on a small real game: the slider
// boxes change the area's share as a click on them should (steps, the
// shift step, the bar's margin and span, the cap of the total at 100, the
// strip where two boxes meet), a complete area keeps its share, the turns
// text, the tabs and the filters they choose, the remembered tab and top
// line, clearing the shares and the report a right click opens.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "empire/Empire_Research.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_TechArea.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Research.h"

namespace {

using TResearch_Window = TDC_Dlg_Research;

// Drives the research window through its mouse and button handlers with null display arguments,
// then compares the rows, texts and empire data it leaves behind. Window and empire are checked
// side by side because a row holds its own copy of the share and its texts, while the share itself
// lives in the empire's research. Opening a window reads the remembered tab and top line from the
// empire's options and closing it writes them back, so the order in which windows are opened and
// destroyed is part of what the tests set up.
class Research_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so the helpers below can dereference
    // the empire without a null check.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    // With 0 the window picks a tab itself on opening and stores its number here; a test that
    // needs a remembered tab overwrites this value first.
    Options().Research_Setting_1 = 0;
    Options().Research_Setting_2 = 1;
    Options().Research_Transient_Value = 0;
    Research().Clear_All_Allocations();
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Options& Options() { return Empire().Get_Options(); }
  static TEmpire_Research& Research() { return Empire().Get_Research(); }
  // Expected captions come from the same string table the window uses, so the tests hold whatever
  // the wording is.
  static std::string Text(int n) { return Main_Strings_Text(Sec::DC_Dlg_Research, n); }
  // The screen point of a row's slider, dx right of the row's left edge.
  static std::int32_t Slider_X(std::int32_t dx) { return TResearch_Window::List_Left + dx; }
  // Rows count from 1 and the point lies 10 pixels below the row's top, so row 1 gives List_Top +
  // 10. This fits the rows on screen only while the list stands at its first line.
  static std::int32_t Row_Y(std::int32_t row) {
    return TResearch_Window::List_Top + TResearch_Window::Row_Height * (row - 1) + 10;
  }
  // Another area than the row's own, to hold the rest of the total.
  static std::int32_t Other_Area(const TResearch_Window& window) { return window.Row(2)->Area; }
  // The areas open to the empire, of the group or of any group when empty.
  static std::int32_t Open_Areas(const std::string& group) {
    std::int32_t count = 0;
    // Area numbers run from 1 up to and including Tech_Area_Count.
    for (int area = 1; area <= Tech_Area_Count; ++area)
      if (Research().Is_Area_Allowed(area, Empire().Get_Race()) &&
          (group.empty() || Get_Tech_Area(area)->Group == group))
        ++count;
    return count;
  }
};

// The offsets 540 and 700 lie on the minus and plus buttons. The bar starts at 563, has a margin
// of 7 and then a span of 104 pixels: 52 pixels into the span give 52 / 104 = 50, 103 give 99.04,
// cut to 99, and 104 give 100. The other row's share limits the result: with 90 elsewhere, 5 plus
// a shift step of 10 ends at 10. At 565 the minus alone would leave 49 and at 681 the plus alone
// would leave 1; the bar's part brings these to 0 and 100.
TEST_F(Research_Game, SliderClicksSetTheShareWithinTheWhole) {
  struct TCase {
    const char* Name;
    std::uint16_t Start, Others;
    std::int32_t Dx;
    bool Shift;
    std::uint16_t Expected;
  } cases[] = {
      {"minus lowers by one", 5, 0, 540, false, 4},
      {"minus with shift lowers by ten, not below 0", 5, 0, 540, true, 0},
      {"minus at 0 stays", 0, 0, 540, false, 0},
      {"plus raises by one", 5, 0, 700, false, 6},
      {"plus with shift raises by ten", 5, 0, 700, true, 15},
      {"plus stops at the whole", 5, 95, 700, false, 5},
      {"plus with shift fills up to the whole", 5, 90, 700, true, 10},
      {"plus never passes 100", 100, 0, 700, false, 100},
      {"bar within its margin sets 0", 40, 0, 563 + 7, false, 0},
      {"bar half way", 0, 0, 563 + 7 + 52, false, 50},
      {"bar just inside the span", 0, 0, 563 + 7 + 103, false, 99},
      {"bar past the span sets 100", 0, 0, 563 + 7 + 104, false, 100},
      {"bar is capped by the others", 0, 30, 563 + 7 + 104, false, 70},
      {"where minus and bar meet both apply", 50, 0, 565, false, 0},
      {"where bar and plus meet both apply", 0, 0, 681, false, 100},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Research().Clear_All_Allocations();
    // The probe only tells which areas the first two rows show. The shares are set before the
    // second window is built, so that one opens with them.
    TResearch_Window probe(nullptr, nullptr);
    ASSERT_GE(probe.Row_Count(), 2);
    const std::int32_t area = probe.Row(1)->Area;
    Research().Set_Allocation(area, c.Start);
    Research().Set_Allocation(Other_Area(probe), c.Others);
    TResearch_Window window(nullptr, nullptr);
    // Press and release together make one step, so 5 becomes 4 and not 3. The shift state is
    // passed with the release alone, which is therefore the call that decides between a step of
    // one and a step of ten.
    window.Row_Mouse_Down(TResearch_Window::Left_Button, 0, Slider_X(c.Dx), Row_Y(1));
    window.Row_Mouse_Up(TResearch_Window::Left_Button, c.Shift ? ssShift : 0, Slider_X(c.Dx),
                        Row_Y(1));
    EXPECT_EQ(Research().Get_Allocation(area), c.Expected);
    EXPECT_EQ(window.Row(1)->Allocation, c.Expected);
    EXPECT_EQ(window.Row(1)->Allocation_Text, std::to_string(c.Expected) + "%");
    // The total is the sum over both areas, so a window that kept a stale total after the click
    // would show here even if the row itself were right.
    EXPECT_EQ(window.Total_Text(), std::to_string(c.Expected + c.Others) + "%");
    EXPECT_EQ(window.f_hover_state, 1) << "the release leaves the part hovered";
  }
}

TEST_F(Research_Game, ClicksOutsideTheSliderOrBelowTheRowsChangeNothing) {
  TResearch_Window probe(nullptr, nullptr);
  const std::int32_t area = probe.Row(1)->Area;
  Research().Set_Allocation(area, 20);
  TResearch_Window window(nullptr, nullptr);
  // Three misses in turn: left of the slider, on the minus button's column but 30 pixels below the
  // row's top, and under the whole list. The minus column is used because a hit there would turn
  // the 20 into 19.
  window.Row_Mouse_Up(TResearch_Window::Left_Button, 0, Slider_X(400), Row_Y(1));
  window.Row_Mouse_Up(TResearch_Window::Left_Button, 0, Slider_X(540), Row_Y(1) + 20);
  window.Row_Mouse_Up(TResearch_Window::Left_Button, 0, Slider_X(540),
                      TResearch_Window::List_Top + TResearch_Window::List_Height + 5);
  EXPECT_EQ(Research().Get_Allocation(area), 20);
  EXPECT_EQ(window.f_hover_part, 0);
}

// The area is brought to its highest level before the window opens. Its share is 0 from the
// set-up, so the bar at 600 and the plus at 700 are the clicks that would raise it if the row
// still took them.
TEST_F(Research_Game, ACompleteAreaKeepsItsShare) {
  TResearch_Window probe(nullptr, nullptr);
  const std::int32_t area = probe.Row(1)->Area;
  Research().Set_Tech_Level(area, Get_Tech_Area(area)->Highest_Level, Empire().Get_Race());
  ASSERT_TRUE(Research().Is_Area_Complete(area));
  TResearch_Window window(nullptr, nullptr);
  // A complete area stays in the list at its old place; without this check the clicks could land
  // on another area's row.
  ASSERT_EQ(window.Row(1)->Area, area);
  for (std::int32_t dx : {540, 600, 700})
    window.Row_Mouse_Up(TResearch_Window::Left_Button, 0, Slider_X(dx), Row_Y(1));
  EXPECT_EQ(Research().Get_Allocation(area), 0);
  EXPECT_EQ(window.Total_Allocation(), 0);
}

// Text 12 stands where no end can be given, which needs only one of share and points to be
// missing. Points that already cover the cost win over both: with no share and no income the text
// still says 0.1, one turn at a date step of 1.
TEST_F(Research_Game, TurnsTextFollowsShareAndPoints) {
  struct TCase {
    const char* Name;
    std::uint16_t Allocation;
    std::int32_t Points;
    bool Reached;
    std::string Expected;
  } cases[] = {
      {"no share", 0, 1000, false, Text(12)},
      {"no research points", 50, 0, false, Text(12)},
      {"points already reach the cost", 0, 0, true, Text(13) + " 0.1 " + Text(14)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TResearch_Window probe(nullptr, nullptr);
    // The reference points into the probe's row, so the probe has to live until the last use of
    // its area and cost.
    const TDC_Dlg_Research::TTech_Row& row = *probe.Row(1);
    Research().Clear_Allocations_And_Points();
    Research().Set_Allocation(row.Area, c.Allocation);
    // Adding the row's full cost to an area just emptied makes the gathered points equal to the
    // cost, the edge at which the level counts as reached.
    if (c.Reached) Research().Add_Points(row.Area, row.Cost);
    Empire().Stored_Amounts[4] = c.Points;
    TResearch_Window window(nullptr, nullptr);
    EXPECT_EQ(window.Row(1)->Turns_Text, c.Expected);
    // Entry 1 of the value texts is the turns column, so it has to carry the same string as the
    // field.
    EXPECT_EQ(window.Row(1)->Value_Texts[1], c.Expected);
  }
  // A share on an area with points coming gives a count of turns.
  Research().Clear_Allocations_And_Points();
  // The amount is large enough that a full share pays for the level in a single turn, hence 0.1
  // again.
  Empire().Stored_Amounts[4] = 100000000;
  TResearch_Window window(nullptr, nullptr);
  // The first argument is a row number, not an area number. The turns text is worked out anew with
  // each change, so going back to 0 brings text 12 back without reopening the window.
  window.Set_Allocation(1, 100);
  EXPECT_EQ(window.Row(1)->Turns_Text, Text(13) + " 0.1 " + Text(14));
  window.Set_Allocation(1, 0);
  EXPECT_EQ(window.Row(1)->Turns_Text, Text(12));
}

// Tab numbers count from 1 while the vector of texts counts from 0, so Military, at index 3, is
// tab 4. The tab for areas being researched has no entry among these texts.
TEST_F(Research_Game, TabsAreSortedGroupsWithTheAllAreasLabel) {
  TResearch_Window window(nullptr, nullptr);
  const std::vector<std::string> expected = {Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 1),
                                             "Colonisation", "Industry", "Military", "Science"};
  EXPECT_EQ(window.Tab_Texts(), expected);
  EXPECT_EQ(window.All_Tab(), 1);
  EXPECT_EQ(Options().Research_Setting_1, 1) << "the first opening chooses all areas";
  EXPECT_TRUE(window.Panel_Button_Is_Checked(1));
  EXPECT_EQ(window.Row_Count(), Open_Areas(""));
}

TEST_F(Research_Game, EachTabListsItsAreas) {
  TResearch_Window window(nullptr, nullptr);
  // The area is noted before any tab is clicked, because row numbers mean something else once the
  // list is filtered.
  const std::int32_t chosen = window.Row(3)->Area;
  // One area with a share is what gives the researching tab its single row.
  window.Set_Allocation(3, 25);
  struct TCase {
    const char* Name;
    std::int32_t Tab;
    std::int32_t Expected_Rows;
  } cases[] = {
      {"researching", window.Researching_Tab(), 1},
      {"military", 4, Open_Areas("Military")},
      {"science", 5, Open_Areas("Science")},
      {"all", 1, Open_Areas("")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The handler is called directly, without a mouse press on the button, so the test sets the
    // button's checked state itself.
    window.Set_Panel_Button_Checked(c.Tab, true);
    window.Panel_Button_Clicked(c.Tab);
    EXPECT_EQ(window.Row_Count(), c.Expected_Rows);
    // The list control keeps its own item count, which has to follow the rows after each change of
    // tab.
    EXPECT_EQ(window.List().Get_Item_Count(), c.Expected_Rows);
    for (std::int32_t n = 1; n <= window.Row_Count(); ++n) {
      const TTech_Area& area = *Get_Tech_Area(window.Row(n)->Area);
      if (c.Tab == 4) {
        EXPECT_EQ(area.Group, "Military");
      }
      if (c.Tab == window.Researching_Tab()) {
        EXPECT_EQ(window.Row(n)->Area, chosen);
      }
      // Strictly rising area numbers also rule out an area listed twice.
      if (n > 1) {
        EXPECT_LT(window.Row(n - 1)->Area, window.Row(n)->Area);
      }
    }
  }
}

// A tab number with no button behind it checks nothing and filters nothing, rather than leaving
// the list empty.
TEST_F(Research_Game, ARememberedTabPastTheTabsListsAllAreas) {
  Options().Research_Setting_1 = 11;
  TResearch_Window window(nullptr, nullptr);
  for (std::int32_t tab = 1; tab <= window.Researching_Tab(); ++tab)
    EXPECT_FALSE(window.Panel_Button_Is_Checked(tab)) << tab;
  EXPECT_EQ(window.Row_Count(), Open_Areas(""));
}

TEST_F(Research_Game, ClosingKeepsTabAndTopLineThatTheNextOpeningUses) {
  {
    // The inner blocks matter: the options are written when the window is destroyed at the closing
    // brace, and the checks after it read them.
    TResearch_Window window(nullptr, nullptr);
    window.List().Set_Top_Index(3);
    window.Set_Panel_Button_Checked(5, true);
    window.Panel_Button_Clicked(5);
    EXPECT_EQ(window.List().f_top_index, 1) << "the science rows fit one page";
  }
  EXPECT_EQ(Options().Research_Setting_1, 5);
  EXPECT_EQ(Options().Research_Transient_Value, 1);
  {
    TResearch_Window window(nullptr, nullptr);
    EXPECT_TRUE(window.Panel_Button_Is_Checked(5));
    EXPECT_EQ(Get_Tech_Area(window.Row(1)->Area)->Group, "Science");
    window.Set_Panel_Button_Checked(1, true);
    window.Panel_Button_Clicked(1);
    window.List().Set_Top_Index(3);
  }
  // Switching tabs scrolls to the remembered line, not the first.
  TResearch_Window window(nullptr, nullptr);
  EXPECT_EQ(window.List().f_top_index, 3);
  window.List().Set_Top_Index(1);
  window.Set_Panel_Button_Checked(4, true);
  window.Panel_Button_Clicked(4);
  window.Set_Panel_Button_Checked(1, true);
  window.Panel_Button_Clicked(1);
  EXPECT_EQ(window.List().f_top_index, 3);
}

TEST_F(Research_Game, ClearEmptiesEveryShare) {
  TResearch_Window window(nullptr, nullptr);
  window.Set_Allocation(1, 30);
  window.Set_Allocation(2, 20);
  EXPECT_EQ(window.Total_Text(), "50%");
  // Clearing has to reach the empire's shares, the total and the text held by the row; the three
  // checks below take one each.
  window.Panel_Button_Clicked(TResearch_Window::Clear_Button);
  EXPECT_EQ(Research().Get_Total_Points_Allocated(), 0);
  EXPECT_EQ(window.Total_Text(), "0%");
  EXPECT_EQ(window.Row(1)->Allocation_Text, "0%");
}

TEST_F(Research_Game, ValueButtonsChooseTheValueColumn) {
  TResearch_Window window(nullptr, nullptr);
  // Counting down from 3 makes each click change the stored value, since the set-up starts it at
  // 1. The three buttons have consecutive numbers from Turns_Button on.
  for (std::int32_t mode = 3; mode >= 1; --mode) {
    window.Panel_Button_Clicked(TResearch_Window::Turns_Button + mode - 1);
    EXPECT_EQ(Options().Research_Setting_2, mode);
  }
}

TEST_F(Research_Game, RightClickOpensTheAreasReport) {
  TResearch_Window window(nullptr, nullptr);
  window.Row_Mouse_Up(TResearch_Window::Right_Button, 0, Slider_X(100), Row_Y(2));
  // The first report takes entry 1, and entry 2 stays null until another report opens. The second
  // click below would fill it if it were taken for a row.
  ASSERT_NE(window.f_report_frames[1], nullptr);
  EXPECT_EQ(window.f_report_frames[2], nullptr);
  const TDC_Report_Container& shown = *window.f_report_frames[1]->f_container;
  EXPECT_EQ(shown.Panel_Class(), TReport_Panel_Class::Tech_Area);
  // The container hands out its panel as a base class, so the cast yields null for a panel of
  // another kind and the assertion stops before it is used.
  const auto* area = dynamic_cast<const TDC_Report_TechArea*>(shown.Panel());
  ASSERT_NE(area, nullptr);
  EXPECT_NE(area->Tech_Area(), nullptr) << "the row's area";
  window.Row_Mouse_Up(TResearch_Window::Right_Button, 0, Slider_X(100),
                      TResearch_Window::List_Top + TResearch_Window::List_Height + 5);
  EXPECT_EQ(window.f_report_frames[2], nullptr) << "no report below the rows";
}

// Each area gets a group of its own, yet the window makes only ten tab texts, the all-areas label
// among them. The researching tab is then number 11, and the value buttons after it still carry
// texts 8 to 10.
TEST_F(Research_Game, ManyGroupsLeaveTheValueButtonsTheirPlaces) {
  std::vector<std::pair<TTech_Area*, std::string>> kept;
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    TTech_Area& tech_area = *Get_Tech_Area(area);
    // The tech areas are shared data outside the fixture, so the real group names are kept here
    // and put back once the window is gone.
    kept.emplace_back(&tech_area, tech_area.Group);
    // Adding 10 gives areas 1 to 89 names of equal length, so sorting them as text follows their
    // numbers.
    tech_area.Group = "Group " + std::to_string(10 + area);
  }
  {
    TResearch_Window window(nullptr, nullptr);
    ASSERT_EQ(window.Tab_Texts().size(), 10u);
    // The label is looked up through All_Tab because its place among the sorted names depends on
    // what the groups are called.
    EXPECT_EQ(window.Tab_Texts()[std::size_t(window.All_Tab() - 1)],
              Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 1));
    EXPECT_EQ(window.Researching_Tab(), 11);
    for (std::int32_t mode = 1; mode <= 3; ++mode)
      EXPECT_EQ(window.Panel_Button(TResearch_Window::Turns_Button + mode - 1)->f_caption,
                Text(7 + mode));
  }
  for (auto& [area, group] : kept) area->Group = group;
}

TEST_F(Research_Game, TheTurnsTextCountsYearsByTheDateStep) {
  TResearch_Window probe(nullptr, nullptr);
  Research().Clear_Allocations_And_Points();
  // With the cost already gathered the count is one turn, so the text shows the date step alone,
  // in tenths of a year: 1 gives 0.1 and 10 gives 1.0, with the decimal kept.
  Research().Add_Points(probe.Row(1)->Area, probe.Row(1)->Cost);
  // The date step is a global, so it is restored after the last case.
  const std::int32_t kept = Game_Date_Step;
  struct TCase {
    std::int32_t Step;
    const char* Span;
  } cases[] = {{1, "0.1"}, {2, "0.2"}, {10, "1.0"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Step);
    Game_Date_Step = c.Step;
    TResearch_Window window(nullptr, nullptr);
    EXPECT_EQ(window.Row(1)->Turns_Text, Text(13) + " " + c.Span + " " + Text(14));
  }
  Game_Date_Step = kept;
}

TEST_F(Research_Game, TabsShowTheHelpEntriesTitledAsTheirGroups) {
  ASSERT_TRUE(Load_Help_Texts());
  TResearch_Window window(nullptr, nullptr);
  // The loop stops before the researching tab, which has no text in Tab_Texts to compare with.
  for (std::int32_t tab = 1; tab < window.Researching_Tab(); ++tab) {
    SCOPED_TRACE(window.Tab_Texts()[std::size_t(tab - 1)]);
    const TDC_Panel_Button* button = window.Panel_Button(tab);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->f_help_section, TResearch_Window::Help_Group);
    // Entries 9 to 13 are five, as many as the tabs checked here; the title comparison then
    // settles which entry belongs to which tab.
    EXPECT_GE(button->f_help_index, 9);
    EXPECT_LE(button->f_help_index, 13);
    EXPECT_EQ(Help_Texts->Get_Group_Title(TResearch_Window::Help_Group, button->f_help_index),
              window.Tab_Texts()[std::size_t(tab - 1)]);
  }
  Free_Help_Texts();
}

}  // namespace
