// The space-object base: the kind factory and kind names, the stream record
// in its three forms and against broken records, placement, visibility,
// change of owner, timed abilities and resource extraction.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "empire/Alliance.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// An empty subclass, so that gtest reports these tests under the name Space_Object while set-up,
// tear-down and the object builders come from TSpace_Object_Test. gtest makes a new fixture
// instance for each test, so the galaxy is rebuilt before the next one starts.
class Space_Object : public TSpace_Object_Test {};

// New_Instance has to agree with the factory, since copying relies on it to get an object of the
// same kind. Kinds 5 and 7 are the two that do not count as map objects. The refused numbers lie
// on both sides of 1 to 8; 12 is among them although it has a name in the next test.
TEST_F(Space_Object, TheFactoryMakesEachKindAndNothingElse) {
  for (std::uint8_t kind = 1; kind <= 8; ++kind) {
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    ASSERT_NE(object, nullptr) << int(kind);
    EXPECT_EQ(object->Get_Kind(), kind);
    EXPECT_EQ(object->New_Instance()->Get_Kind(), kind);
    EXPECT_EQ(Is_Map_Object(*object), kind != 5 && kind != 7) << int(kind);
  }
  for (std::uint8_t kind : {0, 9, 12, 255}) EXPECT_EQ(Create_Space_Object_Of_Kind(kind), nullptr);
}

TEST_F(Space_Object, KindsHaveTheirNamesAndHelpTopics) {
  // Indexed by kind; the first entry is a filler that the loop from 1 skips. The string table does
  // not follow the order of the kinds: kind 5 takes text 6 and kind 8 takes text 5.
  const int texts[] = {0, 1, 2, 3, 4, 6, 12, 7, 5, 8, 9, 10, 11};
  for (std::uint8_t kind = 1; kind <= 12; ++kind)
    EXPECT_EQ(Get_Space_Object_Kind_Name(kind), Text(Sec::SpaceObj, texts[kind])) << int(kind);
  EXPECT_EQ(Get_Space_Object_Kind_Name(0), "");
  EXPECT_EQ(Get_Space_Object_Kind_Name(13), "");
  const int sections[] = {0, 83, 91, 84, 79, 81, 0, 88, 0, 0, 0, 0, 0, 0};
  for (std::uint8_t kind = 0; kind <= 13; ++kind) {
    // Starting from -1 proves that both results are written even for a kind without a topic, such
    // as 0 or 13, where the answer must be section 0 and entry 0.
    int section = -1, entry = -1;
    Get_Space_Object_Kind_Help_Topic(kind, section, entry);
    EXPECT_EQ(section, sections[kind]) << int(kind);
    EXPECT_EQ(entry, sections[kind] != 0 ? 1 : 0) << int(kind);
  }
}

// A star with an empty ability list, in every form: the base record, then
// its type index and name.
TEST_F(Space_Object, TheStarRecordHasItsGoldenBytes) {
  TStar star;
  star.Id = 300;
  star.System = 1;
  star.Sector = Sector_A;
  star.Has_Combat_Position = true;
  star.Set_Star_Values(Star_Type, "Ab");
  const TBytes one = {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};  // 1.0 as a real
  const TBytes zero = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  TBytes full = {2, 1, 3, 0x2C, 0x01, 2, 1, 4, 0x04, 0x87, 0x01, 0, 2, 0};  // kind .. arrival
  // Heading is the one real of this record that is not 0, which is why the list below begins with
  // one. It only has to be set before the first call of Saved.
  star.Heading = 1;
  for (const TBytes* real : {&one, &zero, &zero, &zero})
    full.insert(full.end(), real->begin(), real->end());
  // Kept apart from the rest because both forms need it: it closes the base part of the full
  // record and is the whole base part of the changes record.
  TBytes combat = {9};
  for (int n = 0; n < 4; ++n) combat.insert(combat.end(), zero.begin(), zero.end());
  full.insert(full.end(), combat.begin(), combat.end());
  const TBytes own = {2, 1, 6, 2, 'A', 'b'};  // type index, name
  TBytes expected_full = full;
  expected_full.insert(expected_full.end(), {2, 0});  // no abilities
  expected_full.insert(expected_full.end(), own.begin(), own.end());
  EXPECT_EQ(Saved(star), expected_full);
  // The changes form leaves out everything before the combat block as well as the ability list,
  // and goes straight from the combat block to the star's own type index and name.
  TBytes expected_changes = combat;
  expected_changes.insert(expected_changes.end(), own.begin(), own.end());
  EXPECT_EQ(Saved(star, true), expected_changes);
}

