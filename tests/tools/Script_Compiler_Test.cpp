// The script compiler: a program with every statement, word, call and value
// kind round-trips through the game's reader byte for byte; expressions keep
// their precedence in the left-to-right compiled form; names reach the right
// variables, constants and functions; bad sources are refused with a located
// message.

#include "tools/scriptc/Script_Parse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_Function_Signatures.h"
#include "script/Script_InterfaceFunctions.h"
#include "tools/scriptc/Script_Parse_Names.h"
#include "tools/scriptc/Script_Reference.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// The writer sits in a block of its own so that it is destroyed before the stream's memory is
// copied. Whatever it still puts out at its end is then part of the answer.
TBytes Saved(const TScript_File& program) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    program.Save_To_Stream(writer);
  }
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

// Reads the bytes back through the game's reader and checks that none are left over, so a loader
// that stops short of the end is noticed. The ASSERT here returns only from this helper: the
// calling test goes on, already marked as failed.
void Load(const TBytes& bytes, TScript_File& program) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  // Writing leaves the position at the end of the stream, so it goes back to the start before the
  // reader begins.
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  ASSERT_TRUE(program.Load_From_Stream(reader));
  EXPECT_EQ(reader.Bytes_Left(), 0u);
}

// The words of an expression as text: operators by their source symbol or
// word, sub-expressions in brackets, calls as name#kind:number(arguments).
std::string Render(const TScript_Formula_Block& block);

// Lists are shown only by element kind and count, so [1, 2.5] gives "singles2" and a wrong element
// would not show in the text. Vectors are written out in full, and a type without a case of its
// own gives "?".
std::string Render_Value(const TScript_Constant& value) {
  std::ostringstream text;
  switch (value.Get_Type()) {
    case Script_Type::Boolean:
      text << (value.Get_Boolean() ? "true" : "false");
      break;
    case Script_Type::String:
      text << '"' << value.Get_String() << '"';
      break;
    case Script_Type::Long:
      text << value.Get_Long();
      break;
    case Script_Type::Real:
      text << value.Get_Real();
      break;
    case Script_Type::Long_List:
      text << "longs" << value.Get_Long_List()->Count();
      break;
    case Script_Type::String_List:
      text << "strings" << value.Get_String_List()->size();
      break;
    case Script_Type::Single_List:
      text << "singles" << value.Get_Single_List()->Count();
      break;
    case Script_Type::Three_Reals:
      text << '{' << value.Get_Three_Reals()[0] << ',' << value.Get_Three_Reals()[1] << ','
           << value.Get_Three_Reals()[2] << '}';
      break;
    default:
      text << '?';
  }
  return text.str();
}

// Library calls (kind Built_In and above) carry a Function_Number, while calls of the program's
// own functions carry a Function_Index, so the number after the colon comes from a different field
// for each. In the expected texts "G#1:1" is a function defined before the call, "H#2:1" one
// declared ahead of its definition, and 3 and 4 are the two library kinds.
std::string Render_Call(const TScript_CodeCall& call) {
  std::string text = call.Callee_Name + "#" + std::to_string(call.Call_Kind) + ":" +
                     std::to_string(call.Call_Kind >= Script_Call::Built_In ? call.Function_Number
                                                                            : call.Function_Index) +
                     "(";
  for (std::size_t i = 0; i < call.Arguments.size(); ++i)
    text += (i ? ", " : "") + std::string(call.Arguments[i].By_Reference ? "ref " : "") +
            Render(*call.Arguments[i].Expression);
  return text + ")";
}

// The word's kind decides which class the static_cast may name, so the two must stay in step; a
// kind not listed is taken for a function word.
std::string Render_Word(const TScript_Formula_Word& word) {
  // Indexed directly by Operator_Code, so the order is that of the codes: 1 is "+", 6 is "and", 15
  // is "<=". Entry 0 only fills the place before the first operator.
  static const char* const Operators[] = {"",    "+",   "-", "/",  "*", "^",  "and", "or",
                                          "xor", "not", "=", "<>", ">", ">=", "<",   "<="};
  switch (word.Get_Word_Kind()) {
    case Script_Word::Block:
      return "(" + Render(*static_cast<const TScript_Formula_Word_Block&>(word).Block) + ")";
    case Script_Word::Operator:
      return Operators[static_cast<const TScript_Formula_Word_Operator&>(word).Operator_Code];
    case Script_Word::Constant:
      return Render_Value(static_cast<const TScript_Formula_Word_Constant&>(word).Value);
    case Script_Word::Variable:
      return static_cast<const TScript_Formula_Word_Variable&>(word).Variable->Name;
    default:
      return Render_Call(*static_cast<const TScript_Formula_Word_Function&>(word).Call);
  }
}

