// Space automatic movement: the strategy's rules in their order (retreat
// options, holding, the action toward the target), the ring points about a
// target, the withdrawal kinds and leaving a formation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Movement.h"
#include "empire/Empire_StratagemList.h"

namespace {

constexpr std::uint16_t Own = 1, Enemy = 2;
constexpr std::uint8_t Ship_Class = 1;

// A piece that flies where it is told and reports its damage and strategy
// as the test sets them.
struct TMover : TCombat_Draw_Object {
  // Records the order and counts it without changing Position, so a later step in the same test
  // starts from the same place unless the test moves the piece.
  TMover() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {}
  void Move_Toward(float x, float y) override {
    Destination = TVector3{x, y, 0};
    ++Moves;
  }
  // A speed of 0 is how the tests make a piece that cannot move; the step then gives it no order
  // at all.
  float Get_Maximum_Speed() const override { return Speed; }
  std::int32_t Get_Damage_Percent() const override { return Damage; }
  // Hands out a pointer, not a copy: a change to the strategy between two steps is seen by each
  // mover that points at it.
  TStratagem* Get_Stratagem() const override { return Strategy; }

  // Empty means that no move was ordered since the last reset, which a zero vector could not tell
  // from an order to fly to the origin.
  std::optional<TVector3> Destination;
  int Moves = 0;
  float Speed = 10;
  std::int32_t Damage = 0;
  TStratagem* Strategy = nullptr;
};

// Two empires with one ship each: the mover at the origin and its foe 100 away on the X axis. The
// starting values meet no retreat condition, so a test changes just the value it is about.
class Combat_Space_Movement : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    // Each empire is friendly to itself and hostile to the other, set in both directions.
    for (int e = 1; e <= 2; ++e)
      for (int f = 1; f <= 2; ++f) Combat_Set_Empire_Relation(e, f, e == f);
    Combat_Set_Empire_Stance(Own, 1);
    Strategy.Add_Entry(Ship_Class, 2, 1, 1);  // close in on ships
    Strategy.Final_Option = Withdraw_Kind::Plain;
    // Strength 10 against an enemy weight of 0 gives a ratio of 0, and a start count of 0 leaves
    // no losses to measure, so neither group of options withdraws until a test sets more.
    Combat_Empire_Strength.Set(Own, 10);
    Combat_Empire_Planet_Id.Set(Own, 0);
    Combat_Empire_Base_Id.Set(Own, 0);
    Combat_Empire_Start_Count.Set(Own, 0);
    Combat_Empire_Piece_Count.Set(Own, 0);
    Combat_Empire_Enemy_Weight.Set(Own, 0);
    // The list owns the pieces, and Mover and Foe are plain pointers into it. A test that clears
    // the list must assign them again before it uses them.
    Mover = &Add(std::make_unique<TMover>(), Own, {0, 0, 0}, 1);
    Mover->Strategy = &Strategy;
    // Above 0 so that option 28, which withdraws a piece without reach, does not fire.
    Mover->Engage_Range = 50;
    Foe =
        &Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Enemy, {100, 0, 0}, 2);
    // The same class as the strategy's entry, so that the entry's action applies to this target.
    Foe->Target_Class = Ship_Class;
    Mover->Primary_Target_Id = Foe->Piece_Id;
  }
  void TearDown() override {
    // The pieces go before the globals are cleared. The strategy they point to is a member of the
    // fixture and outlives them.
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }

  template <class T>
  T& Add(std::unique_ptr<T> piece, std::uint16_t owner, TVector3 position, std::int32_t id,
         float radius = 0) {
    piece->Owner_Empire = owner;
    piece->Set_Position(position);
    piece->Set_Radius(radius);
    // The reference is taken before the move, because the unique pointer is empty afterwards; the
    // piece itself stays at the same address.
    T& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), id);
    return added;
  }

  void Set_Option(std::int32_t option) { Strategy.Set_Option(1, std::uint8_t(option)); }

  // The destination of one step, as a word for the tables: "target" at the
  // foe, "hold" at its own place, "away" on the withdrawal from the foe.
  std::string Step() {
    // Without the reset an order left from an earlier step would hide that this one gave none.
    Mover->Destination.reset();
    Combat_Auto_Move(*Mover);
    if (!Mover->Destination) return "none";
    const TVector3 d = *Mover->Destination;
    if (Near(d, Foe->Position)) return "target";
    if (Near(d, Mover->Position)) return "hold";
    // Holds only for a mover at the origin with the foe at (100, 0): the withdrawal goes as far to
    // the other side, to (-100, 0). Any other place comes back as its coordinates with six
    // decimals.
    if (Near(d, {-100, 0, 0})) return "away";
    return "(" + std::to_string(d.X) + ", " + std::to_string(d.Y) + ")";
  }

  // Compares X and Y only, to a hundredth, so rounding in the steering does not fail a test; the
  // height is ignored.
  static bool Near(const TVector3& a, const TVector3& b) {
    return std::fabs(a.X - b.X) < 0.01f && std::fabs(a.Y - b.Y) < 0.01f;
  }

  TStratagem Strategy{false};
  TMover* Mover = nullptr;
  TCombat_Draw_Object* Foe = nullptr;
};

