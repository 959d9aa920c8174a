// The space combat drawn offscreen as the main screen draws it: the combat
// fixture's sector (two fleets beside the home planet, placed in the camera's
// view and sent toward each other) stepped by fixed 20 ms frames matches its
// reference pictures at 0 and 5 s; the selection marker lies where the test
// projects its corners, and the boundary circle where its radius projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "combat/Combat_Space_Draw.h"
#include "combat/Combat_Space_View.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Shot_Beam.h"
#include "combat_model/Combat_Shot_Projectiles.h"
#include "combat_model/Combat_Space_Scene.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "media/XDX_Surfaces.h"
#include "platform/Font_Registry.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"

namespace {

constexpr int Combat_Render_Width = 512, Combat_Render_Height = 384;
// Near enough that the ships show in a small picture.
constexpr float Near_Camera = 250;
// Near enough that the ships' models show their shapes.
constexpr float Ships_Camera = 70;

class Combat_Space_Pictures : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(Combat_Render_Width, Combat_Render_Height);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Install_Host(std::make_unique<TDisplay_Host>(*framework->dx, framework->form));
    Create_Display_Managers();
    Display_Object->Load_Effect_Textures();
    ASSERT_TRUE(Make_Combat_Fixture_Game(place));
    Bring_Combat_Fixture_Fleet(place);
    Current_Empire_Number = 1;
    Current_System_Number = place.System;
    Current_Sector_Number = place.Sector;
    Set_Random_Seed(977);
    view = std::make_unique<TCombat_Space_View>(*framework->dx);
    view->Set_Camera_Distance(Near_Camera);
    std::string failure;
    ASSERT_TRUE(view->Open(place.System, place.Sector, failure)) << failure;
  }
  void TearDown() override {
    view.reset();
    Free_Display_Managers();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    framework.reset();
  }
  TPng_Picture Draw() {
    view->Draw();
    framework->dx->Flip3D();
    return framework->Frame();
  }
  // The first ship of the person's empire.
  TCombat_Draw_Object* Own_Ship() const {
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
          piece && piece->Owner_Empire == 1 && piece->Get_Type_Code() == Combat_Piece_Kind::Ship)
        return piece;
    return nullptr;
  }
  // The screen point of a world point under the last frame's transforms.
  static bool Project(const TVector3& point, double& sx, double& sy) {
    D3DMATRIX world, look, projection, viewport;
    Display_Object->Get_Transforms(world, look, projection, viewport);
    return TDisplay_Object::Project_Point(world, look, projection, viewport,
                                          {point.X, point.Y, point.Z}, sx, sy);
  }
  static std::uint32_t Pixel(const TPng_Picture& frame, int x, int y) {
    return frame.Pixels[std::size_t(y) * frame.Width + std::size_t(x)] & 0xFFFFFFu;
  }

  // The four ships stand in the camera's view, each side's pair facing the
  // other's across the planet, and head for the other side.
  static void Bring_Ships_Into_View() {
    int own = 0, enemy = 0;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
      if (!piece || piece->Get_Type_Code() != Combat_Piece_Kind::Ship) continue;
      const bool person = piece->Owner_Empire == 1;
      const float side = person ? -1.0f : 1.0f;
      const float y = ((person ? own++ : enemy++) == 0 ? -1.0f : 1.0f) * 18.0f;
      piece->Set_Position({side * 35.0f, y, 0});
      piece->Set_Auto_Move(false);
      piece->Move_Toward(-side * 35.0f, y);
    }
  }

  // The first ship of the computer's empire.
  TCombat_Draw_Object* Enemy_Ship() const {
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
          piece && piece->Owner_Empire == 2 && piece->Get_Type_Code() == Combat_Piece_Kind::Ship)
        return piece;
    return nullptr;
  }
  // The pixel nearest the screen point among its neighbours within two
  // pixels for which the test holds; false when none does.
  template <typename TTest>
  static bool Near(const TPng_Picture& frame, double sx, double sy, TTest test) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int px = int(std::lround(sx)) + dx, py = int(std::lround(sy)) + dy;
        if (px < 0 || py < 0 || px >= Combat_Render_Width || py >= Combat_Render_Height) continue;
        const std::uint32_t p = Pixel(frame, px, py);
        if (test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF))) return true;
      }
    return false;
  }

  std::unique_ptr<Render_Test_Framework> framework;
  TCombat_Fixture_Place place;
  std::unique_ptr<TCombat_Space_View> view;
};

}  // namespace

