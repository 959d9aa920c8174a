// The ground combat's line drawings: grid lines on the tile edges from the
// map's origin, blocking outlines by the cells' values and the focus
// piece, the piece square by focus, command right and overlap, and the
// lines sent to the device in batches.
#include <gtest/gtest.h>

#include "combat/Combat_Ground_Draw.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Collision_Map.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "media/Display_Sets_World.h"

namespace {

// A 3 x 2 tile map of 10-unit tiles: cells 0..6 by 0..4 of 5 units.
TCombat_Ground_Collision_Map Ground_Draw_Map() {
  // Three tiles of 10 units are 30 across and two are 20 down, centred on the origin, so the map
  // runs from -15 to 15 in x and from -10 to 10 in y.
  TCombat_Ground_Collision_Map map;
  map.Reset_To(3, 2, 10, 10);
  return map;
}

// The lines of that colour, as their first corners.
std::vector<std::pair<float, float>> Ground_Draw_Starts(const std::vector<TGround_Line>& lines,
                                                        std::uint32_t colour) {
  // Keeps the order in which the lines were made, so front() is the first corner of the first
  // outline in that colour.
  std::vector<std::pair<float, float>> starts;
  for (const TGround_Line& line : lines)
    if (line.Colour == colour) starts.push_back({line.From.X, line.From.Y});
  return starts;
}

// Pieces live in the global Combat_Draw_Object_List, which the drawing functions search by id.
// Each test starts with an empty list and fills it through Add.
class Combat_Ground_Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, false, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the pieces go before the global combat values.
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  static TCombat_Draw_Object& Add(std::uint16_t owner, TVector3 position) {
    auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ground_Unit);
    piece->Owner_Empire = owner;
    piece->Set_Position(position);
    piece->Set_Radius(2);
    // Taken before the move, which leaves piece null. The object itself does not move, so the
    // reference stays good while the list holds the piece.
    TCombat_Draw_Object& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
};

}  // namespace

TEST_F(Combat_Ground_Draw, GridLinesRunAlongTheTileEdgesFromTheOrigin) {
  const std::vector<TGround_Line> lines = Ground_Grid_Lines(Ground_Draw_Map());
  // Three tiles in a row have four upright edges and two rows have three level ones. The upright
  // lines come first, so the level ones start at index 4.
  ASSERT_EQ(lines.size(), 4u + 3u);
  const float xs[] = {-15, -5, 5, 15};
  for (std::size_t h = 0; h < 4; ++h) {
    EXPECT_EQ(lines[h].From.X, xs[h]);
    EXPECT_EQ(lines[h].To.X, xs[h]);
    EXPECT_EQ(lines[h].From.Y, -10);
    EXPECT_EQ(lines[h].To.Y, 10);
  }
  const float ys[] = {-10, 0, 10};
  for (std::size_t h = 0; h < 3; ++h) {
    EXPECT_EQ(lines[4 + h].From.Y, ys[h]);
    EXPECT_EQ(lines[4 + h].From.X, -15);
    EXPECT_EQ(lines[4 + h].To.X, 15);
  }
  for (const TGround_Line& line : lines) {
    EXPECT_EQ(line.Colour, Ground_Grid_Colour);
    EXPECT_EQ(line.From.Z, Ground_Line_Height);
  }
}

TEST_F(Combat_Ground_Draw, BlockingOutlinesFollowTheCellsAndTheFocusPiece) {
  TCombat_Ground_Collision_Map map = Ground_Draw_Map();
  map.Begin_Rebuild();
  // A non-zero value in one cell, which should give that cell alone a green outline.
  map.Mark_Cell(2, 3, 5);
  // With 5-unit cells, x = 7 falls in column 1 from the centre and y = -8 in row -2. Adding the
  // half sizes 3 and 2 gives cell (4, 0).
  const TCombat_Draw_Object& unit = Add(1, {7, -8, 0});  // cell (4, 0)
  const std::vector<TGround_Line> lines = Ground_Blocking_Lines(map, unit.Piece_Id);
  // Four sides for each of 7 x 5 cells, 140 lines in all. Marked and focus cells get their
  // coloured outlines on top of the grey ones, not in their place.
  EXPECT_EQ(Ground_Draw_Starts(lines, 0x333333).size(), 4u * 7 * 5) << "every cell in grey";
  // Cell (2, 3) spans x from (2 - 3) x 5 and y from (3 - 2) x 5.
  EXPECT_EQ(Ground_Draw_Starts(lines, 0x00FF00).front(), (std::pair<float, float>{-5, 5}));
  EXPECT_EQ(Ground_Draw_Starts(lines, 0x00FF00).size(), 4u);
  // The focus piece's cell (4, 0) starts at x = (4 - 3) x 5 = 5 and y = (0 - 2) x 5 = -10.
  EXPECT_EQ(Ground_Draw_Starts(lines, 0x0000FF).front(), (std::pair<float, float>{5, -10}));
  EXPECT_TRUE(Ground_Draw_Starts(lines, 0xFF0000).empty()) << "no destination";
  TCombat_Ground_Collision_Map empty;
  // A map without tiles must give no lines at all, not even a single cell's outline.
  empty.Reset_To(0, 0, 10, 10);
  EXPECT_TRUE(Ground_Blocking_Lines(empty, 0).empty());
}

