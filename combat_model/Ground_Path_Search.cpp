// The ground pieces' route search: nodes expanded lowest total cost first,
// at most 299 of them, over the cells of the ground collision map.
#include "combat_model/Ground_Path_Search.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Ground_Collision_Map.h"

// Finds routes by repeatedly taking the open node with the lowest total, cost so far plus distance
// to the goal, and offering its eight neighbours. Nodes live in one vector and refer to each other
// by index; the grid maps a cell to its node, and the open list holds indices sorted by total.
// Find_Ground_Path prepares the grid, runs the loop and then walks the parents back to write the
// route. Grid, nodes and lists belong to the search object, so one object runs one search at a
// time.
std::unique_ptr<TGround_Path_Search> Ground_Path_Search;

namespace {

constexpr std::int32_t Path_Grid_Start_Size = 100;

// Straight-line distance in cells. A diagonal step costs 1 like a straight one, so three diagonal
// steps have an estimate of about 4.24, and the search leans toward the goal.
float Path_Distance(std::int32_t column, std::int32_t row, const TGround_Cell& goal) {
  const float dc = static_cast<float>(column - goal.Column);
  const float dr = static_cast<float>(row - goal.Row);
  return std::sqrt(dc * dc + dr * dr);
}

}  // namespace

void TGround_Route::Clear() {
  m_cells.fill({Unused, Unused});
  m_count = 0;
}

TGround_Cell TGround_Route::Get(std::int32_t n) const {
  return n >= 1 && n <= Capacity ? m_cells[static_cast<std::size_t>(n - 1)]
                                 : TGround_Cell{Unused, Unused};
}

bool TGround_Route::Add(TGround_Cell cell) {
  if (m_count >= Capacity) return false;
  m_cells[static_cast<std::size_t>(m_count++)] = cell;
  return true;
}

TGround_Path_Search::TGround_Path_Search() {
  Prepare_Grid(Path_Grid_Start_Size, Path_Grid_Start_Size);
}

// The object stays usable: the next search finds the grid empty and allocates it again.
void TGround_Path_Search::Free() {
  m_grid.clear();
  m_grid_columns = m_grid_rows = 0;
  m_nodes.clear();
  m_open.clear();
  m_closed.clear();
}

// Makes each cell of the coming search hold -1. The grid grows but does not shrink, and growing
// one side keeps the larger size of the other.
void TGround_Path_Search::Prepare_Grid(std::int32_t columns, std::int32_t rows) {
  if (m_grid.empty() || columns > m_grid_columns || rows > m_grid_rows) {
    m_grid_columns = std::max(columns, m_grid_columns);
    m_grid_rows = std::max(rows, m_grid_rows);
    m_grid.assign(static_cast<std::size_t>(m_grid_columns + 1) * (m_grid_rows + 1), -1);
    return;
  }
  // Only the searched part is wiped, yet the stride is that of the whole grid: a 40 by 60 search
  // in a 101 by 101 grid clears 61 entries in each of 41 columns.
  for (std::int32_t c = 0; c <= columns; ++c) {
    const auto first = m_grid.begin() + static_cast<std::ptrdiff_t>(c) * (m_grid_rows + 1);
    std::fill(first, first + rows + 1, -1);
  }
}

std::int32_t& TGround_Path_Search::Grid_Entry(std::int32_t column, std::int32_t row) {
  return m_grid[static_cast<std::size_t>(column) * (m_grid_rows + 1) +
                static_cast<std::size_t>(row)];
}

