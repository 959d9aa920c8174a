// Interface functions for scripts: construction queues and their items; the
// group also takes the list sorts.

#include <algorithm>
#include <array>
#include <vector>

#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Const.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Queues.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// The most units one design item of a script may ask for.
constexpr std::int32_t Most_Design_Units = 64000;

// The last step of 800, 801 and 802. A null queue gives false, so callers may pass on a failed
// look-up as it is. Level and count are cut to 16 bits here without a check, so callers must keep
// them within 0 to 65535. Whatever text Add_Item leaves in the reason is dropped; the script
// learns only true or false.
bool Add_To_Queue(TConstruction_Queue* queue, std::uint8_t kind, std::int32_t target,
                  std::int32_t level, std::int32_t count) {
  std::string reason;
  return queue && queue->Add_Item(kind, target, static_cast<std::uint16_t>(level),
                                  static_cast<std::uint16_t>(count), true, reason);
}

// The clamp keeps the level within the 16 bits Add_To_Queue cuts it to: 70000 becomes 65535 and a
// negative level becomes 0. No empire also gives 0.
std::int32_t Researched_Facility_Level(const TEmpire* empire, std::int32_t facility) {
  return empire ? std::clamp(empire->Get_Research().Get_Facility_Level(facility), 0, 65535) : 0;
}

void Queue_Facility(std::int16_t) {
  const TEmpire* empire = Interface_Arg_Empire(1);
  const std::int32_t facility = Interface_Arg_Long(3);
  // The level comes from the research of the empire in argument 1, not from the owner of the
  // queue. Level 0 counts as not researched and ends the call before the queue is looked up.
  const std::int32_t level = Researched_Facility_Level(empire, facility);
  Interface_Result_Boolean(
      level > 0 && Add_To_Queue(Interface_Arg_Queue(2), Queue_Item_Facility, facility, level, 1));
}

// A count below 1 queues nothing: the item would hold no unit to build.
void Queue_Design(std::int16_t) {
  const std::int32_t design = Interface_Arg_Long(2);
  // Capping comes before the cut to 16 bits: a request for 100000 is queued as 64000, where the
  // bare cast would leave 34464.
  const std::int32_t count = std::min(Interface_Arg_Long(3), Most_Design_Units);
  Interface_Result_Boolean(
      design > 0 && count > 0 &&
      Add_To_Queue(Interface_Arg_Queue(1), Queue_Item_Design, design, 0, count));
}

void Queue_Upgrade(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
  const std::int32_t facility = Interface_Arg_Long(2);
  // Level 0, which a negative argument also becomes, asks for the level the object's owner has
  // researched. Any other level is used as the script gave it, up to 65535.
  std::int32_t level = std::clamp(Interface_Arg_Long(3), 0, 65535);
  if (queue && level == 0 && Empire_List)
    level =
        Researched_Facility_Level(Empire_List->Get_Empire(object->Get_Owner_Empire()), facility);
  Interface_Result_Boolean(Add_To_Queue(queue, Queue_Item_Upgrade, facility, level, 1));
}

void Item_Numbers(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  if (list) {
    // Cleared before the queue is looked up, so an object without a queue leaves an empty list and
    // no stale numbers.
    list->Clear();
    if (const TConstruction_Queue* queue = Interface_Arg_Queue(1))
      for (int n = 1; n <= queue->Count(); ++n) list->Add(queue->Get_Item(n)->Number);
  }
  Interface_Result_Boolean(false);
}

// The item whose number is argument 2 in the queue of the object of
// argument 1 (the last of that number).
TConstruction_Queue_Item* Item_Arg() {
  // Looks the item up afresh on each call. The pointer leads to an item of the queue, so it must
  // not be followed once that item has been deleted.
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  return queue ? queue->Find_Item_By_Number(Interface_Arg_Long(2)) : nullptr;
}

// 804, 805, 812 and 813: the item's kind, and its target when the item is
// of the kind the number asks for.
void Item_Value(std::int16_t number) {
  const TConstruction_Queue_Item* item = Item_Arg();
  std::int32_t value = 0;
  if (item && number == 804) value = item->Kind;
  // For 804 this also ends up as the upgrade kind, but the test below leaves 804 out. Reading a
  // design item with 812 gives 0, because its kind is not the one asked for.
  const std::uint8_t wanted = number == 805   ? Queue_Item_Design
                              : number == 812 ? Queue_Item_Facility
                                              : Queue_Item_Upgrade;
  if (item && number != 804 && item->Kind == wanted) value = item->Target_Id;
  Interface_Result_Long(value);
}

