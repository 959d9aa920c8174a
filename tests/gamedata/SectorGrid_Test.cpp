/*
 * Checks the sector grid arithmetic of TGame_Settings: packed locations, row-by-row indexes, hex
 * distances, positions and the round system area, plus combat speed scaling and colony modifiers.
 * The fixture fills in a small grid by hand and then calls Build_System_Area, which must follow
 * the bounds, spacing and radius it works from. Several tests compare that built area, or a faster
 * query, with a direct computation over many sectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Global.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// A 10 x 6 grid, spacing 10, centred on the origin, radius 30.
class SectorGrid_Test : public testing::Test {
 protected:
  void SetUp() override {
    s.Grid_Columns = 10;
    s.Grid_Rows = 6;
    s.Grid_Min_X = -5;
    s.Grid_Max_X = 5;
    s.Grid_Min_Y = -3;
    s.Grid_Max_Y = 3;
    s.Sector_Spacing = 10;
    s.System_Radius = 30;
    // Comes last, since the area depends on the fields set above. A test that changes them calls
    // it again before drawing random locations.
    s.Build_System_Area();
  }
  TGame_Settings s;
};

TEST_F(SectorGrid_Test, LocationsPackAndUnpack) {
  // The values fit (y + 100) * 1000 + (x + 100): for (-3, 2) that is 102 * 1000 + 97 = 102097. The
  // offset keeps negative coordinates out of the packed digits.
  EXPECT_EQ(TGame_Settings::Make_Location(0, 0), 100100);
  EXPECT_EQ(TGame_Settings::Make_Location(-3, 2), 102097);
  EXPECT_EQ(TGame_Settings::Get_Location_X(102097), -3);
  EXPECT_EQ(TGame_Settings::Get_Location_Y(102097), 2);
  EXPECT_EQ(TGame_Settings::Get_Location_Text(100100), "(0, 0)");
  // Sorting goes by x before y, unlike the packed number, where y has the higher digits.
  EXPECT_LT(TGame_Settings::Get_Location_Sort_Key(TGame_Settings::Make_Location(1, 5)),
            TGame_Settings::Get_Location_Sort_Key(TGame_Settings::Make_Location(2, -5)));
}

TEST_F(SectorGrid_Test, IndexesRunRowByRow) {
  // Both bounds are inclusive, so there are 11 columns and 7 rows, 77 sectors, although
  // Grid_Columns is 10 and Grid_Rows is 6. Index 11 is therefore the first sector of the second
  // row.
  EXPECT_EQ(s.Get_Sector_Count(), 77);
  EXPECT_EQ(s.Get_Sector_Index(-5, -3), 0);
  EXPECT_EQ(s.Get_Sector_Index(5, 3), 76);
  EXPECT_EQ(s.Get_Index_Location(11), TGame_Settings::Make_Location(-5, -2));
  for (int i = 0; i < s.Get_Sector_Count(); ++i)
    EXPECT_EQ(s.Get_Location_Index(s.Get_Index_Location(i)), i);
}

TEST_F(SectorGrid_Test, HexDistanceCountsSectorSteps) {
  const struct {
    int x1, y1, x2, y2, distance;
  } cases[] = {{0, 0, 1, 0, 1}, {0, 0, 1, -1, 1},  {1, 0, 2, 1, 1},   {0, 0, 0, 3, 3},
               {0, 0, 2, 0, 2}, {0, 0, 3, 0, 3},   {-1, 0, -2, 1, 1}, {-1, 0, 0, 1, 1},
               {0, 0, 1, 1, 2}, {-3, 2, -3, 2, 0}, {-4, -3, 4, 3, 10}};
  // Diagonal steps depend on the column: (1, 0) touches (2, 1), but (0, 0) is two steps from (1,
  // 1). From (-4, -3) to (4, 3), eight column steps can cover four of the six rows, and two more
  // make 10. Each pair is also measured backwards.
  for (const auto& c : cases) {
    EXPECT_EQ(TGame_Settings::Get_Hex_Distance(c.x1, c.y1, c.x2, c.y2), c.distance)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    EXPECT_EQ(TGame_Settings::Get_Hex_Distance(c.x2, c.y2, c.x1, c.y1), c.distance);
  }
  EXPECT_EQ(TGame_Settings::Get_Distance_From_Centre(TGame_Settings::Make_Location(0, 3)), 3);
}

TEST_F(SectorGrid_Test, NeighboursAreExactlyTheSectorsOneStepAway) {
  // Starting columns of both parities and both signs are covered, because the set of neighbours
  // differs between even and odd columns.
  for (int x1 = -2; x1 <= 2; ++x1)
    for (int y1 = -1; y1 <= 1; ++y1)
      for (int x2 = x1 - 2; x2 <= x1 + 2; ++x2)
        for (int y2 = y1 - 2; y2 <= y1 + 2; ++y2)
          EXPECT_EQ(
              s.Is_Neighbour_In_System_Area(x1, y1, x2, y2),
              TGame_Settings::Get_Hex_Distance(x1, y1, x2, y2) == 1 && s.Is_In_System_Area(x2, y2));
}

TEST_F(SectorGrid_Test, OddColumnsSitOneSpacingHigher) {
  const struct {
    int x, y;
    float px, py;
  } cases[] = {{1, 0, 15, 10}, {2, 0, 30, 0}, {-1, 0, -15, 10}, {0, -2, 0, -40}};
  // Columns lie 15 apart and rows 20 apart, that is 1.5 and 2 spacings, with odd columns raised by
  // 10. Column -1 counts as odd too.
  for (const auto& c : cases) {
    const TGame_Point p = s.Get_Sector_Position(c.x, c.y);
    EXPECT_FLOAT_EQ(p.X, c.px);
    EXPECT_FLOAT_EQ(p.Y, c.py);
    EXPECT_FLOAT_EQ(p.Z, 0);
  }
}

TEST_F(SectorGrid_Test, TheSystemAreaIsTheRoundPartOfTheGrid) {
  EXPECT_TRUE(s.Is_In_System_Area(0, 0));
  EXPECT_TRUE(s.Is_In_System_Area(2, 0));   // 30 away
  EXPECT_FALSE(s.Is_In_System_Area(5, 3));  // a corner
  EXPECT_FALSE(s.Is_In_System_Area(6, 0));  // outside the bounds
  EXPECT_FALSE(s.Is_Index_In_System_Area(-1));
  EXPECT_TRUE(s.Is_Index_In_System_Area(s.Get_Sector_Index(0, 0)));
  // The stored area must agree with the direct computation for every index of the grid.
  for (int i = 0; i < s.Get_Sector_Count(); ++i) {
    const int location = s.Get_Index_Location(i);
    EXPECT_EQ(s.Is_Location_In_System_Area(location),
              s.Compute_In_System_Area(TGame_Settings::Get_Location_X(location),
                                       TGame_Settings::Get_Location_Y(location)));
  }
}

TEST_F(SectorGrid_Test, NearestSectorStaysInsideTheArea) {
  EXPECT_EQ(s.Get_Nearest_Sector(1, 1), TGame_Settings::Make_Location(0, 0));
  // Column 2 lies at 30, just on the radius, and column 3 at 45, so a point far to the right ends
  // in column 2.
  const int far = s.Get_Nearest_Sector(1000, 0);
  EXPECT_TRUE(s.Is_Location_In_System_Area(far));
  EXPECT_EQ(TGame_Settings::Get_Location_X(far), 2);
  // The area is not rebuilt here, so the answer 0 has to come from the radius itself. A real
  // centre sector would answer 100100.
  s.System_Radius = -1;
  EXPECT_EQ(s.Get_Nearest_Sector(0, 0), 0);
}

// A location is a pair of draws over the whole grid, x first, repeated until
// the sector lies in the area: a fixed seed gives the same systems as that
// rule. An area of one sector in a wide grid is still found, and no area at
// all answers 0.
TEST_F(SectorGrid_Test, RandomLocationsAreDrawnInPairsUntilOneFallsInTheArea) {
  for (int seed : {17, 4242}) {
    Set_Random_Seed(seed);
    std::vector<std::int32_t> by_rule;
    while (by_rule.size() < 50) {
      const std::int32_t x = Random_Integer(s.Grid_Min_X, s.Grid_Max_X);
      const std::int32_t y = Random_Integer(s.Grid_Min_Y, s.Grid_Max_Y);
      if (s.Compute_In_System_Area(x, y)) by_rule.push_back(TGame_Settings::Make_Location(x, y));
    }
    // The same seed restarts the sequence, so one draw too many or too few would shift the
    // locations that follow.
    Set_Random_Seed(seed);
    for (std::size_t n = 0; n < by_rule.size(); ++n)
      ASSERT_EQ(s.Get_Random_System_Location(), by_rule[n]) << seed << " " << n;
  }
  // The centre is now the only valid one of 201 * 201 = 40401 sectors.
  s.Grid_Columns = s.Grid_Rows = 200;
  s.Grid_Min_X = s.Grid_Min_Y = -100;
  s.Grid_Max_X = s.Grid_Max_Y = 100;
  s.System_Radius = 1;
  s.Build_System_Area();
  EXPECT_EQ(s.Get_Random_System_Location(), TGame_Settings::Make_Location(0, 0));
  s.System_Radius = -1;
  s.Build_System_Area();
  EXPECT_EQ(s.Get_Random_System_Location(), 0);
}

TEST_F(SectorGrid_Test, CombatSpeedScalesByItsSetting) {
  const struct {
    int speed;
    float factor;
    float result;
  } cases[] = {{4, 1.0f, 8}, {7, 1.0f, 64}, {1, 3.0f, 1}, {0, 1.5f, 12}, {9, 0.5f, 4}, {5, 1, 16}};
  // Speeds 1, 4, 5 and 7 scale by 2 to the power of (speed - 4): 8 becomes 1, 8, 16 and 64, and
  // the factor 3 is ignored at speed 1. Speeds 0 and 9 multiply by the factor instead, 8 * 1.5 =
  // 12.
  for (const auto& c : cases) {
    s.Combat_Speed = static_cast<std::uint8_t>(c.speed);
    s.Combat_Speed_Factor = c.factor;
    EXPECT_FLOAT_EQ(s.Scale_By_Combat_Speed(8), c.result) << c.speed;
    EXPECT_DOUBLE_EQ(s.Scale_By_Combat_Speed_Double(8), c.result);
  }
}

TEST_F(SectorGrid_Test, ColonyModifiersTakeTheFirstLimitReached) {
  // Records count from 1, so entry 0 is a filler. A limit is inclusive: 100 takes the first record
  // and 101 the second. Past the last limit, or with a count of 0, the answer is 100.
  s.Colony_Modifier_Table = {{}, {100, 50, 60}, {1000, 80, 90}};
  s.Colony_Modifier_Count = 2;
  EXPECT_EQ(s.Get_Colony_Modifier_1(100), 50);
  EXPECT_EQ(s.Get_Colony_Modifier_2(101), 90);
  EXPECT_EQ(s.Get_Colony_Modifier_1(1001), 100);
  s.Colony_Modifier_Count = 0;
  EXPECT_EQ(s.Get_Colony_Modifier_2(5), 100);
}

TEST_F(SectorGrid_Test, DirectionsAndAnglesWithinOneSystem) {
  std::int32_t dx = 9, dy = 9;
  const int a = TGame_Settings::Make_Location(1, 0);
  const int b = TGame_Settings::Make_Location(0, 0);
  // The signs are those of the first position minus the second. dy is 1 although both rows are 0,
  // because column 1 sits higher.
  s.Get_Direction_Signs(1, 1, a, b, dx, dy);
  EXPECT_EQ(dx, 1);
  EXPECT_EQ(dy, 1);
  // Between different systems no direction exists, and both outputs are overwritten with 0.
  s.Get_Direction_Signs(1, 2, a, b, dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  // A full turn points towards greater y.
  EXPECT_NEAR(s.Get_Location_Angle(3, 3, b, TGame_Settings::Make_Location(0, 1)), 2 * std::acos(-1),
              1e-6);
  const double other = s.Get_Location_Angle(1, 2, a, b);
  EXPECT_GT(other, 0);
  EXPECT_LE(other, 2 * std::acos(-1));
}

}  // namespace
