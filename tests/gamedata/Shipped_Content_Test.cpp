/*
 * Runs the game's own loaders on the shipped data files and checks a few known values from each,
 * first for the standard files and then with Skirmish selected. The loaders return a success flag
 * and leave their results in shared objects and counts such as HUD_Settings and
 * Fleet_Formation_Count, which the tests then read. Problems found while loading are gathered in
 * Reports. The font tests go one step further: the loaded font table is registered, looked up by
 * face, and removed again.
 */
#include <gtest/gtest.h>

#include "core/GameStringUtilities.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "gamedata/Main_Font_Resources.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Shipped_Content_Test : public TGamedata_Test {
 protected:
  // Runs after every test, so each release here must cope with data that the test never loaded,
  // and the font removal with fonts a test has already removed. The base teardown comes last, once
  // the loaded data is gone.
  void TearDown() override {
    Fonts_Remove_Font_Resources();
    Free_Formations();
    Free_Help_Texts();
    Free_HUD_Settings();
    Free_Main_Fonts();
    Free_Mod_Definition();
    Free_Ground_Surface_Details();
    Free_Atmosphere_Types();
    Free_Planet_Physical_Types();
    Free_Scenario_Settings();
    Free_Scenario_Texts();
    TGamedata_Test::TearDown();
  }

  // Call this before any loader: the choice of files is made at load time. Without it the tests
  // get the standard files, for example a Design_Width of 1024 instead of 1280.
  void Select_Skirmish() { Path_Settings->Set_Game_Type("Skirmish", "Skirmish", true, false); }

  // Adds one non-fatal failure per report, so a single run shows them all. The fourth line of a
  // report is printed as its detail; a shorter report shows just its title.
  void Expect_No_Reports() {
    for (const auto& report : Reports)
      ADD_FAILURE() << report.Title << ": " << (report.Lines.size() > 3 ? report.Lines[3] : "");
  }
};

TEST_F(Shipped_Content_Test, EveryShippedFileLoadsWithoutErrors) {
  EXPECT_TRUE(Load_Formations());
  EXPECT_TRUE(Load_Help_Texts());
  EXPECT_TRUE(Load_HUD_Settings());
  EXPECT_TRUE(Load_Main_Fonts());
  ASSERT_TRUE(Load_Planet_Physical_Types());
  ASSERT_TRUE(Load_Atmosphere_Types());
  EXPECT_TRUE(Load_Ground_Surface_Details());
  EXPECT_TRUE(Load_Scenario(Path_Settings->Get_Scenarios_Folder() + Tutorial_Scenario_Name));
  // Both definitions load into the same Mod_Definition, so the order matters: Skirmish comes last,
  // and its name is the one expected below.
  for (const char* type : {"Standard", "Skirmish"})
    EXPECT_TRUE(Load_Mod_Definition(Path_Settings->Get_Game_Types_Folder() + type + "\\" +
                                    TPath_Settings::Get_Mod_Definition_File_Name()))
        << type;
  // Placed after the last load so that one check covers the reports of every file above.
  Expect_No_Reports();

  EXPECT_EQ(Fleet_Formation_Count, 4);
  EXPECT_EQ(Task_Force_Formation_Count, 3);
  EXPECT_EQ(Find_Fleet_Formation("wedge"), 3);
  EXPECT_EQ(Help_Texts->Get_Topic_Title(14), "End Turn");
  EXPECT_EQ(Help_Texts->Get_Group_Title(110, 239).empty(), false);
  EXPECT_EQ(HUD_Settings->Design_Width, 1024);
  EXPECT_EQ(Main_Fonts->Get_Font(1).Face_Name, "DejaVu Sans");
  EXPECT_EQ(Ground_Surface_Details->Surface_Type_Count(), 14);
  EXPECT_EQ(Ground_Surface_Details->Find_Surface_Type(1, 2, "anything"), 2);
  EXPECT_EQ(Scenario_Text_Count, 8);
  // Must stop the test when null, because the next line dereferences it.
  ASSERT_TRUE(Scenario_Settings);
  EXPECT_EQ(Scenario_Settings->Tutorial_Start_Name, "aurelind");
  EXPECT_EQ(Mod_Definition->Game_Type_Name, "Skirmish");
}

