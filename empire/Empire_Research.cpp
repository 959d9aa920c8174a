#include "empire/Empire_Research.h"

#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"

namespace {

std::int32_t Level_Of(const std::vector<std::int32_t>& levels, std::int32_t n, int count) {
  if (n < 1 || n > count || n > static_cast<std::int32_t>(levels.size())) return 0;
  return levels[n - 1];
}

void Set_Level(std::vector<std::int32_t>& levels, std::int32_t n, std::int32_t level) {
  if (n < 1) return;
  if (static_cast<std::int32_t>(levels.size()) < n) levels.resize(static_cast<std::size_t>(n));
  levels[n - 1] = level;
}

}  // namespace

std::int32_t TEmpire_Research::Get_Cultural_Achievement_Level(std::int32_t n) const {
  return Level_Of(m_cultural_levels, n, Cultural_Achievement_Count);
}

std::int32_t TEmpire_Research::Get_Intelligence_Achievement_Level(std::int32_t n) const {
  return Level_Of(m_intelligence_levels, n, Intelligence_Achievement_Count);
}

void TEmpire_Research::Set_Cultural_Achievement_Level(std::int32_t n, std::int32_t level) {
  Set_Level(m_cultural_levels, n, level);
}

void TEmpire_Research::Set_Intelligence_Achievement_Level(std::int32_t n, std::int32_t level) {
  Set_Level(m_intelligence_levels, n, level);
}

std::int32_t TEmpire_Research::Count_Cultural_Achievement_Abilities() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Cultural_Achievement_Count; ++n)
    if (const TAchievement* achievement = Get_Cultural_Achievement(n);
        achievement && Get_Cultural_Achievement_Level(n) > 0)
      count += achievement->Abilities.Count();
  return count;
}

std::int32_t TEmpire_Research::Count_Intelligence_Achievement_Abilities() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Intelligence_Achievement_Count; ++n)
    if (const TAchievement* achievement = Get_Intelligence_Achievement(n);
        achievement && Get_Intelligence_Achievement_Level(n) > 0)
      count += achievement->Abilities.Count();
  return count;
}
