// The space combat scene's drawing: the draw list that keeps the pieces'
// draw items between frames and sorts them farthest first, who gets the
// hover ring, the corners of the selection marker and the hover ring, the
// combat light of a shown combat, and the 3-D pass of the scene.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object_List;
class TDisplay_Device;
class TFrm_Main;

// One thing to draw: a piece (by its index in the piece list) or one of its
// draw items (0: the piece itself) at its distance from the camera.
struct TSpace_Draw_Entry {
  std::int32_t Piece_Index = 0, Item = 0;
  float Distance = 0;
};

// The draw list; kept between frames, it only grows.
class TSpace_Draw_List {
 public:
  static constexpr std::int32_t Start_Capacity = 200, Growth = 100;
  // Empty, with the starting capacity unless the combat runs in the
  // background (no entries are ever drawn there).
  void Reset(bool background);
  // Empty with no capacity.
  void Release();
  // A frame begins: no entries, room for at least `needed`.
  void Start_Frame(std::int32_t needed);
  void Add_Space_Draw_Entry(std::int32_t piece_index, std::int32_t item, float distance);
  // Sorts the positions low..high (1-based) by distance, farthest first.
  void Sort_Space_Draw_Entries(std::int32_t low, std::int32_t high);
  std::int32_t Count() const { return m_count; }
  std::int32_t Capacity() const { return m_capacity; }
  // The entry at position n (1..count) of the sorted order.
  const TSpace_Draw_Entry& Sorted(std::int32_t n) const;

 private:
  void Grow_To(std::int32_t capacity);
  std::vector<TSpace_Draw_Entry> m_entries;  // entry n at n; 0 unused
  std::vector<std::int32_t> m_order;         // position n holds an entry number
  std::int32_t m_count = 0, m_capacity = 0;
};

extern TSpace_Draw_List Space_Draw_List;

// Draws the shown pieces: those without draw items at once, the others
// through the list, farthest first; a piece gone before its turn is skipped.
void Draw_Space_Pieces(TCombat_Draw_Object_List& pieces, TSpace_Draw_List& list);

// What decides the hover ring.
struct TSpace_Hover_Case {
  std::uint8_t Click_Mode = 0;
  bool Replay = false;
  std::int32_t Hover_Id = 0;
  std::uint8_t Hover_Type = 0;
  std::uint16_t Hover_Owner = 0;
  std::int32_t Selected_Id = 0;
  std::uint16_t Selected_Owner = 0;
  bool Selected_Owner_Computer = false;
};
// A command waiting for a piece rings the hovered piece; otherwise a
// player's selection rings a hovered ship, planet or base of another owner.
// Never in a replay or without a hovered piece.
bool Space_Hover_Ring_Wanted(const TSpace_Hover_Case& c);

// The selection marker's square: half side 1.1 x radius, turned by the
// angle about the vertical axis, at height 10 (-0.15 on the ground).
std::array<TVector3, 4> Selection_Marker_Corners(const TVector3& position, bool ground, float angle,
                                                 float radius);
// The hover ring's square: not turned, at height 10 (-0.005 on the ground).
std::array<TVector3, 4> Hover_Ring_Corners(const TVector3& position, bool ground, float radius);

// Light 5 along (1, 1, 1) on and the main form's point light off while a
// combat is on screen; light 5 off and the point light back after.
void Combat_Space_Light_On(TDisplay_Device& device, TFrm_Main* form);
void Combat_Space_Light_Off(TDisplay_Device& device, TFrm_Main* form);
inline constexpr int Combat_Space_Light_Index = 5;

namespace Combat_Space_Render {
// The 3-D pass: the view, the piece under the mouse, the backdrop, the
// grid and the boundary, the markers, the hover ring, the pieces farthest
// first and the drag rectangle. Nothing without a piece list or without
// the drawing helper.
void CombatRender(std::int16_t camera_mode, std::int32_t grid_value, bool view_only);
void Draw_Selection_Marker(const TVector3& position, bool ground, float angle, float radius);
void Draw_Hover_Ring(const TVector3& position, bool ground, float radius);
}  // namespace Combat_Space_Render
