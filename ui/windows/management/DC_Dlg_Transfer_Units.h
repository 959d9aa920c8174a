// TDC_Dlg_Transfer_Units: the dialog in which a player launches units from
// carriers into space and recovers units from unit groups back into a
// carrier. The Cargo list holds the chosen carriers with their units, the
// Space list the unit groups at the place (or the order's target). Turn by
// turn a launch or recovery happens at once; with simultaneous orders it
// becomes launch and recovery orders. Opened from a space combat, the groups
// its launches formed are handed to the combat when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "turn/CargoLaunch.h"
#include "ui/windows/management/Transfer_Dialog_Base.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

class TCargo_Item;
class TCargo_Item_List;
class TDC_EditText;
class TDC_Header_Bar;
class TDC_List;
class TOrders_List;
class TSpace_Object;

// One unit or order row; an object's header item has no row (key "0").
struct TTransfer_Unit_List_Rec {
  std::uint32_t Object_Id = 0;
  std::int32_t Item_Index = 0;  // above 0 a unit, below 0 the order at -index
  std::string Name;
  const TCargo_Item* Item = nullptr;  // not owned
  std::string Item_Text, Space_Text;
  bool Condensed = false;
  std::int32_t Item_Count = 0;
  std::int32_t Space_Total = 0;
  bool Marker = false;
};

class TDC_Dlg_Transfer_Units : public TDC_Dlg_Transfer_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Transfer Units";
  static constexpr const char* Close_Button_Name = "TDC_Dlg_Transfer_Units.Button 1";
  static constexpr const char* Cargo_List_Name = "TDC_Dlg_Transfer_Units.Cargo List";
  static constexpr const char* Space_List_Name = "TDC_Dlg_Transfer_Units.Space List";
  static constexpr const char* Edit_Name = "TDC_Dlg_Transfer_Units.Panel Edit Box";
  static constexpr std::int32_t Width = 818, Height = 760;
  static constexpr std::int32_t All_Quantity = Transfer_All_Quantity;
  static constexpr int Launch_Unit = 1, Recover_Unit = 2;
  // The unit type capabilities a launch and a recovery need.
  static constexpr int Launch_Capability = 2, Recover_Capability = 3;
  static constexpr std::int32_t Object_Selection = Transfer_Object_Selection,
                                Fleet_Selection = Transfer_Fleet_Selection;
  static constexpr std::int32_t Condensed_On_Picture = 6, Condensed_Off_Picture = 7;

  TDC_Dlg_Transfer_Units(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the quantity and the view in the player's options.
  ~TDC_Dlg_Transfer_Units() override;

  void Set_Place(std::int32_t system, std::int32_t sector, bool in_combat, bool simulated);
  void Set_Selection(const std::vector<std::int32_t>& kinds, const std::vector<std::int32_t>& ids,
                     std::int32_t target);

  void Load_Lists();
  void Update_Texts() override;
  void Action_Button_Clicked(int action);
  void Condensed_Button_Clicked();
  void Row_Double_Clicked(bool space_list) override;
  void Row_Right_Clicked(bool space_list, std::int32_t item) override;

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  void Position_Children() override;

  // ==== Readers ====
  TDC_List& Cargo_List() { return *f_cargo; }
  TDC_List& Space_List() { return *f_space; }
  // The row behind an item; nullptr for a header item or none.
  const TTransfer_Unit_List_Rec* Row_Of(bool space_list, std::int32_t item) const;
  // The object an item stands for; 0 for none.
  std::int32_t Object_Of(bool space_list, std::int32_t item) const;
  bool In_Combat() const { return f_in_combat; }
  // The unit groups launches formed while the dialog was open and that
  // still hold launched units, each once.
  const TLongintList& Launched_Groups() const { return f_lists.Groups; }
  // The carrier each of them was launched from, in the same order.
  const TLongintList& Launched_Carriers() const { return f_lists.Carriers; }

 protected:
  void Escape_Pressed() override;
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
  void Draw_Row(bool space_list, std::int32_t item, std::int32_t left, std::int32_t top,
                std::int32_t width, std::int32_t height, bool selected) override;

 private:
  void m_make_controls();
  TSpace_Object* m_object(std::int32_t id) const;
  void m_add_object_rows(TSpace_Object& object, bool space_list);
  void m_add_unit_row(TSpace_Object& object, const TCargo_Item& item, std::int32_t index,
                      bool space_list);
  void m_add_item(bool space_list, std::int32_t object, std::int32_t row, std::int32_t height);
  std::int32_t m_move_units(const TCargo_Item_List& cargo, std::int32_t index, bool condensed,
                            int capability,
                            const std::function<bool(const TCargo_Item&)>& move) const;
  void m_add_unit_order(TOrders_List& orders, std::uint8_t type, std::int32_t target,
                        const TCargo_Item& item) const;
  void m_launch(std::int32_t carrier, std::int32_t index, bool condensed);
  void m_recover(std::int32_t group, std::int32_t index, std::int32_t carrier, bool condensed);

  TTransfer_Picture_Sheets f_sheets;
  std::unique_ptr<TDC_Text_Button> f_close, f_launch, f_recover;
  std::unique_ptr<TDC_Button> f_minus, f_plus, f_condensed_button;
  std::unique_ptr<TDC_Header_Bar> f_cargo_header, f_space_header;
  std::unique_ptr<TDC_List> f_cargo, f_space;
  std::vector<TTransfer_Unit_List_Rec> f_rows;  // row n at n - 1
  TLongintList f_carriers;
  TLaunch_Lists f_lists;
  std::int32_t f_target = 0, f_system = 0, f_sector = 0;
  bool f_in_combat = false, f_simulated = false;
  std::string f_quantity_text;
};
