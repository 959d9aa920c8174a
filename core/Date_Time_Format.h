// Dates and times as text by a pattern of the string table, the same in
// every locale: "yyyy" and "yy" the year, "mm" and "m" the month, "dd" and
// "d" the day, "hh" and "h" the hour (0-23), "nn" and "n" the minute, "ss"
// and "s" the second; text in double or single quotes stands as it is, and
// every other character is copied.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

std::string Format_Date_Time(const std::string& pattern, const std::tm& when);
// The same for seconds since 1970, in the machine's local time.
std::string Format_Date_Time(const std::string& pattern, std::int64_t seconds);
