// A new computer empire founded around a planet: it takes the planet as its
// colony and home, inherits the former owner's race, none is made once
// twenty empires exist, and a colony's revolt founds one.
#include <gtest/gtest.h>

#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Politics.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "galaxy/Planet_Test_Fixture.h"
#include "script/AI_Setup.h"

namespace {

using namespace Space_Object_Test;

class AI_Rebels : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Saved_Root = Game_Root_Folder;
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
  }
  void TearDown() override {
    Create_Empire_From_Planet = nullptr;
    Path_Settings.reset();
    Game_Root_Folder = Saved_Root;
    TPlanet_Test::TearDown();
  }
  std::string Saved_Root;
};

TEST_F(AI_Rebels, TheRebelsTakeThePlanetAndTheirFormerMastersRace) {
  Colonise(2, 100, 40);
  const int before = Empire_List->Count();
  const std::uint16_t rebels = Create_Rebel_Empire_At_Planet(Planet_Id, true);
  ASSERT_EQ(rebels, before + 1);
  TEmpire& empire = *Empire_List->Get_Empire(rebels);
  EXPECT_TRUE(empire.Is_Computer_Controlled());
  EXPECT_TRUE(empire.Minor_Empire);
  EXPECT_EQ(empire.Home_System_Id, 1);
  EXPECT_EQ(empire.Home_Location, Sector_A);
  EXPECT_EQ(Planet().Get_Owner_Empire(), rebels);
  ASSERT_NE(empire.Get_Race(), nullptr);
  EXPECT_EQ(empire.Get_Race()->Atmosphere, 1) << "the former owner's race";
  EXPECT_NE(empire.Race_Id, 1) << "a race of its own";
  EXPECT_EQ(empire.Get_Event_Log().Count(), 0);
  // Their own lists, read from the data files.
  EXPECT_GT(empire.Get_Colony_Types().Get_Count(), 0);
  EXPECT_GT(empire.Get_Design_Types().Get_Count(), 0);
  EXPECT_FALSE(empire.Repair_Priorities_1.empty());

  EXPECT_EQ(Create_Rebel_Empire_At_Planet(999999, true), 0);
  Number_Of_Players = Most_AI_Setup_Empires;
  EXPECT_EQ(Create_Rebel_Empire_At_Planet(Planet_Id, true), 0);
}

TEST_F(AI_Rebels, ARevoltingColonyBecomesTheHomeOfANewRebelEmpire) {
  Install_AI_Setup_Hooks();
  std::int32_t seed = 1;
  for (Set_Random_Seed(seed); Random_Integer(1, 5) != 1; Set_Random_Seed(++seed)) {
  }
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  colony.Cargo.Get_Item(1)->Population()->Rate = 0;
  std::string reason;
  ASSERT_TRUE(colony.Construction_Queue.Add_Item(1, 1, 1, 2, false, reason));
  Empire_List->Get_Empire(2)->Get_Construction_Queues().Update_Queue_List(2);
  const int before = Empire_List->Count();
  Set_Random_Seed(seed);
  colony.Update_Loyalty();
  ASSERT_EQ(Empire_List->Count(), before + 1);
  const std::uint16_t rebels = Planet().Get_Owner_Empire();
  EXPECT_EQ(rebels, before + 1);
  EXPECT_TRUE(Planet().Get_Planet_Owner()->Homeworld);
  EXPECT_GT(Planet().Get_Population(), 0);
  EXPECT_GT(Empire_List->Get_Empire(rebels)->Get_Colony_Types().Get_Count(), 0);
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Kind(2, 1), 40);
  // The old masters' queue stays behind, and so does their list of it.
  EXPECT_EQ(Planet().Get_Construction_Queue()->Count(), 0);
  EXPECT_EQ(Empire_List->Get_Empire(rebels)->Get_Construction_Queues().Queue_Object_Ids.Index_Of(
                Planet_Id),
            1);
  EXPECT_EQ(Empire_List->Get_Empire(2)->Get_Construction_Queues().Queue_Object_Ids.Count(), 0);
}

// A planet set free while the game has room for another empire becomes the
// home of a new one.
TEST_F(AI_Rebels, AFreedPlanetFoundsANewEmpireWhileTheGameHasRoom) {
  Install_AI_Setup_Hooks();
  Colonise(2, 100, 40);
  TPolitics_Message_Values message;
  message.Set_Header(5, Party_Empire, 1, Party_Empire, 2, 2);
  message.Planet_Id = Planet_Id;
  const int before = Empire_List->Count();
  Execute_Message(message, "", true);
  ASSERT_EQ(Empire_List->Count(), before + 1);
  EXPECT_EQ(Planet().Get_Owner_Empire(), before + 1);
  EXPECT_TRUE(Planet().Get_Planet_Owner()->Homeworld);
  EXPECT_GT(Planet().Get_Population(), 0);
}

}  // namespace
