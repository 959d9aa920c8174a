// The intelligence window without a display, on a small real game of four
// empires of which the player has met two: the slider clicks within the
// whole of 100, the shift step down to 0 clearing the points gathered, the
// filter that keeps a lowered row until the list is loaded again, empires
// out of reach shown without a share but left to the end of the turn, the
// focus-area choice and the check on closing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_Empire.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"
#include "ui/windows/management/DC_Dlg_Intelligence.h"

namespace {

using TIntelligence_Window = TDC_Dlg_Intelligence;

// A game of four empires in which the player, empire 1, has met 2 and 3 but not 4. With the first
// filter set, row 1 is empire 2 and row 2 is empire 3, and the tests rely on these places. Shares
// are set directly on the empire before a window is built, and clicks are sent to the window as
// mouse events at offsets from the list's corner.
class Intelligence_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
    Current_Empire_Number = 1;
    TPolitical_Status& status = Empire().Get_Political_Status();
    status.Set_Contact(Political_Target_Empire, 2);
    status.Set_Contact(Political_Target_Empire, 3);
    status.Set_No_Contact(Political_Target_Empire, 4);
    Empire().Get_Options().Intelligence_Setting = 1;
    Intelligence().Clear_Focus_And_Allocations();
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Intelligence& Intelligence() { return Empire().Get_Intelligence(); }
  static std::int32_t Row_X(std::int32_t dx) { return TIntelligence_Window::List_Left + dx; }
  // Rows count from 1, and the point lies 10 pixels below the row's top: row 1 gives List_Top +
  // 10, row 2 one Row_Height more.
  static std::int32_t Row_Y(std::int32_t row) {
    return TIntelligence_Window::List_Top + TIntelligence_Window::Row_Height * (row - 1) + 10;
  }
  // Presses and releases at one point of row 1, so a test must arrange for the wanted empire to
  // stand there. Shift is passed with the release alone, which makes the release the event that
  // decides the step.
  static void Click(TIntelligence_Window& window, std::int32_t dx, bool shift) {
    window.Target_Mouse_Down(TIntelligence_Window::Left_Button, 0, Row_X(dx), Row_Y(1));
    window.Target_Mouse_Up(TIntelligence_Window::Left_Button, shift ? ssShift : 0, Row_X(dx),
                           Row_Y(1));
  }
};

TEST_F(Intelligence_Game, ListsTheMetEmpiresOnly) {
  TIntelligence_Window window(nullptr, nullptr);
  // Stops the test before Row is dereferenced for a row that might not exist.
  ASSERT_EQ(window.Row_Count(), 2);
  EXPECT_EQ(window.Row(1)->Empire, 2);
  EXPECT_EQ(window.Row(2)->Empire, 3);
  EXPECT_EQ(window.Row(1)->Focus_Name, Intelligence().Get_Focus_Name(2));
  EXPECT_EQ(window.Unassigned_Text(), "100%");
  EXPECT_EQ(window.Total_Text(), "100%");
}

