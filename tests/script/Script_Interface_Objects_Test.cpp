// The space-object, order and cargo interface functions called by number:
// each answers from the game's own objects for valid ids and gives its zero
// result, changing nothing, for ids that name nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empire/CargoItemList.h"
#include "galaxy/Planet_Test_Fixture.h"
#include "galaxy/ShpOrder.h"
#include "script/Script_File.h"
#include "script/Script_File_Values.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_Program.h"
#include "tests/script/Script_Interface_Results.h"

namespace {

using namespace Space_Object_Test;
using Interface_Test::Call;
using Interface_Test::Call_All;
using Interface_Test::List_Of;
using Interface_Test::Shown;
using Interface_Test::Shown_List;
using Interface_Test::TCall;
using script_test::B;
using script_test::L;
using script_test::S;

// Serves also as a system that does not exist in function 308, as an empire in 447 and as a cargo
// item in the cargo calls.
constexpr std::int32_t No_Object_Id = 999999;  // an id no object has

// A colonised planet (empire 2), a ship of empire 2 in the planet's sector
// and a unit group of empire 3 in the sector beside it.
class Script_Interface_Objects : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    // Empire 2 becomes the owner, the answer function 402 is expected to give for the planet.
    Colonise(2, 100, 40);
    // The ship is known by the id that the list returns. The fields below are set through Ship(),
    // after the adding, so that they reach the object the list finds.
    Ship_Id = Space_Object_List->Add_Object(*Make_Object(Space_Object_Kind::Ship));
    auto group = Make_Object(Space_Object_Kind::Unit_Group);
    group->Sector = Sector_B;
    Group_Id = Space_Object_List->Add_Object(*group);
    TShip& ship = Ship();
    // The numbers differ from one another, so a reader that took the wrong field would show.
    // Structure 50 less damage 8 gives the 42 expected of function 406.
    ship.Shield_Points = 12;
    ship.Maximum_Structure = 50;
    ship.Damage = 8;
    ship.Movement_Maximum = 6;
    ship.Vehicle_State = 0;
    ship.Can_Construct_Flag = 1;
    ship.Dormant = 0;
  }
  // Gives access to the ship's own fields. The cast is to a reference, so an object of another
  // class under this id throws std::bad_cast, and the id must name an object in the list.
  TShip& Ship() const {
    return dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(Ship_Id));
  }
  TOrders_List& Orders() const { return *Ship().Get_Orders(); }
  std::int32_t Ship_Id = 0, Group_Id = 0;
};

// Reads prepared values through the interface, then asks the same sort of question about an object
// that is missing. Most expected values are those written in SetUp, so a changed number there has
// to be changed here too.
TEST_F(Script_Interface_Objects, ObjectReadersAnswerFromTheObjectAndZeroForNoObject) {
  Planet().Get_Planet_Owner()->Ability_156_Flag = 1;
  // Function 402 is also called with no argument at all, and that counts as no object. The rows
  // for missing objects cover the forms a zero can take: 0, false, an empty text and three zero
  // amounts.
  std::vector<TCall> calls = {
      {400, {L(Ship_Id)}, "1"},
      {401, {L(Group_Id)}, std::to_string(Sector_B)},
      {402, {L(Planet_Id)}, "2"},
      {403, {L(Group_Id)}, "7"},
      {404, {L(Ship_Id)}, "12"},
      {406, {L(Ship_Id)}, "42"},
      {408, {L(Planet_Id)}, "(100 80 60)"},
      {409, {L(Ship_Id)}, "0"},
      {410, {L(Ship_Id), L(1)}, "0"},
      {418, {L(Ship_Id), L(0)}, "0"},
      {423, {L(Ship_Id)}, "4"},
      {424, {L(Ship_Id)}, "true"},
      {427, {L(Group_Id)}, "2"},
      {429, {L(Ship_Id)}, "8"},
      {430, {L(Ship_Id)}, "9"},
      {431, {L(Ship_Id)}, "false"},
      {433, {L(Ship_Id)}, "true"},
      {433, {L(Planet_Id)}, "true"},
      {433, {L(Group_Id)}, "false"},
      {435, {L(Ship_Id)}, "6"},
      {436, {L(Ship_Id)}, "false"},
      {437, {L(Ship_Id)}, "'Lantern'"},
      {438, {L(Group_Id)}, "true"},
      {438, {L(Ship_Id)}, "false"},
      {490, {L(Group_Id)}, "3"},
      {491, {L(Ship_Id)}, "2"},
      {492, {L(Group_Id)}, "1"},
      {419, {L(Ship_Id), L(Planet_Id)}, "false"},  // no colonising ability
      // No object: the zero result of each type.
      {400, {L(No_Object_Id)}, "0"},
      {402, {}, "0"},
      {408, {L(No_Object_Id)}, "(0 0 0)"},
      {415, {L(No_Object_Id), L(1)}, "0"},
      {419, {L(No_Object_Id), L(Planet_Id)}, "false"},
      {420, {L(No_Object_Id)}, "''"},
      {424, {L(No_Object_Id)}, "false"},
      {432, {L(No_Object_Id)}, "(0 0 0)"},
      {437, {L(No_Object_Id)}, "''"},
      {450, {L(No_Object_Id)}, "0"},
      {490, {L(No_Object_Id)}, "0"},
      {494, {L(No_Object_Id)}, "0"},
      {495, {L(No_Object_Id), S("Gone")}, "false"},
  };
  Call_All(calls);

  // Kept out of the table, since function 437 above expects the name the ship was made with.
  std::vector<TScript_Constant> rename = {L(Ship_Id), S("Beacon")};
  EXPECT_TRUE(Call(495, rename).Get_Boolean());
  EXPECT_EQ(Ship().Get_Name(), "Beacon");
}

