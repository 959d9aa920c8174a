// The formula language: grouping, words, evaluation, errors and logging.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Rules_Test_Support.h"
#include "core/Debug_Log.h"
#include "core/Global.h"

namespace {

// One formula and the way its parse tree is expected to print, with parentheses around each inner
// group.
struct TGrouping_Case {
  const char* Text;
  const char* Grouping;
};

class Formula_Grouping : public TFormula_Test,
                         public testing::WithParamInterface<TGrouping_Case> {};

TEST_P(Formula_Grouping, Groups_As_Documented) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse(GetParam().Text, error)) << error;
  EXPECT_EQ(Grouping(*line.Get_Root_Block()), GetParam().Grouping);
}

// Grouping doesn't follow school rules. In "10 - 2 * 3 + 1" everything after the minus becomes one
// group, so it means 10 - 7, and "[b] * [c] ^ [d]" multiplies before it raises. Operators need
// spaces around them: "2+3" is read as a single word and ends up as 0. A leading minus on a
// variable turns into "0 - [x]", while "-5" stays one number. Variable names come out in lower
// case, and the comma in "1,500" is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Formula_Grouping,
    testing::Values(
        TGrouping_Case{"2 + 3 * 4", "2 + (3 * 4)"}, TGrouping_Case{"2 * 3 + 4", "(2 * 3) + 4"},
        TGrouping_Case{"10 - 2 * 3 + 1", "10 - ((2 * 3) + 1)"},
        TGrouping_Case{"1 + 2 * 3 * 4", "1 + (2 * 3) * 4"},
        TGrouping_Case{"[a] = 1 and [b] = 2", "([a] = 1) And ([b] = 2)"},
        TGrouping_Case{"[a] < [b] + 1", "[a] < ([b] + 1)"},
        TGrouping_Case{"[a] + [b] * [c] ^ [d]", "[a] + (([b] * [c]) ^ [d])"},
        TGrouping_Case{"(1 + 2) * 3", "(1 + 2) * 3"},
        TGrouping_Case{"[a] * [b] + [c] and [d]", "([a] * [b]) + ([c] And [d])"},
        TGrouping_Case{"2+3", "0"}, TGrouping_Case{"-[X]", "0 - [x]"}, TGrouping_Case{"-5", "-5"},
        TGrouping_Case{"1,500 + 2.5", "1500 + 2.5"},
        TGrouping_Case{"tRuE Or FALSE", "true Or false"}, TGrouping_Case{"[x] == 1", "[x] = 1"},
        TGrouping_Case{"NOT [x] = 1", "Not ([x] = 1)"},
        TGrouping_Case{"Max(1, 2 * 3 + 4)", "max(1,(2 * 3) + 4)"},
        TGrouping_Case{"\"two words\" + \"(\"", "\"two words\" + \"(\""}, TGrouping_Case{"", ""}));

// The expected type matters as much as the value: "7 / 2" must give a real and "2 ^ 3" a long.
struct TValue_Case {
  const char* Text;
  std::uint8_t Type;
  double Number;  // long, real or Boolean (1/0)
  // Compared for text results only; the other rows leave it empty.
  const char* Text_Value;
};

class Formula_Evaluation : public TFormula_Test, public testing::WithParamInterface<TValue_Case> {};

// Evaluates the root block directly, because the Evaluate functions of the line turn the result
// into a real, text or Boolean and would hide its type.
TEST_P(Formula_Evaluation, Gives_The_Documented_Value) {
  const TValue_Case& c = GetParam();
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse(c.Text, error)) << error;
  TFormula_Value value;
  // Both lists stay empty, so these formulas can use nothing but constants and built-in functions.
  const TFormula_Variable_List variables;
  const TFormula_Object_Pointers objects;
  line.Get_Root_Block()->Evaluate(TFormula_Context{variables, objects, false}, value);
  EXPECT_EQ(value.Value_Type, c.Type) << c.Text;
  switch (c.Type) {
    case Formula_Type_Real:
      EXPECT_NEAR(value.Real_Value, c.Number, 1e-12) << c.Text;
      break;
    case Formula_Type_Text:
      EXPECT_EQ(value.Text_Value, c.Text_Value) << c.Text;
      break;
    // Booleans are held in Long_Value as 1 or 0, so they share this check with the longs.
    default:
      EXPECT_EQ(value.Long_Value, c.Number) << c.Text;
      break;
  }
  // A result must leave the fields of other types at zero or empty, so a stale real or text can't
  // be picked up later.
  EXPECT_TRUE(c.Type == Formula_Type_Real || value.Real_Value == 0) << "unused real field set";
  EXPECT_TRUE(c.Type == Formula_Type_Text || value.Text_Value.empty()) << "unused text field set";
}

