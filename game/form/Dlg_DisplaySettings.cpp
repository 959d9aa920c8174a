// The painted display-settings dialog: its rows, picks and switches.
#include "game/form/Dlg_DisplaySettings.h"

#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "game/form/Dlg_List.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Paints the rows and buttons of the display settings and turns a released button into a change of
// the shared Machine_Options. The dialog keeps no copy of the settings: Paint reads them through
// Value_Text, so the next painting shows a change. Mouse_Up passes the chosen button to
// Run_Button, which steps a switch in place or has Pick run the list dialog. The constructor loads
// the options before anything reads them, and the destructor saves them.
const std::string& Display_Settings_Text(int entry) {
  return Main_Strings_Text(Sec::DlgDisplaySettings, entry);
}

// The row label of buttons 2 to 7.
constexpr int Display_Row_Labels[] = {0, 0, 2, 3, 4, 8, 15, 16};
// Indexed by button number, entry 0 being a filler. A row's label and value hang on its button's
// top: button 2 at 60 has its label at 44 and its value at 66.
constexpr int Display_Button_Tops[] = {0, 556, 60, 110, 160, 228, 300, 350};

}  // namespace

TDlg_DisplaySettings::TDlg_DisplaySettings(TXDirectX& framework, TList_Runner run_list)
    : m_framework(framework), m_run_list(std::move(run_list)) {
  Machine_Options->Load();
  f_background = Load_Dialog_Picture(Path_Settings->Get_Dlg_DisplaySettings_Bitmap());
  f_button_sheet = Load_Dialog_Picture(Path_Settings->Get_Buttons_Close_Bitmap());
  Blacken_Key_Colour(f_background);
  // The order of pushing fixes the numbers that Run_Button and Paint use: the first is button 1,
  // which closes the dialog.
  for (int i = 1; i <= 7; ++i)
    m_buttons.Buttons.push_back({i == 1 ? 592 : 576, Display_Button_Tops[i], 96, 30});
  // Button n has its style at n - 1; style 1 takes the sheet's left column, the others the column
  // at 96.
  f_button_style = {1, 2, 2, 2, 2, 2, 2};
}

// Buttons 5 to 7 change the options without saving, so a switch changed after the last pick is
// stored here.
TDlg_DisplaySettings::~TDlg_DisplaySettings() {
  Machine_Options->Save();
}

std::string TDlg_DisplaySettings::Value_Text(int button) const {
  const TMachine_Options& o = *Machine_Options;
  switch (button) {
    case 2:
      return o.Display_Driver_Name;
    case 3:
      return o.Video_Mode_Text;
    case 4:
      return o.Device_Name;
    case 5:
      return Display_Settings_Text(o.Use_System_Memory ? 10 : 9);
    case 6:
      // The remainder keeps the entry within 22 to 24: a mode of 4 gives 4 % 3 = 1 and so entry
      // 23.
      return Display_Settings_Text(22 + o.Texture_Mode % 3);
    case 7:
      return Display_Settings_Text(22 + o.Space_Box_Quality % 3);
    default:
      return {};
  }
}

// The lines are filled in the framework's own order, so the row number the list dialog returns is
// the framework's index and can be stored as it stands.
void TDlg_DisplaySettings::Pick(int button) {
  TXDirectX& dx = m_framework;
  TMachine_Options& o = *Machine_Options;
  std::vector<std::string> lines;
  std::string text;
  // The comma expression makes the framework fill the text first and then pushes a copy, so one
  // string serves every row.
  if (button == 2)
    for (int i = 0; i < dx.GetDriverCount(); ++i)
      lines.push_back((dx.GetDriverText(i, text), text));
  if (button == 3)
    for (int i = 0; i < dx.GetVideoModesCount(); ++i)
      lines.push_back((dx.GetVideoModeText(i, text), text));
  if (button == 4)
    for (int i = 0; i < dx.GetD3DDevicesCount(); ++i) {
      Td3dDeviceInfo info;
      dx.GetD3DDeviceInfo(i, info);
      lines.push_back(info.Name);
    }
  // Name and index are picked by the same test, so the pair written at the end belongs to one
  // setting.
  std::string* value = button == 2   ? &o.Display_Driver_Name
                       : button == 3 ? &o.Video_Mode_Text
                                     : &o.Device_Name;
  std::int32_t* index = button == 2   ? &o.Display_Driver_Index
                        : button == 3 ? &o.Video_Mode_Index
                                      : &o.Device_Index;
  TDlg_List list;
  list.Show_List(lines, Display_Settings_Text(17 + button), *index);
  // The runner must not return before the list is closed, since the choice is read straight
  // afterwards.
  m_run_list(list);
  // A cancelled list has index -1; the old name and number then stay as they are.
  if (list.Selected_Index() < 0) return;
  *value = list.Selected_Text();
  *index = list.Selected_Index();
  o.Save();
}

