// The command line of the program: its parameters, the game-type folder,
// the checks of the game file and the password, and the frames that carry
// the host's turn through to the save of the next one.
#include "turn/EndTurn_CommandLine.h"

#include <cstdint>
#include <memory>

#include "combat_model/Combat_Background.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "platform/File_Lock.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"

namespace {

constexpr char Stop_Switch[] = "-plrstop";
constexpr char Mod_Switch[] = "-moddir";
constexpr char Mod_Switch_With_Folder[] = "-moddir ";
constexpr int Command_Line_Display_Mode = 2;
// Frames of one simulated tenth of a second; a flow at rest for this many
// frames in a row would wait for ever.
constexpr double Frame_Milliseconds = 100;
constexpr int Frames_At_Rest = 1000;
constexpr int Host_Debug_Switch = 19;
// The most entries looked at in the game's folder for files a save left.
constexpr int Folder_Entries_Looked_At = 100000;
// The string-table entries of what the command line tells.
constexpr int Missing_File_Text = 2, Wrong_Password_Text = 3, Not_Loaded_Text = 4,
              Turns_Game_Text = 5, Unread_File_Text = 6, No_Game_Type_Text = 7, Busy_Text = 8,
              No_Lock_Text = 9, Linked_Lock_Text = 10;

// The lock on the game whose turn this run processes, held until the run ends.
std::unique_ptr<Game_Files::TFile_Lock> Turn_Lock;

// Told on the error output, and written to the debug log with the host's
// processing when that is logged.
void Tell_Text(const std::string& told) {
  if (!Main_Strings) return;
  Host().Show_Message(Main_Strings->Get_Text(Sec::EndTurn_CommandLine, 1), told);
  if (Debug_Flags[Host_Debug_Switch]) Write_Debug_Log_Line(Host_Debug_Switch, told);
}

void Tell(int text, const std::string& detail = {}) {
  if (!Main_Strings) return;
  const std::string suffix = detail.empty() ? std::string() : detail + "\".";
  Tell_Text(Main_Strings->Get_Text(Sec::EndTurn_CommandLine, text) + suffix);
}

bool Same_Text_No_Case(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

// The game-type folder named by the switches in parameters 3 to 5 (the
// last one found counts) and the game type's name. A folder that names no
// game type is told and not used: the game keeps its own.
void Find_Mod_Folder(const std::vector<std::string>& p, std::string& folder, std::string& name) {
  bool named = false, valid = false;
  auto check = [&](const std::string& found) {
    named = true;
    folder = found;
    std::string checked;
    valid = Check_Mod_Folder(found, checked);
    if (valid) name = checked;
  };
  for (int n : {3, 4})
    if (p[n].find(Mod_Switch_With_Folder) != std::string::npos)
      check(p[n].substr(std::string(Mod_Switch_With_Folder).size()));
  if (Same_Text_No_Case(p[3], Mod_Switch)) check(p[4]);
  if (Same_Text_No_Case(p[4], Mod_Switch)) check(p[5]);
  if (!named || valid) return;
  Tell(No_Game_Type_Text, folder);
  folder.clear();
  name.clear();
}

// A folder name alone: nothing that leads out of the game types folder.
bool Is_Bare_Folder_Name(const std::string& folder) {
  return !folder.empty() && folder != "." && folder != ".." &&
         folder.find_first_of("\\/:") == std::string::npos;
}

// What tells why the game's lock could not be had.
int Unlocked_Text(Game_Files::TFile_Lock::State state) {
  switch (state) {
    case Game_Files::TFile_Lock::State::Busy:
      return Busy_Text;
    case Game_Files::TFile_Lock::State::Linked:
      return Linked_Lock_Text;
    default:
      return No_Lock_Text;
  }
}

// Takes the game's lock; false when it cannot be had (another run holds it,
// or its lock file cannot be opened), which is then told. A run cut short
// before it leaves the temporary files of its save behind: with the lock held
// no save of this game is under way, so they go.
bool Lock_Game(const std::string& game_file) {
  Turn_Lock.reset();
  Turn_Lock = std::make_unique<Game_Files::TFile_Lock>(game_file);
  const Game_Files::TFile_Lock::State state = Turn_Lock->Get_State();
  if (state != Game_Files::TFile_Lock::State::Held) {
    Tell(Unlocked_Text(state), state == Game_Files::TFile_Lock::State::Busy
                                   ? game_file
                                   : Game_Files::Lock_File_Name(game_file));
    return false;
  }
  const std::string folder = Extract_File_Folder(game_file);
  const std::string name = game_file.substr(folder.size());
  for (const std::string& left :
       Game_Files::List_Folder(folder, name + Unfinished_Save_Mark + "??????",
                               Game_Files::Entry_Kind::Files, Folder_Entries_Looked_At))
    Delete_File(folder + left);
  return true;
}

// The turn's files are those beside the game file named.
void Start_Host_Turn(bool stop, const std::string& game_file) {
  Set_Host_Game_File(game_file);
  Master_State_Machine->Set_No_Interface(true);
  Host().Set_Display_Mode(Command_Line_Display_Mode);
  Current_Empire_Number = 0;
  Current_System_Number = 1;
  Continue_Host_Processing_After_File_List(*Master_State_Machine, stop);
  for (const std::string& unread : Get_Unread_Order_Files()) Tell(Unread_File_Text, unread);
}

int Run_Command_Line(const std::vector<std::string>& p) {
  const bool stop = Same_Text_No_Case(p[3], Stop_Switch) || Same_Text_No_Case(p[4], Stop_Switch) ||
                    Same_Text_No_Case(p[5], Stop_Switch);
  std::string folder, type_name;
  Find_Mod_Folder(p, folder, type_name);
  std::string game_file = p[1];
  if (!Path_Settings->Resolve_Existing_File(game_file)) {
    Tell(Missing_File_Text, p[1]);
    return Exit_Code::Missing_File;
  }
  if (!Lock_Game(game_file)) return Exit_Code::Busy;
  TLoad_Result result;
  if (!Load_Game(game_file, false, true, true, folder, type_name, false, false, result)) {
    if (result.Rules_Not_Loaded) {
      Tell_Text(Get_Saved_Game_Error());
      return Exit_Code::Rules_Not_Loaded;
    }
    Tell(Not_Loaded_Text, game_file);
    return Exit_Code::Not_Loaded;
  }
  if (!Game_Options->Is_Host_Password(p[2])) {
    Tell(Wrong_Password_Text);
    return Exit_Code::Wrong_Password;
  }
  if (Game_Options->f_simultaneous) {
    Start_Host_Turn(stop, game_file);
  } else {
    // A game played in turns goes on on the game's screen.
    Command_Line_Processing = false;
    Tell(Turns_Game_Text);
    Host().Request_Close();
  }
  return Exit_Code::Processed;
}

}  // namespace

bool Check_Mod_Folder(const std::string& folder, std::string& game_type_name) {
  if (!Is_Bare_Folder_Name(folder) || !Path_Settings) return false;
  const std::string path = Path_Settings->Get_Game_Types_Folder() + folder;
  const std::string definition = path + "\\Mod_Definition.txt";
  if (!File_Exists(definition)) return false;
  const bool loaded = Load_Mod_Definition(definition) && Mod_Definition;
  if (loaded) game_type_name = Mod_Definition->Game_Type_Name;
  Free_Mod_Definition();
  return loaded;
}

bool Process_Command_Line(const std::vector<std::string>& parameters) {
  Command_Line_Processing = true;
  Program_Exit_Code = Exit_Code::Processed;
  Set_Host_Game_File({});
  // Parameters 1 to 5; missing ones are empty.
  std::vector<std::string> p(6);
  for (std::size_t n = 0; n < parameters.size() && n + 1 < p.size(); ++n) p[n + 1] = parameters[n];
  const int code = Path_Settings && Game_Options && Master_State_Machine ? Run_Command_Line(p)
                                                                         : Exit_Code::Not_Loaded;
  if (code > Exit_Code::Processed) Set_Exit_Code_And_Close(code);
  return false;
}

bool TCommand_Line_Host::Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                                       bool all_computer) {
  return ::Start_Background_Space_Combat(system, sector, all_computer, all_computer);
}

