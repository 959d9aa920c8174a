// A fleet's members, worked out when asked from the objects at its place:
// leaders, fleet groups, warp transit order, totals, shared supplies and the
// orders given to every member.

#include <algorithm>
#include <map>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace {

// Answers nullptr while there is no object list, so a caller needs to test the result alone.
TSpace_Object* Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Add_Supplies and Add_Ordnance empty a store when given this.
constexpr double Empty_Store = -10000000.0;

// A member may lack an order queue or a construction queue, so tests 2, 3 and 8 check the pointer
// before they use it.
bool Passes_Member_Test(TSpace_Object& member, int test) {
  const TOrders_List* orders = member.Get_Orders();
  const TConstruction_Queue* queue = member.Get_Construction_Queue();
  switch (test) {
    case 1:
      return member.Has_Active_Construction_Queue();
    case 2:
      return orders && orders->Get_Repeat();
    case 3:
      return orders && orders->First_Order_Is_Sentry();
    case 4:
      return member.Is_Low_On_Supplies();
    case 5:
      return member.Has_No_Supplies();
    case 6:
      return member.Is_Dormant();
    case 7:
      return member.Get_Status_Byte_1() != 0;
    case 8:
      return member.Can_Construct() && queue && queue->Count() > 0;
    case 9:
      return member.Can_Extract_Resources();
    case 10:
      return member.Get_Damage() > 0;
    default:
      return false;
  }
}

}  // namespace

// The members are listed before the first act, so that an act that moves a
// member or changes its fleet does not change the walk.
template <typename F>
void TFleet::m_for_each_member(F act) const {
  std::vector<TSpace_Object*> members;
  Get_Members(members);
  for (TSpace_Object* member : members) act(*member);
}

template <typename F>
void TFleet::m_for_each_owned_member(F act) const {
  m_for_each_member([&](TSpace_Object& member) {
    // m_is_member has already matched the owner when the list was made. The test matters here for
    // a member whose owner an earlier act of the same walk has changed.
    if (member.Get_Owner_Empire() == Get_Empire_Id()) act(member);
  });
}

template <typename F>
void TFleet::m_for_each_order_list(F act) {
  m_for_each_member([&](TSpace_Object& member) {
    if (TOrders_List* orders = member.Get_Orders()) {
      act(*orders);
      // Set even when act left the list alone, as Copy_Orders_From does with the source list
      // itself.
      member.Changed = 1;
    }
  });
}

// ---- Members ----

void TFleet::Get_Member_Ids(TLongintList& ids, bool append) const {
  // Cleared before the place is tested, so a fleet without a place gives an empty list and not the
  // entries of an earlier call. With append, such a fleet leaves the list as it was.
  if (!append) ids.Clear();
  if (!m_has_place()) return;
  Space_Object_List->Get_System_Object_IDs(
      System, ids, [&](const TSpace_Object& object) { return m_is_member(object); });
}

void TFleet::Get_Members(std::vector<TSpace_Object*>& members) const {
  members.clear();
  if (!m_has_place()) return;
  members = Space_Object_List->Get_System_Objects(System);
  // The system's list is a local copy cut down to the members; erase_if keeps the order of those
  // that stay, and that order decides who counts as first.
  std::erase_if(members, [&](const TSpace_Object* object) { return !m_is_member(*object); });
}

// A true answer also vouches for Space_Object_List, which Get_Member_Ids and Get_Members then use
// without a test of their own.
bool TFleet::m_has_place() const {
  return !Is_Unused() && System > 0 && Space_Object_List && System_List &&
         System_List->Get_System(System);
}

// The system is not compared, since both callers pass objects of the fleet's system. The owner
// must be, because fleet ids are slots in one empire's list: fleet 3 of two empires may stand in
// the same sector.
bool TFleet::m_is_member(const TSpace_Object& object) const {
  return object.Sector == Location && object.Get_Owner_Empire() == Get_Empire_Id() &&
         object.Get_Fleet() == Id;
}

