#pragma once

// The registry of every space object of the game: their only owner, the
// issuer of their ids, the place where objects are added and (in batches)
// deleted, the look-up by id, the stored forms of all objects, and the
// queries and bulk operations that walk every object.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceLst_Mover_Table.h"
#include "galaxy/SpaceLst_Owner_Table.h"
#include "galaxy/SpaceLst_System_Index.h"
#include "galaxy/SpaceObj.h"

class TReader;
class TWriter;

// Ids are issued from 1 up to this and then start again from 1.
inline constexpr std::int32_t Space_Object_Id_Maximum = 2099999999;
// A stored registry holds at most this many objects, far more than any
// galaxy the game settings allow; a larger count marks a damaged stream.
inline constexpr std::int32_t Space_Object_Count_Maximum = 4000000;
// Players 1..24 in the per-player tables.
inline constexpr int Registry_Player_Count = 24;
// The fleet speed table starts with this many fleets per player.
inline constexpr std::int32_t Fleet_Speed_Table_Start_Size = 20;

// A sector of a system where a space combat is fought or may be.
struct TSimult_Combat_Resolve {
  std::int32_t System = 0;
  std::int32_t Sector = 0;
};
using TArray_Simult_Combat_Resolve = std::vector<TSimult_Combat_Resolve>;

// A local movement that ended: the object and where it was and is now.
struct TLocal_Movement_Result {
  std::int32_t Id = 0;
  std::uint16_t Owner = 0;
  std::int32_t Old_System = 0, Old_Sector = 0;
  std::int32_t New_System = 0, New_Sector = 0;
};

// Created by the start-up and again for every new galaxy. Objects are kept
// in ascending id order; a pointer to an object stays valid until the batch
// deletion that follows its marking.
class TSpace_Object_List {
 public:
  TSpace_Object_List();
  ~TSpace_Object_List();
  TSpace_Object_List(const TSpace_Object_List&) = delete;
  TSpace_Object_List& operator=(const TSpace_Object_List&) = delete;

  // ---- Objects, ids and deletion ----
  int Get_Count() const { return static_cast<int>(m_objects.size()); }
  // The object at a 1-based position; nullptr outside 1..count.
  TSpace_Object* Get_Object_By_Index(int index) const;
  // nullptr when no object has the id.
  TSpace_Object* Get_Object_By_ID(std::int32_t id) const;
  // The next id after the last one that no object holds; after the largest
  // id the count starts again from 1.
  std::int32_t Get_New_Object_ID();
  std::int32_t Get_Last_Id() const { return m_last_id; }
  // Stores a copy of the object under a new id at its ascending place; with
  // place, the copy is set down at the centre of its sector. The copy is
  // recalculated and, unless told not to, the contents of its system are
  // rebuilt. The caller keeps the object it passed. Answers the new id.
  std::int32_t Add_Object(const TSpace_Object& object, bool no_system_update = false,
                          bool place = false);
  // Notes the id for the next batch deletion. A ship or unit group leaves
  // its fleet and loses its orders at once; otherwise the object stays as it
  // is, and is found, until the batch.
  void Mark_Object_For_Deletion(std::int32_t id);
  const TLongintList& Get_Pending_Deletions() const { return m_pending_deletions; }
  // Frees every marked object that exists, takes it out of its system and
  // rebuilds the systems concerned; the marks are cleared. Answers whether
  // anything was deleted; false at once while a deletion is running.
  bool Delete_Marked_Objects();
  // Puts the id counter and the marks back as they were noted; a combat
  // that is only a trial leaves them as it found them.
  void Restore_Id_State(std::int32_t last_id, const TLongintList& pending);
  // Frees every object; the last id, the marks and the fleet speeds stay.
  void Free_All_Objects();
  void Clear() { Free_All_Objects(); }

