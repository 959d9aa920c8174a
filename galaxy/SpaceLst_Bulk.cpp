// The space-object registry's operations on every object, or on every
// object of one player: time, movement and its phase credit, supplies,
// flags, fleets, designs and orders.

#include <algorithm>
#include <optional>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Stores_Hold.h"

namespace {

// A fleet entry before any member has set it.
constexpr std::int32_t Unset_Fleet_Speed = 999;
// The fleet speed table grows by this many fleets past the one that did
// not fit.
constexpr std::int32_t Fleet_Speed_Table_Growth = 10;

// The design that replaces an old one (0 for none); nothing when the
// design is not among the old ones.
std::optional<std::int32_t> Replacement(std::int32_t design_id, const TLongintList& old_ids,
                                        const TLongintList& new_ids) {
  // Positions in both lists count from 1, and an old design pairs with the new one at the same
  // position. With old ids 12, 15 and new ids 40, design 12 gives 40, design 15 gives 0 because
  // the new list is shorter, and design 99 gives nothing.
  const std::int32_t index = old_ids.Index_Of(design_id);
  if (index <= 0) return std::nullopt;
  return index <= new_ids.Count() ? new_ids.Get_Item(index) : 0;
}

// Works on the units an object carries, not on the object's own design. A null cargo list ends the
// loop before its first pass.
void Replace_Unit_Designs(TSpace_Object& object, const TLongintList& old_ids,
                          const TLongintList& new_ids) {
  TCargo_Item_List* cargo = object.Get_Cargo();
  for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n) {
    TCargo_Item_Unit* unit = cargo->Get_Item(n)->Get_Unit_Payload();
    if (!unit) continue;
    // An unlisted design and one replaced by none both come out as 0 here, so in either case the
    // unit keeps the design it has.
    if (const auto design = Replacement(unit->Design_Id, old_ids, new_ids); design.value_or(0) != 0)
      unit->Design_Id = *design;
  }
}

// Refit orders for an old design follow its replacement; those whose
// design is replaced by none are dropped.
void Replace_Order_Designs(TOrders_List& orders, const TLongintList& old_ids,
                           const TLongintList& new_ids) {
  // Walks from the last order to the first, so that deleting order n leaves the numbers of the
  // orders still to be visited unchanged.
  for (int n = orders.Get_Count(); n >= 1; --n) {
    TOrder& order = *orders.Get_Order(n);
    const auto design = Replacement(order.Target, old_ids, new_ids);
    // The target of another kind of order can happen to equal an old design id, so the type must
    // be tested before the match is used.
    if (order.Type != ORDER_REFIT || !design) continue;
    if (*design == 0) {
      orders.Delete_Order(n);
      continue;
    }
    order.Set_Target(*design);
    Note_Order_Change();
  }
}

void Remove_Invalid_Orders(TSpace_Object& object) {
  TOrders_List* orders = object.Get_Orders();
  if (orders && orders->Get_Count() > 0)
    orders->Remove_Invalid_Target_Orders(object.Get_Owner_Empire());
}

// Does nothing for an object without an order list or one that is not an order holder, so callers
// can pass it whatever their walk yields.
void Set_Phase_Flag(TSpace_Object& object, std::uint8_t value) {
  if (TOrders_List* orders = object.Get_Orders(); orders && object.Is_Order_Holder())
    orders->Set_Phase_Flag(value);
}

// Overwrites the stored location with the present one, so it has to run before the object moves if
// the starting point is to be kept.
void Store_Previous_Location(TSpace_Object& object) {
  object.Set_Previous_Location(object.System, object.Sector);
}

}  // namespace

// ---- Time and movement ----

void TSpace_Object_List::Pass_Time_All() {
  m_for_each([](TSpace_Object& object) { object.Pass_Time(1, 1); });
}

void TSpace_Object_List::Restore_Movement_All(std::uint16_t player) {
  // Player 0 stands for everyone: the second argument then becomes true, as in the calls below
  // that take in all vehicles.
  m_for_each_vehicle_where(player, player == 0,
                           [](TSpace_Object& object) { object.Restore_Movement(); });
}