TEST_F(Combat_Ground_Draw, ThePieceSquareByFocusCommandRightAndOverlap) {
  const TCombat_Draw_Object& own = Add(1, {0, 0, 0});
  const TCombat_Draw_Object& enemy = Add(2, {50, 0, 0});
  // About 1.4 units from the enemy, while the two radii add up to 4, so these pieces overlap.
  const TCombat_Draw_Object& crowded = Add(1, {51, 1, 0});
  struct Case {
    std::int32_t focus, hover;
    std::optional<std::uint32_t> colour;
    float centre_x;
  };
  // With no focus, the hovered piece is framed: green for one's own, red for an enemy. A focus
  // piece takes precedence, so with own in focus and the enemy hovered the square stays at x = 0
  // and turns grey, while the overlapping crowded is red though it is one's own. An unknown focus
  // such as 999 gives no square and does not fall back to the hovered piece.
  for (const Case& c :
       {Case{0, own.Piece_Id, 0x00C800u, 0}, Case{0, enemy.Piece_Id, 0xC80000u, 50},
        Case{own.Piece_Id, enemy.Piece_Id, 0xC8C8C8u, 0}, Case{crowded.Piece_Id, 0, 0xC80000u, 51},
        Case{0, 0, std::nullopt, 0}, Case{999, own.Piece_Id, std::nullopt, 0}}) {
    const auto square = Ground_Piece_Square(c.focus, c.hover, 1);
    ASSERT_EQ(square.has_value(), c.colour.has_value()) << c.focus << " " << c.hover;
    if (!square) continue;
    ASSERT_EQ(square->size(), 4u);
    EXPECT_EQ(square->front().Colour, *c.colour) << c.focus << " " << c.hover;
    // For crowded at x = 51 with radius 2, the first corner is at 49.
    EXPECT_EQ(square->front().From.X, c.centre_x - 2) << "half-side is the radius";
    EXPECT_EQ(square->front().From.Z, Ground_Square_Height);
  }
}

TEST_F(Combat_Ground_Draw, TheRangeRingByClickModeAndOwner) {
  // Empire 1 is a player, empire 2 the computer.
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Create_Empire(1);
  // Ownership alone does not decide the ring; the last check needs a selected piece that a
  // computer commands.
  Empire_List->Create_Empire(2)->Set_Computer_Controlled(true);
  TCombat_Draw_Object& own = Add(1, {0, 0, 0});
  const TCombat_Draw_Object& friend_unit = Add(1, {10, 0, 0});
  const TCombat_Draw_Object& enemy = Add(2, {50, 0, 0});
  struct Case {
    std::uint8_t mode;
    bool selected;
    std::int32_t hover, ringed;
  };
  // Without a click mode, only an enemy is ringed, and only while an own piece is selected. Firing
  // and approaching ring whatever piece is hovered, friends and the piece itself included, while
  // moving to a point rings none.
  for (const Case& c :
       {Case{Combat_Click::None, true, enemy.Piece_Id, enemy.Piece_Id},
        Case{Combat_Click::None, true, friend_unit.Piece_Id, 0},
        Case{Combat_Click::None, false, enemy.Piece_Id, 0},
        Case{Combat_Click::Fire_At_Piece, false, friend_unit.Piece_Id, friend_unit.Piece_Id},
        Case{Combat_Click::Approach_Piece, true, own.Piece_Id, own.Piece_Id},
        Case{Combat_Click::Move_To_Point, true, friend_unit.Piece_Id, 0},
        Case{Combat_Click::None, true, 0, 0}}) {
    // The click mode and the selection are read from global state, so both are set again for every
    // case.
    Combat_Click_Mode = c.mode;
    own.Set_Selected(c.selected);
    EXPECT_EQ(Ground_Range_Ring_Piece(c.hover), c.ringed) << int(c.mode) << " " << c.hover;
  }
  Combat_Click_Mode = Combat_Click::None;
  // The last case left own selected, so hovering the enemy would ring it as in the first case;
  // only the replay id prevents that.
  Combat_Replay_Id = 3;
  EXPECT_EQ(Ground_Range_Ring_Piece(enemy.Piece_Id), 0) << "a replay shows no rings";
  Combat_Replay_Id = 0;
  // A computer's selected piece rings nothing.
  own.Set_Selected(false);
  // Fetched from the list again because enemy is a const reference.
  Combat_Draw_Object_List->Get_Piece_By_Id(enemy.Piece_Id)->Set_Selected(true);
  EXPECT_EQ(Ground_Range_Ring_Piece(own.Piece_Id), 0);
  // The fixture does not clear Empire_List, so the test does it itself.
  Empire_List.reset();
}

TEST_F(Combat_Ground_Draw, LinesGoToTheDeviceInBatches) {
  Display_Sets_World w;
  TDisplay_Object& helper = w.Helper();
  const std::vector<TGround_Line> lines = Ground_Grid_Lines(Ground_Draw_Map());
  struct Case {
    std::size_t batch;
    int calls;
  };
  // The batch size counts vertices, two to a line, and the seven grid lines need 14. A batch of 4
  // holds two lines, so the calls carry 2, 2, 2 and 1. A batch of 1 cannot hold a line, so nothing
  // is sent.
  for (const Case& c : {Case{4, 4}, Case{14, 1}, Case{1998, 1}, Case{1, 0}}) {
    EXPECT_EQ(Draw_Ground_Lines(helper, lines, c.batch, false), c.calls) << c.batch;
  }
}
