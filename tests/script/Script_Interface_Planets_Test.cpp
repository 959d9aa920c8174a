// The planet interface functions on a new game: what they read of the
// homeworld of empire 1 and of a free planet, what they change, and the
// zero results of unknown ids.

#include <vector>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_Interface_Test_Cases.h"

namespace {

using namespace Interface_Test;

// Calls the planet functions by number and compares their results with what the planet objects
// report. SetUp starts the game of the base fixture, then finds the homeworld of empire 1 and the
// first planet without an owner, and both tests work on these two. The first test runs a table of
// calls against values read from the objects. The second changes the homeworld step by step, so a
// step often starts from the values that earlier steps left.
class Script_Interface_Planets : public TScript_Interface_Game {
 protected:
  // The fatal check at the end keeps a test body from running with a null planet, as the bodies
  // dereference both pointers without asking.
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    Home = Find_Homeworld(1);
    for (int n = 1; n <= Space_Object_List->Get_Count() && !Free; ++n) {
      TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
      if (object->Get_Kind() == Space_Object_Kind::Planet && !object->Get_Planet_Owner())
        Free = object;
    }
    ASSERT_TRUE(Home && Free);
  }
  // Valid for the homeworld alone: the free planet is chosen because it has no owner record, so
  // the same dereference would fail there.
  TPlanet_Owner& Colony() const { return *Home->Get_Planet_Owner(); }
  // The first population group's anger.
  std::int32_t Anger() const { return Colony().Cargo.Get_Item(1)->Population()->Happiness; }

  TSpace_Object* Home = nullptr;
  // Null is also the signal for the search in SetUp to go on, so this must start as null.
  TSpace_Object* Free = nullptr;
};

TEST_F(Script_Interface_Planets, ReadsAnswerForTheHomeworldAndZeroForUnknownIds) {
  const std::int32_t home = Home->Id, free = Free->Id;
  // The expected values are read while the table is built, before the first call runs. Row 523
  // expects the complement of the average happiness, so an average of 30 gives 100 - 30 = 70. Row
  // 510 is the odd one among the unknown ids: it answers true for a missing object and for a
  // planet without a colony.
  const TCall_Case cases[] = {
      {500, {Long(home)}, Text(Colony().Colony_Type)},
      {500, {Long(free)}, Text("")},
      {508, {Long(1), Long(home)}, Boolean(true)},
      {509, {Long(home)}, Long(Home->Get_Population())},
      {510, {Long(home)}, Boolean(Colony().Cargo.Has_Race_Without_Ability_116())},
      {517, {Long(home)}, Long(Home->Get_Physical_Type())},
      {518, {Long(home)}, Long(Home->Get_Atmosphere())},
      {519, {Long(home)}, Boolean(false)},
      {520, {Long(home)}, Text(Home->Get_Planet_Size_Name())},
      {521, {Long(home), Long(1)}, Boolean(true)},
      {522, {Long(home)}, Long(Colony().Get_Colony_Type_Number())},
      {523, {Long(home)}, Long(100 - Colony().Cargo.Get_Average_Happiness())},
      {524, {Long(home)}, Real(Home->Get_Conditions())},
      {525, {Long(home)}, Boolean(false)},
      // Unknown objects, empires and colonies.
      {500, {Long(0)}, Text("")},
      {501, {Long(free), Text("Outpost")}, Boolean(false)},
      {508, {Long(9), Long(home)}, Boolean(false)},
      {508, {Long(1), Long(0)}, Boolean(false)},
      {509, {Long(free)}, Long(0)},
      {510, {Long(0)}, Boolean(true)},
      {510, {Long(free)}, Boolean(true)},
      {517, {Long(0)}, Long(0)},
      {518, {Long(0)}, Long(0)},
      {519, {Long(free)}, Boolean(false)},
      {520, {Long(0)}, Text("")},
      {521, {Long(home), Long(9)}, Boolean(false)},
      {522, {Long(free)}, Long(0)},
      {523, {Long(free)}, Long(0)},
      {524, {Long(0)}, Real(0)},
      {525, {Long(free)}, Boolean(false)},
  };
  Expect_Results(cases);
  // The table compares two readings of the same game, so zero on both sides would pass. These two
  // checks make sure the homeworld gives real values.
  EXPECT_GT(Call(509, {Long(home)}).Get_Long(), 0);
  EXPECT_FALSE(Call(520, {Long(home)}).Get_String().empty());
}

