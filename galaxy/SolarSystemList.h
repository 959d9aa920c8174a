#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "rules/Abilities_Results.h"

class TSystem;
class TAbilities_Base;
class TGalaxy_Abilities;

// The registry of the galaxy's star systems, system i having id i. Created by
// the start-up and again by galaxy generation and by the map and game loaders.
// It keeps the galaxy-wide ability results (scopes 15..18) of every system's
// holders and of the empires and their races, and owns the one holder through
// which the program asks abilities with their surroundings.
class TSystem_List {
 public:
  TSystem_List();
  ~TSystem_List();
  TSystem_List(const TSystem_List&) = delete;
  TSystem_List& operator=(const TSystem_List&) = delete;

  int Get_Count() const { return static_cast<int>(m_systems.size()); }
  // nullptr for an id outside 1..count.
  TSystem* Get_System(int id) const;
  // Frees every system; the start systems and the ability results stay.
  void Clear();
  // Clear, then n new systems with ids 1..n (unnamed).
  void Set_Count(int n);
  // Rebuilds the contents of every system. The records of the empires and
  // their races are gathered once more at the start, since their amounts
  // follow the empires' progress.
  void Update_All();
  TLongintList& Get_Start_Systems() { return m_start_systems; }

  TGalaxy_Abilities& Get_Abilities() { return *m_abilities; }
  const TAbilities_Result_List_Rec& Get_Galaxy_Ability_Results() const {
    return m_galaxy_ability_results;
  }
  // Appends the holder's galaxy-wide abilities tagged with the owner empire
  // and the system.
  void Add_Ability_Results(TAbilities_Base& holder, std::uint16_t owner, std::int32_t system_id);
  // Drops the records of that system (and of the empires and races, which
  // are put back after the rest: from the cache while the empires' and
  // races' ability counts are as when it was made, else gathered anew).
  void Remove_System_Ability_Results(std::int32_t system_id);

 private:
  void m_append_empire_results();

  std::vector<std::unique_ptr<TSystem>> m_systems;  // system id at id - 1
  TLongintList m_start_systems;
  TAbilities_Result_List_Rec m_galaxy_ability_results;
  TAbilities_Result_List_Rec m_empire_results;      // the empires' and races' last records
  std::int32_t m_empire_sum = -1, m_race_sum = -1;  // counts when the cache was made; -1 none
  std::unique_ptr<TGalaxy_Abilities> m_abilities;
};

extern std::unique_ptr<TSystem_List> System_List;
