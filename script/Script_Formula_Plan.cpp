// Planning expressions and built-in calls once, and running the plans.

#include "script/Script_Formula_Plan.h"

#include <span>

#include "script/Script_File.h"
#include "script/Script_Formula_Operators.h"

// Making a plan

class TScript_Formula_Plan::TBuilder {
 public:
  explicit TBuilder(TScript_Formula_Plan& plan) : m_plan(plan) {}

  // The words of a block lie together in the plan; a sub-expression's or a
  // call's own parts are planned first, while the block's words are gathered.
  std::uint32_t Block(const TScript_Formula_Block& block) {
    std::vector<TWord> words;
    bool operator_seen = false;
    bool temporary = false;
    std::uint16_t pending = 0;
    for (const auto& word : block.Words) {
      if (word->Get_Word_Kind() == Script_Word::Operator) {
        pending = static_cast<const TScript_Formula_Word_Operator&>(*word).Operator_Code;
        operator_seen = true;
        continue;
      }
      TWord planned = m_Word(*word);
      planned.After_Operator = operator_seen;
      planned.Operator = pending;
      // Every right operand but a literal may have to be computed.
      temporary = temporary || (operator_seen && planned.Source != TSource::Literal);
      words.push_back(planned);
    }
    TBlock planned{m_Form(block, words), std::uint32_t(m_plan.m_words.size()),
                   std::uint32_t(words.size()), temporary ? m_Register() : No_Register};
    m_plan.m_words.insert(m_plan.m_words.end(), words.begin(), words.end());
    m_plan.m_blocks.push_back(planned);
    return std::uint32_t(m_plan.m_blocks.size() - 1);
  }

  // A call of a built-in function; its arguments as the call's node takes
  // them (see TScript_CodeCall::Execute_Call).
  std::uint32_t Call(const TScript_CodeCall& call) {
    std::vector<TArgument> arguments;
    for (std::size_t n = 0; n < call.Arguments.size(); ++n)
      arguments.push_back(m_Argument(call, n));
    const TCall planned{Script_BuiltIn_Function(call.Function_Number),
                        std::uint32_t(m_plan.m_arguments.size()), std::uint32_t(arguments.size())};
    m_plan.m_arguments.insert(m_plan.m_arguments.end(), arguments.begin(), arguments.end());
    m_plan.m_calls.push_back(planned);
    return std::uint32_t(m_plan.m_calls.size() - 1);
  }

  // The registers, and the argument cells that never change.
  void Finish() {
    m_plan.m_registers = std::make_unique<TScript_Constant[]>(m_plan.m_register_count);
    m_plan.m_cells.assign(m_plan.m_arguments.size(), nullptr);
    for (std::size_t i = 0; i < m_plan.m_arguments.size(); ++i) {
      const TArgument& argument = m_plan.m_arguments[i];
      if (argument.Register != No_Register) {
        m_plan.m_cells[i] = &m_plan.m_registers[argument.Register];
      } else if (argument.Source == TSource::Literal) {
        // Read in place by a function that does not change it.
        m_plan.m_cells[i] = const_cast<TScript_Constant*>(argument.Literal);
      }
    }
  }

 private:
  std::uint32_t m_Register() { return std::uint32_t(m_plan.m_register_count++); }

  static bool m_Is_Operand(const TWord& word) {
    return word.Source == TSource::Literal || word.Source == TSource::Variable;
  }

  static TForm m_Form(const TScript_Formula_Block& block, const std::vector<TWord>& words) {
    if (block.Words.size() == 1 && words.size() == 1) return TForm::Single;
    if (block.Words.size() == 3 && words.size() == 2 && !words[0].After_Operator &&
        m_Is_Operand(words[0]) && m_Is_Operand(words[1]))
      return TForm::Binary;
    return TForm::General;
  }

  TWord m_Word(const TScript_Formula_Word& word) {
    TWord planned;
    switch (word.Get_Word_Kind()) {
      case Script_Word::Constant:
        planned.Source = TSource::Literal;
        planned.Literal = &static_cast<const TScript_Formula_Word_Constant&>(word).Value;
        break;
      case Script_Word::Variable:
        planned.Variable.Variable =
            static_cast<const TScript_Formula_Word_Variable&>(word).Variable.get();
        if (planned.Variable.Variable) planned.Source = TSource::Variable;
        break;
      case Script_Word::Function:
        planned.Call = static_cast<const TScript_Formula_Word_Function&>(word).Call.get();
        if (!planned.Call) break;
        if (planned.Call->Call_Kind == Script_Call::Built_In) {
          planned.Source = TSource::Built_In;
          planned.Index = Call(*planned.Call);
        } else {
          planned.Source = TSource::Other_Call;
        }
        break;
      case Script_Word::Block: {
        const auto& block = static_cast<const TScript_Formula_Word_Block&>(word).Block;
        if (!block) break;
        planned.Source = TSource::Block;
        planned.Index = Block(*block);
        break;
      }
      default:
        break;
    }
    return planned;
  }

