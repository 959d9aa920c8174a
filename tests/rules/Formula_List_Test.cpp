// The global formula list: sharing by text and name, the formula file,
// reading formula fields and references by text in value streams.

#include <gtest/gtest.h>

#include <fstream>

#include "Rules_Test_Support.h"
#include "core/Value_Streams.h"

namespace {

// The labels are read from the string table, so the tests follow whatever it holds. Entries 2 and
// 3 label the name and formula fields, entry 4 is the word before an unnamed formula's number.
std::string List_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_Formula_List, entry);
}

TEST_F(TFormula_Test, Texts_Differing_Only_In_Case_Share_One_Entry_But_Text_Constants_Do_Not) {
  std::string error;
  int first = 0, second = 0;
  ASSERT_TRUE(Formula_List->Add("A", "[%level%] * 10", error, first));
  // Only the case of the variable differs, so this Add succeeds with the number of entry 1, whose
  // text and checksum stay as first given.
  ASSERT_TRUE(Formula_List->Add("B", "[%Level%] * 10", error, second));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Formula_List->Get_Text(1), "[%level%] * 10");
  EXPECT_EQ(Formula_List->Get_Checksum(1), Text_Checksum("[%level%] * 10"));
  EXPECT_EQ(Formula_List->Find_By_Name("B"), 0) << "the second name is not recorded";

  int lower = 0, upper = 0;
  ASSERT_TRUE(Formula_List->Add("", "Same_Text([a], \"Ion Drive\")", error, lower));
  ASSERT_TRUE(Formula_List->Add("", "SAME_TEXT([A], \"ION DRIVE\")", error, upper));
  EXPECT_NE(lower, upper) << "different text constants must stay different formulas";
  // This overwrites upper, so the last check compares with the first entry: function and variable
  // names match in any case, while the quoted "Ion Drive" must match letter for letter.
  ASSERT_TRUE(Formula_List->Add("", "same_text([a], \"Ion Drive\")", error, upper));
  EXPECT_EQ(lower, upper);
}

TEST_F(TFormula_Test, A_Failed_Formula_Stays_In_The_List_But_Its_Number_Is_Not_Handed_Out) {
  std::string error;
  int number = 5;
  EXPECT_FALSE(Formula_List->Add("Broken", "1 + nothing", error, number));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(error, Line_Text(8) + "nothing\"");
  EXPECT_EQ(Formula_List->Count(), 1);
  EXPECT_EQ(Formula_List->Get_Text(1), "1 + nothing");
  EXPECT_EQ(Formula_List->Get_Formula(1)->Evaluate_Real(), 0);
  // Cleared so that the message checked below can only come from the second Add, which fails like
  // the first.
  error.clear();
  EXPECT_FALSE(Formula_List->Add("Again", "1 + NOTHING", error, number))
      << "the same text found again";
  EXPECT_EQ(number, 0);
  EXPECT_EQ(error, Line_Text(8) + "nothing\"");
  EXPECT_EQ(Formula_List->Add_Unnamed("1 + nothing"), 0);
}

TEST_F(TFormula_Test, Lookups_Outside_The_List_Give_Nothing) {
  Formula_List->Add_Unnamed("5");
  // Numbers run from 1 to Count, here 1, so these lie just below, just above and under zero.
  for (const int number : {0, 2, -1}) {
    EXPECT_EQ(Formula_List->Get_Formula(number), nullptr);
    EXPECT_EQ(Formula_List->Get_Checksum(number), 0);
    EXPECT_EQ(Formula_List->Get_Text(number), "");
  }
  EXPECT_EQ(Get_Formula_Line(0), nullptr);
  EXPECT_EQ(Formula_List->Get_Name(1), List_Text(4) + " 1");
}

