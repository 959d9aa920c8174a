#pragma once

// The words of a script source: names, numbers, texts and symbols with the
// line and column each starts at, and the failure a bad source raises.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Where a piece of the source starts: 1-based line and column.
struct TScript_Source_Position {
  int Line = 1;
  int Column = 1;
};

// A source the compiler refuses: where, and the message (a string-table text
// with its placeholders filled).
class EScript_Parse_Error : public std::runtime_error {
 public:
  EScript_Parse_Error(TScript_Source_Position position, const std::string& message)
      : std::runtime_error(message), Position(position) {}
  TScript_Source_Position Position;
};

enum class TScript_Token_Kind : std::uint8_t { Name, Integer, Real, Text, Symbol, End };

struct TScript_Token {
  TScript_Token_Kind Kind = TScript_Token_Kind::End;
  // The source text of the word; for a text, its content without quotes.
  std::string Text;
  std::int32_t Integer = 0;
  double Real = 0.0;
  TScript_Source_Position Position;

  bool Is_Symbol(const char* symbol) const {
    return Kind == TScript_Token_Kind::Symbol && Text == symbol;
  }
};

// Whether the character can start a name (a letter or "_"), or stand in one
// after its start (also a digit).
bool Is_Script_Name_Start(char c);
bool Is_Script_Name_Part(char c);

// The words of the source in order, ending with one End token. Comments run
// from "//" to the end of the line. Raises EScript_Parse_Error for a
// character that starts no word, a text not closed on its line and a whole
// number beyond the 32-bit range.
std::vector<TScript_Token> Script_Source_Tokens(const std::string& source);

// A text of the compiler's section of the string table with [Name], [Number]
// and [Text] filled.
std::string Script_Parse_Text(int entry, const std::string& name = {},
                              const std::string& number = {}, const std::string& text = {});

// Messages of the compiler: entries of its string-table section.
namespace Script_Parse_Message {
inline constexpr int Source_Unreadable = 40;
inline constexpr int Output_Unwritable = 41;
inline constexpr int Bad_Character = 42;
inline constexpr int Open_Text = 43;
inline constexpr int Number_Too_Large = 44;
inline constexpr int Expected = 45;
inline constexpr int Unknown_Name = 46;
inline constexpr int Unknown_Function = 47;
inline constexpr int Declared_Twice = 48;
inline constexpr int Too_Many_Arguments = 49;
inline constexpr int Reference_Needs_Variable = 50;
inline constexpr int Initial_Value_Type = 51;
inline constexpr int Locals_First = 52;
inline constexpr int Header_Mismatch = 53;
inline constexpr int Too_Many = 54;
inline constexpr int Expected_Expression = 55;
inline constexpr int Expected_Statement = 56;
inline constexpr int No_End = 57;
inline constexpr int Mixed_List = 58;
inline constexpr int Vector_Size = 59;
inline constexpr int Constant_Changed = 60;
inline constexpr int Usage = 61;
inline constexpr int Chained_Comparison = 62;
inline constexpr int Too_Deep = 63;
inline constexpr int End_Of_File = 64;
inline constexpr int Function_Form = 65;
inline constexpr int Procedure_Form = 66;
inline constexpr int Argument_Count = 67;
inline constexpr int Argument_Kind = 68;
inline constexpr int Assigned_Kind = 69;
inline constexpr int Reference_Built_In = 70;
inline constexpr int Reference_Interface = 71;
inline constexpr int Reference_Columns = 72;
inline constexpr int No_Reference_Section = 73;
}  // namespace Script_Parse_Message