// Joins the words in stored order and adds no brackets itself. Brackets come only from Block
// words, so the text shows exactly which parts were compiled as sub-expressions.
std::string Render(const TScript_Formula_Block& block) {
  std::string text;
  for (const auto& word : block.Words) text += (text.empty() ? "" : " ") + Render_Word(*word);
  return text;
}

// Each test gets a freshly loaded string table with a few test names put over it. The compiler's
// names come from this global table, so Compile and Expression belong inside a test of this
// fixture.
class Script_Compiler : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without a table.
    ASSERT_TRUE(
        Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
    // Names for predefined constants at the turns of their numbering.
    Name(Sec::Script_InterfaceFunctions, 4, "Constant_First");
    // Table entries and declaration numbers do not run in parallel: entry 954 is declaration 13,
    // entry 12 is 14, entry 254 is 249 and entry 1071 is 449. A lookup with one fixed offset would
    // therefore miss some of these names.
    Name(Sec::Script_InterfaceFunctions, 954, "Constant_Thirteen");
    Name(Sec::Script_InterfaceFunctions, 12, "Constant_Fourteen");
    Name(Sec::Script_InterfaceFunctions, 254, "Constant_Repeat");
    Name(Sec::Script_InterfaceFunctions, 1071, "Constant_Last");
    Name(Sec::Script_InterfaceFunctions_Implementation, 1, "Run_Player");
    Name(Sec::Script_InterfaceFunctions_Implementation, 6, "Run_Turns_Taken");
  }
  void TearDown() override { Main_Strings.reset(); }

  // Writes through Main_Strings, so it can be called only after the table has been loaded.
  static void Name(int section, int entry, const char* name) {
    Main_Strings->Add_Section_Text(section, entry, name);
  }

  // A refused source leaves here as an EScript_Parse_Error for the caller to handle. The name
  // "test.ovs" ends up in the program's Strings, where Statements_Keep_Their_Source_Lines looks
  // for it.
  static std::unique_ptr<TScript_File> Compile(const std::string& source) {
    auto program = std::make_unique<TScript_File>();
    Compile_Script_Source(source, "test.ovs", *program);
    return program;
  }

  // The value of "result := ..." as the first statement of F, with globals
  // A, B, C (boolean), X (long) and S (single list), F's parameter P and
  // local L.
  static std::string Expression(const std::string& expression) {
    // G is defined before F, while H is only declared before F and defined after it, so an
    // expression can reach both kinds of call to the program's own functions.
    const auto program = Compile(
        "program \"T\"\n"
        "var A: boolean\nvar B: boolean\nvar C: boolean\nvar X: long\nvar S: single_list\n"
        "function G(ref Out: long, In: long): long\nend\n"
        "declare function H(N: long): long\n"
        "function F(P: long): long\n  var L: long\n  result := " +
        expression + "\nend\nfunction H(M: long): long\nend\n");
    const TScript_FunctionDef& f = *program->Functions[1];
    return Render(*static_cast<const TScript_CodeReturn&>(*f.Body.Lines[0]->Statement).Expression);
  }
};

