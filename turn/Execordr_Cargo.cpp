// The cargo orders of a group, member by member.

#include "turn/Execordr_Cargo.h"

#include <functional>
#include <string>

#include "core/Host_Interface.h"
#include "empire/CargoItemList.h"
#include "empire/Politics_Log.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/CargoLaunch.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Failures.h"
#include "turn/Execordr_Loop.h"
#include "turn/Shpptlst.h"

namespace {

// Placeholders of section "ExecOrdr".
constexpr int Placeholder_Object = 5;
constexpr int Placeholder_Member = 14;

// At most this many sources feed one pick-up.
constexpr int Source_Limit = 5001;

// One report for each cargo order. Reported pairs it with the text that the member's routine chose
// from the words below.
constexpr TFailure_Report Pick_Up_Kind_Report{21, 27, true};
constexpr TFailure_Report Drop_Kind_Report{24, 28, true};
constexpr TFailure_Report Pick_Up_Item_Report{28, 29, true};
constexpr TFailure_Report Drop_Item_Report{32, 30, true};
constexpr TFailure_Report Launch_Report{34, 31, true};
constexpr TFailure_Report Recover_Report{36, 32, true};
constexpr TFailure_Report Launch_Item_Report{38, 33, true};
constexpr TFailure_Report Take_Item_Report{43, 34, true};

// Failure texts (log words).
enum Word : int {
  Pick_Up_Kind_Mode = 19,
  Pick_Up_Kind_No_Space = 20,
  Drop_Kind_Mode = 22,
  Drop_Kind_No_Space = 23,
  Pick_Up_Item_Mode = 25,
  Pick_Up_Item_Elsewhere = 26,
  Pick_Up_Item_No_Space = 27,
  Drop_Item_Mode = 29,
  Drop_Item_Elsewhere = 30,
  Drop_Item_No_Space = 31,
  Launch_Mode = 33,
  Recover_Mode = 35,
  Launch_Item_Mode = 37,
  Take_Item_Mode = 39,
  Take_Item_No_Source = 40,
  Take_Item_Foreign = 41,
  Take_Item_Elsewhere = 42,
};

// The one way from an order's id to an object in these routines. Callers test for null, which also
// covers a missing object list.
TSpace_Object* Cargo_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

TSystem* System_Of(const TSpace_Object& object) {
  return System_List ? System_List->Get_System(object.System) : nullptr;
}

// A result that is not null also proves that the holder has a cargo list, and the item routines
// below rely on that.
const TCargo_Item* Item_Of_Holder(const TSpace_Object& holder, std::int32_t item_id) {
  const TCargo_Item_List* cargo = holder.Get_Cargo();
  return cargo ? cargo->Get_Item_By_Id(item_id) : nullptr;
}

bool Stands_With(const TSpace_Object& other, const TSpace_Object& member) {
  return other.Occupies_Sector(member.System, member.Sector);
}

// Each present member in turn; the last member's result.
std::uint8_t For_Each_Member(TSpace_Object_Pointer_List& group,
                             const std::function<std::uint8_t(TSpace_Object&)>& routine) {
  // A group without present members answers 0. For the drops, Dropped turns that 0 into done.
  std::uint8_t result = 0;
  // A member's failure does not stop the others, and an absent member leaves the earlier result
  // standing. Results of 2, 2 and 1 give 1, so an order counts as done when its last member
  // succeeded.
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n)
    if (TSpace_Object* member = group.Get_Member(n)) result = routine(*member);
  return result;
}

// What one member's order ends with: its result and the failure text.
struct TOutcome {
  std::uint8_t Result;
  std::string Failure;
};

std::uint8_t Reported(const TSpace_Object& member, const TFailure_Report& report,
                      const TOutcome& outcome) {
  // This runs after a success too, then with an empty text, and some failures carry no text
  // either. The result is handed on unchanged.
  Report_Order_Failure(member, report, outcome.Failure);
  return outcome.Result;
}

// The owner's immobile vehicles in the member's sector, then the colonies
// there: the sources of a pick-up that names none.
void List_Sources(const TSpace_Object& member, TLongintList& sources) {
  // The order of the list matters: the pick-up works through it from the front until the member is
  // full, so the immobile vehicles are drawn on before the colonies. Colonies are not filtered by
  // owner here; Load_From turns away those of other empires.
  const TSystem* system = System_Of(member);
  if (!system) return;
  TLongintList ids;
  system->Get_Player_Sector_Object_IDs(member.Sector, member.Get_Owner_Empire(), ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object = Cargo_Object(ids.Get_Item(n));
    const std::uint8_t kind = object ? object->Get_Kind() : 0;
    // Only ships and unit groups that cannot move count as stores. An immobile member can itself
    // be on the list, and Load_From skips it.
    if ((kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) &&
        object->Get_Movement_Maximum() == 0)
      sources.Add(object->Id);
  }
  // The list is used again for the colonies, so it is emptied first; otherwise mobile vehicles
  // passed over above could be carried into the sources.
  ids.Clear();
  system->Get_Sector_Colony_IDs(member.Sector, ids);
  sources.Add_List(ids);
}

