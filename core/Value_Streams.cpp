/*
 * Stores and restores the typed values and lists of the saved files in two layouts: tagged values
 * through the writer's own integer, real and text forms, and raw little-endian bytes without a
 * tag. Both consult the global Scrambling_On and, while it is set, pass whole numbers and texts
 * through the cipher on the way out and again on the way in. None of these calls stores the state
 * of that switch, so it must stand the same for reading as for writing. Lists are built from the
 * single-value calls, and failures leave by exception rather than by the returned bool.
 */
#include "core/Value_Streams.h"

#include <bit>
#include <cmath>

#include "core/Saved_File_Layer.h"

namespace {

// The highest count a word can hold; without this limit the cast in Write_Count would turn 65536
// into 0.
constexpr std::int32_t Largest_Stored_Count = 65535;
// Every stored element (an integer, a real or a text) takes at least a tag
// and one byte, so a count beyond half the bytes left cannot be right.
constexpr std::uint64_t Smallest_Element_Bytes = 2;

// The type of the argument decides how many bytes go out. Shifting instead of copying memory keeps
// the order the same on any processor: the word 0x1234 is stored as 34 12.
template <typename T>
void Write_Little_Endian(TWriter& writer, T value) {
  std::uint8_t bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bytes[i] = std::uint8_t(std::uint64_t(value) >> (8 * i));
  writer.Write(bytes, sizeof(T));
}

template <typename T>
T Read_Little_Endian(TReader& reader) {
  std::uint8_t bytes[sizeof(T)];
  reader.Read(bytes, sizeof(T));
  std::uint64_t value = 0;
  // Runs from the last byte down to the first, so 34 12 gives 0x12 and then 0x1234. The test comes
  // before the decrement takes effect in the body, which lets the unsigned index stop after 0.
  for (std::size_t i = sizeof(T); i-- > 0;) value = (value << 8) | bytes[i];
  return T(value);
}

// The count of a list about to be read, checked against the bytes left
// before any storage is reserved.
std::int32_t Read_Count(TReader& reader) {
  const std::int32_t count = Stream_Read_Word(reader);
  // A count of 1000 needs at least 2000 bytes left; an exact fit passes. A damaged count is thus
  // refused before the element loop starts.
  if (std::uint64_t(count) * Smallest_Element_Bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored list is longer than the stream");
  return count;
}

void Write_Count(TWriter& writer, std::int64_t count) {
  if (count > Largest_Stored_Count) throw EStream_Range_Error("List too long to be stored");
  Stream_Write_Word(writer, std::uint16_t(count));
}

}  // namespace

// The text passed in completes the message, as in "Stored value out of range for a word".
void Raise_Stream_Range(const char* what) {
  throw EStream_Range_Error(std::string("Stored value out of range for ") + what);
}

void Stream_Write_Cardinal(TWriter& writer, std::uint32_t value) {
  // A scrambled cardinal may take any 32-bit pattern, which the signed integer form is not checked
  // for here, so it goes out as four untagged bytes. The two branches differ in layout, not just
  // in content.
  if (Scrambling_On) {
    Write_Little_Endian(writer, Scramble_Cardinal(value));
    return;
  }
  if (value >= 0x80000000u) throw EStream_Range_Error("Cardinal too large for the integer form");
  writer.Write_Integer(std::int32_t(value));
}

std::uint32_t Stream_Read_Cardinal(TReader& reader) {
  if (Scrambling_On) return Scramble_Cardinal(Read_Little_Endian<std::uint32_t>(reader));
  const std::int32_t stored = reader.Read_Integer();
  // A negative integer cannot come from the plain writer, which refuses values from 0x80000000 up.
  if (stored < 0) Raise_Stream_Range("a cardinal");
  return std::uint32_t(stored);
}

void Stream_Write_Double(TWriter& writer, double value) {
  writer.Write_Float(value);
}
double Stream_Read_Double(TReader& reader) {
  return reader.Read_Float();
}
void Stream_Write_Single(TWriter& writer, float value) {
  writer.Write_Float(value);
}
float Stream_Read_Single(TReader& reader) {
  return reader.Read_Single();
}

void Stream_Write_Vector(TWriter& writer, float x, float y, float z) {
  writer.Write_Float(x);
  writer.Write_Float(y);
  writer.Write_Float(z);
}

void Stream_Read_Vector(TReader& reader, float& x, float& y, float& z) {
  // The parts are assigned one by one, so a failure at y leaves x already replaced.
  x = reader.Read_Single();
  y = reader.Read_Single();
  z = reader.Read_Single();
}

void Stream_Write_Text(TWriter& writer, std::string_view text) {
  if (!Scrambling_On) {
    writer.Write_String(text);
    return;
  }
  // One scratch text reused for every value: saving runs on one thread.
  static std::string scrambled;
  // The cipher works in place and the caller's text is a read-only view, so a copy is scrambled.
  // Assigning into the kept string reuses its storage.
  scrambled.assign(text);
  Scramble_Text(scrambled);
  writer.Write_String(scrambled);
}

std::string Stream_Read_Text(TReader& reader) {
  std::string text = reader.Read_String();
  if (Scrambling_On) Scramble_Text(text);
  return text;
}

// Pair this with Stream_Read_Plain_Text: Stream_Read_Text would run the cipher over the text while
// scrambling is on.
void Stream_Write_Plain_Text(TWriter& writer, std::string_view text) {
  writer.Write_String(text);
}
std::string Stream_Read_Plain_Text(TReader& reader) {
  return reader.Read_String();
}

// Lists

bool Stream_Write_Longint_List(TWriter& writer, const TLongintList& list) {
  Write_Count(writer, list.Count());
  for (std::int32_t i = 0; i < list.Count(); ++i) Stream_Write_Longint(writer, list.Items()[i]);
  return true;
}

bool Stream_Read_Longint_List(TReader& reader, TLongintList& list) {
  // The old contents go before the count is checked, so a failed read leaves the list empty or
  // partly filled, never restored. The other list readers do the same, except that the bit list is
  // resized only after its check.
  list.Clear();
  const std::int32_t count = Read_Count(reader);
  for (std::int32_t i = 0; i < count; ++i) list.Add(Stream_Read_Longint(reader));
  return true;
}

bool Stream_Write_Word_List(TWriter& writer, const TWordList& list) {
  Write_Count(writer, list.Count());
  for (std::int32_t i = 0; i < list.Count(); ++i) Stream_Write_Word(writer, list.Items()[i]);
  return true;
}

bool Stream_Read_Word_List(TReader& reader, TWordList& list) {
  list.Clear();
  const std::int32_t count = Read_Count(reader);
  for (std::int32_t i = 0; i < count; ++i) list.Add(Stream_Read_Word(reader));
  return true;
}

bool Stream_Write_Byte_List(TWriter& writer, const TbyteList& list) {
  Write_Count(writer, list.Count());
  for (std::int32_t i = 0; i < list.Count(); ++i) Stream_Write_Byte(writer, list.Items()[i]);
  return true;
}

bool Stream_Read_Byte_List(TReader& reader, TbyteList& list) {
  list.Clear();
  const std::int32_t count = Read_Count(reader);
  for (std::int32_t i = 0; i < count; ++i) list.Add(Stream_Read_Byte(reader));
  return true;
}

bool Stream_Write_Single_List(TWriter& writer, const TSingleList& list) {
  Write_Count(writer, list.Count());
  // Widening a float to double loses nothing, and both real writers end in Write_Float, so
  // Stream_Read_Single can take the element back.
  for (std::int32_t i = 0; i < list.Count(); ++i) Stream_Write_Double(writer, list.Items()[i]);
  return true;
}

bool Stream_Read_Single_List(TReader& reader, TSingleList& list) {
  list.Clear();
  const std::int32_t count = Read_Count(reader);
  for (std::int32_t i = 0; i < count; ++i) list.Add(Stream_Read_Single(reader));
  return true;
}

bool Stream_Write_String_List(TWriter& writer, const TStream_String_List& list) {
  Write_Count(writer, std::int64_t(list.size()));
  for (const std::string& text : list) Stream_Write_Text(writer, text);
  return true;
}

bool Stream_Read_String_List(TReader& reader, TStream_String_List& list) {
  list.clear();
  const std::int32_t count = Read_Count(reader);
  // Read_Count has already bounded the count, so a damaged stream cannot ask for a huge
  // reservation here.
  list.reserve(std::size_t(count));
  for (std::int32_t i = 0; i < count; ++i) list.push_back(Stream_Read_Text(reader));
  return true;
}

bool Stream_Write_Bit_List(TWriter& writer, const TBitList& list) {
  Write_Count(writer, list.Size());
  for (std::int32_t i = 0; i < list.Word_Count(); ++i)
    Stream_Write_Integer(writer, std::int32_t(list.Get_Word(i)));
  return true;
}

bool Stream_Read_Bit_List(TReader& reader, TBitList& list) {
  const std::int32_t size = Stream_Read_Word(reader);
  // Rounds up to whole 32-bit words: 0 bits need 0, 32 need 1 and 33 need 2. This must agree with
  // the Word_Count the writer loops over, or the values that follow would be read from the wrong
  // place.
  const std::int32_t words = (size + 31) / 32;
  // Read_Count would not do here, because the stored number counts bits: 64 bits take two
  // integers, at least 4 bytes, where it would demand 128.
  if (std::uint64_t(words) * Smallest_Element_Bytes > reader.Bytes_Left())
    throw EStream_Read_Error("Stored bit list is longer than the stream");
  list.Set_Size(size);
  // The casts between signed and unsigned keep the bit pattern, so a word with its top bit set
  // travels as a negative integer.
  for (std::int32_t i = 0; i < words; ++i)
    list.Set_Word(i, std::uint32_t(Stream_Read_Integer(reader)));
  return true;
}

// Raw values

void Stream_Write_Raw_Byte(TWriter& writer, std::uint8_t value) {
  // With no tag, a raw value read at the wrong width or position is not noticed by its type; the
  // reader must follow the record's layout exactly.
  Write_Little_Endian(writer, Scrambling_On ? Scramble_Byte(value) : value);
}

std::uint8_t Stream_Read_Raw_Byte(TReader& reader) {
  const auto stored = Read_Little_Endian<std::uint8_t>(reader);
  return Scrambling_On ? Scramble_Byte(stored) : stored;
}

void Stream_Write_Raw_Word(TWriter& writer, std::uint16_t value) {
  Write_Little_Endian(writer, Scrambling_On ? Scramble_Word(value) : value);
}

std::uint16_t Stream_Read_Raw_Word(TReader& reader) {
  const auto stored = Read_Little_Endian<std::uint16_t>(reader);
  return Scrambling_On ? Scramble_Word(stored) : stored;
}

void Stream_Write_Raw_Smallint(TWriter& writer, std::int16_t value) {
  // The cast fixes the width at two bytes and keeps the sign bits: unscrambled, -2 becomes 0xFFFE
  // and is stored as FE FF.
  Write_Little_Endian(writer, std::uint16_t(Scrambling_On ? Scramble_Smallint(value) : value));
}

std::int16_t Stream_Read_Raw_Smallint(TReader& reader) {
  const auto stored = std::int16_t(Read_Little_Endian<std::uint16_t>(reader));
  return Scrambling_On ? Scramble_Smallint(stored) : stored;
}

void Stream_Write_Raw_Longint(TWriter& writer, std::int32_t value) {
  Write_Little_Endian(writer, std::uint32_t(Scrambling_On ? Scramble_Longint(value) : value));
}

std::int32_t Stream_Read_Raw_Longint(TReader& reader) {
  const auto stored = std::int32_t(Read_Little_Endian<std::uint32_t>(reader));
  return Scrambling_On ? Scramble_Longint(stored) : stored;
}

void Stream_Write_Raw_Cardinal(TWriter& writer, std::uint32_t value) {
  Write_Little_Endian(writer, Scrambling_On ? Scramble_Cardinal(value) : value);
}

std::uint32_t Stream_Read_Raw_Cardinal(TReader& reader) {
  const auto stored = Read_Little_Endian<std::uint32_t>(reader);
  return Scrambling_On ? Scramble_Cardinal(stored) : stored;
}

void Stream_Write_Raw_Single(TWriter& writer, float value) {
  if (!std::isfinite(value))
    throw EStream_Range_Error("A real that is not finite cannot be stored");
  // Stores the float's own bits, unscrambled whatever the switch says: 1.0 is 0x3F800000, written
  // as 00 00 80 3F.
  Write_Little_Endian(writer, std::bit_cast<std::uint32_t>(value));
}

float Stream_Read_Raw_Single(TReader& reader) {
  const float value = std::bit_cast<float>(Read_Little_Endian<std::uint32_t>(reader));
  // Any four bytes form some float, so this test is the one sign of damage a raw real can give.
  if (!std::isfinite(value)) throw EStream_Read_Error("Stored real is not a finite number");
  return value;
}

float Stream_Read_Single_Within(TReader& reader, float lowest, float highest) {
  const float value = Stream_Read_Single(reader);
  // Both ends are allowed. A NaN would pass both comparisons, so the check relies on
  // Stream_Read_Single refusing reals that are not finite.
  if (value < lowest || value > highest) throw EStream_Read_Error("Stored real out of its range");
  return value;
}

// Copies

bool Copy_Longint_List(TLongintList& target, const TLongintList* source) {
  // The pointer may be null, and Assign is handed it as it is; the copies that take a reference
  // have no such case.
  target.Assign(source);
  return true;
}

bool Copy_Single_List(TSingleList& target, const TSingleList* source) {
  target.Assign(source);
  return true;
}

bool Copy_Word_List(TWordList& target, const TWordList& source) {
  target.Assign(source);
  return true;
}

bool Copy_Byte_List(TbyteList& target, const TbyteList& source) {
  target.Assign(source);
  return true;
}

bool Copy_String_List(TStream_String_List& target, const TStream_String_List& source) {
  target = source;
  return true;
}
