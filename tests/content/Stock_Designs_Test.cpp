// The starting designs every stock empire folder ships: each set loads at a
// new empire's set-up, every design of it can be built at the start and does
// what its kind is for, and adding a set keeps the owner's own designs and
// never adds a damaged file's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/PlayerSetup.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "platform/Game_Files.h"
#include "script/AI_Setup.h"
#include "support/Shipped_Game.h"
#include "turn/GameFiles.h"

namespace {

constexpr std::uint16_t Cargo_Capacity = 167, Sensor_Level = 142;
// The set-up steps from the starting technology to the starting lists.
constexpr int First_Setup_Step = 2, Last_Setup_Step = 10;

class Stock_Designs : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Reports().clear();
    Empty_Lists();
  }

  static void Empty_Lists() {
    Empire_List = std::make_unique<TEmpire_List>();
    Race_List = std::make_unique<TRace_List>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  }

  // The stock empire folders: those with a main file.
  static std::vector<std::string> Stock_Folders() {
    std::vector<std::string> folders, stock;
    Path_Settings->List_Empire_Folders(folders);
    for (const std::string& folder : folders)
      if (File_Exists(Path_Settings->Get_Empire_AI_Main_File(folder))) stock.push_back(folder);
    return stock;
  }

  // Empire `number` of the folder through the set-up steps that give it its
  // technology and its starting lists.
  static TEmpire* Set_Up_Empire(int number, const std::string& folder) {
    if (!Create_AI_Empire(number, 1, false, false, true, folder)) return nullptr;
    TPlayer_Setup setup;
    for (int step = First_Setup_Step; step <= Last_Setup_Step; ++step)
      setup.Execute_Setup_Step(number, 0, 0, step);
    return Empire_List->Get_Empire(number);
  }

  static std::map<std::string, TVehicle_Design*> Designs_By_Type(std::uint16_t empire) {
    std::map<std::string, TVehicle_Design*> designs;
    for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(empire)) {
      TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(id);
      designs[design->AI_Design_Type] = design;
    }
    return designs;
  }

  static std::string Path(const std::string& name) { return (Settings_Folder() / name).string(); }
};

TEST_F(Stock_Designs, EveryStockEmpireStartsWithItsFourBuildableDesigns) {
  const std::vector<std::string> folders = Stock_Folders();
  ASSERT_GE(folders.size(), 20u);
  for (const std::string& folder : folders) {
    Empty_Lists();
    SCOPED_TRACE(folder);
    ASSERT_TRUE(File_Exists(Get_Stock_Designs_File(folder)));
    TEmpire* empire = Set_Up_Empire(1, folder);
    ASSERT_TRUE(empire && AI_General_Settings);
    // The folder's own kind of planet; one drawn when the folder leaves it open.
    const int home_type = AI_General_Settings->Planet_Type != 0 ? AI_General_Settings->Planet_Type
                                                                : empire->Get_Race()->Physical_Type;
    std::vector<std::string> names;
    ASSERT_TRUE(
        Read_Text_Lines(empire->Get_Empire_Data().Get_Design_Names_File(File_Name_Full), names));
    const auto designs = Designs_By_Type(1);
    ASSERT_EQ(Vehicle_Design_List->Count_Designs_Of(1), 4);
    ASSERT_EQ(designs.size(), 4u);
    for (const auto& [type, design] : designs) {
      EXPECT_TRUE(design->Can_Be_Built()) << type;
      EXPECT_EQ(design->Count_Problems(false), 0) << type;
      EXPECT_GT(design->Space_Movement, 0) << type;
      EXPECT_NE(std::find(names.begin(), names.end(), design->Name), names.end()) << type;
      // Its class, which its ships' panels show, is its owner's design type
      // of the kind.
      EXPECT_EQ(design->Design_Class_Name, type);
      EXPECT_GT(empire->Get_Design_Types().Find(type), 0) << type;
      // Its ships at full stores are not low on supplies.
      EXPECT_GE(design->Ability_174_Total, Game_Settings->Ship_Limit_1) << type;
    }
    ASSERT_TRUE(designs.count("Scout") && designs.count("Colony Ship") &&
                designs.count("Warship") && designs.count("Freighter"));
    EXPECT_TRUE(designs.at("Scout")->Get_Abilities().Has_Ability(0, Sensor_Level));
    EXPECT_TRUE(
        designs.at("Colony Ship")->Get_Abilities().Has_Colonize_Ability_For_Type(0, home_type));
    EXPECT_GT(designs.at("Warship")->Count_Weapons(), 0);
    EXPECT_GT(designs.at("Freighter")->Get_Abilities().Get_Ability_Total(0, Cargo_Capacity, 1, 0),
              0.0F);
  }
  EXPECT_TRUE(Reports().empty());
}

