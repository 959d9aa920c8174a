#pragma once

// An expression or a built-in call prepared once for running without debug
// lines: its words with their operands, operators and callees found in
// advance, its temporaries and argument cells kept in the plan.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "script/Script_BuiltInFunctions.h"
#include "script/Script_File_Values.h"

class TScript_CodeCall;
class TScript_File;
class TScript_Formula_Block;
class TScript_Variable;

// Runs exactly as the words themselves would, strictly left to right with
// the same failures, nesting and results; a plan runs once at a time, and
// its owner evaluates the words themselves while it is busy.
class TScript_Formula_Plan {
 public:
  static std::unique_ptr<TScript_Formula_Plan> Of_Expression(const TScript_Formula_Block& block);
  // Only for a call of a built-in function.
  static std::unique_ptr<TScript_Formula_Plan> Of_Call(const TScript_CodeCall& call);

  TScript_Formula_Plan(const TScript_Formula_Plan&) = delete;
  TScript_Formula_Plan& operator=(const TScript_Formula_Plan&) = delete;

  bool Busy() const { return m_busy; }
  // The value into the result cell; false when the expression or call fails.
  bool Run(TScript_File& file, int indent, TScript_Constant& result);

 private:
  // How a word or an argument is had.
  enum class TSource : std::uint8_t {
    Nothing,     // a word or argument with no content: it fails
    Literal,     // a literal's own cell
    Variable,    // a variable's cell, when it has one
    Reference,   // an argument by reference: the variable's own cell
    Built_In,    // a planned call of a built-in function
    Other_Call,  // a call run by its node
    Block,       // a planned sub-expression
    Expression,  // an expression run by its node
  };
  static constexpr std::uint32_t No_Register = 0xFFFFFFFF;

  // A variable's cell as last found, good while the slot table keeps the
  // stamp it had then (0: none found yet).
  struct TVariable_Cell {
    const TScript_Variable* Variable = nullptr;
    TScript_Constant* Cell = nullptr;
    std::uint64_t Stamp = 0;
  };

  struct TWord {
    TSource Source = TSource::Nothing;
    bool After_Operator = false;
    std::uint16_t Operator = 0;  // the one applied, after an operator
    std::uint32_t Index = 0;     // of the planned call or block
    const TScript_Constant* Literal = nullptr;
    TVariable_Cell Variable;
    TScript_CodeCall* Call = nullptr;
  };
  // Shapes of a block with a shorter way.
  enum class TForm : std::uint8_t {
    General,
    Single,  // one word
    Binary,  // a literal or variable, an operator, a literal or variable
  };
  struct TBlock {
    TForm Form = TForm::General;
    std::uint32_t First_Word = 0;
    std::uint32_t Word_Count = 0;
    std::uint32_t Temporary = No_Register;
  };
  struct TArgument {
    TSource Source = TSource::Nothing;
    bool In_Place = false;  // a literal or variable read where it lies
    std::uint32_t Register = No_Register;
    std::uint32_t Index = 0;  // of the planned block
    const TScript_Constant* Literal = nullptr;
    TVariable_Cell Variable;
  };
  struct TCall {
    TScript_BuiltIn Function = nullptr;  // nullptr: no such built-in; the call fails
    std::uint32_t First_Argument = 0;
    std::uint32_t Argument_Count = 0;
  };
  class TBuilder;
  class TRun;

  TScript_Formula_Plan() = default;

  std::vector<TWord> m_words;
  std::vector<TBlock> m_blocks;
  std::vector<TArgument> m_arguments;
  std::vector<TCall> m_calls;
  // The argument cells passed, in the order of m_arguments.
  std::vector<TScript_Constant*> m_cells;
  std::unique_ptr<TScript_Constant[]> m_registers;
  std::size_t m_register_count = 0;
  bool m_is_call = false;  // the plan's root is a call, else a block
  std::uint32_t m_root = 0;
  bool m_busy = false;
};
