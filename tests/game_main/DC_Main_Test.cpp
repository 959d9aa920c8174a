// The main screen: what each display mode shows and draws, the progress
// bars' pixels, the page's line rows, windows by name with the opening
// queue, the message and progress services, the per-frame work and the end
// of the turn.
#include <chrono>
#include <thread>

#include "Main_Screen_World.h"
#include "core/MachineOptions.h"
#include "empire/Empire_Password.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

using Page = TDC_Main_Page;
using DC_Controls::TRGB;
using Scene = TDC_Main_Scene;

// Run_Staged_Steps gets a step to call, a test whether the job still runs, the elapsed time for
// the first call, the one for repeats, and a budget in milliseconds. The first call happens even
// for an idle job or a zero budget; repeats need both a running job and budget left.
TEST(Staged_Steps, A_Frame_Runs_Steps_While_The_Job_Runs_And_Its_Budget_Lasts) {
  struct Case {
    const char* what;
    int job_steps;
    int step_cost_ms;
    double budget_ms;
    // A range, because sleep_for may sleep longer than asked. With 4 ms steps and a budget of 10,
    // three steps already take at least 12 ms, so 4 is a loose upper bound and 1 allows for a slow
    // machine. Equal bounds demand an exact count.
    int least_calls, most_calls;
  } const cases[] = {
      {"cheap steps: the whole job in one frame", 300, 0, 10, 300, 300},
      {"an idle job: the frame's own call only", 0, 0, 10, 1, 1},
      {"costly steps: as many as the budget holds", 100, 4, 10, 1, 4},
      {"no budget: one step a frame, as before", 100, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    int left = c.job_steps;
    std::vector<double> elapsed;
    // Both lambdas share left by reference: the step counts it down and the running test reads it.
    // It stops at 0, so the idle job stays idle after its one call.
    const auto clock = [&](double ms) {
      elapsed.push_back(ms);
      if (left > 0) --left;
      std::this_thread::sleep_for(std::chrono::milliseconds(c.step_cost_ms));
    };
    Run_Staged_Steps(
        clock, [&] { return left > 0; }, 16, 20, c.budget_ms);
    EXPECT_GE(int(elapsed.size()), c.least_calls) << c.what;
    EXPECT_LE(int(elapsed.size()), c.most_calls) << c.what;
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(elapsed.empty()) << c.what;
    EXPECT_EQ(elapsed.front(), 16) << c.what;
    // The first call carries the frame's own 16 ms and the extra calls in the same frame carry 20,
    // so the two values show which argument reached which call.
    for (std::size_t n = 1; n < elapsed.size(); ++n) EXPECT_EQ(elapsed[n], 20) << c.what;
  }
}

// Walks one screen through the modes in table order, so each row also proves that the state of the
// row before it was undone: the combat sheets of mode 9 must be gone in mode 10, and the ground
// sheets of mode 12 in mode 13.
TEST_F(Main_Screen_Test, Each_Mode_Sets_Panels_Pointer_Button_Sheets_And_What_The_Passes_Draw) {
  struct Case {
    std::int32_t mode;
    bool command_line;
    std::vector<bool> panels;  // status bar, buttons, quadrant map, sector list, orders
    bool pointer, combat_sheets, ground_sheets;
    Page page;
    Scene scene;
  };
  // The set called views leaves out panel 2, the button bar; the sector views, both combats and
  // mode 14 use it.
  const std::vector<bool> all(5, true), none(5, false), views{true, false, true, true, true};
  const Case cases[] = {
      {0, false, all, true, false, false, Page::System_View, Scene::System},
      {1, false, none, false, false, false, Page::Progress_Wait, Scene::Nothing},
      {2, false, none, false, false, false, Page::Progress_Computer, Scene::Nothing},
      {3, false, views, true, false, false, Page::Sector_View_Space, Scene::Space_Sector_View},
      {4, false, views, true, false, false, Page::Sector_View_Ground, Scene::Ground_Sector_View},
      {5, false, views, true, false, false, Page::Sector_View_Space, Scene::Space_Sector_View},
      {6, false, views, true, false, false, Page::Sector_View_Ground, Scene::Ground_Sector_View},
      {7, false, views, true, true, false, Page::Space_Combat_Page, Scene::Space_Combat},
      {8, false, views, true, true, false, Page::Space_Combat_Page, Scene::Space_Combat},
      {9, false, views, true, true, false, Page::Space_Combat_Page, Scene::Space_Combat},
      {10, false, views, true, false, true, Page::Ground_Combat_Page, Scene::Ground_Combat},
      {11, false, views, true, false, true, Page::Ground_Combat_Page, Scene::Ground_Combat},
      {12, false, views, true, false, true, Page::Ground_Combat_Page, Scene::Ground_Combat},
      {13,
       false,
       {true, true, false, false, false},
       true,
       false,
       false,
       Page::System_View,
       Scene::Nothing},
      {13, true, none, true, false, false, Page::System_View, Scene::Nothing},
      {14, false, views, true, false, false, Page::System_View, Scene::System},
      {15, false, none, false, false, false, Page::Progress_Wait, Scene::Nothing},
  };
  for (const Case& c : cases) {
    // This flag is global, so it is set just for the mode change and cleared before the checks.
    // Only the second row for mode 13 raises it, and there it hides the two bars that the mode
    // otherwise keeps.
    Command_Line_Processing = c.command_line;
    // Values other than -1 go in first, so that the three checks for -1 below prove that the mode
    // change itself resets the bars.
    screen->Set_Movement_Progress(40);
    screen->Set_Combat_Progress(50);
    screen->Set_End_Of_Turn_Progress(60);
    screen->Set_Display_Mode(c.mode);
    Command_Line_Processing = false;
    const std::string what = "mode " + std::to_string(c.mode) + (c.command_line ? " cl" : "");
    EXPECT_EQ(Panels_Shown(), c.panels) << what;
    EXPECT_EQ(D().f_show_mouse_pointer, c.pointer) << what;
    EXPECT_EQ(D().f_combat_buttons_loaded, c.combat_sheets) << what;
    EXPECT_EQ(D().f_ground_combat_buttons_loaded, c.ground_sheets) << what;
    EXPECT_EQ(Page_Of_Mode(c.mode), c.page) << what;
    EXPECT_EQ(Scene_Of_Mode(c.mode), c.scene) << what;
    EXPECT_EQ(screen->f_movement_progress, -1) << what;
    EXPECT_EQ(screen->f_combat_progress, -1) << what;
    EXPECT_EQ(screen->f_end_of_turn_progress, -1) << what;
    // Panels are numbered from 1, and each must have been told the new mode, even one that is
    // hidden in it.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(screen->Panel(n)->f_display_mode, c.mode) << what;
  }
}

TEST_F(Main_Screen_Test, Panels_Take_Their_Places_And_Mode_Pictures) {
  // At creation no panel shows; showing them in mode 0 shows all five.
  EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, false));
  screen->Show_Panels(true);
  EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, true));
  struct Case {
    int panel;
    std::int32_t left, top, width, height;
    const char* system_picture;
    const char* combat_picture;
  };
  // The places fit 1024 by 768: the button bar is centred, (1024 - 578) / 2 = 223, and the lower
  // panels end at the bottom edge, as in 526 + 242 = 768. The lower panels overlap a little: panel
  // 3 ends at 302 while panel 4 starts at 284.
  const Case cases[] = {
      {1, 0, 0, 1024, 28, "Dlg_Main_InfoBar.bmp", "Dlg_Main_InfoBar.bmp"},
      {2, 223, 28, 578, 44, "Dlg_Main_ButtonBar.bmp", "Dlg_Main_ButtonBar.bmp"},
      {3, 0, 526, 302, 242, "Dlg_Main_CommandBar_QuadMap.bmp", "Dlg_Combat_CommandBar_QuadMap.bmp"},
      {4, 284, 580, 510, 188, "Dlg_Main_CommandBar_ShipList.bmp",
       "Dlg_Combat_CommandBar_ShipList.bmp"},
      {5, 784, 574, 240, 194, "Dlg_Main_CommandBar_Orders.bmp", "Dlg_Combat_CommandBar_Orders.bmp"},
  };
  auto file_of = [](const TDC_Main_Panel& p) {
    const std::string& path = p.f_background_file;
    // Cuts the folder off at the last slash of either kind. Without a slash find_last_of gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    return path.substr(path.find_last_of("\\/") + 1);
  };
  for (const Case& c : cases) {
    TDC_Main_Panel& p = *screen->Panel(c.panel);
    EXPECT_EQ(p.f_left, c.left) << c.panel;
    EXPECT_EQ(p.f_top, c.top) << c.panel;
    EXPECT_EQ(p.Get_Width(), c.width) << c.panel;
    EXPECT_EQ(p.Get_Height(), c.height) << c.panel;
    ASSERT_TRUE(p.f_dds_Background) << c.system_picture;
    EXPECT_EQ(file_of(p), c.system_picture);
  }
  // Mode 8 must swap the pictures of panels 3 to 5 and leave the two bars alone; going back to
  // mode 0 must bring the first set back.
  screen->Set_Display_Mode(8);
  for (const Case& c : cases) EXPECT_EQ(file_of(*screen->Panel(c.panel)), c.combat_picture);
  screen->Set_Display_Mode(0);
  for (const Case& c : cases) EXPECT_EQ(file_of(*screen->Panel(c.panel)), c.system_picture);
}

