#pragma once

// The end of a turn for every empire at once: the per-empire steps in their
// fixed order, then the galaxy-wide steps, the scores, elimination and the
// victory test, with the progress shown on the main screen.

#include <functional>
#include <string>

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

// Starts at most one pending ground combat; false when none is left, and
// then, coming back from a ground combat, asks for the end of the turn.
bool EndTurn_Check_For_Ground_Combat_And_Execute(bool coming_from_ground_combat);

// Called with each numbered step (1..28) as it starts, and with the name of
// each per-empire and galaxy-wide step it runs; empty when nobody watches.
using TEnd_Turn_Trace = std::function<void(const std::string& step)>;
void Set_End_Turn_Trace(TEnd_Turn_Trace trace);
