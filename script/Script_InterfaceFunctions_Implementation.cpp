// The numbered interface functions through which scripts read and change
// the game, and the start of the interface layer for each run.

#include "script/Script_InterfaceFunctions_Implementation.h"

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_InterfaceFunctions.h"

namespace {

std::string Name(int n) {
  return Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, Run_Constant_Entries[n]);
}

}  // namespace

bool Execute_Interface_Function(std::int16_t /*number*/) {
  // No interface function is provided yet: every number is unknown.
  return false;
}

void Script_Interface_Start() {
  Declare_Predefined_Script_Constants();
  Declare_Script_Long_Constant(Name(0), Script_Player_Number);
  Declare_Script_Long_Constant(Name(1), Script_Game_Date);
  // The game options do not hold the simultaneous and turn-taking modes
  // yet; both read as off.
  Declare_Script_Boolean_Constant(Name(2), false);
  Declare_Script_Boolean_Constant(Name(3), false);
}
