// Evaluating expressions: the words, strictly left-to-right evaluation and
// the fifteen operators with their type rules.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"
#include "script/Script_Formula_Operators.h"
#include "script/Script_Formula_Plan.h"

namespace {

// Evaluates expressions strictly left to right, with the result cell serving as the left operand
// of each operator in turn. Without tracing, a block runs through its prepared plan; while
// tracing, or when that plan is already running, it walks its words under the nesting guard. Both
// word loops remember the pending operator and pass each right operand to Apply_Script_Operator.
// That tries the two-longs route first and leaves other type mixes to the general rules, where
// operands of an unsuitable type mostly count as zero or nothing instead of failing.
constexpr int Unknown_Operator_Text = 5;

// A cell that holds no number counts as 0.0, so a real mixed with a text still computes.
double As_Real(const TScript_Constant& cell) {
  switch (cell.Get_Type()) {
    case Script_Type::Long:
      return cell.Get_Long();
    case Script_Type::Real:
      return cell.Get_Real();
    default:
      return 0.0;
  }
}

// Serves the right operand of a long; reals have been dealt with before, so what is turned into 0
// here are the types that are no number.
std::int32_t As_Long(const TScript_Constant& cell) {
  return cell.Get_Type() == Script_Type::Long ? cell.Get_Long() : 0;
}

// Long arithmetic in reals stops at the long bounds and otherwise drops the
// fraction.
std::int32_t Saturated_Long(double value) {
  // The bounds come before the cast because converting a double outside the range of the integer
  // is undefined. NaN fails both comparisons and therefore needs its own test.
  if (value > Script_Long_Ceiling) return std::int32_t(Script_Long_Ceiling);
  if (value < -Script_Long_Ceiling) return -std::int32_t(Script_Long_Ceiling);
  if (std::isnan(value)) return 0;
  return std::int32_t(std::trunc(value));
}

// The two texts compared with letters A..Z taken as lower case: below 0,
// 0 or above 0.
int Compare_Lower(const std::string& a, const std::string& b) {
  // Taking the byte as unsigned keeps values above 127 positive, so they sort after the ASCII
  // letters. Only A..Z are folded, whatever the locale.
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : int(c); };
  const std::size_t count = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int difference =
        lower(static_cast<unsigned char>(a[i])) - lower(static_cast<unsigned char>(b[i]));
    if (difference != 0) return difference;
  }
  // Lengths decide only when the common part is equal: "abc" comes before "abcd", but "b" comes
  // after "abcd".
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

double Real_Operation(std::uint16_t code, double a, double b) {
  switch (code) {
    case Script_Operator::Add:
      return a + b;
    case Script_Operator::Subtract:
      return a - b;
    case Script_Operator::Divide:
      return b == 0.0 ? 0.0 : a / b;
    case Script_Operator::Multiply:
      return a * b;
    // Every code but the four above ends up as a power, so callers check that the code is
    // arithmetic first.
    default:
      return Script_Power(a, b);
  }
}

}  // namespace

double Script_Power(double base, double exponent) {
  if (exponent == 0.0) return 1.0;
  if (base == 0.0 && exponent > 0.0) return 0.0;
  // The size limit also keeps the cast to 64 bits below in range. A fractional exponent of a
  // negative base gives NaN through the logarithm.
  if (exponent != std::trunc(exponent) || std::fabs(exponent) > 1e18)
    return std::exp(exponent * std::log(base));
  // A whole exponent by multiplying, squaring as it goes.
  auto n = static_cast<std::uint64_t>(std::fabs(exponent));
  double power = 1.0;
  double factor = base;
  // Each bit of the exponent decides whether the current square is multiplied in. For 3 ^ 5
  // (binary 101) power becomes 3, factor goes 9, then 81, and the last bit gives 3 * 81 = 243.
  while (n > 0) {
    if (n & 1u) power *= factor;
    factor *= factor;
    n >>= 1;
  }
  return exponent < 0.0 ? 1.0 / power : power;
}