TEST_F(Shipped_Content_Test, TheSecondGameTypesFilesOverrideTheStandardOnes) {
  Select_Skirmish();
  EXPECT_TRUE(Load_Formations());
  EXPECT_TRUE(Load_HUD_Settings());
  EXPECT_TRUE(Load_Main_Fonts());
  EXPECT_TRUE(Load_Help_Texts());
  Expect_No_Reports();
  EXPECT_EQ(HUD_Settings->Design_Width, 1280);
  EXPECT_EQ(HUD_Settings->Design_Height, 800);
  // The Skirmish file replaces the whole fleet list instead of adding to the standard four. The
  // count has to hold before formation 1 is fetched, as numbering starts at 1.
  ASSERT_EQ(Fleet_Formation_Count, 1);
  EXPECT_EQ(Get_Fleet_Formation(1)->Name, "Tight Wedge");
  EXPECT_EQ(Task_Force_Formation_Count, 3) << "not overridden: the standard file";
  EXPECT_EQ(Main_Fonts->Get_Font(1).Face_Name, "Liberation Sans");
  EXPECT_EQ(Help_Texts->Get_Topic_Title(1), "Game Menu");
}

TEST_F(Shipped_Content_Test, FontFilesRegisterUnderTheirFaceNames) {
  ASSERT_TRUE(Load_Main_Fonts());
  EXPECT_TRUE(Fonts_Add_Font_Resources());
  // The rows also pin the lookup rules: letter case in the face name is ignored, and bold italic
  // DejaVu Sans resolves to the bold file.
  const struct {
    const char* face;
    bool bold, italic;
    const char* file;
  } cases[] = {{"DejaVu Sans", false, false, "DejaVuSans.ttf"},
               {"dejavu sans", true, false, "DejaVuSans-Bold.ttf"},
               {"DejaVu Sans", true, true, "DejaVuSans-Bold.ttf"},
               {"DejaVu Sans Mono", false, false, "DejaVuSansMono.ttf"},
               {"DejaVu Serif", true, false, "DejaVuSerif-Bold.ttf"},
               {"Liberation Sans", false, true, "LiberationSans-Italic.ttf"},
               {"Liberation Sans", false, false, "LiberationSans-Regular.ttf"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    const std::string file = Find_Font_Face_File(c.face, c.bold, c.italic);
    EXPECT_EQ(Extract_File_Name(file), c.file);
  }
  // An unknown face gives an empty string, with no fallback to a similar one.
  EXPECT_EQ(Find_Font_Face_File("Liberation Serif", false, false), "") << "not in the table";
  std::vector<std::string> files;
  Main_Fonts->Get_Font_Files(files);
  EXPECT_EQ(Registered_Font_Files().size(), files.size()) << "each file registered once";
  // Registering again still reports success although there is nothing left to add.
  EXPECT_TRUE(Fonts_Add_Font_Resources());
  EXPECT_EQ(Registered_Font_Files().size(), files.size()) << "a second run adds nothing";
  EXPECT_TRUE(Fonts_Remove_Font_Resources());
  EXPECT_TRUE(Registered_Font_Faces().empty());
  EXPECT_TRUE(Registered_Font_Files().empty());
}

TEST_F(Shipped_Content_Test, TheSecondGameTypeRegistersItsOwnFontsFromTheProgramFolder) {
  Select_Skirmish();
  ASSERT_TRUE(Load_Main_Fonts());
  Fonts_Add_Font_Resources();
  EXPECT_EQ(Extract_File_Name(Find_Font_Face_File("Liberation Sans", true, false)),
            "LiberationSans-Bold.ttf");
  // Only the selected game type's fonts are registered, so a face from the standard set is not
  // found.
  EXPECT_EQ(Find_Font_Face_File("DejaVu Sans", false, false), "");
}

}  // namespace
