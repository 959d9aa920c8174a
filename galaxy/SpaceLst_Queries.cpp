// What the space-object registry answers about all objects: lists of ids by
// owner, kind and orders, counts and totals.

#include <algorithm>
#include <set>
#include <utility>

#include "core/GameStringUtilities.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItemList_VehicleTypes.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Order_Listing.h"
#include "rules/Abilities_Galaxy.h"

namespace {

bool Has_Orders(const TSpace_Object& object) {
  const TOrders_List* orders = object.Get_Orders();
  return orders && orders->Get_Count() > 0;
}

// The one listing behind Count_Orders: whatever it holds is checked against
// the count of order changes before it is used.
TOrder_Listing& Order_Listing() {
  // The listing outlives the call so that repeated counts can reuse it. It is shared by all
  // registries and is made again when a different one asks.
  static TOrder_Listing listing;
  return listing;
}

bool Is_Homeworld(const TSpace_Object& object) {
  const TPlanet_Owner* colony = object.Get_Planet_Owner();
  return colony && colony->Homeworld;
}

// The carried units of the design.
int Count_Units_Of_Design(const TSpace_Object& object, std::int32_t design_id) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  int count = 0;
  // Items are numbered from 1. Without a cargo list the loop ends before its first step and the
  // count stays 0.
  for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n)
    if (cargo->Get_Item(n)->Unit_Has_Design(design_id)) ++count;
  return count;
}

}  // namespace

// ---- Lists of ids ----

void TSpace_Object_List::Get_Player_Object_IDs(std::uint16_t player, TLongintList& ids) const {
  ids.Clear();
  m_for_each_of(player, [&](TSpace_Object& object) { ids.Add(object.Id); });
}

void TSpace_Object_List::Get_Player_Planet_IDs(std::uint16_t player, TLongintList& ids) const {
  ids.Clear();
  m_for_each_of_kind(player, Space_Object_Kind::Planet,
                     [&](TSpace_Object& object) { ids.Add(object.Id); });
}

void TSpace_Object_List::Get_Player_Ship_IDs(std::uint16_t player, TLongintList& ids) const {
  ids.Clear();
  m_for_each_of_kind(player, Space_Object_Kind::Ship,
                     [&](TSpace_Object& object) { ids.Add(object.Id); });
}

// The planets of other owners that the player's empire stands in the given
// relation to (related(empire, owner)); with fully_seen_only only those the
// player sees fully. None without the player's empire.
template <typename Related>
void TSpace_Object_List::m_collect_related_planets(std::uint16_t player, bool fully_seen_only,
                                                   TLongintList& ids, Related related) const {
  // The empire may be null, and the test below then turns down every object before related would
  // use it.
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  m_collect(ids, [&](TSpace_Object& object) {
    const std::uint16_t owner = object.Get_Owner_Empire();
    // An owner of 0 is ruled out before related is asked, so the political status is never
    // questioned about unowned planets. With fully_seen_only, visibility 2 is not enough; it has
    // to be exactly 3.
    return empire && object.Get_Kind() == Space_Object_Kind::Planet && owner != 0 &&
           owner != player && related(*empire, owner) &&
           (!fully_seen_only || object.Get_Visibility(player) == 3);
  });
}

void TSpace_Object_List::Get_Friendly_Planet_IDs(std::uint16_t player, bool fully_seen_only,
                                                 TLongintList& ids) {
  m_collect_related_planets(
      player, fully_seen_only, ids, [](const TEmpire& empire, std::uint16_t owner) {
        return empire.Get_Political_Status().Is_Friendly_To(Political_Target_Empire, owner);
      });
}

void TSpace_Object_List::Get_Hostile_Planet_IDs(std::uint16_t player, bool fully_seen_only,
                                                TLongintList& ids) {
  m_collect_related_planets(
      player, fully_seen_only, ids, [](const TEmpire& empire, std::uint16_t owner) {
        return empire.Get_Political_Status().Is_Hostile_To(Political_Target_Empire, owner);
      });
}

void TSpace_Object_List::Get_Player_Colony_Ship_IDs(std::uint16_t player, TLongintList& ids) const {
  ids.Clear();
  m_for_each_of_kind(player, Space_Object_Kind::Ship, [&](TSpace_Object& object) {
    if (object.Get_Abilities().Has_Colonize_Ability(player)) ids.Add(object.Id);
  });
}

