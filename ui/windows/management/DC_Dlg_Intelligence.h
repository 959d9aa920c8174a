// TDC_Dlg_Intelligence: the full-screen window in which the current player
// shares out the empire's intelligence points among the empires it has met
// and picks a focus area for each. One row per listed empire shows its
// picture, name, focus area and a slider for its share; four filters pick
// the empires listed. The left panel shows what the empire knows of its own
// and others' intelligence work. Closing needs a focus area for every
// empire with a share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

class TDC_List;
class TEmpire;
class TEmpire_Intelligence;
class TIntelligence_Pen;

class TDC_Dlg_Intelligence : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Window_Name = "Dlg Intelligence";
  static constexpr const char* Prefix = "TDC_Dlg_Intelligence";
  static constexpr const char* List_Name = "TDC_Dlg_Intelligence.Intelligence List";
  static constexpr int Help_Group = 42;
  static constexpr std::int32_t List_Left = 24, List_Top = 297, List_Width = 746, List_Height = 420,
                                Row_Height = 42;
  // The filter buttons: every met empire, friendly, hostile, with a share.
  static constexpr std::int32_t First_Filter_Button = 8, Last_Filter_Button = 11;
  // A row's parts, relative to its left edge and top.
  static constexpr std::int32_t Focus_Left = 475, Focus_Right = 518, Minus_Left = 517,
                                Minus_Right = 561, Bar_Left = 558, Bar_Right = 676, Plus_Left = 675,
                                Plus_Right = 719, Slider_Height = 24, Bar_Start = 565,
                                Bar_Span = 104;
  static constexpr std::int32_t Focus_Part = 4, Minus_Part = 1, Bar_Part = 2, Plus_Part = 3;
  static constexpr int Left_Button = 0, Right_Button = 1;
  static constexpr int Focus_Selection_Kind = 11;
  static constexpr int Statistics_Count = 10;

  // One listed empire.
  struct TTarget_Row {
    std::uint16_t Empire = 0;
    std::string Name, Focus_Name;
    std::uint16_t Percent = 0;
  };

  TDC_Dlg_Intelligence(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the pressed filter in the player's options.
  ~TDC_Dlg_Intelligence() override;

  // ==== Overridden operations ====
  bool Load_Surfaces() override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  void Enable_All_Controls(bool enable) override;

  // Marks the window as opened from the event log, which opens again once
  // this window has closed.
  void Set_Opened_From_Log(bool flag) {
    if (flag) f_opened_from_log = true;
  }
  bool Opened_From_Log() const { return f_opened_from_log; }

  // ==== The rows ====
  void Load_Targets();
  void Update_Totals();
  void Set_Target_Percent(std::int32_t row, std::uint16_t percent);
  void Choose_Focus_Area(std::int32_t row);
  void Focus_Area_Chosen(const std::string& row_text, const std::string& chosen, bool ok);
  void Draw_Target_Row(std::int32_t row, std::int32_t x, std::int32_t y);
  void Target_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void Target_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y);

  // ==== Readers ====
  // Rows 1..row count; nullptr outside.
  const TTarget_Row* Row(std::int32_t n) const;
  std::int32_t Row_Count() const { return static_cast<std::int32_t>(f_rows.size()); }
  TDC_List& List() { return *f_list; }
  std::int32_t Assigned_Total() const { return f_assigned_total; }
  const std::string& Total_Text() const { return f_total_text; }
  const std::string& Unassigned_Text() const { return f_unassigned_text; }
  const std::string& Barred_Text() const { return f_barred_text; }
  const std::string& Statistics_Text(int n) const { return f_statistics[std::size_t(n)]; }
  // The current player's empire; nullptr without one.
  static TEmpire* Empire();
  // The player has met the empire and it is still in the game.
  static bool Is_Reachable(int empire);

  // The row part under the mouse (0 none, 1 minus, 2 bar, 3 plus, 4 focus
  // area), its row, its state (0 none, 1 hovered, 2 pressed) and whether a
  // drawing pass found the mouse on a part.
  std::int32_t f_hover_part = 0, f_hover_row = 0, f_hover_state = 0;
  bool f_hover_seen = false;

 private:
  void m_setup_frame();
  void m_setup_list();
  void m_build_statistics();
  bool m_load_slider();
  // The filter of the pressed button, 1..4 (1 when none is pressed).
  std::int32_t m_filter() const;
  bool m_passes_filter(int empire, std::int32_t filter) const;
  // The row (1..row count) under y; 0 none.
  std::int32_t m_row_at(std::int32_t y);
  // The part of a row at (left, top) under the point; the later part wins
  // where two meet.
  static std::int32_t m_part_at(std::int32_t left, std::int32_t top, std::int32_t x,
                                std::int32_t y);
  void m_draw_slider_part(std::int32_t row, std::int32_t part, std::int32_t x, std::int32_t y,
                          std::int32_t source_x, std::int32_t width);
  void m_draw_statistics(TIntelligence_Pen& pen);
  void m_draw_column_heads(TIntelligence_Pen& pen);
  void m_draw_strip_labels(TIntelligence_Pen& pen);

  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TXDirectDrawSurface> f_slider;
  std::vector<TTarget_Row> f_rows;  // row n at n - 1
  bool f_opened_from_log = false;
  std::int32_t f_assigned_total = 0;
  std::string f_total_text, f_unassigned_text, f_barred_text;
  std::int32_t f_total_width = 0, f_unassigned_width = 0;
  std::array<std::string, Statistics_Count> f_statistics;
  std::array<std::int32_t, Statistics_Count> f_statistics_widths{};
};
