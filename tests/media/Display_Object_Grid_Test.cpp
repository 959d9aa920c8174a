// The drawing helper's sector grid and combat grid values: the hover test
// of a sector's hexagon, the states of the live and the replayed system,
// the shared border lines, the rank colours of a shared border, sector 0's
// border, the markers' light and tint, and the combat grid's extent over
// the collision map with its batch limit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "Display_Object_Fixture.h"
#include "Sector_Grid_World.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XFile_List.h"

using namespace Display_Object_Test;
using namespace Sector_Grid_Test;

namespace {

TEST(Display_Object_Sector_Cell, PointsInsideTheHexagonOfTheCell) {
  struct Case {
    float d, e;
    bool inside;
  };
  // Spacing 40: the corners lie at (0, 40), (20, 0), (60, 0), (80, 40),
  // (60, 80) and (20, 80) of the 80 x 80 cell.
  const Case cases[] = {
      {5, 40, true},    // left corner's height, just right of it
      {5, 75, false},   // below the lower left edge (5 < 17.5)
      {19, 75, true},   // above it (19 > 17.5)
      {5, 5, false},    // above the upper left edge
      {0, 40, false},   // the left corner itself
      {40, 0, true},    // the middle of the top edge
      {40, 80, true},   // the middle of the bottom edge
      {75, 40, true},   // right corner's height
      {79, 75, false},  // beside the lower right edge
      {79, 5, false},   // beside the upper right edge
      {81, 40, false},  // right of the cell
      {40, -1, false},  // above the cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.d << ", " << c.e << ")");
    EXPECT_EQ(TDisplay_Object::Is_In_Sector_Cell(c.d, c.e, 40), c.inside);
  }
}

struct Display_Object_Grid : Display_Object_Fixture {
  World world;
  TDisplay_Object* d = nullptr;
  Display_Object_Grid() { d = &Create(); }

