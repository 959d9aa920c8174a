// TDC_Dlg_Change_Warp_Transit_Order: the dialog in which the player sets
// the order in which the members of one of the current player's fleets pass
// a warp point. Members are listed by their transit numbers (0, never set,
// is not listed); the move buttons exchange numbers with another member or
// share the number of the member above. Every move writes the numbers at
// once, so closing has nothing to apply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_List;

class TDC_Dlg_Change_Warp_Transit_Order : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Change Warp Transit Order";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* Close_Button_Name = "TDC_Dlg_Change_Warp_Transit_Order.Button 1";
  static constexpr const char* List_Name = "TDC_Dlg_Change_Warp_Transit_Order.Transit Order List";
  static constexpr std::int32_t Row_Height = 42;
  static constexpr int Row_Font = 32;
  static constexpr std::uint32_t Move_Button_Style = 10;

  TDC_Dlg_Change_Warp_Transit_Order(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Change_Warp_Transit_Order() override;

  void Set_Fleet(std::int32_t fleet_id);
  static std::string Move_Button_Name(int i);
  void Load_List();
  void Move_Button_Clicked(int i);
  void Draw_Row(const std::string& text, const std::string& key, bool selected, std::int32_t x,
                std::int32_t y);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_List& Transit_List() { return *f_list; }

 private:
  // Exchanges the numbers of the selected member and the member at
  // position k, then selects k.
  void m_swap_with(std::int32_t a, std::int32_t k);

  std::unique_ptr<TDC_Text_Button> f_close_button;
  std::unique_ptr<TDC_Text_Button> f_move_buttons[7];
  std::unique_ptr<TDC_List> f_list;
  std::uint16_t f_fleet = 0;
};
