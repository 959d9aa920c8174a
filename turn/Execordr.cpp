// The dispatch of one order to the routine of its type, with the translation
// of the routine's answer into an order result.

#include "turn/Execordr.h"

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/ExecMnip.h"
#include "turn/Execordr_Cargo.h"
#include "turn/Execordr_Failures.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_SectorIssues.h"
#include "turn/Execordr_Service.h"
#include "turn/Shpptlst.h"

namespace {

// The switch indexes Debug_Flags, while the category is what Write_Debug_Log_Line receives. They
// are separate numbers, so changing one does not change the other.
constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;

// The one rule by which move-step answers become order results.
std::uint8_t Move_Result(std::uint8_t move) {
  // A step taken keeps the order current, and a lack of movement leaves it waiting. Arrival and
  // nothing to do both reach the default, so the next order gets its turn. A move answer must not
  // be returned raw: 2 is a step taken here but a failure among the order results, and would clear
  // the queue.
  switch (move) {
    case Move_Stepped:
      return Order_Result_In_Progress;
    case Move_No_Route:
    case Move_Building:
      return Order_Result_Failed;
    case Move_No_Movement:
      return Order_Result_Not_Now;
    default:
      return Order_Result_Done;
  }
}

// The waypoint is read from the empire of Current_Empire_Number at each execution, so the group
// heads for wherever it is set at that moment.
std::uint8_t Move_To_Waypoint(TSpace_Object_Pointer_List& group, std::int32_t number) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  // The range test stands before Is_Waypoint_Set, so a number outside 1 to Waypoint_Count reaches
  // neither that call nor Get_Waypoint.
  if (!empire || number < 1 || number > Waypoint_Count || !empire->Is_Waypoint_Set(number))
    return Order_Result_Failed;
  const TWaypoint& waypoint = empire->Get_Waypoint(number);
  return Move_Result(Execute_Move_Order(group, waypoint.System_Id, waypoint.Location, false));
}

// Chooses anew at each execution between striking and closing in, since the target's place is read
// from the live object and not from the order.
std::uint8_t Attack_Object(TSpace_Object_Pointer_List& group, std::int32_t target_id) {
  const TSpace_Object* first = group.Get_Member(1);
  const TSpace_Object* target =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(target_id) : nullptr;
  // A target that is gone, has the group's own owner or is an uncolonized planet ends the order as
  // done, not failed, so the orders queued behind it are kept.
  if (!first || !target || target->Get_Owner_Empire() == first->Get_Owner_Empire() ||
      (target->Get_Kind() == Space_Object_Kind::Planet && !target->Is_Colonized()))
    return Order_Result_Done;
  // The attack routine already answers with an order result, so nothing is translated here.
  if (first->System == target->System && first->Sector == target->Sector)
    return Execute_Attack_Sector_Order(group, target->System, target->Sector);
  // Arrival is answered as in progress, so the order stays current and its next execution finds
  // both in one sector and attacks. Move_Result would turn Move_Arrived into done and end the
  // order before the attack.
  const std::uint8_t move = Execute_Move_Order(group, target->System, target->Sector, true);
  return move == Move_No_Route || move == Move_Building ? Order_Result_Failed
                                                        : Order_Result_In_Progress;
}

// A warp order that does not start says why: a refusal as every order's
// failure, a wait for movement only to the person who gave it.
constexpr TFailure_Report Warp_Report{51, 42, true};
constexpr int Warp_Waits_Word = 52, Warp_Unusable_Word = 53, Warp_Building_Word = 54;
constexpr int Warp_Ship_Placeholder = 14;

void Report_Warp(const TSpace_Object& object, int word) {
  Report_Order_Failure(object, Warp_Report,
                       Log_Word(word, Warp_Ship_Placeholder, object.Get_Name()));
}

void Report_Warp_Wait(const TSpace_Object& object) {
  if (Orders_Shown_To_Player()) Report_Warp(object, Warp_Waits_Word);
}

// Works on the raw warp answer and hands it on unchanged. It has to run before Warp_Result, which
// folds an unusable point and a busy construction queue into one failure, after which the right
// text could no longer be chosen. Only the first member is named in the report.
std::uint8_t Reported_Warp(const TSpace_Object_Pointer_List& group, std::uint8_t warp) {
  const TSpace_Object* first = group.Get_Member(1);
  if (!first) return warp;
  if (warp == Warp_No_Movement) Report_Warp_Wait(*first);
  if (warp == Warp_Unusable) Report_Warp(*first, Warp_Unusable_Word);
  if (warp == Warp_Building) Report_Warp(*first, Warp_Building_Word);
  return warp;
}

