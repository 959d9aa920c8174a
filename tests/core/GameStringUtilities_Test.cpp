/*
 * Pins down the text helpers: cutting and searching, letter case, padding, replacing, conversion
 * between numbers and text, line output, and the file calls that take the game's backslash paths.
 * Most tests run a table of inputs and expected results, so a new edge case is usually one more
 * row. Text positions count from 1, and several helpers treat odd input differently from their
 * neighbours, which the tables record. The file tests work in a temporary folder that their
 * fixture builds and removes.
 */
#include "core/GameStringUtilities.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A start below 1 is taken as 1 without shortening the count: start -5, count 2 gives "ab". The
// INT_MAX row guards the end calculation, as start plus count would overflow 32 bits.
TEST(GameStringUtilities, CopyText) {
  struct Case {
    const char* text;
    int32_t start, count;
    const char* expected;
  } cases[] = {
      {"abcdefgh", 0, 3, "abc"},
      {"abcdefgh", -5, 2, "ab"},
      {"abcdefgh", 9, 1, ""},
      {"abcdefgh", 8, 1, "h"},
      {"abcdefgh", 6, 100, "fgh"},
      {"abcdefgh", 2, -1, ""},
      {"abcdefgh", 2, 0, ""},
      {"", 1, 3, ""},
      {"abcdefgh", 3, INT_MAX, "cdefgh"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Copy_Text(c.text, c.start, c.count), c.expected) << c.start << "," << c.count;
}

// Unlike Copy_Text, a start below 1 is not moved up to 1: start 0, count 2 deletes nothing. A
// count past the end deletes the rest, so start 4, count 99 leaves "abc".
TEST(GameStringUtilities, DeleteTextPart) {
  struct Case {
    int32_t start, count;
    const char* expected;
  } cases[] = {
      {1, 2, "cdef"},    {0, 2, "abcdef"}, {7, 1, "abcdef"}, {3, 0, "abcdef"},
      {3, -1, "abcdef"}, {4, 99, "abc"},   {6, 1, "abcde"},  {2, INT_MAX, "a"},
  };
  for (const Case& c : cases) {
    // The text is edited in place, so each case needs a fresh one.
    std::string text = "abcdef";
    Delete_Text_Part(text, c.start, c.count);
    EXPECT_EQ(text, c.expected) << c.start << "," << c.count;
  }
}

TEST(GameStringUtilities, FindAndCompare) {
  // Positions count from 1, which leaves 0 free to mean not found. An empty search text is never
  // found either.
  EXPECT_EQ(Find_Text_Position("cd", "abcdcd"), 3);
  EXPECT_EQ(Find_Text_Position("CD", "abcdcd"), 0);  // letter case counts
  EXPECT_EQ(Find_Text_Position("", "abc"), 0);
  EXPECT_EQ(Find_Text_Position("a", ""), 0);
  EXPECT_EQ(Find_Text_Position("abcd", "abc"), 0);

  EXPECT_EQ(Compare_Text_No_Case("Warp Point", "WARP POINT"), 0);
  EXPECT_LT(Compare_Text_No_Case("Warp", "Warp Point"), 0);
  // The result is the difference of the first unequal characters after folding to capitals, here
  // 'B' - 'A'.
  EXPECT_EQ(Compare_Text_No_Case("b", "A"), 1);
  // 'A' - '[' is 65 - 91 = -26. Without the folding it would be 97 - 91 = 6, and the order would
  // turn round.
  EXPECT_EQ(Compare_Text_No_Case("a", "["), 'A' - '[');  // folds before comparing
  // Only ASCII letters fold; high characters compare by their byte value.
  EXPECT_NE(Compare_Text_No_Case("\xE9", "\xC9"), 0);
  // Bytes compare as unsigned: 0xE9 is 233, above 'Z' at 90. As a signed char it would be negative
  // and sort first.
  EXPECT_GT(Compare_Text_No_Case("\xE9", "z"), 0);
  EXPECT_EQ(Upper_Case_Text("ab\xE9z1"), "AB\xE9Z1");
  EXPECT_EQ(Lower_Case_Text("AB\xC9Z1"), "ab\xC9z1");
}

TEST(GameStringUtilities, TrimAndPad) {
  EXPECT_EQ(Trim_Text(" \t\r\n x y \x01"), "x y");
  EXPECT_EQ(Trim_Text(" \t "), "");
  EXPECT_EQ(Trim_Text(""), "");
  EXPECT_EQ(Trim_Text("\xA0x\xA0"), "\xA0x\xA0");  // only codes up to 32 go
  EXPECT_EQ(Trim_Text_Left("  x  "), "x  ");
  EXPECT_EQ(Trim_Text_Right("  x  "), "  x");
  // The width is a minimum, so a longer text is never cut.
  EXPECT_EQ(Pad_Text_Left("abcde", 3), "abcde");
  EXPECT_EQ(Pad_Text_Left("ab", 5), "   ab");
  EXPECT_EQ(Format_Text_Width("ab", 5), "   ab");
  EXPECT_EQ(Format_Text_Width("abcdef", 3), "abcdef");
  // Blanks go from the middle too, but a tab stays, unlike in Trim_Text.
  EXPECT_EQ(Remove_Blanks(" a b\tc "), "ab\tc");
}

// The flags add up: 1 replaces every occurrence instead of the first, 2 ignores letter case, 3
// does both. Matches do not overlap, so "aaaa" holds "aa" twice. A failed match resumes at the
// next character: in "aAb" the try at the first letter fails and the one at the second succeeds.
// An empty search text changes nothing.
TEST(GameStringUtilities, ReplaceText) {
  struct Case {
    const char* text;
    const char* search;
    const char* replacement;
    int32_t flags;
    const char* expected;
  } cases[] = {
      {"xabyAbz", "AB", "-", 3, "x-y-z"},
      {"xabyAbz", "AB", "-", 2, "x-yAbz"},
      {"xabyAbz", "AB", "-", 1, "xabyAbz"},
      {"xabyabz", "ab", "-", 1, "x-y-z"},
      {"xabyabz", "ab", "-", 0, "x-yabz"},
      {"aaa", "a", "aa", 1, "aaaaaa"},  // the replacement is never searched again
      {"aaaa", "aa", "b", 1, "bb"},
      {"abc", "", "x", 3, "abc"},
      {"", "a", "x", 3, ""},
      {"%Name% and %NAME%", "%name%", "Vela", 3, "Vela and Vela"},
      {"Keep Case HERE", "case", "x", 2, "Keep x HERE"},
      {"ab", "abc", "x", 3, "ab"},
      {"xyAB", "ab", "-", 2, "xy-"},
      {"aAb", "ab", "-", 2, "a-"},
      {"\xE9t\xE9", "\xC9T", "x", 3, "\xE9t\xE9"},  // only "a".."z" fold
  };
  for (const Case& c : cases)
    EXPECT_EQ(Replace_Text(c.text, c.search, c.replacement, c.flags), c.expected)
        << c.text << " / " << c.search << " / " << c.flags;
}

// Takes out one character in either letter case. A second argument that is not exactly one
// character long leaves the text as it is.
TEST(GameStringUtilities, RemoveCharacters) {
  EXPECT_EQ(Remove_Characters("Banana", "a"), "Bnn");
  EXPECT_EQ(Remove_Characters("Banana", "B"), "anana");
  EXPECT_EQ(Remove_Characters("AaA", "a"), "");
  EXPECT_EQ(Remove_Characters("Banana", "an"), "Banana");
  EXPECT_EQ(Remove_Characters("Banana", ""), "Banana");
}

// Commas are dropped wherever they stand, so "1,5" reads as 15 and not as a fraction. Leading
// blanks are accepted, while a trailing blank or a leading tab is refused. "2,147,483,648" is one
// more than an int32_t holds and is refused, not wrapped round.
TEST(GameStringUtilities, TextToInt) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"1,234", 1234},
      {"-007", -7},
      {"+42", 42},
      {"   12", 12},
      {"1,5", 15},
      {",,7,", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2,147,483,648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"12a", std::nullopt},
      {"12 ", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
      {"\t5", std::nullopt},
  };
  // Both forms must agree on each text: where Try_Text_To_Int answers nullopt, Text_To_Int throws.
  for (const Case& c : cases) {
    EXPECT_EQ(Try_Text_To_Int(c.text), c.expected) << '"' << c.text << '"';
    if (c.expected)
      EXPECT_EQ(Text_To_Int(c.text), *c.expected);
    else
      EXPECT_THROW(Text_To_Int(c.text), EConvert_Error) << '"' << c.text << '"';
  }
  // A handler for the broader EGame_Error also catches a failed conversion.
  EXPECT_THROW(Text_To_Int("x"), EGame_Error);
}

