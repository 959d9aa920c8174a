#pragma once

// A test suite over the shipped content: the game model is loaded once from
// the run folder with a headless host that keeps every report, settings go
// to a folder of the suite's own, and New_Shipped_Game and
// New_Simultaneous_Game make a new game (Add_Design_And_Ship gives it a
// ship).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Struct.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Test_Host.h"
#include "turn/GameOptions.h"
#include "turn/New_Game.h"

class TShipped_Game_Test : public ::testing::Test {
 public:
  // What the host was told, and the suite's own folder.
  static std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
  }
  static std::filesystem::path& Settings_Folder() {
    static std::filesystem::path folder;
    return folder;
  }

 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }
  // The model loaded from the run folder with that host, settings kept in
  // the suite's own folder.
  static void Start_Shipped_Model(std::unique_ptr<THost> host) {
    Settings_Folder() =
        std::filesystem::temp_directory_path() / ("ovx_shipped_game_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Settings_Folder());
    ::setenv("XDG_CONFIG_HOME", (Settings_Folder() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (Settings_Folder() / "share").c_str(), 1);
    Install_Host(std::move(host));
    ASSERT_TRUE(Initialize_Game_Model(OVX_RUN_DIR));
    for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
    for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  }
  static void TearDownTestSuite() {
    Free_Game_Model();
    Install_Host(nullptr);
    std::filesystem::remove_all(Settings_Folder());
  }

  // A small galaxy from the seed with that many empires, the first
  // human_players of them people's, the others computer empires.
  static bool New_Shipped_Game(std::int32_t seed, int players, int human_players = 0) {
    TNew_Game_Setup setup;
    setup.Seed = seed;
    setup.Players = players;
    setup.Human_Players = human_players;
    setup.Quadrant_Size = 1;
    return Create_New_Game(setup);
  }
  // The host's password the simultaneous games below are given.
  static std::string Shipped_Host_Password() { return Main_Strings_Text(Sec::GameOptions, 1); }
  // A small galaxy from the seed, player 1 human and player 2 computer, as
  // a simultaneous game at different machines saved under the name in the
  // suite's folder.
  static bool New_Simultaneous_Game(std::int32_t seed, const std::string& save_name) {
    if (!New_Shipped_Game(seed, 2, 1)) return false;
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
    Game_Options->f_machines = 2;
    Game_Options->f_save_folder = Settings_Folder().string() + "/";
    Game_Options->f_save_name = save_name;
    Game_Options->Set_Host_Password(Shipped_Host_Password());
    return true;
  }

  // A small galaxy from the seed with two computer empires, as a simultaneous
  // game at different machines saved under the name in a new folder of that
  // name in the suite's folder (answered in folder).
  static bool New_Computer_Simultaneous_Game(std::int32_t seed, const std::string& name,
                                             std::filesystem::path& folder) {
    if (!New_Shipped_Game(seed, 2)) return false;
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
    Game_Options->f_machines = 2;
    folder = Settings_Folder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Game_Options->f_save_folder = folder.string() + "/";
    Game_Options->f_save_name = name;
    Game_Options->Set_Host_Password(Shipped_Host_Password());
    return true;
  }

  // The empire's first planet, 0 when it has none.
  static std::int32_t Home_Planet_Id(std::uint16_t empire) {
    TLongintList planets;
    Space_Object_List->Get_Player_Planet_IDs(empire, planets);
    return planets.Count() > 0 ? planets.Get_Item(1) : 0;
  }

  // A warship design of two plates of the first shipped component (one the
  // empire has researched, so the design has no problems) for the empire,
  // and a ship of it at the empire's first planet, repaired; answers the
  // design's and the ship's ids.
  static std::pair<std::int32_t, std::int32_t> Add_Design_And_Ship(std::uint16_t empire,
                                                                   const std::string& name) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = name;
    design->General_Type = "Warship";
    design->AI_Design_Type = "Attack";
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    for (int plate = 1; plate <= 2; ++plate) {
      TVehicle_Comp_Rec record;
      record.Setup(1, 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(empire));
    TShip ship;
    ship.System = home.System;
    ship.Sector = home.Sector;
    ship.Initialise_New_Ship(empire, design_id, true, 0, true, true);
    ship.Repair_All_Components();
    return {design_id, Space_Object_List->Add_Object(ship)};
  }
};
