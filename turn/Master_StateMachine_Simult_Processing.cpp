// The host's side of a simultaneous turn: the turn's files, the computer
// players' orders and the end of the turn with the next turn's game file.
#include "turn/Master_StateMachine_Simult_Processing.h"

#include <array>
#include <vector>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "turn/EndTurn.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameFiles_PlayerChanges.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_TurnBased.h"

bool Command_Line_Processing = false;
int Program_Exit_Code = 0;

namespace {

constexpr std::int32_t Largest_Token = 999999999;
constexpr int Host_Debug_Switch = 19;
constexpr int Player_Slots = 25;
constexpr int Processing_Text = 20;

// The kinds of player and states of order file the host's file list shows.
constexpr int Human_Player = 1, Computer_Player = 2, Eliminated_Player = 3;
constexpr int File_Missing = 0, File_Present = 1, File_Not_Needed = 2;

// What the order-file reader answered for each player (1 loaded), the
// ministers' switches as they were before the host handed absent players
// to them, and the texts of the designs the host refused.
std::array<std::uint8_t, Player_Slots> Load_Results{};
std::array<std::vector<bool>, Player_Slots> Saved_Minister_Switches;
std::vector<std::string> Order_File_Warnings;
// The order files read into this turn, deleted once the next turn is saved,
// and those a stop left unread, which stay where they are.
std::vector<std::string> Read_Order_Files, Unread_Order_Files;
// The game file named to the host (the command line), beside which the turn's
// files lie; empty for the game's own save folder.
std::string Named_Game_File;

// The host processing's progress window while one is open: the bar's
// percentage and the step each player's share of the work advances it by.
struct THost_Progress {
  bool Open = false;
  double Percent = 0;
  double Step = 0;
};
THost_Progress Host_Progress;

// Only with a screen, and never while the command line processes the turn.
void Open_Host_Progress(const TMaster_State_Machine& machine) {
  Host_Progress = {};
  if (machine.Get_No_Interface() || !Host().Has_Main_Screen()) return;
  Host_Progress.Open =
      Host().Open_Host_Progress(Main_Strings_Text(Sec::Master_StateMachine, Processing_Text));
  Host_Progress.Step = 100.0 / (4.0 * Number_Of_Players + 30.0);
}

void Set_Host_Progress(double percent) {
  if (!Host_Progress.Open) return;
  Host_Progress.Percent = percent;
  Host().Set_Progress_Percent(int(percent));
}

void Step_Host_Progress() {
  Set_Host_Progress(Host_Progress.Percent + Host_Progress.Step);
}

void Close_Host_Progress() {
  if (!Host_Progress.Open) return;
  Set_Host_Progress(100);
  Host().Close_Host_Progress();
  Host_Progress = {};
}

void Host_Line(const std::string& text) {
  if (Debug_Flags[Host_Debug_Switch]) Write_Debug_Log_Line(Host_Debug_Switch, text);
}

std::string Bare_Save_Name() {
  return Extract_File_Name(Game_Options->f_save_name);
}

// The folder of the turn's files, with its separator.
std::string Turn_Folder() {
  if (Named_Game_File.empty()) return Game_Options->Get_Save_Folder();
  return Extract_File_Folder(Named_Game_File);
}

TEmpire* Player_Empire(int player) {
  return Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

void Back_Up_Order_Files() {
  const std::string backup = Path_Settings->Get_Backup_Folder();
  Game_Files::Create_Folder(backup);
  for (int player = 1; player <= Number_Of_Players; ++player) {
    const std::string source = Player_Order_File_Name(player);
    if (!File_Exists(source)) continue;
    const std::string copy = backup + Extract_File_Name(source);
    Copy_File(source, copy, false);
    Host_Line("Player Order File Backed Up - " + source + " to " + copy);
    Step_Host_Progress();
  }
}

// A refused file is always named in the log and to the host's user; the
// reader told a user it was not quiet for already.
void Report_Refused_File(const std::string& path, int status, bool quiet) {
  Write_Debug_Log_Line(Host_Debug_Switch, "Player Order File Refused - " + path);
  if (quiet) Tell_Player_Changes_Refused(path, status);
}

// Each player's order file in turn, as that player; with stop the first
// refused file ends the reading.
void Load_Order_Files(bool stop, bool quiet) {
  Load_Results.fill(0);
  Order_File_Warnings.clear();
  Read_Order_Files.clear();
  Unread_Order_Files.clear();
  bool stopped = false;
  for (int player = 1; player <= Number_Of_Players && player < Player_Slots; ++player) {
    Current_Empire_Number = std::int16_t(player);
    const std::string path = Lower_Case_Text(Player_Order_File_Name(player));
    if (!File_Exists(path)) continue;
    if (stopped) {
      Unread_Order_Files.push_back(path);
      continue;
    }
    Host_Line("Load Player Order File - " + path);
    int status = Player_Changes_Status::Not_Read;
    const bool loaded = Load_Player_Changes(path, quiet, status, Order_File_Warnings);
    Host_Line("File Loaded - " + Boolean_To_True_False_Text(loaded));
    Load_Results[std::size_t(player)] = loaded ? 1 : 0;
    if (loaded)
      Read_Order_Files.push_back(path);
    else
      Report_Refused_File(path, status, quiet);
    Step_Host_Progress();
    stopped = stop && status != Player_Changes_Status::Loaded;
  }
  Current_Empire_Number = 0;
}

void Apply_Password_Resets() {
  if (!Game_Settings) return;
  auto& players = Game_Settings->Pending_Reset_Players;
  auto& hashes = Game_Settings->Pending_Reset_Hashes;
  for (std::size_t n = 0; n < players.size() && n < hashes.size(); ++n) {
    Host_Line("Player " + std::to_string(players[n]) + " - Password Reset");
    if (TEmpire* empire = Player_Empire(players[n])) empire->Reset_Password_Hash(hashes[n]);
  }
  players.clear();
  hashes.clear();
}

// Only the files whose orders are in the saved next turn: a refused or
// unread file stays for the host to look at.
void Delete_Read_Order_Files() {
  for (const std::string& path : Read_Order_Files) {
    if (!File_Exists(path)) continue;
    Delete_File(path);
    Host_Line("Player Order File Deleted - " + path);
  }
  Read_Order_Files.clear();
}

// A player of a game on different machines who sent no orders, whose
// ministers take over then or who is played by the computer, is handed to
// the ministers for this turn.
bool Hand_To_Ministers(int player, const TEmpire& empire) {
  return Get_Order_File_Load_Result(player) == 0 && Game_Options->f_machines == 2 &&
         (empire.Get_Ministers().Take_Over_When_Absent || empire.Is_Computer_Controlled());
}

void Hand_Absent_Players_To_Ministers() {
  for (int player = 1; player <= Number_Of_Players && player < Player_Slots; ++player) {
    TEmpire* empire = Player_Empire(player);
    if (!empire) continue;
    Host_Line("Player " + std::to_string(player) + " Set To Computer Control");
    TMinisters& ministers = empire->Get_Ministers();
    Saved_Minister_Switches[std::size_t(player)] = ministers.Minister_Active;
    if (!Hand_To_Ministers(player, *empire)) continue;
    ministers.Activate_All();
    ministers.Force_Control = true;
  }
}

void Give_Back_Minister_Switches() {
  for (int player = 1; player <= Number_Of_Players && player < Player_Slots; ++player) {
    TEmpire* empire = Player_Empire(player);
    if (!empire || !empire->Get_Ministers().Force_Control) continue;
    TMinisters& ministers = empire->Get_Ministers();
    const std::vector<bool>& saved = Saved_Minister_Switches[std::size_t(player)];
    if (saved.size() == ministers.Minister_Active.size()) ministers.Minister_Active = saved;
    ministers.Force_Control = false;
  }
}

// Every living empire's ministers give their orders; those of a player
// without an order file know that while they run.
void Run_Every_Players_Ministers() {
  for (int player = 1; player <= Number_Of_Players; ++player) {
    Current_Empire_Number = std::int16_t(player);
    TEmpire* empire = Player_Empire(player);
    if (!empire || empire->Eliminated) continue;
    const bool absent = Get_Order_File_Load_Result(player) == 0;
    if (absent) empire->Get_Politics().Script_Flag = 1;
    Host_Line("Empires[" + std::to_string(player) + "].ministers.Execute_Minister_Script");
    empire->Get_Ministers().Execute_Minister_Script();
    empire->Get_Event_Log().Mark_All_Read();
    if (absent) empire->Get_Politics().Script_Flag = 0;
    Step_Host_Progress();
  }
}

// The host's list of every player's order file, shown before any is read.
void Launch_Order_File_List() {
  std::vector<std::string> names;
  std::vector<int> kinds, states;
  for (int player = 1; player <= Number_Of_Players; ++player) {
    const TEmpire* empire = Player_Empire(player);
    if (!empire) continue;
    const std::string path = Player_Order_File_Name(player);
    const int kind = empire->Eliminated                 ? Eliminated_Player
                     : empire->Is_Computer_Controlled() ? Computer_Player
                                                        : Human_Player;
    names.push_back(Extract_File_Name(path));
    kinds.push_back(kind);
    states.push_back(File_Exists(Lower_Case_Text(path)) ? File_Present
                     : kind == Human_Player             ? File_Missing
                                                        : File_Not_Needed);
  }
  Host().Launch_Player_Order_Files_Dlg(names, kinds, states);
}

}  // namespace

void Set_Exit_Code_And_Close(int code) {
  Program_Exit_Code = code;
  Host().Request_Close();
}

bool End_Command_Line_Turn(bool saved) {
  if (!Command_Line_Processing) return false;
  Set_Exit_Code_And_Close(saved ? Exit_Code::Processed : Exit_Code::Save_Failed);
  return true;
}

void Set_Host_Game_File(const std::string& file_name) {
  Named_Game_File = file_name;
}

std::string Simultaneous_Game_File_Name() {
  if (!Named_Game_File.empty()) return Named_Game_File;
  return Game_Options->Get_Save_Folder() + Bare_Save_Name() + ".gam";
}

std::string Last_Turn_File_Name() {
  return Path_Settings->Get_Temp_Folder() + Bare_Save_Name() + "_LastTurn.gam";
}

std::string Player_Order_File_Name(int player) {
  return Turn_Folder() + TPath_Settings::Get_Player_File_Name(Bare_Save_Name(), player);
}

bool Save_Game_For_Players(bool write_side_files, std::string& file_name) {
  file_name = Simultaneous_Game_File_Name();
  Game_Options->f_turn_token = Random_Integer(1, Largest_Token);
  if (Game_Options->f_game_id == 0) Game_Options->f_game_id = Random_Integer(1, Largest_Token);
  return Save_Game(false, false, file_name, write_side_files, false, false);
}

bool Save_Player_Order_File(std::string& file_name, bool quiet) {
  Copy_File(Lower_Case_Text(Simultaneous_Game_File_Name()), Last_Turn_File_Name(), false);
  file_name = Player_Order_File_Name(Current_Empire_Number);
  return Save_Player_Changes(file_name, quiet);
}

bool m_Host_Process_Simultaneous_Turn(TMaster_State_Machine& machine) {
  Host_Line("m_Host_Process_Simultaneous_Turn - Start");
  Host().Set_Display_Mode(Display_Mode::End_Of_Turn);
  // Without a screen to confirm the list on, the host reads the files at
  // once.
  const bool list =
      !machine.Get_No_Interface() && Game_Options->f_machines == 2 && Host().Has_Main_Screen();
  if (list) Launch_Order_File_List();
  const bool result = list || Continue_Host_Processing_After_File_List(machine, false);
  Host_Line("m_Host_Process_Simultaneous_Turn - End");
  return result;
}

bool Continue_Host_Processing_After_File_List(TMaster_State_Machine& machine, bool stop) {
  Host_Line("Continue_Host_Processing_After_File_List - Start");
  Open_Host_Progress(machine);
  Back_Up_Order_Files();
  Load_Order_Files(stop, machine.Get_No_Interface());
  const bool warn = !machine.Get_No_Interface() && Game_Options->f_machines == 2 &&
                    !Order_File_Warnings.empty() && Host().Has_Main_Screen();
  if (warn) Host().Launch_Player_Order_Files_Dlg_Names_Only(Order_File_Warnings);
  const bool result = !warn && Simult_Continue_Host_Processing_After_Warning_List(machine);
  Host_Line("Continue_Host_Processing_After_File_List - End");
  return result;
}

bool Simult_Continue_Host_Processing_After_Warning_List(TMaster_State_Machine& machine) {
  Host_Line("Simult_Continue_Host_Processing_After_Warning_List - Begin");
  Apply_Password_Resets();
  Current_Game_Date += Game_Date_Step;
  ++Current_Turn_Number;
  Hand_Absent_Players_To_Ministers();
  Run_Every_Players_Ministers();
  Current_Empire_Number = 0;
  machine.Set_State(Master_State::All_Players_Done);
  Host_Line("Simult_Continue_Host_Processing_After_Warning_List - End");
  return true;
}

int Get_Order_File_Load_Result(int player) {
  return player >= 1 && player < Player_Slots ? Load_Results[std::size_t(player)] : 0;
}

const std::vector<std::string>& Get_Order_File_Warnings() {
  return Order_File_Warnings;
}

const std::vector<std::string>& Get_Unread_Order_Files() {
  return Unread_Order_Files;
}

bool End_Simultaneous_Turn(TMaster_State_Machine& machine, std::string& file_name,
                           bool& game_over) {
  Set_Host_Progress(80);
  End_All_Players_Turns(machine.Get_No_Interface(), game_over);
  Set_Host_Progress(85);
  Give_Back_Minister_Switches();
  Load_Results.fill(0);
  for (std::vector<bool>& switches : Saved_Minister_Switches) switches.clear();
  Set_Host_Progress(90);
  Game_Options->Record_Data_Checksums();
  const bool saved = Save_Game_For_Players(true, file_name);
  if (saved) Delete_Read_Order_Files();
  Read_Order_Files.clear();
  Set_Host_Progress(95);
  if (Machine_Options && Machine_Options->Is_Autosave_Turn(true)) {
    std::string autosave_name;
    Save_Game(false, true, autosave_name, true, machine.Get_No_Interface(), false);
  }
  Close_Host_Progress();
  return saved;
}
