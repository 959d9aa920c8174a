// The end-of-turn construction step: spending on the queues' items in order,
// carry-over, merged completion entries and the delivery of what is built.

#include "turn/Endturn_Construction.h"

#include <algorithm>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Endturn_Debug.h"
#include "turn/GameOptions.h"

namespace {

// Log messages of this step.
constexpr int Merged_Completion_Message = 10;
constexpr int Completion_Message = 11;
constexpr int Upgrade_Message = 12;
constexpr int Stalled_Message = 13;
constexpr int Unit_Limit_Message = 14;
constexpr int Ship_Limit_Message = 15;
constexpr int No_Unit_Room_Message = 16;
constexpr int Facility_Refused_Message = 231;
constexpr int Upgrade_Refused_Message = 236;
constexpr int Merged_Upgrade_Message = 277;

// Placeholders of section "EndTurn".
constexpr int Sector_Text = 6;
constexpr int System_Text = 7;
constexpr int Count_Text = 9;
constexpr int Item_Text = 10;
constexpr int Object_Text = 11;
constexpr int Facility_Text = 12;
constexpr int Unit_Limit_Text = 13;
constexpr int Ship_Limit_Text = 14;
constexpr int Design_Text = 15;
constexpr int Level_Text = 18;

// A repeating queue of items that cost nothing would complete them for
// ever; one turn completes at most this many items of a queue.
constexpr int Most_Completions_Per_Turn = 10000;

// Facilities with these abilities are built first, in this order.
constexpr std::uint16_t Served_First[] = {114, 128, 129, 130, 172};

// Event-log pictures: a vehicle's, a facility's, another object's.
constexpr std::uint8_t Vehicle_Pictures = 2;
constexpr std::uint8_t Facility_Pictures = 4;
constexpr std::uint8_t Object_Pictures = 6;

constexpr std::uint8_t Report_Kind = 1;
// The event log's categories of construction entries (of grade 2): those
// about ships and units, and the others.
constexpr std::uint8_t Vehicle_Category = 1;
constexpr std::uint8_t Other_Category = 5;
constexpr std::uint8_t Ship_Built_Happiness = 20;
constexpr std::uint8_t Facility_Built_Happiness = 21;
constexpr int Unit_Space_Kind = 3;
constexpr int Facility_Space_Kind = 2;

// Answers null when there is no empire list, so callers test the result before using it.
TEmpire* Empire_Of(std::uint16_t id) {
  return Empire_List ? Empire_List->Get_Empire(id) : nullptr;
}

// An unknown system gives an empty name, so a log text can still be filled in.
std::string Built_System_Name(std::int32_t id) {
  const TSystem* system = System_List ? System_List->Get_System(id) : nullptr;
  return system ? system->Name : std::string();
}

TPlanet_Log_Text Construction_Placeholder(int entry, const std::string& value,
                                          bool in_title = false) {
  return {Sec::EndTurn, entry, value, in_title};
}

// A report about the object's place: its sector and system in the text.
void Log_At(std::uint16_t owner, const TSpace_Object& place, int message,
            std::initializer_list<TPlanet_Log_Text> replacements, std::uint8_t category) {
  Write_Planet_Log(owner, place, message, replacements, Report_Kind, category);
}

// Writes the pending entry and empties the record. The reset also happens when the owner has no
// empire, so nothing stale can merge with a later completion, and a second call in a row does
// nothing because Item_Kind is 0 again.
void Log_Pending(TLast_Log_Message_Rec& pending) {
  if (pending.Item_Kind == 0) return;
  if (TEmpire* empire = Empire_Of(pending.Owner))
    empire->Get_Event_Log().Add_Entry(
        pending.Owner, pending.System_Id, pending.Sector, pending.Title, pending.Text,
        pending.Picture_Kind, pending.Picture_1, pending.Picture_2, 0, 0, Report_Kind, 2,
        pending.Item_Kind == Queue_Item_Design ? Vehicle_Category : Other_Category);
  pending = {};
}

// The completion entry of count units of the item at the object: the single
// form for one, the merged form (with the count) for more.
void Describe_Completion(TLast_Log_Message_Rec& message, const TConstruction_Queue_Item& item,
                         const TSpace_Object& object) {
  const bool upgrade = item.Kind == Queue_Item_Upgrade;
  // The wording depends on Count, so the caller must set it first. An upgrade with Count 1 uses
  // message 12 and with Count 3 message 277; a facility or design uses 11 and 10.
  const bool merged = message.Count > 1;
  const int number = upgrade ? (merged ? Merged_Upgrade_Message : Upgrade_Message)
                             : (merged ? Merged_Completion_Message : Completion_Message);
  // May be null, as the checks below allow for; the facility text is then left empty.
  const TFacility* facility = item.Get_Facility();
  Fill_Log_Message(
      number,
      {Construction_Placeholder(Count_Text, Int_To_Text(message.Count), true),
       Construction_Placeholder(Item_Text,
                                upgrade ? item.Get_Upgrade_Facility_Name() : item.Get_Name(), true),
       Construction_Placeholder(Object_Text, object.Get_Name()),
       Construction_Placeholder(System_Text, Built_System_Name(object.System)),
       Construction_Placeholder(Facility_Text, facility ? facility->f_name : std::string()),
       Construction_Placeholder(Level_Text, Int_To_Text(item.Level))},
      message.Title, message.Text);
  message.Event_Code = item.Kind == Queue_Item_Design ? 61 : 28;
  message.Picture_Kind = item.Kind == Queue_Item_Design ? Vehicle_Pictures : Facility_Pictures;
  // An upgrade takes neither branch, so its picture names stay empty, as Note_Completion reset
  // them.
  if (facility && item.Kind == Queue_Item_Facility) {
    message.Picture_1 = facility->Get_Picture_File(4);
    message.Picture_2 = facility->Get_Large_Portrait_File(4);
  } else if (const TVehicle_Design* design =
                 item.Kind == Queue_Item_Design ? item.Get_Design() : nullptr) {
    message.Picture_1 = design->Get_Picture_File(4);
    message.Picture_2 = design->Get_Portrait_File(4);
  }
}

// Notes the completion of one unit of the first item, merging it into the
// pending entry when that is of the same item at the same object.
void Note_Completion(TLast_Log_Message_Rec& pending, const TConstruction_Queue_Item& item,
                     const TSpace_Object& object) {
  // Completing A, A, B gives A the counts 1 and 2; when B arrives, A's entry is written with 2 and
  // B starts at 1. B's entry then waits for a different item or for the flush at the end of
  // Build_Queue_With.
  std::int32_t count = 1;
  if (pending.Item_Kind == item.Kind && pending.Item_Id == item.Target_Id &&
      pending.Object_Id == object.Id)
    count = pending.Count + 1;
  else
    Log_Pending(pending);
  // The new count is already worked out, so the old record can go. Clearing it matters because
  // Describe_Completion does not set the picture names for each kind of item.
  pending = {};
  pending.Item_Kind = item.Kind;
  pending.Item_Id = item.Target_Id;
  pending.Object_Id = object.Id;
  pending.System_Id = object.System;
  pending.Sector = object.Sector;
  pending.Owner = object.Get_Owner_Empire();
  pending.Count = count;
  Describe_Completion(pending, item, object);
}

// Adds the carried-over amounts to the first item; when it is paid for and
// made, notes the completion, carries its excess on, takes one off its
// count and, at 0, re-queues it (repeating queues) and drops it. True when
// the first item was completed.
bool Complete_First_Queue_Item(TSpace_Object& object, TConstruction_Queue& queue,
                               TBuild_Limits& limits, TLast_Log_Message_Rec& pending,
                               TResource_Amounts& carried) {
  TConstruction_Queue_Item* item = queue.Get_Item(1);
  // An empty queue leaves before carried is touched, so the excess of the last item survives for
  // Build_Queue_With to return to the stores.
  if (!item) return false;
  // The excess moves into this item's progress and carried is zeroed, so the same amount cannot
  // also go back to the stores. If the item stays unfinished, the excess remains with it.
  item->Add_Progress(carried);
  carried.fill(0);
  TResource_Amounts cost;
  item->Get_Cost(object.Get_Owner_Empire(), cost);
  const TResource_Amounts& progress = item->Get_Progress();
  // Each of the three resources must be covered: progress of 100, 50, 0 against a cost of 100, 50,
  // 10 leaves the item waiting.
  for (int r = 0; r < 3; ++r)
    if (progress[r] < cost[r]) return false;
  std::int32_t count_built = 0;
  // Creation comes before the bookkeeping. On failure the progress and count stand as they are, so
  // a later attempt starts from what is already paid, and the false result ends the queue's
  // spending for this turn with the following items still behind this one.
  if (!Create_Built_Item(object, *item, count_built, limits)) return false;
  // Must come before the item can be deleted below, as the entry reads its kind, name and level.
  Note_Completion(pending, *item, object);
  // With progress 130 and cost 100, 30 is left; it moves to carried and the item's progress is
  // cleared. The next call adds the 30 to whatever is first by then, be it the next unit of this
  // item or another item.
  item->Subtract_Progress(cost);
  item->Decrement_Count();
  carried = item->Get_Progress();
  item->Clear_Progress();
  if (item->Count == 0) {
    // The item is added again before the old one is deleted, since the call reads its fields.
    // Ordered_Count is used because Count has just reached 0. The reason text is not read here,
    // and the finished item is dropped whatever Add_Item does.
    if (queue.Repeat) {
      std::string reason;
      queue.Add_Item(item->Kind, item->Target_Id, item->Level, item->Ordered_Count, true, reason);
    }
    queue.Delete_Item(1);
  }
  return true;
}

// The first item's cost needs a resource of which nothing is available.
bool Is_Stalled(const TConstruction_Queue& queue, const TResource_Amounts& available) {
  const TConstruction_Queue_Item* first = queue.Get_Item(1);
  // Starts at zero, so an empty queue does not count as stalled. The test takes the first item's
  // cost as a whole, without its progress: a cost of 5, 0, 0 stalls with 0, 20, 20 available,
  // while a cost of 0, 5, 5 does not.
  TResource_Amounts cost{};
  if (first) first->Get_Cost(queue.Get_Owner_Empire(), cost);
  for (int r = 0; r < 3; ++r)
    if (cost[r] > 0 && available[r] == 0) return true;
  return false;
}

void Log_Stalled(TSpace_Object& object) {
  // One test decides both the category and the picture kind, so the two agree within the entry.
  const bool vehicle = object.Get_Kind() == Space_Object_Kind::Ship || object.Is_Unit_Group_Kind();
  Write_Planet_Log(object.Get_Owner_Empire(), object, Stalled_Message,
                   {Construction_Placeholder(Object_Text, object.Get_Name())}, Report_Kind,
                   vehicle ? Vehicle_Category : Other_Category,
                   {vehicle ? Vehicle_Pictures : Object_Pictures, object.Get_Picture_File(4),
                    object.Get_Portrait_File(4), 0, 0});
}

// Counts the units in cargo across the whole registry, whoever owns them, so one empire's units
// use up room under the limit for the others. It is counted afresh for each unit about to be built
// and so includes those placed earlier in the turn. The registry must exist; Build_Design checks
// that first.
std::int32_t Count_Galaxy_Units() {
  std::int32_t units = 0;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    if (const TCargo_Item_List* cargo = Space_Object_List->Get_Object_By_Index(n)->Get_Cargo())
      units += cargo->Count_Units();
  return units;
}

// False, with the limit's entry once per turn, while the galaxy holds the
// most units or the empire the most ships the game allows.
bool Within_Limits(std::uint16_t owner, const TSpace_Object& place, bool unit,
                   TBuild_Limits& limits) {
  // Without game options there is no limit.
  if (!Game_Options) return true;
  const std::int32_t most =
      unit ? Game_Options->f_unit_limit : Game_Options->f_ship_limit_per_empire;
  const std::int32_t held =
      unit ? Count_Galaxy_Units() : Space_Object_List->Count_Player_Ships(owner);
  // Asked before the new one is added: with a limit of 100, holding 99 lets one more through and
  // holding 100 refuses it.
  if (held < most) return true;
  // A reference into the record shared by the empire's queues, so setting it below silences later
  // entries about the same limit. The refusal itself still applies each time.
  bool& reported = unit ? limits.Unit_Limit_Reported : limits.Ship_Limit_Reported;
  if (!reported)
    Log_At(owner, place, unit ? Unit_Limit_Message : Ship_Limit_Message,
           {Construction_Placeholder(unit ? Unit_Limit_Text : Ship_Limit_Text, Int_To_Text(most))},
           Vehicle_Category);
  reported = true;
  return false;
}

// A new ship of the design at the object's place, handed to the registry.
void Build_Ship(TSpace_Object& object, TEmpire& empire, TVehicle_Design& design) {
  const std::uint16_t owner = empire.Id;
  bool fill_supplies = false, fill_ordnance = false;
  // Without a system list both fills stay false. The source has to be set to the building object's
  // system before the two abilities are asked for.
  if (System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    galaxy.Set_Source(owner, object.System, 0, Ability_Owner::Star_System,
                      System_List->Get_System(object.System));
    fill_supplies = galaxy.Has_Ability_230(owner);
    fill_ordnance = galaxy.Has_Ability_231(owner);
  }
  // The ship is a local that goes when the method returns, so whatever shapes it belongs before
  // Add_Object on the last line.
  TShip ship;
  ship.Initialise_New_Ship(owner, design.Id, false, 0, fill_supplies, fill_ordnance);
  ship.Set_Location(object.System, object.Sector, true);
  // Damage is set to 0 before the values are recalculated, so they are worked out for a ship with
  // whole components.
  for (std::int32_t n = 1; n <= ship.Get_Damage_Count(); ++n) ship.Set_Component_Damage(n, 0);
  ship.Recalculate_Values();
  ship.Set_Crew_Race(empire.Race_Id);
  const TConstruction_Queue* queue = object.Get_Construction_Queue();
  // The range check keeps Get_Waypoint within 1 to Waypoint_Count. A Rally_Waypoint of 0, or a
  // vehicle type other than 1, leaves the ship without a move order.
  if (design.Get_Vehicle_Type() == 1 && queue && queue->Rally_Waypoint > 0 &&
      queue->Rally_Waypoint <= Waypoint_Count) {
    const TWaypoint& waypoint = empire.Get_Waypoint(queue->Rally_Waypoint);
    ship.Get_Orders()->Add_Order(ORDER_MOVETO, waypoint.System_Id, waypoint.Location, 0);
  }
  if (empire.Get_Ministers().Control_New_Assets) ship.Set_Flagged(1);
  empire.Get_Happiness().Add_Event(Ship_Built_Happiness, 1, object.System, object.Sector);
  design.Get_Statistics().Add_Built(1);
  empire.Add_Ship_Construction_Value(ship.Get_Vehicle_Size_Value());
  // The crew race and perhaps orders and a flag have been set since the first recalculation, so
  // the values are worked out again before the movement is restored.
  ship.Recalculate_Values();
  ship.Restore_Movement();
  Space_Object_List->Add_Object(ship);
}

bool Build_Design(TSpace_Object& object, const TConstruction_Queue_Item& item,
                  std::int32_t& count_built, TBuild_Limits& limits) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  TVehicle_Design* design = item.Get_Design();
  TEmpire* empire = Empire_Of(owner);
  // A design that is gone or belongs to another empire is refused, so the item stays first in its
  // queue.
  if (!design || !empire || design->Empire_Id != owner || !Space_Object_List) return false;
  // A design that is neither is reported as made, although nothing is created and count_built does
  // not change. The queue can then use up the item and go on.
  if (!design->Is_Ship_Or_Base() && !design->Is_Unit()) return true;
  if (!Within_Limits(owner, object, design->Is_Unit(), limits)) return false;
  design->Has_Been_Used = true;
  if (design->Is_Ship_Or_Base()) {
    Build_Ship(object, *empire, *design);
  } else {
    // The unit is added to the statistics after it has found a place; for ships Build_Ship does
    // its own counting.
    if (!Place_Built_Unit(owner, object, design->Id)) return false;
    design->Get_Statistics().Add_Built(1);
  }
  ++count_built;
  return true;
}

