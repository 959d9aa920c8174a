// The players' start: step count, home choice with its tests and spreading,
// the fallback that creates homeworlds, its bounds, and the colonies the
// set-up makes.

#include <set>
#include <utility>
#include <vector>

#include "Space_Object_Test_Fixture.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/PlayerPlacement.h"
#include "galaxy/PlayerSetup.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_ScenarioSettings.h"

namespace Space_Object_Test {
namespace {

// Planet types after the five of the small galaxy: size class 4 (the
// homeworld size of the default choice) and size class 2, both breathing
// atmosphere 1 on physical type 1.
constexpr std::uint16_t Home_Size_Type = 6, Small_Type = 7;

// A chain of systems 1 - 2 - ... - n joined by warp points, a star at the
// centre of each, on a 9 x 9 grid; three players of race 1 (atmosphere 1);
// race 2 breathes atmosphere 2, for which no planet type exists.
class TPlacement_Test : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Number_Of_Players = 3;
    Game_Settings->Grid_Columns = 8;
    Game_Settings->Grid_Rows = 8;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -4;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 4;
    Game_Settings->Max_Systems = 12;
    Game_Settings->Planet_Resource_Min = 50;
    Game_Settings->Planet_Resource_Max = 60;
    Game_Settings->Homeworld_Resource_3 = 100;
    Free_Planet_Sizes();
    Planet_Sizes.resize(1);
    for (std::uint8_t size_class : {4, 2}) {
      auto size = std::make_unique<TPlanet_Size>();
      size->Size_Class = size_class;
      size->Capacity = 1000;
      Planet_Sizes.push_back(std::move(size));
      Add_Type(Stellar_Kind::Planet, 1.5f, 12, "home", "Home Rock", 1, 0);
      Stellar_Object_Types.back()->Planet_Details =
          std::make_unique<TStellar_Object_Type_Planet_Details>();
      Stellar_Object_Types.back()->Planet_Details->Planet_Size =
          static_cast<std::uint8_t>(Planet_Sizes.size() - 1);
      Stellar_Object_Types.back()->Planet_Details->Atmosphere = 1;
      Stellar_Object_Types.back()->Planet_Details->Physical_Type = 1;
    }
    Planet_Size_Count = 2;
    Race_List = std::make_unique<TRace_List>();
    for (std::uint8_t atmosphere : {1, 2}) {
      TRace race;
      race.Set_Atmosphere(atmosphere);
      race.Set_Planet_Type(1);
      Race_List->Add_Race_Copy(race);
    }
    for (int player = 1; player <= 3; ++player) Empire_List->Get_Empire(player)->Race_Id = 1;
  }
  void TearDown() override {
    Race_List.reset();
    Free_Planet_Sizes();
    Number_Of_Players = 0;
    TSpace_Object_Test::TearDown();
  }

  // Replaces the galaxy by a chain of n systems.
  static void Make_Chain(int n) {
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(n);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    for (int id = 1; id <= n; ++id) {
      Add(Space_Object_Kind::Star, id, Sector_A,
          [](TSpace_Object& o) { o.Set_Star_Values(Star_Type, "Sun"); });
      for (int to : {id - 1, id + 1})
        if (to >= 1 && to <= n)
          Add(Space_Object_Kind::Warp_Point, id, TGame_Settings::Make_Location(to - id, 4),
              [to](TSpace_Object& o) { o.Set_Warp_Point_Values(Warp_Type, to, Sector_A); });
    }
  }
  template <typename Fill>
  static std::int32_t Add(std::uint8_t kind, std::int32_t system, std::int32_t sector, Fill fill) {
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    object->System = system;
    object->Sector = sector;
    fill(*object);
    return Space_Object_List->Add_Object(*object);
  }
  static std::int32_t Add_Planet(std::int32_t system, std::int32_t sector, std::uint16_t type) {
    return Add(Space_Object_Kind::Planet, system, sector, [type](TSpace_Object& o) {
      o.Set_Planet_Values(type, "Candidate", 10, 10, 10, 1.0f, 0, 0, 0);
    });
  }
  // Fills every sector of the system's grid but the centre with planets
  // that fit no race, leaving no room for a new homeworld.
  static void Fill_System(std::int32_t system) {
    for (std::int32_t x = -4; x <= 4; ++x)
      for (std::int32_t y = -4; y <= 4; ++y)
        if (x != 0 || y != 0)
          Add(Space_Object_Kind::Asteroids, system, TGame_Settings::Make_Location(x, y),
              [](TSpace_Object& o) { o.Set_Asteroid_Values(Rock_Type, "Rubble", 1, 1, 1); });
  }

