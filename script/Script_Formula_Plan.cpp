// Planning expressions and built-in calls once as flat lists of steps, and
// running the plans.

#include "script/Script_Formula_Plan.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "script/Script_File.h"
#include "script/Script_Formula_Operators.h"

// Making a plan

class TScript_Formula_Plan::TBuilder {
  static_assert(sizeof(TStep) <= 128, "a step fills two cache lines at most");

 public:
  explicit TBuilder(TScript_Formula_Plan& plan) : m_plan(plan) {}

  // The steps of a block evaluated into the target, as
  // TScript_Formula_Block::Evaluate takes its words.
  void Block(const TScript_Formula_Block& block, std::uint32_t target) {
    const auto number = std::uint32_t(m_plan.m_rights.size());
    m_plan.m_rights.push_back(nullptr);
    if (m_Binary(block, target)) return;
    m_Add(m_Step(TStep_Kind::Enter));
    m_Nest(1);
    std::uint32_t temporary = 0;
    const auto get_temporary = [&] { return temporary ? temporary : (temporary = m_New_Cell()); };
    bool operator_seen = false;
    bool operand_seen = false;
    // Whether a right operand came before: only then has the temporary to
    // take it over.
    bool right_seen = false;
    std::uint16_t pending = 0;
    std::size_t first_word = 0;
    if (m_Leading_Pair(block, target, number, get_temporary)) {
      first_word = 3;
      pending = m_plan.m_steps.back().Operator;
      operator_seen = operand_seen = right_seen = true;
    }
    for (std::size_t n = first_word; n < block.Words.size(); ++n) {
      const auto& word = block.Words[n];
      if (word->Get_Word_Kind() == Script_Word::Operator) {
        pending = static_cast<const TScript_Formula_Word_Operator&>(*word).Operator_Code;
        operator_seen = true;
        continue;
      }
      operand_seen = true;
      if (!operator_seen) {
        m_Word(*word, target);
        continue;
      }
      TStep step = m_Step(TStep_Kind::Apply_Temporary);
      step.Operator = pending;
      step.Target = target;
      step.Block = number;
      step.Prefill = right_seen;
      right_seen = true;
      if (m_Operand(*word, step.Right)) {
        step.Kind = step.Right.Literal ? TStep_Kind::Apply_Literal : TStep_Kind::Apply_Variable;
        if (!step.Right.Literal) step.Temporary = get_temporary();
        m_Add(step);
        continue;
      }
      step.Temporary = get_temporary();
      if (step.Prefill) {
        TStep prefill = m_Step(TStep_Kind::Prefill);
        prefill.Temporary = step.Temporary;
        prefill.Block = number;
        m_Add(prefill);
      }
      m_Word(*word, step.Temporary);
      if (step.Prefill) m_Fold_Prefill();
      step.Kind = TStep_Kind::Apply_Temporary;
      m_Add(step);
    }
    if (!operand_seen) m_Add(m_Step(TStep_Kind::Fail));
    m_Add(m_Step(TStep_Kind::Leave));
    m_Nest(-1);
  }

  // The steps of a built-in call into the target, as
  // TScript_CodeCall::Execute_Call takes its arguments.
  void Call(TScript_CodeCall& call, std::uint32_t target) {
    if (m_Direct_Call(call, target)) return;
    const auto first = std::uint32_t(m_plan.m_arguments.size());
    const auto count = std::uint32_t(call.Arguments.size());
    m_plan.m_arguments.resize(first + count, nullptr);
    std::vector<std::size_t> jumps;
    for (std::uint32_t n = 0; n < count; ++n) m_Argument(call, n, first + n, jumps);
    TStep step = m_Step(TStep_Kind::Call);
    step.Target = target;
    step.Argument = first;
    step.Count = count;
    m_Set_Function(step, call);
    m_Set_Checks(step, call);
    m_Add(step);
    for (std::size_t jump : jumps) m_plan.m_steps[jump].Jump = std::uint32_t(m_plan.m_steps.size());
  }

  // The steps of a line of a loop's block; false for a line the plan cannot
  // hold.
  bool Line(const TScript_CodeLine& line) {
    if (!line.Statement) return false;
    // The line after another is counted by the other's last step.
    if (m_line_end) {
      m_plan.m_steps[*m_line_end].Next_Line = true;
    } else {
      m_Add(m_Step(TStep_Kind::Line));
    }
    TStep end = m_Step(TStep_Kind::Statement_End);
    end.Target = m_New_Cell();
    if (const auto* exit = dynamic_cast<const TScript_CodeExitWhen*>(line.Statement.get())) {
      if (!exit->Condition || !exit->Condition->Expression) return false;
      Block(*exit->Condition->Expression, end.Target);
      end.Kind = TStep_Kind::Exit_When;
      if (m_Is_Negation(*exit->Condition->Expression)) m_Fold_Negation(end);
    } else if (const auto* set = dynamic_cast<const TScript_CodeSet*>(line.Statement.get())) {
      if (!set->Value) return false;
      if (m_Block_Is_Binary(*set->Value, end.Target)) {
        TStep& step = m_plan.m_steps.back();
        step.Kind = TStep_Kind::Set_Binary;
        step.Variable = &set->Target;
        step.Variable_Index = m_Register_Variable(step.Variable);
        m_line_end = m_plan.m_steps.size() - 1;
        return true;
      }
      end.Kind = TStep_Kind::Store;
      end.Variable = &set->Target;
    } else if (auto* call = dynamic_cast<TScript_CodeCall*>(line.Statement.get())) {
      if (call->Call_Kind == Script_Call::Built_In) {
        Call(*call, end.Target);
      } else {
        m_Other_Call(*call, end.Target);
      }
    } else {
      return false;
    }
    m_line_end = m_plan.m_steps.size();
    m_Add(end);
    return true;
  }

  // After the last line of a loop's block: the next pass.
  void Next_Pass() { m_Add(m_Step(TStep_Kind::Next_Pass)); }

  // The plan's own cells, and the argument cells that never change.
  void Finish() {
    m_plan.m_own_cells = std::make_unique<TScript_Constant[]>(m_plan.m_own_count);
    m_plan.m_cells.assign(m_plan.m_own_count + 1, nullptr);
    m_Place_Own_Cells();
    for (const auto& [argument, cell] : m_fixed_cells)
      m_plan.m_arguments[argument] = m_plan.m_cells[cell];
    for (const auto& [argument, literal] : m_fixed_literals)
      m_plan.m_arguments[argument] = const_cast<TScript_Constant*>(literal);
    m_plan.m_depth_needed = m_deepest;
    m_plan.m_steps.push_back(m_Step(TStep_Kind::End));
    m_Make_Lean_Steps();
  }

 private:
  std::uint32_t m_New_Cell() { return std::uint32_t(++m_plan.m_own_count); }

