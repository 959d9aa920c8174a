// What the system list answers over the warp network: the moves of a route
// between two places, the jumps between two systems, whether two empires'
// territories are joined by warp links, and the contact lost when they no
// longer are.

#include <algorithm>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The open system with the fewest moves below No_Route, the first of equal
// ones; 0 when none is left.
std::int32_t Next_Open_System(const std::vector<std::int32_t>& best,
                              const std::vector<bool>& done) {
  // System ids start at 1, so 0 is free to mean that none is left. The strict comparison keeps the
  // lowest id among equals: with 5, 3 and 3 moves for systems 1, 2 and 3, system 2 is taken.
  std::int32_t next = 0;
  for (std::size_t s = 1; s < best.size(); ++s)
    if (!done[s] && best[s] < No_Route && (next == 0 || best[s] < best[next]))
      next = static_cast<std::int32_t>(s);
  return next;
}

// Tells the empire in its event log that it has lost contact with the
// other.
void Log_Lost_Contact(TEmpire& empire, const TEmpire& other) {
  constexpr int Message = 226;
  const std::string placeholder =
      Main_Strings ? Main_Strings->Get_Text(Sec::SolarSystemList, 3) : std::string();
  // The title and the text get the same replacement: each occurrence of the placeholder, in upper
  // or lower case, becomes the other empire's full name.
  auto place = [&](const std::string& text) {
    return Replace_Text(text, placeholder, other.Get_Empire_Full_Name(),
                        Replace_All | Replace_Ignore_Case);
  };
  const std::string title = Main_Strings ? Main_Strings->Get_Log_Message_Title(Message) : "";
  const std::string text = Main_Strings ? Main_Strings->Get_Log_Message_Text(Message) : "";
  empire.Get_Event_Log().Add_Entry(empire.Id, 0, 0, place(title), place(text), 0, "", "",
                                   Political_Target_Empire, other.Id, 20, 2, 3);
}

// The systems holding a colony of each player 0..players, in system order.
using TColony_Systems = std::vector<std::vector<std::int32_t>>;

TColony_Systems Colony_Systems_By_Player(const TSystem_List& list, int players) {
  // Slot 0 is kept so that owner numbers serve as indexes without an offset. The lower bound of 0
  // keeps a negative player count from turning into a huge size.
  TColony_Systems colonised(static_cast<std::size_t>(std::max(players, 0)) + 1);
  for (int id = 1; id <= list.Get_Count(); ++id) {
    const TSystem* system = list.Get_System(id);
    for (std::int32_t n = 1; system && n <= system->Get_Object_Count(); ++n) {
      const TSpace_Object* object = system->Get_Object(n);
      const TPlanet_Owner* colony = object->Is_Colonized() ? object->Get_Planet_Owner() : nullptr;
      // Owners above the player count have no slot in the result.
      if (!colony || colony->Owner > players) continue;
      std::vector<std::int32_t>& systems = colonised[colony->Owner];
      // Systems are walked one after another, so comparing with the last entry is enough to avoid
      // duplicates. Three colonies of player 2 in system 4 add the 4 just once.
      if (systems.empty() || systems.back() != system->ID) systems.push_back(system->ID);
    }
  }
  return colonised;
}

// Marks (by system id) every system reachable over warp links from the
// given ones, those included.
std::vector<bool> Reachable_From(const TSystem_List& list,
                                 const std::vector<std::int32_t>& starts) {
  // One more place than there are systems, so that ids from 1 index it directly.
  std::vector<bool> marked(static_cast<std::size_t>(list.Get_Count()) + 1, false);
  std::vector<std::int32_t> open;
  for (const std::int32_t id : starts) {
    marked[id] = true;
    open.push_back(id);
  }
  while (!open.empty()) {
    // The pointer needs no test here: ids found through links were looked up before they were
    // pushed, and the starts must be ids of systems in the list. A new caller has to keep to that.
    const TSystem& system = *list.Get_System(open.back());
    open.pop_back();
    for (std::int32_t n = 1; n <= system.Get_Warp_Link_Count(); ++n) {
      const std::int32_t d = system.Get_Warp_Link_Destination(n);
      if (!list.Get_System(d) || marked[d]) continue;
      // Marking at the time of pushing, not of popping, puts a linked system on the stack at most
      // once, so the walk ends even where links form a ring. The order of visits does not affect
      // the result.
      marked[d] = true;
      open.push_back(d);
    }
  }
  return marked;
}

