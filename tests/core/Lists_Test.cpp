/*
 * Checks the growable lists of numbers and the list of bits. The typed suite ValueLists runs the
 * same cases on the longint, single, word and byte lists, and plain tests cover what only some of
 * them offer. Value lists count their items from 1 and the bit list from 0. Errors raise an
 * exception whose message is looked up in the global Main_Strings, so the test that fills this
 * table also empties it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Lists_BitList.h"
#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_SingleList.h"
#include "core/Lists_WordList.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The behaviour all four value lists share.
template <typename TList>
class ValueLists : public ::testing::Test {
 protected:
  // Values go in through Add one by one, so the capacity follows the growth steps: three values
  // leave a capacity of 4, which later cases rely on.
  static TList Make(std::vector<int> values) {
    TList list;
    for (int v : values) list.Add(static_cast<typename TList::Element>(v));
    return list;
  }
  static std::vector<int> Values(const TList& list) {
    std::vector<int> values;
    for (int32_t i = 1; i <= list.Count(); ++i)
      values.push_back(static_cast<int>(list.Get_Item(i)));
    return values;
  }
};

using List_Kinds = ::testing::Types<TLongintList, TSingleList, TWordList, TbyteList>;
TYPED_TEST_SUITE(ValueLists, List_Kinds);

TYPED_TEST(ValueLists, GrowthSteps) {
  TypeParam list;
  EXPECT_EQ(list.Capacity(), 0);
  // Pairs of count and expected capacity. A full list grows from 0 to 4, 8 and 16, then by 16 at a
  // time: the 17th add gives 32 and the 33rd gives 48, not 64.
  const std::vector<std::pair<int, int>> capacity_after_add = {
      {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 32}, {33, 48}, {49, 64}};
  int added = 0;
  for (const auto& [count, capacity] : capacity_after_add) {
    while (added < count) EXPECT_EQ(static_cast<int>(list.Add(1)), added++);
    EXPECT_EQ(list.Capacity(), capacity) << "after " << count << " adds";
  }
}

TYPED_TEST(ValueLists, FillsUpToItsLargestCapacityOnlyByGrowthSteps) {
  constexpr int32_t largest = TypeParam::Largest_Capacity;
  // Growth in steps of 16 stops where the next step would pass the largest
  // capacity: 16,368 and 32,752 elements, while the byte list fills up.
  constexpr int32_t reachable = (largest / 16) * 16;
  TypeParam list;
  for (int32_t i = 0; i < reachable; ++i) list.Add(0);
  EXPECT_EQ(list.Count(), reachable);
  if (reachable < largest) {
    EXPECT_THROW(list.Add(0), EListError);
  }
  EXPECT_EQ(list.Count(), reachable);

  // Setting the capacity directly gets round the step of 16, so the last few elements that growth
  // couldn't reach can be added.
  list.Set_Capacity(largest);
  while (list.Count() < largest) list.Add(0);
  EXPECT_THROW(list.Add(0), EListError);
  EXPECT_THROW(list.Set_Capacity(largest + 1), EListError);
  EXPECT_THROW(list.Set_Count(largest + 1), EListError);
  EXPECT_EQ(list.Count(), largest);
}

TYPED_TEST(ValueLists, BadIndexesRaiseAndKeepTheContents) {
  TypeParam list = this->Make({5, 6, 7});
  // Three items make 1 to 3 valid; 0 and 4 are the nearest indexes outside.
  for (int32_t bad : {0, -1, 4}) {
    EXPECT_THROW(list.Get_Item(bad), EListError) << bad;
    EXPECT_THROW(list.Set_Item(bad, 1), EListError) << bad;
    EXPECT_THROW(list.Delete(bad), EListError) << bad;
  }
  EXPECT_THROW(list.Set_Count(-1), EListError);
  EXPECT_THROW(list.Set_Capacity(2), EListError);  // below the count
  EXPECT_EQ(this->Values(list), (std::vector<int>{5, 6, 7}));
  // Make left room for 4. The refused Set_Capacity and Set_Count calls must not have changed it.
  EXPECT_EQ(list.Capacity(), 4);
}

TYPED_TEST(ValueLists, DeleteIndexOfSetItem) {
  TypeParam list = this->Make({1, 2, 3, 2});
  list.Delete(4);
  EXPECT_EQ(this->Values(list), (std::vector<int>{1, 2, 3}));
  list.Delete(1);
  EXPECT_EQ(this->Values(list), (std::vector<int>{2, 3}));
  EXPECT_EQ(list.Capacity(), 4);  // deleting keeps the capacity
  list.Set_Item(2, 9);
  EXPECT_EQ(this->Values(list), (std::vector<int>{2, 9}));

  TypeParam dups = this->Make({4, 8, 8});
  // The first of several equal items is found, as a position counted from 1. With no match the
  // answer is -1, since 0 is no position either.
  EXPECT_EQ(dups.Index_Of(8), 2);
  EXPECT_EQ(dups.Index_Of(5), -1);
  EXPECT_EQ(TypeParam().Index_Of(0), -1);
}

TYPED_TEST(ValueLists, CountCapacityAndClear) {
  TypeParam list = this->Make({7, 7});
  // Set_Count makes exactly the room asked for: 6, where growth by Add would have given 8.
  list.Set_Count(6);
  EXPECT_EQ(this->Values(list), (std::vector<int>{7, 7, 0, 0, 0, 0}));
  EXPECT_EQ(list.Capacity(), 6);
  // The second 7 drops out of the count while its storage stays. Growing back to 3 must clear that
  // place, or the old 7 would show again.
  list.Set_Count(1);
  EXPECT_EQ(list.Capacity(), 6);
  list.Set_Count(3);  // elements past the old count come back as zero
  EXPECT_EQ(this->Values(list), (std::vector<int>{7, 0, 0}));
  list.Set_Capacity(3);
  EXPECT_EQ(list.Capacity(), 3);
  EXPECT_EQ(this->Values(list), (std::vector<int>{7, 0, 0}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TYPED_TEST(ValueLists, Assign) {
  TypeParam source = this->Make({3, 1, 2});
  TypeParam copy = this->Make({9, 9, 9, 9, 9});
  copy.Assign(source);
  EXPECT_EQ(this->Values(copy), (std::vector<int>{3, 1, 2}));
  // Assign leaves room for one more element than it copies, 4 for three items, except in the word
  // list, which gets exactly 3. An empty or null source leaves no room at all.
  const int spare = std::is_same_v<TypeParam, TWordList> ? 0 : 1;
  EXPECT_EQ(copy.Capacity(), 3 + spare);

  copy.Assign(TypeParam());
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.Capacity(), 0);
  copy = source;
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Capacity(), 0);
  source.Assign(source);  // assigning a list to itself keeps it
  EXPECT_EQ(this->Values(source), (std::vector<int>{3, 1, 2}));
}

TEST(Lists, LongintInsertRemoveAddListInitZeros) {
  TLongintList list;
  list.Insert(1, 20);
  list.Insert(1, 10);
  list.Insert(3, 30);  // count + 1 appends
  // With three items, position 4 would append; 5 would leave a hole and is refused.
  EXPECT_THROW(list.Insert(5, 50), EListError);
  EXPECT_THROW(list.Insert(0, 50), EListError);
  list.Insert(2, 15);
  list.Insert(5, 40);  // a full list grows first
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Capacity(), 8);
  const int32_t expected[] = {10, 15, 20, 30, 40};
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(list.Get_Item(i), expected[i - 1]);

  // Remove looks for the value, not the position, and answers where it stood: 20 was third.
  EXPECT_EQ(list.Remove(20), 3);
  EXPECT_EQ(list.Remove(20), -1);
  EXPECT_EQ(list.Count(), 4);

  TLongintList other;
  other.Add(1);
  other.Add(2);
  list.Add_List(other);
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.Get_Item(6), 2);
  list.Add_List(list);  // a list appended to itself doubles
  EXPECT_EQ(list.Count(), 12);
  EXPECT_EQ(list.Get_Item(12), 2);

  TLongintList big;
  big.Set_Count(16380);
  // 12 + 16,380 items would pass the largest capacity. The check comes before any copying, so the
  // list still holds its 12 items.
  EXPECT_THROW(list.Add_List(big), EListError);
  EXPECT_EQ(list.Count(), 12);

  // Replaces the old contents and fits the capacity to the new count.
  list.Init_Zeros(5);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Capacity(), 5);
  EXPECT_EQ(list.Get_Item(5), 0);
}

TEST(Lists, SingleAndWordSpecifics) {
  TSingleList reals;
  reals.Add(0.5f);
  reals.Insert(1, 0.25f);
  EXPECT_EQ(reals.Index_Of(0.5f), 2);
  EXPECT_EQ(reals.Index_Of(0.5000001f), -1);  // exact equality

  TWordList words;
  words.Add(65535);
  TWordList more;
  more.Add(1);
  words.Add_List(more);
  EXPECT_EQ(words.Get_Item(1), 65535);
  EXPECT_EQ(words.Get_Item(2), 1);

  TbyteList bytes;
  // Settled at compile time; the Add inside decltype is never run.
  static_assert(std::is_same_v<decltype(bytes.Add(0)), uint16_t>);
}

TEST(Lists, ErrorMessageComesFromTheStringTable) {
  try {
    TLongintList().Get_Item(1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Lists_LongIntList 1");  // no table loaded: the key
    EXPECT_EQ(e.Section(), Sec::Lists_LongIntList);
  }
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  Main_Strings->Add_Section_Text(Sec::Lists_WordList, 1, "word list message");
  Main_Strings->Add_Section_Text(Sec::Lists_BitList, 1, "bit list message");
  // The inner catch checks the message and throws the same exception on, so the outer check can
  // prove that list errors are also caught as EGame_Error.
  EXPECT_THROW(
      {
        try {
          TWordList().Delete(1);
        } catch (const EListError& e) {
          EXPECT_STREQ(e.what(), "word list message");
          throw;
        }
      },
      EGame_Error);
  EXPECT_THROW(
      {
        try {
          TBitList().Get_Bit(0);
        } catch (const EBitListError& e) {
          EXPECT_STREQ(e.what(), "bit list message");
          throw;
        }
      },
      EGame_Error);
  // Later tests expect no table.
  Main_Strings.reset();
}

TEST(Lists, BitList) {
  TBitList bits;
  EXPECT_EQ(bits.Word_Count(), 0);
  // Writing past the end enlarges the list to index + 1 = 41 bits, which takes two 32-bit words.
  // Bit 40 is bit 40 - 32 = 8 of the second word.
  bits.Set_Bit(40, true);
  EXPECT_EQ(bits.Size(), 41);
  ASSERT_EQ(bits.Word_Count(), 2);
  EXPECT_EQ(bits.Get_Word(0), 0u);
  EXPECT_EQ(bits.Get_Word(1), 1u << 8);
  for (int32_t i = 0; i < 41; ++i) EXPECT_EQ(bits.Get_Bit(i), i == 40) << i;

  // Reading never enlarges the list: 41 is the first index past the end.
  EXPECT_THROW(bits.Get_Bit(41), EBitListError);
  EXPECT_THROW(bits.Get_Bit(-1), EBitListError);
  EXPECT_THROW(bits.Set_Bit(-1, true), EBitListError);
  EXPECT_THROW(bits.Set_Size(-1), EBitListError);
  EXPECT_THROW(bits.Get_Word(2), EBitListError);
  EXPECT_THROW(bits.Set_Word(-1, 0), EBitListError);
  EXPECT_EQ(bits.Size(), 41);

  bits.Set_Bit(40, false);
  bits.Set_Bit(31, true);
  EXPECT_EQ(bits.Get_Word(0), 0x80000000u);
  // Word 1 holds bits 32 and up, so 0xFF sets bits 32 to 39.
  bits.Set_Word(1, 0xFFu);
  EXPECT_TRUE(bits.Get_Bit(39));

  bits.Set_Size(32);  // bits past a smaller size are cleared
  bits.Set_Size(64);
  EXPECT_EQ(bits.Get_Word(1), 0u);
  EXPECT_TRUE(bits.Get_Bit(31));
  // The cut falls inside the first word, so bits 20 to 31 must be cleared one by one rather than
  // dropped with a whole word; bit 31 was set until now.
  bits.Set_Size(20);
  bits.Set_Size(40);
  EXPECT_FALSE(bits.Get_Bit(31));

  bits.Set_Size(0);
  EXPECT_EQ(bits.Word_Count(), 0);
  EXPECT_EQ(bits.Size(), 0);
}

}  // namespace
