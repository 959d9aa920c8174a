// Pieces that carry or are cargo: a landing pod moves its launcher's troops
// into a colony and makes a ground combat due, and takes its model only in
// a shown combat; a unit piece flies at a quarter speed until supplied,
// rams what it touches, answers its item's texts, is drawn as a square of
// its sheet, and the last unit of its holder marks the holder for deletion.
#include <gtest/gtest.h>

#include <numbers>

#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/CombatObj_Unit.h"
#include "combat_model/Combat_Capture_Pod.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"
#include "empire/CargoItem_Unit.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_XFiles.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

using namespace Combat_Piece_Kind;
constexpr int Troop_Capability = 26;
constexpr int Ground_Fighter_Capability = 19;
// The capability table further down uses the same number as a plain 12 and expects it to set
// Contact_Ram, so the two must change together.
constexpr int Contact_Ram_Capability = 12;

// A unit piece that keeps the hits it takes.
struct TRecorded_Unit : TCombatObj_Unit {
  // The hit is stored before the base class handles it, so the record is there even when that hit
  // destroys the unit.
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override {
    Hits.push_back({attacker_id, amount});
    TCombatObj_Unit::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                              amount);
  }
  std::vector<std::pair<std::int32_t, float>> Hits;
};

// Runs unit, pod and planet pieces on top of the cargo suite's Scout design. A test registers a
// game object in Space_Object_List, wraps it in a piece with Add, and then steps or hits the piece
// and reads the result from both sides. Both lists are globals, so each test gets fresh ones and
// TearDown frees them.
class Combat_Cargo_Pieces : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
  }
  void TearDown() override {
    // Filled by the pod model test alone, and dropped here so that later tests start without model
    // classes.
    Combat_Model_Classes.reset();
    // The pieces go before the space objects they are attached to, and the base class is torn down
    // last because its data was set up first.
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
    TCargo_Test::TearDown();
  }
  // A registered ship of empire 1 carrying that many Scouts of empire 1.
  std::int32_t Add_Carrier(int scouts) {
    TShip ship;
    const std::int32_t id = Space_Object_List->Add_Object(ship, true);
    // The cargo is reached through the id because the units must go into the registered object;
    // the local ship is gone when this returns.
    TCargo_Item_List& cargo = *Space_Object_List->Get_Object_By_ID(id)->Get_Cargo();
    for (int n = 0; n < scouts; ++n) cargo.Add_Unit(1, Unit_Vehicle_Type, Scout, false, false);
    return id;
  }
  template <typename T>
  T& Add(std::unique_ptr<T> piece, std::int32_t object_id, TVector3 position, std::uint16_t owner) {
    // An object id of 0 means a piece with no game object behind it.
    if (object_id != 0) piece->Attach_Space_Object(object_id);
    piece->Owner_Empire = owner;
    piece->Set_Position(position);
    // The reference is taken before the move, which leaves the pointer empty. The piece itself
    // stays where it is on the heap, so the reference holds until the list deletes the piece.
    T& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // Steps the piece until it is gone from the list, at most that often.
  static void Step_Until_Gone(std::int32_t piece_id, int steps) {
    for (int n = 0; n < steps; ++n) {
      // The piece is looked up by id on each round because the deletion below may have freed it. A
      // pointer kept across rounds would dangle.
      TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(piece_id);
      if (!piece) return;
      piece->Timer_Step(50);
      // A finished piece is merely queued by its step; this call is what removes it. If the steps
      // run out first, the method returns without a word, so callers check for the piece
      // themselves.
      Combat_Draw_Object_List->Delete_All_Queued_Objects();
    }
  }
};

