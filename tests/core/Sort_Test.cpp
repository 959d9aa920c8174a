// The quicksort with a caller's comparison, the multi-key walk over a key
// list, and the list-row sort.

#include "core/Sort.h"

#include <gtest/gtest.h>

namespace {

TLongintList List_Of(std::initializer_list<std::int32_t> values) {
  TLongintList list;
  for (const std::int32_t value : values) list.Add(value);
  return list;
}

std::vector<std::int32_t> Values_Of(const TLongintList& list) {
  std::vector<std::int32_t> values;
  // List positions run from 1 to Count, not from 0.
  for (int n = 1; n <= list.Count(); ++n) values.push_back(list.Get_Item(n));
  return values;
}

Sort_Key_List Keys(std::initializer_list<Sort_Key> pairs) {
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  for (const Sort_Key& key : pairs) Add_Sort_Key(keys, key.Criterion, key.Direction);
  return keys;
}

// Criterion 1: the tens digit; 2: the units digit.
TSort_Outcome Digits(std::int32_t criterion, std::int32_t a, std::int32_t b) {
  if (criterion == 1) return Compare_Sort_Values(a / 10, b / 10);
  if (criterion == 2) return Compare_Sort_Values(a % 10, b % 10);
  return TSort_Outcome::Equal;
}

// Direction 1 is ascending and 0 descending, and a later key decides only where the earlier ones
// are equal. With units descending, then tens ascending, 23 comes first, 12 precedes 32 on the
// tens, and 11 precedes 31.
TEST(Sort, KeysDecideInTurnAndInTheirDirection) {
  struct TCase {
    Sort_Key_List keys;
    std::vector<std::int32_t> order;
  };
  const TCase cases[] = {
      {Keys({{1, 1}, {2, 1}}), {11, 12, 23, 31, 32}},
      {Keys({{1, 0}, {2, 1}}), {31, 32, 23, 11, 12}},
      {Keys({{2, 0}, {1, 1}}), {23, 12, 32, 11, 31}},
      {Keys({{7, 1}, {2, 1}, {1, 1}}), {11, 31, 12, 32, 23}},  // an unknown criterion is equal
  };
  for (const TCase& c : cases) {
    TLongintList list = List_Of({32, 11, 23, 31, 12});
    Sort_List_By_Keys(list, c.keys, Digits);
    EXPECT_EQ(Values_Of(list), c.order);
  }
}

TEST(Sort, MissingItemsComeLastAndLargeItemsStopTheSort) {
  const auto exists = [](std::int32_t item) { return item % 2 == 1; };
  for (const std::uint8_t direction : {0, 1}) {
    TLongintList list = List_Of({20, 31, 11, 40, 23});
    Sort_List_By_Keys(list, Keys({{1, direction}}), Digits, exists);
    const std::vector<std::int32_t> values = Values_Of(list);
    // The sum is 0 only if both of the last two are even. Their order among themselves is left
    // open.
    EXPECT_EQ(values[3] % 2 + values[4] % 2, 0) << "the even items are missing";
  }
  // 70000 is too large as well, but a list of one passes. With two items, 65536 raises.
  TLongintList one = List_Of({70000});
  Sort_List_By_Keys(one, Keys({{1, 1}}), Digits);
  TLongintList large = List_Of({1, 65536});
  EXPECT_THROW(Sort_List_By_Keys(large, Keys({{1, 1}}), Digits), ESort_Range_Error);
}

TEST(Sort, CallbackSortAndTextOrder) {
  TLongintList list = List_Of({5, 3, 9, 1, 3});
  // The callback says whether item lies strictly before or after the pivot. Taking larger as
  // before gives a descending order, and the two equal 3s answer false both ways.
  Sort_List_By_Callback(list, [](std::int32_t item, std::int32_t pivot, bool before) {
    return before ? item > pivot : item < pivot;
  });
  EXPECT_EQ(Values_Of(list), (std::vector<std::int32_t>{9, 5, 3, 3, 1}));
  EXPECT_EQ(Compare_Sort_Texts("Ab", "Abc"), TSort_Outcome::Less);
  EXPECT_EQ(Compare_Sort_Texts("b", "B"), TSort_Outcome::Greater);
  EXPECT_EQ(Compare_Sort_Upper_Texts("b", "B"), TSort_Outcome::Equal);
  EXPECT_EQ(Compare_Sort_Flags(true, false), TSort_Outcome::Less);
}

// In column 1, rows 1, 2 and 4 have empty texts, so their numbers 1.5, 0.5 and 2 order them as 2,
// 1, 4; row 3 has "x" and follows, whatever its number. In column 2 a single empty text is enough
// to compare as text, so row 4 leads.
TEST(Sort, RowsCompareByTextUnlessBothTextsAreEmpty) {
  const TList_Sort_Singles reals = {{1.5f, 0}, {0.5f, 0}, {9, 0}, {2, 0}};
  const TList_Sort_Strings texts = {{"", "b"}, {"", "A"}, {"x", "c"}, {"", ""}};
  TLongintList order = List_Of({1, 2, 3, 4});
  Sort_List_Rows(order, reals, texts, Keys({{1, 1}}), 2, 4);
  EXPECT_EQ(Values_Of(order), (std::vector<std::int32_t>{2, 1, 4, 3}));
  Sort_List_Rows(order, reals, texts, Keys({{2, 1}}), 2, 4);
  EXPECT_EQ(Values_Of(order), (std::vector<std::int32_t>{4, 2, 1, 3}))
      << "an empty text comes first";
}

}  // namespace
