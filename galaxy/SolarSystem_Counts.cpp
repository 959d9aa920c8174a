// What a star system counts of the objects it holds: stars, ships the
// players own or see, planets open to a race, flagged planet sizes, the
// owners in a sector and the facilities a player carries or has queued.

#include "core/Global.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystem_Walks.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetSize.h"

namespace {

// Steps from a star below which no homeworld is placed.
constexpr std::int32_t Star_Keep_Away_Steps = 3;

bool Is_Kind(const TSpace_Object& object, std::uint8_t kind) {
  return object.Get_Kind() == kind;
}

}  // namespace

std::int32_t TSystem::Count_Stars() const {
  return System_Walks::Count_Objects(
      *this, [](const TSpace_Object& object) { return Is_Kind(object, Space_Object_Kind::Star); });
}

// The limit itself is allowed: a location 2 steps from a star is near, one 3 steps away is not.
bool TSystem::Is_Near_Star(std::int32_t location) const {
  return System_Walks::Has_Object(*this, [&](const TSpace_Object& object) {
    return Is_Kind(object, Space_Object_Kind::Star) &&
           TGame_Settings::Get_Location_Distance(object.Sector, location) < Star_Keep_Away_Steps;
  });
}

// Takes no account of who can see the ships, unlike Count_Visible_Ships.
std::int32_t TSystem::Count_Player_Ships(int player) const {
  return System_Walks::Count_Objects(*this, [&](const TSpace_Object& object) {
    return Is_Kind(object, Space_Object_Kind::Ship) && object.Get_Owner_Empire() == player;
  });
}

// Sorts the ships the player can see by political status. Ships of owners that are neither
// friendly nor hostile enter neither count, so the two need not add up to the ships in sight.
void TSystem::Count_Visible_Ships(int player, std::int32_t& friendly, std::int32_t& hostile) const {
  // Set before the empire is looked up, so an unknown player leaves both counts at 0.
  friendly = hostile = 0;
  const TEmpire* empire = System_Walks::Find_Empire(player);
  if (!empire) return;
  const TPolitical_Status& status = empire->Get_Political_Status();
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    // Ships without an owner are dropped, as there is no status to ask about, and so are those
    // below visibility level 2, the threshold the other visible-object queries use too.
    if (!Is_Kind(*object, Space_Object_Kind::Ship) || owner == 0 ||
        object->Get_Visibility(static_cast<std::uint16_t>(player)) < 2)
      continue;
    // The player's own ships are matched by number first, so the result does not depend on a
    // status toward oneself.
    if (owner == player || status.Is_Friendly_To(Political_Target_Empire, owner))
      ++friendly;
    else if (status.Is_Hostile_To(Political_Target_Empire, owner))
      ++hostile;
  }
}

// Unowned planets count when this empire can live on their physical type and atmosphere.
// Visibility is asked for only with seen_only; without it, planets the player has not seen are
// included. An unknown player gets 0.
std::int32_t TSystem::Count_Colonisable_Planets(int player, bool seen_only) const {
  const TEmpire* empire = System_Walks::Find_Empire(player);
  if (!empire) return 0;
  return System_Walks::Count_Objects(*this, [&](TSpace_Object& object) {
    return Is_Kind(object, Space_Object_Kind::Planet) && object.Get_Owner_Empire() == 0 &&
           (!seen_only || object.Get_Visibility(static_cast<std::uint16_t>(player)) >= 2) &&
           empire->Can_Live_On(object.Get_Physical_Type(), object.Get_Type_Atmosphere());
  });
}

std::int32_t TSystem::Count_Planets_Of_Flagged_Size() const {
  return System_Walks::Count_Objects(*this, [](const TSpace_Object& object) {
    // Objects of every kind are asked for a planet size; those whose size is not found give null
    // and are left out.
    const TPlanet_Size* size = Get_Planet_Size(object.Get_Planet_Size());
    return size && size->Excluded;
  });
}

void TSystem::Get_Sector_Owners(std::int32_t location, TPlayer_Flags& flags,
                                bool detectors_only) const {
  flags = {};
  for (const TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    // The range test protects the array access below it, because owner 0 would otherwise write to
    // position -1.
    if (owner >= 1 && owner <= System_Player_Count && object->Occupies_Sector(ID, location) &&
        (!detectors_only || object->Can_Detect()))
      flags[owner - 1] = true;
  }
}

bool TSystem::Has_Player_Constructor_In_Sector(int player, std::int32_t location) const {
  return System_Walks::Has_Object(*this, [&](const TSpace_Object& object) {
    // The object must belong to the player and occupy the sector in this system, and its
    // construction queue must be active; merely owning a queue is not enough.
    return object.Get_Owner_Empire() == player && object.Occupies_Sector(ID, location) &&
           object.Has_Active_Construction_Queue();
  });
}

// Adds up the matches in the player's cargo lists, so it covers facilities already carried; those
// still under construction are counted by the queue methods below.
std::int32_t TSystem::Count_Player_Facilities_Of_Type(int player, std::int32_t facility_id) const {
  return System_Walks::Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    return cargo.Count_Facility(facility_id);
  });
}

std::int32_t TSystem::Count_Player_Queued_Facilities_With_Ability(int player,
                                                                  std::uint16_t ability) const {
  // The player number is used twice: to choose which queues are walked, and again by the queue
  // when it judges the ability.
  return System_Walks::Sum_Player_Queues(*this, player, [&](const TConstruction_Queue& queue) {
    return queue.Count_Facilities_With_Ability(static_cast<std::uint16_t>(player), ability);
  });
}

std::int32_t TSystem::Count_Player_Queued_Facilities_Named(int player,
                                                           const std::string& name) const {
  return System_Walks::Sum_Player_Queues(*this, player, [&](const TConstruction_Queue& queue) {
    return queue.Count_Facilities_Named(name);
  });
}
