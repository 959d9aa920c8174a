#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"
#include "core/Value_Streams_Base.h"
#include "script/Script_File_Values.h"

// The code tree of a compiled script as the file holds it: expressions (flat
// word sequences), variable references, calls, and the base of statements.
// Every node reads exactly the fields it writes. Running a node takes the
// file of the run (its slot table, call stack and debug lines) and the indent
// of its debug lines in blanks.

class TScript_CodeLine;
class TScript_CodeReturn;
class TScript_FunctionDef;
class TScript_File;
class TScript_Formula_Plan;
class TScript_VarDeclaration;

// A compiled file that cannot be read as a program.
class EScript_File_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A run that cannot go on: its step budget is used up, it nests too deeply,
// or a built-in function met an error (overflow, division by zero, a text
// that is no number). The run ends; the game goes on.
class EScript_Run_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// Raises EScript_Run_Error with a string-table text.
[[noreturn]] void Script_Run_Error(int section, int entry);
// Ends the run when a text would grow longer than a script may build.
void Check_Script_Text_Length(std::size_t length);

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

  // The declaration's value into the cell, the cell's value into the
  // declaration, or its own cell; false or nullptr when the reference finds
  // no declaration or the slot has no cell.
  bool Get_Value(const TScript_File& file, TScript_Constant& cell) const;
  bool Assign_Value(TScript_File& file, const TScript_Constant& cell) const;
  // The same, taking the value out of a temporary cell.
  bool Take_Value(TScript_File& file, TScript_Constant& cell) const;
  // Inline (Script_File.h) for the slot kept from the last look-up.
  inline TScript_Constant* Get_Cell(const TScript_File& file) const;
  // The slot of the variable's declaration; nullptr when it has none. The
  // slot stays the variable's while the file's slot table keeps its stamp.
  const TScript_Variable_Value_List::TSlot* Get_Slot(const TScript_File& file) const;
  // The name and, when it can be read, the current value in brackets.
  std::string Get_Text(int debug_level, const TScript_File& file) const;

 private:
  const TScript_VarDeclaration* m_Find_Declaration(const TScript_File& file) const;
  // Get_Cell when the kept slot does not answer.
  TScript_Constant* m_Look_Up_Cell(const TScript_File& file) const;

  // The declaration of a parameter, local or global, found once for the
  // file it runs in; predefined ones are made anew for every run.
  mutable const TScript_File* m_found_in = nullptr;
  mutable const TScript_VarDeclaration* m_found = nullptr;
  // The slot last found in that file, good while its slot table keeps the
  // stamp it had then (no table ever has the first one: none found yet).
  mutable const TScript_Variable_Value_List::TSlot* m_slot = nullptr;
  mutable std::uint64_t m_slot_stamp = ~std::uint64_t(0);
};

// The object a statement line holds; the line and the function it belongs to
// are not owned.
class TScript_Statement {
 public:
  virtual ~TScript_Statement() = default;
  virtual void Save_To_Stream(TWriter& writer) const = 0;
  virtual void Load_From_Stream(TScript_Load_Context& context) = 0;
  // Runs the statement; false when it failed. The stop flag is that of the
  // block the statement stands in.
  virtual bool Execute(TScript_File& file, int indent, bool& stop) = 0;
  // The statement as a return; nullptr for any other kind.
  virtual TScript_CodeReturn* As_Return() { return nullptr; }

  // Adds a debug line at the statement's source position.
  void Debug_Line(TScript_File& file, std::string text) const;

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
    // Set while a call runs: the argument is a variable's or a literal's own
    // cell rather than a temporary.
    bool Borrowed = false;
    // Whether an argument after this one may call a function, which could
    // change this one's variable before the call; found when the call is read.
    bool Calls_After = true;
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
  // A call statement: the result is dropped.
  bool Execute(TScript_File& file, int indent, bool& stop) override;
  // Evaluates the arguments, calls and gives the callee's result in the cell.
  bool Execute_Call(TScript_File& file, int indent, TScript_Constant& result);
  std::string Get_Text(int debug_level, const TScript_File& file) const;
  // Ends the run with a line at the call's position naming the built-in
  // function and its argument n (1-based) with the type the function reads
  // there: the argument is missing or of another type.
  [[noreturn]] void Stop_At_BuiltIn_Argument(TScript_File& file, std::size_t n) const;
  // The script function the call goes to when its arguments are all lone
  // variables and literals that can be read in place; nullptr when they
  // cannot. Found once for the file it runs in: the call, its arguments and
  // the function they go to stay as loaded.
  [[gnu::always_inline]] TScript_FunctionDef* In_Place_Callee(const TScript_File& file) {
    return m_in_place_file == &file ? m_in_place_callee : m_In_Place_Callee(file);
  }
  // The call to that function with the cells of its arguments, in their
  // order, as Execute_Call makes it (inline in Script_File.h).
  inline bool Call_In_Place(TScript_File& file, int indent, TScript_Constant& result,
                            TScript_FunctionDef& callee, std::span<TScript_Constant* const> cells);

