// The player's asset totals: counts, sizes and costs of its ships and bases,
// and the units, cargo space and unit costs its unit groups, colonies and
// ships carry.

#include "galaxy/SpaceLst_Assets.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"

namespace {

// The ship group of a ship or base (0-based), or -1 for anything else.
int Ship_Group(const TSpace_Object& object) {
  if (!object.Is_Base() && !object.Is_Ship_Kind()) return -1;
  return (object.Is_Base() ? 2 : 0) + (object.Is_Inactive() ? 1 : 0);
}

// The cargo holder (0-based) of an object, or -1 when its cargo is not counted.
int Cargo_Holder(const TSpace_Object& object, int ship_group) {
  if (object.Is_Unit_Group_Asset() && object.Is_Owned_Asset()) return 0;
  if (object.Is_Colonized()) return 1;
  return ship_group >= 0 ? 2 : -1;
}

void Add_Ship(TPlayer_Asset_Totals_Rec& totals, TSpace_Object& object, int group) {
  const auto g = static_cast<std::size_t>(group);
  ++totals.Ship_Counts[g];
  if (const TVehicle_Design* design = object.Get_Vehicle_Design())
    totals.Ship_Sizes[g] += design->Total_Tonnage_Space;
  TResource_Amounts cost{};
  object.Get_Design_Cost(cost);
  Add_Int_Amounts_To_Resource_Reals(totals.Ship_Costs[g], cost);
}

void Add_Cargo(TPlayer_Asset_Totals_Rec& totals, const TCargo_Item_List& cargo, int holder) {
  const auto h = static_cast<std::size_t>(holder);
  totals.Unit_Counts[h] += cargo.Count_Units();
  totals.Cargo_Space[h] += cargo.Get_Total_Cargo_Space(totals.Player);
  Add_Resource_Reals(totals.Unit_Costs[h], cargo.Get_Cost_Of_Kind(totals.Player, Cargo_Kind::Unit));
}

}  // namespace

void Get_Player_Asset_Totals(const TSpace_Object_List& list, std::uint16_t player,
                             TPlayer_Asset_Totals_Rec& totals) {
  totals = TPlayer_Asset_Totals_Rec{};
  totals.Player = player;
  for (int n = 1; n <= list.Get_Count(); ++n) {
    TSpace_Object* object = list.Get_Object_By_Index(n);
    if (!object || object->Get_Owner_Empire() != player) continue;
    const int group = Ship_Group(*object);
    if (group >= 0) Add_Ship(totals, *object, group);
    const int holder = Cargo_Holder(*object, group);
    const TCargo_Item_List* cargo = object->Get_Cargo();
    if (holder >= 0 && cargo) Add_Cargo(totals, *cargo, holder);
  }
}
