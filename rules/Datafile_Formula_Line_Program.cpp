// The compiled steps of formulas made of numbers, variables, operators and
// brackets: the same operators as the word tree, over values without text.

#include "rules/Datafile_Formula_Line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Global.h"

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

// Step codes: the plain kinds (End closes every program), then one code per operator for each
// way of applying it (both values on the stack, the right value in the
// step, the right value a long in the step, the left value in the step,
// the right value a variable).
constexpr std::uint8_t Push_Number = 0, Push_Variable = 1, Drop = 2, End = 3;
constexpr std::uint8_t Apply_Stack = 16, Apply_Number = 32, Apply_Long = 48;
constexpr std::uint8_t Apply_To_Number = 64, Apply_Variable = 80;

int Find_Or_Add(std::vector<std::string>& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  names.push_back(name);
  return static_cast<int>(names.size()) - 1;
}

}  // namespace

void Collect_Formula_Variables(const TFormula_Block& block, std::vector<std::string>& names) {
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word& word = *block.Get_Word(i);
    if (word.Kind() == TFormula_Word_Kind::Variable) {
      Find_Or_Add(names, static_cast<const TFormula_Word_Variable&>(word).Name());
    } else if (word.Kind() == TFormula_Word_Kind::Block) {
      if (const TFormula_Block* inner = static_cast<const TFormula_Word_Block&>(word).Block())
        Collect_Formula_Variables(*inner, names);
    } else if (word.Kind() == TFormula_Word_Kind::Function) {
      const auto& function = static_cast<const TFormula_Word_Function&>(word);
      for (int n = 1; n <= function.Argument_Count(); ++n)
        Collect_Formula_Variables(function.Argument(n), names);
    }
  }
}

bool Formula_Block_Calls_Function(const TFormula_Block& block) {
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word& word = *block.Get_Word(i);
    if (word.Kind() == TFormula_Word_Kind::Function) return true;
    if (word.Kind() == TFormula_Word_Kind::Block)
      if (const TFormula_Block* inner = static_cast<const TFormula_Word_Block&>(word).Block();
          inner && Formula_Block_Calls_Function(*inner))
        return true;
  }
  return false;
}

bool TFormula_Program::Compile(const TFormula_Block& root, std::vector<std::string>& names) {
  Clear();
  m_names = &names;
  m_depth = 0;
  m_max_depth = 0;
  TOperand result{true, Long(0)};
  const bool compiled = m_compile_block(root, result);
  if (compiled && result.Constant) m_push(result);
  if (!compiled || m_max_depth > Max_Stack) m_steps.clear();
  if (Ready()) m_steps.push_back(TStep{.Code = End});
  if (Ready()) m_all_longs();
  m_names = nullptr;
  m_known_count = static_cast<int>(names.size());
  return Ready();
}

void TFormula_Program::m_add(TStep step, int stack_change) {
  m_steps.push_back(step);
  m_depth += stack_change;
  m_max_depth = std::max(m_max_depth, m_depth);
}

void TFormula_Program::m_push(const TOperand& operand) {
  m_add(TStep{.Code = Push_Number, .Number = operand.Number}, 1);
}

// Applies an operator at once when both values are known, else adds the
// step that applies it to what the stack holds.
void TFormula_Program::m_apply(int code, TOperand& left, const TOperand& right) {
  const auto op = static_cast<std::uint8_t>(code);
  if (left.Constant && right.Constant)
    left.Number = Apply(code, left.Number, right.Number);
  else if (!left.Constant && right.Variable)
    m_steps.back().Code = static_cast<std::uint8_t>(Apply_Variable + op), --m_depth;
  else if (!left.Constant && !right.Constant)
    m_add(TStep{.Code = static_cast<std::uint8_t>(Apply_Stack + op)}, -1);
  else if (!left.Constant)
    m_add(TStep{.Code = static_cast<std::uint8_t>(
                    (right.Number.Type == Formula_Type_Long ? Apply_Long : Apply_Number) + op),
                .Number = right.Number},
          0);
  else
    m_add(TStep{.Code = static_cast<std::uint8_t>(Apply_To_Number + op), .Number = left.Number}, 0);
  left.Constant = left.Constant && right.Constant;
  left.Variable = false;
}

