// The best-first search for the next sector toward a place inside one star
// system.

#include "turn/PathFind.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/SectorGrid.h"

namespace {

TEmpire* Find_Empire(int empire_id) {
  return Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
}

// The 0-based index of (x, y) in tables of the size given; -1 off them.
std::int64_t Table_Index(std::int32_t x, std::int32_t y, std::size_t size) {
  const std::int64_t i = Game_Settings->Get_Sector_Index(x, y);
  return i >= 0 && static_cast<std::size_t>(i) < size ? i : -1;
}

// What a search reads of one sector.
struct TSector_Facts {
  bool Damaged = false, Enemy = false, Blocked = false;
};

// The flag at a 0-based index that may lie off the flags.
bool Flag_At_Index(const std::vector<bool>& flags, std::int64_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}

// What a search reads of each sector, from tables made beforehand.
class TTable_Facts {
 public:
  explicit TTable_Facts(const TSector_Search_Tables& tables) : m_tables(tables) {}
  TSector_Facts At(std::int32_t x, std::int32_t y) const {
    const std::int64_t i = Game_Settings->Get_Sector_Index(x, y);
    const std::vector<float>& damage = m_tables.Damage;
    return {i >= 0 && static_cast<std::size_t>(i) < damage.size() &&
                damage[static_cast<std::size_t>(i)] > 0,
            Flag_At_Index(m_tables.Enemy, i), Flag_At_Index(m_tables.Blocked, i)};
  }
  bool Blocked(std::int32_t x, std::int32_t y) const { return At(x, y).Blocked; }

 private:
  const TSector_Search_Tables& m_tables;
};

// Entries used by one search at a time, kept from one search to the next
// so that a search neither makes nor clears a table the size of the grid:
// an entry is the running search's once that search has touched it, and
// reads as new before.
template <typename T>
class TSearch_Table {
 public:
  void Start_Search(std::size_t size) {
    if (m_marks.size() != size || ++m_search == 0) {
      m_marks.assign(size, 0);
      m_values.assign(size, T{});
      m_search = 1;
    }
  }
  bool Touched(std::size_t i) const { return m_marks[i] == m_search; }
  // An entry the running search has touched.
  const T& Value(std::size_t i) const { return m_values[i]; }
  // An entry, new at the running search's first touch.
  T& Touch(std::size_t i) {
    if (m_marks[i] != m_search) {
      m_marks[i] = m_search;
      m_values[i] = T{};
    }
    return m_values[i];
  }

 private:
  std::uint32_t m_search = 0;
  std::vector<std::uint32_t> m_marks;
  std::vector<T> m_values;
};

// The same facts read from the system as the tables would hold them, the
// damage and the system area of a sector only once the search reaches it:
// a search reaches few of the grid's sectors.
class TSystem_Facts {
 public:
  TSystem_Facts(const TSystem& system, int empire_id)
      : m_system(system),
        m_grid(TSector_Grid::Current()),
        m_count(static_cast<std::size_t>(m_grid.Count())),
        m_enemy(
            system.Get_Enemy_Sector_Flags(static_cast<std::int32_t>(m_count), empire_id, false)),
        m_known(Known()) {
    m_known.Start_Search(m_count);
  }
  TSector_Facts At(std::int32_t x, std::int32_t y) {
    const std::int64_t i = Table_Index(x, y, m_count);
    if (i < 0) return {};
    const TKnown& known = m_learn(static_cast<std::size_t>(i));
    return {known.Damaged, Flag_At_Index(m_enemy, i), known.Blocked};
  }
  bool Blocked(std::int32_t x, std::int32_t y) { return At(x, y).Blocked; }

 private:
  struct TKnown {
    bool Damaged = false, Blocked = false;
  };
  static TSearch_Table<TKnown>& Known() {
    static TSearch_Table<TKnown> known;
    return known;
  }
  const TKnown& m_learn(std::size_t i) {
    if (m_known.Touched(i)) return m_known.Value(i);
    TKnown& known = m_known.Touch(i);
    known.Damaged = m_system.Get_Sector_Damage(m_grid.Locations[i]) > 0;
    known.Blocked = !m_grid.Index_In_Area[i];
    return known;
  }

