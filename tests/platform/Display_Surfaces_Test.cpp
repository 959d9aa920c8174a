// The display device's surfaces on the null backend: pixel conversions by
// format, keyed, clipped, stretched, filled and converting blits, refusals,
// locks, texture surfaces brought in step, mip-map chains and the 2-D page.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

#include "platform/Display_Device.h"
#include "support/Display_Test_Surface.h"

namespace {

// A nonzero alpha mask is what sets DDPF_ALPHAPIXELS. Left at 0, the format counts as opaque, and
// Pixel_To_ARGB then answers with alpha 0xFF whatever the unused bits hold.
DDPIXELFORMAT Surfaces_Format(std::uint32_t bits, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                              std::uint32_t a = 0) {
  DDPIXELFORMAT f;
  f.dwFlags = DDPF_RGB | (a ? DDPF_ALPHAPIXELS : 0);
  f.dwRGBBitCount = bits;
  f.dwRBitMask = r;
  f.dwGBitMask = g;
  f.dwBBitMask = b;
  f.dwRGBAlphaBitMask = a;
  return f;
}

// No masks are set: a pixel is an index, and its colour comes from a palette, or is a grey of the
// index value when no palette is given (0x56 gives 0xFF565656).
DDPIXELFORMAT Surfaces_Palette8() {
  DDPIXELFORMAT f;
  f.dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
  f.dwRGBBitCount = 8;
  return f;
}

const DDPIXELFORMAT Surfaces_332 = Surfaces_Format(8, 0xE0, 0x1C, 0x03);
const DDPIXELFORMAT Surfaces_565 = Surfaces_Format(16, 0xF800, 0x07E0, 0x001F);
// Same size and green as Surfaces_565 with red and blue exchanged, so a conversion that goes by
// the bit count and not by the masks gives the wrong colour.
const DDPIXELFORMAT Surfaces_565_Reversed = Surfaces_Format(16, 0x001F, 0x07E0, 0xF800);
const DDPIXELFORMAT Surfaces_555 = Surfaces_Format(16, 0x7C00, 0x03E0, 0x001F);
const DDPIXELFORMAT Surfaces_24 = Surfaces_Format(24, 0xFF0000, 0xFF00, 0xFF);
const DDPIXELFORMAT Surfaces_32 = Surfaces_Format(32, 0xFF0000, 0xFF00, 0xFF);
// The one constant here with an alpha mask: the top four bits hold alpha, so 0x8F80 is alpha 8,
// red F, green 8, blue 0.
const DDPIXELFORMAT Surfaces_4444 = Surfaces_Format(16, 0xF00, 0xF0, 0xF, 0xF000);

// The null device that counts its compositions and texture uploads and
// shows its device textures.
class Surfaces_Probe_Device : public TDisplay_Device {
 public:
  int Composites = 0;
  int Texture_Uploads = 0;
  // Holds the area of the latest composition only, and means nothing while Composites is 0.
  RECT Composed_Area;
  // Texture ids start at 1 and 0 stands for no texture, so a caller must have a surface with a
  // nonzero Texture before asking.
  const TDisplay_Texture& Device_Texture(int id) const { return m_textures[id - 1]; }

 protected:
  // The drawn area has to be taken during this call: by the time Flip returns, the page is empty
  // again and what was drawn can no longer be read back.
  void Backend_Composite_Page(const TDisplay_Surface&) override {
    ++Composites;
    Composed_Area = Page_Drawn_Area();
  }
  // Counts calls without regard to the texture, so tests compare the count before and after a step
  // and do not rely on its absolute value.
  void Backend_Texture_Changed(int) override { ++Texture_Uploads; }
};

// A device with DirectDraw and helpers to make, write and read surfaces.
struct Surfaces_Null {
  Surfaces_Probe_Device device;
  // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
  // constructor does not allow. The same holds for Surfaces_Started.
  Surfaces_Null() { EXPECT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK); }