 private:
  // Whether argument n (0-based), a lone variable or literal word, is read
  // in place instead of copied: for a built-in function that cannot change
  // it or a script function's parameter by value, and for a variable only
  // when no later argument calls a function. The callee is the script
  // function the call goes to, if any.
  // Never while tracing.
  inline bool m_Reads_In_Place(bool tracing, std::size_t n, const TScript_Formula_Block& operand,
                               const TScript_FunctionDef* callee) const;
  // Execute_Call for a call of a script function whose arguments are all
  // lone variables and literals read in place, as m_Execute_Arguments would
  // read them; false, with nothing done, when one is not.
  bool m_Call_In_Place(TScript_File& file, int indent, TScript_Constant& result, bool& done);
  // In_Place_Callee when it is not yet found for the file.
  TScript_FunctionDef* m_In_Place_Callee(const TScript_File& file);
  const TScript_File* m_in_place_file = nullptr;
  TScript_FunctionDef* m_in_place_callee = nullptr;
  // Execute_Call with the arguments taken one by one, kept apart from the
  // plan's quiet path so that this stays short.
  bool m_Execute_Arguments(TScript_File& file, int indent, TScript_Constant& result);
  // The call's line with the values of its first count arguments, and the
  // line of its failure.
  void m_Trace_Arguments(TScript_File& file, std::size_t count) const;
  void m_Trace_Failure(TScript_File& file, int indent) const;
  // Ends the run, with a line at the call's position, when an interface
  // function misses an argument or gets a text where it reads a number, or
  // a built-in function misses one or gets one of a type it does not read.
  void m_Check_Arguments(TScript_File& file) const;

  std::vector<TScript_Constant*> m_cells;  // the argument cells while the call runs
  TScript_Node_Cell m_dropped;             // the result of a call statement
  // A built-in call's plan, made when it first runs without debug lines.
  TScript_Formula_Plan& m_New_Plan();
  std::unique_ptr<TScript_Formula_Plan> m_plan;
};

// One word of an expression; the statement line is not owned.
class TScript_Formula_Word {
 public:
  virtual ~TScript_Formula_Word() = default;
  virtual void Save(TWriter& writer) const = 0;
  virtual void Load(TScript_Load_Context& context) = 0;
  std::uint8_t Get_Word_Kind() const { return m_kind; }
  // The word's text for debug lines; with values, variables show theirs.
  virtual std::string Get_Text(int debug_level, const TScript_File& file) const = 0;
  // Computes the word's value into the cell; true on success.
  virtual bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) = 0;

  TScript_CodeLine* Line = nullptr;

 protected:
  explicit TScript_Formula_Word(std::uint8_t kind) : m_kind(kind) {}

 private:
  std::uint8_t m_kind;
};

// A parenthesised sub-expression, or none.
class TScript_Formula_Word_Block : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_Formula_Block> Block;

  TScript_Formula_Word_Block();
  ~TScript_Formula_Word_Block() override;
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::string Get_Text(int debug_level, const TScript_File& file) const override;
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) override;
};

class TScript_Formula_Word_Operator : public TScript_Formula_Word {
 public:
  std::uint16_t Operator_Code = 0;  // 1..15

  TScript_Formula_Word_Operator() : TScript_Formula_Word(Script_Word::Operator) {}
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::string Get_Text(int debug_level, const TScript_File& file) const override;
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) override;
};

// A literal value.
class TScript_Formula_Word_Constant : public TScript_Formula_Word {
 public:
  TScript_Constant Value;

  TScript_Formula_Word_Constant() : TScript_Formula_Word(Script_Word::Constant) {}
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::string Get_Text(int debug_level, const TScript_File& file) const override;
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) override;
};

class TScript_Formula_Word_Variable : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_Variable> Variable;

  TScript_Formula_Word_Variable() : TScript_Formula_Word(Script_Word::Variable) {}
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::string Get_Text(int debug_level, const TScript_File& file) const override;
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) override;
};

class TScript_Formula_Word_Function : public TScript_Formula_Word {
 public:
  std::unique_ptr<TScript_CodeCall> Call;

