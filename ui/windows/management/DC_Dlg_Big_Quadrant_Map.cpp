// The big quadrant map window: ready to show, closed by its Close button.
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"

TDC_Dlg_Big_Quadrant_Map::TDC_Dlg_Big_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, false) {}

void TDC_Dlg_Big_Quadrant_Map::Setup() {
  Position_Children();
}
