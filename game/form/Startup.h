// The game program's windowed start: the main form, the start-up dialog
// shown until the player plays or quits, and the frame loop.
#pragma once

#include <functional>

class TFrm_Main;

// Whether a display is there to open windows on.
bool Display_Available();
// Creates the main form and runs the start-up dialog and the game window;
// the program's exit code. Failures are logged and written to standard error.
// prepare readies the new form before its display starts (the game gives it
// its main screen there).
int Run_Windowed_Game(const std::function<void(TFrm_Main&)>& prepare = {});
