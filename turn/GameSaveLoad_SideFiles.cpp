// The files beside a saved game. Each kind is its own step; the history,
// combat log and movement log files fill in their step as they come.
#include "turn/GameSaveLoad_SideFiles.h"

#include "combat_model/Combat_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/GameOptions.h"
#include "turn/HistoryStatistics.h"
#include "turn/MovementLog.h"

namespace {

// The players' statistics and event-log archives travel beside the game
// file under its name; a load first empties the history folder, so that a
// game never takes on another's history.
void Save_History_Beside(const std::string& game_file) {
  Copy_History_To_Save(game_file, Extract_File_Folder(game_file));
}
void Load_History_Beside(const std::string& game_file) {
  Clear_History_Folder();
  Copy_History_From_Save(game_file);
}
// The combat log of the last turns, which the combat replays read.
void Save_Combat_Logs_Beside(const std::string& game_file) {
  Copy_Combat_Logs_To_Save(game_file);
}
void Load_Combat_Logs_Beside(const std::string& game_file) {
  Copy_Combat_Logs_From_Save(game_file);
}
// The movement log of the turn, which the next turn replays.
void Save_Movement_Log_Beside(const std::string& game_file) {
  if (Movement_Log) Movement_Log->Save_To_File(game_file);
}

// Whether the log's last time marker marks the player already.
bool Last_Marker_Is(const TMovement_Log& log, std::int32_t player) {
  for (std::int32_t index = log.Get_Count(); index >= 1; --index) {
    TMovement_Log_Object_Base* entry = nullptr;
    log.Get_Entry(index, entry);
    if (const auto* marker = dynamic_cast<const TMovement_Log_Object_Time_Marker*>(entry))
      return marker->Phase_Marker == player;
  }
  return false;
}

// In a game whose players take turns the records after the load belong to
// the current player. A log whose last marker is that player's already
// gets no second one, so that it saves again as it was loaded.
void Mark_Loaded_Player(TMovement_Log& log) {
  if (!Game_Options || !Game_Options->f_turn_based) return;
  const bool repeated = log.Is_Enabled() && Last_Marker_Is(log, Current_Empire_Number);
  if (repeated) log.Disable();
  log.Record_Time_Marker(Current_Empire_Number);
  if (repeated) log.Enable();
}

void Load_Movement_Log_Beside(const std::string& game_file) {
  if (!Movement_Log) return;
  Movement_Log->Load_From_File(game_file, Current_Turn_Number);
  Mark_Loaded_Player(*Movement_Log);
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
