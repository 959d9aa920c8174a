// The main screen's start of play: the quick start and the set-up start that
// make computer empires and a new galaxy, the two clocked stages of the
// galaxy's making up to the first turn, the continuation after a saved game
// was loaded, and the hand-over to the player chosen at the login.
#include <algorithm>

#include "combat/Combat_Display_Ground.h"
#include "combat/Combat_Display_Space.h"
#include "common_music/Sound_Music.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/PlayerPlacement.h"
#include "galaxy/SolarSystemList.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Panel.h"
#include "game/main/DC_Main_Space_Combat.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/AI_Setup.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/HistoryStatistics.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/MovementLog.h"
#include "turn/New_Game.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

// Brings a new or loaded game to the point where a player can act. New games meet in
// Start_Galaxy_Generation, which leads through Galaxy_Generated and the placement of players to
// Players_Placed and the caller's callback. The stages run on the clock, so f_generation_done,
// f_generation_keep_turn and f_flow_progress carry the run between them. Loaded games go through
// Continue_After_Load, often on to Login_Done. Install_Game_Flow_Hooks must come first, as it
// makes the combat display and the placement driver.
constexpr int Quick_Start_Debug_Switch = 24;
// The quick start keeps all empires together within 20. The set-up start keeps players and majors
// within 20 but lets minor empires, at most 5, raise the total to 24.
constexpr int Most_Empires = 20, Most_Setup_Empires = 24, Most_Setup_Minor_Empires = 5;
// Leaves room for the player's own empire: 19 and 1 make 20.
constexpr int Most_Quick_Start_Majors = 19;
// The tutorial uses these fixed counts in place of the random ones.
constexpr int Tutorial_Majors = 3, Tutorial_Minors = 4;
constexpr std::int32_t Generation_Start_Turn = 367;
// The galaxy's progress window asks for a frame at most this often.
constexpr double Generation_Redraw_Interval_Ms = 50;
// The checksum refusal's message: its tag and kind.
constexpr std::int32_t Checksum_Warning_Tag = 13;
// The texts of a quick start that could not begin.
constexpr int Start_Failed_Title = 1, Empire_Failed_Text = 2, Galaxy_Failed_Text = 3;

const std::string& New_Game_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

void Quick_Start_Log(const std::string& line) {
  if (Debug_Flags[Quick_Start_Debug_Switch]) Write_Debug_Log_Line(Quick_Start_Debug_Switch, line);
}

// Null for number 0 and for numbers past the list, so callers can test the result instead of the
// range.
TEmpire* Flow_Empire(std::int32_t number) {
  if (!Empire_List || number < 1 || number > Empire_List->Count()) return nullptr;
  return Empire_List->Get_Empire(number);
}

std::uint8_t Computer_Skill() {
  return Game_Options ? Game_Options->f_computer_player_skill : 2;
}

// The random number of computer empires of the kind for the options' level.
int Random_Computer_Count(bool minor) {
  // Without settings or options no computer empires are asked for.
  if (!Game_Settings || !Game_Options) return 0;
  return Game_Settings->Get_Random_Count(Game_Options->f_computer_player_count_level, minor);
}

// Creates up to count computer empires; false when not all of them came.
bool Create_Computer_Empires(int count, bool minor) {
  // Read before the call, since success is judged by how far Number_Of_Players grew. With 1 player
  // and a count of 5 the target is 6; if only four come, the number is 5 and the answer false.
  const int wanted = int(Number_Of_Players) + count;
  Add_AI_Empires(count, Computer_Skill(), minor, false);
  return int(Number_Of_Players) >= wanted;
}

// Open_Progress may give no window, so the flow reports through this and need not test each time.
void Set_Progress(TDC_Dlg_Progress* progress, std::int32_t percent) {
  if (progress) progress->Set_Percent(percent);
}

