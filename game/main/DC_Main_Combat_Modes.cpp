// The main screen's combat and sector-view modes: entering a space or ground
// combat, its replay or simulation, saving the view, combat speed, seed,
// system, sector and mode and giving them back on the way out; the sector
// views of the player's own pieces; the simulators' places; the list of
// ground combats shown this turn; and the combat test of the pointer.
#include <algorithm>

#include "common_music/Sound_Main.h"
#include "common_music/Sound_Music.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/EndTurn.h"
#include "turn/Execordr_Loop.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

// Index into Debug_Flags and also the switch number the log line is written under, so the two uses
// in Combat_Log stay in step.
constexpr int Combat_Debug_Switch = 14;
// Load_Bitmap_Effects and Free_Bitmap_Effects_Of_Group must be given the same group, or what an
// entry loaded would outlive Free_Combat_Display.
constexpr std::uint8_t Combat_Effects_Group = 2;
// Passed to Set_Combat_View, which hands them to the host as the Word of the view values.
constexpr std::int16_t Combat_Camera_Mode = 10, Sector_View_Camera_Mode = 20;

void Combat_Log(const std::string& line) {
  if (Debug_Flags[Combat_Debug_Switch]) Write_Debug_Log_Line(Combat_Debug_Switch, line);
}

// A null progress is accepted, because Open_Combat_Progress passes on whatever Open_Progress
// returned; callers can report steps without a test of their own.
void Combat_Progress(TDC_Dlg_Progress* progress, std::int32_t percent) {
  if (progress) progress->Set_Percent(percent);
}

// Text is an index into the DC_Main section of the main strings: 62 and 63 for entering and
// leaving a space combat, 64 and 65 for a ground combat. May return null.
TDC_Dlg_Progress* Open_Combat_Progress(TDC_Main& screen, int text) {
  TDC_Dlg_Progress* progress = screen.Open_Progress(true, false);
  if (progress) {
    progress->Set_Progress_Text(Main_Strings_Text(Sec::DC_Main, text));
    progress->Set_Percent(0);
  }
  return progress;
}

// The sector view test comes first, so its files win over the combat files of the same ground or
// space kind. Without Path_Settings the name is empty.
std::string Effects_File(bool ground, bool sector_view) {
  if (!Path_Settings) return {};
  if (sector_view)
    return ground ? Path_Settings->Get_Ground_Sector_View_Effects_File()
                  : Path_Settings->Get_Space_Sector_View_Effects_File();
  return ground ? Path_Settings->Get_Ground_Combat_Effects_File()
                : Path_Settings->Get_Space_Combat_Effects_File();
}

void Start_Music(const std::string& track) {
  Sound_Start_Music(track);
}

// Empire numbers count from 1: with five empires 1 to 5 are accepted, while 0 and 6 give null.
TEmpire* Combat_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// With no valid current empire the answer is false, the same as for a computer player.
bool Current_Player_Is_Human() {
  const TEmpire* empire = Combat_Current_Empire();
  return empire && !empire->Is_Computer_Controlled();
}

// The system and sector of the planet's object; both 0 when none.
void Planet_Place(std::int32_t planet_id, std::int32_t& system_id, std::int32_t& sector) {
  // Cleared before the early return, so a planet id of 0, an absent list or an unknown planet
  // leaves zeros and not the caller's old values.
  system_id = sector = 0;
  if (planet_id <= 0 || !Space_Object_List) return;
  if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(planet_id)) {
    system_id = planet->System;
    sector = planet->Sector;
  }
}

}  // namespace

// ==== Saved values ====

void TDC_Main::Save_Combat_Return(bool with_music_speed_seed) {
  // There is one set of saved values, so a second save before the return overwrites the first.
  // Sector views pass false and save the view and display mode alone.
  f_saved_view = Host().Get_View_Values();
  if (with_music_speed_seed) {
    if (Game_Settings) f_saved_setting = Game_Settings->Combat_Speed;
    f_saved_seed = Get_Random_Seed();
    f_saved_system = Current_System_Number;
    f_saved_sector = Current_Sector_Number;
  }
  // Copied from the mode in force now, so this must run before Set_Display_Mode switches to a
  // combat or sector view mode.
  f_return_display_mode = f_display_mode;
}

