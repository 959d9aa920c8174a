// TDC_Dlg_List_Column_Select: the dialog that chooses the layout of a list
// window: a built-in layout, one of the player's own layouts for that list,
// or an action on own layouts (create, change, delete) that the owner
// window carries out. OK stores the choice in the current player's empire
// options.
#pragma once

#include "ui/toolkit/DC_Dlg_Option_Frame.h"

class TDC_Dlg_List_Column_Select : public TDC_Dlg_Option_Frame {
 public:
  static constexpr const char* Prefix = "TDC_Dlg_List_Column_Select";
  static constexpr std::int32_t New_Layout = 1000, Change_Layout = 1001, Delete_Layout = 1002;

  TDC_Dlg_List_Column_Select(TXDirectX* direct_x, THost_Form* main_form);

  // List type 10..14.
  void Setup_Layouts(std::int32_t list_type, bool own_layout_selected);
  // Layout kind 1..5.
  void Add_Own_Layouts(std::int32_t layout_kind, bool own_layout_selected);
  void Button_Clicked(const std::string& name) override;
  void List_Double_Clicked();

  std::int32_t f_list_type = 0;
  bool f_accepted = false;
};