std::int32_t TFleet::Get_First_Member_Id() const {
  TLongintList ids;
  Get_Member_Ids(ids, false);
  return ids.Count() > 0 ? ids.Get_Item(1) : 0;
}

// Nothing is cached: each call goes through the objects of the system again, so keep the result
// rather than ask repeatedly in a loop.
std::int32_t TFleet::Count_Members() const {
  TLongintList ids;
  Get_Member_Ids(ids, false);
  return ids.Count();
}

std::int32_t TFleet::Find_Member_Position(std::int32_t ship_id) const {
  TLongintList ids;
  Get_Member_Ids(ids, false);
  std::int32_t found = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (ids.Get_Item(n) == ship_id) found = n;
  return found;
}

// A stored leader is answered as it stands, without a look at the members; Member_Left sets it to
// 0 when that ship goes.
std::int32_t TFleet::Get_Leader() const {
  return Leader > 0 ? Leader : Get_First_Member_Id();
}

// The member must carry the fleet's id already, or the calls below would not find it. If no group
// is in use, the first line does nothing and Ensure_Group then puts all members, the new one
// included, into a fresh group. Renumbering comes last and gives a newcomer with warp transit
// place 0 a place behind the others.
void TFleet::Member_Joined(std::int32_t ship_id, std::uint16_t group) {
  if (m_used_group(group) && Groups[group].Leader == 0) Groups[group].Leader = ship_id;
  Ensure_Group();
  Renumber_Warp_Transit();
}

// The leaver must have dropped the fleet's id before this call. Choosing a new group leader
// searches the present members, and a ship still carrying the id could be picked again or keep the
// count above 0.
void TFleet::Member_Left(std::int32_t ship_id) {
  for (int group = 1; group <= Fleet_Group_Count; ++group)
    if (Groups[group].Used != 0 && Groups[group].Leader == ship_id) Set_Group_Leader(group, 0);
  if (Leader == ship_id) Leader = 0;
  if (Count_Members() > 0) {
    Ensure_Group();
    Renumber_Warp_Transit();
  } else {
    Disband();
  }
}

void TFleet::Disband() {
  // The members are released before the slot is reset. A reset slot counts as unused and Add_Fleet
  // may hand it to a new fleet, which would then take in any object still carrying the old id.
  const std::uint16_t id = Id;
  if (Get_Empire_Id() != 0 && Space_Object_List)
    Space_Object_List->Remove_Player_Fleet_Members(Get_Empire_Id(), id, true, true);
  m_owner.Get_Fleets().Delete_Fleet(id);
}

// Places are kept in a table by place, a later member at the same place
// replacing an earlier one; the table's members then take 1, 2, 3 ... and a
// replaced member keeps the place it had.
void TFleet::Renumber_Warp_Transit() {
  // For example, members A, B and C with places 4, 0 and 2: the next free place is 5, so B takes
  // 5. The table then runs C at 2, A at 4, B at 5, and they end with C 1, A 2, B 3.
  std::vector<TSpace_Object*> members;
  m_for_each_member([&](TSpace_Object& member) { members.push_back(&member); });
  if (members.empty()) return;
  // Read before any place is handed out, as it is one past the highest of all members. Each
  // newcomer thus gets a place above every old one, and two newcomers cannot replace each other in
  // the table.
  std::int32_t next = Next_Warp_Transit_Position();
  std::map<std::int32_t, TSpace_Object*> by_place;
  for (TSpace_Object* member : members) {
    if (member->Get_Warp_Transit_Type() == 0) member->Set_Warp_Transit_Type(next++);
    by_place[member->Get_Warp_Transit_Type()] = member;
  }
  std::int32_t place = 0;
  // A std::map is walked by rising key, which keeps the old order while gaps close.
  for (auto& [old_place, member] : by_place) member->Set_Warp_Transit_Type(++place);
}

