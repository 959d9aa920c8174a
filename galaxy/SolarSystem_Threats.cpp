// What a star system answers about threats: whether an empire treats
// another as an enemy here, where the player's enemies stand, and whether
// space combat is due in a sector.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystem_Walks.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// Sets the flags, by sector index, of the sectors of the system the object
// occupies. An object of radius 1 occupies only its own sector, whose flag
// is found by its index; a larger one is tested at every sector.
void Flag_Occupied_Sectors(const TSpace_Object& object, std::int32_t system,
                           std::vector<bool>& flags) {
  // The object list can also hold objects that only cover this system from another one; those flag
  // nothing here.
  if (object.System != system) return;
  if (object.Get_Sector_Radius() > 1) {
    // Sectors an earlier object has already flagged are skipped, which spares the occupancy test.
    // A flag is never taken back, so the order of the objects does not matter.
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (!flags[i] && object.Occupies_Sector(
                           system, Game_Settings->Get_Index_Location(static_cast<std::int32_t>(i))))
        flags[i] = true;
    return;
  }
  // The index is turned back into a location and compared, so a sector that has no index of its
  // own cannot flag the sector whose index it was given. Negative indexes and those beyond the
  // flags are dropped as well.
  const std::int32_t index = Game_Settings->Get_Location_Index(object.Sector);
  if (index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
      Game_Settings->Get_Index_Location(index) == object.Sector)
    flags[static_cast<std::size_t>(index)] = true;
}

}  // namespace

bool TSystem::Has_Player_Colony(int player) const {
  const std::vector<TColony_Entry>& colonies = m_colonies();
  return std::any_of(colonies.begin(), colonies.end(),
                     [&](const TColony_Entry& entry) { return entry.Owner == player; });
}

// The judgement is one-sided: only the political status of the first empire is asked, so swapping
// the two may change the answer. A colony of either one in this system is passed on as 1, and an
// answer of 0 means enemy. An unknown empire treats nobody as an enemy.
bool TSystem::Treats_As_Enemy(int empire, int other) const {
  const TEmpire* holder = System_Walks::Find_Empire(empire);
  if (!holder) return false;
  const bool colony = Has_Player_Colony(empire) || Has_Player_Colony(other);
  std::uint8_t by = 0;
  return holder->Get_Political_Status().Check_Combat_Element(other, colony ? 1 : 0, by) == 0;
}

// Covers the tests that need no politics: the object has another owner, is active if asked, and is
// seen by the player at level 3 or more. Callers must still ask Treats_As_Enemy before they count
// the object as an enemy.
bool TSystem::m_may_be_enemy(TSpace_Object& object, int player, bool active_only) const {
  const int owner = object.Get_Owner_Empire();
  if (owner == 0 || owner == player) return false;
  if (active_only && (!object.Is_Vehicle_Or_Planet() || object.Is_Inactive())) return false;
  return object.Get_Visibility(static_cast<std::uint16_t>(player)) >= 3;
}

bool TSystem::Is_Enemy_In_Sector(std::int32_t location, int player, bool active_only) const {
  if (!System_Walks::Find_Empire(player)) return false;
  for (TSpace_Object* object : m_objects)
    if (object->Occupies_Sector(ID, location) && m_may_be_enemy(*object, player, active_only) &&
        Treats_As_Enemy(player, object->Get_Owner_Empire()))
      return true;
  return false;
}

// Works in two steps: first the enemies are picked, then their sectors are flagged. A negative
// count gives an empty result, and without the empire or the game settings every flag stays false.
std::vector<bool> TSystem::Get_Enemy_Sector_Flags(std::int32_t count, int player,
                                                  bool active_only) const {
  std::vector<bool> flags(static_cast<std::size_t>(std::max(count, 0)), false);
  if (!System_Walks::Find_Empire(player) || !Game_Settings) return flags;
  std::map<int, bool> enemy;  // by owner
  std::vector<const TSpace_Object*> enemies;
  for (TSpace_Object* object : m_objects) {
    if (!m_may_be_enemy(*object, player, active_only)) continue;
    const int owner = object->Get_Owner_Empire();
    auto found = enemy.find(owner);
    // The political answer is kept per owner, so ten objects of empire 3 cost one check instead of
    // ten.
    if (found == enemy.end()) found = enemy.emplace(owner, Treats_As_Enemy(player, owner)).first;
    if (found->second) enemies.push_back(object);
  }
  for (const TSpace_Object* object : enemies) Flag_Occupied_Sectors(*object, ID, flags);
  return flags;
}

