// The quicksort, the multi-key comparison and the list-row sort.

#include "core/Sort.h"

#include "core/GameStringUtilities.h"

namespace {

constexpr std::int32_t Largest_Sort_Item = 65535;

// Partitions around the middle item's value, then sorts both parts; equal items may change their
// order. The scans have no bounds check: they stop because the callback is false for an item equal
// to the pivot, so a callback that is true for equals could run out of the range. For 3, 1, 2 the
// pivot is 1, the first swap gives 1, 3, 2, and the second call sorts positions 2 to 3.
void Quicksort(TLongintList& list, std::int32_t lo, std::int32_t hi,
               const TSort_Callback& compare) {
  const std::int32_t pivot = list.Get_Item((lo + hi) / 2);
  std::int32_t i = lo, j = hi;
  do {
    while (compare(list.Get_Item(i), pivot, true)) ++i;
    while (compare(list.Get_Item(j), pivot, false)) --j;
    // Meeting on one position swaps the item with itself, but both indexes must still move or the
    // loop would not end.
    if (i <= j) {
      const std::int32_t swap = list.Get_Item(i);
      list.Set_Item(i, list.Get_Item(j));
      list.Set_Item(j, swap);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) Quicksort(list, lo, j, compare);
  if (i < hi) Quicksort(list, i, hi, compare);
}

}  // namespace

void Sort_List_By_Callback(TLongintList& list, const TSort_Callback& compare) {
  // Quicksort reads its middle item before any test, so shorter lists must not reach it.
  if (list.Count() >= 2) Quicksort(list, 1, list.Count(), compare);
}

void Sort_List_Range_By_Callback(TLongintList& list, std::int32_t first, std::int32_t last,
                                 const TSort_Callback& compare) {
  // A range that is reversed, of one item or outside the list is silently left as it is.
  if (first >= 1 && first < last && last <= list.Count()) Quicksort(list, first, last, compare);
}

bool Compare_By_Keys(std::int32_t item, std::int32_t pivot, bool before, const Sort_Key_List& keys,
                     const TSort_Criterion& criterion) {
  if (item == pivot) return false;
  for (const Sort_Key& key : keys) {
    const TSort_Outcome outcome = criterion(key.Criterion, item, pivot);
    if (outcome == TSort_Outcome::Equal) continue;
    const bool ascending = key.Direction != 0;
    // Descending order exchanges the two outcomes: Less is wanted for before with ascending and
    // for after with descending, Greater for the other two.
    const TSort_Outcome wanted = before == ascending ? TSort_Outcome::Less : TSort_Outcome::Greater;
    return outcome == wanted;
  }
  return false;
}

void Sort_List_By_Keys(TLongintList& list, const Sort_Key_List& keys,
                       const TSort_Criterion& criterion, const TSort_Exists& exists) {
  if (list.Count() < 2) return;
  // The whole list is checked before anything moves, so a range error leaves it unchanged. Lists
  // of fewer than two items return above, unchecked.
  for (int n = 1; n <= list.Count(); ++n)
    if (list.Get_Item(n) < 0 || list.Get_Item(n) > Largest_Sort_Item)
      throw ESort_Range_Error("Sorted item out of range");
  Sort_List_By_Callback(list, [&](std::int32_t item, std::int32_t pivot, bool before) {
    if (item == pivot) return false;
    if (exists) {
      const bool item_exists = exists(item), pivot_exists = exists(pivot);
      // Decided ahead of the keys, so missing items come last in descending order too; two missing
      // items count as equal.
      if (!item_exists || !pivot_exists)
        return before ? item_exists && !pivot_exists : pivot_exists && !item_exists;
    }
    return Compare_By_Keys(item, pivot, before, keys, criterion);
  });
}

TSort_Outcome Compare_Sort_Texts(const std::string& a, const std::string& b) {
  const int order = a.compare(b);
  return order < 0   ? TSort_Outcome::Less
         : order > 0 ? TSort_Outcome::Greater
                     : TSort_Outcome::Equal;
}

TSort_Outcome Compare_Sort_Upper_Texts(const std::string& a, const std::string& b) {
  return Compare_Sort_Texts(Upper_Case_Text(a), Upper_Case_Text(b));
}

TSort_Outcome Compare_Sort_Flags(bool a, bool b) {
  // Negated because false is less than true: true against false compares as false against true,
  // which is Less.
  return Compare_Sort_Values(!a, !b);
}

void Sort_List_Rows(TLongintList& order, const TList_Sort_Singles& reals,
                    const TList_Sort_Strings& texts, const Sort_Key_List& keys,
                    std::int32_t column_count, std::int32_t row_count) {
  const auto cell = [&](const auto& table, std::int32_t row, std::int32_t column) {
    using TCell = typename std::decay_t<decltype(table)>::value_type::value_type;
    // Cells beyond the table or a short row read as an empty text or 0. The lower bound of the
    // column is tested by the criterion below.
    if (row < 1 || row > row_count || row > static_cast<std::int32_t>(table.size())) return TCell{};
    const auto& line = table[static_cast<std::size_t>(row - 1)];
    return column <= static_cast<std::int32_t>(line.size())
               ? line[static_cast<std::size_t>(column - 1)]
               : TCell{};
  };
  Sort_List_By_Keys(order, keys, [&](std::int32_t column, std::int32_t a, std::int32_t b) {
    if (column < 1 || column > column_count) return TSort_Outcome::Equal;
    const std::string text_a = cell(texts, a, column), text_b = cell(texts, b, column);
    if (text_a.empty() && text_b.empty())
      return Compare_Sort_Values(cell(reals, a, column), cell(reals, b, column));
    // When just one text is empty it comes first in ascending order, and its real is not looked
    // at.
    return Compare_Sort_Upper_Texts(text_a, text_b);
  });
}
