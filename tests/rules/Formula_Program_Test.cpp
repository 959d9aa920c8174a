// Formulas of numbers, variables and operators evaluate through compiled
// steps: every result must be the one the word tree gives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Rules_Test_Support.h"

namespace {

struct TVariable {
  const char* Name;
  TFormula_Value Value;
};

void Set_Variables(TFormula_Line& line, const std::vector<TVariable>& variables) {
  for (const TVariable& v : variables) {
    if (v.Value.Value_Type == Formula_Type_Real)
      line.Set_Real_Variable(v.Name, v.Value.Real_Value);
    else if (v.Value.Value_Type == Formula_Type_Long)
      line.Set_Integer_Variable(v.Name, v.Value.Long_Value);
    else
      line.Set_String_Variable(v.Name, v.Value.Text_Value);
  }
}

// The tree's value of the parsed line with these variables.
TFormula_Value Tree_Value(const TFormula_Line& line, const std::vector<TVariable>& variables) {
  TFormula_Variable_List list;
  for (const TVariable& v : variables) list.Add(v.Name, v.Value);
  const TFormula_Object_Pointers objects;
  TFormula_Value value;
  line.Get_Root_Block()->Evaluate(TFormula_Context{list, objects, false}, value);
  return value;
}

void Expect_Same_As_Tree(const std::string& text, const std::vector<TVariable>& variables = {}) {
  SCOPED_TRACE(text);
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse(text, error)) << error;
  const TFormula_Value tree = Tree_Value(line, variables);
  const double real = tree.Value_Type == Formula_Type_Long ? tree.Long_Value : tree.Real_Value;
  Set_Variables(line, variables);
  const double answer = line.Evaluate_Real();
  EXPECT_EQ(answer, real);
  EXPECT_EQ(std::signbit(answer), std::signbit(real));
  Set_Variables(line, variables);
  EXPECT_EQ(line.Evaluate_Boolean(), tree.Long_Value != 0);
  Set_Variables(line, variables);
  EXPECT_EQ(line.Evaluate_String(), tree.Text_Value);
  EXPECT_EQ(line.Get_Variables().Count(), 0);
}

class Formula_Program : public TFormula_Test, public testing::WithParamInterface<const char*> {};

