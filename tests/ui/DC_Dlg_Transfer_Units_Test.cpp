// The unit transfer dialog without a display, on a small real game whose
// home planet carries units of a type that launches and returns: launching
// all, the groups a launch forms and the one a recovery empties, and the
// launch and recovery orders of a game with simultaneous orders.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "empire/CargoItemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Cargo.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Units.h"

namespace {

using TUnits_Dlg = TDC_Dlg_Transfer_Units;

// Drives the transfer window's own methods on a generated game and checks the cargo, lists and
// orders they leave. A test calls New_Game first, which sets the ids that Open and the helpers
// use, then Open, then types a quantity, selects a row and clicks an action. The two tests differ
// in the flag given to New_Game: without simultaneous orders a launch moves the units at once,
// with them it adds orders to the planet and leaves the cargo as it was.
class Transfer_Units_Game : public TShipped_Game_Test {
 protected:
  std::int32_t home = 0, system = 0, sector = 0, design = 0, unit_type = 0;
  std::unique_ptr<TUnits_Dlg> window;

  void TearDown() override {
    // Members are destroyed only after TearDown returns, so without this reset the window would
    // still exist while the base class's TearDown runs.
    window.reset();
    TShipped_Game_Test::TearDown();
  }
  void New_Game(bool simultaneous) {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = simultaneous;
    Current_Empire_Number = 1;
    home = Home_Planet_Id(1);
    system = Object(home).System;
    sector = Object(home).Sector;
    design = Add_Returning_Design();
    ASSERT_GT(design, 0);
    // The design must exist first, as Add_Returning_Design also sets unit_type. The three units
    // are the stock the tests count against.
    for (int n = 0; n < 3; ++n) Cargo(home).Add_Unit(1, unit_type, design, true, true);
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  static TCargo_Item_List& Cargo(std::int32_t id) { return *Object(id).Get_Cargo(); }
  // A design of empire 1 on the first unit size whose type launches and
  // returns.
  std::int32_t Add_Returning_Design() {
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit()) continue;
      // The capability table is asked with the vehicle type less 7, while unit_type keeps the full
      // number, which Add_Unit takes and the launch orders carry in Flag_2.
      const int type = size->Vehicle_Type - 7;
      if (!Vehicle_Unit_Types->Get_Capability(type, TUnits_Dlg::Launch_Capability) ||
          !Vehicle_Unit_Types->Get_Capability(type, TUnits_Dlg::Recover_Capability))
        continue;
      auto made = std::make_unique<TVehicle_Design>();
      made->Empire_Id = 1;
      made->Name = "Kestrel";
      made->Vehicle_Size_Id = n;
      made->Vehicle_Size_Level = 1;
      TVehicle_Comp_Rec plate;
      plate.Setup(1, 1, made.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      made->Get_Components().Add_Component_Copy(plate);
      unit_type = size->Vehicle_Type;
      return Vehicle_Design_List->Add_Design(std::move(made));
    }
    return 0;
  }
  void Open() {
    window = std::make_unique<TUnits_Dlg>(nullptr, nullptr);
    window->Set_Place(system, sector, false, false);
    window->Set_Selection({TUnits_Dlg::Object_Selection}, {home}, 0);
  }
  void Set_Quantity(const std::string& typed) {
    window->Open_Quantity_Edit();
    window->Quantity_Edit()->f_text = typed;
    window->Close_Quantity_Edit();
  }
  // The first unit row of the list's object; 0 for none.
  std::int32_t Unit_Item(bool space_list, std::int32_t object) const {
    // Items count from 1, and object 0 accepts a row of any object. Rows with a negative
    // Item_Index stand for orders and are passed over.
    TDC_List& list = space_list ? window->Space_List() : window->Cargo_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item)
      if (const TTransfer_Unit_List_Rec* row = window->Row_Of(space_list, item);
          row && row->Item_Index > 0 &&
          (object == 0 || window->Object_Of(space_list, item) == object))
        return item;
    return 0;
  }
  std::int32_t Units_On(std::int32_t id) const { return Cargo(id).Count_Units(); }
};