// Saving the loaded object again and comparing bytes checks each value in the record without
// naming it. A value that Save does not write would go unnoticed here, so the golden bytes above
// and the copy test below complement this one.
TEST_F(Space_Object, EveryKindReadsBackWhatItWroteInEveryForm) {
  for (std::uint8_t kind = 1; kind <= 8; ++kind) {
    const std::unique_ptr<TSpace_Object> object = Make_Object(kind);
    object->Id = 40 + kind;
    // 1.5, -2, 3 and 0.25 are exact in binary, so they survive the trip from float to the record's
    // real and back, and plain equality can be used.
    object->Set_Combat_Position(TVector3{1.5f, -2, 3});
    object->Set_Combat_Facing(0.25f);
    for (const bool changes_only : {false, true}) {
      const TBytes bytes = Saved(*object, changes_only);
      std::unique_ptr<TSpace_Object> read = Create_Space_Object_Of_Kind(kind);
      ASSERT_TRUE(Load(*read, bytes, changes_only)) << int(kind) << " " << changes_only;
      EXPECT_EQ(Saved(*read, changes_only), bytes) << int(kind) << " " << changes_only;
      // The changes records of unit groups and planets hold no base record.
      if (!changes_only ||
          (kind != Space_Object_Kind::Unit_Group && kind != Space_Object_Kind::Planet)) {
        EXPECT_EQ(read->Combat_Position, (TVector3{1.5f, -2, 3}));
      }
    }
    // The map form is the full form; a planet's leaves its colony out.
    const TBytes map = Stream_Test::Written([&](TWriter& w) { object->Save(w, true, false); });
    EXPECT_EQ(map == Saved(*object), kind != Space_Object_Kind::Planet) << int(kind);
  }
}

// Loaded_File_Version decides which layout a load with changes_only expects: at 1.10 the full
// record, from 1.11 on the short one. The bytes are saved before the version is lowered, and
// TearDown puts the global back.
TEST_F(Space_Object, FilesBefore111HoldTheFullRecordInTheChangesForm) {
  const std::unique_ptr<TSpace_Object> star = Make_Object(Space_Object_Kind::Star);
  star->Id = 12;
  const TBytes full = Saved(*star);
  Loaded_File_Version = "1.10";
  TStar read;
  ASSERT_TRUE(Load(read, full, true));
  EXPECT_EQ(read.Id, 12);
  EXPECT_EQ(read.Name, "Aster");
  Loaded_File_Version = "1.11";
  EXPECT_FALSE(Load(read, full, true));  // the kind byte is no Boolean's record
}

TEST_F(Space_Object, TruncatedAndHostileRecordsFailCleanly) {
  for (std::uint8_t kind = 1; kind <= 8; ++kind) {
    const TBytes bytes = Saved(*Make_Object(kind));
    // The length stops one short of the size, so each proper prefix is tried, from the empty
    // stream up to a record lacking its last byte, and the complete record, which would load, is
    // not.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      std::unique_ptr<TSpace_Object> read = Create_Space_Object_Of_Kind(kind);
      EXPECT_FALSE(Load(*read, TBytes(bytes.begin(), bytes.begin() + length)))
          << int(kind) << " " << length;
    }
  }
  // A text whose stated length runs past the end, and a word out of range.
  TBytes long_name = Saved(*Make_Object(Space_Object_Kind::Star));
  // Removes the name at the end of the record: "Aster" takes 5 characters plus a type byte and a
  // length byte, 7 in all. The replacement uses the text form with a four-byte length, claims
  // 2147483647 characters and supplies one.
  long_name.resize(long_name.size() - 7);
  long_name.insert(long_name.end(), {12, 0xFF, 0xFF, 0xFF, 0x7F, 'x'});
  TStar star;
  EXPECT_FALSE(Load(star, long_name));
  TBytes big_type = Saved(*Make_Object(Space_Object_Kind::Comet));
  // The comet's type is the last value of its record and, being small, takes two bytes. 65536 is
  // one more than a 16-bit word can hold, so a load that merely cut it down would accept type 0.
  big_type.resize(big_type.size() - 2);
  big_type.insert(big_type.end(), {4, 0, 0, 1, 0});  // 65536 as the type word
  TComet comet;
  EXPECT_FALSE(Load(comet, big_type));
}

