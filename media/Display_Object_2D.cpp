// The drawing helper's 2-D helpers on the render target: keyed and
// stretched copies, fills, colour conversions, the game settings' colours
// the interface reads, the button sheets' cells in their four states, the
// sidebar frames and the column header pictures.
#include <iterator>

#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"

namespace {

// Height in pixels of one state row on the header bar sheet. State n starts at n * 26, so the
// pressed row, 2, covers 52 to 78.
constexpr std::int32_t Display_2D_Header_Row_Height = 26;
// Width of the bar's right end, which is cut from the sheet's right edge so that it survives at
// different column widths.
constexpr std::int32_t Display_2D_Header_Cap = 6;
constexpr std::int32_t Display_2D_Header_Font = 28;

// Colour n of the game settings' colour table, as the settings hold it; 0
// for a number the table does not give and while there are no game settings.
// The table runs from 27 to 73 in the settings' reading order: the Windows
// forms of the ten text colour pairs (27-36), five single colours (37-41),
// the 3-D forms of the ten pairs (42-51), the seven map colours (52-58), two
// pens and two lines (59-62), six control colours (63-68) and five display
// colours (69-73).
std::uint32_t Display_2D_Setting_Color(int n) {
  if (!Game_Settings) return 0;
  const TGame_Settings& s = *Game_Settings;
  // These tables hold addresses inside the current settings object and are built again on each
  // call, so colours changed by a reload show up at the next request.
  const TColor_Pair* const pairs[] = {&s.Text_Color_Normal,   &s.Text_Color_2,
                                      &s.Text_Color_3,        &s.Text_Color_4,
                                      &s.Text_Color_5,        &s.Combat_Text_Color_1,
                                      &s.Combat_Text_Color_2, &s.Combat_Text_Color_3,
                                      &s.Combat_Text_Color_4, &s.Combat_Text_Color_5};
  const std::uint32_t* const singles[] = {&s.Highlight_Color, &s.Setting_Color_38, &s.Extra_Color_1,
                                          &s.Extra_Color_2, &s.Warning_Color};
  const std::uint32_t* const rest[] = {
      &s.Map_Color_1,     &s.Map_Color_2,     &s.Map_Color_3,     &s.Map_Color_4,
      &s.Map_Color_5,     &s.Map_Color_6,     &s.Map_Color_7,     &s.Pen_Color_1,
      &s.Line_Color_1,    &s.Line_Color_2,    &s.Pen_Color_2,     &s.Control_Color_1,
      &s.Control_Color_2, &s.Control_Color_3, &s.Control_Color_4, &s.Control_Color_5,
      &s.Control_Color_6, &s.Display_Color_1, &s.Display_Color_2, &s.Display_Color_3,
      &s.Display_Color_4, &s.Display_Color_5};
  // The first number of each run must equal the previous start plus the length of that run's
  // table: 27 + 10 = 37, 37 + 5 = 42, 42 + 10 = 52. With 22 entries in the last table the highest
  // number is 52 + 22 - 1 = 73. A colour added to one table shifts the runs after it.
  constexpr int first_pair = 27, first_single = 37, first_pair_3d = 42, first_rest = 52;
  const int last = first_rest + int(std::size(rest)) - 1;
  if (n < first_pair || n > last) return 0;
  // Pairs are indexed twice, once for each form: 30 gives the Color of pairs[3] and 45 the
  // DX_Color of the same entry.
  if (n < first_single) return pairs[n - first_pair]->Color;
  if (n < first_pair_3d) return *singles[n - first_single];
  if (n < first_rest) return pairs[n - first_pair_3d]->DX_Color;
  // For example, 63 picks rest[11], which is Control_Color_1, and 69 picks rest[17], which is
  // Display_Color_1.
  return *rest[n - first_rest];
}

// Builds the rectangle from a size. Right and bottom lie one past the last pixel, so (0, 30, 196,
// 30) ends at bottom 60.
RECT Display_2D_Rect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return RECT{left, top, left + width, top + height};
}

