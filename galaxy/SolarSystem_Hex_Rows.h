#pragma once

// The rows of one grid column that lie within a hex distance of a sector,
// for walks over the sectors around an object without measuring each one.

#include <algorithm>
#include <cstdint>
#include <limits>

struct THex_Row_Span {
  std::int32_t First = 0;
  std::int32_t Last = -1;  // empty when below First
};

// The rows y2 of column x2 whose distance from (x, y), as the game settings'
// Get_Hex_Distance measures it, is at most steps. With a = x2 div 2 - x div 2
// and b = (x2 - x) - a (halves rounded down), that distance is |x2 - x|
// between rows y - b and y + a exclusive, and grows by one a row beyond, so
// the rows form one span.
inline THex_Row_Span Hex_Rows_Within(std::int32_t x, std::int32_t y, std::int32_t x2,
                                     std::int32_t steps) {
  const auto floor_half = [](std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
  const std::int64_t dx = std::int64_t{x2} - x;
  if (steps < 0 || dx > steps || -dx > steps) return {};
  const std::int64_t a = floor_half(x2) - floor_half(x);
  const std::int64_t b = dx - a;
  const auto clamp = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  };
  return {clamp(y + std::max(a, -b) - steps), clamp(y + std::min(a, -b) + steps)};
}
