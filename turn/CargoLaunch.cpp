// Units launched from their carriers into unit groups, units taken back into
// cargo, and the stores a launch run hands over at its end.

#include "turn/CargoLaunch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItem_Unit.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner_Support.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// Unit capabilities: may leave its carrier; may be taken back into cargo.
constexpr int Capability_Launch = 2;
// Checked on the unit itself; whether the receiver may take the type back is a separate question
// that May_Recover answers.
constexpr int Capability_Recover = 3;
// The ability that lets a receiver take units of a type back.
constexpr std::uint16_t Ability_Recover_Units = 185;

// Log messages of a refused launch or recovery.
constexpr int Message_Cannot_Launch = 212;
constexpr int Message_Carrier_Cannot_Launch = 213;
constexpr int Message_Launch_Limit = 214;
constexpr int Message_Type_Limit = 215;
constexpr int Message_Cannot_Recover = 217;
constexpr int Message_Receiver_Cannot_Recover = 218;

// Placeholders of those messages (entries of the section).
constexpr int Placeholder_Type = 1;
constexpr int Placeholder_Carrier = 2;
// Launch refusals fill all four entries whatever the message; recovery refusals fill just the type
// and the carrier.
constexpr int Placeholder_Launch_Limit = 3;
constexpr int Placeholder_Type_Limit = 4;

// Event-log kinds of a launch and of a recovery message.
constexpr std::uint8_t Entry_Kind = 5, Entry_Grade = 2;
constexpr std::uint8_t Category_Launch = 5, Category_Recovery = 85;

// A unit moved between lists is never held back by space.
constexpr double Any_Space = std::numeric_limits<double>::max();

// Ids in a run's lists can outlive their objects, so callers test the result for null before using
// it.
TSpace_Object* Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Accepts a null holder, so a lookup by id can be passed straight in; a holder without cargo also
// gives null.
TCargo_Item* Item_Of(const TSpace_Object* holder, std::int32_t item_id) {
  const TCargo_Item_List* cargo = holder ? holder->Get_Cargo() : nullptr;
  return cargo ? cargo->Get_Item_By_Id(item_id) : nullptr;
}

TPlanet_Log_Text Placeholder(int entry, const std::string& value) {
  return {Sec::CargoLaunch, entry, value, false};
}

// The first refusal of a run goes to the player when watching, otherwise
// (outside a combat) to the event log of the carrier's human owner.
void Report(const TSpace_Object& carrier, int message,
            std::initializer_list<TPlanet_Log_Text> texts, std::uint8_t category,
            bool& message_given, const TLaunch_Options& options) {
  if (message_given) return;
  // Set before it is known whether anyone gets the text: a refusal in combat or of a computer
  // player also uses up the run's one report.
  message_given = true;
  std::string title, text;
  Fill_Log_Message(message, texts, title, text);
  if (options.Watching) {
    Host().Show_Message(title, text);
    return;
  }
  const std::uint16_t owner = carrier.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  // Checking the range 1 to Number_Of_Players as well as the pointer keeps objects of non-player
  // owners out of the log.
  if (options.In_Combat || owner < 1 || owner > Number_Of_Players || !empire ||
      empire->Is_Computer_Controlled())
    return;
  empire->Get_Event_Log().Add_Entry(owner, carrier.System, carrier.Sector, title, text, 0, "", "",
                                    0, 0, Entry_Kind, Entry_Grade, category);
}

// Takes null, so callers can hand over a failed lookup. Owner and unit type must both match, which
// keeps a group to a single type of one owner.
bool Joinable(const TSpace_Object* object, std::uint16_t owner, std::int32_t unit_type) {
  return object && object->Get_Kind() == Space_Object_Kind::Unit_Group &&
         object->Get_Owner_Empire() == owner && object->Get_Unit_Type() == unit_type;
}

