#pragma once

// The one quicksort every sort of the game uses over a 1-based list, and
// the multi-key comparison that walks a sort-key list; the list-row sort of
// list controls.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"

class ESort_Range_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

enum class TSort_Outcome { Equal, Less, Greater };

// Whether the item must come strictly before the pivot (before set) or
// strictly after it (before clear); false both ways for an equal item.
using TSort_Callback = std::function<bool(std::int32_t item, std::int32_t pivot, bool before)>;
// The outcome of one criterion for two items (less: the first comes first
// in ascending order).
using TSort_Criterion =
    std::function<TSort_Outcome(std::int32_t criterion, std::int32_t a, std::int32_t b)>;

void Sort_List_By_Callback(TLongintList& list, const TSort_Callback& compare);
// The same over positions first..last of the list.
void Sort_List_Range_By_Callback(TLongintList& list, std::int32_t first, std::int32_t last,
                                 const TSort_Callback& compare);
// Whether the item stands for something that exists.
using TSort_Exists = std::function<bool(std::int32_t item)>;

// The multi-key sort: the first key whose criterion tells two items apart
// decides, in its direction. Items must lie in 0..65,535 (a range error
// otherwise). With an exists test, items that fail it come last and are
// never handed to the criterion.
void Sort_List_By_Keys(TLongintList& list, const Sort_Key_List& keys,
                       const TSort_Criterion& criterion, const TSort_Exists& exists = {});
// The callback the multi-key sort builds, without an exists test and for
// items of any value: the first key whose criterion tells the item from the
// pivot decides; equal items (and equal ids) give false.
bool Compare_By_Keys(std::int32_t item, std::int32_t pivot, bool before, const Sort_Key_List& keys,
                     const TSort_Criterion& criterion);

template <class T>
TSort_Outcome Compare_Sort_Values(const T& a, const T& b) {
  return a < b ? TSort_Outcome::Less : b < a ? TSort_Outcome::Greater : TSort_Outcome::Equal;
}
// Byte by byte; a prefix comes first.
TSort_Outcome Compare_Sort_Texts(const std::string& a, const std::string& b);
TSort_Outcome Compare_Sort_Upper_Texts(const std::string& a, const std::string& b);
// True before false.
TSort_Outcome Compare_Sort_Flags(bool a, bool b);

// Row r, column c of a list control's table at [r - 1][c - 1].
using TList_Sort_Singles = std::vector<std::vector<float>>;
using TList_Sort_Strings = std::vector<std::vector<std::string>>;
// Sorts row numbers by columns: two empty texts compare by their reals,
// otherwise the texts compare in upper case.
void Sort_List_Rows(TLongintList& order, const TList_Sort_Singles& reals,
                    const TList_Sort_Strings& texts, const Sort_Key_List& keys,
                    std::int32_t column_count, std::int32_t row_count);
