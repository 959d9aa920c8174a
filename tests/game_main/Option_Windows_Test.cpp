// The machine's option windows on the main screen: the game menu's names
// and the button bar's open them through the window table, the help window
// answers so that the event log opens again, and a key bound in the
// controls dialog commands the main screen as soon as the dialog closes.
#include <cstdlib>
#include <filesystem>

#include "Main_Screen_Input_World.h"
#include "display/Draw_Object.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Controls.h"
#include "ui/windows/setup/DC_Dlg_Game_Options.h"
#include "ui/windows/setup/DC_Dlg_Help.h"

namespace {

// Keeps the user's own settings out of reach by pointing XDG_CONFIG_HOME at a temporary directory
// before the base fixture is set up, and puts the variable back afterwards. One test takes windows
// from the window table, by name or straight from their factories, and checks their types and the
// help window's answer. The other follows a new key from the dialog into the running screen and
// into the stored options.
struct Option_Windows_Test : Main_Screen_Input_Test {
  std::filesystem::path config;
  std::string kept_config;
  void SetUp() override {
    const char* held = std::getenv("XDG_CONFIG_HOME");
    kept_config = held ? held : "";
    // The process id in the name keeps test programs that run at the same time out of each other's
    // directory.
    config = std::filesystem::temp_directory_path() /
             ("ovx_option_windows_" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Main_Screen_Input_Test::SetUp();
  }
  void TearDown() override {
    Main_Screen_Input_Test::TearDown();
    // An unset variable and an empty one were both kept as an empty string, so both end up unset;
    // the XDG rules treat the two alike.
    if (kept_config.empty())
      ::unsetenv("XDG_CONFIG_HOME");
    else
      ::setenv("XDG_CONFIG_HOME", kept_config.c_str(), 1);
    std::filesystem::remove_all(config);
  }
};

TEST_F(Option_Windows_Test, TheNamesOpenTheirWindowsAndHelpReturnsToTheLog) {
  Register_Main_Windows();
  ASSERT_TRUE(screen->Launch_Dlg("Dlg Controls"));
  EXPECT_NE(dynamic_cast<TDC_Dlg_Controls*>(screen->Open_Window("Dlg Controls")), nullptr);
  const TDC_Main_Window_Factory* options = Find_Main_Window("Dlg Game Options");
  ASSERT_NE(options, nullptr);
  EXPECT_NE(dynamic_cast<TDC_Dlg_Game_Options*>((*options)(nullptr, nullptr).get()), nullptr);
  const TDC_Main_Window_Factory* help = Find_Main_Window("Dlg Help");
  ASSERT_NE(help, nullptr);
  // The first opening value comes back as answer 1: {1} gives 1 and {0} gives 0. With no values
  // the answer is 0 as well.
  for (const auto& [values, answer] :
       {std::pair<std::vector<std::int32_t>, std::int32_t>{{}, 0}, {{1}, 1}, {{0}, 0}}) {
    const std::unique_ptr<TDisplay_Class> window = (*help)(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<TDC_Dlg_Help*>(window.get()), nullptr);
    auto* answers = dynamic_cast<TDC_Main_Window*>(window.get());
    ASSERT_NE(answers, nullptr);
    answers->Setup_Opening({values, {}});
    EXPECT_EQ(answers->Answer_Value(1), answer);
  }
}

TEST_F(Option_Windows_Test, AKeyBoundInTheControlsDialogCommandsTheScreenAtOnce) {
  Register_Main_Windows();
  constexpr std::uint16_t F13 = 124;
  const std::int32_t old_binding = Default_Key_Binding(2);
  // The key must be free beforehand, or another command could answer it further down.
  ASSERT_EQ(Machine_Options->Find_Command_For_Key(F13, 0, 1), 0);
  ASSERT_TRUE(screen->Launch_Dlg("Dlg Controls"));
  auto* dialog = dynamic_cast<TDC_Dlg_Controls*>(screen->Open_Window("Dlg Controls"));
  ASSERT_NE(dialog, nullptr);
  dialog->Show_Category(Key_Command_Category(2));
  const auto& shown = dialog->Shown_Commands();
  const auto row = std::find(shown.begin(), shown.end(), 2);
  ASSERT_NE(row, shown.end());
  // The list counts from 1 and the iterator offset from 0, so the first command shown, offset 0,
  // is index 1.
  dialog->Key_List().Set_Selected_Index(std::int32_t(row - shown.begin()) + 1);
  std::uint16_t key = F13;
  dialog->Handle_Key_Down(key, 0);
  // 27 is Escape, which closes the dialog; the timer pass then sweeps it from the screen.
  key = 27;
  EXPECT_TRUE(dialog->Handle_Key_Down(key, 0));
  screen->Timer(0);
  EXPECT_FALSE(screen->Window_Open("Dlg Controls"));
  const bool grid = System_View_Options.Draw_Sector_Grid;
  screen->Key_Down(F13, 0);
  EXPECT_NE(System_View_Options.Draw_Sector_Grid, grid);
  // If the old key still worked, this second toggle would bring the grid back to its first value
  // and the check would fail.
  Press_Command(2);
  EXPECT_NE(System_View_Options.Draw_Sector_Grid, grid) << "the old key " << old_binding;
  System_View_Options.Draw_Sector_Grid = grid;
  // A fresh object reads the binding from storage, so a change made only in memory would not pass.
  TMachine_Options stored;
  stored.Load();
  EXPECT_EQ(stored.Key_Bindings[2], F13);
}

}  // namespace
