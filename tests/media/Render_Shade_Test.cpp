// The real backend offscreen through the drawing helper: a dark and a light
// screen shade over a lit scene and a yellow 3-D line, and an effect's
// first frame as a camera-facing square with its black cut out; every
// expected pixel computed from the colours drawn.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "XDX_Picture_Files.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Shade_Width = 128, Shade_Height = 96;
constexpr std::uint32_t Shade_Left_Scene = 0xC83C28u;  // the left half of the scene
// The right half: lit by the default ambient grey (128) only, with a
// material that takes all, half and a quarter of its red, green and blue.
constexpr float Shade_Material[3] = {1.0f, 0.5f, 0.25f};
constexpr std::uint32_t Shade_Right_Scene = 128u << 16 | 64u << 8 | 32u;
constexpr std::uint32_t Shade_Back = 0x102030u;  // the billboard's background

// A channel of the scene under a shade of grey 63 and the alpha.
int Shade_Blend(std::uint32_t scene, int shift, int alpha) {
  const int under = static_cast<int>((scene >> shift) & 0xFF);
  return (63 * alpha + under * (255 - alpha) + 127) / 255;
}
std::uint32_t Shade_Over(std::uint32_t scene, int alpha) {
  return static_cast<std::uint32_t>(Shade_Blend(scene, 16, alpha)) << 16 |
         static_cast<std::uint32_t>(Shade_Blend(scene, 8, alpha)) << 8 |
         static_cast<std::uint32_t>(Shade_Blend(scene, 0, alpha));
}

// The row's y in clip space at its pixels' centres.
float Shade_Row_Y(int row) {
  return 1.0f - 2.0f * (static_cast<float>(row) + 0.5f) / Shade_Height;
}

struct Render_Shade : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;
  TDisplay_Object* d = nullptr;

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Shade_Width, Shade_Height);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    char pattern[] = "/tmp/ovx-shade-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Create_Display_Object(*f->dx);
    d = Display_Object.get();
    Create_Texture_Cache(*f->dx);
    // Identity transforms: x and y from -1 to 1 span the view.
    f->dx->SetTransform_World(Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_VIEW, Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, Identity_Matrix());
    d->Force_Default_Render_States();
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
  std::uint32_t Pixel(const TPng_Picture& frame, int x, int y) const {
    return frame.Pixels[static_cast<std::size_t>(y) * frame.Width + x] & 0xFFFFFFu;
  }
  // Every pixel of the area within the tolerance of the colour.
  ::testing::AssertionResult Area_Is(const TPng_Picture& frame, int left, int top, int right,
                                     int bottom, std::uint32_t rgb) const {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (Render_Channel_Difference(Pixel(frame, x, y), rgb) > 3)
          return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << std::hex
                                               << Pixel(frame, x, y) << ", wanted " << rgb;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Render_Shade, DarkAndLightShadesOverTheSceneAndAYellowLine) {
  f->dx->ClearViewport(0xFF000000u | Shade_Left_Scene);
  // The scene's right half: a lit quad under the default states (lighting
  // on, ambient grey 0.5) and no light.
  ASSERT_TRUE(d->f_rs_lighting);
  f->dx->SetMaterial(0, 0, 0, Shade_Material[0], Shade_Material[1], Shade_Material[2], 0, 0, 0, 0,
                     0, 0, 0);
  const D3DVECTOR towards_camera{0, 0, -1};
  const D3DVERTEX half[] = {Make_D3DVertex({0, 1, 0.5f}, towards_camera, 0, 0),
                            Make_D3DVertex({1, 1, 0.5f}, towards_camera, 0, 0),
                            Make_D3DVertex({1, -1, 0.5f}, towards_camera, 0, 0),
                            Make_D3DVertex({0, -1, 0.5f}, towards_camera, 0, 0)};
  ASSERT_EQ(f->device->DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_VERTEX, half, 4), D3D_OK);
  // Dark over (8, 8)-(56, 48) of the left half, light over (72, 8)-(120, 48)
  // of the right; each shade gives the identity transforms back.
  d->Draw_Shade_Rectangle(8, 8, 48, 40, 1);
  d->Draw_Shade_Rectangle(72, 8, 48, 40, 2);
  d->Draw_Shade_Rectangle(0, 0, Shade_Width, Shade_Height, 3);
  const float y = Shade_Row_Y(70);
  ASSERT_EQ(d->Draw_3D_Line({-0.75f, y, 0.25f}, {0.75f, y, 0.25f}, 0xFFFFFF00u), D3D_OK);
  f->dx->Flip3D();
  const TPng_Picture frame = f->Frame();
  ASSERT_EQ(frame.Width, Shade_Width);
  EXPECT_TRUE(Area_Is(frame, 9, 9, 55, 47, Shade_Over(Shade_Left_Scene, 220)));
  EXPECT_TRUE(Area_Is(frame, 73, 9, 119, 47, Shade_Over(Shade_Right_Scene, 100)));
  // Around the shades the scene shows as drawn.
  EXPECT_TRUE(Area_Is(frame, 0, 0, 64, 7, Shade_Left_Scene));
  EXPECT_TRUE(Area_Is(frame, 0, 49, 64, 69, Shade_Left_Scene));
  EXPECT_TRUE(Area_Is(frame, 57, 9, 64, 47, Shade_Left_Scene));
  EXPECT_TRUE(Area_Is(frame, 64, 49, 128, 69, Shade_Right_Scene));
  // The line from x 16 to 112 on row 70, the rows beside it untouched.
  EXPECT_TRUE(Area_Is(frame, 18, 70, 110, 71, 0xFFFF00u));
  EXPECT_TRUE(Area_Is(frame, 18, 69, 62, 70, Shade_Left_Scene));
  EXPECT_TRUE(Area_Is(frame, 66, 71, 110, 72, Shade_Right_Scene));
  EXPECT_TRUE(Area_Is(frame, 0, 70, 14, 71, Shade_Left_Scene));
}

