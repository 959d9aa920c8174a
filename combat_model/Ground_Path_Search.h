// The route search of ground pieces: a best-first search over the cells of
// the ground collision map from a start cell toward a goal cell, in which a
// blocked cell is not forbidden but costs 10,000 to cross.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TCombat_Ground_Collision_Map;

struct TGround_Cell {
  std::int32_t Column = 0, Row = 0;
  bool operator==(const TGround_Cell&) const = default;
};

// Up to 100 waypoints, 1-based for callers; unused entries hold
// (-9,999, -9,999).
class TGround_Route {
 public:
  static constexpr std::int32_t Capacity = 100;
  static constexpr std::int32_t Unused = -9999;

  TGround_Route() { Clear(); }
  void Clear();
  std::int32_t Count() const { return m_count; }
  // Entry n; the unused mark outside 1..Capacity.
  TGround_Cell Get(std::int32_t n) const;
  // False when the route is full.
  bool Add(TGround_Cell cell);

 private:
  std::array<TGround_Cell, Capacity> m_cells{};
  std::int32_t m_count = 0;
};

// What one search asks: the piece's keys (ids that do not block it), the
// layer it tests, the bounds of the searched cells (0 .. Columns and
// 0 .. Rows), the cell size and the piece's radius.
struct TGround_Path_Request {
  std::int32_t Key_1 = 0, Key_2 = 0, Key_3 = 0;
  bool Second_Layer = false;
  TGround_Cell Start, Goal;
  std::int32_t Columns = 0, Rows = 0;
  std::int32_t Cell_Width = 1, Cell_Depth = 1;
  float Radius = 0;
};

// One cell the ground search has reached (named apart from the sector
// search's node, which the same program holds).
struct TGround_Search_Node {
  std::int32_t Column = 0, Row = 0;
  std::int32_t Parent = -1;  // node index; -1 for the start
  float F = 0, G = 0, H = 0;
  bool Is_Open = false, Is_Closed = false;
};

class TGround_Path_Search {
 public:
  static constexpr std::int32_t Expansion_Limit = 299;
  static constexpr float Blocked_Cost = 10000.0f;
  static constexpr float Turn_Cost = 0.5f;

  // The node grid starts at 101 x 101 cells and grows with larger searches.
  TGround_Path_Search();
  // Empties the node grid.
  void Free();
  // Appends the route from the goal end back toward the start to the route
  // (the last waypoint written is the first step from the start). True when
  // the chain of cells leads back to the start; a goal out of reach gives
  // the best partial route.
  bool Find_Ground_Path(const TCombat_Ground_Collision_Map& map,
                        const TGround_Path_Request& request, TGround_Route& route);

  std::int32_t Grid_Columns() const { return m_grid_columns; }
  std::int32_t Grid_Rows() const { return m_grid_rows; }

 private:
  void Prepare_Grid(std::int32_t columns, std::int32_t rows);
  std::int32_t& Grid_Entry(std::int32_t column, std::int32_t row);
  float Step_Cost(const TCombat_Ground_Collision_Map& map, const TGround_Path_Request& request,
                  std::int32_t node, std::int32_t column, std::int32_t row) const;
  bool Cell_Blocked_For(const TCombat_Ground_Collision_Map& map,
                        const TGround_Path_Request& request, std::int32_t column,
                        std::int32_t row) const;
  void Insert_Open(std::int32_t node);
  void Remove_Open(std::int32_t node);
  void Expand(const TCombat_Ground_Collision_Map& map, const TGround_Path_Request& request,
              std::int32_t node);
  std::int32_t Best_Closed() const;
  bool Write_Route(std::int32_t end, const TGround_Path_Request& request,
                   TGround_Route& route) const;

  // Node index of each cell, -1 for none: [column * (rows + 1) + row].
  std::vector<std::int32_t> m_grid;
  std::int32_t m_grid_columns = 0, m_grid_rows = 0;
  // The nodes of the running search, and its open list (lowest F first)
  // and closed list (in closing order).
  std::vector<TGround_Search_Node> m_nodes;
  std::vector<std::int32_t> m_open, m_closed;
  std::int32_t m_clearance = 1;
};

// The search of the running ground combat: made by the ground scene's
// set-up and emptied by its tear-down.
extern std::unique_ptr<TGround_Path_Search> Ground_Path_Search;
void Create_Ground_Path_Search();
void Free_Ground_Path_Search();
