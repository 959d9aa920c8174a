/*
 * Reads and writes the expressions, variable references and calls of a compiled script as a binary
 * stream. An expression is a word count followed by a kind byte and content for each word; block
 * words and call arguments lead back into expression loading, so the reading recurses. One load
 * context travels down through it all, carrying the reader, the current statement line and
 * function, and the nesting depth. Each save method fixes the field order its load method relies
 * on, so the two must change together. The plans used for running are built on demand from the
 * loaded tree and dropped when it is read again.
 */
#include "script/Script_File_Expressions.h"

#include "core/Value_Streams.h"
#include "script/Script_Formula_Plan.h"

// The depth is raised only after the test, because a constructor that throws gets no destructor
// call to lower it again. Depth 199 still enters and becomes 200; the next level is refused.
TScript_Nesting_Scope::TScript_Nesting_Scope(TScript_Load_Context& context) : m_context(context) {
  if (m_context.Depth >= Script_Nesting_Limit)
    throw EScript_File_Error("Script code nested too deeply");
  ++m_context.Depth;
}

std::uint16_t Read_Script_Count(TReader& reader) {
  const std::uint16_t count = Stream_Read_Word(reader);
  // Bytes_Left is taken after the count itself was read: a count of 5 with 4 bytes left is
  // refused. This also bounds the memory callers reserve from the count.
  if (count > reader.Bytes_Left()) throw EScript_File_Error("Script list longer than the file");
  return count;
}

void Write_Script_Count(TWriter& writer, std::size_t count) {
  // The count is stored as a 16-bit word; without this test 65536 entries would be written as 0.
  if (count > 65535) throw EScript_File_Error("Script list too long to be stored");
  Stream_Write_Word(writer, std::uint16_t(count));
}

// TScript_Variable

void TScript_Variable::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, Name);
  Stream_Write_Byte(writer, Scope);
  Stream_Write_Byte(writer, Kind);
  Stream_Write_Word(writer, Function_Index);
  Stream_Write_Word(writer, Declaration_Index);
}

// Takes the numbers as stored, without a range check; whether they lead to a declaration only
// shows when the variable is looked up.
void TScript_Variable::Load_From_Stream(TReader& reader) {
  Name = Stream_Read_Text(reader);
  Scope = Stream_Read_Byte(reader);
  Kind = Stream_Read_Byte(reader);
  Function_Index = Stream_Read_Word(reader);
  Declaration_Index = Stream_Read_Word(reader);
}

// TScript_CodeCall

TScript_CodeCall::TScript_CodeCall() = default;
// Defined here, where TScript_Formula_Plan is a complete type, which the unique_ptr to it needs
// for deletion.
TScript_CodeCall::~TScript_CodeCall() = default;

void TScript_CodeCall::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Text(writer, Callee_Name);
  Stream_Write_Byte(writer, Call_Kind);
  Stream_Write_Word(writer, Function_Number);
  Stream_Write_Word(writer, Function_Index);
  Write_Script_Count(writer, Arguments.size());
  for (const TArgument& argument : Arguments) {
    if (argument.Expression) {
      argument.Expression->Save_To_Stream(writer);
    } else {
      // Arguments carry no present flag and loading always expects an expression, so a missing one
      // is written as an empty expression. It comes back as a block with no words, not as null.
      TScript_Formula_Block().Save_To_Stream(writer);
    }
    Stream_Write_Boolean(writer, argument.By_Reference);
  }
}

void TScript_CodeCall::Load_From_Stream(TScript_Load_Context& context) {
  TReader& reader = context.Reader;
  // Line and function are not in the stream; they come from the statement being read, also for a
  // call deep inside an expression.
  Line = context.Line;
  Function = context.Function;
  Callee_Name = Stream_Read_Text(reader);
  Call_Kind = Stream_Read_Byte(reader);
  Function_Number = Stream_Read_Word(reader);
  Function_Index = Stream_Read_Word(reader);
  const int count = Read_Script_Count(reader);
  // The plan was made from the old arguments, so it must not outlive them.
  m_plan.reset();
  Arguments.clear();
  Arguments.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    TArgument argument;
    argument.Expression = Load_Expression(context);
    argument.By_Reference = Stream_Read_Boolean(reader);
    Arguments.push_back(std::move(argument));
  }
  bool calls = false;
  // Walks backwards, so each argument learns whether a later one has a call. For f(a, g(), b), b
  // and g() get false and a gets true. The flag is set before the argument's own calls are added,
  // as those do not come after it.
  for (auto argument = Arguments.rbegin(); argument != Arguments.rend(); ++argument) {
    argument->Calls_After = calls;
    calls = calls || (argument->Expression && argument->Expression->Has_Calls());
  }
}

// Words

TScript_Formula_Word_Block::TScript_Formula_Word_Block()
    : TScript_Formula_Word(Script_Word::Block) {}
TScript_Formula_Word_Block::~TScript_Formula_Word_Block() = default;

void TScript_Formula_Word_Block::Save(TWriter& writer) const {
  // The present flag keeps a word without a sub-expression distinct from one whose sub-expression
  // is empty.
  Save_Optional_Expression(writer, Block.get());
}

void TScript_Formula_Word_Block::Load(TScript_Load_Context& context) {
  Block = Load_Optional_Expression(context);
}

void TScript_Formula_Word_Operator::Save(TWriter& writer) const {
  Stream_Write_Word(writer, Operator_Code);
}

void TScript_Formula_Word_Operator::Load(TScript_Load_Context& context) {
  Operator_Code = Stream_Read_Word(context.Reader);
}

