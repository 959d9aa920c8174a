/*
 * Runs the game's file functions on a temporary folder tree and on plain strings, comparing what
 * they answer with what std::filesystem shows on disk. Each fixture test gets a new tree in SetUp,
 * asks for files by game paths with backslashes and free letter case, and has the tree removed in
 * TearDown. Tests also change the tree directly, so that the functions must look at the disk and
 * not at what they saw before. Reads, copies and replacements are tried on links, pipes and
 * oversized files too, and the last tests check masks, relative paths and text encoding without
 * the tree.
 */
#include "platform/Game_Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/Text_Encoding.h"

namespace fs = std::filesystem;
using namespace Game_Files;

namespace {

// A small tree on disk whose names use mixed letter case.
class Game_Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to the literal, because mkdtemp writes the chosen name over the
    // X's.
    char pattern[] = "/tmp/ovx-files-XXXXXX";
    root_ = mkdtemp(pattern);
    // Five bytes, a length the size and read-limit tests rely on.
    Make("Data/settings.txt", "12345");
    Make("Data/Formulas.TXT", "");
    Make("Pictures/UI/Dlg_List.BMP", "");
    Make("empires/Alpha/alpha_flag_set.bmp", "");
    Make("empires/readme.txt", "");
    fs::create_directories(root_ + "/empires/beta");
  }
  // remove_all deletes a link itself and does not follow it, so links a test made to places
  // outside the tree do no harm here.
  void TearDown() override { fs::remove_all(root_); }

  // The stream is a temporary and closes at the end of its statement, so the content is on disk
  // when Make returns.
  void Make(const std::string& relative, const std::string& content) {
    fs::create_directories(fs::path(root_ + "/" + relative).parent_path());
    std::ofstream(root_ + "/" + relative) << content;
  }
  // A game path below the tree.
  std::string Game(const std::string& relative) const { return root_ + "\\" + relative; }

  std::string root_;
};

// Parts that exist take their real case, and from the first missing one on the given text is kept,
// as in NewFolder/Made.txt. A trailing separator and a ".." step stay in the result.
TEST_F(Game_Files_Test, ResolvesEveryComponentWhateverTheLetterCase) {
  const struct {
    const char* asked;
    const char* real;
  } cases[] = {
      {"data\\settings.txt", "/Data/settings.txt"},
      {"DATA\\SETTINGS.TXT", "/Data/settings.txt"},
      {"dAtA/Settings.Txt", "/Data/settings.txt"},
      {"pictures\\ui\\dlg_list.bmp", "/Pictures/UI/Dlg_List.BMP"},
      {"PICTURES\\Ui\\", "/Pictures/UI/"},
      {"data\\NewFolder\\Made.txt", "/Data/NewFolder/Made.txt"},
      {"data\\..\\EMPIRES\\ALPHA", "/Data/../empires/Alpha"},
  };
  for (const auto& c : cases) EXPECT_EQ(Real_Path(Game(c.asked)), root_ + c.real) << c.asked;
}

// A path a message shows: the real one, "/" only, and Windows-1252 like the
// text around it (a name made on disk in UTF-8 comes back as one byte).
TEST_F(Game_Files_Test, AShownPathIsTheRealOneInTheGamesEncoding) {
  // The same letter in two encodings: C3 A4 in UTF-8 on disk, and the single byte E4 in
  // Windows-1252 in the path asked for and the one shown.
  Make("Data/K\xC3\xA4rn.gam", "");
  const std::string shown = Shown_Path(Game("data\\k\xE4rn.gam"));
  EXPECT_EQ(shown, root_ + "/Data/K\xE4rn.gam");
  EXPECT_EQ(shown.find('\\'), std::string::npos);
  EXPECT_EQ(Shown_Path(Game("DATA\\Later\\New.gam")), root_ + "/Data/Later/New.gam")
      << "a file not made yet keeps the name given";
}

TEST_F(Game_Files_Test, ExistsAndSizeTellFilesFromFolders) {
  EXPECT_TRUE(File_Exists(Game("DATA\\SETTINGS.TXT")));
  EXPECT_FALSE(Folder_Exists(Game("DATA\\SETTINGS.TXT")));
  EXPECT_TRUE(Folder_Exists(Game("data\\")));
  EXPECT_FALSE(File_Exists(Game("data")));
  // A path that goes on below a file is simply not there, the same answer as for a missing folder.
  EXPECT_FALSE(File_Exists(Game("data\\settings.txt\\x")));
  EXPECT_FALSE(File_Exists(Game("nothing\\settings.txt")));
  EXPECT_EQ(File_Size(Game("Data\\Settings.txt")), 5);
  EXPECT_EQ(File_Size(Game("data\\missing.txt")), -1);
  // A folder has no size and answers -1 like a missing file, whereas an empty file would give 0.
  EXPECT_EQ(File_Size(Game("data")), -1);
}

