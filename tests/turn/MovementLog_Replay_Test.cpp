// The replay's copies of systems and objects: placing, sight and the lists.
#include "turn/MovementLog_ReplayObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "galaxy/SpaceObject_Comet.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

namespace K = Space_Object_Kind;

// The two codes differ by one and name neighbouring sectors: in the range test an object at Centre
// with range 1 reaches East.
constexpr std::int32_t Centre = 100100, East = 100101;

// A grid of 3 by 3 sectors 10 apart, three players and two replayed
// systems; system 1 explored by players 1 and 2.
class Movement_Replay_Test : public ::testing::Test {
 protected:
  // The order matters. System() dereferences what the list returns, so Rebuild has to make the two
  // systems for three players before their headers are set. Player 3 explores nothing, and several
  // cases rest on that.
  void SetUp() override {
    Game_Settings = std::make_unique<TGame_Settings>();
    // Columns and rows are given as 2, the difference 1 - (-1), while the coordinates -1, 0 and 1
    // make three sectors a side.
    Game_Settings->Grid_Columns = Game_Settings->Grid_Rows = 2;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -1;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 1;
    Game_Settings->Sector_Spacing = 10;
    Number_Of_Players = 3;
    Movement_Replay_Systems = std::make_unique<TMovement_Replay_System_List>();
    Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
    Movement_Replay_Systems->Rebuild(2, 3);
    // The systems lie 30 apart on one line, so x = 25 is 15 from both and x = 39 is 29 from the
    // first and 1 from the second.
    System(1).Set_Header(1, "Orra", 1, 10, 10);
    System(2).Set_Header(2, "Telm", 1, 40, 10);
    System(1).Set_Explored(1, true);
    System(1).Set_Explored(2, true);
  }
  // Goes in the reverse order of SetUp, objects before systems and settings last, and then sets
  // the global state anew for the next test.
  void TearDown() override {
    Movement_Replay_Objects.reset();
    Movement_Replay_Systems.reset();
    Game_Settings.reset();
    Initialize_Global_State();
  }
  static TMovement_Replay_System& System(std::int32_t id) {
    return *Movement_Replay_Systems->Get_System(id);
  }
  // Adds an object of the kind and owner standing in the sector of system 1,
  // its other values set by the step given.
  static TMovement_Replay_SpaceObject& Add(
      std::int32_t id, std::uint8_t kind, std::uint16_t owner, std::int32_t location = Centre,
      const std::function<void(TMovement_Object_Values&)>& set = [](TMovement_Object_Values&) {}) {
    // The setter runs after the defaults, so it can override them, and before the record is added,
    // so the list sees the final values. The object is then found by its id, not its position. The
    // reference comes from the list, so a test takes a new one after Clear.
    TMovement_Log_Object_Starting_Object record;
    record.Values.Object_Id = id;
    record.Values.System_Id = 1;
    record.Values.Location = location;
    record.Values.Owner = owner;
    record.Values.Kind_Values.Kind = kind;
    set(record.Values);
    Movement_Replay_Objects->Add_From_Record(record);
    return *Movement_Replay_Objects->Find_Object(id);
  }
};

TEST_F(Movement_Replay_Test, TheNearestSystemIsTheFirstOfEqualsAndOneWhenNoneQualifies) {
  const auto& systems = *Movement_Replay_Systems;
  // From x = 39 system 2 wins by 1 to 29. With the explored filter on, player 1 knows system 1
  // alone. Player 3 knows none, and the answer is still 1, not 0, so a caller can't tell "none"
  // from system 1.
  EXPECT_EQ(systems.Find_Nearest_System(39, 10, false, 0), 2);
  EXPECT_EQ(systems.Find_Nearest_System(25, 10, false, 0), 1) << "equal distances";
  EXPECT_EQ(systems.Find_Nearest_System(39, 10, true, 1), 1) << "system 2 unexplored";
  EXPECT_EQ(systems.Find_Nearest_System(39, 10, true, 3), 1) << "nothing explored";
}