// The search starts from 0, so a fleet without members answers 1.
std::int32_t TFleet::Next_Warp_Transit_Position() const {
  std::int32_t highest = 0;
  m_for_each_member(
      [&](TSpace_Object& member) { highest = std::max(highest, member.Get_Warp_Transit_Type()); });
  return highest + 1;
}

TOrders_List* TFleet::Get_Orders() const {
  TOrders_List* first = nullptr;
  TOrders_List* with_orders = nullptr;
  m_for_each_member([&](TSpace_Object& member) {
    TOrders_List* orders = member.Get_Orders();
    // A member without a queue leaves this null, so the next member with one fills it. The result
    // is therefore nullptr also when there are members but none has a queue.
    if (!first) first = orders;
    if (!with_orders && orders && orders->Get_Count() > 0) with_orders = orders;
  });
  return with_orders ? with_orders : first;
}

bool TFleet::Update_Position_From_Members() {
  const TSpace_Object* first = Object(Get_First_Member_Id());
  if (!first) return Keep_When_Empty != 0;
  Set_Position(first->System, first->Sector);
  return true;
}

// ---- Fleet groups ----

void TFleet::Clear_Group(int group) {
  // This resets the group's record alone. Members keep their own group number, so a member can
  // carry the number of a group no longer in use.
  if (m_valid_group(group)) Groups[group] = TTask_Force_Rec{};
}

int TFleet::Count_Groups() const {
  // Entry 0 is there so that group n sits at index n; it is no group and is left out of the count.
  return static_cast<int>(std::count_if(Groups.begin() + 1, Groups.end(),
                                        [](const TTask_Force_Rec& g) { return g.Used != 0; }));
}

void TFleet::Get_Used_Groups(TLongintList& groups) const {
  groups.Clear();
  for (int group = 1; group <= Fleet_Group_Count; ++group)
    if (m_used_group(group)) groups.Add(group);
}

void TFleet::Get_Used_Groups(TWordList& groups) const {
  groups.Clear();
  for (int group = 1; group <= Fleet_Group_Count; ++group)
    if (m_used_group(group)) groups.Add(static_cast<std::uint16_t>(group));
}

void TFleet::Set_Group_Name(int group, const std::string& name) {
  if (m_used_group(group)) Groups[group].Name = name;
}

void TFleet::Set_Group_Strategy(int group, std::uint16_t strategy, int mode) {
  if (!m_used_group(group)) return;
  if (mode == 1) Groups[group].Strategy_1 = strategy;
  if (mode == 2) Groups[group].Strategy_2 = strategy;
}

void TFleet::Set_Group_Formation(int group, std::uint16_t formation, int mode) {
  if (!m_used_group(group)) return;
  if (mode == 1) Groups[group].Formation_1 = formation;
  if (mode == 2) Groups[group].Formation_2 = formation;
}

void TFleet::Ensure_Group() {
  if (Count_Groups() > 0 || Count_Members() == 0) return;
  Add_Group();
  // No group was in use until now, so the search from 0 steps to 1 and onward and finds the one
  // just added. Members may carry numbers of groups since cleared, and this brings them all into
  // it.
  Set_Group_Of_All_Members(Find_Used_Group(0, true, false));
}

// With groups 2 and 7 in use, forward from 7 tries 8, 9, 10, 1 and answers 2; backward from 2
// tries 1, 10, 9, 8 and answers 7. The start itself is tried after the other nine, so a group that
// is the only one in use answers itself. A start of 0 is allowed and makes 1 the first group tried
// going forward.
int TFleet::Find_Used_Group(int start, bool forward, bool backward) const {
  int candidate = start;
  for (int step = 0; step < Fleet_Group_Count + 1; ++step) {
    candidate += (forward ? 1 : 0) - (backward ? 1 : 0);
    if (candidate < 1) candidate = Fleet_Group_Count;
    if (candidate > Fleet_Group_Count) candidate = 1;
    if (m_used_group(candidate)) return candidate;
  }
  return start;
}

