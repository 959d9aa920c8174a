// The real backend offscreen: a small authored ship placed in a scene with
// the game's own system-view effects, its engine glows, blinking running
// lights, an animated and turning blast sprite, firing arcs and a flare,
// drawn at two moments; each frame matches its reference picture, and the
// glows, lights, sprite and arc spokes are found where the ship's inputs put
// them; the model axes are probed the same way.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Light.h"
#include "media/XFile_List.h"
#include "media/XFile_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Ship_Width = 160, Ship_Height = 120;
constexpr std::uint32_t Ship_Back = 0x081020u;
constexpr D3DVECTOR Ship_Eye{0, 1, -36};
constexpr D3DVECTOR Ship_Look_At{0, 1, 0};
constexpr int Ship_Frame_Ms = 50;
constexpr int Ship_Frames_To_Moment_2 = 34;  // 1,700 ms: the lights on, blast frame 4
constexpr float Ship_Heading_2 = 0.3f;

// An arrow-shaped hull in the plane z = 0: nose up at (0, 8), wings at
// (+-5, -6), tail notch at (0, -4); one bluish grey material.
const char* const Ship_Model_Text = R"(xof 0303txt 0032
Frame Ship {
  Mesh Hull {
    4; 0;8;0;, 5;-6;0;, 0;-4;0;, -5;-6;0;;
    2; 3;0,1,2;, 3;0,2,3;;
    MeshMaterialList { 1; 2; 0,0;; Material Steel { 0.4;0.5;0.7;1.0;; 1.0; 0;0;0;; 0;0;0;; } }
  }
}
)";

const D3DVECTOR Ship_Engines[] = {{-2, -5, -0.2f}, {2, -5, -0.2f}};
const D3DVECTOR Ship_Glow_Offset{0, -1, 0};
constexpr float Ship_Glow_Radius = 2;
// Lighting tints the glow's white middle by the engine's glow colour.
constexpr std::uint32_t Ship_Glow_Colour = 0x3060FF;
const D3DVECTOR Ship_Lights[] = {{-5, -6, -0.2f}, {5, -6, -0.2f}};
const D3DVECTOR Ship_Gun{0, 8, -0.3f};
constexpr std::int16_t Ship_Arc_Start = 3150, Ship_Arc_End = 450;  // 315 to 45 degrees
const D3DVECTOR Ship_Blast_Offset{-9, 3, -0.5f};
constexpr float Ship_Blast_Turn = 0.01f;  // about z per tenth of a scaled ms

std::uint32_t Ship_Pixel(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[static_cast<std::size_t>(y) * frame.Width + x] & 0xFFFFFFu;
}

