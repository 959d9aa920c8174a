// The searches of the system list over the warp network: the nearest
// unexplored warp point, the nearest planet that can resupply a ship and
// the nearest object offering the abilities 176 to 178, each measured in
// route moves to the searcher's place.

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// A candidate of the supply search with its stores.
struct TSupply_Candidate {
  // The stores are read once, when the candidate is made, and then serve both the choice of pass
  // and the score.
  TSpace_Object* Planet;
  double Supplies, Ordnance;
};

// The owner record is asked for only when the object is colonized, and a missing record counts as
// no colony.
bool Is_Player_Colony(const TSpace_Object& object, int player) {
  const TPlanet_Owner* colony = object.Is_Colonized() ? object.Get_Planet_Owner() : nullptr;
  return colony && colony->Owner == player;
}

// Whether a supply candidate serves in the pass: 1 both stores, 2 supplies,
// 3 supplies made each turn.
bool Qualifies(const TSupply_Candidate& c, int pass) {
  switch (pass) {
    case 1:
      return c.Supplies > 0 && c.Ordnance > 0;
    case 2:
      return c.Supplies > 0;
    // Pass 3 ignores the stores, so a planet whose stores are empty can still serve if it
    // generates supplies.
    default:
      return c.Planet->Get_Supply_Generation() > 0;
  }
}

}  // namespace

std::vector<TSpace_Object*> TSystem_List::m_supply_colonies(int player) const {
  std::vector<TSpace_Object*> found;
  auto gather = [&](int owner, bool explored_only) {
    for (const auto& system : m_systems) {
      // The exploration test is about the searching player, also when the colonies of another
      // owner are gathered.
      if (explored_only && !system->Is_Explored_By_Player(player)) continue;
      for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n)
        if (TSpace_Object* object = system->Get_Object(n); Is_Player_Colony(*object, owner))
          found.push_back(object);
    }
  };
  // The player's own colonies come first and need no explored system. The order matters, because
  // the supply search keeps the earlier of two candidates with equal scores.
  gather(player, false);
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  for (int i = 1; empire && i <= Number_Of_Players; ++i) {
    std::uint8_t by = 0;
    // Other empires' colonies are added only when the player's political status gives a nonzero
    // answer for that empire, and then only those in systems the player has explored. The value
    // returned through by is not used.
    if (i != player && Empire_List->Get_Empire(i) &&
        empire->Get_Political_Status().Check_Query_2(i, by) != 0)
      gather(i, true);
  }
  return found;
}

bool TSystem_List::Find_Nearest_Unexplored_Warp_Point(
    int player, std::int32_t system_id, std::int32_t location, std::int32_t& found_system,
    std::int32_t& found_location, std::int32_t& warp_point_id, bool explored_only) {
  // The results are zeroed first, so a failed search leaves 0 in all three, and a nonzero
  // warp_point_id is what marks success.
  found_system = found_location = warp_point_id = 0;
  std::uint16_t best = No_Route;
  for (const auto& system : m_systems) {
    if (!system->Is_Explored_By_Player(player)) continue;
    for (std::int32_t n = 1; n <= system->Get_Warp_Link_Count(); ++n) {
      TSpace_Object* point =
          Space_Object_List ? Space_Object_List->Get_Object_By_ID(system->Get_Warp_Link_Object(n))
                            : nullptr;
      TSystem* destination = Get_System(system->Get_Warp_Link_Destination(n));
      // The point must have a visibility above 1 for the player and lead to a positive system id
      // that is not explored. A destination id that is not in the list passes as unexplored.
      if (!point || point->Get_Visibility(static_cast<std::uint16_t>(player)) <= 1 ||
          system->Get_Warp_Link_Destination(n) <= 0 ||
          (destination && destination->Is_Explored_By_Player(player)))
        continue;
      const std::uint16_t moves =
          Get_Route_Distance(system_id, location, system->ID, point->Sector, explored_only, player);
      // Since best starts at No_Route, this also drops points that cannot be reached. The orders
      // are counted only for points nearer than the best so far, and a point that already has one
      // of the player's warp orders is left out, which spreads several searching ships over
      // different points.
      if (moves >= best ||
          Space_Object_List->Count_Orders(static_cast<std::uint16_t>(player), ORDER_WARP,
                                          system->ID, point->Sector, point->Id) > 0)
        continue;
      best = moves;
      found_system = system->ID;
      found_location = point->Sector;
      warp_point_id = point->Id;
    }
  }
  return warp_point_id != 0;
}

