// The combat's piece list: pieces kept in ascending id order and found by
// binary search, the overlap test of a new position, and the space
// collision map's geometry, cells and overflow lists.
#include "combat_model/Combat_Draw_Object_List.h"

#include <algorithm>
#include <cmath>

#include "gamedata/Datafile_GameSettings.h"

std::unique_ptr<TCombat_Draw_Object_List> Combat_Draw_Object_List;

namespace {

constexpr float Collision_Default_Area_Radius = 1000;
constexpr float Collision_Round_Up = 0.9999f;

float Collision_Area_Radius() {
  return Game_Settings ? Game_Settings->Space_Combat_Scale : Collision_Default_Area_Radius;
}

std::int32_t Collision_Clamped(std::int32_t cell, std::int32_t count) {
  return std::clamp(cell, 0, count);
}

}  // namespace

void TCombat_Space_Collision_Map::Reset() {
  const float radius = Collision_Area_Radius();
  Origin_Column = Origin_Row = std::int32_t(std::trunc(-radius / Cell_Size - Collision_Round_Up));
  Column_Count = Row_Count = std::int32_t(std::trunc(2 * radius / Cell_Size + Collision_Round_Up));
  const std::size_t cells = std::size_t(Column_Count + 1) * std::size_t(Row_Count + 1);
  m_cells.assign(cells, 0);
  m_marks.assign(cells, 0);
  m_lists.assign(std::size_t(List_Capacity) + 1, {});
  m_list_lengths.assign(std::size_t(List_Capacity) + 1, 0);
  m_lists_used = 0;
}

void TCombat_Space_Collision_Map::Clear() {
  std::fill(m_cells.begin(), m_cells.end(), 0);
  m_lists_used = 0;
}

std::int32_t TCombat_Space_Collision_Map::Cell_Of_X(float x) const {
  return Collision_Clamped(std::int32_t(std::trunc(x / float(Cell_Width) - float(Origin_Column) -
                                                   1 + Collision_Round_Up)),
                           Column_Count);
}

std::int32_t TCombat_Space_Collision_Map::Cell_Of_Y(float y) const {
  return Collision_Clamped(
      std::int32_t(std::trunc(y / float(Cell_Height) - float(Origin_Row) - 1 + Collision_Round_Up)),
      Row_Count);
}

bool TCombat_Space_Collision_Map::Inside(std::int32_t column, std::int32_t row) const {
  return column >= 0 && column <= Column_Count && row >= 0 && row <= Row_Count;
}

std::size_t TCombat_Space_Collision_Map::Index(std::int32_t column, std::int32_t row) const {
  return std::size_t(column) * std::size_t(Row_Count + 1) + std::size_t(row);
}

void TCombat_Space_Collision_Map::Add_Piece(std::int32_t column, std::int32_t row,
                                            std::int32_t id) {
  if (!Inside(column, row)) return;
  std::int32_t& cell = m_cells[Index(column, row)];
  if (cell == 0) {
    cell = id;
  } else if (cell <= List_Base) {
    if (m_lists_used >= List_Capacity) return;
    const std::size_t n = std::size_t(++m_lists_used);
    m_lists[n][1] = cell;
    m_lists[n][2] = id;
    m_list_lengths[n] = 2;
    cell = List_Base + std::int32_t(n);
  } else {
    const std::size_t n = std::size_t((cell - List_Base) % 65536);
    if (n > std::size_t(List_Capacity) || m_list_lengths[n] >= List_Length_Limit) return;
    m_lists[n][++m_list_lengths[n]] = id;
  }
}

std::int32_t TCombat_Space_Collision_Map::Get_Occupant(std::int32_t column,
                                                       std::int32_t row) const {
  return Inside(column, row) ? m_cells[Index(column, row)] : 0;
}

std::int32_t TCombat_Space_Collision_Map::Get_Mark(std::int32_t column, std::int32_t row) const {
  return Inside(column, row) ? m_marks[Index(column, row)] : 0;
}

TCombat_Draw_Object_List::TCombat_Draw_Object_List() {
  Combat_Scene_Objects = this;
}

TCombat_Draw_Object_List::~TCombat_Draw_Object_List() {
  if (Combat_Scene_Objects == this) Combat_Scene_Objects = nullptr;
}

std::int32_t TCombat_Draw_Object_List::Next_Piece_Id() {
  if (Last_Piece_Id > Largest_Piece_Id - 1) Last_Piece_Id = 0;
  return ++Last_Piece_Id;
}

std::int32_t TCombat_Draw_Object_List::Add_Piece(std::unique_ptr<TCombat_Draw_Object> piece,
                                                 std::int32_t id) {
  if (id < 1) id = Next_Piece_Id();
  auto place = m_pieces.end();
  if (m_pieces.empty() || !m_pieces.back() || m_pieces.back()->Piece_Id >= id)
    place = std::find_if(m_pieces.begin(), m_pieces.end(),
                         [id](const auto& p) { return p && p->Piece_Id > id; });
  piece->Set_Piece_Id(id);
  const std::uint16_t owner = piece->Owner_Empire;
  if (owner >= 1 && owner <= 24) m_present[owner] = true;
  m_pieces.insert(place, std::move(piece));
  return id;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Piece(std::int32_t index) const {
  return index >= 1 && index <= Count() ? m_pieces[std::size_t(index) - 1].get() : nullptr;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Find_Linear(std::int32_t id) const {
  for (const auto& piece : m_pieces)
    if (piece && piece->Piece_Id == id) return piece.get();
  return nullptr;
}

TCombat_Draw_Object* TCombat_Draw_Object_List::Get_Piece_By_Id(std::int32_t id) const {
  if (m_pieces.empty()) return nullptr;
  const TCombat_Draw_Object* first = m_pieces.front().get();
  const TCombat_Draw_Object* last = m_pieces.back().get();
  if (Count() == 1) {
    if (!first || first->Piece_Id == id) return m_pieces.front().get();
  }
  if (!first || !last || last->Piece_Id < first->Piece_Id) return Find_Linear(id);
  std::int32_t low = 1, high = Count();
  while (low <= high) {
    const std::int32_t middle = low + (high - low) / 2;
    TCombat_Draw_Object* piece = Get_Piece(middle);
    if (!piece) {
      TCombat_Draw_Object* at_low = Get_Piece(low);
      if (at_low && at_low->Piece_Id == id) return at_low;
      ++low;
    } else if (piece->Piece_Id == id) {
      return piece;
    } else if (piece->Piece_Id > id) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

bool TCombat_Draw_Object_List::Is_Point_Occupied(std::int32_t except_id, const TVector3& point,
                                                 float radius) const {
  for (const auto& piece : m_pieces) {
    if (!piece || piece->Piece_Id == except_id || piece->Get_Kind() == Combat_Piece_Kind::Nebula)
      continue;
    const TVector3& p = piece->Get_Position();
    const double dx = double(p.X) - point.X, dy = double(p.Y) - point.Y, dz = double(p.Z) - point.Z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < double(radius) + piece->Radius) return true;
  }
  return false;
}

void TCombat_Draw_Object_List::Clear() {
  m_pieces.clear();
  m_present.fill(false);
  if (m_space_map) m_space_map->Clear();
}

void TCombat_Draw_Object_List::Create_Space_Collision_Map() {
  m_space_map = std::make_unique<TCombat_Space_Collision_Map>();
}

bool TCombat_Draw_Object_List::Is_Present(std::uint16_t empire) const {
  return empire >= 1 && empire <= 24 && m_present[empire];
}
