// Whether a player's range cover in a system reaches a sector.

#include "galaxy/SolarSystem_Reach.h"

#include "core/Lists_LongIntList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"

// A missing system, a missing object list or an unset range flag answers false before any vehicle
// is looked up.
bool Player_Range_Reaches(std::uint16_t player, std::int32_t system_id, std::int32_t sector) {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system || !Space_Object_List || !system->Has_Player_Range_Ability(player)) return false;
  TLongintList ids;
  system->Get_Player_Vehicle_IDs(player, ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    // An ID with no object counts as reach 0. Reach 3 covers a sector at distance 3 but not 4, and
    // reach 0 does not cover even distance 0.
    const std::int32_t reach = object ? object->Get_Empire_Value_A() : 0;
    if (reach != 0 && reach >= TSystem_List::Get_Sector_Distance(object->Sector, sector))
      return true;
  }
  return false;
}
