#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class Registry_Test : public testing::Test {
 protected:
  void SetUp() override {
    Folder =
        fs::temp_directory_path() / ("ovx_registry_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Path = (Folder / "orvandel" / "registry.txt").string();
  }
  void TearDown() override { fs::remove_all(Folder); }

  void Write_Store(const std::string& text) {
    fs::create_directories(fs::path(Path).parent_path());
    std::ofstream(Path, std::ios::binary) << text;
  }

  fs::path Folder;
  std::string Path;
};

TEST_F(Registry_Test, TypedValuesRoundTripThroughTheFile) {
  const std::string awkward = "a \"quoted\" \\ path\r\nwith\ttabs and \xE9\x80 bytes";
  {
    TRegistry store(Path);
    ASSERT_TRUE(store.Open_Key("Software\\Brannoch\\Orvandel", true));
    store.Write_String("Text", awkward);
    store.Write_Integer("Low", INT32_MIN);
    store.Write_Integer("High", INT32_MAX);
    store.Write_Bool("Flag", true);
    store.Write_Float("Real", -0.1);
    ASSERT_TRUE(store.Close_Key());
  }
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Software", false));
  ASSERT_TRUE(store.Open_Key("Brannoch", false));
  ASSERT_TRUE(store.Open_Key("ORVANDEL", false));
  EXPECT_EQ(store.Current_Path(), "Software\\Brannoch\\Orvandel");
  EXPECT_EQ(store.Read_String("text"), awkward);
  EXPECT_EQ(store.Read_Integer("Low"), INT32_MIN);
  EXPECT_EQ(store.Read_Integer("High"), INT32_MAX);
  EXPECT_TRUE(store.Read_Bool("Flag"));
  EXPECT_EQ(store.Read_Float("Real"), -0.1);
}

TEST_F(Registry_Test, MissingTextReadsEmptyWhileMissingOrMistypedNumbersRaise) {
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("\\Software\\Test", true));
  store.Write_String("Word", "yes");
  store.Write_Integer("Number", 7);
  EXPECT_EQ(store.Read_String("Nothing"), "");
  EXPECT_FALSE(store.Value_Exists("Nothing"));
  EXPECT_THROW(store.Read_Integer("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Bool("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Float("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Integer("Word"), ERegistry_Error);
  EXPECT_THROW(store.Read_Float("Number"), ERegistry_Error);
  EXPECT_THROW(store.Read_String("Number"), ERegistry_Error);
  EXPECT_TRUE(store.Read_Bool("Number"));
}

TEST_F(Registry_Test, MissingKeysAreNotOpenedUnlessCreated) {
  TRegistry store(Path);
  EXPECT_FALSE(store.Open_Key("Software", false));
  EXPECT_FALSE(fs::exists(Path));
  ASSERT_TRUE(store.Open_Key("Software\\A", true));
  ASSERT_TRUE(store.Close_Key());
  EXPECT_TRUE(TRegistry(Path).Key_Exists("software"));
  EXPECT_TRUE(TRegistry(Path).Key_Exists("Software\\a"));
  EXPECT_FALSE(TRegistry(Path).Key_Exists("Software\\B"));
}

TEST_F(Registry_Test, DamagedLinesRaiseOnReadAndLeaveTheRestReadable) {
  Write_Store(
      "[Software\\Game]\n"
      "\"Good\"=integer:12\r\n"
      "\"Too Big\"=integer:99999999999\n"
      "\"Not A Number\"=integer:12abc\n"
      "\"Bad Real\"=real:\n"
      "\"Unclosed\"=text:\"abc\n"
      "\"Unknown\"=colour:red\n"
      "garbage without a name\n"
      "[unclosed section\n"
      "\"Orphan\"=integer:1\n");
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Software\\Game", false));
  EXPECT_EQ(store.Read_Integer("Good"), 12);
  for (const char* name : {"Too Big", "Not A Number", "Bad Real", "Unclosed", "Unknown"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(store.Value_Exists(name));
    EXPECT_THROW(store.Read_Integer(name), ERegistry_Error);
    EXPECT_THROW(store.Read_String(name), ERegistry_Error);
  }
  EXPECT_FALSE(store.Value_Exists("Orphan"));
}

TEST_F(Registry_Test, TwoStoresKeepEachOthersWrites) {
  TRegistry first(Path), second(Path);
  ASSERT_TRUE(first.Open_Key("Software\\Game", true));
  ASSERT_TRUE(second.Open_Key("Software\\Game", true));
  first.Write_Integer("One", 1);
  second.Write_Integer("Two", 2);
  ASSERT_TRUE(first.Close_Key());
  ASSERT_TRUE(second.Close_Key());
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Software\\Game", false));
  EXPECT_EQ(store.Read_Integer("One"), 1);
  EXPECT_EQ(store.Read_Integer("Two"), 2);
}

TEST_F(Registry_Test, AnUnwritableFolderFailsTheWriteWithoutRaising) {
  // A file where the folder should be: nothing can be created under it.
  std::ofstream(Folder / "orvandel") << "in the way";
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Software", true));
  store.Write_Integer("Value", 3);
  EXPECT_EQ(store.Read_Integer("Value"), 3);
  EXPECT_FALSE(store.Close_Key());
}

TEST_F(Registry_Test, TheStoreLivesInTheUsersConfigurationFolder) {
  const char* old_config = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old_config ? old_config : "";
  ::setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
  EXPECT_EQ(Registry_File_Path(), Path);
  ::setenv("XDG_CONFIG_HOME", "relative/folder", 1);
  ::setenv("HOME", Folder.c_str(), 1);
  EXPECT_EQ(Registry_File_Path(), (Folder / ".config" / "orvandel" / "registry.txt").string());
  if (old_config)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
