// The rows of a grid column within a hex distance of a sector, against the
// game settings' distance measured sector by sector.

#include <gtest/gtest.h>

#include "galaxy/SolarSystem_Hex_Rows.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

struct TCentre {
  std::int32_t X, Y;
};

TEST(System_Hex_Rows, Span_Holds_Exactly_The_Rows_Within_Reach) {
  // Even and odd columns on both sides of 0, steps from none to beyond the
  // window.
  for (const TCentre c : {TCentre{0, 0}, TCentre{1, 0}, TCentre{-1, 2}, TCentre{-4, -3},
                          TCentre{5, -2}, TCentre{-7, 7}})
    for (std::int32_t steps = -1; steps <= 7; ++steps)
      for (std::int32_t column = c.X - 9; column <= c.X + 9; ++column) {
        const THex_Row_Span rows = Hex_Rows_Within(c.X, c.Y, column, steps);
        for (std::int32_t row = c.Y - 12; row <= c.Y + 12; ++row) {
          const bool within = TGame_Settings::Get_Hex_Distance(c.X, c.Y, column, row) <= steps;
          EXPECT_EQ(row >= rows.First && row <= rows.Last, within)
              << c.X << "," << c.Y << " steps " << steps << " at " << column << "," << row;
        }
      }
}

TEST(System_Hex_Rows, A_Column_Out_Of_Reach_Has_No_Rows) {
  const THex_Row_Span rows = Hex_Rows_Within(2, 3, 6, 3);
  EXPECT_GT(rows.First, rows.Last);
  const THex_Row_Span huge = Hex_Rows_Within(0, 0, 0, 65535);
  EXPECT_EQ(huge.First, -65535);
  EXPECT_EQ(huge.Last, 65535);
}

}  // namespace
