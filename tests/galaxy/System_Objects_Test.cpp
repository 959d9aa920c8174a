// What star systems and the system list answer about the registry's objects:
// warp links rebuilt from the warp points, the players' vehicles, builders,
// homeworlds and facilities, the habitable object of a sector and the
// nearest warp point into unexplored space.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/Datafile_Facility.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

std::vector<std::int32_t> Ids(const TLongintList& list) {
  return std::vector<std::int32_t>(list.Items(), list.Items() + list.Count());
}

// A ship with a construction yard, as its recalculation will tell.
class TBuilder_Ship : public TShip {
 public:
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TBuilder_Ship>();
  }
  bool Can_Construct() const override { return true; }
};

// A planet of a type a colony could live on, as its type will tell.
class THabitable_Planet : public TPlanet {
 public:
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<THabitable_Planet>();
  }
  bool Is_Habitable_Type() const override { return true; }
};

// One filled object of every kind in sector A of system 1, kind k under
// id k, and facility 1, "Relay", which gives ability 156.
class System_Objects : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    for (std::uint8_t kind = 1; kind <= 8; ++kind)
      Space_Object_List->Add_Object(*Make_Object(kind));
    auto facility = std::make_unique<TFacility>();
    facility->f_name = "Relay";
    facility->f_abilities.Add_Ability(Ability(156, "1"));
    Facilities.push_back(std::move(facility));
    Facility_Count = 1;
  }
  void TearDown() override {
    Free_Facilities();
    TSpace_Object_Test::TearDown();
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
};

TEST_F(System_Objects, WarpLinksAreRebuiltFromTheWarpPointsOfTheSystem) {
  ASSERT_EQ(System(1).Get_Warp_Link_Count(), 1);
  EXPECT_EQ(System(1).Get_Warp_Link_Object(1), 2);
  EXPECT_EQ(System(1).Get_Warp_Link_Destination(1), 2);
  EXPECT_EQ(System(1).Get_Warp_Link_Sector(1), Sector_A);
  EXPECT_EQ(System(2).Get_Warp_Link_Count(), 0);

  Space_Object_List->Mark_Object_For_Deletion(2);
  Space_Object_List->Delete_Marked_Objects();
  EXPECT_EQ(System(1).Get_Warp_Link_Count(), 0);
}

TEST_F(System_Objects, VehiclesCountInTheSystemsTheirOwnerExploredAndBuildersEverywhere) {
  TBuilder_Ship builder;
  builder.Owner = 2;
  builder.System = 2;
  const std::int32_t yard = Space_Object_List->Add_Object(builder);
  TLongintList ids;
  ids.Add(99);
  System(1).Get_Player_Vehicle_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{5}));
  System(1).Get_Player_Vehicle_IDs(3, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{7}));

  System_List->Get_Player_Vehicle_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{}));
  for (int id : {1, 2}) System(id).Set_Explored_By_Player(2, true);
  System_List->Get_Player_Vehicle_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{5, yard}));

  // The colony of planet 4 builds too.
  System_List->Get_Player_Constructor_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4, yard}));
  System(1).Get_Player_Constructor_IDs(2, ids);
  EXPECT_EQ(Ids(ids), (std::vector<std::int32_t>{4}));
}

TEST_F(System_Objects, HomeworldsAreCountedForTheirOwnerOrForTheOthers) {
  EXPECT_EQ(System_List->Count_Homeworlds(2, false), 0);
  Object(4).Get_Planet_Owner()->Homeworld = true;
  struct TCase {
    int Player;
    bool Others;
    int Count;
  };
  for (const TCase& c : {TCase{2, false, 1}, TCase{2, true, 0}, TCase{3, true, 1},
                         TCase{3, false, 0}, TCase{0, true, 1}})
    EXPECT_EQ(System_List->Count_Homeworlds(c.Player, c.Others), c.Count)
        << c.Player << " " << c.Others;
  Object(4).Remove_Colony();
  EXPECT_EQ(System_List->Count_Homeworlds(3, true), 0);
}

