// The flow of a network game: every machine gives its own player's orders
// at once, the lobby carries the order files, and the host processes the
// turn and tells its lobby when it is done.
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/Master_StateMachine_Variants.h"

namespace {

constexpr std::uint8_t Network_Host = 2;
constexpr int Turn_Processed_Tag = 1;

bool Is_Network_Host() {
  return Game_Options && Game_Options->f_network_role == Network_Host;
}

void Open_Lobby() {
  if (Host().Has_Main_Screen()) Host().Open_Network_Lobby(Is_Network_Host());
}

void Network_End_Of_Turn(TMaster_State_Machine& machine) {
  std::string file_name;
  bool game_over = false;
  const bool saved = End_Simultaneous_Turn(machine, file_name, game_over);
  if (game_over)
    machine.Set_State(Master_State::Leave_Game);
  else if (saved && Is_Network_Host() && Host().Has_Main_Screen())
    Host().Notify_Host_Turn_Processed();
}

}  // namespace

void Begin_Human_Turn_Network(TMaster_State_Machine& machine) {
  Begin_Human_Turn_Different_Machines(machine);
}

void Network_Question_Answered(int tag) {
  if (tag == Turn_Processed_Tag && Host().Has_Main_Screen()) Host().Notify_Host_Turn_Processed();
}

void Network_Execute_State(std::int32_t state, TMaster_State_Machine& machine) {
  namespace S = Master_State;
  std::string file_name;
  switch (state) {
    case S::Turn_Ended:
      Save_Player_Order_File(file_name, machine.Get_No_Interface());
      Open_Lobby();
      break;
    case S::First_Turn:
      Open_Lobby();
      break;
    case S::Giving_Orders:
      if (const TEmpire* empire = Flow_Current_Empire(); empire && Current_Empire_Number != 0) {
        if (Is_Played_By_Computer(*empire))
          machine.Set_State(S::Turn_Ended);
        else
          Look_After_Music();
      }
      break;
    case S::All_Players_Done:
      Begin_Main_Simultaneous_Movement_Loop();
      break;
    case S::End_Of_Turn:
      Network_End_Of_Turn(machine);
      break;
    default:
      Execute_Simultaneous_State(state, machine);
      break;
  }
}
