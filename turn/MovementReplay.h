// The movement replay: the last turn watched again from the movement log,
// record after record, on the replay's own copies of systems and objects,
// stepped by the main screen's frames at the player's replay speed.
#pragma once

#include <cstdint>

// Where the replay stands; cleared as a whole.
struct TMovement_Replay_State {
  std::int32_t Position = 0;  // the last log entry applied
  std::int32_t Turn = 0;      // from the turn-start record
  std::int32_t Phase = 0;     // from the last record with a phase marker
  std::int32_t Player_Count = 0;
  std::int32_t System_Count = 0;
};

// The main screen's display mode while a replay runs.
inline constexpr int Movement_Replay_Display_Mode = 14;

extern bool Movement_Replay_Active;
extern TMovement_Replay_State Movement_Replay_State;
extern double Movement_Replay_Delay;  // ms left before the next step
extern bool Movement_Replay_Reload_Disabled;

// Rebuilds the copies from the turn-start block of the previous turn and
// sets the replay going; without such a block the player is told so and
// the replay stops at once.
void Start_Movement_Replay();
// Leaves the replay: the copies are freed and the live scene comes back.
void Stop_Movement_Replay();
// The main screen's replay commands: play starts the replay when none has
// started, else resumes it; pause holds it; end stops it; the empty command
// does nothing.
void Play_Movement_Replay();
void Pause_Movement_Replay();
void End_Movement_Replay();
void Movement_Replay_Empty_Command();
// One frame of elapsed ms while the replay is active: the scene's
// animations, the manipulations and moves under way, the combat marker,
// then the next step once all of them are done.
void Movement_Replay_Frame(double elapsed);
// Waits out the delay, then applies records up to the next phase (a game
// whose players move at once) or up to the first record that concerns the
// shown system (at most 201), and sets the delay of the replay speed. A
// step that finds no record left stops the replay.
void Movement_Replay_Step(double elapsed);
// Applies the entry at the replay position; true when it concerns the
// system shown.
bool Apply_Movement_Record();
// Applies the turn-start block from the replay position and leaves the
// position before the first record after it.
void Replay_Turn_Start_Block();
// Clears the state, the delay and the reload switch and frees the copies.
void Free_Movement_Replay();

// ---- The replay line of the main screen ----
bool Movement_Replay_Is_Idle();
std::int32_t Get_Movement_Replay_Turn();
std::int32_t Get_Movement_Replay_Phase();
// 30 phases in a game whose players move at once, else 24 player numbers.
std::int32_t Get_Movement_Replay_Phase_Count();
// While set, the system view does not rebuild its scene for changes.
bool Is_Replay_System_Reload_Disabled();
