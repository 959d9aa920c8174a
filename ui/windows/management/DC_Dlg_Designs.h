// TDC_Dlg_Designs: the full-screen window in which the player sees and
// manages vehicle designs: a list grouped by design type under one of six
// filters, the selected design's report, design counts and the statistics
// of an own design. From it the player starts new designs, edits, copies
// and upgrades them in the design editor, marks them obsolete, gives them a
// strategy and switches unstarted queued items to another design. Its close
// result is 1 (Close) or 2 to 7, a request of the combat simulators.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TDC_Popup_Menu;
class TDC_Dlg_Option_List;
class TDC_Dlg_Combat_Simulator_Ground;
class TDC_Dlg_Combat_Simulator_Space;
class TEmpire;
class TVehicle_Design;

class TDC_Dlg_Designs : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Designs";
  static constexpr const char* Prefix = "TDC_Dlg_Designs";
  static constexpr const char* List_Name = "TDC_Dlg_Designs.Designs List";
  static constexpr const char* Container_Name = "TDC_Dlg_Designs.Report Container";
  static constexpr const char* Menu_Name = "TDC_Dlg_Designs.Main List Popup Menu";
  static constexpr const char* Editor_Name = "Dlg Design Create";
  static constexpr const char* Size_Chooser_Name = "Dlg Select Vehicle Size";
  static constexpr const char* Option_List_Name = "Dlg Option List";
  static constexpr const char* Type_Selection_Tag = "TDC_Dlg_Designs.Select Vehicle Type";
  static constexpr const char* Strategy_Selection_Tag = "Select Strategy";
  static constexpr int Help_Group = 27;
  static constexpr std::int32_t Filter_Button = 8, New_Button = 10, Edit_Button = 11,
                                Copy_Button = 12, Upgrade_Button = 13, Obsolete_Button = 15,
                                Strategy_Button = 16, Replace_Button = 17,
                                Space_Simulator_Button = 19, Ground_Simulator_Button = 20;
  static constexpr std::int32_t Filter_Key_Command = 150;
  static constexpr std::uint8_t Filter_Count = 6;
  static constexpr std::int32_t Row_Height = 42;

  // What closing the editor with OK does.
  enum class TEditor_Mode : std::uint8_t { None, New, Edit, Copy, Upgrade };

  // Opens a window of the main screen's table by name with its opening
  // values; nullptr when the name has no window.
  using TTable_Window_Opener = std::function<std::unique_ptr<TDisplay_Class>(
      const std::string& name, const std::vector<std::int32_t>& values)>;

  TDC_Dlg_Designs(TXDirectX* direct_x, THost_Form* main_form,
                  TTable_Window_Opener opener = nullptr);
  ~TDC_Dlg_Designs() override;

  // The simulators are opened again without a new set-up after a simulated
  // combat.
  void Resume_Space_Simulator();
  void Resume_Ground_Simulator();

  // ==== Overridden operations ====
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool over_child) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  bool Execute_Key_Command(int command) override;
  void Position_Contents() override;
  void List_Option_Chosen(std::int32_t value) override;
  void Enable_All_Controls(bool enable) override;
  // The result the window closes with. Not the base's Set_Close_Result,
  // which only tells the window which bottom button closed it.
  void Set_Window_Result(std::int32_t result) { f_close_result = result; }

  // ==== The window's own operations ====
  // Reloads the rows; with an id that row is selected, with 0 the last
  // selection is kept when the filter did not change.
  void Load_List(std::int32_t select_id);
  void Design_Selected();
  void Enable_Buttons();
  void Make_Counts();
  // The filter in the current empire's options; 1 without an empire.
  std::uint8_t Filter() const;
  void Set_Filter(std::uint8_t filter);
  void Filter_Menu_Chosen(std::int32_t item);
  // Switches the design's unstarted queued items to the chosen design and
  // reports the number of items switched.
  void Replace_In_Queues(std::int32_t design_id, std::int32_t chosen_id);
  // The simulator's result 2, 3 or 5 becomes this window's result (first
  // plus 0, 1 or 2) and closes it; other results leave it open, its buttons
  // answering again.
  void Simulator_Closed(std::int32_t simulator_result, std::int32_t first_result);

  // ==== Readers ====
  TDC_List& Designs_List() { return *f_list; }
  TDC_Report_Container& Report_Container() { return *f_container; }
  TDC_Popup_Menu& Filter_Menu() { return *f_menu; }
  // The selected row's design id, 0 when none.
  std::int32_t Selected_Id() const;
  TEditor_Mode Editor_Mode() const { return f_editor_mode; }
  TDisplay_Class* Open_Editor() const { return f_editor.get(); }
  TDisplay_Class* Open_Size_Chooser() const { return f_size_chooser.get(); }
  TDC_Dlg_Option_List* Open_Option_List() const { return f_option_list.get(); }
  TDC_Dlg_Combat_Simulator_Space* Open_Space_Simulator() const { return f_space_simulator.get(); }
  TDC_Dlg_Combat_Simulator_Ground* Open_Ground_Simulator() const {
    return f_ground_simulator.get();
  }
  // Counts 1..6 and statistics 1..5 as drawn; empty statistics for a
  // foreign design.
  const std::string& Count_Text(int n) const { return f_count_texts.at(std::size_t(n)); }
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }
  const std::string& Stat_Heading() const { return f_stat_heading; }

 private:
  void m_build_controls();
  void m_set_help_regions();
  void m_make_statistics(const TVehicle_Design& design);
  void m_draw_row(std::int32_t x, std::int32_t y, bool selected, const std::string& text,
                  const std::string& key);
  void m_draw_counts();
  void m_start_new_design();
  void m_vehicle_type_chosen(const std::string& chosen);
  void m_open_editor(const std::vector<std::int32_t>& values);
  void m_editor_closed();
  void m_size_chooser_closed();
  void m_option_list_closed();
  void m_open_strategy_selection();
  void m_open_replace_list();
  void m_open_space_simulator(bool fresh);
  void m_space_simulator_closed();
  void m_open_ground_simulator(bool fresh);
  void m_ground_simulator_closed();
  TVehicle_Design* m_selected_design() const;

  TTable_Window_Opener f_opener;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TDC_Report_Container> f_container;
  std::unique_ptr<TDC_Popup_Menu> f_menu;
  std::unique_ptr<TDisplay_Class> f_editor, f_size_chooser;
  std::unique_ptr<TDC_Dlg_Option_List> f_option_list;
  std::unique_ptr<TDC_Dlg_Combat_Simulator_Space> f_space_simulator;
  std::unique_ptr<TDC_Dlg_Combat_Simulator_Ground> f_ground_simulator;
  TEditor_Mode f_editor_mode = TEditor_Mode::None;
  std::int32_t f_edited_id = 0;
  std::uint8_t f_new_vehicle_type = 0;
  std::uint8_t f_last_load_filter = 0;
  std::array<std::string, 7> f_count_texts;  // 1..6
  std::array<std::string, 6> f_stat_texts;   // 1..5
  std::string f_stat_heading;
};
