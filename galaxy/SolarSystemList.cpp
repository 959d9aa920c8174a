#include "galaxy/SolarSystemList.h"

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "rules/Abilities_Galaxy.h"

std::unique_ptr<TSystem_List> System_List;

TSystem_List::TSystem_List()
    : m_abilities(std::make_unique<TGalaxy_Abilities>(
          [this](std::int32_t id) { return Get_System(id); }, m_galaxy_ability_results)) {
  m_galaxy_ability_results.Records.resize(1);
  m_empire_results.Records.resize(1);
}

TSystem_List::~TSystem_List() = default;

TSystem* TSystem_List::Get_System(int id) const {
  return id >= 1 && id <= Get_Count() ? m_systems[id - 1].get() : nullptr;
}

void TSystem_List::Clear() {
  m_systems.clear();
}

void TSystem_List::Set_Count(int n) {
  Clear();
  for (int id = 1; id <= n; ++id) {
    m_systems.push_back(std::make_unique<TSystem>());
    m_systems.back()->Set_Map_Position(id, 0, 0);
  }
}

void TSystem_List::Update_All() {
  m_empire_sum = m_race_sum = -1;
  for (const auto& system : m_systems) system->Update_Contents(false);
}

void TSystem_List::Add_Ability_Results(TAbilities_Base& holder, std::uint16_t owner,
                                       std::int32_t system_id) {
  holder.Collect_Galaxy_Abilities(0, owner, system_id, 0, m_galaxy_ability_results);
}

void TSystem_List::Remove_System_Ability_Results(std::int32_t system_id) {
  Remove_System_Galaxy_Results(m_galaxy_ability_results, system_id);
  if (Empire_List) m_append_empire_results();
}

void TSystem_List::m_append_empire_results() {
  std::int32_t empire_sum = 0, race_sum = 0;
  for (int k = 1; k <= Empire_List->Count(); ++k)
    if (TEmpire* empire = Empire_List->Get_Empire(k)) {
      empire_sum += empire->Get_Abilities().Get_Ability_Count();
      if (TRace* race = empire->Get_Race()) race_sum += race->Get_Abilities().Get_Ability_Count();
    }
  if (empire_sum != m_empire_sum || race_sum != m_race_sum) {
    m_empire_results.Clear();
    for (int k = 1; k <= Empire_List->Count(); ++k)
      if (TEmpire* empire = Empire_List->Get_Empire(k)) {
        const auto owner = static_cast<std::uint16_t>(k);
        empire->Get_Abilities().Collect_Galaxy_Abilities(0, owner, 0, 0, m_empire_results);
        if (TRace* race = empire->Get_Race())
          race->Get_Abilities().Collect_Galaxy_Abilities(0, owner, 0, 0, m_empire_results);
      }
    m_empire_sum = empire_sum;
    m_race_sum = race_sum;
  }
  for (std::int32_t i = 1; i <= m_empire_results.Count; ++i)
    m_galaxy_ability_results.Append(m_empire_results.Records[i]);
}
