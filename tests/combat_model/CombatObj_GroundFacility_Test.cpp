// Ground structures: fires follow the structure left, a facility takes its
// hits through the planet's cargo, a building loses whole points, both die
// by sinking 8 units in 6 s and leave a ground mark, and a mountain stands.
#include <gtest/gtest.h>

#include <functional>

#include "combat_model/CombatObj_GroundBuilding.h"
#include "combat_model/CombatObj_GroundFacility.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Test_Objects.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

using namespace Combat_Piece_Kind;

// Runs each test on live global lists. The pieces belong to Combat_Draw_Object_List and facilities
// also need the planet in Space_Object_List, so the helpers return plain references that hold
// until the list deletes the piece or is itself reset. A building needs no planet, which is why
// its helper is static.
class Ground_Structures : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, true, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    // The list makes the ground map, so it has to exist first.
    Combat_Draw_Object_List->Create_Ground_Collision_Map();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
  }
  void TearDown() override {
    // Cleared before anything else because an adder set by a test may hold references to that
    // test's locals, which are gone by now.
    Set_Ground_Mark_Adder(nullptr);
    Bitmap_Effect_List.reset();
    // The pieces go before the space objects through which facilities reach their cargo items.
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
    TCargo_Test::TearDown();
  }

  // A colony of empire 2 holding one facility of that full structure; the
  // new facility type comes last.
  std::int32_t Add_Colony_With_Facility(const std::string& structure) {
    auto facility = std::make_unique<TFacility>();
    facility->f_name = "Bastion";
    facility->f_group_str = "Defence";
    facility->f_tonnage_space_taken_formula_id = Formula("20");
    // The structure is the text of a formula: "300" gives a facility that the tests destroy with
    // exactly 300 points of damage.
    facility->f_tonnage_structure_formula_id = Formula(structure);
    Facilities.push_back(std::move(facility));
    // Types are numbered from 1, so the number of the newest one is the size less 1. The same
    // number picks the type for Add_Facility below.
    Facility_Count = std::int32_t(Facilities.size()) - 1;
    TPlanet world;
    world.Colonize(2);
    // Each call makes a new planet and overwrites World_Id, so World() means the latest one. A
    // test that adds several facilities must check each before it adds the next.
    World_Id = Space_Object_List->Add_Object(world, true);
    TCargo_Item_List& cargo = *World().Get_Cargo();
    cargo.Add_Facility(2, Facility_Count, 1, 0, false);
    // Items are numbered from 1 too, so the item at Count() is the last. The piece keeps the
    // item's id rather than its place in the list.
    return cargo.Get_Item(cargo.Count())->Id;
  }
  TSpace_Object& World() const { return *Space_Object_List->Get_Object_By_ID(World_Id); }

  TCombatObj_GroundFacility& Add_Facility_Piece(const std::string& structure) {
    const std::int32_t item_id = Add_Colony_With_Facility(structure);
    auto piece = std::make_unique<TCombatObj_GroundFacility>();
    // Without this planet the item id set next leads nowhere, as the orphan piece in a later test
    // shows.
    piece->Attach_Space_Object(World_Id);
    piece->Set_Facility_Item(item_id, 2);
    piece->Set_Radius(4);
    piece->Set_Position({10, 20, 0});
    // Taken before the move, which empties the pointer but leaves the object where it is.
    TCombatObj_GroundFacility& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  static TCombatObj_GroundBuilding& Add_Building_Piece(std::int32_t structure) {
    auto piece = std::make_unique<TCombatObj_GroundBuilding>();
    piece->Set_Building_Owner(2);
    piece->Set_Building_Structure(structure);
    piece->Set_Radius(4);
    piece->Set_Position({10, 20, 0});
    TCombatObj_GroundBuilding& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  // Strikes the piece at its own position with no attacker (id 0). The amount is the last argument
  // of Take_Hit; forced is the flag that lets a hit count during a replay.
  static void Hit(TCombat_Draw_Object& piece, float amount, std::int16_t damage_type = 0,
                  bool forced = false) {
    piece.Take_Hit(0, damage_type, forced, false, false, piece.Position, "", amount);
  }

  std::int32_t World_Id = 0;
};

TEST_F(Ground_Structures, FiresFollowTheStructureLeft) {
  struct Case {
    float current, maximum;
    std::int32_t fires;
  };
  // Fires burn only when at most half is left: 500 of 1000 gives 2, 501 gives none. The step grows
  // with the maximum: at 1000 it is 150, so 300 left gives 5 - Trunc(300 / 150) = 3. The number
  // stops at 5 even for 5000, and a maximum of 0 or 0.5 has no fires although nothing is left.
  const Case
      cases[] =
          {
              {100, 300, 2},  // n = 3: 3 - Trunc(100 / 75)
              {150, 300, 1},  {180, 300, 0},  {0, 300, 3},  {501, 1000, 0},
              {500, 1000, 2}, {300, 1000, 3}, {0, 1000, 5}, {0, 5000, 5},
              {0, 0, 0},      {0, 0.5f, 0},   {1, 149, 1},  // n = 1: a small structure has one fire
          };
  for (const Case& c : cases)
    EXPECT_EQ(TCombatObj_GroundStructure::Count_Damage_Fires(c.current, c.maximum), c.fires)
        << c.current << " of " << c.maximum;
}

TEST_F(Ground_Structures, ABuildingLosesWholePointsAndBurnsAtHalf) {
  struct Case {
    std::vector<float> hits;
    float structure;
    bool burning;
    std::int32_t fires;
    bool destroyed;
    std::string hull, hull_damage;
  };
  // Each hit is cut to whole points by itself: 120.7 and 30.9 take 120 + 30 and leave 150, where
  // cutting their sum of 151.6 would leave 149. So 0.9 takes nothing, and a negative amount does
  // not repair. With 1 left the fires are 3 - Trunc(1 / 75) = 3. A destroyed building shows no
  // fires, and its structure may stay below 0.
  const Case cases[] = {
      {{120.7f}, 180, false, 0, false, "180/300", "120/300"},
      {{120.7f, 30.9f}, 150, true, 1, false, "150/300", "150/300"},
      {{299.9f}, 1, true, 3, false, "1/300", "299/300"},
      {{300}, 0, false, 0, true, "0/300", "300/300"},  // exactly 0 destroys it
      {{0.9f, -50}, 300, false, 0, false, "300/300", "0/300"},
      {{500, 100}, -200, false, 0, true, "-200/300", "500/300"},  // a second hit finds it dead
  };
  for (const Case& c : cases) {
    TCombatObj_GroundBuilding& building = Add_Building_Piece(300);
    for (float amount : c.hits) Hit(building, amount);
    building.Timer_Step(50);
    EXPECT_FLOAT_EQ(building.Structure, c.structure) << c.hits.size() << " " << c.hits[0];
    EXPECT_EQ(building.Burning, c.burning) << c.hits[0];
    EXPECT_EQ(building.Fire_Count, c.fires) << c.hits[0];
    EXPECT_EQ(building.Is_Destroyed, c.destroyed) << c.hits[0];
    std::string text;
    building.Get_Hull_Text(text);
    EXPECT_EQ(text, c.hull);
    // Damage is the maximum less what is left and is not capped: -200 of 300 reads as 500/300.
    building.Get_Hull_Damage_Text(text);
    EXPECT_EQ(text, c.hull_damage);
  }
}

// A replay id other than 0 means a replay. Both kinds of structure are checked because a building
// keeps its own structure while a facility's damage lies in the planet's cargo.
TEST_F(Ground_Structures, HitsInAReplayCountOnlyWhenForced) {
  TCombatObj_GroundBuilding& building = Add_Building_Piece(300);
  TCombatObj_GroundFacility& facility = Add_Facility_Piece("300");
  Combat_Replay_Id = 7;
  Hit(building, 100);
  Hit(facility, 100);
  EXPECT_FLOAT_EQ(building.Structure, 300);
  EXPECT_FLOAT_EQ(facility.Get_Damage(), 0);
  Hit(building, 100, 0, true);
  Hit(facility, 100, 0, true);
  EXPECT_FLOAT_EQ(building.Structure, 200);
  EXPECT_FLOAT_EQ(facility.Get_Damage(), 100);
  // Set back by hand, since a replay id left over would make unforced hits count for nothing.
  Combat_Replay_Id = 0;
}

TEST_F(Ground_Structures, AFacilityIsDamagedThroughThePlanetsCargo) {
  struct Case {
    std::vector<float> hits;
    float damage;
    bool destroyed;
  };
  // Hits are cut to whole points here as well: 150 + 149 = 299 leaves the facility standing with 1
  // point. The third row reaches exactly 300, which removes the item, so the damage reads 0 and
  // not 300.
  const Case cases[] = {
      {{120.7f}, 120, false},
      {{150, 149.9f}, 299, false},
      {{100, 200}, 0, true},  // gone from the cargo: nothing is read through it
      {{0, -20}, 0, false},
  };
  for (const Case& c : cases) {
    TCombatObj_GroundFacility& facility = Add_Facility_Piece("300");
    // Noted before the hits, so that the lookup after a kill asks for the very item the piece
    // started with.
    const std::int32_t item_id = facility.Cargo_Item_Id;
    for (float amount : c.hits) Hit(facility, amount);
    EXPECT_FLOAT_EQ(facility.Get_Damage(), c.damage) << c.hits[0];
    EXPECT_EQ(facility.Is_Destroyed, c.destroyed) << c.hits[0];
    EXPECT_EQ(World().Get_Cargo()->Get_Item_By_Id(item_id) == nullptr, c.destroyed);
    EXPECT_FLOAT_EQ(facility.Dying_Time, c.destroyed ? 6000 : 0);
    if (c.destroyed) {
      // With the item gone the piece must answer 0 instead of reading through it; a zero maximum
      // must not upset the percentage either.
      EXPECT_FLOAT_EQ(facility.Get_Maximum_Structure(), 0);
      EXPECT_EQ(facility.Get_Damage_Percent(), 0);
    }
  }
}

// The piece holds no name, structure or damage of its own to compare with: name and position are
// checked against the cargo item, and setting the piece's position writes the item's too.
TEST_F(Ground_Structures, AFacilityReadsItsItemAndAnswersEmptyWithoutIt) {
  TCombatObj_GroundFacility& facility = Add_Facility_Piece("1000");
  Hit(facility, 500);
  EXPECT_FLOAT_EQ(facility.Get_Current_Structure(), 500);
  EXPECT_EQ(facility.Get_Damage_Percent(), 50);
  std::string text;
  facility.Get_Name(text);
  EXPECT_EQ(text, World().Get_Cargo()->Get_Item_By_Id(facility.Cargo_Item_Id)->Get_Description());
  facility.Get_Hull_Text(text);
  EXPECT_EQ(text, "500/1000");
  facility.Set_Position({3, 4, 0});
  EXPECT_EQ(World().Get_Cargo()->Get_Item_By_Id(facility.Cargo_Item_Id)->Position,
            (TVector3{3, 4, 0}));
  facility.Timer_Step(50);
  EXPECT_EQ(facility.Fire_Count, 2) << "5 - Trunc(500 / 150)";

  // It has a valid item id but no planet to look it up in, so every reading falls back to zero or
  // empty text and even a hit of 500 cannot destroy it.
  TCombatObj_GroundFacility orphan;
  orphan.Set_Facility_Item(facility.Cargo_Item_Id, 2);
  orphan.Timer_Step(50);
  EXPECT_FALSE(orphan.Burning);
  EXPECT_FLOAT_EQ(orphan.Get_Maximum_Structure(), 0);
  EXPECT_EQ(orphan.Get_Damage_Percent(), 0);
  orphan.Get_Name(text);
  EXPECT_EQ(text, "");
  Hit(orphan, 500);
  EXPECT_FALSE(orphan.Is_Destroyed);
}

// The same hit of 200 is given twice to one facility. With an effect on the damage type it leaves
// the damage at 0; once the effects are cleared it takes the full 200, so the effect alone makes
// the difference.
TEST_F(Ground_Structures, ADamageTypeEffectDoesNoStructureDamage) {
  Type().Effects.push_back({3, 50});  // a push
  TCombatObj_GroundFacility& facility = Add_Facility_Piece("300");
  Hit(facility, 200);
  EXPECT_FLOAT_EQ(facility.Get_Damage(), 0);
  Type().Effects.clear();
  Hit(facility, 200);
  EXPECT_FLOAT_EQ(facility.Get_Damage(), 200);
}

TEST_F(Ground_Structures, ADestroyedStructureSinksEightUnitsInSixSecondsAndLeavesAMark) {
  using TMaker = std::function<TCombatObj_GroundStructure&()>;
  const std::pair<const char*, TMaker> makers[] = {
      {"facility", [this]() -> TCombatObj_GroundStructure& { return Add_Facility_Piece("300"); }},
      {"building", []() -> TCombatObj_GroundStructure& { return Add_Building_Piece(300); }},
  };
  for (const auto& [name, make] : makers) {
    std::vector<std::string> marks;
    // Writes each mark as kind, size, x and y. The expected "1 4 10 20" is thus kind 1, the
    // piece's radius of 4 and its position (10, 20).
    Set_Ground_Mark_Adder([&marks](const TVector3& centre, std::int32_t kind, float size) {
      marks.push_back(std::to_string(kind) + " " + std::to_string(int(size)) + " " +
                      std::to_string(int(centre.X)) + " " + std::to_string(int(centre.Y)));
      return std::int32_t(marks.size());
    });
    TCombatObj_GroundStructure& piece = make();
    Hit(piece, 400);
    ASSERT_TRUE(piece.Is_Destroyed) << name;
    // Kept because the reference is dead once the queued pieces are deleted.
    const std::int32_t id = piece.Piece_Id;
    TCombat_Ground_Collision_Map& map = *Combat_Draw_Object_List->Ground_Map();
    map.Set_Static_Cell(5, 5, id);
    int steps = 0;
    float z_at_two_seconds = -1;
    // The cap turns a piece that is not queued for deletion into a failed count instead of an
    // endless loop.
    while (!piece.Deletion_Queued && steps < 1000) {
      piece.Timer_Step(50);
      // Step 40 ends the first 2000 ms. The whole sinking, to Z = 8, therefore falls in the 80
      // steps that follow; Z grows downward.
      if (++steps == 40) z_at_two_seconds = piece.Position.Z;
    }
    EXPECT_EQ(steps, 120) << name << ": 6000 ms in steps of 50";
    EXPECT_FLOAT_EQ(z_at_two_seconds, 0) << name << ": no sinking in the first 2000 ms";
    EXPECT_NEAR(piece.Position.Z, 8, 1e-4) << name;
    // One more step while the piece waits for deletion must not leave a second mark.
    piece.Timer_Step(50);
    EXPECT_EQ(marks, std::vector<std::string>{"1 4 10 20"}) << name << ": one mark of kind 1";
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
    EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(id), nullptr) << name;
    // A rebuild starts the map afresh from its static cells, so the cell set above must outlive
    // both the rebuild and the piece whose id it holds.
    map.Begin_Rebuild();
    EXPECT_TRUE(map.Is_Cell_Blocked(5, 5, false, 0, 0, 0)) << name << ": its tiles stay blocked";
  }
}

