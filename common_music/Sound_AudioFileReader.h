// TAudioFileReader: decodes one audio file (the music tracks: WAVE, FLAC, Ogg
// Vorbis and whatever else libsndfile reads) into PCM bytes on demand, with
// its duration, a played range and seeking; times are in 100 ns units.
#pragma once

#include <cstdint>
#include <string>

#include "core/Game_Exceptions.h"
#include "platform/Sound_Types.h"

typedef struct sf_private_tag SNDFILE;

// A failure of the reader: our text for it and the code that names it.
class EAudioReadError : public EGame_Error {
 public:
  EAudioReadError(const std::string& message, std::int32_t code)
      : EGame_Error(message), Code(code) {}
  std::int32_t Code;
};

// The reader's result codes: libsndfile's own error numbers are passed on
// as they stand (small positive numbers); these are the reader's own.
namespace Audio_Read_Codes {
inline constexpr std::int32_t Invalid_Buffer_Size = 0x08000001;
inline constexpr std::int32_t Cannot_Open = 0x08000002;
inline constexpr std::int32_t Unsupported_Format = 0x08000003;
inline constexpr std::int32_t Read_Failed = 0x08000004;
inline constexpr std::int32_t Seek_Failed = 0x08000005;
}  // namespace Audio_Read_Codes

// The decoded stream's PCM format, as a wave format record.
using TAudio_Format = WAVEFORMATEX;

class TAudioFileReader {
 public:
  // The most channels and the highest rate a file may claim before it is
  // refused as damaged.
  static constexpr int Max_Channels = 8;
  static constexpr int Max_Samples_Per_Sec = 384000;
  static constexpr std::int64_t Min_Range_Length = 100000;            // 10 ms
  static constexpr std::int64_t Max_Range_Length = 1000000000000000;  // 10^15

  // Opens the file (a real path); raises EAudioReadError when it cannot be
  // opened or decoded. 8-bit files are delivered as unsigned 8-bit samples,
  // every other file as signed 16-bit.
  explicit TAudioFileReader(const std::string& file_name);
  ~TAudioFileReader();
  TAudioFileReader(const TAudioFileReader&) = delete;
  TAudioFileReader& operator=(const TAudioFileReader&) = delete;

  // Decodes up to size bytes (whole blocks only) into buffer; the number of
  // bytes, 0 at the end of the file or of the range. Size 0 raises.
  std::int32_t Read(void* buffer, std::int32_t size);
  // Moves to the position, kept inside the range and the duration.
  void Seek(std::int64_t position);
  void Set_Range_Start(std::int64_t start);
  void Set_Range_Length(std::int64_t length);

  const TAudio_Format& Format() const { return m_format; }
  const std::string& File_Name() const { return m_file_name; }
  std::int64_t Duration() const { return m_duration; }
  std::int64_t Position() const { return m_position; }
  std::int64_t Range_Start() const { return m_range_start; }
  std::int64_t Range_Length() const { return m_range_length; }
  std::int64_t Sample_Start() const { return m_sample_start; }
  std::int64_t Sample_End() const { return m_sample_end; }

 private:
  std::int64_t m_Frame_Time(std::int64_t frame) const;
  std::int64_t m_Time_Frame(std::int64_t time) const;
  std::int64_t m_Range_End() const { return m_range_start + m_range_length; }
  std::int64_t m_Decode(void* buffer, std::int64_t frames);
  void m_Seek_To_Frame(std::int64_t frame);
  [[noreturn]] void m_Fail(int entry, std::int32_t code) const;

  SNDFILE* m_file = nullptr;
  TAudio_Format m_format;
  std::string m_file_name;
  std::int64_t m_frames = 0;  // frames in the file
  std::int64_t m_frame = 0;   // the next frame to decode
  std::int64_t m_duration = 0;
  std::int64_t m_position = 0;
  std::int64_t m_range_start = 0;
  std::int64_t m_range_length = 0;
  std::int64_t m_sample_start = 0;
  std::int64_t m_sample_end = 0;
};
