#pragma once

// The end-of-turn repair and resupply of one empire's objects.

#include <cstdint>

class TEmpire;

// Spends the repair capacity of each place where the empire has damaged
// ships or damaged carried units and facilities, in the empire's repair
// order.
void End_Turn_Repair(std::uint16_t player, TEmpire& empire);
// Generation and use of supplies, supplies from colonies, from sources and
// within fleets; then full movement points.
void End_Turn_Resupply(std::uint16_t player, TEmpire& empire);
// In each system the player's supply sources hand out what they produce to
// the player's objects there, in the empire's resupply order; a source keeps
// what nobody can take.
void Resupply_From_Sources(std::uint16_t player, TEmpire& empire);
