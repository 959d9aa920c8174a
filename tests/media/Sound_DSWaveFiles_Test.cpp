// The RIFF WAVE routines over small generated files, and the wave loaders,
// the device start and the listener on a capture device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common_music/Sound_DSWaveFiles.h"
#include "core/Debug_Log.h"
#include "core/Global.h"

namespace {

namespace fs = std::filesystem;

// Bytes go out lowest first, the order RIFF uses, whatever the machine's own order: 22050 is
// 0x5622 and becomes 22 56 00 00. The shift binds tighter than the mask, so one byte is picked at
// a time.
std::string Wave_Test_U32(std::uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF),
          static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 24 & 0xFF)};
}

std::string Wave_Test_U16(std::uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
}

// A negative claim writes the body's true size. Zero or more is written as it stands, so a header
// can state a size that its body does not have.
std::string Wave_Test_Chunk(const std::string& id, const std::string& body, std::int64_t claim) {
  std::string chunk = id + Wave_Test_U32(static_cast<std::uint32_t>(
                               claim >= 0 ? claim : static_cast<std::int64_t>(body.size())));
  chunk += body;
  // RIFF chunks start at even offsets. The pad byte is not counted in the size: a 7-byte body is
  // announced as 7 but takes 8, and a reader that ignores this looks for the next id one byte too
  // early.
  if (body.size() % 2) chunk += '\0';
  return chunk;
}

// What a generated wave file holds; the defaults make a valid 22,050 Hz
// 16-bit mono file with four samples.
struct Wave_Test_Spec {
  std::string riff = "RIFF", form = "WAVE";
  std::string before_fmt;  // whole chunks ahead of "fmt "
  bool has_fmt = true;
  std::uint16_t tag = 1, channels = 1, bits = 16;
  std::uint32_t rate = 22050;
  std::string fmt_tail;         // bytes after the 16 format bytes
  // Applied after fmt_tail is added, so it can cut into the tail too; a negative value leaves the
  // body whole.
  int fmt_cut = -1;             // the body cut to this many bytes
  std::int64_t fmt_claim = -1;  // the size written in its header
  bool has_data = true;
  // The byte at offset n holds n + 1, so a value read back tells where in the chunk it came from.
  std::string data = std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
  std::int64_t data_claim = -1;
};

// Builds the whole file in memory. The default spec gives a body of 4 (form) + 24 (format chunk) +
// 16 (data chunk) = 44 bytes and a file of 52.
std::string Wave_Test_Bytes(const Wave_Test_Spec& w) {
  // Bytes per sample frame: 1 channel of 16 bits gives 2, and 24 bits gives 3. The byte rate below
  // follows from it, 22050 * 2 = 44100.
  const std::uint16_t align = static_cast<std::uint16_t>(w.channels * w.bits / 8);
  std::string fmt = Wave_Test_U16(w.tag) + Wave_Test_U16(w.channels) + Wave_Test_U32(w.rate) +
                    Wave_Test_U32(w.rate * align) + Wave_Test_U16(align) + Wave_Test_U16(w.bits) +
                    w.fmt_tail;
  // Cutting to 14 bytes drops the bits-per-sample field, which sits last in the 16-byte format.
  if (w.fmt_cut >= 0) fmt.resize(static_cast<std::size_t>(w.fmt_cut));
  std::string body = w.form + w.before_fmt;
  if (w.has_fmt) {
    // A cut body written last in the file stays cut (no padding after it).
    const bool cut_short = w.fmt_claim > static_cast<std::int64_t>(fmt.size());
    body += cut_short ? "fmt " + Wave_Test_U32(static_cast<std::uint32_t>(w.fmt_claim)) + fmt
                      : Wave_Test_Chunk("fmt ", fmt, w.fmt_claim);
  }
  // This chunk is written by hand because it comes last and gets no pad byte, so a claim larger
  // than the data runs straight into the end of the file.
  if (w.has_data) {
    body += "data" +
            Wave_Test_U32(static_cast<std::uint32_t>(
                w.data_claim >= 0 ? w.data_claim : static_cast<std::int64_t>(w.data.size()))) +
            w.data;
  }
  // The RIFF size counts what was really written after the 8-byte header, so a false claim in an
  // inner chunk does not change it.
  return w.riff + Wave_Test_U32(static_cast<std::uint32_t>(body.size())) + body;
}

