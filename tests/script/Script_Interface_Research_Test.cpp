// The research and intelligence interface functions on a new game: empire
// 1's tech areas and their percentages, its intelligence aimed at empire 2,
// the focus areas, a compiled script that shares out research, and the zero
// results of unknown empires, areas and targets.

#include <vector>

#include "Script_Program.h"
#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Research.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_TechArea.h"
#include "script/Script_Interface_Test_Cases.h"
#include "turn/GameOptions.h"

namespace {

using namespace Interface_Test;

// Calls the research and intelligence functions by number and compares the answers with the
// objects of empire 1. SetUp picks two open tech areas, A and B, so that the research tests do not
// depend on particular area numbers. The table tests set known values first and check that calls
// with unknown ids leave them alone. The step tests go through shares and points in order, each
// step building on the last. The final test shares out research from a script that it builds and
// runs.
class Script_Interface_Research : public TScript_Interface_Game {
 protected:
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    // Two areas empire 1 may research and has not completed.
    for (int area = 1; area <= Tech_Area_Count && B == 0; ++area) {
      // Areas closed to the race or already completed are passed over. The first match goes to A
      // and the second to B, which ends the loop, so A is below B.
      if (!Research().Is_Area_Allowed(area, Empire().Get_Race()) ||
          Research().Is_Area_Complete(area))
        continue;
      (A == 0 ? A : B) = area;
    }
    // B is filled only after A, so this one check covers both.
    ASSERT_NE(B, 0);
    ASSERT_GE(Intel_Focus_Area_Count, 1);
  }
  // The empire is fetched from the list at each use without a null check, so these helpers work
  // only after the base SetUp has started a game.
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Research& Research() { return Empire().Get_Research(); }
  static TEmpire_Intelligence& Intelligence() { return Empire().Get_Intelligence(); }

  // 0 means not found yet; SetUp relies on it to decide which of the two to fill.
  int A = 0, B = 0;
};

TEST_F(Script_Interface_Research, ResearchCallsAnswerForTheEmpireAndZeroForUnknownIds) {
  Research().Clear_Allocations_And_Points();
  // The points were cleared just before, so 7.5 is the whole sum that 2110 must give. It is exact
  // in binary and can be compared without a tolerance.
  Research().Add_Points(A, 7.5);
  const double cost = Research().Get_Level_Cost(A, Research().Get_Tech_Level(A) + 1);
  ASSERT_GT(cost, 0);
  // Areas are numbered from 1 to the count, so this is the first number past the end.
  const std::int32_t beyond = Tech_Area_Count + 1;
  // The levels, shares and cost are read from the research object while the table is built. The
  // unknown cases try both ends of the area range, 0 and one past the last, and an empire number
  // below 0.
  const TCall_Case cases[] = {
      {2100, {Long(1), Long(A)}, Boolean(true)},
      {2101, {Long(1), Long(A)}, Boolean(false)},
      {2102, {Long(1), Long(A)}, Long(Research().Get_Tech_Level(A))},
      {2103, {Long(1)}, Long(Research().Get_Total_Points_Allocated())},
      {2104, {Long(1), Long(A)}, Long(Research().Get_Allocation(A))},
      {2107, {Long(1), Long(A)}, Real(cost)},
      {2109, {Long(1)}, Boolean(false)},
      {2110, {Long(1), Long(A)}, Real(7.5)},
      // Unknown empires and areas.
      {2100, {Long(9), Long(A)}, Boolean(false)},
      {2100, {Long(1), Long(0)}, Boolean(false)},
      {2100, {Long(1), Long(beyond)}, Boolean(false)},
      {2101, {Long(9), Long(A)}, Boolean(false)},
      {2102, {Long(1), Long(beyond)}, Long(0)},
      {2103, {Long(9)}, Long(0)},
      {2104, {Long(9), Long(A)}, Long(0)},
      {2105, {Long(9), Long(A), Long(10)}, Boolean(false)},
      {2105, {Long(1), Long(0), Long(10)}, Boolean(false)},
      {2106, {Long(9)}, Boolean(false)},
      {2107, {Long(1), Long(0)}, Real(0)},
      {2108, {Long(9), Long(A), Real(5)}, Boolean(false)},
      {2108, {Long(1), Long(beyond), Real(5)}, Boolean(false)},
      {2109, {Long(-1)}, Boolean(false)},
      {2110, {Long(1), Long(beyond)}, Real(0)},
  };
  Expect_Results(cases);
  // The calls to 2108 with an unknown empire or area must not have added their 5 points to this
  // area.
  EXPECT_EQ(Research().Get_Points(A), 7.5);
}

