// A draw object's effect drawn by the real backend offscreen over a known
// background: added (ONE/ONE) and colour-keyed (SRCCOLOR/INVSRCCOLOR)
// blends give the colours computed here, and the alpha test at reference 8
// keeps a texel of alpha 8 and drops one of alpha 7. A planet's owner marker
// seen through the game's projection covers the square its size option and
// the camera distance give. A label and a marker's counts are drawn once
// and again only when what they show changes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "../media/XDX_Picture_Files.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "display/Draw_Object_List.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "platform/Font_Registry.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Blend_Size = 64;
constexpr std::uint32_t Blend_Back = 0x283C50u;   // 40, 60, 80
constexpr std::uint32_t Blend_Texel = 0xC86432u;  // 200, 100, 50

int Blend_Channel(std::uint32_t colour, int shift) {
  return static_cast<int>((colour >> shift) & 0xFF);
}

// ONE/ONE: the texel added to the background, each channel at most 255.
std::uint32_t Blend_Added() {
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16})
    out |= std::uint32_t(
               std::min(255, Blend_Channel(Blend_Texel, shift) + Blend_Channel(Blend_Back, shift)))
           << shift;
  return out;
}

// SRCCOLOR/INVSRCCOLOR: s x s + b x (1 - s) per channel.
std::uint32_t Blend_Keyed() {
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const double s = Blend_Channel(Blend_Texel, shift) / 255.0;
    const double b = Blend_Channel(Blend_Back, shift) / 255.0;
    out |= std::uint32_t(std::lround((s * s + b * (1 - s)) * 255)) << shift;
  }
  return out;
}

struct Render_Draw_Object : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Blend_Size, Blend_Size);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    char pattern[] = "/tmp/ovx-draw-object-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Create_Display_Object(*f->dx);
    Create_Texture_Cache(*f->dx);
    f->dx->SetTransform_World(Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_VIEW, Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, Identity_Matrix());
    Display_Object->Force_Default_Render_States();
    Display_Object->Set_Camera({0, 0, -1}, {0, 0, 0}, {0, 1, 0});
    Write_Effect_Picture();
  }
  void TearDown() override {
    Bitmap_Effect_List.reset();
    Free_Texture_Cache();
    Free_Display_Object();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  // 16 x 16 texels of one colour: alpha 8 in the left half, 7 in the right.
  void Write_Effect_Picture() {
    std::vector<std::uint32_t> texels(16 * 16);
    for (int ty = 0; ty < 16; ++ty)
      for (int tx = 0; tx < 16; ++tx)
        texels[std::size_t(ty) * 16 + tx] = Blend_Texel << 8 | (tx < 8 ? 8u : 7u);
    std::string file = Path_Settings->Get_Effect_Picture("Blend.tga");
    std::replace(file.begin(), file.end(), '\\', '/');
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::vector<std::uint8_t> bytes = XDX_Pictures::Tga32(16, 16, texels);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Group = 1;
    effect->Name = "Blend";
    effect->Bitmap_File = "Blend.tga";
    effect->Width = effect->Height = 1;
    effect->Frames = {{0, 0, 1, 1}};
    Bitmap_Effect_List->Add(std::move(effect));
    Display_Object->Load_Effect_Textures();
  }
  std::uint32_t Pixel(const TPng_Picture& frame, int x, int y) const {
    return frame.Pixels[static_cast<std::size_t>(y) * frame.Width + x] & 0xFFFFFFu;
  }
};

TEST_F(Render_Draw_Object, BlendsAndTheAlphaTestOverAKnownBackground) {
  ASSERT_GT(Bitmap_Effect_List->Get_Effect(1)->Texture_Slot, 0);
  struct Case {
    std::int32_t blend_mode;
    std::uint32_t kept;
  };
  for (const Case& c : {Case{1, Blend_Added()}, Case{2, Blend_Keyed()}}) {
    SCOPED_TRACE(c.blend_mode);
    TDraw_Object_List list;
    auto object = std::make_unique<TDraw_Object>(f->dx.get(), &list, nullptr);
    TDraw_Object::TEffect_Start start;
    start.Effect_Name = "Blend";
    start.Position = {0, 0, 0.5f};
    start.Blend_Mode = c.blend_mode;
    start.Size = 0.5f;  // the square spans the middle half of the frame
    start.Lifetime = 1000;
    object->Init_Effect(start);
    TDraw_Object& effect = *object;
    list.Add(std::move(object));
    ASSERT_EQ(effect.Count_Parts(), 1);
    f->dx->ClearViewport(0xFF000000u | Blend_Back);
    effect.Draw_Part(1);
    f->dx->Flip3D();
    const TPng_Picture frame = f->Frame();
    ASSERT_EQ(frame.Width, Blend_Size);
    // The left half of the square (alpha 8) blends; the right (alpha 7) is
    // dropped; outside the square the background stays.
    for (const auto& [x, y, wanted] :
         {std::tuple{20, 32, c.kept}, std::tuple{28, 24, c.kept}, std::tuple{40, 32, Blend_Back},
          std::tuple{44, 40, Blend_Back}, std::tuple{4, 4, Blend_Back}})
      EXPECT_LE(Render_Channel_Difference(Pixel(frame, x, y), wanted), 3)
          << "(" << x << ", " << y << ") " << std::hex << Pixel(frame, x, y) << " wanted "
          << wanted;
  }
}