TEST_F(Main_Screen_Test, Panel_Visibility_Follows_The_Mode) {
  struct Case {
    std::int32_t mode;
    bool command_line, show;
    std::vector<bool> panels;
  };
  const std::vector<bool> all(5, true), none(5, false);
  // The show argument is not the last word. Mode 13 keeps its two bars even when asked to hide,
  // and with the command line flag it shows none even when asked to show. Mode 15 shows all five
  // here, although Set_Display_Mode(15) ends with none.
  const Case cases[] = {
      {0, false, true, all},
      {15, false, true, all},
      {7, false, true, {true, false, true, true, true}},
      {14, false, false, none},
      {13, false, false, {true, true, false, false, false}},
      {13, true, true, none},
  };
  for (const Case& c : cases) {
    // The mode is written straight to the field, so that Apply_Panel_Visibility is tested without
    // the other work of Set_Display_Mode.
    screen->f_display_mode = c.mode;
    Command_Line_Processing = c.command_line;
    screen->Apply_Panel_Visibility(c.show);
    Command_Line_Processing = false;
    EXPECT_EQ(Panels_Shown(), c.panels) << c.mode;
  }
}

TEST_F(Main_Screen_Test, Help_Of_The_Screen_And_Four_Panels_Waits_While_Busy) {
  struct Case {
    const char* name;
    const char* parent;
    bool shown;
  };
  // The parent's name counts with its letter case: help for Button 3 is held back under "DC Main
  // Button Panel" but shown under "dc main button panel". The orders panel and its buttons are not
  // held back.
  const Case cases[] = {
      {"tdc_main.main window", "", false},           {"DC MAIN STATUS BAR", "Main Window", false},
      {"Button 3", "DC Main Button Panel", false},   {"Button 3", "dc main button panel", true},
      {"DC Main Orders Panel", "Main Window", true}, {"Button 1", "DC Main Orders Panel", true},
      {"Dlg Research", "Main Window", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TDC_Main::Help_Shown_While_Busy(c.name, c.parent), c.shown) << c.name;
  int shown = 0;
  screen->On_Show_Help = [&shown](auto&&...) { ++shown; };
  screen->Set_Busy(true);
  screen->Show_Help("DC Main Ship List", "Main Window", 1, 0, 0, "", 0, 0, 0, 0, 0, nullptr);
  screen->Set_Busy(false);
  screen->Show_Help("DC Main Ship List", "Main Window", 1, 0, 0, "", 0, 0, 0, 0, 0, nullptr);
  // One call out of two got through. Help asked for while busy is dropped, not kept for later, or
  // the count would be 2.
  EXPECT_EQ(shown, 1);
}

TEST_F(Main_Screen_Test, Progress_Bars_Draw_Columns_Up_To_The_Value_In_Rising_Colour) {
  // The mode comes before the values, because a mode change sets all three bars back to -1.
  screen->Set_Display_Mode(1);
  screen->Set_Combat_Progress(100);
  screen->Set_Movement_Progress(0);
  screen->Set_End_Of_Turn_Progress(50);
  screen->Drawpage();
  const TPng_Picture frame = Present();
  // The left end and the top of the bar area: 512 - 327 = 185 and 768 / 3 = 256. Columns and rows
  // in the table count from there.
  const int x0 = 1024 / 2 - 327, y0 = 768 / 3;
  // Keeps the low 24 bits, so that the clear colour compares equal to a plain RGB pixel.
  const TRGB clear = DC_Controls::Clear_Colour & 0xFFFFFF;
  struct Case {
    int column, row;
    TRGB colour;
  };
  // The combat bar fills rows 22 to 26, the other two share rows 27 to 31, and rows 21 and 32 must
  // stay clear. The last column drawn is 0 for value 0, 327 for 50 and 653 for 100. A channel is
  // 100 + column x 0.3899: column 300 gives 217, which is 0xD9.
  const Case cases[] = {
      {0, 22, 0x640000},    // the combat bar starts at channel 100
      {100, 26, 0x8B0000},  // round(100 + 100 x 0.3899) = 139
      {398, 24, 0xFF0000},  // capped from column 398 on
      {653, 22, 0xFF0000},  // value 100: 654 columns
      {654, 22, clear},    {0, 21, clear},
      {0, 27, 0x000064},    // end of turn over movement in the shared rows
      {300, 31, 0x0000D9},  // 50 %: columns 0 to 327
      {328, 27, clear},     // movement 0 drew its one column under the blue one
      {0, 32, clear},
  };
  for (const Case& c : cases)
    EXPECT_EQ(At(frame, x0 + c.column, y0 + c.row), c.colour)
        << "column " << c.column << " row " << c.row;
  // Movement 0 alone draws one column.
  screen->Set_End_Of_Turn_Progress(-1);
  // A value of -1 draws no bar at all, unlike 0, which still draws its first column.
  screen->Set_Combat_Progress(-1);
  // Wipes the pixels of the first frame; otherwise the old red and blue bars would still be there
  // to be read.
  f->dx->ClearViewport(DC_Controls::Clear_Colour);
  screen->Drawpage();
  const TPng_Picture single = Present();
  EXPECT_EQ(At(single, x0, y0 + 29), 0x006400u);
  EXPECT_EQ(At(single, x0 + 1, y0 + 29), clear);
}

TEST_F(Main_Screen_Test, Page_Lines_Under_The_Status_Bar_Move_Down_Past_Avoided_And_Note_Lines) {
  struct Case {
    bool avoided, note;
    std::int32_t avoided_row, note_row, sector_row;
  };
  // Offsets from the start row, here 100. The first line sits 16 below it. An avoided line pushes
  // what follows down by 14 and a note line by 16, so with both the sector line lands at 16 + 14 +
  // 16 = 46.
  const Case cases[] = {
      {false, false, 0, 0, 16},
      {true, false, 16, 0, 30},
      {false, true, 0, 16, 32},
      {true, true, 16, 30, 46},
  };
  for (const Case& c : cases) {
    const TSystem_Page_Rows rows = System_Page_Rows(100, c.avoided, c.note);
    // A line that is not shown has row 0, not an offset from the start row.
    EXPECT_EQ(rows.Avoided, c.avoided ? 100 + c.avoided_row : 0);
    EXPECT_EQ(rows.Note, c.note ? 100 + c.note_row : 0);
    EXPECT_EQ(rows.Sector, 100 + c.sector_row) << c.avoided << c.note;
  }
}

TEST_F(Main_Screen_Test, A_Window_Opens_Once_And_Load_And_Save_Share_One_Place) {
  Probe_Windows({"Dlg Load Game", "Dlg Save Game", "Dlg Research"});
  screen->Launch_Dlg("Dlg Load Game");
  screen->Launch_Dlg("Dlg Save Game");
  screen->Launch_Dlg("Dlg Load Game");
  EXPECT_EQ(opened["Dlg Load Game"], 1);
  EXPECT_EQ(opened["Dlg Save Game"], 0);
  // The two names lead to the same place, so asking for the save window finds the load window that
  // occupies it. That is also why the launch of the save window did nothing.
  EXPECT_EQ(screen->Open_Window("Dlg Save Game")->f_name, "Dlg Load Game");
  EXPECT_TRUE(screen->Is_Busy());
  // A name with no class opens nothing.
  screen->Launch_Dlg("Dlg Not Built");
  EXPECT_FALSE(screen->Window_Open("Dlg Not Built"));
  Close("Dlg Load Game", 1);
  EXPECT_FALSE(screen->Window_Open("Dlg Load Game"));
  EXPECT_FALSE(screen->Is_Busy());
  // Nothing opens while a turn is processed from the command line.
  Command_Line_Processing = true;
  screen->Launch_Dlg("Dlg Research");
  Command_Line_Processing = false;
  EXPECT_EQ(opened["Dlg Research"], 0);
}

TEST_F(Main_Screen_Test, The_Start_Menu_Waits_For_The_Message_Box_And_Clears_The_Game) {
  Probe_Windows({"Dlg Start Menu", "Dlg Research"});
  screen->Show_Message("Title", "Text", 1, 1, 0);
  screen->Launch_Dlg("Dlg Start Menu");
  screen->Launch_Dlg("Dlg Research");
  EXPECT_FALSE(screen->Window_Open("Dlg Start Menu"));
  // Just one entry: the start menu waits for the box, while the research window asked for after it
  // adds nothing to the queue.
  ASSERT_EQ(screen->f_queue.size(), 1u);
  EXPECT_EQ(screen->f_queue[0].Kind, 2);
  Answer_Message(true);
  EXPECT_TRUE(screen->Window_Open("Dlg Start Menu"));
  EXPECT_TRUE(screen->f_queue.empty());
  // Asked for during a game: every window goes, the panels hide, busy is forced.
  Close("Dlg Start Menu", 0);
  // The start menu leaves the busy state forced on. Lifting the force first lets the Set_Busy call
  // after it take effect.
  screen->Force_Busy(false, false);
  screen->Set_Busy(false);
  screen->Show_Panels(true);
  // Opens one window of each sort, a named one, a progress window and a selection list, so that
  // the start menu has all three to clear away.
  screen->Launch_Dlg("Dlg Research");
  screen->Open_Progress(false, false);
  screen->Show_Selection_List("Pick", {"a", "b"}, 3);
  screen->Launch_Dlg("Dlg Start Menu");
  EXPECT_FALSE(screen->Window_Open("Dlg Research"));
  EXPECT_FALSE(screen->f_dlg_progress_slots[1]);
  EXPECT_FALSE(screen->f_dlg_selection_list);
  EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, false));
  // The forced state outranks the plain one, so this call cannot end it.
  screen->Set_Busy(false);
  EXPECT_TRUE(screen->Is_Busy());
}

