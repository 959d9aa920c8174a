/*
 * Tests how the global game model is built and taken down, and the numbering and names of vehicle
 * types, object kinds and research items. The first fixture copies the run folder's data into a
 * temporary program folder, then either starts the model in this process, with an observer told of
 * each global, or runs the real program through a shell and looks at its exit code, error output
 * and log. The second fixture sets up just the root folder, path settings and string table that
 * the naming functions need. Both work on process-wide globals and environment variables or paths,
 * so their set-up and tear-down must mirror each other.
 */
#include "core/Struct.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/GalacticNews.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/MovementLog.h"
#include "turn/TCPIP_SessionInfo.h"

namespace fs = std::filesystem;

namespace {

// Every global of the start-up in its order of creation, with a test of
// whether it exists now.
const std::vector<std::pair<std::string, std::function<bool()>>>& Globals() {
  // The order of the entries is itself checked: the start-up test compares the creation notices
  // with it, and Existing_Globals returns names in it. A new global belongs at its place of
  // creation, and also in Free_Order.
  static const std::vector<std::pair<std::string, std::function<bool()>>> globals = {
      {"Game_Root_Folder", [] { return !Game_Root_Folder.empty(); }},
      {"Path_Settings", [] { return Path_Settings != nullptr; }},
      {"Main_Strings", [] { return Main_Strings != nullptr; }},
      {"Main_Fonts", [] { return Main_Fonts != nullptr; }},
      {"Machine_Options", [] { return Machine_Options != nullptr; }},
      {"Master_State_Machine", [] { return Master_State_Machine != nullptr; }},
      {"Debug_Settings", [] { return Debug_Settings != nullptr; }},
      {"Help_Texts", [] { return Help_Texts != nullptr; }},
      {"HUD_Settings", [] { return HUD_Settings != nullptr; }},
      {"Game_Settings", [] { return Game_Settings != nullptr; }},
      {"Alliance_List", [] { return Alliance_List != nullptr; }},
      {"Galactic_News", [] { return Galactic_News != nullptr; }},
      {"Empire_List", [] { return Empire_List != nullptr; }},
      {"Race_List", [] { return Race_List != nullptr; }},
      {"System_List", [] { return System_List != nullptr; }},
      {"Vehicle_Design_List", [] { return Vehicle_Design_List != nullptr; }},
      {"Space_Object_List", [] { return Space_Object_List != nullptr; }},
      {"External_Events", [] { return External_Events != nullptr; }},
      {"Game_Options", [] { return Game_Options != nullptr; }},
      {"Cargo_Launch_Tracking", [] { return Cargo_Launch_Tracking != nullptr; }},
      {"Movement_Log", [] { return Movement_Log != nullptr; }},
      {"TCPIP_Session_Information", [] { return TCPIP_Session_Information != nullptr; }},
  };
  return globals;
}

std::vector<std::string> Existing_Globals() {
  std::vector<std::string> names;
  for (const auto& [name, exists] : Globals())
    if (exists()) names.push_back(name);
  return names;
}

// This is not the creation order reversed: Path_Settings goes first, while Main_Strings and
// Main_Fonts stay until the end. Game_Root_Folder is missing because it keeps its value after the
// model is freed, so there are 21 names here against 22 in Globals.
const std::vector<std::string> Free_Order = {"Path_Settings",
                                             "Machine_Options",
                                             "HUD_Settings",
                                             "Debug_Settings",
                                             "Alliance_List",
                                             "Galactic_News",
                                             "Empire_List",
                                             "Race_List",
                                             "System_List",
                                             "Vehicle_Design_List",
                                             "Space_Object_List",
                                             "External_Events",
                                             "Game_Options",
                                             "Game_Settings",
                                             "Help_Texts",
                                             "Master_State_Machine",
                                             "Cargo_Launch_Tracking",
                                             "Movement_Log",
                                             "TCPIP_Session_Information",
                                             "Main_Fonts",
                                             "Main_Strings"};

// Stands in for the user interface and keeps the titles of what would have been shown. It holds a
// reference to the fixture's Reports, so it has to be uninstalled before the fixture is destroyed,
// which TearDown does.
class TTitle_Recording_Host : public THost {
 public:
  explicit TTitle_Recording_Host(std::vector<std::string>& titles) : f_titles(titles) {}
  void Show_List(const std::string& title, const std::vector<std::string>&) override {
    f_titles.push_back(title);
  }
  void Show_Message(const std::string& title, const std::string&) override {
    f_titles.push_back(title);
  }