// A facility item that could not be made at the object this turn.
void Log_Refused(const TSpace_Object& object, const TConstruction_Queue_Item& item, int message) {
  const TFacility* facility = item.Get_Facility();
  Log_At(object.Get_Owner_Empire(), object, message,
         {Construction_Placeholder(Facility_Text, facility ? facility->f_name : std::string()),
          Construction_Placeholder(Object_Text, object.Get_Name()),
          Construction_Placeholder(Sector_Text, TGame_Settings::Get_Sector_Text(object.Sector)),
          Construction_Placeholder(System_Text, Built_System_Name(object.System))},
         Other_Category);
}

// Places one facility when the object is colonised and has the room. Any failed condition leads to
// the same refusal entry and to false, which keeps the item first in the queue with its payment.
bool Build_Facility(TSpace_Object& object, const TConstruction_Queue_Item& item,
                    std::int32_t& count_built) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  const TFacility* facility = item.Get_Facility();
  TCargo_Item_List* cargo = object.Get_Cargo();
  // The level formula's result is compared with the free facility space, and an exact fit is
  // enough: 1 needed and 1 free goes in.
  if (facility && cargo && object.Is_Colonized() &&
      facility->Evaluate_Level_Formula(owner, item.Level) <=
          object.Get_Cargo_Free_By_Kind(Facility_Space_Kind)) {
    cargo->Add_Facility(owner, item.Target_Id, item.Level, 0, true);
    // Done at once because the same queue may go on to its next item in this turn.
    object.Recalculate_Values();
    ++count_built;
    if (TEmpire* empire = Empire_Of(owner)) {
      empire->Add_Construction_Value(item.Count);
      empire->Get_Happiness().Add_Event(Facility_Built_Happiness, item.Count, object.System,
                                        object.Sector);
    }
    return true;
  }
  Log_Refused(object, item, Facility_Refused_Message);
  return false;
}

