// The end-of-turn pipeline: its step order, its progress and elimination.
#include "turn/EndTurn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

namespace End_Turn_Test {
namespace {

class TEnd_All_Players_Turns_Test : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    for (const std::uint16_t id : {1, 2}) Empire(id).Computer_Controlled = true;
    Add_Ship(1, Add_Design("Warship", {1, 2}), At(1, 1));
    Set_End_Turn_Trace([this](const std::string& step) { Steps.push_back(step); });
  }
  void TearDown() override {
    Set_End_Turn_Trace(nullptr);
    TEnd_Turn_Test::TearDown();
  }
  bool End_Turn() {
    bool game_over = false;
    End_All_Players_Turns(true, game_over);
    return game_over;
  }
  std::ptrdiff_t Position(const std::string& step) const {
    const auto found = std::find(Steps.begin(), Steps.end(), step);
    EXPECT_NE(found, Steps.end()) << step;
    return found - Steps.begin();
  }

  std::vector<std::string> Steps;
};

TEST_F(TEnd_All_Players_Turns_Test, RunsTheNumberedStepsInOrderAndEndsAt98) {
  End_Turn();
  std::vector<std::string> numbered;
  for (const std::string& step : Steps)
    if (!step.empty() && std::isdigit(static_cast<unsigned char>(step[0])))
      numbered.push_back(step);
  std::vector<std::string> expected;
  for (int n = 1; n <= 28; ++n) expected.push_back(std::to_string(n));
  EXPECT_EQ(numbered, expected);
  EXPECT_FLOAT_EQ(End_Turn_Progress, 98.0F);
  EXPECT_FALSE(End_Turn_In_Progress);
}

TEST_F(TEnd_All_Players_Turns_Test, EachEmpireEarnsThenPaysUpkeepThenBuilds) {
  End_Turn();
  for (const std::string id : {"1", "2"}) {
    const auto income = Position("End_Turn_Increase_Points(" + id + ")");
    const auto upkeep = Position("End_Turn_Maintenance(" + id + ")");
    const auto building = Position("End_Turn_Build_Constructions(" + id + ")");
    EXPECT_LT(income, upkeep);
    EXPECT_LT(upkeep, building);
    EXPECT_LT(building, Position("End_Turn_Repair(" + id + ")"));
    EXPECT_LT(Position("End_Turn_Resupply(" + id + ")"), Position("End_Turn_Alliance_Actions"));
  }
  EXPECT_LT(Position("End_Turn_Increase_Points(1)"), Position("End_Turn_Increase_Points(2)"));
  EXPECT_LT(Position("End_Turn_Alliance_Actions"), Position("End_Turn_System_Effects"));
}

// An empty slot advances the progress in the first and third empire loops
// but not in the second, so the bar stops one share short of 98.
TEST_F(TEnd_All_Players_Turns_Test, EmptySlotsAreSkipped) {
  Empire_List->Create_Empire(4)->Computer_Controlled = true;
  End_Turn();
  EXPECT_FLOAT_EQ(End_Turn_Progress, 98.0F - 21.0F / 4);
  EXPECT_EQ(std::count(Steps.begin(), Steps.end(), "End_Turn_Increase_Points(3)"), 0);
}

TEST_F(TEnd_All_Players_Turns_Test, AnEmpireWithNothingLeftGoesOneTurnLater) {
  End_Turn();
  EXPECT_TRUE(Empire(2).Pending_Elimination);
  EXPECT_FALSE(Empire(2).Eliminated);
  EXPECT_FALSE(Empire(1).Pending_Elimination);
  End_Turn();
  EXPECT_TRUE(Empire(2).Eliminated);
  EXPECT_FALSE(Empire(1).Eliminated);
  End_Turn();
  EXPECT_EQ(Empire(2).Score, 0);
}

// The game is over for the caller only from the end of turn after the one
// that ended it, and never when it ended by a victory.
TEST_F(TEnd_All_Players_Turns_Test, GameOverComesTheTurnAfterTheGameEnded) {
  struct TCase {
    bool Ended, By_Victory, Game_Over;
  };
  for (const TCase& c :
       {TCase{false, false, false}, TCase{true, false, true}, TCase{true, true, false}}) {
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_game_over = c.Ended;
    Game_Options->f_victory_conditions_met = c.By_Victory;
    EXPECT_EQ(End_Turn(), c.Game_Over) << c.Ended << c.By_Victory;
  }
  Game_Options.reset();
}

// With no combat to start, only a return from a ground combat asks for the
// end of the turn.
TEST(End_Turn_Ground_Combat_Test, NoneLeftEndsTheTurnOnlyAfterAGroundCombat) {
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  EXPECT_FALSE(EndTurn_Check_For_Ground_Combat_And_Execute(false));
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 0);
  EXPECT_FALSE(EndTurn_Check_For_Ground_Combat_And_Execute(true));
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 12);
  Master_State_Machine.reset();
}

}  // namespace
}  // namespace End_Turn_Test
