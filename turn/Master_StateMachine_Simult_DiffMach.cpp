// The flow of a simultaneous game whose players sit at different machines:
// the host saves the turn's game file, each player sends back an order file,
// and the host processes the turn and saves the next one.
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/Master_StateMachine_Variants.h"

namespace {

// The tags of the questions this flow asks.
constexpr int Host_First_Turn_Tag = 1;
constexpr int Player_Done_Tag = 2;
constexpr int Host_Later_Turn_Tag = 3;

std::string Machine_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Master_StateMachine, entry);
}

// Tells the player (or the host) where the file to send is, as their system
// writes the path; the answer goes back to the state machine.
void Ask_About_File(int title, int text, const std::string& file_name, int tag) {
  Show_Message_With_Callback(
      Machine_Text(title),
      Replace_Placeholder(Machine_Text(text), Machine_Text(24), Game_Files::Shown_Path(file_name)),
      tag, [](int /*answer*/, int value) {
        if (Master_State_Machine) Master_State_Machine->Question_Answered(value);
      });
}

void Ask_About_Turn_File(const std::string& file_name, int tag) {
  Ask_About_File(23, 25, file_name, tag);
}

// The player's camera goes into the empire options the order file carries,
// so that the next turn's game file brings it back.
void Player_Turn_Done(TMaster_State_Machine& machine) {
  Keep_Human_Player_View();
  std::string file_name;
  if (Save_Player_Order_File(file_name, machine.Get_No_Interface()) && !machine.Get_No_Interface())
    Ask_About_File(26, 27, file_name, Player_Done_Tag);
}

void Host_First_Turn(TMaster_State_Machine& machine) {
  Host().Set_Display_Mode(Display_Mode::Idle);
  std::string file_name;
  Save_Game_For_Players(false, file_name);
  if (!machine.Get_No_Interface()) Ask_About_Turn_File(file_name, Host_First_Turn_Tag);
}

void Host_End_Of_Turn(TMaster_State_Machine& machine) {
  std::string file_name;
  bool game_over = false;
  const bool saved = End_Simultaneous_Turn(machine, file_name, game_over);
  if (Host().Has_Main_Screen()) {
    Host().Set_Wait_Text(0);
    Host().Hide_Turn_Progress_Bars();
    Host().Set_End_Turn_Progress(-1);
  }
  if (End_Command_Line_Turn(saved)) return;
  if (game_over)
    machine.Set_State(Master_State::Leave_Game);
  else if (saved && machine.Get_No_Interface())
    Different_Machines_Question_Answered(Host_Later_Turn_Tag);
  else if (saved)
    Ask_About_Turn_File(file_name, Host_Later_Turn_Tag);
}

}  // namespace

void Begin_Human_Turn_Different_Machines(TMaster_State_Machine& machine) {
  Host().Set_Display_Mode(Display_Mode::System_View);
  Run_Current_Ministers();
  machine.Set_State(Master_State::Player_Orders_Carried_Out);
}

void Different_Machines_Question_Answered(int tag) {
  if (tag < Host_First_Turn_Tag || tag > Host_Later_Turn_Tag) return;
  if (tag == Host_First_Turn_Tag) Current_Empire_Number = 0;
  if (!Host().Has_Main_Screen()) return;
  Host().Set_Display_Mode(Display_Mode::System_View);
  Host().Open_Start_Menu();
}

void Different_Machines_Execute_State(std::int32_t state, TMaster_State_Machine& machine) {
  namespace S = Master_State;
  switch (state) {
    case S::Turn_Ended:
      if (Current_Empire_Number != 0)
        Player_Turn_Done(machine);
      else
        m_Host_Process_Simultaneous_Turn(machine);
      break;
    case S::First_Turn:
      if (Current_Empire_Number != 0)
        Player_Turn_Done(machine);
      else
        Host_First_Turn(machine);
      break;
    case S::Player_Start:
      Start_Player_Turn(machine, false, Begin_Human_Turn_Different_Machines);
      break;
    case S::End_Of_Turn:
      Host_End_Of_Turn(machine);
      break;
    default:
      Execute_Simultaneous_State(state, machine);
      break;
  }
}
