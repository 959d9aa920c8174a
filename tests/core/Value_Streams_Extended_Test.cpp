/*
 * Pins down the conversion between native reals and the ten-byte extended form: a 64-bit
 * significand, then sign and exponent. Expected bytes are built by hand with Bytes_Of, and doubles
 * are mostly compared through Bits, because == cannot tell -0.0 from 0.0 or match a NaN with
 * itself. Fixed cases cover the limits of the format, while Next_Pattern drives long, repeatable
 * sweeps from a state held in each test. The last test builds significands too long for a double,
 * to show that rounding happens once, on all 64 bits.
 */
#include "core/Value_Streams_Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Both parts go in low byte first: 1.0 becomes seven zero bytes, then 0x80, 0xFF, 0x3F. The
// mantissa's top bit is the integer bit, which a double leaves implied.
TExtended_Bytes Bytes_Of(std::uint64_t mantissa, unsigned sign_and_exponent) {
  TExtended_Bytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = std::uint8_t(mantissa >> (8 * i));
  bytes[8] = std::uint8_t(sign_and_exponent);
  bytes[9] = std::uint8_t(sign_and_exponent >> 8);
  return bytes;
}

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// A small fixed sequence of 64-bit patterns for sweeping the conversions.
std::uint64_t Next_Pattern(std::uint64_t& state) {
  // Unsigned arithmetic wraps modulo 2^64. The increment and both factors are odd and each
  // xor-shift can be undone, so no pattern repeats within a sweep.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Bit 15 of sign_and_exponent is the sign, the rest an exponent with bias 0x3FFF: -2.0 is -1 *
// 2^1, so 0x8000 | 0x4000 = 0xC000.
struct Hand_Case {
  double value;
  std::uint64_t mantissa;
  unsigned sign_and_exponent;
};

TEST(Extended_Real, BytesMatchHandComputedForms) {
  const Hand_Case cases[] = {
      {1.0, 0x8000000000000000ull, 0x3FFF},
      {-2.0, 0x8000000000000000ull, 0xC000},
      {0.5, 0x8000000000000000ull, 0x3FFE},
      {3.0, 0xC000000000000000ull, 0x4000},
      {0.1, 0xCCCCCCCCCCCCD000ull, 0x3FFB},
      {0.0, 0, 0},
      {-0.0, 0, 0x8000},
      {std::numeric_limits<double>::denorm_min(), 0x8000000000000000ull, 0x3BCD},
      {std::numeric_limits<double>::max(), 0xFFFFFFFFFFFFF800ull, 0x43FE},
      {std::numeric_limits<double>::min(), 0x8000000000000000ull, 0x3C01},
      {std::numeric_limits<double>::infinity(), 0x8000000000000000ull, 0x7FFF},
      {-std::numeric_limits<double>::infinity(), 0x8000000000000000ull, 0xFFFF},
  };
  // The smallest subnormal double, 2^-1074, is stored normalised with exponent 0x3FFF - 1074 =
  // 0x3BCD, so reading must shift it back into subnormal form.
  for (const Hand_Case& c : cases) {
    EXPECT_EQ(Double_To_Extended(c.value), Bytes_Of(c.mantissa, c.sign_and_exponent)) << c.value;
    EXPECT_EQ(Bits(Extended_To_Double(Bytes_Of(c.mantissa, c.sign_and_exponent))), Bits(c.value));
  }
}

TEST(Extended_Real, EveryDoubleRoundTripsExactly) {
  const double special[] = {0.0,
                            -0.0,
                            std::numeric_limits<double>::denorm_min(),
                            -std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            std::nextafter(std::numeric_limits<double>::min(), 0.0),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::signaling_NaN(),
                            std::bit_cast<double>(0xFFF0000000000001ull)};
  for (double value : special)
    EXPECT_EQ(Bits(Extended_To_Double(Double_To_Extended(value))), Bits(value)) << value;
  std::uint64_t state = 1;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t pattern = Next_Pattern(state);
    ASSERT_EQ(Bits(Extended_To_Double(Double_To_Extended(std::bit_cast<double>(pattern)))),
              pattern);
  }
}

