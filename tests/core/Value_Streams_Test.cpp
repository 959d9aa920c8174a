/*
 * Fixes the stored form of tagged and raw values, byte by byte, and the errors raised for input
 * that does not fit. Most tests write through Written, compare with literal bytes, and read back
 * through the fixture's Read_From, whose reader stays alive so that Left can tell what remains. A
 * tagged value is a tag byte followed by its data, low byte first; lists are a count followed by
 * tagged elements. The closing tests check that buffer size has no effect on the bytes and that
 * memory and file streams keep what they are given.
 */
#include "core/Value_Streams.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "Stream_Test_Support.h"
#include "core/Value_Streams_Extended.h"

using namespace Stream_Test;

namespace {

class Value_Streams : public ::testing::Test {
 protected:
  // Scrambling is global state; resetting it before and after keeps the literal bytes valid here
  // and leaves nothing behind for other tests.
  void SetUp() override { Reset_Scrambling(); }
  void TearDown() override { Reset_Scrambling(); }

  // Reads from the bytes with a small buffer, so refills are exercised too.
  template <typename F>
  auto Read_From(const TBytes& bytes, F read) {
    // The same stream is refilled on each call, so a result must not depend on an earlier reader.
    Fill(m_stream, bytes);
    m_reader = std::make_unique<TReader>(m_stream, 16);
    return read(*m_reader);
  }
  // Valid only after Read_From, since m_reader is null until then.
  std::uint64_t Left() const { return m_reader->Bytes_Left(); }

  // Declared before m_reader so that it is destroyed after the reader that refers to it.
  TMemoryStream m_stream;
  std::unique_ptr<TReader> m_reader;
};

struct Integer_Case {
  std::int32_t value;
  TBytes bytes;
};

TEST_F(Value_Streams, IntegersUseTheShortestForm) {
  // The first byte is the tag: 2, 3 and 4 announce one, two and four signed bytes. The cases sit
  // on both sides of each limit: -129 no longer fits one byte, so it is 0xFF7F, stored as 3, 0x7F,
  // 0xFF.
  const Integer_Case cases[] = {
      {0, {2, 0}},
      {127, {2, 127}},
      {-128, {2, 0x80}},
      {128, {3, 128, 0}},
      {-129, {3, 0x7F, 0xFF}},
      {32767, {3, 0xFF, 0x7F}},
      {-32768, {3, 0x00, 0x80}},
      {32768, {4, 0x00, 0x80, 0, 0}},
      {-32769, {4, 0xFF, 0x7F, 0xFF, 0xFF}},
      {std::numeric_limits<std::int32_t>::min(), {4, 0, 0, 0, 0x80}},
  };
  for (const Integer_Case& c : cases) {
    EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Integer(w, c.value); }), c.bytes) << c.value;
    EXPECT_EQ(Read_From(c.bytes, Stream_Read_Longint), c.value);
    // Nothing may be left over, or the next value in a stream would start at the wrong byte.
    EXPECT_EQ(Left(), 0u);
  }
}

TEST_F(Value_Streams, UnsignedValuesUseTheIntegerFormOfTheirValue) {
  // The forms are signed, so 200 does not fit the one-byte form although it is a byte, and 40000
  // (0x9C40) needs four bytes although it is a word.
  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Byte(w, 200); }), (TBytes{3, 200, 0}));
  EXPECT_EQ(Read_From({3, 200, 0}, Stream_Read_Byte), 200);
  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Word(w, 40000); }),
            (TBytes{4, 0x40, 0x9C, 0, 0}));
  EXPECT_EQ(Read_From({4, 0x40, 0x9C, 0, 0}, Stream_Read_Word), 40000);
  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Cardinal(w, 0x7FFFFFFF); }),
            (TBytes{4, 0xFF, 0xFF, 0xFF, 0x7F}));
  // A reader takes any integer form, not just the widest one its type could need.
  EXPECT_EQ(Read_From({2, 5}, Stream_Read_Cardinal), 5u);
}

