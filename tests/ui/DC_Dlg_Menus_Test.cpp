// The start menu, the game and utility menus and the quick start window on
// the shipped content without a display: which buttons close the start
// menu and with what choice, continue offered only for an existing last
// game, the set-up question, the game type window, the 45-step reload with its progress, a failed
// step and the utility menu after Ctrl+U; the game menu's choices, its
// disabled map button and its password-reset button; the quick start's list
// of the configured empires that load, its zoom regions, and OK refused
// until an empire is chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"
#include "ui/windows/setup/DC_Dlg_Select_Game_Type.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"
#include "ui/windows/setup/DC_Dlg_Utility_Menu.h"

namespace {

// Sets the stored options to a state in which a click on a new game goes straight to the game type
// window, with no last game to continue.
class DC_Dlg_Menus : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Intro_Shown = true;
    Machine_Options->Last_Saved_Game.clear();
    // Value 1 would bring up the set-up question first; 2 is what a yes to that question stores.
    Machine_Options->Setup_Detail_Mode = 2;
    // Written out too, so that a later load of the options finds the same values as the ones in
    // memory.
    Machine_Options->Save();
  }
};

// A start menu whose reload steps are only recorded with the percentage the
// progress window showed as each began; step `failing` fails.
struct Recorded_Start_Menu {
  TDC_Dlg_StartMenu menu{nullptr, nullptr};
  // The two lists grow together: shown[i] is the percentage seen as steps[i] began.
  std::vector<int> steps, shown;
  // No step has the number 0, so by default all of them succeed.
  int failing = 0;
  Recorded_Start_Menu() {
    menu.Set_Name_Centered(TDC_Dlg_StartMenu::Window_Name, true);
    menu.Set_Visible(true);
    // Stands in for the real loading. The hook keeps the address of this struct, so a copied or
    // moved struct would still record into the old one.
    menu.f_reload_step = [this](int n) {
      steps.push_back(n);
      // A step that runs without a progress window is recorded as -1, which no percentage can
      // equal.
      shown.push_back(menu.f_dlg_progress ? menu.f_dlg_progress->f_percent : -1);
      return n != failing;
    };
  }
  // Presses main button n; a game type window it opens is answered with OK
  // on the type it shows first.
  void Click(int n) {
    menu.Main_Button_Clicked(TDC_Dlg_StartMenu::Button_Stem + std::to_string(n));
    Choose_Game_Type();
  }
  // Does nothing when no game type window is open, for instance while the set-up question is still
  // waiting for its answer. chosen_type then stays as it was.
  void Choose_Game_Type() {
    if (!menu.f_dlg_select_game_type) return;
    // Read before the sweep below, which removes the closed window.
    chosen_type = menu.f_dlg_select_game_type->f_folder_name;
    menu.f_dlg_select_game_type->Button_Clicked(TDC_Dlg_Select_Game_Type::OK_Button_Name);
    menu.m_Kill_Any_Dead_Controls();
  }
  std::string chosen_type;
  // Frames of 20 ms until the reload ends (at most a hundred), each with its
  // kill sweep.
  void Run_Reload() {
    // A full reload takes 44 recorded steps at one for each 20 ms frame, so a hundred frames leave
    // room to spare, and a reload that gets stuck fails its test instead of hanging it.
    for (int frame = 0; frame < 100 && menu.f_reload_on; ++frame) menu.TimerFired(20);
  }
  // Buttons are stored under their own numbers, 1 to 8.
  bool Button_Enabled(int n) const { return menu.f_main_buttons[std::size_t(n)]->f_enabled; }
};

