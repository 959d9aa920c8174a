// The goals set for the computer players of a 100-turn game, followed over
// the benchmark's first pass (the game is in memory after each turn there;
// the repeat passes add nothing) and told as the "goals" section after the
// empire table, one line each, every line ending in "yes" or "no" after the
// figures that decide it. Each line opens with its goal's number:
//
// 1. Every empire's research rises in every 20-turn span. The sum of its
//    levels over all tech areas is taken in the new game and after every
//    20th turn; a line per empire gives the sums (an "x" marks one taken
//    once the empire was eliminated) and says whether each span ended higher
//    than it began, a span that ends with the empire eliminated not counting.
//    The last line says whether every empire's did.
// 2. Every resource (1 alloys, 2 crystals, 3 isotopes) is produced by some
//    empire and spent by some empire over the game. The stores of every
//    empire are looked at before each step of the end of the turn, after the
//    turn, and between turns (the orders and the computer players' moves):
//    what the income step added is produced (the colonies' production and
//    extraction, a computer empire's at the game's bonus level); what the
//    storage bound cut is lost at the cap, neither produced nor spent; every
//    other step's net loss is spent (construction, upkeep, tribute and trade
//    given, refits and the rest) and its net gain is gained otherwise
//    (tribute and trade received, refunds). Per resource: the totals over all
//    empires, with the number of empires that produced and that spent any.
// 3. No empire's store sits at its cap for more than 10 turns in a row. After
//    each turn a store is at its cap when it is at least the storage bound
//    the end of turn holds the store to: the capacity the ministers' colony
//    totals hold (the game settings' "Base Storage Extra" plus the storage
//    abilities of the colonies, as the model's colony totals reckon it).
//    Per resource: the longest run of any empire still in the game, and the
//    first empire that had it.
// 4. The Bold empires build at least half as many ships again as the
//    Cautious ones: the mean of the ships built by the empires of each
//    personality (AI_Game_Empire_Facts.cpp says how it is found), the Bold
//    mean above 0 and at least 1.5 times the Cautious one.
// 5. At least one alliance forms: the most alliances in the game at once and
//    the most empires in alliances at once, after any turn.
// 6. Every empire spends intelligence points on operations: each empire
//    still in the game has attempted at least one, counted over the three
//    kinds of operation.
#include "bench/ai_game/AI_Game_Goals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "bench/ai_game/AI_Game_Empire_Facts.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "script/Ai_Minis.h"
#include "turn/EndTurn.h"