std::int32_t TFleet::Get_Group_Leader_Id(int group) const {
  return m_used_group(group) ? Groups[group].Leader : 0;
}

// A ship id other than 0 is stored as given, without a check that the ship belongs to the group.
void TFleet::Set_Group_Leader(int group, std::int32_t ship_id) {
  if (!m_used_group(group)) return;
  if (ship_id == 0)
    Choose_Group_Leader(group);
  else
    Groups[group].Leader = ship_id;
}

void TFleet::Choose_Group_Leader(int group) {
  if (!m_used_group(group)) return;
  TLongintList ids;
  Get_Group_Member_Ids(group, ids);
  // A group without members gets leader 0, which lets the next ship that joins it take the post in
  // Member_Joined.
  Groups[group].Leader = ids.Count() > 0 ? ids.Get_Item(1) : 0;
}

// The match is on the number each member carries, not on the group's record, so the number of an
// unused group can still list members.
void TFleet::Get_Group_Member_Ids(int group, TLongintList& ids) const {
  ids.Clear();
  m_for_each_member([&](TSpace_Object& member) {
    if (member.Get_Fleet_Value() == group) ids.Add(member.Id);
  });
}

std::int32_t TFleet::Count_Group_Members(int group) const {
  TLongintList ids;
  Get_Group_Member_Ids(group, ids);
  return ids.Count();
}

std::int32_t TFleet::Find_Group_Member_Position(int group, std::int32_t ship_id) const {
  TLongintList ids;
  Get_Group_Member_Ids(group, ids);
  // Searched from the end, so the first hit is the last match, the same answer
  // Find_Member_Position reaches by going up and overwriting.
  for (std::int32_t n = ids.Count(); n >= 1; --n)
    if (ids.Get_Item(n) == ship_id) return n;
  return 0;
}

bool TFleet::Group_Has_Fleet_Flag_Member(int group) const {
  bool found = false;
  m_for_each_member([&](TSpace_Object& member) {
    // The walk cannot be left early; once found is true, the || skips the calls for the members
    // that remain. The other yes-or-no searches below work the same way.
    found = found || (member.Get_Fleet_Value() == group && member.Get_Fleet_Flag() == 1);
  });
  return found;
}

std::uint16_t TFleet::Get_Group_Strategy(int group, int mode) const {
  if (!m_used_group(group)) return 0;
  return mode == 1 ? Groups[group].Strategy_1 : mode == 2 ? Groups[group].Strategy_2 : 0;
}

std::uint16_t TFleet::Get_Group_Formation(int group, int mode) const {
  if (!m_used_group(group)) return 0;
  return mode == 1 ? Groups[group].Formation_1 : mode == 2 ? Groups[group].Formation_2 : 0;
}

void TFleet::Set_Group_Of_All_Members(int group) {
  m_for_each_member(
      [&](TSpace_Object& member) { member.Set_Fleet_Value(static_cast<std::uint16_t>(group)); });
}

// Strategy fields start at 0, so asking for 0 is true for a used group in which either field was
// never set.
bool TFleet::Uses_Stratagem(std::uint16_t stratagem_id) const {
  return std::any_of(Groups.begin() + 1, Groups.end(), [&](const TTask_Force_Rec& g) {
    return g.Used != 0 && (g.Strategy_1 == stratagem_id || g.Strategy_2 == stratagem_id);
  });
}

// ---- Flags, totals and member-wide actions ----

void TFleet::Set_Flagged(std::uint8_t value) {
  Flagged = value;
  m_for_each_member([&](TSpace_Object& member) { member.Set_Flagged(value); });
}

