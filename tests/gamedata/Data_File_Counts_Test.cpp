// Counts and sizes read from the game data files: a number beyond the largest
// a data file may give is reported as an invalid value and reads nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "gamedata/Datafile_XFiles.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

// Every load in the table below fills data that outlives the call, so teardown frees each kind,
// whichever of them a test used.
class Data_File_Counts_Test : public TGamedata_Test {
 protected:
  void TearDown() override {
    Free_Damage_Types();
    Free_Formations();
    Free_Ground_Surface_Details();
    Free_Homeworld_Starting_Facilities();
    Free_Inventory_Layouts();
    Free_Main_Fonts();
    Free_Scenario_Texts();
    Free_Shield_And_Armor_Levels();
    Free_Ship_Experience();
    Free_Stellar_Object_Types();
    Free_Vehicle_Unit_Types();
    Free_Bitmap_Effects();
    TGamedata_Test::TearDown();
  }
};

using TLoad = std::function<void(const std::string& path)>;

// Each row pairs the key of one count or size with the load that reads it. A loader with a new
// count key needs a row of its own here to be covered.
TEST_F(Data_File_Counts_Test, ACountBeyondItsLargestIsReportedAndReadsNothing) {
  // The homeworld load wants a function that looks up a facility by name; this one answers 0 to
  // every name.
  const auto no_facility = [](const std::string&) { return 0; };
  const struct {
    int section;
    int entry;
    TLoad load;
  } cases[] = {
      {Sec::Datafile_DamageTypes, 20, [](auto& p) { Load_Damage_Types_File(p); }},
      {Sec::Datafile_DamageTypes, 5, [](auto& p) { Load_Damage_Types_File(p); }},
      {Sec::Datafile_Formations, 11, [](auto& p) { Load_Fleet_Formations_File(p); }},
      {Sec::Datafile_GroundSurfaceDetails, 1,
       [](auto& p) { Load_Ground_Surface_Details_File(p, {}); }},
      {Sec::Datafile_GroundSurfaceDetails, 27,
       [](auto& p) { Load_Ground_Surface_Details_File(p, {}); }},
      {Sec::Datafile_HomeworldStartingFacilities, 5,
       [&](auto& p) { Load_Homeworld_Starting_Facilities_File(p, no_facility); }},
      {Sec::Datafile_Inventory_Layout, 3, [](auto& p) { Load_Inventory_Layouts(p); }},
      {Sec::Datafile_MainFonts, 3, [](auto& p) { Load_Main_Fonts_File(p); }},
      {Sec::Datafile_ScenarioText, 8, [](auto& p) { Load_Scenario_Text(p); }},
      {Sec::Datafile_ShieldAndArmorLevels, 3,
       [](auto& p) { Load_Shield_And_Armor_Levels_File(p); }},
      {Sec::Datafile_ShipExperienceLevels, 4, [](auto& p) { Load_Ship_Experience_File(p); }},
      {Sec::Datafile_StellarObjTypes, 35, [](auto& p) { Load_Stellar_Object_Types_File(p); }},
      {Sec::Datafile_VehicleUnitTypes, 8, [](auto& p) { Load_Vehicle_Unit_Types_File(p); }},
      {Sec::Datafile_XFiles, 52, [](auto& p) { TClass_XFile_List().Load_From_File(p, "", ""); }},
      {Sec::Datafile_BitmapEffects, 9, [](auto& p) { Load_Bitmap_Effects(1, false, p); }},
  };
  for (const auto& c : cases) {
    const std::string key = Key(c.section, c.entry);
    // 1001 has to lie beyond Largest_Data_File_Count, so raising that constant means changing
    // these values too. 2147483647 is the largest 32-bit signed number, where adding even one
    // would overflow. -1001 shows that the limit holds for the size of a number below zero as
    // well.
    for (const std::string value : {"1001", "2147483647", "-1001"}) {
      SCOPED_TRACE(key + " := " + value);
      Reports.clear();
      // The file's one record holds this single line, so other required keys are missing and their
      // messages share the report with the refused value.
      c.load(Write_Data_File("counts.txt", {{key + " := " + value}}));
      ASSERT_EQ(Reports.size(), 1u);
      const std::vector<std::string>& lines = Reports[0].Lines;
      // Had the loader gone on to read as many entries as the count asks for, each missing one
      // could add a line, over a thousand in all.
      EXPECT_LT(lines.size(), 100u) << "no entries are read for the count";
      int reported = 0;
      // One line must hold both the key and the quoted value. Checking both keeps the messages
      // about missing keys out of the tally.
      for (const std::string& line : lines)
        if (line.find("\"" + value + "\"") != std::string::npos &&
            line.find(key) != std::string::npos)
          ++reported;
      EXPECT_EQ(reported, 1);
    }
  }
  Reports.clear();
  // The other side of the limit: a font size of exactly minus the largest count is still accepted
  // and keeps its sign.
  Load_Main_Fonts_File(Write_Data_File(
      "fonts.txt",
      {{Key(Sec::Datafile_MainFonts, 1) + " := A.ttf",
        Key(Sec::Datafile_MainFonts, 3) + " := -" + std::to_string(Largest_Data_File_Count)}}));
  ASSERT_EQ(Main_Fonts->Get_Count(), 1);
  EXPECT_EQ(Main_Fonts->Get_Font(1).Size, -Largest_Data_File_Count) << "a cell height";
}

}  // namespace
