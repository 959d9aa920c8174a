// TDC_Dlg_Change_Prioritization: the small dialog in which the player puts
// the object kinds, or a list of texts handed to it, in an order of
// priority with move buttons. It closes on its two buttons (result 1 or 2)
// or on Esc (1); the opener takes the new order only after result 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/windows/management/Move_Buttons.h"

class TDC_Dlg_Change_Prioritization : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Change Prioritization";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* List_Name = "TDC_Dlg_Change_Prioritization.Elements List";
  static constexpr int Help_Group = 4;
  static constexpr std::uint32_t Move_Button_Style = 10;

  TDC_Dlg_Change_Prioritization(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Change_Prioritization() override;

  // Entries 1..count of both: the element in each place, as an index into
  // the kind numbers, and the object kind of each index.
  void Set_Order(const std::vector<std::uint8_t>& order, const std::vector<std::uint8_t>& kinds);
  // Orders a copy of the texts from now on.
  void Set_Text_List(const std::vector<std::string>& texts);
  std::int32_t Get_Count() const { return f_count; }
  // Entries 1..count (index 0 unused).
  const std::vector<std::uint8_t>& Get_Order() const { return f_order; }
  bool Uses_Text_List() const { return f_uses_texts; }
  const std::vector<std::string>& Get_Text_List() const { return f_texts; }
  std::int32_t Get_Result() const { return f_result; }

  static std::string Button_Name(int i);
  static std::string Move_Button_Name(int i);
  void Load_List();
  void Move_Button_Clicked(int i);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  TMove_Button_Row f_move_buttons;
  std::unique_ptr<TDC_Bullet_Header_List> f_list;
  std::int32_t f_count = 0;
  std::vector<std::uint8_t> f_order, f_kinds;  // 1..count
  bool f_uses_texts = false;
  std::vector<std::string> f_texts;
  std::int32_t f_result = 1;

 private:
  // The number of elements ordered.
  std::int32_t m_Elements() const;
  // Moves the element of place `from` to place `to`, the ones between
  // closing up.
  void m_Move(std::int32_t from, std::int32_t to);
};
