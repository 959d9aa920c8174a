// Pictures for the framework's surfaces: where they are found, which kinds
// are read, and the transparency rules of the upload (palette alpha of 8-bit
// bitmaps, the alpha pass of 16- and 32-bit textures, TGA pixels).
#include <gtest/gtest.h>

#include "XDX_Picture_Files.h"
#include "media/XDX_Images.h"

namespace {

using namespace XDX_Pictures;

// The search goes through the alternative folder, then the picture folder, then the bare program
// folder. When nothing is found the path is still filled in, with the picture folder's candidate.
TEST(XDX_Images, FindImageFile_Looks_In_The_Alternative_Folder_First) {
  // Passing false leaves the framework unstarted; the lookup and loading tests need its folder but
  // no device.
  XDX_Picture_Framework f(false);
  const std::vector<std::uint8_t> bytes = {1};
  f.Write("alt/both.bmp", bytes);
  f.Write("pictures/both.bmp", bytes);
  // Asked for as "main.bmp", this file must be found whatever its case, and the returned path
  // keeps the spelling of the request.
  f.Write("pictures/Main.BMP", bytes);
  f.Write("bare.bmp", bytes);
  struct Find_Case {
    const char* name;
    bool found;
    std::string path;
  };
  const std::string root = f.folder + "\\";
  for (const Find_Case& c : {Find_Case{"both.bmp", true, root + "alt\\both.bmp"},
                             Find_Case{"main.bmp", true, root + "pictures\\main.bmp"},
                             Find_Case{"bare.bmp", true, root + "bare.bmp"},
                             Find_Case{"none.bmp", false, root + "pictures\\none.bmp"}}) {
    SCOPED_TRACE(c.name);
    // Starting from true proves that the call itself clears the flag, even when it finds nothing.
    bool from_resource = true;
    std::string path;
    EXPECT_EQ(FindImageFile(f.folder, c.name, "pictures\\", "IMAGE", from_resource, path, "alt\\"),
              c.found);
    EXPECT_EQ(path, c.path);
    EXPECT_FALSE(from_resource);
  }
}

// A successful load fills exactly one of the two pointers and empties the other, so a caller can
// tell the kind of picture by which one is set.
TEST(XDX_Images, LoadImage_Reads_By_The_Lower_Case_Extension) {
  XDX_Picture_Framework f(false);
  f.Write("a.BMP", Bmp24(2, 1, {0xFF0000, 0x00FF00}));
  f.Write("b.tga", Tga32(1, 1, {0x11223344}));
  // The content is a valid bitmap, so the refusal can come only from the extension. The next file
  // has the right extension and signature but ends inside its header.
  f.Write("c.png", Bmp24(2, 1, {0, 0}));
  f.Write("d.bmp", {'B', 'M', 0, 0});
  std::unique_ptr<TPlatform_Bitmap> bitmap;
  std::unique_ptr<TTgaImage> tga;
  std::string error;
  ASSERT_TRUE(LoadImage(f.folder + "/a.BMP", false, bitmap, tga, error)) << error;
  ASSERT_TRUE(bitmap);
  EXPECT_FALSE(tga);
  EXPECT_EQ(bitmap->Pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00}));
  ASSERT_TRUE(LoadImage(f.folder + "/b.tga", false, bitmap, tga, error)) << error;
  EXPECT_FALSE(bitmap);
  ASSERT_TRUE(tga);
  // TGA pixels are kept as R<<24|G<<16|B<<8|A, with alpha in the low byte, unlike the bitmap
  // pixels above, which are 0x00RRGGBB.
  EXPECT_EQ(tga->Pixels[0], 0x11223344u);
  for (const char* refused : {"/c.png", "/d.bmp", "/missing.bmp"}) {
    SCOPED_TRACE(refused);
    error.clear();
    // The TGA from the previous load is still held when the loop begins, so the first pass also
    // proves that a refused load drops the old picture.
    EXPECT_FALSE(LoadImage(f.folder + refused, false, bitmap, tga, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(bitmap);
    EXPECT_FALSE(tga);
  }
}

// The three expected values follow the order of the pixels in keyed.bmp: black, red, white.
struct Alpha_Case {
  const char* name;
  Td3dTextr flags;
  std::uint32_t alpha_mask;
  std::uint32_t black, red, white;  // the pixel values they become
};

TEST(XDX_Images, Transparent_Black_Or_White_Sets_The_Alpha_Of_A_16_Or_32_Bit_Texture) {
  XDX_Picture_Framework f;
  f.Write("pictures/keyed.bmp", Bmp24(3, 1, {0x000000, 0xFF0000, 0xFFFFFF}));
  const Td3dTextr bits16 = d3d16BITSPERPIXEL, bits32 = d3d32BITSPERPIXEL;
  // In 1-5-5-5, opaque red is 0x8000 | 0x7C00 = 0xFC00. Keying clears only the alpha bit and
  // leaves the colour: transparent white becomes 0x7FFF, while black becomes 0x8000 when white is
  // the key.
  const Alpha_Case cases[] = {
      {"16 bits, black", d3dTRANSPARENTBLACK | bits16, 0x8000, 0x0000, 0xFC00, 0xFFFF},
      {"16 bits, white", d3dTRANSPARENTWHITE | bits16, 0x8000, 0x8000, 0xFC00, 0x7FFF},
      {"32 bits, black", d3dTRANSPARENTBLACK | bits32, 0xFF000000u, 0, 0xFFFF0000u, 0xFFFFFFFFu},
      {"32 bits, white", d3dTRANSPARENTWHITE | bits32, 0xFF000000u, 0xFF000000u, 0xFFFF0000u,
       0x00FFFFFFu},
  };
  for (const Alpha_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Width, height and depth are 0 because sdFromFile takes the size from the picture; the depth
    // comes from the flags.
    const int index = f.dx->CreateNewSurface("keyed.bmp", c.flags, 0, 0, 0, 0, 0, dxmtAuto,
                                             sdFromFile, dxstTexture, 0, 0, true);
    // Tested before the index is used, since the lines below dereference the surface it names.
    ASSERT_GT(index, 0);
    EXPECT_TRUE(f.dx->GetSurface(index)->HasAlpha);
    const TDisplay_Surface& s = f.Device_Surface(index);
    EXPECT_EQ(s.Format.dwRGBAlphaBitMask, c.alpha_mask);
    EXPECT_EQ(f.Pixel(s, 0, 0), c.black);
    EXPECT_EQ(f.Pixel(s, 1, 0), c.red);
    EXPECT_EQ(f.Pixel(s, 2, 0), c.white);
  }
}

// A bitmap copied onto a surface of each format: every pixel is the
// format's value of its colour, opaque unless the bitmap has its own alpha.
TEST(XDX_Images, A_Bitmaps_Pixels_Take_The_Targets_Format) {
  // A pixel format under test: its DirectDraw flags, bits per pixel and the masks of alpha, red,
  // green and blue.
  struct Format_Case {
    const char* name;
    std::uint32_t flags, bits, a, r, g, b;
  };
  const std::uint32_t rgb = DDPF_RGB, alpha = DDPF_RGB | DDPF_ALPHAPIXELS;
  // The unusual rows matter most: an alpha flag with a zero mask leaves no bits to write alpha
  // into, and the 10-bit channels are wider than the 8 bits a bitmap supplies.
  const Format_Case formats[] = {
      {"32 bits", rgb, 32, 0, 0xFF0000, 0xFF00, 0xFF},
      {"32 bits with alpha", alpha, 32, 0xFF000000u, 0xFF0000, 0xFF00, 0xFF},
      {"32 bits, alpha flag without a mask", alpha, 32, 0, 0xFF0000, 0xFF00, 0xFF},
      {"32 bits reversed", rgb, 32, 0, 0xFF, 0xFF00, 0xFF0000},
      {"32 bits with 2-bit alpha", alpha, 32, 0xC0000000u, 0x3FF00000, 0xFFC00, 0x3FF},
      {"5-6-5", rgb, 16, 0, 0xF800, 0x07E0, 0x001F},
      {"4-4-4-4", alpha, 16, 0xF000, 0x0F00, 0x00F0, 0x000F},
      {"24 bits", rgb, 24, 0, 0xFF0000, 0xFF00, 0xFF},
  };
  // Six colours fill the 3 x 2 bitmap. The last two carry a high byte, which counts as alpha only
  // in the pass where the bitmap has its own.
  const std::vector<std::uint32_t> colours = {0x000000, 0x123456,    0xFF8001,
                                              0xFFFFFF, 0x80FF0000u, 0x01020304};
  XDX_Picture_Framework f;
  TDisplay_Device& device = f.device;
  for (const Format_Case& c : formats) {
    for (const bool own_alpha : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (own_alpha ? ", bitmap alpha" : ""));
      DDSURFACEDESC2 desc;
      // Only members named in dwFlags count in a DirectDraw description, so the size, the caps and
      // the pixel format are each announced here.
      desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
      desc.dwCaps = DDSCAPS_OFFSCREENPLAIN;
      desc.dwWidth = 3;
      desc.dwHeight = 2;
      desc.ddpfPixelFormat.dwFlags = c.flags;
      desc.ddpfPixelFormat.dwRGBBitCount = c.bits;
      desc.ddpfPixelFormat.dwRGBAlphaBitMask = c.a;
      desc.ddpfPixelFormat.dwRBitMask = c.r;
      desc.ddpfPixelFormat.dwGBitMask = c.g;
      desc.ddpfPixelFormat.dwBBitMask = c.b;
      int target = 0;
      ASSERT_TRUE(Succeeded(device.CreateSurface(desc, target)));
      TPlatform_Bitmap bitmap;
      bitmap.Width = 3;
      bitmap.Height = 2;
      bitmap.Bits = own_alpha ? 32 : 24;
      bitmap.Has_Alpha = own_alpha;
      for (const std::uint32_t colour : colours)
        bitmap.Pixels.push_back(own_alpha ? colour : colour & 0xFFFFFF);
      int palette = 0;
      ASSERT_TRUE(CopyBitmapToSurface(false, device, target, 0, bitmap, palette));
      const TDisplay_Surface& s = *device.Surface(target);
      const std::uint32_t bytes = Pixel_Bytes(s.Format);
      for (std::size_t n = 0; n < colours.size(); ++n) {
        // Pixel n lies in row n / 3 and column n % 3, so n = 4 is the middle of the second row.
        // Rows are stepped by the pitch, which may exceed the width times the pixel size.
        const std::uint8_t* p = s.Memory.data() + n / 3 * s.Pitch + n % 3 * bytes;
        std::uint32_t value = 0;
        // Assembling the value byte by byte, lowest first, lets 2-, 3- and 4-byte pixels share one
        // path without reading past a 24-bit pixel.
        for (std::uint32_t i = 0; i < bytes; ++i) value |= std::uint32_t(p[i]) << (8 * i);
        // A bitmap without alpha counts as opaque, so 0x123456 is expected as 0xFF123456. The
        // expectation comes from ARGB_To_Pixel, so this test checks the copy against that function
        // and not the function itself.
        const std::uint32_t argb = bitmap.Pixels[n] | (own_alpha ? 0 : 0xFF000000u);
        EXPECT_EQ(value, ARGB_To_Pixel(s.Format, argb)) << "pixel " << n;
      }
    }
  }
}

