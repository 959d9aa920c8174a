// What a star system's update makes of its objects' sensors: detection
// levels and ranges, concealment by storms and asteroid fields, area and
// sector damage, sight shared along treaties, remembered planet owners,
// contacts, first contact between empires whose territories are joined, and
// whether empires that see each other in a sector fight there.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "galaxy/SolarSystemList.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// A ship whose sensors are given.
class TSensor_Ship : public TShip {
 public:
  TSensor_Ship(std::uint16_t owner, std::int32_t x, std::int32_t y, std::uint8_t level,
               std::uint16_t range)
      : Level(level), Range(range) {
    Owner = owner;
    System = 1;
    Sector = TGame_Settings::Make_Location(x, y);
  }
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSensor_Ship>(0, 0, 0, 0, 0);
  }
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override {
    TShip::Copy_From(source, new_id);
    if (const auto* ship = dynamic_cast<const TSensor_Ship*>(&source)) {
      Level = ship->Level;
      Range = ship->Range;
    }
  }
  std::uint8_t Get_Sensor_Level() const override { return Level; }
  std::uint16_t Get_Sensor_Range() const override { return Range; }

  std::uint8_t Level;
  std::uint16_t Range;
};

struct TShip_Rec {
  std::uint16_t Owner;
  std::int32_t X, Y;
  std::uint8_t Level;
  std::uint16_t Range;
};

struct TProbe {
  std::int32_t X, Y;
  std::uint8_t Level;
};

// A grid of 7 by 7 sectors, (-3, -3) to (3, 3), all inside the system area;
// systems 1 and 2 explored by every player.
class System_Sight : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Game_Settings->Grid_Columns = Game_Settings->Grid_Rows = 6;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -3;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 3;
    Game_Settings->System_Radius = 1000;
    Game_Settings->Build_System_Area();
    // Systems made anew, sized for the grid (no names file here).
    System_List->Set_Count(2);
    Number_Of_Players = 3;
    for (int p = 1; p <= System_Player_Count; ++p) {
      System(1).Set_Explored_By_Player(p, true);
      System(2).Set_Explored_By_Player(p, true);
    }
  }

  static std::uint8_t Level(std::int32_t x, std::int32_t y, int player) {
    bool observed = false, in_radius = false;
    return System(1).Get_Sector_Detection_Level(TGame_Settings::Make_Location(x, y), player,
                                                observed, in_radius);
  }
  static std::uint8_t Level_At(std::int32_t location, int player, bool& in_radius) {
    bool observed = false;
    return System(1).Get_Sector_Detection_Level(location, player, observed, in_radius);
  }
  // Updates system 1 over the objects.
  static void Update(const std::vector<TSpace_Object*>& objects) {
    System(1).Update_Contents_With(objects, false);
  }
  // The sectors of the grid for which the test holds.
  template <typename Test>
  static int Count_Sectors(Test test) {
    int count = 0;
    for (std::int32_t y = -3; y <= 3; ++y)
      for (std::int32_t x = -3; x <= 3; ++x) count += test(TGame_Settings::Make_Location(x, y));
    return count;
  }
  // Empire k asks empire l for its sight, by a treaty.
  static void Share(int k, int l) {
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, k, Party_Empire, l);
    treaty.Set_Element(12, true, 6);
    Empire_List->Get_Empire(k)->Get_Political_Status().Set_Treaty(Political_Target_Empire, l,
                                                                  treaty);
  }
};

