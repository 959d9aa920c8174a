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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Saved_File_Layer.h"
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

// Drives the dialog through the same handlers that its buttons and lists call, then reads the
// result from the cargo lists of the game's objects and not from the dialog. The fixture builds a
// fresh game, keeps ids instead of pointers and finds dialog rows by what they stand for, so tests
// do not depend on row numbers. A typical step types a quantity, selects a row on each side and
// clicks an action. One derived fixture plays the same steps under both turn rules and compares
// the end states. The byte helper turns a save into a value that can be compared before and after.
std::vector<std::uint8_t> Stream_Test_Bytes(const std::function<void(TWriter&)>& write) {
  TMemoryStream stream;
  {
    // The inner block ends the writer's life before the stream's memory is read, so no bytes can
    // still be waiting in the writer.
    TWriter writer(stream, 60000);
    write(writer);
  }
  return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Get_Size());
}

using TCargo_Dlg = TDC_Dlg_Transfer_Cargo;

const std::string& Cargo_Test_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, n);
}

class Transfer_Cargo_Game : public TShipped_Game_Test {
 protected:
  // System and sector are the home planet's. What the helpers add is put there too, because the
  // dialog works on one sector.
  std::int32_t home = 0, transport = 0, system = 0, sector = 0;
  // Add_Unit_Design sets unit_type as a side effect and Give_Units reads it, so a design must be
  // made before units are handed out.
  std::int32_t design_a = 0, design_b = 0, unit_type = 0;
  std::unique_ptr<TCargo_Dlg> window;

  void SetUp() override { New_Game(false); }
  // The window goes before the game does, because closing it still works on the game's object
  // list: it removes unit groups that it emptied.
  void TearDown() override {
    window.reset();
    TShipped_Game_Test::TearDown();
  }

