#pragma once

// The end of a turn for every empire at once: the per-empire steps in their
// fixed order, then the galaxy-wide steps, the scores, elimination and the
// victory test, with the progress shown on the main screen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// 0..100 while the turn ends; it stops at 98.
extern float End_Turn_Progress;
// True from the first to the last line of End_All_Players_Turns.
extern bool End_Turn_In_Progress;

// Stores the progress clamped to 0..100 and hands its whole part to the
// main screen, which draws a frame unless there is no interface.
void Set_End_Turn_Progress(bool no_interface, float value);

// Ends the turn of every empire. game_over becomes true only when the game
// had already ended at an earlier end of turn without a victory; otherwise
// it keeps the caller's value.
void End_All_Players_Turns(bool no_interface, bool& game_over);

// Starts at most one pending ground combat, at the first planet in the
// object list where one is due and that this turn has not handled yet: in
// the background, or offered on the main screen when one can show it. A
// combat runs in the background in a simultaneous game, with the players at
// different machines, when only computer players take part, and whenever
// no main screen shows it; never in the background while every combat is
// to be shown and a main screen can show it. False when none is left: then
// the handled planets are forgotten and, coming back from a ground combat,
// the end of the turn is asked for.
bool EndTurn_Check_For_Ground_Combat_And_Execute(bool coming_from_ground_combat);
// The planets whose ground combat this turn has handled, in order.
const std::vector<std::int32_t>& Get_Ground_Combats_Handled();
void Clear_Ground_Combats_Handled();

// Called with each numbered step (1..28) as it starts, and with the name of
// each per-empire and galaxy-wide step it runs; empty when nobody watches.
using TEnd_Turn_Trace = std::function<void(const std::string& step)>;
void Set_End_Turn_Trace(TEnd_Turn_Trace trace);
