// media_view's top panel sample: "--top <kind> <object id> <viewer> [<saved
// game>]" shows the top report panel of that kind (ship, unitgroup, planet,
// generic or fleet; a fleet's id is its number in the viewer's fleets) for
// the object as the viewing empire sees it, over the saved game or, without
// one, over a new small game of two empires. --frames N stops after N
// frames; --screenshot FILE renders offscreen and writes the last frame.
#pragma once

// -1 when the arguments ask for no top panel; else the exit status: 0
// shown, 1 no display, no game or no such object, 2 a wrong argument.
int Run_Top_Sample(int argc, char** argv);
