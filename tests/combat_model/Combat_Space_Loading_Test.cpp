// Loading a space combat's pieces: what each kind of game object gives,
// stellar radii by type size, the same choices from the same stored seed,
// the game's generator and the empire lists put back after success and
// failure alike, the view that shows only what the player sees fully, the
// start records of a live combat, a fleet member's formation point, the
// models' emitters, units launched by a carrier arriving through a warp
// point, and a replay that makes its live combat's choices.
#include "combat_model/Combat_Space_Loading.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log_Recorder.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "gamedata/Datafile_XFiles.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

namespace {

using namespace Space_Object_Test;

// Stellar types added after the fixture's five: planets of two sizes.
constexpr std::uint16_t Large_Planet_Type = 6, Small_Planet_Type = 7;

// The fixture builds a small made-up world: two planet types, two vehicle sizes, three designs
// and, through Use_Classes, the model classes. A test fills sector A of system 1 with the Add
// helpers, calls Load and then reads the global Combat_Draw_Object_List, either as counts by kind
// or as text lines. Use_Classes has to come before Load, which carries the classes over into the
// new combat. The tables and hooks are globals, so TearDown undoes even those that a single test
// sets.
class Combat_Space_Loading : public TSpace_Object_Test {
 public:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Use_Three_By_Three_Grid();
    Game_Settings->Space_Combat_Scale = 1000;
    // The order fixes the numbers: these two become types 6 and 7. Their sizes, 150 and 100, lie
    // on either side of the limit where the radius scale changes.
    Add_Type(Stellar_Kind::Planet, 150, 12, "large", "Large World", 1, 0);
    Add_Type(Stellar_Kind::Planet, 100, 13, "small", "Small World", 1, 0);
    Free_Vehicle_Sizes();
    // Sizes are numbered from 1 in the order pushed, so size 1 has vehicle type 1 for ships and
    // size 2 has type 8 for units; the designs below refer to them by these numbers.
    for (std::uint16_t type : {std::uint16_t{1}, std::uint16_t{8}}) {
      auto size = std::make_unique<TVehicle_Size>();
      size->Vehicle_Type = type;
      size->Real_Value = 4;
      Vehicle_Sizes.push_back(std::move(size));
    }
    Vehicle_Size_Count = 2;
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Ship_Design = Design(1, 1);
    Enemy_Design = Design(1, 2);
    Unit_Design = Design(2, 1);
    Old_Unit_Maker = Set_CombatObj_Unit_Maker([] { return std::make_unique<TCombatObj_Unit>(); });
    // Kept because the carrier test raises the number of players.
    Saved_Players = Number_Of_Players;
  }
  void TearDown() override {
    Set_CombatObj_Unit_Maker(std::move(Old_Unit_Maker));
    // Hooks may capture a test's local variables by reference, so they must not stay set once the
    // test body has returned.
    Set_Combat_Model_Hooks({});
    Free_Formations();
    Vehicle_Unit_Types.reset();
    Free_Components();
    Number_Of_Players = Saved_Players;
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Vehicle_Design_List.reset();
    Free_Vehicle_Sizes();
    TSpace_Object_Test::TearDown();
  }

