// The combat's piece list: ids in ascending order whatever the adding
// order, look-ups by index and id, ids that wrap, the overlap test, the
// space collision map's cells, and who commands a piece; the kinds' names
// and help topics.
#include <gtest/gtest.h>

#include <memory>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Exercises a combat piece list by itself, with pieces made in memory and no game loaded. Tests
// fill the list through a helper that hands each piece over to it and returns a reference, good
// only while the list keeps the piece. A list also becomes the scene behind Combat_Scene_Objects
// for as long as it lives, so each test holds its list in a local scope. The tests of control and
// of names change process-wide values as well, and put them back at their end.
TCombat_Draw_Object& Add_Listed_Piece(TCombat_Draw_Object_List& list, std::int32_t id,
                                      std::uint8_t kind = Combat_Piece_Kind::Ship,
                                      TVector3 position = {}, float radius = 0) {
  auto piece = std::make_unique<TCombat_Draw_Object>(kind);
  piece->Set_Position(position);
  piece->Set_Radius(radius);
  // The reference is taken before the move, because the unique_ptr is empty afterwards.
  TCombat_Draw_Object& added = *piece;
  list.Add_Piece(std::move(piece), id);
  return added;
}

TEST(Combat_Draw_Object_List, PiecesKeepAscendingIdsAndAreFoundByIdAndIndex) {
  TCombat_Draw_Object_List list;
  EXPECT_EQ(Combat_Scene_Objects, &list);
  EXPECT_EQ(list.Get_Piece_By_Id(1), nullptr);  // empty
  for (std::int32_t id : {5, 3, 9, 7, 1}) Add_Listed_Piece(list, id);
  ASSERT_EQ(list.Count(), 5);
  const std::int32_t in_order[] = {1, 3, 5, 7, 9};
  for (std::int32_t i = 1; i <= 5; ++i) {
    ASSERT_NE(list.Get_Piece(i), nullptr);
    EXPECT_EQ(list.Get_Piece(i)->Piece_Id, in_order[i - 1]) << i;
    EXPECT_EQ(list.Get_Piece_By_Id(in_order[i - 1]), list.Get_Piece(i));
  }
  // 0 and -3 lie below the ids, 2 and 8 in gaps between them and 10 above; each must give null and
  // not a neighbouring piece.
  for (std::int32_t absent : {0, 2, 8, 10, -3}) EXPECT_EQ(list.Get_Piece_By_Id(absent), nullptr);
  EXPECT_EQ(list.Get_Piece(0), nullptr);
  EXPECT_EQ(list.Get_Piece(6), nullptr);
  // This look-up goes by id, not by index: id 7 stands fourth in 1, 3, 5, 7, 9.
  EXPECT_EQ(list.Find_Scene_Object(7), list.Get_Piece(4));
  // Without an id the piece gets the next one handed out.
  EXPECT_EQ(list.Add_Piece(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Bolt), 0), 1);
  // Ids given by the caller do not move the counter, so the first id handed out is 1 although a
  // piece 1 is already listed. The list accepts the duplicate and keeps the two side by side, at
  // indexes 1 and 2.
  EXPECT_EQ(list.Get_Piece(2)->Piece_Id, 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Scene_Count(), 0);
}

TEST(Combat_Draw_Object_List, OneListIsTheCombatsSceneWhileItExists) {
  // Holds only if no earlier test left a list alive.
  EXPECT_EQ(Combat_Scene_Objects, nullptr);
  {
    TCombat_Draw_Object_List list;
    Add_Listed_Piece(list, 4);
    EXPECT_EQ(Combat_Scene_Objects->Get_Scene_Object(1)->Pick_Id(), 4);
    EXPECT_EQ(list.Get_Piece_By_Id(4), list.Get_Piece(1));  // a single piece
    EXPECT_EQ(list.Get_Piece_By_Id(5), nullptr);
  }
  EXPECT_EQ(Combat_Scene_Objects, nullptr);
}