// The group a launched unit joins: one formed earlier in the run (its place
// in the lists comes back), else one standing in the launch sector.
TSpace_Object* Group_To_Join(std::uint16_t owner, std::int32_t unit_type, std::int32_t system,
                             std::int32_t sector, const TLaunch_Lists& lists,
                             const TLaunch_Options& options, std::int32_t& position) {
  // Zero tells Launch_Cargo_Item that the group has no entry in the lists. List positions count
  // from 1, so a real entry cannot be mistaken for it.
  position = 0;
  if (options.Always_New_Group) return nullptr;
  // Groups of this run come first, so that one which also stands in the sector is found with its
  // position and its stores go to the pending entry.
  for (std::int32_t n = 1; n <= lists.Groups.Count(); ++n)
    if (TSpace_Object* group = Object(lists.Groups.Get_Item(n));
        Joinable(group, owner, unit_type)) {
      position = n;
      return group;
    }
  const TSystem* place = System_List ? System_List->Get_System(system) : nullptr;
  if (options.No_Sector_Search || !place) return nullptr;
  TLongintList ids;
  place->Get_Sector_Object_IDs(sector, ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* group = Object(ids.Get_Item(n)); Joinable(group, owner, unit_type))
      return group;
  return nullptr;
}

// A new group of the owner's units of the type at the place, holding the
// item; noted in the lists with the stores it is still to take.
TSpace_Object* Form_Group(std::uint16_t owner, std::int32_t unit_type, std::int32_t system,
                          std::int32_t sector, TCargo_Item_List& source, std::int32_t item_id,
                          std::int32_t carrier_id, double supplies, double ordnance,
                          TLaunch_Lists& lists, bool recalculate) {
  TUnit_Group group;
  group.Owner = owner;
  group.Unit_Type = static_cast<std::uint16_t>(unit_type);
  group.System = system;
  group.Sector = sector;
  // The unit moves in before Add_Object, so the group is already manned when it enters the object
  // list.
  group.Get_Cargo()->Transfer_From(owner, source, item_id, Any_Space, 1, false, false, 0);
  group.Changed = 1;
  const std::int32_t id = Space_Object_List->Add_Object(group, !recalculate);
  // The four lists run in parallel: entry n of each belongs to the same group. Add to all of them
  // together, or positions returned by Group_To_Join point at another group's stores.
  lists.Groups.Add(id);
  lists.Carriers.Add(carrier_id);
  lists.Supplies.Add(static_cast<float>(supplies));
  lists.Ordnance.Add(static_cast<float>(ordnance));
  // Looked up by id, because the local group ends with this function and its address must not
  // leave it.
  return Object(id);
}

// In a turn-based game a group never moves further than its latest unit
// could have when it was taken back into cargo.
void Cut_Movement_To(TSpace_Object& group, std::int32_t mark) {
  // Movement is lowered, never raised: with 6 left, a mark of 2 gives 2 and a mark of 9 leaves 6.
  if (Game_Options && Game_Options->f_turn_based && group.Get_Movement_Left() > mark)
    group.Set_Movement_Left(static_cast<std::uint16_t>(mark), true);
}

// Amounts of zero or less are skipped, so this can fill a group but never drain it; withdrawals
// call Add_Supplies and Add_Ordnance directly with a negative amount.
void Add_Stores(TSpace_Object& object, double supplies, double ordnance) {
  if (supplies > 0) object.Add_Supplies(false, 0, supplies);
  if (ordnance > 0) object.Add_Ordnance(false, 0, ordnance);
}

// The refusal message of a launch, 0 when the unit may go.
int Launch_Refusal(const TCargo_Item& item, const TCan_Launch_Unit_Type_Array& can_launch,
                   std::int32_t launched, std::int32_t present, const TLaunch_Options& options) {
  // The order of the tests decides which message the player sees: the unit's own ability, then the
  // carrier's, then the player's launch limit, then the limit for the type in the sector.
  const std::int32_t type = item.Get_Unit_Type_Number();
  if (!item.Unit_Has_Capability(Capability_Launch)) return Message_Cannot_Launch;
  // Type numbers index the array directly, so the bounds are tested before the element is read;
  // entry 0 stands for no type.
  if (type < 1 || type >= static_cast<std::int32_t>(can_launch.size()) || !can_launch[type])
    return Message_Carrier_Cannot_Launch;
  // Combat launches are exempt from this limit but not from the type limit below. Without game
  // options the limit counts as 0, which refuses each launch outside combat.
  if (!options.In_Combat && launched >= (Game_Options ? Game_Options->f_unit_limit : 0))
    return Message_Launch_Limit;
  // present counts units already there, so reaching the limit refuses: with a limit of 20, the
  // 20th unit goes and the 21st does not.
  if (present >= Vehicle_Unit_Types->Get_Launch_Limit(type)) return Message_Type_Limit;
  return 0;
}

