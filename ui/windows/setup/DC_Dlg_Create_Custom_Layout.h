// TDC_Dlg_Create_Custom_Layout: the dialog in which the player puts
// together an own list layout from the columns a list window offers: a
// check-box list of the columns in their order (an edited layout's columns
// first and ticked), six buttons that move the selected column or tick or
// untick them all, and Create, which asks for a name when the layout is new
// and keeps the first twelve ticked columns in the player's options.
// The window frame opens it and reads the two results when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Option_List;
class TDC_Dlg_Message;
class TEmpire_Options;

// One entry of the working list.
struct TColumn_Rec {
  std::string Name;
  std::uint8_t Code = 0;
  std::int32_t Id = 0;
  bool Shown = false;
};

class TDC_Dlg_Create_Custom_Layout : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 462, Height = 566;
  static constexpr const char* Prefix = "TDC_Dlg_Create_Custom_Layout";
  static constexpr const char* Cancel_Name = "Cancel Button";
  static constexpr const char* Create_Name = "Create Button";
  static constexpr const char* Move_Name_Stem = "Move Button ";
  static constexpr const char* List_Name = "Element List";
  static constexpr const char* Name_Box_Name = "Dlg Message";
  static constexpr int Help_Section = 114;
  static constexpr std::uint8_t Name_Accepted = 1;
  // The move buttons 1..6.
  static constexpr int Move_Up = 1, Move_Top = 2, Move_Down = 3, Move_Bottom = 4, Show_All = 5,
                       Show_None = 6;

  TDC_Dlg_Create_Custom_Layout(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Create_Custom_Layout() override;

  // The list type, the offered columns' names, ids and codes, the edited
  // layout's number and whether it is edited. The offered lists are not
  // changed.
  void Setup(const TCustom_Layout_Request& request);
  // 1 when a layout was stored, and 100 + its number (0 when none).
  void Get_Result(std::int32_t& first, std::int32_t& second) const;

  // ==== Overridden operations ====
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Kill_Child_Control(const std::string& name) override;
  void Position_Children() override;

  // ==== Operations ====
  void Move_Selected(int how);
  void Set_All_Shown(bool shown);
  void Create_Clicked();
  // Keeps the ticked columns as the layout and closes.
  void Store_Layout(const std::string& name);
  void Cancel();

  // ==== Readers ====
  const std::vector<TColumn_Rec>& Entries() const { return f_entries; }
  TDC_Option_List& Element_List() { return *f_list; }
  TDC_Dlg_Message* Name_Box() const { return f_name_box.get(); }
  static std::string Move_Button_Name(int n);

 private:
  void m_create_buttons();
  void m_fill_list();
  void m_select(std::int32_t row);
  void m_name_box_closed();
  static TEmpire_Options* m_options();

  std::int32_t f_list_type = 0, f_list_width = 0, f_edited_layout = 0;
  bool f_editing = false;
  std::vector<TColumn_Rec> f_entries;  // entry n at n - 1
  bool f_created = false;
  std::int32_t f_result = 0;
  bool f_buttons_held = false;
  std::unique_ptr<TDC_Text_Button> f_cancel_button, f_create_button;
  std::unique_ptr<TDC_Text_Button> f_move_buttons[7];  // 1..6
  std::unique_ptr<TDC_Option_List> f_list;
  std::unique_ptr<TDC_Dlg_Message> f_name_box;
};
