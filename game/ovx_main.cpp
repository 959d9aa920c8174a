// The game program. Builds the game model; without parameters it shows the
// start-up window and then the game window, and tears the model down again.
// With parameters it processes a host's simultaneous turn without windows
// and ends with the command line's exit code. Where no display can be had,
// a start without parameters builds the model and ends.

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <locale>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "game/form/Game_Hosts.h"
#include "game/form/Startup.h"
#include "game/main/DC_Main_Host.h"
#include "gamedata/Main_Font_Resources.h"
#include "rules/Datafile_Base_Loader.h"
#include "script/AI_Setup.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/MovementLog.h"

namespace {

// Numbers are read and written with "." as the decimal separator whatever the
// machine's regional settings.
void Set_Separators() {
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(std::locale::classic());
}

// The folder of the executable, where its content tree lies.
std::filesystem::path Program_Folder() {
  return std::filesystem::path(Program_File_Name()).parent_path();
}

// The parameters; a game file named relative to the folder the program was
// started in is made absolute, since the program then works in its own.
std::vector<std::string> Read_Parameters(int argc, char** argv) {
  std::vector<std::string> parameters(argv + 1, argv + argc);
  std::error_code error;
  if (!parameters.empty() && !parameters[0].empty()) {
    const std::filesystem::path absolute = std::filesystem::absolute(parameters[0], error);
    if (!error) parameters[0] = absolute.string();
  }
  return parameters;
}

// A write past the file-size limit fails like any other failed write (the
// save says so and keeps the old file) instead of ending the program.
void Ignore_File_Size_Signal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

// The fonts of the main fonts table: without them no text would show, so a
// missing file or fonts folder stops the start.
bool Start_Up_Fonts_Found() {
  Clear_Data_File_Failure();
  return Fonts_Add_Font_Resources();
}

// The start failed: the data file that did not load is told on the error
// output, and the model built so far goes when asked.
int Start_Failed(bool free_model) {
  std::fprintf(stderr, "ovx: %s\n", Data_File_Failure_Text().c_str());
  if (free_model) Free_Game_Model();
  return 1;
}

}  // namespace

// A content or device error that reaches the top ends the program with its
// message.
int main(int argc, char** argv) try {
  Ignore_File_Size_Signal();
  const std::vector<std::string> parameters = Read_Parameters(argc, argv);
  auto owned_host = std::make_unique<TCommand_Line_Host>();
  TCommand_Line_Host& host = *owned_host;
  const bool windowed = parameters.empty() && Display_Available();
  if (!parameters.empty()) Install_Host(std::move(owned_host));
  if (windowed) Install_Host(std::make_unique<TStartup_Host>());
  Set_Separators();
  const std::filesystem::path folder = Program_Folder();
  std::error_code error;
  std::filesystem::current_path(folder, error);
  Game_Root_Folder = folder.string() + "\\";
  Write_Install_Directory();
  if (!Initialize_Game_Model(Game_Root_Folder)) return Start_Failed(false);
  if (!Start_Up_Fonts_Found()) return Start_Failed(true);
  Install_AI_Setup_Hooks();
  Start_Movement_Log();
  Start_Combat_Log();
  int code = 0;
  if (!parameters.empty())
    code = Run_Command_Line_Turn(parameters, host);
  else if (windowed)
    code = Run_Windowed_Game(Use_Main_Screen);
  return Free_Game_Model() ? code : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "ovx: %s\n", error.what());
  return 1;
}