TEST_F(Transfer_Units_Game, LaunchingAllFormsGroupsThatARecoveryTakesBackOutOfTheList) {
  New_Game(false);
  Open();
  // Far more than the three units present, so the launch is limited by the stock and not by the
  // quantity.
  Set_Quantity("99999999");
  window->Cargo_List().Set_Selected_Index(Unit_Item(false, home));
  window->Action_Button_Clicked(TUnits_Dlg::Launch_Unit);
  EXPECT_EQ(Units_On(home), 0) << "every unit went";
  const TLongintList& groups = window->Launched_Groups();
  ASSERT_GE(groups.Count(), 1);
  std::int32_t launched = 0;
  for (std::int32_t n = 1; n <= groups.Count(); ++n) {
    // Index_Of gives one position per id, so an id held at both 1 and 3 would fail at one of them.
    EXPECT_EQ(groups.Index_Of(groups.Get_Item(n)), n) << "each group once";
    launched += Units_On(groups.Get_Item(n));
  }
  EXPECT_EQ(launched, 3);
  // Taken by value because groups refers to the window's own list, from which the recovery removes
  // this id.
  const std::int32_t group = groups.Get_Item(1);
  ASSERT_GT(Unit_Item(true, group), 0) << "the Space list shows the new group";
  // Back into the planet: the emptied group leaves the launched groups.
  window->Space_List().Set_Selected_Index(Unit_Item(true, group));
  window->Action_Button_Clicked(TUnits_Dlg::Recover_Unit);
  EXPECT_EQ(Units_On(group), 0);
  EXPECT_LT(window->Launched_Groups().Index_Of(group), 1);
  // The emptied group is queued for deletion rather than destroyed at once, which is why Units_On
  // could still look it up above.
  EXPECT_GT(Space_Object_List->Get_Pending_Deletions().Index_Of(group), 0);
}

TEST_F(Transfer_Units_Game, TheSameActionsGiveOneOrderPerUnit) {
  New_Game(true);
  Open();
  window->Condensed_Button_Clicked();
  Set_Quantity("2");
  window->Cargo_List().Set_Selected_Index(Unit_Item(false, home));
  window->Action_Button_Clicked(TUnits_Dlg::Launch_Unit);
  EXPECT_EQ(Units_On(home), 3) << "nothing goes at once";
  const TOrders_List& orders = *Object(home).Get_Orders();
  ASSERT_EQ(orders.Get_Count(), 2);
  const TCargo_Item_List& cargo = Cargo(home);
  // Ids in cargo order: order 1 must name the first unit and order 2 the second, each for a single
  // unit, though a quantity of 2 was typed once.
  std::vector<std::int32_t> unit_ids;
  for (std::int32_t k = 1; k <= cargo.Count(); ++k)
    if (cargo.Get_Item(k)->Get_Kind() == Cargo_Kind::Unit)
      unit_ids.push_back(cargo.Get_Item(k)->Id);
  for (int n = 1; n <= 2; ++n) {
    const TOrder& order = *orders.Get_Order(n);
    EXPECT_EQ(order.Type, ORDER_LAUNCH_CARGO_ITEM);
    EXPECT_EQ(order.System, system);
    EXPECT_EQ(order.Location, sector);
    EXPECT_EQ(order.Target, 0);
    EXPECT_EQ(order.Flag_1, Cargo_Kind::Unit);
    EXPECT_EQ(order.Flag_2, unit_type);
    EXPECT_EQ(order.Value_1, unit_ids[std::size_t(n - 1)]);
    EXPECT_EQ(order.Value_2, 1);
  }
  // A row of the wrong height adds 100, so the sum checks count and height together: two rows of
  // 13 give 2, one of them taller gives 101.
  std::int32_t order_rows = 0;
  for (std::int32_t item = 1; item <= window->Cargo_List().Get_Item_Count(); ++item)
    if (const TTransfer_Unit_List_Rec* row = window->Row_Of(false, item);
        row && row->Item_Index < 0)
      order_rows += window->Cargo_List().Get_Item_Height(item) == 13 ? 1 : 100;
  EXPECT_EQ(order_rows, 2);
}

}  // namespace