bool TGround_Path_Search::Cell_Blocked_For(const TCombat_Ground_Collision_Map& map,
                                           const TGround_Path_Request& request, std::int32_t column,
                                           std::int32_t row) const {
  // A clearance of 1 tests the cell alone. Larger values test a square clipped to the bounds, so a
  // clearance of 2 covers up to 5 by 5 cells.
  if (m_clearance <= 1)
    return map.Is_Cell_Blocked(column, row, request.Second_Layer, request.Key_1, request.Key_2,
                               request.Key_3);
  const std::int32_t c1 = std::max(0, column - m_clearance);
  const std::int32_t c2 = std::min(request.Columns, column + m_clearance);
  const std::int32_t r1 = std::max(0, row - m_clearance);
  const std::int32_t r2 = std::min(request.Rows, row + m_clearance);
  for (std::int32_t c = c1; c <= c2; ++c)
    for (std::int32_t r = r1; r <= r2; ++r)
      if (map.Is_Cell_Blocked(c, r, request.Second_Layer, request.Key_1, request.Key_2,
                              request.Key_3))
        return true;
  return false;
}

// The extra cost beyond the basic 1 that Expand adds. Going straight on is free, a change of
// direction adds 0.5, and the first step from the start has no earlier direction to compare.
float TGround_Path_Search::Step_Cost(const TCombat_Ground_Collision_Map& map,
                                     const TGround_Path_Request& request, std::int32_t node,
                                     std::int32_t column, std::int32_t row) const {
  float cost = Cell_Blocked_For(map, request, column, row) ? Blocked_Cost : 0.0f;
  const TGround_Search_Node& n = m_nodes[static_cast<std::size_t>(node)];
  if (n.Parent >= 0) {
    const TGround_Search_Node& p = m_nodes[static_cast<std::size_t>(n.Parent)];
    if (column - n.Column != n.Column - p.Column || row - n.Row != n.Row - p.Row) cost += Turn_Cost;
  }
  return cost;
}

// After every node of the same or a lower total.
void TGround_Path_Search::Insert_Open(std::int32_t node) {
  const float f = m_nodes[static_cast<std::size_t>(node)].F;
  // Equal totals are therefore expanded in the order they arrived.
  const auto at = std::upper_bound(
      m_open.begin(), m_open.end(), f,
      [this](float v, std::int32_t i) { return v < m_nodes[static_cast<std::size_t>(i)].F; });
  m_open.insert(at, node);
}

void TGround_Path_Search::Remove_Open(std::int32_t node) {
  // Searched by index and not by total, because Expand has already changed the node's total when
  // it calls this and the list is briefly out of order.
  const auto at = std::find(m_open.begin(), m_open.end(), node);
  if (at != m_open.end()) m_open.erase(at);
}

void TGround_Path_Search::Expand(const TCombat_Ground_Collision_Map& map,
                                 const TGround_Path_Request& request, std::int32_t node) {
  const std::int32_t column = m_nodes[static_cast<std::size_t>(node)].Column;
  const std::int32_t row = m_nodes[static_cast<std::size_t>(node)].Row;
  for (std::int32_t c = column - 1; c <= column + 1; ++c)
    for (std::int32_t r = row - 1; r <= row + 1; ++r) {
      // The bounds are inclusive, so column 0 and column Columns are both searched.
      if ((c == column && r == row) || c < 0 || r < 0 || c > request.Columns || r > request.Rows)
        continue;
      const float g =
          m_nodes[static_cast<std::size_t>(node)].G + 1.0f + Step_Cost(map, request, node, c, r);
      const float h = Path_Distance(c, r, request.Goal);
      // This refers into the grid, which keeps its size during a search, so it stays valid when
      // adding a node reallocates the node vector.
      std::int32_t& entry = Grid_Entry(c, r);
      if (entry < 0) {
        entry = static_cast<std::int32_t>(m_nodes.size());
        m_nodes.push_back({c, r, node, g + h, g, h, true, false});
        Insert_Open(entry);
        continue;
      }
      TGround_Search_Node& there = m_nodes[static_cast<std::size_t>(entry)];
      // Closed nodes are not reopened, and an equal total does not replace the parent already
      // found.
      if (!there.Is_Open || g + h >= there.F) continue;
      there.Parent = node;
      there.G = g;
      there.H = h;
      there.F = g + h;
      const std::int32_t moved = entry;
      Remove_Open(moved);
      Insert_Open(moved);
    }
}

