// The full-screen window frame without a display: where the bottom and
// panel buttons stand, the close protocol with its failed validation, the
// keys with a hidden Cancel, the notice queue, nested child dialogs and the
// buttons disabled behind them, the radio rules of the panel buttons, the
// row-record store, a window freed with every child window open, and on a
// small real game the own layouts, the list filter and layout dialogs, the
// option list and the construction queue options.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "core/MachineOptions.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"
#include "ui/toolkit/DC_Dlg_General_Option_List.h"
#include "ui/toolkit/DC_Dlg_List_Column_Select.h"
#include "ui/toolkit/DC_Dlg_List_Filter_Select.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// A window that records what its hooks were told.
struct Probe_Window : TDC_Dlg_Base_Main {
  // The two null pointers stand in for the drawing device and the parent, so the logic of the
  // window can be driven without a display.
  Probe_Window() : TDC_Dlg_Base_Main(nullptr, nullptr, false) {
    Set_Name_At_Position("Probe Window", 0, 0, false);
    Set_Visible(true);
  }
  // Validate_Input answers with this flag, so a test can make the OK button fail and later let the
  // same window close.
  bool valid = true;
  std::vector<int> commands, clicked;
  int closings = 0;
  bool Validate_Input() override { return valid; }
  // Returning true reports the command as handled, which is why Handle_Key_Down is expected to
  // return true for a bound key.
  bool Execute_Key_Command(int command) override {
    commands.push_back(command);
    return true;
  }
  void Panel_Button_Clicked(std::int32_t n) override { clicked.push_back(n); }
  void Closing() override { ++closings; }
};

// Closes a child window as its own button would, then runs the sweep.
void Close_Child(TDisplay_Class& owner, TDisplay_Class& child) {
  // Set_Kill_Object only marks the child. The owner's sweep then frees it, clears the owner's
  // pointer to it and releases the disabled buttons, so the reference passed in must not be used
  // after this call.
  child.Set_Kill_Object(true);
  owner.m_Kill_Any_Dead_Controls();
}

TEST(DC_Dlg_Base_Main, BottomAndPanelButtonsStandWhereTheLayoutPutsThem) {
  struct Case {
    bool ok_visible;
    std::int32_t left, top, cancel_x;
  };
  // Cancel moves with the visibility of OK: alone it stands at 867, beside a visible OK at 918.
  // The third case adds the window's own left edge, 918 + 40 = 958, and its top, 10 + 729 = 739,
  // showing that the positions are relative to the window and not to the screen.
  for (const Case& c : {Case{false, 0, 0, 867}, Case{true, 0, 0, 918}, Case{true, 40, 10, 958}}) {
    Probe_Window window;
    window.Set_Name_At_Position("Probe Window", c.left, c.top, false);
    window.Setup_OK_Cancel_Buttons("OK", c.ok_visible, 1, "Cancel", true, 2);
    EXPECT_EQ(window.f_bottom_buttons[2]->f_left, c.cancel_x);
    EXPECT_EQ(window.f_bottom_buttons[2]->f_top, c.top + 729);
    if (c.ok_visible) {
      EXPECT_EQ(window.f_bottom_buttons[1]->f_left, c.left + 816);
    }
    // Slots count from 1 and are 35 pixels apart, so in the third case slot 3 stands at x = 40 +
    // 805 = 845 and y = 10 + 20 + 70 = 100.
    for (int i = 1; i <= 20; ++i) {
      EXPECT_EQ(window.Panel_Button(i)->f_left, c.left + 805);
      EXPECT_EQ(window.Panel_Button(i)->f_top, c.top + 20 + 35 * (i - 1));
      // The slot number is the tail of the control's name. Click handlers receive this name, so
      // changing its form would also change what a click reports.
      EXPECT_EQ(window.Panel_Button(i)->f_name,
                "TDC_Dlg_Base_Main.Panel Button " + std::to_string(i));
    }
  }
}