void TSpace_Object_List::Clear_Movement_Credits_All() {
  m_for_each_vehicle_where(0, true, [](TSpace_Object& object) { object.Clear_Movement_Credit(); });
}

void TSpace_Object_List::Compute_Phase_Credits(std::uint8_t phases) {
  // The credits read the fleet speed table, so it must be filled for all fleets before the first
  // object gets its credit.
  m_compute_fleet_speeds();
  m_for_each_vehicle_where(0, true,
                           [&](TSpace_Object& object) { m_add_phase_credit(object, phases); });
}

// A fleet moves at the pace of its slowest member standing at the fleet's
// place; a fleet with no member there keeps -1 and its members move at
// their own pace.
void TSpace_Object_List::m_compute_fleet_speeds() {
  // Slot 0 of each row is skipped because fleet 0 means no fleet; each row must therefore hold at
  // least that slot. The high starting value lets the first member's speed win the minimum.
  for (std::size_t player = 1; player < m_fleet_speeds.size(); ++player)
    std::fill(m_fleet_speeds[player].begin() + 1, m_fleet_speeds[player].end(), Unset_Fleet_Speed);
  m_for_each_mover_where(
      [&](std::uint16_t owner, std::size_t n) {
        // The owner is used as a row index into the speed table, so owners outside 1 to
        // Registry_Player_Count are kept out here.
        return m_vehicle_at(n) && owner != 0 && owner <= Registry_Player_Count;
      },
      [&](TSpace_Object& object) { m_add_fleet_speed(object); });
  // An entry still at the starting value was lowered by no member. It becomes -1, so that readers
  // of the table never take the marker for a real speed.
  for (std::size_t player = 1; player < m_fleet_speeds.size(); ++player)
    std::replace(m_fleet_speeds[player].begin(), m_fleet_speeds[player].end(), Unset_Fleet_Speed,
                 -1);
}

// Relies on m_compute_fleet_speeds having run in the same phase; otherwise the credit is based on
// the speeds of an earlier pass.
void TSpace_Object_List::m_add_phase_credit(TSpace_Object& object, std::uint8_t phases) {
  object.Add_Phase_Credit(phases, m_fleet_speed_size, m_fleet_speeds);
}

// Each object's steps touch only the object itself and read nothing that
// another object's steps change, so one walk over the movers gives what the
// walks one after another give. The fleet speeds are worked out first, as
// every credit needs them all.
void TSpace_Object_List::Open_Movement_Phase(std::uint8_t phases, bool remove_invalid,
                                             bool store_previous) {
  m_compute_fleet_speeds();
  m_for_each_mover([&](TSpace_Object& object) {
    // Orders with invalid targets go first, so the phase flag is then set only on the orders that
    // remain.
    if (remove_invalid) Remove_Invalid_Orders(object);
    Set_Phase_Flag(object, 0);
    m_add_phase_credit(object, phases);
    if (store_previous && object.Get_Owner_Empire() != 0) Store_Previous_Location(object);
  });
}

void TSpace_Object_List::m_add_fleet_speed(TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  const std::uint16_t fleet = object.Get_Fleet();
  if (fleet == 0) return;
  TEmpire* empire = object.Get_Owner_Empire_Object();
  if (!empire) return;
  if (fleet > m_fleet_speed_size) {
    m_fleet_speed_size = fleet + Fleet_Speed_Table_Growth;
    for (std::size_t player = 1; player < m_fleet_speeds.size(); ++player)
      m_fleet_speeds[player].resize(std::size_t(m_fleet_speed_size) + 1, -1);
  }
  const TFleet* record = empire->Get_Fleets().Get_Fleet(fleet);
  if (!record || !object.Occupies_Sector(record->System, record->Location)) return;
  std::int32_t& entry = m_fleet_speeds[owner][fleet];
  entry = std::min<std::int32_t>(entry, object.Get_Movement_Maximum());
}

