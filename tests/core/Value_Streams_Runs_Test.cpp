// The runs of bytes and flags against the single values they stand for.
#include "core/Value_Streams_Runs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Stream_Test_Support.h"

using namespace Stream_Test;

namespace {

// The buffer size is a parameter because a run may be split wherever the buffer fills or runs
// empty.
struct Run_Case {
  bool scrambled;
  std::size_t count, buffer;
};

// The pieces of a run: bytes over all 256 values (both integer forms),
// flags of several true values.
struct Run_Values {
  std::vector<std::uint8_t> bytes, flags;
  explicit Run_Values(std::size_t count) : bytes(count), flags(count) {
    for (std::size_t i = 0; i < count; ++i) {
      // 37 is odd, so 256 consecutive indexes reach every byte value: 11, 48, 85, 122, 159 and so
      // on. Values up to 127 take the one-byte integer form, larger ones the two-byte form.
      bytes[i] = std::uint8_t(i * 37 + 11);
      // Gives 0, 1, 2, 0, 4, 5, 0, 0, 1 for the first nine, so true flags are not just 1.
      flags[i] = std::uint8_t(i % 3 == 0 ? 0 : i % 7);
    }
  }
};

// The cipher state is global, so each writing or reading pass has to begin here to be comparable.
// The reset comes first so that it cannot undo the values set after it.
void Start_Cipher(bool scrambled) {
  Reset_Scrambling();
  Scrambling_On = scrambled;
  Cipher_Selector = 3;
  Cipher_Position = 7;
}

// The bytes and the cipher position after the writing step.
TBytes Written_With(const Run_Case& c, const std::function<void(TWriter&)>& write,
                    std::int32_t& position) {
  Start_Cipher(c.scrambled);
  TMemoryStream stream;
  {
    // The writer lives in its own block because nothing flushes it explicitly: its buffered bytes
    // must be in the stream, and the cipher position final, before either is looked at.
    TWriter writer(stream, c.buffer);
    write(writer);
  }
  position = Cipher_Position;
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

class Value_Stream_Runs : public ::testing::TestWithParam<Run_Case> {
 protected:
  void TearDown() override { Reset_Scrambling(); }
};

TEST_P(Value_Stream_Runs, StoreWhatTheSingleValuesStoreAndReadBack) {
  const Run_Case c = GetParam();
  const Run_Values in(c.count);
  const std::size_t n = c.count;
  std::int32_t single_at = 0, run_at = 0;
  // The value-by-value encoding is the reference. Its third loop alternates byte and flag, the
  // layout expected of the combined run.
  const TBytes single = Written_With(
      c,
      [&](TWriter& w) {
        for (std::size_t i = 0; i < n; ++i) Stream_Write_Byte(w, in.bytes[i]);
        for (std::size_t i = 0; i < n; ++i) Stream_Write_Boolean(w, in.flags[i] != 0);
        for (std::size_t i = 0; i < n; ++i) {
          Stream_Write_Byte(w, in.bytes[i]);
          Stream_Write_Boolean(w, in.flags[i] != 0);
        }
      },
      single_at);
  const TBytes runs = Written_With(
      c,
      [&](TWriter& w) {
        Stream_Write_Byte_Run(w, in.bytes.data(), n);
        Stream_Write_Flag_Run(w, in.flags.data(), n);
        Stream_Write_Byte_Flag_Run(w, in.bytes.data(), in.flags.data(), n);
      },
      run_at);
  EXPECT_EQ(runs, single);
  // Equal positions show that a run moves the cipher on as far as single values do, so whatever is
  // written next also matches.
  EXPECT_EQ(run_at, single_at);

  // Reading has to start from the same cipher state as writing, or scrambled bytes would not
  // decode.
  Start_Cipher(c.scrambled);
  TMemoryStream stream;
  Fill(stream, single);
  TReader reader(stream, c.buffer);
  Run_Values out(n), pairs(n);
  Stream_Read_Byte_Run(reader, out.bytes.data(), n);
  Stream_Read_Flag_Run(reader, out.flags.data(), n);
  Stream_Read_Byte_Flag_Run(reader, pairs.bytes.data(), pairs.flags.data(), n);
  EXPECT_EQ(out.bytes, in.bytes);
  EXPECT_EQ(pairs.bytes, in.bytes);
  for (std::size_t i = 0; i < n; ++i) {
    // The stream keeps only true or false, so a flag written as 5 comes back as 1.
    EXPECT_EQ(out.flags[i], in.flags[i] != 0 ? 1 : 0) << i;
    EXPECT_EQ(pairs.flags[i], out.flags[i]) << i;
  }
  EXPECT_EQ(Cipher_Position, single_at);
  EXPECT_EQ(reader.Bytes_Left(), 0u);
}

// The counts 0 and 1 are the edge cases. A 16-byte buffer makes 1000 values cross many refills,
// while 60000 bytes hold a whole pass at once.
INSTANTIATE_TEST_SUITE_P(Forms, Value_Stream_Runs,
                         ::testing::Values(Run_Case{false, 0, 16}, Run_Case{false, 1, 16},
                                           Run_Case{false, 1000, 16}, Run_Case{true, 1000, 16},
                                           Run_Case{true, 1000, 60000},
                                           Run_Case{false, 5000, 60000}));

TEST(Value_Stream_Run_Reads, TakeEveryIntegerFormAndRefuseWhatASingleByteRefuses) {
  Reset_Scrambling();
  // A byte in the four-byte form, then one in the two-byte form.
  const TBytes wide = {Value_Tag::Int32, 200, 0, 0, 0, Value_Tag::Int16, 100, 0};
  TMemoryStream stream;
  Fill(stream, wide);
  TReader reader(stream, 16);
  std::uint8_t values[2] = {};
  Stream_Read_Byte_Run(reader, values, 2);
  EXPECT_EQ(values[0], 200);
  EXPECT_EQ(values[1], 100);

  // 0x012C is 300, too large for a byte. In both bad streams the first value is good, so the
  // refusal has to come in the middle of the run.
  const TBytes too_large = {Value_Tag::Int8, 1, Value_Tag::Int16, 0x2C, 0x01};
  for (const TBytes& bad : {too_large, TBytes{Value_Tag::Int8, 1, Value_Tag::True}}) {
    Fill(stream, bad);
    TReader bad_reader(stream, 16);
    EXPECT_THROW(Stream_Read_Byte_Run(bad_reader, values, 2), EGame_Error);
  }
  // The stream ends after the first byte, before its flag.
  Fill(stream, {Value_Tag::Int8, 1});
  TReader short_reader(stream, 16);
  std::uint8_t bytes[2] = {}, flags[2] = {};
  EXPECT_THROW(Stream_Read_Byte_Flag_Run(short_reader, bytes, flags, 2), EStream_Read_Error);
}

}  // namespace
