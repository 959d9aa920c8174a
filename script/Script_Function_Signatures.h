#pragma once

// The form of every built-in and interface function a script can call: the
// kind of each argument, the names the reference gives them, the kind of the
// result and a line on what it does. The compiler checks calls against it; the engine's tests check
// that it names exactly the functions the engine runs.

#include <cstdint>
#include <span>

// The kinds of arguments and results, one letter each.
namespace Script_Value_Kind {
inline constexpr char Boolean = 'B';
inline constexpr char Long = 'L';
inline constexpr char Real = 'R';
inline constexpr char String = 'S';
inline constexpr char Long_List = 'A';
inline constexpr char String_List = 'T';
inline constexpr char Single_List = 'F';
inline constexpr char Three_Reals = 'V';
// A long the function writes into the caller's variable.
inline constexpr char Out_Long = 'O';
// No result: the result cell is left as it was.
inline constexpr char None = '-';
}  // namespace Script_Value_Kind

struct TScript_Function_Signature {
  std::uint16_t Number;
  // One kind letter per argument, in order.
  const char* Arguments;
  char Result;
  // The arguments' names separated by blanks; empty when they go unnamed.
  const char* Argument_Names;
  // What the function does, in one line, for the language reference.
  const char* Meaning;
};

// In order of number.
std::span<const TScript_Function_Signature> Built_In_Function_Signatures();
std::span<const TScript_Function_Signature> Interface_Function_Signatures();
// The signature of the function of that call kind and number; nullptr when
// there is none.
const TScript_Function_Signature* Find_Script_Function_Signature(std::uint8_t call_kind,
                                                                 std::uint16_t number);
