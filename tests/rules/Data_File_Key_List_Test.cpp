#include <string>
#include <vector>

#include "Data_File_Test_Support.h"
#include "rules/Datafile_Base_Parser.h"

namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The table keeps its room between records: a large record, a small one
// and a large one again must each find exactly their own keys.
TEST(Data_File_Key_List, RecordsOfVeryDifferentSizesFindTheirOwnKeys) {
  std::vector<std::string> names;
  for (int n = 0; n < 5000; ++n) names.push_back("Ability " + std::to_string(n) + " Amount");
  // Keys view their text, which must outlive the record.
  const std::string twice = Upper(names[7]);
  TData_File_Key_List keys;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    keys.Clear();
    for (int n = 0; n < 5000; ++n) keys.Add(names[n], n);
    keys.Add(twice, 9999);
    ASSERT_EQ(keys.Count(), 5000);
    for (int n = 0; n < 5000; n += 7)
      ASSERT_EQ(keys.Find(Upper(names[n])), n == 7 ? 9999 : n) << names[n];
    EXPECT_EQ(keys.Find(TData_File_Key(names[4999])), 4999);
    EXPECT_EQ(keys.begin()->Key, "Ability 0 Amount");

    keys.Clear();
    keys.Add("Name", 0);
    keys.Add("size", 1);
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_EQ(keys.Find("SIZE"), 1);
    EXPECT_EQ(keys.Find(names[1]), -1) << "a key of the large record is gone";
    EXPECT_EQ(keys.Find(TData_File_Key("Ability 2 Amount")), -1);
  }
}

// Keys asked in the file's order are answered before any index is built;
// a key added twice still answers with its later value, whatever the order
// of the questions.
TEST(Data_File_Key_List, AnswersInAnyOrderWithAndWithoutRepeatedKeys) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Added;
    std::vector<std::pair<std::string, int>> Asked;  // key, expected position
  };
  const std::vector<TCase> cases = {
      {"in order", {"Name", "Size", "Cost"}, {{"name", 0}, {"SIZE", 1}, {"Cost", 2}}},
      {"out of order and absent",
       {"Name", "Size", "Cost"},
       {{"Cost", 2}, {"Range", -1}, {"Name", 0}, {"Size", 1}, {"Size", 1}}},
      {"repeated last, asked in order",
       {"Name", "Size", "NAME"},
       {{"Name", 2}, {"Size", 1}, {"name", 2}}},
      {"repeated at once", {"Size", "size", "Name"}, {{"Size", 1}, {"Name", 2}}},
  };
  std::vector<std::string> many;
  for (int n = 0; n < 300; ++n) many.push_back("Ability " + std::to_string(n) + " Amount");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TData_File_Key_List keys;
    for (int round = 0; round < 2; ++round) {
      keys.Clear();
      for (std::size_t i = 0; i < c.Added.size(); ++i) keys.Add(c.Added[i], static_cast<int>(i));
      for (const auto& [key, position] : c.Asked) {
        EXPECT_EQ(keys.Find(key), position) << key;
        EXPECT_EQ(keys.Find(TData_File_Key(key)), position) << key;
      }
      // A large record between the rounds leaves nothing behind.
      keys.Clear();
      for (int n = 0; n < 300; ++n) keys.Add(many[static_cast<std::size_t>(n)], n);
      EXPECT_EQ(keys.Find(many[299]), 299);
    }
  }
}

class Data_File_Key_List_Parse : public TData_File_Test {};

// The first record sizes the table from the file: a file of one large
// record, then small ones, reads every key.
TEST_F(Data_File_Key_List_Parse, LargeFirstRecordThenSmallOnes) {
  std::vector<std::string> lines = {"// t", "*BEGIN*", "", ""};
  for (int n = 1; n <= 3000; ++n)
    lines.push_back("K" + std::to_string(n) + " := " + std::to_string(n));
  lines.insert(lines.end(), {"", "A := 1", "", "B := 2", "b := 3", "*END*", ""});
  std::vector<std::string> errors;
  TData_File_Parser parser(Write_File(Lines(lines)), errors);
  TData_File_Key_List keys;
  std::vector<std::string_view> values;
  ASSERT_TRUE(parser.Read_Record(keys, values));
  ASSERT_EQ(keys.Count(), 3000);
  for (int n = 1; n <= 3000; ++n)
    ASSERT_EQ(values.at(keys.Find("k" + std::to_string(n))), std::to_string(n));
  ASSERT_TRUE(parser.Read_Record(keys, values));
  EXPECT_EQ(keys.Count(), 1);
  EXPECT_EQ(keys.Find("K1"), -1);
  ASSERT_TRUE(parser.Read_Record(keys, values));
  EXPECT_EQ(keys.Count(), 1);
  EXPECT_EQ(values.at(keys.Find("B")), "3");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