TEST(DC_Dlg_Base_Main, FailedValidationKeepsTheWindowOpenWithTheOKResult) {
  Probe_Window window;
  window.Setup_OK_Cancel_Buttons("OK", true, 7, "Cancel", true, 9);
  // The OK result is stored before validation is asked, so 7 stays in f_close_result although the
  // window remains open. A caller must therefore look at f_kill_object, not at the result, to know
  // whether the window is closing.
  window.valid = false;
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::OK_Name);
  EXPECT_FALSE(window.f_kill_object);
  EXPECT_EQ(window.f_close_result, 7);
  EXPECT_EQ(window.closings, 0);
  window.valid = true;
  // Cancel overwrites the 7 left by the refused OK, and Closing has now run once: the refused
  // attempt did not count as a closing.
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.f_close_result, 9);
  EXPECT_EQ(window.closings, 1);
}

TEST(DC_Dlg_Base_Main, EscapeWithCancelHiddenAndEnterIgnoredGoToTheKeyBindings) {
  Machine_Options = std::make_unique<TMachine_Options>();
  // The index is the command and the value is the key code, so Escape (27) leads to command 150
  // and Enter (13) to command 151. The table has to exist before the window is sent a key.
  Machine_Options->Key_Bindings[150] = 27;
  Machine_Options->Key_Bindings[151] = 13;
  Probe_Window window;
  window.Setup_OK_Cancel_Buttons("OK", true, 1, "Cancel", false, 2);
  window.Set_Ignore_Enter(true);
  std::uint16_t escape = 27, enter = 13;
  EXPECT_TRUE(window.Handle_Key_Down(escape, 0));
  EXPECT_TRUE(window.Handle_Key_Down(enter, 0));
  EXPECT_EQ(window.commands, (std::vector<int>{150, 151}));
  // Neither key may close the window here: Escape has no visible Cancel to press and Enter is set
  // to be ignored, so both fall through to the bindings.
  EXPECT_FALSE(window.f_kill_object);
  // Setting the buttons up again on the same window makes Cancel visible, and Escape now presses
  // it with result 2, although the key is still bound to command 150.
  window.Setup_OK_Cancel_Buttons("OK", true, 1, "Cancel", true, 2);
  EXPECT_TRUE(window.Handle_Key_Down(escape, 0));
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.f_close_result, 2);
  Machine_Options.reset();
}

