// The painted start-up dialog and the default display choices.
#include "game/form/Dlg_Startup.h"

#include <cctype>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The version shown beside the start-up dialog's version text.
constexpr const char* Startup_Version = "2.00";

// Compares byte by byte, so texts of different length never match. The casts are needed because
// tolower is undefined for negative values other than EOF, which a plain char above 127 may
// become.
bool Same_Text_Ignoring_Case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

// Returns what follows the first "Address := " up to the end of its line. The key must match
// exactly, including its case and both spaces.
std::string Read_Web_Site_Address() {
  std::string bytes;
  if (Game_Files::Read_Whole_File(Game_Files::Real_Path(Game_Root_Folder + "data\\WebSite.txt"),
                                  bytes) != Game_Files::Read_Refusal::None)
    return {};
  const std::string key = "Address := ";
  const std::size_t at = bytes.find(key);
  if (at == std::string::npos) return {};
  const std::size_t end = bytes.find_first_of("\r\n", at);
  // With no line break after the key, npos as the length takes the rest of the file.
  return bytes.substr(at + key.size(), end == std::string::npos ? end : end - at - key.size());
}

void Choose_Default_Display_Settings(TXDirectX& dx) {
  TMachine_Options& o = *Machine_Options;
  o.Load();
  // One unset number is enough to have all three chosen anew; the other two are then overwritten
  // as well.
  if (o.Display_Driver_Index != -1 && o.Video_Mode_Index != -1 && o.Device_Index != -1) return;
  const std::string& wanted = Main_Strings_Text(Sec::DlgStartup, 9);
  // The current mode is the fallback when no mode has the wanted text. The loop does not stop at a
  // match, so the last of several equal texts wins.
  int mode = dx.CurrentVideoMode();
  std::string text;
  for (int i = 0; i < dx.GetVideoModesCount(); ++i) {
    dx.GetVideoModeText(i, text);
    if (Same_Text_Ignoring_Case(text, wanted)) mode = i;
  }
  o.Video_Mode_Index = mode;
  // Names are stored beside the numbers because the settings dialog shows the names, while the
  // display start uses the numbers.
  dx.GetVideoModeText(mode, o.Video_Mode_Text);
  o.Display_Driver_Index = dx.CurrentDriver();
  dx.GetDriverText(dx.CurrentDriver(), o.Display_Driver_Name);
  // Takes the last device of the list: of three devices, number 2.
  o.Device_Index = dx.GetD3DDevicesCount() - 1;
  Td3dDeviceInfo device;
  dx.GetD3DDeviceInfo(o.Device_Index, device);
  o.Device_Name = device.Name;
  // Start_DirectX loads the options again before using these numbers, so they have to be stored
  // now.
  o.Save();
}

TDlg_Startup::TDlg_Startup(TXDirectX& framework, TActions actions)
    : m_framework(framework), m_actions(std::move(actions)) {
  m_background = Load_Dialog_Picture(Path_Settings->Get_Dlg_Startup_Bitmap());
  m_button_sheet = Load_Dialog_Picture(Path_Settings->Get_Buttons_Sidebar_Panel_Bitmap());
  Blacken_Key_Colour(m_background);
  // The places are relative to the box, not the window. The step is 32 pixels: button 7 starts at
  // 192 and ends at 222, within the box's 224.
  for (int i = 0; i < 7; ++i)
    m_buttons.Buttons.push_back(
        {(Box_Width - Button_Width) / 2, i * (Button_Height + 2), Button_Width, Button_Height});
  Choose_Default_Display_Settings(m_framework);
}

// The result is set for every choice, even one that leaves the dialog open, so it tells play from
// quit only once the dialog has closed.
void TDlg_Startup::Choose(int number) {
  m_result = number;
  const std::string folder = Game_Root_Folder;
  switch (number) {
    case 1:
    case 7:
      Close();
      break;
    case 2:
      // Calling an empty std::function throws, so an action that was not supplied is skipped.
      if (m_actions.Show_Display_Settings) m_actions.Show_Display_Settings();
      break;
    case 3:
    case 4:
    case 5: {
      static const char* const documents[] = {"readme.txt", "history.txt", "OVXManual.pdf"};
      if (m_actions.Open) m_actions.Open(folder + documents[number - 3]);
      break;
    }
    case 6:
      if (m_actions.Open) m_actions.Open(Read_Web_Site_Address());
      break;
    default:
      break;
  }
}

void TDlg_Startup::Mouse_Move(int x, int y) {
  // The buttons are kept in the box's pixels, so the window point (480, 300) becomes (6, 22),
  // which lies on button 1.
  const int bx = x - Box_Left, by = y - Box_Top;
  if (bx >= 0 && by >= 0 && bx < Box_Width && by < Box_Height)
    m_buttons.Move(bx, by);
  else
    m_buttons.Leave();
}

void TDlg_Startup::Mouse_Leave() {
  m_buttons.Leave();
}

void TDlg_Startup::Mouse_Down(int, int x, int y) {
  const int bx = x - Box_Left, by = y - Box_Top;
  if (bx >= 0 && by >= 0 && bx < Box_Width && by < Box_Height) m_buttons.Down(bx, by);
}

void TDlg_Startup::Mouse_Up(int x, int y) {
  const int bx = x - Box_Left, by = y - Box_Top;
  const bool in_box = bx >= 0 && by >= 0 && bx < Box_Width && by < Box_Height;
  // Up is called for a release outside the box too, so that a press begun on a button comes to an
  // end. The point (-1000, -1000) lies on no button.
  const int chosen = m_buttons.Up(in_box ? bx : -1000, in_box ? by : -1000);
  if (chosen) Choose(chosen);
}

void TDlg_Startup::Paint(TPainted_Surface& surface) {
  surface.Draw_Picture(m_background, 0, 0, m_background.Width, m_background.Height, 0, 0, false);
  TCanvas& canvas = surface.Canvas();
  Fonts_Set_Main_Font(&canvas, 18);
  Fonts_Set_Color(&canvas, 0xFFFFFFu);
  const std::string version =
      Main_Strings_Text(Sec::DlgStartup, 6) + " " + std::string(Startup_Version);
  Fonts_Draw_Text(&canvas, 576 - Fonts_Text_Width(&canvas, version) / 2, 230, version);
  Fonts_Set_Main_Font(&canvas, 1);
  for (int i = 1; i <= 7; ++i) {
    const TPainted_Button& b = m_buttons[i];
    const int x = Box_Left + b.Left, y = Box_Top + b.Top;
    // The remainder draws a button of state 3 with the cell of state 0.
    surface.Draw_Picture(m_button_sheet, 0, (b.State % 3) * Button_Height, Button_Width,
                         Button_Height, x, y, true);
    // The label entries do not follow the button numbers, hence the table: button 6 takes entry 3
    // and button 7 entry 5.
    const std::string& label = Main_Strings_Text(Sec::DlgStartup, Startup_Button_Labels[i]);
    const int shift = b.State == 2 ? 2 : 0;
    Fonts_Draw_Text(&canvas, x + Button_Width / 2 - Fonts_Text_Width(&canvas, label) / 2 + shift,
                    y + Button_Height / 2 - Fonts_Text_Height(&canvas, label) / 2 + shift, label);
  }
}