// The logical operators read both sides as booleans and come first; for the comparisons the type
// of the left operand alone picks the rule.
bool Compare_Script_Values(std::uint16_t code, const TScript_Constant& left,
                           const TScript_Constant& right) {
  switch (code) {
    case Script_Operator::And:
      return left.Get_Boolean() && right.Get_Boolean();
    case Script_Operator::Or:
      return left.Get_Boolean() || right.Get_Boolean();
    case Script_Operator::Xor:
      return left.Get_Boolean() != right.Get_Boolean();
    // Only the right operand counts, so the left one may hold anything.
    case Script_Operator::Not:
      return !right.Get_Boolean();
    default:
      break;
  }
  switch (left.Get_Type()) {
    case Script_Type::String:
      // The outcome of the text comparison is held against 0, so texts share the ordering helper
      // with numbers: "Abc" and "aBC" give 0 and count as equal.
      return Compare_Script_Order(code, Compare_Lower(left.Get_String(), right.Get_String()), 0);
    // Two longs are compared as they are; otherwise both sides become reals, and 2 < 2.5 holds.
    case Script_Type::Long:
      if (right.Get_Type() == Script_Type::Long)
        return Compare_Script_Order(code, left.Get_Long(), right.Get_Long());
      return Compare_Script_Order(code, As_Real(left), As_Real(right));
    case Script_Type::Real:
      return Compare_Script_Order(code, As_Real(left), As_Real(right));
    default:
      return false;
  }
}

namespace {

// The operators on other values than two longs.
void Apply_Other_Operator(std::uint16_t code, const TScript_Constant& left,
                          const TScript_Constant& right, TScript_Constant& result) {
  // The range test relies on the logical and comparison codes lying together, from And to
  // Less_Equal.
  if (code >= Script_Operator::And && code <= Script_Operator::Less_Equal) {
    result.Set_Boolean(Compare_Script_Values(code, left, right));
    return;
  }
  const bool arithmetic = code >= Script_Operator::Add && code <= Script_Operator::Power;
  // One real makes the arithmetic real, with a non-number as 0.0: "abc" + 1.5 gives 1.5. Any other
  // code leaves the result cell untouched.
  if (left.Get_Type() == Script_Type::Real || right.Get_Type() == Script_Type::Real) {
    if (arithmetic) result.Set_Real(Real_Operation(code, As_Real(left), As_Real(right)));
    return;
  }
  switch (left.Get_Type()) {
    case Script_Type::String:
      // A right operand that is no text adds nothing, so "a" + 5 stays "a". Other arithmetic on a
      // text falls through to the end and yields the left operand.
      if (code == Script_Operator::Add) {
        static const std::string nothing;
        const std::string& tail =
            right.Get_Type() == Script_Type::String ? right.Get_String() : nothing;
        Check_Script_Text_Length(left.Get_String().size() + tail.size());
        // In an expression the result is the left operand: the text grows in place.
        if (&result == &left) {
          result.Append_String(tail);
        } else {
          // The joined text is complete before the result is written, so the result may also be
          // the right operand's cell.
          result.Set_String(left.Get_String() + tail);
        }
        return;
      }
      break;
    case Script_Type::Long:
      // Dividing a long gives a real, not a long. A right operand that is no long counts as
      // divisor 0, and the answer is then 0.0.
      if (code == Script_Operator::Divide) {
        const std::int32_t divisor = As_Long(right);
        result.Set_Real(divisor == 0 ? 0.0 : double(left.Get_Long()) / divisor);
        return;
      }
      if (arithmetic) {
        // Computing in reals lets a result pass the long range and be cut to the bound afterwards
        // instead of wrapping around.
        result.Set_Long(Saturated_Long(Real_Operation(code, left.Get_Long(), As_Long(right))));
        return;
      }
      break;
    default:
      return;
  }
  // Operators that a text or long on the left does not take give the left operand unchanged; when
  // both are one cell it is already in place.
  if (&result != &left) result.Assign(left);
}

}  // namespace

// The result may be the left operand's own cell, which is how expressions accumulate. When the
// long route declines, the general rules decide.
void Apply_Script_Operator(std::uint16_t code, const TScript_Constant& left,
                           const TScript_Constant& right, TScript_Constant& result) {
  if (left.Get_Type() == Script_Type::Long && right.Get_Type() == Script_Type::Long &&
      Apply_Script_Long_Operator(code, left.Get_Long(), right.Get_Long(), result))
    return;
  Apply_Other_Operator(code, left, right, result);
}

// Words