  // Gives the id of the new surface, which the other helpers and the device calls take. Texture
  // surfaces need DDSCAPS_TEXTURE passed as caps.
  int Make(std::uint32_t w, std::uint32_t h, const DDPIXELFORMAT& format,
           std::uint32_t caps = DDSCAPS_OFFSCREENPLAIN) {
    return Make_Test_Surface(device, w, h, format, caps);
  }
  // Writes every pixel through a lock.
  void Paint(int id, const std::function<std::uint32_t(int, int)>& value) {
    DDSURFACEDESC2 d;
    // A fatal failure here leaves Paint only; the calling test goes on with an unpainted surface.
    ASSERT_EQ(device.Lock(id, d), DD_OK);
    const std::uint32_t bytes = Pixel_Bytes(d.ddpfPixelFormat);
    for (std::uint32_t y = 0; y < d.dwHeight; ++y)
      for (std::uint32_t x = 0; x < d.dwWidth; ++x) {
        // Rows are stepped by lPitch, not by width times pixel size, since a row may end in
        // padding: five 24-bit pixels take 15 bytes in a row of 16.
        auto* p = static_cast<std::uint8_t*>(d.lpSurface) + y * d.lPitch + x * bytes;
        const std::uint32_t v = value(static_cast<int>(x), static_cast<int>(y));
        // The low byte goes first, and bits above the pixel size are dropped: 0x123456 is stored
        // as 56 34 12 in 24 bits and as 56 in 8 bits.
        for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
      }
    // Without the unlock, later blits from or to this surface would answer DDERR_SURFACEBUSY.
    ASSERT_EQ(device.Unlock(id), DD_OK);
  }
  // The reverse of Paint, reading the surface memory directly without a lock, so that looking at a
  // pixel does not change the state under test. The coordinates are not checked and must lie
  // inside the surface.
  std::uint32_t At(int id, int x, int y) const {
    const TDisplay_Surface& s = *device.Surface(id);
    const std::uint32_t bytes = Pixel_Bytes(s.Format);
    const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
  }
  // Both ends belong to the key, and they are raw pixel values in the surface's own format, not
  // ARGB colours.
  void Key(int id, std::uint32_t low, std::uint32_t high) {
    const DDCOLORKEY key{low, high};
    ASSERT_EQ(device.SetColorKey(id, DDCKEY_SRCBLT, &key), DD_OK);
  }
};