TEST_F(Script_Interface_Research, PercentagesNeverShareOutMoreThanTheWhole) {
  // Clears the shares, so the steps below start from a total of 0.
  EXPECT_TRUE(Call(2106, {Long(1)}).Get_Boolean());
  EXPECT_EQ(Call(2103, {Long(1)}).Get_Long(), 0);
  // The order matters, as each step meets the shares left by the one before. With A at 80, B asks
  // for 40 and gets 100 - 80 = 20. A may then take 50, since B leaves it 80. B asks for 70 and
  // gets 100 - 50 = 50. A lowered request still returns true; only one outside 0 to 100 returns
  // false.
  struct {
    int Area;
    std::int32_t Asked;
    bool Result;
    std::int32_t Set;
  } const steps[] = {
      {A, 80, true, 80},    // room enough
      {B, 40, true, 20},    // lowered to what the other areas leave
      {B, 101, false, 20},  // beyond 100: refused, nothing changes
      {B, -1, false, 20},   // below 0 likewise
      {A, 50, true, 50},    // the area's own share does not count against it
      {B, 70, true, 50},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Call(2105, {Long(1), Long(step.Area), Long(step.Asked)}).Get_Boolean(), step.Result)
        << step.Area << " " << step.Asked;
    EXPECT_EQ(Call(2104, {Long(1), Long(step.Area)}).Get_Long(), step.Set)
        << step.Area << " " << step.Asked;
  }
  EXPECT_EQ(Call(2103, {Long(1)}).Get_Long(), 100);
  // Shares that already exceed the whole leave no room, never a wrapped share.
  Research().Set_Allocation(A, 90);
  // Set on the research object because 2105 would have cut the second share to 10. Together they
  // make 180, so the room left is 100 - 180 = -80, which has to count as 0. The request for 10
  // then succeeds with a share of 0.
  Research().Set_Allocation(B, 90);
  // The lowest area that is neither A nor B: 3 for areas 1 and 2, 2 for areas 1 and 5, and 1 if A
  // is higher. This works only because A is below B.
  const int other = A == 1 ? (B == 2 ? 3 : 2) : 1;
  EXPECT_TRUE(Call(2105, {Long(1), Long(other), Long(10)}).Get_Boolean());
  EXPECT_EQ(Research().Get_Allocation(other), 0);
  // Points are added, never below 0.
  EXPECT_TRUE(Call(2108, {Long(1), Long(A), Real(4.25)}).Get_Boolean());
  EXPECT_TRUE(Call(2108, {Long(1), Long(A), Real(1.5)}).Get_Boolean());
  // 4.25 + 1.5 = 5.75, which needs the area to hold no points before the first of the two calls.
  // The amounts are exact in binary, so plain equality is enough.
  EXPECT_EQ(Call(2110, {Long(1), Long(A)}).Get_Real(), 5.75);
  // A whole number where a real is read counts as its value.
  EXPECT_TRUE(Call(2108, {Long(1), Long(A), Long(2)}).Get_Boolean());
  EXPECT_EQ(Call(2110, {Long(1), Long(A)}).Get_Real(), 7.75);
  // 7.75 - 10 would be -2.25; the points stop at 0 and the call still returns true.
  EXPECT_TRUE(Call(2108, {Long(1), Long(A), Real(-10)}).Get_Boolean());
  EXPECT_EQ(Call(2110, {Long(1), Long(A)}).Get_Real(), 0);
}

