// Finding the way: the first step of the sector search over drawn grids, the
// tables it reads from a system, and the warp route over a small network.

#include "turn/PathFind.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "tests/galaxy/System_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"

using namespace Turn_Test;

namespace {

// A 7 by 7 grid (x and y from -3 to 3), every sector in the system area, five
// systems and empires 1 and 2; player 1 has explored everything.
class PathFind_Test : public TSystem_Test {
 protected:
  // Base set-up must run first, since the lines after it already use Game_Settings. The 100 is the
  // reach of the system area and takes in even the corners; Place_Enemy_Colony later passes 2.5,
  // which leaves (-3,-3) outside.
  void SetUp() override {
    TSystem_Test::SetUp();
    Game_Settings->Sector_Spacing = 1;
    Set_Seven_By_Seven_Grid(*Game_Settings, 100);
    Load_Systems(std::vector<std::pair<std::int32_t, std::int32_t>>(5));
    Empire_List = std::make_unique<TEmpire_List>();
    Empire_List->Create_Empire(1);
    Empire_List->Create_Empire(2);
    // System 0 here stands for the whole list, so player 1 knows systems 1 to 5. The route cases
    // then take this knowledge away again from single systems.
    System_List->Set_Explored(0, 1);
  }
  // May run in the middle of a test as well: RouteLeavesByTheBestWarpPoint calls TearDown and
  // SetUp for each of its cases. Whatever SetUp creates must therefore be released here so that it
  // can be built again.
  void TearDown() override {
    Empire_List.reset();
    TSystem_Test::TearDown();
  }

 public:
  // Public because the lambdas of the route cases call it through a Route_Test&. They stand in a
  // class derived from Route_Test, and from there a protected member could not be reached through
  // a reference to the base.
  TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
};

// ---- Sector search ----

// A drawn grid, row y = -3 first: '.' free, 'M' a sector empire 1 knows to be
// mined, 'D' damaged, 'E' holding an enemy, 'B' blocked, 'S' the start, 'G'
// the goal, 'X' a blocked goal. The goal may instead lie off the grid.
struct TGrid_Case {
  const char* Name;
  // Rows[y + 3][x + 3] is the sector (x, y): (1,-2) is the fifth character of the second row.
  std::array<std::string, 7> Rows;
  std::int32_t Danger_Radius = 0;
  bool Attack = false;
  bool Avoid_Mines = true;
  // Replaces a drawn goal. Besides goals beyond the grid it serves for a goal equal to the start,
  // as one character cannot be both 'S' and 'G'.
  std::optional<TSector_Step> Off_Grid_Goal;
  // Independent of First_Step: a blocked goal is found and yet leaves no path, while a goal equal
  // to the start is not found and yet leaves one step.
  bool Found = true;
  // No value means that the path must come back empty.
  std::optional<TSector_Step> First_Step;
};

// Start (0,-2) and goal (0,2), the kind drawn on the step ahead, (0,-1), and
// on the step to the left, (-1,-2): only the step right, (1,-2), is free.
std::array<std::string, 7> Marked(char kind) {
  // 'K' is only a placeholder for the kind and must be replaced before the rows reach Run, whose
  // switch would take it for a free sector.
  std::array<std::string, 7> rows = {".......", "..KS...", "...K...", ".......",
                                     ".......", "...G...", "......."};
  for (std::string& row : rows)
    for (char& c : row)
      if (c == 'K') c = kind;
  return rows;
}

// Draws a case into search tables and runs the search as empire 1 in system 1. The mines are the
// exception: they go into the lists of the empire, which outlive a single run.
class Sector_Search_Test : public PathFind_Test {
 protected:
  // Runs the case from 'S' to 'G' (or the goal off the grid) and answers
  // whether the search reached back to the start and its first step.
  std::pair<bool, std::optional<TSector_Step>> Run(const TGrid_Case& c) {
    TSector_Search_Tables tables;
    const auto count = static_cast<std::size_t>(Game_Settings->Get_Sector_Count());
    // The tables are indexed by Get_Sector_Index, so each needs an entry for the whole sector
    // count before the drawing is read in.
    tables.Damage.assign(count, 0);
    tables.Enemy.assign(count, false);
    tables.Blocked.assign(count, false);
    // Set on each run, because the empire is shared by the cases and would otherwise keep the
    // choice of the case before.
    Empire().Get_Options().Avoid_Marked_Warp_Points = c.Avoid_Mines;
    TSector_Step start, goal;
    for (std::int32_t y = -3; y <= 3; ++y)
      for (std::int32_t x = -3; x <= 3; ++x) {
        const auto i = static_cast<std::size_t>(Game_Settings->Get_Sector_Index(x, y));
        switch (c.Rows[static_cast<std::size_t>(y + 3)][x + 3]) {
          case 'M':
            // Known mines are no part of the tables; the search learns of them from the empire.
            // The mark stays after the run, so whoever calls Run repeatedly has to clear the
            // avoided lists in between.
            Empire().Add_Avoided_Warp_Point(1, Loc(x, y));
            break;
          case 'D':
            tables.Damage[i] = 2.5f;
            break;
          case 'E':
            tables.Enemy[i] = true;
            break;
          case 'B':
            tables.Blocked[i] = true;
            break;
          case 'S':
            start = {x, y};
            break;
          case 'G':
            goal = {x, y};
            break;
          case 'X':
            tables.Blocked[i] = true;
            goal = {x, y};
            break;
          default:
            break;
        }
      }
    // Comes after the scan so that it wins over a goal found in the drawing.
    if (c.Off_Grid_Goal) goal = *c.Off_Grid_Goal;
    std::vector<TSector_Step> path;
    const bool found = Find_Sector_Path_Over(tables, 1, 1, start.X, start.Y, goal.X, goal.Y,
                                             c.Danger_Radius, c.Attack, path);
    EXPECT_LE(path.size(), static_cast<std::size_t>(Sector_Path_Capacity));
    if (path.empty()) return {found, std::nullopt};
    // The path runs backwards from the goal and leaves out the start, so its last entry is the
    // first step. From (0,-2) straight to (0,2) it holds (0,2), (0,1), (0,0), (0,-1), and the
    // answer is (0,-1).
    return {found, path.back()};
  }