TEST_F(DC_Dlg_Menus, StartMenuButtonsCloseAtOnceOrAfterTheReload) {
  // Button 3, continue, is left out because it depends on a last game and has its own test. Button
  // 7 neither closes the menu nor reloads.
  struct Case {
    int button;
    bool closes_at_once, reloads;
  };
  // The credits (7) run inside the start menu.
  for (const Case& c :
       {Case{1, false, true}, Case{2, false, true}, Case{4, true, false}, Case{5, false, true},
        Case{6, true, false}, Case{7, false, false}, Case{8, true, false}}) {
    SCOPED_TRACE(c.button);
    // Clears the type that the previous case made active, so the folder compared below must come
    // from this click.
    Path_Settings->Set_Game_Type("", "", true, false);
    Recorded_Start_Menu start;
    start.Click(c.button);
    EXPECT_EQ(start.menu.Get_Choice(), std::uint32_t(c.button));
    EXPECT_EQ(start.menu.f_kill_object, c.closes_at_once);
    EXPECT_EQ(start.menu.f_reload_on, c.reloads);
    if (!c.reloads) continue;
    // The tutorial plays the standard game; a new game the type chosen.
    EXPECT_EQ(Path_Settings->Get_Game_Type_Folder_Name(),
              c.button == 5 ? TDC_Dlg_StartMenu::Standard_Game_Type : start.chosen_type);
    // Every button is locked until the steps are done, so a second choice cannot be made in the
    // middle of a reload.
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(start.Button_Enabled(i)) << "during the reload";
    start.Run_Reload();
    EXPECT_TRUE(start.menu.f_kill_object) << "closed after the reload";
    EXPECT_EQ(start.menu.Get_Choice(), std::uint32_t(c.button));
  }
  // Path_Settings is shared, so the type from the last reloading case is cleared here too.
  Path_Settings->Set_Game_Type("", "", true, false);
}

TEST_F(DC_Dlg_Menus, ContinueIsOfferedOnlyWhileTheLastGameExists) {
  const std::string file = (Settings_Folder() / "last_game.gam").string();
  // The unnamed stream closes at the end of this statement, so the file is complete on disk before
  // a menu looks for it.
  std::ofstream(file) << "game";
  struct Case {
    std::string last_game;
    bool enabled;
  };
  // The three cases are no name at all, a name whose file does not exist, and the file just
  // written.
  for (const Case& c : {Case{"", false}, Case{file + ".gone", false}, Case{file, true}}) {
    SCOPED_TRACE(c.last_game);
    Machine_Options->Last_Saved_Game = c.last_game;
    Machine_Options->Save();
    Recorded_Start_Menu start;
    start.menu.Draw_Control();
    EXPECT_EQ(start.Button_Enabled(3), c.enabled);
    // Button 4 serves as the control: only continue depends on the last game.
    EXPECT_TRUE(start.Button_Enabled(4));
    // Click calls the handler directly and bypasses the button's enabled state, so the menu closes
    // in all three cases, the disabled ones included.
    start.Click(3);
    EXPECT_TRUE(start.menu.f_kill_object);
  }
}

TEST_F(DC_Dlg_Menus, TheReloadRunsFortyFiveStepsAndAFailedStepLeavesTheMenuOpen) {
  Recorded_Start_Menu start;
  // Step 17 is recorded before it fails, so steps 2 to 17 make 16 entries. The last percentage is
  // that of 15 finished steps: 15 * 100 / 45 = 33.3, shown as 33.
  start.failing = 17;
  start.Click(2);
  start.Run_Reload();
  ASSERT_EQ(start.steps.size(), 16u) << "steps 2 to 17 ran";
  EXPECT_EQ(start.shown.front(), 0);
  EXPECT_EQ(start.shown.back(), 33) << "15 gains of 100 / 45 before step 17";
  // A failed reload still ends at 100. f_reload_failed is what tells it from a complete one.
  EXPECT_EQ(start.menu.f_progress, 100);
  EXPECT_TRUE(start.menu.f_reload_failed);
  EXPECT_FALSE(start.menu.f_kill_object) << "the start menu stays open";
  EXPECT_EQ(start.menu.f_dlg_progress, nullptr) << "the progress window has closed";
  EXPECT_TRUE(start.Button_Enabled(1));

  // Choosing again runs every step from the first.
  start.steps.clear();
  start.shown.clear();
  // Taking the failure away lets the same menu go through, which shows that nothing from the
  // failed run holds it back.
  start.failing = 0;
  start.Click(1);
  start.Run_Reload();
  ASSERT_EQ(start.steps.size(), 44u);
  EXPECT_EQ(start.steps.front(), 2);
  EXPECT_EQ(start.steps.back(), 45);
  // The share is worked out afresh from the step and rounded once, so rounding errors must not add
  // up: before step 45, i is 43 and 4300 / 45 = 95.6 shows as 96.
  for (std::size_t i = 0; i < start.shown.size(); ++i)
    EXPECT_EQ(start.shown[i], std::lround(double(i) * 100.0 / 45.0)) << "before step " << i + 2;
  EXPECT_TRUE(start.menu.f_kill_object);
  EXPECT_EQ(start.menu.Get_Choice(), 1u);
}

