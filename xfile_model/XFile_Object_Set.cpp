// A combat piece's models: attaching and placing them, their angles and
// spin, transforms, points and the contact test over them.
#include "xfile_model/XFile_Object_Set.h"

#include <cmath>

#include "core/Plane_Geometry.h"

TXFile_Object_Placement* TXFile_Object_Set::Model(int number) const {
  // Models are numbered from 1 but stored from 0, with no placeholder entry as the points of a
  // placement have.
  if (number < 1 || number > Model_Count()) return nullptr;
  return m_models[static_cast<std::size_t>(number - 1)].get();
}

void TXFile_Object_Set::Add_Model(std::unique_ptr<TXFile_Object_Placement> model, float size,
                                  const D3DVECTOR& piece_position, std::int32_t piece_id,
                                  float& piece_radius) {
  // A null model is dropped before anything changes, so the loops over m_models need no null
  // check.
  if (!model) return;
  model->f_owner_number = piece_id;
  const D3DVECTOR& at = model->f_position;
  // Measured from the piece to the model, so Set_Position keeps the model
  // where it stands from the piece.
  const D3DVECTOR offset{at.x - piece_position.x, at.y - piece_position.y, at.z - piece_position.z};
  // With size 2 and an offset of (3, 4, 0) the reach is 2 + 5 = 7: a piece radius of 6 grows to 7,
  // one of 10 stays. When no size is given, the model's radius must have been measured before this
  // call.
  const double reach = (size > 0 ? size : model->f_radius) +
                       std::sqrt(double(offset.x) * offset.x + double(offset.y) * offset.y +
                                 double(offset.z) * offset.z);
  if (reach > piece_radius) piece_radius = static_cast<float>(reach);
  // The two lists run in parallel, one offset per model at the same index, so they must grow
  // together. The model keeps the angles it came with until the next set call, and being last it
  // now answers the set's getters.
  m_models.push_back(std::move(model));
  m_offsets.push_back(offset);
}

D3DVECTOR TXFile_Object_Set::Model_Offset(int number) const {
  if (number < 1 || number > Model_Count()) return {0, 0, 0};
  return m_offsets[static_cast<std::size_t>(number - 1)];
}

void TXFile_Object_Set::Set_Position(const D3DVECTOR& piece_position) {
  // Only positions change here; the world matrices follow at the next Frame_Move.
  for (std::size_t i = 0; i < m_models.size(); ++i)
    m_models[i]->Set_Position_Offset(piece_position.x + m_offsets[i].x,
                                     piece_position.y + m_offsets[i].y,
                                     piece_position.z + m_offsets[i].z);
}

// ---- Angles ----

void TXFile_Object_Set::Set_Heading(float heading) {
  // Kept in the set as well, so that a piece without models still has a heading to answer with and
  // to spin.
  m_heading = Wrap_Angle(heading);
  for (const auto& model : m_models) model->Set_Heading(m_heading);
}

float TXFile_Object_Set::Get_Heading() const {
  return Last() ? Last()->Get_Heading() : m_heading;
}

void TXFile_Object_Set::Set_Model_Rotation_Y(float angle) {
  m_rotation_y = Wrap_Angle(angle);
  for (const auto& model : m_models) model->Set_Rotation_Y(m_rotation_y);
}

float TXFile_Object_Set::Get_Model_Rotation_Y() const {
  return Last() ? Last()->Get_Rotation_Y() : m_rotation_y;
}

void TXFile_Object_Set::Set_Model_Rotation_X(float angle) {
  m_rotation_x = Wrap_Angle(angle);
  for (const auto& model : m_models) model->Set_Rotation_X(m_rotation_x);
}

float TXFile_Object_Set::Get_Model_Rotation_X() const {
  return Last() ? Last()->Get_Rotation_X() : m_rotation_x;
}