  // Whether a step touches its cell only on its slow way, which marks the
  // slow cells used: the temporary of a binary step (a right variable
  // without cell) or of a variable applied (the same), the cells of a set
  // whose binary is not two longs into the variable's cell.
  static bool m_Slow_Use(const TStep& step, std::uint32_t cell) {
    switch (step.Kind) {
      case TStep_Kind::Set_Binary:
        return true;
      case TStep_Kind::Binary:
      case TStep_Kind::Leading_Binary:
      case TStep_Kind::Apply_Variable:
        return cell == step.Temporary;
      default:
        return false;
    }
  }
  // Whether a step of the kind touches its target cell: a statement's end
  // reads only the success, and an exit-unless only its temporary.
  static bool m_Reads_Target(TStep_Kind kind) {
    return kind != TStep_Kind::Statement_End && kind != TStep_Kind::Exit_Unless;
  }
  // Whether a step of the kind that writes its target overwrites it whole
  // on its ordinary way and reads it before on no way but the slow one.
  static bool m_Fills_Whole(TStep_Kind kind) {
    return kind == TStep_Kind::Binary || kind == TStep_Kind::Leading_Binary ||
           kind == TStep_Kind::Call || kind == TStep_Kind::Checked_Call ||
           kind == TStep_Kind::Direct_Call || kind == TStep_Kind::Checked_Direct_Call ||
           kind == TStep_Kind::Quick_Get;
  }
  // The cells whose first step in a pass fills them whole as its target, or
  // clears them where it fails, or fills them as its prefill's temporary: a pass that reached that
  // step leaves them as a clearing would, and no jump passes that step to a later one touching the
  // cell. The others referring to them are the statement's end, which reads no cell, or the call
  // that takes them as arguments after that step succeeded. Per cell, the number of its first step
  // plus one, 0 for a cell that is not fresh.
  std::vector<std::uint32_t> m_Fresh_Cells() const {
    const std::vector<TStep>& steps = m_plan.m_steps;
    const std::size_t count = m_plan.m_own_count;
    std::vector<std::uint32_t> first(count + 1, 0);
    std::vector<std::uint32_t> last(count + 1, 0);
    for (std::uint32_t n = 0; n < steps.size(); ++n) {
      const TStep& step = steps[n];
      for (const std::uint32_t cell :
           {m_Reads_Target(step.Kind) ? step.Target : 0, step.Temporary}) {
        if (!first[cell]) first[cell] = n + 1;
        last[cell] = n + 1;
      }
    }
    std::vector<std::uint32_t> fresh(count + 1, 0);
    for (std::uint32_t cell = 1; cell <= count; ++cell) {
      if (!first[cell]) continue;
      const TStep& step = steps[first[cell] - 1];
      // A prefill copies the block's last right operand, which a step of
      // the block set before in the pass, over the whole temporary.
      const bool filled =
          step.Kind == TStep_Kind::Prefill
              ? step.Temporary == cell
              : m_Fills_Whole(step.Kind) && step.Target == cell && step.Temporary != cell;
      if (filled && !m_Jumps_Past(first[cell] - 1, last[cell] - 1)) fresh[cell] = first[cell];
    }
    return fresh;
  }
  // Whether a jump from a step before the one at from leads past it to a
  // step up to the one at to.
  bool m_Jumps_Past(std::uint32_t from, std::uint32_t to) const {
    const std::vector<TStep>& steps = m_plan.m_steps;
    for (std::uint32_t n = 0; n < from; ++n)
      if (m_Jumps(steps[n].Kind) && steps[n].Jump > from && steps[n].Jump <= to) return true;
    return false;
  }
  // The own cells that some step touches on its ordinary way, or a call
  // takes as a fixed argument, come first, then the fresh ones; those
  // touched only on a slow way, or by no step, after them.
  void m_Place_Own_Cells() {
    const std::size_t count = m_plan.m_own_count;
    const std::vector<std::uint32_t> fresh = m_Fresh_Cells();
    for (std::uint32_t n = 0; n < m_plan.m_steps.size(); ++n) {
      TStep& step = m_plan.m_steps[n];
      step.Fresh_Target = step.Target != Result_Cell && fresh[step.Target] == n + 1;
    }
    std::vector<std::uint8_t> group(count + 1, 2);
    for (const TStep& step : m_plan.m_steps) {
      if (m_Reads_Target(step.Kind) && !m_Slow_Use(step, step.Target)) group[step.Target] = 0;
      if (!m_Slow_Use(step, step.Temporary)) group[step.Temporary] = 0;
    }
    for (const auto& fixed : m_fixed_cells) group[fixed.second] = 0;
    for (std::size_t cell = 1; cell <= count; ++cell)
      if (fresh[cell]) group[cell] = 1;
    std::size_t place = 0;
    for (const std::uint8_t placed : {0, 1, 2}) {
      if (placed == 1) m_plan.m_fresh_cells_from = place;
      if (placed == 2) m_plan.m_slow_cells_from = place;
      for (std::size_t cell = 1; cell <= count; ++cell)
        if (group[cell] == placed) m_plan.m_cells[cell] = &m_plan.m_own_cells[place++];
    }
  }

  // Blocks nest one level deeper than the step that holds them.
  void m_Nest(int change) {
    m_level += change;
    m_deepest = std::max(m_deepest, m_level);
  }

  // The steps without those of the nesting, for runs that cannot reach the
  // nesting limit; the jumps lead to the same steps.
  void m_Make_Lean_Steps() {
    const std::vector<TStep>& steps = m_plan.m_steps;
    std::vector<std::uint32_t> lean_index(steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      lean_index[i] = std::uint32_t(m_plan.m_lean_steps.size());
      if (steps[i].Kind != TStep_Kind::Enter && steps[i].Kind != TStep_Kind::Leave)
        m_plan.m_lean_steps.push_back(steps[i]);
    }
    lean_index[steps.size()] = std::uint32_t(m_plan.m_lean_steps.size());
    for (TStep& step : m_plan.m_lean_steps) step.Jump = lean_index[step.Jump];
    m_Fuse_Lean_Steps();
  }

