// The report container: its place, the request it shows, and the hand-over
// of further reports to its frame.
#include "ui/reports/DC_Report_Container.h"

#include "ui/toolkit/DC_Dlg_Report_Frame.h"

TDC_Report_Container::TDC_Report_Container(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control), f_owner_window(owner_window) {}

void TDC_Report_Container::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                 std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

void TDC_Report_Container::Free_Report_Panels() {
  f_has_request = false;
}

void TDC_Report_Container::Show_Report(const TReport_Request& request) {
  Free_Report_Panels();
  f_request = request;
  f_has_request = true;
}

void TDC_Report_Container::Request_Further_Report(const TReport_Request& request) {
  if (f_report_frame) f_report_frame->Open_Child_Report_Frame(request);
}
