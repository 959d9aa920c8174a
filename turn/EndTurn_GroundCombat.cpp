// The turn's ground combats: the walk over the planets where the movement
// left troops of two empires, one combat at a time, with the list of the
// planets this turn has handled.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/EndTurn.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

namespace {

constexpr int Ground_Check_Debug_Switch = 12;
// The master state that ends the turn of every player.
constexpr std::int32_t Ground_Check_End_Of_Turn_State = 12;

std::vector<std::int32_t> Ground_Combats_Handled;

void Ground_Check_Log(const std::string& line) {
  if (Debug_Flags[Ground_Check_Debug_Switch]) Write_Debug_Log_Line(1, line);
}

std::string Ground_Check_Flag_Text(bool flag) {
  return flag ? "TRUE" : "FALSE";
}

bool Was_Ground_Combat_Handled(std::int32_t planet_id) {
  return std::find(Ground_Combats_Handled.begin(), Ground_Combats_Handled.end(), planet_id) !=
         Ground_Combats_Handled.end();
}

// True unless an empire taking part (the owner, the owners of the carried
// units) exists and is played by a person.
bool Ground_Combat_All_Computer(TSpace_Object& planet) {
  TEmpire_Flags present{};
  planet.Mark_Present_Empires(present);
  for (std::size_t e = 1; e < present.size(); ++e) {
    if (!present[e] || !Empire_List) continue;
    const TEmpire* empire = Empire_List->Get_Empire(std::uint16_t(e));
    if (empire && !empire->Is_Computer_Controlled()) return false;
  }
  return true;
}

bool Ground_Combat_In_Background(bool all_computer) {
  if (!Host().Has_Main_Screen()) return true;
  if (Game_Options && Game_Options->f_show_all_combats) return false;
  const bool shared_turn = Game_Options && Game_Options->f_simultaneous;
  const bool other_machines = Game_Options && Game_Options->f_machines == 2;
  return shared_turn || other_machines || all_computer;
}

// The planet is handled whether its combat starts or not.
bool Start_Ground_Combat_At(TSpace_Object& planet) {
  Ground_Combats_Handled.push_back(planet.Id);
  const bool all_computer = Ground_Combat_All_Computer(planet);
  if (!Ground_Combat_In_Background(all_computer) && Host().Show_Ground_Combat(planet.Id))
    return true;
  return Host().Start_Background_Ground_Combat(planet.System, planet.Sector, planet.Id,
                                               all_computer);
}

}  // namespace

const std::vector<std::int32_t>& Get_Ground_Combats_Handled() {
  return Ground_Combats_Handled;
}

void Clear_Ground_Combats_Handled() {
  Ground_Combats_Handled.clear();
}

bool EndTurn_Check_For_Ground_Combat_And_Execute(bool coming_from_ground_combat) {
  Ground_Check_Log("EndTurn_Check_For_Ground_Combat_And_Execute - Start");
  Ground_Check_Log("  Coming From Ground Combat: " +
                   Ground_Check_Flag_Text(coming_from_ground_combat));
  bool started = false;
  const int count = Space_Object_List ? Space_Object_List->Get_Count() : 0;
  for (int n = 1; n <= count && !started; ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->Has_Ground_Combat() && !Was_Ground_Combat_Handled(object->Id))
      started = Start_Ground_Combat_At(*object);
  }
  if (!started) {
    Clear_Ground_Combats_Handled();
    if (coming_from_ground_combat && Master_State_Machine)
      Master_State_Machine->Set_State(Ground_Check_End_Of_Turn_State);
  }
  Ground_Check_Log("EndTurn_Check_For_Ground_Combat_And_Execute - End");
  Ground_Check_Log("  Result: " + Ground_Check_Flag_Text(started));
  return started;
}
