// Emptying the temporary folder: only the files the game names itself go.
#include "turn/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/Path_Settings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh user folder with an empty Temp folder in it and points the global
// Path_Settings there, because Empty_Temp_Folder takes no argument and finds its folder through
// that global.
class TempFolder_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ovx-temp-XXXXXX";
    // mkdtemp replaces the X's in place and creates the folder, so the pattern has to be a
    // writable array.
    m_user = mkdtemp(pattern);
    fs::create_directories(m_user + "/Temp");
    Path_Settings = std::make_unique<TPath_Settings>();
    Path_Settings->Set_User_Files_Folder(m_user + "\\");
  }
  void TearDown() override {
    Path_Settings.reset();
    fs::remove_all(m_user);
  }
  fs::path Temp(const std::string& name) const { return fs::path(m_user) / "Temp" / name; }

  std::string m_user;
};

TEST_F(TempFolder_Test, OnlyTheGamesOwnTemporaryFilesAreDeleted) {
  const struct {
    const char* name;
    bool deleted;
  } cases[] = {
      {"temp_1.dat", true},      {"TEMP_12.DAT", true},          {"temp_2_17.dat", true},
      {"temp_-1_3.dat", true},   {"GameSetup.dat", true},        {"currEMP.dat", true},
      {"3.emp", true},           {"My Game_lastturn.gam", true}, {"notes.txt", false},
      {"temp_.dat", false},      {"temp_1_2_3.dat", false},      {"temp_x.dat", false},
      {"temp_1.dat.bak", false}, {"temp_1.datx", false},         {"3a.emp", false},
      {".emp", false},           {"My Game.gam", false},         {"GameSetup.dat.old", false},
      {"photo.jpg", false},
  };
  for (const auto& c : cases) std::ofstream(Temp(c.name)) << "x";
  // A folder whose name fits the pattern of a deletable file: it has to survive the same call that
  // deletes temp_1.dat.
  fs::create_directories(Temp("temp_9.dat"));
  Empty_Temp_Folder();
  for (const auto& c : cases) EXPECT_EQ(!fs::exists(Temp(c.name)), c.deleted) << c.name;
  EXPECT_TRUE(fs::is_directory(Temp("temp_9.dat"))) << "folders stay";
}

TEST_F(TempFolder_Test, NothingHappensWithoutPathSettingsOrATempFolder) {
  std::ofstream(Temp("temp_1.dat")) << "x";
  // The file stays on disk while the settings that lead to it go, so its survival shows that
  // nothing was emptied.
  Path_Settings.reset();
  Empty_Temp_Folder();
  EXPECT_TRUE(fs::exists(Temp("temp_1.dat")));
  Path_Settings = std::make_unique<TPath_Settings>();
  // No folder of this name was created, so there is no Temp folder to go through and the call must
  // return without throwing.
  Path_Settings->Set_User_Files_Folder(m_user + "\\missing\\");
  EXPECT_NO_THROW(Empty_Temp_Folder());
}

}  // namespace
