// Interface functions for scripts: commands carried out on a space object at
// once, orders appended to its order queue, and the orders it has queued.

#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/AI_Setup.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Cargo.h"

namespace {

// Empires a planet's rebellion may still found.
constexpr int Most_Empires_For_Rebels = 20;

// The event-log entry of scrapped cargo: its message, the first of its five
// placeholders (count, object, three amounts), its kind and pictures.
constexpr int Scrap_Log_Message = 219;
// The placeholders are consecutive entries, 46 to 50: 46 stands for the count, 47 for the object's
// name and 48 to 50 for the three amounts.
constexpr int Scrap_Log_First_Placeholder = 46;
constexpr std::uint8_t Scrap_Log_Entry_Kind = 63;
constexpr std::uint8_t Scrap_Log_Picture_Kind = 2;
constexpr int Picture_Form_Root = 4;

// A vehicle type named by argument n, as a flag byte of an order.
std::uint8_t Arg_Vehicle_Type(int n) {
  // Orders hold the vehicle type in one byte, hence the narrowing.
  return std::uint8_t(Vehicle_Type_By_Name(Interface_Arg_String(n)));
}

// ---- Commands carried out at once ----

// The old and the new system are rebuilt; the owner has explored the new one.
void Move_Object(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) return Interface_Result_Boolean(false);
  // Saved before the move, because Set_Location changes the object's System and the system it left
  // must be updated too.
  const std::int32_t old_system = object->System;
  object->Set_Location(Interface_Arg_Long(2), Interface_Arg_Long(3), false);
  if (TSystem* system = System_List ? System_List->Get_System(old_system) : nullptr)
    system->Update();
  // Looks up the system the object now reports rather than argument 2. The explored mark is set
  // before the update, and an owner of 0 gets no mark.
  if (TSystem* system = System_List ? System_List->Get_System(object->System) : nullptr) {
    if (object->Get_Owner_Empire() != 0)
      system->Set_Explored_By_Player(object->Get_Owner_Empire(), true);
    system->Update();
  }
  Interface_Result_Boolean(true);
}

// 440 ordnance, 441 supplies, 443 experience, 444 movement left.
void Add_Amount(std::int16_t number) {
  // The amount goes on with its sign, and the result reports only that the object exists, not how
  // much was added. Movement is the default branch, so any further number routed here would add
  // movement unless it gets its own case.
  TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) return Interface_Result_Boolean(false);
  const std::int32_t amount = Interface_Arg_Long(2);
  switch (number) {
    case 440:
      object->Add_Ordnance(true, 1, amount);
      break;
    case 441:
      object->Add_Supplies(true, 1, amount);
      break;
    case 443:
      object->Add_Experience(amount);
      break;
    default:
      object->Add_Movement(amount);
  }
  Interface_Result_Boolean(true);
}

// False means there is no object or it has no order queue; clearing a queue that is already empty
// still gives true.
void Clear_Orders(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TOrders_List* orders = object ? object->Get_Orders() : nullptr;
  if (orders) orders->Clear();
  Interface_Result_Boolean(orders != nullptr);
}

void Clear_Cargo(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  if (cargo) {
    cargo->Clear();
    // The list's owner is worked out again after the clearing, since the items it was based on are
    // gone.
    cargo->Recalculate_Owner();
  }
  Interface_Result_Boolean(cargo != nullptr);
}

// Fleet 0 stands for no fleet. The routine serves both 446 and 475, and it gives true for any
// existing object, even one that was in no fleet.
void Leave_Fleet(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  if (object) object->Set_Fleet(0, 0, true, true, false);
  Interface_Result_Boolean(object != nullptr);
}

