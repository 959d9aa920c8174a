// TDC_Dlg_Create_Custom_Layout: the window in which the player puts
// together an own list layout. Opened by the window frame with seven values
// handed through unchanged; it closes itself and the frame reads its two
// result values.
#pragma once

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Dlg_Create_Custom_Layout : public TDC_Dlg_Base_Main {
 public:
  TDC_Dlg_Create_Custom_Layout(TXDirectX* direct_x, THost_Form* main_form);
  void Setup(const TCustom_Layout_Request& request);
  void Get_Result(std::int32_t& first, std::int32_t& second) const;

  TCustom_Layout_Request f_request;
  std::int32_t f_result_1 = 0, f_result_2 = 0;
};