// Make_Object sets Changed to 1, so a copy that took the flag over would show it. The id is passed
// to Copy_From and must win over the source's 3.
TEST_F(Space_Object, ACopyTakesTheNewIdAndNotTheChangedFlag) {
  for (std::uint8_t kind = 1; kind <= 8; ++kind) {
    const std::unique_ptr<TSpace_Object> object = Make_Object(kind);
    object->Id = 3;
    object->Local_Movement_Kind = 5;
    object->Local_Movement_Point = TVector3{1, 2, 3};
    std::unique_ptr<TSpace_Object> copy = object->New_Instance();
    copy->Copy_From(*object, 77);
    EXPECT_EQ(copy->Id, 77);
    EXPECT_EQ(copy->Changed, 0);
    EXPECT_EQ(copy->Local_Movement_Kind, 5);
    EXPECT_EQ(copy->Local_Movement_Point, (TVector3{1, 2, 3}));
    // Vehicles store the changed flag in their records.
    copy->Id = 3;
    // Id and Changed are put back to the source's values, leaving any remaining difference between
    // the two records as something Copy_From failed to carry over.
    copy->Changed = 1;
    EXPECT_EQ(Saved(*copy), Saved(*object)) << int(kind);
  }
}

TEST_F(Space_Object, ANewObjectHasNoPlaceAndNoMovementPoint) {
  TComet comet;
  EXPECT_EQ(comet.Id, 0);
  EXPECT_EQ(comet.Position, TVector3{});
  EXPECT_EQ(comet.Local_Movement_Point, No_Movement_Point);
  EXPECT_EQ(comet.Get_Inherent_Abilities().Get_Owner_Kind(), Ability_Owner::Space_Object);
}

// One row of the table below: the storm's radius, then the system and sector that are asked about.
// The storm itself stays in sector A of system 1.
struct Cover_Case {
  std::int32_t radius, system, sector;
  bool covered;
};

// A radius counts the object's own sector, so radius r reaches r - 1 steps. Radius 1 covers A
// alone, radius 2 adds B one step away, and radius 3 adds C but not 100103, which is three steps
// off. A sector with the same number in system 2 is not covered.
TEST_F(Space_Object, AnObjectCoversTheSectorsWithinItsRadius) {
  const Cover_Case cases[] = {
      {1, 1, Sector_A, true},  {1, 1, Sector_B, false}, {3, 1, Sector_B, true},
      {3, 1, Sector_C, true},  {3, 1, 100103, false},   {3, 2, Sector_A, false},
      {3, 2, Sector_B, false}, {2, 1, Sector_B, true},  {2, 1, Sector_C, false},
  };
  for (const Cover_Case& c : cases) {
    // The radius belongs to the shared type record and not to the storm, so it is changed there.
    // SetUp builds the types anew, which keeps the change out of other tests.
    Stellar_Object_Types[Storm_Type]->Sector_Radius = c.radius;
    const std::unique_ptr<TSpace_Object> storm = Make_Object(Space_Object_Kind::Storm);
    EXPECT_EQ(storm->Get_Sector_Radius(), c.radius);
    EXPECT_EQ(storm->Occupies_Sector(c.system, c.sector), c.covered)
        << c.radius << " " << c.system << " " << c.sector;
  }
  // Without a type the radius is 1.
  EXPECT_EQ(TComet().Get_Sector_Radius(), 1);
  EXPECT_EQ(Make_Object(Space_Object_Kind::Star)->Get_Area_Radius(), 2);
  EXPECT_EQ(TComet().Get_Area_Radius(), 0);
}