  static std::int32_t Home_System(int player) {
    return Empire_List->Get_Empire(player)->Home_System_Id;
  }
  static std::int32_t Home_Location(int player) {
    return Empire_List->Get_Empire(player)->Home_Location;
  }
  // The player's homeworld: a colony of the player on a planet whose type
  // fits its race.
  static void Expect_Home_Colony(int player) {
    SCOPED_TRACE(player);
    const TSpace_Object* planet =
        System_List->Get_Habitable_Object_In_Sector(Home_System(player), Home_Location(player));
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->Get_Owner_Empire(), player);
    const TRace* race = Empire_List->Get_Empire(player)->Get_Race();
    EXPECT_EQ(planet->Get_Type_Atmosphere(), race->Atmosphere);
    EXPECT_EQ(planet->Get_Physical_Type(), race->Physical_Type);
  }
};

TEST_F(TPlacement_Test, RunsTheLargestSystemCountPlus364Steps) {
  for (std::uint16_t max_systems : {0, 12, 100}) {
    SCOPED_TRACE(max_systems);
    Make_Chain(4);
    Game_Settings->Max_Systems = max_systems;
    std::int32_t steps = 0;
    EXPECT_TRUE(Run_Player_Placement(&steps));
    EXPECT_EQ(steps, max_systems + 364);
  }
}

TEST_F(TPlacement_Test, GivesEveryPlayerAFittingHomeworldColonyInASectorOfItsOwn) {
  // Candidates of the homeworld size in systems 1..3, a smaller one in 4,
  // none in 5 and 6.
  struct TCase {
    bool share;
    int systems_wanted;
  };
  for (const TCase& c : {TCase{false, 3}, TCase{true, 1}}) {
    SCOPED_TRACE(c.share);
    Make_Chain(6);
    for (std::int32_t system = 1; system <= 3; ++system)
      Add_Planet(system, TGame_Settings::Make_Location(3, 0), Home_Size_Type);
    Add_Planet(4, TGame_Settings::Make_Location(3, 0), Small_Type);
    Game_Options->Players_Share_Systems = c.share;
    Game_Options->Spread_Home_Systems = false;
    // Shared: only system 1 may hold homeworlds, and only one planet fits.
    for (std::int32_t system = 2; c.share && system <= 6; ++system)
      System_List->Get_System(system)->Start_Allowed = false;
    ASSERT_TRUE(Run_Player_Placement());
    std::set<std::pair<std::int32_t, std::int32_t>> homes;
    std::set<std::int32_t> systems;
    for (int player = 1; player <= 3; ++player) {
      Expect_Home_Colony(player);
      homes.insert({Home_System(player), Home_Location(player)});
      systems.insert(Home_System(player));
    }
    EXPECT_EQ(homes.size(), 3u);
    EXPECT_EQ(static_cast<int>(systems.size()), c.systems_wanted);
  }
}

TEST_F(TPlacement_Test, SpreadsHomeSystemsBeyondTheJumpDistance) {
  // 12 systems for 3 players: pass 1 asks for more than 2 jumps.
  for (int seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    Set_Random_Seed(seed);
    Make_Chain(12);
    for (std::int32_t system = 1; system <= 12; ++system)
      Add_Planet(system, TGame_Settings::Make_Location(3, 0), Home_Size_Type);
    ASSERT_TRUE(Run_Player_Placement());
    for (int p = 1; p <= 3; ++p)
      for (int q = 1; q < p; ++q)
        EXPECT_GT(System_List->Get_Jump_Count(Home_System(p), Home_System(q)), 2);
  }
}