  // The seven-by-seven grid with an enemy colony of empire 2 in system 1.
  void Place_Enemy_Colony(std::int32_t location) {
    // Narrows the system area so that the grid has sectors outside it, which the tables then flag
    // as blocked. Tests that need the whole grid open must not call this.
    Set_Seven_By_Seven_Grid(*Game_Settings, 2.5);
    m_enemy.Id = 70;
    m_enemy.Colonize(2);
    m_enemy.System = 1;
    m_enemy.Sector = location;
    System_List->Get_System(1)->Update_Contents_With({&m_enemy}, true);
  }

  // A member, not a local of Place_Enemy_Colony, because the system is handed its address.
  TSeen_Planet m_enemy;
};

TEST_F(Sector_Search_Test, FirstStepOverDrawnGrids) {
  const TSector_Step ahead{0, -1}, right{1, -2};
  const std::array<std::string, 7> plain = {".......", "...S...", ".......", ".......",
                                            ".......", "...G...", "......."};
  const std::array<std::string, 7> start_only = {".......", "...S...", ".......", ".......",
                                                 ".......", ".......", "......."};
  // The goal (0,1) has blocked sectors on its six sides, yet the case expects it to be found: a
  // blocked sector on the way makes the path dearer but does not close it. Only a blocked end
  // empties the path.
  const std::array<std::string, 7> walled_goal = {".......", "...S...", ".......", "..BBB..",
                                                  "..BGB..", "...B...", "......."};
  // The search takes at most every sector but one: the two blocked corners,
  // dearer than the goal, leave room to take it.
  const std::array<std::string, 7> blocked_goal = {"B.....B", "...S...", ".......", ".......",
                                                   ".......", "...X...", "......."};
  // The left step blocked, so the way round the centre goes right.
  const std::array<std::string, 7> danger = {".......", "..BS...", ".......", ".......",
                                             ".......", "...G...", "......."};
  // Three results look odd. A blocked goal is reached, but its path is emptied afterwards. A goal
  // equal to the start has no earlier node to walk back to, so it counts as not found and the path
  // holds just (0,-2). For the goal (0,10) the search runs out of sectors and settles for the best
  // one it has taken, which still gives a first step.
  const std::vector<TGrid_Case> cases = {
      {"plain", plain, 0, false, true, {}, true, ahead},
      {"mined", Marked('M'), 0, false, true, {}, true, right},
      {"mines not avoided", Marked('M'), 0, false, false, {}, true, ahead},
      {"damaged", Marked('D'), 0, false, true, {}, true, right},
      {"enemy", Marked('E'), 0, false, true, {}, true, right},
      {"enemy when attacking", Marked('E'), 0, true, true, {}, true, ahead},
      {"blocked", Marked('B'), 0, false, true, {}, true, right},
      {"danger radius", danger, 1, false, true, {}, true, right},
      {"no danger radius", danger, 0, false, true, {}, true, ahead},
      {"goal walled by blocked sectors", walled_goal, 0, false, true, {}, true, ahead},
      {"blocked goal", blocked_goal, 0, false, true, {}, true, std::nullopt},
      {"goal is the start", start_only, 0, false, true, TSector_Step{0, -2}, false,
       TSector_Step{0, -2}},
      {"goal off the grid", start_only, 0, false, true, TSector_Step{0, 10}, true, ahead},
  };
  for (const TGrid_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Marks from an earlier case would falsify later ones. Those of "mined" at (0,-1) and (-1,-2)
    // would send "enemy when attacking" to the right, where it has to go ahead.
    Empire().Avoided_Warp_Systems.Clear();
    Empire().Avoided_Warp_Points.Clear();
    const auto [found, step] = Run(c);
    EXPECT_EQ(found, c.Found);
    EXPECT_EQ(step, c.First_Step);
  }
}

// When origin and destination are the same the answer is 0, no location, although the search
// itself leaves the start as the only entry of its path for such a goal.
TEST_F(Sector_Search_Test, NextSectorIsTheFirstStepAsALocation) {
  EXPECT_EQ(Next_Sector_Toward(1, Loc(0, -2), Loc(0, 2), 0, 1, false), Loc(0, -1));
  EXPECT_EQ(Next_Sector_Toward(1, Loc(2, 1), Loc(2, 1), 0, 1, false), 0);
}

TEST_F(Sector_Search_Test, OpenListKeepsArrivalOrderAmongEqualCosts) {
  // Zeroed, so y is 0 in each node, which the Find_Node calls below rely on. The list holds
  // pointers into this array, so the nodes must not move while it is in use.
  std::array<TSearchNode, 4> nodes{};
  const std::array<float, 4> f = {5, 3, 5, 4};
  TSearch_Node_List list;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].x = static_cast<std::int32_t>(i);
    nodes[i].f = f[i];
    Insert_Node_Sorted(list, &nodes[i]);
  }
  std::vector<std::int32_t> order;
  for (const TSearchNode* node : list) order.push_back(node->x);
  // The costs 5, 3, 5, 4 belong to nodes 0 to 3. Sorted they read 3, 4, 5, 5, and of the two fives
  // node 0 comes before node 2 because it was inserted earlier. The search relies on this order to
  // choose between equally good paths.
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 3, 0, 2}));
  // The answer is a position in the list, counted from 0, not the node's number: node 2 stands
  // last, at 3. A sector that is not listed gives -1.
  EXPECT_EQ(Find_Node(list, 2, 0), 3);
  EXPECT_EQ(Find_Node(list, 7, 0), -1);
}