TEST_F(DC_Dlg_Menus, TheReloadTakesAStepOnlyEvery20Milliseconds) {
  Recorded_Start_Menu start;
  start.Click(2);
  // Short frames add up: ten of 5 ms make 50 ms, which holds two full spans of 20 ms with 10 ms
  // left over.
  for (int frame = 0; frame < 10; ++frame) start.menu.TimerFired(5);
  EXPECT_EQ(start.menu.f_step, 2) << "50 ms gave two steps";
}

TEST_F(DC_Dlg_Menus, CtrlUReloadsThenOpensTheUtilityMenuWhichOnlyItsCloseButtonCloses) {
  Recorded_Start_Menu start;
  std::uint16_t key = TDC_Dlg_StartMenu::Key_U;
  // The key is reported as not handled although it opens the game type window.
  EXPECT_FALSE(start.menu.Handle_Key_Down(key, Shift_State::Ctrl));
  EXPECT_FALSE(start.menu.f_reload_on) << "the game type comes first";
  start.Choose_Game_Type();
  ASSERT_TRUE(start.menu.f_reload_on);
  start.Run_Reload();
  // After Ctrl+U the end of the reload opens the utility menu instead of closing the start menu.
  EXPECT_FALSE(start.menu.f_kill_object);
  ASSERT_NE(start.menu.f_dlg_utility_menu, nullptr);
  // This reference is good only until the sweep below removes the closed utility menu.
  TDC_Dlg_Utility_Menu& utility = *start.menu.f_dlg_utility_menu;
  EXPECT_EQ(utility.f_name, TDC_Dlg_StartMenu::Utility_Menu_Name);
  std::uint16_t esc = 27;
  EXPECT_TRUE(utility.Handle_Key_Down(esc, 0));
  utility.f_control_buttons[1]->f_on_click(utility.Control_Name(1), 1, 0);
  EXPECT_FALSE(utility.f_kill_object) << "neither Esc nor a control button closes it";
  EXPECT_EQ(utility.Close_Name(), "TDC_Dlg_Utility_Menu.Close Button");
  utility.f_close_button->f_on_click(utility.Close_Name(), 1, 0);
  start.menu.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(start.menu.f_dlg_utility_menu, nullptr);
  // The request made by Ctrl+U is used up once the utility menu has gone.
  EXPECT_FALSE(start.menu.f_utility_after_reload);
  EXPECT_FALSE(start.menu.f_kill_object) << "back at the start menu";
}

TEST_F(DC_Dlg_Menus, TheSetUpQuestionIsAskedWhileTheHelpOptionIs1) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Set in each round, because a yes stores 2 and the question would not be asked again.
    Machine_Options->Setup_Detail_Mode = 1;
    Machine_Options->Save();
    Recorded_Start_Menu start;
    // The helper finds no game type window yet, since the question comes first, so the type is
    // chosen separately further down.
    start.Click(1);
    ASSERT_NE(start.menu.f_dlg_message, nullptr);
    EXPECT_FALSE(start.menu.f_reload_on) << "waits for the answer";
    // The message's OK button stands for yes and its close button for no.
    start.menu.f_dlg_message->Button_Clicked(yes ? TDC_Dlg_Message::OK_Button_Name
                                                 : TDC_Dlg_Message::Close_Button_Name);
    start.menu.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(start.menu.f_dlg_message, nullptr);
    ASSERT_NE(start.menu.f_dlg_select_game_type, nullptr) << "then the game type";
    start.Choose_Game_Type();
    EXPECT_TRUE(start.menu.f_reload_on) << "either answer goes on";
    // A second options object is loaded from storage, so the check covers what was saved and not
    // just the value in memory.
    TMachine_Options stored;
    stored.Load();
    EXPECT_EQ(stored.Setup_Detail_Mode, yes ? 2 : 1);
  }
}