// The two minimums are taken separately and may come from different members: 3 of 6 and 5 of 5
// give 3 left and a maximum of 5. The first member sets both values, because a minimum begun at 0
// would stay 0.
void TFleet::Get_Movement(std::uint16_t& left, std::uint16_t& maximum) const {
  bool any = false;
  left = maximum = 0;
  m_for_each_owned_member([&](TSpace_Object& member) {
    left = any ? std::min(left, member.Get_Movement_Left()) : member.Get_Movement_Left();
    maximum =
        any ? std::min(maximum, member.Get_Movement_Maximum()) : member.Get_Movement_Maximum();
    any = true;
  });
}

void TFleet::Get_Structure_Totals(std::int32_t& damage, std::int32_t& maximum) const {
  damage = maximum = 0;
  m_for_each_owned_member([&](TSpace_Object& member) {
    damage += member.Get_Damage();
    maximum += member.Get_Maximum_Structure();
  });
}

// The counterpart of the maximum in Get_Movement: members with 4 and 6 give 6 here and 4 there.
std::uint16_t TFleet::Get_Highest_Movement_Maximum() const {
  std::uint16_t highest = 0;
  m_for_each_owned_member(
      [&](TSpace_Object& member) { highest = std::max(highest, member.Get_Movement_Maximum()); });
  return highest;
}

void TFleet::Get_Supply_Totals(double& amount, double& capacity, double& use, bool& none) const {
  m_store_totals(true, amount, capacity, use, none);
}

void TFleet::Get_Ordnance_Totals(double& amount, double& capacity, double& use, bool& none) const {
  m_store_totals(false, amount, capacity, use, none);
}

void TFleet::m_store_totals(bool supplies, double& amount, double& capacity, double& use,
                            bool& none) const {
  amount = capacity = use = 0;
  none = true;
  m_for_each_owned_member([&](TSpace_Object& member) {
    // The supply or ordnance flag must be 0 as well; a member with it set adds nothing to the
    // amount, the capacity or the use.
    const bool shares = supplies ? member.Can_Join_Fleet() && member.Get_Supply_Flag() == 0
                                 : member.Can_Leave_Fleet() && member.Get_Ordnance_Flag() == 0;
    if (!shares) return;
    amount += supplies ? member.Get_Supplies() : member.Get_Ordnance();
    capacity += supplies ? member.Get_Supply_Capacity() : member.Get_Ordnance_Capacity();
    use += supplies ? member.Get_Supply_Use() : member.Get_Ordnance_Use();
    // Kept apart from the amount, so that a member with an empty store (0 of its capacity) can be
    // told from a fleet in which nobody counted.
    none = false;
  });
}

// One store (supplies, else ordnance): every member that shares it is set
// to an even share, capped by its capacity; the excess then fills the
// members with room in member order. Every member set, or with room, is
// noted once.
void TFleet::m_share(bool supplies, std::vector<TSpace_Object*>& noted) {
  std::vector<TSpace_Object*> members;
  m_for_each_member([&](TSpace_Object& member) { members.push_back(&member); });
  if (members.empty()) return;
  auto shares = [&](const TSpace_Object& m) {
    return supplies ? m.Can_Join_Fleet() : m.Can_Leave_Fleet();
  };
  auto amount = [&](const TSpace_Object& m) {
    return supplies ? m.Get_Supplies() : m.Get_Ordnance();
  };
  auto capacity = [&](const TSpace_Object& m) {
    return supplies ? m.Get_Supply_Capacity() : m.Get_Ordnance_Capacity();
  };
  auto add = [&](TSpace_Object& m, std::uint8_t byte, double n) {
    if (supplies)
      m.Add_Supplies(false, byte, n);
    else
      m.Add_Ordnance(false, byte, n);
    // The list is shared by the supplies pass and the ordnance pass, so a member touched by both
    // still appears once.
    if (std::find(noted.begin(), noted.end(), &m) == noted.end()) noted.push_back(&m);
  };
  double total = 0;
  for (const TSpace_Object* member : members)
    if (shares(*member)) total += amount(*member);
  const float share = static_cast<float>(total / static_cast<double>(members.size()));
  double excess = 0;
  for (TSpace_Object* member : members) {
    if (!shares(*member)) continue;
    // Example with three members that all share, holding 90, 0 and 0 with capacities 20, 100 and
    // 50: the share is 30, the first is capped at 20 and leaves an excess of 10, and the others
    // take 30 each. The second loop gives the 10 to the second member, for 20, 40 and 30, again 90
    // in all.
    const double target = std::min<double>(share, capacity(*member));
    excess += share - target;
    // The calls add to a store instead of setting it, so it is emptied first; without this the
    // target would come on top of what the member already held.
    add(*member, 0, Empty_Store);
    add(*member, 0, target);
  }
  // Nothing is left over when no member's capacity was below the share.
  if (excess <= 0) return;
  for (TSpace_Object* member : members) {
    // The amount is read afresh, so the room is what remains after the share was set in the loop
    // above.
    const double room = capacity(*member) - amount(*member);
    if (room <= 0) continue;
    const double given = std::min(room, excess);
    add(*member, 1, given);
    excess -= given;
  }
}

