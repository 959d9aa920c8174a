// The construction-queue interface functions on a new game: items queued at
// the homeworld of empire 1 and read back, the sorted queue lists, a
// compiled script that queues ships, and the zero results of unknown ids.

#include <array>
#include <memory>
#include <vector>

#include "Script_Program.h"
#include "core/GameStringUtilities.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Const.h"
#include "script/Script_InterfaceFunctions_Implementation.h"
#include "script/Script_Interface_Test_Cases.h"

namespace {

using namespace Interface_Test;

// Queues ships, facilities and upgrades at the homeworld of empire 1 through numbered calls and
// checks the queue object behind them. SetUp supplies what the calls need, a ship design and a
// yard, and then updates the empire's queue list. The tests that add items empty the queue first,
// so that positions 1 and 2 are known. Another test follows the sorted lists, which keep their
// content from call to call until they are freed. The last test makes the same kind of calls from
// a script that it builds and runs.
class Script_Interface_Queues : public TScript_Interface_Game {
 protected:
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    Home = Find_Homeworld(1);
    // A bare ship design of empire 1 on the first ship size it has researched.
    const TEmpire_Research& research = Empire_List->Get_Empire(1)->Get_Research();
    // Design stays 0 until a design has been added, which ends the loop at the first size that
    // fits. Sizes are counted from 1.
    for (int size = 1; size <= Vehicle_Size_Count && Design == 0; ++size) {
      if (Get_Vehicle_Size(size)->Vehicle_Type != 1 || research.Get_Vehicle_Size_Level(size) < 1)
        continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = 1;
      design->Name = "Pathfinder";
      design->Vehicle_Size_Id = static_cast<std::uint16_t>(size);
      // The design is filled in before it is moved into the list. After the move the local pointer
      // is empty and the design is known only by the returned id.
      Design = Vehicle_Design_List->Add_Design(std::move(design));
    }
    ASSERT_TRUE(Home && Design != 0);
    // The homeworld gets a yard, the first facility that lets it build.
    for (int id = 1; id <= Facility_Count && Yard == 0; ++id)
      if (Get_Facility(id)->f_abilities.Has_Ability_Of_Type(1, Yard_Ability)) Yard = id;
    ASSERT_NE(Yard, 0);
    Home->Get_Planet_Owner()->Cargo.Add_Facility(1, Yard, 1, 0, true);
    // Recalculate comes after the yard is added and the queue list is updated last, so both work
    // with the yard in place.
    Home->Get_Planet_Owner()->Recalculate();
    Empire_List->Get_Empire(1)->Get_Construction_Queues().Update_Queue_List(1);
  }
  // There is no null check, so this needs a homeworld that has a construction queue.
  TConstruction_Queue& Queue() const { return *Home->Get_Construction_Queue(); }

  // The search for the yard and the ability counts of 814 and 816 share this number, so the counts
  // look for an ability that the yard has.
  static constexpr std::uint16_t Yard_Ability = 156;
  TSpace_Object* Home = nullptr;
  // For the design and the yard 0 means not found yet; the loops in SetUp run on while it stands.
  std::int32_t Design = 0;
  std::int32_t Yard = 0;
};

