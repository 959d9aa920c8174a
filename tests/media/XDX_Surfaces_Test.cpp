// The basic surface and the surface component: colour conversion in every
// layout, the clipping of DrawRect, the drawing context, colour keys, the
// framework's own surfaces, and the component's names, memory and start.
#include <gtest/gtest.h>

#include "XDX_Picture_Files.h"
#include "media/XDX_DrawSurface.h"

namespace {

// The tests cover two levels: a basic surface attached to a device surface, and the component that
// obtains its surface through the framework's list. For the first, a test makes a device surface
// in a chosen pixel format and passes its id to Start, which reads the format and settles how
// colours are converted. Results are mostly read back from the recording device, as pixels, colour
// keys and caps, so they do not depend on the object under test. Components are started and
// stopped by hand or with the framework.
DDPIXELFORMAT Format(std::uint32_t flags, std::uint32_t bits, std::uint32_t r, std::uint32_t g,
                     std::uint32_t b) {
  DDPIXELFORMAT f;
  f.dwFlags = flags;
  f.dwRGBBitCount = bits;
  f.dwRBitMask = r;
  f.dwGBitMask = g;
  f.dwBBitMask = b;
  return f;
}

// Returns the device's id for the new surface, which a basic surface takes in Start. The check is
// an EXPECT because a fatal assertion cannot be used in a function that returns a value.
int Make_Device_Surface(TDisplay_Device& device, const DDPIXELFORMAT& format, int w, int h) {
  DDSURFACEDESC2 desc;
  // The flags tell the device which fields of the description are filled in; without
  // DDSD_PIXELFORMAT the chosen format would not count.
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  desc.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = static_cast<std::uint32_t>(w);
  desc.dwHeight = static_cast<std::uint32_t>(h);
  desc.ddpfPixelFormat = format;
  int id = 0;
  EXPECT_TRUE(Succeeded(device.CreateSurface(desc, id)));
  return id;
}

// Colours carry red in the lowest byte, so 0x0000FF is red and 0xF08010 has red 0x10, green 0x80
// and blue 0xF0. Three different components reveal swapped channels, which white cannot.
struct Layout_Case {
  const char* name;
  DDPIXELFORMAT format;
  TXPixel_Layout layout;
  std::uint32_t white, red, mixed;  // ColorToPixel of 0xFFFFFF, 0x0000FF, 0xF08010
};

TEST(XDX_Basic_Surface, Converts_Colours_In_Every_Layout_And_Writes_Pixels_Of_Its_Size) {
  XDX_Picture_Framework f;
  const std::uint32_t rgb = DDPF_RGB;
  // Each channel is cut to the width of its mask and moved into place. In 5-6-5, 0x10, 0x80 and
  // 0xF0 become 2, 32 and 30, giving 0x1000 + 0x400 + 0x1E = 0x141E. The palette layout keeps the
  // lowest byte of the colour, so the mixed colour gives 0x10.
  const std::vector<Layout_Case> cases = {
      {"8-bit palette", Format(rgb | DDPF_PALETTEINDEXED8, 8, 0, 0, 0), TXPixel_Layout::Palette8,
       0xFF, 0xFF, 0x10},
      {"3-3-2", Format(rgb, 8, 0xE0, 0x1C, 0x03), TXPixel_Layout::RGB332, 0xFF, 0xE0, 0x13},
      {"5-6-5", Format(rgb, 16, 0xF800, 0x07E0, 0x001F), TXPixel_Layout::RGB565, 0xFFFF, 0xF800,
       0x141E},
      {"5-6-5 reversed", Format(rgb, 16, 0x001F, 0x07E0, 0xF800), TXPixel_Layout::BGR565, 0xFFFF,
       0x001F, 0xF402},
      {"5-5-5", Format(rgb, 16, 0x7C00, 0x03E0, 0x001F), TXPixel_Layout::RGB555, 0x7FFF, 0x7C00,
       0x0A1E},
      {"24-bit", Format(rgb, 24, 0xFF0000, 0xFF00, 0xFF), TXPixel_Layout::RGB24, 0xFFFFFF, 0xFF0000,
       0x1080F0},
      {"24-bit reversed", Format(rgb, 24, 0xFF, 0xFF00, 0xFF0000), TXPixel_Layout::BGR24, 0xFFFFFF,
       0x0000FF, 0xF08010},
      {"32-bit", Format(rgb, 32, 0xFF0000, 0xFF00, 0xFF), TXPixel_Layout::RGB32, 0xFFFFFF, 0xFF0000,
       0x1080F0},
      {"32-bit reversed", Format(rgb, 32, 0xFF, 0xFF00, 0xFF0000), TXPixel_Layout::BGR32, 0xFFFFFF,
       0x0000FF, 0xF08010},
      {"4-4-4 converts nothing", Format(rgb, 16, 0xF00, 0xF0, 0xF), TXPixel_Layout::None, 0, 0, 0},
  };
  for (const Layout_Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXDirectDrawBasicSurface s;
    s.Start(*f.dx, Make_Device_Surface(f.device, c.format, 4, 3));
    EXPECT_EQ(s.Layout(), c.layout);
    EXPECT_EQ(s.Width(), 4u);
    EXPECT_EQ(s.Bits(), c.format.dwRGBBitCount);
    EXPECT_EQ(s.ColorToPixel(0xFFFFFF), c.white);
    EXPECT_EQ(s.ColorToPixel(0x0000FF), c.red);
    EXPECT_EQ(s.ColorToPixel(0xF08010), c.mixed);
    EXPECT_EQ(s.RGBToPixel(0x10, 0x80, 0xF0), c.mixed);
    // PutPixel writes the surface's current PixelValue, so it has to be set first. With layout
    // None the call reports false and the pixel stays 0, which is also the expected mixed value of
    // that case.
    s.PixelValue = c.mixed;
    EXPECT_EQ(s.PutPixel(3, 2), c.layout != TXPixel_Layout::None);
    // The surface is 4 x 3, so x = 4 is the first column outside it. Both calls must be refused
    // without writing.
    EXPECT_FALSE(s.PutPixel(4, 0));
    EXPECT_FALSE(s.PutPixel(0, -1));
    EXPECT_EQ(f.Pixel(*f.device.Surface(s.Surface()), 3, 2), c.mixed);
    // The left neighbour stays 0, which shows that the offset uses the right number of bytes per
    // pixel and that the write does not spill over.
    EXPECT_EQ(f.Pixel(*f.device.Surface(s.Surface()), 2, 2), 0u);
  }
}

TEST(XDX_Basic_Surface, Description_And_Mask_Texts) {
  XDX_Picture_Framework f;
  TXDirectDrawBasicSurface s;
  s.Start(*f.dx, Make_Device_Surface(f.device, Format(DDPF_RGB, 16, 0xF800, 0x7E0, 0x1F), 16, 8));
  std::string text;
  s.GetDescription(text);
  EXPECT_EQ(text, "16 x 8 x 16");
  s.GetMaskText(text);
  // Each mask is printed as eight hex digits followed by a space, the last one included. The alpha
  // mask is zero, in line with HasAlpha being false.
  EXPECT_EQ(text, "R:0000f800 G:000007e0 B:0000001f A:00000000 ");
  EXPECT_FALSE(s.HasAlpha());
}

// One DrawRect call and its expected outcome. The part is given in source coordinates after
// clipping; when drawn is false, the position and part are ignored and the whole target must stay
// 0.
struct Draw_Case {
  const char* name;
  int x, y;
  RECT source;
  bool drawn;
  int at_x, at_y;  // where the drawn part lands
  RECT part;       // which part of the source is drawn
};

// Source pixel values tell their place: row << 8 | column + 1.
std::uint32_t Source_Value(int x, int y) {
  // Adding 1 to the column keeps every source pixel different from the 0 the target is filled
  // with, so a drawn pixel cannot pass for background. Column 31 of row 3 gives 0x320.
  return (static_cast<std::uint32_t>(y) << 8) | static_cast<std::uint32_t>(x + 1);
}

TEST(XDX_Basic_Surface, DrawRect_Clips_To_Both_Surfaces_As_Its_Steps_Say) {
  XDX_Picture_Framework f;
  const int source = f.Empty("source", 32, 4);
  const int target = f.Empty("target", 64, 4);
  TXDirectDrawBasicSurface& src = *f.dx->GetSurface(source)->Surface;
  TXDirectDrawBasicSurface& dst = *f.dx->GetSurface(target)->Surface;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) {
      src.PixelValue = Source_Value(x, y);
      ASSERT_TRUE(src.PutPixel(x, y));
    }
  // Cutting the left or top moves the source along with the target: at x = -10 the first ten
  // columns are lost and column 10 lands at 0. A source left of -3 works the other way, moving the
  // target from 5 to 8. At x = 59 five columns remain before the edge at 64.
  const std::vector<Draw_Case> cases = {
      {"left of the target", -10, 0, {0, 0, 32, 4}, true, 0, 0, {10, 0, 32, 4}},
      {"wholly left", -40, 0, {0, 0, 32, 4}, false, 0, 0, {}},
      {"past the right edge", 64 - 5, 0, {0, 0, 20, 4}, true, 59, 0, {0, 0, 5, 4}},
      {"above the target", 2, -2, {0, 0, 32, 4}, true, 2, 0, {0, 2, 32, 4}},
      {"source left below 0", 5, 0, {-3, 0, 10, 4}, true, 8, 0, {0, 0, 10, 4}},
      {"source larger than the source", 0, 0, {0, 0, 50, 9}, true, 0, 0, {0, 0, 32, 4}},
      {"at the right edge", 64, 0, {0, 0, 32, 4}, false, 0, 0, {}},
  };
  for (const Draw_Case& c : cases) {
    SCOPED_TRACE(c.name);
    dst.FillColor(0);
    // A rectangle clipped away completely is no error: the call still returns DD_OK and draws
    // nothing.
    EXPECT_EQ(dst.DrawRect(c.x, c.y, src, c.source), DD_OK);
    const TDisplay_Surface& d = f.Device_Surface(target);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 64; ++x) {
        // Each target pixel is mapped back to the source pixel that should be there. In the first
        // case, target x = 0 gives sx = 10 and, in row 0, the value 11. The whole target is
        // compared, so stray pixels outside the drawn part fail too.
        const int sx = x - c.at_x + c.part.left, sy = y - c.at_y + c.part.top;
        const bool inside = c.drawn && sx >= c.part.left && sx < c.part.right && sy >= c.part.top &&
                            sy < c.part.bottom;
        ASSERT_EQ(f.Pixel(d, x, y), inside ? Source_Value(sx, sy) : 0u) << x << "," << y;
      }
  }
}