TEST_F(Intelligence_Game, SliderClicksKeepTheWholeWithinAHundred) {
  // Start is the share of empire 2, whose row is clicked, and Others that of empire 3, which
  // limits how far the first may rise. With 30 and 60, a shifted plus ends at 40 because 100 - 60
  // leaves no more.
  struct TCase {
    const char* Name;
    std::uint16_t Start, Others;
    // Offset from the list's left edge. The bar begins at 565 and is 104 pixels long, so 565 + 52
    // gives 52 / 104 = 50 percent. Clicks slightly outside still count for the bar: 560 gives 0,
    // and 674 gives the full share before the limit applies.
    std::int32_t Dx;
    // With shift, minus takes ten instead of one and must stop at 0: 5 ends at 0, not below.
    bool Shift;
    std::uint16_t Expected;
  } cases[] = {
      {"plus with shift stops at what the other leaves", 30, 60, 700, true, 40},
      {"plus at that point stays", 40, 60, 700, false, 40},
      {"the bar's right end gives what is left, not 100", 30, 60, 674, false, 40},
      {"plus raises by one", 30, 0, 700, false, 31},
      {"minus lowers by one", 30, 60, 540, false, 29},
      {"minus with shift lowers by ten", 30, 60, 540, true, 20},
      {"minus with shift stops at 0", 5, 0, 540, true, 0},
      {"the bar half way", 0, 0, 565 + 52, false, 50},
      {"the bar at its start sets 0", 40, 0, 565, false, 0},
      {"where minus and bar meet the bar wins", 50, 0, 560, false, 0},
      {"where bar and plus meet plus wins", 50, 0, 676, false, 51},
      {"left of the controls nothing", 30, 0, 400, false, 30},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one game, so the shares of the case before are cleared first.
    Intelligence().Clear_Focus_And_Allocations();
    Intelligence().Set_Allocation(2, c.Start);
    Intelligence().Set_Allocation(3, c.Others);
    // Built after the shares are set, because the rows take their percentages from the empire when
    // the window loads.
    TIntelligence_Window window(nullptr, nullptr);
    Click(window, c.Dx, c.Shift);
    EXPECT_EQ(Intelligence().Get_Allocation(2), c.Expected);
    EXPECT_EQ(window.Row(1)->Percent, c.Expected);
    // For 30 raised to 31 with no other share, this reads 69%. The empire, the row and the totals
    // must all agree after one click.
    EXPECT_EQ(window.Unassigned_Text(), std::to_string(100 - c.Expected - c.Others) + "%");
    EXPECT_EQ(window.Assigned_Total(), c.Expected + c.Others);
  }
}

TEST_F(Intelligence_Game, ReachingZeroClearsThePointsGathered) {
  Intelligence().Set_Allocation(2, 15);
  Intelligence().Set_Target_Points(2, 250);
  TIntelligence_Window window(nullptr, nullptr);
  // The first step goes from 15 to 5 and keeps the 250 points; only the next one, which reaches 0,
  // may clear them.
  Click(window, 540, true);
  EXPECT_EQ(Intelligence().Get_Allocation(2), 5);
  EXPECT_EQ(Intelligence().Get_Target_Points(2), 250);
  Click(window, 540, true);
  EXPECT_EQ(Intelligence().Get_Allocation(2), 0);
  EXPECT_EQ(Intelligence().Get_Target_Points(2), 0);
}

TEST_F(Intelligence_Game, TheShareFilterKeepsALoweredRowUntilReload) {
  // Only empire 3 has a share, so under the last filter it moves up to row 1, the row that Click
  // aims at.
  Intelligence().Set_Allocation(3, 5);
  TIntelligence_Window window(nullptr, nullptr);
  window.Set_Panel_Button_Checked(TIntelligence_Window::Last_Filter_Button, true);
  window.Panel_Button_Clicked(TIntelligence_Window::Last_Filter_Button);
  ASSERT_EQ(window.Row_Count(), 1);
  EXPECT_EQ(window.Row(1)->Empire, 3);
  // A shifted minus takes the 5 down to 0. The row no longer meets the filter but stays, so the
  // player can raise the share again without the row vanishing under the mouse.
  Click(window, 540, true);
  EXPECT_EQ(Intelligence().Get_Allocation(3), 0);
  EXPECT_EQ(window.Row_Count(), 1) << "the lowered row stays listed";
  // Loading applies the filter afresh, and now no empire has a share.
  window.Load_Targets();
  EXPECT_EQ(window.Row_Count(), 0);
}

TEST_F(Intelligence_Game, ThePressedFilterIsKeptInTheOptions) {
  {
    // The window is gone at the end of this block, so what is checked next can come only from the
    // empire's options. Settings count from 1 while the buttons count from First_Filter_Button,
    // hence + 2 is stored as 3.
    TIntelligence_Window window(nullptr, nullptr);
    window.Set_Panel_Button_Checked(TIntelligence_Window::First_Filter_Button + 2, true);
  }
  EXPECT_EQ(Empire().Get_Options().Intelligence_Setting, 3);
  TIntelligence_Window window(nullptr, nullptr);
  EXPECT_TRUE(window.Panel_Button_Is_Checked(TIntelligence_Window::First_Filter_Button + 2));
}

