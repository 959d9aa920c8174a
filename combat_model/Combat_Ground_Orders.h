// The player's orders in a ground combat: the smaller command set of the
// ground orders panel and its key bindings, and the clicks that complete
// the commands waiting for a point or a piece. The window answers go to
// the space combat's handlers.
#pragma once

#include <cstdint>

// Carries out command n: 1 to 5 for the whole combat, 6 to 12 for the
// selected pieces; other numbers do nothing.
void Combat_Ground_Command(std::uint8_t command);
// Runs a paused ground combat or pauses a running one; true when it now runs.
bool Combat_Ground_Toggle_Pause();
// The click on the ground map: true when the move command took the point;
// any other click mode stays as it is.
bool Combat_Ground_Click_Point(float x, float y);
// The click on a piece (0 none) while a command waits for a piece.
void Combat_Ground_Click_Piece(std::int32_t piece_id);