int Ship_Channel(std::uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

struct Render_Placed : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::unique_ptr<TXDirect3DLight> light;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;
  TDisplay_Object* d = nullptr;
  std::unique_ptr<TXFile_Object> ship;

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Ship_Width, Ship_Height);
    light = std::make_unique<TXDirect3DLight>(f->form, "WDirect3DLight1");
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    char pattern[] = "/tmp/ovx-placed-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    const std::string run = OVX_RUN_DIR;
    Game_Root_Folder = run + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    ASSERT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
    ASSERT_TRUE(Load_System_Bitmap_Effects());
    Game_Settings = std::make_unique<TGame_Settings>();
    Create_Display_Object(*f->dx);
    d = Display_Object.get();
    Create_Texture_Cache(*f->dx);
    Create_Model_Cache(*f->dx, f->form);
    d->Load_Effect_Textures();
    Start_Light();
    Place_Ship();
  }
  void TearDown() override {
    ship.reset();
    Free_Model_Cache();
    Free_Texture_Cache();
    Free_Display_Object();
    Free_Bitmap_Effects();
    Game_Settings.reset();
    Main_Strings.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    light.reset();
    f.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // The main form's point light near the camera.
  void Start_Light() {
    light->Light().dltType = D3DLIGHT_POINT;
    light->Light().dvAttenuation0 = 1.0f;
    light->Light().dvPosition = {0, 0, -20};
    light->Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
    light->SetAmbientColor(0x0F0F0F);
    light->SetDiffuseColor(0xBFBFBF);
    light->SetLightOn(true);
    light->Start(*f->dx);
    light->Update();
  }

  static std::uint16_t Effect(const char* name) {
    return static_cast<std::uint16_t>(Find_Bitmap_Effect(name));
  }

  // The ship as the system view's owner builds it: points and effect
  // numbers, the model, its place, then its sprite.
  void Place_Ship() {
    const std::string path = folder + "/ship.x";
    std::ofstream(path, std::ios::binary) << Ship_Model_Text;
    ship = std::make_unique<TXFile_Object>(f->dx.get(), &f->form, nullptr);
    for (const D3DVECTOR& e : Ship_Engines)
      ship->Add_Engine_Point(e, Ship_Glow_Offset, Ship_Glow_Colour, Ship_Glow_Radius);
    for (const D3DVECTOR& l : Ship_Lights) ship->Add_Light_Point(l);
    ship->Add_Firing_Point(Ship_Gun, Ship_Arc_Start, Ship_Arc_End);
    ship->f_engine_glow_effect = Effect("Engine Glow");
    ship->f_light_point_effect = Effect("Running Light");
    ship->f_firing_flare_effect = Effect("Firing Flare");
    ASSERT_GT(ship->f_engine_glow_effect, 0);
    ASSERT_GT(ship->f_light_point_effect, 0);
    ASSERT_GT(ship->f_firing_flare_effect, 0);
    ship->Set_Model(f->dx.get(), &f->form, path, "", "", 0, true, "", "");
    ASSERT_GT(ship->f_model_slot, 0);
    ship->Set_Position_Offset(0, 0, 0);
    ship->Update_Cached_Matrices();
    TXFile_Object::TSprite_Settings blast;
    blast.Size = 6;
    blast.Frame_Change_Rate = 400;
    blast.Rotation_Speed = {0, 0, Ship_Blast_Turn};
    blast.Source_Blend = D3DBLEND_ONE;
    blast.Destination_Blend = D3DBLEND_ONE;
    blast.Load_Texture = true;
    ASSERT_GT(ship->Add_Bitmap_Effect("Small Blast", Ship_Blast_Offset, blast), 0);
  }

  // One frame as a scene draws it: the model, then its effect items from
  // the farthest to the nearest.
  TPng_Picture Draw_Scene() {
    f->dx->SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
    f->dx->SetTransform_View(Ship_Eye, Ship_Look_At, {0, 1, 0});
    f->dx->SetTransform_World(Identity_Matrix());
    d->Set_Camera(Ship_Eye, Ship_Look_At, {0, 1, 0});
    f->dx->ClearViewport(0xFF000000u | Ship_Back);
    d->Force_Default_Render_States();
    ship->Update_Cached_Matrices();
    ship->Draw();
    std::vector<int> items;
    for (int n = 1; n <= ship->Count_Effect_Items(); ++n) items.push_back(n);
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) {
      return ship->Get_Effect_Item_Distance(a) > ship->Get_Effect_Item_Distance(b);
    });
    for (int n : items) ship->Draw_Effect_Item(n);
    f->dx->Flip3D();
    return f->Frame();
  }

  // The pixel a world point lands on.
  bool Screen_Point(const D3DVECTOR& world_point, int& x, int& y) const {
    D3DMATRIX world, view, projection, viewport;
    d->Get_Transforms(world, view, projection, viewport);
    double sx = 0, sy = 0;
    if (!TDisplay_Object::Project_Point(world, view, projection, viewport, world_point, sx, sy))
      return false;
    x = static_cast<int>(sx);
    y = static_cast<int>(sy);
    return x >= 0 && y >= 0 && x < Ship_Width && y < Ship_Height;
  }
  D3DVECTOR By_Points(const D3DVECTOR& p) const {
    D3DVECTOR out;
    ship->Transform_By_Point_Matrix(p, out);
    return out;
  }
  static D3DVECTOR Plus(const D3DVECTOR& a, const D3DVECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }

  // The glow's centre shows the glow colour over the hull; a point twice
  // its radius away is not lit by it.
  void Expect_Glows(const TPng_Picture& frame) const {
    for (const D3DVECTOR& e : Ship_Engines) {
      const D3DVECTOR centre = By_Points(Plus(e, Ship_Glow_Offset));
      int x = 0, y = 0;
      ASSERT_TRUE(Screen_Point(centre, x, y));
      const std::uint32_t p = Ship_Pixel(frame, x, y);
      EXPECT_LE(Render_Channel_Difference(p, Ship_Glow_Colour), 12u)
          << std::hex << p << " at " << std::dec << x << "," << y;
      ASSERT_TRUE(Screen_Point({centre.x, centre.y - 2 * Ship_Glow_Radius, centre.z}, x, y));
      EXPECT_EQ(Ship_Pixel(frame, x, y), Ship_Back);
    }
  }
  // The running lights' centres: white while blinked on, the hull's colour
  // while off.
  void Expect_Lights(const TPng_Picture& frame, bool on) const {
    for (const D3DVECTOR& l : Ship_Lights) {
      int x = 0, y = 0;
      ASSERT_TRUE(Screen_Point(By_Points(l), x, y));
      const std::uint32_t p = Ship_Pixel(frame, x, y);
      if (on) {
        for (int shift : {0, 8, 16}) EXPECT_GE(Ship_Channel(p, shift), 180) << std::hex << p;
      } else {
        EXPECT_LT(Ship_Channel(p, 16), 150) << std::hex << p;
      }
    }
  }
  // Each spoke of the arc is yellow 3.5 units out from the gun; straight
  // back from the gun (outside the arc) nothing yellow is drawn.
  void Expect_Arc(const TPng_Picture& frame) const {
    const D3DVECTOR gun = By_Points(Ship_Gun);
    const auto yellow = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (Render_Channel_Difference(Ship_Pixel(frame, x + dx, y + dy), 0xC8C800u) <= 8)
            return true;
      return false;
    };
    TXFile_Object::TArc_Angles spokes;
    const int count =
        TXFile_Object::Firing_Arc_Angles(Ship_Arc_Start, Ship_Arc_End, ship->Get_Heading(), spokes);
    EXPECT_EQ(count, 18);
    for (int i = 0; i < count; ++i) {
      const double t = spokes[i];
      const D3DVECTOR along{static_cast<float>(-std::sin(t) * 3.5),
                            static_cast<float>(std::cos(t) * 3.5), 0};
      int x = 0, y = 0;
      ASSERT_TRUE(Screen_Point(Plus(gun, along), x, y));
      EXPECT_TRUE(yellow(x, y)) << "spoke at " << t * 180 / 3.14159265 << " degrees";
    }
    const double back = ship->Get_Heading() + 3.14159265;
    int x = 0, y = 0;
    ASSERT_TRUE(Screen_Point(Plus(gun, {static_cast<float>(-std::sin(back) * 3.5),
                                        static_cast<float>(std::cos(back) * 3.5), 0}),
                             x, y));
    EXPECT_FALSE(yellow(x, y));
  }
  // The blast's centre at the model's position plus its offset shows the
  // fiery colour of its frame: bright, red over green over blue.
  void Expect_Blast(const TPng_Picture& frame, const D3DVECTOR& offset) const {
    int x = 0, y = 0;
    ASSERT_TRUE(Screen_Point(Plus(ship->f_position, offset), x, y));
    const std::uint32_t p = Ship_Pixel(frame, x, y);
    EXPECT_GE(Ship_Channel(p, 16), 150) << std::hex << p;
    EXPECT_GE(Ship_Channel(p, 16), Ship_Channel(p, 8)) << std::hex << p;
    EXPECT_GE(Ship_Channel(p, 8), Ship_Channel(p, 0)) << std::hex << p;
  }
};

