/*
 * Holds the functions and shared state of core/Global.h to literal answers: random draws, number
 * and word formats, enumeration names, sort keys, grid geometry, resource amounts and small value
 * helpers. Functions that look up words read them from the global Main_Strings, so the cases that
 * need words run in the fixture Global_Strings, which fills that table beforehand and empties it
 * afterwards. An answer such as "1,000G320" then shows both the number worked out and the number
 * of the entry picked. The random generator is global as well, so a case that expects exact draws
 * sets the seed first.
 */
#include "core/Global.h"

#include "core/Game_File_Version.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "rules/Datafile_Main_Strings.h"

namespace {

// Every entry n of the section Global reads "G<n>", except the placeholder
// and the two templates that hold it.
class Global_Strings : public ::testing::Test {
 protected:
  // The loop has to come before the three special entries: it also writes 71, 322 and 323, and
  // would put "G71", "G322" and "G323" over them if it ran last. The "#" of entries 322 and 323 is
  // where the number goes, so 2,500 with "#m" reads "2,500m".
  void SetUp() override {
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int n = 1; n <= 458; ++n) Main_Strings->Add_Section_Text(Sec::Global, n, G(n));
    Main_Strings->Add_Section_Text(Sec::Global, 71, "#");
    Main_Strings->Add_Section_Text(Sec::Global, 322, "#K");
    Main_Strings->Add_Section_Text(Sec::Global, 323, "#m");
  }
  // Main_Strings is global and outlives the fixture. Without the reset, the case that asserts a
  // null table would depend on which tests ran before it.
  void TearDown() override { Main_Strings.reset(); }
  static std::string G(int n) { return "G" + std::to_string(n); }
};

// ---- Random generator: expected draws worked out from the rule
// state = state * 134775813 + 1 (mod 2^32), draw below n = (state * n) >> 32.

struct Draw_Case {
  // Low and High are both inclusive, so the n of the rule is High - Low + 1.
  int32_t Seed, Low, High;
  std::vector<int32_t> Expected;
  // The state once every draw in Expected has been taken. It catches an extra or a skipped step
  // that the drawn values alone might not show.
  uint32_t State_After;
};

TEST(Global_Random, Integer_Draws_Follow_The_Fixed_Sequence) {
  // Seed 0 with 0 to 99: the state becomes 1 and 1 * 100 >> 32 is 0; the next state is 134775814,
  // and times 100 over 2^32 that is 3.1, so 3. The last two rows strain the width of the range. 0
  // to INT32_MAX has 2^31 values, so a draw is the state halved. INT32_MIN to INT32_MAX has 2^32,
  // one more than 32 bits can hold, and the draw is Low plus the whole state, 7 * 134775813 + 1 =
  // 943430692.
  const Draw_Case Cases[] = {
      {0, 0, 99, {0, 3, 86, 20, 27}, 1172187917u},
      {1, 1, 6, {1, 6, 2, 2, 5, 2}, 1368768587u},
      {12345, 0, 999, {385, 289, 79, 553}, 2377737157u},
      {-1, 0, INT32_MAX, {2080095742, 433171958, 1115652049}, 2231304098u},
      {7, INT32_MIN, INT32_MAX, {INT32_MIN + 943430692}, 943430692u},
  };
  for (const auto& c : Cases) {
    Set_Random_Seed(c.Seed);
    std::vector<int32_t> drawn;
    for (size_t i = 0; i < c.Expected.size(); ++i) drawn.push_back(Random_Integer(c.Low, c.High));
    EXPECT_EQ(drawn, c.Expected) << "seed " << c.Seed;
    EXPECT_EQ(Get_Random_State(), c.State_After) << "seed " << c.Seed;
    // Seed and state are kept apart: draws move the state on, while the seed still reads as it was
    // set.
    EXPECT_EQ(Get_Random_Seed(), c.Seed);
  }
}