// The selection that an order by kind makes, filled from the order's two flags and its first
// value, and handed unchanged to Load_Matching for each source or target.
struct TCargo_Choice {
  std::uint8_t Kind;
  std::int32_t Vehicle_Type, Object_Filter;
};

// Loads what the choice selects from the source into the member; false when
// the source is not the member's owner's or holds nothing.
bool Load_From(TSpace_Object& member, TSpace_Object* source, const TCargo_Choice& choice,
               std::int32_t& loaded) {
  // The member itself is ruled out as a source, so it never loads from its own cargo list. The
  // member must have a cargo list, which Pick_Up_Kind checks before calling.
  TCargo_Item_List* from = source && source != &member ? source->Get_Cargo() : nullptr;
  if (!from || from->Count() == 0 || source->Get_Owner_Empire() != member.Get_Owner_Empire())
    return false;
  // Free space is measured again at each call, so a later source is offered only what the earlier
  // ones left. With 100 free and 60 taken from the first source, the second may give up to 40. The
  // amounts add up in loaded across sources.
  loaded += member.Get_Cargo()->Load_Matching(
      source->Get_Owner_Empire(), *from, choice.Kind, choice.Vehicle_Type, 0,
      Get_Free_Cargo_Space(member, choice.Kind), true, false, 0, choice.Object_Filter);
  return true;
}

// Picks up from the named source, or, for a source id below 1, from what List_Sources finds in the
// member's sector. Success is judged by the total loaded, not by single sources: one that gives
// nothing does no harm if another gives something.
TOutcome Pick_Up_Kind(TSpace_Object& member, const TCargo_Choice& choice, std::int32_t source_id) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Pick_Up_Kind_Mode)};
  if (!member.Get_Cargo()) return {Order_Result_Failed, {}};
  std::int32_t loaded = 0;
  bool no_space = false;
  if (source_id < 1) {
    TLongintList sources;
    List_Sources(member, sources);
    for (std::int32_t n = 1; n <= sources.Count() && n <= Source_Limit; ++n) {
      // Once the member is full the remaining sources are left alone.
      if (Get_Free_Cargo_Space(member, choice.Kind) <= 0) break;
      Load_From(member, Cargo_Object(sources.Get_Item(n)), choice, loaded);
    }
    // Being full counts as a lack of space only if nothing was loaded. A member with 10 free that
    // takes 10 also ends with 0 free, but its loaded is 10, so it is done.
    no_space = loaded == 0 && Get_Free_Cargo_Space(member, choice.Kind) <= 0;
    if (no_space)
      return {Order_Result_Not_Now,
              Log_Word(Pick_Up_Kind_No_Space, Placeholder_Member, member.Get_Name())};
  } else if (Get_Free_Cargo_Space(member, choice.Kind) > 0) {
    Load_From(member, Cargo_Object(source_id), choice, loaded);
  } else {
    // With a named source the lack of space gives the same result as above, but no failure text.
    no_space = true;
  }
  if (loaded > 0) return {Order_Result_Done, {}};
  // Having space and still loading nothing is a failure; a member that was full may find room
  // later, so its answer is not now.
  return {no_space ? Order_Result_Not_Now : Order_Result_Failed, {}};
}

// Drop results beyond the order results: nothing of the kind to drop, no
// free space in the target.
constexpr std::uint8_t Drop_Nothing = 3, Drop_No_Space = 4;