void TFleet::Distribute_Supplies() {
  std::vector<TSpace_Object*> noted;
  m_share(true, noted);
  m_share(false, noted);
  // Recalculated after both stores are settled, so each member noted is worked out once and from
  // its final amounts.
  for (TSpace_Object* member : noted) member->Recalculate_Values();
}

bool TFleet::Any_Member_Can_Colonize() const {
  bool found = false;
  m_for_each_member([&](TSpace_Object& member) {
    found = found || member.Get_Abilities().Has_Colonize_Ability(member.Get_Owner_Empire());
  });
  return found;
}

// An item counts when its kind matches and it takes up cargo space for the member's owner. The
// type name is compared without regard to case, and when one is given but no unit type table
// exists, nothing matches. The !found in the loop condition ends the search at the first match.
bool TFleet::Any_Member_Carries_Cargo(std::uint8_t kind, const std::string& unit_type) const {
  bool found = false;
  m_for_each_member([&](TSpace_Object& member) {
    const TCargo_Item_List* cargo = member.Get_Cargo();
    for (std::int32_t n = 1; !found && cargo && n <= cargo->Count(); ++n) {
      const TCargo_Item& item = *cargo->Get_Item(n);
      found = item.Get_Kind() == kind && item.Get_Cargo_Space(member.Get_Owner_Empire()) > 0 &&
              (unit_type.empty() ||
               (Vehicle_Unit_Types &&
                Compare_Text_No_Case(Vehicle_Unit_Types->Get_Name(item.Get_Unit_Type_Number()),
                                     unit_type) == 0));
    }
  });
  return found;
}

bool TFleet::Any_Member_Can_Go_Dormant() const {
  bool found = false;
  m_for_each_owned_member([&](TSpace_Object& member) {
    found = found || (member.Can_Go_Dormant() && !member.Is_Dormant());
  });
  return found;
}

bool TFleet::Any_Member_Dormant() const {
  bool found = false;
  m_for_each_owned_member([&](TSpace_Object& member) { found = found || member.Is_Dormant(); });
  return found;
}

std::uint8_t TFleet::Get_Local_Movement_Order() const {
  std::uint8_t order = 0;
  m_for_each_owned_member([&](TSpace_Object& member) {
    // A later member overwrites an earlier one, but a kind of 0 does not: kinds 2, 5 and 0 in
    // member order give 5.
    if (member.Local_Movement_Kind != 0) order = member.Local_Movement_Kind;
  });
  return order;
}

void TFleet::Members_Go_Dormant() {
  m_for_each_owned_member([](TSpace_Object& member) {
    if (member.Can_Go_Dormant()) member.Go_Dormant();
  });
}