TEST_F(TPlacement_Test, CreatesHomeworldsWhereRoomIsLeftAndFailsWithoutRoom) {
  // No candidate planets: every player gets a created homeworld, in a
  // system with a free sector away from the star.
  struct TCase {
    std::vector<std::int32_t> full_systems;
    bool succeeds;
    std::int32_t steps;
  };
  const std::vector<TCase> cases{
      {{}, true, 12 + 364},
      {{1, 2}, true, 12 + 364},
      {{1, 2, 3}, false, 28},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.full_systems.size());
    Make_Chain(3);
    Game_Options->Spread_Home_Systems = false;
    for (std::int32_t system : c.full_systems) Fill_System(system);
    std::int32_t steps = 0;
    EXPECT_EQ(Run_Player_Placement(&steps), c.succeeds);
    EXPECT_EQ(steps, c.steps);
    if (!c.succeeds) continue;
    for (int player = 1; player <= 3; ++player) {
      Expect_Home_Colony(player);
      EXPECT_EQ(std::count(c.full_systems.begin(), c.full_systems.end(), Home_System(player)), 0);
      EXPECT_GE(TGame_Settings::Get_Location_Distance(Home_Location(player), Sector_A), 3);
    }
  }
}

TEST_F(TPlacement_Test, StartSystemsGoFirstAndAnUnfitRaceStillGetsAHome) {
  Make_Chain(5);
  Game_Options->Spread_Home_Systems = false;
  System_List->Add_Start_System(4);
  System_List->Add_Start_System(5);
  Empire_List->Get_Empire(3)->Race_Id = 2;
  ASSERT_TRUE(Run_Player_Placement());
  EXPECT_EQ((std::set<std::int32_t>{Home_System(1), Home_System(2)}),
            (std::set<std::int32_t>{4, 5}));
  EXPECT_NE(Home_System(3), 0);
  const TSpace_Object* planet =
      System_List->Get_Habitable_Object_In_Sector(Home_System(3), Home_Location(3));
  ASSERT_NE(planet, nullptr);
  EXPECT_EQ(planet->Get_Owner_Empire(), 3);
  EXPECT_EQ(planet->Get_Stellar_Type(), 0);
}

TEST_F(TPlacement_Test, SetUpGivesHomeworldsResourcesAndEmptiesTheFifthStore) {
  Make_Chain(4);
  Game_Options->Spread_Home_Systems = false;
  Game_Settings->Start_Worlds_2 = 2;
  Game_Settings->Start_Stores_1 = 500;
  Game_Options->f_starting_planets_level = 2;
  Game_Options->f_starting_resources_level = 1;
  ASSERT_TRUE(Run_Player_Placement());
  for (int player = 1; player <= 3; ++player) {
    SCOPED_TRACE(player);
    TLongintList colonies;
    System_List->Get_Player_Colony_IDs(player, colonies);
    EXPECT_EQ(colonies.Count(), 2);
    for (std::int32_t n = 1; n <= colonies.Count(); ++n)
      for (int resource = 1; resource <= 3; ++resource) {
        const std::int32_t value =
            Space_Object_List->Get_Object_By_ID(colonies.Get_Item(n))->Get_Resource_Value(resource);
        EXPECT_GE(value, 96);
        EXPECT_LE(value, 105);
      }
    const TEmpire& empire = *Empire_List->Get_Empire(player);
    EXPECT_EQ(empire.Stored_Amounts[1], 500);
    EXPECT_EQ(empire.Stored_Amounts[5], 0);
  }
}

TEST_F(TPlacement_Test, TutorialGivesPlayerFourItsFixedSystemEntryAndAHomeworldItsRaceCanLiveOn) {
  Empire_List->Create_Empire(4);
  Empire_List->Get_Empire(4)->Race_Id = 1;
  Number_Of_Players = 4;
  Tutorial_Mode = true;
  Make_Chain(9);
  Game_Options->Spread_Home_Systems = false;
  const bool placed = Run_Player_Placement();
  Tutorial_Mode = false;
  ASSERT_TRUE(placed);
  std::vector<std::int32_t> free_systems;
  for (std::int32_t id = 1; id <= 9; ++id)
    if (id != Home_System(1) && id != Home_System(2) && id != Home_System(3))
      free_systems.push_back(id);
  EXPECT_EQ(Home_System(4), free_systems[5]);
  EXPECT_EQ(Home_Location(4), 99106);
  // The tutorial's fixed world type is not among these types, so one that
  // fits the race is drawn.
  const std::uint16_t type =
      System_List->Get_Habitable_Object_In_Sector(Home_System(4), 99106)->Get_Stellar_Type();
  EXPECT_TRUE(type == Home_Size_Type || type == Small_Type) << type;
}

}  // namespace
}  // namespace Space_Object_Test