  const TSystem& m_system;
  const TSector_Grid& m_grid;
  std::size_t m_count;
  std::vector<bool> m_enemy;
  TSearch_Table<TKnown>& m_known;
};

template <typename Facts>
float Entry_Cost(Facts& facts, const TEmpire* empire, std::int32_t system_id, std::int32_t x,
                 std::int32_t y, std::int32_t danger_radius, bool attack) {
  float cost = 0;
  if (empire && empire->Get_Options().Avoid_Marked_Warp_Points &&
      empire->Is_Route_Avoided(system_id, TGame_Settings::Make_Location(x, y)))
    cost += Mined_Sector_Cost;
  const TSector_Facts at = facts.At(x, y);
  if (at.Damaged) cost += Damaged_Sector_Cost;
  if (!attack && at.Enemy) cost += Enemy_Sector_Cost;
  if (at.Blocked) cost += Blocked_Sector_Cost;
  if (danger_radius > 0 && TGame_Settings::Get_Hex_Distance(0, 0, x, y) <= danger_radius)
    cost += Danger_Sector_Cost;
  return cost;
}

// The grid's bounds and its cells, numbered row by row from the top.
struct TCell_Grid {
  std::int32_t Min_X, Max_X, Min_Y, Max_Y;
  std::int64_t Width, Height;

  static TCell_Grid Current() {
    const auto& s = *Game_Settings;
    return {s.Grid_Min_X,
            s.Grid_Max_X,
            s.Grid_Min_Y,
            s.Grid_Max_Y,
            std::max<std::int64_t>(std::int64_t{s.Grid_Max_X} - s.Grid_Min_X + 1, 0),
            std::max<std::int64_t>(std::int64_t{s.Grid_Max_Y} - s.Grid_Min_Y + 1, 0)};
  }
  bool Holds(std::int32_t x, std::int32_t y) const {
    return x >= Min_X && x <= Max_X && y >= Min_Y && y <= Max_Y;
  }
  // The cell of (x, y); -1 off the grid.
  std::int64_t Cell(std::int32_t x, std::int32_t y) const {
    return Holds(x, y) ? (std::int64_t{y} - Min_Y) * Width + (std::int64_t{x} - Min_X) : -1;
  }
};

// The sectors around (x, y) on the grid, in the order a walk over the
// columns x - 1 to x + 1, and down each over the rows y - 1 to y + 1, meets
// them: above and below in the same column, and in each side column the
// same row and the row below (odd columns) or above (even ones).
int Neighbours(const TCell_Grid& grid, std::int32_t x, std::int32_t y,
               std::array<TSector_Step, 6>& around) {
  const std::int32_t side_row = x % 2 != 0 ? y + 1 : y - 1;
  const std::int32_t low = std::min(y, side_row), high = std::max(y, side_row);
  const std::array<TSector_Step, 6> all = {
      {{x - 1, low}, {x - 1, high}, {x, y - 1}, {x, y + 1}, {x + 1, low}, {x + 1, high}}};
  int count = 0;
  for (const TSector_Step& step : all)
    if (grid.Holds(step.X, step.Y)) around[std::size_t(count++)] = step;
  return count;
}

// Each grid sector's node in one search and whether it is closed: the search
// weighs every neighbour of each node it takes, and a walk over its lists
// for each would grow with the sectors visited. A sector holds one node at
// most, and positions off the grid none.
class TNode_Table {
 public:
  explicit TNode_Table(const TCell_Grid& grid) : m_grid(grid), m_cells(Cells()) {
    m_cells.Start_Search(static_cast<std::size_t>(m_grid.Width * m_grid.Height));
  }
  TSearchNode* Open_At(std::int64_t cell) const {
    if (cell < 0 || !m_cells.Touched(std::size_t(cell))) return nullptr;
    const TCell& at = m_cells.Value(std::size_t(cell));
    return at.Closed ? nullptr : at.Node;
  }
  bool Closed_At(std::int64_t cell) const {
    return cell >= 0 && m_cells.Touched(std::size_t(cell)) &&
           m_cells.Value(std::size_t(cell)).Closed;
  }
  void Open(TSearchNode& node) {
    if (const std::int64_t i = m_grid.Cell(node.x, node.y); i >= 0)
      m_cells.Touch(std::size_t(i)).Node = &node;
  }
  void Close(const TSearchNode& node) {
    if (const std::int64_t i = m_grid.Cell(node.x, node.y); i >= 0)
      m_cells.Touch(std::size_t(i)).Closed = true;
  }

 private:
  struct TCell {
    TSearchNode* Node = nullptr;
    bool Closed = false;
  };
  static TSearch_Table<TCell>& Cells() {
    static TSearch_Table<TCell> cells;
    return cells;
  }

  const TCell_Grid& m_grid;
  TSearch_Table<TCell>& m_cells;
};

// The nodes of one search and its open and closed lists, kept from one
// search to the next. A cell holds one node at most and only the start may
// lie off the cells, so the nodes never outgrow what is reserved and never
// move while a search runs.
struct TSearch_Lists {
  std::vector<TSearchNode> Nodes;
  TSearch_Node_List Open, Closed;

