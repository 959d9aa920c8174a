// A placed model's state: its angles kept in one turn, its two world
// matrices built step by step, its points, and its shape's random vertex
// and sphere contact.
#include "xfile_model/XFile_Object_Placement.h"

#include <numbers>

#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "xfile_model/XFile_Geometry.h"

namespace {

// Hundredths of a turn in radians.
double Placement_Turn_Radians(float hundredths) {
  // Fifty hundredths make half a turn, so the division by 50 counts in units of pi: 25 gives 0.5
  // pi, a quarter turn.
  return hundredths / 50.0 * std::numbers::pi;
}

// The translation moved along the matrix's own third, second and first rows.
void Placement_Move_Along_Rows(D3DMATRIX& m, const D3DVECTOR& distances) {
  Matrix_Move_Forward(m, distances.z);
  Matrix_Move_Up(m, distances.y);
  Matrix_Move_Right(m, distances.x);
}

}  // namespace

void TXFile_Object_Placement::Set_Geometry(std::shared_ptr<const TXFile_Geometry> geometry) {
  // Radius and corners stay as they were until Measure_Geometry runs. The shape is shared and
  // const, so several placements can hold the same one.
  m_geometry = std::move(geometry);
}

void TXFile_Object_Placement::Measure_Geometry() {
  // Only the base matrix and the scale enter here, so the box ignores position, heading and spin.
  // Set the scale first and measure again after changing it; as the corners only widen, a smaller
  // scale needs them reset beforehand or the old box remains.
  if (m_geometry) m_geometry->Measure(Base_Matrix(), f_scale, f_min_corner, f_radius, f_max_corner);
}

void TXFile_Object_Placement::Set_Heading(float heading) {
  m_heading = Wrap_Angle(heading);
}

void TXFile_Object_Placement::Set_Rotation_Y(float angle) {
  m_rotation_y = Wrap_Angle(angle);
}

void TXFile_Object_Placement::Set_Rotation_X(float angle) {
  m_rotation_x = Wrap_Angle(angle);
}

void TXFile_Object_Placement::Set_Spin_Angle(float angle) {
  m_spin_angle = Wrap_Angle(angle);
}

void TXFile_Object_Placement::Advance_Spin(float scaled_milliseconds) {
  // The angle runs downwards: at speed 0.001 over 100 milliseconds it falls by 0.001 * 100 * 0.5 =
  // 0.05, and from 0 it wraps to about 6.23.
  if (f_spin_speed != 0) Set_Spin_Angle(m_spin_angle - f_spin_speed * scaled_milliseconds * 0.5f);
}

D3DMATRIX TXFile_Object_Placement::Base_Matrix() const {
  return Identity_Matrix();
}

// ---- Matrices ----

void TXFile_Object_Placement::Build_World_Matrix(const D3DMATRIX& base, bool apply_position,
                                                 D3DMATRIX& out, bool apply_starting_offset) const {
  // The work is done on a copy and `out` is written last, so `out` may be the same matrix as
  // `base`.
  D3DMATRIX m = base;
  // Moved before any turn, so the position runs along the base's axes and not along the model's
  // turned ones.
  if (apply_position) Placement_Move_Along_Rows(m, f_position);
  // Set_Heading keeps the angle in [0, 2 pi), so this test skips nothing but zero.
  if (m_heading > 0) Matrix_Roll_Plus(m, m_heading);
  if (m_rotation_y != 0) Matrix_Yaw_Plus(m, m_rotation_y);
  if (m_rotation_x != 0) Matrix_Pitch_Minus(m, m_rotation_x);
  // The speed decides, not the angle: at speed 0 a spin angle that was set has no effect, and the
  // axis may stay zero. Multiplied in front, the spin acts on a vertex before the tilts, heading
  // and position do.
  if (f_spin_speed != 0) {
    D3DMATRIX spin;
    SetRotationMatrix(spin, f_spin_axis, m_spin_angle);
    m = Multiply_Matrices(spin, m);
  }
  if (f_starting_rotation.x != 0) Matrix_Yaw_Plus(m, Placement_Turn_Radians(f_starting_rotation.x));
  if (f_starting_rotation.y != 0)
    Matrix_Roll_Minus(m, Placement_Turn_Radians(f_starting_rotation.y));
  if (f_starting_rotation.z != 0)
    Matrix_Pitch_Minus(m, Placement_Turn_Radians(f_starting_rotation.z));
  // One component above 0 switches scaling on, and then all three apply: (2, 0, 0) would flatten y
  // and z, while (0, 0, 0) leaves the size alone.
  if (f_scale.x > 0 || f_scale.y > 0 || f_scale.z > 0) {
    D3DMATRIX scale;
    SetScaleMatrix(scale, f_scale.x, f_scale.y, f_scale.z);
    m = Multiply_Matrices(scale, m);
  }
  const D3DVECTOR& offset = f_starting_offset;
  if (apply_starting_offset && (offset.x != 0 || offset.y != 0 || offset.z != 0))
    Placement_Move_Along_Rows(m, offset);
  out = m;
}

