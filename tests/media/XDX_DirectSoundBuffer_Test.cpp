// The framework's sound buffer components: the strict wave reader's table of
// accepted and refused files, and a list of waves started with the framework.
#include "media/XDX_DirectSoundBuffer.h"

#include <gtest/gtest.h>

#include "XDX_Test_Framework.h"

namespace {

// Low byte first, as RIFF files store numbers: 800 is 0x320 and becomes the bytes 20 03 00 00.
std::string Wave_U32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// The size field counts the body without the eight bytes of id and size. No pad byte is added, so
// bodies should have an even length, as those in these tests do.
std::string Wave_Chunk(const std::string& id, const std::string& body) {
  return id + Wave_U32(static_cast<std::uint32_t>(body.size())) + body;
}

// Packs the 16-byte format as four 32-bit numbers, with two 16-bit fields sharing the first and
// the last, the lower one first. Samples are 16 bits, so mono at 8000 gives an align of 2 and
// 16,000 bytes a second. Two extra zero bytes make the 18-byte form with an empty extension.
std::string Wave_Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                        std::uint16_t extra_bytes = 0) {
  const std::uint16_t align = static_cast<std::uint16_t>(channels * 2);
  std::string f;
  for (std::uint32_t v : {std::uint32_t(tag) | std::uint32_t(channels) << 16, rate, rate * align,
                          std::uint32_t(align) | 16u << 16})
    f += Wave_U32(v);
  return f + std::string(extra_bytes, '\0');
}

// The RIFF size covers the WAVE mark and the chunks but not the trailing bytes, so a file with
// trailing bytes is longer than its header says.
std::string Wave_File(const std::string& chunks, const std::string& trailing = "") {
  return "RIFF" + Wave_U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks +
         trailing;
}

TEST(XDX_DirectSoundBuffer, The_Wave_Reader_Accepts_Only_Exact_PCM_Waves) {
  const std::string fmt = Wave_Chunk("fmt ", Wave_Format(1, 1, 8000));
  const std::string data = Wave_Chunk("data", std::string(800, '\x11'));
  // A filler chunk that ends exactly at the walk's end (2048).
  const std::string filler = Wave_Chunk("junk", std::string(2048 - 12 - fmt.size() - 8, '\0'));
  // The size field follows the four letters of the id. Overwriting it makes the chunk claim
  // 100,000 bytes while ten are there.
  std::string data_too_long = Wave_Chunk("data", std::string(10, '\0'));
  data_too_long.replace(4, 4, Wave_U32(100000));
  // The refused files differ from a good one in a single point where possible, so each row tests
  // one rule. In the last row the 12-byte header, the 24-byte fmt chunk and the filler of 8 + 2004
  // bytes add up to 2048, and the data chunk that starts there is not found. The ignored second
  // fmt has a tag that would be refused if it were read.
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  } cases[] = {
      {"plain", Wave_File(fmt + data), true},
      {"fmt of 18 bytes", Wave_File(Wave_Chunk("fmt ", Wave_Format(1, 1, 8000, 2)) + data), true},
      {"fact and unknown chunks skipped",
       Wave_File(Wave_Chunk("fact", "abcd") + fmt + Wave_Chunk("LIST", "xy") + data), true},
      {"second fmt ignored", Wave_File(fmt + Wave_Chunk("fmt ", Wave_Format(3, 2, 44100)) + data),
       true},
      {"trailing bytes", Wave_File(fmt + data, "zz"), false},
      {"cut short", Wave_File(fmt + data).substr(0, 100), false},
      {"empty", "", false},
      {"not WAVE", "RIFF" + Wave_U32(4 + 8) + "AVI " + Wave_Chunk("data", ""), false},
      {"tag 0", Wave_File(Wave_Chunk("fmt ", Wave_Format(0, 1, 8000)) + data), false},
      {"tag 3", Wave_File(Wave_Chunk("fmt ", Wave_Format(3, 1, 8000)) + data), false},
      {"no fmt", Wave_File(data), false},
      {"no data", Wave_File(fmt), false},
      {"data beyond the file", Wave_File(fmt + data_too_long), false},
      {"rate 0", Wave_File(Wave_Chunk("fmt ", Wave_Format(1, 1, 0)) + data), false},
      {"data after the walk's end", Wave_File(fmt + filler + data), false},
  };
  for (const Case& c : cases) {
    // A new buffer for each row, so that a format or data from an accepted file can't carry over
    // into the next.
    TXDirectSoundBasicBuffer buffer;
    EXPECT_EQ(buffer.ParseWave(c.bytes), c.accepted) << c.what;
    // The accepted rows share one format and one data chunk, so the same numbers hold for them:
    // 800 bytes at 2 bytes a sample are 400 samples.
    if (c.accepted) {
      EXPECT_EQ(buffer.Format().nChannels, 1) << c.what;
      EXPECT_EQ(buffer.Format().nSamplesPerSec, 8000u) << c.what;
      EXPECT_EQ(buffer.DataSize(), 800u) << c.what;
      EXPECT_EQ(buffer.SampleCount(), 400u) << c.what;
    }
  }
}

