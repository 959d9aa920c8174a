#pragma once

// The goals set for the computer players, followed over the first pass of a
// game and told after the empire table (AI_Game_Goals.cpp says what each
// goal asks and how its figures are found).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What went into and out of one empire's stores of resources 1..3 (at 0..2)
// over the game, from the changes each step of the turns made to them.
struct TGoal_Resource_Flow {
  std::array<std::int64_t, 3> Last{};      // the stores when last looked at
  std::array<std::int64_t, 3> Produced{};  // added by the end of turn's income step
  std::array<std::int64_t, 3> Spent{};     // taken by any other step
  std::array<std::int64_t, 3> Capped{};    // cut by the storage bound
  std::array<std::int64_t, 3> Gained{};    // added by any other step
};

// The empires' research level sums after one turn (0: the new game).
struct TGoal_Research_Sample {
  int Turn = 0;
  std::vector<std::int32_t> Levels;  // empire n at n - 1
  std::vector<bool> Eliminated;
};

// The longest run of turns an empire's store of one resource ended at its
// cap, and the first empire that had it.
struct TGoal_Cap_Run {
  int Turns = 0;
  std::uint16_t Empire = 0;
};

class TAI_Game_Goals {
 public:
  TAI_Game_Goals() = default;
  TAI_Game_Goals(const TAI_Game_Goals&) = delete;
  TAI_Game_Goals& operator=(const TAI_Game_Goals&) = delete;
  ~TAI_Game_Goals() { Stop_Watching(); }

  // The new game in memory: research before the first turn, the stores the
  // first turn starts from; from now on every step of each end of turn is
  // watched for what it does to the stores.
  void Start();
  // Ends the watching of the end-of-turn steps (before the repeat passes).
  void Stop_Watching();
  // The game in memory after the turn was processed.
  void After_Turn(int turn);
  // The goals section, from the figures gathered and the game in memory.
  void Print() const;

 private:
  enum class TStore_Step { Income, Bound, Other };

  void End_Turn_Step(const std::string& step);
  void Take_Store_Changes();
  void Sample_Research(int turn);
  void Sample_Caps();
  void Sample_Alliances();

  std::vector<TGoal_Resource_Flow> m_flows;  // empire n at n - 1
  TStore_Step m_step = TStore_Step::Other;
  std::vector<TGoal_Research_Sample> m_research;
  std::vector<std::array<int, 3>> m_cap_runs;  // the current runs, empire n at n - 1
  std::array<TGoal_Cap_Run, 3> m_longest_cap_runs{};
  int m_most_alliances = 0, m_most_allied_empires = 0;
};