// Lends the basic surface without passing ownership on. A picture that is not there becomes null,
// which the copy methods accept and skip.
const TXDirectDrawBasicSurface* Display_2D_Basic(const std::unique_ptr<TXDirectDrawSurface>& s) {
  return s ? s->DDBS() : nullptr;
}

}  // namespace

// ---- Copies and fills ----

void TDisplay_Object::Draw_Surface(std::int32_t x, std::int32_t y,
                                   const TXDirectDrawBasicSurface* source) {
  // Without a render target, or with a source that is null or not active, the call draws nothing
  // and reports nothing.
  TXDirectDrawBasicSurface* target = Render_Target();
  if (target && source && source->Active()) target->Draw(x, y, *source);
}

void TDisplay_Object::Draw_Surface_Rect(std::int32_t x, std::int32_t y, const RECT& source_rect,
                                        const TXDirectDrawBasicSurface* source) {
  TXDirectDrawBasicSurface* target = Render_Target();
  if (!target || !source || !source->Active()) return;
  // Empty and inverted rectangles end here. A header column no wider than its 6-pixel cap relies
  // on this, since its left piece then has a width of 0 or less.
  if (source_rect.right <= source_rect.left || source_rect.bottom <= source_rect.top) return;
  target->DrawRect(x, y, *source, source_rect);
}

// Source and destination may differ in size. Both rectangles reach StretchDraw as the caller gave
// them.
void TDisplay_Object::Draw_Surface_Stretched(const RECT& destination,
                                             const TXDirectDrawBasicSurface* source,
                                             const RECT& source_rect) {
  TXDirectDrawBasicSurface* target = Render_Target();
  if (target && source && source->Active()) target->StretchDraw(destination, *source, source_rect);
}

// The pixel must already be in the target's own format. Colours from the settings go through
// Color_To_Surface_Color first.
void TDisplay_Object::Fill_Rect(const RECT& rect, std::uint32_t pixel) {
  if (TXDirectDrawBasicSurface* target = Render_Target()) target->FillRectColor(rect, pixel);
}

void TDisplay_Object::Fill_Rect_RGB(const RECT& rect, std::uint8_t red, std::uint8_t green,
                                    std::uint8_t blue) {
  Fill_Rect(rect, RGB_To_Surface_Color(red, green, blue));
}

// ---- Colours ----

std::uint32_t TDisplay_Object::RGB_To_Surface_Color(std::uint8_t red, std::uint8_t green,
                                                    std::uint8_t blue) const {
  // The target does the conversion, so the result fits surfaces of its pixel format and should not
  // be kept across a change of format. Without a target the result is 0.
  const TXDirectDrawBasicSurface* target = Render_Target();
  return target ? target->RGBToPixel(red, green, blue) : 0;
}

// Unpacks the layout that Make_Color writes: red in the low byte, then green, then blue. The top
// byte is ignored, so 0x0000FFFF gives red 255, green 255, blue 0.
std::uint32_t TDisplay_Object::Color_To_Surface_Color(std::uint32_t colour) const {
  return RGB_To_Surface_Color(static_cast<std::uint8_t>(colour),
                              static_cast<std::uint8_t>(colour >> 8),
                              static_cast<std::uint8_t>(colour >> 16));
}

// The casts come before the shifts so that the work is done in unsigned 32 bits. The result is a
// packed colour and not a pixel for Fill_Rect.
std::uint32_t TDisplay_Object::Make_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::uint32_t(red) | std::uint32_t(green) << 8 | std::uint32_t(blue) << 16;
}

// Returns the colour as the settings hold it, with no conversion to the target's format.
std::uint32_t TDisplay_Object::Setting_Color(int n) {
  return Display_2D_Setting_Color(n);
}

std::uint32_t TDisplay_Object::Setting_Color_37() {
  return Display_2D_Setting_Color(37);
}
std::uint32_t TDisplay_Object::Setting_Color_38() {
  return Display_2D_Setting_Color(38);
}

