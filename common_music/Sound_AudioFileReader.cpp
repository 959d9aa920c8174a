// TAudioFileReader over libsndfile: the file is opened through the platform's
// regular-file check, its header values are checked before anything is sized
// from them, and reading keeps to the file's frames and the played range.
#include "common_music/Sound_AudioFileReader.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Decodes an audio file into whole PCM frames on demand, keeping two cursors: the next frame to
// decode and the matching time in 100 ns units. The constructor settles the rate and sample size
// that the later arithmetic divides by. Reading moves both cursors forward, while seeks and range
// changes go through one frame seek. Failures leave as an exception with a string-table text and a
// code.
constexpr std::int64_t Audio_Reader_Ticks_Per_Second = 10000000;
// Frames decoded per library call when the samples need converting.
constexpr std::int64_t Audio_Reader_Chunk_Frames = 4096;

bool Audio_Reader_Is_8_Bit(int format) {
  const int sub = format & SF_FORMAT_SUBMASK;
  return sub == SF_FORMAT_PCM_S8 || sub == SF_FORMAT_PCM_U8;
}

// Whole frames decoded as 16-bit samples into the scratch, then stored in the
// delivered sample size.
std::int64_t Audio_Reader_Read_Converted(SNDFILE* file, unsigned char* out, std::int64_t frames,
                                         int channels, bool eight_bit) {
  thread_local std::vector<short> scratch;
  scratch.resize(static_cast<std::size_t>(Audio_Reader_Chunk_Frames * channels));
  std::int64_t done = 0;
  while (done < frames) {
    const sf_count_t want = std::min(frames - done, Audio_Reader_Chunk_Frames);
    const sf_count_t got = sf_readf_short(file, scratch.data(), want);
    if (got <= 0) break;
    const std::size_t samples = static_cast<std::size_t>(got * channels);
    if (eight_bit) {
      // The shift keeps the high byte, -128 to 127, and the offset makes it unsigned: -32768 gives
      // 0, 0 gives 128 and 32767 gives 255.
      for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<unsigned char>((scratch[i] >> 8) + 128);
      out += samples;
    } else {
      std::memcpy(out, scratch.data(), samples * sizeof(short));
      out += samples * sizeof(short);
    }
    done += got;
    if (got < want) break;
  }
  return done;
}

}  // namespace

TAudioFileReader::TAudioFileReader(const std::string& file_name) : m_file_name(file_name) {
  Game_Files::Read_Refusal refusal = Game_Files::Read_Refusal::None;
  const int fd = Game_Files::Open_Regular_File(file_name, O_RDONLY, refusal);
  if (fd < 0) m_Fail(1, Audio_Read_Codes::Cannot_Open);
  SF_INFO info{};
  // With SF_TRUE the library owns the descriptor, so closing m_file closes it too.
  m_file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
  if (!m_file) {
    const int code = sf_error(nullptr);
    m_Fail(code == SF_ERR_UNRECOGNISED_FORMAT ? 6 : 3, code ? code : Audio_Read_Codes::Cannot_Open);
  }
  // The frame limit keeps frame * 10000000 within 64 bits in m_Frame_Time, and a rate of at least
  // 1 keeps its division valid. Zero frames pass and give a duration of 0.
  const bool counts_hold = info.channels >= 1 && info.channels <= Max_Channels &&
                           info.samplerate >= 1 && info.samplerate <= Max_Samples_Per_Sec &&
                           info.frames >= 0 &&
                           info.frames <= INT64_MAX / Audio_Reader_Ticks_Per_Second;
  if (!counts_hold) {
    // A constructor that throws runs no destructor, so the handle is closed here by hand.
    sf_close(m_file);
    m_file = nullptr;
    m_Fail(6, Audio_Read_Codes::Unsupported_Format);
  }
  const int bits = Audio_Reader_Is_8_Bit(info.format) ? 8 : 16;
  m_format.wFormatTag = WAVE_FORMAT_PCM;
  m_format.nChannels = static_cast<std::uint16_t>(info.channels);
  m_format.nSamplesPerSec = static_cast<std::uint32_t>(info.samplerate);
  m_format.wBitsPerSample = static_cast<std::uint16_t>(bits);
  m_format.nBlockAlign = static_cast<std::uint16_t>(info.channels * bits / 8);
  m_format.nAvgBytesPerSec = m_format.nBlockAlign * m_format.nSamplesPerSec;
  m_frames = info.frames;
  m_duration = m_Frame_Time(m_frames);
}

TAudioFileReader::~TAudioFileReader() {
  if (m_file) sf_close(m_file);
}

// Rounds down: at 44100 Hz frame 44100 is 10000000, but frame 1 is 226, which m_Time_Frame turns
// back into frame 0. Reading therefore goes on from m_frame, not from the time.
std::int64_t TAudioFileReader::m_Frame_Time(std::int64_t frame) const {
  return frame * Audio_Reader_Ticks_Per_Second / m_format.nSamplesPerSec;
}