TEST(Combat_Draw_Object_List, PieceIdsStartAgainAtOneAfterTwoBillion) {
  TCombat_Draw_Object_List list;
  EXPECT_EQ(list.Next_Piece_Id(), 1);
  EXPECT_EQ(list.Next_Piece_Id(), 2);
  // Sets the last id handed out, to reach the wrap without two billion calls. The limit itself is
  // still given out; the id after it is 1 and not 0, since 0 asks Add_Piece for a new id.
  list.Last_Piece_Id = 1999999999;
  EXPECT_EQ(list.Next_Piece_Id(), 2000000000);
  EXPECT_EQ(list.Next_Piece_Id(), 1);
}

TEST(Combat_Draw_Object_List, APieceWouldCollideWhenCloserThanBothRadii) {
  TCombat_Draw_Object_List list;
  Add_Listed_Piece(list, 1, Combat_Piece_Kind::Ship, {0, 0, 0}, 10);
  Add_Listed_Piece(list, 2, Combat_Piece_Kind::Nebula, {100, 0, 0}, 50);
  // piece_id names the piece to leave out of the test; 0 leaves none out.
  struct Case {
    std::int32_t piece_id;
    TVector3 position;
    float radius;
    bool collides;
  };
  // In the third row the distance is the root of 81 + 81, about 12.7, which is under 10 + 3. In
  // the fourth the pieces would coincide if height were ignored, but 15 is more than 10 + 4.
  const Case cases[] = {
      {0, {15, 0, 0}, 6, true},    // 15 < 10 + 6
      {0, {15, 0, 0}, 5, false},   // touching is no overlap
      {0, {0, 9, 9}, 3, true},     // distance in three dimensions
      {0, {0, 0, 15}, 4, false},   // the same above the plane
      {1, {15, 0, 0}, 6, false},   // the piece itself is left out
      {0, {100, 0, 0}, 1, false},  // nebulae take no room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at (" << c.position.X << ", " << c.position.Y << ", "
                                    << c.position.Z << ") radius " << c.radius);
    EXPECT_EQ(list.Would_Collide(c.piece_id, c.position, c.radius), c.collides);
  }
}

TEST(Combat_Draw_Object_List, TheSpaceMapCoversTheCombatAreaAndReadsZeroOutside) {
  TCombat_Draw_Object_List list;
  EXPECT_EQ(list.Space_Map(), nullptr);
  list.Create_Space_Collision_Map();
  TCombat_Space_Collision_Map& map = *list.Space_Map();
  EXPECT_EQ(map.Origin_Column, -200);
  EXPECT_EQ(map.Origin_Row, -200);
  EXPECT_EQ(map.Column_Count, 400);
  EXPECT_EQ(map.Row_Count, 400);
  EXPECT_EQ(map.Cell_Width, 5);
  EXPECT_EQ(map.Cell_Height, 5);
  struct Cell {
    float x;
    std::int32_t cell;
  };
  // A cell includes its upper edge: 2.5 and 5 both fall in cell 200, while 5.1 starts cell 201 and
  // 0 still belongs to 199. Positions far outside are held to the end cells, 0 and 400.
  for (const Cell& c : {Cell{0, 199}, Cell{2.5f, 200}, Cell{5, 200}, Cell{5.1f, 201},
                        Cell{-5000, 0}, Cell{5000, 400}}) {
    EXPECT_EQ(map.Cell_Of_X(c.x), c.cell) << c.x;
    EXPECT_EQ(map.Cell_Of_Y(c.x), c.cell) << c.x;
  }
  map.Add_Piece(3, 4, 17);
  EXPECT_EQ(map.Get_Occupant(3, 4), 17);
  map.Add_Piece(3, 4, 18);  // a second piece makes the cell name a list
  // Values above List_Base stand for a list of pieces, so a reader must compare with it before
  // taking a cell's value for a piece id.
  EXPECT_GT(map.Get_Occupant(3, 4), TCombat_Space_Collision_Map::List_Base);
  map.Add_Piece(401, 0, 19);  // outside: ignored
  struct Outside {
    std::int32_t column, row;
  };
  for (const Outside& o : {Outside{-1, 0}, Outside{0, -1}, Outside{401, 0}, Outside{0, 401}}) {
    EXPECT_EQ(map.Get_Occupant(o.column, o.row), 0) << o.column << ", " << o.row;
    EXPECT_EQ(map.Get_Mark(o.column, o.row), 0) << o.column << ", " << o.row;
  }
  // Index 400 is the highest that Cell_Of_X gives. Empty cells and cells outside both read 0, so a
  // 0 does not tell them apart.
  EXPECT_EQ(map.Get_Occupant(400, 400), 0);
  EXPECT_EQ(map.Get_Mark(3, 4), 0);
  list.Clear();  // clears the map and keeps it
  // Asserted and not just expected, because the reference used next would dangle if Clear had
  // replaced the map.
  ASSERT_EQ(list.Space_Map(), &map);
  EXPECT_EQ(map.Get_Occupant(3, 4), 0);
}

