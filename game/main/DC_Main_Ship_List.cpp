// TDC_Main_Ship_List: its size and its picture by display mode.
#include "game/main/DC_Main_Ship_List.h"

TDC_Main_Ship_List::TDC_Main_Ship_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Ship_List", Width, Height) {
  Load_Mode_Background();
}

std::string TDC_Main_Ship_List::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "ShipList");
}