// Answers from the last computed table and works nothing out. A player or fleet out of range gives
// -1, the same answer as a fleet without a speed, so callers cannot tell the two apart.
std::int32_t TSpace_Object_List::Get_Fleet_Speed(std::uint16_t player, std::int32_t fleet) const {
  return player >= 1 && player <= Registry_Player_Count && fleet >= 1 && fleet <= m_fleet_speed_size
             ? m_fleet_speeds[player][std::size_t(fleet)]
             : -1;
}

void TSpace_Object_List::Store_Previous_Locations_All() {
  // Objects without an owner keep their old stored location, as they do in Open_Movement_Phase.
  m_for_each_mover_where(
      [&](std::uint16_t owner, std::size_t n) { return owner != 0 && m_vehicle_at(n); },
      Store_Previous_Location);
}

void TSpace_Object_List::Store_Previous_Locations(std::uint16_t player) {
  m_for_each_of(player, [](TSpace_Object& object) {
    object.Set_Previous_Location(object.System, object.Sector);
  });
}

void TSpace_Object_List::Update_At_Location_All(std::uint16_t player) {
  m_for_each_vehicle_where(player, false,
                           [](TSpace_Object& object) { object.Update_At_Location(); });
}

// ---- Supplies ----

void TSpace_Object_List::Fill_Supplies_And_Ordnance(std::uint16_t player) {
  m_for_each_of(player, [](TSpace_Object& object) {
    object.Fill_Supplies();
    object.Fill_Ordnance();
    // Comes after both fills so that the recalculated values take in the new stores.
    object.Recalculate_Values();
  });
}

void TSpace_Object_List::Refill_Supplies_And_Ordnance(std::uint16_t player) {
  m_for_each_of(player, [](TSpace_Object& object) {
    // The optional lets the hold be ended early by the reset below. Without that it lasts to the
    // end of the lambda, and so covers both refills and the recalculation.
    std::optional<TStores_Hold> hold(std::in_place, object);
    object.Refill_Supplies(0, 1);
    object.Refill_Ordnance(0, 1);
    // Waking is the one step of a ship's recalculation that changes its
    // gathering; short of it the recalculation shares the refills' one.
    if (object.Is_Dormant()) hold.reset();
    object.Recalculate_Values();
  });
}

void TSpace_Object_List::Use_Supplies_For_Movement_All(std::uint16_t player) {
  m_for_each_vehicle_where(player, false,
                           [](TSpace_Object& object) { object.Use_Supplies_For_Movement(1); });
}

void TSpace_Object_List::Remove_Dead_From_Zero_Supplies(std::uint16_t player) {
  m_for_each_of(player, [&](TSpace_Object& object) {
    // The object is only marked, by its id, while the walk over the registry is still going on.
    if (object.Is_Dead_From_Zero_Supplies()) Mark_Object_For_Deletion(object.Id);
  });
}

// ---- Owners, fleets and flags ----

void TSpace_Object_List::Destroy_Player_Objects(std::uint16_t player) {
  m_for_each_of(player, [&](TSpace_Object& object) {
    Mark_Object_For_Deletion(object.Id);
    // Runs once for each object, after that object is marked, so a system holding three of the
    // player's objects is updated three times. An object whose system cannot be found is still
    // marked.
    if (TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr)
      system->Update_Contents(false);
  });
}

void TSpace_Object_List::Remove_Player_Fleet_Members(std::uint16_t player, std::uint16_t fleet,
                                                     bool notify, bool clear_orders) {
  m_for_each_of(player, [&](TSpace_Object& object) {
    // Fleet 0 would match the objects that are in no fleet, so callers should pass a real fleet
    // number.
    if (object.Get_Fleet() == fleet) object.Set_Fleet(0, 0, notify, clear_orders, false);
  });
}