  static std::int32_t Design(std::int32_t size, std::uint16_t empire) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Vehicle_Size_Id = size;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }

  // The general classes: one per planet type, a belt of two rocks (picked
  // at random, or none when bare) and a storm with nebula entries of the
  // counts given.
  static void Use_Classes(bool bare_belt, const std::vector<std::uint16_t>& storm_counts) {
    auto list = std::make_unique<TClass_XFile_List>();
    auto add = [&list](const std::string& name) -> TClass_XFile& {
      auto model_class = std::make_unique<TClass_XFile>();
      model_class->Name = name;
      model_class->Continual_Rotation_Speed_High = 2;
      // Taken before the pointer is moved into the list. Moving a unique_ptr leaves the object
      // where it is, so the reference stays good for the callers that go on to fill the class in.
      TClass_XFile& added = *model_class;
      list->Add(std::move(model_class));
      return added;
    };
    add("Large World type");
    add("Small World type");
    // The two rocks differ in radius, so a line of Piece_Lines shows which one was picked.
    add("Rock A").Base_Model_Radius = 1;
    add("Rock B").Base_Model_Radius = 2;
    TClass_XFile& belt = add("Rock Belt type");
    belt.Collection_Min_Amount = 2;
    belt.Collection_Max_Amount = 4;
    belt.Collection_Random_Selection = true;
    if (!bare_belt) belt.Collection_Names = {"Rock A", "Rock B"};
    TClass_XFile& storm = add("Ion Storm type");
    // One entry per count, where a count of 0 still gives one nebula: {0, 3} makes 1 + 3 = 4
    // pieces.
    for (std::uint16_t count : storm_counts) {
      TClass_XFile_Bitmap_Effect entry;
      entry.Effect_Name = "Haze";
      entry.Size = 6;
      entry.Duplicate_Count = count;
      storm.Bitmap_Effects.push_back(entry);
    }
    Combat_Model_Classes = std::move(list);
  }

  // The object passed in is destroyed on return, so a caller has to reach the listed one through
  // the id given back, not through an earlier pointer.
  static std::int32_t Add(std::unique_ptr<TSpace_Object> object) {
    object->System = 1;
    object->Sector = Sector_A;
    return Space_Object_List->Add_Object(*object);
  }
  static std::int32_t Add_Kind(std::uint8_t kind) { return Add(Make_Object(kind)); }
  static std::int32_t Add_Planet(std::uint16_t type) {
    auto planet = std::make_unique<TPlanet>();
    planet->Set_Stellar_Type(type);
    return Add(std::move(planet));
  }
  static std::int32_t Add_Ship(std::uint16_t owner, std::int32_t design) {
    auto ship = std::make_unique<TShip>();
    ship->Owner = owner;
    ship->Design_Id = design;
    return Add(std::move(ship));
  }
  // Not static, unlike its neighbours, because it reads Unit_Design. The 8 is the vehicle type of
  // that design's size, and each unit is expected to become a piece of its own.
  std::int32_t Add_Unit_Group(int units) const {
    auto group = std::make_unique<TUnit_Group>();
    group->Owner = 1;
    for (int n = 0; n < units; ++n) group->Get_Cargo()->Add_Unit(1, 8, Unit_Design, false, false);
    return Add(std::move(group));
  }

  // Opens a combat of sector A (or of the system given) and loads it; a
  // live one unless view-only or a simulation, unlogged unless asked.
  static bool Load(std::int32_t system = 1, bool view_only = false, bool simulation = false,
                   bool no_log = true) {
    // The classes are set aside while the combat values are cleared and opened anew, then put
    // back, so the loader works with the set from Use_Classes. The answer of
    // Init_Global_Combat_Values is not looked at; a system that does not exist thus reaches the
    // loader, whose false is the result.
    auto classes = std::move(Combat_Model_Classes);
    Clear_Global_Combat_Values();
    Init_Global_Combat_Values(system, Sector_A, view_only, true, simulation, 0, 0, 0, no_log);
    Combat_Model_Classes = std::move(classes);
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    return Combat_Space_Load_Draw_Objects(system, Sector_A, view_only, true, simulation, 0);
  }

  // Type codes of the pieces, counted.
  static std::map<int, int> Piece_Kinds() {
    std::map<int, int> kinds;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
      ++kinds[Combat_Draw_Object_List->Get_Piece(n)->Get_Type_Code()];
    return kinds;
  }

  // Each piece's id, type, place and models, one line each.
  static std::vector<std::string> Piece_Lines() {
    // Built as text so that two loadings can be compared whole and a mismatch is readable.
    // std::to_string writes six decimals, so positions that differ by less count as equal.
    std::vector<std::string> lines;
    for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
      const TCombat_Draw_Object& piece = *Combat_Draw_Object_List->Get_Piece(n);
      std::string line = std::to_string(piece.Piece_Id) + " " +
                         std::to_string(piece.Get_Type_Code()) + " " +
                         std::to_string(piece.Position.X) + "," + std::to_string(piece.Position.Y);
      for (std::int32_t m = 1; m <= piece.Model_Count(); ++m)
        line += " " + std::to_string(piece.Get_Model(m)->f_base_model_radius) + "/" +
                std::to_string(piece.Get_Model(m)->f_spin_speed);
      lines.push_back(line);
    }
    return lines;
  }

  // A filled slot means that some empire's classes are still loaded.
  static bool Empire_Lists_Empty() {
    for (const auto& slot : Combat_Empire_Model_Classes)
      if (slot) return false;
    return true;
  }

  TCombatObj_Unit_Maker Old_Unit_Maker;
  std::uint16_t Saved_Players = 0;
  std::int32_t Ship_Design = 0, Enemy_Design = 0, Unit_Design = 0;
};