  static TSearch_Lists& For_Search(const TCell_Grid& grid) {
    static TSearch_Lists lists;
    lists.Nodes.clear();
    lists.Nodes.reserve(static_cast<std::size_t>(grid.Width * grid.Height) + 1);
    lists.Open.clear();
    lists.Closed.clear();
    return lists;
  }
};

// One search over the kept nodes and lists: it makes the nodes and lists
// them open or closed.
template <typename Facts>
class TSector_Search {
 public:
  TSector_Search(Facts& facts, const TEmpire* empire, std::int32_t system_id, std::int32_t goal_x,
                 std::int32_t goal_y, std::int32_t danger_radius, bool attack)
      : m_facts(facts),
        m_empire(empire),
        m_system_id(system_id),
        m_goal_x(goal_x),
        m_goal_y(goal_y),
        m_danger_radius(danger_radius),
        m_attack(attack),
        m_grid(TCell_Grid::Current()),
        m_table(m_grid),
        m_lists(TSearch_Lists::For_Search(m_grid)) {}

  // The goal node when it is reached, else the closed node with the lowest
  // f, then the lowest h; nullptr when nothing was taken.
  TSearchNode* Run(std::int32_t start_x, std::int32_t start_y) {
    TSearchNode* start = m_new_node(start_x, start_y, nullptr, 1);
    m_table.Open(*start);
    m_lists.Open.push_back(start);
    const std::int64_t limit = (std::int64_t{m_grid.Max_X} - m_grid.Min_X + 1) *
                                   (std::int64_t{m_grid.Max_Y} - m_grid.Min_Y + 1) -
                               1;
    std::int64_t taken = 0;
    while (!m_lists.Open.empty() && taken < limit) {
      TSearchNode* node = m_lists.Open.front();
      m_lists.Open.erase(m_lists.Open.begin());
      ++taken;
      if (node->x == m_goal_x && node->y == m_goal_y) return node;
      m_expand(*node);
      m_table.Close(*node);
      m_lists.Closed.push_back(node);
    }
    return m_closest_closed();
  }

 private:
  TSearchNode* m_new_node(std::int32_t x, std::int32_t y, TSearchNode* parent, float g) {
    TSearchNode& node = m_lists.Nodes.emplace_back();
    node.x = x;
    node.y = y;
    node.parent = parent;
    node.g = g;
    node.h = static_cast<float>(TGame_Settings::Get_Hex_Distance(x, y, m_goal_x, m_goal_y));
    node.f = node.g + node.h;
    return &node;
  }

  void m_expand(TSearchNode& node) {
    std::array<TSector_Step, 6> around;
    const int count = Neighbours(m_grid, node.x, node.y, around);
    for (int n = 0; n < count; ++n) {
      const std::int32_t x = around[std::size_t(n)].X, y = around[std::size_t(n)].Y;
      const std::int64_t cell = m_grid.Cell(x, y);
      if (m_table.Closed_At(cell)) continue;
      const float cost =
          Entry_Cost(m_facts, m_empire, m_system_id, x, y, m_danger_radius, m_attack) + node.g + 1;
      TSearchNode* known = m_table.Open_At(cell);
      if (!known) {
        TSearchNode* made = m_new_node(x, y, &node, cost);
        m_table.Open(*made);
        Insert_Node_Sorted(m_lists.Open, made);
        continue;
      }
      if (known->h + cost < known->f) {
        known->parent = &node;
        known->g = cost;
        known->f = known->g + known->h;
      }
    }
  }

  TSearchNode* m_closest_closed() const {
    TSearchNode* best = nullptr;
    for (TSearchNode* node : m_lists.Closed)
      if (!best || node->f < best->f || (node->f == best->f && node->h < best->h)) best = node;
    return best;
  }

