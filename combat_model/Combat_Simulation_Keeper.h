// What a simulation over a real place of the game can change, kept when the
// simulation opens and put back when it closes, so that trying a combat out
// leaves the game exactly as it was.
#pragma once

#include <cstdint>
#include <vector>

// Two keeps live side by side: one around each simulated combat, one around
// a whole simulator session (from the simulator's opening to its Cancel),
// which also keeps the race list, the design list, every system's record
// (what the players know of it) and the empire count, so the session's own empires, races and
// objects leave no trace.
enum class TSimulation_Keep : std::uint8_t { Combat, Session };

// Notes what a simulation in the system can touch: every object of the
// system with its cargo, the objects that exist and the registry's id
// counter and deletion marks, every empire, the units launched this turn and
// the game's generator; the movement log hears nothing until the close.
// Anything kept before in the same keep is dropped first.
void Keep_Simulation_State(std::int32_t system, TSimulation_Keep keep = TSimulation_Keep::Combat);
// Puts back what was kept: objects made since go, the kept objects (but the
// spared) and empires that differ from their kept state take it again, then
// the rest as noted; a session also loses the empires made since. Nothing
// when nothing is kept; afterwards nothing is.
void Restore_Simulation_State(TSimulation_Keep keep = TSimulation_Keep::Combat,
                              const std::vector<std::int32_t>& spared = {});
// Drops what was kept without putting it back (the game is being replaced);
// the movement log listens again when this keep silenced it.
void Forget_Simulation_State(TSimulation_Keep keep = TSimulation_Keep::Combat);
bool Is_Simulation_State_Kept(TSimulation_Keep keep = TSimulation_Keep::Combat);
