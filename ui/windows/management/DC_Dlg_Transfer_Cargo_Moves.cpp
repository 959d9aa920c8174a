// The cargo transfer dialog's moves: from and to the simulators' pool, at
// once between two objects, or as cargo orders in a game with simultaneous
// orders; and the pool of offered items itself.
#include <algorithm>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Cargo.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

namespace {

// Carries out a transfer in one of four ways: out of the pool, into it, directly between two
// objects, or as orders. In each, copy describes the chosen item and index is its position in the
// source's cargo; the condensed view picks items by likeness to copy, the plain view by position.
// A successful move ends in Load_Lists, because rows point at cargo items that a move can change.
// The pool is refilled from the game's designs, research and empires whenever its rows are built.
constexpr double Cargo_Pool_Stores = 100000;
constexpr std::int32_t Cargo_Pool_Population = 1000;
// Passed as the free space when something is dropped into the pool, so the capacity of the pool's
// ship is not asked.
constexpr double Cargo_Pool_Drop_Space = 10000000;

void Cargo_Update_System(std::int32_t id) {
  if (TSystem* system = System_List ? System_List->Get_System(id) : nullptr) system->Update();
}

}  // namespace

void TDC_Dlg_Transfer_Cargo::m_transfer_from_pool(const TCargo_Item& copy, std::int32_t index,
                                                  TSpace_Object& to, bool condensed) {
  TCargo_Item_List& pool = *f_pool_ship->Get_Cargo();
  // An uncolonized planet has no cargo list to load into, so population colonizes it first for the
  // population's owner. A facility or unit dropped there instead finds no cargo list below and
  // nothing happens.
  if (f_setup_mode && to.Get_Kind() == Space_Object_Kind::Planet && !to.Get_Cargo() &&
      copy.Population())
    static_cast<TPlanet&>(to).Colonize(copy.Get_Owner_Id());
  // Cargo and owner are read only after Colonize, so that they reflect what it changed.
  TCargo_Item_List* cargo = to.Get_Cargo();
  if (!cargo) return;
  const std::uint16_t owner = f_single_mode ? Active_Empire() : to.Get_Owner_Empire();
  const double space = to.Get_Cargo_Free_By_Kind(copy.Get_Kind());
  if (condensed)
    cargo->Transfer_Like(0, pool, copy, space, f_quantity, true, false, true, true, f_force, owner);
  else
    cargo->Transfer_By_Index(0, pool, index, space, f_quantity, true, false, true, true, true,
                             f_force, owner);
  Load_Lists();
}

void TDC_Dlg_Transfer_Cargo::m_transfer_to_pool(const TCargo_Item& copy, std::int32_t index,
                                                TSpace_Object& from, bool condensed) {
  TCargo_Item_List* cargo = from.Get_Cargo();
  if (!cargo) return;
  TCargo_Item_List& pool = *f_pool_ship->Get_Cargo();
  const std::uint16_t player = from.Get_Owner_Empire();
  if (condensed)
    pool.Transfer_Like(player, *cargo, copy, Cargo_Pool_Drop_Space, f_quantity, false, true, true,
                       true, f_force, 0);
  else
    pool.Transfer_By_Index(player, *cargo, index, Cargo_Pool_Drop_Space, f_quantity, false, true,
                           true, false, true, f_force, 0);
  // The group is only noted, not deleted, so one that is filled again before the dialog closes can
  // stay.
  Transfer_Note_Emptied_Group(f_emptied_groups, from);
  Load_Lists();
}

void TDC_Dlg_Transfer_Cargo::m_move_between(const TCargo_Item& copy, std::int32_t index,
                                            TSpace_Object& from, TSpace_Object& to,
                                            bool condensed) {
  // Both objects must have a cargo list here; the caller has to make sure of it.
  TCargo_Item_List& source = *from.Get_Cargo();
  TCargo_Item_List& target = *to.Get_Cargo();
  const std::uint16_t player = from.Get_Owner_Empire();
  const double space = to.Get_Cargo_Free_By_Kind(copy.Get_Kind());
  if (condensed)
    target.Transfer_Like(player, source, copy, space, f_quantity, true, true, false, true, f_force,
                         0);
  else
    target.Transfer_By_Index(player, source, index, space, f_quantity, true, true, false, false,
                             true, f_force, 0);
  if (Transfer_Group_Is_Empty(from)) {
    Transfer_Note_Emptied_Group(f_emptied_groups, from);
    // The system is updated before Load_Lists, so the lists are built from its new state.
    Cargo_Update_System(from.System);
  }
  Load_Lists();
}