 private:
  std::vector<std::string>& f_titles;
};

std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program folder of its own under the system's temporary folder, with a
// copy of the run folder's data and fonts, and the user's settings and data folders
// beside it.
class Program_Folder_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() /
           ("ovx_struct_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Root);
    Folder = Root / "program";
    fs::create_directories(Folder);
    // A full copy lets tests delete or edit data files without touching the run folder that other
    // tests read.
    fs::copy(fs::path(OVX_RUN_DIR) / "data", Folder / "data", fs::copy_options::recursive);
    fs::copy(fs::path(OVX_RUN_DIR) / "fonts", Folder / "fonts", fs::copy_options::recursive);
    Config = Root / "config";
    // Save_Env sets the new value and returns the old one in one step, so from here on code in
    // this process finds its settings and data folders below Root.
    Saved_Config = Save_Env("XDG_CONFIG_HOME", Config);
    Saved_Data = Save_Env("XDG_DATA_HOME", Root / "share");
    Install_Host(std::make_unique<TTitle_Recording_Host>(Reports));
  }

  void TearDown() override {
    // The observer goes first: it may hold references to local variables of a test body that has
    // already ended, and Free_Game_Model would call it. The free also runs after tests that never
    // built the model, stopped half-way or freed it themselves, so it has to cope with globals
    // that do not exist.
    Set_Game_Model_Observer(nullptr);
    Free_Game_Model();
    Install_Host(nullptr);
    Restore_Env("XDG_CONFIG_HOME", Saved_Config);
    Restore_Env("XDG_DATA_HOME", Saved_Data);
    fs::remove_all(Root);
  }

  static std::pair<bool, std::string> Save_Env(const char* name, const fs::path& value) {
    const char* old = std::getenv(name);
    // The flag tells an unset variable from one set to an empty text, so Restore_Env can unset it
    // again. The old text is copied before setenv runs, because setenv may invalidate the pointer
    // from getenv.
    std::pair<bool, std::string> saved{old != nullptr, old ? old : ""};
    ::setenv(name, value.c_str(), 1);
    return saved;
  }
  static void Restore_Env(const char* name, const std::pair<bool, std::string>& saved) {
    if (saved.first)
      ::setenv(name, saved.second.c_str(), 1);
    else
      ::unsetenv(name);
  }

  // Runs a copy of the game program in the program folder; its exit code.
  int Run_Program_Copy(const std::string& environment = {}) {
    // copy_file raises if the target exists, so a test can call this once.
    fs::copy_file(fs::path(OVX_RUN_DIR) / "ovx", Folder / "ovx");
    return Run(Folder / "ovx", environment);
  }