constexpr std::uint8_t L = Formula_Type_Long, R = Formula_Type_Real, B = Formula_Type_Boolean,
                       T = Formula_Type_Text;

// Two values with no operator between them reuse the last one: "2 + 3 4" is 5 + 4 = 9, and "5 3",
// having none, is just 3. Long results that don't fit in 32 bits turn into reals, as in 2147483647
// + 1. Dividing by zero gives 0. A number used as text counts as empty, so "abc" + 5 stays "abc"
// and Same_Text(1, 2) is true. A real condition counts as false, so Choose(1.0, 1, 2) gives 2.
// Round takes halves to the even number: 2.5 gives 2 and 3.5 gives 4. Functions outside their
// domain, such as Ln(0), give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Formula_Evaluation,
    testing::Values(
        // Grouping and left-to-right evaluation.
        TValue_Case{"2 + 3 * 4", L, 14, ""}, TValue_Case{"2 * 3 + 4", L, 10, ""},
        TValue_Case{"10 - 2 * 3 + 1", L, 3, ""}, TValue_Case{"1 + 2 * 3 * 4", L, 28, ""},
        TValue_Case{"2 + 3 4", L, 9, ""}, TValue_Case{"5 3", L, 3, ""},
        TValue_Case{"- 5", L, -5, ""}, TValue_Case{"2+3", L, 0, ""},
        TValue_Case{"(2 + 3) * 4", L, 20, ""}, TValue_Case{"", L, 0, ""},
        // Arithmetic by type, division by zero, overflow.
        TValue_Case{"7 / 2", R, 3.5, ""}, TValue_Case{"7 / 0", R, 0, ""},
        TValue_Case{"7.5 / 0", R, 0, ""}, TValue_Case{"2 ^ 3", L, 8, ""},
        TValue_Case{"2.0 ^ 0.5", R, std::sqrt(2.0), ""}, TValue_Case{"2 ^ -1", L, 0, ""},
        TValue_Case{"1 + 2.5", R, 3.5, ""}, TValue_Case{"6 * -2", L, -12, ""},
        TValue_Case{"2147483647 + 1", R, 2147483648.0, ""},
        TValue_Case{"-2147483647 - 2", R, -2147483649.0, ""},
        TValue_Case{"65536 * 65536", R, 4294967296.0, ""},
        TValue_Case{"2 ^ 40", R, 1099511627776.0, ""},
        // Texts.
        TValue_Case{"\"abc\" + \"def\"", T, 0, "abcdef"}, TValue_Case{"\"abc\" + 5", T, 0, "abc"},
        TValue_Case{"\"abc\" - 1", T, 0, ""}, TValue_Case{"\"a b\"", T, 0, "a b"},
        TValue_Case{"\"abc\" / 2", R, 0, ""},
        // Booleans and comparisons.
        TValue_Case{"TRUE", B, 1, ""}, TValue_Case{"true = true", B, 0, ""},
        TValue_Case{"\"abc\" = \"ABC\"", B, 0, ""}, TValue_Case{"\"abc\" = \"abc\"", B, 1, ""},
        TValue_Case{"\"a\" < \"b\"", B, 1, ""}, TValue_Case{"\"\" = 5", B, 1, ""},
        TValue_Case{"3 > 2.5", B, 1, ""}, TValue_Case{"3 >= 3", B, 1, ""},
        TValue_Case{"2 <> 2", B, 0, ""}, TValue_Case{"2 <= 1", B, 0, ""},
        TValue_Case{"5 = \"x\"", B, 0, ""}, TValue_Case{"1 = true", B, 0, ""},
        TValue_Case{"true + 1", B, 0, ""}, TValue_Case{"not true", B, 0, ""},
        TValue_Case{"not 0", B, 1, ""}, TValue_Case{"1 xor 1", B, 0, ""},
        TValue_Case{"1 xor 0", B, 1, ""}, TValue_Case{"2 and 0.5", B, 0, ""},
        TValue_Case{"0 or 3", B, 1, ""}, TValue_Case{"1 = 1 and 2 = 2", B, 1, ""},
        TValue_Case{"1 = 1 and not 2 = 3", B, 1, ""},
        // Built-in functions with their own arguments.
        TValue_Case{"Max(3, 2.5)", R, 3.0, ""}, TValue_Case{"max(3, 2)", L, 3, ""},
        TValue_Case{"Min(3, 2)", L, 2, ""}, TValue_Case{"Round(2.5)", L, 2, ""},
        TValue_Case{"Round(3.5)", L, 4, ""}, TValue_Case{"Trunc(-2.7)", L, -2, ""},
        TValue_Case{"Int(-2.7)", R, -2.0, ""}, TValue_Case{"Frac(-2.7)", R, -0.7, ""},
        TValue_Case{"Ln(0)", L, 0, ""}, TValue_Case{"Ln(-1)", L, 0, ""},
        TValue_Case{"Sqrt(-1)", L, 0, ""}, TValue_Case{"Exp(100000)", L, 0, ""},
        TValue_Case{"Trunc(10000000000.0)", L, 0, ""}, TValue_Case{"Same_Text(1, 2)", B, 1, ""},
        TValue_Case{"Same_Text(\"Ab\", \"aB\")", B, 1, ""},
        TValue_Case{"Choose(true, 1, 2)", L, 1, ""}, TValue_Case{"Choose(2, 1, \"x\")", T, 0, "x"},
        TValue_Case{"Choose(1.0, 1, 2)", L, 2, ""}, TValue_Case{"Random(1, 1)", L, 1, ""},
        TValue_Case{"Pi() * 2", R, 2 * 3.141592653589793, ""},
        TValue_Case{"Empty_Text()", T, 0, ""}, TValue_Case{"Max(1, (2 + 3) * 2) + 1", L, 11, ""},
        TValue_Case{"Tech_Level(\"Drives\")", L, 0, ""}));

