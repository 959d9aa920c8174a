// The sector's start placement: the table of objects and carried units, the
// empires' directions, the spacing, the five passes and the start point of
// one object by its kind, its arrival side and its owner's gathering points.
#include "combat_model/Combat_Space_Placement.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "core/Global_Random.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"

// The instance that Combat_Space_Sector_Grid_Placement works on. Its spacing, directions and
// gathering points remain readable after a sector is placed, until the next Place_Sector resets
// them; only the rows are dropped at the end.
TCombat_Space_Placement Combat_Space_Placement;

namespace {

using namespace Space_Object_Kind;

// Kinds past the named classes that still stand in a sector.
constexpr std::uint8_t Placement_Kind_9 = 9, Placement_Kind_10 = 10, Placement_Kind_11 = 11,
                       Placement_Kind_12 = 12, Placement_First_Unplaced_Kind = 13;
// Passes are numbered from 1, and the default case of Placement_Takes_Part serves the last one. A
// new pass needs both a higher count and its own case.
constexpr int Placement_Pass_Count = 5;
constexpr int Placement_Direction_Count = 8;
// Direction offsets run from -1 to 1 and are stored at offset + 2, so the grid uses indices 1 to 3
// and the centre is at 2.
constexpr int Placement_Grid_Centre = 2;

bool Placement_Is_Stationary_Kind(std::uint8_t kind) {
  return kind == Star || kind == Warp_Point || kind == Storm || kind == Planet || kind == Comet ||
         kind == Asteroids;
}

bool Placement_Is_Mover_Kind(std::uint8_t kind) {
  return kind == Ship || kind == Unit_Group || kind == Placement_Kind_9 ||
         kind == Placement_Kind_10;
}

bool Placement_Is_Empire(std::uint16_t empire) {
  return Is_Combat_Empire(empire);
}

// Returns null for a missing object list or an id below 1, which Read_Sector skips.
TSpace_Object* Placement_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The order of the passes carries the dependencies: fixed objects and then bases come first
// because carried units gather around them, and a fleet's leader comes before its other members.
// An object may match several passes, as a base does in 2 and 5; the first match places it and
// later ones find it placed.
bool Placement_Takes_Part(int pass, const TSpace_Object& object) {
  const std::uint8_t kind = object.Get_Kind();
  switch (pass) {
    case 1:
      return Placement_Is_Stationary_Kind(kind);
    case 2:
      return kind == Ship && object.Is_Base();
    case 3: {
      const TFleet* fleet = TCombat_Space_Placement::Fleet_Record(object);
      return fleet && fleet->Get_Group_Leader_Id(1) == object.Id;
    }
    case 4:
      return (kind == Ship || kind == Unit_Group) && TCombat_Space_Placement::Fleet_Record(object);
    default:
      return Placement_Is_Mover_Kind(kind) || kind == Placement_Kind_11 ||
             kind == Placement_Kind_12;
  }
}

// Cargo positions start at 1. Index 0 marks a row that stands for the object itself, so it yields
// no item.
TCargo_Item* Placement_Cargo_Item(const TSpace_Object& object, std::int32_t index) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return cargo && index >= 1 ? cargo->Get_Item(index) : nullptr;
}

float Placement_Unit_Size(const TCargo_Item& item) {
  const TVehicle_Size* size = item.Get_Unit_Vehicle_Size();
  return size ? size->Real_Value : 0.0f;
}

}  // namespace

// A fleet number means something only within its owner's list, so an object without an owner has
// no fleet here. Records marked unused also count as none. The pointer belongs to the empire.
TFleet* TCombat_Space_Placement::Fleet_Record(const TSpace_Object& object) {
  if (object.Get_Fleet() == 0) return nullptr;
  TEmpire* owner = object.Get_Owner_Empire_Object();
  TFleet* fleet = owner ? owner->Get_Fleets().Get_Fleet(object.Get_Fleet()) : nullptr;
  return fleet && !fleet->Is_Unused() ? fleet : nullptr;
}