// The game type window lists the shipped types by their display names with
// the first shown; OK makes the shown type active (its folder in lower
// case), a double click the same; Esc and Cancel change nothing and leave
// the start menu without a reload.
TEST_F(DC_Dlg_Menus, TheGameTypeWindowListsByNameAndActivatesTheChosenType) {
  Path_Settings->Set_Game_Type("", "", true, false);
  TDC_Dlg_Select_Game_Type window(nullptr, nullptr);
  ASSERT_EQ(window.f_list->Get_Item_Count(), 2);
  EXPECT_EQ(window.f_list->Get_Item_Text(1), "Skirmish");
  EXPECT_EQ(window.f_list->Get_Item_Text(2), "Standard Game");
  EXPECT_EQ(window.f_list->Get_Selected_Index(), 1);
  EXPECT_EQ(window.f_folder_name, "skirmish");
  EXPECT_FALSE(window.f_description.empty());
  EXPECT_NE(window.f_portrait_path.find("Skirmish.bmp"), std::string::npos);
  // Moving the selection and showing the type are two calls here; the folder name is read after
  // the second.
  window.f_list->Set_Selected_Index(2);
  window.Show_Selected_Type();
  EXPECT_EQ(window.f_folder_name, "standard");
  window.Choose_Selected_Type();
  EXPECT_EQ(window.Get_Result(), TDC_Dlg_Select_Game_Type::Chosen);
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(Path_Settings->Get_Game_Type_Folder_Name(), "standard");
  // With no type active again, the empty folder name at the end proves that leaving the window
  // activates nothing.
  Path_Settings->Set_Game_Type("", "", true, false);

  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    Recorded_Start_Menu start;
    // The handler is called directly because the Click helper would answer the window with OK.
    start.menu.Main_Button_Clicked(TDC_Dlg_StartMenu::Button_Stem + std::string("1"));
    ASSERT_NE(start.menu.f_dlg_select_game_type, nullptr);
    TDC_Dlg_Select_Game_Type& open = *start.menu.f_dlg_select_game_type;
    if (escape) {
      std::uint16_t esc = 27;
      EXPECT_TRUE(open.Handle_Key_Down(esc, 0));
    } else {
      open.Button_Clicked("button cancel");
    }
    start.menu.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(start.menu.f_dlg_select_game_type, nullptr);
    EXPECT_FALSE(start.menu.f_reload_on);
    EXPECT_FALSE(start.menu.f_kill_object);
    // The choice is kept even though the window was cancelled. That no reload runs and the menu
    // stays open is what shows the cancel.
    EXPECT_EQ(start.menu.Get_Choice(), 1u);
    EXPECT_EQ(Path_Settings->Get_Game_Type_Folder_Name(), "");
  }
}

TEST_F(DC_Dlg_Menus, StartMenuButtonsStandInTwoRowsAndDrawTheirCellByLook) {
  Recorded_Start_Menu start;
  start.menu.Set_Name_At_Position(TDC_Dlg_StartMenu::Window_Name, 0, 0, true);
  for (int i = 1; i <= 8; ++i) {
    // Four buttons to a row, 145 apart: button 6 is second in the lower row, at 231 + 145 = 376
    // across and 731 down.
    EXPECT_EQ(start.menu.f_main_buttons[std::size_t(i)]->f_left, 231 + 145 * ((i - 1) % 4));
    EXPECT_EQ(start.menu.f_main_buttons[std::size_t(i)]->f_top, i <= 4 ? 688 : 731);
  }
  struct Case {
    bool hovered, pressed, disabled;
    std::int32_t top;
  };
  // Where several looks apply, disabled wins over pressed and pressed over hovered. Each look is a
  // row 26 high, and button 3 is the third column of width 128, so it starts at 256.
  for (const Case& c : {Case{false, false, false, 0}, Case{true, false, false, 26},
                        Case{true, true, false, 52}, Case{true, true, true, 78}}) {
    const RECT cell = TDC_Dlg_StartMenu::Button_Cell(3, c.hovered, c.pressed, c.disabled);
    EXPECT_EQ(cell.left, 256);
    EXPECT_EQ(cell.top, c.top);
    EXPECT_EQ(cell.right - cell.left, 128);
    EXPECT_EQ(cell.bottom - cell.top, 26);
  }
}

// ==== The game menu ====

