// The ground battlefield's layout: the same planet and seed give the same
// field, mountains keep to their bands, facility stubs sit by their
// blocks, grown roads never open toward an obstacle, the blocking reaches
// the collision map, and full maps and zones end the search for a place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Surface_Layout.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItemList.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"

namespace {

// Records the pieces asked for and hands out ids from 501.
class TRecording_Maker : public TGround_Surface_Piece_Maker {
 public:
  // The piece is stored before the id is computed, so the first gets 501. The blocking test relies
  // on this: a value above 500 shows that a piece's id reached the map.
  std::int32_t Make_Mountain(const TVector3& position, const std::string& model,
                             float heading) override {
    Pieces.push_back({position, model, heading});
    return 500 + static_cast<std::int32_t>(Pieces.size());
  }
  std::int32_t Make_Building(std::uint16_t owner, const TVector3& position,
                             const TGroundSurfaceBuildingType& type, float heading) override {
    // The owner is joined to the name so that a test can check it: a piece for empire 2 ends in
    // "/2".
    Pieces.push_back({position, type.First + "/" + std::to_string(owner), heading});
    return 500 + static_cast<std::int32_t>(Pieces.size());
  }
  struct TPiece {
    TVector3 Position;
    std::string Name;
    float Heading;
  };
  std::vector<TPiece> Pieces;
};

class Ground_Surface_Layout_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Details.Set_Surface_Type_Count(1);
    // Some tests overwrite the counts in this entry before Lay_Out, for example with 0 to keep
    // mountains and buildings off the map.
    TGroundSurfaceType& type = Details.Surface_Types[0];
    type.First_Count_Low = 6;  // mountains
    type.First_Count_High = 10;
    type.Names = {"Peak_A", "Peak_B"};
    type.Second_Count_Low = 3;  // buildings
    type.Second_Count_High = 5;
    Details.Add_Building_Type("Dome.x", "Dome.bmp", 120, "Dome");
    Details.Add_Building_Type("Tower.x", "Tower.bmp", 80, "Tower");
  }

  // Refills the fixture's own cargo: item 1 is the population and the facilities follow from item
  // 2. The site points at that cargo, so a later call also changes what an earlier site refers to.
  TGround_Layout_Site Site(std::int32_t facilities) {
    Cargo.Clear();
    Cargo.Add_Population(2, 1, 100, 50, 1.0f, false);
    for (std::int32_t n = 0; n < facilities; ++n) Cargo.Add_Facility(2, 1, 1, 0, false);
    return {7, 1, &Cargo, 2};
  }

  // The tile codes as rows of letters: M mountain, F facility, P platform,
  // B building, '.' plain, ',' colony ground, a..o road codes 7..21.
  static std::vector<std::string> Picture(const TGround_Surface_Map& map) {
    std::vector<std::string> rows;
    for (std::int32_t y = 1; y <= map.Geometry().Rows; ++y) {
      std::string row;
      for (std::int32_t x = 1; x <= map.Geometry().Columns; ++x) {
        const std::uint8_t code = map.Get_Tile(x, y);
        // Codes 0 .. 6 index the string, with a blank for 0, an empty tile. From 7 on they become
        // letters: 7 gives 'a' and 21 gives 'o'.
        row += code >= 7 ? static_cast<char>('a' + code - 7) : " MFPB.,"[code];
      }
      rows.push_back(row);
    }
    return rows;
  }

  TGround_Surface_Details Details;
  TCargo_Item_List Cargo;
  TGround_Surface_Geometry Geometry;
};