TEST(DC_Dlg_Base_Main, NoticesWaitAndAppearInTheOrderGiven) {
  Probe_Window window;
  window.Show_Message("one", "first");
  window.Show_Message("two", "second");
  // A question is not queued like a plain message: with a box already open it is discarded, so its
  // title must not turn up in the list below.
  window.Show_Question_Message("dropped", "while a box is open", 5, 1);
  window.Show_Message("three", "third");
  std::vector<std::string> shown;
  // Closing one box lets the next waiting notice open, so the pointer is set again until the queue
  // is empty. The title has to be copied before the close, because the box is freed by it.
  while (window.f_message_box) {
    shown.push_back(window.f_message_box->f_title);
    // The depth is 1 for each box in turn, since waiting notices do not disable the buttons a
    // second time.
    EXPECT_EQ(window.f_disable_depth, 1);
    Close_Child(window, *window.f_message_box);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(window.f_disable_depth, 0);
}

TEST(DC_Dlg_Base_Main, NestedChildrenKeepTheButtonsDisabledUntilTheLastCloses) {
  Probe_Window window;
  window.Setup_OK_Cancel_Buttons("OK", true, 1, "Cancel", true, 2);
  window.Setup_Panel_Button(1, true, "on", 1, 0, false);
  // This slot is disabled before a child opens. It is the control case for the restore: the last
  // close must bring back the earlier state and not simply enable everything.
  window.Setup_Panel_Button(2, false, "off before", 1, 0, false);
  TReport_Request request;
  request.Report_Kind = 1;
  // Two frames take slots 1 and 2 of the array and raise the disable depth to 2. The number in a
  // frame's name is one above its array index, so slot 2 is called frame 3.
  window.Open_Report_Frame(request);
  window.Open_Report_Frame(request);
  ASSERT_NE(window.f_report_frames[2], nullptr);
  EXPECT_EQ(window.f_report_frames[2]->f_name, "Dlg Report Frame 3");
  // The older frame is closed first, out of order. The depth falls from 2 to 1, so the buttons
  // have to stay disabled for the frame that is still open.
  Close_Child(window, *window.f_report_frames[1]);
  EXPECT_FALSE(window.Panel_Button(1)->f_enabled);
  EXPECT_FALSE(window.f_bottom_buttons[1]->f_enabled);
  EXPECT_TRUE(window.f_bottom_buttons[1]->f_plain_when_disabled);
  Close_Child(window, *window.f_report_frames[2]);
  EXPECT_TRUE(window.Panel_Button(1)->f_enabled);
  EXPECT_TRUE(window.f_bottom_buttons[1]->f_enabled);
  EXPECT_TRUE(window.f_bottom_buttons[2]->f_enabled);
  EXPECT_FALSE(window.Panel_Button(2)->f_enabled);
  // Both slots are free again at this point, so four requests fill the three places and the last
  // is ignored. A depth of 4 would mean that a refused request had still disabled the buttons,
  // with no close to undo it.
  for (int i = 0; i < 4; ++i) window.Open_Report_Frame(request);
  EXPECT_EQ(window.f_disable_depth, 3) << "a fourth frame is not opened";
}

TEST(DC_Dlg_Base_Main, ACheckedRadioStaysCheckedAndACheckButtonUnchecks) {
  struct Case {
    std::int32_t kind;
    bool checked_after;
  };
  // Kinds 4 and 5 behave as radio buttons and kind 3 as a check button. Clicking the checked slot
  // 3 leaves it checked for 4 and 5 but clears it for 3.
  for (const Case& c : {Case{4, true}, Case{5, true}, Case{3, false}}) {
    SCOPED_TRACE(c.kind);
    Probe_Window window;
    window.Setup_Panel_Button(3, true, "a", c.kind, 1, true);
    window.Setup_Panel_Button(4, true, "b", c.kind, 1, false);
    // The handler is called directly, as a press of the control would do, and finds the slot from
    // the name it is given. The click is reported to Panel_Button_Clicked even when a radio keeps
    // its state.
    window.Panel_Button(3)->f_on_click(window.Panel_Button(3)->f_name, 1, 0);
    EXPECT_EQ(window.Panel_Button_Is_Checked(3), c.checked_after);
    EXPECT_EQ(window.clicked, (std::vector<int>{3}));
    window.Panel_Button(4)->f_on_click(window.Panel_Button(4)->f_name, 1, 0);
    EXPECT_TRUE(window.Panel_Button_Is_Checked(4));
    EXPECT_FALSE(window.Panel_Button_Is_Checked(3)) << "checking one unchecks its group";
    // The rule holds for code as well as for clicks: a radio refuses to be unchecked, so its group
    // cannot be left without a choice this way, while kind 3 is cleared.
    window.Set_Panel_Button_Checked(4, false);
    EXPECT_EQ(window.Panel_Button_Is_Checked(4), c.kind != 3);
  }
  Probe_Window window;
  window.Panel_Button(5)->f_on_click(window.Panel_Button(5)->f_name, 1, 0);
  EXPECT_TRUE(window.clicked.empty()) << "an empty slot reports nothing";
}

TEST(DC_Dlg_Base_Main, ProgressIsCountedAndAMarkedDialogIsTakenBackIntoUse) {
  Probe_Window window;
  TDC_Dlg_Progress* first = window.Begin_Progress(true, false);
  // The second call returns the dialog already open and raises the user count to 2. Each
  // Begin_Progress therefore needs its own End_Progress: the first one below leaves the dialog
  // alone, and the second marks it for closing.
  EXPECT_EQ(window.Begin_Progress(false, true), first);
  EXPECT_TRUE(first->f_redraw_every_step);
  window.End_Progress();
  EXPECT_FALSE(first->f_kill_object);
  window.End_Progress();
  EXPECT_TRUE(first->f_kill_object);
  // Begun again before the sweep: the same dialog, no longer marked, so the
  // sweep keeps it and the caller's pointer stays good.
  TDC_Dlg_Progress* again = window.Begin_Progress(false, false);
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->f_kill_object);
  EXPECT_EQ(window.f_progress_users, 1);
  window.m_Kill_Any_Dead_Controls();
  ASSERT_NE(window.f_progress, nullptr);
  // This call goes through the pointer obtained before the sweep and would touch freed memory if
  // the sweep had taken the dialog.
  again->Set_Percent(50);
  window.End_Progress();
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.f_progress, nullptr);
}

