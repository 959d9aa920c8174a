#pragma once

// The host's side of a simultaneous turn: the turn's game file that every
// player starts from, the players' order files beside it, the computer
// players' orders once every human player is done, and the end of the turn
// with the next turn's game file.

#include <cstdint>
#include <string>
#include <vector>

class TMaster_State_Machine;

// Set while the program processes a turn from its command line; the exit
// code it ends with.
extern bool Command_Line_Processing;
extern int Program_Exit_Code;
void Set_Exit_Code_And_Close(int code);
// While the command line processes the turn, its end closes the program:
// exit code 0 when the next turn's game file was saved, else the code of a
// failed save. False (nothing done) otherwise.
bool End_Command_Line_Turn(bool saved);

// The turn's game file (save folder, the game's save name, ".gam"), the copy
// of the last turn in the temporary folder, and a player's order file. A game
// file named to the host takes the place of the first, and the order files
// are those beside it (empty: the save folder's again).
void Set_Host_Game_File(const std::string& file_name);
std::string Simultaneous_Game_File_Name();
std::string Last_Turn_File_Name();
std::string Player_Order_File_Name(int player);

// Saves the turn's game file for the players under a new turn token (and a
// game id when the game has none); the writer's answer.
bool Save_Game_For_Players(bool write_side_files, std::string& file_name);
// The current player's orders go to the player's order file, after the
// turn's game file was copied to the last-turn copy; the writer's answer.
bool Save_Player_Order_File(std::string& file_name, bool quiet);
// The host's work once every human player has given orders: the order
// files are backed up and read, then the warning-list continuation follows.
bool m_Host_Process_Simultaneous_Turn(TMaster_State_Machine& machine);
// Backs up every player's order file into the backup folder and reads them
// in player order, each as its player; with stop the first refused file
// ends the reading (later players count as having sent none).
bool Continue_Host_Processing_After_File_List(TMaster_State_Machine& machine, bool stop);
// Queued password resets, the turn advanced,
// players without orders handed to their ministers (a game on different
// machines), every empire's ministers' orders, then the movement of all
// players (state 9). Always true.
bool Simult_Continue_Host_Processing_After_Warning_List(TMaster_State_Machine& machine);
// 1 when the player's order file was read this turn, else 0.
int Get_Order_File_Load_Result(int player);
// The texts of the designs the host refused from this turn's order files.
const std::vector<std::string>& Get_Order_File_Warnings();
// The order files that a refused one before them left unread (stop).
const std::vector<std::string>& Get_Unread_Order_Files();
// Ends the turn of every empire and saves the next turn's game file; once
// it is saved, the order files read into the turn are deleted (a refused or
// unread one never). Answers whether that save succeeded.
bool End_Simultaneous_Turn(TMaster_State_Machine& machine, std::string& file_name, bool& game_over);