bool Build_Upgrade(TSpace_Object& object, const TConstruction_Queue_Item& item,
                   std::int32_t& count_built) {
  TCargo_Item_List* cargo = object.Get_Cargo();
  const std::uint16_t owner = object.Get_Owner_Empire();
  // An object without cargo ends the same way as an upgrade that fails: an entry in the log, and
  // the item stays where it is.
  if (cargo && cargo->Upgrade_Facilities(owner, item.Target_Id, item.Level, 1)) {
    ++count_built;
    return true;
  }
  Log_Refused(object, item, Upgrade_Refused_Message);
  return false;
}

// The cargo that takes a new unit at the holder, when it has room for size.
TCargo_Item_List* Unit_Room(TSpace_Object& holder, double size) {
  TCargo_Item_List* cargo = holder.Get_Cargo();
  // An exact fit is enough. Null covers both a missing cargo and too little room, so callers have
  // one thing to test.
  return cargo && holder.Get_Cargo_Free_By_Kind(Unit_Space_Kind) >= size ? cargo : nullptr;
}

// The queues' objects in build order: those whose first item is a facility
// with one of the served abilities first (by ability, then list order).
std::vector<TSpace_Object*> Build_Order(std::uint16_t id, const TLongintList& ids) {
  // Takes in the objects that exist and have a queue, which is why the code below can use the
  // queue without testing it.
  std::vector<TSpace_Object*> rest;
  for (int n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
        object && object->Get_Construction_Queue())
      rest.push_back(object);
  std::vector<TSpace_Object*> order;
  // The order decides who is paid first, since the queues draw on the same stores one after
  // another. An object leaves the rest at the first ability it matches, so a facility with both
  // 114 and 128 is placed once, under 114, ahead of one that has just 128.
  for (const std::uint16_t ability : Served_First) {
    auto served = [&](TSpace_Object* object) {
      const TConstruction_Queue_Item* first = object->Get_Construction_Queue()->Get_Item(1);
      TFacility* facility =
          first && first->Kind == Queue_Item_Facility ? first->Get_Facility() : nullptr;
      // An object that cannot construct gets no precedence, whatever its first item is; it keeps
      // its place among the rest.
      return object->Can_Construct() && facility && facility->f_abilities.Has_Ability(id, ability);
    };
    // Each object is asked once: the served ones join the order, the others
    // stay in the rest, both in the order they had.
    std::vector<TSpace_Object*> kept;
    for (TSpace_Object* object : rest) (served(object) ? order : kept).push_back(object);
    rest = std::move(kept);
  }
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

}  // namespace

