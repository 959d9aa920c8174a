// TDC_Dlg_Weapons_Grid: the window that compares the empire's weapons in a
// grid. Opened by the window frame; it closes itself and its owner reads
// nothing back.
#pragma once

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Dlg_Weapons_Grid : public TDC_Dlg_Base_Main {
 public:
  TDC_Dlg_Weapons_Grid(TXDirectX* direct_x, THost_Form* main_form);
};
