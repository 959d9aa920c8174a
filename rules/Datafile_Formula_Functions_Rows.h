#pragma once

// The rows of the built-in functions that ask the empires and the galaxy,
// kept apart from the table and the arithmetic rows; only the function
// table's own files use this.

#include <cstdint>

#include "rules/Datafile_Formula_Line.h"

namespace Formula_Rows {

// Whether a row may ask ability holders once more: an ability formula may
// call a row that asks abilities whose formulas call that row again.
bool May_Ask_Abilities();

// The number of the empire in slot 21; 0 when the slot is empty.
std::uint16_t Bound_Empire_Number(const TFormula_Context& context);

// A real that fits a long, truncated; 0 otherwise.
std::int32_t Truncated_Long(double x);

// Each runs row `number` when it is one of its own and answers whether it
// was.
bool Run_Empire_Row(int number, const TFormula_Value* a, const TFormula_Context& context,
                    TFormula_Value& result);
bool Run_Galaxy_Row(int number, const TFormula_Value* a, const TFormula_Context& context,
                    TFormula_Value& result);

}  // namespace Formula_Rows
