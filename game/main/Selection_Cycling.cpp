// Selection cycling: the vehicle search with its remembered places, and the
// fleet and colony steps.

#include "game/main/Selection_Cycling.h"

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "display/Live_Scene.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_Options.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/GameOptions.h"

namespace {

// Holds the busy flag for the length of one step.
class TCycling_Busy_Guard {
 public:
  explicit TCycling_Busy_Guard(bool& busy) : m_busy(busy) { m_busy = true; }
  // Runs on every way out of a step, early returns included. It sets the flag to false instead of
  // restoring it, so a guard may be made only after the caller has seen the flag false; a nested
  // one would release the outer step's hold.
  ~TCycling_Busy_Guard() { m_busy = false; }
  TCycling_Busy_Guard(const TCycling_Busy_Guard&) = delete;
  TCycling_Busy_Guard& operator=(const TCycling_Busy_Guard&) = delete;

 private:
  bool& m_busy;
};

TEmpire* Cycling_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

TSpace_Object* Cycling_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

bool Is_Cycled_Vehicle(const TSpace_Object& object) {
  return object.Get_Kind() == Space_Object_Kind::Ship ||
         object.Get_Kind() == Space_Object_Kind::Unit_Group;
}

// One step from the position in the direction, wrapping within 1..count;
// answers whether it wrapped.
bool Cycling_Step(std::int32_t& position, std::int32_t count, bool forward) {
  // With count 5, forward from 5 gives 6, which wraps to 1 and answers true; back from 1 gives 0,
  // which wraps to 5. Forward from 0 reaches 1 without counting as a wrap. The count must be at
  // least 1, which the callers check first.
  position += forward ? 1 : -1;
  if (position > count) {
    position = 1;
    return true;
  }
  if (position < 1) {
    position = count;
    return true;
  }
  return false;
}

void Show_Cycled_Item(std::int32_t system, std::int32_t sector, std::int32_t object_id,
                      std::int16_t fleet_id) {
  // Vehicles and colonies come with their object id and fleet 0, fleets with object 0 and their
  // number.
  Current_System_Number = system;
  Current_Sector_Number = sector;
  Request_Ship_List_Select(object_id, fleet_id);
}

}  // namespace

void TSelection_Cycling::Reset_Selection_Cycling() {
  m_busy = false;
  m_vehicle_index = 0;
  m_vehicle_player = 0;
  m_vehicle_forward = false;
  m_clear_visited();
  m_fleet_index = m_fleet_player = 0;
  m_colony_index = 0;
  m_colony_player = 0;
}

void TSelection_Cycling::m_clear_visited() {
  m_visited_systems.fill(0);
  m_visited_sectors.fill(0);
}

void TSelection_Cycling::m_remember(std::int32_t system, std::int32_t sector) {
  // System 0 marks a free slot. Once all 100 are filled, a further place is silently dropped and
  // can be stopped at again in the same pass.
  for (int n = 0; n < Visited_Place_Count; ++n)
    if (m_visited_systems[n] == 0) {
      m_visited_systems[n] = system;
      m_visited_sectors[n] = sector;
      return;
    }
}

bool TSelection_Cycling::m_visited(const TSpace_Object& vehicle) const {
  for (int n = 0; n < Visited_Place_Count; ++n)
    if (m_visited_systems[n] != 0 &&
        vehicle.Occupies_Sector(m_visited_systems[n], m_visited_sectors[n]))
      return true;
  return false;
}

bool TSelection_Cycling::m_needs_orders(TSpace_Object& vehicle) const {
  const TEmpire* empire = Cycling_Current_Empire();
  if (!empire || vehicle.Get_Owner_Empire() != Current_Empire_Number) return false;
  if (vehicle.Get_Movement_Maximum() == 0 || !Is_Cycled_Vehicle(vehicle)) return false;
  const TOrders_List* orders = vehicle.Get_Orders();
  const bool simultaneous = Game_Options && Game_Options->f_simultaneous;
  const bool turn_based = Game_Options && Game_Options->f_turn_based;
  // A simultaneous game waits on vehicles without orders, a turn-based one on vehicles with
  // movement left. Without game options neither holds and no vehicle qualifies.
  const bool waiting = (simultaneous && (!orders || orders->Get_Count() == 0)) ||
                       (turn_based && vehicle.Has_Movement_Left());
  if (!waiting) return false;
  const TEmpire_Options& options = empire->Get_Options();
  if (options.Next_Ship_Skips_Fleets && vehicle.Get_Fleet() != 0) return false;
  const TConstruction_Queue* queue = vehicle.Get_Construction_Queue();
  if (options.Next_Ship_Skips_Building && queue && queue->Count() > 0) return false;
  if (options.Next_Ship_Skips_Damaged && vehicle.Get_Total_Component_Damage() > 0) return false;
  // A vehicle on sentry is passed over, although its remaining movement would make it wait in a
  // turn-based game.
  if (orders && orders->First_Order_Is_Sentry()) return false;
  // The options' filter skips the places already visited in this pass.
  return !(options.Idle_Skip_3 && m_visited(vehicle));
}