TEST_F(Ground_Structures, FiresPuffRisingSmokeAndTheDeathBurstsScatter) {
  Bitmap_Effect_List = std::make_unique<TBitmap_Effect_List>();
  // The effects are found by name, so they take their names from the same string section as the
  // code under test. The order of adding fixes the numbers looked for in the log lines.
  for (int text : {2, 4}) {  // effect 1 the fires', effect 2 the death bursts'
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Type = effect->Name = Main_Strings->Get_Text(Sec::CombatObj_GroundFacility, text);
    Bitmap_Effect_List->Add(std::move(effect));
  }
  std::vector<std::string> lines;
  Combat_Log = std::make_unique<TCombat_Log_Spy>(lines);
  TCombatObj_GroundBuilding& building = Add_Building_Piece(300);
  // Six instead of the helper's 4, so that the burst size is a whole number: 6 / 1.5 = 4.
  building.Set_Radius(6);
  // Leaves 100 of 300, which gives two fires.
  Hit(building, 200);
  // Drops what the hit itself logged, so that only the steps' lines are judged.
  lines.clear();
  for (int n = 0; n < 4; ++n) building.Timer_Step(50);  // past the longest wait of 150 ms
  ASSERT_EQ(building.Fire_Count, 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.size() % 2, 0u) << "one puff per fire";
  for (const std::string& line : lines)
    EXPECT_TRUE(line.starts_with("explosion " + std::to_string(building.Piece_Id) + " 1 ")) << line;
  EXPECT_NE(lines.front().find(" 2000 0 0"), std::string::npos) << lines.front();
  // Takes the last 100 points and starts the death sequence; from here the lines must name effect
  // 2 and no longer effect 1.
  Hit(building, 100);
  lines.clear();
  for (int n = 0; n < 5; ++n) building.Timer_Step(50);  // one burst after 200 ms
  ASSERT_GE(lines.size(), 2u);
  ASSERT_LE(lines.size(), 4u);
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("explosion " + std::to_string(building.Piece_Id) + " 2 ")) << line;
    EXPECT_NE(line.find(" 0 4 "), std::string::npos) << "size radius / 1.5: " << line;
  }
}