TEST_F(Value_Streams, ValuesOutsideTheirTypeAreRangeErrors) {
  EXPECT_THROW(Read_From({3, 0, 1}, Stream_Read_Byte), EStream_Range_Error);  // 256
  EXPECT_THROW(Read_From({2, 0xFF}, Stream_Read_Byte), EStream_Range_Error);  // -1
  // The four bytes give 0x00010000, or 65536, one more than a word can hold.
  EXPECT_THROW(Read_From({4, 0, 0, 1, 0}, Stream_Read_Word), EStream_Range_Error);
  EXPECT_THROW(Read_From({2, 0xFF}, Stream_Read_Word), EStream_Range_Error);
  EXPECT_THROW(Read_From({2, 0xFF}, Stream_Read_Cardinal), EStream_Range_Error);
  // Integers are stored as signed 32-bit values, so a cardinal from 0x80000000 up has no form and
  // is refused on writing.
  EXPECT_THROW(Written([](TWriter& w) { Stream_Write_Cardinal(w, 0x80000000u); }),
               EStream_Range_Error);
}

TEST_F(Value_Streams, BooleansAreOneByteAndOnlyNineIsTrue) {
  EXPECT_EQ(Written([](TWriter& w) {
              Stream_Write_Boolean(w, true);
              Stream_Write_Boolean(w, false);
            }),
            (TBytes{9, 8}));
  // An unexpected byte reads as false and raises no error; only a missing byte does.
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(Read_From({std::uint8_t(byte)}, Stream_Read_Boolean), byte == 9) << byte;
}

TEST_F(Value_Streams, TextsUseTheShortFormUpTo255Bytes) {
  const std::string short_text(255, 'a');
  const TBytes short_bytes = Written([&](TWriter& w) { Stream_Write_Text(w, short_text); });
  // One tag byte, one length byte and 255 characters.
  ASSERT_EQ(short_bytes.size(), 257u);
  EXPECT_EQ(short_bytes[0], 6);
  EXPECT_EQ(short_bytes[1], 255);
  EXPECT_EQ(Read_From(short_bytes, Stream_Read_Text), short_text);

  const std::string long_text(256, 'b');
  const TBytes long_bytes = Written([&](TWriter& w) { Stream_Write_Text(w, long_text); });
  // One character more switches to tag 12 with a four-byte length: 1 + 4 + 256 = 261. The length
  // 256 is stored as 0, 1, 0, 0.
  ASSERT_EQ(long_bytes.size(), 261u);
  EXPECT_EQ(TBytes(long_bytes.begin(), long_bytes.begin() + 5), (TBytes{12, 0, 1, 0, 0}));
  EXPECT_EQ(Read_From(long_bytes, Stream_Read_Text), long_text);

  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Text(w, ""); }), (TBytes{6, 0}));
  EXPECT_EQ(Read_From({6, 0}, Stream_Read_Text), "");
  // The explicit count of 4 keeps the zero byte inside the string; texts are counted, not
  // zero-terminated, and bytes above 127 pass unchanged.
  const std::string with_zero("a\0b\xFF", 4);
  EXPECT_EQ(
      Read_From(Written([&](TWriter& w) { Stream_Write_Text(w, with_zero); }), Stream_Read_Text),
      with_zero);
}