  // Whether a step of the kind may jump to the step at its Jump.
  static bool m_Jumps(TStep_Kind kind) {
    return kind == TStep_Kind::Reference_Argument || kind == TStep_Kind::Variable_Argument ||
           kind == TStep_Kind::Skip_Unless || kind == TStep_Kind::Fail_Argument ||
           kind == TStep_Kind::Quick_Get_Or_Skip;
  }
  // The kind of one step doing the work of the step and the next one, which
  // no jump leads to; Fail for a pair that stays apart.
  static TStep_Kind m_Fused_Kind(const TStep& step, const TStep& next) {
    if (step.Kind == TStep_Kind::Quick_Get && next.Kind == TStep_Kind::Skip_Unless)
      return TStep_Kind::Quick_Get_Or_Skip;
    if (step.Kind == TStep_Kind::Apply_Temporary && next.Kind == TStep_Kind::Exit_Unless &&
        next.Temporary == step.Target)
      return TStep_Kind::Apply_Exit_Unless;
    if (step.Kind == TStep_Kind::Set_Binary && next.Kind == TStep_Kind::Next_Pass)
      return TStep_Kind::Set_Binary_Pass;
    return TStep_Kind::Fail;
  }
  // Whether a prefill is followed by a direct call into its temporary, as
  // in a block that begins with the call (its nesting steps are not among
  // the lean ones): the call can do the prefill, as m_Fold_Prefill makes it.
  static bool m_Folds_Prefill(const TStep& prefill, const TStep& call) {
    return prefill.Kind == TStep_Kind::Prefill && !call.Prefill &&
           call.Target == prefill.Temporary &&
           (call.Kind == TStep_Kind::Direct_Call || call.Kind == TStep_Kind::Checked_Direct_Call ||
            call.Kind == TStep_Kind::Quick_Get);
  }
  static TStep m_Prefilling(const TStep& prefill, TStep call) {
    call.Prefill = true;
    call.Temporary = prefill.Temporary;
    call.Block = prefill.Block;
    call.Next_Line = call.Next_Line || prefill.Next_Line;
    return call;
  }
  // Pairs of lean steps run as one, with the jumps led to the same steps;
  // a call before its statement's end skips that end when it succeeds.
  void m_Fuse_Lean_Steps() {
    std::vector<TStep>& steps = m_plan.m_lean_steps;
    std::vector<bool> jumped_to(steps.size() + 1, false);
    for (const TStep& step : steps)
      if (m_Jumps(step.Kind)) jumped_to[step.Jump] = true;
    std::vector<TStep> fused;
    std::vector<std::uint32_t> index(steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      index[i] = std::uint32_t(fused.size());
      fused.push_back(steps[i]);
      TStep& step = fused.back();
      if (i + 1 == steps.size()) continue;
      const TStep& next = steps[i + 1];
      if (m_Folds_Prefill(step, next) && !jumped_to[i + 1]) {
        step = m_Prefilling(step, next);
        index[++i] = std::uint32_t(fused.size() - 1);
        continue;
      }
      if (step.Kind == TStep_Kind::Call && next.Kind == TStep_Kind::Statement_End) {
        step.Kind = TStep_Kind::Call_Statement;
        step.Next_Line = step.Next_Line || next.Next_Line;
        continue;
      }
      const TStep_Kind kind = m_Fused_Kind(step, next);
      if (kind == TStep_Kind::Fail || jumped_to[i + 1]) continue;
      step.Kind = kind;
      step.Next_Line = step.Next_Line || next.Next_Line;
      if (kind == TStep_Kind::Quick_Get_Or_Skip) step.Jump = next.Jump;
      index[++i] = std::uint32_t(fused.size() - 1);
    }
    index[steps.size()] = std::uint32_t(fused.size());
    for (TStep& step : fused)
      if (m_Jumps(step.Kind)) step.Jump = index[step.Jump];
    steps = std::move(fused);
  }
  void m_Add(TStep step) {
    step.Level = m_level;
    m_Register(step.Left);
    m_Register(step.Right);
    if (step.Variable) step.Variable_Index = m_Register_Variable(step.Variable);
    m_plan.m_steps.push_back(step);
  }
  // The operand's cell among the run's operand cells.
  void m_Register(TOperand& operand) {
    if (operand.Literal) {
      operand.Index = std::uint32_t(m_plan.m_operand_cells.size());
      m_plan.m_operand_cells.push_back(const_cast<TScript_Constant*>(operand.Literal));
    } else if (operand.Variable) {
      operand.Index = m_Register_Variable(operand.Variable);
    }
  }
  std::uint32_t m_Register_Variable(const TScript_Variable* variable) {
    const auto index = std::uint32_t(m_plan.m_operand_cells.size());
    m_plan.m_operand_cells.push_back(nullptr);
    m_plan.m_operand_variables.emplace_back(index, variable);
    return index;
  }
  static TStep m_Step(TStep_Kind kind) {
    TStep step;
    step.Kind = kind;
    return step;
  }

  // A literal or a variable word as an operand read where it lies.
  static bool m_Operand(const TScript_Formula_Word& word, TOperand& operand) {
    if (word.Get_Word_Kind() == Script_Word::Constant) {
      operand.Literal = &static_cast<const TScript_Formula_Word_Constant&>(word).Value;
      return true;
    }
    if (word.Get_Word_Kind() != Script_Word::Variable) return false;
    operand.Variable = static_cast<const TScript_Formula_Word_Variable&>(word).Variable.get();
    return operand.Variable != nullptr;
  }

  // A block of a literal or variable, an operator and a literal or variable
  // as one step.
  bool m_Binary(const TScript_Formula_Block& block, std::uint32_t target) {
    if (block.Words.size() != 3 || block.Words[1]->Get_Word_Kind() != Script_Word::Operator)
      return false;
    TStep step = m_Step(TStep_Kind::Binary);
    step.Target = target;
    if (!m_Operand(*block.Words[0], step.Left) || !m_Operand(*block.Words[2], step.Right))
      return false;
    step.Operator =
        static_cast<const TScript_Formula_Word_Operator&>(*block.Words[1]).Operator_Code;
    if (!step.Right.Literal) step.Temporary = m_New_Cell();
    m_Add(step);
    m_Nest(1);
    m_Nest(-1);
    return true;
  }

  // The first operator of a longer block with both its operands as one
  // step; the right operand is kept for the block.
  template <typename TGet_Temporary>
  bool m_Leading_Pair(const TScript_Formula_Block& block, std::uint32_t target,
                      std::uint32_t number, TGet_Temporary&& get_temporary) {
    if (block.Words.size() <= 3 || block.Words[1]->Get_Word_Kind() != Script_Word::Operator)
      return false;
    TStep step = m_Step(TStep_Kind::Leading_Binary);
    if (!m_Operand(*block.Words[0], step.Left) || !m_Operand(*block.Words[2], step.Right))
      return false;
    step.Target = target;
    step.Block = number;
    step.Operator =
        static_cast<const TScript_Formula_Word_Operator&>(*block.Words[1]).Operator_Code;
    if (!step.Right.Literal) step.Temporary = get_temporary();
    m_Add(step);
    return true;
  }

  // A word evaluated into the target.
  void m_Word(const TScript_Formula_Word& word, std::uint32_t target) {
    TStep step = m_Step(TStep_Kind::Fail);
    step.Target = target;
    switch (word.Get_Word_Kind()) {
      case Script_Word::Constant:
      case Script_Word::Variable:
        if (!m_Operand(word, step.Right)) break;
        step.Kind = step.Right.Literal ? TStep_Kind::Literal : TStep_Kind::Variable;
        break;
      case Script_Word::Function: {
        TScript_CodeCall* call = static_cast<const TScript_Formula_Word_Function&>(word).Call.get();
        if (call && call->Call_Kind == Script_Call::Built_In) return Call(*call, target);
        if (call) return m_Other_Call(*call, target);
        break;
      }
      case Script_Word::Block: {
        const auto& block = static_cast<const TScript_Formula_Word_Block&>(word).Block;
        if (block) return Block(*block, target);
        break;
      }
      default:
        break;
    }
    m_Add(step);
  }

  // A call that is not built in, run by its node; one of a script function
  // whose arguments are all lone literals and variables hands their cells
  // over itself.
  void m_Other_Call(TScript_CodeCall& call, std::uint32_t target) {
    TStep step = m_Step(TStep_Kind::Other_Call);
    step.Target = target;
    step.Call = &call;
    const auto count = std::uint32_t(call.Arguments.size());
    std::vector<TOperand> operands(count);
    bool lone = call.Call_Kind == Script_Call::Own_Function ||
                call.Call_Kind == Script_Call::Declared_Header;
    for (std::uint32_t n = 0; n < count && lone; ++n) {
      const TScript_Formula_Block* expression = call.Arguments[n].Expression.get();
      lone = expression && expression->Words.size() == 1 &&
             m_Operand(*expression->Words[0], operands[n]);
    }
    if (lone) {
      step.Kind = TStep_Kind::Script_Call;
      step.Argument = std::uint32_t(m_plan.m_arguments.size());
      step.Count = count;
      m_plan.m_arguments.resize(step.Argument + count, nullptr);
      step.Direct = std::uint32_t(m_plan.m_direct.size());
      for (std::uint32_t n = 0; n < count; ++n) {
        if (operands[n].Literal) {
          m_fixed_literals.emplace_back(step.Argument + n, operands[n].Literal);
          continue;
        }
        m_plan.m_direct.push_back({operands[n].Variable, m_Register_Variable(operands[n].Variable),
                                   step.Argument + n, call.Arguments[n].By_Reference, Any_Type});
      }
      step.Direct_End = std::uint32_t(m_plan.m_direct.size());
    }
    m_Add(step);
  }

