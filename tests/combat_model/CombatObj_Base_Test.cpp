// The piece base and its time step: a piece whose game object is gone,
// damage percentages, direction sectors, the combat-area clamp, the hit
// record, the timed take-over, the warp effect, drift and the automatic
// timers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat_model/Combat_Test_Objects.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"

namespace {

using namespace Combat_Piece_Kind;

// The tests drive single combat pieces directly, without running a whole combat. The fixture sets
// up the global combat values before each test and clears them afterwards, together with the
// object lists a test may have made. Time passes only when a test calls a step method with its own
// number of milliseconds, which makes the results exact. Most tests walk a small table of cases;
// those that switch on a replay set its global id back to 0 themselves.
class Combat_Piece_Base : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running, so no test works on half-prepared
    // globals.
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
  }
};

TEST_F(Combat_Piece_Base, APieceWhoseObjectIsGoneAnswersEmptyAndKeepsItsPlace) {
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TPlanet planet;
  planet.Set_Name("Aurel");
  const std::int32_t id = Space_Object_List->Add_Object(planet, true);
  TCombat_Draw_Object piece(Planet);
  // The piece is tied to the object by id, which is what lets the object disappear while the piece
  // lives on.
  piece.Attach_Space_Object(id);
  piece.Set_Position({12, -7, 0});
  std::string name;
  piece.Get_Name(name);
  EXPECT_EQ(name, "Aurel");
  EXPECT_EQ(piece.Object_Kind, Space_Object_Kind::Planet);
  EXPECT_TRUE(piece.Has_Name_Label);
  // Removal takes two steps: the object is marked first and leaves the list only with the deletion
  // that follows.
  Space_Object_List->Mark_Object_For_Deletion(id);
  ASSERT_TRUE(Space_Object_List->Delete_Marked_Objects());
  // The refresh lets the piece notice the loss, so it comes before the questions below.
  piece.Refresh_Space_Object();
  piece.Get_Name(name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(piece.Get_Shields(), 0);
  EXPECT_EQ(piece.Get_Current_Structure(), 0);
  EXPECT_EQ(piece.Get_Total_Hit_Points(), 0);
  EXPECT_EQ(piece.Get_Supplies(), 0);
  EXPECT_EQ(piece.Get_Damage_Percent(), 0);
  EXPECT_EQ(piece.Get_Display_Colour(), Display_Colour_White);
  // The position is the piece's own and was not read from the planet, so it outlasts it.
  EXPECT_EQ(piece.Position, (TVector3{12, -7, 0}));
  EXPECT_FALSE(piece.Can_Retreat());
}

TEST_F(Combat_Piece_Base, DamagePercentTruncatesWhatIsLeftAndStaysWithinBounds) {
  struct Case {
    float maximum, current;
    std::int32_t percent;
  };
  // What is left is cut to a whole percent before it is taken from 100: 995 of 1000 is 99.5, cut
  // to 99, so the damage is 1, and 1 of 3 leaves 33, so 67. A maximum of 0 or less counts as
  // undamaged, while 150 of 100 and -10 of 100 stop at 0 and 100.
  const Case cases[] = {{100, 100, 0},   {0, 0, 0},      {-5, 3, 0},     {100, 0, 100},
                        {1000, 995, 1},  {1000, 994, 1}, {1000, 989, 2}, {100, 150, 0},
                        {100, -10, 100}, {3, 1, 67}};
  for (const Case& c : cases) {
    TTest_Piece piece(Ship);
    piece.Maximum = c.maximum;
    piece.Current = c.current;
    EXPECT_EQ(piece.Get_Damage_Percent(), c.percent) << c.current << " of " << c.maximum;
  }
}

TEST_F(Combat_Piece_Base, DirectionSectorsTurnFromTheHeadingAndBoundariesGoLater) {
  // Heading 0 faces +y: ahead (0, 1), behind (0, -1).
  struct Case {
    float x, y;
    std::int32_t sector;
  };
  // With this value for x and y a point lies exactly on a diagonal, one unit away, which is the
  // border between two sectors.
  const float r = std::sqrt(0.5f);
  const Case cases[] = {
      {0, 10, 1},  {0, -10, 3}, {-10, 0, 4},
      {10, 0, 2},  {-r, r, 1},  // between front and 4: the later, 1
      {-r, -r, 3},              // between 4 and 3: 3
      {r, -r, 2},               // between 3 and 2: 2
      {r, r, 1},                // between 2 and front: 1
  };
  TCombat_Draw_Object piece(Ship);
  for (const Case& c : cases)
    EXPECT_EQ(piece.Get_Direction_Sector({c.x, c.y, 0}), c.sector) << c.x << ", " << c.y;
}

TEST_F(Combat_Piece_Base, PointsBeyondTheLimitAreBroughtOntoIt) {
  struct Case {
    float x, y, x_after, y_after;
  };
  // The limit is a circle of radius 950, and the direction is kept: (-3000, 4000) is 5000 away, so
  // both parts are scaled by 0.19 to -570 and 760. A point exactly on the limit stays.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{950, 0, 950, 0}, Case{2000, 0, 950, 0},
                        Case{-3000, 4000, -570, 760}}) {
    // The clamp changes its arguments in place, so it works on copies of the case's values.
    float x = c.x, y = c.y;
    TCombat_Draw_Object::Clamp_To_Combat_Area(x, y);
    EXPECT_FLOAT_EQ(x, c.x_after);
    EXPECT_FLOAT_EQ(y, c.y_after);
  }
}

