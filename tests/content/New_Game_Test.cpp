// New galaxies made from the shipped content: layout, warp links and their
// partners, the step count, repeatability from a seed, the movement log a
// new game starts, the people's first views, and the bounded loops that give
// up with their fallback.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Stream_Test_Support.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/CreationSystem.h"
#include "galaxy/Datafile_CreationTypesQuadrant.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/PlayerPlacement.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog.h"
#include "turn/New_Game.h"

namespace {

namespace fs = std::filesystem;

// Makes whole galaxies with Create_New_Game and inspects the global lists it fills, mainly
// System_List, Space_Object_List and Empire_List. The fixture empties the collected reports before
// a test and resets the options and the movement log after it, because all of these outlive a
// test. Its helpers read whatever galaxy is current, so one has to be made before they are called.
// Creation_Pieces runs single steps of the creation by hand on empty lists, and Creation_Files
// feeds the loaders small files of its own. An empty Joined() at the end of a test means nothing
// was reported on the way.
class New_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override { Reports().clear(); }
  void TearDown() override {
    // Fresh default options, so settings made for one test don't shape the next one's galaxy.
    Game_Options = std::make_unique<TGame_Options>();
    // The recorder is unset before the log is destroyed, so at no point is a recorder still in
    // place with its log gone.
    Movement_Recorder = nullptr;
    Movement_Log.reset();
  }

  // Puts the reports into one text, so that comparing it with "" prints them all when the check
  // fails.
  static std::string Joined() {
    std::string text;
    for (const std::string& report : Reports()) text += report + "\n";
    return text;
  }

  // The whole galaxy as the saved game holds it.
  static Stream_Test::TBytes Galaxy_Bytes() {
    // Systems are written first and space objects second. The reload in the seed test has to read
    // them back in this order.
    return Stream_Test::Written([](TWriter& w) {
      EXPECT_TRUE(System_List->Save_To_Stream(w, false, false));
      EXPECT_TRUE(Space_Object_List->Save(w, false, false));
    });
  }

  // Whether a search over the warp links from system 1 reaches every system.
  static bool Every_System_Reached() {
    // A breadth-first search. Systems are numbered from 1, hence the spare slot 0, and at least
    // one system must exist because system 1 is marked before anything is tested.
    const int count = System_List->Get_Count();
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
    std::deque<int> queue{1};
    seen[1] = true;
    int reached = 1;
    while (!queue.empty()) {
      const TSystem& system = *System_List->Get_System(queue.front());
      queue.pop_front();
      for (int n = 1; n <= system.Get_Warp_Link_Count(); ++n) {
        const int d = system.Get_Warp_Link_Destination(n);
        // Marking a system when it is queued puts it in the queue at most once, which is what ends
        // the loop in a network full of cycles. A destination outside the list is ignored.
        if (d < 1 || d > count || seen[d]) continue;
        seen[d] = true;
        ++reached;
        queue.push_back(d);
      }
    }
    return reached == count;
  }

  // Every warp point leads to a sector of its destination whose warp point
  // leads back; no system holds more than ten links.
  static void Expect_Warp_Partners() {
    for (int s = 1; s <= System_List->Get_Count(); ++s) {
      const TSystem& system = *System_List->Get_System(s);
      EXPECT_LE(system.Get_Warp_Link_Count(), 10) << "system " << s;
      for (int n = 1; n <= system.Get_Warp_Link_Count(); ++n) {
        // The link holds an object id, and the warp point behind it holds the destination, so each
        // link is followed through the object itself.
        const TSpace_Object* point =
            Space_Object_List->Get_Object_By_ID(system.Get_Warp_Link_Object(n));
        ASSERT_NE(point, nullptr);
        const TSystem* other = System_List->Get_System(point->Get_Warp_Destination_System());
        ASSERT_NE(other, nullptr);
        // Asks the far system for a link back to system s in the very sector this point leads to;
        // 0 means there is none. A link back from another sector would not do.
        EXPECT_NE(other->Get_Warp_Link_Object_At(s, point->Get_Warp_Destination_Sector()), 0)
            << "system " << s << " link " << n;
      }
    }
  }
};

TEST_F(New_Game, ShippedGenerationDataLoadsWithoutReports) {
  EXPECT_TRUE(Load_System_Types());
  EXPECT_TRUE(Load_Quadrant_Types());
  EXPECT_EQ(Joined(), "");
  EXPECT_GE(Get_System_Type_Count(), 8);
  EXPECT_EQ(Get_Quadrant_Type_Count(), 5);
  // Every system kind and every generation object kind is used.
  std::vector<bool> kinds(4, false), objects(Stellar_Kind::Count + 1, false);
  for (int t = 1; t <= Get_System_Type_Count(); ++t) {
    const TSystem_Type& type = *Get_System_Type(t);
    // The kind is used directly as an index. Slot 0 stays unused, and the checks below start at 1.
    kinds[type.System_Kind] = true;
    for (int i = 1; i <= type.Get_Object_Count(); ++i) objects[type.Objects[i].Kind] = true;
  }
  for (int kind = 1; kind <= 3; ++kind) EXPECT_TRUE(kinds[kind]) << "system kind " << kind;
  for (int kind = 1; kind <= Stellar_Kind::Count; ++kind)
    EXPECT_TRUE(objects[kind]) << "object kind " << kind;
  // Entries count from 1 here as well. Summing the chances catches a shipped type whose weights
  // were edited without being brought back to 100.
  for (int q = 1; q <= Get_Quadrant_Type_Count(); ++q) {
    float sum = 0;
    for (std::size_t i = 1; i < Get_Quadrant_Type(q)->Weighted_System_Types.size(); ++i)
      sum += Get_Quadrant_Type(q)->Weighted_System_Types[i].Chance;
    EXPECT_FLOAT_EQ(sum, 100) << "quadrant type " << q;
  }
  // The types are global, so they are released here and not left loaded for the next test.
  Free_System_Types();
  Free_Quadrant_Types();
}