// The block's words are taken from left to right as the tree takes them:
// the first value starts the result (the long 0 stands in when an operator
// comes first), an operator only marks itself, and each later value is
// applied to the result with the operator marked last; without one, a later
// value replaces the result. A result not known while compiling is left on
// the stack.
bool TFormula_Program::m_compile_block(const TFormula_Block& block, TOperand& result) {
  int marker = 0;
  bool have_result = false;
  result = TOperand{true, Long(0)};
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word& word = *block.Get_Word(i);
    if (word.Kind() == TFormula_Word_Kind::Operator) {
      marker = static_cast<const TFormula_Word_Operator&>(word).Code();
      if (marker < Formula_Op::Add || marker > Formula_Op::Less_Equal) return false;
      continue;
    }
    if (marker == 0 && have_result && !result.Constant) m_add(TStep{.Code = Drop}, -1);
    TOperand right{true, Long(0)};
    if (!m_compile_operand(word, right)) return false;
    if (marker == 0)
      result = right;
    else
      m_apply(marker, result, right);
    have_result = true;
  }
  return true;
}

bool TFormula_Program::m_compile_operand(const TFormula_Word& word, TOperand& result) {
  switch (word.Kind()) {
    case TFormula_Word_Kind::Constant_Real:
      result = {true, Real(static_cast<const TFormula_Word_Constant_Real&>(word).Value())};
      return true;
    case TFormula_Word_Kind::Constant_Long:
      result = {true, Long(static_cast<const TFormula_Word_Constant_Long&>(word).Value())};
      return true;
    case TFormula_Word_Kind::Constant_Boolean:
      result = {true, Boolean(static_cast<const TFormula_Word_Constant_Boolean&>(word).Value())};
      return true;
    case TFormula_Word_Kind::Variable: {
      const std::string& name = static_cast<const TFormula_Word_Variable&>(word).Name();
      m_add(TStep{.Code = Push_Variable, .Known = Find_Or_Add(*m_names, name)}, 1);
      result = {false, Real(0), true};
      return true;
    }
    case TFormula_Word_Kind::Block: {
      const TFormula_Block* block = static_cast<const TFormula_Word_Block&>(word).Block();
      if (block) return m_compile_block(*block, result);
      result = {true, Real(0)};
      return true;
    }
    default:
      return false;
  }
}

// One case per operator and way of applying it, so that each applies its
// own operator without asking which it is.
#define OVX_FORMULA_APPLY_CASES(op)                                   \
  case Apply_Stack + op:                                              \
    --below;                                                          \
    top = Apply(op, {values[below], types[below]}, top);              \
    break;                                                            \
  case Apply_Number + op:                                             \
    top = Apply(op, top, step.Number);                                \
    break;                                                            \
  case Apply_Long + op:                                               \
    top = Apply(op, top, {step.Number.Value, Formula_Type_Long});     \
    break;                                                            \
  case Apply_To_Number + op:                                          \
    top = Apply(op, step.Number, top);                                \
    break;                                                            \
  case Apply_Variable + op: {                                         \
    const TFormula_Number right = variables.Known_Number(step.Known); \
    if (right.Type < Formula_Type_Real) return false;                 \
    top = Apply(op, top, right);                                      \
    break;                                                            \
  }

// The value on top of the stack is kept apart from those below it (whose
// numbers and types are kept in two arrays), so that most steps work on it
// alone. The first step always pushes onto the empty stack; a value that
// only stands below the first one lets a block's first value be dropped.
[[gnu::noinline]] bool TFormula_Program::Run(const TFormula_Variable_List& variables,
                                             TFormula_Number& result) const {
  if (m_steps.empty() || variables.Known_Count() < m_known_count) return false;
  double values[Max_Stack + 1];
  std::uint8_t types[Max_Stack + 1];
  values[0] = 0;
  types[0] = Formula_Type_Long;
  int below = 1;
  TFormula_Number top = m_steps.front().Number;
  if (m_steps.front().Code == Push_Variable) {
    top = variables.Known_Number(m_steps.front().Known);
    if (top.Type < Formula_Type_Real) return false;
  }
  const TStep* const end = m_steps.data() + m_steps.size() - 1;
  for (const TStep* next = m_steps.data() + 1; next != end; ++next) {
    const TStep& step = *next;
    switch (step.Code) {
      case Push_Number:
        values[below] = top.Value;
        types[below++] = top.Type;
        top = step.Number;
        break;
      case Push_Variable:
        values[below] = top.Value;
        types[below++] = top.Type;
        top = variables.Known_Number(step.Known);
        if (top.Type < Formula_Type_Real) return false;
        break;
      case Drop:
        --below;
        top = {values[below], types[below]};
        break;
        OVX_FORMULA_APPLY_CASES(1)
        OVX_FORMULA_APPLY_CASES(2)
        OVX_FORMULA_APPLY_CASES(3)
        OVX_FORMULA_APPLY_CASES(4)
        OVX_FORMULA_APPLY_CASES(5)
        OVX_FORMULA_APPLY_CASES(6)
        OVX_FORMULA_APPLY_CASES(7)
        OVX_FORMULA_APPLY_CASES(8)
        OVX_FORMULA_APPLY_CASES(9)
        OVX_FORMULA_APPLY_CASES(10)
        OVX_FORMULA_APPLY_CASES(11)
        OVX_FORMULA_APPLY_CASES(12)
        OVX_FORMULA_APPLY_CASES(13)
        OVX_FORMULA_APPLY_CASES(14)
        OVX_FORMULA_APPLY_CASES(15)
      default:
        __builtin_unreachable();
    }
  }
  result = top;
  return true;
}