TEST_F(Combat_Cargo_Pieces, ALandingMovesTheTroopsAndMakesAGroundCombatDue) {
  // The scouts need capabilities to count as troops. The next test sets neither of these two, and
  // there the scouts stay aboard.
  Vehicle_Unit_Types->Set_Capability("Scout", Troop_Capability);
  Vehicle_Unit_Types->Set_Capability("Scout", Ground_Fighter_Capability);
  TPlanet world;
  // The planet has to be colonised, since the piece of an uncolonised one counts as destroyed and
  // can't be a target.
  world.Colonize(2);
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  TSpace_Object& planet_object = *Space_Object_List->Get_Object_By_ID(world_id);
  // Checked up front so that the ground combat found at the end must come from the landing.
  ASSERT_FALSE(planet_object.Has_Ground_Combat());
  const std::int32_t carrier_id = Add_Carrier(2);
  auto& carrier = Add(std::make_unique<TTest_Piece>(Ship), carrier_id, {0, 0, 0}, 1);
  // The planet's centre is 15 away and its radius is 5, so the pod has about 10 to fly. The 100
  // steps of 50 ms below give it at most five seconds for that.
  auto& planet = Add(std::make_unique<TCombatObj_Planet>(), world_id, {0, 15, 0}, 2);
  planet.Set_Radius(5);
  ASSERT_FALSE(planet.Is_Destroyed) << "a colonised planet";

  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(carrier, planet.Piece_Id, 0,
                                                                 TCombatObj_CapturePod::Kind_Land);
  auto* pod = static_cast<TCombatObj_CapturePod*>(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id));
  ASSERT_TRUE(pod && pod->Troops);
  // The troops change hands at launch and not at landing: before any step is run, both scouts are
  // in the pod's own list and the launcher holds none.
  EXPECT_EQ(pod->Troops->Count_Units(), 2);
  EXPECT_EQ(carrier.Get_Cargo()->Count_Units(), 0) << "the troops left the launcher";
  EXPECT_EQ(pod->Move_Order_Kind, 2);
  // From here on the pod pointer may dangle, so the pod is asked for again by its id.
  Step_Until_Gone(pod_id, 100);
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
  // The planet was registered without units, so both of these came out of the pod.
  EXPECT_EQ(planet_object.Get_Cargo()->Count_Units(), 2);
  // The due combat must show on the game object and on its piece alike, and the piece also raises
  // its marker.
  EXPECT_TRUE(planet_object.Has_Ground_Combat());
  EXPECT_TRUE(planet.Has_Ground_Combat());
  EXPECT_TRUE(planet.Effect_Marker_Shown);
  EXPECT_EQ(planet.Effect_Marker_Kind, 2);
}

TEST_F(Combat_Cargo_Pieces, ALauncherWithoutTroopsSendsAPodThatLandsNothing) {
  TPlanet world;
  world.Colonize(2);
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  const std::int32_t carrier_id = Add_Carrier(2);  // scouts that are no troops
  auto& carrier = Add(std::make_unique<TTest_Piece>(Ship), carrier_id, {0, 0, 0}, 1);
  auto& planet = Add(std::make_unique<TCombatObj_Planet>(), world_id, {0, 15, 0}, 2);
  planet.Set_Radius(5);
  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(carrier, planet.Piece_Id, 0,
                                                                 TCombatObj_CapturePod::Kind_Land);
  auto* pod = static_cast<TCombatObj_CapturePod*>(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id));
  // A pod without troops still owns a list, and that list is empty. Code that reads Troops after a
  // launch meets a count of 0 here and not a null pointer.
  ASSERT_TRUE(pod && pod->Troops);
  EXPECT_EQ(pod->Troops->Count(), 0);
  Step_Until_Gone(pod_id, 100);
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
  // What isn't taken as troops must not be lost: both scouts are still in the launcher after the
  // pod has come and gone.
  EXPECT_EQ(carrier.Get_Cargo()->Count_Units(), 2);
  EXPECT_FALSE(planet.Has_Ground_Combat());
  EXPECT_FALSE(planet.Effect_Marker_Shown);
}

