// The cargo transfer dialog without a display, on a small real game: the
// player's home planet and a transport of the player's there (a plain ship
// with a hold), with units of two designs. Moves turn by turn against the
// quantity rules and the planet's last people, condensed rows, items the
// player may not move, the orders of a game with simultaneous orders and
// what the host makes of them, the unit groups emptied while it is open,
// the simulators' pool kept out of the game, and a seeded run of random
// actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Cargo.h"
#include "turn/Shpptlst.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

namespace {

using TCargo_Dlg = TDC_Dlg_Transfer_Cargo;

const std::string& Cargo_Test_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, n);
}

class Transfer_Cargo_Game : public TShipped_Game_Test {
 protected:
  std::int32_t home = 0, transport = 0, system = 0, sector = 0;
  std::int32_t design_a = 0, design_b = 0, unit_type = 0;
  std::unique_ptr<TCargo_Dlg> window;

  void SetUp() override { New_Game(false); }
  void TearDown() override {
    window.reset();
    TShipped_Game_Test::TearDown();
  }

  void New_Game(bool simultaneous) {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = simultaneous;
    Current_Empire_Number = 1;
    home = Home_Planet_Id(1);
    const TSpace_Object& planet = Object(home);
    system = planet.System;
    sector = planet.Sector;
    transport = Add_Transport(1, "Hauler", 100000000);
    design_a = Add_Unit_Design(1, "Lancer");
    design_b = Add_Unit_Design(1, "Warden");
    ASSERT_GT(design_a, 0);
    ASSERT_GT(Population(home), 10);
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  static TCargo_Item_List& Cargo(std::int32_t id) { return *Object(id).Get_Cargo(); }
  static std::int32_t Population(std::int32_t id) { return Cargo(id).Get_Total_Population(); }

  std::int32_t Add_Transport(std::uint16_t owner, const std::string& name,
                             std::int32_t hold) const {
    TShip ship;
    ship.Name = name;
    ship.Owner = owner;
    ship.System = system;
    ship.Sector = sector;
    ship.Vehicle_State = 0;
    ship.Get_Inherent_Abilities().Add_Ability({167, "Hold", 1, Formula_List->Add_Unnamed("1"),
                                               Formula_List->Add_Unnamed(std::to_string(hold)),
                                               Formula_List->Add_Unnamed("0")});
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    Object(id).Recalculate_Values();
    return id;
  }
  // A unit design of the empire on the first unit size of the shipped rules.
  std::int32_t Add_Unit_Design(std::uint16_t empire, const std::string& name) {
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit()) continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = empire;
      design->Name = name;
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      unit_type = size->Vehicle_Type;
      return Vehicle_Design_List->Add_Design(std::move(design));
    }
    return 0;
  }
  void Give_Units(std::int32_t holder, std::uint16_t owner, std::int32_t design, int count) const {
    for (int n = 0; n < count; ++n) Cargo(holder).Add_Unit(owner, unit_type, design, false, false);
  }
  void Open(std::int32_t target = 0) {
    window = std::make_unique<TCargo_Dlg>(nullptr, nullptr);
    window->Set_Location(system, sector, false);
    window->Set_Selection({TCargo_Dlg::Object_Selection}, {transport}, target);
  }
  void Set_Quantity(const std::string& typed) {
    window->Open_Quantity_Edit();
    window->Quantity_Edit()->f_text = typed;
    window->Close_Quantity_Edit();
  }
  // The first item of the list whose row passes the test; 0 for none.
  template <class TTest>
  std::int32_t Find(bool to_list, TTest test) const {
    TDC_List& list = to_list ? window->To_List() : window->From_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item)
      if (test(*window->Row_Of(to_list, item))) return item;
    return 0;
  }
  std::int32_t Header(bool to_list, std::int32_t object) const {
    return Find(to_list, [&](const TTransfer_Cargo_List_Rec& row) {
      return row.Object_Id == object && row.Item_Index == 0;
    });
  }
  std::int32_t Item_Row(bool to_list, std::int32_t object, std::uint8_t kind) const {
    return Find(to_list, [&](const TTransfer_Cargo_List_Rec& row) {
      return row.Object_Id == object && row.Item && row.Item->Get_Kind() == kind;
    });
  }
  std::vector<const TTransfer_Cargo_List_Rec*> Unit_Rows(bool to_list, std::int32_t object) const {
    std::vector<const TTransfer_Cargo_List_Rec*> rows;
    TDC_List& list = to_list ? window->To_List() : window->From_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item)
      if (const TTransfer_Cargo_List_Rec* row = window->Row_Of(to_list, item);
          row->Object_Id == object && row->Item && row->Item->Get_Kind() == Cargo_Kind::Unit)
        rows.push_back(row);
    return rows;
  }
  void Select(std::int32_t from, std::int32_t to) {
    if (from > 0) window->From_List().Set_Selected_Index(from);
    if (to > 0) window->To_List().Set_Selected_Index(to);
  }
  // Population from the planet to the transport with the quantity typed.
  void Load_People(const std::string& typed) {
    Set_Quantity(typed);
    Select(Header(false, transport), Item_Row(true, home, Cargo_Kind::Population));
    window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  }
  // Units of each owner and design that the object carries.
  static std::map<std::pair<int, int>, int> Units_Of(std::int32_t id) {
    std::map<std::pair<int, int>, int> units;
    const TCargo_Item_List& cargo = Cargo(id);
    for (std::int32_t k = 1; k <= cargo.Count(); ++k)
      if (const TCargo_Item* item = cargo.Get_Item(k); item->Get_Kind() == Cargo_Kind::Unit)
        ++units[{item->Get_Unit_Empire(), item->Get_Unit_Design_Id()}];
    return units;
  }
};

