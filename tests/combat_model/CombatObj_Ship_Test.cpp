// The ship piece without a game object: smoke by structure, ramming,
// bases, move points kept inside the area, capture and landing orders, the
// dying spin, a piece without models keeping its own heading, and every
// angle kept within one turn over ten minutes of combat.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"

namespace {

using namespace Combat_Piece_Kind;
constexpr float Two_Pi = 2 * std::numbers::pi_v<float>;

// A ship whose structure the test sets and which keeps the hits it takes.
struct TTest_Ship : TCombatObj_Ship {
  float Get_Maximum_Structure() const override { return Maximum; }
  float Get_Current_Structure() const override { return Current; }
  bool Can_Retreat() const override { return Retreat; }
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override {
    // The hit is noted before the ship's own handling runs, so the test sees the amount as passed
    // in, even when it exceeds the structure left.
    Hits.push_back({attacker_id, amount});
    TCombatObj_Ship::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                              amount);
  }
  // With both at 0 the ship has no structure to lose, which the smoke test expects to mean no
  // smoke.
  float Maximum = 0, Current = 0;
  bool Retreat = false;
  std::vector<std::pair<std::int32_t, float>> Hits;
};

// The range is half open: 0 passes, while a full turn must have been wrapped to 0.
bool In_One_Turn(float angle) {
  return angle >= 0 && angle < Two_Pi;
}

// The three added turns keep the fmod argument positive for angles within one turn, and the
// minimum takes the shorter way round. For 0.1 and 6.2: -6.1 + 18.85 = 12.75, which leaves about
// 0.18.
float Angle_Apart(float a, float b) {
  const float d = std::fabs(std::fmod(a - b + 3 * Two_Pi, Two_Pi));
  return std::min(d, Two_Pi - d);
}

class CombatObj_Ship : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    // The list and its collision map must exist before a piece is added. Tear-down goes the other
    // way, dropping the list and its pieces before the globals are cleared.
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    // A fixed seed keeps random draws the same from run to run.
    Set_Random_Seed(77);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  template <typename T>
  T& Add(std::unique_ptr<T> piece, TVector3 position, std::uint16_t owner) {
    piece->Owner_Empire = owner;
    piece->Set_Position(position);
    // The reference is taken before the move empties the pointer. The list owns the piece from
    // then on, so the reference is good only as long as the list keeps it. Callers read Piece_Id
    // after this call, not before.
    T& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  TTest_Ship& Add_Ship(TVector3 position = {}, std::uint16_t owner = 1) {
    TTest_Ship& ship = Add(std::make_unique<TTest_Ship>(), position, owner);
    ship.Set_Radius(5);
    return ship;
  }
  static void Step(TCombat_Draw_Object& piece, int steps, double ms = 50) {
    for (int n = 0; n < steps; ++n) piece.Timer_Step(ms);
  }
};

TEST_F(CombatObj_Ship, SmokeEmittersFollowTheStructureLeft) {
  struct Case {
    float maximum, current;
    std::int32_t emitters;
  };
  // Smoke starts at exactly half: 300 of 600 smokes, 301 does not. The counts fit one emitter per
  // full 100 of maximum, at most 5, times the share lost, rounded down but at least 1. So 100 of
  // 600 gives 5 * 5/6 = 4.17, hence 4, and 50 of 100 gives 0.5, raised to 1.
  const Case cases[] = {{600, 300, 2}, {600, 0, 5},   {600, 301, 0}, {100, 50, 1},
                        {100, 0, 1},   {100, 51, 0},  {149, 10, 1},  {0, 0, 0},
                        {2000, 0, 5},  {600, 100, 4}, {300, 150, 1}};
  for (const Case& c : cases) {
    TTest_Ship& ship = Add_Ship();
    ship.Maximum = c.maximum;
    ship.Current = c.current;
    // One step is enough to bring the emitter count in line with the structure.
    ship.Timer_Step(50);
    EXPECT_EQ(ship.Smoke_Emitter_Count, c.emitters) << c.current << " of " << c.maximum;
    EXPECT_EQ(ship.Smoking, c.emitters > 0) << c.current << " of " << c.maximum;
  }
}

