// What a simulated combat destroyed among the simulation's own objects: noted
// before the game is put back as it was before the fight and taken away
// again afterwards, so that the simulator reopens with the survivors alone.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct TSimulation_Losses {
  // Ships destroyed and unit groups that lost every unit.
  std::vector<std::int32_t> Objects;
  // Ships and unit groups left standing: they keep the fight's damage, used
  // supplies and lost units, and what returned to them aboard.
  std::vector<std::int32_t> Survivors;
  // A surviving holder's id with the ids of its units and facilities still
  // there; the others it held before the fight were lost.
  std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> Holders;
};

// Read from the closing combat's pieces and objects, once the launched units
// left standing are back aboard; nothing unless the combat is a simulation.
// Another holder (a planet copy) that launched units keeps all it held.
TSimulation_Losses Note_Simulation_Losses();
// After the put-back: the survivors' values are worked out again, the lost
// units and facilities leave their holders, the lost objects the game, and
// the simulation's list of objects forgets every id that names no object
// any more.
void Remove_Simulation_Losses(const TSimulation_Losses& losses);