  TArgument m_Argument(const TScript_CodeCall& call, std::size_t n) {
    const TScript_CodeCall::TArgument& argument = call.Arguments[n];
    TArgument planned;
    const TScript_Formula_Block* expression = argument.Expression.get();
    if (!expression) return planned;
    // A built-in function reads an argument in place unless it may change
    // it (its first), or, for a variable, a later argument calls a function
    // that could change the variable first.
    const bool may_change = n == 0 && Script_BuiltIn_Changes_First_Argument(call.Function_Number);
    const TScript_Formula_Word* word =
        expression->Words.size() == 1 ? expression->Words[0].get() : nullptr;
    const auto kind = word ? word->Get_Word_Kind() : std::uint8_t(0);
    const TScript_Variable* variable =
        kind == Script_Word::Variable
            ? static_cast<const TScript_Formula_Word_Variable&>(*word).Variable.get()
            : nullptr;
    if (variable && argument.By_Reference) {
      planned.Source = TSource::Reference;
      planned.Variable.Variable = variable;
      return planned;
    }
    if (kind == Script_Word::Constant) {
      planned.Source = TSource::Literal;
      planned.Literal = &static_cast<const TScript_Formula_Word_Constant&>(*word).Value;
      planned.In_Place = !may_change;
      if (!planned.In_Place) planned.Register = m_Register();
      return planned;
    }
    // A variable without a cell, like any other expression, is evaluated.
    planned.Source = variable ? TSource::Variable : TSource::Block;
    planned.Variable.Variable = variable;
    planned.In_Place = variable && !may_change && !argument.Calls_After;
    planned.Index = Block(*expression);
    planned.Register = m_Register();
    return planned;
  }

  TScript_Formula_Plan& m_plan;
};

std::unique_ptr<TScript_Formula_Plan> TScript_Formula_Plan::Of_Expression(
    const TScript_Formula_Block& block) {
  std::unique_ptr<TScript_Formula_Plan> plan(new TScript_Formula_Plan());
  TBuilder builder(*plan);
  plan->m_root = builder.Block(block);
  builder.Finish();
  return plan;
}

std::unique_ptr<TScript_Formula_Plan> TScript_Formula_Plan::Of_Call(const TScript_CodeCall& call) {
  std::unique_ptr<TScript_Formula_Plan> plan(new TScript_Formula_Plan());
  TBuilder builder(*plan);
  plan->m_is_call = true;
  plan->m_root = builder.Call(call);
  builder.Finish();
  return plan;
}

// Running a plan

// One run: the plan is busy, and its registers are left cleared on every
// way out, as a node's temporaries and pooled cells are.
class TScript_Formula_Plan::TRun {
 public:
  TRun(TScript_Formula_Plan& plan, TScript_File& file, int indent)
      : m_plan(plan), m_file(file), m_indent(indent) {
    m_plan.m_busy = true;
  }
  ~TRun() {
    for (std::size_t i = 0; i < m_plan.m_register_count; ++i) m_plan.m_registers[i].Clear();
    m_plan.m_busy = false;
  }
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;

  // As TScript_Formula_Block::Evaluate without debug lines.
  bool Block(const TBlock& block, TScript_Constant& target) {
    TScript_Depth_Guard depth(m_file);
    TWord* words = m_plan.m_words.data() + block.First_Word;
    switch (block.Form) {
      case TForm::Single:
        return m_Word(words[0], target);
      case TForm::Binary:
        if (m_Binary(words[0], words[1], target)) return true;
        break;
      default:
        break;
    }
    return m_General(block, target);
  }

  // As TScript_CodeCall::Execute_Call for a built-in function.
  bool Call(const TCall& call, TScript_Constant& target) {
    TScript_Constant** cells = m_plan.m_cells.data() + call.First_Argument;
    TArgument* argument = m_plan.m_arguments.data() + call.First_Argument;
    for (std::uint32_t n = 0; n < call.Argument_Count; ++n, ++argument)
      if (!m_Argument(*argument, cells[n])) return false;
    if (!call.Function) return false;
    Run_Script_BuiltIn(call.Function, target, std::span(cells, call.Argument_Count));
    return true;
  }