TEST_F(TFormula_Test, Variables_Are_Found_Without_Regard_To_Case_And_The_Last_Wins) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("-[X] * 10 + [Never_Set]", error));
  line.Set_Integer_Variable("[x]", 5);
  // [Never_Set] has no value and counts as 0, so the result is 0 - 5 * 10.
  EXPECT_EQ(line.Evaluate_Real(), -50);
  line.Set_Integer_Variable("[X]", 1);
  // The same variable under another case and with another type. The later value 2.5 replaces the
  // 1, giving -25.
  line.Set_Real_Variable("[x]", 2.5);
  EXPECT_EQ(line.Evaluate_Real(), -25);
  ASSERT_TRUE(line.Parse("[%NumQueueItemsAdding%] + \"!\"", error));
  line.Set_String_Variable("[%numqueueitemsadding%]", "two");
  EXPECT_EQ(line.Evaluate_String(), "two!");
  // Set again because the evaluation before it dropped all variables; without this the 0 below
  // would prove nothing about texts.
  line.Set_String_Variable("[%numqueueitemsadding%]", "two");
  EXPECT_EQ(line.Evaluate_Real(), 0) << "a text result is no real";
}

// A name given again as before is bound at once, also when the same letters
// come in another case, and after the formula is parsed anew with its names
// in another order each name still reaches its own variable.
TEST_F(TFormula_Test, Names_Given_Again_Reach_Their_Own_Variables) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[%Level%] * 100 + [%Gauges%] - [Short]", error));
  struct TSet {
    const char* Name;
    std::int32_t Value;
  };
  // Each evaluation drops the variables, so whatever a call leaves out counts as 0 in that call.
  const auto evaluate = [&line](std::initializer_list<TSet> sets) {
    for (const TSet& set : sets) line.Set_Integer_Variable(std::string(set.Name), set.Value);
    return line.Evaluate_Real();
  };
  EXPECT_EQ(evaluate({{"[%Level%]", 2}, {"[%Gauges%]", 3}, {"[short]", 1}}), 202);
  // [%LEVEL%] overwrites the 4 with 5 and [Short] is not given: 5 * 100 + 6 - 0 = 506.
  EXPECT_EQ(evaluate({{"[%Level%]", 4}, {"[%LEVEL%]", 5}, {"[%Gauges%]", 6}}), 506);
  // [%Levels%] is a different name and must not reach [%Level%], which ends at 8; [%Gauges%] is 0
  // this time, hence 800.
  EXPECT_EQ(evaluate({{"[%level%]", 7}, {"[%Level%]", 8}, {"[%Levels%]", 9}}), 800);
  // The names now stand in the opposite order. A binding remembered by position from the old
  // formula would swap the values and give 102 instead of 201.
  ASSERT_TRUE(line.Parse("[%Gauges%] * 100 + [%Level%]", error));
  EXPECT_EQ(evaluate({{"[%Level%]", 1}, {"[%Gauges%]", 2}}), 201);
  EXPECT_EQ(evaluate({{"[%Gauges%]", 3}, {"[%Level%]", 4}}), 304);
}