  Facts& m_facts;
  const TEmpire* m_empire;
  std::int32_t m_system_id, m_goal_x, m_goal_y, m_danger_radius;
  bool m_attack;
  TCell_Grid m_grid;
  TNode_Table m_table;
  TSearch_Lists& m_lists;
};

// Walks from the end node back toward the start; answers true when the walk
// reaches a node whose parent stands on the start. Only the positions
// nearest the start are kept, so the last one is always the first step.
bool Record_Path(const TSearchNode* end, std::int32_t start_x, std::int32_t start_y,
                 std::vector<TSector_Step>& path) {
  bool reached = false;
  for (const TSearchNode* node = end; node; node = node->parent) {
    path.push_back({node->x, node->y});
    const TSearchNode* parent = node->parent;
    if (parent && parent->x == start_x && parent->y == start_y) {
      reached = true;
      break;
    }
  }
  if (path.size() > Sector_Path_Capacity)
    path.erase(path.begin(), path.end() - Sector_Path_Capacity);
  return reached;
}

template <typename Facts>
bool Search_Path(Facts& facts, int empire_id, std::int32_t system_id, std::int32_t start_x,
                 std::int32_t start_y, std::int32_t goal_x, std::int32_t goal_y,
                 std::int32_t danger_radius, bool attack, std::vector<TSector_Step>& path) {
  path.clear();
  if (!Game_Settings) return false;
  TSector_Search<Facts> search(facts, Find_Empire(empire_id), system_id, goal_x, goal_y,
                               danger_radius, attack);
  const TSearchNode* end = search.Run(start_x, start_y);
  if (!end) return false;
  const bool reached = Record_Path(end, start_x, start_y, path);
  if (!path.empty() && facts.Blocked(end->x, end->y)) path.clear();
  return reached;
}

}  // namespace

TSector_Search_Tables Load_Sector_Search_Tables(std::int32_t system_id, int empire_id) {
  TSector_Search_Tables tables;
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system || !Game_Settings) return tables;
  const std::int32_t count = std::max(Game_Settings->Get_Sector_Count(), 0);
  tables.Damage.resize(static_cast<std::size_t>(count));
  tables.Blocked.assign(static_cast<std::size_t>(count), false);
  bool any_blocked = false;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t location = Game_Settings->Get_Index_Location(i);
    tables.Damage[static_cast<std::size_t>(i)] = system->Get_Sector_Damage(location);
    if (!Game_Settings->Is_Location_In_System_Area(location))
      tables.Blocked[static_cast<std::size_t>(i)] = any_blocked = true;
  }
  if (!any_blocked) tables.Blocked.clear();
  tables.Enemy = system->Get_Enemy_Sector_Flags(count, empire_id, false);
  if (std::find(tables.Enemy.begin(), tables.Enemy.end(), true) == tables.Enemy.end())
    tables.Enemy.clear();
  return tables;
}

float Sector_Entry_Cost(const TSector_Search_Tables& tables, const TEmpire* empire,
                        std::int32_t system_id, std::int32_t x, std::int32_t y,
                        std::int32_t danger_radius, bool attack) {
  TTable_Facts facts(tables);
  return Entry_Cost(facts, empire, system_id, x, y, danger_radius, attack);
}

int Find_Node(const TSearch_Node_List& list, std::int32_t x, std::int32_t y) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const TSearchNode* node) {
    return node->x == x && node->y == y;
  });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int Insert_Node_Sorted(TSearch_Node_List& list, TSearchNode* node) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const TSearchNode* other) { return other->f > node->f; });
  return static_cast<int>(list.insert(it, node) - list.begin());
}

bool Find_Sector_Path_Over(const TSector_Search_Tables& tables, int empire_id,
                           std::int32_t system_id, std::int32_t start_x, std::int32_t start_y,
                           std::int32_t goal_x, std::int32_t goal_y, std::int32_t danger_radius,
                           bool attack, std::vector<TSector_Step>& path) {
  TTable_Facts facts(tables);
  return Search_Path(facts, empire_id, system_id, start_x, start_y, goal_x, goal_y, danger_radius,
                     attack, path);
}

bool Find_Sector_Path(int empire_id, std::int32_t system_id, std::int32_t start_x,
                      std::int32_t start_y, std::int32_t goal_x, std::int32_t goal_y,
                      std::int32_t danger_radius, bool attack, std::vector<TSector_Step>& path) {
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system || !Game_Settings)
    return Find_Sector_Path_Over(TSector_Search_Tables(), empire_id, system_id, start_x, start_y,
                                 goal_x, goal_y, danger_radius, attack, path);
  TSystem_Facts facts(*system, empire_id);
  return Search_Path(facts, empire_id, system_id, start_x, start_y, goal_x, goal_y, danger_radius,
                     attack, path);
}

std::int32_t Next_Sector_Toward(std::int32_t system_id, std::int32_t from_sector,
                                std::int32_t to_sector, std::int32_t danger_radius, int empire_id,
                                bool attack) {
  std::vector<TSector_Step> path;
  const bool found = Find_Sector_Path(
      empire_id, system_id, TGame_Settings::Get_Location_X(from_sector),
      TGame_Settings::Get_Location_Y(from_sector), TGame_Settings::Get_Location_X(to_sector),
      TGame_Settings::Get_Location_Y(to_sector), danger_radius, attack, path);
  if (!found || path.empty()) return 0;
  return TGame_Settings::Make_Location(path.back().X, path.back().Y);
}
