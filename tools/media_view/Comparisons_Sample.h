// media_view's comparisons sample: "--ui comparisons <saved game>" loads the
// game and shows the comparisons window over it as the current player
// (--player N, default the game's), in its normal view or, with --end, in
// its game-end view; --page 1, 2 or 3 presses that page's button after
// opening. --frames N stops after N frames; --screenshot FILE renders
// offscreen and writes the last frame.
#pragma once

// -1 when the arguments ask for no comparisons sample; else the exit status.
int Run_Comparisons_Sample(int argc, char** argv);