TEST(DC_Dlg_Base_Main, RowRecordsGrowAndAnswerOnlyPositionsInside) {
  Probe_Window window;
  TRow_Record record{};
  // Positions count from 1 and Add_Row_Record returns the one just filled. Twenty-one records
  // leave the capacity at 40, so the capacity must not be mistaken for the number of records:
  // position 22 is within it and is still refused.
  for (int i = 1; i <= 21; ++i) {
    record[0] = i;
    EXPECT_EQ(window.Add_Row_Record(record), i);
  }
  EXPECT_EQ(window.f_row_record_capacity, 40);
  TRow_Record out{};
  EXPECT_FALSE(window.Get_Row_Record(0, out));
  EXPECT_FALSE(window.Get_Row_Record(22, out));
  ASSERT_TRUE(window.Get_Row_Record(21, out));
  EXPECT_EQ(out[0], 21);
}

TEST(DC_Dlg_Base_Main, FreeingTheWindowFreesEveryChildItHolds) {
  auto window = std::make_unique<Probe_Window>();
  window->Show_Message("a", "b");
  window->Begin_Progress(false, false);
  window->Open_Load_Save_Dlg(3, nullptr, nullptr);
  window->Open_List_Filter_Select(1);
  window->Open_List_Column_Select(10, false);
  for (int i = 0; i < 3; ++i) window->Open_Report_Frame(TReport_Request{});
  window->Open_General_Option_List(1, nullptr);
  window->Open_Weapons_Grid();
  window->Open_Custom_Layout_Dlg(TCustom_Layout_Request{});
  // The 22 are the controls the window starts with, which agrees with 20 panel slots and two
  // bottom buttons. The 11 are the message box, the progress dialog, three report frames and six
  // further dialogs, one of each.
  EXPECT_EQ(window->f_child_count, 22 + 11);
  // No child has been closed or swept before this, so the window's destruction alone has to
  // release all of them.
  window.reset();
  TDC_Dlg_Base_Main_Map map(nullptr, nullptr);
  map.Set_Name_At_Position("Map Window", 0, 0, false);
  map.f_map_button->f_on_click(TDC_Dlg_Base_Main_Map::Map_Button_Name, 1, 0);
  map.f_map_button->f_on_click(TDC_Dlg_Base_Main_Map::Map_Button_Name, 1, 0);
  EXPECT_NE(map.f_big_map, nullptr);
  EXPECT_EQ(map.f_child_count, 22 + 1 + 1) << "pressing the map button twice opens one big map";
  // Command 153 must come back as unhandled here, unlike in Probe_Window, whose override accepts
  // every command.
  EXPECT_FALSE(map.Execute_Key_Command(153)) << "not handled while the big map is open";
}

// ==== On a small real game ====

