// What a simulation over a real place of the game can change, kept when the
// simulation opens and put back when it closes, so that trying a combat out
// leaves the game exactly as it was.
#pragma once

#include <cstdint>

// Notes what a simulation in the system can touch: every object of the
// system with its cargo, the objects that exist and the registry's id
// counter and deletion marks, every empire, the units launched this turn and
// the game's generator; the movement log hears nothing until the close.
// Anything kept before is dropped first.
void Keep_Simulation_State(std::int32_t system);
// Puts back what was kept: objects made since go, the kept objects and
// empires that differ from their kept state take it again, then the rest as
// noted. Nothing when nothing is kept; afterwards nothing is.
void Restore_Simulation_State();
// Drops what was kept without putting it back (the game is being replaced);
// the movement log listens again.
void Forget_Simulation_State();
bool Is_Simulation_State_Kept();
