// The controls dialog over the shipped string table: key presses on a
// selected row turned into bindings, conflicts within a group only, Esc and
// the defaults button, the rows of a category and the settings file it
// writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "platform/Registry.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Controls.h"

namespace {

// A binding is one number, the key code plus 1000 for Ctrl or 2000 for Shift, and 0 stands for no
// key. These codes therefore reappear in the expected values: A is 65 alone, 1065 with Ctrl and
// 2065 with Shift.
constexpr std::uint16_t Key_A = 65, Key_F5 = 116, Key_Esc = 27;

// The tests share the global Machine_Options, which the dialog edits directly. SetUp resets and
// saves it, so each test starts with memory and settings file in agreement. A test then selects a
// row, presses a key and reads the live binding, or loads a second TMachine_Options to see what
// reached the file.
class Controls_Dialog : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Machine_Options->Reset_Key_Bindings(true);
    ASSERT_TRUE(Machine_Options->Save());
  }
  // Selects the row of the command in the shown category.
  static void Select_Command(TDC_Dlg_Controls& dialog, std::int32_t command) {
    const auto& shown = dialog.Shown_Commands();
    const auto found = std::find(shown.begin(), shown.end(), command);
    ASSERT_NE(found, shown.end()) << command;
    // List rows count from 1 and 0 means no selection, so the position found in the vector is
    // moved up by one.
    dialog.Key_List().Set_Selected_Index(std::int32_t(found - shown.begin()) + 1);
  }
  static bool Press(TDC_Dlg_Controls& dialog, std::uint16_t key, TShift_State shift = 0) {
    return dialog.Handle_Key_Down(key, shift);
  }
  // Reads the live options and not the file, so a change shows here before it is saved.
  static std::int32_t Binding(int command) { return Machine_Options->Key_Bindings[command]; }
  static std::vector<std::string> Settings_Lines() {
    // A file that cannot be opened gives an empty list rather than an error.
    std::ifstream file(Registry_File_Path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(Controls_Dialog, KeyPressesBecomeBindingsWithCtrlOverShift) {
  struct TCase {
    std::uint16_t Key;
    TShift_State Shift;
    std::int32_t Binding;
  };
  // Ctrl wins when both modifiers are down, so A gives 1065 and not 3065, and Alt adds nothing. A
  // key that cannot be bound counts as 0 but still takes its modifier, which is why 13 with Ctrl
  // gives 1000 and 193 with Shift gives 2000.
  const TCase cases[] = {
      {Key_A, 0, 65},
      {Key_A, ssCtrl | ssShift, 1065},
      {Key_A, ssShift, 2065},
      {Key_A, ssAlt, 65},
      {Key_F5, ssCtrl, 1116},
      {8, 0, 8},
      {46, 0, 46},
      {111, 0, 111},
      {135, 0, 135},
      {222, ssShift, 2222},
      {13, 0, 0},
      {13, ssCtrl, 1000},
      {108, 0, 0},
      {193, ssShift, 2000},
      {91, 0, 0},
      {0, 0, 0},
  };
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  for (const TCase& c : cases) {
    // A binding drops the selection, so the row has to be selected again for each case. The dialog
    // is shared, and {13, 0, 0} follows a binding of 2222, so its 0 must really have been written.
    Select_Command(dialog, 96);
    EXPECT_FALSE(Press(dialog, c.Key, c.Shift));
    EXPECT_EQ(Binding(96), c.Binding) << c.Key << " " << int(c.Shift);
  }
}

TEST_F(Controls_Dialog, AKeyIsTakenFromItsOwnGroupOnly) {
  // Command 97 holds the very key about to be bound, command 8 holds it with Ctrl (1116), and
  // command 160 holds plain 116 in another group. Of the three, 97 alone may lose its key.
  Machine_Options->Key_Bindings[97] = Key_F5;
  Machine_Options->Key_Bindings[8] = 1000 + Key_F5;
  Machine_Options->Key_Bindings[160] = Key_F5;
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  Select_Command(dialog, 96);
  Press(dialog, Key_F5);
  EXPECT_EQ(Binding(96), Key_F5);
  EXPECT_EQ(Binding(97), 0);
  EXPECT_EQ(Binding(8), 1000 + Key_F5);
  EXPECT_EQ(Binding(160), Key_F5);
  // Two commands now hold 116, and the last argument confines the search to the group of 96, so
  // 160 is not the answer.
  EXPECT_EQ(Machine_Options->Find_Command_For_Key(Key_F5, 0, 1), 96);
}

TEST_F(Controls_Dialog, OnlyASelectedRowTakesAKeyAndOnlyOnce) {
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  const auto before = Machine_Options->Key_Bindings;
  // No row is selected yet, so the key has nowhere to go.
  Press(dialog, Key_A);
  EXPECT_EQ(Machine_Options->Key_Bindings, before);
  Select_Command(dialog, 96);
  // Shift (16) and Ctrl (17) arrive as key presses of their own before the key they modify. They
  // must leave the row selected, or no combination could ever be entered.
  Press(dialog, 16, ssShift);
  Press(dialog, 17, ssCtrl);
  EXPECT_EQ(dialog.Key_List().Get_Selected_Index(), 2);
  EXPECT_EQ(Machine_Options->Key_Bindings, before);
  // The first real key uses up the selection, so the F5 that follows finds no row and the binding
  // stays at 1065.
  Press(dialog, Key_A, ssCtrl);
  EXPECT_EQ(dialog.Key_List().Get_Selected_Index(), 0);
  Press(dialog, Key_F5);
  EXPECT_EQ(Binding(96), 1000 + Key_A);
  Select_Command(dialog, 97);
  // A row number means a different command in another category, so a change of category has to
  // drop the selection.
  dialog.Show_Category(2);
  EXPECT_EQ(dialog.Key_List().Get_Selected_Index(), 0);
}

TEST_F(Controls_Dialog, EscNeverBindsAndSavesWhatWasChanged) {
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  Select_Command(dialog, 96);
  Press(dialog, Key_A, ssCtrl | ssShift);
  Select_Command(dialog, 97);
  // Read after the first binding, since that one could have taken a key away from 97.
  const std::int32_t kept = Binding(97);
  EXPECT_TRUE(Press(dialog, Key_Esc));
  EXPECT_EQ(Binding(97), kept);
  EXPECT_TRUE(dialog.f_kill_object);
  EXPECT_EQ(dialog.Close_Result(), TDC_Dlg_Controls::Closed_Done);
  // A separate object loaded from storage shows what was saved, independent of the live options.
  TMachine_Options stored;
  stored.Load();
  EXPECT_EQ(stored.Key_Bindings, Machine_Options->Key_Bindings);
  EXPECT_EQ(stored.Key_Bindings[96], 1065);
}

TEST_F(Controls_Dialog, TheSettingsFileChangesOnlyInTheReboundCommands) {
  const std::vector<std::string> before = Settings_Lines();
  // Shift+Q must already belong to a command, because the test expects two changed lines: the old
  // holder falling to 0 and 97 receiving 2000 + 81 = 2081.
  const int holder = Machine_Options->Find_Command_For_Key('Q', ssShift, 1);
  ASSERT_NE(holder, 0);
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  Select_Command(dialog, 97);
  Press(dialog, 'Q', ssShift);
  dialog.Button_Clicked("tdc_dlg_controls.button 1");
  const std::vector<std::string> after = Settings_Lines();
  // The lines are compared by position below, which works only while the file keeps its length.
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (std::size_t n = 0; n < after.size(); ++n)
    if (after[n] != before[n]) changed.push_back(after[n]);
  std::sort(changed.begin(), changed.end());
  std::vector<std::string> expected = {"\"Key Binding " + std::to_string(holder) + "\"=integer:0",
                                       "\"Key Binding 97\"=integer:2081"};
  // Both lists are sorted as text, so the test does not depend on which of the two commands comes
  // first in the file.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(changed, expected);
}

TEST_F(Controls_Dialog, DefaultsStayOpenWriteNothingAndEscSavesThem) {
  // The zeros are saved first so that the file differs from the defaults. A write by the defaults
  // button would then show up as a nonzero value for 96.
  Machine_Options->Key_Bindings[96] = 0;
  Machine_Options->Key_Bindings[150] = 0;
  ASSERT_TRUE(Machine_Options->Save());
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  dialog.Button_Clicked(TDC_Dlg_Controls::Defaults_Name);
  EXPECT_FALSE(dialog.f_kill_object);
  EXPECT_EQ(dialog.Close_Result(), TDC_Dlg_Controls::Closed_Defaults);
  EXPECT_EQ(Binding(96), Default_Key_Binding(96));
  TMachine_Options stored;
  stored.Load();
  EXPECT_EQ(stored.Key_Bindings[96], 0);
  Press(dialog, Key_Esc);
  stored.Load();
  EXPECT_EQ(stored.Key_Bindings[96], Default_Key_Binding(96));
  EXPECT_EQ(stored.Key_Bindings[150], Default_Key_Binding(150));
}

TEST_F(Controls_Dialog, EachCategoryListsItsNamedCommandsInOrder) {
  TDC_Dlg_Controls dialog(nullptr, nullptr);
  EXPECT_EQ(dialog.Shown_Category(), 1);
  EXPECT_EQ(dialog.Category_List().Get_Item_Count(), 8);
  // Commands count from 1, so the extra element lets a command number serve as the index and
  // element 0 stays unused.
  std::vector<bool> seen(TMachine_Options::Key_Binding_Count + 1, false);
  for (std::int32_t category = 1; category <= 8; ++category) {
    dialog.Show_Category(category);
    const auto& shown = dialog.Shown_Commands();
    EXPECT_EQ(dialog.Key_List().Get_Item_Count(), std::int32_t(shown.size()));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    for (std::int32_t command : shown) {
      EXPECT_EQ(Key_Command_Category(command), category);
      EXPECT_FALSE(Main_Strings->Get_Key_Name(command).empty());
      seen[std::size_t(command)] = true;
    }
  }
  // Checks the opposite direction too: a command with a category and a name must have been listed
  // somewhere, and one lacking either must not.
  for (int command = 1; command <= TMachine_Options::Key_Binding_Count; ++command)
    EXPECT_EQ(seen[std::size_t(command)],
              Key_Command_Category(command) != 0 && !Main_Strings->Get_Key_Name(command).empty())
        << command;
  dialog.Show_Category(6);
  const auto& combat = dialog.Shown_Commands();
  EXPECT_EQ(std::count(combat.begin(), combat.end(), 6), 0);
  EXPECT_EQ(combat.front(), 160);
}

}  // namespace
