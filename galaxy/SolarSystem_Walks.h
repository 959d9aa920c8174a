#pragma once

// The walks over a star system's objects that its queries share: the ids
// that pass a test, in object order, and sums over the objects.

#include <cstdint>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceObj.h"

namespace System_Walks {

inline const TEmpire* Find_Empire(int player) {
  return Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

template <typename Select>
void Collect_Ids(const TSystem& system, TLongintList& ids, Select select) {
  ids.Clear();
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    if (TSpace_Object* object = system.Get_Object(n); select(*object)) ids.Add(object->Id);
}

template <typename Select>
void Collect_Sector_Ids(const TSystem& system, std::int32_t location, TLongintList& ids,
                        Select select) {
  Collect_Ids(system, ids, [&](TSpace_Object& object) {
    return object.Occupies_Sector(system.ID, location) && select(object);
  });
}

// The player's objects standing in the system (not only covering it) that
// pass the test.
template <typename Select>
void Collect_Player_Ids(const TSystem& system, int player, TLongintList& ids, Select select) {
  Collect_Ids(system, ids, [&](TSpace_Object& object) {
    return object.Get_Owner_Empire() == player && object.System == system.ID && select(object);
  });
}

template <typename Select>
std::int32_t Count_Objects(const TSystem& system, Select select) {
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    if (select(*system.Get_Object(n))) ++count;
  return count;
}

template <typename Select>
bool Has_Object(const TSystem& system, Select select) {
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    if (select(*system.Get_Object(n))) return true;
  return false;
}

// The sum of a count over one part (cargo list, construction queue) of each
// of the player's objects that has it.
template <typename Part, typename Count>
std::int32_t Sum_Player_Parts(const TSystem& system, int player, Part part, Count count) {
  std::int32_t sum = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object* object = system.Get_Object(n);
    if (const auto* held = part(*object); held && object->Get_Owner_Empire() == player)
      sum += count(*held);
  }
  return sum;
}

template <typename Count>
std::int32_t Sum_Player_Cargo(const TSystem& system, int player, Count count) {
  return Sum_Player_Parts(
      system, player, [](const TSpace_Object& object) { return object.Get_Cargo(); }, count);
}

template <typename Count>
std::int32_t Sum_Player_Queues(const TSystem& system, int player, Count count) {
  return Sum_Player_Parts(
      system, player, [](const TSpace_Object& object) { return object.Get_Construction_Queue(); },
      count);
}

}  // namespace System_Walks