std::uint8_t Warp_Result(std::uint8_t warp) {
  // Ready and started both reach the default: once the group is on its way the warp order is over
  // and the next one becomes current.
  switch (warp) {
    case Warp_Unusable:
    case Warp_Building:
      return Order_Result_Failed;
    case Warp_No_Movement:
      return Order_Result_Not_Now;
    default:
      return Order_Result_Done;
  }
}

std::uint8_t Explore_Result(std::uint8_t explore) {
  // The value 3 falls to the default here, unlike in Move_Result: exploring answers it when every
  // sector is observed, which completes the order instead of clearing the queue.
  switch (explore) {
    case Explore_Failed:
      return Order_Result_Failed;
    case Move_No_Movement:
      return Order_Result_Not_Now;
    case Move_Stepped:
      return Order_Result_In_Progress;
    default:
      return Order_Result_Done;
  }
}

std::uint8_t Colonize_Result(std::uint8_t colonize) {
  // Colonizing has its own numbering: 5 means in progress here, while among the move answers 5 is
  // Move_Building, a failure. The translators are therefore not interchangeable.
  switch (colonize) {
    case 5:
      return Order_Result_In_Progress;
    case Colonize_No_Movement:
      return Order_Result_Not_Now;
    case Colonize_Failed:
    case Colonize_No_Colonist:
    case 4:
    case Colonize_Colonized:
    case Colonize_Barred:
      return Order_Result_Failed;
    default:
      return Order_Result_Done;
  }
}

// A drop that failed, found nothing to drop or found no room clears the
// queue.
std::uint8_t Dropped(std::uint8_t drop) {
  // A drop answers 2 for failed, 3 for nothing to drop and 4 for no space. Passed on raw, 3 would
  // read as Order_Result_Not_Now and leave the order waiting.
  return drop >= 2 && drop <= 4 ? Order_Result_Failed : Order_Result_Done;
}

