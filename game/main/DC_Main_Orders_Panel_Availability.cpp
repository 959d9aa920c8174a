// TDC_Main_Orders_Panel: which commands the selection may use (several
// items, a fleet, a planet, a ship, a unit group), which page buttons lead
// to them, and the combat commands of the selected combat piece.
#include <initializer_list>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/MovementLog.h"

namespace {

using TAvailability = TDC_Main_Orders_Panel::TAvailability;

// Codes in the kinds list that say what the id at the same index names. A single item with any
// other code sets neither id in Update_For_Selection, while Several_Items_Rule looks up everything
// that is not Fleet_Item as a space object.
constexpr std::uint8_t Object_Item = 19;
constexpr std::uint8_t Fleet_Item = 29;
constexpr std::uint8_t Inactive_State = 2;

// Sets flags to true and never clears one, so a false condition leaves an earlier offer of the
// same command standing. That lets the rules be stacked in any order; taking a command back needs
// a direct write, as Update_For_Selection does.
void Orders_Offer(TAvailability& a, std::initializer_list<std::int32_t> commands,
                  bool when = true) {
  if (!when) return;
  for (std::int32_t c : commands) a[c] = true;
}

bool Orders_Any_Offered(const TAvailability& a, std::initializer_list<std::int32_t> commands) {
  for (std::int32_t c : commands)
    if (a[c]) return true;
  return false;
}

// Empire numbers run from 1 to Count() inclusive. Anything else, 0 included, gives nullptr, which
// callers treat as having no empire.
TEmpire* Availability_Empire(std::int32_t number) {
  if (!Empire_List || number < 1 || number > Empire_List->Count()) return nullptr;
  return Empire_List->Get_Empire(number);
}

// An id of 0 or below stands for no object, so Update_For_Selection can pass the 0 it uses to
// blank an id.
TSpace_Object* Availability_Object(std::int32_t id) {
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// The in-use test comes before Get_Fleet, so the id of a fleet that is no longer in use ends as
// nullptr.
TFleet* Availability_Fleet(TEmpire* empire, std::int32_t id) {
  if (!empire || id <= 0 || !empire->Get_Fleets().Is_Fleet_In_Use(id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(id);
}

bool Has_Queued_Orders(const TSpace_Object& object) {
  const TOrders_List* orders = object.Get_Orders();
  return orders && orders->Get_Count() > 0;
}

bool Has_Cargo_Items(const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return cargo && cargo->Count() > 0;
}

bool Mode_On(const TSpace_Object& object) {
  return object.Is_Dormant();
}

bool Can_Switch_Mode_On(const TSpace_Object& object) {
  return object.Can_Go_Dormant() && !object.Is_Dormant();
}

bool Uses_Warp_Points(const TSpace_Object& object) {
  return object.Get_Kind() == Space_Object_Kind::Ship;
}

// A planet needs a colony and an existing queue; any other kind is judged by its state and its
// ability to construct.
bool Uses_Construction_Queue(const TSpace_Object& object) {
  if (object.Get_Kind() == Space_Object_Kind::Planet)
    return object.Is_Colonized() && object.Get_Construction_Queue() != nullptr;
  return object.Get_Vehicle_State() != Inactive_State && object.Can_Construct();
}

// Whether the cargo stays within the hold; never while inactive.
bool Under_Cargo_Limit(const TSpace_Object& object) {
  if (object.Get_Vehicle_State() == Inactive_State) return false;
  // A full hold still counts as within the limit: 100 used of 100 passes, 101 does not.
  return object.Get_Cargo_Used_By_Kind(0) <= object.Get_Cargo_Capacity_By_Kind(0);
}

// The shared ability query pointed at the object at its own place.
TGalaxy_Abilities* Abilities_At(TSpace_Object& object) {
  if (!System_List) return nullptr;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // Every call points the same shared query at a new object. Use the returned pointer before the
  // next call of Abilities_At, directly or through the helpers below, or it will answer for
  // another object.
  galaxy.Set_Source(object.Get_Owner_Empire(), object.System, object.Sector,
                    Ability_Owner::Space_Object, &object);
  return &galaxy;
}

bool Object_Has(TSpace_Object& object, std::uint16_t type) {
  TGalaxy_Abilities* abilities = Abilities_At(object);
  return abilities && abilities->Has(object.Get_Owner_Empire(), type);
}

// Without a system list the answer is 0, which fails the "> 0" tests of the callers, so the
// command is simply not offered.
std::int32_t Object_Highest(TSpace_Object& object, std::uint16_t type) {
  TGalaxy_Abilities* abilities = Abilities_At(object);
  return abilities ? abilities->Highest_Integer(object.Get_Owner_Empire(), type, 1, 0) : 0;
}

std::int32_t Object_Total(TSpace_Object& object, std::uint16_t type, int amount) {
  TGalaxy_Abilities* abilities = Abilities_At(object);
  return abilities ? abilities->Total_Integer(object.Get_Owner_Empire(), type, amount, 0) : 0;
}

bool Can_Colonise(TSpace_Object& object) {
  TGalaxy_Abilities* abilities = Abilities_At(object);
  return abilities && abilities->Has_Colonize_Ability(object.Get_Owner_Empire());
}

// Fleet number 0 means the object is in no fleet. An object already in one is refused, and so is
// any object while the empire has no fleet in use.
bool Joins_A_Fleet(const TSpace_Object& object, TEmpire& empire) {
  return object.Can_Join_Fleet() && object.Get_Fleet() == 0 &&
         empire.Get_Fleets().Count_Fleets_In_Use() > 0;
}

// The moving group: 1, 73, 5, 8, 7, 22, 3, 14 and, with a waypoint set, 2.
void Orders_Offer_Moves(TAvailability& a, const TEmpire& owner, bool with_warp = true) {
  Orders_Offer(a, {1, 5, 8, 7, 22, 3, 14});
  // Fleet_Rule leaves with_warp at its default, so a moving fleet gets 73 whatever its members
  // are. Single objects pass Uses_Warp_Points, which leaves unit groups without it.
  Orders_Offer(a, {73}, with_warp);
  Orders_Offer(a, {2}, owner.Has_Any_Waypoint());
}

// For one object the two tests exclude each other, so at most one of 36 and 37 is offered. A fleet
// can get both, because Fleet_Rule collects the two answers from different members.
void Orders_Offer_By_Mode(TAvailability& a, const TSpace_Object& object) {
  Orders_Offer(a, {37}, Mode_On(object));
  Orders_Offer(a, {36}, Can_Switch_Mode_On(object));
}

// The members of the fleet's empire that stand at the fleet's place.
std::vector<TSpace_Object*> Members_At_Fleet(const TFleet& fleet) {
  std::vector<TSpace_Object*> members, present;
  fleet.Get_Members(members);
  // Null entries are dropped here together with members that are elsewhere or owned by another
  // empire, so callers may dereference whatever they get back.
  for (TSpace_Object* member : members)
    if (member && member->Get_Owner_Empire() == fleet.Get_Empire_Id() &&
        member->System == fleet.System && member->Sector == fleet.Location)
      present.push_back(member);
  return present;
}

// The slowest member present decides: maxima of 6, 4 and 9 give 4, and one member with 0 gives 0.
// Fleet_Rule then withholds the whole moving group.
std::int32_t Lowest_Movement_Maximum(const TFleet& fleet) {
  const auto present = Members_At_Fleet(fleet);
  if (present.empty() || fleet.System <= 0) return 0;
  std::int32_t lowest = 999;
  for (const TSpace_Object* member : present)
    lowest = std::min<std::int32_t>(lowest, member->Get_Movement_Maximum());
  // A lowest value still at 999 means no member reported less than the starting value, and it is
  // returned as no movement.
  return lowest >= 999 ? 0 : lowest;
}

// The first group is offered whatever the members can do, even when none stands at the fleet's
// place. The commands after it depend on movement, member abilities and queued orders.
void Fleet_Rule(TAvailability& a, TFleet& fleet, TEmpire& owner) {
  Orders_Offer(a, {21, 33, 46, 47, 29, 28, 50, 49, 72, 48, 23, 52, 53, 20, 77});
  if (Lowest_Movement_Maximum(fleet) > 0) Orders_Offer_Moves(a, owner);
  const auto present = Members_At_Fleet(fleet);
  bool colonise = false, switch_on = false, mode_on = false;
  // One suitable member is enough for the fleet to be offered 4, 36 or 37. Each flag stays true
  // once set, and the "||" then skips further ability queries for it.
  for (TSpace_Object* member : present) {
    colonise = colonise || Can_Colonise(*member);
    switch_on = switch_on || Can_Switch_Mode_On(*member);
    mode_on = mode_on || Mode_On(*member);
  }
  Orders_Offer(a, {4}, colonise);
  const TOrders_List* orders = fleet.Get_Orders();
  Orders_Offer(a, {18, 19, 17}, orders && orders->Get_Count() > 0);
  Orders_Offer(a, {36}, switch_on);
  Orders_Offer(a, {37}, mode_on);
}

void Planet_Rule(TAvailability& a, TSpace_Object& planet) {
  // A planet without a colony gets nothing from this rule, leaving just the commands that
  // Update_For_Selection offers regardless of the selection.
  if (!planet.Is_Colonized()) return;
  Orders_Offer(a, {33, 78, 72, 48, 20});
  // Ground combat on the planet withholds 40, 51 and 39. Command 52 needs cargo but stays
  // available during the fighting.
  const bool ground_combat = planet.Has_Ground_Combat();
  Orders_Offer(a, {40}, !ground_combat);
  Orders_Offer(a, {18, 19, 17}, Has_Queued_Orders(planet));
  if (Has_Cargo_Items(planet)) {
    Orders_Offer(a, {52});
    Orders_Offer(a, {51, 39}, !ground_combat);
  }
  Orders_Offer(a, {53}, planet.Get_Cargo_Capacity_By_Kind(3) > 0);
  Orders_Offer(a, {6}, Uses_Construction_Queue(planet));
  Orders_Offer_By_Mode(a, planet);
  Orders_Offer(a, {35}, Object_Highest(planet, 127) > 0);
}

// Covers exactly the commands behind page button 15, 54 to 66. No other selection rule offers any
// of them, so that button becomes available for a single active ship and not for fleets or several
// items. Where a highest or total value is tested, a value of 0 withholds the command.
void Ship_Manipulations(TAvailability& a, TSpace_Object& ship) {
  Orders_Offer(a, {60}, Object_Highest(ship, 189) > 0);
  Orders_Offer(a, {61}, Object_Has(ship, 188));
  Orders_Offer(a, {54}, Object_Total(ship, 92, 1) > 0);
  Orders_Offer(a, {55}, Object_Total(ship, 93, 1) > 0);
  Orders_Offer(a, {58}, Object_Has(ship, 158));
  Orders_Offer(a, {59}, Object_Has(ship, 159));
  Orders_Offer(a, {56}, Object_Has(ship, 169));
  Orders_Offer(a, {57}, Object_Has(ship, 170));
  Orders_Offer(a, {64}, Object_Has(ship, 77));
  Orders_Offer(a, {65}, Object_Has(ship, 78));
  Orders_Offer(a, {62}, Object_Has(ship, 6));
  Orders_Offer(a, {63}, Object_Has(ship, 5));
  Orders_Offer(a, {66}, Object_Highest(ship, 43) > 0);
}

// Command 9 starts a kind that order entry gives no step, so it is never
// offered, whatever ability 186 the ship has.
void Ship_Rule(TAvailability& a, TSpace_Object& ship, TEmpire& owner) {
  Orders_Offer(a, {25});
  const bool queued = Has_Queued_Orders(ship);
  Orders_Offer(a, {18, 19}, queued);
  // An inactive ship stops here with 25, 29 and, if it has queued orders, 18 and 19. Command 17 is
  // offered below the return, so it needs an active ship as well as a queue.
  if (ship.Get_Vehicle_State() == Inactive_State) {
    Orders_Offer(a, {29});
    return;
  }
  Orders_Offer(a, {28, 33, 46, 50, 49, 30, 26, 31, 27, 53, 52, 72, 48, 20});
  Orders_Offer(a, {17}, queued);
  if (ship.Get_Movement_Maximum() > 0) Orders_Offer_Moves(a, owner, Uses_Warp_Points(ship));
  Orders_Offer(a, {4}, Can_Colonise(ship));
  Orders_Offer(a, {6}, Uses_Construction_Queue(ship));
  Orders_Offer(a, {45}, Joins_A_Fleet(ship, owner));
  Orders_Offer(a, {23}, !Under_Cargo_Limit(ship));
  Orders_Offer(a, {51}, Has_Cargo_Items(ship));
  // The query is read at once, because Ship_Manipulations points it at the ship again for each
  // ability it checks.
  TGalaxy_Abilities* abilities = Abilities_At(ship);
  Orders_Offer(a, {24},
               abilities && abilities->Get_Ability_50_Total(ship.Get_Owner_Empire(), 0) > 0);
  Orders_Offer_By_Mode(a, ship);
  Ship_Manipulations(a, ship);
}

void Unit_Group_Rule(TAvailability& a, TSpace_Object& group, TEmpire& owner) {
  Orders_Offer(a, {25, 20, 46, 33, 31});
  if (group.Get_Movement_Maximum() > 0) Orders_Offer_Moves(a, owner, Uses_Warp_Points(group));
  Orders_Offer(a, {23}, !Under_Cargo_Limit(group));
  Orders_Offer(a, {18, 19, 17}, Has_Queued_Orders(group));
  Orders_Offer(a, {45}, Joins_A_Fleet(group, owner));
  // Check_Scrap_Allowed needs a string to write to. Its text is not read here; the yes or no alone
  // decides about 30.
  std::string reason;
  Orders_Offer(a, {30}, group.Check_Scrap_Allowed(reason));
  Orders_Offer_By_Mode(a, group);
}

void Several_Items_Rule(TAvailability& a, const std::vector<std::int32_t>& ids,
                        const std::vector<std::uint8_t>& kinds, TEmpire* empire) {
  // These commands are offered for any selection of two or more items without looking at the
  // single items. The loop below decides about 46, 45, 37 and 36.
  Orders_Offer(a, {1, 73, 5, 8, 7, 22, 3, 25, 20, 18, 48, 72, 29, 28, 30, 27, 50, 49, 23});
  Orders_Offer(a, {2}, empire && empire->Has_Any_Waypoint());
  // The join flags need one suitable object, while the mode flags need every item that is looked
  // at. With one object switched on and another switched off, neither 37 nor 36 is offered.
  bool joins = false, joins_none = false, all_on = true, all_can_switch = true;
  // The two lists run in parallel, so the loop stops at the end of the shorter one.
  for (std::size_t n = 0; n < ids.size() && n < kinds.size(); ++n) {
    if (kinds[n] == Fleet_Item) {
      TFleet* fleet = Availability_Fleet(empire, ids[n]);
      // A fleet counts as on, or as able to switch, when at least one present member is. A fleet
      // that is not found or has nobody present clears both overall flags. Fleets have no
      // influence on the join flags.
      bool member_on = false, member_can = false;
      if (fleet)
        for (TSpace_Object* member : Members_At_Fleet(*fleet)) {
          member_on = member_on || Mode_On(*member);
          member_can = member_can || Can_Switch_Mode_On(*member);
        }
      all_on = all_on && member_on;
      all_can_switch = all_can_switch && member_can;
      continue;
    }
    TSpace_Object* object = Availability_Object(ids[n]);
    // An id without an object is passed over and leaves the flags as they were.
    if (!object) continue;
    joins = joins || object->Can_Join_Fleet();
    joins_none = joins_none || (object->Can_Join_Fleet() && object->Get_Fleet() == 0);
    all_on = all_on && Mode_On(*object);
    all_can_switch = all_can_switch && Can_Switch_Mode_On(*object);
  }
  Orders_Offer(a, {46}, joins);
  Orders_Offer(a, {45}, joins_none && empire && empire->Get_Fleets().Count_Fleets_In_Use() > 0);
  Orders_Offer(a, {37}, all_on);
  Orders_Offer(a, {36}, all_can_switch);
}

// Runs after the rules, since a page button is available when at least one command on its page is.
// For example, a selection whose only offer from the second list is 45 still sets 11. None of the
// lists contains a page button, so the order of these lines does not matter. Number 14 is an
// ordinary command and is itself listed under button 11.
void Orders_Offer_Page_Buttons(TAvailability& a) {
  a[10] = Orders_Any_Offered(a, {33, 17, 18, 19, 20, 21, 47, 75, 76, 77, 78});
  a[11] = Orders_Any_Offered(a, {45, 22, 23, 14, 36, 37, 9, 32});
  a[12] = Orders_Any_Offered(a, {28, 29, 27, 26, 25, 30, 31, 40, 41});
  a[13] = Orders_Any_Offered(a, {51, 49, 50, 39, 35, 24, 38, 34, 52, 53});
  a[15] = Orders_Any_Offered(a, {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66});
  a[16] = Orders_Any_Offered(a, {67, 68, 69});
}

// A piece whose owner number matches no empire counts as not computer controlled, so it is still
// treated as the player's.
bool Orders_Computer_Piece(const TCombat_Draw_Object& piece) {
  const TEmpire* owner = Availability_Empire(piece.Owner_Empire);
  return owner && owner->Is_Computer_Controlled();
}

}  // namespace

// Rebuilds f_available from nothing in a fixed order: the rule for the selection, the commands
// withdrawn everywhere, the ones that need no selection, the page buttons and last
// Apply_Availability. A caller gives either one id or the two parallel lists.
void TDC_Main_Orders_Panel::Update_For_Selection(std::int32_t object_id, std::int32_t fleet_id,
                                                 const std::vector<std::int32_t>* ids,
                                                 const std::vector<std::uint8_t>* kinds) {
  // Modes 7 to 12 belong to the two combat updates, which fill the same f_available with their own
  // numbering. Returning before the fill keeps their result intact.
  if (f_display_mode >= 7 && f_display_mode <= 12) return;
  TAvailability& a = f_available;
  a.fill(false);
  TEmpire* empire = Availability_Empire(Current_Empire_Number);
  // When both lists are given they replace the two ids. The id 42 with kind 29 becomes fleet 42,
  // and empty lists mean nothing is selected.
  if (ids && kinds) {
    object_id = 0;
    fleet_id = 0;
    if (ids->size() == 1 && kinds->size() == 1) {
      if ((*kinds)[0] == Object_Item) object_id = (*ids)[0];
      if ((*kinds)[0] == Fleet_Item) fleet_id = (*ids)[0];
    } else if (ids->size() >= 2) {
      // Both ids are still 0 here, so the single-item rules below add nothing to a multiple
      // selection.
      Several_Items_Rule(a, *ids, *kinds, empire);
    }
  }
  // A fleet id takes precedence. If that fleet cannot be found, the object id is not tried
  // instead.
  if (fleet_id != 0) {
    TFleet* fleet = Availability_Fleet(empire, fleet_id);
    if (fleet && empire) Fleet_Rule(a, *fleet, *empire);
  } else if (TSpace_Object* object = Availability_Object(object_id);
             object && empire && object->Get_Owner_Empire() == Current_Empire_Number) {
    // Reached just for objects of the current empire. Selecting another empire's object runs no
    // rule.
    switch (object->Get_Kind()) {
      case Space_Object_Kind::Planet:
        Planet_Rule(a, *object);
        break;
      case Space_Object_Kind::Ship:
        Ship_Rule(a, *object, *empire);
        break;
      case Space_Object_Kind::Unit_Group:
        Unit_Group_Rule(a, *object, *empire);
        break;
      default:
        break;
    }
  }
  // Kinds order entry has no step for are never offered.
  for (std::int32_t c : {9, 32, 34, 38, 41}) a[c] = false;
  // Offered even with nothing selected. As 75 and 76 are in the list of button 10, that button is
  // available after every full run of this method.
  Orders_Offer(a, {71, 75, 76});
  Orders_Offer(a, {67, 68, 69}, Movement_Log && Movement_Log->Has_Entries());
  Orders_Offer_Page_Buttons(a);
  Apply_Availability();
}

namespace {

// The space commands a shown piece offers, and (all but choosing weapons,
// 11) a selection. The transfer of units (15) needs a piece that launches
// units.
constexpr int Space_Piece_Commands[] = {6, 14, 7, 8, 11, 12, 16, 9, 13, 10, 22, 19, 18, 15};

// What one piece allows, by command. Move and approach need a piece that
// can move at all (at a combat's start every ship stands still).
TAvailability Orders_Space_Piece_Allows(const TCombat_Draw_Object& piece) {
  TAvailability allows;
  // Starting from true leaves 12, 16, 9, 13 and 10 allowed for every piece. Numbers outside
  // Space_Piece_Commands also stay true, so callers copy only the listed commands and never the
  // whole array.
  allows.fill(true);
  allows[6] = allows[14] = piece.Get_Maximum_Speed() > 0;
  allows[7] = allows[8] = allows[11] = !piece.Weapons.empty();
  allows[22] = piece.Command_22_Allowed();
  allows[19] = piece.Command_19_Allowed();
  allows[18] = piece.Command_18_Allowed();
  allows[15] = piece.Can_Launch_Units();
  return allows;
}

// A selection without a shown piece: what every selected piece allows,
// nothing once a computer player's piece is among them.
void Orders_Space_Selection_Rule(TAvailability& a) {
  if (!Combat_Draw_Object_List) return;
  std::vector<std::int32_t> ids;
  Combat_Draw_Object_List->Get_Selected_Ids(ids);
  TAvailability allows;
  // An empty selection starts with everything false, so the copy at the end offers nothing.
  allows.fill(!ids.empty());
  // Cleared before the loop, and since the loop can only turn flags off, no piece brings it back.
  allows[11] = false;
  for (const std::int32_t id : ids) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id);
    if (!piece) continue;
    // Nothing has been written to the caller's flags yet, so returning here discards what the
    // earlier pieces allowed.
    if (Orders_Computer_Piece(*piece)) return;
    const TAvailability own = Orders_Space_Piece_Allows(*piece);
    // A command survives when each piece found allows it. If one of two pieces has no weapons, 7
    // and 8 go while 12 stays.
    for (const int c : Space_Piece_Commands)
      allows[std::size_t(c)] = allows[std::size_t(c)] && own[std::size_t(c)];
  }
  for (const int c : Space_Piece_Commands) a[std::size_t(c)] = allows[std::size_t(c)];
}

// The combat piece of that id when the player commands it; nullptr for none
// or a computer player's.
const TCombat_Draw_Object* Orders_Player_Piece(std::int32_t piece_id) {
  const TCombat_Draw_Object* piece = Combat_Draw_Object_List && piece_id > 0
                                         ? Combat_Draw_Object_List->Get_Piece_By_Id(piece_id)
                                         : nullptr;
  return piece && !Orders_Computer_Piece(*piece) ? piece : nullptr;
}

}  // namespace

// The basic commands 1 to 5 are offered in every space combat mode, 7 to 9; the rest comes from
// the shown piece or, without one, from the selection. Command numbers have their own meaning
// here: 11 is a page button outside combat but a command of a piece in it.
void TDC_Main_Orders_Panel::Update_For_Space_Combat(std::int32_t piece_id) {
  if (f_display_mode < 7 || f_display_mode > 9) return;
  TAvailability& a = f_available;
  a.fill(false);
  Orders_Offer(a, {1, 2, 3, 4, 5});
  // An id that names no piece, or a computer player's, leaves commands 1 to 5 and does not fall
  // back to the selection.
  if (piece_id > 0) {
    if (const TCombat_Draw_Object* piece = Orders_Player_Piece(piece_id)) {
      const TAvailability allows = Orders_Space_Piece_Allows(*piece);
      for (const int c : Space_Piece_Commands) a[std::size_t(c)] = allows[std::size_t(c)];
    }
  } else {
    Orders_Space_Selection_Rule(a);
  }
  Apply_Availability();
}

namespace {

// The ground commands a selection offers: move, hold fire, fire at, the
// options window, approach and self-destruction.
constexpr int Ground_Selection_Commands[] = {6, 7, 8, 10, 11, 12};

// Tests an inclusive range, so it relies on every type code from Ground_Facility to
// Ground_Building being a structure.
bool Orders_Ground_Structure(const TCombat_Draw_Object& piece) {
  const std::uint8_t type = piece.Get_Type_Code();
  return type >= Combat_Piece_Kind::Ground_Facility && type <= Combat_Piece_Kind::Ground_Building;
}

// A shown piece: only a ground unit opens its options, approaches and
// destroys itself. Units stand still at the start, so the speed they can
// reach decides.
void Orders_Ground_Piece_Rule(TAvailability& a, const TCombat_Draw_Object& piece) {
  const bool moves = piece.Get_Maximum_Speed() > 0;
  const bool unit = piece.Get_Type_Code() == Combat_Piece_Kind::Ground_Unit;
  Orders_Offer(a, {6}, moves);
  // Command 9 is offered for a shown piece alone; Ground_Selection_Commands leaves it out.
  Orders_Offer(a, {7, 8, 9}, !piece.Weapons.empty());
  Orders_Offer(a, {10, 11}, unit && moves);
  Orders_Offer(a, {12}, unit);
}

// A selection without a shown piece: what every selected piece allows,
// nothing once a computer player's piece is among them.
void Orders_Ground_Selection_Rule(TAvailability& a) {
  // The caller must have checked that Combat_Draw_Object_List exists, because it is used here
  // without a test.
  std::vector<std::int32_t> ids;
  Combat_Draw_Object_List->Get_Selected_Ids(ids);
  if (ids.empty()) return;
  TAvailability allows;
  allows.fill(true);
  for (const std::int32_t id : ids) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id);
    if (!piece) continue;
    if (Orders_Computer_Piece(*piece)) return;
    // Flags go from true to false and never back, so a single piece decides for the group. One
    // standing structure among armed, moving units leaves 7 and 8 and removes 6, 10, 11 and 12.
    if (!(piece->Get_Maximum_Speed() > 0)) allows[6] = allows[11] = false;
    if (piece->Weapons.empty()) allows[7] = allows[8] = false;
    if (Orders_Ground_Structure(*piece)) allows[10] = allows[11] = allows[12] = false;
  }
  for (const int c : Ground_Selection_Commands) a[std::size_t(c)] = allows[std::size_t(c)];
}

}  // namespace

void TDC_Main_Orders_Panel::Update_For_Ground_Combat(std::int32_t piece_id) {
  // Together with the tests in the other two updates this gives each mode one owner: 7 to 9 space
  // combat, 10 to 12 ground combat, everything else the normal selection.
  if (f_display_mode < 10 || f_display_mode > 12) return;
  TAvailability& a = f_available;
  a.fill(false);
  Orders_Offer(a, {1, 2, 3, 4, 5});
  if (piece_id > 0) {
    if (const TCombat_Draw_Object* piece = Orders_Player_Piece(piece_id))
      Orders_Ground_Piece_Rule(a, *piece);
  } else if (Combat_Draw_Object_List) {
    Orders_Ground_Selection_Rule(a);
  }
  Apply_Availability();
}
