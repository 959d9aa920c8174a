// The shares of saving, loading, the movement log and combat in a turn.
#include "bench/ai_game/AI_Game_Turn_Shares.h"

#include <algorithm>
#include <cstdio>

// Charges space combat to its own kind of work by holding a scoped timer around the host's start
// and step calls, then turns the seconds counted into a printed table. Take_Turn_Work empties the
// shared counters into one reading, and Keep_Least_Work merges readings of the same turn.
// Print_Turn_Shares sets those readings against the turns' processor seconds, pairing the two
// lists by index.
bool TAI_Timed_Host::Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                                   bool all_computer) {
  const TWork_Timer timer(TWork_Kind::Combat);
  return TAI_Bench_Host::Start_Background_Space_Combat(system, sector, all_computer);
}

bool TAI_Timed_Host::Step_Background_Space_Combat(double elapsed_ms) {
  const TWork_Timer timer(TWork_Kind::Combat);
  return TAI_Bench_Host::Step_Background_Space_Combat(elapsed_ms);
}

TAI_Turn_Work Take_Turn_Work() {
  TAI_Turn_Work work{};
  for (std::size_t kind = 0; kind < Work_Kind_Count; ++kind)
    work[kind] = Work_Seconds(TWork_Kind(kind));
  // Comes after the copy: without it the next reading would hold this one's seconds too.
  Reset_Work_Seconds();
  return work;
}

void Keep_Least_Work(TAI_Turn_Work& least, const TAI_Turn_Work& again) {
  for (std::size_t kind = 0; kind < Work_Kind_Count; ++kind)
    least[kind] = std::min(least[kind], again[kind]);
}

namespace {

void Print_Shares_Row(const char* what, double seconds, const TAI_Turn_Work& work) {
  std::printf("%-14s %10.2f", what, seconds * 1000);
  // A row with no measured time prints 0% instead of dividing by zero.
  for (const double part : work) std::printf(" %8.1f%%", seconds > 0 ? part / seconds * 100 : 0);
  std::printf("\n");
}

}  // namespace

void Print_Turn_Shares(const std::vector<double>& turn_seconds,
                       const std::vector<TAI_Turn_Work>& work) {
  const std::size_t turns = std::min(turn_seconds.size(), work.size());
  if (turns == 0) return;
  std::printf("shares of a turn's processor time:\n%-14s %10s %9s %9s %9s %9s\n", "turns",
              "cpu (ms)", "save", "load", "log", "combat");
  char last[32];
  std::snprintf(last, sizeof last, "turn %zu", turns);
  Print_Shares_Row(last, turn_seconds[turns - 1], work[turns - 1]);
  // With 25 turns this is 15, so indices 15 to 24 are summed; with 4 it is 0 and the row is
  // labelled "last 4".
  const std::size_t from = turns - std::min<std::size_t>(10, turns);
  double seconds = 0;
  TAI_Turn_Work sum{};
  // Summing before dividing lets long turns weigh more: 50 of 100 ms and 30 of 300 ms give 80 /
  // 400 = 20%, not the 30% mean of the two shares.
  for (std::size_t turn = from; turn < turns; ++turn) {
    seconds += turn_seconds[turn];
    for (std::size_t kind = 0; kind < Work_Kind_Count; ++kind) sum[kind] += work[turn][kind];
  }
  std::snprintf(last, sizeof last, "last %zu", turns - from);
  Print_Shares_Row(last, seconds, sum);
}
