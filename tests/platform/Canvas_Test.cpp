// The canvas over device surfaces: font heights and styles, brush, colour
// channels, clipping at the edges, the font registry's faces and fallback,
// the glyph cache, Windows-1252 characters, lines, rectangles, pixels and
// the handle protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/Canvas.h"
#include "platform/Font_Registry.h"
#include "platform/Glyph_Cache.h"

namespace {

// The value ends in a slash because the tests append a bare file name to it, as in Canvas_Fonts +
// "Missing.ttf".
const std::string Canvas_Fonts = std::string(OVX_RUN_DIR) + "/fonts/";

// Sixteen bits per pixel: red in bits 11 to 15, green in 5 to 10, blue in 0 to 4. Full red is
// therefore 0xF800 and full green 0x07E0, and each pixel takes two bytes of surface memory.
DDPIXELFORMAT Canvas_Format_565() {
  DDPIXELFORMAT f;
  f.dwFlags = DDPF_RGB;
  f.dwRGBBitCount = 16;
  f.dwRBitMask = 0xF800;
  f.dwGBitMask = 0x07E0;
  f.dwBBitMask = 0x001F;
  return f;
}

// A device with one off-screen surface of the given format and a canvas on it.
struct Canvas_Surface {
  // Declared before the canvas so that it is destroyed after it: the canvas is built on this
  // device and must not outlive it.
  TDisplay_Device device;
  int surface = 0;
  std::unique_ptr<TDevice_Surface_Canvas> canvas;

