// The kinds of values a source shows before a run, and the forms of the
// built-in and interface functions in the language's words.

#include "tools/scriptc/Script_Parse_Checks.h"

#include <array>
#include <cstring>
#include <sstream>

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File_Code.h"
#include "script/Script_File_Expressions.h"
#include "script/Script_InterfaceFunctions.h"
#include "tools/scriptc/Script_Parse_Lexer.h"
#include "tools/scriptc/Script_Parse_Names.h"

namespace {

namespace Kind = Script_Value_Kind;

// The kind of each value type from Boolean on, in the order of the type
// keywords.
constexpr std::array<char, 8> Type_Kinds{Kind::Boolean,     Kind::String,     Kind::Long,
                                         Kind::Real,        Kind::Long_List,  Kind::String_List,
                                         Kind::Three_Reals, Kind::Single_List};

// The scope chooses where a variable is looked up: the function's own lists, the globals for any
// other value below Scope_First_Predefined, and the predefined constants from there on.
constexpr std::uint8_t Scope_Function = 1;
constexpr std::uint8_t Scope_First_Predefined = 4;
constexpr std::uint8_t Kind_Parameter = 1;
// The two game-mode switches are the last predefined constants and the
// only ones that are not longs.
constexpr std::size_t Predefined_Switch_Count = 2;

// Finds the declaration a variable refers to. Function and declaration indexes count from 1, so
// Function_Index 3 picks Functions[2]; 0 or an index past the end gives null, which
// Script_Variable_Kind turns into kind 0.
const TScript_VarDeclaration* Declaration_Of(const TScript_Variable& variable,
                                             const TScript_File& program) {
  const std::size_t index = variable.Declaration_Index;
  const TScript_Declaration_List* list = nullptr;
  if (variable.Scope == Scope_Function) {
    if (variable.Function_Index == 0 || variable.Function_Index > program.Functions.size())
      return nullptr;
    const TScript_FunctionDef& function = *program.Functions[variable.Function_Index - 1u];
    // Parameters and locals are numbered separately, each from 1, so the same Declaration_Index
    // means different variables depending on Kind.
    list = variable.Kind == Kind_Parameter ? &function.Header.Parameters : &function.Locals;
  } else {
    list = &program.Globals;
  }
  return index >= 1 && index <= list->size() ? (*list)[index - 1].get() : nullptr;
}

// The header of a function the program defines or declares itself. Null for other call kinds and
// for an index outside 1 to the list's size.
const TScript_FunctionHeaderDef* Own_Header(const TScript_CodeCall& call,
                                            const TScript_File& program) {
  const std::size_t index = call.Function_Index;
  if (call.Call_Kind == Script_Call::Own_Function && index >= 1 &&
      index <= program.Functions.size())
    return &program.Functions[index - 1]->Header;
  if (call.Call_Kind == Script_Call::Declared_Header && index >= 1 &&
      index <= program.Headers.size())
    return program.Headers[index - 1].Header.get();
  return nullptr;
}

// Looks in the signature table first and falls back to the program's own headers. A call without a
// result gives 0, the same answer as a call that cannot be found, so callers cannot tell the two
// apart.
char Call_Kind(const TScript_CodeCall& call, const TScript_File& program) {
  if (const TScript_Function_Signature* signature =
          Find_Script_Function_Signature(call.Call_Kind, call.Function_Number))
    return signature->Result == Kind::None ? 0 : signature->Result;
  const TScript_FunctionHeaderDef* header = Own_Header(call, program);
  return header && header->Result ? Script_Type_Kind(header->Result->Value_Type) : 0;
}

}  // namespace

const std::string& Script_Kind_Word(char kind) {
  static const std::string none;
  // Out_Long has no entry in Type_Kinds, so it is looked up as a plain long; Script_Function_Form
  // adds the ref keyword itself.
  const char plain = kind == Kind::Out_Long ? Kind::Long : kind;
  for (std::size_t i = 0; i < Type_Kinds.size(); ++i)
    if (Type_Kinds[i] == plain)
      return Main_Strings_Text(Sec::Script_Parse, Script_Keyword::First_Type + int(i));
  return none;
}

char Script_Variable_Kind(const TScript_Variable& variable, const TScript_File& program) {
  if (variable.Scope < Scope_First_Predefined) {
    const TScript_VarDeclaration* declaration = Declaration_Of(variable, program);
    return declaration ? Script_Type_Kind(declaration->Value_Type) : 0;
  }
  static const std::size_t count = Predefined_Script_Constant_Names().size();
  // With 10 constants, index 8 gives 8 + 2 = 10, not above 10, so a long; 9 and 10 are the boolean
  // switches. Adding on the left avoids an unsigned subtraction that would wrap for a short list.
  return variable.Declaration_Index + Predefined_Switch_Count > count ? Kind::Boolean : Kind::Long;
}

char Script_Type_Kind(std::uint8_t type) {
  // The subtraction below needs this range check, and the type values from Boolean to Single_List
  // must stay in the order of Type_Kinds.
  if (type < Script_Type::Boolean || type > Script_Type::Single_List) return 0;
  return Type_Kinds[type - Script_Type::Boolean];
}

// Only an expression of a single word has a kind here; 1 + 2 has several words and gives 0.
// Brackets are unwrapped by recursion, so ((5)) passes two blocks before it reaches the constant.
// The casts rely on Get_Word_Kind naming the word's real class.
char Script_Static_Kind(const TScript_Formula_Block& expression, const TScript_File& program) {
  if (expression.Word_Count() != 1) return 0;
  const TScript_Formula_Word& word = *expression.Words[0];
  switch (word.Get_Word_Kind()) {
    case Script_Word::Constant:
      return Script_Type_Kind(
          static_cast<const TScript_Formula_Word_Constant&>(word).Value.Get_Type());
    case Script_Word::Variable:
      return Script_Variable_Kind(*static_cast<const TScript_Formula_Word_Variable&>(word).Variable,
                                  program);
    case Script_Word::Function:
      return Call_Kind(*static_cast<const TScript_Formula_Word_Function&>(word).Call, program);
    case Script_Word::Block:
      return Script_Static_Kind(*static_cast<const TScript_Formula_Word_Block&>(word).Block,
                                program);
    default:
      return 0;
  }
}

bool Script_Kind_Suits(char expected, char given) {
  // An unknown kind is let through, since it shows only in a run; a mismatch is reported only when
  // the given kind is known.
  if (given == 0) return true;
  return given == (expected == Kind::Out_Long ? Kind::Long : expected);
}

std::string Script_Function_Form(const TScript_Function_Signature& signature) {
  std::istringstream names(signature.Argument_Names);
  std::string arguments;
  // Kind letters and names are walked in step: the letters for long and string with the names
  // "empire name" become "long empire, string name". When the names run out, the remaining
  // arguments show their type alone.
  for (const char* kind = signature.Arguments; *kind; ++kind) {
    if (!arguments.empty()) arguments += ", ";
    if (*kind == Kind::Out_Long)
      arguments += Main_Strings_Text(Sec::Script_Parse, Script_Keyword::Ref) + ' ';
    arguments += Script_Kind_Word(*kind);
    std::string name;
    if (names >> name) arguments += ' ' + name;
  }
  if (signature.Result == Kind::None)
    return Script_Parse_Text(Script_Parse_Message::Procedure_Form, {}, {}, arguments);
  return Script_Parse_Text(Script_Parse_Message::Function_Form, Script_Kind_Word(signature.Result),
                           {}, arguments);
}
