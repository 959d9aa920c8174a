// Order entry: appending orders to every item of the selection, the first
// selected item and the set commands on the selection's order queues.

#include <algorithm>

#include "core/Global.h"
#include "core/Global_Names.h"
#include "display/Live_Scene.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/Order_Entry.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::uint8_t Attack_Sector_Order = 3;
constexpr std::uint8_t Attack_Here_Order = 4;

// The current empire's fleet in use with the id; nullptr otherwise.
TFleet* Selected_Fleet_Of_Current_Empire(std::int32_t id) {
  // Fleets are looked up through the current empire, so an id that is not in use there gives
  // nullptr, and the callers pass over that item.
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(id);
}

TSpace_Object* Selected_Space_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The highest movement maximum among the fleet's members.
std::uint16_t Fleet_Movement_Maximum(const TFleet& fleet) {
  // Taking the highest value means a fleet counts as immobile only when no member can move: maxima
  // of 0, 0 and 4 give 4. A fleet without members gives 0.
  std::vector<TSpace_Object*> members;
  fleet.Get_Members(members);
  std::uint16_t highest = 0;
  for (const TSpace_Object* member : members)
    highest = std::max(highest, member->Get_Movement_Maximum());
  return highest;
}

// An attack on the sector where the item already stands attacks there.
std::uint8_t Order_Kind_For_Place(std::uint8_t kind, bool stands_there) {
  // Missing options count as a game that is not simultaneous. There, kind 3 aimed at the item's
  // own sector becomes kind 4; in a simultaneous game it stays 3.
  const bool simultaneous = Game_Options && Game_Options->f_simultaneous;
  return kind == Attack_Sector_Order && !simultaneous && stands_there ? Attack_Here_Order : kind;
}

bool Holds_Population(const TSpace_Object& object) {
  return object.Get_Cargo_Capacity_By_Kind(Cargo_Kind::Population) > 0;
}

bool Fleet_Holds_Population(const TFleet& fleet) {
  // One member with room for population is enough for the whole fleet to qualify.
  std::vector<TSpace_Object*> members;
  fleet.Get_Members(members);
  return std::any_of(members.begin(), members.end(),
                     [](const TSpace_Object* member) { return Holds_Population(*member); });
}

void Create_Order_Debug_Line(std::uint8_t kind) {
  Write_Order_Entry_Debug_Line("Create_Order(" + Order_Type_Name(kind) + ") - Start");
}

}  // namespace

// Flattens the selection into objects, with fleets replaced by their members and the order kept.
// Duplicates are not removed: an object selected both by itself and through its fleet appears
// twice. The pointers are borrowed, so the caller must not delete them.
std::vector<TSpace_Object*> Objects_Of_Selection(const TSelected_Items& items) {
  std::vector<TSpace_Object*> objects;
  // Kinds and Ids are parallel lists, and the shorter one sets the end: three kinds with two ids
  // handle two items. The other loops over a selection do the same.
  for (std::size_t n = 0; n < items.Kinds.size() && n < items.Ids.size(); ++n) {
    if (items.Kinds[n] == Selected_Object_Item) {
      if (TSpace_Object* object = Selected_Space_Object(items.Ids[n])) objects.push_back(object);
    } else if (items.Kinds[n] == Selected_Fleet_Item) {
      if (const TFleet* fleet = Selected_Fleet_Of_Current_Empire(items.Ids[n])) {
        std::vector<TSpace_Object*> members;
        fleet->Get_Members(members);
        objects.insert(objects.end(), members.begin(), members.end());
      }
    }
  }
  return objects;
}

// Gives one order to each selected object or fleet and returns true when at least one item took
// it. Fleets are not passed skip_if_there_and_idle, so that flag affects single objects only.
bool TOrder_Entry::Create_Order(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                                std::int32_t target, bool skip_if_there_and_idle,
                                bool skip_if_immobile, bool skip_if_there) {
  Create_Order_Debug_Line(kind);
  const TSelected_Items items = m_screen.Get_Selected_Items();
  // The result is gathered with |=, which still makes the call on its right once given is true. A
  // short-circuiting || would stop giving orders after the first success.
  bool given = false;
  for (std::size_t n = 0; n < items.Kinds.size() && n < items.Ids.size(); ++n) {
    if (items.Kinds[n] == Selected_Object_Item) {
      if (TSpace_Object* object = Selected_Space_Object(items.Ids[n]))
        given |= m_order_object(*object, kind, system, sector, target, skip_if_there_and_idle,
                                skip_if_immobile, skip_if_there);
    } else if (items.Kinds[n] == Selected_Fleet_Item) {
      if (TFleet* fleet = Selected_Fleet_Of_Current_Empire(items.Ids[n]))
        given |=
            m_order_fleet(*fleet, kind, system, sector, target, skip_if_immobile, skip_if_there);
    }
  }
  return given;
}

