// Opening, closing and clearing the running combat, its clock and speed.
#include "combat_model/Combat_Global.h"

#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_MessageValues.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Simulation_Keeper.h"
#include "combat_model/Combat_Simulation_Losses.h"
#include "combat_model/Combat_Targeting.h"
#include "combat_model/Ground_Structure_Hooks.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"

// Holds the state of the one running combat and takes it through its life.
// Init_Global_Combat_Values fills the globals and opens the log or replay, Advance_Combat_Clock
// moves the time on with each frame, and Combat_End_Combat only marks the end.
// Free_Global_Combat_Values then applies the results and resets, whereas
// Clear_Global_Combat_Values resets without results. What is written back depends on the combat
// being live, meaning no replay, simulation or view only. Other combat code reads these globals
// directly, so the order in which they are set and cleared matters.
std::int32_t Combat_Start_Date = 0;
std::int32_t Combat_System_Number = 0;
std::int32_t Combat_Sector = 0;
// Above 0 for a ground combat on that planet; otherwise the combat is in space.
std::int32_t Combat_Planet_Id = 0;
std::string Combat_Planet_Name;
bool Combat_Is_View_Only = false, Combat_Is_Background = false, Combat_Is_Simulation = false;
// Above 0 while a replay runs; many steps test this to leave the outcome to the recorded log.
std::int32_t Combat_Replay_Id = 0;
// Stays 0 for replays, simulations and views, which do not use up a number.
std::int32_t Combat_Id = 0;
bool Combat_Running = false, Combat_Ended = false;
// Runs from 1 to 7, with 4 as normal speed; change it through Set_Combat_Speed so that the game
// settings follow.
std::uint8_t Combat_Speed = 4;
// Above 0 the combat stops itself after this many seconds of scaled time; 0 lets it run on.
std::int32_t Combat_Run_Seconds = 0;
double Combat_Run_Elapsed_Ms = 0;
float Combat_Elapsed_Ms = 0;
// The elapsed time in hundredths of a millisecond: 12.5 ms gives 1250.
std::int32_t Combat_Time_Stamp = 0;
float Combat_Clock_Ms_Part = 0;
std::int32_t Combat_Clock_Ms = 0, Combat_Clock_Seconds = 0, Combat_Clock_Minutes = 0,
             Combat_Clock_Hours = 0;
std::uint8_t Combat_Click_Mode = Combat_Click::None;
std::string Combat_Click_Prompt;
std::int32_t Combat_Command_Target_Id = 0;
std::array<bool, 6> Combat_Show_Overlay{};
bool Combat_Show_Piece_Debug = false, Combat_View_Has_Hostiles = false, Combat_Drag_Select = false;
std::array<TVector3, 2> Combat_View_Rect{};
std::array<std::int16_t, 4> Combat_Marker_Effects{};
std::vector<std::uint16_t> Combat_Arrived_Empires;
std::unique_ptr<TClass_XFile_List> Combat_Model_Classes;
std::unique_ptr<TCombat_Message_Values> Combat_Message_Values;
std::unique_ptr<TCombat_Log_Recorder> Combat_Log;
float Combat_Log_Step_Ms = 0;
double Combat_Empire_Table_Step_Ms = 0;
std::vector<TCombat_Launch_Record> Combat_Launch_Records;
TCombat_Empire_Table<std::int32_t> Combat_Empire_Start_Count, Combat_Empire_Piece_Count;
TCombat_Empire_Table<float> Combat_Empire_Enemy_Weight, Combat_Empire_Strength;
TCombat_Empire_Table<std::int32_t> Combat_Empire_Base_Id, Combat_Empire_Planet_Id;

