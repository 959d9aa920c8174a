/*
 * Writes and reads the records of a compiled script, from single declarations up to whole
 * functions with their nested code. Loading is recursive: a function reads its header and locals,
 * then its body block; a block reads lines, and each line reads a kind byte, creates the matching
 * statement and lets it read itself, which may lead to further blocks. One load context passes
 * through all of this with the reader and the current function and line, and blocks, lines and
 * statements keep plain pointers taken from it. Each load has to consume exactly the fields its
 * save wrote, in the same order, or everything after it is misread.
 */
#include "script/Script_File_Code.h"

#include "core/Value_Streams.h"
#include "script/Script_Formula_Plan.h"

// Declarations

void TScript_VarDeclaration::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, Source_Index);
  Stream_Write_Longint(writer, Source_Line);
  Stream_Write_Text(writer, Name);
  Stream_Write_Byte(writer, Value_Type);
  Stream_Write_Byte(writer, Scope_Tag);
  // Any nonzero value is written as true and comes back as 1. The slot number is not written,
  // since it belongs to a run.
  Stream_Write_Boolean(writer, By_Reference != 0);
  Stream_Write_Boolean(writer, Initial_Value != nullptr);
  if (Initial_Value) Initial_Value->Save_To_Stream(writer);
}

void TScript_VarDeclaration::Load_From_Stream(TReader& reader) {
  Source_Index = Stream_Read_Word(reader);
  Source_Line = Stream_Read_Longint(reader);
  Name = Stream_Read_Text(reader);
  Value_Type = Stream_Read_Byte(reader);
  Scope_Tag = Stream_Read_Byte(reader);
  // Tag 0 marks a free slot: a declaration holding it would share its cell
  // with the next declaration that takes the slot.
  if (Scope_Tag == 0) throw EScript_File_Error("Script declaration without a scope");
  By_Reference = Stream_Read_Boolean(reader) ? 1 : 0;
  // Value and slot are cleared before the early return below, so an object that is read again
  // without an initial value does not keep its old one.
  Initial_Value.reset();
  Slot = 0;
  if (!Stream_Read_Boolean(reader)) return;
  Initial_Value = std::make_unique<TScript_Constant>();
  Initial_Value->Load_From_Stream(reader);
}

void Save_Declarations(TWriter& writer, const TScript_Declaration_List& list) {
  Write_Script_Count(writer, list.size());
  for (const auto& declaration : list) declaration->Save_To_Stream(writer);
}

// Replaces the list. Each record is added before it is read, so an exception leaves the records
// read so far, the last one possibly incomplete.
void Load_Declarations(TReader& reader, TScript_Declaration_List& list) {
  list.clear();
  const int count = Read_Script_Count(reader);
  list.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    list.push_back(std::make_unique<TScript_VarDeclaration>());
    list.back()->Load_From_Stream(reader);
  }
}

// Function headers and definitions

void TScript_FunctionHeaderDef::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, Source_Index);
  Stream_Write_Longint(writer, Source_Line);
  Stream_Write_Text(writer, Name);
  Stream_Write_Word(writer, Unused_Word);
  Stream_Write_Boolean(writer, Result != nullptr);
  if (Result) Result->Save_To_Stream(writer);
  Save_Declarations(writer, Parameters);
}

void TScript_FunctionHeaderDef::Load_From_Stream(TReader& reader) {
  Source_Index = Stream_Read_Word(reader);
  Source_Line = Stream_Read_Longint(reader);
  Name = Stream_Read_Text(reader);
  // Has to be read even though loading does nothing with it, to keep the following fields in
  // place, and is kept so that a save writes it back.
  Unused_Word = Stream_Read_Word(reader);
  Result.reset();
  if (Stream_Read_Boolean(reader)) {
    Result = std::make_unique<TScript_VarDeclaration>();
    Result->Load_From_Stream(reader);
  }
  Load_Declarations(reader, Parameters);
}

void TScript_FunctionDef::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Word(writer, Source_Index);
  Stream_Write_Longint(writer, Source_Line);
  Header.Save_To_Stream(writer);
  Save_Declarations(writer, Locals);
  Body.Save_To_Stream(writer);
}

void TScript_FunctionDef::Load_From_Stream(TScript_Load_Context& context) {
  TReader& reader = context.Reader;
  Source_Index = Stream_Read_Word(reader);
  Source_Line = Stream_Read_Longint(reader);
  Header.Load_From_Stream(reader);
  Load_Declarations(reader, Locals);
  // Set before the body is read, because every block, line and statement in it copies this
  // pointer. The header and the locals take only the reader and do not need it.
  context.Function = this;
  context.Line = nullptr;
  Body.Load_From_Stream(context);
}

// Blocks and lines