TEST(XDX_Basic_Surface, Blits_Into_A_Held_Context_Are_Refused_Until_It_Is_Released) {
  XDX_Picture_Framework f;
  TXDirectDrawBasicSurface& src = *f.dx->GetSurface(f.Empty("src", 8, 8, 32, 0))->Surface;
  TXDirectDrawBasicSurface& dst = *f.dx->GetSurface(f.Empty("dst", 8, 8))->Surface;
  // FillColor takes a pixel value and does not convert it; as a colour, 0x123456 would become
  // 0x563412 in the 32-bit layout.
  src.FillColor(0x123456);
  EXPECT_EQ(dst.Canvas_Pixels(), nullptr);
  // While the drawing context is held, Canvas_Pixels gives its memory and the device answers blits
  // with DDERR_SURFACEBUSY. ReleaseHandle must come before the next Draw, and the pixel pointer is
  // gone after it.
  dst.CreateHandle();
  ASSERT_NE(dst.Canvas_Pixels(), nullptr);
  EXPECT_EQ(dst.Draw(0, 0, src), DDERR_SURFACEBUSY);
  dst.ReleaseHandle();
  EXPECT_EQ(dst.Canvas_Pixels(), nullptr);
  EXPECT_EQ(dst.Draw(0, 0, src), DD_OK);
  EXPECT_EQ(f.Pixel(*f.device.Surface(dst.Surface()), 7, 7), 0x123456u);
  // StretchDraw hands its rectangles on as they are; the device clips them.
  dst.FillColor(0);
  // The 8 x 8 source is stretched to 24 x 24 starting at -8, so the target shows its middle third.
  EXPECT_EQ(dst.StretchDraw(RECT{-8, -8, 16, 16}, src, RECT{0, 0, 8, 8}), DD_OK);
  EXPECT_EQ(f.Pixel(*f.device.Surface(dst.Surface()), 0, 0), 0x123456u);
}