TEST_F(DC_Dlg_Menus, GameMenuButtonsRecordTheirChoice) {
  // map_rule sets rule switch 14, on which button 4 depends. Button 8 gives choice 10 only when
  // the game is simultaneous and the current empire is 0; in the other cases it gives 8.
  struct Case {
    bool map_rule, simultaneous;
    std::int16_t current_empire;
    int button;
    std::uint32_t choice;
    bool closes;
  };
  const Case cases[] = {
      {true, false, 1, 1, 1, true},   {true, false, 1, 2, 2, true}, {true, false, 1, 4, 4, true},
      {false, false, 1, 4, 0, false}, {true, false, 1, 8, 8, true}, {true, true, 1, 8, 8, true},
      {true, true, 0, 8, 10, true},   {true, false, 0, 9, 9, true},
  };
  // These settings are global, so they are saved here and put back at the end. The loop uses only
  // EXPECT checks, so a failing case does not skip the restore.
  const bool saved_rule = Game_Options->Rule_Switch(14);
  const bool saved_simultaneous = Game_Options->f_simultaneous;
  const std::int16_t saved_empire = Current_Empire_Number;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Game_Options->Set_Rule_Switch(14, c.map_rule);
    Game_Options->f_simultaneous = c.simultaneous;
    Current_Empire_Number = c.current_empire;
    // Built after the settings are in place, since its captions and enabled buttons follow from
    // them.
    TDC_Dlg_Game_Menu menu(nullptr, nullptr);
    menu.Set_Name_Centered(TDC_Dlg_Game_Menu::Window_Name, true);
    TDC_Text_Button& button = *menu.f_control_buttons[std::size_t(c.button)];
    EXPECT_EQ(button.f_name, "Control Button " + std::to_string(c.button));
    if (c.button == 8) {
      // The caption changes along with the choice: text 15 belongs to choice 10, text 10 to choice
      // 8.
      EXPECT_EQ(button.f_caption,
                Main_Strings_Text(Sec::DC_Dlg_Game_Menu, c.choice == 10 ? 15 : 10));
    }
    // A click as the button's own release would give it, when it can take one.
    if (button.f_enabled) button.f_on_click(button.f_name, 1, 0);
    // With the map rule off, button 4 is disabled and the click is skipped, so the choice stays 0
    // and the menu stays open.
    EXPECT_EQ(menu.Get_Choice(), c.choice);
    EXPECT_EQ(menu.f_kill_object, c.closes);
  }
  Game_Options->Set_Rule_Switch(14, saved_rule);
  Game_Options->f_simultaneous = saved_simultaneous;
  Current_Empire_Number = saved_empire;
}

TEST_F(DC_Dlg_Menus, GameMenuEscAndCloseLeaveWithoutAChoice) {
  // One menu for each way out, as either way closes the menu it is used on.
  TDC_Dlg_Game_Menu by_key(nullptr, nullptr), by_button(nullptr, nullptr);
  std::uint16_t esc = 27, other = 65;
  // Another key is tried first, while the menu is still open, and must be left unhandled.
  EXPECT_FALSE(by_key.Handle_Key_Down(other, 0));
  EXPECT_TRUE(by_key.Handle_Key_Down(esc, 0));
  by_button.f_close_button->f_on_click(by_button.Close_Name(), 1, 0);
  for (TDC_Dlg_Game_Menu* menu : {&by_key, &by_button}) {
    EXPECT_TRUE(menu->f_kill_object);
    EXPECT_EQ(menu->Get_Choice(), 0u);
  }
  by_key.Set_Name_At_Position(TDC_Dlg_Game_Menu::Window_Name, 100, 50, true);
  EXPECT_EQ(by_key.f_close_button->f_left, 199);
  EXPECT_EQ(by_key.f_close_button->f_top, 645);
  // The buttons stand 36 apart, so the ninth is 8 * 36 = 288 below the first: 258 + 288 = 546 from
  // the window's top.
  EXPECT_EQ(by_key.f_control_buttons[1]->f_top, 50 + 258);
  EXPECT_EQ(by_key.f_control_buttons[9]->f_top, 50 + 546);
  EXPECT_EQ(by_key.f_control_buttons[9]->f_left, 149);
}

// ==== The quick start window ====

struct Quick_Start_Entries {
  // Holds the configured list while a test replaces it. The destructor puts it back, even when an
  // ASSERT ends the test early. Game_Settings must exist at both moments.
  std::vector<std::string> saved;
  explicit Quick_Start_Entries(std::vector<std::string> entries) {
    saved = Game_Settings->Quick_Start_Entries;
    Game_Settings->Quick_Start_Entries = std::move(entries);
  }
  ~Quick_Start_Entries() { Game_Settings->Quick_Start_Entries = saved; }
};

