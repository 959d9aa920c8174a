// The audio file reader: format and duration, reads that keep to the range
// and to the file's own bytes, seeking, and its errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "common_music/Sound_AudioFileReader.h"
#include "common_music/Sound_Test_Files.h"

namespace {

// Reads until a read gives nothing and returns the bytes in total. Samples are appended, so a
// caller that reuses the vector clears it first, and they are taken as 16-bit, so 8-bit files pass
// nullptr. The whole_blocks flag is only ever cleared here; the caller must set it to true
// beforehand.
std::int64_t Read_All(TAudioFileReader& reader, std::int32_t chunk, std::vector<short>* samples,
                      bool* whole_blocks = nullptr) {
  std::vector<unsigned char> buffer(static_cast<std::size_t>(chunk));
  std::int64_t total = 0;
  for (std::int32_t got; (got = reader.Read(buffer.data(), chunk)) > 0;) {
    if (whole_blocks && got % reader.Format().nBlockAlign != 0) *whole_blocks = false;
    if (samples) {
      const auto* s = reinterpret_cast<const short*>(buffer.data());
      samples->insert(samples->end(), s, s + got / 2);
    }
    total += got;
  }
  return total;
}

TEST(Audio_File_Reader, Formats_And_Durations) {
  Sound_Test_Folder folder;
  // Durations count units of 100 nanoseconds, 10,000,000 to the second: 11,025 frames at 22,050 a
  // second are half a second, 5,000,000. The bits are those the reader hands out, so the 24-bit
  // FLAC file comes as 16.
  struct Case {
    int format, rate, channels;
    std::int64_t frames;
    int bits;
    std::int64_t duration;
  } cases[] = {
      {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 44100, 16, 10000000},
      {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 22050, 1, 11025, 8, 5000000},
      {SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2, 4800, 16, 1000000},
      {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 22050, 16, 5000000},
  };
  for (const Case& c : cases) {
    // The name has no extension, so the reader has to tell the format from the contents.
    const std::string file = folder.File("f" + std::to_string(c.format));
    ASSERT_TRUE(Write_Test_Sound(file, c.rate, c.channels, c.frames, Test_Ramp_Sample, c.format));
    TAudioFileReader reader(file);
    SCOPED_TRACE(c.format);
    EXPECT_EQ(reader.Format().wFormatTag, 1);
    EXPECT_EQ(reader.Format().nChannels, c.channels);
    EXPECT_EQ(reader.Format().nSamplesPerSec, static_cast<unsigned>(c.rate));
    EXPECT_EQ(reader.Format().wBitsPerSample, c.bits);
    EXPECT_EQ(reader.Format().nBlockAlign, c.channels * c.bits / 8);
    EXPECT_EQ(reader.Format().nAvgBytesPerSec,
              static_cast<unsigned>(c.rate * c.channels * c.bits / 8));
    EXPECT_EQ(reader.Duration(), c.duration);
    // The bytes follow the format handed out: the FLAC file gives 4,800 frames of 4 bytes, 19,200,
    // not the 6 bytes a frame of its 24-bit source.
    EXPECT_EQ(Read_All(reader, 3000, nullptr), c.frames * reader.Format().nBlockAlign);
  }
}

TEST(Audio_File_Reader, Samples_Come_Back_As_Written) {
  Sound_Test_Folder folder;
  const std::string file = folder.File("ramp.wav");
  ASSERT_TRUE(Write_Test_Sound(file, 8000, 2, 5000, Test_Ramp_Sample));
  TAudioFileReader reader(file);
  std::vector<short> samples;
  // A block is 4 bytes here, so a read that filled all 1,001 would split a sample and shift those
  // after it.
  Read_All(reader, 1001, &samples);  // not a whole number of blocks
  ASSERT_EQ(samples.size(), 10000u);
  for (std::int64_t f = 0; f < 5000; ++f) {
    ASSERT_EQ(samples[static_cast<std::size_t>(2 * f)], Test_Ramp_Sample(f, 0));
    ASSERT_EQ(samples[static_cast<std::size_t>(2 * f + 1)], Test_Ramp_Sample(f, 1));
  }
  // 8-bit files come unsigned: silence is 128.
  const std::string quiet = folder.File("quiet.wav");
  ASSERT_TRUE(Write_Test_Sound(
      quiet, 8000, 1, 100, [](std::int64_t, int) { return short(0); },
      SF_FORMAT_WAV | SF_FORMAT_PCM_U8));
  TAudioFileReader eight(quiet);
  unsigned char bytes[100];
  ASSERT_EQ(eight.Read(bytes, 100), 100);
  for (unsigned char b : bytes) ASSERT_EQ(b, 128);
}

TEST(Audio_File_Reader, A_Range_Of_One_Second_Stops_After_Its_Bytes) {
  Sound_Test_Folder folder;
  const std::string file = folder.File("two.wav");
  ASSERT_TRUE(Write_Test_Sound(file, 44100, 2, 88200, Test_Ramp_Sample));
  TAudioFileReader reader(file);
  reader.Set_Range_Length(10000000);
  bool whole_blocks = true;
  std::vector<short> samples;
  // One second is 44,100 frames of 4 bytes, 176,400, though the file holds two seconds. The chunk
  // of 7,002 is 1,750 blocks and 2 bytes over, so a reader that filled it would break the
  // whole-block rule.
  EXPECT_EQ(Read_All(reader, 7002, &samples, &whole_blocks), 176400);
  EXPECT_TRUE(whole_blocks);
  EXPECT_EQ(reader.Position(), 10000000);
  // From half a second on, the same range still ends at 1.5 s.
  reader.Set_Range_Start(5000000);
  EXPECT_EQ(reader.Position(), 10000000);  // past the new start: stays
  reader.Seek(0);                          // before the range start: moves to it
  EXPECT_EQ(reader.Position(), 5000000);
  // Read_All appends, so without this the front sample would still be that of the first pass.
  samples.clear();
  EXPECT_EQ(Read_All(reader, 4096, &samples), 176400);
  // Half a second at 44,100 is frame 22,050.
  EXPECT_EQ(samples.front(), Test_Ramp_Sample(22050, 0));
}

TEST(Audio_File_Reader, Range_Length_Limits_And_Seek_Limits) {
  Sound_Test_Folder folder;
  const std::string file = folder.File("one.wav");
  ASSERT_TRUE(Write_Test_Sound(file, 8000, 1, 8000, Test_Ramp_Sample));
  TAudioFileReader reader(file);
  // A length other than 0 is raised to at least 100,000, a hundredth of a second, and cut to
  // 1,000,000,000,000,000 at most. A 0 is kept as it is.
  struct Case {
    std::int64_t given, stored;
  } lengths[] = {{50000, 100000}, {0, 0}, {100001, 100001}, {INT64_MAX / 2, 1000000000000000}};
  for (const Case& c : lengths) {
    reader.Set_Range_Length(c.given);
    EXPECT_EQ(reader.Range_Length(), c.stored) << c.given;
  }
  // A length of 0 sets no limit: the seeks and reads below reach the file's end and still get data
  // at its middle.
  reader.Set_Range_Length(0);
  reader.Set_Range_Start(-5);
  EXPECT_EQ(reader.Range_Start(), 0);
  reader.Seek(50000000);  // past the end: the duration
  EXPECT_EQ(reader.Position(), 10000000);
  unsigned char bytes[16];
  // At the end a read gives 0 bytes and does not throw, which is what ends the loop in Read_All.
  EXPECT_EQ(reader.Read(bytes, 16), 0);
  reader.Seek(5000000);
  EXPECT_EQ(reader.Read(bytes, 16), 16);
  // Half a second at 8,000 frames a second is frame 4,000.
  EXPECT_EQ(reinterpret_cast<short*>(bytes)[0], Test_Ramp_Sample(4000, 0));
}

TEST(Audio_File_Reader, Errors_Carry_Their_Code) {
  Sound_Test_Folder folder;
  const std::string file = folder.File("ok.wav");
  ASSERT_TRUE(Write_Test_Sound(file, 8000, 1, 100, Test_Ramp_Sample));
  TAudioFileReader reader(file);
  unsigned char byte = 0;
  // The exception is caught by hand because its code is checked as well as its type; ADD_FAILURE
  // reports the case where nothing is thrown.
  try {
    reader.Read(&byte, 0);
    ADD_FAILURE() << "a read of 0 bytes passed";
  } catch (const EAudioReadError& e) {
    EXPECT_EQ(e.Code, Audio_Read_Codes::Invalid_Buffer_Size);
  }
  Write_Test_Bytes(folder.File("noise.ogg"), std::string(4000, '\x5a'));
  Write_Test_Bytes(folder.File("empty.ogg"), "");
  // Opening a named pipe to read normally waits for a writer, and none comes here, so the reader
  // must turn the pipe down without waiting on it.
  ASSERT_EQ(mkfifo(folder.File("pipe.ogg").c_str(), 0600), 0);
  for (const char* name : {"noise.ogg", "empty.ogg", "missing.ogg", "pipe.ogg"})
    EXPECT_THROW(TAudioFileReader(folder.File(name)), EAudioReadError) << name;
}

TEST(Audio_File_Reader, A_File_Cut_Short_Reads_Only_What_It_Holds) {
  Sound_Test_Folder folder;
  const std::string file = folder.File("cut.wav");
  ASSERT_TRUE(Write_Test_Sound(file, 8000, 2, 8000, Test_Ramp_Sample));
  // After the 44 header bytes 4,000 are left, which is 1,000 frames of 4 bytes out of 8,000.
  ASSERT_EQ(truncate(file.c_str(), 44 + 4000), 0);  // the header still claims 32,000 bytes
  TAudioFileReader reader(file);
  std::vector<short> samples;
  // The bound is an upper one: the reader may give less than what is left, but nothing beyond the
  // file's own bytes.
  EXPECT_LE(Read_All(reader, 4096, &samples), 4000);
  for (std::size_t i = 0; i < samples.size(); i += 2)
    ASSERT_EQ(samples[i], Test_Ramp_Sample(static_cast<std::int64_t>(i / 2), 0));
}

}  // namespace