TEST_F(Ground_Surface_Layout_Test, OnePlanetAndSeedGiveTheSameField) {
  // Four facilities (F) with their stubs, four buildings (B), mountains
  // (M) in the outer bands and roads (a..o) grown over the colony zone.
  const std::vector<std::string> golden = {
      "..............................", ".MM...........................",
      ".MM.......MM..................", "..........MM..................",
      "..............MM..............", "..............MM..............",
      "......,,hkjbiiffjhdbii........", "......,,eehdhgicakidee........",
      "......,,akkohoeeBehigg........", "......,,,lebdmkkfgdhc,........",
      "......,,Bbje,bde,,naj,.MM.....", "......,bfgjafkfd,,e,hf.MM.MM..",
      "......,aobkicebfc,aikf....MM..", "......mfideeakjbdFFago........",
      "......fcemkkfgkkcFFFFb........", "......,adbdafikkgonFFe........",
      "......,,ne,FFhkjbiko,h........", "......,,hj,FFladadaffj........",
      "......,,hjnnB,bc,BnFFe........", "......,,eleebfkkc,eFFa........",
      "......,mdbgkgfggj,ao,,........", "......,,,e,e,,mfgic,,,........",
      "..............................", "...........................MM.",
      "..............MM...........MM.", "..............MM..............",
      ".....MM.......................", ".....MM.......................",
      "..............................", "..............................",
  };
  std::vector<std::string> first;
  std::vector<TRecording_Maker::TPiece> first_pieces;
  // The first pass keeps its picture and pieces and the second is compared with them. Site(4)
  // refills the cargo, so the second pass does not start from the places the first gave the
  // facilities.
  for (int run = 1; run <= 2; ++run) {
    Set_Random_Seed(4242);
    const std::uint32_t state = Get_Random_State();
    TGround_Surface_Map map(Geometry);
    TRecording_Maker maker;
    map.Lay_Out(Site(4), &Details, 77, nullptr, &maker);
    EXPECT_EQ(Get_Random_State(), state) << "the game's draws go on untouched";
    EXPECT_EQ(Get_Random_Seed(), 4242);
    // Road growth draws from the display generator and not from the layout's seed 77, so it needs
    // a fixed seed of its own for the picture to repeat.
    Set_Display_Random_Seed(9);
    map.Fill_Ground_And_Grow_Roads();
    if (run == 1) {
      first = Picture(map);
      first_pieces = maker.Pieces;
      continue;
    }
    EXPECT_EQ(Picture(map), first);
    // The sizes must match before the loop, which uses one index for both vectors.
    ASSERT_EQ(maker.Pieces.size(), first_pieces.size());
    for (std::size_t i = 0; i < maker.Pieces.size(); ++i) {
      EXPECT_EQ(maker.Pieces[i].Name, first_pieces[i].Name);
      EXPECT_EQ(maker.Pieces[i].Heading, first_pieces[i].Heading);
      EXPECT_EQ(maker.Pieces[i].Position.X, first_pieces[i].Position.X);
    }
  }
  EXPECT_EQ(first, golden);
}

// The lowest tile of the 2 x 2 block centred at a position.
std::pair<std::int32_t, std::int32_t> Block_Of(const TGround_Surface_Geometry& g,
                                               const TVector3& p) {
  const float x0 = -g.Columns * g.Tile_Width / 2, y0 = -g.Rows * g.Tile_Depth / 2;
  // A block is centred on the corner its four tiles share. On the default map, 30 tiles of 10
  // units from -150, the centre (-50, 50) gives x = 100 / 10 = 10 and y = 30 - 200 / 10 = 10, so
  // the block covers tiles 10 and 11 each way. Y is turned over because rows count down from the
  // high edge.
  return {static_cast<std::int32_t>(std::lround((p.X - x0) / g.Tile_Width)),
          g.Rows - static_cast<std::int32_t>(std::lround((p.Y - y0) / g.Tile_Depth))};
}

TEST_F(Ground_Surface_Layout_Test, MountainsKeepToTheOuterBands) {
  Details.Surface_Types[0].First_Count_Low = 15;
  Details.Surface_Types[0].First_Count_High = 25;
  const auto within = [](std::int32_t a, std::int32_t lo, std::int32_t hi) {
    // Both tiles of a block, a and a + 1, must lie in the range: for 2 .. 6 the highest fitting a
    // is 5.
    return a >= lo && a + 1 <= hi;
  };
  for (std::int32_t seed = 1; seed <= 20; ++seed) {
    TGround_Surface_Map map(Geometry);
    map.Lay_Out(Site(2), &Details, seed, nullptr, nullptr);
    std::int32_t placed = 0;
    for (std::int32_t k = 1; k <= map.Mountain_Count(); ++k) {
      TVector3 p;
      // A number can stand for a mountain without a place, so the loop runs to Mountain_Count()
      // and the placed ones are counted separately.
      if (!map.Get_Mountain(k, p)) continue;
      ++placed;
      const auto [x, y] = Block_Of(Geometry, p);
      EXPECT_EQ(map.Get_Tile(x, y), Ground_Tile::Mountain);
      // Tile and blocking are checked at opposite corners of the block. No maker is passed, so the
      // layout's own value, the base plus the mountain's number, is still there.
      EXPECT_EQ(map.Get_Collision_Value(x + 1, y + 1), TGround_Surface_Map::Mountain_Base + k);
      EXPECT_TRUE(within(x, 2, 6) || within(x, 24, 29) || within(y, 2, 6) || within(y, 24, 29))
          << "seed " << seed << " mountain at " << x << ", " << y;
    }
    std::int32_t tiles = 0;
    for (std::int32_t x = 1; x <= 30; ++x)
      for (std::int32_t y = 1; y <= 30; ++y) {
        if (map.Get_Tile(x, y) != Ground_Tile::Mountain) continue;
        ++tiles;
        EXPECT_FALSE(Geometry.In_Zone(x, y)) << "seed " << seed;
      }
    // Four tiles for each placed mountain; a lower number would mean that blocks overlap.
    EXPECT_EQ(tiles, 4 * placed);
    EXPECT_GE(placed, 15);
  }
}

