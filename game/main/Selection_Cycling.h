// Selection cycling: stepping the view to the current empire's next or
// previous vehicle that needs orders, fleet in use or colony.
#pragma once

#include <array>
#include <cstdint>

class TSpace_Object;

// How many places one pass of the vehicle search remembers.
inline constexpr int Visited_Place_Count = 100;

class TSelection_Cycling {
 public:
  TSelection_Cycling() { Reset_Selection_Cycling(); }

  void Reset_Selection_Cycling();
  // Each shows the item found (its system and sector become the shown ones
  // and the sector list is asked to select it); nothing when none is found.
  void Cycle_Ship_Needing_Orders(bool forward);
  void Cycle_Fleet(bool forward);
  void Cycle_Colony(bool forward);

 private:
  // Whether the vehicle still needs orders under the current empire's
  // cycling options.
  bool m_needs_orders(TSpace_Object& vehicle) const;
  bool m_visited(const TSpace_Object& vehicle) const;
  void m_remember(std::int32_t system, std::int32_t sector);
  void m_clear_visited();

  bool m_busy = false;
  std::int32_t m_vehicle_index = 0;
  std::uint16_t m_vehicle_player = 0;
  bool m_vehicle_forward = false;
  std::array<std::int32_t, Visited_Place_Count> m_visited_systems{};
  std::array<std::int32_t, Visited_Place_Count> m_visited_sectors{};
  std::uint16_t m_fleet_index = 0;
  std::uint16_t m_fleet_player = 0;
  std::int32_t m_colony_index = 0;
  std::uint16_t m_colony_player = 0;
};
