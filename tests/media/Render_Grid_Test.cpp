// The real backend offscreen through the drawing helper: the sector grid of
// the small test grid as the live system and the replay show it, with its
// markers, and the combat grid with the collision map's cells, a piece
// outline, the area circle and a raised selection rectangle; the pictures
// compared with their references and pixels probed where the test computes
// the lines land.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Sector_Grid_World.h"
#include "XDX_Picture_Files.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

using namespace Sector_Grid_Test;

namespace {

constexpr int Grid_Frame_Size = 128;
constexpr std::uint32_t Grid_Back = 0x000000u;
constexpr std::uint32_t Grid_Marker_Ring = 0xFF8000u;
constexpr std::uint32_t Grid_Marker_Corner = 0x00FF00u;
constexpr std::uint32_t Combat_Blue = 0x0000C8u;
constexpr std::uint32_t Combat_Free_Cell = 0x646464u;
constexpr std::uint32_t Combat_Green = 0x00C800u;
constexpr std::uint32_t Combat_Grey = 0xC8C8C8u;
constexpr std::uint32_t Combat_Red = 0xC80000u;

// The test's own rank of a state (1 unobserved, 2 observed, 3 flagged, 4 a
// detection level) and the colour table entry of a rank.
int Grid_Test_Rank(std::int32_t state) {
  if (state == -1) return 1;
  if (state == 0) return 2;
  if (state == 99) return 3;
  return state >= 1 && state <= 98 ? 4 : 0;
}
std::uint32_t Grid_Test_Rank_Colour(int rank) {
  const int entries[] = {0, 52, 53, 58, 54};
  return rank > 0 ? Table_Colour(entries[rank]) : Grid_Back;
}

struct Render_Grid : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::string folder;
  std::unique_ptr<World> world;
  TDisplay_Object* d = nullptr;
  // World units per pixel: 1 for the sector grid, 0.5 for the combat grid.
  float unit = 1;

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Grid_Frame_Size, Grid_Frame_Size);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    char pattern[] = "/tmp/ovx-grid-XXXXXX";
    folder = mkdtemp(pattern);
    Install_Host(std::make_unique<TTest_Host>(reports));
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    world = std::make_unique<World>();
    Create_Display_Object(*f->dx);
    d = Display_Object.get();
    Create_Texture_Cache(*f->dx);
    d->Force_Default_Render_States();
    Set_View(1);
  }
  void TearDown() override {
    Bitmap_Effect_List.reset();
    Free_Texture_Cache();
    Free_Display_Object();
    world.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  // Looking straight down on the plane: world (x, y) at pixel column
  // 64 + x / unit and row 63 - y / unit, every whole point at a pixel's
  // centre; heights 0 to 50 in front of the far plane.
  void Set_View(float units_per_pixel) {
    unit = units_per_pixel;
    D3DMATRIX view = Identity_Matrix();
    view._41 = view._42 = units_per_pixel / 2;
    D3DMATRIX projection = Identity_Matrix();
    projection._11 = projection._22 = 2.0f / (Grid_Frame_Size * units_per_pixel);
    projection._33 = 0.01f;
    projection._43 = 0.5f;
    f->dx->SetTransform_World(Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_VIEW, view);
    f->device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, projection);
  }
  std::uint32_t At(const TPng_Picture& frame, float x, float y) const {
    const int column = 64 + int(std::lround(x / unit)), row = 63 - int(std::lround(y / unit));
    return frame.Pixels[std::size_t(row) * frame.Width + std::size_t(column)] & 0xFFFFFFu;
  }
  ::testing::AssertionResult Is(const TPng_Picture& frame, float x, float y,
                                std::uint32_t rgb) const {
    const std::uint32_t pixel = At(frame, x, y);
    if (Render_Channel_Difference(pixel, rgb) <= 3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "world (" << x << ", " << y << ") is " << std::hex << pixel << ", wanted " << rgb;
  }
  TPng_Picture Draw_Frame(const std::function<void()>& draw) {
    f->dx->ClearViewport(0xFF000000u | Grid_Back);
    draw();
    f->dx->Flip3D();
    return f->Frame();
  }

  // The middle of each sector's two level borders in the colour of the
  // higher rank of the sectors on either side.
  void Expect_Level_Borders(const TPng_Picture& frame) const {
    for (std::int32_t i = 0; i < Sector_Count; ++i) {
      if (!In_Area(i)) continue;
      SCOPED_TRACE(testing::Message() << "sector " << i);
      const float x = float(Cell_Left(i) + Spacing);
      for (const int side : {-1, 1}) {
        const std::int32_t neighbour = i + 3 * side;
        int rank = Grid_Test_Rank(d->f_sector_states[std::size_t(i)]);
        if (neighbour >= 0 && neighbour < Sector_Count && In_Area(neighbour))
          rank = std::max(rank, Grid_Test_Rank(d->f_sector_states[std::size_t(neighbour)]));
        const float y = float(Cell_Top(i) + (side > 0 ? 2 * Spacing : 0));
        EXPECT_TRUE(Is(frame, x, y, Grid_Test_Rank_Colour(rank)));
      }
      EXPECT_TRUE(Is(frame, x, float(Cell_Top(i) + Spacing), Grid_Back));
    }
  }
  void Set_Known_States() const {
    const std::int32_t states[Sector_Count] = {-1, 0, 99, 2, 1, -1, -1, 0, -1};
    for (std::int32_t i = 0; i < Sector_Count; ++i) world->Set_Replayed_State(i, states[i]);
  }
  // The sector marker: frame 1 (the left half of a 64 x 32 picture) a ring
  // four texels wide around a black (cut out) middle with one green
  // quarter at its top left; frame 2 white.
  void Load_Marker_Effect() {
    std::vector<std::uint32_t> texels(64 * 32, 0xFFFFFFu);
    for (int ty = 0; ty < 32; ++ty)
      for (int tx = 0; tx < 32; ++tx) {
        const bool ring = tx < 4 || tx >= 28 || ty < 4 || ty >= 28;
        const bool corner = tx < 16 && ty < 16;
        texels[std::size_t(ty) * 64 + tx] =
            ring ? Grid_Marker_Ring : (corner ? Grid_Marker_Corner : 0);
      }
    std::string file = Path_Settings->Get_Effect_Picture("Marker.bmp");
    std::replace(file.begin(), file.end(), '\\', '/');
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(64, 32, texels);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Group = 1;
    effect->Bitmap_File = "Marker.bmp";
    effect->Frames = {{0, 0, 0.5f, 1}, {0.5f, 0, 1, 1}};
    Bitmap_Effect_List->Add(std::move(effect));
    d->Load_Effect_Textures();
    d->f_effect_named_30 = 1;
  }
};

