// TDC_Main_Ship_List: the order-path preview: the walk over the shown fleet's
// or object's queue that turns moves into markers and lines with the turn
// each place is reached, and the game's route finder behind it.
#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Ship_List.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/PathFind.h"

namespace {

using TPath_Place = std::pair<std::int32_t, std::int32_t>;

// Order types that add nothing to the drawn path but still let the walk check its turn counter. Of
// these, only 4 and 6 cost a movement point. Types neither listed here nor handled by the walk
// itself are passed over.
bool Path_Uses_Movement_Only(std::uint8_t type) {
  switch (type) {
    case 4:
    case 6:
    case 8:
    case 9:
    case 10:
    case 25:
    case 34:
    case 35:
    case 52:
    case 64:
    case 65:
    case 72:
    case 73:
    case 74:
    case 75:
      return true;
    default:
      return type >= 42 && type <= 47;
  }
}

TEmpire* Path_Empire(std::int32_t number) {
  if (!Empire_List || number < 1 || number > Empire_List->Count()) return nullptr;
  return Empire_List->Get_Empire(number);
}

// The turn counter of the walk: movement points left in the turn.
struct TPath_Clock {
  // Turn 0 is the present turn. Per_Turn is what Movement is refilled with when a new turn begins.
  std::int32_t Turn = 0, Movement = 0, Per_Turn = 0;
  // With 1 point left and 3 per turn, a step raises Turn by one and sets Movement back to 3. With
  // 0 per turn, each step costs a whole turn.
  void Use_One() {
    --Movement;
    if (Movement <= 0) {
      ++Turn;
      Movement = Per_Turn;
    }
  }
};

// Where a move order heads; false when it names no place.
bool Path_Destination(const TOrder& order, std::uint16_t owner, TPath_Place& place) {
  // The order's own place is the default; types 2 and 11 replace it with that of a waypoint or a
  // target object.
  place = {order.System, order.Location};
  if (order.Type == 2) {
    const TEmpire* empire = Path_Empire(owner);
    // The waypoint number must lie in 1 to 10 before the empire is asked about it, and an unset
    // waypoint names no place.
    if (!empire || order.Target < 1 || order.Target > 10 || !empire->Is_Waypoint_Set(order.Target))
      return false;
    const TWaypoint& waypoint = empire->Get_Waypoint(order.Target);
    place = {waypoint.System_Id, waypoint.Location};
  } else if (order.Type == 11) {
    const TSpace_Object* target =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(order.Target) : nullptr;
    if (!target) return false;
    // The path leads to where the target is now, not to where it may be going.
    place = {target->System, target->Sector};
  }
  return place.first > 0;
}

}  // namespace

// Follows the queue from the subject's place, carrying two things from order to order: the
// position reached and the turn counter. Each place on a route gets a marker, with a line before
// it when the step stays within a system. A missing or empty queue gives no segments.
std::vector<TOrder_Path_Segment_Rec> Walk_Order_Path(const TOrder_Path_Subject& subject,
                                                     float marker_size,
                                                     const TOrder_Route_Finder& find_route) {
  std::vector<TOrder_Path_Segment_Rec> segments;
  const TOrders_List* orders = subject.Orders;
  if (!orders || orders->Get_Count() == 0) return segments;
  TPath_Clock clock;
  clock.Per_Turn = subject.Movement_Per_Turn;
  clock.Movement = subject.Movement_Left + (subject.Extra_Move ? 1 : 0);
  // With nothing left to move, the first step belongs to the next turn: 0 left and 4 per turn
  // starts at turn 1 with 4 points.
  if (clock.Movement <= 0) {
    clock.Turn = 1;
    clock.Movement = clock.Per_Turn;
  }
  // The clock is captured by reference, so each marker gets the turn as it stands when it is
  // added.
  const auto marker = [&](std::int32_t system, std::int32_t sector) {
    segments.push_back({1, system, sector, 0, clock.Turn, marker_size});
  };
  TPath_Place position{subject.System, subject.Sector};
  const std::int32_t count = orders->Get_Count();
  std::int32_t first = 1;
  // The clamp keeps the current index within the queue, so the modulo below yields valid order
  // numbers.
  if (orders->Get_Repeat()) first = std::clamp<std::int32_t>(orders->Get_Current_Index(), 1, count);
  // Every order once: a repeating queue wraps past its end to the order
  // before its current one and stops there.
  for (std::int32_t step = 0; step < count; ++step) {
    // Order numbers count from 1. With 4 orders starting at 3, the steps visit 3, 4, 1 and 2.
    const TOrder* order = orders->Get_Order((first - 1 + step) % count + 1);
    if (!order) break;
    const std::uint8_t type = order->Type;
    if (type == 1 || type == 2 || type == 3 || type == 11) {
      TPath_Place destination;
      // A skipped order leaves the position alone, so the next move starts from the same place.
      if (!Path_Destination(*order, subject.Owner, destination) || !find_route) continue;
      // The last argument is true for types 1 and 2 only; Game_Order_Route takes it as the wish to
      // shun enemies.
      const auto route = find_route(position.first, position.second, destination.first,
                                    destination.second, subject.Owner, type == 1 || type == 2);
      for (std::size_t n = 0; n < route.size(); ++n) {
        const TPath_Place& next = route[n];
        // A route may begin with the place already reached; counting it would cost a movement
        // point for standing still.
        if (n == 0 && next == position) continue;
        // A segment holds just one system, so a step into another system gets a marker but no
        // line.
        if (next.first == position.first)
          segments.push_back(
              {2, next.first, position.second, next.second, clock.Turn, marker_size});
        // The marker comes before the point is spent, so a place reached with the last point still
        // counts to the current turn. With 2 points left and 2 per turn, five steps are marked 0,
        // 0, 1, 1, 2.
        marker(next.first, next.second);
        clock.Use_One();
        position = next;
      }
    } else if (type == 5) {
      // This type marks the place written in the order itself, without asking the route finder,
      // and costs one step.
      marker(order->System, order->Location);
      clock.Use_One();
    } else if (Path_Uses_Movement_Only(type)) {
      // The other types in this group spend nothing; they only share the check for a used-up turn
      // below.
      if (type == 4 || type == 6) --clock.Movement;
      if (clock.Movement <= 0) {
        ++clock.Turn;
        clock.Movement = clock.Per_Turn;
      }
    }
  }
  return segments;
}

