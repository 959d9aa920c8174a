// The ground battle's occupancy grid: sizing, rebuilding and marking, and
// the cell and area tests that ground movement and hits read.
#include "combat_model/Ground_Collision_Map.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

constexpr std::int32_t Ground_Default_Tiles = 30;
constexpr float Ground_Default_Tile_Size = 10.0f;

// A real truncated toward zero into a range no grid reaches; 0 for a value
// that is not a number.
std::int32_t Ground_Cell_Trunc(double value) {
  // Tested first because clamping does not remove a value that is not a number, and converting one
  // to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(value, -1.0e9, 1.0e9));
}

}  // namespace

void TCombat_Ground_Collision_Map::Reset() {
  if (!Game_Settings) {
    Reset_To(Ground_Default_Tiles, Ground_Default_Tiles, Ground_Default_Tile_Size,
             Ground_Default_Tile_Size);
    return;
  }
  const TGame_Settings& s = *Game_Settings;
  Reset_To(s.Ground_Map_Columns, s.Ground_Map_Rows, s.Ground_Cell_Width, s.Ground_Cell_Depth);
}

// Each tile becomes two cells each way. The default 30 tiles of size 10 give Columns = 60, a cell
// width of 5 and Origin_X = -30. All layers and lists are emptied, static marks included.
void TCombat_Ground_Collision_Map::Reset_To(std::int32_t tile_columns, std::int32_t tile_rows,
                                            float tile_width, float tile_depth) {
  Columns = std::max(0, Ground_Cell_Trunc(tile_columns * 2.0));
  Rows = std::max(0, Ground_Cell_Trunc(tile_rows * 2.0));
  // A cell narrower than one unit would put every position out of reach.
  Cell_Width = std::max(1, Ground_Cell_Trunc(tile_width * 0.5));
  Cell_Depth = std::max(1, Ground_Cell_Trunc(tile_depth * 0.5));
  Origin_X = -(Columns / 2);
  Origin_Y = -(Rows / 2);
  // Columns and Rows are the highest valid indexes, not counts, hence the extra one: 60 by 60
  // needs 61 * 61 cells.
  const std::size_t cells = static_cast<std::size_t>(Columns + 1) * (Rows + 1);
  m_occupancy.assign(cells, 0);
  m_static.assign(cells, 0);
  m_second.assign(cells, 0);
  m_debug.clear();
  if (Keep_Debug_Layer) m_debug.assign(cells, 0);
  // Lists are numbered from 1, so the block for number 0 stays unused.
  m_lists.assign(static_cast<std::size_t>(List_Capacity + 1) * List_Size, 0);
  m_list_counts.assign(List_Capacity + 1, 0);
  Lists_Used = 0;
}

// Every cell, row 0 and column 0 included, so that blocking on the western
// and southern edge tiles reaches the working layer and no mark lingers
// there from an earlier rebuild.
void TCombat_Ground_Collision_Map::Begin_Rebuild() {
  // Starts the working layer from the static marks and drops the pieces marked before. It must run
  // before the pieces are marked with Mark_Cell.
  m_occupancy = m_static;
  std::fill(m_second.begin(), m_second.end(), 0);
  // Zero counts are enough to empty the lists, as old entries beyond a count are never read.
  std::fill(m_list_counts.begin(), m_list_counts.end(), 0);
  Lists_Used = 0;
  // The debug layer may have been switched on after the last reset, so it is created here if
  // needed.
  if (Keep_Debug_Layer && m_debug.empty()) m_debug.assign(m_occupancy.size(), 0);
}

bool TCombat_Ground_Collision_Map::Inside(std::int32_t column, std::int32_t row) const {
  return column >= 0 && column <= Columns && row >= 0 && row <= Rows;
}

std::size_t TCombat_Ground_Collision_Map::Index(std::int32_t column, std::int32_t row) const {
  // Cells are stored column by column. With Rows = 60, column 2 and row 3 give 2 * 61 + 3 = 125.
  // Callers check Inside first.
  return static_cast<std::size_t>(column) * (Rows + 1) + static_cast<std::size_t>(row);
}