// Tries the passes in turn and goes on to the next, less demanding one only when the last accepted
// no planet. A planet turned down because of enemies does not count as accepted. The result says
// that a planet was accepted, not that it can be reached: without a route, move_count is No_Route.
bool TSystem_List::Find_Nearest_Supply_Planet(int player, std::int32_t system_id,
                                              std::int32_t location, std::int32_t& found_system,
                                              std::int32_t& found_location,
                                              std::uint16_t& move_count, bool explored_only,
                                              bool avoid_enemies) {
  found_system = found_location = 0;
  move_count = No_Route;
  std::vector<TSupply_Candidate> candidates;
  for (TSpace_Object* planet : m_supply_colonies(player))
    candidates.push_back(
        {planet, planet->Get_Transferable_Supplies(), planet->Get_Transferable_Ordnance()});
  // Higher than any score can be, since the moves fit in 16 bits and the stores only lower the
  // score. The first accepted planet therefore always fills the results.
  float best_score = 999999.0f;
  bool found = false;
  for (int pass = 1; pass <= 3 && !found; ++pass) {
    for (const TSupply_Candidate& c : candidates) {
      const TSpace_Object& planet = *c.Planet;
      const TSystem* system = Get_System(planet.System);
      if (!Qualifies(c, pass) ||
          (avoid_enemies && system && system->Is_Enemy_In_Sector(planet.Sector, player, true)))
        continue;
      const std::uint16_t moves = Get_Route_Distance(system_id, location, planet.System,
                                                     planet.Sector, explored_only, player);
      // Large stores make up for distance, one move for each 10000 units. A planet 5 moves away
      // with 20000 supplies and 10000 ordnance scores 5 - 2 - 1 = 2 and beats one 3 moves away
      // with 1000 of each, which scores 2.8.
      const float score = static_cast<float>(moves) - static_cast<float>(c.Supplies) / 10000.0f -
                          static_cast<float>(c.Ordnance) / 10000.0f;
      found = true;
      if (score >= best_score) continue;
      best_score = score;
      // The plain number of moves is reported, not the score that decided the choice.
      move_count = moves;
      found_system = planet.System;
      found_location = planet.Sector;
    }
  }
  return found;
}

bool TSystem_List::Find_Nearest_Ability_176_Object(int player, std::int32_t system_id,
                                                   std::int32_t location,
                                                   std::int32_t& found_system,
                                                   std::int32_t& found_location,
                                                   bool explored_only) {
  found_system = found_location = 0;
  if (!Space_Object_List) return false;
  TLongintList ids;
  Space_Object_List->Get_Player_Ability_176_Object_IDs(static_cast<std::uint16_t>(player), ids);
  std::vector<const TSpace_Object*> fixed, moving;
  // Ids that no longer yield an object are skipped. The rest are split by whether the object can
  // move at all.
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
      (object->Get_Movement_Maximum() == 0 ? fixed : moving).push_back(object);
  // Objects that cannot move are preferred as a group: if there is even one, moving objects are
  // not considered, however near they are and even if no fixed one can be reached.
  const std::vector<const TSpace_Object*>& pass = fixed.empty() ? moving : fixed;
  std::uint16_t best = No_Route;
  for (const TSpace_Object* object : pass) {
    const std::uint16_t moves = Get_Route_Distance(system_id, location, object->System,
                                                   object->Sector, explored_only, player);
    // An object without a route never gets past this test, as best starts at No_Route. If none has
    // a route, the results stay 0 and the search returns false. Of equally near objects the first
    // in the id list wins.
    if (moves >= best) continue;
    best = moves;
    found_system = object->System;
    found_location = object->Sector;
  }
  return best < No_Route;
}