// Pairs with Save_Combat_Return(true); after a save with false, the speed, seed, system and sector
// would be those of an earlier combat. The display mode is not given back here: Leave_Combat_Mode
// does that as its last step.
void TDC_Main::Restore_Combat_Return() {
  Host().Set_View_Values(f_saved_view);
  if (Game_Settings) Game_Settings->Combat_Speed = f_saved_setting;
  Set_Random_Seed(f_saved_seed);
  Current_System_Number = f_saved_system;
  Current_Sector_Number = f_saved_sector;
}

// The first value is the camera distance, by default 1200 for ground and 1600 for space. The
// host's old view is replaced, so it has to be saved beforehand.
void TDC_Main::Set_Combat_View(bool ground, std::int16_t camera_mode) {
  TView_Values view;
  view.Values = {f_combat_display->Camera_Distance(ground), 0, 0, 0, 2, 0};
  view.Word = std::uint16_t(camera_mode);
  Host().Set_View_Values(view);
}

// Also runs after a failed entry. If Init_Values refused, no scene was created and no pieces were
// loaded, so a display's Destroy_Scene, Free_Pieces and Free_Combat_Textures must cope with having
// nothing to free.
void TDC_Main::Free_Combat_Display(bool ground) {
  f_combat_display->Destroy_Scene(ground);
  f_combat_display->Free_Values();
  f_combat_display->Free_Pieces();
  Free_Bitmap_Effects_Of_Group(Combat_Effects_Group);
  f_combat_display->Free_Combat_Textures();
}

// ==== Space and ground combats ====

void TDC_Main::Set_To_Combat_Mode(std::int32_t replay_id, bool simulated, std::int32_t system_id,
                                  std::int32_t sector) {
  Combat_Log("TDC_Main.Set_To_Combat_Mode - Start");
  TDC_Dlg_Progress* progress = Open_Combat_Progress(*this, 62);
  // Comes before the music, mode, view and combat setup, so that the saved seed and view are those
  // from before the combat.
  Save_Combat_Return(true);
  if (Game_Settings) Start_Music(Game_Settings->Get_Random_Combat_Music());
  // A replay takes precedence over a simulation: 8 for a replay, 9 for a simulation, 7 for an
  // ordinary combat.
  Set_Display_Mode(replay_id > 0 ? 8 : simulated ? 9 : 7);
  Apply_Panel_Visibility(false);
  Combat_Progress(progress, 10);
  Set_Combat_View(false, Combat_Camera_Mode);
  Combat_Progress(progress, 20);
  TCombat_Entry entry;
  entry.System_Id = system_id;
  entry.Sector = sector;
  entry.Simulated = simulated;
  entry.Replay_Id = replay_id;
  bool ok = f_combat_display->Init_Values(entry);
  Combat_Progress(progress, 30);
  // Effects, textures, scene and pieces depend on the values, so a refused entry skips straight to
  // Turn_Off_Combat_Mode.
  if (ok) {
    Combat_Progress(progress, 40);
    Load_Bitmap_Effects(Combat_Effects_Group, true, Effects_File(false, false));
    f_combat_display->Load_Effect_Textures();
    Combat_Progress(progress, 50);
    f_combat_display->Create_Scene(false);
    Combat_Progress(progress, 60);
    // Needs the scene to exist, since the pieces are placed in it. A failure here is undone in the
    // same way as a refused Init_Values.
    ok = f_combat_display->Load_Pieces(entry);
    Combat_Progress(progress, 90);
    if (ok) Load_All_Sound_Effects();
  }
  // The normal way out doubles as the clean-up: it frees what was loaded, restores the saved
  // values and display mode, and may open a dialog.
  if (!ok) Turn_Off_Combat_Mode();
  Apply_Panel_Visibility(true);
  Close_Progress(progress);
  Combat_Log("TDC_Main.Set_To_Combat_Mode - End");
}