  TScript_Formula_Word_Function() : TScript_Formula_Word(Script_Word::Function) {}
  void Save(TWriter& writer) const override;
  void Load(TScript_Load_Context& context) override;
  std::string Get_Text(int debug_level, const TScript_File& file) const override;
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& cell) override;
};

// An expression: its words in order, 1..Word_Count().
class TScript_Formula_Block {
 public:
  TScript_CodeLine* Line = nullptr;
  std::vector<std::unique_ptr<TScript_Formula_Word>> Words;

  TScript_Formula_Block();
  ~TScript_Formula_Block();
  int Word_Count() const { return int(Words.size()); }
  // nullptr outside 1..Word_Count().
  TScript_Formula_Word* Get_Word(int n) const;
  void Clear();
  // The word count, then per word its kind and content.
  void Save_To_Stream(TWriter& writer) const;
  // A word of a kind outside 1..5 has no content and makes no word.
  void Load_From_Stream(TScript_Load_Context& context);

  // Strictly left to right, without precedence; true on success with the
  // value in the result cell. Without debug lines the words run from a plan
  // made at the first such evaluation: words changed after it are not seen
  // until the expression is cleared or read again.
  bool Evaluate(TScript_File& file, int indent, TScript_Constant& result);
  // Without debug lines, one operator between two operands that are longs
  // computed straight into the variable's cell, which may be one of them;
  // false, with the cell as it was, for any other expression (which
  // Evaluate runs) and a variable without cell.
  bool Evaluate_Long_Into(TScript_File& file, const TScript_Variable& variable);
  // "(", the words' texts each followed by a blank, trimmed, ")".
  std::string Get_Text(int debug_level, const TScript_File& file) const;
  // The variable when the expression is exactly one variable word.
  const TScript_Variable* Single_Variable() const {
    if (Words.size() != 1 || Words[0]->Get_Word_Kind() != Script_Word::Variable) return nullptr;
    return static_cast<const TScript_Formula_Word_Variable&>(*Words[0]).Variable.get();
  }
  // The cell of the expression's one word when that is a literal or a
  // variable with a cell; nullptr otherwise. Inline (Script_File.h).
  inline TScript_Constant* Single_Operand_Cell(const TScript_File& file) const;
  // Whether a word of the expression or of a sub-expression is a call.
  bool Has_Calls() const;
  // Adds a debug line at the source position of the expression's statement.
  void Debug_Line(TScript_File& file, std::string text) const;

 private:
  // The words themselves, with debug lines or while the plan is busy.
  bool m_Evaluate_Words(TScript_File& file, int indent, TScript_Constant& result);
  // Evaluate with the line of every operand and the result.
  bool m_Evaluate_Traced(TScript_File& file, int indent, TScript_Constant& result);

  TScript_Node_Cell m_temporary;  // the right operand when it must be computed
  TScript_Formula_Plan& m_New_Plan();
  std::unique_ptr<TScript_Formula_Plan> m_plan;
};

// Operator codes.
namespace Script_Operator {
inline constexpr std::uint16_t Add = 1;
inline constexpr std::uint16_t Subtract = 2;
inline constexpr std::uint16_t Divide = 3;
inline constexpr std::uint16_t Multiply = 4;
inline constexpr std::uint16_t Power = 5;
inline constexpr std::uint16_t And = 6;
inline constexpr std::uint16_t Or = 7;
inline constexpr std::uint16_t Xor = 8;
inline constexpr std::uint16_t Not = 9;
inline constexpr std::uint16_t Equal = 10;
inline constexpr std::uint16_t Not_Equal = 11;
inline constexpr std::uint16_t Greater = 12;
inline constexpr std::uint16_t Greater_Equal = 13;
inline constexpr std::uint16_t Less = 14;
inline constexpr std::uint16_t Less_Equal = 15;
}  // namespace Script_Operator

// The operator applied to two values; the result may be the left cell
// itself. Where the operator has no meaning for the types nothing is stored.
void Apply_Script_Operator(std::uint16_t code, const TScript_Constant& left,
                           const TScript_Constant& right, TScript_Constant& result);
// The truth of a Boolean or comparison operator.
bool Compare_Script_Values(std::uint16_t code, const TScript_Constant& left,
                           const TScript_Constant& right);
// The real power as scripts compute it, shared by the operator and the
// built-in function.
double Script_Power(double base, double exponent);

// A present flag and, when set, an expression record.
void Save_Optional_Expression(TWriter& writer, const TScript_Formula_Block* block);
std::unique_ptr<TScript_Formula_Block> Load_Optional_Expression(TScript_Load_Context& context);
std::unique_ptr<TScript_Formula_Block> Load_Expression(TScript_Load_Context& context);