// Picks the lowest total, not the cell nearest the goal; ties keep the node closed first, and -1
// means nothing was closed.
std::int32_t TGround_Path_Search::Best_Closed() const {
  std::int32_t best = -1;
  for (std::int32_t i : m_closed)
    if (best < 0 ||
        m_nodes[static_cast<std::size_t>(i)].F < m_nodes[static_cast<std::size_t>(best)].F)
      best = i;
  return best;
}

// Writes from the end backwards and leaves the start cell out: a chain S, A, B is written as B, A.
// An end that is the start itself, or a chain longer than the room left, answers false with the
// cells written so far still in the route.
bool TGround_Path_Search::Write_Route(std::int32_t end, const TGround_Path_Request& request,
                                      TGround_Route& route) const {
  for (std::int32_t n = end; n >= 0;) {
    const TGround_Search_Node& node = m_nodes[static_cast<std::size_t>(n)];
    if (!route.Add({node.Column, node.Row})) return false;
    if (node.Parent < 0) return false;
    const TGround_Search_Node& parent = m_nodes[static_cast<std::size_t>(node.Parent)];
    if (TGround_Cell{parent.Column, parent.Row} == request.Start) return true;
    n = node.Parent;
  }
  return false;
}

bool TGround_Path_Search::Find_Ground_Path(const TCombat_Ground_Collision_Map& map,
                                           const TGround_Path_Request& asked,
                                           TGround_Route& route) {
  // The search stays within the map, and the start and goal within it.
  TGround_Path_Request request = asked;
  request.Columns = std::clamp(request.Columns, 0, map.Columns);
  request.Rows = std::clamp(request.Rows, 0, map.Rows);
  for (TGround_Cell* cell : {&request.Start, &request.Goal}) {
    cell->Column = std::clamp(cell->Column, 0, request.Columns);
    cell->Row = std::clamp(cell->Row, 0, request.Rows);
  }
  const float clearance = request.Radius / static_cast<float>(std::max(1, request.Cell_Width));
  // The radius in cells plus one, cut to a whole number: radius 30 over width 20 gives 2.5, hence
  // 2. The clamp keeps the conversion within the integer's range.
  m_clearance = static_cast<std::int32_t>(std::clamp(clearance + 1.0f, 0.0f, 1000.0f));
  Prepare_Grid(request.Columns, request.Rows);
  m_nodes.clear();
  m_open.clear();
  m_closed.clear();

  const float h = Path_Distance(request.Start.Column, request.Start.Row, request.Goal);
  m_nodes.push_back({request.Start.Column, request.Start.Row, -1, 1.0f + h, 1.0f, h, true, false});
  // Node 0 is the start; without this entry its neighbours would create it a second time.
  Grid_Entry(request.Start.Column, request.Start.Row) = 0;
  m_open.push_back(0);

  std::int32_t end = -1;
  for (std::int32_t expansion = 0; expansion < Expansion_Limit && !m_open.empty(); ++expansion) {
    const std::int32_t node = m_open.front();
    m_open.erase(m_open.begin());
    m_nodes[static_cast<std::size_t>(node)].Is_Open = false;
    // The goal counts when it is taken from the open list, not when first reached, so a cheaper
    // way found in between still replaces its parent.
    if (TGround_Cell{m_nodes[static_cast<std::size_t>(node)].Column,
                     m_nodes[static_cast<std::size_t>(node)].Row} == request.Goal) {
      end = node;
      break;
    }
    Expand(map, request, node);
    m_nodes[static_cast<std::size_t>(node)].Is_Closed = true;
    m_closed.push_back(node);
  }
  // Out of expansions or open nodes, the route leads to the best closed node instead.
  if (end < 0) end = Best_Closed();
  const bool reached = end >= 0 && Write_Route(end, request, route);
  m_nodes.clear();
  m_open.clear();
  m_closed.clear();
  return reached;
}

void Create_Ground_Path_Search() {
  Ground_Path_Search = std::make_unique<TGround_Path_Search>();
}

void Free_Ground_Path_Search() {
  // The object itself stays, so the pointer is not null after the tear-down.
  if (Ground_Path_Search) Ground_Path_Search->Free();
}