// Clears what the last sector left behind, so that old directions and gathering points can't steer
// the next placement.
void TCombat_Space_Placement::Reset() {
  m_rows.clear();
  for (auto& column : m_direction_grid) column.fill(0);
  for (auto& direction : m_directions) direction = {0, 0};
  m_present.fill(false);
  m_lacks_side.fill(false);
  m_has_side.fill(false);
  for (auto& points : m_defence_points) points.clear();
  m_warp_points.clear();
  m_spacing = Start_Spacing;
  m_defending_empire = 0;
  m_largest_range = 0;
}

void TCombat_Space_Placement::Add_Row(TSpace_Object& object, std::int32_t cargo_index, float size) {
  m_rows.push_back({&object, cargo_index, size});
}

// The steps build on each other: reading the sector finds the defender, the largest range and the
// rows; directions need the defender, and spacing needs the range and the row count. Far objects
// are pulled in before the passes, so gathering points are noted at their final positions. A
// system or sector of 0 or less leaves the freshly reset state.
void TCombat_Space_Placement::Place_Sector(std::int32_t system, std::int32_t sector) {
  Reset();
  if (system <= 0 || sector <= 0) return;
  Read_Sector(system, sector);
  Choose_Directions();
  Choose_Spacing();
  Pull_In_Far_Objects();
  for (int pass = 1; pass <= Placement_Pass_Count; ++pass) Run_Pass(pass, system, sector);
  // Rows hold plain pointers to the sector's objects, so they are not kept beyond the placement.
  m_rows.clear();
}

void TCombat_Space_Placement::Read_Sector(std::int32_t system, std::int32_t sector) {
  const TSystem* place = System_List ? System_List->Get_System(system) : nullptr;
  if (!place) return;
  TLongintList ids;
  place->Get_Sector_Object_IDs(sector, ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = Placement_Object(ids.Get_Item(n))) Note_Object(*object);
}

void TCombat_Space_Placement::Note_Object(TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  // The largest value over all objects of the sector, whether or not they get a row;
  // Choose_Spacing widens the sector by it.
  m_largest_range = std::max(m_largest_range, float(object.Get_Component_Real(1)));
  std::int32_t previous_system = 0, previous_sector = 0;
  object.Get_Previous_Location(previous_system, previous_sector);
  if (Placement_Is_Empire(owner)) {
    m_present[owner] = true;
    // An object lacks a side when either half of its previous location is missing. One empire can
    // have both flags set, when some of its objects came from another sector and others did not.
    if (previous_system < 1 || previous_sector < 1)
      m_lacks_side[owner] = true;
    else
      m_has_side[owner] = true;
  }
  const std::uint8_t kind = object.Get_Kind();
  if (kind == Ship || kind == Placement_Kind_9 || kind == Placement_Kind_10) {
    Add_Row(object, 0, object.Get_Radius());
  } else if (kind == Unit_Group) {
    // A unit group gets no row for itself, only one for each carried unit. With three cargo items
    // of which the second is no unit, the rows carry the indices 1 and 3. A group without cargo
    // adds nothing.
    const TCargo_Item_List* cargo = object.Get_Cargo();
    for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n)
      if (const TCargo_Item* item = cargo->Get_Item(n);
          item && item->Get_Kind() == Cargo_Kind::Unit)
        Add_Row(object, n, Placement_Unit_Size(*item));
  } else if (kind != 0 && kind < Placement_First_Unplaced_Kind) {
    // An unowned star or warp point leaves the centre to the owner of the
    // sector's planets, whatever their order.
    if (owner != 0) m_defending_empire = owner;
    Add_Row(object, 0, object.Get_Radius());
  }
}

// The numbers walk a grid of three by three row by row and leave out its middle, cell 4. Number 4
// is cell 3 and gives (-1, 0); number 5 is cell 5 and gives (1, 0).
void TCombat_Space_Placement::Direction_Offset(std::int32_t number, std::int32_t& dx,
                                               std::int32_t& dy) {
  // 1 (-1, -1), 2 (0, -1), 3 (1, -1), 4 (-1, 0), 5 (1, 0), 6 (-1, 1), 7 (0, 1), 8 (1, 1).
  const std::int32_t cell = number >= 5 ? number : number - 1;
  dx = cell % 3 - 1;
  dy = cell / 3 - 1;
}

