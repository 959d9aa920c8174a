#pragma once

// One star system: its identity, its own stored abilities, the space objects
// standing in it (owned by the space-object registry, only referred to
// here) and the two caches of the area abilities in force in it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_BitList.h"
#include "core/Lists_LongIntList.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Abilities_Results.h"

class TSpace_Object;

class TSystem {
 public:
  TSystem();
  TSystem(const TSystem&) = delete;
  TSystem& operator=(const TSystem&) = delete;

  std::string Name;
  std::int32_t ID = 0;
  std::int32_t Map_X = 0, Map_Y = 0;

  void Set_Map_Position(std::int32_t id, std::int32_t x, std::int32_t y);
  void Set_Name(const std::string& name) { Name = name; }
  bool Is_Explored_By_Player(int player);
  void Set_Explored_By_Player(int player, bool explored);

  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }

  std::int32_t Get_Object_Count() const { return static_cast<std::int32_t>(m_objects.size()); }
  // Object n (1-based); nullptr outside.
  TSpace_Object* Get_Object(std::int32_t n) const;
  void Remove_Object(std::int32_t object_id);

  // Refills the object array from the space-object registry and rebuilds
  // the ability caches (only empties them with object_list_only). The
  // rebuild also replaces this system's records in the system list's
  // galaxy-wide results when there is a system list.
  void Update_Contents(bool object_list_only);
  // The same over a given object array (the objects of this system in
  // registry order).
  void Update_Contents_With(const std::vector<TSpace_Object*>& objects, bool object_list_only);

  // Sight in a sector for a player: the detection level (0 none) and whether
  // the player has observed the sector, and how well the sector hides what
  // stands in it. The sight tables come with the system's update; without
  // them no player has sight anywhere and no sector hides anything.
  std::uint8_t Get_Sector_Detection_Level(std::int32_t location, int player, bool& observed,
                                          bool& in_radius) const;
  std::uint8_t Get_Concealment_In_Sector(std::int32_t location) const;

  // Ids of the objects in the sector (standing there or covering it), in
  // object order: all of them, and the planets and asteroid fields that can
  // be mined.
  void Get_Sector_Object_IDs(std::int32_t location, TLongintList& ids) const;
  void Get_Sector_Minable_IDs(std::int32_t location, TLongintList& ids) const;

  // Cache 1: descriptions expanded; cache 2: descriptions as written.
  const TAbilities_Result_List_Rec& Get_Ability_Cache_1() const { return m_ability_cache_1; }
  const TAbilities_Result_List_Rec& Get_Ability_Cache_2() const { return m_ability_cache_2; }
  std::int32_t Get_Ability_Cache_1_Count() const { return m_ability_cache_1.Count; }

 private:
  void m_rebuild_ability_caches();

  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Star_System};
  TBitList m_explored;
  std::vector<TSpace_Object*> m_objects;
  TAbilities_Result_List_Rec m_ability_cache_1;
  TAbilities_Result_List_Rec m_ability_cache_2;
};