  // Whether orders are simultaneous is set before a dialog is opened. More than 10 people are
  // required because the order test moves 10 and one has to stay behind: 11 is the least that
  // works.
  void New_Game(bool simultaneous) {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = simultaneous;
    Current_Empire_Number = 1;
    home = Home_Planet_Id(1);
    const TSpace_Object& planet = Object(home);
    system = planet.System;
    sector = planet.Sector;
    transport = Add_Transport(1, "Hauler", 20000);
    design_a = Add_Unit_Design(1, "Lancer");
    design_b = Add_Unit_Design(1, "Warden");
    ASSERT_GT(design_a, 0);
    ASSERT_GT(Population(home), 10);
  }
  // Looks the object up afresh at each call and does not check for null, so the id must belong to
  // an object still in the list.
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
    // The hold goes in as the text of the second formula, so a hold of 10 becomes "10".
    ship.Get_Inherent_Abilities().Add_Ability({167, "Hold", 1, Formula_List->Add_Unnamed("1"),
                                               Formula_List->Add_Unnamed(std::to_string(hold)),
                                               Formula_List->Add_Unnamed("0")});
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    // The values are worked out on the object in the list and not on the local ship, which is gone
    // after the return.
    Object(id).Recalculate_Values();
    return id;
  }
  // A unit design of the empire on the first unit size of the shipped rules.
  std::int32_t Add_Unit_Design(std::uint16_t empire, const std::string& name) {
    // Stops at the first size that is a unit, so both designs of the fixture share one size and
    // unit type and differ by id and name.
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit()) continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = empire;
      design->Name = name;
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      TVehicle_Comp_Rec plate;
      // The component is set up with the raw design pointer while the unique_ptr still owns the
      // design. It has to happen before the move in the return below, which leaves that pointer
      // empty.
      plate.Setup(1, 1, design.get(), empire, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(plate);
      unit_type = size->Vehicle_Type;
      return Vehicle_Design_List->Add_Design(std::move(design));
    }
    // Reached only when the rules hold no unit size; New_Game checks design_a against this 0.
    return 0;
  }
  void Give_Units(std::int32_t holder, std::uint16_t owner, std::int32_t design, int count) const {
    for (int n = 0; n < count; ++n) Cargo(holder).Add_Unit(owner, unit_type, design, false, false);
  }
  // The transport is the selected object on the From side. A target of 0 names no object for the
  // other side.
  void Open(std::int32_t target = 0) {
    window = std::make_unique<TCargo_Dlg>(nullptr, nullptr);
    window->Set_Location(system, sector, false);
    window->Set_Selection({TCargo_Dlg::Object_Selection}, {transport}, target);
  }
  // Goes through the edit box as a player would: the text counts only once the box closes. An
  // empty text leaves the earlier quantity in force.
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
    // List items count from 1, so 0 can stand for none, and Select takes it as leaving the
    // selection alone.
    return 0;
  }
  // An Item_Index of 0 marks the row that names the object itself; its cargo rows have other
  // numbers and its order rows negative ones.
  std::int32_t Header(bool to_list, std::int32_t object) const {
    return Find(to_list, [&](const TTransfer_Cargo_List_Rec& row) {
      return row.Object_Id == object && row.Item_Index == 0;
    });
  }
  // Rows such as headings carry no item, so the pointer is tested before its kind is asked for.
  // With several rows of the kind, the first one is returned.
  std::int32_t Item_Row(bool to_list, std::int32_t object, std::uint8_t kind) const {
    return Find(to_list, [&](const TTransfer_Cargo_List_Rec& row) {
      return row.Object_Id == object && row.Item && row.Item->Get_Kind() == kind;
    });
  }
  // Returns pointers to the dialog's own rows, not copies, which lets a test find the list item of
  // a row again by comparing addresses.
  std::vector<const TTransfer_Cargo_List_Rec*> Unit_Rows(bool to_list, std::int32_t object) const {
    std::vector<const TTransfer_Cargo_List_Rec*> rows;
    TDC_List& list = to_list ? window->To_List() : window->From_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item)
      if (const TTransfer_Cargo_List_Rec* row = window->Row_Of(to_list, item);
          row->Object_Id == object && row->Item && row->Item->Get_Kind() == Cargo_Kind::Unit)
        rows.push_back(row);
    return rows;
  }
  // A value of 0 or less keeps what that list had selected before, so a row that was not found
  // does not clear the selection.
  void Select(std::int32_t from, std::int32_t to) {
    if (from > 0) window->From_List().Set_Selected_Index(from);
    if (to > 0) window->To_List().Set_Selected_Index(to);
  }
  // Population from the planet to the transport with the quantity typed.
  void Load_People(const std::string& typed) {
    Set_Quantity(typed);
    // The transport's heading is the receiver and the planet's people are the source, as Cargo
    // Left moves from the To list to the From list.
    Select(Header(false, transport), Item_Row(true, home, Cargo_Kind::Population));
    window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  }
  // Units of each owner and design that the object carries.
  static std::map<std::pair<int, int>, int> Units_Of(std::int32_t id) {
    // Each unit is a cargo item of its own, so one is added per item. An owner and design with no
    // units has no entry at all, and the expected maps must leave it out too.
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
  // One unit of people must stay, so people - 1 can leave. With 100 people the steps move 1, 0, 3,
  // then 99 - 4 = 95, then 0, and 1 remains.
  const std::int32_t all = people - 1;
  for (const TCase& c : {TCase{"1", 1}, TCase{"0", 0}, TCase{"3", 3}, TCase{"99999999", all - 4},
                         TCase{"99999999", 0}}) {
    const std::int32_t before = Population(transport);
    Load_People(c.typed);
    EXPECT_EQ(Population(transport) - before, c.moved) << c.typed;
    // The sum is checked after each step, so people who were lost or doubled on the way show up
    // even when the moved number is right.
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
  // The arrow has just made the quantity 1 and the empty text keeps it, so exactly one unit goes
  // aboard.
  Load_People("");
  EXPECT_EQ(Population(transport), 1) << "an empty box keeps the quantity";
  // One unit is aboard already, so only 4 more go in although the whole colony was asked for.
  Load_People("99999999");
  EXPECT_EQ(Population(transport), 5) << "what fits";
  struct TStep {
    bool plus;
    std::int32_t from, to;
  };
  // The arrows jump between set quantities, such as 1 to 10 or 100000 to 99999999, and stay put at
  // both ends. From a number between them, such as 7, they go by one.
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
  // Three units of the first design and two of the second make 5; the unit owned by empire 2 is
  // left out of the rows.
  EXPECT_EQ(Unit_Rows(true, home).size(), 5u) << "another empire's unit is not offered";
  window->Condensed_Button_Clicked();
  const auto rows = Unit_Rows(true, home);
  ASSERT_EQ(rows.size(), 2u);
  const std::string times = " " + Main_Strings_Text(Sec::ConstructionQueue, 18) + " ";
  EXPECT_EQ(rows[0]->Item_Count, 3);
  EXPECT_NE(rows[0]->Item_Text.find(times + "3"), std::string::npos) << rows[0]->Item_Text;
  EXPECT_EQ(rows[1]->Item_Count, 2);
  // Finds the list item of the condensed row by its address, since Unit_Rows gives rows without
  // their item numbers.
  const std::int32_t condensed_row =
      Find(true, [&](const TTransfer_Cargo_List_Rec& row) { return &row == rows[0]; });
  window->Row_Right_Clicked(true, condensed_row);
  EXPECT_EQ(window->Report_Frame(), nullptr) << "a condensed row opens no report";
  // A quantity above the row's count takes the whole row, here its 3 units. It also stays in force
  // for the second move below.
  Set_Quantity("99999999");
  Select(Header(false, transport), condensed_row);
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  EXPECT_EQ(Units_Of(transport), (std::map<std::pair<int, int>, int>{{{1, design_a}, 3}}));
  // Plain, from the first unit on: every following unit the player owns,
  // past another empire's unit in the run.
  window->Condensed_Button_Clicked();
  // Puts a unit of empire 2 between two of the player's, so the move has to step over one it may
  // not take.
  Give_Units(home, 1, design_a, 1);
  Give_Units(home, 2, design_a, 1);
  Give_Units(home, 1, design_a, 1);
  // The units were added behind the dialog's back, so its rows are rebuilt before one is looked
  // up.
  window->Load_Lists();
  Select(Header(false, transport), Item_Row(true, home, Cargo_Kind::Unit));
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
  // The 3 units aboard are joined by the 2 new ones, which makes 5 of the first design, and the
  // move runs on into the 2 of the second.
  EXPECT_EQ(Units_Of(transport),
            (std::map<std::pair<int, int>, int>{{{1, design_a}, 5}, {{1, design_b}, 2}}));
  // Both units of empire 2 stay: the one given at the start and the one placed in the middle.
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
  // Compares the end of the text, because the space figure comes before the mark. The people's row
  // is then checked for having no mark, which shows that the mark depends on the item.
  EXPECT_EQ(space.substr(space.size() - mark.size()), mark);
  const std::string& people =
      window->Row_Of(true, Item_Row(true, home, Cargo_Kind::Population))->Space_Text;
  EXPECT_EQ(people.find(mark), std::string::npos);
  EXPECT_GT(Header(false, TCargo_Dlg::Pool_Object_Id), 0) << "the pool heads the From list";
}

// The same four actions, turn by turn and as orders that the host then
// carries out: 10 people aboard, both units to the planet.
class Transfer_Cargo_Orders : public Transfer_Cargo_Game {
 protected:
  // Left empty because the test starts a game itself, once under each turn rule; the inherited
  // SetUp would build one that is not used.
  void SetUp() override {}
  // Needs a new game each time. The condensed view makes one row of the two units, and the large
  // quantity sends both of them with a single click.
  void Act() {
    Give_Units(transport, 1, design_a, 2);
    Open(home);
    Load_People("10");
    window->Condensed_Button_Clicked();
    Set_Quantity("99999999");
    Select(Item_Row(false, transport, Cargo_Kind::Unit), Header(true, home));
    window->Action_Button_Clicked(TCargo_Dlg::Cargo_Right);
  }
  struct TState {
    std::int32_t home_people, transport_people;
    std::map<std::pair<int, int>, int> home_units, transport_units;
    bool operator==(const TState&) const = default;
  };
  // Units by owner and design, the designs counted from 1 in the order made.
  std::map<std::pair<int, int>, int> Units(std::int32_t id) const {
    std::map<std::pair<int, int>, int> units;
    // Design ids come from the game they were made in, so the two games need not agree on them.
    // Mapping design_a to 1 and any other design to 2 makes the states comparable.
    for (const auto& [key, count] : Units_Of(id))
      units[{key.first, key.second == design_a ? 1 : 2}] = count;
    return units;
  }
  TState State() const {
    return {Population(home), Population(transport), Units(home), Units(transport)};
  }
  static std::int32_t Id_Of(std::int32_t holder, std::uint8_t kind, int nth) {
    const TCargo_Item_List& cargo = Cargo(holder);
    // nth counts from 1 and drops only on an item of the right kind, so with nth 2 the first match
    // brings it to 1 and the second to 0, which returns that id. Too few matches give 0.
    for (std::int32_t k = 1; k <= cargo.Count(); ++k)
      if (cargo.Get_Item(k)->Get_Kind() == kind && --nth == 0) return cargo.Get_Item(k)->Id;
    return 0;
  }
};

TEST_F(Transfer_Cargo_Orders, OrdersCarryTheMovesFieldsAndTheHostMakesTheSameCargo) {
  New_Game(false);
  Act();
  // The cargo after moving turn by turn is the yardstick for the cargo that the orders produce at
  // the end.
  const TState at_once = State();
  EXPECT_EQ(at_once.transport_people, 10);

  New_Game(true);
  const TState before = State();
  const std::int32_t people = Id_Of(home, Cargo_Kind::Population, 1);
  Act();
  EXPECT_EQ(State().transport_people, before.transport_people) << "nothing moves at once";
  EXPECT_FALSE(window->Action_Button(TCargo_Dlg::Ship_Right).f_enabled);
  // Act puts the units aboard, so their ids can be read only after it. They are still in the
  // transport because the orders have not been carried out.
  const std::int32_t unit_1 = Id_Of(transport, Cargo_Kind::Unit, 1),
                     unit_2 = Id_Of(transport, Cargo_Kind::Unit, 2);
  struct TExpected {
    std::uint8_t type, flag_1;
    std::int32_t value_1, value_2;
  };
  // People make one order with the amount in Value_2, while units make one order each with amount
  // 1, even though both were sent from a single condensed row. Value_1 is the id of the cargo
  // item.
  const std::vector<TExpected> expected = {
      {ORDER_PICK_UP_CARGO_ITEM, Cargo_Kind::Population, people, 10},
      {ORDER_DROP_CARGO_ITEM, Cargo_Kind::Unit, unit_1, 1},
      {ORDER_DROP_CARGO_ITEM, Cargo_Kind::Unit, unit_2, 1}};
  const TOrders_List& orders = *Object(transport).Get_Orders();
  ASSERT_EQ(orders.Get_Count(), int(expected.size()));
  for (std::size_t n = 0; n < expected.size(); ++n) {
    const TOrder& order = *orders.Get_Order(int(n) + 1);
    EXPECT_EQ(order.Type, expected[n].type) << n;
    EXPECT_EQ(order.System, system) << n;
    EXPECT_EQ(order.Location, sector) << n;
    EXPECT_EQ(order.Target, home) << n;
    EXPECT_EQ(order.Flag_1, expected[n].flag_1) << n;
    EXPECT_EQ(order.Flag_2, 0) << n;
    EXPECT_EQ(order.Value_1, expected[n].value_1) << n;
    EXPECT_EQ(order.Value_2, expected[n].value_2) << n;
    EXPECT_FALSE(order.Text.empty()) << n;
  }
  EXPECT_EQ(Object(transport).Changed, 1);
  // Each order is a 13-pixel row under its object.
  std::vector<std::int32_t> order_items;
  // A negative Item_Index tells an order row from the headings and the cargo rows.
  for (std::int32_t item = 1; item <= window->From_List().Get_Item_Count(); ++item)
    if (window->Row_Of(false, item)->Item_Index < 0) order_items.push_back(item);
  ASSERT_EQ(order_items.size(), expected.size());
  for (std::int32_t item : order_items) {
    EXPECT_EQ(window->From_List().Get_Item_Height(item), 13);
    EXPECT_EQ(window->Row_Of(false, item)->Object_Id, transport);
  }
  // Cargo Right on an order row takes that order back.
  Select(order_items.back(), Header(true, home));
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Right);
  // The last of the three orders, the drop of the second unit, is gone; the pick-up and the first
  // unit's drop remain.
  EXPECT_EQ(orders.Get_Count(), 2);
  Select(Item_Row(false, transport, Cargo_Kind::Unit), Header(true, home));
  window->Action_Button_Clicked(TCargo_Dlg::Cargo_Right);
  // The condensed row still stands for both units, so 2 orders become 4 and the first unit now has
  // two drops.
  EXPECT_EQ(orders.Get_Count(), 4) << "condensed: both units again";
  // The first unit's second order finds nothing left to drop.
  for (int n = 1; n <= orders.Get_Count(); ++n) {
    // Runs the orders one by one in the order of the list, each for a group that holds only the
    // transport.
    TSpace_Object_Pointer_List group;
    group.Add(&Object(transport));
    Execute_Individual_Order(group, *orders.Get_Order(n));
  }
  EXPECT_EQ(State(), at_once);
}

