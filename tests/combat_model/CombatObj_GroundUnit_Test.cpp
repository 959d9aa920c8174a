// The ground unit piece: what its unit type makes of it, driving along the
// ground route, speed control, rams, damage through the planet's cargo or
// its own item, damage fires, the death sequence and replays.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Test_Objects.h"
#include "combat_model/Ground_Path_Search.h"
#include "core/Struct.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

using namespace Combat_Piece_Kind;
// Numbers for Set_Capability; 0 in a test case means that no capability is set.
constexpr int Rams_Capability = 12;
constexpr int Seeks_Contact_Capability = 24;
constexpr int Immobile_Capability = 25;
constexpr int Hidden_Capability = 28;
constexpr int Flying_Capability = 30;
// Radians per millisecond, the third of the size's three movement values.
constexpr float Turn_Rate = 0.002f;
constexpr float Pi = std::numbers::pi_v<float>;

// A piece that keeps the hits it takes.
struct TStruck_Piece : TTest_Piece {
  using TTest_Piece::TTest_Piece;
  // Only writes the hit down. No structure is lost, so a struck piece outlives whatever rams it
  // and can be examined afterwards.
  void Take_Hit(std::int32_t attacker_id, std::int16_t, bool, bool, bool, const TVector3&,
                const std::string&, float amount) override {
    Hits.push_back({attacker_id, amount});
  }
  std::vector<std::pair<std::int32_t, float>> Hits;
};

// A ground unit whose structure the test sets.
struct TFixed_Structure_Unit : TCombatObj_GroundUnit {
  // Both readings are replaced, so the fires can be tested at any share of structure without a
  // hit, even at 0 left with the unit still alive.
  float Get_Maximum_Structure() const override { return Maximum; }
  float Get_Current_Structure() const override { return Current; }
  float Maximum = 0, Current = 0;
};

