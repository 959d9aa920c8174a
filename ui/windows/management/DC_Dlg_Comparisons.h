// TDC_Dlg_Comparisons: the full-screen window in which empires are compared.
// A check-box list picks the empires shown; three pages show a table of
// ranks, scores and statistics, the game's victory conditions with a mark
// for each empire that meets one, and a line chart of one statistic over
// the recorded turns. The normal view keeps the chosen page in the
// player's options; the game-end view lists every surviving empire and
// offers no chart. Looking changes nothing else in the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "turn/HistoryStatistics.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Option_List;

class TDC_Dlg_Comparisons : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Comparisons";
  static constexpr const char* Prefix = "TDC_Dlg_Comparisons";
  static constexpr const char* List_Name = "TDC_Dlg_Comparisons.Show Empires List";
  static constexpr int Help_Group = 22;
  static constexpr std::int32_t List_Left = 24, List_Top = 46, List_Width = 284, List_Height = 186;
  static constexpr std::int32_t Table_Button = 8, Victory_Button = 9, Chart_Button = 10;
  static constexpr std::int32_t First_Page_Button = 12, Last_Page_Button = 17;
  static constexpr std::int32_t Next_Button = 12, Previous_Button = 13;
  static constexpr std::int32_t Check_All_Button = 19, Uncheck_All_Button = 20;
  static constexpr int Column_Count = 10, Statistic_Count = 11, Conditions_Per_Page = 5;
  static constexpr int Table_Row_Limit = 20;
  static constexpr std::int32_t Row_Spacing = 22;
  // The statistics the chart offers, in the order of buttons 12 to 17.
  static constexpr std::array<int, 6> Chart_Statistics{1, 2, 3, 4, 5, 8};
  // The chart's frame, relative to the window: the base line, the span a
  // value equal to the axis maximum rises, the first point's x and the
  // width the points share.
  static constexpr std::int32_t Chart_Base_Y = 708, Chart_Height = 424, Chart_Left = 90,
                                Chart_Width = 645, Chart_Start_Y = 706;

  // A text and its width in the figures' font.
  struct TCell {
    std::string Text;
    std::int32_t Width = 0;
  };
  // One empire's line on the chart: the empire and its pieces, each from
  // (x1, y1) to (x2, y2) on the screen. A point the history lacks leaves a
  // gap: the next piece starts at its x at the last height drawn.
  struct TChart_Line {
    int Empire = 0;
    std::vector<std::array<std::int32_t, 4>> Segments;
  };

  TDC_Dlg_Comparisons(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Comparisons() override;

  // Called once by the opener right after creation.
  void Setup_Normal_View();
  void Setup_Game_End_View();

  // ==== Overridden operations ====
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  void Enable_All_Controls(bool enable) override;

  // ==== Loading ====
  void Load_Empire_List();
  // False when loading failed; what was loaded until then stays, the
  // failure is written to the debug log and noted in the window.
  bool Load_Statistics();
  void Compute_Chart_Scales();
  // The value of statistic 1..11 of an empire's (1..24) record at point
  // 1..50; 0 for any other statistic.
  double Get_History_Value(int empire, int point, int statistic) const;
  // The suffix text of a rank: texts 24, 25, 26 for 1, 2, 3, text 27 else.
  static const std::string& Get_Rank_Suffix(std::int32_t rank);
  // Ranks by key, counting distinct keys from the top: equal keys share a rank.
  static std::vector<std::int32_t> Dense_Ranks(const std::vector<double>& keys);
  // The chart axis for the largest value: 10 up to 10, else rounded up to a
  // step of a tenth of its power of ten (at most a million); it always
  // holds the value.
  static double Axis_For_Maximum(double maximum);
  // The label of grid line 0..4 of the axis: a quarter of it per line.
  static std::string Axis_Label(double axis, int line);

  // ==== Readers ====
  std::int32_t View() const { return f_view; }
  bool Game_End() const { return f_game_end; }
  std::int32_t Victory_Page() const { return f_victory_page; }
  std::int32_t Last_Victory_Page() const;
  int Chart_Statistic() const { return f_chart_statistic; }
  int Empire_Count() const { return f_empire_count; }
  // Empire 1..empire count, column 1..10.
  const TCell& Cell(int empire, int column) const;
  // Column 1..10, line 1..3.
  const TCell& Header(int column, int line) const;
  int Condition_Count() const { return int(f_condition_lines.size()); }
  // Condition 1..count, line 1..3.
  const TCell& Condition_Line(int condition, int line) const;
  bool Met(int empire, int condition) const;
  std::int32_t Rank(int empire) const;
  int Point_Count() const { return f_history.Row_Count; }
  double Axis_Maximum(int statistic) const { return f_axis[std::size_t(statistic)]; }
  double Scale(int statistic) const { return f_scale[std::size_t(statistic)]; }
  std::int32_t First_Date() const { return f_first_date; }
  std::int32_t Last_Date() const { return f_last_date; }
  // The game date of point 1..point count: that of its records, 0 when the
  // point holds none.
  std::int32_t Point_Date(int point) const;
  const std::string& Failure_Text() const { return f_failure_text; }
  TDC_Option_List& List() { return *f_list; }
  // The empires of the checked rows, in list order.
  std::vector<int> Shown_Empires() const;
  // The empires the table and victory pages draw a row for (at most 20).
  std::vector<int> Table_Empires() const;
  // The chart's lines, one per shown empire; none below two points.
  std::vector<TChart_Line> Chart_Lines() const;

 private:
  void m_setup_frame();
  void m_setup_list();
  void m_setup_headers();
  void m_load_scores();
  void m_load_conditions();
  void m_set_page_buttons_enabled();
  void m_plain_page_buttons();
  void m_store_view(std::uint8_t view);
  void m_note_failure(const std::string& what);
  void m_draw_table_grid(std::int32_t vertical_lines, std::int32_t spacing, std::int32_t first_x);
  void m_draw_empire_pictures();
  void m_draw_table();
  void m_draw_conditions();
  void m_draw_chart();
  void m_draw_empire_item(std::int32_t x, std::int32_t y, const std::string& text,
                          const std::string& key);

  std::unique_ptr<TDC_Option_List> f_list;
  std::int32_t f_view = 0;
  bool f_game_end = false;
  std::int32_t f_victory_page = 0;
  int f_chart_statistic = 1;
  int f_empire_count = 0;
  std::vector<std::array<TCell, Column_Count + 1>> f_cells;  // empire n at n - 1
  std::vector<std::int32_t> f_ranks;                         // empire n at n - 1
  std::array<std::array<TCell, 4>, Column_Count + 1> f_headers{};
  std::vector<std::array<TCell, 4>> f_condition_lines;  // condition n at n - 1
  std::vector<std::vector<bool>> f_met;                 // [empire - 1][condition - 1]
  THistory_Statistics_Table f_history;
  std::int32_t f_first_date = 0, f_last_date = 0;
  std::array<double, Statistic_Count + 1> f_axis{}, f_scale{};
  std::string f_failure_text;
};
