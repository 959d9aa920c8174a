// The space collision map's geometry, cells, overflow lists and queries.
#include "combat_model/Combat_Space_Collision_Map.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"

namespace {

// Added before truncating, this rounds a positive fraction up yet leaves a whole number as it is:
// 40.4 gives 41, while 40 gives 40.9999 and so 40.
constexpr float Collision_Round_Up = 0.9999f;

bool Collision_Is_Stellar(std::uint8_t type) {
  return type == Combat_Piece_Kind::Planet || type == Combat_Piece_Kind::Asteroid ||
         type == Combat_Piece_Kind::Star;
}

}  // namespace

// The radius is read only here, so a change to it takes effect at the next Reset, which also drops
// everything registered. A radius of 100 gives origin -20 and count 40; 101 gives -21 and 41.
void TCombat_Space_Collision_Map::Reset() {
  const float radius = Combat_Area_Radius();
  Origin_Column = Origin_Row = std::int32_t(std::trunc(-radius / Cell_Size - Collision_Round_Up));
  Column_Count = Row_Count = std::int32_t(std::trunc(2 * radius / Cell_Size + Collision_Round_Up));
  // Cells run from 0 to the count inclusive, hence one more than the count on each axis.
  const std::size_t cells = std::size_t(Column_Count + 1) * std::size_t(Row_Count + 1);
  m_cells.assign(cells, 0);
  m_debug_cells.assign(cells, 0);
  m_is_list.assign(cells, 0);
  // List numbers start at 1, so entry 0 stays unused and the capacity needs one extra place.
  m_lists.assign(std::size_t(List_Capacity) + 1, {});
  m_list_lengths.assign(std::size_t(List_Capacity) + 1, 0);
  m_lists_used = 0;
  m_written.clear();
}

// Only the cells written since the last clear can be other than zero.
void TCombat_Space_Collision_Map::Clear() {
  for (const std::size_t i : m_written) {
    m_cells[i] = 0;
    m_is_list[i] = 0;
  }
  m_written.clear();
  // The old lists keep their contents; Add_Piece overwrites the first two entries and the length
  // when it hands a number out again.
  m_lists_used = 0;
}

// Must run before the cell changes, since it tells a first write by the old value. A cell set back
// to 0 and written again is noted twice, which merely zeroes it twice.
void TCombat_Space_Collision_Map::Note_Written(std::size_t cell) {
  if (m_cells[cell] == 0 && !m_is_list[cell]) m_written.push_back(cell);
}

std::int32_t TCombat_Space_Collision_Map::Cell_Of_X(float x) const {
  const std::int32_t cell = std::int32_t(
      std::trunc(x / float(Cell_Width) - float(Origin_Column) - 1 + Collision_Round_Up));
  return std::clamp(cell, 0, Column_Count);
}

std::int32_t TCombat_Space_Collision_Map::Cell_Of_Y(float y) const {
  const std::int32_t cell =
      std::int32_t(std::trunc(y / float(Cell_Height) - float(Origin_Row) - 1 + Collision_Round_Up));
  return std::clamp(cell, 0, Row_Count);
}

void TCombat_Space_Collision_Map::Clamp_Cell(std::int32_t& column, std::int32_t& row) const {
  column = std::clamp(column, 0, Column_Count);
  row = std::clamp(row, 0, Row_Count);
}

bool TCombat_Space_Collision_Map::Inside(std::int32_t column, std::int32_t row) const {
  return column >= 0 && column <= Column_Count && row >= 0 && row <= Row_Count;
}

// Rows of one column lie together: with 41 rows, column 2, row 3 is 85. The caller checks or
// clamps the cell first, as a negative one would wrap to a huge index.
std::size_t TCombat_Space_Collision_Map::Index(std::int32_t column, std::int32_t row) const {
  return std::size_t(column) * std::size_t(Row_Count + 1) + std::size_t(row);
}

std::int32_t TCombat_Space_Collision_Map::Get_Cell(std::int32_t column, std::int32_t row) const {
  return Inside(column, row) ? m_cells[Index(column, row)] : 0;
}

void TCombat_Space_Collision_Map::Set_Cell(std::int32_t column, std::int32_t row,
                                           std::int32_t value) {
  if (!Inside(column, row)) return;
  const std::size_t i = Index(column, row);
  if (value != 0) Note_Written(i);
  m_cells[i] = value;
  // The value is now a plain id, even above List_Base. A list the cell named before is not reused
  // until Clear or Reset.
  m_is_list[i] = 0;
}

std::int32_t TCombat_Space_Collision_Map::Get_Debug_Cell(std::int32_t column,
                                                         std::int32_t row) const {
  return Inside(column, row) ? m_debug_cells[Index(column, row)] : 0;
}