TEST(XDX_DirectSoundBuffer, A_List_Of_Waves_Starts_With_The_Framework) {
  XDX_Test_Framework f;
  TSound_Capture_Device sound;
  // Sound is disabled by default, and the start would pass over it without this.
  f.dx->DisableDirectSound = false;
  f.dx->SoundDevice = &sound;
  f.dx->PathWaves = "waves\\";
  std::filesystem::create_directories(f.folder + "/waves");
  const std::string wave = Wave_File(Wave_Chunk("fmt ", Wave_Format(1, 1, 8000)) +
                                     Wave_Chunk("data", std::string(800, '\x22')));
  // The second wave of the list is left out on purpose. Each stream is a temporary that closes at
  // the end of its statement, so the files are complete before the framework reads them.
  for (const char* name : {"one.wav", "three.wav"})
    std::ofstream(f.folder + "/waves/" + name, std::ios::binary) << wave;
  TXDirectSoundBuffer list(f.form, "Sounds");
  // Selects the list of waves; the other component keeps the default and plays its SimpleWave.
  list.SimpleBuffer = false;
  list.SetWaves({"one.wav", "two.wav", "three.wav"});
  TXDirectSoundBuffer simple(f.form, "Click");
  simple.SimpleWave = "one.wav";
  f.dx->Loaded();
  f.dx->SetVideoMode(0);
  f.dx->StartAll();
  ASSERT_TRUE(f.dx->Active());
  EXPECT_TRUE(list.Active());
  // The missing file keeps its place as an inactive buffer, so positions still match the list of
  // names, and it doesn't stop the framework from starting.
  ASSERT_EQ(list.Buffers().size(), 3u);
  EXPECT_TRUE(list.Buffers()[0]->Active());
  EXPECT_FALSE(list.Buffers()[1]->Active());
  EXPECT_TRUE(list.Buffers()[2]->Active());
  EXPECT_TRUE(simple.Simple().Active());
  // Two waves from the list and the simple one; the missing file holds no device buffer.
  EXPECT_EQ(sound.Live_Buffer_Count(), 3);
  void *audio_1 = nullptr, *audio_2 = nullptr;
  std::uint32_t bytes_1 = 0, bytes_2 = 0;
  // The flag locks the whole buffer, whatever byte count is passed. Reading the last byte, 799,
  // shows that the data was copied to its end. The lock is given back before the stop releases the
  // buffer.
  ASSERT_EQ(sound.Lock(list.Buffers()[2]->Buffer(), 0, 0, audio_1, bytes_1, audio_2, bytes_2,
                       DSBLOCK_ENTIREBUFFER),
            DS_OK);
  EXPECT_EQ(bytes_1, 800u);
  EXPECT_EQ(static_cast<const char*>(audio_1)[799], '\x22');
  sound.Unlock(list.Buffers()[2]->Buffer(), audio_1, bytes_1, audio_2, bytes_2);
  // Stopping empties the list itself and also releases DirectSound, not just the buffers.
  f.dx->StopAll();
  EXPECT_FALSE(list.Active());
  EXPECT_TRUE(list.Buffers().empty());
  EXPECT_EQ(sound.Live_Buffer_Count(), 0);
  EXPECT_FALSE(sound.Has_DirectSound());
}

}  // namespace