#undef OVX_FORMULA_APPLY_CASES

// The places of the whole-number steps: the plain kinds, then four ways of
// applying each of the three operators (on the stack, a long in the step,
// to a long in the step, a variable), then the joined steps that the
// compiled steps leave as two or three: pushing a variable and applying an
// operator to it and a second variable; the same, followed by applying a
// second operator to the value below and that result; pushing a variable,
// applying an operator to it and a second variable, a second operator to
// that and a third variable, and a third operator to the value below and
// that result; multiplying by a long and adding another.
namespace Long_Place {
constexpr std::uint8_t End = 0, Push_Number = 1, Push_Variable = 2, Drop = 3;
constexpr std::uint8_t Apply = 4;  // + operator place * 4 + way
constexpr std::uint8_t Way_Stack = 0, Way_Long = 1, Way_To_Number = 2, Way_Variable = 3;
constexpr std::uint8_t Push_Pair = 16;   // + operator place
constexpr std::uint8_t Apply_Pair = 19;  // + outer place * 3 + inner place
constexpr std::uint8_t Multiply_Add = 28;
constexpr std::uint8_t Apply_Triple = 29;  // + ((outer * 3 + middle) * 3 + inner)
constexpr int Operator_Places = 3;         // add, subtract, multiply

constexpr std::uint8_t Applying(int op_place, int way) {
  return static_cast<std::uint8_t>(Apply + op_place * 4 + way);
}
// The operator place of an applying step of that way; -1 for any other.
constexpr int Operator_Place(std::uint8_t place, int way) {
  return place >= Apply && place < Push_Pair && (place - Apply) % 4 == way ? (place - Apply) / 4
                                                                           : -1;
}
}  // namespace Long_Place

// The shapes of whole-number program that run as a whole: none (the
// program is not all whole-number steps), the steps one at a time, and
// each shape, with one kind per operator place (add, subtract, multiply)
// for each of its operators, the outer one first.
namespace Long_Shape {
constexpr std::uint8_t None = 0, Steps = 1, Constant = 2, Variable = 3;
constexpr std::uint8_t Variable_Long = 4;  // + place
constexpr std::uint8_t Long_Variable = 7;  // + place
constexpr std::uint8_t Multiply_Add = 10;
constexpr std::uint8_t Two = 11;           // + place
constexpr std::uint8_t Three = 14;         // + outer * 3 + inner
constexpr std::uint8_t Four = 23;          // + (outer * 3 + middle) * 3 + inner
constexpr std::uint8_t Count = Four + 27;  // kinds in all
}  // namespace Long_Shape

// Joins a step with the ones after it where a joined step does the same;
// `steps[next]` is the first one not taken yet. The first step (onto the
// empty stack) stays as it is.
TFormula_Program::TLong_Step TFormula_Program::m_joined_step(const std::vector<TLong_Step>& steps,
                                                             std::size_t& next) {
  const TLong_Step step = steps[next++];
  if (next == 1 || next >= steps.size()) return step;
  const TLong_Step& second = steps[next];
  if (step.Target == Long_Place::Push_Variable) {
    const int inner = Long_Place::Operator_Place(second.Target, Long_Place::Way_Variable);
    if (inner < 0) return step;
    ++next;
    const int outer = next < steps.size()
                          ? Long_Place::Operator_Place(steps[next].Target, Long_Place::Way_Stack)
                          : -1;
    if (outer < 0) return m_joined_pair(steps, next, step, second, inner);
    ++next;
    return {static_cast<std::uint8_t>(Long_Place::Apply_Pair + outer * Long_Place::Operator_Places +
                                      inner),
            step.Known, second.Known};
  }
  if (Long_Place::Operator_Place(step.Target, Long_Place::Way_Long) != 2) return step;
  const int added = Long_Place::Operator_Place(second.Target, Long_Place::Way_Long);
  if (added != 0 && added != 1) return step;
  const std::int64_t addend = added == 0 ? second.Value : -second.Value;
  if (addend != static_cast<std::int32_t>(addend)) return step;
  ++next;
  return {Long_Place::Multiply_Add, static_cast<std::int32_t>(addend), step.Value};
}