// A started device: a flipping primary and its back buffer, the page.
struct Surfaces_Started : Surfaces_Null {
  int primary = 0, page = 0;
  // The steps build on one another: the exclusive mode and the 800x600 size come first, then the
  // primary with its one back buffer, then the 3-D device, which needs the back buffer's id as its
  // target.
  Surfaces_Started() {
    EXPECT_EQ(device.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    EXPECT_EQ(device.SetDisplayMode(800, 600, 32), DD_OK);
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    d.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE | DDSCAPS_COMPLEX | DDSCAPS_FLIP;
    d.dwBackBufferCount = 1;
    EXPECT_EQ(device.CreateSurface(d, primary), DD_OK);
    // The back buffer is made together with the primary, so its id is asked for and not created.
    EXPECT_EQ(device.GetAttachedSurface(primary, DDSCAPS_BACKBUFFER, page), DD_OK);
    EXPECT_EQ(device.QueryDirect3D(), D3D_OK);
    EXPECT_EQ(device.CreateDevice(device.Device_Info.GUID, page), D3D_OK);
  }
  // Compares whole 32-bit values with the empty mark, so a pixel drawn in black counts as drawn:
  // the first column of the sheet in the page test is 0 and is among its 12 pixels.
  int Page_Pixels_Not_Empty() const {
    const TDisplay_Surface& s = *device.Surface(page);
    int n = 0;
    for (std::uint32_t y = 0; y < s.Height; ++y)
      for (std::uint32_t x = 0; x < s.Width; ++x)
        n += At(page, int(x), int(y)) != TDisplay_Device::Page_Empty ? 1 : 0;
    return n;
  }
};

TEST(Display_Surfaces, Pixel_Values_Convert_By_Format) {
  struct Case {
    const char* name;
    DDPIXELFORMAT format;
    // The colour given, the pixel it must become, and the colour that pixel must turn back into;
    // the last differs from the first where the format has fewer bits.
    std::uint32_t argb, pixel, back;
  };
  // Grey 0x80 in 5-6-5 becomes 16 of 31 for red and blue and 32 of 63 for green, which makes
  // 0x8410. Widened to eight bits these give 0x84 and 0x82, hence 0xFF848284. In 4-4-4-4 a digit
  // is doubled on the way back, so 8 becomes 0x88.
  const Case cases[] = {
      {"palette index is the low byte", Surfaces_Palette8(), 0xFF123456u, 0x56u, 0xFF565656u},
      {"3-3-2 red", Surfaces_332, 0xFFFF0000u, 0xE0u, 0xFFFF0000u},
      {"3-3-2 blue", Surfaces_332, 0xFF0000FFu, 0x03u, 0xFF0000FFu},
      {"3-3-2 white", Surfaces_332, 0xFFFFFFFFu, 0xFFu, 0xFFFFFFFFu},
      {"5-6-5 white", Surfaces_565, 0xFFFFFFFFu, 0xFFFFu, 0xFFFFFFFFu},
      {"5-6-5 red", Surfaces_565, 0xFFFF0000u, 0xF800u, 0xFFFF0000u},
      {"5-6-5 grey rounds", Surfaces_565, 0xFF808080u, 0x8410u, 0xFF848284u},
      {"reversed 5-6-5 red", Surfaces_565_Reversed, 0xFFFF0000u, 0x001Fu, 0xFFFF0000u},
      {"reversed 5-6-5 blue", Surfaces_565_Reversed, 0xFF0000FFu, 0xF800u, 0xFF0000FFu},
      {"5-5-5 green", Surfaces_555, 0xFF00FF00u, 0x03E0u, 0xFF00FF00u},
      {"5-5-5 white", Surfaces_555, 0xFFFFFFFFu, 0x7FFFu, 0xFFFFFFFFu},
      {"24 bits", Surfaces_24, 0xFF123456u, 0x123456u, 0xFF123456u},
      {"32 bits drop alpha", Surfaces_32, 0x80123456u, 0x123456u, 0xFF123456u},
      {"4-4-4-4 keeps alpha", Surfaces_4444, 0x80FF8000u, 0x8F80u, 0x88FF8800u},
      {"4-4-4-4 clear", Surfaces_4444, 0x00000000u, 0x0000u, 0x00000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ARGB_To_Pixel(c.format, c.argb), c.pixel);
    // The packer is prepared for one format and then called per colour; it must agree with the
    // single conversion above for each case.
    EXPECT_EQ(TARGB_Packer(c.format)(c.argb), c.pixel) << "the packer over many colours";
    EXPECT_EQ(Pixel_To_ARGB(c.format, c.pixel, nullptr), c.back);
  }
  TDisplay_Palette palette;
  // The fourth byte, 99, is ignored at first: entry 5 gives 0A 14 1E with alpha 0xFF. Once Alpha
  // is set, the same byte becomes the alpha, 0x63.
  palette.Entries[5] = PALETTEENTRY{10, 20, 30, 99};
  EXPECT_EQ(Pixel_To_ARGB(Surfaces_Palette8(), 5, &palette), 0xFF0A141Eu);
  palette.Alpha = true;
  EXPECT_EQ(Pixel_To_ARGB(Surfaces_Palette8(), 5, &palette), 0x630A141Eu);
}

TEST(Display_Surfaces, Keyed_Copies_Skip_The_Key_Range_In_Every_Pixel_Size) {
  // One format for each pixel size of one, two, three and four bytes.
  for (const DDPIXELFORMAT& format : {Surfaces_332, Surfaces_565, Surfaces_24, Surfaces_32}) {
    SCOPED_TRACE(format.dwRGBBitCount);
    Surfaces_Null n;
    const int sheet = n.Make(5, 2, format), target = n.Make(7, 3, format);
    // Row 0 holds 0x10 to 0x14 and row 1 holds 0x18 to 0x1C. They stay below 0x100, so the same
    // numbers fit the 8-bit format too.
    n.Paint(sheet, [](int x, int y) { return std::uint32_t(0x10 + x + 8 * y); });
    n.Paint(target, [](int, int) { return 0x77u; });
    // Keys out columns 1 to 3 of row 0 and nothing of row 1, so the copy has skipped and copied
    // pixels side by side and both ends of the range are tried.
    n.Key(sheet, 0x11, 0x13);
    const RECT part{1, 0, 5, 2};
    // The part is four pixels wide and lands on columns 2 to 5 of rows 1 and 2. In row 1 only
    // column 5 changes, to 0x14; row 2 takes 0x19 to 0x1C.
    ASSERT_EQ(n.device.BltFast(target, 2, 1, sheet, &part, DDBLTFAST_SRCCOLORKEY), DD_OK);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x) {
        // Undoes the placement: target column 2 comes from sheet column 1 and target row 1 from
        // sheet row 0. A negative sy is the row above the copy.
        const int sx = x - 2 + 1, sy = y - 1;
        std::uint32_t want = 0x77;
        if (x >= 2 && x < 6 && sy >= 0) {
          const std::uint32_t v = std::uint32_t(0x10 + sx + 8 * sy);
          if (v < 0x11 || v > 0x13) want = v;
        }
        EXPECT_EQ(n.At(target, x, y), want) << x << "," << y;
      }
    // Without the flag (and through Blt) every pixel is copied.
    ASSERT_EQ(n.device.BltFast(target, 0, 0, sheet, nullptr, DDBLTFAST_NOCOLORKEY), DD_OK);
    EXPECT_EQ(n.At(target, 1, 0), 0x11u);
    // Painted again because the unkeyed copy put 0x11 at column 1; otherwise a skipped pixel could
    // not be told from a copied one.
    n.Paint(target, [](int, int) { return 0x77u; });
    const RECT to{0, 0, 5, 2};
    // Here DDBLT_KEYSRC asks for the key: 0x11 at column 1 is skipped and leaves 0x77, while 0x14
    // lies just above the range and is written.
    ASSERT_EQ(n.device.Blt(target, &to, sheet, nullptr, DDBLT_KEYSRC, nullptr), DD_OK);
    EXPECT_EQ(n.At(target, 1, 0), 0x77u);
    EXPECT_EQ(n.At(target, 4, 0), 0x14u);
  }
}