// Seed makes a failing case repeatable, and both system bounds are inclusive. Connected is passed
// to the setup and also decides whether reachability is checked.
struct TGalaxy_Case {
  int Quadrant_Type;
  int Size;
  int Players;
  std::int32_t Seed;
  bool Connected;
  int Smallest, Largest;  // systems
};

TEST_F(New_Game, GalaxiesOfEveryPatternKeepTheirLayoutAndLinkRules) {
  const std::vector<TGalaxy_Case> cases = {
      {1, 2, 2, 11, true, 30, 60},  {2, 2, 8, 12, true, 30, 60},  {3, 1, 2, 13, true, 10, 20},
      {4, 2, 24, 14, false, 1, 60}, {5, 3, 8, 15, true, 60, 100},
  };
  for (const TGalaxy_Case& c : cases) {
    SCOPED_TRACE("quadrant type " + std::to_string(c.Quadrant_Type));
    TNew_Game_Setup setup;
    setup.Quadrant_Type = c.Quadrant_Type;
    setup.Quadrant_Size = c.Size;
    setup.Players = c.Players;
    setup.Seed = c.Seed;
    setup.Connected_Warp_Network = c.Connected;
    ASSERT_TRUE(Create_New_Game(setup));
    // The number of steps follows from the settings' maximum and not from the systems this galaxy
    // got, so it is the same for every case. With a maximum of 100 it would be 209.
    EXPECT_EQ(Get_Quadrant_Creation_Step(), 2 * Game_Settings->Max_Systems + 9);
    const int count = System_List->Get_Count();
    EXPECT_GE(count, c.Smallest);
    EXPECT_LE(count, c.Largest);
    // The spread-out pattern adds 2 to the type's spacing.
    ASSERT_TRUE(Load_Quadrant_Types());
    // The types are loaded again just to read the spacing the creator worked with and are freed at
    // once.
    const int spacing =
        Get_Quadrant_Type(c.Quadrant_Type)->Minimum_Spacing + (c.Quadrant_Type == 4 ? 2 : 0);
    Free_Quadrant_Types();
    for (int i = 1; i <= count; ++i) {
      const TSystem& a = *System_List->Get_System(i);
      // Map positions count from 1, on a map 67 across and 49 down.
      EXPECT_TRUE(a.Map_X >= 1 && a.Map_X <= 67 && a.Map_Y >= 1 && a.Map_Y <= 49) << i;
      EXPECT_GT(a.Get_Object_Count(), 0) << "system " << i;
      // Stopping below i looks at each pair once and never compares a system with itself.
      for (int j = 1; j < i; ++j) {
        const TSystem& b = *System_List->Get_System(j);
        // Two systems are too close when both differences are within the spacing. With a spacing
        // of 3, a system at 10, 10 rules out 13, 13 but not 14, 10.
        EXPECT_FALSE(std::abs(a.Map_X - b.Map_X) <= spacing &&
                     std::abs(a.Map_Y - b.Map_Y) <= spacing)
            << "systems " << j << " and " << i;
      }
    }
    // The fourth case doesn't ask for a connected network, so unreachable systems are allowed
    // there. The rule about partners holds in either case.
    if (c.Connected) {
      EXPECT_TRUE(Every_System_Reached());
    }
    Expect_Warp_Partners();
  }
  // Reports are not cleared between the cases, so this covers all five galaxies.
  EXPECT_EQ(Joined(), "");
}

// A new game with the default options: every homeworld has exactly the size
// the default homeworld value level gives (at least 4), and every player
// knows every sector of its home system.
TEST_F(New_Game, ADefaultGameGivesFullSizedHomeworldsInKnownHomeSystems) {
  Game_Options = std::make_unique<TGame_Options>();
  TNew_Game_Setup setup;
  setup.Seed = 21;
  setup.Players = 4;
  ASSERT_TRUE(Create_New_Game(setup));
  for (int n = 1; n <= Number_Of_Players; ++n) {
    SCOPED_TRACE(n);
    const TEmpire& empire = *Empire_List->Get_Empire(n);
    const TRace& race = *empire.Get_Race();
    // The expected size is read from the same options the game was made with, by the race's own
    // atmosphere and ground, so this follows a changed default down to the floor of 4.
    const std::uint8_t size =
        Game_Options->Get_Planet_Value_Level(race.Atmosphere, race.Physical_Type);
    EXPECT_GE(size, 4);
    const TSpace_Object* home =
        System_List->Get_Habitable_Object_In_Sector(empire.Home_System_Id, empire.Home_Location);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Get_Physical_Size(), size);
    const TSystem& system = *System_List->Get_System(empire.Home_System_Id);
    // Each sector keeps one bit per player, with the player's number as the bit's position: player
    // 3 is tested with the mask 8.
    for (std::int32_t s = 1; s <= system.Get_Sector_Count(); ++s)
      EXPECT_NE(system.Get_Sector_Memory(s) & (1u << n), 0u) << "sector " << s;
  }
  EXPECT_EQ(Joined(), "");
}