// A variable pushed and an operator applied to it and a second variable,
// `steps[next]` the step after them: joined with an operator applied to
// that and a third variable and an operator applied to the value below and
// that result, when those follow. The second and third variables' indexes
// share the step's long, the third's in the upper half.
TFormula_Program::TLong_Step TFormula_Program::m_joined_pair(const std::vector<TLong_Step>& steps,
                                                             std::size_t& next,
                                                             const TLong_Step& step,
                                                             const TLong_Step& second, int inner) {
  const TLong_Step pair = {static_cast<std::uint8_t>(Long_Place::Push_Pair + inner), step.Known,
                           second.Known};
  if (next + 1 >= steps.size()) return pair;
  const int middle = Long_Place::Operator_Place(steps[next].Target, Long_Place::Way_Variable);
  const int outer = Long_Place::Operator_Place(steps[next + 1].Target, Long_Place::Way_Stack);
  if (middle < 0 || outer < 0) return pair;
  const std::int64_t third = steps[next].Known;
  next += 2;
  const int places = Long_Place::Operator_Places;
  return {static_cast<std::uint8_t>(Long_Place::Apply_Triple + (outer * places + middle) * places +
                                    inner),
          step.Known,
          static_cast<std::int64_t>(static_cast<std::uint32_t>(second.Known)) | third << 32};
}

// Every number in the steps is a long and every operator adds, subtracts or
// multiplies: the steps are kept again as Run_Longs takes them, joined
// where they can be.
bool TFormula_Program::m_all_longs() {
  std::vector<TLong_Step> plain;
  for (const TStep& step : m_steps) {
    const std::int64_t whole =
        step.Number.Type == Formula_Type_Long ? static_cast<std::int64_t>(step.Number.Value) : 0;
    if (step.Code < Apply_Stack) {
      if (step.Code == Push_Number && step.Number.Type != Formula_Type_Long) return false;
      const int target = step.Code == End ? Long_Place::End : step.Code + 1;
      plain.push_back({static_cast<std::uint8_t>(target), step.Known, whole});
      continue;
    }
    const int op = step.Code & 15;
    const int way = step.Code - op;
    const int op_place = op == Formula_Op::Add        ? 0
                         : op == Formula_Op::Subtract ? 1
                         : op == Formula_Op::Multiply ? 2
                                                      : -1;
    if (op_place < 0 || way == Apply_Number ||
        (way == Apply_To_Number && step.Number.Type != Formula_Type_Long))
      return false;
    const int way_place = way == Apply_Stack       ? Long_Place::Way_Stack
                          : way == Apply_Long      ? Long_Place::Way_Long
                          : way == Apply_To_Number ? Long_Place::Way_To_Number
                                                   : Long_Place::Way_Variable;
    plain.push_back({Long_Place::Applying(op_place, way_place), step.Known, whole});
  }
  m_long_steps.clear();
  for (std::size_t next = 0; next < plain.size();)
    m_long_steps.push_back(m_joined_step(plain, next));
  m_find_shape();
  m_keep_shape_reading_all();
  return true;
}

// A program of a first step and at most one more before End has a shape;
// any other runs its steps.
void TFormula_Program::m_find_shape() {
  m_shape = {Long_Shape::Steps};
  const std::size_t count = m_long_steps.size();
  if (count > 3 || m_long_steps.back().Target != Long_Place::End) return;
  const TLong_Step& first = m_long_steps.front();
  if (count == 2) {
    const bool number = first.Target == Long_Place::Push_Number;
    m_shape = {number ? Long_Shape::Constant : Long_Shape::Variable, {first.Known}, first.Value};
    return;
  }
  const TLong_Step& step = m_long_steps[1];
  const auto kind = [](int base, int place) { return static_cast<std::uint8_t>(base + place); };
  if (first.Target == Long_Place::Push_Number) {
    const int place = Long_Place::Operator_Place(step.Target, Long_Place::Way_Variable);
    if (place >= 0) m_shape = {kind(Long_Shape::Long_Variable, place), {step.Known}, first.Value};
  } else if (const int place = Long_Place::Operator_Place(step.Target, Long_Place::Way_Long);
             place >= 0) {
    m_shape = {kind(Long_Shape::Variable_Long, place), {first.Known}, step.Value};
  } else if (const int place = Long_Place::Operator_Place(step.Target, Long_Place::Way_To_Number);
             place >= 0) {
    m_shape = {kind(Long_Shape::Long_Variable, place), {first.Known}, step.Value};
  } else if (const int place = Long_Place::Operator_Place(step.Target, Long_Place::Way_Variable);
             place >= 0) {
    m_shape = {kind(Long_Shape::Two, place), {first.Known, step.Known}};
  } else if (step.Target == Long_Place::Multiply_Add) {
    m_shape = {Long_Shape::Multiply_Add, {first.Known}, step.Value, step.Known};
  } else if (step.Target >= Long_Place::Apply_Pair && step.Target < Long_Place::Multiply_Add) {
    m_shape = {kind(Long_Shape::Three, step.Target - Long_Place::Apply_Pair),
               {first.Known, step.Known, static_cast<std::int32_t>(step.Value)}};
  } else if (step.Target >= Long_Place::Apply_Triple) {
    m_shape = {kind(Long_Shape::Four, step.Target - Long_Place::Apply_Triple),
               {first.Known, step.Known, static_cast<std::int32_t>(step.Value),
                static_cast<std::int32_t>(step.Value >> 32)}};
  }
}

