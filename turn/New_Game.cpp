// Starting a new game: set-up checks, options, seed and the galaxy's creation.
#include "turn/New_Game.h"

#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "empire/EmpireList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/PlayerPlacement.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"

namespace {

TNew_Game_Setup Current_Setup;
TNew_Game_Callback Done;

// The galaxy stands (or failed). The players' empires that exist are set up
// and placed in it, step after step, before the game is done.
void On_Galaxy_Made(bool success) {
  if (success && Empire_List) success = Run_Player_Placement();
  if (Movement_Log) {
    Movement_Log->Enable();
    if (success) Movement_Log->Start_New_Turn(Current_Turn_Number);
  }
  const TNew_Game_Callback done = std::move(Done);
  Done = nullptr;
  if (done) done(success);
}

void Take_Options(const TNew_Game_Setup& setup) {
  if (!Game_Options) Game_Options = std::make_unique<TGame_Options>();
  Game_Options->Quadrant_Type = setup.Quadrant_Type;
  Game_Options->Quadrant_Size = setup.Quadrant_Size;
  Game_Options->Connected_Warp_Network = setup.Connected_Warp_Network;
  Game_Options->No_Warp_Points = setup.No_Warp_Points;
  Game_Options->Warp_Points_Toward_Destination = setup.Warp_Points_Toward_Destination;
  Game_Options->Finite_Resources = setup.Finite_Resources;
  Game_Options->No_Ability_Types_52_53 = setup.No_Ability_Types_52_53;
}

}  // namespace

bool Start_New_Game(const TNew_Game_Setup& setup, bool show_progress, TNew_Game_Callback done) {
  if (setup.Players < New_Game_Players_Minimum || setup.Players > New_Game_Players_Maximum ||
      setup.Quadrant_Size < 1 || setup.Quadrant_Size > 3 || Is_Quadrant_Creation_Running() ||
      !Game_Settings)
    return false;
  Current_Setup = setup;
  Done = std::move(done);
  Take_Options(setup);
  Set_Random_Seed(setup.Seed);
  if (Movement_Log) {
    Movement_Log->Clear();
    Movement_Log->Disable();
  }
  Start_Quadrant_Creation(show_progress, On_Galaxy_Made);
  return true;
}

bool Create_New_Game(const TNew_Game_Setup& setup) {
  bool made = false;
  if (!Start_New_Game(setup, false, [&made](bool success) { made = success; })) return false;
  // One step per call: each call brings the 20 ms a step waits for.
  constexpr double Step_Milliseconds = 20;
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(Step_Milliseconds);
  return made;
}
