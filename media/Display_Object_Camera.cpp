// The drawing helper's camera: the camera basis of the view, sphere
// visibility, the world ray under a screen point and its meeting point with
// a horizontal plane, the mouse and screen corners on the plane, and the
// picking of the combat piece under the mouse.
#include <cmath>
#include <numbers>

#include "core/MachineOptions.h"
#include "core/Scene_Object.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// Rays reach this far when no machine options say otherwise.
constexpr float Camera_Default_View_Distance = 2000;
// The plane the screen corners and the system view's mouse lie on.
constexpr float Camera_Plane_Z10 = 10;
// How far along the ray a combat piece can be picked.
constexpr float Camera_Pick_Length = 999999;
// Start value of the search for the nearest piece. A piece must be closer than this to be picked.
constexpr double Camera_No_Piece_Distance = 1e10;

// Points from b to a, so eye minus target looks back towards the viewer.
D3DVECTOR Camera_Sub(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Camera_Dot(const D3DVECTOR& a, const D3DVECTOR& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the operands matters: swapping them turns the result round.
D3DVECTOR Camera_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The vector at length 1, unchanged when its length is not above 0.
D3DVECTOR Camera_Normalised(const D3DVECTOR& v) {
  const float length = std::sqrt(Camera_Dot(v, v));
  // Written as a negated test so that a NaN length also returns here instead of going into the
  // division.
  if (!(length > 0)) return v;
  return {v.x / length, v.y / length, v.z / length};
}

float Camera_View_Distance() {
  return Machine_Options ? static_cast<float>(Machine_Options->View_Distance)
                         : Camera_Default_View_Distance;
}

// Rejects infinite and NaN coordinates, which would otherwise get through the range comparisons in
// Screen_To_Plane, since comparisons with NaN are false.
bool Camera_Finite(const D3DVECTOR& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Builds three perpendicular axes from the eye, the target and a rough up vector. With eye (0, 0,
// 10), target at the origin and up (0, 1, 0), back is (0, 0, 1) and right is (1, 0, 0). The given
// up must not be parallel to the line of sight, or no up direction remains.
void TDisplay_Object::Set_Camera(const D3DVECTOR& eye, const D3DVECTOR& at, const D3DVECTOR& up) {
  f_camera_eye = eye;
  f_camera_at = at;
  f_camera_up_given = up;
  f_camera_right = f_camera_up = f_camera_back = f_origin;
  const D3DVECTOR back = Camera_Normalised(Camera_Sub(eye, at));
  f_camera_back = back;
  const D3DVECTOR u = Camera_Normalised(up);
  // The share of up that lies along back. Taking it away leaves the part square to the view: for
  // back (0, 0, 1) and up (0, 0.6, 0.8), 0.8 is removed along z and the rest becomes (0, 1, 0).
  const float along = Camera_Dot(u, back);
  f_camera_up =
      Camera_Normalised({u.x - along * back.x, u.y - along * back.y, u.z - along * back.z});
  // Two perpendicular vectors of length 1 give a product of length 1, so this needs no
  // normalising.
  f_camera_right = Camera_Cross(f_camera_up, back);
  D3DMATRIX& m = f_camera_matrix;
  // The axes fill the first three rows. Of the fourth row only _44 is written here.
  m._11 = f_camera_right.x, m._12 = f_camera_right.y, m._13 = f_camera_right.z, m._14 = 0;
  m._21 = f_camera_up.x, m._22 = f_camera_up.y, m._23 = f_camera_up.z, m._24 = 0;
  m._31 = back.x, m._32 = back.y, m._33 = back.z, m._34 = 0;
  m._44 = 1;
}

bool TDisplay_Object::Is_Sphere_Visible(const D3DVECTOR& centre, float radius) const {
  if (!f_framework) return false;
  std::uint32_t result = 0;
  const HRESULT code = f_framework->Device().ComputeSphereVisibility(&centre, &radius, 1, &result);
  // The intersection bits mark a sphere that lies wholly outside, so one cut by the edge of the
  // view still counts as visible. A failed call counts as not visible.
  return Succeeded(code) && (result & D3DSTATUS_CLIPINTERSECTIONALL) == 0;
}

// Turns a screen point into two world points on one line of sight, the first at view depth 1 and
// the second at the view distance. There is no success flag: when the ray cannot be computed, the
// outputs keep the default points set first.
void TDisplay_Object::Screen_To_World_Ray(std::int32_t sx, std::int32_t sy, D3DVECTOR& near_point,
                                          D3DVECTOR& far_point) const {
  const float far_distance = Camera_View_Distance();
  near_point = {0, 0, 1};
  far_point = {0, 0, far_distance};
  const double w = Screen_Width(), h = Screen_Height();
  if (!f_framework || w <= 0 || h <= 0) return;
  const double aspect = h / w;
  // Half of a 45-degree vertical field of view, which has to agree with the projection in use. At
  // 800 by 600, the top edge gives dy 0.414 and the right edge dx 0.414 / 0.75 = 0.552.
  const double t = std::tan(std::numbers::pi / 8);
  const double dx = t * (sx / (w / 2) - 1) / aspect;
  const double dy = t * (1 - sy / (h / 2));
  D3DMATRIX inverse;
  if (!Matrix_Invert(f_framework->Device().GetTransform(D3DTRANSFORMSTATE_VIEW), inverse)) return;
  const D3DVECTOR view_near{float(dx), float(dy), 1};
  // The far point is the near one scaled by the distance, which keeps both on the same ray from
  // the eye.
  const D3DVECTOR view_far{float(dx * far_distance), float(dy * far_distance), far_distance};
  Matrix_Transform_Vector(inverse, view_near, near_point);
  Matrix_Transform_Vector(inverse, view_far, far_point);
}

bool TDisplay_Object::Screen_To_Plane(std::int32_t sx, std::int32_t sy, float z, float& x, float& y,
                                      bool within_area) const {
  // The right and bottom limits are inclusive, because Update_Screen_Corners asks for the points
  // at the full width and height.
  if (!Game_Settings || sx < 0 || sy < 0 || sx > Screen_Width() || sy > Screen_Height())
    return false;
  D3DVECTOR near_point, far_point;
  Screen_To_World_Ray(sx, sy, near_point, far_point);
  Vector_Clamp(near_point);
  Vector_Clamp(far_point);
  D3DVECTOR meeting;
  // Three points at the same height define the horizontal plane. On failure the method leaves x
  // and y unchanged.
  if (!Line_Plane_Intersection(near_point, far_point, {10000, 10000, z}, {-10000, -10000, z},
                               {-10000, 10000, z}, meeting) ||
      !Camera_Finite(meeting))
    return false;
  if (within_area) {
    // The area runs from 0 to twice the radius with the fraction cut off: a radius of 500.3 gives
    // 1000, and 1000 itself is still inside.
    const double extent = std::trunc(2 * Game_Settings->System_Radius);
    if (meeting.x < 0 || meeting.x > extent || meeting.y < 0 || meeting.y > extent) return false;
  }
  x = meeting.x;
  y = meeting.y;
  return true;
}

bool TDisplay_Object::Screen_To_Plane_Z10(std::int32_t sx, std::int32_t sy, float& x,
                                          float& y) const {
  return Screen_To_Plane(sx, sy, Camera_Plane_Z10, x, y, false);
}

// Works from the position stored by Update_Mouse_Position, so that has to run first for a current
// result.
bool TDisplay_Object::Mouse_To_Plane(float& x, float& y, float z) const {
  return Screen_To_Plane(f_mouse_x, f_mouse_y, z, x, y, false);
}

void TDisplay_Object::Update_Mouse_Position() {
  if (!f_framework) return;
  TDisplay_Mouse_State mouse;
  // When the mouse cannot be read, the last known position stays in use.
  if (!Succeeded(f_framework->Device().GetMouseState(mouse))) return;
  f_mouse_x = mouse.lX;
  f_mouse_y = mouse.lY;
}

// A miss clears the flag but leaves the old world coordinates, so readers must check
// f_mouse_on_plane. Update_Mouse_World_Z0 writes the same fields, and the later call wins.
void TDisplay_Object::Update_Mouse_World_Z10() {
  f_mouse_on_plane = Mouse_To_Plane(f_mouse_world.x, f_mouse_world.y, Camera_Plane_Z10);
}

void TDisplay_Object::Update_Mouse_World_Z0() {
  f_mouse_on_plane = Mouse_To_Plane(f_mouse_world.x, f_mouse_world.y, 0);
}

bool TDisplay_Object::Update_Screen_Corners() {
  const std::int32_t w = Screen_Width(), h = Screen_Height();
  const std::array<std::array<std::int32_t, 2>, 4> corners{{{0, 0}, {w, 0}, {w, h}, {0, h}}};
  bool all = true;
  // The call stands before "&& all" so that the remaining corners are still computed after one
  // fails. A failed corner keeps its earlier coordinates.
  for (std::size_t i = 0; i < corners.size(); ++i)
    all = Screen_To_Plane_Z10(corners[i][0], corners[i][1], f_screen_corners[i].x,
                              f_screen_corners[i].y) &&
          all;
  f_corners_valid = all;
  return all;
}

// Tests the mouse ray against the pick spheres and returns the Pick_Id of the hit piece nearest to
// the camera, or 0 when nothing is hit or the mouse is off the screen.
std::int32_t TDisplay_Object::Pick_Combat_Piece() const {
  const TScene_Object_List* pieces = Combat_Scene_Objects;
  if (!pieces || f_mouse_x < 0 || f_mouse_y < 0 || f_mouse_x > Screen_Width() ||
      f_mouse_y > Screen_Height())
    return 0;
  D3DVECTOR origin, far_point;
  Screen_To_World_Ray(f_mouse_x, f_mouse_y, origin, far_point);
  const D3DVECTOR direction = Camera_Normalised(Camera_Sub(far_point, origin));
  const TScene_Point eye{f_camera_eye.x, f_camera_eye.y, f_camera_eye.z};
  double best = Camera_No_Piece_Distance;
  std::int32_t result = 0;
  // Scene objects are numbered from 1, so the count itself is a valid index.
  for (std::int32_t i = 1; i <= pieces->Scene_Count(); ++i) {
    const TScene_Object* piece = pieces->Get_Scene_Object(i);
    if (!piece || !piece->Is_Shown() || !piece->Is_In_Scene()) continue;
    const TScene_Sphere sphere = piece->Pick_Sphere();
    const D3DVECTOR centre{sphere.Centre.X, sphere.Centre.Y, sphere.Centre.Z};
    D3DVECTOR hit;
    float fraction = 0;
    if (!Ray_Sphere_Intersection(origin, direction, centre, hit, fraction, sphere.Radius,
                                 Camera_Pick_Length))
      continue;
    // Overlapping hits are ranked by the piece's distance to the camera and not by where the ray
    // enters the sphere.
    const double distance = piece->Distance_To_Camera(eye);
    // With equal distances the piece with the lower index stays chosen.
    if (distance < best) {
      best = distance;
      result = piece->Pick_Id();
    }
  }
  return result;
}
