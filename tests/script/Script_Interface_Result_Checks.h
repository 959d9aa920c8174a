#pragma once

// Checks of interface results: the same type and value, and the zero value
// of a type.

#include <array>

#include "script/Script_File_Values.h"

namespace Interface_Test {

inline bool Same(const TScript_Constant& a, const TScript_Constant& b) {
  return a.Get_Type() == b.Get_Type() && a.Get_Long() == b.Get_Long() &&
         a.Get_Boolean() == b.Get_Boolean() && a.Get_String() == b.Get_String() &&
         a.Get_Real() == b.Get_Real() && a.Get_Three_Reals() == b.Get_Three_Reals();
}

// False, 0, 0.0, an empty text or three zeros, of the type.
inline bool Is_Zero(const TScript_Constant& a, std::uint8_t type) {
  return a.Get_Type() == type && a.Get_Long() == 0 && !a.Get_Boolean() && a.Get_String().empty() &&
         a.Get_Real() == 0 && a.Get_Three_Reals() == std::array<double, 3>{};
}

}  // namespace Interface_Test
