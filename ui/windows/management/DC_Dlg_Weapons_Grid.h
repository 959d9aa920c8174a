// TDC_Dlg_Weapons_Grid: the window that compares the empire's researched
// weapons in a grid: damage and accuracy modifier at thirty ranges against
// either target kind (as numbers or bars, ten ranges at a time), their
// figures, or their descriptions, filtered by weapon kind. Opened by the
// window frame; it closes itself, its owner reads nothing back, and it
// keeps its five display choices in the empire's options.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TDC_Header_Bar;
class TXDirectDrawSurface;

// The texts and values of one weapon row, indexes 1..134: 1 picture
// number, 2 name, 3 level, 4 space, 5 structure, 6 supply, 7 ordnance,
// 8-10 costs, 11 kind, 12 fire interval, 13 damage type, 14 targets; from
// 15 the damage and from 75 the accuracy modifier against target kind k at
// range 10 (j - 1), at 30 (k - 1) + (j - 1) past the first.
struct TWeapons_Grid_Row {
  static constexpr int Text_Count = 134;
  static constexpr int Damage_Base = 15, Modifier_Base = 75, Range_Count = 30;
  std::int32_t Component_Id = 0, Level = 0;
  std::array<std::string, Text_Count + 1> Texts;
  std::array<std::int32_t, Text_Count + 1> Values{};

  static constexpr int Damage_Index(int kind, int range_number) {
    return Damage_Base + Range_Count * (kind - 1) + (range_number - 1);
  }
  static constexpr int Modifier_Index(int kind, int range_number) {
    return Modifier_Base + Range_Count * (kind - 1) + (range_number - 1);
  }
};

class TDC_Dlg_Weapons_Grid : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Prefix = "TDC_Dlg_Weapons_Grid";
  static constexpr const char* Header_Bar_Name = "TDC_Dlg_Weapons_Grid.Header Bar";
  static constexpr const char* List_Name = "TDC_Dlg_Weapons_Grid.Grid List";
  static constexpr const char* Grid_Picture_Name = "TDC_Dlg_Weapons_Grid_f_dds_DamageRangeGrid";
  static constexpr int Help_Group = 107;
  static constexpr std::int32_t Row_Height = 45;
  static constexpr std::int32_t Bar_Length = 42, Bar_Scale = 200, Cell_Step = 45;
  // The display choices, their places in the options' settings.
  enum TChoice : int { View = 1, Range_Band = 2, Kind_Filter = 3, Value_Display = 4, Target = 5 };

  TDC_Dlg_Weapons_Grid(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Weapons_Grid() override;

  // ==== Overridden operations ====
  bool Load_Surfaces() override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;

  // ==== The grid ====
  // The row of a component at a level for the empire.
  static TWeapons_Grid_Row Make_Row(std::int32_t component_id, std::int32_t level,
                                    std::uint16_t empire);
  // The bars' widths: a damage value and a (negative) modifier against the
  // full length at 200; 0 or less draws no bar.
  static std::int32_t Damage_Bar_Width(std::int32_t value);
  static std::int32_t Modifier_Bar_Width(std::int32_t value);
  // The first range number (1, 11 or 21) of a band, 0 for a band outside
  // 1 to 3.
  static int Band_First_Range(int band);
  void Load_Rows();
  void Setup_Columns();
  // A display choice as the options keep it; 0 without an empire.
  int Choice(TChoice choice) const;
  void Set_Choice(TChoice choice, int value);
  void Draw_Weapon_Row(const TWeapons_Grid_Row& row, std::int32_t x, std::int32_t y);

  // ==== Readers ====
  const std::vector<TWeapons_Grid_Row>& Rows() const { return f_rows; }
  const std::vector<std::string>& Range_Labels() const { return f_range_labels; }
  TDC_List& Grid_List() { return *f_list; }
  TDC_Header_Bar& Header_Bar() { return *f_header_bar; }

 private:
  void m_build_controls();
  void m_press_remembered_buttons();
  void m_draw_bars(const TWeapons_Grid_Row& row, std::int32_t x, std::int32_t y, int first);
  void m_draw_numbers(const TWeapons_Grid_Row& row, std::int32_t x, std::int32_t y, int first);
  void m_draw_figures(const TWeapons_Grid_Row& row, std::int32_t y);
  void m_draw_descriptions(const TWeapons_Grid_Row& row, std::int32_t y);
  void m_row_right_clicked(const std::string& key);

  std::unique_ptr<TDC_Header_Bar> f_header_bar;
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TXDirectDrawSurface> f_grid_picture;
  std::vector<TWeapons_Grid_Row> f_rows;    // key n at n - 1
  std::vector<std::string> f_range_labels;  // label n at n - 1
  bool f_sheet_held = false;
};