 private:
  // Two operands read where they lie; false, with nothing done, when a
  // variable has no cell.
  bool m_Binary(TWord& left, TWord& right, TScript_Constant& target) {
    const TScript_Constant* a = m_Operand(left);
    const TScript_Constant* b = a ? m_Operand(right) : nullptr;
    if (!b) return false;
    if (a->Get_Type() == Script_Type::Long && b->Get_Type() == Script_Type::Long &&
        Apply_Script_Long_Operator(right.Operator, a->Get_Long(), b->Get_Long(), target))
      return true;
    target.Assign(*a);
    Apply_Script_Operator_Inline(right.Operator, target, *b, target);
    return true;
  }

  // The words in order: a right operand that fails leaves the previous one
  // in the temporary.
  bool m_General(const TBlock& block, TScript_Constant& target) {
    const TScript_Constant* right = nullptr;
    bool done = false;
    TWord* word = m_plan.m_words.data() + block.First_Word;
    for (const TWord* end = word + block.Word_Count; word != end; ++word) {
      if (!word->After_Operator) {
        done = m_Word(*word, target);
        continue;
      }
      const TScript_Constant* operand = m_Operand(*word);
      if (!operand) {
        TScript_Constant& temporary = m_plan.m_registers[block.Temporary];
        if (right && right != &temporary) temporary.Assign(*right);
        m_Word(*word, temporary);
        operand = &temporary;
      }
      right = operand;
      Apply_Script_Operator_Inline(word->Operator, target, *operand, target);
      done = true;
    }
    return done;
  }

  // The variable's cell, found again only when the slot table changed: a
  // cell found for a stamp stays the slot's cell while the stamp is the same.
  TScript_Constant* m_Cell(TVariable_Cell& variable) const {
    const std::uint64_t stamp = m_file.Slots.Stamp();
    if (variable.Stamp == stamp) return variable.Cell;
    TScript_Constant* cell = variable.Variable->Get_Cell(m_file);
    if (cell) {
      variable.Cell = cell;
      variable.Stamp = stamp;
    }
    return cell;
  }

  // The cell a literal or a variable word is read from in place; nullptr
  // for other words and a variable without cell.
  const TScript_Constant* m_Operand(TWord& word) const {
    switch (word.Source) {
      case TSource::Literal:
        return word.Literal;
      case TSource::Variable:
        return m_Cell(word.Variable);
      default:
        return nullptr;
    }
  }

  bool m_Word(TWord& word, TScript_Constant& target) {
    switch (word.Source) {
      case TSource::Literal:
        target.Assign(*word.Literal);
        return true;
      case TSource::Variable: {
        const TScript_Constant* cell = m_Cell(word.Variable);
        if (cell) target.Assign(*cell);
        return cell != nullptr;
      }
      case TSource::Built_In:
        return Call(m_plan.m_calls[word.Index], target);
      case TSource::Other_Call:
        return word.Call->Execute_Call(m_file, m_indent, target);
      case TSource::Block:
        return Block(m_plan.m_blocks[word.Index], target);
      default:
        return false;
    }
  }

  // Sets the argument's cell; false when the argument fails.
  bool m_Argument(TArgument& argument, TScript_Constant*& cell) {
    switch (argument.Source) {
      case TSource::Reference:
        cell = m_Cell(argument.Variable);
        return cell != nullptr;
      case TSource::Literal:
        if (!argument.In_Place) cell->Assign(*argument.Literal);
        return true;
      case TSource::Variable: {
        TScript_Constant& copy = m_plan.m_registers[argument.Register];
        TScript_Constant* found = m_Cell(argument.Variable);
        cell = found && argument.In_Place ? found : &copy;
        if (!found) return Block(m_plan.m_blocks[argument.Index], copy);
        if (!argument.In_Place) copy.Assign(*found);
        return true;
      }
      case TSource::Block:
        return Block(m_plan.m_blocks[argument.Index], *cell);
      default:
        return false;
    }
  }

  TScript_Formula_Plan& m_plan;
  TScript_File& m_file;
  int m_indent;
};

bool TScript_Formula_Plan::Run(TScript_File& file, int indent, TScript_Constant& result) {
  TRun run(*this, file, indent);
  return m_is_call ? run.Call(m_calls[m_root], result) : run.Block(m_blocks[m_root], result);
}
