// The RIFF WAVE reader, the loaders that turn a wave file into a plain or a
// 3-D static sound buffer, and the start and stop of the sound device with
// its primary buffer and 3-D listener.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Sound_Device.h"

// ---- Result codes of the wave routines ----
constexpr std::int32_t WAVE_OK = 0;
constexpr std::int32_t WAVE_ERR_OUT_OF_MEMORY = 0xE000;
constexpr std::int32_t WAVE_ERR_CANNOT_OPEN = 0xE100;
constexpr std::int32_t WAVE_ERR_NOT_WAVE = 0xE101;
constexpr std::int32_t WAVE_ERR_FORMAT_UNREADABLE = 0xE102;
constexpr std::int32_t WAVE_ERR_DATA_ENDED = 0xE103;
// The file layer's own codes.
constexpr std::int32_t MMIOERR_CANNOTREAD = 261;
constexpr std::int32_t MMIOERR_CANNOTSEEK = 263;
constexpr std::int32_t MMIOERR_CHUNKNOTFOUND = 265;

// Four characters as one little-endian number ("RIFF", "WAVE", "fmt ").
constexpr std::uint32_t Wave_FourCC(const char (&id)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[3])) << 24;
}

// One chunk: identifier, size, form type (RIFF and LIST only) and the offset
// of its data in the file. WaveReadFile counts cksize down as it reads.
struct MMCKINFO {
  std::uint32_t ckid = 0;
  std::uint32_t cksize = 0;
  std::uint32_t fccType = 0;
  std::uint32_t dwDataOffset = 0;
};

// The format record: the "fmt " fields, the extra size (0 for PCM) and the
// extra bytes.
struct TWave_Format {
  WAVEFORMATEX Format;
  std::vector<std::uint8_t> Extra;
};

// An open wave file: its bytes, read whole when it is opened (or given from
// memory), and the reading position.
class TWave_File {
 public:
  explicit TWave_File(std::string bytes) : m_bytes(std::move(bytes)) {}
  std::uint64_t Size() const { return m_bytes.size(); }
  std::uint64_t Position() const { return m_position; }
  // Any position; reading past the end gives nothing.
  void Seek(std::uint64_t position) { m_position = position; }
  // Reads up to count bytes; the number read.
  std::uint32_t Read(void* destination, std::uint32_t count);

 private:
  std::string m_bytes;
  std::uint64_t m_position = 0;
};

// Opens the file (a resolved path), checks RIFF and WAVE and reads the format;
// on failure File and Format are null.
std::int32_t WaveOpenFile(const std::string& FileName, std::unique_ptr<TWave_File>& File,
                          std::unique_ptr<TWave_Format>& Format, MMCKINFO& RiffChunk);
// The same over bytes in memory.
std::int32_t WaveOpenMemory(const std::string& Bytes, std::unique_ptr<TWave_File>& File,
                            std::unique_ptr<TWave_Format>& Format, MMCKINFO& RiffChunk);
// Moves to the "data" chunk inside the RIFF chunk.
std::int32_t WaveStartDataRead(TWave_File& File, MMCKINFO& DataChunk, const MMCKINFO& RiffChunk);
// Copies up to Count bytes of samples into Destination (which holds Count
// bytes); ActualCount is what was copied (0 on failure).
std::int32_t WaveReadFile(TWave_File& File, std::uint32_t Count, std::uint8_t* Destination,
                          MMCKINFO& DataChunk, std::uint32_t& ActualCount);
// Frees the format record and closes the file; 0.
std::int32_t WaveCloseReadFile(std::unique_ptr<TWave_File>& File,
                               std::unique_ptr<TWave_Format>& Format);

// ---- The sound device ----
// The device the program supplies (the SDL device in the game, a capture
// device in tests); without one, sound never starts and the game runs silent.
// Setting a new backend first stops any started device.
void Set_Sound_Backend(std::unique_ptr<TSound_Device> backend);
// The installed device whether or not it started (null without one).
TSound_Device* Sound_Backend();

// The DirectSound object: the backend once SoundBase_Initialize_DirectSound
// started it, null otherwise.
extern TSound_Device* DXSound;
extern std::uint32_t DS_Max_Hw3D_Static_Buffers;
extern std::uint32_t DS_Free_Hw3D_Static_Buffers;

// Starts the device (the window is not needed here); true.
bool SoundBase_Initialize_DirectSound();
// Releases DXSound; true.
bool SoundBase_Free_DirectSound();
// A static buffer with pan and volume holding the file's samples; true when
// the buffer was created. FileName is a resolved path.
bool SoundBase_LoadSound(const std::string& FileName, TSound_Buffer_Id& Buffer);
// A static 3-D buffer holding the samples, and its 3-D interface; true when
// the buffer was created.
bool SoundBase_Load3DSound(const std::string& FileName, TSound_Buffer_Id& Buffer,
                           TSound_Buffer_Id& Buffer3D);
// The primary buffer with 3-D control, set to 44,100 Hz mono 16-bit, and its
// listener (both 0 when the device has not started).
void SoundBase_Create3DListener(TSound_Buffer_Id& PrimaryBuffer, TSound_Buffer_Id& Listener);
