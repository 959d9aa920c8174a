// Interface functions for scripts: star systems, their warp links,
// distances and routes.

#include <array>

#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// What 720 answers when no supply point is found.
constexpr std::int32_t No_Supply_Distance = 999999;

// Argument 1 as a player number and argument 2 as a system.
struct TPlayer_System {
  // The player number is taken as it comes and not looked up as an empire; only System shows a
  // failed lookup, as nullptr. Empire_System is the stricter choice.
  std::int32_t Player = Interface_Arg_Long(1);
  TSystem* System = Interface_Arg_System(2);
};

void Facility_Items(std::int16_t) {
  const TPlayer_System at;
  // Argument 3, the facility type, is read only when the system is known; otherwise the count is
  // 0.
  Interface_Result_Long(
      at.System ? at.System->Count_Player_Facilities_Of_Type(at.Player, Interface_Arg_Long(3)) : 0);
}

void System_Count(std::int16_t) {
  // System_List is null while there is no galaxy, which counts as 0 systems.
  Interface_Result_Long(System_List ? System_List->Get_Count() : 0);
}

// The checks of 702 to 706: the empire must exist and the system be valid.
TSystem* Empire_System() {
  // One null pointer stands for either failure. Callers read argument 1 again as a number, because
  // the system methods take a player number and not an empire.
  return Interface_Arg_Empire(1) ? Interface_Arg_System(2) : nullptr;
}

void Is_Explored(std::int16_t) {
  TSystem* system = Empire_System();
  Interface_Result_Boolean(system && system->Is_Explored_By_Player(Interface_Arg_Long(1)));
}

void Set_Explored(std::int16_t) {
  TSystem* system = Empire_System();
  // The flag is fixed to true, so scripts can mark a system as explored through this number but
  // not undo it. The result is also true if it was explored before.
  if (system) system->Set_Explored_By_Player(Interface_Arg_Long(1), true);
  Interface_Result_Boolean(system != nullptr);
}

void Leads_To_Unexplored(std::int16_t) {
  const TSystem* system = Empire_System();
  const std::int32_t player = Interface_Arg_Long(1);
  bool found = false;
  // n counts the links this player sees, not the system's own links. If only links 1 and 3 are
  // visible, n = 2 gives link 3 and n = 3 gives 0.
  for (std::int32_t n = 1; system && !found; ++n) {
    const std::int32_t link = system->Get_Visible_Warp_Link(player, n);
    // Link 0 marks the end of the visible links, so the loop needs no count beforehand.
    if (link == 0) break;
    TSystem* destination = System_List->Get_System(system->Get_Warp_Link_Destination(link));
    // A link whose destination is not found is passed over and the search goes on; the first
    // unexplored destination ends it.
    found = destination && !destination->Is_Explored_By_Player(player);
  }
  Interface_Result_Boolean(found);
}

void Has_Unseen_Sector(std::int16_t) {
  const TSystem* system = Empire_System();
  Interface_Result_Boolean(system && system->Has_Unobserved_Sector(Interface_Arg_Long(1)));
}

void Habitable_Free_Planets(std::int16_t) {
  const TSystem* system = Empire_System();
  Interface_Result_Long(system ? system->Count_Colonisable_Planets(Interface_Arg_Long(1), true)
                               : 0);
}

void Visible_Link_Count(std::int16_t) {
  const TPlayer_System at;
  // This count is the upper end of the range for argument 3 of 708 to 710, where the links are
  // numbered from 1.
  Interface_Result_Long(at.System ? at.System->Count_Visible_Warp_Links(at.Player) : 0);
}

// 708, 709 and 710: destination, sector and warp point of the n-th link the
// player sees.
void Visible_Link_Value(std::int16_t number) {
  const TPlayer_System at;
  // The n-th visible link is first turned into the system's own link number, which is what the
  // three getters below expect. Without a system the link is 0, so the test for 0 also protects
  // the uses of at.System.
  const std::int32_t link =
      at.System ? at.System->Get_Visible_Warp_Link(at.Player, Interface_Arg_Long(3)) : 0;
  std::int32_t value = 0;
  if (link != 0)
    value = number == 708   ? at.System->Get_Warp_Link_Destination(link)
            : number == 709 ? at.System->Get_Warp_Link_Sector(link)
                            : at.System->Get_Warp_Link_Object(link);
  Interface_Result_Long(value);
}

