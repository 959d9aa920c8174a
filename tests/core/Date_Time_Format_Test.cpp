// The date and time pattern: each field, quoted text, and the same text in
// every locale the machine has.
#include "core/Date_Time_Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Each value but the year has one digit, so a padded field (07) and a bare one (7) give different
// texts. A tm counts years from 1900 and months from 0.
std::tm Moment() {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 7;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 3;
  return when;
}

// Minutes are n, since m is the month. Three letters still give a number: yyy is 26 and ddd is 07,
// not a weekday's name.
TEST(Date_Time_Format, FieldsAndQuotedText) {
  struct TCase {
    const char* Pattern;
    const char* Text;
  } cases[] = {{"dd/mm/yyyy hh:nn", "07/03/2026 09:05"},
               {"d.m.yy h:n:s", "7.3.26 9:5:3"},
               {"yyyy-mm-dd\"T\"hh:nn:ss", "2026-03-07T09:05:03"},
               {"'at' hh", "at 09"},
               {"YYYY", "2026"},
               {"yyy", "26"},
               {"ddd", "07"},
               {"at: ", "at: "},
               {"\"unclosed", "unclosed"}};
  for (const TCase& c : cases)
    EXPECT_EQ(Format_Date_Time(c.Pattern, Moment()), c.Text) << c.Pattern;
}

TEST(Date_Time_Format, TheSameInEveryLocale) {
  const std::string expected = Format_Date_Time("dd/mm/yyyy hh:nn", Moment());
  for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"}) {
    // setlocale answers null for a locale the machine lacks, which is then passed over.
    if (!std::setlocale(LC_ALL, locale)) continue;
    EXPECT_EQ(Format_Date_Time("dd/mm/yyyy hh:nn", Moment()), expected) << locale;
  }
  // The locale belongs to the whole process, so later tests need it put back.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
