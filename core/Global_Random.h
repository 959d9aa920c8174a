#pragma once

#include <cstdint>

// The game's one random generator. Every random draw of the game comes from
// here, so that a stored seed replays the same game or combat on any machine.
//
// The state is 32 bits; each draw first steps it to
//   state = state * 134775813 + 1  (mod 2^32).
// An integer draw below n answers the high 32 bits of state * n; a real draw
// answers state / 2^32. The seed last set (Random_Seed_Value) and the running
// state are kept apart.

// Seeds from the time of day, draws a number below 9999 and makes that the
// seed and the state.
void Generate_New_Game_Seed_Value();
// Random_Seed_Value = v and state = v.
void Set_Random_Seed(int32_t v);
// The value last set, not the running state.
int32_t Get_Random_Seed();

// low .. high, both included; one draw. The caller passes low <= high (a
// reversed range answers low, still after one draw).
int32_t Random_Integer(int32_t low, int32_t high);
// low + draw * (high - low), with draw in [0, 1).
double Random_Real(double low, double high);
float Random_Single(float low, float high);

// The raw draws the ones above are made of.
uint32_t Random_Draw_Below(uint32_t n);  // 0 .. n - 1 (0 for n = 0)
double Random_Draw_Real();               // [0, 1)
// The running state, for saving and tests; setting it leaves the seed value.
uint32_t Get_Random_State();
void Set_Random_State(uint32_t state);

// The display's generator: the same rule with a state of its own, for draws
// made only for looks (scatter, brightness starts, surface points). Drawing
// from it never moves the game's state, so showing or hiding a scene cannot
// change a game; the game's draws never move it either.
void Set_Display_Random_Seed(uint32_t v);
uint32_t Get_Display_Random_State();
// low .. high, both included, as Random_Integer.
int32_t Display_Random_Integer(int32_t low, int32_t high);
// low + draw * (high - low), with draw in [0, 1), as Random_Single.
float Display_Random_Single(float low, float high);
