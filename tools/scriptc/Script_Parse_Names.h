#pragma once

// The names a script source may use besides its own: the built-in functions,
// the interface functions into the game and the predefined constants, each
// as the string table words it, with the number the compiled file stores.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Keywords of the source language: entries of the compiler's string-table
// section.
namespace Script_Keyword {
inline constexpr int Program = 3;
inline constexpr int Function = 4;
inline constexpr int Declare = 5;
inline constexpr int Var = 6;
inline constexpr int Ref = 7;
inline constexpr int If = 8;
inline constexpr int Then = 9;
inline constexpr int Elsif = 10;
inline constexpr int Else = 11;
inline constexpr int End = 12;
inline constexpr int Loop = 13;
inline constexpr int Exit = 14;
inline constexpr int When = 15;
inline constexpr int While = 16;
inline constexpr int Do = 17;
inline constexpr int For = 18;
inline constexpr int To = 19;
inline constexpr int Case = 20;
inline constexpr int Is = 21;
inline constexpr int Result = 22;
inline constexpr int True = 23;
inline constexpr int False = 24;
inline constexpr int And = 25;
inline constexpr int Or = 26;
inline constexpr int Xor = 27;
inline constexpr int Not = 28;
// The value types 2 to 9 in order.
inline constexpr int First_Type = 29;
inline constexpr int Last_Type = 36;
}  // namespace Script_Keyword

// A function the game provides: its call kind (built-in or interface) and
// number.
struct TScript_Library_Function {
  std::uint8_t Call_Kind = 0;
  std::uint16_t Number = 0;
};

// Every name of the string table's sections at the time it is built, looked
// up ignoring letter case. Entries that are no name of the language (empty,
// holding blanks or brackets, or a keyword) are left out; of two equal names
// the first one counts.
class TScript_Parse_Names {
 public:
  TScript_Parse_Names();

  // The keyword whose text the name is (ignoring letter case); 0 when none.
  int Keyword(const std::string& name) const;
  const std::string& Keyword_Text(int keyword) const;
  // A built-in or interface function; nullptr when the name is neither.
  const TScript_Library_Function* Function(const std::string& name) const;
  // The number of the predefined declaration; 0 when the name is none.
  std::uint16_t Constant(const std::string& name) const;
  // The name a script calls the function of that call kind and number by;
  // empty when it has none.
  std::string Function_Name(std::uint8_t call_kind, std::uint16_t number) const;

 private:
  std::map<std::string, int> m_keywords;
  std::map<std::string, TScript_Library_Function> m_functions;
  std::map<std::string, std::uint16_t> m_constants;
  std::map<std::pair<std::uint8_t, std::uint16_t>, std::string> m_function_names;
};

// Whether the text can be written as a name in a source: a letter or "_",
// then letters, digits and "_".
bool Is_Script_Name(const std::string& text);