namespace {

constexpr int Research_Span_Turns = 20;
constexpr int Longest_Cap_Run_Allowed = 10;
constexpr double Bold_Ships_Factor = 1.5;
// The end-of-turn steps as the turn's trace names them: each empire's income
// and storage bound, and the numbered step that bounds every empire's stores
// once more after all of them.
constexpr char Income_Step[] = "End_Turn_Increase_Points(";
constexpr char Bound_Step[] = "End_Turn_Bound_Points(";
constexpr char Bound_All_Step[] = "12";

const char* Goal_Verdict(bool met) {
  return met ? "yes" : "no";
}

bool Step_Starts_With(const std::string& step, const char* name) {
  return step.rfind(name, 0) == 0;
}

int Goal_Empire_Count() {
  return Empire_List ? Empire_List->Count() : 0;
}

std::array<std::int64_t, 3> Goal_Stores(const TEmpire& empire) {
  return {empire.Stored_Amounts[1], empire.Stored_Amounts[2], empire.Stored_Amounts[3]};
}

// Whether the empire's research rose in every span it ended in the game.
bool Research_Rose_Throughout(const std::vector<TGoal_Research_Sample>& samples, std::size_t n) {
  for (std::size_t k = 1; k < samples.size(); ++k) {
    const TGoal_Research_Sample &before = samples[k - 1], &after = samples[k];
    if (n >= after.Levels.size() || after.Eliminated[n]) continue;
    if (n < before.Levels.size() && after.Levels[n] <= before.Levels[n]) return false;
  }
  return true;
}

void Print_Research_Goal(const std::vector<TGoal_Research_Sample>& samples) {
  int empires = 0, rising = 0;
  for (int id = 1; id <= Goal_Empire_Count(); ++id) {
    const TEmpire* empire = Empire_List->Get_Empire(id);
    if (!empire) continue;
    ++empires;
    std::printf("1 research of empire %2d %c:", id, Empire_Personality(*empire));
    const std::size_t n = std::size_t(id) - 1;
    for (const TGoal_Research_Sample& sample : samples)
      if (n < sample.Levels.size())
        std::printf(" %4d%c", sample.Levels[n], sample.Eliminated[n] ? 'x' : ' ');
    const bool rose = Research_Rose_Throughout(samples, n);
    rising += rose ? 1 : 0;
    std::printf(" %s\n", Goal_Verdict(rose));
  }
  const int spans = samples.empty() ? 0 : int(samples.size()) - 1;
  std::printf("1 research rose in all %d spans of %d turns: %d of %d empires  %s\n", spans,
              Research_Span_Turns, rising, empires, Goal_Verdict(rising == empires));
}

void Print_Resource_Goal(const std::vector<TGoal_Resource_Flow>& flows, int r) {
  std::int64_t produced = 0, spent = 0, capped = 0;
  int producers = 0, spenders = 0;
  for (const TGoal_Resource_Flow& flow : flows) {
    produced += flow.Produced[r];
    spent += flow.Spent[r];
    capped += flow.Capped[r];
    producers += flow.Produced[r] > 0 ? 1 : 0;
    spenders += flow.Spent[r] > 0 ? 1 : 0;
  }
  std::printf("2 resource %d produced %lld by %d, spent %lld by %d, lost at cap %lld  %s\n", r + 1,
              static_cast<long long>(produced), producers, static_cast<long long>(spent), spenders,
              static_cast<long long>(capped), Goal_Verdict(producers > 0 && spenders > 0));
}

void Print_Cap_Goal(const TGoal_Cap_Run& run, int r) {
  std::printf("3 resource %d longest run at the store cap %d turns", r + 1, run.Turns);
  if (run.Turns > 0) std::printf(" (empire %d)", run.Empire);
  std::printf(", at most %d allowed  %s\n", Longest_Cap_Run_Allowed,
              Goal_Verdict(run.Turns <= Longest_Cap_Run_Allowed));
}

// The sum and the count of the ships built by the empires of the personality.
std::pair<double, int> Ships_Of_Personality(char personality) {
  double built = 0;
  int empires = 0;
  for (int id = 1; id <= Goal_Empire_Count(); ++id)
    if (const TEmpire* empire = Empire_List->Get_Empire(id);
        empire && Empire_Personality(*empire) == personality) {
      built += Count_Empire_Ships(static_cast<std::uint16_t>(id)).Built;
      ++empires;
    }
  return {built, empires};
}

void Print_Ships_Goal() {
  const auto [bold, bold_empires] = Ships_Of_Personality('B');
  const auto [cautious, cautious_empires] = Ships_Of_Personality('C');
  const double bold_mean = bold_empires > 0 ? bold / bold_empires : 0;
  const double cautious_mean = cautious_empires > 0 ? cautious / cautious_empires : 0;
  const bool met = bold_empires > 0 && cautious_empires > 0 && bold_mean > 0 &&
                   bold_mean >= Bold_Ships_Factor * cautious_mean;
  std::printf("4 ships built, mean of %d Bold %.1f, of %d Cautious %.1f, at least %.1fx  %s\n",
              bold_empires, bold_mean, cautious_empires, cautious_mean, Bold_Ships_Factor,
              Goal_Verdict(met));
}

void Print_Alliance_Goal(int most_alliances, int most_allied_empires) {
  std::printf("5 alliances at once at most %d, empires in alliances at most %d  %s\n",
              most_alliances, most_allied_empires,
              Goal_Verdict(most_alliances > 0 || most_allied_empires > 0));
}

void Print_Operations_Goal() {
  int in_game = 0, attempting = 0;
  TEmpire_Operation_Counts all;
  for (int id = 1; id <= Goal_Empire_Count(); ++id) {
    TEmpire* empire = Empire_List->Get_Empire(id);
    if (!empire || empire->Eliminated) continue;
    const TEmpire_Operation_Counts counts = Count_Empire_Operations(*empire);
    ++in_game;
    attempting += counts.Attempts > 0 ? 1 : 0;
    all.Attempts += counts.Attempts;
    all.Successes += counts.Successes;
  }
  std::printf("6 operations attempted by %d of %d empires (%d attempts, %d successes)  %s\n",
              attempting, in_game, all.Attempts, all.Successes,
              Goal_Verdict(attempting == in_game));
}

}  // namespace