  // Changing to / first shows that the program finds its data from its own location and not from
  // the working directory. The paths stand in single quotes to allow for blanks, while environment
  // is put in bare, as NAME=value words. Config is read at the time of the call, so a test can
  // point it elsewhere beforehand.
  int Run(const fs::path& program, const std::string& environment = {}) {
    // Without a display the program builds the model and ends; with one it
    // would show its start-up window.
    const std::string command = "cd / && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" +
                                Config.string() + "' " + "XDG_DATA_HOME='" +
                                (Root / "share").string() + "' " + environment + " '" +
                                program.string() + "' 2>'" + (Root / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which cannot be taken for the exit code 0 of a
    // good run.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path Root, Folder, Config;
  std::pair<bool, std::string> Saved_Config, Saved_Data;
  std::vector<std::string> Reports;
};

TEST_F(Program_Folder_Test, StartUpCreatesAndShutDownFreesEveryGlobalInOrder) {
  std::vector<std::string> created, freed;
  // A creation is told after the global exists, so it is added to created before the comparison. A
  // release is told while the global still exists, so it is added to freed after the loop; the
  // other way round, the check on the global just named would fail.
  Set_Game_Model_Observer([&](const std::string& global, bool is_created) {
    if (is_created) {
      created.push_back(global);
      // Exactly the globals told so far exist when the next one is told.
      EXPECT_EQ(Existing_Globals(), created) << global;
    } else {
      EXPECT_EQ(std::count(freed.begin(), freed.end(), global), 0) << global;
      for (const auto& [name, exists] : Globals()) {
        const bool already_freed = std::count(freed.begin(), freed.end(), name) > 0;
        // The root folder is set throughout the shut-down and never appears among the freed names,
        // so it is left out here.
        if (name != "Game_Root_Folder") {
          EXPECT_EQ(exists(), !already_freed) << global << " " << name;
        }
      }
      freed.push_back(global);
    }
  });

  ASSERT_TRUE(Initialize_Game_Model(Folder.string()));
  std::vector<std::string> expected_created;
  for (const auto& global : Globals()) expected_created.push_back(global.first);
  EXPECT_EQ(created, expected_created);
  // The root folder is kept with a closing backslash, whatever the platform's own separator.
  EXPECT_EQ(Game_Root_Folder, Folder.string() + "\\");
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 1);
  EXPECT_TRUE(Reports.empty()) << Reports.front();

  // Set away from their resting values, so the checks after the free can show that it puts back 0
  // players and a date step of 1.
  Number_Of_Players = 4;
  Game_Date_Step = 10;
  EXPECT_TRUE(Free_Game_Model());
  EXPECT_EQ(freed, Free_Order);
  EXPECT_EQ(Existing_Globals(), std::vector<std::string>{"Game_Root_Folder"});
  EXPECT_EQ(Number_Of_Players, 0);
  EXPECT_EQ(Game_Date_Step, 1);
}

TEST_F(Program_Folder_Test, MissingOptionalFilesDoNotStopTheStartUp) {
  for (const char* name : {"DebugSettings.txt", "HUDSettings.txt", "Formulas.txt", "settings.txt"})
    fs::remove(Folder / "data" / name);
  EXPECT_TRUE(Initialize_Game_Model(Folder.string()));
  // Movement_Log is the last but one to be created, so its presence shows that the start-up went
  // on well past the files that are missing.
  EXPECT_NE(Movement_Log, nullptr);
}

TEST_F(Program_Folder_Test, MissingStringTableStopsTheStartUpWithItsReport) {
  fs::remove(Folder / "data" / "MainStrings.txt");
  EXPECT_FALSE(Initialize_Game_Model(Folder.string()));
  EXPECT_EQ(Reports.size(), 1u);
  // Main_Strings exists even though its table could not be loaded: the object is made first and
  // filled afterwards. Nothing that comes later in the order, from Main_Fonts on, has been
  // created.
  EXPECT_EQ(Existing_Globals(),
            (std::vector<std::string>{"Game_Root_Folder", "Path_Settings", "Main_Strings"}));

  // The same fault seen from outside: the program has to end with a code other than 0 and name the
  // file on its error output.
  EXPECT_NE(Run_Program_Copy(), 0);
  EXPECT_NE(Read_File(Root / "stderr.txt").find("MainStrings.txt"), std::string::npos);
}

TEST_F(Program_Folder_Test, ProgramLeavesTheDebugLogWhenSwitchedOn) {
  std::string settings = Read_File(Folder / "data" / "DebugSettings.txt");
  for (const char* key : {"Debug Mode := ", "Log General := "}) {
    const size_t at = settings.find(key) + std::string(key).size();
    // Five characters after the key are replaced by "True" and a blank, so the text keeps its
    // length and the lines after it stay in place.
    settings.replace(at, 5, "True ");
  }
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // program starts.
  std::ofstream(Folder / "data" / "DebugSettings.txt", std::ios::binary) << settings;

  ASSERT_EQ(Run_Program_Copy(), 0) << Read_File(Root / "stderr.txt");
  const std::string log = Read_File(Folder / "Backup" / "OVXGame_Log.txt");
  // canonical resolves links in the temporary folder's path, since the log is expected to hold the
  // resolved path of the program.
  const std::string program = fs::canonical(Folder / "ovx").string();
  EXPECT_NE(log.find(" ***************** " + program + " - New Execution *****************\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(" ***************** Game Version: 2.00 *****************\r\n"),
            std::string::npos);
}

// Relies on the copied DebugSettings.txt having logging off, the state that the test before this
// one changes in its own copy.
TEST_F(Program_Folder_Test, ProgramWithLoggingOffLeavesNoLog) {
  ASSERT_EQ(Run_Program_Copy(), 0) << Read_File(Root / "stderr.txt");
  EXPECT_FALSE(fs::exists(Folder / "Backup" / "OVXGame_Log.txt"));
}

TEST_F(Program_Folder_Test, ProgramStartsWithAnUnwritableConfigFolder) {
  // A plain file where the settings folder should be: nothing can be created below it.
  std::ofstream(Root / "blocked") << "x";
  // SetUp has already put the former path into this process's environment, but Run passes Config
  // on its command line, so the change reaches the program.
  Config = Root / "blocked" / "config";
  EXPECT_EQ(Run_Program_Copy(), 0) << Read_File(Root / "stderr.txt");
}

TEST_F(Program_Folder_Test, ProgramFromTheRunFolderExitsZero) {
  EXPECT_EQ(Run(fs::path(OVX_RUN_DIR) / "ovx"), 0) << Read_File(Root / "stderr.txt");
}

// ---- Vehicle types and object kinds ----

class Vehicle_Type_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The other fixture's tests may have left a root folder behind, so the old value is kept and
    // put back. The three globals are then set in start-up order: root folder, path settings,
    // string table.
    Saved_Root = Game_Root_Folder;
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    ASSERT_TRUE(Load_Main_Strings());
  }
  void TearDown() override {
    Free_Vehicle_Unit_Types();
    Main_Strings.reset();
    Path_Settings.reset();
    Game_Root_Folder = Saved_Root;
  }
  // Replaces the whole list. Unit types are numbered from 1 in the order given, and as vehicle
  // types they follow the seven fixed ones, so the first name becomes type 8.
  static void Add_Unit_Types(std::initializer_list<const char*> names) {
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    for (const char* name : names) Vehicle_Unit_Types->Add_Type(name);
  }
  static std::string Struct_Text(int n) { return Main_Strings->Get_Text(Sec::Struct, n); }

