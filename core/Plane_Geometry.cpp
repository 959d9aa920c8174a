// Plane geometry shared by galaxy generation and the drawing helper.

#include "core/Plane_Geometry.h"

#include <cmath>
#include <numbers>

// Computes distances, headings, offsets and wrapped angles with stateless functions that calculate
// in double. Angle_To_Point and Point_At_Angle take opposite y directions: heading 2 pi means +y,
// while angle 2 pi yields y = -radius. Feeding a heading straight into Point_At_Angle therefore
// mirrors y.
float Distance_2D(float x1, float y1, float x2, float y2) {
  const double dx = std::fabs(double{x2} - x1);
  const double dy = std::fabs(double{y2} - y1);
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

double Angle_To_Point(float x1, float y1, float x2, float y2) {
  const double dx = double{x2} - x1;
  const double dy = double{y2} - y1;
  const double distance = std::sqrt(dx * dx + dy * dy);
  // Equal points skip the division by zero. Otherwise m is the steepness, 0 to pi/2, and the signs
  // pick the quadrant: (-1, 1) gives pi/2 - pi/4 = pi/4.
  const double m = distance == 0 ? 0 : std::asin(std::fabs(dy) / distance);
  constexpr double pi = std::numbers::pi;
  if (dy >= 0) return dx >= 0 ? m + 3 * pi / 2 : pi / 2 - m;
  return dx >= 0 ? 3 * pi / 2 - m : m + pi / 2;
}

void Point_At_Angle(double& x, double& y, double angle, double radius) {
  constexpr double full_turn = 2 * std::numbers::pi;
  if (!std::isfinite(angle)) angle = 0;
  if (angle > full_turn || angle < 0) angle = std::fmod(angle, full_turn);
  // fmod keeps the sign, so -pi/2 arrives here unchanged and becomes 3 pi/2.
  if (angle < 0) angle += full_turn;
  x = -radius * std::sin(angle);
  y = -radius * std::cos(angle);
}

float Wrap_Angle(float angle) {
  constexpr double full_turn = 2 * std::numbers::pi;
  if (!std::isfinite(angle)) return 0;
  if (angle >= 0 && angle < full_turn) return angle;
  double wrapped = std::fmod(double{angle}, full_turn);
  if (wrapped < 0) wrapped += full_turn;
  // For -1e-10 the sum rounds up to the float full turn, which must become 0.
  const auto single = static_cast<float>(wrapped);
  // A value just below a whole turn rounds up to it as a single.
  return single >= static_cast<float>(full_turn) || single < 0 ? 0.0f : single;
}
