// The shipped race, empire and model data files load through their own
// load routines without a single error.

#include <gtest/gtest.h>

#include "gamedata/AI_Datafile.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_Happiness.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_IntelFocusAreas.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "gamedata/Datafile_XFiles.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Formula_List.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Racedata_Content_Test : public TGamedata_Test {
 protected:
  // The formula list is created before a loader runs and given up only after the loaded tables are
  // freed.
  void SetUp() override {
    TGamedata_Test::SetUp();
    Formula_List = std::make_unique<TFormula_List>();
  }
  void TearDown() override {
    Free_Racial_Traits();
    Free_Society_Types();
    Free_Government_Types();
    Free_Happiness_Types();
    Free_Intel_Focus_Areas();
    Free_Cultural_Achievements();
    Free_Intelligence_Achievements();
    Free_Victory_Conditions();
    Free_Score_Weighting();
    Free_Homeworld_Starting_Facilities();
    Free_Bitmap_Effects();
    Model_Class_List.reset();
    Free_AI_General_Settings();
    Free_Datafile_Empire_Main();
    Free_Minister_Style();
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Formula_List.reset();
    TGamedata_Test::TearDown();
  }

  // Turns each collected report into a failure of its own with its title and lines, without
  // stopping the test. Clearing the list afterwards means a second call tells only of what came in
  // since the first.
  void Expect_No_Reports() {
    for (const auto& report : Reports) {
      std::string text = report.Title;
      for (const std::string& line : report.Lines) text += "\n  " + line;
      ADD_FAILURE() << text;
    }
    Reports.clear();
  }
};

TEST_F(Racedata_Content_Test, RulesFilesLoadWithoutErrors) {
  EXPECT_TRUE(Load_Racial_Traits());
  EXPECT_TRUE(Load_Society_Types());
  EXPECT_TRUE(Load_Government_Types());
  EXPECT_TRUE(Load_Happiness_Types());
  EXPECT_TRUE(Load_Intel_Focus_Areas());
  EXPECT_TRUE(Load_Cultural_Achievements());
  EXPECT_TRUE(Load_Intelligence_Achievements());
  EXPECT_TRUE(Load_Victory_Conditions());
  EXPECT_TRUE(Load_Score_Weighting());
  EXPECT_TRUE(Load_System_Bitmap_Effects());
  EXPECT_TRUE(Load_Stellar_Model_Classes());
  // The reports are checked as well as the return values, so a loader that returned true but still
  // reported something fails here with the full text.
  Expect_No_Reports();
  // These are lower bounds, not exact counts, so the data files may grow without a change here;
  // they catch a file that loads without error but yields next to nothing.
  EXPECT_GE(Racial_Trait_Count, 6);
  EXPECT_GE(Society_Type_Count, 3);
  EXPECT_GE(Government_Type_Count, 3);
  EXPECT_GE(Happiness_Type_Count, 3);
  EXPECT_GE(Intel_Focus_Area_Count, 3);
  EXPECT_GE(Cultural_Achievement_Count, 2);
  EXPECT_GE(Intelligence_Achievement_Count, 2);
  EXPECT_GE(Victory_Condition_Count, 2);
  EXPECT_GT(Bitmap_Effect_List->Count(), 0);
  EXPECT_GT(Model_Class_List->Count(), 0);
}

TEST_F(Racedata_Content_Test, HomeworldFacilitiesLoadAgainstTheirNames) {
  // The facility table belongs to another file; every name the file gives
  // is accepted here and numbered in order of first appearance.
  std::vector<std::string> names;
  // Names read in the order "Hub", "Farm", "Hub" would give 1, 2, 1. The finder never returns 0,
  // the number that stands for an unknown facility, so a report can come only from the file's own
  // form.
  const TFacility_Finder finder = [&names](const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<std::int32_t>(i + 1);
    names.push_back(name);
    return static_cast<std::int32_t>(names.size());
  };
  EXPECT_TRUE(Load_Homeworld_Starting_Facilities(finder));
  Expect_No_Reports();
  TLongintList ordinary, all_tech;
  Homeworld_Starting_Facilities->Get_Facilities(Homeworld_Start_Ordinary, ordinary);
  Homeworld_Starting_Facilities->Get_Facilities(Homeworld_Start_All_Technology, all_tech);
  EXPECT_GT(ordinary.Count(), 0);
  // A start with all technology must bring more facilities than an ordinary one; equal counts
  // would suggest that both kinds were filled from the same list.
  EXPECT_GT(all_tech.Count(), ordinary.Count());
}

