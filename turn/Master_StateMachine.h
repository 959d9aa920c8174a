#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Sequences a game: whose turn it is, when orders are carried out, when the
// turn ends. A requested state is only recorded; the main screen applies it
// once per frame, handing it to the flow of the current kind of game (taking
// turns, simultaneous on one machine, simultaneous on different machines).
class TMaster_State_Machine {
 public:
  // Records the state as pending; a later request replaces an earlier one.
  void Set_State(std::int32_t state) { m_pending_state = state; }
  // Set while a turn is processed from the command line: no dialog,
  // progress window or screen update.
  void Set_No_Interface(bool flag) { m_no_interface = flag; }
  bool Get_No_Interface() const { return m_no_interface; }
  std::uint32_t Get_Current_State() const { return m_current_state; }
  std::int32_t Get_Pending_State() const { return m_pending_state; }

  // Once per frame: applies the pending state when there is one.
  void Apply_Pending_State();
  // Makes the state current, clears the pending one and lets the flow of the
  // current game do the state's work; what that work requests waits for the
  // next frame.
  void Execute_State_Change(std::int32_t state);
  // Begins the current human player's turn after the login window (or at
  // once when none is needed).
  void Begin_Human_Turn();
  // The answer to a question a flow asked with a callback; the tag says
  // which question it was.
  void Question_Answered(int tag);
  // The host's order-file list and its warning list were confirmed: the
  // host processing of a simultaneous turn goes on (nothing when taking
  // turns).
  void Continue_After_File_List();
  void Continue_After_Warning_List();

  // The state's name for the debug log; empty outside 1..12.
  static std::string Get_State_Name(std::int32_t state);

 private:
  std::uint32_t m_current_state = 0;  // the state applied last
  std::int32_t m_pending_state = 0;   // 0 when none is requested
  bool m_no_interface = false;
};

extern std::unique_ptr<TMaster_State_Machine> Master_State_Machine;

// States every flow shares.
namespace Master_State {
inline constexpr std::int32_t Initial = 1;
inline constexpr std::int32_t Leave_Game = 2;
inline constexpr std::int32_t Turn_Ended = 3;
inline constexpr std::int32_t First_Turn = 4;
inline constexpr std::int32_t Player_Start = 5;
inline constexpr std::int32_t Player_Orders_Carried_Out = 6;
inline constexpr std::int32_t Notifications = 7;
inline constexpr std::int32_t Giving_Orders = 8;
inline constexpr std::int32_t All_Players_Done = 9;
inline constexpr std::int32_t Movement_Done = 10;
inline constexpr std::int32_t Ground_Combat_Check = 11;
inline constexpr std::int32_t End_Of_Turn = 12;
}  // namespace Master_State