TEST(Combat_Draw_Object, OnlyShipsAndUnitsOfTheEmpireAreItsOwnUnlessSimulated) {
  struct Case {
    std::uint8_t kind;
    std::uint16_t owner, empire;
    bool controlled;
  };
  using namespace Combat_Piece_Kind;
  // The row with owner 0 and empire 0 shows that a plain match of numbers decides, with no
  // exception for 0.
  const Case cases[] = {
      {Ship, 3, 3, true},     {Unit, 3, 3, true},    {Ground_Unit, 3, 3, true},
      {Ship, 3, 4, false},    {Planet, 3, 3, false}, {Ground_Facility, 3, 3, false},
      {Torpedo, 3, 3, false}, {Ship, 0, 0, true},    {Capture_Pod, 3, 3, false},
  };
  for (bool simulation : {false, true}) {
    Combat_Is_Simulation = simulation;
    for (const Case& c : cases) {
      TCombat_Draw_Object piece(c.kind);
      piece.Owner_Empire = c.owner;
      EXPECT_EQ(piece.Is_Controlled_By(c.empire), simulation || c.controlled)
          << "kind " << int(c.kind) << " of " << c.owner << " for " << c.empire
          << (simulation ? " in a simulation" : "");
    }
  }
  // The flag is global; left on, it would make later tests see every piece as controlled.
  Combat_Is_Simulation = false;
}

TEST(Combat_Draw_Object, KindNamesAndHelpTopics) {
  // Has to come before the table is made, as it checks the answer without one.
  EXPECT_EQ(Combat_Piece_Kind_Name(1), "");  // no string table
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  for (int entry = 1; entry <= 29; ++entry)
    Main_Strings->Add_Section_Text(Sec::Combat_DrawObject, entry, "Text " + std::to_string(entry));
  struct Case {
    std::uint8_t kind;
    const char* name;
    std::int32_t section, index;
  };
  // Kinds 21 and 22 take their names from entries 28 and 29, not from entries of their own number.
  // The help section changes from 68 to 67 between kinds 18 and 19.
  const Case cases[] = {
      {0, "", 0, 0},          {1, "Text 1", 68, 1},   {18, "Text 18", 68, 1},
      {19, "Text 19", 67, 1}, {20, "Text 20", 67, 1}, {21, "Text 28", 67, 1},
      {22, "Text 29", 67, 1}, {23, "", 0, 0},         {255, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind));
    EXPECT_EQ(Combat_Piece_Kind_Name(c.kind), c.name);
    // Starting at -1 shows that unknown kinds have both values set to 0, not left alone.
    std::int32_t section = -1, index = -1;
    Combat_Piece_Kind_Help_Topic(c.kind, section, index);
    EXPECT_EQ(section, c.section);
    EXPECT_EQ(index, c.index);
  }
  Main_Strings.reset();
}

}  // namespace
