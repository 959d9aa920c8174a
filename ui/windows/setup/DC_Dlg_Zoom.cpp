// The zoom window: one picture file at its own size over the window's
// background, and the button that closes it.
#include "ui/windows/setup/DC_Dlg_Zoom.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Main_Strings_Sections.h"

TDC_Dlg_Zoom::TDC_Dlg_Zoom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Zoom_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Zoom_Bitmap() : "");
  Add_Help_Area_Region(1, 110, 138, std::string(), 0, 7, 7, 514, 514);
  f_close_button = Make_Caption_Button(Sec::MiscStrings, 1, 0);
  f_close_button->Set_Help_Info(1, 110, 139, std::string(), 0);
}

TDC_Dlg_Zoom::~TDC_Dlg_Zoom() {
  if (f_picture) f_picture->Stop();
}

// The name is kept so that Load_Surfaces can make the picture again. With an empty or missing file
// the window shows its background alone.
void TDC_Dlg_Zoom::Set_Picture(const std::string& file) {
  f_picture_file = file;
  Load_Picture();
}

// The old surface is stopped and released before the new one is made, so a failed load never
// leaves the previous picture on show. Nothing to load counts as success.
bool TDC_Dlg_Zoom::Load_Picture() {
  if (f_picture) f_picture->Stop();
  f_picture.reset();
  if (f_picture_file.empty() || !Display_Object || !Game_Files::File_Exists(f_picture_file))
    return true;
  return Display_Object->Create_Surface(f_picture_file, f_picture, "TDC_Dlg_Zoom_f_dds_Image", 1);
}

void TDC_Dlg_Zoom::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Close_Name) == 0) Set_Kill_Object(true);
}

// Esc goes through Button_Clicked, so it closes the window just as the button does.
bool TDC_Dlg_Zoom::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Close_Name);
  return true;
}

// Button_Clicked recognises the button by the name set here, so both must use Close_Name.
void TDC_Dlg_Zoom::Position_Children() {
  if (f_close_button) f_close_button->Set_Name_And_Position(Close_Name, f_left + 400, f_top + 528);
}

bool TDC_Dlg_Zoom::Load_Surfaces() {
  const bool ok = TDC_Dlg_Base::Load_Surfaces();
  // Load_Picture is the left operand so that it also runs when the base's surfaces failed.
  return Load_Picture() && ok;
}

void TDC_Dlg_Zoom::Draw_Control() {
  TDC_Dlg_Base::Draw_Control();
  if (f_picture && f_picture->DDBS() && Display_Object)
    Display_Object->Draw_Surface(f_left + Picture_X, f_top + Picture_Y, f_picture->DDBS());
}