namespace {

constexpr std::int32_t Combat_Largest_Id = 2000000000;
constexpr float Combat_Default_Area_Radius = 1000;
constexpr int Combat_Lifecycle_Debug_Flag = 13;
constexpr int Combat_Debug_Kind = 14;
constexpr std::int32_t Combat_Default_Time_Limit = 180;

// Reads flags that Reset_Combat_Running_State clears, after which this would answer true for any
// combat. Closing therefore stores the answer first.
bool Combat_Is_Live() {
  return Combat_Replay_Id == 0 && !Combat_Is_Simulation && !Combat_Is_View_Only;
}

void Combat_Set_Progress(int percent) {
  Combat_Presenter().Set_Turn_Progress(percent);
  Combat_Presenter().Set_Combat_Progress(percent);
}

void Zero_Combat_Piece_Tables() {
  for (auto* table : {&Combat_Empire_Start_Count, &Combat_Empire_Piece_Count,
                      &Combat_Empire_Base_Id, &Combat_Empire_Planet_Id})
    table->Fill(0);
  Combat_Empire_Enemy_Weight.Fill(0);
  Combat_Empire_Strength.Fill(0);
}

// Counts the new live combat's id: 1 .. 2,000,000,000, then 1 again.
std::int32_t Count_New_Combat_Id() {
  // Without game options there is no counter to keep, and the combat gets id 0.
  if (!Game_Options) return 0;
  std::int32_t& counter = Game_Options->f_combat_counter;
  if (counter >= Combat_Largest_Id) counter = 0;
  return ++counter;
}

// Needs the combat id, place and planet name already set, since they go into the start entry. No
// recorder means that nothing is logged.
void Open_Combat_Log_Record() {
  Combat_Log = Make_Combat_Log();
  if (!Combat_Log) return;
  Combat_Log->Clear_Records();
  if (Combat_Planet_Id > 0)
    Combat_Log->Add_Ground_Combat_Start(Combat_Id, Combat_System_Number, Combat_Planet_Name,
                                        Combat_Planet_Id, Combat_Is_Background, Combat_Sector);
  else
    Combat_Log->Add_Space_Combat_Start(Combat_Id, Combat_System_Number, Combat_Sector,
                                       Combat_Is_Background);
}

// A replay reads the log whether or not live combats are recorded.
bool Open_Combat_Replay(bool ground) {
  // Falls back to a plain log when no recorder is made, because the replay still needs something
  // to read from. Playback starts only if the recorded combat could be loaded.
  Combat_Log = Make_Combat_Log();
  if (!Combat_Log) Combat_Log = std::make_unique<TCombat_Log>();
  return Combat_Log->Load_Combat(Combat_Replay_Id) && Combat_Log->Start_Replay(ground);
}

// A ground replay learns its planet from the log's start.
void Open_Ground_Replay_Planet() {
  if (Space_Object_List)
    if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(Combat_Planet_Id))
      Combat_Planet_Name = planet->Get_Name();
  // Combat_Message_Values must exist by now; Init_Global_Combat_Values creates it before opening
  // the replay.
  Combat_Message_Values->Set_Planet(Combat_Planet_Id, Combat_Planet_Name);
  Install_Ground_Structure_Hooks();
}

void Load_Combat_Model_Classes() {
  // Without path settings the list exists but stays empty.
  Combat_Model_Classes = std::make_unique<TClass_XFile_List>();
  std::vector<std::string> errors;
  if (Path_Settings)
    Combat_Model_Classes->Load_From_File(Path_Settings->Get_Combat_XFile_Classes_File(), "", "",
                                         &errors);
}

// The running state that both closing and clearing reset.
void Reset_Combat_Running_State() {
  Combat_Start_Date = 0;
  Combat_System_Number = Combat_Sector = Combat_Planet_Id = 0;
  Combat_Planet_Name.clear();
  Combat_Is_View_Only = Combat_Is_Background = Combat_Is_Simulation = false;
  Combat_Replay_Id = Combat_Id = 0;
  Combat_Running = Combat_Ended = false;
  // Goes through the setter so that the speed in the game settings returns to normal too.
  Set_Combat_Speed(4);
  Combat_Run_Seconds = 0;
  Combat_Run_Elapsed_Ms = 0;
  Combat_Click_Mode = Combat_Click::None;
  Combat_Click_Prompt.clear();
  Combat_Command_Target_Id = 0;
  Combat_Show_Overlay.fill(false);
  Combat_View_Has_Hostiles = false;
  Combat_Marker_Effects.fill(0);
  Combat_Log_Step_Ms = 0;
  Combat_Show_Piece_Debug = false;
  Combat_Launch_Records.clear();
  Combat_Arrived_Empires.clear();
  Combat_Model_Classes.reset();
  Combat_Message_Values.reset();
  // Clears relations for all 28 by 28 pairs, temporary simulator empires included, so that none
  // carries over into the next combat.
  for (int i = 1; i <= Combat_Empire_Slots; ++i) {
    for (int j = 1; j <= Combat_Empire_Slots; ++j) Combat_Set_Empire_Relation(i, j, 0);
    Combat_Set_Empire_Stance(i, 0);
  }
  Clear_Combat_Text_Pool();
  Combat_Empire_Table_Step_Ms = 0;
  Combat_Log.reset();
}