// The game starts empty: no empire, race or design, and no alliance or news
// of an earlier game that named its empires.
void Free_Game_Empires() {
  // Replacing the lists destroys the old ones, so pointers to empires or races taken earlier must
  // not be used after this. The design list is kept as an object and just emptied.
  Empire_List = std::make_unique<TEmpire_List>();
  Race_List = std::make_unique<TRace_List>();
  Alliance_List = std::make_unique<TAlliance_List>();
  Galactic_News = std::make_unique<TGalactic_News>();
  if (Vehicle_Design_List)
    Vehicle_Design_List->Clear();
  else
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  Number_Of_Players = 0;
}

// The quick start's own empire, played by the person at this machine.
void Hand_Empire_To_Player(TEmpire& empire) {
  // The empire was created as a computer empire, so control is taken from the computer and its
  // ministers are turned off.
  empire.Set_Computer_Controlled(false);
  empire.Get_Options().Setup_Flag_1 = empire.Get_Options().Setup_Flag_2 = true;
  empire.Get_Ministers().Deactivate_All();
}

}  // namespace

// ==== Progress windows the flow keeps ====

namespace {

// The window is still one of the screen's (freeing the windows for the start
// menu takes them all).
bool Progress_Still_Open(const TDC_Main& screen, const TDC_Dlg_Progress* progress) {
  if (!progress) return false;
  // Only addresses are compared and nothing is read through the pointer, so it may point to a
  // window that has already been freed.
  for (const auto& slot : screen.f_dlg_progress_slots)
    if (slot.get() == progress) return true;
  return false;
}

}  // namespace

// ==== The quick start ====

void TDC_Main::Perform_Quick_Start(const std::string& empire_folder) {
  Quick_Start_Log("TDC_Main.Perform_Quick_Start - Start");
  TDC_Dlg_Progress* progress = Open_Progress(true, false);
  if (progress) {
    progress->Set_Progress_Text(New_Game_Text(44));
    progress->Set_Percent(0);
    progress->Set_Upper_Sub_Percent(0);
  }
  if (Game_Options) Game_Options->Set_Rule_Switch(1, true);
  // The old empires must go before the first new one is created, since the player's empire is to
  // be number 1.
  Free_Game_Empires();
  bool ok = Create_AI_Empire(1, Computer_Skill(), false, true, false, empire_folder);
  Set_Progress(progress, 10);
  TEmpire* own = ok ? Flow_Empire(1) : nullptr;
  if (ok && own) Hand_Empire_To_Player(*own);
  Set_Progress(progress, 30);
  if (ok && own) {
    // Set by hand before more empires are added, because Create_Computer_Empires and the limit for
    // minor empires both count from it.
    Number_Of_Players = 1;
    Fill_Allowed_Tech_Areas();
    if (Game_Options && Game_Options->f_add_computer_players) {
      int count = Tutorial_Mode ? Tutorial_Majors : Random_Computer_Count(false);
      // A random count of 25 becomes 19; the tutorial's 3 passes unchanged.
      count = std::min(count, Most_Quick_Start_Majors);
      Create_Computer_Empires(count, false);
    }
    Set_Progress(progress, 50);
    if (Game_Options && Game_Options->f_add_minor_empires) {
      int count = Tutorial_Mode ? Tutorial_Minors : Random_Computer_Count(true);
      // Minor empires get what is left of 20. The player and 15 majors make 16, so at most 4 may
      // follow; after 19 majors none is left and the step is skipped.
      count = std::min(count, Most_Empires - int(Number_Of_Players));
      if (count > 0) Create_Computer_Empires(count, true);
    }
    Set_Progress(progress, 100);
    // Kept for Quick_Start_Done to close. The galaxy's making opens a window of its own and keeps
    // it in f_flow_progress.
    f_dlg_progress = progress;
    // Makes a new galaxy and lets the turn be ended afterwards. If the creation cannot start,
    // Quick_Start_Done runs before this call returns.
    Start_Galaxy_Generation(true, false, [this](bool success) { Quick_Start_Done(success); });
  } else {
    // Without its first empire the game cannot begin: the player is told
    // and chooses again from the start menu.
    Close_Progress(progress);
    f_dlg_progress = nullptr;
    Force_Busy(false, false);
    Show_Message(New_Game_Text(Start_Failed_Title), New_Game_Text(Empire_Failed_Text), 1, 1, 0);
    Launch_Dlg("Dlg Start Menu");
  }
  Quick_Start_Log("TDC_Main.Perform_Quick_Start - End");
}