TEST_F(Combat_Space_Loading, EachKindOfObjectGivesItsPieces) {
  // Each case fills an empty object list and names the exact pieces expected, so an extra piece
  // fails as much as a missing one. An empty map means that the object is in the sector but gives
  // nothing to draw.
  struct TCase {
    const char* name;
    bool bare_belt;
    std::function<void(const Combat_Space_Loading&)> fill;
    std::map<int, int> kinds;
  };
  const std::vector<TCase> cases{
      {"a comet alone", false, [](auto&) { Add_Kind(Space_Object_Kind::Comet); }, {}},
      {"a unit group of three",
       false,
       [](const Combat_Space_Loading& t) { t.Add_Unit_Group(3); },
       {{Combat_Piece_Kind::Unit, 3}}},
      {"a storm of entries 0 and 3",
       false,
       [](auto&) { Add_Kind(Space_Object_Kind::Storm); },
       {{Combat_Piece_Kind::Nebula, 4}}},
      {"a belt class without rocks",
       true,
       [](auto&) { Add_Kind(Space_Object_Kind::Asteroids); },
       {}},
      {"a star, a warp point, a planet and a ship",
       false,
       [](const Combat_Space_Loading& t) {
         Add_Kind(Space_Object_Kind::Star);
         Add_Kind(Space_Object_Kind::Warp_Point);
         Add_Planet(Small_Planet_Type);
         Add_Ship(1, t.Ship_Design);
       },
       {{Combat_Piece_Kind::Star, 1},
        {Combat_Piece_Kind::Warp_Point, 1},
        {Combat_Piece_Kind::Planet, 1},
        {Combat_Piece_Kind::Ship, 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new list the objects of the cases before would be loaded as well.
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Use_Classes(c.bare_belt, {0, 3});
    c.fill(*this);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Piece_Kinds(), c.kinds);
  }
}

// The large type gives 150 * 0.5 = 75 and the small one 100 * 4 = 400, so a size of exactly 100
// still takes the larger scale.
TEST_F(Combat_Space_Loading, StellarRadiusIsTypeSizeTimesScale) {
  // Above size 100 the scale is 0.5, else 4.
  const std::vector<std::pair<std::uint16_t, float>> cases{{Large_Planet_Type, 75},
                                                           {Small_Planet_Type, 400}};
  for (const auto& [type, radius] : cases) {
    SCOPED_TRACE(type);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Use_Classes(false, {});
    Add_Planet(type);
    ASSERT_TRUE(Load());
    ASSERT_EQ(Combat_Draw_Object_List->Count(), 1);
    EXPECT_FLOAT_EQ(Combat_Draw_Object_List->Get_Piece(1)->Radius, radius);
  }
}

TEST_F(Combat_Space_Loading, SameStoredSeedGivesSamePiecesAndLeavesTheGeneratorAsItWas) {
  Use_Classes(false, {2});
  Add_Kind(Space_Object_Kind::Asteroids);
  Add_Planet(Small_Planet_Type);
  Add_Kind(Space_Object_Kind::Storm);
  auto load_with_counter = [](std::int32_t counter) {
    Set_Random_Seed(99);
    // One draw moves the state away from that of a fresh seed, so a loader that merely set the old
    // seed again would fail the check on the state.
    Random_Integer(1, 10);
    const std::uint32_t state = Get_Random_State();
    // The combat's id is the counter's next value, its stored seed.
    Game_Options->f_combat_counter = counter - 1;
    EXPECT_TRUE(Load());
    EXPECT_EQ(Get_Random_State(), state);
    EXPECT_EQ(Get_Random_Seed(), 99);
    return Piece_Lines();
  };
  const std::vector<std::string> first = load_with_counter(5);
  // The belt gives at least 2 rocks, so with 1 planet and 2 nebulae there are 5 pieces or more.
  EXPECT_GT(first.size(), 4u) << "rocks, a planet and two nebulae";
  EXPECT_EQ(load_with_counter(5), first);
  EXPECT_NE(load_with_counter(6), first) << "another seed scatters elsewhere";
}

// Two failures at different depths: a system that is not found, before any piece is made, and an
// exception while a model is being built. Both have to leave the generator as it was, and the
// second has to drop the empire classes loaded by then.
TEST_F(Combat_Space_Loading, FailuresLeaveNoHalfState) {
  Use_Classes(false, {});
  Add_Ship(1, Ship_Design);
  Add_Planet(Small_Planet_Type);
  Set_Random_Seed(31);
  Random_Integer(1, 10);
  const std::uint32_t state = Get_Random_State();

  // No such system: no piece, and false for the caller to close the combat.
  EXPECT_FALSE(Load(9));
  EXPECT_EQ(Combat_Draw_Object_List->Count(), 0);
  EXPECT_EQ(Get_Random_State(), state);

  // A model that cannot be made fails the loading part way.
  Set_Combat_Model_Hooks(
      {[](TCombat_Draw_Object&, const TClass_XFile&) -> std::unique_ptr<TXFile_Object_Placement> {
         // Checked at the moment of the throw, because the lists being empty afterwards proves a
         // clean-up only if they were filled here.
         EXPECT_FALSE(Empire_Lists_Empty()) << "the ship's empire loaded";
         throw std::runtime_error("no model");
       },
       {},
       {},
       {}});
  EXPECT_THROW(Load(), std::runtime_error);
  EXPECT_EQ(Get_Random_State(), state);
  EXPECT_EQ(Get_Random_Seed(), 31);
  EXPECT_TRUE(Empire_Lists_Empty());
}

// Exploring the system and letting ships show there gives the enemy visibility 2, which is not
// enough: the view holds the player's own ship alone, and the hidden enemy must not count as a
// hostile either.
TEST_F(Combat_Space_Loading, ViewOnlyShowsWhatThePlayerSeesFully) {
  System(1).Set_Explored_By_Player(1, true);
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Ship] = true;
  Use_Classes(false, {});
  const std::int32_t own = Add_Ship(1, Ship_Design);
  const std::int32_t enemy = Add_Ship(2, Enemy_Design);
  ASSERT_EQ(Space_Object_List->Get_Object_By_ID(enemy)->Get_Visibility(1), 2) << "partly seen";
  ASSERT_TRUE(Load(1, true));
  ASSERT_EQ(Combat_Draw_Object_List->Count(), 1);
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece(1)->Object_Id, own);
  EXPECT_FALSE(Combat_View_Has_Hostiles);
}

