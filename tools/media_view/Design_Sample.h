// media_view's design sample: "--ui design-editor <saved game>" loads the
// game and stands in for the designs window: it opens the hull chooser for
// ships, then the design editor on the chosen hull, and when the editor
// closes with OK stores its design in the game's design list. It writes the
// places the player's hand needs (the lists' rows, the slots, the buttons,
// each chooser as it opens) and the stored design's parts to standard
// output as "sample: ..." lines. --frames N stops after N frames;
// --screenshot FILE renders offscreen and writes the last frame.
#pragma once

// -1 when the arguments ask for no design sample; else the exit status.
int Run_Design_Sample(int argc, char** argv);
