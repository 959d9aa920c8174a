/*
 * Checks the loader of the ground surface details and the lookups on the loaded object. Some tests
 * write a record and load it into the global Ground_Surface_Details, with name lookups passed in
 * by the caller; others fill a local object directly. The recording host stands in for the screen,
 * keeping reports and handing out texture slots in the order of loading. Lookup results are
 * numbers from 1 with 0 for none, while the vectors behind them start at 0.
 */
#include "gamedata/Datafile_GroundSurfaceDetails.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class GroundSurfaceDetails_Test : public TGamedata_Test {
 protected:
  // The details are a global object, so each test has to give them up before the base fixture goes
  // down.
  void TearDown() override {
    Free_Ground_Surface_Details();
    TGamedata_Test::TearDown();
  }

  static TGround_Surface_Name_Lookups Names() {
    return {[](const std::string& n) { return Compare_Text_No_Case(n, "Rock") == 0 ? 1 : 0; },
            [](const std::string& n) { return Compare_Text_No_Case(n, "None") == 0 ? 1 : 0; }};
  }

  static void Add_Tile(TGround_Surface_Details& d, std::array<bool, 4> directions, int weight) {
    TRoadTextureType tile;
    tile.Directions = directions;
    tile.Weight = weight;
    d.Road_Textures.push_back(tile);
  }
};

