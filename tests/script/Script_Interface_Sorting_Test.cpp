// The list sorts of the interface functions: the parallel sort of lists a
// script registers and the keys that stay from one run to the next.

#include <gtest/gtest.h>

#include <vector>

#include "Script_Program.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Implementation.h"

namespace script_test {

namespace {

// Runs interface functions 1700 to 1703 on lists held in cells and checks the order in which the
// items end up. A test starts afresh with 1700, registers lists under slots with 1701, adds sort
// keys with 1702 and sorts with 1703. Arguments travel as pointers, so the sort changes the very
// cells the test registered and reads back afterwards. Registrations and keys outlive a single
// call, so the fixture clears both after a test.
TScript_Constant List_Cell(const std::vector<std::int32_t>& values) {
  TLongintList list;
  for (std::int32_t value : values) list.Add(value);
  TScript_Constant cell;
  cell.Set_Long_List(&list, "");
  return cell;
}

// A cell without a list gives an empty vector, because the loop condition tests the pointer before
// each count. Items are numbered from 1.
std::vector<std::int32_t> Values(const TScript_Constant& cell) {
  std::vector<std::int32_t> values;
  const TLongintList* list = cell.Get_Long_List();
  for (std::int32_t n = 1; list && n <= list->Count(); ++n) values.push_back(list->Get_Item(n));
  return values;
}

// An unknown number fails the test here, so the returned value only tells what a known function
// answered.
bool Call(std::uint16_t number, std::vector<TScript_Constant*> arguments) {
  TScript_Constant result;
  EXPECT_TRUE(Call_Interface_Function(number, result, arguments)) << number;
  return result.Get_Boolean();
}

class Script_Interface_Sorting : public testing::Test {
 protected:
  // The clean-up ends the registrations but leaves the sort keys, so 853 has to reset those or
  // they would reach the next test.
  void TearDown() override {
    Script_Interface_Clean_Up();
    Call(853, {});
    Call(850, {});
  }
};

TEST_F(Script_Interface_Sorting, TheParallelSortReordersEveryRegisteredListAlike) {
  struct Key {
    std::int32_t slot;
    bool ascending;
  };
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::int32_t> first, second, first_after, second_after;
  };
  // In the tie case the pairs are (2,5), (1,6), (2,7), (1,8). Ascending by the first list puts 6
  // and 8 before 5 and 7, and the descending second key turns them into 8, 6, 7, 5.
  const Case cases[] = {
      {"one key ascending", {{1, true}}, {3, 1, 2}, {30, 10, 20}, {1, 2, 3}, {10, 20, 30}},
      {"one key descending", {{1, false}}, {3, 1, 2}, {30, 10, 20}, {3, 2, 1}, {30, 20, 10}},
      {"the second key breaks ties",
       {{1, true}, {2, false}},
       {2, 1, 2, 1},
       {5, 6, 7, 8},
       {1, 1, 2, 2},
       {8, 6, 7, 5}},
      {"a key on the second list", {{2, true}}, {1, 2, 3}, {9, 7, 8}, {2, 3, 1}, {7, 8, 9}},
      {"keys below 1 count as equal",
       {{0, true}, {-4, false}, {1, true}},
       {2, 3, 1},
       {0, 0, 0},
       {1, 2, 3},
       {0, 0, 0}},
      {"a shorter list stays as it is", {{1, true}}, {3, 1, 2}, {30, 10}, {1, 2, 3}, {30, 10}},
  };
  for (const Case& c : cases) {
    // Both cells must live until 1703, which reorders them in place.
    TScript_Constant first = List_Cell(c.first), second = List_Cell(c.second);
    TScript_Constant one = L(1), two = L(2);
    // Also drops the keys of the previous case; otherwise the ascending key of the first would
    // still decide the second.
    EXPECT_TRUE(Call(1700, {}));
    EXPECT_TRUE(Call(1701, {&one, &first}));
    EXPECT_TRUE(Call(1701, {&two, &second}));
    for (const Key& key : c.keys) {
      TScript_Constant slot = L(key.slot), ascending = B(key.ascending);
      EXPECT_TRUE(Call(1702, {&slot, &ascending}));
    }
    EXPECT_TRUE(Call(1703, {}));
    EXPECT_EQ(Values(first), c.first_after) << c.name;
    EXPECT_EQ(Values(second), c.second_after) << c.name;
  }
}

TEST_F(Script_Interface_Sorting, ASortWithoutRegisteredListsChangesNothing) {
  TScript_Constant list = List_Cell({3, 1, 2});
  TScript_Constant one = L(1), ascending = B(true), far = L(100000);
  EXPECT_TRUE(Call(1703, {}));
  // A slot beyond the highest a script may use registers nothing.
  EXPECT_TRUE(Call(1700, {}));
  EXPECT_TRUE(Call(1701, {&far, &list}));
  EXPECT_TRUE(Call(1702, {&one, &ascending}));
  EXPECT_TRUE(Call(1703, {}));
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{3, 1, 2}));
  // A list its cell no longer holds is left alone: here the variable was
  // given another list after it was registered.
  EXPECT_TRUE(Call(1700, {}));
  EXPECT_TRUE(Call(1701, {&one, &list}));
  EXPECT_TRUE(Call(1702, {&one, &ascending}));
  // The registered cell now holds a number, and the sort must still answer true.
  list.Set_Long(5);
  EXPECT_TRUE(Call(1703, {}));
  list.Assign(List_Cell({3, 1, 2}));
  // The registrations end with the run.
  EXPECT_TRUE(Call(1700, {}));
  EXPECT_TRUE(Call(1701, {&one, &list}));
  EXPECT_TRUE(Call(1702, {&one, &ascending}));
  Script_Interface_Clean_Up();
  EXPECT_TRUE(Call(1703, {}));
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(Script_Interface_Sorting, TheListKeysStayFromOneRunToTheNext) {
  TScript_Constant list = List_Cell({3, 1, 2}), other = List_Cell({1, 2, 3});
  TScript_Constant one = L(1), two = L(2), descending = B(false);
  EXPECT_TRUE(Call(1700, {}));
  // After this no further 1700 may come before the sort, as it would drop the key under test.
  EXPECT_TRUE(Call(1702, {&one, &descending}));
  Script_Interface_Clean_Up();
  EXPECT_TRUE(Call(1701, {&one, &list}));
  EXPECT_TRUE(Call(1703, {}));
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{3, 2, 1}));
  // 853 resets them: with no key the lists keep their items in some order.
  EXPECT_TRUE(Call(853, {}));
  EXPECT_TRUE(Call(1701, {&one, &list}));
  EXPECT_TRUE(Call(1701, {&two, &other}));
  EXPECT_TRUE(Call(1703, {}));
  // Only the size is checked because no order is promised without a key.
  EXPECT_EQ(Values(other).size(), 3u);
}

}  // namespace

}  // namespace script_test
