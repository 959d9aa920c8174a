// The texture, flexible surface, palette and clipper components: what each
// surface type makes, the mip-map chain, restarting on a new image index,
// entries shared by their users, and the palette and clipper over the device.
#include <gtest/gtest.h>

#include "XDX_Textures_Support.h"
#include "media/XDX_Surfaces.h"
#include "media/XDX_Textures.h"

namespace {

// The tests start and stop texture, flexible surface, palette and clipper components and compare
// what they report with the framework's list and the recording device. A flexible surface numbers
// its entries from 1, and EntryIndex turns such a number into the index the framework uses.
// Components drop their indices and ids on Stop, so a test that checks the release saves them
// first and then asks the framework or the device, as this helper does for list entries.
bool Entry_Alive(const TXDirectX& dx, int index) {
  return dx.GetSurface(index) != nullptr;
}

TEST(XDX_Textures, Mip_Maps_Make_One_Entry_Per_Name_Chained_Through_Their_Parents) {
  XDX_Texture_Test_Framework f;
  f.Start();
  TXDirectDrawFlexibleSurface chain(f.form, "Chain");
  chain.SurfaceType = dxstMipMaps;
  // Each picture is half the size of the one before, matching the levels of the chain: 64, 32 and
  // 16.
  chain.Images = {f.Picture("m64.bmp", 64), f.Picture("m32.bmp", 32), f.Picture("m16.bmp", 16)};
  chain.Start(*f.dx);
  ASSERT_TRUE(chain.Active());
  ASSERT_EQ(chain.EntryCount(), 3);
  // Level 1 creates the surface and owns it. Later levels borrow the surface attached to the level
  // directly above, not to the top, so each parent is the previous entry's surface.
  EXPECT_TRUE(chain.GetEntry(1)->OwnsSurface);
  for (int level = 2; level <= 3; ++level) {
    const TSurfaceContainer* entry = chain.GetEntry(level);
    EXPECT_FALSE(entry->OwnsSurface);
    EXPECT_EQ(entry->Parent, f.dx->GetSurfaceIDDS(chain.EntryIndex(level - 1)));
    EXPECT_EQ(chain.GetBasicSurface(level)->Width(), 64u >> (level - 1));
  }
  EXPECT_EQ(chain.GetEntry(0), nullptr);
  EXPECT_EQ(chain.GetEntry(4), nullptr);
  EXPECT_EQ(chain.GetBasicSurface(4), nullptr);

  // The list index is taken before Stop, because the component has no entries to ask about
  // afterwards.
  const int first = chain.EntryIndex(1);
  chain.Stop();
  EXPECT_FALSE(chain.Active());
  EXPECT_EQ(chain.EntryCount(), 0);
  EXPECT_FALSE(Entry_Alive(*f.dx, first));

  TXDirectDrawFlexibleSurface empty(f.form, "Empty");
  empty.SurfaceType = dxstMipMaps;
  // With no images there is nothing to create, and the start still succeeds with an empty list of
  // entries.
  empty.Start(*f.dx);
  EXPECT_TRUE(empty.Active());
  EXPECT_EQ(empty.EntryCount(), 0);
}

TEST(XDX_Textures, Image_Index_Restarts_Only_The_Single_Surface_Types) {
  XDX_Texture_Test_Framework f;
  f.Start();
  const std::string one = f.Picture("one.bmp", 8), two = f.Picture("two.bmp", 16);

  TXDirectDrawFlexibleSurface single(f.form, "Single");
  single.Images = {one, two};
  single.Start(*f.dx);
  ASSERT_EQ(single.EntryCount(), 1);
  EXPECT_EQ(single.GetEntry(1)->Name, one);
  // Image indices count from 0 while entries count from 1, so image 1 is "two" and becomes entry
  // 1. The active component restarts on the new picture and gives the old entry back.
  single.SetImageIndex(1);
  ASSERT_EQ(single.EntryCount(), 1);
  EXPECT_EQ(single.GetEntry(1)->Name, two);
  EXPECT_EQ(single.GetBasicSurface(1)->Width(), 16u);
  EXPECT_EQ(f.dx->GetSurfaceIndex(one), -1);  // the old entry was given up

  TXDirectDrawFlexibleSurface list(f.form, "List");
  list.SurfaceType = dxstImageList;
  list.Images = {one, two};
  list.Start(*f.dx);
  ASSERT_EQ(list.EntryCount(), 2);
  const int first = list.EntryIndex(1), second = list.EntryIndex(2);
  // A list type already has an entry for each image, so choosing an index needs no restart and
  // both list indices stay the same.
  list.SetImageIndex(0);
  EXPECT_EQ(list.ImageIndex(), 0);
  EXPECT_EQ(list.EntryIndex(1), first);
  EXPECT_EQ(list.EntryIndex(2), second);

  // An index outside the images is refused with a clear error; the device runs on.
  TXDirectDrawFlexibleSurface outside(f.form, "Outside");
  outside.Images = {one};
  // The component is inactive, so the index is just stored here; it is checked against the images
  // when Start needs a picture.
  outside.SetImageIndex(3);
  EXPECT_THROW(outside.Start(*f.dx), EDirectXContentError);
  EXPECT_FALSE(outside.Active());
  EXPECT_TRUE(f.dx->Active());
}

TEST(XDX_Textures, Empty_And_List_Types_Make_One_Entry_Per_Name) {
  XDX_Texture_Test_Framework f;
  f.Start();
  const std::string a = f.Picture("a.bmp", 8), b = f.Picture("b.bmp", 8);
  struct Case {
    TdxSurfaceType type;
    bool texture;
  };
  for (const Case c : {Case{dxstImageList, false}, Case{dxstTextureList, true},
                       Case{dxstEmptyImage, false}, Case{dxstEmptyTexture, true}}) {
    SCOPED_TRACE(c.type);
    TXDirectDrawFlexibleSurface flexible(f.form, "Flexible");
    flexible.SurfaceType = c.type;
    // An empty surface has no picture to take a size from, so an exact 8 x 8 is given. The list
    // types use the same settings.
    flexible.SurfaceDimension = sdExact;
    flexible.SpecifiedWidth = flexible.SpecifiedHeight = 8;
    // The empty types use these strings as entry names, which is why two images give two entries
    // for every type.
    flexible.Images = {a, b};
    flexible.Start(*f.dx);
    ASSERT_EQ(flexible.EntryCount(), 2);
    for (int n = 1; n <= 2; ++n) {
      const TDisplay_Surface* s = f.device.Surface(f.dx->GetSurfaceIDDS(flexible.EntryIndex(n)));
      ASSERT_NE(s, nullptr);
      // The number of entries is the same for all four types; whether the device surface is a
      // texture is what sets them apart.
      EXPECT_EQ((s->Caps & DDSCAPS_TEXTURE) != 0, c.texture);
    }
  }
}

TEST(XDX_Textures, Textures_Of_One_Image_Share_An_Entry_Until_The_Last_Stops) {
  XDX_Texture_Test_Framework f;
  f.Start();
  const std::string upper = f.Picture("A.bmp", 8, 0xFF0000);
  const std::string lower = f.folder + "/a.bmp";  // the same file, named in other letter case
  for (bool first_stops_first : {true, false}) {
    SCOPED_TRACE(first_stops_first);
    TXDirect3DTexture first(f.form, "First"), second(f.form, "Second");
    first.Image = upper;
    second.Image = lower;
    first.Start(*f.dx);
    // Only A.bmp was written. The second texture starts while the first is active and joins the
    // entry already listed under a name that differs just in case.
    second.Start(*f.dx);
    ASSERT_TRUE(first.Active() && second.Active());
    ASSERT_EQ(first.SurfaceIndex(), second.SurfaceIndex());
    const int index = first.SurfaceIndex();
    TXDirect3DTexture& stopped = first_stops_first ? first : second;
    TXDirect3DTexture& kept = first_stops_first ? second : first;
    // This takes away one of two users, so the entry and its surface must stay for the other
    // texture, whichever of them created the entry.
    stopped.Stop();
    EXPECT_FALSE(stopped.Active());
    ASSERT_TRUE(Entry_Alive(*f.dx, index));
    // The device id is saved while the texture is active, so that after the last Stop the surface
    // can be looked up in the device and found gone.
    const int surface = kept.GetSurface();
    ASSERT_NE(f.device.Surface(surface), nullptr);
    ASSERT_NE(kept.GetBasicSurface(), nullptr);
    EXPECT_EQ(kept.GetBasicSurface()->Width(), 8u);
    kept.Stop();
    EXPECT_FALSE(Entry_Alive(*f.dx, index));
    EXPECT_EQ(f.device.Surface(surface), nullptr);
  }
}

TEST(XDX_Textures, Texture_Start_Asks_Its_Dimensions_And_Reports_A_Missing_Picture) {
  XDX_Texture_Test_Framework f;
  f.Start();
  TXDirect3DTexture texture(f.form, "Texture");
  texture.Image = f.Picture("small.bmp", 8);
  texture.SurfaceDimension = sdExact;
  // The event's 32 x 16 overrides the picture's own 8 x 8, and the texture is made in that size.
  texture.OnSettingDimension = [](TXDirect3DTexture&, int& width, int& height, int&) {
    width = 32;
    height = 16;
  };
  // Clearing the log makes the first line left in it the one this start writes.
  f.Clear_Log();
  texture.Start(*f.dx);
  ASSERT_TRUE(texture.Active());
  EXPECT_EQ(texture.GetBasicSurface()->Width(), 32u);
  EXPECT_EQ(texture.GetBasicSurface()->Height(), 16u);
  EXPECT_EQ(f.Log_Lines().front(), "TDirect3dTexture.Start");
  texture.Stop();
  EXPECT_EQ(f.Log_Lines().back(), "TDirect3dTexture.Stopped");
  // List slots count from 1, so 0 stands for no entry.
  EXPECT_EQ(texture.SurfaceIndex(), 0);

  TXDirect3DTexture missing(f.form, "Missing");
  missing.Image = f.folder + "/none.bmp";
  // An unreadable picture is a content error: it fails this one start and leaves the framework
  // active, with no surface held by the texture.
  EXPECT_THROW(missing.Start(*f.dx), EDirectXContentError);
  EXPECT_FALSE(missing.Active());
  EXPECT_EQ(missing.GetSurface(), 0);
  EXPECT_TRUE(f.dx->Active());
}

TEST(XDX_Textures, Start_All_And_Stop_All_Drive_Every_Component) {
  XDX_Texture_Test_Framework f;
  TXDirect3DTexture texture(f.form, "Texture");
  texture.Image = f.Picture("t.bmp", 8);
  TXDirectDrawFlexibleSurface manual(f.form, "Manual");
  manual.SetAutoStart(false);
  manual.Images = {texture.Image};
  TXDirectDrawPalette palette(f.form, "Palette");
  TXDirectDrawClipper clipper(f.form, "Clipper");
  // The components were created on the form before this call, so the framework starts those that
  // allow it; the one with auto start off stays inactive.
  f.Start();
  EXPECT_TRUE(texture.Active());
  EXPECT_FALSE(manual.Active());
  ASSERT_TRUE(palette.Active());
  ASSERT_TRUE(clipper.Active());

  // The palette holds the grey ramp it was made with.
  const TDisplay_Palette* device_palette = f.device.Palette(palette.Palette());
  ASSERT_NE(device_palette, nullptr);
  // Both ends and two values between them are sampled: entry i holds i in red, green and blue,
  // with no flags.
  for (int i : {0, 1, 128, 255}) {
    const PALETTEENTRY& e = device_palette->Entries[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.peRed, i);
    EXPECT_EQ(e.peGreen, i);
    EXPECT_EQ(e.peBlue, i);
    EXPECT_EQ(e.peFlags, 0);
  }
  // Earlier calls are cleared so that the count covers this SetHWnd alone. An active clipper
  // passes it on to the device once.
  f.device.Clear_Calls();
  clipper.SetHWnd(1);
  EXPECT_EQ(f.device.Count_Calls("IDirectDrawClipper::SetHWnd"), 1);
  // The id is kept because the palette gives it up in StopAll, and the device is asked about it
  // afterwards.
  const int palette_id = palette.Palette();

  f.dx->StopAll();
  EXPECT_FALSE(texture.Active());
  EXPECT_FALSE(palette.Active());
  EXPECT_FALSE(clipper.Active());
  EXPECT_EQ(f.device.Palette(palette_id), nullptr);
  EXPECT_EQ(f.device.Live_Clipper_Count(), 0);
  f.device.Clear_Calls();
  clipper.SetHWnd(1);  // inactive: nothing
  EXPECT_EQ(f.device.Count_Calls("IDirectDrawClipper::SetHWnd"), 0);
}

TEST(XDX_Textures, Palette_And_Clipper_Refusals_Raise_Their_Texts) {
  XDX_Texture_Test_Framework f;
  f.Start();
  f.dx->ExceptionIgnore = true;
  TXDirectDrawPalette palette(f.form, "Palette");
  TXDirectDrawClipper clipper(f.form, "Clipper");
  // The components are created after the framework has started, so their first device calls are
  // the explicit starts below, which meet these refusals.
  f.device.Refuse("IDirectDraw7::CreatePalette", E_FAIL_CODE);
  f.device.Refuse("IDirectDraw7::CreateClipper", E_FAIL_CODE);
  try {
    palette.Start(*f.dx);
    ADD_FAILURE() << "no error";
  } catch (const EDirectXError& e) {
    // The first 26 characters are the step's name with its carriage return: 12 for "TDirectDraw.",
    // 13 for "CreatePalette" and 1 for the return. The device's result text after it is not
    // compared.
    EXPECT_EQ(std::string(e.what()).substr(0, 26), "TDirectDraw.CreatePalette\r");
  }
  try {
    clipper.Start(*f.dx);
    ADD_FAILURE() << "no error";
  } catch (const EDirectXError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 26), "TDirectDraw.CreateClipper\r");
  }
  EXPECT_FALSE(palette.Active());
  EXPECT_FALSE(clipper.Active());
}

}  // namespace