TEST(Display_Surfaces, Blits_Are_Refused_For_Bad_Rectangles_And_Busy_Surfaces) {
  Surfaces_Null n;
  const int sheet = n.Make(8, 8, Surfaces_32), target = n.Make(16, 16, Surfaces_32);
  DDSURFACEDESC2 zd;
  zd.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  zd.dwCaps = DDSCAPS_ZBUFFER;
  zd.dwWidth = zd.dwHeight = 16;
  int z = 0;
  ASSERT_EQ(n.device.CreateSurface(zd, z), DD_OK);
  struct Case {
    const char* name;
    // Unsigned, as BltFast takes them, so a position left of or above the target can only arrive
    // as a huge number.
    std::uint32_t x, y;
    RECT part;
    HRESULT expected;
  };
  // The exact fit ends at 8 + 8 = 16, the side of the target, and 9 + 8 = 17 is one too many.
  // 0xFFFFFFF0 read as a signed number is -16, whose right edge of -8 would pass a test of that
  // edge alone.
  const Case cases[] = {
      {"fits exactly", 8, 8, {0, 0, 8, 8}, DD_OK},
      {"past the source's right", 0, 0, {4, 0, 9, 8}, DDERR_INVALIDRECT},
      {"above the source", 0, 0, {0, -1, 8, 8}, DDERR_INVALIDRECT},
      {"turned over", 0, 0, {5, 0, 4, 8}, DDERR_INVALIDRECT},
      {"past the destination's right", 9, 0, {0, 0, 8, 8}, DDERR_INVALIDRECT},
      {"past the destination's bottom", 0, 9, {0, 0, 8, 8}, DDERR_INVALIDRECT},
      {"far past the destination", 0xFFFFFFF0u, 0, {0, 0, 8, 8}, DDERR_INVALIDRECT},
  };
  for (const Case& c : cases)
    EXPECT_EQ(n.device.BltFast(target, c.x, c.y, sheet, &c.part, 0), c.expected) << c.name;
  // A depth surface is refused both as the destination of BltFast and as the source of Blt, and
  // with a different code from a bad rectangle.
  EXPECT_EQ(n.device.BltFast(z, 0, 0, sheet, nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(n.device.Blt(target, nullptr, z, nullptr, 0, nullptr), E_INVALIDARG);
  // Blt clips a rectangle that hangs over an edge, but one whose left lies beyond its right is
  // still an error.
  const RECT turned{4, 0, 2, 4};
  EXPECT_EQ(n.device.Blt(target, &turned, sheet, nullptr, 0, nullptr), DDERR_INVALIDRECT);
  // A lock or a drawing context on either surface makes both calls busy.
  DDSURFACEDESC2 d;
  // Either surface being held is enough to refuse the copy, so the sheet and the target take turns
  // while the other stays free.
  for (int busy : {sheet, target}) {
    for (bool dc : {false, true}) {
      ASSERT_EQ(dc ? n.device.GetDC(busy) : n.device.Lock(busy, d), DD_OK);
      EXPECT_EQ(n.device.BltFast(target, 0, 0, sheet, nullptr, 0), DDERR_SURFACEBUSY);
      EXPECT_EQ(n.device.Blt(target, nullptr, sheet, nullptr, 0, nullptr), DDERR_SURFACEBUSY);
      // A lock and a drawing context shut each other out as well as themselves, so a surface has
      // one holder at a time.
      EXPECT_EQ(n.device.Lock(busy, d), DDERR_SURFACEBUSY);
      EXPECT_EQ(n.device.GetDC(busy), DDERR_SURFACEBUSY);
      // Success here also shows that the refused calls between did not end the first hold. The
      // next round needs the surface free.
      EXPECT_EQ(dc ? n.device.ReleaseDC(busy) : n.device.Unlock(busy), DD_OK);
    }
  }
  // The same copy that was refused goes through once both are released, so the refusals left
  // nothing held.
  EXPECT_EQ(n.device.BltFast(target, 0, 0, sheet, nullptr, 0), DD_OK);
}

TEST(Display_Surfaces, Stretched_And_Clipped_Blits_Write_Only_Inside_Both_Surfaces) {
  struct Case {
    const char* name;
    RECT to;    // on the 8x8 target
    RECT part;  // of the 4x4 sheet
  };
  const Case cases[] = {
      {"doubled", {2, 2, 6, 6}, {0, 0, 2, 2}},
      {"half off the left", {-2, 3, 2, 7}, {0, 0, 4, 4}},
      {"half off the top", {3, -2, 7, 2}, {0, 0, 4, 4}},
      {"half off the right", {6, 1, 10, 5}, {0, 0, 4, 4}},
      {"half off the bottom", {1, 6, 5, 10}, {0, 0, 4, 4}},
      {"doubled, off every edge", {-4, -4, 12, 12}, {0, 0, 4, 4}},
      {"source past its right", {0, 0, 4, 4}, {2, 0, 6, 4}},
      {"halved", {0, 0, 2, 2}, {0, 0, 4, 4}},
  };
  // A new device and new surfaces per case, so pixels written by one case cannot pass for
  // untouched ones in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surfaces_Null n;
    const int sheet = n.Make(4, 4, Surfaces_32), target = n.Make(8, 8, Surfaces_32);
    n.Paint(sheet, [](int x, int y) { return std::uint32_t(0x100 + 16 * y + x); });
    n.Paint(target, [](int, int) { return 0xDEADu; });
    ASSERT_EQ(n.device.Blt(target, &c.to, sheet, &c.part, DDBLT_WAIT, nullptr), DD_OK);
    // The scale comes from the whole rectangles, before clipping. Half off the left, target column
    // 0 therefore shows sheet column 2 and not 0.
    const int dw = c.to.right - c.to.left, dh = c.to.bottom - c.to.top;
    const int sw = c.part.right - c.part.left, sh = c.part.bottom - c.part.top;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        std::uint32_t want = 0xDEAD;
        if (x >= c.to.left && x < c.to.right && y >= c.to.top && y < c.to.bottom) {
          // Whole-number division picks the nearest source pixel at or before the exact place.
          // Doubled off every edge, column 0 gives 4 * 4 / 16 = 1 and column 7 gives 11 * 4 / 16 =
          // 2.
          const int sx = c.part.left + (x - c.to.left) * sw / dw;
          const int sy = c.part.top + (y - c.to.top) * sh / dh;
          // Where the part reaches past the sheet, nothing is written: with the part from 2 to 6,
          // target columns 2 and 3 would need sheet columns 4 and 5 and keep 0xDEAD.
          if (sx < 4 && sy < 4) want = std::uint32_t(0x100 + 16 * sy + sx);
        }
        EXPECT_EQ(n.At(target, x, y), want) << x << "," << y;
      }
  }
}