// A cell holds nothing (0 or less), one id, or List_Base + k for shared list k. Marking 7 and then
// 9 turns the cell into a list of both; a third id is appended. Ids must stay below List_Base or
// they would read as lists.
void TCombat_Ground_Collision_Map::Mark_Cell(std::int32_t column, std::int32_t row,
                                             std::int32_t id) {
  if (!Inside(column, row)) return;
  std::int32_t& cell = m_occupancy[Index(column, row)];
  if (cell <= 0) {
    cell = id;
  } else if (cell <= List_Base) {
    // Once all lists are in use, the cell keeps its first id and the new one is not recorded.
    if (Lists_Used >= List_Capacity) return;
    const std::int32_t k = ++Lists_Used;
    const std::size_t first = static_cast<std::size_t>(k) * List_Size;
    m_lists[first] = cell;
    m_lists[first + 1] = id;
    m_list_counts[static_cast<std::size_t>(k)] = 2;
    cell = List_Base + k;
  } else {
    const std::int32_t k = cell - List_Base;
    // A value above the last list number is no list and is left as it is.
    if (k > List_Capacity) return;
    std::uint16_t& count = m_list_counts[static_cast<std::size_t>(k)];
    if (count >= List_Size) return;
    m_lists[static_cast<std::size_t>(k) * List_Size + count] = id;
    ++count;
  }
}

// Outside the grid the result is 0, the same as an empty cell. A value above List_Base can be
// unpacked with Get_List after subtracting List_Base.
std::int32_t TCombat_Ground_Collision_Map::Get_Cell(std::int32_t column, std::int32_t row) const {
  return Inside(column, row) ? m_occupancy[Index(column, row)] : 0;
}

std::int32_t TCombat_Ground_Collision_Map::Get_Static_Cell(std::int32_t column,
                                                           std::int32_t row) const {
  return Inside(column, row) ? m_static[Index(column, row)] : 0;
}

std::int32_t TCombat_Ground_Collision_Map::Get_Debug_Cell(std::int32_t column,
                                                          std::int32_t row) const {
  return Inside(column, row) && !m_debug.empty() ? m_debug[Index(column, row)] : 0;
}

// Changes the static layer only; the working layer sees it after the next Begin_Rebuild.
void TCombat_Ground_Collision_Map::Set_Static_Cell(std::int32_t column, std::int32_t row,
                                                   std::int32_t value) {
  if (Inside(column, row)) m_static[Index(column, row)] = value;
}

void TCombat_Ground_Collision_Map::Replace_Static_Value(std::int32_t old_value,
                                                        std::int32_t new_value) {
  std::replace(m_static.begin(), m_static.end(), old_value, new_value);
}

// Returns a copy, so later marking does not alter it. An unused number gives an empty list.
std::vector<std::int32_t> TCombat_Ground_Collision_Map::Get_List(std::int32_t k) const {
  if (k < 1 || k > Lists_Used) return {};
  const auto first = m_lists.begin() + static_cast<std::ptrdiff_t>(k) * List_Size;
  return {first, first + m_list_counts[static_cast<std::size_t>(k)]};
}

// With a width of 5 and an origin of -30, x = 12 gives 2.4 + 30, so column 32. The result may lie
// off the grid and needs Inside or Clamp_Cell before use as an index.
std::int32_t TCombat_Ground_Collision_Map::Column_Of(float x) const {
  return Ground_Cell_Trunc(static_cast<double>(x) / Cell_Width - Origin_X);
}

std::int32_t TCombat_Ground_Collision_Map::Row_Of(float y) const {
  return Ground_Cell_Trunc(static_cast<double>(y) / Cell_Depth - Origin_Y);
}

// The reverse of Column_Of and Row_Of: with the same numbers, column 32 gives x = 12.5.
TVector3 TCombat_Ground_Collision_Map::Cell_Centre(std::int32_t column, std::int32_t row) const {
  return {static_cast<float>((column + Origin_X) * Cell_Width) + Cell_Width / 2.0f,
          static_cast<float>((row + Origin_Y) * Cell_Depth) + Cell_Depth / 2.0f, 0.0f};
}

// An area wholly off the map shrinks onto the edge cells, which are then the ones examined.
void TCombat_Ground_Collision_Map::Clamp_Cell(std::int32_t& column, std::int32_t& row) const {
  column = std::clamp(column, 0, Columns);
  row = std::clamp(row, 0, Rows);
}

std::int32_t TCombat_Ground_Collision_Map::Layer_Value(std::int32_t column, std::int32_t row,
                                                       bool second_layer) const {
  if (!Inside(column, row)) return 0;
  return (second_layer ? m_second : m_occupancy)[Index(column, row)];
}