TEST_F(Combat_Space_Movement, RetreatOptionsWithdrawOnlyWhenTheirConditionHolds) {
  // Weight over strength gives the enemy ratio in percent, and start against now gives the losses.
  struct Case {
    const char* what;
    std::int32_t option;
    std::int32_t damage;
    std::int32_t planet_id;
    float strength, weight;
    std::int32_t start, now;
    float engage;
    const char* expected;
  };
  // The rows sit on both sides of a threshold. For option 1, 5 / 10 is 50 % and withdraws, while
  // 4.9 / 10 is 49 % and does not; 29 / 10 is 290 %, short of option 7's 300 %. From 10 pieces to
  // 9 is a loss of 10 %, enough for option 15 but not for 16. A start count of 0 counts as no
  // losses.
  const Case cases[] = {
      {"option 0 never withdraws by itself", 0, 100, 0, 10, 1000, 10, 0, 50, "target"},
      {"option 26 at once, target or not", 26, 0, 0, 10, 0, 0, 0, 50, "away"},
      {"option 8 at 10 % damage", 8, 10, 0, 10, 0, 0, 0, 50, "away"},
      {"option 8 not at 9 %", 8, 9, 0, 10, 0, 0, 0, 50, "target"},
      {"option 14 not at 94 %", 14, 94, 0, 10, 0, 0, 0, 50, "target"},
      {"option 14 at 95 %", 14, 95, 0, 10, 0, 0, 0, 50, "away"},
      {"option 24 while a planet is left", 24, 0, 7, 10, 0, 0, 0, 50, "target"},
      {"option 24 after the last planet", 24, 0, 0, 10, 0, 0, 0, 50, "away"},
      {"option 25 without a base", 25, 0, 7, 10, 0, 0, 0, 50, "away"},
      {"option 15 at 10 % losses", 15, 0, 0, 10, 0, 10, 9, 50, "away"},
      {"option 15 without losses", 15, 0, 0, 10, 0, 10, 10, 50, "target"},
      {"option 16 not at 10 %", 16, 0, 0, 10, 0, 10, 9, 50, "target"},
      {"option 23 with no start count", 23, 0, 0, 10, 0, 0, 0, 50, "target"},
      {"option 1 at a ratio of 50 %", 1, 0, 0, 10, 5, 0, 0, 50, "away"},
      {"option 1 below 50 %", 1, 0, 0, 10, 4.9f, 0, 0, 50, "target"},
      {"option 7 below 300 %", 7, 0, 0, 10, 29, 0, 0, 50, "target"},
      {"option 28 without reach", 28, 0, 0, 10, 0, 0, 0, 0, "away"},
      {"option 28 with reach", 28, 0, 0, 10, 0, 0, 0, 50, "target"},
  };
  // The values a row names are set anew each time, so no row depends on the one before. The base
  // id stays 0 from the setup, which is what the row for option 25 relies on.
  for (const Case& c : cases) {
    Set_Option(c.option);
    Mover->Damage = c.damage;
    Mover->Engage_Range = c.engage;
    Combat_Empire_Planet_Id.Set(Own, c.planet_id);
    Combat_Empire_Strength.Set(Own, c.strength);
    Combat_Empire_Enemy_Weight.Set(Own, c.weight);
    Combat_Empire_Start_Count.Set(Own, c.start);
    Combat_Empire_Piece_Count.Set(Own, c.now);
    EXPECT_EQ(Step(), c.expected) << c.what;
  }
}