std::string TScript_Formula_Word_Block::Get_Text(int debug_level, const TScript_File& file) const {
  return Block ? Block->Get_Text(debug_level, file) : std::string();
}

// A word without a block fails and leaves the cell as it was.
bool TScript_Formula_Word_Block::Evaluate(TScript_File& file, int indent, TScript_Constant& cell) {
  return Block && Block->Evaluate(file, indent, cell);
}

std::string TScript_Formula_Word_Operator::Get_Text(int /*debug_level*/,
                                                    const TScript_File& /*file*/) const {
  // The index works only while the arithmetic codes run from 1 in exactly this order.
  static const char* const symbols[] = {"+", "-", "/", "*", "^"};
  if (Operator_Code >= Script_Operator::Add && Operator_Code <= Script_Operator::Power)
    return symbols[Operator_Code - 1];
  if (Operator_Code >= Script_Operator::And && Operator_Code <= Script_Operator::Not)
    return Main_Strings_Text(Sec::Script_Formula_Word_Operator, Operator_Code - 5);
  static const char* const comparisons[] = {"=", "<>", ">", ">=", "<", "<="};
  if (Operator_Code >= Script_Operator::Equal && Operator_Code <= Script_Operator::Less_Equal)
    return comparisons[Operator_Code - Script_Operator::Equal];
  return Main_Strings_Text(Sec::Script_Formula_Word_Operator, Unknown_Operator_Text);
}

// An operator has no value of its own. The loops pick operators out by kind before evaluating, so
// this is reached when a block's single word is an operator, and the block then fails.
bool TScript_Formula_Word_Operator::Evaluate(TScript_File& /*file*/, int /*indent*/,
                                             TScript_Constant& /*cell*/) {
  return false;
}

std::string TScript_Formula_Word_Constant::Get_Text(int debug_level,
                                                    const TScript_File& /*file*/) const {
  return Value.Get_Text(debug_level);
}

bool TScript_Formula_Word_Constant::Evaluate(TScript_File& /*file*/, int /*indent*/,
                                             TScript_Constant& cell) {
  // The cell gets a copy because operators change it in place; the literal must be the same at the
  // next evaluation.
  cell.Assign(Value);
  return true;
}

std::string TScript_Formula_Word_Variable::Get_Text(int debug_level,
                                                    const TScript_File& file) const {
  return Variable ? Variable->Get_Text(debug_level, file) : std::string();
}

bool TScript_Formula_Word_Variable::Evaluate(TScript_File& file, int /*indent*/,
                                             TScript_Constant& cell) {
  return Variable && Variable->Get_Value(file, cell);
}

std::string TScript_Formula_Word_Function::Get_Text(int debug_level,
                                                    const TScript_File& file) const {
  return Call ? Call->Get_Text(debug_level, file) : std::string();
}

bool TScript_Formula_Word_Function::Evaluate(TScript_File& file, int indent,
                                             TScript_Constant& cell) {
  return Call && Call->Execute_Call(file, indent, cell);
}

// TScript_Formula_Block

namespace {

// The words of an expression without debug lines. A constant or variable
// operand is read where it lies instead of being copied into the temporary;
// an operand that fails leaves the previous right operand in place, as it
// would in the temporary.
bool Evaluate_Quietly(TScript_File& file, int indent, const TScript_Formula_Block& block,
                      TScript_Node_Cell& own, TScript_Constant& result) {
  TScript_Temporary temporary(own);
  const TScript_Constant* right = nullptr;
  bool done = false;
  bool operator_seen = false;
  std::uint16_t pending = 0;
  for (const auto& word : block.Words) {
    if (word->Get_Word_Kind() == Script_Word::Operator) {
      // The latest operator wins and stays pending after use: 1 + 2 3 adds twice and gives 6.
      pending = static_cast<const TScript_Formula_Word_Operator&>(*word).Operator_Code;
      // After a leading operator such as "not", the first operand is already a right one, and the
      // result cell's earlier content stands as the left.
      operator_seen = true;
    } else if (!operator_seen) {
      const TScript_Constant* operand = Script_Operand_Cell(file, *word);
      if (operand) {
        result.Assign(*operand);
        done = true;
      } else {
        done = word->Evaluate(file, indent, result);
      }
    } else {
      const TScript_Constant* operand = Script_Operand_Cell(file, *word);
      if (!operand) {
        TScript_Constant& cell = temporary.Get();
        // Loading the previous right operand first matters when the word fails without writing: in
        // 1 + a + f() with a = 2 and f failing that way, 2 is added again, giving 5.
        if (right && right != &cell) cell.Assign(*right);
        word->Evaluate(file, indent, cell);
        operand = &cell;
      }
      right = operand;
      // There is no precedence, since each step overwrites the left operand: 2 + 3 * 4 gives 20.
      Apply_Script_Operator(pending, result, *operand, result);
      // Once an operator has been applied the block succeeds, even if one of its operands failed.
      done = true;
    }
  }
  return done;
}

}  // namespace

