#pragma once

// The registry of the galaxy's star systems, system i having id i.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "galaxy/SolarSystemTypes.h"
#include "rules/Abilities_Results.h"

class TSystem;
class TSpace_Object;
class TAbilities_Base;
class TGalaxy_Abilities;
class TReader;
class TWriter;

// A stored system list holds at most this many systems: the most a game's
// settings can ask a galaxy for.
inline constexpr std::int32_t System_Count_Maximum = 65535;

// What the route searches answer when no route is found, and what the jump
// count answers for systems no chain of links joins.
inline constexpr std::uint16_t No_Route = 9999;
inline constexpr std::int32_t Not_Linked = 999;

// Created by the start-up and again by galaxy generation and by the map and
// game loaders. It names new systems from the system names file, keeps the
// systems picked as starting systems, keeps the galaxy-wide ability results
// (scopes 15..18) of every system's holders and of the empires and their
// races, and owns the one holder through which the program asks abilities
// with their surroundings.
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
  // Clear, then n new systems with ids 1..n, named as Assign_System_Names
  // does; answers its result.
  bool Set_Count(int n);
  // Clear, then n new unnamed systems with ids 1..n (a compiled map's).
  void Create_Systems(int n);
  // Frees the systems above n; nothing when n is not below the count.
  void Cut_Back(int n);
  // Gives systems 1.. each a name not yet taken from the system names file,
  // from a random place in it (in the tutorial, from fixed places). Systems
  // beyond the number of names keep theirs. Answers false, after telling the
  // player, when the file cannot be read.
  bool Assign_System_Names();
  // The size of per-system tables: the count, or the settings' maximum
  // number of systems when that is larger.
  int Get_Table_Size() const;
  // Rebuilds the contents of every system. The records of the empires and
  // their races are gathered once more at the start, since their amounts
  // follow the empires' progress.
  void Update_All();
  // While one lives, the cache of the empires' and races' records is checked
  // against their ability counts at the first system update only: updating
  // systems changes no empire's or race's abilities, nor any treaty. Batches
  // may nest.
  class TUpdate_Batch {
   public:
    explicit TUpdate_Batch(TSystem_List& list) : m_list(list) {
      if (m_list.m_batch_depth++ == 0) m_list.m_batch_serial = ++Batch_Serials;
    }
    ~TUpdate_Batch() {
      if (--m_list.m_batch_depth == 0) m_list.m_batch_checked = false;
    }
    TUpdate_Batch(const TUpdate_Batch&) = delete;
    TUpdate_Batch& operator=(const TUpdate_Batch&) = delete;

   private:
    static inline std::uint32_t Batch_Serials = 0;  // over every list, so none repeats
    TSystem_List& m_list;
  };
  // The outermost open batch, by a number no other batch had; 0 outside.
  std::uint32_t Get_Update_Batch() const { return m_batch_depth > 0 ? m_batch_serial : 0; }
  void Remove_Object_From_All(std::int32_t object_id);
  // Marks the system (every system for id 0) explored by the player; nothing
  // for a player outside 1..Number_Of_Players.
  void Set_Explored(std::int32_t system_id, int player);
  // Every sector of every system becomes observed by the player.
  void Mark_All_Systems_Observed(int player);
  void Clear_Name_Changed_Flags();
  // The system whose map position is nearest (to the whole number) to the
  // point, only among those the player has explored when asked; the first of
  // equally near ones; 1 when none lies nearer than 9999.
  std::int32_t Find_Nearest_System(std::int32_t x, std::int32_t y, int player, bool explored_only);
  // Sector steps between two locations of one system, at most 65535.
  static std::uint16_t Get_Sector_Distance(std::int32_t location_1, std::int32_t location_2);

  // The player's colonised planets in system order; empty for a player
  // outside 1..Number_Of_Players.
  void Get_Player_Colony_IDs(int player, TLongintList& list) const;
  // Whether a colony of the player in a system it has explored has people.
  bool Has_Populated_Colony(int player);
  // The player's ships and unit groups in the systems it has explored, and
  // its objects that can construct in every system, in system order.
  void Get_Player_Vehicle_IDs(int player, TLongintList& list);
  void Get_Player_Constructor_IDs(int player, TLongintList& list);
  // The colonised homeworlds of the player, or with others those of every
  // other owner, over every system.
  std::int32_t Count_Homeworlds(int player, bool others) const;
  // The player's facilities with the ability, or of the name, in the
  // systems it has explored.
  std::int32_t Count_Player_Facilities_With_Ability(int player, std::uint16_t ability);
  std::int32_t Count_Player_Facilities_Named(int player, const std::string& name);
  // The system's first object in the sector a colony could live on; nullptr
  // for an unknown system or a location of 0 or less.
  TSpace_Object* Get_Habitable_Object_In_Sector(std::int32_t system_id,
                                                std::int32_t location) const;

  // The empire's colony totals over the systems it has explored: production
  // counts each system's income share; production left at 0 and the
  // resource bonus take the settings' base values; the main system is the
  // most productive one, else the home system.
  TColony_Totals_Rec Get_Empire_Colony_Totals(int empire_id, bool deplete);
  // The part of a system's production that is income: all of it where the
  // empire has ability 114, the settings' percent of it in the home system,
  // else nothing.
  TFive_Reals Get_System_Income_Share(int empire_id, std::int32_t system_id,
                                      const TColony_Totals_Rec& totals) const;
  // How much of an object's production in the system reaches its owner:
  // all of it with ability 114 there (the totals' flag) or in the owner's
  // home system, else the settings' percent of it; nothing for an empire
  // that does not exist.
  TFive_Reals Get_Delivered_Production(int empire_id, std::int32_t system_id,
                                       const TColony_Totals_Rec& totals,
                                       const TFive_Reals& production) const;
  // The player's survey over the systems it has explored.
  TPlanet_Survey_Rec Get_Empire_Planet_Survey(int player);

  // Moves from a place (system, location) to another: sector steps inside
  // each system plus one per warp jump, over every warp link of a system;
  // No_Route when none is found. With explored_only the route only passes
  // through systems the player has explored, the from system included.
  std::uint16_t Get_Route_Distance(std::int32_t to_system, std::int32_t to_location,
                                   std::int32_t from_system, std::int32_t from_location,
                                   bool explored_only, int player) const;
  // Warp jumps between two systems: 0 for the same one, No_Route for an id
  // outside 1..count, Not_Linked when no chain of links joins them.
  std::int32_t Get_Jump_Count(std::int32_t from_system, std::int32_t to_system) const;
  // The searches from the searcher's place (system, location), measured by
  // the route from each candidate's place to it (explored_only passed on);
  // the first of equally near candidates wins, and each answers whether it
  // found one.
  // The nearest warp point the player sees in a system it has explored
  // that leads to one it has not, unless one of its objects already has
  // orders to warp through it.
  bool Find_Nearest_Unexplored_Warp_Point(int player, std::int32_t system_id, std::int32_t location,
                                          std::int32_t& found_system, std::int32_t& found_location,
                                          std::int32_t& warp_point_id, bool explored_only);
  // The nearest of the player's colonies, or of those of empires that let it
  // take supplies in the systems it has explored: among those holding
  // supplies and ordnance, else supplies, else making supplies; the richer
  // store wins between equally near ones. With avoid_enemies a colony with
  // an enemy in its sector does not serve.
  bool Find_Nearest_Supply_Planet(int player, std::int32_t system_id, std::int32_t location,
                                  std::int32_t& found_system, std::int32_t& found_location,
                                  std::uint16_t& move_count, bool explored_only,
                                  bool avoid_enemies);
  // The nearest of the player's objects offering the abilities 176 to 178:
  // those that cannot move, else the others.
  bool Find_Nearest_Ability_176_Object(int player, std::int32_t system_id, std::int32_t location,
                                       std::int32_t& found_system, std::int32_t& found_location,
                                       bool explored_only);
  // Whether the systems holding colonies of both empires are joined by warp
  // links, explored or not. False unless both empires exist; true for an
  // empire and itself; false when a has been eliminated.
  bool Are_Empires_Connected(int empire_a, int empire_b) const;
  // Run once at the end of a turn: each empire still in the game loses
  // contact with every empire none of whose colonies its colonies' systems
  // reach over warp links, and is told so in its event log.
  void Check_For_Lost_Contact();

  void Clear_Start_Systems() { m_start_systems.Clear(); }
  void Add_Start_System(std::int32_t id) { m_start_systems.Add(id); }
  // Removes the first occurrence.
  void Remove_Start_System(std::int32_t id) { m_start_systems.Remove(id); }
  bool Is_Start_System(std::int32_t id) const { return m_start_systems.Index_Of(id) > 0; }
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

  // Full and map-only forms: the count, every system's record and the start
  // systems. Names-only form: the systems whose name changed, each by id
  // with its names-only record. Save answers false when a system's
  // abilities could not be stored whole.
  bool Save_To_Stream(TWriter& writer, bool map_only, bool names_only) const;
  // Reads what Save_To_Stream wrote. Loaded systems keep their stored names:
  // nothing is named, so the random sequence stays where it was. Answers
  // false for a count the stream cannot hold, a system record that fails, a
  // stored id that is not the system's place or a names-only id outside
  // 1..count; a malformed stream raises the stream's errors. Either way the
  // list keeps what it held before.
  bool Load_From_Stream(TReader& reader, bool map_only, bool names_only);

 private:
  // Appends what each system (only those the player has explored, when
  // asked) puts into a list of its own.
  template <typename Fill>
  void m_gather_ids(int player, bool explored_only, TLongintList& list, Fill fill);
  // The sum of a count over the systems (only those the player has
  // explored, when asked).
  template <typename Count>
  std::int32_t m_sum(int player, bool explored_only, Count count);

  // The candidates of the supply search: the player's colonies everywhere,
  // then those of each empire the player may take supplies from in the
  // systems the player has explored.
  std::vector<TSpace_Object*> m_supply_colonies(int player) const;
  // Marks (true) every system reachable over warp links from the
  // systems holding the player's colonies.
  std::vector<bool> m_reachable_from_colonies(int player) const;
  // Whether a colony of the player lies in a marked system.
  bool m_has_colony_in(int player, const std::vector<bool>& marked) const;
  void m_create_systems(int n);
  // A breadth-first search over the warp links from one system, kept between
  // jump counts: it has gone as far as the farthest system asked for yet.
  struct TJump_Search {
    std::int32_t From = 0;
    std::uint64_t Links_Stamp = 0;
    std::size_t System_Count = 0;
    std::vector<std::int32_t> Jumps;  // by system id; -1 for one not reached yet
    std::vector<std::int32_t> Queue;  // the systems reached, in the order of their jumps
    std::size_t Head = 0;             // the first of them whose links are not followed yet
  };
  // The search from the system: the one kept, unless it was from another
  // system or a system was made, dropped or had its links changed since.
  TJump_Search& m_jump_search_from(std::int32_t from_system) const;
  bool m_load_systems(TReader& reader, bool map_only);
  bool m_load_names(TReader& reader);
  void m_append_empire_results();
  // Gathers the empires' and races' records anew when their ability counts
  // differ from those the cache was made with.
  void m_refresh_empire_results();

  std::vector<std::unique_ptr<TSystem>> m_systems;  // system id at id - 1
  TLongintList m_start_systems;
  TAbilities_Result_List_Rec m_galaxy_ability_results;
  TAbilities_Result_List_Rec m_empire_results;      // the empires' and races' last records
  std::int32_t m_empire_sum = -1, m_race_sum = -1;  // counts when the cache was made; -1 none
  int m_batch_depth = 0;                            // update batches open
  std::uint32_t m_batch_serial = 0;                 // the number of the outermost open batch
  bool m_batch_checked = false;                     // the open batch checked the cache
  std::unique_ptr<TGalaxy_Abilities> m_abilities;
  mutable TJump_Search m_jump_search;
};

extern std::unique_ptr<TSystem_List> System_List;
