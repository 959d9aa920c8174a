// The fleet interface functions on a new game: a fleet of empire 1 with two
// ships at its homeworld, its groups, leaders and formations, the orders its
// commands give every member, a compiled script that forms a fleet, and the
// zero results of unknown empires and fleets.

#include <memory>
#include <string>
#include <vector>

#include "Script_Program.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "script/Script_Interface_Test_Cases.h"
#include "tests/script/Script_Interface_Results.h"

namespace {

using namespace Interface_Test;

// Empire 1's fleet "Vanguard" (formations 2 and 3) at its homeworld with
// two new ships of the empire in its first group.
class Script_Interface_Fleets : public TScript_Interface_Game {
 protected:
  // The fleet is made through function 2400 itself, so a fault there stops every test of the
  // fixture at the assertion. The ships are then built directly and put into group 1, in the order
  // of Ships.
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    const TSpace_Object* home = Find_Homeworld(1);
    ASSERT_NE(home, nullptr);
    System = home->System;
    Sector = home->Sector;
    Fleet = Call(2400, {Long(1), Text("Vanguard"), Long(System), Long(Sector), Long(2), Long(3)})
                .Get_Long();
    ASSERT_GT(Fleet, 0);
    // Both ships share one design; they differ only in their ids and in the order in which they
    // join.
    const std::int32_t design = New_Design();
    for (std::int32_t& ship : Ships) {
      ship = New_Ship(design);
      Object(ship).Set_Fleet(static_cast<std::uint16_t>(Fleet), 1, true, false, false);
    }
  }
  static std::int32_t New_Design() {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Picket";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    TVehicle_Comp_Rec record;
    // The record is set up with a plain pointer to the design, so this has to happen while the
    // design is still owned here. After the move into the list the local pointer is empty.
    record.Setup(1, 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  std::int32_t New_Ship(std::int32_t design) const {
    TShip ship;
    // The place is set before the ship is initialised, and the ship goes into the object list
    // last. Tests keep the returned id and look the object up again, since the local ship ends
    // with this method.
    ship.System = System;
    ship.Sector = Sector;
    ship.Initialise_New_Ship(1, design, true, 0, true, true);
    return Space_Object_List->Add_Object(ship);
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Looks the fleet up again at each use and dereferences the result, so it works only while the
  // fleet exists and not after 2402 has disbanded it.
  TFleet& Record() const { return *Empire_List->Get_Empire(1)->Get_Fleets().Get_Fleet(Fleet); }
  // Every order the ship holds as "type system location target".
  static std::string Orders(std::int32_t ship) {
    // Orders are numbered from 1 and written in the order they are held, with ", " between them.
    // Two orders might read "1 12 40 0, 5 0 0 7". A ship without orders gives an empty text, which
    // the tests use to check for none.
    const TOrders_List& orders = *Object(ship).Get_Orders();
    std::string text;
    for (int n = 1; n <= orders.Get_Count(); ++n) {
      const TOrder& order = *orders.Get_Order(n);
      text += (n > 1 ? ", " : "") + std::to_string(order.Type) + " " +
              std::to_string(order.System) + " " + std::to_string(order.Location) + " " +
              std::to_string(order.Target);
    }
    return text;
  }

  // The fleet number counts within empire 1. The same number under empire 2 is an unknown fleet.
  std::int32_t System = 0, Sector = 0, Fleet = 0;
  // Object ids in joining order. The first to join leads the fleet and its first group until a
  // test changes that.
  std::int32_t Ships[2] = {};
};

TEST_F(Script_Interface_Fleets, QueriesAnswerForTheFleetAndZeroForUnknownIds) {
  const std::string s1 = std::to_string(Ships[0]), s2 = std::to_string(Ships[1]);
  const std::string f = std::to_string(Fleet);
  // Set directly in the record, with a fraction, so that 2418 has to return it as a real.
  Record().Experience = 2.5;
  // Unknown input comes in several forms: empire 9 does not exist, Fleet + 1 is a number not yet
  // given out, and 0 and -1 lie below the first fleet. Group 11 is one past the ten groups a fleet
  // has, and 2408 without its list gives false.
  std::vector<TCall> calls = {
      {2403, {Long(1)}, "1"},
      {2404, {Long(1), Long(Fleet)}, f},
      {2405, {Long(1), Long(Fleet)}, std::to_string(System)},
      {2406, {Long(1), Long(Fleet)}, std::to_string(Sector)},
      {2407, {Long(1), Long(Fleet)}, "2"},
      {2413, {Long(1), Long(Fleet)}, "false"},
      {2417, {Long(1), Long(Fleet)}, "0"},
      {2418, {Long(1), Long(Fleet)}, "2.5"},
      {2419, {Long(1), Long(Fleet)}, s1},
      {2420, {Long(1), Long(Fleet), Long(1)}, s1},
      {2420, {Long(1), Long(Fleet), Long(11)}, "0"},
      // Unknown empires and fleets give the zero result.
      {2400, {Long(9), Text("Lost"), Long(System), Long(Sector), Long(1), Long(1)}, "0"},
      {2401, {Long(1), Long(Fleet + 1), Text("Wing"), Long(1), Long(1), Long(1), Long(1)}, "0"},
      {2402, {Long(9), Long(Fleet)}, "false"},
      {2403, {Long(9)}, "0"},
      {2404, {Long(2), Long(Fleet)}, "0"},
      {2404, {Long(1), Long(0)}, "0"},
      {2405, {Long(1), Long(Fleet + 1)}, "0"},
      {2406, {Long(9), Long(Fleet)}, "0"},
      {2407, {Long(1), Long(-1)}, "0"},
      {2408, {Long(1), Long(Fleet)}, "false"},
      {2408, {Long(9), Long(Fleet), Long_List()}, "false"},
      {2409, {Long(9), Long(Fleet), Long(System), Long(Sector)}, "false"},
      {2410, {Long(1), Long(Fleet + 1), Long(Ships[0])}, "false"},
      {2411, {Long(9), Long(Fleet), Long(System), Long(Sector)}, "false"},
      {2412, {Long(1), Long(0), Long(1)}, "false"},
      {2413, {Long(9), Long(Fleet)}, "false"},
      {2414, {Long(9), Long(Fleet), Boolean(true)}, "false"},
      {2415, {Long(9), Long(Fleet)}, "false"},
      {2416, {Long(9), Long(Fleet)}, "false"},
      {2417, {Long(9), Long(Fleet)}, "0"},
      {2418, {Long(9), Long(Fleet)}, "0"},
      {2419, {Long(1), Long(Fleet + 1)}, "0"},
      {2420, {Long(9), Long(Fleet), Long(1)}, "0"},
      {2421, {Long(9), Long(Fleet), Long(Ships[1])}, "false"},
      {2422, {Long(9), Long(Fleet), Long(1), Long(Ships[1])}, "false"},
      {2423, {Long(9), Long(Fleet), Long(5)}, "false"},
      {2424, {Long(1), Long(Fleet + 1), Long(5)}, "false"},
      {2425, {Long(9), Long(Fleet), Long(1), Long(5)}, "false"},
      {2426, {Long(9), Long(Fleet), Long(1), Long(5)}, "false"},
      {2427, {Long(9), Long(Fleet), Long(1), Long(5)}, "false"},
      {2428, {Long(9), Long(Fleet), Long(1), Long(5)}, "false"},
      {2429, {Long(9), Long(Fleet), Long_List()}, "false"},
      {2430, {Long(1), Long(Fleet + 1), Long(1), Long_List()}, "false"},
  };
  Call_All(calls);
  // The failing calls above carried usable values, such as formation 5 for 2423 and a group called
  // "Wing" for 2401. The fleet has to come out with its name, formations, single group and empty
  // orders as SetUp left them.
  EXPECT_EQ(Record().Name, "Vanguard");
  EXPECT_EQ(Record().Fleet_Formation_1, 2);
  EXPECT_EQ(Record().Fleet_Formation_2, 3);
  EXPECT_EQ(Record().Count_Groups(), 1);
  for (std::int32_t ship : Ships) EXPECT_EQ(Orders(ship), "");

  // Members are listed in joining order, and the list argument carries the answer back, so the
  // vector has to outlive the call.
  std::vector<TScript_Constant> members{Long(1), Long(Fleet), Long_List()};
  EXPECT_TRUE(Call(2408, members).Get_Boolean());
  EXPECT_EQ(Shown_List(members[2]), s1 + " " + s2);
  // An unknown fleet still empties the list it is given.
  std::vector<TScript_Constant> groups{Long(1), Long(Fleet + 1), List_Of({5, 6})};
  EXPECT_FALSE(Call(2429, groups).Get_Boolean());
  EXPECT_EQ(Shown_List(groups[2]), "");
  // Here the empire is the unknown part; the list is emptied all the same although the call gives
  // false.
  std::vector<TScript_Constant> group_members{Long(9), Long(Fleet), Long(1), List_Of({5})};
  EXPECT_FALSE(Call(2430, group_members).Get_Boolean());
  EXPECT_EQ(Shown_List(group_members[3]), "");
}

TEST_F(Script_Interface_Fleets, GroupsLeadersFormationsAndFlagAreSet) {
  const std::string s1 = std::to_string(Ships[0]), s2 = std::to_string(Ships[1]);
  // The order of the table counts, because each getter reads what the setter before it left. The
  // new group gets number 2, as group 1 came with the fleet. Making the second ship the leader
  // shows a real change, since the first ship leads from the start.
  std::vector<TCall> calls = {
      {2401, {Long(1), Long(Fleet), Text("Wing"), Long(4), Long(5), Long(6), Long(7)}, "2"},
      {2425, {Long(1), Long(Fleet), Long(1), Long(8)}, "true"},
      {2426, {Long(1), Long(Fleet), Long(1), Long(9)}, "true"},
      {2427, {Long(1), Long(Fleet), Long(1), Long(10)}, "true"},
      {2428, {Long(1), Long(Fleet), Long(1), Long(11)}, "true"},
      {2423, {Long(1), Long(Fleet), Long(12)}, "true"},
      {2424, {Long(1), Long(Fleet), Long(13)}, "true"},
      {2421, {Long(1), Long(Fleet), Long(Ships[1])}, "true"},
      {2419, {Long(1), Long(Fleet)}, s2},
      {2422, {Long(1), Long(Fleet), Long(1), Long(Ships[1])}, "true"},
      {2420, {Long(1), Long(Fleet), Long(1)}, s2},
      // 0 hands the group to its first member again.
      {2422, {Long(1), Long(Fleet), Long(1), Long(0)}, "true"},
      {2420, {Long(1), Long(Fleet), Long(1)}, s1},
      {2414, {Long(1), Long(Fleet), Boolean(true)}, "true"},
      {2413, {Long(1), Long(Fleet)}, "true"},
  };
  Call_All(calls);
  // Groups are indexed by their number, starting at 1, so index 2 is the group that 2401 just
  // returned.
  const TTask_Force_Rec& first = Record().Groups[1];
  const TTask_Force_Rec& wing = Record().Groups[2];
  EXPECT_EQ(wing.Name, "Wing");
  // The four numbers of 2401 land in this order: 4 and 5 as strategies, 6 and 7 as formations. For
  // group 1 the same four fields are set one at a time, by 2425 to 2428.
  EXPECT_EQ(
      (std::vector<int>{wing.Strategy_1, wing.Strategy_2, wing.Formation_1, wing.Formation_2}),
      (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(
      (std::vector<int>{first.Strategy_1, first.Strategy_2, first.Formation_1, first.Formation_2}),
      (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(Record().Fleet_Formation_1, 12);
  EXPECT_EQ(Record().Fleet_Formation_2, 13);
  // The flag reaches every member ship, not just the fleet's own answer to 2413.
  for (std::int32_t ship : Ships) EXPECT_TRUE(Object(ship).Is_Flagged());

  std::vector<TScript_Constant> groups{Long(1), Long(Fleet), Long_List()};
  EXPECT_TRUE(Call(2429, groups).Get_Boolean());
  EXPECT_EQ(Shown_List(groups[2]), "1 2");
  // The 5 in the list has to be gone afterwards. "Wing" has no members, so both ships are still in
  // group 1.
  std::vector<TScript_Constant> members{Long(1), Long(Fleet), Long(1), List_Of({5})};
  EXPECT_TRUE(Call(2430, members).Get_Boolean());
  EXPECT_EQ(Shown_List(members[3]), s1 + " " + s2);

  // Once all ten groups are used no more is added and nothing changes.
  for (int group = 3; group <= Fleet_Group_Count; ++group) Record().Add_Group();
  EXPECT_EQ(Call(2401, {Long(1), Long(Fleet), Text("Spare"), Long(1), Long(1), Long(1), Long(1)})
                .Get_Long(),
            0);
  EXPECT_EQ(Record().Count_Groups(), Fleet_Group_Count);
  // The last group keeps the name it got from Add_Group, which shows that the refused call did not
  // write over it.
  EXPECT_NE(Record().Groups[Fleet_Group_Count].Name, "Spare");
}

TEST_F(Script_Interface_Fleets, CommandsGiveEveryMemberTheOrder) {
  const std::string here = std::to_string(System) + " " + std::to_string(Sector);
  // A second place in the same system, so that orders for where the fleet stands can be told from
  // orders for somewhere else.
  const std::int32_t away = Sector + 1;
  const std::string there = std::to_string(System) + " " + std::to_string(away);
  const std::string target = std::to_string(Ships[0]);
  // Commands add to the orders and do not replace them, so five commands leave the five orders
  // that 2417 counts at the end.
  std::vector<TCall> calls = {
      {2409, {Long(1), Long(Fleet), Long(System), Long(Sector)}, "true"},
      {2409, {Long(1), Long(Fleet), Long(System), Long(away)}, "true"},
      {2410, {Long(1), Long(Fleet), Long(Ships[0])}, "true"},
      {2411, {Long(1), Long(Fleet), Long(System), Long(away)}, "true"},
      {2412, {Long(1), Long(Fleet), Long(Ships[0])}, "true"},
      {2417, {Long(1), Long(Fleet)}, "5"},
  };
  Call_All(calls);
  // 2409 picks the order by place: type 4 when the target is where the fleet already stands, type
  // 3 when it is elsewhere. Orders for a place carry target 0, and orders for an object carry
  // system and location 0. The first ship is itself the target and still gets the same orders as
  // the other.
  for (std::int32_t ship : Ships)
    EXPECT_EQ(Orders(ship), "4 " + here + " 0, 3 " + there + " 0, 11 0 0 " + target + ", 1 " +
                                there + " 0, 5 0 0 " + target);
  // Cleared first, so that the 1 found below can only come from 2415 taking the orders away.
  for (std::int32_t ship : Ships) Object(ship).Changed = 0;
  EXPECT_TRUE(Call(2415, {Long(1), Long(Fleet)}).Get_Boolean());
  EXPECT_EQ(Call(2417, {Long(1), Long(Fleet)}).Get_Long(), 0);
  for (std::int32_t ship : Ships) {
    EXPECT_EQ(Orders(ship), "");
    EXPECT_EQ(Object(ship).Changed, 1);
  }

  // To the nearest supply point, when there is one.
  std::int32_t system = 0, location = 0;
  std::uint16_t moves = 0;
  // The same search gives the expected answer, so the test holds whether or not the new game has a
  // supply point in reach. The orders were emptied just before, so a hit leaves exactly one order
  // of type 1 and a miss leaves none.
  const bool found = System_List->Find_Nearest_Supply_Planet(1, System, Sector, system, location,
                                                             moves, true, true);
  EXPECT_EQ(Call(2416, {Long(1), Long(Fleet)}).Get_Boolean(), found);
  for (std::int32_t ship : Ships)
    EXPECT_EQ(Orders(ship),
              found ? "1 " + std::to_string(system) + " " + std::to_string(location) + " 0" : "");
}

TEST_F(Script_Interface_Fleets, FleetsAreMadeAndDisbanded) {
  TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(1)->Get_Fleets();
  // The name is worked out before the call, because making the fleet moves the counter on. With
  // one fleet made so far, an unnamed one gets the name for number 2.
  const std::string next_name = TFleet::Make_Fleet_Name(fleets.Fleets_Made + 1);
  const std::int32_t second =
      Call(2400, {Long(1), Text(""), Long(System), Long(Sector), Long(1), Long(1)}).Get_Long();
  EXPECT_EQ(second, Fleet + 1);
  EXPECT_EQ(fleets.Get_Fleet(second)->Name, next_name);
  EXPECT_EQ(Call(2403, {Long(1)}).Get_Long(), 2);

  // Disbanding removes the fleet but not its ships: their ids still find them, now with fleet 0.
  // The second fleet keeps its number, which leaves a gap below it for the next fleet to take.
  EXPECT_TRUE(Call(2402, {Long(1), Long(Fleet)}).Get_Boolean());
  EXPECT_EQ(Call(2403, {Long(1)}).Get_Long(), 1);
  EXPECT_EQ(Call(2404, {Long(1), Long(Fleet)}).Get_Long(), 0);
  for (std::int32_t ship : Ships) EXPECT_EQ(Object(ship).Get_Fleet(), 0);
  // The freed slot is taken by the next fleet.
  EXPECT_EQ(Call(2400, {Long(1), Text("Rearguard"), Long(System), Long(Sector), Long(1), Long(1)})
                .Get_Long(),
            Fleet);
}

TEST_F(Script_Interface_Fleets, ACompiledScriptFormsAFleet) {
  namespace st = script_test;
  const auto value = [](std::int32_t n) { return st::TArg{st::Expr(st::Long(n))}; };
  // Builds a call to an interface function by its number; the name is made from it, as in "f2400".
  const auto call = [](std::uint16_t number, std::vector<st::TArg> args) {
    return st::Call("f" + std::to_string(number), Script_Call::Interface, number, std::move(args));
  };
  const TScript_Variable fleet = st::Global(1);
  // Globals are numbered from 1 in the order they are added. The first takes the fleet number, the
  // second the group number.
  TScript_File built;
  st::Add_Global(built, Script_Type::Long);
  st::Add_Global(built, Script_Type::Long);
  // Main has two steps and their order matters: the second call reads the fleet number that the
  // first one stored. A result that is lost between the steps would show up as a failed group
  // call.
  st::Add_Function(
      built, "Main", 0, {}, {},
      st::Block(
          st::Set(fleet, st::Expr(st::Fn(call(
                             2400, st::Args(value(1), st::TArg{st::Expr(st::Text("Spearhead"))},
                                            value(System), value(Sector), value(4), value(5)))))),
          st::Set(st::Global(2),
                  st::Expr(st::Fn(call(2401, st::Args(value(1), st::TArg{st::Expr(st::Var(fleet))},
                                                      st::TArg{st::Expr(st::Text("Screen"))},
                                                      value(1), value(2), value(3), value(4))))))));
  // The script that runs is the one Reloaded returns, not the one put together above.
  auto file = st::Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  const std::int32_t id = st::Global_Value(*file, 1)->Get_Long();
  // Stops the test before the fleet is looked up and dereferenced with a number that stands for
  // failure.
  ASSERT_GT(id, 0);
  // The new fleet already has group 1, so the added group is number 2, just as with a direct call.
  EXPECT_EQ(st::Global_Value(*file, 2)->Get_Long(), 2);
  const TFleet& made = *Empire_List->Get_Empire(1)->Get_Fleets().Get_Fleet(id);
  EXPECT_EQ(made.Name, "Spearhead");
  EXPECT_EQ(made.System, System);
  EXPECT_EQ(made.Location, Sector);
  EXPECT_EQ(made.Fleet_Formation_1, 4);
  EXPECT_EQ(made.Groups[2].Name, "Screen");
}

}  // namespace
