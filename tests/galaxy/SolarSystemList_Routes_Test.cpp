// The system list over a small hand-built warp network: route moves, jump
// counts, whether two empires' colonies are joined by warp links and the
// contact lost when they are not.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SpaceObject_Planet.h"
#include "tests/galaxy/System_Test_Fixture.h"

namespace {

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

}  // namespace
