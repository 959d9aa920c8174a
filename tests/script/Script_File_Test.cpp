// Reading compiled script files: the layout record by record (written here
// value by value, independently of the tree's own writer), the round trip
// through the writer, and damaged files that must fail cleanly.

#include "script/Script_File.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

using TBytes = std::vector<std::uint8_t>;
using TWrite = std::function<void(TWriter&)>;

// Runs the callback against a fresh writer and returns the bytes it produced. The writer works
// through a 4096 byte buffer, so the inner scope ends its life before the stream is copied;
// copying while it still lived could miss the buffered tail.
TBytes Written(const TWrite& write) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    write(writer);
  }
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

// Loads the bytes; answers whether the program could be read.
bool Load_File(const TBytes& bytes, TScript_File& file) {
  // Writing leaves the stream position behind the last byte, so it is set back to 0 before the
  // reader starts. A refusal may arrive as a false result or as an EGame_Error, and both count as
  // unreadable. An exception of another type is not caught here and fails the calling test.
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  try {
    return file.Load_From_Stream(reader);
  } catch (const EGame_Error&) {
    return false;
  }
}

// The tree's own writer is used only here, so comparing its output with Written(Rich_Program) sets
// two independent descriptions of the layout against each other.
TBytes Saved_File(const TScript_File& file) {
  return Written([&](TWriter& w) { file.Save_To_Stream(w); });
}

// The records of the layout, one helper each.
void Word(TWriter& w, int value) {
  Stream_Write_Word(w, std::uint16_t(value));
}
void Put_Long(TWriter& w, int value) {
  Stream_Write_Longint(w, value);
}
void Byte(TWriter& w, int value) {
  Stream_Write_Byte(w, std::uint8_t(value));
}
void Bool(TWriter& w, bool value) {
  Stream_Write_Boolean(w, value);
}
void Put_Text(TWriter& w, const std::string& value) {
  Stream_Write_Text(w, value);
}

// Writes one declaration record. The tag is 1 for results, parameters and locals and 2 for
// globals; 0 marks a free slot and must be refused on load. The flag before the initial value
// tells the reader whether a constant follows, so a declaration without one ends at that flag.
void Declaration(TWriter& w, const std::string& name, int type, int tag, bool by_reference,
                 const TWrite& initial = nullptr) {
  Word(w, 1);
  Put_Long(w, 7);
  Put_Text(w, name);
  Byte(w, type);
  Byte(w, tag);
  Bool(w, by_reference);
  Bool(w, initial != nullptr);
  if (initial) initial(w);
}

// A constant starts with its type byte, which decides how the reader takes what follows.
void Long_Value(TWriter& w, int value) {
  Byte(w, Script_Type::Long);
  Put_Long(w, value);
}

// A reference to a declared variable, not the declaration itself. In the calls below a local or
// parameter has scope 1 and function 1, while the global Counter has scope 2 and function 0. The
// index counts from 1 within its own list, so P2 is kind 1, index 2.
void Variable(TWriter& w, const std::string& name, int scope, int kind, int function, int index) {
  Put_Text(w, name);
  Byte(w, scope);
  Byte(w, kind);
  Word(w, function);
  Word(w, index);
}

// An expression of one literal long.
void Literal_Expression(TWriter& w, int value) {
  Word(w, 1);
  Byte(w, Script_Word::Constant);
  Long_Value(w, value);
}

// The result declaration is present only when its flag is true; the parameter count follows in
// either case. Parameters are named from P1, and only the second is by reference: with two
// parameters P2 is, with one parameter none is.
void Header(TWriter& w, const std::string& name, bool result, int parameters) {
  Word(w, 1);
  Put_Long(w, 3);
  Put_Text(w, name);
  Word(w, 0);
  Bool(w, result);
  if (result) Declaration(w, "Result", Script_Type::Boolean, 1, false);
  Word(w, parameters);
  for (int i = 1; i <= parameters; ++i)
    Declaration(w, "P" + std::to_string(i), Script_Type::Long, 1, i == 2);
}

