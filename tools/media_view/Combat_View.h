// media_view's combat option: "--combat <saved game> <system> <sector>"
// shows the space combat of that sector of a saved game as the main screen
// draws it, stepped by 20 ms frames; --frames N stops after N frames and
// --screenshot FILE renders offscreen and writes the last frame.
#pragma once

// -1 when the arguments hold no --combat; else the program's exit status.
int Run_Combat_View(int argc, char** argv);
