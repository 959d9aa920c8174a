#pragma once

#include <cstdint>

class TRace;

// One player of the game. This holds what the rules framework asks of an
// empire so far; the empire model extends it.
class TEmpire {
 public:
  std::uint16_t Id = 0;       // the empire's number (its slot in the list of empires)
  std::uint16_t Race_Id = 0;  // id of its race in the list of races

  void Set_Id(std::uint16_t id) { Id = id; }
  void Set_Race_Id(std::uint16_t id) { Race_Id = id; }
  // The race list entry whose id is Race_Id; nullptr when none.
  TRace* Get_Race() const;
};