TEST_F(Combat_Cargo_Pieces, AnUncolonisedPlanetIsLoadedButNeverATarget) {
  TPlanet world;
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  // Nothing here hits the planet. Being attached to a world without a colony is enough to make the
  // piece count as destroyed.
  auto& planet = Add(std::make_unique<TCombatObj_Planet>(), world_id, {0, 15, 0}, 0);
  auto& ship = Add(std::make_unique<TTest_Piece>(Ship), 0, {}, 1);
  // The ship gets a weapon so that the refusal below is about the target. Weapons are numbered
  // from 1.
  ship.Add_Weapon({});
  EXPECT_TRUE(planet.Is_Destroyed);
  EXPECT_FALSE(ship.Can_Weapon_Target(&planet, ship.Get_Weapon(1), false, 0));
}

TEST_F(Combat_Cargo_Pieces, AUnitFliesAtAQuarterSpeedUntilItIsSupplied) {
  Get_Vehicle_Size(1)->Divisor = 10;
  Vehicle_Design_List->Get_Design_By_Id(Scout)->Get_Inherent_Abilities().Add_Ability(
      Ability(72, 1, "25"));
  const std::int32_t holder = Add_Carrier(1);
  auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
  // Cargo items are counted from 1, so this is the carrier's single scout. Setup then takes the
  // item's id together with the holder's id, and the piece finds its item through the two.
  const TCargo_Item* item = Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1);
  unit.Setup(item->Id, holder);
  ASSERT_EQ(unit.Get_Item(), item);
  // With a top speed of 0 the quarter and the full speed would be equal, and the checks below
  // would pass without showing anything.
  ASSERT_GT(unit.Design_Max_Speed, 0);
  EXPECT_FLOAT_EQ(unit.Get_Maximum_Speed(), unit.Design_Max_Speed / 4);
  // The first number is the capacity and the second the stock, as the text "40/100" in a later
  // test shows.
  unit.Set_Supplies(100, 40);
  EXPECT_FLOAT_EQ(unit.Get_Maximum_Speed(), unit.Design_Max_Speed);
  // Taking 500 from a stock of 40 stops at 0 and doesn't go negative.
  unit.Add_Supplies(-500);
  EXPECT_EQ(unit.Get_Supplies(), 0);
  // Capacity alone doesn't help: with room for 100 and a stock of 0 the unit is back at a quarter
  // of its speed.
  unit.Set_Supplies(100, 0);
  EXPECT_FLOAT_EQ(unit.Get_Maximum_Speed(), unit.Design_Max_Speed / 4);
}

TEST_F(Combat_Cargo_Pieces, TheUnitTypesCapabilitiesShapeThePiece) {
  struct Case {
    int capability;
    bool stationary, shown, contact_ram;
  };
  for (const Case& c :
       {Case{25, true, true, false}, Case{28, false, false, false}, Case{12, false, true, true}}) {
    // Each pass builds the Scout design again. The table counts on the last capability being gone,
    // since the case for 28 expects a unit that isn't stationary right after 25 made one that was.
    Add_Scout_Design();
    Get_Vehicle_Size(1)->Divisor = 10;
    Vehicle_Design_List->Get_Design_By_Id(Scout)->Get_Inherent_Abilities().Add_Ability(
        Ability(72, 1, "25"));
    Vehicle_Unit_Types->Set_Capability("Scout", c.capability);
    const std::int32_t holder = Add_Carrier(1);
    auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
    unit.Setup(Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1)->Id, holder);
    unit.Set_Supplies(100, 100);
    EXPECT_EQ(unit.Stationary, c.stationary) << c.capability;
    EXPECT_EQ(unit.Shown, c.shown) << c.capability;
    EXPECT_EQ(unit.Contact_Ram, c.contact_ram) << c.capability;
    // Gives the unit a target line to draw, so that a count of 0 below can be put down to the unit
    // not being shown.
    unit.Show_Target_Lines_For_A_While();
    unit.Target_Ids = {1};
    unit.Target_Count = 1;
    EXPECT_EQ(unit.Count_Draw_Items() == 0, !c.shown) << c.capability;
    // The remaining checks concern the unit that can't move, which is the case for 25.
    if (!c.stationary) continue;
    EXPECT_EQ(unit.Get_Maximum_Speed(), 0);
    // The order to move must leave the position untouched, while the unit goes on turning.
    unit.Move_Toward(100, 100);
    for (int n = 0; n < 10; ++n) unit.Timer_Step(50);
    EXPECT_EQ(unit.Position, TVector3{});
    // Ten steps of 50 ms make 500 ms, so the turn rate is an angle per millisecond and the heading
    // has grown from 0 by 500 times that rate.
    EXPECT_NEAR(unit.Heading, 500 * unit.Turn_Rate, 1e-5f);
    // Guards the line above, which a rate of 0 would also satisfy.
    EXPECT_GT(unit.Turn_Rate, 0);
  }
}

