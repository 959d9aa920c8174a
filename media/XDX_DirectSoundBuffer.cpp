// The framework's sound buffer components and their RIFF WAVE reader.
#include "media/XDX_DirectSoundBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/Game_Files.h"

namespace {

// Assembles the value from the highest byte down, since RIFF stores numbers low byte first: bytes
// 24 08 00 00 (hex) give 0x0824, or 2084. The cast to unsigned char stops bytes above 0x7F from
// being sign-extended. The caller must make sure that four bytes exist at the position.
std::uint32_t XDX_Wave_U32(const std::string& b, std::uint64_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

bool XDX_Wave_Id(const std::string& b, std::uint64_t at, const char* id) {
  return b.compare(at, 4, id) == 0;
}

constexpr std::uint32_t XDX_Wave_Buffer_Flags =
    DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;

}  // namespace

// ---- One wave ----

TXDirectSoundBasicBuffer::~TXDirectSoundBasicBuffer() {
  Stop();
}

// Answers the first of three candidate paths that exists, or an empty string. The folder and the
// name are joined without a separator, so PathWaves has to end with one. m_directx is read at
// once, which is why Start stores it before calling here.
std::string TXDirectSoundBasicBuffer::Find_Wave() const {
  const std::string& folder = m_directx->PathWaves;
  for (const std::string& path :
       {folder + m_wave_name, m_wave_name, m_directx->Program_Folder + "\\" + folder + m_wave_name})
    if (!m_wave_name.empty() && Game_Files::File_Exists(path)) return Game_Files::Real_Path(path);
  return std::string();
}

void TXDirectSoundBasicBuffer::Start(TXDirectX& directx, const std::string& wave_name) {
  m_directx = &directx;
  m_wave_name = wave_name;
  if (m_active) return;
  directx.Log("TDirectSoundBasicBuffer.Start");
  const std::string path = Find_Wave();
  std::string bytes;
  // A missing file, an absent sound device or a failed read leaves the buffer inactive without an
  // error.
  if (path.empty() || !directx.SoundDevice ||
      Game_Files::Read_Whole_File(path, bytes) != Game_Files::Read_Refusal::None)
    return;
  try {
    m_active = ParseWave(bytes) && CreateBuffer() && FillBuffer(bytes);
  } catch (const EGame_Error&) {
    m_active = false;
  }
  // Stop ignores an inactive buffer, so one that was created but could not be filled has to be
  // released here.
  if (!m_active && m_buffer) {
    directx.SoundDevice->Release(m_buffer);
    m_buffer = 0;
  }
}

void TXDirectSoundBasicBuffer::Stop() {
  if (!m_active) return;
  m_active = false;
  if (m_buffer && m_directx && m_directx->SoundDevice) m_directx->SoundDevice->Release(m_buffer);
  m_buffer = 0;
}

bool TXDirectSoundBasicBuffer::ParseWave(const std::string& bytes) {
  m_format = WAVEFORMATEX{};
  m_data_size = 0;
  m_data_start = 0;
  const std::uint64_t size = bytes.size();
  if (size < 12 || !XDX_Wave_Id(bytes, 0, "RIFF")) return false;
  // The RIFF size leaves out its own 8 header bytes: a 1044-byte file must state 1036.
  if (std::uint64_t(XDX_Wave_U32(bytes, 4)) + 8 != size || !XDX_Wave_Id(bytes, 8, "WAVE"))
    return false;
  bool have_format = false, have_data = false;
  std::uint64_t at = 12;
  while (at != Chunk_Walk_End && at + 8 <= size) {
    const std::uint64_t chunk = XDX_Wave_U32(bytes, at + 4);
    const std::uint64_t body = at + 8;
    if (XDX_Wave_Id(bytes, at, "data")) {
      m_data_size = static_cast<std::uint32_t>(chunk);
      m_data_start = body;
      have_data = true;
      break;
    }
    if (XDX_Wave_Id(bytes, at, "fmt ") && !have_format) {
      // A plain PCM format chunk has 16 bytes, so the last two of the structure keep the zeros set
      // above. The loop condition guarantees body <= size, so the subtraction cannot wrap.
      const std::uint64_t take = std::min<std::uint64_t>({chunk, 18, size - body});
      std::memcpy(&m_format, bytes.data() + body, take);
      have_format = true;
    }
    at = body + chunk;
  }
  // The data must lie inside the stream: nothing is sized beyond it.
  if (!have_format || !have_data || m_data_start + m_data_size > size) return false;
  if (m_format.wFormatTag != WAVE_FORMAT_PCM || m_format.nSamplesPerSec == 0) return false;
  // Bytes per sample frame: 176400 bytes a second at 44100 Hz give 4, so 176400 bytes of data
  // count as 44100 samples. The zero rate was refused above, before this division.
  const std::uint32_t bytes_per_sample = m_format.nAvgBytesPerSec / m_format.nSamplesPerSec;
  if (bytes_per_sample == 0) return false;
  m_sample_count = m_data_size / bytes_per_sample;
  return true;
}

bool TXDirectSoundBasicBuffer::CreateBuffer() {
  DSBUFFERDESC desc;
  desc.dwFlags = XDX_Wave_Buffer_Flags;
  desc.dwBufferBytes = m_data_size;
  desc.format = m_format;
  const HRESULT code = m_directx->SoundDevice->CreateSoundBuffer(desc, m_buffer);
  // MakeError throws, so the return below is reached only on success; Start catches the exception.
  if (code != DS_OK) m_directx->MakeError(dxerrDirectSound, "", code);
  return true;
}

bool TXDirectSoundBasicBuffer::FillBuffer(const std::string& bytes) {
  TSound_Device& device = *m_directx->SoundDevice;
  void *audio_1 = nullptr, *audio_2 = nullptr;
  std::uint32_t bytes_1 = 0, bytes_2 = 0;
  if (device.Lock(m_buffer, 0, m_data_size, audio_1, bytes_1, audio_2, bytes_2, 0) != DS_OK)
    return false;
  const std::uint32_t take = std::min(bytes_1, m_data_size);
  std::memcpy(audio_1, bytes.data() + m_data_start, take);
  // Unlock runs before the sizes are compared, so the buffer is unlocked even when the first
  // locked part was larger than the data.
  return device.Unlock(m_buffer, audio_1, bytes_1, audio_2, bytes_2) == DS_OK && take == bytes_1;
}

// ---- The component ----

TXDirectSoundBuffer::TXDirectSoundBuffer(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

TXDirectSoundBuffer::~TXDirectSoundBuffer() {
  Stop();
}

void TXDirectSoundBuffer::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  directx.Log("TDirectSoundBuffer.Start");
  // The component holds the device's DirectSound object while it is started.
  m_sound_held = directx.SoundDevice && directx.SoundDevice->DirectSoundCreate() == DS_OK;
  if (SimpleBuffer) {
    m_simple->Start(directx, SimpleWave);
  } else {
    for (const std::string& wave : m_waves) {
      // The entry is added before its wave is loaded, so Buffers keeps the positions of Waves even
      // where a wave fails to load.
      m_buffers.push_back(std::make_unique<TXDirectSoundBasicBuffer>());
      m_buffers.back()->Start(directx, wave);
    }
  }
  m_active = true;
}

void TXDirectSoundBuffer::Stop() {
  if (!m_active) return;
  m_active = false;
  m_simple->Stop();
  for (auto& buffer : m_buffers) buffer->Stop();
  m_buffers.clear();
  // The buffers are released above, before the hold on the DirectSound object that they belong to
  // is given up.
  if (m_sound_held) m_directx->SoundDevice->ReleaseDirectSound();
  m_sound_held = false;
}