TEST_F(Main_Screen_Test, A_Closed_Question_Reaches_Only_Its_Callback) {
  struct Case {
    std::int32_t pending_input, tag;
    bool ok;
    std::vector<std::string> calls;
    std::int32_t state;
  };
  // OK with a pending order input reports to the order handler first and then to the callback, and
  // no state is requested. Cancel reaches the callback alone, even with input 4 pending. The tag,
  // 11 here, comes back to the callback unchanged.
  const Case cases[] = {
      {4, 11, false, {"callback 11 0"}, 0},
      {4, 11, true, {"order 4 1", "callback 11 1"}, 0},
      {0, 11, false, {"callback 11 0"}, 0},
      {0, 11, true, {"callback 11 1"}, Master_State::Turn_Ended},
  };
  for (const Case& c : cases) {
    // A new list for each case. The handlers hold it by reference, so both are set again in every
    // pass rather than once before the loop.
    std::vector<std::string> calls;
    // Clears the state requested by an earlier case, so that the check at the end sees this case's
    // request alone.
    Master_State_Machine->Set_State(0);
    screen->f_pending_input = c.pending_input;
    screen->On_Order_Input_Answer = [&calls](std::int32_t input, std::uint8_t result,
                                             const std::string&) {
      calls.push_back("order " + std::to_string(input) + " " + std::to_string(result));
    };
    screen->Show_Message_With_Callback(
        "Q", "Text", 2, c.tag, [&calls](std::int32_t tag, std::uint8_t result) {
          calls.push_back("callback " + std::to_string(tag) + " " + std::to_string(result));
        });
    Answer_Message(c.ok);
    EXPECT_EQ(calls, c.calls) << c.pending_input << " " << c.ok;
    EXPECT_EQ(Master_State_Machine->Get_Pending_State(), c.state);
  }
}