TEST_F(Combat_Cargo_Pieces, AContactUnitRamsTheFirstHostilePieceItTouches) {
  Vehicle_Unit_Types->Set_Capability("Scout", Contact_Ram_Capability);
  // The relation is set in both directions, so empire 3 isn't hostile to empire 1. The pair 1 and
  // 2 keeps its starting relation, under which the unit is expected to ram.
  Combat_Set_Empire_Relation(1, 3, 1);
  Combat_Set_Empire_Relation(3, 1, 1);
  struct Case {
    std::uint16_t other_owner;
    bool rams;
  };
  for (const Case& c : {Case{3, false}, Case{2, true}}) {
    const std::int32_t holder = Add_Carrier(1);
    auto& unit = Add(std::make_unique<TRecorded_Unit>(), holder, {}, 1);
    unit.Setup(Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1)->Id, holder);
    unit.Set_Radius(2);
    // The centres are 3 apart and the radii add up to 4, so the pieces touch from the start and
    // one step is enough.
    auto& other = Add(std::make_unique<TTest_Piece>(Ship), 0, {0, 3, 0}, c.other_owner);
    other.Set_Radius(2);
    unit.Timer_Step(50);
    EXPECT_EQ(!unit.Hits.empty(), c.rams) << c.other_owner;
    if (c.rams) {
      // Ramming shows as a hit on the unit itself, with the touched piece named as attacker and an
      // amount large enough to destroy the unit.
      EXPECT_EQ(unit.Hits[0].first, other.Piece_Id);
      EXPECT_GE(unit.Hits[0].second, 1000000);
      EXPECT_TRUE(unit.Is_Destroyed);
    }
    other.Set_Position({5000, 5000, 0});  // out of the next case's way
    unit.Set_Position({-5000, 5000, 0});
  }
}

TEST_F(Combat_Cargo_Pieces, TheLastUnitOfItsHolderMarksTheHolderForDeletion) {
  struct Case {
    int units;
    bool holder_marked;
  };
  for (const Case& c : {Case{2, false}, Case{1, true}}) {
    const std::int32_t holder = Add_Carrier(c.units);
    auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
    unit.Setup(Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1)->Id, holder);
    // A hit of this size destroys the unit, and with it goes its item in the holder's cargo. Of
    // two units one is left and the holder stays; of one unit none is left and the holder is put
    // on the deletion list.
    unit.Take_Hit(0, 0, false, false, false, {}, "", 1000000);
    EXPECT_TRUE(unit.Is_Destroyed) << c.units;
    // The piece must answer null and not a pointer to the item that was just removed.
    EXPECT_EQ(unit.Get_Item(), nullptr);
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Count_Units(), c.units - 1);
    // Positions in the list count from 1, so anything above 0 means the holder is listed. It is
    // merely marked at this point: the line above still reads it by its id.
    EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Index_Of(holder) > 0, c.holder_marked)
        << c.units;
  }
}

