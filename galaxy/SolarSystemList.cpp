/*
 * Keeps the galaxy's systems in a vector, where a system's id is its place plus one, and answers
 * lookups and whole-galaxy changes by walking it. Beside them lives one shared list of galaxy-wide
 * ability records. When a system's records are dropped from it, the empires' and races' records
 * are put back from a cache, which is gathered anew only when their ability counts have changed.
 * An open update batch limits that check to once.
 */
#include "galaxy/SolarSystemList.h"

#include <algorithm>
#include <limits>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

std::unique_ptr<TSystem_List> System_List;

TSystem_List::TSystem_List()
    : m_abilities(std::make_unique<TGalaxy_Abilities>(
          [this](std::int32_t id) { return Get_System(id); }, m_galaxy_ability_results)) {
  // Records are numbered from 1, so place 0 is filled here and never read.
  m_galaxy_ability_results.Records.resize(1);
  m_empire_results.Records.resize(1);
}

// Defined here because destroying the owned objects needs their full types, which the header only
// declares.
TSystem_List::~TSystem_List() = default;

TSystem* TSystem_List::Get_System(int id) const {
  return id >= 1 && id <= Get_Count() ? m_systems[id - 1].get() : nullptr;
}

void TSystem_List::Clear() {
  m_systems.clear();
}

void TSystem_List::m_create_systems(int n) {
  // A negative n would turn into a huge size and make reserve throw; as 0 it simply yields an
  // empty list.
  m_systems.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int id = 1; id <= n; ++id) {
    m_systems.push_back(std::make_unique<TSystem>());
    m_systems.back()->Set_Map_Position(id, 0, 0);
  }
}

bool TSystem_List::Set_Count(int n) {
  Clear();
  m_create_systems(n);
  return Assign_System_Names();
}

void TSystem_List::Create_Systems(int n) {
  Clear();
  m_create_systems(n);
}

void TSystem_List::Cut_Back(int n) {
  // Without the test, a larger n would add null pointers, which the loops over the systems
  // dereference.
  if (n < Get_Count()) m_systems.resize(static_cast<std::size_t>(std::max(n, 0)));
}

int TSystem_List::Get_Table_Size() const {
  return std::max<int>(Get_Count(), Game_Settings ? Game_Settings->Max_Systems : 0);
}

void TSystem_List::Update_All() {
  // No sum of counts equals -1, so the next check must gather again, even if only amounts changed.
  // The flag is cleared too, since an enclosing batch may already have done its check.
  m_empire_sum = m_race_sum = -1;
  m_batch_checked = false;
  TUpdate_Batch batch(*this);
  for (const auto& system : m_systems) system->Update_Contents(false);
}

void TSystem_List::Remove_Object_From_All(std::int32_t object_id) {
  for (const auto& system : m_systems) system->Remove_Object(object_id);
}

void TSystem_List::Set_Explored(std::int32_t system_id, int player) {
  if (m_systems.empty() || player < 1 || player > Number_Of_Players) return;
  if (system_id == 0) {
    for (const auto& system : m_systems) system->Set_Explored_By_Player(player, true);
  } else if (TSystem* system = Get_System(system_id)) {
    system->Set_Explored_By_Player(player, true);
  }
}

void TSystem_List::Mark_All_Systems_Observed(int player) {
  for (const auto& system : m_systems) system->Mark_All_Sectors_Observed(player);
}

void TSystem_List::Clear_Name_Changed_Flags() {
  for (const auto& system : m_systems) system->Name_Changed = false;
}

std::int32_t TSystem_List::Find_Nearest_System(std::int32_t x, std::int32_t y, int player,
                                               bool explored_only) {
  double nearest = 9999;
  // Also the answer for an empty list, so 1 alone does not prove a match.
  std::int32_t found = 1;
  for (const auto& system : m_systems) {
    if (explored_only && !system->Is_Explored_By_Player(player)) continue;
    const double distance = Rounded_Map_Distance(x, y, system->Map_X, system->Map_Y);
    if (distance < nearest) {
      nearest = distance;
      found = system->ID;
    }
  }
  return found;
}

std::uint16_t TSystem_List::Get_Sector_Distance(std::int32_t location_1, std::int32_t location_2) {
  // Clamping comes before the narrowing: 70000 gives 65535 instead of wrapping to 4464, and a
  // negative distance gives 0.
  return static_cast<std::uint16_t>(
      std::clamp<std::int32_t>(TGame_Settings::Get_Location_Distance(location_1, location_2), 0,
                               std::numeric_limits<std::uint16_t>::max()));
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
  if (!m_batch_checked) {
    m_refresh_empire_results();
    // Set only inside a batch, whose end clears it; outside one, every call compares the counts
    // again.
    m_batch_checked = m_batch_depth > 0;
  }
  for (std::int32_t i = 1; i <= m_empire_results.Count; ++i)
    m_galaxy_ability_results.Append(m_empire_results.Records[i]);
}

void TSystem_List::m_refresh_empire_results() {
  std::int32_t empire_sum = 0, race_sum = 0;
  for (int k = 1; k <= Empire_List->Count(); ++k)
    if (TEmpire* empire = Empire_List->Get_Empire(k)) {
      empire_sum += empire->Get_Abilities().Get_Ability_Count();
      if (TRace* race = empire->Get_Race()) race_sum += race->Get_Abilities().Get_Ability_Count();
    }
  if (empire_sum == m_empire_sum && race_sum == m_race_sum) return;
  m_empire_results.Clear();
  for (int k = 1; k <= Empire_List->Count(); ++k)
    if (TEmpire* empire = Empire_List->Get_Empire(k)) {
      const auto owner = static_cast<std::uint16_t>(k);
      empire->Get_Abilities().Collect_Galaxy_Abilities(0, owner, 0, 0, m_empire_results);
      if (TRace* race = empire->Get_Race())
        race->Get_Abilities().Collect_Galaxy_Abilities(0, owner, 0, 0, m_empire_results);
    }
  // Stored only after gathering, so an exception on the way leaves the old sums and the next check
  // tries again.
  m_empire_sum = empire_sum;
  m_race_sum = race_sum;
}