// The rows tell apart finders that replace the list, those that append to it and those that leave
// it alone. A 7 put in beforehand serves as the marker.
TEST_F(Script_Interface_Objects, FindersFillTheScriptsList) {
  // Function 302 lists the ids held in this queue, so the ship has to be entered here to be found.
  Empire_List->Get_Empire(2)->Get_Construction_Queues().Queue_Object_Ids.Add(Ship_Id);
  // The two kinds are what functions 306 and 307 look for: the first finds system 1 and the second
  // system 2.
  System(1).System_Kind = 3;
  System(2).System_Kind = 2;
  System(1).Set_Explored_By_Player(2, true);
  // Function 305 must step over the empty slot: it answers 3 and lists 1 2 3 although the list now
  // counts 4.
  Empire_List->Set_Count(4);  // slot 4 stays empty
  auto outside = Make_Object(Space_Object_Kind::Ship);
  // A ship in system 0 is on no map, and function 303 must leave it out. Its rows below find one
  // ship, not two.
  outside->System = 0;
  Space_Object_List->Add_Object(*outside);

  struct TFind {
    std::uint16_t Number;
    std::vector<TScript_Constant> Args;
    // Position of the list among the arguments, counted from 1 as scripts count, so the loop below
    // takes one off for the vector.
    int List_Arg;
    std::string Result, List;
  };
  const std::string ship = std::to_string(Ship_Id), planet = std::to_string(Planet_Id);
  // In the first row of 303 the result is 2 because it counts the whole list, the 7 and the ship.
  // Functions 300 and 302 empty the list even for an unknown empire, while 308 leaves the 7 in
  // place. 65538 is 65536 + 2, so an id cut to 16 bits would pass for empire 2; the expected 0
  // shows that the whole number is tested.
  std::vector<TFind> finds = {
      {300, {L(2), List_Of({7})}, 2, "1", planet},
      {300, {L(70000), List_Of({7})}, 2, "0", ""},
      {302, {L(2), List_Of({7})}, 2, "1", ship},
      {302, {L(9), List_Of({7})}, 2, "0", ""},
      {303, {L(5), List_Of({7}), B(true), B(false), L(2)}, 2, "2", "7 " + ship},
      {303, {L(5), List_Of({}), B(false), B(false), L(0)}, 2, "1", ship},
      {304, {List_Of({7})}, 1, "2", "1 2"},
      {305, {List_Of({})}, 1, "3", "1 2 3"},
      {306, {List_Of({})}, 1, "1", "1"},
      {307, {List_Of({})}, 1, "1", "2"},
      {308, {L(2), L(5), L(1), L(Sector_A), List_Of({})}, 5, "1", ship},
      {308, {L(2), L(5), L(No_Object_Id), L(Sector_A), List_Of({7})}, 5, "0", "7"},
      {308, {L(65538), L(5), L(1), L(Sector_A), List_Of({7})}, 5, "0", "7"},
  };
  for (TFind& find : finds) {
    // A reference, because the finder writes its ids into this vector and the list is read from it
    // after the call.
    std::vector<TScript_Constant>& args = find.Args;
    EXPECT_EQ(Shown(Call(find.Number, args)), find.Result) << "function " << find.Number;
    EXPECT_EQ(Shown_List(args[std::size_t(find.List_Arg - 1)]), find.List)
        << "function " << find.Number;
  }

  // Without a list function 300 gives 0. The odd capitals in the second row show that names are
  // compared without regard to case.
  std::vector<TCall> calls = {
      {300, {L(2)}, "0"},
      {301, {L(2), S("mINING")}, "1"},
      {301, {L(3), S("Mining")}, "0"},
      {309, {L(2), S("No Such Type"), L(1), L(Sector_B)}, "0"},
  };
  Call_All(calls);

  // Appending twice doubles the entries.
  std::vector<TScript_Constant> twice = {L(5), List_Of({}), B(false), B(false), L(0)};
  // Run for its effect on the list. The next call receives the same vector, finds the ship's id
  // already there and adds it again, giving 2.
  Call(303, twice);
  EXPECT_EQ(Shown(Call(303, twice)), "2");
}

