#pragma once

// Finding the way: the next sector toward a place inside one star system,
// over a best-first search that steers around known mines, damaging, hostile
// and blocked sectors and the dangerous core of the system; and the route
// over warp links to a place in another system, searched backward from the
// destination.

#include <cstdint>
#include <memory>
#include <vector>

class TEmpire;
class TSystem;

// ---- Sector path search ----

// One visited sector of a search; the search owns every node it makes.
struct TSearchNode {
  std::int32_t x = 0;
  std::int32_t y = 0;
  TSearchNode* parent = nullptr;  // the node it was reached from
  float f = 0;                    // g + h, the ordering key
  float g = 0;                    // cost from the start (1 for the start)
  float h = 0;                    // hex distance to the goal
};

// Open and closed lists: references to nodes the search owns.
using TSearch_Node_List = std::vector<TSearchNode*>;

// What one search knows of the system, by 0-based sector index: the damage
// dealt in each sector, the sectors holding an object of an empire hostile to
// the moving one (empty when there is none) and the blocked sectors, those
// outside the system area (empty when there is none).
struct TSector_Search_Tables {
  std::vector<float> Damage;
  std::vector<bool> Enemy;
  std::vector<bool> Blocked;
};

// A grid position (x, y) of a recorded path.
struct TSector_Step {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TSector_Step&) const = default;
};

// A path keeps at most this many positions: only its first step is used.
inline constexpr int Sector_Path_Capacity = 100;

// The cost of each kind of sector to step into.
inline constexpr float Mined_Sector_Cost = 100;
inline constexpr float Damaged_Sector_Cost = 100;
inline constexpr float Enemy_Sector_Cost = 100;
inline constexpr float Blocked_Sector_Cost = 1000;
inline constexpr float Danger_Sector_Cost = 100;

// The tables of the system for the empire; all empty for an unknown system.
TSector_Search_Tables Load_Sector_Search_Tables(std::int32_t system_id, int empire_id);

// The extra cost of stepping into (x, y): known mines the empire avoids,
// damage, enemies (not when attacking), a blocked sector and the sectors
// within the danger radius of the system's centre.
float Sector_Entry_Cost(const TSector_Search_Tables& tables, const TEmpire* empire,
                        std::int32_t system_id, std::int32_t x, std::int32_t y,
                        std::int32_t danger_radius, bool attack);

// 0-based position of the first node at (x, y); -1 when absent.
int Find_Node(const TSearch_Node_List& list, std::int32_t x, std::int32_t y);
// Puts the node before the first node of larger f (equal f values keep
// their arrival order) and answers its position.
int Insert_Node_Sorted(TSearch_Node_List& list, TSearchNode* node);

// The path from the start toward the goal, the end of the path first and the
// first step from the start last: to the goal when it can be reached, else to
// the visited sector with the lowest f, then the lowest h. Answers true when
// the path reaches back to a neighbour of the start; a path ending in a
// blocked sector is emptied.
bool Find_Sector_Path(int empire_id, std::int32_t system_id, std::int32_t start_x,
                      std::int32_t start_y, std::int32_t goal_x, std::int32_t goal_y,
                      std::int32_t danger_radius, bool attack, std::vector<TSector_Step>& path);
// The same over tables given.
bool Find_Sector_Path_Over(const TSector_Search_Tables& tables, int empire_id,
                           std::int32_t system_id, std::int32_t start_x, std::int32_t start_y,
                           std::int32_t goal_x, std::int32_t goal_y, std::int32_t danger_radius,
                           bool attack, std::vector<TSector_Step>& path);

// The location of the sector to enter next on the way from one sector of
// the system to another; 0 when there is no path (also from a sector to
// itself).
std::int32_t Next_Sector_Toward(std::int32_t system_id, std::int32_t from_sector,
                                std::int32_t to_sector, std::int32_t danger_radius, int empire_id,
                                bool attack);

// The radius around a system's centre that moves avoid: the system's
// ability 75 for the empire; with only_where_flagged, only when the
// system's ability 49 is above 0.
std::int32_t System_Danger_Radius(std::int32_t system_id, int empire_id, bool only_where_flagged);

// ---- System route search ----

// Where a route leaves the start system: the system, the sector of the warp
// point to use (the destination sector when both places share a system) and
// that warp point; all 0 when there is no route.
struct TSystem_Route_Rec {
  std::int32_t System = 0;
  std::int32_t Sector = 0;
  std::int32_t Warp_Point_Id = 0;
};

// One entry of a listed route: a sector of a system.
struct TRoute_Step {
  std::int32_t System = 0;
  std::int32_t Sector = 0;
  bool operator==(const TRoute_Step&) const = default;
};

// A route's distance when a system has not been reached.
inline constexpr std::uint16_t Route_Unreached = 9999;
// The most systems a search takes, and the most jumps a listed route holds.
inline constexpr int Route_Iteration_Limit = 1001;

// The best route from a place to another over warp links, measured in
// sector steps. explored_only keeps it to systems the empire has explored;
// attack lets it pass warp points where enemies stand; keep_through_mines
// lets it pass warp points the empire knows to be mined. Answers whether a
// route exists. With a listing, the whole route is appended to it sector by
// sector, starting with the start place.
bool Find_System_Route(std::int32_t from_system, std::int32_t to_system, std::int32_t from_sector,
                       std::int32_t to_sector, bool explored_only, int empire_id, bool attack,
                       bool keep_through_mines, TSystem_Route_Rec& route,
                       std::vector<TRoute_Step>* listing = nullptr);

// Whether the empire avoids the link between two systems for the mines it
// knows at either warp point.
bool Link_Has_Known_Mines(const TEmpire* empire, std::int32_t system_id,
                          std::int32_t other_system_id, bool keep_through_mines);
// Whether a vehicle of an empire hostile to the empire, seen by it, stands at
// either warp point of the link.
bool Link_Has_Enemies(int empire_id, std::int32_t system_id, std::int32_t other_system_id);
// Appends the sector steps from one sector of a system to another, at most
// 101, stopping where the path search finds no step or turns back.
void List_Sector_Steps(std::int32_t system_id, std::int32_t from_sector, std::int32_t to_sector,
                       int empire_id, bool attack, std::vector<TRoute_Step>& listing);
