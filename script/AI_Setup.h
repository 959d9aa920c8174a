#pragma once

// The choice of the empire folder and of the flag of a computer-played
// empire, also made for an empire whose own files are missing on this machine.

#include <string>

class TEmpire;

// A folder of "empires\" whose definition is marked for computer empires of
// the kind (second_kind: the second group; a definition marked for both
// belongs to it) and whose ship set, race and flag no empire uses (with
// only_earlier: no empire numbered below empire_number), drawn at random;
// when none is free and allow_used is set, any folder of the kind. False, and
// the folder left as it was, when none can be had.
bool Choose_AI_Empire_Folder(int empire_number, bool only_earlier, bool second_kind,
                             bool allow_used, std::string& folder);

// When the empire's flag is the random keyword, gives it a flag set that no
// other empire uses, drawn at random: an empire folder's own or a common one.
// The tutorial gives some empires fixed ones.
void Choose_Random_Flag(TEmpire& empire, bool tutorial);