// Routines with answer codes of their own go through a translator above, those that already speak
// in order results are returned directly, and where the answer is discarded the order is done. A
// new case must pick the right one of these, because the numbers overlap.
std::uint8_t Dispatch(TSpace_Object_Pointer_List& group, const TOrder& order) {
  switch (order.Type) {
    case ORDER_MOVETO:
      return Move_Result(Execute_Move_Order(group, order.System, order.Location, false));
    case ORDER_MOVE_TO_WAYPOINT:
      return Move_To_Waypoint(group, order.Target);
    case ORDER_MOVE_TO_ATTACK:
      // An empty group is answered as having no route, which Move_Result turns into a failure,
      // without calling the move routine.
      return Move_Result(group.Get_Count() == 0
                             ? Move_No_Route
                             : Execute_Move_Order(group, order.System, order.Location, true));
    case ORDER_ATTACK_SECTOR:
      return Execute_Attack_Sector_Order(group, order.System, order.Location);
    case ORDER_WARP:
      // The report sits inside the translation so that it still sees the warp's own answer.
      return Warp_Result(Reported_Warp(group, Execute_Warp_Order(group, order.Target)));
    case ORDER_ATTACK_OBJECT:
      return Attack_Object(group, order.Target);
    case ORDER_SENTRY:
      // An answer of 1 means nothing has disturbed the sentry, so the order stays; 2 ends it and
      // lets the next order start.
      return Check_Sentry(group) == 1 ? Order_Result_Not_Now : Order_Result_Done;
    // Only the low 16 bits of the target name the fleet: a target of 65541 gives fleet 5.
    case ORDER_JOIN_FLEET:
      return Move_Result(
          Execute_Join_Fleet_Order(group, order.Target & 0xFFFF, order.Value_1, order.Value_2));
    case ORDER_EXPLORE_SYSTEM:
      return Explore_Result(Execute_Explore_System_Order(group, order.System));
    case ORDER_COLONIZE:
      return Colonize_Result(Execute_Colonize_Order(group, order.Target));
    case ORDER_PICK_UP_CARGO:
      // The pick-up's answer is discarded, so the order is done and not tried again even when a
      // member had no space.
      Execute_Pick_Up_Cargo_Order(group, order.Flag_1, order.Flag_2, order.Target, order.Value_1);
      return Order_Result_Done;
    case ORDER_DROP_CARGO:
      return Dropped(
          Execute_Drop_Cargo_Order(group, order.Flag_1, order.Flag_2, order.Target, order.Value_1));
    case ORDER_LAUNCH_CARGO:
      Execute_Launch_Cargo_Order(group, order.Flag_1, order.Flag_2);
      return Order_Result_Done;
    case ORDER_RECOVER_UNITS:
      Execute_Recover_Units_Order(group, order.Flag_1, order.Flag_2);
      return Order_Result_Done;
    case ORDER_PICK_UP_CARGO_ITEM:
      Execute_Pick_Up_Cargo_Item_Order(group, order.Target, order.Value_1, order.Value_2);
      return Order_Result_Done;
    case ORDER_DROP_CARGO_ITEM:
      return Dropped(
          Execute_Drop_Cargo_Item_Order(group, order.Target, order.Value_1, order.Value_2));
    case ORDER_LAUNCH_CARGO_ITEM:
      Execute_Launch_Cargo_Item_Order(group, order.Value_1);
      return Order_Result_Done;
    case ORDER_TAKE_CARGO_ITEM:
      Execute_Take_Cargo_Item_Order(group, order.Target, order.Value_1);
      return Order_Result_Done;
    // Here the target field carries the stop distance, not an object: 2 means that arriving within
    // two sectors of the place is enough.
    case ORDER_MOVETO_WITHIN:
      return Move_Result(
          Execute_Move_Order_Within(group, order.System, order.Location, order.Target, false));
    // These types share one routine, which gets the whole order, type included, and answers with
    // an order result.
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 60:
    case 61:
    case 62:
    case 63:
    case 66:
      return Execute_Manipulation_Order_Result(group, order);
    // The service orders are done whatever their routines answer.
    case ORDER_REFIT:
      Execute_Refit_Order(group, order.Target);
      return Order_Result_Done;
    case ORDER_DEACTIVATE:
      Execute_Deactivate_Order(group);
      return Order_Result_Done;
    case ORDER_REACTIVATE:
      Execute_Reactivate_Order(group);
      return Order_Result_Done;
    case ORDER_DISBAND:
      Execute_Disband_Order(group);
      return Order_Result_Done;
    case ORDER_SCUTTLE:
      Execute_Scuttle_Order(group);
      return Order_Result_Done;
    case ORDER_USE_COMPONENT:
      Execute_Use_Component_Order(group, order.Target);
      return Order_Result_Done;
    case ORDER_SCRAP:
      Execute_Scrap_Order(group);
      return Order_Result_Done;
    case ORDER_ANALYZE:
      Execute_Analyze_Order(group);
      return Order_Result_Done;
    case ORDER_ABANDON_COLONY:
      Execute_Abandon_Colony_Order(group, order.Target == 1);
      return Order_Result_Done;
    case ORDER_CONVERT_RESOURCES:
      Execute_Convert_Resources_Order(group, order.Flag_1, order.Flag_2, order.Value_1);
      return Order_Result_Done;
    // A type without a case counts as done, so it cannot hold up the orders behind it.
    default:
      return Order_Result_Done;
  }
}

}  // namespace

std::uint8_t Execute_Individual_Order(TSpace_Object_Pointer_List& group, const TOrder& order) {
  // The switch is read once, so a Start line gets its End line even if the flag changes during the
  // dispatch. The name is built only when it will be logged.
  const bool logged = Debug_Flags[Movement_Debug_Switch];
  const std::string name = logged ? Order_Type_Name(order.Type) : std::string();
  if (logged)
    Write_Debug_Log_Line(Movement_Debug_Category,
                         "Execute_Individual_Order(order: " + name + ") - Start");
  const std::uint8_t result = Dispatch(group, order);
  if (logged)
    Write_Debug_Log_Line(Movement_Debug_Category,
                         "Execute_Individual_Order(order: " + name + ") - End");
  return result;
}

void Report_Warp_Waiting(const TSpace_Object& object, const TOrder* first_order) {
  // Gives the same message as a warp that was tried and found no movement. An object without
  // orders passes null and gets none.
  if (first_order && first_order->Type == ORDER_WARP) Report_Warp_Wait(object);
}
