#pragma once

// The per-empire combat bonus of the combat being set up: the combat fills
// the table from the abilities at its place when it opens and empties it
// when its globals are cleared. Vehicles and planets add their owner's
// bonus to their maximum shields while the table holds entries.

#include <cstdint>

// Entries of the table; 0 outside a combat.
std::int32_t Combat_Bonus_Count();
// The bonus of empire 1..24; 0 for another number or an empty table.
std::int32_t Combat_Get_Empire_Bonus(std::uint16_t empire);
// Sets the bonus of empire 1..24 (another number is ignored); the table
// then holds an entry for every empire.
void Combat_Set_Empire_Bonus(std::uint16_t empire, std::int32_t bonus);
void Combat_Clear_Empire_Bonuses();
