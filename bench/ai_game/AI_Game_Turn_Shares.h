#pragma once

// What share of a turn's processor time went to saving, loading, the
// movement log's file and space combat (core/Work_Timing.h counts them).

#include <array>
#include <vector>

#include "bench/ai_game/AI_Game_War_Count.h"
#include "core/Work_Timing.h"

// The host the benchmark runs a turn with: it counts the combats and times
// the space combats it starts and steps.
class TAI_Timed_Host : public TAI_Bench_Host {
 public:
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override;
  bool Step_Background_Space_Combat(double elapsed_ms) override;
};

// The processor seconds of each kind of work in one turn.
using TAI_Turn_Work = std::array<double, Work_Kind_Count>;

// The work counted since the last call, which starts counting anew.
TAI_Turn_Work Take_Turn_Work();
// Keeps, kind by kind, the least of the two.
void Keep_Least_Work(TAI_Turn_Work& least, const TAI_Turn_Work& again);

// Prints the shares of each kind in the last turn and, over the last ten
// turns (fewer in a short run), of their summed processor time, from the
// turns' least processor times and least work.
void Print_Turn_Shares(const std::vector<double>& turn_seconds,
                       const std::vector<TAI_Turn_Work>& work);