// The start records a live combat writes, counted by kind.
class TLoading_Log_Spy : public TCombat_Log_Recorder {
 public:
  explicit TLoading_Log_Spy(std::map<std::string, int>& counts) : m_counts(counts) {}
  void Add_Object_Snapshot(const TSpace_Object&) override { ++m_counts["object"]; }
  void Add_Piece_Initial_State(const TCombat_Draw_Object&) override { ++m_counts["piece"]; }

 private:
  // A reference to the test's map, which has to outlive the recorder; the counts can so be read
  // without access to the recorder itself.
  std::map<std::string, int>& m_counts;
};

// The three cases differ only in the two flags given to Load. Logging is asked for in each, so
// missing records come from the kind of combat and not from a switched-off log.
TEST_F(Combat_Space_Loading, OnlyALiveCombatRecordsItsStartAndMarksDesignsSeen) {
  struct TCase {
    const char* name;
    bool view_only, simulation;
    std::map<std::string, int> records;
  };
  const std::vector<TCase> cases{
      {"live", false, false, {{"object", 3}, {"piece", 3}}},
      {"simulation", false, true, {}},
      {"view-only", true, false, {}},
  };
  System(1).Set_Explored_By_Player(1, true);
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Ship] = true;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Use_Classes(false, {});
    Add_Kind(Space_Object_Kind::Star);
    const std::int32_t own = Add_Ship(1, Ship_Design);
    Space_Object_List->Get_Object_By_ID(own)->Set_Arrived(1);
    Add_Ship(2, Enemy_Design);
    // Set to 0 first, so the current date found afterwards can only come from this loading.
    Vehicle_Design_List->Get_Design_By_Id(Enemy_Design)->Seen_Turns[1] = 0;
    std::map<std::string, int> records;
    Set_Combat_Log_Maker([&records] { return std::make_unique<TLoading_Log_Spy>(records); });
    ASSERT_TRUE(Load(1, c.view_only, c.simulation, false));
    // The maker holds a reference to this round's map and must be gone before the map is.
    Set_Combat_Log_Maker(nullptr);
    // A live combat records the star and both ships, once as objects and once as pieces, which
    // makes three of each.
    EXPECT_EQ(records, c.records);
    const bool live = !c.view_only && !c.simulation;
    EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(Enemy_Design)->Seen_Turns[1],
              live ? Current_Game_Date : 0);
    EXPECT_TRUE(Combat_Is_Arrived_Empire(1)) << "the ship that moved in";
    EXPECT_FALSE(Combat_Is_Arrived_Empire(2));
  }
}