void TFleet::Members_Wake_Up() {
  m_for_each_owned_member([](TSpace_Object& member) {
    // Members that cannot go dormant are passed over here too, so waking touches the same kind of
    // member as Members_Go_Dormant.
    if (member.Can_Go_Dormant()) member.Wake_Up();
  });
}

void TFleet::Members_Set_Movement_Left(std::uint16_t points) {
  m_for_each_member([&](TSpace_Object& member) { member.Set_Movement_Left(points, false); });
}

void TFleet::Members_Use_Movement_Point() {
  m_for_each_member([](TSpace_Object& member) { member.Use_Movement_Point(); });
}

void TFleet::Members_Restore_Movement() {
  m_for_each_member([](TSpace_Object& member) { member.Restore_Movement(); });
}

void TFleet::Members_Spend_Movement_Credit() {
  m_for_each_member([](TSpace_Object& member) { member.Spend_Movement_Credit(); });
}

// ---- Orders for every member ----

void TFleet::Apply_Tactical_Command(std::uint8_t kind, std::int32_t system, std::int32_t location,
                                    std::int32_t target) {
  // The fleet keeps no queue of its own: the order goes into each member's list, and Get_Orders
  // reads the fleet's orders back from one of those.
  m_for_each_order_list(
      [&](TOrders_List& orders) { orders.Add_Order(kind, system, location, target); });
}

void TFleet::Add_Order_Full(std::uint8_t kind, std::int32_t system, std::int32_t location,
                            std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                            std::int32_t value_1, std::int32_t value_2, const std::string& text) {
  m_for_each_order_list([&](TOrders_List& orders) {
    orders.Add_Order_Full(kind, system, location, target, flag_1, flag_2, value_1, value_2, text);
  });
}

void TFleet::Copy_Orders_From(const TOrders_List& source) {
  m_for_each_order_list([&](TOrders_List& orders) {
    // The source may be a member's own list, such as the one Get_Orders hands out, and is then
    // passed over instead of being assigned to itself.
    if (&orders != &source) orders.Assign(source);
  });
}

void TFleet::Clear_Orders() {
  m_for_each_order_list([](TOrders_List& orders) { orders.Clear(); });
}

void TFleet::Set_Orders_Repeat(bool value) {
  m_for_each_order_list([&](TOrders_List& orders) { orders.Set_Repeat(value); });
}

void TFleet::Advance_Orders() {
  // Each list advances from its own current order, so members whose lists differ do not fall into
  // step through this.
  m_for_each_order_list([](TOrders_List& orders) { orders.Advance_Current_Index(); });
}

void TFleet::Delete_Order(int index) {
  // The same index is used in every list; where members' lists differ, different orders go.
  m_for_each_order_list([&](TOrders_List& orders) { orders.Delete_Order(index); });
}

void TFleet::Set_Current_Order(std::uint16_t index) {
  m_for_each_order_list([&](TOrders_List& orders) { orders.Set_Current_Index(index); });
}

bool TFleet::Member_Test(int test) const {
  bool passed = false;
  m_for_each_member(
      [&](TSpace_Object& member) { passed = passed || Passes_Member_Test(member, test); });
  return passed;
}

// Get_Movement gives the smallest values, so a single owned member with a maximum of 0 keeps the
// fleet from ever counting as idle, and a single one out of points makes left 0. Without members
// the maximum is 0 and the answer false.
bool TFleet::Is_Idle() const {
  std::uint16_t left = 0, maximum = 0;
  Get_Movement(left, maximum);
  const TOrders_List* orders = Get_Orders();
  return maximum > 0 && orders && orders->Leaves_Idle(left > 0);
}

// Gives the same answer as Member_Test with test 2, so a change in what counts as repeating must
// be made in both.
bool TFleet::Has_Repeating_Orders() const {
  bool repeating = false;
  m_for_each_member([&](TSpace_Object& member) {
    if (member.Get_Orders() && member.Get_Orders()->Get_Repeat()) repeating = true;
  });
  return repeating;
}
