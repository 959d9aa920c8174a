// TDC_Dlg_Design_Create: the full-screen window in which the player builds a
// vehicle design on its own working copy: a hull of one vehicle type, the
// components dragged from the components list into the slots of the hull's
// inventory layout on three layers, each optionally on the mount chosen in
// the mounts list; the statistics on two pages, the warnings, and the
// choosers of hull, name, design type and strategy. It keeps its own copy
// of the hull's layout and writes into the global design list only for the
// moment of an automatic completion. The opener copies the working design
// out when the window closes with OK (close result 1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TDC_Bullet_List;
class TDC_Header_Bar;
class TDC_Popup_Menu;
class TDC_Dlg_Select_Vehicle_Size;
class TDC_Dlg_Select_Vehicle_Name;
class TInventory_Layout;
class TVehicle_Design;
class TXDirectDrawSurface;

// One row of the components list.
struct TComponent_For_Use {
  std::int32_t Component_Id = 0, Level = 0;
  std::string Level_Text, Name;
  std::string Slot_Text;
  std::string Space_Text;
  std::int32_t Picture = 0;
  std::string Mount_Text;
};

// One row of the mounts list (mount id 0: the no-mount row).
struct TMount_For_Use {
  std::int32_t Mount_Id = 0, Level = 0, Picture = 0;
  std::string Level_Text, Name;
  std::string Short_Text;
};

