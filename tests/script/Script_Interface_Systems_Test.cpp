// The star-system interface functions on a new game: the home system of
// empire 1, its warp links as the empire sees them, jumps and distances,
// and the zero results of unknown ids.

#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_Interface_Test_Cases.h"

namespace {

using namespace Interface_Test;

// Checks the star-system functions 700 to 722 against the galaxy of a freshly made game. The
// fixture looks up the home system of empire 1, and the tests compare what a call by number
// returns with what the system, empire and object lists say directly. Expected values therefore
// mostly come from the live game, while fixed numbers stand for answers such as an unknown id. The
// base set-up has to run first, since it makes the game the lookup reads.
class Script_Interface_Systems : public TScript_Interface_Game {
 protected:
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    Home = Empire_List->Get_Empire(1)->Home_System_Id;
    ASSERT_NE(System_List->Get_System(Home), nullptr);
  }
  // Dereferences without a check, so the id must belong to an existing system; SetUp asserts this
  // for Home.
  TSystem& System(std::int32_t id) const { return *System_List->Get_System(id); }

  std::int32_t Home = 0;
};

TEST_F(Script_Interface_Systems, ReadsAnswerForTheHomeSystemAndZeroForUnknownIds) {
  const std::int32_t count = System_List->Get_Count();
  // Some system that is not the home: 2 when the home is 1, otherwise 1.
  const std::int32_t other = Home == 1 ? 2 : 1;
  // Ids outside the game are 0 and count + 1 for systems and 9 for an empire, as only three exist.
  // The failure value depends on the function: 711 gives 9999 jumps, 720 gives 999999, others 0,
  // false or an empty text. The second 713 row leaves out the list argument and expects false.
  const TCall_Case cases[] = {
      {701, {}, Long(count)},
      {702, {Long(1), Long(Home)}, Boolean(true)},
      {711, {Long(Home), Long(Home)}, Long(0)},
      {711, {Long(Home), Long(count + 1)}, Long(9999)},
      {711, {Long(0), Long(Home)}, Long(9999)},
      {712, {Long(1), Long(Home)}, Boolean(true)},
      {715, {Long(Home)}, Text(System(Home).Name)},
      {718, {Long(1), Long(Home)}, Long(System(Home).Count_Player_Ships(1))},
      {721, {Long(Home), Long(other)}, Long(System(Home).Get_Distance_To_System(other))},
      {722, {Long(Home), Long(Home)}, Boolean(true)},
      {722, {Long(Home), Long(0)}, Boolean(false)},
      // Unknown empires and systems.
      {700, {Long(1), Long(0), Long(1)}, Long(0)},
      {702, {Long(9), Long(Home)}, Boolean(false)},
      {702, {Long(1), Long(count + 1)}, Boolean(false)},
      {704, {Long(9), Long(Home)}, Boolean(false)},
      {705, {Long(9), Long(Home)}, Boolean(false)},
      {706, {Long(9), Long(Home)}, Long(0)},
      {707, {Long(1), Long(0)}, Long(0)},
      {708, {Long(1), Long(0), Long(1)}, Long(0)},
      {709, {Long(1), Long(0), Long(1)}, Long(0)},
      {710, {Long(1), Long(0), Long(1)}, Long(0)},
      {712, {Long(2), Long(Home)}, Boolean(false)},
      {713, {Long(1), Long(0), Long_List()}, Boolean(false)},
      {713, {Long(1), Long(Home)}, Boolean(false)},
      {714, {Long(1), Long(0), Long(1)}, Boolean(false)},
      {715, {Long(0)}, Text("")},
      {716, {Long(0)}, Long(0)},
      {717, {Long(0)}, Long(0)},
      {718, {Long(1), Long(0)}, Long(0)},
      {719, {Long(9), Long(Home)}, Long(0)},
      {720, {Long(9), Long(Home), Long(1)}, Long(999999)},
      {721, {Long(0), Long(Home)}, Long(0)},
  };
  Expect_Results(cases);
}

TEST_F(Script_Interface_Systems, TheLinksTheEmpireSeesLeadToTheirSystems) {
  const std::int32_t links = Call(707, {Long(1), Long(Home)}).Get_Long();
  // Without a link the loop below would check nothing and still pass.
  ASSERT_GT(links, 0);
  for (std::int32_t n = 1; n <= links; ++n) {
    // 708, 709 and 710 must describe the same link for the same n: its destination, its sector and
    // its warp point object.
    const std::int32_t destination = Call(708, {Long(1), Long(Home), Long(n)}).Get_Long();
    const std::int32_t sector = Call(709, {Long(1), Long(Home), Long(n)}).Get_Long();
    const TSpace_Object* warp_point =
        Space_Object_List->Get_Object_By_ID(Call(710, {Long(1), Long(Home), Long(n)}).Get_Long());
    EXPECT_EQ(Call(711, {Long(Home), Long(destination)}).Get_Long(), 1) << n;
    ASSERT_NE(warp_point, nullptr);
    EXPECT_EQ(warp_point->Get_Kind(), Space_Object_Kind::Warp_Point);
    EXPECT_EQ(warp_point->Sector, sector);
  }
  // One past the last link answers 0 rather than repeating a link.
  EXPECT_EQ(Call(708, {Long(1), Long(Home), Long(links + 1)}).Get_Long(), 0);

  // Once every system is explored no link leads anywhere new.
  EXPECT_FALSE(Call(703, {Long(9), Long(Home)}).Get_Boolean());
  for (std::int32_t id = 1; id <= System_List->Get_Count(); ++id)
    EXPECT_TRUE(Call(703, {Long(1), Long(id)}).Get_Boolean());
  EXPECT_FALSE(Call(704, {Long(1), Long(Home)}).Get_Boolean());
}

TEST_F(Script_Interface_Systems, ObjectsQueuesAndSupplyOfTheHomeSystem) {
  // A named vector is needed here: 713 fills the list in the third cell, and the brace form of
  // Call would fill a temporary copy.
  std::vector<TScript_Constant> arguments{Long(1), Long(Home), Long_List()};
  EXPECT_TRUE(Call(713, arguments).Get_Boolean());
  const TLongintList& ids = *arguments[2].Get_Long_List();
  TLongintList seen;
  // The galaxy's own answer to the same question; only the numbers of objects are compared, not
  // their order.
  System(Home).Get_Object_IDs_By_Filter(1, seen, 1);
  ASSERT_GT(ids.Count(), 0);
  EXPECT_EQ(ids.Count(), seen.Count());

  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Get_Construction_Queues().Update_Queue_List(1);
  EXPECT_GE(Call(719, {Long(1), Long(Home)}).Get_Long(), 1);
  EXPECT_EQ(Call(719, {Long(1), Long(0)}).Get_Long(), 0);

  // The search fills these three by reference; moves counts only when it succeeds. The fallback
  // 999999 lies above the 65535 a 16-bit count can reach, so it can't be mistaken for a distance.
  std::int32_t system = 0, location = 0;
  std::uint16_t moves = 0;
  const bool supplied = System_List->Find_Nearest_Supply_Planet(
      1, Home, empire.Home_Location, system, location, moves, true, true);
  EXPECT_EQ(Call(720, {Long(1), Long(Home), Long(empire.Home_Location)}).Get_Long(),
            supplied ? moves : 999999);
  // Either answer passes as long as both sides agree.
  EXPECT_EQ(Call(714, {Long(1), Long(Home), Long(empire.Home_Location)}).Get_Boolean(),
            System(Home).Has_Player_Constructor_In_Sector(1, empire.Home_Location));
}

}  // namespace