// The game menu's computer players (item 6) and password reset (item 10)
// both ask for the game's password first and open the login window in
// their mode only when it matches.
TEST_F(Main_Screen_Test, The_Game_Password_Must_Match_Its_Stored_Hash_Exactly) {
  Probe_Windows({"Dlg Game Menu", "Dlg Login"});
  Game_Options = std::make_unique<TGame_Options>();
  // The game keeps the hash of the password, not its text. Letter case and a trailing space
  // therefore count, as the refused entries in the table show.
  Game_Options->f_host_password = Hash_Password("Vela Nine");
  struct Case {
    int item;
    const char* typed;
    bool login;
  };
  const Case cases[] = {{6, "vela nine", false}, {6, "VELA NINE", false},  {6, "Vela Nine ", false},
                        {6, "Vela Nine", true},  {10, "vela nine", false}, {10, "Vela Nine", true}};
  for (const Case& c : cases) {
    screen->Launch_Dlg("Dlg Game Menu");
    Close("Dlg Game Menu", c.item);
    EXPECT_FALSE(screen->Window_Open("Dlg Login")) << "not before the password";
    ASSERT_TRUE(screen->f_dlg_message);
    // Kind 4 is the message box with an edit box, which the next step writes into.
    ASSERT_EQ(screen->f_dlg_message->Get_Kind(), 4);
    screen->f_dlg_message->f_edit_box->f_text = c.typed;
    Answer_Message(true);
    EXPECT_EQ(screen->Window_Open("Dlg Login"), c.login) << c.typed;
    if (c.login) {
      // The first opening value is the login window's mode: menu item 6 gives 3 and item 10 gives
      // 4.
      EXPECT_EQ(Probe("Dlg Login")->Opening.Values,
                (std::vector<std::int32_t>{c.item == 6 ? 3 : 4, 0}));
      Close("Dlg Login", 0);
    } else {
      // A wrong password brings up a second box with its own title. It must be answered here, or
      // it would still be open when the next case starts.
      ASSERT_TRUE(screen->f_dlg_message) << c.typed;
      EXPECT_EQ(screen->f_dlg_message->f_title, Main_Strings_Text(Sec::DC_Main, 71));
      Answer_Message(true);
    }
  }
  Game_Options.reset();
}