// With no strength there is nothing to divide by, and the fixed ratio of 1000 lies above even the
// 300 % of option 7.
TEST_F(Combat_Space_Movement, NoStrengthGivesRatioThousandAndEveryRatioOptionWithdraws) {
  Combat_Empire_Strength.Set(Own, 0);
  Combat_Empire_Enemy_Weight.Set(Own, 1);
  EXPECT_FLOAT_EQ(Combat_Enemy_Ratio(Own), 1000);
  for (std::int32_t option = 1; option <= 7; ++option) {
    Set_Option(option);
    EXPECT_EQ(Step(), "away") << option;
  }
  // The ratio is a percentage: 1 / 4 gives 25.
  Combat_Empire_Strength.Set(Own, 4);
  EXPECT_FLOAT_EQ(Combat_Enemy_Ratio(Own), 25);
}

TEST_F(Combat_Space_Movement, HoldingComesBeforeTheOptionsThatNeedATarget) {
  // With no hostile piece left and no target the piece stays where it is,
  // whatever its option asks.
  Mover->Primary_Target_Id = 0;
  // Option 8 with 50 % damage would withdraw, as it does further down once a hostile is back, so
  // "hold" here shows that holding is decided first.
  Foe->Is_Destroyed = true;
  Set_Option(8);
  Mover->Damage = 50;
  EXPECT_EQ(Step(), "hold");
  // A foe without an owner counts as none too.
  Foe->Is_Destroyed = false;
  Foe->Owner_Empire = 0;
  EXPECT_EQ(Step(), "hold");
  // A live hostile left: the damage option withdraws.
  Foe->Owner_Empire = Enemy;
  EXPECT_EQ(Step(), "away");
  // A target that no longer exists counts as none.
  Mover->Primary_Target_Id = 99;
  // Damage 0 and option 0 rule out a retreat option, so "away" can only come from the final
  // withdrawal.
  Mover->Damage = 0;
  Set_Option(0);
  EXPECT_EQ(Step(), "away");
  // Option 26 withdraws before the hold point is looked at; others go there.
  Mover->Set_Hold_Point({30, 40, 0});
  Set_Option(26);
  EXPECT_EQ(Step(), "away");
  // The target is still missing, and the step before this one with option 0 withdrew; now the hold
  // point takes precedence over that final withdrawal.
  Set_Option(0);
  EXPECT_EQ(Step(), "(30.000000, 40.000000)");
}

TEST_F(Combat_Space_Movement, TheTargetsActionPicksHowCloseToGo) {
  // Engage distance: 50 + 0 - 5 - 10 = 35, the short and long thresholds
  // without settings 30 and 60. Piece id 5 has no ring offset, and a
  // target at (100, 0) seen from the origin puts the nearest ring point on
  // its near side: (100 - d, 0).
  Combat_Draw_Object_List->Clear();
  // The list was just cleared, so both pointers are set anew. The last argument is the radius of 5
  // that the engage distance loses.
  Mover = &Add(std::make_unique<TMover>(), Own, {0, 0, 0}, 5, 5);
  Mover->Strategy = &Strategy;
  Foe = &Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Enemy, {100, 0, 0}, 2);
  Foe->Target_Class = Ship_Class;
  Mover->Primary_Target_Id = 2;
  Mover->Engage_Range = 50;
  struct Case {
    std::uint8_t action;
    float expected_x;
  };
  // Action 3 goes to the target's own place, action 4 stops at the short threshold (100 - 30 =
  // 70), and actions 5 and 6 stop at the engage distance (100 - 35 = 65). No row ends at the long
  // threshold, which would give 40.
  const Case cases[] = {{3, 100}, {4, 70}, {5, 65}, {6, 65}};
  for (const Case& c : cases) {
    Strategy.Set_Entry_Action(1, c.action);
    Mover->Destination.reset();
    Combat_Auto_Move(*Mover);
    ASSERT_TRUE(Mover->Destination) << int(c.action);
    EXPECT_NEAR(Mover->Destination->X, c.expected_x, 0.01) << int(c.action);
    EXPECT_NEAR(Mover->Destination->Y, 0, 0.01) << int(c.action);
  }
  // Action 2 flies at the target itself and makes it the move target.
  Strategy.Set_Entry_Action(1, 2);
  // The destination is not reset here, but the last case left it at (65, 0), so finding the foe's
  // place proves a new order.
  Combat_Auto_Move(*Mover);
  EXPECT_TRUE(Near(*Mover->Destination, Foe->Position));
  EXPECT_EQ(Mover->Move_Target_Id, 2);
  // An action that moves nowhere falls through to the withdrawal.
  Strategy.Set_Entry_Action(1, 1);
  Combat_Auto_Move(*Mover);
  EXPECT_TRUE(Near(*Mover->Destination, {-100, 0, 0}));
}