// Objects of any kind are taken as long as they have a construction queue, even an empty one.
void TSpace_Object_List::Get_Player_Queue_Object_IDs(std::uint16_t player,
                                                     TLongintList& ids) const {
  m_collect_of(player, ids,
               [&](TSpace_Object& object) { return object.Get_Construction_Queue() != nullptr; });
}

void TSpace_Object_List::Get_Player_Dormant_Queue_Object_IDs(std::uint16_t player,
                                                             TLongintList& ids) const {
  m_collect_of(player, ids, [&](TSpace_Object& object) {
    return object.Get_Construction_Queue() && object.Is_Dormant();
  });
}

void TSpace_Object_List::Get_Player_Ability_176_Object_IDs(std::uint16_t player,
                                                           TLongintList& ids) const {
  m_collect_of(player, ids, [&](TSpace_Object& object) {
    if (!System_List) return false;
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The ability query belongs to the system list and is shared by the whole walk, so its source
    // is set anew for each object before the question is put.
    galaxy.Set_Source(player, object.System, object.Sector, Ability_Owner::Space_Object, &object);
    return galaxy.Has_Ability_176_177_Or_178(player);
  });
}

// The two lists run in step: entry k of indexes tells what is damaged on the object at entry k of
// ids. Index 0 is the ship itself and n its cargo item n. If ship 40 is damaged and carries a
// damaged third item, the lists hold 40 with 0 and, further on, 40 with 3.
void TSpace_Object_List::Get_Player_Damaged_Ship_IDs(std::uint16_t player, TLongintList& ids,
                                                     TLongintList& indexes) const {
  ids.Clear();
  indexes.Clear();
  m_for_each_of_kind(player, Space_Object_Kind::Ship, [&](TSpace_Object& object) {
    if (!object.Is_Inactive() && object.Get_Total_Component_Damage() > 0) {
      ids.Add(object.Id);
      indexes.Add(0);
    }
  });
  // This second walk takes every kind of object, since planets and unit groups can carry damaged
  // units as well. An id is repeated for each damaged item, and all damaged ships stand before the
  // first cargo entry.
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TCargo_Item_List* cargo = object.Get_Cargo();
    if (!cargo || object.Is_Inactive()) return;
    for (std::int32_t n = 1; n <= cargo->Count(); ++n)
      if (cargo->Get_Item(n)->Get_Damage() > 0) {
        ids.Add(object.Id);
        indexes.Add(n);
      }
  });
}

// The ids are added to whatever the list already holds, so a caller can gather several kinds in
// one list and must clear it when that is not wanted.
void TSpace_Object_List::Get_Object_IDs_Of_Kind(std::uint8_t kind, TLongintList& ids,
                                                bool owned_only, bool include_homeworlds,
                                                std::uint16_t player) const {
  m_for_each_where(
      [&](std::uint16_t owner, std::size_t n) {
        // This first test needs only the stored kind and owner, so objects that fail it are not
        // examined further. A player of 0 takes any owner, and owned_only then decides whether
        // unowned objects count.
        return m_kinds[n] == kind && (player == 0 || owner == player) &&
               (!owned_only || owner != 0);
      },
      [&](TSpace_Object& object) {
        // Objects with no system above 0 are left out. The homeworld test reads the colony record,
        // so it comes last and only when homeworlds are unwanted.
        if (object.System > 0 && (include_homeworlds || !Is_Homeworld(object))) ids.Add(object.Id);
      });
}

// Only movers are walked, which is enough because a planet without a colony record holds no
// orders. A null filter lets every object with orders through, while an empty one lets none
// through.
void TSpace_Object_List::Get_Object_IDs_With_Orders(TLongintList& ids, std::uint16_t player,
                                                    const TLongintList* filter) const {
  ids.Clear();
  m_for_each_mover_of(player, [&](TSpace_Object& object) {
    if (Has_Orders(object) && (!filter || filter->Index_Of(object.Id) > 0)) ids.Add(object.Id);
  });
}

void TSpace_Object_List::Get_Object_IDs_With_Movement_Credit(TLongintList& ids, std::uint8_t flag,
                                                             std::uint16_t player) const {
  ids.Clear();
  m_for_each_mover_of(player, [&](TSpace_Object& object) {
    if (object.Has_Movement_Credit(flag)) ids.Add(object.Id);
  });
}