// The tutorial is the scenario "Tutorial", started as a quick start with
// the empire its settings name; without its files nothing happens.
void TDC_Main::Start_Tutorial() {
  if (!Path_Settings) return;
  const std::string base = Path_Settings->Get_Scenarios_Folder() + Tutorial_Scenario_Name;
  if (!Load_Scenario(base) || !Scenario_Settings || Scenario_Settings->Tutorial_Start_Name.empty())
    return;
  // The seed is set before any empire or system is made, so that the random draws of the start
  // follow from it.
  if (Scenario_Settings->Use_Fixed_Seed) Set_Random_Seed(Scenario_Settings->Random_Seed);
  Scenario_Active = true;
  Tutorial_Mode = true;
  Scenario_Path = base;
  Tutorial_Page = 0;
  if (!Load_Scenario(base)) return;
  Perform_Quick_Start(Scenario_Settings->Tutorial_Start_Name);
}

void TDC_Main::Quick_Start_Done(bool success) {
  // The stages between ran on the clock and the window may be gone by now, so it is looked up
  // before being used.
  if (Progress_Still_Open(*this, f_dlg_progress)) {
    f_dlg_progress->Set_Percent(100);
    Close_Progress(f_dlg_progress);
  }
  f_dlg_progress = nullptr;
  if (success) {
    Set_Busy(false);
    Force_Busy(false, false);
    Show_Panels(true);
    Host().Show_Tutorial_For_Date(Current_Game_Date, Current_Empire_Number);
    return;
  }
  // The busy state is lifted first, so that the message and the start menu can be answered.
  Force_Busy(false, false);
  Show_Message(New_Game_Text(Start_Failed_Title), New_Game_Text(Galaxy_Failed_Text), 1, 1, 0);
  Launch_Dlg("Dlg Start Menu");
}

// ==== The set-up start ====

bool TDC_Main::Add_Setup_Computer_Empires(TDC_Dlg_Progress* progress) {
  const int players = Number_Of_Players;
  bool ok = true;
  if (Game_Options && Game_Options->f_add_computer_players) {
    // The players already there count against the limit: with 3 of them at most 17 majors are
    // added. A count of 0 or less adds none and is no failure.
    const int count = std::min(Random_Computer_Count(false), Most_Empires - players);
    if (count > 0) ok = Create_Computer_Empires(count, false);
  }
  Set_Progress(progress, 50);
  if (ok && Game_Options && Game_Options->f_add_minor_empires) {
    // Two limits apply in turn. A random count of 8 becomes 5, and with 20 empires already present
    // only 4 fit below 24.
    int count = std::min(Random_Computer_Count(true), Most_Setup_Minor_Empires);
    count = std::min(count, Most_Setup_Empires - int(Number_Of_Players));
    if (count > 0) ok = Create_Computer_Empires(count, true);
  }
  return ok;
}

void TDC_Main::Perform_Game_Setup_Start() {
  TDC_Dlg_Progress* progress = Open_Progress(true, false);
  if (progress) {
    progress->Set_Progress_Text(New_Game_Text(44));
    progress->Set_Percent(0);
    progress->Set_Upper_Sub_Percent(0);
    progress->Set_Percent(10);
  }
  const bool ok = Add_Setup_Computer_Empires(progress);
  if (progress) {
    progress->Set_Percent(100);
    // Closed before the galaxy is made, because Start_Galaxy_Generation opens its own window.
    Close_Progress(progress);
  }
  if (!ok) {
    Game_Setup_Done(false);
    return;
  }
  // Systems that are already there are kept; the run then skips the creation and goes straight to
  // placing the players.
  const bool generate = !System_List || System_List->Get_Count() == 0;
  Start_Galaxy_Generation(generate, false, [this](bool success) { Game_Setup_Done(success); });
}