TEST_F(Ground_Structures, AMountainStandsWhateverHitsIt) {
  TCombatObj_GroundMountain mountain;
  mountain.Set_Heading(1.5f);
  // The mountain is hit with all three flags set, forced among them, so that the largest amounts
  // cannot be passing just because the hits were ignored as unforced.
  for (float amount : {1.0f, 1e6f, 1e30f}) {
    mountain.Take_Hit(0, 0, true, true, true, {}, "", amount);
    mountain.Timer_Step(50);
  }
  EXPECT_FALSE(mountain.Is_Destroyed);
  EXPECT_FLOAT_EQ(mountain.Get_Heading(), 1.5f);
  EXPECT_EQ(mountain.Get_Type_Code(), Ground_Mountain);
}

TEST_F(Ground_Structures, TheStructuresAnswerAsFixedGroundPieces) {
  TCombatObj_GroundBuilding& building = Add_Building_Piece(300);
  TCombatObj_GroundFacility& facility = Add_Facility_Piece("300");
  const std::pair<TCombatObj_GroundStructure*, std::uint8_t> pieces[] = {
      {&building, Ground_Building}, {&facility, Ground_Facility}};
  for (const auto& [piece, type] : pieces) {
    EXPECT_EQ(piece->Get_Type_Code(), type);
    EXPECT_EQ(piece->Get_Target_Kind(), 7);
    EXPECT_TRUE(piece->Selectable);
    EXPECT_EQ(piece->Owner_Empire, 2);
    EXPECT_EQ(piece->Get_Weapon_Colour(), 0xC8C800);
    // The outputs start with values that differ from the expected ones, so a call that leaves them
    // untouched fails.
    TVector3 point{1, 1, 1}, moved;
    bool from_model = false;
    float arc_start = 1, arc_end = 1;
    EXPECT_TRUE(piece->Get_Firing_Point(3, point, from_model, arc_start, arc_end));
    EXPECT_EQ(point, TVector3{});
    EXPECT_TRUE(from_model);
    EXPECT_EQ(arc_start + arc_end, 0);
    // Any point given comes back as the piece's position, with no turn or offset applied.
    piece->Transform_Point({5, 5, 5}, moved);
    EXPECT_EQ(moved, piece->Position);
    piece->Set_Heading(7.0f);
    piece->Timer_Step(50);
    EXPECT_NEAR(piece->Get_Heading(), 7.0f - 2 * 3.14159265f, 1e-5f) << "kept within a turn";
  }
  std::string name, class_name, armour, shields;
  building.Get_Name(name);
  building.Get_Class_Name(class_name);
  building.Get_Armor_Text(armour);
  building.Get_Shields_Text(shields);
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name, class_name);
  EXPECT_EQ(armour, "0/0");
  EXPECT_EQ(shields, "0/0");
}

