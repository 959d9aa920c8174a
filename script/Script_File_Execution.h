#pragma once

// Running compiled scripts for the game: a file is loaded (or its program
// kept from an earlier run of the same file content is set back to how
// loading left it), its entry function (or one named function with one
// argument) is run and the script's debug log is written when the debug
// switches ask for it. Nothing a script does can end the game's turn: an error, a runaway
// loop or too deep nesting ends only the run. Runs never nest: the pool
// of temporaries and both call frames belong to the one run going on.

#include <cstdint>
#include <string>

class TScript_Constant;
class TScript_File;

// The most steps (statements, loop passes and calls) one run may take;
// hosts and tools may change it.
inline constexpr std::int64_t Default_Script_Step_Budget = 20000000;
extern std::int64_t Script_Step_Budget;

// The debug level of a run from the debug switches 7, 8 and 9: 1, 2, 3 or 0.
std::uint8_t Script_Debug_Level();
// The name of the script's debug log in the backup folder of the user files.
std::string Script_Log_File_Name(const std::string& script_path, int player_number,
                                 std::int32_t game_date);

// Runs the default entry function of the file for the player (0: none).
// False when the file could not be loaded or the run ended with an error.
bool Execute_Script_File(const std::string& script_path, int player_number);
// Runs the named function (empty: the default entry) with the argument as
// its only argument. The function's result is not handed back.
bool Execute_Script_Function(const std::string& script_path, int player_number,
                             const std::string& function_name, const TScript_Constant& argument);