TEST_F(Combat_Piece_Base, AHitIsLoggedWithItsTextStoredOnce) {
  std::vector<std::string> lines;
  TCombat_Log_Spy_Scope spy(lines);
  Combat_Log = Make_Combat_Log();
  TCombat_Draw_Object piece(Ship);
  piece.Set_Piece_Id(4);
  piece.Take_Hit(9, 3, false, true, false, {}, "Laser", 12);
  piece.Take_Hit(9, 3, false, false, true, {}, "laser", 7);
  Combat_Replay_Id = 5;  // a replay records nothing
  piece.Take_Hit(9, 3, false, false, false, {}, "Beam", 1);
  Combat_Replay_Id = 0;
  // The fifth number is the stored text. It is 1 in both lines, so "Laser" and "laser" share one
  // entry whatever their case, and the replayed "Beam" hit leaves no line.
  EXPECT_EQ(lines, (std::vector<std::string>{"event 4 9 3 12 1 0 1", "event 4 9 3 7 1 1 0"}));
}

TEST_F(Combat_Piece_Base, ATakeOverRenewedBySameOrOtherEmpireStillHandsThePieceBack) {
  struct Case {
    const char* name;
    std::uint16_t renewing_empire;
    double total_ms;
  };
  // Counted from the renewal: 3,000 ms left plus 5,000, or 5,000 afresh.
  for (const Case& c : {Case{"same empire", 3, 8000}, Case{"other empire", 4, 5000}}) {
    SCOPED_TRACE(c.name);
    TTest_Piece piece(Ship, 1);
    piece.Take_Over(5000, 3);
    EXPECT_EQ(piece.Owner_Empire, 3);
    double elapsed = 0;
    // Twenty steps of 100 ms use up 2,000 of the 5,000 ms before the renewal.
    for (; elapsed < 2000; elapsed += 100) piece.Timer_Step(100);
    piece.Take_Over(5000, c.renewing_empire);
    EXPECT_EQ(piece.Owner_Empire, c.renewing_empire);
    // The renewal must not overwrite the first owner with empire 3, or the piece would go back to
    // the wrong empire at the end.
    EXPECT_EQ(piece.Owner_Before_Takeover, 1);
    elapsed = 0;
    // The upper bound ends the loop if the piece is never handed back, so the test fails instead
    // of hanging.
    while (piece.Owner_Empire != 1 && elapsed < 30000) {
      piece.Timer_Step(100);
      elapsed += 100;
    }
    EXPECT_DOUBLE_EQ(elapsed, c.total_ms);
    EXPECT_EQ(piece.Control_Empire, 0);
    EXPECT_EQ(piece.Control_Time, 0);
  }
  TTest_Piece capped(Ship, 1);
  capped.Take_Over(15000, 3);
  capped.Take_Over(15000, 3);
  // Two times 15,000 ms would be 30,000, but the total stops at 20,000.
  EXPECT_EQ(capped.Control_Time, 20000);
}

TEST_F(Combat_Piece_Base, AWarpEffectGrowsByAFixedStepAndEndsAtFiveRadii) {
  TCombat_Draw_Object piece(Ship);
  piece.Set_Radius(2);
  // The effect's fields are set by hand because Start_Warp_Effect needs a picture, as the end of
  // this test shows.
  piece.Warp_Effect_State = 1;
  piece.Warp_Effect_Number = 3;
  int steps = 0;
  while (!piece.Is_Warp_Effect_Done() && steps < 1000) {
    piece.Timer_Step(steps % 2 == 0 ? 1 : 400);  // the elapsed time does not matter
    ++steps;
  }
  // Five times the radius of 2 is 10, reached in 200 steps, so each step adds 0.05.
  EXPECT_EQ(steps, 200);
  EXPECT_NEAR(piece.Warp_Effect_Size, 10, 1e-3);
  piece.Warp_Effect_State = 2;
  piece.Warp_Effect_Size = 10;
  steps = 0;
  while (!piece.Is_Warp_Effect_Done() && steps < 1000) {
    piece.Step_Warp_Effect();
    ++steps;
  }
  // State 2, started at size 10, takes the same 200 steps to finish.
  EXPECT_EQ(steps, 200);
  // Without a picture of that name the effect does not start.
  piece.Start_Warp_Effect(1);
  EXPECT_TRUE(piece.Is_Warp_Effect_Done());
}