// Fourteen orders are appended, then read back by position, so the order of the rows fixes the
// positions used further down.
TEST_F(Script_Interface_Objects, OrdersAreAppendedToTheObjectsQueue) {
  // A ship is made with an order already in its queue, which would shift the positions by one.
  Orders().Clear();
  const std::int32_t ship = Ship_Id;
  // The two rows of 483 differ in their system alone. The ship is in system 1, so the order for
  // system 1 is stored as type 4 and the one for system 2 as type 3. Position 15 is one past the
  // end and gives 0.
  std::vector<TCall> calls = {
      {477, {L(ship), L(2), L(Sector_B)}, "true"},
      {481, {L(ship), L(2)}, "true"},
      {483, {L(ship), L(1), L(Sector_A)}, "true"},
      {483, {L(ship), L(2), L(Sector_A)}, "true"},
      {484, {L(ship), L(Group_Id)}, "true"},
      {485, {L(ship)}, "true"},
      {486, {L(ship), L(99), L(1), L(Sector_C), L(Group_Id)}, "true"},
      {471, {L(ship), L(Planet_Id)}, "true"},
      {478, {L(ship), L(9)}, "true"},
      {479, {L(ship), L(Group_Id)}, "true"},
      {473, {L(ship), L(4), L(5), L(6)}, "true"},
      {487, {L(ship), L(30), L(Planet_Id)}, "true"},
      {488, {L(ship), L(20), L(Planet_Id)}, "true"},
      {474, {L(ship), L(3), S("")}, "true"},
      {470, {L(ship)}, "14"},
      {8000, {L(ship), L(1)}, "1"},
      {8001, {L(ship), L(1)}, "2"},
      {8002, {L(ship), L(1)}, std::to_string(Sector_B)},
      {8000, {L(ship), L(2)}, "78"},
      {8000, {L(ship), L(3)}, "4"},
      {8000, {L(ship), L(4)}, "3"},
      {8003, {L(ship), L(5)}, std::to_string(Group_Id)},
      {8000, {L(ship), L(7)}, "99"},
      {8002, {L(ship), L(7)}, std::to_string(Sector_C)},
      {8000, {L(ship), L(8)}, "6"},
      {8003, {L(ship), L(8)}, std::to_string(Planet_Id)},
      {8000, {L(ship), L(12)}, "72"},
      {8000, {L(ship), L(0)}, "0"},
      {8003, {L(ship), L(15)}, "0"},
      // No_Object_Id is appended for a missing object, planet or cargo item, or
      // to an object without a queue.
      {477, {L(No_Object_Id), L(2), L(Sector_B)}, "false"},
      {471, {L(ship), L(No_Object_Id)}, "false"},
      {480, {L(ship), L(No_Object_Id)}, "false"},
      {485, {L(No_Object_Id)}, "false"},
      {470, {L(No_Object_Id)}, "0"},
      {8000, {L(No_Object_Id), L(1)}, "0"},
      {482, {L(No_Object_Id)}, "false"},
  };
  Call_All(calls);
  // Still 14, so the refused calls after the count was read added nothing.
  EXPECT_EQ(Orders().Get_Count(), 14);
  // Order 11 comes from function 473, and its three numbers land in Target, Value_1 and Value_2 in
  // the order given. These fields are read directly, since the rows above read back no more than
  // type, system, sector and target.
  const TOrder& join = *Orders().Get_Order(11);
  EXPECT_EQ(join.Type, 47);
  EXPECT_EQ(join.Target, 4);
  EXPECT_EQ(join.Value_1, 5);
  EXPECT_EQ(join.Value_2, 6);
  // Order 13 comes from function 488. It keeps the 20 of the call in Value_1.
  const TOrder& drop = *Orders().Get_Order(13);
  EXPECT_EQ(drop.Type, 73);
  EXPECT_EQ(drop.Value_1, 20);
  EXPECT_EQ(drop.Value_2, 1);
  // The 3 passed to function 474 goes into the flag and not into a value field.
  EXPECT_EQ(Orders().Get_Order(14)->Flag_1, 3);

  std::vector<TScript_Constant> clear = {L(ship)};
  EXPECT_TRUE(Call(442, clear).Get_Boolean());
  EXPECT_EQ(Orders().Get_Count(), 0);
}

