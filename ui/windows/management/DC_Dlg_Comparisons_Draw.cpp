// The comparisons window's drawing: the list's empire rows, the table of
// ranks and figures, the victory conditions with their marks, the history
// chart with its grid, labels and one line per shown empire, and the note
// when the statistics could not be loaded.
#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"

namespace {

// Paints the page chosen in f_view from figures that are already loaded, and alters none of those
// figures. Draw_Contents lets the base window draw first and then calls the page method that fits;
// the table and victory pages share one helper for the grid and one for the empire pictures, while
// the chart page strokes the pieces that Chart_Lines has worked out. Lines and texts go through a
// short-lived pen object on the shared render target, and positions are offsets from f_left and
// f_top.
constexpr int Comparisons_Draw_Font = 32;
constexpr std::uint32_t Comparisons_White = 0x00FFFFFF, Comparisons_Yellow = 0x0000FFFF;
// Windows colours (0x00BBGGRR).
constexpr std::uint32_t Comparisons_Table_Grid = 200u << 16;
constexpr std::uint32_t Comparisons_Chart_Grid = 79 | 101 << 8 | 162u << 16;

// Draws on the framework's render target and gives its context back.
class TComparisons_Pen {
 public:
  explicit TComparisons_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {
    Fonts_Set_Main_Font(&m_canvas, Comparisons_Draw_Font);
    Fonts_Set_Color(&m_canvas, Comparisons_White);
  }
  // The context goes back when the pen leaves its scope, so the pen inside m_draw_table_grid is
  // finished before its caller makes another one.
  ~TComparisons_Pen() { m_canvas.ReleaseHandle(); }
  TComparisons_Pen(const TComparisons_Pen&) = delete;
  TComparisons_Pen& operator=(const TComparisons_Pen&) = delete;

