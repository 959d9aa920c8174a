/*
 * Turns numbers, counts and truth values into display text. Digits come from the shared formatting
 * functions, while unit words, templates and the placeholder are fetched from the section Global
 * of Main_Strings through Global_Text. Large numbers are shortened in different ways, by an
 * appended suffix or by a filled template, and the thresholds differ between them. Some functions
 * expect a value already counted in thousands or millions, so the caller must pick the one that
 * fits its unit.
 */
#include "core/Global_Formats.h"

#include <cmath>
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Entries of the section Global used here.
constexpr int Text_Placeholder = 71;
constexpr int Text_False = 75;
constexpr int Text_True = 76;
constexpr int Text_No = 77;
constexpr int Text_Yes = 78;
constexpr int Text_Numeral_One = 92;
constexpr int Text_Million_Suffix = 320;
constexpr int Text_Billion_Suffix = 321;
constexpr int Text_Thousands_Template = 322;
constexpr int Text_Millions_Template = 323;
constexpr int Text_Numeral_Two = 336;
constexpr int Text_Count_Zero = 375;
constexpr int Text_Count_Many = 379;
constexpr int Text_Plural = 380;
constexpr int Text_Thousand_Suffix = 390;

std::string Global_Text(int entry) {
  // Without a string table every entry reads as empty, so no null pointer is followed.
  return Main_Strings ? Main_Strings->Get_Text(Sec::Global, entry) : std::string();
}

// Patterns %20.0n (style 1) and %20.0f (style 0), trimmed.
std::string Whole_Grouped(double x) {
  return Trim_Text(Format_Real_Text(20, 0, 1, x));
}
std::string Whole_Plain(double x) {
  return Trim_Text(Format_Real_Text(20, 0, 0, x));
}

std::string Fill_Template(int template_entry, const std::string& value) {
  return Replace_Placeholder(Global_Text(template_entry), Standard_Placeholder(), value);
}

// trunc(a / 1000 + 0.999): whole thousands, rounded up but for a hair.
std::string Thousands_Rounded_Up(int32_t a) {
  // 12000 gives trunc(12.999) = 12 and 12500 gives trunc(13.499) = 13.
  return Int_To_Text(static_cast<int32_t>(std::trunc(a / 1000.0 + 0.999)));
}

std::string Short_Text(double x, std::string (*whole)(double)) {
  // Both limits are exclusive and ignore the sign: 100000 is written out, 250000 becomes 250 with
  // the thousand suffix, and 50000000 becomes 50000 with it.
  if (std::fabs(x) > 100000000.0) return whole(x / 1000000.0) + Global_Text(Text_Million_Suffix);
  if (std::fabs(x) > 100000.0) return whole(x / 1000.0) + Global_Text(Text_Thousand_Suffix);
  return whole(x);
}

std::string Abbreviated_Text(double x, bool millions, bool thousands,
                             std::string (*number)(double)) {
  // The larger unit is tested first because such a number sets both flags. The callers' limits are
  // a thousand times the unit, so 2500000 is divided to 2500 for the thousands template. Negative
  // numbers set neither flag.
  if (millions) return Fill_Template(Text_Millions_Template, number(x / 1000000.0));
  if (thousands) return Fill_Template(Text_Thousands_Template, number(x / 1000.0));
  return number(x);
}

std::string Plain_Number(double x) {
  return Whole_Plain(x);
}

}  // namespace

std::string Replace_Placeholder(const std::string& text, const std::string& placeholder,
                                const std::string& value) {
  return Replace_Text(text, placeholder, value, Replace_All | Replace_Ignore_Case);
}

std::string Standard_Placeholder() {
  return Global_Text(Text_Placeholder);
}