TEST_F(Sector_Search_Test, TablesFlagSectorsOutsideTheSystemAreaAndEnemies) {
  // With nothing to flag a table is left empty instead of being filled with false, so a reader has
  // to check its size before indexing it. An unknown system, here 9, likewise yields an empty
  // damage table.
  EXPECT_TRUE(Load_Sector_Search_Tables(1, 1).Blocked.empty());
  EXPECT_TRUE(Load_Sector_Search_Tables(9, 1).Damage.empty());
  Place_Enemy_Colony(Loc(1, 1));
  const TSector_Search_Tables tables = Load_Sector_Search_Tables(1, 1);
  // The cast turns the proxy that std::vector<bool> hands out into a plain bool.
  auto at = [](const std::vector<bool>& flags, std::int32_t x, std::int32_t y) {
    return static_cast<bool>(
        flags[static_cast<std::size_t>(Game_Settings->Get_Sector_Index(x, y))]);
  };
  EXPECT_TRUE(at(tables.Blocked, -3, -3));
  EXPECT_FALSE(at(tables.Blocked, 0, 0));
  EXPECT_TRUE(at(tables.Enemy, 1, 1));
  EXPECT_FALSE(at(tables.Enemy, 0, 0));
  // Empire 2 owns the colony, so the same system holds no enemy for it and the table stays empty.
  EXPECT_TRUE(Load_Sector_Search_Tables(1, 2).Enemy.empty());
}