// Unlike Setting_Color, this and the four methods after it return a pixel for the current render
// target. The value 0 can mean no settings, no target or a colour that converts to 0.
std::uint32_t TDisplay_Object::Setting_Color_69() const {
  return Game_Settings ? Color_To_Surface_Color(Display_2D_Setting_Color(69)) : 0;
}
std::uint32_t TDisplay_Object::Setting_Color_70() const {
  return Game_Settings ? Color_To_Surface_Color(Display_2D_Setting_Color(70)) : 0;
}
std::uint32_t TDisplay_Object::Setting_Color_71() const {
  return Game_Settings ? Color_To_Surface_Color(Display_2D_Setting_Color(71)) : 0;
}
std::uint32_t TDisplay_Object::Setting_Color_72() const {
  return Game_Settings ? Color_To_Surface_Color(Display_2D_Setting_Color(72)) : 0;
}
std::uint32_t TDisplay_Object::Setting_Color_73() const {
  return Game_Settings ? Color_To_Surface_Color(Display_2D_Setting_Color(73)) : 0;
}

// The limits belong to the worse band: 4 is green, 5 to 49 yellow, and 50 or more red. Values
// below 0 count as green. The result is packed as by Make_Color.
std::uint32_t TDisplay_Object::Damage_Percent_Color(std::int32_t percent) {
  if (percent < 5) return Make_Color(0, 255, 0);
  if (percent < 50) return Make_Color(255, 255, 0);
  return Make_Color(255, 0, 0);
}

// ---- Button and header pictures ----

void TDisplay_Object::Button_Cell_Size(std::int32_t sheet_type, std::int32_t& width,
                                       std::int32_t& height) {
  // Width and height by sheet type. Entry 0 is a filler, so that types 1 to 11 index the table
  // directly.
  static constexpr std::int32_t sizes[12][2] = {{0, 0},   {96, 30}, {22, 11},  {196, 30},
                                                {30, 30}, {26, 26}, {38, 38},  {34, 48},
                                                {27, 21}, {22, 22}, {128, 30}, {160, 30}};
  // An unknown type leaves both outputs as they were, so a caller that may pass one has to set
  // them beforehand.
  if (sheet_type < 1 || sheet_type > 11) return;
  width = sizes[sheet_type][0];
  height = sizes[sheet_type][1];
}

// Types 1, 10 and 11 depend on the variant, and a variant other than 0 or 1 falls through to 0 for
// them. Type 3 gives 38 whatever the variant.
std::int32_t TDisplay_Object::Button_Text_Margin(std::int32_t sheet_type, std::int32_t variant) {
  if (sheet_type == 1 || sheet_type == 10 || sheet_type == 11) {
    if (variant == 0) return 28;
    if (variant == 1) return 22;
  }
  return sheet_type == 3 ? 38 : 0;
}

// The helper keeps ownership of the returned sheet. Null means an unknown type or a picture that
// is not loaded, and callers must test for it.
TXDirectDrawSurface* TDisplay_Object::Button_Sheet(std::int32_t sheet_type) const {
  switch (sheet_type) {
    case 1:
      return f_srf_buttons_close.get();
    case 2:
      return f_srf_buttons_tinytopdlg.get();
    case 3:
      return f_srf_buttons_sidebar_panel.get();
    case 4:
      return f_srf_buttons_sidebar_jewels.get();
    case 5:
      return f_srf_buttons_arrows.get();
    case 6:
      return f_srf_buttons_main_command.get();
    case 7:
      return f_srf_buttons_main_orders.get();
    case 8:
      return f_srf_buttons_control_panel.get();
    case 9:
      return f_srf_buttons_minimize.get();
    case 10:
      return f_srf_buttons_long_blue.Surface.get();
    case 11:
      return f_srf_buttons_long_blue2.Surface.get();
    default:
      return nullptr;
  }
}

