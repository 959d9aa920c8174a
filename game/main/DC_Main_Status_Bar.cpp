// TDC_Main_Status_Bar: its size and its picture.
#include "game/main/DC_Main_Status_Bar.h"

TDC_Main_Status_Bar::TDC_Main_Status_Bar(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Status_Bar", Width, Height) {
  Load_Mode_Background();
}

std::string TDC_Main_Status_Bar::Background_File(std::int32_t) const {
  return "Dlg_Main_InfoBar.bmp";
}
