#pragma once

#include <cstdint>

#include "core/Lists_Value_List.h"
#include "rules/Main_Strings_Sections.h"

// A growable list of 32-bit signed integers (ids, numbers, counts); at most
// 16,380 elements.
class TLongintList : public TValue_List<int32_t, int32_t, 16380, Sec::Lists_LongIntList, 1> {
 public:
  using TValue_List::Add_List;
  using TValue_List::Init_Zeros;
  using TValue_List::Insert;
  using TValue_List::Remove;
};
