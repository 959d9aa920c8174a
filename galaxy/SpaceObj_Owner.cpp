// A space object's owner: handing the object to another empire, the empires
// present with it, and the owner's cost modifiers at its place.

#include <array>

#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Galaxy.h"
#include "script/Ai_Minis.h"

namespace {

// Taking this much experience away leaves none.
constexpr double All_Experience = 10000000;

// Loyalty of a population group taken over with its planet or vehicle.
constexpr float Full_Loyalty = 100;

}  // namespace

// Hands an object to another empire and answers questions that depend on its owner. Change_Owner
// sets the new owner first and then resets what belonged to the old one: fleet, experience,
// orders, queue and cargo moods. It finishes by making the system known to the new owner through
// Enter_System_As_Owner. The modifier methods share Get_Owner_Totals, which points the galaxy's
// common ability object at this object before asking for totals.
void TSpace_Object::Change_Owner(std::uint16_t empire) {
  // Handing an object to its present owner must change nothing, or it would lose its experience,
  // orders and queue.
  if (empire == Get_Owner_Empire()) return;
  // Kept before Set_Owner_Value replaces it; the queue lists of both empires need refreshing
  // later.
  const std::uint16_t old_owner = Get_Owner_Empire();
  Set_Owner_Value(empire);
  Set_Fleet(0, 0, true, true, false);
  Add_Experience(-All_Experience);
  if (TOrders_List* orders = Get_Orders()) orders->Clear();
  TEmpire* taker = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  if (TConstruction_Queue* queue = Get_Construction_Queue()) {
    // Emptied before the owners' lists are updated, so that they see the queue without the old
    // projects.
    queue->Clear();
    Update_Owners_Queue_Lists(old_owner, empire);
  }
  if (TCargo_Item_List* cargo = Get_Cargo()) {
    cargo->Set_Owner_Empire_All(empire);
    cargo->Set_All_Happiness(0, false);
    cargo->Set_All_Rates(false, Full_Loyalty);
    cargo->Mark_Designs_Seen(empire, Current_Game_Date);
  }
  if (taker && taker->Get_Ministers().Control_New_Assets) Set_Flagged(1);
  Enter_System_As_Owner(empire);
  if (TVehicle_Design* design = Get_Vehicle_Design()) {
    design->Set_Seen_Turn(empire, Current_Game_Date);
    design->Get_Statistics().Add_Lost_Otherwise(1);
  }
}

void TSpace_Object::Update_Owners_Queue_Lists(std::uint16_t old_owner, std::uint16_t new_owner) {
  // The new owner is updated before the old one, and a number without an empire record is passed
  // over.
  for (const std::uint16_t owner : {new_owner, old_owner})
    if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr)
      empire->Get_Construction_Queues().Update_Queue_List(owner);
}

void TSpace_Object::Enter_System_As_Owner(std::uint16_t owner) {
  TSystem* system = System_List ? System_List->Get_System(System) : nullptr;
  if (!system) return;
  // The system is marked explored first, then its contents are refreshed, and the contact check
  // comes last, on the refreshed contents.
  system->Set_Explored_By_Player(owner, true);
  system->Update_Contents(false);
  system->Check_For_Empire_Contact();
}

void TSpace_Object::Mark_Present_Empires(TEmpire_Flags& present) {
  present.fill(false);
  const auto mark = [&present](std::uint16_t empire) {
    // Entry 0 stays false: an unowned object marks no one, and numbers beyond the array are
    // ignored.
    if (empire >= 1 && empire < present.size()) present[empire] = true;
  };
  mark(Get_Owner_Empire());
  // Units carried in the cargo can belong to an empire other than the object's owner, and that
  // empire counts as present too.
  if (const TCargo_Item_List* cargo = Get_Cargo())
    for (std::int32_t n = 1; n <= cargo->Count(); ++n)
      if (const TCargo_Item* item = cargo->Get_Item(n); item->Get_Unit_Payload())
        mark(item->Get_Unit_Empire());
}

bool TSpace_Object::Has_Ground_Combat() const {
  const TCargo_Item_List* cargo = Get_Kind() == Space_Object_Kind::Planet ? Get_Cargo() : nullptr;
  return cargo && cargo->Has_Ground_Combat(Get_Owner_Empire());
}

namespace {

// Four ability totals of the owner at the object's place.
void Get_Owner_Totals(TSpace_Object& object, const std::array<std::uint16_t, 4>& types,
                      TFour_Reals& totals) {
  totals.fill(0);
  if (!System_List) return;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  const std::uint16_t owner = object.Get_Owner_Empire();
  // Must precede the totals call, since the ability object is shared and may still point at
  // another object's place.
  galaxy.Set_Source(owner, object.System, object.Sector, Ability_Owner::Space_Object, &object);
  std::array<TAbility_Amount_Request, 4> requests;
  for (std::size_t n = 0; n < types.size(); ++n) requests[n] = {types[n], 1, 0};
  galaxy.Get_Ability_Totals(owner, requests, 0);
  // The totals keep the order of the requested types, so callers choose which ability fills which
  // slot.
  for (std::size_t n = 0; n < types.size(); ++n) totals[n] = requests[n].Result;
}

}  // namespace

void TSpace_Object::Get_Scrap_Modifiers(TFour_Reals& modifiers) {
  // Slot 0 comes from ability 218 and slots 1 to 3 from 215 to 217; reordering the list would swap
  // the modifiers.
  Get_Owner_Totals(*this, {218, 215, 216, 217}, modifiers);
}

void TSpace_Object::Get_Reactivation_Modifiers(TFour_Reals& modifiers) {
  Get_Owner_Totals(*this, {222, 219, 220, 221}, modifiers);
}

void TSpace_Object::Get_Maintenance_Modifiers(TFour_Reals& modifiers) {
  // Slots 0 to 3 take abilities 65, 213, 64 and 214 in that order.
  Get_Owner_Totals(*this, {65, 213, 64, 214}, modifiers);
}
