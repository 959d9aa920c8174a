#pragma once

// An expression or a built-in call prepared once for running without debug
// lines: a flat list of steps with the operands, operators and callees found
// in advance, and the temporaries and argument cells kept in the plan.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "script/Script_BuiltInFunctions.h"
#include "script/Script_File_Values.h"

class TScript_CodeBlock;
class TScript_CodeCall;
class TScript_CodeLine;
class TScript_File;
class TScript_Formula_Block;
class TScript_FunctionDef;
class TScript_Variable;

// Runs exactly as the words themselves would, strictly left to right with
// the same failures, nesting and results; a plan runs once at a time, and
// its owner evaluates the words themselves while it is busy.
class TScript_Formula_Plan {
 public:
  static std::unique_ptr<TScript_Formula_Plan> Of_Expression(const TScript_Formula_Block& block);
  // Only for a call of a built-in function.
  static std::unique_ptr<TScript_Formula_Plan> Of_Call(TScript_CodeCall& call);
  // Only for a loop's block whose lines are all exit-whens, sets and call
  // statements with their expressions; nullptr for any other.
  static std::unique_ptr<TScript_Formula_Plan> Of_Loop_Block(const TScript_CodeBlock& block);

  TScript_Formula_Plan(const TScript_Formula_Plan&) = delete;
  TScript_Formula_Plan& operator=(const TScript_Formula_Plan&) = delete;

  bool Busy() const { return m_busy; }
  // The value into the result cell; false when the expression or call fails.
  bool Run(TScript_File& file, int indent, TScript_Constant& result) {
    return m_Run_Steps(file, indent, result) == TPass::Done;
  }
  // The passes of a loop block's plan, each counted and its lines run as
  // the lines themselves would be at the indent, until an exit-when leaves
  // the loop (true) or a line fails (false).
  bool Run_Loop(TScript_File& file, int indent);
  // A plan of one operator between two operands that are longs computes
  // straight into the variable's cell, which may be one of the operands;
  // false, with the cell as it was, for any other plan or operands, a
  // variable without cell, and where the nesting check would fail.
  bool Run_Long_Binary(const TScript_File& file, const TScript_Variable& variable) const;

 private:
  // The steps that evaluate leave their success, the others the success as
  // it was: a block succeeds as its last evaluating step did.
  enum class TStep_Kind : std::uint8_t {
    Enter,            // a block begins, one level deeper: the nesting is checked
    Leave,            // and ends
    Fail,             // a word or argument without content
    Literal,          // the literal into the target
    Variable,         // the variable's value into the target; fails without cell
    Apply_Literal,    // the operator with a literal as right operand
    Apply_Variable,   // with the variable's cell, else with the temporary
    Prefill,          // the temporary takes the block's last right operand
                      // (a direct call's own Prefill flag does the same)
    Apply_Temporary,  // the operator with the temporary
    Binary,           // a whole block: operand, operator, operand
    Leading_Binary,   // the same at the start of a longer block
    Other_Call,       // a call that its node runs
    Script_Call,      // a call of a script function with its argument cells read in place
    Reference_Argument,
    Variable_Argument,
    Skip_Unless,  // after an argument: a failed one fails the call
    Fail_Argument,
    Call,                 // the built-in function with its argument cells
    Checked_Call,         // the same once the cells are checked against the function's form
    Direct_Call,          // a built-in function whose arguments are all variables or literals
    Checked_Direct_Call,  // the same with the check
    Quick_Get,            // a direct call of the quick long-list read with two variables
    // The lines of a loop's block:
    Line,           // a line begins: one step of the run's budget
    Exit_When,      // the truth of the condition in the target leaves the loop
    Exit_Unless,    // the same for "not" of the value in the temporary
    Statement_End,  // a call statement that failed fails the line
    Store,          // a set: the value in the target goes to the variable
    Set_Binary,     // a set of a Binary block: two longs' result straight into the variable
    Next_Pass,      // the block's last line ran: the cells are cleared, the next pass begins
    // Two steps as one, in the steps of runs that cannot reach the nesting
    // limit:
    Quick_Get_Or_Skip,  // a Quick_Get and the Skip_Unless after it
    Apply_Exit_Unless,  // an Apply_Temporary and the Exit_Unless that reads its target
    Set_Binary_Pass,    // a Set_Binary and the Next_Pass after it
    Call_Statement,     // a Call and its Statement_End, which only a failure reaches
    End,                // after the last step, so that no step checks for the end
  };
  static constexpr std::uint32_t Result_Cell = 0;