namespace {

// Gives nullptr for an unknown kind, which the line loader accepts as a line without a statement.
// A new kind needs its case here, or the bytes of its statement would be read as the next line.
std::unique_ptr<TScript_Statement> Make_Statement(std::uint8_t kind) {
  switch (kind) {
    case Script_Statement::Set:
      return std::make_unique<TScript_CodeSet>();
    case Script_Statement::Call:
      return std::make_unique<TScript_CodeCall>();
    case Script_Statement::Return:
      return std::make_unique<TScript_CodeReturn>();
    case Script_Statement::If:
      return std::make_unique<TScript_CodeIf>();
    case Script_Statement::Loop:
      return std::make_unique<TScript_CodeLoop>();
    case Script_Statement::Exit_When:
      return std::make_unique<TScript_CodeExitWhen>();
    case Script_Statement::For:
      return std::make_unique<TScript_CodeFor>();
    case Script_Statement::Case:
      return std::make_unique<TScript_CodeCase>();
    default:
      return nullptr;
  }
}

// Whether there is a condition at all is written by the caller beforehand; this adds only its
// expression.
void Save_Condition(TWriter& writer, const TScript_Condition* condition) {
  Save_Optional_Expression(writer, condition ? condition->Expression.get() : nullptr);
}

// The result is never null, though its expression may be; Evaluate treats that as false.
std::unique_ptr<TScript_Condition> Load_Condition(TScript_Load_Context& context) {
  auto condition = std::make_unique<TScript_Condition>();
  condition->Expression = Load_Optional_Expression(context);
  return condition;
}

// A missing expression or block is written as an empty one.
void Save_Expression(TWriter& writer, const TScript_Formula_Block* block) {
  if (block) {
    block->Save_To_Stream(writer);
  } else {
    Write_Script_Count(writer, 0);
  }
}

// A null block and a block without lines both become a count of 0, and Load_Block turns either
// into an empty block. Where the difference matters, Save_Optional_Block has to be used.
void Save_Block(TWriter& writer, const TScript_CodeBlock* block) {
  if (block) {
    block->Save_To_Stream(writer);
  } else {
    Write_Script_Count(writer, 0);
  }
}

// The flag keeps a missing block apart from an empty one, so an if without an else part gets its
// null pointer back.
void Save_Optional_Block(TWriter& writer, const TScript_CodeBlock* block) {
  Stream_Write_Boolean(writer, block != nullptr);
  if (block) block->Save_To_Stream(writer);
}

std::unique_ptr<TScript_CodeBlock> Load_Block(TScript_Load_Context& context) {
  auto block = std::make_unique<TScript_CodeBlock>();
  block->Load_From_Stream(context);
  return block;
}

std::unique_ptr<TScript_CodeBlock> Load_Optional_Block(TScript_Load_Context& context) {
  if (!Stream_Read_Boolean(context.Reader)) return nullptr;
  return Load_Block(context);
}

// No count is written: the array type fixes the number on both sides, three for an if and two for
// a loop, for or case. Resizing such an array changes the file format.
template <std::size_t N>
void Save_Longs(TWriter& writer, const std::array<std::int32_t, N>& longs) {
  for (std::int32_t value : longs) Stream_Write_Longint(writer, value);
}

template <std::size_t N>
void Load_Longs(TReader& reader, std::array<std::int32_t, N>& longs) {
  for (std::int32_t& value : longs) value = Stream_Read_Longint(reader);
}

// The code blocks inside a statement belong to the statement's function;
// their own lines become the context's line while they are read.
class TLine_Scope {
 public:
  explicit TLine_Scope(TScript_Load_Context& context) : m_context(context), m_line(context.Line) {}
  // Restoring in the destructor also covers exceptions. After the then-block of an if has been
  // read, the context names the line of the if again, not the last line inside the block, when the
  // else-block follows.
  ~TLine_Scope() { m_context.Line = m_line; }
  TLine_Scope(const TLine_Scope&) = delete;
  TLine_Scope& operator=(const TLine_Scope&) = delete;

 private:
  TScript_Load_Context& m_context;
  TScript_CodeLine* m_line;
};

}  // namespace

void TScript_CodeBlock::Save_To_Stream(TWriter& writer) const {
  Write_Script_Count(writer, Lines.size());
  for (const auto& line : Lines) line->Save_To_Stream(writer);
}

void TScript_CodeBlock::Load_From_Stream(TScript_Load_Context& context) {
  // Statements can hold blocks, so the recursion passes through here at each level; the nesting
  // scope comes first to limit the depth before anything further is read.
  TScript_Nesting_Scope nesting(context);
  TLine_Scope keep_line(context);
  Lines.clear();
  Function = context.Function;
  const int count = Read_Script_Count(context.Reader);
  Lines.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    // Each line lives on the heap because its statement and the context point to it while the list
    // is still being filled.
    Lines.push_back(std::make_unique<TScript_CodeLine>());
    Lines.back()->Load_From_Stream(context);
  }
}

void TScript_CodeLine::Save_To_Stream(TWriter& writer) const {
  // The kind is written as stored and not taken from the statement object, so the two have to
  // agree: a set statement under kind 4 would be read back as an if.
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Longint(writer, Source_Line);
  if (Statement) Statement->Save_To_Stream(writer);
}

