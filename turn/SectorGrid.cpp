// The sector grid tables kept between calls.

#include "turn/SectorGrid.h"

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "gamedata/Datafile_GameSettings.h"

// Keeps one shared set of grid tables and refills it in place when the settings differ from those
// it was built from. A request compares the saved bounds and area with the current ones, and a
// mismatch runs the whole build. References handed out earlier therefore see the new contents, and
// iterators into the tables do not survive a rebuild.
TSector_Grid::TBounds TSector_Grid::Bounds_Of() {
  const TGame_Settings& s = *Game_Settings;
  return {s.Grid_Min_X,   s.Grid_Max_X, s.Grid_Min_Y,           s.Grid_Max_Y,
          s.Grid_Columns, s.Grid_Rows,  Settings_Sector_Count()};
}

const TSector_Grid& TSector_Grid::Current() {
  static TSector_Grid grid;
  const TBounds bounds = Bounds_Of();
  if (!grid.m_built || grid.m_bounds != bounds || grid.m_area != Game_Settings->System_Area) {
    grid.m_bounds = bounds;
    grid.m_area = Game_Settings->System_Area;
    grid.m_Build();
  }
  return grid;
}

void TSector_Grid::m_Build() {
  const std::int32_t sectors = Settings_Sector_Count();
  Locations.clear();
  Indexes.clear();
  Seen_Area.clear();
  Index_In_Area.clear();
  for (std::int32_t s = 0; s < sectors; ++s) {
    Locations.push_back(Game_Settings->Get_Index_Location(s));
    Indexes.push_back(Game_Settings->Get_Location_Index(Locations.back()));
    Index_In_Area.push_back(Game_Settings->Is_Index_In_System_Area(s) ? 1 : 0);
    if (Index_In_Area.back() != 0 && Locations.back() > 0) Seen_Area.push_back(s);
  }
  // Both steps read the tables filled above: the runs need Indexes and Seen_Area, the cells the
  // size of Locations.
  m_Build_Seen_Runs();
  m_Build_Area_Cells();
  m_built = true;
}

void TSector_Grid::m_Build_Seen_Runs() {
  Seen_Runs.clear();
  for (std::int32_t n = 0; n < std::int32_t(Seen_Area.size()); ++n) {
    const std::int32_t index = Indexes[std::size_t(Seen_Area[std::size_t(n)])];
    // Seen indexes 4, 5, 6, 9, each mapping to itself, give the runs {0, 3, 4} and {3, 1, 9}. The
    // sum is 64-bit so that it cannot overflow.
    if (!Seen_Runs.empty() &&
        std::int64_t{Seen_Runs.back().First_Index} + Seen_Runs.back().Count == index)
      ++Seen_Runs.back().Count;
    else
      Seen_Runs.push_back({n, 1, index});
  }
}

void TSector_Grid::m_Build_Area_Cells() {
  const TGame_Settings& s = *Game_Settings;
  std::vector<TGrid_Cell> cells;
  std::vector<bool> area_index(Locations.size(), false);
  for (std::int32_t y = s.Grid_Min_Y; y <= s.Grid_Max_Y; ++y)
    for (std::int32_t x = s.Grid_Min_X; x <= s.Grid_Max_X; ++x) {
      const std::int32_t i = s.Get_Sector_Index(x, y);
      if (i < 0 || i >= Count()) continue;
      const bool in_area = s.Is_In_System_Area(x, y);
      cells.push_back({x, y, i, in_area});
      if (in_area) area_index[std::size_t(i)] = true;
    }
  Area_Cells.clear();
  // A second pass, since a position outside the area may be scanned before the area position
  // sharing its index.
  for (const TGrid_Cell& cell : cells)
    if (area_index[std::size_t(cell.Index)]) Area_Cells.push_back(cell);
}
