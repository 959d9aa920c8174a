// The files beside a saved game. Each kind is its own step; the history,
// combat log and movement log files fill in their step as they come.
#include "turn/GameSaveLoad_SideFiles.h"

#include "core/Global_Turn.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/MovementLog.h"

namespace {

// The history statistics files and their text beside the game.
void Save_History_Beside(const std::string& /*game_file*/) {}
void Load_History_Beside(const std::string& /*game_file*/) {}
// The combat logs of the turn.
void Save_Combat_Logs_Beside(const std::string& /*game_file*/) {}
void Load_Combat_Logs_Beside(const std::string& /*game_file*/) {}
// The movement log of the turn, which the next turn replays.
void Save_Movement_Log_Beside(const std::string& game_file) {
  if (Movement_Log) Movement_Log->Save_To_File(game_file);
}
void Load_Movement_Log_Beside(const std::string& game_file) {
  if (Movement_Log) Movement_Log->Load_From_File(game_file, Current_Turn_Number);
}

bool Keeps_Combat_Logs() {
  return Game_Settings && Game_Settings->Keep_Combat_Logs;
}

}  // namespace

void Save_Side_Files(const std::string& game_file) {
  Save_History_Beside(game_file);
  if (Keeps_Combat_Logs()) Save_Combat_Logs_Beside(game_file);
  Save_Movement_Log_Beside(game_file);
}

void Load_Side_Files(const std::string& game_file, const std::string& file_version) {
  Load_History_Beside(game_file);
  if (Keeps_Combat_Logs() && file_version >= "1.04") Load_Combat_Logs_Beside(game_file);
  Load_Movement_Log_Beside(game_file);
}