void TDC_Main::Set_To_Ground_Combat_Mode(std::int32_t replay_id, std::int32_t planet_id,
                                         bool simulated) {
  Combat_Log("TDC_Main.Set_To_Ground_Combat_Mode - Start");
  TDC_Dlg_Progress* progress = Open_Combat_Progress(*this, 64);
  Save_Combat_Return(true);
  if (Game_Settings) Start_Music(Game_Settings->Get_Random_Combat_Music());
  // The ground counterparts of 8, 9 and 7: 11 for a replay, 12 for a simulation, 10 for an
  // ordinary combat.
  Set_Display_Mode(replay_id > 0 ? 11 : simulated ? 12 : 10);
  Apply_Panel_Visibility(false);
  Combat_Progress(progress, 10);
  Set_Combat_View(true, Combat_Camera_Mode);
  Combat_Progress(progress, 20);
  TCombat_Entry entry;
  // The caller gives just the planet; system and sector come from its object and stay 0 when it is
  // not found.
  Planet_Place(planet_id, entry.System_Id, entry.Sector);
  entry.Planet_Id = planet_id;
  entry.Ground = true;
  entry.Simulated = simulated;
  entry.Replay_Id = replay_id;
  bool ok = f_combat_display->Init_Values(entry);
  Combat_Progress(progress, 30);
  // The log is read after the values and before the pieces. If it cannot be read, ok turns false
  // and the scene is not built.
  if (ok && replay_id > 0) ok = f_combat_display->Load_Replay(replay_id);
  if (ok) {
    Combat_Progress(progress, 40);
    Load_Bitmap_Effects(Combat_Effects_Group, true, Effects_File(true, false));
    f_combat_display->Load_Effect_Textures();
    Combat_Progress(progress, 50);
    f_combat_display->Create_Scene(true);
    Combat_Progress(progress, 60);
    ok = f_combat_display->Load_Pieces(entry);
    Combat_Progress(progress, 90);
    if (ok) Load_All_Sound_Effects();
  }
  // When the display reports neither a replay nor a simulation, this also goes on to check for a
  // further ground combat.
  if (!ok) Turn_Off_Ground_Combat_Mode();
  Apply_Panel_Visibility(true);
  Close_Progress(progress);
  Combat_Log("TDC_Main.Set_To_Ground_Combat_Mode - End");
}

// Steps 1 to 8 of leaving either combat.
void TDC_Main::Leave_Combat_Mode(bool ground, TDC_Dlg_Progress* progress) {
  Apply_Panel_Visibility(false);
  if (Game_Settings) Start_Music(Game_Settings->Get_Random_Game_Music());
  Combat_Progress(progress, 10);
  // Puts back view, speed, seed, system and sector before the dialogs opened by the callers can
  // read them.
  Restore_Combat_Return();
  Combat_Progress(progress, 20);
  Free_Combat_Display(ground);
  Combat_Progress(progress, 60);
  Load_All_Sound_Effects();
  Combat_Progress(progress, 80);
  // Last, so Is_In_Combat still sees the combat's mode while the display is being freed.
  Set_Display_Mode(f_return_display_mode);
}

void TDC_Main::Turn_Off_Combat_Mode() {
  Combat_Log("TDC_Main.Turn_Off_Combat_Mode - Start");
  // Both values are read before Leave_Combat_Mode, which calls Free_Values; asked afterwards, the
  // display might no longer know what it was entered for.
  const bool simulated = f_combat_display->Simulated();
  const std::int32_t replay_id = f_combat_display->Replay_Log_Id();
  TDC_Dlg_Progress* progress = Open_Combat_Progress(*this, 63);
  Leave_Combat_Mode(false, progress);
  if (Current_Player_Is_Human()) Apply_Panel_Visibility(true);
  // A replay returns to the log even if it is also marked simulated. An ordinary space combat
  // opens no dialog here.
  if (replay_id > 0)
    Launch_Dlg("Dlg Log");
  else if (simulated)
    Return_To_Space_Simulator();
  Close_Progress(progress);
  Update_Mouse_Pointer();
  Combat_Log("TDC_Main.Turn_Off_Combat_Mode - End");
}

void TDC_Main::Turn_Off_Ground_Combat_Mode() {
  Combat_Log("TDC_Main.Turn_Off_Ground_Combat_Mode - Start");
  // Read ahead of Leave_Combat_Mode for the same reason as in Turn_Off_Combat_Mode.
  const bool simulated = f_combat_display->Simulated();
  const std::int32_t replay_id = f_combat_display->Replay_Log_Id();
  TDC_Dlg_Progress* progress = Open_Combat_Progress(*this, 65);
  Leave_Combat_Mode(true, progress);
  // Unlike after a space combat, the panels come back here just for a simulation, because an
  // ordinary ground combat may be followed by another one.
  if (simulated && Current_Player_Is_Human()) Apply_Panel_Visibility(true);
  bool more = false;
  if (replay_id > 0)
    Launch_Dlg("Dlg Log");
  else if (simulated)
    Return_To_Ground_Simulator();
  else
    more = EndTurn_Check_For_Ground_Combat_And_Execute(true);
  Close_Progress(progress);
  // When the check returned true, the pointer is left as that call set it.
  if (!more) Update_Mouse_Pointer();
  Combat_Log("TDC_Main.Turn_Off_Ground_Combat_Mode - End");
}

// ==== Sector views ====

