// TDC_Dlg_Research: the full-screen window in which the current player shares
// out the empire's research points among the tech areas. One row per area
// shows its level, the cost of the next level, the progress toward it, a
// slider for the area's share and a value column (turns to complete,
// progress or points gathered); tabs pick the areas of one group, those
// being researched or all of them. The row under the mouse shows the area's
// description and what its next levels make available; a right click opens
// the area's report.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/Empire_Research.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TEmpire;
class TEmpire_Options;
class TResearch_Pen;

class TDC_Dlg_Research : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Research";
  static constexpr const char* Prefix = "TDC_Dlg_Research";
  static constexpr const char* List_Name = "TDC_Dlg_Research.Research List";
  static constexpr int Help_Group = 93;
  static constexpr std::int32_t List_Left = 21, List_Top = 215, List_Width = 751, List_Height = 504,
                                Row_Height = 42;
  // Panel buttons after the tabs.
  static constexpr std::int32_t Turns_Button = 12, Progress_Button = 13, Points_Button = 14,
                                Clear_Button = 16;
  // Slider parts, relative to a row's left edge and top.
  static constexpr std::int32_t Minus_Left = 522, Minus_Right = 566, Bar_Left = 563,
                                Bar_Right = 681, Plus_Left = 680, Plus_Right = 724,
                                Slider_Height = 24, Bar_Margin = 7, Bar_Span = 104;
  // The slider picture's rows: normal, hovered, pressed, inactive.
  static constexpr std::int32_t Inactive_Row = 72;
  static constexpr int Left_Button = 0, Right_Button = 1;

  // One row of the list.
  struct TTech_Row {
    std::int32_t Area = 0, Level = 0;
    std::string Name;
    double Cost = 0, Accumulated = 0;
    std::uint16_t Progress = 0, Allocation = 0;
    std::string Turns_Text;
    TArea_Unlocks Unlocks;
    std::int32_t Name_Height = 0;
    std::string Level_Text, Cost_Text, Allocation_Text;
    std::int32_t Level_Width = 0, Cost_Width = 0, Allocation_Width = 0;
    std::array<std::string, 4> Value_Texts;  // 1..3
    std::array<std::int32_t, 4> Value_Widths{};
  };

  TDC_Dlg_Research(TXDirectX* direct_x, THost_Form* main_form);
  // Keeps the top line and the pressed tab in the player's options.
  ~TDC_Dlg_Research() override;

  // ==== Overridden operations ====
  bool Load_Surfaces() override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;

  // Marks the window as opened from the event log, which opens again once
  // this window has closed.
  void Set_Return_To_Log(bool flag) {
    if (flag) f_return_to_log = 1;
  }
  std::int32_t Return_To_Log() const { return f_return_to_log; }

  // ==== The rows ====
  void Load_List();
  void Update_Totals();
  // Rows 1..row count; nullptr outside.
  const TTech_Row* Row(std::int32_t n) const;
  std::int32_t Row_Count() const { return static_cast<std::int32_t>(f_rows.size()); }
  // Text 12, or text 13, the turns in tenths and text 14.
  std::string Get_Turns_Text(const TTech_Row& row) const;
  // Nothing for a complete area; else the area's share and the row's texts.
  void Set_Allocation(std::int32_t row, std::uint16_t value);
  void Draw_Row(std::int32_t row, std::int32_t x, std::int32_t y);
  void Row_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void Row_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y);

  // ==== Readers ====
  TDC_List& List() { return *f_list; }
  const std::vector<std::string>& Tab_Texts() const { return f_tab_texts; }
  std::int32_t All_Tab() const { return f_all_tab; }
  std::int32_t Total_Allocation() const { return f_total_allocation; }
  const std::string& Points_Text() const { return f_points_text; }
  const std::string& Total_Text() const { return f_total_text; }
  const std::string& Notice_Text() const { return f_notice_text; }
  // The panel button of the researching tab.
  std::int32_t Researching_Tab() const { return std::int32_t(f_tab_texts.size()) + 1; }
  // The current player's empire and options; nullptr without one.
  static TEmpire* Empire();
  static TEmpire_Options* Options();

  // The slider part under the mouse (0 none, 1 minus, 2 bar, 3 plus), its
  // row, its state (0 none, 1 hovered, 2 pressed) and whether a drawing
  // pass found the mouse on a part.
  std::int32_t f_hover_part = 0, f_hover_row = 0, f_hover_state = 0;
  bool f_hover_seen = false;

 private:
  void m_setup_frame();
  void m_setup_tabs();
  void m_setup_list();
  void m_fill_row(TTech_Row& row, TEmpire& empire, std::int32_t area, std::int32_t level);
  void m_measure_row_values(TTech_Row& row);
  bool m_load_pictures();
  // The row (1..row count) of the list item under y whose area is at least 1; 0 none.
  std::int32_t m_row_at(std::int32_t y);
  // Bit 1 minus, bit 2 bar, bit 4 plus: the slider boxes of a row at
  // (left, top) that hold the point.
  static int m_slider_boxes(std::int32_t left, std::int32_t top, std::int32_t x, std::int32_t y);
  // The share a click on the slider sets, capped so that the total stays within 100.
  std::uint16_t m_capped(const TTech_Row& row, std::int32_t value) const;
  void m_draw_details(const TTech_Row& row);
  void m_draw_unlocked_items(const TTech_Row& row);
  void m_draw_headings(TResearch_Pen& pen);
  void m_draw_slider_part(std::int32_t row, std::int32_t part, std::int32_t x, std::int32_t y,
                          std::int32_t source_x, std::int32_t width);

  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TXDirectDrawSurface> f_slider, f_progress_bar;
  std::vector<std::string> f_tab_texts;
  std::int32_t f_all_tab = 0;
  std::vector<TTech_Row> f_rows;  // row n at n - 1
  std::int32_t f_total_allocation = 0;
  std::int32_t f_return_to_log = 0;
  std::string f_points_text, f_total_text, f_notice_text;
  std::int32_t f_points_width = 0, f_total_width = 0, f_notice_width = 0;
  std::array<bool, 6> f_sheets_held{};
};
