// What the space-object registry answers about fights: the sectors where a
// space combat is due.

#include <map>
#include <utility>

#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"

// Owned objects are tallied by place, the excluded places are struck out, and only what remains is
// put to the system. Without the system list or the settings the answer is empty.
TArray_Simult_Combat_Resolve TSpace_Object_List::Find_Combat_Sectors(
    const TArray_Simult_Combat_Resolve& excluded) const {
  TArray_Simult_Combat_Resolve found;
  if (!System_List || !Game_Settings) return found;
  const std::int32_t systems = System_List->Get_Count();
  const std::int32_t sectors = Game_Settings->Get_Sector_Count();
  // Owned objects per (system, sector index).
  std::map<std::pair<std::int32_t, std::int32_t>, int> owned;
  m_for_each([&](TSpace_Object& object) {
    const std::int32_t index = Game_Settings->Get_Location_Index(object.Sector);
    // Systems count from 1 and sector indexes from 0, so with 100 sectors index 99 is kept and 100
    // dropped.
    if (object.Get_Owner_Empire() != 0 && object.System >= 1 && object.System <= systems &&
        index >= 0 && index < sectors)
      ++owned[{object.System, index}];
  });
  for (const TSimult_Combat_Resolve& place : excluded)
    owned.erase({place.System, Game_Settings->Get_Location_Index(place.Sector)});
  // The map is sorted, so places come out by system and then by sector index, whatever the order
  // of the objects.
  for (const auto& [place, count] : owned) {
    const TSystem* system = System_List->Get_System(place.first);
    const std::int32_t sector = Game_Settings->Get_Index_Location(place.second);
    bool all_computer = false;
    // A lone object has nobody to fight, so the system is asked only from two objects up.
    if (count >= 2 && system && system->Is_Space_Combat_Due(sector, all_computer))
      found.push_back({place.first, sector});
  }
  return found;
}
