// The flow of a simultaneous game whose human players share this machine:
// each starts from the turn's game file and leaves an order file; after the
// last one this machine is the host.
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/Master_StateMachine_Variants.h"

namespace {

// Is_Human_Player answers false for a null empire, so an empty slot is passed over before
// Eliminated is read. While turns are played automatically nobody counts as human and the answer
// is 0.
int Active_Human_Count() {
  int count = 0;
  for (int player = 1; player <= Number_Of_Players; ++player) {
    const TEmpire* empire = Empire_List->Get_Empire(player);
    if (Is_Human_Player(empire) && !empire->Eliminated) ++count;
  }
  return count;
}

// Reloads the turn's game file and hands the machine to the next human
// player; past the last one the host's processing starts.
void Next_Simultaneous_Player(TMaster_State_Machine& machine) {
  const bool progress = !machine.Get_No_Interface() && Host().Has_Main_Screen();
  if (progress) Host().Open_Progress();
  // The number of the player who has just finished is put back after the load, so the search below
  // goes on from that slot whatever the load leaves in Current_Empire_Number.
  const std::int16_t player = Current_Empire_Number;
  TLoad_Result result;
  Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, progress, result);
  Current_Empire_Number = player;
  if (progress) {
    Host().Set_Progress_Percent(100);
    Host().Close_Progress();
  }
  // Ends at the first slot a person plays, or past the last slot. With 4 players and 2 just
  // finished, slots 3 and 4 are tried; at 5 the number becomes 0, meaning no player, and the
  // host's work begins.
  while (true) {
    ++Current_Empire_Number;
    if (Current_Empire_Number > Number_Of_Players) {
      Current_Empire_Number = 0;
      m_Host_Process_Simultaneous_Turn(machine);
      return;
    }
    const TEmpire* empire = Flow_Current_Empire();
    if (!empire) continue;
    if (Is_Played_By_Computer(*empire)) {
      Host().Set_Display_Mode(Display_Mode::Computer_Turn);
      continue;
    }
    // A single remaining human starts directly; with two or more, the login window comes between
    // one player's turn and the next.
    if (Active_Human_Count() == 1)
      machine.Begin_Human_Turn();
    else
      Host().Open_Login_Window(Current_Empire_Number);
    return;
  }
}

}  // namespace

void Begin_Human_Turn_Same_Machine(TMaster_State_Machine& machine) {
  Restore_Player_View();
  if (Host().Has_Main_Screen()) Host().Show_Player_Screen();
  Host().Set_Display_Mode(Display_Mode::System_View);
  Run_Current_Ministers();
  machine.Set_State(Master_State::Player_Orders_Carried_Out);
}

void Same_Machine_Execute_State(std::int32_t state, TMaster_State_Machine& machine) {
  namespace S = Master_State;
  std::string file_name;
  switch (state) {
    case S::Turn_Ended:
      // The view must be in the empire's options before the order file is written, and before
      // Next_Simultaneous_Player loads the turn's game file over the game in memory.
      Keep_Player_View();
      Save_Player_Order_File(file_name, machine.Get_No_Interface());
      Next_Simultaneous_Player(machine);
      break;
    case S::First_Turn:
      Save_Game_For_Players(false, file_name);
      // The search adds 1 before it looks, so 0 makes slot 1 the first one tried.
      Current_Empire_Number = 0;
      Next_Simultaneous_Player(machine);
      break;
    case S::Player_Start:
      if (const TEmpire* empire = Flow_Current_Empire(); empire && !empire->Eliminated) {
        if (Is_Played_By_Computer(*empire))
          Begin_Computer_Turn(machine, true);
        else
          Begin_Human_Player_Turn(machine, Begin_Human_Turn_Same_Machine);
      } else {
        machine.Set_State(S::Turn_Ended);
      }
      break;
    case S::End_Of_Turn: {
      bool game_over = false;
      const bool saved = End_Simultaneous_Turn(machine, file_name, game_over);
      Current_Empire_Number = 0;
      // When the command line ran this turn the program is already closing, so no further state or
      // player follows.
      if (End_Command_Line_Turn(saved)) break;
      if (game_over)
        machine.Set_State(S::Leave_Game);
      else
        Next_Simultaneous_Player(machine);
      break;
    }
    default:
      Execute_Simultaneous_State(state, machine);
      break;
  }
}