TEST(Global_Random, Real_Draws_Are_State_Over_Two_To_The_32) {
  Set_Random_Seed(42);
  // 42 * 134775813 + 1 is 1365616851 mod 2^32, and that over 2^32 is 0.31795745. Real draws move
  // the same state as integer draws, one step each, so the order of the three calls matters.
  EXPECT_DOUBLE_EQ(Random_Real(0.0, 1.0), 3179574504029006e-16);
  EXPECT_DOUBLE_EQ(Random_Real(10.0, 20.0), 10.0 + 10.0 * 0.8774581030011177);
  EXPECT_FLOAT_EQ(Random_Single(-1.0f, 1.0f), static_cast<float>(-1.0 + 2.0 * 0.20541337900795043));
  EXPECT_EQ(Get_Random_State(), 882243745u);
}

TEST(Global_Random, Single_Value_Range_Still_Uses_A_Draw) {
  Set_Random_Seed(3);
  EXPECT_EQ(Random_Integer(5, 5), 5);
  // The answer 5 is certain, yet the state moves on by one step. Skipping the draw for such a
  // range would shift every later number of a seeded sequence.
  EXPECT_EQ(Get_Random_State(), 3u * 134775813u + 1u);
  EXPECT_EQ(Random_Integer(9, 2), 9);  // a reversed range answers low
  EXPECT_EQ(Get_Random_Seed(), 3);
}

TEST(Global_Random, Same_Seed_Replays_The_Same_Draws) {
  Set_Random_Seed(2024);
  std::vector<int32_t> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random_Integer(1, 6));
  Set_Random_Seed(2024);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random_Integer(1, 6), first[i]);
  for (const int32_t v : first) EXPECT_TRUE(v >= 1 && v <= 6);
}

TEST(Global_Random, New_Game_Seed_Is_Below_9999_And_Becomes_The_State) {
  Generate_New_Game_Seed_Value();
  EXPECT_GE(Get_Random_Seed(), 0);
  EXPECT_LT(Get_Random_Seed(), 9999);
  // Equality holds only while nothing is drawn after the seeding: the first draw would replace the
  // state with seed * 134775813 + 1.
  EXPECT_EQ(Get_Random_State(), static_cast<uint32_t>(Get_Random_Seed()));
}

// ---- Number formats

TEST_F(Global_Strings, Number_Formats) {
  // Cases sit on both sides of the limits where a unit changes. Grouped text is written out up to
  // 999,999,999; from 1e9 it counts millions (G320), and 1.5e12 counts thousands of millions
  // (G321). Short text still writes 100000 in full but turns 100001 into 100 with G390.
  // Thousands_To_Text and Population_To_Text take a number already in thousands or millions and
  // move up a unit at 10000 or before 12345: 12.345 reads 13 and 10.5 reads 11. Tenths of -5 must
  // keep the sign although the whole part is 0.
  const std::pair<std::string, std::string> Cases[] = {
      {Real_To_Grouped_Text(1234567), "1,234,567"},
      {Real_To_Grouped_Text(999999999), "999,999,999"},
      {Real_To_Grouped_Text(1e9), "1,000G320"},
      {Real_To_Grouped_Text(1.5e12), "1,500G321"},
      {Real_To_Grouped_Text(-2.5e9), "-2,500G320"},
      {Integer_To_Grouped_Text(-1234), "-1,234"},
      {Real_To_Short_Text(100000), "100000"},
      {Real_To_Short_Text(100001), "100G390"},
      {Real_To_Short_Text(250000000), "250G320"},
      {Real_To_Short_Grouped_Text(99999), "99,999"},
      {Real_To_Text_2_Decimals(3.14159f), "3.14"},
      {Vector_To_Text(1.0f, -0.5f, 0.0f), "1.00000, -0.50000, 0.00000"},
      {Real_To_Abbreviated_Text(2.5e9), "2,500m"},
      {Real_To_Abbreviated_Text(1.5e6), "1,500K"},
      {Real_To_Abbreviated_Text(999999), "999,999"},
      {Integer_To_Abbreviated_Text(1000000000), "1,000m"},
      {Real_To_Abbreviated_Plain_Text(2.5e6), "2500K"},
      {Real_Thousands_To_Text(12345.0f), "12,345K"},
      {Thousands_To_Text(9999), "9999K"},
      {Thousands_To_Text(12345), "13m"},
      {Population_To_Text(9999), "9999G320"},
      {Population_To_Text(10000), "10G321"},
      {Population_To_Text(10500), "11G321"},
      {Tenths_To_Text(24005), "2400.5"},
      {Tenths_To_Text(-5), "-0.5"},
  };
  for (const auto& [actual, expected] : Cases) EXPECT_EQ(actual, expected);
}

