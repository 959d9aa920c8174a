// The space collision map: a coarse grid over the combat area whose cells
// name the solid pieces registered on them, refilled every combat step, and
// the questions pieces ask of it (who is near a point, how many are in a
// cell, the lowest bottom below a piece).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;

class TCombat_Space_Collision_Map {
 public:
  static constexpr std::int32_t Cell_Size = 5;
  static constexpr std::int32_t List_Capacity = 5000;
  static constexpr std::int32_t List_Length_Limit = 50;
  // An overflow cell reads as this plus its list's number.
  static constexpr std::int32_t List_Base = 1000000;
  using TNear_Ids = std::array<std::int32_t, List_Length_Limit + 1>;  // 1..count

  TCombat_Space_Collision_Map() { Reset(); }

  // The geometry from the combat-area radius, every array zeroed.
  void Reset();
  // Every cell zeroed, no overflow list in use.
  void Clear();
  // The cell of a coordinate on each axis, within 0..count.
  std::int32_t Cell_Of_X(float x) const;
  std::int32_t Cell_Of_Y(float y) const;
  void Clamp_Cell(std::int32_t& column, std::int32_t& row) const;
  // 0 free, the id of the one piece there, or List_Base + n for overflow
  // list n; 0 outside the grid.
  std::int32_t Get_Cell(std::int32_t column, std::int32_t row) const;
  // Ignored outside the grid; the cell then holds one piece id.
  void Set_Cell(std::int32_t column, std::int32_t row, std::int32_t value);
  // The debugging grid: nothing in the combat writes it, so 0 everywhere.
  std::int32_t Get_Debug_Cell(std::int32_t column, std::int32_t row) const;
  std::int32_t Get_Occupant(std::int32_t column, std::int32_t row) const {
    return Get_Cell(column, row);
  }
  std::int32_t Get_Mark(std::int32_t column, std::int32_t row) const {
    return Get_Debug_Cell(column, row);
  }
  // Registers an id in a cell: alone in an empty cell, else in the cell's
  // overflow list while lists and room in them remain; ignored outside.
  void Add_Piece(std::int32_t column, std::int32_t row, std::int32_t id);
  // The distinct ids (at most 50) in the cells of the square of half-side
  // radius + the distance moved in the elapsed time about the point.
  void Find_Near_Point(const TVector3& point, std::int32_t& count, TNear_Ids& ids,
                       double elapsed_ms, float speed, float radius) const;
  void Find_Near_Piece(const TCombat_Draw_Object& piece, std::int32_t& count, TNear_Ids& ids,
                       double elapsed_ms) const;
  // Ids registered in the point's cell (the border cell outside the area).
  std::int32_t Count_At(const TVector3& point) const;
  // The lowest (z - radius), at most 0, of the pieces near the point that
  // the piece id must keep clear of.
  float Get_Lowest_Bottom(std::int32_t id, const TVector3& point, double elapsed_ms,
                          float radius) const;

  std::int32_t Origin_Column = 0, Origin_Row = 0;
  std::int32_t Column_Count = 0, Row_Count = 0;
  std::int32_t Cell_Width = Cell_Size, Cell_Height = Cell_Size;
  std::int32_t Lists_Used() const { return m_lists_used; }

 private:
  bool Inside(std::int32_t column, std::int32_t row) const;
  std::size_t Index(std::int32_t column, std::int32_t row) const;
  // The ids taken so far by one query, for telling at once whether an id is
  // among them (a busy cell's ships stand on many cells of the square).
  class TSeen_Ids {
   public:
    // True when the id was not seen yet; it counts as seen from now on.
    bool Insert(std::int32_t id);

   private:
    static constexpr std::size_t Slot_Count = 128;  // above twice the limit
    std::array<std::int32_t, Slot_Count> m_ids;
    std::array<std::uint8_t, Slot_Count> m_used{};
  };
  // The ids a cell holds, appended to ids (up to the limit) unless there.
  void Collect_Cell(std::size_t cell, std::int32_t& count, TNear_Ids& ids, TSeen_Ids& seen) const;
  // Remembers an empty cell that is about to be written, for Clear.
  void Note_Written(std::size_t cell);

  std::vector<std::int32_t> m_cells, m_debug_cells;
  // Which cells name an overflow list: kept apart from the value, so a
  // piece id above List_Base is never read as a list.
  std::vector<std::uint8_t> m_is_list;
  std::vector<std::array<std::int32_t, List_Length_Limit + 1>> m_lists;  // entries 1..50
  std::vector<std::uint16_t> m_list_lengths;
  std::int32_t m_lists_used = 0;
  std::vector<std::size_t> m_written;  // cells written since the last clear
};