bool Any_Marked(const std::vector<std::int32_t>& systems, const std::vector<bool>& marked) {
  return std::any_of(systems.begin(), systems.end(), [&](std::int32_t id) { return marked[id]; });
}

}  // namespace

// A shortest path search over systems, where the cost of a step depends on where the route entered
// the system. Within one system the answer is the plain sector distance, with no exploration test.
// No_Route comes back when a system is unknown, when no chain of links joins the two, or when
// explored_only rules out the start or a system on the way.
std::uint16_t TSystem_List::Get_Route_Distance(std::int32_t to_system, std::int32_t to_location,
                                               std::int32_t from_system, std::int32_t from_location,
                                               bool explored_only, int player) const {
  if (from_system == to_system) return Get_Sector_Distance(to_location, from_location);
  TSystem* from = Get_System(from_system);
  if (!from || !Get_System(to_system)) return No_Route;
  if (explored_only && !from->Is_Explored_By_Player(player)) return No_Route;

  const auto size = static_cast<std::size_t>(Get_Count()) + 1;
  // For each system, best holds the fewest moves found to reach it and entry the sector in which
  // that route arrives. The two must change together, since the next step is measured from entry.
  std::vector<std::int32_t> best(size, No_Route), entry(size, 0);
  std::vector<bool> done(size, false);
  std::int32_t result = No_Route;
  best[from_system] = 0;
  entry[from_system] = from_location;
  // Moves only grow along a route, so once the nearest open system is no closer than the finished
  // result, no later one can improve it.
  for (std::int32_t s = Next_Open_System(best, done); s != 0 && best[s] < result;
       s = Next_Open_System(best, done)) {
    done[s] = true;
    const TSystem& system = *m_systems[s - 1];
    for (std::int32_t n = 1; n <= system.Get_Warp_Link_Count(); ++n) {
      const std::int32_t d = system.Get_Warp_Link_Destination(n);
      TSystem* destination = Get_System(d);
      // This also protects systems already done: they were taken with no more moves than s has, so
      // neither their moves nor their entry sector change any more.
      if (!destination || best[s] >= best[d]) continue;
      if (explored_only && !destination->Is_Explored_By_Player(player)) continue;
      // The cost is the way from the entry sector to the warp point, plus one move for the jump.
      // Entering s after 4 moves, 3 sectors from the warp point, gives 4 + 3 + 1 = 8 moves on
      // arrival in d.
      const std::int32_t moves =
          best[s] + Get_Sector_Distance(entry[s], system.Get_Warp_Link_Sector(n)) + 1;
      if (moves > best[d]) continue;
      best[d] = moves;
      entry[d] = destination->Get_Warp_Link_Sector_To_System(s);
      // Arriving in the target system is not the end: the way from the arrival sector to the
      // wanted location is added, and the smallest total of the arrivals is kept.
      if (d == to_system)
        result = std::min(result, best[d] + Get_Sector_Distance(entry[d], to_location));
    }
  }
  return static_cast<std::uint16_t>(std::min<std::int32_t>(result, No_Route));
}

// Hands out the one saved search, which stays valid while the start, the links stamp and the
// number of systems are unchanged. Any difference starts it afresh, so counts from alternating
// starts gain nothing from it. The start must be a system of the list, as it is used as an index;
// Get_Jump_Count checks that before calling.
TSystem_List::TJump_Search& TSystem_List::m_jump_search_from(std::int32_t from_system) const {
  TJump_Search& search = m_jump_search;
  const std::uint64_t stamp = TSystem::Get_Links_Stamp();
  if (search.From == from_system && search.Links_Stamp == stamp &&
      search.System_Count == m_systems.size())
    return search;
  search.From = from_system;
  search.Links_Stamp = stamp;
  search.System_Count = m_systems.size();
  // -1 stands for a system not reached yet, which keeps it apart from the 0 jumps of the start.
  search.Jumps.assign(m_systems.size() + 1, -1);
  search.Queue.clear();
  search.Queue.reserve(m_systems.size());
  search.Queue.push_back(from_system);
  search.Jumps[from_system] = 0;
  search.Head = 0;
  return search;
}