  void Colour(std::uint32_t colour) {
    m_canvas.Pen.Set_Color(colour);
    m_canvas.Pen.Set_Width(1);
  }
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    m_canvas.MoveTo(x1, y1);
    m_canvas.LineTo(x2, y2);
  }
  // Nothing is measured here, the width stored in the cell places the text: a cell 31 wide starts
  // 15 to the left of x. That width has to come from the font set in the constructor, or the text
  // sits off centre.
  void Centred(std::int32_t x, std::int32_t y, const TDC_Dlg_Comparisons::TCell& cell) {
    if (!cell.Text.empty()) Fonts_Draw_Text(&m_canvas, x - cell.Width / 2, y, cell.Text);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  void Text_Colour(std::uint32_t colour) { Fonts_Set_Color(&m_canvas, colour); }
  std::int32_t Width(const std::string& text) { return Fonts_Text_Width(&m_canvas, text); }
  std::int32_t Height(const std::string& text) { return Fonts_Text_Height(&m_canvas, text); }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

}  // namespace

// The row's key holds the empire number as text, and a key that is no number is drawn with 0. The
// text starts 35 to the right of the row's edge to leave the picture its place.
void TDC_Dlg_Comparisons::m_draw_empire_item(std::int32_t x, std::int32_t y,
                                             const std::string& text, const std::string& key) {
  if (Display_Object)
    Display_Object->Draw_Empire_Main_Bitmap(x + 2, y + 1, Try_Text_To_Int(key).value_or(0), 3,
                                            false);
  f_list->Set_Text_Font(f_list->f_option_font);
  f_list->Set_Text_Color(TDC_Option_List::White);
  f_list->Add_Text_To_Draw(x + 35, y, text);
}

std::vector<TDC_Dlg_Comparisons::TChart_Line> TDC_Dlg_Comparisons::Chart_Lines() const {
  std::vector<TChart_Line> lines;
  const int points = Point_Count();
  // With a single point the step below would divide by zero.
  if (points < 2) return lines;
  const int s = f_chart_statistic;
  // Whole pixels per step: 50 points give 645 / 49 = 13, so the last point lies at 90 + 49 * 13 =
  // 727. m_draw_chart works out the same step for its ticks, and the two must stay equal or the
  // lines drift off the grid.
  const std::int32_t w = Chart_Width / (points - 1);
  for (int e : Shown_Empires()) {
    TChart_Line line;
    line.Empire = e;
    std::int32_t x0 = f_left + Chart_Left, y0 = f_top + Chart_Start_Y;
    for (int p = 1; p <= points; ++p) {
      const std::int32_t x = f_left + Chart_Left + (p - 1) * w;
      // The range test has to come first because it guards the lookup in the history; a record
      // counts only when it carries the empire's own number.
      if (e >= 1 && e <= History_Empire_Count && f_history.At(e, p).Empire_Id == e) {
        // Negative values are held on the base line. Screen y grows downwards, so the height is
        // subtracted: value 101 at scale 0.5 is cut from 50.5 to 50 and lands at f_top + 658.
        const double v = std::max(0.0, Get_History_Value(e, p, s));
        const std::int32_t y = f_top + Chart_Base_Y - std::int32_t(std::trunc(v * Scale(s)));
        line.Segments.push_back({x0, y0, x, y});
        y0 = y;
      }
      x0 = x;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void TDC_Dlg_Comparisons::m_draw_table_grid(std::int32_t vertical_lines, std::int32_t spacing,
                                            std::int32_t first_x) {
  TComparisons_Pen pen(*f_direct_x);
  pen.Colour(Comparisons_Table_Grid);
  for (std::int32_t i = 0; i < vertical_lines; ++i)
    pen.Line(f_left + first_x + spacing * i, f_top + 256, f_left + first_x + spacing * i,
             f_top + 734);
  pen.Line(f_left + 68, f_top + 284, f_left + 739, f_top + 284);
}

void TDC_Dlg_Comparisons::m_draw_empire_pictures() {
  // The figures and the check marks take their rows from Table_Empires as well, so index r stands
  // for the same empire in each of them.
  const std::vector<int> rows = Table_Empires();
  for (std::size_t r = 0; r < rows.size(); ++r)
    Display_Object->Draw_Empire_Main_Bitmap(
        f_left + 31, f_top + 292 + Row_Spacing * std::int32_t(r), rows[r], 3, false);
}

void TDC_Dlg_Comparisons::m_draw_table() {
  m_draw_table_grid(11, 67, 68);
  m_draw_empire_pictures();
  TComparisons_Pen pen(*f_direct_x);
  for (int c = 1; c <= Column_Count; ++c)
    for (int j = 1; j <= 3; ++j)
      pen.Centred(f_left + 102 + 67 * (c - 1), f_top + 228 + 12 * j, Header(c, j));
  const std::vector<int> rows = Table_Empires();
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 1; c <= Column_Count; ++c)
      pen.Centred(f_left + 104 + 67 * (c - 1), f_top + 295 + Row_Spacing * std::int32_t(r),
                  Cell(rows[r], c));
}

void TDC_Dlg_Comparisons::m_draw_conditions() {
  const std::int32_t first = Conditions_Per_Page * f_victory_page;
  // With 12 conditions, page 2 (counted from 0) starts after condition 10 and k is 2, which asks
  // for 3 vertical lines. A page beyond the end gives k = 0, one line and no texts.
  const std::int32_t k = std::clamp(Condition_Count() - first, 0, Conditions_Per_Page);
  m_draw_table_grid(k + 1, 130, 68);
  m_draw_empire_pictures();
  TComparisons_Pen pen(*f_direct_x);
  for (std::int32_t d = 0; d < k; ++d)
    for (int j = 1; j <= 3; ++j)
      pen.Centred(f_left + 133 + 130 * d, f_top + 228 + 12 * j, Condition_Line(first + d + 1, j));
  const std::vector<int> rows = Table_Empires();
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::int32_t d = 0; d < k; ++d)
      if (Met(rows[r], first + d + 1))
        Display_Object->Draw_Check_Mark(f_left + 118 + 130 * d,
                                        f_top + 295 + Row_Spacing * std::int32_t(r));
}

void TDC_Dlg_Comparisons::m_draw_chart() {
  const int points = Point_Count();
  if (points < 2) return;
  const double axis = Axis_Maximum(f_chart_statistic);
  TComparisons_Pen pen(*f_direct_x);
  pen.Colour(Comparisons_Chart_Grid);
  for (std::int32_t i = 0; i <= 4; ++i) {
    const std::int32_t y = f_top + Chart_Base_Y - 107 * i;
    pen.Line(f_left + 84, y, f_left + 736, y);
    const std::string label = Axis_Label(axis, i);
    pen.Text(f_left + 82 - pen.Width(label), y - pen.Height(label) / 2, label);
  }
  const std::int32_t w = Chart_Width / (points - 1);
  // About five dates fit under the chart: 50 points give a spacing of 10 and labels at points 1,
  // 11, 21, 31 and 41. Below five points the quotient is 0, and the lower bound of 1 keeps the
  // remainder below from dividing by zero.
  const int spacing = std::max(1, points / 5);
  for (int p = 1; p <= points; ++p) {
    const std::int32_t x = f_left + Chart_Left + (p - 1) * w;
    pen.Line(x, f_top + Chart_Base_Y, x, f_top + 714);
    if ((p - 1) % spacing != 0) continue;
    pen.Line(x, f_top + 281, x, f_top + 712);
    // A point without records has date 0 and keeps its grid line but gets no label.
    if (const std::int32_t date = Point_Date(p); date != 0) {
      const std::string label = Tenths_To_Text(date);
      pen.Text(x - pen.Width(label) / 2, f_top + 728 - pen.Height(label), label);
    }
  }
  for (const TChart_Line& line : Chart_Lines()) {
    pen.Colour(Display_Object->Get_Empire_Main_Color(line.Empire));
    for (const auto& segment : line.Segments)
      pen.Line(segment[0], segment[1], segment[2], segment[3]);
  }
}

void TDC_Dlg_Comparisons::Draw_Contents() {
  TDC_Dlg_Base_Main::Draw_Contents();
  if (!Display_Object || !f_direct_x) return;
  if (f_view == 1) m_draw_table();
  if (f_view == 2) m_draw_conditions();
  if (f_view == 3) m_draw_chart();
  // The note is added to whichever page is showing, since a failed load keeps the figures it had
  // read before.
  if (!f_failure_text.empty()) {
    TComparisons_Pen pen(*f_direct_x);
    pen.Text_Colour(Comparisons_Yellow);
    pen.Text(f_left + 26, f_top + 236, f_failure_text);
  }
}
