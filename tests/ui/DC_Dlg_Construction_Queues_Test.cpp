// The construction queues window without a display, on a small real game in
// which the player holds four more colonies with queues of their own: the
// rows each filter lists, the ids the edit buttons and a double click hand
// the queue set window, the filter key and menu, the rows filled again after
// the set window closes (also with what the real set window added), the
// update question, the check boxes, the picture size, the player's own
// layouts that do not fit or are deleted, scrapping cargo, the flags and
// items multiple mode copies out, a queue whose object is destroyed while
// it is edited, the report of a right-clicked row, and statistics that
// change no saved game, and the help of every control.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_HelpText.h"
#include "script/Ai_Minis.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Construction_Queue_Set.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"

namespace {

using TQueues_Window = TDC_Dlg_Construction_Queues;

// The four colonies: A empty, B held with an item, C repeating with an
// item, D boosted and empty.
class Queues_Game : public TShipped_Game_Test {
 protected:
  // Object ids in the order found, so index 0 is A and index 3 is D. Ids are kept instead of
  // pointers, which lets a test destroy an object and still ask for it by id.
  std::vector<std::int32_t> colonies;  // A, B, C, D

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    const char* names[] = {"Queues A", "Queues B", "Queues C", "Queues D"};
    // Unowned planets are taken in list order until there are four. A galaxy with fewer stops the
    // test at the size check below, before any index is used.
    for (int n = 1; n <= Space_Object_List->Get_Count() && colonies.size() < 4; ++n) {
      TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
      if (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Owner_Empire() != 0)
        continue;
      object.Change_Owner(1);
      object.Set_Name(names[colonies.size()]);
      colonies.push_back(object.Id);
    }
    ASSERT_EQ(colonies.size(), 4u);
    std::string reason;
    // Each colony gets a different state so that the filters can tell them apart: A stays as it
    // was, B is held with one item, C repeats with one item, D is boosted without items.
    Queue(1).On_Hold = true;
    Queue(1).Add_Item(1, 1, 1, 1, false, reason);
    Queue(2).Repeat = true;
    Queue(2).Add_Item(1, 1, 1, 2, false, reason);
    Queue(3).Set_Boost(true);
    // Filter 1 lists every queue, so a test that does not choose a filter finds all four colonies
    // among the rows.
    Options().Queues_Filter = 1;
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // Looks the object up again at each call and follows the result without a check, so it must not
  // be called for a colony whose object has been destroyed.
  TConstruction_Queue& Queue(std::size_t colony) {
    return *Space_Object_List->Get_Object_By_ID(colonies[colony])->Get_Construction_Queue();
  }
  // The colonies among the shown rows, as letters in display order.
  std::string Shown_Colonies(const TQueues_Window& window) const {
    std::string letters;
    for (std::int32_t id : window.Shown_Ids()) {
      const auto found = std::find(colonies.begin(), colonies.end(), id);
      // The letter comes from the index in colonies, the third one giving 'A' + 2 = 'C'. Rows that
      // are not one of the four, such as the home planet, are left out, so the result shows only
      // their order among themselves.
      if (found != colonies.end()) letters += char('A' + (found - colonies.begin()));
    }
    return letters;
  }
  // The display position (1-based) of a colony's row, and its table row.
  static std::int32_t Item_Of(TQueues_Window& window, std::int32_t id) {
    // Positions count from 1, which leaves 0 free to mean that the object is not listed.
    for (std::int32_t item = 1; item <= window.List().f_list->Get_Item_Count(); ++item)
      if (window.List().Get_Item_Id(item) == id) return item;
    return 0;
  }
  // Checks and cell texts go by table row, while the list shows items in display order. Tests ask
  // for the row anew each time, because sorting or loading the list can move an object.
  static std::int32_t Row_Of(TQueues_Window& window, std::int32_t id) {
    return window.List().Get_Item_Row(Item_Of(window, id));
  }
  // Ends a child window without pressing its buttons: it is marked as dead and the owner's sweep
  // removes it. The child reference must not be used afterwards.
  static void Close_Child(TDisplay_Class& owner, TDisplay_Class& child) {
    child.Set_Kill_Object(true);
    owner.m_Kill_Any_Dead_Controls();
  }
};

TEST_F(Queues_Game, EachFilterListsItsQueuesAndUnknownFiltersListAll) {
  struct Case {
    std::uint8_t filter;
    const char* colonies;
  };
  // Filter 5 takes the empty queues A and D, 6 the held B, 7 the boosted D and 8 the repeating C,
  // while 4 finds none of the four. 0 and 9 are no known filters and list everything.
  for (const Case& c : {Case{1, "ABCD"}, Case{2, "ABCD"}, Case{4, ""}, Case{5, "AD"}, Case{6, "B"},
                        Case{7, "D"}, Case{8, "C"}, Case{0, "ABCD"}, Case{9, "ABCD"}}) {
    Options().Queues_Filter = c.filter;
    // A new window for each case, built after the option is set, since the list is filled from the
    // filter at that time.
    TQueues_Window window(nullptr, nullptr);
    EXPECT_EQ(Shown_Colonies(window), c.colonies) << int(c.filter);
    EXPECT_EQ(window.List().Get_Row_Count(), window.f_row_count);
  }
  Options().Queues_Filter = 1;
  TQueues_Window window(nullptr, nullptr);
  // Only B was put on hold by the setup.
  EXPECT_EQ(window.Stat_Text(4), "1") << "queues on hold";
}

TEST_F(Queues_Game, EditButtonsHandTheTickedIdsInDisplayOrder) {
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  // In multiple mode the button for editing one queue is disabled, while the ones that work on
  // several queues are enabled.
  EXPECT_FALSE(window.Panel_Button(TQueues_Window::Edit_Button)->f_enabled);
  EXPECT_TRUE(window.Panel_Button(TQueues_Window::Add_Every_Button)->f_enabled);
  window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
  EXPECT_EQ(window.Queue_Set(), nullptr) << "nothing ticked opens nothing";
  // Ticked in the order C, A, D on purpose. The expected ids are gathered from Shown_Ids, so the
  // test fails if the window hands them over in the order of ticking.
  for (std::size_t k : {2u, 0u, 3u}) window.Set_Check(Row_Of(window, colonies[k]), true);
  std::vector<std::int32_t> ticked;
  for (std::int32_t id : window.Shown_Ids())
    if (id == colonies[0] || id == colonies[2] || id == colonies[3]) ticked.push_back(id);
  window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
  ASSERT_NE(window.Queue_Set(), nullptr);
  EXPECT_FALSE(window.Queue_Set()->Is_Single_Mode());
  EXPECT_EQ(window.Edited_Ids(), ticked);
  TDC_Dlg_Construction_Queue_Set* open = window.Queue_Set();
  // A set window is already open, so the request has to leave it alone: the pointer must be the
  // same one as before.
  window.Panel_Button_Clicked(TQueues_Window::Distribute_Button);
  EXPECT_EQ(window.Queue_Set(), open) << "a second request while one is open";
  Close_Child(window, *open);
  EXPECT_EQ(window.Queue_Set(), nullptr);
  EXPECT_TRUE(window.Is_Checked(Row_Of(window, colonies[2]))) << "the ticks stay";

  window.Panel_Button_Clicked(TQueues_Window::Single_Button);
  // The button's checked state is set by hand between the two calls of the handler. Only the
  // result after the second is looked at: Edit is enabled and the old ticks are gone.
  window.Set_Panel_Button_Checked(TQueues_Window::Single_Button, true);
  window.Panel_Button_Clicked(TQueues_Window::Single_Button);
  EXPECT_TRUE(window.Panel_Button(TQueues_Window::Edit_Button)->f_enabled);
  EXPECT_FALSE(window.Is_Checked(Row_Of(window, colonies[2]))) << "a mode change unticks";
  window.Set_Check(Row_Of(window, colonies[1]), true);
  window.Panel_Button_Clicked(TQueues_Window::Edit_Button);
  ASSERT_NE(window.Queue_Set(), nullptr);
  EXPECT_TRUE(window.Queue_Set()->Is_Single_Mode());
  EXPECT_EQ(window.Edited_Ids(), std::vector<std::int32_t>{colonies[1]});
}

TEST_F(Queues_Game, ADoubleClickUnticksTheOthersAndEditsThatRowAlone) {
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  window.Set_Check(Row_Of(window, colonies[0]), true);
  window.Set_Check(Row_Of(window, colonies[3]), true);
  // Takes the object's id, not a row or a position. Although the option says multiple mode, the
  // set window opens for this queue alone, and the ticks of A and D are dropped.
  window.Row_Double_Clicked(colonies[1]);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(window.Is_Checked(Row_Of(window, colonies[k])), k == 1) << k;
  ASSERT_NE(window.Queue_Set(), nullptr);
  EXPECT_TRUE(window.Queue_Set()->Is_Single_Mode());
  EXPECT_EQ(window.Edited_Ids(), std::vector<std::int32_t>{colonies[1]});
}

TEST_F(Queues_Game, TheFilterKeyStepsThroughSevenFiltersAndTheViewKeyThroughSix) {
  TQueues_Window window(nullptr, nullptr);
  std::vector<int> seen;
  // Starting from filter 1, eight presses go up to 7, wrap to 1 and reach 2 again, which shows
  // that the key passes over filter 8.
  for (int press = 0; press < 8; ++press) {
    EXPECT_TRUE(window.Execute_Key_Command(150));
    seen.push_back(Options().Queues_Filter);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 1, 2}));
  // View 6 is the last one the key reaches, so one more press must wrap to 1.
  Options().Queues_Column_Set = 6;
  EXPECT_TRUE(window.Execute_Key_Command(151));
  EXPECT_EQ(Options().Queues_Column_Set, 1);
  EXPECT_EQ(window.List().f_header->Get_Column_Count(), 7) << "columns 4, 5, 6 and view 1's four";
  // A key the window does not know is reported as not handled.
  EXPECT_FALSE(window.Execute_Key_Command(149));
  // Filter 8 is reached through the menu.
  window.Popup_Menu_Chosen(window.Custom_Item_Count() + 10 + 7, 8);
  EXPECT_EQ(Options().Queues_Filter, 8);
  EXPECT_EQ(Shown_Colonies(window), "C");
}

