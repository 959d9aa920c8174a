// TDC_Main_Button_Panel: the bar of command buttons under the status bar.
#pragma once

#include "game/main/DC_Main_Panel.h"

class TDC_Main_Button_Panel : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 578, Height = 44;

  TDC_Main_Button_Panel(TXDirectX* direct_x, THost_Form* main_form);

 protected:
  std::string Background_File(std::int32_t mode) const override;
};