  // A literal, else a variable, whose cell is looked up (and kept) by the
  // variable itself; during a run, its cell is the run's operand cell at
  // the index (0 for none).
  struct TOperand {
    const TScript_Constant* Literal = nullptr;
    const TScript_Variable* Variable = nullptr;
    std::uint32_t Index = 0;
  };
  // A variable argument of a direct call, passed where it lies.
  struct TDirect_Argument {
    const TScript_Variable* Variable = nullptr;
    std::uint32_t Index = 0;     // its operand cell
    std::uint32_t Argument = 0;  // its argument cell
    bool By_Reference = false;
    // For a checked call: the cell types the function takes there, a bit each.
    std::uint16_t Types = 0;
  };
  // An argument of a built-in call whose cell's type is known only when the
  // call runs.
  struct TArgument_Check {
    std::uint32_t Argument = 0;  // its argument cell
    std::uint16_t Types = 0;     // the cell types the function takes there, a bit each
  };
  // A step fills two cache lines (128 bytes on 64-bit builds); a wider one
  // slows plans with many short calls, such as a sort by hand, by a tenth.
  struct TStep {
    TStep_Kind Kind = TStep_Kind::Fail;
    bool In_Place = false;   // an argument read where it lies
    bool Prefill = false;    // the temporary takes the block's last right operand first
    bool Next_Line = false;  // a line's last step: the next line begins
    // A built-in call that misses an argument or has a literal of a type the
    // function does not take: it ends the run when it is reached.
    bool Misfit_Known = false;
    // The call's function done by the plan itself while its list and index are good.
    TScript_Quick_BuiltIn Quick = TScript_Quick_BuiltIn::None;
    std::uint16_t Operator = 0;
    std::uint32_t Target = 0;     // cell number of the target
    std::uint32_t Temporary = 0;  // cell number of the temporary or the argument's copy
    std::uint32_t Block = 0;      // the block whose last right operand is kept
    std::uint32_t Jump = 0;       // the step after the call, for a failed argument
    std::uint32_t Argument = 0;   // first argument cell
    std::uint32_t Count = 0;      // argument cells
    int Level = 0;                // how deep in the plan's blocks the step lies
    // A direct call's or a script call's variable arguments, or a checked
    // call's arguments checked as it runs, from here to before Direct_End.
    std::uint32_t Direct = 0;
    std::uint32_t Direct_End = 0;
    TOperand Left;
    TOperand Right;
    // The call that its node runs; for a built-in call, the node that
    // reports an argument that does not fit.
    TScript_CodeCall* Call = nullptr;
    TScript_BuiltIn Function = nullptr;
    const TScript_Variable* Variable = nullptr;  // the variable a set stores into
    std::uint32_t Variable_Index = 0;            // and its operand cell
    bool Fresh_Target = false;                   // a target this step fills whole first in a pass
  };
  class TBuilder;
  class TRun;

  static const TScript_Constant* Operand_Cell(const TScript_File& file, const TOperand& operand);

  // How the steps ended: a line failed, an exit-when left the loop, or
  // every step ran.
  enum class TPass : std::uint8_t { Failed, Stopped, Done };

  TScript_Formula_Plan() = default;
  // The steps from the first on: how they ended, for a loop's block; for
  // an expression or call, done when it succeeded.
  TPass m_Run_Steps(TScript_File& file, int indent, TScript_Constant& result);

  std::vector<TStep> m_steps;
  // The same without the steps of the nesting, for runs that cannot reach
  // its limit.
  std::vector<TStep> m_lean_steps;
  int m_depth_needed = 0;  // the deepest nesting the steps reach
  // Cell 0 is the result cell of a run, the others the plan's own.
  std::vector<TScript_Constant*> m_cells;
  std::unique_ptr<TScript_Constant[]> m_own_cells;
  std::size_t m_own_count = 0;
  // The own cells from here on are touched only where a step takes its
  // slow way, which marks them used: a pass that left them unused leaves
  // them as clear as the last clearing did.
  std::size_t m_slow_cells_from = 0;
  bool m_slow_cells_used = false;
  // The own cells before m_slow_cells_from and from here on are written
  // first in a pass by one step that fills them, whose ordinary way
  // overwrites them whole: a pass leaves them as they are, and that step's
  // slow way, or its failure, clears the one it writes first, once any
  // clearing has been.
  std::size_t m_fresh_cells_from = 0;
  bool m_cleared_once = false;
  // The operands' cells, by their index: 0 none, then the literals, and the
  // variables' cells looked up when a run begins and again after each call
  // that is not built in (only such a call can give a variable another
  // cell).
  std::vector<TScript_Constant*> m_operand_cells{nullptr};
  std::vector<std::pair<std::uint32_t, const TScript_Variable*>> m_operand_variables;
  // The function whose code the plan belongs to, when known.
  const TScript_FunctionDef* m_owner = nullptr;
  // The file and slot table stamp of the last look-up, and whether its
  // cells are the variables' cells for as long as the table keeps that
  // stamp: for the globals and the owner's own variables, but for those by
  // reference, which each activation binds anew.
  const TScript_File* m_looked_up_in = nullptr;
  std::uint64_t m_looked_up_stamp = 0;
  bool m_cells_stay = false;
  bool m_Cells_Stay(const TScript_File& file) const;
  // The argument cells passed to the built-in functions.
  std::vector<TScript_Constant*> m_arguments;
  std::vector<TDirect_Argument> m_direct;
  std::vector<TArgument_Check> m_checks;
  // Per block, its last right operand while it runs.
  std::vector<const TScript_Constant*> m_rights;
  bool m_busy = false;
  // The result cell of a loop block's runs, which none of its steps uses.
  TScript_Constant m_pass_result;
};
