/*
 * Loads the main strings table in complete, damaged, reordered and absent forms, and checks both
 * the texts it then answers and the error report it shows. The fixture installs a host that copies
 * each report into Shown, so a test loads a file, reads the shared Main_Strings for the result and
 * Shown for the complaint. Damaged tables are cut from the bytes of the shipped one and written
 * out again with Write_File. Reports pile up in Shown, so a test that loads more than once has to
 * clear it between loads.
 */
#include "rules/Datafile_Main_Strings.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "Data_File_Test_Support.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"

namespace {

const std::string Shipped_Table = std::string(OVX_RUN_DIR) + "/data/MainStrings.txt";

std::string Read_Bytes(const std::string& path) {
  // Binary mode keeps the "\r\n" pairs that the searches in these tests depend on. A file that
  // can't be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps every report the loader shows.
class TRecording_Host : public THost {
 public:
  // The vector is borrowed, not owned, and has to outlive this host.
  explicit TRecording_Host(std::vector<std::string>* out) : m_out(out) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    // The title goes in ahead of the lines, so a report of four lines takes five places: the title
    // is at 0 and the error itself at 4.
    m_out->push_back(title);
    m_out->insert(m_out->end(), lines.begin(), lines.end());
  }

 private:
  std::vector<std::string>* m_out;
};

class Datafile_Main_Strings : public TData_File_Test {
 protected:
  void SetUp() override {
    TData_File_Test::SetUp();
    Install_Host(std::make_unique<TRecording_Host>(&Shown));
  }
  void TearDown() override {
    // The installed host points at Shown, so it is replaced while the fixture still exists.
    Install_Host(nullptr);
    TData_File_Test::TearDown();
  }

  // The shipped table with the line of one key taken out.
  std::string Table_Without(const std::string& key) {
    std::string bytes = Read_Bytes(Shipped_Table);
    // The leading line break ties the match to the start of a line, and " :=" ends the key, so
    // "Key Name 5" doesn't match "Key Name 50".
    const std::string line = "\r\n" + key + " :=";
    const std::size_t at = bytes.find(line);
    EXPECT_NE(at, std::string::npos) << key;
    // Searching from at + 2 skips the break in front of the key and finds the one that ends its
    // line. That second break stays: "A\r\nK := v\r\nB" becomes "A\r\nB", with no blank line in
    // between.
    bytes.erase(at, bytes.find("\r\n", at + 2) - at);
    return Write_File(bytes);
  }

