// The bottom panels' common part: their fixed size and place and the
// request values they were handed.
#include "ui/reports/DC_Report_Bottom_Panels.h"

TDC_Report_Bottom_Base::TDC_Report_Bottom_Base(TXDirectX* direct_x, THost_Form* main_form,
                                               std::string class_name)
    : TDisplay_Class(direct_x, main_form, Kind_Control), f_class_name(std::move(class_name)) {}

void TDC_Report_Bottom_Base::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                   std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

void TDC_Report_Bottom_Base::Show_Request(const TReport_Request& request) {
  f_shown = request;
  f_has_shown = true;
}