TEST_F(Queues_Game, AfterTheSetWindowOnlyTheEditedRowsChangeAndTheOrderStays) {
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  // Sorts by column 11, the text of a queue's first item. The edit below changes that text for A,
  // so a list sorted again on closing could show another order.
  window.Header_Clicked(TQueues_Window::List_Name, 11, 1);
  const std::vector<std::int32_t> order = window.Shown_Ids();
  window.Set_Check(Row_Of(window, colonies[0]), true);
  window.Set_Check(Row_Of(window, colonies[3]), true);
  window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
  ASSERT_NE(window.Queue_Set(), nullptr);
  // What the set window did to A and D, and a change to C it did not make.
  std::string reason;
  // The real queues are changed directly while the set window is open. A and D are among the
  // edited ids and C is not, so C's new hold must not show up in its row.
  Queue(0).Add_Item(1, 1, 1, 3, false, reason);
  Queue(3).On_Hold = true;
  Queue(2).On_Hold = true;
  // Read after the queue has changed but before the set window closes: the cell still holds the
  // old text, which proves that closing is what fills it again.
  const std::string a_before = window.List().Get_Cell_Text(Row_Of(window, colonies[0]), 11);
  Close_Child(window, *window.Queue_Set());
  EXPECT_NE(window.List().Get_Cell_Text(Row_Of(window, colonies[0]), 11), a_before);
  EXPECT_EQ(window.List().Get_Cell_Text(Row_Of(window, colonies[0]), 11),
            Queue(0).Get_First_Item_Text());
  EXPECT_FALSE(window.List().Get_Cell_Text(Row_Of(window, colonies[3]), 13).empty());
  EXPECT_TRUE(window.List().Get_Cell_Text(Row_Of(window, colonies[2]), 13).empty())
      << "a row not edited keeps its cells";
  EXPECT_EQ(window.Shown_Ids(), order);
  EXPECT_TRUE(window.Is_Checked(Row_Of(window, colonies[0])));
  // B was held from the start, C and D since the edit, which makes 3. The count is taken from the
  // queues themselves, so it includes C even though C's row still shows the old state.
  EXPECT_EQ(window.Stat_Text(4), "3") << "the statistics count the held queues again";
}

