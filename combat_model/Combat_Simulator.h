// The combat simulators' shared values and their four made-up empires: the
// simulation's objects, place and planet, which live here so that they
// outlast the simulator window while a simulated combat runs, and the
// making and removing of the simulator empires with their races.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int Combat_Simulator_Slots = 4;

// The six simulation values, 1..6.
namespace Simulator_Value {
inline constexpr int Result = 1;  // how the simulator window last closed
inline constexpr int System = 2;
inline constexpr int Sector = 3;
inline constexpr int Saved_System = 4;  // shown before the simulation
inline constexpr int Saved_Sector = 5;
inline constexpr int Planet = 6;  // the ground simulation's planet copy
}  // namespace Simulator_Value

extern std::array<std::int32_t, 7> Combat_Simulator_Values;
// Slot 1..4: the simulator empire's number, 0 none.
extern std::array<std::uint16_t, Combat_Simulator_Slots + 1> Combat_Simulator_Empires;

// A fresh simulation: the values 0 and an empty object list.
void Combat_Simulator_Begin();
void Combat_Simulator_End();
// A simulator session over the system: the game as it stands is kept, so
// that its Cancel puts it back byte for byte; the movement log is silent
// meanwhile.
void Combat_Simulator_Keep_Game(std::int32_t system);
void Combat_Simulator_Restore_Game();
// The game is being replaced: what was kept for it is dropped, the values
// and slots cleared, without putting anything back.
void Combat_Simulator_Forget_Game();

// Makes the empires of the empty slots, each with a race of its own whose
// portrait no other of them takes; the game's generator is as before.
void Create_Simulator_Empires();
// Slots 4 down to 1: the empire and its race go, then any left over.
void Remove_Simulator_Empires();
// Every empire marked as a simulator's, or named as one in any letter case,
// goes with its race; the empire list ends at the last empire left.
void Remove_Leftover_Simulator_Empires();
// 0 for a slot outside 1..4.
std::int32_t Combat_Get_Simulator_Empire(int slot);
bool Is_Simulator_Empire_Number(int empire);