  // ---- Stored forms ----
  // Full form: the count, the last id, the marks and every object after
  // its kind byte; with map_only only the map objects (no ships or unit
  // groups). Changes form: the current empire's changed objects, each by id
  // and kind. False when an object could not be stored whole.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const;
  // Reads either form (a map-only stream has the full form). The full form
  // replaces every object; the changes form merges each record into the
  // current empire's object of that id. A damaged stream (cut short, an
  // unknown kind, a count beyond the bytes left, ids out of order, a change
  // to a missing or foreign object) fails as a whole: false, with its reason
  // in Get_Load_Error, and the registry keeps what it held. After a load
  // every system is rebuilt and every object finishes its load.
  bool Load(TReader& reader, bool map_only, bool changes_only);
  const std::string& Get_Load_Error() const { return m_load_error; }

  // ---- Lists of ids ----
  // Each empties the list first and appends in registry order, except the
  // two noted that only append.
  void Get_Player_Object_IDs(std::uint16_t player, TLongintList& ids) const;
  void Get_Player_Planet_IDs(std::uint16_t player, TLongintList& ids) const;
  void Get_Player_Ship_IDs(std::uint16_t player, TLongintList& ids) const;
  // Planets of the owners toward whom the player is friendly; with
  // fully_seen_only only those the player sees fully.
  void Get_Friendly_Planet_IDs(std::uint16_t player, bool fully_seen_only, TLongintList& ids);
  // The same for the owners toward whom the player is hostile.
  void Get_Hostile_Planet_IDs(std::uint16_t player, bool fully_seen_only, TLongintList& ids);
  // The planets (category 9: the asteroid fields) in the systems the player
  // explored that it sees at least partly, by the category of the planets
  // window: 1 all; 2 colonised; 3 hostile, or colonised by another empire
  // that is neither friend nor enemy; 4 the player's colonies; 5 friendly; 6
  // habitable; 7 habitable and free; 8 habitable, free and of the race's own
  // atmosphere; 10 those that supply or arm. A planet seen only partly
  // counts with the owner the current empire remembers.
  void Get_Player_Planet_Category_IDs(std::uint16_t player, int category, TLongintList& ids);
  // The ships and unit groups the player sees at least partly, by the
  // category of the ships window: 1 all; 2 the player's ships that take
  // orders; 3 its unit groups that do; 4 its ships that do in a fleet; 5 and
  // 6 the ships and unit groups that take orders of the owners toward whom
  // the player is friendly; 7 and 8 the same of those it is hostile to.
  void Get_Vehicle_Category_IDs(std::uint16_t player, int category, TLongintList& ids);
  // Zeroes the counts, then counts the units that the player's unit groups
  // in the sector carry, one more at each unit's type number (number n at
  // n - 1).
  void Count_Unit_Types_In_Sector(std::uint16_t player, std::int32_t system, std::int32_t sector,
                                  std::vector<std::int32_t>& counts) const;
  // The player's ships that can colonise.
  void Get_Player_Colony_Ship_IDs(std::uint16_t player, TLongintList& ids) const;
  // The player's dormant objects that have a construction queue.
  // The player's objects that carry a construction queue, in registry order.
  void Get_Player_Queue_Object_IDs(std::uint16_t player, TLongintList& ids) const;
  void Get_Player_Dormant_Queue_Object_IDs(std::uint16_t player, TLongintList& ids) const;
  // The player's objects offering any of the abilities 176 to 178 at their
  // place.
  void Get_Player_Ability_176_Object_IDs(std::uint16_t player, TLongintList& ids) const;
  // Each active ship of the player with damaged components (index 0), then
  // each damaged cargo item of the player's active objects (its object and
  // its 1-based index).
  void Get_Player_Damaged_Ship_IDs(std::uint16_t player, TLongintList& ids,
                                   TLongintList& indexes) const;
  // Only appends: objects of the stored kind standing in a system, of the
  // player unless 0, owned by someone when owned_only; a homeworld planet
  // only with include_homeworlds.
  void Get_Object_IDs_Of_Kind(std::uint8_t kind, TLongintList& ids, bool owned_only,
                              bool include_homeworlds, std::uint16_t player) const;
  // Objects with orders queued, of the player unless 0, among the filter's
  // ids when one is given.
  void Get_Object_IDs_With_Orders(TLongintList& ids, std::uint16_t player,
                                  const TLongintList* filter = nullptr) const;
  void Get_Object_IDs_With_Movement_Credit(TLongintList& ids, std::uint8_t flag,
                                           std::uint16_t player) const;
  // Only appends: each order holder of the player once per queued order of
  // the type that matches the system and location (when system is above 0)
  // and the target (when above 0).
  void Get_Object_IDs_With_Order(TLongintList& ids, std::uint16_t player, std::uint8_t type,
                                 std::int32_t system, std::int32_t location,
                                 std::int32_t target) const;
  // The objects of the system, in registry order.
  std::vector<TSpace_Object*> Get_System_Objects(std::int32_t system) const;
  // Only appends: the ids of the system's objects that pass the test, in
  // registry order. The test only reads.
  template <typename Select>
  void Get_System_Object_IDs(std::int32_t system, TLongintList& ids, Select select) const;

