#pragma once

#include <cstdint>

#include "core/Lists_Value_List.h"
#include "rules/Main_Strings_Sections.h"

// A growable list of 16-bit unsigned values; at most 32,760 elements.
class TWordList : public TValue_List<uint16_t, int32_t, 32760, Sec::Lists_WordList, 0> {
 public:
  using TValue_List::Add_List;
};