TEST_F(Combat_Cargo_Pieces, AUnitFightsWithItsItemsBonuses) {
  struct Case {
    const char* name;
    std::int32_t to_hit, evasion, combat;
  };
  for (const Case& c : {Case{"plain", 0, 0, 0}, Case{"drilled", 15, 20, 5}}) {
    const std::int32_t holder = Add_Carrier(1);
    TCargo_Item* item = Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1);
    // The three totals differ in the second case, so a mix-up shows: 15 must come back as the
    // attack bonus, 20 as the defence bonus and 5 as the combat bonus.
    TCargo_Item_Unit& payload = *item->Get_Unit_Payload();
    payload.Ability_15_Total = c.to_hit;
    payload.Ability_14_Total = c.evasion;
    payload.Ability_12_Total = c.combat;
    auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
    unit.Setup(item->Id, holder);
    EXPECT_FLOAT_EQ(unit.Get_Attack_Bonus(), float(c.to_hit)) << c.name;
    EXPECT_FLOAT_EQ(unit.Get_Defense_Bonus(), float(c.evasion)) << c.name;
    EXPECT_FLOAT_EQ(unit.Get_Combat_Bonus(), float(c.combat)) << c.name;
    unit.Take_Hit(0, 0, false, false, false, {}, "", 1000000);
    ASSERT_EQ(unit.Get_Item(), nullptr) << c.name;
    // For the drilled unit the sum was 15 + 20 = 35 before the hit. With the item gone the piece
    // has to answer 0.
    EXPECT_FLOAT_EQ(unit.Get_Attack_Bonus() + unit.Get_Defense_Bonus(), 0) << "gone with its item";
  }
}

TEST_F(Combat_Cargo_Pieces, AUnitAnswersItsItemsTexts) {
  const std::int32_t holder = Add_Carrier(1);
  auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
  const TCargo_Item* item = Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1);
  unit.Setup(item->Id, holder);
  unit.Set_Supplies(100, 40);
  unit.Set_Ordnance(50, 12);
  using TText = void (TCombat_Draw_Object::*)(std::string&) const;
  struct Case {
    // A pointer to a base class method. Called on a unit it still reaches the unit's own override,
    // which is how the table tests the forwarding.
    TText forwarder;
    std::string expected;
  };
  const Case cases[] = {
      {&TCombat_Draw_Object::Get_Name, item->Get_Description()},
      {&TCombat_Draw_Object::Get_Type_Name, item->Get_Unit_Name()},
      {&TCombat_Draw_Object::Get_Class_Name, item->Get_Amount_Text()},
      {&TCombat_Draw_Object::Get_Heading_Text, item->Get_Facing_Text()},
      {&TCombat_Draw_Object::Get_Armor_Text, item->Get_Armor_Text()},
      {&TCombat_Draw_Object::Get_Shields_Text, item->Get_Shields_Text()},
      {&TCombat_Draw_Object::Get_Hull_Damage_Text, item->Get_Internal_Text()},
      {&TCombat_Draw_Object::Get_Hull_Text, item->Get_Structure_Text()},
      {&TCombat_Draw_Object::Get_Crew_Text, item->Get_Extra_Text()},
      {&TCombat_Draw_Object::Get_Supplies_Text, "40/100"},
      {&TCombat_Draw_Object::Get_Ordnance_Text, "12/50"},
      {&TCombat_Draw_Object::Get_Colony_Text, ""},
  };
  const TCombat_Draw_Object& piece = unit;
  int n = 0;
  for (const Case& c : cases) {
    // The starting text makes a method that writes nothing fail, above all for the colony text,
    // where an empty answer is expected.
    std::string text = "unset";
    (piece.*c.forwarder)(text);
    EXPECT_EQ(text, c.expected) << "forwarder " << ++n;
  }
  // Shows that the name compared in the table was a real text and not two empty ones.
  EXPECT_FALSE(item->Get_Description().empty());
  // The piece belongs to empire 1, so an answer of 2 can't come from the owner.
  EXPECT_EQ(unit.Get_Design_Empire(), 2) << "the design's empire";
  EXPECT_EQ(unit.Get_Display_Colour(), Display_Colour_White);
}

