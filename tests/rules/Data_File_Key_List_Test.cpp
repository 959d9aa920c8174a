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
