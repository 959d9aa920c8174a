// The ground combat drawn offscreen as the main screen draws it: the
// battlefield of the combat fixture's home planet (its planet id seeds the
// map) matches its reference pictures from two camera places; a road end
// turned by 0, 90, 180 and 270 degrees opens where the rotation table puts
// it; the grid lines lie on the pixel columns projected from the origin; a
// fallen piece's mark shows at its place;
// the planet's ground sector view, opened, drawn and closed, leaves the
// saved game byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "combat/Combat_Display_Ground.h"
#include "combat/Combat_Ground_Render.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Collision_Map.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "display/Display_Host.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "game/form/FrmMain.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Combat_War_Sector.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"

namespace {

// The picture size belongs to the reference pictures and to the pixel checks below; changing it
// means making the references again.
constexpr int Ground_Render_Width = 320, Ground_Render_Height = 240;
// Loading and freeing use the same group number, so Close releases the effects that Open loaded.
constexpr std::uint8_t Ground_Effects_Group = 2;

// Opens the ground display on the fixture's home planet without a main screen. A test places the
// camera, draws, and reads pixels from the finished frame, finding them by projecting ground
// points through the same camera.
class Combat_Ground_Pictures : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(Ground_Render_Width, Ground_Render_Height);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Install_Host(std::make_unique<TDisplay_Host>(*framework->dx, framework->form));
    Create_Display_Managers();
    Display_Object->Load_Effect_Textures();
    ASSERT_TRUE(Make_Combat_Fixture_Game(place));
    Current_Empire_Number = 1;
    // Both random generators get a fixed seed before the scene is made, so that what they decide
    // comes out the same on each run and can be held against stored pictures.
    Set_Random_Seed(977);
    Set_Display_Random_Seed(977);
    if (!Opens_A_View()) Open(false);
  }
  void TearDown() override {
    // Close returns at once when no display is open, so this also suits a skipped test and one
    // that has already closed its view. It comes before the managers and the device are freed,
    // since closing still works on the scene and its textures.
    Close();
    Game_Options->Set_Defaults();
    Free_Display_Managers();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    framework.reset();
  }
  // The test that opens a sector view itself.
  static bool Opens_A_View() {
    // The choice hangs on the test's name: without "Sector_View" in it, SetUp opens the combat
    // before the body runs, and the body could no longer record the state before opening.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.find("Sector_View") != std::string::npos;
  }
  // The home planet's ground combat, or its sector view, as the main screen
  // opens them.
  void Open(bool sector_view) {
    display = std::make_unique<TCombat_Ground_Display>(framework->dx.get(), nullptr, nullptr);
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    entry.System_Id = home.System;
    entry.Sector = home.Sector;
    entry.Planet_Id = home.Id;
    entry.Ground = true;
    entry.Sector_View = sector_view;
    // A failed assertion leaves only this method, not its caller. When SetUp called it, the fatal
    // failure still keeps the test body from running.
    ASSERT_TRUE(display->Init_Values(entry));
    Load_Bitmap_Effects(Ground_Effects_Group, true,
                        sector_view ? Path_Settings->Get_Ground_Sector_View_Effects_File()
                                    : Path_Settings->Get_Ground_Combat_Effects_File());
    display->Load_Effect_Textures();
    display->Create_Scene(true);
    ASSERT_TRUE(display->Load_Pieces(entry));
  }
  void Close() {
    if (!display) return;
    display->Destroy_Scene(true);
    display->Free_Values();
    display->Free_Pieces();
    Free_Bitmap_Effects_Of_Group(Ground_Effects_Group);
    display->Free_Combat_Textures();
    display.reset();
  }
  // The camera as the main screen places it over (x, y).
  void Place_Camera(int mode, float x, float y, float distance) {
    TCamera_View view;
    view.Camera_Mode = mode;
    view.View_X = x;
    view.View_Y = y;
    view.View_Distance = distance;
    const TCamera_Place place_ = Camera_For_Mode(view);
    TXDirectX& dx = *framework->dx;
    // The field of view is pi/4, or 45 degrees, with the near plane at 1 and the far plane at
    // 20000.
    dx.SetTransform_Projection(float(std::numbers::pi / 4), 1.0f, 20000.0f);
    dx.SetTransform_View(place_.Eye, place_.At, place_.Up);
    dx.SetTransform_World(Identity_Matrix());
    Display_Object->Set_Camera(place_.Eye, place_.At, place_.Up);
    dx.ClearViewport(0xFF000000u);
    Display_Object->Force_Default_Render_States();
  }
  TPng_Picture Draw(int mode, float x, float y, float distance) {
    Place_Camera(mode, x, y, distance);
    display->Render(true, std::int16_t(mode), 0, false);
    // The frame is read after the flip, so the picture holds the completed drawing.
    framework->dx->Flip3D();
    return framework->Frame();
  }
  TPng_Picture Frame() {
    framework->dx->Flip3D();
    return framework->Frame();
  }
  static bool Project(const TVector3& point, double& sx, double& sy) {
    // Uses the transforms in force at the moment of the call, so a point must be projected before
    // the camera is moved away from the picture being examined.
    D3DMATRIX world, look, projection, viewport;
    Display_Object->Get_Transforms(world, look, projection, viewport);
    return TDisplay_Object::Project_Point(world, look, projection, viewport,
                                          {point.X, point.Y, point.Z}, sx, sy);
  }
  static std::uint32_t Pixel(const TPng_Picture& frame, int x, int y) {
    // Pixels lie row by row: in a frame 320 wide, (5, 2) is entry 645. The mask drops the top
    // byte, so comparisons see colour alone. There is no range check; the caller must stay inside
    // the frame.
    return frame.Pixels[std::size_t(y) * frame.Width + std::size_t(x)] & 0xFFFFFFu;
  }
  static int Brightness(std::uint32_t p) {
    // The sum of the three colour bytes, from 0 for black to 765 for white.
    return int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF);
  }

  // Declared before the display, so the device is destroyed after it.
  std::unique_ptr<Render_Test_Framework> framework;
  TCombat_Fixture_Place place;
  TCombat_Entry entry;
  std::unique_ptr<TCombat_Ground_Display> display;
};

}  // namespace