TEST(XDX_Basic_Surface, A_Refused_Colour_Key_Stops_The_Surface_And_Raises) {
  XDX_Picture_Framework f;
  TXDirectDrawBasicSurface s;
  s.Start(*f.dx, Make_Device_Surface(f.device, Format(DDPF_RGB, 16, 0xF800, 0x7E0, 0x1F), 4, 4));
  s.SetColorKey(0xFF00FF);
  // In 5-6-5, full red and full blue without green pack to 0xF800 + 0x1F = 0xF81F, so the key is
  // stored as a pixel value.
  EXPECT_EQ(f.device.Surface(s.Surface())->Key.dwColorSpaceLowValue, 0xF81Fu);
  f.dx->ExceptionIgnore = true;
  f.device.Refuse("IDirectDrawSurface7::SetColorKey", E_INVALIDARG);
  try {
    s.SetColorKey(0);
    FAIL();
  } catch (const EDirectXError& error) {
    EXPECT_EQ(std::string(error.what()), "TDirectDrawBasicSurface.SetColorKey\r" +
                                             DirectX_Result_Text(dxerrDirectDraw, E_INVALIDARG));
  }
  // The refusal also detaches the basic surface: it is inactive and its id is 0, so callers cannot
  // go on using it after catching the error.
  EXPECT_FALSE(s.Active());
  EXPECT_EQ(s.Surface(), 0);
}