TEST(Display_Surfaces, Colour_Fills_Are_Clipped_In_Every_Pixel_Size) {
  for (const DDPIXELFORMAT& format : {Surfaces_332, Surfaces_565, Surfaces_24, Surfaces_32}) {
    SCOPED_TRACE(format.dwRGBBitCount);
    Surfaces_Null n;
    const int target = n.Make(6, 6, format);
    n.Paint(target, [](int, int) { return 0x5Au; });
    DDBLTFX fx;
    // Cuts the colour to the pixel size, 0xA5 for one byte and 0xA5A5A5 for three, so that it
    // equals what At reads back.
    fx.dwFillColor = 0xA5A5A5A5u >> (32 - 8 * Pixel_Bytes(format));
    // Reaches over the left and bottom edges; what remains on the 6x6 target is columns 0 and 1 of
    // rows 4 and 5, four pixels.
    const RECT r{-3, 4, 2, 100};
    ASSERT_EQ(n.device.Blt(target, &r, 0, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        EXPECT_EQ(n.At(target, x, y), x < 2 && y >= 4 ? fx.dwFillColor : 0x5Au) << x << "," << y;
    // The colour travels in the effects structure, so a fill without one is refused.
    EXPECT_EQ(n.device.Blt(target, &r, 0, nullptr, DDBLT_COLORFILL, nullptr), E_INVALIDARG);
  }
}

TEST(Display_Surfaces, Blits_Between_Formats_Convert_Each_Colour) {
  Surfaces_Null n;
  const int sheet = n.Make(3, 1, Surfaces_565), target = n.Make(3, 2, Surfaces_32);
  const std::uint32_t values[] = {0xF800, 0x8410, 0x001F};
  n.Paint(sheet, [&](int x, int) { return values[x]; });
  // The key is blue as the 5-6-5 sheet stores it. It is matched against source pixels, not against
  // the converted 0x0000FF.
  n.Key(sheet, 0x001F, 0x001F);
  ASSERT_EQ(n.device.BltFast(target, 0, 0, sheet, nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
  EXPECT_EQ(n.At(target, 0, 0), 0xFF0000u);
  // The target has no alpha mask, so the top byte is stored as 0 and not as the 0xFF of the
  // converted colour.
  EXPECT_EQ(n.At(target, 1, 0), 0x848284u);
  EXPECT_EQ(n.At(target, 2, 0), 0u);  // keyed out: left as made
  // Twice the sheet's width on a target three wide: columns 0 to 2 remain and read sheet columns
  // 0, 0 and 1, so column 1 is red and column 2 grey.
  const RECT doubled{0, 0, 6, 2};
  ASSERT_EQ(n.device.Blt(target, &doubled, sheet, nullptr, 0, nullptr), DD_OK);
  EXPECT_EQ(n.At(target, 1, 1), 0xFF0000u);
  EXPECT_EQ(n.At(target, 2, 1), 0x848284u);
}

TEST(Display_Surfaces, Copy_Within_One_Surface_Reads_Its_Pixels_As_They_Were) {
  Surfaces_Null n;
  const int s = n.Make(6, 2, Surfaces_32);
  n.Paint(s, [](int x, int y) { return std::uint32_t(x + 10 * y); });
  const RECT row{0, 0, 5, 1};
  // Row 1 must be taken first, while row 0 still holds its painted values; that is why both rows
  // can be checked against x - 1.
  ASSERT_EQ(n.device.BltFast(s, 1, 1, s, &row, 0), DD_OK);
  // Source and destination overlap by four pixels. A plain copy from left to right would read
  // pixels it had just written and spread the first 0 along the row.
  ASSERT_EQ(n.device.BltFast(s, 1, 0, s, &row, 0), DD_OK);
  for (int x = 1; x < 6; ++x) {
    EXPECT_EQ(n.At(s, x, 0), std::uint32_t(x - 1));
    EXPECT_EQ(n.At(s, x, 1), std::uint32_t(x - 1));
  }
}

TEST(Display_Surfaces, Lock_Gives_The_Surface_Memory_And_Pitch) {
  Surfaces_Null n;
  const int s = n.Make(5, 3, Surfaces_24);
  DDSURFACEDESC2 d;
  // An unlock without a lock is an error, and a second one after a single lock is too, so locks
  // and unlocks must pair up.
  EXPECT_EQ(n.device.Unlock(s), DDERR_NOTLOCKED);
  ASSERT_EQ(n.device.Lock(s, d), DD_OK);
  EXPECT_EQ(d.lPitch, 16);  // 15 bytes, rows kept on 4-byte bounds
  // The pointer is to the surface's own memory and not to a copy, so a write through it needs no
  // later step to reach the surface.
  EXPECT_EQ(d.lpSurface, n.device.Surface(s)->Memory.data());
  EXPECT_EQ(d.dwWidth, 5u);
  EXPECT_TRUE(d.dwFlags & DDSD_LPSURFACE);
  EXPECT_EQ(d.ddpfPixelFormat.dwRGBBitCount, 24u);
  // Row 2, pixel 4: the offset is 2 * 16 + 3 * 4 = 44, the low byte of the surface's last pixel.
  static_cast<std::uint8_t*>(d.lpSurface)[2 * d.lPitch + 3 * 4] = 0x42;
  EXPECT_EQ(n.device.Unlock(s), DD_OK);
  EXPECT_EQ(n.device.Unlock(s), DDERR_NOTLOCKED);
  EXPECT_EQ(n.At(s, 4, 2), 0x42u);
}

TEST(Display_Surfaces, Texture_Surfaces_Are_Brought_In_Step_With_Their_Textures) {
  Surfaces_Started n;
  const int tex = n.Make(2, 2, Surfaces_4444, DDSCAPS_TEXTURE);
  // Alpha is the first digit: 0xF00F is opaque blue, 0x0F0F a magenta with alpha 0, and 0x80F0
  // green with alpha 8, which widens to 0x88.
  const std::uint32_t values[] = {0xF00F, 0x0F0F, 0x80F0, 0xFFFF};
  n.Paint(tex, [&](int x, int y) { return values[2 * y + x]; });
  // A reference, not a copy, so the later looks at Texture_Stale see the device's changes.
  const TDisplay_Surface& s = *n.device.Surface(tex);
  ASSERT_NE(s.Texture, 0);
  EXPECT_TRUE(s.Texture_Stale);
  // Setting the texture is what converts the surface into ARGB texels and clears the stale mark;
  // painting alone only sets the mark.
  ASSERT_EQ(n.device.SetTexture(0, tex), D3D_OK);
  EXPECT_FALSE(s.Texture_Stale);
  const TDisplay_Texture& t = n.device.Device_Texture(s.Texture);
  EXPECT_EQ(t.Width, 2u);
  const std::vector<std::uint32_t> argb = {0xFF0000FFu, 0x00FF00FFu, 0x8800FF00u, 0xFFFFFFFFu};
  EXPECT_EQ(t.Pixels, argb);
  // Taken after the first conversion, so the two draws below must add exactly one.
  const int uploads = n.device.Texture_Uploads;
  // A change marks it stale; the next draw brings it in step once.
  n.Paint(tex, [](int, int) { return 0x0000u; });
  EXPECT_TRUE(s.Texture_Stale);
  // Zeroed vertices are enough, since only the texture update that comes with a draw is looked at.
  const D3DLVERTEX v[3]{};
  ASSERT_EQ(n.device.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 3), D3D_OK);
  ASSERT_EQ(n.device.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 3), D3D_OK);
  EXPECT_EQ(n.device.Texture_Uploads, uploads + 1);
  EXPECT_EQ(t.Pixels[3], 0u);
  // A palette texture takes its alpha from a palette made with it.
  const int indexed = n.Make(2, 1, Surfaces_Palette8(), DDSCAPS_TEXTURE);
  n.Paint(indexed, [](int x, int) { return std::uint32_t(x); });
  // The fourth byte of an entry is its alpha because the palette is made with DDPCAPS_ALPHA: index
  // 0 is red with alpha 0 and index 1 blue with alpha 200, or 0xC8.
  std::array<PALETTEENTRY, 256> entries{};
  entries[0] = {255, 0, 0, 0};
  entries[1] = {0, 0, 255, 200};
  int palette = 0;
  ASSERT_EQ(n.device.CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALPHA, entries.data(), palette), DD_OK);
  ASSERT_EQ(n.device.SetPalette(indexed, palette), DD_OK);
  ASSERT_EQ(n.device.SetTexture(0, indexed), D3D_OK);
  const TDisplay_Texture& it = n.device.Device_Texture(n.device.Surface(indexed)->Texture);
  EXPECT_EQ(it.Pixels, (std::vector<std::uint32_t>{0x00FF0000u, 0xC80000FFu}));
}

TEST(Display_Surfaces, Textures_Of_Every_Format_Hold_What_Each_Pixel_Converts_To) {
  // Every value a narrow format has, and a spread of the wider ones, over
  // rows of an odd width; the texture's texels match the
  // conversion pixel by pixel.
  const DDPIXELFORMAT formats[] = {Surfaces_332,
                                   Surfaces_565,
                                   Surfaces_565_Reversed,
                                   Surfaces_555,
                                   Surfaces_24,
                                   Surfaces_32,
                                   Surfaces_4444,
                                   Surfaces_Format(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u),
                                   Surfaces_Format(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000u),
                                   Surfaces_Format(32, 0x3FF00000u, 0xFFC00u, 0x3FFu, 0xC0000000u),
                                   Surfaces_Format(32, 0xFF0000, 0xFF00, 0xFF, 0x0F000000u)};
  // The last four formats are 32-bit with alpha: the usual order, red and blue exchanged, ten-bit
  // colours with two-bit alpha, and an alpha mask of only four bits. Channels wider and narrower
  // than eight bits thus both occur.
  for (const DDPIXELFORMAT& f : formats) {
    SCOPED_TRACE(testing::Message() << f.dwRGBBitCount << " bits, red " << std::hex << f.dwRBitMask
                                    << " alpha " << f.dwRGBAlphaBitMask);
    Surfaces_Started n;
    constexpr int W = 61, H = 37;
    const int tex = n.Make(W, H, f, DDSCAPS_TEXTURE);
    // Numbers the pixels from 0 to 2256 and mixes each number. The unsigned product wraps at 32
    // bits, which is well defined, and Paint keeps the low bytes that fit the format.
    const auto value = [](int x, int y) {
      return std::uint32_t(x + W * y) * 2654435761u ^ std::uint32_t(x + W * y);
    };
    n.Paint(tex, value);
    ASSERT_EQ(n.device.SetTexture(0, tex), D3D_OK);
    const TDisplay_Surface& s = *n.device.Surface(tex);
    const TDisplay_Texture& t = n.device.Device_Texture(s.Texture);
    // Texels are packed without the row padding of the surface, so they are indexed by width while
    // the surface is indexed by Pitch.
    ASSERT_EQ(t.Pixels.size(), std::size_t(W * H));
    const std::uint32_t bytes = Pixel_Bytes(f);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // The raw value is read back from the surface and not taken from the lambda, whose upper
        // bits are lost in the narrower formats.
        const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
        std::uint32_t raw = 0;
        for (std::uint32_t i = 0; i < bytes; ++i) raw |= std::uint32_t(p[i]) << (8 * i);
        // Mismatches are counted, so a broken conversion gives one failure for the format and not
        // up to 2257.
        wrong += t.Pixels[std::size_t(y) * W + x] != Pixel_To_ARGB(f, raw, nullptr);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Display_Surfaces, Mip_Map_Chain_Halves_And_Goes_With_Its_First_Surface) {
  Surfaces_Null n;
  // The chain is measured against this count, so surfaces the device may already have do not
  // matter.
  const int before = n.device.Live_Surface_Count();
  DDSURFACEDESC2 d;
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT;
  d.dwWidth = d.dwHeight = 8;
  d.dwCaps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP | DDSCAPS_COMPLEX;
  // The count includes the top surface: 8x8, 4x4 and 2x2.
  d.dwMipMapCount = 3;
  d.ddpfPixelFormat = Surfaces_565;
  int top = 0;
  ASSERT_EQ(n.device.CreateSurface(d, top), DD_OK);
  EXPECT_EQ(n.device.Live_Surface_Count(), before + 3);
  int level = top;
  for (std::uint32_t side : {4u, 2u}) {
    int next = 0;
    ASSERT_EQ(n.device.GetAttachedSurface(level, DDSCAPS_MIPMAP, next), DD_OK);
    EXPECT_EQ(n.device.Surface(next)->Width, side);
    EXPECT_EQ(n.device.Surface(next)->Height, side);
    // The smaller levels take their pixel format from the description of the top.
    EXPECT_EQ(n.device.Surface(next)->Format.dwRBitMask, 0xF800u);
    level = next;
  }
  int none = 0;
  // The walk ends with DDERR_NOTFOUND at the smallest level; level keeps that 2x2 surface for the
  // steps below.
  EXPECT_EQ(n.device.GetAttachedSurface(level, DDSCAPS_MIPMAP, none), DDERR_NOTFOUND);
  DDSURFACEDESC2 desc;
  ASSERT_EQ(n.device.GetSurfaceDesc(top, desc), DD_OK);
  EXPECT_EQ(desc.dwMipMapCount, 3u);
  // A change to a smaller level makes the chain's texture stale; its levels
  // come along when it is brought in step.
  ASSERT_EQ(n.device.SetTexture(0, top), D3D_OK);
  n.Paint(level, [](int x, int y) { return x == 1 && y == 1 ? 0xF800u : 0x001Fu; });
  EXPECT_TRUE(n.device.Surface(top)->Texture_Stale);
  ASSERT_EQ(n.device.SetTexture(0, top), D3D_OK);
  const TDisplay_Texture& t = n.device.Device_Texture(n.device.Surface(top)->Texture);
  // The top is not among the smaller levels: entry 0 is 4x4 with 16 texels and entry 1 is the
  // painted 2x2, whose last texel is red.
  ASSERT_EQ(t.Smaller_Levels.size(), 2u);
  EXPECT_EQ(t.Smaller_Levels[0].size(), 16u);
  EXPECT_EQ(t.Smaller_Levels[1],
            (std::vector<std::uint32_t>{0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFFFF0000u}));
  n.device.ReleaseSurface(level);  // a level alone stays with its chain
  EXPECT_EQ(n.device.Live_Surface_Count(), before + 3);
  // The top owns the chain, so releasing it frees all three surfaces, including the level released
  // above.
  n.device.ReleaseSurface(top);
  EXPECT_EQ(n.device.Live_Surface_Count(), before);
}

TEST(Display_Surfaces, Page_Holds_What_2D_Drew_Until_It_Is_Composed) {
  Surfaces_Started n;
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 0);
  // Nothing drawn composes nothing.
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 0);
  const int sheet = n.Make(4, 3, Surfaces_32);
  // A nonzero top byte on purpose: a page pixel must lose it when drawn, or it would not read as 3
  // below.
  n.Paint(sheet, [](int x, int) { return 0xAB000000u | std::uint32_t(x); });
  ASSERT_EQ(n.device.BltFast(n.page, 10, 20, sheet, nullptr, 0), DD_OK);
  EXPECT_EQ(n.At(n.page, 13, 22), 3u);  // the top byte cleared: drawn
  EXPECT_EQ(n.At(n.page, 14, 22), TDisplay_Device::Page_Empty);
  DDBLTFX fx;
  fx.dwFillColor = 0xFF123456u;
  const RECT fill{100, 50, 110, 60};
  ASSERT_EQ(n.device.Blt(n.page, &fill, 0, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  EXPECT_EQ(n.At(n.page, 100, 50), 0x123456u);
  // The 4x3 sheet and the 10x10 fill do not overlap, so their pixels add up.
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 12 + 100);
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 1);
  // One rectangle around both drawings: left and top from the sheet at 10,20, right and bottom
  // from the fill's end at 110,60. The right and bottom edges lie just outside.
  EXPECT_EQ(n.device.Composed_Area.left, 10);
  EXPECT_EQ(n.device.Composed_Area.top, 20);
  EXPECT_EQ(n.device.Composed_Area.right, 110);
  EXPECT_EQ(n.device.Composed_Area.bottom, 60);
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 0);
  // The flip before emptied the page, so this one has nothing to compose.
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 1);
  // A clear of the target empties its rectangle of the page.
  ASSERT_EQ(n.device.Blt(n.page, &fill, 0, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  // Takes the left half of the fill, 5 by 10 pixels, and leaves 50; column 105 is the rectangle's
  // open edge and stays drawn.
  ASSERT_EQ(n.device.Clear({D3DRECT{100, 50, 105, 60}}, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 50);
  EXPECT_EQ(n.At(n.page, 104, 55), TDisplay_Device::Page_Empty);
  EXPECT_EQ(n.At(n.page, 105, 55), 0x123456u);
  // The scene's start and a copy onto the primary compose too.
  ASSERT_EQ(n.device.BeginScene(), D3D_OK);
  EXPECT_EQ(n.device.Composites, 2);
  ASSERT_EQ(n.device.EndScene(), D3D_OK);
  ASSERT_EQ(n.device.BltFast(n.page, 0, 0, sheet, nullptr, 0), DD_OK);
  // The page's pixels reach the primary by way of a composition, which empties the page just as a
  // flip does.
  ASSERT_EQ(n.device.Blt(n.primary, n.page), DD_OK);
  EXPECT_EQ(n.device.Composites, 3);
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 0);
  // A clear of all that was drawn leaves nothing to compose.
  ASSERT_EQ(n.device.Blt(n.page, &fill, 0, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  // Larger than the fill on all sides, so the drawn area itself must become empty and not only the
  // pixels.
  ASSERT_EQ(n.device.Clear({D3DRECT{90, 40, 120, 70}}, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 3);
  // A drawing context that only measures text draws nothing; one whose
  // pixels were taken may have drawn anywhere.
  ASSERT_EQ(n.device.GetDC(n.page), DD_OK);
  ASSERT_EQ(n.device.ReleaseDC(n.page), DD_OK);
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 3);
  ASSERT_EQ(n.device.GetDC(n.page), DD_OK);
  // Asking for the surface behind the context is what counts as drawing; the context taken and
  // released just above did not lead to a composition.
  TDisplay_Surface& page = *n.device.DC_Surface(n.page);
  std::memset(page.Memory.data() + 5 * page.Pitch + 7 * 4, 0, 4);
  ASSERT_EQ(n.device.ReleaseDC(n.page), DD_OK);
  ASSERT_EQ(n.device.Flip(), DD_OK);
  EXPECT_EQ(n.device.Composites, 4);
  // The write touched only the pixel at 7,5, yet the area reaches the full width of 800, because
  // writes to the memory cannot be followed.
  EXPECT_EQ(n.device.Composed_Area.right, 800);
  EXPECT_EQ(n.Page_Pixels_Not_Empty(), 0);
}

}  // namespace