// Gives each test a planet of empire 2 whose cargo holds units of empire 1, a ground map, a route
// search and a Scout design with round movement figures. The tests change that one shared design,
// so a loop that sets capabilities renews it at the top of each round with Add_Scout_Design and
// then Prepare_Scout.
class Combat_Ground_Unit : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    Create_Ground_Path_Search();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TPlanet world;
    world.Colonize(2);
    World_Id = Space_Object_List->Add_Object(world, true);
    // Ground speed 20 / 10 x 0.005 = 0.01 a ms; the three values in force.
    Prepare_Scout();
    // The adder holds this fixture, which googletest destroys after the test, so TearDown must
    // unset it.
    Set_Ground_Mark_Adder([this](const TVector3& centre, std::int32_t kind, float size) {
      Marks.push_back({centre, float(kind), size});
      return std::int32_t(Marks.size());
    });
  }
  void TearDown() override {
    Set_Ground_Mark_Adder(nullptr);
    // Also covers a test that stops at a failed assertion while its replay is still on.
    Combat_Replay_Id = 0;
    Combat_Draw_Object_List.reset();
    Free_Ground_Path_Search();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
    TCargo_Test::TearDown();
  }
  // The Scout drives on the ground at 0.01 a ms (20 / 10 x 0.005) with the
  // three values in force below, has a radius of 1 and its one component
  // (40 structure) in an inner section.
  void Prepare_Scout() {
    TVehicle_Size& size = *Get_Vehicle_Size(1);
    size.Divisor = 10;
    size.Real_Value = 1;
    size.Movement_Set_2.Per_Point = 0.005f;
    size.Movement_Set_2.Triples = {{{0.0001f, 0, 0}, {0.0002f, 0, 0}, {Turn_Rate, 0, 0}}};
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(Scout);
    design.Get_Inherent_Abilities().Add_Ability(Ability(223, 1, "20"));
    design.Get_Component(1)->Section = 2;
  }
  // Looked up afresh on each call by the planet's id, so no test keeps a reference to the cargo
  // across a change.
  TCargo_Item_List& World_Cargo() {
    return *Space_Object_List->Get_Object_By_ID(World_Id)->Get_Cargo();
  }
  // A unit of empire 1 in the planet's cargo, its piece at the position.
  template <typename T = TCombatObj_GroundUnit>
  T& Add_Unit(TVector3 position = {}) {
    World_Cargo().Add_Unit(1, Unit_Vehicle_Type, Scout, false, false);
    auto piece = std::make_unique<T>();
    piece->Attach_Space_Object(World_Id);
    // The new unit is the last item, at place Count() as numbering starts from 1. Its id is stored
    // rather than its place, because the places can change when another unit is destroyed.
    piece->Set_Cargo_Item(World_Cargo().Get_Item(World_Cargo().Count())->Id);
    piece->Set_Position(position);
    // Steered by the test's orders alone, as a player's order leaves it.
    piece->Set_Auto_Move(false);
    // The list owns the piece from the next line on; the reference stays good until the piece is
    // deleted.
    T& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  TStruck_Piece& Add_Struck(std::uint8_t type, std::uint16_t owner, TVector3 position) {
    auto piece = std::make_unique<TStruck_Piece>(type, owner);
    piece->Set_Position(position);
    piece->Set_Radius(1);
    piece->Current = piece->Maximum = 50;
    TStruck_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // Marks every piece on the ground map's working layer.
  static void Mark_Pieces() {
    TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
    // Starts the layer afresh, then each piece marks only the cell its centre stands in. The cells
    // come from the positions at this moment, so call this after all pieces are placed and before
    // the step that is to find a touch.
    map.Begin_Rebuild();
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
      map.Mark_Cell(map.Column_Of(piece.Position.X), map.Row_Of(piece.Position.Y), piece.Piece_Id);
    }
  }
  // Steps the piece until it is gone, at most that often; the steps taken.
  static int Step_Until_Gone(std::int32_t piece_id, int steps) {
    for (int n = 0; n < steps; ++n) {
      // Looked up by id each round because the deletion below may have freed the piece. The result
      // is the number of steps it lived through, or the limit if it is still there.
      TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(piece_id);
      if (!piece) return n;
      piece->Timer_Step(50);
      Combat_Draw_Object_List->Delete_All_Queued_Objects();
    }
    return steps;
  }

  std::int32_t World_Id = 0;
  struct Mark {
    TVector3 Centre;
    float Kind, Size;
  };
  std::vector<Mark> Marks;
};

TEST_F(Combat_Ground_Unit, TheUnitTypesCapabilitiesShapeThePiece) {
  struct Case {
    int capability;
    bool flying, immobile, rams, seeks, shown;
  };
  // One capability per row, and the rows show that none carries over: the immobile unit after the
  // flying one is expected not to fly.
  for (const Case& c : {Case{0, false, false, false, false, true},
                        Case{Flying_Capability, true, false, false, false, true},
                        Case{Immobile_Capability, false, true, false, false, true},
                        Case{Rams_Capability, false, false, true, false, true},
                        Case{Seeks_Contact_Capability, false, false, false, true, true},
                        Case{Hidden_Capability, false, false, false, false, false}}) {
    Add_Scout_Design();
    Prepare_Scout();
    Get_Vehicle_Size(1)->Real_Value = 1.5f;
    if (c.capability > 0) Vehicle_Unit_Types->Set_Capability("Scout", c.capability);
    auto& unit = Add_Unit();
    EXPECT_EQ(unit.Get_Type_Code(), Ground_Unit);
    EXPECT_EQ(unit.Owner_Empire, 1) << c.capability;
    EXPECT_EQ(unit.Get_Ground_Flag(), c.flying) << c.capability;
    EXPECT_EQ(unit.Is_Immobile, c.immobile) << c.capability;
    EXPECT_EQ(unit.Rams, c.rams) << c.capability;
    EXPECT_EQ(unit.Seeks_Contact, c.seeks) << c.capability;
    EXPECT_EQ(unit.Shown, c.shown) << c.capability;
    // Shows the target items and gives the unit one target, so that a hidden unit has to suppress
    // these as well as its model to count no draw items.
    unit.Show_Target_Lines_For_A_While();
    unit.Target_Ids = {1};
    unit.Target_Count = 1;
    EXPECT_EQ(unit.Count_Draw_Items() > 0, c.shown) << c.capability;
    EXPECT_FLOAT_EQ(unit.Get_Radius(), 1.5f);
    EXPECT_EQ(unit.Get_Target_Kind(), Unit_Vehicle_Type);
    // Differs from the owner on purpose: the unit belongs to empire 1 but its design to empire 2.
    EXPECT_EQ(unit.Get_Design_Empire(), 2) << "the design's empire";
    EXPECT_GT(unit.Get_Maximum_Structure(), 0);
    unit.Timer_Step(50);
    EXPECT_EQ(unit.Move_Order_Kind, c.seeks ? 1 : 0) << "a contact seeker wants to approach";
    // Sends the piece far off the map so that the next round's unit, placed at the same spot, does
    // not meet it. Other loops here do the same.
    unit.Set_Position({5000, 5000, 0});
  }
}

