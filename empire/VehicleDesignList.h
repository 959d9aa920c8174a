#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "empire/VehicleDesign.h"

// The game-wide list of vehicle designs of every empire, in ascending id
// order; emptied when a new game is set up.
class TVehicle_Design_List {
 public:
  int Count() const { return static_cast<int>(m_designs.size()); }
  // The design at a 1-based position; nullptr outside 1..count.
  TVehicle_Design* Get_Design(int index) const;
  // nullptr when no design has the id; a binary search while the ids
  // ascend, a scan for the first match when the order is broken.
  TVehicle_Design* Get_Design_By_Id(std::int32_t id) const;
  std::int32_t Get_Id_Counter() const { return m_id_counter; }
  // The counter's next value (1 after 2,099,999,999) that no design uses.
  std::int32_t Next_Free_Id();
  // Takes the design, gives it the next free id, keeps the ascending id
  // order and answers the id.
  std::int32_t Add_Design(std::unique_ptr<TVehicle_Design> design);
  // Frees every design; the id counter stays.
  void Clear() { m_designs.clear(); }

 private:
  std::vector<std::unique_ptr<TVehicle_Design>> m_designs;  // position n at n - 1
  std::int32_t m_id_counter = 0;                            // the last id given
};

extern std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;
