// The ground collision map: cells of world positions, marking with its
// overflow lists and their limits, rebuilding from the static layer, the
// cell, area and id look-ups; and the route search around blocked cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Path_Search.h"

namespace {

using TMap = TCombat_Ground_Collision_Map;

TEST(Ground_Collision_Map, DefaultMapAndTheCellsOfPositions) {
  TMap map;
  EXPECT_EQ(map.Columns, 60);
  EXPECT_EQ(map.Rows, 60);
  EXPECT_EQ(map.Cell_Width, 5);
  EXPECT_EQ(map.Origin_X, -30);
  const struct {
    float x, y;
    std::int32_t column, row;                  // as computed
    std::int32_t clamped_column, clamped_row;  // after clamping
  } cases[] = {
      {0, 0, 30, 30, 30, 30},           {-150, -150, 0, 0, 0, 0},      {151, 0, 60, 30, 60, 30},
      {149.9f, 149.9f, 59, 59, 59, 59}, {-151, 2, 0, 30, 0, 30},  // -0.2 truncates toward zero
      {-160, 400, -2, 110, 0, 60},      {4.9f, -0.1f, 30, 29, 30, 29},
  };
  for (const auto& c : cases) {
    std::int32_t column = map.Column_Of(c.x), row = map.Row_Of(c.y);
    EXPECT_EQ(column, c.column) << c.x;
    EXPECT_EQ(row, c.row) << c.y;
    map.Clamp_Cell(column, row);
    EXPECT_EQ(column, c.clamped_column) << c.x;
    EXPECT_EQ(row, c.clamped_row) << c.y;
  }
  const TVector3 centre = map.Cell_Centre(30, 30);
  EXPECT_FLOAT_EQ(centre.X, 2.5f);
  EXPECT_FLOAT_EQ(centre.Y, 2.5f);
  EXPECT_EQ(map.Column_Of(centre.X), 30);
}

TEST(Ground_Collision_Map, TinyTilesStillGiveCellsOfOneUnit) {
  TMap map;
  map.Reset_To(4, 3, 1.0f, 0.5f);
  EXPECT_EQ(map.Columns, 8);
  EXPECT_EQ(map.Rows, 6);
  EXPECT_EQ(map.Cell_Width, 1);
  EXPECT_EQ(map.Cell_Depth, 1);
  EXPECT_EQ(map.Column_Of(0), 4);
}

TEST(Ground_Collision_Map, SharedCellsBecomeListsOfAtMostTenIds) {
  const struct {
    std::int32_t marks;
    std::vector<std::int32_t> kept;
  } cases[] = {
      {1, {}},  // a single id stays in the cell itself
      {2, {1, 2}},
      {4, {1, 2, 3, 4}},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // the eleventh is dropped
  };
  for (const auto& c : cases) {
    TMap map;
    for (std::int32_t id = 1; id <= c.marks; ++id) map.Mark_Cell(7, 9, id);
    if (c.kept.empty()) {
      EXPECT_EQ(map.Get_Cell(7, 9), 1);
      continue;
    }
    ASSERT_EQ(map.Get_Cell(7, 9), TMap::List_Base + 1) << c.marks;
    EXPECT_EQ(map.Get_List(1), c.kept) << c.marks;
    EXPECT_EQ(map.Lists_Used, 1);
  }
}

TEST(Ground_Collision_Map, WithEveryListHandedOutACellKeepsItsFirstId) {
  TMap map;
  map.Reset_To(40, 40, 10, 10);  // 81 x 81 cells, more than there are lists
  std::int32_t shared = 0;
  for (std::int32_t c = 0; c <= map.Columns && shared <= TMap::List_Capacity; ++c)
    for (std::int32_t r = 0; r <= map.Rows && shared <= TMap::List_Capacity; ++r, ++shared) {
      map.Mark_Cell(c, r, 100);
      map.Mark_Cell(c, r, 200);
    }
  EXPECT_EQ(map.Lists_Used, TMap::List_Capacity);
  // Cell number 5,001 in column-major order is (61, 59): it found no list.
  EXPECT_EQ(map.Get_Cell(61, 59), 100);
  EXPECT_EQ(map.Get_Cell(61, 58), TMap::List_Base + TMap::List_Capacity);
  map.Begin_Rebuild();
  EXPECT_EQ(map.Lists_Used, 0);
  map.Mark_Cell(0, 0, 5);
  map.Mark_Cell(0, 0, 6);
  EXPECT_EQ(map.Get_List(1), (std::vector<std::int32_t>{5, 6}));
}

TEST(Ground_Collision_Map, RebuildCopiesTheWholeStaticLayerAndDropsOldMarks) {
  TMap map;
  map.Set_Static_Cell(0, 0, 41);  // the south-western corner
  map.Set_Static_Cell(60, 60, 42);
  map.Set_Static_Cell(10, 0, -13999);  // a facility before its piece exists
  map.Set_Static_Cell(70, 3, 43);      // outside: ignored
  map.Begin_Rebuild();
  map.Mark_Cell(0, 5, 7);
  map.Mark_Cell(0, 0, 8);
  EXPECT_EQ(map.Get_Cell(0, 0), TMap::List_Base + 1);
  EXPECT_EQ(map.Get_Cell(60, 60), 42);
  EXPECT_TRUE(map.Is_Cell_Blocked(60, 60, false, 0, 0, 0));
  EXPECT_FALSE(map.Is_Cell_Blocked(10, 0, false, 0, 0, 0)) << "provisional values are free";
  map.Begin_Rebuild();
  EXPECT_EQ(map.Get_Cell(0, 5), 0);
  EXPECT_EQ(map.Get_Cell(0, 0), 41);
  map.Replace_Static_Value(-13999, 77);
  map.Begin_Rebuild();
  EXPECT_EQ(map.Get_Cell(10, 0), 77);
  EXPECT_EQ(map.Get_Cell(70, 3), 0);
  EXPECT_EQ(map.Get_Debug_Cell(10, 0), 0);
  EXPECT_FALSE(map.Has_Debug_Layer());
  map.Keep_Debug_Layer = true;
  map.Begin_Rebuild();
  EXPECT_TRUE(map.Has_Debug_Layer());
}

TEST(Ground_Collision_Map, CellAndAreaTestsIgnoreTheKeysAndTheSecondLayerIsFree) {
  // Ids marked into cell (30, 30), the cell of the origin.
  const struct {
    std::vector<std::int32_t> ids;
    std::int32_t asking;  // the piece's own id; 0 asks for anything
    bool area_occupied;
    bool blocked_for_keys;  // with keys asking, 3 and 4
  } cases[] = {
      {{}, 5, false, false},    {{5}, 5, false, false},  // its own id alone
      {{5, 9}, 5, true, true},  {{9}, 5, true, true},
      {{5}, 0, true, true},     {{3, 4}, 5, true, false},  // a list of keys only
      {{5, 5}, 5, true, false},                            // a list always counts as occupied
  };
  for (const auto& c : cases) {
    TMap map;
    for (std::int32_t id : c.ids) map.Mark_Cell(30, 30, id);
    EXPECT_EQ(map.Is_Area_Occupied(c.asking, {1, 1, 0}, false, 1.0f), c.area_occupied)
        << c.ids.size() << " ids, asking " << c.asking;
    EXPECT_EQ(map.Is_Cell_Blocked(30, 30, false, c.asking, 3, 4), c.blocked_for_keys)
        << c.ids.size() << " ids, asking " << c.asking;
    EXPECT_FALSE(map.Is_Area_Occupied(c.asking, {1, 1, 0}, true, 1.0f));
    EXPECT_FALSE(map.Is_Cell_Blocked(30, 30, true, 0, 0, 0));
  }
  TMap map;
  map.Mark_Cell(31, 30, 9);
  EXPECT_FALSE(map.Is_Area_Occupied(5, {1, 1, 0}, false, 1.0f));
  EXPECT_TRUE(map.Is_Area_Occupied(5, {1, 1, 0}, false, 5.0f)) << "the radius reaches the next";
  // A cell naming a list beyond the lists is blocked for everyone.
  map.Set_Static_Cell(2, 2, TMap::List_Base + TMap::List_Capacity + 1);
  map.Begin_Rebuild();
  EXPECT_TRUE(map.Is_Cell_Blocked(2, 2, false, 0, 0, 0));
}

TEST(Ground_Collision_Map, IdsInAnAreaAreDistinctInColumnOrderAndAtMostFifty) {
  TMap map;
  map.Mark_Cell(31, 30, 4);
  map.Mark_Cell(30, 31, 3);
  map.Mark_Cell(30, 31, 4);
  map.Mark_Cell(30, 30, 8);
  map.Mark_Cell(40, 30, 9);  // 50 units east
  TGround_Id_List ids;
  map.Collect_Ids_In_Area({2.5f, 2.5f, 0}, false, false, ids, 100, 0.2f, 2.0f);
  EXPECT_EQ(ids.Ids, (std::vector<std::int32_t>{8, 3, 4}));
  EXPECT_EQ(ids.Get(1), 8);
  EXPECT_EQ(ids.Get(4), 0);
  map.Collect_Ids_In_Area({2.5f, 2.5f, 0}, false, true, ids, 100, 0.2f, 2.0f);
  EXPECT_EQ(ids.Count(), 0) << "the second layer holds nothing";
  // The reach is the radius plus the way the piece goes in the time.
  map.Collect_Ids_In_Area({2.5f, 2.5f, 0}, true, false, ids, 250, 0.2f, 2.0f);
  EXPECT_EQ(ids.Ids.back(), 9);
  TMap row_map;
  for (std::int32_t c = 0; c < 60; ++c) row_map.Mark_Cell(c, 10, 100 + c);
  row_map.Collect_Ids_In_Area({0, -100, 0}, false, false, ids, 0, 0, 200);
  EXPECT_EQ(ids.Count(), TGround_Id_List::Capacity);
  EXPECT_EQ(ids.Get(50), 149);
}

// ---- Route search ----

TGround_Path_Request Path_Request(TGround_Cell start, TGround_Cell goal, std::int32_t size) {
  TGround_Path_Request request;
  request.Key_1 = 1;
  request.Start = start;
  request.Goal = goal;
  request.Columns = request.Rows = size;
  request.Cell_Width = request.Cell_Depth = 5;
  return request;
}

// The route's cells from the first step after the start to the end.
std::vector<TGround_Cell> Steps_Of(const TGround_Route& route) {
  std::vector<TGround_Cell> steps;
  for (std::int32_t n = route.Count(); n >= 1; --n) steps.push_back(route.Get(n));
  return steps;
}

TEST(Ground_Path_Search, SameCellGivesOneWaypointAndFalse) {
  TMap map;
  TGround_Path_Search search;
  TGround_Route route;
  EXPECT_FALSE(search.Find_Ground_Path(map, Path_Request({4, 4}, {4, 4}, 60), route));
  ASSERT_EQ(route.Count(), 1);
  EXPECT_EQ(route.Get(1), (TGround_Cell{4, 4}));
  EXPECT_EQ(route.Get(2), (TGround_Cell{TGround_Route::Unused, TGround_Route::Unused}));
}

TEST(Ground_Path_Search, OpenGroundGivesTheStraightRouteAfterEarlierWaypoints) {
  TMap map;
  TGround_Path_Search search;
  TGround_Route route;
  route.Add({50, 50});  // the caller's own entries stay first
  ASSERT_TRUE(search.Find_Ground_Path(map, Path_Request({2, 3}, {8, 3}, 60), route));
  ASSERT_EQ(route.Count(), 7);
  EXPECT_EQ(route.Get(1), (TGround_Cell{50, 50}));
  EXPECT_EQ(route.Get(2), (TGround_Cell{8, 3})) << "the goal comes first";
  EXPECT_EQ(route.Get(7), (TGround_Cell{3, 3})) << "the first step from the start comes last";
}

TEST(Ground_Path_Search, AWallIsCrossedOnlyWhenEveryWayRoundCostsMore) {
  // A wall down column 5 of an 11 x 11 search but for its gaps; the piece
  // (id 1) goes from (1, 2) to (9, 2).
  const struct {
    std::vector<std::int32_t> gaps;
    std::int32_t wall_id;
    float radius;
    bool through_wall;
  } cases[] = {
      {{}, 9, 0, true},      {{10}, 9, 0, false},
      {{6}, 9, 0, false},    {{9, 10}, 9, 0, false},  // a piece of no width takes the gap
      {{9, 10}, 9, 6, true},                          // a wide piece does not fit through it
      {{}, 1, 0, true},                               // its own id does not block it: straight on
  };
  for (const auto& c : cases) {
    const auto wall_at = [&c](const TGround_Cell& cell) {
      return cell.Column == 5 && std::find(c.gaps.begin(), c.gaps.end(), cell.Row) == c.gaps.end();
    };
    TMap map;
    for (std::int32_t r = 0; r <= 10; ++r)
      if (wall_at({5, r})) map.Set_Static_Cell(5, r, c.wall_id);
    map.Begin_Rebuild();
    TGround_Path_Search search;
    TGround_Route route;
    TGround_Path_Request request = Path_Request({1, 2}, {9, 2}, 10);
    request.Radius = c.radius;
    EXPECT_TRUE(search.Find_Ground_Path(map, request, route)) << c.gaps.size();
    const std::vector<TGround_Cell> steps = Steps_Of(route);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (TGround_Cell{9, 2}));
    EXPECT_EQ(std::any_of(steps.begin(), steps.end(), wall_at), c.through_wall)
        << c.gaps.size() << " gaps, radius " << c.radius;
    if (c.through_wall) {
      EXPECT_EQ(steps.size(), 8u) << "straight through";
    }
  }
}

