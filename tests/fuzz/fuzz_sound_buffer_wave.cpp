// Feeds arbitrary bytes to the sound buffer component's strict wave reader
// and checks that an accepted wave's data lies inside the bytes and its
// sample count follows from its format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/XDX_DirectSoundBuffer.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_sound_buffer_wave {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TXDirectSoundBasicBuffer buffer;
  if (!buffer.ParseWave(bytes)) return 0;
  const WAVEFORMATEX& f = buffer.Format();
  if (f.wFormatTag != WAVE_FORMAT_PCM || buffer.DataSize() > size) std::abort();
  if (buffer.SampleCount() != buffer.DataSize() / (f.nAvgBytesPerSec / f.nSamplesPerSec))
    std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_sound_buffer_wave", Test_One_Input);

}  // namespace fuzz_sound_buffer_wave