TEST_P(Formula_Program, Numbers_Give_What_The_Tree_Gives) {
  Expect_Same_As_Tree(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Formula_Program,
    testing::Values("2 + 3 * 4 - 1", "10 - 2 * 3 + 1", "1 + 2 * 3 * 4", "2 + 3 4", "5 3", "- 5",
                    "+ 2", "", "()", "(5 3) + 1", "((2)) * (3 + (4 - 1))", "7 / 2", "7 / 0",
                    "7.5 / 0", "2 ^ 3", "2 ^ -1", "-2 ^ -1", "0 * -5", "0 * -5 / 1.0", "-0.0 + 0",
                    "2.0 ^ 0.5", "1 + 2.5", "6 * -2", "2147483647 + 1", "-2147483647 - 2",
                    "65536 * 65536", "46341 * 46341 - 1", "2 ^ 40", "2 ^ 31 - 1", "TRUE",
                    "true = true", "3 > 2.5", "3 >= 3", "2 <> 2", "2 <= 1", "1 = true", "true + 1",
                    "true / 2", "true * 2.5", "not true", "not 0", "1 xor 1", "1 xor 0",
                    "2 and 0.5", "0 or 3", "1 = 1 and not 2 = 3", "2.5 < true", "(1 < 2) + 1",
                    "(1 < 2) - 1", "[unset] + 1", "[unset] and true",
                    // Constant parts worked out while compiling keep the typing.
                    "2147483647 + 1 - 1", "(0 * -5) ^ -1", "(0 * -5) * 1.5", "7 / 0 + 1",
                    "1 / 2 * 4", "2 * 3 + [unset]", "[unset] + 2 * 3", "(1 + 2) * [unset] - 4 / 2",
                    "1 2 [unset]", "[unset] 1 2", "true and 1 + 1", "- 2 ^ 31 * 1"));

TEST_F(TFormula_Test, Compiled_Formulas_Read_Their_Variables_As_The_Tree_Does) {
  const std::vector<TVariable> variables = {{"[Level]", Long_Value(3)},
                                            {"[rate]", Real_Value(0.25)},
                                            {"[level]", Long_Value(7)},
                                            {"[big]", Long_Value(2147483647)},
                                            {"[least]", Long_Value(-2147483647 - 1)},
                                            {"[name]", Text_Value("x")}};
  for (const char* text :
       {"[level] * 40 + 60", "-[LEVEL] ^ 2 + 1,000", "[rate] * [level]", "[big] + [level]",
        "[level] >= 2 and [level] < 10", "[name] + 1", "1 + [name]", "[name] = \"x\"",
        // Whole-number steps, with a result leaving the 32-bit range on the way.
        "[big] + [level] - [level]", "[level] * [level] - 49", "2 * 3 + [level]",
        "[level] - 2 * 3 ^ 2", "(1 + 2) * [level] - 4 / 2", "[big] * -1 - 1", "0 - [big] - 2",
        "[level] * 0 * -1 ^ -1", "[level] [big] * 2", "[level] + [rate]", "[big] * [big]",
        "[unset] * 2 + [level]", "[level] [name]",
        // Steps joined into one: two variables and the value below, a pair
        // of variables pushed, a multiply-add; each with a result leaving
        // the 32-bit range inside the joined step and after it.
        "[level] + [level] * [level] - 1", "[level] - [level] * [big]", "[big] + [level] * [level]",
        "[level] - [level] * [level] * 2", "[level] - [big] * [level] * 2", "[level] * 3 + 4",
        "[level] * 3 - 4", "[big] * 2 + 1", "[big] * 1 + 1", "[level] * -1 - 2147483647",
        "[big] * 1 - 1 + 2", "[rate] * 3 + 4", "[level] * [rate] + [level] * [level]",
        // Three variables and the value below joined into one step, with a
        // result leaving the 32-bit range at each of its three operators,
        // and with a third variable that holds no long.
        "[level] + [level] * [level] - [level]", "[level] + ([level] * [level] - [big])",
        "[level] - ([level] * [level] - [big])", "[level] * ([level] - [level] + [level])",
        "[level] - ([big] * [level] - [level])", "[level] + ([big] - [level] + [big])",
        "[big] - ([level] * [level] - [big])", "[level] + ([level] * [level] - [rate])",
        "[level] + ([level] * [level] - [name])", "[level] + ([level] * [level] - [unset])",
        "[level] + ([rate] * [level] - [level])", "1 + ([level] * [big] - [level]) * 2",
        // Programs run in one piece: a variable alone, with a long on either
        // side of each operator, and two variables under each operator.
        "[level]", "[big]", "[name]", "[rate]", "[unset]", "[level] + 5", "[big] + 1",
        "[level] - 5", "0 - [big] * 1", "7 - [level]", "-2 - [big]", "[level] * -3", "[big] * 2",
        "3 * [big]", "[level] + [big]", "[big] - [level]", "[level] * [big]", "[rate] * 2",
        "2 - [rate]", "[level] - [name]",
        // The least long, whose negation and some sums leave the 32-bit
        // range by one, in each shape and joined step.
        "[least] * -1", "-1 * [least]", "0 - [least]", "[least] - 1", "[least] + [least]",
        "[least] * [least]", "[least] - [level] * 0", "[least] * -1 + 0", "[least] * 1 - 1",
        "[least] + [level] * [level] - [big]", "[level] - ([least] * [level] - [level])",
        "[level] + ([least] - [level] - [least])", "[least] - [least] * [level] * -1"})
    Expect_Same_As_Tree(text, variables);
}

// A variable set again reads as its last value, of whatever type, also in
// the whole-number steps, which keep a long of their own.
TEST_F(TFormula_Test, A_Variable_Set_Again_Reads_As_Its_Last_Value_And_Type) {
  const std::vector<std::vector<TVariable>> settings = {
      {{"[a]", Long_Value(3)}, {"[a]", Real_Value(0.5)}},
      {{"[a]", Real_Value(0.5)}, {"[a]", Long_Value(3)}},
      {{"[a]", Long_Value(3)}, {"[a]", Text_Value("x")}},
      {{"[A]", Text_Value("x")}, {"[a]", Long_Value(2147483647)}},
      {{"[a]", Long_Value(-7)}, {"[b]", Long_Value(4)}, {"[A]", Long_Value(5)}}};
  for (const auto& variables : settings)
    for (const char* text : {"[a] * 2 + 1", "[a] - [a] * [b]", "[b] + [a]"})
      Expect_Same_As_Tree(text, variables);
}

TEST_F(TFormula_Test, Variables_Set_By_Number_Are_The_Formulas_Own) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] * 10 + [B]", error));
  const int a = line.Find_Variable("[A]"), b = line.Find_Variable("[b]");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(line.Find_Variable("[c]"), 0);
  line.Set_Integer_Variable(a, 4);
  line.Set_Real_Variable(b, 0.5);
  for (const int none :
       {0, 3, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    line.Set_Integer_Variable(none, 99);
    line.Set_Real_Variable(none, 9.5);
  }
  line.Set_String_Variable("[C]", "x");
  ASSERT_EQ(line.Get_Variables().Count(), 3);
  EXPECT_EQ(line.Get_Variables().Get_Name(1), "[a]");
  EXPECT_EQ(line.Get_Variables().Get_Value(2).Real_Value, 0.5);
  EXPECT_EQ(line.Get_Variables().Get_Name(3), "[c]");
  EXPECT_EQ(line.Get_Variables().Get_Value(3).Text_Value, "x");
  EXPECT_EQ(line.Evaluate_Real(), 40.5);
  line.Set_Integer_Variable(a, 2);
  line.Set_Integer_Variable("[A]", 3);
  EXPECT_EQ(line.Evaluate_Real(), 30) << "the last value set wins, by number or by name";
  EXPECT_EQ(line.Evaluate_Real(), 0) << "an evaluation frees the variables";
  ASSERT_TRUE(line.Parse("[c] + 1", error));
  EXPECT_EQ(line.Find_Variable("[a]"), 0) << "a new parse knows its own variables only";
}

