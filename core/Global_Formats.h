#pragma once

#include <cstdint>
#include <string>

// Numbers as the player reads them, and placeholder substitution. "." is the
// decimal separator and "," the thousands separator whatever the machine's
// settings. Unit words ("million", "thousand", ...) come from the string table.

// The template with every occurrence of the placeholder replaced by the value,
// letter case ignored. An empty placeholder changes nothing.
std::string Replace_Placeholder(const std::string& text, const std::string& placeholder,
                                const std::string& value);
// The standard placeholder of the section Global.
std::string Standard_Placeholder();

std::string Real_To_Grouped_Text(double x);
std::string Integer_To_Grouped_Text(int32_t a);
std::string Real_To_Short_Text(double x);
std::string Real_To_Short_Grouped_Text(double x);
std::string Real_To_Text_2_Decimals(float x);
std::string Single_To_Text_5_Decimals(float x);
std::string Vector_To_Text(float x, float y, float z);
std::string Real_To_Abbreviated_Text(double x);
std::string Integer_To_Abbreviated_Text(int32_t a);
std::string Real_To_Abbreviated_Plain_Text(double x);
std::string Real_Thousands_To_Text(float x);
std::string Thousands_To_Text(int32_t a);   // a counted in thousands
std::string Population_To_Text(int32_t a);  // a counted in millions
std::string Tenths_To_Text(int32_t a);      // 24005 -> 2400.5
std::string Count_Text(int32_t n);
std::string Plural_Suffix(int32_t n);
std::string Blanks_Text(int32_t n);
std::string Name_Numeral_Text(int32_t n);
std::string Boolean_To_True_False_Text(bool value);
std::string Boolean_To_Yes_No_Text(bool value);