// People and computer empires number at most 20; the players past them are
// minor empires, as many as the shipped folders of that kind allow.
TEST_F(New_Game, ComputerEmpiresStopAtTwentyAndMinorEmpiresFollow) {
  struct TCase {
    int Players, Human_Players;
    int Majors, Minors;  // in the new game
  };
  // In the last case players 1 and 2 are people, 3 to 20 computer empires and 21 to 24 minor ones.
  // The third case, with no people at all, goes just one past the limit.
  for (const TCase& c :
       {TCase{8, 1, 8, 0}, TCase{20, 2, 20, 0}, TCase{21, 0, 20, 1}, TCase{24, 2, 20, 4}}) {
    SCOPED_TRACE(c.Players);
    TNew_Game_Setup setup;
    setup.Seed = 5;
    setup.Quadrant_Size = 3;
    setup.Players = c.Players;
    setup.Human_Players = c.Human_Players;
    ASSERT_TRUE(Create_New_Game(setup));
    // Asserted, because the loop below takes this number as its bound.
    ASSERT_EQ(Number_Of_Players, c.Majors + c.Minors);
    for (int n = 1; n <= Number_Of_Players; ++n) {
      const TEmpire& empire = *Empire_List->Get_Empire(n);
      // Minor empires take the numbers after all the others, so the number alone tells the kind.
      EXPECT_EQ(empire.Minor_Empire, n > c.Majors) << n;
      // Minor empires count as computer controlled too, which is why this bound is the number of
      // people and not that of the majors.
      EXPECT_EQ(empire.Is_Computer_Controlled(), n > c.Human_Players) << n;
    }
  }
  EXPECT_EQ(Joined(), "");
}

TEST_F(New_Game, NoWarpPointsGivesNoLinks) {
  TNew_Game_Setup setup;
  setup.No_Warp_Points = true;
  ASSERT_TRUE(Create_New_Game(setup));
  for (int s = 1; s <= System_List->Get_Count(); ++s)
    EXPECT_EQ(System_List->Get_System(s)->Get_Warp_Link_Count(), 0);
  // The systems' link lists and the space objects are separate records of a warp point, so both
  // are searched.
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    EXPECT_NE(Space_Object_List->Get_Object_By_Index(n)->Get_Kind(), Space_Object_Kind::Warp_Point);
}

TEST_F(New_Game, TheSameSeedGivesTheSameGalaxyAndItSavesLoadsAndSavesAlike) {
  TNew_Game_Setup setup;
  setup.Seed = 4242;
  setup.Quadrant_Type = 2;
  ASSERT_TRUE(Create_New_Game(setup));
  const Stream_Test::TBytes first = Galaxy_Bytes();
  // The second creation runs on top of the first galaxy with nothing reset in between, so state
  // left behind by an earlier game would show up as a difference.
  ASSERT_TRUE(Create_New_Game(setup));
  EXPECT_EQ(Galaxy_Bytes(), first);
  // A neighbouring seed must change the bytes; otherwise a creation that ignored its seed would
  // pass the check above.
  setup.Seed = 4243;
  ASSERT_TRUE(Create_New_Game(setup));
  EXPECT_NE(Galaxy_Bytes(), first);

  TMemoryStream stream;
  Stream_Test::Fill(stream, first);
  TReader reader(stream, 16);
  // New lists replace the galaxy of seed 4243, so the bytes compared at the end can come from
  // nothing but the loaded data.
  System_List = std::make_unique<TSystem_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  ASSERT_TRUE(System_List->Load_From_Stream(reader, false, false));
  ASSERT_TRUE(Space_Object_List->Load(reader, false, false));
  EXPECT_EQ(Galaxy_Bytes(), first);
}

// A galaxy's draws come in one order whatever compiler built the game (a
// call's arguments are evaluated in an order each compiler picks): the seed
// gives these bytes in every build. They change with the shipped creation and
// rules data, the default game options and the making of a galaxy and its empires; a
// build by another compiler must agree.
TEST_F(New_Game, ASeedMakesTheSameGalaxyWhateverCompilerBuiltTheGame) {
  TNew_Game_Setup setup;
  setup.Seed = 7;
  setup.Players = 24;
  setup.Quadrant_Size = 3;
  ASSERT_TRUE(Create_New_Game(setup));
  // Folds the bytes in the manner of FNV-1a, an exclusive or and then a multiplication for each,
  // so a changed order alters the result as well as a changed value. Unsigned overflow wraps by
  // the language's rules and gives the same value in every build.
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::uint8_t byte : Galaxy_Bytes()) hash = (hash ^ byte) * 1099511628211ull;
  // The object count beside the hash helps to read a failure: if it still matches, the objects are
  // as many as before and the difference lies in their contents or in the systems.
  EXPECT_EQ(Space_Object_List->Get_Count(), 848);
  EXPECT_EQ(hash, 0x4d9a0cbf506b2e34ull);
}

TEST_F(New_Game, ANewGameStartsTheMovementLogWithOnlyItsTurnStartBlock) {
  Start_Movement_Log();
  // An entry from before the new game. As entry 1 must turn out to be New_Turn, it can't still
  // stand at the front of the log afterwards.
  Movement_Log->Record_Time_Marker(5);
  TNew_Game_Setup setup;
  setup.Seed = 4242;
  ASSERT_TRUE(Create_New_Game(setup));
  const TMovement_Log& log = *Movement_Log;
  EXPECT_TRUE(log.Is_Enabled());
  ASSERT_GT(log.Get_Count(), 2);
  namespace C = Movement_Log_Code;
  for (std::int32_t n = 1; n <= log.Get_Count(); ++n) {
    TMovement_Log_Object_Base* entry = nullptr;
    ASSERT_TRUE(log.Get_Entry(n, entry));
    const std::uint8_t code = entry->Type_Code;
    // Only the two ends have a fixed code. For an entry between them the wanted code is its own,
    // so the first check passes by itself and the one after it does the work.
    const std::uint8_t wanted = n == 1                 ? C::New_Turn
                                : n == log.Get_Count() ? C::New_Turn_Complete
                                                       : code;
    EXPECT_EQ(code, wanted) << n;
    EXPECT_TRUE(code <= C::New_Turn_Complete || code == C::Starting_Memory_Sight) << n;
  }
}

