#pragma once

// The abilities that act once a turn: those of one empire's objects,
// colonies and fleets, and the system-wide drifts and centre damage.

#include <cstdint>

class TEmpire;

// Crew and fleet experience, supplies from stars, and the colonies'
// happiness, population, cures and planet values.
void End_Turn_Execute_Abilities(std::uint16_t player, TEmpire& empire);
// In each system: objects drift toward the centre and toward one random
// place chosen for the turn, and what sits at the centre takes damage.
void End_Turn_System_Effects();
