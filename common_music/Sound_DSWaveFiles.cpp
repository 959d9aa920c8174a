// The RIFF WAVE reader, the wave loaders into static and 3-D sound buffers,
// and the start and stop of the sound device with its listener.
#include "common_music/Sound_DSWaveFiles.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "platform/Game_Files.h"

// Reads RIFF WAVE data held whole in memory and copies its samples into buffers of the installed
// sound device. A load opens the wave, finds its data chunk, creates a buffer for it, fills the
// buffer under a lock and closes the wave. These steps share the reading position in TWave_File
// and the chunk records, so they have to run in that order. DXSound is set only while a device is
// started, and without it the loaders and the listener do nothing.
TSound_Device* DXSound = nullptr;
std::uint32_t DS_Max_Hw3D_Static_Buffers = 0;
std::uint32_t DS_Free_Hw3D_Static_Buffers = 0;

namespace {

// Owns the device. DXSound points to the same object without owning it, so it must be null before
// this pointer is replaced.
std::unique_ptr<TSound_Device> Sound_Installed_Backend;

constexpr std::uint32_t Wave_Riff_Id = Wave_FourCC("RIFF");
constexpr std::uint32_t Wave_List_Id = Wave_FourCC("LIST");
constexpr std::uint32_t Wave_Form_Id = Wave_FourCC("WAVE");
constexpr std::uint32_t Wave_Format_Id = Wave_FourCC("fmt ");
constexpr std::uint32_t Wave_Data_Id = Wave_FourCC("data");

// The top byte is made unsigned before the shift, since a value of 128 or more would otherwise
// reach the sign bit of an int.
std::uint32_t Wave_U32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Wave_U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Reads the header of the chunk at the reading position (and the form type
// of a RIFF or LIST chunk).
std::int32_t Wave_Read_Chunk_Header(TWave_File& file, MMCKINFO& chunk) {
  std::uint8_t header[8];
  const std::uint64_t at = file.Position();
  if (file.Read(header, 8) < 8) return MMIOERR_CHUNKNOTFOUND;
  chunk.ckid = Wave_U32(header);
  chunk.cksize = Wave_U32(header + 4);
  chunk.fccType = 0;
  // For a RIFF or LIST chunk the offset points at the form type, not past it, and cksize counts
  // those four bytes too. With a RIFF header at position 0 the offset is 8 and the first inner
  // chunk starts at 12.
  chunk.dwDataOffset = static_cast<std::uint32_t>(at + 8);
  if (chunk.ckid == Wave_Riff_Id || chunk.ckid == Wave_List_Id) {
    std::uint8_t form[4];
    if (file.Read(form, 4) < 4) return MMIOERR_CHUNKNOTFOUND;
    chunk.fccType = Wave_U32(form);
  }
  return WAVE_OK;
}

// Enters the first chunk with the identifier from the reading position on,
// inside the parent chunk, skipping the others (each padded to an even size).
std::int32_t Wave_Find_Chunk(TWave_File& file, MMCKINFO& chunk, const MMCKINFO& parent,
                             std::uint32_t id) {
  const std::uint64_t end = static_cast<std::uint64_t>(parent.dwDataOffset) + parent.cksize;
  for (;;) {
    const std::uint64_t at = file.Position();
    if (at + 8 > end) return MMIOERR_CHUNKNOTFOUND;
    if (std::int32_t r = Wave_Read_Chunk_Header(file, chunk); r != WAVE_OK) return r;
    if (chunk.ckid == id) return WAVE_OK;
    // The jump is counted from the start of this header. A chunk at 36 with size 5 is followed by
    // one at 36 + 8 + 5 + 1 = 50. Each pass moves on by at least eight bytes, so the loop ends
    // even on chunks of size 0.
    file.Seek(at + 8 + chunk.cksize + (chunk.cksize & 1));
  }
}

// Steps 2 to 8 of opening: the RIFF chunk, its form type and the format.
std::int32_t Wave_Read_Format(TWave_File& file, std::unique_ptr<TWave_Format>& format,
                              MMCKINFO& riff) {
  if (std::int32_t r = Wave_Read_Chunk_Header(file, riff); r != WAVE_OK) return r;
  if (riff.ckid != Wave_Riff_Id || riff.fccType != Wave_Form_Id) return WAVE_ERR_NOT_WAVE;
  MMCKINFO fmt;
  if (std::int32_t r = Wave_Find_Chunk(file, fmt, riff, Wave_Format_Id); r != WAVE_OK) return r;
  if (fmt.cksize < 16) return WAVE_ERR_NOT_WAVE;
  std::uint8_t fields[16];
  if (file.Read(fields, 16) < 16) return WAVE_ERR_FORMAT_UNREADABLE;
  WAVEFORMATEX f;
  f.wFormatTag = Wave_U16(fields);
  f.nChannels = Wave_U16(fields + 2);
  f.nSamplesPerSec = Wave_U32(fields + 4);
  f.nAvgBytesPerSec = Wave_U32(fields + 8);
  f.nBlockAlign = Wave_U16(fields + 12);
  f.wBitsPerSample = Wave_U16(fields + 14);
  if (f.wFormatTag != WAVE_FORMAT_PCM) {
    std::uint8_t extra[2];
    if (file.Read(extra, 2) < 2) return WAVE_ERR_FORMAT_UNREADABLE;
    f.cbSize = Wave_U16(extra);
  }
  // The extra bytes must be in the file before anything is made for them.
  if (f.cbSize > file.Size() - std::min(file.Size(), file.Position())) return WAVE_ERR_NOT_WAVE;
  try {
    format = std::make_unique<TWave_Format>();
    format->Format = f;
    format->Extra.resize(f.cbSize);
  } catch (const std::bad_alloc&) {
    return WAVE_ERR_OUT_OF_MEMORY;
  }
  if (f.cbSize != 0 && file.Read(format->Extra.data(), f.cbSize) < f.cbSize)
    return WAVE_ERR_NOT_WAVE;
  // Counting from the chunk's own offset steps over format bytes that were not read. A PCM format
  // of 18 bytes at offset 20 leads to 38, where the next chunk starts.
  file.Seek(static_cast<std::uint64_t>(fmt.dwDataOffset) + fmt.cksize + (fmt.cksize & 1));
  return WAVE_OK;
}

// Takes over the opened file and hands it on only once the format was read. On failure the file is
// freed on return and a format record already made is dropped, so the caller gets both or neither.
std::int32_t Wave_Open(std::unique_ptr<TWave_File> opened, std::unique_ptr<TWave_File>& File,
                       std::unique_ptr<TWave_Format>& Format, MMCKINFO& RiffChunk) {
  File.reset();
  Format.reset();
  const std::int32_t r = Wave_Read_Format(*opened, Format, RiffChunk);
  if (r != WAVE_OK) {
    Format.reset();
    return r;
  }
  File = std::move(opened);
  return WAVE_OK;
}

}  // namespace

std::uint32_t TWave_File::Read(void* destination, std::uint32_t count) {
  // This test also keeps the subtraction below from wrapping after a seek past the end. With 10
  // bytes, position 8 and count 8, two bytes are copied.
  if (m_position >= m_bytes.size()) return 0;
  const auto n =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(count, m_bytes.size() - m_position));
  std::memcpy(destination, m_bytes.data() + m_position, n);
  m_position += n;
  return n;
}

