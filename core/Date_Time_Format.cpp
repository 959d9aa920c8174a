// The date and time pattern: each letter run replaced by its field, quoted
// text copied without its quotes.
#include "core/Date_Time_Format.h"

#include <cstddef>

namespace {

std::string Two_Digits(int value) {
  return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

// The field of a run of one letter (case ignored); empty for other letters.
std::string Field(char letter, std::size_t run, const std::tm& when) {
  const bool two = run >= 2;
  switch (letter | 0x20) {
    case 'y':
      return run >= 4 ? std::to_string(when.tm_year + 1900)
                      : Two_Digits((when.tm_year + 1900) % 100);
    case 'm':
      return two ? Two_Digits(when.tm_mon + 1) : std::to_string(when.tm_mon + 1);
    case 'd':
      return two ? Two_Digits(when.tm_mday) : std::to_string(when.tm_mday);
    case 'h':
      return two ? Two_Digits(when.tm_hour) : std::to_string(when.tm_hour);
    case 'n':
      return two ? Two_Digits(when.tm_min) : std::to_string(when.tm_min);
    case 's':
      return two ? Two_Digits(when.tm_sec) : std::to_string(when.tm_sec);
    default:
      return {};
  }
}

bool Is_Field_Letter(char c) {
  switch (c | 0x20) {
    case 'y':
    case 'm':
    case 'd':
    case 'h':
    case 'n':
    case 's':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string Format_Date_Time(const std::string& pattern, const std::tm& when) {
  std::string text;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = pattern.find(c, i + 1);
      const std::size_t stop = end == std::string::npos ? pattern.size() : end;
      text.append(pattern, i + 1, stop - i - 1);
      i = stop + 1;
    } else if (Is_Field_Letter(c)) {
      std::size_t run = 1;
      while (i + run < pattern.size() && (pattern[i + run] | 0x20) == (c | 0x20)) ++run;
      // "yyy" reads as "yy" and a run of more than two other letters as two.
      text += Field(c, (c | 0x20) == 'y' ? (run >= 4 ? 4 : 2) : run, when);
      i += run;
    } else {
      text += c;
      ++i;
    }
  }
  return text;
}

std::string Format_Date_Time(const std::string& pattern, std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&time, &local)) return {};
  return Format_Date_Time(pattern, local);
}
