/*
 * Converts strings between Windows-1252 and UTF-8 and lower-cases Windows-1252 text byte by byte.
 * One table, High_Controls, serves both directions: it is indexed by byte on the way to Unicode
 * and searched by value on the way back. Pure ASCII is the same in both encodings, so both
 * converters return it unchanged before building anything.
 */
#include "platform/Text_Encoding.h"

#include <array>

namespace {

// Unicode of the bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> High_Controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool All_Ascii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// Three bytes are enough here: each character passed in comes from one Windows-1252 byte, and the
// highest in the table is 0x2122.
void Append_Utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Outside 0x80..0x9F byte and character numbers are equal; the rest is searched for, so 0x20AC,
// found at index 0, gives byte 0x80.
char To_Windows_1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (size_t k = 0; k < High_Controls.size(); ++k)
    if (High_Controls[k] == u) return static_cast<char>(0x80 + k);
  return '?';
}

// The length of the UTF-8 sequence at text[i] and its character; 0 when it
// is not a valid sequence.
size_t Decode_Utf8(const std::string& text, size_t i, char32_t& u) {
  const auto c = static_cast<unsigned char>(text[i]);
  size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // Keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2 82 AC
  // leaves 2 here and ends as 0x20AC.
  u = c & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    u = (u << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

char32_t Windows_1252_Char(unsigned char c) {
  return c >= 0x80 && c < 0xA0 ? High_Controls[c - 0x80] : c;
}

std::string Windows_1252_To_Utf8(const std::string& text) {
  if (All_Ascii(text)) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (unsigned char c : text) Append_Utf8(out, Windows_1252_Char(c));
  return out;
}

std::string Utf8_To_Windows_1252(const std::string& text) {
  if (All_Ascii(text)) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t u = 0;
    // ASCII shares the path of undecodable bytes: length 0 copies one byte and steps by one, so
    // the loop always advances.
    const size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 0 : Decode_Utf8(text, i, u);
    if (length == 0) {
      out += text[i++];
    } else {
      out += To_Windows_1252(u);
      i += length;
    }
  }
  return out;
}

std::string Fold_Case(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // 0xD7 is the multiplication sign, which has no lower case.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      ch = static_cast<char>(c + 0x20);
    else if (c == 0x8A || c == 0x8C || c == 0x8E)
      ch = static_cast<char>(c + 0x10);
    else if (c == 0x9F)
      ch = static_cast<char>(0xFF);
  }
  return out;
}
