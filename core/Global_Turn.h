#pragma once

// The game's turn counter, one up per turn (Global.cpp keeps it; the global
// start-up sets it to 0).

#include <cstdint>

extern std::int32_t Current_Turn_Number;