TEST_F(Main_Screen_Test, A_Combat_Command_Runs_Only_When_Its_Question_Is_Accepted) {
  for (const bool ok : {false, true}) {
    std::vector<bool> answers;
    screen->Ask_Combat_Confirmation("Confirm", "Text",
                                    [&answers](bool yes) { answers.push_back(yes); });
    ASSERT_TRUE(screen->f_dlg_message);
    EXPECT_EQ(screen->f_dlg_message->f_title, "Confirm");
    Answer_Message(ok);
    EXPECT_EQ(answers, std::vector<bool>{ok});
    // The stored callback is let go once it has been answered, so a later box cannot run it again.
    EXPECT_FALSE(screen->f_combat_confirmation);
    EXPECT_EQ(screen->f_pending_input, 0) << "no order waits for the answer";
  }
  // With a box already open the question is not asked and counts as a no.
  screen->Show_Message("Other", "Text", 3, 1, 0);
  std::vector<bool> answers;
  screen->Ask_Combat_Confirmation("Confirm", "Text",
                                  [&answers](bool yes) { answers.push_back(yes); });
  // The no arrives before Ask_Combat_Confirmation returns, so a caller must be ready for its
  // callback to run inside the call. The open box stays as it was.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(screen->f_dlg_message->f_title, "Other");
}

TEST_F(Main_Screen_Test, A_Cancelled_Load_Returns_To_Where_It_Was_Opened_From) {
  Probe_Windows({"Dlg Start Menu", "Dlg Load Game", "Dlg Game Menu"});
  screen->Launch_Dlg("Dlg Start Menu");
  // Result 4 of the start menu asks for the load window, as result 2 of the game menu does further
  // down. Result 1 of the load window stands for a cancel in both halves.
  Close("Dlg Start Menu", 4);
  EXPECT_TRUE(screen->Window_Open("Dlg Load Game"));
  Close("Dlg Load Game", 1);
  EXPECT_TRUE(screen->Window_Open("Dlg Start Menu"));
  // The flag that remembers the way back is used up by the return. Were it still set, the cancel
  // after the game menu would open the start menu too.
  EXPECT_FALSE(screen->f_load_from_start_menu);
  Close("Dlg Start Menu", 0);
  // Lifts the busy state that the start menu forces; the last check of this test would fail
  // without it.
  screen->Force_Busy(false, false);
  screen->Launch_Dlg("Dlg Game Menu");
  Close("Dlg Game Menu", 2);
  EXPECT_TRUE(screen->Window_Open("Dlg Load Game"));
  Close("Dlg Load Game", 1);
  EXPECT_FALSE(screen->Window_Open("Dlg Start Menu"));
  EXPECT_FALSE(screen->Is_Busy());
}