// The process id in the name keeps test processes running at the same time out of each other's
// files. The folder and all it holds go when the object dies.
struct Wave_Test_Folder {
  fs::path folder = fs::temp_directory_path() / ("ovx_wave_test_" + std::to_string(::getpid()));
  Wave_Test_Folder() { fs::create_directories(folder); }
  ~Wave_Test_Folder() { fs::remove_all(folder); }
  // A name used again replaces the earlier file. The unnamed stream closes at the end of its
  // statement, so the file is complete before its path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
};

TEST(Sound_DSWaveFiles, Opening_And_Finding_The_Data) {
  struct Case {
    const char* what;
    Wave_Test_Spec spec;
    // The code expected from WaveOpenFile, then the one from WaveStartDataRead. Where opening
    // fails the loop stops early, and the 0 in start is never compared.
    std::int32_t open, start;
    std::uint16_t extra;
  };
  Wave_Test_Spec pcm18, fmt14, avi, rifx, no_fmt, short_fmt, adpcm, huge_extra, no_extra_size,
      skipped, no_data, empty_riff;
  pcm18.fmt_tail = Wave_Test_U16(0);
  fmt14.fmt_cut = 14;
  avi.form = "AVI ";
  rifx.riff = "RIFX";
  no_fmt.has_fmt = false;
  // Without a data chunk the file ends after 10 of the 16 claimed format bytes, so the reader
  // meets the end of the file and not the start of another chunk.
  short_fmt.has_data = false;
  short_fmt.fmt_cut = 10;
  short_fmt.fmt_claim = 16;
  adpcm.tag = 2;
  // For a tag other than 1, two bytes of extra size follow the 16 format bytes, here 2, and then
  // the extra bytes themselves.
  adpcm.fmt_tail = Wave_Test_U16(2) + "ab";
  huge_extra.tag = 2;
  // Announces 60000 extra bytes in a file of 54.
  huge_extra.fmt_tail = Wave_Test_U16(60000);
  no_extra_size.tag = 2;
  // The file ends right after the 16 format bytes, so the extra size that this tag calls for
  // cannot be read. That gives a different code from an extra size that is there but too large.
  no_extra_size.has_data = false;
  // One chunk of odd length and one empty chunk: the reader reaches "fmt " only if it steps over
  // the pad byte and accepts a size of 0.
  skipped.before_fmt = Wave_Test_Chunk("LIST", "INFOxyz", -1) + Wave_Test_Chunk("junk", "", -1);
  no_data.has_data = false;
  empty_riff.has_fmt = empty_riff.has_data = false;
  const Case cases[] = {
      {"plain PCM", Wave_Test_Spec{}, WAVE_OK, WAVE_OK, 0},
      {"18-byte PCM format", pcm18, WAVE_OK, WAVE_OK, 0},
      {"14-byte format", fmt14, WAVE_ERR_NOT_WAVE, 0, 0},
      {"RIFF of another form", avi, WAVE_ERR_NOT_WAVE, 0, 0},
      {"not RIFF", rifx, WAVE_ERR_NOT_WAVE, 0, 0},
      {"no format chunk", no_fmt, MMIOERR_CHUNKNOTFOUND, 0, 0},
      {"format cut short", short_fmt, WAVE_ERR_FORMAT_UNREADABLE, 0, 0},
      {"extra format bytes", adpcm, WAVE_OK, WAVE_OK, 2},
      {"extra bytes past the end", huge_extra, WAVE_ERR_NOT_WAVE, 0, 0},
      {"no extra size", no_extra_size, WAVE_ERR_FORMAT_UNREADABLE, 0, 0},
      {"odd chunks skipped", skipped, WAVE_OK, WAVE_OK, 0},
      {"no data chunk", no_data, WAVE_OK, MMIOERR_CHUNKNOTFOUND, 0},
      {"empty RIFF", empty_riff, MMIOERR_CHUNKNOTFOUND, 0, 0},
  };
  Wave_Test_Folder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write("case.wav", Wave_Test_Bytes(c.spec));
    std::unique_ptr<TWave_File> file;
    std::unique_ptr<TWave_Format> format;
    MMCKINFO riff;
    ASSERT_EQ(WaveOpenFile(path, file, format, riff), c.open) << c.what;
    // Both results are set on success and both stay null on failure, so a caller never holds a
    // file without its format.
    EXPECT_EQ(file != nullptr, c.open == WAVE_OK) << c.what;
    EXPECT_EQ(format != nullptr, c.open == WAVE_OK) << c.what;
    if (c.open != WAVE_OK) continue;
    EXPECT_EQ(format->Format.wFormatTag, c.spec.tag) << c.what;
    EXPECT_EQ(format->Format.nSamplesPerSec, 22050u) << c.what;
    EXPECT_EQ(format->Format.nBlockAlign, 2) << c.what;
    // Checked for plain PCM as well: its 16-byte format has no extra size field, yet cbSize must
    // read 0.
    EXPECT_EQ(format->Format.cbSize, c.extra) << c.what;
    EXPECT_EQ(format->Extra.size(), c.extra) << c.what;
    MMCKINFO data;
    // Needs the riff record that WaveOpenFile filled, as the search for the data chunk runs inside
    // that parent.
    EXPECT_EQ(WaveStartDataRead(*file, data, riff), c.start) << c.what;
    if (c.start == WAVE_OK) {
      EXPECT_EQ(data.cksize, 8u) << c.what;
    }
    EXPECT_EQ(WaveCloseReadFile(file, format), WAVE_OK);
    EXPECT_FALSE(file || format);
  }
  std::unique_ptr<TWave_File> file;
  std::unique_ptr<TWave_Format> format;
  MMCKINFO riff;
  EXPECT_EQ(WaveOpenFile((folder.folder / "missing.wav").string(), file, format, riff),
            WAVE_ERR_CANNOT_OPEN);
  EXPECT_EQ(WaveOpenFile(folder.folder.string(), file, format, riff), WAVE_ERR_CANNOT_OPEN)
      << "a folder";
  // Empty memory can be opened, unlike a missing path, so the failure shows up one step later as a
  // RIFF chunk that is not found.
  EXPECT_EQ(WaveOpenMemory("", file, format, riff), MMIOERR_CHUNKNOTFOUND);
}

