// TDC_Dlg_Select_Vehicle_Size: the small modal dialog in which the player
// picks one of the hulls the current empire has researched, of one vehicle
// type (0 all types), and sees its report beside the list. The opener
// reads the result (2 OK, 1 Cancel) and the chosen size and level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;
class TDC_Dlg_Message;
class TDC_Report_Vehicle_Size;

class TDC_Dlg_Select_Vehicle_Size : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr const char* Window_Name = "Dlg Select Vehicle Size";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Select_Vehicle_Size.Button 1";
  static constexpr const char* Accept_Button_Name = "TDC_Dlg_Select_Vehicle_Size.Button 2";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Vehicle_Size.Vehicle Sizes List";
  static constexpr const char* Report_Name = "TDC_Dlg_Select_Vehicle_Size.Report Vehicle Size";
  static constexpr const char* Message_Name = "Dlg Message";
  static constexpr std::int32_t Result_None = 0, Result_Cancel = 1, Result_OK = 2;
  static constexpr int Help_Group = 101;
  static constexpr int Row_Font = 38;
  static constexpr std::int32_t Row_Height = 42, Name_Fit_Width = 186;

  TDC_Dlg_Select_Vehicle_Size(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Vehicle_Size() override;

  // Stores the vehicle type, loads the list and shows the selected size.
  void Setup(std::uint8_t vehicle_type);
  void Load_List();
  // The size id and level of the selected row; 0 when none is selected.
  std::uint16_t Get_Size_Id() const;
  std::uint16_t Get_Size_Level() const;
  std::int32_t Get_Result() const { return f_result; }

  void Button_Clicked(const std::string& name) override;
  void Kill_Child_Control(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Sizes_List() { return *f_list; }
  TDC_Report_Vehicle_Size& Report_Panel() { return *f_report; }
  TDC_Dlg_Message* Message_Box() const { return f_message_box.get(); }

 private:
  void m_show_selected();
  void m_draw_row(std::int32_t row, std::int32_t x, std::int32_t y, bool selected);
  std::int32_t m_selected_row() const;

  std::uint8_t f_vehicle_type = 0;
  std::vector<std::uint16_t> f_size_ids, f_size_levels;  // row n at n - 1
  std::vector<std::int32_t> f_name_heights;
  std::int32_t f_result = Result_None;
  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_accept_button;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_Report_Vehicle_Size> f_report;
  std::unique_ptr<TDC_Dlg_Message> f_message_box;
};