// A line parsed again evaluates the new formula, whatever the shape of the
// one before: a whole-number shape of other operators or fewer names, the
// steps, the tree, a failed parse (0 and false) and a constant set later.
TEST_F(TFormula_Test, A_Line_Parsed_Again_Evaluates_Its_New_Formula) {
  struct TCase {
    const char* Text;
    bool Parsed;
    double Real;  // with [a] = 7, [b] = 3, [c] = 2, [d] = 5, [e] = 1 set
    bool Boolean;
  };
  const TCase cases[] = {{"[a] + [b] * [c] - [d]", true, 8, true},
                         {"[a] - [b] * [c] + [d]", true, -4, true},
                         {"[a] * [b] - [c]", true, 19, true},
                         {"[a] - [b] - [e] - [c]", true, 1, true},
                         {"[b] * 4 + 1", true, 13, true},
                         {"[a]", true, 7, true},
                         {"[a] + [b] + [c] + [d] + [e]", true, 18, true},
                         {"[a] / 2", true, 3.5, false},
                         {"Max([a], [b]) - 1", true, 6, true},
                         {"([a] + 1", false, 0, false},
                         {"[d] * [a]", true, 35, true}};
  const auto set_all = [](TFormula_Line& line) {
    const std::pair<const char*, int> values[] = {
        {"[a]", 7}, {"[b]", 3}, {"[c]", 2}, {"[d]", 5}, {"[e]", 1}};
    for (const auto& [name, value] : values) line.Set_Integer_Variable(name, value);
  };
  TFormula_Line line;
  std::string error;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(line.Parse(c.Text, error), c.Parsed);
    set_all(line);
    EXPECT_EQ(line.Evaluate_Real(), c.Real);
    set_all(line);
    EXPECT_EQ(line.Evaluate_Boolean(), c.Boolean);
  }
  line.Set_Long_Constant(12);
  set_all(line);
  EXPECT_EQ(line.Evaluate_Real(), 35) << "a formula not a text keeps its words";
  ASSERT_TRUE(line.Parse("\"x\"", error));
  line.Set_Long_Constant(12);
  EXPECT_EQ(line.Evaluate_Real(), 12);
  EXPECT_TRUE(line.Evaluate_Boolean());
}