TEST_F(Script_Interface_Research, IntelligenceCallsAnswerForTheEmpireAndZeroForUnknownIds) {
  // Starts from a clean state, so the share of 30 set next is the only one and 2208 must answer
  // 100 - 30 = 70.
  Intelligence().Reset();
  Intelligence().Set_Allocation(2, 30);
  Intelligence().Set_Focus(2, 1);
  Intelligence().Set_Target_Points(2, 12.75);
  Intelligence().Set_Defence_Points(8.5);
  const std::string& focus = Get_Intel_Focus_Area(1)->Name;
  // Points are held as reals but read as whole numbers with the fraction dropped: 12.75 gives 12
  // and 8.5 gives 8. Area names are found regardless of case. Unknown ids do not all give false:
  // 2201, 2203 and 2205 return true even then, while 2211, 2212, 2214 and 2215 return false. The
  // target 70000 does not fit in 16 bits and would turn into 4464 if it were cut down.
  const TCall_Case cases[] = {
      {2200, {Long(1)}, Long(100)},
      {2202, {Long(1), Long(2)}, Long(30)},
      {2204, {Long(1), Long(2)}, Long(1)},
      {2206, {Text(Upper_Case_Text(focus))}, Long(Find_Intel_Focus_Area(focus))},
      {2207, {Long(1)}, Text(focus)},
      {2208, {Long(1)}, Long(70)},
      {2209, {}, Boolean(true)},
      {2209, {Long(9), Text("any")}, Boolean(true)},
      {2210, {Long(1), Long(2)}, Long(12)},
      {2213, {Long(1)}, Long(8)},
      {2216, {Long(1), Text("no such key")}, Long(0)},
      // Unknown empires, targets, areas and names.
      {2200, {Long(9)}, Long(0)},
      {2201, {Long(9)}, Boolean(true)},
      {2202, {Long(9), Long(2)}, Long(0)},
      {2202, {Long(1), Long(9)}, Long(0)},
      {2203, {Long(9), Long(2), Long(10)}, Boolean(true)},
      {2203, {Long(1), Long(9), Long(10)}, Boolean(true)},
      {2204, {Long(1), Long(70000)}, Long(0)},
      {2205, {Long(1), Long(9), Long(2)}, Boolean(true)},
      {2206, {Text("no such area")}, Long(0)},
      {2206, {}, Long(0)},
      {2207, {Long(0)}, Text("")},
      {2207, {Long(Intel_Focus_Area_Count + 1)}, Text("")},
      {2208, {Long(9)}, Long(0)},
      {2210, {Long(1), Long(0)}, Long(0)},
      {2211, {Long(9), Long(2), Long(5)}, Boolean(false)},
      {2211, {Long(1), Long(9), Long(5)}, Boolean(false)},
      {2212, {Long(9), Long(5)}, Boolean(false)},
      {2213, {Long(9)}, Long(0)},
      {2214, {Long(9), Long(5)}, Boolean(false)},
      {2215, {Long(9), Long(1)}, Boolean(false)},
      {2216, {Long(1), Text("")}, Long(0)},
      {2216, {Long(9), Text("no such key")}, Long(0)},
  };
  Expect_Results(cases);
  // The unknown ids changed nothing.
  EXPECT_EQ(Intelligence().Get_Allocation(2), 30);
  EXPECT_EQ(Intelligence().Get_Focus(2), 1);
  // The fraction is still there, so reading through 2210 dropped it only from the result.
  EXPECT_EQ(Intelligence().Get_Target_Points(2), 12.75);
}

