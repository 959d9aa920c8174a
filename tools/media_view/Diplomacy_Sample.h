// media_view's diplomacy sample: "--ui diplomacy" makes a small new game
// from the shipped content in which the second empire, a computer empire,
// has proposed a treaty to the first, and opens the first empire's event
// log on it. The player answers through the reply link, the communication
// window and its pick-lists; when the log closes, the first empire's turn
// ends its diplomacy and the answer the second empire received is written.
// Where the controls the player needs lie is written as each window opens.
// Everything is written to standard output as "sample: ..." lines.
#pragma once

// -1 when the arguments ask for no diplomacy sample; else the exit status
// (0 closed or stopped, 1 the data could not be read or the game made, 2 a
// usage error).
int Run_Diplomacy_Sample(int argc, char** argv);