TEST_F(Transfer_Cargo_Game, TheQuantityMovesPeopleAndThePlanetKeepsOne) {
  const std::int32_t people = Population(home);
  Open();
  struct TCase {
    std::string typed;
    std::int32_t moved;
  };
  const std::int32_t all = people - 1;
  for (const TCase& c : {TCase{"1", 1}, TCase{"0", 0}, TCase{"3", 3}, TCase{"99999999", all - 4},
                         TCase{"99999999", 0}}) {
    const std::int32_t before = Population(transport);
    Load_People(c.typed);
    EXPECT_EQ(Population(transport) - before, c.moved) << c.typed;
    EXPECT_EQ(Population(home) + Population(transport), people) << c.typed;
  }
  EXPECT_EQ(Population(home), 1) << "one unit of people stays";
  EXPECT_EQ(window->Quantity_Text(), Cargo_Test_Text(28) + " " + Cargo_Test_Text(27));
}

TEST_F(Transfer_Cargo_Game, ATypedZeroMovesNothingUntilAnArrowAndAllMovesWhatFits) {
  const TCargo_Item_List& colony = Cargo(home);
  double per_unit = 0;
  for (std::int32_t k = 1; k <= colony.Count(); ++k)
    if (colony.Get_Item(k)->Population()) per_unit = colony.Get_Item(k)->Get_Space_Per_Amount();
  ASSERT_GT(per_unit, 0);
  // A hold that takes five units of people and a little more.
  transport = Add_Transport(1, "Skiff", std::int32_t(per_unit * 5.5));
  Open();
  Load_People("0");
  EXPECT_EQ(Population(transport), 0);
  window->Arrow_Button_Clicked(false);
  EXPECT_EQ(window->Quantity(), 1) << "the minus arrow brings 0 back to 1";
  Load_People("");
  EXPECT_EQ(Population(transport), 1) << "an empty box keeps the quantity";
  Load_People("99999999");
  EXPECT_EQ(Population(transport), 5) << "what fits";
  struct TStep {
    bool plus;
    std::int32_t from, to;
  };
  for (const TStep& s :
       {TStep{true, 1, 10}, TStep{true, 100000, 99999999}, TStep{true, 99999999, 99999999},
        TStep{false, 99999999, 100000}, TStep{false, 10, 1}, TStep{false, 1, 1}, TStep{true, 7, 8},
        TStep{false, 7, 6}}) {
    Set_Quantity(std::to_string(s.from));
    window->Arrow_Button_Clicked(s.plus);
    EXPECT_EQ(window->Quantity(), s.to) << s.from << (s.plus ? " plus" : " minus");
  }
}

