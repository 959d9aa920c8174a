// The flow of a network game: every machine gives its own player's orders
// at once, the lobby carries the order files, and the host processes the
// turn and tells its lobby when it is done.
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/Master_StateMachine_Variants.h"
#include "turn/TCPIP_Host_Lobby.h"

namespace {

constexpr std::uint8_t Network_Host = 2;
constexpr int Turn_Processed_Tag = 1;

bool Is_Network_Host() {
  return Game_Options && Game_Options->f_network_role == Network_Host;
}

const std::string& Lobby_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, entry);
}

void Open_Lobby() {
  if (Host().Has_Main_Screen()) Host().Open_Network_Lobby(Is_Network_Host());
}

// The orders of the turn just played go to the player's order file, with
// the camera as it stands, as at different machines. On the host, a file
// that the player sent from its own machine while the host played that
// empire stands: the host is told, and its orders for it are not kept.
void Save_Network_Orders(TMaster_State_Machine& machine) {
  if (Is_Network_Host() && TCPIP_Host_Has_Players_Orders(Current_Empire_Number)) {
    const TEmpire* empire = Flow_Current_Empire();
    Host().Show_Message(Lobby_Text(98), Replace_Placeholder(Lobby_Text(100), Lobby_Text(88),
                                                            empire ? empire->Get_Empire_Full_Name()
                                                                   : std::string()));
    return;
  }
  Keep_Human_Player_View();
  std::string file_name;
  Save_Player_Order_File(file_name, machine.Get_No_Interface());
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
  switch (state) {
    case S::Turn_Ended:
      Save_Network_Orders(machine);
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