void Item_Progress(std::int16_t) {
  const TConstruction_Queue_Item* item = Item_Arg();
  // Without an item the amounts are zero-filled, so the script gets three zeros.
  const TResource_Amounts progress = item ? item->Get_Progress() : TResource_Amounts{};
  Interface_Result_Three_Reals(progress[0], progress[1], progress[2]);
}

void Item_Space(std::int16_t) {
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  const TConstruction_Queue_Item* item = Item_Arg();
  // The queue needs no test of its own: Item_Arg searches the queue of the same argument, so an
  // item is found only where the queue exists.
  Interface_Result_Long(item ? item->Get_Space(queue->Get_Owner_Empire()) : 0);
}

void Item_Is_Unit(std::int16_t) {
  const TConstruction_Queue_Item* item = Item_Arg();
  Interface_Result_Boolean(item && item->Is_Unit_Design());
}

void Delete_Queue_Item(std::int16_t) {
  TConstruction_Queue* queue = Interface_Arg_Queue(1);
  const TConstruction_Queue_Item* item = Item_Arg();
  // Finds the position by comparing addresses, since several items may share a number and only the
  // one Item_Arg chose should go. Counting down keeps the positions still to be visited unchanged
  // when an entry is removed.
  for (int n = queue ? queue->Count() : 0; item && n >= 1; --n)
    if (queue->Get_Item(n) == item) queue->Delete_Item(n);
  Interface_Result_Boolean(item != nullptr);
}

void Item_Count(std::int16_t) {
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  Interface_Result_Long(queue ? queue->Count() : 0);
}

void Construction_Rate(std::int16_t) {
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  // Starts at zero so that an object without a queue reports three zero rates.
  TResource_Amounts rates{};
  if (queue) queue->Get_Base_Rate(rates);
  Interface_Result_Three_Reals(rates[0], rates[1], rates[2]);
}

// A name that gives ability 0 is treated as unknown and answers 0 without asking the queue. The
// count is made for the queue's owner.
void Queued_With_Ability(std::int16_t) {
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  const std::uint16_t ability = Find_Ability_Type(Interface_Arg_String(2));
  Interface_Result_Long(queue && ability != 0 ? queue->Count_Facilities_With_Ability(
                                                    queue->Get_Owner_Empire(), ability)
                                              : 0);
}

void Queued_Named(std::int16_t) {
  const TConstruction_Queue* queue = Interface_Arg_Queue(1);
  Interface_Result_Long(queue ? queue->Count_Facilities_Named(Interface_Arg_String(2)) : 0);
}

// Argument 1 is the player, 2 the system and 3 the ability name. It differs from 814 in counting
// across the queues of a system instead of in one queue.
void System_Queued_With_Ability(std::int16_t) {
  const TSystem* system = Interface_Arg_System(2);
  const std::uint16_t ability = Find_Ability_Type(Interface_Arg_String(3));
  Interface_Result_Long(
      system && ability != 0
          ? system->Count_Player_Queued_Facilities_With_Ability(Interface_Arg_Long(1), ability)
          : 0);
}

void System_Queued_Named(std::int16_t) {
  const TSystem* system = Interface_Arg_System(2);
  Interface_Result_Long(system ? system->Count_Player_Queued_Facilities_Named(
                                     Interface_Arg_Long(1), Interface_Arg_String(3))
                               : 0);
}

// Item_Value stands here four times because it chooses what to read by the number it is called
// with. A new number given to it needs its own case there, or it would be read as an upgrade.
constexpr std::array<TInterface_Function, 18> Queue_Functions{{
    {800, Queue_Facility},
    {801, Queue_Design},
    {802, Queue_Upgrade},
    {803, Item_Numbers},
    {804, Item_Value},
    {805, Item_Value},
    {806, Item_Progress},
    {807, Item_Space},
    {808, Item_Is_Unit},
    {809, Delete_Queue_Item},
    {810, Item_Count},
    {811, Construction_Rate},
    {812, Item_Value},
    {813, Item_Value},
    {814, Queued_With_Ability},
    {815, Queued_Named},
    {816, System_Queued_With_Ability},
    {817, System_Queued_Named},
}};

}  // namespace

std::span<const TInterface_Function> Interface_Queue_Functions() {
  // The lambda runs once, on the first call, and joins the queue functions with the sort functions
  // so that both are handed out as one span. That span points into this vector, so nothing may be
  // added to it later.
  static const std::vector<TInterface_Function> functions = [] {
    std::vector<TInterface_Function> all(Queue_Functions.begin(), Queue_Functions.end());
    for (const TInterface_Function& function : Interface_Sort_Functions()) all.push_back(function);
    return all;
  }();
  return functions;
}