TEST_F(Main_Screen_Test, Messages_Queue_Behind_An_Open_Box_Or_List) {
  screen->Show_Message("First", "1", 1, 1, 0);
  screen->Show_Message("Second", "2", 1, 1, 0);
  screen->Show_Message("Third", "3", 1, 1, 0);
  // The first message opens at once and never enters the queue, so three requests leave two
  // entries, in the order they were asked for.
  ASSERT_EQ(screen->f_queue.size(), 2u);
  EXPECT_EQ(screen->f_queue[0].Title, "Second");
  EXPECT_EQ(screen->f_queue[1].Title, "Third");
  Answer_Message(true);
  EXPECT_EQ(screen->f_dlg_message->f_title, "Second");
  // Opening the second message removes its entry, so the third is the one left. Each answer moves
  // the queue on by one.
  ASSERT_EQ(screen->f_queue.size(), 1u);
  Answer_Message(true);
  Answer_Message(true);
  EXPECT_FALSE(screen->f_dlg_message);
  // With only a list open a plain message waits; one with a callback opens.
  screen->Show_List("List", {"a"});
  screen->Show_Message("Plain", "p", 1, 1, 0);
  EXPECT_FALSE(screen->f_dlg_message);
  screen->Show_Message_With_Callback("Asked", "q", 2, 5, [](std::int32_t, std::uint8_t) {});
  ASSERT_TRUE(screen->f_dlg_message);
  EXPECT_EQ(screen->f_dlg_message->f_title, "Asked");
  // A question with a callback behind an open box waits for it, then opens.
  int answers = 0;
  screen->Show_Message_With_Callback("Later", "q", 2, 6,
                                     [&answers](std::int32_t, std::uint8_t) { ++answers; });
  Answer_Message(true);
  ASSERT_TRUE(screen->f_dlg_message);
  // The plain message asked for earlier is still held up by the open list. The question overtakes
  // it because it has a callback, so the order of asking holds only among messages that may open.
  EXPECT_EQ(screen->f_dlg_message->f_title, "Later");
  Answer_Message(true);
  EXPECT_EQ(answers, 1);
}

TEST_F(Main_Screen_Test, Three_Progress_Windows_At_Most_And_The_Pointer_Follows_Them) {
  D().f_show_mouse_pointer = true;
  TDC_Dlg_Progress* windows[4] = {};
  // Opens three windows with different flags: (true, false), (false, true) and (false, false). All
  // three must get a slot.
  for (int n = 0; n < 3; ++n) windows[n] = screen->Open_Progress(n == 0, n == 1);
  EXPECT_FALSE(D().f_show_mouse_pointer);
  // Shows the pointer again by hand, so that the refused fourth window can be seen to leave it
  // alone.
  D().f_show_mouse_pointer = true;
  windows[3] = screen->Open_Progress(false, false);
  EXPECT_EQ(windows[3], nullptr);
  EXPECT_TRUE(D().f_show_mouse_pointer);
  // Slots and names count from 1, so the third window, at index 2 here, is number 3.
  EXPECT_EQ(windows[2]->f_name, "Dlg Progress 3");
  EXPECT_FALSE(screen->Is_Busy());
  screen->Close_Progress(windows[1]);
  // Two windows are still open, so closing one hides the pointer again. It comes back with the
  // last close.
  EXPECT_FALSE(D().f_show_mouse_pointer);
  screen->Close_Progress(windows[0]);
  screen->Close_Progress(windows[2]);
  EXPECT_TRUE(D().f_show_mouse_pointer);
  // The slots are looked at after a frame has run, so this test does not demand that
  // Close_Progress empties them itself.
  screen->Timer(0);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(screen->f_dlg_progress_slots[slot]);
  // There are three slots, so number 4 has no name and gives an empty text.
  EXPECT_EQ(TDC_Main::Get_Progress_Name(4), "");
}

TEST_F(Main_Screen_Test, Busy_State_Can_Be_Forced_Either_Way) {
  struct Case {
    bool busy, force, value, is_busy;
  };
  // The first argument of Force_Busy switches the force on and the second is the value it imposes.
  // With the force off the value is ignored, as in the last row, and the plain busy state decides.
  const Case cases[] = {{true, false, false, true},
                        {true, true, false, false},
                        {false, true, true, true},
                        {false, false, true, false}};
  for (const Case& c : cases) {
    screen->Set_Busy(c.busy);
    screen->Force_Busy(c.force, c.value);
    EXPECT_EQ(screen->Is_Busy(), c.is_busy) << c.busy << c.force << c.value;
    // The panel follows the plain busy state, not the forced one: in the second row Is_Busy() is
    // false while panel 4 stays disabled.
    EXPECT_EQ(screen->Panel(4)->f_enabled, !c.busy);
  }
}

TEST_F(Main_Screen_Test, Full_Screen_Windows_Stack_The_Panels_At_1024_By_768) {
  screen->Show_Panels(true);
  // One panel is hidden beforehand, so that a true restore differs from simply showing all five.
  screen->Panel(2)->Set_Visible(false);
  screen->Hide_Panels_For_Window();
  screen->Hide_Panels_For_Window();
  EXPECT_TRUE(screen->f_full_screen_window);
  // Every call to hide saves the current visibility, even when the panels are already hidden. The
  // first level holds the real state and the second holds five hidden panels.
  EXPECT_EQ(screen->f_panel_stack_top, 2);
  EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, false));
  screen->Restore_Panels_After_Window();
  EXPECT_FALSE(screen->f_full_screen_window);
  // The first restore takes back the second level, which was all hidden. It takes as many restores
  // as hides to see the panels again, while the full screen flag is already down after the first.
  EXPECT_EQ(Panels_Shown(), std::vector<bool>(5, false));
  screen->Restore_Panels_After_Window();
  EXPECT_EQ(Panels_Shown(), (std::vector<bool>{true, false, true, true, true}));
  EXPECT_EQ(screen->f_panel_stack_top, 0);
}

