// The compiled steps of formulas made of numbers, variables, operators and
// brackets: the same operators as the word tree, over values without text.

#include "rules/Datafile_Formula_Line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Deeper formulas keep to the tree: the stack lives on the machine's stack.
constexpr int Max_Stack = 32;

constexpr double Long_Low = std::numeric_limits<std::int32_t>::min();
constexpr double Long_High = std::numeric_limits<std::int32_t>::max();

TFormula_Number Real(double value) {
  return {value, Formula_Type_Real};
}

TFormula_Number Boolean(bool value) {
  return {value ? 1.0 : 0.0, Formula_Type_Boolean};
}

// A long as a number; a long is never the real -0.
TFormula_Number Long(double value) {
  return {value + 0.0, Formula_Type_Long};
}

// A long result, or the real when it leaves the 32-bit range. Sums,
// differences and products of two longs are worked out in doubles: they
// round exactly as the 64-bit result converted to a real would.
TFormula_Number Checked_Long(double exact) {
  return exact < Long_Low || exact > Long_High ? Real(exact) : Long(exact);
}

TFormula_Number Long_Power(double base, double exponent) {
  const double power = std::pow(base, exponent);
  if (std::isfinite(power) && std::trunc(power) >= Long_Low && std::trunc(power) <= Long_High)
    return Long(std::trunc(power));
  return Real(power);
}

TFormula_Number Real_Arithmetic(int code, double l, double r) {
  switch (code) {
    case Formula_Op::Add:
      return Real(l + r);
    case Formula_Op::Subtract:
      return Real(l - r);
    case Formula_Op::Divide:
      return Real(r == 0 ? 0.0 : l / r);
    case Formula_Op::Multiply:
      return Real(l * r);
    default:
      return Real(std::pow(l, r));
  }
}

// Neither side is a real here, so both values are long fields.
TFormula_Number Long_Arithmetic(int code, const TFormula_Number& l, const TFormula_Number& r) {
  if (code == Formula_Op::Divide) return Real(r.Value == 0 ? 0.0 : l.Value / r.Value);
  if (l.Type != Formula_Type_Long) return {0, l.Type};
  switch (code) {
    case Formula_Op::Add:
      return Checked_Long(l.Value + r.Value);
    case Formula_Op::Subtract:
      return Checked_Long(l.Value - r.Value);
    case Formula_Op::Multiply:
      return Checked_Long(l.Value * r.Value);
    default:
      return Long_Power(l.Value, r.Value);
  }
}

// The operators of the tree (Apply_Formula_Operator) for values without text.
[[gnu::always_inline]] inline TFormula_Number Apply(int code, const TFormula_Number& l,
                                                    const TFormula_Number& r) {
  if (code >= Formula_Op::Add && code <= Formula_Op::Power) {
    if (l.Type == Formula_Type_Real || r.Type == Formula_Type_Real)
      return Real_Arithmetic(code, l.As_Real(), r.As_Real());
    return Long_Arithmetic(code, l, r);
  }
  if (code >= Formula_Op::And && code <= Formula_Op::Not)
    return Boolean(Formula_Logic(code, l.Long_Field() != 0, r.Long_Field() != 0));
  if (code >= Formula_Op::Equal && code <= Formula_Op::Less_Equal)
    return Boolean(l.Type != Formula_Type_Boolean &&
                   Formula_Compare(code, l.As_Real(), r.As_Real()));
  return {0, l.Type};
}