void TDlg_DisplaySettings::Run_Button(int number) {
  TMachine_Options& o = *Machine_Options;
  switch (number) {
    case 1:
      Close();
      break;
    case 2:
    case 3:
    case 4:
      Pick(number);
      break;
    case 5:
      o.Use_System_Memory = !o.Use_System_Memory;
      break;
    case 6:
      // Goes 0, 1, 2 and back to 0; a stored value above 2 comes back into range as well, 5
      // becoming 0.
      o.Texture_Mode = static_cast<std::uint8_t>((o.Texture_Mode + 1) % 3);
      break;
    case 7:
      o.Space_Box_Quality = static_cast<std::uint8_t>((o.Space_Box_Quality + 1) % 3);
      break;
    default:
      break;
  }
}

void TDlg_DisplaySettings::Mouse_Move(int x, int y) {
  m_buttons.Move(x, y);
}

void TDlg_DisplaySettings::Mouse_Down(int, int x, int y) {
  m_buttons.Down(x, y);
}

void TDlg_DisplaySettings::Mouse_Up(int x, int y) {
  // Zero from Up means that no button was chosen, which is why the numbers start at 1.
  if (const int chosen = m_buttons.Up(x, y)) Run_Button(chosen);
}

void TDlg_DisplaySettings::Paint(TPainted_Surface& surface) {
  surface.Draw_Picture(f_background, 0, 0, f_background.Width, f_background.Height, 0, 0, false);
  TCanvas& canvas = surface.Canvas();
  Fonts_Set_Main_Font(&canvas, 4);
  const std::string& title = Display_Settings_Text(1);
  // Centres the title on the point (129, 12): a text 100 pixels wide starts at 79.
  Fonts_Draw_Text(&canvas, 129 - Fonts_Text_Width(&canvas, title) / 2,
                  12 - Fonts_Text_Height(&canvas, title) / 2, title);
  // Without a display object its colour setting is not asked for and plain green is used.
  const TColor value_colour = Display_Object ? TDisplay_Object::Setting_Color_38() : 0x00FF00u;
  for (int i = 2; i <= 7; ++i) {
    const int top = m_buttons[i].Top;
    Fonts_Set_Main_Font(&canvas, 16);
    Fonts_Draw_Text(&canvas, 252, top - 16, Display_Settings_Text(Display_Row_Labels[i]));
    Fonts_Set_Main_Font(&canvas, 17);
    Fonts_Set_Color(&canvas, value_colour);
    Fonts_Draw_Text(&canvas, 266, top + 6, Value_Text(i));
  }
  for (int i = 1; i <= 7; ++i) {
    const TPainted_Button& b = m_buttons[i];
    const int style = f_button_style[i - 1];
    surface.Draw_Picture(f_button_sheet, style == 1 ? 0 : 96, b.State * 30, 96, 30, b.Left, b.Top,
                         true);
    const std::string& caption = Display_Settings_Text(i == 1 ? 17 : 18);
    Fonts_Set_Main_Font(&canvas, 3);
    const int shift = b.State == 2 ? 2 : 0;
    // Centres the caption in the 96 by 30 cell, one pixel to the right: a 40-pixel caption of
    // style 2 starts at Left + 29, or Left + 31 while pressed.
    Fonts_Draw_Text(
        &canvas,
        b.Left + 48 - Fonts_Text_Width(&canvas, caption) / 2 + 1 + shift - (style == 1 ? 4 : 0),
        b.Top + 15 - Fonts_Text_Height(&canvas, caption) / 2 + shift, caption);
  }
}
