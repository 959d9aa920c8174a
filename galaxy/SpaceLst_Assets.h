#pragma once

// The totals of what a player holds in space: its ships and bases, active or
// deactivated, its unit groups and its colonies, with their sizes, cargo and
// costs.

#include <array>
#include <cstdint>

#include "core/Global.h"

class TSpace_Object_List;

// Groups of the player's ships: 1 active ships, 2 deactivated ships, 3 active
// bases, 4 deactivated bases. Holders of cargo: 1 unit groups, 2 colonised
// planets, 3 ships (bases too). Arrays are indexed by group or holder - 1.
inline constexpr int Asset_Ship_Group_Count = 4;
inline constexpr int Asset_Cargo_Holder_Count = 3;

struct TPlayer_Asset_Totals_Rec {
  std::uint16_t Player = 0;
  std::array<std::int32_t, Asset_Ship_Group_Count> Ship_Counts{};
  std::array<double, Asset_Ship_Group_Count> Ship_Sizes{};
  std::array<TResource_Reals, Asset_Ship_Group_Count> Ship_Costs{};
  std::array<std::int32_t, Asset_Cargo_Holder_Count> Unit_Counts{};
  std::array<double, Asset_Cargo_Holder_Count> Cargo_Space{};
  std::array<TResource_Reals, Asset_Cargo_Holder_Count> Unit_Costs{};
};

// Clears the record, then sums the player's ships, bases, unit groups and
// colonies in the registry.
void Get_Player_Asset_Totals(const TSpace_Object_List& list, std::uint16_t player,
                             TPlayer_Asset_Totals_Rec& totals);