TEST_F(Ground_Surface_Layout_Test, AFacilityStubLiesSouthOfItsBlockUnlessItsRowIsTooFarSouth) {
  // Without mountains and buildings, nothing but the facility's block, its stub and the crossroads
  // can shape the result.
  Details.Surface_Types[0].First_Count_Low = Details.Surface_Types[0].First_Count_High = 0;
  Details.Surface_Types[0].Second_Count_Low = Details.Surface_Types[0].Second_Count_High = 0;
  const std::set<std::uint8_t> south_stubs = {
      Ground_Tile::Dead_End_South, Ground_Tile::Dead_End_East, Ground_Tile::Dead_End_West};
  const std::set<std::uint8_t> north_stubs = {
      Ground_Tile::Dead_End_North, Ground_Tile::Dead_End_East, Ground_Tile::Dead_End_West};
  std::set<bool> sides_seen;
  for (std::int32_t seed = 1; seed <= 60; ++seed) {
    TGround_Surface_Map map(Geometry);
    map.Lay_Out(Site(1), &Details, seed, nullptr, nullptr);
    const TCargo_Item& item = *Cargo.Get_Item(2);
    ASSERT_TRUE(item.Has_Position);
    const float quarters = item.Facing / static_cast<float>(std::numbers::pi / 2);
    EXPECT_NEAR(quarters, std::round(quarters), 1e-5) << "facing a side";
    // Together with the rounding check above, this leaves the turns 0, 1, 2 and 3.
    EXPECT_TRUE(quarters > -0.5f && quarters < 3.5f);
    const auto [x, y] = Block_Of(Geometry, item.Position);
    ASSERT_EQ(map.Get_Tile(x, y), Ground_Tile::Facility) << seed;
    EXPECT_EQ(map.Get_Collision_Value(x, y), TGround_Surface_Map::Facility_Base + 2);
    // The zone's southern row is 22: a block whose row is above 19 has no
    // room south of it.
    const bool south = y <= 19;
    // The block covers rows y and y + 1, so a southern stub touches it at y + 2: for y = 19 that
    // is row 21, still in the zone. A northern stub lies at y - 2, with row y - 1 between.
    const std::int32_t stub_y = south ? y + 2 : y - 2;
    // The stub's tile can fall on the crossroads, which then stays. Such a seed tells nothing
    // about stubs and is passed over.
    if (map.Get_Tile(x, stub_y) == Ground_Tile::Crossroads) continue;
    EXPECT_TRUE((south ? south_stubs : north_stubs).count(map.Get_Tile(x, stub_y)))
        << "seed " << seed << " block at " << x << ", " << y;
    if (!south) {
      EXPECT_EQ(map.Get_Tile(x, y - 1), Ground_Tile::Empty) << "one tile clear";
    }
    sides_seen.insert(south);
  }
  EXPECT_EQ(sides_seen.size(), 2u) << "both sides were laid out";
}