// A search that reads the system as it goes finds what a search over the
// system's tables finds.
TEST_F(Sector_Search_Test, ReadingTheSystemAgreesWithItsTables) {
  // The centre lies on the straight way of the first three cases, so the enemy there matters to
  // the path, both with and without attack and within a danger radius.
  Place_Enemy_Colony(Loc(0, 0));
  struct TCase {
    TSector_Step Start, Goal;
    std::int32_t Danger_Radius;
    bool Attack;
  };
  // The last two cases cover the special ends: (-3,-3) lies outside the narrowed system area, and
  // (1,1) is start and goal at once.
  for (const TCase& c : {TCase{{0, -2}, {0, 2}, 0, false}, TCase{{0, -2}, {0, 2}, 0, true},
                         TCase{{-2, 0}, {2, 0}, 1, false}, TCase{{0, -2}, {-3, -3}, 0, false},
                         TCase{{1, 1}, {1, 1}, 0, false}}) {
    std::vector<TSector_Step> read, tabled;
    const bool reached = Find_Sector_Path(1, 1, c.Start.X, c.Start.Y, c.Goal.X, c.Goal.Y,
                                          c.Danger_Radius, c.Attack, read);
    EXPECT_EQ(reached,
              Find_Sector_Path_Over(Load_Sector_Search_Tables(1, 1), 1, 1, c.Start.X, c.Start.Y,
                                    c.Goal.X, c.Goal.Y, c.Danger_Radius, c.Attack, tabled));
    // Comparing whole paths also catches a different choice among equally dear ways, which the
    // reached flag alone would hide.
    EXPECT_EQ(read, tabled) << c.Goal.X << "," << c.Goal.Y;
  }
}

// The search as a plain walk over its open and closed lists for every
// neighbour it weighs: what the search's own bookkeeping must agree with.
class TList_Search {
 public:
  // Keeps a reference to the tables, so they must outlive the object. The node lists are never
  // cleared, so each object is good for a single Run.
  TList_Search(const TSector_Search_Tables& tables, TSector_Step goal, std::int32_t radius,
               bool attack)
      : m_tables(tables), m_goal(goal), m_radius(radius), m_attack(attack) {}

  // Follows the parents from the end node back towards the start, which gives a path with the goal
  // first and without the start. If the end node is the start itself, it has no parent: the path
  // is that one sector and the answer is false.
  bool Run(TSector_Step start, std::vector<TSector_Step>& path) {
    path.clear();
    const TSearchNode* end = m_end_node(start);
    // No end node exists if no sector may be taken at all, as on a grid of one sector, where the
    // limit is 0.
    if (!end) return false;
    bool reached = false;
    for (const TSearchNode* node = end; node && !reached; node = node->parent) {
      path.push_back({node->x, node->y});
      reached = node->parent && node->parent->x == start.X && node->parent->y == start.Y;
    }
    // Cuts from the front, which is the goal's end, so the steps nearest the start survive. A path
    // two steps too long loses its last two steps before the goal, and the first step remains
    // path.back().
    if (path.size() > Sector_Path_Capacity)
      path.erase(path.begin(), path.end() - Sector_Path_Capacity);
    const std::int32_t i = Game_Settings->Get_Sector_Index(end->x, end->y);
    // Blocked may be empty, hence the check of its size. Only the path is dropped; reached keeps
    // its value, so a blocked goal can be found without a path.
    if (i >= 0 && std::size_t(i) < m_tables.Blocked.size() && m_tables.Blocked[std::size_t(i)])
      path.clear();
    return reached;
  }