void Report_Launch_Refusal(const TSpace_Object& carrier, const TCargo_Item& item, int message,
                           bool& message_given, const TLaunch_Options& options) {
  const std::string type = Vehicle_Type_Name(item.Get_Unit_Type());
  const std::string name = carrier.Get_Name();
  const std::int32_t limit = Vehicle_Unit_Types->Get_Launch_Limit(item.Get_Unit_Type_Number());
  const std::string launch_limit = std::to_string(Game_Options ? Game_Options->f_unit_limit : 0);
  Report(carrier, message,
         {Placeholder(Placeholder_Type, type), Placeholder(Placeholder_Carrier, name),
          Placeholder(Placeholder_Launch_Limit, launch_limit),
          Placeholder(Placeholder_Type_Limit, std::to_string(limit))},
         Category_Launch, message_given, options);
}

// What the carrier gives a launched unit to fill its stores: none of its
// supplies once they are below the low-supplies level.
void Stores_For_Unit(const TSpace_Object& carrier, const TCargo_Item& item, double& supplies,
                     double& ordnance) {
  // The unit's shortfall, capped by what the carrier has: a unit with 20 of 50 asks for 30, and a
  // carrier holding 12 gives 12. The inner maximum stops an overfull unit from giving a negative
  // amount.
  supplies = std::min<double>(std::max(0, item.Get_Unit_Max_Supplies() - item.Get_Unit_Supplies()),
                              carrier.Get_Supplies());
  // Tested against the carrier's level before this gift, so a carrier just above the level may
  // drop below it with this unit and then stops giving. Ordnance has no such reserve.
  if (Game_Settings && carrier.Get_Supplies() < Game_Settings->Ship_Limit_1) supplies = 0;
  ordnance = std::min<double>(std::max(0, item.Get_Unit_Max_Ordnance() - item.Get_Unit_Ordnance()),
                              carrier.Get_Ordnance());
}

// The position counts from 1 and must exist in the list; the sum is made in double and stored as
// float.
void Add_Pending(TSingleList& list, std::int32_t position, double amount) {
  list.Set_Item(position, static_cast<float>(list.Get_Item(position) + amount));
}

}  // namespace

// An overfilled object reports no room instead of a negative amount, which Hand_Over_Share would
// otherwise use as the part the receiver keeps.
double Get_Free_Cargo_Space(const TSpace_Object& object, std::uint8_t kind) {
  return std::max(0.0, object.Get_Cargo_Free_By_Kind(kind));
}

// Fills two arrays indexed by unit type: what the carrier may launch, and how many units of each
// type the owner already has in groups in the sector. With keep, flags stay set and counts are
// added to the old ones, so asking twice about one sector counts its units twice.
void Get_Launch_Capabilities(TSpace_Object& carrier, std::int32_t system, std::int32_t sector,
                             TCan_Launch_Unit_Type_Array& can_launch,
                             TUnit_Types_Present_Array& present, bool keep) {
  // One more than the number of types, because type numbers start at 1 and index the arrays
  // directly.
  const std::size_t size = static_cast<std::size_t>(Unit_Type_Count()) + 1;
  if (!keep) {
    can_launch.assign(size, false);
    present.assign(size, 0);
  }
  // Kept arrays may come in shorter than the type count; they are grown here and never cut, so
  // that the indexing below stays in range.
  can_launch.resize(std::max(can_launch.size(), size), false);
  present.resize(std::max(present.size(), size), 0);
  const std::uint16_t owner = carrier.Get_Owner_Empire();
  if (const TSystem* place = System_List ? System_List->Get_System(system) : nullptr) {
    TLongintList ids;
    place->Get_Sector_Object_IDs(sector, ids);
    for (std::int32_t n = 1; n <= ids.Count(); ++n) {
      const TSpace_Object* group = Object(ids.Get_Item(n));
      // Passing the group's own type makes the type comparison always hold, so this tests for a
      // unit group of this owner and of whatever type.
      if (!Joinable(group, owner, group ? group->Get_Unit_Type() : 0)) continue;
      const TCargo_Item_List& units = *group->Get_Cargo();
      for (std::int32_t i = 1; i <= units.Count(); ++i)
        if (const std::int32_t type = units.Get_Item(i)->Get_Unit_Type_Number();
            type >= 1 && type < static_cast<std::int32_t>(present.size()))
          ++present[type];
    }
  }
  // A colonized carrier may launch all types, so the ability query is skipped. The units present
  // have been counted by now and are complete in both cases.
  if (carrier.Is_Colonized()) {
    std::fill(can_launch.begin() + 1, can_launch.end(), true);
    return;
  }
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  if (!query) return;
  query->Set_Source(owner, system, sector, Ability_Owner::Space_Object, &carrier);
  // The query writes to an array of its own, and just the set flags are copied over, so flags kept
  // from an earlier call survive.
  std::vector<bool> flags(size, false);
  query->Get_Unit_Types_With_Ability_184(owner, flags, 0);
  for (std::size_t type = 1; type < size; ++type)
    if (flags[type]) can_launch[type] = true;
}