// The order goes to the object that carries it out: the source drops into
// the target object, otherwise the destination picks up from the source.
void TDC_Dlg_Transfer_Cargo::m_order_between(const TCargo_Item& copy, std::int32_t index,
                                             TSpace_Object& from, TSpace_Object& to,
                                             bool condensed) {
  // With f_target 12, a move from 7 to 12 gives object 7 a drop order naming 12, and a move from
  // 12 to 7 gives 7 a pick-up order naming 12.
  const bool drop = to.Id == f_target;
  TSpace_Object& holder = drop ? from : to;
  TOrders_List* orders = holder.Get_Orders();
  // Both objects need an orders list, though only the holder's is written to.
  if (!orders || !(drop ? to : from).Get_Orders()) return;
  const std::uint8_t type = drop ? ORDER_DROP_CARGO_ITEM : ORDER_PICK_UP_CARGO_ITEM;
  const std::int32_t other = drop ? to.Id : from.Id;
  // Adds one order and returns the amount it covers, or 0 when there is nothing to order. The
  // cargo itself stays where it is.
  const auto give = [&](const TCargo_Item& item, std::int32_t amount) {
    if (amount <= 0) return 0;
    orders->Add_Order_Full(type, f_system, f_sector, other, item.Get_Kind(), 0, item.Id, amount,
                           item.Get_Long_Description_For_Amount(amount));
    holder.Changed = 1;
    return amount;
  };
  std::int32_t ordered = 0;
  const TCargo_Item_List& cargo = *from.Get_Cargo();
  if (copy.Is_Divisible()) {
    // Divisible cargo needs a single order, capped at what is there: a quantity of 500 with 200 in
    // stock orders 200.
    ordered = give(copy, std::min(f_quantity, Cargo_Whole(copy.Get_Amount())));
  } else {
    const std::uint16_t player = std::uint16_t(Current_Empire_Number);
    // Other items get one order each. Condensed, with a quantity of 3 and alike items at 2, 5, 6
    // and 9, the orders go to 2, 5 and 6. Otherwise the search runs from the chosen item on and
    // takes items of its kind, alike or not.
    for (std::int32_t k = condensed ? 1 : index; k <= cargo.Count() && ordered < f_quantity; ++k) {
      const TCargo_Item& item = *cargo.Get_Item(k);
      if (condensed && !item.Is_Same_Item(copy)) continue;
      // An item the player may not move is passed over and does not count towards the quantity.
      if (item.Get_Kind() == copy.Get_Kind() && item.Can_Be_Moved_By(player, false))
        ordered += give(item, 1);
    }
  }
  if (ordered > 0) Load_Lists();
}

// ==== The pool ====

void TDC_Dlg_Transfer_Cargo::m_fill_pool() {
  TCargo_Item_List& pool = *f_pool_ship->Get_Cargo();
  // Pool rows point at the pool's items, so a refill must be followed by new rows, as in
  // m_build_pool.
  pool.Clear();
  pool.Set_Supplies(false, Cargo_Pool_Stores);
  pool.Set_Ordnance(false, Cargo_Pool_Stores);
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  const std::uint16_t active = Active_Empire();
  for (int e = 1; Empire_List && e <= Empire_List->Count(); ++e) {
    const TEmpire* empire = Empire_List->Get_Empire(e);
    if (!empire || empire->Eliminated || !Vehicle_Design_List) continue;
    for (int d = 1; d <= Vehicle_Design_List->Count(); ++d) {
      const TVehicle_Design* design = Vehicle_Design_List->Get_Design(d);
      if (!design || design->Empire_Id != e || !design->Is_Unit()) continue;
      // The player's own unit designs are offered without this test; another empire's design must
      // have been seen by the player.
      if (e != player && design->Seen_Turns[player] < 1) continue;
      pool.Add_Unit(active, design->Get_Vehicle_Type(), design->Id, true, false);
    }
  }
  const TEmpire* current = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  if (f_single_mode && f_side_1_active && current) {
    TLongintList facilities, levels;
    current->Get_Research().Get_Available_Facilities(facilities, levels, false, 1);
    // The two lists run in parallel: entry k of levels belongs to entry k of facilities.
    for (std::int32_t k = 1; k <= facilities.Count(); ++k)
      pool.Add_Facility(player, facilities.Get_Item(k), levels.Get_Item(k), 0, false);
  }
  // The highest simulator side whose population is offered. Side 3 appears only in setup mode, and
  // 0 offers none.
  const int last_side = f_setup_mode ? 4 : (f_side_1_active ? 2 : 0);
  for (int e = 1; Empire_List && e <= Empire_List->Count(); ++e) {
    const TEmpire* empire = Empire_List->Get_Empire(e);
    if (empire && empire->Is_Simulator_Empire() && empire->Race_Id > 0 &&
        empire->Simulator_Number >= 1 && empire->Simulator_Number <= last_side)
      pool.Add_Population(std::uint16_t(e), empire->Race_Id, Cargo_Pool_Population, 0, 0, false);
  }
}

void TDC_Dlg_Transfer_Cargo::m_build_pool() {
  // Refilling first means that earlier moves into or out of the pool leave no trace in the new
  // rows.
  m_fill_pool();
  TTransfer_Cargo_List_Rec header;
  header.Object_Id = Pool_Object_Id;
  header.Name = Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, 20);
  // m_add_list_item is given no row number, so the record has to be pushed before the call.
  f_rows.push_back(header);
  m_add_list_item(false, 42);
  const TCargo_Item_List& pool = *f_pool_ship->Get_Cargo();
  const std::uint16_t active = Active_Empire();
  for (std::int32_t k = 1; k <= pool.Count(); ++k) {
    const TCargo_Item& item = *pool.Get_Item(k);
    TTransfer_Cargo_List_Rec row;
    row.Object_Id = Pool_Object_Id;
    row.Item_Index = k;
    row.Name = header.Name;
    row.Item = &item;
    // Pool items are listed one by one even in the condensed view, as Condensed stays false.
    row.Item_Count = 1;
    row.Item_Text = item.Get_Description();
    if (f_single_mode) row.Item_Text += " " + std::to_string(item.Id);
    row.Space_Text = item.Get_Cargo_Space_Text(active) + m_unmovable_suffix(item, active);
    f_rows.push_back(row);
    m_add_list_item(false, 42);
  }
}