TEST_F(Intelligence_Game, SharesOutOfReachShowAsNothingAndTheTurnClearsThem) {
  // Set directly on the empire, since the window has no row for an empire that was not met.
  Intelligence().Set_Allocation(4, 20);
  Intelligence().Set_Target_Points(4, 75);
  Intelligence().Set_Allocation(2, 30);
  {
    TIntelligence_Window window(nullptr, nullptr);
    // Only the 30 of empire 2 is taken off the whole; counting the unmet empire's 20 as well would
    // give 50%.
    EXPECT_EQ(window.Unassigned_Text(), "70%") << "the unmet empire's share counts as 0";
  }
  EXPECT_EQ(Intelligence().Get_Allocation(4), 20) << "looking changes nothing";
  EXPECT_EQ(Intelligence().Get_Target_Points(4), 75);
  Empire().Stored_Amounts[5] = 100;
  // The turn, not the window, drops the share and the points of the empire out of reach; the share
  // of a met empire stays.
  End_Turn_Execute_All_Intelligence();
  EXPECT_EQ(Intelligence().Get_Allocation(4), 0);
  EXPECT_EQ(Intelligence().Get_Target_Points(4), 0);
  EXPECT_EQ(Intelligence().Get_Allocation(2), 30);
}

TEST_F(Intelligence_Game, CloseNeedsAFocusForEveryShare) {
  // Area number 2 is chosen below, so the shipped data must have at least two.
  ASSERT_GE(Intel_Focus_Area_Count, 2);
  Intelligence().Set_Allocation(3, 10);
  Intelligence().Set_Allocation(4, 10);  // not met: needs nothing
  TIntelligence_Window window(nullptr, nullptr);
  // Empire 3 has a share but no focus, so the request to close is refused and the share is left as
  // it is.
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  EXPECT_FALSE(window.f_kill_object) << "a share without a focus keeps the window open";
  EXPECT_EQ(Intelligence().Get_Allocation(3), 10);
  // The first argument is the row's number as text: "2" is the second row, which is empire 3. A
  // name that matches no area is ignored even when the choice was accepted.
  window.Focus_Area_Chosen("2", "no such area", true);
  EXPECT_EQ(Intelligence().Get_Focus(3), 0);
  const std::string& name = Get_Intel_Focus_Area(2)->Name;
  window.Focus_Area_Chosen("2", name, false);
  EXPECT_EQ(Intelligence().Get_Focus(3), 0) << "a cancelled choice changes nothing";
  // The accepted choice stores the area's number with the empire and renews the row's text without
  // a reload.
  window.Focus_Area_Chosen("2", name, true);
  EXPECT_EQ(Intelligence().Get_Focus(3), 2);
  EXPECT_EQ(window.Row(2)->Focus_Name, name);
  // Empire 4 still has a share without a focus, yet the window now closes, because shares out of
  // reach are not checked.
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  EXPECT_TRUE(window.f_kill_object);
}

// Opening and closing the intelligence window and the big map as each
// empire, with a share on an empire out of reach, leaves the saved game as
// it was.
TEST_F(Intelligence_Game, ViewingAsEachEmpireChangesNoSavedGame) {
  auto saved = [](const std::string& file) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    // EXPECT is used because ASSERT returns without a value and so can't stand in a function that
    // gives back a string.
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Intelligence().Set_Allocation(4, 20);
  Intelligence().Set_Target_Points(4, 75);
  Intelligence().Set_Allocation(2, 30);
  // The window writes its pressed filter back to the options, so every empire gets a valid one
  // before the first save; otherwise that alone could change the file.
  for (int e = 1; e <= Empire_List->Count(); ++e)
    Empire_List->Get_Empire(e)->Get_Options().Intelligence_Setting = 1;
  const std::string before = saved("intelligence_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    // Both windows work on whichever empire is current, so changing this number is enough to view
    // the game as another one.
    Current_Empire_Number = e;
    { TIntelligence_Window window(nullptr, nullptr); }
    TDC_Dlg_Big_Quadrant_Map map(nullptr, nullptr);
    map.Setup_Top_Right();
    map.Draw_Control();
  }
  // The first save was made as empire 1, so the second has to be as well for the two files to be
  // comparable.
  Current_Empire_Number = 1;
  EXPECT_EQ(Intelligence().Get_Allocation(4), 20);
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
  // binary files.
  EXPECT_TRUE(saved("intelligence_after.gam") == before) << "the saved game changed";
}

}  // namespace