// Launches one unit and returns 1, or 0 when it stays aboard. present and launched are updated for
// the caller, so that the next call in the run tests its limits against this launch too. Stores
// for a group formed in the run are merely noted in the lists;
// Transfer_Pending_Supplies_And_Ordnance must follow to deliver them.
std::int32_t Launch_Cargo_Item(std::int32_t carrier_id, std::int32_t item_id,
                               std::int32_t /*count*/,
                               const TCan_Launch_Unit_Type_Array& can_launch,
                               TUnit_Types_Present_Array& present, std::int32_t& launched,
                               bool& message_given, std::int32_t system, std::int32_t sector,
                               TLaunch_Lists& lists, const TLaunch_Options& options) {
  TSpace_Object* carrier = Object(carrier_id);
  TCargo_Item* item = Item_Of(carrier, item_id);
  if (!item || !Vehicle_Unit_Types || !Space_Object_List) return 0;
  // Set before the refusal test, so a refused launch also marks the carrier as changed.
  carrier->Changed = 1;
  const std::int32_t type = item->Get_Unit_Type_Number();
  const std::int32_t here =
      type >= 1 && type < static_cast<std::int32_t>(present.size()) ? present[type] : 0;
  if (const int refusal = Launch_Refusal(*item, can_launch, launched, here, options)) {
    Report_Launch_Refusal(*carrier, *item, refusal, message_given, options);
    return 0;
  }
  const std::uint16_t owner = carrier->Get_Owner_Empire();
  std::int32_t position = 0;
  TSpace_Object* group = Group_To_Join(owner, type, system, sector, lists, options, position);
  double supplies = 0, ordnance = 0;
  Stores_For_Unit(*carrier, *item, supplies, ordnance);
  // Stores and mark are read before the transfer, since the item pointer is not used once the unit
  // has left the carrier.
  const double own_supplies = item->Get_Unit_Supplies(), own_ordnance = item->Get_Unit_Ordnance();
  const std::int32_t mark = item->Get_Unit_Launch_Mark();
  // The unit travels empty, because its own stores are passed on as part of the group's amount;
  // leaving them in would count them twice. A unit with 20 that gets 12 from the carrier brings
  // the group 32.
  item->Set_Unit_Supplies(0);
  item->Set_Unit_Ordnance(0);
  TCargo_Item_List& source = *carrier->Get_Cargo();
  const double group_supplies = own_supplies + supplies, group_ordnance = own_ordnance + ordnance;
  const bool formed = group == nullptr;
  if (formed) {
    group = Form_Group(owner, type, system, sector, source, item_id, carrier_id, group_supplies,
                       group_ordnance, lists, options.Recalculate);
  } else {
    group->Get_Cargo()->Transfer_From(owner, source, item_id, Any_Space, 1, false, false, 0);
    group->Changed = 1;
    // A position above 0 means that the group was formed in this run: its stores join the pending
    // entry instead of being added now.
    if (position > 0) {
      Add_Pending(lists.Supplies, position, std::max(0.0, group_supplies));
      Add_Pending(lists.Ordnance, position, std::max(0.0, group_ordnance));
    }
  }
  ++launched;
  // The carrier pays just what it gave; the unit's own stores were never part of this amount.
  carrier->Add_Supplies(false, 0, -supplies);
  carrier->Add_Ordnance(false, 0, -ordnance);
  // A group that already stood in the sector has no pending entry, so it gets its stores at once,
  // after the transfer and Recalculate_Supplies have taken the new unit into account.
  if (!formed && position == 0) {
    group->Recalculate_Supplies();
    Add_Stores(*group, group_supplies, group_ordnance);
  }
  if (group && options.Recalculate) group->Recalculate_Values();
  if (group && formed && Game_Options && Game_Options->f_turn_based) group->Restore_Movement();
  // Comes after Restore_Movement, so that the mark has the last word. It applies to joined groups
  // too: one tired unit slows the whole group.
  if (group) Cut_Movement_To(*group, mark);
  // Keeps the count in step for the type limit of the next unit in the run.
  if (type >= 1 && type < static_cast<std::int32_t>(present.size())) ++present[type];
  TSystem* place = System_List ? System_List->Get_System(system) : nullptr;
  if (options.Update_System && place) place->Update();
  if (options.Recalculate) carrier->Recalculate_Values();
  return 1;
}