TEST_F(Ground_Structures, TheMakerAddsTurnedMountainsAndBuildingsToTheList) {
  TGround_Structure_Maker maker;
  const std::int32_t mountain_id = maker.Make_Mountain({-40, 30, -0.04f}, "Crag.x", 1.5f);
  const TGroundSurfaceBuildingType type{"Dome.x", "Dome_A.bmp", "Dome_B.bmp", 120};
  const std::int32_t building_id = maker.Make_Building(3, {20, -10, -0.2f}, type, 3.0f);
  auto* mountain = dynamic_cast<TCombatObj_GroundMountain*>(
      Combat_Draw_Object_List->Get_Piece_By_Id(mountain_id));
  auto* building = dynamic_cast<TCombatObj_GroundBuilding*>(
      Combat_Draw_Object_List->Get_Piece_By_Id(building_id));
  // The cast gives null for a missing piece or one of the wrong class, so this check has to come
  // before the first use of either pointer.
  ASSERT_TRUE(mountain && building);
  EXPECT_EQ(mountain->Position, (TVector3{-40, 30, -0.04f}));
  EXPECT_FLOAT_EQ(mountain->Get_Heading(), 1.5f);
  EXPECT_EQ(mountain->Owner_Empire, 0);
  EXPECT_EQ(building->Position, (TVector3{20, -10, -0.2f}));
  EXPECT_FLOAT_EQ(building->Get_Heading(), 3.0f);
  EXPECT_EQ(building->Owner_Empire, 3);
  EXPECT_EQ(building->Max_Structure, 120);
  EXPECT_FLOAT_EQ(building->Structure, 120);
  std::string picture;
  // Design text 1 is the picture, in an A and a B form; a number without a text, such as 3, must
  // clear what the string held before.
  building->Get_Design_Text_A(1, picture);
  EXPECT_EQ(picture, "Dome_A.bmp");
  building->Get_Design_Text_B(1, picture);
  EXPECT_EQ(picture, "Dome_B.bmp");
  building->Get_Design_Text_A(3, picture);
  EXPECT_EQ(picture, "");
  // Comes last because it frees both pieces looked at above.
  Combat_Draw_Object_List.reset();
  EXPECT_EQ(maker.Make_Mountain({}, "Crag.x", 0), 0) << "no combat, no piece";
}