TEST_F(System_Objects, FacilitiesOfThePlayersObjectsCountInExploredSystems) {
  TCargo_Item_List& cargo = *Object(4).Get_Cargo();  // empire 2's colony
  cargo.Add_Facility(2, 1, 1, 0, false);
  cargo.Add_Facility(2, 1, 1, 0, false);
  Object(7).Get_Cargo()->Add_Facility(3, 1, 1, 0, false);
  EXPECT_EQ(System(1).Count_Player_Facilities_With_Ability(2, 156), 2);
  EXPECT_EQ(System(1).Count_Player_Facilities_Named(2, "RELAY"), 2);
  EXPECT_EQ(System(1).Count_Player_Facilities_Named(3, "relay"), 1);
  EXPECT_EQ(System(1).Count_Player_Facilities_Named(2, "Beacon"), 0);
  // By category: the first flag set chooses supply generators, facilities
  // counted once per empire or builders; the relay builds.
  const struct {
    int player;
    bool first, second, third;
    std::int32_t count;
  } categories[] = {{2, false, false, true, 2},
                    {3, false, false, true, 1},
                    {2, true, false, true, 0},
                    {2, false, true, true, 0},
                    {2, false, false, false, 0}};
  for (const auto& c : categories)
    EXPECT_EQ(System(1).Count_Player_Facilities_By_Category(c.player, c.first, c.second, c.third),
              c.count)
        << c.player << c.first << c.second << c.third;

  EXPECT_EQ(System_List->Count_Player_Facilities_With_Ability(2, 156), 0);
  System(1).Set_Explored_By_Player(2, true);
  EXPECT_EQ(System_List->Count_Player_Facilities_With_Ability(2, 156), 2);
  EXPECT_EQ(System_List->Count_Player_Facilities_Named(2, "Relay"), 2);
}

TEST_F(System_Objects, TheHabitableObjectOfASectorIsTheFirstThatCoversIt) {
  // A planet without a type counts as habitable.
  EXPECT_EQ(System_List->Get_Habitable_Object_In_Sector(1, Sector_A)->Id, 4);
  THabitable_Planet planet;
  planet.System = 1;
  planet.Sector = Sector_B;
  const std::int32_t id = Space_Object_List->Add_Object(planet);
  EXPECT_EQ(System_List->Get_Habitable_Object_In_Sector(1, Sector_B)->Id, id);
  EXPECT_EQ(System(1).Get_Habitable_Object_In_Sector(Sector_B)->Id, id);
  for (const auto& [system, location] : std::vector<std::pair<int, std::int32_t>>{
           {1, Sector_C}, {2, Sector_B}, {3, Sector_B}, {1, 0}})
    EXPECT_EQ(System_List->Get_Habitable_Object_In_Sector(system, location), nullptr)
        << system << " " << location;
}

TEST_F(System_Objects, NearestUnexploredWarpPointSkipsOnesAlreadyOrderedThrough) {
  Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Warp_Point] = true;
  struct TCase {
    const char* Name;
    bool Explored_Here, Explored_There, Ordered, Found;
  };
  // Warp point 2 stands in sector A of system 1 and leads to system 2;
  // empire 2 searches from sector C of system 1.
  const TCase cases[] = {
      {"into unexplored space", true, false, false, true},
      {"into an explored system", true, true, false, false},
      {"from an unexplored system", false, false, false, false},
      {"already ordered through", true, false, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    System(1).Set_Explored_By_Player(2, c.Explored_Here);
    System(2).Set_Explored_By_Player(2, c.Explored_There);
    if (c.Ordered) Object(5).Get_Orders()->Add_Order(ORDER_WARP, 1, Sector_A, 2);
    std::int32_t system = -1, location = -1, warp_point = -1;
    EXPECT_EQ(System_List->Find_Nearest_Unexplored_Warp_Point(2, 1, Sector_C, system, location,
                                                              warp_point, false),
              c.Found);
    EXPECT_EQ(warp_point, c.Found ? 2 : 0);
    EXPECT_EQ(system, c.Found ? 1 : 0);
    EXPECT_EQ(location, c.Found ? Sector_A : 0);
  }
}

}  // namespace