class Window_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    // Options() reads empire 1, so the current empire has to be the same one. Otherwise the
    // dialogs would change one empire's options and the tests would look at another's.
    Current_Empire_Number = 1;
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // An own layout is addressed as 100 plus its position in Custom_Layouts, counted from 1 over all
  // kinds together. The order in which a test adds layouts therefore decides their numbers.
  static void Add_Own_Layout(std::uint8_t kind, const std::string& name) {
    TCustom_Layout layout;
    layout.List_Kind = kind;
    layout.Name = name;
    Options().Custom_Layouts.push_back(layout);
  }
};

TEST_F(Window_Game, NextLayoutStepsThroughBuiltInsThenOwnLayoutsOfTheKind) {
  Add_Own_Layout(4, "mine A");
  Add_Own_Layout(2, "planets");
  Add_Own_Layout(4, "mine B");
  struct Case {
    std::uint16_t from, to;
  };
  // With 11 built-in layouts, 11 leads to 101, the first own layout. From 101 the step goes to
  // 103, because 102 belongs to kind 2, and after 103 it wraps to 1. The value 1000 matches no
  // layout in the sequence and also leads to 1.
  for (const Case& c :
       {Case{1, 2}, Case{10, 11}, Case{11, 101}, Case{101, 103}, Case{103, 1}, Case{1000, 1}}) {
    Options().Ships_Column_Set = c.from;
    Probe_Window window;
    window.Next_List_Layout(4, 11);
    EXPECT_EQ(Options().Ships_Column_Set, c.to) << c.from;
  }
  Options().Systems_Column_Set = 6;
  Probe_Window window;
  window.Next_List_Layout(1, 6);
  EXPECT_EQ(Options().Systems_Column_Set, 1) << "no own layout of the kind";
  TDC_Popup_Menu menu(nullptr, nullptr);
  Options().Ships_Column_Set = 103;
  // The return value is the number of entries added: two of the three own layouts are of kind 4.
  EXPECT_EQ(window.Add_Own_Layouts_To_Menu(4, menu, 50), 2);
}

TEST_F(Window_Game, FilterDialogStoresTheTickedValuesAndCancelChangesNothing) {
  Options().Systems_Filter_1 = 2;
  Options().Systems_Filter_2 = 7;
  {
    TDC_Dlg_List_Filter_Select dialog(nullptr, nullptr);
    dialog.Setup_Filter(1);
    EXPECT_TRUE(dialog.f_options->Option_Is_Checked(1, 2));
    EXPECT_TRUE(dialog.f_options->Option_Is_Checked(2, 7));
    // The name is given in lower case on purpose to show that buttons are matched without regard
    // to case. Button 2 accepts the dialog and button 1 cancels it.
    dialog.Button_Clicked("tdc_dlg_list_filter_select.button 2");
    EXPECT_TRUE(dialog.f_accepted);
  }
  EXPECT_EQ(Options().Systems_Filter_1, 2);
  EXPECT_EQ(Options().Systems_Filter_2, 7);
  // Zero is not sent as a key; it selects the branch that presses the cancel button, while 27
  // sends Escape. Both ways out must discard the tick on option 3 and leave the stored filter at
  // 1.
  for (std::uint16_t key : {0, 27}) {
    TDC_Dlg_List_Filter_Select dialog(nullptr, nullptr);
    dialog.Setup_Filter(4);
    dialog.f_options->Set_Option_Checked(1, 3, true);
    if (key == 27)
      dialog.Handle_Key_Down(key, 0);
    else
      dialog.Button_Clicked(dialog.Button_Name(1));
    EXPECT_FALSE(dialog.f_accepted);
    EXPECT_EQ(Options().Ships_Filter, 1);
  }
  TDC_Dlg_List_Filter_Select groups(nullptr, nullptr);
  groups.Setup_Filter(6);
  EXPECT_TRUE(groups.f_options->Option_Is_Checked(1, 1));
  // The first name is dereferenced below, so an empty set has to stop the test here.
  ASSERT_FALSE(groups.f_group_names.empty());
  groups.f_options->Set_Option_Checked(1, 2, true);
  groups.Button_Clicked(groups.Button_Name(2));
  // For this list the filter is stored as text. Option 1 is the one ticked at the start and the
  // group names follow it, so option 2 stands for the first name.
  EXPECT_EQ(Options().Design_Filter_Text, *groups.f_group_names.begin());
}

