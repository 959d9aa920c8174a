#include "empire/Race.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_Societies.h"

std::unique_ptr<TRace_List> Race_List;

namespace {

// Traits 1..count of the game data, at most as many as a race can count.
int Usable_Trait_Count(const TRace& race) {
  return std::min({race.Trait_Count(), Racial_Trait_Count, Racial_Trait_Maximum});
}

}  // namespace

TRace::TRace() : m_traits(static_cast<std::size_t>(std::max(Racial_Trait_Count, 0))) {}

void TRace::Assign(const TRace& other, std::uint16_t id) {
  Name = other.Name;
  Society_Type = other.Society_Type;
  const std::size_t copied = std::min(m_traits.size(), other.m_traits.size());
  std::copy_n(other.m_traits.begin(), copied, m_traits.begin());
  Id = id;
}

void TRace::Clear_Traits() {
  std::fill(m_traits.begin(), m_traits.end(), 0);
}

void TRace::Set_Trait(std::int32_t index, std::uint8_t value) {
  if (index >= 1 && index <= Trait_Count()) m_traits[index - 1] = value;
}

std::uint8_t TRace::Get_Trait(std::int32_t index) const {
  return index >= 1 && index <= Trait_Count() ? m_traits[index - 1] : 0;
}

bool TRace::Has_Trait_Named(const std::string& name) const {
  for (int n = 1; n <= Usable_Trait_Count(*this); ++n)
    if (const TRacial_Trait* trait = Get_Racial_Trait(n);
        trait && Get_Trait(n) != 0 && Compare_Text_No_Case(trait->Name, name) == 0)
      return true;
  return false;
}

std::int32_t TRace::Get_Traits_Ability_Count() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Usable_Trait_Count(*this); ++n)
    if (const TRacial_Trait* trait = Get_Racial_Trait(n); trait && Get_Trait(n) != 0)
      count += trait->Abilities.Count();
  return count;
}

void TRace_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (TSociety_Type* society = Get_Society_Type(m_race.Society_Type))
    society->Abilities.Collect_Abilities(query);
  for (int n = 1; n <= Usable_Trait_Count(m_race); ++n)
    if (TRacial_Trait* trait = Get_Racial_Trait(n); trait && m_race.Get_Trait(n) != 0)
      trait->Abilities.Collect_Abilities(query);
}

std::int32_t TRace_Abilities::Get_Ability_Count() const {
  const TSociety_Type* society = Get_Society_Type(m_race.Society_Type);
  return (society ? society->Abilities.Count() : 0) + m_race.Get_Traits_Ability_Count();
}

TRace* TRace_List::Get_Race(int id) const {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (*it && (*it)->Id == id) return it->get();
  return nullptr;
}

TRace* TRace_List::Get_Race_By_Index(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return m_items[index - 1].get();
}

int TRace_List::Add_Race_Copy(const TRace& race) {
  m_items.push_back(std::make_unique<TRace>());
  m_items.back()->Assign(race, static_cast<std::uint16_t>(Count()));
  return Count();
}