TEST_F(Queues_Game, AnsweringNoToTheUpdateChangesNothingAndEnablesTheWindow) {
  std::string reason;
  Queue(0).Add_Item(1, 1, 1, 1, false, reason);
  // Level 0 leaves the item out of date, so the update has something to raise.
  Queue(0).Get_Item(1)->Level = 0;
  // No has to come first: it leaves the level at 0 for the second pass. The other way round the
  // item would already be updated when No is tested.
  for (std::uint8_t answer : {std::uint8_t(0), std::uint8_t(1)}) {
    TQueues_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(TQueues_Window::Update_Button);
    ASSERT_NE(window.f_message_box, nullptr);
    // While the question is open, neither the panel nor the list may take input.
    EXPECT_FALSE(window.Panel_Button(TQueues_Window::Columns_Button)->f_enabled);
    EXPECT_FALSE(window.List().f_enabled);
    // Cleared just before the answer, so a mark found afterwards can only come from the answer.
    Space_Object_List->Get_Object_By_ID(colonies[0])->Changed = 0;
    window.f_message_box->Button_Clicked(answer ? TDC_Dlg_Message::OK_Button_Name
                                                : TDC_Dlg_Message::Close_Button_Name);
    // Pressing a button only marks the box as finished. The sweep destroys it, and the checks for
    // the null pointer and the enabled controls depend on it.
    window.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(window.f_message_box, nullptr);
    EXPECT_TRUE(window.Panel_Button(TQueues_Window::Columns_Button)->f_enabled);
    EXPECT_TRUE(window.List().f_enabled);
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(colonies[0])->Changed != 0, answer == 1);
    EXPECT_EQ(Queue(0).Get_Item(1)->Level != 0, answer == 1) << int(answer);
  }
}