TEST_F(Transfer_Cargo_Game, OnlyGroupsItEmptiedAndThatStayEmptyGoWhenItCloses) {
  const auto add_group = [&](int units) {
    TUnit_Group group;
    group.Set_Unit_Values(1, std::uint16_t(unit_type - 7));
    group.System = system;
    group.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(group);
    Give_Units(id, 1, design_a, units);
    return id;
  };
  // Both groups will be emptied through the dialog, but only the first gets units again before it
  // closes.
  const std::int32_t refilled = add_group(2), emptied = add_group(1);
  const std::int32_t others = Add_Transport(1, "Wreck", 10);
  // Marked before the dialog opens, so that closing it has a deletion in the list which is not its
  // own and must be left pending.
  Space_Object_List->Mark_Object_For_Deletion(others);
  Open();
  Set_Quantity("99999999");
  for (std::int32_t group : {refilled, emptied}) {
    Select(Header(false, transport), Item_Row(true, group, Cargo_Kind::Unit));
    window->Action_Button_Clicked(TCargo_Dlg::Cargo_Left);
    EXPECT_FALSE(Cargo(group).Has_Cargo_Besides_Supplies_Ordnance()) << group;
  }
  // A launch while the dialog is open fills the first group again.
  Give_Units(refilled, 1, design_a, 2);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(emptied), nullptr) << "kept while open";
  // Destroying the dialog is what removes the emptied group; until then the group stays in the
  // object list.
  window.reset();
  ASSERT_NE(Space_Object_List->Get_Object_By_ID(refilled), nullptr);
  EXPECT_EQ(Units_Of(refilled), (std::map<std::pair<int, int>, int>{{{1, design_a}, 2}}));
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(emptied), nullptr);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(others), nullptr) << "another caller's mark";
  // The ship is still there and its mark too: positions count from 1, so anything above 0 means
  // that it was found.
  EXPECT_GT(Space_Object_List->Get_Pending_Deletions().Index_Of(others), 0);
}