TEST_F(Combat_Space_Loading, AFleetMemberAsksItsFormationPointOfThePlacement) {
  // One group formation: the second member one column right of the leader.
  auto cell = std::make_unique<TFormation>();
  // The offset is the position less the origin, times the spacing: (3 - 2) * 20 = 20 across and (2
  // - 2) * 20 = 0 down, the values checked at the end.
  cell->Origin_X = cell->Origin_Y = 2;
  cell->Spacing_X = cell->Spacing_Y = 20;
  cell->Position_Count = 1;
  // Positions count from 1, so the first entry is a filler and Position_Count is 1 for two
  // entries. The list of formations likewise gets an empty place 0, which makes this one number 1.
  cell->Positions = {TFormation_Position{}, TFormation_Position{3, 2, 1, 1}};
  Task_Force_Formations.resize(1);
  Task_Force_Formations.push_back(std::move(cell));
  Task_Force_Formation_Count = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TFleet fleet(empire);
  fleet.System = 1;
  fleet.Location = Sector_A;
  const std::uint16_t id = std::uint16_t(empire.Get_Fleets().Add_Fleet(fleet, false));
  // The groups are filled in on the fleet held by the empire, fetched by its id, as the local one
  // served only to add it.
  TFleet& added = *empire.Get_Fleets().Get_Fleet(id);
  std::vector<std::int32_t> ships;
  for (int n = 0; n < 2; ++n) {
    ships.push_back(Add_Ship(1, Ship_Design));
    auto& ship = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ships.back()));
    // The tie runs both ways: each ship names its fleet and group here, and the group names its
    // leader below.
    ship.Fleet_Id = id;
    ship.Fleet_Group = 1;
    ship.Fleet_Flag = 1;
  }
  added.Groups[1].Used = 1;
  added.Groups[1].Formation_1 = added.Groups[1].Formation_2 = 1;
  added.Groups[1].Leader = ships[0];
  Use_Classes(false, {});
  ASSERT_TRUE(Load());
  TCombat_Draw_Object& leader = *Combat_Draw_Object_List->Find_Piece_By_Object_Id(ships[0]);
  TCombat_Draw_Object& member = *Combat_Draw_Object_List->Find_Piece_By_Object_Id(ships[1]);
  float x = 0, y = 0;
  ASSERT_TRUE(member.Get_Formation_Point(x, y));
  EXPECT_NEAR(x - leader.Position.X, 20, 1e-3);
  EXPECT_NEAR(y - leader.Position.Y, 0, 1e-3);
  // Set beforehand to show that the call clears it. The leader gets false, yet x and y are still
  // filled with its own position.
  leader.In_Formation = true;
  EXPECT_FALSE(leader.Get_Formation_Point(x, y)) << "a leader holds its own place";
  EXPECT_FALSE(leader.In_Formation);
  EXPECT_EQ(x, leader.Position.X);
}

