// The minister interface functions on a new game: the memory the scripts
// keep in an empire's ministers, and the racial points and starting levels
// a set-up script spends, with the zero results of unknown ids.

#include <algorithm>
#include <array>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_Interface_Results.h"
#include "script/Script_Program.h"
#include "turn/GameOptions.h"

namespace {

using namespace Interface_Test;

// Fixture for tests that call the minister functions by number for empire 1. The tests reach the
// point limits by rewriting two totals in Game_Settings and two levels in Game_Options, which are
// shared globals, so SetUp saves the four values and TearDown puts them back. The Leave helpers
// work a total out backwards from what empire 1 has already spent, which lets a test ask for an
// exact remainder whatever the data files hold.
class Script_Interface_Ministers : public TScript_Interface_Game {
 protected:
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    ASSERT_NE(Empire().Get_Race(), nullptr);
    ASSERT_GE(Racial_Trait_Count, 1);
    ASSERT_GE(Tech_Area_Count, 1);
    Saved_Points = {Game_Settings->Racial_Points_2, Game_Settings->Start_Research_Points_2};
    Saved_Levels = {Game_Options->f_racial_points_level, Game_Options->f_tech_level};
  }
  void TearDown() override {
    Game_Settings->Racial_Points_2 = Saved_Points[0];
    Game_Settings->Start_Research_Points_2 = Saved_Points[1];
    Game_Options->f_racial_points_level = Saved_Levels[0];
    Game_Options->f_tech_level = Saved_Levels[1];
    TScript_Interface_Game::TearDown();
  }
  // Dereferenced without a check, so it can be used from the point where the base SetUp has made
  // the game. Race() also relies on the assertion in SetUp.
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TRace& Race() { return *Empire().Get_Race(); }

  // Racial points of level 2 that leave exactly `left` after the traits
  // chosen so far.
  void Leave_Racial_Points(std::int32_t left) {
    // The cost is read at the moment of the call, so a trait bought later comes out of the
    // remainder. With traits worth 300 and left 50 the total becomes 350.
    Game_Options->f_racial_points_level = 2;
    Game_Settings->Racial_Points_2 = Race().Get_Traits_Cost() + left;
  }
  // Starting technology points of level 2 that leave exactly `left`.
  void Leave_Tech_Points(std::int32_t left) {
    Game_Options->f_tech_level = 2;
    // With a total of 0, the points left are minus what the present levels cost, so the game's own
    // sum is used instead of a second one here. If they cost 1000, now is -1000, and left 7 sets
    // the total to 1007.
    Game_Settings->Start_Research_Points_2 = 0;
    const std::int32_t now = Empire().Get_Research().Get_Tech_Points_Left(0, &Race());
    Game_Settings->Start_Research_Points_2 = left - now;
  }

  // The first trait the race has not chosen that costs something and is
  // the first of its name; 0 when there is none.
  static int Unchosen_Trait() {
    // Scripts buy a trait by name, so a later trait sharing a name would resolve to another
    // number. A cost above 0 is needed for the purchase to show in the points left. The smaller
    // count keeps n inside both the trait table and the race's own list.
    for (int n = 1; n <= std::min(Racial_Trait_Count, Race().Trait_Count()); ++n)
      if (Race().Get_Trait(n) == 0 && Get_Racial_Trait(n)->Cost > 0 &&
          Find_First_Racial_Trait(Get_Racial_Trait(n)->Name) == n)
        return n;
    return 0;
  }

  std::array<std::int32_t, 2> Saved_Points{};
  std::array<std::uint8_t, 2> Saved_Levels{};
};