TEST_F(Value_Streams, RealsTakeTheTenByteFormAndCrossRead) {
  // Tag 5, then the significand 0x8000000000000000 and the exponent 0x3FFF. Doubles and singles
  // share this form, so the bytes do not tell which one was written.
  const TBytes one = {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Double(w, 1.0); }), one);
  EXPECT_EQ(Written([](TWriter& w) { Stream_Write_Single(w, 1.0f); }), one);
  const TBytes tenth = Written([](TWriter& w) { Stream_Write_Double(w, 0.1); });
  EXPECT_EQ(Read_From(tenth, Stream_Read_Double), 0.1);
  // The stored value is the double 0.1, rounded to a single only on reading.
  EXPECT_EQ(Read_From(tenth, Stream_Read_Single), 0.1f);
  const TBytes single = Written([](TWriter& w) { Stream_Write_Single(w, 0.3f); });
  // Widening is exact, so the double equals 0.3f and not the nearest double to 0.3.
  EXPECT_EQ(Read_From(single, Stream_Read_Double), double(0.3f));
  // An integer form where a real is expected reads as that integer.
  EXPECT_EQ(Read_From({3, 0xE8, 0x03}, Stream_Read_Double), 1000.0);
  // The integer is 0x01000001, or 16777217. A single has 24 significant bits, so this lies halfway
  // between two singles and goes to the even one, 16777216.
  EXPECT_EQ(Read_From({4, 0x01, 0x00, 0x00, 0x01}, Stream_Read_Single), 16777216.0f);
  const TBytes vector = Written([](TWriter& w) { Stream_Write_Vector(w, 1.5f, -2.0f, 1e30f); });
  // Three reals of 11 bytes each, with no tag or count for the vector itself.
  ASSERT_EQ(vector.size(), 33u);
  float x, y, z;
  Read_From(vector, [&](TReader& r) {
    Stream_Read_Vector(r, x, y, z);
    return 0;
  });
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(y, -2.0f);
  EXPECT_EQ(z, 1e30f);
}

// No real the game keeps is infinite or not a number: such a value is
// refused when written and, stored by a damaged file, when read, in every
// real form; so is a stored real beyond the single range read as a single.
TEST_F(Value_Streams, RealsThatAreNoFiniteNumberAreRefusedBothWays) {
  const double inf = std::numeric_limits<double>::infinity();
  const double refused[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN()};
  for (const double value : refused) {
    SCOPED_TRACE(value);
    // The bytes are assembled by hand because the writer refuses these values and could not
    // produce them.
    TBytes stored = {5};
    const TExtended_Bytes extended = Double_To_Extended(value);
    stored.insert(stored.end(), extended.begin(), extended.end());
    EXPECT_THROW(Read_From(stored, Stream_Read_Double), EStream_Read_Error);
    EXPECT_THROW(Read_From(stored, Stream_Read_Single), EStream_Read_Error);
    EXPECT_THROW(Read_From(stored,
                           [](TReader& r) {
                             float x, y, z;
                             Stream_Read_Vector(r, x, y, z);
                             return x;
                           }),
                 EStream_Read_Error);
    // The raw form is the single's four bytes without a tag, low byte first.
    const auto raw = std::bit_cast<std::uint32_t>(float(value));
    EXPECT_THROW(Read_From({std::uint8_t(raw), std::uint8_t(raw >> 8), std::uint8_t(raw >> 16),
                            std::uint8_t(raw >> 24)},
                           Stream_Read_Raw_Single),
                 EStream_Read_Error);
    // The error type tells the direction: a refused write is a range error, a refused read is a
    // read error.
    EXPECT_THROW(Written([&](TWriter& w) { Stream_Write_Double(w, value); }), EStream_Range_Error);
    EXPECT_THROW(Written([&](TWriter& w) { Stream_Write_Single(w, float(value)); }),
                 EStream_Range_Error);
    EXPECT_THROW(Written([&](TWriter& w) { Stream_Write_Raw_Single(w, float(value)); }),
                 EStream_Range_Error);
  }
  // 1e300 is finite and a legal double; it fails only where it must fit a single, whose largest
  // value is about 3.4e38.
  const TBytes huge = Written([](TWriter& w) { Stream_Write_Double(w, 1e300); });
  EXPECT_EQ(Read_From(huge, Stream_Read_Double), 1e300);
  EXPECT_THROW(Read_From(huge, Stream_Read_Single), EStream_Read_Error);
}