TEST_F(Combat_Piece_Base, SmallDriftStopsAndLargerDriftSlowsByTheElapsedTime) {
  struct Case {
    float drift, elapsed, x_after, drift_after;
  };
  // The piece moves by the full drift first and is slowed afterwards by 0.0001 per millisecond:
  // -0.01 over 10 ms moves it by -0.1 and leaves -0.009. A drift of 0.00005 is below one such step
  // and ends at 0. In the last case 0.1 times 20,000 would be 2000, which the combat area cuts to
  // 950.
  for (const Case& c : {Case{0.00005f, 1, 0.00005f, 0}, Case{0.01f, 1, 0.01f, 0.0099f},
                        Case{-0.01f, 10, -0.1f, -0.009f}, Case{0.1f, 20000, 950, 0.0f}}) {
    TCombat_Draw_Object piece(Ship);
    piece.Add_Drift_Velocity({c.drift, 0, 0});
    piece.Timer_Step(c.elapsed);
    EXPECT_FLOAT_EQ(piece.Position.X, c.x_after) << c.drift;
    EXPECT_NEAR(piece.Drift_Velocity.X, c.drift_after, 1e-7) << c.drift;
  }
  // A replay moves nothing itself.
  Combat_Replay_Id = 2;
  TCombat_Draw_Object piece(Ship);
  piece.Add_Drift_Velocity({0.5f, 0, 0});
  piece.Timer_Step(10);
  // Outside a replay this step would have moved the piece by 0.5 times 10, that is 5.
  EXPECT_EQ(piece.Position.X, 0);
  Combat_Replay_Id = 0;
}

TEST_F(Combat_Piece_Base, AutomaticTimersFireAboutEveryHalfSecondAndKeepTheRemainder) {
  TCombat_Draw_Object piece(Ship);
  struct Case {
    float start;
    double elapsed;
    float after;
  };
  // A timer must pass 500 to fire, so exactly 500 stays. After firing, what remains is the part
  // beyond whole hundreds: 537 leaves 37, 501 leaves 1 and 1234 leaves 34.
  for (const Case& c :
       {Case{400, 137, 37}, Case{0, 500, 500}, Case{499, 2, 1}, Case{0, 1234, 34}}) {
    piece.Target_Timer = c.start;
    piece.Move_Timer = c.start;
    piece.Step_Target_Timer(c.elapsed);
    piece.Step_Space_Move_Timer(c.elapsed);
    EXPECT_FLOAT_EQ(piece.Target_Timer, c.after) << c.start << " + " << c.elapsed;
    EXPECT_FLOAT_EQ(piece.Move_Timer, c.after);
  }
  piece.Add_Confusion_Time(1000);  // confused: no targeting
  piece.Target_Timer = 0;
  piece.Step_Target_Timer(300);
  // Without the confusion the timer would stand at 300 by now.
  EXPECT_EQ(piece.Target_Timer, 0);
}

TEST_F(Combat_Piece_Base, TimedEffectSettersKeepTheirCaps) {
  TCombat_Draw_Object piece(Ship);
  piece.Add_Weapon({});
  piece.Add_Weapon({});
  // Index 1 of the vector is weapon 2 for Get_Weapon, which counts from 1. Its high start lets the
  // delays below run into the cap.
  piece.Weapons[1].Reload_Left = 2400;
  // Three rounds take most values past their caps: the penalty would reach 3000 but stops at 2500,
  // the speed reduction 90 but stops at 70, and both times 27,000 but stop at 20,000. The first
  // weapon's delay of 900 stays under its cap, while the second would reach 2700 and stops at
  // 2500.
  for (int n = 0; n < 3; ++n) {
    piece.Add_Reload_Penalty(1000);
    piece.Delay_Reloads(300);
    piece.Add_Speed_Reduction(30);
    piece.Add_Disable_Time(9000);
    piece.Add_Confusion_Time(9000);
  }
  EXPECT_EQ(piece.Reload_Penalty, 2500);
  EXPECT_EQ(piece.Get_Weapon(1).Reload_Left, 900);
  EXPECT_EQ(piece.Get_Weapon(2).Reload_Left, 2500);
  EXPECT_EQ(piece.Get_Weapon(3).Reload_Left, 0);  // outside: a zeroed record
  EXPECT_EQ(piece.Speed_Reduction, 70);
  EXPECT_EQ(piece.Disable_Time, 20000);
  EXPECT_EQ(piece.Confusion_Time, 20000);
  // One step longer than the time left must end both effects at 0 and not below it.
  piece.Timer_Step(25000);
  EXPECT_EQ(piece.Disable_Time, 0);
  EXPECT_EQ(piece.Confusion_Time, 0);
}

}  // namespace
