// The end-of-turn repair: each place's repair capacity goes to the empire's
// damaged ships and carried units and facilities there.

#include <algorithm>
#include <array>
#include <vector>

#include "core/GameStringUtilities.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/EndTurn_Repair.h"

namespace {

// Component points, cargo unit points and cargo facility points.
using TRepair_Points = std::array<double, 3>;

TSpace_Object* Object(std::int32_t id) {
  return Space_Object_List->Get_Object_By_ID(id);
}

// Position of the ship's general type in the vehicle repair order; names
// not listed come last.
std::size_t Repair_Rank(const TEmpire& empire, const TSpace_Object& object) {
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  const TStream_String_List& order = empire.Repair_Priorities_2;
  const std::string type = design ? design->General_Type : std::string();
  const auto found = std::find_if(order.begin(), order.end(), [&](const std::string& name) {
    return Compare_Text_No_Case(name, type) == 0;
  });
  // With three names in the order, a type matching the second gives 1 and an unlisted type gives
  // 3, so a lower rank is served earlier. When a name is listed twice, its first position counts.
  return static_cast<std::size_t>(found - order.begin());
}

// Each family of the component repair order in turn, then any component.
void Repair_Ship(const TEmpire& empire, TSpace_Object& ship, double& points) {
  for (const std::string& family : empire.Repair_Priorities_1)
    if (points > 0) ship.Repair_Components(family, points);
  if (points > 0) ship.Repair_Components(std::string(), points);
}

// Sorts the group in place, then spends three separate pools on it: points[0] on components,
// points[2] on carried facilities, points[1] on carried units. What is left in one pool never
// moves to another.
void Repair_Group(std::uint16_t player, const TEmpire& empire, std::vector<TSpace_Object*>& group,
                  TRepair_Points& points) {
  // The sort is stable, so ships of equal rank keep the order in which they were collected.
  std::stable_sort(group.begin(), group.end(), [&](TSpace_Object* a, TSpace_Object* b) {
    return Repair_Rank(empire, *a) < Repair_Rank(empire, *b);
  });
  // A ship early in the order can use up the pool and leave nothing for those behind it.
  for (TSpace_Object* object : group)
    if (points[0] > 0 && object->Get_Total_Component_Damage() > 0)
      Repair_Ship(empire, *object, points[0]);
  for (TSpace_Object* object : group)
    if (TCargo_Item_List* cargo = object->Get_Cargo(); cargo && points[2] > 0)
      cargo->Repair_Facilities(player, points[2]);
  for (TSpace_Object* object : group)
    if (TCargo_Item_List* cargo = object->Get_Cargo(); cargo && points[1] > 0)
      cargo->Repair_Units(player, points[1]);
}

}  // namespace

void End_Turn_Repair(std::uint16_t player, TEmpire& empire) {
  if (!Space_Object_List || !System_List) return;
  TLongintList candidates, items;
  Space_Object_List->Get_Player_Damaged_Ship_IDs(player, candidates, items);
  std::vector<TSpace_Object*> remaining;
  // An object is kept once even if its id is listed again; otherwise it would stand twice in its
  // group.
  for (int n = 1; n <= candidates.Count(); ++n)
    if (TSpace_Object* object = Object(candidates.Get_Item(n));
        object && std::find(remaining.begin(), remaining.end(), object) == remaining.end())
      remaining.push_back(object);
  // Each round takes one place's objects out of the list, so an object is handled in one group per
  // call.
  while (!remaining.empty()) {
    TSpace_Object* first = remaining.front();
    const std::int32_t system_id = first->System;
    const std::int32_t location = first->Sector;
    // The test against `first` keeps the group from being empty, so the list shrinks each round
    // and the loop ends.
    const auto here = std::stable_partition(remaining.begin(), remaining.end(), [&](auto* o) {
      return o == first || o->Occupies_Sector(system_id, location);
    });
    // Copied before the erase, which invalidates `here`.
    std::vector<TSpace_Object*> group(remaining.begin(), here);
    remaining.erase(remaining.begin(), here);
    TSystem* system = System_List->Get_System(system_id);
    // The group has already left the list, so it simply goes without repair.
    if (!system) continue;
    std::array<std::int32_t, 3> values{};
    system->Get_Sector_Repair_Values(player, location, values[0], values[1], values[2]);
    // Points are fetched anew for each group, and what a group leaves unspent is dropped.
    TRepair_Points points{double(values[0]), double(values[1]), double(values[2])};
    Repair_Group(player, empire, group, points);
  }
}
