#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"
#include "core/Value_Streams_Base.h"
#include "script/Script_File_Values.h"

// The code tree of a compiled script as the file holds it: expressions (flat
// word sequences), variable references, calls, and the base of statements.
// Every node reads exactly the fields it writes.

class TScript_CodeLine;
class TScript_FunctionDef;

// A compiled file that cannot be read as a program.
class EScript_File_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// Blocks and expressions nest; a file nesting deeper than this is refused
// rather than read by ever deeper recursion.
inline constexpr int Script_Nesting_Limit = 200;

// What a node being read needs besides the reader: the statement line and
// function it belongs to, and how deep the reading is nested.
struct TScript_Load_Context {
  TReader& Reader;
  TScript_FunctionDef* Function = nullptr;
  TScript_CodeLine* Line = nullptr;
  int Depth = 0;
};

// Raises the nesting depth of a context for its lifetime.
class TScript_Nesting_Scope {
 public:
  explicit TScript_Nesting_Scope(TScript_Load_Context& context);
  ~TScript_Nesting_Scope() { --m_context.Depth; }
  TScript_Nesting_Scope(const TScript_Nesting_Scope&) = delete;
  TScript_Nesting_Scope& operator=(const TScript_Nesting_Scope&) = delete;

 private:
  TScript_Load_Context& m_context;
};

// A stored count, refused when even one byte per entry would run past the
// end of the stream.
std::uint16_t Read_Script_Count(TReader& reader);
void Write_Script_Count(TWriter& writer, std::size_t count);

// Word kinds of an expression.
namespace Script_Word {
inline constexpr std::uint8_t Block = 1;
inline constexpr std::uint8_t Operator = 2;
inline constexpr std::uint8_t Constant = 3;
inline constexpr std::uint8_t Variable = 4;
inline constexpr std::uint8_t Function = 5;
}  // namespace Script_Word

// A variable named by a statement or an expression.
class TScript_Variable {
 public:
  std::string Name;
  std::uint8_t Scope = 0;  // 1 function, 2 or 3 global, 4 or 5 predefined
  std::uint8_t Kind = 0;   // 1 parameter, 2 variable
  std::uint16_t Function_Index = 0;
  std::uint16_t Declaration_Index = 0;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TReader& reader);
};

// The object a statement line holds; the line and the function it belongs to
// are not owned.
class TScript_Statement {
 public:
  virtual ~TScript_Statement() = default;
  virtual void Save_To_Stream(TWriter& writer) const = 0;
  virtual void Load_From_Stream(TScript_Load_Context& context) = 0;

  TScript_CodeLine* Line = nullptr;
  TScript_FunctionDef* Function = nullptr;
};

class TScript_Formula_Block;

// Call kinds.
namespace Script_Call {
inline constexpr std::uint8_t Own_Function = 1;
inline constexpr std::uint8_t Declared_Header = 2;
inline constexpr std::uint8_t Built_In = 3;
inline constexpr std::uint8_t Interface = 4;
}  // namespace Script_Call

// A call: a statement of its own, or the content of a function word.
class TScript_CodeCall : public TScript_Statement {
 public:
  struct TArgument {
    std::unique_ptr<TScript_Formula_Block> Expression;
    bool By_Reference = false;
    // Filled while a call runs.
    TScript_Constant* Cell = nullptr;
    bool Borrowed = false;
  };

  std::string Callee_Name;
  std::uint8_t Call_Kind = 0;
  std::uint16_t Function_Number = 0;
  std::uint16_t Function_Index = 0;
  std::vector<TArgument> Arguments;

  TScript_CodeCall();
  ~TScript_CodeCall() override;
  int Argument_Count() const { return int(Arguments.size()); }
  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
};

// One word of an expression; the statement line is not owned.
class TScript_Formula_Word {
 public:
  virtual ~TScript_Formula_Word() = default;
  virtual void Save(TWriter& writer) const = 0;
  virtual void Load(TScript_Load_Context& context) = 0;
  virtual std::uint8_t Get_Word_Kind() const = 0;

  TScript_CodeLine* Line = nullptr;
};

// A parenthesised sub-expression, or none.
class TScript_Formula_Word_Block : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_Formula_Block> Block;

  TScript_Formula_Word_Block();
  ~TScript_Formula_Word_Block() override;
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::uint8_t Get_Word_Kind() const override { return Script_Word::Block; }
};

class TScript_Formula_Word_Operator : public TScript_Formula_Word {
 public:
  std::uint16_t Operator_Code = 0;  // 1..15

  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::uint8_t Get_Word_Kind() const override { return Script_Word::Operator; }
};

// A literal value.
class TScript_Formula_Word_Constant : public TScript_Formula_Word {
 public:
  TScript_Constant Value;

  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::uint8_t Get_Word_Kind() const override { return Script_Word::Constant; }
};

class TScript_Formula_Word_Variable : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_Variable> Variable;

  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::uint8_t Get_Word_Kind() const override { return Script_Word::Variable; }
};

class TScript_Formula_Word_Function : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_CodeCall> Call;

  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::uint8_t Get_Word_Kind() const override { return Script_Word::Function; }
};

// An expression: its words in order, 1..Word_Count().
class TScript_Formula_Block {
 public:
  TScript_CodeLine* Line = nullptr;
  std::vector<std::unique_ptr<TScript_Formula_Word>> Words;

  int Word_Count() const { return int(Words.size()); }
  // nullptr outside 1..Word_Count().
  TScript_Formula_Word* Get_Word(int n) const;
  void Clear() { Words.clear(); }
  // The word count, then per word its kind and content.
  void Save_To_Stream(TWriter& writer) const;
  // A word of a kind outside 1..5 has no content and makes no word.
  void Load_From_Stream(TScript_Load_Context& context);
};

// A present flag and, when set, an expression record.
void Save_Optional_Expression(TWriter& writer, const TScript_Formula_Block* block);
std::unique_ptr<TScript_Formula_Block> Load_Optional_Expression(TScript_Load_Context& context);
std::unique_ptr<TScript_Formula_Block> Load_Expression(TScript_Load_Context& context);
