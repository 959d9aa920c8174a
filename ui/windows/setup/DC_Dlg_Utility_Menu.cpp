// The utility menu: the menu column with its own title and Close button and
// nine buttons that do nothing.
#include "ui/windows/setup/DC_Dlg_Utility_Menu.h"

#include "rules/Main_Strings_Sections.h"

TDC_Dlg_Utility_Menu::TDC_Dlg_Utility_Menu(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Menu_Column(direct_x, main_form, "TDC_Dlg_Utility_Menu", Button_Prefix,
                          Sec::DC_Dlg_Utility_Menu, false) {}

bool TDC_Dlg_Utility_Menu::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  return key == 27;
}
