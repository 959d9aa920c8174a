// The sector grid of the game settings as tables that movers and the
// movement log walk many times a turn, kept between calls and built again
// only when the settings' grid changes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A grid position and its sector index.
struct TGrid_Cell {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Index = 0;
  bool In_Area = false;  // the position lies in the system area
};

class TSector_Grid {
 public:
  // By sector index s (0..count-1): the location of s and the sector index
  // of that location.
  std::vector<std::int32_t> Locations;
  std::vector<std::int32_t> Indexes;
  // By sector index: 1 when its location lies in the system area.
  std::vector<std::uint8_t> Index_In_Area;
  // The sector indexes of the system area that can be seen at all (a
  // location above 0), ascending.
  std::vector<std::int32_t> Seen_Area;
  // Seen_Area as runs of consecutive sector indexes (a row of the area, as
  // a rule): Count entries of Seen_Area from position First on, whose
  // indexes run from First_Index up.
  struct TRun {
    std::int32_t First = 0, Count = 0, First_Index = 0;
  };
  std::vector<TRun> Seen_Runs;
  // The grid positions, rows from the top and columns from the left, whose
  // sector index (within 0..count-1) is the index of a position of the
  // system area: the positions of the area, and with them any position
  // that shares an index with one of them (which only a grid wider than its
  // index rows has).
  std::vector<TGrid_Cell> Area_Cells;

  std::int32_t Count() const { return std::int32_t(Locations.size()); }
  // The grid of the current game settings (which must exist).
  static const TSector_Grid& Current();

 private:
  using TBounds = std::array<std::int32_t, 7>;
  static TBounds Bounds_Of();
  void m_Build();
  void m_Build_Seen_Runs();
  void m_Build_Area_Cells();

  // The settings' values the grid was built from.
  bool m_built = false;
  TBounds m_bounds{};
  std::vector<std::vector<std::uint8_t>> m_area;
};