// Targeting ranks ground units by strength: what the unit's weapons hit
// for at close range, plus half its shields, and nothing for an unarmed one.
TEST_F(Combat_Ground_Unit, AnArmedUnitsStrengthIsWhatItsWeaponsHitFor) {
  struct Case {
    const char* damage;  // the component's highest damage; none: no weapon
    float strength;
  };
  // "30 - [%Range%]" must give 30, so the formula is worked out at range 0. The lowest damage is 1
  // in both armed rows and does not count: 12 gives 12 and not an average of 6.5.
  for (const Case& c : {Case{nullptr, 0}, Case{"30 - [%Range%]", 30}, Case{"12", 12}}) {
    Add_Scout_Design();
    Prepare_Scout();
    TShip_Component& part = *Components[1];
    if (c.damage) {
      part.Kind = 1;
      part.Weapon = std::make_unique<TWeapon_Properties>();
      part.Weapon->Mode1_Maximum_Damage_Formula = Formula(c.damage);
      part.Weapon->Mode1_Minimum_Damage_Formula = Formula("1");
    }
    // The component was changed after the design was made, so the design's entry has to take in
    // the new values before a unit is built from it.
    Vehicle_Design_List->Get_Design_By_Id(Scout)->Get_Component(1)->Recompute();
    EXPECT_FLOAT_EQ(Add_Unit().Strength, c.strength) << (c.damage ? c.damage : "unarmed");
  }
}

TEST_F(Combat_Ground_Unit, APieceWithoutItsItemAnswersNothing) {
  auto& unit = Add_Unit();
  // No item has this id, so each question must be answered with nothing, and the name must be
  // emptied rather than left as "x".
  unit.Set_Cargo_Item(9999);
  std::string name = "x";
  unit.Get_Name(name);
  EXPECT_EQ(unit.Get_Cargo_Item(), nullptr);
  EXPECT_EQ(name, "");
  EXPECT_EQ(unit.Get_Maximum_Structure(), 0);
  EXPECT_EQ(unit.Get_Damage_Percent(), 0);
  EXPECT_EQ(unit.Get_Vehicle_Design(), nullptr);
  unit.Take_Hit(0, 0, false, false, false, {}, "", 500);
  EXPECT_FALSE(unit.Is_Destroyed);
}

TEST_F(Combat_Ground_Unit, AUnitOfItsOwnIsDamagedApartFromThePlanetsCargo) {
  auto piece = std::make_unique<TCombatObj_GroundUnit>();
  piece->Attach_Space_Object(World_Id);
  // The piece carries an item of its own for empire 3. It is attached to the planet all the same,
  // which makes it worth checking that neither the damage nor the kill reaches the planet's cargo.
  piece->Make_Own_Cargo_Item(3, Unit_Vehicle_Type, Scout);
  auto& unit = *piece;
  Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  ASSERT_NE(unit.Get_Cargo_Item(), nullptr);
  EXPECT_EQ(unit.Owner_Empire, 3);
  EXPECT_EQ(unit.Combat_Bonus, 0);
  const std::int32_t units_before = World_Cargo().Count_Units();
  unit.Take_Hit(0, 0, false, false, false, {}, "", 10);
  EXPECT_LT(unit.Get_Current_Structure(), unit.Get_Maximum_Structure());
  unit.Take_Hit(0, 0, false, false, false, {}, "", 100000);
  EXPECT_TRUE(unit.Is_Destroyed);
  EXPECT_EQ(World_Cargo().Count_Units(), units_before);
}