// Numbers that are none of the formula's, set among the others and past
// the first storage of the list, leave nothing the list's readers see: they
// report every other setting in order, repeats included, and the tree reads
// the last value of each name.
TEST_F(TFormula_Test, The_List_Reports_Every_Setting_In_Order_Around_Numbers_Not_The_Formulas) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] * 10 + [b]", error));
  const int a = line.Find_Variable("[a]"), b = line.Find_Variable("[b]");
  std::vector<std::pair<std::string, std::int32_t>> expected;
  for (std::int32_t round = 0; round < 12; ++round) {
    line.Set_Integer_Variable(3, -1);
    line.Set_Integer_Variable(a, round);
    expected.emplace_back("[a]", round);
    line.Set_Integer_Variable(0, -2);
    line.Set_Integer_Variable("[Other]", round * 2);
    expected.emplace_back("[other]", round * 2);
    line.Set_Integer_Variable(b, round * 3);
    expected.emplace_back("[b]", round * 3);
    if (round == 5) {
      ASSERT_EQ(line.Get_Variables().Count(), 18) << "a reader in the middle of the settings";
      line.Set_Integer_Variable(-7, -3);
    }
  }
  const TFormula_Variable_List& list = line.Get_Variables();
  ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
  for (int i = 1; i <= list.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.Get_Name(i), expected[i - 1].first);
    EXPECT_EQ(list.Get_Value(i).Value_Type, Formula_Type_Long);
    EXPECT_EQ(list.Get_Value(i).Long_Value, expected[i - 1].second);
  }
  ASSERT_NE(list.Find("[other]"), nullptr);
  EXPECT_EQ(list.Find("[other]")->Long_Value, 22);
  EXPECT_EQ(line.Evaluate_Real(), 11 * 10 + 33);
  EXPECT_EQ(line.Get_Variables().Count(), 0);
}

// A name given as the last time is bound at once; one of the same size
// and almost the same letters, or the formula's own name in another case,
// is looked up again.
TEST_F(TFormula_Test, Names_Given_By_Name_Reach_Only_Their_Own_Slot) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[%Level%] * 10 + [%Value%]", error));
  line.Set_Integer_Variable("[%Level%]", 3);
  line.Set_Integer_Variable("[%Lever%]", 5);
  line.Set_Integer_Variable("[%Level]%", 6);
  line.Set_Integer_Variable("[%VALUE%]", 7);
  line.Set_Integer_Variable("[%Level%]", 4);
  ASSERT_EQ(line.Get_Variables().Count(), 5);
  EXPECT_EQ(line.Get_Variables().Get_Name(2), "[%lever%]");
  EXPECT_EQ(line.Get_Variables().Get_Name(3), "[%level]%");
  EXPECT_EQ(line.Get_Variables().Get_Name(4), "[%value%]");
  EXPECT_EQ(line.Get_Variables().Get_Value(5).Long_Value, 4);
  EXPECT_EQ(line.Evaluate_Real(), 47);
  line.Set_Integer_Variable("[%Level%]", 2);
  line.Set_Real_Variable("[%Level%]", 0.5);
  EXPECT_EQ(line.Evaluate_Real(), 5) << "the real set last wins";
}

TEST_F(TFormula_Test, A_Line_Never_Parsed_Has_No_Variables_To_Set_By_Number) {
  TFormula_Line line;
  for (const int none : {1, 0, 2}) line.Set_Integer_Variable(none, 5);
  EXPECT_EQ(line.Get_Variables().Count(), 0);
  EXPECT_EQ(line.Evaluate_Real(), 0);
}

