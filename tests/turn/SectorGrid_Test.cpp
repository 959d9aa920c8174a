// The kept sector grid tables: each against a walk over the settings' grid,
// for a regular grid, one wider than its index rows and after the settings
// change.

#include "turn/SectorGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Global.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

class Sector_Grid_Test : public testing::Test {
 protected:
  void SetUp() override { Game_Settings = std::make_unique<TGame_Settings>(); }
  void TearDown() override { Game_Settings.reset(); }

  // The tables as a walk over the settings' grid finds them.
  static void Expect_As_Walked(const TSector_Grid& grid) {
    const TGame_Settings& s = *Game_Settings;
    const std::int32_t count = std::max(s.Get_Sector_Count(), 0);
    ASSERT_EQ(grid.Count(), count);
    std::vector<std::int32_t> seen;
    for (std::int32_t i = 0; i < count; ++i) {
      EXPECT_EQ(grid.Locations[std::size_t(i)], s.Get_Index_Location(i));
      EXPECT_EQ(grid.Indexes[std::size_t(i)], s.Get_Location_Index(s.Get_Index_Location(i)));
      EXPECT_EQ(grid.Index_In_Area[std::size_t(i)], s.Is_Index_In_System_Area(i) ? 1 : 0);
      if (s.Is_Index_In_System_Area(i) && s.Get_Index_Location(i) > 0) seen.push_back(i);
    }
    EXPECT_EQ(grid.Seen_Area, seen);
    // The runs cover the seen area in order, each over consecutive indexes.
    std::vector<std::int32_t> from_runs;
    for (const TSector_Grid::TRun& run : grid.Seen_Runs)
      for (std::int32_t k = 0; k < run.Count; ++k) {
        const std::int32_t s_at = grid.Seen_Area[std::size_t(run.First + k)];
        EXPECT_EQ(grid.Indexes[std::size_t(s_at)], run.First_Index + k);
        from_runs.push_back(s_at);
      }
    EXPECT_EQ(from_runs, seen);
    std::vector<bool> area_index(std::size_t(count), false);
    for (std::int32_t y = s.Grid_Min_Y; y <= s.Grid_Max_Y; ++y)
      for (std::int32_t x = s.Grid_Min_X; x <= s.Grid_Max_X; ++x) {
        const std::int32_t i = s.Get_Sector_Index(x, y);
        if (i >= 0 && i < count && s.Is_In_System_Area(x, y)) area_index[std::size_t(i)] = true;
      }
    std::vector<TGrid_Cell> cells;
    for (std::int32_t y = s.Grid_Min_Y; y <= s.Grid_Max_Y; ++y)
      for (std::int32_t x = s.Grid_Min_X; x <= s.Grid_Max_X; ++x) {
        const std::int32_t i = s.Get_Sector_Index(x, y);
        if (i >= 0 && i < count && area_index[std::size_t(i)])
          cells.push_back({x, y, i, s.Is_In_System_Area(x, y)});
      }
    ASSERT_EQ(grid.Area_Cells.size(), cells.size());
    for (std::size_t n = 0; n < cells.size(); ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(grid.Area_Cells[n].X, cells[n].X);
      EXPECT_EQ(grid.Area_Cells[n].Y, cells[n].Y);
      EXPECT_EQ(grid.Area_Cells[n].Index, cells[n].Index);
      EXPECT_EQ(grid.Area_Cells[n].In_Area, cells[n].In_Area);
    }
  }
};

// Grids by columns, rows, bounds and radius; the bounds of the last two do
// not follow from the columns, so positions of one index row spill into the
// next and share indexes with them.
TEST_F(Sector_Grid_Test, TablesMatchAWalkOverTheGridAndFollowItsChanges) {
  struct TCase {
    std::int32_t Columns, Rows, Min_X, Max_X, Min_Y, Max_Y;
    double Radius;
    bool Expect_Aliases;
  };
  for (const TCase& c : {TCase{6, 6, -3, 3, -3, 3, 100, false}, TCase{6, 6, -3, 3, -3, 3, 4, false},
                         TCase{10, 4, -5, 5, -2, 2, 5, false}, TCase{2, 4, -3, 3, -2, 2, 2, true},
                         TCase{3, 3, -2, 2, -1, 1, 3.2, true}}) {
    SCOPED_TRACE(c.Columns * 100 + c.Radius);
    TGame_Settings& s = *Game_Settings;
    s.Grid_Columns = c.Columns;
    s.Grid_Rows = c.Rows;
    s.Grid_Min_X = c.Min_X;
    s.Grid_Max_X = c.Max_X;
    s.Grid_Min_Y = c.Min_Y;
    s.Grid_Max_Y = c.Max_Y;
    s.Sector_Spacing = 1;
    s.System_Radius = c.Radius;
    s.Build_System_Area();
    const TSector_Grid& grid = TSector_Grid::Current();
    Expect_As_Walked(grid);
    std::size_t in_area = 0;
    for (const TGrid_Cell& cell : grid.Area_Cells) in_area += cell.In_Area ? 1 : 0;
    EXPECT_EQ(in_area < grid.Area_Cells.size(), c.Expect_Aliases);
  }
}

}  // namespace
