// The sector-type words: names of values and values of names from one table.

#include "galaxy/SectorTypeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "rules/Datafile_Main_Strings.h"

namespace {

// Fills the shared string table with texts "Word 1" to "Word 26", so that a name returned by a
// lookup shows which text number it was read from. The table is global, so each test gets a new
// one and may overwrite texts freely.
class Sector_Type_Constants : public testing::Test {
 protected:
  void SetUp() override {
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int n = 1; n <= 26; ++n) Set_Text(n, "Word " + std::to_string(n));
  }
  void TearDown() override { Main_Strings.reset(); }
  static void Set_Text(int n, const std::string& text) {
    Main_Strings->Add_Section_Text(Sec::SectorTypeConstants, n, text);
  }
};

struct Name_Case {
  const char* table;
  std::function<std::string(std::uint8_t)> name;
  std::vector<int> texts;  // the text of each value from 0 on
};

TEST_F(Sector_Type_Constants, EachValueHasItsTextAndNoneBeyondTheTable) {
  // Value 0 has text 1 in all five tables, and text 15 serves both the first and the third star
  // property.
  const Name_Case cases[] = {
      {"physical type", Get_Physical_Type_Name, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"size", Get_Size_Name, {1, 9, 10, 11, 12, 13}},
      {"star property 1", Get_Star_Property_1_Value_Name, {1, 14, 15, 16, 17}},
      {"star property 2", Get_Star_Property_2_Value_Name, {1, 18, 19, 20, 21, 22, 23, 24}},
      {"star property 3", Get_Star_Property_3_Value_Name, {1, 25, 15, 26}},
  };
  for (const Name_Case& c : cases) {
    for (std::size_t value = 0; value < c.texts.size(); ++value)
      EXPECT_EQ(c.name(static_cast<std::uint8_t>(value)), "Word " + std::to_string(c.texts[value]))
          << c.table << " " << value;
    // The first value past the table and the largest a byte can hold both give an empty name, not
    // a word of a neighbouring table.
    EXPECT_EQ(c.name(static_cast<std::uint8_t>(c.texts.size())), "") << c.table;
    EXPECT_EQ(c.name(255), "") << c.table;
  }
}

TEST_F(Sector_Type_Constants, NamesReadBackAsTheirValues) {
  for (std::uint8_t value = 1; value <= 7; ++value)
    EXPECT_EQ(Find_Physical_Type_By_Name(Get_Physical_Type_Name(value)), value);
  for (std::uint8_t value = 1; value <= 5; ++value)
    EXPECT_EQ(Find_Size_By_Name(Get_Size_Name(value)), value);
  for (std::uint8_t value = 1; value <= 7; ++value)
    EXPECT_EQ(Find_Star_Property_By_Name(2, Get_Star_Property_2_Value_Name(value)), value);
  // Value 2 of the third property shares the word of the first's value 2.
  EXPECT_EQ(Find_Star_Property_By_Name(3, "Word 15"), 2);
  EXPECT_EQ(Find_Star_Property_By_Name(1, "Word 15"), 2);
  // The first argument picks the property. There is no table for 4, so even a known word gives 0.
  EXPECT_EQ(Find_Star_Property_By_Name(4, "Word 15"), 0);
}

TEST_F(Sector_Type_Constants, SizesMatchExactlyAndTheLastEqualNameWins) {
  EXPECT_EQ(Find_Size_By_Name("Nothing like it"), 0);
  // Size names are compared with their case, so "word 10" misses "Word 10", while the physical
  // type lookup below accepts "WORD 3" for text 3, its value 2.
  EXPECT_EQ(Find_Size_By_Name("word 10"), 0);
  EXPECT_EQ(Find_Size_By_Name("Word 1"), 0);  // the name of none is no size
  EXPECT_EQ(Find_Physical_Type_By_Name("WORD 3"), 2);
  Set_Text(10, "Twin");
  Set_Text(12, "Twin");
  // Texts 10 and 12 name sizes 2 and 4, so the later one is returned.
  EXPECT_EQ(Find_Size_By_Name("Twin"), 4);
}

}  // namespace