// The marker picture: 16 x 16 opaque white texels.
void Write_Marker_Picture(const std::string& file) {
  const std::vector<std::uint32_t> texels(16 * 16, 0xFFFFFFFFu);
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  const std::vector<std::uint8_t> bytes = XDX_Pictures::Tga32(16, 16, texels);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The lit pixels' bounding box: left, top, right, bottom (inclusive); all
// -1 when nothing is lit.
std::array<int, 4> Lit_Box(const TPng_Picture& frame) {
  std::array<int, 4> box{-1, -1, -1, -1};
  for (int y = 0; y < frame.Height; ++y)
    for (int x = 0; x < frame.Width; ++x) {
      if ((frame.Pixels[std::size_t(y) * frame.Width + x] & 0xFFFFFFu) < 0x808080u) continue;
      if (box[0] < 0 || x < box[0]) box[0] = x;
      if (box[1] < 0) box[1] = y;
      box[2] = std::max(box[2], x);
      box[3] = y;
    }
  return box;
}

TEST(Render_Owner_Marker, CoversTheSquareItsSizeAndTheCameraDistanceGive) {
  constexpr int width = 320, height = 240;
  Render_Test_Framework f(width, height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TTest_Host>(reports));
  char pattern[] = "/tmp/ovx-owner-marker-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  Create_Display_Object(*f.dx);
  Create_Texture_Cache(*f.dx);
  Write_Marker_Picture(folder + "/marker.tga");
  constexpr std::uint16_t owner = 2;
  Display_Object->f_arr_empire_flag_texture_[owner] =
      Texture_Cache->Load_Texture(folder + "/marker.tga", 7, TTexture_List::Kind_Black_Transparent);
  ASSERT_GT(Display_Object->f_arr_empire_flag_texture_[owner], 0);
  constexpr float fov = 0.7853982f;
  f.dx->SetTransform_World(Identity_Matrix());
  f.dx->SetTransform_Projection(fov, 1, 5000);
  Display_Object->Force_Default_Render_States();
  const TSystem_View_Options saved_options = System_View_Options;
  const bool saved_viewer = System_View_Has_Viewer;
  System_View_Has_Viewer = true;

  // The marker stands 40 above the planet; the camera looks straight at it
  // from the distance given.
  struct Case {
    std::uint8_t size_option;
    bool scaled;
    float distance;
    float half_size;  // of the option
  };
  for (const Case& c :
       {Case{1, true, 200, 7.5f}, Case{2, true, 200, 15}, Case{2, true, 740, 15},
        Case{3, true, 1600, 22.5f}, Case{2, false, 800, 15}, Case{2, true, 400, 15}}) {
    SCOPED_TRACE(testing::Message() << "option " << int(c.size_option) << " scaled " << c.scaled
                                    << " distance " << c.distance);
    System_View_Options.Owner_Marker_Size = c.size_option;
    System_View_Options.Scale_Markers_With_Distance = c.scaled;
    TDraw_Object_List list;
    auto object = std::make_unique<TDraw_Object>(f.dx.get(), &list, nullptr);
    TDraw_Object& planet = *object;
    planet.Draw_Kind = Draw_Kind_Code::Space_Object;
    planet.Object_Kind = 4;  // a planet
    planet.Owner = owner;
    planet.Visibility = 3;
    planet.Update_Display_Options();
    planet.Set_Position({0, 0, 0});
    list.Add(std::move(object));
    ASSERT_TRUE(planet.Show_Owner_Marker);
    ASSERT_EQ(planet.Count_Parts(), 1);
    const D3DVECTOR eye{0, 0, -40 - c.distance}, at{0, 0, -40}, up{0, 1, 0};
    f.dx->SetTransform_View(eye, at, up);
    Display_Object->Set_Camera(eye, at, up);
    f.dx->ClearViewport(0xFF000000u);
    planet.Draw_Part(1);
    f.dx->Flip3D();
    const std::array<int, 4> box = Lit_Box(f.Frame());
    ASSERT_GE(box[0], 0) << "no marker drawn";
    // Scaled, the half-size grows with the distance over 400 (never below
    // the option's) and the square moves off z -20 by the same factor.
    const float factor = c.scaled ? std::max(1.0f, c.distance / 400) : 1;
    const float drawn_z = factor * (-40 + 20) - 20;
    const float depth = drawn_z - eye.z;
    const double pixels = 2 * c.half_size * factor / depth / std::tan(fov / 2) * (height / 2.0);
    EXPECT_NEAR(box[2] - box[0] + 1, pixels, 1.5);
    EXPECT_NEAR(box[3] - box[1] + 1, pixels, 1.5);
    EXPECT_NEAR((box[0] + box[2] + 1) / 2.0, width / 2.0, 1);
    EXPECT_NEAR((box[1] + box[3] + 1) / 2.0, height / 2.0, 1);
  }
  System_View_Options = saved_options;
  System_View_Has_Viewer = saved_viewer;
  Free_Texture_Cache();
  Free_Display_Object();
  Install_Host(nullptr);
  std::filesystem::remove_all(folder);
}

// The game's label sheets from the run folder (no fonts: the lettering is
// left out, the population bar shows).
struct Label_Sheets {
  std::string saved_root = Game_Root_Folder;
  explicit Label_Sheets(TXDirectX& dx) {
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Create_Display_Object(dx);
    Create_Texture_Cache(dx);
    Display_Object->Load_Basic_Bitmaps(false);
  }
  ~Label_Sheets() {
    Free_Texture_Cache();
    Free_Display_Object();
    Game_Root_Folder = saved_root;
  }
};

TEST(Render_Labels, A_Second_Frame_Draws_And_Converts_No_Label_Until_What_It_Shows_Changes) {
  constexpr int width = 320, height = 240;
  Render_Test_Framework f(width, height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TTest_Host>(reports));
  // No font to letter the labels with, whatever the tests before left.
  Font_Registry::Set_Default_Font_Folder("");
  {
    Label_Sheets sheets(*f.dx);
    ASSERT_NE(Display_Object->f_bas_label_text, nullptr);
    ASSERT_NE(Display_Object->f_bas_label_text_square, nullptr);
    const TSystem_View_Options saved_options = System_View_Options;
    const bool saved_viewer = System_View_Has_Viewer;
    System_View_Has_Viewer = true;
    System_View_Options.Owner_Marker_Size = 2;
    TDraw_Object_List list;
    auto object = std::make_unique<TDraw_Object>(f.dx.get(), &list, nullptr);
    TDraw_Object& planet = *object;
    planet.Draw_Kind = Draw_Kind_Code::Space_Object;
    planet.Object_Kind = 4;  // a planet
    planet.Owner = 2;
    planet.Visibility = 3;
    planet.Update_Display_Options();
    planet.Set_Position({0, 0, 0});
    planet.Show_Label = true;
    planet.Name = "Arcturus";
    list.Add(std::move(object));
    ASSERT_TRUE(planet.Show_Owner_Marker);
    constexpr float fov = 0.7853982f;
    f.dx->SetTransform_World(Identity_Matrix());
    f.dx->SetTransform_Projection(fov, 1, 5000);
    const D3DVECTOR eye{0, 0, -300}, at{0, 0, 0}, up{0, 1, 0};
    f.dx->SetTransform_View(eye, at, up);
    Display_Object->Set_Camera(eye, at, up);
    Display_Object->Force_Default_Render_States();
    TDisplay_Device& device = f.dx->Device();
    const TLabel_Texture_Cache& kept = Display_Object->f_kept_labels;
    const auto frame = [&] {
      f.dx->ClearViewport(0xFF000000u);
      for (std::int32_t part = 1; part <= planet.Count_Parts(); ++part) planet.Draw_Part(part);
      f.dx->Flip3D();
      return f.Frame().Pixels;
    };
    const std::vector<std::uint32_t> first = frame();
    EXPECT_EQ(kept.Drawn(), 2u);  // the name and the marker's counts
    EXPECT_GT(std::count_if(first.begin(), first.end(),
                            [](std::uint32_t p) { return (p & 0xFFFFFFu) != 0; }),
              0);
    const int conversions = device.Texture_Conversions();
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(device.Texture_Conversions(), conversions);
    EXPECT_EQ(kept.Drawn(), 2u);
    // What a label shows changes: that one is drawn and converted again.
    struct Change {
      const char* what;
      std::function<void()> apply;
      bool shows;  // without fonts, only the bar is seen
    } const changes[] = {
        {"the name", [&] { planet.Name = "Betelgeuse"; }, false},
        {"a count", [&] { planet.Ship_Count = 4; }, false},
        {"the population bar",
         [&] {
           planet.Population = 5;
           planet.Maximum_Population = 10;
         },
         true},
    };
    std::vector<std::uint32_t> before = first;
    for (const Change& c : changes) {
      c.apply();
      const std::uint64_t drawn = kept.Drawn();
      const int converted = device.Texture_Conversions();
      const std::vector<std::uint32_t> after = frame();
      EXPECT_EQ(kept.Drawn(), drawn + 1) << c.what;
      EXPECT_EQ(device.Texture_Conversions(), converted + 1) << c.what;
      EXPECT_EQ(after != before, c.shows) << c.what;
      before = after;
    }
    // Drawn again after the surfaces were lost and restored.
    const std::uint64_t drawn = kept.Drawn();
    device.Lose_Surfaces();
    ASSERT_EQ(device.RestoreAllSurfaces(), DD_OK);
    frame();
    EXPECT_EQ(kept.Drawn(), drawn + 2);
    System_View_Options = saved_options;
    System_View_Has_Viewer = saved_viewer;
  }
  Install_Host(nullptr);
}

}  // namespace
