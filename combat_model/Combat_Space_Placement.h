// Start places on the combat plane for the game objects of a sector that
// hold none yet: a direction per empire, a spacing from the weapon ranges
// and the crowd, five passes from the stationary objects to the loose ships,
// ring and grid searches for a free point, fleets laid out by their
// formations, and the point an object holds in its fleet's formation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "galaxy/SpaceObj.h"

class TFleet;
class TFormation;

// One row of the sector's table: an object itself (cargo index 0) or the
// unit it carries as cargo item N.
struct TSector_Placement_Row {
  TSpace_Object* Object = nullptr;
  std::int32_t Cargo_Index = 0;
  float Size = 0;  // the combat radius, or the carried unit's size
};

// A point units gather around, with its size.
struct TPlacement_Point {
  TVector3 Point;
  float Size = 0;
};

class TCombat_Space_Placement {
 public:
  static constexpr std::int32_t Search_Step = 10;
  static constexpr std::int32_t Start_Spacing = 50;
  static constexpr int Most_Defence_Points = 10;
  static constexpr int Most_Warp_Points = 4;

  // Places every object of the sector that has no combat position, in five
  // passes; nothing without a system and a sector above 0.
  void Place_Sector(std::int32_t system, std::int32_t sector);
  // Everything back to the state before a call.
  void Reset();

  // ---- The table (filled by Place_Sector; tests fill it by hand) ----
  void Add_Row(TSpace_Object& object, std::int32_t cargo_index, float size);
  std::int32_t Row_Count() const { return std::int32_t(m_rows.size()); }
  void Clear_Rows() { m_rows.clear(); }

  // ---- Searches; each writes the point only when it finds a free one ----
  // Free unless a row other than (id, cargo) stands within r plus its size:
  // an object at its combat position (touching counts), a carried unit at
  // its cargo item's (touching is free). Rows not placed yet stand nowhere.
  bool Is_Placement_Free(const TVector3& point, std::int32_t id, std::int32_t cargo, float r) const;
  // Up to 1,001 random angles at distance d from the centre; from the 101st
  // failure on the distance grows by the step after each one.
  bool Find_Free_Position_On_Ring(const TVector3& centre, std::int32_t step, std::int32_t id,
                                  TVector3& position, std::int32_t cargo, float r, float d) const;
  // The centre, then square rings of half-side h = 2, 4, 6 ... steps (left,
  // right, top, bottom side, 2h random tries each) up to the first h that
  // reaches Trunc(limit).
  bool Find_Free_Position_On_Grid(const TVector3& centre, std::int32_t step, std::int32_t id,
                                  TVector3& position, std::int32_t cargo, float r,
                                  float limit) const;
  // The object's place by its fleet's formation (first combat mode when it
  // moved in); false, with the position unchanged, without a fleet, its
  // leaders or (for the fleet's leader) the fleet's formation. found tells
  // whether its own grid search gave a point.
  bool Place_In_Fleet_Formation(const TSpace_Object& object, std::int32_t cargo, bool moved_in,
                                float& heading, TVector3& position, std::int32_t step,
                                const TVector3& centre, float extra, float r, bool& found) const;
  // Where the object starts and which way it faces.
  void Place_Sector_Object(TVector3& position, float& heading, const TSpace_Object& object,
                           std::int32_t cargo, float size, std::int32_t sector,
                           std::int32_t system);

  // ---- What the last call worked out ----
  // The empire's direction (dx, dy), each -1, 0 or 1; (0, 0) outside 1..24.
  void Get_Direction(std::uint16_t empire, std::int32_t& dx, std::int32_t& dy) const;
  std::int32_t Get_Spacing() const { return m_spacing; }
  std::int32_t Get_Half_Spacing() const { return m_spacing / 2; }
  std::uint16_t Get_Defending_Empire() const { return m_defending_empire; }
  const std::vector<TPlacement_Point>& Get_Defence_Points(std::uint16_t empire) const;
  const std::vector<TPlacement_Point>& Get_Warp_Points() const { return m_warp_points; }

  // The object's fleet in its owner's list; none without one in use.
  static TFleet* Fleet_Record(const TSpace_Object& object);
  // Direction number 1..8 as (dx, dy).
  static void Direction_Offset(std::int32_t number, std::int32_t& dx, std::int32_t& dy);

 private:
  static constexpr int Empire_Slots = 28;  // with the simulator's 25 to 28

  void Read_Sector(std::int32_t system, std::int32_t sector);
  void Note_Object(TSpace_Object& object);
  void Choose_Directions();
  void Choose_Spacing();
  void Pull_In_Far_Objects();
  void Run_Pass(int pass, std::int32_t system, std::int32_t sector);
  void Place_Row(const TSector_Placement_Row& row, std::int32_t system, std::int32_t sector);
  void Note_Gathering_Points(int pass, const TSector_Placement_Row& row);
  bool Row_Is_Placed(const TSector_Placement_Row& row) const;
  bool Row_Position(const TSector_Placement_Row& row, TVector3& point) const;
  TVector3 Direction_Centre(std::uint16_t owner, std::int32_t scale) const;
  bool Place_Around_Gathering_Point(const TSpace_Object& object, std::int32_t cargo, float size,
                                    TVector3& position, TVector3& centre, float& limit) const;
  void Place_On_Centre_Ring(const TSpace_Object& object, std::int32_t cargo, float size,
                            TVector3& position) const;

  std::vector<TSector_Placement_Row> m_rows;
  std::array<std::array<std::uint16_t, 5>, 5> m_direction_grid{};  // [dx + 2][dy + 2]
  std::array<std::array<std::int32_t, 2>, Empire_Slots + 1> m_directions{};
  std::array<bool, Empire_Slots + 1> m_present{}, m_lacks_side{}, m_has_side{};
  std::array<std::vector<TPlacement_Point>, Empire_Slots + 1> m_defence_points;
  std::vector<TPlacement_Point> m_warp_points;
  std::int32_t m_spacing = Start_Spacing;
  std::uint16_t m_defending_empire = 0;
  float m_largest_range = 0;
};

// The placement of the running combat's set-up.
extern TCombat_Space_Placement Combat_Space_Placement;

// Places the sector's objects that hold no combat position yet.
void Combat_Space_Sector_Grid_Placement(std::int32_t system, std::int32_t sector);

// The point the object holds in its fleet's formation (the formations of
// the first combat mode when moved_in): its group leader's place, moved by
// the group formation's cell for its place in the group. False without a
// fleet, an owner, a group leader, or for the group leader itself.
bool Get_Fleet_Formation_Point(const TSpace_Object& object, bool moved_in, float& x, float& y);
