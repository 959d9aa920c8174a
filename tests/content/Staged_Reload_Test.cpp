// The start-up and the whole staged reload over the shipped content: every
// core step and every entry of the load table reads without a report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Game_Model_Test.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "gamedata/Datafile_GameSettings.h"

namespace fs = std::filesystem;

namespace {

class Staged_Reload : public TGame_Model_Test {};

std::string Joined(const std::vector<std::string>& reports) {
  std::string text;
  for (const std::string& report : reports) text += report + "\n";
  return text;
}

// The data files each entry of the load table reads, with the files of the
// entries whose records it names. Entry 30 (sound effects) is the display
// host's.
const std::map<int, std::vector<std::string>> Entry_Files = {
    {1, {"ShieldAndArmorLevels.txt"}},
    {2, {"PlanetPhysicalTypes.txt"}},
    {3, {"VehicleUnitTypes.txt"}},
    {4, {"AtmosphereTypes.txt"}},
    {5, {"DamageTypes.txt"}},
    {6, {"settings.txt"}},
    {7, {"PlanetSize.txt"}},
    {8, {"TechAreas.txt"}},
    {9, {"IntelFocusAreas.txt"}},
    {10, {"StellarObjectTypes.txt"}},
    {11, {"ComponentEnhancements.txt"}},
    {12, {"Components.txt", "VehicleUnitTypes.txt", "DamageTypes.txt"}},
    {13, {"Facilities.txt", "VehicleUnitTypes.txt", "DamageTypes.txt"}},
    {14, {"VehicleSizes.txt", "VehicleUnitTypes.txt", "DamageTypes.txt"}},
    {15, {"RacialTraits.txt"}},
    {16, {"Formations_Fleet.txt", "Formations_TaskForces.txt"}},
    {17, {"Happiness.txt"}},
    {18, {"XFileClasses_Stellar.txt"}},
    {19, {"BitmapEffects_System.txt"}},
    {20, {"HelpText.txt"}},
    {21, {"MainStrings.txt"}},
    {22, {"ScoreWeighting.txt"}},
    {23, {"ShipExperience.txt"}},
    {24, {"HomeworldStartingFacilities.txt", "Facilities.txt"}},
    {25, {"SocietyTypes.txt"}},
    {26, {"GovernmentTypes.txt"}},
    {27, {"CulturalAchievements.txt"}},
    {28, {"IntelligenceAchievements.txt"}},
    {29, {"VictoryConditions.txt"}},
    {31, {"Combat_Ground_Surface_Details.txt"}},
};

bool Files_Shipped(int entry) {
  for (const std::string& name : Entry_Files.at(entry))
    if (!fs::exists(fs::path(OVX_RUN_DIR) / "data" / name)) return false;
  return true;
}

TEST_F(Staged_Reload, StagedReloadOfTheShippedContentHasNoLoadErrors) {
  ASSERT_TRUE(Initialize_Game_Model(OVX_RUN_DIR));
  EXPECT_EQ(Joined(Reports), "");

  for (int step = 1; step <= Core_Data_Step_Count; ++step)
    EXPECT_TRUE(Load_Core_Data_Step(step)) << "core step " << step;
  EXPECT_EQ(Joined(Reports), "");

  // Every entry runs in its order; those whose files are all shipped must
  // read without a report.
  Current_Game_Date = -1;
  std::string not_shipped;
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) {
    Reports.clear();
    const bool result = Load_Data_File_Step(entry);
    if (entry == 30 || Files_Shipped(entry)) {
      EXPECT_TRUE(result) << "load-table entry " << entry;
      EXPECT_EQ(Joined(Reports), "") << "load-table entry " << entry;
    } else {
      not_shipped += " " + std::to_string(entry);
    }
  }
  if (!not_shipped.empty()) std::printf("Entries without shipped files:%s\n", not_shipped.c_str());
  EXPECT_EQ(Current_Game_Date, Game_Settings->Start_Date);

  // Steps outside the tables do nothing and answer true.
  EXPECT_TRUE(Load_Core_Data_Step(8));
  EXPECT_TRUE(Load_Data_File_Step(0));
  EXPECT_TRUE(Load_Data_File_Step(32));
}

}  // namespace