 private:
  // The nodes live in a deque because adding at its end leaves references to the earlier ones
  // valid. The lists and the parent links point at them, which a growing vector would break.
  TSearchNode* m_node(std::int32_t x, std::int32_t y, TSearchNode* parent, float g) {
    TSearchNode& node = m_nodes.emplace_back();
    // The 0 holds the place of f until g and h are known. For the start (0,-2) and the goal (0,2),
    // g is 1 and h is 4, so f becomes 5.
    node = {x, y, parent, 0, g, float(TGame_Settings::Get_Hex_Distance(x, y, m_goal.X, m_goal.Y))};
    node.f = node.g + node.h;
    return &node;
  }
  // Entering a sector costs 1 on top of its entry cost and of what the way so far has cost. A
  // closed sector is settled and is not weighed again.
  void m_weigh(TSearchNode& node, std::int32_t x, std::int32_t y) {
    if (Find_Node(m_closed, x, y) >= 0) return;
    const float cost =
        Sector_Entry_Cost(m_tables, Empire_List->Get_Empire(1), 1, x, y, m_radius, m_attack) +
        node.g + 1;
    const int at = Find_Node(m_open, x, y);
    if (at < 0) {
      Insert_Node_Sorted(m_open, m_node(x, y, &node, cost));
      return;
    }
    TSearchNode& known = *m_open[std::size_t(at)];
    // Only a strictly cheaper way replaces the known one, so on a tie the earlier parent stays.
    // With h 3 and f 9, a new cost of 5 gives 8 and is taken, while a cost of 6 changes nothing.
    // The node keeps its place in the open list either way, and the search has to agree with that
    // order too.
    if (known.h + cost < known.f) {
      known.parent = &node;
      known.g = cost;
      known.f = known.g + known.h;
    }
  }
  // Takes the front of the open list until it is the goal. If the goal is not taken in time, the
  // answer is the closed node with the least f, then the least h, then the earliest closed. That
  // is how a goal off the grid still gets a path.
  const TSearchNode* m_end_node(TSector_Step start) {
    m_open.push_back(m_node(start.X, start.Y, nullptr, 1));
    const auto& s = *Game_Settings;
    // One less than the sectors within the bounds: 7 times 7 less 1, so 48 on the usual grid. A
    // goal that would be taken as the last sector is therefore not reached.
    const int limit = (s.Grid_Max_X - s.Grid_Min_X + 1) * (s.Grid_Max_Y - s.Grid_Min_Y + 1) - 1;
    for (int taken = 0; !m_open.empty() && taken < limit; ++taken) {
      TSearchNode* node = m_open.front();
      m_open.erase(m_open.begin());
      if (node->x == m_goal.X && node->y == m_goal.Y) return node;
      // Tries the square around the node and lets Is_Neighbour_Sector pick the hex neighbours. The
      // order, x outside and y inside, decides which of two equal sectors enters the open list
      // first, and so which path wins.
      for (std::int32_t x = node->x - 1; x <= node->x + 1; ++x)
        for (std::int32_t y = node->y - 1; y <= node->y + 1; ++y)
          if ((x != node->x || y != node->y) && s.Is_Neighbour_Sector(node->x, node->y, x, y))
            m_weigh(*node, x, y);
      m_closed.push_back(node);
    }
    const TSearchNode* best = nullptr;
    for (const TSearchNode* node : m_closed)
      if (!best || node->f < best->f || (node->f == best->f && node->h < best->h)) best = node;
    return best;
  }

  const TSector_Search_Tables& m_tables;
  TSector_Step m_goal;
  std::int32_t m_radius;
  bool m_attack;
  std::deque<TSearchNode> m_nodes;
  // The open list is sorted on insertion; the closed one keeps the order in which its nodes were
  // taken, which settles the last tie in m_end_node.
  TSearch_Node_List m_open, m_closed;
};

