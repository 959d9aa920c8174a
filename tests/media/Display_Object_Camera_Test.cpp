// The drawing helper's camera and plane geometry: the camera basis, the
// plane helpers, the rectangle tests, the ray onto a plane at the screen's
// edge, the screen corners, the billboard rectangle at the screen's edges,
// sphere visibility and the picking of the nearest shown combat piece
// through the combat's piece list.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Display_Object_Fixture.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Scene_Object.h"

using namespace Display_Object_Test;

namespace {

constexpr double Pi = std::numbers::pi;

void Expect_Vector(const D3DVECTOR& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-5);
  EXPECT_NEAR(v.y, y, 1e-5);
  EXPECT_NEAR(v.z, z, 1e-5);
}

TEST(Display_Object_Plane_Geometry, HeadingsDistancesAndPointsAtAnAngle) {
  // The four axes, equal points and two diagonals.
  struct Heading {
    float x2, y2;
    double angle;
  };
  for (const Heading& h : {Heading{1, 0, 3 * Pi / 2}, Heading{0, 1, 2 * Pi}, Heading{-1, 0, Pi / 2},
                           Heading{0, -1, Pi}, Heading{0, 0, 3 * Pi / 2}, Heading{-1, 1, Pi / 4},
                           Heading{1, -1, 5 * Pi / 4}, Heading{-1, -1, 3 * Pi / 4}}) {
    SCOPED_TRACE(testing::Message() << "to (" << h.x2 << ", " << h.y2 << ")");
    EXPECT_NEAR(TDisplay_Object::Angle_To_Point(0, 0, h.x2, h.y2), h.angle, 1e-6);
  }
  EXPECT_FLOAT_EQ(TDisplay_Object::Distance_2D(1, 1, 4, 5), 5);
  EXPECT_FLOAT_EQ(TDisplay_Object::Distance_2D(4, 5, 1, 1), 5);
  struct Polar {
    double angle, x, y;
  };
  for (const Polar& p : {Polar{0, 0, -10}, Polar{Pi / 2, -10, 0}, Polar{-Pi / 2, 10, 0},
                         Polar{5 * Pi / 2, -10, 0}, Polar{-7 * Pi, 0, 10}}) {
    SCOPED_TRACE(testing::Message() << "angle " << p.angle);
    double x = 99, y = 99;
    TDisplay_Object::Point_At_Angle(x, y, p.angle, 10);
    EXPECT_NEAR(x, p.x, 1e-9);
    EXPECT_NEAR(y, p.y, 1e-9);
  }
}

TEST(Display_Object_Plane_Geometry, RectanglesOverlapAlsoWhenTheyCrossLikeAPlus) {
  struct Case {
    RECT a, b;
    bool overlap, contains;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, -5, 6, 20}, true, false},    // a plus sign
      {{0, 0, 10, 10}, {5, 5, 20, 20}, true, false},    // a corner inside
      {{0, 0, 10, 10}, {10, 10, 12, 12}, true, false},  // edges touch
      {{0, 0, 10, 10}, {11, 0, 12, 10}, false, false},  // side by side
      {{0, 0, 10, 10}, {2, 2, 8, 8}, true, true},      {{0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "b (" << c.b.left << ", " << c.b.top << ", " << c.b.right
                                    << ", " << c.b.bottom << ")");
    EXPECT_EQ(TDisplay_Object::Rects_Overlap(c.a, c.b), c.overlap);
    EXPECT_EQ(TDisplay_Object::Rects_Overlap(c.b, c.a), c.overlap);
    EXPECT_EQ(TDisplay_Object::Rect_Contains(c.a, c.b), c.contains);
  }
}

// The helper on the null device, looking along +z from (0, 0, -100) at the
// origin, with the game's projection.
struct Display_Object_Camera : Display_Object_Fixture {
  TDisplay_Object* d = nullptr;
  std::int32_t w = 0, h = 0;
  // The half width and height of the view at distance 1 from the eye.
  double half_w = 0, half_h = 0;

  Display_Object_Camera() {
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->System_Radius = 1000;
    d = &Create();
    const D3DVECTOR eye{0, 0, -100}, at{0, 0, 0}, up{0, 1, 0};
    framework.dx->SetTransform_Projection(float(Pi / 4), 1, 2000);
    framework.dx->SetTransform_View(eye, at, up);
    d->Set_Camera(eye, at, up);
    w = d->Screen_Width();
    h = d->Screen_Height();
    half_h = std::tan(Pi / 8);
    half_w = half_h * w / h;
  }
  ~Display_Object_Camera() override { Game_Settings.reset(); }
};

