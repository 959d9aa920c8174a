/*
 * Searches, trims, converts and formats byte strings, and passes file, font and shell requests on
 * to the platform. Numbers are read by two strict parsers that answer nothing for a bad text; the
 * public functions around them turn that into an exception, a default or an empty optional. Reals
 * are written the other way round: Real_To_Text_Formatted settles special values and limits first,
 * then picks a form helper, which lets snprintf do the rounding and only rearranges the digits.
 * Signs go on after the digits are final, and blanks for the width last.
 */
#include "core/GameStringUtilities.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/Saved_File_Layer.h"
#include "platform/Font_Registry.h"
#include "platform/Game_Files.h"

namespace fs = std::filesystem;

// The C library's list of this process's environment; Shell_Open hands it on so that the opener
// runs with the same variables.
extern char** environ;

namespace {

// Done by hand rather than with toupper, so the locale has no say and bytes above 127 pass through
// unchanged.
char Upper_Char(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower_Char(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
// The first place at or after from where search stands in the text, letters
// "a".."z" and "A".."Z" taken as equal; npos when none.
size_t Find_No_Case(std::string_view text, std::string_view search, size_t from) {
  // The search must not be empty, since its first character is read below; both callers test that
  // first. This line also keeps the unsigned subtraction that follows from wrapping.
  if (search.size() > text.size()) return std::string::npos;
  const size_t last = text.size() - search.size();  // the last place it can start
  const char upper = Upper_Char(search[0]);
  const char lower = Lower_Char(search[0]);
  for (size_t at = from; at <= last; ++at) {
    if (upper == lower) {
      // Not a letter: the library finds the first character faster.
      const void* hit = std::memchr(text.data() + at, upper, last - at + 1);
      if (hit == nullptr) return std::string::npos;
      // Jumps straight to the hit. The memchr range ended at last, so the whole search text still
      // fits behind this place and the comparison below stays inside the text.
      at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    } else if (text[at] != upper && text[at] != lower) {
      continue;
    }
    size_t i = 1;
    while (i < search.size() && Upper_Char(text[at + i]) == Upper_Char(search[i])) ++i;
    if (i == search.size()) return at;
  }
  return std::string::npos;
}
bool Is_Trimmed(char c) {
  // Without the cast, bytes above 127 would be negative where char is signed and would be trimmed
  // as if they were blanks.
  return static_cast<unsigned char>(c) <= 32;
}
bool Is_Digit(char c) {
  return c >= '0' && c <= '9';
}

std::string Without_Commas(const std::string& text) {
  std::string result = text;
  std::erase(result, ',');
  return result;
}

// Optional leading blanks, an optional sign, digits and nothing else, within
// 32 bits.
std::optional<int32_t> Read_Whole_Number(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  // A sign with nothing behind it is no number.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!Is_Digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Lets one more than INT32_MAX through because the sign is applied later: "-2147483648" is
    // valid, while "2147483648" is turned down after the loop. Leaving here at once also keeps a
    // long row of digits from overflowing the 64-bit value.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Optional leading blanks, optional sign, digits with an optional "." part
// (at least one digit), an optional exponent, optional trailing blanks.
std::optional<double> Read_Real_Number(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const size_t end = text.find_last_not_of(' ') + 1;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  // The number proper starts behind the sign, as from_chars accepts no "+"; the minus is put back
  // at the end.
  const size_t start = i;
  size_t digits = 0;
  int64_t point = -1;
  int64_t first_significant = -1;
  // Checks the form and notes two places, both counted in digits without the point: where the
  // point stands and where the first non-zero digit is. "0.0025" gives point 1 and
  // first_significant 3, so its size is 10 to the power 1 - 3 - 1 = -3.
  for (; i < end && (Is_Digit(text[i]) || (text[i] == '.' && point < 0)); ++i) {
    if (text[i] == '.') {
      point = static_cast<int64_t>(digits);
      continue;
    }
    if (text[i] != '0' && first_significant < 0) first_significant = static_cast<int64_t>(digits);
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (point < 0) point = static_cast<int64_t>(digits);
  int64_t exponent = 0;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < end && text[i] == '-';
    if (i < end && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == end) return std::nullopt;
    // The cap keeps a long exponent from overflowing, and is still far beyond what a double can
    // hold.
    for (; i < end && Is_Digit(text[i]); ++i)
      exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 100000);
    if (exponent_negative) exponent = -exponent;
  }
  if (i != end) return std::nullopt;
  double value = 0;
  const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
  if (ptr != text.data() + end) return std::nullopt;
  // from_chars reports too large and too small alike, so the power of ten of the first non-zero
  // digit decides: "1E-400" gives -400 and reads as 0, "1E400" gives 400 and is refused.
  if (error == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is no number.
    if (first_significant < 0 || point - first_significant - 1 + exponent >= 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string Pad(const std::string& text, int32_t width) {
  // Taken in 64 bits because the lowest 32-bit number has no positive counterpart. A negative
  // width puts the blanks behind: ("ab", 4) gives "  ab", ("ab", -4) gives "ab  ".
  const size_t length = static_cast<size_t>(std::abs(static_cast<int64_t>(width)));
  if (text.size() >= length) return text;
  const std::string blanks(length - text.size(), ' ');
  return width < 0 ? text + blanks : blanks + text;
}

// Has to be asked before any form helper runs: snprintf writes these values without an exponent,
// and Decimal_Of would find no "e" to stop at.
std::optional<std::string> Special_Value_Text(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return std::nullopt;
}

// Significant digits (precision of them, trailing zeros kept) and the decimal
// exponent of the first one, of |value| > 0.
struct TDecimal {
  // Read as one digit, a point and the rest: 1234.5 at precision 3 is "123" with Exponent 3, and
  // 0.05 at precision 2 is "50" with Exponent -2.
  std::string Digits;
  int32_t Exponent;
};

TDecimal Decimal_Of(double value, int32_t precision) {
  char buffer[64];
  // The exponent is taken from the rounded text, so a carry is already in it: 9.99 at precision 2
  // becomes 1.0e+01, Exponent 1. The buffer relies on the precision limit of 18 set in
  // Real_To_Text_Formatted.
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
  TDecimal result;
  const char* e = std::strchr(buffer, 'e');
  for (const char* p = buffer; p < e; ++p)
    if (Is_Digit(*p)) result.Digits += *p;
  result.Exponent = std::atoi(e + 1);
  return result;
}

std::string Signed(bool negative, const std::string& text) {
  // A value that rounds to nothing loses its minus: -0.004 with two decimals gives "0.00", not
  // "-0.00".
  const bool zero = text.find_first_not_of("0.,") == std::string::npos;
  return negative && !zero ? "-" + text : text;
}

std::string Exponent_Form(double value, int32_t precision, int32_t exponent_digits, bool trim) {
  TDecimal d = Decimal_Of(value, precision);
  // Drops trailing zeros but keeps at least one digit.
  if (trim) d.Digits.erase(std::max<size_t>(1, d.Digits.find_last_not_of('0') + 1));
  std::string mantissa = d.Digits.substr(0, 1);
  if (d.Digits.size() > 1) mantissa += "." + d.Digits.substr(1);
  std::string exponent = std::to_string(std::abs(d.Exponent));
  if (static_cast<int32_t>(exponent.size()) < exponent_digits)
    exponent.insert(0, exponent_digits - exponent.size(), '0');
  // The trimmed form leaves out the plus: "1E20", against "1.50E+03" for 1500 at precision 3 with
  // two exponent digits.
  const char* sign = d.Exponent < 0 ? "-" : (trim ? "" : "+");
  return Signed(value < 0, mantissa + "E" + sign + exponent);
}

std::string General_Form(double value, int32_t precision) {
  TDecimal d = Decimal_Of(value, precision);
  // Plain notation holds while the whole part fits the precision and the first digit is no further
  // back than the fifth decimal: 0.00001 stays as it is, 0.000001 becomes "1E-6".
  if (d.Exponent + 1 > precision || d.Exponent < -5)
    return Exponent_Form(value, precision, 1, true);
  d.Digits.erase(std::max<size_t>(1, d.Digits.find_last_not_of('0') + 1));
  std::string text;
  if (d.Exponent < 0) {
    // For 0.00125 the exponent is -3, so two zeros go between the point and "125".
    text = "0." + std::string(-d.Exponent - 1, '0') + d.Digits;
  } else {
    const size_t whole = static_cast<size_t>(d.Exponent) + 1;
    // Puts back whole-part zeros that the trimming took: 1200 arrives as "12" and needs four
    // digits.
    if (d.Digits.size() < whole) d.Digits.append(whole - d.Digits.size(), '0');
    text = d.Digits.substr(0, whole);
    if (d.Digits.size() > whole) text += "." + d.Digits.substr(whole);
  }
  return Signed(value < 0, text);
}

std::string Group_Thousands(const std::string& text) {
  const size_t whole_end = std::min(text.find('.'), text.size());
  std::string result = text;
  // Works from right to left, so an inserted comma never shifts a place still to come: "1234567.4"
  // gets one at 4, then at 1. The text must carry no sign; Fixed_Form passes the absolute value.
  for (size_t i = whole_end; i > 3; i -= 3) result.insert(i - 3, ",");
  return result;
}

// Fixed with decimals decimals, rounded once; grouped with "," when asked.
std::string Fixed_Form(double value, int32_t decimals, bool grouped) {
  // Room for the longest double, 309 whole digits, with the point and up to 18 decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
  const std::string text = grouped ? Group_Thousands(buffer) : std::string(buffer);
  return Signed(value < 0, text);
}

// Fixed and number forms: at most precision significant digits, exactly
// digits decimals, the exponent form when the whole part is too long.
std::string Fixed_Precision_Form(double value, int32_t precision, int32_t digits, bool grouped) {
  if (value == 0) return Fixed_Form(0, digits, false);
  const TDecimal d = Decimal_Of(value, precision);
  if (d.Exponent + 1 > precision) return Exponent_Form(value, precision, 2, false);
  // Only as many decimals as the precision leaves are really computed; zeros fill the rest.
  // 1234.5678 at precision 6 with 4 digits has 6 - 3 - 1 = 2 of them, giving "1234.57" and then
  // "1234.5700".
  const int32_t decimals = std::clamp(precision - d.Exponent - 1, 0, digits);
  std::string text = Fixed_Form(value, decimals, grouped);
  // With no computed decimals snprintf wrote no point, so it is added here: 1234.6 at precision 4
  // with 2 digits gives "1235" and then "1235.00".
  if (decimals < digits) text += (decimals == 0 ? "." : "") + std::string(digits - decimals, '0');
  return text;
}

fs::path Disk_Path(const std::string& path) {
  return fs::path(Game_Files::Real_Path(path));
}

bool Is_Address(const std::string& file) {
  // An address has a scheme before "://" that starts with a letter; "mailto:" is tested apart
  // because no slashes follow it. Everything else is treated by Shell_Open as a local file.
  const size_t colon = file.find("://");
  const bool scheme =
      colon != std::string::npos && colon > 0 &&
      std::all_of(file.begin(), file.begin() + colon, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
      });
  return (scheme && std::isalpha(static_cast<unsigned char>(file[0]))) ||
         file.starts_with("mailto:");
}

}  // namespace

// ---- Texts ----

std::string Assign_Text(const std::string& text) {
  return text;
}

int32_t Text_Length(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

std::string Copy_Text(const std::string& text, int32_t start, int32_t count) {
  if (count < 0 || text.empty()) return "";
  // Raising the start does not shorten the count: ("abc", 0, 2) gives "ab". A count reaching past
  // the end is cut by substr.
  start = std::max(start, 1);
  if (start > Text_Length(text)) return "";
  return text.substr(start - 1, count);
}

void Delete_Text_Part(std::string& text, int32_t start, int32_t count) {
  // Unlike Copy_Text, a start below 1 is not moved to 1 but leaves the text alone.
  if (start < 1 || start > Text_Length(text) || count <= 0) return;
  text.erase(start - 1, count);
}

int32_t Find_Text_Position(const std::string& sub_text, const std::string& text) {
  if (sub_text.empty() || text.empty()) return 0;
  const size_t position = text.find(sub_text);
  return position == std::string::npos ? 0 : static_cast<int32_t>(position) + 1;
}

bool Contains_Text_No_Case(std::string_view text, std::string_view sub_text) {
  return !sub_text.empty() && Find_No_Case(text, sub_text, 0) != std::string::npos;
}

int32_t Compare_Text_No_Case(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned bytes, so characters above 127 sort behind all ASCII ones.
    const int32_t ca = static_cast<unsigned char>(Upper_Char(a[i]));
    const int32_t cb = static_cast<unsigned char>(Upper_Char(b[i]));
    if (ca != cb) return ca - cb;
  }
  // When one text begins with the other, the shorter sorts first: "ab" against "abc" gives -1.
  return Text_Length(a) - Text_Length(b);
}

std::string Lower_Case_Text(const std::string& text) {
  std::string result = text;
  std::transform(result.begin(), result.end(), result.begin(), Lower_Char);
  return result;
}

std::string Upper_Case_Text(const std::string& text) {
  std::string result = text;
  std::transform(result.begin(), result.end(), result.begin(), Upper_Char);
  return result;
}

std::string Trim_Text(const std::string& text) {
  return Trim_Text_Left(Trim_Text_Right(text));
}

// The view points into the caller's characters and must not outlive them.
std::string_view Trim_Text_View(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && Is_Trimmed(text[first])) ++first;
  while (last > first && Is_Trimmed(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Trim_Text_Left(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), Is_Trimmed);
  return std::string(first, text.end());
}

std::string Trim_Text_Right(const std::string& text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), Is_Trimmed);
  // base() of the reverse iterator is the place just behind the last kept character; for a text of
  // blanks only it is the beginning, which gives "".
  return std::string(text.begin(), last.base());
}

std::string Pad_Text_Left(const std::string& text, int32_t length) {
  // The comparison comes first so that the unsigned subtraction cannot wrap; a negative length
  // returns the text as it is.
  return Text_Length(text) >= length ? text : std::string(length - text.size(), ' ') + text;
}

std::string Format_Text_Width(const std::string& text, int32_t width) {
  return Pad(text, width);
}

std::string Replace_Text(const std::string& text, const std::string& search,
                         const std::string& replacement, int32_t flags) {
  // An empty search would match at the same place again and again without moving on.
  if (search.empty()) return text;
  const bool ignore_case = (flags & Replace_Ignore_Case) != 0;
  std::string result;
  size_t rest = 0;
  while (rest < text.size()) {
    const size_t found = ignore_case ? Find_No_Case(text, search, rest) : text.find(search, rest);
    if (found == std::string::npos) break;
    result.append(text, rest, found - rest).append(replacement);
    // Continues behind the match in the source text, so matches never overlap: replacing "aa" in
    // "aaa" leaves the last "a".
    rest = found + search.size();
    if ((flags & Replace_All) == 0) break;
  }
  return result.append(text, rest);
}

std::string Remove_Characters(const std::string& text, const std::string& ch) {
  if (ch.size() != 1) return text;
  const char folded = Upper_Char(ch[0]);
  std::string result;
  for (char c : text)
    if (Upper_Char(c) != folded) result += c;
  return result;
}

std::string Remove_Blanks(const std::string& text) {
  std::string result = text;
  std::erase(result, ' ');
  return result;
}

void Write_Text_Line(std::ostream& file, const std::string& text) {
  file << text << "\r\n";
  // A stream stays failed until it is cleared, so an earlier failure on it raises here too. As
  // streams buffer, a full disk may show only at a later write.
  if (!file) throw EInOut_Error(std::strerror(errno != 0 ? errno : EIO));
}

// ---- Numbers ----

std::string Int_To_Text(int32_t value) {
  return std::to_string(value);
}

std::optional<int32_t> Try_Text_To_Int(const std::string& text) {
  // Where the commas stand is not checked: "1,234" reads as 1234 and "1,2" as 12.
  return Read_Whole_Number(Without_Commas(text));
}

int32_t Text_To_Int(const std::string& text) {
  const std::optional<int32_t> value = Try_Text_To_Int(text);
  if (!value) throw EConvert_Error(text);
  return *value;
}

int32_t Text_To_Int_Default(const std::string& text, int32_t default_value) {
  // The commas stay in here, so "1,234" gives the default.
  return Read_Whole_Number(text).value_or(default_value);
}

std::optional<double> Try_Text_To_Real(const std::string& text) {
  // Without a "," there is nothing to drop and no copy to make.
  if (text.find(',') == std::string::npos) return Read_Real_Number(text);
  return Read_Real_Number(Without_Commas(text));
}

double Text_To_Real(const std::string& text) {
  const std::optional<double> value = Try_Text_To_Real(text);
  if (!value) throw EConvert_Error(text);
  return *value;
}

std::string Real_To_Text(double value) {
  // Fifteen digits hide the binary remainder of a double: 0.1 + 0.2 gives "0.3".
  return Real_To_Text_Formatted(value, Float_Format_General, 15, 0);
}

std::string Real_To_Text_Formatted(double value, int32_t format, int32_t precision,
                                   int32_t digits) {
  if (const auto special = Special_Value_Text(value)) return *special;
  // The form helpers size their buffers by these limits, so the clamping has to come before the
  // switch.
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  switch (format) {
    case Float_Format_Exponent:
      return Exponent_Form(value, precision, std::min(digits, 4), false);
    case Float_Format_Fixed:
      return Fixed_Precision_Form(value, precision, digits, false);
    case Float_Format_Number:
      return Fixed_Precision_Form(value, precision, digits, true);
    default:
      return value == 0 ? "0" : General_Form(value, precision);
  }
}

std::string Format_Int_Text(int32_t value, int32_t width, int32_t digits) {
  // Widened before abs, because the lowest 32-bit number would overflow it. The zeros are added
  // before the sign, which does not count as a digit.
  std::string text = std::to_string(std::abs(static_cast<int64_t>(value)));
  if (static_cast<int32_t>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return Pad(value < 0 ? "-" + text : text, width);
}

std::string Format_Real_Text(int32_t width, int32_t digits, int32_t style, double value) {
  // Every style other than 1 is written without commas. With precision 18, whole parts of up to 18
  // digits stay out of the exponent form.
  const int32_t format = style == 1 ? Float_Format_Number : Float_Format_Fixed;
  return Pad(Real_To_Text_Formatted(value, format, 18, digits), width);
}

std::string Real_To_Whole_Text(double value) {
  // The width of 20 only adds blanks that Trim_Text takes off again. Exact halves go to the even
  // neighbour under the usual rounding mode: 2.5 gives "2", 3.5 gives "4".
  return Trim_Text(Format_Real_Text(20, 0, 1, value));
}

// ---- Files and the shell ----

bool File_Exists(const std::string& path) {
  return Game_Files::File_Exists(path);
}

bool Read_Text_Lines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::ifstream file;
  if (!path.empty() && Game_Files::File_Exists(path))
    file.open(Game_Files::Real_Path(path), std::ios::binary);
  // getline cuts at the line feed and trimming removes a carriage return before it, so both kinds
  // of line end work.
  for (std::string line; file.is_open() && std::getline(file, line);)
    if (std::string text = Trim_Text(line); !text.empty()) lines.push_back(std::move(text));
  // Reaching the end of the file sets the fail state as well, so only bad() tells a real read
  // error. In that case the lines read so far are thrown away.
  if (file.is_open() && !file.bad()) return true;
  lines.clear();
  return false;
}

bool Folder_Exists(const std::string& path) {
  return Game_Files::Folder_Exists(path);
}

bool Copy_File(const std::string& source, const std::string& target, bool fail_if_exists) {
  // The last argument is the opposite of fail_if_exists: whether an existing target may be
  // replaced.
  if (Game_Files::Copy_File(source, target, !fail_if_exists)) return true;
  for (const std::string& path : {source, target})
    if (Game_Files::Is_Link(path)) Tell_Linked_File(path);
  return false;
}

bool Delete_File(const std::string& path) {
  return Game_Files::Delete_File(path);
}

std::string Extract_File_Name(const std::string& path) {
  // The colon counts here but not in Extract_File_Folder: "C:a.txt" gives the name "a.txt" and an
  // empty folder, so the two parts do not always make up the whole path.
  const size_t last = path.find_last_of("\\/:");
  return last == std::string::npos ? path : path.substr(last + 1);
}

std::string Extract_File_Folder(const std::string& path) {
  const size_t last = path.find_last_of("\\/");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

int32_t Add_Font_Resource(const std::string& path) {
  return Font_Registry::Add_Font_Resource(path);
}

bool Remove_Font_Resource(const std::string& path) {
  return Font_Registry::Remove_Font_Resource(path);
}

std::vector<std::string> Registered_Font_Files() {
  return Font_Registry::Registered_Files();
}

int32_t Shell_Open(void* /*window*/, const std::string& /*operation*/, const std::string& file,
                   const std::string& /*parameters*/, const std::string& folder,
                   int32_t /*show_mode*/) {
  constexpr int32_t file_not_found = 2;
  constexpr int32_t no_opener = 31;
  constexpr int32_t started = 42;
  if (file.empty()) return file_not_found;
  std::string target = file;
  if (!Is_Address(file)) {
    fs::path path = Disk_Path(file);
    // A relative file is looked for under the given folder, not under the game's current one.
    if (path.is_relative() && !folder.empty()) path = Disk_Path(folder) / path;
    std::error_code error;
    if (!fs::exists(path, error)) return file_not_found;
    // Absolute, so that no name can read as an option of the opener.
    target = fs::absolute(path, error).string();
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Changes the folder of the opener only; the game's own current folder stays.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, Disk_Path(folder).c_str());
  std::string program = "xdg-open";
  // The arguments go to the program directly, not through a command line, so blanks and quotes in
  // a file name need no escaping. Both strings must live until the spawn returns.
  char* argv[] = {program.data(), target.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself and does not report through errno; 0 means started.
  const int result = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return no_opener;
  // Someone has to wait for the child or it stays behind as a zombie; a detached thread does so
  // without holding up the caller. The exit status is dropped, so the result says that the opener
  // started, not that it could show the file.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return started;
}
