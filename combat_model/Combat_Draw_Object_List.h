// The pieces of the running combat in ascending id order, their look-ups
// and the overlap test of a new position, and the space collision map: a
// coarse grid over the combat area whose cells name the pieces on them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "core/Scene_Object.h"

class TCombat_Space_Collision_Map {
 public:
  // Cells are 5 x 5 combat units.
  static constexpr std::int32_t Cell_Size = 5;
  static constexpr std::int32_t List_Capacity = 5000;
  static constexpr std::int32_t List_Length_Limit = 50;
  // Cell values above this name an overflow list.
  static constexpr std::int32_t List_Base = 1000000;

  TCombat_Space_Collision_Map() { Reset(); }

  // The geometry from the game settings' combat-area radius (1000 without
  // settings), every cell and list zeroed.
  void Reset();
  // Every cell zeroed, no overflow list in use.
  void Clear();
  // The cell index of a coordinate on the x or y axis, within 0..count.
  std::int32_t Cell_Of_X(float x) const;
  std::int32_t Cell_Of_Y(float y) const;
  // Registers a piece id in the cell (ignored outside the map): the id
  // itself in an empty cell, else in the cell's overflow list, as long as
  // lists and room in them remain.
  void Add_Piece(std::int32_t column, std::int32_t row, std::int32_t id);
  // The cell's value: 0 free, a piece id, or the mark of an overflow list;
  // 0 outside the map.
  std::int32_t Get_Occupant(std::int32_t column, std::int32_t row) const;
  // The debugging mark of a cell (0, 1 or 2); nothing in the combat sets
  // one, so 0 everywhere and outside the map.
  std::int32_t Get_Mark(std::int32_t column, std::int32_t row) const;

  // Grid coordinates of cell 0 and the highest cell index on each axis.
  std::int32_t Origin_Column = 0, Origin_Row = 0;
  std::int32_t Column_Count = 0, Row_Count = 0;
  std::int32_t Cell_Width = Cell_Size, Cell_Height = Cell_Size;

 private:
  bool Inside(std::int32_t column, std::int32_t row) const;
  std::size_t Index(std::int32_t column, std::int32_t row) const;

  std::vector<std::int32_t> m_cells, m_marks;
  // Overflow list n holds its ids in entries 1..its length.
  std::vector<std::array<std::int32_t, List_Length_Limit + 1>> m_lists;
  std::vector<std::uint16_t> m_list_lengths;
  std::int32_t m_lists_used = 0;
};

class TCombat_Draw_Object_List : public TScene_Object_List {
 public:
  // Piece ids run 1 .. this, then start again at 1.
  static constexpr std::int32_t Largest_Piece_Id = 2000000000;

  // The list sets itself as the combat's scene objects while it exists.
  TCombat_Draw_Object_List();
  ~TCombat_Draw_Object_List() override;
  TCombat_Draw_Object_List(const TCombat_Draw_Object_List&) = delete;
  TCombat_Draw_Object_List& operator=(const TCombat_Draw_Object_List&) = delete;

  std::int32_t Count() const { return std::int32_t(m_pieces.size()); }
  std::int32_t Next_Piece_Id();
  // Stores the piece in id order under the id (a new one when id < 1) and
  // answers the id.
  std::int32_t Add_Piece(std::unique_ptr<TCombat_Draw_Object> piece, std::int32_t id);
  // The piece at 1..count; none outside.
  TCombat_Draw_Object* Get_Piece(std::int32_t index) const;
  // None when absent.
  TCombat_Draw_Object* Get_Piece_By_Id(std::int32_t id) const;
  // True when some piece other than except_id, and not a nebula, lies
  // closer to the point than the radius plus its own.
  bool Is_Point_Occupied(std::int32_t except_id, const TVector3& point, float radius) const;
  // A piece of that radius at the position would overlap another piece.
  bool Would_Collide(std::int32_t piece_id, const TVector3& position, float radius) const {
    return Is_Point_Occupied(piece_id, position, radius);
  }
  // Every piece freed, the presence flags emptied, the collision map
  // cleared (kept).
  void Clear();
  // The old space map freed, a new one made.
  void Create_Space_Collision_Map();
  TCombat_Space_Collision_Map* Space_Map() const { return m_space_map.get(); }
  // A piece of empire 1..24 was added since the last clear.
  bool Is_Present(std::uint16_t empire) const;

  std::int32_t Scene_Count() const override { return Count(); }
  TScene_Object* Get_Scene_Object(std::int32_t index) const override { return Get_Piece(index); }
  TScene_Object* Find_Scene_Object(std::int32_t id) const override { return Get_Piece_By_Id(id); }

  // The last piece id handed out.
  std::int32_t Last_Piece_Id = 0;

 private:
  TCombat_Draw_Object* Find_Linear(std::int32_t id) const;

  std::vector<std::unique_ptr<TCombat_Draw_Object>> m_pieces;  // ascending ids
  std::array<bool, 25> m_present{};                            // 1..24
  std::unique_ptr<TCombat_Space_Collision_Map> m_space_map;
};

// The pieces of the running combat; none outside a combat. Made by the
// combat's opener and freed by its closer.
extern std::unique_ptr<TCombat_Draw_Object_List> Combat_Draw_Object_List;
