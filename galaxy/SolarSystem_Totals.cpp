// A player's colony totals and planet survey, per star system and over the
// systems an empire has explored, and the share of a system's production
// that counts toward the empire's income.

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystemTypes.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// The item kind of facilities in a cargo list.
constexpr std::uint8_t Facility_Kind = 2;
// Abilities 134..136: the bonus of resources 1..3.
constexpr std::uint16_t First_Resource_Bonus_Ability = 134;

// The survey count of each stellar kind counted by kind alone.
constexpr std::pair<std::uint8_t, Survey_Count> Stellar_Survey_Counts[] = {
    {Space_Object_Kind::Star, Survey_Stars},
    {Space_Object_Kind::Warp_Point, Survey_Warp_Points},
    {Space_Object_Kind::Storm, Survey_Storms},
    {Space_Object_Kind::Asteroids, Survey_Asteroid_Fields}};

// The survey count of a stellar kind, or null for a kind not counted by kind.
const Survey_Count* Stellar_Survey_Count_Of(std::uint8_t kind) {
  // The pointer leads into the constant table, so callers may keep it.
  for (const auto& [counted, count] : Stellar_Survey_Counts)
    if (kind == counted) return &count;
  return nullptr;
}

// Answers null while there is no empire list, so every caller has to test the result.
TEmpire* Find_Empire(int player) {
  return Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

// Adds one colony to the totals. Its resource bonuses are asked from the
// gathering of its abilities that its production makes.
void Add_Colony(TColony_Totals_Rec& totals, TPlanet_Owner& colony, TLongintList* races) {
  // The player is taken from the totals, so the caller must set it before the first colony is
  // added.
  const auto player = totals.Player;
  ++totals.Colonies;
  totals.Population += colony.Cargo.Get_Total_Population();
  if (races) colony.Cargo.List_Races_Of_Empire(player, *races);
  // Enemy presence is asked once and handed on to the production, so the count and the production
  // rest on the same answer.
  const bool enemy_present = colony.Is_Enemy_Present();
  if (enemy_present) ++totals.Colonies_With_Enemy;
  std::array<TAbility_Amount_Request, 3> bonus;
  // Fills the requests for abilities 134, 135 and 136, in the order of the three resources.
  for (std::uint16_t i = 0; i < 3; ++i)
    bonus[i] = {std::uint16_t(First_Resource_Bonus_Ability + i), 1, 0};
  TFive_Reals production{};
  // The requests travel with the production call, and their results are read only after it. Adding
  // the bonuses any earlier would add the initial zeros.
  colony.Compute_Production_With(false, enemy_present, bonus, production);
  if (System_List)
    for (std::size_t i = 0; i < 3; ++i) totals.Resource_Bonus[i] += bonus[i].Result;
  for (std::size_t i = 0; i < production.size(); ++i) totals.Production[i] += production[i];
  totals.Facility_Count += colony.Cargo.Count_Facilities();
  // A fraction in the sum is cut off colony by colony and not once at the end: 2.6 and 2.6 would
  // add 4, not 5.
  totals.Facility_Amount +=
      static_cast<std::int32_t>(colony.Cargo.Sum_By_Kind(player, Facility_Kind));
  const std::array<double, 3> resources = colony.Cargo.Get_Cost_Of_Kind(player, Facility_Kind);
  for (std::size_t i = 0; i < 3; ++i) totals.Facility_Resources[i] += resources[i];
}

}  // namespace

TColony_Totals_Rec TSystem::Get_Player_Colony_Totals(int player, bool deplete,
                                                     TLongintList* races) {
  TColony_Totals_Rec totals;
  totals.Player = static_cast<std::uint16_t>(player);
  if (System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The source must be set to this system before the ability is asked. The answer later decides
    // in Get_System_Income_Share whether the whole production counts.
    galaxy.Set_Source(totals.Player, ID, 0, Ability_Owner::Star_System, this);
    totals.System_Ability = galaxy.Has_Ability_114(totals.Player);
  }
  // The table is asked afresh at each step: the production asked below
  // reaches far, and a table made anew must not leave a stale walk behind.
  for (std::size_t i = 0; i < m_colonies().size(); ++i) {
    // The entry is copied and not referenced, because the table it comes from may be rebuilt while
    // the colony is worked out.
    const TColony_Entry entry = m_colonies()[i];
    if (entry.Owner != player) continue;
    TSpace_Object& planet = m_object_at(entry);
    Add_Colony(totals, *planet.Get_Planet_Owner(), races);
    // Depletion comes after the colony has been added, so the totals show what it produced before
    // this loss. Each call with deplete set takes resources again.
    if (deplete) planet.Deplete_Resources(true);
  }
  // A system counts as one here, however many colonies it holds.
  if (totals.Colonies > 0) totals.Systems_With_Colonies = 1;
  return totals;
}