TEST_F(Global_Strings, Word_Formats) {
  // Small counts have words of their own, entry 375 + n for the 0 and 3 tested here; 4 and
  // negative counts are written as digits before G379. Numerals run as entry 334 + n from 2 to 30,
  // so 2 is G336 and 30 is G364, while 1 uses entry 92. Past 30 plain digits appear, and 0 gives
  // one blank, not an empty text.
  const std::pair<std::string, std::string> Cases[] = {
      {Count_Text(0), "G375"},
      {Count_Text(3), "G378"},
      {Count_Text(4), "4G379"},
      {Count_Text(-1), "-1G379"},
      {Plural_Suffix(1), ""},
      {Plural_Suffix(2), "G380"},
      {Blanks_Text(3), "   "},
      {Blanks_Text(-2), ""},
      {Name_Numeral_Text(0), " "},
      {Name_Numeral_Text(1), "G92"},
      {Name_Numeral_Text(2), "G336"},
      {Name_Numeral_Text(30), "G364"},
      {Name_Numeral_Text(31), "31"},
      {Boolean_To_True_False_Text(true), "G76"},
      {Boolean_To_True_False_Text(false), "G75"},
      {Boolean_To_Yes_No_Text(true), "G78"},
      {Boolean_To_Yes_No_Text(false), "G77"},
  };
  for (const auto& [actual, expected] : Cases) EXPECT_EQ(actual, expected);
}

TEST(Global_Formats, Replace_Placeholder_Replaces_Every_Occurrence_Ignoring_Case) {
  EXPECT_EQ(Replace_Placeholder("[Name] and [NAME]", "[name]", "Kessa"), "Kessa and Kessa");
  // The inserted text holds the token itself. The search must go on behind the insertion, since
  // looking at it again would find a new token each time and never end.
  EXPECT_EQ(Replace_Placeholder("[Name]", "[Name]", "[Name][Name]"), "[Name][Name]");
  EXPECT_EQ(Replace_Placeholder("No token here", "[Name]", "x"), "No token here");
  // An empty token would match at every position, so it has to leave the text as it is.
  EXPECT_EQ(Replace_Placeholder("Keep", "", "x"), "Keep");
  EXPECT_EQ(Replace_Placeholder("", "[Name]", "x"), "");
}

TEST(Global_Formats, Without_A_String_Table_Texts_Are_Empty) {
  ASSERT_EQ(Main_Strings, nullptr);
  EXPECT_EQ(Boolean_To_Yes_No_Text(true), "");
  // Only the unit word is lost without a table. The number is still scaled to millions, so 1e9
  // reads "1,000".
  EXPECT_EQ(Real_To_Grouped_Text(1e9), "1,000");
}

// ---- Enumeration names