TEST_F(TFormula_Test, A_Field_Value_May_Name_A_Formula_Exactly) {
  std::string error;
  int cost = 0;
  ASSERT_TRUE(Formula_List->Add("Cost1", "100 + 5", error, cost));
  TTest_Record record;
  record.Fields = {{"Cost", "Cost1"}, {"Other", "cost1"}, {"Plain", "[%Level%] * 2"}};
  EXPECT_EQ(Formula_List->Read_Formula_Field("Cost", record.Callbacks(), true), cost);
  EXPECT_TRUE(record.Errors.empty());
  // Names match by exact case, so cost1 is not Cost1 and is parsed as a formula. That fails and
  // leaves two errors: the field's own and the parser's.
  EXPECT_EQ(Formula_List->Read_Formula_Field("Other", record.Callbacks(), true), 0);
  EXPECT_EQ(record.Errors,
            (std::vector<std::string>{"invalid Other cost1", Line_Text(8) + "cost1\""}));
  record.Errors.clear();
  const int plain = Formula_List->Read_Formula_Field("plain", record.Callbacks(), true);
  EXPECT_GT(plain, cost);
  EXPECT_EQ(Formula_List->Get_Name(plain), List_Text(4) + " " + std::to_string(plain));
  EXPECT_EQ(Formula_List->Read_Formula_Field("Missing", record.Callbacks(), false), 0);
  EXPECT_TRUE(record.Errors.empty());
  // The last argument makes the field required: a missing one gives 0 either way, but is reported
  // only when this is true.
  EXPECT_EQ(Formula_List->Read_Formula_Field("Missing", record.Callbacks(), true), 0);
  EXPECT_EQ(record.Errors, std::vector<std::string>{"missing Missing"});
  EXPECT_EQ(Formula_List->Add_Unnamed("Cost1"), cost);
}

TEST_F(TFormula_Test, References_Travel_By_Text) {
  const int number = Formula_List->Add_Unnamed("[%Level%] * 3");
  TMemoryStream stream;
  {
    // The writer lives only in this block, so it is gone before the stream is measured, rewound
    // and read.
    TWriter writer(stream, 64);
    Formula_List->Save_Reference(writer, number);
    Formula_List->Save_Reference(writer, 0);
  }
  const std::size_t size_with_two = stream.Get_Size();
  // In the new list "1" takes number 1, so the formula can come back as 2 only if its text
  // travelled and not its old number.
  Formula_List = std::make_unique<TFormula_List>();
  Formula_List->Add_Unnamed("1");
  stream.Set_Position(0);
  TReader reader(stream, 64);
  int loaded = -1;
  EXPECT_TRUE(Formula_List->Load_Reference(reader, loaded));
  EXPECT_EQ(loaded, 2) << "a new list gives the formula a new number";
  EXPECT_EQ(Formula_List->Get_Text(2), "[%Level%] * 3");
  // The saved 0 comes back as false with loaded set to 0, and reading it uses up the stream.
  EXPECT_FALSE(Formula_List->Load_Reference(reader, loaded));
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(reader.Bytes_Left(), 0u);
  EXPECT_GT(size_with_two, 1u);
}

TEST_F(TFormula_Test, The_Shipped_Formula_File_Loads_Cleanly) {
  ASSERT_TRUE(Load_Formulas_File(std::string(OVX_SOURCE_DIR) + "/content/data/Formulas.txt"));
  ASSERT_GT(Formula_List->Count(), 0);
  for (int n = 1; n <= Formula_List->Count(); ++n)
    EXPECT_TRUE(Formula_List->Get_Formula(n)->Parsed()) << n;
  const int hull = Formula_List->Find_By_Name("Hull Cost Per Level");
  ASSERT_GT(hull, 0);
  TFormula_Line* line = Formula_List->Get_Formula(hull);
  line->Set_Integer_Variable(Main_Strings->Get_Text(Sec::Datafile_ResourceCost, 4), 2);
  EXPECT_EQ(line->Evaluate_Real(), 140);
}

TEST_F(TFormula_Test, A_Formula_File_With_Errors_Reports_Them_And_Keeps_The_Rest) {
  const std::string path = testing::TempDir() + "Formula_List_Errors.txt";
  const std::string name = List_Text(2), formula = List_Text(3);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is loaded. Binary mode keeps the line ends as written.
  std::ofstream(path, std::ios::binary) << "// test\r\n*BEGIN*\r\n\r\n\r\n"
                                        << name << " := Good\r\n"
                                        << formula << " := 1 + 2\r\n\r\n"
                                        << name << " := Bad\r\n"
                                        << formula << " := 1 + (2\r\n\r\n"
                                        << name << " := NoFormula\r\n\r\n"
                                        << "*END*\r\n\r\n";
  EXPECT_FALSE(Load_Formulas_File(path));
  EXPECT_EQ(Formula_List->Find_By_Name("Good"), 1);
  // Good and Bad are the two: the unclosed bracket leaves Bad in the list as a failed entry, while
  // NoFormula adds none.
  EXPECT_EQ(Formula_List->Count(), 2);
}

}  // namespace
