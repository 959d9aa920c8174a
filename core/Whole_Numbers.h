#pragma once

// Reals made whole numbers without undefined conversions: a real beyond the
// 32-bit range takes the nearest end, one that is not a number gives 0.

#include <algorithm>
#include <cmath>
#include <cstdint>

inline std::int32_t Truncated_Longint(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}
