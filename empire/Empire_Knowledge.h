#pragma once

// What an empire believes about the empires it has met: per empire its
// uncertainty, and the estimates of the last update (rebuilt each turn, so
// only the uncertainties are stored).

#include <array>
#include <cstdint>
#include <vector>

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

class TEmpire_Knowledge {
 public:
  explicit TEmpire_Knowledge(TEmpire& empire) : m_empire(empire) { Reset(); }

  // In percent per empire 1..24 (index 0 unused); 100 means unknown.
  std::array<std::uint16_t, Knowledge_Empire_Count + 1> Uncertainty{};
  std::vector<TKnown_Empire> Entries;  // entry n at n - 1

  std::uint16_t Get_Empire_Id() const;
  // No entries, every uncertainty 100.
  void Reset();
  // Entries for count empires sized for the current tech areas and vehicle sizes.
  void Size_Entries(int count);
  void Assign(const TEmpire_Knowledge& source);

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  TEmpire& m_empire;
};
