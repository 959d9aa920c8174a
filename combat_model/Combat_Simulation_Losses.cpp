// Noting a simulated combat's losses among the simulation's own objects and
// taking them out of the game once the rest of it is put back.
#include "combat_model/Combat_Simulation_Losses.h"

#include <algorithm>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulator.h"
#include "combat_model/Combat_Space_Movement.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// The simulation's own objects: those it placed and its planet copy.
std::vector<std::int32_t> Simulation_Object_Ids() {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n)
    ids.push_back(Combat_Simulator_Object_Ids.Get_Item(n));
  // The planet copy's id is held in the shared values, not in the object list; zero or less means
  // there is none.
  if (const std::int32_t planet = Combat_Simulator_Values[Simulator_Value::Planet]; planet > 0)
    ids.push_back(planet);
  return ids;
}

// A ship of the fought sector with no piece left standing for it, in the
// combat or among those that retreated, was lost.
bool Ship_Lost(const TSpace_Object& ship) {
  // With no piece list, or for a ship in another system or sector, the pieces prove nothing, so
  // the ship is not counted as lost.
  if (!Combat_Draw_Object_List || ship.System != Combat_System_Number ||
      ship.Sector != Combat_Sector)
    return false;
  const TCombat_Draw_Object_List& list = *Combat_Draw_Object_List;
  // A piece must pass every test: an undamaged ship whose piece has owner 0 is still lost, and so
  // is one at exactly 100 percent damage, while 99 percent stands.
  auto standing = [&ship](const TCombat_Draw_Object* piece) {
    return piece && piece->Object_Id == ship.Id &&
           piece->Get_Type_Code() == Combat_Piece_Kind::Ship && !piece->Is_Destroyed &&
           piece->Owner_Empire != 0 && piece->Get_Damage_Percent() < 100;
  };
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (standing(list.Get_Piece(n))) return false;
  // Retreated pieces are held in a list of their own; without this pass a ship that got away would
  // be reported lost.
  for (std::int32_t n = 1; n <= list.Retreated_Count(); ++n)
    if (standing(list.Get_Retreated_Piece(n))) return false;
  return true;
}

bool Launched_Units(std::int32_t carrier_id) {
  return std::any_of(
      Combat_Launch_Records.begin(), Combat_Launch_Records.end(),
      [carrier_id](const TCombat_Launch_Record& r) { return r.Carrier_Id == carrier_id; });
}

// Cargo of other kinds is neither noted nor dropped, so a holder keeps it whatever the fight did.
bool Is_Lost_Kind(const TCargo_Item& item) {
  return item.Get_Kind() == Cargo_Kind::Unit || item.Get_Kind() == Cargo_Kind::Facility;
}

// Ids are noted rather than pointers, because the put-back may rewrite the holder's cargo before
// the list is compared with it.
std::vector<std::int32_t> Held_Item_Ids(const TSpace_Object& object) {
  std::vector<std::int32_t> ids;
  if (const TCargo_Item_List* cargo = object.Get_Cargo())
    for (std::int32_t i = 1; i <= cargo->Count(); ++i)
      if (const TCargo_Item* item = cargo->Get_Item(i); item && Is_Lost_Kind(*item))
        ids.push_back(item->Id);
  return ids;
}

// A pending deletion counts as a loss for ships and unit groups alone; an object of another kind,
// such as a planet, is never lost whole.
bool Lost_Whole(const TSpace_Object& object, bool pending) {
  if (object.Get_Kind() == Space_Object_Kind::Ship) return pending || Ship_Lost(object);
  if (object.Get_Kind() != Space_Object_Kind::Unit_Group) return false;
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return pending || !cargo || cargo->Count_Units() == 0;
}

// The holder loses the units and facilities not among those kept; true when
// it is a unit group left with none.
bool Drop_Lost_Items(TSpace_Object& holder, const std::vector<std::int32_t>& kept) {
  TCargo_Item_List* cargo = holder.Get_Cargo();
  if (!cargo) return false;
  // The ids are gathered before anything is deleted, so the walk by position isn't disturbed.
  // Holding units 5, 8 and 9 with only 8 kept, the holder loses 5 and 9.
  std::vector<std::int32_t> lost;
  for (std::int32_t i = 1; i <= cargo->Count(); ++i)
    if (const TCargo_Item* item = cargo->Get_Item(i);
        item && Is_Lost_Kind(*item) && std::find(kept.begin(), kept.end(), item->Id) == kept.end())
      lost.push_back(item->Id);
  for (std::int32_t id : lost) cargo->Delete_Item_By_Id(id, true);
  if (!lost.empty()) holder.Recalculate_Values();
  return holder.Get_Kind() == Space_Object_Kind::Unit_Group && cargo->Count_Units() == 0;
}

bool Is_Vehicle_Kind(std::uint8_t kind) {
  return kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group;
}

void Forget_Missing_Simulation_Objects() {
  // Walking from the end keeps the positions still to be visited valid after a deletion.
  for (int n = Combat_Simulator_Object_Ids.Count(); n >= 1; --n)
    if (!Space_Object_List->Get_Object_By_ID(Combat_Simulator_Object_Ids.Get_Item(n)))
      Combat_Simulator_Object_Ids.Delete(n);
}

}  // namespace

TSimulation_Losses Note_Simulation_Losses() {
  TSimulation_Losses losses;
  if (!Combat_Is_Simulation || Combat_Replay_Id > 0 || !Space_Object_List) return losses;
  // The deletion marks must be read before the put-back, which replaces them with those noted at
  // the opening.
  const TLongintList& pending = Space_Object_List->Get_Pending_Deletions();
  for (std::int32_t id : Simulation_Object_Ids()) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    // The order of the tests matters: an id without an object counts as lost before its kind is
    // asked, and only what is neither lost nor a vehicle gets an item list.
    if (!object || Lost_Whole(*object, pending.Index_Of(id) > 0))
      losses.Objects.push_back(id);
    else if (Is_Vehicle_Kind(object->Get_Kind()))
      losses.Survivors.push_back(id);
    else if (!Launched_Units(id))
      losses.Holders.emplace_back(id, Held_Item_Ids(*object));
  }
  return losses;
}

void Remove_Simulation_Losses(const TSimulation_Losses& losses) {
  if (!Space_Object_List) return;
  for (std::int32_t id : losses.Survivors)
    if (TSpace_Object* survivor = Space_Object_List->Get_Object_By_ID(id))
      survivor->Recalculate_Values();
  // Holders are added to the losses noted earlier only when dropping their items leaves a unit
  // group without units; an emptied planet stays.
  std::vector<std::int32_t> gone = losses.Objects;
  for (const auto& [id, kept] : losses.Holders)
    if (TSpace_Object* holder = Space_Object_List->Get_Object_By_ID(id))
      if (Drop_Lost_Items(*holder, kept)) gone.push_back(id);
  bool marked = false;
  // The put-back may already have deleted an object, so only ids that still name one are marked.
  for (std::int32_t id : gone)
    if (Space_Object_List->Get_Object_By_ID(id)) {
      Space_Object_List->Mark_Object_For_Deletion(id);
      marked = true;
    }
  if (marked) Space_Object_List->Delete_Marked_Objects();
  // This runs even when nothing was marked, since ids may have lost their objects earlier.
  Forget_Missing_Simulation_Objects();
}
