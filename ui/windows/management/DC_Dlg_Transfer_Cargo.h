// TDC_Dlg_Transfer_Cargo: the dialog in which a player moves cargo between
// the space objects at one place: the chosen ships on the left (From), the
// other objects on the right (To). Turn by turn a move happens at once; with
// simultaneous orders it becomes cargo orders of the objects. The combat
// simulators open it over a pool of offered items to load their pieces
// freely; the pool is a ship of the dialog's own that never joins the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "ui/windows/management/Transfer_Dialog_Base.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

class TCargo_Item;
class TCargo_Item_List;
class TDC_EditText;
class TDC_Header_Bar;
class TDC_List;
class TShip;
class TSpace_Object;

// The cargo item's picture at (x, y): its race, facility or unit design,
// else the supplies icon.
void Draw_Cargo_Item_Picture(const TCargo_Item& item, std::int32_t x, std::int32_t y);

// One row of either list: an object's header (item index 0), one of its
// cargo items (above 0) or one of its orders (below 0, the order at
// position -index).
struct TTransfer_Cargo_List_Rec {
  std::int32_t Object_Id = 0;  // the pool's rows hold Pool_Object_Id
  std::int32_t Item_Index = 0;
  std::uint32_t Picture = 0, Picture_Owner = 0;
  std::string Name;
  std::uint8_t Object_Kind = 0;
  const TCargo_Item* Item = nullptr;  // not owned
  std::string Item_Text, Space_Text;
  std::string Labels[5], Values[5];
  std::string Order_Text;
  bool Condensed = false;
  std::int32_t Item_Count = 0;
  std::int32_t Space_Total = 0;
};

class TDC_Dlg_Transfer_Cargo : public TDC_Dlg_Transfer_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Transfer Cargo";
  static constexpr const char* Close_Button_Name = "TDC_Dlg_Transfer_Cargo.Button 1";
  static constexpr const char* From_List_Name = "TDC_Dlg_Transfer_Cargo.List From";
  static constexpr const char* To_List_Name = "TDC_Dlg_Transfer_Cargo.List To";
  static constexpr const char* Edit_Name = "Panel Button Edit Box";
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr std::int32_t Pool_Object_Id = -9999;
  static constexpr std::int32_t All_Quantity = Transfer_All_Quantity;
  // The action buttons.
  static constexpr int Cargo_Right = 1, Cargo_Left = 2, Ship_Right = 3, Ship_Left = 4;
  // Selection kinds the opener passes: a space object, a fleet.
  static constexpr std::int32_t Object_Selection = Transfer_Object_Selection,
                                Fleet_Selection = Transfer_Fleet_Selection;
  static constexpr std::int32_t Condensed_On_Picture = 6, Condensed_Off_Picture = 7;

  TDC_Dlg_Transfer_Cargo(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the quantity and the view in the player's options and deletes the
  // unit groups its own moves emptied that are still empty.
  ~TDC_Dlg_Transfer_Cargo() override;

  void Set_Location(std::int32_t system, std::int32_t sector, bool full_view);
  void Set_Selection(const std::vector<std::int32_t>& kinds, const std::vector<std::int32_t>& ids,
                     std::int32_t target);
  void Set_Setup_Mode();
  void Set_Single_Object(std::int32_t object, std::uint16_t empire_1, std::uint16_t empire_2,
                         bool side_1_active);

  void Load_Lists();
  void Enable_Buttons();
  void Update_Texts() override;
  void Action_Button_Clicked(int action);
  void Condensed_Button_Clicked();
  void Row_Double_Clicked(bool to_list) override;
  void Row_Right_Clicked(bool to_list, std::int32_t item) override;

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  void Position_Children() override;

  // ==== Readers ====
  TDC_List& From_List() { return *f_from; }
  TDC_List& To_List() { return *f_to; }
  // The row behind an item of a list; nullptr for none.
  const TTransfer_Cargo_List_Rec* Row_Of(bool to_list, std::int32_t item) const;
  TDC_Text_Button& Action_Button(int action) { return *f_actions[std::size_t(action)]; }
  const TCargo_Item_List& Pool() const;
  bool Condensed() const { return f_condensed; }
  const std::string& Quantity_Text() const { return f_quantity_text; }
  std::uint16_t Active_Empire() const;

 protected:
  void Escape_Pressed() override;
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
  void Draw_Row(bool to_list, std::int32_t item, std::int32_t left, std::int32_t top,
                std::int32_t width, std::int32_t height, bool selected) override;

 private:
  void m_make_controls();
  TCargo_Item_List* m_cargo_of(std::int32_t id) const;
  TSpace_Object* m_object(std::int32_t id) const;
  void m_collect_ids(TLongintList& ids) const;
  void m_add_object_rows(TSpace_Object& object, bool to_list);
  void m_add_order_rows(TSpace_Object& object, bool to_list);
  void m_add_cargo_row(TSpace_Object* object, const TCargo_Item& item, std::int32_t index,
                       std::uint16_t owner, bool to_list);
  void m_fill_row_texts(TTransfer_Cargo_List_Rec& row, const TCargo_Item& item,
                        std::uint16_t owner) const;
  std::string m_unmovable_suffix(const TCargo_Item& item, std::uint16_t empire) const;
  void m_add_list_item(bool to_list, std::int32_t height);
  void m_build_pool();
  void m_fill_pool();
  void m_transfer(std::int32_t source, std::int32_t index, std::int32_t destination,
                  bool condensed);
  void m_transfer_from_pool(const TCargo_Item& copy, std::int32_t index, TSpace_Object& to,
                            bool condensed);
  void m_transfer_to_pool(const TCargo_Item& copy, std::int32_t index, TSpace_Object& from,
                          bool condensed);
  void m_move_between(const TCargo_Item& copy, std::int32_t index, TSpace_Object& from,
                      TSpace_Object& to, bool condensed);
  void m_order_between(const TCargo_Item& copy, std::int32_t index, TSpace_Object& from,
                       TSpace_Object& to, bool condensed);
  void m_draw_header(const TTransfer_Cargo_List_Rec& row, bool to_list, std::int32_t item,
                     std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                     bool selected);

  TTransfer_Picture_Sheets f_sheets;
  std::unique_ptr<TDC_Text_Button> f_close;
  std::unique_ptr<TDC_Text_Button> f_actions[5];  // 1..4
  std::unique_ptr<TDC_Button> f_minus, f_plus, f_condensed_button;
  std::unique_ptr<TDC_Header_Bar> f_from_header, f_to_header;
  std::unique_ptr<TDC_List> f_from, f_to;
  std::unique_ptr<TShip> f_pool_ship;
  std::vector<TTransfer_Cargo_List_Rec> f_rows;  // row n at n - 1
  TLongintList f_from_objects;
  // Unit groups this dialog's moves left without units, looked at again
  // when it closes.
  TLongintList f_emptied_groups;
  std::int32_t f_target = 0, f_system = 0, f_sector = 0;
  bool f_full_view = false, f_setup_mode = false, f_single_mode = false, f_force = false;
  std::int32_t f_single_object = 0;
  std::uint16_t f_empire_1 = 0, f_empire_2 = 0;
  bool f_side_1_active = true;
  std::string f_quantity_text;
};