void TScript_CodeLine::Load_From_Stream(TScript_Load_Context& context) {
  Function = context.Function;
  Kind = Stream_Read_Byte(context.Reader);
  Source_Line = Stream_Read_Longint(context.Reader);
  Statement = Make_Statement(Kind);
  // An unknown kind ends the record after the source line. With kind 9 the next byte is already
  // the kind of the following line, and the context keeps its previous line.
  if (!Statement) return;
  // The context and the back pointers are set before the statement reads itself, so that
  // expressions and blocks inside it are read with this line as the current one.
  context.Line = this;
  Statement->Line = this;
  Statement->Function = context.Function;
  Statement->Load_From_Stream(context);
}

// Statements

void TScript_CodeSet::Save_To_Stream(TWriter& writer) const {
  Target.Save_To_Stream(writer);
  Save_Expression(writer, Value.get());
}

void TScript_CodeSet::Load_From_Stream(TScript_Load_Context& context) {
  Target.Load_From_Stream(context.Reader);
  Value = Load_Expression(context);
}

// Being optional keeps a bare return apart from one with an expression; Lone_Return accepts only
// the latter.
void TScript_CodeReturn::Save_To_Stream(TWriter& writer) const {
  Save_Optional_Expression(writer, Expression.get());
}

void TScript_CodeReturn::Load_From_Stream(TScript_Load_Context& context) {
  Expression = Load_Optional_Expression(context);
}

void TScript_CodeIf::Save_To_Stream(TWriter& writer) const {
  // An if with a condition and a then-block but no else-block is written as three longs, true, the
  // condition, true, the block, false.
  Save_Longs(writer, Longs);
  Stream_Write_Boolean(writer, Condition != nullptr);
  if (Condition) Save_Condition(writer, Condition.get());
  Save_Optional_Block(writer, Then_Block.get());
  Save_Optional_Block(writer, Else_Block.get());
}

void TScript_CodeIf::Load_From_Stream(TScript_Load_Context& context) {
  Load_Longs(context.Reader, Longs);
  // Needs the reset because it is assigned only when the flag is true; the two blocks below are
  // assigned either way.
  Condition.reset();
  if (Stream_Read_Boolean(context.Reader)) Condition = Load_Condition(context);
  Then_Block = Load_Optional_Block(context);
  Else_Block = Load_Optional_Block(context);
}

void TScript_CodeLoop::Save_To_Stream(TWriter& writer) const {
  Save_Longs(writer, Longs);
  Block.Save_To_Stream(writer);
}

void TScript_CodeLoop::Load_From_Stream(TScript_Load_Context& context) {
  // The plan was made from the lines about to be replaced, so it is dropped first, and clearing
  // the flag lets the next run make a new one.
  m_plan.reset();
  m_planned = false;
  Load_Longs(context.Reader, Longs);
  Block.Load_From_Stream(context);
}

void TScript_CodeExitWhen::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Boolean(writer, Condition != nullptr);
  if (Condition) Save_Condition(writer, Condition.get());
}

void TScript_CodeExitWhen::Load_From_Stream(TScript_Load_Context& context) {
  Condition.reset();
  if (Stream_Read_Boolean(context.Reader)) Condition = Load_Condition(context);
}

void TScript_CodeFor::Save_To_Stream(TWriter& writer) const {
  Save_Longs(writer, Longs);
  Counter.Save_To_Stream(writer);
  Save_Expression(writer, Start.get());
  Save_Expression(writer, End.get());
  Body.Save_To_Stream(writer);
}

void TScript_CodeFor::Load_From_Stream(TScript_Load_Context& context) {
  Load_Longs(context.Reader, Longs);
  Counter.Load_From_Stream(context.Reader);
  // Both bounds have the same form, so reading them in the wrong order would raise no error and
  // simply exchange start and end.
  Start = Load_Expression(context);
  End = Load_Expression(context);
  Body.Load_From_Stream(context);
}

void TScript_CodeCase::Save_To_Stream(TWriter& writer) const {
  Save_Longs(writer, Longs);
  Save_Expression(writer, Selector.get());
  Write_Script_Count(writer, Cases.size());
  for (const TCase& one : Cases) {
    Save_Expression(writer, one.Value.get());
    Save_Block(writer, one.Block.get());
    // The source line of a case comes after its value and block, not in front as in a declaration
    // or a code line. Two cases give the count 2, then value, block, line, value, block, line.
    Stream_Write_Longint(writer, one.Source_Line);
  }
}

void TScript_CodeCase::Load_From_Stream(TScript_Load_Context& context) {
  Load_Longs(context.Reader, Longs);
  Selector = Load_Expression(context);
  const int count = Read_Script_Count(context.Reader);
  Cases.clear();
  Cases.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    // Joins the list only once it is fully read. Moving it hands over the pointers alone, so the
    // block stays at its address and the pointers among its lines and statements stay valid.
    TCase one;
    one.Value = Load_Expression(context);
    one.Block = Load_Block(context);
    one.Source_Line = Stream_Read_Longint(context.Reader);
    Cases.push_back(std::move(one));
  }
}