// The ship first gets an arrival point, a combat position and a facing, so that the zeros expected
// after the move prove that Set_Location clears them.
TEST_F(Space_Object, SetLocationPlacesTheObjectAtTheSectorCentre) {
  TShip ship;
  ship.Set_Arrival_State(1, 55);
  ship.Set_Combat_Position(TVector3{4, 5, 6});
  ship.Set_Combat_Facing(2);
  ship.Set_Location(2, Sector_B, true);
  EXPECT_EQ(ship.System, 2);
  EXPECT_EQ(ship.Sector, Sector_B);
  EXPECT_EQ(ship.Arrival_Warp_Point, 0);
  EXPECT_FALSE(ship.Has_Combat_Position);
  EXPECT_EQ(ship.Combat_Position, TVector3{});
  EXPECT_EQ(ship.Combat_Facing, 0);
  const TGame_Point centre = Game_Settings->Get_Location_Position(Sector_B);
  EXPECT_EQ(ship.Position, (TVector3{centre.X, centre.Y, centre.Z}));
  // Guards the comparison before it: had the sector's centre been the origin, a Position that was
  // never set would pass as well. The sector spacing of 10 in SetUp keeps B away from the origin.
  EXPECT_NE(ship.Position, TVector3{});
  // System 0 means no place. The sector given with it is ignored for the position, which returns
  // to zero, and the location text is empty.
  ship.Set_Location(0, Sector_B, true);
  EXPECT_EQ(ship.Position, TVector3{});
  EXPECT_EQ(ship.Get_Location_Text(), "");
  ship.Set_Location(1, Sector_A, true);
  EXPECT_EQ(ship.Get_Location_Text(), "Halveth (0, 0)");
}

// Ownership alone is not enough: the owner gets 3 only once it has explored the system, and 1
// before that. Exploring gives a foreign empire nothing more than 1, and an object in system 0
// drops to 1 for its owner too.
TEST_F(Space_Object, AnOwnerSeesItsObjectFullyInASystemItHasExplored) {
  const std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);  // empire 2
  EXPECT_EQ(ship->Get_Visibility(2), 1);  // not explored yet
  System(1).Set_Explored_By_Player(2, true);
  System(1).Set_Explored_By_Player(3, true);
  EXPECT_EQ(ship->Get_Visibility(2), 3);
  EXPECT_EQ(ship->Get_Visibility(3), 1);
  ship->System = 0;
  EXPECT_EQ(ship->Get_Visibility(2), 1);
}

// The switch for explored systems lifts a star to 2 for empire 3, which has explored system 1, and
// leaves it at 1 for empire 1, which has not. The planet has neither switch set and belongs to
// empire 2, so empire 3 stays at 1.
TEST_F(Space_Object, TheGameSettingsShowKindsPartlyInExploredSystems) {
  System(1).Set_Explored_By_Player(3, true);
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Star] = true;
  Game_Settings->Seen_In_Observed_Sector[Space_Object_Kind::Comet] = true;
  EXPECT_EQ(Make_Object(Space_Object_Kind::Star)->Get_Visibility(3), 2);
  EXPECT_EQ(Make_Object(Space_Object_Kind::Star)->Get_Visibility(1), 1);  // not explored
  // The comet's switch needs a sector the player has observed.
  EXPECT_EQ(Make_Object(Space_Object_Kind::Comet)->Get_Visibility(3), 1);
  EXPECT_EQ(Make_Object(Space_Object_Kind::Planet)->Get_Visibility(3), 1);
}

TEST_F(Space_Object, AStormIsSeenByTheSwitchOfItsOwnKind) {
  System(1).Set_Explored_By_Player(3, true);
  const std::unique_ptr<TSpace_Object> storm = Make_Object(Space_Object_Kind::Storm);
  EXPECT_EQ(storm->Get_Visibility(3), 1);
  Game_Settings->Seen_In_Observed_Sector[Space_Object_Kind::Storm] = true;
  EXPECT_EQ(storm->Get_Visibility(3), 1);  // no sector observed
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Storm] = true;
  EXPECT_EQ(storm->Get_Visibility(3), 2);
  EXPECT_EQ(storm->Get_Visibility(2), 1);
  // SetUp makes two systems, so 3 is past the end of the list. The query must answer with the
  // lowest value instead of reaching for the system's data.
  storm->System = 3;  // no such system
  EXPECT_EQ(storm->Get_Visibility(3), 1);
}