TEST_F(New_Game, RefusedSetUpsAndFailingStepsEndTheCreation) {
  TNew_Game_Setup setup;
  // One below and one above the accepted numbers of players; other tests here create games with 2
  // and with 24.
  for (int players : {1, 25}) {
    setup.Players = players;
    EXPECT_FALSE(Create_New_Game(setup)) << players;
  }
  // Each value is put back to an accepted one before the next is spoiled, so every refusal has a
  // single cause.
  setup.Players = 2;
  setup.Quadrant_Size = 4;
  EXPECT_FALSE(Create_New_Game(setup));
  setup.Quadrant_Size = 2;
  setup.Quadrant_Type = 99;  // no such quadrant type
  EXPECT_FALSE(Create_New_Game(setup));
  // An unknown quadrant type isn't noticed until the steps are under way. The counter stays at the
  // step that failed, and the creation no longer counts as running.
  EXPECT_EQ(Get_Quadrant_Creation_Step(), 5);
  EXPECT_FALSE(Is_Quadrant_Creation_Running());
}

TEST_F(New_Game, TheFrameClockRunsOneStepPerTwentyMilliseconds) {
  bool done = false;
  TNew_Game_Setup setup;
  // The callback writes to a local by reference, so the creation has to end inside this test,
  // which the loop below sees to.
  ASSERT_TRUE(Start_New_Game(setup, true, [&done](bool success) { done = success; }));
  Quadrant_Creation_Timer(19);
  EXPECT_EQ(Get_Quadrant_Creation_Step(), 0);
  // 19 and 1 add up to the 20 that make a step, so time too short for a step is carried over.
  Quadrant_Creation_Timer(1);
  EXPECT_EQ(Get_Quadrant_Creation_Step(), 1);
  // A long frame runs one step and the rest of its time is dropped. Were the other 80 kept, the
  // following 19 would bring further steps and the count would pass 2.
  Quadrant_Creation_Timer(100);
  Quadrant_Creation_Timer(19);
  EXPECT_EQ(Get_Quadrant_Creation_Step(), 2);
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(20);
  // Stays false if the callback isn't called or reports a failure, so this checks both.
  EXPECT_TRUE(done);
  EXPECT_EQ(Get_Quadrant_Creation_Step(), 2 * Game_Settings->Max_Systems + 9);
}

// A creator over the loaded types, for the pieces of the steps.
class Creation_Pieces : public New_Game {
 protected:
  void SetUp() override {
    // The base part empties the reports first, so anything the two loads report stays to be seen.
    New_Game::SetUp();
    ASSERT_TRUE(Load_System_Types());
    ASSERT_TRUE(Load_Quadrant_Types());
    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    System_Creator = std::make_unique<TSystem_Creator>();
    // Built from the system creator, which therefore has to exist first; TearDown resets the two
    // in the opposite order.
    Creator =
        std::make_unique<TQuadrant_Creator>(*System_Creator, Game_Settings->Max_Systems, false);
  }
  void TearDown() override {
    Creator.reset();
    System_Creator.reset();
    New_Game::TearDown();
  }

  // Declared before Creator, so that destroying the members, which runs backwards, also takes
  // Creator first.
  std::unique_ptr<TSystem_Creator> System_Creator;
  std::unique_ptr<TQuadrant_Creator> Creator;
};

TEST_F(Creation_Pieces, ClustersAndRingsPlaceCandidatesInTheirCellsAndSquares) {
  Set_Random_Seed(5);
  Creator->Set_Quadrant_Type_Index(2);  // clusters
  Creator->Set_Number_Of_Systems(40);   // cell 7, gap 8, 4 systems per cell
  for (int draw = 0; draw < 50; ++draw) {
    std::int32_t x = 0, y = 0;
    Creator->Get_Candidate_Position(1, x, y);
    // System 1 belongs to the first cell: seven columns, 8 to 14, and seven rows, 5 to 11.
    // Repeated draws give a position just outside the cell a chance to show.
    EXPECT_TRUE(x >= 8 && x <= 14 && y >= 5 && y <= 11) << x << "," << y;
  }
  Creator->Set_Quadrant_Type_Index(3);  // rings
  struct TRing {
    int System, Radius;
  };
  // Systems 1, 10 and 25 each stand for one of the three squares. The first has radius 6 around
  // 34, 25 and so covers columns 28 to 39 and rows 19 to 30.
  for (const TRing ring : {TRing{1, 6}, TRing{10, 9}, TRing{25, 12}}) {
    for (int draw = 0; draw < 50; ++draw) {
      std::int32_t x = 0, y = 0;
      Creator->Get_Candidate_Position(ring.System, x, y);
      const int dx = x - (34 - ring.Radius), dy = y - (25 - ring.Radius);
      // A square of radius 6 has 12 places to a side, so offsets run from 0 to 11.
      const int far = 2 * ring.Radius - 1;
      EXPECT_TRUE(dx >= 0 && dx <= far && dy >= 0 && dy <= far) << x << "," << y;
      // One coordinate on an edge is enough, as the candidates lie on the outline of the square
      // and not inside it.
      EXPECT_TRUE(dx == 0 || dx == far || dy == 0 || dy == far) << x << "," << y;
    }
  }
}