std::int64_t TAudioFileReader::m_Time_Frame(std::int64_t time) const {
  const std::int64_t rate = m_format.nSamplesPerSec;
  // time * rate without overflow: whole seconds and the rest apart.
  const std::int64_t seconds = time / Audio_Reader_Ticks_Per_Second;
  const std::int64_t rest = time % Audio_Reader_Ticks_Per_Second;
  // A time far past the end is answered before seconds * rate could overflow.
  if (seconds > m_frames / rate + 1) return m_frames;
  // 1.5 s at 44100 Hz gives 44100 + 5000000 * 44100 / 10000000 = 66150 frames, if the file has
  // that many.
  return std::min(m_frames, seconds * rate + rest * rate / Audio_Reader_Ticks_Per_Second);
}

void TAudioFileReader::m_Fail(int entry, std::int32_t code) const {
  std::string text = Main_Strings_Text(Sec::Sound_DSWaveFiles, entry);
  text += text.empty() ? m_file_name : " " + m_file_name;
  throw EAudioReadError(text, code);
}

// 16-bit samples go straight into the caller's buffer when its address suits a short; otherwise
// they pass through the scratch, whose memcpy accepts any address.
std::int64_t TAudioFileReader::m_Decode(void* buffer, std::int64_t frames) {
  auto* out = static_cast<unsigned char*>(buffer);
  const bool eight_bit = m_format.wBitsPerSample == 8;
  const bool aligned = reinterpret_cast<std::uintptr_t>(out) % alignof(short) == 0;
  if (!eight_bit && aligned) return sf_readf_short(m_file, reinterpret_cast<short*>(out), frames);
  return Audio_Reader_Read_Converted(m_file, out, frames, m_format.nChannels, eight_bit);
}

std::int32_t TAudioFileReader::Read(void* buffer, std::int32_t size) {
  if (size <= 0 || !buffer) m_Fail(10, Audio_Read_Codes::Invalid_Buffer_Size);
  const bool ranged = m_range_length != 0;
  if (ranged && m_position >= m_Range_End()) return 0;
  std::int64_t last = m_frames;
  if (ranged) last = std::min(last, m_Time_Frame(m_Range_End()));
  // Ten bytes at 4 a frame ask for 2 frames. The range is limited in frames because its end may
  // fall between two: 10 ms at 22050 Hz is 220 frames, ending at 99773 and not 100000, and the
  // next call then finds none left.
  const std::int64_t frames = std::min<std::int64_t>(size / m_format.nBlockAlign, last - m_frame);
  if (frames <= 0) return 0;
  const std::int64_t got = std::max<std::int64_t>(0, m_Decode(buffer, frames));
  // Raised before the cursors move. A short read without an error is taken as the end of the file.
  if (got < frames && sf_error(m_file) != SF_ERR_NO_ERROR) m_Fail(9, Audio_Read_Codes::Read_Failed);
  m_sample_start = m_Frame_Time(m_frame);
  m_frame += got;
  m_sample_end = m_Frame_Time(m_frame);
  if (ranged && m_sample_end > m_Range_End()) m_sample_end = m_Range_End();
  m_position = m_sample_end;
  // A file that ends before its header's count is at its end from now on.
  if (got < frames) m_frames = m_frame;
  return static_cast<std::int32_t>(got * m_format.nBlockAlign);
}

void TAudioFileReader::m_Seek_To_Frame(std::int64_t frame) {
  if (sf_seek(m_file, frame, SEEK_SET) < 0) m_Fail(9, Audio_Read_Codes::Seek_Failed);
  m_frame = frame;
}

// Clamps to the range start first, then to the duration, so a start past the end of the file
// yields the duration. Seek(0) rewinds to the start of the range.
void TAudioFileReader::Seek(std::int64_t position) {
  if (position == m_position) return;
  position = std::max(position, m_range_start);
  position = std::min(position, m_duration);
  if (m_range_length != 0) position = std::min(position, m_Range_End());
  m_Seek_To_Frame(m_Time_Frame(position));
  m_position = position;
}

void TAudioFileReader::Set_Range_Start(std::int64_t start) {
  if (start == m_range_start) return;
  start = std::max<std::int64_t>(start, 0);
  m_range_start = start;
  if (start > m_position) {
    m_Seek_To_Frame(m_Time_Frame(std::min(start, m_duration)));
    m_position = std::min(start, m_duration);
  }
}

// 0 lifts the limit; other lengths are held between the two bounds, so 50000 becomes 100000. The
// position returns to the range start only if it now lies past the new end.
void TAudioFileReader::Set_Range_Length(std::int64_t length) {
  if (length == m_range_length) return;
  if (length != 0) length = std::max(length, Min_Range_Length);
  length = std::min(length, Max_Range_Length);
  m_range_length = length;
  if (length != 0 && m_Range_End() < m_position) {
    m_position = -1;
    Seek(m_range_start);
  }
}
