// The command line over a root folder of its own (the run folder's content
// linked in, the program linked two folders below): game data that do not
// load end in a report and a failing exit, and of two game types with the
// same name the one whose folder comes last is used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "mapwright/Mapwright_Run.h"
#include "utilities/mapwright/Map_Compiler.h"

namespace {

namespace fs = std::filesystem;

void Write_Game_Type(const fs::path& folder, const std::string& name) {
  fs::create_directories(folder / "data");
  std::ofstream(folder / "Mod_Definition.txt", std::ios::binary)
      << "// A test game type.\r\n*BEGIN*\r\n\r\n\r\nName := " << name
      << "\r\nDescription := Test.\r\nPicture := T.bmp\r\nList Standard Empires := True\r\n"
         "Own Inventory Layouts := False\r\n\r\n*END*\r\n\r\n";
}

// A root of its own: every entry of the run folder linked, but the game
// types are the test's, and the program is a link two folders down.
class Mapwright_Own_Root : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::path(OVX_RUN_DIR).parent_path() / "tests" /
             ("mapwright_root_" + std::to_string(::getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "utilities" / "mapwright");
    for (const fs::directory_entry& entry : fs::directory_iterator(OVX_RUN_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name != "gametypes" && name != "utilities")
        fs::create_symlink(entry.path(), m_root / name);
    }
    std::error_code error;
    fs::create_hard_link(Mapwright_Run::Program_Folder() / "Mapwright", Program(), error);
    if (error) fs::copy_file(Mapwright_Run::Program_Folder() / "Mapwright", Program());
    Write_Game_Type(m_root / "gametypes" / "first", "Twin");
    Write_Game_Type(m_root / "gametypes" / "second", "Twin");
    // The later folder's formulas are broken.
    std::ofstream(m_root / "gametypes" / "second" / "data" / "Formulas.txt", std::ios::binary)
        << "// Broken.\r\n*BEGIN*\r\n\r\n\r\nName := Broken\r\nFormula := (((\r\n\r\n*END*\r\n\r\n";
    m_map = Mapwright_Run::Write_Map("solo.txt", {Mapwright_Run::System_Lines("Solo", 5, 5, 0)});
  }
  void TearDown() override { fs::remove_all(m_root); }

  fs::path Program() const { return m_root / "utilities" / "mapwright" / "Mapwright"; }

  fs::path m_root, m_map;
};

TEST_F(Mapwright_Own_Root, GameDataThatDoNotLoadEndInAReport) {
  const Mapwright_Run::TResult result = Mapwright_Run::Run(m_map.string(), "twin", Program());
  EXPECT_EQ(result.Exit_Code, 1);
  ASSERT_GT(result.Lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(result.Lines.begin(), result.Lines.begin() + 4),
            (std::vector<std::string>{"The map was not compiled.", std::string(58, '='),
                                      "Text map: " + m_map.string(), ""}));
  EXPECT_FALSE(fs::exists(Program().parent_path() / "solo.map"));
}

// A game type named on the command line must be one of the game types
// folder's: any other name (a path out of the folder, a path from the root,
// an unknown name) compiles nothing and says so. Without a name, and no
// default game type there, the root folder's data are used.
TEST_F(Mapwright_Own_Root, AGameTypeNotListedIsRefusedByName) {
  const std::string folder = (m_root / "gametypes").string() + "/";
  for (const char* name : {"Nowhere", "../../outside/X", "/etc", "first", "Twin/"}) {
    SCOPED_TRACE(name);
    const Mapwright_Run::TResult result = Mapwright_Run::Run(m_map.string(), name, Program());
    EXPECT_EQ(result.Exit_Code, 2);
    const std::vector<std::string> lines = {
        "No game type in the folder " + folder + " is named \"" + name + "\".",
        "The game types there are: Twin."};
    EXPECT_EQ(result.Lines, lines);
    EXPECT_EQ(result.Errors, lines[0] + "\nThe whole report is in " +
                                 (Program().parent_path() / "Mapwright_Result.txt").string() +
                                 ".\n");
    EXPECT_FALSE(fs::exists(Program().parent_path() / "solo.map"));
  }
  const Mapwright_Run::TResult result = Mapwright_Run::Run(m_map.string(), "", Program());
  EXPECT_EQ(result.Exit_Code, 0);
  EXPECT_EQ(result.Lines,
            std::vector<std::string>{"Compiled map written: " +
                                     (Program().parent_path() / "solo.map").string()});
}

// Two folders of one display name give one entry; without the default game
// type the first name is preselected.
TEST_F(Mapwright_Own_Root, TheGameTypeListNamesEachTypeOnce) {
  Write_Game_Type(m_root / "gametypes" / "third", "Alpine");
  TMap_Compiler Compiler(Program().parent_path().string() + "\\");
  EXPECT_EQ(Compiler.Get_Combo_Names(), (std::vector<std::string>{"Alpine", "Twin"}));
  EXPECT_EQ(Compiler.Get_Default_Combo_Index(), 0);
}

// Without a writable program folder the compiled map and the result go to
// the user-files folder. (The superuser writes anywhere: nothing to test.)
TEST_F(Mapwright_Own_Root, AnUnwritableProgramFolderSendsTheFilesToTheUserFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser can write to any folder";
  const fs::path share = m_root / "share";
  const char* old_share = std::getenv("XDG_DATA_HOME");
  const std::string kept = old_share ? old_share : "";
  ::setenv("XDG_DATA_HOME", share.c_str(), 1);
  fs::permissions(Program().parent_path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Mapwright_Run::Run(m_map.string(), "", Program());
  fs::permissions(Program().parent_path(), fs::perms::owner_write, fs::perm_options::add);
  if (old_share)
    ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Mapwright_Run::Read_Lines(share / "orvandel" / "Mapwright_Result.txt"),
            std::vector<std::string>{"Compiled map written: " +
                                     (share / "orvandel" / "solo.map").string()});
  EXPECT_TRUE(fs::exists(share / "orvandel" / "solo.map"));
}

}  // namespace