TEST(GameStringUtilities, TextToIntDefault) {
  EXPECT_EQ(Text_To_Int_Default(" -12", 5), -12);
  // The same text is 1234 to Text_To_Int, so the two functions can't be swapped where the input
  // may hold commas.
  EXPECT_EQ(Text_To_Int_Default("1,234", 5), 5);  // no separators removed
  EXPECT_EQ(Text_To_Int_Default("2147483648", 5), 5);
  EXPECT_EQ(Text_To_Int_Default("", 5), 5);
  EXPECT_EQ(Text_To_Int_Default("3x", -1), -1);
}

// The point is the decimal sign and commas are dropped, so "2,5" is 25. A value too small for a
// double becomes 0, while one too large is refused. "nan", "inf" and hexadecimal are refused too,
// although the C library's strtod would take them.
TEST(GameStringUtilities, TextToReal) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"2.5", 2.5},
      {"2,5", 25.0},
      {"1,234.75", 1234.75},
      {"-007.5", -7.5},
      {"  +3.25  ", 3.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1.5E-2", 0.015},
      {"-2e+2", -200.0},
      {"1e-400", 0.0},
      {"0.0000", 0.0},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1 2", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"0x1p3", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so a result one bit away from the nearest double fails.
    EXPECT_EQ(Try_Text_To_Real(c.text), c.expected) << '"' << c.text << '"';
    if (!c.expected) {
      EXPECT_THROW(Text_To_Real(c.text), EConvert_Error) << '"' << c.text << '"';
    }
  }
  EXPECT_DOUBLE_EQ(Text_To_Real("0.1"), 0.1);
}

