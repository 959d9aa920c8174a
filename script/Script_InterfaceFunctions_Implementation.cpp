// The numbered interface functions through which scripts read and change
// the game, and the start of the interface layer for each run.

#include "script/Script_InterfaceFunctions_Implementation.h"

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_InterfaceFunctions.h"

namespace {

enum : int {
  Player_Number_Name = 1,
  Game_Date_Name = 2,
  Simultaneous_Name = 5,
  Taking_Turns_Name = 6
};

std::string Name(int entry) {
  return Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, entry);
}

}  // namespace

bool Execute_Interface_Function(std::int16_t /*number*/) {
  // No interface function is provided yet: every number is unknown.
  return false;
}

void Script_Interface_Start() {
  Declare_Predefined_Script_Constants();
  Declare_Script_Long_Constant(Name(Player_Number_Name), Script_Player_Number);
  Declare_Script_Long_Constant(Name(Game_Date_Name), Script_Game_Date);
  // The game options do not hold the simultaneous and turn-taking modes
  // yet; both read as off.
  Declare_Script_Boolean_Constant(Name(Simultaneous_Name), false);
  Declare_Script_Boolean_Constant(Name(Taking_Turns_Name), false);
}