  std::vector<std::string> Shown;
};

TEST_F(Datafile_Main_Strings, ShippedMainStringsLoadsWithoutErrors) {
  EXPECT_TRUE(Load_Main_Strings_File(Shipped_Table));
  EXPECT_TRUE(Shown.empty()) << Shown.size() << " report lines, first error: "
                             << (Shown.size() > 4 ? Shown[4] : "");
  // Sections count from 1 up to and including the last, and Main_Strings_Sections is indexed by
  // the same number.
  for (int s = 1; s <= Main_Strings_Section_Count; ++s) {
    EXPECT_EQ(Main_Strings->Get_Section_Entry_Count(s), Main_Strings_Sections[s].Count) << s;
  }
  EXPECT_EQ(Main_Strings->Get_Key_Group_Count(), 8);
  EXPECT_EQ(Main_Strings->Get_Key_Name_Count(), 271);
  EXPECT_FALSE(Main_Strings->Get_Log_Word(73).empty());
  EXPECT_FALSE(Main_Strings->Get_Log_Message_Text(278).empty());
  EXPECT_EQ(Main_Strings->Get_Text(Sec::Datafile_Base_Parser, 6), "random");
}

TEST_F(Datafile_Main_Strings, MainStringsFoundThroughThePathSettings) {
  const std::string saved_root = Game_Root_Folder;
  // Load_Main_Strings takes no path, so the file has to be found through these globals. The root
  // ends in a backslash.
  Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  EXPECT_TRUE(Load_Main_Strings());
  EXPECT_TRUE(Shown.empty());
  EXPECT_EQ(Main_Strings->Get_Text(Sec::Script_Parse, 108), ",");
  Path_Settings.reset();
  // The checks above are EXPECTs, which don't return early, so the old root is put back after a
  // failed check too.
  Game_Root_Folder = saved_root;
}

// A missing key leaves a gap instead of moving later entries up: entry 3 reads as empty, entry 4
// keeps its own text, and the section still counts 12.
TEST_F(Datafile_Main_Strings, MainStringsMissingKeyFailsAndKeepsEntriesInPlace) {
  EXPECT_FALSE(Load_Main_Strings_File(Table_Without("Datafile_Base_Loader 3")));
  // An ASSERT, since the lines below index into Shown.
  ASSERT_EQ(Shown.size(), 5u);
  EXPECT_EQ(Shown[1], "Main Strings Data File");
  EXPECT_EQ(Shown[3], "-------------------------");
  const std::string first = Main_Strings->Get_Text(Sec::Datafile_Base_Loader, 2);
  // The loader words this message with entries 2 and 3 of the very section being damaged. Entry 3
  // is the one taken out, so nothing stands between the key and the record name.
  EXPECT_EQ(Shown[4], first + "Datafile_Base_Loader 3" +
                          Main_Strings->Get_Text(Sec::Datafile_Base_Loader, 3) + "Main Record\".");
  EXPECT_EQ(Main_Strings->Get_Text(Sec::Datafile_Base_Loader, 3), "");
  EXPECT_EQ(Main_Strings->Get_Text(Sec::Datafile_Base_Loader, 4), "\" in record");
  EXPECT_EQ(Main_Strings->Get_Section_Entry_Count(Sec::Datafile_Base_Loader), 12);
}

TEST_F(Datafile_Main_Strings, MainStringsMissingKeysOfEveryList) {
  // "Language Version 1" has to stay last, because the check after the loop looks at the report of
  // the final load.
  for (const char* key : {"Key Group 2", "Key Name 5", "Log Words 1", "Log Message Title 3",
                          "MapEditor 71", "Language Version 1"}) {
    SCOPED_TRACE(key);
    Shown.clear();
    EXPECT_FALSE(Load_Main_Strings_File(Table_Without(key)));
    ASSERT_EQ(Shown.size(), 5u);
    EXPECT_NE(Shown[4].find(key), std::string::npos);
  }
  // The last load lacked "Language Version 1", read before the loader's own
  // texts: its message used the built-in wording.
  EXPECT_EQ(Shown[4], "Could not find field \"Language Version 1\" in record \"Main Record\".");
}

// A complete table whose keys are not just once each in the order they are
// read is read key by key: a later line of a key still wins.
TEST_F(Datafile_Main_Strings, CompleteTablesOutOfOrderOrWithRepeatedKeys) {
  const std::string shipped = Read_Bytes(Shipped_Table);
  const std::string keyword = "\r\nDatafile_Base_Parser 6 := random";
  const std::string group = "\r\nKey Group 1 := Game and Windows";
  // Right after the last key line, in the same record.
  const std::size_t end = shipped.find("\r\n", shipped.rfind(" := "));
  ASSERT_NE(shipped.find(keyword), std::string::npos);
  ASSERT_NE(shipped.find(group), std::string::npos);
  ASSERT_NE(end, std::string::npos);
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Keyword;
  };
  std::string moved = shipped;
  // The line is erased before the place of the group is looked up, so the position fits the
  // shortened string.
  moved.erase(moved.find(keyword), keyword.size());
  moved.insert(moved.find(group), keyword);
  // The repeated key differs in case from the shipped one, yet its value "chance" replaces
  // "random".
  const std::vector<TCase> cases = {
      {"a key repeated last",
       std::string(shipped).insert(end, "\r\nDATAFILE_Base_Parser 6 := chance"), "chance"},
      {"a key moved to the front", moved, "random"},
      {"an unknown key at the end", std::string(shipped).insert(end, "\r\nNo Such Key 1 := x"),
       "random"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Shown.clear();
    EXPECT_TRUE(Load_Main_Strings_File(Write_File(c.Bytes)));
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Main_Strings->Get_Text(Sec::Datafile_Base_Parser, 6), c.Keyword);
    EXPECT_EQ(Main_Strings->Get_Key_Group(1), "Game and Windows");
    // Neither a repeated nor an unknown key adds an entry to the section.
    EXPECT_EQ(Main_Strings->Get_Section_Entry_Count(Sec::Datafile_Base_Parser),
              Main_Strings_Sections[Sec::Datafile_Base_Parser].Count);
  }
}