TEST_F(Script_Interface_Ministers, EveryFunctionAnswersForTheEmpireAndZeroForUnknownIds) {
  const int chosen = Unchosen_Trait();
  ASSERT_NE(chosen, 0);
  const TRacial_Trait& trait = *Get_Racial_Trait(chosen);
  const TEmpire_Research& research = Empire().Get_Research();
  const std::int32_t areas = Tech_Area_Count;
  // The budget equals the price, so function 1200 goes from the price to 0 once 1202 has bought
  // the trait.
  Leave_Racial_Points(trait.Cost);
  Leave_Tech_Points(7);
  // Rows depend on the ones before them, while the expected strings are computed here, before the
  // first call. A write to text 21 or to position 0 answers true yet keeps nothing, as the empty
  // reads after it show.
  std::vector<TCall> calls{
      // The memory: state, texts and numbers, lengthened up to a position.
      {1101, {Long(1), Long(42), Text("expanding")}, "true"},
      {1100, {Long(1)}, "42"},
      {1102, {Long(1), Long(3), Long(5), Text("fifth")}, "true"},
      {1103, {Long(1), Long(3), Long(5)}, "'fifth'"},
      {1103, {Long(1), Long(3), Long(4)}, "''"},
      {1103, {Long(1), Long(3), Long(6)}, "''"},
      {1102, {Long(1), Long(21), Long(1), Text("lost")}, "true"},
      {1103, {Long(1), Long(21), Long(1)}, "''"},
      {1102, {Long(1), Long(2), Long(0), Text("lost")}, "true"},
      {1103, {Long(1), Long(2), Long(0)}, "''"},
      {1104, {Long(1), Long(20), Long(2), Long(-9)}, "true"},
      {1105, {Long(1), Long(20), Long(2)}, "-9"},
      {1105, {Long(1), Long(20), Long(1)}, "0"},
      {1105, {Long(1), Long(0), Long(1)}, "0"},
      // A computer empire's ministers are all on, whatever the name.
      {1106, {Long(1), Text("no such minister")}, "true"},
      // Racial points: exactly enough buys the trait, then none are left.
      {1200, {Long(1)}, std::to_string(trait.Cost)},
      {1201, {Text(trait.Name)}, std::to_string(trait.Cost)},
      {1201, {Text("no such trait")}, "0"},
      {1202, {Long(1), Text(trait.Name)}, "true"},
      {1200, {Long(1)}, "0"},
      {1202, {Long(1), Text("no such trait")}, "false"},
      // Technology.
      {1203, {Long(1)}, "7"},
      {1204, {Long(1), Long(1)}, std::to_string(research.Get_Tech_Level(1))},
      {1205,
       {Long(1), Long(1), Long(2)},
       std::to_string(Interface_Whole(research.Get_Level_Cost(1, 2)))},
      {1204, {Long(1), Long(0)}, "0"},
      {1204, {Long(1), Long(areas + 1)}, "0"},
      {1206, {Long(1), Long(areas + 1), Long(1)}, "false"},
      {1206, {Long(1), Long(1), Long(-1)}, "false"},
      // Unknown empires change nothing and answer zero.
      {1100, {Long(9)}, "0"},
      {1101, {Long(9), Long(1), Text("x")}, "false"},
      {1102, {Long(0), Long(1), Long(1), Text("x")}, "false"},
      {1103, {Long(9), Long(3), Long(5)}, "''"},
      {1104, {Long(9), Long(1), Long(1), Long(1)}, "false"},
      {1105, {Long(70000), Long(20), Long(2)}, "0"},
      {1106, {Long(9), Text("x")}, "false"},
      {1200, {Long(9)}, "0"},
      {1202, {Long(9), Text(trait.Name)}, "false"},
      {1203, {Long(9)}, "0"},
      {1204, {Long(9), Long(1)}, "0"},
      {1205, {Long(9), Long(1), Long(1)}, "0"},
      {1206, {Long(9), Long(1), Long(1)}, "false"},
  };
  Call_All(calls);
  EXPECT_EQ(Race().Get_Trait(chosen), 1);
  // Still the text empire 1 was given, so the refused write for empire 9 did not land here.
  EXPECT_EQ(Empire().Get_Ministers().Script_State_Text, "expanding");
  // Writing position 5 lengthened the list to five entries, and reading position 6 did not
  // lengthen it further.
  EXPECT_EQ(Empire().Get_Ministers().Script_Texts[3].size(), 5u);
}

TEST_F(Script_Interface_Ministers, AStartingLevelStaysOnlyWithinThePoints) {
  // The first area the race may raise, and what its next level costs.
  TEmpire_Research& research = Empire().Get_Research();
  int area = 1;
  while (area <= Tech_Area_Count && !research.Is_Area_Allowed(area, &Race())) ++area;
  // The search ends one past the last area when none is allowed.
  ASSERT_LE(area, Tech_Area_Count);
  // A copy, so that it still holds the starting level after a successful call.
  const std::uint16_t level = research.Get_Tech_Level(area);
  const std::int32_t cost = Interface_Whole(research.Get_Level_Cost(area, level + 1));
  // At a cost of 0 there would be no total that is one point short.
  ASSERT_GT(cost, 0);

  // One point short: the call must refuse and leave both the level and the points as they were.
  Leave_Tech_Points(cost - 1);
  EXPECT_FALSE(Call(1206, {Long(1), Long(area), Long(level + 1)}).Get_Boolean());
  EXPECT_EQ(research.Get_Tech_Level(area), level);
  EXPECT_EQ(Call(1203, {Long(1)}).Get_Long(), cost - 1);

  // Exactly enough: the limit itself is allowed, and nothing is left.
  Leave_Tech_Points(cost);
  EXPECT_TRUE(Call(1206, {Long(1), Long(area), Long(level + 1)}).Get_Boolean());
  EXPECT_EQ(research.Get_Tech_Level(area), level + 1);
  EXPECT_EQ(Call(1203, {Long(1)}).Get_Long(), 0);
}

TEST_F(Script_Interface_Ministers, TheMemoryOfOneRunIsThereInTheNext) {
  using namespace script_test;
  TScript_File built;
  Add_Global(built, Script_Type::String);
  // Main copies position 5 of text 2 of empire 1 into the global, where the test can read it after
  // the run.
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Fn(Call("Read_Text", Script_Call::Interface, 1103,
                                                 Args(TArg{Expr(script_test::Long(1))},
                                                      TArg{Expr(script_test::Long(2))},
                                                      TArg{Expr(script_test::Long(5))})))))));
  EXPECT_TRUE(
      Interface_Test::Call(1102, {Interface_Test::Long(1), Interface_Test::Long(2),
                                  Interface_Test::Long(5), Interface_Test::Text("remembered")})
          .Get_Boolean());
  // Ends the run between the write and the script's read, so the text has to come from the empire
  // and not from anything held for one run.
  Script_Interface_End_Run();
  auto file = Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  EXPECT_EQ(Global_Value(*file, 1)->Get_String(), "remembered");
}

}  // namespace