// Saves, loads and saves again, then compares the two byte strings. This proves that the reader
// keeps everything the writer puts out; a field the writer itself left out would not show here.
TEST_F(Script_Compiler, A_Program_With_Every_Kind_Round_Trips_Through_The_Reader) {
  // The source also holds the less usual forms: a call that leaves out a defaulted argument
  // (Twice(Count)), a reference argument with and without "ref", a statement that drops a
  // function's result, a doubled quote inside a text and a case with an empty body.
  const auto program = Compile(R"(// every statement, word, call and value kind
program "Every Kind"
var Flag: boolean := true
var Label: string := "a ""quoted"" word"
var Count: long := -12
var Ratio: real := 2.5
var Ids: long_list := [1, -2, 70000]
var Names: string_list := ["Alpha", "beta"]
var Place: vector := {1, -2.5, 3}
var Weights: single_list := [0.5, 2]
var Empty: string_list := []

declare function Twice(N: long, Extra: long): long

function Twice(N: long, Extra: long := 0): long
  result := N * 2 + Extra
end

function Bump(ref Value: long): boolean
  Value := Value + 1
  result := Value > 0
end

function Main(ref Total: long): boolean
  var I: long
  var Seen: long_list
  Total := Twice(Count) + Long_Add(1, 2) * (Count - 1)
  Bump(Total)
  Long_List_Add(ref Seen, Long_Add(Constant_Thirteen, Run_Player))
  if Flag and not (Ratio > 1) then
    Label := Label + "!"
  elsif Count <> 0 then
    Count := -Count
  else
    Flag := false
  end
  loop
    exit when Count >= 10
    Count := Count + 1
  end
  while Count > 0 do
    Count := Count - 1
  end
  for I := 1 to Long_List_Count(Ids) do
    Long_Increment(ref Total)
  end
  case Label
    is "Alpha":
      result := true
    is String_Lower("BETA"):
  end
  result := Flag xor Ratio ^ 2 <= 4.0 or [1, 2] = {0, 0, 0}
end
)");
  // Twice is both declared and defined but counts once, which with Bump and Main makes three.
  ASSERT_EQ(program->Function_Count(), 3);
  const TBytes bytes = Saved(*program);
  TScript_File loaded;
  Load(bytes, loaded);
  EXPECT_EQ(Saved(loaded), bytes);
}

struct Expression_Case {
  const char* source;
  const char* compiled;
};

// The compiled form applies operators strictly from left to right, so only a part that must be
// worked out earlier becomes a block. "2 * 3 + 4" stays flat, but "2 + 3 * 4" without its block
// would give 20 instead of 14. Powers group from the right: 2 ^ (3 ^ 2) is 512, where the flat
// form would give 64.
TEST_F(Script_Compiler, Expressions_Keep_Their_Precedence_In_The_Left_To_Right_Form) {
  // Further rules held here: a minus before a number belongs to the constant, before a variable it
  // becomes (0 - X); brackets in the source stay even when they change nothing; a bracketed
  // variable is no longer passed by reference, as G((X)) shows; and G(P) keeps its one argument,
  // with nothing filled in for the other.
  const Expression_Case cases[] = {
      {"2 + 3 * 4", "2 + (3 * 4)"},
      {"2 * 3 + 4", "2 * 3 + 4"},
      {"2 - 3 - 4", "2 - 3 - 4"},
      {"2 ^ 3 ^ 2", "2 ^ (3 ^ 2)"},
      {"(2 + 3) * 4", "(2 + 3) * 4"},
      {"(X)", "(X)"},
      {"-5 - -X", "-5 - (0 - X)"},
      {"X / 2.5", "X / 2.5"},
      {"A or B and C", "A or (B and C)"},
      {"not A and B", "not A and B"},
      {"A and not B", "A and (not B)"},
      {"not X = 1", "not (X = 1)"},
      {"X + 1 >= P * 2", "X + 1 >= (P * 2)"},
      {"A xor B = C", "A xor (B = C)"},
      {"\"ab\" + L", "\"ab\" + L"},
      {"true", "true"},
      {"[1, 2.5] = [\"a\"]", "singles2 = strings1"},
      {"{1, 2, 3}", "{1,2,3}"},
      {"Constant_Thirteen + Run_Turns_Taken", "constant_thirteen + run_turns_taken"},
      {"Long_Add(P, 1) * 2", "Long_Add#3:1(P, 1) * 2"},
      {"G(X, X) + G(P)", "G#1:1(ref X, X) + G#1:1(ref P)"},
      {"G((X))", "G#1:1((X))"},
      {"H(1)", "H#2:1(1)"},
      {"Long_Increment(ref L)", "Long_Increment#3:6(ref L)"},
      {"Single_List_Fill(S, 2, 0.5)", "Single_List_Fill#3:908(S, 2, 0.5)"},
      {"Vector_Smallest_Ratio({1, 2, 3}, {1, 1, 1})",
       "Vector_Smallest_Ratio#3:870({1,2,3}, {1,1,1})"},
      {"Design_Prepare(X) + order_get_target(X, P)",
       "Design_Prepare#4:1(X) + order_get_target#4:8003(X, P)"},
  };
  for (const Expression_Case& c : cases) EXPECT_EQ(Expression(c.source), c.compiled) << c.source;
}

