// The game program. Builds the game model and tears it down again; the game
// screen comes on top of this.

#include <clocale>
#include <filesystem>
#include <locale>
#include <system_error>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "script/AI_Setup.h"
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

}  // namespace

int main() {
  Set_Separators();
  const std::filesystem::path folder = Program_Folder();
  std::error_code error;
  std::filesystem::current_path(folder, error);
  Game_Root_Folder = folder.string() + "\\";
  Write_Install_Directory();
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  Install_AI_Setup_Hooks();
  Start_Movement_Log();
  return Free_Game_Model() ? 0 : 1;
}