int TFormula_Program::m_shape_reads(std::uint8_t kind) {
  if (kind >= Long_Shape::Four) return 4;
  if (kind >= Long_Shape::Three) return 3;
  if (kind >= Long_Shape::Two) return 2;
  return kind >= Long_Shape::Variable ? 1 : 0;
}

// The line empties the variables after a shape served as the list empties
// them when it knows only the names a shape reads, so that a shape must
// read every name, and no more than a shape reads.
void TFormula_Program::m_keep_shape_reading_all() {
  if (m_shape.Kind == Long_Shape::Steps) return;
  const std::size_t names = m_names->size();
  if (names > TFormula_Variable_List::Few_Names) {
    m_shape = {Long_Shape::Steps};
    return;
  }
  const int reads = m_shape_reads(m_shape.Kind);
  unsigned read = 0;
  for (int i = 0; i < reads; ++i) {
    read |= 1u << m_shape.Known[i];
    m_shape.Bits[i] = TFormula_Variable_List::Long_Bits(m_shape.Known[i]);
  }
  if (read != (1u << names) - 1) m_shape = {Long_Shape::Steps};
}

namespace {

[[gnu::always_inline]] inline std::int64_t Long_Operation(int place, std::int64_t l,
                                                          std::int64_t r) {
  return place == 0 ? l + r : place == 1 ? l - r : l * r;
}

}  // namespace

// Longs of 32 bits added, subtracted or multiplied stay exact in 64 bits;
// each result is checked against the 32-bit range at once.
#define OVX_LONG_READ(known, into) \
  if (!variables.Known_Long(known, into)) return false

#define OVX_LONG_APPLY_CASES(place)                             \
  case Long_Place::Applying(place, Long_Place::Way_Stack):      \
    top = Long_Operation(place, values[--below], top);          \
    break;                                                      \
  case Long_Place::Applying(place, Long_Place::Way_Long):       \
    top = Long_Operation(place, top, step->Value);              \
    break;                                                      \
  case Long_Place::Applying(place, Long_Place::Way_To_Number):  \
    top = Long_Operation(place, step->Value, top);              \
    break;                                                      \
  case Long_Place::Applying(place, Long_Place::Way_Variable): { \
    std::int64_t right;                                         \
    OVX_LONG_READ(step->Known, right);                          \
    top = Long_Operation(place, top, right);                    \
    break;                                                      \
  }                                                             \
  case Long_Place::Push_Pair + place: {                         \
    values[below++] = top;                                      \
    std::int64_t l, r;                                          \
    OVX_LONG_READ(step->Known, l);                              \
    OVX_LONG_READ(static_cast<int>(step->Value), r);            \
    top = Long_Operation(place, l, r);                          \
    break;                                                      \
  }

#define OVX_LONG_PAIR_CASE(outer, inner)                                      \
  case Long_Place::Apply_Pair + outer* Long_Place::Operator_Places + inner: { \
    std::int64_t l, r;                                                        \
    OVX_LONG_READ(step->Known, l);                                            \
    OVX_LONG_READ(static_cast<int>(step->Value), r);                          \
    const std::int64_t pair = Long_Operation(inner, l, r);                    \
    if (pair != static_cast<std::int32_t>(pair)) return false;                \
    top = Long_Operation(outer, top, pair);                                   \
    break;                                                                    \
  }

#define OVX_LONG_TRIPLE_CASE(outer, middle, inner)                                            \
  case Long_Place::Apply_Triple +                                                             \
      (outer * Long_Place::Operator_Places + middle) * Long_Place::Operator_Places + inner: { \
    std::int64_t l, r, third;                                                                 \
    OVX_LONG_READ(step->Known, l);                                                            \
    OVX_LONG_READ(static_cast<std::int32_t>(step->Value), r);                                 \
    OVX_LONG_READ(static_cast<std::int32_t>(step->Value >> 32), third);                       \
    const std::int64_t pair = Long_Operation(inner, l, r);                                    \
    if (pair != static_cast<std::int32_t>(pair)) return false;                                \
    const std::int64_t joined = Long_Operation(middle, pair, third);                          \
    if (joined != static_cast<std::int32_t>(joined)) return false;                            \
    top = Long_Operation(outer, top, joined);                                                 \
    break;                                                                                    \
  }