TEST_F(Queues_Game, ABoxClickTicksOneInSingleModeAndTogglesInMultipleMode) {
  for (std::uint8_t mode : {std::uint8_t(1), std::uint8_t(2)}) {
    Options().Queues_Setting_1 = mode;
    Options().Queues_Setting_2 = 1;
    TQueues_Window window(nullptr, nullptr);
    // Without a display nothing lays the window out by itself. It needs a place, then positioned
    // children, then a loaded list before the row bounds mean anything.
    window.Set_Name_At_Position(TQueues_Window::Window_Name, 0, 0, false);
    window.Position_Children();
    window.Load_List();
    const std::int32_t item = Item_Of(window, colonies[2]);
    std::int32_t top = 0, bottom = 0, line = 0;
    window.List().Get_Item_Bounds(item, top, bottom, line);
    ASSERT_GT(bottom, top) << "the row is shown";
    // The box begins 8 pixels below the top of a large row. Five more pixels each way give a point
    // inside it, whereas top + 2 is still in the row but above the box.
    const std::int32_t x = window.List().f_list->f_left + 5, y = top + 8 + 5;
    EXPECT_EQ(window.Check_Box_Row_At(x, y), Row_Of(window, colonies[2]));
    EXPECT_EQ(window.Check_Box_Row_At(x, top + 2), 0) << "above the box";
    // A tick on another row tells the modes apart: single mode has to remove it, multiple mode has
    // to keep it.
    window.Set_Check(Row_Of(window, colonies[0]), true);
    for (int click = 1; click <= 2; ++click) {
      window.Check_Cell_Hover(0, x, y);
      EXPECT_EQ(window.f_hover_look, 2);
      window.Check_Cell_Clicked(0, x, y);
      // In single mode a second click leaves the row ticked. In multiple mode the first click
      // ticks it and the second unticks it.
      const bool ticked = mode == 1 || click == 1;
      EXPECT_EQ(window.Is_Checked(Row_Of(window, colonies[2])), ticked) << int(mode) << click;
      EXPECT_EQ(window.Is_Checked(Row_Of(window, colonies[0])), mode == 2) << int(mode);
    }
  }
}

TEST_F(Queues_Game, ThePictureHeadingCyclesTheRowHeightAndClearsTheTicks) {
  Options().Queues_Setting_2 = 1;
  TQueues_Window window(nullptr, nullptr);
  // From 42 pixels the clicks go to 21, 14 and back to 42, so setting 2 ends at 1, where it began.
  // The tick is set again in each pass because each click has to clear it.
  for (std::int32_t want : {21, 14, 42}) {
    window.Set_Check(Row_Of(window, colonies[1]), true);
    window.Header_Clicked(TQueues_Window::List_Name, TQueues_Window::Picture_Column, 1);
    EXPECT_EQ(window.List().Row(Row_Of(window, colonies[1])).height, want);
    EXPECT_FALSE(window.Is_Checked(Row_Of(window, colonies[1])));
  }
  // The name of another list must be ignored; otherwise this click would move the setting away
  // from 1.
  window.Header_Clicked("Another List", TQueues_Window::Picture_Column, 1);
  EXPECT_EQ(Options().Queues_Setting_2, 1);
}

TEST_F(Queues_Game, AnOwnLayoutShowsOnlyTheColumnsThatFitInOrder) {
  TCustom_Layout other, layout;
  other.List_Kind = 4;
  layout.List_Kind = 5;
  layout.Name = "Wide";
  // The box and 160 + 160 + 120 + 100 + 70 take 32 + 610; column 17 (120)
  // no longer fits, column 18 (60) still does; 0 stands for nothing.
  layout.Columns = {6, 11, 22, 12, 16, 17, 18, 0, 0, 0, 0, 0};
  // The layout stands second among the own layouts and is chosen as 100 + 2 = 102. Layouts of
  // other windows count in this numbering even though they are not offered here.
  Options().Custom_Layouts = {other, layout};
  Options().Queues_Column_Set = 102;
  TQueues_Window window(nullptr, nullptr);
  // Makes sure the case is the intended one: the list must be at least 702 wide for column 18 to
  // fit and less than 762 so that column 17 does not.
  ASSERT_GE(window.List().Get_Header_Width(), 32 + 610 + 60);
  ASSERT_LT(window.List().Get_Header_Width(), 32 + 610 + 120);
  std::vector<std::int32_t> shown;
  for (std::int32_t h = 1; h <= window.List().f_header->Get_Column_Count(); ++h)
    shown.push_back(window.List().f_header->Get_Column_Id(h));
  EXPECT_EQ(shown, (std::vector<std::int32_t>{4, 6, 11, 22, 12, 16, 18}));
  EXPECT_EQ(window.Custom_Item_Count(), 1) << "the other window's layout is not offered";
  window.Show_Popup_Menu(10, 10);
  std::int32_t checked = 0;
  // Looks through group 1 of the menu for the marked entry. Its value must be 2, the layout's
  // place among all own layouts, and not 1, its place among those this window offers.
  for (std::int32_t row = 1; row <= window.Popup().f_item_count; ++row)
    if (window.Popup().Item(row).checked && window.Popup().Item(row).group == 1)
      checked = window.Popup().Item(row).value;
  EXPECT_EQ(checked, 2) << "the layout's own number is marked";
  // With one own layout offered, choice 3 stands for the built-in view 2, which shows seven
  // columns again.
  window.Popup_Menu_Chosen(3, 0);
  EXPECT_EQ(Options().Queues_Column_Set, 2);
  EXPECT_EQ(window.List().f_header->Get_Column_Count(), 7);
}