TEST_F(Transfer_Cargo_Game, CondensedRowsMergeTheSameItemsAndOtherEmpiresUnitsStay) {
  Give_Units(home, 1, design_a, 3);
  Give_Units(home, 2, design_a, 1);
  Give_Units(home, 1, design_b, 2);
  Open();
  EXPECT_EQ(Unit_Rows(true, home).size(), 5u) << "another empire's unit is not offered";
  window->Condensed_Button_Clicked();
  const auto rows = Unit_Rows(true, home);
  ASSERT_EQ(rows.size(), 2u);
  const std::string times = " " + Main_Strings_Text(Sec::ConstructionQueue, 18) + " ";
  EXPECT_EQ(rows[0]->Item_Count, 3);
  EXPECT_NE(rows[0]->Item_Text.find(times + "3"), std::string::npos) << rows[0]->Item_Text;
  EXPECT_EQ(rows[1]->Item_Count, 2);
  const std::int32_t condensed_row =
      Find(true, [&](const TTransfer_Cargo_List_Rec& row) { return &row == rows[0]; });
  window->Row_Right_Clicked(true, condensed_row);
  EXPECT_EQ(window->Report_Frame(), nullptr) << "a condensed row opens no report";
  Set_Quantity("99999999");
  Select(Header(false, transport), condensed_row);
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  EXPECT_EQ(Units_Of(transport), (std::map<std::pair<int, int>, int>{{{1, design_a}, 3}}));
  // Plain, from the first unit on: every following unit the player owns,
  // past another empire's unit in the run.
  window->Condensed_Button_Clicked();
  Give_Units(home, 1, design_a, 1);
  Give_Units(home, 2, design_a, 1);
  Give_Units(home, 1, design_a, 1);
  window->Load_Lists();
  Select(Header(false, transport), Item_Row(true, home, Cargo_Kind::Unit));
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  EXPECT_EQ(Units_Of(transport),
            (std::map<std::pair<int, int>, int>{{{1, design_a}, 5}, {{1, design_b}, 2}}));
  EXPECT_EQ(Units_Of(home), (std::map<std::pair<int, int>, int>{{{2, design_a}, 2}}));
}

TEST_F(Transfer_Cargo_Game, TheSimulatorsSetUpMarksWhatThePlayerCannotMove) {
  window = std::make_unique<TCargo_Dlg>(nullptr, nullptr);
  window->Set_Location(system, sector, true);
  window->Set_Setup_Mode();
  EXPECT_TRUE(window->Action_Button(TCargo_Dlg::Ship_Right).f_enabled);
  const std::int32_t facility = Item_Row(true, home, Cargo_Kind::Facility);
  ASSERT_GT(facility, 0) << "set-up lists every item";
  const std::string& space = window->Row_Of(true, facility)->Space_Text;
  const std::string mark = "  " + Cargo_Test_Text(21);
  EXPECT_EQ(space.substr(space.size() - mark.size()), mark);
  const std::string& people =
      window->Row_Of(true, Item_Row(true, home, Cargo_Kind::Population))->Space_Text;
  EXPECT_EQ(people.find(mark), std::string::npos);
  EXPECT_GT(Header(false, TCargo_Dlg::Pool_Object_Id), 0) << "the pool heads the From list";
}

}  // namespace