// Random grids of every kind of sector, starts, goals (some off the grid),
// danger radii and attacks: the search finds the whole path the plain walk
// finds.
TEST_F(Sector_Search_Test, AgreesWithAPlainWalkOverItsLists) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t below) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, repeat the same grids on
    // each run. The upper half is used because the low bits of such a generator repeat quickly.
    // The first draw here is 54236, so next(10) gives 6 and leaves (-3,-3) free.
    seed = seed * 1103515245u + 12345u;
    return std::int32_t((seed >> 16) % below);
  };
  const auto count = static_cast<std::size_t>(Game_Settings->Get_Sector_Count());
  Empire().Get_Options().Avoid_Marked_Warp_Points = true;
  for (int n = 0; n < 300; ++n) {
    TSector_Search_Tables tables{std::vector<float>(count, 0), std::vector<bool>(count, false),
                                 std::vector<bool>(count, false)};
    Empire().Avoided_Warp_Systems.Clear();
    Empire().Avoided_Warp_Points.Clear();
    for (std::int32_t y = -3; y <= 3; ++y)
      for (std::int32_t x = -3; x <= 3; ++x) {
        const auto i = static_cast<std::size_t>(Game_Settings->Get_Sector_Index(x, y));
        // Four draws in ten mark a sector and the other six leave it free, so a sector has at most
        // one kind.
        switch (next(10)) {
          case 0:
            tables.Damage[i] = 1;
            break;
          case 1:
            tables.Enemy[i] = true;
            break;
          case 2:
            tables.Blocked[i] = true;
            break;
          case 3:
            Empire().Add_Avoided_Warp_Point(1, Loc(x, y));
            break;
          default:
            break;
        }
      }
    // Braces evaluate from left to right, so x is drawn before y with any compiler and a grid
    // number in a failure names the same grid everywhere.
    const TSector_Step start{next(7) - 3, next(7) - 3};
    const TSector_Step goal =
        next(8) == 0 ? TSector_Step{next(7) - 3, 9} : TSector_Step{next(7) - 3, next(7) - 3};
    const std::int32_t radius = next(3);
    const bool attack = next(2) == 0;
    SCOPED_TRACE(n);
    std::vector<TSector_Step> expected, path;
    const bool expected_found = TList_Search(tables, goal, radius, attack).Run(start, expected);
    EXPECT_EQ(
        Find_Sector_Path_Over(tables, 1, 1, start.X, start.Y, goal.X, goal.Y, radius, attack, path),
        expected_found);
    EXPECT_EQ(path, expected);
  }
}

// Searches one after another over grids that grow and shrink between them:
// each finds the path the plain walk finds, as a first search over its grid
// would.
TEST_F(Sector_Search_Test, AgreesWithAPlainWalkAsTheGridChangesSize) {
  std::uint32_t seed = 777;
  const auto next = [&seed](std::int32_t below) {
    seed = seed * 1103515245u + 12345u;
    return std::int32_t((seed >> 16) % std::uint32_t(below));
  };
  struct TSize {
    std::int32_t Half_X, Half_Y;
  };
  // Shrinks and grows in turn and ends with the size it began with, so anything a search keeps
  // from one grid would show in the next.
  for (const TSize size : {TSize{3, 3}, TSize{1, 2}, TSize{4, 4}, TSize{2, 1}, TSize{3, 3}}) {
    TGame_Settings& s = *Game_Settings;
    s.Grid_Columns = 2 * size.Half_X;
    s.Grid_Rows = 2 * size.Half_Y;
    s.Grid_Min_X = -size.Half_X;
    s.Grid_Max_X = size.Half_X;
    s.Grid_Min_Y = -size.Half_Y;
    s.Grid_Max_Y = size.Half_Y;
    // Must follow the new bounds, and the sector count is read only after it, because the tables
    // below are sized by that count.
    s.Build_System_Area();
    const auto count = static_cast<std::size_t>(s.Get_Sector_Count());
    const auto position = [&] {
      return TSector_Step{next(2 * size.Half_X + 1) - size.Half_X,
                          next(2 * size.Half_Y + 1) - size.Half_Y};
    };
    for (int n = 0; n < 40; ++n) {
      TSector_Search_Tables tables{std::vector<float>(count, 0), std::vector<bool>(count, false),
                                   std::vector<bool>(count, false)};
      for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t kind = next(8);
        if (kind == 0) tables.Damage[i] = 1;
        if (kind == 1) tables.Enemy[i] = true;
        if (kind == 2) tables.Blocked[i] = true;
      }
      const TSector_Step start = position(), goal = position();
      const std::int32_t radius = next(2);
      const bool attack = next(2) == 0;
      // Packs the size and the round into one number: 4407 is the grid with half sizes 4 and 4,
      // round 7.
      SCOPED_TRACE(size.Half_X * 1000 + size.Half_Y * 100 + n);
      std::vector<TSector_Step> expected, path;
      const bool expected_found = TList_Search(tables, goal, radius, attack).Run(start, expected);
      EXPECT_EQ(Find_Sector_Path_Over(tables, 1, 1, start.X, start.Y, goal.X, goal.Y, radius,
                                      attack, path),
                expected_found);
      EXPECT_EQ(path, expected);
    }
  }
}