bool TOrder_Entry::m_order_object(TSpace_Object& object, std::uint8_t kind, std::int32_t system,
                                  std::int32_t sector, std::int32_t target,
                                  bool skip_if_there_and_idle, bool skip_if_immobile,
                                  bool skip_if_there) {
  TOrders_List* orders = object.Get_Orders();
  if (!orders) return false;
  // The place is where the object stands now, not where the orders already queued would take it.
  const bool there = object.System == system && object.Sector == sector;
  // The kind is settled before anything else looks at it, so the queue receives the converted
  // kind.
  kind = Order_Kind_For_Place(kind, there);
  // The skip flags concern move orders only; other kinds are appended whatever the place or speed.
  if (kind == ORDER_MOVETO) {
    if (skip_if_there && there) return false;
    if (skip_if_immobile && object.Get_Movement_Maximum() == 0) return false;
    // An object already there with an empty queue has nothing to gain from the move. With orders
    // waiting, the move is still appended, since those orders may take it elsewhere first.
    if (skip_if_there_and_idle && there && orders->Get_Count() == 0) return false;
  }
  orders->Add_Order(kind, system, sector, target);
  // Changed is set with each order added to an object's queue here, and it is not set when the
  // order was skipped.
  object.Changed = 1;
  return true;
}

// The fleet counterpart of m_order_object: the fleet's own System and Location decide whether it
// is there, and the fleet passes the command on itself. The result is true once no skip rule
// applies.
bool TOrder_Entry::m_order_fleet(TFleet& fleet, std::uint8_t kind, std::int32_t system,
                                 std::int32_t sector, std::int32_t target, bool skip_if_immobile,
                                 bool skip_if_there) {
  const bool there = fleet.System == system && fleet.Location == sector;
  kind = Order_Kind_For_Place(kind, there);
  if (kind == ORDER_MOVETO) {
    if (skip_if_there && there) return false;
    if (skip_if_immobile && Fleet_Movement_Maximum(fleet) == 0) return false;
  }
  fleet.Apply_Tactical_Command(kind, system, sector, target);
  return true;
}

// Appends the order with all its extra values just as given. Unlike Create_Order it has no skip
// rules and does not turn an attack on the item's own sector into kind 4.
bool TOrder_Entry::Create_Order_Full(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                                     std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                                     std::int32_t value_1, std::int32_t value_2,
                                     const std::string& text) {
  Create_Order_Debug_Line(kind);
  const TSelected_Items items = m_screen.Get_Selected_Items();
  bool given = false;
  for (std::size_t n = 0; n < items.Kinds.size() && n < items.Ids.size(); ++n) {
    if (items.Kinds[n] == Selected_Object_Item) {
      TSpace_Object* object = Selected_Space_Object(items.Ids[n]);
      TOrders_List* orders = object ? object->Get_Orders() : nullptr;
      // Without a queue nothing is added, and the item does not count towards the result.
      if (!orders) continue;
      orders->Add_Order_Full(kind, system, sector, target, flag_1, flag_2, value_1, value_2, text);
      object->Changed = 1;
      given = true;
    } else if (items.Kinds[n] == Selected_Fleet_Item) {
      if (TFleet* fleet = Selected_Fleet_Of_Current_Empire(items.Ids[n])) {
        fleet->Add_Order_Full(kind, system, sector, target, flag_1, flag_2, value_1, value_2, text);
        given = true;
      }
    }
  }
  return given;
}