TEST_F(Combat_Cargo_Pieces, AShownUnitIsASquareOfItsTypesRectangleOnItsEmpiresSheet) {
  Vehicle_Unit_Types->Set_Icon_Rectangle("Scout", {0.25f, 0.5f, 0.5f, 0.75f});
  const std::int32_t holder = Add_Carrier(1);
  const TCargo_Item* item = Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item(1);
  for (const bool background : {true, false}) {
    Combat_Is_Background = background;
    auto recording = std::make_unique<TCombat_Recording_Presenter>();
    // The global takes ownership of the presenter on the next line. This reference stays good
    // until the presenter is replaced at the end of the pass.
    TCombat_Recording_Presenter& seen = *recording;
    Set_Combat_Presenter(std::move(recording));
    auto& unit = Add(std::make_unique<TCombatObj_Unit>(), holder, {}, 1);
    unit.Setup(item->Id, holder);
    // Size is the distance from the centre to each side. Around (10, 20, 5) the square runs from 8
    // to 12 in x and from 18 to 22 in y, with z unchanged.
    unit.Size = 2;
    unit.Set_Position({10, 20, 5});
    unit.Render();
    if (background) {
      EXPECT_EQ(unit.Picture_Number, 0);
      EXPECT_TRUE(seen.Calls.empty()) << "no sheet loaded, nothing drawn";
    } else {
      EXPECT_EQ(unit.Picture_Number, 2);
      EXPECT_EQ(seen.Calls, (std::vector<std::string>{
                                "unit sheet 2",
                                "unit square 2 0.25 0.5 0.5 0.75 (12 18 5) (12 22 5) (8 22 5) "
                                "(8 18 5)"}));
    }
    struct Case {
      float heading;
      std::array<TVector3, 4> corners;
    };
    // A quarter turn maps an offset (x, y) to (-y, x). The first corner is at (2, -2) from the
    // centre and goes to (2, 2), so (12, 18) becomes (12, 22) and each corner takes the place of
    // the next.
    for (const Case& c : {Case{0, {{{12, 18, 5}, {12, 22, 5}, {8, 22, 5}, {8, 18, 5}}}},
                          Case{std::numbers::pi_v<float> / 2,
                               {{{12, 22, 5}, {8, 22, 5}, {8, 18, 5}, {12, 18, 5}}}}}) {
      unit.Set_Heading(c.heading);
      const std::array<TVector3, 4> corners = unit.Square_Corners();
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k].X, c.corners[k].X, 1e-5) << c.heading << " corner " << k;
        EXPECT_NEAR(corners[k].Y, c.corners[k].Y, 1e-5) << c.heading << " corner " << k;
        EXPECT_FLOAT_EQ(corners[k].Z, 5);
      }
    }
    // Removes the recorder, so that no later test draws into it.
    Set_Combat_Presenter(nullptr);
  }
}

TEST_F(Combat_Cargo_Pieces, AShownCombatsPodTakesItsModelAndLeavesTheGamesDrawsAlone) {
  // The pod's model class is the one named by the suite's shipped strings.
  Combat_Model_Classes = std::make_unique<TClass_XFile_List>();
  auto pod_class = std::make_unique<TClass_XFile>();
  pod_class->Name = Main_Strings->Get_Text(Sec::CombatObj_CapturePod, 1);
  Combat_Model_Classes->Add(std::move(pod_class));
  TPlanet world;
  world.Colonize(2);
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  auto& carrier = Add(std::make_unique<TTest_Piece>(Ship), Add_Carrier(1), {0, 0, 0}, 1);
  auto& planet = Add(std::make_unique<TCombatObj_Planet>(), world_id, {0, 15, 0}, 2);
  std::vector<std::uint32_t> states;
  for (const bool background : {true, false}) {
    Combat_Is_Background = background;
    // Both launches start from the same seed. If building the model took a number from the game's
    // generator, the two states read after the launches would differ, and a shown combat would run
    // unlike a hidden one.
    Set_Random_Seed(41);
    const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(
        carrier, planet.Piece_Id, 0, TCombatObj_CapturePod::Kind_Capture);
    const TCombat_Draw_Object* pod = Combat_Draw_Object_List->Get_Piece_By_Id(pod_id);
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->Model_Count(), background ? 0 : 1) << background;
    states.push_back(Get_Random_State());
  }
  EXPECT_EQ(states[0], states[1]) << "the model's looks come from the display's draws";
}

}  // namespace