TEST(Sound_DSWaveFiles, Reading_Stops_At_The_Chunk_And_Fails_Where_The_File_Ends) {
  struct Case {
    std::int64_t claim;
    std::uint32_t first_count, first_actual;
    std::int32_t first_code;
    std::uint32_t second_actual;
  };
  const Case cases[] = {
      {-1, 100, 8, WAVE_OK, 0},                 // more than the chunk: what remains, then 0
      {-1, 5, 5, WAVE_OK, 3},                   // part, then the rest
      {1000, 1000, 0, WAVE_ERR_DATA_ENDED, 0},  // the chunk claims more than the file
  };
  for (const Case& c : cases) {
    Wave_Test_Spec spec;
    spec.data_claim = c.claim;
    std::unique_ptr<TWave_File> file;
    std::unique_ptr<TWave_Format> format;
    MMCKINFO riff, data;
    ASSERT_EQ(WaveOpenMemory(Wave_Test_Bytes(spec), file, format, riff), WAVE_OK);
    ASSERT_EQ(WaveStartDataRead(*file, data, riff), WAVE_OK);
    // As large as the biggest first_count. The filler differs from every sample, so an untouched
    // buffer cannot pass for one that was read.
    std::vector<std::uint8_t> into(1000, 0xEE);
    // A start value no case expects, so a count of 0 must have been written by the call.
    std::uint32_t actual = 99;
    // In the last case the file still holds 8 bytes, but a read that cannot be met in full reports
    // 0 bytes along with its error, not a partial count.
    EXPECT_EQ(WaveReadFile(*file, c.first_count, into.data(), data, actual), c.first_code);
    EXPECT_EQ(actual, c.first_actual);
    if (c.first_code == WAVE_OK) {
      EXPECT_EQ(into[0], 1);
    }
    // The end of the chunk is no error: the code is WAVE_OK and only a count of 0 tells the caller
    // to stop.
    EXPECT_EQ(WaveReadFile(*file, 100, into.data(), data, actual), WAVE_OK)
        << "nothing is left to read";
    EXPECT_EQ(actual, c.second_actual);
    if (c.second_actual) {
      // After 5 bytes the next one is 6, so the second read goes on where the first stopped and
      // fills the buffer from its front again.
      EXPECT_EQ(into[0], 6);
    }
  }
}