TEST_F(Space_Object, AnAllianceSeesWhatItsMembersSee) {
  // The alliance list is a global that the fixture's own SetUp does not create, so this test makes
  // it and drops it again at the end.
  Alliance_List = std::make_unique<TAlliance_List>();
  TAlliance_Obj members;
  members.Add_Member(1);
  members.Add_Member(2);
  // Adding a member twice is ignored, which the count of 2 confirms.
  members.Add_Member(1);
  ASSERT_EQ(members.Get_Member_Count(), 2);
  EXPECT_EQ(Alliance_List->Add_Alliance(members), 1);
  const std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);  // empire 2
  const std::unique_ptr<TSpace_Object> group = Make_Object(Space_Object_Kind::Unit_Group);
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Unit_Group] = true;
  EXPECT_EQ(ship->Get_Alliance_Visibility(1), 1);  // no member knows the system
  System(1).Set_Explored_By_Player(1, true);
  // The members' knowledge is pooled: empire 1 supplies the exploration and empire 2 the
  // ownership. Asked alone, empire 2 would get 1, because it has not explored system 1 itself.
  EXPECT_EQ(ship->Get_Alliance_Visibility(1), 3);  // a member's own ship
  // The unit group belongs to empire 3, outside the alliance, so it reaches 2 through the switch
  // for explored systems and not 3 through ownership.
  EXPECT_EQ(group->Get_Alliance_Visibility(1), 2);
  EXPECT_EQ(group->Get_Alliance_Visibility(2), 1);  // no such alliance
  group->System = 0;
  EXPECT_EQ(group->Get_Alliance_Visibility(1), 1);
  Alliance_List.reset();
}

TEST_F(Space_Object, AChangeOfOwnerHandsOverCargoAndMarksTheSystemExplored) {
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  const std::int32_t design = Vehicle_Design_List->Add_Design(std::make_unique<TVehicle_Design>());
  const std::unique_ptr<TSpace_Object> group = Make_Object(Space_Object_Kind::Unit_Group);
  // A reference to the group's own list, so the checks after Change_Owner see the same items.
  // Items are numbered from 1 in the order they are added: population, unit, facility.
  TCargo_Item_List& cargo = *group->Get_Cargo();
  cargo.Add_Population(3, 1, 50, 40, 10, false);
  cargo.Add_Unit(3, 8, design, false, false);
  cargo.Add_Facility(3, 1, 1, 0, false);
  group->Change_Owner(1);
  EXPECT_EQ(group->Get_Owner_Empire(), 1);
  EXPECT_EQ(cargo.Get_Item(1)->Get_Owner_Id(), 1);
  EXPECT_EQ(cargo.Get_Item(1)->Population()->Happiness, 0);
  EXPECT_EQ(cargo.Get_Item(1)->Population()->Rate, 100);
  EXPECT_EQ(cargo.Get_Item(2)->Get_Owner_Id(), 1);
  EXPECT_NE(cargo.Get_Item(3)->Facility(), nullptr);  // facilities have no owner of their own
  // The new owner has now seen the design of the unit it received, and the turn noted is
  // Current_Game_Date, 2400 from SetUp. System 1, unexplored by empire 1 until here, becomes
  // explored with the same call.
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(design)->Seen_Turns[1], 2400);
  EXPECT_TRUE(Vehicle_Design_List->Get_Design_By_Id(design)->Changed);
  EXPECT_TRUE(System(1).Is_Explored_By_Player(1));

  // The same owner again changes nothing.
  cargo.Get_Item(1)->Population()->Happiness = 40;
  // A second handover would reset Happiness to 0, so the surviving 40 shows that the call returns
  // without touching the cargo when the owner stays the same.
  group->Change_Owner(1);
  EXPECT_EQ(cargo.Get_Item(1)->Population()->Happiness, 40);
  Vehicle_Design_List.reset();
}