TEST_F(Script_Interface_Queues, QueuedShipsReadBackAndUnknownIdsGiveZero) {
  const std::int32_t home = Home->Id;
  // With the queue emptied, the ships added next are item 1, and the expected length of 1 holds.
  Queue().Delete_All_Items();
  ASSERT_TRUE(Call(801, {Long(home), Long(Design), Long(3)}).Get_Boolean());
  // The calls name an item by its number, not by its position in the queue, so the number is read
  // back here.
  const std::int32_t item = Queue().Get_Item(1)->Number;
  // With a single item in the queue, item + 1 is a number that no item has. A ship item gives 0
  // from 812 and 813, which answer with a facility only for facility and upgrade items. Row 801
  // with a count of 0 is refused, even though planet and design are known.
  const TCall_Case cases[] = {
      {804, {Long(home), Long(item)}, Long(Queue_Item_Design)},
      {805, {Long(home), Long(item)}, Long(Design)},
      {807, {Long(home), Long(item)}, Long(Queue().Get_Item(1)->Get_Space(1))},
      {808, {Long(home), Long(item)}, Boolean(false)},
      {810, {Long(home)}, Long(1)},
      {812, {Long(home), Long(item)}, Long(0)},
      {813, {Long(home), Long(item)}, Long(0)},
      // Unknown objects, items, designs and empires.
      {800, {Long(9), Long(home), Long(1)}, Boolean(false)},
      {801, {Long(home), Long(0), Long(1)}, Boolean(false)},
      {801, {Long(home), Long(Design), Long(0)}, Boolean(false)},
      {801, {Long(0), Long(Design), Long(1)}, Boolean(false)},
      {802, {Long(0), Long(1), Long(1)}, Boolean(false)},
      {803, {Long(0)}, Boolean(false)},
      {804, {Long(home), Long(item + 1)}, Long(0)},
      {805, {Long(0), Long(item)}, Long(0)},
      {807, {Long(home), Long(item + 1)}, Long(0)},
      {808, {Long(home), Long(item + 1)}, Boolean(false)},
      {809, {Long(home), Long(item + 1)}, Boolean(false)},
      {810, {Long(0)}, Long(0)},
      {814, {Long(home), Text("no such ability")}, Long(0)},
      {815, {Long(0), Text("x")}, Long(0)},
      {816, {Long(1), Long(0), Text("x")}, Long(0)},
      {817, {Long(1), Long(0), Text("x")}, Long(0)},
  };
  Expect_Results(cases);
  EXPECT_EQ(Call(806, {Long(home), Long(item)}).Get_Three_Reals(),
            (std::array<double, 3>{0, 0, 0}));
  // The queue fills the rates itself, and 811 must give the same three values in the same order.
  TResource_Amounts rates{};
  Queue().Get_Base_Rate(rates);
  EXPECT_EQ(Call(811, {Long(home)}).Get_Three_Reals(),
            (std::array<double, 3>{double(rates[0]), double(rates[1]), double(rates[2])}));
  // The refused calls in the table left nothing behind: the first order is still alone in the
  // queue.
  EXPECT_EQ(Queue().Count(), 1);

  // The item numbers fill the list; the result stays false.
  ASSERT_TRUE(Call(801, {Long(home), Long(Design), Long(100000)}).Get_Boolean());
  // A count that is too large is lowered, not refused: 100000 becomes 64000. The new order also
  // stays an item of its own and is not merged with the earlier one for the same design.
  EXPECT_EQ(Queue().Get_Item(2)->Count, 64000);
  // The arguments are kept in a variable because 803 writes the numbers into the list passed to
  // it, and the test reads them from there.
  std::vector<TScript_Constant> arguments{Long(home), Long_List()};
  EXPECT_FALSE(Call(803, arguments).Get_Boolean());
  const TLongintList& numbers = *arguments[1].Get_Long_List();
  ASSERT_EQ(numbers.Count(), 2);
  EXPECT_EQ(numbers.Get_Item(1), item);

  // Of two items sharing a number the later one goes.
  Queue().Get_Item(2)->Set_Number(item);
  EXPECT_TRUE(Call(809, {Long(home), Long(item)}).Get_Boolean());
  ASSERT_EQ(Queue().Count(), 1);
  // The count tells which item is left: 3 belongs to the first order, while the removed one had
  // 64000.
  EXPECT_EQ(Queue().Get_Item(1)->Count, 3);
}

TEST_F(Script_Interface_Queues, FacilitiesAndUpgradesAtTheHomeworld) {
  const std::int32_t home = Home->Id;
  const std::int32_t level = Empire_List->Get_Empire(1)->Get_Research().Get_Facility_Level(Yard);
  Queue().Delete_All_Items();
  // The empire knows the yard; the call answers as the queue does for it.
  std::string reason;
  // The expected answer is taken from the queue just before the call, so both judge the same empty
  // queue.
  const bool allowed =
      Queue().Can_Add_Item(Queue_Item_Facility, Yard, 1, std::uint16_t(level), reason);
  EXPECT_EQ(Call(800, {Long(1), Long(home), Long(Yard)}).Get_Boolean(), allowed);
  // Emptied again because 800 may have added the yard; the upgrade has to be item 1 below.
  Queue().Delete_All_Items();
  // An upgrade of level 0 takes the level the owner has researched.
  ASSERT_TRUE(Call(802, {Long(home), Long(Yard), Long(0)}).Get_Boolean());
  // This reference is last used before the next item is added, so it does not matter whether
  // adding moves the items.
  const TConstruction_Queue_Item& upgrade = *Queue().Get_Item(1);
  EXPECT_EQ(upgrade.Kind, Queue_Item_Upgrade);
  EXPECT_EQ(upgrade.Level, level);
  EXPECT_EQ(Call(813, {Long(home), Long(upgrade.Number)}).Get_Long(), Yard);
  EXPECT_EQ(Call(812, {Long(home), Long(upgrade.Number)}).Get_Long(), 0);

  // The facility goes straight into the queue because 800 may refuse it, and the counts below need
  // it there in either case.
  Queue().Add_Item(Queue_Item_Facility, Yard, 1, 1, false, reason);
  const TConstruction_Queue_Item& facility = *Queue().Get_Item(2);
  EXPECT_EQ(Call(812, {Long(home), Long(facility.Number)}).Get_Long(), Yard);
  // Both texts come from the game's own data, so the lookups by name do not depend on the wording
  // of a data file.
  const std::string name = facility.Get_Name(), ability = Get_Ability_Type_Name(Yard_Ability);
  const std::int32_t system = Home->System;
  struct Case {
    std::uint16_t number;
    std::vector<TScript_Constant> arguments;
    std::int32_t expected;
  };
  // 816 and 817 count for one empire over a whole system. They are expected to match the
  // homeworld's queue alone, which holds as long as empire 1 has no other queue in that system
  // with such items. Asking for empire 2 in the same system gives 0.
  const Case cases[] = {
      {814, {Long(home), Text(ability)}, Queue().Count_Facilities_With_Ability(1, Yard_Ability)},
      {815, {Long(home), Text(name)}, Queue().Count_Facilities_Named(name)},
      {816,
       {Long(1), Long(system), Text(ability)},
       Queue().Count_Facilities_With_Ability(1, Yard_Ability)},
      {817, {Long(1), Long(system), Text(name)}, Queue().Count_Facilities_Named(name)},
      {817, {Long(2), Long(system), Text(name)}, 0},
      {816, {Long(1), Long(system), Text("no such ability")}, 0},
  };
  for (const Case& c : cases) {
    // Copied because the cases are constant, while a call may write into its arguments.
    std::vector<TScript_Constant> arguments = c.arguments;
    EXPECT_EQ(Call(c.number, arguments).Get_Long(), c.expected) << c.number;
  }
  // The counts above would also agree if both were 0; this makes sure the queued facility was
  // found.
  EXPECT_GE(Call(815, {Long(home), Text(name)}).Get_Long(), 1);
}

