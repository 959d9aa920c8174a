// The framework's sound buffer components: TXDirectSoundBuffer holds one wave
// or a list of waves, each loaded whole into a static buffer of the sound
// device by a TXDirectSoundBasicBuffer, with its own strict RIFF WAVE reader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/XDX_DirectX.h"

class TXDirectSoundBasicBuffer {
 public:
  // The walk over the chunks stops at this position.
  static constexpr std::uint64_t Chunk_Walk_End = 2048;

  TXDirectSoundBasicBuffer() = default;
  ~TXDirectSoundBasicBuffer();
  TXDirectSoundBasicBuffer(const TXDirectSoundBasicBuffer&) = delete;
  TXDirectSoundBasicBuffer& operator=(const TXDirectSoundBasicBuffer&) = delete;

  void Start(TXDirectX& directx, const std::string& wave_name);
  void Stop();

  bool Active() const { return m_active; }
  const std::string& WaveName() const { return m_wave_name; }
  const WAVEFORMATEX& Format() const { return m_format; }
  std::uint32_t DataSize() const { return m_data_size; }
  std::uint32_t SampleCount() const { return m_sample_count; }
  TSound_Buffer_Id Buffer() const { return m_buffer; }

  // Reads the RIFF WAVE bytes into the format and the data chunk's place;
  // false for anything but a PCM wave that fills its stream exactly.
  bool ParseWave(const std::string& bytes);

 private:
  bool CreateBuffer();
  bool FillBuffer(const std::string& bytes);
  std::string Find_Wave() const;

  TXDirectX* m_directx = nullptr;
  std::string m_wave_name;
  WAVEFORMATEX m_format;
  std::uint32_t m_data_size = 0;
  std::uint64_t m_data_start = 0;
  std::uint32_t m_sample_count = 0;
  TSound_Buffer_Id m_buffer = 0;
  bool m_active = false;
};

class TXDirectSoundBuffer : public TXComponent {
 public:
  TXDirectSoundBuffer(TXOwner_Form& owner, std::string name);
  ~TXDirectSoundBuffer() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::SoundBuffer; }
  void Start(TXDirectX& directx) override;
  void Stop() override;

  bool Active() const { return m_active; }
  bool SimpleBuffer = true;
  std::string SimpleWave;
  const std::vector<std::string>& Waves() const { return m_waves; }
  void SetWaves(const std::vector<std::string>& waves) { m_waves = waves; }

  TXDirectSoundBasicBuffer& Simple() { return *m_simple; }
  // The buffers of Waves, in their order, while started.
  const std::vector<std::unique_ptr<TXDirectSoundBasicBuffer>>& Buffers() const {
    return m_buffers;
  }

 private:
  TXDirectX* m_directx = nullptr;
  std::vector<std::string> m_waves;
  std::unique_ptr<TXDirectSoundBasicBuffer> m_simple = std::make_unique<TXDirectSoundBasicBuffer>();
  std::vector<std::unique_ptr<TXDirectSoundBasicBuffer>> m_buffers;
  bool m_active = false;
  bool m_sound_held = false;
};
