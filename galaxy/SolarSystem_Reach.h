#pragma once

// Whether a player's range cover in a system reaches a sector.

#include <cstdint>

// True when the system has the player's range flag and one of the player's
// vehicles there reaches the sector: its reach is not 0 and at least its
// distance to the sector.
bool Player_Range_Reaches(std::uint16_t player, std::int32_t system, std::int32_t sector);
