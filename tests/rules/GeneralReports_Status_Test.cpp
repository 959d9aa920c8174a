// The status icon walk: where each shown icon is drawn and where its help
// area goes, for the four switches, with icons that would leave the
// rectangle left out, and no help area for an icon without a help entry.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "rules/GeneralReports.h"

namespace {

using Status_Point = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // x, y, icon

// Each listed icon is stored at its own number, which is also its help entry; the rest stay zero
// and so not shown. The index is not checked against the array.
TStatus_Icons Status_Icons_Shown(std::initializer_list<int> shown) {
  TStatus_Icons icons{};
  for (int n : shown) icons[std::size_t(n)] = {true, static_cast<std::uint8_t>(n)};
  return icons;
}

TStatus_Icons All_Status_Icons() {
  TStatus_Icons icons{};
  for (int n = 1; n <= Status_Icon_Count; ++n) icons[std::size_t(n)] = {true, std::uint8_t(n)};
  return icons;
}

// The points come back in drawing order, while count receives what the walk itself returns.
std::vector<Status_Point> Drawn_Icons(const TStatus_Icons& icons, const TStatus_Icon_Rect& rect,
                                      const TStatus_Icon_Walk& walk, std::int32_t& count) {
  std::vector<Status_Point> drawn;
  count = Draw_Status_Icons(icons, rect, walk,
                            [&](std::int32_t x, std::int32_t y, bool small, std::int32_t n) {
                              EXPECT_EQ(small, walk.Small);
                              drawn.emplace_back(x, y, n);
                            });
  return drawn;
}

TEST(GeneralReports_Status, TwentyFourIconsInSixtyByFortyDrawSix) {
  std::int32_t count = 0;
  // Large icons are 20 apart: 60 / 20 = 3 across and 40 / 20 = 2 down, so 6 fit and the rest are
  // left out.
  const auto drawn = Drawn_Icons(All_Status_Icons(), {0, 0, 60, 40}, {}, count);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(drawn, (std::vector<Status_Point>{
                       {0, 0, 1}, {20, 0, 2}, {40, 0, 3}, {0, 20, 4}, {20, 20, 5}, {40, 20, 6}}));
}

TEST(GeneralReports_Status, TheWalkFollowsItsSwitches) {
  struct Case {
    const char* what;
    TStatus_Icon_Rect rect;
    // The switches in order: from the right, small icons, columns first, from the bottom.
    TStatus_Icon_Walk walk;
    std::vector<Status_Point> first_three;
    std::int32_t count;
  };
  // From the right or the bottom, the first icon lies 21 inside that edge (60 - 21 = 39), but the
  // next row or column starts 20 inside it (60 - 20 = 40). So the right to left case fits 39 and
  // 19 in one row and 40, 20 and 0 in the next: 5 in all.
  const std::vector<Case> cases = {
      // A top panel's square: six to a column from its right, leftward.
      {"top panel",
       {107, 207, 235, 335},
       {true, false, true, false},
       {{214, 207, 1}, {214, 227, 2}, {214, 247, 3}},
       24},
      {"small, rows first",
       {0, 0, 43, 30},
       {false, true, false, false},
       {{0, 0, 1}, {14, 0, 2}, {28, 0, 3}},
       6},
      {"right to left, bottom up",
       {0, 0, 60, 60},
       {true, false, false, true},
       {{39, 39, 1}, {19, 39, 2}, {40, 19, 3}},
       5},
      {"columns first, bottom up",
       {0, 0, 40, 60},
       {false, false, true, true},
       {{0, 39, 1}, {0, 19, 2}, {20, 40, 3}},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t count = 0;
    auto drawn = Drawn_Icons(All_Status_Icons(), c.rect, c.walk, count);
    EXPECT_EQ(count, c.count);
    // Needed before the resize, which would pad a shorter list with zero points.
    ASSERT_GE(drawn.size(), 3u);
    drawn.resize(3);
    EXPECT_EQ(drawn, c.first_three);
  }
}

TEST(GeneralReports_Status, OnlyShownIconsMoveTheWalkAndOnlyHelpEntriesGetAreas) {
  TStatus_Icons icons = Status_Icons_Shown({3, 7, 12});
  icons[7].Number = 0;
  const TStatus_Icon_Rect square{107, 207, 235, 335};
  const TStatus_Icon_Walk walk{true, false, true, false};
  std::int32_t count = 0;
  EXPECT_EQ(Drawn_Icons(icons, square, walk, count),
            (std::vector<Status_Point>{{214, 207, 3}, {214, 227, 7}, {214, 247, 12}}));
  std::vector<Status_Point> areas;
  Add_Status_Icon_Help_Areas(
      icons, square, walk,
      [&](std::int32_t x, std::int32_t y, std::int32_t entry) { areas.emplace_back(x, y, entry); });
  // Areas start one lower than their icons: 207 gives 208 and 247 gives 248.
  EXPECT_EQ(areas, (std::vector<Status_Point>{{214, 208, 3}, {214, 248, 12}}))
      << "icon 7 has no help entry but keeps its place";
  // With nothing shown the drawing callback is not called, so null will do here.
  EXPECT_EQ(Draw_Status_Icons(TStatus_Icons{}, square, walk, nullptr), 0);
}

}  // namespace
