// The game program's windowed start: the main form, the start-up dialog
// shown until the player plays or quits, and the frame loop.
#pragma once

// Whether a display is there to open windows on.
bool Display_Available();
// Creates the main form and runs the start-up dialog and the game window;
// the program's exit code. Failures are logged and written to standard error.
int Run_Windowed_Game();