TEST_F(CombatObj_Ship, RammingAStellarPieceAlwaysDestroysTheRammer) {
  struct Case {
    std::uint8_t type;
    float to_self;
  };
  // The rammed ship deals 60 % of its 500 structure; planets, asteroids and
  // stars deal enough to destroy any ship.
  for (const Case& c :
       {Case{Planet, 10000000}, Case{Asteroid, 10000000}, Case{Star, 10000000}, Case{Ship, 300}}) {
    TTest_Ship& rammer = Add_Ship({0, 0, 0});
    rammer.Maximum = rammer.Current = 200;
    std::unique_ptr<TCombat_Draw_Object> target;
    if (c.type == Ship) {
      // The structure is set while the pointer still has the test type, because the base pointer
      // it moves into gives no access to these fields.
      auto ship = std::make_unique<TTest_Ship>();
      ship->Maximum = ship->Current = 500;
      target = std::move(ship);
    } else if (c.type == Planet) {
      target = std::make_unique<TCombatObj_Planet>();
    } else {
      target = std::make_unique<TTest_Piece>(c.type);
    }
    target->Set_Radius(10);
    TCombat_Draw_Object& rammed = Add(std::move(target), {8, 0, 0}, 2);
    rammer.Set_Auto_Move(false);  // orders by hand switch automatic movement off
    rammer.Move_Order_Kind = TCombatObj_Ship::Order_Ram;
    rammer.Move_Target_Id = rammed.Piece_Id;
    // The radii 5 and 10 overlap at distance 8, so the ram strikes in this first step, and exactly
    // one hit is expected.
    rammer.Timer_Step(50);
    ASSERT_EQ(rammer.Hits.size(), 1u) << int(c.type);
    EXPECT_EQ(rammer.Hits[0].first, rammed.Piece_Id);
    // Against the ship, 0.6 * 500 = 300 exceeds the rammer's 200, so this ram is deadly too.
    EXPECT_FLOAT_EQ(rammer.Hits[0].second, c.to_self) << int(c.type);
  }
}

TEST_F(CombatObj_Ship, ABaseNeverMovesTurnsAtAQuarterAndDiesLater) {
  TTest_Ship& base = Add_Ship({10, 10, 0});
  base.Apply_Movement_Values(true);
  EXPECT_EQ(base.Max_Speed, 0);
  EXPECT_FLOAT_EQ(base.Turn_Rate, 0.001f / 4);
  base.Move_Toward(200, 200);
  Step(base, 40);
  EXPECT_EQ(base.Position, (TVector3{10, 10, 0}));
  // 40 steps of 50 ms at 0.00025 per ms turn it by 0.5. The target lies on the diagonal, about
  // 0.785 away, so the turn is still under way and its full length can be compared.
  EXPECT_NEAR(base.Heading, 40 * 50 * 0.001f / 4, 1e-4f);

  TTest_Ship& ship = Add_Ship();
  ship.Apply_Movement_Values(false);
  EXPECT_FLOAT_EQ(ship.Turn_Rate, 0.001f);
  // Seeding alike before both calls gives both the same random draw, so the difference is just the
  // 4000 ms a base gets on top.
  Set_Random_Seed(5);
  ship.Start_Dying(false);
  Set_Random_Seed(5);
  base.Start_Dying(false);
  EXPECT_FLOAT_EQ(base.Dying_Time_Left - ship.Dying_Time_Left, 4000);
}

TEST_F(CombatObj_Ship, AMovePointOfAPieceThatMayNotLeaveIsPulledInside) {
  struct Case {
    bool may_leave;
    float x, y, expected_x, expected_y;
  };
  // A point too far out is brought back to 950 in the same direction, so -1900 becomes -950. A
  // point already inside, such as (300, -400), stays as it is, and so does a far one when the ship
  // may leave.
  for (const Case& c : {Case{false, 2000, 0, 950, 0}, Case{true, 2000, 0, 2000, 0},
                        Case{false, 300, -400, 300, -400}, Case{false, 0, -1900, 0, -950}}) {
    TTest_Ship& ship = Add_Ship();
    ship.Retreat = c.may_leave;
    ship.Move_Toward(c.x, c.y);
    float x = 0, y = 0;
    EXPECT_TRUE(ship.Get_Move_Destination(x, y));
    EXPECT_FLOAT_EQ(x, c.expected_x) << c.may_leave << " " << c.x;
    EXPECT_FLOAT_EQ(y, c.expected_y) << c.may_leave << " " << c.y;
  }
}

