// Ground pieces moving by their strategy: withdrawal by the stance's
// option, the target actions, the free point on growing rings around a
// target, and a route by the ground path search to the point chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Automatic_Movement.h"
#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Path_Search.h"
#include "empire/Empire_StratagemList.h"

namespace {

using namespace Ground_Move_Rule;
// The two empires stand in the fixture's relation table. Mover_Stance has to be both the stance
// set for Mover_Own and the option index in Set_Strategy, or the option under test would not be
// the one in force.
constexpr std::uint16_t Mover_Own = 1, Mover_Enemy = 2;
constexpr std::uint8_t Mover_Target_Class = 3;
constexpr std::int32_t Mover_Stance = 2;

// A ground piece that keeps the point it was sent to.
struct TGround_Mover : TCombat_Draw_Object {
  TGround_Mover() : TCombat_Draw_Object(Combat_Piece_Kind::Ground_Unit) {}
  // Speed, strategy and movement are overridden, so a test sets plain fields and needs no design,
  // fleet or empire behind the piece.
  float Get_Maximum_Speed() const override { return Speed; }
  TStratagem* Get_Stratagem() const override { return Strategy; }
  // Only records the order and leaves Position alone. The tests rely on this: they work out
  // distances and the withdrawal point from Position after the move was decided.
  void Move_Toward(float x, float y) override {
    Sent = true;
    Point = {x, y, 0};
  }
  float Speed = 5;
  TStratagem* Strategy = nullptr;
  bool Sent = false;
  TVector3 Point;
};

// Measured in the plane; Z is ignored.
float Ground_Mover_Distance(const TVector3& a, const TVector3& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Each test gets a fresh piece list with its own ground map. The mover points at the fixture's
// Strategy, which outlives the list because TearDown drops the list first.
class Ground_Automatic_Movement_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, false, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    // Map() dereferences this map, so it must exist before any test body runs.
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    // Relations are held per direction, so both are set.
    Combat_Set_Empire_Relation(Mover_Own, Mover_Enemy, 0);
    Combat_Set_Empire_Relation(Mover_Enemy, Mover_Own, 0);
    Combat_Set_Empire_Stance(Mover_Own, Mover_Stance);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  TCombat_Ground_Collision_Map& Map() const { return *Combat_Draw_Object_List->Ground_Map(); }
  template <typename T>
  T& Add(std::unique_ptr<T> piece, std::uint16_t owner, TVector3 position) {
    piece->Owner_Empire = owner;
    piece->Set_Position(position);
    // The reference is taken before the move below, which leaves piece null. The list owns the
    // object from then on, so the reference holds only until the list is cleared or reset.
    T& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // The mover at own, aimed at a target piece at target.
  TGround_Mover& Place_Mover(TVector3 own, TVector3 target,
                             std::uint8_t type = Combat_Piece_Kind::Ground_Unit) {
    TGround_Mover& mover = Add(std::make_unique<TGround_Mover>(), Mover_Own, own);
    Target = &Add(std::make_unique<TCombat_Draw_Object>(type), Mover_Enemy, target);
    // The class is set by hand whatever the type, so a planet and a ground unit both meet the
    // strategy entry that carries the action.
    Target->Target_Class = Mover_Target_Class;
    mover.Strategy = &Strategy;
    mover.Primary_Target_Id = Target->Piece_Id;
    return mover;
  }
  // The expected point is the mover's place plus the steering sum of its empire. It may be asked
  // for after the move, since the mover has not left its Position.
  TVector3 Withdrawal_Point(const TGround_Mover& mover) const {
    TVector3 steering;
    Combat_Draw_Object_List->Sum_Steering_Vector(Mover_Own, mover.Position, false, false, steering);
    return {mover.Position.X + steering.X, mover.Position.Y + steering.Y, 0};
  }

  // A fresh strategy with one entry per target class, the action on the
  // target's class.
  void Set_Strategy(std::uint8_t action, std::uint8_t option = 0) {
    Strategy = TStratagem(false);
    // Just class 3 gets the action and the other five get 0, so a look-up under the wrong class
    // would not find the action being tested.
    for (std::uint8_t kind = 1; kind <= 6; ++kind)
      Strategy.Add_Entry(kind, kind == Mover_Target_Class ? action : 0, 1, 1);
    Strategy.Set_Option(Mover_Stance, option);
  }

  TStratagem Strategy{false};
  TCombat_Draw_Object* Target = nullptr;
};

TEST_F(Ground_Automatic_Movement_Test, TheStanceAndTheTargetClassDecide) {
  enum class Go { Nowhere, Withdraw, To_Target, Ring_Point };
  const struct {
    std::uint8_t Option, Action;
    float Engage_Range;
    bool Has_Strategy, Has_Class;
    float Speed;
    Go Expected;
  } cases[] = {
      {Always_Withdraw, Close_In, 40, true, true, 5, Go::Withdraw},
      {Withdraw_Out_Of_Reach, Close_In, 2, true, true, 5, Go::Withdraw},  // reach 2 - 0 - 2 = 0
      {Withdraw_Out_Of_Reach, Close_In, 40, true, true, 5, Go::To_Target},
      {0, Close_In, 40, true, true, 5, Go::To_Target},
      {0, Keep_Near, 40, true, true, 5, Go::Ring_Point},
      {0, 1, 40, true, true, 5, Go::Withdraw},  // an action that decides nothing
      {0, Close_In, 40, true, false, 5, Go::Withdraw},
      {0, Close_In, 40, false, true, 5, Go::Withdraw},
      {0, Close_In, 40, true, true, 0, Go::Nowhere},
  };
  for (const auto& c : cases) {
    // Pieces of the earlier row go first, as they would otherwise stay on the field. Target and
    // mover from that row dangle from here until Place_Mover sets them anew.
    Combat_Draw_Object_List->Clear();
    Set_Strategy(c.Action, c.Option);
    TGround_Mover& mover = Place_Mover({0, -100, 0}, {0, 0, 0});
    mover.Engage_Range = c.Engage_Range;
    mover.Speed = c.Speed;
    if (!c.Has_Strategy) mover.Strategy = nullptr;
    if (!c.Has_Class) Target->Target_Class = 0;
    Combat_Ground_Auto_Move(&mover);
    // The row number comes from the element's address, so c must stay a reference into cases and
    // not a copy.
    const int row = int(&c - cases);
    ASSERT_EQ(mover.Sent, c.Expected != Go::Nowhere) << row;
    switch (c.Expected) {
      case Go::Withdraw: {
        const TVector3 away = Withdrawal_Point(mover);
        EXPECT_FLOAT_EQ(mover.Point.X, away.X) << row;
        EXPECT_FLOAT_EQ(mover.Point.Y, away.Y) << row;
        // The steering sum is also what gives the expected point, so this checks the direction on
        // its own: from y = -100 with the enemy at 0, the point must lie below -100.
        EXPECT_LT(mover.Point.Y, mover.Position.Y) << row << ": away from the enemy";
        break;
      }
      case Go::To_Target:
        // Closing in aims at the target's own place, with no reach taken off, and remembers the
        // target's id.
        EXPECT_EQ(mover.Point.Y, 0) << row;
        EXPECT_EQ(mover.Move_Target_Id, Target->Piece_Id) << row;
        break;
      case Go::Ring_Point:
        EXPECT_NEAR(mover.Point.X, 0, 1e-3) << row;
        // The distance is 30 here with a reach of 38, and stays 30 for the reaches of 50 and 98 in
        // later tests, so it does not scale with the reach.
        EXPECT_NEAR(mover.Point.Y, -30, 1e-3) << row << ": the near keep-away distance";
        break;
      case Go::Nowhere:
        break;
    }
  }
}

TEST_F(Ground_Automatic_Movement_Test, RingDistancesFollowTheActionAndThePlanetRadius) {
  // Reach a = engage range - radius - 2 = 50; the mover 100 units south.
  const struct {
    std::uint8_t Action;
    std::uint8_t Target_Type;
    float Own_Distance, Expected;
  } cases[] = {
      {Keep_Near, Combat_Piece_Kind::Ground_Unit, 100, 30},
      {Keep_Near, Combat_Piece_Kind::Ground_Unit, 25, 25},  // 20 .. 30: stays put
      {Keep_Far, Combat_Piece_Kind::Ground_Unit, 100, 50},
      {Keep_At_Reach, Combat_Piece_Kind::Ground_Unit, 100, 50},
      {Stand_Next_To, Combat_Piece_Kind::Ground_Unit, 100, 0},
      {Stand_Next_To, Combat_Piece_Kind::Planet, 100, 8},
      {Keep_Near, Combat_Piece_Kind::Planet, 100, 38},
  };
  for (const auto& c : cases) {
    Combat_Draw_Object_List->Clear();
    Set_Strategy(c.Action);
    TGround_Mover& mover = Place_Mover({0, -c.Own_Distance, 0}, {0, 0, 0}, c.Target_Type);
    // Only a planet's radius counts: Keep_Near gives 30 + 8 = 38 for the planet but 30 for a
    // ground unit of the same radius.
    Target->Set_Radius(8);
    mover.Set_Radius(1);
    // With the mover's radius of 1 this makes the reach 53 - 1 - 2 = 50.
    mover.Engage_Range = 53;
    Combat_Ground_Auto_Move(&mover);
    ASSERT_TRUE(mover.Sent);
    EXPECT_NEAR(Ground_Mover_Distance(mover.Point, Target->Position), c.Expected, 1e-3)
        << int(c.Action);
    // The mover is south, so the point may not lie north of the target; the small margin covers
    // Stand_Next_To, whose point is the target itself at y = 0.
    EXPECT_LE(mover.Point.Y, 0.001f) << "the ring point nearest the mover";
  }
}

TEST_F(Ground_Automatic_Movement_Test, BlockedRingsGrowAndAFullMapGivesTheTarget) {
  // Cells within 50 units of the target blocked: rings 30 .. 45 find
  // nothing free, a ring further out does.
  const TVector3 target{0, 0, 0}, own{0, -120, 0};
  // Columns and Rows are the last valid indices, so the loops include them.
  for (std::int32_t c = 0; c <= Map().Columns; ++c)
    for (std::int32_t r = 0; r <= Map().Rows; ++r)
      if (Ground_Mover_Distance(Map().Cell_Centre(c, r), target) < 50)
        Map().Set_Static_Cell(c, r, 77);
  // Static cells count only once a rebuild has copied them into the working layer, which the
  // search reads.
  Map().Begin_Rebuild();
  TVector3 point;
  // Asks for piece 5, so the cells marked 77 block it; a cell holding only its own id would not.
  Find_Free_Ground_Point(Map(), target, own, 5, point, false, 0, 30);
  const float ring = Ground_Mover_Distance(point, target);
  EXPECT_GE(ring, 50 - 1e-3);
  // Rings grow by 5 units, so the 21st and last is 30 + 20 * 5 = 130.
  EXPECT_LE(ring, 130 + 1e-3);
  // std::remainder rounds to the nearest multiple, so a ring a hair under 50 gives a tiny negative
  // value, where fmod would give nearly 5.
  EXPECT_NEAR(std::remainder(ring - 30, 5.0f), 0, 1e-3) << ring;
  EXPECT_FALSE(Map().Is_Area_Occupied(5, point, false, 0));

  // The second layer stays free whatever the working layer holds.
  Find_Free_Ground_Point(Map(), target, own, 5, point, true, 0, 30);
  EXPECT_NEAR(Ground_Mover_Distance(point, target), 30, 1e-3);

  for (std::int32_t c = 0; c <= Map().Columns; ++c)
    for (std::int32_t r = 0; r <= Map().Rows; ++r) Map().Set_Static_Cell(c, r, 77);
  Map().Begin_Rebuild();
  Find_Free_Ground_Point(Map(), target, own, 5, point, false, 0, 30);
  EXPECT_EQ(point.X, target.X);
  EXPECT_EQ(point.Y, target.Y) << "21 empty rings: the target's own place";
}

TEST_F(Ground_Automatic_Movement_Test, TheChosenPointIsReachedAroundAWall) {
  // A wall east to west between the mover and its target: the ring point
  // lies on the free side, and the ground route to it goes round the wall.
  for (std::int32_t c = 22; c <= 38; ++c) Map().Set_Static_Cell(c, 25, 77);
  Map().Begin_Rebuild();
  Set_Strategy(Keep_Near);
  TGround_Mover& mover = Place_Mover({0, -60, 0}, {0, 40, 0});
  mover.Engage_Range = 100;
  Combat_Ground_Auto_Move(&mover);
  ASSERT_TRUE(mover.Sent);
  // The ring point is about (0, 10), south of the target and already beyond the wall.
  EXPECT_NEAR(Ground_Mover_Distance(mover.Point, Target->Position), 30, 1e-3);
  EXPECT_FALSE(Map().Is_Area_Occupied(mover.Piece_Id, mover.Point, false, 0));

  TGround_Path_Search search;
  TGround_Path_Request request;
  // The mover's own id is passed as a key so that its own marks do not block its route.
  request.Key_1 = mover.Piece_Id;
  request.Start = {Map().Column_Of(mover.Position.X), Map().Row_Of(mover.Position.Y)};
  request.Goal = {Map().Column_Of(mover.Point.X), Map().Row_Of(mover.Point.Y)};
  request.Columns = Map().Columns;
  request.Rows = Map().Rows;
  request.Cell_Width = Map().Cell_Width;
  request.Cell_Depth = Map().Cell_Depth;
  TGround_Route route;
  ASSERT_TRUE(search.Find_Ground_Path(Map(), request, route));
  ASSERT_GT(route.Count(), 1);
  // With all keys 0 no id is exempt, so each waypoint must be free for everyone.
  for (std::int32_t n = 1; n <= route.Count(); ++n)
    EXPECT_FALSE(Map().Is_Cell_Blocked(route.Get(n).Column, route.Get(n).Row, false, 0, 0, 0))
        << "waypoint " << n;
  EXPECT_EQ(route.Get(1), request.Goal) << "the route is written from the goal end";
}

TEST_F(Ground_Automatic_Movement_Test, TheGroundMoveTimerDecidesTwiceASecond) {
  Set_Combat_Speed(4);  // combat time runs as fast as the clock
  Set_Strategy(Close_In);
  TGround_Mover& mover = Place_Mover({0, -100, 0}, {0, 0, 0});
  mover.Engage_Range = 40;
  mover.Move_Timer = 0;  // pieces start at a random point of the half second
  const struct {
    double Step_Ms;
    bool Sent;
  } steps[] = {{300, false}, {200, false}, {1, true}, {450, false}, {60, true}};
  for (const auto& step : steps) {
    // Cleared each time so that the flag tells of this step alone.
    mover.Sent = false;
    mover.Step_Ground_Move_Timer(step.Step_Ms);
    EXPECT_EQ(mover.Sent, step.Sent) << int(&step - steps);
  }
}

}  // namespace