void TXFile_Object_Placement::Update_Cached_Matrices() {
  // The model's matrix is the points' one moved by the starting offset.
  Build_World_Matrix(Base_Matrix(), true, f_point_matrix, false);
  // Build_World_Matrix adds the offset as its last step, so adding it to a copy gives the same
  // matrix without a second build. Both matrices are snapshots: after a change of position, angle
  // or scale, the transforms and Hit_Test keep the old pose until this runs again.
  f_model_matrix = f_point_matrix;
  const D3DVECTOR& offset = f_starting_offset;
  if (offset.x != 0 || offset.y != 0 || offset.z != 0)
    Placement_Move_Along_Rows(f_model_matrix, offset);
}

void TXFile_Object_Placement::Transform_By_Model_Matrix(const D3DVECTOR& point,
                                                        D3DVECTOR& out) const {
  Matrix_Transform_Vector(f_model_matrix, point, out);
}

void TXFile_Object_Placement::Transform_By_Point_Matrix(const D3DVECTOR& point,
                                                        D3DVECTOR& out) const {
  Matrix_Transform_Vector(f_point_matrix, point, out);
}

void TXFile_Object_Placement::Get_Bounding_Box(D3DVECTOR& min_corner, D3DVECTOR& max_corner) const {
  min_corner = f_min_corner;
  max_corner = f_max_corner;
}

// ---- Points ----

void TXFile_Object_Placement::Add_Firing_Point(const D3DVECTOR& position, std::int16_t arc_start,
                                               std::int16_t arc_end) {
  // Entry 0 is a placeholder, so the first point added becomes number 1.
  f_firing_points.push_back({position, arc_start, arc_end});
}

void TXFile_Object_Placement::Get_Firing_Point(int number, D3DVECTOR& position,
                                               std::int16_t& arc_start,
                                               std::int16_t& arc_end) const {
  if (number < 1 || number > Get_Firing_Point_Count()) {
    position = {0, 0, 0};
    return;
  }
  // The number is the index itself, with no 1 taken off, because of the placeholder: four entries
  // hold points 1 to 3.
  const TXFile_Object_Firing_Point& point = f_firing_points[static_cast<std::size_t>(number)];
  position = point.Position;
  arc_start = point.Arc_Start;
  arc_end = point.Arc_End;
}

void TXFile_Object_Placement::Add_Engine_Point(const D3DVECTOR& position,
                                               const D3DVECTOR& glow_offset,
                                               std::uint32_t glow_colour, float glow_radius) {
  f_engine_points.push_back({position, glow_offset, glow_colour, glow_radius});
}

void TXFile_Object_Placement::Get_Engine_Point(int number, D3DVECTOR& position,
                                               D3DVECTOR& glow_offset, std::uint32_t& glow_colour,
                                               float& glow_radius) const {
  // Only the position is cleared for a number out of range; the glow offset, colour and radius
  // keep what the caller passed in.
  if (number < 1 || number > Get_Engine_Point_Count()) {
    position = {0, 0, 0};
    return;
  }
  const TXFile_Object_Engine_Point& point = f_engine_points[static_cast<std::size_t>(number)];
  position = point.Position;
  glow_offset = point.Glow_Offset;
  glow_colour = point.Glow_Color;
  glow_radius = point.Glow_Radius;
}

void TXFile_Object_Placement::Add_Light_Point(const D3DVECTOR& position) {
  f_light_points.push_back(position);
}

// ---- The shape's questions ----

void TXFile_Object_Placement::Get_Random_Model_Point(D3DVECTOR& out) const {
  out = f_position;
  // Without a vertex the position stands and nothing is drawn, so the generator's sequence does
  // not move on.
  if (!m_geometry || m_geometry->Vertex_Count() < 1) return;
  m_geometry->Vertex(Random_Integer(1, m_geometry->Vertex_Count()), out);
}

bool TXFile_Object_Placement::Hit_Test(const D3DVECTOR& point, D3DVECTOR& contact, float distance,
                                       float radius) const {
  // Vertices are tested, not faces: with distance 3 and radius 2, one within 5 of the point
  // counts. The matrix is the cached one, so Update_Cached_Matrices has to run after a move.
  return m_geometry &&
         m_geometry->Find_Vertex_Near(f_model_matrix, point, distance + radius, contact);
}
