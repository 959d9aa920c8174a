// The whole staged reload with the second shipped game type selected: every
// step reads without a report, and the files the game type overrides replace
// the standard ones while the others stay as they are.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Game_Model_Test.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_MainFonts.h"

namespace fs = std::filesystem;

namespace {

// The values of the overridden and one untouched file, as loaded.
struct TLoaded_Values {
  THUD_Settings HUD;
  std::string First_Font_Face;
  std::string First_Fleet_Formation;
  std::int32_t Fleet_Formations = 0;
  std::string First_Task_Force_Formation;
  std::int32_t Task_Force_Formations = 0;
};

std::string Name_Of(const TFormation* formation) {
  return formation ? formation->Name : std::string();
}

TLoaded_Values Loaded_Values() {
  TLoaded_Values values;
  values.HUD = *HUD_Settings;
  values.First_Font_Face = Main_Fonts->Get_Font(1).Face_Name;
  values.First_Fleet_Formation = Name_Of(Get_Fleet_Formation(1));
  values.Fleet_Formations = Fleet_Formation_Count;
  values.First_Task_Force_Formation = Name_Of(Get_Task_Force_Formation(1));
  values.Task_Force_Formations = Task_Force_Formation_Count;
  return values;
}

class Staged_Reload_Game_Type : public TGame_Model_Test {
 protected:
  std::string Joined() const {
    std::string text;
    for (const std::string& report : Reports) text += report + "\n";
    return text;
  }
};

TEST_F(Staged_Reload_Game_Type, StagedReloadOfTheSkirmishGameTypeUsesItsOverrides) {
  ASSERT_TRUE(Initialize_Game_Model(OVX_RUN_DIR));

  // The standard values, read by the same steps before a game type is chosen:
  // main fonts, HUD settings, formations.
  ASSERT_TRUE(Load_Core_Data_Step(2));
  ASSERT_TRUE(Load_Core_Data_Step(4));
  ASSERT_TRUE(Load_Data_File_Step(16));
  ASSERT_EQ(Joined(), "");
  const TLoaded_Values standard = Loaded_Values();

  Path_Settings->Set_Game_Type("Skirmish", "Skirmish", true, false);
  ASSERT_EQ(Path_Settings->Get_Game_Type_Folder_Name(), "Skirmish");

  for (int step = 1; step <= Core_Data_Step_Count; ++step)
    EXPECT_TRUE(Load_Core_Data_Step(step)) << "core step " << step;
  EXPECT_EQ(Joined(), "");
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) {
    Reports.clear();
    EXPECT_TRUE(Load_Data_File_Step(entry)) << "load-table entry " << entry;
    EXPECT_EQ(Joined(), "") << "load-table entry " << entry;
  }
  const TLoaded_Values skirmish = Loaded_Values();

  // Overridden: HUD settings, main fonts, fleet formations.
  EXPECT_NE(skirmish.HUD.Design_Width, standard.HUD.Design_Width);
  EXPECT_NE(skirmish.HUD.Main_Button_X, standard.HUD.Main_Button_X);
  EXPECT_NE(skirmish.HUD.Quadrant_Map_Width, standard.HUD.Quadrant_Map_Width);
  EXPECT_NE(skirmish.First_Font_Face, standard.First_Font_Face);
  EXPECT_NE(skirmish.First_Fleet_Formation, standard.First_Fleet_Formation);
  EXPECT_NE(skirmish.First_Fleet_Formation, "");

  // The game type ships no task force formations: the standard file stays.
  EXPECT_NE(standard.First_Task_Force_Formation, "");
  EXPECT_EQ(skirmish.First_Task_Force_Formation, standard.First_Task_Force_Formation);
  EXPECT_EQ(skirmish.Task_Force_Formations, standard.Task_Force_Formations);

  // The overriding values are exactly those of the game type's own files.
  const std::string hud_file = Path_Settings->Get_HUD_Settings_File();
  const std::string fleet_file = Path_Settings->Get_Formations_Fleet_File();
  EXPECT_NE(hud_file.find("Skirmish"), std::string::npos) << hud_file;
  ASSERT_TRUE(Load_HUD_Settings(hud_file));
  ASSERT_TRUE(Load_Fleet_Formations_File(fleet_file));
  const TLoaded_Values direct = Loaded_Values();
  EXPECT_EQ(skirmish.HUD.Design_Width, direct.HUD.Design_Width);
  EXPECT_EQ(skirmish.HUD.Order_Button_X, direct.HUD.Order_Button_X);
  EXPECT_EQ(skirmish.First_Fleet_Formation, direct.First_Fleet_Formation);
  EXPECT_EQ(skirmish.Fleet_Formations, direct.Fleet_Formations);
}

}  // namespace