bool TScript_Formula_Block::Evaluate(TScript_File& file, int indent, TScript_Constant& result) {
  if (!file.Tracing()) {
    TScript_Formula_Plan& plan = m_plan ? *m_plan : m_New_Plan();
    // A plan is busy when its expression is reached again during its own run, as in a recursive
    // script function. Its cells are then in use, so this inner evaluation goes through the words.
    if (!plan.Busy()) return plan.Run(file, indent, result);
  }
  return m_Evaluate_Words(file, indent, result);
}

bool TScript_Formula_Block::m_Evaluate_Words(TScript_File& file, int indent,
                                             TScript_Constant& result) {
  // Held until the function returns, so that blocks evaluated inside the words count as deeper.
  // The plan route above does not pass here and checks the nesting in its own steps.
  TScript_Depth_Guard depth(file);
  // One operand needs no temporary and writes no line.
  if (Words.size() == 1) return Words[0]->Evaluate(file, indent, result);
  // An empty block takes the quiet way even while tracing: it fails and writes no line.
  if (Words.empty() || !file.Tracing())
    return Evaluate_Quietly(file, indent, *this, m_temporary, result);
  return m_Evaluate_Traced(file, indent, result);
}

bool TScript_Formula_Block::m_Evaluate_Traced(TScript_File& file, int indent,
                                              TScript_Constant& result) {
  TPooled_Cell temporary;
  std::string text;
  bool done = false;
  bool operator_seen = false;
  std::uint16_t pending = 0;
  for (const auto& word : Words) {
    if (word->Get_Word_Kind() == Script_Word::Operator) {
      pending = static_cast<const TScript_Formula_Word_Operator&>(*word).Operator_Code;
      operator_seen = true;
      text += word->Get_Text(file.Debug_Level, file);
    } else if (!operator_seen) {
      // The value is put into the text at once, because the next operator overwrites the result
      // cell.
      done = word->Evaluate(file, indent, result);
      text += result.Get_Text(file.Debug_Level);
    } else {
      // A failure is ignored here as in the quiet loop, and a cell left unwritten still holds the
      // previous right operand.
      word->Evaluate(file, indent, *temporary);
      text += temporary->Get_Text(file.Debug_Level);
      Apply_Script_Operator(pending, result, *temporary, result);
      done = true;
    }
    text += ' ';
  }
  // The indent must not be negative, as it would convert to a huge count. With indent 2, the words
  // 2 + 3 give "  2 + 3  = 5", the double space coming from the blank after each word.
  text.insert(0, std::size_t(indent), ' ');
  text += " = ";
  text += result.Get_Text(file.Debug_Level);
  // The line is added after all words have run, so lines written by nested blocks and calls stand
  // before it.
  Debug_Line(file, std::move(text));
  return done;
}

std::string TScript_Formula_Block::Get_Text(int debug_level, const TScript_File& file) const {
  std::string text;
  for (const auto& word : Words) {
    text += word->Get_Text(debug_level, file);
    text += ' ';
  }
  // Trimming removes the blank after the last word; a block without words gives "()".
  return "(" + Trim_Text(text) + ")";
}

void TScript_Formula_Block::Debug_Line(TScript_File& file, std::string text) const {
  // A block without a line, or a line without a function, reports 0 for the position it lacks.
  const TScript_FunctionDef* function = Line ? Line->Function : nullptr;
  file.Add_Debug_Line(std::move(text), Line ? Line->Source_Line : 0,
                      function ? function->Source_Index : 0);
}