// Unlike orders, these functions change the ship during the call, so the checks after the table
// read the ship itself.
TEST_F(Script_Interface_Objects, CommandsActAtOnce) {
  const std::int32_t ship = Ship_Id;
  // The move comes before the change of owner, which decides whose exploration is recorded. The
  // second 447 on the ship names an empire that does not exist and must leave the first change
  // standing.
  std::vector<TCall> calls = {
      {439, {L(ship), L(2), L(Sector_B)}, "true"},
      {444, {L(ship), L(3)}, "true"},
      {446, {L(ship)}, "true"},
      {447, {L(ship), L(3)}, "true"},
      {448, {L(ship), S("No Such Damage"), L(10)}, "false"},
      {449, {L(ship), L(No_Object_Id)}, "false"},
      {445, {L(ship)}, "true"},
      // No object: false and nothing happens.
      {439, {L(No_Object_Id), L(2), L(Sector_B)}, "false"},
      {440, {L(No_Object_Id), L(5)}, "false"},
      {441, {L(No_Object_Id), L(5)}, "false"},
      {442, {L(No_Object_Id)}, "false"},
      {443, {L(No_Object_Id), L(5)}, "false"},
      {445, {L(No_Object_Id)}, "false"},
      {446, {L(No_Object_Id)}, "false"},
      {447, {L(No_Object_Id), L(2)}, "false"},
      {447, {L(ship), L(No_Object_Id)}, "false"},
      {475, {L(No_Object_Id), L(0)}, "false"},
  };
  // Taken before the calls, because function 444 adds to what is left instead of setting it.
  const std::uint16_t movement = Ship().Movement_Left;
  Call_All(calls);
  EXPECT_EQ(Ship().System, 2);
  EXPECT_EQ(Ship().Sector, Sector_B);
  // Empire 2 owned the ship when it arrived, so the system counts as explored by empire 2 and not
  // by the later owner.
  EXPECT_TRUE(System(2).Is_Explored_By_Player(2));
  EXPECT_EQ(Ship().Movement_Left, movement + 3);
  EXPECT_EQ(Ship().Get_Fleet(), 0);
  EXPECT_EQ(Ship().Get_Owner_Empire(), 3);
}