bool TDC_Main::Enter_Sector_View(bool ground, bool simulated, std::int32_t planet_id) {
  // With false, speed, seed, system and sector are not saved; Leave_Sector_View accordingly
  // restores the view and display mode and leaves those four alone.
  Save_Combat_Return(false);
  Set_Combat_View(ground, Sector_View_Camera_Mode);
  // Space views use 3, or 5 when simulated; ground views use 4, or 6. The toggles test these
  // numbers to tell entering from leaving.
  Set_Display_Mode(ground ? (simulated ? 6 : 4) : (simulated ? 5 : 3));
  TCombat_Entry entry;
  entry.System_Id = Current_System_Number;
  entry.Sector = Current_Sector_Number;
  entry.Planet_Id = planet_id;
  entry.Sector_View = true;
  entry.Simulated = simulated;
  entry.Ground = ground;
  // Returning false leaves the view and mode changed; the toggles must then call Leave_Sector_View
  // to undo them.
  if (!f_combat_display->Init_Values(entry)) return false;
  Load_Bitmap_Effects(Combat_Effects_Group, true, Effects_File(ground, true));
  f_combat_display->Load_Effect_Textures();
  f_combat_display->Create_Scene(ground);
  return f_combat_display->Load_Pieces(entry);
}

// Serves both a normal exit and a failed entry. The caller's simulated flag, not the display's,
// decides whether the designs dialog opens again.
void TDC_Main::Leave_Sector_View(bool ground, bool simulated) {
  Host().Set_View_Values(f_saved_view);
  Set_Display_Mode(f_return_display_mode);
  Free_Combat_Display(ground);
  if (!simulated) return;
  if (ground)
    Return_To_Ground_Simulator();
  else
    Return_To_Space_Simulator();
}

void TDC_Main::Toggle_Space_Sector_View(bool simulated, std::int32_t planet_id) {
  // Either space mode means the view is open, so the call closes it. From mode 4, a ground view,
  // it would enter the space view instead.
  if (f_display_mode == 3 || f_display_mode == 5) {
    Leave_Sector_View(false, simulated);
    return;
  }
  // A view whose pieces cannot be shown is left again at once.
  if (!Enter_Sector_View(false, simulated, planet_id)) Leave_Sector_View(false, simulated);
}

void TDC_Main::Toggle_Ground_Sector_View(bool simulated, std::int32_t planet_id) {
  if (f_display_mode == 4 || f_display_mode == 6) {
    Leave_Sector_View(true, simulated);
    return;
  }
  if (!Enter_Sector_View(true, simulated, planet_id)) Leave_Sector_View(true, simulated);
}

// ==== The simulators ====

void TDC_Main::Fight_Simulated_Space_Combat(bool strategic) {
  TCombat_Display& combat = *f_combat_display;
  // Kept apart from the values of Save_Combat_Return, which runs later and sees the simulator's
  // place. For example, from system 5, sector 12 with the simulator at 40, 3: these fields keep 5,
  // 12, the save keeps 40, 3, and on leaving the restore gives 40, 3 before
  // Return_To_Space_Simulator sets 5, 12.
  combat.Simulator_Return_System = Current_System_Number;
  combat.Simulator_Return_Sector = Current_Sector_Number;
  Current_System_Number = combat.Space_Simulator_System();
  Current_Sector_Number = combat.Space_Simulator_Sector();
  if (strategic)
    Launch_Dlg_With("Dlg Combat Strategic",
                    {{1, 0, Current_System_Number, Current_Sector_Number}, {}});
  else
    Set_To_Combat_Mode(0, true, Current_System_Number, Current_Sector_Number);
}

void TDC_Main::Fight_Simulated_Ground_Combat(bool strategic) {
  TCombat_Display& combat = *f_combat_display;
  combat.Simulator_Return_System = Current_System_Number;
  combat.Simulator_Return_Sector = Current_Sector_Number;
  const std::int32_t planet = combat.Ground_Simulator_Planet();
  // Set before either branch, so the combat's values name the planet for the strategic dialog as
  // well as for the shown combat.
  combat.Set_Combat_Planet(planet);
  if (strategic)
    Launch_Dlg_With("Dlg Combat Strategic", {{1, planet, 0, 0}, {}});
  else
    Set_To_Ground_Combat_Mode(0, planet, true);
}