void End_Turn_Build_Constructions(std::uint16_t id, TEmpire& empire) {
  // Must stay a named variable: it writes the start line here and the end line when the function
  // is left, the early return included.
  const TEnd_Turn_Step_Log log("End_Turn_Build_Constructions", id);
  if (!Space_Object_List) return;
  // Made anew for each call and passed to each queue, which is what limits the limit messages to
  // one of each kind per empire and turn.
  TBuild_Limits limits;
  // Settled before the first queue builds, so first items that change during the step do not
  // reorder it.
  const std::vector<TSpace_Object*> order =
      Build_Order(id, empire.Get_Construction_Queues().Queue_Object_Ids);
  for (TSpace_Object* object : order)
    if (object->Get_Owner_Empire() != 0) Build_Queue(*object, limits);
  // The queues in this second list do not build; they just get the end-of-turn update that
  // Build_Queue gives to the others.
  TLongintList dormant;
  Space_Object_List->Get_Player_Dormant_Queue_Object_IDs(id, dormant);
  for (int n = 1; n <= dormant.Count(); ++n)
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(dormant.Get_Item(n)))
      if (TConstruction_Queue* queue = object->Get_Construction_Queue()) queue->End_Turn_Update();
}

void Build_Queue(TSpace_Object& object, TBuild_Limits& limits) {
  TConstruction_Queue* queue = object.Get_Construction_Queue();
  TEmpire* empire = Empire_Of(object.Get_Owner_Empire());
  if (!queue || !empire) return;
  // Comes before the spending, so that nothing is paid toward an item the object can no longer
  // build.
  queue->Update_Conditions();
  // An empty or held queue spends nothing but still reaches the end-of-turn update below.
  if (queue->Count() > 0 && !queue->On_Hold) {
    TResource_Amounts available;
    queue->Get_Rate_Per_Turn(available);
    // The rate is capped by what the empire has left, after the queues served earlier have paid: a
    // rate of 500 with 200 stored gives 200. Stored_Amounts counts the resources from 1 and the
    // local arrays from 0, hence r + 1.
    for (int r = 0; r < 3; ++r)
      available[r] = std::min(available[r], empire->Stored_Amounts[r + 1]);
    if (Build_Queue_With(object, available, limits) > 0 && System_List)
      if (TSystem* system = System_List->Get_System(object.System)) system->Update();
  }
  // A repeating queue may have put finished items back during the spending, so the conditions are
  // checked once more.
  if (queue->Repeat) queue->Update_Conditions();
  // Runs after the rates were read, so a boost that ends now has still counted for this turn.
  queue->End_Turn_Update();
}

