// The real backend offscreen: a magenta-keyed picture sheet drawn with
// DrawRect onto the render target over a cleared 3-D frame, partly past the
// window's edge, compared pixel by pixel with the picture the two inputs make.
#include <gtest/gtest.h>

#include "media/XDX_DrawSurface.h"
#include "support/Render_Test.h"

namespace {

constexpr int Sheet_Width = 128, Sheet_Height = 96;
constexpr D3DCOLOR Sheet_Clear = 0xFF204060u;
constexpr std::uint32_t Sheet_Magenta = 0xFF00FF;  // the key (the same in either colour form)

// The sheet's colours as 0x00RRGGBB: a frame of one colour around a block of
// another, with a keyed hole in the middle and a keyed column at the left.
std::uint32_t Sheet_Colour(int x, int y) {
  if (x == 0) return Sheet_Magenta;
  if (x >= 6 && x < 10 && y >= 6 && y < 10) return Sheet_Magenta;
  if (x < 3 || y < 3 || x >= 13 || y >= 13) return 0xF0C010;
  return 0x10A0E0;
}

TEST(Render_Sheet, A_Keyed_Sheet_Over_The_3D_Frame_Shows_Only_Its_Unkeyed_Pixels) {
  Render_Test_Framework f(Sheet_Width, Sheet_Height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  TXDirectDrawSurface sheet(f.form, "sheet");
  sheet.SurfaceDimension = sdExact;
  sheet.Width = 16;
  sheet.Height = 16;
  sheet.SetColorKey(Sheet_Magenta);
  sheet.Start(*f.dx);
  ASSERT_NE(sheet.DDBS(), nullptr);
  TXDirectDrawBasicSurface& s = *sheet.DDBS();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint32_t c = Sheet_Colour(x, y);
      s.PixelValue = s.RGBToPixel(static_cast<std::uint8_t>(c >> 16),
                                  static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c));
      ASSERT_TRUE(s.PutPixel(x, y));
    }
  struct Placement {
    int x, y;
  };
  // Whole, cut by the left and top edges, cut by the right and bottom edges.
  const Placement places[] = {{20, 30}, {-5, -7}, {Sheet_Width - 9, Sheet_Height - 4}};
  f.dx->ClearViewport(Sheet_Clear);
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  for (const Placement& p : places)
    ASSERT_EQ(target.DrawRect(p.x, p.y, s, RECT{0, 0, 16, 16}), DD_OK);
  f.dx->Flip3D();
  const TPng_Picture frame = f.Frame();
  ASSERT_EQ(frame.Width, Sheet_Width);
  ASSERT_EQ(frame.Height, Sheet_Height);
  int differing = 0;
  for (int y = 0; y < Sheet_Height; ++y)
    for (int x = 0; x < Sheet_Width; ++x) {
      std::uint32_t expected = Sheet_Clear & 0xFFFFFF;
      for (const Placement& p : places) {
        const int sx = x - p.x, sy = y - p.y;
        if (sx < 0 || sy < 0 || sx >= 16 || sy >= 16) continue;
        if (Sheet_Colour(sx, sy) != Sheet_Magenta) expected = Sheet_Colour(sx, sy);
      }
      const std::uint32_t actual = frame.Pixels[static_cast<std::size_t>(y) * Sheet_Width + x];
      if ((actual & 0xFFFFFF) != expected && differing++ < 5)
        ADD_FAILURE() << "at " << x << "," << y << std::hex << ": 0x" << (actual & 0xFFFFFF)
                      << " for 0x" << expected;
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace
