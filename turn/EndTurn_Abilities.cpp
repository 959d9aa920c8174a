// The per-turn abilities of one empire's objects, colonies and fleets.

#include <cmath>

#include "core/Global.h"
#include "core/Whole_Numbers.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/EndTurn_Abilities.h"

namespace {

constexpr std::uint16_t Ability_Crew_Experience = 149;
constexpr std::uint16_t Ability_Fleet_Experience = 55;
constexpr std::uint16_t Ability_Supplies_Per_Star = 154;
constexpr std::uint16_t Ability_Happiness = 97;
constexpr std::uint16_t Ability_Population = 95;
constexpr std::uint16_t End_Turn_Ability_Cure = 82;
constexpr std::uint16_t Ability_Resource_Values = 103;
constexpr std::uint16_t Ability_Conditions = 91;
// Fleets are asked about by their place.
constexpr std::uint8_t Fleet_Source = 29;
// Planet values change on every tenth turn.
constexpr std::int32_t Planet_Value_Interval = 10;

// System_List is used unchecked; End_Turn_Execute_Abilities returns early when it is missing.
TGalaxy_Abilities& Galaxy() {
  return System_List->Get_Abilities();
}

TSpace_Object* Object(std::int32_t id) {
  return Space_Object_List->Get_Object_By_ID(id);
}

// Sets the source that later ability queries answer for. Highest takes no object, so this must be
// called again before asking about another one.
void Point_At(std::uint16_t player, TSpace_Object& object) {
  Galaxy().Set_Source(player, object.System, object.Sector, Ability_Owner::Space_Object, &object);
}

std::int32_t Highest(std::uint16_t player, std::uint16_t type) {
  return Truncated_Longint(Galaxy().Get_Ability_Highest(player, type, 1, 0));
}

// The player's objects in the system, in the sector when it is above 0.
std::vector<TSpace_Object*> Player_Objects(const TSystem& system, std::uint16_t player,
                                           std::int32_t sector) {
  // The matches are gathered into a list of their own, so callers can change the objects without
  // walking the system's list at the same time.
  std::vector<TSpace_Object*> objects;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    TSpace_Object* object = system.Get_Object(n);
    if (object && object->Get_Owner_Empire() == player && (sector <= 0 || object->Sector == sector))
      objects.push_back(object);
  }
  return objects;
}

void Add_Fleet_Experience(TEmpire& empire, std::int32_t system, std::int32_t sector,
                          std::int32_t experience) {
  // Fleets are matched by system and sector, not by their members, so every used fleet of the
  // empire at the place gains.
  TEmpire_Fleet_List& fleets = empire.Get_Fleets();
  for (int id = 1; id <= fleets.Count(); ++id)
    if (TFleet* fleet = fleets.Get_Fleet(id);
        fleet && !fleet->Is_Unused() && fleet->System == system && fleet->Location == sector)
      fleet->Add_Experience(experience);
}

// An object's abilities reach the objects and fleets of its sector, and its
// stars' supplies reach the object.
void Object_Abilities(std::uint16_t player, TEmpire& empire, TSpace_Object& object) {
  TSystem* system = System_List->Get_System(object.System);
  // An object whose system is not found gives and receives nothing.
  if (!system) return;
  Point_At(player, object);
  // The object's own sector is searched, so an active object also receives its own bonus. Bonuses
  // of several objects add up: two that each answer 3 give every active object there 6.
  if (const std::int32_t experience = Highest(player, Ability_Crew_Experience); experience > 0)
    for (TSpace_Object* other : Player_Objects(*system, player, object.Sector))
      if (!other->Is_Inactive()) other->Add_Experience(experience);
  if (const std::int32_t experience = Highest(player, Ability_Fleet_Experience); experience > 0)
    Add_Fleet_Experience(empire, object.System, object.Sector, experience);
  // Read as a total and kept as a real number, unlike the experience amounts, which are the
  // highest ones cut to whole numbers. With 20 per star and 3 stars the object receives 60.
  const double per_star = Galaxy().Get_Ability_Total(player, Ability_Supplies_Per_Star, 1, 0);
  if (per_star > 0 && system->Count_Stars() * per_star > 0)
    object.Add_Supplies(true, 1, system->Count_Stars() * per_star);
}