TEST_F(TFormula_Test, An_Evaluation_Leaves_No_Variables_Or_Bindings) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("[a] > 1", error));
  const int anything = 7;
  // One round for each of the three ways to evaluate, since each has to clear up after itself.
  for (int kind = 0; kind < 3; ++kind) {
    line.Set_Integer_Variable("[a]", 2);
    line.Set_Object_Binding(21, &anything, 3);
    line.Set_Object_Binding(41, &anything, 4);
    line.Set_Requirements_Binding(nullptr, 9);
    // Shows that the variable and the binding were really there before the evaluation; otherwise
    // the empty results below would mean little.
    ASSERT_EQ(line.Get_Variables().Count(), 1);
    ASSERT_EQ(*line.Get_Object_Bindings().Get_Object<int>(21), 7);
    std::string text;
    if (kind == 0) {
      // The comparison is true, but a Boolean read as a real gives 0.
      EXPECT_EQ(line.Evaluate_Real(), 0);
    }
    if (kind == 1) line.Evaluate_String(text);
    if (kind == 2) {
      EXPECT_TRUE(line.Evaluate_Boolean());
    }
    EXPECT_EQ(line.Get_Variables().Count(), 0);
    EXPECT_EQ(line.Get_Object_Bindings().Get(21).Get<int>(), nullptr);
    EXPECT_EQ(line.Get_Object_Bindings().Get_Value(41), 0);
    EXPECT_EQ(line.Get_Object_Bindings().Get_Requirements_Value(), 0);
  }
}

TEST_F(TFormula_Test, A_Binding_Answers_Only_Its_Own_Type_And_Slots_Outside_The_Range_Are_Ignored) {
  TFormula_Object_Pointers objects;
  const double real = 1.5;
  // Slots run from 1 to 41: 41 holds a binding in the test above, while 0 and 42 are ignored here
  // without an error.
  objects.Set(1, &real, 11);
  objects.Set(0, &real, 1);
  objects.Set(42, &real, 1);
  EXPECT_EQ(*objects.Get_Object<double>(1), 1.5);
  // Asking for the wrong type gives null instead of reading the double as an int. The number
  // stored with the binding can still be read.
  EXPECT_EQ(objects.Get_Object<int>(1), nullptr);
  EXPECT_EQ(objects.Get_Value(1), 11);
  EXPECT_TRUE(objects.Get(0).Is_Empty());
  EXPECT_TRUE(objects.Get(42).Is_Empty());
}

// Each result answers only for matching types and is otherwise 0, empty or false. 2.5 is not true
// as a Boolean, although the long 5 is, and true is 0 as a real.
TEST_F(TFormula_Test, The_Three_Results_Follow_The_Value_Types) {
  struct TCase {
    const char* Text;
    double Real;
    const char* String;
    bool Boolean;
  };
  for (const TCase& c :
       {TCase{"5", 5, "", true}, TCase{"2.5", 2.5, "", false}, TCase{"\"x\"", 0, "x", false},
        TCase{"true", 0, "", true}, TCase{"false", 0, "", false}, TCase{"0", 0, "", false}}) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse(c.Text, error));
    EXPECT_EQ(line.Evaluate_Real(), c.Real) << c.Text;
    EXPECT_EQ(line.Evaluate_String(), c.String) << c.Text;
    EXPECT_EQ(line.Evaluate_Boolean(), c.Boolean) << c.Text;
  }
  // A line that was never parsed can still be evaluated and gives the neutral results.
  TFormula_Line unparsed;
  EXPECT_EQ(unparsed.Evaluate_Real(), 0);
  EXPECT_FALSE(unparsed.Evaluate_Boolean());
  EXPECT_EQ(unparsed.Get_Text(), "");
}

struct TError_Case {
  const char* Text;
  // Number of the message text that opens the error. The detail and a closing quote follow it, so
  // "5 + foo" gives text 8, then foo and the quote.
  int Entry;
  const char* Detail;  // nullptr: the whole formula text
};

