/*
 * Feeds whole files to the data file parser and single texts to the value converters, and compares
 * the exact results. For files, a helper writes the bytes, reads record after record into one
 * reused key list and value list, and copies each into a map. Bad input is handled at three
 * levels: an unreadable file throws, a file without a usable *BEGIN* gives one error line, and a
 * bad value quietly converts to zero or false. The words for true come from the string table that
 * the fixture installs.
 */
#include "rules/Datafile_Base_Parser.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "Data_File_Test_Support.h"
#include "core/Lists_WordList.h"

namespace {

using TRecord = std::map<std::string, std::string>;

// Every record of a file, each as its keys (as first written) and values.
struct TParsed {
  std::vector<TRecord> Records;
  std::vector<std::string> Errors;
};

class Datafile_Base_Parser : public TData_File_Test {
 protected:
  TParsed Parse(const std::string& bytes) {
    TParsed parsed;
    TData_File_Parser parser(Write_File(bytes), parsed.Errors);
    TData_File_Key_List keys;
    std::vector<std::string_view> values;
    // Bounds the loop, so a parser that never reports the end fails the comparison instead of
    // hanging the test.
    for (int guard = 0; guard < 1000; ++guard) {
      const bool found = parser.Read_Record(keys, values);
      if (found) {
        TRecord record;
        // Keys and values are views, so both are copied into the map while the parser still
        // exists. Position is the index into values, and at() throws if it is out of range.
        for (const auto& entry : keys) record[std::string(entry.Key)] = values.at(entry.Position);
        parsed.Records.push_back(record);
      }
      // Tested only after the record is stored, because the last record can arrive in the same
      // call that reaches the end.
      if (parser.End_Reached() || !found) break;
    }
    return parsed;
  }
};

struct TFormat_Case {
  const char* Name;
  std::vector<std::string> Lines;
  std::vector<TRecord> Expected;
};

TEST_F(Datafile_Base_Parser, FormatRules) {
  // Several cases follow from one rule: the last two lines of a file are never read as data. With
  // *END* and one more line, those two are lost harmlessly. With A, B, C and no marker, both B and
  // C go and only A is left. With *END* as the very last line, B before it is lost.
  const std::vector<TFormat_Case> cases = {
      {"end line and one more lose nothing",
       {"// c", "*BEGIN*", "", "", "A := 1", "B := 2", "*END*", ""},
       {{{"A", "1"}, {"B", "2"}}}},
      {"without end the second-to-last line is lost",
       {"*BEGIN*", "", "", "A := 1", "B := 2", "C := 3"},
       {{{"A", "1"}}}},
      {"lines before begin are ignored",
       {"X := 9", "junk *BEGIN* junk", "", "", "A := 1", "", "*END*", ""},
       {{{"A", "1"}}}},
      {"two lines after begin are skipped whatever they hold",
       {"*BEGIN*", "S := 1", "T := 2", "A := 1", "*END*", ""},
       {{{"A", "1"}}}},
      {"split at the first separator, blanks trimmed",
       {"*BEGIN*", "", "", "  Name   :=  a := b  ", "*END*", ""},
       {{{"Name", "a := b"}}}},
      {"comments keep a record together, a blank line ends it",
       {"*BEGIN*", "", "", "A := 1", "// note", "B := 2", "", "", "", "C := 3", "*END*", ""},
       {{{"A", "1"}, {"B", "2"}}, {{"C", "3"}}}},
      {"a key put out of use is stored and does not end the record",
       {"*BEGIN*", "", "", "A := 1", "// Old := 5", "B := 2", "", "// Gone := 1", "*END*", ""},
       {{{"A", "1"}, {"// Old", "5"}, {"B", "2"}}, {{"// Gone", "1"}}}},
      {"a line beginning with the separator ends the record",
       {"*BEGIN*", "", "", "A := 1", ":= x", "B := 2", "*END*", ""},
       {{{"A", "1"}}, {{"B", "2"}}}},
      {"a key of two slashes is a comment",
       {"*BEGIN*", "", "", "// := x", "A := 1", "*END*", ""},
       {{{"A", "1"}}}},
      {"a repeated key takes its later value",
       {"*BEGIN*", "", "", "Size := 1", "SIZE := 2", "*END*", ""},
       {{{"Size", "2"}}}},
      {"end marker inside a line ends the data",
       {"*BEGIN*", "", "", "A := 1", "x *END* y", "B := 2", "", ""},
       {{{"A", "1"}}}},
      {"end marker as the very last line loses the line before it",
       {"*BEGIN*", "", "", "A := 1", "B := 2", "*END*"},
       {{{"A", "1"}}}},
      {"begin followed by its two skipped lines only", {"*BEGIN*", "", ""}, {}},
  };
  for (const TFormat_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TParsed parsed = Parse(Lines(c.Lines));
    EXPECT_EQ(parsed.Records, c.Expected);
    // None of these irregular layouts counts as an error; lines are dropped without a message.
    EXPECT_TRUE(parsed.Errors.empty());
  }
}

TEST_F(Datafile_Base_Parser, LineEndsOfEveryKind) {
  // The two skipped lines are a lone CR and then a CR LF. If LF CR were taken as one line end,
  // only one blank line would remain and "A := 1" would be skipped in its place.
  const TParsed parsed = Parse("*BEGIN*\n\r\r\nA := 1\rB := 2\n*END*\r\n\r\n");
  EXPECT_EQ(parsed.Records, (std::vector<TRecord>{{{"A", "1"}, {"B", "2"}}}));
}

TEST_F(Datafile_Base_Parser, KeysAreFoundWithoutRegardToCase) {
  TData_File_Key_List keys;
  keys.Add("Tonnage Space", 0);
  keys.Add("name", 1);
  keys.Add("NAME", 2);
  EXPECT_EQ(keys.Find("TONNAGE space"), 0);
  // The repeated key keeps one entry and answers with the later position, so three additions give
  // a count of 2.
  EXPECT_EQ(keys.Find("Name"), 2);
  EXPECT_EQ(keys.Find("Nam"), -1);
  EXPECT_EQ(keys.Count(), 2);
  // Iteration does not follow the order of adding: "name" comes first although it was added later.
  // Plain byte order would put the capital T first.
  EXPECT_EQ(keys.begin()->Key, "name");  // the first spelling stays
  EXPECT_EQ((keys.begin() + 1)->Key, "Tonnage Space");
  // Filled completely before the first Add, since a growing vector may move its strings and leave
  // the views dangling.
  std::vector<std::string> texts;  // the list views its keys
  for (int i = 0; i < 100; ++i) texts.push_back("Key " + std::to_string(i));
  for (int i = 0; i < 100; ++i) keys.Add(texts[i], 10 + i);
  EXPECT_EQ(keys.Count(), 102);
  // Key 77 was added at position 10 + 77 = 87, and the 100 new keys join the 2 already there.
  EXPECT_EQ(keys.Find("KEY 77"), 87);
  EXPECT_EQ(keys.Find("key 100"), -1);
}

TEST_F(Datafile_Base_Parser, MissingBeginIsReported) {
  // The marker counts only with at least two lines after it and no *END* on its own line. In the
  // second text just one line follows it, and in the last text none.
  for (const std::string& bytes :
       {Lines({"A := 1", "B := 2", "", ""}), Lines({"A := 1", "*BEGIN*", ""}),
        Lines({"*END* *BEGIN*", "A := 1", "", ""}), std::string("*BEGIN*")}) {
    const TParsed parsed = Parse(bytes);
    EXPECT_TRUE(parsed.Records.empty());
    EXPECT_EQ(parsed.Errors, std::vector<std::string>{"Cannot find *BEGIN*"});
  }
}

TEST_F(Datafile_Base_Parser, UnreadableFilesRaise) {
  std::vector<std::string> errors;
  // An empty file is treated as unreadable, not as a file without *BEGIN*, so it throws and adds
  // no error line.
  EXPECT_THROW(TData_File_Parser(Write_File(""), errors), EData_File_Read_Error);
  EXPECT_THROW(TData_File_Parser(testing::TempDir() + "no_such_file.txt", errors),
               EData_File_Read_Error);
  EXPECT_THROW(TData_File_Parser(testing::TempDir(), errors), EData_File_Read_Error);
  // Neither waited on nor read without end: a pipe, a device, a huge file.
  const std::string pipe = Write_File("");
  // Write_File is used only to get a unique path. The file has to go first, because mkfifo fails
  // on a name that exists.
  std::remove(pipe.c_str());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string huge = Write_File("");
  // Sets the length to 3 GiB without writing the bytes. The cast comes before the shift because 3
  // << 30 does not fit a 32-bit int.
  std::filesystem::resize_file(huge, std::uintmax_t(3) << 30);
  for (const std::string& path : {pipe, std::string("/dev/zero"), huge})
    EXPECT_THROW(TData_File_Parser(path, errors), EData_File_Read_Error) << path;
  std::remove(pipe.c_str());
  std::remove(huge.c_str());
  EXPECT_TRUE(errors.empty());
}

TEST_F(Datafile_Base_Parser, NumberConverters) {
  struct TCase {
    const char* Text;
    std::int32_t Integer;
    std::uint16_t Word;
    std::uint8_t Byte;
  };
  // Commas are dropped before conversion, so "1,500" is 1500. A number out of range gives 0,
  // neither clamped nor wrapped: 256 as a byte, 70000 as a word, and 2147483648, one past the
  // largest 32-bit integer.
  const TCase cases[] = {
      {"1,500", 1500, 1500, 0},
      {"255", 255, 255, 255},
      {"256", 256, 256, 0},
      {"70000", 70000, 0, 0},
      {"-1", -1, 0, 0},
      {"word", 0, 0, 0},
      {"", 0, 0, 0},
      {"-007", -7, 0, 0},
      {"2147483648", 0, 0, 0},
      {"65535", 65535, 65535, 0},
      {"12a", 0, 0, 0},
      {"1.5", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Value_To_Integer(c.Text), c.Integer);
    EXPECT_EQ(Value_To_Word(c.Text), c.Word);
    EXPECT_EQ(Value_To_Byte(c.Text), c.Byte);
  }
}

TEST_F(Datafile_Base_Parser, RealConverters) {
  // The comma is dropped here as well and is no decimal sign, so "2,5" reads as 25.
  const std::pair<const char*, double> cases[] = {
      {"2.5", 2.5}, {"2,5", 25.0}, {"-1.5e2", -150.0}, {"abc", 0.0}, {"", 0.0}, {"1.5.2", 0.0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_DOUBLE_EQ(Value_To_Real(text), expected);
    EXPECT_FLOAT_EQ(Value_To_Single(text), static_cast<float>(expected));
  }
}

TEST_F(Datafile_Base_Parser, BooleanAndString) {
  EXPECT_TRUE(Value_To_Boolean("TRUE"));
  EXPECT_TRUE(Value_To_Boolean("true"));
  EXPECT_TRUE(Value_To_Boolean("yEs"));
  EXPECT_FALSE(Value_To_Boolean("1"));
  // The text is not trimmed, so a trailing blank makes it false.
  EXPECT_FALSE(Value_To_Boolean("True "));
  EXPECT_FALSE(Value_To_Boolean(""));
  EXPECT_EQ(Value_To_String(" a := b "), " a := b ");
  Main_Strings.reset();  // no table: no true words, and nothing breaks
  EXPECT_FALSE(Value_To_Boolean(""));
  EXPECT_FALSE(Value_To_Boolean("True"));
}

TEST_F(Datafile_Base_Parser, ColorConverters) {
  struct TCase {
    const char* Text;
    std::uint32_t Color;
    std::uint32_t DX_Color;
  };
  // Color holds red in its low byte and DX_Color holds blue there: "1,2,3" gives 0x030201 and
  // 0x010203. With fewer parts the last is blue, so "200" is blue alone and "10,20" is red 10 and
  // blue 20 with no green. A part that fails as a byte becomes 0, as 300 does; a leading blank is
  // accepted, a trailing one is not.
  const TCase cases[] = {
      {"255,0,0", 255, 16711680},
      {"1,2,3", 0x030201, 0x010203},
      {"200", 200u << 16, 200},
      {"10,20", 10 + (20u << 16), (10u << 16) + 20},
      {"300,1,1", 0x010100, 0x000101},
      {" 5,6,7", 0x070605, 0x050607},
      {"5 ,6,7", 0x070600, 0x000607},
      {"", 0, 0},
      {"a,b,c", 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Value_To_Color(c.Text), c.Color);
    EXPECT_EQ(Value_To_DX_Color(c.Text), c.DX_Color);
  }
}

TEST_F(Datafile_Base_Parser, RandomRange) {
  struct TCase {
    const char* Text;
    bool Answer;
    float Low;
    float High;
  };
  // The answer says only that the text names a random range, not that the range was readable:
  // "random(1, x)" is true with both bounds 0. When it is false, low and high keep the -1 they
  // were given.
  const TCase cases[] = {
      {"Random(1.5, 4)", true, 1.5f, 4.0f}, {"RANDOM ( 2 , 3 )", true, 2.0f, 3.0f},
      {"7", false, -1.0f, -1.0f},           {"random", true, 0.0f, 0.0f},
      {"random(1, x)", true, 0.0f, 0.0f},   {"random)1,2(", true, 0.0f, 0.0f},
      {"random(1 2)", true, 0.0f, 0.0f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    float low = -1;
    float high = -1;
    EXPECT_EQ(Value_To_Random_Range(c.Text, low, high), c.Answer);
    EXPECT_FLOAT_EQ(low, c.Low);
    EXPECT_FLOAT_EQ(high, c.High);
  }
}

TEST_F(Datafile_Base_Parser, WordList) {
  struct TCase {
    const char* Text;
    bool Answer;
    std::vector<std::uint16_t> Items;
  };
  // False does not mean an empty list: good items are kept around a bad one, so "1,0,3" leaves 1
  // and 3. Zero counts as bad, and so does 70000, which is too large for a word.
  const TCase cases[] = {
      {"1,2,3", true, {1, 2, 3}}, {"1,0,3", false, {1, 3}}, {"", false, {}},
      {"7", true, {7}},           {"70000", false, {}},     {"4,x", false, {4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TWordList list;
    // This entry must be gone afterwards, which shows that the list is cleared even when the
    // conversion fails.
    list.Add(99);
    EXPECT_EQ(Value_To_Word_List(c.Text, list), c.Answer);
    std::vector<std::uint16_t> items(list.Items(), list.Items() + list.Count());
    EXPECT_EQ(items, c.Items);
  }
}

TEST_F(Datafile_Base_Parser, WordListBeyondCapacityAnswersFalse) {
  std::string text = "1";
  // Together with the first "1" this makes 11 items more than the list can hold.
  for (int i = 0; i < TWordList::Largest_Capacity + 10; ++i) text += ",1";
  TWordList list;
  EXPECT_FALSE(Value_To_Word_List(text, list));
  EXPECT_GT(list.Count(), 0);
}

}  // namespace