// A failure leads back to the set-up dialog, both when empires were missing and when the galaxy
// failed.
void TDC_Main::Game_Setup_Done(bool success) {
  if (!success) {
    Launch_Dlg("Dlg Game Setup");
    return;
  }
  Set_Busy(false);
  Force_Busy(false, false);
  Show_Panels(true);
}

// ==== The galaxy's making ====

void TDC_Main::Start_Galaxy_Generation(bool generate, bool keep_turn, TGeneration_Done done) {
  // No empire is current during the making, so lookups by the current number find none until a
  // later step sets it.
  Current_Empire_Number = 0;
  if (Game_Settings) Current_Game_Date = Game_Settings->Start_Date;
  Current_Turn_Number = Generation_Start_Turn;
  // Stored before any stage starts, because a run that fails at once reaches Players_Placed inside
  // this call.
  f_generation_keep_turn = keep_turn;
  f_generation_done = std::move(done);
  if (Game_Options) Game_Options->Clear_Game_End();
  Set_Display_Mode(0);
  f_combat_display->Clear_Values();
  TDC_Dlg_Progress* progress = Open_Progress(true, false);
  // The stages report their progress to the window the flow keeps; many of
  // their steps run within a frame, so it asks for a frame now and then.
  if (progress) {
    f_flow_progress = progress;
    progress->Set_Least_Redraw_Interval(Generation_Redraw_Interval_Ms);
  }
  // Saved here and loaded again in Players_Placed once the players are placed.
  if (Machine_Options) Machine_Options->Save();
  if (Movement_Log) {
    // Emptied and switched off while the galaxy is made; Players_Placed switches it on again and
    // opens the first turn.
    Movement_Log->Clear();
    Movement_Log->Disable();
  }
  if (Display_Object) Display_Object->Free_Empire_And_Alliance_Bitmaps();
  if (!generate) {
    // An existing galaxy enters the run as if just created, so both ways share the placement and
    // the ending.
    Galaxy_Generated(true, progress);
    return;
  }
  Start_Quadrant_Creation(true,
                          [this, progress](bool success) { Galaxy_Generated(success, progress); });
  // A creation that could not start (one runs already, or no settings)
  // fails the run at once.
  if (!Is_Quadrant_Creation_Running()) Galaxy_Generated(false, progress);
}

// Failure skips the placement but still goes through Players_Placed, so that the window is closed
// and the caller is told.
void TDC_Main::Galaxy_Generated(bool success, TDC_Dlg_Progress* progress) {
  if (!success) {
    Players_Placed(false, progress);
    return;
  }
  // Cleared only now, so a creation that failed leaves the folder as it was.
  Clear_History_Folder();
  // The callback carries the bare window pointer over many frames, which is why Players_Placed
  // looks it up before closing it.
  f_placement_driver->Start_Player_Placement(
      [this, progress](bool placed) { Players_Placed(placed, progress); });
}

// Moves on the placement that Galaxy_Generated started; the driver must have been made by
// Install_Game_Flow_Hooks.
void TDC_Main::Placement_Timer(double elapsed) {
  f_placement_driver->Player_Placement_Timer(elapsed);
}

// Also answers false before the driver exists.
bool TDC_Main::Placement_Running() const {
  return f_placement_driver && f_placement_driver->Is_Running();
}