TEST_F(Global_Strings, Enumeration_Names_Pick_Their_Entries) {
  struct Name_Case {
    // Takes the value alone, so that functions with and without a fallback argument fit in one
    // table.
    std::function<std::string(int32_t)> Name;
    int32_t Value;
    std::string Expected;
  };
  // Binds "kept" as the second argument, the text a name function hands back for a value that has
  // no entry. Functions listed without this wrapper answer such a value with an empty text.
  const auto keep = [](auto fn) { return [fn](int32_t v) { return fn(v, "kept"); }; };
  // Values are chosen where the entry numbers break their run, as these places are the easiest to
  // upset. Item type 8 is G178 but 9 is G180; 34 is G422, and 35 and 41 share G423. Order types 3
  // and 4 share G115, and 12 and 67 are gaps inside the range that must fall back. Damage percents
  // 1 to 6 put a number before G412, while 7 and 8 are entries by themselves.
  const Name_Case Cases[] = {
      {keep(Slot_Type_Long_Name), 1, "G87"},
      {keep(Slot_Type_Long_Name), 4, "kept"},
      {keep(Slot_Type_Short_Name), 3, "G92"},
      {keep(Resource_Type_Name), 5, "G97"},
      {keep(Resource_Type_Name), 0, "kept"},
      {Component_Kind_Name, 0, "G98"},
      {Component_Kind_Name, 5, "G103"},
      {Component_Kind_Name, 6, ""},
      {keep(Weapon_Type_Name), 0, "G98"},
      {keep(Weapon_Type_Name), 1, "G104"},
      {keep(Weapon_Type_Name), 4, "G107"},
      {keep(Order_Type_Name), 2, "G109"},
      {keep(Order_Type_Name), 3, "G115"},
      {keep(Order_Type_Name), 4, "G115"},
      {keep(Order_Type_Name), 9, "G114"},
      {keep(Order_Type_Name), 11, "G117"},
      {keep(Order_Type_Name), 12, "kept"},
      {keep(Order_Type_Name), 15, "G119"},
      {keep(Order_Type_Name), 66, "G170"},
      {keep(Order_Type_Name), 67, "kept"},
      {keep(Order_Type_Name), 78, "G425"},
      {keep(Order_Type_Name), 80, "G441"},
      {Item_Type_Name, 8, "G178"},
      {Item_Type_Name, 9, "G180"},
      {Item_Type_Name, 24, "G196"},
      {Item_Type_Name, 34, "G422"},
      {Item_Type_Name, 35, "G423"},
      {Item_Type_Name, 36, "G451"},
      {Item_Type_Name, 38, "G73"},
      {Item_Type_Name, 41, "G423"},
      {Item_Type_Name, 42, ""},
      {keep(Order_Target_Class_Name), 2, "G173"},
      {keep(Order_Target_Class_Name), 5, "G427"},
      {Formation_Kind_Name, 3, "G201"},
      {Formation_Kind_Name, 0, ""},
      {keep(Vehicle_Capability_Name), 28, "G229"},
      {keep(Vehicle_Capability_Name), 29, "G409"},
      {keep(Vehicle_Capability_Name), 32, "G443"},
      {keep(Fixed_Object_Kind_Name), 19, "G248"},
      {keep(Fixed_Object_Kind_Name), 20, "G173"},
      {keep(Fixed_Object_Kind_Name), 21, "G410"},
      {keep(Fixed_Object_Kind_Name), 22, "kept"},
      {keep(Stratagem_Kind_Action_Name), 6, "G259"},
      {keep(Damage_Percent_Name), 1, "100G412"},
      {keep(Damage_Percent_Name), 6, "10G412"},
      {keep(Damage_Percent_Name), 7, "G260"},
      {keep(Damage_Percent_Name), 8, "G261"},
      {keep(Damage_Percent_Name), 9, "kept"},
      {keep(Stratagem_Target_Name), 24, "G285"},
      {keep(Stratagem_Target_Name), 30, "G450"},
      {keep(Transit_Choice_Name), 15, "G282"},
      {keep(Transit_Choice_Name), 16, "G286"},
      {keep(Stratagem_Slot_Name), 6, "G292"},
      {keep(Stratagem_Slot_Option_Name), 27, "G319"},
      {keep(Stratagem_Slot_Option_Name), 28, "G260"},
      {keep(Stratagem_Option_Name), 5, "G408"},
      {keep(Resupply_Order_Priority_Name), 9, "G436"},
      {keep(Resupply_Order_Priority_Name_2), 4, "G431"},
      {keep(Resupply_Order_Priority_Name_2), 5, "G437"},
      {keep(Resupply_Order_Priority_Name_2), 9, "G436"},
      {Fleet_Digit_Name, 10, "G374"},
      {Fleet_Digit_Name, 0, ""},
      {Blend_Mode_Name, 13, "G403"},
      {Blend_Mode_Name, 14, ""},
  };
  for (const auto& c : Cases) EXPECT_EQ(c.Name(c.Value), c.Expected) << "value " << c.Value;
}

TEST_F(Global_Strings, Reverse_Look_Up_Keeps_The_Last_Match_Ignoring_Case) {
  // Order_Type_Name has a default for its second argument, which a plain function pointer would
  // lose; the lambda supplies it at the call.
  const auto order_name = [](int32_t v) { return Order_Type_Name(v); };
  // Order types 3 and 4 both read "G115". The search runs on to the end of the range instead of
  // stopping at 3, so the answer is 4.
  EXPECT_EQ(Enumeration_Value_Of("g115", 1, 80, order_name), 4);
  EXPECT_EQ(Enumeration_Value_Of("G110", 1, 80, order_name), 5);
  // The last argument is the answer when no name in the range matches.
  EXPECT_EQ(Enumeration_Value_Of("nothing", 1, 80, order_name, -1), -1);
}

