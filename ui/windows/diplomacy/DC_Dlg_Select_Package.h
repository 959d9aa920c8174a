// TDC_Dlg_Select_Package: the pick-list in which the player fills one
// package of a diplomatic message, either with the sender's own things to
// give or with things asked of the recipient (named ones the sender can
// see, or any number of a kind). It edits a copy of the package; the
// communication window takes the copy back when the result is 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/Politics_MessagePackage.h"
#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Header_Bar;
class TDC_Selection_List;

class TDC_Dlg_Select_Package : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Select Package";
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr int Help_Group = 99;
  static constexpr std::int32_t Result_Open = 0, Result_Cancelled = 1, Result_Accepted = 2;
  static constexpr std::int32_t Row_Height = 42;
  static constexpr std::int32_t Amount_Cap = 2000000000;

  TDC_Dlg_Select_Package(TXDirectX* direct_x, THost_Form* main_form);

  // own_items: the package holds the sender's things (true) or things asked
  // of the recipient.
  void Setup(std::uint8_t sender_kind, std::int32_t sender_id, const TMessage_Package& package,
             bool own_items, std::int32_t recipient_id, std::uint8_t recipient_kind);
  const TMessage_Package& Get_Package() const { return f_package; }
  std::int32_t Result() const { return f_result; }

  // The item types offered (1 to 6 and 8; 4 only while the game lets tech
  // areas change hands).
  static std::vector<std::int32_t> Offered_Item_Types();
  void Load_Item_Types();
  void Load_Specific_Items();
  void Load_Package_List();
  // 1 add the selected specific item, 2 remove the selected package row,
  // 3 empty the package.
  void Action_Button_Clicked(std::int32_t button);

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  TDC_Selection_List& Item_Types_List() { return *f_item_types; }
  TDC_Selection_List& Specific_Items_List() { return *f_specific; }
  TDC_Selection_List& Package_List() { return *f_package_list; }

 private:
  void m_make_controls();
  std::unique_ptr<TDC_Header_Bar> m_header(std::uint16_t icon, int caption, int help);
  std::unique_ptr<TDC_Selection_List> m_list(int help);
  void m_draw_specific(std::int32_t left, std::int32_t top, const std::string& key);
  void m_draw_element(std::int32_t left, std::int32_t top, const std::string& key);
  void m_specific_double_clicked();

  std::unique_ptr<TDC_Text_Button> f_button_1, f_button_2;
  std::unique_ptr<TDC_Text_Button> f_action_1, f_action_2, f_action_3;
  std::unique_ptr<TDC_Header_Bar> f_item_types_header, f_specific_header, f_package_header;
  std::unique_ptr<TDC_Selection_List> f_item_types, f_specific, f_package_list;
  std::uint8_t f_sender_kind = 1, f_recipient_kind = 0;
  std::int32_t f_sender_id = 0, f_recipient_id = 0;
  bool f_own_items = true;
  TMessage_Package f_package;
  std::int32_t f_result = Result_Open;
};

// The positions of the package's items ordered by their kind names, items of
// one name kept together in package order.
std::vector<int> Package_Positions_By_Text(const TMessage_Package& package);
