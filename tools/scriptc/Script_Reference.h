#pragma once

// The reference of the built-in functions and the game's functions in the
// language description: generated from the compiler's names and the
// function signatures, and kept in a marked section of the description.

#include <string>

// Both tables of the reference (number, name, form, meaning), in the words
// of the loaded string table.
std::string Script_Function_Reference();
// The document with its marked reference section holding the reference;
// false, leaving the document alone, when it has no such section.
bool Replace_Reference_Section(std::string& document, const std::string& reference);
// The text of the document's marked reference section; empty when none.
std::string Reference_Section(const std::string& document);