// The player's own objects count without a sight check; others must be seen at level 2 or more.
// That is lower than the level 3 the threat queries ask for. The system counts as surveyed even
// when nothing in it is seen.
TPlanet_Survey_Rec TSystem::Get_Planet_Survey(int player) {
  TPlanet_Survey_Rec survey;
  survey.Player = static_cast<std::uint16_t>(player);
  survey.Counts[Survey_Systems_Surveyed] = 1;
  const TEmpire* empire = Find_Empire(player);
  const TRace* race = empire ? empire->Get_Race() : nullptr;
  for (TSpace_Object* object : m_objects) {
    // Ships and other kinds the survey does not count need no sight check.
    const std::uint8_t kind = object->Get_Kind();
    const Survey_Count* stellar = Stellar_Survey_Count_Of(kind);
    if (kind != Space_Object_Kind::Planet && !stellar) continue;
    if (object->Get_Owner_Empire() != player &&
        object->Get_Visibility(static_cast<std::uint16_t>(player)) < 2)
      continue;
    if (stellar)
      ++survey.Counts[*stellar];
    else
      m_survey_planet(survey, *object, empire, race);
  }
  return survey;
}

// Sorts one planet in stages: every planet is counted, then the habitable ones, and only those are
// split into free, hostile, friendly and other. A hostile colony on a planet the empire cannot
// live on therefore appears only in the planet count.
void TSystem::m_survey_planet(TPlanet_Survey_Rec& survey, const TSpace_Object& planet,
                              const TEmpire* empire, const TRace* race) const {
  const int player = survey.Player;
  ++survey.Counts[Survey_Planets];
  const TPlanet_Owner* colony = planet.Is_Colonized() ? planet.Get_Planet_Owner() : nullptr;
  const int owner = colony ? colony->Owner : 0;
  // Set to 1 and not raised, so three colonies in one system still make one system. It stands
  // before the habitability test so that a colony on any planet counts.
  if (colony && owner == player) survey.Counts[Survey_Systems_With_Own_Colony] = 1;
  bool hostile = false, friendly = false;
  if (colony && owner != player && empire) {
    hostile = empire->Get_Political_Status().Is_Hostile_To(Political_Target_Empire, owner);
    friendly = empire->Get_Political_Status().Is_Friendly_To(Political_Target_Empire, owner);
  }
  if (!empire || !empire->Can_Live_On(planet.Get_Physical_Type(), planet.Get_Type_Atmosphere()))
    return;
  ++survey.Counts[Survey_Habitable_Planets];
  // At most one branch applies, and hostile is tested before friendly. The player's own colony and
  // a colony with owner 0 match none of them and add only to the habitable count.
  if (!colony) {
    ++survey.Counts[Survey_Free_Habitable_Planets];
    // Counted in addition to the free habitable planets, so this figure is a part of that one and
    // never larger.
    if (race && race->Has_Atmosphere(planet.Get_Type_Atmosphere()))
      ++survey.Counts[Survey_Free_Own_Atmosphere];
  } else if (hostile) {
    ++survey.Counts[Survey_Hostile_Colonies];
  } else if (friendly) {
    ++survey.Counts[Survey_Friendly_Colonies];
  } else if (owner > 0 && owner != player) {
    ++survey.Counts[Survey_Other_Colonies];
  }
}

TFive_Reals TSystem_List::Get_System_Income_Share(int empire_id, std::int32_t system_id,
                                                  const TColony_Totals_Rec& totals) const {
  const TEmpire* empire = Find_Empire(empire_id);
  TFive_Reals share{};
  if (!empire) return share;
  // The ability is tested before the home system, so a system that has it counts in full wherever
  // it lies.
  if (totals.System_Ability) return totals.Production;
  if (system_id != empire->Home_System_Id || !Game_Settings) return share;
  // The multiplication is done in reals before the division: with a percentage of 25, a production
  // of 80 gives 20.
  for (std::size_t i = 0; i < share.size(); ++i)
    share[i] = totals.Production[i] * Game_Settings->System_Percent / 100.0;
  return share;
}