TEST_F(Racedata_Content_Test, EveryEmpireFolderAndMinisterStyleLoadsWithTheFilesItNames) {
  // These tables come first because the AI settings name atmospheres, physical types, governments
  // and societies, and a name that is not found makes their load fail. Physical types precede
  // atmospheres, which refer to them.
  ASSERT_TRUE(Load_Planet_Physical_Types());
  ASSERT_TRUE(Load_Atmosphere_Types());
  ASSERT_TRUE(Load_Government_Types());
  ASSERT_TRUE(Load_Society_Types());
  std::vector<std::string> folders;
  Path_Settings->List_Empire_Folders(folders);
  EXPECT_GE(folders.size(), 4u);
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    // A folder whose main file fails ends the test, as everything after this works from that
    // file's content.
    ASSERT_TRUE(Load_Datafile_Empire_Main(Path_Settings->Get_Empire_AI_Main_File(folder)));
    // The global is copied, so the checks below work on a definition of their own.
    TDatafile_Empire_Main definition;
    definition.Assign(*Empire_Main_File);
    EXPECT_EQ(definition.Get_Ship_Set_Name(), folder);
    // The paths are asked for in full form so that they can be looked up on disk. A missing file
    // is named in the failure, and the loop goes on to the next one.
    for (const std::string& path : {definition.Get_Flag_File(File_Name_Full),
                                    definition.Get_Flag_Texture_File(File_Name_Full),
                                    definition.Get_Ship_Flag_Texture_File(File_Name_Full),
                                    definition.Get_Fleet_Flag_Texture_File(File_Name_Full),
                                    definition.Get_Race_Portrait_File(File_Name_Full),
                                    definition.Get_Ship_Set_Texture_File(File_Name_Full),
                                    definition.Get_Unit_Texture_File(File_Name_Full),
                                    definition.Get_Ship_Set_Picture_File(File_Name_Full),
                                    definition.Get_AI_General_File(File_Name_Full),
                                    definition.Get_AI_Speech_File(File_Name_Full),
                                    definition.Get_XFile_Class_File(File_Name_Full),
                                    definition.Get_Design_Names_File(File_Name_Full)})
      EXPECT_TRUE(Game_Files::File_Exists(path)) << path;
    EXPECT_TRUE(Load_AI_General_Settings(definition.Get_AI_General_File(File_Name_Full)));
    // A race's air, when the folder names one, exists on its ground.
    if (AI_General_Settings && AI_General_Settings->Atmosphere != 0) {
      EXPECT_TRUE(Atmosphere_Types->Is_Possible_On_Physical_Type(AI_General_Settings->Atmosphere,
                                                                 AI_General_Settings->Planet_Type));
    }
    TAI_Datafile speech;
    EXPECT_TRUE(speech.Load(definition.Get_AI_Speech_File(File_Name_Full)));
    // Load also returns true for a file that is missing, leaving the store empty, so the key count
    // is what proves that speech lines were read.
    EXPECT_GT(speech.Key_Count(), 0);
    TClass_XFile_List classes;
    // The finished classes carry the set name and folder given here, which are taken from the
    // definition and not from the class file.
    EXPECT_TRUE(classes.Load_From_File(definition.Get_XFile_Class_File(File_Name_Full),
                                       definition.Ship_Set_Name, definition.Get_Ship_Set_Name()));
    EXPECT_GT(classes.Count(), 0);
  }
  std::vector<std::string> styles;
  List_Minister_Style_Files(styles);
  EXPECT_GE(styles.size(), 3u);
  for (const std::string& style : styles) {
    SCOPED_TRACE(style);
    EXPECT_TRUE(Load_Minister_Style(style));
    TAI_Datafile speech;
    // A minister style names its speech file relative to the empire folders. Its existence is not
    // tested separately, so here the key count alone would reveal a missing file.
    EXPECT_TRUE(
        speech.Load(Path_Settings->Get_Empire_Folder_File(Minister_Style_File->AI_Speech_File)));
    EXPECT_GT(speech.Key_Count(), 0);
  }
  // Called once after both loops, so reports from every folder and style are gathered; their own
  // text has to tell which file they belong to.
  Expect_No_Reports();
}

}  // namespace
