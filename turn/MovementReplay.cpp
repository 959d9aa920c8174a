// The movement replay: its start from the turn-start block, its steps at
// the replay speed and the frames that drive them.
#include "turn/MovementReplay.h"
#include "turn/ExecMnip_Animations.h"

#include <memory>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_ReplayObjects.h"

// Plays the movement log back as a paced replay. Starting it searches for the previous turn's
// record and applies the whole turn-start block at once; after that, frames drive steps that apply
// further records and set the delay before the next step. These stages share
// Movement_Replay_State, whose Position is moved onto a record before Apply_Movement_Record is
// called. Stopping, or stepping past the last record, frees that state.
bool Movement_Replay_Active = false;
TMovement_Replay_State Movement_Replay_State;
double Movement_Replay_Delay = 0;
bool Movement_Replay_Reload_Disabled = false;

namespace {

// A step of a game whose players take turns ends after this many records
// that do not concern the shown system.
constexpr std::int32_t Step_Record_Limit = 200;
constexpr std::int32_t Simultaneous_Phase_Count = 30;
constexpr std::int32_t Turn_Based_Phase_Count = 24;
// The delays of replay speeds 1..4 in ms; a turn-based game waits a fifth.
constexpr double Speed_Delays[] = {3000, 1000, 500, 0};
constexpr double Turn_Based_Delay_Divisor = 5;

bool Game_Is_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

TMovement_Log_Object_Base* Entry_At(std::int32_t index) {
  TMovement_Log_Object_Base* entry = nullptr;
  if (!Movement_Log || !Movement_Log->Get_Entry(index, entry)) return nullptr;
  return entry;
}

std::int32_t Entry_Count() {
  return Movement_Log ? Movement_Log->Get_Count() : 0;
}

bool Is_Turn_Start_Code(std::uint8_t code) {
  namespace C = Movement_Log_Code;
  return code == C::New_Turn || code == C::Starting_Object ||
         code == C::Starting_System_Visibility || code == C::New_Turn_Complete ||
         code == C::Starting_Memory_Sight;
}

// The turn-start block of the turn before the current one; the position
// ends on it when found.
bool Find_Previous_Turn_Start() {
  // A reference, so the search moves the replay itself. Entries count from 1, which is why the
  // position is raised before each lookup.
  auto& position = Movement_Replay_State.Position;
  while (position < Entry_Count()) {
    ++position;
    const TMovement_Log_Object_Base* entry = Entry_At(position);
    if (!entry) return false;
    const auto* turn = dynamic_cast<const TMovement_Log_Object_New_Turn*>(entry);
    // In turn 12 this matches the record of turn 11.
    if (turn && turn->Turn_Number + 1 == Current_Turn_Number) return true;
  }
  return false;
}

double Speed_Delay() {
  const std::int32_t speed = Machine_Options ? Machine_Options->Replay_Speed : 0;
  // A speed outside 1 to 4, or missing options, gives no delay. Speed 2 waits 1000 ms in a
  // simultaneous game and 200 ms in a turn-based one.
  const double delay = speed >= 1 && speed <= 4 ? Speed_Delays[speed - 1] : 0;
  return Game_Is_Simultaneous() ? delay : delay / Turn_Based_Delay_Divisor;
}

}  // namespace

// Leaves Movement_Replay_Active alone, so Start and Stop clear it themselves beforehand.
void Free_Movement_Replay() {
  Movement_Replay_State = TMovement_Replay_State{};
  Movement_Replay_Delay = 0;
  Movement_Replay_Reload_Disabled = false;
  Movement_Replay_Systems.reset();
  Movement_Replay_Objects.reset();
}

void Start_Movement_Replay() {
  Movement_Replay_Active = false;
  if (Host().Has_Main_Screen()) Host().Set_Display_Mode(Movement_Replay_Display_Mode);
  // Must precede the creation of the lists, since it also resets them; it returns the position to
  // its initial value for the search.
  Free_Movement_Replay();
  Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
  Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
  if (Find_Previous_Turn_Start()) {
    Replay_Turn_Start_Block();
    Host().Rebuild_Current_System_Display();
    Movement_Replay_Active = true;
    return;
  }
  if (Main_Strings)
    Host().Show_Message(Main_Strings->Get_Text(Sec::MovementLog, 3),
                        Main_Strings->Get_Text(Sec::MovementLog, 4));
  Stop_Movement_Replay();
}

