// TDC_Main_Quadrant_Map: its size and its picture by display mode.
#include "game/main/DC_Main_Quadrant_Map.h"

TDC_Main_Quadrant_Map::TDC_Main_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Quadrant_Map", Width, Height) {
  Load_Mode_Background();
}

std::string TDC_Main_Quadrant_Map::Background_File(std::int32_t mode) const {
  return Command_Bar_File(mode, "QuadMap");
}
