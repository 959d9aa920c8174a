// Stellar manipulations ordered to vehicles: the frame that runs a type's
// checks for a vehicle, the report of a failure, and the start of the
// manipulation with its movement-log record and animation (or, where no
// screen animates it, its change to the galaxy at once).

#include "turn/ExecMnip.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/ExecMnip_Animations.h"
#include "turn/ExecMnip_Checks.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"
#include "turn/Shpptlst.h"

namespace {

using TContext = TManipulation_Context;
using T = TManipulation_Target;

// Texts of the "ExecMnip" section that stand for values in the messages.
constexpr int Vehicle_Placeholder = 4, Destination_Placeholder = 5, Origin_Placeholder = 6,
              Link_Limit_Placeholder = 7, Distance_Placeholder = 8, Planet_Size_Placeholder = 22;
constexpr char Link_Limit_Text[] = "10";
// Building a planet: its size and range, and the clearance it needs.
constexpr std::uint16_t Planet_Ability = 43, Clearance_Ability = 235;
constexpr std::uint8_t Build_Planet_Order = 66, Link_Order = 17, Close_Warp_Order = 18;
// How a failure is filed in the owner's event log.
constexpr std::uint8_t Log_Picture_Mode = 2, Log_Entry_Kind = 52, Log_Grade = 2, Log_Category = 5;
constexpr int Picture_Form = 4;

bool Is_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

// An id of 0 or below stands for no system and gives nullptr, as does a game without a system
// list.
TSystem* Manipulated_System(std::int32_t id) {
  return System_List && id > 0 ? System_List->Get_System(id) : nullptr;
}

// Points the system list's one abilities object at this vehicle. The returned reference answers
// for the vehicle only until the next call points it elsewhere, so read the values before handling
// another vehicle. System_List is not tested here; callers must have done so.
TGalaxy_Abilities& Point_At(TSpace_Object& vehicle) {
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(vehicle.Get_Owner_Empire(), vehicle.System, vehicle.Sector,
                    Ability_Owner::Space_Object, &vehicle);
  return galaxy;
}

// The last asteroid field standing in the vehicle's sector.
TSpace_Object* Asteroid_Field_Here(const TContext& c) {
  if (!c.System || !Space_Object_List) return nullptr;
  TLongintList ids;
  c.System->Get_Sector_Object_IDs(c.Vehicle.Sector, ids);
  TSpace_Object* field = nullptr;
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
        object && object->Get_Kind() == Space_Object_Kind::Asteroids)
      field = object;
  return field;
}

// What the planet-building order asks of the vehicle, before any check.
void Read_Planet_Values(TContext& c) {
  TGalaxy_Abilities& galaxy = Point_At(c.Vehicle);
  c.Range = galaxy.Highest_Integer(c.Owner, Planet_Ability, 2, 0);
  c.Size_Number = galaxy.Highest_Integer(c.Owner, Planet_Ability, 1, 0);
  c.Clearance = galaxy.Highest_Integer(c.Owner, Clearance_Ability, 1, 0);
  // Turns the ability's size number into an index of the planet size table. The loop does not stop
  // at a match, so the last one wins: if sizes 1 to 4 carry the values 0, 2, 3 and 3, size number
  // 3 selects size 4. A size number below 1 skips the search and leaves Planet_Size as it was.
  for (int n = 1; c.Size_Number >= 1 && n <= Planet_Size_Count; ++n)
    if (Get_Planet_Size(n)->Manipulation_Value == c.Size_Number) c.Planet_Size = n;
  galaxy.Get_Ability_44_Values(c.Owner, c.Families, 0, c.Required);
}

void Find_Target(TContext& c) {
  // The type decides how the ordered id is read: as a system, as an object, or not at all for
  // asteroids, which are looked up in the vehicle's own sector. A target that is not found stays
  // null, and it is left to the type's checks to judge that.
  switch (c.Type.Target) {
    case T::None:
      return;
    case T::System:
      c.Target_System = Manipulated_System(c.Target_Id);
      return;
    case T::Asteroids:
      c.Target = Asteroid_Field_Here(c);
      return;
    default:
      c.Target = Space_Object_List ? Space_Object_List->Get_Object_By_ID(c.Target_Id) : nullptr;
  }
  // A warp point also needs the system it leads to, which serves as the destination in the
  // messages and in the start values.
  if (c.Type.Target == T::Warp_Point && c.Target)
    c.Target_System = Manipulated_System(c.Target->Get_Warp_Destination_System());
}

// ---- Reporting a failure ----

std::string Mnip_Text(int entry) {
  return Main_Strings->Get_Text(Sec::ExecMnip, entry);
}