// Launches what matches from one carrier and returns the number launched. A kind or vehicle_type
// of 0 matches all. The caller still has to hand over the pending stores afterwards.
std::int32_t Launch_Cargo_Items(std::int32_t carrier_id, std::int32_t system, std::int32_t sector,
                                TLaunch_Lists& lists, std::uint8_t kind, std::int32_t vehicle_type,
                                const TLaunch_Options& options) {
  TSpace_Object* carrier = Object(carrier_id);
  const TCargo_Item_List* cargo = carrier ? carrier->Get_Cargo() : nullptr;
  if (!cargo) return 0;
  TCan_Launch_Unit_Type_Array can_launch;
  TUnit_Types_Present_Array present;
  Get_Launch_Capabilities(*carrier, system, sector, can_launch, present, false);
  // Starts from the player's count so far; the launches of this run are then added to this local
  // copy.
  std::int32_t launched = Space_Object_List->Get_Player_Launch_Count(carrier->Get_Owner_Empire());
  bool message_given = false;
  std::int32_t total = 0;
  // The index moves on only when the item stays. A launched unit leaves the list and the next
  // takes its place: of A, B and C, once A has gone, B is entry 1. Count is read afresh each time
  // round.
  for (std::int32_t index = 1; index <= cargo->Count();) {
    const TCargo_Item& item = *cargo->Get_Item(index);
    // Units that can never leave a carrier are passed over here, so they raise no refusal message
    // and do not use up the run's single report.
    const bool tried = (kind == 0 || item.Kind == kind) &&
                       (vehicle_type == 0 || item.Get_Unit_Type() == vehicle_type) &&
                       item.Unit_Has_Capability(Capability_Launch);
    if (tried && Launch_Cargo_Item(carrier_id, item.Id, 0, can_launch, present, launched,
                                   message_given, system, sector, lists, options) == 1) {
      ++total;
      continue;
    }
    ++index;
  }
  return total;
}

