// The model layer's placed models with no display: a generated hull's shape
// loaded once, its random vertex drawn with the game's generator, the
// contact of a sphere with its mesh, the model set of a piece (offsets,
// radius, angles kept in one turn, a piece without models keeping its own
// heading, spin over a long combat, transforms and firing points).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "xfile_model/XFile_Geometry.h"
#include "xfile_model/XFile_Object_Set.h"

namespace {

constexpr double Xm_Two_Pi = 2 * std::numbers::pi;
const std::string Xm_Hull = std::string(OVX_RUN_DIR) + "/empires/fenwarl/fenwarl_cruiser.x";

std::shared_ptr<const TXFile_Geometry> Xm_Load_Hull() {
  TXFile_Geometry_List shapes;
  std::string error;
  auto shape = shapes.Load(Xm_Hull, error);
  EXPECT_TRUE(shape) << error;
  return shape;
}

std::unique_ptr<TXFile_Object_Placement> Xm_Placed(std::shared_ptr<const TXFile_Geometry> shape,
                                                   D3DVECTOR at, float heading) {
  auto model = std::make_unique<TXFile_Object_Placement>();
  model->Set_Geometry(std::move(shape));
  model->Measure_Geometry();
  model->Set_Position_Offset(at.x, at.y, at.z);
  model->Set_Heading(heading);
  model->Update_Cached_Matrices();
  return model;
}

TEST(XFile_Geometry_List, Loads_A_File_Once_And_Refuses_A_Missing_One) {
  TXFile_Geometry_List shapes;
  std::string error;
  const auto first = shapes.Load(Xm_Hull, error);
  ASSERT_TRUE(first) << error;
  EXPECT_GT(first->Vertex_Count(), 8);
  EXPECT_EQ(shapes.Load(Xm_Hull, error), first);
  EXPECT_EQ(shapes.Count(), 1);
  EXPECT_FALSE(shapes.Load(std::string(OVX_RUN_DIR) + "/no_such_model.x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(shapes.Count(), 1);
}

TEST(XFile_Object_Placement, Random_Model_Point_Is_A_Mesh_Vertex_Fixed_By_The_Seed) {
  const auto shape = Xm_Load_Hull();
  ASSERT_TRUE(shape);
  const auto model = Xm_Placed(shape, {40, -20, 0}, 1.0f);
  std::vector<D3DVECTOR> vertices;
  for (int n = 1; n <= shape->Vertex_Count(); ++n) {
    D3DVECTOR v;
    ASSERT_TRUE(shape->Vertex(n, v));
    vertices.push_back(v);
  }
  const auto on_mesh = [&](const D3DVECTOR& p) {
    return std::any_of(vertices.begin(), vertices.end(),
                       [&](const D3DVECTOR& v) { return v.x == p.x && v.y == p.y && v.z == p.z; });
  };
  for (const std::int32_t seed : {1, 7, 12345, 2000000000}) {
    Set_Random_Seed(seed);
    D3DVECTOR first, again;
    model->Get_Random_Model_Point(first);
    Set_Random_Seed(seed);
    model->Get_Random_Model_Point(again);
    EXPECT_TRUE(on_mesh(first)) << seed;
    EXPECT_EQ(first.x, again.x) << seed;
    EXPECT_EQ(first.y, again.y) << seed;
    EXPECT_EQ(first.z, again.z) << seed;
  }
  // Without a shape the point is the position; without models, zero.
  TXFile_Object_Placement bare;
  bare.Set_Position_Offset(3, 4, 5);
  D3DVECTOR p;
  bare.Get_Random_Model_Point(p);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.z, 5);
  TXFile_Object_Set none;
  none.Get_Random_Model_Point(p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

TEST(XFile_Object_Set, Hit_Test_Of_A_Sphere_Against_A_Generated_Hull) {
  const auto shape = Xm_Load_Hull();
  ASSERT_TRUE(shape);
  TXFile_Object_Set set;
  float radius = 0;
  set.Add_Model(Xm_Placed(shape, {100, 30, 0}, 0), 0, {100, 30, 0}, 9, radius);
  set.Set_Heading(0.7f);
  set.Frame_Move();
  // The hull's vertex farthest along +x in the world, and a point 6 units
  // beyond it: no vertex lies nearer than that gap, which is exact.
  D3DVECTOR far{-1e9f, 0, 0};
  shape->Walk_Vertices(Identity_Matrix(), set.Model(1)->f_model_matrix,
                       [&](const D3DVECTOR& v, const D3DVECTOR&, const D3DMATRIX&) {
                         if (v.x > far.x) far = v;
                         return false;
                       });
  const D3DVECTOR point{far.x + 6, far.y, far.z};
  const float gap = point.x - far.x;
  ASSERT_GT(gap, 5.9f);
  const struct {
    const char* what;
    float step, reach;
    bool hit;
  } cases[] = {
      {"outside the radius", 0, gap - 0.01f, false},  {"on the radius", 0, gap, true},
      {"inside the radius", 0, gap + 0.5f, true},     {"the step carries it in", gap - 2, 2, true},
      {"the step falls short", gap - 2.5f, 2, false},
  };
  for (const auto& c : cases) {
    D3DVECTOR contact{-7, -7, -7};
    EXPECT_EQ(set.Hit_Test(point, contact, c.step, c.reach), c.hit) << c.what;
    EXPECT_EQ(set.Hit_Test_B(point, contact, c.step, c.reach), c.hit) << c.what;
    if (c.hit) {
      EXPECT_LE(Vector_Distance(contact, point), double(c.step) + c.reach) << c.what;
    } else {
      EXPECT_EQ(contact.x, -7) << c.what << ": a miss leaves the contact";
    }
  }
  // The hull is measured at its scale and the piece holds it.
  EXPECT_GT(set.Model(1)->f_radius, 1);
  EXPECT_EQ(radius, set.Model(1)->f_radius);
  EXPECT_FALSE(TXFile_Object_Set().Hit_Test(point, far, 100, 100));
}

TEST(XFile_Object_Set, Add_Model_Offsets_And_Radius) {
  const struct {
    const char* what;
    D3DVECTOR model_at, piece_at;
    float model_radius, size, radius_before, radius_after;
  } cases[] = {
      {"both at the origin: the model's radius", {0, 0, 0}, {0, 0, 0}, 4, 0, 0, 4},
      {"a size given counts instead", {0, 0, 0}, {0, 0, 0}, 4, 9, 0, 9},
      {"a larger radius stays", {0, 0, 0}, {0, 0, 0}, 4, 0, 12, 12},
      {"the offset's length is added", {3, 4, 0}, {0, 0, 0}, 1, 0, 0, 6},
  };
  for (const auto& c : cases) {
    TXFile_Object_Set set;
    auto model = std::make_unique<TXFile_Object_Placement>();
    model->f_radius = c.model_radius;
    model->Set_Position_Offset(c.model_at.x, c.model_at.y, c.model_at.z);
    float radius = c.radius_before;
    set.Add_Model(std::move(model), c.size, c.piece_at, 77, radius);
    EXPECT_FLOAT_EQ(radius, c.radius_after) << c.what;
    EXPECT_EQ(set.Model(1)->f_owner_number, 77) << c.what;
    // Moving the piece keeps the model where it stood from the piece.
    set.Set_Position({10, 20, 30});
    const D3DVECTOR at = set.Model(1)->f_position;
    EXPECT_FLOAT_EQ(at.x, 10 + c.model_at.x - c.piece_at.x) << c.what;
    EXPECT_FLOAT_EQ(at.y, 20 + c.model_at.y - c.piece_at.y) << c.what;
    EXPECT_FLOAT_EQ(at.z, 30) << c.what;
  }
}

// How far apart two angles are around the turn.
double Xm_Turn_Gap(double a, double b) {
  const double d = std::fabs(std::fmod(a - b, Xm_Two_Pi));
  return std::min(d, Xm_Two_Pi - d);
}

TEST(XFile_Object_Set, Every_Angle_Is_Kept_In_One_Turn) {
  const struct {
    float set, expected;
  } cases[] = {
      {0, 0},
      {1.25f, 1.25f},
      {-0.5f, static_cast<float>(Xm_Two_Pi - 0.5)},
      {7, static_cast<float>(7 - Xm_Two_Pi)},
      {static_cast<float>(Xm_Two_Pi), 0},
      {-static_cast<float>(4 * Xm_Two_Pi), 0},
      {1e7f, static_cast<float>(std::fmod(1e7, Xm_Two_Pi))},
      {std::nanf(""), 0},
  };
  for (const auto& c : cases) {
    TXFile_Object_Set set;
    float radius = 0;
    set.Add_Model(std::make_unique<TXFile_Object_Placement>(), 0, {0, 0, 0}, 1, radius);
    set.Add_Model(std::make_unique<TXFile_Object_Placement>(), 0, {0, 0, 0}, 1, radius);
    set.Set_Heading(c.set);
    set.Set_Model_Rotation_X(c.set);
    set.Set_Model_Rotation_Y(c.set);
    for (int m = 1; m <= 2; ++m) {
      EXPECT_LT(Xm_Turn_Gap(set.Model(m)->Get_Heading(), c.expected), 1e-5) << c.set;
      EXPECT_LT(Xm_Turn_Gap(set.Model(m)->Get_Rotation_X(), c.expected), 1e-5) << c.set;
      EXPECT_LT(Xm_Turn_Gap(set.Model(m)->Get_Rotation_Y(), c.expected), 1e-5) << c.set;
    }
    EXPECT_LT(Xm_Turn_Gap(set.Get_Heading(), c.expected), 1e-5) << c.set;
    TXFile_Object_Placement placed;
    placed.Set_Spin_Angle(c.set);
    EXPECT_LT(Xm_Turn_Gap(placed.Get_Spin_Angle(), c.expected), 1e-5) << c.set;
    for (const float a : {placed.Get_Spin_Angle(), set.Get_Heading(), set.Get_Model_Rotation_Y()}) {
      EXPECT_GE(a, 0) << c.set;
      EXPECT_LT(a, static_cast<float>(Xm_Two_Pi)) << c.set;
    }
  }
  // An angle in the turn already is kept bit for bit.
  EXPECT_EQ(Wrap_Angle(6.2831850f), 6.2831850f);
}

TEST(XFile_Object_Set, A_Piece_Without_Models_Keeps_Its_Own_Heading) {
  TXFile_Object_Set set;
  EXPECT_EQ(set.Get_Heading(), 0);
  set.Set_Heading(2.5f);
  set.Set_Model_Rotation_X(-1);
  EXPECT_FLOAT_EQ(set.Get_Heading(), 2.5f);
  EXPECT_NEAR(set.Get_Model_Rotation_X(), Xm_Two_Pi - 1, 1e-5);
  // It turns by its spin like any piece.
  set.Set_Spin_Rate(0.001f);
  set.Apply_Spin(1000);
  EXPECT_NEAR(set.Get_Heading(), 3.5, 1e-5);
  D3DVECTOR out;
  set.Transform_Point({1, 2, 3}, out);
  EXPECT_EQ(out.y, 2);
  EXPECT_EQ(set.Get_Firing_Point_Count(), 0);
  EXPECT_EQ(set.Get_Weapon_Colour(), 0u);
}

TEST(XFile_Object_Set, Ten_Minutes_Of_Spin_Stay_Within_One_Turn) {
  TXFile_Object_Set set;
  float radius = 0;
  auto model = std::make_unique<TXFile_Object_Placement>();
  model->f_spin_axis = {0, 1, 1};
  model->f_spin_speed = 0.01f;
  TXFile_Object_Placement* placed = model.get();
  set.Add_Model(std::move(model), 0, {0, 0, 0}, 1, radius);
  set.Set_Spin_Rate(0.0031f);
  set.Set_Spin_Rate_B(-0.0077f);
  set.Set_Spin_Rate_C(0.0123f);
  const auto in_turn = [](float a) { return a >= 0 && a < static_cast<float>(Xm_Two_Pi); };
  for (int step = 0; step < 10 * 60 * 1000 / 50; ++step) {
    set.Apply_Spin(50);
    set.Advance_Model_Spin(50);
    set.Frame_Move();
    ASSERT_TRUE(in_turn(set.Get_Heading())) << step;
    ASSERT_TRUE(in_turn(set.Get_Model_Rotation_X())) << step;
    ASSERT_TRUE(in_turn(set.Get_Model_Rotation_Y())) << step;
    ASSERT_TRUE(in_turn(placed->Get_Spin_Angle())) << step;
  }
  // 600 s at 0.0031 rad/ms is 1860 radians: the heading sits where that
  // lands in the turn, not at the sum.
  EXPECT_NEAR(set.Get_Heading(), std::fmod(1860.0, Xm_Two_Pi), 1e-2);
}

TEST(XFile_Object_Set, Transforms_And_Firing_Points_Come_From_The_Last_Model) {
  TXFile_Object_Set set;
  float radius = 0;
  for (const float x : {10.0f, 50.0f}) {
    auto model = std::make_unique<TXFile_Object_Placement>();
    model->Set_Position_Offset(x, 0, 0);
    model->f_starting_offset = {0, 0, 2};
    model->f_firing_flash_colour = static_cast<std::uint32_t>(x);
    set.Add_Model(std::move(model), 0, {0, 0, 0}, 1, radius);
  }
  set.Model(1)->Add_Firing_Point({1, 2, 3}, 100, 200);
  set.Frame_Move();
  D3DVECTOR out;
  set.Transform_Point({1, 1, 1}, out);
  EXPECT_FLOAT_EQ(out.x, 51);
  EXPECT_FLOAT_EQ(out.z, 3);  // the model matrix carries the starting offset
  set.Transform_Point_B({1, 1, 1}, out);
  EXPECT_FLOAT_EQ(out.z, 1);  // the point matrix does not
  EXPECT_EQ(set.Get_Weapon_Colour(), 50u);
  // Model 1 has the point, the last one does not: the zero point stands
  // and the arcs keep model 1's values.
  D3DVECTOR point{9, 9, 9};
  bool from_model = false;
  std::int16_t start = 0, end = 0;
  set.Get_Firing_Point(1, point, from_model, start, end);
  EXPECT_TRUE(from_model);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(start, 100);
  EXPECT_EQ(end, 200);
  EXPECT_EQ(set.Get_Firing_Point_Count(), 0);
}

}  // namespace
