// media_view's replay option: "--replay <saved game> --system <id>" plays
// the last turn of a saved game in the system, at the machine options'
// replay speed or the one given with --speed 1..4, drawn as the system
// view draws it (space box, sector grid, the replay scene's draw objects).
// --frames N stops after N frames; --screenshot FILE renders offscreen and
// writes the last frame.
#pragma once

// -1 when the arguments hold no --replay; else the program's exit status.
int Run_Replay_View(int argc, char** argv);