  // The font folder is set on the registry itself, not on this device, so it holds for canvases
  // made later too. The checks are EXPECTs because a gtest ASSERT cannot be used in a constructor;
  // a failed step is reported and the rest still runs.
  Canvas_Surface(std::uint32_t width, std::uint32_t height, const DDPIXELFORMAT& format) {
    Font_Registry::Set_Default_Font_Folder(Canvas_Fonts);
    EXPECT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    d.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    d.dwWidth = width;
    d.dwHeight = height;
    d.ddpfPixelFormat = format;
    EXPECT_EQ(device.CreateSurface(d, surface), DD_OK);
    canvas = std::make_unique<TDevice_Surface_Canvas>(device, surface);
  }
  // Dereferences the lookup unchecked, so it may be called only while the surface exists, not
  // after ReleaseSurface.
  const TDisplay_Surface& Pixels() const { return *device.Surface(surface); }
  // Reads the stored pixel without converting it. The offset is y * Pitch + x * bytes, so at 16
  // bits pixel (3, 2) starts at 2 * Pitch + 6. The result starts at zero because a 16-bit pixel
  // fills just two of its four bytes. Neither coordinate is checked against the surface.
  std::uint32_t Raw(int x, int y) const {
    const TDisplay_Surface& s = Pixels();
    const std::uint32_t bytes = Pixel_Bytes(s.Format);
    std::uint32_t v = 0;
    std::memcpy(&v, &s.Memory[y * s.Pitch + x * bytes], bytes);
    return v;
  }
  // Reaches the surface through the canvas's handle, so a call also takes the drawing context if
  // the canvas does not hold it yet. Each row is written for Width pixels, and bytes that the
  // pitch adds after them stay as they were.
  void Fill_Raw(std::uint32_t value) {
    TDisplay_Surface& s = *device.DC_Surface(canvas->Handle());
    const std::uint32_t bytes = Pixel_Bytes(s.Format);
    for (std::uint32_t y = 0; y < s.Height; ++y)
      for (std::uint32_t x = 0; x < s.Width; ++x)
        std::memcpy(&s.Memory[y * s.Pitch + x * bytes], &value, bytes);
  }
  // The box around every pixel that differs from `background`; false without any.
  bool Ink_Box(std::uint32_t background, RECT& box) const {
    const TDisplay_Surface& s = Pixels();
    // The box starts inside out, so the first differing pixel sets all four sides. Right and
    // bottom are exclusive: a single pixel at (4, 7) gives {4, 7, 5, 8}. With no such pixel, right
    // stays -1, which is what the return value tests.
    box = RECT{int(s.Width), int(s.Height), -1, -1};
    for (int y = 0; y < int(s.Height); ++y)
      for (int x = 0; x < int(s.Width); ++x)
        if (Raw(x, y) != background) {
          box.left = std::min<int>(box.left, x);
          box.top = std::min<int>(box.top, y);
          box.right = std::max<int>(box.right, x + 1);
          box.bottom = std::max<int>(box.bottom, y + 1);
        }
    return box.right >= 0;
  }
};

TEST(Canvas, Extents_Follow_The_Height_Rule_And_The_Style) {
  for (const DDPIXELFORMAT& format : {Display_Pixel_Format(), Canvas_Format_565()}) {
    Canvas_Surface s(200, 100, format);
    TCanvas& c = *s.canvas;
    const std::string text = "Colony ships: 12";
    int last_width = 0, last_height = 0;
    // The heights grow in magnitude, so each extent must exceed the one before; starting from 0
    // also makes the first one positive.
    for (const int height : {-8, -12, -20, -32}) {
      c.Font.Set_Height(height);
      const TSize e = c.TextExtent(text);
      EXPECT_GT(e.cx, last_width) << height;
      EXPECT_GT(e.cy, last_height) << height;
      EXPECT_EQ(e.cx, c.TextWidth(text));
      // The height comes from the font, not the characters, so a lone "x" is as tall as the whole
      // text.
      EXPECT_EQ(e.cy, c.TextHeight("x"));
      last_width = e.cx;
      last_height = e.cy;
    }
    // A positive height is the whole cell, so it includes the internal
    // leading a negative (character) height adds on top.
    c.Font.Set_Height(20);
    EXPECT_EQ(c.TextHeight(text), 20);
    const int cell_width = c.TextWidth(text);
    c.Font.Set_Height(-20);
    EXPECT_GT(c.TextHeight(text), 20);
    EXPECT_GT(c.TextWidth(text), cell_width);
    // A height of 0 stands for the default character height, so it must measure the same as asking
    // for that height by its negative value.
    c.Font.Set_Height(0);
    const int default_height = c.TextHeight(text);
    c.Font.Set_Height(-TFont_Face::Default_Character_Height);
    EXPECT_EQ(default_height, c.TextHeight(text));
    c.Font.Set_Height(-14);
    const int plain = c.TextWidth(text);
    c.Font.Set_Style(fsBold);
    EXPECT_GT(c.TextWidth(text), plain) << "synthetic bold of the unregistered default face";
    c.Font.Set_Style(fsItalic);
    EXPECT_GT(c.TextHeight(text), 0);
  }
}

TEST(Canvas, Heights_Below_The_Smallest_Draw_At_The_Smallest) {
  Canvas_Surface s(200, 40, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  const std::string text = "Colony ships: 12";
  c.Font.Set_Height(-TFont_Face::Smallest_Character_Height);
  const TSize smallest = c.TextExtent(text);
  // Covers both signs, since a small positive cell height also ends up at the smallest size. The
  // third value is one step under the limit and the check after the loop one step over it, so an
  // off-by-one on either side shows.
  for (const int height : {-1, -5, -TFont_Face::Smallest_Character_Height + 1, 1, 6}) {
    c.Font.Set_Height(height);
    const TSize e = c.TextExtent(text);
    EXPECT_EQ(e.cx, smallest.cx) << height;
    EXPECT_EQ(e.cy, smallest.cy) << height;
  }
  c.Font.Set_Height(-TFont_Face::Smallest_Character_Height - 1);
  EXPECT_GT(c.TextWidth(text), smallest.cx);
}

// Changes() moves only when a write alters the value: writing back the current name, height and
// style leaves it alone, and a height one lower adds exactly one.
TEST(Canvas, Property_Writes_Compare_First) {
  Canvas_Surface s(16, 16, Display_Pixel_Format());
  TCanvas_Font& f = s.canvas->Font;
  const unsigned before = f.Changes();
  f.Set_Name(f.Name());
  f.Set_Height(f.Height());
  f.Set_Style(f.Style());
  EXPECT_EQ(f.Changes(), before);
  f.Set_Height(f.Height() - 1);
  EXPECT_EQ(f.Changes(), before + 1);
}

TEST(Canvas, Brush_Fills_The_Cell_Only_When_Solid) {
  Canvas_Surface s(100, 40, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Font.Set_Height(-16);
  s.Fill_Raw(0x00102030);
  c.Brush.Set_Style(TBrushStyle::bsClear);
  // Spaces leave no ink, so any pixel that changes here was painted by the brush and not by a
  // glyph.
  c.TextOut(10, 5, "  ");
  EXPECT_EQ(s.Raw(12, 7), 0x00102030u) << "a clear brush leaves the background";
  c.Brush.Set_Style(TBrushStyle::bsSolid);
  c.Brush.Set_Color(0x00FF00);  // green
  c.TextOut(10, 5, "  ");
  const TSize cell = c.TextExtent("  ");
  EXPECT_EQ(s.Raw(10, 5), 0x0000FF00u);
  // The cell covers columns 10 to 10 + cx - 1 and rows 5 to 5 + cy - 1. This is its last pixel,
  // and the next two checks look one past it in each direction.
  EXPECT_EQ(s.Raw(10 + cell.cx - 1, 5 + cell.cy - 1), 0x0000FF00u);
  EXPECT_EQ(s.Raw(10 + cell.cx, 5), 0x00102030u) << "just right of the cell";
  EXPECT_EQ(s.Raw(10, 5 + cell.cy), 0x00102030u) << "just below the cell";
}

TEST(Canvas, Font_Colour_Lands_In_Its_Channel) {
  struct Case {
    DDPIXELFORMAT format;
    // A TColor holds red in its low byte, while the display's pixel holds blue there. So 0x0000FF
    // is red and must be stored as 0x00FF0000, and 0xFF0000 is blue and must be stored as
    // 0x000000FF.
    TColor color;
    std::uint32_t full;
  };
  const Case cases[] = {{Display_Pixel_Format(), 0x0000FF, 0x00FF0000u},
                        {Display_Pixel_Format(), 0xFF0000, 0x000000FFu},
                        {Canvas_Format_565(), 0x0000FF, 0xF800u},
                        {Canvas_Format_565(), 0x00FF00, 0x07E0u}};
  for (const Case& t : cases) {
    Canvas_Surface s(60, 60, t.format);
    TCanvas& c = *s.canvas;
    c.Brush.Set_Style(TBrushStyle::bsClear);
    c.Font.Set_Height(-40);
    c.Font.Set_Color(t.color);
    c.TextOut(5, 0, "I");
    int full = 0, other = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        const std::uint32_t v = s.Raw(x, y);
        if (v == t.full) ++full;
        // The mask keeps the bits outside the expected channel. For red on the display, an edge
        // pixel of 0x00800000 passes, while 0x00800001 or 0x01800000 is counted.
        if (v != 0 && (v & ~t.full) != 0) ++other;
      }
    EXPECT_GT(full, 20) << std::hex << t.color;
    EXPECT_EQ(other, 0) << "no other channel, no top byte: " << std::hex << t.color;
    EXPECT_EQ(c.Pixel(0, 0), 0u);
  }
}

TEST(Canvas, Glyph_Matches_The_Font_Metrics) {
  Canvas_Surface s(80, 60, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Brush.Set_Style(TBrushStyle::bsClear);
  c.Font.Set_Height(-30);
  c.Font.Set_Color(0xFFFFFF);
  c.TextOut(10, 8, "H");
  // Fetched after the height is set, so that the metrics come from the glyph set the text was
  // drawn with.
  TGlyph_Set& set = *c.Glyphs();
  const TGlyph& h = set.Glyph('H');
  RECT ink;
  // An ASSERT, because without ink the box stays inside out and the comparisons below would mean
  // nothing.
  ASSERT_TRUE(s.Ink_Box(0, ink));
  EXPECT_EQ(ink.left, 10 + h.Left);
  // TextOut takes the top of the cell. The baseline lies Ascent rows below it and the glyph begins
  // Top rows above the baseline: with an ascent of 28 and a Top of 22, the ink would start at row
  // 8 + 28 - 22 = 14.
  EXPECT_EQ(ink.top, 8 + set.Ascent() - h.Top);
  EXPECT_EQ(ink.right - ink.left, h.Width);
  EXPECT_EQ(ink.bottom - ink.top, h.Rows);
  // A capital H stands on the baseline and fills its stems in full white.
  EXPECT_EQ(ink.bottom, 8 + set.Ascent());
  // Samples one pixel in from the left edge, which may be only partly covered, and halfway down
  // the letter.
  EXPECT_EQ(s.Raw(ink.left + 1, (ink.top + ink.bottom) / 2), 0x00FFFFFFu);
}

TEST(Canvas, Drawing_Past_The_Edges_Stays_Inside) {
  for (const DDPIXELFORMAT& format : {Display_Pixel_Format(), Canvas_Format_565()}) {
    Canvas_Surface s(30, 20, format);
    TCanvas& c = *s.canvas;
    c.Font.Set_Height(-24);
    c.Font.Set_Color(0xFFFFFF);
    // The first text is cut by the left and top edges and the second by the right and bottom ones.
    // The last two lie wholly outside, with coordinates far beyond the surface.
    for (const auto& [x, y] : {std::pair{-13, -9}, {25, 15}, {-100000, 5}, {5, 100000}})
      c.TextOut(x, y, "Wide text Wj");
    RECT ink;
    // Clipping must still leave the visible part: the partly covered texts have to put some ink on
    // the surface.
    EXPECT_TRUE(s.Ink_Box(0, ink));
    c.Pen.Set_Width(3);
    c.MoveTo(-100000, 10);
    c.LineTo(100000, 10);
    c.Rectangle(-5, -5, 1000, 1000);
    c.FillRect(RECT{-50, -50, 5000, 5000});
    // The writes at x = -1 and x = 30 must be dropped, as the columns run from 0 to 29. Reading
    // such a position gives Color_Invalid rather than a colour.
    c.Set_Pixel(-1, 0, 0xFFFFFF);
    c.Set_Pixel(30, 0, 0xFFFFFF);
    EXPECT_EQ(c.Pixel(30, 0), Color_Invalid);
    EXPECT_EQ(c.Pixel(0, -1), Color_Invalid);
  }
}

TEST(Canvas, Lines_Rectangles_And_Pixels) {
  Canvas_Surface s(20, 20, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Pen.Set_Color(0x0000FF);
  c.MoveTo(2, 3);
  c.LineTo(8, 3);
  EXPECT_EQ(c.Pixel(2, 3), 0x0000FFu);
  EXPECT_EQ(c.Pixel(7, 3), 0x0000FFu);
  EXPECT_EQ(c.Pixel(8, 3), 0u) << "the end point is not drawn";
  // The pen still moves to the end point that was left undrawn, so a following LineTo would begin
  // with that pixel.
  EXPECT_EQ(c.PenPos().X, 8);
  c.Brush.Set_Color(0x00FF00);
  // Right and bottom are exclusive: the outline runs along columns 10 and 14 and rows 10 and 13,
  // and the brush fills what lies between.
  c.Rectangle(10, 10, 15, 14);
  EXPECT_EQ(c.Pixel(10, 10), 0x0000FFu) << "outline in the pen";
  EXPECT_EQ(c.Pixel(14, 13), 0x0000FFu);
  EXPECT_EQ(c.Pixel(12, 12), 0x00FF00u) << "inside in the brush";
  EXPECT_EQ(c.Pixel(15, 12), 0u) << "right edge just outside";
  c.Set_Pixel(0, 19, 0x123456);
  EXPECT_EQ(c.Pixel(0, 19), 0x123456u);
  // The colour 0x123456 has red 0x56, green 0x34 and blue 0x12, so the stored display pixel is
  // 0x00563412.
  EXPECT_EQ(s.Raw(0, 19), 0x00563412u);
}

TEST(Canvas, Unregistered_Faces_Fall_Back_To_The_Default_Face) {
  Canvas_Surface s(16, 16, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Font.Set_Height(-13);
  const std::string text = "Fleet of the Seventh Sector";
  c.Font.Set_Name("DejaVu Sans");
  const int dejavu = c.TextWidth(text);
  c.Font.Set_Name("No Such Face");
  EXPECT_EQ(c.TextWidth(text), dejavu);

  // The result is the number of faces added, 0 for a file that is not there. The registry is
  // shared by every canvas, so both faces are taken out again below; left in, they would still be
  // registered for tests that run later.
  ASSERT_EQ(Font_Registry::Add_Font_Resource(Canvas_Fonts + "LiberationSans-Regular.ttf"), 1);
  ASSERT_EQ(Font_Registry::Add_Font_Resource(Canvas_Fonts + "LiberationSans-Bold.ttf"), 1);
  EXPECT_EQ(Font_Registry::Add_Font_Resource(Canvas_Fonts + "Missing.ttf"), 0);
  // The lower-case name must find the registered family, so names are matched without regard to
  // case.
  c.Font.Set_Name("liberation sans");
  const int liberation = c.TextWidth(text);
  EXPECT_NE(liberation, dejavu);
  c.Font.Set_Style(fsBold);
  // A bold file is registered, so bold uses its real outlines. No italic file is, so the slant has
  // to be synthesised.
  EXPECT_FALSE(Font_Registry::Choose_Face("Liberation Sans", true, false).Synthetic_Bold);
  EXPECT_TRUE(Font_Registry::Choose_Face("Liberation Sans", true, true).Synthetic_Italic);
  EXPECT_GT(c.TextWidth(text), liberation);
  c.Font.Set_Style(0);
  EXPECT_TRUE(Font_Registry::Remove_Font_Resource(Canvas_Fonts + "LiberationSans-Regular.ttf"));
  EXPECT_TRUE(Font_Registry::Remove_Font_Resource(Canvas_Fonts + "LiberationSans-Bold.ttf"));
  EXPECT_FALSE(Font_Registry::Remove_Font_Resource(Canvas_Fonts + "LiberationSans-Bold.ttf"));
  // The font's name is still "liberation sans" and is not set again, so the canvas itself must
  // notice that the registry changed and drop the face it had chosen.
  EXPECT_EQ(c.TextWidth(text), dejavu) << "a removed face is chosen no more";
}

TEST(Canvas, Glyph_Cache_Renders_Each_Character_Once) {
  Canvas_Surface s(200, 30, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Font.Set_Height(-11);
  const std::string text = "Trade route to Arcturus";
  const int first = c.TextWidth(text);
  c.TextOut(0, 0, text);
  const int rendered = c.Glyphs()->Rendered_Count();
  EXPECT_EQ(c.TextWidth(text), first);
  // Going to another height and back must find the earlier glyph set again. If the change threw it
  // away, the count taken after the redraw would show it.
  c.Font.Set_Height(-12);
  c.Font.Set_Height(-11);
  EXPECT_EQ(c.TextWidth(text), first);
  c.TextOut(0, 0, text);
  EXPECT_EQ(c.Glyphs()->Rendered_Count(), rendered);
}

TEST(Canvas, Windows_1252_Characters_Render) {
  Canvas_Surface s(40, 40, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  c.Font.Set_Height(-20);
  TGlyph_Set& set = *c.Glyphs();
  // This reference is held while more glyphs are fetched, so the set must not move the glyphs it
  // has already handed out.
  const TGlyph& missing = set.Glyph(0x81);             // no character: the missing-glyph box
  for (const unsigned char ch : {0xE9, 0xA3, 0x80}) {  // e acute, pound, euro
    const TGlyph& g = set.Glyph(ch);
    EXPECT_GT(g.Advance, 0) << int(ch);
    // Coverage that differs from the missing-glyph box shows that the code was mapped to a real
    // character. 0x80 is the telling case, since Windows-1252 places the euro there and Latin-1
    // has a control code.
    EXPECT_FALSE(g.Coverage == missing.Coverage) << int(ch);
    // Wipes the character before, whose ink would otherwise satisfy the check for this one.
    s.Fill_Raw(0);
    c.Brush.Set_Style(TBrushStyle::bsClear);
    c.Font.Set_Color(0xFFFFFF);
    // Where char is signed these codes become negative, so the canvas has to treat the text's
    // bytes as unsigned.
    c.TextOut(5, 5, std::string(1, char(ch)));
    RECT ink;
    EXPECT_TRUE(s.Ink_Box(0, ink)) << int(ch);
  }
  EXPECT_EQ(c.TextWidth("\r\n"), 0) << "control characters take no room";
}

TEST(Canvas, Undrawn_Page_Pixels_Take_Glyphs_Without_Blending) {
  Canvas_Surface s(60, 40, Display_Pixel_Format());
  TCanvas& c = *s.canvas;
  s.Fill_Raw(TDisplay_Device::Page_Empty);
  c.Brush.Set_Style(TBrushStyle::bsClear);
  c.Font.Set_Height(-18);
  c.Font.Set_Color(0xFFFFFF);
  c.TextOut(2, 2, "Sol");
  int drawn = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint32_t v = s.Raw(x, y);
      // Page_Empty marks a pixel as undrawn and is not a colour to mix with. Blending a glyph's
      // edge into it would give a third value, so each pixel must be either untouched or in the
      // full font colour.
      EXPECT_TRUE(v == TDisplay_Device::Page_Empty || v == 0x00FFFFFFu) << std::hex << v;
      drawn += v == 0x00FFFFFFu;
    }
  EXPECT_GT(drawn, 30);
}

// Glyph edges blend with what is under them alike on the display's format
// and on a 32-bit format with its red and blue swapped (the general
// conversions): each pixel the same colour, with blended ones among them.
TEST(Canvas, Glyph_Edges_Blend_Alike_On_The_Display_Format_And_Others) {
  DDPIXELFORMAT swapped = Display_Pixel_Format();
  std::swap(swapped.dwRBitMask, swapped.dwBBitMask);
  Canvas_Surface ours(60, 40, Display_Pixel_Format()), general(60, 40, swapped);
  const std::uint32_t under = 0x00305070u;  // drawn pixels, 0xRRGGBB
  ours.Fill_Raw(under);
  // The same colour in the other layout: the colour bits 0x305070 become 0x705030 once red and
  // blue change places.
  general.Fill_Raw(ARGB_To_Pixel(swapped, under));
  for (Canvas_Surface* s : {&ours, &general}) {
    s->canvas->Brush.Set_Style(TBrushStyle::bsClear);
    s->canvas->Font.Set_Height(-18);
    s->canvas->Font.Set_Color(0x20C0F0);
    s->canvas->TextOut(2, 2, "Sol");
  }
  int blended = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint32_t v = ours.Raw(x, y);
      EXPECT_EQ(Pixel_To_ARGB(Display_Pixel_Format(), v, nullptr),
                Pixel_To_ARGB(swapped, general.Raw(x, y), nullptr))
          << x << ", " << y;
      // Counts pixels that are neither background nor full text colour. The font colour 0x20C0F0
      // has red in its low byte, so it is stored as 0x00F0C020. Without this count the comparison
      // could pass on unblended pixels alone.
      blended += v != under && v != 0x00F0C020u;
    }
  EXPECT_GT(blended, 10);
}

// A canvas whose surface gives it no drawing context.
class Canvas_Without_Context : public TCanvas {};

TEST(Canvas, Handle_Is_Taken_On_First_Use_And_Given_Back) {
  // Without a context the handle is 0 and each call still has a defined outcome: text measures 0
  // wide, drawing does nothing and a read pixel is Color_Invalid.
  Canvas_Without_Context none;
  EXPECT_EQ(none.Handle(), 0);
  EXPECT_EQ(none.TextWidth("abc"), 0);
  none.TextOut(0, 0, "abc");
  EXPECT_EQ(none.Pixel(0, 0), Color_Invalid);

  Canvas_Surface s(10, 10, Display_Pixel_Format());
  EXPECT_FALSE(s.Pixels().DC_Held);
  // The handle is the surface's own id, and asking for it is what marks the context as held.
  EXPECT_EQ(s.canvas->Handle(), s.surface);
  EXPECT_TRUE(s.Pixels().DC_Held);
  s.canvas->ReleaseHandle();
  EXPECT_FALSE(s.Pixels().DC_Held);
  EXPECT_FALSE(s.canvas->HandleAllocated());
  // The canvas outlives its surface here, so both the next Handle() and the canvas's destructor
  // have to cope with an id that no longer exists.
  s.device.ReleaseSurface(s.surface);
  EXPECT_EQ(s.canvas->Handle(), 0) << "no context from a surface that is gone";
}

}  // namespace