  // Whether the argument is one the function reads where it lies, without a
  // step of its own: a variable by reference, a literal the function cannot
  // change, or a variable it cannot change and no later argument could.
  static bool m_Direct_Argument(const TScript_CodeCall& call, std::uint32_t n, TOperand& operand) {
    const TScript_CodeCall::TArgument& passed = call.Arguments[n];
    if (!passed.Expression || passed.Expression->Words.size() != 1 ||
        !m_Operand(*passed.Expression->Words[0], operand))
      return false;
    if (operand.Variable && passed.By_Reference) return true;
    const bool may_change = n == 0 && Script_BuiltIn_Changes_First_Argument(call.Function_Number);
    return !may_change && (operand.Literal || !passed.Calls_After);
  }

  // A built-in call whose arguments are all read where they lie as one step.
  bool m_Direct_Call(TScript_CodeCall& call, std::uint32_t target) {
    const auto count = std::uint32_t(call.Arguments.size());
    std::vector<TOperand> operands(count);
    for (std::uint32_t n = 0; n < count; ++n)
      if (!m_Direct_Argument(call, n, operands[n])) return false;
    const auto first = std::uint32_t(m_plan.m_arguments.size());
    m_plan.m_arguments.resize(first + count, nullptr);
    TStep step = m_Step(TStep_Kind::Direct_Call);
    step.Target = target;
    step.Argument = first;
    step.Count = count;
    m_Set_Function(step, call);
    step.Direct = std::uint32_t(m_plan.m_direct.size());
    for (std::uint32_t n = 0; n < count; ++n) {
      if (operands[n].Literal) {
        m_fixed_literals.emplace_back(first + n, operands[n].Literal);
        continue;
      }
      const bool by_reference = call.Arguments[n].By_Reference;
      m_plan.m_direct.push_back({operands[n].Variable, m_Register_Variable(operands[n].Variable),
                                 first + n, by_reference, Any_Type});
      // A variable by value stands for a block of one word.
      if (by_reference) continue;
      m_Nest(1);
      m_Nest(-1);
    }
    step.Direct_End = std::uint32_t(m_plan.m_direct.size());
    m_Set_Checks(step, call);
    if (step.Kind == TStep_Kind::Direct_Call && step.Function && count == 2 &&
        step.Direct_End - step.Direct == 2 && step.Quick == TScript_Quick_BuiltIn::Long_List_Get)
      step.Kind = TStep_Kind::Quick_Get;
    m_Add(step);
    return true;
  }

  // The call's function, and its quick form where it has all the
  // arguments that form reads.
  static void m_Set_Function(TStep& step, TScript_CodeCall& call) {
    step.Function = Script_BuiltIn_Function(call.Function_Number);
    step.Call = &call;
    step.Quick = Script_BuiltIn_Quick_Form(call.Function_Number);
    const std::uint32_t needed = step.Quick == TScript_Quick_BuiltIn::Long_List_Set ? 3 : 2;
    if (step.Count < needed) step.Quick = TScript_Quick_BuiltIn::None;
  }

  // Every cell type, a bit each.
  static constexpr std::uint16_t Any_Type = 0xFFFF;
  // The cell types the step checks argument n (0-based) for before the
  // call: those the function takes there; any beyond the arguments it
  // reads, and for a quick form, which checks its arguments itself.
  static std::uint16_t m_Types_Checked(const TStep& step, const TScript_BuiltIn_Form& form,
                                       std::uint32_t n) {
    const bool checked = n < form.Count && step.Quick == TScript_Quick_BuiltIn::None;
    return checked ? form.Types[n] : Any_Type;
  }
  static bool m_Takes(std::uint16_t types, const TScript_Constant& cell) {
    return (types >> cell.Get_Type()) & 1u;
  }

  // A call's arguments checked against the function's form: a missing one
  // and a literal are judged now, every other one when the call runs (a
  // direct call's variables where they are bound, another call's from its
  // list of checks); a call with something to check then runs as a step of
  // the checked kind.
  void m_Set_Checks(TStep& step, const TScript_CodeCall& call) {
    const TScript_BuiltIn_Form& form = Script_BuiltIn_Form(call.Function_Number);
    const bool direct = step.Kind == TStep_Kind::Direct_Call;
    step.Misfit_Known = step.Count < form.Count;
    bool checked = false;
    if (!direct) step.Direct = std::uint32_t(m_plan.m_checks.size());
    for (std::uint32_t n = 0; n < step.Count; ++n) {
      const std::uint16_t types = m_Types_Checked(step, form, n);
      const std::uint32_t argument = step.Argument + n;
      const auto literal =
          std::find_if(m_fixed_literals.begin(), m_fixed_literals.end(),
                       [argument](const auto& fixed) { return fixed.first == argument; });
      if (literal != m_fixed_literals.end()) {
        if (!m_Takes(types, *literal->second)) step.Misfit_Known = true;
        continue;
      }
      if (types == Any_Type) continue;
      checked = true;
      if (!direct) {
        m_plan.m_checks.push_back({argument, types});
        continue;
      }
      for (std::uint32_t d = step.Direct; d < step.Direct_End; ++d)
        if (m_plan.m_direct[d].Argument == argument) m_plan.m_direct[d].Types = types;
    }
    if (!direct) step.Direct_End = std::uint32_t(m_plan.m_checks.size());
    if (!step.Misfit_Known && !checked) return;
    step.Kind = direct ? TStep_Kind::Checked_Direct_Call : TStep_Kind::Checked_Call;
  }

  void m_Argument(const TScript_CodeCall& call, std::uint32_t n, std::uint32_t argument,
                  std::vector<std::size_t>& jumps) {
    const TScript_CodeCall::TArgument& passed = call.Arguments[n];
    const TScript_Formula_Block* expression = passed.Expression.get();
    const auto failing = [&](TStep step) {
      jumps.push_back(m_plan.m_steps.size());
      m_Add(step);
    };
    if (!expression) return failing(m_Step(TStep_Kind::Fail_Argument));
    // A built-in function reads an argument in place unless it may change
    // it (its first), or, for a variable, a later argument calls a function
    // that could change the variable first.
    const bool may_change = n == 0 && Script_BuiltIn_Changes_First_Argument(call.Function_Number);
    TStep step = m_Step(TStep_Kind::Fail);
    step.Argument = argument;
    if (expression->Words.size() == 1 && m_Operand(*expression->Words[0], step.Right)) {
      if (step.Right.Variable && passed.By_Reference) {
        step.Kind = TStep_Kind::Reference_Argument;
        return failing(step);
      }
      if (step.Right.Literal && !may_change) {
        m_fixed_literals.emplace_back(argument, step.Right.Literal);
        return;
      }
      if (step.Right.Literal) {
        step.Kind = TStep_Kind::Literal;
        step.Target = m_New_Cell();
        m_fixed_cells.emplace_back(argument, step.Target);
        return m_Add(step);
      }
      step.Kind = TStep_Kind::Variable_Argument;
      step.In_Place = !may_change && !passed.Calls_After;
      // Only a copy needs a cell of its own.
      if (!step.In_Place) step.Temporary = m_New_Cell();
      m_Nest(1);
      m_Nest(-1);
      return failing(step);
    }
    const std::uint32_t cell = m_New_Cell();
    m_fixed_cells.emplace_back(argument, cell);
    if (!m_Block_Is_Binary(*expression, cell)) failing(m_Step(TStep_Kind::Skip_Unless));
  }