TEST(XDX_Basic_Surface, Clipper_And_An_Empty_Pictures_Fill_And_Key) {
  XDX_Picture_Framework f;
  // The fill takes the key as a pixel value; the key itself is converted.
  const int index = f.Empty("keyed", 4, 2, 16, 0x1234);
  TXDirectDrawBasicSurface& s = *f.dx->GetSurface(index)->Surface;
  const TDisplay_Surface& d = f.Device_Surface(index);
  EXPECT_EQ(f.Pixel(d, 3, 1), 0x1234u);
  // The key is read as a colour with red 0x34 and green 0x12. In the 5-5-5 layout these become 6
  // and 2, so the key is 0x1800 + 0x40 = 0x1840, while the fill above stays 0x1234.
  EXPECT_EQ(d.Key.dwColorSpaceLowValue, 0x1840u);
  int clipper = 0;
  ASSERT_TRUE(Succeeded(f.device.CreateClipper(clipper)));
  s.SetClipper(clipper);
  EXPECT_EQ(f.Device_Surface(index).Clipper, clipper);
  // Passing 0 detaches the clipper. The id used below was not handed out by the device, so it is
  // refused.
  s.SetClipper(0);
  EXPECT_EQ(f.Device_Surface(index).Clipper, 0);
  f.dx->ExceptionIgnore = true;
  EXPECT_THROW(s.SetClipper(clipper + 5), EDirectXError);
  EXPECT_EQ(f.dx->LastError(), "TDirectDrawBasicSurface.SetClipper\r" +
                                   DirectX_Result_Text(dxerrDirectDraw, E_INVALIDARG));
}

TEST(XDX_Basic_Surface, The_Frameworks_Own_Surfaces_Read_Their_Format_At_Start) {
  XDX_Picture_Framework f(false);
  f.dx->Loaded();
  f.dx->SetVideoMode(f.Mode_Index(1024, 768, 32));
  // The log is cleared just before the start, so what is read below comes from StartAll alone.
  f.Clear_Log();
  f.dx->StartAll();
  EXPECT_EQ(f.dx->Primary.Layout(), TXPixel_Layout::RGB32);
  EXPECT_EQ(f.dx->Back1.Bits(), 32u);
  EXPECT_EQ(f.dx->RenderTarget().ColorToPixel(0x0000FF), 0xFF0000u);
  const auto lines = f.Log_Lines();
  const auto primary = std::find(lines.begin(), lines.end(), "  Create Primary");
  // The line itself and the twelve lines of the start block must be there before the range is
  // copied. If the line is not found, the distance is 0 and the test stops here instead of reading
  // past the end.
  ASSERT_GE(lines.end() - primary, 13);
  const std::vector<std::string> block(primary + 1, primary + 13);
  EXPECT_EQ(block, (std::vector<std::string>{
                       "TDirectDrawBasicSurface.Start - Start",
                       "GetSurfaceDesc",
                       "  SurfaceDesc.dwWidth - 1024",
                       "  SurfaceDesc.dwHeight - 768",
                       "  SurfaceDesc.ddpfPixelFormat.dwRGBBitCount - 32",
                       "  HasAlpha - 0",
                       "  SurfaceDesc.ddpfPixelFormat.dwFlags - 64",
                       "  SurfaceDesc.ddpfPixelFormat.dwRBitMask - 16711680",
                       "  SurfaceDesc.ddpfPixelFormat.dwGBitMask - 65280",
                       "  SurfaceDesc.ddpfPixelFormat.dwBBitMask - 255",
                       "  SurfaceDesc.ddpfPixelFormat.dwRGBAlphaBitMask - 0",
                       "TDirectDrawBasicSurface.Start - End",
                   }));
  // Writing the framework's colour key while active sets it on the primary.
  f.dx->SetColorKey(0x00FF00);
  EXPECT_EQ(f.device.Surface(f.dx->Primary.Surface())->Key.dwColorSpaceLowValue, 0x00FF00u);
}

// Gives the list name behind a component, or "(none)" when its index has no entry, so a failed
// start shows as a wrong name and not as a null access.
std::string Entry_Name(const TXDirectX& dx, const TXDirectDrawSurface& s) {
  const TSurfaceContainer* entry = dx.GetSurface(s.Surface_Index());
  return entry ? entry->Name : "(none)";
}