TEST_F(Combat_Ground_Unit, HitsThroughThePlanetsCargo) {
  struct Case {
    float amount;
    bool replaying, destroyed, recompute;
  };
  // An amount of 0 and a hit in a replay change nothing and ask for no recompute; a hit that does
  // damage asks for one. Only the last row destroys the unit and takes one item from the cargo.
  for (const Case& c : {Case{10, false, false, true}, Case{0, false, false, false},
                        Case{100000, true, false, false}, Case{100000, false, true, true}}) {
    auto& unit = Add_Unit();
    // Its item comes after the struck unit's, so it is the one whose place is affected when that
    // item is removed.
    auto& other = Add_Unit({20, 0, 0});
    const std::int32_t units = World_Cargo().Count_Units();
    const float structure = unit.Get_Current_Structure();
    Combat_Replay_Id = c.replaying ? 1 : 0;
    unit.Take_Hit(0, 0, false, false, false, {}, "", c.amount);
    Combat_Replay_Id = 0;
    EXPECT_EQ(unit.Is_Destroyed, c.destroyed) << c.amount;
    EXPECT_EQ(unit.Recompute_Pending, c.recompute) << c.amount;
    EXPECT_EQ(World_Cargo().Count_Units(), units - (c.destroyed ? 1 : 0)) << c.amount;
    EXPECT_NE(other.Get_Cargo_Item(), nullptr) << "the other unit finds its own item again";
    if (c.destroyed) {
      EXPECT_EQ(unit.Get_Cargo_Item(), nullptr);
      // The dying time varies within 2 to 4 seconds, so only its range can be checked.
      EXPECT_GE(unit.Dying_Time, 2000);
      EXPECT_LE(unit.Dying_Time, 4000);
      EXPECT_EQ(unit.Speed, 0);
    } else if (c.amount > 0 && !c.replaying) {
      EXPECT_LT(unit.Get_Current_Structure(), structure);
    } else {
      EXPECT_EQ(unit.Get_Current_Structure(), structure);
    }
    unit.Timer_Step(50);
    EXPECT_FALSE(unit.Recompute_Pending && !unit.Is_Destroyed) << "recomputed on the next step";
    unit.Set_Position({5000, 5000, 0});
    other.Set_Position({-5000, 5000, 0});
  }
}

TEST_F(Combat_Ground_Unit, MovementValuesComeFromTheItem) {
  struct Case {
    bool immobile;
    std::int32_t speed_reduction;
    float kept, max_speed, speed;
  };
  // A reduction of 50 halves the top speed of 0.01 to 0.005. A unit already going 0.008 is cut to
  // that limit, while one going 0.004 under a limit of 0.01 keeps its speed. An immobile unit gets
  // no speed and no acceleration but still a quarter of the turn rate.
  for (const Case& c : {Case{false, 0, 0, 0.01f, 0}, Case{false, 50, 0.008f, 0.005f, 0.005f},
                        Case{false, 0, 0.004f, 0.01f, 0.004f}, Case{true, 0, 0.004f, 0, 0}}) {
    Add_Scout_Design();
    Prepare_Scout();
    if (c.immobile) Vehicle_Unit_Types->Set_Capability("Scout", Immobile_Capability);
    auto& unit = Add_Unit();
    unit.Speed_Reduction = c.speed_reduction;
    unit.Speed = c.kept;
    unit.Update_Movement_Values();
    EXPECT_FLOAT_EQ(unit.Get_Maximum_Speed(), c.max_speed) << c.speed_reduction;
    EXPECT_FLOAT_EQ(unit.Get_Speed(), c.speed) << c.kept;
    EXPECT_FLOAT_EQ(unit.Turn_Rate, c.immobile ? Turn_Rate / 4 : Turn_Rate);
    EXPECT_FLOAT_EQ(unit.Acceleration, c.immobile ? 0 : 0.0001f);
    unit.Set_Position({5000, 5000, 0});
  }
}

