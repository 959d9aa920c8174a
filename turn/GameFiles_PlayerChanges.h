#pragma once

// A player's changes of one simultaneous turn (".plr"): the player's orders,
// designs and changed objects, sent to the host, which checks that the file
// belongs to this game, turn and empire before it merges the changes.

#include <cstdint>
#include <string>
#include <vector>

// Why Load_Player_Changes refused a file.
namespace Player_Changes_Status {
inline constexpr int Loaded = 0;
inline constexpr int Not_Read = 1;
inline constexpr int Other_Date = 2;
inline constexpr int Other_Turn = 3;
inline constexpr int Other_Game = 4;
// The file's empire record does not prove that the player's empire sent it.
inline constexpr int Not_From_Player = 5;
}  // namespace Player_Changes_Status

// Writes the changes of Current_Empire_Number under the lower-cased name:
// its renamed systems, its empire, its changed designs and its changed
// objects, and the player's own password change waiting to be sent. False for an empty name, no
// current player or a failed write; unless quiet the player is told.
bool Save_Player_Changes(const std::string& file_name, bool quiet);

// Merges the file's changes into the game for Current_Empire_Number when the
// file carries the game's date, turn token and game id (the status names the
// first that differs) and its empire record proves that the empire's own
// player wrote it, whatever the file is called (TEmpire::Load_Player_Record).
// A change to another player's object, a damaged or cut-short file fails the
// read and leaves the game as it was. Of the diplomatic messages the file
// brings, only those the host allows the player to send are kept. The texts
// of refused designs are appended to rejected_designs. Every failure is told
// unless quiet. The player's own password change, which the file may carry
// after its objects, is taken only with its proof of the stored password
// (TEmpire::Take_Own_Password_Change); one without is told whatever quiet
// says, and the file's orders stand.
bool Load_Player_Changes(const std::string& file_name, bool quiet, int& status,
                         std::vector<std::string>& rejected_designs);

// Tells the host's user that the file was refused: its name, and why by the
// status Load_Player_Changes gave.
void Tell_Player_Changes_Refused(const std::string& file_name, int status);