// Low and high bounds are equal, so random draws cannot change the values. A planet's emitter
// keeps offset 1 and rotation 4 as its place and velocity, while a storm's offset is spread
// tenfold, 1 to 10 and 3 to 30, with no velocity. The size is multiplied by the scale for both: 3
// * 2 = 6.
TEST_F(Combat_Space_Loading, EmittersAreChainedAndStormsSpreadWithoutMoving) {
  TClass_XFile model_class;
  TClass_XFile_Bitmap_Effect entry;
  entry.Size = 3;
  entry.Offset_Low = entry.Offset_High = {1, 2, 3};
  entry.Rotation_Low = entry.Rotation_High = {4, 4, 4};
  for (std::uint16_t count : {0, 2}) {
    entry.Duplicate_Count = count;
    model_class.Bitmap_Effects.push_back(entry);
  }
  struct TCase {
    std::uint8_t kind;
    float x, velocity_x;
  };
  for (const TCase& c :
       {TCase{Space_Object_Kind::Planet, 1, 4}, TCase{Space_Object_Kind::Storm, 10, 0}}) {
    SCOPED_TRACE(int(c.kind));
    std::vector<TCombat_Model_Emitter> emitters;
    TCombat_Model_Hooks hooks;
    hooks.Add_Emitter = [&emitters](TXFile_Object_Placement&, const TCombat_Model_Emitter& e) {
      emitters.push_back(e);
      // The result becomes the next emitter's Previous, so three emitters see 0, 10 and 20, and
      // the function returns the last result, 30.
      return std::int16_t(e.Previous + 10);
    };
    Set_Combat_Model_Hooks(std::move(hooks));
    TXFile_Object_Placement model;
    EXPECT_EQ(Combat_Add_XFile_Bitmap_Effects(model, c.kind, model_class, 2), 30);
    ASSERT_EQ(emitters.size(), 3u) << "a count of 0 makes one";
    for (std::size_t n = 0; n < emitters.size(); ++n) {
      EXPECT_EQ(emitters[n].Previous, std::int16_t(10 * n));
      EXPECT_FLOAT_EQ(emitters[n].Position.x, c.x);
      EXPECT_FLOAT_EQ(emitters[n].Position.z, 3 * c.x);
      EXPECT_FLOAT_EQ(emitters[n].Velocity.x, c.velocity_x);
      EXPECT_FLOAT_EQ(emitters[n].Size, 6);
    }
  }
}