// Each variable the formula reads keeps its latest value where the steps
// read it; a value set before an evaluation or a new parse is gone after it.
TEST_F(TFormula_Test, A_Formulas_Variables_Hold_Only_What_Was_Set_Since_The_Last_Evaluation) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] * 100 + [b]", error));
  line.Set_Integer_Variable("[B]", 7);
  line.Set_Integer_Variable("[A]", 3);
  line.Set_Real_Variable("[c]", 9.5);
  EXPECT_EQ(line.Get_Variables().Count(), 3);
  EXPECT_EQ(line.Evaluate_Real(), 307);
  line.Set_Integer_Variable("[b]", 1);
  EXPECT_EQ(line.Evaluate_Real(), 1) << "[a] was freed by the evaluation before";
  line.Set_Integer_Variable("[a]", 5);
  ASSERT_TRUE(line.Parse("[b] * 100 + [a]", error));
  EXPECT_EQ(line.Evaluate_Real(), 0) << "a new parse starts with no values";
  line.Set_String_Variable("[a]", "x");
  line.Set_Integer_Variable("[b]", 2);
  EXPECT_EQ(line.Evaluate_Real(), 200) << "a text is no number: the tree answers";
}

// Emptying the list leaves the old values behind under an old stamp: once
// the stamps have gone all the way round, none of them may count again.
TEST_F(TFormula_Test, A_Value_Set_Before_The_Stamps_Went_Round_Is_Gone) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] * 2 + [b]", error));
  const int a = line.Find_Variable("[a]");
  for (const int clears : {65535, 65536, 65535}) {
    line.Set_Integer_Variable(a, 5);
    line.Set_Real_Variable("[b]", 0.5);
    EXPECT_EQ(line.Evaluate_Real(), 10.5);
    line.Set_Integer_Variable(a, 4);
    line.Set_Integer_Variable("[b]", 1);
    for (int n = 0; n < clears; ++n) line.Clear_Variables();
    EXPECT_EQ(line.Evaluate_Real(), 0) << clears << " times emptied";
  }
}

// The quickest path frees the variables and bindings too, also when the
// stamps go all the way round during it.
TEST_F(TFormula_Test, Quick_Evaluations_Free_All_They_Read_Through_The_Stamps_Going_Round) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] * 2 + 1", error));
  const int a = line.Find_Variable("[a]");
  const int anything = 7;
  for (int n = 0; n < 70000; ++n) {
    if (n % 997 == 0) line.Set_Object_Binding(21, &anything, 3);
    line.Set_Integer_Variable(a, n);
    ASSERT_EQ(line.Evaluate_Real(), 2.0 * n + 1) << n;
    ASSERT_EQ(line.Get_Object_Bindings().Get(21).Get<int>(), nullptr) << n;
    ASSERT_EQ(line.Evaluate_Real(), 1) << n << ": [a] was freed by the evaluation before";
  }
}

// An evaluation or clearing empties the variables of a formula whether it
// reads a few names, each once or one again, or more than a few.
TEST_F(TFormula_Test, Evaluations_And_Clearing_Free_The_Variables_Of_Few_Names_And_Many) {
  const std::vector<std::pair<const char*, double>> cases = {{"[a] * 2 + 1", 1},
                                                             {"[a] + [b] * [c] - [d]", 0},
                                                             {"[a] + [a] * [b]", 0},
                                                             {"[a] + [b] + [c] + [d] + [e]", 0},
                                                             {"[a] * [b] * [c] * [d] * [e] + 1", 1},
                                                             {"[a] [b] [c] [d] [e]", 0}};
  const char* const names[] = {"[a]", "[b]", "[c]", "[d]", "[e]"};
  for (const auto& [text, unset] : cases) {
    SCOPED_TRACE(text);
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse(text, error)) << error;
    for (const char* name : names) line.Set_Integer_Variable(name, 3);
    EXPECT_NE(line.Evaluate_Real(), unset);
    EXPECT_EQ(line.Evaluate_Real(), unset) << "freed by the evaluation before";
    for (const char* name : names) line.Set_Integer_Variable(name, 3);
    line.Clear_Variables();
    EXPECT_EQ(line.Evaluate_Real(), unset) << "freed by clearing";
  }
}

TEST_F(TFormula_Test, Deeply_Bracketed_Formulas_Give_What_The_Tree_Gives) {
  std::string text = "1";
  for (int n = 0; n < 60; ++n) text = "2 + (" + text + ")";
  Expect_Same_As_Tree(text);
}

}  // namespace