TEST_F(Queues_Game, DeletingAnOwnLayoutEmptiesItAndKeepsTheOthersNumbers) {
  TCustom_Layout mine, other;
  mine.List_Kind = 5;
  mine.Name = "Mine";
  mine.Columns = {6, 11};
  other.List_Kind = 4;
  other.Name = "Ships";
  // Layout 101 belongs to this window and 102 to the ships window. Taking the first out of the
  // vector would turn 102 into 101 and leave Ships_Column_Set pointing past the end.
  Options().Custom_Layouts = {mine, other};
  Options().Ships_Column_Set = 102;
  Options().Queues_Column_Set = 101;
  TQueues_Window window(nullptr, nullptr);
  // The box column and the layout's columns 6 and 11.
  EXPECT_EQ(window.List().f_header->Get_Column_Count(), 3);
  window.Panel_Button_Clicked(TQueues_Window::Columns_Button);
  // The option is written by hand and the window is then told of the choice, so the deletion runs
  // without going through the dialog's own controls.
  Options().Queues_Column_Set = 1002;
  window.List_Option_Chosen(TQueues_Window::Column_Dialog_Kind);
  EXPECT_EQ(Options().Queues_Column_Set, 1);
  ASSERT_EQ(Options().Custom_Layouts.size(), 2u);
  // The deleted layout keeps its place with list kind 0, which no longer counts as one of this
  // window's layouts, and the window falls back to view 1.
  EXPECT_EQ(Options().Custom_Layouts[0].List_Kind, 0);
  EXPECT_EQ(Options().Custom_Layouts[1].Name, "Ships") << "the ships window's layout 102 stays";
  EXPECT_EQ(window.Custom_Item_Count(), 0);
  EXPECT_EQ(window.List().f_header->Get_Column_Count(), 7);
}

TEST_F(Queues_Game, ScrapCargoNeedsASelectedRowAndHandsTheTickedItemsToTheOrder) {
  const std::int32_t home = Home_Planet_Id(1);
  TCargo_Item_List* cargo = Space_Object_List->Get_Object_By_ID(home)->Get_Cargo();
  ASSERT_NE(cargo, nullptr);
  TCargo_Item item;
  // The home planet is given a cargo item of its own, so the option list has at least one entry to
  // tick.
  item.Make_Population(1, 1, 100, 50, 1.0f);
  cargo->Add_Item_Copy(item);
  TQueues_Window window(nullptr, nullptr);
  std::vector<std::int32_t> ordered;
  // Takes the place of the real order and keeps only the object's id and the number of items
  // handed over.
  window.f_on_scrap_order = [&ordered](std::int32_t object, const TLongintList& ids) {
    ordered = {object, ids.Count()};
  };
  window.Panel_Button_Clicked(TQueues_Window::Scrap_Button);
  EXPECT_EQ(window.Option_List(), nullptr) << "no row selected";
  // The scrap button works on the selected row, not on ticked ones. The selection is a display
  // position, hence Item_Of and not Row_Of.
  window.List().f_list->Set_Selected_Index(Item_Of(window, home));
  window.Panel_Button_Clicked(TQueues_Window::Scrap_Button);
  TDC_Dlg_Option_List* dialog = window.Option_List();
  ASSERT_NE(dialog, nullptr);
  window.Panel_Button_Clicked(TQueues_Window::Scrap_Button);
  EXPECT_EQ(window.Option_List(), dialog) << "one option list at a time";
  // One item is ticked and the dialog confirmed, so the order must name the home planet and
  // exactly one item. The dialog itself goes away with the sweep that follows.
  dialog->f_options->Set_Option_Checked(1, 1, true);
  dialog->Button_Clicked(dialog->Button_Name(2));
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Option_List(), nullptr);
  EXPECT_EQ(ordered, (std::vector<std::int32_t>{home, 1}));
  EXPECT_TRUE(window.Panel_Button(TQueues_Window::Scrap_Button)->f_enabled);
}

