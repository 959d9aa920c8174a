// Interface functions for scripts: stellar manipulations set off directly,
// with no vehicle and none of the checks an order makes.

#include <array>
#include <vector>

#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "galaxy/CreationSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"
#include "turn/ExecMnip.h"

namespace {

// The highest warp-point strength and planet size class a script asks for.
constexpr std::int32_t Highest_Random_Value = 5;

// A manipulation with no performer; it is never animated, so its change is
// made at once.
TManipulation_Start Script_Start(std::uint8_t kind) {
  TManipulation_Start start;
  start.Kind = kind;
  start.No_Performer = true;
  return start;
}

void Set_Place(TManipulation_Start& start, std::int32_t system, std::int32_t location) {
  start.Origin_System = start.Destination_System = system;
  start.Origin_Location = start.Destination_Location = location;
}

// One of the numbers at random; 0 when there are none.
std::int32_t Random_Of(const std::vector<int>& numbers) {
  if (numbers.empty()) return 0;
  return numbers[std::size_t(Random_Integer(1, static_cast<std::int32_t>(numbers.size())) - 1)];
}

// The last stellar-object type named by argument n (letter case ignored);
// 0 for an empty text or no such type.
std::int32_t Named_Type(int n) {
  const std::string name = Interface_Arg_String(n);
  return name.empty() ? 0 : Find_Stellar_Object_Type(name);
}

// The type named by argument n, else a random usable type of the kind.
std::int32_t Named_Or_Random_Type(int n, std::uint8_t kind) {
  if (const std::int32_t found = Named_Type(n); found > 0) return found;
  TStellar_Object_Type_Pools pools;
  Sort_Stellar_Object_Types_Into_Pools(pools);
  return Random_Of(std::vector<int>(pools.Types[kind].begin() + 1, pools.Types[kind].end()));
}

bool System_Exists(std::int32_t id) {
  return id > 0 && System_List && System_List->Get_System(id);
}

// 6000: a warp link from place 1 to place 2.
void Open_Warp_Link(std::int16_t) {
  TManipulation_Start start = Script_Start(1);
  start.Origin_System = Interface_Arg_Long(1);
  start.Origin_Location = Interface_Arg_Long(2);
  start.Destination_System = Interface_Arg_Long(3);
  start.Destination_Location = Interface_Arg_Long(4);
  if (!System_Exists(start.Origin_System) || !System_Exists(start.Destination_System)) {
    Interface_Result_Boolean(false);
    return;
  }
  start.Value_2 = Named_Or_Random_Type(5, Stellar_Kind::Warp_Point);
  Interface_Result_Boolean(Start_Stellar_Manipulation(start));
}

// 6003, 6004 and 6005: a planet, a star or a storm made at a place.
void Make_At_Place(std::int16_t number) {
  if (!System_Exists(Interface_Arg_Long(1))) {
    Interface_Result_Boolean(false);
    return;
  }
  TManipulation_Start start = Script_Start(number == 6003 ? 5 : number == 6004 ? 7 : 3);
  Set_Place(start, Interface_Arg_Long(1), Interface_Arg_Long(2));
  if (number == 6003) {
    start.Value_2 = Random_Integer(1, Highest_Random_Value);
    const std::int32_t found = Named_Type(3);
    start.Value_1 = found > 0 ? found : Random_Of(List_Planet_Types_Of_Size(start.Value_2));
  } else {
    start.Value_1 =
        Named_Or_Random_Type(3, number == 6004 ? Stellar_Kind::Star : Stellar_Kind::Storm);
  }
  Interface_Result_Boolean(Start_Stellar_Manipulation(start));
}

// The kind each function at an object sets off.
std::uint8_t Object_Kind(std::int16_t number) {
  switch (number) {
    case 6001:
      return 11;
    case 6002:
      return 9;
    case 6006:
      return 2;
    case 6009:
      return 6;
    case 6010:
      return 8;
    default:
      return 4;
  }
}

// 6001, 6002, 6006 and 6009 to 6011: at the object of argument 1.
void At_Object(std::int16_t number) {
  const TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) {
    Interface_Result_Boolean(false);
    return;
  }
  TManipulation_Start start = Script_Start(Object_Kind(number));
  start.Target_Id = object->Id;
  Set_Place(start, object->System, object->Sector);
  if (number == 6001) start.Value_2 = Random_Integer(1, Highest_Random_Value);
  Interface_Result_Boolean(Start_Stellar_Manipulation(start));
}

// 6007 and 6008: a black hole or a nebula cleared from a whole system.
void Whole_System(std::int16_t number) {
  const bool known = System_Exists(Interface_Arg_Long(1));
  TManipulation_Start start = Script_Start(number == 6007 ? 12 : 10);
  Set_Place(start, Interface_Arg_Long(1), 0);
  Interface_Result_Boolean(known && Start_Stellar_Manipulation(start));
}

constexpr std::array<TInterface_Function, 12> Manipulation_Functions{{
    {6000, Open_Warp_Link},
    {6001, At_Object},
    {6002, At_Object},
    {6003, Make_At_Place},
    {6004, Make_At_Place},
    {6005, Make_At_Place},
    {6006, At_Object},
    {6007, Whole_System},
    {6008, Whole_System},
    {6009, At_Object},
    {6010, At_Object},
    {6011, At_Object},
}};

}  // namespace

std::span<const TInterface_Function> Interface_Manipulation_Functions() {
  return Manipulation_Functions;
}