void TCombat_Space_Placement::Choose_Directions() {
  for (std::uint16_t empire = 1; empire <= Empire_Slots; ++empire) {
    // Only an empire with some object that lacks a side needs a direction; the others keep the (0,
    // 0) from Reset.
    if (!m_lacks_side[empire]) continue;
    // The defender takes the centre and uses up none of the eight directions around it.
    if (empire == m_defending_empire) {
      m_direction_grid[Placement_Grid_Centre][Placement_Grid_Centre] = empire;
      m_directions[empire] = {0, 0};
      continue;
    }
    // Tells the drawing loop below whether it may insist on a free cell. Without this, a ninth
    // empire would make the loop draw for ever.
    bool any_free = false;
    for (std::int32_t n = 1; n <= Placement_Direction_Count; ++n) {
      std::int32_t dx = 0, dy = 0;
      Direction_Offset(n, dx, dy);
      any_free = any_free || m_direction_grid[dx + 2][dy + 2] == 0;
    }
    // With all eight taken, one draw gives a shared direction.
    std::int32_t dx = 0, dy = 0;
    do {
      Direction_Offset(Random_Integer(1, Placement_Direction_Count), dx, dy);
    } while (any_free && m_direction_grid[dx + 2][dy + 2] != 0);
    // A shared direction stays marked for the empire that drew it first; the later one has it only
    // in m_directions.
    if (m_direction_grid[dx + 2][dy + 2] == 0) m_direction_grid[dx + 2][dy + 2] = empire;
    m_directions[empire] = {dx, dy};
  }
}

// The spacing is the larger of the start value and twice the longest range, then grows with the
// crowd: by half from 50 rows, double from 100. If the range is 30.5 and gives the larger value,
// the spacing is 61, then 91 with 60 rows or 122 with 120. The test for 99 must come first, since
// such a count also passes the one for 49.
void TCombat_Space_Placement::Choose_Spacing() {
  m_spacing = Start_Spacing;
  const auto from_range = std::int32_t(std::trunc(2 * m_largest_range));
  if (from_range > m_spacing) m_spacing = from_range;
  if (Row_Count() > 99)
    m_spacing = std::int32_t(std::trunc(2.0 * m_spacing));
  else if (Row_Count() > 49)
    m_spacing = std::int32_t(std::trunc(1.5 * m_spacing));
}

void TCombat_Space_Placement::Pull_In_Far_Objects() {
  for (const TSector_Placement_Row& row : m_rows) {
    // Only objects that already had a position before this placement are looked at; carried units
    // keep theirs unchanged.
    if (row.Cargo_Index != 0 || !row.Object->Has_Combat_Position) continue;
    TVector3 point = row.Object->Combat_Position;
    TCombat_Draw_Object::Clamp_To_Combat_Area(point.X, point.Y);
    // The position is written back only when clamping has moved it.
    if (!(point == row.Object->Combat_Position)) row.Object->Set_Combat_Position(point);
  }
}

void TCombat_Space_Placement::Run_Pass(int pass, std::int32_t system, std::int32_t sector) {
  for (const TSector_Placement_Row& row : m_rows) {
    if (!Placement_Takes_Part(pass, *row.Object)) continue;
    // An object placed earlier keeps its position, yet still goes on to the gathering points.
    // Carried units take part from pass 3 on, when the lists filled by passes 1 and 2 are
    // complete.
    if (!Row_Is_Placed(row)) Place_Row(row, system, sector);
    if (pass <= 2) Note_Gathering_Points(pass, row);
  }
}

// The result goes to the object for index 0, else to the cargo item, which is looked up again by
// its index.
void TCombat_Space_Placement::Place_Row(const TSector_Placement_Row& row, std::int32_t system,
                                        std::int32_t sector) {
  TVector3 point;
  float heading = 0;
  Place_Sector_Object(point, heading, *row.Object, row.Cargo_Index, row.Size, sector, system);
  if (row.Cargo_Index == 0) {
    row.Object->Set_Combat_Position(point);
    row.Object->Set_Combat_Facing(heading);
  } else if (TCargo_Item* item = Placement_Cargo_Item(*row.Object, row.Cargo_Index)) {
    item->Set_Position(point);
    item->Set_Facing(heading);
  }
}

