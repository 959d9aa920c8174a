#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Lists_BitList.h"
#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_SingleList.h"
#include "core/Lists_WordList.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams_Base.h"

// Typed values of the saved files. A reader must call the same operations in
// the same order as the writer did. While Scrambling_On (core/Saved_File_Layer.h)
// is set, integers, Booleans and texts pass through the cipher; reals never do.
//
// Errors: EStream_Read_Error for a tag that does not fit, a read past the end
// or a stored count or length beyond the bytes left; EStream_Range_Error for a
// value outside its type (checked while scrambling is off); a list that cannot
// hold the stored count raises its own list error.

// The string list of the value streams.
using TStream_String_List = std::vector<std::string>;

[[noreturn]] void Raise_Stream_Range(const char* what);

// The small values are written and read inline: saved games hold millions.
inline void Stream_Write_Boolean(TWriter& writer, bool value) {
  writer.Write_Boolean(Scrambling_On ? Scramble_Boolean(value) : value);
}
inline bool Stream_Read_Boolean(TReader& reader) {
  const bool stored = reader.Read_Boolean();
  return Scrambling_On ? Scramble_Boolean(stored) : stored;
}
// An unsigned value of type T in the integer form, each scrambled by its
// own rule; read back plain, a stored value outside T is a range error.
template <typename T, T (*Scramble)(T)>
inline void Stream_Write_Unsigned(TWriter& writer, T value) {
  writer.Write_Integer(Scrambling_On ? Scramble(value) : value);
}
template <typename T, T (*Scramble)(T)>
inline T Stream_Read_Unsigned(TReader& reader, const char* what) {
  const std::int32_t stored = reader.Read_Integer();
  if (Scrambling_On) return Scramble(T(stored));
  if (stored < 0 || stored > std::numeric_limits<T>::max()) Raise_Stream_Range(what);
  return T(stored);
}
inline void Stream_Write_Byte(TWriter& writer, std::uint8_t value) {
  Stream_Write_Unsigned<std::uint8_t, Scramble_Byte>(writer, value);
}
inline std::uint8_t Stream_Read_Byte(TReader& reader) {
  return Stream_Read_Unsigned<std::uint8_t, Scramble_Byte>(reader, "a byte");
}
inline void Stream_Write_Word(TWriter& writer, std::uint16_t value) {
  Stream_Write_Unsigned<std::uint16_t, Scramble_Word>(writer, value);
}
inline std::uint16_t Stream_Read_Word(TReader& reader) {
  return Stream_Read_Unsigned<std::uint16_t, Scramble_Word>(reader, "a word");
}
inline void Stream_Write_Integer(TWriter& writer, std::int32_t value) {
  writer.Write_Integer(Scrambling_On ? Scramble_Integer(value) : value);
}
inline std::int32_t Stream_Read_Integer(TReader& reader) {
  const std::int32_t stored = reader.Read_Integer();
  return Scrambling_On ? Scramble_Integer(stored) : stored;
}
inline void Stream_Write_Longint(TWriter& writer, std::int32_t value) {
  writer.Write_Integer(Scrambling_On ? Scramble_Longint(value) : value);
}
inline std::int32_t Stream_Read_Longint(TReader& reader) {
  const std::int32_t stored = reader.Read_Integer();
  return Scrambling_On ? Scramble_Longint(stored) : stored;
}
// Plain: the integer form, so the value must be below 2^31. Scrambled: 4 raw bytes.
void Stream_Write_Cardinal(TWriter& writer, std::uint32_t value);
std::uint32_t Stream_Read_Cardinal(TReader& reader);
// Reals are finite numbers: one that is not is never written (a range
// error) and, read, marks the stream damaged (a read error), in every real
// form including the raw single.
void Stream_Write_Double(TWriter& writer, double value);
double Stream_Read_Double(TReader& reader);
void Stream_Write_Single(TWriter& writer, float value);
float Stream_Read_Single(TReader& reader);
// A stored real that must lie within lowest..highest, as one that becomes a
// whole number where it is used; any other marks the stream damaged.
float Stream_Read_Single_Within(TReader& reader, float lowest, float highest);
// The reals a 32-bit whole number can take, its ends just inside.
inline constexpr float Longint_Real_Lowest = -2147483520.0f, Longint_Real_Highest = 2147483520.0f;
void Stream_Write_Vector(TWriter& writer, float x, float y, float z);
void Stream_Read_Vector(TReader& reader, float& x, float& y, float& z);
void Stream_Write_Text(TWriter& writer, std::string_view text);
std::string Stream_Read_Text(TReader& reader);
// Never scrambled and no key position used, whatever the switch says.
void Stream_Write_Plain_Text(TWriter& writer, std::string_view text);
std::string Stream_Read_Plain_Text(TReader& reader);

// Lists: the count as a word, then the elements. Each answers true; each
// reader empties its list first. A list of more than 65,535 elements cannot
// be stored and raises EStream_Range_Error before anything is written.
bool Stream_Write_Longint_List(TWriter& writer, const TLongintList& list);
bool Stream_Read_Longint_List(TReader& reader, TLongintList& list);
bool Stream_Write_Word_List(TWriter& writer, const TWordList& list);
bool Stream_Read_Word_List(TReader& reader, TWordList& list);
bool Stream_Write_Byte_List(TWriter& writer, const TbyteList& list);
bool Stream_Read_Byte_List(TReader& reader, TbyteList& list);
// Elements in the real form.
bool Stream_Write_Single_List(TWriter& writer, const TSingleList& list);
bool Stream_Read_Single_List(TReader& reader, TSingleList& list);
bool Stream_Write_String_List(TWriter& writer, const TStream_String_List& list);
bool Stream_Read_String_List(TReader& reader, TStream_String_List& list);
// The size in bits as a word, then (size above 0) each storage word as an integer.
bool Stream_Write_Bit_List(TWriter& writer, const TBitList& list);
bool Stream_Read_Bit_List(TReader& reader, TBitList& list);

// Raw values: exactly the value's bytes, no tag (fixed-size log records).
void Stream_Write_Raw_Byte(TWriter& writer, std::uint8_t value);
std::uint8_t Stream_Read_Raw_Byte(TReader& reader);
void Stream_Write_Raw_Word(TWriter& writer, std::uint16_t value);
std::uint16_t Stream_Read_Raw_Word(TReader& reader);
void Stream_Write_Raw_Smallint(TWriter& writer, std::int16_t value);
std::int16_t Stream_Read_Raw_Smallint(TReader& reader);
void Stream_Write_Raw_Longint(TWriter& writer, std::int32_t value);
std::int32_t Stream_Read_Raw_Longint(TReader& reader);
void Stream_Write_Raw_Cardinal(TWriter& writer, std::uint32_t value);
std::uint32_t Stream_Read_Raw_Cardinal(TReader& reader);
void Stream_Write_Raw_Single(TWriter& writer, float value);
float Stream_Read_Raw_Single(TReader& reader);

// Copies; each answers true. A missing source empties the target.
bool Copy_Longint_List(TLongintList& target, const TLongintList* source);
bool Copy_Single_List(TSingleList& target, const TSingleList* source);
bool Copy_Word_List(TWordList& target, const TWordList& source);
bool Copy_Byte_List(TbyteList& target, const TbyteList& source);
bool Copy_String_List(TStream_String_List& target, const TStream_String_List& source);
