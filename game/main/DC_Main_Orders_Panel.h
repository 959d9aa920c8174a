// TDC_Main_Orders_Panel: the orders panel at the main screen's lower right corner.
#pragma once

#include "game/main/DC_Main_Panel.h"

class TDC_Main_Orders_Panel : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 240, Height = 194;

  TDC_Main_Orders_Panel(TXDirectX* direct_x, THost_Form* main_form);

 protected:
  std::string Background_File(std::int32_t mode) const override;
};
