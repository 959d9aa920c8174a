// What a star system answers about the objects it holds, by kind of
// question: id lists, owners, sight, free and nearby sectors, combat,
// support and the designs of the vehicles there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Global_Formats.h"

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

using TIds = std::vector<std::int32_t>;

// Copies the ids in list order, so the comparisons below check the order as well as the members.
TIds Object_Ids(const TLongintList& list) {
  return TIds(list.Items(), list.Items() + list.Count());
}

// A ship whose sight by each player is given (players 0..3).
class TSeen_Ship : public TShip {
 public:
  // The ship is placed in system 1 at once, so it can be handed to Add without further setup.
  TSeen_Ship(std::uint16_t owner, std::int32_t sector, std::uint16_t fleet,
             std::array<std::uint8_t, 4> seen)
      : Seen(seen) {
    Owner = owner;
    System = 1;
    Sector = sector;
    Fleet_Id = fleet;
  }
  // Seen belongs to this class alone, so it is passed on through the constructor; otherwise the
  // new instance would lose the sight the test gave it.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSeen_Ship>(Owner, Sector, Fleet_Id, Seen);
  }
  // The player number is the index itself, not the number less one: in {1, 1, 1, 3} the 3 is the
  // sight of empire 3. Players from 4 upwards get 1.
  std::uint8_t Get_Visibility(std::uint16_t player) override {
    return player < Seen.size() ? Seen[player] : 1;
  }
  // The tests use 3 for a ship that is seen and 1 for one that is not seen well enough to be
  // listed or treated as an enemy.
  std::array<std::uint8_t, 4> Seen;
};

// A seen ship that covers the sectors within the storm type's radius.
class TBroad_Ship : public TSeen_Ship {
 public:
  using TSeen_Ship::TSeen_Ship;
  // Overridden again because the inherited method would make a plain TSeen_Ship, which covers only
  // its own sector.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TBroad_Ship>(Owner, Sector, Fleet_Id, Seen);
  }
  // Answering with the storm's type ties the covered area to that type's Sector_Radius, which a
  // test can change while the ship is already in the list.
  std::uint16_t Get_Stellar_Type() const override { return Storm_Type; }
};

// One filled object of every kind in sector A of system 1, kind k under id
// k: the colonised planet 4 and the ship 5 belong to empire 2, the unit
// group 7 to empire 3.
class System_Queries : public TSpace_Object_Test {
 protected:
  // The base SetUp comes first, since the objects are added to what it prepares. The ids 1 to 8
  // are then taken, so the first object a test adds gets id 9, and the expected lists below count
  // on that.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    for (std::uint8_t kind = 1; kind <= 8; ++kind)
      Space_Object_List->Add_Object(*Make_Object(kind));
  }
  // The result of the lookup is dereferenced at once, so only ids that are in the list may be
  // passed.
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // The list keeps an object of its own, which is why the tests can pass temporaries. Later
  // changes must go through Object with the id returned here.
  static std::int32_t Add(const TSpace_Object& object) {
    return Space_Object_List->Add_Object(object);
  }
  // A grid of 7 by 7 sectors, (-3, -3) to (3, 3), with the given system
  // radius.
  static void Use_Grid(double radius) {
    // The 6 is the distance from -3 to 3, one less than the seven columns and rows that the grid
    // holds.
    Game_Settings->Grid_Columns = Game_Settings->Grid_Rows = 6;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -3;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 3;
    Game_Settings->System_Radius = radius;
    // Comes last so that the area is built from the new grid and radius. A radius of 1000 takes in
    // the whole grid, a radius of 0 only the centre.
    Game_Settings->Build_System_Area();
  }

  // Empire k grants empire l the first treaty query (friendship).
  static void Befriend(int k, int l) {
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, k, Party_Empire, l);
    treaty.Set_Element(7, true, 3);
    // The treaty is entered only in the status of empire k, so the friendship runs one way. No
    // call takes it back, so it lasts for the rest of the test.
    Empire_List->Get_Empire(k)->Get_Political_Status().Set_Treaty(Political_Target_Empire, l,
                                                                  treaty);
  }
};

