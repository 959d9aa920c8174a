// Interface functions for scripts: fleets and fleet commands.

#include <array>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "script/Ai_Minis.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/Execordr.h"

namespace {

// Argument 1 as an empire and argument 2 as one of its fleets in use; no
// fleet when either is unknown.
struct TFleet_Argument {
  // Initialised before the constructor's body runs, which relies on it. A non-null Fleet implies a
  // non-null Empire, so handlers need to test just the fleet. The handlers' const objects fix
  // these pointers, not the empire or fleet they lead to.
  TEmpire* Empire = Interface_Arg_Empire(1);
  TFleet* Fleet = nullptr;

  TFleet_Argument() {
    const std::int32_t id = Interface_Arg_Long(2);
    // The id is tested first, so an id not in use leaves Fleet null.
    if (Empire && Empire->Get_Fleets().Is_Fleet_In_Use(id))
      Fleet = Empire->Get_Fleets().Get_Fleet(id);
  }
};

// Argument n as a 16-bit value (a formation or a strategy); 0 when it does
// not fit.
std::uint16_t Arg_Word(int n) {
  const std::int32_t value = Interface_Arg_Long(n);
  // An oversized value is dropped, not cut down: 70000 gives 0, where a plain cast would give
  // 4464.
  return Interface_Fits_16_Bits(value) ? static_cast<std::uint16_t>(value) : 0;
}

// Returns the new fleet's id, or 0 for an unknown empire.
void Create_Fleet(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  std::int32_t id = 0;
  if (empire) {
    TEmpire_Fleet_List& fleets = empire->Get_Fleets();
    TFleet fleet(*empire);
    fleet.Init_New_Fleet(Interface_Arg_String(2), Interface_Arg_Long(3), Interface_Arg_Long(4),
                         empire->Get_Ministers().Control_New_Assets ? 1 : 0, fleets.Fleets_Made);
    // Both formations are set before Add_Fleet, because this local fleet ends with the block and
    // later changes to it would be lost.
    fleet.Fleet_Formation_1 = Arg_Word(5);
    fleet.Fleet_Formation_2 = Arg_Word(6);
    id = fleets.Add_Fleet(fleet, true);
  }
  Interface_Result_Long(id);
}

void Add_Group(std::int16_t) {
  const TFleet_Argument at;
  // Zero covers both an unknown fleet and a group that could not be added, so a nonzero group also
  // proves that the fleet exists.
  const int group = at.Fleet ? at.Fleet->Add_Group() : 0;
  if (group != 0) {
    at.Fleet->Set_Group_Name(group, Interface_Arg_String(3));
    // Mode 1 takes its strategy from argument 4 and its formation from 6; mode 2 takes them from 5
    // and 7.
    for (int mode = 1; mode <= 2; ++mode) {
      at.Fleet->Set_Group_Strategy(group, Arg_Word(3 + mode), mode);
      at.Fleet->Set_Group_Formation(group, Arg_Word(5 + mode), mode);
    }
  }
  Interface_Result_Long(group);
}

void Disband(std::int16_t) {
  const TFleet_Argument at;
  if (at.Fleet) at.Fleet->Disband();
  Interface_Result_Boolean(at.Fleet != nullptr);
}

void Fleets_In_Use(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  Interface_Result_Long(empire ? empire->Get_Fleets().Count_Fleets_In_Use() : 0);
}

// 2404 to 2407, 2417, 2419 and 2420: the fleet's id, place, member count,
// number of orders, leader and a group's leader.
void Fleet_Value(std::int16_t number) {
  const TFleet_Argument at;
  std::int32_t value = 0;
  if (const TFleet* fleet = at.Fleet) {
    // Fetched for 2417 alone, and may be null, which counts as no orders.
    const TOrders_List* orders = number == 2417 ? fleet->Get_Orders() : nullptr;
    // Argument 3, the group, is read only in the last branch, which serves 2420.
    value = number == 2404   ? fleet->Id
            : number == 2405 ? fleet->System
            : number == 2406 ? fleet->Location
            : number == 2407 ? fleet->Count_Members()
            : number == 2417 ? (orders ? orders->Get_Count() : 0)
            : number == 2419 ? fleet->Get_Leader()
                             : fleet->Get_Group_Leader_Id(Interface_Arg_Long(3));
  }
  Interface_Result_Long(value);
}

// Needs both a fleet and a list to give true. Unlike Group_List, it does not clear the list
// itself.
void Member_Ids(std::int16_t) {
  const TFleet_Argument at;
  TLongintList* list = Interface_Arg_Long_List(3);
  if (at.Fleet && list) at.Fleet->Get_Member_Ids(*list, false);
  Interface_Result_Boolean(at.Fleet && list);
}

// 2409 to 2412: an order for every member, to a place (arguments 3 and 4)
// or at a target (argument 3).
void Fleet_Command(std::int16_t number) {
  // The result says that the fleet was found, not that the command took effect.
  const TFleet_Argument at;
  if (TFleet* fleet = at.Fleet) {
    const std::int32_t system = Interface_Arg_Long(3), location = Interface_Arg_Long(4);
    // Argument 3 is the system for 2409 and 2411 but the target's id for 2410 and 2412, hence the
    // second name.
    const std::int32_t target = system;
    switch (number) {
      case 2409:
        // A fleet already at the place attacks there; otherwise it must travel first. For a fleet
        // in system 12 at location 40, arguments 12 and 40 give ORDER_ATTACK_SECTOR, while 12 and
        // 41 give ORDER_MOVE_TO_ATTACK.
        fleet->Apply_Tactical_Command(system == fleet->System && location == fleet->Location
                                          ? ORDER_ATTACK_SECTOR
                                          : ORDER_MOVE_TO_ATTACK,
                                      system, location, 0);
        break;
      case 2410:
        fleet->Apply_Tactical_Command(ORDER_ATTACK_OBJECT, 0, 0, target);
        break;
      case 2411:
        fleet->Apply_Tactical_Command(ORDER_MOVETO, system, location, 0);
        break;
      // Handles 2412.
      default:
        fleet->Apply_Tactical_Command(ORDER_WARP, 0, 0, target);
    }
  }
  Interface_Result_Boolean(at.Fleet != nullptr);
}

void Is_Flagged(std::int16_t) {
  const TFleet_Argument at;
  Interface_Result_Boolean(at.Fleet && at.Fleet->Flagged != 0);
}

// 2414, 2415, 2421 and 2423 to 2428: the flag, the members' orders, the
// leader, the formations and the groups' strategies and formations.
void Set_Fleet_Value(std::int16_t number) {
  const TFleet_Argument at;
  if (TFleet* fleet = at.Fleet) {
    // A group for 2425 to 2428 alone; the other cases read argument 3 afresh as their own value or
    // do not use it.
    const int group = Interface_Arg_Long(3);
    // Depends on the numbering: 2425 and 2427 are odd and set mode 1, 2426 and 2428 are even and
    // set mode 2. Renumbering them would swap the modes.
    const int mode = number % 2 == 1 ? 1 : 2;
    switch (number) {
      case 2414:
        fleet->Set_Flagged(Interface_Arg_Boolean(3) ? 1 : 0);
        break;
      case 2415:
        fleet->Clear_Orders();
        break;
      case 2421:
        fleet->Set_Leader(Interface_Arg_Long(3));
        break;
      case 2423:
        fleet->Fleet_Formation_1 = Arg_Word(3);
        break;
      case 2424:
        fleet->Fleet_Formation_2 = Arg_Word(3);
        break;
      case 2425:
      case 2426:
        fleet->Set_Group_Strategy(group, Arg_Word(4), mode);
        break;
      // Handles 2427 and 2428.
      default:
        fleet->Set_Group_Formation(group, Arg_Word(4), mode);
    }
  }
  Interface_Result_Boolean(at.Fleet != nullptr);
}

// Sends the fleet to the nearest supply planet, measured from where it is now. The order is given
// only if one is found, and the result says whether it was.
void Go_For_Supplies(std::int16_t) {
  const TFleet_Argument at;
  std::int32_t system = 0, location = 0;
  // The search fills this in, but the count is not used afterwards.
  std::uint16_t moves = 0;
  const bool found =
      at.Fleet && System_List &&
      System_List->Find_Nearest_Supply_Planet(at.Empire->Id, at.Fleet->System, at.Fleet->Location,
                                              system, location, moves, true, true);
  if (found) at.Fleet->Apply_Tactical_Command(ORDER_MOVETO, system, location, 0);
  Interface_Result_Boolean(found);
}

void Experience(std::int16_t) {
  const TFleet_Argument at;
  Interface_Result_Real(at.Fleet ? at.Fleet->Experience : 0);
}

// Argument 3 is the group and argument 4 its new leader.
void Set_Group_Leader(std::int16_t) {
  const TFleet_Argument at;
  if (at.Fleet) at.Fleet->Set_Group_Leader(Interface_Arg_Long(3), Interface_Arg_Long(4));
  Interface_Result_Boolean(at.Fleet != nullptr);
}

// 2429 and 2430: the used groups, or the members of one group, in place of
// the list's entries; the list is emptied even for an unknown fleet.
void Group_List(std::int16_t number) {
  const TFleet_Argument at;
  // 2430 has the group as argument 3, which moves its list to argument 4.
  TLongintList* list = Interface_Arg_Long_List(number == 2429 ? 3 : 4);
  if (list) list->Clear();
  if (list && at.Fleet) {
    if (number == 2429)
      at.Fleet->Get_Used_Groups(*list);
    else
      at.Fleet->Get_Group_Member_Ids(Interface_Arg_Long(3), *list);
  }
  // Depends on the fleet alone, so a known fleet gives true even when no list was passed.
  Interface_Result_Boolean(at.Fleet != nullptr);
}

// Covers 2400 to 2430 without gaps. Several handlers treat their last number as the default case,
// so a new number needs a case in its handler as well as an entry here.
constexpr std::array<TInterface_Function, 31> Fleet_Functions{{
    {2400, Create_Fleet},    {2401, Add_Group},        {2402, Disband},
    {2403, Fleets_In_Use},   {2404, Fleet_Value},      {2405, Fleet_Value},
    {2406, Fleet_Value},     {2407, Fleet_Value},      {2408, Member_Ids},
    {2409, Fleet_Command},   {2410, Fleet_Command},    {2411, Fleet_Command},
    {2412, Fleet_Command},   {2413, Is_Flagged},       {2414, Set_Fleet_Value},
    {2415, Set_Fleet_Value}, {2416, Go_For_Supplies},  {2417, Fleet_Value},
    {2418, Experience},      {2419, Fleet_Value},      {2420, Fleet_Value},
    {2421, Set_Fleet_Value}, {2422, Set_Group_Leader}, {2423, Set_Fleet_Value},
    {2424, Set_Fleet_Value}, {2425, Set_Fleet_Value},  {2426, Set_Fleet_Value},
    {2427, Set_Fleet_Value}, {2428, Set_Fleet_Value},  {2429, Group_List},
    {2430, Group_List},
}};

}  // namespace

std::span<const TInterface_Function> Interface_Fleet_Functions() {
  return Fleet_Functions;
}
