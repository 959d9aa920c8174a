#include "rules/Datafile_Formula_Functions.h"

#include <cmath>
#include <limits>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Requirements.h"

namespace {

constexpr int Argument_Counts[Formula_Function_Count + 1] = {
    -1, 2, 2, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 3, 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 1, 2, 1,
    0,  1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};

// Function 22 may reach a requirement whose formula calls function 22 again;
// nesting deeper than this answers false instead of running out of stack.
constexpr int Max_Requirement_Nesting = 16;
int Requirement_Nesting = 0;

bool Fits_Long(double x) {
  return std::isfinite(x) && x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

bool Both_Longs(const TFormula_Value* a) {
  return a[0].Value_Type == Formula_Type_Long && a[1].Value_Type == Formula_Type_Long;
}

void Larger_Or_Smaller(const TFormula_Value* a, bool larger, TFormula_Value& result) {
  if (Both_Longs(a)) {
    const bool first =
        larger ? a[0].Long_Value >= a[1].Long_Value : a[0].Long_Value <= a[1].Long_Value;
    result.Set_Long(first ? a[0].Long_Value : a[1].Long_Value);
    return;
  }
  const double x = a[0].As_Real(), y = a[1].As_Real();
  result.Set_Real(larger ? std::max(x, y) : std::min(x, y));
}

void To_Long(const TFormula_Value& a, bool round, TFormula_Value& result) {
  if (a.Value_Type == Formula_Type_Long) {
    result.Set_Long(a.Long_Value);
  } else if (a.Value_Type == Formula_Type_Real) {
    const double x = round ? std::nearbyint(a.Real_Value) : std::trunc(a.Real_Value);
    result.Set_Long(Fits_Long(x) ? static_cast<std::int32_t>(x) : 0);
  }
}

void Requirement_Holds(const TFormula_Value& a, const TFormula_Context& context,
                       TFormula_Value& result) {
  const TRequirements* requirements = context.Objects.Get_Requirements();
  result.Set_Boolean(false);
  if (!requirements || Requirement_Nesting >= Max_Requirement_Nesting) return;
  ++Requirement_Nesting;
  const bool holds = requirements->Evaluate_Specific_Requirement(
      0, nullptr, a.Long_Value, context.Objects.Get_Requirements_Value());
  --Requirement_Nesting;
  result.Set_Boolean(holds);
}

void Random_Between(const TFormula_Value* a, TFormula_Value& result) {
  if (Both_Longs(a))
    result.Set_Long(Random_Integer(a[0].Long_Value, a[1].Long_Value));
  else
    result.Set_Real(Random_Real(a[0].As_Real(), a[1].As_Real()));
}

// The functions that need nothing but their arguments, the clock and the
// requirement binding. The rows that look at game objects answer their
// neutral result (the long 0) here.
void Run_Function(int number, const TFormula_Value* a, const TFormula_Context& context,
                  TFormula_Value& result) {
  switch (number) {
    case 1:
      Larger_Or_Smaller(a, true, result);
      break;
    case 2:
      Larger_Or_Smaller(a, false, result);
      break;
    case 3:
      result.Set_Real(std::trunc(a[0].As_Real()));
      break;
    case 4:
      result.Set_Real(a[0].As_Real() - std::trunc(a[0].As_Real()));
      break;
    case 5:
      To_Long(a[0], false, result);
      break;
    case 6:
      To_Long(a[0], true, result);
      break;
    case 7:
      result.Set_Real(std::exp(a[0].As_Real()));
      break;
    case 8:
      if (a[0].As_Real() > 0) result.Set_Real(std::log(a[0].As_Real()));
      break;
    case 9:
      result.Set_Real(3.141592653589793);
      break;
    case 10:
      result.Set_Real(std::pow(a[0].As_Real(), a[1].As_Real()));
      break;
    case 11:
      result.Set_Real(a[0].As_Real() * a[0].As_Real());
      break;
    case 12:
      if (a[0].As_Real() >= 0) result.Set_Real(std::sqrt(a[0].As_Real()));
      break;
    case 13:
      result = a[0].Long_Value == 1 ? a[1] : a[2];
      break;
    case 14:
      result.Set_Boolean(Compare_Text_No_Case(a[0].Text_Value, a[1].Text_Value) == 0);
      break;
    case 17:
      result.Set_Text("");
      break;
    case 19:
      result.Set_Long(Current_Game_Date);
      break;
    case 22:
      Requirement_Holds(a[0], context, result);
      break;
    case 40:
      Random_Between(a, result);
      break;
    default:
      break;
  }
}

}  // namespace

int Find_Formula_Function(const std::string& name) {
  for (int number = 1; number <= Formula_Function_Count; ++number)
    if (Compare_Text_No_Case(name,
                             Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, number)) == 0)
      return number;
  return 0;
}

int Formula_Function_Argument_Count(int number) {
  return number >= 1 && number <= Formula_Function_Count ? Argument_Counts[number] : -1;
}

void Call_Formula_Function(int number, const TFormula_Value* arguments, int argument_count,
                           const TFormula_Context& context, TFormula_Value& result) {
  result.Set_Long(0);
  if (argument_count != Formula_Function_Argument_Count(number)) return;
  try {
    Run_Function(number, arguments, context, result);
  } catch (...) {
    result.Set_Long(0);
  }
  // A calculation that left the range of numbers counts as a failure.
  if (result.Value_Type == Formula_Type_Real && !std::isfinite(result.Real_Value))
    result.Set_Long(0);
}