// The reverse of Pick_Up_Kind: the target's cargo does the loading, and the member's cargo is the
// source. The answer can be 3 or 4, which are drop results and not order results, so the
// dispatcher passes it through Dropped.
TOutcome Drop_Kind(TSpace_Object& member, const TCargo_Choice& choice, std::int32_t target_id) {
  TCargo_Item_List* cargo = member.Get_Cargo();
  // Tested before dormancy, so a dormant member with nothing of the kind to drop ends without a
  // failure text.
  if (!cargo || cargo->Sum_By_Kind(member.Get_Owner_Empire(), choice.Kind) == 0)
    return {Drop_Nothing, {}};
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Drop_Kind_Mode)};
  TSpace_Object* target = Cargo_Object(target_id);
  // The target has to occupy the member's sector when the order runs; one that has moved away
  // fails the drop without a text.
  if (!target || !Stands_With(*target, member)) return {Order_Result_Failed, {}};
  TCargo_Item_List* into = target->Get_Cargo();
  const double space = Get_Free_Cargo_Space(*target, choice.Kind);
  if (!into || space <= 0)
    return {Drop_No_Space, Log_Word(Drop_Kind_No_Space, Placeholder_Member, member.Get_Name())};
  // The limit is the target's free space, measured above, not the member's. The owner passed along
  // is the member's.
  const std::int32_t moved =
      into->Load_Matching(member.Get_Owner_Empire(), *cargo, choice.Kind, choice.Vehicle_Type, 0,
                          space, true, false, 0, choice.Object_Filter);
  // If there was space but nothing went over, the answer is still the no-space result, without a
  // text.
  return {moved > 0 ? Order_Result_Done : Drop_No_Space, {}};
}

// A unit group with nothing but stores left goes at the end of the turn.
void Remove_If_Emptied(TSpace_Object& holder) {
  // Ships, planets and other holders stay even when empty; only unit groups are removed. Callers
  // run this after the transfer, when the cargo shows what is left.
  const TCargo_Item_List* cargo = holder.Get_Cargo();
  if (holder.Get_Kind() != Space_Object_Kind::Unit_Group || !cargo ||
      cargo->Has_Cargo_Besides_Supplies_Ordnance())
    return;
  // The object list is used without a test because both callers have just found an object through
  // it. The system is updated after the marking, so that it takes the mark into account.
  Space_Object_List->Mark_Object_For_Deletion(holder.Id);
  if (TSystem* system = System_Of(holder)) system->Update();
}

struct TItem_Move {
  std::int32_t Item_Id, Amount;
};

// Moves the item from one holder's cargo into the other's, within the
// receiver's free space for the item's kind; the item must exist.
std::int32_t Move_Item(TSpace_Object& from, TSpace_Object& into, const TItem_Move& move) {
  // Both holders must have a cargo list as well, since both are used here without a test. The item
  // is looked up for its kind, which decides the free space that applies in the receiver.
  const TCargo_Item* item = from.Get_Cargo()->Get_Item_By_Id(move.Item_Id);
  return into.Get_Cargo()->Transfer_From(from.Get_Owner_Empire(), *from.Get_Cargo(), move.Item_Id,
                                         Get_Free_Cargo_Space(into, item->Kind), move.Amount, true,
                                         false, 0);
}

// The checks run from the member to the source to the item, and the first that fails decides the
// text. Transfers are allowed only between objects of one owner standing in the same sector.
TOutcome Pick_Up_Item(TSpace_Object& member, std::int32_t source_id, const TItem_Move& move) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Pick_Up_Item_Mode)};
  TSpace_Object* source = Cargo_Object(source_id);
  if (!source || !member.Get_Cargo()) return {Order_Result_Failed, {}};
  if (!Stands_With(*source, member)) return {Order_Result_Failed, Log_Word(Pick_Up_Item_Elsewhere)};
  if (source->Get_Owner_Empire() != member.Get_Owner_Empire())
    return {Order_Result_Failed, Log_Word(Take_Item_Foreign)};
  const TCargo_Item* item = Item_Of_Holder(*source, move.Item_Id);
  if (!item) return {Order_Result_Failed, {}};
  // A full member gets not now, since space may come free; the failures above do not depend on
  // space.
  if (Get_Free_Cargo_Space(member, item->Kind) <= 0)
    return {Order_Result_Not_Now,
            Log_Word(Pick_Up_Item_No_Space, Placeholder_Object, member.Get_Name())};
  // From here on the item pointer is not used again, as the transfer may take the item out of the
  // source's cargo.
  const std::int32_t moved = Move_Item(*source, member, move);
  Remove_If_Emptied(*source);
  return {moved != 0 ? Order_Result_Done : Order_Result_Failed, {}};
}