// Each value is a colony bonus plus the amount of one ability of planet 4: the first 10 + 5 (176)
// = 15, the second 30 + 7 (177) = 37, the third 20 + 9 (178) = 29. The second value uses
// Colony_Bonus_3 and the third Colony_Bonus_2, so the settings do not follow the order of the
// results.
TEST_F(System_Queries, RepairValuesComeFromFriendlyPlanetsAndRepairAbilities) {
  Game_Settings->Colony_Bonus_1 = 10;  // the first value
  Game_Settings->Colony_Bonus_2 = 20;  // the third value
  Game_Settings->Colony_Bonus_3 = 30;  // the second value
  TAbilities_Inherent& abilities = Object(4).Get_Inherent_Abilities();
  abilities.Add_Ability(Ability(176, "5"));
  abilities.Add_Ability(Ability(177, "7"));
  abilities.Add_Ability(Ability(178, "9"));
  struct TCase {
    const char* Name;
    int Player;
    bool Friend;  // empire 3 counts empire 2 as a friend
    std::int32_t Location;
    std::int32_t First, Second, Third;
  };
  // The order matters: the case of empire 3 without a friend must run before the one that
  // befriends empire 2, because the treaty stays. The last case asks for empire 2 and is not
  // touched by it.
  const TCase cases[] = {
      {"the owner", 2, false, Sector_A, 15, 37, 29},
      {"another empire", 3, false, Sector_A, 0, 0, 0},
      {"a friend of the owner", 3, true, Sector_A, 15, 37, 29},
      {"the owner a sector away", 2, false, Sector_C, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Friend) Befriend(3, 2);
    // Starting at -1 shows that the call writes all three results, even where they are 0.
    std::int32_t first = -1, second = -1, third = -1;
    System(1).Get_Sector_Repair_Values(c.Player, c.Location, first, second, third);
    EXPECT_EQ(first, c.First);
    EXPECT_EQ(second, c.Second);
    EXPECT_EQ(third, c.Third);
  }
}

TEST_F(System_Queries, IdListsSelectByPlaceOwnerAndKind) {
  TSeen_Ship wanderer(2, Sector_B, 4, {});  // 9: empire 2's, in fleet 4 with ship 5
  // The expected lists name this ship by its id, so the test stops here if the numbering differs.
  ASSERT_EQ(Add(wanderer), 9);
  const TSystem& system = System(1);
  using TFill = std::function<void(TLongintList&)>;
  struct TCase {
    const char* Name;
    // Each case wraps its own query with its arguments, so methods with different parameters run
    // through the one loop below.
    TFill Fill;
    TIds Expected;
  };
  const TCase cases[] = {
      {"every object",
       [&](TLongintList& l) { system.Get_Object_IDs(l); },
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"in sector B: the wide storm and the ship there",
       [&](TLongintList& l) { system.Get_Sector_Object_IDs(Sector_B, l); },
       {3, 9}},
      {"of empire 2", [&](TLongintList& l) { system.Get_Player_Object_IDs(2, l); }, {4, 5, 9}},
      {"of empire 2 in sector A",
       [&](TLongintList& l) { system.Get_Player_Sector_Object_IDs(Sector_A, 2, l); },
       {4, 5}},
      {"colonies in sector A",
       [&](TLongintList& l) { system.Get_Sector_Colony_IDs(Sector_A, l); },
       {4}},
      {"order holders, neither fleet members nor dormant",
       [&](TLongintList& l) {
         // Kind 0 lets every kind through, while 5 in a later case keeps only ships. Ship 5 is
         // missing here because it belongs to fleet 4 and the two false flags leave out fleet
         // members and dormant objects, so colony 4 remains alone.
         system.Get_Sector_Order_Holder_IDs(Sector_A, 2, l, 0, false, false);
       },
       {4}},
      {"order holders, fleet members and dormant ones too",
       [&](TLongintList& l) { system.Get_Sector_Order_Holder_IDs(Sector_A, 2, l, 0, true, true); },
       {4, 5}},
      {"order holders that are ships",
       [&](TLongintList& l) { system.Get_Sector_Order_Holder_IDs(Sector_A, 2, l, 5, true, true); },
       {5}},
      {"unit groups of the player",
       [&](TLongintList& l) { system.Get_Sector_Unit_Group_IDs(Sector_A, 3, l, false, false); },
       {7}},
      {"unit groups of another player",
       [&](TLongintList& l) { system.Get_Sector_Unit_Group_IDs(Sector_A, 2, l, false, false); },
       {}},
      {"unit groups of human players",
       [&](TLongintList& l) { system.Get_Sector_Unit_Group_IDs(Sector_A, 2, l, false, true); },
       {7}},
      {"unit groups of simulated empires",
       [&](TLongintList& l) { system.Get_Sector_Unit_Group_IDs(Sector_A, 3, l, true, false); },
       {}},
      {"minable in sector A: the asteroid field, not the colonised planet",
       [&](TLongintList& l) { system.Get_Sector_Minable_IDs(Sector_A, l); },
       {8}},
      {"mine layers in sector A: the unit group has no mines",
       [&](TLongintList& l) { system.Get_Sector_Mine_Layer_IDs(Sector_A, l); },
       {}},
      {"filter 2: stellar objects and comets",
       [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 2); },
       {1, 2, 3, 4, 6, 8}},
      {"filter 3: warp points",
       [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 3); },
       {2}},
      {"filter 5: ships",
       [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 5); },
       {5, 9}},
      {"filter 6: colonised planets",
       [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 6); },
       {4}},
      {"filter 7: unit groups",
       [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 7); },
       {7}},
      {"filter 9: nothing", [&](TLongintList& l) { system.Get_Object_IDs_By_Filter(0, l, 9); }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLongintList ids;
    // A leftover id shows that each query empties the list before filling it; otherwise 99 would
    // lead every result.
    ids.Add(99);
    c.Fill(ids);
    EXPECT_EQ(Object_Ids(ids), c.Expected);
  }
  // The wanderer in sector B is not among these 8, and neither does the storm's reach add anything
  // to its own sector. The ships are counted over the whole system: 5 in sector A and 9 in sector
  // B.
  EXPECT_EQ(system.Count_Sector_Objects(Sector_A), 8);
  EXPECT_EQ(system.Count_Stars(), 1);
  EXPECT_EQ(system.Count_Player_Ships(2), 2);
}

