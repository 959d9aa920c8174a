#pragma once

// The end-of-turn construction step: every construction queue of an empire
// spends the empire's stores on its items in order and delivers what is
// finished (ships, units, facilities and facility upgrades), with one merged
// event-log entry for a run of the same item.

#include <cstdint>
#include <string>

#include "core/Global.h"

class TConstruction_Queue_Item;
class TEmpire;
class TSpace_Object;

// The refusals an empire reports at most once per turn, shared by its queues.
struct TBuild_Limits {
  bool Ship_Limit_Reported = false;
  bool Unit_Limit_Reported = false;
};

// The pending event-log entry of the latest completion, kept so that several
// completions of the same item at the same object merge into one entry.
struct TLast_Log_Message_Rec {
  std::uint8_t Item_Kind = 0;  // 0 when nothing is pending
  std::int32_t Item_Id = 0;
  std::int32_t Object_Id = 0;
  std::int32_t System_Id = 0;
  std::int32_t Sector = 0;
  std::uint16_t Owner = 0;
  std::uint8_t Event_Code = 0;
  std::uint8_t Picture_Kind = 0;
  std::string Picture_1, Picture_2;
  std::string Title, Text;
  std::int32_t Count = 0;
};

// Every queue of the empire builds, queues whose first item is a facility
// with one of the production abilities first; then the boost turns of the
// empire's active queues move on.
void End_Turn_Build_Constructions(std::uint16_t id, TEmpire& empire);
// One queue's turn: it drops what its object can no longer build, spends at
// most its rates (and what the stores hold) and delivers what is paid for.
void Build_Queue(TSpace_Object& object, TBuild_Limits& limits);
// The spending of Build_Queue with the amounts available given: nothing when
// the first item needs a resource none of which is available; otherwise the
// items are paid in order, each completed one's excess carried into the
// next, and what is left over at the end returns to the stores. Answers the
// number of items completed.
int Build_Queue_With(TSpace_Object& object, TResource_Amounts available, TBuild_Limits& limits);
// Creates what one unit of the item stands for at the object; false when it
// cannot be made now (it stays paid and waits).
bool Create_Built_Item(TSpace_Object& object, const TConstruction_Queue_Item& item,
                       std::int32_t& count_built, TBuild_Limits& limits);
// Puts a new unit of the design into the first cargo at the object's place
// with room for it; false, with an event-log entry, when there is none.
bool Place_Built_Unit(std::uint16_t owner, TSpace_Object& object, std::int32_t design_id);
