// TXFile_Object_Set: the models of one combat piece, placed with it and
// turned with it, with no display: each model's offset from the piece, the
// radius the piece needs to hold them, the heading and the two model
// rotations (kept in one turn; a piece without models keeps its own), the
// spin rates its time step applies, the world matrices and point
// transforms, firing points, a random point for smoke or wreckage, the
// class's colour and explosion values, and the contact of a sphere with the
// models' meshes. A shown combat hands in the media's placed models (which
// draw from the same state), a background one plain placements, and both
// answer alike.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xfile_model/XFile_Object_Placement.h"

class TXFile_Object_Set {
 public:
  int Model_Count() const { return static_cast<int>(m_models.size()); }
  // Model 1..count; null outside.
  TXFile_Object_Placement* Model(int number) const;

  // Attaches the model (owned from then on) with the piece's id as its
  // owner: its offset is the model's position less the piece's, and the
  // piece's radius grows to the size (the model's own radius when the size
  // is not above 0) plus the offset's length when that is larger.
  void Add_Model(std::unique_ptr<TXFile_Object_Placement> model, float size,
                 const D3DVECTOR& piece_position, std::int32_t piece_id, float& piece_radius);
  // Model n's offset (from 1); zero outside.
  D3DVECTOR Model_Offset(int number) const;
  // Places model n at the piece's position plus its offset.
  void Set_Position(const D3DVECTOR& piece_position);

  // ---- Angles ----
  // The piece's heading and every model's; the last model's heading, or
  // the piece's own without models.
  void Set_Heading(float heading);
  float Get_Heading() const;
  // Every model's rotation about y (about x); the last model's, or the
  // piece's own without models.
  void Set_Model_Rotation_Y(float angle);
  float Get_Model_Rotation_Y() const;
  void Set_Model_Rotation_X(float angle);
  float Get_Model_Rotation_X() const;
  // Radians per scaled millisecond added to the heading, to the rotation
  // about x and to the rotation about y by Apply_Spin.
  void Set_Spin_Rate(float rate) { m_spin_rate = rate; }
  void Set_Spin_Rate_B(float rate) { m_spin_rate_b = rate; }
  void Set_Spin_Rate_C(float rate) { m_spin_rate_c = rate; }
  float Get_Spin_Rate() const { return m_spin_rate; }
  float Get_Spin_Rate_B() const { return m_spin_rate_b; }
  float Get_Spin_Rate_C() const { return m_spin_rate_c; }
  // The time step's spin for the scaled milliseconds: each angle whose rate
  // is not 0 moves by rate x time, within one turn.
  void Apply_Spin(float scaled_milliseconds);
  // Every model's own continual spin (from its model class) for the scaled
  // milliseconds.
  void Advance_Model_Spin(float scaled_milliseconds);

  // ---- Matrices and points ----
  // Every model rebuilds its two world matrices.
  void Frame_Move();
  // The point itself; then each model writes the point through its model
  // matrix (Transform_Point) or its point matrix (Transform_Point_B), so the
  // last model's answer stands.
  void Transform_Point(const D3DVECTOR& point, D3DVECTOR& out) const;
  void Transform_Point_B(const D3DVECTOR& point, D3DVECTOR& out) const;
  // The last model's firing point count; 0 without models.
  int Get_Firing_Point_Count() const;
  // Each model writes its firing point n (the zero point when it has none,
  // its arcs then left); from_model is true.
  void Get_Firing_Point(int number, D3DVECTOR& point, bool& from_model, std::int16_t& arc_start,
                        std::int16_t& arc_end) const;
  // The last model's corners; zero without models.
  void Get_Model_Bounds(D3DVECTOR& min_corner, D3DVECTOR& max_corner) const;
  // Zero without models; else the last model's position, or a vertex of
  // its mesh in its own coordinates drawn with the game's generator.
  void Get_Random_Model_Point(D3DVECTOR& out) const;
  // The last model's firing flash colour; 0 without models.
  std::uint32_t Get_Weapon_Colour() const;
  // The last model's explosion effect name, centre colour and radius;
  // empty and 0 without models.
  void Get_Model_Explosion_Settings(std::string& effect_name, std::uint32_t& centre_colour,
                                    float& radius) const;

  // ---- Contact ----
  // A point whose sphere of the radius reaches `distance` further (the
  // mover's scaled step) against each model's mesh in turn: true with the
  // first vertex touched as the contact point; the contact is left as it
  // is otherwise. Hit_Test_B asks the same for ground combat.
  bool Hit_Test(const D3DVECTOR& point, D3DVECTOR& contact, float distance, float radius) const;
  bool Hit_Test_B(const D3DVECTOR& point, D3DVECTOR& contact, float distance, float radius) const;

 private:
  const TXFile_Object_Placement* Last() const {
    return m_models.empty() ? nullptr : m_models.back().get();
  }

  std::vector<std::unique_ptr<TXFile_Object_Placement>> m_models;
  std::vector<D3DVECTOR> m_offsets;
  float m_heading = 0;
  float m_rotation_y = 0;
  float m_rotation_x = 0;
  float m_spin_rate = 0;
  float m_spin_rate_b = 0;
  float m_spin_rate_c = 0;
};