std::string System_Name(const TSystem* system) {
  return system ? system->Name : std::string();
}

std::vector<std::pair<int, std::string>> Placeholders(const TContext& c) {
  std::vector<std::pair<int, std::string>> values = {{Vehicle_Placeholder, c.Vehicle.Get_Name()}};
  const std::uint8_t type = c.Type.Order_Type;
  if (type == Link_Order || type == Close_Warp_Order) {
    // The condition groups as (link order or no target). A link starts from the vehicle's system,
    // while a closed warp point names the system that the point itself stands in.
    const TSystem* origin =
        type == Link_Order || !c.Target ? c.System : Manipulated_System(c.Target->System);
    values.push_back({Destination_Placeholder, System_Name(c.Target_System)});
    values.push_back({Origin_Placeholder, System_Name(origin)});
  }
  if (type == Link_Order) {
    values.push_back({Link_Limit_Placeholder, Link_Limit_Text});
    if (c.System && c.Target_System)
      values.push_back(
          {Distance_Placeholder, std::to_string(c.System->Get_Distance_To_System(c.Target_Id))});
  }
  if (type == Build_Planet_Order) {
    const TPlanet_Size* size = Get_Planet_Size(c.Planet_Size);
    values.push_back({Planet_Size_Placeholder, size ? size->Name : std::string()});
  }
  return values;
}

// Shown to a watching player; in a simultaneous game written to the owner's
// event log; otherwise not told.
void Report_Failure(const TContext& c, int message, bool watched) {
  const std::string title = Main_Strings->Get_Log_Message_Title(message);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  // Each placeholder's own text comes from the string table and is replaced in the message body;
  // the title is used as it is.
  for (const auto& [entry, value] : Placeholders(c))
    text = Replace_Placeholder(text, Mnip_Text(entry), value);
  if (watched) {
    Host().Show_Message(title, text);
    return;
  }
  // The owner must be one of the players before the empire is looked up, so a vehicle of owner 0
  // leaves no entry.
  TEmpire* empire = Empire_List && c.Owner >= 1 && c.Owner <= Number_Of_Players
                        ? Empire_List->Get_Empire(c.Owner)
                        : nullptr;
  if (!Is_Simultaneous() || !empire) return;
  empire->Get_Event_Log().Add_Entry(c.Owner, c.Vehicle.System, c.Vehicle.Sector, title, text,
                                    Log_Picture_Mode, c.Vehicle.Get_Picture_File(Picture_Form),
                                    c.Vehicle.Get_Portrait_File(Picture_Form), 0, 0, Log_Entry_Kind,
                                    Log_Grade, Log_Category);
}

// ---- Starting the manipulation ----

TManipulation_Start Start_Values(const TContext& c, bool watched) {
  TManipulation_Start start;
  start.Kind = c.Type.Kind;
  start.Vehicle_Id = c.Vehicle.Id;
  start.Target_Id = c.Target ? c.Target->Id : 0;
  start.Origin_System = c.Vehicle.System;
  start.Origin_Location = c.Vehicle.Sector;
  // Both ends default to the vehicle's place. A system or warp point target moves the destination
  // to the target system with location 0, and building a planet moves both ends to the target
  // object.
  start.Destination_System = c.Vehicle.System;
  start.Destination_Location = c.Vehicle.Sector;
  start.Owner = c.Owner;
  start.Watched = watched;
  if (c.Type.Target == T::System || c.Type.Target == T::Warp_Point) {
    start.Destination_System = c.Target_System ? c.Target_System->ID : 0;
    start.Destination_Location = 0;
  }
  if (c.Type.Order_Type == Build_Planet_Order) {
    start.Value_1 = c.Planet_Size;
    // The target is used untested. Start values are built only after the checks have passed, so
    // this type's checks must fail when no target was found.
    start.Origin_System = start.Destination_System = c.Target->System;
    start.Origin_Location = start.Destination_Location = c.Target->Sector;
  }
  return start;
}

void Start_Manipulation(const TContext& c, bool watched) {
  if (watched) Host().Play_Sound_Effect(c.Type.Sound);
  Start_Stellar_Manipulation(Start_Values(c, watched));
}

// The message of a failure: none for a wait in a simultaneous game, which
// tries again later.
int Failure_Message(const TManipulation_Type& type, const TManipulation_Check_Result& result) {
  // State 2 means "try again later" for every type but planet building. In a simultaneous game
  // such a wait returns 0 and nothing is reported; in other games, and for planet building, the
  // check's message stands.
  const bool waits = type.Order_Type != Build_Planet_Order && result.State == 2;
  return waits && Is_Simultaneous() ? 0 : result.Message;
}

}  // namespace