  // ---- Counts and totals ----
  void Get_Player_Maintenance(std::uint16_t player, TResource_Reals& amounts) const;
  int Count_Player_Ships(std::uint16_t player) const;
  // Colony names compared without regard to letter case.
  int Count_Player_Planets_With_Colony_Name(std::uint16_t player, const std::string& name) const;
  int Count_Objects_Of_Design(std::int32_t design_id) const;
  // The player's objects of the design and the units of the design they
  // carry, in the system unless it is 0.
  int Count_Player_Objects_Of_Design(std::uint16_t player, std::int32_t design_id,
                                     std::int32_t system) const;
  // The cargo of a kind the player's objects hold (in the system unless it
  // is 0), summed over their cargo lists as each list sums a kind by vehicle
  // type: the two values after the kind are that sum's own, the empire the
  // items' space is valued for (a facility's space follows its empire's
  // formula) and a vehicle type name that keeps only the items of that type
  // (the last type of the name, letter case ignored; an unknown name keeps
  // the items that are not units, an empty one every item of the kind).
  double Count_Player_Cargo(std::uint16_t player, std::uint8_t kind, std::uint16_t empire,
                            const std::string& vehicle_type_name, std::int32_t system) const;
  // Whether any object anywhere carries a unit of the design: a design that
  // is still carried stays in its owner's design list.
  bool Any_Cargo_Has(std::int32_t design_id) const;
  // Empties both lists, then counts the player's ships by their design's AI
  // design type (empty types left out; none when vehicles are skipped) and
  // the units every object of the player carries by theirs.
  void Collect_Player_Design_Name_Counts(std::uint16_t player, bool skip_vehicles,
                                         std::vector<std::string>& names,
                                         std::vector<std::int32_t>& counts) const;
  int Count_Orders(std::uint16_t player, std::uint8_t type, std::int32_t system,
                   std::int32_t location, std::int32_t target) const;
  // The player's movable order holders (out of fleets when asked) still
  // waiting for orders, as the game options count them.
  int Count_Idle_Movable_Objects(std::uint16_t player, bool not_in_fleet_only) const;
  // The player's movable order holders (out of fleets when asked) that
  // still await orders before the turn ends.
  int Count_Objects_Awaiting_Orders(std::uint16_t player, bool not_in_fleet_only) const;
  bool Has_Order_Holder(std::uint16_t player) const;
  // The player's vehicles (every empire's for 0) that name a fleet no
  // longer in use leave it, as joining fleet 0 leaves it, and are marked
  // changed; answers how many left.
  int Release_Members_Of_Unused_Fleets(std::uint16_t player);
  // What the player's objects mine this turn, each sector counted once.
  void Get_Player_Resource_Extraction(std::uint16_t player, bool deplete, TResource_Reals& amounts);
  // Both answer 0: the unit launches count from it.
  int Get_Player_Launch_Count(std::uint16_t /*player*/) const { return 0; }
  int Get_Zero_Count() const { return 0; }

