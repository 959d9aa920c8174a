#pragma once

// The built-in library of the script language: long, real and text
// arithmetic, conversions, the script's own debug output, and long, text and
// real lists and three-real vectors. A call names a built-in function by its
// number; scripts are written with its name, the string-table entry of
// section Script_BuiltInFunctions given by Script_BuiltIn_Name_Entry.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "script/Script_File_Values.h"

class TScript_File;

// Number of built-in functions; their names are entries 1..this.
int Script_BuiltIn_Count();
// The number of the built-in function named by entry n; 0 outside the names.
std::uint16_t Script_BuiltIn_Number(int entry);
// The name entry of a built-in function number; 0 when there is no such
// function.
int Script_BuiltIn_Name_Entry(std::uint16_t number);

// The file whose debug lines the functions write, for the length of a run.
void Set_BuiltIn_Frame_File(TScript_File* file);
void Clear_BuiltIn_Frame_File();

// Runs the built-in function with the argument cells (by-reference ones are
// the caller's variable cells) and the result cell. False for a number that
// names no function; true otherwise, whatever the function did. Arguments
// read past those passed give their type's default, and an argument of
// another type the cell's field of the type read (a long read as a real
// gives its value); a script's call never gets here so, as its node and
// plan check the arguments against the function's form first
// (Script_BuiltIn_Misfit). Errors (overflow, division by zero, a text that
// is no number) raise EScript_Run_Error.
bool Call_BuiltIn_Function(std::uint16_t number, TScript_Constant& result,
                           std::span<TScript_Constant* const> arguments);

// A built-in function found once by its number, for callers that run it
// often: nullptr for a number that names no function.
using TScript_BuiltIn = void (*)();
TScript_BuiltIn Script_BuiltIn_Function(std::uint16_t number);
// Runs a function found so, as Call_BuiltIn_Function does.
void Run_Script_BuiltIn(TScript_BuiltIn function, TScript_Constant& result,
                        std::span<TScript_Constant* const> arguments);
// What a built-in function reads, from its signature: how many arguments,
// and for each a bit per cell type (Script_Type) it takes there; a long is
// taken where a real is read.
inline constexpr std::size_t Script_BuiltIn_Most_Arguments = 5;
struct TScript_BuiltIn_Form {
  std::uint8_t Count = 0;
  std::array<std::uint16_t, Script_BuiltIn_Most_Arguments> Types{};
};
// The form of the function of that number; one of no arguments for a
// number that names no function.
const TScript_BuiltIn_Form& Script_BuiltIn_Form(std::uint16_t number);
// The first argument (1-based) the form reads that is missing or of a type
// it does not take; 0 when all fit.
inline std::size_t Script_BuiltIn_Misfit(const TScript_BuiltIn_Form& form,
                                         std::span<TScript_Constant* const> arguments) {
  for (std::size_t i = 0; i < form.Count; ++i) {
    const TScript_Constant* cell = i < arguments.size() ? arguments[i] : nullptr;
    if (!cell || !((form.Types[i] >> cell->Get_Type()) & 1u)) return i + 1;
  }
  return 0;
}

// Whether the function may change its first argument's cell: the
// increments, and the list and three-real functions.
bool Script_BuiltIn_Changes_First_Argument(std::uint16_t number);

// The long-list functions a caller that runs them often may do itself while
// the list and index are good: reading an item (list, index) and changing
// one (list, index, value). None for every other function.
enum class TScript_Quick_BuiltIn : std::uint8_t { None, Long_List_Get, Long_List_Set };
TScript_Quick_BuiltIn Script_BuiltIn_Quick_Form(std::uint16_t number);