TEST_F(Script_Interface_Objects, ANewOwnerIsDrawnOnlyAmongEmpiresStillInTheGame) {
  Empire_List->Get_Empire(1)->Eliminated = true;
  Empire_List->Get_Empire(3)->Eliminated = true;
  // Owner 0 asks function 447 to pick an empire. The same arguments serve both calls, with the
  // list of possible empires changed between them.
  std::vector<TScript_Constant> args = {L(Ship_Id), L(0)};
  // Only empire 2 remains, and it already owns the ship, so there is no one to pick and the ship
  // stays where it is.
  EXPECT_FALSE(Call(447, args).Get_Boolean());
  EXPECT_EQ(Ship().Get_Owner_Empire(), 2);

  // Empire 3 becomes the one possible choice, which makes the result of the draw certain.
  Empire_List->Get_Empire(3)->Eliminated = false;
  EXPECT_TRUE(Call(447, args).Get_Boolean());
  EXPECT_EQ(Ship().Get_Owner_Empire(), 3);
}

TEST_F(Script_Interface_Objects, CargoIsReadItemByItem) {
  TCargo_Item_List& cargo = *Ship().Get_Cargo();
  // Removes what the ship was made with, so that the positions and counts below are those of the
  // four items added here.
  cargo.Clear();
  cargo.Add_Population(2, 1, 30, 45, 50, false);
  cargo.Add_Facility(2, 6, 2, 0, false);
  cargo.Add_Facility(2, 8, 1, 0, false);
  // Supplies are a cargo item too, which brings the count of function 456 to 4.
  cargo.Set_Supplies(false, 100);
  const std::int32_t people = cargo.Get_Item(1)->Id, plant = cargo.Get_Item(2)->Id;
  const std::int32_t ship = Ship_Id;
  // An object that exists but has no cargo, a different case from an id that names nothing.
  const std::int32_t star = Space_Object_List->Add_Object(*Make_Object(Space_Object_Kind::Star));
  // Function 463 counts entries and not pieces: two of facility 6 and one of facility 8 make 2,
  // not 3. Positions run from 1 to 4, so 457 gives 0 for both 0 and 5. A question that does not
  // suit the item, such as 466 for people or 468 for a facility, gives 0.
  std::vector<TCall> calls = {
      {456, {L(ship)}, "4"},
      {457, {L(ship), L(2)}, std::to_string(plant)},
      {457, {L(ship), L(0)}, "0"},
      {457, {L(ship), L(5)}, "0"},
      {458, {L(ship), L(people)}, "1"},
      {458, {L(ship), L(plant)}, "2"},
      {459, {L(ship), L(plant)}, "''"},
      {463, {L(ship), L(2), S("")}, "2"},
      {463, {L(ship), L(2), S("No Such Type")}, "2"},
      {463, {L(ship), L(3), S("")}, "0"},
      {464, {L(ship)}, "true"},
      {465, {L(ship), L(plant)}, "0"},
      {466, {L(ship), L(plant)}, "6"},
      {466, {L(ship), L(people)}, "0"},
      {467, {L(ship), L(plant)}, "''"},
      {468, {L(ship), L(people)}, "45"},
      {468, {L(ship), L(plant)}, "0"},
      // No object, an object without cargo, or an item the cargo lacks.
      {456, {L(No_Object_Id)}, "0"},
      {456, {L(star)}, "0"},
      {458, {L(ship), L(No_Object_Id)}, "0"},
      {459, {L(ship), L(No_Object_Id)}, "''"},
      {460, {L(No_Object_Id), L(plant)}, "0"},
      {452, {L(No_Object_Id), L(6)}, "0"},
      {454, {L(No_Object_Id), S("Troops")}, "0"},
      {455, {L(No_Object_Id), L(2), S("")}, "0"},
      {464, {L(No_Object_Id)}, "false"},
      {467, {L(No_Object_Id), L(people)}, "''"},
  };
  Call_All(calls);

  // The two lists run side by side, kinds in one and amounts in the other: two of 6 and one of 8.
  // Both lose the 7 they started with.
  std::vector<TScript_Constant> lists = {L(ship), List_Of({7}), List_Of({7})};
  EXPECT_TRUE(Call(453, lists).Get_Boolean());
  EXPECT_EQ(Shown_List(lists[1]), "6 8");
  EXPECT_EQ(Shown_List(lists[2]), "2 1");
  // With the second list missing the function refuses before it touches the first, so the 7 is
  // still there.
  std::vector<TScript_Constant> one_list = {L(ship), List_Of({7})};
  EXPECT_FALSE(Call(453, one_list).Get_Boolean());
  EXPECT_EQ(Shown_List(one_list[1]), "7");
}