// The action runs once for each matching order, not once for each object. A system or target of 0
// or less matches anything, and location counts only together with a system.
template <typename F>
void TSpace_Object_List::m_for_each_matching_order(std::uint16_t player, std::uint8_t type,
                                                   std::int32_t system, std::int32_t location,
                                                   std::int32_t target, F act) const {
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TOrders_List* orders = object.Get_Orders();
    if (!orders || !object.Is_Order_Holder()) return;
    for (int n = 1; n <= orders->Get_Count(); ++n)
      if (Order_Matches(*orders->Get_Order(n), type, system, location, target)) act(object);
  });
}

// The list is not cleared here, and an object with two matching orders has its id added twice.
// Callers that need distinct ids must allow for that.
void TSpace_Object_List::Get_Object_IDs_With_Order(TLongintList& ids, std::uint16_t player,
                                                   std::uint8_t type, std::int32_t system,
                                                   std::int32_t location,
                                                   std::int32_t target) const {
  m_for_each_matching_order(player, type, system, location, target,
                            [&](TSpace_Object& object) { ids.Add(object.Id); });
}

std::vector<TSpace_Object*> TSpace_Object_List::Get_System_Objects(std::int32_t system) const {
  // The index hands out a view of its own storage, so the pointers are copied into a vector of the
  // caller's. The objects still belong to the registry, and a pointer is good only as long as its
  // object stays there.
  const std::span<TSpace_Object* const> objects =
      m_system_index.Get(m_objects, m_set_changes, system);
  return {objects.begin(), objects.end()};
}

// ---- Counts and totals ----

void TSpace_Object_List::Get_Player_Maintenance(std::uint16_t player,
                                                TResource_Reals& amounts) const {
  // The totals start from zero, so what amounts held before the call is lost.
  Clear_Resource_Reals(amounts);
  m_for_each_of(player, [&](TSpace_Object& object) {
    TResource_Amounts cost;
    object.Get_Maintenance_Cost(cost);
    for (std::size_t r = 0; r < amounts.size(); ++r) amounts[r] += cost[r];
  });
}

int TSpace_Object_List::Count_Player_Ships(std::uint16_t player) const {
  int count = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    if (object.Counts_As_Asset() && object.Is_Ship_Kind()) ++count;
  });
  return count;
}

int TSpace_Object_List::Count_Player_Planets_With_Colony_Name(std::uint16_t player,
                                                              const std::string& name) const {
  // Both names are compared in lower case, so "Mining" finds "mining". The wanted name is
  // converted once, ahead of the walk.
  const std::string wanted = Lower_Case_Text(name);
  int count = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TPlanet_Owner* colony = object.Get_Planet_Owner();
    if (object.Get_Kind() == Space_Object_Kind::Planet && colony &&
        Lower_Case_Text(colony->Colony_Type) == wanted)
      ++count;
  });
  return count;
}

// Objects of every owner are counted, unowned ones included, but units carried as cargo are not;
// Any_Cargo_Has answers for those.
int TSpace_Object_List::Count_Objects_Of_Design(std::int32_t design_id) const {
  int count = 0;
  m_for_each([&](TSpace_Object& object) {
    if (object.Get_Design_Id() == design_id) ++count;
  });
  return count;
}

int TSpace_Object_List::Count_Player_Objects_Of_Design(std::uint16_t player, std::int32_t design_id,
                                                       std::int32_t system) const {
  int count = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    // System 0 stands for all systems.
    if (system != 0 && object.System != system) return;
    if (object.Get_Design_Id() == design_id) ++count;
    // Carried units count beside the object itself. A ship of design 7 that carries three units
    // adds 1 for design 7, and 3 for the design of those units.
    count += Count_Units_Of_Design(object, design_id);
  });
  return count;
}

double TSpace_Object_List::Count_Player_Cargo(std::uint16_t player, std::uint8_t kind,
                                              std::uint16_t empire,
                                              const std::string& vehicle_type_name,
                                              std::int32_t system) const {
  double sum = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TCargo_Item_List* cargo = object.Get_Cargo();
    if (!cargo || (system != 0 && object.System != system)) return;
    // The sum is held within two billion either way after every object, which keeps it inside the
    // range of a 32-bit integer. From 1,900,000,000 a further 300,000,000 gives 2,000,000,000, and
    // the excess is gone for good: a later negative amount would be taken from the limit.
    sum = std::clamp(sum + Get_Cargo_Space_Of_Vehicle_Type(*cargo, empire, kind, vehicle_type_name),
                     -2000000000.0, 2000000000.0);
  });
  return sum;
}