TEST_F(System_Sight, SensorsGiveTheirLevelWithinTheirRangeAndOverlapsTakeTheHighest) {
  struct TCase {
    const char* Name;
    bool Sees_Everything;
    std::vector<TShip_Rec> Ships;
    std::vector<TProbe> Probes;
  };
  const std::vector<TCase> cases = {
      {"level 2, range 0", false, {{1, 0, 0, 2, 0}}, {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}},
      {"levels 1 and 3 overlapping",
       false,
       {{1, 0, 0, 1, 2}, {1, 1, 0, 3, 1}},
       {{1, 0, 3}, {0, 0, 3}, {2, 0, 3}, {-2, 0, 1}, {3, 0, 0}, {-3, 0, 0}}},
      {"sees everything", true, {{1, 0, 0, 3, 0}}, {{0, 0, 1}, {3, 3, 1}, {-3, 2, 1}}},
      {"no sensors", false, {{1, 0, 0, 0, 5}}, {{0, 0, 0}, {1, 0, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Empire_List->Get_Empire(1)->Get_Options().Sees_All = c.Sees_Everything;
    std::vector<std::unique_ptr<TSensor_Ship>> ships;
    std::vector<TSpace_Object*> objects;
    for (const TShip_Rec& s : c.Ships) {
      ships.push_back(std::make_unique<TSensor_Ship>(s.Owner, s.X, s.Y, s.Level, s.Range));
      objects.push_back(ships.back().get());
    }
    Update(objects);
    for (const TProbe& p : c.Probes)
      EXPECT_EQ(Level(p.X, p.Y, 1), p.Level) << "sector " << p.X << ", " << p.Y;
    EXPECT_EQ(Level(0, 0, 2), 0);
    EXPECT_EQ(System(1).Has_Any_Detection(1), c.Probes.front().Level > 0);
  }
}

TEST_F(System_Sight, SectorsOutsideTheTablesAnswerNoSight) {
  TSensor_Ship ship(1, 0, 0, 2, 10);
  bool in_radius = false;
  EXPECT_EQ(Level_At(TGame_Settings::Make_Location(0, 0), 1, in_radius), 0) << "before an update";
  Update({&ship});
  // The corner sector has index 0, which no table holds.
  EXPECT_EQ(Level_At(TGame_Settings::Make_Location(-3, -3), 1, in_radius), 0);
  EXPECT_TRUE(in_radius);
  EXPECT_EQ(Level_At(0, 1, in_radius), 0);
  EXPECT_FALSE(in_radius);
  EXPECT_EQ(Level_At(TGame_Settings::Make_Location(0, 0), 4, in_radius), 0) << "no such empire";
  EXPECT_EQ(Level_At(TGame_Settings::Make_Location(0, 0), 1, in_radius), 2);
  EXPECT_FALSE(System(1).Has_Unobserved_Sector(1)) << "the sweep reached every sector";
  EXPECT_TRUE(System(1).Has_Unobserved_Sector(2)) << "empire 2 never looked";
  EXPECT_FALSE(System(1).Has_Unobserved_Sector(4)) << "no such empire";
}

TEST_F(System_Sight, StormsAndAsteroidFieldsHideWhatStandsInTheirSector) {
  TStorm storm;
  storm.System = 1;
  storm.Sector = TGame_Settings::Make_Location(0, 0);
  storm.Concealment_Level = 4;
  TAsteroids rocks;
  rocks.System = 1;
  rocks.Sector = TGame_Settings::Make_Location(1, 0);
  rocks.Concealment_Level = 3;
  TSensor_Ship watcher(1, -1, 0, 3, 5);
  TSensor_Ship in_storm(2, 0, 0, 0, 0), in_rocks(2, 1, 0, 0, 0), in_open(2, 2, 0, 0, 0);
  Update({&storm, &rocks, &watcher, &in_storm, &in_rocks, &in_open});

  EXPECT_EQ(System(1).Get_Concealment_In_Sector(storm.Sector), 4);
  EXPECT_EQ(System(1).Get_Concealment_In_Sector(rocks.Sector), 3);
  EXPECT_EQ(System(1).Get_Concealment_In_Sector(in_open.Sector), 1) << "the system's own level";
  EXPECT_LT(in_storm.Get_Visibility(1), 3);
  EXPECT_EQ(in_rocks.Get_Visibility(1), 3);
  EXPECT_EQ(in_open.Get_Visibility(1), 3);
  EXPECT_FALSE(System(1).Get_Contact(1, 3));
  EXPECT_TRUE(System(1).Get_Contact(1, 2)) << "ships seen fully";
}

// Contacts come from what players see of the objects: a player who has not
// explored the system sees none of them, whatever its sensors reach, and
// exploring it lets the next update find them.
TEST_F(System_Sight, OnlyPlayersWhoExploredTheSystemMakeContactsThere) {
  TSensor_Ship first(1, 0, 0, 3, 3), second(2, 1, 0, 3, 3), third(3, -1, 0, 3, 3);
  System(1).Set_Explored_By_Player(2, false);
  Update({&first, &second, &third});
  for (int q : {1, 3}) {
    EXPECT_TRUE(System(1).Get_Contact(1, q)) << q;
    EXPECT_FALSE(System(1).Get_Contact(2, q)) << q;
  }
  EXPECT_TRUE(System(1).Get_Contact(3, 2)) << "others still see the unexplored one's ship";
  System(1).Set_Explored_By_Player(2, true);
  Update({&first, &second, &third});
  for (int q : {1, 3}) EXPECT_TRUE(System(1).Get_Contact(2, q)) << q;
}

// What the cover, contact and range questions answer of a system or of a
// copy of its sight, for every sector index and pair of players and beyond.
struct TCover_And_Contacts {
  std::vector<std::uint8_t> Cover;
  std::vector<bool> Contacts, Range;
};
template <typename Sight>
TCover_And_Contacts Answers(const Sight& sight) {
  TCover_And_Contacts answers;
  for (std::int32_t index = -1; index <= Settings_Sector_Count() + 1; ++index)
    answers.Cover.push_back(sight.Get_Index_Concealment(index));
  for (int p = 0; p <= System_Player_Count + 1; ++p) {
    answers.Range.push_back(sight.Has_Player_Range_Ability(p));
    for (int q = 0; q <= System_Player_Count + 1; ++q)
      answers.Contacts.push_back(sight.Get_Contact(p, q));
  }
  return answers;
}

// A copy of the sight answers as the system did when copied, and the system
// has the same cover (contacts) as the copy exactly when it answers alike.
TEST_F(System_Sight, ASightCopyAnswersAsTheSystemDidWhenCopied) {
  TStorm storm;
  storm.System = 1;
  storm.Sector = TGame_Settings::Make_Location(0, 0);
  storm.Concealment_Level = 4;
  TSensor_Ship watcher(1, -1, 0, 3, 5), visitor(2, 1, 0, 0, 0);
  struct TStep {
    const char* Name;
    std::vector<TSpace_Object*> Objects;
    bool Same_Cover, Same_Contacts;
  };
  const std::vector<TStep> steps = {
      {"nothing again", {}, true, true},
      {"a storm", {&storm}, false, true},
      {"a watcher sees a visitor", {&storm, &watcher, &visitor}, true, false},
      {"the same objects", {&storm, &watcher, &visitor}, true, true},
      {"the visitor leaves", {&storm, &watcher}, true, false},
      {"all leave", {}, false, false},
  };
  Update({});
  TSystem::TSight_Copy copy;
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    const TCover_And_Contacts before = Answers(System(1));
    System(1).Copy_Sight(copy);
    Update(step.Objects);
    const TCover_And_Contacts after = Answers(System(1)), copied = Answers(copy);
    EXPECT_EQ(copied.Cover, before.Cover);
    EXPECT_EQ(copied.Contacts, before.Contacts);
    EXPECT_EQ(copied.Range, before.Range);
    EXPECT_EQ(System(1).Has_Same_Cover(copy), step.Same_Cover);
    EXPECT_EQ(System(1).Has_Same_Contacts(copy), step.Same_Contacts);
    EXPECT_EQ(step.Same_Cover, after.Cover == before.Cover);
    EXPECT_EQ(step.Same_Contacts, after.Contacts == before.Contacts && after.Range == before.Range);
  }
}

// An owner has the range ability in a system when any of its objects there
// has it, whichever of them that is.
TEST_F(System_Sight, TheRangeAbilityOfAnyObjectCountsForItsOwner) {
  struct TCase {
    bool First, Second;  // the two ships of player 1 have ability 63
  };
  for (const TCase c :
       {TCase{false, false}, TCase{true, false}, TCase{false, true}, TCase{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.First << c.Second);
    TSensor_Ship first(1, 0, 0, 1, 1), second(1, 1, 0, 1, 1), other(2, 0, 1, 1, 1);
    if (c.First) first.Get_Inherent_Abilities().Add_Ability(Ability(63, "1"));
    if (c.Second) second.Get_Inherent_Abilities().Add_Ability(Ability(63, "1"));
    Update({&first, &second, &other});
    EXPECT_EQ(System(1).Has_Player_Range_Ability(1), c.First || c.Second);
    EXPECT_FALSE(System(1).Has_Player_Range_Ability(2));
  }
}

TEST_F(System_Sight, AreaAndSectorDamageSpreadByTheObjectsRadius) {
  struct TCase {
    std::int32_t Sector_Radius, Area_Radius;
    int Damaged, In_Radius;
  };
  const std::vector<TCase> cases = {{1, 1, 1, 1}, {2, 2, 1, 7}, {3, 0, 7, 0}};
  TStellar_Object_Type& type = *Stellar_Object_Types[Star_Type];
  std::unique_ptr<TSpace_Object> star = Make_Object(Space_Object_Kind::Star);
  star->Get_Inherent_Abilities().Add_Ability(Ability(47, "5"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sector radius " << c.Sector_Radius);
    type.Sector_Radius = c.Sector_Radius;
    type.Area_Radius = c.Area_Radius;
    Update({star.get()});
    EXPECT_EQ(System(1).Get_Sector_Damage(Sector_A), 5.0f);
    EXPECT_EQ(Count_Sectors([](std::int32_t l) { return System(1).Get_Sector_Damage(l) > 0; }),
              c.Damaged);
    EXPECT_EQ(Count_Sectors([](std::int32_t l) { return System(1).Is_Sector_In_Radius(l); }),
              c.In_Radius);
  }
  EXPECT_TRUE(System(1).Is_Sector_In_Radius(0));
}

TEST_F(System_Sight, SharedSightCrossesOneLinkOfTheChainPerPass) {
  for (int e = 4; e <= 7; ++e) Empire_List->Create_Empire(e);
  Number_Of_Players = 7;
  struct TCase {
    const char* Name;
    int Step;  // each player takes sight from the player this far on
    int Seer;
    std::vector<std::uint8_t> Levels;  // players 1..7
  };
  const std::vector<TCase> cases = {
      {"from the next higher", 1, 7, {0, 2, 2, 2, 2, 2, 2}},
      {"from the next lower", -1, 1, {2, 2, 2, 2, 2, 2, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int k = 1; k <= 7; ++k)
      if (k + c.Step >= 1 && k + c.Step <= 7) Share(k, k + c.Step);
    TSensor_Ship ship(static_cast<std::uint16_t>(c.Seer), 3, 3, 2, 0);
    Update({&ship});
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(Level(3, 3, p), c.Levels[p - 1]) << "player " << p;
    for (int k = 1; k <= 7; ++k)
      if (k + c.Step >= 1 && k + c.Step <= 7)
        Empire_List->Get_Empire(k)->Get_Political_Status().Set_Treaty(
            Political_Target_Empire, k + c.Step, TTreaty_Elements());
  }
}

// The updates of a batch ask each treaty once between them; the next batch
// and every update outside a batch ask again.
TEST_F(System_Sight, TreatiesAreAskedAgainAfterABatchOfUpdates) {
  TSensor_Ship ship(2, 0, 0, 3, 1);
  const auto end_treaty = [] {
    Empire_List->Get_Empire(1)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 2,
                                                                  TTreaty_Elements());
  };
  struct TStep {
    const char* Name;
    bool Batch, Shares;
  };
  const std::vector<TStep> steps = {
      {"a batch without the treaty", true, false},  {"a batch with it", true, true},
      {"a batch without it again", true, false},    {"a single update with it", false, true},
      {"a single update without it", false, false},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    if (step.Shares)
      Share(1, 2);
    else
      end_treaty();
    std::optional<TSystem_List::TUpdate_Batch> batch;
    if (step.Batch) batch.emplace(*System_List);
    // Twice, so the second update of a batch takes the first one's answers.
    for (int n = 1; n <= 2; ++n) {
      Update({&ship});
      EXPECT_EQ(Level(0, 0, 1), step.Shares ? 3 : 0);
    }
  }
  end_treaty();
}

TEST_F(System_Sight, APlanetSeenPartlyAfterBeingSeenFullyKeepsItsOwnerInMind) {
  Game_Settings->Seen_In_Observed_Sector[Space_Object_Kind::Planet] = true;
  TPlanet planet;
  planet.System = 1;
  planet.Sector = TGame_Settings::Make_Location(2, 2);
  planet.Colonize(2);
  TSensor_Ship ship(1, 0, 0, 3, 5);
  struct TStep {
    std::uint8_t Level;
    std::uint8_t Seen;
    std::uint16_t Remembered;
    bool Contact;
  };
  // Seen fully, then partly (remembered), partly again (kept), and fully
  // (forgotten).
  const std::vector<TStep> steps = {
      {3, 3, 0, true}, {0, 2, 2, true}, {0, 2, 2, true}, {3, 3, 0, true}};
  for (std::size_t n = 0; n < steps.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "step " << n + 1);
    ship.Level = steps[n].Level;
    Update({&planet, &ship});
    EXPECT_EQ(planet.Get_Visibility(1), steps[n].Seen);
    EXPECT_EQ(planet.Get_Remembered_Owner(1), steps[n].Remembered);
    EXPECT_EQ(System(1).Get_Contact(1, 2), steps[n].Contact);
  }
}

TEST_F(System_Sight, FirstContactNeedsTerritoriesJoinedByWarpLinks) {
  TPlanet home_1, home_2;
  home_1.System = 1;
  home_1.Sector = TGame_Settings::Make_Location(-2, 0);
  home_1.Colonize(1);
  home_2.System = 2;
  home_2.Sector = Sector_A;
  home_2.Colonize(2);
  TSensor_Ship scout(1, 0, 0, 3, 2), visitor(2, 1, 0, 0, 0);
  System(2).Update_Contents_With({&home_2}, false);
  TEmpire& first = *Empire_List->Get_Empire(1);
  TEmpire& second = *Empire_List->Get_Empire(2);
  first.Empire_Name = "Varn";
  second.Empire_Name = "Osmet";

  Update({&home_1, &scout, &visitor});
  System(1).Check_For_Empire_Contact();
  EXPECT_TRUE(first.Get_Political_Status().Is_Not_Met(Political_Target_Empire, 2));
  EXPECT_EQ(first.Get_Event_Log().Count(), 0);

  System(1).Add_Warp_Link(0, 2, Sector_C);
  System(2).Add_Warp_Link(0, 1, Sector_C);
  System(1).Check_For_Empire_Contact();
  EXPECT_FALSE(first.Get_Political_Status().Is_Not_Met(Political_Target_Empire, 2));
  EXPECT_FALSE(second.Get_Political_Status().Is_Not_Met(Political_Target_Empire, 1));
  EXPECT_TRUE(first.Get_Political_Status().Is_Not_Met(Political_Target_Empire, 3));
  ASSERT_EQ(first.Get_Event_Log().Count(), 1);
  ASSERT_EQ(second.Get_Event_Log().Count(), 1);
  EXPECT_NE(first.Get_Event_Log().Get_Entry(1)->Text.find(second.Get_Empire_Full_Name()),
            std::string::npos);
  EXPECT_NE(second.Get_Event_Log().Get_Entry(1)->Text.find(first.Get_Empire_Full_Name()),
            std::string::npos);

  System(1).Check_For_Empire_Contact();
  EXPECT_EQ(first.Get_Event_Log().Count(), 1) << "met only once";
}

TEST_F(System_Sight, SpaceCombatIsDueWhenAnArmedSideSeesAnEnemy) {
  struct TCase {
    const char* Name;
    std::vector<TShip_Rec> Ships;
    bool Planets;  // colonies of empires 1 and 2 in the sector
    bool Dormant;  // empire 1's ship sleeps
    bool Peace;    // empire 1 keeps peace with empire 2
    bool Computers;
    bool Due, All_Computer;
    bool Enemy_Colony_Only = false;  // the planets are empire 2's colony alone
  };
  const std::vector<TCase> cases = {
      {"planets only", {}, true, false, false, false, false, false},
      {"an armed side sees an enemy",
       {{1, 0, 0, 3, 1}, {2, 0, 0, 0, 0}},
       false,
       false,
       false,
       false,
       true,
       false},
      {"computers fight",
       {{1, 0, 0, 3, 1}, {2, 0, 0, 0, 0}},
       false,
       false,
       false,
       true,
       true,
       true},
      {"a dormant ship is not armed",
       {{1, 0, 0, 3, 1}, {2, 0, 0, 0, 0}},
       false,
       true,
       false,
       false,
       false,
       false},
      {"peace", {{1, 0, 0, 3, 1}, {2, 0, 0, 0, 0}}, false, false, true, false, false, false},
      {"a warship at an unarmed enemy colony",
       {{1, 0, 0, 3, 1}},
       true,
       false,
       false,
       false,
       true,
       false,
       true},
      {"the enemy is a sector away",
       {{1, 0, 0, 3, 1}, {2, 1, 0, 0, 0}},
       false,
       false,
       false,
       false,
       false,
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::unique_ptr<TSpace_Object>> owned;
    std::vector<TSpace_Object*> objects;
    for (const TShip_Rec& s : c.Ships) {
      auto ship = std::make_unique<TSensor_Ship>(s.Owner, s.X, s.Y, s.Level, s.Range);
      ship->Dormant = c.Dormant && s.Owner == 1;
      owned.push_back(std::move(ship));
    }
    for (std::uint16_t empire = c.Enemy_Colony_Only ? 2 : 1; c.Planets && empire <= 2; ++empire) {
      auto planet = std::make_unique<TPlanet>();
      planet->System = 1;
      planet->Sector = Sector_A;
      planet->Colonize(empire);
      owned.push_back(std::move(planet));
    }
    for (const auto& object : owned) objects.push_back(object.get());
    for (int e = 1; e <= 2; ++e) Empire_List->Get_Empire(e)->Computer_Controlled = c.Computers;
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, 1, Party_Empire, 2);
    treaty.Set_Element(2, c.Peace, 1);
    Empire_List->Get_Empire(1)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 2,
                                                                  treaty);
    Update(objects);
    bool all_computer = !c.All_Computer;
    EXPECT_EQ(System(1).Is_Space_Combat_Due(Sector_A, all_computer), c.Due);
    EXPECT_EQ(all_computer, c.All_Computer);
  }
}

// The registry finds the sectors where two or more owned objects stand and
// their system finds a combat due, in system and sector order, leaving out
// those already fought over; the sector issues of a simultaneous turn take
// them from it.
TEST_F(System_Sight, CombatSectorsAreTheCrowdedSectorsWhereACombatIsDue) {
  struct TPlaced {
    std::int32_t System;
    TShip_Rec Ship;
  };
  const TPlaced ships[] = {
      {2, {1, 1, 1, 3, 1}},  {2, {2, 1, 1, 0, 0}},   // due
      {1, {1, 0, 0, 3, 1}},  {1, {2, 0, 0, 0, 0}},   // due
      {1, {1, 2, 0, 3, 1}},  {1, {1, 2, 0, 3, 1}},   // one empire only
      {2, {1, -2, 0, 3, 1}}, {2, {2, -2, 0, 0, 0}},  // due, but fought over
      {1, {1, -1, 2, 3, 1}},                         // alone
  };
  for (const TPlaced& p : ships) {
    TSensor_Ship ship(p.Ship.Owner, p.Ship.X, p.Ship.Y, p.Ship.Level, p.Ship.Range);
    ship.System = p.System;
    Space_Object_List->Add_Object(ship, true);
  }
  System_List->Update_All();
  const TArray_Simult_Combat_Resolve fought{{2, TGame_Settings::Make_Location(-2, 0)}};
  const TArray_Simult_Combat_Resolve found = Space_Object_List->Find_Combat_Sectors(fought);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].System, 1);
  EXPECT_EQ(found[0].Sector, TGame_Settings::Make_Location(0, 0));
  EXPECT_EQ(found[1].System, 2);
  EXPECT_EQ(found[1].Sector, TGame_Settings::Make_Location(1, 1));
  EXPECT_EQ(Space_Object_List->Find_Combat_Sectors({}).size(), 3u);
}