#define OVX_LONG_TRIPLE_CASES(outer) \
  OVX_LONG_TRIPLE_CASE(outer, 0, 0)  \
  OVX_LONG_TRIPLE_CASE(outer, 0, 1)  \
  OVX_LONG_TRIPLE_CASE(outer, 0, 2)  \
  OVX_LONG_TRIPLE_CASE(outer, 1, 0)  \
  OVX_LONG_TRIPLE_CASE(outer, 1, 1)  \
  OVX_LONG_TRIPLE_CASE(outer, 1, 2)  \
  OVX_LONG_TRIPLE_CASE(outer, 2, 0)  \
  OVX_LONG_TRIPLE_CASE(outer, 2, 1)  \
  OVX_LONG_TRIPLE_CASE(outer, 2, 2)

// The steps are taken by their place among the whole-number steps; End
// stops.
[[gnu::noinline]] bool TFormula_Program::m_run_long_steps(const TFormula_Variable_List& variables,
                                                          std::int32_t& result) const {
  std::int64_t values[Max_Stack + 1];
  values[0] = 0;
  int below = 1;
  const TLong_Step* step = m_long_steps.data();
  std::int64_t top = step->Value;
  if (step->Target == Long_Place::Push_Variable) OVX_LONG_READ(step->Known, top);
  for (;;) {
    switch ((++step)->Target) {
      case Long_Place::End:
        result = static_cast<std::int32_t>(top);
        return true;
      case Long_Place::Push_Number:
        values[below++] = top;
        top = step->Value;
        break;
      case Long_Place::Push_Variable:
        values[below++] = top;
        OVX_LONG_READ(step->Known, top);
        break;
      case Long_Place::Drop:
        top = values[--below];
        break;
        OVX_LONG_APPLY_CASES(0)
        OVX_LONG_APPLY_CASES(1)
        OVX_LONG_APPLY_CASES(2)
        OVX_LONG_PAIR_CASE(0, 0)
        OVX_LONG_PAIR_CASE(0, 1)
        OVX_LONG_PAIR_CASE(0, 2)
        OVX_LONG_PAIR_CASE(1, 0)
        OVX_LONG_PAIR_CASE(1, 1)
        OVX_LONG_PAIR_CASE(1, 2)
        OVX_LONG_PAIR_CASE(2, 0)
        OVX_LONG_PAIR_CASE(2, 1)
        OVX_LONG_PAIR_CASE(2, 2)
        OVX_LONG_TRIPLE_CASES(0)
        OVX_LONG_TRIPLE_CASES(1)
        OVX_LONG_TRIPLE_CASES(2)
      case Long_Place::Multiply_Add:
        top *= step->Value;
        if (top != static_cast<std::int32_t>(top)) return false;
        top += step->Known;
        break;
      default:
        __builtin_unreachable();
    }
    if (top != static_cast<std::int32_t>(top)) return false;
  }
}

#undef OVX_LONG_TRIPLE_CASES
#undef OVX_LONG_TRIPLE_CASE
#undef OVX_LONG_PAIR_CASE
#undef OVX_LONG_APPLY_CASES

namespace {

// An operator at its place applied in 32 bits; false when the exact result
// leaves the 32-bit range, which the processor's overflow flag tells.
[[gnu::always_inline]] inline bool Long_Result(int place, std::int32_t l, std::int32_t r,
                                               std::int32_t& result) {
  const bool overflow = place == 0   ? __builtin_add_overflow(l, r, &result)
                        : place == 1 ? __builtin_sub_overflow(l, r, &result)
                                     : __builtin_mul_overflow(l, r, &result);
  return !overflow;
}

}  // namespace

// The shapes take the same operators in the same order as the steps, each
// result checked against the 32-bit range as the steps check it. The
// variables a shape reads are tested all at once: unless each holds a long
// set since the list was last emptied, the shape does not serve.
#define OVX_SHAPE_READ_1                                                           \
  const std::uint64_t w0 = variables.Untagged_Word(shape.Known[0], shape.Bits[0]); \
  std::uint64_t words = w0
#define OVX_SHAPE_READ_2                                                           \
  OVX_SHAPE_READ_1;                                                                \
  const std::uint64_t w1 = variables.Untagged_Word(shape.Known[1], shape.Bits[1]); \
  words |= w1
#define OVX_SHAPE_READ_3                                                           \
  OVX_SHAPE_READ_2;                                                                \
  const std::uint64_t w2 = variables.Untagged_Word(shape.Known[2], shape.Bits[2]); \
  words |= w2
#define OVX_SHAPE_READ_4                                                           \
  OVX_SHAPE_READ_3;                                                                \
  const std::uint64_t w3 = variables.Untagged_Word(shape.Known[3], shape.Bits[3]); \
  words |= w3