TEST(Main_Screen_Large, A_Full_Screen_Window_Leaves_The_Panels_At_1280_By_1024) {
  // This test builds its own frame, host and display object, because it needs another screen size
  // than the 1024 by 768 of the other tests.
  Render_Test_Framework big(1280, 1024);
  if (!big.dx) GTEST_SKIP() << "no offscreen OpenGL: " << big.failure;
  std::vector<std::string> reports;  // the basic sheets' missing pictures
  Install_Host(std::make_unique<TTest_Host>(reports));
  Create_Display_Object(*big.dx);
  // Declared outside the inner block, so the form outlives the screen that holds its address. The
  // block ends the screen before the display object and the host are taken away.
  TCounting_Host_Form form;
  {
    TDC_Main screen(big.dx.get(), &form, nullptr);
    screen.Show_Panels(true);
    screen.Hide_Panels_For_Window();
    EXPECT_FALSE(screen.f_full_screen_window);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(screen.Panel(n)->f_visible) << n;
    // Panel 5 keeps to the right edge: 1280 - 240 = 1040 here, against 784 on the smaller screen.
    EXPECT_EQ(screen.Panel(5)->f_left, 1280 - 240);
  }
  Free_Display_Object();
  Install_Host(nullptr);
}

TEST_F(Main_Screen_Test, A_Frame_Counts_At_Most_500_Ms) {
  // The cap is inclusive: 500 passes unchanged, 500.5 becomes 500, and a stall of ten seconds also
  // counts as 500.
  const std::pair<double, double> cases[] = {{499, 499}, {500, 500}, {500.5, 500}, {10000, 500}};
  for (const auto& [elapsed, used] : cases) {
    screen->Timer_Step(elapsed);
    EXPECT_EQ(clocks.Last_Elapsed["music"], used) << elapsed;
    EXPECT_EQ(clocks.Last_Elapsed["orders"], used) << elapsed;
  }
}

TEST_F(Main_Screen_Test, Busy_Pauses_The_Modes_Work_But_Not_The_Other_Clocks) {
  struct Case {
    std::int32_t mode;
    bool busy;
    std::map<std::string, int> calls;
  };
  const std::map<std::string, int> always{{"music", 1},     {"help", 1},     {"generation", 1},
                                          {"placement", 1}, {"transfer", 1}, {"state machine", 1}};
  auto with = [&always](std::map<std::string, int> extra) {
    // The mode's own clocks are joined with the ones that run in every row. The argument is a
    // copy, so the shared set is not changed.
    extra.insert(always.begin(), always.end());
    return extra;
  };
  const Case cases[] = {
      {0, false, with({{"system view", 1}, {"orders", 1}})},
      {0, true, always},
      {2, false, with({{"orders", 1}})},
      {14, false, with({{"replay", 1}})},
      {14, true, always},
      {15, false, with({{"orders", 1}})},
      {13, false, always},
  };
  for (const Case& c : cases) {
    screen->f_display_mode = c.mode;
    screen->Set_Busy(c.busy);
    // A white message serves as a probe for the fading: 60 ms is enough for one step, from
    // 0xFFFFFF to 0xFDFDFD, and a busy frame must leave it white.
    screen->Add_Status_Message("news", 0xFFFFFF);
    clocks.Calls.clear();
    screen->Timer_Step(60);
    // Comparing whole maps also catches a clock that ran though it should not, and one that ran
    // twice.
    EXPECT_EQ(clocks.Calls, c.calls) << c.mode << " busy " << c.busy;
    EXPECT_EQ(screen->f_status_message_colors.back(), c.busy ? 0xFFFFFFu : 0xFDFDFDu) << c.mode;
    // Texts and colours are two lists with matching positions, so they are cleared together.
    screen->f_status_messages.clear();
    screen->f_status_message_colors.clear();
  }
}

TEST_F(Main_Screen_Test, Status_Messages_Fade_By_Two_Every_50_Ms_And_Go_When_Black) {
  screen->Add_Status_Message("dim", 0x050100);
  // Each channel loses two and stops at 0: red goes 5, 3, 1, 0 and green goes 1, 0. A message that
  // has just turned black is still kept; the next fade removes it.
  const std::uint32_t steps[] = {0x030000, 0x010000, 0x000000};
  for (const std::uint32_t colour : steps) {
    screen->Fade_Status_Messages();
    ASSERT_EQ(screen->f_status_message_colors.size(), 1u);
    EXPECT_EQ(screen->f_status_message_colors[0], colour);
  }
  screen->Fade_Status_Messages();
  EXPECT_TRUE(screen->f_status_messages.empty());
  // The fading clock: 51 ms after two frames of 25.5 ms, not before.
  screen->Update_Status_Messages(30);
  // With no message to fade the clock does not run up, so a new message gets its full time before
  // the first step.
  EXPECT_EQ(screen->f_status_message_timer, 0);
  screen->Add_Status_Message("white", 0xFFFFFF);
  screen->Update_Status_Messages(25.5);
  EXPECT_EQ(screen->f_status_message_colors[0], 0xFFFFFFu);
  screen->Update_Status_Messages(25.5);
  EXPECT_EQ(screen->f_status_message_colors[0], 0xFDFDFDu);
  // The clock starts again from 0 after a step; the 1 ms beyond 50 is not carried over.
  EXPECT_EQ(screen->f_status_message_timer, 0);
}