  // A condition that is "not" and one more operand, whose value the block's
  // temporary holds: its truth is that of the negated Boolean field, which
  // the exit-when takes straight from the temporary.
  static bool m_Is_Negation(const TScript_Formula_Block& block) {
    return block.Words.size() == 2 && block.Words[0]->Get_Word_Kind() == Script_Word::Operator &&
           static_cast<const TScript_Formula_Word_Operator&>(*block.Words[0]).Operator_Code ==
               Script_Operator::Not &&
           block.Words[1]->Get_Word_Kind() != Script_Word::Operator;
  }
  void m_Fold_Negation(TStep& exit) {
    std::vector<TStep>& steps = m_plan.m_steps;
    const std::size_t size = steps.size();
    if (size < 2 || steps[size - 1].Kind != TStep_Kind::Leave) return;
    const TStep& negation = steps[size - 2];
    if (negation.Kind != TStep_Kind::Apply_Temporary || negation.Target != exit.Target) return;
    exit.Kind = TStep_Kind::Exit_Unless;
    exit.Temporary = negation.Temporary;
    steps.erase(steps.end() - 2);
  }

  // A prefill just before a direct call into the same temporary becomes
  // part of the call.
  void m_Fold_Prefill() {
    std::vector<TStep>& steps = m_plan.m_steps;
    const std::size_t size = steps.size();
    if (size < 2 || steps[size - 2].Kind != TStep_Kind::Prefill ||
        (steps[size - 1].Kind != TStep_Kind::Direct_Call &&
         steps[size - 1].Kind != TStep_Kind::Checked_Direct_Call &&
         steps[size - 1].Kind != TStep_Kind::Quick_Get))
      return;
    // The quick read leaves nothing of the prefill in the temporary, so it
    // fills it only where the call itself runs.
    TStep& call = steps[size - 1];
    call.Prefill = true;
    call.Temporary = steps[size - 2].Temporary;
    call.Block = steps[size - 2].Block;
    steps.erase(steps.end() - 2);
  }

  // The steps of a block into the target; true when they are one Binary
  // step, which always succeeds.
  bool m_Block_Is_Binary(const TScript_Formula_Block& block, std::uint32_t target) {
    const std::size_t before = m_plan.m_steps.size();
    Block(block, target);
    return m_plan.m_steps.size() == before + 1 && m_plan.m_steps.back().Kind == TStep_Kind::Binary;
  }

  TScript_Formula_Plan& m_plan;
  // The last step of the loop block's line before, if any.
  std::optional<std::size_t> m_line_end;
  int m_level = 0;
  int m_deepest = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> m_fixed_cells;
  std::vector<std::pair<std::uint32_t, const TScript_Constant*>> m_fixed_literals;
};

std::unique_ptr<TScript_Formula_Plan> TScript_Formula_Plan::Of_Expression(
    const TScript_Formula_Block& block) {
  std::unique_ptr<TScript_Formula_Plan> plan(new TScript_Formula_Plan());
  plan->m_owner = block.Line ? block.Line->Function : nullptr;
  TBuilder builder(*plan);
  builder.Block(block, Result_Cell);
  builder.Finish();
  return plan;
}

std::unique_ptr<TScript_Formula_Plan> TScript_Formula_Plan::Of_Call(TScript_CodeCall& call) {
  std::unique_ptr<TScript_Formula_Plan> plan(new TScript_Formula_Plan());
  plan->m_owner = call.Function;
  TBuilder builder(*plan);
  builder.Call(call, Result_Cell);
  builder.Finish();
  return plan;
}

std::unique_ptr<TScript_Formula_Plan> TScript_Formula_Plan::Of_Loop_Block(
    const TScript_CodeBlock& block) {
  std::unique_ptr<TScript_Formula_Plan> plan(new TScript_Formula_Plan());
  plan->m_owner = block.Function;
  TBuilder builder(*plan);
  for (const auto& line : block.Lines)
    if (!line || !builder.Line(*line)) return nullptr;
  if (block.Lines.empty()) return nullptr;
  builder.Next_Pass();
  builder.Finish();
  return plan;
}

// Running a plan

bool TScript_Formula_Plan::m_Cells_Stay(const TScript_File& file) const {
  for (const auto& entry : m_operand_variables) {
    const TScript_Variable& variable = *entry.second;
    // Predefined variables are declared anew for every run.
    if (variable.Scope == 2 || variable.Scope == 3) continue;
    if (variable.Scope != 1 || !m_owner || variable.Function_Index < 1 ||
        variable.Function_Index > file.Function_Count() ||
        file.Functions[variable.Function_Index - 1u].get() != m_owner)
      return false;
    const TScript_VarDeclaration* declaration = file.Find_Declaration(variable);
    if (declaration && declaration->By_Reference) return false;
  }
  return true;
}

// The operand's cell; nullptr for a variable without one.
const TScript_Constant* TScript_Formula_Plan::Operand_Cell(const TScript_File& file,
                                                           const TOperand& operand) {
  return operand.Literal ? operand.Literal : operand.Variable->Get_Cell(file);
}

namespace {

// The commonest operators on two operands that are longs computed into the
// cell, which may be one of them; false, with the cell as it was, for other
// operands or operators and a missing operand.
[[gnu::always_inline]] inline bool Apply_Long_Operands(std::uint16_t code,
                                                       const TScript_Constant* left,
                                                       const TScript_Constant* right,
                                                       TScript_Constant& cell) {
  return left && right && left->Get_Type() == Script_Type::Long &&
         right->Get_Type() == Script_Type::Long &&
         Apply_Script_Long_Operator(code, left->Get_Long(), right->Get_Long(), cell);
}

// Whether the index (1-based) is one of the list's items: one unsigned
// comparison, which takes an index of 0 or less for one far beyond the count.
[[gnu::always_inline]] inline bool In_List(std::int32_t index, const TLongintList& list) {
  return std::uint32_t(index) - 1u < std::uint32_t(list.Count());
}

}  // namespace

