// TDC_Dlg_Ships: the window that lists ships and unit groups, the player's
// own or those of empires it is friendly or hostile to, one row per vehicle
// in 41 data columns shown through eleven views or the player's own layouts.
// A foreign vehicle shows only what the player may know of it; a statistics
// panel sums the player's vehicles; a double click or panel button 20 takes
// the main screen to the selected vehicle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/toolkit/DC_Dlg_List_Window.h"

class TSpace_Object;

class TDC_Dlg_Ships : public TDC_Dlg_List_Window {
 public:
  static constexpr const char* Window_Name = "Dlg Ships";
  static constexpr const char* Prefix = "TDC_Dlg_Ships";
  static constexpr int Help_Group = 102;
  static constexpr std::int32_t Column_Count = 41;
  static constexpr std::int32_t System_Column = 2, Picture_Column = 3, Name_Column = 4,
                                Owner_Column = 5, Race_Column = 16, Status_Column = 38,
                                Owner_Number_Column = 40, Shipset_Column = 41;
  static constexpr std::int32_t Layout_Kind = 4, View_Count = 11, Mode_Count = 7;
  static constexpr std::int32_t Filter_Dialog_Kind = 4, Column_Dialog_Kind = 13;
  static constexpr std::int32_t Sort_Array = 4;
  static constexpr std::int32_t Go_To_Button = 20;

  TDC_Dlg_Ships(TXDirectX* direct_x, THost_Form* main_form);

  // ==== Overridden operations ====
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Add_Rows(std::int32_t row_height) override;
  void Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width, std::int32_t top,
                 std::int32_t left, const std::string& text, std::int32_t column) override;
  void Row_Double_Clicked(std::int32_t object_id) override;

  // ==== The table ====
  // Whether the player knows the vehicle's details, and sees it whole.
  static bool Is_Identified(const TSpace_Object& object, std::uint16_t player);
  static bool Is_Fully_Seen(TSpace_Object& object, std::uint16_t player);
  void Fill_Row(std::int32_t row, TSpace_Object& object);
  static TList_Window_Layout List_Layout();
  // The colour of output or maintenance value 1..5 (settings colours 27 to
  // 31); white without settings.
  static std::uint32_t Value_Colour(std::int32_t value);

  // ==== The statistics panel ====
  void Compute_Statistics();
  const std::string& Stat_Text(int n) const { return f_stat_texts.at(std::size_t(n)); }

 private:
  void m_setup_frame();
  void m_fill_identified(std::int32_t row, TSpace_Object& object, bool own);
  void m_fill_values(std::int32_t row, TSpace_Object& object);
  void m_fill_owner(std::int32_t row, const TSpace_Object& object, bool fully_seen);
  void m_draw_statistics();
  void m_go_to(std::int32_t object_id, bool after_timer);

  std::array<std::string, 13> f_stat_texts;  // 1..12
  std::array<std::int32_t, 13> f_stat_widths{};
};