void TSelection_Cycling::Cycle_Ship_Needing_Orders(bool forward) {
  if (m_busy || Current_Empire_Number == 0) return;
  TCycling_Busy_Guard guard(m_busy);
  if (!Cycling_Current_Empire() || !System_List) return;
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  TLongintList vehicles;
  System_List->Get_Player_Vehicle_IDs(player, vehicles);
  const std::int32_t count = vehicles.Count();
  if (count == 0) return;
  if (player != m_vehicle_player) m_vehicle_index = 0;
  // Remembered places belong to one player and one direction, so a change of either starts a new
  // pass. The index survives a change of direction, and the search turns round at the vehicle last
  // shown.
  if (player != m_vehicle_player || forward != m_vehicle_forward) {
    m_clear_visited();
    m_vehicle_forward = forward;
  }
  m_vehicle_player = player;
  std::int32_t position = m_vehicle_index;
  if (position > count) position = 1;
  // Index 0 means no vehicle was shown yet and becomes the last position: with 4 vehicles a
  // forward search starts at 4 and its first step wraps to 1.
  if (position < 1) position = count;
  TSpace_Object* found = nullptr;
  // One step more than the count: from position 2 of 3 going forward it tries 3, 1, 2 and 3 again.
  // The wrap in between empties the remembered places, so a vehicle skipped as visited on the
  // first try can be taken on the last.
  for (std::int32_t steps = 1; !found && steps <= count + 1; ++steps) {
    if (Cycling_Step(position, count, forward)) m_clear_visited();
    TSpace_Object* vehicle = Cycling_Object(vehicles.Get_Item(position));
    if (vehicle && m_needs_orders(*vehicle)) found = vehicle;
  }
  if (!found) return;
  // This is a position in a list fetched anew on each call, not a vehicle id. It moves only when a
  // vehicle was found.
  m_vehicle_index = position;
  Show_Cycled_Item(found->System, found->Sector, found->Id, 0);
  // Remembered whatever the options say; only Idle_Skip_3 makes the search skip other vehicles in
  // this sector.
  m_remember(found->System, found->Sector);
}

void TSelection_Cycling::Cycle_Fleet(bool forward) {
  if (m_busy || Current_Empire_Number == 0) return;
  TCycling_Busy_Guard guard(m_busy);
  TEmpire* empire = Cycling_Current_Empire();
  if (!empire || empire->Get_Fleets().Count() == 0) return;
  const TEmpire_Fleet_List& fleets = empire->Get_Fleets();
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  if (player != m_fleet_player) m_fleet_index = 0;
  m_fleet_player = player;
  const std::int32_t count = fleets.Count();
  std::int32_t n = m_fleet_index;
  if (n > count) n = 1;
  if (n == 0) n = count;
  // The limit on tries ends the loop when no fleet is in use; the remembered index and the view
  // then stay as they were.
  for (int tries = 0; tries < 101; ++tries) {
    Cycling_Step(n, count, forward);
    if (!fleets.Is_Fleet_In_Use(n)) continue;
    const TFleet& fleet = *fleets.Get_Fleet(n);
    m_fleet_index = static_cast<std::uint16_t>(n);
    Show_Cycled_Item(fleet.System, fleet.Location, 0, static_cast<std::int16_t>(n));
    return;
  }
}

void TSelection_Cycling::Cycle_Colony(bool forward) {
  if (Current_Empire_Number == 0 || !System_List) return;
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  TLongintList colonies;
  System_List->Get_Player_Colony_IDs(player, colonies);
  const std::int32_t count = colonies.Count();
  if (count == 0) return;
  // Index 0 means none shown yet for this player. With 4 colonies, forward from 0 or 4 gives 1,
  // and back from 0 or 1 gives 4.
  std::int32_t i = player == m_colony_player ? m_colony_index : 0;
  m_colony_player = player;
  if (forward)
    i = i < count ? i + 1 : 1;
  else
    i = i < 2 ? count : i - 1;
  // The list can be shorter than last time and the stepped index beyond its end; the range check
  // keeps that from being read.
  const TSpace_Object* colony =
      i >= 1 && i <= count ? Cycling_Object(colonies.Get_Item(i)) : nullptr;
  if (!colony) return;
  m_colony_index = i;
  Show_Cycled_Item(colony->System, colony->Sector, colony->Id, 0);
}
