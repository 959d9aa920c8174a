// The weapons grid window: ready to show, closed by its Close button.
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"

TDC_Dlg_Weapons_Grid::TDC_Dlg_Weapons_Grid(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, false) {}
