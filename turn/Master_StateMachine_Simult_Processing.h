#pragma once

// The host's side of a simultaneous turn: the turn's game file that every
// player starts from, the players' order files beside it, the computer
// players' orders once every human player is done, and the end of the turn
// with the next turn's game file.

#include <cstdint>
#include <string>

class TMaster_State_Machine;

// Set while the program processes a turn from its command line; the exit
// code it ends with.
extern bool Command_Line_Processing;
extern int Program_Exit_Code;
void Set_Exit_Code_And_Close(int code);

// The turn's game file (save folder, the game's save name, ".gam"), the copy
// of the last turn in the temporary folder, and a player's order file.
std::string Simultaneous_Game_File_Name();
std::string Last_Turn_File_Name();
std::string Player_Order_File_Name(int player);

// Saves the turn's game file for the players under a new turn token (and a
// game id when the game has none); the writer's answer.
bool Save_Game_For_Players(bool write_side_files, std::string& file_name);
// The current player's orders go to the player's order file, after the
// turn's game file was copied to the last-turn copy; the writer's answer.
bool Save_Player_Order_File(std::string& file_name, bool quiet);
// The host's work once every human player has given orders: the turn
// advances, every empire's ministers give their orders, and the movement of
// all players follows (state 9).
bool m_Host_Process_Simultaneous_Turn(TMaster_State_Machine& machine);
// Ends the turn of every empire and saves the next turn's game file;
// answers whether that save succeeded.
bool End_Simultaneous_Turn(TMaster_State_Machine& machine, std::string& file_name, bool& game_over);