// The planets of the empires a player is hostile to (at war, or without a
// treaty), of those it sees fully when asked.
TEST_F(System_Sight, HostilePlanetsAreThoseOfTheEmpiresWithoutATreaty) {
  for (std::uint16_t empire = 1; empire <= 3; ++empire) {
    TPlanet planet;
    planet.System = 1;
    planet.Sector = TGame_Settings::Make_Location(empire, 0);
    planet.Colonize(empire);
    Space_Object_List->Add_Object(planet, true);
  }
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Red_State(Political_Target_Empire, 3);
  Share(1, 2);  // a treaty
  TLongintList ids;
  Space_Object_List->Get_Hostile_Planet_IDs(1, false, ids);
  ASSERT_EQ(ids.Count(), 1);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ids.Get_Item(1))->Get_Owner_Empire(), 3);
  System_List->Update_All();
  Space_Object_List->Get_Hostile_Planet_IDs(1, true, ids);
  EXPECT_EQ(ids.Count(), 0) << "no sensor of empire 1 reaches it";
}

// The ships window's categories: empire 1 sees, with its sensor ship, what
// stands in the centre sector, but not empire 3's ship in a far corner.
// Empire 3 is an enemy, empire 2 a friend by treaty.
TEST_F(System_Sight, VehicleCategoriesListWhatThePlayerSeesByOwnerAndStanding) {
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Red_State(Political_Target_Empire, 3);
  Share(1, 2);
  const auto add_ship = [](std::uint16_t owner, std::int32_t x, std::uint16_t fleet) {
    TSensor_Ship ship(owner, x, x, owner == 1 ? 3 : 0, owner == 1 ? 1 : 0);
    ship.Fleet_Id = fleet;
    return Space_Object_List->Add_Object(ship, true);
  };
  const auto add_group = [](std::uint16_t owner) {
    TUnit_Group group;
    group.Owner = owner;
    group.System = 1;
    group.Sector = TGame_Settings::Make_Location(0, 0);
    return Space_Object_List->Add_Object(group, true);
  };
  const std::int32_t sensor = add_ship(1, 0, 0), in_fleet = add_ship(1, 0, 2),
                     own_group = add_group(1), friendly_ship = add_ship(2, 0, 0),
                     friendly_group = add_group(2), enemy_ship = add_ship(3, 0, 0),
                     enemy_group = add_group(3);
  add_ship(3, 3, 0);  // out of sight
  System_List->Update_All();
  const std::vector<std::vector<std::int32_t>> expected = {
      {sensor, in_fleet, own_group, friendly_ship, friendly_group, enemy_ship, enemy_group},
      {sensor, in_fleet},
      {own_group},
      {in_fleet},
      {friendly_ship},
      {friendly_group},
      {enemy_ship},
      {enemy_group},
      {}};
  for (int category = 1; category <= 9; ++category) {
    TLongintList ids;
    ids.Add(99);
    Space_Object_List->Get_Vehicle_Category_IDs(1, category, ids);
    std::vector<std::int32_t> listed;
    for (std::int32_t n = 1; n <= ids.Count(); ++n) listed.push_back(ids.Get_Item(n));
    EXPECT_EQ(listed, expected[static_cast<std::size_t>(category - 1)]) << category;
  }
}

