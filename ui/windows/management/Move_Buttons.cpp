// The change orders and prioritization dialogs' move buttons, made and
// placed.
#include "ui/windows/management/Move_Buttons.h"

#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/Display_Class.h"

// Makes the row of move buttons, then puts them at their places. Slot 0 stays unused, so a
// button's index is also the number its click hands on. The row owns the buttons and the dialog
// gets plain pointers, so the row must keep them while the dialog uses them. A button without a
// caption is still shown, only disabled.
void Make_Move_Buttons(TDisplay_Class& dialog, TMove_Button_Row& buttons,
                       const TMove_Button_Places& places, int section, int help_group,
                       std::uint32_t style, std::uint32_t picture,
                       const std::function<void(int)>& click) {
  for (int i = 1; i <= Move_Button_Count; ++i) {
    const TMove_Button_Place& m = places[i];
    auto& button = buttons[i];
    button = std::make_unique<TDC_Text_Button>(dialog.f_direct_x, dialog.f_main_form);
    button->Set_Style(style);
    button->Set_Image_Index(picture);
    if (m.Caption) button->Set_Caption(Main_Strings_Text(section, m.Caption));
    if (m.Help) button->Set_Help_Info(1, help_group, m.Help, std::string(), 0);
    button->f_on_click = [click, i](const std::string&, std::int32_t, std::uint8_t) { click(i); };
    button->Set_Enabled(m.Caption != 0);
    button->Set_Visible(true);
    dialog.Add_Child_Control(button.get());
  }
}

// Positions are worked out from the dialog's current corner, so a moved dialog needs this call
// again. Slots not yet made are skipped.
void Position_Move_Buttons(const TDisplay_Class& dialog, TMove_Button_Row& buttons,
                           const TMove_Button_Places& places,
                           const std::function<std::string(int)>& name) {
  for (int i = 1; i <= Move_Button_Count; ++i)
    if (buttons[i])
      buttons[i]->Set_Name_And_Position(name(i), dialog.f_left + places[i].X,
                                        dialog.f_top + places[i].Y);
}
