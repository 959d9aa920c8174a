// The option dialogs' shared frame: picture, buttons, option list, Escape.
#include "ui/toolkit/DC_Dlg_Option_Frame.h"

#include "core/GameStringUtilities.h"

// button_count may be 2 at most, since f_buttons has three slots and slot 0 is unused. Button i
// takes its caption from entry i of the given section.
TDC_Dlg_Option_Frame::TDC_Dlg_Option_Frame(TXDirectX* direct_x, THost_Form* main_form,
                                           const std::string& prefix, const std::string& picture,
                                           int caption_section, int button_count,
                                           const std::string& list_name)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, prefix + "_f_dds_Background", true),
      f_prefix(prefix),
      f_list_name(list_name),
      f_button_count(button_count) {
  Load_Background(picture);
  Set_Drag_Area(45, 0, 182, 26);
  for (int i = 1; i <= f_button_count; ++i)
    f_buttons[i] = Make_Caption_Button(caption_section, i, 0);
  f_options = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_options->f_transparent = true;
  f_options->Set_Visible(true);
  Add_Child_Control(f_options.get());
  // This comes last because it gives names and places to the buttons and the option list, which
  // must exist by then.
  Position_Children();
}

TDC_Dlg_Option_Frame::~TDC_Dlg_Option_Frame() = default;

std::string TDC_Dlg_Option_Frame::Button_Name(int i) const {
  return f_prefix + ".Button " + std::to_string(i);
}

bool TDC_Dlg_Option_Frame::Is_Button(const std::string& name, int i) const {
  // Compares without regard to case, so names differing only in case count as the same button.
  return Compare_Text_No_Case(name, Button_Name(i)) == 0;
}

bool TDC_Dlg_Option_Frame::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // Escape goes through Button_Clicked with the name of button 1, so a derived dialog handles it
  // exactly like a click.
  Button_Clicked(Button_Name(1));
  return true;
}

void TDC_Dlg_Option_Frame::Position_Children() {
  // Button 1 lands at 366 and button 2 at 366 - 102 = 264, so the numbers run from right to left.
  for (int i = 1; i <= f_button_count; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(Button_Name(i), f_left + Button_X - (i - 1) * Button_Step,
                                          f_top + Button_Y);
  if (f_options)
    f_options->Set_Name_And_Bounds(f_list_name, f_left + List_Left, f_top + List_Top, List_Width,
                                   List_Height);
}