// Two failures are told apart: No_Route for an id that is not in the list, Not_Linked for two
// known systems that no chain of links joins. Equal ids give 0 before any lookup.
std::int32_t TSystem_List::Get_Jump_Count(std::int32_t from_system, std::int32_t to_system) const {
  if (from_system == to_system) return 0;
  if (!Get_System(from_system) || !Get_System(to_system)) return No_Route;
  // Breadth first: the queue holds the systems in the order of their jumps,
  // so each system is reached first by its fewest jumps. The search goes on
  // from where an earlier count from the same system left it.
  TJump_Search& search = m_jump_search_from(from_system);
  std::vector<std::int32_t>& jumps = search.Jumps;
  // On a chain 1-2-3-4, the count from 1 to 2 expands only system 1. A later count from 1 to 4
  // goes on with systems 2 and 3 and answers 3.
  while (jumps[to_system] < 0 && search.Head < search.Queue.size()) {
    const std::int32_t s = search.Queue[search.Head++];
    const TSystem& system = *m_systems[s - 1];
    const std::int32_t links = system.Get_Warp_Link_Count();
    // All links of s are followed even if the target turns up early. Head has already moved past
    // s, so a link left out now would be missing from later counts.
    for (std::int32_t n = 1; n <= links; ++n) {
      const std::int32_t d = system.Get_Warp_Link_Destination(n);
      if (!Get_System(d) || jumps[d] >= 0) continue;
      jumps[d] = jumps[s] + 1;
      search.Queue.push_back(d);
    }
  }
  return jumps[to_system] >= 0 ? jumps[to_system] : Not_Linked;
}

std::vector<bool> TSystem_List::m_reachable_from_colonies(int player) const {
  std::vector<std::int32_t> colonised;
  for (const auto& system : m_systems)
    if (system->Has_Player_Colony(player)) colonised.push_back(system->ID);
  return Reachable_From(*this, colonised);
}

bool TSystem_List::m_has_colony_in(int player, const std::vector<bool>& marked) const {
  return std::any_of(m_systems.begin(), m_systems.end(), [&](const auto& system) {
    return marked[system->ID] && system->Has_Player_Colony(player);
  });
}

// An unknown empire gives false even when compared with itself. Otherwise an empire is connected
// to itself, with or without colonies. For two empires the links are followed outward from the
// colonies of empire_a, and one colony of empire_b in a reached system is enough.
bool TSystem_List::Are_Empires_Connected(int empire_a, int empire_b) const {
  const TEmpire* a = Empire_List ? Empire_List->Get_Empire(empire_a) : nullptr;
  if (!a || !Empire_List->Get_Empire(empire_b)) return false;
  if (empire_a == empire_b) return true;
  if (a->Eliminated) return false;
  return m_has_colony_in(empire_b, m_reachable_from_colonies(empire_a));
}

void TSystem_List::Check_For_Lost_Contact() {
  if (!Empire_List) return;
  // Colonies do not move while contacts are checked: one walk finds them all.
  const TColony_Systems colonised = Colony_Systems_By_Player(*this, Number_Of_Players);
  for (int i = 1; i <= Number_Of_Players; ++i) {
    TEmpire* empire = Empire_List->Get_Empire(i);
    if (!empire || empire->Eliminated) continue;
    // One walk per empire answers for all the others. An empire without colonies reaches nothing
    // and so keeps contact with nobody; one without colonies is likewise out of reach for the
    // rest.
    const std::vector<bool> marked = Reachable_From(*this, colonised[i]);
    TPolitical_Status& status = empire->Get_Political_Status();
    for (int j = 1; j <= Number_Of_Players; ++j) {
      const TEmpire* other = Empire_List->Get_Empire(j);
      if (j == i || !other || Any_Marked(colonised[j], marked)) continue;
      // Contact that is already gone is passed over, so the loss is logged once and not at every
      // check. Only the status of empire i changes here; the other side is judged from its own
      // colonies when its turn comes.
      if (!status.Has_Contact_With(Political_Target_Empire, j)) continue;
      status.Set_No_Contact(Political_Target_Empire, j);
      Log_Lost_Contact(*empire, *other);
    }
  }
}