// Mirrors Pick_Up_Item with the member as the giver. The drop results 3 and 4 stand beside the
// failure 2 here, and Dropped folds the three into one failure for the queue.
TOutcome Drop_Item(TSpace_Object& member, std::int32_t target_id, const TItem_Move& move) {
  if (member.Is_Dormant()) return {Drop_Nothing, Log_Word(Drop_Item_Mode)};
  TSpace_Object* target = Cargo_Object(target_id);
  if (!target) return {Order_Result_Failed, {}};
  if (!Stands_With(*target, member)) return {Drop_Nothing, Log_Word(Drop_Item_Elsewhere)};
  const TCargo_Item* item = Item_Of_Holder(member, move.Item_Id);
  // The found item proves that the member has cargo; the target's cargo is tested here, because
  // Move_Item uses both without asking.
  if (!item || !target->Get_Cargo()) return {Drop_Nothing, {}};
  if (Get_Free_Cargo_Space(*target, item->Kind) <= 0)
    return {Drop_No_Space, Log_Word(Drop_Item_No_Space)};
  const std::int32_t moved = Move_Item(member, *target, move);
  // The giver may be a unit group that has just handed over its last item, so the member is
  // checked here, where a pick-up checks the source.
  Remove_If_Emptied(member);
  return {moved != 0 ? Order_Result_Done : Drop_Nothing, {}};
}

// How the orders launch and take back units: the player watches when the
// orders are shown.
TLaunch_Options Order_Launch_Options(bool update_system) {
  // The orders differ only in whether the system is updated along the way: launching by kind
  // passes false, while launching an item, recovering and taking pass true.
  TLaunch_Options options;
  options.Update_System = update_system;
  options.Recalculate = true;
  options.Watching = Orders_Shown_To_Player();
  return options;
}

// After units left or came back: the groups take their stores, and the ship
// list shows the sector afresh.
TOutcome Units_Moved(TLaunch_Lists& lists, bool moved) {
  // The pending transfer runs even if nothing moved, and before the reload, so the ship list is
  // asked for only after the stores have been handed out.
  Transfer_Pending_Supplies_And_Ordnance(lists, true);
  if (!moved) return {Order_Result_Failed, {}};
  if (Orders_Shown_To_Player()) Host().Request_Ship_List_Sector_Reload();
  return {Order_Result_Done, {}};
}

TOutcome Launch(TSpace_Object& member, std::uint8_t kind, std::int32_t vehicle_type) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Launch_Mode)};
  if (!member.Get_Cargo()) return {Order_Result_Failed, {}};
  TLaunch_Lists lists;
  // The launch starts from the member's own system and sector and collects what it did in the
  // lists, which Units_Moved then settles. One unit launched is enough for success.
  const std::int32_t launched = Launch_Cargo_Items(member.Id, member.System, member.Sector, lists,
                                                   kind, vehicle_type, Order_Launch_Options(false));
  return Units_Moved(lists, launched > 0);
}

TOutcome Launch_Item(TSpace_Object& member, std::int32_t item_id) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Launch_Item_Mode)};
  if (!member.Get_Cargo() || !Space_Object_List) return {Order_Result_Failed, {}};
  TCan_Launch_Unit_Type_Array can_launch;
  TUnit_Types_Present_Array present;
  // What the member can launch and which unit types are present are worked out before the launch,
  // which takes both as input.
  Get_Launch_Capabilities(member, member.System, member.Sector, can_launch, present, false);
  // This begins at the owner's existing launch count, so it can be above zero before anything is
  // launched here. Success is therefore judged by n below, not by this number.
  std::int32_t launched = Space_Object_List->Get_Player_Launch_Count(member.Get_Owner_Empire());
  bool message_given = false;
  TLaunch_Lists lists;
  const std::int32_t n =
      Launch_Cargo_Item(member.Id, item_id, 1, can_launch, present, launched, message_given,
                        member.System, member.Sector, lists, Order_Launch_Options(true));
  return Units_Moved(lists, n > 0);
}

// Unit groups know the number of their unit type; orders name vehicle types.
constexpr std::int32_t First_Unit_Vehicle_Type = 7;

bool Recovers_From(const TSpace_Object* group, const TSpace_Object& member,
                   std::int32_t unit_kind) {
  // A unit kind of 0 accepts unit groups of any type. Otherwise the group's type is shifted by 7
  // first: type 2 matches an order for vehicle type 9.
  return group && group->Get_Kind() == Space_Object_Kind::Unit_Group &&
         group->Get_Owner_Empire() == member.Get_Owner_Empire() &&
         (unit_kind == 0 || group->Get_Unit_Type() + First_Unit_Vehicle_Type == unit_kind);
}

