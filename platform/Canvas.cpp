// The platform canvas: its font, brush and pen, the handle it takes from a
// derived surface, and its text, line, rectangle and pixel drawing into the
// held surface's pixels.
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Font_Registry.h"
#include "platform/Glyph_Cache.h"

namespace {

// The lowest byte comes first in memory, whatever the pixel's width: the bytes 34 12 read as
// 0x1234. Going byte by byte also covers 3-byte pixels and needs no alignment.
std::uint32_t Canvas_Read_Pixel(const std::uint8_t* p, std::uint32_t bytes) {
  std::uint32_t v = 0;
  for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
  return v;
}

// The counterpart of Canvas_Read_Pixel; bits of the value above the pixel's width are dropped.
void Canvas_Write_Pixel(std::uint8_t* p, std::uint32_t bytes, std::uint32_t value) {
  for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A Windows colour keeps red in its lowest byte, so red and blue change places and the alpha is
// set to opaque: 0x0000FF becomes 0xFFFF0000.
std::uint32_t Windows_Color_To_ARGB(TColor c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The reverse exchange, with the alpha discarded.
TColor ARGB_To_Windows_Color(std::uint32_t argb) {
  return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

bool Canvas_Palette_Format(const DDPIXELFORMAT& f) {
  return (f.dwFlags & DDPF_PALETTEINDEXED8) != 0;
}

// The display's own format, drawn without the general conversions.
bool Canvas_Display_Format(const DDPIXELFORMAT& f) {
  return f.dwRGBBitCount == 32 && !(f.dwFlags & (DDPF_ALPHAPIXELS | DDPF_PALETTEINDEXED8)) &&
         f.dwRBitMask == 0xFF0000u && f.dwGBitMask == 0xFF00u && f.dwBBitMask == 0xFFu;
}

// A 32-bit pixel without alpha whose unused top byte is set: an undrawn
// pixel of the 2-D page, with nothing under it to blend with.
bool Canvas_Undrawn_Pixel(const DDPIXELFORMAT& f, std::uint32_t raw) {
  return f.dwRGBBitCount == 32 && !(f.dwFlags & DDPF_ALPHAPIXELS) && (raw >> 24) != 0;
}

// The pixel value of a Windows colour: the red byte on a palette surface
// (as the surfaces convert colours), else the format's nearest value.
std::uint32_t Canvas_Color_Pixel(const DDPIXELFORMAT& f, TColor c) {
  // The palette index is carried in the red byte, so colour 0x000005 writes index 5 without a
  // search for the nearest colour.
  if (Canvas_Palette_Format(f)) return c & 0xFFu;
  return ARGB_To_Pixel(f, Windows_Color_To_ARGB(c));
}

// x / 255 rounded, exact for 0..65535.
inline std::uint32_t Canvas_Div_255(std::uint32_t x) {
  // A sum of 32640 becomes 32768 after the addition, and the two shifts then give 128.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Blends each channel by coverage, 255 giving `over` and 0 giving `under`. With 200 over 100 at
// coverage 128, the sum is 200 * 128 + 100 * 127 = 38300, which gives 150. The two weights add up
// to 255, so a sum never exceeds 65025 and stays in the range of Canvas_Div_255. The result's top
// byte is clear.
inline std::uint32_t Canvas_Mix(std::uint32_t over, std::uint32_t under, std::uint32_t cover) {
  const std::uint32_t rest = 255 - cover;
  return (Canvas_Div_255(((over >> 16) & 0xFFu) * cover + ((under >> 16) & 0xFFu) * rest) << 16) |
         (Canvas_Div_255(((over >> 8) & 0xFFu) * cover + ((under >> 8) & 0xFFu) * rest) << 8) |
         Canvas_Div_255((over & 0xFFu) * cover + (under & 0xFFu) * rest);
}

// One glyph pixel of the given coverage and two-level mask bit in `argb`
// (whose pixel value is `value`) over the pixel at p.
void Canvas_Cover_Pixel(const DDPIXELFORMAT& f, std::uint32_t bytes, std::uint8_t* p,
                        std::uint32_t cover, bool mask, std::uint32_t argb, std::uint32_t value) {
  // Palette indices cannot be mixed, so the two-level mask alone decides whether the pixel is
  // written.
  if (Canvas_Palette_Format(f)) {
    if (mask) Canvas_Write_Pixel(p, bytes, value);
    return;
  }
  const std::uint32_t raw = Canvas_Read_Pixel(p, bytes);
  // This test has to come before the coverage tests: an undrawn pixel follows the mask, even where
  // the coverage is 0 or partial.
  if (Canvas_Undrawn_Pixel(f, raw)) {
    if (mask) Canvas_Write_Pixel(p, bytes, value);
    return;
  }
  if (cover == 0) return;
  if (cover == 255) return Canvas_Write_Pixel(p, bytes, value);
  // The display's format holds the colour's own bytes, its top byte clear.
  if (Canvas_Display_Format(f)) return Canvas_Write_Pixel(p, bytes, Canvas_Mix(argb, raw, cover));
  // Palette formats have already returned above, so no palette is needed for the conversion.
  const std::uint32_t under = Pixel_To_ARGB(f, raw, nullptr);
  Canvas_Write_Pixel(p, bytes, ARGB_To_Pixel(f, 0xFF000000u | Canvas_Mix(argb, under, cover)));
}

// The part of the line from (x0, y0) to (x1, y1) inside the box (left and
// top inside, right and bottom outside); false when none is. end_cut says
// that the far end was moved onto the box.
bool Canvas_Clip_Line(long& x0, long& y0, long& x1, long& y1, bool& end_cut, long left, long top,
                      long right, long bottom) {
  // The line is treated as start + t * (dx, dy) with t from 0 to 1, and each side of the box
  // narrows the range t0 to t1 that remains visible.
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(x0) - left, double(right - 1) - x0, double(y0) - top,
                       double(bottom - 1) - y0};
  for (int i = 0; i < 4; ++i) {
    // The line runs parallel to this side, so it is either wholly beyond it or not limited by it.
    // This also avoids a division by zero and handles a line of a single point.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // A negative p means the line enters across this side, a positive one that it leaves. From x =
    // -10 to 10 with left at 0, p is -20 and q is -10, so t0 becomes 0.5 and the start moves to x
    // = 0.
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // The original start is kept because both new ends are measured from it.
  const double sx = double(x0), sy = double(y0);
  end_cut = t1 < 1;
  if (end_cut) {
    x1 = std::lround(sx + t1 * dx);
    y1 = std::lround(sy + t1 * dy);
  }
  if (t0 > 0) {
    x0 = std::lround(sx + t0 * dx);
    y0 = std::lround(sy + t0 * dy);
  }
  return true;
}

}  // namespace

void TCanvas_Font::Set_Name(const std::string& name) {
  // The change count moves only on a real change, since TCanvas::Glyphs chooses the face again
  // whenever the count differs from the one it saw.
  if (m_name == name) return;
  m_name = name;
  ++m_changes;
}

void TCanvas_Font::Set_Height(int height) {
  if (m_height == height) return;
  m_height = height;
  ++m_changes;
}

void TCanvas_Font::Set_Style(TFontStyles style) {
  // Other style bits are removed before the comparison, so they cannot cause a needless change of
  // glyph set.
  style &= fsBold | fsItalic;
  if (m_style == style) return;
  m_style = style;
  ++m_changes;
}

void TCanvas_Font::Set_Color(TColor color) {
  // The colour leaves the change count alone: glyphs hold coverage and mask only, and the colour
  // is applied as they are drawn.
  if (m_color != color) m_color = color & 0xFFFFFFu;
}

void TCanvas_Pen::Set_Width(int width) {
  // A width of at least 1 keeps the boxes that LineTo and Rectangle fill from being empty.
  width = std::clamp(width, 1, 256);
  if (m_width != width) m_width = width;
}

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

// The surface is taken on first use. If CreateHandle fails the handle stays 0, and the next call
// tries again.
int TCanvas::Handle() {
  if (m_surface == 0) CreateHandle();
  return m_surface;
}

void TCanvas::Take_Handle(TDisplay_Device& device, int surface) {
  m_device = &device;
  m_surface = surface;
  // The drawn flag belongs to one hold of the surface, so each new hold starts with it clear.
  m_drew = false;
}

void TCanvas::Handle_Released() {
  m_device = nullptr;
  m_surface = 0;
}

// Gives the held surface's pixels for reading or drawing, taking the handle if necessary. Null
// means there is no handle or device, or that the surface has no usable pixel format or no memory,
// so callers must check.
TDisplay_Surface* TCanvas::Target() {
  if (!Handle() || !m_device) return nullptr;
  TDisplay_Surface* s = m_device->DC_Surface(m_surface);
  return s && Pixel_Bytes(s->Format) > 0 && !s->Memory.empty() ? s : nullptr;
}

// Marks the hold as drawn on as soon as a target is found, even if clipping later leaves nothing
// to draw. Reading goes through Target instead and leaves the mark alone.
TDisplay_Surface* TCanvas::Draw_Target() {
  TDisplay_Surface* s = Target();
  m_drew = m_drew || s;
  return s;
}

TGlyph_Set* TCanvas::Glyphs() {
  // The glyph set is kept until the font or the registry's generation changes. A failed choice is
  // kept as null in the same way, so it is not repeated for each string.
  if (Font.Changes() != m_font_seen || Font_Registry::Generation() != m_registry_seen) {
    m_font_seen = Font.Changes();
    m_registry_seen = Font_Registry::Generation();
    const Font_Registry::TFace_Choice choice = Font_Registry::Choose_Face(
        Font.Name(), (Font.Style() & fsBold) != 0, (Font.Style() & fsItalic) != 0);
    m_face = choice.Face;
    m_glyphs = m_face ? &m_face->Set(Font.Height(), choice.Synthetic_Bold, choice.Synthetic_Italic)
                      : nullptr;
  }
  return m_glyphs;
}

int TCanvas::TextWidth(const std::string& text) {
  return TextExtent(text).cx;
}

int TCanvas::TextHeight(const std::string& text) {
  return TextExtent(text).cy;
}

TSize TCanvas::TextExtent(const std::string& text) {
  // Measuring also needs the handle. Without it, or without a face, the size is zero in both
  // directions.
  TGlyph_Set* glyphs = Handle() ? Glyphs() : nullptr;
  if (!glyphs) return {};
  return {glyphs->Text_Width(text), glyphs->Cell_Height()};
}

bool TCanvas::Has_Char(char c) {
  TGlyph_Set* glyphs = Handle() ? Glyphs() : nullptr;
  // Plain char may be signed, so the cast keeps codes above 127 from turning negative.
  return glyphs && glyphs->Has_Char(static_cast<unsigned char>(c));
}

// Right and bottom lie outside the box, so a box from 3 to 5 covers pixels 3 and 4. Lines,
// rectangles, ellipses and single pixels are drawn through here and get their bounds check from
// it.
void TCanvas::Fill_Box(TDisplay_Surface& s, int left, int top, int right, int bottom,
                       TColor color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min<int>(right, static_cast<int>(s.Width));
  bottom = std::min<int>(bottom, static_cast<int>(s.Height));
  // The clip can only shrink a box already limited to the surface, so a clip reaching past the
  // edges does no harm.
  if (m_clip) {
    left = std::max<int>(left, m_clip->left);
    top = std::max<int>(top, m_clip->top);
    right = std::min<int>(right, m_clip->right);
    bottom = std::min<int>(bottom, m_clip->bottom);
  }
  if (left >= right || top >= bottom) return;
  const std::uint32_t bytes = Pixel_Bytes(s.Format);
  const std::uint32_t value = Canvas_Color_Pixel(s.Format, color);
  for (int y = top; y < bottom; ++y) {
    // The offset is computed as size_t so that a row times the pitch cannot overflow an int. The
    // pitch, not the width, separates the rows.
    std::uint8_t* p = &s.Memory[std::size_t(y) * s.Pitch + std::size_t(left) * bytes];
    for (int x = left; x < right; ++x, p += bytes) Canvas_Write_Pixel(p, bytes, value);
  }
}

void TCanvas::Draw_Glyph(TDisplay_Surface& s, const TGlyph& g, int x, int y, TColor color) {
  // x is the pen position and y the baseline. Top counts upwards from the baseline, so baseline 20
  // with Top 12 puts the first row at 8.
  const int ox = x + g.Left, oy = y - g.Top;
  // Columns and rows off the surface are cut before the loops: with ox at -3, drawing begins at
  // glyph column 3, which lands on x = 0.
  const int col0 = std::max(0, -ox), row0 = std::max(0, -oy);
  const int col1 = std::min(g.Width, static_cast<int>(s.Width) - ox);
  const int row1 = std::min(g.Rows, static_cast<int>(s.Height) - oy);
  if (col0 >= col1 || row0 >= row1) return;
  const std::uint32_t bytes = Pixel_Bytes(s.Format);
  const std::uint32_t argb = Windows_Color_To_ARGB(color) & 0xFFFFFFu;
  const std::uint32_t value = Canvas_Color_Pixel(s.Format, color);
  const bool display = Canvas_Display_Format(s.Format);
  for (int row = row0; row < row1; ++row) {
    const std::uint8_t* cover = &g.Coverage[std::size_t(row) * g.Width];
    const std::uint8_t* mask = &g.Mask[std::size_t(row) * g.Width];
    // The first pixel drawn in the row (ox + col0 is never negative).
    std::uint8_t* line =
        &s.Memory[std::size_t(oy + row) * s.Pitch + std::size_t(ox + col0) * bytes];
    if (display) {
      // The display's own format: pixels are 0x00RRGGBB words, blended by
      // the coverage; an undrawn pixel of the page takes the mask.
      for (int col = col0; col < col1; ++col) {
        const std::uint32_t c = cover[col];
        // A pixel with no coverage but a set mask must go on, because an undrawn pixel below takes
        // the mask. Over a drawn one, the blend at coverage 0 leaves it unchanged.
        if (c == 0 && !mask[col]) continue;
        std::uint8_t* p = line + std::size_t(col - col0) * 4;
        std::uint32_t raw;
        // Copying through memcpy avoids reading a byte buffer through a pointer of another type.
        std::memcpy(&raw, p, 4);
        const std::uint32_t out = (raw >> 24) != 0 ? (mask[col] ? value : raw)
                                  : c == 255       ? value
                                                   : Canvas_Mix(argb, raw, c);
        std::memcpy(p, &out, 4);
      }
      continue;
    }
    for (int col = col0; col < col1; ++col)
      if (cover[col] != 0 || mask[col])
        Canvas_Cover_Pixel(s.Format, bytes, line + std::size_t(col - col0) * bytes, cover[col],
                           mask[col] != 0, argb, value);
  }
}

// Draws one line of text whose cell has its top left corner at (x, y). A solid brush fills the
// cell behind the text first, so the glyphs blend with the brush colour; otherwise they blend with
// what is already there.
void TCanvas::TextOut(int x, int y, const std::string& text) {
  TDisplay_Surface* s = Draw_Target();
  TGlyph_Set* glyphs = s ? Glyphs() : nullptr;
  if (!glyphs) return;
  if (Brush.Style() == TBrushStyle::bsSolid)
    Fill_Box(*s, x, y, x + glyphs->Text_Width(text), y + glyphs->Cell_Height(), Brush.Color());
  const int baseline = y + glyphs->Ascent();
  long pen = x;
  for (const char c : text) {
    if (pen >= static_cast<long>(s->Width)) break;
    const TGlyph& g = glyphs->Glyph(static_cast<unsigned char>(c));
    // A glyph without pixels, such as a space can be, draws nothing but still moves the pen.
    if (g.Width > 0) Draw_Glyph(*s, g, static_cast<int>(pen), baseline, Font.Color());
    pen += g.Advance;
  }
}

void TCanvas::MoveTo(int x, int y) {
  m_pen_pos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  TDisplay_Surface* s = Draw_Target();
  const TPoint from = m_pen_pos;
  // The position moves even when there is no surface, so the next line starts from the right
  // place.
  m_pen_pos = {x, y};
  if (!s) return;
  // The pen is a square about each point: width 3 covers one pixel before to one after, and width
  // 1 covers only the point.
  const int w = Pen.Width(), half = w / 2;
  long x0 = from.X, y0 = from.Y, x1 = x, y1 = y;
  bool end_cut = false;
  // The box is wider than the surface by the pen's width, so a thick line whose centre runs just
  // outside still shows its edge. Clipping first also keeps far-off end points from making the
  // loop long.
  if (!Canvas_Clip_Line(x0, y0, x1, y1, end_cut, -w, -w, long(s->Width) + w, long(s->Height) + w))
    return;
  // An integer line walk in which dy is kept negative and the error decides which axis steps. From
  // (0, 0) to (4, 2) it draws (0, 0), (1, 1), (2, 1) and (3, 2).
  const long dx = std::labs(x1 - x0), dy = -std::labs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  long error = dx + dy;
  for (long px = x0, py = y0;;) {
    const bool last = px == x1 && py == y1;
    if (last && !end_cut) break;  // the end point itself is not drawn
    Fill_Box(*s, int(px - half), int(py - half), int(px - half + w), int(py - half + w),
             Pen.Color());
    if (last) break;
    // Both tests use the error as it was before either step, which is what allows a diagonal move.
    const long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  TDisplay_Surface* s = Draw_Target();
  if (!s) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (Brush.Style() == TBrushStyle::bsSolid) Fill_Box(*s, left, top, right, bottom, Brush.Color());
  // The border is limited to about half the box so that opposite edges do not spill outside it: a
  // box 10 wide and 4 high with a pen of 5 gets a border of 2.
  const int w = std::min(
      {Pen.Width(), std::max(1, (right - left + 1) / 2), std::max(1, (bottom - top + 1) / 2)});
  const TColor c = Pen.Color();
  Fill_Box(*s, left, top, right, top + w, c);
  Fill_Box(*s, left, bottom - w, right, bottom, c);
  Fill_Box(*s, left, top, left + w, bottom, c);
  Fill_Box(*s, right - w, top, right, bottom, c);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  TDisplay_Surface* s = Draw_Target();
  if (!s) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  // The centre and radii refer to pixel centres. For left 0 and right 10 the centre is 4.5 and the
  // radius 4.5, so the curve runs from pixel 0 to pixel 9.
  const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
  // A box one pixel wide or high would have radius 0, and the minimum of 0.5 prevents a division
  // by zero in `across`.
  const double rx = std::max((right - left - 1) / 2.0, 0.5),
               ry = std::max((bottom - top - 1) / 2.0, 0.5);
  // The curve's offset across the other axis at distance d along one.
  auto across = [](double d, double radius, double other) {
    // The clamp keeps the value under the root from going negative when d lies slightly past the
    // radius.
    const double t = std::clamp(d / radius, -1.0, 1.0);
    return other * std::sqrt(1 - t * t);
  };
  // The inside is filled row by row before the outline, so the pen's colour ends up on top.
  if (Brush.Style() == TBrushStyle::bsSolid)
    for (int y = top; y < bottom; ++y) {
      const double h = across(y - cy, ry, rx);
      Fill_Box(*s, int(std::lround(cx - h)), y, int(std::lround(cx + h)) + 1, y + 1, Brush.Color());
    }
  // Every column and every row of the box gets its two curve points, so
  // that the outline has no gaps where it runs steep or flat.
  const TColor c = Pen.Color();
  for (int x = left; x < right; ++x) {
    const double h = across(x - cx, rx, ry);
    Fill_Box(*s, x, int(std::lround(cy - h)), x + 1, int(std::lround(cy - h)) + 1, c);
    Fill_Box(*s, x, int(std::lround(cy + h)), x + 1, int(std::lround(cy + h)) + 1, c);
  }
  for (int y = top; y < bottom; ++y) {
    const double h = across(y - cy, ry, rx);
    Fill_Box(*s, int(std::lround(cx - h)), y, int(std::lround(cx - h)) + 1, y + 1, c);
    Fill_Box(*s, int(std::lround(cx + h)), y, int(std::lround(cx + h)) + 1, y + 1, c);
  }
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  // A single point only moves the pen position. Each LineTo then starts where the one before
  // ended.
  MoveTo(points.front().X, points.front().Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

void TCanvas::FillRect(const RECT& rect) {
  TDisplay_Surface* s = Draw_Target();
  // Only the brush is used, with no outline, and nothing is painted unless it is solid.
  if (!s || Brush.Style() != TBrushStyle::bsSolid) return;
  Fill_Box(*s, rect.left, rect.top, rect.right, rect.bottom, Brush.Color());
}

TColor TCanvas::Pixel(int x, int y) {
  TDisplay_Surface* s = Target();
  // Coordinates are checked here because a read does not pass through Fill_Box; a point outside
  // gives Color_Invalid.
  if (!s || x < 0 || y < 0 || x >= static_cast<int>(s->Width) || y >= static_cast<int>(s->Height))
    return Color_Invalid;
  const std::uint32_t bytes = Pixel_Bytes(s->Format);
  const std::uint32_t raw =
      Canvas_Read_Pixel(&s->Memory[std::size_t(y) * s->Pitch + std::size_t(x) * bytes], bytes);
  return ARGB_To_Windows_Color(Pixel_To_ARGB(s->Format, raw, nullptr));
}

void TCanvas::Set_Pixel(int x, int y, TColor color) {
  TDisplay_Surface* s = Draw_Target();
  // A box of one pixel brings the surface and clip limits with it, so a point outside is ignored.
  if (s) Fill_Box(*s, x, y, x + 1, y + 1, color);
}

void TDevice_Surface_Canvas::CreateHandle() {
  // When the device refuses, nothing is taken and the handle stays 0, which Target reports as
  // null.
  if (Succeeded(m_device.GetDC(m_surface))) Take_Handle(m_device, m_surface);
}

void TDevice_Surface_Canvas::ReleaseHandle() {
  if (!HandleAllocated()) return;
  // The drawn flag is read while the surface is still held, then passed to the device with the
  // release. The canvas forgets its handle first, so a later drawing call takes a new one.
  const bool drew = Handle_Drew();
  Handle_Released();
  m_device.ReleaseDC(m_surface, drew);
}