// The single end of every run, good or bad. The result stays false unless the players were placed
// and the turn step went well.
void TDC_Main::Players_Placed(bool success, TDC_Dlg_Progress* progress) {
  bool result = false;
  if (success) {
    if (Movement_Log) {
      Movement_Log->Enable();
      Movement_Log->Start_New_Turn(Current_Turn_Number);
    }
    if (Machine_Options) Machine_Options->Load();
    // These are what Login_Done later checks against the data in a simultaneous game for two
    // machines.
    if (Game_Options) Game_Options->Record_Data_Checksums();
    Aim_Views_At_Homes();
    if (Panel(2)) Panel(2)->Set_Display_Mode(f_display_mode);
    // With keep_turn set, End_Turn is not called and the run counts as a success; otherwise the
    // answer of End_Turn decides.
    result = f_generation_keep_turn || End_Turn(true);
  }
  if (Progress_Still_Open(*this, progress)) Close_Progress(progress);
  // Cleared only if it still names this run's window, so that one set by another flow is left
  // alone.
  if (f_flow_progress == progress) f_flow_progress = nullptr;
  if (f_generation_done) {
    // A copy is called, because the callback may start another run and so replace
    // f_generation_done while it is still executing.
    const TGeneration_Done done = f_generation_done;
    done(result);
  }
}

// ==== Loading ====

void TDC_Main::Load_Last_Saved_Game() {
  Sound_Stop_Music();
  const std::string file = Machine_Options ? Machine_Options->Last_Saved_Game : std::string();
  TDC_Dlg_Progress* progress = Open_Progress(true, false);
  if (progress) f_flow_progress = progress;
  // The load below runs in one call, so waiting events are handled before and after it.
  Host().Process_Pending_Events();
  TLoad_Result result;
  Load_Game(file, false, false, true, "", "", false, progress != nullptr, result);
  Continue_After_Load(result);
  Host().Process_Pending_Events();
  // Continue_After_Load may already have changed the screen's windows, hence the lookup before
  // closing.
  if (Progress_Still_Open(*this, progress)) Close_Progress(progress);
  if (f_flow_progress == progress) f_flow_progress = nullptr;
}

namespace {

// The player's own turn on screen: the system view, not busy, the panels.
void Resume_On_Screen(TDC_Main& screen) {
  screen.Set_Display_Mode(0);
  screen.Set_Busy(false);
  screen.Force_Busy(false, false);
  screen.Show_Panels(true);
}

}  // namespace

// The tests run from special to plain: a failed load, a network game, a simultaneous game, a turn
// file for two machines, an ordinary save, and last an autosave. The order matters, since a
// network game that is also simultaneous must get the network question and not the login.
void TDC_Main::Continue_After_Load(const TLoad_Result& result) {
  Set_Display_Mode(1);
  if (!result.Loaded) {
    Launch_Dlg("Dlg Start Menu");
    return;
  }
  if (Game_Options && Game_Options->Is_Network_Game()) {
    // Answer 1 hosts the game; any other answer joins it as a player.
    Show_Message_With_Callback(
        New_Game_Text(86), New_Game_Text(87), 3, 0,
        [this](std::int32_t, std::uint8_t answer) { Network_Load_Answer(answer == 1); });
    return;
  }
  const bool simultaneous = Game_Options && Game_Options->f_simultaneous;
  const bool two_machines = Game_Options && Game_Options->f_machines == 2;
  if (simultaneous) {
    // The login is opened for no particular player (0), while a turn file below opens it for the
    // current empire.
    Launch_Login_Dlg(2, 0);
  } else if (two_machines && result.Turn_File) {
    if (Flow_Empire(Current_Empire_Number)) Restore_Player_View();
    Show_Panels(true);
    Launch_Login_Dlg(1, Current_Empire_Number);
  } else if (!result.Autosave) {
    // An ordinary save goes straight back to giving orders. An autosave restores the player's view
    // first and then begins the human turn anew.
    Resume_On_Screen(*this);
    if (Master_State_Machine) Master_State_Machine->Set_State(Master_State::Giving_Orders);
  } else {
    Restore_Player_View();
    Resume_On_Screen(*this);
    if (Master_State_Machine) Master_State_Machine->Begin_Human_Turn();
  }
}

void TDC_Main::Network_Load_Answer(bool host) {
  if (host) {
    // The first value is not 1, so the host window passes over the new game, and the second value
    // makes it host the one just loaded.
    Launch_Dlg_With("Dlg TCPIP Host", {{0, 1}, {}});
    return;
  }
  if (Game_Options) Game_Options->f_network_role = 1;
  Launch_Login_Dlg(2, 0);
}

