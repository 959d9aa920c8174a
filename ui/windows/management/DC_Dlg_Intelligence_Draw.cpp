// The intelligence window's drawing: one row with the empire's picture,
// focus-area button, slider and share; the statistics panel, the totals
// with their strips' labels and the notice when treaties bar intelligence.
#include <cmath>

#include "core/Global.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Intelligence.h"

namespace {

// Paints the intelligence window in two passes that share the hover fields. Draw_Target_Row draws
// one empire's row and, when the mouse is over one of its parts, records that part, the row and
// the state; Draw_Contents lets the base window draw first, then puts the totals, labels and
// statistics over it and clears a hover that no row has confirmed. Text goes through a short-lived
// pen object, which sets font and colour together and releases the surface handle when it goes out
// of scope.
constexpr int Intelligence_Draw_Figure_Font = 32, Intelligence_Draw_Value_Font = 38,
              Intelligence_Draw_Label_Font = 30;
constexpr std::int32_t Intelligence_Focus_Icon = 75, Intelligence_Focus_Width = 43;
constexpr std::uint32_t Intelligence_White = 0x00FFFFFF, Intelligence_Yellow = 0x0000FFFF;

// The statistics lines: top, label entry, indented.
constexpr struct {
  // The position in this table is also the index into f_statistics and f_statistics_widths, so a
  // line added or moved here needs the same change there.
  std::int32_t Top;
  int Label;
  bool Indented;
} Intelligence_Statistics_Lines[] = {
    {43, 10, false}, {61, 11, false}, {73, 12, false},  {85, 13, false}, {103, 14, false},
    {115, 15, true}, {127, 16, true}, {145, 17, false}, {157, 15, true}, {169, 16, true}};

// The column heads over the list: text, left, width (the picture's boxes
// from y 270, 23 high, carry no words of their own).
constexpr struct {
  int Text;
  std::int32_t Left, Width;
} Intelligence_Column_Heads[] = {{7, 21, 287}, {8, 309, 232}, {9, 542, 230}};
constexpr std::int32_t Intelligence_Column_Head_Top = 275;

// The labels of the strips that carry the totals, which name nothing in the
// window's own section: the titles of the strips' help entries (group 42),
// each at the row of the figure it names. Left-aligned at x, or
// right-aligned to it.
constexpr struct {
  int Help_Entry;
  std::int32_t X, Top;
  bool Right_Aligned;
} Intelligence_Strip_Labels[] = {{3, 26, 249, false}, {2, 640, 249, true}, {7, 398, 723, false}};

}  // namespace

// Draws texts on the framework's render target and gives its context back.
class TIntelligence_Pen {
 public:
  // The pen keeps a reference to the render target, and its destructor releases the handle, so its
  // scope decides how long the handle is held. Draw_Target_Row creates it only after the pictures
  // and the bar are drawn.
  explicit TIntelligence_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  ~TIntelligence_Pen() { m_canvas.ReleaseHandle(); }
  TIntelligence_Pen(const TIntelligence_Pen&) = delete;
  TIntelligence_Pen& operator=(const TIntelligence_Pen&) = delete;