void Replay_Turn_Start_Block() {
  if (Movement_Replay_Objects) Movement_Replay_Objects->Clear();
  if (Movement_Replay_Systems) Movement_Replay_Systems->Clear();
  auto& position = Movement_Replay_State.Position;
  while (true) {
    const TMovement_Log_Object_Base* entry = Entry_At(position);
    if (!entry || !Is_Turn_Start_Code(entry->Type_Code)) {
      // Steps back onto the last turn-start record, because Movement_Replay_Step raises the
      // position before applying. If the block ends at 9, record 10 is looked at here but applied
      // by the first step.
      --position;
      return;
    }
    Apply_Movement_Record();
    if (position >= Entry_Count()) return;
    ++position;
  }
}

void Stop_Movement_Replay() {
  Movement_Replay_Active = false;
  if (Host().Has_Main_Screen()) Host().Set_Display_Mode(Display_Mode::System_View);
  // The replay lists are gone before the display is rebuilt.
  Free_Movement_Replay();
  Host().Rebuild_Current_System_Display();
}

void Play_Movement_Replay() {
  // A paused replay keeps its position and resumes there; only one without a position starts
  // afresh.
  if (Movement_Replay_State.Position <= 0)
    Start_Movement_Replay();
  else
    Movement_Replay_Active = true;
}

void Pause_Movement_Replay() {
  Movement_Replay_Active = false;
}

void End_Movement_Replay() {
  Stop_Movement_Replay();
}

void Movement_Replay_Empty_Command() {}

// Each early return holds back the step while something is still moving or a marker is shown, and
// the delay does not run down meanwhile.
void Movement_Replay_Frame(double elapsed) {
  if (!Movement_Replay_Active) return;
  Host().Advance_Draw_Object_Animations(elapsed);
  if (Advance_Manipulation_Animations(elapsed)) return;
  if (Movement_Replay_Objects && Movement_Replay_Objects->Advance_Moves(elapsed)) return;
  if (Host().Is_Timed_Marker_Shown()) return;
  Movement_Replay_Step(elapsed);
}

void Movement_Replay_Step(double elapsed) {
  if (Movement_Replay_Delay > 0) {
    // The frame that uses up the delay still returns. With 200 ms left and 16 ms frames, the 13th
    // frame takes it below zero and the 14th steps.
    Movement_Replay_Delay -= elapsed;
    return;
  }
  // Kept from before the first record, so that a simultaneous game can end the step once a record
  // changes the phase.
  const std::int32_t phase = Movement_Replay_State.Phase;
  Movement_Replay_Delay = 0;
  for (std::int32_t applied = 1;; ++applied) {
    // The records of this step play out first: the step after the last
    // record stops the replay.
    if (Movement_Replay_State.Position >= Entry_Count() && applied > 1) break;
    if (++Movement_Replay_State.Position > Entry_Count()) {
      Stop_Movement_Replay();
      return;
    }
    const bool shown = Apply_Movement_Record();
    if (Game_Is_Simultaneous() ? Movement_Replay_State.Phase != phase
                               : shown || applied > Step_Record_Limit)
      break;
    // A record that sets off an animation ends the step, so the animation plays before later
    // records are applied.
    if (Any_Manipulation_Animation_Running()) break;
  }
  Movement_Replay_Delay = Speed_Delay();
}

// Also true while the replay is paused, not just when it has ended.
bool Movement_Replay_Is_Idle() {
  return !Movement_Replay_Active;
}

std::int32_t Get_Movement_Replay_Turn() {
  return Movement_Replay_State.Turn;
}

std::int32_t Get_Movement_Replay_Phase() {
  return Movement_Replay_State.Phase;
}

std::int32_t Get_Movement_Replay_Phase_Count() {
  return Game_Is_Simultaneous() ? Simultaneous_Phase_Count : Turn_Based_Phase_Count;
}

bool Is_Replay_System_Reload_Disabled() {
  return Movement_Replay_Reload_Disabled;
}
