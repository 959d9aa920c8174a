#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game_Exceptions.h"

// Texts, numbers and files for the whole game. Texts are 8-bit byte strings,
// positions are 1-based, letter case is plain ASCII. Numbers are read and
// written with "." as the decimal separator and "," as the thousands
// separator whatever the machine's settings.

// Raised by Text_To_Int and Text_To_Real for a text that is not a number;
// the message is the text that failed.
class EConvert_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// Raised by Write_Text_Line when the write fails.
class EInOut_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// ---- Texts ----

std::string Assign_Text(const std::string& text);
int32_t Text_Length(const std::string& text);
// Count characters from position start (1-based); a start below 1 counts as
// 1; a start past the end, a negative count or an empty text give "".
std::string Copy_Text(const std::string& text, int32_t start, int32_t count);
// Removes count characters from position start, in place; nothing happens for
// a start outside 1..length or a count of 0 or less.
void Delete_Text_Part(std::string& text, int32_t start, int32_t count);
// 1-based position of sub_text in text (letter case counts); 0 when absent or
// when either is empty. Note the order: the sub-text comes first.
int32_t Find_Text_Position(const std::string& sub_text, const std::string& text);
// Whether sub_text stands in text, letters "a".."z" and "A".."Z" taken as
// equal; false when either is empty.
bool Contains_Text_No_Case(std::string_view text, std::string_view sub_text);
// Difference of the first differing characters after folding "a".."z" to
// "A".."Z", else length(a) - length(b); 0 means equal.
int32_t Compare_Text_No_Case(const std::string& a, const std::string& b);
std::string Lower_Case_Text(const std::string& text);
std::string Upper_Case_Text(const std::string& text);
// Trimming removes every character with a code of 32 or less.
std::string Trim_Text(const std::string& text);
// The same as a view of the text, without a copy.
std::string_view Trim_Text_View(std::string_view text);
std::string Trim_Text_Left(const std::string& text);
std::string Trim_Text_Right(const std::string& text);
// Blanks in front until the text has at least length characters; never cuts.
std::string Pad_Text_Left(const std::string& text, int32_t length);
// Right-aligned in width characters, never cut (same as Pad_Text_Left).
std::string Format_Text_Width(const std::string& text, int32_t width);

// Flags of Replace_Text.
inline constexpr int32_t Replace_All = 1;
inline constexpr int32_t Replace_Ignore_Case = 2;
// Replaces the first occurrence (every one with Replace_All) of search by
// replacement; the replacement is never searched again and the untouched
// parts keep their letter case. An empty search changes nothing.
std::string Replace_Text(const std::string& text, const std::string& search,
                         const std::string& replacement, int32_t flags);
// Removes every character equal to the one-character text ch, letter case
// ignored; a ch of any other length removes nothing.
std::string Remove_Characters(const std::string& text, const std::string& ch);
// Removes every blank (code 32); other white space stays.
std::string Remove_Blanks(const std::string& text);
// Writes the text and a CR LF line end; raises EInOut_Error when it fails.
void Write_Text_Line(std::ostream& file, const std::string& text);

// ---- Numbers ----

std::string Int_To_Text(int32_t value);
// Drops every "," and then reads optional leading blanks, an optional sign
// and decimal digits within 32 bits; raises EConvert_Error otherwise.
int32_t Text_To_Int(const std::string& text);
// The same rule, answering nothing instead of raising.
std::optional<int32_t> Try_Text_To_Int(const std::string& text);
// Leading blanks, sign and digits (no separators removed); the default when
// the text is no 32-bit whole number.
int32_t Text_To_Int_Default(const std::string& text, int32_t default_value);
// Drops every "," and then reads optional leading blanks, optional sign,
// digits with an optional "." part, an optional exponent and optional
// trailing blanks; raises EConvert_Error otherwise ("2,5" reads as 25).
double Text_To_Real(const std::string& text);
std::optional<double> Try_Text_To_Real(const std::string& text);
// General format: shortest form with up to 15 significant digits, exponent
// form ("1E20", "1.5E-7") for very large or small values.
std::string Real_To_Text(double value);

// Format kinds of Real_To_Text_Formatted.
inline constexpr int32_t Float_Format_General = 0;
inline constexpr int32_t Float_Format_Exponent = 1;
inline constexpr int32_t Float_Format_Fixed = 2;
inline constexpr int32_t Float_Format_Number = 3;
// The value rounded to at most precision significant digits; Fixed and
// Number then show exactly digits decimals (Number with "," between
// thousands) and fall back to the exponent form when the whole part has more
// than precision digits. General: up to precision significant digits.
// Exponent: precision digits and at least digits exponent digits.
std::string Real_To_Text_Formatted(double value, int32_t format, int32_t precision, int32_t digits);
// At least digits digits (zero-padded after any sign), then blanks in front
// up to width characters: (7, 0, 3) gives "007", (-7, 0, 3) "-007".
std::string Format_Int_Text(int32_t value, int32_t width, int32_t digits);
// The value with digits decimals, with "," between thousands when style is 1,
// then blanks in front up to width characters.
std::string Format_Real_Text(int32_t width, int32_t digits, int32_t style, double value);
// The value to the nearest whole number with "," between thousands, no
// blanks: 1234567.4 gives "1,234,567".
std::string Real_To_Whole_Text(double value);

// ---- Files and the shell ----
// Paths are the game's own ("\" between folders); they are turned into real
// paths on disk here.

bool File_Exists(const std::string& path);
// Every trimmed line of the text file that is not empty, in file order;
// false, with the list empty, when the file is missing or cannot be read.
bool Read_Text_Lines(const std::string& path, std::vector<std::string>& lines);
bool Folder_Exists(const std::string& path);
// True on success; with fail_if_exists an existing target makes it fail. A
// symbolic link on either side is never followed: the copy fails and the link
// is named on the error output.
bool Copy_File(const std::string& source, const std::string& target, bool fail_if_exists);
bool Delete_File(const std::string& path);
// The part behind the last "\", "/" or ":"; the whole path without any.
std::string Extract_File_Name(const std::string& path);
// The folder part of a path, up to and with its last "\" or "/"; empty for a
// bare name.
std::string Extract_File_Folder(const std::string& path);

// Registers the fonts of a font file for the text layer: the number of fonts
// added, 0 when the file is missing.
int32_t Add_Font_Resource(const std::string& path);
// True when the file was registered and is now removed.
bool Remove_Font_Resource(const std::string& path);
// The font files registered now, in the order they were added (real paths).
std::vector<std::string> Registered_Font_Files();

// Show modes are accepted and ignored; the result is above 32 on success, 2
// when a local file does not exist and 31 when no opener could be started.
int32_t Shell_Open(void* window, const std::string& operation, const std::string& file,
                   const std::string& parameters, const std::string& folder, int32_t show_mode);
