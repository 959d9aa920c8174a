#include "core/Value_Streams_Extended.h"

#include <bit>

namespace {

constexpr int Extended_Bias = 16383;
constexpr int Extended_Top_Exponent = 0x7FFF;

// A binary format that an extended number is rounded into.
struct TBinary_Format {
  int precision;      // significand bits, the hidden bit included
  int exponent_bits;  // width of the biased exponent field
  int bias;
};

constexpr TBinary_Format Double_Format{53, 11, 1023};
constexpr TBinary_Format Single_Format{24, 8, 127};

// The decoded parts of an extended number: its value is
// (-1)^negative x significand x 2^exponent unless it is special.
struct TExtended_Parts {
  bool negative = false;
  bool infinite = false;
  bool not_a_number = false;
  std::uint64_t significand = 0;
  int exponent = 0;
  std::uint64_t fraction = 0;  // the 63 bits below the integer bit
};

TExtended_Parts Decode(const TExtended_Bytes& bytes) {
  TExtended_Parts parts;
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
  const unsigned sign_and_exponent = bytes[8] | (unsigned(bytes[9]) << 8);
  const int field = int(sign_and_exponent & 0x7FFF);
  parts.negative = (sign_and_exponent & 0x8000) != 0;
  parts.significand = mantissa;
  parts.fraction = mantissa & ~(std::uint64_t(1) << 63);
  if (field == Extended_Top_Exponent) {
    parts.infinite = parts.fraction == 0;
    parts.not_a_number = !parts.infinite;
    return parts;
  }
  parts.exponent = (field == 0 ? 1 : field) - Extended_Bias - 63;
  return parts;
}

// Rounds significand x 2^exponent (significand > 0) to the nearest number of
// the format, ties to even, and answers its bits without the sign.
std::uint64_t Round_Into(std::uint64_t significand, int exponent, const TBinary_Format& format) {
  const int p = format.precision;
  const int lowest_exponent = 1 - format.bias;  // of the leading bit of a normal number
  const int highest_exponent = format.bias;
  const int length = int(std::bit_width(significand));
  const int leading = exponent + length - 1;
  int last_bit_exponent = leading - p + 1;
  if (last_bit_exponent < lowest_exponent - p + 1) last_bit_exponent = lowest_exponent - p + 1;
  const int shift = last_bit_exponent - exponent;
  std::uint64_t rounded;
  if (shift <= 0) {
    rounded = significand << -shift;
  } else if (shift >= 64) {
    // Below half the smallest step, or exactly half of it with an even result.
    rounded = (shift == 64 && significand > (std::uint64_t(1) << 63)) ? 1 : 0;
  } else {
    rounded = significand >> shift;
    const std::uint64_t rest = significand & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    if (rest > half || (rest == half && (rounded & 1))) ++rounded;
  }
  if (rounded == 0) return 0;
  if (rounded >> p) {  // the carry reached a new leading bit
    rounded >>= 1;
    ++last_bit_exponent;
  }
  const std::uint64_t top_exponent_field = (std::uint64_t(1) << format.exponent_bits) - 1;
  const std::uint64_t hidden = std::uint64_t(1) << (p - 1);
  if (last_bit_exponent + int(std::bit_width(rounded)) - 1 > highest_exponent)
    return top_exponent_field << (p - 1);  // infinity
  if (rounded < hidden) return rounded;    // subnormal
  const std::uint64_t field = std::uint64_t(last_bit_exponent + p - 1 + format.bias);
  return (field << (p - 1)) | (rounded - hidden);
}

// Bits of a rounded number of the format; NaN keeps the leading payload bits.
std::uint64_t Convert(const TExtended_Bytes& bytes, const TBinary_Format& format) {
  const TExtended_Parts parts = Decode(bytes);
  const int sign_bit = format.precision - 1 + format.exponent_bits;
  const std::uint64_t sign = std::uint64_t(parts.negative) << sign_bit;
  const std::uint64_t top_field = ((std::uint64_t(1) << format.exponent_bits) - 1)
                                  << (format.precision - 1);
  if (parts.infinite) return sign | top_field;
  if (parts.not_a_number) {
    std::uint64_t payload = parts.fraction >> (64 - format.precision);
    if (payload == 0) payload = std::uint64_t(1) << (format.precision - 2);  // stays a NaN
    return sign | top_field | payload;
  }
  if (parts.significand == 0) return sign;
  return sign | Round_Into(parts.significand, parts.exponent, format);
}

}  // namespace

TExtended_Bytes Double_To_Extended(double value) {
  TExtended_Bytes bytes{};
  Double_To_Extended(value, bytes.data());
  return bytes;
}

void Double_To_Extended(double value, std::uint8_t* bytes) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int field = int((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  std::uint64_t mantissa = 0;
  int extended_field = 0;
  if (field == 0x7FF) {
    extended_field = Extended_Top_Exponent;
    mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
  } else if (field != 0 || fraction != 0) {
    std::uint64_t significand = field == 0 ? fraction : (fraction | (std::uint64_t(1) << 52));
    int exponent = (field == 0 ? 1 : field) - 1075;
    const int lift = std::countl_zero(significand);
    mantissa = significand << lift;
    extended_field = exponent - lift + 63 + Extended_Bias;
  }
  for (int i = 0; i < 8; ++i) bytes[i] = std::uint8_t(mantissa >> (8 * i));
  const unsigned top = unsigned(extended_field) | (negative ? 0x8000u : 0u);
  bytes[8] = std::uint8_t(top);
  bytes[9] = std::uint8_t(top >> 8);
}

double Extended_To_Double(const TExtended_Bytes& bytes) {
  return std::bit_cast<double>(Convert(bytes, Double_Format));
}

float Extended_To_Single(const TExtended_Bytes& bytes) {
  return std::bit_cast<float>(std::uint32_t(Convert(bytes, Single_Format)));
}