void TXFile_Object_Set::Apply_Spin(float scaled_milliseconds) {
  // Each step reads the last model's angle and writes the sum to all of them, so differing models
  // fall into line: headings 1.0 and 2.0 at rate 0.001 over 100 milliseconds both become 2.1.
  if (m_spin_rate != 0) Set_Heading(Get_Heading() + scaled_milliseconds * m_spin_rate);
  // Rate B drives the rotation about x and rate C the one about y, not the other way round.
  if (m_spin_rate_b != 0)
    Set_Model_Rotation_X(Get_Model_Rotation_X() + scaled_milliseconds * m_spin_rate_b);
  if (m_spin_rate_c != 0)
    Set_Model_Rotation_Y(Get_Model_Rotation_Y() + scaled_milliseconds * m_spin_rate_c);
}

void TXFile_Object_Set::Advance_Model_Spin(float scaled_milliseconds) {
  // Each model turns by its own speed about its own axis, apart from the set's rates; a model with
  // speed 0 stays still.
  for (const auto& model : m_models) model->Advance_Spin(scaled_milliseconds);
}

// ---- Matrices and points ----

void TXFile_Object_Set::Frame_Move() {
  // Call this after the position and angles are set and before the transforms or Hit_Test, which
  // read the cached matrices.
  for (const auto& model : m_models) model->Update_Cached_Matrices();
}

void TXFile_Object_Set::Transform_Point(const D3DVECTOR& point, D3DVECTOR& out) const {
  out = point;
  // Each model is given the original point, so the results replace one another and do not chain.
  // With several models `out` must therefore not be the same object as `point`.
  for (const auto& model : m_models) model->Transform_By_Model_Matrix(point, out);
}

void TXFile_Object_Set::Transform_Point_B(const D3DVECTOR& point, D3DVECTOR& out) const {
  out = point;
  for (const auto& model : m_models) model->Transform_By_Point_Matrix(point, out);
}

int TXFile_Object_Set::Get_Firing_Point_Count() const {
  return Last() ? Last()->Get_Firing_Point_Count() : 0;
}

void TXFile_Object_Set::Get_Firing_Point(int number, D3DVECTOR& point, bool& from_model,
                                         std::int16_t& arc_start, std::int16_t& arc_end) const {
  from_model = true;
  // The last model's position stands, but arcs can come from an earlier one: if the first model
  // has two points and the last has one, number 2 gives (0, 0, 0) with the first model's arcs.
  // Without models the point and arcs stay as passed in.
  for (const auto& model : m_models) model->Get_Firing_Point(number, point, arc_start, arc_end);
}

void TXFile_Object_Set::Get_Model_Bounds(D3DVECTOR& min_corner, D3DVECTOR& max_corner) const {
  min_corner = max_corner = {0, 0, 0};
  if (Last()) Last()->Get_Bounding_Box(min_corner, max_corner);
}

void TXFile_Object_Set::Get_Random_Model_Point(D3DVECTOR& out) const {
  out = {0, 0, 0};
  // Only the last model is asked, so at most one number is drawn however many models there are.
  if (Last()) Last()->Get_Random_Model_Point(out);
}

std::uint32_t TXFile_Object_Set::Get_Weapon_Colour() const {
  return Last() ? Last()->f_firing_flash_colour : 0;
}

void TXFile_Object_Set::Get_Model_Explosion_Settings(std::string& effect_name,
                                                     std::uint32_t& centre_colour,
                                                     float& radius) const {
  // Cleared first, so the caller's old values do not survive when there is no model.
  effect_name.clear();
  centre_colour = 0;
  radius = 0;
  if (!Last()) return;
  effect_name = Last()->f_explosion_effect_name;
  centre_colour = Last()->f_explosion_centre_colour;
  radius = Last()->f_explosion_radius;
}

// ---- Contact ----

bool TXFile_Object_Set::Hit_Test(const D3DVECTOR& point, D3DVECTOR& contact, float distance,
                                 float radius) const {
  // Models are tried in the order they were added and the first contact ends the search, so the
  // contact is not necessarily the nearest one.
  for (const auto& model : m_models)
    if (model->Hit_Test(point, contact, distance, radius)) return true;
  return false;
}

bool TXFile_Object_Set::Hit_Test_B(const D3DVECTOR& point, D3DVECTOR& contact, float distance,
                                   float radius) const {
  return Hit_Test(point, contact, distance, radius);
}