TEST_F(Queues_Game, WhatTheSetWindowAddsToEveryTickedQueueShowsInTheirRows) {
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  window.Set_Check(Row_Of(window, colonies[0]), true);
  window.Set_Check(Row_Of(window, colonies[3]), true);
  window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
  TDC_Dlg_Construction_Queue_Set* set = window.Queue_Set();
  ASSERT_NE(set, nullptr);
  std::string reason;
  // The item goes into the set window's scratch queue. The real queues of A and D stay empty until
  // the window closes.
  ASSERT_TRUE(set->Scratch_Queue().Add_Item(1, 1, 1, 1, false, reason));
  const std::string c_before = window.List().Get_Cell_Text(Row_Of(window, colonies[2]), 11);
  // In spite of its name this button does not throw the edit away: closing through it copies the
  // scratch items into every ticked queue.
  set->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Queue_Set(), nullptr);
  for (std::size_t k : {0u, 3u}) {
    // Both queues were empty before, so a count of 1 shows that the item arrived once and not
    // twice.
    EXPECT_EQ(Queue(k).Count(), 1) << k;
    EXPECT_EQ(window.List().Get_Cell_Text(Row_Of(window, colonies[k]), 11),
              Queue(k).Get_First_Item_Text())
        << k;
  }
  // C was not ticked, so its cell must read as it did before the set window closed.
  EXPECT_EQ(window.List().Get_Cell_Text(Row_Of(window, colonies[2]), 11), c_before);
}

// Three queues with different flags edited together: closed untouched,
// every queue keeps its bytes; a changed hold reaches every queue and
// nothing else does; the flags all the queues share are where the window
// starts.
TEST_F(Queues_Game, MultipleModeCopiesOnlyWhatThePlayerChanged) {
  Options().Queues_Setting_1 = 2;
  // Gives A a value the other queues do not share, so a copy of all the fields would be noticed.
  Queue(0).Rally_Waypoint = 2;
  // Compares queues by what they write to a saved game, which covers every saved field without
  // naming it here.
  auto bytes = [this](std::size_t k) {
    return Stream_Test::Written([&](TWriter& w) { EXPECT_TRUE(Queue(k).Save_To_Stream(w)); });
  };
  TQueues_Window window(nullptr, nullptr);
  auto edit = [&](std::initializer_list<std::size_t> ks,
                  const std::function<void(TConstruction_Queue&)>& change) {
    // Ticks survive the closing of the set window, so the ones of the previous edit have to go
    // first.
    window.Clear_Checks();
    for (std::size_t k : ks) window.Set_Check(Row_Of(window, colonies[k]), true);
    window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
    ASSERT_NE(window.Queue_Set(), nullptr);
    // The change is made to the scratch queue, between opening and closing, in the place of the
    // player's own input.
    change(window.Queue_Set()->Scratch_Queue());
    window.Queue_Set()->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
    window.m_Kill_Any_Dead_Controls();
    ASSERT_EQ(window.Queue_Set(), nullptr);
  };
  const std::vector<Stream_Test::TBytes> before = {bytes(0), bytes(1), bytes(2), bytes(3)};
  // A, B and C differ in hold, repeat and rally point. Closing without a change must not even them
  // out, and D, which is not ticked, is compared as well.
  edit({0, 1, 2}, [](TConstruction_Queue&) {});
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(bytes(k), before[k]) << k;

  // Only B was held before. The changed flag has to reach A and C too, while the repeat of C and
  // the rally point of A stay as they are.
  edit({0, 1, 2}, [](TConstruction_Queue& scratch) { scratch.On_Hold = true; });
  for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Queue(k).On_Hold) << k;
  EXPECT_FALSE(Queue(0).Repeat);
  EXPECT_FALSE(Queue(1).Repeat);
  EXPECT_TRUE(Queue(2).Repeat) << "C keeps its repeat";
  EXPECT_EQ(Queue(0).Rally_Waypoint, 2) << "A keeps its rally point";
  EXPECT_FALSE(Queue(3).On_Hold) << "D was not edited";

  bool started_held = false;
  edit({0, 1}, [&started_held](TConstruction_Queue& scratch) {
    // Read before it is changed: A and B are both held after the previous edit, so the scratch
    // queue has to start as held.
    started_held = scratch.On_Hold;
    scratch.On_Hold = false;
  });
  EXPECT_TRUE(started_held) << "both were held";
  EXPECT_FALSE(Queue(0).On_Hold);
  EXPECT_FALSE(Queue(1).On_Hold);
  // C was not part of this last edit and keeps the hold it got from the one before.
  EXPECT_TRUE(Queue(2).On_Hold);
}