TEST_F(Combat_Space_Loading, ACarrierArrivingThroughAWarpPointBringsItsUnitsThroughIt) {
  // Five launchable drones (a unit type with the launch capability) in a
  // carrier that can launch them.
  Number_Of_Players = 3;
  Free_Components();
  auto component = std::make_unique<TShip_Component>();
  component->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("10");
  component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed("40");
  Components.push_back(std::move(component));
  Component_Count = 1;
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Drone");
  Vehicle_Unit_Types->Set_Capability("Drone", 2);
  Vehicle_Unit_Types->Set_Launch_Limit("Drone", 10);
  TVehicle_Size& drone_size = *Vehicle_Sizes[2];
  // The size carries the same name as the unit type registered above, whose capability and launch
  // limit go by that name.
  drone_size.Name = "Drone";
  drone_size.Capacity_Formula = Formula_List->Add_Unnamed("10");
  TVehicle_Comp_Rec record;
  record.Setup(1, 0, Vehicle_Design_List->Get_Design_By_Id(Unit_Design), 1, 0, 0);
  Vehicle_Design_List->Get_Design_By_Id(Unit_Design)->Get_Components().Add_Component_Copy(record);
  // Made before the carrier, which needs the gate's id as its arrival point.
  const std::int32_t gate = Add_Kind(Space_Object_Kind::Warp_Point);
  auto carrier = std::make_unique<TShip>();
  carrier->Owner = 1;
  carrier->Vehicle_State = 0;
  // No design is set for this ship, so the abilities are given to it directly.
  for (const TAbility_Record& ability : {Ability(184, "1"), Ability(167, "1000")})
    carrier->Get_Inherent_Abilities().Add_Ability(ability);
  carrier->Set_Arrival_Warp_Point(gate);
  const std::int32_t carrier_id = Add(std::move(carrier));
  TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(carrier_id);
  // The drones go into the cargo of the listed ship, which is the one the loader and the check on
  // the empty cargo read.
  for (int n = 0; n < 5; ++n) added.Get_Cargo()->Add_Unit(1, 8, Unit_Design, false, false);
  Use_Classes(false, {});

  ASSERT_TRUE(Load());
  EXPECT_EQ(added.Get_Cargo()->Count_Units(), 0) << "all launched at the default 100 %";
  std::int32_t count = 0;
  TWarp_Point_Object_Array records;
  Combat_Draw_Object_List->Get_Warp_Records(count, records);
  std::map<int, int> arriving;
  for (const TWarp_Point_Object& r : records) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(r.Piece_Id);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(r.Object_Id, gate);
    EXPECT_TRUE(r.Pending_Arrival);
    // Counted by kind, so the final map shows one record for the carrier and one for each of the
    // five drones, with none for the gate itself.
    ++arriving[piece->Get_Type_Code()];
    if (piece->Get_Type_Code() == Combat_Piece_Kind::Unit) {
      EXPECT_EQ(piece->Get_Launch_Carrier_Id(), carrier_id);
    }
  }
  EXPECT_EQ(arriving,
            (std::map<int, int>{{Combat_Piece_Kind::Ship, 1}, {Combat_Piece_Kind::Unit, 5}}));
}

TEST_F(Combat_Space_Loading, AReplayMakesTheChoicesOfItsLiveCombat) {
  Use_Classes(false, {2});
  Add_Kind(Space_Object_Kind::Asteroids);
  Add_Planet(Small_Planet_Type);
  Add_Ship(1, Ship_Design);
  Game_Options->f_combat_counter = 6;
  ASSERT_TRUE(Load());  // combat 7, which places the objects first
  ASSERT_EQ(Combat_Id, 7);
  // Taken now, because the live combat's piece list is replaced below.
  const std::vector<std::string> live = Piece_Lines();
  // The replay takes the place from the combat state and places nothing.
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  Combat_System_Number = 1;
  Combat_Sector = Sector_A;
  // The live combat's id is also its stored seed, so naming 7 brings back the same random choices.
  Combat_Replay_Id = 7;
  // System 9 does not exist and 0 is no sector, so the loading succeeds only if the place comes
  // from Combat_System_Number and Combat_Sector and these arguments are passed over.
  ASSERT_TRUE(Combat_Space_Load_Draw_Objects(9, 0, false, true, false, 7));
  EXPECT_EQ(Piece_Lines(), live);
}

}  // namespace