int Build_Queue_With(TSpace_Object& object, TResource_Amounts available, TBuild_Limits& limits) {
  TConstruction_Queue* queue_object = object.Get_Construction_Queue();
  TEmpire* owner = Empire_Of(object.Get_Owner_Empire());
  if (!queue_object || !owner) return 0;
  TConstruction_Queue& queue = *queue_object;
  TEmpire& empire = *owner;
  if (Is_Stalled(queue, available)) {
    Log_Stalled(object);
    return 0;
  }
  TResource_Amounts spent{}, carried{};
  TLast_Log_Message_Rec pending;
  int completed = 0;
  bool done = false;
  // Each pass pays toward the first item and then tries to finish it. The loop ends when that
  // fails, be it for an empty queue, an item not fully paid or one that cannot be made, or when
  // the cap on completions is reached.
  while (!done && completed < Most_Completions_Per_Turn) {
    if (TConstruction_Queue_Item* first = queue.Get_Item(1)) {
      TResource_Amounts remaining;
      first->Get_Cost(object.Get_Owner_Empire(), remaining);
      TResource_Amounts pay;
      for (int r = 0; r < 3; ++r) {
        // Held at 0, since an item with more progress than its cost would otherwise give a
        // negative payment and add to the stores.
        remaining[r] = std::max(remaining[r] - first->Get_Progress()[r], 0);
        // With cost 300, progress 100 and 150 available, 200 remain and 150 are paid. The item
        // then stands at 250 and waits for another turn.
        pay[r] = std::min(available[r], remaining[r]);
        // The stores are charged at once, so the next queue of the empire sees what is really
        // left. The local available is lowered in step to keep this queue within its rate.
        empire.Stored_Amounts[r + 1] -= pay[r];
        available[r] -= pay[r];
        spent[r] += pay[r];
      }
      queue.Add_Progress_To_First(pay);
    }
    done = !Complete_First_Queue_Item(object, queue, limits, pending, carried);
    if (!done) ++completed;
  }
  // The record is local to this call, so the last run of completions would go unreported without
  // this flush.
  Log_Pending(pending);
  // Something is left here when the last completion emptied the queue or the loop hit its cap.
  // Otherwise the excess already sits in an item's progress and this adds 0.
  for (int r = 0; r < 3; ++r) empire.Stored_Amounts[r + 1] += carried[r];
  if (Debug_Flags[End_Turn_Debug_Switch]) {
    Write_Debug_Log_Line(1, "Sector - " + object.Get_Name());
    Write_Debug_Log_Line(1, "Total Spent: " + Int_To_Text(spent[0]) + ", " + Int_To_Text(spent[1]) +
                                ", " + Int_To_Text(spent[2]));
    Write_Debug_Log_Line(1, "Total Leftover: " + Int_To_Text(carried[0]) + ", " +
                                Int_To_Text(carried[1]) + ", " + Int_To_Text(carried[2]));
  }
  return completed;
}