// Unlike Get_Enemy_Sector_Flags, this marks only the sector an object is placed in, so an object
// of a larger radius still sets one flag. The caller's count and map are both overwritten, even
// when the player has no empire.
void TSystem::Get_Enemy_Sector_Map(std::int32_t& count, std::vector<bool>& map, bool active_only,
                                   int player) const {
  count = Game_Settings ? Game_Settings->Get_Sector_Count() : 0;
  map.assign(static_cast<std::size_t>(std::max(count, 0)), false);
  if (!System_Walks::Find_Empire(player)) return;
  std::array<std::optional<bool>, System_Player_Count + 1> enemy;
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    // The upper bound on the owner is tested before the owner is used as an index into the array
    // of answers.
    if (owner > System_Player_Count || !m_may_be_enemy(*object, player, active_only)) continue;
    if (!enemy[owner]) enemy[owner] = Treats_As_Enemy(player, owner);
    const std::int32_t index = Game_Settings->Get_Location_Index(object->Sector);
    if (*enemy[owner] && index >= 0 && index < count) map[static_cast<std::size_t>(index)] = true;
  }
}

// Combat is due when some player present has an active object other than a planet, sees an object
// of another player present at level 3 or more, and treats that player as an enemy. One such
// direction is enough.
bool TSystem::Is_Space_Combat_Due(std::int32_t location, bool& all_computer) const {
  all_computer = false;
  const int players = std::min<int>(Number_Of_Players, System_Player_Count);
  // One entry more than there are players, so that player numbers from 1 index the tables
  // directly.
  std::array<bool, System_Player_Count + 1> present{}, armed{};
  std::array<std::array<bool, System_Player_Count + 1>, System_Player_Count + 1> sees{};
  std::vector<TSpace_Object*> owned;
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    if (owner < 1 || owner > System_Player_Count || !object->Occupies_Sector(ID, location))
      continue;
    owned.push_back(object);
    present[owner] = true;
    // A player with only planets or dormant objects here can be a target but cannot bring about
    // the combat.
    if (!object->Is_Dormant() && object->Get_Kind() != Space_Object_Kind::Planet)
      armed[owner] = true;
  }
  // The players present, ascending: most sectors hold one or two.
  std::vector<int> here;
  for (int i = 1; i <= players; ++i)
    if (present[i]) here.push_back(i);
  for (TSpace_Object* object : owned)
    for (const int i : here)
      if (object->Get_Visibility(static_cast<std::uint16_t>(i)) >= 3)
        sees[i][object->Get_Owner_Empire()] = true;
  bool combat = false;
  // Say player 2 has only a planet here and player 5 a ship. The pair 2 against 5 fails because 2
  // is not armed; the pair 5 against 2 passes if 5 sees the planet and treats 2 as an enemy.
  // Politics is asked last, and both loops stop at the first hit.
  for (auto i = here.begin(); i != here.end() && !combat; ++i)
    for (auto a = here.begin(); a != here.end() && !combat; ++a)
      combat = *a != *i && sees[*i][*a] && armed[*i] && Treats_As_Enemy(*i, *a);
  if (!combat) return false;
  // Everyone present counts here, not only the two sides that set off the combat: one empire that
  // is not run by the computer clears the flag, even as a bystander.
  all_computer = true;
  for (const int i : here)
    if (const TEmpire* empire = System_Walks::Find_Empire(i);
        empire && !empire->Is_Computer_Controlled())
      all_computer = false;
  return true;
}