TEST_F(Combat_Space_Movement, WithoutAStrategyThePieceWithdrawsAndLeavesItsFormation) {
  Mover->Strategy = nullptr;
  Mover->Set_In_Formation(true);
  // As a leader the piece has no missing leader to leave the formation for, so the withdrawal
  // itself must be what takes it out.
  Mover->Is_Formation_Leader = true;
  EXPECT_EQ(Step(), "away");
  EXPECT_FALSE(Mover->In_Formation);
  // A piece that cannot move is left alone.
  Mover->Speed = 0;
  EXPECT_EQ(Step(), "none");
}

TEST_F(Combat_Space_Movement, RingPointsFaceTheNearestFreeSideTurnedByThePiecesOffset) {
  Combat_Draw_Object_List->Create_Space_Collision_Map();
  // Angles start at +Y and grow toward -X: 0 degrees is (0, l), 90 is (-l, 0) and 180 is (0, -l),
  // the side that faces a piece at (0, -500).
  auto at = [](double degrees, float l) {
    const double r = degrees * std::numbers::pi / 180;
    return TVector3{float(-l * std::sin(r)), float(l * std::cos(r)), 0};
  };
  struct Case {
    const char* what;
    TVector3 own;
    std::int32_t id;
    float distance;
    bool crowd_nearest;
    TVector3 expected;
  };
  // The offsets fit (last digit of the id - 5) times 9 degrees: id 1 gives -36, so 180 becomes
  // 144; id 10 gives -45 and id 7 gives +18. In the crowded row the X of -1 breaks a tie: the side
  // at 150 degrees lies at X -50, its mirror at 210 degrees at X +50, so 150 is the nearer.
  const Case cases[] = {
      {"distance 0 gives the target", {0, -500, 0}, 5, 0, false, {0, 0, 0}},
      {"nearest side, no offset for id 5", {0, -500, 0}, 5, 100, false, at(180, 100)},
      {"id 1 turns by -36 degrees", {0, -500, 0}, 1, 100, false, at(144, 100)},
      {"id 10 turns by -45 degrees", {0, -500, 0}, 10, 100, false, at(135, 100)},
      {"id 7 turns by +18 degrees", {0, 500, 0}, 7, 100, false, at(18, 100)},
      {"a crowded side gives way to the nearer next one",
       {-1, -500, 0},
       5,
       100,
       true,
       at(150, 100)},
      {"too far for any score: the target", {0, -20000, 0}, 5, 100, false, {0, 0, 0}},
  };
  TCombat_Space_Collision_Map& map = *Combat_Draw_Object_List->Space_Map();
  for (const Case& c : cases) {
    // Empties the cells, so the crowd of one case does not push the next one off its nearest side.
    map.Clear();
    if (c.crowd_nearest) {
      const TVector3 nearest = at(180, c.distance);
      // Writes the id straight into the cell under the nearest ring point; no piece has to be
      // moved there.
      map.Add_Piece(map.Cell_Of_X(nearest.X), map.Cell_Of_Y(nearest.Y), 2);
    }
    // Starts away from the expected results, so the rows that expect the target at (0, 0) fail if
    // the point is left unwritten.
    TVector3 point{1, 1, 1};
    Find_Ring_Point({0, 0, 0}, c.own, c.id, point, c.distance);
    EXPECT_NEAR(point.X, c.expected.X, 0.01) << c.what;
    EXPECT_NEAR(point.Y, c.expected.Y, 0.01) << c.what;
  }
}