// The same id added twice to a cell is kept twice; Find_Near_Point filters such repeats, Count_At
// counts them.
void TCombat_Space_Collision_Map::Add_Piece(std::int32_t column, std::int32_t row,
                                            std::int32_t id) {
  if (!Inside(column, row)) return;
  const std::size_t i = Index(column, row);
  std::int32_t& cell = m_cells[i];
  if (cell == 0 && !m_is_list[i]) {
    if (id != 0) Note_Written(i);
    cell = id;
  } else if (!m_is_list[i]) {
    // With every list taken, the new id is dropped and the cell keeps its single one.
    if (m_lists_used >= List_Capacity) return;
    const std::size_t n = std::size_t(++m_lists_used);
    // The id already in the cell moves into the list first, since the cell is about to hold the
    // list's number instead: 1000001 for list 1.
    m_lists[n][1] = cell;
    m_lists[n][2] = id;
    m_list_lengths[n] = 2;
    cell = List_Base + std::int32_t(n);
    m_is_list[i] = 1;
  } else {
    const std::size_t n = std::size_t((cell - List_Base) % 65536);
    if (n > std::size_t(List_Capacity) || m_list_lengths[n] >= List_Length_Limit) return;
    m_lists[n][++m_list_lengths[n]] = id;
  }
}

bool TCombat_Space_Collision_Map::TSeen_Ids::Insert(std::int32_t id) {
  // The top 7 bits of the wrapped product give a slot from 0 to 127: id 1 starts at 79, id 2 at
  // 30.
  std::size_t slot = (std::uint32_t(id) * 2654435761u) >> 25;
  // m_ids starts uninitialised, so m_used is tested first. The probe ends because Collect_Cell
  // stops inserting at 50 ids, leaving free slots.
  while (m_used[slot]) {
    if (m_ids[slot] == id) return false;
    slot = (slot + 1) % Slot_Count;
  }
  m_used[slot] = 1;
  m_ids[slot] = id;
  return true;
}

void TCombat_Space_Collision_Map::Collect_Cell(std::size_t cell, std::int32_t& count,
                                               TNear_Ids& ids, TSeen_Ids& seen) const {
  auto take = [&](std::int32_t id) {
    // The limit is tested before Insert, so a full result adds nothing more to the seen table.
    if (count < List_Length_Limit && seen.Insert(id)) ids[std::size_t(++count)] = id;
  };
  if (!m_is_list[cell]) {
    if (m_cells[cell] != 0) take(m_cells[cell]);
    return;
  }
  const std::size_t n = std::size_t((m_cells[cell] - List_Base) % 65536);
  for (std::uint16_t k = 1; k <= m_list_lengths[n]; ++k) take(m_lists[n][k]);
}

// Chooses by cells, without a distance test, so an id may lie somewhat beyond the reach: with
// origin -20, a reach of 3 about x = 0 takes columns 19 and 20, which span -5 to 5. Columns are
// walked upwards, so in a crowd the lower ones fill the 50 places first.
void TCombat_Space_Collision_Map::Find_Near_Point(const TVector3& point, std::int32_t& count,
                                                  TNear_Ids& ids, double elapsed_ms, float speed,
                                                  float radius) const {
  count = 0;
  TSeen_Ids seen;
  const float reach = radius + Combat_Scale(float(double(speed) * elapsed_ms));
  const std::int32_t c0 = Cell_Of_X(point.X - reach), c1 = Cell_Of_X(point.X + reach);
  const std::int32_t r0 = Cell_Of_Y(point.Y - reach), r1 = Cell_Of_Y(point.Y + reach);
  for (std::int32_t c = c0; c <= c1 && count < List_Length_Limit; ++c)
    for (std::int32_t r = r0; r <= r1 && count < List_Length_Limit; ++r)
      Collect_Cell(Index(c, r), count, ids, seen);
}

void TCombat_Space_Collision_Map::Find_Near_Piece(const TCombat_Draw_Object& piece,
                                                  std::int32_t& count, TNear_Ids& ids,
                                                  double elapsed_ms) const {
  Find_Near_Point(piece.Position, count, ids, elapsed_ms, piece.Get_Speed(), piece.Get_Radius());
}

std::int32_t TCombat_Space_Collision_Map::Count_At(const TVector3& point) const {
  const std::size_t i = Index(Cell_Of_X(point.X), Cell_Of_Y(point.Y));
  if (!m_is_list[i]) return m_cells[i] != 0 ? 1 : 0;
  return m_list_lengths[std::size_t((m_cells[i] - List_Base) % 65536)];
}

float TCombat_Space_Collision_Map::Get_Lowest_Bottom(std::int32_t id, const TVector3& point,
                                                     double elapsed_ms, float radius) const {
  std::int32_t count = 0;
  TNear_Ids ids{};
  // With speed 0 the elapsed time adds nothing to the reach.
  Find_Near_Point(point, count, ids, elapsed_ms, 0, radius);
  float lowest = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::int32_t other_id = ids[std::size_t(k)];
    if (other_id == id || !Combat_Draw_Object_List) continue;
    const TCombat_Draw_Object* other = Combat_Draw_Object_List->Get_Piece_By_Id(other_id);
    // Of two moving pieces only the one with the higher id gives way: 9 heeds 7, but 7 ignores 9.
    // A piece at rest is heeded whatever its id.
    if (!other || !(other_id < id || other->Get_Speed() == 0)) continue;
    const float dx = other->Position.X - point.X, dy = other->Position.Y - point.Y,
                dz = other->Position.Z - point.Z;
    const bool touching = std::sqrt(dx * dx + dy * dy + dz * dz) <= radius + other->Get_Radius();
    // Stellar pieces count as soon as their cells are near; others must touch the sphere about the
    // point.
    if (touching || Collision_Is_Stellar(other->Get_Type_Code()))
      lowest = std::min(lowest, other->Position.Z - other->Get_Radius());
  }
  return lowest;
}