std::int32_t WaveOpenFile(const std::string& FileName, std::unique_ptr<TWave_File>& File,
                          std::unique_ptr<TWave_Format>& Format, MMCKINFO& RiffChunk) {
  File.reset();
  Format.reset();
  std::string bytes;
  try {
    if (Game_Files::Read_Whole_File(FileName, bytes) != Game_Files::Read_Refusal::None)
      return WAVE_ERR_CANNOT_OPEN;
  } catch (const std::bad_alloc&) {
    return WAVE_ERR_OUT_OF_MEMORY;
  }
  return Wave_Open(std::make_unique<TWave_File>(std::move(bytes)), File, Format, RiffChunk);
}

std::int32_t WaveOpenMemory(const std::string& Bytes, std::unique_ptr<TWave_File>& File,
                            std::unique_ptr<TWave_Format>& Format, MMCKINFO& RiffChunk) {
  return Wave_Open(std::make_unique<TWave_File>(Bytes), File, Format, RiffChunk);
}

std::int32_t WaveStartDataRead(TWave_File& File, MMCKINFO& DataChunk, const MMCKINFO& RiffChunk) {
  // The search restarts just behind the form type whatever was read before, so a repeated call
  // rewinds to the samples with a full cksize. It leaves the position on the first sample byte,
  // where WaveReadFile goes on.
  File.Seek(static_cast<std::uint64_t>(RiffChunk.dwDataOffset) + 4);
  return Wave_Find_Chunk(File, DataChunk, RiffChunk, Wave_Data_Id);
}