TEST_F(GroundSurfaceDetails_Test, RoadDirectionsComeFromTheDirectionWords) {
  const std::string path =
      (std::filesystem::path(OVX_RUN_DIR) / "data" / "Combat_Ground_Surface_Details.txt").string();
  // Both lookups accept every name, so the result depends on the surface file alone and not on
  // other data being loaded.
  ASSERT_TRUE(Load_Ground_Surface_Details_File(
      path, {[](const std::string&) { return 1; }, [](const std::string&) { return 1; }}));
  const auto& tiles = Ground_Surface_Details->Road_Textures;
  // Must stop the test when it fails, as the checks below index up to tile 13.
  ASSERT_GE(tiles.size(), 17u);
  EXPECT_EQ(tiles[12].Directions, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(tiles[0].Directions, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(tiles[10].Directions, (std::array<bool, 4>{false, true, true, true}));
  EXPECT_EQ(tiles[13].Directions, (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(GroundSurfaceDetails_Test, SeveralMatchingTilesAreDrawnByWeight) {
  TGround_Surface_Details d;
  Add_Tile(d, {true, false, true, false}, 1);
  Add_Tile(d, {true, false, true, false}, 0);
  Add_Tile(d, {false, true, false, true}, 5);
  Add_Tile(d, {true, false, true, false}, 2);
  EXPECT_EQ(d.Find_Road_Texture(false, true, false, true), 3) << "one match needs no draw";
  // No tile runs in all four directions, so the answer is 0; matching is exact and tiles with
  // fewer directions do not count.
  EXPECT_EQ(d.Find_Road_Texture(true, true, true, true), 0);
  // Draws 1 give the first tile, draws 2 and 3 the fourth.
  std::set<int> seen;
  // Seeding twice with the same value lets the test see the draw that Find_Road_Texture is about
  // to make. The matching weights 1, 0 and 2 add up to 3, hence the range 1..3; tile 2 has weight
  // 0 and is never chosen. This holds only while the function makes one such draw.
  for (int seed = 1; seed <= 40; ++seed) {
    Set_Random_Seed(seed);
    const int draw = Random_Integer(1, 3);
    Set_Random_Seed(seed);
    EXPECT_EQ(d.Find_Road_Texture(true, false, true, false), draw == 1 ? 1 : 4) << draw;
    seen.insert(draw);
  }
  // All three draws must have occurred, otherwise one of the two outcomes might have gone
  // untested.
  EXPECT_EQ(seen.size(), 3u);
  d.Road_Textures[0].Weight = 0;
  d.Road_Textures[3].Weight = 0;
  EXPECT_EQ(d.Find_Road_Texture(true, false, true, false), 0) << "no weight at all";
}

TEST_F(GroundSurfaceDetails_Test, SurfaceTypesBuildingsAndUnknownNames) {
  const auto k = [](int entry, int i) {
    return Replace_Placeholder(Key(Sec::Datafile_GroundSurfaceDetails, entry),
                               Key(Sec::Datafile_GroundSurfaceDetails, 2), std::to_string(i));
  };
  const auto b = [](int entry, int i) {
    return Replace_Placeholder(Key(Sec::Datafile_GroundSurfaceDetails, entry),
                               Key(Sec::Datafile_GroundSurfaceDetails, 40), std::to_string(i));
  };
  const auto top = [](int entry, const std::string& v) {
    return Key(Sec::Datafile_GroundSurfaceDetails, entry) + " := " + v;
  };
  // The second argument of b is the building number. Building 1 has an empty first text and is
  // dropped, so building 2, with number 9, becomes element 0.
  std::vector<std::string> r = {top(20, "d.bmp"),   top(26, "1,2,3"),   top(27, "0"),
                                top(39, "2"),       b(41, 1) + " := ",  b(42, 1) + " := x",
                                b(43, 1) + " := y", b(44, 1) + " := 4", b(41, 2) + " := m.x",
                                b(42, 2) + " := t", b(43, 2) + " := n", b(44, 2) + " := 9",
                                top(45, "0"),       top(47, "0"),       top(1, "3")};
  // Surface 1 is Rock of kind Any, surface 2 is rock of kind Hills, and surface 3 has a physical
  // type that Names does not know.
  const char* physical[] = {"Rock", "rock", "Lava"};
  const char* kinds[] = {"Any", "Hills", "Hills"};
  for (int i = 1; i <= 3; ++i) {
    r.push_back(k(3, i) + " := " + physical[i - 1]);
    r.push_back(k(4, i) + " := None");
    r.push_back(k(5, i) + " := " + kinds[i - 1]);
    for (int e : {6, 7}) r.push_back(k(e, i) + " := t.bmp");
    for (int e : {24, 25}) r.push_back(k(e, i) + " := 255,0,0");
    // Entry 9 is the only one of these that is not 0; it sets the upper end of the 0 to 5 range
    // expected from Get_First_Count below.
    for (int e : {8, 9, 37, 38, 13, 14, 10, 15})
      r.push_back(k(e, i) + " := " + (e == 9 ? "5" : "0"));
  }
  ASSERT_FALSE(Load_Ground_Surface_Details_File(Write_Data_File("g.txt", {r}), Names()));
  ASSERT_EQ(Reports.size(), 1u);
  // The first three lines are the report's heading, so the error itself is at index 3.
  EXPECT_EQ(Reports[0].Lines.size(), 4u) << "one line: the unknown physical type";
  EXPECT_NE(Reports[0].Lines[3].find("Lava"), std::string::npos);
  const TGround_Surface_Details& d = *Ground_Surface_Details;
  EXPECT_EQ(d.Colour, 0x00010203u);
  ASSERT_EQ(d.Building_Type_Count(), 1) << "a building without its first text is not added";
  EXPECT_EQ(d.Building_Types[0].Number, 9);
  // Surfaces 1 and 2 both fit, and the lower number wins. With 2 as the second argument neither
  // fits, which gives 0 in the next check.
  EXPECT_EQ(d.Find_Surface_Type(1, 1, "HILLS"), 1) << "the wildcard kind comes first";
  EXPECT_EQ(d.Find_Surface_Type(1, 2, "Hills"), 0);
  // The surface with the unknown type is kept with type 0, so the numbers of the surfaces do not
  // shift.
  EXPECT_EQ(d.Get_Surface_Type(3)->Physical_Type, 0);
  EXPECT_EQ(d.Get_Surface_Type(1)->First_Colour, 0x00FF0000u);
  // Stored once because the count is random; two calls could return different values and the range
  // check would mix them.
  const int count = d.Get_First_Count(1);
  EXPECT_TRUE(count >= 0 && count <= 5);
  EXPECT_EQ(d.Get_First_Count(4), 0);
  EXPECT_EQ(d.Get_Random_Name(1), "");
  // Slot 1 comes from the recording host, which answers the number of textures loaded so far.
  EXPECT_EQ(d.Load_Surface_Texture(1), 1);
  EXPECT_NE(Lower_Case_Text(Recorder->Textures.back()).find("pictures\\models\\t.bmp"),
            std::string::npos);
}

TEST_F(GroundSurfaceDetails_Test, ARoadTileTurnedOtherThanByQuarterTurnsIsRefused) {
  const auto road = [](int entry) {
    return Replace_Placeholder(Key(Sec::Datafile_GroundSurfaceDetails, entry),
                               Key(Sec::Datafile_GroundSurfaceDetails, 28), "1");
  };
  const auto top = [](int entry, const std::string& v) {
    return Key(Sec::Datafile_GroundSurfaceDetails, entry) + " := " + v;
  };
  const struct {
    // Only the four listed angles are accepted and nothing is normalised: 360 is not taken as 0,
    // nor -90 as 270.
    const char* rotation;
    bool kept;
  } cases[] = {{"0", true},   {"90", true},   {"180", true},  {"270", true},
               {"45", false}, {"360", false}, {"-90", false}, {"x", false}};
  for (const auto& c : cases) {
    // Reports collects over the whole test, so it is emptied for each case to make the count of
    // one below meaningful.
    Reports.clear();
    const std::vector<std::string> r = {top(20, "d.bmp"),
                                        top(26, "1,2,3"),
                                        top(27, "1"),
                                        road(29) + " := r.bmp",
                                        road(30) + " := North",
                                        road(31) + " := 1",
                                        road(36) + " := " + c.rotation,
                                        top(39, "0"),
                                        top(45, "0"),
                                        top(47, "0"),
                                        top(1, "0")};
    EXPECT_EQ(Load_Ground_Surface_Details_File(Write_Data_File("g.txt", {r}), Names()), c.kept)
        << c.rotation;
    const auto& tiles = Ground_Surface_Details->Road_Textures;
    // The size of 1 in each accepted case also shows that a load starts with an empty list and
    // does not add to the previous one.
    ASSERT_EQ(tiles.size(), c.kept ? 1u : 0u) << c.rotation;
    if (c.kept) {
      // Converted only for accepted cases; std::stoi would throw on "x".
      EXPECT_EQ(tiles[0].Rotation, std::stoi(c.rotation));
    } else {
      EXPECT_EQ(Reports.size(), 1u) << "the refusal is reported";
    }
  }
}

TEST_F(GroundSurfaceDetails_Test, AMissingFileAnswersFalseAndShowsNothing) {
  EXPECT_FALSE(Load_Ground_Surface_Details_File((Folder / "none.txt").string(), Names()));
  EXPECT_TRUE(Reports.empty());
  // Even a failed load leaves an empty object behind, so code that reads the details afterwards
  // finds zero surfaces and not a null pointer.
  ASSERT_TRUE(Ground_Surface_Details);
  EXPECT_EQ(Ground_Surface_Details->Surface_Type_Count(), 0);
}

TEST_F(GroundSurfaceDetails_Test, RoadTexturesShareTheSlotOfTheSameFile) {
  TGround_Surface_Details d;
  // The first and third names differ only in letter case and count as one file: two textures are
  // loaded, and tiles 1 and 3 share a slot.
  for (const char* file : {"a.bmp", "B.bmp", "A.BMP"}) {
    TRoadTextureType tile;
    tile.Texture_File = file;
    d.Road_Textures.push_back(tile);
  }
  d.Load_Road_Textures();
  EXPECT_EQ(Recorder->Textures.size(), 2u);
  EXPECT_EQ(d.Road_Textures[0].Texture_Slot, d.Road_Textures[2].Texture_Slot);
  EXPECT_NE(d.Road_Textures[0].Texture_Slot, d.Road_Textures[1].Texture_Slot);
}

}  // namespace