TEST_F(Script_Interface_Queues, TheSortedQueueListsHoldTheEmpiresQueueObjects) {
  EXPECT_FALSE(Call(848, {Long(9)}).Get_Boolean());
  EXPECT_TRUE(Call(848, {Long(1)}).Get_Boolean());
  TLongintList expected;
  // Taken from the empire itself as the set of ids to expect. Its order may differ from the sorted
  // list, so the ids are looked up and not compared by position.
  Empire_List->Get_Empire(1)->Get_Construction_Queues().Get_Queue_Object_Ids(expected, 9);
  EXPECT_TRUE(Call(850, {}).Get_Boolean());
  EXPECT_TRUE(Call(851, {Long(1), Boolean(true)}).Get_Boolean());
  // List A sorted by name, list B, and neither.
  std::vector<TScript_Constant> arguments{Long(1), Long_List(), Long(0), Boolean(true),
                                          Boolean(false)};
  EXPECT_TRUE(Call(852, arguments).Get_Boolean());
  const TLongintList& list = *arguments[1].Get_Long_List();
  ASSERT_EQ(list.Count(), expected.Count());
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    EXPECT_GT(expected.Index_Of(list.Get_Item(n)), 0);
  // Each name is compared with the one before it, hence the start at 2. Upper case makes the order
  // independent of case, and equal names may follow each other.
  for (std::int32_t n = 2; n <= list.Count(); ++n)
    EXPECT_LE(
        Upper_Case_Text(Space_Object_List->Get_Object_By_ID(list.Get_Item(n - 1))->Get_Name()),
        Upper_Case_Text(Space_Object_List->Get_Object_By_ID(list.Get_Item(n))->Get_Name()));
  // With both lists switched off the call still succeeds, and it empties the list that the call
  // before had filled.
  arguments[3].Set_Boolean(false);
  EXPECT_TRUE(Call(852, arguments).Get_Boolean());
  EXPECT_EQ(arguments[1].Get_Long_List()->Count(), 0);
  EXPECT_FALSE(Call(852, {Long(9), Long_List(), Long(0), Boolean(true)}).Get_Boolean());
  // The lists stay after the run until a script frees them.
  Script_Interface_Clean_Up();
  arguments[3].Set_Boolean(true);
  // The argument is empty from the earlier call, so a full count can only come from the lists that
  // outlived the clean-up.
  Call(852, arguments);
  EXPECT_EQ(arguments[1].Get_Long_List()->Count(), expected.Count());
  EXPECT_TRUE(Call(849, {}).Get_Boolean());
  // The argument still holds the ids of the previous call. Ending at 0 shows that 852 replaces its
  // content once 849 has freed the lists.
  Call(852, arguments);
  EXPECT_EQ(arguments[1].Get_Long_List()->Count(), 0);
}

TEST_F(Script_Interface_Queues, ACompiledScriptQueuesShipsAtItsHomeworld) {
  using namespace script_test;
  Queue().Delete_All_Items();
  TScript_File built;
  Add_Global(built, Script_Type::Long);
  Add_Global(built, Script_Type::Boolean);
  // The ships are queued before the length is read, so global 1 sees the new item and global 2
  // keeps the result of queueing. Long needs its namespace here because Interface_Test offers the
  // same name.
  Add_Function(
      built, "Main", 0, {}, {},
      Block(Set(Global(2), Expr(Fn(Call("Queue_Ships", Script_Call::Interface, 801,
                                        Args(TArg{Expr(script_test::Long(Home->Id))},
                                             TArg{Expr(script_test::Long(Design))},
                                             TArg{Expr(script_test::Long(2))}))))),
            Set(Global(1), Expr(Fn(Call("Queue_Length", Script_Call::Interface, 810,
                                        Args(TArg{Expr(script_test::Long(Home->Id))})))))));
  auto file = Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  EXPECT_TRUE(Global_Value(*file, 2)->Get_Boolean());
  // The length counts items, not ships: one order for two ships gives 1.
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 1);
  ASSERT_EQ(Queue().Count(), 1);
  EXPECT_EQ(Queue().Get_Item(1)->Target_Id, Design);
  EXPECT_EQ(Queue().Get_Item(1)->Count, 2);
}

}  // namespace