bool Create_Built_Item(TSpace_Object& object, const TConstruction_Queue_Item& item,
                       std::int32_t& count_built, TBuild_Limits& limits) {
  switch (item.Kind) {
    case Queue_Item_Facility:
      return Build_Facility(object, item, count_built);
    case Queue_Item_Design:
      return Build_Design(object, item, count_built, limits);
    case Queue_Item_Upgrade:
      return Build_Upgrade(object, item, count_built);
    // An item of another kind counts as not made and so stays first in the queue.
    default:
      return false;
  }
}

bool Place_Built_Unit(std::uint16_t owner, TSpace_Object& object, std::int32_t design_id) {
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!design) return false;
  const double size = design->Total_Tonnage_Space;
  // The building object is tried first; the other objects in its sector are looked at while room
  // is still null.
  TCargo_Item_List* room = Unit_Room(object, size);
  if (TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr) {
    TLongintList ids;
    system->Get_Sector_Object_IDs(object.Sector, ids);
    // Stops at the first holder that fits, in the order the system lists the ids, and does not
    // look for the best fit.
    for (int n = 1; !room && n <= ids.Count(); ++n) {
      TSpace_Object* other = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
      // Just the same owner's objects qualify, so a unit is not put into another empire's cargo.
      // The building object is left out because it was tried above.
      if (other && other != &object && other->Get_Owner_Empire() == owner)
        room = Unit_Room(*other, size);
    }
  }
  if (room) {
    room->Add_Unit(owner, design->Get_Vehicle_Type(), design_id, true, true);
    return true;
  }
  // Build_Design passes the false on, so the paid item waits. Unlike the limit messages, this
  // entry has no once-per-turn flag and is written at each refusal.
  Log_At(owner, object, No_Unit_Room_Message,
         {Construction_Placeholder(Design_Text, design->Name),
          Construction_Placeholder(Sector_Text, TGame_Settings::Get_Sector_Text(object.Sector)),
          Construction_Placeholder(System_Text, Built_System_Name(object.System))},
         Vehicle_Category);
  return false;
}
