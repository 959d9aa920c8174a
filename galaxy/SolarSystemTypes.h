#pragma once

// What a player holds and sees in the galaxy, summed per system or over the
// systems an empire has explored: its colony totals and its survey of
// stellar objects and habitable planets; and the names of the system kinds.

#include <array>
#include <cstdint>
#include <string>

#include "core/Global.h"

// The kinds of star system, 1..3.
inline constexpr int System_Kind_Count = 3;

// The name of system kind 1..3; empty for any other.
std::string Get_System_Kind_Name(int kind);

// A player's colonies with their people, production and facilities.
struct TColony_Totals_Rec {
  std::uint16_t Player = 0;
  std::int32_t Systems_With_Colonies = 0;
  std::int32_t Colonies = 0;
  std::int32_t Colonies_With_Enemy = 0;  // an enemy in the colony's sector
  std::int32_t Races = 0;                // empire totals only
  std::int32_t Population = 0;
  std::array<double, 3> Resource_Bonus{};
  TFive_Reals Production{};
  bool System_Ability = false;  // per system: the player has ability 114 there
  std::int32_t Facility_Count = 0;
  std::int32_t Facility_Amount = 0;
  std::array<double, 3> Facility_Resources{};
  std::int32_t Main_System = 0;  // empire totals: the most productive system
  std::int32_t Reserved = 0;
};

void Clear_Colony_Totals(TColony_Totals_Rec& record);
// Adds the source's totals to the target's; the target's main system
// becomes 0 and its player stays.
void Add_Colony_Totals(TColony_Totals_Rec& target, const TColony_Totals_Rec& source);

// The counts of a player's survey, 1..15.
enum Survey_Count : int {
  Survey_Systems_In_Galaxy = 1,
  Survey_Systems_Surveyed,
  Survey_Systems_With_Own_Colony,
  Survey_Planets,
  Survey_Stars,
  Survey_Warp_Points,
  Survey_Asteroid_Fields,
  Survey_Storms,
  Survey_Unused,
  Survey_Habitable_Planets,
  Survey_Hostile_Colonies,
  Survey_Friendly_Colonies,
  Survey_Other_Colonies,
  Survey_Free_Habitable_Planets,
  Survey_Free_Own_Atmosphere,
  Survey_Count_Last = Survey_Free_Own_Atmosphere
};

// What a player sees of stellar objects and habitable planets.
struct TPlanet_Survey_Rec {
  std::uint16_t Player = 0;
  std::array<std::int32_t, Survey_Count_Last + 1> Counts{};  // by Survey_Count; 0 unused
};

void Clear_Planet_Survey(TPlanet_Survey_Rec& record);
// Adds the source's counts to the target's; the target's player stays.
void Add_Planet_Survey(TPlanet_Survey_Rec& target, const TPlanet_Survey_Rec& source);