TEST_F(Game_Files_Test, ChangesAreSeenAtTheNextCallWhoeverMakesThem) {
  EXPECT_FALSE(File_Exists(Game("data\\later.txt")));
  Make("Data/Later.txt", "");  // behind the layer's back
  EXPECT_TRUE(File_Exists(Game("data\\later.txt")));
  fs::remove(root_ + "/Data/Later.txt");
  EXPECT_FALSE(File_Exists(Game("data\\later.txt")));
  // Now the folders themselves go and come back in another case, so the whole path and not just
  // the last name has to be looked up again.
  fs::remove_all(root_ + "/Pictures");
  EXPECT_FALSE(File_Exists(Game("pictures\\ui\\dlg_list.bmp")));
  Make("pictures/ui/dlg_list.bmp", "");
  EXPECT_EQ(Real_Path(Game("Pictures\\UI\\Dlg_List.bmp")), root_ + "/pictures/ui/dlg_list.bmp");
}

// Names of the same letters in one folder: the exact name wins, else the
// least real name, and that stays so as they go one by one.
TEST_F(Game_Files_Test, NamesOfTheSameLettersResolveToTheLeastThatRemains) {
  // Capitals sort before small letters by byte value, so the order from the least is TWIN.txt,
  // Twin.txt, twin.txt.
  for (const char* name : {"twin.txt", "Twin.txt", "TWIN.txt"})
    Make(std::string("Data/") + name, "");
  const struct {
    const char* removed;  // before the look-ups, behind the layer's back
    const char* folded;   // what "data\\tWiN.tXt" finds
    const char* exact;    // what "data\\twin.txt" finds
  } steps[] = {
      {nullptr, "/Data/TWIN.txt", "/Data/twin.txt"},
      {"TWIN.txt", "/Data/Twin.txt", "/Data/twin.txt"},
      {"twin.txt", "/Data/Twin.txt", "/Data/Twin.txt"},
  };
  // The steps build on one another, since a removed file stays away. Without TWIN.txt the folded
  // look-up moves on to Twin.txt; without twin.txt the exact one has to fall back to it as well.
  for (const auto& step : steps) {
    if (step.removed) fs::remove(root_ + "/Data/" + step.removed);
    EXPECT_EQ(Real_Path(Game("data\\tWiN.tXt")), root_ + step.folded) << step.folded;
    EXPECT_EQ(Real_Path(Game("data\\twin.txt")), root_ + step.exact) << step.exact;
  }
  fs::remove(root_ + "/Data/Twin.txt");
  EXPECT_FALSE(File_Exists(Game("data\\twin.txt")));
}

TEST_F(Game_Files_Test, NamesWeCreateKeepTheirCase) {
  // Makes both folders in one call. The later paths say savegame and must find this SAVEGAME
  // rather than make a second folder.
  ASSERT_TRUE(Create_Folder(Game("SAVEGAME\\Sub")));
  EXPECT_TRUE(fs::is_directory(root_ + "/SAVEGAME/Sub"));
  EXPECT_TRUE(Create_Folder(Game("savegame\\sub")));  // exists already
  ASSERT_TRUE(Copy_File(Game("data\\SETTINGS.txt"), Game("savegame\\Copy.DAT"), false));
  EXPECT_TRUE(fs::exists(root_ + "/SAVEGAME/Copy.DAT"));
  // Refused because copy.dat is the existing Copy.DAT under another case and overwriting is off;
  // the next call turns it on and succeeds.
  EXPECT_FALSE(Copy_File(Game("data\\settings.txt"), Game("savegame\\copy.dat"), false));
  EXPECT_TRUE(Copy_File(Game("data\\settings.txt"), Game("savegame\\copy.dat"), true));
  EXPECT_FALSE(Copy_File(Game("data\\none.txt"), Game("savegame\\x.dat"), true));
  // The source is found whatever its case, while the new name is written as given, Moved.dat.
  ASSERT_TRUE(Rename_File(Game("savegame\\copy.dat"), Game("savegame\\Moved.dat")));
  EXPECT_TRUE(fs::exists(root_ + "/SAVEGAME/Moved.dat"));
  EXPECT_FALSE(Delete_File(Game("savegame\\sub")));  // files only
  EXPECT_TRUE(Delete_File(Game("SaveGame\\MOVED.DAT")));
  EXPECT_FALSE(File_Exists(Game("savegame\\moved.dat")));
}