// The expected address of a variable: parameters and locals are scope 1 with kinds 1 and 2,
// globals scope 2, predefined constants scope 5. Function and declaration count from 1, and
// function is 0 for a variable that belongs to none.
struct Reference_Case {
  const char* name;
  std::uint8_t scope, kind;
  std::uint16_t function, declaration;
};

// Hidden is both a global and a parameter of Second, and the parameter must win: function 2,
// declaration 2, not the global's declaration 2 in scope 2. "hidden" and "LOCAL" also show that
// letter case does not matter.
TEST_F(Script_Compiler, Names_Reach_Parameters_Locals_Globals_And_Predefined_Constants) {
  const Reference_Case cases[] = {
      {"Amount", 1, 1, 2, 1},
      {"hidden", 1, 1, 2, 2},
      {"LOCAL", 1, 2, 2, 1},
      {"Shared", 2, 2, 0, 1},
      {"Constant_First", 5, 2, 0, 1},
      {"Constant_Thirteen", 5, 2, 0, 13},
      {"Constant_Fourteen", 5, 2, 0, 14},
      {"Constant_Repeat", 5, 2, 0, 249},
      {"Constant_Last", 5, 2, 0, 449},
      {"Run_Player", 5, 2, 0, 450},
      {"Run_Turns_Taken", 5, 2, 0, 453},
  };
  for (const Reference_Case& c : cases) {
    // First does nothing but take function number 1, so that the expected 2 for Second cannot come
    // from a default or a count from 0.
    const auto compiled = Compile(
        "program \"T\"\nvar Shared: long\nvar Hidden: long\nfunction First(): long\nend\n"
        "function Second(Amount: long, ref Hidden: long): long\n  var Local: long\n"
        "  result := " +
        std::string(c.name) + "\nend\n");
    const auto& value =
        *static_cast<const TScript_CodeReturn&>(*compiled->Functions[1]->Body.Lines[0]->Statement)
             .Expression;
    // The expression must be the bare variable, since Words[0] is cast to a variable word next.
    ASSERT_EQ(value.Word_Count(), 1) << c.name;
    const TScript_Variable& variable =
        *static_cast<const TScript_Formula_Word_Variable&>(*value.Words[0]).Variable;
    EXPECT_EQ(variable.Scope, c.scope) << c.name;
    EXPECT_EQ(variable.Kind, c.kind) << c.name;
    EXPECT_EQ(variable.Function_Index, c.function) << c.name;
    EXPECT_EQ(variable.Declaration_Index, c.declaration) << c.name;
  }
}

struct Shipped_Constant_Case {
  const char* name;
  std::uint16_t declaration;
};

