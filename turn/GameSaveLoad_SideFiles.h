#pragma once

// The files kept beside a saved game: the history statistics, the combat
// logs and the movement log, each named after the game file.

#include <string>

void Save_Side_Files(const std::string& game_file);
// After a game loaded from a file of that version.
void Load_Side_Files(const std::string& game_file, const std::string& file_version);