TEST_F(Transfer_Cargo_Game, TheSimulatorsPoolNeverJoinsTheGame) {
  // Saves the object list to bytes, so a change to anything that is saved is caught, not just a
  // change in the number of objects.
  const auto saved = [] {
    return Stream_Test_Bytes(
        [](TWriter& writer) { Space_Object_List->Save(writer, false, false); });
  };
  const std::vector<std::uint8_t> before = saved();
  const int count = Space_Object_List->Get_Count();
  // Covers both ways of opening that fill the pool: the set-up first, then a single object.
  for (int mode = 1; mode <= 2; ++mode) {
    window = std::make_unique<TCargo_Dlg>(nullptr, nullptr);
    window->Set_Location(system, sector, true);
    if (mode == 1)
      window->Set_Setup_Mode();
    else
      window->Set_Single_Object(home, 1, 2, true);
    // Makes sure that the pool really holds items; with an empty pool the checks below would prove
    // little.
    EXPECT_GT(window->Pool().Count(), 2) << mode;
    EXPECT_EQ(Space_Object_List->Get_Count(), count) << mode;
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(TCargo_Dlg::Pool_Object_Id), nullptr);
    EXPECT_EQ(saved(), before) << mode;
    window.reset();
    // Checked again after the dialog is gone, since closing could also write to the game's list.
    EXPECT_EQ(saved(), before) << mode;
  }
}