void TDC_Main::View_Simulator_Space_Sector() {
  TCombat_Display& combat = *f_combat_display;
  // Must precede the next two assignments, which overwrite the current place. Leave_Sector_View
  // does not restore it itself but relies on Return_To_Space_Simulator.
  combat.Simulator_Return_System = Current_System_Number;
  combat.Simulator_Return_Sector = Current_Sector_Number;
  Current_System_Number = combat.Space_Simulator_System();
  Current_Sector_Number = combat.Space_Simulator_Sector();
  Toggle_Space_Sector_View(true);
}

void TDC_Main::View_Simulator_Ground_Sector() {
  TCombat_Display& combat = *f_combat_display;
  combat.Simulator_Return_System = Current_System_Number;
  combat.Simulator_Return_Sector = Current_Sector_Number;
  const std::int32_t planet = combat.Ground_Simulator_Planet();
  combat.Set_Combat_Planet(planet);
  Toggle_Ground_Sector_View(true, planet);
}

// The place is put back before the dialog is launched, so the dialog opens on the player's own
// system and sector. The 1 marks a return from space; the ground version passes 2.
void TDC_Main::Return_To_Space_Simulator() {
  Current_System_Number = f_combat_display->Simulator_Return_System;
  Current_Sector_Number = f_combat_display->Simulator_Return_Sector;
  Launch_Dlg_With("Dlg Designs", {{1}, {}});
}

void TDC_Main::Return_To_Ground_Simulator() {
  Current_System_Number = f_combat_display->Simulator_Return_System;
  Current_Sector_Number = f_combat_display->Simulator_Return_Sector;
  Launch_Dlg_With("Dlg Designs", {{2}, {}});
}

// ==== Ground combats of the turn ====

void TDC_Main::Add_Ground_Combat_Shown(std::int32_t planet_id) {
  // Keeps the list free of duplicates: adding planet 7 twice leaves one entry.
  if (!Was_Ground_Combat_Shown(planet_id)) f_ground_combats_shown.push_back(planet_id);
}

bool TDC_Main::Was_Ground_Combat_Shown(std::int32_t planet_id) const {
  return std::find(f_ground_combats_shown.begin(), f_ground_combats_shown.end(), planet_id) !=
         f_ground_combats_shown.end();
}

void TDC_Main::Show_Ground_Combat_Start(std::int32_t planet_id) {
  // Recorded before the dialog opens, so the planet counts as shown whichever way the player then
  // chooses.
  Add_Ground_Combat_Shown(planet_id);
  Set_Pointer(true);
  // A planet above 0 makes the dialog set up a ground combat; the two zeros stand in the places of
  // system and sector, which it then ignores.
  Launch_Dlg_With("Dlg Combat Start", {{planet_id, 0, 0}, {}});
}

// Takes the answer of the combat start dialog. Way 1 opens the strategic dialog, 2 shows the space
// combat and 3 the ground combat; 2 uses the system and sector, 3 the planet.
void TDC_Main::Combat_Start_Chosen(std::int32_t way, std::int32_t planet_id, std::int32_t system_id,
                                   std::int32_t sector) {
  switch (way) {
    case 1:
      // The first 0 says this is no simulation and the second gives no planet, so the dialog works
      // from system and sector.
      Launch_Dlg_With("Dlg Combat Strategic", {{0, 0, system_id, sector}, {}});
      break;
    case 2:
      Set_To_Combat_Mode(0, false, system_id, sector);
      break;
    case 3:
      Set_To_Ground_Combat_Mode(0, planet_id, false);
      break;
    // A way outside 1 to 3 starts nothing.
    default:
      break;
  }
}

// A repeated call while the dialog is open does nothing, so it may be called again safely. If the
// dialog is not in the window table, a pending flag is set instead of opening it.
void TDC_Main::Launch_Combat_Ended_Dlg(std::int32_t planet_id) {
  if (Window_Open("Dlg Combat Ended")) return;
  if (Find_Main_Window("Dlg Combat Ended"))
    Launch_Dlg_With("Dlg Combat Ended", {{planet_id}, {}});
  else
    f_combat_leave_pending = true;
}

void TDC_Main::Space_Combat_Frame_Move() {
  f_combat_display->Frame_Move(false);
}

void TDC_Main::Ground_Combat_Frame_Move() {
  f_combat_display->Frame_Move(true);
}

// Modes 7 to 12 cover space and ground combats with their replays and simulations. Sector views, 3
// to 6, do not count, but an open strategic dialog does in whatever mode the screen is.
bool TDC_Main::Is_In_Combat() const {
  return (f_display_mode >= 7 && f_display_mode <= 12) || Window_Open("Dlg Combat Strategic");
}