namespace {

// Colonized receivers take all types. Others need the ability at the place where they stand, with
// the unit type passed as the amount to match.
bool May_Recover(TSpace_Object& receiver, std::int32_t unit_type) {
  if (receiver.Is_Colonized()) return true;
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  if (!query) return false;
  const std::uint16_t owner = receiver.Get_Owner_Empire();
  query->Set_Source(owner, receiver.System, receiver.Sector, Ability_Owner::Space_Object,
                    &receiver);
  return query->Has_Ability_With_Amount(owner, Ability_Recover_Units, 1, float(unit_type), 0);
}

// The unit's share of one of the group's stores: its own maximum against the
// group's capacity, never more than the group holds.
double Share_Of(double unit_maximum, double capacity, double held) {
  // Guards the division for groups that have no room for this store.
  if (capacity <= 0) return 0;
  // Rounded down to whole units: a maximum of 30 in a capacity of 90 with 50 held gives 16.67, so
  // 16. The cap matters when the unit's maximum exceeds the group's capacity.
  return std::min(std::trunc(unit_maximum / capacity * held), held);
}

void Forget_Group(TLaunch_Lists& lists, std::int32_t group_id) {
  // Runs backwards so that a deletion does not shift entries still to be visited. The same entry
  // goes from all four lists, as later positions must keep matching; the count tests allow for
  // shorter lists.
  for (std::int32_t n = lists.Groups.Count(); n >= 1; --n) {
    if (lists.Groups.Get_Item(n) != group_id) continue;
    lists.Groups.Delete(n);
    if (n <= lists.Carriers.Count()) lists.Carriers.Delete(n);
    if (n <= lists.Supplies.Count()) lists.Supplies.Delete(n);
    if (n <= lists.Ordnance.Count()) lists.Ordnance.Delete(n);
  }
}

// The receiver keeps what its stores hold of the share; the rest fills the
// unit's own store. The group gives the whole share.
void Hand_Over_Share(TSpace_Object& group, TSpace_Object& receiver, TCargo_Item& unit,
                     double supplies, double ordnance) {
  // Measured with the unit already in the receiver's cargo. With a share of 16 and room for 10,
  // the receiver keeps 10, the unit gets 6 and the group loses 16.
  const double kept_supplies =
      std::min(supplies, Get_Free_Cargo_Space(receiver, Cargo_Kind::Supplies));
  const double kept_ordnance =
      std::min(ordnance, Get_Free_Cargo_Space(receiver, Cargo_Kind::Ordnance));
  receiver.Add_Supplies(false, 0, kept_supplies);
  receiver.Add_Ordnance(false, 0, kept_ordnance);
  unit.Set_Unit_Supplies(unit.Get_Unit_Supplies() + supplies - kept_supplies);
  unit.Set_Unit_Ordnance(unit.Get_Unit_Ordnance() + ordnance - kept_ordnance);
  group.Add_Supplies(false, 0, -supplies);
  group.Add_Ordnance(false, 0, -ordnance);
}

}  // namespace

// Takes one unit from a group back into the receiver's cargo, with its share of the group's
// stores. Returns false when it is refused or does not fit; a group left without units is marked
// for deletion and dropped from the lists.
bool Move_Cargo_Item(std::int32_t group_id, std::int32_t item_id, std::int32_t receiver_id,
                     bool& message_given, std::int32_t system, TLaunch_Lists& lists,
                     const TLaunch_Options& options) {
  TSpace_Object* receiver = Object(receiver_id);
  TSpace_Object* group = Object(group_id);
  const TCargo_Item* item = Item_Of(group, item_id);
  if (!receiver || !item || !receiver->Get_Cargo()) return false;
  receiver->Changed = group->Changed = 1;
  // Read before the transfer and the recalculation can change it; it becomes the unit's launch
  // mark below.
  const std::uint16_t movement = group->Get_Movement_Left();
  const std::string type = Vehicle_Type_Name(item->Get_Unit_Type());
  int refusal = 0;
  if (!item->Unit_Has_Capability(Capability_Recover))
    refusal = Message_Cannot_Recover;
  else if (group->Get_Owner_Empire() != receiver->Get_Owner_Empire() ||
           !May_Recover(*receiver, item->Get_Unit_Type_Number()))
    refusal = Message_Receiver_Cannot_Recover;
  if (refusal) {
    Report(*receiver, refusal,
           {Placeholder(Placeholder_Type, type),
            Placeholder(Placeholder_Carrier, receiver->Get_Name())},
           Category_Recovery, message_given, options);
    return false;
  }
  // Both shares are worked out before the transfer, while the unit still belongs to the group
  // whose capacity it is measured against.
  const double supplies =
      Share_Of(item->Get_Unit_Max_Supplies(), group->Get_Supply_Capacity(), group->Get_Supplies());
  const double ordnance = Share_Of(item->Get_Unit_Max_Ordnance(), group->Get_Ordnance_Capacity(),
                                   group->Get_Ordnance());
  // Unlike a launch, a recovery is bound by the receiver's free space. The result is the unit's id
  // in its new list, or 0 when it did not move.
  const std::int32_t moved = receiver->Get_Cargo()->Transfer_From(
      group->Get_Owner_Empire(), *group->Get_Cargo(), item_id,
      Get_Free_Cargo_Space(*receiver, item->Kind), 1, false, false, 0);
  // The unit is looked up again under its new id; the old item pointer belongs to the group's list
  // and is not used after the transfer.
  if (TCargo_Item* unit = moved ? receiver->Get_Cargo()->Get_Item_By_Id(moved) : nullptr) {
    Hand_Over_Share(*group, *receiver, *unit, supplies, ordnance);
    // Keeps a unit from gaining movement by a stop in cargo: taken from a group with 2 moves left,
    // it holds the group it is next launched into to 2 in a turn-based game.
    unit->Set_Unit_Launch_Mark(movement);
  }
  group->Recalculate_Values();
  if (group->Get_Cargo()->Count_Units() == 0) {
    Space_Object_List->Mark_Object_For_Deletion(group_id);
    // Without this, a later launch or the final handover would still find the id of the emptied
    // group.
    Forget_Group(lists, group_id);
  }
  TSystem* place = System_List ? System_List->Get_System(system) : nullptr;
  if (options.Update_System && place) place->Update();
  if (moved && options.Recalculate) receiver->Recalculate_Values();
  return moved != 0;
}