  // Leaving out the colour sets white again, so a coloured text does not tint the ones after it.
  void Font(int font, std::uint32_t colour = Intelligence_White) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // Here x is the middle of the text, and the caller supplies the width. With x 617 and width 31
  // the text starts at 617 - 15 = 602.
  void Centred(std::int32_t x, std::int32_t y, std::int32_t width, const std::string& text) {
    Text(x - width / 2, y, text);
  }
  // Measures through the same canvas that draws, so callers choose the font first.
  std::int32_t Width(const std::string& text) { return Fonts_Text_Width(&m_canvas, text); }
  void Wrapped(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               const std::string& text, std::int32_t line_height) {
    Fonts_Draw_Wrapped_Text(&m_canvas, x, y, w, h, text, line_height, false);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

void TDC_Dlg_Intelligence::m_draw_slider_part(std::int32_t row, std::int32_t part, std::int32_t x,
                                              std::int32_t y, std::int32_t source_x,
                                              std::int32_t width) {
  // The slider picture holds one strip per hover state, stacked downwards: state 0 at the top,
  // state 2 two Slider_Height further down. Only the hovered part of the hovered row leaves the
  // top strip.
  const std::int32_t source_y =
      f_hover_part == part && f_hover_row == row ? Slider_Height * f_hover_state : 0;
  Display_Object->Draw_Surface_Stretched(
      RECT{x, y, x + width, y + Slider_Height}, f_slider->DDBS(),
      RECT{source_x, source_y, source_x + width, source_y + Slider_Height});
}

void TDC_Dlg_Intelligence::Draw_Target_Row(std::int32_t n, std::int32_t x, std::int32_t y) {
  const TTarget_Row* row = Row(n);
  if (!row || !Display_Object || !f_direct_x) return;
  Display_Object->Draw_Empire_Main_Bitmap(x + 2, y + 2, row->Empire, 2, false);
  if (f_slider) {
    const std::int32_t mx = Display_Object->f_mouse_x, my = Display_Object->f_mouse_y;
    const bool over_window =
        mx >= f_left && mx < f_left + Get_Width() && my >= f_top && my < f_top + Get_Height();
    // Outside the window the part counts as 0, so m_part_at is not asked and the row leaves the
    // hover fields alone.
    if (const std::int32_t part = over_window ? m_part_at(x, y, mx, my) : 0; part != 0) {
      f_hover_part = part;
      f_hover_row = n;
      // State 2 is kept, because setting 1 on each redraw would end it at once.
      if (f_hover_state != 2) f_hover_state = 1;
      f_hover_seen = true;
    }
    const bool focus_here = f_hover_part == Focus_Part && f_hover_row == n;
    Display_Object->Draw_Header_Column(
        x + Focus_Left, y - 1, nullptr, false, focus_here && f_hover_state == 2,
        focus_here && f_hover_state == 1, 0, false, 0, 0, 0, std::string(), true, 0,
        Intelligence_Focus_Icon, Intelligence_Focus_Width);
    m_draw_slider_part(n, Minus_Part, x + Minus_Left, y, 118, 44);
    m_draw_slider_part(n, Bar_Part, x + Bar_Left, y, 0, 118);
    m_draw_slider_part(n, Plus_Part, x + Plus_Left, y, 162, 44);
  }
  // Dividing by 100.0 keeps the fraction: 33 percent fills 0.33 of Bar_Span, cut to whole pixels,
  // where integer division would give 0. A share of 0 draws no bar.
  if (row->Percent > 0)
    Display_Object->Fill_Rect_RGB(
        RECT{x + Bar_Start, y + 6,
             x + Bar_Start + std::int32_t(std::trunc(row->Percent / 100.0 * Bar_Span)), y + 17},
        102, 102, 255);
  TIntelligence_Pen pen(*f_direct_x);
  pen.Font(Intelligence_Draw_Figure_Font);
  pen.Text(x + 50, y + 10, row->Name);
  pen.Text(x + 294, y + 10, row->Focus_Name);
  pen.Font(Intelligence_Draw_Value_Font);
  const std::string percent = std::to_string(row->Percent) + "%";
  pen.Centred(x + 617, y + 2, pen.Width(percent), percent);
}

void TDC_Dlg_Intelligence::m_draw_statistics(TIntelligence_Pen& pen) {
  for (std::size_t n = 0; n < std::size(Intelligence_Statistics_Lines); ++n) {
    const auto& line = Intelligence_Statistics_Lines[n];
    pen.Font(Intelligence_Draw_Label_Font);
    const std::string& label = Main_Strings_Text(Sec::DC_Dlg_Intelligence, line.Label);
    pen.Text(f_left + 26, f_top + line.Top, line.Indented ? "  " + label : label);
    // Only the first value takes its colour from the settings; without settings it is white like
    // the rest.
    pen.Font(Intelligence_Draw_Figure_Font,
             n == 0 && Game_Settings ? TDisplay_Object::Setting_Color(31) : Intelligence_White);
    // Values end at x 306: one that is 40 wide starts at 266.
    pen.Text(f_left + 306 - f_statistics_widths[n], f_top + line.Top, f_statistics[n]);
  }
}

void TDC_Dlg_Intelligence::m_draw_column_heads(TIntelligence_Pen& pen) {
  pen.Font(Intelligence_Draw_Figure_Font);
  for (const auto& head : Intelligence_Column_Heads) {
    const std::string& text = Main_Strings_Text(Sec::DC_Dlg_Intelligence, head.Text);
    // The first head is centred at 21 + 143 = 164 from the window's left edge.
    pen.Centred(f_left + head.Left + head.Width / 2, f_top + Intelligence_Column_Head_Top,
                pen.Width(text), text);
  }
}

void TDC_Dlg_Intelligence::m_draw_strip_labels(TIntelligence_Pen& pen) {
  if (!Help_Texts) return;
  pen.Font(Intelligence_Draw_Figure_Font);
  for (const auto& label : Intelligence_Strip_Labels) {
    const std::string text = Help_Texts->Get_Group_Title(Help_Group, label.Help_Entry);
    // A right-aligned label ends at its X: entry 2 with a text 100 wide starts at 540.
    const std::int32_t x = label.Right_Aligned ? label.X - pen.Width(text) : label.X;
    pen.Text(f_left + x, f_top + label.Top, text);
  }
}

void TDC_Dlg_Intelligence::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  if (Display_Object && f_direct_x) {
    TIntelligence_Pen pen(*f_direct_x);
    pen.Font(Intelligence_Draw_Figure_Font);
    pen.Centred(f_left + 641, f_top + 723, f_total_width, f_total_text);
    pen.Centred(f_left + 732, f_top + 249, f_unassigned_width, f_unassigned_text);
    m_draw_strip_labels(pen);
    m_draw_column_heads(pen);
    m_draw_statistics(pen);
    if (!f_barred_text.empty()) {
      pen.Font(Intelligence_Draw_Figure_Font, Intelligence_Yellow);
      pen.Wrapped(f_left + 26, f_top + 202, 280, 40, f_barred_text, 12);
    }
  }
  // A row that finds the mouse on a part sets f_hover_seen. If none did since the last call, the
  // old part, row and state are dropped, state 2 included. The flag is then cleared so that the
  // next drawing must confirm the hover again.
  if (!f_hover_seen) f_hover_part = f_hover_row = f_hover_state = 0;
  f_hover_seen = false;
}