TEST_F(Window_Game, LayoutActionsNeedAnOwnLayoutAndNothingTickedKeepsTheLayout) {
  Add_Own_Layout(4, "mine");
  Add_Own_Layout(1, "systems");
  for (bool own : {false, true}) {
    // The own layout of kind 4 was added first and is 101. The one of kind 1 is 102, which must be
    // missing from this dialog even though the number is in use.
    Options().Ships_Column_Set = own ? 101 : 3;
    TDC_Dlg_List_Column_Select dialog(nullptr, nullptr);
    dialog.Setup_Layouts(13, own);
    EXPECT_TRUE(dialog.f_options->Option_Is_Checked(1, own ? 101 : 3));
    EXPECT_EQ(dialog.f_options->Get_Option_Key_Text(1, 102), "") << "another kind's layout";
    // A disabled option does not take a click.
    for (const TOption_List_Item_Rec& r : dialog.f_options->f_records) {
      // Keys from 1000 up are actions rather than layouts. With a built-in layout chosen only 1000
      // is enabled; the others need an own layout to work on.
      if (r.Option_Key >= 1000) {
        EXPECT_EQ(r.Enabled, own || r.Option_Key == 1000) << r.Option_Key;
      }
    }
  }
  Options().Ships_Column_Set = 5;
  TDC_Dlg_List_Column_Select dialog(nullptr, nullptr);
  dialog.Setup_Layouts(13, false);
  // Removing the tick from the current layout leaves nothing chosen, and accepting then has to
  // keep 5 instead of storing an empty choice.
  dialog.f_options->Set_Option_Checked(1, 5, false);
  dialog.Button_Clicked(dialog.Button_Name(2));
  EXPECT_EQ(Options().Ships_Column_Set, 5);
  TDC_Dlg_List_Column_Select action(nullptr, nullptr);
  action.Setup_Layouts(13, false);
  action.f_options->Set_Option_Checked(1, 1000, true);
  // A double click accepts the dialog as its button does. The chosen action is handed on through
  // the same option field as a layout number, so code reading Ships_Column_Set must be ready for
  // 1000.
  action.List_Double_Clicked();
  EXPECT_EQ(Options().Ships_Column_Set, 1000);
}