TEST_F(Creation_Pieces, SpacingIsASquareTest) {
  ASSERT_TRUE(System_List->Set_Count(1));
  System_List->Get_System(1)->Set_Map_Position(1, 10, 10);
  Creator->Set_Quadrant_Type_Index(4);  // spacing 3; the spread-out extra comes with a candidate
  // Three away on both axes is still too close, though the straight distance is about 4.2.
  // Measuring that distance instead would let this position pass.
  EXPECT_TRUE(Creator->Is_Too_Close(13, 13, 1));
  EXPECT_FALSE(Creator->Is_Too_Close(14, 10, 1));
  // The same position that is refused with 1 as the last argument is free with 0.
  EXPECT_FALSE(Creator->Is_Too_Close(13, 13, 0));
}

TEST_F(Creation_Pieces, PlacementWithNoFreePositionCutsTheGalaxyBack) {
  // The coarse grid has 117 places; spacing 1 lets every place hold one system.
  ASSERT_TRUE(System_List->Set_Count(150));
  Creator->Set_Quadrant_Type_Index(5);
  // More systems than there are places, so placement is bound to run out and has to shorten the
  // galaxy instead of searching on.
  Creator->Set_Number_Of_Systems(150);
  Creator->Place_Systems();
  EXPECT_LT(Creator->Get_Number_Of_Systems(), 150);
  // Giving up is right only once the map is crowded; this floor catches a placement that stops far
  // too early.
  EXPECT_GT(Creator->Get_Number_Of_Systems(), 50);
  // The creator's number and the list must be cut together, or later steps would ask for systems
  // that aren't there.
  EXPECT_EQ(System_List->Get_Count(), Creator->Get_Number_Of_Systems());
}

TEST_F(Creation_Pieces, TheConnectionPassGivesUpWhenEveryUnreachedSystemIsFull) {
  // Two groups of eleven systems, each system linked to the other ten of its group.
  ASSERT_TRUE(System_List->Set_Count(22));
  for (int i = 1; i <= 22; ++i) System_List->Get_System(i)->Set_Map_Position(i, i, i);
  // Taking b above a adds each pair once, 55 links to a group. A link counts at both of its ends,
  // so all eleven systems reach the limit of ten.
  for (int group : {0, 11})
    for (int a = 1; a <= 11; ++a)
      for (int b = a + 1; b <= 11; ++b) Creator->Add_Warp_Link(group + a, group + b);
  // No system has a free link left to join the groups with, so the pass has to return and leave
  // the network split.
  Creator->Connect_All_Systems();
  EXPECT_FALSE(Creator->Is_Network_Connected());
  for (int i = 1; i <= 22; ++i) EXPECT_EQ(Creator->Get_Link_Count(i), 10);
  // An eleventh link is refused at either end.
  Creator->Add_Warp_Link(1, 12);
  EXPECT_EQ(Creator->Get_Link_Count(1), 10);
}

// A race may breathe any atmosphere on any ground the atmosphere types allow
// (a random draw picks among those pairs): each pair has a planet type its
// homeworld can be made of.
TEST_F(Creation_Pieces, EveryPossibleRacePairHasAHomeworldType) {
  TRace race;
  for (int atmosphere = 1; atmosphere <= Atmosphere_Types->Count(); ++atmosphere)
    for (int ground = 1; ground <= Planet_Physical_Types->Count(); ++ground) {
      // Pairs the atmosphere types rule out can't come up for a race, so they need no homeworld.
      if (!Atmosphere_Types->Is_Possible_On_Physical_Type(atmosphere, ground)) continue;
      race.Set_Atmosphere(static_cast<std::uint8_t>(atmosphere));
      race.Set_Planet_Type(static_cast<std::uint8_t>(ground));
      EXPECT_NE(Draw_Homeworld_Type(&race), 0) << Atmosphere_Types->Get_Name(atmosphere) << " on "
                                               << Planet_Physical_Types->Get_Name(ground);
    }
}

TEST_F(Creation_Pieces, ImpossiblePlanetsAndFullSystemsFallBack) {
  const int rock = Planet_Physical_Types->Find_By_Name("Rock");
  const int methane = Atmosphere_Types->Find_By_Name("Methane");
  // The case rests on the shipped data forbidding this pair. If that changed, the check below
  // would prove nothing, so it is asserted first.
  ASSERT_FALSE(Atmosphere_Types->Is_Possible_On_Physical_Type(methane, rock));
  EXPECT_EQ(System_Creator->Choose_Stellar_Object_Type(Stellar_Kind::Planet, 0, 1, "", 0, 0, 0,
                                                       static_cast<std::uint8_t>(rock),
                                                       static_cast<std::uint8_t>(methane)),
            0);
  // Every sector but one is taken: the warp point finds that one.
  ASSERT_TRUE(System_List->Set_Count(2));
  System_List->Get_System(2)->Set_Map_Position(2, 20, 20);
  const std::int32_t free = TGame_Settings::Make_Location(2, 1);
  // The test function answers true for a taken sector, so this one leaves just the sector at 2, 1
  // free.
  const TSector_Test all_but_one = [free](std::int32_t x, std::int32_t y) {
    return TGame_Settings::Make_Location(x, y) != free;
  };
  EXPECT_EQ(Choose_Warp_Point_Location(1, 2, true, all_but_one, 100, 140), free);
  const TSector_Test all = [](std::int32_t, std::int32_t) { return true; };
  // With every sector taken a location still comes back, so the caller gets a place for the warp
  // point instead of a failure.
  EXPECT_NE(Choose_Warp_Point_Location(1, 2, true, all, 100, 140), 0);
}