// A random empire, in number order, that is not the owner and not out of
// the game; 0 when there is none.
std::uint16_t Random_Other_Empire(std::uint16_t owner) {
  // Collecting the candidates first gives each the same chance from a single draw. With four
  // empires, owner 2 and empire 3 eliminated, the list is 1 and 4, and the draw picks index 0 or
  // 1.
  std::vector<std::uint16_t> candidates;
  for (int id = 1; Empire_List && id <= Empire_List->Count(); ++id)
    if (const TEmpire* empire = Empire_List->Get_Empire(id);
        empire && id != owner && !empire->Eliminated)
      candidates.push_back(std::uint16_t(id));
  // Must come before the draw, which would otherwise be asked for a number from 0 to -1.
  if (candidates.empty()) return 0;
  return candidates[std::size_t(Random_Integer(0, std::int32_t(candidates.size()) - 1))];
}

// The owner chosen for an argument of 0: a planet rebels while there are
// fewer than twenty empires, vehicles go to another empire.
std::int32_t Chosen_Owner(const TSpace_Object& object) {
  // With 19 empires a planet still founds a rebel empire; with 20 it goes to a random other one.
  // Founding changes the game at once, so this must be called only when the transfer is really
  // wanted. Kinds other than planets, ships and unit groups get 0.
  const int empires = Empire_List ? Empire_List->Count() : 0;
  switch (object.Get_Kind()) {
    case Space_Object_Kind::Planet:
      if (empires < Most_Empires_For_Rebels) return Create_Rebel_Empire_At_Planet(object.Id, true);
      return Random_Other_Empire(object.Get_Owner_Empire());
    case Space_Object_Kind::Ship:
    case Space_Object_Kind::Unit_Group:
      return Random_Other_Empire(object.Get_Owner_Empire());
    default:
      return 0;
  }
}

void Give_To_Empire(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) return Interface_Result_Boolean(false);
  std::int32_t owner = Interface_Arg_Long(2);
  // Only an exact 0 asks for a choice. The chosen number then passes the same test as one given by
  // the script, so a 0 from Chosen_Owner is also looked up in the empire list.
  if (owner == 0) owner = Chosen_Owner(*object);
  // The range is tested before the cast below, as 65537 would otherwise turn into empire 1.
  if (!Interface_Fits_16_Bits(owner) || !Empire_List || !Empire_List->Get_Empire(owner))
    return Interface_Result_Boolean(false);
  // Ownership changes first so that the recalculation works with the new owner. The host is then
  // told to reload the bitmaps of the receiving empire, which may have been founded a moment ago
  // by Chosen_Owner.
  object->Change_Owner(std::uint16_t(owner));
  object->Recalculate_Values();
  Host().Reload_Empire_Bitmaps(owner);
  Interface_Result_Boolean(true);
}

// The last damage type of the name, letter case ignored; 0 when none.
std::int32_t Damage_Type_Named(const std::string& name) {
  // Slot 0 is skipped, which leaves 0 free to mean no match. The loop respects both the declared
  // count and the actual vector size, passes over empty slots and does not stop at a match: if
  // types 3 and 7 share a name, 7 is returned.
  std::int32_t found = 0;
  for (std::int32_t n = 1; n <= Damage_Type_Count && std::size_t(n) < Damage_Types.size(); ++n)
    if (Damage_Types[std::size_t(n)] &&
        Compare_Text_No_Case(Damage_Types[std::size_t(n)]->Name, name) == 0)
      found = n;
  return found;
}

// True when the object was destroyed.
void Damage_Object(std::int16_t) {
  // False covers three cases: the object survived, no object has that id, or the damage type is
  // unknown.
  TSpace_Object* object = Interface_Arg_Object(1);
  const std::int32_t type = Damage_Type_Named(Interface_Arg_String(2));
  if (!object || type == 0) return Interface_Result_Boolean(false);
  TDamage_Arguments damage;
  damage.Damage_Type = type;
  damage.Amount = Interface_Arg_Long(3);
  damage.Registry = Space_Object_List.get();
  damage.Recalculate = true;
  // Apply_Damage requires this argument; its value is not used afterwards.
  bool hit = false;
  Interface_Result_Boolean(object->Apply_Damage(damage, hit));
}