void Colony_Abilities(std::uint16_t player, TSpace_Object& planet) {
  // All the queries below ask about this planet, so the source must be set before the first of
  // them.
  Point_At(player, planet);
  TPlanet_Owner* colony = planet.Get_Planet_Owner();
  if (!colony) return;
  // The sign is turned round: an ability of 5 is applied as -5, and 0 is skipped.
  if (const std::int32_t happiness = Highest(player, Ability_Happiness); happiness != 0)
    colony->Apply_Happiness(-happiness);
  colony->Calm_Population();
  // A negative amount removes people and a positive one adds them: -3 takes 3 away, while 3 grows
  // the population by 3 with the planet's maximum handed along as the limit.
  if (const std::int32_t change = Highest(player, Ability_Population); change < 0)
    colony->Cargo.Remove_Population(-change, true);
  else if (change > 0)
    colony->Cargo.Grow_Population(change, planet.Get_Maximum_Population());
  // The cure must be at least as strong as the plague: level 3 needs a cure of 3 or more. A level
  // of 0 asks for no cure.
  if (colony->Plague_Level > 0 && Highest(player, End_Turn_Ability_Cure) >= colony->Plague_Level)
    colony->Cure_Plague(player, true);
  if (Current_Game_Date % Planet_Value_Interval == 0) {
    // Both abilities are percentages added to 100: 5 scales to 105 percent, -10 to 90, and no
    // ability gives plain 100.
    planet.Scale_Resource_Values(100 + Highest(player, Ability_Resource_Values), true);
    planet.Scale_Conditions(100 + Highest(player, Ability_Conditions), true);
  }
}

void System_Abilities(std::uint16_t player, TEmpire& empire, TSystem& system) {
  TLongintList colonies;
  system.Get_Player_Colony_IDs(player, colonies);
  for (int n = 1; n <= colonies.Count(); ++n)
    if (TSpace_Object* planet = Object(colonies.Get_Item(n))) Colony_Abilities(player, *planet);
  // Sector 0 stands for the whole system. Each object is asked about separately and gets only its
  // own answer, and any amount but 0 counts here, whereas the sector-wide pass takes only amounts
  // above 0.
  for (TSpace_Object* object : Player_Objects(system, player, 0)) {
    if (object->Is_Inactive()) continue;
    Point_At(player, *object);
    if (const std::int32_t experience = Highest(player, Ability_Crew_Experience); experience != 0)
      object->Add_Experience(experience);
  }
  TEmpire_Fleet_List& fleets = empire.Get_Fleets();
  for (int id = 1; id <= fleets.Count(); ++id) {
    TFleet* fleet = fleets.Get_Fleet(id);
    if (!fleet || fleet->Is_Unused() || fleet->System != system.ID) continue;
    // The source still points at the last object or fleet asked about, so it is moved to each
    // fleet's place before the query.
    Galaxy().Set_Source(player, fleet->System, fleet->Location, Fleet_Source);
    if (const std::int32_t experience = Highest(player, Ability_Fleet_Experience); experience != 0)
      fleet->Add_Experience(experience);
  }
}

}  // namespace

void End_Turn_Execute_Abilities(std::uint16_t player, TEmpire& empire) {
  // The helpers use both lists without testing them, so nothing may run when either is missing.
  if (!Space_Object_List || !System_List) return;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
        object && object->Get_Owner_Empire() == player)
      Object_Abilities(player, empire, *object);
  // A second pass, begun only after all the player's objects have had theirs. It covers explored
  // systems only, and colony abilities are applied nowhere else in it, so a colony in an
  // unexplored system gets none.
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Is_Explored_By_Player(player))
      System_Abilities(player, empire, *system);
}