TEST_F(Movement_Replay_Test, ObjectsGatherOnTheirOwnersSideOfTheSector) {
  // The owner's number turns the place round the centre by a third of a circle with three players.
  // Owner 1 stands at 120 degrees: dx = -2 sin 120 = -1.73 and dy = 2 cos 120 = -1. Owner 3 is
  // back at owner 0's place. A star in the sector moves the distance from 2 out to 8.
  const TGame_Point centre = Game_Settings->Get_Location_Position(Centre);
  const struct {
    std::uint16_t owner;
    bool beside_star;
    float dx, dy;
  } cases[] = {
      {0, false, 0, 2},
      {0, true, 0, 8},
      {3, false, 0, 2},  // a whole turn round
      {1, false, float(-2 * std::sin(2 * std::numbers::pi / 3)),
       float(2 * std::cos(2 * std::numbers::pi / 3))},
  };
  for (const auto& c : cases) {
    // Without this the star of the second case would stay and push the later ships out to 8.
    Movement_Replay_Objects->Clear();
    if (c.beside_star) Add(1, K::Star, 0);
    // The ship starts in East, so the Location check below shows that Place moves it and not just
    // its drawn position.
    TMovement_Replay_SpaceObject& ship = Add(2, K::Ship, c.owner, East);
    ship.Place(1, Centre);
    EXPECT_NEAR(ship.Get_Position().X, centre.X + c.dx, 1e-4) << c.owner << c.beside_star;
    EXPECT_NEAR(ship.Get_Position().Y, centre.Y + c.dy, 1e-4) << c.owner << c.beside_star;
    EXPECT_EQ(ship.Get_Values().Location, Centre);
  }
  // System 0 gives the zero vector, not a failure.
  EXPECT_EQ(Add(3, K::Ship, 1).Get_Sector_Position(0, Centre), TVector3{});
}

TEST_F(Movement_Replay_Test, VisibilityFollowsTheReplayedSight) {
  // Player 2 detects at level 2 in both sectors. In Centre that finds stealth 2 but not 3. In East
  // the cover of 3 is above the detection, so even a ship of stealth 1 stays hidden. The results
  // run from 1, unseen, over 2, partly seen, to 3, fully seen.
  System(1).Set_Sector_Detection(2, Centre, 2, false);
  System(1).Set_Sector_Cover(East, 3);
  System(1).Set_Sector_Detection(2, East, 2, false);
  System(1).Set_Sector_Observed(2, East, true);
  const struct {
    std::uint8_t kind;
    std::uint16_t owner, player;
    std::int32_t location;
    std::uint8_t stealth, visibility;
  } cases[] = {
      {K::Ship, 1, 1, East, 9, 3},    // the owner, unobserved and hidden
      {K::Ship, 1, 3, Centre, 1, 1},  // system not explored
      {K::Ship, 1, 2, Centre, 2, 3},   {K::Ship, 1, 2, Centre, 3, 1},
      {K::Ship, 1, 2, East, 1, 1},      // the cover hides a ship
      {K::Storm, 1, 2, East, 1, 3},     // but not a storm
      {K::Comet, 1, 2, East, 3, 2},     // seen in observed sectors
      {K::Planet, 1, 2, Centre, 5, 2},  // always partly seen
  };
  // The comet and planet rows get their 2 from these settings: the comet has stealth 3 against a
  // detection of 2, the planet 5 against 2.
  Game_Settings->Seen_In_Observed_Sector[K::Comet] = true;
  Game_Settings->Seen_In_Explored_System[K::Planet] = true;
  for (const auto& c : cases) {
    Movement_Replay_Objects->Clear();
    Add(5, c.kind, c.owner, c.location,
        [&](TMovement_Object_Values& v) { v.Stealth_Level = c.stealth; });
    EXPECT_EQ(Movement_Replay_Objects->Get_Item(1)->Get_Visibility(c.player), c.visibility)
        << int(c.kind) << " for " << c.player << " stealth " << int(c.stealth);
  }
  // The planet of the last case is still in the list. Being partly seen is enough to be listed for
  // player 2.
  TLongintList ids;
  Movement_Replay_Objects->Get_Visible_Sector_Object_IDs(1, Centre, ids, 2);
  EXPECT_EQ(ids.Count(), 1);
}

TEST_F(Movement_Replay_Test, NewObjectsTakeIdsAboveEveryOther) {
  // In an empty list the new id is 101 unless the live object's id is higher: 7 and 101 give 101,
  // while 102 gives 102 + 100 = 202.
  TComet comet;
  for (const auto& [live_id, expected] :
       {std::pair{7, 101}, std::pair{101, 101}, std::pair{102, 202}}) {
    Movement_Replay_Objects->Clear();
    comet.Id = live_id;
    EXPECT_EQ(Movement_Replay_Objects->Add_From_Object(comet), expected) << live_id;
  }
  // Now the list's own highest id decides: 500 + 100 = 600, although the comet's id is still 102.
  Add(500, K::Ship, 1);
  EXPECT_EQ(Movement_Replay_Objects->Add_From_Object(comet), 600);
}