#define OVX_SHAPE_READ(count) \
  OVX_SHAPE_READ_##count;     \
  if (!TFormula_Variable_List::Untagged_Longs(words)) return false
// The long of the n-th variable read.
#define OVX_SHAPE_LONG(n)           \
  std::int64_t {                    \
    static_cast<std::int32_t>(w##n) \
  }

#define OVX_SHAPE_ONE_CASES(place)                                                                \
  case Long_Shape::Variable_Long + place: {                                                       \
    OVX_SHAPE_READ(1);                                                                            \
    return Long_Result(place, OVX_SHAPE_LONG(0), static_cast<std::int32_t>(shape.Value), result); \
  }                                                                                               \
  case Long_Shape::Long_Variable + place: {                                                       \
    OVX_SHAPE_READ(1);                                                                            \
    return Long_Result(place, static_cast<std::int32_t>(shape.Value), OVX_SHAPE_LONG(0), result); \
  }                                                                                               \
  case Long_Shape::Two + place: {                                                                 \
    OVX_SHAPE_READ(2);                                                                            \
    return Long_Result(place, OVX_SHAPE_LONG(0), OVX_SHAPE_LONG(1), result);                      \
  }

#define OVX_SHAPE_THREE_CASE(outer, inner)                                   \
  case Long_Shape::Three + outer * 3 + inner: {                              \
    OVX_SHAPE_READ(3);                                                       \
    std::int32_t pair;                                                       \
    return Long_Result(inner, OVX_SHAPE_LONG(1), OVX_SHAPE_LONG(2), pair) && \
           Long_Result(outer, OVX_SHAPE_LONG(0), pair, result);              \
  }

#define OVX_SHAPE_FOUR_CASE(outer, middle, inner)                            \
  case Long_Shape::Four + (outer * 3 + middle) * 3 + inner: {                \
    OVX_SHAPE_READ(4);                                                       \
    std::int32_t pair, joined;                                               \
    return Long_Result(inner, OVX_SHAPE_LONG(1), OVX_SHAPE_LONG(2), pair) && \
           Long_Result(middle, pair, OVX_SHAPE_LONG(3), joined) &&           \
           Long_Result(outer, OVX_SHAPE_LONG(0), joined, result);            \
  }

#define OVX_SHAPE_THREE_CASES(outer) \
  OVX_SHAPE_THREE_CASE(outer, 0)     \
  OVX_SHAPE_THREE_CASE(outer, 1)     \
  OVX_SHAPE_THREE_CASE(outer, 2)

#define OVX_SHAPE_FOUR_CASES(outer, middle) \
  OVX_SHAPE_FOUR_CASE(outer, middle, 0)     \
  OVX_SHAPE_FOUR_CASE(outer, middle, 1)     \
  OVX_SHAPE_FOUR_CASE(outer, middle, 2)

// The line keeps its list's known names the ones Compile gave, so that
// every index a shape reads is in range. `kind` is the shape's.
[[gnu::always_inline]] inline bool TFormula_Program::m_run_shape(
    std::uint8_t kind, const TFormula_Variable_List& variables, std::int32_t& result) const {
  const TLong_Shape& shape = m_shape;
  switch (kind) {
    case Long_Shape::None:
    case Long_Shape::Steps:
      return false;
    case Long_Shape::Constant:
      result = static_cast<std::int32_t>(shape.Value);
      return true;
    case Long_Shape::Variable: {
      OVX_SHAPE_READ(1);
      result = static_cast<std::int32_t>(OVX_SHAPE_LONG(0));
      return true;
    }
    case Long_Shape::Multiply_Add: {
      OVX_SHAPE_READ(1);
      std::int32_t product;
      return Long_Result(2, OVX_SHAPE_LONG(0), static_cast<std::int32_t>(shape.Value), product) &&
             Long_Result(0, product, static_cast<std::int32_t>(shape.Addend), result);
    }
      OVX_SHAPE_ONE_CASES(0)
      OVX_SHAPE_ONE_CASES(1)
      OVX_SHAPE_ONE_CASES(2)
      OVX_SHAPE_THREE_CASES(0)
      OVX_SHAPE_THREE_CASES(1)
      OVX_SHAPE_THREE_CASES(2)
      OVX_SHAPE_FOUR_CASES(0, 0)
      OVX_SHAPE_FOUR_CASES(0, 1)
      OVX_SHAPE_FOUR_CASES(0, 2)
      OVX_SHAPE_FOUR_CASES(1, 0)
      OVX_SHAPE_FOUR_CASES(1, 1)
      OVX_SHAPE_FOUR_CASES(1, 2)
      OVX_SHAPE_FOUR_CASES(2, 0)
      OVX_SHAPE_FOUR_CASES(2, 1)
      OVX_SHAPE_FOUR_CASES(2, 2)
    default:
      __builtin_unreachable();
  }
}

bool TFormula_Program::Run_Long_Shape(const TFormula_Variable_List& variables,
                                      std::int32_t& result) const {
  return m_run_shape(m_shape.Kind, variables, result);
}

template <std::uint8_t Kind>
[[gnu::always_inline]] inline bool TFormula_Program::Run_Shape(
    const TFormula_Variable_List& variables, std::int32_t& result) const {
  return m_run_shape(Kind, variables, result);
}

#undef OVX_SHAPE_FOUR_CASES
#undef OVX_SHAPE_THREE_CASES
#undef OVX_SHAPE_FOUR_CASE
#undef OVX_SHAPE_THREE_CASE
#undef OVX_SHAPE_ONE_CASES
#undef OVX_SHAPE_LONG
#undef OVX_SHAPE_READ
#undef OVX_LONG_READ

bool TFormula_Program::Run_Longs(const TFormula_Variable_List& variables,
                                 std::int32_t& result) const {
  if (m_shape.Kind == Long_Shape::None || variables.Known_Count() < m_known_count) return false;
  if (m_shape.Kind == Long_Shape::Steps) return m_run_long_steps(variables, result);
  return Run_Long_Shape(variables, result);
}

// ---- The compiled path of a line ----

bool TFormula_Line::m_evaluate_long(std::int32_t& whole) {
  if (Debug_Flags[Log_Switch] || !m_program.Run_Longs(m_variables, whole)) return false;
  m_variables.Clear();
  m_objects.Clear();
  return true;
}

// After m_evaluate_long did not serve.
[[gnu::noinline]] bool TFormula_Line::m_evaluate_number(TFormula_Number& number) {
  if (Debug_Flags[Log_Switch] || !m_program.Run(m_variables, number)) return false;
  m_variables.Clear();
  m_objects.Clear();
  return true;
}

// The two callers that hot loops use take the shapes in with them, each
// kind along a path of its own. A program with a shape reads no more than
// a few names, whose variables are emptied at once.
template <std::uint8_t Kind>
double TFormula_Line::m_shape_real(TFormula_Line& line) {
  std::int32_t whole;
  if (Debug_Flags[Log_Switch] || !line.m_program.Run_Shape<Kind>(line.m_variables, whole))
    return m_real_after_shape(line);
  line.m_variables.Clear_Few();
  if (!line.m_objects.Is_Empty()) return line.m_finish_clearing(whole);
  return whole;
}

[[gnu::noinline]] double TFormula_Line::m_real_after_shape(TFormula_Line& line) {
  std::int32_t whole;
  if (line.m_evaluate_long(whole)) return whole;
  TFormula_Number number;
  return line.m_evaluate_number(number) ? number.As_Real() : line.m_tree_real();
}

template <std::uint8_t Kind>
bool TFormula_Line::m_shape_boolean(TFormula_Line& line) {
  std::int32_t whole;
  if (Debug_Flags[Log_Switch] || !line.m_program.Run_Shape<Kind>(line.m_variables, whole))
    return m_boolean_after_shape(line);
  line.m_variables.Clear_Few();
  if (!line.m_objects.Is_Empty()) return line.m_finish_clearing(whole) != 0;
  return whole != 0;
}

[[gnu::noinline]] bool TFormula_Line::m_boolean_after_shape(TFormula_Line& line) {
  std::int32_t whole;
  if (line.m_evaluate_long(whole)) return whole != 0;
  TFormula_Number number;
  return line.m_evaluate_number(number) ? number.Long_Field() != 0 : line.m_tree_boolean();
}

void TFormula_Line::m_choose_paths() {
  static constexpr auto paths = []<std::size_t... Kinds>(std::index_sequence<Kinds...>) {
    return std::pair{std::array{&m_shape_real<static_cast<std::uint8_t>(Kinds)>...},
                     std::array{&m_shape_boolean<static_cast<std::uint8_t>(Kinds)>...}};
  }
  (std::make_index_sequence<Long_Shape::Count>());
  const std::uint8_t kind = m_program.Shape_Kind();
  m_real_path = paths.first[kind];
  m_boolean_path = paths.second[kind];
}

[[gnu::noinline]] std::int32_t TFormula_Line::m_finish_clearing(std::int32_t whole) {
  m_objects.Clear();
  return whole;
}

void TFormula_Line::Evaluate_String(std::string& text) {
  std::int32_t whole;
  TFormula_Number number;
  if (m_evaluate_long(whole) || m_evaluate_number(number))
    text.clear();
  else
    m_tree_string(text);
}

std::string TFormula_Line::Evaluate_String() {
  std::string text;
  Evaluate_String(text);
  return text;
}