std::int32_t WaveReadFile(TWave_File& File, std::uint32_t Count, std::uint8_t* Destination,
                          MMCKINFO& DataChunk, std::uint32_t& ActualCount) {
  ActualCount = 0;
  Count = std::min(Count, DataChunk.cksize);
  // The rest of the chunk is counted down before the read, even if the read then fails. A chunk of
  // 100 bytes read 60 at a time gives 60, then 40, then 0 with WAVE_OK.
  DataChunk.cksize -= Count;
  if (Count == 0) return WAVE_OK;
  // A short read has already copied some bytes and moved the position, yet ActualCount stays 0.
  if (File.Read(Destination, Count) < Count) return WAVE_ERR_DATA_ENDED;
  ActualCount = Count;
  return WAVE_OK;
}

std::int32_t WaveCloseReadFile(std::unique_ptr<TWave_File>& File,
                               std::unique_ptr<TWave_Format>& Format) {
  Format.reset();
  File.reset();
  return WAVE_OK;
}

// ---- The sound device ----

namespace {

void Sound_Log(int flag, const std::string& text) {
  if (Debug_Flags[flag]) Write_Debug_Log_Line(1, text);
}

void Sound_Log_Result(HRESULT hr) {
  Sound_Log(2, "  hr = " + std::to_string(hr));
}

void Sound_Log_Format(const std::string& file_name, const WAVEFORMATEX& f) {
  if (!Debug_Flags[2]) return;
  Sound_Log(2, "Filename          = " + file_name);
  Sound_Log(2, "wFormatTag        = " + std::to_string(f.wFormatTag));
  Sound_Log(2, "nChannels         = " + std::to_string(f.nChannels));
  Sound_Log(2, "nSamplesPerSec    = " + std::to_string(f.nSamplesPerSec));
  Sound_Log(2, "nAvgBytesPerSec   = " + std::to_string(f.nAvgBytesPerSec));
  Sound_Log(2, "nBlockAlign       = " + std::to_string(f.nBlockAlign));
  Sound_Log(2, "wBitsPerSample    = " + std::to_string(f.wBitsPerSample));
  Sound_Log(2, "cbSize            = " + std::to_string(f.cbSize));
}

// Fills the new buffer with the wave's samples. What the file does not hold
// stays silence, and the shortfall is logged.
void Sound_Fill_From_Wave(TSound_Buffer_Id buffer, TWave_File& file, MMCKINFO& data,
                          const WAVEFORMATEX& format) {
  void* audio_1;
  void* audio_2;
  std::uint32_t bytes_1, bytes_2;
  Sound_Log(2, "Buffer.Lock");
  // DSBLOCK_ENTIREBUFFER makes the lock cover the whole buffer, so the length of 0 is not used.
  HRESULT hr =
      DXSound->Lock(buffer, 0, 0, audio_1, bytes_1, audio_2, bytes_2, DSBLOCK_ENTIREBUFFER);
  Sound_Log_Result(hr);
  if (!Succeeded(hr)) return;
  Sound_Log(2, "FillMemory");
  // 8-bit PCM is unsigned with its middle at 128, while 16-bit samples are signed and silent at 0.
  std::memset(audio_1, format.wBitsPerSample == 8 ? 128 : 0, bytes_1);
  Sound_Log(2, "WaveReadFile");
  std::uint32_t actual = 0;
  const std::int32_t r =
      WaveReadFile(file, bytes_1, static_cast<std::uint8_t*>(audio_1), data, actual);
  if (r != WAVE_OK || actual < bytes_1) {
    std::memset(audio_1, format.wBitsPerSample == 8 ? 128 : 0, bytes_1);
    Sound_Log(2, "  wave data ended early: " + std::to_string(actual) + " of " +
                     std::to_string(bytes_1) + " bytes read, result " + std::to_string(r));
  }
  Sound_Log(2, "Buffer.Unlock");
  Sound_Log_Result(DXSound->Unlock(buffer, audio_1, bytes_1, audio_2, bytes_2));
}

// The two loaders' shared steps: open, describe, create (again without muting
// at the maximum distance when a 3-D buffer is refused for it), fill.
bool Sound_Load_Wave(const std::string& file_name, std::uint32_t flags, TSound_Buffer_Id& buffer) {
  buffer = 0;
  std::unique_ptr<TWave_File> file;
  std::unique_ptr<TWave_Format> format;
  MMCKINFO riff, data;
  Sound_Log(2, "WaveOpenFile - " + file_name);
  std::int32_t r = WaveOpenFile(file_name, file, format, riff);
  if (r == WAVE_OK) {
    Sound_Log(2, "WaveStartDataRead");
    r = WaveStartDataRead(*file, data, riff);
  }
  if (r != WAVE_OK) {
    Sound_Log(2, "  wave file not read, result " + std::to_string(r));
    WaveCloseReadFile(file, format);
    return false;
  }
  Sound_Log_Format(file_name, format->Format);
  DSBUFFERDESC desc;
  desc.dwSize = 36;
  desc.dwFlags = flags;
  // A data chunk that claims more than the file holds gets a buffer of what
  // is there.
  const std::uint64_t held = file->Size() - std::min(file->Size(), file->Position());
  desc.dwBufferBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(data.cksize, held));
  if (desc.dwBufferBytes < data.cksize)
    Sound_Log(2, "  wave data ended early: the file holds " + std::to_string(desc.dwBufferBytes) +
                     " of " + std::to_string(data.cksize) + " bytes");
  desc.format = format->Format;
  Sound_Log(2, "DXSound.CreateSoundBuffer");
  HRESULT hr = DXSound->CreateSoundBuffer(desc, buffer);
  Sound_Log_Result(hr);
  // Only a 3-D buffer refused as an invalid argument is tried again. The second description asks
  // for DSBCAPS_CTRL3D alone, so DSBCAPS_STATIC is dropped as well.
  if (hr == E_INVALIDARG && (flags & DSBCAPS_CTRL3D)) {
    Sound_Log(2, "** Invalid Param **");
    Sound_Log(2, "Create buffer again without DSBCAPS_MUTE3DATMAXDISTANCE");
    desc.dwFlags = DSBCAPS_CTRL3D;
    hr = DXSound->CreateSoundBuffer(desc, buffer);
    Sound_Log_Result(hr);
  }
  // The identifier decides, not hr, and a buffer that exists counts as made even if filling it
  // fails.
  if (buffer) Sound_Fill_From_Wave(buffer, *file, data, format->Format);
  Sound_Log(2, "WaveCloseReadFile");
  WaveCloseReadFile(file, format);
  return buffer != 0;
}

}  // namespace