TEST_F(Window_Game, CargoOptionsListOnlyOwnAndUnownedItemsAndReturnTheTickedIds) {
  const auto [design, ship_id] = Add_Design_And_Ship(1, "Carrier");
  TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ship_id);
  ASSERT_NE(ship.Get_Cargo(), nullptr);
  // The ship's existing cargo is removed first so that the positions, which serve as option keys,
  // start at 1 with the items added below.
  TCargo_Item_List& cargo = *ship.Get_Cargo();
  while (cargo.Count() > 0) cargo.Delete_Item(1);
  // The owners stand at cargo positions 1 to 4. For player 1, mode 1 drops position 2, which
  // belongs to empire 2, and keeps the unowned item at position 3, which gives the keys 1, 3 and
  // 4.
  for (std::uint16_t owner : {1, 2, 0, 1}) {
    TCargo_Item item;
    item.Make_Population(1, owner, 100, 50, 1.0f);
    cargo.Add_Item_Copy(item);
    cargo.Get_Item(cargo.Count())->Set_Owner_Empire(owner);
  }
  TDC_Dlg_Option_List dialog(nullptr, nullptr);
  dialog.Setup_Options(ship_id, 1, "Drop");
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= dialog.f_options->f_item_count; ++i)
    keys.push_back(dialog.f_options->Get_Item_Key(i));
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "3", "4"}));
  dialog.Button_Clicked(dialog.Button_Name(2));
  EXPECT_FALSE(dialog.f_kill_object) << "OK with nothing ticked does nothing";
  const std::int32_t children = dialog.f_child_count;
  // The second right click comes while the first report frame is still open and must not add
  // another child.
  for (int click = 0; click < 2; ++click) dialog.f_options->f_on_right_click("", 1, "", "3");
  EXPECT_EQ(dialog.f_child_count, children + 1) << "one report frame at a time";
  Close_Child(dialog, *dialog.f_report_frame);
  EXPECT_EQ(dialog.f_report_frame, nullptr);
  dialog.f_options->Set_Option_Checked(1, 3, true);
  dialog.f_options->Set_Option_Checked(1, 4, true);
  dialog.Button_Clicked(dialog.Button_Name(2));
  bool accepted = false;
  std::int32_t object = 0;
  TLongintList ids;
  dialog.Get_Checked_Items(accepted, object, ids);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(object, ship_id);
  ASSERT_EQ(ids.Count(), 2);
  // The keys were cargo positions, but the caller receives the items' ids. Ticking keys 3 and 4
  // thus yields the ids of the third and fourth item, in list order.
  EXPECT_EQ(ids.Get_Item(1), cargo.Get_Item(3)->Id);
  EXPECT_EQ(ids.Get_Item(2), cargo.Get_Item(4)->Id);
  TDC_Dlg_Option_List all(nullptr, nullptr);
  all.Setup_Options(ship_id, 2, "Scrap");
  EXPECT_EQ(all.f_options->f_item_count, 4);
  all.Button_Clicked(all.Button_Name(1));
  // The variables still hold the accepted result from the first dialog. That makes the cancel
  // visible: the flag must turn false while the two ids stay as they were.
  all.Get_Checked_Items(accepted, object, ids);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(ids.Count(), 2) << "a cancelled dialog leaves the list alone";
}

TEST_F(Window_Game, DesignAndShipOptionsListThePlayersOwnMatches) {
  const auto [first_design, first_ship] = Add_Design_And_Ship(1, "Twin");
  const auto [second_design, second_ship] = Add_Design_And_Ship(1, "Twin");
  Add_Design_And_Ship(2, "Twin");
  TDC_Dlg_Option_List designs(nullptr, nullptr);
  designs.Setup_Options(first_design, 5, "Designs");
  // The design passed in is not listed among its own matches, so of the three designs named Twin
  // only the second one of empire 1 remains.
  ASSERT_EQ(designs.f_options->f_item_count, 1) << "another empire's design does not match";
  EXPECT_EQ(designs.f_options->Get_Item_Key(1), std::to_string(second_design));
  EXPECT_TRUE(designs.f_options->Option_Is_Checked(1, 1)) << "the first match starts ticked";
  TDC_Dlg_Option_List ships(nullptr, nullptr);
  ships.Setup_Options(first_ship, 4, "Ships");
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= ships.f_options->f_item_count; ++i)
    keys.push_back(ships.f_options->Get_Item_Key(i));
  // The ship list is searched and not compared as a whole, so the test does not depend on which
  // other ships of the player match.
  EXPECT_NE(std::find(keys.begin(), keys.end(), std::to_string(second_ship)), keys.end());
  ships.f_options->Set_Option_Checked(1, 1, true);
  ships.Button_Clicked(ships.Button_Name(2));
  bool accepted = false;
  std::int32_t object = 0;
  TLongintList ids;
  ships.Get_Checked_Items(accepted, object, ids);
  ASSERT_EQ(ids.Count(), 1);
  // In this mode the option key is the object's id itself, unlike the cargo modes, where it is a
  // position.
  EXPECT_EQ(std::to_string(ids.Get_Item(1)), keys.front());
}