// One function holding every statement kind and every word kind.
void Rich_Function(TWriter& w) {
  Word(w, 1);
  Put_Long(w, 2);
  Header(w, "Main", true, 2);
  Word(w, 1);  // one local with an initial long list
  Declaration(w, "Targets", Script_Type::Long_List, 1, false, [](TWriter& v) {
    Byte(v, Script_Type::Long_List);
    Word(v, 3);
    for (int item : {5, -6, 70000}) Put_Long(v, item);
  });
  // Counts the top level statements only. The exit-when inside the loop belongs to the loop's own
  // count, so adding a statement here means raising this number, or the reader takes the rest for
  // something else.
  Word(w, 8);  // statements
  // 1 set: Targets := (P1 + 2) * Helper(P2 by reference)
  Byte(w, Script_Statement::Set);
  Put_Long(w, 10);
  Variable(w, "Targets", 1, 2, 1, 1);
  // The expression has three words: the bracketed block, the operator 4 for the multiplication and
  // the function call. The block is an expression of its own with another count of three, for P1,
  // operator 1 for the addition and the literal 2.
  Word(w, 3);
  Byte(w, Script_Word::Block);
  Bool(w, true);
  Word(w, 3);
  Byte(w, Script_Word::Variable);
  Bool(w, true);
  Variable(w, "P1", 1, 1, 1, 1);
  Byte(w, Script_Word::Operator);
  Word(w, 1);
  Byte(w, Script_Word::Constant);
  Long_Value(w, 2);
  Byte(w, Script_Word::Operator);
  Word(w, 4);
  Byte(w, Script_Word::Function);
  Bool(w, true);
  Put_Text(w, "Helper");
  Byte(w, Script_Call::Declared_Header);
  Word(w, 0);
  Word(w, 1);
  // The argument count, followed by the word count of that argument's expression. The by-reference
  // flag comes after the expression, not before it.
  Word(w, 1);
  Word(w, 1);
  Byte(w, Script_Word::Variable);
  Bool(w, true);
  Variable(w, "P2", 1, 1, 1, 2);
  Bool(w, true);
  // 2 call of interface function 450 without arguments
  Byte(w, Script_Statement::Call);
  Put_Long(w, 11);
  Put_Text(w, "Ask");
  Byte(w, Script_Call::Interface);
  Word(w, 450);
  Word(w, 0);
  Word(w, 0);
  // 3 if with a condition and no blocks
  Byte(w, Script_Statement::If);
  Put_Long(w, 12);
  Put_Long(w, 12);
  Put_Long(w, 0);
  Put_Long(w, 0);
  // Two flags precede the condition: one for the condition itself and one for the expression
  // inside it. The two false flags after it stand for the missing then and else blocks.
  Bool(w, true);
  Bool(w, true);
  Literal_Expression(w, 1);
  Bool(w, false);
  Bool(w, false);
  // 4 loop holding an exit-when without condition
  Byte(w, Script_Statement::Loop);
  Put_Long(w, 13);
  Put_Long(w, 13);
  Put_Long(w, 0);
  // The loop body is a statement count followed by complete statement records, the same form as a
  // function body.
  Word(w, 1);
  Byte(w, Script_Statement::Exit_When);
  Put_Long(w, 14);
  Bool(w, false);
  // 5 for over a global counter with an empty body
  Byte(w, Script_Statement::For);
  Put_Long(w, 15);
  Put_Long(w, 15);
  Put_Long(w, 0);
  Variable(w, "Counter", 2, 2, 0, 1);
  Literal_Expression(w, 1);
  Literal_Expression(w, 10);
  Word(w, 0);
  // 6 case with two cases
  Byte(w, Script_Statement::Case);
  Put_Long(w, 16);
  Put_Long(w, 16);
  Put_Long(w, 0);
  Literal_Expression(w, 2);
  Word(w, 2);
  for (int value : {1, 2}) {
    Literal_Expression(w, value);
    Word(w, 0);
    // Each case closes with its own source line, 16 + 1 = 17 and 16 + 2 = 18.
    Put_Long(w, 16 + value);
  }
  // 7 a statement kind the engine does not know: nothing more
  Byte(w, 42);
  Put_Long(w, 19);
  // 8 return with a sub-expression word that holds nothing
  Byte(w, Script_Statement::Return);
  Put_Long(w, 20);
  Bool(w, true);
  Word(w, 1);
  Byte(w, Script_Word::Block);
  Bool(w, false);
}

// The order of the sections is fixed: program name, functions, globals, headers, strings, slots,
// each of the five lists led by its count. The word after the Helper header is the number of the
// function it targets.
void Rich_Program(TWriter& w) {
  Put_Text(w, "Rich");
  Word(w, 1);
  Rich_Function(w);
  Word(w, 1);
  Declaration(w, "Counter", Script_Type::Long, 2, false);
  Word(w, 1);
  Header(w, "Helper", false, 1);
  Word(w, 1);
  Word(w, 2);
  Put_Text(w, "rich.src");
  Put_Text(w, "other.src");
  Word(w, 1);
  Put_Text(w, "Counter");
  Byte(w, 2);
  Long_Value(w, 9);
}