std::string Real_To_Grouped_Text(double x) {
  // 2500000000 becomes 2,500 with the million suffix; billions start only past 999999999999, which
  // an int32_t from Integer_To_Grouped_Text cannot reach.
  if (std::fabs(x) > 999999999999.0)
    return Whole_Grouped(x / 1000000000.0) + Global_Text(Text_Billion_Suffix);
  if (std::fabs(x) > 999999999.0)
    return Whole_Grouped(x / 1000000.0) + Global_Text(Text_Million_Suffix);
  return Whole_Grouped(x);
}

std::string Integer_To_Grouped_Text(int32_t a) {
  return Real_To_Grouped_Text(a);
}

std::string Real_To_Short_Text(double x) {
  return Short_Text(x, Whole_Plain);
}

std::string Real_To_Short_Grouped_Text(double x) {
  return Short_Text(x, Whole_Grouped);
}

std::string Real_To_Text_2_Decimals(float x) {
  return Trim_Text(Format_Real_Text(20, 2, 0, x));
}

std::string Single_To_Text_5_Decimals(float x) {
  return Trim_Text(Format_Real_Text(10, 5, 0, x));
}

std::string Vector_To_Text(float x, float y, float z) {
  return Single_To_Text_5_Decimals(x) + ", " + Single_To_Text_5_Decimals(y) + ", " +
         Single_To_Text_5_Decimals(z);
}

std::string Real_To_Abbreviated_Text(double x) {
  return Abbreviated_Text(x, x >= 1000000000.0, x >= 1000000.0, Real_To_Grouped_Text);
}

std::string Integer_To_Abbreviated_Text(int32_t a) {
  return Abbreviated_Text(a, a >= 1000000000, a >= 1000000, Real_To_Grouped_Text);
}

std::string Real_To_Abbreviated_Plain_Text(double x) {
  return Abbreviated_Text(x, x >= 1000000000.0, x >= 1000000.0, Plain_Number);
}

std::string Real_Thousands_To_Text(float x) {
  return Fill_Template(Text_Thousands_Template, Real_To_Grouped_Text(x));
}

std::string Thousands_To_Text(int32_t a) {
  // 9999 is filled in as it is; from 10000 the unit changes, and 10000 becomes 10 in the millions
  // template.
  if (a < 10000) return Fill_Template(Text_Thousands_Template, Int_To_Text(a));
  return Fill_Template(Text_Millions_Template, Thousands_Rounded_Up(a));
}

std::string Population_To_Text(int32_t a) {
  if (a < 10000) return Int_To_Text(a) + Global_Text(Text_Million_Suffix);
  return Thousands_Rounded_Up(a) + Global_Text(Text_Billion_Suffix);
}

std::string Tenths_To_Text(int32_t a) {
  return Real_To_Text_Formatted(a / 10.0, Float_Format_Fixed, 5, 1);
}

std::string Count_Text(int32_t n) {
  // 0 to 3 have texts of their own in entries 375 to 378; other numbers, negative ones too, are
  // digits followed by entry 379.
  if (n >= 0 && n <= 3) return Global_Text(Text_Count_Zero + n);
  return Int_To_Text(n) + Global_Text(Text_Count_Many);
}

std::string Plural_Suffix(int32_t n) {
  return n > 1 ? Global_Text(Text_Plural) : std::string();
}

std::string Blanks_Text(int32_t n) {
  // A negative count would turn into a huge size in the string constructor.
  return n > 0 ? std::string(n, ' ') : std::string();
}

std::string Name_Numeral_Text(int32_t n) {
  if (n == 0) return " ";
  if (n == 1) return Global_Text(Text_Numeral_One);
  // Entries 336 to 364 serve 2 to 30; the numeral for 1 lies apart, at entry 92.
  if (n >= 2 && n <= 30) return Global_Text(Text_Numeral_Two + n - 2);
  return Int_To_Text(n);
}

std::string Boolean_To_True_False_Text(bool value) {
  return Global_Text(value ? Text_True : Text_False);
}

std::string Boolean_To_Yes_No_Text(bool value) {
  return Global_Text(value ? Text_Yes : Text_No);
}