// Small generation files written for one test, in the data-file form.
class Creation_Files : public New_Game {
 protected:
  // Writes the records (lines joined with CR LF) between the file's frame.
  static std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    const fs::path path = Settings_Folder() / name;
    fs::create_directories(Settings_Folder());
    // Binary mode keeps the CR LF endings exactly as written. Opening truncates, so a test can
    // write the same name again and again; the stream closes on return, before a loader reads the
    // file.
    std::ofstream out(path, std::ios::binary);
    out << "// test\r\n*BEGIN*\r\n// test\r\n\r\n";
    for (const std::string& line : lines) out << line << "\r\n";
    out << "\r\n*END*\r\n\r\n";
    return path.string();
  }
  // Works on a copy, so the shared records stay as they are and calls can be nested to change
  // several lines. If no line has the key, the copy comes back unchanged.
  static std::vector<std::string> With(std::vector<std::string> lines, const std::string& line) {
    // The key is compared together with its " := ", so a key that merely begins another one
    // doesn't replace that other line.
    const std::string key = line.substr(0, line.find(" := "));
    for (std::string& old : lines)
      if (old.rfind(key + " := ", 0) == 0) old = line;
    return lines;
  }
  void TearDown() override {
    Free_System_Types();
    Free_Quadrant_Types();
    New_Game::TearDown();
  }

  // The chances are set so that a draw takes the first ability every time and the second not at
  // all, which lets the tests expect one exact result from a random draw.
  const std::vector<std::string> Abilities = {"Name := Sure Thing",
                                              "Number Of Abilities := 2",
                                              "Ability 1 Type := Sensor Level",
                                              "Ability 1 Description := d",
                                              "Ability 1 Scope := Own Object",
                                              "Ability 1 Range Formula := 0",
                                              "Ability 1 Amount 1 Formula := 1",
                                              "Ability 1 Amount 2 Formula := 0",
                                              "Ability 2 Type := Sensor Range",
                                              "Ability 2 Description := d",
                                              "Ability 2 Scope := Own Object",
                                              "Ability 2 Range Formula := 0",
                                              "Ability 2 Amount 1 Formula := 1",
                                              "Ability 2 Amount 2 Formula := 0",
                                              "Ability 1 Chance := 1000",
                                              "Ability 2 Chance := 0"};
  // The first line is the header and the rest, after a blank line, is the one record; a later case
  // swaps the header alone. Several names are in another letter case than the entries they refer
  // to, such as "sure thing" for "Sure Thing".
  const std::vector<std::string> Types = {"Number Of Planet Categories := 0",
                                          "",
                                          "Name := Probe",
                                          "Description := d",
                                          "System Kind := star system",
                                          "Picture := p",
                                          "Type Value := 3",
                                          "Homeworld Allowed := False",
                                          "Number Of Abilities := 0",
                                          "Warp Point Ability Type := sure thing",
                                          "Warp Point Inner Distance := 10",
                                          "Warp Point Outer Distance := 20",
                                          "Planet Category := None",
                                          "Number Of Objects := 1",
                                          "Object 1 Kind := Planet",
                                          "Object 1 Position := ring 02",
                                          "Object 1 Ability Type := Sure Thing",
                                          "Object 1 Name Filter := Any",
                                          "Object 1 Size := Random",
                                          "Object 1 Atmosphere := random",
                                          "Object 1 Physical Type := rock"};
};

TEST_F(Creation_Files, SystemTypesReadTheirSlotsAndReportWhatMatchesNothing) {
  const std::string abilities = Write("Abilities.txt", Abilities);
  ASSERT_TRUE(Load_System_Types_Files(Write("Types.txt", Types), abilities));
  EXPECT_EQ(Joined(), "");
  ASSERT_EQ(Get_System_Type_Count(), 1);
  EXPECT_EQ(Get_System_Type_Header()->Get_Category_Count(), 0);
  const TSystem_Type& type = *Get_System_Type(1);
  EXPECT_EQ(type.System_Kind, 1);
  EXPECT_FALSE(type.Homeworld_Allowed);
  EXPECT_EQ(type.Warp_Point_Ability_Type, 1);
  ASSERT_EQ(type.Get_Object_Count(), 1);
  // "random" is stored as 0, where a named atmosphere would give its number.
  EXPECT_EQ(type.Objects[1].Atmosphere, 0);
  EXPECT_EQ(type.Objects[1].Physical_Type, Planet_Physical_Types->Find_By_Name("Rock"));
  std::vector<std::int32_t> drawn;
  // The same list is passed each time and must hold exactly one entry afterwards, so a draw
  // replaces its contents and doesn't add to them.
  for (int draw = 0; draw < 20; ++draw) {
    Draw_Stellar_Abilities(1, drawn);
    EXPECT_EQ(drawn, std::vector<std::int32_t>{1});
  }

  struct TBroken {
    std::string Line, Reported;
  };
  // In this table "planet" fails where "Planet" loads, so an object's kind is matched in its exact
  // letter case, unlike its physical type.
  const std::vector<TBroken> broken = {
      {"System Kind := Galaxy", "Galaxy"},
      {"Object 1 Kind := planet", "planet"},
      {"Object 1 Atmosphere := Brimstone", "Brimstone"},
      {"Warp Point Ability Type := Nothing", "Nothing"},
      {"Number Of Objects := 101", "101"},
  };
  for (const TBroken& b : broken) {
    // Cleared for each line, so the name looked for must come from this load and not from an
    // earlier one.
    Reports().clear();
    EXPECT_FALSE(Load_System_Types_Files(Write("Types.txt", With(Types, b.Line)), abilities))
        << b.Line;
    EXPECT_NE(Joined().find(b.Reported), std::string::npos) << b.Line << "\n" << Joined();
    // A refused file still leaves its record readable within bounds: the unknown "Galaxy" leaves
    // the kind at 1, and a count of 101 doesn't go beyond the maximum.
    EXPECT_EQ(Get_System_Type(1)->System_Kind, 1);
    EXPECT_LE(Get_System_Type(1)->Get_Object_Count(), System_Type_Object_Maximum);
  }
  // A header category names its physical types in their exact letter case.
  Reports().clear();
  std::vector<std::string> header = {
      "Number Of Planet Categories := 1",         "Category 1 Name := Cold",
      "Category 1 Number Of Sizes := 0",          "Category 1 Number Of Atmospheres := 0",
      "Category 1 Number Of Physical Types := 1", "Category 1 Physical Type 1 := rock",
      "Category 1 Physical Type 1 Chance := 100"};
  std::vector<std::string> lines = header;
  // Starts one line in, which drops the old header, as the new one takes its place.
  lines.insert(lines.end(), Types.begin() + 1, Types.end());
  EXPECT_FALSE(Load_System_Types_Files(Write("Types.txt", lines), abilities));
  EXPECT_NE(Joined().find("rock"), std::string::npos) << Joined();
  // Without ability types an ability type name is not read at all.
  Reports().clear();
  // An ability file with no records isn't an error. "Nothing" then loads without complaint and
  // gives 0, whereas above an unknown ability name made the load fail.
  EXPECT_TRUE(Load_System_Types_Files(
      Write("Types.txt", With(Types, "Object 1 Ability Type := Nothing")), Write("Empty.txt", {})));
  EXPECT_EQ(Get_System_Type(1)->Objects[1].Ability_Type, 0);
}