// Planets and bases of an empire gather its carried units, warp points
// everybody's; placed now or in an earlier combat alike.
void TCombat_Space_Placement::Note_Gathering_Points(int pass, const TSector_Placement_Row& row) {
  const TSpace_Object& object = *row.Object;
  // Carried units are no gathering points themselves, and an object without a position can't be
  // one.
  if (row.Cargo_Index != 0 || !object.Has_Combat_Position) return;
  const std::uint16_t owner = object.Get_Owner_Empire();
  const bool defends =
      object.Get_Kind() == Planet || (object.Get_Kind() == Ship && object.Is_Base());
  // Once an empire's list is full, further planets and bases are ignored. Planets are noted before
  // bases because they come up in pass 1. The row's size is kept so that units stay clear of the
  // object's edge.
  if (defends && Placement_Is_Empire(owner) &&
      m_defence_points[owner].size() < std::size_t(Most_Defence_Points))
    m_defence_points[owner].push_back({object.Combat_Position, row.Size});
  if (pass == 1 && object.Get_Kind() == Warp_Point &&
      m_warp_points.size() < std::size_t(Most_Warp_Points))
    m_warp_points.push_back({object.Combat_Position, row.Size});
}

// Reads the position from the object or from the cargo item, depending on the row. On false the
// point is left as it was.
bool TCombat_Space_Placement::Row_Position(const TSector_Placement_Row& row,
                                           TVector3& point) const {
  if (row.Cargo_Index == 0) {
    if (!row.Object->Has_Combat_Position) return false;
    point = row.Object->Combat_Position;
    return true;
  }
  const TCargo_Item* item = Placement_Cargo_Item(*row.Object, row.Cargo_Index);
  if (!item || !item->Has_Position) return false;
  point = item->Position;
  return true;
}

bool TCombat_Space_Placement::Row_Is_Placed(const TSector_Placement_Row& row) const {
  TVector3 point;
  return Row_Position(row, point);
}

void TCombat_Space_Placement::Get_Direction(std::uint16_t empire, std::int32_t& dx,
                                            std::int32_t& dy) const {
  // Owners that are not empires, such as that of an unowned star, get (0, 0), which means the
  // centre.
  dx = dy = 0;
  if (!Placement_Is_Empire(empire)) return;
  dx = m_directions[empire][0];
  dy = m_directions[empire][1];
}

const std::vector<TPlacement_Point>& TCombat_Space_Placement::Get_Defence_Points(
    std::uint16_t empire) const {
  // An owner that is no empire is given the list in slot 0, so the caller gets a valid reference
  // and the array is not indexed out of range.
  return m_defence_points[Placement_Is_Empire(empire) ? empire : 0];
}

// With a scale of 100 and the direction (1, -1) the centre is (100, -100, 0).
TVector3 TCombat_Space_Placement::Direction_Centre(std::uint16_t owner, std::int32_t scale) const {
  std::int32_t dx = 0, dy = 0;
  Get_Direction(owner, dx, dy);
  return {float(scale * dx), float(scale * dy), 0};
}

// A carried unit goes around one of its owner's planets or bases, else one
// of the warp points: the ring, then the grid out to the ring's distance.
bool TCombat_Space_Placement::Place_Around_Gathering_Point(const TSpace_Object& object,
                                                           std::int32_t cargo, float size,
                                                           TVector3& position, TVector3& centre,
                                                           float& limit) const {
  // At least one of the two lists must have an entry, which the caller checks through gathers;
  // with both empty there would be no point to draw. The empire's own points take precedence even
  // if there is just one.
  const std::vector<TPlacement_Point>& own = Get_Defence_Points(object.Get_Owner_Empire());
  const std::vector<TPlacement_Point>& points = own.empty() ? m_warp_points : own;
  const TPlacement_Point& around =
      points[std::size_t(Random_Integer(1, std::int32_t(points.size()))) - 1];
  centre = around.Point;
  // The distance grows with the size of the planet, base or warp point. Centre and limit are
  // handed back because the caller uses them again for its later search.
  limit = float(Search_Step) + around.Size;
  return Find_Free_Position_On_Ring(centre, Search_Step, object.Id, position, cargo, size, limit) ||
         Find_Free_Position_On_Grid(centre, Search_Step, object.Id, position, cargo, size, limit);
}