// A capture device installed and started, with logging into a folder of its
// own.
struct Sound_Base_Started {
  // Declared first and therefore destroyed last, after the destructor body has switched logging
  // off and released the sound device.
  Wave_Test_Folder folder;
  TSound_Capture_Device* device = nullptr;
  std::string saved_root = Game_Root_Folder;
  explicit Sound_Base_Started(bool refuse_mute = false) {
    auto capture = std::make_unique<TSound_Capture_Device>();
    // Ownership moves to the backend below; this plain pointer is kept to inspect the device and
    // stays usable after SoundBase_Free_DirectSound.
    device = capture.get();
    // Two different counts, so that mixing up the maximum and the free number would be noticed.
    device->Max_Hw3D_Static_Buffers = 32;
    device->Free_Hw3D_Static_Buffers = 31;
    device->Refuse_Mute_At_Max_Distance = refuse_mute;
    Set_Sound_Backend(std::move(capture));
    Game_Root_Folder = folder.folder.string() + "\\";
    Switch_Debug_Log_On();
    Debug_Flags[0] = Debug_Flags[2] = true;
    // Comes last because the start takes its device from the backend and writes to the log, so
    // both must be set up. EXPECT is used since a gtest ASSERT cannot return from a constructor.
    EXPECT_TRUE(SoundBase_Initialize_DirectSound());
  }
  ~Sound_Base_Started() {
    Debug_Flags[0] = Debug_Flags[2] = false;
    // Runs while the backend is still installed, so the buffers are released on a living device.
    SoundBase_Free_DirectSound();
    Set_Sound_Backend(nullptr);
    Game_Root_Folder = saved_root;
  }
  // A missing log file gives an empty string, so the searches in it fail as ordinary expectations.
  std::string Log() const {
    std::ifstream file(folder.folder / "Backup" / "OVXGame_Log.txt");
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }
  std::vector<std::uint8_t> Samples(TSound_Buffer_Id buffer) const {
    void *p1, *p2;
    std::uint32_t n1, n2;
    // With DSBLOCK_ENTIREBUFFER the size of 0 is ignored. A lock from offset 0 does not wrap, so
    // the first part holds everything and the second is not read. The bytes are copied before the
    // unlock ends the use of p1.
    EXPECT_EQ(device->Lock(buffer, 0, 0, p1, n1, p2, n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    const auto* bytes = static_cast<const std::uint8_t*>(p1);
    std::vector<std::uint8_t> out(bytes, bytes + n1);
    device->Unlock(buffer, p1, n1, p2, n2);
    return out;
  }
  std::uint32_t Flags(TSound_Buffer_Id buffer) const {
    DSBCAPS caps;
    EXPECT_EQ(device->GetBufferCaps(buffer, caps), DS_OK);
    // The location bit is reported by the device and is not part of what the tests compare, so it
    // is masked out.
    return caps.dwFlags & ~DSBCAPS_LOCSOFTWARE;
  }
};

TEST(Sound_DSWaveFiles, The_Device_Starts_From_The_Backend_And_Keeps_Its_Buffer_Counts) {
  {
    // Lives in its own block so that its destructor removes the backend before the silent cases
    // below begin.
    Sound_Base_Started s;
    EXPECT_EQ(DXSound, s.device);
    EXPECT_EQ(DS_Max_Hw3D_Static_Buffers, 32u);
    EXPECT_EQ(DS_Free_Hw3D_Static_Buffers, 31u);
    EXPECT_EQ(s.device->Cooperative_Level(), DSSCL_PRIORITY);
    TSound_Buffer_Id primary = 0, listener = 0;
    SoundBase_Create3DListener(primary, listener);
    ASSERT_NE(primary, 0u);
    EXPECT_EQ(listener, primary);
    WAVEFORMATEX format;
    ASSERT_EQ(s.device->GetFormat(primary, format), DS_OK);
    EXPECT_EQ(format.nChannels, 1);
    EXPECT_EQ(format.nSamplesPerSec, 44100u);
    EXPECT_EQ(format.wBitsPerSample, 16);
    // The fixture's destructor calls this again, so freeing twice must be harmless. It must also
    // release the primary buffer, which the test never does itself.
    EXPECT_TRUE(SoundBase_Free_DirectSound());
    EXPECT_EQ(DXSound, nullptr);
    EXPECT_EQ(s.device->Live_Buffer_Count(), 0);
    // Read after the free, because the last line looked for is written by it.
    const std::string log = s.Log();
    for (const char* line :
         {"*** SoundBase_Initialize_DirectSound - Start ***", "DirectSoundCreate",
          "DXSound.SetCooperativeLevel", "*** SoundBase_Create3DListener - End ***",
          "SoundBase_Free_DirectSound - End"})
      EXPECT_NE(log.find(line), std::string::npos) << line;
  }
  // Without a device, or with one that has no driver, everything stays silent.
  for (bool with_null_device : {false, true}) {
    if (with_null_device) Set_Sound_Backend(Make_Null_Sound_Device());
    // Having no device still counts as a successful start; DXSound staying null is what marks the
    // silence.
    EXPECT_TRUE(SoundBase_Initialize_DirectSound());
    EXPECT_EQ(DXSound, nullptr);
    // Nonzero start values: the combined value below is 0 only if all four were cleared.
    TSound_Buffer_Id buffer = 5, buffer_3d = 5, primary = 5, listener = 5;
    EXPECT_FALSE(SoundBase_LoadSound("any.wav", buffer));
    EXPECT_FALSE(SoundBase_Load3DSound("any.wav", buffer, buffer_3d));
    SoundBase_Create3DListener(primary, listener);
    EXPECT_EQ(buffer | buffer_3d | primary | listener, 0u);
    Set_Sound_Backend(nullptr);
  }
}

TEST(Sound_DSWaveFiles, Loaders_Fill_Static_Buffers_With_The_Samples) {
  Sound_Base_Started s;
  const std::string path = s.folder.Write("beep.wav", Wave_Test_Bytes(Wave_Test_Spec{}));
  TSound_Buffer_Id buffer = 0, buffer_3d = 0;
  ASSERT_TRUE(SoundBase_LoadSound(path, buffer));
  EXPECT_EQ(s.Flags(buffer), DSBCAPS_STATIC | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME);
  EXPECT_EQ(s.Samples(buffer), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Overwrites the first buffer's number without releasing it, so that buffer stays alive and is
  // counted below.
  ASSERT_TRUE(SoundBase_Load3DSound(path, buffer, buffer_3d));
  EXPECT_EQ(buffer_3d, buffer);
  EXPECT_EQ(s.Flags(buffer), DSBCAPS_STATIC | DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE);
  EXPECT_EQ(s.Samples(buffer).size(), 8u);
  EXPECT_EQ(s.device->Release(buffer), DS_OK);
  // The two are the plain buffer from the first load and the 3-D one, which had two references and
  // lost one.
  EXPECT_EQ(s.device->Live_Buffer_Count(), 2) << "the 3-D interface still holds it";

  // A data chunk longer than its file gets a buffer of what the file holds.
  Wave_Test_Spec long_claim;
  // Claims 1 GiB for 8 bytes of data; the buffer must be sized by what the file holds, not by the
  // header.
  long_claim.data_claim = 1 << 30;
  ASSERT_TRUE(SoundBase_LoadSound(s.folder.Write("long.wav", Wave_Test_Bytes(long_claim)), buffer));
  EXPECT_EQ(s.Samples(buffer).size(), 8u);

  // Files that are not waves, and waves the device cannot play, make nothing.
  Wave_Test_Spec stereo_24;
  // Only the depth changes: channels stays 1, so this is a 24-bit mono file with 3 bytes per
  // frame.
  stereo_24.bits = 24;
  Wave_Test_Spec empty_data;
  // A well-formed file whose data chunk has size 0, which leaves nothing to make a buffer for.
  empty_data.data.clear();
  // Earlier buffers are still alive, so the check compares with this count and not with 0.
  const int live = s.device->Live_Buffer_Count();
  EXPECT_FALSE(SoundBase_LoadSound((s.folder.folder / "missing.wav").string(), buffer));
  EXPECT_FALSE(SoundBase_LoadSound(s.folder.Write("bad.wav", "RIFF"), buffer));
  EXPECT_FALSE(SoundBase_LoadSound(s.folder.Write("24.wav", Wave_Test_Bytes(stereo_24)), buffer));
  EXPECT_FALSE(
      SoundBase_LoadSound(s.folder.Write("none.wav", Wave_Test_Bytes(empty_data)), buffer));
  // It held the number from long.wav before the failures, so a failed load clears the caller's
  // variable.
  EXPECT_EQ(buffer, 0u);
  EXPECT_EQ(s.device->Live_Buffer_Count(), live);
  const std::string log = s.Log();
  for (const char* line : {"*** SoundBase_LoadSound - Start ***", "WaveOpenFile - ", "FillMemory",
                           "nSamplesPerSec    = 22050", "Buffer.QueryInterface",
                           "wave data ended early", "*** SoundBase_Load3DSound - End ***"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST(Sound_DSWaveFiles, A_3D_Buffer_Refused_For_Muting_Is_Made_Again_Without_It) {
  Sound_Base_Started s(true);
  const std::string path = s.folder.Write("beam.wav", Wave_Test_Bytes(Wave_Test_Spec{}));
  TSound_Buffer_Id buffer = 0, buffer_3d = 0;
  ASSERT_TRUE(SoundBase_Load3DSound(path, buffer, buffer_3d));
  // The second try keeps DSBCAPS_CTRL3D alone: DSBCAPS_STATIC, present in a normal 3-D load, is
  // gone along with the mute flag.
  EXPECT_EQ(s.Flags(buffer), DSBCAPS_CTRL3D);
  EXPECT_NE(buffer_3d, 0u);
  const std::string log = s.Log();
  // Shows that the first try was really made and refused, which the final flags alone would not
  // prove.
  EXPECT_NE(log.find("** Invalid Param **"), std::string::npos);
  EXPECT_NE(log.find("Create buffer again without DSBCAPS_MUTE3DATMAXDISTANCE"), std::string::npos);
}

}  // namespace
