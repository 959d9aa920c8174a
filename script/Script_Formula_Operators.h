#pragma once

// The operators' commonest cases, inline for the loops that evaluate
// expressions: whole-number arithmetic and comparisons of two longs, and the
// Boolean operators. Apply_Script_Operator handles every case.

#include <cstdint>

#include "script/Script_File_Expressions.h"

// Long arithmetic never overflows: it stops at plus or minus two thousand
// million.
inline constexpr double Script_Long_Ceiling = 2000000000.0;

// A whole-number result held within those bounds.
[[gnu::always_inline]] inline std::int32_t Clamped_Script_Long(std::int64_t value) {
  constexpr auto ceiling = std::int64_t(Script_Long_Ceiling);
  return std::int32_t(value > ceiling ? ceiling : value < -ceiling ? -ceiling : value);
}

template <typename T>
[[gnu::always_inline]] inline bool Compare_Script_Order(std::uint16_t code, const T& a,
                                                        const T& b) {
  switch (code) {
    case Script_Operator::Equal:
      return a == b;
    case Script_Operator::Not_Equal:
      return a != b;
    case Script_Operator::Greater:
      return a > b;
    case Script_Operator::Greater_Equal:
      return a >= b;
    case Script_Operator::Less:
      return a < b;
    case Script_Operator::Less_Equal:
      return a <= b;
    default:
      return false;
  }
}

// The commonest operators on two longs, computed in whole numbers with the
// result the general rules give; false for the other operators.
[[gnu::always_inline]] inline bool Apply_Script_Long_Operator(std::uint16_t code, std::int32_t a,
                                                              std::int32_t b,
                                                              TScript_Constant& result) {
  switch (code) {
    case Script_Operator::Add:
      result.Renew_Long(Clamped_Script_Long(std::int64_t(a) + b));
      return true;
    case Script_Operator::Subtract:
      result.Renew_Long(Clamped_Script_Long(std::int64_t(a) - b));
      return true;
    case Script_Operator::Multiply:
      result.Renew_Long(Clamped_Script_Long(std::int64_t(a) * b));
      return true;
    // Each comparison a case of its own, so that one jump reaches it.
    case Script_Operator::Equal:
      result.Renew_Boolean(a == b);
      return true;
    case Script_Operator::Not_Equal:
      result.Renew_Boolean(a != b);
      return true;
    case Script_Operator::Greater:
      result.Renew_Boolean(a > b);
      return true;
    case Script_Operator::Greater_Equal:
      result.Renew_Boolean(a >= b);
      return true;
    case Script_Operator::Less:
      result.Renew_Boolean(a < b);
      return true;
    case Script_Operator::Less_Equal:
      result.Renew_Boolean(a <= b);
      return true;
    default:
      return false;
  }
}

// The Boolean operators take the Boolean fields of any two values.
[[gnu::always_inline]] inline bool Apply_Script_Logic_Operator(std::uint16_t code, bool a, bool b,
                                                               TScript_Constant& result) {
  switch (code) {
    case Script_Operator::And:
      result.Renew_Boolean(a && b);
      return true;
    case Script_Operator::Or:
      result.Renew_Boolean(a || b);
      return true;
    case Script_Operator::Xor:
      result.Renew_Boolean(a != b);
      return true;
    case Script_Operator::Not:
      result.Renew_Boolean(!b);
      return true;
    default:
      return false;
  }
}

// Apply_Script_Operator with its commonest cases inline.
[[gnu::always_inline]] inline void Apply_Script_Operator_Inline(std::uint16_t code,
                                                                const TScript_Constant& left,
                                                                const TScript_Constant& right,
                                                                TScript_Constant& result) {
  if (left.Get_Type() == Script_Type::Long && right.Get_Type() == Script_Type::Long) {
    if (Apply_Script_Long_Operator(code, left.Get_Long(), right.Get_Long(), result)) return;
  } else if (Apply_Script_Logic_Operator(code, left.Get_Boolean(), right.Get_Boolean(), result)) {
    return;
  }
  Apply_Script_Operator(code, left, right, result);
}

// The truth of a condition's value: a Boolean's own, a long or real above 0;
// false when the value has none.
inline bool Script_Truth(const TScript_Constant& value, bool& truth) {
  switch (value.Get_Type()) {
    case Script_Type::Boolean:
      truth = value.Get_Boolean();
      return true;
    case Script_Type::Long:
      truth = value.Get_Long() > 0;
      return true;
    case Script_Type::Real:
      truth = value.Get_Real() > 0.0;
      return true;
    default:
      return false;
  }
}