// Expected palette alpha for entries 0, 1 and 2, which the bitmap defines as black, red and white.
struct Palette_Case {
  const char* name;
  Td3dTextr flags;
  bool alpha;
  std::uint8_t black, red, white;  // the entries' alpha
};

TEST(XDX_Images, An_8_Bit_Bitmap_Brings_Its_Palette_With_The_Transparency_Alpha) {
  XDX_Picture_Framework f;
  // The indices run against the palette order, so a surface that received positions or converted
  // colours instead of indices would fail the pixel checks.
  f.Write("pictures/eight.bmp", Bmp8(3, 1, {0x000000, 0xFF0000, 0xFFFFFF}, {2, 1, 0}));
  for (const Palette_Case& c : {Palette_Case{"black", d3dTRANSPARENTBLACK, true, 0, 255, 255},
                                Palette_Case{"white", d3dTRANSPARENTWHITE, true, 255, 255, 0},
                                Palette_Case{"none", 0, false, 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    const int index = f.dx->CreateNewSurface("eight.bmp", c.flags, 3, 1, 8, 0, 0, dxmtAuto, sdExact,
                                             dxstImage, 0, 0, true);
    ASSERT_GT(index, 0);
    const TDisplay_Surface& s = f.Device_Surface(index);
    // The surface holds palette indices, not colours; transparency lives in the palette entries
    // alone.
    EXPECT_EQ(f.Pixel(s, 0, 0), 2u);
    EXPECT_EQ(f.Pixel(s, 1, 0), 1u);
    EXPECT_EQ(f.Pixel(s, 2, 0), 0u);
    const TDisplay_Palette* palette = f.device.Palette(s.Palette);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->Alpha, c.alpha);
    // Bitmap files store palette colours blue first, so red 255 with blue 0 shows that the
    // channels were not swapped.
    EXPECT_EQ(palette->Entries[1].peRed, 255);
    EXPECT_EQ(palette->Entries[1].peBlue, 0);
    // With palette alpha in use, peFlags carries each entry's alpha: 0 for the transparent colour
    // and 255 for the others. Without a transparency flag it stays 0 and the palette is not marked
    // as having alpha.
    EXPECT_EQ(palette->Entries[0].peFlags, c.black);
    EXPECT_EQ(palette->Entries[1].peFlags, c.red);
    EXPECT_EQ(palette->Entries[2].peFlags, c.white);
    // The palette goes with its surface.
    const int palette_id = s.Palette;
    // The reference s must not be used after this call, which is why the palette's number was
    // copied beforehand.
    f.dx->DestroySurface(index);
    EXPECT_EQ(f.device.Palette(palette_id), nullptr);
  }
}

TEST(XDX_Images, TGA_Pixels_Are_Placed_Under_The_Texture_Formats_Masks) {
  XDX_Picture_Framework f;
  // In R, G, B, A order these are red with alpha 0x40 and green with alpha 0xFF.
  f.Write("pictures/alpha.tga", Tga32(2, 1, {0xFF000040, 0x00FF00FF}));
  const int deep = f.Picture("alpha.tga", dxstTexture, d3d32BITSPERPIXEL);
  ASSERT_GT(deep, 0);
  EXPECT_TRUE(f.dx->GetSurface(deep)->HasAlpha);
  const TDisplay_Surface& s = f.Device_Surface(deep);
  EXPECT_EQ(s.Format.dwRGBAlphaBitMask, 0xFF000000u);
  // Alpha moves from the low byte of the TGA pixel to the top byte of the texture: 0xFF000040
  // becomes 0x40FF0000, keeping all 8 bits.
  EXPECT_EQ(f.Pixel(s, 0, 0), 0x40FF0000u);
  EXPECT_EQ(f.Pixel(s, 1, 0), 0xFF00FF00u);
  // Without a depth wish the search falls back to 16 bits: 1-5-5-5 here.
  const int shallow = f.dx->CreateNewSurface("alpha.tga", 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile,
                                             dxstTexture, 0, 0, true);
  const TDisplay_Surface& t = f.Device_Surface(shallow);
  EXPECT_EQ(t.Format.dwRGBAlphaBitMask, 0x8000u);
  EXPECT_EQ(f.Pixel(t, 0, 0), 0x7C00u);  // alpha 0x40 has no top bit
  // Full alpha sets the top bit and green fills its five bits: 0x8000 | 0x03E0 = 0x83E0.
  EXPECT_EQ(f.Pixel(t, 1, 0), 0x83E0u);
}

}  // namespace
