// TDC_Dlg_Big_Quadrant_Map: the window that shows the whole quadrant map
// large. Opened by the windows with a small map; it closes itself and its
// owner reads nothing back.
#pragma once

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Dlg_Big_Quadrant_Map : public TDC_Dlg_Base_Main {
 public:
  TDC_Dlg_Big_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form);
  // Prepares the map for showing.
  void Setup();
};
