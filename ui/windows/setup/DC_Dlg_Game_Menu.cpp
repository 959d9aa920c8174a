// The menu column's frame (background, title, buttons and their layout) and
// the game menu's captions, disabled map button, choices and keys.
#include "ui/windows/setup/DC_Dlg_Game_Menu.h"

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// A width wide enough that no title is made smaller to fit it.
constexpr int Menu_Unfitted_Width = 100000;

}  // namespace

// Entry 1 of the section is the title and entry 2 the close caption. The control buttons get no
// captions here; the derived menu sets them.
TDC_Dlg_Menu_Column::TDC_Dlg_Menu_Column(TXDirectX* direct_x, THost_Form* main_form,
                                         const std::string& class_name,
                                         const std::string& button_prefix, int section,
                                         bool fit_title)
    : TDisplay_Class(direct_x, main_form, Kind_Window),
      f_fit_title(fit_title),
      f_class_name(class_name),
      f_button_prefix(button_prefix) {
  Play_Sound_Effect(Open_Sound, 0);
  f_title = Main_Strings_Text(section, 1);
  Load_Background();
  Set_Drag_Area(45, 0, 204, 26);
  f_close_button = std::make_unique<TDC_Text_Button>(direct_x, main_form);
  f_close_button->Set_Style(1);
  f_close_button->Set_Caption(Main_Strings_Text(section, 2));
  // Capturing this is sound because the window owns the button, and the click is left to the
  // derived menu's own handler.
  f_close_button->f_on_click = [this](const std::string&, std::int32_t, std::uint8_t) {
    Close_Button_Clicked();
  };
  // The zero position is provisional; Position_Children gives the real one.
  f_close_button->Set_Name_And_Position(Close_Name(), 0, 0);
  f_close_button->Set_Visible(true);
  Add_Child_Control(f_close_button.get());
  for (int i = 1; i <= Control_Count; ++i) {
    auto button = std::make_unique<TDC_Text_Button>(direct_x, main_form);
    button->Set_Style(3);
    button->Set_Image_Index(0);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      // The button reports its name, which is turned back into a number; a name that matches none
      // gives 0 and is ignored.
      const int n = Control_Number(name);
      if (n > 0) Control_Button_Clicked(n);
    };
    button->Set_Name_And_Position(Control_Name(i), 0, 0);
    button->Set_Visible(true);
    // Must come before the move below, which leaves button null. The registered pointer stays
    // valid, as moving a unique_ptr does not move the object.
    Add_Child_Control(button.get());
    f_control_buttons[std::size_t(i)] = std::move(button);
  }
}

TDC_Dlg_Menu_Column::~TDC_Dlg_Menu_Column() {
  Play_Sound_Effect(Close_Sound, 0);
  for (auto& button : f_control_buttons) button.reset();
  f_close_button.reset();
  if (f_dds_Background) f_dds_Background->Stop();
}

// Both naming and lookup go through this, so the two agree. With an empty prefix, button 3 is
// "Control Button 3".
std::string TDC_Dlg_Menu_Column::Control_Name(int i) const {
  return f_button_prefix + "Control Button " + std::to_string(i);
}

int TDC_Dlg_Menu_Column::Control_Number(const std::string& name) const {
  for (int i = 1; i <= Control_Count; ++i)
    if (Compare_Text_No_Case(name, Control_Name(i)) == 0) return i;
  return 0;
}

bool TDC_Dlg_Menu_Column::Load_Background() {
  // The former surface is stopped and released before a new one is created, so repeated calls from
  // Load_Surfaces do not pile up.
  if (f_dds_Background) f_dds_Background->Stop();
  f_dds_Background.reset();
  if (!Display_Object || !Path_Settings) return false;
  return Display_Object->Create_Surface(Path_Settings->Get_Dlg_Game_Menu_Bitmap(), f_dds_Background,
                                        f_class_name + "_f_dds_Background", 1);
}

bool TDC_Dlg_Menu_Column::Load_Surfaces() {
  return TDisplay_Class::Load_Surfaces() && Load_Background();
}

