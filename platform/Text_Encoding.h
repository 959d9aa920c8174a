#pragma once

#include <string>

// Game texts are Windows-1252; names on disk and the font layer use Unicode.

// Every byte becomes its Unicode character in UTF-8 (the five unassigned
// bytes of 0x80..0x9F map to the control characters of the same number).
std::string Windows_1252_To_Utf8(const std::string& text);
// Characters without a Windows-1252 byte become "?"; bytes that are not valid
// UTF-8 are taken as they stand.
std::string Utf8_To_Windows_1252(const std::string& text);
// The Unicode character of one Windows-1252 byte.
char32_t Windows_1252_Char(unsigned char c);

// The lower-case form of a Windows-1252 text (A..Z and the accented capitals),
// the form in which file names are compared.
std::string Fold_Case(const std::string& text);