  std::string Saved_Root;
};

TEST_F(Vehicle_Type_Test, FixedTypesAndKindsWithoutUnitTypes) {
  EXPECT_EQ(Unit_Type_Count(), 0);
  EXPECT_EQ(Vehicle_Type_Count(), 7);
  EXPECT_EQ(Object_Kind_Count(), 21);
  EXPECT_EQ(Unit_Object_Kind_Last(), 21);
  EXPECT_EQ(Object_Kind_Name(22), "");
  EXPECT_EQ(Vehicle_Type_Name(8), "");
  EXPECT_EQ(Vehicle_Type_Name(0), "");
  // String entries of the seven fixed types, with a filler at index 0. They are not consecutive:
  // type 3 uses entry 3 but type 4 uses entry 6, because entry 4 is the text for a group of units
  // and entry 5 belongs to the level suffix.
  const int entries[] = {0, 1, 2, 3, 6, 7, 8, 9};
  for (int type = 1; type <= 7; ++type) {
    EXPECT_EQ(Vehicle_Type_Name(type), Struct_Text(entries[type])) << type;
    EXPECT_EQ(Vehicle_Type_By_Name(Struct_Text(entries[type])), type) << type;
  }
  EXPECT_EQ(Vehicle_Type_By_Name("no such type"), 0);

  // kind -> vehicle type for every fixed kind
  const int expected[] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 1, 0, 1, 1, 1, 3, 4, 4, 0, 7, 0};
  for (int kind = 0; kind <= 22; ++kind)
    EXPECT_EQ(Object_Kind_Vehicle_Type(kind), expected[kind]) << kind;
}