TEST_F(Script_Interface_Planets, ChangesReachTheColonyAndUnknownIdsChangeNothing) {
  const std::int32_t home = Home->Id;
  // Unknown ids: true where the result is always true, and nothing moves.
  const std::int32_t population = Home->Get_Population(), anger = Anger();
  // A copy of the text, not a reference, so that it still holds the old type when compared after
  // the calls.
  const std::string type = Colony().Colony_Type;
  // One argument list serves all six functions, although some need less: 512 is called with the
  // planet alone further down.
  for (std::uint16_t number : {511, 512, 513, 514, 515, 516})
    EXPECT_TRUE(Call(number, {Long(0), Long(5), Long(1)}).Get_Boolean()) << number;
  EXPECT_FALSE(Call(501, {Long(0), Text("Outpost")}).Get_Boolean());
  EXPECT_EQ(Home->Get_Population(), population);
  EXPECT_EQ(Anger(), anger);
  EXPECT_EQ(Colony().Colony_Type, type);

  EXPECT_TRUE(Call(501, {Long(home), Text("Outpost")}).Get_Boolean());
  EXPECT_EQ(Call(500, {Long(home)}).Get_String(), "Outpost");

  // The colony type only rises, and only to a type the owner lists.
  TEmpire_Colony_Types& types = Empire_List->Get_Empire(1)->Get_Colony_Types();
  // The next steps ask for type 2, so the owner must list at least two types.
  ASSERT_GE(types.Get_Count(), 2);
  Call(511, {Long(home), Long(2)});
  EXPECT_EQ(Colony().Colony_Type, types.Get_Name(2));
  Call(511, {Long(home), Long(1)});
  EXPECT_EQ(Call(522, {Long(home)}).Get_Long(), 2);

  // Removing people below 1, none at 0, growing from 1 on.
  Call(515, {Long(home), Long(0)});
  EXPECT_EQ(Home->Get_Population(), population);
  // Three are taken away next and someone must remain for the growth step: a population of 4
  // leaves 1.
  ASSERT_GT(population, 3);
  Call(515, {Long(home), Long(-3)});
  EXPECT_EQ(Home->Get_Population(), population - 3);
  // Growth starts from the reduced number and stops at the planet's maximum: 50 falls to 47 and
  // then rises to 49, unless the maximum is lower.
  Call(515, {Long(home), Long(2)});
  EXPECT_EQ(Home->Get_Population(), std::min(population - 1, Home->Get_Maximum_Population()));

  // A homeworld's anger rises to 80 at most.
  Call(516, {Long(home), Long(10)});
  // An anger of 75 would reach 85 and is held at 80. The following call to 512 needs no amount and
  // ends at 80 from any start this step leaves.
  EXPECT_EQ(Anger(), std::min(anger + 10, 80));
  Call(512, {Long(home)});
  EXPECT_EQ(Anger(), 80);

  Call(513, {Long(home), Real(-100)});
  // Conditions stop at 0.1, not at 0. The result is narrowed to float because 0.1 has different
  // nearest values in single and double precision.
  EXPECT_FLOAT_EQ(static_cast<float>(Call(524, {Long(home)}).Get_Real()), 0.1f);

  const std::int32_t resource = Home->Get_Resource_Value(2);
  // The amount comes before the resource number. A value of 3 lowered by 5 ends at 0, not at -2.
  Call(514, {Long(home), Long(-5), Long(2)});
  EXPECT_EQ(Home->Get_Resource_Value(2), std::max(resource - 5, 0));
}

}  // namespace