TEST_F(Display_Object_Camera, SetCameraDerivesTheBasisFromTheView) {
  Expect_Vector(d->f_camera_back, 0, 0, -1);
  Expect_Vector(d->f_camera_up, 0, 1, 0);
  Expect_Vector(d->f_camera_right, -1, 0, 0);
  const D3DMATRIX& m = d->f_camera_matrix;
  Expect_Vector({m._11, m._12, m._13}, -1, 0, 0);
  Expect_Vector({m._31, m._32, m._33}, 0, 0, -1);
  EXPECT_EQ(m._44, 1);
  // An up vector leaning along the view is made square to it.
  d->Set_Camera({0, 0, -100}, {0, 0, 0}, {0, 2, 2});
  Expect_Vector(d->f_camera_up, 0, 1, 0);
  Expect_Vector(d->f_camera_up_given, 0, 2, 2);
}

TEST_F(Display_Object_Camera, ScreenPointsMeetThePlaneUpToTheScreensEdge) {
  float x = 0, y = 0;
  ASSERT_TRUE(d->Screen_To_Plane(w / 2, h / 2, 10, x, y, true));
  EXPECT_NEAR(x, 0, 1e-3);
  EXPECT_NEAR(y, 0, 1e-3);
  ASSERT_TRUE(d->Screen_To_Plane(w, h / 2, 10, x, y, false));
  EXPECT_NEAR(x, 110 * half_w, 1e-2);
  EXPECT_NEAR(y, 0, 1e-2);
  EXPECT_FALSE(d->Screen_To_Plane(w + 1, h / 2, 10, x, y, false));
  EXPECT_FALSE(d->Screen_To_Plane(w / 2, h + 1, 10, x, y, false));
  EXPECT_FALSE(d->Screen_To_Plane(-1, h / 2, 10, x, y, false));
  // Left of the centre x is below 0: outside the system view's area.
  EXPECT_TRUE(d->Screen_To_Plane(0, h / 2, 10, x, y, false));
  EXPECT_FALSE(d->Screen_To_Plane(0, h / 2, 10, x, y, true));
  Game_Settings.reset();
  EXPECT_FALSE(d->Screen_To_Plane(w / 2, h / 2, 10, x, y, false));
}

TEST_F(Display_Object_Camera, ScreenCornersLieOnThePlaneZ10) {
  ASSERT_TRUE(d->Update_Screen_Corners());
  EXPECT_TRUE(d->f_corners_valid);
  const float cx = float(110 * half_w), cy = float(110 * half_h);
  const float corners[4][2] = {{-cx, cy}, {cx, cy}, {cx, -cy}, {-cx, -cy}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d->f_screen_corners[i].x, corners[i][0], 1e-2) << "corner " << i + 1;
    EXPECT_NEAR(d->f_screen_corners[i].y, corners[i][1], 1e-2) << "corner " << i + 1;
  }
  d->f_mouse_x = w / 2;
  d->f_mouse_y = h / 2;
  d->Update_Mouse_World_Z0();
  EXPECT_TRUE(d->f_mouse_on_plane);
  EXPECT_NEAR(d->f_mouse_world.x, 0, 1e-3);
}

TEST_F(Display_Object_Camera, ProjectedPointsAndTheBillboardReachingTheScreensEdges) {
  D3DMATRIX world, view, projection, viewport;
  d->Get_Transforms(world, view, projection, viewport);
  EXPECT_EQ(viewport._11, w / 2.0f);
  EXPECT_EQ(viewport._22, -h / 2.0f);
  double sx = 0, sy = 0;
  ASSERT_TRUE(
      TDisplay_Object::Project_Point(world, view, projection, viewport, {0, 0, 50}, sx, sy));
  EXPECT_NEAR(sx, w / 2.0, 1e-3);
  EXPECT_NEAR(sy, h / 2.0, 1e-3);
  EXPECT_FALSE(
      TDisplay_Object::Project_Point(world, view, projection, viewport, {0, 0, -150}, sx, sy));
  // At distance 100 only the square's corner A (right and up on the
  // screen) lies in view; the rectangle runs from it to the left and bottom
  // edges.
  const double ax = -0.9 * 100 * half_w, ay = -0.8 * 100 * half_h, size = 10;
  const D3DVECTOR p{float(ax - size), float(ay - size), 0};
  RECT rect{};
  ASSERT_TRUE(
      d->Get_Billboard_Screen_Rect(p, false, rect, world, view, projection, viewport, float(size)));
  EXPECT_EQ(rect.left, 0);
  EXPECT_NEAR(rect.top, h / 2.0 * (1 + 0.8), 1);
  EXPECT_NEAR(rect.right, w / 2.0 * (1 - 0.9), 1);
  EXPECT_EQ(rect.bottom, h);
  EXPECT_FALSE(
      d->Get_Billboard_Screen_Rect(p, true, rect, world, view, projection, viewport, float(size)));
  // A square wholly in view gives its own rectangle, also with all required.
  ASSERT_TRUE(d->Get_Billboard_Screen_Rect({0, 0, 0}, true, rect, world, view, projection, viewport,
                                           float(size)));
  EXPECT_NEAR(rect.right - rect.left, w / 2.0 * 2 * size / (100 * half_w), 1);
  EXPECT_FALSE(d->Get_Billboard_Screen_Rect({0, 0, -500}, false, rect, world, view, projection,
                                            viewport, float(size)));
}

