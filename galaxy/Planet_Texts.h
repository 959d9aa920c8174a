// What live planets and the replay's copies share of their report texts:
// the conditions band of a value and a resource value as it is shown.
#pragma once

#include <cstdint>
#include <string>

// 1 below the first of five ascending bounds, 2..5 between them, 6 at or
// above the fifth.
int Planet_Conditions_Band(float conditions);
// With finite resources the value in thousands (rounded up) followed by
// the thousands text, from 1,000 thousands on in millions followed by the
// millions text (both entries of the section); otherwise the value and "%".
std::string Resource_Amount_Text(std::int32_t value, int section, int thousands_entry,
                                 int millions_entry);
