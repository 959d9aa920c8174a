// TDC_Main_Quadrant_Map: the quadrant mini-map at the main screen's lower left corner.
#pragma once

#include "game/main/DC_Main_Panel.h"

class TDC_Main_Quadrant_Map : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 302, Height = 242;

  TDC_Main_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form);

 protected:
  std::string Background_File(std::int32_t mode) const override;
};