TEST_F(Render_Grid, TheLiveSystemShowsEveryBorderUnobserved) {
  d->Update_Sector_Grid_States(false);
  const TPng_Picture frame = Draw_Frame([&] { d->Draw_Sector_Grid(); });
  ASSERT_EQ(frame.Width, Grid_Frame_Size);
  EXPECT_TRUE(Matches_Reference(frame, "media", "sector_grid_live", 2, 8));
  Expect_Level_Borders(frame);
}

TEST_F(Render_Grid, TheReplayShowsObservedDetectedAndFlaggedBorders) {
  Set_Known_States();
  d->Update_Sector_Grid_States(true);
  const TPng_Picture frame = Draw_Frame([&] { d->Draw_Sector_Grid(); });
  ASSERT_EQ(frame.Width, Grid_Frame_Size);
  EXPECT_TRUE(Matches_Reference(frame, "media", "sector_grid_replay", 2, 8));
  Expect_Level_Borders(frame);
}

TEST_F(Render_Grid, MarkersLieOverTheHoveredTheGivenAndTheSelectedSector) {
  Load_Marker_Effect();
  Set_Known_States();
  d->f_mouse_world = {float(Cell_Left(5) + Spacing + 3), float(Cell_Top(5) + Spacing - 4), 0};
  Current_Sector_Number = Location_Of(3);
  d->Update_Sector_Grid_States(true);
  ASSERT_EQ(d->f_hover_location, Location_Of(5));
  const TPng_Picture frame = Draw_Frame([&] {
    d->Draw_Sector_Grid();
    d->Draw_Sector_Markers(true, Location_Of(1));
  });
  ASSERT_EQ(frame.Width, Grid_Frame_Size);
  EXPECT_TRUE(Matches_Reference(frame, "media", "sector_grid_markers", 2, 12));
  // Each marker spans 22 units either side of its sector's centre: the
  // ring 2 units inside its left and right edges, the picture's top left
  // quarter at the lower right of the centre, the middle cut out.
  for (const std::int32_t i : {5, 1, 3}) {
    SCOPED_TRACE(testing::Message() << "sector " << i);
    const float cx = float(Cell_Left(i) + Spacing), cy = float(Cell_Top(i) + Spacing);
    EXPECT_TRUE(Is(frame, cx - 20, cy, Grid_Marker_Ring));
    EXPECT_TRUE(Is(frame, cx + 20, cy + 5, Grid_Marker_Ring));
    EXPECT_TRUE(Is(frame, cx + 8, cy - 8, Grid_Marker_Corner));
    EXPECT_TRUE(Is(frame, cx - 8, cy + 8, Grid_Back));
  }
}