TEST_F(Combat_Ground_Unit, AnImmobileUnitTurnsOnTheSpotAtAQuarterOfItsTurnRate) {
  Vehicle_Unit_Types->Set_Capability("Scout", Immobile_Capability);
  auto& unit = Add_Unit({10, 10, 0});
  unit.Move_Toward(50, 50);
  // 500 ms at 0.002 / 4 makes 0.25 radians. The point lies 45 degrees off, about 0.785, so the
  // unit is still turning at the end and the full rate shows.
  for (int n = 0; n < 10; ++n) unit.Timer_Step(50);
  EXPECT_EQ(unit.Position, (TVector3{10, 10, 0}));
  EXPECT_NEAR(unit.Get_Heading(), 500 * Turn_Rate / 4, 1e-5f);
}

TEST_F(Combat_Ground_Unit, AnOrderedUnitWaitsForItsRouteThenDrivesThereAndForgetsThePoint) {
  auto& unit = Add_Unit({0, 0, 0});
  unit.Move_Toward(30, 0);
  EXPECT_TRUE(unit.Has_Move_Point);
  unit.Timer_Step(50);
  EXPECT_EQ(unit.Speed, 0) << "its waypoint is where it stands until the first route query";
  EXPECT_EQ(unit.Position, (TVector3{0, 0, 0}));
  int steps = 0;
  // At the top speed a step covers 0.01 x 50 = 0.5 units, so 30 units take about 60 steps plus the
  // time to wait and speed up; the cap only ends a run that gets nowhere.
  while (unit.Has_Move_Point && steps < 2000) {
    unit.Timer_Step(50);
    ++steps;
  }
  EXPECT_TRUE(unit.Route_Found);
  EXPECT_FALSE(unit.Has_Move_Point);
  // Arrival puts back the value that stands for no point, so the old destination is not left
  // behind.
  EXPECT_EQ(unit.Move_Point_X, TCombatObj_GroundUnit::No_Point);
  EXPECT_NEAR(unit.Position.X, 30, 0.1f);
  EXPECT_NEAR(unit.Position.Y, 0, 0.1f);
  EXPECT_EQ(unit.Speed, 0);
  const TVector3 stopped = unit.Position;
  // Without a point another step must not make the unit creep on.
  unit.Timer_Step(50);
  EXPECT_EQ(unit.Position, stopped);
}

TEST_F(Combat_Ground_Unit, TheRouteLeadsAroundAWall) {
  // A wall across x = 10..15 from y = -25 to 30; the unit drives from
  // (0, 0) to (30, 0) and never goes through it.
  TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
  // Cells are 5 units wide, so x = 12 falls in the column from 10 to 15, and the last row, that of
  // y = 25, reaches up to 30.
  const std::int32_t column = map.Column_Of(12);
  for (std::int32_t row = map.Row_Of(-25); row <= map.Row_Of(25); ++row)
    map.Set_Static_Cell(column, row, 999);
  // The wall is set as static cells first, so that the layer begun here already contains it when
  // the route is searched.
  map.Begin_Rebuild();
  auto& unit = Add_Unit({0, 0, 0});
  unit.Move_Toward(30, 0);
  bool entered = false;
  for (int steps = 0; unit.Has_Move_Point && steps < 4000; ++steps) {
    unit.Timer_Step(50);
    const TVector3& at = unit.Position;
    // The box is half a unit smaller than the wall on each side, so brushing its edge does not
    // count. Straight through, it is 4 units deep, and with at most 0.5 a step the unit could not
    // jump it between two looks.
    entered = entered || (at.X > 10.5f && at.X < 14.5f && at.Y > -24.5f && at.Y < 29.5f);
  }
  EXPECT_FALSE(unit.Has_Move_Point) << "it got there";
  EXPECT_FALSE(entered);
  EXPECT_NEAR(unit.Position.X, 30, 0.1f);
}

