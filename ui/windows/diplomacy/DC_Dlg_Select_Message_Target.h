// TDC_Dlg_Select_Message_Target: the small modal dialog that picks the
// party an alliance action is aimed at: an empire, an alliance or every
// empire, one row each. It answers the chosen row's kind and id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;

class TDC_Dlg_Select_Message_Target : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 492, Height = 410;
  static constexpr const char* Window_Name = "Dlg Select Message Target";
  static constexpr const char* Cancel_Button_Name = "TDC_Dlg_Select_Message_Target.Button 1";
  static constexpr const char* OK_Button_Name = "TDC_Dlg_Select_Message_Target.Button 2";
  static constexpr const char* List_Name = "TDC_Dlg_Select_Message_Target.Message List";
  static constexpr std::int32_t Row_Height = 34;
  static constexpr int Row_Font = 32;
  // Row kinds.
  static constexpr std::int32_t Target_Empire = 1, Target_Alliance = 2, Target_Every_Empire = 3;

  TDC_Dlg_Select_Message_Target(TXDirectX* direct_x, THost_Form* main_form);

  // One row per kind and id pair, in the given order.
  void Setup(const std::string& title, const std::vector<std::int32_t>& kinds,
             const std::vector<std::int32_t>& ids);
  // Kind and id are 0 unless a row was chosen.
  void Get_Result(bool& chosen, std::int32_t& kind, std::int32_t& id) const;

  void Draw_Target_Row(std::int32_t n, bool selected, std::int32_t x, std::int32_t y);
  void Target_Row_Double_Clicked();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Message_List() { return *f_list; }

 private:
  void m_choose_selected();

  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_ok_button;
  std::unique_ptr<TDC_List> f_list;
  std::vector<std::int32_t> f_kinds, f_ids;  // row n at n - 1
  bool f_chosen = false;
};