// Objects that left the combat area reach a free neighbouring sector, then
// fleets whose members now stand apart are checked.
void Move_Retreated_Combat_Objects() {
  if (!Combat_Draw_Object_List) return;
  // Only empires present in this combat can have had fleets pulled apart here, so only theirs are
  // checked, and only after the objects have moved.
  Combat_Draw_Object_List->Move_Retreated_Objects();
  if (!Space_Object_List) return;
  for (int e = 1; e <= Combat_Empire_Slots; ++e)
    if (Combat_Draw_Object_List->Is_Present(std::uint16_t(e)))
      Space_Object_List->Check_Fleet_Positions(std::uint16_t(e));
}

}  // namespace

void Combat_Debug_Line(int flag, const std::string& text) {
  if (flag >= 0 && flag < int(Debug_Flags.size()) && Debug_Flags[std::size_t(flag)])
    Write_Debug_Log_Line(Combat_Debug_Kind, text);
}

float Combat_Scale(float ms) {
  return float(Combat_Scale_Double(ms));
}

// Without game settings the combat's own speed scales the same way.
double Combat_Scale_Double(double ms) {
  if (Game_Settings) return Game_Settings->Scale_By_Combat_Speed_Double(ms);
  // Each speed step doubles the pace: 100 ms become 25 at speed 2, 100 at speed 4 and 800 at speed
  // 7. A speed outside 1 to 7 leaves the time unscaled, so the entry at index 0 is not used.
  static constexpr std::array<double, 8> factors{1, 0.125, 0.25, 0.5, 1, 2, 4, 8};
  return Combat_Speed >= 1 && Combat_Speed <= 7 ? ms * factors[Combat_Speed] : ms;
}

float Combat_Area_Radius() {
  return Game_Settings ? Game_Settings->Space_Combat_Scale : Combat_Default_Area_Radius;
}

// Sets up a combat from a clean state, whatever the last one left behind. The result is false only
// when a replay could not be opened; the rest of the setup is done even then.
bool Init_Global_Combat_Values(std::int32_t system, std::int32_t sector, bool view_only,
                               bool background, bool simulation, std::int32_t planet_id,
                               std::int32_t space_replay_id, std::int32_t ground_replay_id,
                               bool no_log) {
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Init_Global_Combat_Values - Start");
  Combat_Set_Progress(0);
  Create_Auto_Target_Arrays();
  const bool replay = space_replay_id > 0 || ground_replay_id > 0;
  // A simulation over a place of the game gives no results: what it
  // changes there is put back when it closes.
  if (simulation && !replay)
    Keep_Simulation_State(system);
  else
    Forget_Simulation_State();
  // Only a live combat takes a new number. This has to come before the log is opened, which writes
  // the id into its first entry.
  Combat_Id = replay || simulation || view_only ? 0 : Count_New_Combat_Id();
  Combat_Start_Date = Current_Game_Date;
  Combat_System_Number = system;
  Combat_Sector = sector;
  Combat_Is_View_Only = view_only;
  Combat_Is_Background = background;
  Combat_Is_Simulation = simulation;
  Combat_Planet_Id = planet_id;
  Combat_Planet_Name.clear();
  if (planet_id > 0 && Space_Object_List)
    if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(planet_id))
      Combat_Planet_Name = planet->Get_Name();
  // A ground replay id wins over a space one, and a negative space id counts as no replay.
  Combat_Replay_Id = ground_replay_id > 0 ? ground_replay_id : std::max(space_replay_id, 0);
  Combat_Arrived_Empires.clear();
  Combat_Running = Combat_Ended = false;
  Set_Combat_Speed(4);
  Combat_Run_Seconds = 0;
  Combat_Run_Elapsed_Ms = 0;
  Combat_Click_Mode = Combat_Click::None;
  Combat_Click_Prompt.clear();
  Combat_Command_Target_Id = 0;
  Combat_Show_Overlay.fill(false);
  Combat_View_Has_Hostiles = Combat_Drag_Select = Combat_Show_Piece_Debug = false;
  Combat_View_Rect = {};
  Combat_Log_Step_Ms = 0;
  Combat_Empire_Table_Step_Ms = 0;
  Combat_Launch_Records.clear();
  Zero_Combat_Piece_Tables();
  Load_Combat_Model_Classes();
  Clear_Combat_Text_Pool();
  // Created before the replay is opened, since a ground replay puts its planet in here.
  Combat_Message_Values = std::make_unique<TCombat_Message_Values>();
  if (planet_id > 0) Combat_Message_Values->Set_Planet(planet_id, Combat_Planet_Name);
  if (planet_id > 0) Install_Ground_Structure_Hooks();
  Combat_Log.reset();
  if (!replay && !simulation && !view_only && !no_log) Open_Combat_Log_Record();
  // Only live space combats go into the movement log; no_log holds back the combat log but not
  // this entry.
  if (!replay && !simulation && !view_only && planet_id <= 0 && Movement_Log)
    Movement_Log->Record_Space_Combat(system, sector);
  bool result = true;
  if (replay) result = Open_Combat_Replay(ground_replay_id > 0);
  // Applies when the caller named no planet but opening the replay set one. If planet_id was
  // given, the lines above have done the same work already.
  if (replay && result && planet_id <= 0 && Combat_Planet_Id > 0) Open_Ground_Replay_Planet();
  Reset_Combat_Clock();
  Load_Combat_Location_Tables();
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Init_Global_Combat_Values - End");
  return result;
}