// Scales the production passed in; the totals serve only for their ability flag. An unknown empire
// receives nothing, while missing game settings leave the production uncut.
TFive_Reals TSystem_List::Get_Delivered_Production(int empire_id, std::int32_t system_id,
                                                   const TColony_Totals_Rec& totals,
                                                   const TFive_Reals& production) const {
  const TEmpire* empire = Find_Empire(empire_id);
  if (!empire) return TFive_Reals{};
  if (totals.System_Ability || system_id == empire->Home_System_Id || !Game_Settings)
    return production;
  TFive_Reals delivered{};
  for (std::size_t i = 0; i < delivered.size(); ++i)
    delivered[i] = production[i] * Game_Settings->System_Percent / 100.0;
  return delivered;
}

TColony_Totals_Rec TSystem_List::Get_Empire_Colony_Totals(int empire_id, bool deplete) {
  TColony_Totals_Rec totals;
  totals.Player = static_cast<std::uint16_t>(empire_id);
  // One list serves all systems, so the races are counted once at the end over the whole empire
  // and not added up system by system.
  TLongintList races;
  double best = 0.0;
  // A system without a colony of the empire adds nothing: neither counts nor
  // production nor a main system.
  for (const auto& system : m_systems) {
    if (!system->Is_Explored_By_Player(empire_id) || !system->Has_Player_Colony(empire_id))
      continue;
    const TColony_Totals_Rec r = system->Get_Player_Colony_Totals(empire_id, deplete, &races);
    // Adding the totals of a system also touches the production and the main system. Both are
    // noted first and put back afterwards, so that only the income share is added: with 100
    // gathered so far and a system making 40 at a share of 10, the result is 110, not 140.
    const std::int32_t main = totals.Main_System;
    const TFive_Reals production = totals.Production;
    Add_Colony_Totals(totals, r);
    totals.Production = production;
    const TFive_Reals share = Get_System_Income_Share(empire_id, system->ID, r);
    for (std::size_t i = 0; i < share.size(); ++i) totals.Production[i] += share[i];
    totals.Main_System = main;
    // The main system is chosen by its full production, not by its share. The comparison is
    // strict: of systems making 30, 50 and 50 the second wins, and a system that makes nothing is
    // never chosen.
    if (const double x = std::accumulate(r.Production.begin(), r.Production.end(), 0.0); x > best) {
      best = x;
      totals.Main_System = system->ID;
    }
  }
  // The ability belongs to single systems, so the sum over the empire must not carry it.
  totals.System_Ability = false;
  if (Game_Settings) {
    const std::int32_t storage[] = {Game_Settings->Base_Storage_1, Game_Settings->Base_Storage_2,
                                    Game_Settings->Base_Storage_3};
    for (std::size_t i = 0; i < 3; ++i) {
      // The base storage takes the place of a production of exactly zero and is not added to any
      // other. The bonus below is raised in either case.
      if (totals.Production[i] == 0.0) totals.Production[i] = storage[i];
      totals.Resource_Bonus[i] += Game_Settings->Base_Storage_Extra;
    }
  }
  // A main system of 0 means that no system produced anything; the home system then takes its
  // place.
  if (const TEmpire* empire = Find_Empire(empire_id); empire && totals.Main_System == 0)
    totals.Main_System = empire->Home_System_Id;
  totals.Races = races.Count();
  return totals;
}

TPlanet_Survey_Rec TSystem_List::Get_Empire_Planet_Survey(int player) {
  TPlanet_Survey_Rec survey;
  survey.Player = static_cast<std::uint16_t>(player);
  for (const auto& system : m_systems)
    if (system->Is_Explored_By_Player(player))
      Add_Planet_Survey(survey, system->Get_Planet_Survey(player));
  // Set after the loop so that it is not mixed into the sums. It counts every system, whether the
  // player explored it or not.
  survey.Counts[Survey_Systems_In_Galaxy] = Get_Count();
  return survey;
}
