// The painted dialogs without a window: the start-up dialog's buttons and
// default display choices, the list dialog's rows, and the display-settings
// dialog's picks and switches, over the recording display backend's lists.
#include <algorithm>

#include "Form_Test_World.h"
#include "core/MachineOptions.h"
#include "game/form/Dlg_DisplaySettings.h"
#include "game/form/Dlg_List.h"
#include "game/form/Dlg_Startup.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Recording.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "support/Render_Test.h"

namespace {

class Painted_Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    dx = std::make_unique<TXDirectX>(form, device);
    // Accepts modes of at least 1024 x 768 with more than 8 bits per pixel: 1024 x 768 at 16 bits
    // passes, the same size at 8 bits does not. It is set before Loaded is called, so it is in
    // place for whatever that does.
    dx->OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo& m, bool& accept) {
      accept = m.Width >= 1024 && m.Height >= 768 && m.BitCount > 8;
    };
    dx->Loaded();
  }
  // Press and release with the left button.
  template <typename Dialog>
  static void Click(Dialog& dialog, int x, int y) {
    // The move comes first, so the button is already under the pointer when the press arrives, as
    // with a real mouse.
    dialog.Mouse_Move(x, y);
    dialog.Mouse_Down(0, x, y);
    dialog.Mouse_Up(x, y);
  }

  // Members are destroyed in reverse order, so dx goes before the form and the device it was built
  // on, and the world goes last.
  Form_Test_World world;
  TDisplay_Recording_Device device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  std::vector<std::string> opened;
  int settings_shown = 0;
  TDlg_Startup::TActions Actions() {
    return {[this] { ++settings_shown; },
            [this](const std::string& target) { opened.push_back(target); }};
  }
};

// The middle of start-up button n in window pixels.
int Startup_X() {
  return TDlg_Startup::Box_Left + TDlg_Startup::Button_Width / 2;
}
int Startup_Y(int n) {
  // Buttons are 30 pixels high and 32 apart, and n counts from 1: button 2's middle is Box_Top +
  // 32 + 15 = Box_Top + 47.
  return TDlg_Startup::Box_Top + (n - 1) * 32 + 15;
}

TEST_F(Painted_Dialogs, Startup_Buttons_Choose_Only_When_Released_On_Them) {
  TDlg_Startup dialog(*dx, Actions());
  // Pressed on play, released outside the box and on another button.
  dialog.Mouse_Down(0, Startup_X(), Startup_Y(1));
  // State 2 is the pressed look; 0, checked below, is the normal one.
  EXPECT_EQ(dialog.Button_State(1), 2);
  dialog.Mouse_Up(10, 10);
  dialog.Mouse_Down(0, Startup_X(), Startup_Y(1));
  dialog.Mouse_Up(Startup_X(), Startup_Y(3));
  EXPECT_EQ(dialog.Result(), 0);
  EXPECT_FALSE(dialog.Closed());
  // Button 3 is included: a release on it after a press on another button neither chooses it nor
  // leaves it lit.
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(dialog.Button_State(n), 0) << n;

  struct Case {
    int button;
    std::string opened;  // the end of the opened target, empty for none
    bool closes;
  };
  // One dialog serves every case, so button 7, which closes it, has to come last. The targets are
  // compared by their ends because the folder in front depends on the install.
  const Case cases[] = {{2, "", false},
                        {3, "readme.txt", false},
                        {4, "history.txt", false},
                        {5, "OVXManual.pdf", false},
                        {6, Read_Web_Site_Address(), false},
                        {7, "", true}};
  for (const Case& c : cases) {
    opened.clear();
    Click(dialog, Startup_X(), Startup_Y(c.button));
    EXPECT_EQ(dialog.Result(), c.button);
    EXPECT_EQ(dialog.Closed(), c.closes) << c.button;
    if (c.opened.empty()) continue;
    ASSERT_EQ(opened.size(), 1u) << c.button;
    EXPECT_TRUE(opened[0].ends_with(c.opened)) << opened[0];
  }
  // Button 2 was clicked once, so a count of 1 also shows that the other buttons did not ask for
  // the settings.
  EXPECT_EQ(settings_shown, 1);
  EXPECT_TRUE(Read_Web_Site_Address().starts_with("https://"));
}

