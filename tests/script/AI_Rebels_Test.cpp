// A new computer empire founded around a planet: it takes the planet as its
// colony and home, inherits the former owner's race, and none is made once
// twenty empires exist.
#include <gtest/gtest.h>

#include "core/Path_Settings.h"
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

}  // namespace