// Combat speed, in units per millisecond: the design's movement points at its
// hull's rate per point.
float Stock_Design_Combat_Speed(const TVehicle_Design& design) {
  const TVehicle_Size* size = Get_Vehicle_Size(design.Vehicle_Size_Id);
  return size ? float(design.Space_Movement) * size->Movement_Set_1.Per_Point : 0;
}

// In combat scouts outrun warships and warships outrun colony ships and
// freighters; the warships of all sets carry the same number of weapons of
// nearly the same reach at nearly the same cost, so that no set wins on
// range alone.
TEST_F(Stock_Designs, ScoutsOutrunWarshipsThatOutrunTheShipsTheyGuardAndWarshipsMatch) {
  std::vector<float> ranges, costs;
  std::vector<int> weapons;
  for (const std::string& folder : Stock_Folders()) {
    Empty_Lists();
    SCOPED_TRACE(folder);
    ASSERT_TRUE(Set_Up_Empire(1, folder));
    const auto designs = Designs_By_Type(1);
    ASSERT_EQ(designs.size(), 4u);
    const float warship = Stock_Design_Combat_Speed(*designs.at("Warship"));
    EXPECT_GT(Stock_Design_Combat_Speed(*designs.at("Scout")), warship);
    EXPECT_GT(warship, Stock_Design_Combat_Speed(*designs.at("Colony Ship")));
    EXPECT_GT(warship, Stock_Design_Combat_Speed(*designs.at("Freighter")));
    EXPECT_GT(Stock_Design_Combat_Speed(*designs.at("Colony Ship")), 0.0F);
    ranges.push_back(designs.at("Warship")->Get_Max_Weapon_Range(1));
    weapons.push_back(designs.at("Warship")->Count_Weapons());
    const TResource_Amounts& cost = designs.at("Warship")->Cost;
    costs.push_back(float(cost[0] + cost[1] + cost[2]));
  }
  ASSERT_GE(ranges.size(), 20u);
  EXPECT_GT(*std::min_element(ranges.begin(), ranges.end()), 0.0F);
  EXPECT_LE(*std::max_element(ranges.begin(), ranges.end()),
            1.1F * *std::min_element(ranges.begin(), ranges.end()));
  EXPECT_EQ(*std::max_element(weapons.begin(), weapons.end()),
            *std::min_element(weapons.begin(), weapons.end()));
  EXPECT_LE(*std::max_element(costs.begin(), costs.end()),
            1.05F * *std::min_element(costs.begin(), costs.end()));
}

TEST_F(Stock_Designs, ASetAddsOnlyNamesTheOwnerLacksAndNumbersOtherEmpiresNames) {
  const std::string folder = Stock_Folders().front();
  ASSERT_TRUE(Set_Up_Empire(1, folder));
  const std::vector<std::int32_t> first = Vehicle_Design_List->Get_Design_Ids_Of(1);
  ASSERT_EQ(first.size(), 4u);
  // Read again: every name is the owner's already.
  EXPECT_TRUE(Add_Empire_File_Designs(Get_Stock_Designs_File(folder), 1, true));
  EXPECT_EQ(Vehicle_Design_List->Get_Design_Ids_Of(1), first);
  // A second empire of the same folder gets the designs under new ids and
  // with the next numeral.
  ASSERT_TRUE(Set_Up_Empire(2, folder));
  const std::vector<std::int32_t> second = Vehicle_Design_List->Get_Design_Ids_Of(2);
  ASSERT_EQ(second.size(), 4u);
  for (std::size_t n = 0; n < first.size(); ++n) {
    const TVehicle_Design& mine = *Vehicle_Design_List->Get_Design_By_Id(first[n]);
    const TVehicle_Design& theirs = *Vehicle_Design_List->Get_Design_By_Id(second[n]);
    EXPECT_GT(theirs.Id, first.back());
    EXPECT_EQ(theirs.Name, mine.Name + " II");
    EXPECT_EQ(theirs.Empire_Id, 2);
  }
}

TEST_F(Stock_Designs, AMissingOrDamagedFileAddsNothing) {
  const std::string folder = Stock_Folders().front();
  Create_AI_Empire(1, 1, false, false, true, folder);
  std::ifstream whole(Game_Files::Real_Path(Get_Stock_Designs_File(folder)), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
  ASSERT_GT(bytes.size(), 64u);
  const std::string cut = Path("cut.emp");
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 40);
  EXPECT_FALSE(Add_Empire_File_Designs(cut, 1, false));
  EXPECT_FALSE(Add_Empire_File_Designs(Path("missing.emp"), 1, true));
  EXPECT_EQ(Vehicle_Design_List->Count_Designs_Of(1), 0);
  // Only the loud read told the player.
  EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace
