// Resource costs: reading the three formulas and the amounts for a level.

#include <gtest/gtest.h>

#include "Rules_Test_Support.h"
#include "rules/Datafile_ResourceCost.h"

namespace {

std::string Cost_Key(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_ResourceCost, entry);
}

TEST_F(TFormula_Test, A_Record_Without_Cost_Keys_Costs_Nothing_And_Reports_Three_Lines) {
  TTest_Record record;
  TResource_Cost cost(TFormula_Object_Ref(), 3);
  cost.Read_From_Record(record.Callbacks());
  EXPECT_EQ(record.Errors,
            (std::vector<std::string>{"missing " + Cost_Key(1), "missing " + Cost_Key(2),
                                      "missing " + Cost_Key(3)}));
  // The amounts start at 7 so that the zeros show Evaluate overwrites them when there is no
  // formula.
  TResource_Amounts amounts{7, 7, 7};
  cost.Evaluate(0, 3, amounts);
  EXPECT_EQ(amounts, (TResource_Amounts{0, 0, 0}));
  EXPECT_EQ(cost.Get_Checksum(), 0);
  EXPECT_EQ(cost.Get_Text(), ";;;");
}

TEST_F(TFormula_Test, Cost_Amounts_Are_The_Formulas_Of_The_Level_Truncated) {
  std::string error;
  int named = 0;
  // The field "Light" below refers to this formula by name, so the cost takes its number and does
  // not parse a new one. Checksum and text still use the formula's own text, not the name.
  ASSERT_TRUE(Formula_List->Add("Light", "[%Level%] * 100", error, named));
  TTest_Record record;
  record.Fields = {
      {Cost_Key(1), "Light"}, {Cost_Key(2), "250.9"}, {Cost_Key(3), "-0.5 * [%level%]"}};
  const int owner = 0;
  TResource_Cost cost(&owner, 1);
  cost.Read_From_Record(record.Callbacks());
  EXPECT_TRUE(record.Errors.empty());
  EXPECT_EQ(cost.Get_Formula(1), named);
  TResource_Amounts amounts{};
  cost.Evaluate(0, 3, amounts);
  // Fractions are cut towards zero: at level 3, 250.9 gives 250 and -0.5 * 3 = -1.5 gives -1, not
  // -2. At level 1 the last one is -0.5 and becomes 0.
  EXPECT_EQ(amounts, (TResource_Amounts{300, 250, -1}));
  cost.Evaluate(0, 1, amounts);
  EXPECT_EQ(amounts, (TResource_Amounts{100, 250, 0}));
  EXPECT_EQ(cost.Get_Checksum(), Text_Checksum("[%Level%] * 100") + Text_Checksum("250.9") +
                                     Text_Checksum("-0.5 * [%level%]"));
  EXPECT_EQ(cost.Get_Text(), "[%Level%] * 100;250.9;-0.5 * [%level%];");
}

TEST_F(TFormula_Test, Cost_Amounts_Beyond_The_Range_Are_Held_At_Its_Limits) {
  TTest_Record record;
  // Ten to the twelfth lies far outside a 32-bit integer, so the amounts must stop at its largest
  // and smallest values and not wrap around.
  record.Fields = {{Cost_Key(1), "1.0 * 10 ^ 12"},
                   {Cost_Key(2), "0 - 1.0 * 10 ^ 12"},
                   {Cost_Key(3), "1 + oops"}};
  TResource_Cost cost(TFormula_Object_Ref(), 0);
  cost.Read_From_Record(record.Callbacks());
  // Both lines belong to the third formula, the invalid value and its detail; the two huge
  // formulas parse without an error.
  ASSERT_EQ(record.Errors.size(), 2u) << "the broken formula is reported with its message";
  EXPECT_EQ(cost.Get_Formula(3), 0);
  TResource_Amounts amounts{};
  cost.Evaluate(0, 0, amounts);
  // The smallest value is written as a subtraction because 2147483648 does not fit an int literal.
  // The broken formula counts as no formula and gives 0.
  EXPECT_EQ(amounts, (TResource_Amounts{2147483647, -2147483647 - 1, 0}));
}

}  // namespace