void TScript_Formula_Word_Constant::Save(TWriter& writer) const {
  Value.Save_To_Stream(writer);
}

void TScript_Formula_Word_Constant::Load(TScript_Load_Context& context) {
  Value.Load_From_Stream(context.Reader);
}

void TScript_Formula_Word_Variable::Save(TWriter& writer) const {
  Stream_Write_Boolean(writer, Variable != nullptr);
  if (Variable) Variable->Save_To_Stream(writer);
}

void TScript_Formula_Word_Variable::Load(TScript_Load_Context& context) {
  Variable.reset();
  // A cleared flag is the whole record: the word stays, with a null Variable.
  if (!Stream_Read_Boolean(context.Reader)) return;
  Variable = std::make_unique<TScript_Variable>();
  Variable->Load_From_Stream(context.Reader);
}

void TScript_Formula_Word_Function::Save(TWriter& writer) const {
  Stream_Write_Boolean(writer, Call != nullptr);
  if (Call) Call->Save_To_Stream(writer);
}

void TScript_Formula_Word_Function::Load(TScript_Load_Context& context) {
  Call.reset();
  if (!Stream_Read_Boolean(context.Reader)) return;
  Call = std::make_unique<TScript_CodeCall>();
  // The call itself does not raise the nesting depth; each of its arguments does so when its
  // expression is loaded.
  Call->Load_From_Stream(context);
}

// TScript_Formula_Block

namespace {

// Every kind that Save_To_Stream can write needs a case here, or its content would be left in the
// stream and read as the following words.
std::unique_ptr<TScript_Formula_Word> Make_Word(std::uint8_t kind) {
  switch (kind) {
    case Script_Word::Block:
      return std::make_unique<TScript_Formula_Word_Block>();
    case Script_Word::Operator:
      return std::make_unique<TScript_Formula_Word_Operator>();
    case Script_Word::Constant:
      return std::make_unique<TScript_Formula_Word_Constant>();
    case Script_Word::Variable:
      return std::make_unique<TScript_Formula_Word_Variable>();
    case Script_Word::Function:
      return std::make_unique<TScript_Formula_Word_Function>();
    default:
      return nullptr;
  }
}

}  // namespace

// The call owns the plan; the returned reference holds until the plan is replaced or reset.
TScript_Formula_Plan& TScript_CodeCall::m_New_Plan() {
  m_plan = TScript_Formula_Plan::Of_Call(*this);
  return *m_plan;
}

TScript_Formula_Plan& TScript_Formula_Block::m_New_Plan() {
  m_plan = TScript_Formula_Plan::Of_Expression(*this);
  return *m_plan;
}

TScript_Formula_Block::TScript_Formula_Block() = default;
TScript_Formula_Block::~TScript_Formula_Block() = default;

// Words and plan go together, as the plan describes these words. Pointers from Get_Word are
// invalid afterwards.
void TScript_Formula_Block::Clear() {
  Words.clear();
  m_plan.reset();
}

TScript_Formula_Word* TScript_Formula_Block::Get_Word(int n) const {
  // Words are numbered from 1, so n = 1 gives Words[0], and 0 or Word_Count() + 1 gives null.
  if (n < 1 || n > Word_Count()) return nullptr;
  return Words[std::size_t(n - 1)].get();
}

void TScript_Formula_Block::Save_To_Stream(TWriter& writer) const {
  Write_Script_Count(writer, Words.size());
  for (const auto& word : Words) {
    Stream_Write_Byte(writer, word->Get_Word_Kind());
    word->Save(writer);
  }
}

void TScript_Formula_Block::Load_From_Stream(TScript_Load_Context& context) {
  // Comes before Clear, so an expression refused for its depth leaves the block as it was.
  TScript_Nesting_Scope nesting(context);
  Clear();
  Line = context.Line;
  const int count = Read_Script_Count(context.Reader);
  Words.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    auto word = Make_Word(Stream_Read_Byte(context.Reader));
    // Only the kind byte has been consumed, and the next byte is taken as the next word's kind.
    // Word_Count() can therefore end up below the stored count.
    if (!word) continue;
    word->Line = context.Line;
    word->Load(context);
    Words.push_back(std::move(word));
  }
}

// Stops at the first call found. A function word counts even when its Call is null, so the answer
// may be true without a real call; a caller that uses it to rule out side effects errs on the
// careful side.
bool TScript_Formula_Block::Has_Calls() const {
  for (const auto& word : Words) {
    if (word->Get_Word_Kind() == Script_Word::Function) return true;
    if (word->Get_Word_Kind() != Script_Word::Block) continue;
    // The kind tested above makes the cast valid; the block itself may still be null.
    const auto& block = static_cast<const TScript_Formula_Word_Block&>(*word).Block;
    if (block && block->Has_Calls()) return true;
  }
  return false;
}

void Save_Optional_Expression(TWriter& writer, const TScript_Formula_Block* block) {
  Stream_Write_Boolean(writer, block != nullptr);
  if (block) block->Save_To_Stream(writer);
}

std::unique_ptr<TScript_Formula_Block> Load_Optional_Expression(TScript_Load_Context& context) {
  // The flag must be read here and not in Load_Expression, which call arguments use directly and
  // which have no flag.
  if (!Stream_Read_Boolean(context.Reader)) return nullptr;
  return Load_Expression(context);
}

// Never returns null: an expression without words gives an empty block, and unreadable input is
// reported by an exception.
std::unique_ptr<TScript_Formula_Block> Load_Expression(TScript_Load_Context& context) {
  auto block = std::make_unique<TScript_Formula_Block>();
  block->Load_From_Stream(context);
  return block;
}