TEST_F(Render_Placed, Ship_With_Glows_Lights_Blast_And_Arcs_At_Two_Moments) {
  d->f_show_firing_arcs = true;
  // Moment 1: a fresh ship, its lights blinked off, the blast at frame 1.
  ASSERT_FALSE(ship->f_blink_on);
  const TPng_Picture first = Draw_Scene();
  ASSERT_EQ(first.Width, Ship_Width);
  EXPECT_TRUE(Matches_Reference(first, "media", "placed_ship_1", 3, 20));
  Expect_Glows(first);
  Expect_Lights(first, false);
  Expect_Arc(first);
  Expect_Blast(first, Ship_Blast_Offset);

  // Moment 2: 1,700 ms later the lights are on, the blast shows frame 4 and
  // has turned about the ship's position; the ship has turned and its
  // flare shows.
  for (int i = 0; i < Ship_Frames_To_Moment_2; ++i) ship->Update_Effects(Ship_Frame_Ms);
  ship->Set_Heading(Ship_Heading_2);
  d->f_show_firing_points = true;
  ASSERT_TRUE(ship->f_blink_on);
  EXPECT_EQ(ship->Get_Bitmap_Effect(1)->f_current_frame, 4);
  const double turned = Ship_Frames_To_Moment_2 * Ship_Frame_Ms * 0.1 * Ship_Blast_Turn;
  const D3DVECTOR offset{static_cast<float>(Ship_Blast_Offset.x * std::cos(turned) -
                                            Ship_Blast_Offset.y * std::sin(turned)),
                         static_cast<float>(Ship_Blast_Offset.x * std::sin(turned) +
                                            Ship_Blast_Offset.y * std::cos(turned)),
                         Ship_Blast_Offset.z};
  const D3DVECTOR& now = ship->Get_Bitmap_Effect(1)->f_offset_position;
  EXPECT_NEAR(now.x, offset.x, 1e-3);
  EXPECT_NEAR(now.y, offset.y, 1e-3);
  const TPng_Picture second = Draw_Scene();
  EXPECT_TRUE(Matches_Reference(second, "media", "placed_ship_2", 3, 20));
  Expect_Glows(second);
  Expect_Lights(second, true);
  Expect_Arc(second);
  Expect_Blast(second, offset);
  // The flare over the gun is bright where the hull's nose was.
  int x = 0, y = 0;
  ASSERT_TRUE(Screen_Point(By_Points(Ship_Gun), x, y));
  EXPECT_GE(Ship_Channel(Ship_Pixel(second, x, y), 8), 150);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Render_Placed, Axes_Run_Ten_Units_Along_X_And_Y_In_Red) {
  d->f_show_model_axes = true;
  d->f_show_bitmap_effects = false;  // no glows over the lines
  ship->Set_Position_Offset(-6, -8, -1);
  const TPng_Picture frame = Draw_Scene();
  ASSERT_EQ(frame.Width, Ship_Width);
  const auto red_near = [&](const D3DVECTOR& p) {
    int x = 0, y = 0;
    if (!Screen_Point(p, x, y)) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (Render_Channel_Difference(Ship_Pixel(frame, x + dx, y + dy), 0xC80000u) <= 8)
          return true;
    return false;
  };
  const D3DVECTOR q = ship->f_position;
  for (float along : {3.0f, 7.0f, 9.5f}) {
    EXPECT_TRUE(red_near({q.x + along, q.y, q.z})) << "x " << along;
    EXPECT_TRUE(red_near({q.x, q.y + along, q.z})) << "y " << along;
  }
  EXPECT_FALSE(red_near({q.x + 12, q.y, q.z}));  // the lines end at ten units
  EXPECT_FALSE(red_near({q.x, q.y + 12, q.z}));
}

}  // namespace