TEST_F(Script_Interface_Research, IntelligenceIsSetAndSpreadWhereTheGameAllowsIt) {
  EXPECT_TRUE(Call(2201, {Long(1)}).Get_Boolean());
  EXPECT_EQ(Call(2208, {Long(1)}).Get_Long(), 100);
  EXPECT_FALSE(Call(2212, {Long(1), Long(10)}).Get_Boolean());  // no target has points

  EXPECT_TRUE(Call(2203, {Long(1), Long(2), Long(30)}).Get_Boolean());
  EXPECT_TRUE(Call(2203, {Long(1), Long(3), Long(20)}).Get_Boolean());
  EXPECT_TRUE(Call(2205, {Long(1), Long(2), Long(1)}).Get_Boolean());
  EXPECT_TRUE(Call(2211, {Long(1), Long(2), Long(12)}).Get_Boolean());
  // The shares of 30 and 20 leave 50 of the 100.
  EXPECT_EQ(Call(2208, {Long(1)}).Get_Long(), 50);
  EXPECT_EQ(Call(2204, {Long(1), Long(2)}).Get_Long(), 1);
  // Ten points spread over the two targets with a percentage.
  EXPECT_TRUE(Call(2212, {Long(1), Long(10)}).Get_Boolean());
  // The points are split evenly and not by percentage: each of the two targets gets 5, although
  // their shares are 30 and 20. Target 2 already had 12 and ends at 17.
  EXPECT_EQ(Intelligence().Get_Target_Points(2), 17);
  EXPECT_EQ(Intelligence().Get_Target_Points(3), 5);
  EXPECT_TRUE(Call(2214, {Long(1), Long(40)}).Get_Boolean());
  EXPECT_EQ(Call(2213, {Long(1)}).Get_Long(), 40);
  // Result codes: odd a success, even a failure, of kind (code + 1) / 2.
  for (std::int32_t code : {1, 2, 6, 7, 0})
    EXPECT_TRUE(Call(2215, {Long(1), Long(code)}).Get_Boolean()) << code;
  // Codes 1 and 2 both belong to kind 1, as (2 + 1) / 2 is 1 in whole numbers: one success in two
  // results. Code 6 is a failure of kind 3, hence none in one. Code 7 falls to kind 4 and leaves
  // these two texts alone.
  EXPECT_EQ(Intelligence().Get_Success_Text(1), "1 / 2");
  EXPECT_EQ(Intelligence().Get_Success_Text(3), "0 / 1");

  // With the game's intelligence off nothing changes.
  Game_Options->Set_Rule_Switch(10, false);
  // The result does not tell whether anything changed: with the switch off 2203, 2205, 2214 and
  // 2215 still return true, while 2211 and 2212 return false. The stored values are therefore
  // checked afterwards against those set before.
  EXPECT_TRUE(Call(2203, {Long(1), Long(2), Long(60)}).Get_Boolean());
  EXPECT_TRUE(Call(2205, {Long(1), Long(2), Long(2)}).Get_Boolean());
  EXPECT_FALSE(Call(2211, {Long(1), Long(2), Long(99)}).Get_Boolean());
  EXPECT_FALSE(Call(2212, {Long(1), Long(10)}).Get_Boolean());
  EXPECT_TRUE(Call(2214, {Long(1), Long(3)}).Get_Boolean());
  EXPECT_TRUE(Call(2215, {Long(1), Long(1)}).Get_Boolean());
  EXPECT_EQ(Intelligence().Get_Allocation(2), 30);
  EXPECT_EQ(Intelligence().Get_Focus(2), 1);
  EXPECT_EQ(Intelligence().Get_Target_Points(2), 17);
  EXPECT_EQ(Intelligence().Get_Defence_Points(), 40);
  EXPECT_EQ(Intelligence().Get_Success_Text(1), "1 / 2");
  // The switch belongs to the global game options, so it is turned on again. The checks above do
  // not stop the test when they fail, so this line is still reached.
  Game_Options->Set_Rule_Switch(10, true);
}

TEST_F(Script_Interface_Research, ACompiledScriptSharesOutItsResearch) {
  namespace st = script_test;
  const auto value = [](std::int32_t n) { return st::TArg{st::Expr(st::Long(n))}; };
  // The name of the call is made from its number, for example f2105, so the script needs no
  // separate list of names.
  const auto call = [](std::uint16_t number, std::vector<st::TArg> args) {
    return st::Call("f" + std::to_string(number), Script_Call::Interface, number, std::move(args));
  };
  TScript_File built;
  // Globals are numbered in the order they are added: 1 and 2 take the results of the two share
  // calls, 3 the total.
  for (int n = 1; n <= 3; ++n)
    st::Add_Global(built, n == 3 ? Script_Type::Long : Script_Type::Boolean);
  // 2106 stands as a line of its own because its result is not needed, but it must come first so
  // that old shares take no room. A then gets its 60, B asks for 70 and gets the remaining 40, and
  // the total read last is 100.
  st::Add_Function(
      built, "Main", 0, {}, {},
      st::Block(st::Call_Line(call(2106, st::Args(value(1)))),
                st::Set(st::Global(1),
                        st::Expr(st::Fn(call(2105, st::Args(value(1), value(A), value(60)))))),
                st::Set(st::Global(2),
                        st::Expr(st::Fn(call(2105, st::Args(value(1), value(B), value(70)))))),
                st::Set(st::Global(3), st::Expr(st::Fn(call(2103, st::Args(value(1))))))));
  auto file = st::Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  EXPECT_TRUE(st::Global_Value(*file, 1)->Get_Boolean());
  // True although B received less than it asked for; only the allocation checked below shows the
  // cut.
  EXPECT_TRUE(st::Global_Value(*file, 2)->Get_Boolean());
  EXPECT_EQ(st::Global_Value(*file, 3)->Get_Long(), 100);
  EXPECT_EQ(Research().Get_Allocation(A), 60);
  EXPECT_EQ(Research().Get_Allocation(B), 40);
}

}  // namespace