struct Render_Combat_Grid : Render_Grid {
  void SetUp() override {
    Render_Grid::SetUp();
    if (!f->dx) return;
    Set_View(0.5f);
    // A collision map of 9 x 9 cells of 5 from -20 to 25.
    Game_Settings->Space_Combat_Scale = 20;
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_show_collision_map = true;
    Add_Ship(2, 1, -12, 8, 6);    // the outlined piece of the picture
    Add_Ship(10, 1, -26, 28, 3);  // own and alone
    Add_Ship(11, 2, 26, 28, 3);   // foreign
    Add_Ship(12, 1, -26, -28, 3);
    Add_Ship(13, 1, -24, -28, 3);  // overlapping 12
  }
  void Add_Ship(std::int32_t id, std::uint16_t owner, float x, float y, float radius) const {
    auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
    piece->Owner_Empire = owner;
    piece->Set_Position({x, y, 10});
    piece->Set_Radius(radius);
    Combat_Draw_Object_List->Add_Piece(std::move(piece), id);
  }
  TPng_Picture Draw_Combat(bool show_piece, std::int32_t piece_id) {
    return Draw_Frame([&] {
      float x0 = 0, y0 = 0, z = 0;
      d->Compute_Combat_Grid_Extent(x0, y0, z);
      d->Draw_Combat_Grid(show_piece, piece_id, x0, y0, z);
    });
  }
};

TEST_F(Render_Combat_Grid, TheGridTheMapCellsAndAPieceOutline) {
  TCombat_Space_Collision_Map& map = *Combat_Draw_Object_List->Space_Map();
  map.Add_Piece(2, 3, 2);
  map.Add_Piece(6, 6, 10);
  const TPng_Picture frame = Draw_Frame([&] {
    d->Draw_Combat_Area_Circle();
    float x0 = 0, y0 = 0, z = 0;
    d->Compute_Combat_Grid_Extent(x0, y0, z);
    d->Draw_Combat_Grid(true, 2, x0, y0, z);
    d->Draw_Selection_Rectangle({4, -30, 0}, {30, -22, 0}, true);
  });
  ASSERT_EQ(frame.Width, Grid_Frame_Size);
  EXPECT_TRUE(Matches_Reference(frame, "media", "combat_grid_cells", 2, 12));
  // Grid lines every 20 from -680 and -500, seen outside the map.
  EXPECT_TRUE(Is(frame, 0, -28, Combat_Blue));
  EXPECT_TRUE(Is(frame, -28, -20, Combat_Blue));
  EXPECT_TRUE(Is(frame, 20, 30, Combat_Blue));
  // Cell (0, 0) is free; cell (2, 3), from (-10, -5), has a piece; the
  // lines between cells lie in front of the grid's.
  EXPECT_TRUE(Is(frame, -17.5f, -20, Combat_Free_Cell));
  EXPECT_TRUE(Is(frame, -7.5f, -5, Combat_Green));
  EXPECT_TRUE(Is(frame, 12.5f, 10, Combat_Green));
  EXPECT_TRUE(Is(frame, 0, 12.5f, Combat_Free_Cell));
  // Piece 2's square from (-18, 2) to (-6, 14), alone: grey.
  EXPECT_TRUE(Is(frame, -8, 14, Combat_Grey));
  EXPECT_TRUE(Is(frame, -18, 8, Combat_Grey));
  EXPECT_TRUE(Is(frame, -12, 8, Grid_Back));
  // The raised rectangle's top and right edges.
  EXPECT_TRUE(Is(frame, 10, -22, Combat_Grey));
  EXPECT_TRUE(Is(frame, 30, -26, Combat_Grey));
}

TEST_F(Render_Combat_Grid, TheOutlineColourFollowsTheChosenOrHoveredPiece) {
  struct Case {
    const char* name;
    bool show_piece;
    std::int32_t piece_id, hovered;
    float x, y;  // a point on the outline's upper edge
    std::uint32_t colour;
  };
  const Case cases[] = {
      {"chosen, alone", true, 10, 0, -26, 31, Combat_Grey},
      {"chosen, overlapping", true, 12, 0, -26, -25, Combat_Red},
      {"hovered, own", true, 0, 10, -26, 31, Combat_Green},
      {"hovered, own and overlapping", true, 0, 12, -26, -25, Combat_Green},
      {"hovered, foreign", true, 0, 11, 26, 31, Combat_Red},
      {"none hovered", true, 0, 0, -26, 31, Grid_Back},
      {"not shown", false, 10, 0, -26, 31, Grid_Back},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d->f_hover_space_piece = c.hovered;
    const TPng_Picture frame = Draw_Combat(c.show_piece, c.piece_id);
    EXPECT_TRUE(Is(frame, c.x, c.y, c.colour));
    EXPECT_TRUE(Is(frame, 0, -28, Combat_Blue));
  }
}

}  // namespace