TEST_F(Combat_Ground_Unit, TheGroundRoutePoint) {
  struct Case {
    float to_x, to_y;
    float x, y;
  };
  // From (1, 1), in cell (30, 30) whose centre is (2.5, 2.5): the
  // destination itself in the start's cell, else the centre of the first
  // cell on the way (also toward a destination off the map).
  for (const Case& c : {Case{3, 4, 3, 4}, Case{40, 2, 7.5f, 2.5f}, Case{400, 2, 7.5f, 2.5f}}) {
    float x = 0, y = 0;
    EXPECT_TRUE(
        Combat_Draw_Object_List->Find_Ground_Path_Point(1, false, 0, x, y, 1, 1, c.to_x, c.to_y, 1))
        << c.to_x;
    EXPECT_FLOAT_EQ(x, c.x) << c.to_x;
    EXPECT_FLOAT_EQ(y, c.y) << c.to_x;
  }
}

TEST_F(Combat_Ground_Unit, ALargeHeadingErrorSlowsTheUnitToTheTurnSpeed) {
  struct Case {
    float heading;
    float speed;  // after the steps
  };
  // Moving at its top speed 0.01 toward a point far up +y; the turn speed
  // is a tenth of it.
  for (const Case& c : {Case{Pi, 0.001f}, Case{0, 0.01f}, Case{Pi / 8, 0.01f}}) {
    auto& unit = Add_Unit({0, 0, 0});
    unit.Move_Toward(0, 100);
    unit.Set_Heading(c.heading);
    unit.Speed = unit.Max_Speed;
    // Set by hand because a newly ordered unit has its own place as waypoint until the first route
    // query and would not drive yet.
    unit.Waypoint_X = 0;
    unit.Waypoint_Y = 100;
    // Over the 100 ms of the loop this turns the unit by 0.01 radians at most, so each row keeps
    // its heading error.
    unit.Turn_Rate = 0.0001f;  // hardly turns meanwhile
    for (int n = 0; n < 10; ++n) unit.Timer_Step(10);
    EXPECT_FLOAT_EQ(unit.Speed, c.speed) << c.heading;
    unit.Set_Position({5000, 5000, 0});
  }
}

TEST_F(Combat_Ground_Unit, RammingAPlanetDestroysTheRammer) {
  // The row with 0 matters most: a planet is rammed by any unit ordered onto it, whereas a touched
  // ground piece is rammed only with the capability, as the next test shows.
  for (const int capability : {0, Rams_Capability, Seeks_Contact_Capability}) {
    Add_Scout_Design();
    Prepare_Scout();
    if (capability > 0) Vehicle_Unit_Types->Set_Capability("Scout", capability);
    auto& planet = Add_Struck(Combat_Piece_Kind::Planet, 2, {0, 0, 0});
    auto& unit = Add_Unit({0.2f, 0, 0});
    const std::int32_t units = World_Cargo().Count_Units();
    // Read before the ram, since the item is gone afterwards. The planet is hit for this structure
    // cut to a whole number.
    const float structure = unit.Get_Current_Structure();
    unit.Set_Move_Target(planet.Piece_Id);
    unit.Timer_Step(5);
    ASSERT_EQ(planet.Hits.size(), 1u) << capability;
    EXPECT_EQ(planet.Hits[0].first, unit.Piece_Id);
    EXPECT_EQ(planet.Hits[0].second, std::trunc(structure));
    EXPECT_TRUE(unit.Is_Destroyed) << capability;
    EXPECT_EQ(World_Cargo().Count_Units(), units - 1) << "the rammer's item is gone";
    planet.Set_Position({5000, 5000, 0});
    unit.Set_Position({-5000, 5000, 0});
  }
}