void Set_Sound_Backend(std::unique_ptr<TSound_Device> backend) {
  // Has to come first, as the assignment destroys the old device and DXSound would still point to
  // it.
  SoundBase_Free_DirectSound();
  Sound_Installed_Backend = std::move(backend);
}

TSound_Device* Sound_Backend() {
  return Sound_Installed_Backend.get();
}

// The result does not tell whether a device runs; the other routines test DXSound for that. A
// second call releases the running device and starts it again.
bool SoundBase_Initialize_DirectSound() {
  Sound_Log(0, "*** SoundBase_Initialize_DirectSound - Start ***");
  SoundBase_Free_DirectSound();
  Sound_Log(0, "DirectSoundCreate");
  if (Sound_Installed_Backend && Succeeded(Sound_Installed_Backend->DirectSoundCreate()))
    DXSound = Sound_Installed_Backend.get();
  if (DXSound) {
    DSCAPS caps;
    caps.dwSize = DSCAPS_SIZE;
    if (Succeeded(DXSound->GetCaps(caps))) {
      DS_Max_Hw3D_Static_Buffers = caps.dwMaxHw3DStaticBuffers;
      DS_Free_Hw3D_Static_Buffers = caps.dwFreeHw3DStaticBuffers;
    }
    Sound_Log(0, "DXSound.SetCooperativeLevel");
    // DirectSound wants at least this level before the primary buffer's format may be set, which
    // SoundBase_Create3DListener does later.
    DXSound->SetCooperativeLevel(DSSCL_PRIORITY);
  }
  Sound_Log(0, "*** SoundBase_Initialize_DirectSound - End ***");
  return true;
}

