// What a star system answers about the objects it holds: which objects
// stand in a sector, the player's vehicles, builders, homeworlds and
// facilities, and whether an enemy stands in a sector.

#include <algorithm>
#include <array>
#include <vector>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceObj.h"

namespace {

template <typename Select>
void Collect_Ids(const TSystem& system, TLongintList& ids, Select select) {
  ids.Clear();
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    if (const TSpace_Object* object = system.Get_Object(n); select(*object)) ids.Add(object->Id);
}

template <typename Select>
void Collect_Sector_Ids(const TSystem& system, std::int32_t location, TLongintList& ids,
                        Select select) {
  Collect_Ids(system, ids, [&](const TSpace_Object& object) {
    return object.Occupies_Sector(system.ID, location) && select(object);
  });
}

// The player's objects standing in the system (not only covering it) that
// pass the test.
template <typename Select>
void Collect_Player_Ids(const TSystem& system, int player, TLongintList& ids, Select select) {
  Collect_Ids(system, ids, [&](const TSpace_Object& object) {
    return object.Get_Owner_Empire() == player && object.System == system.ID && select(object);
  });
}

// The sum of a count over the cargo of the player's objects.
template <typename Count>
std::int32_t Sum_Player_Cargo(const TSystem& system, int player, Count count) {
  std::int32_t sum = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object* object = system.Get_Object(n);
    if (const TCargo_Item_List* cargo = object->Get_Cargo();
        cargo && object->Get_Owner_Empire() == player)
      sum += count(*cargo);
  }
  return sum;
}

}  // namespace

void TSystem::Get_Sector_Object_IDs(std::int32_t location, TLongintList& ids) const {
  Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object&) { return true; });
}

void TSystem::Get_Sector_Minable_IDs(std::int32_t location, TLongintList& ids) const {
  Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    return (kind == Space_Object_Kind::Planet || kind == Space_Object_Kind::Asteroids) &&
           object.Can_Be_Mined();
  });
}

void TSystem::Get_Player_Vehicle_IDs(int player, TLongintList& ids) const {
  Collect_Player_Ids(*this, player, ids, [](const TSpace_Object& object) {
    return object.Is_Ship_Kind() || object.Is_Unit_Group_Asset();
  });
}

void TSystem::Get_Player_Constructor_IDs(int player, TLongintList& ids) const {
  Collect_Player_Ids(*this, player, ids,
                     [](const TSpace_Object& object) { return object.Can_Construct(); });
}

TSpace_Object* TSystem::Get_Habitable_Object_In_Sector(std::int32_t location) const {
  for (std::int32_t n = 1; n <= Get_Object_Count(); ++n)
    if (TSpace_Object* object = Get_Object(n);
        object->Occupies_Sector(ID, location) && object->Is_Habitable_Type())
      return object;
  return nullptr;
}

std::int32_t TSystem::Count_Homeworlds(int player, bool others) const {
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= Get_Object_Count(); ++n) {
    const TSpace_Object* object = Get_Object(n);
    const TPlanet_Owner* colony = object->Is_Colonized() ? object->Get_Planet_Owner() : nullptr;
    if (colony && colony->Homeworld &&
        (others ? colony->Owner != 0 && colony->Owner != player : colony->Owner == player))
      ++count;
  }
  return count;
}

std::int32_t TSystem::Count_Player_Facilities_With_Ability(int player,
                                                           std::uint16_t ability) const {
  return Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    return cargo.Count_Facilities_With_Ability_Of(static_cast<std::uint16_t>(player), ability);
  });
}

std::int32_t TSystem::Count_Player_Facilities_Named(int player, const std::string& name) const {
  return Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    return cargo.Count_Facilities_Named(name);
  });
}

bool TSystem::Has_Player_Colony(int player) const {
  for (std::int32_t n = 1; n <= Get_Object_Count(); ++n)
    if (m_player_colony(n, player)) return true;
  return false;
}

bool TSystem::Treats_As_Enemy(int empire, int other) const {
  const TEmpire* holder = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (!holder) return false;
  const bool colony = Has_Player_Colony(empire) || Has_Player_Colony(other);
  std::uint8_t by = 0;
  return holder->Get_Political_Status().Check_Combat_Element(other, colony ? 1 : 0, by) == 0;
}

bool TSystem::Is_Enemy_In_Sector(std::int32_t location, int player, bool active_only) const {
  if (!Empire_List || !Empire_List->Get_Empire(player)) return false;
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    if (owner == 0 || owner == player || !object->Occupies_Sector(ID, location)) continue;
    if (active_only && (!object->Is_Vehicle_Or_Planet() || object->Is_Inactive())) continue;
    if (object->Get_Visibility(static_cast<std::uint16_t>(player)) >= 3 &&
        Treats_As_Enemy(player, owner))
      return true;
  }
  return false;
}

bool TSystem::Is_Space_Combat_Due(std::int32_t location, bool& all_computer) const {
  all_computer = false;
  const int players = std::min<int>(Number_Of_Players, System_Player_Count);
  std::array<bool, System_Player_Count + 1> present{}, armed{};
  std::array<std::array<bool, System_Player_Count + 1>, System_Player_Count + 1> sees{};
  std::vector<TSpace_Object*> owned;
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    if (owner < 1 || owner > System_Player_Count || !object->Occupies_Sector(ID, location))
      continue;
    owned.push_back(object);
    present[owner] = true;
    if (!object->Is_Dormant() && object->Get_Kind() != Space_Object_Kind::Planet)
      armed[owner] = true;
  }
  for (TSpace_Object* object : owned)
    for (int i = 1; i <= players; ++i)
      if (present[i] && object->Get_Visibility(static_cast<std::uint16_t>(i)) >= 3)
        sees[i][object->Get_Owner_Empire()] = true;
  bool combat = false;
  for (int i = 1; i <= players && !combat; ++i)
    for (int a = 1; a <= players && !combat; ++a)
      combat =
          a != i && present[i] && present[a] && sees[i][a] && armed[i] && Treats_As_Enemy(i, a);
  if (!combat) return false;
  all_computer = true;
  for (int i = 1; i <= players; ++i)
    if (const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(i) : nullptr;
        present[i] && empire && !empire->Is_Computer_Controlled())
      all_computer = false;
  return true;
}
