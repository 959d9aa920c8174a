// Formulas, requirements, resource costs and ability lists asked for before
// the string table is loaded: one clear error line each, and no crash.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rules_Test_Support.h"
#include "core/Debug_Log.h"
#include "rules/Datafile_Requirements.h"
#include "rules/Datafile_ResourceCost.h"

namespace {

// The shipped table is taken away for the test and given back after it.
class No_String_Table : public TFormula_Test {
 protected:
  // The base SetUp runs first, while the table is still there. The move then leaves Main_Strings
  // null, which is the state under test.
  void SetUp() override {
    TFormula_Test::SetUp();
    m_table = std::move(Main_Strings);
  }
  void TearDown() override {
    // A test may have restored the table already, and m_table is then null; moving it again would
    // wipe the live table. Otherwise it must go back here, because the table is loaded once for
    // the whole suite and later tests need it.
    if (m_table) Restore_Table();
    TFormula_Test::TearDown();
  }
  void Restore_Table() { Main_Strings = std::move(m_table); }

 private:
  std::unique_ptr<TDatafile_Main_Strings> m_table;
};

TEST_F(No_String_Table, A_Formula_Does_Not_Parse_And_Its_Text_Parses_Once_The_Table_Is_There) {
  TFormula_Line line;
  std::string error;
  EXPECT_FALSE(line.Parse("2 + 3", error));
  EXPECT_EQ(error, No_String_Table_Text());
  EXPECT_EQ(line.Evaluate_Real(), 0);

  // Starting at -1 shows that the failing Add itself writes 0 to the number.
  int number = -1;
  EXPECT_FALSE(Formula_List->Add("Sum", "2 + 3", error, number));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(error, No_String_Table_Text());
  EXPECT_EQ(Formula_List->Add_Unnamed("2 + 3"), 0);
  EXPECT_EQ(Formula_List->Count(), 0) << "a failure of the missing table is not kept";

  Restore_Table();
  // The very text that failed above now parses, so the earlier failure was not remembered against
  // it.
  const int sum = Formula_List->Add_Unnamed("2 + 3");
  ASSERT_NE(sum, 0);
  EXPECT_EQ(Get_Formula_Line(sum)->Evaluate_Real(), 5);
}

TEST_F(No_String_Table, Every_Record_Reader_Reports_The_Missing_Table_Once) {
  // Each reader checks that its own object ends up empty, while the loop below checks the errors,
  // which have to be the same for all of them.
  const struct {
    const char* name;
    std::function<void(const TField_Callbacks&)> read;
  } readers[] = {
      {"formula field",
       [](const TField_Callbacks& c) {
         EXPECT_EQ(Formula_List->Read_Formula_Field("Cost", c, true), 0);
       }},
      {"requirements",
       [](const TField_Callbacks& c) {
         TRequirements requirements(TFormula_Object_Ref(), 3);
         requirements.Read_From_Record(c, true);
         EXPECT_EQ(requirements.Count(), 0);
       }},
      {"resource cost",
       [](const TField_Callbacks& c) {
         TResource_Cost cost(TFormula_Object_Ref(), 3);
         // Formula 2 is set beforehand so that the 0 expected after reading proves the old number
         // was cleared and not just never set.
         cost.Set_Formula(2, 7);
         cost.Read_From_Record(c);
         EXPECT_EQ(cost.Get_Formula(2), 0);
       }},
      {"abilities",
       [](const TField_Callbacks& c) {
         TAbilities_Inherent abilities(Ability_Owner::Facility);
         abilities.Read_From_Record(0, 0, true, c);
         EXPECT_EQ(abilities.Count(), 0);
       }},
  };
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.name);
    TTest_Record record;
    record.Fields["Cost"] = "2 + 3";
    reader.read(record.Callbacks());
    // Comparing the whole list catches a repeated message as well as a missing one: a reader that
    // looks up several keys may still add just one line.
    EXPECT_EQ(record.Errors, std::vector<std::string>{No_String_Table_Text()});
  }
  EXPECT_EQ(Formula_List->Count(), 0);
}

TEST_F(No_String_Table, The_Formula_File_Is_Reported_Unread) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Load_Formulas_File(std::string(OVX_SOURCE_DIR) + "/content/data/Formulas.txt"));
  // The capture ends before the checks, so that their own output is not swallowed.
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(No_String_Table_Text()), std::string::npos) << report;
  EXPECT_EQ(Formula_List->Count(), 0);
}

// A formula parsed under the table still prints, describes and evaluates
// (with logging) after the table is gone; only its words from the table go.
TEST_F(No_String_Table, A_Formula_Parsed_Before_Outlives_The_Table) {
  Restore_Table();
  const int formula = Formula_List->Add_Unnamed("true and [x] > 1");
  ASSERT_NE(formula, 0);
  // Restore_Table has emptied m_table, so TearDown will not bring the table back a second time.
  // This local holds it until the last line of the test returns it to Main_Strings.
  std::unique_ptr<TDatafile_Main_Strings> table = std::move(Main_Strings);
  TFormula_Line& line = *Get_Formula_Line(formula);
  EXPECT_NE(line.Get_Text().find("[x]"), std::string::npos);
  EXPECT_FALSE(line.Get_Debug_Lines().empty());
  // The debug flags are global, so logging is on for this evaluation alone and switched off again
  // for later tests. With [x] = 2 the formula reads "true and 2 > 1", which holds.
  Debug_Flags[TFormula_Line::Log_Switch] = true;
  line.Set_Integer_Variable("[x]", 2);
  EXPECT_TRUE(line.Evaluate_Boolean());
  Debug_Flags[TFormula_Line::Log_Switch] = false;
  Main_Strings = std::move(table);
}

}  // namespace