// ---- Warp routes ----

// Two ways from system 1 to system 3: the short one through system 2 (14
// sector steps from (0,0) to (0,0)) and the long one through 4 and 5 (21).
class Route_Test : public PathFind_Test {
 protected:
  void SetUp() override {
    PathFind_Test::SetUp();
    // Reset because SetUp runs repeatedly on the same object, while the expected routes name fixed
    // ids. Each Link uses up two, so the way from system 1 to 2 is 1001 and the way from 1 to 4,
    // the third link, is 1005.
    m_warp_point_id = 1000;
    Link(1, Loc(3, 0), 2, Loc(-3, 0));
    Link(2, Loc(3, 0), 3, Loc(-3, 0));
    Link(1, Loc(0, 3), 4, Loc(0, -3));
    Link(4, Loc(0, 3), 5, Loc(0, -3));
    Link(5, Loc(0, 3), 3, Loc(0, -3));
  }
  // Makes the link passable both ways with a warp point at each end; the one in system a gets the
  // lower id.
  void Link(std::int32_t a, std::int32_t location_a, std::int32_t b, std::int32_t location_b) {
    System_List->Get_System(a)->Add_Warp_Link(++m_warp_point_id, b, location_a);
    System_List->Get_System(b)->Add_Warp_Link(++m_warp_point_id, a, location_b);
  }

 public:
  // An enemy colony of empire 2 at the sector of system 2.
  void Place_Enemy(std::int32_t location) {
    m_enemy.Id = 90;
    m_enemy.Colonize(2);
    m_enemy.System = 2;
    m_enemy.Sector = location;
    System_List->Get_System(2)->Update_Contents_With({&m_enemy}, true);
  }

  std::int32_t m_warp_point_id = 1000;
  TSeen_Planet m_enemy;
};