// Finds the cell's rectangle on its sheet. Cells run across from 0 and the four states run down.
// On false the output rectangle is not written.
bool TDisplay_Object::Button_Source_Rect(bool disabled, bool pressed, bool hovered,
                                         std::int32_t sheet_type, std::int32_t cell,
                                         RECT& source) const {
  if (sheet_type < 1 || sheet_type > 11) return false;
  std::int32_t w = 0, h = 0;
  Button_Cell_Size(sheet_type, w, h);
  // Disabled wins over pressed, and pressed over hovered, so a disabled button keeps its look
  // under the mouse.
  const std::int32_t row = disabled ? 3 : pressed ? 2 : hovered ? 1 : 0;
  // This is the whole answer for a sheet with a single band: type 1, cell 2, pressed gives x 2 *
  // 96 = 192 and y 2 * 30 = 60.
  std::int32_t sx = cell * w, sy = row * h;
  std::int32_t per_band = 0;
  // The cells across sheet 7 depend on which button set is loaded, so a cell number has meaning
  // only together with the two loaded flags. The space combat flag is tested first. A per_band of
  // 0 means that the sheet does not wrap.
  if (sheet_type == 7)
    per_band = f_combat_buttons_loaded ? 25 : f_ground_combat_buttons_loaded ? 17 : 20;
  if (sheet_type == 8)
    per_band = f_combat_buttons_loaded || f_ground_combat_buttons_loaded ? 14 : 18;
  // A band holds all four state rows, so the next one starts 4 * h lower. On sheet 7 with 20 cells
  // across, cell 23 hovered gives x 3 * 34 = 102 and y 48 + 4 * 48 = 240.
  if (per_band > 0 && cell >= per_band) {
    sx = (cell % per_band) * w;
    sy = row * h + (cell / per_band) * 4 * h;
  }
  source = Display_2D_Rect(sx, sy, w, h);
  return true;
}

void TDisplay_Object::Draw_Button_Image(std::int32_t x, std::int32_t y, bool disabled, bool pressed,
                                        bool hovered, std::int32_t sheet_type, std::int32_t cell) {
  RECT source;
  const TXDirectDrawSurface* sheet = Button_Sheet(sheet_type);
  // The tests run in this order so that source is read only after Button_Source_Rect has filled
  // it.
  if (!sheet || !Button_Source_Rect(disabled, pressed, hovered, sheet_type, cell, source)) return;
  Draw_Surface_Rect(x, y, source, sheet->DDBS());
}

void TDisplay_Object::Draw_Button_Image_Stretched(std::int32_t x, std::int32_t y,
                                                  std::int32_t width, std::int32_t height,
                                                  bool disabled, bool pressed, bool hovered,
                                                  std::int32_t sheet_type, std::int32_t cell) {
  RECT source;
  const TXDirectDrawSurface* sheet = Button_Sheet(sheet_type);
  if (!sheet || !Button_Source_Rect(disabled, pressed, hovered, sheet_type, cell, source)) return;
  // Scales the cell to the wanted size. The state and cell choice are the same as in the unscaled
  // drawing.
  Draw_Surface_Stretched(RECT{x, y, x + width, y + height}, sheet->DDBS(), source);
}

// Frames are stacked 30 pixels apart at 196 by 30, the cell size of sheet type 3, so a frame and a
// button of that type cover the same area.
void TDisplay_Object::Draw_Sidebar_Frame(std::int32_t x, std::int32_t y, std::int32_t row) {
  Draw_Surface_Rect(x, y, Display_2D_Rect(0, 30 * row, 196, 30),
                    Display_2D_Basic(f_srf_buttons_sidebar_frames));
}

void TDisplay_Object::Draw_Column_Header_Icon(std::int32_t x, std::int32_t y, bool hover,
                                              std::int32_t icon) {
  // Icons are numbered from 1, and 0 or less means that there is no icon.
  if (icon <= 0) return;
  // Fourteen icons lie side by side, and a band is 38 high: 19 for the plain row and 19 for the
  // hovered one. Icon 16 is column 1 of band 1, so its source starts at x 31 and y 38, or y 57
  // when hovered.
  const std::int32_t column = (icon - 1) % 14, band = (icon - 1) / 14;
  Draw_Surface_Rect(x, y, Display_2D_Rect(column * 31, band * 38 + (hover ? 19 : 0), 31, 19),
                    Display_2D_Basic(f_srf_buttons_column_header_icons));
}

