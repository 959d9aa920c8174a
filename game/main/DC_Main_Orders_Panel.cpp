// TDC_Main_Orders_Panel: its size and its picture by display mode.
#include "game/main/DC_Main_Orders_Panel.h"

TDC_Main_Orders_Panel::TDC_Main_Orders_Panel(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Orders_Panel", Width, Height) {
  Load_Mode_Background();
}

std::string TDC_Main_Orders_Panel::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "Orders");
}
