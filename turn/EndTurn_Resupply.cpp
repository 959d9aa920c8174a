// The end-of-turn resupply: generation, use, colonies, supply sources and
// fleets.

#include <algorithm>
#include <array>
#include <map>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_Statistics.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship_Engines.h"
#include "turn/EndTurn_Repair.h"
#include "turn/Sort_Resupply.h"

namespace {

// What a source makes each turn of the two stores.
constexpr std::uint16_t Ability_Supplies_Made = 230;
constexpr std::uint16_t Ability_Ordnance_Made = 231;

using TAmount = double (TSpace_Object::*)() const;
using TAdd = void (TSpace_Object::*)(bool, std::uint8_t, double);
using TSort = void (*)(TLongintList&, const TEmpire_Resupply_Order&);

// One of the two stores a source hands out: how the receivers are ordered
// and how an object's store is read and filled.
struct TStore {
  TSort Sort;
  TAmount Held;
  TAmount Capacity;
  TAdd Add;
};

constexpr TStore Supplies{&Sort_Supply_Order, &TSpace_Object::Get_Supplies,
                          &TSpace_Object::Get_Supply_Capacity, &TSpace_Object::Add_Supplies};
constexpr TStore Ordnance{&Sort_Ordnance_Order, &TSpace_Object::Get_Ordnance,
                          &TSpace_Object::Get_Ordnance_Capacity, &TSpace_Object::Add_Ordnance};

TSpace_Object* Object(std::int32_t id) {
  return Space_Object_List->Get_Object_By_ID(id);
}

// A planet takes supplies only while it carries something.
bool Receives(const TSpace_Object& object) {
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return object.Get_Kind() != Space_Object_Kind::Planet || (cargo && cargo->Count() > 0);
}

// Hands out up to `amount` to the receivers in the store's order; answers
// what is left.
double Hand_Out(double amount, TLongintList& receivers, const TStore& store,
                const TEmpire_Resupply_Order& order) {
  if (receivers.Count() >= 2) store.Sort(receivers, order);
  for (int n = 1; n <= receivers.Count() && amount > 0; ++n) {
    TSpace_Object* receiver = Object(receivers.Get_Item(n));
    if (!receiver || !Receives(*receiver)) continue;
    const double need = (receiver->*store.Capacity)() - (receiver->*store.Held)();
    if (need <= 0) continue;
    const double given = std::min(need, amount);
    (receiver->*store.Add)(true, 1, given);
    amount -= given;
  }
  return amount;
}

// The source takes its production out of its own stores and hands it out.
void Supply_From(TSpace_Object& source, std::uint16_t player, const TLongintList& objects,
                 const TEmpire_Resupply_Order& order) {
  std::array<TAbility_Amount_Request, 2> made{
      {{Ability_Supplies_Made, 1, 0}, {Ability_Ordnance_Made, 1, 0}}};
  source.Get_Abilities().Get_Ability_Totals(player, made, 0);
  double supplies = made[0].Result;
  double ordnance = made[1].Result;
  if (supplies <= 0 && ordnance <= 0) return;
  supplies = std::max(0.0, std::min(supplies, source.Get_Supplies()));
  ordnance = std::max(0.0, std::min(ordnance, source.Get_Ordnance()));
  source.Add_Supplies(false, 0, -supplies);
  source.Add_Ordnance(false, 0, -ordnance);
  TLongintList receivers;
  receivers.Assign(objects);
  supplies = Hand_Out(supplies, receivers, Supplies, order);
  ordnance = Hand_Out(ordnance, receivers, Ordnance, order);
  if (supplies > 0) source.Add_Supplies(false, 1, supplies);
  if (ordnance > 0) source.Add_Ordnance(false, 1, ordnance);
}

}  // namespace

void Resupply_From_Sources(std::uint16_t player, TEmpire& empire) {
  if (!Space_Object_List) return;
  TEmpire_Resupply_Order& order = empire.Get_Resupply_Order();
  order.Add_Missing_Design_Types(player);
  TLongintList owned;
  Space_Object_List->Get_Player_Object_IDs(player, owned);
  std::map<std::int32_t, TLongintList> by_system;
  for (int n = 1; n <= owned.Count(); ++n)
    if (const TSpace_Object* object = Object(owned.Get_Item(n)); object && object->System > 0)
      by_system[object->System].Add(object->Id);
  for (const auto& [system, objects] : by_system)
    for (int n = 1; n <= objects.Count(); ++n)
      if (TSpace_Object* source = Object(objects.Get_Item(n)))
        Supply_From(*source, player, objects, order);
}

void End_Turn_Resupply(std::uint16_t player, TEmpire& empire) {
  if (!Space_Object_List) return;
  // No design or component changes here: the ships recalculated share
  // engine answers.
  const TEngine_Answers engines;
  Space_Object_List->Refill_Supplies_And_Ordnance(player);
  Space_Object_List->Use_Supplies_For_Movement_All(player);
  // A vehicle's arrival work takes supplies from the usable colonies of its
  // sector.
  Space_Object_List->Update_At_Location_All(player);
  Resupply_From_Sources(player, empire);
  TEmpire_Fleet_List& fleets = empire.Get_Fleets();
  for (int id = 1; id <= fleets.Count(); ++id)
    if (TFleet* fleet = fleets.Get_Fleet(id)) fleet->Distribute_Supplies();
  Space_Object_List->Restore_Movement_All(player);
}