TEST(Global_Names, Item_Type_Icons) {
  const std::pair<int32_t, int32_t> Cases[] = {{1, 69},  {6, 71},   {7, 0},  {28, 115},
                                               {31, 76}, {40, 112}, {41, 0}, {0, 0}};
  for (const auto& [type, expected] : Cases) {
    // Starts at -1, a value no case expects, so a type without an icon passes only if the function
    // really writes 0.
    int32_t picture = -1;
    EXPECT_EQ(Item_Type_Icon(type, picture), expected != 0) << "type " << type;
    EXPECT_EQ(picture, expected) << "type " << type;
  }
}

// ---- Sort keys

TEST(Global_Sort_Keys, Push_Empties_The_Old_Place_Then_Shifts) {
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  for (int32_t c = 1; c <= 5; ++c) ASSERT_TRUE(Add_Sort_Key(keys, c, 1));
  // Criterion 4 is in fourth place. That place is emptied first, giving 1 2 3 0 5, and then the
  // whole list moves down by one behind the new front key. The gap moves along to index 4 and
  // isn't closed up.
  Push_Sort_Key(keys, 4, 0);
  const int32_t Expected[] = {4, 1, 2, 3, 0, 5, 0, 0, 0, 0};
  for (int i = 0; i < Sort_Key_Count; ++i) EXPECT_EQ(keys[i].Criterion, Expected[i]) << i;
  EXPECT_EQ(keys[0].Direction, 0);
  // Add takes the first empty place, here the gap at index 4, not the place behind criterion 5.
  ASSERT_TRUE(Add_Sort_Key(keys, 9, 1));
  EXPECT_EQ(keys[4].Criterion, 9);
}

TEST(Global_Sort_Keys, Add_Fails_When_Full_And_Push_Drops_The_Last) {
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  for (int32_t c = 1; c <= 10; ++c) ASSERT_TRUE(Add_Sort_Key(keys, c, 1));
  EXPECT_FALSE(Add_Sort_Key(keys, 11, 1));
  // A full list has no room to shift into, so the push moves 9 into the last place and criterion
  // 10 falls off the end.
  Push_Sort_Key(keys, 11, 1);
  EXPECT_EQ(keys[0].Criterion, 11);
  EXPECT_EQ(keys[9].Criterion, 9);
}

// ---- Geometry

TEST(Global_Geometry, Headings_And_Angle_Differences) {
  struct Heading_Case {
    int32_t X2, Y2, Expected;
  };
  // All headings start at (0, 10). Y grows downward: (0, 0) lies straight up and is 0, and the
  // angles run clockwise, so (10, 10) to the right is 90 and (0, 20) below is 180. A point to
  // itself has no direction and answers 0.
  const Heading_Case Headings[] = {{0, 0, 0},      {10, 10, 90},  {0, 20, 180},
                                   {-10, 10, 270}, {-10, 0, 315}, {0, 10, 0},
                                   {10, 0, 45},    {10, 20, 135}, {-10, 20, 225}};
  for (const auto& c : Headings)
    EXPECT_EQ(Heading_Between_Points(0, 10, c.X2, c.Y2), c.Expected) << c.X2 << "," << c.Y2;
  // The difference goes the short way round: 350 - 10 is 340, more than half a circle, so the
  // answer is 360 - 340 = 20.
  EXPECT_EQ(Angle_Difference(350, 10), 20);
  EXPECT_EQ(Angle_Difference(10, 350), 20);
  EXPECT_EQ(Angle_Difference(100, 200), 100);
}

