#include "empire/Empire.h"

#include "empire/Race.h"

TEmpire::TEmpire() : m_abilities(*this) {}

TRace* TEmpire::Get_Race() const {
  return Race_List ? Race_List->Get_Race(Race_Id) : nullptr;
}

void TEmpire_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TAbility_Query own = query;
  own.Empire = m_empire.Id;
  m_empire.Get_Inherent_Abilities().Collect_Abilities(own);
}

std::int32_t TEmpire_Abilities::Get_Ability_Count() const {
  return m_empire.Get_Inherent_Abilities().Count();
}
