// TDC_Dlg_Report_Frame: the small movable window around one report panel:
// a background, a title naming the kind of object reported on (with its
// help topic on the title strip), a close button and the report container.
// A report may ask for a further report: the frame then opens a child
// frame above itself, up to three at a time; closing a frame frees its
// children with it.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Dlg_Report_Frame : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 512, Height = 710;
  static constexpr const char* Button_Name = "TDC_Dlg_Report_Frame.Button 1";
  static constexpr const char* Container_Name = "TDC_Dlg_Report_Frame.Report Container";
  static constexpr const char* Child_Name_Stem = "Dlg Report Frame Report Frame ";
  static constexpr int Child_Slots = 3;
  static constexpr std::uint8_t Space_Object_Report = 19, Combat_Piece_Report = 33;

  TDC_Dlg_Report_Frame(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Dlg_Report_Frame() override;

  void Show_Report(const TReport_Request& request);
  // The first free child slot gets a frame showing the request; with all
  // three taken nothing happens.
  void Open_Child_Report_Frame(const TReport_Request& request);
  // The name of an object of a report kind (the object's own kind for
  // space objects and combat pieces that exist) and its help topic.
  static std::string Report_Kind_Name(const TReport_Request& request, std::int32_t& section,
                                      std::int32_t& index);

  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDisplay_Class* f_owner_window = nullptr;
  std::unique_ptr<TDC_Text_Button> f_button;
  std::unique_ptr<TDC_Report_Container> f_container;
  // Slots 1..3.
  std::array<std::unique_ptr<TDC_Dlg_Report_Frame>, Child_Slots + 1> f_child_frames;
};