class Formula_Errors : public TFormula_Test, public testing::WithParamInterface<TError_Case> {};

TEST_P(Formula_Errors, Fail_With_Their_Message_And_Are_Never_Evaluated) {
  const TError_Case& c = GetParam();
  TFormula_Line line;
  // Filled beforehand, so the comparison below holds only if Parse replaces the old text.
  std::string error = "old";
  EXPECT_FALSE(line.Parse(c.Text, error));
  EXPECT_EQ(error, Line_Text(c.Entry) + (c.Detail ? c.Detail : c.Text) + "\"");
  EXPECT_FALSE(line.Parsed());
  EXPECT_EQ(line.Get_Constant_Kind(), Formula_Constant_None);
  EXPECT_EQ(line.Evaluate_Real(), 0) << "the partial tree must not be evaluated";
  EXPECT_FALSE(line.Evaluate_Boolean());
}

// Entry 1 reports unbalanced parentheses, 8 a word that can't be read or an operator with a side
// missing, and 17 a wrong number of arguments. An error inside an argument quotes just that part:
// "5 + Max(1, foo)" names foo. A parenthesis in quotes counts as a bracket inside a function call,
// so the Same_Text row fails, although "(" as a plain text parses in the grouping cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, Formula_Errors,
    testing::Values(TError_Case{"(1 + 2", 1, nullptr}, TError_Case{"5 + (1 + 2", 1, nullptr},
                    TError_Case{"7 + )", 1, nullptr}, TError_Case{"5 + foo", 8, "foo"},
                    TError_Case{"5 + -x", 8, "-x"}, TError_Case{"5 + Max(1)", 17, "Max(1)"},
                    TError_Case{"5 * Max(1, 2, 3)", 17, "Max(1, 2, 3)"},
                    TError_Case{"5 + Max(1, foo)", 8, "foo"},
                    TError_Case{"5 + Same_Text(\"(\", \"x\")", 1, nullptr},
                    TError_Case{"5 + [a] *", 8, nullptr}, TError_Case{"* 5 + 3", 8, nullptr},
                    TError_Case{"5 + ((3)", 1, nullptr}));

TEST_F(TFormula_Test, An_Unknown_Function_Names_Itself) {
  TFormula_Line line;
  std::string error;
  EXPECT_FALSE(line.Parse("1 + Nowhere(2)", error));
  // The name is reported in lower case, but the quoted call keeps the spelling of the formula.
  EXPECT_EQ(error, Line_Text(14) + " nowhere " + Line_Text(15) + "Nowhere(2)\"");
}

TEST_F(TFormula_Test, Nesting_Beyond_The_Limit_Fails_Without_Crashing) {
  const std::string deep = std::string(150, '(') + "1" + std::string(150, ')');
  std::string chain = "1";
  // The chain holds no parentheses, yet it meets the same limit, because each product and the sum
  // after it are grouped one level deeper.
  for (int i = 0; i < 400; ++i) chain += " * 2 + 3";
  // The third text puts the deep nesting inside an argument. The error still quotes the whole
  // formula, not just the argument.
  for (const std::string& text : {deep, chain, "Max(" + deep + ", 1)"}) {
    TFormula_Line line;
    std::string error;
    EXPECT_FALSE(line.Parse(text, error));
    EXPECT_EQ(error, Line_Text(1) + text + "\"");
  }
  TFormula_Line line;
  std::string error;
  // 50 levels must still parse, so the limit lies somewhere between 50 and 150.
  const std::string fits = std::string(50, '(') + "1" + std::string(50, ')');
  EXPECT_TRUE(line.Parse(fits, error));
}