// The zoom regions' count; files gets their pictures' files, one a line.
int Zoom_Regions(const TDisplay_Class& window, std::string& files) {
  int count = 0;
  files.clear();
  // Regions are stored from index 1, so the count itself is the last valid index.
  for (int i = 1; i <= window.f_help_region_count; ++i)
    if (window.f_help_regions[std::size_t(i)].Kind == 2) {
      ++count;
      // The line break keeps one file name from running into the next, so a search cannot match
      // across two of them.
      files += window.f_help_regions[std::size_t(i)].Text + "\n";
    }
  return count;
}

TEST_F(DC_Dlg_Menus, QuickStartListsTheEmpiresThatLoadAndReturnsTheChosenOnesFolder) {
  // Declared before the window, so the window is destroyed first and the list is restored after
  // it. The middle name is one that does not load.
  Quick_Start_Entries entries({"aurelind", "no_such_empire", "caldrise"});
  TDC_Dlg_Quick_Start window(nullptr, nullptr);
  window.Set_Name_At_Position(TDC_Dlg_Quick_Start::Window_Name, 0, 0, true);
  window.Set_Visible(true);
  // This counts the configured entries, the one that failed to load included; the list holds just
  // the two that loaded.
  EXPECT_EQ(window.f_empire_count, 3);
  ASSERT_EQ(window.f_empire_list->Get_Item_Count(), 2);
  EXPECT_EQ(window.f_empire_list->f_left, 24);
  EXPECT_EQ(window.f_empire_list->f_top, 70);
  EXPECT_EQ(window.f_empire_list->Get_Item_Height(1), 34);

  // OK refuses while nothing is highlighted.
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::OK_Name);
  EXPECT_FALSE(window.f_kill_object);
  ASSERT_NE(window.f_message_box, nullptr);
  EXPECT_EQ(window.f_message_box->f_message, Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 6));
  // The message has to be closed and swept away before the test goes on with the window.
  window.f_message_box->Button_Clicked(TDC_Dlg_Message::Close_Button_Name);
  window.m_Kill_Any_Dead_Controls();

  // Item 2 stands for the third configured empire; each highlight keeps
  // only its own empire's zoom regions: the race portrait and the cruiser.
  std::string zoom_files;
  // Going to 1 and back to 2 shows that the old regions are replaced: if they piled up, the second
  // highlight would already give four zoom regions instead of two.
  for (int item : {2, 1, 2}) {
    window.f_empire_list->Set_Selected_Index(item);
    window.Highlight_Changed(item);
    const std::string folder = item == 1 ? "aurelind" : "caldrise";
    EXPECT_EQ(window.f_chosen_folder, folder);
    EXPECT_EQ(Zoom_Regions(window, zoom_files), 2);
    for (const char* ending : {"_race_largeportrait.jpg", "_largeportrait_cruiser.jpg"})
      EXPECT_NE(zoom_files.find(folder + ending), std::string::npos) << zoom_files;
    EXPECT_EQ(window.f_help_region_count, 5) << "the three fixed regions stay";
  }
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::OK_Name);
  EXPECT_TRUE(window.f_kill_object);
  // OK closes with result 2, where Cancel gives 1, and the folder returned is that of the last
  // highlighted empire.
  EXPECT_EQ(window.Get_Close_Result(), 2);
  EXPECT_EQ(window.Get_Result(), "caldrise");
}

TEST_F(DC_Dlg_Menus, QuickStartCancelReturnsWithoutAChoiceAndAnEmptyListKeepsRefusing) {
  Quick_Start_Entries entries({});
  TDC_Dlg_Quick_Start window(nullptr, nullptr);
  window.Set_Name_At_Position(TDC_Dlg_Quick_Start::Window_Name, 0, 0, true);
  EXPECT_EQ(window.f_empire_list->Get_Item_Count(), 0);
  // There is no item 1 in an empty list, so the call must be ignored and leave no folder chosen.
  window.Highlight_Changed(1);
  EXPECT_EQ(window.f_chosen_folder, "");
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::OK_Name);
  // OK keeps refusing, since an empty list leaves nothing to choose. Cancel is the way out that
  // the test takes below.
  EXPECT_FALSE(window.f_kill_object);
  window.f_message_box->Button_Clicked(TDC_Dlg_Message::Close_Button_Name);
  window.m_Kill_Any_Dead_Controls();
  window.Press_Bottom_Button(TDC_Dlg_Base_Main::Cancel_Name);
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.Get_Close_Result(), 1);
  EXPECT_EQ(window.Get_Result(), "");
}

}  // namespace