TEST(Global_Geometry, Distances_And_Points) {
  EXPECT_FLOAT_EQ(Distance_Between_Points(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(Distance_Between_Real_Points(1.0f, 1.0f, 4.0f, 5.0f), 5.0f);
  // The way is (-6, -8), 10 long; 5 steps are half of it, (-3, -4), which leads from (10, 10) to
  // (7, 6).
  EXPECT_EQ(Point_Toward(10, 10, 4, 2, 5), (TGrid_Point{7, 6}));
  EXPECT_EQ(Point_Toward(0, 0, 0, 7, 3), (TGrid_Point{0, 3}));
  // Start and target are the same, so the distance is 0 and can't be divided by; the point stays
  // where it is.
  EXPECT_EQ(Point_Toward(2, 2, 2, 2, 3), (TGrid_Point{2, 2}));
  // h = w = 10: t(45) = arctan(pi / 4) = 0.6658 ...
  EXPECT_EQ(Border_Point_For_Angle(0, 10, 10), (TGrid_Point{10, 0}));
  // The centre is (10, 10) and coordinates run from 0 to 19, so the right and bottom edges lie at
  // 19, not 20. The points for 45 and 315 aren't mirror images: one is on the right edge, the
  // other on the top edge.
  EXPECT_EQ(Border_Point_For_Angle(45, 10, 10), (TGrid_Point{19, 3}));
  EXPECT_EQ(Border_Point_For_Angle(90, 10, 10), (TGrid_Point{19, 10}));
  EXPECT_EQ(Border_Point_For_Angle(180, 10, 10), (TGrid_Point{10, 19}));
  EXPECT_EQ(Border_Point_For_Angle(270, 10, 10), (TGrid_Point{0, 10}));
  EXPECT_EQ(Border_Point_For_Angle(315, 10, 10), (TGrid_Point{3, 0}));
  EXPECT_EQ(Make_Rect(1, 2, 3, 4), (TRect{1, 2, 3, 4}));
}

// ---- Records and small helpers

TEST(Global_Records, Resource_Amount_Arithmetic) {
  TResource_Amounts a{10, -5, 7};
  // Results are cut toward zero, not rounded down: -7.5 becomes -7 and 10.5 becomes 10.
  Scale_Resource_Amounts(a, 1.5);
  EXPECT_EQ(a, (TResource_Amounts{15, -7, 10}));
  Add_Truncated_Reals_To_Resource_Amounts(a, TResource_Reals{0.9, -0.9, 2.5});
  EXPECT_EQ(a, (TResource_Amounts{15, -7, 12}));
  Clamp_Resource_Amounts(a);
  EXPECT_EQ(a, (TResource_Amounts{15, 0, 12}));
  Min_Resource_Amounts(a, TResource_Amounts{20, 20, 3});
  EXPECT_EQ(a, (TResource_Amounts{15, 0, 3}));
  // One amount that reaches its counterpart is enough: 0 against 0 counts, though 15 and 3 are far
  // below 99.
  EXPECT_TRUE(Any_Resource_Amount_At_Least(a, TResource_Amounts{99, 0, 99}));
  EXPECT_FALSE(Any_Resource_Amount_At_Least(a, TResource_Amounts{16, 1, 4}));
  TResource_Reals reals{};
  // The record has five reals and the amounts three; the sums take 1, 2 and 3, and 4 and 5 leave
  // no trace. Subtracting {15, 0, 3} then gives {-14, 2, 0}.
  Add_Resource_Reals_From_Record(reals, TFive_Reals{1, 2, 3, 4, 5});
  Subtract_Int_Amounts_From_Resource_Reals(reals, a);
  EXPECT_EQ(reals, (TResource_Reals{-14, 2, 0}));
}

TEST(Global_Values, Clamps_Caps_And_Checksums) {
  EXPECT_EQ(Clamp_To_Word(70000), 65535);
  EXPECT_EQ(Clamp_To_Word(-1), 0);
  // The true sum, 3,000,000,000, doesn't fit in int32_t, so it must be formed in a wider type
  // before the cap is applied.
  EXPECT_EQ(Add_Capped(1500000000, 1500000000), 2000000000);
  EXPECT_EQ(Add_Capped(-1500000000, -1500000000), -2000000000);
  // Only values past the limit are halved, and the half is cut toward zero. 2,000,000,000 itself
  // stays whole, as the third case shows.
  EXPECT_EQ(Halve_If_Beyond_Two_Billion(2000000001), 1000000000);
  EXPECT_EQ(Halve_If_Beyond_Two_Billion(-2000000001), -1000000000);
  EXPECT_EQ(Halve_If_Beyond_Two_Billion(2000000000), 2000000000);
  EXPECT_EQ(Clamp_Real_To_Byte_Range(10, 200, 250.0), 200);
  // The fraction is dropped here, 99.9 to 99, whereas the thousandths below round to the nearest:
  // -1234.6 becomes -1235.
  EXPECT_EQ(Clamp_Real_To_Byte_Range(10, 200, 99.9), 99);
  EXPECT_EQ(Double_To_Thousandths(-1.2346), -1235);
  EXPECT_EQ(Single_To_Thousandths(0.25f), 250);
  EXPECT_EQ(Text_Checksum(""), 0);
  EXPECT_EQ(Text_Checksum("abc"), 97 + 98 + 99);
  EXPECT_EQ(Text_Checksum("\xE9\xFF"), 0xE9 + 0xFF);  // 8-bit codes count unsigned
}

TEST(Global_Values, File_Size_Of_The_First_Matching_File) {
  const auto folder = std::filesystem::temp_directory_path() / "ovx_global_file_size";
  std::filesystem::create_directories(folder);
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
  // file, so its 5 bytes are on disk before the size is read.
  std::ofstream(folder / "Report.DAT", std::ios::binary) << "12345";
  const std::string base = folder.string() + "\\";
  EXPECT_EQ(File_Size(base + "report.dat"), 5);
  EXPECT_EQ(File_Size(base + "*.dat"), 5);
  EXPECT_EQ(File_Size(base + "missing.dat"), 0);
  EXPECT_EQ(File_Size(base + "*.none"), 0);
  std::filesystem::remove_all(folder);
}

TEST(Global_Values, Key_Commands_And_Blend_Modes) {
  // Each row is command, group, category. A command can belong to a group and have no category, as
  // 138 does in group 1; 271 is still in group 4, while 272, like 0, is in none.
  const std::tuple<int32_t, int32_t, int32_t> Commands[] = {
      {0, 0, 0},   {1, 1, 2},   {8, 1, 1},   {71, 1, 3},  {96, 1, 1},  {137, 1, 5},
      {138, 1, 0}, {149, 1, 0}, {150, 2, 8}, {154, 2, 0}, {160, 3, 6}, {206, 3, 0},
      {220, 4, 7}, {258, 4, 0}, {271, 4, 0}, {272, 0, 0}};
  for (const auto& [command, group, category] : Commands) {
    EXPECT_EQ(Key_Command_Group(command), group) << command;
    EXPECT_EQ(Key_Command_Category(command), category) << command;
  }
  EXPECT_EQ(Blend_Mode_Value(1), 1);
  EXPECT_EQ(Blend_Mode_Value(2), 2);
  EXPECT_EQ(Blend_Mode_Value(13), 13);
  // Numbers outside 1 to 13 fall back to mode 2.
  EXPECT_EQ(Blend_Mode_Value(0), 2);
  EXPECT_EQ(Blend_Mode_Value(14), 2);
}

TEST(Global_State, Initialize_Sets_The_Start_Values) {
  // Each variable first gets a value other than its start value; otherwise the checks would pass
  // even if Initialize_Global_State left it alone.
  Current_System_Number = 9;
  Current_Sector_Number = 101102;
  Current_Empire_Number = 4;
  Number_Of_Players = 6;
  Loading_Empire_Id = 3;
  Game_Date_Step = 10;
  Loaded_File_Version = "1.11";
  Debug_Flags[6] = true;
  Line_Break_Text = "x";
  Initialize_Global_State();
  EXPECT_EQ(Current_System_Number, 1);
  EXPECT_EQ(Current_Sector_Number, 0);
  EXPECT_EQ(Current_Empire_Number, 1);
  EXPECT_EQ(Number_Of_Players, 0);
  EXPECT_EQ(Loading_Empire_Id, 0);
  EXPECT_EQ(Game_Date_Step, 1);
  EXPECT_EQ(Loaded_File_Version, Game_File_Version);
  EXPECT_FALSE(Debug_Flags[6]);
  EXPECT_EQ(Line_Break_Text, "\r\n");
}

}  // namespace