void Empty_Program(TWriter& w) {
  Put_Text(w, "Nothing");
  // The five zeros are the counts of functions, globals, headers, strings and slots.
  for (int i = 0; i < 5; ++i) Word(w, 0);
}

// Throws instead of returning null, so a statement of the wrong class ends the test with a message
// rather than with a null access. The reference points into the loaded file and is valid only
// while that file lives.
template <typename T>
const T& Statement_Of(const TScript_CodeLine& line) {
  const auto* statement = dynamic_cast<const T*>(line.Statement.get());
  if (!statement) throw std::runtime_error("statement of an unexpected class");
  return *statement;
}

}  // namespace

TEST(Script_File, Reads_Every_Record_Of_The_Layout) {
  const TBytes bytes = Written(Rich_Program);
  TScript_File file;
  ASSERT_TRUE(Load_File(bytes, file));

  EXPECT_EQ(file.Program_Name, "Rich");
  ASSERT_EQ(file.Function_Count(), 1);
  const TScript_FunctionDef& main = *file.Functions[0];
  EXPECT_EQ(main.Header.Name, "Main");
  ASSERT_TRUE(main.Header.Result);
  EXPECT_EQ(main.Header.Result->Value_Type, Script_Type::Boolean);
  ASSERT_EQ(main.Header.Parameters.size(), 2u);
  EXPECT_EQ(main.Header.Parameters[1]->By_Reference, 1);
  ASSERT_EQ(main.Locals.size(), 1u);
  const TScript_Constant* targets = main.Locals[0]->Initial_Value.get();
  ASSERT_TRUE(targets);
  ASSERT_EQ(targets->Get_Type(), Script_Type::Long_List);
  ASSERT_EQ(targets->Get_Long_List()->Count(), 3);
  // Items count from 1, so 3 is the last one. Its value 70000 does not fit in 16 bits, which shows
  // that list items are read as full longs.
  EXPECT_EQ(targets->Get_Long_List()->Get_Item(3), 70000);

  const auto& lines = main.Body.Lines;
  ASSERT_EQ(lines.size(), 8u);
  const auto& set = Statement_Of<TScript_CodeSet>(*lines[0]);
  EXPECT_EQ(set.Target.Declaration_Index, 1);
  ASSERT_EQ(set.Value->Word_Count(), 3);
  const auto* inner = dynamic_cast<TScript_Formula_Word_Block*>(set.Value->Get_Word(1));
  ASSERT_TRUE(inner && inner->Block);
  EXPECT_EQ(inner->Block->Word_Count(), 3);
  const auto* call = dynamic_cast<TScript_Formula_Word_Function*>(set.Value->Get_Word(3));
  ASSERT_TRUE(call && call->Call);
  EXPECT_EQ(call->Call->Callee_Name, "Helper");
  ASSERT_EQ(call->Call->Argument_Count(), 1);
  EXPECT_TRUE(call->Call->Arguments[0].By_Reference);
  // Calls and argument expressions point back to the line that holds them, even when nested inside
  // another expression.
  EXPECT_EQ(call->Line, lines[0].get());
  EXPECT_EQ(call->Call->Arguments[0].Expression->Line, lines[0].get());

  EXPECT_EQ(Statement_Of<TScript_CodeCall>(*lines[1]).Function_Number, 450);
  const auto& if_statement = Statement_Of<TScript_CodeIf>(*lines[2]);
  ASSERT_TRUE(if_statement.Condition && if_statement.Condition->Expression);
  EXPECT_FALSE(if_statement.Then_Block);
  EXPECT_FALSE(if_statement.Else_Block);
  const auto& loop = Statement_Of<TScript_CodeLoop>(*lines[3]);
  ASSERT_EQ(loop.Block.Line_Count(), 1);
  // A line nested in a loop refers to the enclosing function, just as a top level line would.
  EXPECT_EQ(loop.Block.Lines[0]->Function, &main);
  EXPECT_FALSE(Statement_Of<TScript_CodeExitWhen>(*loop.Block.Lines[0]).Condition);
  EXPECT_EQ(Statement_Of<TScript_CodeFor>(*lines[4]).Counter.Scope, 2);
  const auto& case_statement = Statement_Of<TScript_CodeCase>(*lines[5]);
  ASSERT_EQ(case_statement.Case_Count(), 2);
  EXPECT_EQ(case_statement.Cases[1].Source_Line, 18);
  EXPECT_EQ(lines[6]->Kind, 42);
  EXPECT_FALSE(lines[6]->Statement);
  EXPECT_EQ(lines[7]->Source_Line, 20);

  ASSERT_EQ(file.Global_Count(), 1);
  ASSERT_EQ(file.Header_Count(), 1);
  EXPECT_FALSE(file.Headers[0].Header->Result);
  EXPECT_EQ(file.Headers[0].Target_Function, 1);
  EXPECT_EQ(file.Get_String(2), "other.src");
  // Only two strings exist; an index past the end gives an empty text, not an error.
  EXPECT_EQ(file.Get_String(3), "");
  ASSERT_EQ(file.Slots.Count(), 1);
  EXPECT_EQ(file.Slots.Get_Slot(1)->Cell->Get_Long(), 9);

  // Byte equality covers the fields not checked one by one above, including the unknown statement
  // kind.
  EXPECT_EQ(Saved_File(file), bytes);
}