// Draws the bar, then the icon over it, and last queues the caption with the owner. Without the
// bar sheet, icon and caption still appear.
void TDisplay_Object::Draw_Header_Column(std::int32_t x, std::int32_t y, TDisplay_Text_Queue* owner,
                                         bool inactive, bool pressed, bool hover,
                                         std::int32_t caption_offset, bool centre_caption,
                                         std::int32_t caption_height, std::int32_t caption_width,
                                         std::int32_t font_height, const std::string& caption,
                                         bool centre_icon, std::int32_t icon_offset,
                                         std::int32_t icon, std::int32_t width) {
  const TXDirectDrawBasicSurface* bars = Display_2D_Basic(f_srf_buttons_column_header_bars);
  const std::int32_t row = inactive ? 3 : pressed ? 2 : hover ? 1 : 0;
  const std::int32_t top = row * Display_2D_Header_Row_Height;
  if (bars) {
    const std::int32_t sheet_width = static_cast<std::int32_t>(bars->Width());
    // The bar is put together from two unscaled pieces of the same row. At width 100 the first 94
    // pixels come from the sheet's left edge, and the last 6 from its right edge go to x + 94.
    Draw_Surface_Rect(
        x, y, Display_2D_Rect(0, top, width - Display_2D_Header_Cap, Display_2D_Header_Row_Height),
        bars);
    Draw_Surface_Rect(x + width - Display_2D_Header_Cap, y,
                      Display_2D_Rect(sheet_width - Display_2D_Header_Cap, top,
                                      Display_2D_Header_Cap, Display_2D_Header_Row_Height),
                      bars);
  }
  if (icon > 0) {
    // Half of the 31-pixel icon, rounded down, is 15, which centres it. Otherwise it starts 3
    // pixels in, moved by icon_offset.
    std::int32_t ix = centre_icon ? x + width / 2 - 15 : x + 3 + icon_offset;
    std::int32_t iy = y + 3;
    // The pressed shift of one pixel right and down is repeated for the caption below. Both must
    // match, or icon and text would drift apart.
    if (pressed) ++ix, ++iy;
    Draw_Column_Header_Icon(ix, iy, hover, icon);
  }
  // Bar and icon are already drawn here, so a missing caption, owner or settings costs the text
  // alone.
  if (caption.empty() || !Game_Settings || !owner) return;
  owner->Set_Text_Font(Display_2D_Header_Font);
  owner->Set_Text_Height(font_height);
  // The caption starts from the icon's base position plus its own offset, and icon_offset plays no
  // part in it.
  std::int32_t cx = (centre_icon ? x + width / 2 - 15 : x + 3) + caption_offset;
  if (icon > 0) cx += 31;
  // Centring replaces the position worked out above, including the caption offset and the 31
  // pixels kept for the icon. Width 100 and caption width 40 give x + 30.
  if (centre_caption) cx = x + width / 2 - caption_width / 2;
  // The 13 is half of the row height. A caption 12 high starts at y + 13 - 6 - 1 = y + 6.
  std::int32_t cy = y + 13 - caption_height / 2 - 1;
  if (pressed) ++cx, ++cy;
  // Three colours in a row are used: 63 to 65 when hovered, 66 to 68 otherwise.
  const int first_colour = hover ? 63 : 66;
  // The caption is queued three times: one pixel up, one pixel down and last in its true place,
  // with the colour set before each copy.
  const std::int32_t offsets[3] = {-1, 1, 0};
  for (int i = 0; i < 3; ++i) {
    owner->Set_Text_Color(Display_2D_Setting_Color(first_colour + i));
    owner->Add_Text_To_Draw(cx, cy + offsets[i], caption);
  }
}

// Cuts a strip 4 pixels wide from the left edge of row 0, so the end piece looks the same in
// whatever state the columns are.
void TDisplay_Object::Draw_Header_End(std::int32_t x, std::int32_t y) {
  Draw_Surface_Rect(x, y, Display_2D_Rect(0, 0, 4, Display_2D_Header_Row_Height),
                    Display_2D_Basic(f_srf_buttons_column_header_bars));
}
