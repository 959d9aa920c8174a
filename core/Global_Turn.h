#pragma once

// The number of turns played, saved with the game.

#include <cstdint>

extern std::int32_t Current_Turn_Number;  // 0 until the first turn ends
