#include "empire/Empire.h"

#include "empire/Race.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"

TEmpire::TEmpire() : m_abilities(*this) {}

void TEmpire::Set_Ship_Experience_Table(const std::string& name) {
  Ship_Experience_Table = name;
  Ship_Experience_Index =
      Ship_Experience ? static_cast<std::uint16_t>(Ship_Experience->Find_Level(name)) : 0;
}

TRace* TEmpire::Get_Race() const {
  return Race_List ? Race_List->Get_Race(Race_Id) : nullptr;
}

void TEmpire_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TAbility_Query own = query;
  own.Empire = m_empire.Id;
  m_empire.Get_Inherent_Abilities().Collect_Abilities(own);
  const TEmpire_Research& research = m_empire.Get_Research();
  // The level of one achievement stays the context of the sources after it.
  for (int n = 1; n <= Cultural_Achievement_Count; ++n)
    if (TAchievement* achievement = Get_Cultural_Achievement(n))
      if (const std::int32_t level = research.Get_Cultural_Achievement_Level(n); level > 0) {
        own.Context_Value = level;
        achievement->Abilities.Collect_Abilities(own);
      }
  for (int n = 1; n <= Intelligence_Achievement_Count; ++n)
    if (TAchievement* achievement = Get_Intelligence_Achievement(n))
      if (const std::int32_t level = research.Get_Intelligence_Achievement_Level(n); level > 0) {
        own.Context_Value = level;
        achievement->Abilities.Collect_Abilities(own);
      }
  if (TGovernment_Type* government = Get_Government_Type(m_empire.Government_Type))
    government->Abilities.Collect_Abilities(own);
}

std::int32_t TEmpire_Abilities::Get_Ability_Count() const {
  const TEmpire_Research& research = m_empire.Get_Research();
  const TGovernment_Type* government = Get_Government_Type(m_empire.Government_Type);
  return m_empire.Get_Inherent_Abilities().Count() +
         research.Count_Cultural_Achievement_Abilities() +
         research.Count_Intelligence_Achievement_Abilities() +
         (government ? government->Abilities.Count() : 0);
}
