// The drawing helper's projections and plane geometry: the device's
// transforms with the viewport matrix, world points to screen points, the
// screen rectangle of a camera-facing square, headings, distances and points
// at an angle (the model's one copy), the rectangle tests and the forward of
// the quadrant map to the system view's painter.
#include <algorithm>
#include <cmath>

#include "core/Plane_Geometry.h"
#include "gamedata/Grid_Angles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// The start values of the billboard rectangle's sides: still there means the
// side was never set.
constexpr std::int32_t Billboard_Unset_Low = 9999;
// Deliberately reversed against the low value, so that the first real coordinate wins each min or
// max.
constexpr std::int32_t Billboard_Unset_High = -9999;

// One painter shared by all display objects; null until installed, and nothing is drawn then.
TDisplay_Object::TQuadrant_Map_Painter Geometry_Quadrant_Map_Painter = nullptr;

// Steps from the centre along the up and right vectors; the signs select which of the four corners
// results.
D3DVECTOR Billboard_Corner(const D3DVECTOR& p, const D3DVECTOR& u, float u_sign, const D3DVECTOR& r,
                           float r_sign) {
  return {p.x + u_sign * u.x + r_sign * r.x, p.y + u_sign * u.y + r_sign * r.y,
          p.z + u_sign * u.z + r_sign * r.z};
}

// Both ends count as inside, so rectangles that only share an edge pass the tests built on this.
bool Geometry_Between(std::int32_t value, std::int32_t low, std::int32_t high) {
  return low <= value && value <= high;
}

// Some corner of one rectangle lies in the other.
bool Geometry_Corner_Inside(const RECT& a, const RECT& b) {
  return (Geometry_Between(a.left, b.left, b.right) ||
          Geometry_Between(a.right, b.left, b.right)) &&
         (Geometry_Between(a.top, b.top, b.bottom) || Geometry_Between(a.bottom, b.top, b.bottom));
}

// A spans B across while B spans A up and down: a plus sign.
bool Geometry_Crosses(const RECT& a, const RECT& b) {
  return a.left <= b.left && b.right <= a.right && b.top <= a.top && a.bottom <= b.bottom;
}

}  // namespace

void TDisplay_Object::Get_Transforms(D3DMATRIX& world, D3DMATRIX& view, D3DMATRIX& projection,
                                     D3DMATRIX& viewport) const {
  // Without a framework the viewport stays all zero. Project_Point then divides zero by zero and
  // rejects every point.
  world = view = projection = Identity_Matrix();
  viewport = D3DMATRIX{};
  if (!f_framework) return;
  const TDisplay_Device& device = f_framework->Device();
  world = device.GetTransform(D3DTRANSFORMSTATE_WORLD);
  projection = device.GetTransform(D3DTRANSFORMSTATE_PROJECTION);
  view = device.GetTransform(D3DTRANSFORMSTATE_VIEW);
  const D3DVIEWPORT7& v = f_framework->Viewport();
  viewport._11 = float(v.dwWidth) / 2;
  // Negative because screen rows grow downwards. At 640 by 480 with no offset, the centre maps to
  // (320, 240) and the upper right corner to (640, 0).
  viewport._22 = -float(v.dwHeight) / 2;
  viewport._33 = v.dvMaxZ - v.dvMinZ;
  viewport._41 = float(v.dwX) + float(v.dwWidth) / 2;
  viewport._42 = float(v.dwY) + float(v.dwHeight) / 2;
  viewport._43 = v.dvMinZ;
  viewport._44 = 1;
}

bool TDisplay_Object::Project_Point(const D3DMATRIX& world, const D3DMATRIX& view,
                                    const D3DMATRIX& projection, const D3DMATRIX& viewport,
                                    const D3DVECTOR& point, double& sx, double& sy) {
  TVector4 v = Make_Vector4(point.x, point.y, point.z, 1);
  for (const D3DMATRIX* m : {&world, &view, &projection}) Matrix_Transform_Vector4(*m, v, v);
  // Checked before dividing by w. A negative w can never satisfy the ranges, so points behind the
  // camera fail; w of 0 passes when x and y are 0 and needs its own test. Depth is not checked.
  if (!(-v.w <= v.x && v.x <= v.w && -v.w <= v.y && v.y <= v.w) || v.w == 0) return false;
  // The matrix scales its offsets by w, so the division has to come after it.
  Matrix_Transform_Vector4(viewport, v, v);
  sx = double(v.x) / v.w;
  sy = double(v.y) / v.w;
  return std::isfinite(sx) && std::isfinite(sy);
}

