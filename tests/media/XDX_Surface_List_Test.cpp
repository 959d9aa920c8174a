// The framework's surface list: shared and counted entries, stable slots,
// look-ups, texture sizes and formats, mip-map levels, the error texts of
// surface creation, and pictures that cannot be read.
#include <gtest/gtest.h>

#include "XDX_Picture_Files.h"
#include "media/XDX_DrawSurface.h"

namespace {

using namespace XDX_Pictures;

// These tests drive the framework's surface list over a recording display device and check both
// sides of it: the index, name and user count the framework reports, and the surfaces the device
// still holds. Several tests note the device's live surface count before they create anything and
// compare it again after the entries are destroyed, so a leaked surface shows up. Tests that
// change the device's caps or formats build the framework unstarted, set them, and then call
// Start. Errors are compared by their text, which names the surface, its size and the step that
// failed.
DDPIXELFORMAT Texture_Format(std::uint32_t flags, std::uint32_t bits, std::uint32_t a,
                             std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  DDPIXELFORMAT f;
  f.dwFlags = flags;
  f.dwRGBBitCount = bits;
  f.dwRGBAlphaBitMask = a;
  f.dwRBitMask = r;
  f.dwGBitMask = g;
  f.dwBBitMask = b;
  return f;
}

// The second request raises the entry's user count to 2 instead of making another surface. Two
// DestroySurface calls on that index are therefore needed before the slot empties and the device's
// count returns to its starting value.
TEST(XDX_Surface_List, One_Name_In_Any_Case_Shares_An_Entry_Counted_By_Its_Users) {
  XDX_Picture_Framework f;
  f.Write("pictures/ship.bmp", Bmp24(2, 2, {1, 2, 3, 4}));
  const int live = f.device.Live_Surface_Count();
  const int first = f.Picture("Ship.bmp", dxstImage);
  ASSERT_GT(first, 0);
  EXPECT_EQ(f.Picture("SHIP.BMP", dxstImage), first);
  EXPECT_EQ(f.dx->GetSurfaceIndex("ship.BMP"), first);
  EXPECT_EQ(f.dx->GetSurface(first)->Users, 2);
  // With the last argument true, the call makes a second entry although the name is already
  // listed, so later look-ups by name reach this one until it is destroyed.
  const int separate = f.dx->CreateNewSurface("ship.bmp", 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile,
                                              dxstImage, 0, 0, true);
  EXPECT_NE(separate, first);
  // The last entry of a name is the one that is found.
  EXPECT_EQ(f.dx->GetSurfaceIndex("ship.bmp"), separate);
  f.dx->DestroySurface(separate);
  f.dx->DestroySurface(first);
  // One of the two users is gone, so the entry must still be found by index and by name; the next
  // DestroySurface takes the last user and the surface with it.
  ASSERT_NE(f.dx->GetSurface(first), nullptr);
  EXPECT_EQ(f.dx->GetSurface2("SHIP.bmp"), f.dx->GetSurface(first)->Surface.get());
  EXPECT_EQ(f.dx->GetSurfaceIDDSByName("ship.bmp"), f.dx->GetSurfaceIDDS(first));
  f.dx->DestroySurface(first);
  EXPECT_EQ(f.dx->GetSurface(first), nullptr);
  EXPECT_EQ(f.dx->GetSurfaceIndex("ship.bmp"), -1);
  EXPECT_EQ(f.dx->GetSurface2("ship.bmp"), nullptr);
  EXPECT_EQ(f.dx->GetSurfaceIDDS(first), 0);
  EXPECT_EQ(f.device.Live_Surface_Count(), live);
}

TEST(XDX_Surface_List, Freed_Slots_Keep_Their_Place_And_The_Lowest_Is_Reused) {
  XDX_Picture_Framework f;
  for (const char* name : {"one", "two", "three"}) f.Empty(name, 4, 4);
  f.dx->DestroySurface(2);
  f.dx->DestroySurface(1);
  f.dx->DestroySurface(1);   // an empty slot: ignored
  f.dx->DestroySurface(99);  // out of range: ignored
  // The count covers empty slots too. With 1 and 2 freed it stays 3, and "three" keeps index 3, so
  // indices held by other users remain valid.
  EXPECT_EQ(f.dx->Surface_Count(), 3);
  EXPECT_EQ(f.dx->GetSurface(3)->Name, "three");
  // Slot 1 is taken although slot 2 was freed earlier, so the order of freeing does not matter.
  // Once both holes are filled, "six" is appended as slot 4.
  EXPECT_EQ(f.Empty("four", 4, 4), 1);
  EXPECT_EQ(f.Empty("five", 4, 4), 2);
  EXPECT_EQ(f.Empty("six", 4, 4), 4);
  EXPECT_EQ(f.dx->GetSurface(4)->Index, 4);
  EXPECT_EQ(f.dx->GetSurface(0), nullptr);
  EXPECT_EQ(f.dx->GetSurface(5), nullptr);
  // The list goes with the framework; without it nothing is added.
  f.dx->StopAll();
  EXPECT_EQ(f.dx->Surface_Count(), 0);
  EXPECT_EQ(f.device.Live_Surface_Count(), 0);
  EXPECT_EQ(f.dx->m_Add_Surface(std::make_unique<TSurfaceContainer>()), -1);
  EXPECT_EQ(f.Empty("seven", 4, 4), -1);
}

// The 100 x 40 picture keeps its size without caps. With powers of two each side is rounded up, to
// 128 and 64, and with the square cap as well both sides take the larger value, 128.
TEST(XDX_Surface_List, Texture_Sizes_Follow_The_Devices_Texture_Caps) {
  struct Size_Case {
    const char* name;
    std::uint32_t caps;
    std::uint32_t width, height;
  };
  for (const Size_Case& c :
       {Size_Case{"any size", 0, 100, 40},
        Size_Case{"powers of two", D3DPTEXTURECAPS_POW2, 128, 64},
        Size_Case{"powers of two and square", D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_SQUAREONLY,
                  128, 128}}) {
    SCOPED_TRACE(c.name);
    XDX_Picture_Framework f(false);
    f.device.Device_Info.Desc.dwTextureCaps = c.caps;
    f.Start();
    f.Write("pictures/wide.bmp", Bmp24(100, 40, std::vector<std::uint32_t>(4000, 0x808080)));
    const int index = f.Picture("wide.bmp", dxstTexture);
    ASSERT_GT(index, 0);
    const TXDirectDrawBasicSurface& s = *f.dx->GetSurface(index)->Surface;
    EXPECT_EQ(s.Width(), c.width);
    EXPECT_EQ(s.Height(), c.height);
    // The picture is stretched over the whole texture.
    EXPECT_EQ(f.Pixel(f.Device_Surface(index), static_cast<int>(c.width) - 1,
                      static_cast<int>(c.height) - 1),
              0x8410u);
  }
}

TEST(XDX_Surface_List, FindTextureFormat_Skips_What_It_Cannot_Use) {
  XDX_Picture_Framework f(false);
  EXPECT_EQ(f.dx->GetTextureFormatsCount(), -1);
  const std::uint32_t rgb = DDPF_RGB, alpha = DDPF_RGB | DDPF_ALPHAPIXELS;
  // Formats are numbered from 1 in this order. Unsuitable ones stand ahead of the usable ones, so
  // a search by bit count alone fails: the 4-4-4-4 format at 2 also has 16 bits and alpha, yet 6
  // is expected.
  f.device.Texture_Formats = {
      Texture_Format(DDPF_LUMINANCE, 8, 0, 0xFF, 0, 0),
      Texture_Format(alpha, 16, 0xF000, 0xF00, 0xF0, 0xF),
      Texture_Format(DDPF_FOURCC | rgb, 16, 0, 0, 0, 0),
      Texture_Format(DDPF_BUMPDUDV, 16, 0, 0xFF, 0xFF00, 0),
      Texture_Format(rgb | DDPF_PALETTEINDEXED8, 8, 0, 0, 0, 0),
      Texture_Format(alpha, 16, 0x8000, 0x7C00, 0x3E0, 0x1F),
      Texture_Format(rgb, 16, 0, 0xF800, 0x7E0, 0x1F),
      Texture_Format(alpha, 32, 0xFF000000, 0xFF0000, 0xFF00, 0xFF),
  };
  f.Start();
  f.dx->GetTextureFormats();
  EXPECT_EQ(f.dx->GetTextureFormatsCount(), 8);
  struct Find_Case {
    bool palettized, alpha;
    int bits, result;
  };
  // A palettized request gets format 5 whatever alpha and bits say. Opaque 32 bits gives -1
  // because the one 32-bit format carries alpha, and opaque 8 bits gives -1 because neither the
  // luminance nor the palette format counts as plain RGB.
  for (const Find_Case& c :
       {Find_Case{true, false, 0, 5}, Find_Case{true, true, 32, 5}, Find_Case{false, true, 16, 6},
        Find_Case{false, false, 16, 7}, Find_Case{false, true, 32, 8},
        Find_Case{false, false, 32, -1}, Find_Case{false, false, 8, -1}}) {
    SCOPED_TRACE(std::to_string(c.palettized) + std::to_string(c.alpha) + std::to_string(c.bits));
    EXPECT_EQ(f.dx->FindTextureFormat(c.palettized, c.alpha, c.bits), c.result);
  }
  DDPIXELFORMAT format;
  ASSERT_TRUE(f.dx->GetTextureFormat(7, format));
  EXPECT_EQ(format.dwRBitMask, 0xF800u);
  EXPECT_FALSE(f.dx->GetTextureFormat(0, format));
  // A 24-bit picture finds no 24-bit format and falls back to 16 bits.
  f.Write("pictures/plain.bmp", Bmp24(1, 1, {0xFFFFFF}));
  const int index = f.Picture("plain.bmp", dxstTexture);
  EXPECT_EQ(f.Device_Surface(index).Format.dwRBitMask, 0xF800u);
  EXPECT_EQ(f.Pixel(f.Device_Surface(index), 0, 0), 0xFFFFu);
}

TEST(XDX_Surface_List, Mip_Map_Levels_Come_From_Their_Parent_And_Go_With_It) {
  XDX_Picture_Framework f;
  f.Write("pictures/mip.bmp", Bmp24(4, 4, std::vector<std::uint32_t>(16, 0xFF0000)));
  const int live = f.device.Live_Surface_Count();
  // The 3 asks for three levels, and the device counts each level as a surface of its own, hence
  // live + 3.
  const int top = f.dx->CreateNewSurface("mip.bmp", 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile,
                                         dxstTexture, 0, 3, false);
  ASSERT_GT(top, 0);
  EXPECT_EQ(f.device.Live_Surface_Count(), live + 3);
  // Given the parent's surface, this call takes the next level already attached to it instead of
  // creating one. The entry does not own that surface, so destroying it leaves the device's count
  // alone, and destroying the top entry releases all three.
  const int level = f.dx->CreateNewSurface("mip.bmp", 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile,
                                           dxstMipMaps, f.dx->GetSurfaceIDDS(top), 0, true);
  ASSERT_GT(level, 0);
  const TSurfaceContainer& entry = *f.dx->GetSurface(level);
  EXPECT_FALSE(entry.OwnsSurface);
  EXPECT_EQ(entry.Parent, f.dx->GetSurfaceIDDS(top));
  EXPECT_EQ(entry.Surface->Width(), 2u);
  EXPECT_EQ(f.Pixel(f.Device_Surface(level), 1, 1), 0xF800u);
  f.dx->DestroySurface(level);
  EXPECT_EQ(f.device.Live_Surface_Count(), live + 3);
  f.dx->DestroySurface(top);
  EXPECT_EQ(f.device.Live_Surface_Count(), live);
}

TEST(XDX_Surface_List, Creation_Failures_Name_The_Surface_Its_Size_And_The_Step) {
  XDX_Picture_Framework f;
  // With ExceptionIgnore set, a device failure raises its error but leaves the framework running,
  // which lets one framework go through several failures.
  f.dx->ExceptionIgnore = true;
  f.Write("pictures/p.bmp", Bmp24(2, 2, {0, 0, 0, 0}));
  const std::string dd = "\r" + DirectX_Result_Text(dxerrDirectDraw, DDERR_OUTOFVIDEOMEMORY);
  // Returns the error's text, or a marker when nothing is raised, so a missing error fails the
  // comparison with a readable message.
  const auto raised = [&](const std::function<void()>& make) {
    try {
      make();
    } catch (const EDirectXError& error) {
      return std::string(error.what());
    }
    return std::string("(nothing raised)");
  };
  f.device.Refuse("IDirectDraw7::CreateSurface", DDERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(raised([&] { f.Empty("Empty-9", 16, 8); }),
            "TXDirectX.CreateNewSurface Empty-9 (16x8x32) CreateSurface" + dd);
  // The primary surface has no mip-map level attached, so the step that fails is the look-up of
  // the attached surface. The size is already 2x2 from the picture, while the bits are still the 0
  // that was passed in.
  EXPECT_EQ(raised([&] {
              f.dx->CreateNewSurface("p.bmp", 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile, dxstMipMaps,
                                     f.dx->Primary.Surface(), 0, false);
            }),
            "TXDirectX.CreateNewSurface p.bmp (2x2x0) GetAttachedSurface\r" +
                DirectX_Result_Text(dxerrDirectDraw, DDERR_NOTFOUND));
  f.device.Texture_Formats.clear();
  // No device call fails here, as the search simply finds no format, so the text ends at the
  // carriage return with no result text after it.
  EXPECT_EQ(raised([&] { f.Picture("p.bmp", dxstTexture); }),
            "TXDirectX.CreateNewSurface p.bmp (2x2x0) Looking for texture\r");
  EXPECT_EQ(f.dx->LastError(), "TXDirectX.CreateNewSurface p.bmp (2x2x0) Looking for texture\r");
  EXPECT_EQ(f.dx->Surface_Count(), 0);
  // Without ExceptionIgnore a device failure stops the framework.
  f.dx->ExceptionIgnore = false;
  EXPECT_THROW(f.Picture("p.bmp", dxstTexture), EDirectXError);
  EXPECT_FALSE(f.dx->Active());
  EXPECT_EQ(f.device.Live_Surface_Count(), 0);
}

TEST(XDX_Surface_List, A_Picture_That_Cannot_Be_Read_Fails_Its_Call_And_The_Device_Runs_On) {
  XDX_Picture_Framework f(false);
  // Five bytes start like a BMP but end before its file header is complete, so the file exists and
  // still cannot be read.
  f.Write("pictures/broken.bmp", {'B', 'M', 1, 2, 3});
  TXDirectDrawSurface missing(f.form, "missing");
  missing.UseFile = true;
  missing.Image = "gone.bmp";
  f.Start();
  // A component whose picture is missing stays inactive without holding up the framework's start;
  // the reason is kept in LastError.
  EXPECT_TRUE(f.dx->Active());
  EXPECT_FALSE(missing.Active());
  EXPECT_NE(f.dx->LastError().find(f.folder + "\\pictures\\gone.bmp"), std::string::npos);
  const int live = f.device.Live_Surface_Count();
  for (const char* name : {"gone.bmp", "broken.bmp"}) {
    SCOPED_TRACE(name);
    try {
      f.Picture(name, dxstImage);
      ADD_FAILURE() << "nothing raised";
    } catch (const EDirectXContentError& error) {
      const std::string text = error.what();
      // Searching backwards from position 0 tests whether the text starts with this prefix; more
      // may follow it. The size is 0x0x0 because no picture was read to supply one.
      EXPECT_EQ(text.rfind(std::string("TXDirectX.CreateNewSurface ") + name +
                               " (0x0x0) File not found: " + f.folder + "\\pictures\\" + name,
                           0),
                0u)
          << text;
    }
    EXPECT_TRUE(f.dx->Active());
    EXPECT_EQ(f.dx->GetSurfaceIndex(name), -1);
    EXPECT_EQ(f.device.Live_Surface_Count(), live);
  }
}

TEST(XDX_Surface_List, Two_Names_In_Other_Letter_Case_Each_Keep_The_Shared_Picture) {
  XDX_Picture_Framework f;
  f.Write("pictures/a.bmp", Bmp24(2, 1, {0x00FF00, 0x00FF00}));
  const int live_before = f.device.Live_Surface_Count();
  auto upper = std::make_unique<TXDirectDrawSurface>(f.form, "upper");
  auto lower = std::make_unique<TXDirectDrawSurface>(f.form, "lower");
  upper->UseFile = lower->UseFile = true;
  upper->Image = "A.bmp";
  lower->Image = "a.bmp";
  upper->SurfaceDimension = lower->SurfaceDimension = sdFromFile;
  // Both stopping orders are tried, because the entry must survive whichever component lets go
  // first, the one that created it or the one that joined it.
  for (bool upper_first : {true, false}) {
    SCOPED_TRACE(upper_first ? "A.bmp stopped first" : "a.bmp stopped first");
    TXDirectDrawSurface& first = upper_first ? *upper : *lower;
    TXDirectDrawSurface& second = upper_first ? *lower : *upper;
    first.Start(*f.dx);
    second.Start(*f.dx);
    ASSERT_EQ(first.Surface_Index(), second.Surface_Index());
    first.Stop();
    ASSERT_NE(second.DDBS(), nullptr);
    TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
    target.FillColor(0);
    EXPECT_EQ(target.Draw(10, 20, *second.DDBS()), DD_OK);
    // The picture is drawn at x = 10, so x = 11 is its second column. The mask drops the unused
    // top byte of the 32-bit pixel.
    EXPECT_EQ(f.Pixel(*f.device.Surface(target.Surface()), 11, 20) & 0xFFFFFF, 0x00FF00u);
    second.Stop();
    EXPECT_EQ(f.device.Live_Surface_Count(), live_before);
  }
}

}  // namespace
