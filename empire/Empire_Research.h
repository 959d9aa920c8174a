#pragma once

// What one empire has reached through research. So far it holds the levels
// the empire's cultural and intelligence achievements have reached, which
// its abilities depend on; the research model extends it.

#include <cstdint>
#include <vector>

class TEmpire_Research {
 public:
  // 0 for n outside 1..the number of achievements of that kind.
  std::int32_t Get_Cultural_Achievement_Level(std::int32_t n) const;
  std::int32_t Get_Intelligence_Achievement_Level(std::int32_t n) const;
  // Ignored for n below 1; the table grows as needed.
  void Set_Cultural_Achievement_Level(std::int32_t n, std::int32_t level);
  void Set_Intelligence_Achievement_Level(std::int32_t n, std::int32_t level);

  // Over the achievements reached (level above 0): the sum of the sizes of
  // their ability lists.
  std::int32_t Count_Cultural_Achievement_Abilities() const;
  std::int32_t Count_Intelligence_Achievement_Abilities() const;

 private:
  std::vector<std::int32_t> m_cultural_levels;      // achievement n at n - 1
  std::vector<std::int32_t> m_intelligence_levels;  // achievement n at n - 1
};