TEST(Extended_Real, SingleIsTheCorrectlyRoundedStoredValue) {
  // For a stored double the single must be what the hardware conversion gives.
  std::uint64_t state = 7;
  for (int i = 0; i < 200000; ++i) {
    // Bias the exponents toward the single range, where rounding matters.
    std::uint64_t pattern = Next_Pattern(state);
    // Even rounds keep sign and fraction but take exponents 0x340 to 0x43E, that is 2^-191 to
    // 2^63. This reaches underflow to zero, subnormal singles and ordinary rounding.
    if (i % 2 == 0)
      pattern = (pattern & 0x800FFFFFFFFFFFFFull) | (std::uint64_t(0x340 + i % 0x100) << 52);
    const double value = std::bit_cast<double>(pattern);
    const float single = Extended_To_Single(Double_To_Extended(value));
    // A NaN need only stay a NaN, as a double's payload may not fit a single's 23 fraction bits.
    if (std::isnan(value)) {
      ASSERT_TRUE(std::isnan(single));
    } else {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(single), std::bit_cast<std::uint32_t>(float(value)))
          << value;
    }
  }
}

TEST(Extended_Real, RoundsTheFullSignificandWithoutDoubleRounding) {
  // 1 + 2^-24 + 2^-60: a double would first drop 2^-60 and then tie to 1.0f.
  const std::uint64_t one = 0x8000000000000000ull;
  EXPECT_EQ(Extended_To_Single(Bytes_Of(one | (one >> 24) | (one >> 60), 0x3FFF)),
            1.0f + std::ldexp(1.0f, -23));
  EXPECT_EQ(Extended_To_Single(Bytes_Of(one | (one >> 24), 0x3FFF)), 1.0f);  // tie to even
  // 2^-53 is half a double's step above 1, so it ties to even; the lowest bit, worth 2^-63, lifts
  // the next value past the tie.
  EXPECT_EQ(Extended_To_Double(Bytes_Of(one | (one >> 53), 0x3FFF)), 1.0);
  EXPECT_EQ(Extended_To_Double(Bytes_Of(one | (one >> 53) | 1, 0x3FFF)),
            1.0 + std::ldexp(1.0, -52));
  // Beyond the double range: infinity; far below it: a signed zero.
  EXPECT_EQ(Extended_To_Double(Bytes_Of(one, 0x3FFF + 1024)),
            std::numeric_limits<double>::infinity());
  // 2^-1100 is less than half the smallest subnormal double, so only the sign survives.
  EXPECT_EQ(Bits(Extended_To_Double(Bytes_Of(one, 0x8000 | (0x3FFF - 1100)))), Bits(-0.0));
  // The largest single's upper half step rounds to infinity.
  EXPECT_EQ(Extended_To_Single(Bytes_Of(0xFFFFFF8000000000ull, 0x3FFF + 127)),
            std::numeric_limits<float>::infinity());
  // An extended subnormal and an unnormal keep their value.
  EXPECT_EQ(Extended_To_Double(Bytes_Of(one, 0x3FFF - 1)), 0.5);
  // The integer bit is clear under a nonzero exponent, so the value is 0.5 * 2^0.
  EXPECT_EQ(Extended_To_Double(Bytes_Of(one >> 1, 0x3FFF)), 0.5);
  EXPECT_EQ(Extended_To_Double(Bytes_Of(1, 0)), 0.0);
  EXPECT_TRUE(std::isnan(Extended_To_Double(Bytes_Of(one | 1, 0x7FFF))));
  EXPECT_TRUE(std::isnan(Extended_To_Single(Bytes_Of(one | 1, 0x7FFF))));
}

}  // namespace