void TSpace_Object_List::Check_Fleet_Positions(std::uint16_t player) {
  m_for_each_holder(player, [&](TSpace_Object& object) {
    const std::uint16_t owner = object.Get_Owner_Empire();
    if (object.Get_Fleet() == 0 || !Empire_List) return;
    TEmpire* empire = Empire_List->Get_Empire(owner);
    const TFleet* fleet = empire ? empire->Get_Fleets().Get_Fleet(object.Get_Fleet()) : nullptr;
    // Both system and sector must match. With the fleet at system 3, location 7, a member at
    // system 3, sector 8 leaves it, with the notify and clear-orders arguments set. If the fleet
    // record is not found, the membership stays as it is.
    if (fleet && (fleet->System != object.System || fleet->Location != object.Sector))
      object.Set_Fleet(0, 0, true, true, false);
  });
}

void TSpace_Object_List::Set_Flagged_All(std::uint16_t player, std::uint8_t value) {
  m_for_each_of(player, [&](TSpace_Object& object) { object.Set_Flagged(value); });
}

void TSpace_Object_List::Add_Experience_For_Event_To_Ships(std::uint16_t player) {
  m_for_each_of(player, [](TSpace_Object& object) {
    // An inactive ship passes 2 as the first argument and an active one 1; objects of any other
    // kind gain nothing.
    if (object.Get_Kind() == Space_Object_Kind::Ship)
      object.Gain_Experience(object.Is_Inactive() ? 2 : 1, false, 1.0);
  });
}

void TSpace_Object_List::Replace_Design_Ids(std::uint16_t player, const TLongintList& old_ids,
                                            const TLongintList& new_ids) {
  m_for_each([&](TSpace_Object& object) {
    // Stands before the owner test, so units in any object's cargo change design, whoever owns the
    // object. The object's own design and its refit orders change only for the given player.
    Replace_Unit_Designs(object, old_ids, new_ids);
    if (object.Get_Owner_Empire() != player) return;
    // An object whose design is replaced by none keeps the old design, whereas a refit order to
    // that design is deleted.
    if (const auto design = Replacement(object.Get_Design_Id(), old_ids, new_ids);
        design.value_or(0) != 0)
      object.Set_Design(*design, false, false, false, true);
    if (TOrders_List* orders = object.Get_Orders())
      Replace_Order_Designs(*orders, old_ids, new_ids);
  });
}

void TSpace_Object_List::Clear_Changed_Flags() {
  m_for_each([](TSpace_Object& object) { object.Clear_Changed_Flag(); });
}

void TSpace_Object_List::Clear_Ship_Flags() {
  // Clears just the refit-done mark, and does so on each object the walk visits, without testing
  // for ships.
  m_for_each([](TSpace_Object& object) { object.Clear_Refit_Done(); });
}

// ---- Orders ----

void TSpace_Object_List::Remove_Invalid_Orders_All() {
  m_for_each_mover(Remove_Invalid_Orders);
}

void TSpace_Object_List::Set_Orders_Phase_Flag_All(std::uint8_t value) {
  m_for_each_mover([&](TSpace_Object& object) { Set_Phase_Flag(object, value); });
}

void TSpace_Object_List::Clear_All_Orders() {
  m_for_each_mover([](TSpace_Object& object) {
    // Empties the list whether or not the object is an order holder, unlike the phase flag, which
    // is set for order holders only.
    if (TOrders_List* orders = object.Get_Orders()) orders->Clear();
  });
}

void TSpace_Object_List::Apply_To_All_Cargo(std::uint8_t giver_kind, std::int32_t giver_id,
                                            std::int32_t receiver_id, std::uint8_t receiver_kind) {
  m_for_each([&](TSpace_Object& object) {
    // The receiver's kind goes before its id here, the reverse of this method's own parameter
    // order. Both are integers that convert silently, so swapping them would still compile.
    if (TCargo_Item_List* cargo = object.Get_Cargo())
      cargo->Change_Population_Owner(giver_kind, giver_id, receiver_kind, receiver_id);
  });
}