TEST_F(Ground_Surface_Layout_Test, GrownRoadsNeverOpenTowardObstaclesAndMeetTheirNeighbours) {
  for (std::int32_t seed = 1; seed <= 8; ++seed) {
    TGround_Surface_Map map(Geometry);
    map.Lay_Out(Site(5), &Details, seed, nullptr, nullptr);
    // Collected before the growth, when stubs and crossroads are already laid. They are therefore
    // not in the list, and the checks below start from roads grown on empty tiles.
    std::vector<std::pair<std::int32_t, std::int32_t>> open_ground;
    for (std::int32_t x = 1; x <= 30; ++x)
      for (std::int32_t y = 1; y <= 30; ++y)
        if (map.Get_Tile(x, y) == Ground_Tile::Empty && Geometry.In_Zone(x, y))
          open_ground.emplace_back(x, y);
    Set_Display_Random_Seed(static_cast<std::uint32_t>(seed));
    map.Fill_Ground_And_Grow_Roads();
    std::int32_t grown = 0;
    for (const auto& [x, y] : open_ground) {
      const std::uint8_t code = map.Get_Tile(x, y);
      if (!Is_Ground_Road(code)) continue;
      ++grown;
      const std::array<bool, 4> open = Ground_Road_Openings(code);
      // Same order as the openings: north, east, south, west, with y growing southward.
      const std::array<std::pair<int, int>, 4> steps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
      for (std::size_t side = 0; side < 4; ++side) {
        const std::uint8_t next = map.Get_Tile(x + steps[side].first, y + steps[side].second);
        if (next >= Ground_Tile::Mountain && next <= Ground_Tile::Building) {
          EXPECT_FALSE(open[side]) << "seed " << seed << " at " << x << ", " << y;
        }
        if (Is_Ground_Road(next)) {
          // (side + 2) % 4 is the neighbour's side that faces this tile: east (1) meets west (3),
          // south (2) meets north (0). The neighbour may also be a stub or the crossroads.
          EXPECT_EQ(open[side], Ground_Road_Openings(next)[(side + 2) % 4])
              << "seed " << seed << " at " << x << ", " << y << " side " << side;
        }
      }
    }
    // With hardly any roads grown, the loop above would pass without having checked much.
    EXPECT_GT(grown, 20);
    for (std::int32_t x = 1; x <= 30; ++x)
      for (std::int32_t y = 1; y <= 30; ++y)
        if (!Geometry.In_Zone(x, y)) {
          // Plain is the highest code allowed outside the zone, so neither colony ground nor roads
          // may spill over its border.
          EXPECT_LE(map.Get_Tile(x, y), Ground_Tile::Plain);
        }
  }
}

TEST_F(Ground_Surface_Layout_Test, ARoadPieceIsDrawnByWeightAmongThoseThatFit) {
  // Ratings north, east, south, west: 2 must open, 0 must stay closed.
  const struct {
    TGround_Sides ratings;
    std::int32_t weights;          // of the pieces that fit
    std::int32_t first_draw_of_b;  // draws from here on give piece b
    std::uint8_t a, b;
  } cases[] = {
      {{2, 0, 2, 0}, 60, 1, 11, 11},  // the north-south straight alone
      {{2, 1, 0, 0}, 40, 30, 7, 18},  // corner (30) or dead end (10)
      {{0, 2, 1, 0}, 40, 30, 8, 19},
  };
  for (const auto& c : cases) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      // The seed is set twice: once to learn the draw, then again so that Choose_Road_Piece makes
      // the same one. This holds as long as the function uses its first draw, over the same range.
      Set_Display_Random_Seed(seed);
      const std::int32_t draw = Display_Random_Integer(1, c.weights);
      Set_Display_Random_Seed(seed);
      TGround_Surface_Map map(Geometry);
      map.Choose_Road_Piece(15, 15, c.ratings);
      // A draw on the boundary goes to the later piece.
      EXPECT_EQ(map.Get_Tile(15, 15), draw >= c.first_draw_of_b ? c.b : c.a) << draw;
    }
  }
}

TEST_F(Ground_Surface_Layout_Test, WithoutAPlanetOnlyTheCrossroadsIsLaidAndRoadsStillGrow) {
  TCombat_Ground_Collision_Map map;
  TGround_Surface_Map surface(Geometry);
  // The test sets up no planet with the id 12345, so the surface index stays 0 and there is no
  // cargo to lay out.
  surface.Initialize_Planet_Surface_Map(12345, 3, &map, nullptr);
  EXPECT_EQ(surface.Get_Ground_Surface_Index(), 0);
  EXPECT_EQ(surface.Get_Tile(15, 15), Ground_Tile::Crossroads);
  std::int32_t laid = 0;
  for (std::int32_t x = 1; x <= 30; ++x)
    for (std::int32_t y = 1; y <= 30; ++y) laid += surface.Get_Tile(x, y) != Ground_Tile::Empty;
  EXPECT_EQ(laid, 1);
  surface.Fill_Ground_And_Grow_Roads();
  std::int32_t roads = 0;
  for (std::int32_t x = 7; x <= 22; ++x)
    for (std::int32_t y = 7; y <= 22; ++y) roads += Is_Ground_Road(surface.Get_Tile(x, y));
  EXPECT_GT(roads, 30);
  // The rebuild comes before Get_Cell reads the cells. All must be 0, as neither the crossroads
  // nor grown roads block.
  map.Begin_Rebuild();
  for (std::int32_t c = 0; c <= map.Columns; ++c)
    for (std::int32_t r = 0; r <= map.Rows; ++r) ASSERT_EQ(map.Get_Cell(c, r), 0);
}