TEST(Script_File, Looks_Up_Functions_And_Headers_By_Name) {
  TScript_File file;
  ASSERT_TRUE(Load_File(Written(Rich_Program), file));
  // Names match without regard to case and the answer counts from 1. Helper gives 0 because it
  // exists only as a header, not as a defined function.
  EXPECT_EQ(file.Find_Function_Definition("mAIN"), 1);
  EXPECT_EQ(file.Find_Function_Definition("Helper"), 0);
  EXPECT_EQ(file.Get_Callable_Result_Type("main", Script_Call::Own_Function, 1),
            Script_Type::Boolean);
  // Name and number must agree: number 1 with another name finds nothing, nor does Main under
  // number 2. A header without a result reports type 0.
  EXPECT_EQ(file.Find_Callable("Other", Script_Call::Own_Function, 1), nullptr);
  EXPECT_EQ(file.Find_Callable("Main", Script_Call::Own_Function, 2), nullptr);
  EXPECT_NE(file.Find_Callable("HELPER", Script_Call::Declared_Header, 1), nullptr);
  EXPECT_EQ(file.Get_Callable_Result_Type("Helper", Script_Call::Declared_Header, 1), 0);
  EXPECT_EQ(file.Find_Callable("Helper", Script_Call::Built_In, 1), nullptr);
}

TEST(Script_File, A_Program_With_Every_Count_Zero_Loads) {
  TScript_File file;
  ASSERT_TRUE(Load_File(Written(Empty_Program), file));
  EXPECT_EQ(file.Program_Name, "Nothing");
  EXPECT_EQ(file.Function_Count() + file.Global_Count() + file.Header_Count(), 0);
  EXPECT_EQ(file.Find_Function_Definition("Main"), 0);
}

TEST(Script_File, Every_Value_Type_Round_Trips) {
  // Cell 0 is left untouched, so a freshly built constant goes through the same round trip as the
  // nine filled ones.
  TScript_Constant cells[10];
  cells[1].Set_None();
  cells[2].Set_Boolean(true);
  // The hex escape ends at E4 because h is not a hex digit. The byte lies outside ASCII and must
  // survive unchanged.
  cells[3].Set_String("Sechs Kr\xE4he");
  cells[4].Set_Long(-2000000000);
  cells[5].Set_Real(-0.1);
  TLongintList longs;
  longs.Add(4);
  cells[6].Set_Long_List(&longs, "Targets");
  const std::vector<std::string> texts{"a", ""};
  cells[7].Set_String_List(&texts, "Names");
  cells[8].Set_Three_Reals(1.5, -2.25, 1e300);
  TSingleList singles;
  singles.Add(0.75f);
  cells[9].Set_Single_List(&singles, "Weights");
  for (const TScript_Constant& cell : cells) {
    const TBytes bytes = Written([&](TWriter& w) { cell.Save_To_Stream(w); });
    TScript_Constant copy;
    TMemoryStream stream;
    stream.Write(bytes.data(), bytes.size());
    stream.Set_Position(0);
    TReader reader(stream, 64);
    copy.Load_From_Stream(reader);
    SCOPED_TRACE(int(cell.Get_Type()));
    EXPECT_EQ(copy.Get_Type(), cell.Get_Type());
    // Writing the copy again and comparing bytes checks the content of every type without a
    // separate getter for each.
    EXPECT_EQ(Written([&](TWriter& w) { copy.Save_To_Stream(w); }), bytes);
    EXPECT_EQ(copy.Get_Caption(), "");  // captions are not stored
  }
}