// Fills the font height, width and height that Draw_Control uses. A fitted title is measured
// against Title_Fit_Width and may get a smaller font.
void TDC_Dlg_Menu_Column::Measure_Title() {
  if (f_direct_x)
    Fonts_Measure_Text(*f_direct_x, Title_Font, f_title,
                       f_fit_title ? Title_Fit_Width : Menu_Unfitted_Width, f_title_font_height,
                       f_title_width, f_title_height);
}

void TDC_Dlg_Menu_Column::Draw_Control() {
  if (Display_Object && f_dds_Background)
    Display_Object->Draw_Surface(f_left, f_top, f_dds_Background->DDBS());
  if (f_title.empty() || !f_direct_x) return;
  // A height of 0 means not yet measured, so a column whose constructor skipped Measure_Title does
  // it at the first drawing.
  if (f_title_font_height == 0) Measure_Title();
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Title_Font);
  Fonts_Set_Height(&canvas, f_title_font_height);
  // Half the measured size is taken off to centre the title: one 100 wide starts 50 left of
  // Title_Centre_X.
  Fonts_Draw_Text(&canvas, f_left + Title_Centre_X - f_title_width / 2,
                  f_top + Title_Centre_Y - f_title_height / 2, f_title);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Menu_Column::Position_Children() {
  f_close_button->Set_Name_And_Position(Close_Name(), f_left + Close_Left, f_top + Close_Top);
  // Counting from 1 puts the first button one full step below Control_Top.
  for (int i = 1; i <= Control_Count; ++i)
    f_control_buttons[std::size_t(i)]->Set_Name_And_Position(
        Control_Name(i), f_left + Control_Left, f_top + Control_Top + Control_Step * i);
}

// ==== The game menu ====

bool TDC_Dlg_Game_Menu::Button_8_Resets_Password() {
  // True only while the current empire number is 0 in a simultaneous game. The constructor asks it
  // for the caption and help, Control_Button_Clicked for the choice, so what the button says and
  // does rest on one rule.
  return Current_Empire_Number == 0 && Game_Options && Game_Options->f_simultaneous;
}

TDC_Dlg_Game_Menu::TDC_Dlg_Game_Menu(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Menu_Column(direct_x, main_form, "TDC_Dlg_Game_Menu", std::string(),
                          Sec::DC_Dlg_Game_Menu, true) {
  Measure_Title();
  Add_Help_Area_Region(1, Help_Category, 1, std::string(), 0, 45, 0, 204, 26);
  f_close_button->Set_Help_Info(1, Help_Category, 11, std::string(), 0);
  const bool reset = Button_8_Resets_Password();
  for (int i = 1; i <= Control_Count; ++i) {
    TDC_Text_Button& button = *f_control_buttons[std::size_t(i)];
    const bool swapped = i == Controls_Button && reset;
    // Entries 1 and 2 are the title and the close caption, so button 1 uses entry 3. Help entry 1
    // belongs to the title, so button 1 uses help 2. The swapped button takes 15 and 12 instead.
    button.Set_Caption(Main_Strings_Text(Sec::DC_Dlg_Game_Menu, swapped ? 15 : i + 2));
    button.Set_Help_Info(1, Help_Category, swapped ? 12 : i + 1, std::string(), 0);
  }
  // Without game options the button is disabled as well, as the rule cannot be read.
  if (!Game_Options || !Game_Options->Rule_Switch(14))
    f_control_buttons[Save_Map_Button]->Set_Enabled(false);
}

void TDC_Dlg_Game_Menu::Control_Button_Clicked(int n) {
  f_choice = std::uint32_t(n);
  // Replaces the plain number stored above, so the one button yields two different choices.
  if (n == Controls_Button)
    f_choice = Button_8_Resets_Password() ? Password_Reset_Choice : Controls_Choice;
  Set_Kill_Object(true);
}

void TDC_Dlg_Game_Menu::Close_Button_Clicked() {
  // 0 means that nothing was chosen; it is set before the window asks to be removed.
  f_choice = 0;
  Set_Kill_Object(true);
}

bool TDC_Dlg_Game_Menu::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Only Escape (27) is handled, with the same result as the close button; false is returned for
  // other keys.
  if (key != 27) return false;
  Close_Button_Clicked();
  return true;
}
