// The report frame in the main screen's window table: opened with the ten
// values of a report request, and the main screen's way of showing a report
// (in the frame already open, or in a new one).
#include <memory>

#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

// Makes the report frame a window that the main screen can launch by name, and gives the main
// screen one call for showing a report. Launch_Report_Frame_Dlg reuses an open frame, or else
// flattens the request into ten integers, which Setup_Opening turns back into a request for the
// new frame.
constexpr const char* Report_Frame_Window = "Dlg Report Frame";

TReport_Request Report_Request_From_Values(const std::vector<std::int32_t>& values) {
  // A list that is too short reads as 0 in the missing places instead of running past its end.
  const auto value = [&values](std::size_t n) { return n < values.size() ? values[n] : 0; };
  TReport_Request request;
  // The positions have to match the list built in Launch_Report_Frame_Dlg; the casts bring each
  // integer back to its field's width.
  request.Viewing_Empire = std::uint16_t(value(0));
  request.Owning_Empire = std::uint16_t(value(1));
  request.Flag = std::uint8_t(value(2));
  request.Value_1 = value(3);
  request.Value_2 = value(4);
  request.Report_Kind = std::uint8_t(value(5));
  request.Object_Id = value(6);
  request.Word_Value = std::uint16_t(value(7));
  request.Value_3 = value(8);
  request.Value_4 = value(9);
  return request;
}

class TMain_Table_Report_Frame : public TDC_Dlg_Report_Frame, public TDC_Main_Window {
 public:
  TMain_Table_Report_Frame(TXDirectX* direct_x, THost_Form* main_form)
      : TDC_Dlg_Report_Frame(direct_x, nullptr, main_form) {}
  void Setup_Opening(const TDC_Main_Window_Opening& opening) override {
    Show_Report(Report_Request_From_Values(opening.Values));
  }
};

}  // namespace

void Register_Report_Window() {
  Register_Main_Window(Report_Frame_Window, [](TXDirectX* direct_x, THost_Form* main_form) {
    return std::unique_ptr<TDisplay_Class>(
        std::make_unique<TMain_Table_Report_Frame>(direct_x, main_form));
  });
}

void TDC_Main::Launch_Report_Frame_Dlg(const TReport_Request& request) {
  // The cast gives null both for no open window and for one of another type, and either way a new
  // frame is launched.
  if (auto* frame = dynamic_cast<TDC_Dlg_Report_Frame*>(Open_Window(Report_Frame_Window))) {
    frame->Show_Report(request);
    return;
  }
  Launch_Dlg_With(Report_Frame_Window,
                  {{request.Viewing_Empire, request.Owning_Empire, request.Flag, request.Value_1,
                    request.Value_2, request.Report_Kind, request.Object_Id, request.Word_Value,
                    request.Value_3, request.Value_4},
                   {}});
}