// The owner's log hears of the scrapped items and what they brought in.
void Log_Scrapped_Items(const TSpace_Object& object, std::int32_t count,
                        const TResource_Amounts& credited) {
  // Does nothing for an object without an owner, who would have no log to write to, or when the
  // main strings are missing.
  TEmpire* owner = object.Get_Owner_Empire_Object();
  if (!owner || !Main_Strings) return;
  std::string text = Main_Strings->Get_Log_Message_Text(Scrap_Log_Message);
  const std::string values[] = {
      std::to_string(count), object.Get_Name(), Integer_To_Abbreviated_Text(credited[0]),
      Integer_To_Abbreviated_Text(credited[1]), Integer_To_Abbreviated_Text(credited[2])};
  // The values array must keep the order of the placeholder entries: n = 1 looks up entry 47 and
  // puts the object's name in its place.
  for (int n = 0; n < 5; ++n)
    text = Replace_Placeholder(
        text, Main_Strings->Get_Text(Sec::GameTactCommands, Scrap_Log_First_Placeholder + n),
        values[n]);
  owner->Get_Event_Log().Add_Entry(
      object.Get_Owner_Empire(), object.System, object.Sector,
      Main_Strings->Get_Log_Message_Title(Scrap_Log_Message), text, Scrap_Log_Picture_Kind,
      object.Get_Picture_File(Picture_Form_Root), object.Get_Portrait_File(Picture_Form_Root), 0, 0,
      Scrap_Log_Entry_Kind, 2, 1);
}

void Scrap_Cargo_Item(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  const std::uint16_t owner = object ? object->Get_Owner_Empire() : 0;
  // An owner is required because the scrapping is done on that empire's behalf and its log
  // receives the entry.
  if (!cargo || owner == 0) return Interface_Result_Boolean(false);
  TFour_Reals modifiers{};
  object->Get_Scrap_Modifiers(modifiers);
  // Scrap_Item takes its percentages as floats, so the object's four real modifiers are narrowed
  // one by one, in the same order.
  const TCargo_Cost_Percentages percentages{float(modifiers[0]), float(modifiers[1]),
                                            float(modifiers[2]), float(modifiers[3])};
  // Filled in by Scrap_Item with what the scrapping brought in, then passed on to the log entry.
  TResource_Amounts credited{};
  const std::int32_t count =
      cargo->Scrap_Item(Interface_Arg_Long(2), owner, percentages, credited, false);
  // Nothing scrapped counts as failure, and leaving here keeps the object unmarked and the log
  // free of an empty entry.
  if (count == 0) return Interface_Result_Boolean(false);
  // Runs after the cargo has changed, so that the queue's conditions reflect what is left; objects
  // without a queue skip it.
  if (TConstruction_Queue* queue = object->Get_Construction_Queue()) queue->Update_Conditions();
  object->Changed = 1;
  object->Recalculate_Values();
  Log_Scrapped_Items(*object, count, credited);
  Interface_Result_Boolean(true);
}

// ---- Orders appended to the object's queue ----

TOrders_List* Arg_Orders(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Orders() : nullptr;
}

// An order of the type with system, location and target; true when the
// queue took it.
bool Append(std::uint8_t type, std::int32_t system, std::int32_t location, std::int32_t target) {
  // Reads argument 1 itself, so callers pass only the values that follow the object. A missing
  // object or queue gives false here, which is why most order routines make no such test of their
  // own.
  TOrders_List* orders = Arg_Orders(1);
  return orders && orders->Add_Order(type, system, location, target);
}

// 0 means an empty queue as well as no object or no queue.
void Order_Count(std::int16_t) {
  const TOrders_List* orders = Arg_Orders(1);
  Interface_Result_Long(orders ? orders->Get_Count() : 0);
}