TEST(XDX_Surface_Component, Empty_Surfaces_Take_The_Smallest_Free_Empty_Name) {
  XDX_Picture_Framework f;
  TXDirectDrawSurface a(f.form, "a"), b(f.form, "b"), c(f.form, "c");
  for (TXDirectDrawSurface* s : {&a, &b, &c}) {
    s->SurfaceDimension = sdExact;
    s->Width = 16;
    s->Height = 8;
  }
  EXPECT_EQ(a.DDBS(), nullptr);
  a.Stop();  // inactive: nothing
  a.Start(*f.dx);
  b.Start(*f.dx);
  EXPECT_EQ(Entry_Name(*f.dx, a), "Empty-0");
  EXPECT_EQ(Entry_Name(*f.dx, b), "Empty-1");
  a.Stop();
  EXPECT_EQ(a.DDBS(), nullptr);
  // Stopping a freed "Empty-0" while b still holds "Empty-1", so c gets the freed name and not
  // "Empty-2".
  c.Start(*f.dx);
  EXPECT_EQ(Entry_Name(*f.dx, c), "Empty-0");
  EXPECT_EQ(c.Width, 16);
  EXPECT_EQ(c.Bits, 32);
  ASSERT_NE(c.DDBS(), nullptr);
  EXPECT_EQ(c.DDBS()->Height(), 8u);
}

TEST(XDX_Surface_Component, Memory_Wishes_Colour_Key_And_Size_Event) {
  XDX_Picture_Framework f;
  struct Memory_Case {
    bool system, video;
    std::uint32_t caps;
  };
  // Video memory wins when both wishes are set. With neither, no memory cap is passed on and the
  // choice is left to the device.
  for (const Memory_Case& m :
       {Memory_Case{true, true, DDSCAPS_VIDEOMEMORY},
        Memory_Case{true, false, DDSCAPS_SYSTEMMEMORY}, Memory_Case{false, false, 0}}) {
    TXDirectDrawSurface s(f.form, "s");
    s.MustUseSystemMemory = m.system;
    s.MustUseVideoMemory = m.video;
    s.SurfaceDimension = sdExact;
    // The event runs during Start, before the surface is made. Its 12 x 6 replaces the component's
    // own size and is written back to Width and Height.
    s.OnSettingDimension = [](TXDirectDrawSurface&, int& w, int& h, int&) {
      w = 12;
      h = 6;
    };
    s.Start(*f.dx);
    const TDisplay_Surface& d = *f.device.Surface(s.DDBS()->Surface());
    EXPECT_EQ(d.Caps & (DDSCAPS_VIDEOMEMORY | DDSCAPS_SYSTEMMEMORY), m.caps);
    EXPECT_EQ(d.Caps & DDSCAPS_OFFSCREENPLAIN, DDSCAPS_OFFSCREENPLAIN);
    EXPECT_EQ(s.Width, 12);
    EXPECT_EQ(s.Height, 6);
    s.SetColorKey(0x0000FF);
    EXPECT_EQ(d.Key.dwColorSpaceLowValue, 0xFF0000u);
  }
}

TEST(XDX_Surface_Component, The_Framework_Starts_And_Stops_Only_Auto_Start_Surfaces) {
  XDX_Picture_Framework f(false);
  TXDirectDrawSurface automatic(f.form, "auto"), manual(f.form, "manual");
  manual.SetAutoStart(false);
  // The key is set while the component is inactive, so it has to be kept and applied when the
  // framework starts it.
  automatic.SetColorKey(0xFF00FF);
  f.Start();
  ASSERT_TRUE(automatic.Active());
  EXPECT_FALSE(manual.Active());
  // An empty picture is filled with its colour key taken as a pixel value.
  EXPECT_EQ(automatic.Width, 1024);
  EXPECT_EQ(f.Pixel(*f.device.Surface(automatic.DDBS()->Surface()), 5, 5), 0xFF00FFu);
  // A surface started by hand is not stopped by StopAll. It still reports itself active, but its
  // entry is gone, so DDBS has to be checked for null before use.
  manual.Start(*f.dx);
  f.dx->StopAll();
  EXPECT_FALSE(automatic.Active());
  EXPECT_TRUE(manual.Active());
  EXPECT_EQ(manual.DDBS(), nullptr);  // its list went with the framework
  EXPECT_EQ(f.dx->Surface_Count(), 0);
  f.Start();
  manual.Stop();  // an index of the old list frees nothing of the new one
  EXPECT_TRUE(automatic.Active());
  EXPECT_NE(automatic.DDBS(), nullptr);
}

}  // namespace