void TCombat_Space_Placement::Place_Sector_Object(TVector3& position, float& heading,
                                                  const TSpace_Object& object, std::int32_t cargo,
                                                  float size, std::int32_t sector,
                                                  std::int32_t system) {
  heading = 0;
  const std::uint8_t kind = object.Get_Kind();
  const std::uint16_t owner = object.Get_Owner_Empire();
  const auto half = float(Get_Half_Spacing());
  TVector3 centre;
  float limit = half;
  bool found = false, placed = false;
  // Kind 0 and the kinds from 13 up have no place of their own, so the search below runs with no
  // room to spread.
  if (kind == 0 || kind >= Placement_First_Unplaced_Kind) {
    limit = 0;
  } else if (Placement_Is_Stationary_Kind(kind)) {
    centre = Direction_Centre(owner, m_spacing);
  } else if (Placement_Is_Mover_Kind(kind)) {
    std::int32_t from_system = 0, from_sector = 0;
    object.Get_Previous_Location(from_system, from_sector);
    // Both numbers must be positive, the same rule by which Note_Object decides that an object
    // lacks a side.
    const bool came_from = from_system > 0 && from_sector > 0;
    if (came_from && Game_Settings)
      heading = float(Game_Settings->Get_Location_Angle(from_system, system, from_sector, sector));
    // Only carried units gather. A ship, or a unit with neither a planet or base of its empire nor
    // a warp point in the sector, starts from its side instead.
    const bool gathers =
        cargo > 0 && (!Get_Defence_Points(owner).empty() || !m_warp_points.empty());
    if (gathers) {
      found = Place_Around_Gathering_Point(object, cargo, size, position, centre, limit);
    } else {
      std::int32_t sx = 0, sy = 0;
      if (came_from && Game_Settings)
        Game_Settings->Get_Direction_Signs(from_system, system, from_sector, sector, sx, sy);
      // Arrivals start twice as far out as objects without an origin: with a spacing of 100 and
      // signs (1, 0) the centre is (200, 0, 0), while the direction (1, 0) gives (100, 0, 0).
      centre = came_from ? TVector3{float(2 * m_spacing * sx), float(2 * m_spacing * sy), 0}
                         : Direction_Centre(owner, m_spacing);
      found =
          Find_Free_Position_On_Grid(centre, Search_Step, object.Id, position, cargo, size, half);
    }
    // Fleet members go through the formation after their own search, with that search's position
    // and centre passed in. Either success counts as found.
    if (object.Get_Fleet() > 0) {
      bool formation_found = false;
      Place_In_Fleet_Formation(object, cargo, object.Arrived != 0, heading, position, Search_Step,
                               centre, half, size, formation_found);
      found = found || formation_found;
      // Keeps a fleet member out of the general search below, which would replace its place in the
      // formation. If search and formation both failed, the centre ring still follows.
      placed = true;
    }
  }
  // The first search for fixed objects and for kinds 11 and 12, and a further one for movers
  // outside a fleet whose own search failed.
  if (!found && !placed)
    found =
        Find_Free_Position_On_Grid(centre, Search_Step, object.Id, position, cargo, size, limit);
  if (!found) Place_On_Centre_Ring(object, cargo, size, position);
}

// Where every search failed: a free point on a ring around the sector's
// centre, else the ring's point straight ahead of it.
void TCombat_Space_Placement::Place_On_Centre_Ring(const TSpace_Object& object, std::int32_t cargo,
                                                   float size, TVector3& position) const {
  // Taking at least one search step keeps the ring from shrinking onto the centre when the spacing
  // is small.
  const float distance = std::max(float(Get_Half_Spacing()), float(Search_Step));
  // Position is set on either path, so Place_Sector_Object ends with a point even in a full
  // sector. The fallback point is not checked for being free.
  if (!Find_Free_Position_On_Ring({}, Search_Step, object.Id, position, cargo, size, distance))
    position = {0, distance, 0};
}

void Combat_Space_Sector_Grid_Placement(std::int32_t system, std::int32_t sector) {
  Combat_Space_Placement.Place_Sector(system, sector);
}
