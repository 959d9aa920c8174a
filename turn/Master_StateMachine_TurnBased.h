#pragma once

// Steps of a player's turn that every flow of the master state machine
// shares: the player's view kept between turns, the start of a computer or
// human player's turn, the notifications, the music and leaving the game.

#include <cstdint>
#include <functional>

class TEmpire;
class TMaster_State_Machine;

// Main-screen display modes the flows set.
namespace Display_Mode {
inline constexpr int System_View = 0;
inline constexpr int Between_Players = 1;
inline constexpr int Computer_Turn = 2;
inline constexpr int Idle = 13;
inline constexpr int End_Of_Turn = 15;
}  // namespace Display_Mode

// The empire of Current_Empire_Number; nullptr when none has that number.
TEmpire* Flow_Current_Empire();
// Computer-played, as every empire is while turns are played automatically.
bool Is_Played_By_Computer(const TEmpire& empire);
bool Is_Human_Player(const TEmpire* empire);
// Keeps the current human player's view in the empire's options, and brings
// it back; the first keeps it only when a person plays the current empire.
void Keep_Human_Player_View();
void Keep_Player_View();
void Restore_Player_View();
// Whether this is the very first turn of the game's first player.
bool Is_First_Players_First_Turn();

// State 2: the start menu, or the end of the program without a main screen.
void Leave_Game();
// The computer player's ministers give orders (with mark_log_read its event
// log is then all read); state 6 follows.
void Begin_Computer_Turn(TMaster_State_Machine& machine, bool mark_log_read);
// The human player's view comes back; the turn begins with begin_turn at
// once when fewer than two player slots hold a human player, else behind the
// login window.
void Begin_Human_Player_Turn(TMaster_State_Machine& machine,
                             const std::function<void(TMaster_State_Machine&)>& begin_turn);
// State 5: an empty or eliminated slot ends its turn at once; a human
// player's turn of a game passed between machines is saved for that player
// (unless it is the first player's very first turn) and this machine leaves
// the game; otherwise the computer or the human player's turn begins.
void Start_Player_Turn(TMaster_State_Machine& machine, bool mark_log_read,
                       const std::function<void(TMaster_State_Machine&)>& begin_human_turn);
// The ministers of the current empire, when it exists, run the main script.
void Run_Current_Ministers();
// State 7: tutorial page, event log and finale for a human player, the
// construction-queue list for any; state 8 follows.
void Show_Turn_Start_Notifications(TMaster_State_Machine& machine);
// The music at the start of a human player's orders.
void Look_After_Music();
// State 12 follows when no ground combat is due.
void Check_Ground_Combat(TMaster_State_Machine& machine);
// The states both simultaneous flows handle alike: 2, and 6 to 11 (the
// movement of all players at once in 9).
void Execute_Simultaneous_State(std::int32_t state, TMaster_State_Machine& machine);
