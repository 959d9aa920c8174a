// The research window's drawing: one row with its picture, progress bar,
// slider and figures; the hovered area's details with what its next levels
// make available; the research points, the total share and the notice.
#include <cmath>

#include "core/Global.h"
#include "empire/Empire.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Research.h"

namespace {

// The figure and value fonts have to match those with which the rows and totals were measured,
// since the stored widths are used to centre and right-align the texts.
constexpr int Research_Draw_Figure_Font = 32, Research_Draw_Value_Font = 38,
              Research_Draw_Note_Font = 9, Research_Draw_Item_Font = 34,
              Research_Draw_Note_Height = 11;
// Red is in the lowest byte, so full red and green make the yellow.
constexpr std::uint32_t Research_White = 0x00FFFFFF, Research_Yellow = 0x0000FFFF;

}  // namespace

// Draws texts on the framework's render target and gives its context back.
class TResearch_Pen {
 public:
  // Takes a reference, so the callers test f_direct_x before they make a pen.
  explicit TResearch_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  // Gives the context back at the end of the scope. Pictures and filled bars are drawn before a
  // pen is opened, so that none of that drawing falls while the pen holds the context.
  ~TResearch_Pen() { m_canvas.ReleaseHandle(); }
  TResearch_Pen(const TResearch_Pen&) = delete;
  TResearch_Pen& operator=(const TResearch_Pen&) = delete;

