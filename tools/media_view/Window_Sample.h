// media_view's window sample: "--ui window <saved game>" loads the game and
// shows a full-screen window with the small quadrant map over it: its title,
// the list extension of the screen height (--height H, default 1050), the
// OK and Cancel buttons and panel buttons of every kind that open the list
// filter and layout dialogs, the option list over the first ship with cargo,
// the construction queue options, three notices, a counted progress, a
// report frame and the big map. What the dialogs answer is written to
// standard output as "sample: ..." lines. --frames N stops after N frames;
// --screenshot FILE renders offscreen and writes the last frame.
#pragma once

// -1 when the arguments ask for no window sample; else the exit status.
int Run_Window_Sample(int argc, char** argv);