// Empire 3 owns a unit group but no planet, so the two questions must give different answers for
// it: any object counts as presence, but only a colonised planet as a colony.
TEST_F(System_Queries, PresenceOfThePlayersObjectsAndColonies) {
  struct TCase {
    const char* Name;
    int Player;
    bool Object, Colony;
  };
  const TCase cases[] = {
      {"empire 2: a colony and a ship", 2, true, true},
      {"empire 3: a unit group", 3, true, false},
      {"empire 1: nothing", 1, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(System(1).Has_Player_Object(c.Player, false), c.Object);
    EXPECT_EQ(System(1).Has_Player_Object(c.Player, true), c.Object) << "all of them detect";
    EXPECT_EQ(System(1).Has_Player_Colony(c.Player), c.Colony);
    // System 2 holds no objects, so ownership elsewhere must not count towards it.
    EXPECT_FALSE(System(2).Has_Player_Object(c.Player, false)) << "an empty system";
  }
}

TEST_F(System_Queries, OwnersOfASectorAreFlaggedByPlayer) {
  struct TCase {
    const char* Name;
    std::int32_t Location;
    bool Detectors_Only;
    std::vector<int> Owners;
  };
  const TCase cases[] = {
      {"sector A", Sector_A, false, {2, 3}},
      {"sector A, detectors only", Sector_A, true, {2, 3}},
      {"sector C", Sector_C, false, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSystem::TPlayer_Flags flags;
    // All flags start as true, so the call has to clear those of players without an object there.
    // In sector C it must clear every one.
    flags.fill(true);
    System(1).Get_Sector_Owners(c.Location, flags, c.Detectors_Only);
    TSystem::TPlayer_Flags expected{};
    // Players count from 1 and flags from 0, so empire 2 has flag 1.
    for (int owner : c.Owners) expected[owner - 1] = true;
    EXPECT_EQ(flags, expected);
  }
}

TEST_F(System_Queries, VisibleObjectsAndShipsFollowThePlayersSight) {
  // Empire 1's fleet 1 (9, 10) and empire 2's fleet 2 (11, 12) in sector
  // C, all seen by empire 1; ship 13 of empire 2 only seen by empire 3.
  for (const TSeen_Ship& ship :
       {TSeen_Ship(1, Sector_C, 1, {3, 3, 3, 3}), TSeen_Ship(1, Sector_C, 1, {3, 3, 3, 3}),
        TSeen_Ship(2, Sector_C, 2, {3, 3, 3, 3}), TSeen_Ship(2, Sector_C, 2, {3, 3, 3, 3}),
        TSeen_Ship(2, Sector_C, 0, {1, 1, 1, 3})})
    Add(ship);
  TLongintList ids;
  // With the flag set, the player's own fleet 1 is shown by its first ship 9 only, while the
  // foreign fleet 2 is still listed in full. Ship 13 is left out, as empire 1 has sight 1 of it.
  System(1).Get_Visible_Sector_Object_IDs(Sector_C, 1, 0, true, ids);
  EXPECT_EQ(Object_Ids(ids), (TIds{9, 11, 12})) << "one per own fleet";
  System(1).Get_Visible_Sector_Object_IDs(Sector_C, 1, 5, false, ids);
  EXPECT_EQ(Object_Ids(ids), (TIds{9, 10, 11, 12}));
  // Empire 3 has sight 3 of ship 13, so the same sector gives it one ship more than empire 1.
  System(1).Get_Visible_Sector_Object_IDs(Sector_C, 3, 0, false, ids);
  EXPECT_EQ(Object_Ids(ids), (TIds{9, 10, 11, 12, 13}));
  // The filter looks through the whole system. Ship 5 in sector A passed filter 5 for player 0 in
  // the id list test, but drops out here because empire 3 does not see it.
  System(1).Get_Object_IDs_By_Filter(3, ids, 5);
  EXPECT_EQ(Object_Ids(ids), (TIds{9, 10, 11, 12, 13})) << "seen ships only";

  struct TCase {
    const char* Name;
    int Player;
    bool Treaty;  // empire 1 keeps a treaty with empire 2
    std::int32_t Friendly, Hostile;
  };
  // Empire 1 sees ships 9 to 12. Its own 9 and 10 are friendly, and 11 and 12 are hostile until
  // the treaty moves them over, which turns 2 and 2 into 4 and 0. Ship 13 enters neither count.
  // The case without a treaty must come first, because the treaty stays.
  const TCase cases[] = {
      {"own ships friendly, others hostile", 1, false, 2, 2},
      {"a treaty makes them friendly", 1, true, 4, 0},
      {"nobody without an empire", 4, false, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Treaty) Befriend(1, 2);
    // The -1 would remain if the call returned early for a player without an empire and left its
    // results unwritten.
    std::int32_t friendly = -1, hostile = -1;
    System(1).Count_Visible_Ships(c.Player, friendly, hostile);
    EXPECT_EQ(friendly, c.Friendly);
    EXPECT_EQ(hostile, c.Hostile);
  }
}

TEST_F(System_Queries, NearAndFreeSectors) {
  Use_Grid(1000);
  struct TCase {
    std::int32_t X, Y;
    bool Near_Star;
  };
  // Counted in hex steps from the centre, (2, 0) is two away and near, while (3, 0) and (-2, -2)
  // are both three away and not. For (-2, -2), two columns cover one row on the way and leave one
  // more step.
  for (const TCase& c :
       {TCase{0, 0, true}, TCase{2, 0, true}, TCase{3, 0, false}, TCase{-2, -2, false}})
    EXPECT_EQ(System(1).Is_Near_Star(TGame_Settings::Make_Location(c.X, c.Y)), c.Near_Star)
        << c.X << " " << c.Y;

  // Owned objects within a step of sector B: the colony, ship 5 and the unit
  // group; not the excluded ship.
  TLongintList families;
  // The second argument is the reach in steps and the last an object to leave out, with 0 for
  // none. An empty family list excludes nothing. Without ship 5 the count falls from 3 to 2.
  EXPECT_EQ(System(1).Count_Owned_Objects_Near(Sector_B, 1, families, 0), 3);
  EXPECT_EQ(System(1).Count_Owned_Objects_Near(Sector_B, 1, families, 5), 2);
  // With no steps only sector B itself counts. The storm reaches it but has no owner, so the
  // result is 0.
  EXPECT_EQ(System(1).Count_Owned_Objects_Near(Sector_B, 0, families, 0), 0);

  // Every free sector is drawn in turn from a full grid but the covered ones.
  std::vector<bool> drawn(static_cast<std::size_t>(Game_Settings->Get_Sector_Count()), false);
  // There must be enough draws for each of the 42 free sectors (49 less the 7 covered) to come up
  // at least once. One that never did would be counted as covered below.
  for (int n = 0; n < 400; ++n) {
    const std::int32_t location = System(1).Get_Random_Free_Sector();
    // Also guards the index used below, since the drawn sectors are marked by their place in the
    // grid.
    ASSERT_TRUE(Game_Settings->Is_Location_In_System_Area(location));
    ASSERT_EQ(System(1).Count_Sector_Objects(location), 0);
    drawn[static_cast<std::size_t>(Game_Settings->Get_Location_Index(location))] = true;
  }
  const auto covered = static_cast<int>(std::count(drawn.begin(), drawn.end(), false));
  EXPECT_EQ(covered, 7) << "sector A and the storm's ring of six";
  Use_Grid(0);  // an area of the centre only, taken
  // With its one sector taken, the area has nothing to offer, and 0 is the answer for no free
  // sector.
  EXPECT_EQ(System(1).Get_Random_Free_Sector(), 0);
}

// The result is the highest numeral at the end of a planet's name plus one, and gaps are not
// filled: with 1 and 3 in use the next is 4, not 2. Without any numeral it is 1.
TEST_F(System_Queries, TheNextPlanetNumeralFollowsTheHighestInUse) {
  Use_Grid(1000);
  struct TCase {
    const char* Name;
    std::vector<std::string> Names;
    std::int32_t Next;
  };
  const TCase cases[] = {
      {"no numbered planets", {"Kessa", "Orm"}, 1},
      {"first and third", {"Kessa " + Name_Numeral_Text(1), "kessa " + Name_Numeral_Text(3)}, 4},
      {"a numeral inside the name does not count", {Name_Numeral_Text(5) + " Reach"}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Planet 4 gets a name without a numeral, so only the planets added below can affect the
    // result.
    Object(4).Set_Name("Vell");
    std::vector<std::int32_t> added;
    for (std::size_t n = 0; n < c.Names.size(); ++n) {
      TPlanet planet;
      planet.System = 1;
      // Each planet takes its own sector along row 3, starting at column -3: the second one stands
      // at (-2, 3).
      planet.Sector = TGame_Settings::Make_Location(-3 + static_cast<std::int32_t>(n), 3);
      planet.Name = c.Names[n];
      added.push_back(Add(planet));
    }
    EXPECT_EQ(System(1).Get_Next_Planet_Numeral(), c.Next);
    // The planets must go before the next case. If the one with numeral 3 stayed, the last case
    // would answer 4 instead of 1. Marking alone is not enough; the objects leave the list with
    // Delete_Marked_Objects.
    for (std::int32_t id : added) Space_Object_List->Mark_Object_For_Deletion(id);
    Space_Object_List->Delete_Marked_Objects();
  }
}

TEST_F(System_Queries, EnemiesAndFleetsInSectors) {
  Use_Grid(1000);
  // Empire 1 fully sees empire 2's ships at C and at (-1, -1), and none of
  // empire 3's; it treats empire 2 as an enemy unless at peace (even
  // where a colony stands).
  Add(TSeen_Ship(2, Sector_C, 7, {3, 3, 3, 3}));
  Add(TSeen_Ship(2, TGame_Settings::Make_Location(-1, -1), 7, {3, 3, 3, 3}));
  Add(TSeen_Ship(3, Sector_D, 0, {1, 1, 1, 1}));
  for (bool peace : {false, true}) {
    SCOPED_TRACE(peace ? "peace" : "no treaty");
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, 1, Party_Empire, 2);
    treaty.Set_Element(2, peace, 2);
    // Set again on each pass, so the peace of the second pass takes the place of the first pass's
    // treaty without it.
    Empire_List->Get_Empire(1)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 2,
                                                                  treaty);
    std::int32_t count = 0;
    std::vector<bool> map;
    // Both count and map are results: the map gets one entry for each sector of the grid, in the
    // order of the sector index.
    System(1).Get_Enemy_Sector_Map(count, map, false, 1);
    ASSERT_EQ(count, Game_Settings->Get_Sector_Count());
    ASSERT_EQ(map.size(), static_cast<std::size_t>(count));
    std::vector<std::int32_t> marked;
    for (std::int32_t s = 0; s < count; ++s)
      if (map[static_cast<std::size_t>(s)]) marked.push_back(Game_Settings->Get_Index_Location(s));
    // Listed by rising sector index, the order in which the loop above collects them, so (-1, -1)
    // has to stand before sector C.
    const std::vector<std::int32_t> enemies{TGame_Settings::Make_Location(-1, -1), Sector_C};
    EXPECT_EQ(marked, peace ? std::vector<std::int32_t>{} : enemies);
    EXPECT_EQ(System(1).Is_Enemy_In_Sector(Sector_C, 1, false), !peace);
    // Empire 1 has sight 1 of the ship in sector D, so the ship does not make an enemy there,
    // whatever the treaty with empire 2 says.
    EXPECT_FALSE(System(1).Is_Enemy_In_Sector(Sector_D, 1, false)) << "seen only partly";
    for (bool active_only : {false, true}) {
      // The flags for the whole grid must agree with the question asked sector by sector. A change
      // to the rule for enemies therefore has to reach both methods.
      const std::vector<bool> flags = System(1).Get_Enemy_Sector_Flags(count, 1, active_only);
      ASSERT_EQ(flags.size(), static_cast<std::size_t>(count));
      for (std::int32_t s = 0; s < count; ++s)
        EXPECT_EQ(
            flags[static_cast<std::size_t>(s)],
            System(1).Is_Enemy_In_Sector(Game_Settings->Get_Index_Location(s), 1, active_only))
            << "sector index " << s;
    }
  }

  struct TCase {
    const char* Name;
    std::int32_t Location;
    std::uint16_t Fleet;
    int Owner;
    // The movement of ship 5 is 6 at most with 4 left. Where no ship matches the sector, the fleet
    // and the owner together, both results are set to 0 and do not keep their starting -1.
    std::int32_t Maximum, Left;
  };
  const TCase cases[] = {
      {"ship 5 of fleet 4", Sector_A, 4, 2, 6, 4},
      {"a fleet with no member there", Sector_B, 4, 2, 0, 0},
      {"the fleet of another owner", Sector_A, 4, 3, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::int32_t maximum = -1, left = -1;
    System(1).Get_Fleet_Movement_In_Sector(c.Location, c.Fleet, maximum, left, c.Owner);
    EXPECT_EQ(maximum, c.Maximum);
    EXPECT_EQ(left, c.Left);
  }
}

// Checks the flags of the whole grid against the single sector question when one enemy covers many
// sectors. No treaty is set, so empire 1 treats empire 2 as an enemy.
TEST_F(System_Queries, EnemyFlagsCoverEverySectorABroadEnemyOccupies) {
  Use_Grid(1000);
  Add(TSeen_Ship(2, TGame_Settings::Make_Location(3, -3), 0, {3, 3, 3, 3}));
  // Standing in a corner, the broad ship has part of its area beyond the grid. That part must be
  // dropped and not turn up as flags of other sectors.
  Add(TBroad_Ship(2, TGame_Settings::Make_Location(-3, 3), 0, {3, 3, 3, 3}));
  const std::int32_t count = Game_Settings->Get_Sector_Count();
  for (const std::int32_t radius : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "radius " << radius);
    // The radius belongs to the shared storm type, so the ship already in the list grows with each
    // pass.
    Stellar_Object_Types[Storm_Type]->Sector_Radius = radius;
    const std::vector<bool> flags = System(1).Get_Enemy_Sector_Flags(count, 1, false);
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(count));
    std::int32_t flagged = 0;
    for (std::int32_t s = 0; s < count; ++s) {
      const std::int32_t location = Game_Settings->Get_Index_Location(s);
      EXPECT_EQ(flags[static_cast<std::size_t>(s)],
                System(1).Is_Enemy_In_Sector(location, 1, false))
          << "sector index " << s;
      flagged += flags[static_cast<std::size_t>(s)] ? 1 : 0;
    }
    // In its own column alone the ship at row 3 covers rows 3 - radius to 3, which is radius + 1
    // sectors. With radius 2 these are rows 1, 2 and 3, so the total must exceed the radius.
    EXPECT_GT(flagged, radius) << "the broad ship covers more than its own sector";
  }
}