// Relation 1 between empires 1 and 3, set both ways, keeps them from ramming each other. Nothing
// is set for empire 2, whose piece counts as hostile. No move target is given here: the ram comes
// from the touch alone.
TEST_F(Combat_Ground_Unit, ARammerRamsTheHostilePieceItTouches) {
  Combat_Set_Empire_Relation(1, 3, 1);
  Combat_Set_Empire_Relation(3, 1, 1);
  struct Case {
    int capability;
    std::uint16_t other_owner;
    bool rams;
  };
  for (const Case& c :
       {Case{Rams_Capability, 2, true}, Case{Rams_Capability, 3, false}, Case{0, 2, false}}) {
    Add_Scout_Design();
    Prepare_Scout();
    if (c.capability > 0) Vehicle_Unit_Types->Set_Capability("Scout", c.capability);
    auto& other = Add_Struck(Ground_Unit, c.other_owner, {0, 0, 0});
    auto& unit = Add_Unit({0.2f, 0, 0});
    Mark_Pieces();
    unit.Timer_Step(50);
    EXPECT_EQ(!other.Hits.empty(), c.rams) << c.other_owner;
    EXPECT_EQ(unit.Is_Destroyed, c.rams) << c.other_owner;
    other.Set_Position({5000, 5000, 0});
    unit.Set_Position({-5000, 5000, 0});
  }
}

TEST_F(Combat_Ground_Unit, AFlyingRammerTouchesNothingOnTheGround) {
  // Both capabilities hold at once. Apart from flying, the scene is the one in which a rammer
  // strikes its neighbour, so flying alone prevents the ram.
  Vehicle_Unit_Types->Set_Capability("Scout", Rams_Capability);
  Vehicle_Unit_Types->Set_Capability("Scout", Flying_Capability);
  auto& other = Add_Struck(Ground_Unit, 2, {0, 0, 0});
  auto& unit = Add_Unit({0.2f, 0, 0});
  Mark_Pieces();
  unit.Timer_Step(50);
  EXPECT_TRUE(other.Hits.empty());
  EXPECT_FALSE(unit.Is_Destroyed);
}

TEST_F(Combat_Ground_Unit, DamageFiresBurnByTheShareOfStructureLeft) {
  struct Case {
    float maximum, current;
    std::int32_t fires;
  };
  // The figures match those for ground structures: 100 of 300 gives 3 - Trunc(100 / 75) = 2, half
  // left still burns and one point more does not. A maximum of 150 with nothing left has 2 fires,
  // one of 0.5 has none.
  for (const Case& c : {Case{300, 100, 2}, Case{300, 150, 1}, Case{300, 151, 0}, Case{1000, 0, 5},
                        Case{150, 0, 2}, Case{0.5f, 0, 0}}) {
    auto& unit = Add_Unit<TFixed_Structure_Unit>();
    unit.Maximum = c.maximum;
    unit.Current = c.current;
    unit.Timer_Step(50);
    EXPECT_EQ(unit.Fire_Count, c.fires) << c.maximum << " " << c.current;
    EXPECT_EQ(unit.Burning, c.fires > 0) << c.maximum << " " << c.current;
    unit.Set_Position({5000, 5000, 0});
  }
}

