#pragma once

// What an empire believes about the empires it has met: per empire its
// uncertainty, and the estimates of the last update (rebuilt each turn, so
// only the uncertainties are stored).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Global.h"

class TEmpire;
class TWriter;
class TReader;

inline constexpr int Knowledge_Empire_Count = 24;

// The estimates about one known empire.
struct TKnown_Empire {
  std::uint16_t Known_Empire_Id = 0;
  std::vector<std::uint16_t> Tech_Estimates;  // tech area n at n - 1
  std::vector<std::int32_t> Size_Estimates;   // vehicle size n at n - 1
  std::int32_t Systems_Estimate = 0;
  std::int32_t Colonies_Estimate = 0;
  std::int32_t Races_Estimate = 0;
  std::int32_t Population_Estimate = 0;
  std::array<double, 5> Economy_Estimates{};
};

// The colony figures of one empire that estimates are made from: systems
// with a colony, colonies, races, population and the five production values.
struct TKnowledge_Figures {
  std::int32_t Systems = 0;
  std::int32_t Colonies = 0;
  std::int32_t Races = 0;
  std::int32_t Population = 0;
  TFive_Reals Economy{};
};

// Where an update or a report takes an empire's figures from: the colony
// totals over the systems the empire explored, or its ministers' copy.
using TKnowledge_Figures_Source = std::function<TKnowledge_Figures(const TEmpire&)>;

// The empire's figures from its colony totals: the copy its ministers keep,
// or the totals over the systems it has explored, counted now.
TKnowledge_Figures Colony_Figures_Of(const TEmpire& empire, bool use_minister_totals);

// A report as two parallel lists: labels and values.
struct TKnowledge_Report {
  std::vector<std::string> Labels;
  std::vector<std::string> Values;
};

// Report subjects: an empire number or an alliance id.
inline constexpr int Knowledge_Subject_Empire = 1;
inline constexpr int Knowledge_Subject_Alliance = 2;

class TEmpire_Knowledge {
 public:
  explicit TEmpire_Knowledge(TEmpire& empire) : m_empire(empire) { Reset(); }

  // In percent per empire 1..24 (index 0 unused); 100 means unknown.
  std::array<std::uint16_t, Knowledge_Empire_Count + 1> Uncertainty{};
  std::vector<TKnown_Empire> Entries;  // entry n at n - 1

  std::uint16_t Get_Empire_Id() const;
  // No entries, every uncertainty 100.
  void Reset();
  void Assign(const TEmpire_Knowledge& source);
  // A factor from (100 - uncertainty) / 100 to (100 + uncertainty) / 100 in
  // whole hundredths, from the game's generator.
  static double Random_Factor(int uncertainty);
  // Rebuilds the estimates of every empire the owner has contact with (the
  // owner included): the uncertainty is 50, 25 toward a friend, less one
  // for each intelligence report about that empire dated the last turn.
  void Update_From(const TKnowledge_Figures_Source& figures_of);
  // The same with every empire's figures from its colony totals (see
  // Colony_Figures_Of).
  void Update(bool use_minister_totals);
  // The entry about an empire; nullptr when there is none.
  const TKnown_Empire* Find_Entry(int empire_number) const;
  // What the owner knows of an empire (its own figures exactly) or of the
  // members of an alliance, as report lines; the tech form lists levels.
  TKnowledge_Report Get_Report_Lines(int kind, int subject,
                                     const TKnowledge_Figures_Source& figures_of) const;
  TKnowledge_Report Get_Tech_Report_Lines(int kind, int subject) const;

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  TEmpire& m_empire;
};
