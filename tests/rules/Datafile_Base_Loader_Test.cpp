/*
 * Runs small loaders derived from the data file loader over files written for each test, and
 * checks the order of the steps and the exact error lines. A probe logs each step and reads two
 * required keys, while other loaders read through callbacks or take a key from the string table.
 * The wording of an error depends on that table: the fixture installs short texts, and tests that
 * remove or empty it expect the built-in sentences. Errors are collected during Load and compared
 * after it returns.
 */
#include "rules/Datafile_Base_Loader.h"

#include <stdexcept>

#include "Data_File_Test_Support.h"

namespace {

// Records what the base calls and reads the keys "Name" and "Size".
class TProbe_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

  std::vector<std::string> Calls;
  std::vector<std::string> Names;
  // Record numbers start at 1, so the default 0 never throws.
  int Throw_In_Record = 0;
  // When false, no record gets a name and the error lines fall back to the record number.
  bool Name_Records = true;

 protected:
  void Begin_Load() override { Calls.push_back("begin"); }
  void End_Load() override { Calls.push_back("end"); }
  void Read_Record(int record_number) override {
    // Logged before the possible throw, so a failing record still appears in Calls but not in
    // Names.
    Calls.push_back("record " + std::to_string(record_number));
    if (record_number == Throw_In_Record) throw std::runtime_error("reader failed");
    std::string name;
    // The last argument makes a missing key an error line, written at once, before this record's
    // own name is set.
    Get_Field("Name", name, true);
    if (Name_Records) Set_Record_Name(name);
    Names.push_back(name);
    std::string size;
    // A missing Size is already reported by Get_Field, and the short circuit keeps it from being
    // reported again as invalid. Text that is no number converts to 0, so "x" is rejected by the
    // same test as "0".
    if (Get_Field("Size", size, true) && Value_To_Integer(size) <= 0) {
      Add_Invalid_Value_Error(size, "Size");
    }
  }
};

class Datafile_Base_Loader : public TData_File_Test {
 protected:
  std::string Three_Records() {
    // The two blank lines after *BEGIN* are skipped by the parser whatever they hold. The blank
    // after *END* is needed too: were the marker the last line, "Size := 5" would be lost and
    // Gamma reported without a size.
    return Lines({"// three ships", "*BEGIN*", "", "", "Name := Alpha", "Size := 3", "",
                  "name := Beta", "SIZE := 4", "", "NAME := Gamma", "Size := 5", "*END*", ""});
  }
};