void TAI_Game_Goals::Start() {
  m_flows.assign(std::size_t(Goal_Empire_Count()), {});
  for (std::size_t n = 0; n < m_flows.size(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(int(n) + 1))
      m_flows[n].Last = Goal_Stores(*empire);
  m_step = TStore_Step::Other;
  m_cap_runs.assign(m_flows.size(), {});
  Sample_Research(0);
  Set_End_Turn_Trace([this](const std::string& step) { End_Turn_Step(step); });
}

void TAI_Game_Goals::Stop_Watching() {
  Set_End_Turn_Trace(nullptr);
}

void TAI_Game_Goals::After_Turn(int turn) {
  Take_Store_Changes();
  m_step = TStore_Step::Other;
  Sample_Caps();
  Sample_Alliances();
  if (turn % Research_Span_Turns == 0) Sample_Research(turn);
}

// The changes since the last look belong to the step that ran since; the
// step now beginning gets the next ones.
void TAI_Game_Goals::End_Turn_Step(const std::string& step) {
  Take_Store_Changes();
  if (Step_Starts_With(step, Income_Step))
    m_step = TStore_Step::Income;
  else if (Step_Starts_With(step, Bound_Step) || step == Bound_All_Step)
    m_step = TStore_Step::Bound;
  else
    m_step = TStore_Step::Other;
}

void TAI_Game_Goals::Take_Store_Changes() {
  m_flows.resize(std::max(m_flows.size(), std::size_t(Goal_Empire_Count())));
  for (std::size_t n = 0; n < m_flows.size(); ++n) {
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(int(n) + 1) : nullptr;
    if (!empire) continue;
    TGoal_Resource_Flow& flow = m_flows[n];
    const std::array<std::int64_t, 3> now = Goal_Stores(*empire);
    for (std::size_t r = 0; r < 3; ++r) {
      const std::int64_t change = now[r] - flow.Last[r];
      if (m_step == TStore_Step::Income)
        flow.Produced[r] += change;
      else if (m_step == TStore_Step::Bound)
        flow.Capped[r] -= change;
      else
        (change < 0 ? flow.Spent[r] : flow.Gained[r]) += std::abs(change);
    }
    flow.Last = now;
  }
}

void TAI_Game_Goals::Sample_Research(int turn) {
  TGoal_Research_Sample sample;
  sample.Turn = turn;
  for (int id = 1; id <= Goal_Empire_Count(); ++id) {
    const TEmpire* empire = Empire_List->Get_Empire(id);
    sample.Levels.push_back(empire ? Summarise_Empire_Research(*empire).Levels : 0);
    sample.Eliminated.push_back(!empire || empire->Eliminated);
  }
  m_research.push_back(std::move(sample));
}

void TAI_Game_Goals::Sample_Caps() {
  m_cap_runs.resize(std::max(m_cap_runs.size(), std::size_t(Goal_Empire_Count())));
  for (std::size_t n = 0; n < m_cap_runs.size(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(int(n) + 1);
    for (int r = 0; r < 3; ++r) {
      int& run = m_cap_runs[n][std::size_t(r)];
      const bool at_cap =
          empire && !empire->Eliminated &&
          empire->Stored_Amounts[std::size_t(r) + 1] >=
              std::trunc(empire->Get_Ministers().Colony_Totals.Resource_Bonus[std::size_t(r)]);
      run = at_cap ? run + 1 : 0;
      TGoal_Cap_Run& longest = m_longest_cap_runs[std::size_t(r)];
      if (run > longest.Turns) longest = {run, static_cast<std::uint16_t>(n + 1)};
    }
  }
}

void TAI_Game_Goals::Sample_Alliances() {
  int alliances = 0, allied = 0;
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    alliances += Alliance_List->Get_Alliance(id) ? 1 : 0;
  for (int id = 1; id <= Goal_Empire_Count(); ++id)
    if (const TEmpire* empire = Empire_List->Get_Empire(id))
      allied += empire->Get_Politics().Alliance_Id != 0 ? 1 : 0;
  m_most_alliances = std::max(m_most_alliances, alliances);
  m_most_allied_empires = std::max(m_most_allied_empires, allied);
}

void TAI_Game_Goals::Print() const {
  if (!Empire_List) return;
  std::printf("goals\n");
  Print_Research_Goal(m_research);
  for (int r = 0; r < 3; ++r) Print_Resource_Goal(m_flows, r);
  for (int r = 0; r < 3; ++r) Print_Cap_Goal(m_longest_cap_runs[std::size_t(r)], r);
  Print_Ships_Goal();
  Print_Alliance_Goal(m_most_alliances, m_most_allied_empires);
  Print_Operations_Goal();
}