TEST_F(Combat_Space_Movement, WithdrawKindsPickTheirHavenAndSteering) {
  // The foe at (100, 0) pushes straight back; a friend at (0, 100) pulls
  // (kinds 2 and 5, weight 0.5) or pushes (weight 0.1); kind 5 weighs the
  // foe at 0.3 only. Planet and base havens take their own steering point.
  struct Case {
    std::uint8_t kind;
    bool friend_piece, planet, base, stay;
    TVector3 own;
    TVector3 expected;
  };
  const float edge = 0.95f * 1000;
  // The destination is the piece's own place plus the steering. From X 1000 the foe at 100 pushes
  // by 900, to 1900, or to 950 when the piece must stay. The friend 100 away adds only its weight,
  // 0.5 or -0.1, not the weight times the distance. The planet's point lies 55 beyond its centre
  // (-300 - 55 = -355) and the base's 40 beyond (200 + 40 = 240), both on the side away from the
  // mover. Without a planet, that kind steers like the plain one.
  const Case cases[] = {
      {Withdraw_Kind::Plain, true, false, false, false, {0, 0, 0}, {-100, -0.1f, 0}},
      {Withdraw_Kind::Toward_Friends, true, false, false, false, {0, 0, 0}, {-100, 0.5f, 0}},
      {Withdraw_Kind::Toward_And_Away, true, false, false, false, {0, 0, 0}, {-0.3f, 0.5f, 0}},
      {Withdraw_Kind::To_Planet, false, true, false, false, {0, 0, 0}, {-355, 0, 0}},
      {Withdraw_Kind::To_Planet, false, false, false, false, {0, 0, 0}, {-100, 0, 0}},
      {Withdraw_Kind::To_Base, false, true, true, false, {0, 0, 0}, {240, 0, 0}},
      {Withdraw_Kind::Plain, false, false, false, false, {1000, 0, 0}, {1900, 0, 0}},
      {Withdraw_Kind::Plain, false, false, false, true, {1000, 0, 0}, {edge, 0, 0}},
  };
  for (const Case& c : cases) {
    Combat_Draw_Object_List->Clear();
    // The new mover gets no strategy of its own; the kind reaches the withdrawal through the
    // strategy passed to it below.
    Mover = &Add(std::make_unique<TMover>(), Own, c.own, 1);
    Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Enemy, {100, 0, 0}, 2);
    if (c.friend_piece)
      Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Own, {0, 100, 0}, 3);
    // The id must match the one the planet is added under, and 0 stands for none; the base's id 6
    // works the same way.
    Combat_Empire_Planet_Id.Set(Own, c.planet ? 4 : 0);
    if (c.planet)
      Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Planet), Own, {-300, 0, 0}, 4,
          50);
    Combat_Empire_Base_Id.Set(Own, c.base ? 6 : 0);
    if (c.base)
      Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Own, {200, 0, 0}, 6, 20);
    Strategy.Final_Option = c.kind;
    // Set again in each round, so the last check shows that each kind of withdrawal leaves the
    // formation.
    Mover->Set_In_Formation(true);
    EXPECT_TRUE(Combat_Withdraw(*Mover, &Strategy, c.stay));
    ASSERT_TRUE(Mover->Destination) << int(c.kind);
    EXPECT_NEAR(Mover->Destination->X, c.expected.X, 0.01) << int(c.kind) << " " << c.own.X;
    EXPECT_NEAR(Mover->Destination->Y, c.expected.Y, 0.01) << int(c.kind) << " " << c.own.X;
    EXPECT_FALSE(Mover->In_Formation);
  }
}

TEST_F(Combat_Space_Movement, StayingInTheAreaKeepsAWithdrawalInside) {
  Combat_Draw_Object_List->Clear();
  // Starts at 1000, already past the edge of 950, so staying shows as a move back and leaving as a
  // move out to 1900. It gets no primary target, so with option 0 the step reaches the final
  // withdrawal.
  Mover = &Add(std::make_unique<TMover>(), Own, {1000, 0, 0}, 1);
  Mover->Strategy = &Strategy;
  Mover->Engage_Range = 50;
  Add(std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship), Enemy, {100, 0, 0}, 2);
  const float edge = 0.95f * 1000;
  struct Case {
    const char* what;
    std::int32_t option;
    bool stay_switch;
    float strength;
    bool launched;
    float expected_x;
  };
  // The third row repeats the second with strength 0, and the switch then has no effect. Option 27
  // and the launch flag keep the piece in with the switch off.
  const Case cases[] = {
      {"option 26 leaves", 26, false, 10, false, 1900},
      {"option 26 with the stay switch", 26, true, 10, false, edge},
      {"the stay switch needs strength", 26, true, 0, false, 1900},
      {"option 27 always stays", 27, false, 10, false, edge},
      {"a carrier that launched stays", 0, false, 10, true, edge},
      {"otherwise the final withdrawal leaves", 0, false, 10, false, 1900},
  };
  for (const Case& c : cases) {
    Set_Option(c.option);
    Strategy.Switches[Stratagem_Switch::Stay_In_Area] = c.stay_switch;
    Combat_Empire_Strength.Set(Own, c.strength);
    Mover->Launch_Flag = c.launched;
    Mover->Destination.reset();
    Combat_Auto_Move(*Mover);
    ASSERT_TRUE(Mover->Destination) << c.what;
    EXPECT_NEAR(Mover->Destination->X, c.expected_x, 0.01) << c.what;
  }
}

