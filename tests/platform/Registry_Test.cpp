/*
 * Checks a settings store that keeps typed values under backslash-separated keys in a text file.
 * Most tests work through TRegistry: open a key, write values that can be read back at once, and
 * close the key, which saves them and tells whether that worked; a second store on the same path
 * then shows what was kept. The text form is also tested by itself through TRegistry_Keys, which
 * parses and formats without a file. The fixture gives each test its own folder and a path in it.
 * Key and value names match without regard to case throughout.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class Registry_Test : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test programs that run side by side out of each
    // other's folders.
    Folder =
        fs::temp_directory_path() / ("ovx_registry_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that was broken off may have left a folder with the same name.
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    // The folder "orvandel" is not made here, so a store that saves has to create it first.
    Path = (Folder / "orvandel" / "registry.txt").string();
  }
  void TearDown() override { fs::remove_all(Folder); }

  // Puts text on disk behind the store's back. Binary mode keeps CR LF and odd bytes as given, and
  // the unnamed stream closes at the end of its statement, so the file is complete on return.
  void Write_Store(const std::string& text) {
    fs::create_directories(fs::path(Path).parent_path());
    std::ofstream(Path, std::ios::binary) << text;
  }

  fs::path Folder;
  std::string Path;
};

TEST_F(Registry_Test, TypedValuesRoundTripThroughTheFile) {
  // Holds what a format of quoted lines could trip over: quotes, a backslash, a line break inside
  // the value, a tab and bytes that are not valid UTF-8.
  const std::string awkward = "a \"quoted\" \\ path\r\nwith\ttabs and \xE9\x80 bytes";
  {
    TRegistry store(Path);
    ASSERT_TRUE(store.Open_Key("Software\\Brannoch\\Orvandel", true));
    store.Write_String("Text", awkward);
    store.Write_Integer("Low", INT32_MIN);
    store.Write_Integer("High", INT32_MAX);
    store.Write_Bool("Flag", true);
    // -0.1 has no exact binary form and is compared for equality below, so the text must carry
    // enough digits to give back the same double.
    store.Write_Float("Real", -0.1);
    ASSERT_TRUE(store.Close_Key());
  }
  TRegistry store(Path);
  // Without a leading backslash each open goes on from the current key, so three steps reach what
  // one path created. The third is spelled in capitals, yet Current_Path gives the spelling as
  // first written.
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
  // A leading backslash starts from the root, and the path reported or stored is the same as
  // without it.
  ASSERT_TRUE(store.Open_Key("\\Software\\Test", true));
  store.Write_String("Word", "yes");
  store.Write_Integer("Number", 7);
  // The values were written but the key is not closed yet: reads see pending writes. A missing
  // text gives "", so Value_Exists is needed to tell it from a stored empty one.
  EXPECT_EQ(store.Read_String("Nothing"), "");
  EXPECT_FALSE(store.Value_Exists("Nothing"));
  EXPECT_THROW(store.Read_Integer("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Bool("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Float("Nothing"), ERegistry_Error);
  EXPECT_THROW(store.Read_Integer("Word"), ERegistry_Error);
  EXPECT_THROW(store.Read_Float("Number"), ERegistry_Error);
  EXPECT_THROW(store.Read_String("Number"), ERegistry_Error);
  // An integer may be read as a bool, and 7 counts as true; the other mixed reads above raise.
  EXPECT_TRUE(store.Read_Bool("Number"));
}

TEST_F(Registry_Test, MissingKeysAreNotOpenedUnlessCreated) {
  TRegistry store(Path);
  // A failed open must leave no trace, not even an empty file.
  EXPECT_FALSE(store.Open_Key("Software", false));
  EXPECT_FALSE(fs::exists(Path));
  ASSERT_TRUE(store.Open_Key("Software\\A", true));
  ASSERT_TRUE(store.Close_Key());
  // Key_Exists needs no open key. "Software" counts as existing although only "Software\A" was
  // created, because a key brings the keys above it into being.
  EXPECT_TRUE(TRegistry(Path).Key_Exists("software"));
  EXPECT_TRUE(TRegistry(Path).Key_Exists("Software\\a"));
  EXPECT_FALSE(TRegistry(Path).Key_Exists("Software\\B"));
}

TEST_F(Registry_Test, DamagedLinesRaiseOnReadAndLeaveTheRestReadable) {
  // The good line ends in CR LF and still reads as 12. 99999999999 is beyond the 32-bit limit of
  // 2147483647, and 12abc has digits but does not end with them.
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
  // A damaged value keeps its name, so it can be told from a missing one, and raises whichever
  // type is asked for.
  for (const char* name : {"Too Big", "Not A Number", "Bad Real", "Unclosed", "Unknown"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(store.Value_Exists(name));
    EXPECT_THROW(store.Read_Integer(name), ERegistry_Error);
    EXPECT_THROW(store.Read_String(name), ERegistry_Error);
  }
  // A broken heading ends the key before it; otherwise the value below it would land in
  // Software\Game.
  EXPECT_FALSE(store.Value_Exists("Orphan"));
}

// Both stores open the key before either has saved. The second close must therefore add its change
// to what the first one put in the file, not write back the state it saw when it opened.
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
  // Creating a key and writing to it work in memory, so the value reads back. The failure shows
  // only in the result of Close_Key, which callers have to look at.
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Software", true));
  store.Write_Integer("Value", 3);
  EXPECT_EQ(store.Read_Integer("Value"), 3);
  EXPECT_FALSE(store.Close_Key());
}

TEST(Registry_Keys, TheTextFormReadsBackAsItIsWritten) {
  // The heading line is written even when there are no keys, as the case of dropped values shows.
  const std::string head = "; Orvandel settings of this user, one value per line.\n";
  // When a key comes twice its first spelling stays, but a repeated value takes the later name,
  // type and content: "A"=integer:1 followed by "a"=real:2.5 leaves only the second. A key named
  // only as part of a longer path gets no section, while an explicit [Software] does. The last
  // bracket on the line closes a heading, so "a]b" is a whole name.
  const struct {
    const char* what;
    std::string text;
    std::string written;
  } cases[] = {
      {"one key", "[Software\\Game]\n\"A\"=integer:1\n",
       head + "\n[Software\\Game]\n\"A\"=integer:1\n"},
      {"same key and value in another case, CR LF lines",
       "[Software\\Game]\r\n\"A\"=integer:1\r\n[software\\GAME]\r\n\"a\"=real:2.5\r\n",
       head + "\n[Software\\Game]\n\"a\"=real:2.5\n"},
      {"keys above a key have no section of their own",
       "[Software\\Game\\Deep]\n\"B\"=text:\"x\"\n[Software]\n",
       head + "\n[Software\\Game\\Deep]\n\"B\"=text:\"x\"\n\n[Software]\n"},
      {"empty names are skipped", "[\\A\\\\B\\]\n\"C\"=integer:3\n",
       head + "\n[A\\B]\n\"C\"=integer:3\n"},
      {"a bracket inside a name", "[a]b]\n\"D\"=integer:4\n", head + "\n[a]b]\n\"D\"=integer:4\n"},
      {"values without a key are dropped",
       "\"E\"=integer:5\n[]\n\"F\"=integer:6\n[open\n\"G\"=integer:7\n", head},
      {"damaged values keep their names", "[K]\n\"H\"=integer:x\n\"I\"\nno name\n",
       head + "\n[K]\n\"H\"=damaged:\n\"I\"=damaged:\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string written = TRegistry_Keys::Parse(c.text).Format();
    EXPECT_EQ(written, c.written);
    // Writing must settle at once: text that was formatted, parsed and formatted again stays the
    // same, damaged values included.
    EXPECT_EQ(TRegistry_Keys::Parse(written).Format(), written);
  }
  const TRegistry_Keys keys = TRegistry_Keys::Parse("[Software\\Game\\Deep]\n\"B\"=integer:2\n");
  // Keys above a stored key exist by implication, and backslashes at either end do not matter. A
  // path is always taken from the root, so "Game" alone is not found, and the empty path is no
  // key.
  EXPECT_TRUE(keys.Has_Key("SOFTWARE"));
  EXPECT_TRUE(keys.Has_Key("\\software\\game\\"));
  EXPECT_FALSE(keys.Has_Key("Game"));
  EXPECT_FALSE(keys.Has_Key(""));
  EXPECT_EQ(keys.Spelled_Path("software\\GAME\\deep"), "Software\\Game\\Deep");
  // The pointer is null for a missing value, so it is checked before it is used.
  ASSERT_NE(keys.Find_Value("Software\\Game\\Deep", "b"), nullptr);
  EXPECT_EQ(keys.Find_Value("Software\\Game\\Deep", "b")->Integer, 2);
  // A value belongs to its own key only; the search does not go down into "Deep".
  EXPECT_EQ(keys.Find_Value("Software\\Game", "B"), nullptr);
}

// A store of 20,000 keys is read once, in time linear in its size; every key
// and value is found by its names.
TEST_F(Registry_Test, ALargeStoreIsReadWholeAndFoundByName) {
  std::string text;
  for (int n = 1; n <= 20000; ++n)
    text += "[Software\\Many\\Key " + std::to_string(n) +
            "]\n\"Value\"=integer:" + std::to_string(n) + "\n\"Name\"=text:\"key " +
            std::to_string(n) + "\"\n";
  Write_Store(text);
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("software\\many\\KEY 19999", false));
  EXPECT_EQ(store.Read_Integer("value"), 19999);
  EXPECT_EQ(store.Read_String("NAME"), "key 19999");
  // Changing one value makes the store save the whole file, so the checks below look at the
  // changed key and at the first and last ones too.
  store.Write_Integer("Value", -1);
  ASSERT_TRUE(store.Close_Key());
  std::ifstream in(Path, std::ios::binary);
  // The file is parsed directly here, so the result shows what is on disk and not what a store
  // holds in memory.
  const TRegistry_Keys stored = TRegistry_Keys::Parse(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  EXPECT_EQ(stored.Find_Value("Software\\Many\\Key 19999", "Value")->Integer, -1);
  EXPECT_EQ(stored.Find_Value("Software\\Many\\Key 1", "Value")->Integer, 1);
  EXPECT_EQ(stored.Find_Value("Software\\Many\\Key 20000", "Name")->Text, "key 20000");
}

// The file is shared by every store on it and read again only after a change,
// which shows at the next open even when it comes within one tick of the file
// times and keeps the file's size.
TEST_F(Registry_Test, ChangesOnDiskShowAtTheNextOpen) {
  Write_Store("[Game]\n\"Value\"=integer:1\n");
  TRegistry store(Path);
  ASSERT_TRUE(store.Open_Key("Game", false));
  EXPECT_EQ(store.Read_Integer("Value"), 1);
  // Only one digit changes and the file is rewritten in place, so neither its size nor its inode
  // gives the change away.
  Write_Store("[Game]\n\"Value\"=integer:2\n");
  // The leading backslash is needed because "Game" is already open; without it the store would
  // look for Game\Game.
  ASSERT_TRUE(store.Open_Key("\\Game", false));
  EXPECT_EQ(store.Read_Integer("Value"), 2);
  TRegistry other(Path);
  ASSERT_TRUE(other.Open_Key("Game", false));
  EXPECT_EQ(other.Read_Integer("Value"), 2);
}

// Closing a key whose writes leave every value as stored writes nothing.
TEST_F(Registry_Test, WritingWhatIsStoredLeavesTheFileAlone) {
  // Returns the file's inode number. A save puts a new file in place of the old one, so the same
  // number means that nothing was written.
  const auto write = [&](int value) {
    TRegistry store(Path);
    EXPECT_TRUE(store.Open_Key("Software\\Game", true));
    store.Write_Integer("Value", value);
    store.Write_String("Text", "same");
    EXPECT_TRUE(store.Close_Key());
    struct stat status {};
    EXPECT_EQ(::stat(Path.c_str(), &status), 0);
    return status.st_ino;
  };
  const ino_t first = write(1);
  EXPECT_EQ(write(1), first) << "not written again";
  EXPECT_NE(write(2), first) << "replaced by a new file";
}

// A store file that is a pipe, a device or too large is reported, reads as
// empty and is never replaced: the user's file stays as it is.
TEST_F(Registry_Test, AnUnreadableStoreFileIsReportedAndNeverWrittenOver) {
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a store
  // that read before checking the file's type and size would hang on these.
  const auto make_pipe = [&] { ASSERT_EQ(::mkfifo(Path.c_str(), 0644), 0); };
  const auto make_device_link = [&] { fs::create_symlink("/dev/zero", Path); };
  const auto make_huge = [&] {
    std::ofstream(Path).close();
    // The file is stretched to one byte over the limit without writing its content.
    fs::resize_file(Path, TRegistry::File_Size_Limit + 1);
  };
  const auto make_folder = [&] { fs::create_directories(Path); };
  const struct {
    const char* what;
    std::function<void()> make;
    Game_Files::Read_Refusal why;
  } cases[] = {
      {"pipe", make_pipe, Game_Files::Read_Refusal::Not_A_File},
      {"link to /dev/zero", make_device_link, Game_Files::Read_Refusal::Not_A_File},
      {"larger than the limit", make_huge, Game_Files::Read_Refusal::Too_Large},
      {"folder", make_folder, Game_Files::Read_Refusal::Not_A_File},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the last case made, since these helpers need the path to be free. Removing a
    // link does not touch its target.
    fs::remove_all(Folder / "orvandel");
    fs::create_directories(Folder / "orvandel");
    c.make();
    // symlink_status looks at the link itself, so a link replaced by an ordinary file would show
    // in the comparison below.
    const auto before = fs::symlink_status(Path);
    TRegistry store(Path);
    EXPECT_EQ(store.Refusal(), c.why);
    EXPECT_FALSE(store.Key_Exists("Software"));
    // The store still works in memory after a refusal, and only the close reports that nothing was
    // saved.
    ASSERT_TRUE(store.Open_Key("Software", true));
    store.Write_Integer("Value", 1);
    EXPECT_FALSE(store.Close_Key());
    EXPECT_EQ(fs::symlink_status(Path).type(), before.type());
    // True only for the oversized file, whose length must still be the limit plus one.
    if (fs::is_regular_file(fs::symlink_status(Path))) {
      EXPECT_EQ(fs::file_size(Path), std::uintmax_t(TRegistry::File_Size_Limit + 1));
    }
  }
}

TEST_F(Registry_Test, TheStoreLivesInTheUsersConfigurationFolder) {
  const char* old_config = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because setenv may make the pointer from getenv invalid. After that the
  // pointer only tells whether the variable was set at all.
  const std::string saved = old_config ? old_config : "";
  ::setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
  EXPECT_EQ(Registry_File_Path(), Path);
  ::setenv("XDG_CONFIG_HOME", "relative/folder", 1);
  ::setenv("HOME", Folder.c_str(), 1);
  // A relative XDG_CONFIG_HOME is ignored, and the path falls back to .config under HOME.
  EXPECT_EQ(Registry_File_Path(), (Folder / ".config" / "orvandel" / "registry.txt").string());
  if (old_config)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
