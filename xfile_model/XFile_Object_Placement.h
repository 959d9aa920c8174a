// TXFile_Object_Placement: where and how one .x model stands, with no
// display: its place, heading and two tilts, starting rotation, scale and
// offset, continual spin, the two world matrices built from them, its size,
// the points read from its model class (firing points with arcs, engine
// points, light points) and the class's colours and explosion values, and
// the questions a combat asks of its shape (a random vertex, the contact of
// a sphere). The media engine's placed model draws from this state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display_Matrices.h"

class TXFile_Geometry;

struct TXFile_Object_Firing_Point {
  D3DVECTOR Position{0, 0, 0};
  std::int16_t Arc_Start = 0;  // tenths of a degree
  std::int16_t Arc_End = 0;
};

struct TXFile_Object_Engine_Point {
  D3DVECTOR Position{0, 0, 0};
  D3DVECTOR Glow_Offset{0, 0, 0};
  std::uint32_t Glow_Color = 0;  // 0x00RRGGBB
  float Glow_Radius = 0;
};

class TXFile_Object_Placement {
 public:
  TXFile_Object_Placement() = default;
  virtual ~TXFile_Object_Placement() = default;
  TXFile_Object_Placement(const TXFile_Object_Placement&) = delete;
  TXFile_Object_Placement& operator=(const TXFile_Object_Placement&) = delete;

  // ---- The shape ----
  // The model's shape; null leaves the placement without one.
  void Set_Geometry(std::shared_ptr<const TXFile_Geometry> geometry);
  const TXFile_Geometry* Geometry() const { return m_geometry.get(); }
  // Radius and corners of the shape at the current scale (the corners
  // widened from their present values); nothing without a shape.
  void Measure_Geometry();

  // ---- Place and angles ----
  void Set_Position_Offset(float x, float y, float z) { f_position = {x, y, z}; }
  // Every angle is kept in [0, 2 pi) (radians) as it is set.
  void Set_Heading(float heading);
  void Set_Rotation_Y(float angle);
  void Set_Rotation_X(float angle);
  void Set_Spin_Angle(float angle);
  float Get_Heading() const { return m_heading; }
  float Get_Rotation_Y() const { return m_rotation_y; }
  float Get_Rotation_X() const { return m_rotation_x; }
  float Get_Spin_Angle() const { return m_spin_angle; }
  void Set_Scale(float x, float y, float z) { f_scale = {x, y, z}; }
  const D3DVECTOR& Get_Position_Offset() const { return f_position; }
  const D3DVECTOR& Get_Scale() const { return f_scale; }
  // The continual spin for the scaled milliseconds: the spin angle falls by
  // half the spin speed times the time.
  void Advance_Spin(float scaled_milliseconds);

  // ---- Matrices ----
  // The base matrix turned into a world matrix: position, heading, the
  // rotations about y and x, spin, starting rotation, scale and, when asked,
  // the starting offset along the turned and scaled axes.
  void Build_World_Matrix(const D3DMATRIX& base, bool apply_position, D3DMATRIX& out,
                          bool apply_starting_offset) const;
  // The model matrix (starting offset applied) and the point matrix (not)
  // from the model's base matrix.
  void Update_Cached_Matrices();
  void Transform_By_Model_Matrix(const D3DVECTOR& point, D3DVECTOR& out) const;
  void Transform_By_Point_Matrix(const D3DVECTOR& point, D3DVECTOR& out) const;
  void Get_Bounding_Box(D3DVECTOR& min_corner, D3DVECTOR& max_corner) const;

  // ---- Points ----
  void Add_Firing_Point(const D3DVECTOR& position, std::int16_t arc_start, std::int16_t arc_end);
  int Get_Firing_Point_Count() const { return Points_Count(f_firing_points); }
  // Outside 1..count the position is (0, 0, 0) and the arcs stay as given.
  void Get_Firing_Point(int number, D3DVECTOR& position, std::int16_t& arc_start,
                        std::int16_t& arc_end) const;
  void Add_Engine_Point(const D3DVECTOR& position, const D3DVECTOR& glow_offset,
                        std::uint32_t glow_colour, float glow_radius);
  int Get_Engine_Point_Count() const { return Points_Count(f_engine_points); }
  void Get_Engine_Point(int number, D3DVECTOR& position, D3DVECTOR& glow_offset,
                        std::uint32_t& glow_colour, float& glow_radius) const;
  void Add_Light_Point(const D3DVECTOR& position);
  int Get_Light_Point_Count() const { return Points_Count(f_light_points); }

  // ---- The shape's questions ----
  // The position, replaced by a vertex of the shape drawn with the game's
  // generator, in the model's own coordinates (its frames applied).
  void Get_Random_Model_Point(D3DVECTOR& out) const;
  // A sphere of the radius about the point, reaching `distance` further,
  // against the shape at the model matrix: true with the first vertex it
  // touches (walk order, boundary included) as the contact point.
  bool Hit_Test(const D3DVECTOR& point, D3DVECTOR& contact, float distance, float radius) const;

  // ==== Fields ====
  std::int32_t f_owner_number = 0;
  float f_base_model_radius = 0;
  D3DVECTOR f_min_corner{0, 0, 0};
  D3DVECTOR f_max_corner{0, 0, 0};
  float f_radius = 0;
  D3DVECTOR f_position{0, 0, 0};
  D3DMATRIX f_model_matrix = Identity_Matrix();
  D3DMATRIX f_point_matrix = Identity_Matrix();

  D3DVECTOR f_starting_rotation{0, 0, 0};  // hundredths of a turn
  D3DVECTOR f_scale{0, 0, 0};              // 0: not scaled
  D3DVECTOR f_starting_offset{0, 0, 0};
  D3DVECTOR f_spin_axis{0, 0, 0};
  float f_spin_speed = 0;

  std::uint32_t f_star_glow_colour = 0;
  std::uint32_t f_firing_flash_colour = 0;
  std::string f_explosion_effect_name;
  std::uint32_t f_explosion_centre_colour = 0;
  float f_explosion_radius = 0;

  // Points: entry 0 of each stays empty.
  std::vector<TXFile_Object_Firing_Point> f_firing_points{1};
  std::vector<TXFile_Object_Engine_Point> f_engine_points{1};
  std::vector<D3DVECTOR> f_light_points{1};

 protected:
  // The model's root frame matrix; the identity here, the drawn model's
  // root in the model cache for the media's placed model.
  virtual D3DMATRIX Base_Matrix() const;

  template <typename T>
  static int Points_Count(const std::vector<T>& points) {
    return static_cast<int>(points.size()) - 1;
  }

 private:
  std::shared_ptr<const TXFile_Geometry> m_geometry;
  float m_heading = 0;  // radians about z
  float m_rotation_y = 0;
  float m_rotation_x = 0;
  float m_spin_angle = 0;
};
