// TDC_Dlg_Change_Orders: the dialog in which the player rearranges the
// order queue of one vehicle or of one fleet: moves an order up or down,
// deletes one or all and switches the repeat flag. It edits a working copy;
// only the apply button writes the copy back, to the vehicle or to every
// member at the fleet's place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/ShpOrder.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/windows/management/Move_Buttons.h"

class TDC_Dlg_Change_Orders : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Change Orders";
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* List_Name = "TDC_Dlg_Change_Orders.Orders List";
  static constexpr int Help_Group = 3;
  static constexpr std::uint32_t Move_Button_Style = 10;

  TDC_Dlg_Change_Orders(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Change_Orders() override;

  // The vehicle's queue when the object id is above 0, else the queue of
  // the current player's fleet (its first member with orders).
  void Setup(std::int32_t object_id, std::int32_t fleet_id);
  const TOrders_List& Working_List() const { return f_working; }
  // 1 closed without applying, 2 applied.
  std::int32_t Get_Result() const { return f_result; }

  static std::string Button_Name(int i);
  static std::string Move_Button_Name(int i);
  void Load_List();
  void Move_Button_Clicked(int i);
  void Apply_Orders();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_Bullet_Header_List& Orders_List() { return *f_list; }

 private:
  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  TMove_Button_Row f_move_buttons;
  std::unique_ptr<TDC_Bullet_Header_List> f_list;
  TOrders_List f_working;
  std::int32_t f_object_id = 0;
  std::uint16_t f_fleet_id = 0;
  std::uint16_t f_owner = 0;
  std::int32_t f_result = 1;
};
