/*
 * Assembles script programs as trees from nested helper calls, from the leaves upward. Value cells
 * and variable references become words, words become expressions, expressions become statements
 * wrapped in lines, and lines become the blocks that Add_Function puts into a file. Ownership
 * moves up with each step, so a word, expression or block passed to a helper is used up by it.
 * Declarations and references are made separately and have to agree on one-based indexes. A
 * finished file goes through Reloaded before a run, and Global_Value then reads the results.
 */
#pragma once

// Small compiled programs built in memory for the engine's tests: words,
// expressions, statements and functions, written out and read back through
// the file's own reader so that every node is linked as in a loaded file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "script/Script_File.h"

namespace script_test {

using TWord = std::unique_ptr<TScript_Formula_Word>;
using TExpr = std::unique_ptr<TScript_Formula_Block>;
using TLine = std::unique_ptr<TScript_CodeLine>;
using TBlock = std::unique_ptr<TScript_CodeBlock>;

// Cells holding one value.
template <auto Setter, typename T>
TScript_Constant Made(T value) {
  // The setter is a template argument, so each wrapper below names only the member function to
  // use, and T follows from the value passed.
  TScript_Constant cell;
  (cell.*Setter)(value);
  return cell;
}
inline TScript_Constant L(std::int32_t value) {
  return Made<&TScript_Constant::Set_Long>(value);
}
inline TScript_Constant R(double value) {
  return Made<&TScript_Constant::Set_Real>(value);
}
inline TScript_Constant S(const std::string& value) {
  return Made<&TScript_Constant::Set_String>(value);
}
inline TScript_Constant B(bool value) {
  return Made<&TScript_Constant::Set_Boolean>(value);
}

inline TWord Constant(const TScript_Constant& value) {
  auto word = std::make_unique<TScript_Formula_Word_Constant>();
  word->Value.Assign(value);
  return word;
}
inline TWord Long(std::int32_t value) {
  return Constant(L(value));
}
inline TWord Real(double value) {
  return Constant(R(value));
}
inline TWord Text(const std::string& value) {
  return Constant(S(value));
}
inline TWord Bool(bool value) {
  return Constant(B(value));
}
inline TWord Op(std::uint16_t code) {
  auto word = std::make_unique<TScript_Formula_Word_Operator>();
  word->Operator_Code = code;
  return word;
}

// The name is only a label: Global(1), Local(1, 1) and Param(1, 1) are all called "v1", while the
// declarations are called "g1", "l1" and "p1". Scope, kind and the two indexes tell references
// apart. The casts narrow silently, to 8 bits for scope and kind and 16 for the indexes, so index
// 65537 would be stored as 1 under the name "v65537".
inline TScript_Variable Ref(int scope, int kind, int function, int index) {
  TScript_Variable variable;
  variable.Name = "v" + std::to_string(index);
  variable.Scope = std::uint8_t(scope);
  variable.Kind = std::uint8_t(kind);
  variable.Function_Index = std::uint16_t(function);
  variable.Declaration_Index = std::uint16_t(index);
  return variable;
}
inline TScript_Variable Global(int n) {
  return Ref(2, 2, 0, n);
}
// Differs from Param only in the kind, 2 here and 1 there; both use scope 1 and need the index of
// the function they belong to.
inline TScript_Variable Local(int function, int n) {
  return Ref(1, 2, function, n);
}
inline TScript_Variable Param(int function, int n) {
  return Ref(1, 1, function, n);
}
inline TScript_Variable Predefined(int n) {
  return Ref(5, 2, 0, n);
}
// Takes its own copy of the reference, so one variable can serve in several words and a temporary
// such as Global(1) may be passed.
inline TWord Var(const TScript_Variable& variable) {
  auto word = std::make_unique<TScript_Formula_Word_Variable>();
  word->Variable = std::make_unique<TScript_Variable>(variable);
  return word;
}

template <typename... W>
TExpr Expr(W... words) {
  // Words own their content and can only be moved, hence the parameter pack instead of an
  // initializer list. The fold runs from left to right, so the words keep the order of the
  // arguments; no arguments give an empty block.
  auto block = std::make_unique<TScript_Formula_Block>();
  (block->Words.push_back(std::move(words)), ...);
  return block;
}
inline TWord Sub(TExpr inner) {
  auto word = std::make_unique<TScript_Formula_Word_Block>();
  word->Block = std::move(inner);
  return word;
}

// One argument for Call. Inside Args it has to be spelled TArg{...}, because the type of a bare
// braced list cannot be deduced for a parameter pack.
struct TArg {
  TExpr Expression;
  bool By_Reference = false;
};
template <typename... A>
std::vector<TArg> Args(A... args) {
  std::vector<TArg> list;
  (list.push_back(std::move(args)), ...);
  return list;
}
// A call of kind 1 (function index), 3 or 4 (function number).
inline std::unique_ptr<TScript_CodeCall> Call(const std::string& name, std::uint8_t kind,
                                              std::uint16_t number, std::vector<TArg> args = {}) {
  auto call = std::make_unique<TScript_CodeCall>();
  call->Callee_Name = name;
  call->Call_Kind = kind;
  // Just one of the two number fields is written, and the other keeps its default. Any kind
  // besides these two lands in Function_Number, without a check that the kind exists.
  if (kind == Script_Call::Own_Function || kind == Script_Call::Declared_Header) {
    call->Function_Index = number;
  } else {
    call->Function_Number = number;
  }
  for (TArg& arg : args) {
    TScript_CodeCall::TArgument argument;
    argument.Expression = std::move(arg.Expression);
    argument.By_Reference = arg.By_Reference;
    call->Arguments.push_back(std::move(argument));
  }
  return call;
}
// Makes a call usable as a word inside an expression; Call_Line puts the same kind of object on a
// line of its own as a statement.
inline TWord Fn(std::unique_ptr<TScript_CodeCall> call) {
  auto word = std::make_unique<TScript_Formula_Word_Function>();
  word->Call = std::move(call);
  return word;
}

// The kind must fit the concrete type of the statement, which nothing here checks; the helpers
// below pair the two correctly.
inline TLine Line(std::uint8_t kind, std::unique_ptr<TScript_Statement> statement) {
  auto line = std::make_unique<TScript_CodeLine>();
  line->Kind = kind;
  // Lines all carry the same source line, so a test cannot tell statements apart by it.
  line->Source_Line = 1;
  line->Statement = std::move(statement);
  return line;
}
template <typename... L>
TBlock Block(L... lines) {
  // Within this template L means the parameter pack and hides the function L that makes a cell.
  auto block = std::make_unique<TScript_CodeBlock>();
  (block->Lines.push_back(std::move(lines)), ...);
  return block;
}
inline TLine Set(const TScript_Variable& target, TExpr value) {
  auto set = std::make_unique<TScript_CodeSet>();
  set->Target = target;
  set->Value = std::move(value);
  return Line(Script_Statement::Set, std::move(set));
}
inline TLine Call_Line(std::unique_ptr<TScript_CodeCall> call) {
  return Line(Script_Statement::Call, std::move(call));
}
inline TLine Return(TExpr value) {
  auto statement = std::make_unique<TScript_CodeReturn>();
  statement->Expression = std::move(value);
  return Line(Script_Statement::Return, std::move(statement));
}
inline std::unique_ptr<TScript_Condition> Condition(TExpr expression) {
  auto condition = std::make_unique<TScript_Condition>();
  condition->Expression = std::move(expression);
  return condition;
}
// Without an else block the pointer stays null, which differs from an else block that has no
// lines.
inline TLine If(TExpr condition, TBlock then_block, TBlock else_block = nullptr) {
  auto statement = std::make_unique<TScript_CodeIf>();
  statement->Condition = Condition(std::move(condition));
  statement->Then_Block = std::move(then_block);
  statement->Else_Block = std::move(else_block);
  return Line(Script_Statement::If, std::move(statement));
}
inline TLine Loop(TBlock block) {
  auto statement = std::make_unique<TScript_CodeLoop>();
  // The loop holds its block by value, so the content is moved out of the pointer, which must not
  // be null. The loop has no condition of its own; an Exit_When line in the block supplies one.
  statement->Block = std::move(*block);
  return Line(Script_Statement::Loop, std::move(statement));
}
inline TLine Exit_When(TExpr condition) {
  auto statement = std::make_unique<TScript_CodeExitWhen>();
  statement->Condition = Condition(std::move(condition));
  return Line(Script_Statement::Exit_When, std::move(statement));
}
inline TLine For(const TScript_Variable& counter, TExpr start, TExpr end, TBlock body) {
  auto statement = std::make_unique<TScript_CodeFor>();
  statement->Counter = counter;
  statement->Start = std::move(start);
  statement->End = std::move(end);
  statement->Body = std::move(*body);
  return Line(Script_Statement::For, std::move(statement));
}
using TCase_Pair = std::pair<TExpr, TBlock>;
template <typename... P>
std::vector<TCase_Pair> Cases(P... pairs) {
  std::vector<TCase_Pair> list;
  (list.push_back(std::move(pairs)), ...);
  return list;
}
inline TLine Case(TExpr selector, std::vector<TCase_Pair> cases) {
  auto statement = std::make_unique<TScript_CodeCase>();
  statement->Selector = std::move(selector);
  // The bindings refer to the pairs themselves, so the moves empty the list. Cases keep their
  // order, and duplicate values are not merged.
  for (auto& [value, block] : cases) {
    TScript_CodeCase::TCase one;
    one.Value = std::move(value);
    one.Block = std::move(block);
    statement->Cases.push_back(std::move(one));
  }
  return Line(Script_Statement::Case, std::move(statement));
}

inline std::unique_ptr<TScript_VarDeclaration> Declaration(
    const std::string& name, std::uint8_t type, bool by_reference = false,
    const TScript_Constant* initial = nullptr) {
  auto declaration = std::make_unique<TScript_VarDeclaration>();
  declaration->Name = name;
  declaration->Value_Type = type;
  // The tag is 1 for globals too, although references to them carry scope 2.
  declaration->Scope_Tag = 1;
  declaration->By_Reference = by_reference ? 1 : 0;
  // The initial value is read during this call and the pointer is not kept; null leaves the
  // declaration without one.
  if (initial) {
    declaration->Initial_Value = std::make_unique<TScript_Constant>();
    declaration->Initial_Value->Assign(*initial);
  }
  return declaration;
}

struct TParameter {
  std::uint8_t Type = Script_Type::Long;
  bool By_Reference = false;
  // Not owned: the cell must live until Add_Function returns.
  const TScript_Constant* Initial = nullptr;
};

// Appends a function; result type 0 gives a function without result.
inline TScript_FunctionDef& Add_Function(TScript_File& file, const std::string& name,
                                         std::uint8_t result_type,
                                         std::vector<TParameter> parameters,
                                         std::vector<std::uint8_t> locals, TBlock body) {
  auto function = std::make_unique<TScript_FunctionDef>();
  function->Header.Name = name;
  if (result_type != 0) function->Header.Result = Declaration("Result", result_type);
  int n = 0;
  for (const TParameter& parameter : parameters)
    function->Header.Parameters.push_back(Declaration("p" + std::to_string(++n), parameter.Type,
                                                      parameter.By_Reference, parameter.Initial));
  // Locals are counted from 1 again, apart from the parameters: two parameters and one local
  // become p1, p2 and l1, and the local is reached with index 1, not 3.
  n = 0;
  for (std::uint8_t type : locals)
    function->Locals.push_back(Declaration("l" + std::to_string(++n), type));
  function->Body = std::move(*body);
  file.Functions.push_back(std::move(function));
  // The list holds pointers, so this reference stays good when more functions are appended.
  return *file.Functions.back();
}

inline void Add_Global(TScript_File& file, std::uint8_t type,
                       const TScript_Constant* initial = nullptr) {
  // The name is formed before the append, so the first global, added at size 0, is "g1" and
  // matches Global(1).
  file.Globals.push_back(
      Declaration("g" + std::to_string(file.Globals.size() + 1), type, false, initial));
}

// The program written out and read back: every node linked to its line and
// function as in a loaded file.
inline std::unique_ptr<TScript_File> Reloaded(const TScript_File& built) {
  TMemoryStream stream;
  {
    // The inner scope ends the writer before the stream is read, so that no bytes are still
    // waiting in its buffer.
    TWriter writer(stream, 4096);
    built.Save_To_Stream(writer);
  }
  // Writing leaves the position at the end of the data; the reader has to start at the beginning.
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  auto file = std::make_unique<TScript_File>();
  file->Load_From_Stream(reader);
  return file;
}

// The current cell of global n after a run.
inline const TScript_Constant* Global_Value(const TScript_File& file, int n) {
  // Here n counts from 1 as in Global, so n = 1 reads Globals[0]; it must lie between 1 and the
  // number of globals. The cell is found through the declaration's slot, not its position in the
  // list.
  return file.Slots.Get_Cell(file.Globals[std::size_t(n - 1)]->Slot);
}

}  // namespace script_test