// The three keys are ids to ignore. A list of 7 and 9 blocks when only 7 is a key, but not when
// both are. Values below 1 never block.
bool TCombat_Ground_Collision_Map::Value_Blocks(std::int32_t value, std::int32_t key_1,
                                                std::int32_t key_2, std::int32_t key_3) const {
  const auto other = [&](std::int32_t id) {
    return id >= 1 && id != key_1 && id != key_2 && id != key_3;
  };
  if (value < List_Base) return other(value);
  const std::int32_t k = value - List_Base;
  // A value beyond the last list is an obstacle without an id, so no key can lift it.
  if (k > List_Capacity) return true;
  const std::size_t first = static_cast<std::size_t>(k) * List_Size;
  for (std::size_t i = 0; i < m_list_counts[static_cast<std::size_t>(k)]; ++i)
    if (other(m_lists[first + i])) return true;
  return false;
}

bool TCombat_Ground_Collision_Map::Is_Cell_Blocked(std::int32_t column, std::int32_t row,
                                                   bool second_layer, std::int32_t key_1,
                                                   std::int32_t key_2, std::int32_t key_3) const {
  return Value_Blocks(Layer_Value(column, row, second_layer), key_1, key_2, key_3);
}

// Tests the square of cells around the circle, corners included. A single mark of the piece's own
// id does not count, but a shared cell does, without looking at who is in it.
bool TCombat_Ground_Collision_Map::Is_Area_Occupied(std::int32_t id, const TVector3& position,
                                                    bool second_layer, float radius) const {
  std::int32_t c1 = Column_Of(position.X - radius), r1 = Row_Of(position.Y - radius);
  std::int32_t c2 = Column_Of(position.X + radius), r2 = Row_Of(position.Y + radius);
  Clamp_Cell(c1, r1);
  Clamp_Cell(c2, r2);
  for (std::int32_t c = c1; c <= c2; ++c)
    for (std::int32_t r = r1; r <= r2; ++r) {
      const std::int32_t v = Layer_Value(c, r, second_layer);
      if (v > List_Base || (v > 0 && (v != id || id == 0))) return true;
    }
  return false;
}

// Adds each id once, however many cells a piece covers, and stops at the list's capacity.
void TCombat_Ground_Collision_Map::Append_Cell_Ids(std::int32_t value, TGround_Id_List& ids) const {
  const auto add = [&ids](std::int32_t id) {
    if (ids.Count() < TGround_Id_List::Capacity &&
        std::find(ids.Ids.begin(), ids.Ids.end(), id) == ids.Ids.end())
      ids.Ids.push_back(id);
  };
  if (value <= List_Base) {
    if (value > 0) add(value);
    return;
  }
  const std::int32_t k = value - List_Base;
  // Obstacles without an id block movement but have nothing to report here.
  if (k > List_Capacity) return;
  const std::size_t first = static_cast<std::size_t>(k) * List_Size;
  for (std::size_t i = 0; i < m_list_counts[static_cast<std::size_t>(k)]; ++i)
    add(m_lists[first + i]);
}

// The search widens by the distance covered in the elapsed time. Without settings, radius 5, speed
// 0.01 and 1000 ms give a reach of 15. The list is emptied first, so results never build up over
// calls.
void TCombat_Ground_Collision_Map::Collect_Ids_In_Area(const TVector3& position, bool both_layers,
                                                       bool second_only, TGround_Id_List& ids,
                                                       float elapsed_ms, float speed,
                                                       float radius) const {
  ids.Ids.clear();
  const float travel = speed * elapsed_ms;
  const float reach =
      radius + (Game_Settings ? Game_Settings->Scale_By_Combat_Speed(travel) : travel);
  std::int32_t c1 = Column_Of(position.X - reach), r1 = Row_Of(position.Y - reach);
  std::int32_t c2 = Column_Of(position.X + reach), r2 = Row_Of(position.Y + reach);
  Clamp_Cell(c1, r1);
  Clamp_Cell(c2, r2);
  for (std::int32_t c = c1; c <= c2; ++c)
    for (std::int32_t r = r1; r <= r2; ++r) {
      // When both layers are wanted, second_only has no effect.
      if (both_layers) {
        Append_Cell_Ids(Layer_Value(c, r, false), ids);
        Append_Cell_Ids(Layer_Value(c, r, true), ids);
      } else {
        Append_Cell_Ids(Layer_Value(c, r, second_only), ids);
      }
    }
}

// The piece's own id is not filtered out, so a caller looking for others must skip it.
void TCombat_Ground_Collision_Map::Collect_Unit_Neighbours(const TCombat_Draw_Object& piece,
                                                           bool both_layers, bool second_only,
                                                           TGround_Id_List& ids,
                                                           float elapsed_ms) const {
  Collect_Ids_In_Area(piece.Get_Position(), both_layers, second_only, ids, elapsed_ms,
                      piece.Current_Speed, piece.Radius);
}
