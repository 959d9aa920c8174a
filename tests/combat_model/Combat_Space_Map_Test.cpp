// The space collision map's queries: distinct ids near a point, counts in a
// cell, full lists, the border cells, ids above the overflow mark and the
// lowest bottom below a piece.
#include <gtest/gtest.h>

#include "combat_model/Combat_Test_Objects.h"

namespace {

TEST(Combat_Space_Map, CountsListsAndBorderCells) {
  TCombat_Space_Collision_Map map;
  const std::int32_t c = map.Cell_Of_X(0), r = map.Cell_Of_Y(0);
  map.Add_Piece(c, r, 7);
  EXPECT_EQ(map.Count_At({0, 0, 0}), 1);
  map.Add_Piece(c, r, 7);  // twice: counted twice
  EXPECT_EQ(map.Count_At({0, 0, 0}), 2);
  for (std::int32_t id = 8; id <= 60; ++id) map.Add_Piece(c, r, id);
  EXPECT_EQ(map.Count_At({0, 0, 0}), 50);  // the 51st id and beyond are dropped
  std::int32_t count = 0;
  TCombat_Space_Collision_Map::TNear_Ids ids{};
  map.Find_Near_Point({0, 0, 0}, count, ids, 0, 0, 0);
  EXPECT_EQ(count, 49);  // 7 once, then 8 .. 55
  EXPECT_EQ(ids[1], 7);
  EXPECT_EQ(ids[49], 55);
  // Outside the area a point reads its border cell.
  map.Add_Piece(map.Column_Count, 0, 3);
  EXPECT_EQ(map.Count_At({5000, -5000, 0}), 1);
  EXPECT_EQ(map.Count_At({-5000, -5000, 0}), 0);
  map.Clear();
  EXPECT_EQ(map.Count_At({0, 0, 0}), 0);
  EXPECT_EQ(map.Lists_Used(), 0);
}

// A clear empties only what was written, so every way of writing a cell must
// leave it empty after one: set, added, listed, set over a list, and set
// back to zero then added again, over two rounds.
TEST(Combat_Space_Map, ClearEmptiesEveryCellWrittenInAnyWay) {
  TCombat_Space_Collision_Map map;
  for (int round = 0; round < 2; ++round) {
    map.Set_Cell(1, 2, 9);
    map.Add_Piece(3, 3, 5);
    map.Add_Piece(4, 4, 6);
    map.Add_Piece(4, 4, 7);
    map.Set_Cell(4, 4, 8);
    map.Set_Cell(5, 5, 4);
    map.Set_Cell(5, 5, 0);
    map.Add_Piece(5, 5, 3);
    map.Add_Piece(map.Column_Count, map.Row_Count, 2);
    map.Clear();
    for (std::int32_t c = 0; c <= map.Column_Count; ++c)
      for (std::int32_t r = 0; r <= map.Row_Count; ++r)
        ASSERT_EQ(map.Get_Cell(c, r), 0) << c << "," << r << " in round " << round;
    EXPECT_EQ(map.Lists_Used(), 0);
  }
}

TEST(Combat_Space_Map, AnIdAboveTheOverflowMarkIsNeverReadAsAList) {
  TCombat_Space_Collision_Map map;
  const std::int32_t big = TCombat_Space_Collision_Map::List_Base + 1;
  map.Add_Piece(10, 10, big);
  EXPECT_EQ(map.Get_Cell(10, 10), big);
  EXPECT_EQ(
      map.Count_At({float(10 + map.Origin_Column) * 5 + 1, float(10 + map.Origin_Row) * 5 + 1, 0}),
      1);
  std::int32_t count = 0;
  TCombat_Space_Collision_Map::TNear_Ids ids{};
  map.Find_Near_Point(
      {float(10 + map.Origin_Column) * 5 + 1, float(10 + map.Origin_Row) * 5 + 1, 0}, count, ids, 0,
      0, 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(ids[1], big);
  map.Add_Piece(10, 10, 4);  // now a list of both
  EXPECT_GT(map.Get_Cell(10, 10), TCombat_Space_Collision_Map::List_Base);
  map.Find_Near_Point(
      {float(10 + map.Origin_Column) * 5 + 1, float(10 + map.Origin_Row) * 5 + 1, 0}, count, ids, 0,
      0, 0);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(ids[1], big);
  EXPECT_EQ(ids[2], 4);
}

TEST(Combat_Space_Map, TheReachGrowsWithSpeedAndElapsedTime) {
  TCombat_Space_Collision_Map map;
  map.Add_Piece(map.Cell_Of_X(30), map.Cell_Of_Y(0), 5);
  struct Case {
    double elapsed;
    float speed, radius;
    std::int32_t count;
  };
  for (const Case& c :
       {Case{0, 0, 10, 0}, Case{0, 0, 30, 1}, Case{100, 0.2f, 10, 1}, Case{100, 0.1f, 10, 0}}) {
    std::int32_t count = -1;
    TCombat_Space_Collision_Map::TNear_Ids ids{};
    map.Find_Near_Point({0, 0, 0}, count, ids, c.elapsed, c.speed, c.radius);
    EXPECT_EQ(count, c.count) << c.elapsed << " " << c.speed << " " << c.radius;
  }
}

TEST(Combat_Space_Map, TheLowestBottomCountsTouchingAndStellarPieces) {
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  list.Create_Space_Collision_Map();
  using namespace Combat_Piece_Kind;
  Add_Test_Piece(list, Ship, 1, {0, 0, 0}, 10).Set_Radius(4);        // the asking piece
  Add_Test_Piece(list, Ship, 1, {3, 0, -4}, 5).Set_Radius(2);        // touching: -6
  Add_Test_Piece(list, Asteroid, 0, {6, 0, -20}, 20).Set_Radius(1);  // stellar, apart: -21
  Add_Test_Piece(list, Ship, 2, {0, 3, -30}, 30).Set_Radius(1);      // apart: not counted
  list.Compute_Collision_Map();
  EXPECT_FLOAT_EQ(list.Space_Map()->Get_Lowest_Bottom(10, {0, 0, 0}, 0, 4), -21);
  EXPECT_FLOAT_EQ(list.Space_Map()->Get_Lowest_Bottom(10, {500, 500, 0}, 0, 4), 0);  // nobody
  Combat_Draw_Object_List.reset();
  Clear_Global_Combat_Values();
}

}  // namespace
