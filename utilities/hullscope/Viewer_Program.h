// The viewer program's folder and the string table its data-file readers
// take their key names from.
#pragma once

#include <string>

// The folder of the running program (a real path without a separator at its end).
std::string Viewer_Program_Folder();
// Loads the shipped string table two folders above the program; false when
// it cannot be read.
bool Viewer_Load_Strings(const std::string& program_folder);