TEST(Ground_Path_Search, AGoalOutOfReachGivesTheBestPartialRoute) {
  // The goal (50, 50) is ringed by blocked cells two cells out; 299
  // expansions of the open ground come first, so the route ends in front
  // of the ring where the total was lowest.
  TMap map;
  for (std::int32_t c = 48; c <= 52; ++c)
    for (std::int32_t r = 48; r <= 52; ++r)
      if (std::max(std::abs(c - 50), std::abs(r - 50)) == 2) map.Set_Static_Cell(c, r, 9);
  map.Begin_Rebuild();
  TGround_Path_Search search;
  TGround_Route route;
  ASSERT_TRUE(search.Find_Ground_Path(map, Path_Request({0, 0}, {50, 50}, 60), route));
  EXPECT_EQ(route.Get(1), (TGround_Cell{47, 47}));
  EXPECT_EQ(route.Count(), 47);
  EXPECT_EQ(route.Get(route.Count()), (TGround_Cell{1, 1}));
}

TEST(Ground_Path_Search, TheGridGrowsCellsStayInsideAndRoutesHoldAHundred) {
  TMap map;
  map.Reset_To(100, 100, 10, 10);  // 200 x 200 cells
  TGround_Path_Search search;
  EXPECT_EQ(search.Grid_Columns(), 100);
  TGround_Route route;
  EXPECT_TRUE(search.Find_Ground_Path(map, Path_Request({150, 150}, {155, 150}, 200), route));
  EXPECT_EQ(search.Grid_Columns(), 200);
  // A request beyond the map searches the map only.
  route.Clear();
  EXPECT_TRUE(search.Find_Ground_Path(map, Path_Request({-5, 3}, {60, 3}, 5000), route));
  EXPECT_EQ(search.Grid_Columns(), 200);
  EXPECT_EQ(route.Count(), 60);
  EXPECT_EQ(route.Get(route.Count()), (TGround_Cell{1, 3}));
  // A route of 150 steps is cut at 100 waypoints and no longer reaches back.
  route.Clear();
  EXPECT_FALSE(search.Find_Ground_Path(map, Path_Request({0, 3}, {150, 3}, 200), route));
  EXPECT_EQ(route.Count(), TGround_Route::Capacity);
  EXPECT_FALSE(route.Add({1, 1}));
  search.Free();
  EXPECT_EQ(search.Grid_Columns(), 0);
  route.Clear();
  EXPECT_TRUE(search.Find_Ground_Path(map, Path_Request({3, 3}, {5, 5}, 200), route));
  EXPECT_EQ(route.Count(), 2);
}

}  // namespace
