// TDC_Report_Container: the 492 x 638 control that shows one report panel
// inside a report frame. It keeps the window that asked for the report and
// the frame that holds it, to which it hands a report's request for a
// further report. No panel kind is built yet: a shown report leaves the
// container empty.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/Display_Class.h"

class TDC_Dlg_Report_Frame;

// The ten values of a report request, in their order.
struct TReport_Request {
  std::uint16_t Viewing_Empire = 0;
  std::uint16_t Owning_Empire = 0;
  std::uint8_t Flag = 0;
  std::int32_t Value_1 = 0, Value_2 = 0;
  std::uint8_t Report_Kind = 0;
  std::int32_t Object_Id = 0;
  std::uint16_t Word_Value = 0;
  std::int32_t Value_3 = 0, Value_4 = 0;
};

class TDC_Report_Container : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 492, Height = 638;

  TDC_Report_Container(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);

  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);
  // Frees the panel shown, when there is one.
  void Free_Report_Panels();
  void Set_Report_Frame(TDC_Dlg_Report_Frame* frame) { f_report_frame = frame; }
  // Frees the current panel and shows the panel of the request's kind.
  void Show_Report(const TReport_Request& request);
  // A report's request for a further report, handed to the holding frame.
  void Request_Further_Report(const TReport_Request& request);

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }

  TDisplay_Class* f_owner_window = nullptr;
  TDC_Dlg_Report_Frame* f_report_frame = nullptr;
  TReport_Request f_request;
  bool f_has_request = false;
};