TEST_F(Display_Object_Camera, SpheresInFrontAreVisibleAndBehindTheEyeNot) {
  EXPECT_TRUE(d->Is_Sphere_Visible({0, 0, 0}, 5));
  EXPECT_TRUE(d->Is_Sphere_Visible({float(100 * half_w + 3), 0, 0}, 5));
  EXPECT_FALSE(d->Is_Sphere_Visible({0, 0, -200}, 5));
}

TEST_F(Display_Object_Camera, PickingFindsTheNearestShownPieceUnderTheMouse) {
  d->f_mouse_x = w / 2;
  d->f_mouse_y = h / 2;
  EXPECT_EQ(d->Pick_Combat_Piece(), 0);  // no combat
  {
    TCombat_Draw_Object_List pieces;
    const auto add = [&](std::int32_t id, TVector3 position) -> TCombat_Draw_Object& {
      auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
      piece->Set_Position(position);
      piece->Set_Radius(10);
      TCombat_Draw_Object& added = *piece;
      pieces.Add_Piece(std::move(piece), id);
      return added;
    };
    add(7, {0, 0, 50});
    TCombat_Draw_Object& nearer = add(9, {2, 0, 20});
    add(11, {60, 0, 20});  // away from the mouse
    EXPECT_EQ(d->Pick_Combat_Piece(), 9);
    nearer.Set_Shown(false);
    EXPECT_EQ(d->Pick_Combat_Piece(), 7);
    nearer.Set_Shown(true);
    nearer.Is_Removed = true;  // taken out of the combat while still marked shown
    EXPECT_EQ(d->Pick_Combat_Piece(), 7);
    // Two pieces at the same distance from the eye: the earlier one wins.
    add(3, {-1, 0, 30});
    add(5, {1, 0, 30});
    EXPECT_EQ(d->Pick_Combat_Piece(), 3);
    d->f_mouse_x = w + 1;
    EXPECT_EQ(d->Pick_Combat_Piece(), 0);
    d->f_mouse_x = -1;
    EXPECT_EQ(d->Pick_Combat_Piece(), 0);
    d->f_mouse_x = w / 2;
  }
  EXPECT_EQ(Combat_Scene_Objects, nullptr);  // the combat is over
  EXPECT_EQ(d->Pick_Combat_Piece(), 0);
}

// What the quadrant map painter was handed last.
TXDirectX* Painted_Framework = nullptr;
TDisplay_Object::TQuadrant_Map_Values Painted_Values;

TEST_F(Display_Object_Camera, TheQuadrantMapGoesUnchangedToThePainterAndABadViewFallsBack) {
  TDisplay_Object::TQuadrant_Map_Values values;
  values.Left = 743;
  values.Hover_System = 5;
  values.Player = 3;
  values.Cell_Width = 12;
  d->Draw_Quadrant_Map(values);  // no painter: nothing happens
  TDisplay_Object::Install_Quadrant_Map_Painter(
      [](TXDirectX& dx, const TDisplay_Object::TQuadrant_Map_Values& v) {
        Painted_Framework = &dx;
        Painted_Values = v;
      });
  d->Draw_Quadrant_Map(values);
  TDisplay_Object::Install_Quadrant_Map_Painter(nullptr);
  EXPECT_EQ(Painted_Framework, framework.dx.get());
  EXPECT_EQ(Painted_Values.Left, 743);
  EXPECT_EQ(Painted_Values.Hover_System, 5);
  EXPECT_EQ(Painted_Values.Player, 3);
  EXPECT_EQ(Painted_Values.Cell_Width, 12);
  // A view matrix without an inverse leaves the ray in view coordinates.
  framework.device.SetTransform(D3DTRANSFORMSTATE_VIEW, D3DMATRIX{});
  D3DVECTOR near_point, far_point;
  d->Screen_To_World_Ray(0, 0, near_point, far_point);
  Expect_Vector(near_point, 0, 0, 1);
  Expect_Vector(far_point, 0, 0, 2000);
}

}  // namespace