// One run: the plan is busy, and on every way out its own cells are left
// cleared, as a node's temporaries and pooled cells are, and the nesting
// depth is as it was.
class TScript_Formula_Plan::TRun {
 public:
  TRun(TScript_Formula_Plan& plan, TScript_File& file, TScript_Constant& result)
      : m_plan(plan), m_file(file), m_depth(file.Depth) {
    m_plan.m_busy = true;
    // The first clearing clears them all.
    m_plan.m_slow_cells_used = true;
    m_plan.m_cells[Result_Cell] = &result;
    // The owner's variables find the same cells at every activation while
    // the table keeps its stamp: they are kept for it in between.
    if (!m_plan.m_cells_stay || m_plan.m_looked_up_in != &file ||
        m_plan.m_looked_up_stamp != file.Slots.Stamp())
      Look_Up_Variables();
  }
  ~TRun() {
    Clear_All_Cells();
    m_plan.m_busy = false;
    m_file.Depth = m_depth;
  }
  // After a pass: the slow cells only where a slow way used them.
  [[gnu::always_inline]] void Clear_Pass_Cells() const {
    if (!m_plan.m_slow_cells_used) [[likely]] {
      Clear_Cells(m_plan.m_fresh_cells_from);
      return;
    }
    m_plan.m_slow_cells_used = false;
    Clear_All_Cells();
  }
  void Clear_All_Cells() const {
    m_plan.m_cleared_once = true;
    Clear_Cells(m_plan.m_own_count);
  }
  // The first count own cells.
  [[gnu::always_inline]] void Clear_Cells(std::size_t count) const {
    TScript_Constant* const cells = m_plan.m_own_cells.get();
    // A cell of type none is as clear as it gets (each way to that type
    // clears the value).
    for (std::size_t i = 0; i < count; ++i)
      if (cells[i].Get_Type() != Script_Type::None) cells[i].Clear();
  }
  // A slow way touches a slow cell.
  void Use_Slow_Cells() const { m_plan.m_slow_cells_used = true; }
  // The step's target before its slow way writes it: a fresh one as a
  // clearing after the last pass would have left it.
  [[gnu::always_inline]] TScript_Constant& Fresh_Target(const TStep& step) const {
    TScript_Constant& target = Cell(step.Target);
    if (step.Fresh_Target && m_plan.m_cleared_once && target.Get_Type() != Script_Type::None)
      target.Clear();
    return target;
  }
  // The variables' cells as they are now.
  void Look_Up_Variables() const {
    TScript_Constant** const cells = m_plan.m_operand_cells.data();
    for (const auto& [index, variable] : m_plan.m_operand_variables)
      cells[index] = variable->Get_Cell(m_file);
    if (m_plan.m_looked_up_in != &m_file) {
      m_plan.m_looked_up_in = &m_file;
      m_plan.m_cells_stay = m_plan.m_Cells_Stay(m_file);
    }
    m_plan.m_looked_up_stamp = m_file.Slots.Stamp();
  }
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;

  [[gnu::always_inline]] TScript_Constant& Cell(std::uint32_t number) const {
    return *m_plan.m_cells[number];
  }

  [[gnu::always_inline]] TScript_Constant* Operand(const TOperand& operand) const {
    return m_plan.m_operand_cells[operand.Index];
  }
  [[gnu::always_inline]] TScript_Constant* Variable_Cell(std::uint32_t index) const {
    return m_plan.m_operand_cells[index];
  }

  // The nesting check of a block that holds no call.
  void Check_Depth() const {
    if (m_file.Depth + 1 > TScript_File::Depth_Limit) TScript_File::Nested_Too_Deeply();
  }
  // The depth of a step this many blocks deep in the plan.
  void Set_Depth(int level) const { m_file.Depth = m_depth + level; }

  // The temporary takes the block's last right operand, unless that is the
  // temporary itself.
  [[gnu::always_inline]] void Prefill(const TStep& step) const {
    TScript_Constant& temporary = Cell(step.Temporary);
    const TScript_Constant* right = m_plan.m_rights[step.Block];
    if (right && right != &temporary) temporary.Assign(*right);
  }

  // The operator applied with the step's right operand, kept as the block's
  // last one.
  [[gnu::always_inline]] void Apply(const TStep& step, const TScript_Constant& right) const {
    Apply_Script_Operator_Inline(step.Operator, Cell(step.Target), right, Cell(step.Target));
    m_plan.m_rights[step.Block] = &right;
  }

  // A variable as right operand; one without cell is evaluated into the
  // temporary, which keeps the operand before it.
  [[gnu::always_inline]] void Apply_Variable(TStep& step) const {
    const TScript_Constant* cell = Operand(step.Right);
    if (!cell) {
      Use_Slow_Cells();
      if (step.Prefill) Prefill(step);
      cell = &Cell(step.Temporary);
    }
    Apply(step, *cell);
  }

  // A block of two operands. A left variable without cell leaves the target
  // as it was; a right one is the block's fresh temporary. The right
  // operand used.
  [[gnu::always_inline]] const TScript_Constant& Binary(TStep& step, bool lean) const {
    if (!lean) Check_Depth();
    const TScript_Constant* left = Operand(step.Left);
    const TScript_Constant* right = Operand(step.Right);
    TScript_Constant& target = Cell(step.Target);
    if (Apply_Long_Operands(step.Operator, left, right, target)) return *right;
    return Binary_Otherwise(step, left, right, target);
  }
  // Binary for operands other than two longs.
  [[gnu::noinline]] const TScript_Constant& Binary_Otherwise(const TStep& step,
                                                             const TScript_Constant* left,
                                                             const TScript_Constant* right,
                                                             TScript_Constant& target) const {
    Use_Slow_Cells();
    Fresh_Target(step);
    if (left) target.Assign(*left);
    const TScript_Constant& operand = right ? *right : Cell(step.Temporary);
    Apply_Script_Operator_Inline(step.Operator, target, operand, target);
    return operand;
  }

  // A Binary step's two longs computed straight into the cell, which may be
  // one of them; false, with the cell as it was, for other operands.
  [[gnu::always_inline]] bool Long_Binary_Into(const TStep& step, bool lean,
                                               TScript_Constant& cell) const {
    if (!lean) Check_Depth();
    return Apply_Long_Operands(step.Operator, Operand(step.Left), Operand(step.Right), cell);
  }

  // A direct call: the variables' cells go in as they are; false when one
  // has none, after the nesting check its block would make, or when there
  // is no such function. Checked, the cells are checked as Checked_Call
  // does.
  template <bool Checked>
  [[gnu::always_inline]] bool Direct_Call(const TStep& step, bool lean) const {
    if (step.Prefill) Prefill(step);
    bool misfit = false;
    for (std::uint32_t n = step.Direct; n < step.Direct_End; ++n) {
      const TDirect_Argument& argument = m_plan.m_direct[n];
      TScript_Constant* cell = Variable_Cell(argument.Index);
      if (!cell) {
        if (!argument.By_Reference && !lean) Check_Depth();
        Fresh_Target(step);
        return false;
      }
      if constexpr (Checked) misfit |= !((argument.Types >> cell->Get_Type()) & 1u);
      m_plan.m_arguments[argument.Argument] = cell;
    }
    if constexpr (!Checked) return Call(step);
    if (misfit || step.Misfit_Known) [[unlikely]]
      Check_All(step);
    return Run_Function(step);
  }

  // A call step whose argument cells are all there: they are checked
  // against the function's form before it runs; those that do not fit end
  // the run.
  bool Checked_Call(const TStep& step) const {
    if (step.Misfit_Known) Check_All(step);
    TScript_Constant* const* const arguments = m_plan.m_arguments.data();
    const TArgument_Check* const end = m_plan.m_checks.data() + step.Direct_End;
    for (const TArgument_Check* check = m_plan.m_checks.data() + step.Direct; check != end; ++check)
      if (!((check->Types >> arguments[check->Argument]->Get_Type()) & 1u)) [[unlikely]]
        Check_All(step);
    return Run_Function(step);
  }