TEST_F(Main_Screen_Test, The_Camera_Scrolls_Within_Two_Pixels_Of_An_Edge) {
  struct Case {
    std::int32_t mode, camera_mode, x, y;
    float dx, dy, angle, distance;
  };
  // 120 ms: raw steps of 10 (no speed level in the game settings).
  const Case cases[] = {
      {0, 1, 2, 300, -10, 0, 0, 0},
      {0, 1, 3, 300, 0, 0, 0, 0},
      {0, 1, 1022, 300, 10, 0, 0, 0},
      {0, 1, 500, 0, 0, -10, 0, 0},
      {0, 2, 0, 766, 0, 0, -0.0314159f, 10},
      {13, 1, 0, 300, 0, 0, 0, 0},
      {7, 1, 0, 300, 0, 0, 0, 0},
      {7, 10, 0, 300, -10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    screen->f_display_mode = c.mode;
    D().f_view_mode = c.camera_mode;
    // The camera is put back for each case, because Edge_Scroll adds to the values it finds.
    D().f_camera_x = 100;
    D().f_camera_y = 200;
    D().f_camera_angle = 0;
    D().f_camera_distance = 700;
    Mouse_At(c.x, c.y);
    screen->Edge_Scroll(120);
    const std::string what = std::to_string(c.mode) + " at " + std::to_string(c.x);
    EXPECT_FLOAT_EQ(D().f_camera_x, 100 + c.dx) << what;
    // The camera's y runs against the screen's: at the top edge dy is -10 and the camera goes from
    // 200 to 210.
    EXPECT_FLOAT_EQ(D().f_camera_y, 200 - c.dy) << what;
    EXPECT_NEAR(D().f_camera_angle, c.angle, 1e-6) << what;
    EXPECT_FLOAT_EQ(D().f_camera_distance, 700 + c.distance) << what;
  }
}

TEST_F(Main_Screen_Test, The_End_Of_Turn_Warning_Lists_Only_What_Still_Waits) {
  auto s = [](int n) { return Main_Strings_Text(Sec::DC_Main, n); };
  // Builds an expected line in two steps: the count replaces the line's own placeholder, then
  // entry 102 is replaced by a separator. The last line takes separator 106 and those before it
  // take 105.
  auto line = [&s](int template_entry, int placeholder, int count, int separator) {
    std::string text =
        Replace_Placeholder(s(template_entry), s(placeholder), std::to_string(count));
    return Replace_Placeholder(text, s(102), s(separator));
  };
  const std::string greeting = Replace_Placeholder(s(92), s(100), "Regent Ilsa");
  struct Case {
    bool has_empire;
    TEnd_Turn_Counts counts;
    std::vector<std::string> lines;
  };
  // Counts of zero or less give no line, so -3 is skipped like 0. With nothing waiting, the
  // heading from entry 93 goes too. One and several use different entries: the third count takes
  // 97 for 1 and 96 for 2, the fifth 117 for 1 and 116 for 2.
  const Case cases[] = {
      {true, {}, {greeting, "", s(90)}},
      {false, {}, {s(90)}},
      {true,
       {5, 0, 1, 0, 2},
       {greeting, s(93), line(94, 101, 5, 105), line(97, 103, 1, 105), line(116, 104, 2, 106), "",
        s(90)}},
      {true,
       {0, -3, 2, 1, 1},
       {greeting, s(93), line(96, 103, 2, 105), line(99, 104, 1, 105), line(117, 104, 1, 106), "",
        s(90)}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(End_Turn_Warning_Lines(c.has_empire, "Regent Ilsa", c.counts), c.lines);
  // If both entries held the same text, the rows above could not tell the two forms apart.
  EXPECT_NE(s(97), s(96));
}

TEST_F(Main_Screen_Test, The_Warnings_OK_Ends_The_Turn_And_The_First_Turn_Asks_State_4) {
  screen->Show_End_Turn_Warning();
  ASSERT_TRUE(screen->f_dlg_message);
  EXPECT_EQ(screen->f_dlg_message->Get_Kind(), 2);
  // The warning does not make the screen busy while it waits for its answer.
  EXPECT_FALSE(screen->Is_Busy());
  Answer_Message(true);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
  // Not while a message box is open.
  Master_State_Machine->Set_State(0);
  screen->Show_Message("Open", "box", 1, 1, 0);
  screen->Show_End_Turn_Warning();
  // The box that was open keeps its place; the warning does not replace it.
  EXPECT_EQ(screen->f_dlg_message->f_title, "Open");
  // End_Turn goes ahead although the message box is still open, and for the first turn it requests
  // First_Turn rather than Turn_Ended.
  EXPECT_TRUE(screen->End_Turn(true));
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::First_Turn);
}

}  // namespace