TEST_F(Combat_Ground_Unit, TheDeathSequenceEndsWithAGroundMark) {
  struct Case {
    bool flying;
    float height;
    int most_steps, least_steps;
  };
  // 50 ms steps: a unit on the ground takes its whole dying time (2 to 4
  // seconds); a flying one ends when it reaches the ground.
  for (const Case& c : {Case{false, 0, 81, 40}, Case{true, -1, 20, 1}}) {
    Add_Scout_Design();
    Prepare_Scout();
    Get_Vehicle_Size(1)->Real_Value = 2;
    if (c.flying) Vehicle_Unit_Types->Set_Capability("Scout", Flying_Capability);
    Marks.clear();
    auto& unit = Add_Unit({7, 8, c.height});
    // The piece is freed inside Step_Until_Gone, so the reference must not be used after that
    // call.
    const std::int32_t id = unit.Piece_Id;
    unit.Take_Hit(0, 0, false, false, false, {}, "", 100000);
    ASSERT_TRUE(unit.Is_Destroyed);
    const int steps = Step_Until_Gone(id, 200);
    EXPECT_LE(steps, c.most_steps) << c.flying;
    EXPECT_GE(steps, c.least_steps) << c.flying;
    ASSERT_EQ(Marks.size(), 1u) << c.flying;
    // A unit leaves a mark of kind 2, of the size of its radius, at the spot where it was hit: the
    // wreck does not drift in x or y.
    EXPECT_FLOAT_EQ(Marks[0].Kind, 2);
    EXPECT_FLOAT_EQ(Marks[0].Size, 2);
    EXPECT_FLOAT_EQ(Marks[0].Centre.X, 7);
    EXPECT_FLOAT_EQ(Marks[0].Centre.Y, 8);
  }
}

// The rammer touches a hostile piece and the walker has its order before the replay begins, so
// both would act on the next steps. With a replay id set, neither rams, moves nor asks for a
// route.
TEST_F(Combat_Ground_Unit, InAReplayTheLogPlacesTheUnit) {
  Vehicle_Unit_Types->Set_Capability("Scout", Rams_Capability);
  auto& other = Add_Struck(Ground_Unit, 2, {0, 0, 0});
  auto& unit = Add_Unit({0.2f, 0, 0});
  auto& walker = Add_Unit({-50, -50, 0});
  Mark_Pieces();
  walker.Move_Toward(50, 50);
  Combat_Replay_Id = 1;
  for (int n = 0; n < 20; ++n) {
    unit.Timer_Step(50);
    walker.Timer_Step(50);
  }
  EXPECT_TRUE(other.Hits.empty()) << "no rams";
  EXPECT_FALSE(unit.Is_Destroyed);
  EXPECT_EQ(walker.Position, (TVector3{-50, -50, 0}));
  EXPECT_EQ(walker.Speed, 0);
  EXPECT_FALSE(walker.Route_Found) << "no route queries";
}

}  // namespace

TEST_F(Combat_Ground_Unit, TheGroundHitSearchLooksRoundThePlaceGiven) {
  // The wide piece stands far from the mover's own cells but close enough,
  // within half its radius, to be touched.
  auto& wide = Add_Struck(Ground_Unit, 2, {40, 0, 0});
  // Half of 400 is 200, and the mover at (-100, -100) is about 172 away from (40, 0), so distance
  // alone would allow a hit in every row. What decides is whether the searched cells hold the wide
  // piece's mark.
  wide.Set_Radius(400);
  auto& mover = Add_Struck(Ground_Unit, 1, {-100, -100, 0});
  Mark_Pieces();
  struct Case {
    std::int32_t x, y, excluded, hit;
  };
  // (42, 3) lies in the same 5-unit cell as (40, 0) and finds the piece too. A search round the
  // mover's own place finds nothing, not even the mover itself, and an excluded piece is passed
  // over.
  for (const Case& c : {Case{40, 0, 0, wide.Piece_Id}, Case{42, 3, 0, wide.Piece_Id},
                        Case{-100, -100, 0, 0}, Case{40, 0, wide.Piece_Id, 0}}) {
    std::int32_t hit_id = 0;
    TVector3 contact;
    // Starts as true so that the check below proves the search sets it to false, also when nothing
    // is hit.
    bool shielded = true;
    const bool found =
        mover.Find_Ground_Hit(hit_id, contact, c.x, c.y, 50, c.excluded, false, shielded);
    EXPECT_EQ(found, c.hit > 0) << c.x << " " << c.y;
    EXPECT_EQ(found ? hit_id : 0, c.hit) << c.x << " " << c.y;
    EXPECT_FALSE(shielded);
  }
}