TEST_F(Combat_Space_Pictures, The_Sector_Matches_Its_Pictures_At_0_And_5_Seconds) {
  ASSERT_GE(Combat_Draw_Object_List->Count(), 5) << "four ships and the planet at least";
  Bring_Ships_Into_View();
  view->Set_Camera_Distance(Ships_Camera);
  // A frame move of no time places the models where their pieces stand.
  view->Step(0);
  ASSERT_FLOAT_EQ(Combat_Elapsed_Ms, 0);
  const TPng_Picture start = Draw();
  EXPECT_TRUE(Matches_Reference(start, "game_main", "combat_space_0s", 8, 150));
  // Each side's ship shows in its empire's colour where its place projects
  // (the grid's blue is darker and without green).
  for (const bool person : {true, false}) {
    const TCombat_Draw_Object* ship = person ? Own_Ship() : Enemy_Ship();
    ASSERT_NE(ship, nullptr);
    double sx = 0, sy = 0;
    ASSERT_TRUE(Project(ship->Position, sx, sy));
    EXPECT_TRUE(Near(start, sx, sy,
                     [&](int r, int g, int b) {
                       return person ? r > 100 && r > 2 * b && r > 2 * g
                                     : b > 120 && g > 90 && b > r + 40;
                     }))
        << (person ? "the person's" : "the computer's") << " ship at " << sx << ", " << sy;
  }
  for (int frame = 0; frame < 250; ++frame) view->Step(20);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 5000);
  EXPECT_TRUE(Matches_Reference(Draw(), "game_main", "combat_space_5s", 8, 150));
}

TEST_F(Combat_Space_Pictures, The_Selection_Marker_Lies_Within_Its_Projected_Corners) {
  TCombat_Draw_Object* ship = Own_Ship();
  ASSERT_NE(ship, nullptr);
  ship->Radius = 60;  // large enough to probe in pixels, beside the planet
  ship->Set_Position({90, 40, 0});
  Combat_Running = false;
  const TPng_Picture plain = Draw();
  ship->Selected = true;
  const TPng_Picture marked = Draw();
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const TVector3& corner :
       Selection_Marker_Corners(ship->Position, false, Space_Scene_State.Marker_Angle, 60)) {
    double sx = 0, sy = 0;
    ASSERT_TRUE(Project(corner, sx, sy));
    left = std::min(left, sx);
    right = std::max(right, sx);
    top = std::min(top, sy);
    bottom = std::max(bottom, sy);
  }
  int changed = 0, outside = 0;
  for (int y = 0; y < Combat_Render_Height; ++y)
    for (int x = 0; x < Combat_Render_Width; ++x) {
      if (Pixel(plain, x, y) == Pixel(marked, x, y)) continue;
      ++changed;
      const bool inside = x >= left - 2 && x <= right + 2 && y >= top - 2 && y <= bottom + 2;
      outside += inside ? 0 : 1;
    }
  EXPECT_GT(changed, 20) << "the marker is drawn";
  EXPECT_LE(outside, 3) << "within " << left << ", " << top << " .. " << right << ", " << bottom;
}

TEST_F(Combat_Space_Pictures, The_Boundary_Circle_Has_The_Combat_Area_Radius_In_Pixels) {
  const float radius = Game_Settings->Space_Combat_Scale;
  ASSERT_GT(radius, 0);
  view->Set_Camera_Distance(TCombat_Space_Display::Space_Camera_Distance);
  const TPng_Picture whole = Draw();
  // The far point of the circle, and the points 30 degrees to either side.
  for (const double degrees : {0.0, 30.0, -30.0}) {
    const double a = degrees * std::numbers::pi / 180;
    double sx = 0, sy = 0;
    ASSERT_TRUE(Project({float(-radius * std::sin(a)), float(radius * std::cos(a)), 10}, sx, sy))
        << degrees;
    bool yellow = false;
    for (int dy = -2; dy <= 2 && !yellow; ++dy)
      for (int dx = -2; dx <= 2 && !yellow; ++dx) {
        const int px = int(std::lround(sx)) + dx, py = int(std::lround(sy)) + dy;
        if (px < 0 || py < 0 || px >= Combat_Render_Width || py >= Combat_Render_Height) continue;
        const std::uint32_t p = Pixel(whole, px, py);
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        yellow = r > 120 && g > 120 && b < r / 2;
      }
    EXPECT_TRUE(yellow) << "no circle at " << sx << ", " << sy;
  }
}