TEST_F(Vehicle_Type_Test, UnitTypesExtendTypesAndKinds) {
  // Three unit types add three vehicle types, 7 + 3 = 10, but six object kinds, 21 + 2 * 3 = 27:
  // kinds 22 to 24 are the single units and 25 to 27 their groups. "Picket", the third, is vehicle
  // type 10 and kind 24.
  Add_Unit_Types({"Lancer", "Trooper", "Picket"});
  EXPECT_EQ(Vehicle_Type_Count(), 10);
  EXPECT_EQ(Object_Kind_Count(), 27);
  EXPECT_EQ(Vehicle_Type_Name(10), "Picket");
  EXPECT_EQ(Vehicle_Type_Name(11), "");
  // Names are matched without regard to case.
  EXPECT_EQ(Vehicle_Type_By_Name("trooper"), 9);
  EXPECT_TRUE(Is_Unit_Vehicle_Type(8));
  EXPECT_FALSE(Is_Unit_Vehicle_Type(7));
  EXPECT_EQ(Unit_Type_From_Vehicle_Type(7), 0);
  EXPECT_EQ(Unit_Type_From_Vehicle_Type(10), 3);
  EXPECT_EQ(Vehicle_Type_From_Unit_Type(3), 10);

  EXPECT_EQ(Object_Kind_Name(24), "Picket");
  EXPECT_EQ(Object_Kind_Vehicle_Type(24), 10);
  std::string group = Struct_Text(4);
  // The group's name is a text with a placeholder, and the unit's name takes its place. A group
  // counts as vehicle type 1, not as the type of its units.
  group.replace(group.find(Main_Strings->Get_Text(Sec::SymbolReplacement, 14)),
                Main_Strings->Get_Text(Sec::SymbolReplacement, 14).size(), "Lancer");
  EXPECT_EQ(Object_Kind_Name(25), group);
  EXPECT_EQ(Object_Kind_Vehicle_Type(25), 1);
  EXPECT_EQ(Object_Kind_Vehicle_Type(27), 1);
  EXPECT_EQ(Object_Kind_Vehicle_Type(28), 0);
  EXPECT_EQ(Object_Kind_Name(28), "");
}

TEST_F(Vehicle_Type_Test, SharedNameAnswersTheHigherType) {
  // The first unit type takes the name of fixed type 1, and the other two differ only in case. The
  // search therefore has to prefer the highest number: 8 over 1, and 10 over 9. The temporary text
  // behind c_str lives until this statement ends, long enough for the names to be added.
  Add_Unit_Types({Struct_Text(1).c_str(), "Lancer", "LANCER"});
  EXPECT_EQ(Vehicle_Type_By_Name(Struct_Text(1)), 8);
  EXPECT_EQ(Vehicle_Type_By_Name("lancer"), 10);
}

// Research items are named from the list of their kind; the level follows
// only when asked for and above 0.
TEST_F(Vehicle_Type_Test, ItemNamesComeFromTheListOfTheirKind) {
  // The new entry lands at index 1, so slot 0 is already taken and items count from 1. The
  // separate count has to be set by hand, and numbers outside 1 to that count give an empty name.
  Components.push_back(std::make_unique<TShip_Component>());
  Components[1]->Name = "Ion Drive";
  Component_Count = 1;
  Facilities.push_back(std::make_unique<TFacility>());
  Facilities[1]->f_name = "Orbital Dock";
  Facility_Count = 1;
  Tech_Areas.push_back(std::make_unique<TTech_Area>());
  Tech_Areas[1]->Name = "Propulsion";
  Tech_Area_Count = 1;
  Empire_List = std::make_unique<TEmpire_List>();
  // Empire 2 is created and empire 1 is not, which gives one case with a name and one without.
  Empire_List->Create_Empire(2)->Empire_Name = "Vessari";
  Race_List = std::make_unique<TRace_List>();
  TRace race;
  race.Name = "Quellith";
  const int race_id = Race_List->Add_Race_Copy(race);
  const std::string level_2 = " " + Struct_Text(5) + " 2)";
  const struct {
    int type, number, level;
    bool show;
    std::string name;
  } cases[] = {{1, 1, 0, true, "Ion Drive"},
               {1, 1, 2, true, "Ion Drive" + level_2},
               {1, 1, 2, false, "Ion Drive"},
               {1, 0, 2, true, ""},
               {1, 2, 2, true, ""},
               {3, 1, 0, false, "Orbital Dock"},
               {4, 1, 2, true, "Propulsion" + level_2},
               {21, 2, 0, false, "Vessari"},
               {21, 1, 0, false, ""},
               {22, race_id, 0, false, "Quellith"},
               {2, 1, 2, true, ""},
               {7, 1, 2, true, ""},
               {12, 1, 0, false, ""},
               {23, 1, 0, false, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(Item_Name_By_Type(c.type, c.number, c.level, c.show), c.name)
        << c.type << " " << c.number;
  // TearDown does not free these lists, so the test does it here. The checks above are non-fatal,
  // so a failed case still reaches this point.
  Free_Components();
  Free_Facilities();
  Free_Tech_Areas();
  Empire_List.reset();
  Race_List.reset();
}

}  // namespace