void TOrder_Entry::m_population_pick_up() {
  constexpr std::uint8_t Pick_Up_Order = 8;
  Create_Order_Debug_Line(Pick_Up_Order);
  const TSelected_Items items = m_screen.Get_Selected_Items();
  for (std::size_t n = 0; n < items.Kinds.size() && n < items.Ids.size(); ++n) {
    if (items.Kinds[n] == Selected_Object_Item) {
      TSpace_Object* object = Selected_Space_Object(items.Ids[n]);
      TOrders_List* orders = object ? object->Get_Orders() : nullptr;
      // Objects that cannot carry population are left out, so a mixed selection gives the order
      // only to those that can.
      if (!orders || !Holds_Population(*object)) continue;
      // The cargo class travels in the place that Create_Order_Full calls flag_1. System, sector
      // and target are all 0, so the order names no place or object.
      orders->Add_Order_Full(Pick_Up_Order, 0, 0, 0, Cargo_Kind::Population, 0, 0, 0, {});
      object->Changed = 1;
    } else if (items.Kinds[n] == Selected_Fleet_Item) {
      TFleet* fleet = Selected_Fleet_Of_Current_Empire(items.Ids[n]);
      if (fleet && Fleet_Holds_Population(*fleet))
        fleet->Add_Order_Full(Pick_Up_Order, 0, 0, 0, Cargo_Kind::Population, 0, 0, 0, {});
    }
  }
}

void TOrder_Entry::Get_First_Selected_Item(std::int32_t& object_id, std::int32_t& fleet_id) {
  // Both ids are cleared first, so at most one of them is nonzero on return. An empty selection,
  // or a first item of another kind, leaves both at 0.
  object_id = fleet_id = 0;
  const TSelected_Items items = m_screen.Get_Selected_Items();
  if (items.Kinds.empty() || items.Ids.empty()) return;
  if (items.Kinds.front() == Selected_Object_Item) object_id = items.Ids.front();
  if (items.Kinds.front() == Selected_Fleet_Item) fleet_id = items.Ids.front();
}

void TOrder_Entry::Get_First_Selected_Object(std::int32_t& object_id) {
  std::int32_t fleet_id = 0;
  Get_First_Selected_Item(object_id, fleet_id);
  // With no fleet in first place, object_id already holds the answer, which may be 0. A selected
  // fleet is represented by its first member, and one that cannot be found gives 0.
  if (fleet_id == 0) return;
  const TFleet* fleet = Selected_Fleet_Of_Current_Empire(fleet_id);
  object_id = fleet ? fleet->Get_First_Member_Id() : 0;
}

// Applies one command to each selected item: 1 makes it dormant, 2 wakes it, 3 toggles the flag, 4
// clears the orders, 5 toggles repeating, and 6 clears the orders only when fewer than two are
// queued.
void TOrder_Entry::Give_Set_Command(int command) {
  Write_Order_Entry_Debug_Line("Give_Set_Command(" + std::to_string(command) + ") - Start");
  const TSelected_Items items = m_screen.Get_Selected_Items();
  for (std::size_t n = 0; n < items.Kinds.size() && n < items.Ids.size(); ++n) {
    if (items.Kinds[n] == Selected_Object_Item) {
      TSpace_Object* object = Selected_Space_Object(items.Ids[n]);
      if (!object) continue;
      object->Changed = 1;
      if (command == 1) object->Go_Dormant();
      if (command == 2) object->Wake_Up();
      if (command == 3) object->Set_Flagged(object->Is_Flagged() ? 0 : 1);
      TOrders_List* orders = object->Get_Orders();
      // Commands 1 to 3 are already done here, so an object without a queue still obeys them.
      if (!orders) continue;
      // With command 6 a queue of 0 or 1 orders is cleared, while one of 2 or more is left alone.
      if (command == 4 || (command == 6 && orders->Get_Count() < 2)) orders->Clear();
      // Each item flips its own setting, so a mixed selection stays mixed: one repeating and one
      // not simply change places.
      if (command == 5) orders->Set_Repeat(!orders->Get_Repeat());
    } else if (items.Kinds[n] == Selected_Fleet_Item) {
      TFleet* fleet = Selected_Fleet_Of_Current_Empire(items.Ids[n]);
      if (!fleet) continue;
      if (command == 1) fleet->Members_Go_Dormant();
      if (command == 2) fleet->Members_Wake_Up();
      if (command == 3) fleet->Toggle_Flagged();
      const TOrders_List* orders = fleet->Get_Orders();
      // Command 4 clears a fleet's orders without needing the queue pointer; command 6 must read
      // the count and so tests it first.
      if (command == 4 || (command == 6 && orders && orders->Get_Count() < 2))
        fleet->Clear_Orders();
      if (command == 5) fleet->Set_Orders_Repeat(!fleet->Has_Repeating_Orders());
    }
  }
  // The report is refreshed once, after the last item, so that it shows the finished state.
  Request_Ship_List_Report_Refresh();
}
