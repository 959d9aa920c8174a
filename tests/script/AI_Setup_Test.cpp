// Computer empires made from the shipped empire folders: how many are made
// against the limit of twenty, what a made empire takes from its folder,
// the category quotas of the folder choice and the random names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Global_Random.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Rules_Test_Support.h"
#include "script/AI_Setup.h"

namespace {

class AI_Setup : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    Empire_List = std::make_unique<TEmpire_List>();
    Race_List = std::make_unique<TRace_List>();
    Game_Settings = std::make_unique<TGame_Settings>();
    Number_Of_Players = 0;
  }
  void TearDown() override {
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Number_Of_Players = 0;
    Game_Settings.reset();
    Race_List.reset();
    Empire_List.reset();
    TRun_Folder_Test::TearDown();
  }
};

TEST_F(AI_Setup, NoMoreThanTwentyEmpiresAndTheFirstFailureStops) {
  for (int n = 1; n <= 18; ++n) Empire_List->Create_Empire(n);
  Number_Of_Players = 18;
  Add_AI_Empires(5, 3, false, false);
  EXPECT_EQ(Empire_List->Count(), 20);
  EXPECT_EQ(Number_Of_Players, 20);

  // Four shipped folders serve the second group; the fifth creation finds
  // none free and the rest are not tried.
  Empire_List = std::make_unique<TEmpire_List>();
  Number_Of_Players = 0;
  Add_AI_Empires(6, 3, true, false);
  ASSERT_EQ(Empire_List->Count(), 4);
  EXPECT_EQ(Number_Of_Players, 4);
  std::set<std::string> folders;
  for (int n = 1; n <= 4; ++n) folders.insert(Empire_List->Get_Empire(n)->Empire_Folder);
  EXPECT_EQ(folders, (std::set<std::string>{"quessel", "sarneth", "silquen", "veltrain"}));
}

TEST_F(AI_Setup, TwentyComputerEmpiresEachTakeAFolderOfTheirOwn) {
  Add_AI_Empires(20, 2, false, false);
  ASSERT_EQ(Empire_List->Count(), 20);
  std::set<std::string> folders;
  for (int n = 1; n <= 20; ++n) folders.insert(Empire_List->Get_Empire(n)->Empire_Folder);
  EXPECT_EQ(folders.size(), 20u);
}

TEST_F(AI_Setup, AnEmpireTakesItsFolderSettings) {
  ASSERT_TRUE(Create_AI_Empire(2, 3, false, false, true, "tulmeric"));
  TEmpire& empire = *Empire_List->Get_Empire(2);
  EXPECT_TRUE(empire.Is_Computer_Controlled());
  EXPECT_EQ(empire.AI_Level, 3);
  EXPECT_EQ(empire.Get_Empire_Full_Name(), "Tulmeric Compact");
  EXPECT_EQ(empire.Get_Emperor_Full_Name(), "First Speaker Sedda Maru");
  ASSERT_NE(empire.Get_Race(), nullptr);
  EXPECT_EQ(empire.Get_Race()->Plural_Name, "Tulmerics");
  const TMinisters& ministers = empire.Get_Ministers();
  EXPECT_GT(ministers.Get_Minister_Count(), 0);
  EXPECT_TRUE(ministers.Get_Minister_Active(1));

  EXPECT_FALSE(Create_AI_Empire(3, 3, false, false, true, "no_such_folder"));
}

TEST_F(AI_Setup, TheNextOrdinaryEmpireFillsTheCategoryFurthestBelowItsQuota) {
  Game_Settings->AI_Setup_Value_Count = 2;
  Game_Settings->AI_Setup_Values[1] = 50;
  Game_Settings->AI_Setup_Values[2] = 50;
  // Four empires of category 1 that use no shipped folder.
  for (int n = 1; n <= 4; ++n)
    Empire_List->Create_Empire(n)->Get_Empire_Data().AI_General_File =
        "kessavar\\kessavar_ai_general.txt";
  for (int draw = 1; draw <= 5; ++draw) {
    std::string folder;
    ASSERT_TRUE(Choose_AI_Empire_Folder(5, true, false, false, folder));
    EXPECT_TRUE(folder == "tulmeric" || folder == "fenwarl" || folder == "grivane") << folder;
  }
}

TEST_F(AI_Setup, RandomNamesComeFromTheListsAndTheTutorialFixesSome) {
  const std::string races = Path_Settings->Get_Race_Names_File();
  const std::string name = Pick_Random_Name(races, false, Random_Race_Name, 1);
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(Pick_Random_Name(races, true, Random_Race_Name, 6),
            Pick_Random_Name(races, true, Random_Race_Name, 6));
  EXPECT_EQ(Pick_Random_Name("no_such_names.txt", false, Random_Race_Name, 1), "");

  // The default folder leaves every name to chance; a drawn race name makes
  // its plural with the plural ending.
  ASSERT_TRUE(Create_AI_Empire(1, 2, false, false, true, "Default"));
  const TRace& race = *Empire_List->Get_Empire(1)->Get_Race();
  EXPECT_FALSE(race.Name.empty());
  EXPECT_EQ(race.Plural_Name, race.Name + Section_Text(Sec::DC_Dlg_Player_Setup, 69));

  // The names are drawn in one order whatever compiler built the game: one
  // seed names an empire alike in every build.
  Set_Random_Seed(31);
  ASSERT_TRUE(Create_AI_Empire(2, 2, false, false, true, "Default"));
  const TEmpire& empire = *Empire_List->Get_Empire(2);
  EXPECT_EQ(empire.Get_Empire_Full_Name(), "Zhopi Protectorate");
  EXPECT_EQ(empire.Get_Emperor_Full_Name(), "Hierarch Meidridur");
}

TEST_F(AI_Setup, AnImpossibleAtmosphereAndPlanetTypeAreDrawnAgain) {
  // The default folder leaves both to chance: its pair (none and none)
  // cannot exist, and each empire draws until it has a pair that can.
  ASSERT_TRUE(Load_Planet_Physical_Types());
  ASSERT_TRUE(Load_Atmosphere_Types());
  ASSERT_FALSE(Atmosphere_Types->Is_Possible_On_Physical_Type(0, 0));
  for (int n = 1; n <= 5; ++n) {
    ASSERT_TRUE(Create_AI_Empire(n, 2, false, false, true, "Default"));
    const TRace& race = *Empire_List->Get_Empire(n)->Get_Race();
    EXPECT_TRUE(Atmosphere_Types->Is_Possible_On_Physical_Type(race.Atmosphere, race.Physical_Type))
        << n;
  }
}

}  // namespace