TEST_F(Movement_Replay_Test, ListsFindCountAndDeleteObjects) {
  Add(4, K::Ship, 1);
  TMovement_Log_Object_Update_Object update;
  // The record names object 99 but is applied to object 5, which is found under 5 afterwards: an
  // update leaves the id alone.
  update.Values.Object_Id = 99;
  update.Values.System_Id = 1;
  update.Values.Location = East;
  update.Values.Kind_Values.Kind = K::Warp_Point;
  update.Values.Kind_Values.Warp_Destination = 2;
  Add(5, K::Warp_Point, 0, East).Update_From_Record(update);
  EXPECT_EQ(Movement_Replay_Objects->Find_Object(5)->Get_Values().Kind_Values.Warp_Destination, 2);
  System(1).Add_Warp_Object(5);
  // Links are numbered from 1 in the order they were added. Id 6 belongs to no object, so its link
  // leads to 0.
  System(1).Add_Warp_Object(6);
  EXPECT_EQ(System(1).Get_Warp_Link_Destination(1), 2);
  EXPECT_EQ(System(1).Get_Warp_Link_Destination(2), 0) << "no such object";
  EXPECT_EQ(Movement_Replay_Objects->Count_System_Objects(1), 2);
  EXPECT_EQ(Movement_Replay_Objects->Count_Sector_Objects(1, East), 1);
  // Deleting empties the slot and keeps it: the count stays 2 and item 1 becomes null. Code that
  // walks the items has to test for null, while the id list skips the gap.
  Movement_Replay_Objects->Delete_Object(4);
  EXPECT_EQ(Movement_Replay_Objects->Get_Count(), 2);
  EXPECT_EQ(Movement_Replay_Objects->Get_Item(1), nullptr);
  TLongintList ids;
  Movement_Replay_Objects->Get_System_Object_IDs(1, ids);
  EXPECT_EQ(ids.Count(), 1);
}

TEST_F(Movement_Replay_Test, RememberedOwnersAreSetReplacedAndForgotten) {
  TMovement_Replay_SpaceObject& planet = Add(8, K::Planet, 2);
  Movement_Replay_Objects->Set_Remembered_Owner(8, 1, 2);
  Movement_Replay_Objects->Set_Remembered_Owner(8, 3, 2);
  planet.Set_Remembered_Owner(1, 3);
  // Player 2 had nothing remembered, so setting 0 changes nothing. Setting 0 for player 3 further
  // down forgets an owner that was there and must leave player 1's entry alone.
  planet.Set_Remembered_Owner(2, 0);
  EXPECT_EQ(planet.Get_Remembered_Owner(1), 3);
  EXPECT_EQ(planet.Get_Remembered_Owner(2), 0);
  planet.Set_Remembered_Owner(3, 0);
  EXPECT_EQ(planet.Get_Remembered_Owner(3), 0);
  EXPECT_EQ(planet.Get_Remembered_Owner(1), 3);
}

TEST_F(Movement_Replay_Test, RangeComesFromTheSystemOrAnObjectThatReaches) {
  // Owning the ship isn't enough: with no range of its own it is out of player 2's range until a
  // second ship reaches its sector. The reference is used after another Add, so the list must not
  // move its objects.
  TMovement_Replay_SpaceObject& ship = Add(1, K::Ship, 2, East);
  EXPECT_FALSE(ship.Is_In_Player_Range(2));
  Add(2, K::Ship, 2, Centre, [](TMovement_Object_Values& v) { v.Kind_Values.Range = 1; });
  EXPECT_TRUE(ship.Is_In_Player_Range(2));
  EXPECT_FALSE(ship.Is_In_Player_Range(1));
  // The system's flag covers player 1 without any object of that player near, but it doesn't count
  // for a planet.
  System(1).Set_Range_Flag(1, true);
  EXPECT_TRUE(ship.Is_In_Player_Range(1));
  EXPECT_FALSE(Add(3, K::Planet, 1).Is_In_Player_Range(1)) << "only vehicles";
}

TEST_F(Movement_Replay_Test, SeenPlayersCountWhomTheViewerSees) {
  System(1).Set_Player_Sight(1, 2, true);
  System(1).Set_Player_Sight(1, 3, true);
  System(1).Set_Player_Sight(2, 1, true);
  // The count is returned and the lowest seen player goes to first. Viewer 0 takes the sights of
  // all viewers together: 2 and 3 from player 1, and 1 from player 2, make 3.
  int first = 0;
  EXPECT_EQ(System(1).Get_Seen_Players(1, first), 2);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(System(1).Get_Seen_Players(0, first), 3);
  EXPECT_EQ(first, 1);
  // System 2 never had a sight set. The call must still overwrite first, which holds 1 from the
  // call before.
  EXPECT_EQ(System(2).Get_Seen_Players(1, first), 0) << "no tables yet";
  EXPECT_EQ(first, 0);
}

}  // namespace
