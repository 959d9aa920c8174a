// The route over warp links to a place in another star system: searched
// backward from the destination, measured in sector steps, and listed sector
// by sector on request.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Base.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/PathFind.h"

namespace {

// A system's warp links that routes follow.
constexpr std::int32_t Route_Link_Limit = 10;
// The most sector steps listed inside one system.
constexpr int Listed_Steps_Limit = 101;

// A system reached at a distance, waiting to be taken; the nearest first,
// then the lowest id.
using TRoute_Candidate = std::pair<std::uint16_t, std::int32_t>;

// The search's knowledge of each system, by id, and the systems reached and
// not yet taken: a system reached again nearer is queued again, and its
// older entry passed over when it comes up.
struct TRoute_Tables {
  std::vector<std::uint16_t> Distance;  // sector steps from the entry sector to the destination
  std::vector<std::int32_t> Entry_Sector;
  std::vector<bool> Done;
  std::priority_queue<TRoute_Candidate, std::vector<TRoute_Candidate>,
                      std::greater<TRoute_Candidate>>
      Waiting;

  void Reach(std::int32_t system, std::uint16_t distance) {
    Distance[std::size_t(system)] = distance;
    if (distance < Route_Unreached) Waiting.emplace(distance, system);
  }
};

// The sector of the system's warp point leading to the other; 0 when none.
std::int32_t Warp_Sector_Toward(std::int32_t system_id, std::int32_t other_system_id) {
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  return system ? system->Get_Warp_Link_Sector_To_System(other_system_id) : 0;
}

// The not-done system with the smallest distance reached (the lowest id of
// equal ones); 0 when none.
std::int32_t Next_Route_System(TRoute_Tables& tables) {
  while (!tables.Waiting.empty()) {
    const auto [distance, system] = tables.Waiting.top();
    tables.Waiting.pop();
    if (!tables.Done[std::size_t(system)] && distance == tables.Distance[std::size_t(system)])
      return system;
  }
  return 0;
}

struct TRoute_Search {
  std::int32_t From_System, From_Sector;
  bool Explored_Only;
  int Empire_Id;
  const TEmpire* Empire;
  bool Attack, Keep_Through_Mines;

  // Whether the route may enter the system m from the system taken.
  bool May_Enter(TSystem& m, std::int32_t taken) const {
    if (Explored_Only && !m.Is_Explored_By_Player(Empire_Id)) return false;
    if (Link_Has_Known_Mines(Empire, taken, m.ID, Keep_Through_Mines)) return false;
    if (!Attack && Link_Has_Enemies(Empire_Id, taken, m.ID)) return false;
    return m.ID == From_System || !Empire || !Empire->Get_Options().Avoid_Marked_Systems ||
           !Empire->Is_System_Avoided(m.ID);
  }
};

// Relaxes the links of the system taken; a better way out of the start
// system replaces the route.
void Relax_Links(const TRoute_Search& search, TRoute_Tables& tables, const TSystem& taken,
                 std::uint16_t& best_total, TSystem_Route_Rec& route) {
  const std::int32_t t = taken.ID;
  const std::int32_t links = std::min(taken.Get_Warp_Link_Count(), Route_Link_Limit);
  for (std::int32_t n = 1; n <= links; ++n) {
    TSystem* m = System_List->Get_System(taken.Get_Warp_Link_Destination(n));
    if (!m || tables.Distance[m->ID] <= tables.Distance[t] || !search.May_Enter(*m, t)) continue;
    const std::int32_t d =
        tables.Distance[t] + TGame_Settings::Get_Location_Distance(tables.Entry_Sector[t],
                                                                   taken.Get_Warp_Link_Sector(n));
    if (d + 1 <= tables.Distance[m->ID]) {
      tables.Reach(m->ID,
                   static_cast<std::uint16_t>(std::min<std::int32_t>(d + 1, Route_Unreached)));
      tables.Entry_Sector[m->ID] = Warp_Sector_Toward(m->ID, t);
    }
    if (m->ID != search.From_System) continue;
    const std::int32_t total =
        tables.Distance[m->ID] +
        TGame_Settings::Get_Location_Distance(tables.Entry_Sector[m->ID], search.From_Sector);
    if (total >= best_total) continue;
    best_total = static_cast<std::uint16_t>(total);
    route = {m->ID, tables.Entry_Sector[m->ID],
             m->Get_Warp_Link_Object_At(t, tables.Entry_Sector[m->ID])};
  }
}

// The search backward from the destination; answers whether the start
// system was reached or a way out of it found (the search may stop at a
// system as near as the start before taking the start itself).
bool Search_Backward(const TRoute_Search& search, TRoute_Tables& tables, std::int32_t to_system,
                     std::int32_t to_sector, TSystem_Route_Rec& route) {
  tables.Reach(to_system, 0);
  tables.Entry_Sector[to_system] = to_sector;
  std::uint16_t best_total = Route_Unreached;
  bool exists = false;
  for (int i = 0; i < Route_Iteration_Limit; ++i) {
    const std::int32_t t = Next_Route_System(tables);
    if (t == 0) break;
    if (t == search.From_System) exists = true;
    if (tables.Distance[t] >= best_total) break;
    tables.Done[t] = true;
    Relax_Links(search, tables, *System_List->Get_System(t), best_total, route);
  }
  return exists || route.System != 0;
}

// The done system linked from the current one with the smallest distance,
// below the current one's; 0 when none.
std::int32_t Next_Listed_System(const TRoute_Tables& tables, std::int32_t current) {
  const TSystem* system = System_List->Get_System(current);
  std::int32_t next = 0;
  for (std::size_t s = 1; s < tables.Distance.size(); ++s) {
    if (!tables.Done[s] || !system->Has_Warp_Link_To(static_cast<std::int32_t>(s))) continue;
    if (tables.Distance[s] >= tables.Distance[current]) continue;
    if (next == 0 || tables.Distance[s] < tables.Distance[next])
      next = static_cast<std::int32_t>(s);
  }
  return next;
}

void List_Route(const TRoute_Tables& tables, std::int32_t from_system, std::int32_t from_sector,
                std::int32_t to_system, std::int32_t to_sector, int empire_id, bool attack,
                std::vector<TRoute_Step>& listing) {
  listing.push_back({from_system, from_sector});
  std::int32_t current = from_system, sector = from_sector;
  for (int i = 0; i < Route_Iteration_Limit && current != to_system; ++i) {
    const std::int32_t next = Next_Listed_System(tables, current);
    if (next == 0) break;
    List_Sector_Steps(current, sector, Warp_Sector_Toward(current, next), empire_id, attack,
                      listing);
    sector = Warp_Sector_Toward(next, current);
    listing.push_back({next, sector});
    current = next;
  }
  if (current == to_system)
    List_Sector_Steps(current, sector, to_sector, empire_id, attack, listing);
}

}  // namespace

