// Phase execution: the turn-based body (one group of the moving player per
// step), the simultaneous body (every object whose credit allows a step),
// the walk through one object's order queue, and the gathering of the group
// that carries out one order.

#include <algorithm>
#include <array>
#include <vector>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Shpptlst.h"

std::unique_ptr<TLongintList> Turn_Based_Pending_Objects;
std::unique_ptr<TSpace_Object_Pointer_List> Turn_Based_Group;
std::int32_t Extra_Movement_Points = 0;

namespace {

constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;
// Order executions one object may run in one call.
constexpr int Order_Execution_Limit = 21;

// Whether movement debug lines are written: the lines made for each order
// are only put together then.
bool Debugging() {
  return Debug_Flags[Movement_Debug_Switch];
}

void Debug_Line(const std::string& text) {
  if (Debugging()) Write_Debug_Log_Line(Movement_Debug_Category, text);
}

std::string Object_Text(const TSpace_Object& object) {
  return object.Get_Name() + "(" + Int_To_Text(object.Id) + ")";
}

TSpace_Object* Find_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

TEmpire* Find_Empire(std::int32_t id) {
  return Empire_List && id > 0 ? Empire_List->Get_Empire(id) : nullptr;
}

// The fleet the object belongs to, when its owner exists and the fleet is in
// use.
TFleet* Phase_Fleet_Of(const TSpace_Object& object) {
  TEmpire* empire = Find_Empire(object.Get_Owner_Empire());
  const std::uint16_t fleet = object.Get_Fleet();
  if (!empire || fleet == 0 || !empire->Get_Fleets().Is_Fleet_In_Use(fleet)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(fleet);
}

const TOrder* First_Order(const TOrders_List* orders) {
  return orders ? orders->Get_Order(1) : nullptr;
}

bool First_Order_Is_Instant(const TOrders_List* orders) {
  const TOrder* first = First_Order(orders);
  return first && Is_Instant_Order(first->Type);
}

// A colony runs its queue even while empty of orders (its checks are its
// own); any other object only with orders queued. Never twice in a phase.
bool May_Run_Queue(const TSpace_Object& object, const TOrders_List* orders) {
  if (!orders || orders->Get_Phase_Flag() != 0) return false;
  return object.Is_Colonized() || orders->Get_Count() > 0;
}

// Runs the block as the owner's turn: the owner is the current empire for
// its duration.
template <typename F>
void As_Owner(const TSpace_Object& object, F act) {
  const std::int16_t saved = Current_Empire_Number;
  Current_Empire_Number = static_cast<std::int16_t>(object.Get_Owner_Empire());
  act();
  Current_Empire_Number = saved;
}

// Whether the listed object may join the lead's group for this step.
bool Joins_Group(const TSpace_Object& lead, const TSpace_Object& other) {
  const TOrder* lead_order = First_Order(lead.Get_Orders());
  const TOrder* order = First_Order(other.Get_Orders());
  return &other != &lead && lead_order && order &&
         other.Get_Owner_Empire() == lead.Get_Owner_Empire() && other.System == lead.System &&
         other.Sector == lead.Sector && other.Get_Fleet() == lead.Get_Fleet() &&
         order->Equals(*lead_order) &&
         (other.Get_Movement_Left() > 0 || Is_Instant_Order(order->Type));
}

void Build_Turn_Based_Group(const TSpace_Object& lead) {
  Turn_Based_Group->Clear();
  for (std::int32_t n = 2; n <= Turn_Based_Pending_Objects->Count(); ++n) {
    TSpace_Object* other = Find_Object(Turn_Based_Pending_Objects->Get_Item(n));
    if (other && Joins_Group(lead, *other)) Turn_Based_Group->Add(other);
  }
}

void Remove_Pending(std::int32_t id) {
  if (const std::int32_t index = Turn_Based_Pending_Objects->Index_Of(id); index > 0)
    Turn_Based_Pending_Objects->Delete(index);
}

// Takes the lead, or its whole fleet, off the list once it is done for the
// turn. A lead stays for another step only while it makes progress: it
// stepped, or finished an order of a queue that does not repeat (so the
// queue shrinks); otherwise a waiting order would hold the loop forever.
void Retire_Lead(std::int32_t lead_id, TFleet* fleet, std::uint8_t result, bool stepped) {
  const TSpace_Object* lead = Find_Object(lead_id);
  const TOrders_List* orders = lead ? lead->Get_Orders() : nullptr;
  const bool progress = stepped || (result == Order_Result_Done && orders && !orders->Get_Repeat());
  const bool stopped = result == Order_Result_Failed || result == Order_Result_Not_Now || !progress;
  if (fleet) {
    std::uint16_t left = 0, maximum = 0;
    fleet->Get_Movement(left, maximum);
    if (left > 0 && !stopped && lead) return;
    TLongintList members;
    fleet->Get_Member_Ids(members, false);
    for (std::int32_t n = 1; n <= members.Count(); ++n) Remove_Pending(members.Get_Item(n));
    Remove_Pending(lead_id);
    return;
  }
  if (!lead || lead->Get_Movement_Left() == 0 || stopped) Remove_Pending(lead_id);
}

// One step of the first listed object with its group.
bool Turn_Based_Step() {
  const std::int32_t lead_id = Turn_Based_Pending_Objects->Get_Item(1);
  TSpace_Object* lead = Find_Object(lead_id);
  TFleet* fleet = lead ? Phase_Fleet_Of(*lead) : nullptr;
  std::uint16_t left = lead ? lead->Get_Movement_Left() : 0, maximum = 0;
  if (fleet) fleet->Get_Movement(left, maximum);
  TOrders_List* orders = fleet ? fleet->Get_Orders() : lead ? lead->Get_Orders() : nullptr;
  const bool only_instant = left == 0 && orders;
  if (!lead || (only_instant && !First_Order_Is_Instant(orders))) {
    if (lead) Report_Warp_Waiting(*lead, First_Order(orders));
    Turn_Based_Pending_Objects->Delete(1);
    return false;
  }
  Debug_Line("m_Turn_Based_Execute_Orders_For_Phase - " + Object_Text(*lead));
  Build_Turn_Based_Group(*lead);
  const std::uint16_t remembered = lead->Get_Movement_Left();
  lead->Set_Movement_Left(1, false);
  Turn_Based_Group->Set_All_Movement_Left(1, false);
  std::uint8_t result = Order_Result_Failed;
  bool stepped = false;
  As_Owner(*lead, [&] {
    if (May_Run_Queue(*lead, orders))
      result = Execute_Individual_Object_Orders(lead_id, only_instant);
    for (std::int32_t n = 1; n <= Turn_Based_Group->Get_Count(); ++n) {
      const TSpace_Object* member = Turn_Based_Group->Get_Member(n);
      if (member->Get_Fleet() == 0) Execute_Individual_Object_Orders(member->Id, only_instant);
    }
    lead = Find_Object(lead_id);
    stepped = lead && lead->Get_Movement_Left() == 0;
  });
  if (lead) {
    lead->Set_Movement_Left(
        static_cast<std::uint16_t>(remembered + std::max(Extra_Movement_Points, 0)), true);
    if (stepped) lead->Use_Movement_Point();
  }
  Extra_Movement_Points = 0;
  Turn_Based_Group->Restore_Movement_Left(true);
  if (stepped) Turn_Based_Group->Use_Movement_Point_All();
  Retire_Lead(lead_id, fleet, result, stepped);
  return true;
}

// Members keep the movement left of the one that acted for the fleet, even
// above their own maximum: the fleet's pace is the credit of its slowest
// member, and a member held at its maximum would lose a step the others
// take.
void Set_Members_Movement_Left(const TFleet& fleet, std::uint16_t value) {
  std::vector<TSpace_Object*> members;
  fleet.Get_Members(members);
  for (TSpace_Object* member : members) member->Set_Movement_Left(value, true);
}

// The object's own step in a simultaneous phase, then its movement and
// credit bookkeeping (for a fleet, every member's).
bool Simultaneous_Step(TSpace_Object& object) {
  const std::int32_t id = object.Id;
  const std::uint16_t remembered = object.Get_Movement_Left();
  object.Set_Movement_Left(1, false);
  bool acted = false, stepped = false;
  As_Owner(object, [&] {
    if (May_Run_Queue(object, object.Get_Orders())) {
      if (Debugging())
        Debug_Line("m_Simultaneous_Execute_Orders_For_Phase - " + Object_Text(object));
      Execute_Individual_Object_Orders(id, false);
      acted = true;
    }
  });
  // Only the orders run may have removed the object or changed the registry.
  TSpace_Object* after = acted ? Find_Object(id) : &object;
  if (!after) return acted;
  stepped = after->Get_Movement_Left() == 0;
  if (TFleet* fleet = Phase_Fleet_Of(*after)) {
    Set_Members_Movement_Left(*fleet, remembered);
    fleet->Members_Spend_Movement_Credit();
    if (stepped) fleet->Members_Use_Movement_Point();
  } else {
    after->Set_Movement_Left(
        static_cast<std::uint16_t>(remembered + std::max(Extra_Movement_Points, 0)), true);
    after->Spend_Movement_Credit();
    if (stepped) after->Use_Movement_Point();
  }
  Extra_Movement_Points = 0;
  return acted;
}

// Applies one order's result to the queue (every member's, for a fleet).
void Apply_Result(std::uint8_t result, TOrders_List& orders, TFleet* fleet, std::uint16_t index) {
  if (result == Order_Result_Done) {
    if (orders.Get_Repeat())
      fleet ? fleet->Advance_Orders() : orders.Advance_Current_Index();
    else
      fleet ? fleet->Delete_Order(index) : orders.Delete_Order(index);
  } else if (result == Order_Result_Failed) {
    fleet ? fleet->Clear_Orders() : orders.Clear();
  }
}

}  // namespace

bool Is_Instant_Order(std::uint8_t type) {
  static constexpr std::array<std::uint8_t, 33> Instant = {
      8,  9,  10, 25, 30, 34, 35, 42, 43, 44, 45, 46, 48, 49, 50, 51, 52,
      58, 64, 65, 66, 67, 69, 71, 72, 73, 74, 75, 77, 79, 0,  0,  0};
  return type != 0 && std::find(Instant.begin(), Instant.end(), type) != Instant.end();
}

void Free_Turn_Based_Lists() {
  Turn_Based_Pending_Objects.reset();
  Turn_Based_Group.reset();
}

bool m_Turn_Based_Execute_Orders_For_Phase() {
  Debug_Line("m_Turn_Based_Execute_Orders_For_Phase - Start");
  Extra_Movement_Points = 0;
  Movement_Phase = 1;
  if (!Turn_Based_Pending_Objects) {
    Turn_Based_Pending_Objects = std::make_unique<TLongintList>();
    Turn_Based_Group = std::make_unique<TSpace_Object_Pointer_List>();
    if (Space_Object_List)
      Space_Object_List->Get_Object_IDs_With_Orders(
          *Turn_Based_Pending_Objects, Movement_Loop_Player, Movement_Object_Filter.get());
    Movement_Progress_Total = 3 * Turn_Based_Pending_Objects->Count();
  }
  const bool acted = Turn_Based_Pending_Objects->Count() > 0 && Turn_Based_Step();
  if (Turn_Based_Pending_Objects->Count() == 0) {
    Movement_Phase = Movement_Phase_Count;
    Movement_Progress_Count = Movement_Progress_Total;
    Free_Turn_Based_Lists();
  }
  Debug_Line("m_Turn_Based_Execute_Orders_For_Phase - End");
  return acted;
}

bool m_Simultaneous_Execute_Orders_For_Phase() {
  Debug_Line("m_Simultaneous_Execute_Orders_For_Phase - Start");
  bool acted = false;
  TLongintList ready;
  if (Space_Object_List)
    Space_Object_List->Get_Object_IDs_With_Movement_Credit(
        ready, static_cast<std::uint8_t>(Movement_Phase), Movement_Loop_Player);
  for (std::int32_t n = 1; n <= ready.Count(); ++n) {
    const std::int32_t id = ready.Get_Item(n);
    TSpace_Object* object = Find_Object(id);
    if (!object ||
        (Movement_Loop_Player != 0 && object->Get_Owner_Empire() != Movement_Loop_Player) ||
        (Movement_Object_Filter && Movement_Object_Filter->Index_Of(id) <= 0))
      continue;
    acted = Simultaneous_Step(*object) || acted;
  }
  Debug_Line("m_Simultaneous_Execute_Orders_For_Phase - End");
  return acted;
}

std::uint8_t Execute_Individual_Object_Orders(std::int32_t object_id, bool only_instant) {
  if (Debugging())
    Debug_Line("Execute_Individual_Object_Orders(sobj_id: " + Int_To_Text(object_id) + ") - Start");
  TSpace_Object* object = Find_Object(object_id);
  if (!object) return Order_Result_In_Progress;
  const std::uint16_t owner = object->Get_Owner_Empire();
  TFleet* fleet = Phase_Fleet_Of(*object);
  TOrders_List* orders = object->Get_Orders();
  if (!object->Is_Order_Holder() || !orders || orders->Get_Count() == 0) return Order_Result_Failed;
  if (Orders_Shown_To_Player() && object->System != Current_System_Number) {
    Current_System_Number = object->System;
    Current_Sector_Number = object->Sector;
  }
  if (!orders->Get_Repeat()) fleet ? fleet->Set_Current_Order(1) : orders->Set_Current_Index(1);
  std::uint8_t result = Order_Result_In_Progress;
  for (int run = 0; run < Order_Execution_Limit; ++run) {
    if (orders->Get_Current_Index() > orders->Get_Count()) orders->Set_Current_Index(1);
    const std::uint16_t index = orders->Get_Current_Index();
    const TOrder order = *orders->Get_Order(index);
    if (Debugging()) {
      Debug_Line(" - curr_obj.id = " + Int_To_Text(object_id));
      Debug_Line(" - curr_order  = " + order.Get_Description(false, owner));
    }
    if (only_instant && !Is_Instant_Order(order.Type)) return Order_Result_In_Progress;
    result = fleet ? Execute_Individual_Order_For_Object(0, fleet->Id, owner, order)
                   : Execute_Individual_Order_For_Object(object_id, 0, 0, order);
    if (Debugging()) Debug_Line(" - order_result = " + Int_To_Text(result));
    object = Find_Object(object_id);
    orders = object ? object->Get_Orders() : nullptr;
    if (!orders || object->Get_Owner_Empire() != owner) return Order_Result_Failed;
    fleet = Phase_Fleet_Of(*object);
    Apply_Result(result, *orders, fleet, index);
    if (result == Order_Result_Failed || result == Order_Result_In_Progress ||
        orders->Get_Count() == 0)
      break;
    if (result == Order_Result_Done && !Is_Instant_Order(order.Type)) break;
  }
  return result;
}

std::uint8_t Execute_Individual_Order_For_Object(std::int32_t object_id, std::int32_t fleet_id,
                                                 std::uint16_t owner, const TOrder& order) {
  if (Debugging()) {
    Debug_Line("Execute_Individual_Order_For_Object(sobj_id:  " + Int_To_Text(object_id) +
               ") - Start");
    Debug_Line("                                    fleet_id: " + Int_To_Text(fleet_id) + ")");
  }
  TSpace_Object_Pointer_List group;
  TSpace_Object* object = nullptr;
  if (fleet_id != 0) {
    Debug_Line(" - fleet");
    TEmpire* empire = Find_Empire(owner);
    TFleet* fleet = empire ? empire->Get_Fleets().Get_Fleet(fleet_id) : nullptr;
    std::vector<TSpace_Object*> members;
    if (fleet) fleet->Get_Members(members);
    for (TSpace_Object* member : members) group.Add(member);
  } else if ((object = Find_Object(object_id))) {
    Debug_Line(" - object");
    group.Add(object);
    owner = object->Get_Owner_Empire();
  }
  const TEmpire* empire = Find_Empire(owner);
  if (object && empire && empire->Is_Computer_Controlled()) {
    Debug_Line(" - comp player ships");
    for (TSpace_Object* other : Space_Object_List->Get_System_Objects(object->System)) {
      const TOrder* first = First_Order(other->Get_Orders());
      if (other != object && other->Sector == object->Sector &&
          other->Get_Owner_Empire() == owner && other->Is_Order_Holder() && first &&
          first->Equals(order))
        group.Add(other);
    }
  }
  if (Debugging()) Debug_Line(" - obj_list.count = " + Int_To_Text(group.Get_Count()));
  if (group.Get_Count() == 0) return Order_Result_Failed;
  Debug_Line(" - Set_Attempted_To_Execute");
  group.Set_Attempted(true);
  const std::uint8_t result = Execute_Individual_Order(group, order);
  Debug_Line("Execute_Individual_Order_For_Object - End");
  return result;
}