TEST_F(Combat_Ground_Pictures, The_Battlefield_Matches_Its_Pictures_From_Two_Camera_Places) {
  ASSERT_TRUE(Ground_Scene_State.Surface);
  // These checks make an empty battlefield fail here, with a plainer cause than a picture that
  // does not match.
  ASSERT_GT(Ground_Scene_State.Surface->Get_Ground_Surface_Index(), 0);
  ASSERT_FALSE(Ground_Scene_State.Quads.empty());
  EXPECT_TRUE(Matches_Reference(Draw(10, 0, 0, 250), "game_main", "combat_ground_centre", 8, 200));
  EXPECT_TRUE(
      Matches_Reference(Draw(10, -100, 90, 120), "game_main", "combat_ground_corner", 8, 200));
}

TEST_F(Combat_Ground_Pictures, A_Road_End_Opens_Where_The_Rotation_Table_Turns_It) {
  // The dead end whose picture opens north (its first road tile).
  std::int32_t slot = 0;
  for (const TRoadTextureType& road : Ground_Surface_Details->Road_Textures)
    if (road.Directions == std::array<bool, 4>{true, false, false, false}) slot = road.Texture_Slot;
  ASSERT_GT(slot, 0);
  struct Case {
    std::int32_t rotation;
    int open;  // the side the road runs out of: 0 north, 1 east, 2 south, 3 west
  };
  // One probe point towards each side, 40 from the centre, in the order of the numbers in open.
  // The road is darker than the ground around it, so the darkest probe is the side it runs out of.
  const TVector3 sides[4] = {{0, 40, 0}, {40, 0, 0}, {0, -40, 0}, {-40, 0, 0}};
  // Each quarter turn moves the opening one side clockwise: 0 leaves it north, 90 gives east, 180
  // south and 270 west.
  for (const Case& c : {Case{0, 0}, Case{90, 1}, Case{180, 2}, Case{270, 3}}) {
    std::vector<TGround_Quad> quads;
    Add_Ground_Quad(quads, slot, {0, 0, 0}, c.rotation, 45);
    Place_Camera(11, 0, 0, 150);
    // The quad is drawn by itself on the cleared frame, so no neighbouring ground can disturb the
    // probes.
    Draw_Ground_Quads(*Display_Object, quads, {-100, -100, 100, 100}, 10);
    const TPng_Picture frame = Frame();
    // The start value of 1048576 is above the highest brightness of 765, so the first probe is
    // always taken.
    int darkest = -1, least = 1 << 20;
    for (int side = 0; side < 4; ++side) {
      double sx = 0, sy = 0;
      ASSERT_TRUE(Project(sides[side], sx, sy));
      const int b = Brightness(Pixel(frame, int(std::lround(sx)), int(std::lround(sy))));
      if (b < least) {
        least = b;
        darkest = side;
      }
    }
    EXPECT_EQ(darkest, c.open) << "rotation " << c.rotation;
  }
}

TEST_F(Combat_Ground_Pictures, The_Grid_Lines_Lie_On_The_Columns_Projected_From_The_Origin) {
  const TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
  // Switches the grid on for this drawing; TearDown restores the default.
  Game_Options->f_ground_combat_option = true;
  const TPng_Picture frame = Draw(11, 0, 0, 250);
  // A grid square spans two map cells each way. With 40 columns of width 10, that makes 20 squares
  // of 20, an origin of -200, and lines at -200, -180 and so on up to 200.
  const std::int32_t tc = map.Columns / 2, tw = map.Cell_Width * 2;
  const float origin = -std::trunc(float(tc * tw) / 2);
  int found = 0, tried = 0;
  // The end is included, because tc squares have tc + 1 lines.
  for (std::int32_t h = 0; h <= tc; ++h) {
    double sx = 0, sy = 0;
    if (!Project({origin + float(h * tw), 3, -0.01f}, sx, sy)) continue;
    // Keeps the three pixels read below inside the frame: sx from 2 to 317 reads columns 1 to 318
    // of 0 to 319.
    if (sx < 2 || sx > Ground_Render_Width - 3) continue;
    ++tried;
    bool blue = false;
    // A thin line may land one pixel beside the rounded column, so its neighbours count too.
    for (int dx = -1; dx <= 1 && !blue; ++dx) {
      const std::uint32_t p = Pixel(frame, int(std::lround(sx)) + dx, int(std::lround(sy)));
      blue = (p & 0xFF) > 150 && (p >> 16 & 0xFF) < 60 && (p >> 8 & 0xFF) < 60;
    }
    found += blue ? 1 : 0;
  }
  // Without this, a camera that saw no lines would pass with 0 found of 0 tried.
  EXPECT_GT(tried, 5);
  EXPECT_EQ(found, tried);
}

