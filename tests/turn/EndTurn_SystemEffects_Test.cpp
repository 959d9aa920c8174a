// The system-wide effects of the end of the turn: drifts toward the centre
// and damage to what sits there.

#include <gtest/gtest.h>

#include "empire/Empire_EventLog.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/EndTurn_Abilities.h"

namespace {

using namespace End_Turn_Test;

constexpr std::uint16_t Drift_To_Centre = 75, Drift_To_Random = 74, Centre_Damage = 49;

// Besides, one damage type that shields do not stop.
class TSystem_Effects_Test : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    // The fixture's own setup has to run first. The damage type goes into a global list and its
    // count is set to 1, so one call per test is right.
    Add_Unshielded_Damage_Type();
  }
  void TearDown() override {
    // Adding the damage type leaves freeing it to the caller, and the fixture's own teardown frees
    // only the components and vehicle sizes.
    Free_Damage_Types();
    TEnd_Turn_Test::TearDown();
  }
  // Adds to system 1 alone and keeps what is already there, so a test that loops over cases has to
  // clear the abilities before each call.
  static void Give_System(std::uint16_t type, const std::string& amount) {
    System_List->Get_System(1)->Get_Inherent_Abilities().Add_Ability(Ability(type, 1, amount));
  }
};

TEST_F(TSystem_Effects_Test, Drift_Moves_Toward_The_Centre_And_Stops_There) {
  const struct {
    const char* what;
    const char* steps;
    double radius;  // of the system area
    std::int32_t from, distance_after;
  } cases[] = {
      {"two of three steps", "2", 30, At(3, 0), 1},
      {"five steps stop at the centre", "5", 30, At(3, 0), 0},
      // Sectors outside the area cost more to enter but do not stop a drift.
      {"outside the system area the centre is still reached", "5", 0, At(2, 0), 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    System_List->Get_System(1)->Get_Inherent_Abilities().Clear();
    Game_Settings->System_Radius = c.radius;
    // The area is built from the settings, so a new radius needs a rebuild before the drift runs.
    Game_Settings->Build_System_Area();
    Give_System(Drift_To_Centre, c.steps);
    TShip& ship = Add_Ship(1, Add_Design("Escort", {1, 2}), c.from);
    // The same sector in system 2, which has no drift: this ship has to stay put.
    TShip& elsewhere = Add_Ship(1, Add_Design("Escort", {1, 2}), c.from, 2);
    End_Turn_System_Effects();
    // Checks the distance to the centre, not the sector, so the path is left open. From distance
    // 3, two steps leave 1, while five steps leave 0 and do not overshoot.
    EXPECT_EQ(TGame_Settings::Get_Location_Distance(ship.Sector, At(0, 0)), c.distance_after)
        << c.what;
    EXPECT_EQ(elsewhere.Sector, c.from) << c.what;
  }
}

// Twenty steps cross the whole system area.
TEST_F(TSystem_Effects_Test, Random_Drift_Takes_Everything_To_One_Place) {
  Give_System(Drift_To_Random, "20");
  TShip& first = Add_Ship(1, Add_Design("Escort", {1, 2}), At(-2, 1));
  TShip& second = Add_Ship(2, Add_Design("Escort", {1, 2}), At(2, -1));
  End_Turn_System_Effects();
  // The target is random, so no fixed sector can be expected. Ships of two empires starting on
  // opposite sides must still end up together.
  EXPECT_EQ(first.Sector, second.Sector);
  EXPECT_TRUE(Game_Settings->Is_Location_In_System_Area(first.Sector));
}

// The escort has two components of structure 10, 20 in all: 5 points leave it damaged but alive,
// 500 destroy it.
TEST_F(TSystem_Effects_Test, The_Centre_Damages_What_Sits_There_And_Says_So) {
  const struct {
    const char* amount;
    int message;
    bool destroyed;
  } cases[] = {{"5", 233, false}, {"500", 232, true}};
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    System_List->Get_System(1)->Get_Inherent_Abilities().Clear();
    // Without this the entry of the first case would still be there and the count of 1 below would
    // fail.
    Empire(2).Get_Event_Log().Clear();
    Give_System(Centre_Damage, c.amount);
    TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
    TShip& aside = Add_Ship(2, Add_Design("Escort", {1, 2}), At(1, 0));
    const std::int32_t id = ship.Id;
    const std::string name = ship.Name;
    End_Turn_System_Effects();
    // Destruction queues the id for deletion, and positions count from 1, so above 0 means queued.
    // The ship object is still read through its reference on the next line.
    EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0, c.destroyed);
    EXPECT_GT(ship.Get_Total_Component_Damage(), 0);
    EXPECT_EQ(aside.Get_Total_Component_Damage(), 0);
    const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
    ASSERT_EQ(log.Count(), 1) << c.amount;
    const TLog_Entry& entry = *log.Get_Entry(1);
    // The expected title is the message's template with the ship's name filled in, so it tells
    // damage from destruction.
    EXPECT_EQ(entry.Title, Replace_Text(Main_Strings->Get_Log_Message_Title(c.message), "[Name]",
                                        name, Replace_All));
    EXPECT_NE(entry.Text.find("Halveth"), std::string::npos);
    EXPECT_EQ(entry.First_Id, 1);
    EXPECT_EQ(entry.Second_Id, At(0, 0));
    EXPECT_EQ(entry.Entry_Kind, 54);
  }
}

// The systems are updated one after another in one batch, with drifts and
// damage between the updates: each ends as an update of its own leaves it.
TEST_F(TSystem_Effects_Test, Each_System_Ends_As_An_Update_Of_Its_Own_Leaves_It) {
  TTreaty_Elements treaty;
  treaty.Set_Parties(Party_Empire, 2, Party_Empire, 1);
  treaty.Set_Element(12, true, 6);
  Empire(2).Get_Political_Status().Set_Treaty(Political_Target_Empire, 1, treaty);
  Give_System(Drift_To_Centre, "1");
  Give_System(Centre_Damage, "500");
  // One step of drift brings this ship to the centre, where the next one already sits. The third
  // is in system 2, which has neither effect.
  Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
  Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
  Add_Ship(2, Add_Design("Escort", {1, 2}), At(-1, 1), 2);
  End_Turn_System_Effects();
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem& system = *System_List->Get_System(id);
    TSystem::TSight_Copy batched;
    // The copy must be taken before the update, or the fresh result would be compared with itself.
    system.Copy_Sight(batched);
    system.Update();
    EXPECT_TRUE(system.Has_Same_Sight(batched)) << id;
    EXPECT_TRUE(system.Has_Same_Contacts(batched)) << id;
    EXPECT_TRUE(system.Has_Same_Cover(batched)) << id;
  }
  // An empty treaty takes the place of the one set above.
  Empire(2).Get_Political_Status().Set_Treaty(Political_Target_Empire, 1, TTreaty_Elements());
}

}  // namespace