TEST_F(Ground_Surface_Layout_Test, BlockingReachesTheCellsUnderEachTile) {
  TCombat_Ground_Collision_Map map;
  TGround_Surface_Map surface(Geometry);
  TRecording_Maker maker;
  surface.Lay_Out(Site(4), &Details, 11, &map, &maker);
  std::set<std::int32_t> values;
  for (std::int32_t x = 1; x <= 30; ++x)
    for (std::int32_t y = 1; y <= 30; ++y) {
      const std::uint8_t code = surface.Get_Tile(x, y);
      const std::int32_t value = surface.Get_Collision_Value(x, y);
      const TVector3 centre = Geometry.Tile_Centre(x, y);
      const std::int32_t c = map.Column_Of(centre.X), r = map.Row_Of(centre.Y);
      // A tile is two cells wide and its centre lies on the line between them, which counts to the
      // higher cell. Tile 1 has its centre at -145, so its column is 5 / 5 = 1 and it covers
      // columns 0 and 1, the offsets -1 and 0 below.
      ASSERT_EQ(c, 2 * x - 1);
      for (std::int32_t dc : {-1, 0})
        for (std::int32_t dr : {-1, 0})
          EXPECT_EQ(map.Get_Static_Cell(c + dc, r + dr), code >= 1 && code <= 4 ? value : 0)
              << x << ", " << y;
      if (code == Ground_Tile::Mountain || code == Ground_Tile::Building) {
        EXPECT_GT(value, 500) << "the piece's id took the place of the layout's value";
      }
      // Facilities keep the layout's value, the base of -14000 plus the cargo index: -13998 for
      // item 2.
      if (code == Ground_Tile::Facility) values.insert(value);
    }
  // The facilities are cargo items 2..5, after the population.
  EXPECT_EQ(values, (std::set<std::int32_t>{-13998, -13997, -13996, -13995}));
  ASSERT_FALSE(maker.Pieces.empty());
  EXPECT_FLOAT_EQ(maker.Pieces.front().Position.Z, -0.04f);
  // The last piece made is a building, recognised by the owner suffix the recorder adds.
  EXPECT_EQ(maker.Pieces.back().Name.substr(maker.Pieces.back().Name.size() - 2), "/2");
  EXPECT_FLOAT_EQ(maker.Pieces.back().Position.Z, -0.2f);
  EXPECT_FLOAT_EQ(Geometry.Min_Corner().X, -150);
  EXPECT_FLOAT_EQ(Geometry.Max_Corner().Y, 150);
}

TEST_F(Ground_Surface_Layout_Test, AFullMapOrZoneEndsTheSearchForAPlace) {
  // An 8 x 8 map whose zone, shrunk by two, is the crossroads alone.
  TGround_Surface_Geometry small;
  small.Columns = small.Rows = 8;
  small.Zone_Columns = small.Zone_Rows = 4;
  TGround_Surface_Map surface(small);
  // Thirty facilities of four tiles would need 120 tiles, but the map has 64. Some must stay
  // without a place, and the layout has to stop trying.
  surface.Lay_Out(Site(30), &Details, 5, nullptr, nullptr);
  std::int32_t placed = 0, blocks = 0;
  for (std::int32_t n = 2; n <= Cargo.Count(); ++n) placed += Cargo.Get_Item(n)->Has_Position;
  for (std::int32_t x = 1; x <= 8; ++x)
    for (std::int32_t y = 1; y <= 8; ++y) {
      blocks += surface.Get_Tile(x, y) == Ground_Tile::Facility;
      EXPECT_NE(surface.Get_Tile(x, y), Ground_Tile::Building);
    }
  EXPECT_GT(placed, 0);
  EXPECT_LT(placed, 30) << "no room is left for the rest";
  EXPECT_EQ(blocks, 4 * placed);
  // The count includes buildings that found no place, so it reaches SetUp's minimum of 3 although
  // Get_Building returns false for each number.
  ASSERT_GE(surface.Building_Count(), 3);
  TVector3 p;
  for (std::int32_t k = 1; k <= surface.Building_Count(); ++k)
    EXPECT_FALSE(surface.Get_Building(k, p));
  std::int32_t x = 0, y = 0;
  EXPECT_FALSE(surface.Find_Free_Ground_Place(1, 1, 8, 8, 2, x, y, true));
}

}  // namespace