TEST_F(Queues_Game, AnItemNoTickedQueueTakesIsNamedWhenTheSetWindowCloses) {
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  window.Set_Check(Row_Of(window, colonies[0]), true);
  window.Set_Check(Row_Of(window, colonies[3]), true);
  // Adding to every queue and distributing among them are both tried, since either can end with an
  // item that no queue takes. The ticks on A and D stay for the second pass.
  for (std::int32_t button :
       {TQueues_Window::Add_Every_Button, TQueues_Window::Distribute_Button}) {
    window.Panel_Button_Clicked(button);
    TDC_Dlg_Construction_Queue_Set* set = window.Queue_Set();
    ASSERT_NE(set, nullptr);
    // A level no one has researched.
    std::string reason;
    // The scratch queue accepts the item, so the refusal can only come from the real queues when
    // the window closes.
    ASSERT_TRUE(set->Scratch_Queue().Add_Item(1, 1, 99, 1, false, reason));
    // The name is copied out now, because the set window and its scratch queue are gone when the
    // message is checked.
    const std::string name = set->Scratch_Queue().Get_Item(1)->Get_Name();
    ASSERT_FALSE(name.empty());
    set->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
    window.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(Queue(0).Count(), 0);
    ASSERT_NE(window.f_message_box, nullptr) << button;
    EXPECT_NE(window.f_message_box->f_message.find(name), std::string::npos)
        << window.f_message_box->f_message;
    // The message is closed and swept before the next pass, so the box found there belongs to the
    // second button.
    window.f_message_box->Button_Clicked(TDC_Dlg_Message::Close_Button_Name);
    window.m_Kill_Any_Dead_Controls();
  }
}

TEST_F(Queues_Game, AQueueWhoseObjectIsDestroyedShowsAnEmptyDisabledSetWindow) {
  Options().Queues_Setting_1 = 1;
  TQueues_Window window(nullptr, nullptr);
  window.Row_Double_Clicked(colonies[1]);
  TDC_Dlg_Construction_Queue_Set* set = window.Queue_Set();
  ASSERT_NE(set, nullptr);
  EXPECT_GT(set->Items_List().Get_Item_Count(), 0);
  // Marking alone does not remove the object. It is gone only after the marked objects are
  // deleted, which the lookup below confirms.
  Space_Object_List->Mark_Object_For_Deletion(colonies[1]);
  Space_Object_List->Delete_Marked_Objects();
  ASSERT_EQ(Space_Object_List->Get_Object_By_ID(colonies[1]), nullptr);
  // Points the open window again at an id that no longer has an object. It must empty both lists
  // instead of following a null pointer.
  set->Set_Single_Construction_Queue(colonies[1]);
  EXPECT_EQ(set->Items_List().Get_Item_Count(), 0);
  EXPECT_EQ(set->Queue_List().Get_Item_Count(), 0);
  // Walks the button numbers from the first to the last, so it relies on them being consecutive.
  for (std::int32_t b = TDC_Dlg_Construction_Queue_Set::Facilities_Button;
       b <= TDC_Dlg_Construction_Queue_Set::Options_Button; ++b)
    EXPECT_FALSE(set->Panel_Button(b)->f_enabled) << b;
  // The handlers are called directly, past the disabled state, and have to cope with the missing
  // queue themselves. Drawing and closing below must do the same.
  for (std::int32_t b :
       {TDC_Dlg_Construction_Queue_Set::Add_Button, TDC_Dlg_Construction_Queue_Set::Clear_Button,
        TDC_Dlg_Construction_Queue_Set::Options_Button})
    set->Panel_Button_Clicked(b);
  set->Draw_Contents();
  set->Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Queue_Set(), nullptr);
  window.Draw_Contents();
  // Gathers the queues anew, after which the destroyed colony has no row and Item_Of gives 0.
  window.Load_List();
  EXPECT_EQ(Item_Of(window, colonies[1]), 0);
}

TEST_F(Queues_Game, ARightClickedRowReportsItsObjectWithOwnerSystemAndSector) {
  TQueues_Window window(nullptr, nullptr);
  const TSpace_Object& colony = *Space_Object_List->Get_Object_By_ID(colonies[2]);
  // Calls the list's own handler with a display position. The window has to turn it into the
  // object's id, which the request is then checked for.
  window.List().f_list->f_on_right_click(TDC_List_And_Header::List_Name,
                                         Item_Of(window, colonies[2]), "", "");
  ASSERT_NE(window.f_report_frames[1], nullptr);
  const TReport_Request& request = window.f_report_frames[1]->f_container->f_request;
  EXPECT_EQ(request.Report_Kind, 19);
  EXPECT_EQ(request.Object_Id, colonies[2]);
  EXPECT_EQ(request.Owning_Empire, 1);
  EXPECT_EQ(request.Value_1, colony.System) << "the system where the top panels put it";
  EXPECT_EQ(request.Value_2, colony.Sector);
}