TEST_F(Datafile_Main_Strings, MissingMainStringsFileFails) {
  EXPECT_FALSE(Load_Main_Strings_File(testing::TempDir() + "no_MainStrings.txt"));
  ASSERT_EQ(Shown.size(), 5u);
  EXPECT_NE(Shown[4].find("no_MainStrings.txt\"."), std::string::npos);
}

// Nearly every key is absent, so the load fails, but the values it did find are kept. Title 2 is
// present with no value and title 4 has no line at all; both read as empty, and text 4 is found
// without its title.
TEST_F(Datafile_Main_Strings, KeysInOtherCaseAndLogMessages) {
  std::ostringstream file;
  file << "// t\r\n*BEGIN*\r\n\r\n\r\nKEY GROUP 1 := Movement\r\n"
       << "Log Message Title 2 := \r\nLog Message Text 4 := Only text\r\n\r\n*END*\r\n\r\n";
  EXPECT_FALSE(Load_Main_Strings_File(Write_File(file.str())));
  EXPECT_EQ(Main_Strings->Get_Key_Group(1), "Movement");
  EXPECT_EQ(Main_Strings->Get_Log_Message_Title(2), "");
  EXPECT_EQ(Main_Strings->Get_Log_Message_Title(4), "");
  EXPECT_EQ(Main_Strings->Get_Log_Message_Text(4), "Only text");
}

TEST_F(Datafile_Main_Strings, GettersOutOfRange) {
  // A table of its own, filled by hand, so the shared Main_Strings plays no part.
  TDatafile_Main_Strings table;
  table.Add_Section_Text(Sec::Datafile_GameSettings, 1, "one");
  // Entry 2 is skipped on purpose to leave a hole between two filled entries.
  table.Add_Section_Text(Sec::Datafile_GameSettings, 3, "three");
  table.Add_Key_Group(1, "group");
  table.Add_Key_Name(2, "name");
  table.Set_Log_Word(73, "word");
  table.Set_Log_Message(278, "title", "text");
  struct TCase {
    int Section;
    int Entry;
    std::string Text;
  };
  // Holes, entries past the end, entry 0, negative entries and sections with nothing added all
  // answer an empty text.
  const TCase cases[] = {
      {Sec::Datafile_GameSettings, 1, "one"},
      {Sec::Datafile_GameSettings, 2, ""},
      {Sec::Datafile_GameSettings, 3, "three"},
      {Sec::Datafile_GameSettings, 4, ""},
      {Sec::Datafile_GameSettings, 0, ""},
      {Sec::Datafile_GameSettings, -1, ""},
      {0, 1, ""},
      {Sec::DC_Base_List_And_Header, 1, ""},
      {Sec::EndTurn_Simultaneous, 1, ""},
      {Sec::MapEditor, 71, ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(table.Get_Text(c.Section, c.Entry), c.Text) << c.Section << " " << c.Entry;
  }
  // A section number outside the table throws, unlike a bad entry number. Section 0 is still
  // accepted and reads as empty.
  EXPECT_THROW(table.Get_Text(311, 1), EMain_Strings_Range_Error);
  EXPECT_THROW(table.Get_Text(-1, 1), EMain_Strings_Range_Error);
  EXPECT_EQ(table.Get_Key_Group(1), "group");
  EXPECT_EQ(table.Get_Key_Group(2), "");
  EXPECT_EQ(table.Get_Key_Group(0), "");
  EXPECT_EQ(table.Get_Key_Name(1), "");
  EXPECT_EQ(table.Get_Key_Name(2), "name");
  EXPECT_EQ(table.Get_Key_Name(3), "");
  EXPECT_EQ(table.Get_Log_Word(73), "word");
  EXPECT_EQ(table.Get_Log_Word(74), "");
  EXPECT_EQ(table.Get_Log_Word(0), "");
  EXPECT_EQ(table.Get_Log_Message_Title(278), "title");
  EXPECT_EQ(table.Get_Log_Message_Text(278), "text");
  EXPECT_EQ(table.Get_Log_Message_Title(279), "");
  EXPECT_EQ(table.Get_Log_Message_Text(0), "");
  table.Clear();
  EXPECT_EQ(table.Get_Text(Sec::Datafile_GameSettings, 1), "");
  EXPECT_EQ(table.Get_Log_Word(73), "");
  EXPECT_EQ(table.Get_Key_Group_Count(), 0);
}

}  // namespace