TEST_F(Ground_Structures, AFacilityIsAsEasyToHitAsItsPlanet) {
  // The two planet values are set before any bonus is read, and to figures of opposite sign so
  // that a swapped or clamped value shows.
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Planet_Value_201 = 30;
  Game_Settings->Planet_Value_202 = -200;
  const TCombatObj_GroundFacility& facility = Add_Facility_Piece("100");
  TCombatObj_Planet planet;
  planet.Attach_Space_Object(World_Id);
  EXPECT_FLOAT_EQ(facility.Get_Attack_Bonus(), 30);
  EXPECT_FLOAT_EQ(facility.Get_Defense_Bonus(), -200);
  EXPECT_FLOAT_EQ(facility.Get_Attack_Bonus(), planet.Get_Attack_Bonus());
  EXPECT_FLOAT_EQ(facility.Get_Defense_Bonus(), planet.Get_Defense_Bonus());
  EXPECT_FLOAT_EQ(facility.Get_Combat_Bonus(), 0) << "the planet's combat bonus stays its own";

  // The settings are still in force here, so the zeros show that the bonuses come by way of the
  // planet and not straight from the settings.
  TCombatObj_GroundFacility without_planet;
  without_planet.Set_Facility_Item(1, 2);
  EXPECT_FLOAT_EQ(without_planet.Get_Attack_Bonus(), 0);
  EXPECT_FLOAT_EQ(without_planet.Get_Defense_Bonus(), 0);
  const TCombatObj_GroundBuilding& building = Add_Building_Piece(100);
  EXPECT_FLOAT_EQ(building.Get_Defense_Bonus(), 0) << "a building has no planet behind it";
  Game_Settings.reset();
}

}  // namespace
