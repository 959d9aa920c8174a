#pragma once

// What the compiler can know of a value before a run: the kind of an
// expression when it is one literal, variable, call or bracketed such value,
// and whether that kind suits a function's argument or a variable.

#include <string>

#include "script/Script_File.h"
#include "script/Script_Function_Signatures.h"

// The kind letter (Script_Value_Kind) of a value type; 0 for none.
char Script_Type_Kind(std::uint8_t type);
// The kind of a variable's declared type; 0 when it cannot be found.
char Script_Variable_Kind(const TScript_Variable& variable, const TScript_File& program);
// The type keyword of a kind (a long for a long the function writes).
const std::string& Script_Kind_Word(char kind);
// The kind of the expression's value, found in the program's declarations
// and the functions' signatures; 0 when it shows only in a run.
char Script_Static_Kind(const TScript_Formula_Block& expression, const TScript_File& program);
// Whether a value of the given kind can be passed where the expected kind
// is read: the same kind, or a long for a long the function writes.
bool Script_Kind_Suits(char expected, char given);
// The function's form as the reference and the messages write it:
// "(long empire, string name) -> boolean", with the language's type words.
std::string Script_Function_Form(const TScript_Function_Signature& signature);