// Random actions in random order never leave an item without an owner, a
// negative amount or the planet without people.
TEST_F(Transfer_Cargo_Game, RandomActionsKeepTheCargoWhole) {
  Give_Units(transport, 1, design_a, 3);
  Give_Units(home, 1, design_b, 2);
  Give_Units(home, 2, design_a, 1);
  Cargo(transport).Set_Supplies(false, 40);
  // Includes the typed zero, the empty text and a quantity larger than any cargo here. The six
  // entries match the random index from 0 to 5 below.
  const std::vector<std::string> quantities = {"0", "1", "3", "10", "99999999", ""};
  for (std::int32_t seed : {3, 17, 2026}) {
    // A fixed seed repeats the same actions, and the messages give seed and step, so a failure can
    // be found again. The game is not rebuilt between seeds: each run starts from the cargo that
    // the last one left.
    Set_Random_Seed(seed);
    // One of the three runs uses the set-up window with its pool, the other two the normal one.
    const bool setup = seed == 17;
    window = std::make_unique<TCargo_Dlg>(nullptr, nullptr);
    window->Set_Location(system, sector, setup);
    if (setup)
      window->Set_Setup_Mode();
    else
      window->Set_Selection({TCargo_Dlg::Object_Selection}, {transport}, 0);
    for (int step = 0; step < 400; ++step) {
      const std::int32_t from = window->From_List().Get_Item_Count(),
                         to = window->To_List().Get_Item_Count();
      // An empty list has no valid item to pick, so its selection is skipped.
      if (from > 0) window->From_List().Set_Selected_Index(Random_Integer(1, from));
      if (to > 0) window->To_List().Set_Selected_Index(Random_Integer(1, to));
      // Cases 1 and 2 and the default, which takes 7 and 8, click an action button, so about half
      // of the steps try to move something.
      switch (Random_Integer(1, 8)) {
        case 1:
        case 2:
          window->Action_Button_Clicked(Random_Integer(1, 4));
          break;
        case 3:
          window->Row_Double_Clicked(Random_Integer(0, 1) == 1);
          break;
        case 4:
          window->Arrow_Button_Clicked(Random_Integer(0, 1) == 1);
          break;
        case 5:
          Set_Quantity(quantities[std::size_t(Random_Integer(0, 5))]);
          break;
        case 6:
          window->Condensed_Button_Clicked();
          break;
        default:
          window->Action_Button_Clicked(Random_Integer(1, 2));
          break;
      }
      // The sector's objects are listed anew at each step, as an action may have changed which
      // objects are there.
      TLongintList ids;
      System_List->Get_System(system)->Get_Sector_Object_IDs(sector, ids);
      // The pool belongs to the dialog and not to the sector, so it is added by hand to be checked
      // too.
      std::vector<const TCargo_Item_List*> lists = {&window->Pool()};
      for (std::int32_t n = 1; n <= ids.Count(); ++n)
        if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
          if (object->Get_Cargo()) lists.push_back(object->Get_Cargo());
      for (const TCargo_Item_List* list : lists)
        for (std::int32_t k = 1; k <= list->Count(); ++k) {
          const TCargo_Item& item = *list->Get_Item(k);
          ASSERT_GE(item.Get_Amount(), 0) << seed << " " << step;
          // Only people and units are asked for an owner; other kinds of cargo are checked for
          // their amount alone.
          if (item.Population() || item.Get_Unit_Payload()) {
            ASSERT_NE(item.Get_Owner_Id(), 0) << seed << " " << step;
          }
        }
      ASSERT_GE(Population(home), 1) << seed << " " << step;
    }
    window.reset();
  }
}

}  // namespace
