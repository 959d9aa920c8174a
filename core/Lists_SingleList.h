#pragma once

#include <cstdint>

#include "core/Lists_Value_List.h"
#include "rules/Main_Strings_Sections.h"

// A growable list of 4-byte reals; at most 16,380 elements. Index_Of compares
// for exact equality.
class TSingleList : public TValue_List<float, int32_t, 16380, Sec::Lists_SingleList, 1> {
 public:
  using TValue_List::Insert;
};
