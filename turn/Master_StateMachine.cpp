// The master state machine: pending states applied once per frame and handed
// to the flow the options of the current game select.
#include "turn/Master_StateMachine.h"

#include <array>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/Master_StateMachine_Variants.h"

// A requested state waits in the machine until the next frame, when it becomes current and goes to
// one of four flows. Every dispatching method asks Current_Flow anew, so the choice follows
// Game_Options at the moment of the call.
std::unique_ptr<TMaster_State_Machine> Master_State_Machine;

namespace {

constexpr int State_Debug_Switch = 12;
// The string-table entry of each state's name (index 0 unused).
constexpr std::array<int, 13> State_Name_Entries = {0, 1, 2, 3, 4, 8, 9, 10, 11, 21, 22, 28, 29};

enum class TFlow { Turn_Based, Same_Machine, Different_Machines, Network };

// The network test comes first and wins whatever the other two options say. Missing options, or a
// simultaneous game with f_machines neither 1 nor 2, fall through to turn-based.
TFlow Current_Flow() {
  if (!Game_Options) return TFlow::Turn_Based;
  const TGame_Options& options = *Game_Options;
  if (options.Is_Network_Game()) return TFlow::Network;
  if (options.f_simultaneous && options.f_machines == 2) return TFlow::Different_Machines;
  if (options.f_simultaneous && options.f_machines == 1) return TFlow::Same_Machine;
  return TFlow::Turn_Based;
}

}  // namespace

void TMaster_State_Machine::Apply_Pending_State() {
  if (m_pending_state > 0) Execute_State_Change(m_pending_state);
}

void TMaster_State_Machine::Execute_State_Change(std::int32_t state) {
  if (Debug_Flags[State_Debug_Switch]) {
    Write_Debug_Log_Line(State_Debug_Switch, "Execute_State_Change:");
    Write_Debug_Log_Line(State_Debug_Switch,
                         "  Old - " + Get_State_Name(std::int32_t(m_current_state)));
    Write_Debug_Log_Line(State_Debug_Switch, "  New - " + Get_State_Name(m_pending_state));
  }
  m_current_state = std::uint32_t(state);
  // Cleared before the flow runs, because the flow may request the next state itself: a host's
  // Turn_Ended (3) can set All_Players_Done (9) within this call, and clearing afterwards would
  // lose it.
  m_pending_state = 0;
  switch (Current_Flow()) {
    case TFlow::Network:
      Network_Execute_State(state, *this);
      break;
    case TFlow::Different_Machines:
      Different_Machines_Execute_State(state, *this);
      break;
    case TFlow::Same_Machine:
      Same_Machine_Execute_State(state, *this);
      break;
    case TFlow::Turn_Based:
      Turn_Based_Execute_State(state, *this);
      break;
  }
}

void TMaster_State_Machine::Begin_Human_Turn() {
  switch (Current_Flow()) {
    case TFlow::Network:
      Begin_Human_Turn_Network(*this);
      break;
    case TFlow::Different_Machines:
      Begin_Human_Turn_Different_Machines(*this);
      break;
    case TFlow::Same_Machine:
      Begin_Human_Turn_Same_Machine(*this);
      break;
    case TFlow::Turn_Based:
      Begin_Human_Turn_Without_Login(*this);
      break;
  }
}

void TMaster_State_Machine::Question_Answered(int tag) {
  switch (Current_Flow()) {
    case TFlow::Network:
      Network_Question_Answered(tag);
      break;
    case TFlow::Different_Machines:
      Different_Machines_Question_Answered(tag);
      break;
    // The flows without a case here ignore the answer.
    default:
      break;
  }
}

std::string TMaster_State_Machine::Get_State_Name(std::int32_t state) {
  // Entry 0 is only a filler, so 1 to 12 pass; state 6, for example, reads text entry 9. Without
  // loaded strings the name is empty.
  if (state < 1 || state >= std::int32_t(State_Name_Entries.size()) || !Main_Strings) return {};
  return Main_Strings->Get_Text(Sec::Master_StateMachine, State_Name_Entries[std::size_t(state)]);
}

void TMaster_State_Machine::Continue_After_File_List() {
  // With false, a refused order file does not end the reading of the others.
  if (Current_Flow() != TFlow::Turn_Based) Continue_Host_Processing_After_File_List(*this, false);
}

void TMaster_State_Machine::Continue_After_Warning_List() {
  // Resumes the processing that paused to show warnings. Each call advances the date and turn
  // number, so it must run once per turn.
  if (Current_Flow() != TFlow::Turn_Based)
    Simult_Continue_Host_Processing_After_Warning_List(*this);
}
