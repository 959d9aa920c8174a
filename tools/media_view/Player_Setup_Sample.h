// media_view's player set-up: "--ui player-setup FOLDER" loads the shipped
// game data and opens the player set-up window on the entry of the folder,
// "player.emp" (changed when it exists, else a new one). OK writes the entry
// there; Cancel leaves it as it was. The name lists open in the selection
// list window. The game options are the defaults with the second starting
// technology level. --page N shows that page first; --frames N stops after N
// frames; --screenshot FILE renders offscreen and writes the last frame.
// What happens is written to standard output as "sample: ..." lines.
#pragma once

// -1 when the arguments ask for no player set-up; else the exit status
// (0 closed or stopped, 1 the data or the entry could not be read or
// written, 2 a usage error).
int Run_Player_Setup_Sample(int argc, char** argv);
