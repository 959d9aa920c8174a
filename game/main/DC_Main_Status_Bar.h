// TDC_Main_Status_Bar: the status bar along the main screen's top edge.
#pragma once

#include "game/main/DC_Main_Panel.h"

class TDC_Main_Status_Bar : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 1024, Height = 28;

  TDC_Main_Status_Bar(TXDirectX* direct_x, THost_Form* main_form);

 protected:
  std::string Background_File(std::int32_t mode) const override;
};