TEST(GameStringUtilities, WholeNumbersAsText) {
  // The lowest int32_t is written as a subtraction because 2147483648 by itself does not fit an
  // int.
  EXPECT_EQ(Int_To_Text(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(Int_To_Text(0), "0");
  // Digits pads the number with zeros and does not count the sign: -7 with 3 digits is "-007".
  // Width then pads the whole text with blanks, on the right when negative. INT32_MIN is the hard
  // row, since its magnitude does not fit an int32_t.
  struct Case {
    int32_t value, width, digits;
    const char* expected;
  } cases[] = {
      {7, 0, 3, "007"},     {-7, 0, 3, "-007"},   {7, 5, 3, "  007"},
      {1234, 2, 2, "1234"}, {-7, 6, 0, "    -7"}, {INT32_MIN, 0, 12, "-002147483648"},
      {5, -3, 0, "5  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format_Int_Text(c.value, c.width, c.digits), c.expected) << c.value;
}

TEST(GameStringUtilities, RealsAsText) {
  // The general form keeps 15 significant digits and drops trailing zeros. 123456789012345 just
  // fits; 1e15 needs a sixteenth digit and turns to the exponent form. Negative zero loses its
  // sign.
  struct Case {
    double value;
    const char* expected;
  } general[] = {
      {0.0, "0"},
      {2.5, "2.5"},
      {-2.5, "-2.5"},
      {100.0, "100"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {0.00001, "0.00001"},
      {-0.0, "0"},
      {1e300, "1E300"},
      {DBL_MIN, "2.2250738585072E-308"},
  };
  for (const Case& c : general) EXPECT_EQ(Real_To_Text(c.value), c.expected) << c.value;

  // Precision rounds to significant digits first, then digits sets the decimals: 1/3 with 2 and 3
  // becomes 0.33 and then "0.330". In the fixed form, a whole part longer than the precision
  // switches to the exponent form, as 123456.7 does with 5. A value that rounds to zero drops its
  // minus sign.
  struct Formatted {
    double value;
    int32_t format, precision, digits;
    const char* expected;
  } formatted[] = {
      {2400.5, Float_Format_Fixed, 5, 1, "2400.5"},
      {2.5, Float_Format_Fixed, 15, 2, "2.50"},
      {1.0 / 3, Float_Format_Fixed, 2, 3, "0.330"},  // two significant digits, three decimals
      {0.012345, Float_Format_Fixed, 2, 5, "0.01200"},
      {9.96, Float_Format_Fixed, 2, 1, "10.0"},
      {123456.7, Float_Format_Fixed, 5, 1, "1.2346E+05"},  // whole part too long
      {-0.001, Float_Format_Fixed, 15, 2, "0.00"},
      {0.0, Float_Format_Fixed, 15, 2, "0.00"},
      {1234567.0, Float_Format_Number, 18, 0, "1,234,567"},
      {-1234.5, Float_Format_Number, 18, 1, "-1,234.5"},
      {999.0, Float_Format_Number, 18, 0, "999"},
      {1500.0, Float_Format_Exponent, 3, 2, "1.50E+03"},
      {2.5, Float_Format_General, 15, 0, "2.5"},
  };
  for (const Formatted& c : formatted)
    EXPECT_EQ(Real_To_Text_Formatted(c.value, c.format, c.precision, c.digits), c.expected)
        << c.value << " kind " << c.format;

  EXPECT_EQ(Real_To_Text(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(Real_To_Text(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(Real_To_Text(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(GameStringUtilities, FormatRealText) {
  // The arguments are width, decimals, thousands commas on or off, and the value. This text is
  // exactly 12 characters long, so it gets no padding; a width of 14 adds two blanks.
  EXPECT_EQ(Format_Real_Text(12, 2, 1, 1234567.891), "1,234,567.89");
  EXPECT_EQ(Format_Real_Text(14, 2, 1, 1234567.891), "  1,234,567.89");
  EXPECT_EQ(Format_Real_Text(10, 2, 0, 1234567.891), "1234567.89");
  EXPECT_EQ(Format_Real_Text(0, 0, 0, 2.4), "2");
  // -12.25 has an exact binary form, so it is a true half and goes to the even digit 2.
  EXPECT_EQ(Format_Real_Text(6, 1, 1, -12.25), " -12.2");  // exact halves go to the even digit
  EXPECT_EQ(Real_To_Whole_Text(1234567.4), "1,234,567");
  EXPECT_EQ(Real_To_Whole_Text(-1234567.6), "-1,234,568");
  EXPECT_EQ(Real_To_Whole_Text(999.4), "999");
  // Rounding gives zero, which is shown without the minus sign.
  EXPECT_EQ(Real_To_Whole_Text(-0.4), "0");
}

TEST(GameStringUtilities, WriteTextLine) {
  std::ostringstream out;
  Write_Text_Line(out, "one");
  Write_Text_Line(out, "");
  EXPECT_EQ(out.str(), "one\r\n\r\n");

  // A stream that was never opened fails on the write without throwing by itself; the helper has
  // to turn that into an error.
  std::ofstream closed;
  EXPECT_THROW(Write_Text_Line(closed, "x"), EInOut_Error);
}

class GameStringUtilitiesFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the fixture's tests in separate folders, and clearing the folder first
    // removes anything left under the same name.
    m_root = std::filesystem::temp_directory_path() /
             ("ovx_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "Sub");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test reads it.
    std::ofstream(m_root / "Sub" / "Data.txt") << "abc";
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }
  // The game's form of a path below the test folder.
  std::string Game(const std::string& relative) const { return m_root.string() + "\\" + relative; }

  std::filesystem::path m_root;
};

TEST_F(GameStringUtilitiesFiles, ExistsCopyDelete) {
  EXPECT_TRUE(File_Exists(Game("Sub\\Data.txt")));
  EXPECT_TRUE(File_Exists(Game("sub\\DATA.TXT")));  // letter case of the game's paths is free
  // Files and folders are told apart: neither check accepts the other kind.
  EXPECT_FALSE(File_Exists(Game("Sub")));
  EXPECT_TRUE(Folder_Exists(Game("Sub")));
  EXPECT_FALSE(Folder_Exists(Game("Sub\\Data.txt")));
  EXPECT_FALSE(File_Exists(Game("Sub\\None.txt")));

  // The last argument true means an existing target is refused. The same call therefore fails the
  // second time, and false lets it overwrite.
  EXPECT_TRUE(Copy_File(Game("Sub\\Data.txt"), Game("Sub\\Copy.txt"), true));
  EXPECT_FALSE(Copy_File(Game("Sub\\Data.txt"), Game("Sub\\Copy.txt"), true));
  EXPECT_TRUE(Copy_File(Game("Sub\\Data.txt"), Game("Sub\\Copy.txt"), false));
  EXPECT_FALSE(Copy_File(Game("Sub\\None.txt"), Game("Sub\\Other.txt"), false));
  EXPECT_TRUE(File_Exists(Game("Sub\\Copy.txt")));

  EXPECT_TRUE(Delete_File(Game("Sub\\Copy.txt")));
  EXPECT_FALSE(Delete_File(Game("Sub\\Copy.txt")));
  // Delete_File leaves folders alone, even when the path exists.
  EXPECT_FALSE(Delete_File(Game("Sub")));
  EXPECT_TRUE(Folder_Exists(Game("Sub")));
}

TEST_F(GameStringUtilitiesFiles, FontResources) {
  EXPECT_EQ(Add_Font_Resource(Game("Sub\\None.ttf")), 0);
  // The file holds just "abc", so being there is enough to be registered; the content is not
  // checked as a font.
  EXPECT_EQ(Add_Font_Resource(Game("Sub\\Data.txt")), 1);
  // The list outlives a single call, so this count needs it empty beforehand, and the removal
  // below empties it again for later tests.
  EXPECT_EQ(Registered_Font_Files().size(), 1u);
  EXPECT_TRUE(Remove_Font_Resource(Game("Sub\\Data.txt")));
  EXPECT_FALSE(Remove_Font_Resource(Game("Sub\\Data.txt")));
  EXPECT_TRUE(Registered_Font_Files().empty());
}

TEST_F(GameStringUtilitiesFiles, ShellOpenOfMissingFileFails) {
  EXPECT_EQ(Shell_Open(nullptr, "open", Game("Sub\\None.txt"), "", "", 1), 2);
  // An empty name is answered like a missing file, with the same 2.
  EXPECT_EQ(Shell_Open(nullptr, "open", "", "", "", 1), 2);
}

TEST(GameStringUtilities, ExtractFileName) {
  EXPECT_EQ(Extract_File_Name("C:\\Games\\data\\settings.txt"), "settings.txt");
  // The drive's colon ends the folder part as a slash or backslash does, and the last of these in
  // the path decides, even when they are mixed.
  EXPECT_EQ(Extract_File_Name("C:settings.txt"), "settings.txt");
  EXPECT_EQ(Extract_File_Name("/opt/ovx/data\\Components.txt"), "Components.txt");
  EXPECT_EQ(Extract_File_Name("settings.txt"), "settings.txt");
  EXPECT_EQ(Extract_File_Name("data\\"), "");
  // The folder keeps its closing separator, so folder and file name joined give the path back.
  // Without a separator the folder is empty.
  EXPECT_EQ(Extract_File_Folder("C:\\Games\\data\\settings.txt"), "C:\\Games\\data\\");
  EXPECT_EQ(Extract_File_Folder("/opt/ovx/data\\Components.txt"), "/opt/ovx/data\\");
  EXPECT_EQ(Extract_File_Folder("settings.txt"), "");
}

}  // namespace