TEST_F(Combat_Space_Pictures, A_Target_Line_Runs_From_Blue_At_The_Piece_To_Red_At_Its_Target) {
  TCombat_Draw_Object* ship = Own_Ship();
  TCombat_Draw_Object* enemy = Enemy_Ship();
  ASSERT_TRUE(ship && enemy);
  ship->Set_Position({-120, -60, 0});
  enemy->Set_Position({120, 60, 0});
  ship->Target_Ids = {enemy->Piece_Id};
  ship->Target_Count = 1;
  ship->Owner_Is_Human = true;
  Combat_Running = false;
  Combat_Show_Overlay[3] = true;
  const TPng_Picture frame = Draw();
  Combat_Show_Overlay[3] = false;
  // A fifth of the way from either end: clear of the models at the ends.
  for (const double t : {0.2, 0.8}) {
    const TVector3 at{float(-120 + 240 * t), float(-60 + 120 * t), 0};
    double sx = 0, sy = 0;
    ASSERT_TRUE(Project(at, sx, sy));
    const bool blue_end = t < 0.5;
    EXPECT_TRUE(Near(frame, sx, sy,
                     [&](int r, int g, int b) {
                       return g < 40 && (blue_end ? b > 120 && b > 2 * r : r > 120 && r > 2 * b);
                     }))
        << (blue_end ? "blue" : "red") << " near " << sx << ", " << sy;
  }
}

TEST_F(Combat_Space_Pictures, A_Name_Label_Lies_In_Its_Projected_Box_In_Its_Colour) {
  TCombat_Draw_Object* ship = Own_Ship();
  ASSERT_NE(ship, nullptr);
  ship->Set_Position({30, 30, 0});
  view->Set_Camera_Distance(60);
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (TCombat_Draw_Object* other = Combat_Draw_Object_List->Get_Piece(n); other != ship)
      other->Has_Name_Label = false;
  Combat_Running = false;
  // The label's lettering needs the main fonts' files.
  std::vector<std::string> fonts;
  ASSERT_TRUE(Main_Fonts);
  Main_Fonts->Get_Font_Files(fonts);
  for (const std::string& file : fonts)
    Font_Registry::Add_Font_Resource(std::string(OVX_RUN_DIR) + "/fonts/" + file);
  const TPng_Picture plain = Draw();
  Combat_Show_Overlay[5] = true;
  const TPng_Picture labelled = Draw();
  Combat_Show_Overlay[5] = false;
  TVector3 point;
  ship->Get_Name_Label_Point(point);
  // The label reaches 20 units to either side and as high as its sheet's
  // shape; its box is the projection of that quad about the point.
  const TXDirectDrawBasicSurface& sheet = *Display_Object->f_bas_label_text;
  const float half_height = 20.0f * float(sheet.Height()) / float(sheet.Width());
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  const D3DVECTOR u = Display_Object->f_camera_up, r = Display_Object->f_camera_right;
  for (const float a : {-20.0f, 20.0f})
    for (const float b : {-half_height, half_height}) {
      double sx = 0, sy = 0;
      ASSERT_TRUE(Project(
          {point.X + r.x * a + u.x * b, point.Y + r.y * a + u.y * b, point.Z + r.z * a + u.z * b},
          sx, sy));
      left = std::min(left, sx);
      right = std::max(right, sx);
      top = std::min(top, sy);
      bottom = std::max(bottom, sy);
    }
  int white = 0, outside = 0;
  for (int y = 0; y < Combat_Render_Height; ++y)
    for (int x = 0; x < Combat_Render_Width; ++x) {
      if (Pixel(plain, x, y) == Pixel(labelled, x, y)) continue;
      const bool inside = x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
      outside += inside ? 0 : 1;
      const std::uint32_t p = Pixel(labelled, x, y);
      // Grey to white lettering, unlike the blue grid behind it.
      const int red = int(p >> 16 & 0xFF), green = int(p >> 8 & 0xFF), blue = int(p & 0xFF);
      white += inside && red > 120 && std::abs(red - green) < 30 && std::abs(red - blue) < 40;
    }
  EXPECT_GT(white, 8) << "white lettering within " << left << ", " << top << " .. " << right << ", "
                      << bottom;
  EXPECT_EQ(outside, 0);
  for (const std::string& file : fonts)
    Font_Registry::Remove_Font_Resource(std::string(OVX_RUN_DIR) + "/fonts/" + file);
}

