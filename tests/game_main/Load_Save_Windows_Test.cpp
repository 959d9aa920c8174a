// The load and save game window and the file dialog over the shipped
// content, with their folders in the suite's own user folder: typed names
// (extensions, names that would leave the folder), deleting a saved game
// with exactly its companion files, a game saved and loaded back through the
// windows, the flag paths of a header, and the file dialog's kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Game.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"

namespace {

namespace fs = std::filesystem;

class Load_Save_Windows : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Shipped_Game(41, 2, 1));
  }
  void SetUp() override {
    Reports().clear();
    User() = Settings_Folder() / "user";
    fs::remove_all(User());
    for (const char* sub : {"savegame", "maps", "savedempires", "gamesetups"})
      fs::create_directories(User() / sub);
    Path_Settings->Set_User_Files_Folder(User().string() + "/");
  }
  void TearDown() override { Path_Settings->Set_User_Files_Folder(""); }

  static fs::path& User() {
    static fs::path folder;
    return folder;
  }
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }
  static std::set<std::string> Listed(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }
  static std::vector<std::string> Items(const TDC_List& list) {
    std::vector<std::string> items;
    for (std::int32_t i = 1; i <= list.Get_Item_Count(); ++i)
      items.push_back(list.Get_Item_Text(i));
    return items;
  }
};