std::int32_t Jump_Count() {
  // A missing galaxy is reported as No_Route, the same value that Are_Valid_Pair takes to mean
  // that there is no way between the two.
  return System_List ? System_List->Get_Jump_Count(Interface_Arg_Long(1), Interface_Arg_Long(2))
                     : No_Route;
}

void Jumps_Between(std::int16_t) {
  Interface_Result_Long(Jump_Count());
}

void Has_Colony(std::int16_t) {
  const TPlayer_System at;
  Interface_Result_Boolean(at.System && at.System->Has_Player_Colony(at.Player));
}

void Object_Ids(std::int16_t) {
  const TPlayer_System at;
  TLongintList* list = Interface_Arg_Long_List(3);
  // The ids go into the script's own list, passed as argument 3. The result tells only that list
  // and system were found, so it can be true with no ids delivered.
  if (list && at.System) at.System->Get_Object_IDs_By_Filter(at.Player, *list, 1);
  Interface_Result_Boolean(list && at.System);
}

void Has_Repair_Base(std::int16_t) {
  const TPlayer_System at;
  Interface_Result_Boolean(
      at.System && at.System->Has_Player_Constructor_In_Sector(at.Player, Interface_Arg_Long(3)));
}

void System_Name(std::int16_t) {
  const TSystem* system = Interface_Arg_System(1);
  Interface_Result_String(system ? system->Name : std::string());
}

// 716 and 717: the system's highest amount of ability 3 or 4.
void Highest_Area_Ability(std::int16_t number) {
  TSystem* system = Interface_Arg_System(1);
  float value = 0;
  if (system)
    value = number == 716 ? system->Get_Ability_3_Value(0) : system->Get_Ability_4_Value(0);
  // The cast drops the fraction: an amount of 2.9 is answered as 2.
  Interface_Result_Long(static_cast<std::int32_t>(value));
}

void Ship_Count(std::int16_t) {
  const TPlayer_System at;
  Interface_Result_Long(at.System ? at.System->Count_Player_Ships(at.Player) : 0);
}

void Queue_Count(std::int16_t) {
  TEmpire* empire = Interface_Arg_Empire(1);
  // Only the empire is looked up here; argument 2 goes to the queues as a plain system number.
  Interface_Result_Long(
      empire ? empire->Get_Construction_Queues().Count_Queues_In_System(Interface_Arg_Long(2)) : 0);
}

void Supply_Distance(std::int16_t) {
  // The search reports the system and location it found as well, but this number answers the moves
  // alone.
  std::int32_t found_system = 0, found_location = 0;
  std::uint16_t moves = 0;
  const bool found =
      System_List && System_List->Find_Nearest_Supply_Planet(
                         Interface_Arg_Long(1), Interface_Arg_Long(2), Interface_Arg_Long(3),
                         found_system, found_location, moves, true, true);
  // A 16-bit move count ends at 65535, so 999999 can never be mistaken for a real distance.
  Interface_Result_Long(found ? moves : No_Supply_Distance);
}

void Map_Distance(std::int16_t) {
  const TSystem* system = Interface_Arg_System(1);
  Interface_Result_Long(system ? system->Get_Distance_To_System(Interface_Arg_Long(2)) : 0);
}

void Are_Valid_Pair(std::int16_t) {
  // This relies on No_Route being larger than any real jump count.
  Interface_Result_Boolean(Jump_Count() < No_Route);
}

// The rows run from 700 to 722 without a gap. A further row needs a larger size, since std::array
// refuses more entries than it has room for.
constexpr std::array<TInterface_Function, 23> System_Functions{{
    {700, Facility_Items},
    {701, System_Count},
    {702, Is_Explored},
    {703, Set_Explored},
    {704, Leads_To_Unexplored},
    {705, Has_Unseen_Sector},
    {706, Habitable_Free_Planets},
    {707, Visible_Link_Count},
    {708, Visible_Link_Value},
    {709, Visible_Link_Value},
    {710, Visible_Link_Value},
    {711, Jumps_Between},
    {712, Has_Colony},
    {713, Object_Ids},
    {714, Has_Repair_Base},
    {715, System_Name},
    {716, Highest_Area_Ability},
    {717, Highest_Area_Ability},
    {718, Ship_Count},
    {719, Queue_Count},
    {720, Supply_Distance},
    {721, Map_Distance},
    {722, Are_Valid_Pair},
}};

}  // namespace

std::span<const TInterface_Function> Interface_System_Functions() {
  return System_Functions;
}