TEST_F(Datafile_Base_Loader, CleanLoadCallsEveryStepInOrder) {
  TProbe_Loader loader(Write_File(Three_Records()));
  loader.Load();
  EXPECT_TRUE(loader.Get_Error_List().empty());
  EXPECT_EQ(loader.Calls,
            (std::vector<std::string>{"begin", "record 1", "record 2", "record 3", "end"}));
  EXPECT_EQ(loader.Names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
}

TEST_F(Datafile_Base_Loader, MissingFileGivesOneLineAndNoEnd) {
  const std::string path = testing::TempDir() + "no_such_data_file.txt";
  TProbe_Loader loader(path);
  loader.Load();
  EXPECT_EQ(loader.Get_Error_List(), std::vector<std::string>{"Load failed \"" + path + "\"."});
  // The file fails to open before Begin_Load would run, so not even "begin" is logged.
  EXPECT_EQ(loader.Calls, std::vector<std::string>{});
}

TEST_F(Datafile_Base_Loader, LoadFailureLineHasWordingWithoutTable) {
  Main_Strings.reset();
  const std::string path = testing::TempDir() + "no_such_data_file.txt";
  TProbe_Loader loader(path);
  loader.Load();
  EXPECT_EQ(loader.Get_Error_List(),
            std::vector<std::string>{"Could not load the data file \"" + path + "\"."});
}

TEST_F(Datafile_Base_Loader, MissingBeginStillEndsTheLoad) {
  TProbe_Loader loader(Write_File(Lines({"Name := A", "", "", ""})));
  loader.Load();
  EXPECT_EQ(loader.Get_Error_List(), std::vector<std::string>{"Cannot find *BEGIN*"});
  // A missing marker is an error line, not an exception, so both outer steps run around zero
  // records. A file that cannot be opened, or a reader that throws, skips "end".
  EXPECT_EQ(loader.Calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(Datafile_Base_Loader, ReaderFailureKeepsEarlierRecords) {
  TProbe_Loader loader(Write_File(Three_Records()));
  loader.Throw_In_Record = 3;
  // Taken from the loader because each Write_File call makes a new path.
  const std::string path = loader.Get_File_Name();
  loader.Load();
  EXPECT_EQ(loader.Names, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(loader.Calls, (std::vector<std::string>{"begin", "record 1", "record 2", "record 3"}));
  // The exception does not leave Load. It becomes the same single line as a file that cannot be
  // opened, without the text "reader failed".
  EXPECT_EQ(loader.Get_Error_List(), std::vector<std::string>{"Load failed \"" + path + "\"."});
}

TEST_F(Datafile_Base_Loader, MessagesNameTheRecord) {
  // There is no *END* here, so the last two lines are dropped. The trailing blanks are there to be
  // lost in place of "Size := 2".
  TProbe_Loader loader(Write_File(
      Lines({"*BEGIN*", "", "", "Name := Alpha", "Size := x", "", "Size := 2", "", "", ""})));
  loader.Load();
  EXPECT_EQ(loader.Get_Error_List(),
            (std::vector<std::string>{"Bad \"x\" for Size in \"Alpha\".",
                                      // a record that sets no name keeps the previous one
                                      "Missing \"Name\" in \"Alpha\"."}));
}

TEST_F(Datafile_Base_Loader, UnnamedRecordsAreReportedByNumber) {
  TProbe_Loader loader(
      Write_File(Lines({"*BEGIN*", "", "", "Other := 1", "", "Size := 0", "", "*END*", ""})));
  loader.Name_Records = false;
  loader.Load();
  // The missing-field line shows the number bare, while the invalid-value line puts it in quotes.
  EXPECT_EQ(loader.Get_Error_List(),
            (std::vector<std::string>{"Missing \"Name\" in 1.", "Missing \"Size\" in 1.",
                                      "Missing \"Name\" in 2.", "Bad \"0\" for Size in \"2\"."}));
}

TEST_F(Datafile_Base_Loader, BuiltInWordingWhileTheTableIsEmpty) {
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  TProbe_Loader named(Write_File(Lines({"*BEGIN*", "", "", "Name := Alpha", "*END*", ""})));
  named.Load();
  EXPECT_EQ(named.Get_Error_List(),
            std::vector<std::string>{"Could not find field \"Size\" in record \"Alpha\"."});
  TProbe_Loader unnamed(Write_File(Lines({"*BEGIN*", "", "", "Size := 1", "*END*", ""})));
  unnamed.Name_Records = false;
  unnamed.Load();
  EXPECT_EQ(unnamed.Get_Error_List(),
            std::vector<std::string>{"Could not find field \"Name\" in record 1."});
}

// Reads its keys through the callbacks, as the shared field-group readers do.
class TCallback_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;
  std::vector<std::string> Seen;

 protected:
  void Read_Record(int) override {
    Set_Record_Name("R");
    const TField_Callbacks callbacks = Get_Field_Callbacks();
    // A value left over from earlier must not survive a failed lookup: the second entry in Seen is
    // expected to be empty, not "stale".
    std::string value = "stale";
    Seen.push_back(callbacks.Get_Field("absent", value, false) ? "found" : "absent");
    Seen.push_back(value);
    callbacks.Get_Field("formula", value, true);
    // The detail becomes an error line of its own, straight after the line naming the value.
    callbacks.Add_Invalid_Value_Error_With_Detail(value, "formula", "unknown word");
    callbacks.Add_Error_Line("own line");
    callbacks.Add_Invalid_Value_Error("v", "k");
  }
};

TEST_F(Datafile_Base_Loader, CallbacksReachTheRunningLoader) {
  TCallback_Loader loader(Write_File(Lines({"*BEGIN*", "", "", "Formula := 1 +", "*END*", ""})));
  loader.Load();
  EXPECT_EQ(loader.Seen, (std::vector<std::string>{"absent", ""}));
  EXPECT_EQ(loader.Get_Error_List(),
            (std::vector<std::string>{"Bad formula \"1 +\" for formula in \"R\".", "unknown word",
                                      "own line", "Bad \"v\" for k in \"R\"."}));
}

TEST_F(Datafile_Base_Loader, KeysFromTheStringTable) {
  Main_Strings->Add_Section_Text(Sec::Datafile_GameSettings, 3, "Tonnage Space");
  class TTable_Loader : public TData_File_Loader {
   public:
    using TData_File_Loader::TData_File_Loader;
    std::string Value;
    int Keys = 0;
    std::vector<std::string> Values;

   protected:
    // The values are copied into strings here because the checks run only after Load has returned.
    void Read_Record(int) override {
      Get_Field(Sec::Datafile_GameSettings, 3, Value);
      Keys = Get_Key_List().Count();
      Values.assign(Get_Value_List().begin(), Get_Value_List().end());
    }
  } loader(Write_File(Lines({"*BEGIN*", "", "", "TONNAGE SPACE := 40", "*END*", ""})));
  loader.Load();
  EXPECT_TRUE(loader.Get_Error_List().empty());
  EXPECT_EQ(loader.Value, "40");
  EXPECT_EQ(loader.Keys, 1);
  EXPECT_EQ(loader.Values, std::vector<std::string>{"40"});
}

TEST_F(Datafile_Base_Loader, BrokenFilesGiveErrorLinesAndNeverCrash) {
  std::string garbage;
  // A fixed pattern keeps failures repeatable. As 131 is odd, each of the 256 byte values turns up
  // 16 times, line ends and NUL included.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  const std::string long_line(10 * 1024 * 1024, 'x');
  // The length is given because the literal holds NULs and would otherwise end after the first
  // *BEGIN*. It must be changed along with the text: 36 counts every byte up to the last CR LF.
  const std::string nul_record("*BEGIN*\0\r\n\r\n\r\nName\0 := \0a\r\n*END*\r\n\r\n", 36);
  const std::string no_begin = "Cannot find *BEGIN*";
  struct TCase {
    std::string Bytes;
    std::vector<std::string> Errors;
  };
  // Garbage between the markers must yield no record at all, since the probe would report a
  // missing Name for any it was handed.
  const std::vector<TCase> cases = {
      {garbage, {no_begin}},
      {"*BEGIN*\r\n\r\n\r\n" + garbage + "\r\n*END*\r\n\r\n", {}},
      {long_line, {no_begin}},
      {Lines({"*BEGIN*", "", "", "Name := " + long_line, "*END*", ""}),
       {"Missing \"Size\" in \"" + long_line + "\"."}},
      // NUL is a control character: trimmed off keys and values like a blank
      {nul_record, {"Missing \"Size\" in \"a\"."}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    TProbe_Loader loader(Write_File(cases[i].Bytes));
    loader.Load();
    EXPECT_EQ(loader.Get_Error_List(), cases[i].Errors);
  }
}

}  // namespace