// The bounds of the pixels of exactly that colour inside the rectangle.
struct Ink_Box {
  // Starts inside out, so the first matching pixel sets all four sides. If nothing matches, right
  // stays -1, which callers can test for.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// The box's right and bottom are the last matching pixels themselves, not one past them.
Ink_Box Find_Ink(TPainted_Surface& s, int x0, int y0, int w, int h, std::uint32_t colour) {
  Ink_Box box;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (s.Pixel(x, y) == colour) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

TEST_F(Painted_Dialogs, Startup_Pressed_Label_Sits_2_Pixels_Right_And_Down) {
  TDlg_Startup dialog(*dx, Actions());
  // A scratch surface that exists to learn the main font's colour, so the test need not fix a
  // colour of its own.
  TPainted_Surface probe(4, 4);
  Fonts_Set_Main_Font(&probe.Canvas(), 1);
  const TColor c = probe.Canvas().Font.Color();
  // TColor keeps red in the low byte while the surface's pixels keep it in the third, so red and
  // blue change places: 0x112233 becomes 0x332211.
  const std::uint32_t ink = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  // The top left corner of button 2, one step of 32 below the first.
  const int x = TDlg_Startup::Box_Left, y = TDlg_Startup::Box_Top + 32;
  dialog.Mouse_Move(Startup_X(), Startup_Y(2));
  const Ink_Box hovered = Find_Ink(dialog.Repaint(), x, y, 196, 30, ink);
  dialog.Mouse_Down(0, Startup_X(), Startup_Y(2));
  const Ink_Box pressed = Find_Ink(dialog.Repaint(), x, y, 196, 30, ink);
  // Leaving without a release brings back the normal look, which gives the base position for both
  // comparisons.
  dialog.Mouse_Leave();
  const Ink_Box normal = Find_Ink(dialog.Repaint(), x, y, 196, 30, ink);
  // Without any ink all three boxes would be equally empty and the hover comparison would pass for
  // nothing.
  ASSERT_GE(normal.right, 0) << "no label pixels of the font's colour";
  EXPECT_EQ(hovered.left, normal.left);
  EXPECT_EQ(pressed.left, normal.left + 2);
  EXPECT_EQ(pressed.top, normal.top + 2);
  // The right side is checked as well as the left, so the label must have moved whole and not been
  // widened or cut off.
  EXPECT_EQ(pressed.right, normal.right + 2);
}

// Building the dialog is enough to choose defaults, hence the dialogs that are made and dropped at
// once. With all three numbers at 0 or above, the file must stay the same byte for byte; a single
// -1 sets off the choice.
TEST_F(Painted_Dialogs, Startup_With_All_Display_Numbers_Leaves_The_Settings_File_Alone) {
  Machine_Options->Display_Driver_Index = 0;
  Machine_Options->Video_Mode_Index = 0;
  Machine_Options->Device_Index = 0;
  Machine_Options->Device_Name = "Stored";
  ASSERT_TRUE(Machine_Options->Save());
  const std::string before = world.Config_Bytes();
  { TDlg_Startup dialog(*dx, Actions()); }
  EXPECT_EQ(world.Config_Bytes(), before);

  // With one unset, the defaults are chosen: the last device, the current driver.
  Machine_Options->Device_Index = -1;
  ASSERT_TRUE(Machine_Options->Save());
  { TDlg_Startup dialog(*dx, Actions()); }
  EXPECT_EQ(Machine_Options->Device_Index, dx->GetD3DDevicesCount() - 1);
  EXPECT_EQ(Machine_Options->Display_Driver_Index, dx->CurrentDriver());
  EXPECT_GE(Machine_Options->Video_Mode_Index, 0);
  EXPECT_NE(world.Config_Bytes(), before);
}

TEST_F(Painted_Dialogs, List_Selects_Row_0_Past_The_Last_And_Grows_Long_Rows) {
  struct Case {
    int selected, row;
  };
  const std::vector<std::string> lines = {"one", "two", "three"};
  for (const Case& c : std::vector<Case>{{1, 1}, {2, 2}, {3, 0}, {9, 0}, {-1, 0}}) {
    TDlg_List list;
    list.Show_List(lines, "Title", c.selected);
    EXPECT_EQ(list.Current_Row(), c.row) << c.selected;
    // A click on the choose button; the one at 366 + 48 further down is cancel.
    Click(list, 259 + 48, 351 + 15);
    EXPECT_TRUE(list.Closed());
    EXPECT_EQ(list.Selected_Index(), c.row);
    EXPECT_EQ(list.Selected_Text(), lines[c.row]);
  }
  TDlg_List list;
  const std::string long_line(60, 'w');
  std::string words;
  for (int i = 0; i < 40; ++i) words += "wrapping ";
  list.Show_List({"short", words, long_line}, "Title", 0);
  // Row 1 holds forty words and wraps, so it must be at least three times as high as the one-line
  // row 0.
  EXPECT_GE(list.Row_Height(1), 3 * list.Row_Height(0));
  // Every row fits: both scroll buttons are disabled.
  EXPECT_EQ(list.Button_State(3), 3);
  EXPECT_EQ(list.Button_State(4), 3);
  // Pressed on choose and released outside: nothing; cancel gives -1.
  list.Mouse_Down(0, 259 + 48, 351 + 15);
  list.Mouse_Up(5, 5);
  EXPECT_FALSE(list.Closed());
  Click(list, 366 + 48, 351 + 15);
  EXPECT_TRUE(list.Closed());
  // Cancelling gives -1 and an empty text although row 0 was the current one.
  EXPECT_EQ(list.Selected_Index(), -1);
  EXPECT_EQ(list.Selected_Text(), "");
}

// The data-file error list of a game installed under a long path: the file
// line wraps at the path's folder separators and shows the whole name, as
// the reference picture shows.
TEST_F(Painted_Dialogs, List_Of_Data_File_Errors_Names_A_File_Under_A_Long_Path) {
  const std::string path =
      "/home/player/a_rather_long_folder_for_games/strategy_and_space/orvandel_installed_here/"
      "data/Combat_Ground_Surface_Details.txt";
  TDlg_List list;
  list.Show_List(Data_File_Error_Report({"Could not find the field \"Default Texture\"."},
                                        "Ground Surface Details", path),
                 Main_Strings_Text(Sec::GeneralReports, 2), 0);
  EXPECT_GE(list.Row_Height(1), 2 * list.Row_Height(0)) << "the file line takes more rows";
  TPainted_Surface& surface = list.Repaint();
  TPng_Picture shown;
  shown.Width = surface.Width();
  shown.Height = surface.Height();
  // The surface's pixels carry no alpha, so it is set to opaque for the picture: 0x00112233
  // becomes 0xFF112233.
  for (const std::uint32_t pixel : surface.Pixels()) shown.Pixels.push_back(0xFF000000u | pixel);
  EXPECT_TRUE(Matches_Reference(shown, "game", "Data_File_Errors_Long_Path", 8, 40));
}

TEST_F(Painted_Dialogs, List_Scrolls_Through_Many_Rows) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("Row " + std::to_string(i));
  TDlg_List list;
  list.Show_List(lines, "Title", 0);
  // At the top, the up button (3) is disabled and the down button (4) is ready. One click down
  // moves the list by one row and enables the up button.
  EXPECT_EQ(list.Button_State(3), 3);
  EXPECT_EQ(list.Button_State(4), 0);
  // The scroll buttons stand 2 pixels right of the grid, and 13 more reaches into them; the same
  // 13 is measured from the grid's bottom for down and from its top for up.
  const int arrow_x = TDlg_List::Grid_Left + TDlg_List::Grid_Width + 2 + 13;
  Click(list, arrow_x, TDlg_List::Grid_Top + TDlg_List::Grid_Height - 13);
  EXPECT_EQ(list.Top_Row(), 1);
  EXPECT_NE(list.Button_State(3), 3);
  Click(list, arrow_x, TDlg_List::Grid_Top + 13);
  EXPECT_EQ(list.Top_Row(), 0);
}

class Display_Settings_Dialog : public Painted_Dialogs {
 protected:
  // The pick lists are answered by this: a row to choose, or -1 to cancel.
  int answer = -1;
  std::vector<std::string> shown_lines;
  // The runner takes the place of showing the list and waiting for the player. It reads answer
  // when the list runs, not when the dialog is built, so a test can change it between clicks.
  TDlg_DisplaySettings::TList_Runner Runner() {
    return [this](TDlg_List& list) {
      if (answer < 0) {
        Click(list, 366 + 48, 351 + 15);
        return;
      }
      // Replaces the dialog's own lines with ten known ones, so the chosen text follows from the
      // row: answer 2 gives "c".
      list.Show_List({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "Title", answer);
      Click(list, 259 + 48, 351 + 15);
    };
  }
  static int Button_X(int n) { return (n == 1 ? 592 : 576) + 48; }
  // Valid for n from 1 to 7; the 0 in front only fills the unused place. Button 5's middle is 228
  // + 15 = 243.
  static int Button_Y(int n) {
    const int tops[] = {0, 556, 60, 110, 160, 228, 300, 350};
    return tops[n] + 15;
  }
};

TEST_F(Display_Settings_Dialog, Cancelled_Pick_Leaves_Value_And_Settings_File_Alone) {
  Machine_Options->Video_Mode_Text = "Stored Mode";
  Machine_Options->Video_Mode_Index = 0;
  ASSERT_TRUE(Machine_Options->Save());
  TDlg_DisplaySettings dialog(*dx, Runner());
  // Taken once the dialog exists, so the comparison covers what the click does and not what
  // building the dialog may write.
  const std::string before = world.Config_Bytes();
  answer = -1;
  Click(dialog, Button_X(3), Button_Y(3));
  EXPECT_EQ(dialog.Value_Text(3), "Stored Mode");
  EXPECT_EQ(world.Config_Bytes(), before);
  // A chosen row is stored at once, text and index.
  answer = 2;
  Click(dialog, Button_X(4), Button_Y(4));
  EXPECT_EQ(dialog.Value_Text(4), "c");
  // The row's number goes into the options as it is, so the third row stores 2.
  EXPECT_EQ(Machine_Options->Device_Index, 2);
  EXPECT_NE(world.Config_Bytes(), before);
}

TEST_F(Display_Settings_Dialog, Switches_Cycle_And_Closing_Writes_The_Options) {
  // Held by pointer so that the test decides when the dialog is destroyed, which is when the
  // options are written.
  auto dialog = std::make_unique<TDlg_DisplaySettings>(*dx, Runner());
  const std::string first = dialog->Value_Text(6);
  const int mode = Machine_Options->Texture_Mode;
  std::vector<std::string> seen;
  // Three clicks bring the switch back to where it began, both in its text and in Texture_Mode.
  for (int i = 0; i < 3; ++i) {
    Click(*dialog, Button_X(6), Button_Y(6));
    seen.push_back(dialog->Value_Text(6));
  }
  EXPECT_EQ(Machine_Options->Texture_Mode, mode);
  EXPECT_EQ(seen.back(), first);
  EXPECT_NE(seen[0], seen[1]);
  const bool memory = Machine_Options->Use_System_Memory;
  Click(*dialog, Button_X(5), Button_Y(5));
  EXPECT_NE(Machine_Options->Use_System_Memory, memory);
  Click(*dialog, Button_X(1), Button_Y(1));
  EXPECT_TRUE(dialog->Closed());
  // Read after the dialog has closed but before it is destroyed, so the difference found below
  // comes from its destruction.
  const std::string before = world.Config_Bytes();
  dialog.reset();
  // A second options object loaded from the file, which shows that the switched value was stored
  // and not just held in Machine_Options.
  TMachine_Options stored;
  ASSERT_TRUE(stored.Load());
  EXPECT_NE(stored.Use_System_Memory, memory);
  EXPECT_NE(world.Config_Bytes(), before);
}

}  // namespace