  // ---- Operations on every object (or the player's; 0 all where noted) ----
  void Pass_Time_All();
  void Restore_Movement_All(std::uint16_t player);  // 0 all
  void Clear_Movement_Credits_All();
  // Works out the fleet speeds, then hands every object its credit for one
  // of the turn's phases.
  void Compute_Phase_Credits(std::uint8_t phases);
  std::int32_t Get_Fleet_Speed_Table_Size() const { return m_fleet_speed_size; }
  // The slowest movement of the player's fleet; -1 when not worked out.
  std::int32_t Get_Fleet_Speed(std::uint16_t player, std::int32_t fleet) const;
  void Remove_Invalid_Orders_All();
  void Set_Orders_Phase_Flag_All(std::uint8_t value);
  void Store_Previous_Locations_All();
  // The start of one of the turn's movement phases as one walk: with
  // remove_invalid, Remove_Invalid_Orders_All; then
  // Set_Orders_Phase_Flag_All(0), Compute_Phase_Credits(phases) and, with
  // store_previous, Store_Previous_Locations_All.
  void Open_Movement_Phase(std::uint8_t phases, bool remove_invalid, bool store_previous);
  void Store_Previous_Locations(std::uint16_t player);
  void Fill_Supplies_And_Ordnance(std::uint16_t player);
  void Refill_Supplies_And_Ordnance(std::uint16_t player);
  void Update_At_Location_All(std::uint16_t player);
  void Use_Supplies_For_Movement_All(std::uint16_t player);
  // Marks the player's objects that die without supplies.
  void Remove_Dead_From_Zero_Supplies(std::uint16_t player);
  // Marks every object of the player and rebuilds its system.
  void Destroy_Player_Objects(std::uint16_t player);
  void Remove_Player_Fleet_Members(std::uint16_t player, std::uint16_t fleet, bool notify,
                                   bool clear_orders);
  // Every fleet member of the player (0: of every player) standing away
  // from its fleet's place leaves the fleet and drops its orders; members
  // of a fleet their owner no longer lists are left alone.
  void Check_Fleet_Positions(std::uint16_t player);
  void Set_Flagged_All(std::uint16_t player, std::uint8_t value);
  void Add_Experience_For_Event_To_Ships(std::uint16_t player);
  // The player's objects of an old design take the new one (never id 0),
  // so do the units they carry, and their refit orders follow (an order for
  // an old design replaced by 0 is dropped). Other players' carried units
  // follow too.
  void Replace_Design_Ids(std::uint16_t player, const TLongintList& old_ids,
                          const TLongintList& new_ids);
  // Every sector where two or more owned objects stand and their system
  // finds a space combat due, in system and sector order; the excluded
  // sectors are left out.
  TArray_Simult_Combat_Resolve Find_Combat_Sectors(
      const TArray_Simult_Combat_Resolve& excluded) const;
  // ---- Local movements of one movement phase (SpaceObj_LocalMovement.cpp) ----
  void Add_Local_Mover(std::int32_t id);
  void Clear_Local_Movers() { m_local_movers.Clear(); }
  // No results; every mover's arrival state cleared.
  void Reset_Local_Movement_Results();
  // One tick of every mover that still has a movement; each movement that
  // ends leaves a result. False once nothing is moving.
  bool Execute_Local_Movements(bool animate, double elapsed_ms);
  int Get_Local_Movement_Result_Count() const { return static_cast<int>(m_local_results.size()); }
  // 1-based; nullptr out of range.
  const TLocal_Movement_Result* Get_Local_Movement_Result(int index) const;
  void Clear_Local_Movement_All();

  void Clear_Changed_Flags();
  void Clear_Ship_Flags();
  void Clear_All_Orders();
  // Population groups carried anywhere whose empire is the giving side (an
  // empire, kind 1, or a member of an alliance, kind 2) pass to the receiver
  // (kind 1 the empire, kind 2 the alliance's members in turn), half angry
  // and half loyal.
  void Apply_To_All_Cargo(std::uint8_t giver_kind, std::int32_t giver_id, std::int32_t receiver_id,
                          std::uint8_t receiver_kind);