TEST_F(TFormula_Test, Constant_Summary_And_Text_Constants) {
  struct TCase {
    const char* Text;
    std::uint8_t Kind;
  };
  // Kind 1 covers Booleans and the empty formula, 2 longs, 3 reals and 4 texts. 0 means the
  // formula has to be evaluated, which includes "(5)": parentheses alone stop it from being a
  // constant.
  for (const TCase& c : {TCase{"", 1}, TCase{"true", 1}, TCase{"-42", 2}, TCase{"2.5", 3},
                         TCase{"\"x\"", 4}, TCase{"1 + 1", 0}, TCase{"(5)", 0}, TCase{"[x]", 0}}) {
    TFormula_Line line;
    std::string error;
    ASSERT_TRUE(line.Parse(c.Text, error));
    EXPECT_EQ(line.Get_Constant_Kind(), c.Kind) << c.Text;
  }
  TFormula_Line line;
  std::string error, text;
  ASSERT_TRUE(line.Parse("-42", error));
  EXPECT_EQ(line.Get_Constant_Long(), -42);
  ASSERT_TRUE(line.Parse("2.5", error));
  EXPECT_EQ(line.Get_Constant_Real(), 2.5);
  ASSERT_TRUE(line.Parse("\"Hull Armour\"", error));
  line.Get_String_Constant(text);
  EXPECT_EQ(text, "Hull Armour");
  // Replaces the parsed formula without any parsing; the kind, the constant and the evaluation
  // must all follow.
  line.Set_Long_Constant(12);
  EXPECT_EQ(line.Get_Constant_Kind(), Formula_Constant_Long);
  EXPECT_EQ(line.Get_Constant_Long(), 12);
  EXPECT_EQ(line.Evaluate_Real(), 12);
  // The variable still holds "Hull Armour", so an empty result shows that the call overwrites it
  // and that the old text constant is gone.
  line.Get_String_Constant(text);
  EXPECT_EQ(text, "");
}

TEST_F(TFormula_Test, Text_Form_And_Description_Lines) {
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("2 * 3 + Max([a], \"b\") and true", error));
  // The word for true is asked for rather than written out, so the test doesn't depend on its
  // wording.
  const std::string yes = Boolean_To_True_False_Text(true);
  EXPECT_EQ(line.Get_Text(), "( 2 * 3  ) + ( max([a] ,\"b\" ) And " + yes + "  ) ");
  const std::vector<std::string> lines = line.Get_Debug_Lines();
  // Indentation shows the depth: operators of the outermost level have none, members of a group
  // two spaces, argument headings four and their contents six. The 2 in max(2) is the number of
  // arguments.
  const std::vector<std::string> expected = {
      "  " + Line_Text(11) + " 2",       "  " + Line_Text(10) + " *",
      "  " + Line_Text(11) + " 3",       Line_Text(10) + " +",
      "  " + Line_Text(19) + " max(2)",  "    " + Line_Text(20) + "1] - ",
      "      " + Line_Text(13) + " [a]", "    " + Line_Text(20) + "2] - ",
      "      " + Line_Text(12) + "b\"",  "  " + Line_Text(10) + " And",
      "  " + Line_Text(11) + " " + yes,
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(TFormula_Test, Logging_Writes_The_Formula_Each_Block_And_The_Result) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folders.
  const fs::path folder =
      fs::temp_directory_path() / ("ovx_formula_log_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string saved_root = Game_Root_Folder;
  // The log is written below the game root, so the root is pointed at the scratch folder before
  // logging is switched on.
  Game_Root_Folder = folder.string() + "\\";
  Switch_Debug_Log_On();
  Debug_Flags[6] = true;
  TFormula_Line line;
  std::string error;
  ASSERT_TRUE(line.Parse("Max(2, 3) + 2 * [x]", error));
  line.Set_Integer_Variable("[x]", 4);
  // Max(2, 3) is 3 and 2 * 4 is 8, together 11; the log must show these same steps.
  EXPECT_EQ(line.Evaluate_Real(), 11);
  // The first evaluation dropped [x], so this one runs without it. Its false result is the last
  // line looked for below.
  EXPECT_FALSE(line.Evaluate_Boolean()) << "a real result is no Boolean";
  // The flag and the root are shared by the whole program, so both are put back before the log is
  // examined.
  Debug_Flags[6] = false;
  Game_Root_Folder = saved_root;
  std::ifstream file(folder / "Backup" / "OVXGame_Log.txt");
  std::stringstream content;
  content << file.rdbuf();
  const std::string log = content.str();
  // The text has been read into memory by now, so the folder can go before the checks and a failed
  // check can still print the log.
  fs::remove_all(folder);
  EXPECT_NE(log.find("Evaluating Formula: max(2 ,3 ) + ( 2 * [x]  ) \r\n"), std::string::npos)
      << log;
  // Calls and operations are logged with the values they worked on, so the 4 given to [x] appears
  // in place of its name.
  EXPECT_NE(log.find(" max(2, 3)\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("   2 * 4 = 8\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("   3 + 8 = 11\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("   Result = 11\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("   Result = " + Boolean_To_True_False_Text(false) + "\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