TEST_F(Space_Object, TheEmpiresPresentAreTheOwnerAndThoseOfCarriedUnits) {
  const std::unique_ptr<TSpace_Object> group = Make_Object(Space_Object_Kind::Unit_Group);
  group->Get_Cargo()->Add_Unit(1, 8, 0, false, false);
  group->Get_Cargo()->Add_Population(2, 1, 5, 50, 50, false);
  TEmpire_Flags present;
  // Starts with each flag set, so the function has to clear the empires that are absent and cannot
  // merely add those present. The expected ones are 3, the group's owner, and 1, the unit's; the
  // population of empire 2 does not count.
  present.fill(true);
  group->Mark_Present_Empires(present);
  for (int empire = 0; empire <= 24; ++empire)
    EXPECT_EQ(present[empire], empire == 1 || empire == 3) << empire;
  // The array still holds the flags of 1 and 3, so an object without owner or cargo must clear
  // them.
  Make_Object(Space_Object_Kind::Star)->Mark_Present_Empires(present);
  for (bool flag : present) EXPECT_FALSE(flag);
}

TEST_F(Space_Object, TimedAbilitiesRunOutAndTheOthersKeepTheirTexts) {
  const std::unique_ptr<TSpace_Object> rock = Make_Object(Space_Object_Kind::Asteroids);
  TAbilities_Inherent& abilities = rock->Get_Inherent_Abilities();
  abilities.Add_Ability(Ability(7, "1"));
  // Make_Object already gave the field one untagged ability, so the new one is number 2. In the
  // tag, the first value is matched with the first argument of Pass_Time and the second is the
  // counter: 2 falls to 1, a call for 2 leaves it alone, and the next call for 1 removes the
  // ability.
  abilities.Set_Tag(2, TAbility_Tag{1, 2});
  rock->Pass_Time(1, 1);
  ASSERT_EQ(abilities.Count(), 2);
  EXPECT_EQ(abilities.Get_Tag(2).Counter, 1);
  rock->Pass_Time(2, 1);
  EXPECT_EQ(abilities.Count(), 2);
  rock->Pass_Time(1, 1);
  ASSERT_EQ(abilities.Count(), 1);
  EXPECT_EQ(abilities.Get_Ability(1).Type, 150);
  EXPECT_EQ(abilities.Get_Ability(1).Description, "Same words");
}

TEST_F(Space_Object, CostModifiersAreTheOwnersAbilitiesAtThePlace) {
  const std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);
  // The types stand in the order in which the three queries return them, and the n-th gets the
  // amount n, so each result shows which type filled which place. Scrapping, for example, reads
  // 218 first and then 215 to 217.
  const std::uint16_t types[] = {218, 215, 216, 217, 222, 219, 220, 221, 65, 213, 64, 214};
  for (int n = 0; n < 12; ++n)
    ship->Get_Inherent_Abilities().Add_Ability(Ability(types[n], std::to_string(n + 1)));
  TFour_Reals modifiers{};
  ship->Get_Scrap_Modifiers(modifiers);
  EXPECT_EQ(modifiers, (TFour_Reals{1, 2, 3, 4}));
  ship->Get_Reactivation_Modifiers(modifiers);
  EXPECT_EQ(modifiers, (TFour_Reals{5, 6, 7, 8}));
  ship->Get_Maintenance_Modifiers(modifiers);
  EXPECT_EQ(modifiers, (TFour_Reals{9, 10, 11, 12}));
}

// A ship whose recalculated values (extraction flag, supplies, rates) are
// given, as the ship's recalculation will set them.
class TMining_Ship : public TShip {
 public:
  // The registry must hold ships of this class: with a plain TShip, the casts in the mining
  // fixture's SetUp would throw and the overrides below would be lost.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TMining_Ship>();
  }
  // Carries Supplies over besides the ship's values. Rates is not copied, so a copy begins with
  // the default rates. A source of another class makes the cast throw.
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override {
    TShip::Copy_From(source, new_id);
    Supplies = dynamic_cast<const TMining_Ship&>(source).Supplies;
  }
  bool Has_Resource_Extraction() const override { return true; }
  double Get_Supplies() const override { return Supplies; }
  void Get_Extraction_Rates(TResource_Reals& rates) override { rates = Rates; }
  // Mining the first resource costs 2 supplies and the third costs 3, whatever the amount taken;
  // the tests below count on these figures.
  double Get_Supply_Use_By_Kind(std::uint16_t ability) const override {
    return ability == 124 ? 2 : ability == 126 ? 3 : 0;
  }
  // Use arrives as a negative amount, so adding it lowers the supplies; the other two arguments do
  // not matter here.
  void Add_Supplies(bool, std::uint8_t, double amount) override { Supplies += amount; }

  double Supplies = 100;
  TResource_Reals Rates{200, 0, 10};
};