TEST_F(Route_Test, RouteLeavesByTheBestWarpPoint) {
  // A route names the system it leaves, the sector of the warp point to take and that point's id,
  // so it describes only the first leg and not the systems beyond.
  const TSystem_Route_Rec through_2{1, Loc(3, 0), 1001}, through_4{1, Loc(0, 3), 1005};
  struct TCase {
    const char* Name;
    // A plain function pointer, so the lambdas capture nothing and reach the fixture through their
    // parameter.
    void (*Prepare)(Route_Test&);
    bool Explored_Only, Attack, Keep_Through_Mines;
    std::optional<TSystem_Route_Rec> Route;
  };
  const std::vector<TCase> cases = {
      {"shortest", [](Route_Test&) {}, true, false, false, through_2},
      {"known mines at a warp point",
       [](Route_Test& t) { t.Empire().Add_Avoided_Warp_Point(2, Loc(3, 0)); }, true, false, false,
       through_4},
      {"known mines kept through",
       [](Route_Test& t) { t.Empire().Add_Avoided_Warp_Point(2, Loc(3, 0)); }, true, false, true,
       through_2},
      {"known mines not avoided",
       [](Route_Test& t) {
         // The mark lies where the short way arrives in system 3. With the option off it does not
         // count, so the route stays as it was.
         t.Empire().Add_Avoided_Warp_Point(3, Loc(-3, 0));
         t.Empire().Get_Options().Avoid_Marked_Warp_Points = false;
       },
       true, false, false, through_2},
      {"enemy at a warp point", [](Route_Test& t) { t.Place_Enemy(Loc(3, 0)); }, true, false, false,
       through_4},
      {"enemy at a warp point, attacking", [](Route_Test& t) { t.Place_Enemy(Loc(3, 0)); }, true,
       true, false, through_2},
      {"enemy away from the warp points", [](Route_Test& t) { t.Place_Enemy(Loc(0, 0)); }, true,
       false, false, through_2},
      {"avoided system", [](Route_Test& t) { t.Empire().Add_Avoided_System(2); }, true, false,
       false, through_4},
      {"unexplored system on the way",
       [](Route_Test&) { System_List->Get_System(2)->Set_Explored_By_Player(1, false); }, true,
       false, false, through_4},
      {"unexplored destination",
       [](Route_Test&) { System_List->Get_System(3)->Set_Explored_By_Player(1, false); }, true,
       false, false, std::nullopt},
      {"unexplored destination, computer player",
       [](Route_Test&) { System_List->Get_System(3)->Set_Explored_By_Player(1, false); }, false,
       false, false, through_2},
      {"every way closed",
       [](Route_Test& t) {
         // One mark on each way: the first closes the short one in system 2, the second the long
         // one in system 5.
         t.Empire().Add_Avoided_Warp_Point(2, Loc(3, 0));
         t.Empire().Add_Avoided_Warp_Point(5, Loc(0, 3));
       },
       true, false, false, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case changes the empire or the systems, so the fixture is built anew before Prepare.
    // The framework's own TearDown then releases the last one.
    TearDown();
    SetUp();
    c.Prepare(*this);
    // Filled with 7s so that a failed search has to clear the record; leaving it untouched would
    // not match the zeros expected below.
    TSystem_Route_Rec route{7, 7, 7};
    const bool found = Find_System_Route(1, 3, Loc(0, 0), Loc(0, 0), c.Explored_Only, 1, c.Attack,
                                         c.Keep_Through_Mines, route);
    EXPECT_EQ(found, c.Route.has_value());
    const TSystem_Route_Rec expected = c.Route.value_or(TSystem_Route_Rec{});
    EXPECT_EQ(route.System, expected.System);
    EXPECT_EQ(route.Sector, expected.Sector);
    EXPECT_EQ(route.Warp_Point_Id, expected.Warp_Point_Id);
  }
}

TEST_F(Route_Test, SameSystemAndUnknownSystems) {
  TSystem_Route_Rec route;
  EXPECT_TRUE(Find_System_Route(2, 2, Loc(0, 0), Loc(1, 1), true, 1, false, false, route));
  EXPECT_EQ(route.System, 2);
  EXPECT_EQ(route.Sector, Loc(1, 1));
  // Without a warp to take, the id is 0 and the route points straight at the destination sector.
  EXPECT_EQ(route.Warp_Point_Id, 0);
  EXPECT_FALSE(Find_System_Route(1, 6, Loc(0, 0), Loc(0, 0), false, 1, false, false, route));
  // The record still held system 2 from the call before, so this shows that a failure clears it.
  // System 6 does not exist, as five were loaded.
  EXPECT_EQ(route.System, 0);
  EXPECT_FALSE(Find_System_Route(0, 3, Loc(0, 0), Loc(0, 0), false, 1, false, false, route));
}

TEST_F(Route_Test, ListingWalksEverySectorOfTheRoute) {
  TSystem_Route_Rec route;
  std::vector<TRoute_Step> listing;
  ASSERT_TRUE(
      Find_System_Route(1, 3, Loc(0, 0), Loc(0, 0), true, 1, false, false, route, &listing));
  // The start, 3 steps to the warp point, the arrival in 2, 6 steps across
  // it, the arrival in 3 and 3 steps to the destination.
  ASSERT_EQ(listing.size(), 15u);
  EXPECT_EQ(listing.front(), (TRoute_Step{1, Loc(0, 0)}));
  // Entry 0 is the start, so three steps lead to the warp point at entry 3. The jump counts as a
  // step of its own, which puts the arrival at entry 4, and the six steps across system 2 end at
  // entry 10.
  EXPECT_EQ(listing[3], (TRoute_Step{1, Loc(3, 0)}));
  EXPECT_EQ(listing[4], (TRoute_Step{2, Loc(-3, 0)}));
  EXPECT_EQ(listing[10], (TRoute_Step{2, Loc(3, 0)}));
  EXPECT_EQ(listing[11], (TRoute_Step{3, Loc(-3, 0)}));
  EXPECT_EQ(listing.back(), (TRoute_Step{3, Loc(0, 0)}));
}

}  // namespace