TEST_F(Creation_Files, QuadrantTypesDrawTheirSystemTypesAndBoundTheirLists) {
  ASSERT_TRUE(
      Load_System_Types_Files(Write("Types.txt", Types), Write("Abilities.txt", Abilities)));
  const std::vector<std::string> quadrant = {"Name := Q",
                                             "Description := d",
                                             "Minimum Spacing := 1",
                                             "Placement := Spiral",
                                             "Warp Points Per System := 1",
                                             "Minimum Warp Angle := 30",
                                             "Number Of Fixed Systems := 0",
                                             "Number Of System Types := 1",
                                             "System Type 1 Name := probe",
                                             "System Type 1 Chance := 1000"};
  ASSERT_TRUE(Load_Quadrant_Types_File(Write("Quadrant.txt", quadrant)));
  EXPECT_EQ(Joined(), "");
  const TQuadrant_Type& type = *Get_Quadrant_Type(1);
  // "Spiral" matches no pattern, and the type falls back to Random without a report.
  EXPECT_EQ(type.Pattern, Placement_Pattern::Random);
  EXPECT_EQ(type.Choose_Weighted_System_Type(), 1);

  struct TDraw {
    std::string Count, Name, Chance;
    std::int32_t Result;
  };
  // No entry taken gives type 1; an entry naming no type gives 0.
  for (const TDraw& d : {TDraw{"0", "probe", "1000", 1}, TDraw{"1", "Missing", "1000", 0},
                         TDraw{"1", "probe", "0", 1}}) {
    // A name that matches no system type doesn't fail the load; it shows up later, when the draw
    // gives 0.
    ASSERT_TRUE(Load_Quadrant_Types_File(
        Write("Quadrant.txt", With(With(With(quadrant, "Number Of System Types := " + d.Count),
                                        "System Type 1 Name := " + d.Name),
                                   "System Type 1 Chance := " + d.Chance))));
    for (int draw = 0; draw < 10; ++draw)
      EXPECT_EQ(Get_Quadrant_Type(1)->Choose_Weighted_System_Type(), d.Result) << d.Name;
  }
  // Both counts are refused from the number alone, as the file has no lines for that many entries.
  EXPECT_FALSE(Load_Quadrant_Types_File(
      Write("Quadrant.txt", With(quadrant, "Number Of Fixed Systems := 257"))));
  EXPECT_FALSE(Load_Quadrant_Types_File(
      Write("Quadrant.txt", With(quadrant, "Number Of System Types := 301"))));
}

}  // namespace

TEST_F(New_Game, EveryPlayerGetsAnEmpireWithAHomeworldColony) {
  TNew_Game_Setup setup;
  setup.Seed = 77;
  setup.Players = 3;
  setup.Human_Players = 1;
  ASSERT_TRUE(Create_New_Game(setup));
  ASSERT_EQ(Empire_List->Count(), 3);
  // A set keeps equal pairs once, so its size at the end tells whether two empires got the same
  // sector of the same system. Sharing a system is not ruled out.
  std::set<std::pair<std::int32_t, std::int32_t>> homes;
  for (int n = 1; n <= 3; ++n) {
    const TEmpire& empire = *Empire_List->Get_Empire(n);
    EXPECT_EQ(empire.Is_Computer_Controlled(), n > 1) << n;
    EXPECT_NE(empire.Home_System_Id, 0) << n;
    homes.insert({empire.Home_System_Id, empire.Home_Location});
    // Its stock folder's starting designs, every one buildable now and
    // classed as the design type of its kind.
    const std::vector<std::int32_t> designs =
        Vehicle_Design_List->Get_Design_Ids_Of(static_cast<std::uint16_t>(n));
    // A floor and not an exact number, so the stock folders may gain designs.
    EXPECT_GE(designs.size(), 4u) << n;
    for (std::int32_t id : designs) {
      const TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
      EXPECT_TRUE(design.Can_Be_Built()) << n;
      EXPECT_FALSE(design.Design_Class_Name.empty()) << n << " " << design.Name;
      // The player's name for the class and the computer player's design type have to agree, or
      // code that looks a design up by one would miss it by the other.
      EXPECT_EQ(design.Design_Class_Name, design.AI_Design_Type) << n;
    }
  }
  EXPECT_EQ(homes.size(), 3u);
}