TEST_F(Combat_Space_Movement, PiecesLeaveAFormationByStrategyOrWhenTheirLeaderIsGone) {
  // A switch number of 0 means that no switch is set.
  struct Case {
    const char* what;
    int switch_number;
    bool carries_troops, can_board, leader;
    bool leaves;
  };
  // The rows with a switch make the piece a leader, so a missing leader cannot be why it leaves.
  // The third row shows that the invasion switch alone is not enough without troops.
  const Case cases[] = {
      {"the leave switch", Stratagem_Switch::Leave_Formation, false, false, true, true},
      {"troops under the invasion switch", Stratagem_Switch::Invasion, true, false, true, true},
      {"the invasion switch without troops", Stratagem_Switch::Invasion, false, false, true, false},
      {"boarders under the boarding switch", Stratagem_Switch::Boarding, false, true, true, true},
      {"a member without a leader", 0, false, false, false, true},
      {"a leader stays", 0, false, false, true, false},
  };
  for (const Case& c : cases) {
    TStratagem strategy{false};
    // All switches start off, so the defaults of a new strategy cannot decide a case.
    strategy.Switches.fill(false);
    if (c.switch_number) strategy.Switches[std::size_t(c.switch_number)] = true;
    Mover->Set_In_Formation(true);
    Mover->Is_Formation_Leader = c.leader;
    Mover->Carries_Kind_26 = c.carries_troops;
    Mover->Can_Board = c.can_board;
    // Asks for the decision alone; carrying it out is left to the step, which the next test runs.
    EXPECT_EQ(Should_Leave_Formation(&strategy, *Mover), c.leaves) << c.what;
  }
}

TEST_F(Combat_Space_Movement, TheStepMovesLeadersAndLoneMembersOnly) {
  Set_Option(0);
  Strategy.Switches.fill(false);
  // A member whose leader piece is gone leaves the formation and moves.
  Mover->Set_In_Formation(true);
  // The list holds just the mover and its foe, so no leader can be found for this member.
  Mover->Is_Formation_Leader = false;
  Combat_Auto_Move_Step(*Mover);
  EXPECT_FALSE(Mover->In_Formation);
  EXPECT_EQ(Mover->Moves, 1);
  // A leader keeps its formation and moves it.
  Mover->Set_In_Formation(true);
  Mover->Is_Formation_Leader = true;
  Combat_Auto_Move_Step(*Mover);
  EXPECT_TRUE(Mover->In_Formation);
  EXPECT_EQ(Mover->Moves, 2);
  // The movement timer runs the step twice a second.
  Mover->Move_Timer = 0;
  Mover->Step_Space_Move_Timer(400);
  EXPECT_EQ(Mover->Moves, 2);
  Mover->Step_Space_Move_Timer(150);
  EXPECT_EQ(Mover->Moves, 3);
}

TEST_F(Combat_Space_Movement, TheOpeningMoveStepsEveryPieceThatMovesByItself) {
  // The three added pieces share the mover's strategy and each differs from it in one respect:
  // automatic movement off, no speed, or removed. A missing move can therefore be put down to that
  // one.
  TMover& steered = Add(std::make_unique<TMover>(), Own, {0, 50, 0}, 3);
  steered.Strategy = &Strategy;
  steered.Set_Auto_Move(false);
  TMover& still = Add(std::make_unique<TMover>(), Own, {0, -50, 0}, 4);
  still.Strategy = &Strategy;
  still.Speed = 0;
  TMover& arriving = Add(std::make_unique<TMover>(), Own, {0, -90, 0}, 6);
  arriving.Strategy = &Strategy;
  arriving.Set_Removed(true);  // waits hidden for its warp arrival
  // One call steps the whole list, so the mover must have moved exactly once and the other three
  // not at all.
  Combat_Opening_Auto_Move();
  EXPECT_EQ(Mover->Moves, 1);
  EXPECT_EQ(steered.Moves, 0);
  EXPECT_EQ(still.Moves, 0);
  EXPECT_EQ(arriving.Moves, 0);
}

}  // namespace