TEST_F(Combat_Ground_Pictures, A_Mark_Shows_Where_The_Fallen_Piece_Lay) {
  ASSERT_FALSE(Ground_Scene_State.Mark_Textures_1.empty()) << "the first mark pictures load";
  Combat_Running = false;
  const TVector3 place{-45, 35, 0};
  // Taken before the mark is added and with the same camera, so the same pixel can be compared in
  // both pictures.
  const TPng_Picture plain = Draw(11, -45, 35, 60);
  ASSERT_EQ(Add_Ground_Mark(place, 1, 6), 1);
  const TPng_Picture marked = Draw(11, -45, 35, 60);
  double sx = 0, sy = 0;
  ASSERT_TRUE(Project({place.X, place.Y, -0.005f}, sx, sy));
  const int cx = int(std::lround(sx)), cy = int(std::lround(sy));
  EXPECT_NE(Pixel(marked, cx, cy), Pixel(plain, cx, cy)) << "the mark at its centre";
  // Well outside the mark's square nothing changed.
  double ex = 0, ey = 0;
  ASSERT_TRUE(Project({place.X + 15, place.Y, -0.005f}, ex, ey));
  EXPECT_EQ(Pixel(marked, int(std::lround(ex)), int(std::lround(ey))),
            Pixel(plain, int(std::lround(ex)), int(std::lround(ey))));
}

TEST_F(Combat_Ground_Pictures, A_Ground_Sector_View_Leaves_The_Saved_Game_As_It_Was) {
  // What the view could change: the places, facings and stores of the
  // planet's cargo and the game's random seed.
  auto ground_facts = [] {
    // The planet is looked up anew on each call, so the facts describe the game as it stands at
    // that moment.
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    std::vector<std::string> facts{std::to_string(Get_Random_Seed())};
    for (std::int32_t n = 1; n <= home.Get_Cargo()->Count(); ++n) {
      const TCargo_Item& item = *home.Get_Cargo()->Get_Item(n);
      std::ostringstream fact;
      fact << item.Id << ": " << item.Has_Position << " " << item.Position.X << ", "
           << item.Position.Y << ", " << item.Position.Z << " turned " << item.Facing;
      // Supplies and ordnance are read for units alone; other cargo gives just its place and
      // facing.
      if (item.Get_Kind() == Cargo_Kind::Unit)
        fact << " stores " << item.Get_Unit_Supplies() << ", " << item.Get_Unit_Ordnance();
      facts.push_back(fact.str());
    }
    return facts;
  };
  // A planet laid out afresh: its items have no ground places yet.
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  for (std::int32_t n = 1; n <= home.Get_Cargo()->Count(); ++n)
    home.Get_Cargo()->Get_Item(n)->Has_Position = false;
  const std::vector<std::string> before = ground_facts();
  const std::string game_before = War_Game_Bytes();
  // Two empty strings would compare equal at the end and prove nothing.
  ASSERT_FALSE(game_before.empty());
  Open(true);
  ASSERT_TRUE(Combat_Draw_Object_List);
  EXPECT_GT(Combat_Draw_Object_List->Count(), 0);
  // Shows that the view really changes the game while it is open. Otherwise the equality after
  // closing would hold without anything having been put back.
  EXPECT_NE(ground_facts(), before) << "the view lays the pieces out on the ground";
  // Ten steps of 20 ms let the view run for 200 ms before it is drawn.
  for (int frame = 0; frame < 10; ++frame) {
    display->Timer_Fired(true, 20);
    display->Frame_Move(true);
  }
  Draw(20, 0, 0, 250);
  // The comparison must wait for this, since the cargo still has the view's places until it
  // closes.
  Close();
  EXPECT_EQ(ground_facts(), before);
  const std::string game_after = War_Game_Bytes();
  // Giving both ends stops the search at the shorter string. If one is the beginning of the other,
  // the position reported is the shorter length.
  const auto differ =
      std::mismatch(game_after.begin(), game_after.end(), game_before.begin(), game_before.end());
  EXPECT_TRUE(game_after == game_before)
      << "the saved game differs from byte " << (differ.first - game_after.begin()) << " of "
      << game_after.size() << " (" << game_before.size() << " before)";
}