TEST_F(Value_Streams, TagsThatDoNotFitAreReadErrors) {
  // These cases are of two kinds: a tag that is unknown or belongs to another type, and a value
  // cut short, such as tag 5 with three of its ten bytes. Both give the same error type.
  EXPECT_THROW(Read_From({2, 1}, Stream_Read_Text), EStream_Read_Error);
  EXPECT_THROW(Read_From({6, 0}, Stream_Read_Integer), EStream_Read_Error);
  EXPECT_THROW(Read_From({6, 0}, Stream_Read_Double), EStream_Read_Error);
  EXPECT_THROW(Read_From({0xFF, 1}, Stream_Read_Integer), EStream_Read_Error);
  EXPECT_THROW(Read_From({5, 1, 2, 3}, Stream_Read_Double), EStream_Read_Error);
  EXPECT_THROW(Read_From({4, 1, 2}, Stream_Read_Integer), EStream_Read_Error);
  EXPECT_THROW(Read_From({}, Stream_Read_Boolean), EStream_Read_Error);
}

TEST_F(Value_Streams, StoredLengthsBeyondTheStreamFailBeforeAnyReservation) {
  // Claims 0x7FFFFFFF characters with one present. The length has to be checked against the bytes
  // left, or a few bytes of input could ask for gigabytes of memory.
  EXPECT_THROW(Read_From({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, Stream_Read_Text), EStream_Read_Error);
  // All bits set is the largest unsigned length and would be -1 if taken as signed; it must fail
  // either way.
  EXPECT_THROW(Read_From({12, 0xFF, 0xFF, 0xFF, 0xFF}, Stream_Read_Text), EStream_Read_Error);
  EXPECT_THROW(Read_From({6, 3, 'a', 'b'}, Stream_Read_Text), EStream_Read_Error);
  TLongintList longs;
  // The count is 65535, but only one element, the two bytes 2, 1, follows.
  EXPECT_THROW(Read_From({4, 0xFF, 0xFF, 0, 0, 2, 1},
                         [&](TReader& r) { return Stream_Read_Longint_List(r, longs); }),
               EStream_Read_Error);
  TStream_String_List texts;
  EXPECT_THROW(Read_From({4, 0xFF, 0xFF, 0, 0},
                         [&](TReader& r) { return Stream_Read_String_List(r, texts); }),
               EStream_Read_Error);
  TBitList bits;
  EXPECT_THROW(
      Read_From({4, 0xFF, 0xFF, 0, 0}, [&](TReader& r) { return Stream_Read_Bit_List(r, bits); }),
      EStream_Read_Error);
  // The failed read must not have resized the list to the 65535 bits claimed.
  EXPECT_EQ(bits.Size(), 0);
}

TEST_F(Value_Streams, ListsAreAWordCountThenTheElements) {
  TLongintList empty;
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Longint_List(w, empty); }), (TBytes{2, 0}));
  TLongintList target;
  target.Add(5);
  // Reading replaces what the target held: a stored count of zero removes the 5 added above.
  EXPECT_TRUE(Read_From({2, 0}, [&](TReader& r) { return Stream_Read_Longint_List(r, target); }));
  EXPECT_EQ(target.Count(), 0);

  TLongintList longs;
  longs.Add(1);
  longs.Add(-70000);
  // Count 2, then 1 in the short form, then -70000, which is 0xFFFEEE90, in the four-byte form.
  // Each element picks its own form, so elements of one list differ in length.
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Longint_List(w, longs); }),
            (TBytes{2, 2, 2, 1, 4, 0x90, 0xEE, 0xFE, 0xFF}));
  TWordList words;
  words.Add(300);
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Word_List(w, words); }),
            (TBytes{2, 1, 3, 0x2C, 1}));
  TbyteList bytes;
  bytes.Add(7);
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Byte_List(w, bytes); }), (TBytes{2, 1, 2, 7}));
  TSingleList singles;
  singles.Add(1.0f);
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Single_List(w, singles); }),
            (TBytes{2, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  const TStream_String_List texts = {"ab", ""};
  // An empty text still takes two bytes, tag and zero length, so the count matches the elements.
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_String_List(w, texts); }),
            (TBytes{2, 2, 6, 2, 'a', 'b', 6, 0}));

  TLongintList longs_back;
  TWordList words_back;
  TbyteList bytes_back;
  TSingleList singles_back;
  // Starts with an entry to show that reading replaces it.
  TStream_String_List texts_back = {"old"};
  const TBytes all = Written([&](TWriter& w) {
    Stream_Write_Longint_List(w, longs);
    Stream_Write_Word_List(w, words);
    Stream_Write_Byte_List(w, bytes);
    Stream_Write_Single_List(w, singles);
    Stream_Write_String_List(w, texts);
  });
  // A list stores no mark of its element type, so the reads have to follow the order of the
  // writes.
  Read_From(all, [&](TReader& r) {
    Stream_Read_Longint_List(r, longs_back);
    Stream_Read_Word_List(r, words_back);
    Stream_Read_Byte_List(r, bytes_back);
    Stream_Read_Single_List(r, singles_back);
    return Stream_Read_String_List(r, texts_back);
  });
  // An assertion, because Get_Item(2) below needs two elements; positions count from 1.
  ASSERT_EQ(longs_back.Count(), 2);
  EXPECT_EQ(longs_back.Get_Item(2), -70000);
  EXPECT_EQ(words_back.Get_Item(1), 300);
  EXPECT_EQ(bytes_back.Get_Item(1), 7);
  EXPECT_EQ(singles_back.Get_Item(1), 1.0f);
  EXPECT_EQ(texts_back, texts);
}

