// The ground battle's occupancy grid: two cells per surface tile each way,
// a static layer of what never moves, the working layer rebuilt from it
// and marked with the standing pieces, a second layer that stays clear, and
// the overflow lists of cells that several pieces share.
#pragma once

#include <cstdint>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;

// The ids one look-up gathers, 1-based for callers.
struct TGround_Id_List {
  static constexpr std::int32_t Capacity = 50;
  std::int32_t Count() const { return static_cast<std::int32_t>(Ids.size()); }
  std::int32_t Get(std::int32_t n) const {
    return n >= 1 && n <= Count() ? Ids[static_cast<std::size_t>(n - 1)] : 0;
  }
  std::vector<std::int32_t> Ids;
};

class TCombat_Ground_Collision_Map {
 public:
  static constexpr std::int32_t List_Capacity = 5000;
  static constexpr std::int32_t List_Size = 10;
  // Cell values above this name overflow list value - List_Base.
  static constexpr std::int32_t List_Base = 1000000;

  TCombat_Ground_Collision_Map() { Reset(); }

  // Sizes the map from the game settings' ground map (30 x 30 tiles of
  // 10 x 10 units without settings): two cells per tile each way, every
  // layer and list cleared.
  void Reset();
  // The same for a given tile grid; a cell is at least one unit wide.
  void Reset_To(std::int32_t tile_columns, std::int32_t tile_rows, float tile_width,
                float tile_depth);
  // The working layer becomes a copy of the static layer, the second layer
  // is cleared and every overflow list is free again.
  void Begin_Rebuild();
  // Adds the id to the working layer's cell; ids beyond the lists' room are
  // not recorded. Nothing for a cell outside the map.
  void Mark_Cell(std::int32_t column, std::int32_t row, std::int32_t id);
  // The working layer's value; 0 outside the map.
  std::int32_t Get_Cell(std::int32_t column, std::int32_t row) const;
  std::int32_t Get_Static_Cell(std::int32_t column, std::int32_t row) const;
  // 0 while the debug layer is not kept, and outside the map.
  std::int32_t Get_Debug_Cell(std::int32_t column, std::int32_t row) const;
  void Set_Static_Cell(std::int32_t column, std::int32_t row, std::int32_t value);
  // Every static cell holding old_value gets new_value.
  void Replace_Static_Value(std::int32_t old_value, std::int32_t new_value);
  // The ids of overflow list k in order; empty outside the lists handed out.
  std::vector<std::int32_t> Get_List(std::int32_t k) const;

  // The cell of a world coordinate, not clamped (truncated toward zero).
  std::int32_t Column_Of(float x) const;
  std::int32_t Row_Of(float y) const;
  // The world centre of a cell.
  TVector3 Cell_Centre(std::int32_t column, std::int32_t row) const;
  void Clamp_Cell(std::int32_t& column, std::int32_t& row) const;

  // Whether a piece other than the three keys covers the cell, in the
  // second layer or the working layer. Cells outside the map are free.
  bool Is_Cell_Blocked(std::int32_t column, std::int32_t row, bool second_layer, std::int32_t key_1,
                       std::int32_t key_2, std::int32_t key_3) const;
  // Whether anything but the piece itself, alone in its cells, lies within
  // the square of the radius around the position; id 0 asks for anything.
  bool Is_Area_Occupied(std::int32_t id, const TVector3& position, bool second_layer,
                        float radius) const;
  // The distinct ids (at most 50) in the square that the radius and the
  // reach of the speed over the elapsed time cover, columns outer.
  void Collect_Ids_In_Area(const TVector3& position, bool both_layers, bool second_only,
                           TGround_Id_List& ids, float elapsed_ms, float speed, float radius) const;
  // The same around a ground piece, at its position, speed and radius.
  void Collect_Unit_Neighbours(const TCombat_Draw_Object& piece, bool both_layers, bool second_only,
                               TGround_Id_List& ids, float elapsed_ms) const;

  // The debug layer exists only while the ground map is to be shown; set
  // before Reset or a rebuild creates it.
  bool Keep_Debug_Layer = false;
  bool Has_Debug_Layer() const { return !m_debug.empty(); }

  std::int32_t Origin_X = 0, Origin_Y = 0;
  // Highest cell index each way: cells run 0 .. Columns and 0 .. Rows.
  std::int32_t Columns = 0, Rows = 0;
  std::int32_t Cell_Width = 1, Cell_Depth = 1;
  std::int32_t Lists_Used = 0;

 private:
  bool Inside(std::int32_t column, std::int32_t row) const;
  std::size_t Index(std::int32_t column, std::int32_t row) const;
  std::int32_t Layer_Value(std::int32_t column, std::int32_t row, bool second_layer) const;
  // Whether a cell's value names a piece other than the keys.
  bool Value_Blocks(std::int32_t value, std::int32_t key_1, std::int32_t key_2,
                    std::int32_t key_3) const;
  void Append_Cell_Ids(std::int32_t value, TGround_Id_List& ids) const;

  std::vector<std::int32_t> m_occupancy, m_static, m_second, m_debug;
  // List k's ids at [k * List_Size .. k * List_Size + count - 1], k from 1.
  std::vector<std::int32_t> m_lists;
  std::vector<std::uint16_t> m_list_counts;
};
