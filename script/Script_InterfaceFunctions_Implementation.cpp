// The numbered interface functions through which scripts read and change
// the game, and the start of the interface layer for each run.

#include "script/Script_InterfaceFunctions_Implementation.h"

#include <array>

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Designs.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/GameOptions.h"

namespace {

using TDispatch_Table = std::array<TInterface_Routine, Interface_Function_Number_Maximum + 1>;

// Value-initialising the table leaves a null routine in each slot no group fills, and
// Execute_Interface_Function relies on that null to recognise an unused number. Numbers index the
// array directly, so each one in the groups must lie between 0 and
// Interface_Function_Number_Maximum. If two groups list the same number, the later group wins.
TDispatch_Table Make_Dispatch_Table() {
  TDispatch_Table table{};
  for (const auto group : Interface_Function_Groups())
    for (const TInterface_Function& function : group)
      table[std::size_t(function.Number)] = function.Run;
  return table;
}

// n is a position in Run_Constant_Entries, not a string entry: Name(2) reads entry 5 of the
// section.
std::string Name(int n) {
  return Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, Run_Constant_Entries[n]);
}

}  // namespace

// The group count is part of the return type, so adding a group means changing the 16 here and in
// the declaration.
std::array<std::span<const TInterface_Function>, 16> Interface_Function_Groups() {
  return {Interface_Design_Functions(),       Interface_Data_Functions(),
          Interface_Object_Query_Functions(), Interface_Object_Command_Functions(),
          Interface_Cargo_Functions(),        Interface_Planet_Functions(),
          Interface_System_Functions(),       Interface_Queue_Functions(),
          Interface_Minister_Functions(),     Interface_Empire_Functions(),
          Interface_Empire_Total_Functions(), Interface_Research_Functions(),
          Interface_Fleet_Functions(),        Interface_Diplomacy_Functions(),
          Interface_AI_Data_Functions(),      Interface_Manipulation_Functions()};
}

bool Execute_Interface_Function(std::int16_t number) {
  // Built on the first call and reused afterwards, so later changes to a group would not be seen.
  static const TDispatch_Table table = Make_Dispatch_Table();
  if (number < 0 || number > Interface_Function_Number_Maximum) return false;
  const TInterface_Routine routine = table[std::size_t(number)];
  if (!routine) return false;
  routine(number);
  return true;
}

void Script_Interface_Clean_Up() {
  Free_Design_Interface_State();
  Free_AI_Type_Counts();
  Free_Pending_Message();
  Free_Parallel_Sort_Lists();
  Free_Script_AI_Data_Files();
}

void Script_Interface_Start() {
  Declare_Predefined_Script_Constants();
  Declare_Script_Long_Constant(Name(0), Script_Player_Number);
  Declare_Script_Long_Constant(Name(1), Script_Game_Date);
  // Without game options both mode constants are declared false.
  Declare_Script_Boolean_Constant(Name(2), Game_Options && Game_Options->f_simultaneous);
  Declare_Script_Boolean_Constant(Name(3), Game_Options && Game_Options->f_turn_based);
  Script_Layouts_Loaded = false;
}