TEST_F(Value_Streams, BitListOf33BitsIsItsSizeAndTwoIntegers) {
  TBitList bits;
  // Setting a bit past the end enlarges the list, so bit 32 makes the size 33.
  bits.Set_Bit(31, true);
  bits.Set_Bit(32, true);
  ASSERT_EQ(bits.Size(), 33);
  const TBytes bytes = Written([&](TWriter& w) { Stream_Write_Bit_List(w, bits); });
  // Bits 0 to 31 form the first integer: bit 31 alone is 0x80000000, which as a signed value needs
  // the four-byte form. Bit 32 is bit 0 of the second integer, so that one is just 1 in the short
  // form.
  EXPECT_EQ(bytes, (TBytes{2, 33, 4, 0, 0, 0, 0x80, 2, 1}));
  TBitList back;
  Read_From(bytes, [&](TReader& r) { return Stream_Read_Bit_List(r, back); });
  EXPECT_EQ(back.Size(), 33);
  EXPECT_EQ(back.Get_Word(0), 0x80000000u);
  EXPECT_EQ(back.Get_Word(1), 1u);
  TBitList empty;
  EXPECT_EQ(Written([&](TWriter& w) { Stream_Write_Bit_List(w, empty); }), (TBytes{2, 0}));
}

TEST_F(Value_Streams, ListsTooLongToStoreAreRefusedBeforeWriting) {
  // The count must fit a word, so 65536 elements are one too many.
  TStream_String_List texts(65536);
  TMemoryStream stream;
  TWriter writer(stream, 64);
  EXPECT_THROW(Stream_Write_String_List(writer, texts), EStream_Range_Error);
  // Without the flush the size would be zero even if a count had been written, since it could
  // still sit in the buffer.
  writer.Flush_Buffer();
  EXPECT_EQ(stream.Get_Size(), 0u);
  TBitList bits;
  bits.Set_Size(65536);
  EXPECT_THROW(Stream_Write_Bit_List(writer, bits), EStream_Range_Error);
}

