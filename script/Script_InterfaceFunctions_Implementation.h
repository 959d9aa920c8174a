#pragma once

// The numbered interface functions through which scripts read and change
// the game, and the start of the interface layer for each run.

#include <cstdint>

// Runs the interface function of that number on the current frame; false,
// doing nothing, for a number that names no function.
bool Execute_Interface_Function(std::int16_t number);
// The section Script_InterfaceFunctions_Implementation entries naming the
// four constants of a run: player number, game date, and the simultaneous
// and turn-taking game modes.
inline constexpr int Run_Constant_Entries[] = {1, 2, 5, 6};

// Declares the predefined constants and the four constants of the run.
void Script_Interface_Start();
// Frees what the interface functions made during the run; the queue sorts
// and their keys stay for the next run.
void Script_Interface_Clean_Up();