  // Both ends of the sector's edge (1..6) as the build stored them.
  std::pair<D3DLVERTEX, D3DLVERTEX> Edge(std::int32_t index, int edge) const {
    const auto& ends = d->f_sector_edges[std::size_t(index)][std::size_t(edge - 1)];
    return {d->f_grid_vertices[std::size_t(ends[0])], d->f_grid_vertices[std::size_t(ends[1])]};
  }
};

TEST_F(Display_Object_Grid, StatesOfTheLiveAndTheReplayedSystemAndTheHoveredSector) {
  // The live system has no sight yet: every sector of the area is
  // unobserved. The mouse lies at the centre of sector 5's cell.
  d->f_mouse_world = {float(Cell_Left(5) + Spacing), float(Cell_Top(5) + Spacing), 0};
  d->Update_Sector_Grid_States(false);
  ASSERT_EQ(d->f_sector_states.size(), std::size_t(Sector_Count) + 1);
  for (std::int32_t i = 0; i < Sector_Count; ++i) {
    SCOPED_TRACE(testing::Message() << "sector " << i);
    EXPECT_EQ(d->f_sector_states[std::size_t(i)], In_Area(i) ? -1 : -2);
  }
  EXPECT_EQ(d->f_hover_sector_x, Cell_Left(5));
  EXPECT_EQ(d->f_hover_sector_y, Cell_Top(5));
  EXPECT_EQ(d->f_hover_location, Location_Of(5));

  // The replay's copy: observed, a detection level, the flag (which wins
  // over a level). The mouse over sector 8, outside the area: no hover.
  world.Set_Replayed_State(0, 0);
  world.Set_Replayed_State(1, 2);
  world.Set_Replayed_State(2, 99);
  Movement_Replay_Systems->Get_System(1)->Set_Sector_Detection(1, Location_Of(3), 5, true);
  d->f_mouse_world = {float(Cell_Left(8) + Spacing), float(Cell_Top(8) + Spacing), 0};
  d->Update_Sector_Grid_States(true);
  const std::int32_t expected[Sector_Count] = {0, 2, 99, 99, -1, -1, -2, -1, -2};
  for (std::int32_t i = 0; i < Sector_Count; ++i) {
    SCOPED_TRACE(testing::Message() << "sector " << i);
    EXPECT_EQ(d->f_sector_states[std::size_t(i)], expected[i]);
  }
  EXPECT_EQ(d->f_hover_sector_x, TDisplay_Object::No_Hover_Sector);
  EXPECT_EQ(d->f_hover_location, 0);

  // Without the shown system the states stay; without settings only the
  // hover is cleared.
  d->f_mouse_world = {float(Cell_Left(4) + Spacing), float(Cell_Top(4) + Spacing), 0};
  Current_System_Number = 2;
  d->Update_Sector_Grid_States(true);
  EXPECT_EQ(d->f_sector_states[2], 99);
  EXPECT_EQ(d->f_hover_location, 0);
  Current_System_Number = 1;
  Movement_Replay_Systems.reset();
  d->Update_Sector_Grid_States(true);
  EXPECT_EQ(d->f_sector_states[1], 2);
  d->Update_Sector_Grid_States(false);
  EXPECT_EQ(d->f_hover_location, Location_Of(4));
  Game_Settings.reset();
  d->Update_Sector_Grid_States(false);
  EXPECT_EQ(d->f_hover_location, 0);
  EXPECT_EQ(d->f_hover_sector_y, TDisplay_Object::No_Hover_Sector);
}

TEST_F(Display_Object_Grid, EveryBorderLineIsStoredOnceAndSharedByBothSectors) {
  d->Build_Sector_Grid();
  // The hexagons' corners as the test computes them, each line counted once
  // whichever way round.
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> lines;
  for (std::int32_t i = 0; i < Sector_Count; ++i) {
    if (!In_Area(i)) continue;
    const int r = Cell_Left(i), t = Cell_Top(i), s = Spacing;
    const std::pair<int, int> corners[6] = {
        {r, t + s},         {r + s / 2, t + 2 * s}, {r + 3 * s / 2, t + 2 * s},
        {r + 2 * s, t + s}, {r + 3 * s / 2, t},     {r + s / 2, t}};
    for (int edge = 1; edge <= 6; ++edge) {
      SCOPED_TRACE(testing::Message() << "sector " << i << " edge " << edge);
      const auto& from = corners[edge - 1];
      const auto& to = corners[edge % 6];
      lines.insert(std::minmax(from, to));
      const auto [a, b] = Edge(i, edge);
      EXPECT_EQ(a.x, float(from.first));
      EXPECT_EQ(a.y, float(from.second));
      EXPECT_EQ(b.x, float(to.first));
      EXPECT_EQ(b.y, float(to.second));
      EXPECT_EQ(a.z, 0) << "on the plane of the objects' sector positions";
      EXPECT_EQ(a.color, Table_Colour(52));
    }
  }
  EXPECT_EQ(d->f_grid_vertex_count, 2 * std::int32_t(lines.size()));
  EXPECT_EQ(d->f_grid_vertices.size(), 2 * lines.size() + 1);
  // Sector 4's sixth edge is sector 0's third, the other way round.
  const auto& third = d->f_sector_edges[0][2];
  const auto& sixth = d->f_sector_edges[4][5];
  EXPECT_EQ(sixth[0], third[1]);
  EXPECT_EQ(sixth[1], third[0]);
}

TEST_F(Display_Object_Grid, ASharedBorderTakesTheColourOfTheHigherRank) {
  // Sector 0's third edge is sector 4's sixth. Detected (colour 54) over
  // flagged (58) over observed (53) over unobserved (52), in either order.
  struct Case {
    std::int32_t a, b;
    int colour;
  };
  const Case cases[] = {{-1, 2, 54}, {2, -1, 54}, {-1, 0, 53},  {0, 99, 58},
                        {99, 0, 58}, {99, 7, 54}, {-1, -1, 52}, {98, 1, 54}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "states " << c.a << " and " << c.b);
    d->f_sector_states.assign(std::size_t(Sector_Count) + 1, -1);
    d->f_sector_states[0] = c.a;
    d->f_sector_states[4] = c.b;
    d->Draw_Sector_Grid();
    const auto [from, to] = Edge(0, 3);
    EXPECT_EQ(from.color, Table_Colour(c.colour));
    EXPECT_EQ(to.color, Table_Colour(c.colour));
  }
  EXPECT_EQ(TDisplay_Object::Sector_State_Color(2), Game_Settings->Map_Color_3);
}

TEST_F(Display_Object_Grid, SectorZeroHasItsBorderAndNoPhantomSectorColoursVertexZero) {
  // Every sector unobserved: sector 0's six edges all show colour 52. The
  // unfilled state entry after the last sector is not drawn, so vertex 0
  // (sector 0's first corner) keeps colour 52 rather than the observed 53.
  d->Update_Sector_Grid_States(false);
  d->f_sector_states[Sector_Count] = 0;
  d->Draw_Sector_Grid();
  for (int edge = 1; edge <= 6; ++edge) {
    SCOPED_TRACE(testing::Message() << "edge " << edge);
    const auto [from, to] = Edge(0, edge);
    EXPECT_EQ(from.color, Table_Colour(52));
    EXPECT_EQ(to.color, Table_Colour(52));
  }
  EXPECT_EQ(d->f_grid_vertices[0].color, Table_Colour(52));
  // Sectors outside the area colour nothing: only area sectors' lines exist.
  for (std::int32_t n = 0; n < d->f_grid_vertex_count; ++n)
    EXPECT_NE(d->f_grid_vertices[std::size_t(n)].color, 0u) << "vertex " << n;
}

