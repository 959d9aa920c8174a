// Starting a new game: set-up checks, options, seed and the galaxy's creation.
#include "turn/New_Game.h"

#include <algorithm>

#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/PlayerPlacement.h"
#include "gamedata/Datafile_GameSettings.h"
#include "script/AI_Setup.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"
#include "turn/HistoryStatistics.h"
#include "turn/MovementLog.h"

namespace {

TNew_Game_Setup Current_Setup;
TNew_Game_Callback Done;

// The galaxy stands (or failed). The history of any earlier game goes, and
// the players' empires are set up and placed in it, step after step, before
// the game is done.
void On_Galaxy_Made(bool success) {
  if (success) {
    Clear_History_Folder();
    success = Run_Player_Placement();
  }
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

// A seat a person plays: made like a computer empire, then handed over with
// its ministers off and the person's set-up options on.
bool Add_Human_Empire(std::uint8_t skill) {
  const int number = Number_Of_Players + 1;
  if (!Create_AI_Empire(number, skill, false, false, false)) return false;
  Number_Of_Players = std::uint16_t(number);
  TEmpire& empire = *Empire_List->Get_Empire(number);
  empire.Set_Computer_Controlled(false);
  empire.Get_Options().Setup_Flag_1 = empire.Get_Options().Setup_Flag_2 = true;
  empire.Get_Ministers().Deactivate_All();
  return true;
}

// Minor computer empires (the second group of empire folders) after the
// others, up to the count, at most New_Game_Minor_Empires_Maximum of them
// and New_Game_Players_Maximum empires in all; the first that cannot be
// made ends the adding.
void Add_Minor_Empires(int count, std::uint8_t skill) {
  count = std::min(
      {count, New_Game_Minor_Empires_Maximum, New_Game_Players_Maximum - int(Number_Of_Players)});
  for (int made = 0; made < count; ++made) {
    if (!Create_AI_Empire(Number_Of_Players + 1, skill, true, true, false)) break;
    ++Number_Of_Players;
  }
}

// The people's seats first, then computer empires up to
// Most_AI_Setup_Empires with the people, then minor empires for the rest.
bool Make_Player_Empires(const TNew_Game_Setup& setup) {
  if (!Empire_List) return false;
  while (Number_Of_Players < std::min(setup.Human_Players, setup.Players))
    if (!Add_Human_Empire(setup.Computer_Skill)) break;
  const int majors = std::min(setup.Players, Most_AI_Setup_Empires);
  if (Number_Of_Players < majors)
    Add_AI_Empires(majors - Number_Of_Players, setup.Computer_Skill, false, false);
  Add_Minor_Empires(setup.Players - std::max<int>(majors, Number_Of_Players), setup.Computer_Skill);
  return Number_Of_Players > 0;
}

}  // namespace

bool Start_New_Game(const TNew_Game_Setup& setup, bool show_progress, TNew_Game_Callback done) {
  if (setup.Players < New_Game_Players_Minimum || setup.Players > New_Game_Players_Maximum ||
      setup.Quadrant_Size < 1 || setup.Quadrant_Size > 3 || Is_Quadrant_Creation_Running() ||
      !Game_Settings)
    return false;
  Take_Options(setup);
  Set_Random_Seed(setup.Seed);
  if (!Make_Player_Empires(setup)) return false;
  Current_Setup = setup;
  Done = std::move(done);
  if (Movement_Log) {
    Movement_Log->Clear();
    Movement_Log->Disable();
  }
  Start_Quadrant_Creation(show_progress, On_Galaxy_Made);
  return true;
}

bool Create_New_Game(const TNew_Game_Setup& setup) {
  if (Is_Quadrant_Creation_Running()) return false;
  // Without a set-up window no empire was chosen: the game starts empty.
  Empire_List = std::make_unique<TEmpire_List>();
  Race_List = std::make_unique<TRace_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Alliance_List = std::make_unique<TAlliance_List>();
  Galactic_News = std::make_unique<TGalactic_News>();
  Number_Of_Players = 0;
  bool made = false;
  if (!Start_New_Game(setup, false, [&made](bool success) { made = success; })) return false;
  // One step per call: each call brings the 20 ms a step waits for.
  constexpr double Step_Milliseconds = 20;
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(Step_Milliseconds);
  return made;
}

void Aim_Views_At_Homes() {
  if (!Empire_List) return;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire* empire = Empire_List->Get_Empire(n);
    if (!empire || empire->Is_Computer_Controlled()) continue;
    TEmpire_Options& options = empire->Get_Options();
    if (options.View_System_Id > 0) continue;
    options.View_System_Id = empire->Home_System_Id;
    options.View_Object_Id = empire->Home_Location;
  }
}