void Order_Colonise(std::int16_t) {
  const std::int32_t planet = Interface_Arg_Long(2);
  // The target id must be in the object registry before the order is queued; the order itself
  // carries only that id, with system and location 0.
  const bool exists = Space_Object_List && Space_Object_List->Get_Object_By_ID(planet);
  Interface_Result_Boolean(exists && Append(ORDER_COLONIZE, 0, 0, planet));
}

// 472 drop, 474 launch, 476 pick up: units of a vehicle type.
void Order_Cargo_Of_Type(std::int16_t number) {
  TOrders_List* orders = Arg_Orders(1);
  const std::uint8_t type = number == 472   ? ORDER_DROP_CARGO
                            : number == 474 ? ORDER_LAUNCH_CARGO
                                            : ORDER_PICK_UP_CARGO;
  // A launch has no target, so 474 never reads argument 4, while 472 and 476 take the target from
  // it.
  const std::int32_t target = number == 474 ? 0 : Interface_Arg_Long(4);
  Interface_Result_Boolean(
      orders && orders->Add_Order_Full(type, 0, 0, target, std::uint8_t(Interface_Arg_Long(2)),
                                       Arg_Vehicle_Type(3), 0, 0, std::string()));
}

// Argument 2 is the order's target, and arguments 3 and 4 travel with it as its two extra values.
void Order_Join_Fleet(std::int16_t) {
  TOrders_List* orders = Arg_Orders(1);
  Interface_Result_Boolean(
      orders && orders->Add_Order_With_Values(ORDER_JOIN_FLEET, 0, 0, Interface_Arg_Long(2),
                                              Interface_Arg_Long(3), Interface_Arg_Long(4)));
}

// The destination is given by system and location alone, so the target stays 0.
void Order_Move(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_MOVETO, Interface_Arg_Long(2), Interface_Arg_Long(3), 0));
}

void Order_Refit(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_REFIT, 0, 0, Interface_Arg_Long(2)));
}

void Order_Warp(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_WARP, 0, 0, Interface_Arg_Long(2)));
}

void Order_Launch_Item(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  TOrders_List* orders = object ? object->Get_Orders() : nullptr;
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  // The item is looked up in the object's own cargo, so an id it does not carry gives false and
  // queues nothing. Kind, unit type, id and description are taken from the item as it stands now.
  const TCargo_Item* item = cargo ? cargo->Get_Item_By_Id(Interface_Arg_Long(2)) : nullptr;
  Interface_Result_Boolean(orders && item &&
                           orders->Add_Order_Full(ORDER_LAUNCH_CARGO_ITEM, 0, 0, 0,
                                                  item->Get_Kind(),
                                                  std::uint8_t(item->Get_Unit_Type()), item->Id, 1,
                                                  item->Get_Long_Description()));
}

void Order_Explore(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_EXPLORE_SYSTEM, Interface_Arg_Long(2), 0, 0));
}

void Order_Resupply(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  std::int32_t system = 0, location = 0;
  std::uint16_t moves = 0;
  // The search starts from the object's present place and uses its owner. Testing the queue first
  // avoids searching for an object that could not take the order. The planet found becomes a plain
  // move order to its system and location, not a lasting link to the planet.
  const bool found =
      object && object->Get_Orders() && System_List &&
      System_List->Find_Nearest_Supply_Planet(object->Get_Owner_Empire(), object->System,
                                              object->Sector, system, location, moves, true, true);
  Interface_Result_Boolean(found && Append(ORDER_MOVETO, system, location, 0));
}

void Order_Attack_Place(std::int16_t) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  const std::int32_t system = Interface_Arg_Long(2), location = Interface_Arg_Long(3);
  // Compared with where the object stands when the order is queued, not where earlier orders will
  // take it. An object in system 4, sector 17 told to attack 4, 17 gets ORDER_ATTACK_SECTOR; told
  // to attack 4, 18 it gets ORDER_MOVE_TO_ATTACK.
  const bool here = object && object->System == system && object->Sector == location;
  Interface_Result_Boolean(
      Append(here ? ORDER_ATTACK_SECTOR : ORDER_MOVE_TO_ATTACK, system, location, 0));
}