// Fits Find_System_Route to the form the walk expects. The enemy flag is passed on reversed, and
// only the listing of steps is used, not the route record. An empty listing gives an empty route
// and so no segments.
std::vector<std::pair<std::int32_t, std::int32_t>> Game_Order_Route(
    std::int32_t from_system, std::int32_t from_sector, std::int32_t to_system,
    std::int32_t to_sector, std::uint16_t empire, bool shun_enemies) {
  std::vector<TRoute_Step> listing;
  TSystem_Route_Rec route;
  Find_System_Route(from_system, to_system, from_sector, to_sector, false, empire, !shun_enemies,
                    false, route, &listing);
  std::vector<TPath_Place> places;
  places.reserve(listing.size());
  for (const TRoute_Step& step : listing) places.emplace_back(step.System, step.Sector);
  return places;
}

void TDC_Main_Ship_List::Build_Order_Path(const TOrder_Path_Subject& subject) {
  const TEmpire* player = Path_Empire(Current_Empire_Number);
  if (!player || player->Is_Computer_Controlled()) return;
  // Clearing comes before the next checks, so a foreign subject, another display mode or a
  // switched-off option leaves no old path on the screen.
  f_segments.clear();
  if (subject.Owner != Current_Empire_Number || f_display_mode != 0 ||
      !player->Get_Options().Ship_List_Flag)
    return;
  // Markers are a tenth of the sector spacing, rounded: a spacing of 42 gives 4.
  const float size =
      Game_Settings ? static_cast<float>(std::round(Game_Settings->Sector_Spacing * 0.1)) : 0;
  try {
    f_segments = Walk_Order_Path(subject, size, Game_Order_Route);
  } catch (...) {
    // A failure in the walk or the route finder costs only the preview; the exception does not
    // reach the caller.
    f_segments.clear();
  }
}

void TDC_Main_Ship_List::Build_Order_Path_Of_Object() {
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_single_object) : nullptr;
  if (!object) return;
  TOrder_Path_Subject subject;
  subject.Id = object->Id;
  subject.Movement_Per_Turn = object->Get_Movement_Maximum();
  subject.Movement_Left = object->Get_Movement_Left();
  subject.Owner = object->Get_Owner_Empire();
  subject.System = object->System;
  subject.Sector = object->Sector;
  subject.Orders = object->Get_Orders();
  Build_Order_Path(subject);
}

// A fleet moves as its slowest member does, so the subject takes the smallest values among the
// members that are with it.
void TDC_Main_Ship_List::Build_Order_Path_Of_Fleet() {
  TEmpire* empire = Path_Empire(Current_Empire_Number);
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(f_single_fleet)) return;
  const TFleet* fleet = empire->Get_Fleets().Get_Fleet(f_single_fleet);
  if (!fleet) return;
  TOrder_Path_Subject subject;
  subject.Id = f_single_fleet;
  subject.Fleet = true;
  subject.Owner = fleet->Get_Empire_Id();
  subject.System = fleet->System;
  subject.Sector = fleet->Location;
  subject.Orders = fleet->Get_Orders();
  std::vector<TSpace_Object*> members;
  fleet->Get_Members(members);
  bool first = true;
  for (const TSpace_Object* member : members) {
    // Members in another system or sector have no say in the fleet's speed here.
    if (!member || member->System != fleet->System || member->Sector != fleet->Location) continue;
    const std::int32_t per_turn = member->Get_Movement_Maximum();
    const std::int32_t left = member->Get_Movement_Left();
    // The two minima are taken separately: members with 6 per turn and 2 left, and 4 per turn and
    // 3 left, give 4 per turn and 2 left. The first counted member sets the values instead of
    // being compared with the starting ones.
    subject.Movement_Per_Turn = first ? per_turn : std::min(subject.Movement_Per_Turn, per_turn);
    subject.Movement_Left = first ? left : std::min(subject.Movement_Left, left);
    first = false;
  }
  Build_Order_Path(subject);
}
