// The player's orders in a space combat: the commands of the orders panel
// and its key bindings for the selected pieces, the click modes that wait
// for a point or a piece, and the answers of the windows they open. The
// orders reach the screen only through the combat presenter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The general selection kind of the run-time list.
inline constexpr std::int32_t Combat_Run_Time_Selection = 19;

// Carries out command n: run, pause and the speed (1 to 4) for the whole
// combat, 5 to 21 for the selected pieces.
void Combat_Space_Command(std::uint8_t command);
// The click on the combat plane while the move command waits for a point.
void Combat_Space_Click_Point(float x, float y);
// The click on a piece (0 none) while a command waits for a piece.
void Combat_Space_Click_Piece(std::int32_t piece_id);
// The weapons (1-based) of the first selected piece chosen in the component
// window: they take the piece picked before the window opened as target.
void Combat_Weapons_Chosen(const std::vector<std::int32_t>& weapons);
// The run-time list's answer: how long the combat runs before it pauses.
void Combat_Run_Time_Chosen(std::int32_t kind, const std::string& text);
// The self-destruct question's answer; only a yes acts.
void Combat_Self_Destruct_Answer(bool yes);
// The units launched through the transfer window join the simulator's list.
void Combat_Register_Transferred_Units(const std::vector<std::int32_t>& ids);