void Order_Attack_Object(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_ATTACK_OBJECT, 0, 0, Interface_Arg_Long(2)));
}

void Order_Scrap(std::int16_t) {
  Interface_Result_Boolean(Append(ORDER_SCRAP, 0, 0, 0));
}

// Lets a script queue an order by its raw type number. The type must fit in a byte, since 256
// would be cast to 0 and queue a different order. Arguments 3, 4 and 5 are system, location and
// target.
void Order_Any(std::int16_t) {
  const std::int32_t type = Interface_Arg_Long(2);
  Interface_Result_Boolean(type >= 0 && type <= 255 &&
                           Append(std::uint8_t(type), Interface_Arg_Long(3), Interface_Arg_Long(4),
                                  Interface_Arg_Long(5)));
}

// 487 pick up, 488 drop: one cargo item by its value.
void Order_Cargo_Item(std::int16_t number) {
  TOrders_List* orders = Arg_Orders(1);
  const std::uint8_t type = number == 487 ? ORDER_PICK_UP_CARGO_ITEM : ORDER_DROP_CARGO_ITEM;
  // The script's order of arguments differs from the order's: argument 3 is the target and
  // argument 2 the first value. The second value is fixed at 1, for one item.
  Interface_Result_Boolean(
      orders &&
      orders->Add_Order_With_Values(type, 0, 0, Interface_Arg_Long(3), Interface_Arg_Long(2), 1));
}

// ---- Reading queued orders: 8000 type, 8001 system, 8002 location, 8003 target ----

void Read_Order(std::int16_t number) {
  const TOrders_List* orders = Arg_Orders(1);
  const TOrder* order = orders ? orders->Get_Order(Interface_Arg_Long(2)) : nullptr;
  // A missing object, queue or order gives 0 for all four numbers, and 0 is also what an order
  // without a place or target holds in those fields. Order_Count tells a script how many orders
  // there are to read.
  if (!order) return Interface_Result_Long(0);
  switch (number) {
    case 8000:
      return Interface_Result_Long(order->Type);
    case 8001:
      return Interface_Result_Long(order->System);
    case 8002:
      return Interface_Result_Long(order->Location);
    default:
      return Interface_Result_Long(order->Target);
  }
}

// Several routines appear under more than one number and choose their action from the number
// passed in. When adding a number to such a routine, extend its choice too, or it will fall into
// the last case: Read_Order, for example, returns the target for any number it does not name.
const TInterface_Function Object_Command_Functions[] = {
    {439, Move_Object},         {440, Add_Amount},          {441, Add_Amount},
    {442, Clear_Orders},        {443, Add_Amount},          {444, Add_Amount},
    {445, Clear_Cargo},         {446, Leave_Fleet},         {447, Give_To_Empire},
    {448, Damage_Object},       {449, Scrap_Cargo_Item},    {470, Order_Count},
    {471, Order_Colonise},      {472, Order_Cargo_Of_Type}, {473, Order_Join_Fleet},
    {474, Order_Cargo_Of_Type}, {475, Leave_Fleet},         {476, Order_Cargo_Of_Type},
    {477, Order_Move},          {478, Order_Refit},         {479, Order_Warp},
    {480, Order_Launch_Item},   {481, Order_Explore},       {482, Order_Resupply},
    {483, Order_Attack_Place},  {484, Order_Attack_Object}, {485, Order_Scrap},
    {486, Order_Any},           {487, Order_Cargo_Item},    {488, Order_Cargo_Item},
    {8000, Read_Order},         {8001, Read_Order},         {8002, Read_Order},
    {8003, Read_Order},
};

}  // namespace

// The span takes its length from the array, so a new entry in the table needs no count changed.
std::span<const TInterface_Function> Interface_Object_Command_Functions() {
  return Object_Command_Functions;
}