TEST_F(Game_Files_Test, WindowsTextsBecomeUtf8NamesOnDisk) {
  // E9 becomes C3 A9 on disk and 80, the euro sign, becomes E2 82 AC.
  const std::string name = "Caf\xE9 \x80.txt";  // Windows-1252
  ASSERT_TRUE(Copy_File(Game("data\\settings.txt"), Game("data\\" + name), false));
  EXPECT_TRUE(fs::exists(root_ + "/Data/Caf\xC3\xA9 \xE2\x82\xAC.txt"));
  // The capital C9 must find the small E9, so case is folded beyond the ASCII letters.
  EXPECT_TRUE(File_Exists(Game("data\\CAF\xC9 \x80.TXT")));
  // The listing turns the name back into Windows-1252, so it can be handed to the other functions
  // again.
  const auto names = List_Folder(Game("data\\"), "caf*", Entry_Kind::Files, 5000);
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(Game_Files_Test, ListsByMaskKindAndCap) {
  const auto list = [&](const char* folder, const char* mask, Entry_Kind kind, int cap) {
    return List_Folder(Game(folder), mask, kind, cap);
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(list("data", "*.txt", Entry_Kind::Files, 5000), (V{"Formulas.TXT", "settings.txt"}));
  EXPECT_EQ(list("DATA\\", "S*.TXT", Entry_Kind::Any, 5000), V{"settings.txt"});
  EXPECT_EQ(list("empires", "*.*", Entry_Kind::Any, 5000), (V{"Alpha", "beta", "readme.txt"}));
  EXPECT_EQ(list("empires", "*.*", Entry_Kind::Folders, 5000), (V{"Alpha", "beta"}));
  EXPECT_EQ(list("empires", "*.*", Entry_Kind::Files, 5000), V{"readme.txt"});
  // "." and ".." count against the cap when the mask matches them.
  EXPECT_EQ(list("empires", "*.*", Entry_Kind::Any, 3), V{"Alpha"});
  // The mask does not match the dot entries, so a cap of 1 is still free for readme.txt.
  EXPECT_EQ(list("empires", "*.txt", Entry_Kind::Any, 1), V{"readme.txt"});
  // Entries of the wrong kind still count.
  EXPECT_EQ(list("empires", "*.*", Entry_Kind::Files, 4), V{});
  EXPECT_EQ(list("missing", "*.*", Entry_Kind::Any, 5000), V{});
}

// Only regular files (or links to them) are read, and never more than the
// limit: pipes, devices and huge files are refused at once, never waited on.
TEST_F(Game_Files_Test, WholeFilesAreReadOnlyFromRegularFilesWithinTheLimit) {
  // An ordinary open for reading on a pipe waits for a writer, and none ever comes here, so a
  // wrong order of checks would hang the test.
  ASSERT_EQ(::mkfifo((root_ + "/pipe.txt").c_str(), 0644), 0);
  fs::create_symlink(root_ + "/Data/settings.txt", root_ + "/link.txt");
  fs::create_symlink("/dev/zero", root_ + "/zero.txt");
  std::ofstream(root_ + "/huge.txt").close();
  fs::resize_file(root_ + "/huge.txt", std::uintmax_t(3) << 30);  // sparse: takes no room
  // The limit itself is still allowed: five bytes pass with 5 and fail with 4, and an empty file
  // passes with 0.
  const struct {
    std::string path;
    std::int64_t limit;
    Read_Refusal why;
    const char* bytes;
  } cases[] = {
      {root_ + "/Data/settings.txt", Whole_File_Limit, Read_Refusal::None, "12345"},
      {root_ + "/Data/settings.txt", 5, Read_Refusal::None, "12345"},
      {root_ + "/Data/settings.txt", 4, Read_Refusal::Too_Large, ""},
      {root_ + "/Data/Formulas.TXT", 0, Read_Refusal::None, ""},
      {root_ + "/link.txt", Whole_File_Limit, Read_Refusal::None, "12345"},
      {root_ + "/pipe.txt", Whole_File_Limit, Read_Refusal::Not_A_File, ""},
      {root_ + "/zero.txt", Whole_File_Limit, Read_Refusal::Not_A_File, ""},
      {root_ + "/Data", Whole_File_Limit, Read_Refusal::Not_A_File, ""},
      {root_ + "/huge.txt", Whole_File_Limit, Read_Refusal::Too_Large, ""},
      {root_ + "/missing.txt", Whole_File_Limit, Read_Refusal::Missing, ""},
      {root_ + "/Data/settings.txt/x", Whole_File_Limit, Read_Refusal::Missing, ""},
      // Its size says 0, but it gives more than the limit as it is read.
      {"/proc/self/status", 16, Read_Refusal::Too_Large, ""},
  };
  for (const auto& c : cases) {
    // Starts with other text, so that a refusal which left the old content in place would show.
    std::string bytes = "old";
    EXPECT_EQ(Read_Whole_File(c.path, bytes, c.limit), c.why) << c.path << " " << c.limit;
    EXPECT_EQ(bytes, c.bytes) << c.path << " " << c.limit;
  }
  std::string status;
  EXPECT_EQ(Read_Whole_File("/proc/self/status", status), Read_Refusal::None);
  EXPECT_NE(status.find("Pid:"), std::string::npos);
  EXPECT_FALSE(Copy_File(Game("pipe.txt"), Game("data\\piped.txt"), true));
  Read_Refusal why = Read_Refusal::None;
  // Flags for writing and truncating do not change the answer: -1 with the reason, and the pipe
  // still stands.
  EXPECT_EQ(Open_Regular_File(root_ + "/pipe.txt", O_RDWR | O_TRUNC, why), -1);
  EXPECT_EQ(why, Read_Refusal::Not_A_File);
  EXPECT_TRUE(fs::is_fifo(root_ + "/pipe.txt"));
}

// Where links are refused, a link is never read through, a file is never
// written through one and no link is ever replaced: the file it names and the
// link stay as they are. A replacement takes effect only once committed.
TEST_F(Game_Files_Test, ReplacementsAndCopiesNeverGoThroughALink) {
  const std::string outside = root_ + "/outside.txt";
  const std::string link = root_ + "/Data/link.txt";
  std::ofstream(outside) << "outside";
  fs::create_symlink(outside, link);
  // Ignores the result, so a file that cannot be read shows up as empty text in the comparison.
  const auto bytes_of = [](const std::string& path) {
    std::string bytes;
    Read_Whole_File(path, bytes);
    return bytes;
  };
  // Looks for names with the mark of an unfinished write; a dropped or refused replacement must
  // leave none in the folder.
  const auto leftovers = [&] {
    return List_Folder(Game("data\\"), std::string("*") + Unfinished_Write_Mark + "*",
                       Entry_Kind::Any, 5000);
  };
  std::string bytes = "old";
  EXPECT_EQ(Read_Whole_File(link, bytes, Whole_File_Limit, Links::Refused), Read_Refusal::Link);
  EXPECT_EQ(bytes, "");
  {
    // The link is noticed when the object is made, and from then on both Write and Commit fail.
    TFile_Replacement through(link);
    EXPECT_EQ(through.Refusal(), Write_Refusal::Link);
    EXPECT_FALSE(through.Write("x", 1));
    EXPECT_FALSE(through.Commit());
  }
  // A link is refused as the target even with overwriting on, and as the source in the next call,
  // which must not leave a partly made copy.
  EXPECT_FALSE(Copy_File(Game("data\\settings.txt"), Game("data\\link.txt"), true));
  EXPECT_FALSE(Copy_File(Game("data\\link.txt"), Game("data\\copied.txt"), true));
  EXPECT_FALSE(fs::exists(root_ + "/Data/copied.txt"));
  {
    // The place is a regular file when the replacement opens and a link when it commits, so Commit
    // has to look again and not trust the first check.
    TFile_Replacement raced(root_ + "/Data/settings.txt");
    ASSERT_TRUE(raced.Write("raced", 5));
    fs::rename(root_ + "/Data/settings.txt", root_ + "/Data/moved.txt");
    fs::create_symlink(outside, root_ + "/Data/settings.txt");
    EXPECT_FALSE(raced.Commit()) << "a link put in the place meanwhile";
    EXPECT_EQ(raced.Refusal(), Write_Refusal::Link);
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(root_ + "/Data/settings.txt"));
  EXPECT_EQ(bytes_of(outside), "outside");
  // Checked after both blocks have ended, because the replacements are tidied up when they are
  // destroyed.
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  EXPECT_EQ(TFile_Replacement(root_ + "/Data").Refusal(), Write_Refusal::Not_A_File);
  // The link is found whatever the letter case and is not followed, or the answer would be about
  // outside.txt.
  EXPECT_TRUE(Is_Link(Game("DATA\\LINK.TXT")));
  EXPECT_FALSE(Is_Link(Game("data\\moved.txt")));
}

// A regular file is replaced whole and only on commit; one dropped before
// leaves the old file and nothing beside it.
TEST_F(Game_Files_Test, AReplacementTakesEffectOnlyWhenCommitted) {
  const std::string path = root_ + "/Data/settings.txt";
  {
    // The block ends without a Commit, so the destructor alone must drop the seven bytes written.
    TFile_Replacement dropped(path);
    ASSERT_TRUE(dropped.Is_Open());
    ASSERT_TRUE(dropped.Write("dropped", 7));
  }
  std::string bytes;
  ASSERT_EQ(Read_Whole_File(path, bytes), Read_Refusal::None);
  EXPECT_EQ(bytes, "12345");
  TFile_Replacement written(path);
  ASSERT_TRUE(written.Write("new", 3));
  ASSERT_TRUE(written.Commit());
  ASSERT_EQ(Read_Whole_File(path, bytes), Read_Refusal::None);
  EXPECT_EQ(bytes, "new");
  // The replacement must stay readable to other accounts and not end up with a mode for its owner
  // only.
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
  EXPECT_EQ(List_Folder(Game("data\\"), "*.*", Entry_Kind::Any, 5000),
            (std::vector<std::string>{"Formulas.TXT", "settings.txt"}));
}

// "*.*" also matches a name without a dot, "*" may stand for nothing, "?" stands for exactly one
// character, and letter case does not count. The mask has to cover the whole name, so "*.txt" does
// not match a.txt.bak.
TEST(Game_Files_Masks, MatchAsAWindowsFolderScan) {
  const struct {
    const char* mask;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "noextension", true},
      {"*.txt", "A.TXT", true},
      {"*.txt", "a.txt.bak", false},
      {"*.bmp", "x_flag_set.bmp", true},
      {"?.dat", "1.dat", true},
      {"?.dat", "12.dat", false},
      {"temp_*", "TEMP_3.dat", true},
      {"*", "", true},
      {"a*b", "ab", true},
      {"a*b", "ac", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Mask_Matches(c.mask, c.name), c.matches) << c.mask;
}

TEST(Game_Files_Safe, PathsFromOutsideMustStayBelowTheirRoot) {
  const struct {
    const char* path;
    Path_Refusal why;
  } cases[] = {
      {"Mod1", Path_Refusal::None},
      {"savegame\\My Game.gam", Path_Refusal::None},
      {"pictures\\ui\\", Path_Refusal::None},
      {"a..b.txt", Path_Refusal::None},
      {"", Path_Refusal::Empty},
      {"..\\..\\etc", Path_Refusal::Parent_Step},
      {"mods\\..\\..\\x", Path_Refusal::Parent_Step},
      {"..", Path_Refusal::Parent_Step},
      {".\\x", Path_Refusal::Parent_Step},
      {"...", Path_Refusal::Parent_Step},
      {"../x", Path_Refusal::Parent_Step},
      {"/etc/passwd", Path_Refusal::Absolute},
      {"\\etc", Path_Refusal::Absolute},
      {"C:\\x", Path_Refusal::Drive},
      {"file.txt:stream", Path_Refusal::Drive},
      {"a\\\\b", Path_Refusal::Empty_Component},
      {"a\nb", Path_Refusal::Bad_Character},
  };
  for (const auto& c : cases) EXPECT_EQ(Check_Relative_Path(c.path), c.why) << c.path;
}

TEST_F(Game_Files_Test, UniqueNamesSkipWhatExists) {
  Make("temp/temp_1.dat", "");
  Make("temp/TEMP_2.DAT", "");
  // TEMP_2.DAT takes the number 2 although its case differs, so 3 is the first free one. The
  // folder comes back as the caller wrote it, not as the real path.
  EXPECT_EQ(Unique_File_Name(Game("temp\\"), "temp_", ".dat"), Game("temp\\temp_3.dat"));
}

TEST(Text_Encoding, RoundTripsEveryWindowsByte) {
  std::string all;
  // Starts at 1 to leave out the zero byte. The range includes the few bytes to which Windows-1252
  // gives no character, and these must come back unchanged too.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8_To_Windows_1252(Windows_1252_To_Utf8(all)), all);
  // Three bytes of UTF-8 make one character, so one question mark stands for them and not three.
  EXPECT_EQ(Utf8_To_Windows_1252("\xE4\xB8\x80"), "?");  // no Windows-1252 byte
  // D7 is the multiplication sign among the capitals and has no small form, so it stays. 8A and 9F
  // become 9A and FF, which a fixed step of 0x20 would get wrong.
  EXPECT_EQ(Fold_Case("ABC\xC0\xD7\xDE\x8A\x9F"), "abc\xE0\xD7\xFE\x9A\xFF");
}

}  // namespace