  // Every argument of the call checked against the function's form: the
  // call's node writes the line of the first that does not fit, and the
  // run ends.
  [[gnu::noinline]] void Check_All(const TStep& step) const {
    const std::span<TScript_Constant* const> arguments(m_plan.m_arguments.data() + step.Argument,
                                                       step.Count);
    const std::size_t misfit =
        Script_BuiltIn_Misfit(Script_BuiltIn_Form(step.Call->Function_Number), arguments);
    if (misfit) step.Call->Stop_At_BuiltIn_Argument(m_file, misfit);
  }

  // The built-in function with the step's argument cells, which fit its
  // form unless it has a quick form (no step of a checked kind has one);
  // false when there is no such function.
  [[gnu::always_inline]] bool Call(const TStep& step) const {
    if (step.Quick != TScript_Quick_BuiltIn::None && step.Function) {
      if (Quick_Call(step)) return true;
      Check_All(step);
    }
    return Run_Function(step);
  }
  // The function itself; false when there is none.
  [[gnu::always_inline]] bool Run_Function(const TStep& step) const {
    TScript_Constant& target = Fresh_Target(step);
    if (!step.Function) return false;
    Run_Script_BuiltIn(step.Function, target,
                       std::span(m_plan.m_arguments.data() + step.Argument, step.Count));
    return true;
  }

  // The quick form of the function, with the result the function gives,
  // for arguments that fit its form; false, with nothing changed, where the
  // function itself has to run or the arguments do not fit.
  [[gnu::always_inline]] bool Quick_Call(const TStep& step) const {
    TScript_Constant* const* arguments = m_plan.m_arguments.data() + step.Argument;
    // Only a long list's cell holds a long list.
    TLongintList* list = arguments[0]->Edit_Long_List();
    if (!list || arguments[1]->Get_Type() != Script_Type::Long) return false;
    const std::int32_t index = arguments[1]->Get_Long();
    if (!In_List(index, *list)) return false;
    if (step.Quick == TScript_Quick_BuiltIn::Long_List_Get) {
      Cell(step.Target).Renew_Long(list->Items()[index - 1]);
      return true;
    }
    if (arguments[2]->Get_Type() != Script_Type::Long) return false;
    list->Items()[index - 1] = arguments[2]->Get_Long();
    Cell(step.Target).Renew_Boolean(true);
    return true;
  }

  // A Quick_Get step, its arguments read straight from their cells; false,
  // with nothing changed, where Direct_Call has to run it.
  [[gnu::always_inline]] bool Quick_Get(const TStep& step) const {
    const TDirect_Argument* arguments = m_plan.m_direct.data() + step.Direct;
    TScript_Constant* list_cell = Variable_Cell(arguments[0].Index);
    const TScript_Constant* index_cell = Variable_Cell(arguments[1].Index);
    if (!list_cell || !index_cell) return false;
    const TLongintList* list = list_cell->Edit_Long_List();
    if (!list || index_cell->Get_Type() != Script_Type::Long) return false;
    const std::int32_t index = index_cell->Get_Long();
    if (!In_List(index, *list)) return false;
    Cell(step.Target).Renew_Long(list->Items()[index - 1]);
    return true;
  }

  // A script call: the function with the cells of its arguments, or, where
  // they cannot all be read in place or one has no cell, the call as its
  // node makes it.
  bool Script_Call(const TStep& step, int indent) const {
    TScript_CodeCall& call = *step.Call;
    TScript_Constant& result = Cell(step.Target);
    TScript_FunctionDef* callee = call.In_Place_Callee(m_file);
    if (!callee) return call.Execute_Call(m_file, indent, result);
    TScript_Constant** const arguments = m_plan.m_arguments.data();
    for (std::uint32_t n = step.Direct; n < step.Direct_End; ++n) {
      const TDirect_Argument& argument = m_plan.m_direct[n];
      TScript_Constant* cell = Variable_Cell(argument.Index);
      if (!cell) return call.Execute_Call(m_file, indent, result);
      arguments[argument.Argument] = cell;
    }
    return call.Call_In_Place(m_file, indent, result, *callee,
                              std::span(arguments + step.Argument, step.Count));
  }

  // A variable argument read in place or copied; false when it has no cell,
  // evaluated as a block of one variable, nested one deeper.
  bool Variable_Argument(TStep& step, bool lean) const {
    TScript_Constant* cell = Operand(step.Right);
    if (!cell) {
      if (!lean) Check_Depth();
      return false;
    }
    if (step.In_Place) {
      m_plan.m_arguments[step.Argument] = cell;
    } else {
      TScript_Constant& copy = Cell(step.Temporary);
      copy.Assign(*cell);
      m_plan.m_arguments[step.Argument] = &copy;
    }
    return true;
  }

 private:
  TScript_Formula_Plan& m_plan;
  TScript_File& m_file;
  int m_depth;
};

bool TScript_Formula_Plan::Run_Loop(TScript_File& file, int indent) {
  return m_Run_Steps(file, indent, m_pass_result) == TPass::Stopped;
}

// Each step jumps straight to the code of the next one (a jump of its own
// per kind, which predicts far better than one shared switch); the order of
// the labels is that of the step kinds.
#define OVX_PLAN_NEXT_STEP                \
  do {                                    \
    goto* step_code[int((++step)->Kind)]; \
  } while (false)
// To the step at a jump's index, which may be the end step.
#define OVX_PLAN_JUMP_TO(index) \
  do {                          \
    step = first + (index)-1;   \
    OVX_PLAN_NEXT_STEP;         \
  } while (false)