// Closes the combat in a strict order: report and log first, then changes to the game's objects,
// then the reset. Non-live combats skip the steps that give results. The clock and the per-empire
// piece tables are not reset here; the next Init_Global_Combat_Values does that.
void Free_Global_Combat_Values() {
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Free_Global_Combat_Values - Start");
  // Taken once at the start, because the flags it depends on are cleared by the reset further
  // down.
  const bool live = Combat_Is_Live();
  if (live) {
    Write_Combat_Report();
    Save_Combat_Log();
  }
  // Runs for every kind of combat, as does the return of units to their carriers; the steps marked
  // live do not.
  Write_Back_Unit_Supplies();
  if (live) Record_Final_States();
  Return_Units_To_Carriers();
  if (live) Move_Retreated_Combat_Objects();
  if (Combat_Replay_Id > 0 && Combat_Log) Combat_Log->End_Replay();
  // Objects that left through a warp point reach its far end only when the
  // combat counts, as the other moves above; the lost ones go last, once
  // no piece asks for its game object any more.
  if (live && Combat_Draw_Object_List) Combat_Draw_Object_List->Move_Warp_Departed_Objects();
  if (live) Remove_Destroyed_Objects();
  Combat_Set_Progress(100);
  // A simulation's game comes back as it was before the fight, less what
  // the fight destroyed of the simulation's own objects; its surviving
  // ships and unit groups stay as the fight left them.
  const TSimulation_Losses losses = Note_Simulation_Losses();
  Reset_Combat_Running_State();
  // Uses the survivors noted before the reset, and comes before the losses are taken out, so that
  // the restored state does not bring them back.
  Restore_Simulation_State(TSimulation_Keep::Combat, losses.Survivors);
  Remove_Simulation_Losses(losses);
  Free_Auto_Target_Arrays();
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Free_Global_Combat_Values - End");
}

// Drops the combat without report, saved log or moved objects. A kept simulation state is
// forgotten, not restored, so Free_Global_Combat_Values is the one to call when a fight has to be
// concluded.
void Clear_Global_Combat_Values() {
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Clear_Global_Combat_Values - Start");
  Reset_Combat_Running_State();
  Forget_Simulation_State();
  Reset_Combat_Clock();
  Clear_Combat_Location_Tables();
  Combat_Drag_Select = false;
  Combat_View_Rect = {};
  Zero_Combat_Piece_Tables();
  Free_Auto_Target_Arrays();
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Clear_Global_Combat_Values - End");
}

