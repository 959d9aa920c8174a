#pragma once

#include <cstdint>
#include <memory>

// Sequences a game: whose turn it is, when orders are carried out, when the
// turn ends. A requested state is only recorded; the main screen applies it
// once per frame.
class TMaster_State_Machine {
 public:
  // Records the state as pending; a later request replaces an earlier one.
  void Set_State(std::int32_t state) { m_pending_state = state; }
  std::uint32_t Get_Current_State() const { return m_current_state; }
  std::int32_t Get_Pending_State() const { return m_pending_state; }

 private:
  std::uint32_t m_current_state = 0;  // the state applied last
  std::int32_t m_pending_state = 0;   // 0 when none is requested
};

extern std::unique_ptr<TMaster_State_Machine> Master_State_Machine;
