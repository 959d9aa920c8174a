#pragma once

// The built-in library of the script language: long, real and text
// arithmetic, conversions, the script's own debug output, and long, text and
// real lists and three-real vectors. A call names a built-in function by its
// number; scripts are written with its name, the string-table entry of
// section Script_BuiltInFunctions given by Script_BuiltIn_Name_Entry.

#include <cstdint>
#include <span>

class TScript_Constant;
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
// read past those passed give their type's default. Errors (overflow,
// division by zero, a text that is no number) raise EScript_Run_Error.
bool Call_BuiltIn_Function(std::uint16_t number, TScript_Constant& result,
                           std::span<TScript_Constant* const> arguments);

// A built-in function found once by its number, for callers that run it
// often: nullptr for a number that names no function.
using TScript_BuiltIn = void (*)();
TScript_BuiltIn Script_BuiltIn_Function(std::uint16_t number);
// Runs a function found so, as Call_BuiltIn_Function does.
void Run_Script_BuiltIn(TScript_BuiltIn function, TScript_Constant& result,
                        std::span<TScript_Constant* const> arguments);
// Whether the function may change its first argument's cell: the
// increments, and the list and three-real functions.
bool Script_BuiltIn_Changes_First_Argument(std::uint16_t number);

// The long-list functions a caller that runs them often may do itself while
// the list and index are good: reading an item (list, index) and changing
// one (list, index, value). None for every other function.
enum class TScript_Quick_BuiltIn : std::uint8_t { None, Long_List_Get, Long_List_Set };
TScript_Quick_BuiltIn Script_BuiltIn_Quick_Form(std::uint16_t number);
