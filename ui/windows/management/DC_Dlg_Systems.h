// TDC_Dlg_Systems: the table of the star systems the current player knows,
// each system's row followed by rows of the objects of it the player sees,
// chosen by list mode (explored, detected, with a colony) and object
// filter, with each system's area abilities, the player's sums of
// production, supply and construction, notes, and statistics of the galaxy.
// A double click shows the system or the object on the main screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_List_Window.h"

class TSpace_Object;
class TSystem;

class TDC_Dlg_Systems : public TDC_Dlg_List_Window {
 public:
  static constexpr const char* Window_Name = "Dlg Systems";
  static constexpr const char* Prefix = "TDC_Dlg_Systems";
  static constexpr int Help_Group = 103;
  static constexpr std::int32_t Column_Count = 19, System_Column = 1, Picture_Column = 3,
                                Name_Column = 4, System_Ability_Column = 6,
                                Sector_Ability_Column = 7, Status_Column = 16, Kind_Column = 17,
                                Shipset_Column = 19;
  static constexpr std::int32_t Layout_Kind = 1, View_Count = 6, Mode_Count = 3,
                                Object_Filter_Count = 8;
  static constexpr std::int32_t Filter_Dialog_Kind = 1, Column_Dialog_Kind = 10;
  static constexpr std::uint8_t System_Report = 14, Object_Report = 19;

  TDC_Dlg_Systems(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Systems() override;

  // ==== Overridden operations ====
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  bool Execute_Key_Command(int command) override;
  void Add_Rows(std::int32_t row_height) override;
  void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width, std::int32_t top,
                 std::int32_t left, const std::string& text, std::int32_t column) override;
  void Add_Menu_Items(TDC_Popup_Menu& menu, std::int32_t first_id) override;
  void Check_Menu_Items(TDC_Popup_Menu& menu) override;
  bool Menu_Item_Chosen(std::int32_t id) override;

  // Shows the system (report kind 14) or the object (19) on the main screen.
  void Go_To_Row(std::int32_t id, std::uint8_t report_kind);
  // A header click other than the picture's sorts by that column within
  // each system.
  void Sort_By_Column(std::int32_t column, std::uint8_t direction);
  std::uint8_t Object_Filter() const;
  // The kind filter of the system's object search an object filter asks for.
  static int Object_Kind_Filter(int object_filter);
  static TList_Window_Layout List_Layout();

  // ==== Readers ====
  // The rows in display order: system id for a system row, object id for
  // an object row, with its report kind.
  std::vector<std::pair<std::uint8_t, std::int32_t>> Shown_Rows() const;
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }
  std::int32_t First_Object_Filter_Id() const { return f_first_object_filter_id; }

 private:
  void m_setup_frame();
  void m_compute_statistics();
  void m_add_system(TSystem& system);
  void m_fill_system_row(std::int32_t row, TSystem& system);
  void m_fill_object_row(std::int32_t row, TSystem& system, TSpace_Object& object,
                         std::array<double, 8>& sums);
  void m_fill_object_abilities(std::int32_t row, TSpace_Object& object);
  void m_draw_picture(std::int32_t item, std::int32_t left, std::int32_t top, std::int32_t value);

  std::array<std::string, 9> f_stat_texts;  // 1..8
  std::array<std::int32_t, 9> f_stat_widths{};
  std::int32_t f_first_object_filter_id = 0;
  bool f_systems_held = false, f_planets_held = false;
};
