// The space combat's time commands: run, pause, faster and slower, each
// with its message line, and the pause switch of the key bindings.
#pragma once

#include <cstdint>

// Commands 1 (run), 2 (pause), 3 (faster) and 4 (slower); other numbers
// change nothing here.
void Combat_Space_Time_Command(std::uint8_t command);
// Runs a paused combat or pauses a running one; true when it now runs.
bool Combat_Toggle_Pause();
