// Feeds arbitrary bytes to the RIFF WAVE routines and checks that what they
// read stays inside the file: the format's extra bytes and every sample
// copied came from it, and reading ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common_music/Sound_DSWaveFiles.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_wav {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TWave_File> file;
  std::unique_ptr<TWave_Format> format;
  MMCKINFO riff, chunk;
  if (WaveOpenMemory(bytes, file, format, riff) != WAVE_OK) {
    if (file || format) std::abort();
    return 0;
  }
  if (format->Extra.size() != format->Format.cbSize || format->Extra.size() > size) std::abort();
  if (WaveStartDataRead(*file, chunk, riff) == WAVE_OK) {
    std::vector<std::uint8_t> into(4096);
    std::uint64_t total = 0;
    for (;;) {
      std::uint32_t actual = 0;
      const std::int32_t code = WaveReadFile(*file, 4096, into.data(), chunk, actual);
      if (actual > 4096 || (code != WAVE_OK && actual != 0)) std::abort();
      total += actual;
      if (code != WAVE_OK || actual == 0) break;
    }
    if (total > size) std::abort();
  }
  WaveCloseReadFile(file, format);
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_wav", Test_One_Input);

}  // namespace fuzz_wav