TScript_Formula_Plan::TPass TScript_Formula_Plan::m_Run_Steps(TScript_File& file, int indent,
                                                              TScript_Constant& result) {
  static void* const step_code[] = {&&enter,
                                    &&leave,
                                    &&fail,
                                    &&literal,
                                    &&variable,
                                    &&apply_literal,
                                    &&apply_variable,
                                    &&prefill,
                                    &&apply_temporary,
                                    &&binary,
                                    &&leading_binary,
                                    &&other_call,
                                    &&script_call,
                                    &&reference_argument,
                                    &&variable_argument,
                                    &&skip_unless,
                                    &&fail_argument,
                                    &&call,
                                    &&checked_call,
                                    &&direct_call,
                                    &&checked_direct_call,
                                    &&quick_get,
                                    &&line,
                                    &&exit_when,
                                    &&exit_unless,
                                    &&statement_end,
                                    &&store,
                                    &&set_binary,
                                    &&next_pass,
                                    &&quick_get_or_skip,
                                    &&apply_exit_unless,
                                    &&set_binary_pass,
                                    &&call_statement,
                                    &&steps_done};
  static_assert(std::size(step_code) == std::size_t(TStep_Kind::End) + 1);
  TRun run(*this, file, result);
  // Lean: without the steps of the nesting, which cannot reach its limit.
  const bool lean = file.Depth + m_depth_needed <= TScript_File::Depth_Limit;
  std::vector<TStep>& steps = lean ? m_lean_steps : m_steps;
  bool done = false;
  TStep* const first = steps.data();
  TStep* step = first;
  goto* step_code[int(step->Kind)];
enter:
  if (++file.Depth > TScript_File::Depth_Limit) TScript_File::Nested_Too_Deeply();
  OVX_PLAN_NEXT_STEP;
leave:
  --file.Depth;
  OVX_PLAN_NEXT_STEP;
fail:
  done = false;
  OVX_PLAN_NEXT_STEP;
literal:
  run.Cell(step->Target).Assign(*step->Right.Literal);
  done = true;
  OVX_PLAN_NEXT_STEP;
variable : {
  const TScript_Constant* cell = run.Operand(step->Right);
  if (cell) run.Cell(step->Target).Assign(*cell);
  done = cell != nullptr;
  OVX_PLAN_NEXT_STEP;
}
apply_literal:
  run.Apply(*step, *step->Right.Literal);
  done = true;
  OVX_PLAN_NEXT_STEP;
apply_variable:
  run.Apply_Variable(*step);
  done = true;
  OVX_PLAN_NEXT_STEP;
prefill:
  run.Prefill(*step);
  OVX_PLAN_NEXT_STEP;
apply_temporary:
  run.Apply(*step, run.Cell(step->Temporary));
  done = true;
  OVX_PLAN_NEXT_STEP;
binary:
  run.Binary(*step, lean);
  done = true;
  OVX_PLAN_NEXT_STEP;
leading_binary:
  // Within its block's nesting.
  m_rights[step->Block] = &run.Binary(*step, true);
  done = true;
  OVX_PLAN_NEXT_STEP;
other_call : {
  // The cells were looked up after the last call of this kind (built-in
  // calls change no slot), so the table had this stamp then.
  const std::uint64_t stamp = file.Slots.Stamp();
  // At the depth of the blocks it stands in.
  if (lean) run.Set_Depth(step->Level);
  done = step->Call->Execute_Call(file, indent, run.Cell(step->Target));
  if (lean) run.Set_Depth(0);
  // A call that declared no variable into another slot, nor freed a kept
  // one, left every variable the plan reads in its cell: those of running
  // functions and globals stay put, and those of other functions stay
  // without one.
  if (stamp != file.Slots.Stamp()) run.Look_Up_Variables();
  OVX_PLAN_NEXT_STEP;
}
script_call : {
  // As for the other calls.
  const std::uint64_t stamp = file.Slots.Stamp();
  if (lean) run.Set_Depth(step->Level);
  done = run.Script_Call(*step, indent);
  if (lean) run.Set_Depth(0);
  if (stamp != file.Slots.Stamp()) run.Look_Up_Variables();
  OVX_PLAN_NEXT_STEP;
}
reference_argument : {
  TScript_Constant* cell = run.Operand(step->Right);
  m_arguments[step->Argument] = cell;
  if (cell) OVX_PLAN_NEXT_STEP;
  done = false;
  OVX_PLAN_JUMP_TO(step->Jump);
}
variable_argument:
  if (run.Variable_Argument(*step, lean)) OVX_PLAN_NEXT_STEP;
  done = false;
  OVX_PLAN_JUMP_TO(step->Jump);
skip_unless:
  if (!done) OVX_PLAN_JUMP_TO(step->Jump);
  OVX_PLAN_NEXT_STEP;
fail_argument:
  done = false;
  OVX_PLAN_JUMP_TO(step->Jump);
call:
  done = run.Call(*step);
  OVX_PLAN_NEXT_STEP;
checked_call:
  done = run.Checked_Call(*step);
  OVX_PLAN_NEXT_STEP;
direct_call:
  done = run.Direct_Call<false>(*step, lean);
  OVX_PLAN_NEXT_STEP;
checked_direct_call:
  done = run.Direct_Call<true>(*step, lean);
  OVX_PLAN_NEXT_STEP;
quick_get:
  done = run.Quick_Get(*step) || run.Direct_Call<false>(*step, lean);
  OVX_PLAN_NEXT_STEP;
line:
  file.Count_Step();
  OVX_PLAN_NEXT_STEP;
exit_when : {
  bool truth = false;
  if (!done || !Script_Truth(run.Cell(step->Target), truth)) return TPass::Failed;
  if (truth) return TPass::Stopped;
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
}
next_pass:
  // As after a pass of the lines themselves: their cells are left cleared,
  // the pass and the first line (the first step) are counted.
  run.Clear_Pass_Cells();
  file.Count_Steps(2);
  step = first;
  OVX_PLAN_NEXT_STEP;
exit_unless:
  if (!run.Cell(step->Temporary).Get_Boolean()) return TPass::Stopped;
  done = true;
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
statement_end:
  if (!done) return TPass::Failed;
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
store : {
  TScript_Constant* cell = done ? run.Variable_Cell(step->Variable_Index) : nullptr;
  if (!cell) return TPass::Failed;
  cell->Take(run.Cell(step->Target));
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
}
set_binary : {
  TScript_Constant* cell = run.Variable_Cell(step->Variable_Index);
  if (!cell || !run.Long_Binary_Into(*step, lean, *cell)) {
    run.Use_Slow_Cells();
    run.Binary(*step, lean);
    if (!cell) return TPass::Failed;
    cell->Take(run.Cell(step->Target));
  }
  done = true;
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
}
quick_get_or_skip:
  done = run.Quick_Get(*step) || run.Direct_Call<false>(*step, lean);
  if (!done) OVX_PLAN_JUMP_TO(step->Jump);
  OVX_PLAN_NEXT_STEP;
apply_exit_unless:
  run.Apply(*step, run.Cell(step->Temporary));
  if (!run.Cell(step->Target).Get_Boolean()) return TPass::Stopped;
  done = true;
  if (step->Next_Line) file.Count_Step();
  OVX_PLAN_NEXT_STEP;
set_binary_pass : {
  TScript_Constant* cell = run.Variable_Cell(step->Variable_Index);
  if (!cell || !run.Long_Binary_Into(*step, lean, *cell)) {
    run.Use_Slow_Cells();
    run.Binary(*step, lean);
    if (!cell) return TPass::Failed;
    cell->Take(run.Cell(step->Target));
  }
  done = true;
  // The set's line end, then the pass and the first line.
  run.Clear_Pass_Cells();
  file.Count_Steps(step->Next_Line ? 3 : 2);
  step = first;
  OVX_PLAN_NEXT_STEP;
}
call_statement:
  // The statement's end after it is reached only when the call failed.
  done = run.Call(*step);
  if (done) {
    if (step->Next_Line) file.Count_Step();
    ++step;
  }
  OVX_PLAN_NEXT_STEP;
steps_done:
  return done ? TPass::Done : TPass::Failed;
}

#undef OVX_PLAN_JUMP_TO
#undef OVX_PLAN_NEXT_STEP

bool TScript_Formula_Plan::Run_Long_Binary(const TScript_File& file,
                                           const TScript_Variable& variable) const {
  // One Binary step and the end.
  if (m_busy || m_steps.size() != 2 || m_steps[0].Kind != TStep_Kind::Binary ||
      file.Depth + 1 > TScript_File::Depth_Limit)
    return false;
  const TStep& step = m_steps[0];
  TScript_Constant* cell = variable.Get_Cell(file);
  return cell && Apply_Long_Operands(step.Operator, Operand_Cell(file, step.Left),
                                     Operand_Cell(file, step.Right), *cell);
}

bool TScript_Formula_Block::Evaluate_Long_Into(TScript_File& file,
                                               const TScript_Variable& variable) {
  if (file.Tracing()) return false;
  const TScript_Formula_Plan& plan = m_plan ? *m_plan : m_New_Plan();
  return plan.Run_Long_Binary(file, variable);
}
