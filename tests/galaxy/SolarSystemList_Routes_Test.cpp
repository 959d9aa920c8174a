// The system list over a small hand-built warp network: route moves, jump
// counts, the nearest supply planet, whether two empires' colonies are
// joined by warp links and the contact lost when they are not.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "galaxy/SpaceObject_Planet.h"
#include "tests/galaxy/System_Test_Fixture.h"

namespace {

// A colony whose stores are given.
class TStore_Planet : public TPlanet {
 public:
  double Get_Transferable_Supplies() const override { return Supplies; }
  double Get_Transferable_Ordnance() const override { return Ordnance; }
  double Get_Supply_Generation() const override { return Generation; }
  double Supplies = 0, Ordnance = 0, Generation = 0;
};

// Locations along one column of the grid, y sectors apart from the first.
constexpr std::int32_t Loc(std::int32_t y) {
  return 100100 + y;
}

// Fifteen systems. System 1 is a hub with twelve links: links 1..10 lead to
// the dead ends 3..12, link 11 to system 13 and link 12 to system 2. Systems
// 2 and 13 both lead on to 14; system 15 has no links.
class Routes_Test : public TSystem_Test {
 protected:
  void SetUp() override {
    TSystem_Test::SetUp();
    Load_Systems(std::vector<std::pair<std::int32_t, std::int32_t>>(15));
    for (std::int32_t k = 1; k <= 10; ++k) Link(1, Loc(k), k + 2, Loc(0));
    Link(1, Loc(11), 13, Loc(1));
    Link(1, Loc(12), 2, Loc(2));
    Link(2, Loc(3), 14, Loc(3));
    Link(13, Loc(4), 14, Loc(6));
  }
  void TearDown() override {
    Empire_List.reset();
    TSystem_Test::TearDown();
  }

  // A warp point at location_a of system a leading to b, and its partner at
  // location_b of b leading back.
  void Link(std::int32_t a, std::int32_t location_a, std::int32_t b, std::int32_t location_b) {
    System_List->Get_System(a)->Add_Warp_Link(++m_warp_point_id, b, location_a);
    System_List->Get_System(b)->Add_Warp_Link(++m_warp_point_id, a, location_b);
  }

  // Empires 1..4, named "Realm <n>". Empire 2 holds system 3, empire 3
  // system 14 (joined through the hub's twelfth link and system 2), empire
  // 4 the lone system 15; empire 1 has no colonies and empire 5 does not
  // exist.
  void Settle_Empires() {
    const std::int32_t colony_systems[] = {3, 14, 15};
    for (int k = 0; k < 3; ++k) {
      m_planets[k].Id = 50 + k;
      m_planets[k].Colonize(k + 2);
      System_List->Get_System(colony_systems[k])->Update_Contents_With({&m_planets[k]}, true);
    }
    Empire_List = std::make_unique<TEmpire_List>();
    for (int id = 1; id <= 4; ++id)
      Empire_List->Create_Empire(id)->Set_Empire_Name("Realm " + std::to_string(id), "");
  }

  std::int32_t m_warp_point_id = 1000;
  std::array<TPlanet, 3> m_planets;
};

TEST_F(Routes_Test, RouteDistanceCountsStepsAndJumps) {
  struct TCase {
    std::int32_t from_system, from_location, to_system, to_location;
    bool explored_only;
    std::uint16_t moves;
  };
  // Player 2 has explored systems 1, 13 and 14 only.
  const TCase cases[] = {
      {1, Loc(2), 1, Loc(7), false, 5},          // inside one system: steps alone
      {2, Loc(9), 2, Loc(1), true, 8},           // inside one system, even unexplored
      {3, Loc(0), 4, Loc(0), false, 3},          // in and out through the hub
      {1, Loc(0), 13, Loc(4), false, 15},        // over the hub's eleventh link
      {1, Loc(0), 2, Loc(0), false, 15},         // over its twelfth
      {1, Loc(0), 14, Loc(0), false, 18},        // two jumps, the cheaper way through 2
      {1, Loc(0), 14, Loc(6), false, 16},        // two jumps, the cheaper way through 13
      {14, Loc(0), 1, Loc(0), false, 18},        // and back
      {1, Loc(0), 14, Loc(0), true, 22},         // around the unexplored system 2
      {1, Loc(0), 2, Loc(0), true, No_Route},    // into an unexplored system
      {2, Loc(0), 1, Loc(0), true, No_Route},    // out of one
      {1, Loc(0), 15, Loc(0), false, No_Route},  // no links at all
      {0, Loc(0), 1, Loc(0), false, No_Route},   // no such system
      {1, Loc(0), 16, Loc(0), false, No_Route},
  };
  for (const std::int32_t id : {1, 13, 14}) System_List->Set_Explored(id, 2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from_system << " -> " << c.to_system << " explored " << c.explored_only);
    EXPECT_EQ(System_List->Get_Route_Distance(c.to_system, c.to_location, c.from_system,
                                              c.from_location, c.explored_only, 2),
              c.moves);
  }
}