// The planets window's categories: empire 1 sees, with its sensor ship,
// the centre sector and its neighbours, where its own colony, a friend's
// and an enemy's stand, a free ocean world it can live on and an asteroid
// field; an enemy colony in a far corner is out of sight.
TEST_F(System_Sight, PlanetCategoriesListWhatThePlayerSeesByOwnerStandingAndWorld) {
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Red_State(Political_Target_Empire, 3);
  Share(1, 2);
  Add_Type(Stellar_Kind::Planet, 1.5f, 12, "planet", "Ocean Planet", 1, 0);
  Stellar_Object_Types.back()->Planet_Details =
      std::make_unique<TStellar_Object_Type_Planet_Details>(
          TStellar_Object_Type_Planet_Details{2, 1, 3, "", "", 0, 0, 0});
  Empire_List->Get_Empire(1)->Colonise_Flags = {1};
  const auto add_planet = [](std::uint16_t owner, std::int32_t x, std::int32_t y) {
    TPlanet planet;
    planet.System = 1;
    planet.Sector = TGame_Settings::Make_Location(x, y);
    if (owner != 0)
      planet.Colonize(owner);
    else
      planet.Set_Stellar_Type(static_cast<std::uint16_t>(Stellar_Object_Type_Count));
    return Space_Object_List->Add_Object(planet, true);
  };
  TSensor_Ship sensor(1, 0, 0, 3, 1);
  Space_Object_List->Add_Object(sensor, true);
  const std::int32_t own = add_planet(1, 0, 0), friendly = add_planet(2, 0, 0),
                     enemy = add_planet(3, 0, 0), free = add_planet(0, 1, 0);
  add_planet(3, 3, 3);  // out of sight
  TAsteroids field;
  field.System = 1;
  field.Sector = TGame_Settings::Make_Location(0, 1);
  const std::int32_t rocks = Space_Object_List->Add_Object(field, true);
  System_List->Update_All();
  const std::vector<std::vector<std::int32_t>> expected = {{own, friendly, enemy, free},
                                                           {own, friendly, enemy},
                                                           {enemy},
                                                           {own},
                                                           {friendly},
                                                           {free},
                                                           {free},
                                                           {},
                                                           {rocks},
                                                           {},
                                                           {}};
  for (int category = 1; category <= 11; ++category) {
    TLongintList ids;
    ids.Add(99);
    Space_Object_List->Get_Player_Planet_Category_IDs(1, category, ids);
    std::vector<std::int32_t> listed;
    for (std::int32_t n = 1; n <= ids.Count(); ++n) listed.push_back(ids.Get_Item(n));
    EXPECT_EQ(listed, expected[static_cast<std::size_t>(category - 1)]) << category;
  }
}