// Stops the fight but keeps all its data, so the closing dialog can still use it;
// Free_Global_Combat_Values has to follow. A background combat shows no dialog.
void Combat_End_Combat() {
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Combat_End_Combat - Start");
  Combat_Running = false;
  Combat_Ended = true;
  if (!Combat_Is_Background) Combat_Presenter().Launch_Combat_Ended_Dlg(Combat_Planet_Id);
  Combat_Debug_Line(Combat_Lifecycle_Debug_Flag, "Combat_End_Combat - End");
}

TLongintList Combat_Replay_Object_Ids() {
  TLongintList ids;
  if (Combat_Replay_Id <= 0 || !Combat_Log) return ids;
  // Not a plain query: it has the log restore the recorded objects before listing their ids.
  // Without a running replay the list is empty and nothing is restored.
  Combat_Log->Restore_Objects();
  Combat_Log->Get_Restored_Object_Ids(ids);
  return ids;
}

std::int32_t Combat_Replay_Planet(std::int32_t planet_id) {
  // The first restored object is taken as the planet, and the given id is used if there is none.
  // The objects are restored on the way.
  const TLongintList ids = Combat_Replay_Object_Ids();
  return ids.Count() > 0 ? ids.Get_Item(1) : planet_id;
}

void Set_Combat_Speed(std::uint8_t speed) {
  Combat_Speed = speed;
  // Combat_Scale_Double uses the game settings whenever they exist, so a speed stored only in the
  // global would have no effect on the time.
  if (Game_Settings) Game_Settings->Combat_Speed = speed;
}

void Reset_Combat_Clock() {
  Combat_Elapsed_Ms = 0;
  Combat_Time_Stamp = 0;
  Combat_Clock_Ms_Part = 0;
  Combat_Clock_Ms = Combat_Clock_Seconds = Combat_Clock_Minutes = Combat_Clock_Hours = 0;
}

// Moves every clock on by one frame, scaled by the combat speed: a frame of 250 ms at factor 2
// counts as 500.
void Advance_Combat_Clock(double frame_ms) {
  const float ms = Combat_Scale(float(frame_ms));
  Combat_Elapsed_Ms += ms;
  Combat_Time_Stamp = std::int32_t(std::trunc(double(Combat_Elapsed_Ms) * 100));
  Combat_Clock_Ms_Part += ms;
  // Loops because one fast frame can hold several seconds: 900 ms left over plus 2300 gives 3
  // seconds and 200 ms. Whole seconds are taken off and the fraction stays for the next frame.
  while (Combat_Clock_Ms_Part >= 1000) {
    Combat_Clock_Ms_Part -= 1000;
    ++Combat_Clock_Seconds;
  }
  Combat_Clock_Ms = std::int32_t(std::trunc(Combat_Clock_Ms_Part));
  // Seconds carry into minutes before minutes carry into hours, so 59 seconds plus 3 show as one
  // minute more and 2 seconds.
  while (Combat_Clock_Seconds >= 60) {
    Combat_Clock_Seconds -= 60;
    ++Combat_Clock_Minutes;
  }
  while (Combat_Clock_Minutes >= 60) {
    Combat_Clock_Minutes -= 60;
    ++Combat_Clock_Hours;
  }
  if (Combat_Run_Seconds > 0) {
    Combat_Run_Elapsed_Ms += Combat_Scale_Double(frame_ms);
    // The run ends once its time is exceeded, not when it is just reached. The length itself is
    // kept, so setting Combat_Running again starts another run of the same length from 0.
    if (double(Combat_Run_Seconds) * 1000 < Combat_Run_Elapsed_Ms) {
      Combat_Run_Elapsed_Ms = 0;
      Combat_Running = false;
    }
  }
  // The limit is in seconds and only drives the progress display here: 45 seconds of 180 show as
  // 25 percent. A limit of 0 or less reports no progress, and nothing at this point ends the
  // combat.
  std::int32_t limit = Combat_Default_Time_Limit;
  if (Game_Settings)
    limit =
        Combat_Planet_Id > 0 ? Game_Settings->Combat_Value_257 : Game_Settings->Combat_Value_267;
  if (limit > 0)
    Combat_Set_Progress(int(std::trunc(double(Combat_Elapsed_Ms) / 1000 / limit * 100)));
}

void Combat_Refresh_Ship_List() {
  Combat_Presenter().Refresh_Ship_List();
}