TEST_F(Load_Save_Windows, TypedNamesGetTheirExtensionAndMayNotLeaveTheFolder) {
  const std::string folder = Path_Settings->Get_Savegame_Folder();
  struct TCase {
    const char* Typed;
    const char* Path;  // after the save folder; empty: refused
  } cases[] = {{"Campaign", "Campaign.gam"},
               {"x.GAM", "x.GAM"},
               {"a.b", "a.b.gam"},
               {"..\\x", ""},
               {"a/b", ""},
               {"a\\b", ""},
               {"C:x", ""},
               {"   ", ""},
               {"", ""},
               {"..", ""},
               {"up..here", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::string path = TDC_Dlg_Load_Save_Game::Saved_Game_Path(c.Typed);
    EXPECT_EQ(path, *c.Path ? folder + c.Path : std::string());
  }
}

// Deleting removes the game, its movement log and combat replay and every
// player file of players 1 to 24 in both number forms, and nothing else; a
// name that leaves the folder deletes nothing.
TEST_F(Load_Save_Windows, DeletingAGameTakesExactlyItsCompanions) {
  const fs::path folder = User() / "savegame";
  const std::vector<std::string> gone = {"War.gam",
                                         "War_log.mvl",
                                         "War_current_replay_combat.cmb",
                                         "War_plr_0001.plr",
                                         "War_plr_1.plr",
                                         "War_plr_0024_log.hlg",
                                         "War_plr_24_log.hlg",
                                         "War_plr_0001_stats.txt",
                                         "War_plr_1_stats.txt",
                                         "War_plr_0024_events.txt",
                                         "War_plr_24_events.txt",
                                         "War_plr_24_log.trn"};
  const std::set<std::string> kept = {"War2.gam", "War_plr_0025.plr", "War_plr_25.plr",
                                      "Other_log.mvl", "War_plr_0024_log.trn"};
  for (const std::string& name : gone) Touch(folder / name);
  for (const std::string& name : kept) Touch(folder / name);
  Touch(User() / "outside.gam");
  TDC_Dlg_Load_Save_Game window(nullptr, nullptr);
  EXPECT_FALSE(window.Delete_Saved_Game("..\\outside.gam"));
  EXPECT_FALSE(window.Delete_Saved_Game("Missing.gam"));
  EXPECT_TRUE(fs::exists(User() / "outside.gam"));
  EXPECT_EQ(Listed(folder).size(), gone.size() + kept.size());
  EXPECT_TRUE(window.Delete_Saved_Game("War.gam"));
  EXPECT_EQ(Listed(folder), kept);
}

// Saved through the save window under a typed name, the game is listed in
// the load window (sorted, nothing selected, Delete off), its header and
// empires are shown when it is selected, and OK loads it.
TEST_F(Load_Save_Windows, AGameSavedThroughTheWindowLoadsBackThroughIt) {
  Touch(User() / "savegame" / "b_first.gam");
  {
    TDC_Dlg_Load_Save_Game save(nullptr, nullptr);
    save.Setup_Save_Mode();
    EXPECT_TRUE(save.f_edit_box->f_editable);
    EXPECT_FALSE(save.Validate_Input()) << "an empty name";
    save.f_edit_box->Set_Text("  Campaign ");
    Set_Random_Seed(Get_Random_Seed());
    ASSERT_TRUE(save.Validate_Input() && save.Apply_Changes()) << Reports().size();
  }
  ASSERT_TRUE(fs::exists(User() / "savegame" / "Campaign.gam"));
  TDC_Dlg_Load_Save_Game load(nullptr, nullptr);
  load.Setup_Load_Mode();
  EXPECT_FALSE(load.f_edit_box->f_editable);
  EXPECT_EQ(Items(*load.f_file_list), (std::vector<std::string>{"b_first.gam", "Campaign.gam"}));
  EXPECT_EQ(load.f_file_list->Get_Selected_Index(), 0);
  EXPECT_FALSE(load.f_header_valid);
  EXPECT_FALSE(load.Panel_Button(1)->f_enabled);
  load.f_file_list->Set_Selected_Index(1);
  load.f_file_list->f_on_select("", 1, "b_first.gam", "1");
  EXPECT_FALSE(load.f_header_valid) << "a file that is no saved game";
  load.f_file_list->Set_Selected_Index(2);
  load.f_file_list->f_on_select("", 2, "Campaign.gam", "2");
  ASSERT_TRUE(load.f_header_valid);
  EXPECT_EQ(load.f_edit_box->f_text, "Campaign.gam");
  EXPECT_EQ(load.f_header.Player_Count, 2);
  EXPECT_EQ(load.f_empire_list->Get_Item_Count(), 2);
  EXPECT_TRUE(load.Panel_Button(1)->f_enabled);
  EXPECT_EQ(load.f_header.Slots[2].Empire_Name, Empire_List->Get_Empire(2)->Get_Empire_Full_Name());
  ASSERT_TRUE(load.Apply_Changes());
  EXPECT_TRUE(load.Get_Load_Result().Loaded);
}

// A header's flag path is looked for in the empire folders only.
TEST_F(Load_Save_Windows, HeaderFlagsComeOnlyFromTheEmpireFolders) {
  const std::string flag = Path_Settings->Get_Empire_Subfolder_File("Terran", "Terran_flag.bmp");
  struct TCase {
    const char* Stored;
    bool Found;
  } cases[] = {{"C:\\Games\\Orvandel\\empires\\Terran\\Terran_flag.bmp", true},
               {"/home/player/ovx/Empires/Terran/Terran_flag.bmp", true},
               {"empires\\Terran\\Terran_flag.bmp", true},
               {"empires\\..\\..\\etc\\Terran_flag.bmp", false},
               {"empires\\Terran\\deeper\\Terran_flag.bmp", false},
               {"C:\\Windows\\flag.bmp", false},
               {"pictures\\flags\\Terran_flag.bmp", false},
               {"", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    EXPECT_EQ(TDC_Dlg_Load_Save_Game::Header_Flag_File(c.Stored), c.Found ? flag : std::string());
  }
}

// Every kind's folder, extension, typing and title, and what OK does with a
// typed or picked name.
TEST_F(Load_Save_Windows, TheFileDialogsKinds) {
  struct TCase {
    std::int32_t Kind;
    const char* Folder;
    const char* Extension;
    bool Typing;
    int Title;
  } cases[] = {{1, "maps", ".map", false, 5},          {2, "maps", ".map", true, 7},
               {3, "savedempires", ".emp", false, 9},  {4, "savedempires", ".emp", true, 10},
               {5, "savedempires", ".txt", false, 11}, {6, "savedempires", ".txt", true, 12},
               {7, "gamesetups", ".gsu", false, 13},   {8, "gamesetups", ".gsu", true, 14},
               {9, "scenarios", ".txt", false, 16},    {10, "savedempires", ".stg", false, 19},
               {11, "savedempires", ".stg", true, 20}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    const TLoad_Save_Kind kind = TDC_Dlg_Load_Save_Generic::Kind_Of(c.Kind);
    const std::string folder = c.Kind == 9
                                   ? Path_Settings->Get_Game_Folder("scenarios\\")
                                   : Path_Settings->Get_User_Folder(std::string(c.Folder) + "\\");
    EXPECT_EQ(kind.Folder, folder);
    EXPECT_EQ(kind.Extension, c.Extension);
    EXPECT_EQ(kind.Typing, c.Typing);
    EXPECT_EQ(kind.Title_Entry, c.Title);
    TDC_Dlg_Load_Save_Generic dialog(nullptr, nullptr);
    dialog.Setup(c.Kind, nullptr, nullptr);
    EXPECT_EQ(dialog.f_title, Main_Strings_Text(Sec::DC_Dlg_Load_Save_Generic, c.Title));
    EXPECT_EQ(dialog.f_edit_box->f_editable, c.Typing);
  }
  EXPECT_TRUE(TDC_Dlg_Load_Save_Generic::Kind_Of(12).Folder.empty());
}

// Kind 9 shows the scenarios by name; a map saved under a typed name is
// listed by the loading kind and loads; a list of names is written and read
// back; a missing list or a name that leaves the folder keeps the dialog
// open.
TEST_F(Load_Save_Windows, TheFileDialogListsLoadsAndSaves) {
  TDC_Dlg_Load_Save_Generic scenarios(nullptr, nullptr);
  scenarios.Setup(9, nullptr, nullptr);
  EXPECT_EQ(Items(*scenarios.f_file_list), std::vector<std::string>{"Tutorial"});
  scenarios.f_edit_box->Set_Text("Tutorial");
  EXPECT_TRUE(scenarios.Perform());
  EXPECT_EQ(scenarios.Get_Result().File_Name, "Tutorial");

  TDC_Dlg_Load_Save_Generic save_map(nullptr, nullptr);
  save_map.Setup(2, nullptr, nullptr);
  save_map.f_edit_box->Set_Text("Sector");
  ASSERT_TRUE(save_map.Perform());
  EXPECT_TRUE(fs::exists(User() / "maps" / "sector.map")) << "maps go under lower-cased names";
  TDC_Dlg_Load_Save_Generic load_map(nullptr, nullptr);
  load_map.Setup(1, nullptr, nullptr);
  ASSERT_EQ(Items(*load_map.f_file_list), std::vector<std::string>{"sector.map"});
  load_map.f_file_list->Set_Selected_Index(1);
  load_map.f_file_list->f_on_select("", 1, "sector.map", "");
  EXPECT_TRUE(load_map.Perform());

  const std::vector<std::string> names = {"Able", "Baker"};
  TDC_Dlg_Load_Save_Generic save_names(nullptr, nullptr);
  save_names.Setup(6, nullptr, nullptr, &names);
  save_names.f_edit_box->Set_Text("Crew");
  ASSERT_TRUE(save_names.Perform());
  TDC_Dlg_Load_Save_Generic load_names(nullptr, nullptr);
  load_names.Setup(5, nullptr, nullptr);
  load_names.f_edit_box->Set_Text("Crew.TXT");
  ASSERT_TRUE(load_names.Perform());
  EXPECT_EQ(*load_names.Get_Result().Names, names);
  load_names.f_edit_box->Set_Text("Nobody");
  EXPECT_FALSE(load_names.Perform());

  const std::size_t reports = Reports().size();
  save_names.f_edit_box->Set_Text("..\\..\\Crew");
  EXPECT_FALSE(save_names.Perform());
  EXPECT_EQ(Reports().size(), reports + 1) << "the refusal is told";
  EXPECT_FALSE(fs::exists(Settings_Folder() / "Crew.txt"));
}

}  // namespace