std::int32_t System_Danger_Radius(std::int32_t system_id, int empire_id, bool only_where_flagged) {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system) return 0;
  const auto empire = static_cast<std::uint16_t>(empire_id);
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(empire, system_id, 0, Ability_Owner::Star_System, system);
  if (only_where_flagged && galaxy.Get_Ability_49_Total(empire, 0) <= 0) return 0;
  return galaxy.Get_Ability_75_Total(empire, 0);
}

bool Link_Has_Known_Mines(const TEmpire* empire, std::int32_t system_id,
                          std::int32_t other_system_id, bool keep_through_mines) {
  if (!empire || !empire->Get_Options().Avoid_Marked_Warp_Points || keep_through_mines)
    return false;
  return empire->Is_Route_Avoided(system_id, Warp_Sector_Toward(system_id, other_system_id)) ||
         empire->Is_Route_Avoided(other_system_id, Warp_Sector_Toward(other_system_id, system_id));
}

bool Link_Has_Enemies(int empire_id, std::int32_t system_id, std::int32_t other_system_id) {
  auto enemy_at_end = [&](std::int32_t here, std::int32_t there) {
    const TSystem* system = System_List ? System_List->Get_System(here) : nullptr;
    return system && system->Is_Enemy_In_Sector(Warp_Sector_Toward(here, there), empire_id, true);
  };
  return enemy_at_end(system_id, other_system_id) || enemy_at_end(other_system_id, system_id);
}

void List_Sector_Steps(std::int32_t system_id, std::int32_t from_sector, std::int32_t to_sector,
                       int empire_id, bool attack, std::vector<TRoute_Step>& listing) {
  const std::int32_t radius = System_Danger_Radius(system_id, empire_id, true);
  std::vector<std::int32_t> visited;
  for (int i = 0; i < Listed_Steps_Limit && from_sector != to_sector; ++i) {
    const std::int32_t next =
        Next_Sector_Toward(system_id, from_sector, to_sector, radius, empire_id, attack);
    if (next == 0) return;
    listing.push_back({system_id, next});
    if (next == from_sector || std::find(visited.begin(), visited.end(), next) != visited.end())
      return;
    visited.push_back(next);
    from_sector = next;
  }
}

bool Find_System_Route(std::int32_t from_system, std::int32_t to_system, std::int32_t from_sector,
                       std::int32_t to_sector, bool explored_only, int empire_id, bool attack,
                       bool keep_through_mines, TSystem_Route_Rec& route,
                       std::vector<TRoute_Step>* listing) {
  route = {};
  if (!System_List || !System_List->Get_System(from_system) || !System_List->Get_System(to_system))
    return false;
  if (from_system == to_system) {
    route = {to_system, to_sector, 0};
    if (listing) {
      listing->push_back({from_system, from_sector});
      List_Sector_Steps(to_system, from_sector, to_sector, empire_id, attack, *listing);
    }
    return true;
  }
  if (explored_only && !System_List->Get_System(to_system)->Is_Explored_By_Player(empire_id))
    return false;
  const auto size = static_cast<std::size_t>(System_List->Get_Count()) + 1;
  TRoute_Tables tables{std::vector<std::uint16_t>(size, Route_Unreached),
                       std::vector<std::int32_t>(size, 0),
                       std::vector<bool>(size, false),
                       {}};
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  const TRoute_Search search{from_system, from_sector, explored_only,     empire_id,
                             empire,      attack,      keep_through_mines};
  if (!Search_Backward(search, tables, to_system, to_sector, route)) return false;
  if (listing)
    List_Route(tables, from_system, from_sector, to_system, to_sector, empire_id, attack, *listing);
  return true;
}
