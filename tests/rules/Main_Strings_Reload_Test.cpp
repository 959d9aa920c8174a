/*
 * Loads the main string table again and again and checks one keyword, entry 6 of the parser
 * section, to see which contents the global table holds after each load. Between loads the tests
 * rewrite the file, alter or clear the table in memory, or turn to another path. The fixture
 * installs a host that counts the lists shown to it, which is how a test learns whether a load
 * reported errors. The table outlives a single load, so each step starts from what the step before
 * left behind.
 */
#include <fstream>
#include <functional>
#include <iterator>

#include "Data_File_Test_Support.h"
#include "core/Host_Interface.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

const std::string Shipped_Table = std::string(OVX_RUN_DIR) + "/data/MainStrings.txt";

class TCounting_Host : public THost {
 public:
  explicit TCounting_Host(int* reports) : m_reports(reports) {}
  void Show_List(const std::string&, const std::vector<std::string>&) override { ++*m_reports; }

 private:
  int* m_reports;
};

std::string Read_Bytes(const std::string& path) {
  // Binary mode keeps the "\r\n" line ends that Table_With searches for; Rewrite writes in binary
  // for the same reason.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Rewrite(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The shipped table with the text of one line replaced.
std::string Table_With(const std::string& line, const std::string& replacement) {
  std::string bytes = Read_Bytes(Shipped_Table);
  // The line ends on both sides make this match a whole line, never the start of a longer one such
  // as entry 66 for entry 6. The replacement then starts at + 2, past the leading "\r\n", so both
  // line ends stay.
  const std::size_t at = bytes.find("\r\n" + line + "\r\n");
  EXPECT_NE(at, std::string::npos) << line;
  return bytes.replace(at + 2, line.size(), replacement);
}

constexpr char Keyword_Line[] = "Datafile_Base_Parser 6 := random";

class Main_Strings_Reload : public TData_File_Test {
 protected:
  void SetUp() override {
    TData_File_Test::SetUp();
    Install_Host(std::make_unique<TCounting_Host>(&Reports));
  }
  void TearDown() override {
    // The host holds a pointer to Reports, so it is removed while the fixture still exists.
    Install_Host(nullptr);
    TData_File_Test::TearDown();
  }

  static std::string Keyword() { return Main_Strings->Get_Text(Sec::Datafile_Base_Parser, 6); }

  int Reports = 0;
};

// Loading the table again skips a file it holds unchanged; whatever changed
// in between, the table afterwards holds the file's current contents.
TEST_F(Main_Strings_Reload, ReloadHoldsTheCurrentFile) {
  const std::string path = Write_File(Read_Bytes(Shipped_Table));
  const std::string other =
      Write_File(Table_With(Keyword_Line, "Datafile_Base_Parser 6 := chance"));
  ASSERT_TRUE(Load_Main_Strings_File(path));
  ASSERT_EQ(Keyword(), "random");

  struct TCase {
    const char* Name;
    std::function<void()> Change;
    std::string Path;
    const char* Expected;
  };
  // The order matters, as each case builds on the files and the table left by the one before.
  // "back to the first file" expects "RANDOM" because the second case rewrote that file.
  const std::vector<TCase> cases = {
      {"nothing changed", [] {}, path, "random"},
      {"same size, other bytes, written just now",
       [&] { Rewrite(path, Table_With(Keyword_Line, "Datafile_Base_Parser 6 := RANDOM")); }, path,
       "RANDOM"},
      {"the table itself changed",
       [] { Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 6, "x"); }, path, "RANDOM"},
      {"another file", [] {}, other, "chance"},
      {"back to the first file", [] {}, path, "RANDOM"},
      {"a longer text",
       [&] { Rewrite(path, Table_With(Keyword_Line, "Datafile_Base_Parser 6 := by chance")); },
       path, "by chance"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change();
    EXPECT_TRUE(Load_Main_Strings_File(c.Path));
    EXPECT_EQ(Keyword(), c.Expected);
    // No case touches this section, so its steady count shows that a reload neither loses nor adds
    // entries elsewhere.
    EXPECT_EQ(Main_Strings->Get_Section_Entry_Count(Sec::Datafile_Base_Loader), 12);
  }
  EXPECT_EQ(Reports, 0);
}

// The shipped file was written at build time: its status alone tells that it
// did not change.
TEST_F(Main_Strings_Reload, ShippedTableReloadsAfterATableChange) {
  ASSERT_TRUE(Load_Main_Strings_File(Shipped_Table));
  EXPECT_TRUE(Load_Main_Strings_File(Shipped_Table));
  EXPECT_EQ(Keyword(), "random");
  Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 6, "x");
  EXPECT_TRUE(Load_Main_Strings_File(Shipped_Table));
  EXPECT_EQ(Keyword(), "random");
  Main_Strings->Clear();
  EXPECT_TRUE(Load_Main_Strings_File(Shipped_Table));
  EXPECT_EQ(Keyword(), "random");
  EXPECT_EQ(Reports, 0);
}

// Entry 66 in place of 6 makes the load fail. The second load of the same unchanged file must fail
// and report too, so a failed file may not count as already held.
TEST_F(Main_Strings_Reload, AFailedLoadIsReportedAgain) {
  const std::string path =
      Write_File(Table_With(Keyword_Line, "Datafile_Base_Parser 66 := random"));
  EXPECT_FALSE(Load_Main_Strings_File(path));
  EXPECT_FALSE(Load_Main_Strings_File(path));
  EXPECT_EQ(Reports, 2);
  EXPECT_EQ(Keyword(), "");
}

}  // namespace