 private:
  template <typename F>
  void m_for_each(F act) const;
  template <typename Test, typename F>
  void m_for_each_where(Test test, F act) const;
  template <typename F>
  void m_for_each_of(std::uint16_t player, F act) const;
  template <typename F>
  void m_for_each_of_kind(std::uint16_t player, std::uint8_t kind, F act) const;
  template <typename F>
  void m_for_each_holder(std::uint16_t player, F act) const;
  template <typename Test, typename F>
  void m_for_each_mover_where(Test test, F act) const;
  template <typename F>
  void m_for_each_mover(F act) const;
  template <typename F>
  void m_for_each_mover_of(std::uint16_t player, F act) const;
  template <typename F>
  void m_for_each_vehicle_where(std::uint16_t player, bool of_all, F act) const;
  template <typename Select>
  void m_collect(TLongintList& ids, Select select) const;
  template <typename Select>
  void m_collect_of(std::uint16_t player, TLongintList& ids, Select select) const;
  template <typename Related>
  void m_collect_related_planets(std::uint16_t player, bool fully_seen_only, TLongintList& ids,
                                 Related related) const;
  // The objects' owners (position n for the object at n) and the kind of
  // the object at n from the registry's own tables, without touching the
  // objects.
  const std::uint16_t* m_owners() const { return m_owner_table.Get(m_objects, m_set_changes); }
  std::uint8_t m_kind_at(std::size_t n) const {
    return m_kinds[n] != 0 ? m_kinds[n] : m_objects[n]->Get_Kind();
  }
  // Whether the object at n is a ship or a unit group. m_movers: the
  // positions of the objects that take part in movement, ascending.
  bool m_vehicle_at(std::size_t n) const {
    const std::uint8_t kind = m_kind_at(n);
    return kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group;
  }
  const std::vector<std::uint32_t>& m_movers() const {
    return m_mover_table.Get(m_objects, m_kinds, m_set_changes);
  }
  // Acts on the object once per order of the player's order holders that
  // matches as Get_Object_IDs_With_Order says.
  template <typename F>
  void m_for_each_matching_order(std::uint16_t player, std::uint8_t type, std::int32_t system,
                                 std::int32_t location, std::int32_t target, F act) const;
  // The vehicle's movement bounds its fleet's speed when it stands at the
  // fleet's place.
  void m_add_fleet_speed(TSpace_Object& object);
  void m_compute_fleet_speeds();
  void m_add_phase_credit(TSpace_Object& object, std::uint8_t phases);
  bool m_save_changes(TWriter& writer) const;
  bool m_load_objects(TReader& reader);
  bool m_load_changes(TReader& reader);
  bool m_fail_load(int text, std::int32_t number = 0);
  void m_finish_load();
  // Every change to the set of objects or their order calls it, once the
  // change is made.
  void m_note_set_change();

  std::vector<std::unique_ptr<TSpace_Object>> m_objects;  // position n at n - 1
  std::vector<std::uint8_t> m_kinds;                      // parallel to the objects
  std::uint64_t m_set_changes = 0;
  mutable TSystem_Object_Index m_system_index;
  mutable TObject_Owner_Table m_owner_table;
  mutable TObject_Mover_Table m_mover_table;
  TLongintList m_pending_deletions;
  bool m_deleting = false;
  std::int32_t m_last_id = 0;
  std::int32_t m_fleet_speed_size = Fleet_Speed_Table_Start_Size;
  TFleet_Speed_Table m_fleet_speeds;  // [player 1..24][fleet 1..size]
  std::string m_load_error;
  TLongintList m_local_movers;
  std::vector<TLocal_Movement_Result> m_local_results;
};

extern std::unique_ptr<TSpace_Object_List> Space_Object_List;

// Walks the objects in registry order; an object added meanwhile is walked
// too when it lands after the current one.
template <typename F>
void TSpace_Object_List::m_for_each(F act) const {
  for (std::size_t n = 0; n < m_objects.size(); ++n) act(*m_objects[n]);
}

// As m_for_each, acting on the objects that pass the test of their owner
// and position. The owners are read afresh after each act, which may change
// them or the objects.
template <typename Test, typename F>
void TSpace_Object_List::m_for_each_where(Test test, F act) const {
  const std::uint16_t* owners = m_owners();
  for (std::size_t n = 0; n < m_objects.size(); ++n)
    if (test(owners[n], n)) {
      act(*m_objects[n]);
      owners = m_owners();
    }
}

