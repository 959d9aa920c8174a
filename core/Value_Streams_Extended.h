#pragma once

#include <array>
#include <cstdint>

// The 10-byte extended real of the value streams: 64-bit significand with an
// explicit integer bit, 15-bit exponent (bias 16,383) and a sign bit, stored
// little-endian. The conversions below are our own integer arithmetic, so they
// give the same bytes on every machine whatever `long double` is there.
using TExtended_Bytes = std::array<std::uint8_t, 10>;

// Every double (zeros, subnormals, infinities, NaN payloads) becomes the
// extended number of exactly the same value.
TExtended_Bytes Double_To_Extended(double value);
// The same, its 10 bytes stored from `bytes` on.
void Double_To_Extended(double value, std::uint8_t* bytes);

// The stored number rounded to the nearest double (ties to even); too large
// gives an infinity, too small a subnormal or a signed zero.
double Extended_To_Double(const TExtended_Bytes& bytes);

// The stored number rounded straight to the nearest single (ties to even),
// never through a double, so no double rounding can occur.
float Extended_To_Single(const TExtended_Bytes& bytes);
