// media_view's report sample: "--report <kind> <id> [<viewer>]" opens a
// report frame for the request of that report kind and item id, drawn for
// the viewing empire (1 when not given) as its own, over a new small game of
// two empires; --level N gives the item's level (1 when not given).
// --frames N stops after N frames; --screenshot FILE renders offscreen and
// writes the last frame. The sample writes "report frames N" whenever the
// number of open report frames changes, and closing the frame ends it.
#pragma once

// -1 when the arguments ask for no report; else the exit status: 0 shown,
// 1 no display or no game, 2 a wrong argument.
int Run_Report_Sample(int argc, char** argv);