TEST_F(CombatObj_Ship, CaptureAndLandingOrdersThatCannotSucceedEndWithoutAPod) {
  struct Case {
    std::uint8_t order;
    std::uint8_t target_type;  // 0: the target is gone
    float distance;
    bool order_kept;
  };
  // A ship with no shields may be boarded, but only from within the radii
  // and 40; a ship can never be invaded, nor a piece that is gone.
  const Case cases[] = {{TCombatObj_Ship::Order_Land, Ship, 20, false},
                        {TCombatObj_Ship::Order_Land, 0, 20, false},
                        {TCombatObj_Ship::Order_Capture, 0, 20, false},
                        {TCombatObj_Ship::Order_Capture, Asteroid, 20, false},
                        {TCombatObj_Ship::Order_Capture, Ship, 200, true}};
  for (const Case& c : cases) {
    TTest_Ship& ship = Add_Ship({0, -500, 0});
    // This id stands for a target that is gone; no piece in the test carries it.
    std::int32_t target_id = 999999;
    if (c.target_type != 0)
      target_id =
          Add(std::make_unique<TTest_Piece>(c.target_type), {c.distance, -500, 0}, 2).Piece_Id;
    // Counted after the target is added and before the step, so a launched pod would be the only
    // thing to raise it.
    const std::int32_t count = Combat_Draw_Object_List->Count();
    ship.Move_Order_Kind = c.order;
    ship.Move_Target_Id = target_id;
    ship.Timer_Step(50);
    // Kind 0 means no order. The capture from 200 away is merely out of reach for now, so that
    // order stays while the ship closes in.
    EXPECT_EQ(ship.Move_Order_Kind != 0, c.order_kept) << int(c.order) << " " << int(c.target_type);
    EXPECT_EQ(Combat_Draw_Object_List->Count(), count) << "no pod";
  }
}

TEST_F(CombatObj_Ship, AShipUnderALeaveOrderDepartsThroughItsWarpPoint) {
  TTest_Ship& ship = Add_Ship({0, 0, 0});
  TCombat_Draw_Object& gate = Add(std::make_unique<TTest_Piece>(Warp_Point), {0, 30, 0}, 0);
  ship.Set_Auto_Move(false);
  ship.Move_Order_Kind = TCombatObj_Ship::Order_Leave;
  ship.Move_Target_Id = gate.Piece_Id;
  // The limit of 400 steps, 20 seconds of combat, stops the loop if the ship never arrives. The
  // ship is still read after its removal, so a removed piece must stay allocated in the list.
  for (int n = 0; n < 400 && !ship.Is_Removed; ++n) ship.Timer_Step(50);
  ASSERT_TRUE(ship.Is_Removed) << "it reached the warp point";
  EXPECT_FALSE(ship.Shown);
  // An exact match: departing puts the ship on the warp point itself, not merely near it.
  EXPECT_EQ(ship.Position, gate.Position);
  EXPECT_EQ(ship.Speed, 0);
  EXPECT_EQ(ship.Move_Order_Kind, 0);
  std::int32_t count = 0;
  TWarp_Point_Object_Array records;
  Combat_Draw_Object_List->Get_Warp_Records(count, records);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(records[0].Piece_Id, ship.Piece_Id);
  EXPECT_TRUE(records[0].Departed);
}

TEST_F(CombatObj_Ship, DuringAReplayTheShipNeitherSteersNorSpeedsUp) {
  TTest_Ship& ship = Add_Ship({0, 0, 0});
  ship.Set_Auto_Move(false);
  ship.Move_Toward(-300, 0);
  // A nonzero id marks a replay. It is a global, so it has to go back to 0 before the live half;
  // the move order given earlier still stands then and takes effect.
  Combat_Replay_Id = 1;
  Step(ship, 20);
  Combat_Replay_Id = 0;
  EXPECT_EQ(ship.Heading, 0);
  EXPECT_EQ(ship.Speed, 0);
  EXPECT_EQ(ship.Position, (TVector3{0, 0, 0}));
  Step(ship, 20);
  EXPECT_GT(ship.Heading, 0) << "live again";
}

TEST_F(CombatObj_Ship, ADyingShipKeepsItsHeadingWhileBankAndPitchTurn) {
  TTest_Ship& ship = Add_Ship();
  ship.Set_Heading(1.0f);
  ship.Start_Dying(false);
  // Set after Start_Dying, which would otherwise replace these values with its own. The time left,
  // 100000 ms, outlasts the 10000 ms stepped below, so the ship does not finish dying during the
  // loop.
  ship.Spin_Heading = ship.Spin_Bank = ship.Spin_Pitch = 0.001f;
  ship.Dying_Time_Left = 100000;
  const float step_spin = 50 * 0.001f;
  for (int n = 0; n < 200; ++n) {
    ship.Timer_Step(50);
    // The heading may stray by one step's spin, 0.05, but must not add it up; 200 steps would
    // otherwise carry it 10 radians away.
    ASSERT_LE(Angle_Apart(ship.Heading, 1.0f), step_spin + 1e-5f) << n;
  }
  // Bank and pitch do add up: 200 * 0.05 = 10, which wraps to about 3.72.
  EXPECT_GT(ship.Bank, 1.0f);
  EXPECT_GT(ship.Pitch, 1.0f);
  EXPECT_TRUE(In_One_Turn(ship.Bank));
  EXPECT_TRUE(In_One_Turn(ship.Pitch));
}