TEST(Script_File, Damaged_Files_Fail_Without_Reading_Past_Their_End) {
  const TBytes whole = Written(Rich_Program);
  // Tries every proper prefix, from the empty file to one byte short. Wherever the cut falls, the
  // load must be refused.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    TScript_File file;
    EXPECT_FALSE(Load_File(TBytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)), file))
        << size;
  }
  const std::vector<std::pair<const char*, TWrite>> hostile = {
      {"function count beyond the file",
       [](TWriter& w) {
         Put_Text(w, "X");
         Word(w, 65535);
         Word(w, 0);
       }},
      {"word count beyond the file",
       [](TWriter& w) {
         Put_Text(w, "X");
         Word(w, 1);
         Word(w, 1);
         Put_Long(w, 1);
         Header(w, "Main", false, 0);
         Word(w, 0);
         Word(w, 1);
         Byte(w, Script_Statement::Return);
         Put_Long(w, 1);
         Bool(w, true);
         Word(w, 60000);
       }},
      {"long list longer than a list may be",
       [](TWriter& w) {
         Put_Text(w, "X");
         Word(w, 0);
         Word(w, 1);
         Declaration(w, "L", Script_Type::Long_List, 2, false, [](TWriter& v) {
           Byte(v, Script_Type::Long_List);
           // All 20000 items really follow, so the count is truthful and the list itself is not
           // cut short.
           Word(v, 20000);
           for (int i = 0; i < 20000; ++i) Put_Long(v, i);
         });
       }},
      {"a declaration marked as a free slot (scope tag 0)",
       [](TWriter& w) {
         Put_Text(w, "X");
         Word(w, 0);
         Word(w, 1);
         Declaration(w, "G", Script_Type::Long, 0, false, nullptr);
         // The counts of headers, strings and slots complete the file, leaving the tag 0 as the
         // only thing wrong with it.
         for (int i = 0; i < 3; ++i) Word(w, 0);
       }},
      {"a byte field holding more than a byte",
       [](TWriter& w) {
         Put_Text(w, "X");
         Word(w, 0);
         Word(w, 1);
         Word(w, 1);
         Put_Long(w, 1);
         Put_Text(w, "G");
         // The long 300 stands where Declaration writes the type byte.
         Put_Long(w, 300);
       }},
  };
  for (const auto& [what, write] : hostile) {
    TScript_File file;
    EXPECT_FALSE(Load_File(Written(write), file)) << what;
  }
}

TEST(Script_File, Nesting_Is_Limited) {
  // An expression that is a sub-expression of a sub-expression ... depth deep.
  auto nested = [](int depth) {
    return Written([depth](TWriter& w) {
      Put_Text(w, "Deep");
      Word(w, 1);
      Word(w, 1);
      Put_Long(w, 1);
      Header(w, "Main", true, 0);
      Word(w, 0);
      Word(w, 1);
      Byte(w, Script_Statement::Return);
      Put_Long(w, 1);
      Bool(w, true);
      for (int i = 0; i < depth; ++i) {
        Word(w, 1);
        Byte(w, Script_Word::Block);
        Bool(w, true);
      }
      Word(w, 0);
      for (int i = 0; i < 4; ++i) Word(w, 0);
    });
  };
  TScript_File file;
  // Two levels below the limit still load, while a depth equal to the limit is refused. The depth
  // of 100000 must also end in an orderly refusal, since a reader recursing that far could exhaust
  // the stack.
  EXPECT_TRUE(Load_File(nested(Script_Nesting_Limit - 2), file));
  EXPECT_FALSE(Load_File(nested(Script_Nesting_Limit), file));
  EXPECT_FALSE(Load_File(nested(100000), file));
}

TEST(Script_File, Load_From_File_Names_The_Path_When_It_Fails) {
  // The expected message is built from the main strings, so they must be loaded before the prefix
  // is fetched and before any load fails.
  ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::path(testing::TempDir()) /
                      ("ovx_script_file_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string good = (folder / "good.csf").string();
  const std::string bad = (folder / "bad.csf").string();
  const TBytes bytes = Written(Rich_Program);
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before it is loaded below.
  std::ofstream(good, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  std::ofstream(bad, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size() / 2));

  const std::string prefix = Main_Strings->Get_Text(Sec::Script_File, 1);
  // Starts with old text to show that a successful load clears the message.
  std::string message = "old";
  TScript_File file;
  EXPECT_TRUE(file.Load_From_File(good, message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(file.Function_Count(), 1);
  // The same object is reused after the good load, so the count of 0 shows that a failure also
  // drops the program held before, whether the file is damaged or absent.
  for (const std::string& path : {bad, (folder / "missing.csf").string()}) {
    EXPECT_FALSE(file.Load_From_File(path, message));
    EXPECT_EQ(message, prefix + path + "\".");
    EXPECT_EQ(file.Function_Count(), 0);
  }
  std::filesystem::remove_all(folder);
  // Main_Strings outlives this test, so it is released here and later tests do not find it loaded.
  Main_Strings.reset();
}
