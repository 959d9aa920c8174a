// The custom layout window: the request it was given and its two results.
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"

TDC_Dlg_Create_Custom_Layout::TDC_Dlg_Create_Custom_Layout(TXDirectX* direct_x,
                                                           THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, false) {}

void TDC_Dlg_Create_Custom_Layout::Setup(const TCustom_Layout_Request& request) {
  f_request = request;
}

void TDC_Dlg_Create_Custom_Layout::Get_Result(std::int32_t& first, std::int32_t& second) const {
  first = f_result_1;
  second = f_result_2;
}
