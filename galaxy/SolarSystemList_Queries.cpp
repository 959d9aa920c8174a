// What the system list answers over all systems, or over those a player
// has explored: the player's colonies, vehicles, builders, homeworlds and
// facilities, and the habitable object of a sector.

#include <algorithm>

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"

// The fill must replace what its id list holds, not add to it: the same list is handed to it for
// system after system and is not cleared in between, so ids left over would enter the result
// again.
template <typename Fill>
void TSystem_List::m_gather_ids(int player, bool explored_only, TLongintList& list, Fill fill) {
  list.Clear();
  TLongintList ids;
  for (const auto& system : m_systems) {
    if (explored_only && !system->Is_Explored_By_Player(player)) continue;
    fill(*system, ids);
    list.Add_List(ids);
  }
}

// The player matters here only when explored_only is set. Otherwise the exploration test is
// skipped and every system is counted. With no systems the sum is 0.
template <typename Count>
std::int32_t TSystem_List::m_sum(int player, bool explored_only, Count count) {
  std::int32_t sum = 0;
  for (const auto& system : m_systems)
    if (!explored_only || system->Is_Explored_By_Player(player)) sum += count(*system);
  return sum;
}

void TSystem_List::Get_Player_Colony_IDs(int player, TLongintList& list) const {
  list.Clear();
  // The list is cleared before this test, so a player number out of range leaves an empty list and
  // not the caller's old ids.
  if (player < 1 || player > Number_Of_Players) return;
  TLongintList ids;
  for (const auto& system : m_systems) {
    system->Get_Player_Colony_IDs(player, ids);
    list.Add_List(ids);
  }
}

// The search ends at the first system that fits. A populated colony in a system the player has not
// explored does not count.
bool TSystem_List::Has_Populated_Colony(int player) {
  return std::any_of(m_systems.begin(), m_systems.end(), [&](const auto& system) {
    return system->Is_Explored_By_Player(player) && system->Has_Populated_Colony(player);
  });
}

void TSystem_List::Get_Player_Vehicle_IDs(int player, TLongintList& list) {
  m_gather_ids(player, true, list, [&](const TSystem& system, TLongintList& ids) {
    system.Get_Player_Vehicle_IDs(player, ids);
  });
}

// Unlike the vehicle list above, this one also takes ids from systems that the player has not
// explored.
void TSystem_List::Get_Player_Constructor_IDs(int player, TLongintList& list) {
  m_gather_ids(player, false, list, [&](const TSystem& system, TLongintList& ids) {
    system.Get_Player_Constructor_IDs(player, ids);
  });
}

// No exploration filter applies, and the choice made by others is left to each system.
std::int32_t TSystem_List::Count_Homeworlds(int player, bool others) const {
  std::int32_t count = 0;
  for (const auto& system : m_systems) count += system->Count_Homeworlds(player, others);
  return count;
}

std::int32_t TSystem_List::Count_Player_Facilities_With_Ability(int player, std::uint16_t ability) {
  return m_sum(player, true, [&](const TSystem& system) {
    return system.Count_Player_Facilities_With_Ability(player, ability);
  });
}

std::int32_t TSystem_List::Count_Player_Facilities_Named(int player, const std::string& name) {
  return m_sum(player, true, [&](const TSystem& system) {
    return system.Count_Player_Facilities_Named(player, name);
  });
}

TSpace_Object* TSystem_List::Get_Habitable_Object_In_Sector(std::int32_t system_id,
                                                            std::int32_t location) const {
  const TSystem* system = Get_System(system_id);
  // An unknown system id and a location of 0 or less both give null, so the system is asked only
  // about locations from 1 up.
  return system && location > 0 ? system->Get_Habitable_Object_In_Sector(location) : nullptr;
}