bool SoundBase_Free_DirectSound() {
  Sound_Log(0, "SoundBase_Free_DirectSound - Start");
  if (DXSound) DXSound->ReleaseDirectSound();
  DXSound = nullptr;
  Sound_Log(0, "SoundBase_Free_DirectSound - End");
  return true;
}

bool SoundBase_LoadSound(const std::string& FileName, TSound_Buffer_Id& Buffer) {
  // The old identifier is overwritten without a release, so the caller must release its buffer
  // first.
  Buffer = 0;
  if (!DXSound) return false;
  Sound_Log(2, "*** SoundBase_LoadSound - Start ***");
  const bool made =
      Sound_Load_Wave(FileName, DSBCAPS_STATIC | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME, Buffer);
  Sound_Log(2, "*** SoundBase_LoadSound - End ***");
  return made;
}

bool SoundBase_Load3DSound(const std::string& FileName, TSound_Buffer_Id& Buffer,
                           TSound_Buffer_Id& Buffer3D) {
  Buffer = Buffer3D = 0;
  if (!DXSound) return false;
  Sound_Log(2, "*** SoundBase_Load3DSound - Start ***");
  // Pan control is left out because DirectSound does not combine it with 3-D control. There is no
  // volume control either, so TSound_List works its volume into the distances.
  const bool made = Sound_Load_Wave(
      FileName, DSBCAPS_STATIC | DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE, Buffer);
  if (made) {
    Sound_Log(2, "Buffer.QueryInterface");
    Sound_Log_Result(DXSound->QueryInterface3DBuffer(Buffer, Buffer3D));
  }
  Sound_Log(2, "*** SoundBase_Load3DSound - End ***");
  return made;
}

void SoundBase_Create3DListener(TSound_Buffer_Id& PrimaryBuffer, TSound_Buffer_Id& Listener) {
  PrimaryBuffer = Listener = 0;
  if (!DXSound) return;
  Sound_Log(0, "*** SoundBase_Create3DListener - Start ***");
  DSBUFFERDESC desc;
  desc.dwSize = 36;
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
  Sound_Log(0, "DXSound.CreateSoundBuffer");
  DXSound->CreateSoundBuffer(desc, PrimaryBuffer);
  if (PrimaryBuffer) {
    WAVEFORMATEX f;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = 44100;
    // One 16-bit channel takes 2 bytes a sample, and 44100 * 2 = 88200. Rate, block size and byte
    // rate have to be changed together.
    f.nAvgBytesPerSec = 88200;
    f.nBlockAlign = 2;
    f.wBitsPerSample = 16;
    DXSound->SetFormat(PrimaryBuffer, f);
    Sound_Log(0, "Buffer.QueryInterface");
    DXSound->QueryInterfaceListener(PrimaryBuffer, Listener);
  }
  Sound_Log(0, "*** SoundBase_Create3DListener - End ***");
}