// The area abilities a system shows a player: the system's own and the
// player's where the player detects them, by scope filter, in type order and
// then by text. Player 1's first ship (level 2, range 0) sees only its own
// sector; its second ship has no sensors; player 2's ship sees its own
// sector; player 3 has nothing here.
TEST_F(System_Sight, TheAbilityTextsShownArePickedByOwnerSightAndScopeAndSorted) {
  const std::string amount = Text(Sec::Abilities_Inherent, 10);
  auto ability = [&](std::uint16_t type, std::uint8_t scope, const std::string& words) {
    return TAbility_Test::Ability(type, scope, "4", "0", words);
  };
  System(1).Get_Inherent_Abilities().Add_Ability(ability(30, 12, "Nebula"));
  TSensor_Ship first(1, 0, 0, 2, 0), blind(1, -3, 0, 0, 0), other(2, 3, 3, 1, 0);
  first.Get_Inherent_Abilities().Add_Ability(ability(20, 12, "Beacon " + amount));
  first.Get_Inherent_Abilities().Add_Ability(ability(20, 3, "anchor"));
  blind.Get_Inherent_Abilities().Add_Ability(ability(15, 12, "Unseen"));
  other.Get_Inherent_Abilities().Add_Ability(ability(10, 12, "Foreign"));
  Update({&first, &blind, &other});
  const struct {
    int player, filter;
    std::vector<std::string> texts;
  } cases[] = {
      {1, 0, {"anchor", "Beacon 4", "Nebula"}},
      {1, 2, {"anchor"}},              // the sector scopes
      {1, 3, {"Beacon 4", "Nebula"}},  // the system scopes
      {1, 5, {}},
      {2, 0, {"Foreign", "Nebula"}},
      {3, 0, {"Nebula"}},
      {0, 0, {}},
  };
  std::vector<std::string> texts = {"old line"};
  for (const auto& c : cases) {
    System(1).Get_Ability_Texts(c.player, c.filter, texts);
    EXPECT_EQ(texts, c.texts) << c.player << " " << c.filter;
  }
  System(1).Set_Explored_By_Player(3, false);
  System(1).Get_Ability_Texts(3, 0, texts);
  EXPECT_TRUE(texts.empty()) << "a system the player has not explored";
}

}  // namespace