TEST_F(Window_Game, QueueOptionsAreWrittenOnlyWhenTheDialogIsFreed) {
  // The queue is declared outside the block because the dialog keeps a pointer to it and writes
  // through it when destroyed. It has to outlive the dialog.
  TConstruction_Queue queue;
  queue.Rally_Waypoint = 0;
  {
    TDC_Dlg_General_Option_List dialog(nullptr, nullptr);
    dialog.Setup_General_Options(1, 1, &queue);
    dialog.f_options->Set_Option_Checked(1, 1, true);
    dialog.f_options->Set_Option_Checked(1, 3, true);
    dialog.Button_Clicked(dialog.Button_Name(1));
    // The button press has already closed the dialog logically, yet nothing is written until the
    // block ends. Code that needs the new values must free the dialog first.
    EXPECT_FALSE(queue.On_Hold);
    EXPECT_FALSE(queue.Repeat);
  }
  EXPECT_TRUE(queue.On_Hold);
  EXPECT_TRUE(queue.Repeat);
  queue.Boost_Turns = 2;
  {
    TDC_Dlg_General_Option_List dialog(nullptr, nullptr);
    dialog.Setup_General_Options(1, 1, &queue);
    // No button is pressed this time. The write on destruction still happens, but a Boost_Turns of
    // 2 keeps the ticked boost from being applied.
    dialog.f_options->Set_Option_Checked(1, 2, true);
  }
  EXPECT_FALSE(queue.Boost_On) << "the boost cannot come on while turns are counted";
}

TEST_F(Window_Game, ASectorSizeOfZeroHoversSectorZeroAndOffTheMapTheOwnSystem) {
  ASSERT_NE(HUD_Settings, nullptr);
  // The HUD settings are shared by the whole program, so they are copied here and put back at the
  // end.
  const THUD_Settings saved = *HUD_Settings;
  HUD_Settings->Quadrant_Map_Width = 200;
  HUD_Settings->Quadrant_Map_Height = 200;
  HUD_Settings->Map_Cell_Width = 0;
  HUD_Settings->Map_Cell_Height = 0;
  TDC_Dlg_Base_Main_Map map(nullptr, nullptr);
  map.Set_Name_At_Position("Map Window", 0, 0, false);
  map.Set_Visible(true);
  map.Set_Map_Current_System(-4);
  map.f_hovered = true;
  // The point lies 150 pixels right and 120 below the map's corner at (743, 6). With cells of 0 it
  // counts as sector (0, 0) instead of dividing by zero; with cells of 20 it is sector (7, 6), as
  // 150 / 20 is rounded down.
  map.f_hover_x = 743 + 150;
  map.f_hover_y = 6 + 120;
  map.Update_Hover_System();
  EXPECT_EQ(map.f_hover_system, System_List->Find_Nearest_System(0, 0, 1, true));
  HUD_Settings->Map_Cell_Width = 20;
  HUD_Settings->Map_Cell_Height = 20;
  map.Update_Hover_System();
  EXPECT_EQ(map.f_hover_system, System_List->Find_Nearest_System(7, 6, 1, true));
  map.f_hover_x = 20;
  map.Update_Hover_System();
  EXPECT_EQ(map.f_hover_system, -4) << "off the map the window's own system";
  *HUD_Settings = saved;
}

TEST_F(Window_Game, TheViewerShowsTheSampleWindowOverASavedGame) {
  const std::string game = (Settings_Folder() / "window_sample.gam").string();
  const std::string picture = (Settings_Folder() / "window_sample.png").string();
  std::string name = game;
  Set_Random_Seed(Get_Random_Seed());
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  // The viewer runs as a separate process with SDL's offscreen video and dummy audio drivers, so
  // it needs neither a screen nor a sound device. The single quotes keep paths with spaces in one
  // piece for the shell.
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                              std::string(OVX_RUN_DIR) + "/media_view' --ui window '" + game +
                              "' --frames 3 --screenshot '" + picture + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // The output is read to its end before pclose, which waits for the process. The status is 0 only
  // when the viewer ended normally with exit code 0.
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("sample: window opened"), std::string::npos) << output;
  EXPECT_NE(output.find("sample: closed with result 0"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