TEST_F(Render_Shade, EffectBillboardShowsTheFirstFrameFacingTheCameraFromBothSides) {
  // The effect picture: 64 x 32 texels, its left half (frame 1) a black
  // quarter (cut out), a red, a green and a blue quarter; its right half
  // (frame 2) white. Each quarter is 16 texels a side, so filtering mixes
  // colours only a pixel either side of its edges.
  std::vector<std::uint32_t> texels(64 * 32);
  for (int ty = 0; ty < 32; ++ty)
    for (int tx = 0; tx < 64; ++tx) {
      const int quarter = (tx >= 16 ? 1 : 0) + (ty >= 16 ? 2 : 0);
      const std::uint32_t colours[] = {0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu};
      texels[std::size_t(ty) * 64 + tx] = tx >= 32 ? 0xFFFFFFu : colours[quarter];
    }
  const std::string path = Path_Settings->Get_Effect_Picture("Billboard.bmp");
  std::string file = path;
  std::replace(file.begin(), file.end(), '\\', '/');
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(64, 32, texels);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  auto effect = std::make_unique<TBitmap_Effect>();
  effect->Group = 1;
  effect->Bitmap_File = "Billboard.bmp";
  effect->Frames = {{0, 0, 0.5f, 1}, {0.5f, 0, 1, 1}};
  Bitmap_Effect_List->Add(std::move(effect));
  d->Load_Effect_Textures();
  ASSERT_GT(Bitmap_Effect_List->Get_Effect(1)->Texture_Slot, 0);

  // Seen from the front and with the camera basis turned half a turn about
  // y, where the square's left and right swap on the screen. At x -0.25
  // with half size 0.5 it spans clip x -0.75..0.25 (pixels 16 to 80) and y
  // -0.5..0.5 (pixels 24 to 72) either way.
  struct View {
    const char* name;
    float turn;  // 1 from the front, -1 turned
    std::uint32_t top_left, top_right, bottom_left, bottom_right;
  };
  for (const View& v : {View{"front", 1, Shade_Back, 0xFF0000u, 0x00FF00u, 0x0000FFu},
                        View{"turned", -1, 0xFF0000u, Shade_Back, 0x0000FFu, 0x00FF00u}}) {
    SCOPED_TRACE(v.name);
    f->dx->ClearViewport(0xFF000000u | Shade_Back);
    D3DMATRIX camera = Identity_Matrix();
    camera._11 = v.turn;
    camera._33 = v.turn;
    d->f_camera_matrix = camera;
    d->Draw_Effect_Billboard(1, {-0.25f, 0, 0.5f}, 0.5f);
    f->dx->Flip3D();
    const TPng_Picture frame = f->Frame();
    ASSERT_EQ(frame.Width, Shade_Width);
    EXPECT_TRUE(Area_Is(frame, 18, 26, 46, 46, v.top_left));
    EXPECT_TRUE(Area_Is(frame, 50, 26, 78, 46, v.top_right));
    EXPECT_TRUE(Area_Is(frame, 18, 50, 46, 70, v.bottom_left));
    EXPECT_TRUE(Area_Is(frame, 50, 50, 78, 70, v.bottom_right));
    EXPECT_TRUE(Area_Is(frame, 0, 0, 128, 22, Shade_Back));
    EXPECT_TRUE(Area_Is(frame, 82, 0, 128, 96, Shade_Back));
  }
  const D3DMATRIX world = f->device->GetTransform(D3DTRANSFORMSTATE_WORLD);
  const D3DMATRIX identity = Identity_Matrix();
  EXPECT_EQ(std::memcmp(&world, &identity, sizeof world), 0);
}

}  // namespace