bool TCommand_Line_Host::Step_Background_Space_Combat(double elapsed_ms) {
  return Background_Space_Combat_Step(elapsed_ms);
}

bool TCommand_Line_Host::Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                                        std::int32_t planet_id, bool all_computer) {
  const bool started =
      ::Start_Background_Ground_Combat(system, sector, planet_id, all_computer, all_computer);
  if (started) m_ground_combat_running = true;
  return started;
}

void TCommand_Line_Host::Step_Ground_Combat(double elapsed_ms) {
  if (m_ground_combat_running) m_ground_combat_running = Background_Ground_Combat_Step(elapsed_ms);
}

bool Run_Command_Line_Frames(TCommand_Line_Host& host) {
  int at_rest = 0;
  while (!host.Close_Requested()) {
    Execute_Orders_Timer(Frame_Milliseconds);
    host.Step_Ground_Combat(Frame_Milliseconds);
    const bool waiting = Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active &&
                         !host.Ground_Combat_Running();
    Master_State_Machine->Apply_Pending_State();
    at_rest = waiting ? at_rest + 1 : 0;
    if (at_rest >= Frames_At_Rest) return false;
  }
  return true;
}

int Run_Command_Line_Turn(const std::vector<std::string>& parameters, TCommand_Line_Host& host) {
  Process_Command_Line(parameters);
  if (!host.Close_Requested() && !Run_Command_Line_Frames(host))
    Program_Exit_Code = Exit_Code::Save_Failed;
  Set_Host_Game_File({});
  Turn_Lock.reset();
  return Program_Exit_Code;
}