// The people's views are aimed at their homes, except a view one of them
// already keeps; the computer empires' views stay unset.
TEST_F(New_Game, ThePeoplesViewsAreAimedAtTheirHomes) {
  TNew_Game_Setup setup;
  setup.Seed = 77;
  setup.Players = 3;
  setup.Human_Players = 2;
  ASSERT_TRUE(Create_New_Game(setup));
  // A reference, so the values set here are the empire's own, and the checks after the call see
  // what became of them.
  TEmpire_Options& kept = Empire_List->Get_Empire(2)->Get_Options();
  kept.View_System_Id = 5;
  kept.View_Object_Id = 7;
  Aim_Views_At_Homes();
  const TEmpire& first = *Empire_List->Get_Empire(1);
  EXPECT_EQ(first.Get_Options().View_System_Id, first.Home_System_Id);
  // The object id of a view is compared with the home's location, which names a sector; it is not
  // the id of the homeworld object.
  EXPECT_EQ(first.Get_Options().View_Object_Id, first.Home_Location);
  EXPECT_EQ(kept.View_System_Id, 5);
  EXPECT_EQ(kept.View_Object_Id, 7);
  const TEmpire& computer = *Empire_List->Get_Empire(3);
  ASSERT_TRUE(computer.Is_Computer_Controlled());
  EXPECT_EQ(computer.Get_Options().View_System_Id, 0);
  EXPECT_EQ(computer.Get_Options().View_Object_Id, 0);
}

// A tutorial galaxy: 32 systems, the first system's fixed objects and
// values, a warp point at its fixed distance, and fixed homeworlds only where
// their people can live.
TEST_F(New_Game, ATutorialGalaxyTakesItsFixedObjectsValuesAndDistances) {
  // Tutorial_Mode is a global. Switching it off in a destructor also covers the assertions that
  // leave the test early, so it can't leak into later tests.
  struct TTutorial_On {
    TTutorial_On() { Tutorial_Mode = true; }
    ~TTutorial_On() { Tutorial_Mode = false; }
  } tutorial;
  TNew_Game_Setup setup;
  setup.Seed = 4711;
  setup.Players = 8;
  ASSERT_TRUE(Create_New_Game(setup));
  EXPECT_EQ(System_List->Get_Count(), 32);
  struct TFixed {
    std::int32_t Location;
    std::uint16_t Type;
    std::int32_t Resource_1;
    float Conditions;
  };
  // The fixed planets are looked up by sector in system 1, so the place is checked along with the
  // type and values.
  for (const TFixed& fixed : {TFixed{98099, 3, 39, 1.3f}, TFixed{97102, 8, 86, 0.9f}}) {
    const TSpace_Object* planet = System_List->Get_Habitable_Object_In_Sector(1, fixed.Location);
    ASSERT_NE(planet, nullptr) << fixed.Location;
    EXPECT_EQ(planet->Get_Stellar_Type(), fixed.Type);
    EXPECT_EQ(planet->Get_Resource_Value(1), fixed.Resource_1);
    EXPECT_FLOAT_EQ(planet->Get_Conditions(), fixed.Conditions);
  }
  // Shows how a location packs two signed coordinates into one number: 98099 stands for x -1 and y
  // -2.
  EXPECT_EQ(TGame_Settings::Get_Location_X(98099), -1);
  EXPECT_EQ(TGame_Settings::Get_Location_Y(98099), -2);

  // No sector is taken here, so the fixed distance alone decides the place and no fallback comes
  // into play.
  const std::int32_t warp = Choose_Warp_Point_Location(
      1, 14, true, [](std::int32_t, std::int32_t) { return false; }, 110, 140);
  const TGame_Point centre = Game_Settings->Get_Sector_Position(0, 0);
  const TGame_Point place = Game_Settings->Get_Sector_Position(
      TGame_Settings::Get_Location_X(warp), TGame_Settings::Get_Location_Y(warp));
  // A warp point sits on a sector and not at an exact distance, so the result may lie up to 15 to
  // either side, from 103.25 to 133.25.
  EXPECT_NEAR(std::hypot(place.X - centre.X, place.Y - centre.Y), 118.25, 15);

  for (int player : {4, 7, 8}) {
    SCOPED_TRACE(player);
    const std::int32_t id = Create_Homeworld(player, 1, 0, true);
    ASSERT_NE(id, 0);
    TSpace_Object& world = *Space_Object_List->Get_Object_By_ID(id);
    // The race is found through the empire's Race_Id, so the world is judged by the people who are
    // to live on it.
    const TRace& race = *Race_List->Get_Race(Empire_List->Get_Empire(player)->Race_Id);
    const TStellar_Object_Type& type = *Get_Stellar_Object_Type(world.Get_Stellar_Type());
    // Both must fit at once; a type with the right ground and the wrong air is no homeworld.
    EXPECT_TRUE(type.Has_Atmosphere(race.Atmosphere) && type.Has_Physical_Type(race.Physical_Type));
  }
  // Player 4 again, with 2 in place of 1 as the second argument: here the homeworld has to land in
  // one particular sector.
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(Create_Homeworld(4, 2, 0, true))->Sector, 99106);
}
