// The host's side of a simultaneous turn: the turn's files, the computer
// players' orders and the end of the turn with the next turn's game file.
#include "turn/Master_StateMachine_Simult_Processing.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "script/Ai_Minis.h"
#include "turn/EndTurn.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_TurnBased.h"

bool Command_Line_Processing = false;
int Program_Exit_Code = 0;

namespace {

constexpr std::int32_t Largest_Token = 999999999;

std::string Bare_Save_Name() {
  return Extract_File_Name(Game_Options->f_save_name);
}

}  // namespace

void Set_Exit_Code_And_Close(int code) {
  Program_Exit_Code = code;
  Host().Request_Close();
}

std::string Simultaneous_Game_File_Name() {
  return Game_Options->Get_Save_Folder() + Bare_Save_Name() + ".gam";
}

std::string Last_Turn_File_Name() {
  return Path_Settings->Get_Temp_Folder() + Bare_Save_Name() + "_LastTurn.gam";
}

std::string Player_Order_File_Name(int player) {
  return Game_Options->Get_Save_Folder() +
         TPath_Settings::Get_Player_File_Name(Bare_Save_Name(), player);
}

bool Save_Game_For_Players(bool write_side_files, std::string& file_name) {
  file_name = Simultaneous_Game_File_Name();
  Game_Options->f_turn_token = Random_Integer(1, Largest_Token);
  if (Game_Options->f_game_id == 0) Game_Options->f_game_id = Random_Integer(1, Largest_Token);
  return Save_Game(false, false, file_name, write_side_files, false, false);
}

// The order file's writer needs every model list's record of what a player
// changed in a turn; until those exist no order file is written and the
// failure is reported as such.
bool Save_Player_Order_File(std::string& file_name, bool /*quiet*/) {
  Copy_File(Lower_Case_Text(Simultaneous_Game_File_Name()), Last_Turn_File_Name(), false);
  file_name = Player_Order_File_Name(Current_Empire_Number);
  return false;
}

// Order files are not read here yet: every empire's ministers give orders
// for the turn as for a player who sent none.
bool m_Host_Process_Simultaneous_Turn(TMaster_State_Machine& machine) {
  Host().Set_Display_Mode(Display_Mode::End_Of_Turn);
  Current_Game_Date += Game_Date_Step;
  ++Current_Turn_Number;
  for (int player = 1; player <= Number_Of_Players; ++player) {
    Current_Empire_Number = std::int16_t(player);
    TEmpire* empire = Flow_Current_Empire();
    if (!empire || empire->Eliminated) continue;
    empire->Get_Ministers().Execute_Minister_Script();
    empire->Get_Event_Log().Mark_All_Read();
  }
  Current_Empire_Number = 0;
  machine.Set_State(Master_State::All_Players_Done);
  return true;
}

bool End_Simultaneous_Turn(TMaster_State_Machine& machine, std::string& file_name,
                           bool& game_over) {
  End_All_Players_Turns(machine.Get_No_Interface(), game_over);
  Game_Options->Record_Data_Checksums();
  const bool saved = Save_Game_For_Players(true, file_name);
  if (Machine_Options && Machine_Options->Is_Autosave_Turn(true)) {
    std::string autosave_name;
    Save_Game(false, true, autosave_name, true, machine.Get_No_Interface(), false);
  }
  return saved;
}
