#pragma once

// The sort of vehicle ids by up to ten keys of sixteen vehicle criteria,
// each ascending or descending; the repair step orders the vehicles it
// repairs with it.

#include <cstdint>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"

// Criteria 1..16; 0 and higher numbers compare equal. An id that names no
// object compares equal on every criterion. The sort is not stable.
void Sort_Ships(TLongintList& list, const Sort_Key_List& keys);
// Sorts positions first..last (1-based) in place.
void Ship_Sort_Quicksort(TLongintList& list, std::int32_t first, std::int32_t last,
                         const Sort_Key_List& keys);
// Whether object a must come strictly before (want_before) or strictly
// after object b; false for equal ids and objects equal on every key.
bool Ship_Sort_Compare(std::int32_t a, std::int32_t b, bool want_before, const Sort_Key_List& keys);
