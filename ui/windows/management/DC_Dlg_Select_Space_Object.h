// TDC_Dlg_Select_Space_Object: the small modal dialog in which the player
// picks the target of an order among candidates the order entry prepared:
// waypoints, space objects, refit designs or star systems, one row each
// with a picture and a description. A right click opens the candidate's
// report. It answers the chosen row's id, 0 when cancelled or when the
// row's target no longer exists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;
class TDC_Dlg_Report_Frame;
struct TReport_Request;

class TDC_Dlg_Select_Space_Object : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr const char* Window_Name = "Dlg Select Space Object";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Select_Space_Object.Button 1";
  static constexpr const char* OK_Button_Name = "TDC_Dlg_Select_Space_Object.Button 2";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Space_Object.Message List";
  static constexpr const char* Report_Frame_Name = "Dlg Report Frame 2";
  static constexpr std::int32_t Row_Height = 42;
  static constexpr int Row_Font = 38;
  // Target kinds.
  static constexpr std::uint8_t Waypoints = 1, Space_Objects = 2, Designs = 3, Star_Systems = 5;

  TDC_Dlg_Select_Space_Object(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Space_Object() override;

  // The ids keep the caller's order, but systems are sorted by name with
  // letter case ignored.
  void Setup(const std::string& title, std::uint16_t viewing_player,
             const std::vector<std::int32_t>& ids, std::uint8_t kind, std::int32_t reference_design,
             std::uint8_t full_view);
  // 0 unless OK was chosen and the chosen row's target still exists.
  std::int32_t Get_Selected_Target() const;
  // Row n's id; 0 outside the rows.
  std::int32_t Target_Id(std::int32_t n) const;
  const std::vector<std::int32_t>& Target_Ids() const { return f_ids; }
  std::int32_t Reference_Design() const { return f_reference_design; }

  void Draw_Target_Row(std::int32_t n, bool selected, std::int32_t x, std::int32_t y);
  void Target_Row_Right_Clicked(std::int32_t n);
  void Target_Row_Double_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Kill_Child_Control(const std::string& name) override;
  void Position_Children() override;

  TDC_List& Target_List() { return *f_list; }
  TDC_Dlg_Report_Frame* Report_Frame() const { return f_report_frame.get(); }

 private:
  bool m_target_exists(std::int32_t id) const;
  void m_open_report(const TReport_Request& request);
  void m_set_help();
  void m_draw_design_row(std::int32_t id, std::int32_t x, std::int32_t y);

  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_ok_button;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_Dlg_Report_Frame> f_report_frame;
  std::vector<std::int32_t> f_ids;  // row n at n - 1
  std::uint16_t f_viewing_player = 0;
  std::uint8_t f_kind = 0;
  std::int32_t f_reference_design = 0;
  std::uint8_t f_full_view = 0;
  bool f_ok = false;
  bool f_holds_sheet = false;
};