TEST_F(Value_Streams, RawValuesAreTheirOwnBytes) {
  const TBytes bytes = Written([](TWriter& w) {
    Stream_Write_Raw_Byte(w, 0xAB);
    Stream_Write_Raw_Word(w, 0x1234);
    Stream_Write_Raw_Smallint(w, -2);
    Stream_Write_Raw_Longint(w, -3);
    Stream_Write_Raw_Cardinal(w, 0xDEADBEEF);
    Stream_Write_Raw_Single(w, 1.0f);
  });
  // No tags here: 1 + 2 + 2 + 4 + 4 + 4 = 17 bytes, low byte first. -2 is 0xFFFE and gives 0xFE,
  // 0xFF.
  EXPECT_EQ(bytes, (TBytes{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD,
                           0xDE, 0, 0, 0x80, 0x3F}));
  Read_From(bytes, [](TReader& r) {
    // With no tags to check, the reader must ask for the same types in the same order as they were
    // written.
    EXPECT_EQ(Stream_Read_Raw_Byte(r), 0xAB);
    EXPECT_EQ(Stream_Read_Raw_Word(r), 0x1234);
    EXPECT_EQ(Stream_Read_Raw_Smallint(r), -2);
    EXPECT_EQ(Stream_Read_Raw_Longint(r), -3);
    EXPECT_EQ(Stream_Read_Raw_Cardinal(r), 0xDEADBEEFu);
    EXPECT_EQ(Stream_Read_Raw_Single(r), 1.0f);
    // All 17 bytes are used up, so even a single raw byte must fail.
    EXPECT_THROW(Stream_Read_Raw_Byte(r), EStream_Read_Error);
    return 0;
  });
}

TEST_F(Value_Streams, CopiesMakeTheTargetEqualOrEmpty) {
  TLongintList source;
  source.Add(4);
  TLongintList target;
  target.Add(9);
  target.Add(8);
  // The target held two items and ends with one: a copy replaces and does not append.
  EXPECT_TRUE(Copy_Longint_List(target, &source));
  EXPECT_EQ(target.Count(), 1);
  EXPECT_EQ(target.Get_Item(1), 4);
  // The source is a pointer here, and null counts as an empty list: the target is emptied and the
  // call still succeeds.
  EXPECT_TRUE(Copy_Longint_List(target, nullptr));
  EXPECT_EQ(target.Count(), 0);
  TSingleList singles;
  singles.Add(2.5f);
  TSingleList singles_target;
  EXPECT_TRUE(Copy_Single_List(singles_target, &singles));
  EXPECT_EQ(singles_target.Get_Item(1), 2.5f);
  EXPECT_TRUE(Copy_Single_List(singles_target, nullptr));
  EXPECT_EQ(singles_target.Count(), 0);
  TWordList words, words_target;
  words.Add(3);
  EXPECT_TRUE(Copy_Word_List(words_target, words));
  EXPECT_EQ(words_target.Get_Item(1), 3);
  TbyteList bytes, bytes_target;
  bytes_target.Add(1);
  // An empty source empties a filled target.
  EXPECT_TRUE(Copy_Byte_List(bytes_target, bytes));
  EXPECT_EQ(bytes_target.Count(), 0);
  TStream_String_List texts = {"x"}, texts_target;
  EXPECT_TRUE(Copy_String_List(texts_target, texts));
  EXPECT_EQ(texts_target, texts);
}