std::int32_t Recover_Units_From(std::int32_t group_id, std::int32_t receiver_id, std::uint8_t kind,
                                std::int32_t vehicle_type, std::int32_t system,
                                TLaunch_Lists& lists, const TLaunch_Options& options) {
  const TSpace_Object* group = Object(group_id);
  const TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
  if (!cargo) return 0;
  bool message_given = false;
  std::int32_t moved = 0;
  // Steps as in Launch_Cargo_Items, moving on only past units that stay. The count is read again
  // after the last unit has left, so marking the group for deletion must not destroy it at once.
  for (std::int32_t index = 1; index <= cargo->Count();) {
    const TCargo_Item& item = *cargo->Get_Item(index);
    const bool tried = (kind == 0 || item.Kind == kind) &&
                       (vehicle_type == 0 || item.Get_Unit_Type() == vehicle_type) &&
                       item.Unit_Has_Capability(Capability_Recover);
    if (tried &&
        Move_Cargo_Item(group_id, item.Id, receiver_id, message_given, system, lists, options)) {
      ++moved;
      continue;
    }
    ++index;
  }
  return moved;
}

// Ends a launch run: gives each group formed in it the stores gathered in the lists. It belongs
// after the last launch, so that the supplies are recalculated with all units aboard.
void Transfer_Pending_Supplies_And_Ordnance(TLaunch_Lists& lists, bool recalculate) {
  for (std::int32_t n = 1; n <= lists.Groups.Count(); ++n) {
    const double supplies = n <= lists.Supplies.Count() ? lists.Supplies.Get_Item(n) : 0;
    const double ordnance = n <= lists.Ordnance.Count() ? lists.Ordnance.Get_Item(n) : 0;
    TSpace_Object* group = Object(lists.Groups.Get_Item(n));
    // Groups with nothing pending are skipped altogether, including the recalculation and the
    // movement cut below.
    if (!group || (supplies <= 0 && ordnance <= 0)) continue;
    // Cleared before the handover, so that a second call with the same lists gives nothing twice.
    if (n <= lists.Supplies.Count()) lists.Supplies.Set_Item(n, 0);
    if (n <= lists.Ordnance.Count()) lists.Ordnance.Set_Item(n, 0);
    group->Recalculate_Supplies();
    Add_Stores(*group, supplies, ordnance);
    if (!recalculate) continue;
    group->Recalculate_Values();
    group->Restore_Movement();
    // Restoring movement undoes the cuts made at each launch, so the cut is repeated with the
    // lowest mark among the group's units.
    Cut_Movement_To(
        *group, group->Get_Cargo() ? group->Get_Cargo()->Get_Lowest_Launch_Mark() : No_Launch_Mark);
  }
}