  void Font(int font, std::uint32_t colour = Research_White) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Height(int height) {
    // A height of 0, as a row has when its name was measured without a canvas, leaves the font at
    // its own size.
    if (height > 0) Fonts_Set_Height(&m_canvas, height);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // Centred on x by the width measured for the text.
  void Centred(std::int32_t x, std::int32_t y, std::int32_t width, const std::string& text) {
    // The half is cut to whole pixels: a width of 45 centred on 268 starts at 268 - 22 = 246.
    Text(x - width / 2, y, text);
  }
  std::int32_t Width(const std::string& text) { return Fonts_Text_Width(&m_canvas, text); }
  void Wrapped(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               const std::string& text, std::int32_t line_height) {
    Fonts_Draw_Wrapped_Text(&m_canvas, x, y, w, h, text, line_height, false);
  }
  // Wrapped at blanks, each line centred in the box; the height it takes.
  std::int32_t Centred_Wrapped(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               const std::string& text, std::int32_t line_height, bool measure) {
    return Fonts_Draw_Centered_Wrapped_Text(&m_canvas, x, y, w, h, text, line_height, measure);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

namespace {

// The name and picture number of an item research makes available; empty
// and 0 for an unknown item.
struct TResearch_Item {
  std::string Name;
  std::int32_t Picture = 0;
};

// Each kind has its own data table and field names; this brings them to one form. An unknown kind
// and an id without an entry both end at the empty result, which the callers skip by its picture
// number of 0 or its empty name.
TResearch_Item Research_Unlocked_Item(std::uint8_t kind, std::int32_t id) {
  switch (kind) {
    case Research_Kind::Component:
      if (const auto* c = Get_Component(id)) return {c->Name, c->Picture_Number};
      break;
    case Research_Kind::Enhancement:
      if (const auto* e = Get_Component_Enhancement(id)) return {e->Name, e->Picture_Number};
      break;
    case Research_Kind::Facility:
      if (const auto* f = Get_Facility(id)) return {f->f_name, f->f_pic_num};
      break;
    case Research_Kind::Tech_Area:
      if (const auto* t = Get_Tech_Area(id)) return {t->Name, t->Picture_Number};
      break;
    case Research_Kind::Cultural_Achievement:
      if (const auto* a = Get_Cultural_Achievement(id)) return {a->Name, a->Picture_Number};
      break;
    case Research_Kind::Intelligence_Achievement:
      if (const auto* a = Get_Intelligence_Achievement(id)) return {a->Name, a->Picture_Number};
      break;
    case Research_Kind::Vehicle_Size:
      if (const auto* v = Get_Vehicle_Size(id)) return {v->Name, v->Picture_Number};
      break;
    default:
      break;
  }
  return {};
}

// The picture is placed around cx by moving left 21 or 18 pixels, depending on the kind.
// Enhancements are taken from the mounts sheet.
void Research_Draw_Item_Picture(std::uint8_t kind, std::int32_t picture, std::int32_t cx,
                                std::int32_t top) {
  if (picture <= 0) return;
  switch (kind) {
    case Research_Kind::Component:
      Display_Object->Draw_Components_Picture(cx - 21, top, picture, true);
      break;
    case Research_Kind::Enhancement:
      Display_Object->Draw_Mounts_Picture(cx - 21, top, picture, true);
      break;
    case Research_Kind::Facility:
      Display_Object->Draw_Facilities_Picture(cx - 21, top, picture, true);
      break;
    case Research_Kind::Tech_Area:
      Display_Object->Draw_Tech_Areas_Picture(cx - 18, top, picture);
      break;
    case Research_Kind::Cultural_Achievement:
      Display_Object->Draw_Cultural_Ach_Picture(cx - 18, top, picture);
      break;
    case Research_Kind::Intelligence_Achievement:
      Display_Object->Draw_Intel_Ach_Picture(cx - 18, top, picture);
      break;
    case Research_Kind::Vehicle_Size:
      // Vehicle sizes have no sheet of their own among those the window loads: their picture comes
      // from the current empire's ship set.
      Display_Object->Draw_Empire_Shipset_Picture(cx - 21, top, Current_Empire_Number, picture,
                                                  true, false);
      break;
    default:
      break;
  }
}

std::int32_t Research_Bar_Length(std::uint16_t percent, std::int32_t full) {
  // Cuts to whole pixels, so a bar does not show more than was reached: 33 percent of 138 is 45.54
  // and gives 45, and 100 percent gives the full 138.
  return std::int32_t(std::trunc(percent / 100.0 * full));
}

std::int32_t Research_Area_Picture(std::int32_t area) {
  const TTech_Area* tech_area = Get_Tech_Area(area);
  return tech_area ? tech_area->Picture_Number : 0;
}

}  // namespace

// Copies one part from the slider picture, whose rows are 24 pixels high: 0 normal, 24 hovered, 48
// pressed, 72 inactive. The complete area is tested first, so its slider stays inactive even under
// the mouse. Draw_Row has tested f_slider and Display_Object before it calls this.
void TDC_Dlg_Research::m_draw_slider_part(std::int32_t row, std::int32_t part, std::int32_t x,
                                          std::int32_t y, std::int32_t source_x,
                                          std::int32_t width) {
  const TTech_Row* r = Row(row);
  TEmpire* empire = Empire();
  std::int32_t source_y = 0;
  if (r && empire && empire->Get_Research().Is_Area_Complete(r->Area))
    source_y = Inactive_Row;
  else if (f_hover_part == part && f_hover_row == row)
    source_y = Slider_Height * f_hover_state;
  Display_Object->Draw_Surface_Stretched(
      RECT{x, y, x + width, y + Slider_Height}, f_slider->DDBS(),
      RECT{source_x, source_y, source_x + width, source_y + Slider_Height});
}

// Called by the list for each item it draws, with x and y as the row's corner. Pictures and bars
// come first and texts last, and the mouse is tested on the way, so drawing a row also updates the
// hover marks.
void TDC_Dlg_Research::Draw_Row(std::int32_t n, std::int32_t x, std::int32_t y) {
  const TTech_Row* row = Row(n);
  if (!row || !Display_Object || !f_direct_x) return;
  Display_Object->Draw_Tech_Areas_Picture(x + 2, y + 2, Research_Area_Picture(row->Area));
  if (f_progress_bar) {
    Display_Object->Draw_Surface(x + 378, y, f_progress_bar->DDBS());
    if (row->Progress > 0)
      Display_Object->Fill_Rect_RGB(
          RECT{x + 381, y + 3, x + 381 + Research_Bar_Length(row->Progress, 138), y + 20}, 0, 143,
          0);
  }
  if (f_slider) {
    const std::int32_t mx = Display_Object->f_mouse_x, my = Display_Object->f_mouse_y;
    // The right and bottom edges lie outside. A mouse beyond the window marks no part, even if its
    // coordinates would match a row.
    const bool over_window =
        mx >= f_left && mx < f_left + Get_Width() && my >= f_top && my < f_top + Get_Height();
    const int boxes = over_window ? m_slider_boxes(x, y, mx, my) : 0;
    for (int part = 1; part <= 3; ++part)
      if (boxes & (1 << (part - 1))) {
        f_hover_part = part;
        f_hover_row = n;
        // A pressed part stays pressed while the mouse is on a slider, even when it moves to
        // another part; releasing the button or leaving the slider ends that.
        if (f_hover_state != 2) f_hover_state = 1;
        f_hover_seen = true;
      }
    // Drawn after the marks are set, so that the parts show the current state. The order settles
    // the overlaps: the bar covers the last 3 pixels of minus, and plus covers the last pixel of
    // the bar.
    m_draw_slider_part(n, 1, x + Minus_Left, y, 118, 44);
    m_draw_slider_part(n, 2, x + Bar_Left, y, 0, 118);
    m_draw_slider_part(n, 3, x + Plus_Left, y, 162, 44);
  }
  // The fill starts at 570, which is Bar_Left 563 plus the margin of 7, and uses the same span of
  // 104 as the click. A share of 50 fills 52 pixels, just where a click would set 50.
  if (row->Allocation > 0)
    Display_Object->Fill_Rect_RGB(
        RECT{x + 570, y + 6, x + 570 + Research_Bar_Length(row->Allocation, Bar_Span), y + 17}, 102,
        102, 255);
  TResearch_Pen pen(*f_direct_x);
  pen.Font(Research_Draw_Figure_Font);
  pen.Height(row->Name_Height);
  pen.Text(x + 46, y, row->Name);
  // Choosing the font again undoes the height fitted to the name, so the figures match their
  // measured widths.
  pen.Font(Research_Draw_Figure_Font);
  pen.Centred(x + 268, y, row->Level_Width, row->Level_Text);
  pen.Centred(x + 346, y, row->Cost_Width, row->Cost_Text);
  pen.Font(Research_Draw_Value_Font);
  const TEmpire_Options* options = Options();
  const std::int32_t mode = options ? options->Research_Setting_2 : 1;
  // A mode outside 1 to 3 leaves the column empty and keeps index 0, which holds no text, out of
  // use.
  if (mode >= 1 && mode <= 3)
    pen.Centred(x + 450, y + 3, row->Value_Widths[std::size_t(mode)],
                row->Value_Texts[std::size_t(mode)]);
  pen.Centred(x + 622, y + 2, row->Allocation_Width, row->Allocation_Text);
}

// Shows up to ten items in columns 66 pixels apart, the first centred at 143 and the tenth at 143
// + 9 * 66 = 737. It makes two passes, pictures and then names, so that the pen opens after the
// last picture.
void TDC_Dlg_Research::m_draw_unlocked_items(const TTech_Row& row) {
  const std::int32_t count = std::min<std::int32_t>(row.Unlocks.Kinds.Count(), 10);
  for (std::int32_t k = 0; k < count; ++k) {
    // The two lists count from 1 and run in parallel: entry k + 1 of one gives the kind, of the
    // other the id.
    const std::uint8_t kind = row.Unlocks.Kinds.Get_Item(k + 1);
    const TResearch_Item item = Research_Unlocked_Item(kind, row.Unlocks.Items.Get_Item(k + 1));
    Research_Draw_Item_Picture(kind, item.Picture, f_left + 143 + 66 * k, f_top + 117);
  }
  TResearch_Pen pen(*f_direct_x);
  pen.Font(Research_Draw_Item_Font);
  for (std::int32_t k = 0; k < count; ++k) {
    const TResearch_Item item = Research_Unlocked_Item(row.Unlocks.Kinds.Get_Item(k + 1),
                                                       row.Unlocks.Items.Get_Item(k + 1));
    if (item.Name.empty()) continue;
    const std::int32_t box_left = f_left + 143 + 66 * k - 30;
    // The first call just measures the height, and the second draws so that the text ends at 176.
    // A name that takes 16 pixels starts at 160, so short and long names share one bottom line.
    const std::int32_t height = pen.Centred_Wrapped(box_left, 0, 60, 59, item.Name, 8, true);
    pen.Centred_Wrapped(box_left, f_top + 176 - height, 60, 59, item.Name, 8, false);
  }
}

// Fills the panel above the list for the hovered row. It uses the texts and widths kept in the
// row, while the name, description and picture come from the area's data.
void TDC_Dlg_Research::m_draw_details(const TTech_Row& row) {
  const TTech_Area* area = Get_Tech_Area(row.Area);
  if (!area) return;
  Display_Object->Draw_Tech_Areas_Picture(f_left + 24, f_top + 70, area->Picture_Number);
  // The two bars have lengths of their own here: 138 pixels for the progress and 83 for the share,
  // against 104 on the row's slider.
  if (row.Progress != 0)
    Display_Object->Fill_Rect_RGB(
        RECT{f_left + 630, f_top + 94, f_left + 630 + Research_Bar_Length(row.Progress, 138),
             f_top + 111},
        0, 143, 0);
  if (row.Allocation != 0)
    Display_Object->Fill_Rect_RGB(
        RECT{f_left + 685, f_top + 70, f_left + 685 + Research_Bar_Length(row.Allocation, 83),
             f_top + 87},
        102, 102, 255);
  // Comes before this method's pen because it opens and closes one itself.
  m_draw_unlocked_items(row);
  TResearch_Pen pen(*f_direct_x);
  pen.Font(Research_Draw_Figure_Font);
  pen.Text(f_left + 69, f_top + 65, area->Name);
  // The note font small enough for lines 12 pixels apart.
  pen.Font(Research_Draw_Note_Font);
  pen.Height(Research_Draw_Note_Height);
  pen.Wrapped(f_left + 68, f_top + 81, 495, 33, area->Description, 12);
  pen.Font(Research_Draw_Figure_Font);
  pen.Centred(f_left + 727, f_top + 70, row.Allocation_Width, row.Allocation_Text);
  const TEmpire_Options* options = Options();
  const std::int32_t mode = options ? options->Research_Setting_2 : 1;
  if (mode >= 1 && mode <= 3)
    pen.Centred(f_left + 697, f_top + 94, row.Value_Widths[std::size_t(mode)],
                row.Value_Texts[std::size_t(mode)]);
}

// The column headings above the list, and the label before the total.
void TDC_Dlg_Research::m_draw_headings(TResearch_Pen& pen) {
  auto text = [](int n) -> const std::string& {
    return Main_Strings_Text(Sec::DC_Dlg_Research, n);
  };
  // Counts from the list's left edge, so the centres 268, 346, 450 and 622 are the offsets
  // Draw_Row uses for the columns. If a column moves, both places must change.
  const std::int32_t x = f_left + List_Left, y = f_top + 195;
  pen.Text(x + 46, y, text(3));
  static constexpr struct {
    int Entry;
    std::int32_t Centre;
  } Headings[] = {{4, 268}, {5, 346}, {6, 450}, {11, 622}};
  for (const auto& heading : Headings)
    pen.Centred(x + heading.Centre, y, pen.Width(text(heading.Entry)), text(heading.Entry));
  // Ends the label 12 pixels before the centred total. With a total 40 wide and a label 100 wide
  // it starts at 643 - 20 - 12 - 100 = 511 and ends at 611, while the total begins at 623.
  pen.Text(f_left + 643 - f_total_width / 2 - 12 - pen.Width(text(15)), f_top + 725, text(15));
}

void TDC_Dlg_Research::Draw_Contents() {
  TDC_Dlg_Base_Main::Draw_Contents();
  if (!Display_Object || !f_direct_x) return;
  // The list's hover index is used as the row number, and Row answers nullptr when it is outside
  // the rows, so no details are drawn then. This is done before the block below, as the details
  // open their own pens.
  if (const TTech_Row* row = Row(f_list->f_hover_index)) m_draw_details(*row);
  {
    TResearch_Pen pen(*f_direct_x);
    // Without game settings there is no colour to look up, and white is used instead.
    pen.Font(Research_Draw_Figure_Font,
             Game_Settings ? TDisplay_Object::Setting_Color(30) : Research_White);
    // Right-aligned by the stored width, so the figure ends at 770 however many digits it has.
    pen.Text(f_left + 770 - f_points_width, f_top + 43, f_points_text);
    pen.Font(Research_Draw_Figure_Font);
    m_draw_headings(pen);
    pen.Centred(f_left + 643, f_top + 725, f_total_width, f_total_text);
    // Update_Totals leaves this text empty when there is nothing to tell.
    if (!f_notice_text.empty()) {
      pen.Font(Research_Draw_Figure_Font, Research_Yellow);
      pen.Text(f_left + 773 - f_notice_width, f_top + 22, f_notice_text);
    }
  }
  // Draw_Row raises f_hover_seen when it finds the mouse on a slider part. If no row has done so
  // since the last pass, the mark is dropped, a pressed one included. Clearing the flag afterwards
  // makes the next round of rows prove the mark again.
  if (!f_hover_seen) f_hover_part = f_hover_row = f_hover_state = 0;
  f_hover_seen = false;
}