bool Is_Manipulation_Order(std::uint8_t type) {
  return Find_Manipulation_Type(type) != nullptr;
}

TManipulation_Check_Result Check_Manipulation(std::uint8_t type, TSpace_Object& vehicle,
                                              std::int32_t target) {
  const TManipulation_Type* kind = Find_Manipulation_Type(type);
  // State 0 is not a success: Execute_Manipulation_Order turns it into Manipulation_Failed.
  if (!kind || !System_List) return {0, 0};
  TContext c(*kind, vehicle);
  c.Owner = vehicle.Get_Owner_Empire();
  c.System = Manipulated_System(vehicle.System);
  c.Target_Id = target;
  // Owner, system and target id have to be filled in first, because the target search and the
  // planet values read them.
  Find_Target(c);
  if (type == Build_Planet_Order) Read_Planet_Values(c);
  const bool watched = Orders_Shown_To_Player();
  TManipulation_Check_Result result;
  // After the first failure only checks marked Always still run, and one of those that fails
  // replaces the earlier result. If a check fails with state 2 and a later Always check with state
  // 3, the result is state 3 with the later message. A check that passes never brings state 1
  // back.
  for (const TManipulation_Check& check : kind->Checks)
    if ((result.State == 1 || check.Always) && check.Fails(c))
      result = {check.State, check.Message};
  if (result.State == 1) {
    Start_Manipulation(c, watched);
    return result;
  }
  // The returned result carries the adjusted message too, so a caller sees 0 for a wait that was
  // not reported.
  result.Message = Failure_Message(*kind, result);
  if (result.Message != 0) Report_Failure(c, result.Message, watched);
  return result;
}

std::uint8_t Execute_Manipulation_Order(std::uint8_t type, TSpace_Object_Pointer_List& group,
                                        std::int32_t target) {
  std::uint8_t answer = Manipulation_None_Able;
  if (!System_List) return answer;
  // An unwatched start changes the galaxy within Check_Manipulation. The count and the member are
  // therefore read afresh on each pass, and the vehicle is not touched after its check.
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n) {
    TSpace_Object* vehicle = group.Get_Member(n);
    if (!vehicle || !Point_At(*vehicle).Has_Any_Manipulation_Ability(vehicle->Get_Owner_Empire()))
      continue;
    const std::uint8_t state = Check_Manipulation(type, *vehicle, target).State;
    // The same condition as in Failure_Message; change both together, or a silent wait could be
    // answered as a failure.
    const bool waits = state == 2 && type != Build_Planet_Order && Is_Simultaneous();
    // Each able vehicle overwrites the answer: if the first starts and the second fails, the
    // group's answer is Manipulation_Failed. Vehicles without an ability are skipped and leave it
    // alone.
    answer = state == 1 ? Manipulation_Started : waits ? Manipulation_Wait : Manipulation_Failed;
  }
  return answer;
}

std::uint8_t Execute_Manipulation_Order_Result(TSpace_Object_Pointer_List& group,
                                               const TOrder& order) {
  // Manipulation_None_Able falls under the default, so an order that no vehicle of the group can
  // perform counts as done and is not kept.
  switch (Execute_Manipulation_Order(order.Type, group, order.Target)) {
    case Manipulation_Wait:
      return Order_Result_In_Progress;
    case Manipulation_Failed:
      return Order_Result_Failed;
    default:
      return Order_Result_Done;
  }
}

bool Start_Stellar_Manipulation(const TManipulation_Start& start) {
  // The record is written before the animation starts, because a hidden animation runs its end
  // within that call and writes its own log records, which must come after this one.
  if (Movement_Log)
    Movement_Log->Record_Stellar_Manipulation(
        start.Kind, start.Vehicle_Id, start.Target_Id, start.Origin_System, start.Origin_Location,
        start.Destination_System, start.Destination_Location, start.Owner, start.No_Performer,
        start.Value_1, start.Value_2);
  return Start_Manipulation_Animation(start);
}

double Get_Manipulation_Supply_Cost(const TSpace_Object& vehicle, std::uint16_t ability) {
  for (std::int32_t n = 1; n <= vehicle.Get_Component_Count(); ++n) {
    const TVehicle_Comp_Rec* record = vehicle.Get_Component(n);
    TShip_Component* data = record ? record->Get_Definition() : nullptr;
    // Damaged components are passed over and the search stops at the first match. With a damaged
    // one costing 100, then intact ones costing 50 and 30, the answer is 50.
    if (data && record->Damage == 0 &&
        data->Abilities.Has_Ability_Of_Type(vehicle.Get_Owner_Empire(), ability))
      return record->Supply_Used;
  }
  return 0;
}