TEST_F(CombatObj_Ship, APieceWithoutModelsKeepsItsOwnHeadingAndTurns) {
  TTest_Ship& ship = Add_Ship();
  ASSERT_EQ(ship.Model_Count(), 0);
  struct Case {
    float set, heading;
  };
  // Values outside one turn are wrapped when set: -1 becomes about 5.28, and a full turn becomes
  // 0. The field and the getter must agree, as there is no model to take the heading from.
  for (const Case& c :
       {Case{1.0f, 1.0f}, Case{-1.0f, Two_Pi - 1.0f}, Case{Two_Pi + 0.5f, 0.5f}, Case{Two_Pi, 0}}) {
    ship.Set_Heading(c.set);
    EXPECT_NEAR(ship.Get_Heading(), c.heading, 1e-5f) << c.set;
    EXPECT_NEAR(ship.Heading, c.heading, 1e-5f) << c.set;
  }
  ship.Set_Heading(0);
  ship.Set_Auto_Move(false);
  ship.Move_Toward(-300, 0);  // a quarter turn to the left of +y
  Step(ship, 100);
  // The bearing is taken from where the ship is now, since it has moved while turning.
  EXPECT_NEAR(ship.Get_Heading(), Combat_Angle_To_Point(ship.Position.X, ship.Position.Y, -300, 0),
              1e-3f);
  // Rules out a ship that never turned from heading 0.
  EXPECT_GT(ship.Get_Heading(), 1.5f);
  EXPECT_LT(ship.Position.X, -5) << "it flew toward the point";
}

TEST_F(CombatObj_Ship, TenMinutesOfTurningKeepEveryAngleWithinOneTurn) {
  TTest_Ship& circling = Add_Ship({0, 0, 0});
  circling.Add_Model(std::make_unique<TXFile_Object_Placement>(), 5);
  TTest_Ship& dying = Add_Ship({100, 0, 0});
  dying.Add_Model(std::make_unique<TXFile_Object_Placement>(), 5);
  dying.Start_Dying(false);
  // Spins of both signs test the wrap at both ends: bank falls by 0.1 a step while pitch rises by
  // 0.25. The huge time left keeps the ship dying throughout.
  dying.Spin_Heading = 0.003f;
  dying.Spin_Bank = -0.002f;
  dying.Spin_Pitch = 0.005f;
  dying.Dying_Time_Left = 1e9f;
  dying.Spin_Rate_B = 0.004f;
  // 12000 steps of 50 ms make the ten minutes.
  for (int n = 0; n < 12000; ++n) {
    // The circling ship chases a point that keeps moving round it.
    if (n % 20 == 0)
      circling.Move_Toward(circling.Position.X + 50 * std::cos(n * 0.01f),
                           circling.Position.Y + 50 * std::sin(n * 0.01f));
    circling.Timer_Step(50);
    dying.Timer_Step(50);
  }
  for (const TTest_Ship* ship : {&circling, &dying}) {
    EXPECT_TRUE(In_One_Turn(ship->Heading)) << ship->Heading;
    EXPECT_TRUE(In_One_Turn(ship->Get_Heading()));
    EXPECT_TRUE(In_One_Turn(ship->Get_Model_Rotation_X()));
    EXPECT_TRUE(In_One_Turn(ship->Get_Model_Rotation_Y()));
    EXPECT_TRUE(In_One_Turn(ship->Get_Model(1)->Get_Heading()));
  }
  EXPECT_TRUE(In_One_Turn(dying.Bank));
  EXPECT_TRUE(In_One_Turn(dying.Pitch));
  // The bank of a flying ship is signed, leaning to either side by at most 45 degrees, so it is
  // tested by size and not against the range from 0 to one turn.
  EXPECT_LE(std::fabs(circling.Bank), std::numbers::pi_v<float> / 4);
}

}  // namespace
