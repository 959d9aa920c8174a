#pragma once

// The built-in functions a formula may call: their table (numbers 1..54,
// names from the string table, fixed argument counts) and the guarded call.

#include <string>

#include "rules/Datafile_Formula_Line.h"

inline constexpr int Formula_Function_Count = 54;

// The function number whose string-table name equals the name ignoring
// letter case; 0 when none.
int Find_Formula_Function(const std::string& name);

// The fixed argument count (0..3) of function 1..54; -1 outside.
int Formula_Function_Argument_Count(int number);

// Runs function `number` over its evaluated arguments. The result starts as
// the long 0; any failure inside the function leaves the long 0.
void Call_Formula_Function(int number, const TFormula_Value* arguments, int argument_count,
                           const TFormula_Context& context, TFormula_Value& result);