class TDC_Dlg_Design_Create : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Design Create";
  static constexpr const char* Class_Name = "TDC_Dlg_Design_Create";
  static constexpr const char* Header_Bar_Name = "TDC_Dlg_Design_Create.Stats Header Bar";
  static constexpr const char* Mounts_List_Name = "TDC_Dlg_Design_Create.Mounts List";
  static constexpr const char* Components_List_Name = "TDC_Dlg_Design_Create.Components List";
  static constexpr const char* Warnings_List_Name = "TDC_Dlg_Design_Create.Warnings List";
  static constexpr const char* Menu_Name = "TDC_Dlg_Design_Create.Main List Popup Menu";
  static constexpr const char* Size_Chooser_Name = "Dlg Select Vehicle Size";
  static constexpr const char* Name_Chooser_Name = "Dlg Select Vehicle Name";
  static constexpr const char* Strategy_Selection_Tag = "Select Strategy";
  static constexpr int Help_Group = 28;
  static constexpr std::int32_t Layer_Button_1 = 8, Filter_Button = 12, Size_Button = 13,
                                Type_Button = 14, Name_Button = 15, Strategy_Button = 16,
                                Complete_Button = 18, Clear_Button = 19, Grid_Button = 20;
  static constexpr int Page_Sound = 10, Pick_Sound = 18, Place_Sound = 19, Refuse_Sound = 20;
  static constexpr std::int32_t Layout_Left = 282, Layout_Top = 33, Cell_Size = 44;
  static constexpr int Stat_Count = 22;
  static constexpr std::uint8_t Left_Button = 0, Right_Button = 1, Shift_Down = 1;

  TDC_Dlg_Design_Create(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Design_Create() override;

  // An empty design of the hull; the vehicle type is the hull's own.
  void Setup_New_Design(std::uint8_t vehicle_type, std::uint16_t size_id, std::uint16_t level);
  // A copy of the stored design: as it is (keep history), renewed as a
  // copy, or raised to the reached levels under the next numeral's name.
  void Setup_From_Design(std::int32_t design_id, bool upgrade, bool keep_history, bool blank_name);
  // The working design, owned by the window: copy it before freeing it.
  TVehicle_Design& Get_Design() { return *f_design; }

  // ==== Overridden operations ====
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool over_child) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Closing() override;
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  void List_Option_Chosen(std::int32_t) override { Load_Components_List(); }
  void Enable_All_Controls(bool enable) override;

  // ==== The window's own operations ====
  void Update_Stats();
  void Load_Layout();
  void Load_Mounts_List();
  void Load_Components_List();
  void Toggle_Stats_Page();
  void Component_Row_Clicked(std::int32_t row);
  void Component_Row_Right_Clicked(std::int32_t row);
  void Mount_Row_Right_Clicked(std::int32_t row);
  void Group_Menu_Chosen(std::int32_t item);
  void Run_Automatic_Completion();

  // ==== Readers ====
  // The window's own copy of the hull's layout; nullptr without one.
  const TInventory_Layout* Layout() const { return f_layout.get(); }
  const std::vector<std::string>& Warnings() const { return f_warnings; }
  const std::string& Stat_Text(int n) const { return f_stats.at(std::size_t(n)); }
  const std::string& Movement_Label() const { return f_movement_label; }
  std::int32_t Stats_Page() const { return f_stats_page; }
  // The layer of the pressed layer button, 1 when none is pressed.
  std::uint8_t Current_Layer() const;
  int Last_Sound() const { return f_last_sound; }
  const TComponent_For_Use* Component_Row(std::int32_t row) const;
  const TMount_For_Use* Mount_Row(std::int32_t row) const;
  const std::vector<std::string>& Group_Names() const { return f_group_names; }
  TDC_List& Mounts_List() { return *f_mounts_list; }
  TDC_List& Components_List() { return *f_components_list; }
  TDC_Bullet_List& Warnings_List() { return *f_warnings_list; }
  TDC_Popup_Menu& Group_Menu() { return *f_menu; }
  TDC_Dlg_Select_Vehicle_Size* Size_Chooser() const { return f_size_chooser.get(); }
  TDC_Dlg_Select_Vehicle_Name* Name_Chooser() const { return f_name_chooser.get(); }
  bool Has_Portrait() const { return !f_portrait_file.empty(); }

 private:
  void m_build_controls();
  void m_set_help_regions();
  void m_play(int sound);
  void m_finish_setup();
  void m_load_portrait();
  void m_build_group_names();
  void m_fill_basic_stats();
  void m_fill_detail_stats();
  void m_fill_warnings();
  // The mount that applies to the component at the level: id and level, or
  // 0 and 0.
  void m_applying_mount(std::int32_t component, std::int32_t level, std::int32_t& mount,
                        std::int32_t& mount_level);
  // The first slot whose cell holds the window point, 0 none.
  std::int32_t m_slot_at(std::int32_t x, std::int32_t y) const;
  void m_hold(std::int32_t component, std::int32_t level);
  void m_release_held();
  void m_click_slot(std::int32_t slot, std::uint8_t shift);
  bool m_place_held(std::int32_t slot, std::uint8_t shift);
  void m_open_size_chooser();
  void m_open_name_chooser();
  void m_open_type_selection();
  void m_open_strategy_selection();
  void m_size_chosen();
  void m_name_chosen();
  void m_set_design_type(const std::string& type);
  void m_complete_now();
  void m_draw_layout();
  void m_draw_stats();
  void m_draw_mount_row(std::int32_t row, std::int32_t x, std::int32_t y, std::int32_t width,
                        bool selected);
  void m_draw_component_row(std::int32_t row, std::int32_t x, std::int32_t y, std::int32_t width,
                            bool selected);

  std::unique_ptr<TVehicle_Design> f_design;
  std::unique_ptr<TInventory_Layout> f_layout;
  std::unique_ptr<TXDirectDrawSurface> f_portrait;
  std::string f_portrait_file;
  std::vector<TComponent_For_Use> f_component_rows;  // row n at n - 1
  std::vector<TMount_For_Use> f_mount_rows;
  std::int32_t f_stats_page = 0;
  bool f_keep_history = false;
  std::string f_movement_label;
  std::array<std::string, Stat_Count + 1> f_stats;  // 1..22
  std::vector<std::string> f_warnings;
  std::vector<std::string> f_group_names;
  std::unique_ptr<TDC_Header_Bar> f_header_bar;
  std::unique_ptr<TDC_List> f_mounts_list, f_components_list;
  std::unique_ptr<TDC_Bullet_List> f_warnings_list;
  std::unique_ptr<TDC_Popup_Menu> f_menu;
  std::unique_ptr<TDC_Dlg_Select_Vehicle_Size> f_size_chooser;
  std::unique_ptr<TDC_Dlg_Select_Vehicle_Name> f_name_chooser;
  bool f_complete_after_typing = false;
  bool f_sheets_held = false;
  std::int32_t f_hover_slot = 0;
  int f_last_sound = 0;
};