// ==== The login ====

void TDC_Main::Login_Done(bool ok, std::int32_t player) {
  // A login that was refused or cancelled ends at the start menu without changing the current
  // empire.
  if (!ok) {
    Set_Display_Mode(0);
    Launch_Dlg("Dlg Start Menu");
    return;
  }
  // Player 0 stands for no empire: there is no home to show, so system 1 and sector 1 are chosen
  // and display mode 13 is entered instead of 0.
  if (player == 0) {
    Current_Empire_Number = 0;
    Current_System_Number = 1;
    Current_Sector_Number = 1;
    f_panels_shown = true;
    Set_Busy(false);
    Force_Busy(false, false);
    Host().Set_Display_Mode(13);
    return;
  }
  const bool two_machines =
      Game_Options && Game_Options->f_simultaneous && Game_Options->f_machines == 2;
  // Checked before the player's number is taken over. On a mismatch the start menu is opened first
  // and the message after it.
  if (two_machines && !Game_Options->Data_Checksums_Match()) {
    Set_Display_Mode(0);
    Launch_Dlg("Dlg Start Menu");
    const auto text = [](int entry) { return Main_Strings_Text(Sec::EndTurn_CommandLine, entry); };
    Show_Message_With_Callback(
        text(2), text(3) + " " + text(4) + " " + text(5), 1, Checksum_Warning_Tag,
        [this](std::int32_t value, std::uint8_t) { m_Checksum_Warning_Closed(value); });
    return;
  }
  Current_Empire_Number = player;
  // The view starts at the empire's home; if the number fits no empire, the system and sector stay
  // as they were.
  if (const TEmpire* empire = Flow_Empire(player)) {
    Current_System_Number = empire->Home_System_Id;
    Current_Sector_Number = empire->Home_Location;
  }
  f_panels_shown = true;
  Set_Busy(false);
  Force_Busy(false, false);
  Host().Set_Display_Mode(0);
  // Set last, when empire, place and display mode are all in order for the notifications.
  if (Master_State_Machine) Master_State_Machine->Set_State(Master_State::Notifications);
}

void TDC_Main::m_Checksum_Warning_Closed(std::int32_t value) {
  // The tag given with the message comes back as the value, so the answer to another message would
  // leave the panels alone.
  if (value == Checksum_Warning_Tag) Show_Panels(false);
}

// ==== Hooks ====

void TDC_Main::Install_Game_Flow_Hooks() {
  auto launch_ended = [this](std::int32_t planet_id) { Launch_Combat_Ended_Dlg(planet_id); };
  // A factory, not a presenter: each call makes a new one that its caller owns. Like the hooks
  // below it holds this screen, which must outlive them.
  auto orders = [this] { return std::make_unique<TMain_Screen_Combat_Presenter>(*this); };
  f_combat_display = std::make_unique<TCombat_Main_Display>(
      std::make_unique<TCombat_Space_Display>(f_direct_x, f_form, launch_ended, orders),
      std::make_unique<TCombat_Ground_Display>(f_direct_x, f_form, launch_ended, orders));
  f_placement_driver = std::make_unique<TPlayer_Placement_Driver>();
  On_Quick_Start = [this](const std::string& folder) { Perform_Quick_Start(folder); };
  On_Start_Tutorial = [this] { Start_Tutorial(); };
  On_Game_Setup_Start = [this] { Perform_Game_Setup_Start(); };
  On_Load_Last_Saved_Game = [this] { Load_Last_Saved_Game(); };
  // Unpacks the bits into the same result a direct load gives. With the loaded and autosave bits
  // set and the turn file bit clear, an ordinary local game takes the autosave branch.
  On_Continue_After_Load = [this](std::int32_t flags) {
    TLoad_Result result;
    result.Loaded = (flags & Load_Flag_Loaded) != 0;
    result.Turn_File = (flags & Load_Flag_Turn_File) != 0;
    result.Autosave = (flags & Load_Flag_Autosave) != 0;
    Continue_After_Load(result);
  };
}