TEST_F(Routes_Test, JumpCountFollowsEveryLink) {
  struct TCase {
    std::int32_t from, to, jumps;
  };
  const TCase cases[] = {
      {1, 1, 0},           {1, 13, 1},       {1, 2, 1},         {1, 14, 2},
      {3, 14, 3},          {3, 4, 2},        {14, 5, 3},        {1, 15, Not_Linked},
      {15, 1, Not_Linked}, {0, 1, No_Route}, {1, 16, No_Route},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(System_List->Get_Jump_Count(c.from, c.to), c.jumps) << c.from << " -> " << c.to;
}

// Counts from one system go on from the search an earlier count left; each
// change of the links or of the systems starts it again.
TEST_F(Routes_Test, JumpCountFollowsChangedLinks) {
  struct TCase {
    const char* change;
    std::function<void()> act;
    std::int32_t from, to, jumps;
  };
  const TCase cases[] = {
      {"none", [] {}, 3, 1, 1},
      {"none", [] {}, 3, 14, 3},
      {"none", [] {}, 3, 15, Not_Linked},
      {"a link from 14 to 15", [&] { Link(14, Loc(7), 15, Loc(5)); }, 3, 15, 4},
      {"none", [] {}, 15, 3, 4},
      {"the hub's links emptied",
       [] { System_List->Get_System(1)->Update_Contents_With({}, false); }, 15, 3, Not_Linked},
      {"none", [] {}, 3, 1, 1},
      {"none", [] {}, 3, 4, Not_Linked},
      {"a link from 3 to 4", [&] { Link(3, Loc(8), 4, Loc(8)); }, 3, 4, 1},
      {"system 15 dropped", [] { System_List->Cut_Back(14); }, 14, 15, No_Route},
      {"none", [] {}, 14, 2, 1},
      {"systems made anew", [] { System_List->Set_Count(15); }, 14, 2, Not_Linked},
  };
  for (const TCase& c : cases) {
    c.act();
    EXPECT_EQ(System_List->Get_Jump_Count(c.from, c.to), c.jumps)
        << "after " << c.change << ": " << c.from << " -> " << c.to;
  }
}

TEST_F(Routes_Test, EmpiresAreConnectedThroughLinkedColonySystems) {
  Settle_Empires();
  struct TCase {
    int a, b;
    bool connected;
  };
  const TCase cases[] = {
      {2, 3, true}, {3, 2, true},  {2, 4, false}, {4, 3, false}, {4, 4, true},
      {1, 1, true}, {1, 2, false}, {2, 1, false}, {2, 5, false}, {5, 5, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(System_List->Are_Empires_Connected(c.a, c.b), c.connected) << c.a << " ~ " << c.b;

  Empire_List->Get_Empire(3)->Eliminated = true;
  EXPECT_FALSE(System_List->Are_Empires_Connected(3, 2));
  EXPECT_TRUE(System_List->Are_Empires_Connected(2, 3));
  EXPECT_TRUE(System_List->Are_Empires_Connected(3, 3));
}

TEST_F(Routes_Test, ContactIsLostWithEmpiresNoLongerLinked) {
  Settle_Empires();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (i != j)
        Empire_List->Get_Empire(i)->Get_Political_Status().Set_Contact(Political_Target_Empire, j);
  System_List->Check_For_Lost_Contact();

  // Only empires 2 and 3 stay in touch; each empire is told of every other
  // it lost, in player order.
  struct TCase {
    int empire;
    std::vector<int> lost;
  };
  const TCase cases[] = {{1, {2, 3, 4}}, {2, {1, 4}}, {3, {1, 4}}, {4, {1, 2, 3}}};
  for (const TCase& c : cases) {
    const TEmpire& empire = *Empire_List->Get_Empire(c.empire);
    const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
    ASSERT_EQ(log.Count(), static_cast<int>(c.lost.size())) << c.empire;
    for (int n = 1; n <= log.Count(); ++n) {
      const TLog_Entry& entry = *log.Get_Entry(n);
      const int other = c.lost[n - 1];
      EXPECT_FALSE(empire.Get_Political_Status().Has_Contact_With(Political_Target_Empire, other));
      EXPECT_EQ(entry.Party_Id, other);
      EXPECT_EQ(entry.Title, "Contact Lost");
      EXPECT_NE(entry.Text.find("Realm " + std::to_string(other)), std::string::npos) << entry.Text;
    }
  }
  EXPECT_TRUE(Empire_List->Get_Empire(2)->Get_Political_Status().Has_Contact_With(
      Political_Target_Empire, 3));
  EXPECT_TRUE(Empire_List->Get_Empire(3)->Get_Political_Status().Has_Contact_With(
      Political_Target_Empire, 2));
}

TEST_F(Routes_Test, NearestSupplyPlanetPrefersFullStoresThenNearnessThenRicherStores) {
  Settle_Empires();
  // The searcher stands at the hub's Loc(0); the planets of empire 2 lie 2
  // and 3 moves away (system 3), 3 moves (system 4) and 5 moves (the hub's
  // Loc(5)); empire 3 has one at the hub's Loc(1), 1 move away.
  struct TStores {
    double Supplies, Ordnance, Generation;
  };
  struct TCase {
    const char* Name;
    std::array<TStores, 4> Own;  // system 3, system 3 again, system 4, the hub
    TStores Ally;
    bool Treaty;
    bool Found;
    std::int32_t System, Location;
    std::uint16_t Moves;
  };
  const TCase cases[] = {
      {"both stores beat nearness",
       {{{10, 0, 0}, {0, 0, 0}, {10, 10, 0}, {0, 0, 0}}},
       {0, 0, 0},
       false,
       true,
       4,
       Loc(0),
       3},
      {"else the nearest with supplies",
       {{{10, 0, 0}, {0, 0, 0}, {50, 0, 0}, {0, 0, 0}}},
       {0, 0, 0},
       false,
       true,
       3,
       Loc(0),
       2},
      {"the richer of two equally near",
       {{{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {0, 0, 0}}},
       {0, 0, 0},
       false,
       true,
       4,
       Loc(0),
       3},
      {"the richer of two equally near, first in order",
       {{{0, 0, 0}, {20, 20, 0}, {10, 10, 0}, {0, 0, 0}}},
       {0, 0, 0},
       false,
       true,
       3,
       Loc(-1),
       3},
      {"else one making supplies",
       {{{0, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
       {0, 0, 0},
       false,
       true,
       1,
       Loc(5),
       5},
      {"an ally's colony only with a treaty",
       {{{10, 10, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
       {10, 10, 0},
       false,
       true,
       3,
       Loc(0),
       2},
      {"an ally's colony nearer",
       {{{10, 10, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
       {10, 10, 0},
       true,
       true,
       1,
       Loc(1),
       1},
      {"none at all", {}, {0, 0, 0}, false, false, 0, 0, No_Route},
  };
  const std::int32_t own_systems[] = {3, 3, 4, 1};
  const std::int32_t own_locations[] = {Loc(0), Loc(-1), Loc(0), Loc(5)};
  System_List->Set_Explored(1, 2);
  TPolitical_Status& status = Empire_List->Get_Empire(2)->Get_Political_Status();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::array<TStore_Planet, 5> planets;
    for (std::size_t n = 0; n < planets.size(); ++n) {
      TStore_Planet& planet = planets[n];
      const TStores& stores = n < 4 ? c.Own[n] : c.Ally;
      planet.Id = 70 + static_cast<std::int32_t>(n);
      planet.System = n < 4 ? own_systems[n] : 1;
      planet.Sector = n < 4 ? own_locations[n] : Loc(1);
      planet.Colonize(n < 4 ? 2 : 3);
      planet.Supplies = stores.Supplies;
      planet.Ordnance = stores.Ordnance;
      planet.Generation = stores.Generation;
    }
    System_List->Get_System(1)->Update_Contents_With({&planets[3], &planets[4]}, true);
    System_List->Get_System(3)->Update_Contents_With({&planets[0], &planets[1]}, true);
    System_List->Get_System(4)->Update_Contents_With({&planets[2]}, true);
    TTreaty_Elements treaty;
    treaty.Set_Parties(Party_Empire, 2, Party_Empire, 3);
    treaty.Set_Element(6, c.Treaty, 3);
    status.Set_Treaty(Political_Target_Empire, 3, treaty);

    std::int32_t system = -1, location = -1;
    std::uint16_t moves = 0;
    EXPECT_EQ(System_List->Find_Nearest_Supply_Planet(2, 1, Loc(0), system, location, moves, false,
                                                      false),
              c.Found);
    EXPECT_EQ(system, c.System);
    EXPECT_EQ(location, c.Location);
    EXPECT_EQ(moves, c.Moves);
  }
}

}  // namespace