// As m_for_each, acting on the objects of the player (0: of no one).
template <typename F>
void TSpace_Object_List::m_for_each_of(std::uint16_t player, F act) const {
  m_for_each_where([&](std::uint16_t owner, std::size_t) { return owner == player; }, act);
}

// As m_for_each_of, only the objects of the kind.
template <typename F>
void TSpace_Object_List::m_for_each_of_kind(std::uint16_t player, std::uint8_t kind, F act) const {
  m_for_each_where(
      [&](std::uint16_t owner, std::size_t n) { return owner == player && m_kind_at(n) == kind; },
      act);
}

// Only planets, ships and unit groups hold an owner, orders, a fleet or
// movement; every other kind gives the base's neutral answers about them.
inline bool Is_Holder_Kind(std::uint8_t kind) {
  return kind == Space_Object_Kind::Planet || kind == Space_Object_Kind::Ship ||
         kind == Space_Object_Kind::Unit_Group;
}

// As m_for_each, acting on the planets, ships and unit groups of the player
// (0: of every player and of no one).
template <typename F>
void TSpace_Object_List::m_for_each_holder(std::uint16_t player, F act) const {
  m_for_each_where(
      [&](std::uint16_t owner, std::size_t n) {
        return Is_Holder_Kind(m_kind_at(n)) && (player == 0 || owner == player);
      },
      act);
}

// As m_for_each_where among the objects that take part in movement, for
// acts that leave every other object as it is. Should an act change the
// owners or the set, the walk goes on from the next position of the list
// made afresh.
template <typename Test, typename F>
void TSpace_Object_List::m_for_each_mover_where(Test test, F act) const {
  const std::vector<std::uint32_t>* movers = &m_movers();
  const std::uint16_t* owners = m_owners();
  for (std::size_t at = 0; at < movers->size();) {
    const std::size_t n = (*movers)[at++];
    if (!test(owners[n], n)) continue;
    act(*m_objects[n]);
    owners = m_owners();
    if (m_mover_table.Is_Current(m_set_changes)) continue;
    movers = &m_movers();
    at = std::size_t(std::upper_bound(movers->begin(), movers->end(), n) - movers->begin());
  }
}

template <typename F>
void TSpace_Object_List::m_for_each_mover(F act) const {
  m_for_each_mover_where([](std::uint16_t, std::size_t) { return true; }, act);
}

// As m_for_each_holder among the objects that take part in movement.
template <typename F>
void TSpace_Object_List::m_for_each_mover_of(std::uint16_t player, F act) const {
  m_for_each_mover_where(
      [&](std::uint16_t owner, std::size_t) { return player == 0 || owner == player; }, act);
}

// As m_for_each_mover_where, acting on the ships and unit groups of the
// player (of every player and of no one with of_all).
template <typename F>
void TSpace_Object_List::m_for_each_vehicle_where(std::uint16_t player, bool of_all, F act) const {
  m_for_each_mover_where(
      [&](std::uint16_t owner, std::size_t n) {
        return (of_all || owner == player) && m_vehicle_at(n);
      },
      act);
}

template <typename Select>
void TSpace_Object_List::Get_System_Object_IDs(std::int32_t system, TLongintList& ids,
                                               Select select) const {
  for (const TSpace_Object* object : m_system_index.Get(m_objects, m_set_changes, system))
    if (select(*object)) ids.Add(object->Id);
}

template <typename Select>
void TSpace_Object_List::m_collect(TLongintList& ids, Select select) const {
  ids.Clear();
  m_for_each([&](TSpace_Object& object) {
    if (select(object)) ids.Add(object.Id);
  });
}

// As m_collect among the objects of the player.
template <typename Select>
void TSpace_Object_List::m_collect_of(std::uint16_t player, TLongintList& ids,
                                      Select select) const {
  ids.Clear();
  m_for_each_of(player, [&](TSpace_Object& object) {
    if (select(object)) ids.Add(object.Id);
  });
}