// An asteroid field (id 1) and two mining ships of empire 2 (ids 2 and 3)
// in sector A, held by the registry.
class Space_Object_Mining : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    // The order of registration fixes the ids that the tests depend on: the field must come first,
    // and First must get a lower id than Second.
    Rock = Registered(*Make_Object(Space_Object_Kind::Asteroids));
    TMining_Ship miner;
    miner.Owner = 2;
    miner.System = 1;
    miner.Sector = Sector_A;
    miner.Get_Inherent_Abilities().Add_Ability(Ability(124, "1"));
    First = &dynamic_cast<TMining_Ship&>(*Registered(miner));
    Second = &dynamic_cast<TMining_Ship&>(*Registered(miner));
    // Comes after the three registrations, so that the system's contents are updated with the
    // field and both ships in place.
    System(1).Update_Contents(false);
  }
  static TSpace_Object* Registered(const TSpace_Object& object) {
    return Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(object, true));
  }
  // Plain pointers to objects owned by Space_Object_List; they are valid until TearDown resets
  // that list.
  TSpace_Object* Rock = nullptr;
  TMining_Ship* First = nullptr;
  TMining_Ship* Second = nullptr;
};

TEST_F(Space_Object_Mining, OnlyTheLowestIdOfTheMinersInASectorExtracts) {
  EXPECT_TRUE(First->Can_Extract_Resources());
  EXPECT_FALSE(Second->Can_Extract_Resources());
  First->Supplies = 0;  // the first ship can no longer mine, so it no longer bars the second
  EXPECT_FALSE(First->Can_Extract_Resources());
  EXPECT_TRUE(Second->Can_Extract_Resources());
  Second->Sector = Sector_B;
  EXPECT_FALSE(Second->Can_Extract_Resources());  // nothing to mine there
}

TEST_F(Space_Object_Mining, PercentagesScaleTheRatesAndDropByOne) {
  TResource_Reals amounts{};
  // With false the yield is only worked out: the field still holds 40 afterwards, and no supplies
  // are spent, as the 98 at the end shows after two calls.
  First->Extract_Resources(false, amounts);
  EXPECT_EQ(amounts, (TResource_Reals{80, 0, 6}));  // 40% of 200, 60% of 10
  EXPECT_EQ(Rock->Get_Resource_Value(1), 40);
  // A rate of 0 for the third resource means it is not mined, so its percentage stays at 60 and
  // its supply cost is not charged: 40% of 10 gives 4, and 100 - 2 leaves 98.
  First->Rates = {10, 0, 0};
  First->Extract_Resources(true, amounts);
  EXPECT_EQ(amounts[0], 4);
  EXPECT_EQ(Rock->Get_Resource_Value(1), 39);
  EXPECT_EQ(Rock->Get_Resource_Value(3), 60);
  EXPECT_EQ(First->Supplies, 98);
}

TEST_F(Space_Object_Mining, AmountsAreTakenUpToWhatTheSourceHolds) {
  // Switches the field's values from percentages to stocks. Of 500 the rate of 200 is taken and
  // 300 remain; of 150 a rate of 200 can take just 150, leaving 0. Both supply costs fall due: 100
  // - 2 - 3 = 95.
  Game_Options->Finite_Resources = true;
  Rock->Set_Asteroid_Values(Rock_Type, "Rubble", 500, 0, 150);
  First->Rates = {200, 0, 200};
  TResource_Reals amounts{};
  First->Extract_Resources(true, amounts);
  EXPECT_EQ(amounts, (TResource_Reals{200, 0, 150}));
  EXPECT_EQ(Rock->Get_Resource_Value(1), 300);
  EXPECT_EQ(Rock->Get_Resource_Value(3), 0);
  EXPECT_EQ(First->Supplies, 95);
  // The second ship is barred by the lower id of the first. The array still holds the first ship's
  // yield, so the zeros show that the call clears it.
  Second->Extract_Resources(true, amounts);
  EXPECT_EQ(amounts, (TResource_Reals{0, 0, 0}));
}

}  // namespace
