// Small sound files written by the tests themselves into a fresh folder:
// WAVE files through libsndfile (any rate, channel count and sample size),
// and raw bytes for damaged files.
#pragma once

#include <sndfile.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct Sound_Test_Folder {
  std::string path;
  Sound_Test_Folder() {
    char pattern[] = "/tmp/ovx-sound-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~Sound_Test_Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
};

// Writes frames of interleaved 16-bit samples given by sample(frame, channel)
// in the libsndfile major format (SF_FORMAT_WAV, SF_FORMAT_FLAC, ...) and
// sample size (SF_FORMAT_PCM_16, SF_FORMAT_PCM_U8, ...).
inline bool Write_Test_Sound(const std::string& file, int rate, int channels, std::int64_t frames,
                             const std::function<short(std::int64_t, int)>& sample,
                             int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) return false;
  std::vector<short> block(static_cast<std::size_t>(channels) * 4096);
  for (std::int64_t done = 0; done < frames;) {
    const std::int64_t n = std::min<std::int64_t>(4096, frames - done);
    for (std::int64_t f = 0; f < n; ++f)
      for (int c = 0; c < channels; ++c)
        block[static_cast<std::size_t>(f * channels + c)] = sample(done + f, c);
    sf_writef_short(out, block.data(), n);
    done += n;
  }
  sf_close(out);
  return true;
}

// A sample that tells its own frame: the frame number modulo 16000, plus 1
// so that no frame is silent (the right channel negated). The device's mix
// gives back every sample below 16384 exactly.
inline short Test_Ramp_Sample(std::int64_t frame, int channel) {
  const short v = static_cast<short>(frame % 16000 + 1);
  return channel == 0 ? v : static_cast<short>(-v);
}

inline void Write_Test_Bytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}