// The statistics are the window's own: opening it as each empire leaves
// the ministers' colony totals and the saved game as they were, but for
// the window's options.
TEST_F(Queues_Game, OpeningTheWindowAsEachEmpireChangesNoSavedGame) {
  // The cipher's selector is drawn from the generator where the seed puts it.
  auto saved = [](const std::string& file) {
    // Setting the seed to its present value puts the generator at the same starting point for both
    // saves. Otherwise the two files could differ though the game did not change.
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::vector<TColony_Totals_Rec> totals;
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    TEmpire& empire = *Empire_List->Get_Empire(e);
    empire.Get_Ministers().Colony_Totals = {};
    // 77 is a marker: if the window wrote its own count into the ministers' totals, the value
    // would be replaced.
    empire.Get_Ministers().Colony_Totals.Colonies = 77;
    // Sort keys kept, so the window pushes none.
    empire.Get_Options().Column_Settings[5][1].Key = TQueues_Window::Name_Column;
  }
  const std::string before = saved("queues_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    Current_Empire_Number = e;
    TQueues_Window window(nullptr, nullptr);
    // A written statistic shows that the totals were worked out, so the unchanged 77 below is not
    // owed to a window that counted nothing.
    EXPECT_FALSE(window.Stat_Text(1).empty());
    EXPECT_EQ(Empire_List->Get_Empire(e)->Get_Ministers().Colony_Totals.Colonies, 77) << e;
  }
  // Back to the empire that was current at the first save, so that the loop itself leaves no
  // difference between the files.
  Current_Empire_Number = 1;
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full on a difference.
  EXPECT_TRUE(saved("queues_after.gam") == before) << "the saved game changed";
}

// Every help entry a control or help region of the window (and of its
// children) names, as "group/entry", that the help texts do not hold.
void Queues_Missing_Help(const TDisplay_Class& control, std::vector<std::string>& missing,
                         std::set<std::string>& named) {
  auto check = [&](std::int32_t kind, std::int32_t group, std::int32_t entry) {
    // Only entries of kind 1 with a group above 0 are looked up; anything else counts neither as
    // named nor as missing.
    if (kind != 1 || group <= 0) return;
    const std::string pair = std::to_string(group) + "/" + std::to_string(entry);
    // The set keeps a pair such as "3/12" once however many controls name it, whereas missing gets
    // it again each time.
    named.insert(pair);
    if (Help_Texts->Get_Group_Title(group, entry).empty()) missing.push_back(pair);
  };
  check(control.f_help_kind, control.f_help_section, control.f_help_index);
  // Help regions and children are numbered from 1. A child's place can be null and is then passed
  // over, and the children are searched to any depth.
  for (std::int32_t n = 1; n <= control.f_help_region_count; ++n) {
    const THelp_Area_Region_Rec& region = control.f_help_regions[std::size_t(n)];
    check(region.Kind, region.Section, region.Index);
  }
  for (std::int32_t n = 1; n <= control.f_child_count; ++n)
    if (const TDisplay_Class* child = control.Child(n)) Queues_Missing_Help(*child, missing, named);
}

TEST_F(Queues_Game, EveryHelpEntryOfTheQueuesSetAndLayoutWindowsIsWritten) {
  ASSERT_NE(Help_Texts, nullptr);
  std::vector<std::string> missing;
  std::set<std::string> named;
  Options().Queues_Setting_1 = 2;
  TQueues_Window window(nullptr, nullptr);
  Queues_Missing_Help(window, missing, named);
  // Two ticks open the set window in multiple mode, whose controls are collected first.
  window.Set_Check(Row_Of(window, colonies[0]), true);
  window.Set_Check(Row_Of(window, colonies[1]), true);
  window.Panel_Button_Clicked(TQueues_Window::Add_Every_Button);
  ASSERT_NE(window.Queue_Set(), nullptr);
  Queues_Missing_Help(*window.Queue_Set(), missing, named);
  // Single mode with the queue's texts shown, and move mode.
  Queue(1).Repeat = true;
  // Boost joins the hold that B has from the setup and the repeat set just before, so the single
  // queue's texts are shown when the window is switched to it.
  Queue(1).Set_Boost(true);
  window.Queue_Set()->Set_Single_Construction_Queue(colonies[1]);
  Queues_Missing_Help(*window.Queue_Set(), missing, named);
  window.Queue_Set()->Panel_Button_Clicked(TDC_Dlg_Construction_Queue_Set::Move_Mode_Button);
  Queues_Missing_Help(*window.Queue_Set(), missing, named);
  TDC_Dlg_Create_Custom_Layout layout(nullptr, nullptr);
  Queues_Missing_Help(layout, missing, named);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // The queues window's 22 and more, the set window's 36, the dialog's 10.
  EXPECT_GE(named.size(), 22u + 36u + 10u);
}

}  // namespace