// A fixed-seed exchange of every kind of shot and effect, a unit and a pod
// between the fixture's ships, drawn at three times.
TEST_F(Combat_Space_Pictures, An_Exchange_Of_Shots_And_Effects_Matches_Its_Pictures) {
  TCombat_Draw_Object* ship = Own_Ship();
  TCombat_Draw_Object* enemy = Enemy_Ship();
  ASSERT_TRUE(ship && enemy);
  view->Set_Camera_Distance(120);
  // The ships hold still and hold fire: only the exchange below moves.
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n)) {
      piece->Clear_Weapon_List();
      piece->Set_Auto_Move(false);
    }
  ship->Set_Position({-40, -10, 0});
  enemy->Set_Position({40, 20, 0});
  const auto add_shot = [&](std::unique_ptr<TCombat_Draw_Object> shot, const char* effect,
                            bool hit) {
    TCombat_Weapon_Rec weapon;
    weapon.Beam_Duration = 3000;
    weapon.Bolt_Speed = 0.08f;
    weapon.Torpedo_Speed = 0.04f;
    weapon.Range = 1000;
    weapon.Shield_Hit_Colour = 0x40A0FF;
    weapon.Impact_Effect = "Laser Beam Impact";
    shot->Set_Position(ship->Position);
    shot->Set_Shot_Effect(effect);
    shot->Fire_Weapon_Record(ship->Piece_Id, enemy->Piece_Id, hit, weapon);
    shot->Set_Firing_Point(ship->Position, 1, false);
    Combat_Draw_Object_List->Add_Piece(std::move(shot), 0);
  };
  add_shot(std::make_unique<TCombatObj_Weapon_Beam>(), "Laser Beam Shot", true);
  add_shot(std::make_unique<TCombatObj_Weapon_Torpedo>(), "Seeker Missile Shot", false);
  add_shot(std::make_unique<TCombatObj_Weapon_Bolt>(), "Mass Driver Shot", true);
  ship->Create_Explosion_Named("Ship Explosion", {0, -30, 0}, 0, {0, 0, 0});
  ship->Create_Ring_Explosion("Hull Blast", 0, 0, false, 0, {-20, 35, 0}, 6, 20, 0xFF8040);
  ship->Create_Shield_Hit(ship->Piece_Id, enemy->Piece_Id, 0, false, true, false, 0x40A0FF, {});
  auto unit = std::make_unique<TCombatObj_Unit>();
  unit->Size = 6;
  unit->Picture_Number = 1;
  Vehicle_Unit_Types->Get_Icon_Rectangle(1, unit->Texture_Rect);
  unit->Set_Position({-45, 30, 0});
  ASSERT_TRUE(Combat_Presenter().Load_Unit_Sheet(1));
  Combat_Draw_Object_List->Add_Piece(std::move(unit), 0);
  ASSERT_TRUE(ship->Launch_Capture_Pod(enemy->Piece_Id, ship->Piece_Id, 0, 1, ship->Position, 1));
  const TCombat_Draw_Object* pod =
      Combat_Draw_Object_List->Get_Piece(Combat_Draw_Object_List->Count());
  ASSERT_TRUE(pod && pod->Get_Type_Code() == Combat_Piece_Kind::Capture_Pod);
  EXPECT_EQ(pod->Model_Count(), 1) << "the pod's model class";
  // The same draws whatever ran before in this program.
  Set_Random_Seed(41);
  Set_Display_Random_Seed(43);
  int step = 0;
  for (const int ms : {100, 400, 1200}) {
    for (; step * 20 < ms; ++step) view->Step(20);
    EXPECT_TRUE(Matches_Reference(Draw(), "game_main",
                                  "combat_exchange_" + std::to_string(ms) + "ms", 8, 150))
        << ms;
  }
}