TEST_F(System_Queries, SupportAbilitiesCountForTheOwnerAndItsFriends) {
  // The ability sits on planet 4 in sector A and belongs to its owner, empire 2. It works in that
  // sector only, as the case of sector C shows.
  Object(4).Get_Inherent_Abilities().Add_Ability(Ability(178, "1"));
  struct TCase {
    const char* Name;
    int Player;
    bool Friend;  // empire 3 counts empire 2 as a friend
    std::int32_t Location;
    bool Supported;
  };
  const TCase cases[] = {
      {"the owner", 2, false, Sector_A, true},
      {"another empire", 3, false, Sector_A, false},
      {"a friend of the owner", 3, true, Sector_A, true},
      {"the owner a sector away", 2, false, Sector_C, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The friendship stays once made, so the case of empire 3 without it has to stand earlier in
    // the table.
    if (c.Friend) Befriend(3, 2);
    EXPECT_EQ(System(1).Has_Friendly_Ability_178_In_Sector(c.Player, c.Location), c.Supported);
  }
}

TEST_F(System_Queries, TheSystemsAreaAbilitiesGiveItsValues) {
  TAbilities_Inherent& abilities = System(1).Get_Inherent_Abilities();
  // The amounts are given as text and read as numbers by the queries. They belong to the system
  // itself and not to a player's object.
  for (const auto& [type, amount] : std::vector<std::pair<std::uint16_t, const char*>>{{3, "2.5"},
                                                                                       {3, "1.5"},
                                                                                       {4, "7"},
                                                                                       {141, "2"},
                                                                                       {141, "3"},
                                                                                       {144, "4"},
                                                                                       {11, "6"},
                                                                                       {147, "9"}})
    abilities.Add_Ability(Ability(type, amount));
  // Two entries of ability 3 do not add up: 2.5 and 1.5 give 2.5, not 4.
  EXPECT_FLOAT_EQ(System(1).Get_Ability_3_Value(1), 2.5f);
  EXPECT_FLOAT_EQ(System(1).Get_Ability_4_Value(1), 7.0f);
  std::int32_t total_141 = -1, total_144 = -1;
  System(1).Get_Ability_141_144_Values(1, total_141, total_144);
  // Entries of ability 141 are summed, unlike those of ability 3: 2 + 3 = 5. The total for 144 is
  // kept apart from it.
  EXPECT_EQ(total_141, 5);
  EXPECT_EQ(total_144, 4);
  EXPECT_FALSE(System(1).Has_Player_Ability_114(1));
  EXPECT_FLOAT_EQ(System(2).Get_Ability_3_Value(1), 0.0f);

  const TSystem_Report_Values report = System(1).Get_Report_Values();
  // The system's own abilities reach every player alike, so all entries must match. Player p has
  // entry p - 1, and ability 48, which was never added, reads as 0.
  for (int p = 1; p <= System_Player_Count; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(report.Ability_11[p - 1], 6);
    EXPECT_EQ(report.Ability_48[p - 1], 0);
    EXPECT_EQ(report.Ability_147[p - 1], 9);
    EXPECT_EQ(report.Allows_Query_10[p - 1], 1);
    EXPECT_EQ(report.Allows_Query_9[p - 1], 1);
  }
}

// Besides, empire 2's designs on a ship size (1) and a base size (2) whose
// components are of family 6 (component 1) and family 7 (component 2).
class System_Designs : public System_Queries {
 protected:
  // Sizes and components are emptied before new ones go in, because the designs refer to them by
  // number and expect the first one added to be number 1.
  void SetUp() override {
    System_Queries::SetUp();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Free_Vehicle_Sizes();
    for (const std::uint8_t type : {1, 2}) {
      auto size = std::make_unique<TVehicle_Size>();
      // The index is taken before the count goes up, so the ship size gets 1 and the base size 2.
      // The count is kept by hand beside the vector, and the two must grow together.
      size->Index = static_cast<std::uint16_t>(Vehicle_Size_Count + 1);
      size->Vehicle_Type = type;
      Vehicle_Sizes.push_back(std::move(size));
      ++Vehicle_Size_Count;
    }
    Free_Components();
    for (const std::int32_t family : {6, 7}) {
      auto component = std::make_unique<TShip_Component>();
      // The number of a component comes from its place in the list, the family from this field:
      // component 1 is of family 6 and component 2 of family 7.
      component->Group_Number = family;
      Components.push_back(std::move(component));
      ++Component_Count;
    }
  }
  // These lists are global, so they are emptied here to keep them from the tests that follow. The
  // base TearDown runs last, in reverse of SetUp.
  void TearDown() override {
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Design_List.reset();
    System_Queries::TearDown();
  }

  // A design on the size of components (number, space taken); answers its id.
  static std::int32_t Add_Design(std::uint16_t size,
                                 const std::vector<std::pair<std::int32_t, std::int32_t>>& parts) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Vehicle_Size_Id = size;
    for (const auto& [component, space] : parts) {
      TVehicle_Comp_Rec record;
      record.Setup(component, 1, design.get(), 2, 0, 0, TComp_Placement{2, 0, 0, 0, 0});
      // Set after Setup, so that the space is the test's own figure and the sums below can be
      // worked out from the table of parts.
      record.Space_Taken = space;
      design->Get_Components().Add_Component_Copy(record);
    }
    // The design passes to the list, and from here on it is known to the test by its id only.
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  // An unmoving vehicle of empire 2 in sector A on the design; answers its id.
  static std::int32_t Add_Vehicle(std::int32_t design, bool dormant, bool inactive) {
    TShip ship;
    ship.System = 1;
    ship.Sector = Sector_A;
    ship.Initialise_New_Ship(2, design, true, 0, false, false);
    ship.Repair_All_Components();
    const std::int32_t id = Add(ship);
    // The state is set on the list's own ship, since changes to the local one after Add would not
    // reach it. The cast throws if the id belongs to anything but a ship.
    auto& added = dynamic_cast<TShip&>(Object(id));
    added.Dormant = dormant ? 1 : 0;
    added.Vehicle_State = inactive ? TShip::Inactive_State : TShip::Active_State;
    added.Movement_Maximum = 0;
    return id;
  }
};

// Sector A receives base 9, dormant base 10, ship 11 and inactive ship 12. Each base carries 30 of
// family 6, each ship 20 of family 6 and 5 of family 7.
TEST_F(System_Designs, BasesAndComponentFamiliesOfTheVehiclesInASector) {
  const std::int32_t base = Add_Design(2, {{1, 30}});
  const std::int32_t ship = Add_Design(1, {{1, 20}, {2, 5}});
  // The tables below name the vehicles by id, so the order of these four calls must not change.
  ASSERT_EQ(Add_Vehicle(base, false, false), 9);
  ASSERT_EQ(Add_Vehicle(base, true, false), 10);
  ASSERT_EQ(Add_Vehicle(ship, false, false), 11);
  ASSERT_EQ(Add_Vehicle(ship, false, true), 12);
  const TSystem& system = System(1);

  struct TBase_Case {
    const char* Name;
    std::int32_t Location;
    int Player;
    bool With_Dormant;
    TIds Expected;
  };
  const TBase_Case base_cases[] = {
      {"active bases", Sector_A, 2, false, {9}},
      {"dormant ones too", Sector_A, 2, true, {9, 10}},
      {"of another player", Sector_A, 3, true, {}},
      {"in another sector", Sector_B, 2, true, {}},
  };
  for (const TBase_Case& c : base_cases) {
    SCOPED_TRACE(c.Name);
    TLongintList ids;
    ids.Add(99);
    system.Get_Sector_Base_IDs(c.Location, c.Player, ids, c.With_Dormant);
    EXPECT_EQ(Object_Ids(ids), c.Expected);
    // The count has to follow the same rules as the list, with dormant bases in both or in
    // neither.
    EXPECT_EQ(system.Count_Sector_Bases(c.Location, c.Player, c.With_Dormant),
              static_cast<std::int32_t>(c.Expected.size()));
  }

  // The inactive ship 12 counts only among the ships that are not bases;
  // the owned objects of sector A are the colony 4, ship 5, the unit group
  // 7 and the vehicles 9 to 12.
  struct TFamily_Case {
    const char* Name;
    std::int32_t Location;
    TIds Families;
    // For family 6 the active space is 30 + 30 + 20 = 80: the dormant base counts, the inactive
    // ship does not. The ship space leaves out the bases but takes in ship 12: 20 + 20 = 40. For
    // family 7 these are 5 and 5 + 5 = 10.
    std::int32_t Active_Space, Ship_Space, Owned_Near;
  };
  const TFamily_Case family_cases[] = {
      {"family 6", Sector_A, {6}, 80, 40, 4},
      {"family 7", Sector_A, {7}, 5, 10, 6},
      {"no family", Sector_A, {}, 0, 0, 7},
      {"another sector", Sector_B, {6}, 0, 0, 0},
  };
  for (const TFamily_Case& c : family_cases) {
    SCOPED_TRACE(c.Name);
    TLongintList families;
    std::int32_t active_space = 0, ship_space = 0;
    // Without a family the loop does not run and both sums stay 0, so that case tests only the
    // count of owned objects.
    for (const std::int32_t family : c.Families) {
      families.Add(family);
      active_space += system.Sum_Sector_Component_Values(c.Location, family);
      ship_space += system.Sum_Component_Family_In_Sector(c.Location, family);
    }
    EXPECT_EQ(active_space, c.Active_Space);
    EXPECT_EQ(ship_space, c.Ship_Space);
    // Objects with a component of a listed family are left out, except the inactive ship 12.
    // Family 6 removes 9, 10 and 11 from the seven, which leaves 4; family 7 removes only 11,
    // which leaves 6.
    EXPECT_EQ(system.Count_Owned_Objects_Near(c.Location, 0, families, 0), c.Owned_Near);
  }
}

}  // namespace