bool TDisplay_Object::Get_Billboard_Screen_Rect(const D3DVECTOR& point, bool all_required,
                                                RECT& rect, const D3DMATRIX& world,
                                                const D3DMATRIX& view, const D3DMATRIX& projection,
                                                const D3DMATRIX& viewport, float size) const {
  // With camera vectors of length 1, size is half the side of the square.
  const D3DVECTOR u{f_camera_up.x * size, f_camera_up.y * size, f_camera_up.z * size};
  const D3DVECTOR r{f_camera_right.x * size, f_camera_right.y * size, f_camera_right.z * size};
  std::int32_t left = Billboard_Unset_Low, top = Billboard_Unset_Low;
  std::int32_t right = Billboard_Unset_High, bottom = Billboard_Unset_High;
  bool any = false;
  // Changes x and y only when the corner projects, and remembers that at least one did.
  const auto project = [&](const D3DVECTOR& corner, std::int32_t& x, std::int32_t& y) {
    double px = 0, py = 0;
    if (!Project_Point(world, view, projection, viewport, corner, px, py)) return false;
    x = static_cast<std::int32_t>(std::trunc(px));
    y = static_cast<std::int32_t>(std::trunc(py));
    any = true;
    return true;
  };
  std::int32_t x = 0, y = 0;
  // The corner on the minus side of the right vector supplies the screen's right edge. Being
  // first, it assigns directly.
  if (project(Billboard_Corner(point, u, 1, r, -1), x, y)) right = x, top = y;
  if (project(Billboard_Corner(point, u, 1, r, 1), x, y))
    left = std::min(x, left), top = std::min(y, top);
  if (project(Billboard_Corner(point, u, -1, r, 1), x, y))
    left = std::min(x, left), bottom = std::max(y, bottom);
  if (project(Billboard_Corner(point, u, -1, r, -1), x, y))
    right = std::max(x, right), bottom = std::max(y, bottom);
  // Each side can be set by either of its two corners, so two opposite corners already satisfy
  // this test.
  if (all_required && (left == Billboard_Unset_Low || top == Billboard_Unset_Low ||
                       right == Billboard_Unset_High || bottom == Billboard_Unset_High))
    return false;
  if (!any) return false;
  // Sides with no visible corner are stretched to the screen's edge. If only the two lower corners
  // project, the top becomes 0.
  if (left == Billboard_Unset_Low) left = 0;
  if (top == Billboard_Unset_Low) top = 0;
  if (right == Billboard_Unset_High) right = Screen_Width();
  if (bottom == Billboard_Unset_High) bottom = Screen_Height();
  // A rectangle that came out mirrored is rejected, while one of zero width or height is accepted.
  if (right < left || bottom < top) return false;
  rect = RECT{left, top, right, bottom};
  return true;
}

double TDisplay_Object::Angle_To_Point(float x1, float y1, float x2, float y2) {
  // The leading :: selects the shared global function; without it the method would call itself.
  return ::Angle_To_Point(x1, y1, x2, y2);
}

float TDisplay_Object::Distance_2D(float x1, float y1, float x2, float y2) {
  return ::Distance_2D(x1, y1, x2, y2);
}

void TDisplay_Object::Point_At_Angle(double& x, double& y, double angle, double radius) {
  ::Point_At_Angle(x, y, angle, radius);
}

// The crossing tests catch a plus shape, where no corner lies in the other rectangle: {0, 40, 100,
// 60} and {40, 0, 60, 100}, for example. Touching edges count as overlap.
bool TDisplay_Object::Rects_Overlap(const RECT& a, const RECT& b) {
  return Geometry_Corner_Inside(a, b) || Geometry_Corner_Inside(b, a) || Geometry_Crosses(a, b) ||
         Geometry_Crosses(b, a);
}

// Leaves out the crossing case, so the plus shape that Rects_Overlap accepts gives false here.
bool TDisplay_Object::Rects_Meet_At_Corner(const RECT& a, const RECT& b) {
  return Geometry_Corner_Inside(a, b) || Geometry_Corner_Inside(b, a);
}

// True when b lies within a, shared edges included, so equal rectangles contain each other.
bool TDisplay_Object::Rect_Contains(const RECT& a, const RECT& b) {
  return Geometry_Between(b.left, a.left, a.right) && Geometry_Between(b.right, a.left, a.right) &&
         Geometry_Between(b.top, a.top, a.bottom) && Geometry_Between(b.bottom, a.top, a.bottom);
}

void TDisplay_Object::Install_Quadrant_Map_Painter(TQuadrant_Map_Painter painter) {
  // Replaces any earlier painter; passing null turns the drawing off.
  Geometry_Quadrant_Map_Painter = painter;
}

void TDisplay_Object::Draw_Quadrant_Map(const TQuadrant_Map_Values& values) const {
  if (Geometry_Quadrant_Map_Painter && f_framework)
    Geometry_Quadrant_Map_Painter(*f_framework, values);
}
