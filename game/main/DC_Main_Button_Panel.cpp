// TDC_Main_Button_Panel: its size and its picture.
#include "game/main/DC_Main_Button_Panel.h"

TDC_Main_Button_Panel::TDC_Main_Button_Panel(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Button_Panel", Width, Height) {
  Load_Mode_Background();
}

std::string TDC_Main_Button_Panel::Background_File(std::int32_t) const {
  return "Dlg_Main_ButtonBar.bmp";
}