bool TSpace_Object_List::Any_Cargo_Has(std::int32_t design_id) const {
  bool found = false;
  m_for_each([&](TSpace_Object& object) {
    const TCargo_Item_List* cargo = object.Get_Cargo();
    // The walk cannot be broken off, so once a unit is found the test on the left merely spares
    // the remaining cargo lists from being searched.
    found = found || (cargo && cargo->Has_Unit_Of_Design(design_id));
  });
  return found;
}

void TSpace_Object_List::Collect_Player_Design_Name_Counts(
    std::uint16_t player, bool skip_vehicles, std::vector<std::string>& names,
    std::vector<std::int32_t>& counts) const {
  names.clear();
  counts.clear();
  m_for_each_of(player, [&](TSpace_Object& object) {
    const std::string name = object.Get_Design_Text_C();
    // A unit group is left out here because it counts through the units in its cargo below. With
    // skip_vehicles only carried units are counted, whatever carries them.
    if (!name.empty() && !skip_vehicles && !object.Is_Unit_Group_Kind())
      Count_AI_Design_Type(names, counts, name);
    if (const TCargo_Item_List* cargo = object.Get_Cargo())
      cargo->Count_Unit_AI_Design_Types(names, counts);
  });
}

int TSpace_Object_List::Count_Orders(std::uint16_t player, std::uint8_t type, std::int32_t system,
                                     std::int32_t location, std::int32_t target) const {
  // The count comes from the kept listing and not from a walk over the player's objects, which
  // makes repeated questions cheap while no queue changes. It follows the same matching rule as
  // Get_Object_IDs_With_Order.
  return Order_Listing().Count(*this, player, type, system, location, target);
}

int TSpace_Object_List::Count_Idle_Movable_Objects(std::uint16_t player,
                                                   bool not_in_fleet_only) const {
  int count = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TOrders_List* orders = object.Get_Orders();
    // Objects that cannot move at all are passed over, as are those without an order list. With
    // not_in_fleet_only, members of a fleet are passed over too.
    if (!object.Is_Order_Holder() || object.Get_Movement_Maximum() == 0 || !orders ||
        (not_in_fleet_only && object.Get_Fleet() != 0))
      return;
    if (orders->Leaves_Idle(object.Has_Movement_Left())) ++count;
  });
  return count;
}

int TSpace_Object_List::Count_Objects_Awaiting_Orders(std::uint16_t player,
                                                      bool not_in_fleet_only) const {
  int count = 0;
  m_for_each_of(player, [&](TSpace_Object& object) {
    const TOrders_List* orders = object.Get_Orders();
    if (!object.Is_Order_Holder() || object.Get_Movement_Maximum() == 0 || !orders ||
        (not_in_fleet_only && object.Get_Fleet() != 0))
      return;
    // The objects considered are the same as in Count_Idle_Movable_Objects; the two counts differ
    // only in the question put to the order list.
    if (orders->Awaits_Orders(object.Has_Movement_Left())) ++count;
  });
  return count;
}

bool TSpace_Object_List::Has_Order_Holder(std::uint16_t player) const {
  bool found = false;
  m_for_each_of(player, [&](TSpace_Object& object) { found = found || object.Is_Order_Holder(); });
  return found;
}

// Each sector yields once at most, however many of the player's objects stand in it. The first one
// that extracts anything claims the place, and the later ones there are skipped.
void TSpace_Object_List::Get_Player_Resource_Extraction(std::uint16_t player, bool deplete,
                                                        TResource_Reals& amounts) {
  Clear_Resource_Reals(amounts);
  std::set<std::pair<std::int32_t, std::int32_t>> counted;
  m_for_each_of(player, [&](TSpace_Object& object) {
    // The place is checked before extracting, because with deplete set a second extraction in the
    // same sector would use up resources that are never added to the total.
    if (object.System <= 0 || counted.count({object.System, object.Sector})) return;
    TResource_Reals mined;
    object.Extract_Resources(deplete, mined);
    // An object that extracts nothing does not claim the sector. If the first of three gives 0, 0,
    // 0 and the second 5, 0, 0, the second is counted and the third is not asked.
    if (mined[0] <= 0 && mined[1] <= 0 && mined[2] <= 0) return;
    counted.insert({object.System, object.Sector});
    Add_Resource_Reals(amounts, mined);
  });
}