// Goes through the objects in the member's sector and takes units back from the owner's matching
// groups, until one group yields nothing.
TOutcome Recover(TSpace_Object& member, std::uint8_t kind, std::int32_t unit_kind) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Recover_Mode)};
  const TSystem* system = System_Of(member);
  TLongintList ids;
  // The ids are gathered before anything is recovered, and each object is looked up again by its
  // id in the loop, so no pointer is kept while groups are being emptied.
  if (system) system->Get_Sector_Object_IDs(member.Sector, ids);
  TLaunch_Lists lists;
  const TLaunch_Options options = Order_Launch_Options(true);
  bool every_one_took = true;
  // The first matching group that yields nothing ends the loop and makes the result a failure,
  // though units already taken back stay aboard. With three groups of which the second yields
  // none, the third is not tried. Objects that do not match are passed over, and a sector without
  // a match leaves the flag true, so the order is done.
  for (std::int32_t n = 1; n <= ids.Count() && every_one_took; ++n)
    if (Recovers_From(Cargo_Object(ids.Get_Item(n)), member, unit_kind))
      every_one_took = Recover_Units_From(ids.Get_Item(n), member.Id, kind, unit_kind,
                                          member.System, lists, options) > 0;
  return Units_Moved(lists, every_one_took);
}

// Source and member are matched for owner and sector as in Pick_Up_Item, but here a missing source
// has a text of its own and the move goes through the launch routines, with lists to settle
// afterwards.
TOutcome Take_Item(TSpace_Object& member, std::int32_t source_id, std::int32_t item_id) {
  if (member.Is_Dormant()) return {Order_Result_Failed, Log_Word(Take_Item_Mode)};
  const TSpace_Object* source = Cargo_Object(source_id);
  if (!source) return {Order_Result_Failed, Log_Word(Take_Item_No_Source)};
  if (source->Get_Owner_Empire() != member.Get_Owner_Empire())
    return {Order_Result_Failed, Log_Word(Take_Item_Foreign)};
  if (!Stands_With(*source, member)) return {Order_Result_Failed, Log_Word(Take_Item_Elsewhere)};
  TLaunch_Lists lists;
  bool message_given = false;
  // The move works by ids and fills the lists, so it has to be followed by Units_Moved, as after a
  // launch.
  const bool moved = Move_Cargo_Item(source_id, item_id, member.Id, message_given, member.System,
                                     lists, Order_Launch_Options(true));
  return Units_Moved(lists, moved);
}

}  // namespace

std::uint8_t Execute_Pick_Up_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                         std::int32_t vehicle_type, std::int32_t source_id,
                                         std::int32_t object_filter) {
  const TCargo_Choice choice{kind, vehicle_type, object_filter};
  // The lambda holds references to this function's locals, which is sound because For_Each_Member
  // calls it before returning and keeps nothing.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Pick_Up_Kind_Report, Pick_Up_Kind(member, choice, source_id));
  });
}

std::uint8_t Execute_Drop_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                      std::int32_t vehicle_type, std::int32_t target_id,
                                      std::int32_t object_filter) {
  const TCargo_Choice choice{kind, vehicle_type, object_filter};
  // The last member's drop result leaves here unchanged, 3 and 4 included, so a caller has to
  // translate it before using it as an order result.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Drop_Kind_Report, Drop_Kind(member, choice, target_id));
  });
}

std::uint8_t Execute_Pick_Up_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                              std::int32_t source_id, std::int32_t item_id,
                                              std::int32_t amount) {
  // The amount applies to each member and is not shared out: an amount of 5 for three members asks
  // for 5 three times, as far as source and space allow.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Pick_Up_Item_Report,
                    Pick_Up_Item(member, source_id, {item_id, amount}));
  });
}

std::uint8_t Execute_Drop_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                           std::int32_t target_id, std::int32_t item_id,
                                           std::int32_t amount) {
  // Each member looks for the item id in its own cargo, so one that does not hold it answers that
  // there is nothing to drop.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Drop_Item_Report, Drop_Item(member, target_id, {item_id, amount}));
  });
}

std::uint8_t Execute_Launch_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                        std::int32_t vehicle_type) {
  // Each member launches with lists of its own, so its groups have their stores before the next
  // member starts.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Launch_Report, Launch(member, kind, vehicle_type));
  });
}

std::uint8_t Execute_Recover_Units_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                         std::int32_t unit_kind) {
  // Members recover one after another, so the first has first call on the groups in the sector and
  // later ones find what it left.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Recover_Report, Recover(member, kind, unit_kind));
  });
}

std::uint8_t Execute_Launch_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                             std::int32_t item_id) {
  // The id is tried on each member, and a launch by one does not end the round for the rest.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Launch_Item_Report, Launch_Item(member, item_id));
  });
}

std::uint8_t Execute_Take_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                           std::int32_t source_id, std::int32_t item_id) {
  // Each member repeats the checks on the source, so a change made by an earlier member is seen by
  // the next.
  return For_Each_Member(group, [&](TSpace_Object& member) {
    return Reported(member, Take_Item_Report, Take_Item(member, source_id, item_id));
  });
}