TEST_F(Value_Streams, BufferSizeDoesNotChangeTheBytes) {
  // The mix reaches every integer form, since i * 977 passes 127 at i = 1 and 32767 at i = 34.
  // Texts run from 0 to 299 characters, so both text forms occur and some texts are longer than
  // the 255-byte buffer.
  auto write_all = [](TWriter& w) {
    for (int i = 0; i < 500; ++i) {
      Stream_Write_Integer(w, i * 977);
      Stream_Write_Text(w, std::string(std::size_t(i % 300), char('a' + i % 26)));
      Stream_Write_Double(w, i / 7.0);
    }
  };
  TMemoryStream small_stream, large_stream;
  {
    // Both writers end with this block, so their last buffered bytes are in the streams before the
    // comparison.
    TWriter small(small_stream, 255);
    write_all(small);
    TWriter large(large_stream, 60000);
    write_all(large);
  }
  // Must hold before the memcmp, which reads that many bytes from both streams.
  ASSERT_EQ(small_stream.Get_Size(), large_stream.Get_Size());
  EXPECT_EQ(std::memcmp(small_stream.Memory(), large_stream.Memory(), small_stream.Get_Size()), 0);
  // Writing left the position at the end, so reading needs a rewind.
  small_stream.Set_Position(0);
  TReader reader(small_stream, 255);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(Stream_Read_Integer(reader), i * 977);
    ASSERT_EQ(Stream_Read_Text(reader).size(), std::size_t(i % 300));
    // Exact equality is right here, because the ten-byte form holds every double without rounding.
    ASSERT_EQ(Stream_Read_Double(reader), i / 7.0);
  }
  EXPECT_EQ(reader.Bytes_Left(), 0u);
}

}  // namespace

namespace {

TEST(Byte_Streams, MemoryStreamKeepsItsBytesWhileGrowingLarge) {
  TMemoryStream stream;
  std::vector<std::uint8_t> piece(70000);
  for (std::uint32_t round = 0; round < 100; ++round) {  // 7 MB, past the mapped size
    // Adding the round makes every piece differ from the others, so a block lost, repeated or
    // misplaced while the stream grows would show.
    for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = std::uint8_t(i * 31 + round);
    stream.Write(piece.data(), piece.size());
  }
  ASSERT_EQ(stream.Get_Size(), 7000000u);
  stream.Set_Position(0);
  // Collects the result so that a mismatch gives one failure, not up to seven million.
  bool same = true;
  for (std::uint32_t round = 0; round < 100; ++round) {
    ASSERT_EQ(stream.Read(piece.data(), piece.size()), piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) same &= piece[i] == std::uint8_t(i * 31 + round);
  }
  EXPECT_TRUE(same);
  // At the end a direct read returns a count of 0 and does not throw; the error for missing data
  // comes from the reader above the stream.
  EXPECT_EQ(stream.Read(piece.data(), 1), 0u);
  // Position 7000000, just behind the last byte, is allowed; one further is not.
  EXPECT_THROW(stream.Set_Position(7000001), EStream_Read_Error);
  // Shrinking below the current position pulls the position back to the new end.
  stream.Set_Size(10);
  EXPECT_EQ(stream.Get_Position(), 10u);
  stream.Clear();
  EXPECT_EQ(stream.Get_Size(), 0u);
  EXPECT_EQ(stream.Memory(), nullptr);
}

TEST(Byte_Streams, FileStreamCarriesValuesLikeAMemoryStream) {
  const std::string name = ::testing::TempDir() + "ovx_file_stream_values.bin";
  {
    // The file is declared before the writer, so the writer goes first and can still pass its
    // buffered bytes to an open file. The block closes the file before it is opened again for
    // reading.
    TFileStream file(name, TFile_Mode::Create);
    TWriter writer(file, 255);
    Stream_Write_Text(writer, "log entry");
    Stream_Write_Integer(writer, -5);
  }
  {
    TFileStream file(name, TFile_Mode::Open_Read);
    TReader reader(file, 255);
    // The text takes 1 + 1 + 9 bytes and -5 takes two, 13 in all.
    EXPECT_EQ(reader.Bytes_Left(), 13u);
    EXPECT_EQ(Stream_Read_Text(reader), "log entry");
    EXPECT_EQ(Stream_Read_Integer(reader), -5);
    EXPECT_THROW(Stream_Read_Integer(reader), EStream_Read_Error);
  }
  // Runs after the reading block has closed the file; the open below then relies on the file being
  // gone.
  std::remove(name.c_str());
  EXPECT_THROW(TFileStream(name, TFile_Mode::Open_Read), EStream_File_Error);
}

}  // namespace
