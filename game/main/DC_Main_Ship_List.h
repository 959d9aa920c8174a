// TDC_Main_Ship_List: the sector list at the bottom of the main screen, between the quadrant map
// and the orders panel.
#pragma once

#include "game/main/DC_Main_Panel.h"

class TDC_Main_Ship_List : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 510, Height = 188;

  TDC_Main_Ship_List(TXDirectX* direct_x, THost_Form* main_form);

 protected:
  std::string Background_File(std::int32_t mode) const override;
};
