// The start placement's searches for a free point (on a ring, on a growing
// square grid) and the places of fleet members by their formations.
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Space_Placement.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_Formations.h"

namespace {

// Attempts 1 to 101 all use the distance the caller gave, since the growth comes after a failure
// and starts with the 101st. Attempt 102 stands one step further out, and the last, 1,001, stands
// 900 steps out.
constexpr int Ring_Tries = 1001;
constexpr int Ring_Tries_At_Fixed_Distance = 100;
// Both feed the leader's grid search, whose limit counts steps, not plane units: an extent of 50
// gives a limit of 150, so the search may reach 150 * 10 = 1,500 units from the centre.
constexpr int Formation_Leader_Step = 10;
constexpr int Formation_Leader_Limit_Factor = 3;

// Z is left out, so two objects at different heights still block each other.
float Search_Plane_Distance(const TVector3& a, const TVector3& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// An id of 0 or less, such as a group without a leader, gives null here and the list isn't asked.
TSpace_Object* Search_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The formation's offset of a cell from its centre, turned to the heading
// (a heading of 0 faces +y, the formation's first rows ahead), added to q.
void Add_Formation_Offset(const TFormation& formation, std::int32_t column, std::int32_t row,
                          float heading, TVector3& q) {
  // Columns grow to the right and rows grow downward while y grows upward, hence the minus sign on
  // the row.
  const float dx = float(column - formation.Origin_X) * formation.Spacing_X;
  const float dy = -float(row - formation.Origin_Y) * formation.Spacing_Y;
  const float length = std::hypot(dx, dy);
  // The origin's own cell has no direction to turn, so q stays as it is.
  if (!(length > 0)) return;
  const float angle = Wrap_Angle(heading + float(Angle_To_Point(0, 0, dx, dy)));
  // The offset keeps its length and only its direction turns: an angle of 0 moves q towards +y,
  // one of pi / 2 towards -x. The ring search uses the same convention.
  q.X -= length * std::sin(angle);
  q.Y += length * std::cos(angle);
}

// The offset of the member's place (2 and on) in its group's formation, by
// its formation position kind; kinds outside 1..3 count as kind 1.
void Add_Group_Offset(const TFormation& group_formation, const TSpace_Object& object,
                      std::int32_t place, float heading, TVector3& q) {
  std::int32_t kind = object.Get_Fleet_Flag();
  if (kind < 1 || kind > 3) kind = 1;
  std::int32_t column = 0, row = 0;
  // Place 1 is the group leader's and takes no cell, so place 2 asks for member number 1.
  group_formation.Get_Member_Position(place - 1, kind, column, row);
  Add_Formation_Offset(group_formation, column, row, heading, q);
}

// The choice of 1 or 2 must match the one between Fleet_Formation_1 and Fleet_Formation_2 in
// Place_In_Fleet_Formation. The result may be null, and both callers test it.
TFormation* Search_Group_Formation(const TFleet& fleet, std::int32_t group, bool moved_in) {
  return Get_Task_Force_Formation(fleet.Get_Group_Formation(group, moved_in ? 1 : 2));
}

}  // namespace

bool TCombat_Space_Placement::Is_Placement_Free(const TVector3& point, std::int32_t id,
                                                std::int32_t cargo, float r) const {
  for (const TSector_Placement_Row& row : m_rows) {
    // Both id and cargo index must match, so a carried unit still keeps clear of its own carrier
    // and of the carrier's other cargo.
    if (row.Object->Id == id && row.Cargo_Index == cargo) continue;
    TVector3 at;
    if (!Row_Position(row, at)) continue;
    const float reach = r + row.Size, distance = Search_Plane_Distance(point, at);
    // With r 20, a row size of 30 and a distance of exactly 50, an object blocks the point but a
    // carried unit doesn't.
    if (row.Cargo_Index == 0 ? reach >= distance : reach > distance) return false;
  }
  return true;
}

// The distance d is a copy, so its growth here never reaches the caller. On failure the position
// keeps its old value.
bool TCombat_Space_Placement::Find_Free_Position_On_Ring(const TVector3& centre, std::int32_t step,
                                                         std::int32_t id, TVector3& position,
                                                         std::int32_t cargo, float r,
                                                         float d) const {
  for (int attempt = 1; attempt <= Ring_Tries; ++attempt) {
    const double angle = Random_Integer(0, 359) * std::numbers::pi / 180;
    const TVector3 point{centre.X - d * float(std::sin(angle)),
                         centre.Y + d * float(std::cos(angle)), 0};
    if (Is_Placement_Free(point, id, cargo, r)) {
      position = point;
      return true;
    }
    if (attempt > Ring_Tries_At_Fixed_Distance) d += float(step);
  }
  return false;
}

bool TCombat_Space_Placement::Find_Free_Position_On_Grid(const TVector3& centre, std::int32_t step,
                                                         std::int32_t id, TVector3& position,
                                                         std::int32_t cargo, float r,
                                                         float limit) const {
  const auto at = [&](std::int32_t x_offset, std::int32_t y_offset) {
    return TVector3{centre.X + float(step * x_offset), centre.Y + float(step * y_offset), 0};
  };
  // The centre is tested once, with no random draw, so an uncrowded call ends here.
  if (Is_Placement_Free(at(0, 0), id, cargo, r)) {
    position = at(0, 0);
    return true;
  }
  // The limit is compared with h, which counts steps; the distance covered is h times the step.
  const double last = std::trunc(double(limit));
  // Each ring costs up to 8h tries. A limit of 5 runs h = 2, 4 and 6, or 16 + 32 + 48 = 96 tries,
  // before giving up.
  for (std::int32_t h = 2;; h += 2) {
    // Left (x -h), right (x +h), top (y +h), bottom (y -h).
    for (int side = 1; side <= 4; ++side)
      for (std::int32_t attempt = 1; attempt <= 2 * h; ++attempt) {
        // Both ends are included, so corners can be drawn from either side that meets there. Draws
        // may repeat, so a ring can fail although it holds a free point.
        const std::int32_t other = Random_Integer(-h, h);
        const TVector3 point = side == 1   ? at(-h, other)
                               : side == 2 ? at(h, other)
                               : side == 3 ? at(other, h)
                                           : at(other, -h);
        if (Is_Placement_Free(point, id, cargo, r)) {
          position = point;
          return true;
        }
      }
    // Tested after the ring, so even a limit of 0 searches the ring of h = 2.
    if (h >= last) return false;
  }
}

// The result says whether the formation rules applied, found whether a free point came of it. A
// caller must read both: true with found false leaves the position unchanged.
bool TCombat_Space_Placement::Place_In_Fleet_Formation(const TSpace_Object& object,
                                                       std::int32_t cargo, bool moved_in,
                                                       float& heading, TVector3& position,
                                                       std::int32_t step, const TVector3& centre,
                                                       float extra, float r, bool& found) const {
  found = false;
  const TFleet* fleet = TCombat_Space_Placement::Fleet_Record(object);
  if (!fleet) return false;
  const TFormation* formation =
      Get_Fleet_Formation(moved_in ? fleet->Fleet_Formation_1 : fleet->Fleet_Formation_2);
  const std::int32_t group = object.Get_Fleet_Value();
  // The leader of group 1 is the leader of the whole fleet.
  const TSpace_Object* fleet_leader = Search_Object(fleet->Get_Group_Leader_Id(1));
  const TSpace_Object* group_leader = Search_Object(fleet->Get_Group_Leader_Id(group));
  if (!fleet_leader || !group_leader) return false;
  if (fleet_leader == &object) {
    // The fleet's leader keeps clear of others by the reach of the groups'
    // cells.
    if (!formation) return false;
    // Starting from the larger spacing keeps at least one cell's room around the leader of a fleet
    // with a single group.
    auto extent = std::int32_t(std::trunc(std::max(formation->Spacing_Y, formation->Spacing_X)));
    // Groups 2 and on hold cells 1 and on, the same numbering as group - 1 below. With spacings of
    // 40 and a cell one column and one row off the origin, the extent becomes 56 and the search
    // limit 168.
    for (std::int32_t n = 1; n <= fleet->Count_Groups() - 1; ++n) {
      TFormation_Position cell;
      formation->Get_Position(n, cell);
      const float dx = float(cell.X - formation->Origin_X) * formation->Spacing_X;
      const float dy = float(cell.Y - formation->Origin_Y) * formation->Spacing_Y;
      extent = std::max(extent, std::int32_t(std::trunc(std::hypot(dx, dy))));
    }
    found =
        Find_Free_Position_On_Grid(centre, Formation_Leader_Step, object.Id, position, cargo,
                                   float(extent), float(Formation_Leader_Limit_Factor * extent));
    return true;
  }
  // Members are laid out from the leader's stored facing and position, so the fleet's leader has
  // to be placed before them.
  heading = fleet_leader->Combat_Facing;
  TVector3 q = fleet_leader->Combat_Position;
  if (group > 1 && formation) {
    // The origin stands for no offset at all, a neutral start for the lookup.
    std::int32_t column = formation->Origin_X, row = formation->Origin_Y;
    formation->Find_Position_By_Number(group - 1, column, row);
    Add_Formation_Offset(*formation, column, row, fleet_leader->Combat_Facing, q);
  }
  // The first place stays on the group's own point. Later places are turned by the group leader's
  // facing, while the group's point was turned by the fleet leader's.
  const std::int32_t place = fleet->Find_Group_Member_Position(group, object.Id);
  if (const TFormation* group_formation = Search_Group_Formation(*fleet, group, moved_in);
      place > 1 && group_formation)
    Add_Group_Offset(*group_formation, object, place, group_leader->Combat_Facing, q);
  // The formation point is only the centre of the search: a member whose point is taken lands on a
  // ring around it, with extra as the limit.
  found = Find_Free_Position_On_Grid(q, step, object.Id, position, cargo, r, extra);
  return true;
}

// Unlike the placement above, this starts from the group leader's actual place and doesn't look
// for a free point, so the result may lie on another object. On false, x and y aren't written.
bool Get_Fleet_Formation_Point(const TSpace_Object& object, bool moved_in, float& x, float& y) {
  const TFleet* fleet = TCombat_Space_Placement::Fleet_Record(object);
  if (!fleet) return false;
  const std::int32_t group = object.Get_Fleet_Value();
  const TSpace_Object* leader = Search_Object(fleet->Get_Group_Leader_Id(group));
  if (!leader || leader == &object) return false;
  // In a combat the leader's piece stands where it has moved to.
  const TCombat_Draw_Object* piece =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Find_Piece_By_Object_Id(leader->Id)
                              : nullptr;
  // Position and heading must come from the same source, or the offset would be turned by a facing
  // that doesn't belong to the place.
  TVector3 q = piece ? piece->Position : leader->Combat_Position;
  const float heading = piece ? piece->Get_Heading() : leader->Combat_Facing;
  const std::int32_t place = fleet->Find_Group_Member_Position(group, object.Id);
  if (const TFormation* group_formation = Search_Group_Formation(*fleet, group, moved_in);
      place > 1 && group_formation)
    Add_Group_Offset(*group_formation, object, place, heading, q);
  x = q.X;
  y = q.Y;
  return true;
}