TEST_F(Script_Interface_Objects, ScrappingAnItemCreditsTheOwnerAndWritesToItsLog) {
  TCargo_Item_List& cargo = *Ship().Get_Cargo();
  cargo.Add_Facility(2, 6, 1, 0, false);
  // The new facility is last in the cargo. Its id is kept because the item itself is gone after
  // the call.
  const std::int32_t item = cargo.Get_Item(cargo.Count())->Id;
  // Counted beforehand, so that entries already in the log do not matter.
  const int entries = Empire_List->Get_Empire(2)->Get_Event_Log().Count();
  std::vector<TScript_Constant> args = {L(Ship_Id), L(item)};
  EXPECT_TRUE(Call(449, args).Get_Boolean());
  EXPECT_EQ(cargo.Get_Item_By_Id(item), nullptr);
  const std::vector<std::string> lines = Log_Lines(2);
  // Stops the test if the log did not grow by one line, since back() must not be called on an
  // empty vector.
  ASSERT_EQ(int(lines.size()), entries + 1);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this
  // tests the beginning of the line.
  EXPECT_EQ(lines.back().rfind("Cargo Scrapped | ", 0), 0u) << lines.back();
  EXPECT_NE(lines.back().find("Lantern: 1."), std::string::npos) << lines.back();
  // Log entries are numbered from 1, so the new one is entries + 1.
  EXPECT_EQ(Log_Kind(2, entries + 1), 63);
  EXPECT_FALSE(Call(449, args).Get_Boolean()) << "the item is gone";
}

// A compiled script gives two ships a move and an explore order each; the
// orders stand in the ships' queues, and the script reads the count back.
TEST_F(Script_Interface_Objects, ACompiledScriptOrdersShipsToMoveAndExplore) {
  using namespace script_test;
  // The interface tests' helpers of the same names are in sight too.
  using script_test::Call;
  using script_test::Long;
  // Keeps the order it was made with, while the first ship's queue is cleared before the run. This
  // shows that the script appends after what is already there.
  const std::int32_t second = Space_Object_List->Add_Object(*Make_Object(Space_Object_Kind::Ship));
  TScript_File built;
  Add_Global(built, Script_Type::Long);
  auto move = [](std::int32_t ship) {
    return Call_Line(
        Call("Order_Move", Script_Call::Interface, 477,
             Args(TArg{Expr(Long(ship))}, TArg{Expr(Long(2))}, TArg{Expr(Long(Sector_B))})));
  };
  auto explore = [](std::int32_t ship) {
    return Call_Line(Call("Order_Explore", Script_Call::Interface, 481,
                          Args(TArg{Expr(Long(ship))}, TArg{Expr(Long(2))})));
  };
  // Runs as four order calls and then one assignment. Function 470 is asked about the second ship,
  // after both its orders have been given.
  Add_Function(built, "Main", 0, {}, {},
               Block(move(Ship_Id), explore(Ship_Id), move(second), explore(second),
                     Set(Global(1), Expr(Fn(Call("Order_Count", Script_Call::Interface, 470,
                                                 Args(TArg{Expr(Long(second))})))))));
  Orders().Clear();
  auto file = Reloaded(built);
  EXPECT_TRUE(file->Execute_Main("Main"));
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 3) << "the sentry order it was made with, and two";
  // Each pair holds a ship and the position of its move: 1 in the cleared queue, 2 behind the
  // order that the second ship already had. The explore order follows directly after.
  for (const auto& [ship, first] : {std::pair{Ship_Id, 1}, std::pair{second, 2}}) {
    const TOrders_List& orders = *Space_Object_List->Get_Object_By_ID(ship)->Get_Orders();
    // Both positions must exist before the orders there are dereferenced.
    ASSERT_GE(orders.Get_Count(), first + 1);
    EXPECT_EQ(orders.Get_Order(first)->Type, ORDER_MOVETO);
    EXPECT_EQ(orders.Get_Order(first)->System, 2);
    EXPECT_EQ(orders.Get_Order(first)->Location, Sector_B);
    EXPECT_EQ(orders.Get_Order(first + 1)->Type, 78);
    EXPECT_EQ(orders.Get_Order(first + 1)->System, 2);
  }
}

}  // namespace