// The shipped string table names every predefined constant, each name once;
// the compiler finds them whatever their letter case.
TEST(Script_Compiler_Shipped_Names, Every_Predefined_Constant_Is_Called_By_Its_Own_Name) {
  ASSERT_TRUE(
      Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  const TScript_Parse_Names names;
  const std::vector<std::string> declared = Predefined_Script_Constant_Names();
  ASSERT_EQ(declared.size(), 453u);
  // The list counts from 0 and the declarations from 1, so declared[0] must answer 1. If two
  // constants shared a name, one lookup could give only one number and the other constant would
  // fail.
  for (std::size_t i = 0; i < declared.size(); ++i)
    EXPECT_EQ(names.Constant(declared[i]), i + 1) << declared[i];
  // The loop above compares the compiler's list with the compiler's own lookup and would still
  // pass if both had moved together. These fixed numbers catch that, and the mixed spellings try
  // the letter case.
  const Shipped_Constant_Case cases[] = {
      {"Slot_Internal", 1},        {"resource_intelligence_points", 13},
      {"Vehicle_Type_Ship", 14},   {"OBJECT_PLANET", 66},
      {"Order_Type_Move_To", 80},  {"Order_Type_Move_To_Within", 155},
      {"Event_Unused_58", 248},    {"Event_Unused_58_Alias", 249},
      {"Message_Greeting", 291},   {"Treaty_Trade", 349},
      {"Rule_Repair_Rights", 401}, {"Proposal_Rejected", 449},
      {"Player_Number", 450},      {"taking_turns", 453},
  };
  for (const Shipped_Constant_Case& c : cases)
    EXPECT_EQ(names.Constant(c.name), c.declaration) << c.name;
  // The tests outside the fixture have no TearDown, so they drop the global table themselves.
  Main_Strings.reset();
}

// Each predefined constant has a name of its own that a source can write: no
// two alike, none a keyword or a function, none still a stand-in (an unwritten
// entry, a group-and-value name or a bare order number).
TEST(Script_Compiler_Shipped_Names, Every_Predefined_Constant_Has_A_Real_Name_Of_Its_Own) {
  ASSERT_TRUE(
      Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  const TScript_Parse_Names names;
  // The whole name has to match, so "order_type_80" is refused while "order_type_move_to" passes.
  // The last alternative catches any character other than a small letter, digit or underscore, so
  // the declared names must also be in small letters.
  const std::regex stand_in("list[0-9]+_value_[0-9]+|order_type_[0-9]+|.*[^a-z0-9_].*");
  std::set<std::string> seen;
  for (const std::string& name : Predefined_Script_Constant_Names()) {
    // insert answers false in second when the name is already in the set.
    EXPECT_TRUE(seen.insert(name).second) << name << " is declared twice";
    EXPECT_TRUE(Is_Script_Name(name)) << name;
    EXPECT_FALSE(std::regex_match(name, stand_in)) << name;
    EXPECT_EQ(names.Keyword(name), 0) << name;
    EXPECT_EQ(names.Function(name), nullptr) << name;
  }
  // The set drops repeats, so this size means 453 different names.
  EXPECT_EQ(seen.size(), 453u);
  Main_Strings.reset();
}

// A program whose function F calls the named function once, passing for
// each argument kind a local variable of that kind.
std::string Call_Of_Every_Kind(const std::string& name, const std::string& kinds) {
  // Each letter picks the local of that name, and O shares the long VL: the kinds "LOS" give "VL,
  // VL, VS", and no kinds give empty brackets. The arguments are plain variables rather than
  // values, so they also fit a parameter taken by reference. A new kind letter needs a local here,
  // or the source would name an unknown variable.
  std::string arguments;
  for (char kind : kinds)
    arguments += std::string(arguments.empty() ? "" : ", ") + "V" + (kind == 'O' ? 'L' : kind);
  return "program \"T\"\nfunction F(): long\n  var VB: boolean\n  var VL: long\n"
         "  var VR: real\n  var VS: string\n  var VA: long_list\n  var VT: string_list\n"
         "  var VF: single_list\n  var VV: vector\n  " +
         name + "(" + arguments + ")\nend\n";
}

// A run of count table entries from first_entry on, with the call kind they must compile to and
// the lowest and highest function numbers they must reach.
struct Library_Case {
  int section, first_entry, count;
  std::uint8_t kind;
  std::uint16_t first_number, last_number;
};

TEST_F(Script_Compiler, Every_Function_Of_The_Game_Is_Called_By_Its_Own_Name) {
  // Entries and function numbers differ: entries 443 to 931 hold the 489 interface functions,
  // whose numbers run with gaps from 1 up to 8003.
  const Library_Case cases[] = {
      {Sec::Script_BuiltInFunctions, 1, 87, Script_Call::Built_In, 1, 908},
      {Sec::Script_InterfaceFunctions, 443, 489, Script_Call::Interface, 1, 8003},
  };
  const TScript_Parse_Names names;
  for (const Library_Case& c : cases) {
    std::set<std::uint16_t> numbers;
    for (int entry = c.first_entry; entry < c.first_entry + c.count; ++entry) {
      const std::string name = Main_Strings->Get_Text(c.section, entry);
      const TScript_Library_Function* function = names.Function(name);
      ASSERT_NE(function, nullptr) << name;
      const TScript_Function_Signature* signature =
          Find_Script_Function_Signature(function->Call_Kind, function->Number);
      ASSERT_NE(signature, nullptr) << name;
      // The signature's own argument kinds make the source, so each function is called in the form
      // the compiler checks it against.
      const auto program = Compile(Call_Of_Every_Kind(name, signature->Arguments));
      const auto& call =
          static_cast<const TScript_CodeCall&>(*program->Functions[0]->Body.Lines[0]->Statement);
      EXPECT_EQ(call.Call_Kind, c.kind) << name;
      numbers.insert(call.Function_Number);
    }
    // The numbers are in a set, so the full count means that no two names reach the same function.
    // As the set is sorted, its first and last elements are the lowest and highest number.
    EXPECT_EQ(numbers.size(), std::size_t(c.count));
    EXPECT_EQ(*numbers.begin(), c.first_number);
    EXPECT_EQ(*numbers.rbegin(), c.last_number);
  }
}

// Every shipped source passes every check the compiler makes.
TEST(Script_Compiler_Shipped_Sources, Every_Shipped_Script_Compiles) {
  ASSERT_TRUE(
      Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  int count = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(OVX_SOURCE_DIR) + "/content")) {
    if (entry.path().extension() != ".ovs") continue;
    SCOPED_TRACE(entry.path().string());
    // Opened as binary so that the compiler gets the file's bytes unchanged, line ends included.
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
    TScript_File program;
    try {
      Compile_Script_Source(source, entry.path().filename().string(), program);
    } catch (const EScript_Parse_Error& error) {
      // The failure is recorded without ending the loop, so one run reports every source that is
      // refused; the trace above names the file.
      ADD_FAILURE() << error.Position.Line << ':' << error.Position.Column << ": " << error.what();
    }
    ++count;
  }
  // Without a least number, a content folder holding no scripts would pass.
  EXPECT_GE(count, 4);
  Main_Strings.reset();
}

// The reference in the language description is the one the compiler's
// tables give: a function added without its line, or a changed form, shows
// here until the section is written again (scriptc --reference
// tools/scriptc/LANGUAGE.md) and checked in.
TEST(Script_Compiler_Reference, The_Checked_In_Reference_Is_The_Generated_One) {
  ASSERT_TRUE(
      Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  std::ifstream file(std::string(OVX_SOURCE_DIR) + "/tools/scriptc/LANGUAGE.md", std::ios::binary);
  const std::string document{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
  // Generated from the compiler's tables, which need the string table loaded above. The line count
  // checked below comes to 87 + 489 + 8 + 1 = 585.
  const std::string reference = Script_Function_Reference();
  EXPECT_EQ(Reference_Section(document), reference)
      << "write it again with: scriptc --reference tools/scriptc/LANGUAGE.md";
  // One line for each function, every one named.
  EXPECT_EQ(std::count(reference.begin(), reference.end(), '\n'), 87 + 489 + 2 * 4 + 1);
  // A function without a name would show as an empty pair of backquotes at the start of its row.
  EXPECT_EQ(reference.find("| ``"), std::string::npos);
  EXPECT_NE(
      reference.find("| 2609 | `Log_Entry_Combat_Empires` | (long empire, long entry, ref long"),
      std::string::npos);
  // Only the text between the two markers may change; the markers and everything around them stay,
  // so the section can be written again any number of times.
  std::string changed =
      "before\n<!-- scriptc --reference begin -->\nold\n"
      "<!-- scriptc --reference end -->\nafter\n";
  ASSERT_TRUE(Replace_Reference_Section(changed, "new\n"));
  EXPECT_EQ(changed,
            "before\n<!-- scriptc --reference begin -->\nnew\n<!-- scriptc --reference end -->\n"
            "after\n");
  // A document without the markers is refused and left as it was.
  std::string unmarked = "no section\n";
  EXPECT_FALSE(Replace_Reference_Section(unmarked, "new\n"));
  EXPECT_EQ(unmarked, "no section\n");
  Main_Strings.reset();
}

TEST_F(Script_Compiler, Statements_Keep_Their_Source_Lines) {
  const auto program = Compile(
      "program \"Lines\"\n\nfunction F(): long\n  var I: long\n  for I := 1 to 3 do\n"
      "  end\n  case I\n    is 1:\n    is 2:\n  end\n  while I > 0 do\n    I := I - 1\n"
      "  end\nend\n");
  EXPECT_EQ(program->Program_Name, "Lines");
  EXPECT_EQ(program->Strings, std::vector<std::string>{"test.ovs"});
  const TScript_FunctionDef& f = *program->Functions[0];
  EXPECT_EQ(f.Source_Line, 3);
  EXPECT_EQ(f.Locals[0]->Source_Line, 4);
  ASSERT_EQ(f.Body.Line_Count(), 3);
  EXPECT_EQ(f.Body.Lines[0]->Source_Line, 5);
  const auto& select = static_cast<const TScript_CodeCase&>(*f.Body.Lines[1]->Statement);
  // The case statement keeps its own source line as its first long.
  EXPECT_EQ(select.Longs[0], 7);
  ASSERT_EQ(select.Case_Count(), 2);
  EXPECT_EQ(select.Cases[1].Source_Line, 9);
  // A while loop is a loop that first leaves when its condition fails.
  const auto& loop = static_cast<const TScript_CodeLoop&>(*f.Body.Lines[2]->Statement);
  // The exit test comes first and the one statement of the body second, so a condition that is
  // false from the start skips the body.
  ASSERT_EQ(loop.Block.Line_Count(), 2);
  EXPECT_EQ(loop.Block.Lines[0]->Kind, Script_Statement::Exit_When);
  EXPECT_EQ(Render(*static_cast<const TScript_CodeExitWhen&>(*loop.Block.Lines[0]->Statement)
                        .Condition->Expression),
            "not (I > 0)");
}

// A source that must be refused, the place of the error counted from 1, and the message with the
// name, number and text that fill it in.
struct Error_Case {
  const char* source;
  int line, column;
  int message;
  const char* name;
  const char* number;
  const char* text;
};

TEST_F(Script_Compiler, Bad_Sources_Are_Refused_With_A_Located_Message) {
  namespace M = Script_Parse_Message;
  const std::string head = "program \"T\"\nvar G: long\n";
  const std::string deep = std::string(40, '(') + "1" + std::string(40, ')');
  const Error_Case cases[] = {
      {"function F(): long\nend\n", 1, 1, M::Expected, "function", "", "program"},
      {"program T", 1, 9, M::Expected_Expression, "T", "", ""},
      {"program \"T\"\n  @", 2, 3, M::Bad_Character, "", "", "@"},
      {"program \"T\nfunction", 1, 9, M::Open_Text, "", "", ""},
      {"program \"T\"\nvar N: long := 2147483648", 2, 16, M::Number_Too_Large, "2147483648", "",
       ""},
      {"program \"T\"\nvar N: number", 2, 8, M::Expected, "number", "",
       "boolean, string, long, real, long_list, string_list, vector, single_list"},
      {"program \"T\"\nvar N: long\nvar n: real", 3, 5, M::Declared_Twice, "n", "", ""},
      {"program \"T\"\nfunction F(A: long): long\n  var a: long\nend", 3, 7, M::Declared_Twice, "a",
       "", ""},
      {"program \"T\"\nfunction F(): long\nend\nfunction f(): long\nend", 4, 10, M::Declared_Twice,
       "f", "", ""},
      {"program \"T\"\nvar N: long := \"x\"", 2, 16, M::Initial_Value_Type, "N", "", ""},
      {"program \"T\"\nvar N: long_list := [1, \"x\"]", 2, 21, M::Mixed_List, "", "", ""},
      {"program \"T\"\nvar N: vector := {1, 2}", 2, 18, M::Vector_Size, "", "", ""},
      {"program \"T\"\nfunction F()\nend", 3, 1, M::Expected, "end", "", ":"},
      {"program \"T\"\nfunction F(G: long): long\n  G := 1\n  var L: long\nend", 4, 3,
       M::Locals_First, "", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  result := Missing + 1\nend", 3, 13,
       M::Unknown_Name, "Missing", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  Nothing(1)\nend", 3, 3, M::Unknown_Function,
       "Nothing", "", ""},
      {"program \"T\"\nfunction F(A: long): long\n  result := F(1, 2)\nend", 3, 13,
       M::Too_Many_Arguments, "F", "1", ""},
      {"program \"T\"\nfunction F(G: long): long\n  Long_Increment(ref G + 1)\nend", 3, 18,
       M::Reference_Needs_Variable, "", "", ""},
      {"program \"T\"\ndeclare function F(A: long): long\nfunction F(): long\nend", 2, 18,
       M::Header_Mismatch, "F", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  Run_Player := 2\nend", 3, 3,
       M::Constant_Changed, "Run_Player", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  result := 1 < G < 3\nend", 3, 19,
       M::Chained_Comparison, "", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  result := 1 +\nend", 4, 1,
       M::Expected_Expression, "end", "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  5 := G\nend", 3, 3, M::Expected_Statement, "5",
       "", ""},
      {"program \"T\"\nfunction F(G: long): long\n  if G > 1\n    G := 1\n  end\nend", 4, 5,
       M::Expected, "G", "", "then"},
      {"program \"T\"\nfunction F(G: long): long\n  loop\n    G := 1\n", 5, 1, M::No_End, "", "3",
       "loop"},
      {"program \"T\"\nfunction F(G: long): long\n  result := (1", 3, 15, M::Expected, "", "", ")"},
      {"program \"T\"\nfunction F(G: long): long\n  exit G > 1\nend", 3, 8, M::Expected, "G", "",
       "when"},
      // Calls of the game's functions against their forms, and values
      // whose type the source shows against the variable they go into.
      {"program \"T\"\nfunction F(G: long): long\n  Design_Prepare(1, 2)\nend", 3, 3,
       M::Argument_Count, "Design_Prepare", "2", "(long empire) -> boolean"},
      {"program \"T\"\nfunction F(G: long): long\n  Design_Prepare()\nend", 3, 3, M::Argument_Count,
       "Design_Prepare", "0", "(long empire) -> boolean"},
      {"program \"T\"\nfunction F(G: long): long\n  result := Long_Add(G)\nend", 3, 13,
       M::Argument_Count, "Long_Add", "1", "(long, long) -> long"},
      {"program \"T\"\nfunction F(G: long): long\n  Design_Prepare(\"1\")\nend", 3, 18,
       M::Argument_Kind, "Design_Prepare", "1", "(long empire) -> boolean"},
      {"program \"T\"\nvar S: string\nfunction F(G: long): long\n  result := Long_Add(G, S)\nend",
       4, 25, M::Argument_Kind, "Long_Add", "2", "(long, long) -> long"},
      {"program \"T\"\nfunction F(G: long): long\n  result := Long_Add(G, Design_Prepare(G))\nend",
       3, 25, M::Argument_Kind, "Long_Add", "2", "(long, long) -> long"},
      {"program \"T\"\nfunction F(G: long): long\n  result := Long_Add(G, (2.5))\nend", 3, 25,
       M::Argument_Kind, "Long_Add", "2", "(long, long) -> long"},
      {"program \"T\"\nfunction F(G: long): long\n  G := \"text\"\nend", 3, 8, M::Assigned_Kind,
       "G", "", "long"},
      {"program \"T\"\nvar S: string\nfunction F(G: long): long\n  S := Long_Add(G, 1)\nend", 4, 8,
       M::Assigned_Kind, "S", "", "string"},
      {"program \"T\"\nfunction F(G: long): string\n  G := F(1)\nend", 3, 8, M::Assigned_Kind, "G",
       "", "long"},
  };
  for (const Error_Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      Compile(c.source);
      // Reached only when the compiler accepted the source, as a refusal jumps to the handler.
      ADD_FAILURE() << "compiled";
    } catch (const EScript_Parse_Error& error) {
      EXPECT_EQ(error.Position.Line, c.line);
      EXPECT_EQ(error.Position.Column, c.column);
      std::string found = c.name;
      // An Expected message says what was found instead, and at the end of the source that is the
      // end-of-file text. The table leaves the name empty for this case.
      if (c.message == M::Expected && found.empty()) found = Script_Parse_Text(M::End_Of_File);
      EXPECT_EQ(error.what(), Script_Parse_Text(c.message, found, c.number, c.text));
    }
  }
  // Nesting beyond what the game reads back, and a list longer than a list
  // holds, are refused where they start.
  std::string numbers = "[0";
  while (numbers.size() < 2 * 16380) numbers += ",1";
  // The text starts with "[0" and grows by two characters for each further element, so stopping at
  // 2 * 16380 characters gives exactly 16380 elements. That must stay above what a TLongintList
  // can hold.
  const std::string too_long = numbers + "]";
  TLongintList full;
  try {
    // Filled until Add throws, so that full.Count() is the list's real limit and the expected
    // message needs no number written here. The exception is the only way out of this loop.
    for (;;) full.Add(0);
  } catch (const EListError&) {
  }
  for (const std::string& value : {deep, too_long}) {
    try {
      Compile(head + "function F(): long\n  result := " + value + "\nend\n");
      ADD_FAILURE() << "compiled";
    } catch (const EScript_Parse_Error& error) {
      EXPECT_EQ(error.Position.Line, 4);
      // For the nesting only the line and the message are checked, not the bracket at which the
      // limit is met.
      if (value == deep) {
        EXPECT_EQ(error.what(), Script_Parse_Text(Script_Parse_Message::Too_Deep));
      } else {
        // "  result := " is 12 characters long, so column 13 is the list's opening bracket and not
        // the first element too many.
        EXPECT_EQ(error.Position.Column, 13);
        EXPECT_EQ(error.what(),
                  Script_Parse_Text(Script_Parse_Message::Too_Many, {}, Int_To_Text(full.Count())));
      }
    }
  }
}

}  // namespace