// The variable's value as the tree's variable word gives it; false for a
// text.
bool Variable_Number(const TFormula_Variable_List& variables, const std::string& name,
                     TFormula_Number& number) {
  const TFormula_Value* value = variables.Find(name);
  if (!value) {
    number = Real(0);
    return true;
  }
  switch (value->Value_Type) {
    case Formula_Type_Real:
      number = Real(value->Real_Value);
      return true;
    case Formula_Type_Long:
    case Formula_Type_Boolean:
      number = {static_cast<double>(value->Long_Value), value->Value_Type};
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TFormula_Program::Compile(const TFormula_Block& root) {
  m_steps.clear();
  m_depth = 0;
  m_max_depth = 0;
  if (!m_compile_block(root) || m_max_depth > Max_Stack) m_steps.clear();
  return Ready();
}

void TFormula_Program::m_add(TStep step, int stack_change) {
  m_steps.push_back(std::move(step));
  m_depth += stack_change;
  m_max_depth = std::max(m_max_depth, m_depth);
}

// An operator whose right value is a number pushed just before takes the
// number into its own step.
void TFormula_Program::m_add_apply(int code) {
  TStep& last = m_steps.back();
  if (last.Kind == TStep_Kind::Push_Number) {
    last.Kind = TStep_Kind::Apply_Number;
    last.Operator = static_cast<std::uint8_t>(code);
    --m_depth;
  } else {
    m_add(TStep(TStep_Kind::Apply, code), -1);
  }
}

// The block's value is left on the stack. Its words are taken from left to
// right as the tree takes them: the first value starts the result, an
// operator only marks itself, and each later value is applied to the result
// with the operator marked last (the long 0 stands in when an operator
// comes first; without one, a later value replaces the result).
bool TFormula_Program::m_compile_block(const TFormula_Block& block) {
  int marker = 0;
  bool have_result = false;
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word& word = *block.Get_Word(i);
    if (word.Kind() == TFormula_Word_Kind::Operator) {
      marker = static_cast<const TFormula_Word_Operator&>(word).Code();
      continue;
    }
    if (marker != 0 && !have_result) m_add(TStep(TStep_Kind::Push_Number), 1);
    if (marker == 0 && have_result) m_add(TStep(TStep_Kind::Drop), -1);
    if (!m_compile_operand(word)) return false;
    if (marker != 0) m_add_apply(marker);
    have_result = true;
  }
  if (!have_result) m_add(TStep(TStep_Kind::Push_Number), 1);
  return true;
}

bool TFormula_Program::m_compile_operand(const TFormula_Word& word) {
  TStep step(TStep_Kind::Push_Number);
  switch (word.Kind()) {
    case TFormula_Word_Kind::Constant_Real:
      step.Number = Real(static_cast<const TFormula_Word_Constant_Real&>(word).Value());
      break;
    case TFormula_Word_Kind::Constant_Long:
      step.Number.Value = static_cast<const TFormula_Word_Constant_Long&>(word).Value();
      break;
    case TFormula_Word_Kind::Constant_Boolean:
      step.Number = Boolean(static_cast<const TFormula_Word_Constant_Boolean&>(word).Value());
      break;
    case TFormula_Word_Kind::Variable:
      step.Kind = TStep_Kind::Push_Variable;
      step.Variable = static_cast<const TFormula_Word_Variable&>(word).Name();
      break;
    case TFormula_Word_Kind::Block: {
      const TFormula_Block* block = static_cast<const TFormula_Word_Block&>(word).Block();
      if (block) return m_compile_block(*block);
      step.Number = Real(0);
      break;
    }
    default:
      return false;
  }
  m_add(std::move(step), 1);
  return true;
}

bool TFormula_Program::Run(const TFormula_Variable_List& variables, TFormula_Number& result) const {
  TFormula_Number stack[Max_Stack];
  int top = -1;
  for (const TStep& step : m_steps) {
    switch (step.Kind) {
      case TStep_Kind::Push_Number:
        stack[++top] = step.Number;
        break;
      case TStep_Kind::Push_Variable:
        if (!Variable_Number(variables, step.Variable, stack[++top])) return false;
        break;
      case TStep_Kind::Drop:
        --top;
        break;
      case TStep_Kind::Apply:
        stack[top - 1] = Apply(step.Operator, stack[top - 1], stack[top]);
        --top;
        break;
      case TStep_Kind::Apply_Number:
        stack[top] = Apply(step.Operator, stack[top], step.Number);
        break;
    }
  }
  result = stack[0];
  return true;
}