struct Grid_Test_Light : TModel_Point_Light {
  bool on = true;
  std::vector<bool> changes;
  bool Is_Light_On() const override { return on; }
  void Set_Light_On(bool value) override {
    on = value;
    changes.push_back(value);
  }
};

TEST_F(Display_Object_Grid, MarkersTurnTheLightOffAndTintWithTheirColour) {
  Grid_Test_Light light;
  d->f_marker_light = &light;
  Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  Bitmap_Effect_List->Add(std::make_unique<TBitmap_Effect>());
  // No marker effect: nothing is drawn.
  Current_Sector_Number = Location_Of(4);
  d->Draw_Sector_Markers(true, Location_Of(1));
  EXPECT_TRUE(light.changes.empty());
  // The hovered sector and the given location in colour 56, the selected
  // location last in colour 57; the light comes back on after each.
  d->f_effect_named_30 = 1;
  d->f_mouse_world = {float(Cell_Left(5) + Spacing), float(Cell_Top(5) + Spacing), 0};
  d->Update_Sector_Grid_States(false);
  d->Draw_Sector_Markers(true, Location_Of(1));
  EXPECT_EQ(light.changes, (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_EQ(d->f_rs_ambient, Table_Colour(57));
  EXPECT_TRUE(d->f_rs_lighting);
  // Without show hover and the selected location only the given one; an
  // effect number past the list draws nothing.
  light.changes.clear();
  Current_Sector_Number = 0;
  d->Draw_Sector_Markers(false, Location_Of(1));
  EXPECT_EQ(light.changes.size(), 2u);
  EXPECT_EQ(d->f_rs_ambient, Table_Colour(56));
  light.changes.clear();
  d->Draw_Sector_Marker({0, 0, 9.99f}, 2, Table_Colour(57));
  EXPECT_TRUE(light.changes.empty());
  Bitmap_Effect_List.reset();
}

TEST_F(Display_Object_Grid, TheCombatGridCoversTheCollisionMapCentredOnZero) {
  struct Case {
    const char* name;
    bool pieces;
    std::int32_t origin_column, column_count;  // cells of 5 across; rows as built
    std::int32_t columns;
    float x0;
  };
  // The map's rows reach from -1000 to 1000 with the settings' default
  // radius: 100 rows from y -1000 unless told.
  const Case cases[] = {
      {"no piece list", false, 0, 0, 68, -680},
      {"the default map", true, -200, 400, 100, -1000},
      {"-800 to 700", true, -160, 300, 80, -800},
      {"right edge 1450, raised to even", true, -10, 300, 146, -1460},
      {"odd left edge lowered", true, -161, 300, 82, -820},
      {"inside the default grid", true, -20, 40, 68, -680},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Combat_Draw_Object_List.reset();
    if (c.pieces) {
      Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
      Combat_Draw_Object_List->Create_Space_Collision_Map();
      TCombat_Space_Collision_Map& map = *Combat_Draw_Object_List->Space_Map();
      map.Origin_Column = c.origin_column;
      map.Column_Count = c.column_count;
    }
    float x0 = 0, y0 = 0, z = 0;
    d->Compute_Combat_Grid_Extent(x0, y0, z);
    EXPECT_EQ(d->f_grid_cell_size, 20);
    EXPECT_EQ(d->f_grid_columns, c.columns);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(d->f_grid_rows, c.pieces ? 100 : 50);
    EXPECT_EQ(y0, c.pieces ? -1000 : -500);
    EXPECT_EQ(z, 10);
  }
  // Without game settings the values stay as they were set.
  Game_Settings.reset();
  d->Set_Grid_Values(5, 6, 7);
  float x0 = 1, y0 = 2, z = 3;
  d->Compute_Combat_Grid_Extent(x0, y0, z);
  EXPECT_EQ(d->f_grid_columns, 6);
  EXPECT_EQ(x0, 1);
}

TEST_F(Display_Object_Grid, GridLinesBeyondTheBatchLimitAreDropped) {
  // 1,501 column lines: the batch takes 999 of them (1,998 vertices); the
  // one row line then fills the buffer's first two vertices again.
  d->Set_Grid_Values(2, 1500, 0);
  const D3DLVERTEX untouched = Make_D3DLVertex(1, 2, 3, 4, 5, 6, 7);
  d->f_line_vertices[1998] = untouched;
  d->Draw_Combat_Grid(false, 0, -100, -50, 10);
  EXPECT_EQ(d->f_line_vertices[1996].x, -100 + 998 * 2);
  EXPECT_EQ(d->f_line_vertices[1997].y, -50);
  EXPECT_EQ(d->f_line_vertices[1997].color, 200u);
  EXPECT_EQ(d->f_line_vertices[1998].x, untouched.x);
  EXPECT_EQ(d->f_line_vertices[1].x, -100 + 1500 * 2);
  EXPECT_EQ(d->f_line_vertices[2].x, -100 + 2);
}

}  // namespace
