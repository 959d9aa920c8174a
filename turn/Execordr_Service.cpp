// Orders that change what a vehicle or colony is: using up a component for
// what it gives, and converting one stored resource into another.

#include "turn/Execordr_Service.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Names.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

// Both orders act on the first member of the group and answer an order result. Using up a
// component reads what its abilities give, deals it damage equal to its whole structure, then
// hands the gains to movement, supplies and ordnance. Converting takes an amount out of the owner
// empire's stored resources and puts back what the conversion loss leaves. The checks that can
// refuse an order come before its first change, so a refused order leaves component and stores as
// they were.
constexpr std::uint16_t Ability_Extra_Movement = 50, Ability_Supplies = 51, Ability_Ordnance = 226;
constexpr int Message_Colony_Converted = 56, Message_Vehicle_Converted = 57;
constexpr std::uint8_t Entry_Kind_Conversion = 52;
// Placeholders of section ExecOrdr.
constexpr int System_Placeholder = 3, Object_Placeholder = 14, Colony_Placeholder = 21,
              Amount_Placeholder = 27, Given_Placeholder = 28, Received_Placeholder = 29,
              Taken_Placeholder = 30;

bool Is_Resource(std::uint8_t resource) {
  return resource >= 1 && resource <= 3;
}

// Asks the component's definition for the total of one ability at the record's level; a component
// whose definition is not found gives 0.
float Component_Total(const TVehicle_Comp_Rec& record, std::uint16_t owner, std::uint16_t type) {
  TShip_Component* data = record.Get_Definition();
  return data ? data->Abilities.Get_Ability_Total(owner, type, 1, record.Level) : 0;
}

// A missing definition counts as not intact. Damage exactly at the limit still passes: with a
// structure of 20 and a share of 0.5 the limit is 10, so damage 10 is intact and 11 is not.
bool Is_Intact(const TVehicle_Comp_Rec& record) {
  const float share = Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
  return record.Get_Definition() && !(record.Damage > record.Structure * share);
}

void Log_Conversion(TSpace_Object& member, std::int32_t amount, std::uint8_t from,
                    std::int32_t received, std::uint8_t to) {
  const bool colony = member.Get_Kind() == Space_Object_Kind::Planet;
  const TSystem* system = System_List ? System_List->Get_System(member.System) : nullptr;
  Write_Planet_Log(
      member.Get_Owner_Empire(), member,
      colony ? Message_Colony_Converted : Message_Vehicle_Converted,
      {{Sec::ExecOrdr, colony ? Colony_Placeholder : Object_Placeholder, member.Get_Name()},
       {Sec::ExecOrdr, System_Placeholder, system ? system->Name : std::string()},
       {Sec::ExecOrdr, Amount_Placeholder, Int_To_Text(amount)},
       {Sec::ExecOrdr, Given_Placeholder, Resource_Type_Name(from)},
       {Sec::ExecOrdr, Received_Placeholder, Int_To_Text(received)},
       {Sec::ExecOrdr, Taken_Placeholder, Resource_Type_Name(to)}},
      Entry_Kind_Conversion, 1);
}

}  // namespace

std::uint8_t Execute_Use_Component_Order(TSpace_Object_Pointer_List& group,
                                         std::int32_t component) {
  TSpace_Object* member = group.Get_Member(1);
  const TVehicle_Comp_Rec* record = member ? member->Get_Component(component) : nullptr;
  if (!record || !Is_Intact(*record)) return Order_Result_Not_Now;
  const std::uint16_t owner = member->Get_Owner_Empire();
  // The three totals are taken while the component is still undamaged. The cast drops a fraction,
  // so a total of 2.5 gives 2 points.
  const auto movement =
      static_cast<std::int32_t>(Component_Total(*record, owner, Ability_Extra_Movement));
  const float supplies = Component_Total(*record, owner, Ability_Supplies);
  const float ordnance = Component_Total(*record, owner, Ability_Ordnance);
  member->Add_Component_Damage(component, record->Structure, false);
  // The component is spent by now whatever follows. A gain goes only to a member that can hold it:
  // with a movement maximum of 0 no points are added, and supplies and ordnance below follow the
  // same rule.
  if (movement > 0 && member->Get_Movement_Maximum() > 0) {
    Extra_Movement_Points += movement;
    // In a simultaneous game the points are credited to the member itself as well as to the shared
    // counter.
    if (Game_Options && Game_Options->f_simultaneous) member->Add_Movement_Credit(movement);
  }
  if (supplies > 0 && member->Get_Supply_Capacity() > 0) member->Add_Supplies(false, 0, supplies);
  if (ordnance > 0 && member->Get_Ordnance_Capacity() > 0) member->Add_Ordnance(false, 0, ordnance);
  member->Recalculate_Values();
  return Order_Result_Done;
}

std::uint8_t Execute_Convert_Resources_Order(TSpace_Object_Pointer_List& group,
                                             std::uint8_t from_resource, std::uint8_t to_resource,
                                             std::int32_t amount) {
  TSpace_Object* member = group.Get_Member(1);
  TEmpire* empire =
      member && Empire_List ? Empire_List->Get_Empire(member->Get_Owner_Empire()) : nullptr;
  if (!empire || !System_List || !Is_Resource(from_resource) || !Is_Resource(to_resource))
    return Order_Result_Failed;
  // An order for more than is stored converts what there is: 500 asked with 300 stored becomes
  // 300. The resource numbers must have been checked before this, because they index the stores.
  amount = std::min(amount, empire->Stored_Amounts[from_resource]);
  if (amount <= 0) return Order_Result_Failed;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  const std::uint16_t owner = member->Get_Owner_Empire();
  // The galaxy abilities are a shared object, so they are pointed at this member and its sector
  // before the loss is asked of them.
  galaxy.Set_Source(owner, member->System, member->Sector, Ability_Owner::Space_Object, member);
  // The clamp keeps the amount received between 0 and the amount given, whatever the ability adds
  // up to.
  const std::int32_t loss = std::clamp(galaxy.Get_Ability_127_Highest(owner, 0), 0, 100);
  // Computed in double so that the product cannot overflow 32 bits, then cut to whole units: 333
  // at a loss of 30 gives 233.1, so 233 are received.
  const auto received =
      static_cast<std::int32_t>(std::trunc(static_cast<double>(amount) * (100 - loss) / 100));
  empire->Stored_Amounts[from_resource] -= amount;
  empire->Stored_Amounts[to_resource] += received;
  if (!Orders_Shown_To_Player())
    Log_Conversion(*member, amount, from_resource, received, to_resource);
  return Order_Result_Done;
}
