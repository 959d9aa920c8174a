// Times the sound layer on the capture device: 60 s of 32 looping 3-D voices
// around the listener plus one streamed music track, beside the 60 s of real
// time they stand for; and decoding tracks through TAudioFileReader beside
// libsndfile reading the same files alone, in the same run.
// Usage: audio_bench [folder of tracks to decode]
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Bench_Timing.h"
#include "common_music/Sound_AudioFileReader.h"
#include "common_music/Sound_DSMixer.h"
#include "platform/Sound_Device.h"

namespace {

namespace fs = std::filesystem;

constexpr int Bench_Voices = 32;
constexpr std::uint32_t Bench_Seconds = 60;

// A stereo track of the given seconds: two slow tones, so that the lossy
// encoders have real work.
bool Bench_Write_Track(const std::string& file, int format, int seconds) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) return false;
  std::vector<short> block(2 * 4410);
  for (int n = 0; n < seconds * 10; ++n) {
    for (int f = 0; f < 4410; ++f) {
      const double t = (n * 4410 + f) / 44100.0;
      block[2 * f] = static_cast<short>(8000 * std::sin(2 * M_PI * 220 * t));
      block[2 * f + 1] = static_cast<short>(8000 * std::sin(2 * M_PI * 331 * t));
    }
    sf_writef_short(out, block.data(), 4410);
  }
  sf_close(out);
  return true;
}

// One mono 3-D voice of a second, looping at its place on a circle.
void Bench_Add_Voice(TSound_Device& device, int n) {
  DSBUFFERDESC desc;
  desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRL3D | DSBCAPS_CTRLVOLUME;
  desc.dwBufferBytes = 88200;
  desc.format = {WAVE_FORMAT_PCM, 1, 44100, 88200, 2, 16, 0};
  TSound_Buffer_Id buffer = 0, buffer_3d = 0;
  device.CreateSoundBuffer(desc, buffer);
  void *audio_1 = nullptr, *audio_2 = nullptr;
  std::uint32_t bytes_1 = 0, bytes_2 = 0;
  device.Lock(buffer, 0, 0, audio_1, bytes_1, audio_2, bytes_2, DSBLOCK_ENTIREBUFFER);
  auto* samples = static_cast<short*>(audio_1);
  for (std::uint32_t i = 0; i < bytes_1 / 2; ++i)
    samples[i] = static_cast<short>(3000 * std::sin(2 * M_PI * (100 + 20 * n) * i / 44100.0));
  device.Unlock(buffer, audio_1, bytes_1, audio_2, bytes_2);
  device.QueryInterface3DBuffer(buffer, buffer_3d);
  const double angle = 2 * M_PI * n / Bench_Voices;
  device.SetPosition(buffer_3d, float(40 * std::cos(angle)), 0, float(40 * std::sin(angle)),
                     DS3D_IMMEDIATE);
  device.SetMinDistance(buffer_3d, 10, DS3D_IMMEDIATE);
  device.SetMaxDistance(buffer_3d, 200, DS3D_IMMEDIATE);
  device.Play(buffer, DSBPLAY_LOOPING);
}

// Seconds to mix 60 s of the voices and the music stream, refilled as the
// music player's channel is (10 s ring, a tick every 2 s).
double Bench_Mix(const std::string& track) {
  return Best_Seconds(
      [&] {
        TSound_Capture_Device device;
        device.DirectSoundCreate();
        for (int n = 0; n < Bench_Voices; ++n) Bench_Add_Voice(device, n);
        TDSMixer mixer(&device);
        TDSMixerChannel channel(mixer);
        channel.SetInterval(2000);
        channel.SetBufferLength(10000);
        channel.SetFileName(track);
        channel.SetLoop(true);
        channel.Play();
        std::uint32_t now = 0;
        for (std::uint32_t ms = 0; ms < Bench_Seconds * 1000; ms += 100) {
          device.Render(4410);
          device.Captured.clear();
          now += 100;
          channel.OnTimer(now);
        }
      },
      3);
}

std::int64_t Bench_Read_Reader(const std::string& file) {
  TAudioFileReader reader(file);
  std::vector<unsigned char> buffer(176400);
  std::int64_t total = 0;
  for (std::int32_t got; (got = reader.Read(buffer.data(), 176400)) > 0;) total += got;
  return total;
}

std::int64_t Bench_Read_Sndfile(const std::string& file) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return 0;
  std::vector<short> buffer(88200);
  std::int64_t total = 0;
  for (sf_count_t got; (got = sf_readf_short(in, buffer.data(), 88200 / info.channels)) > 0;)
    total += got * info.channels * 2;
  sf_close(in);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/ovx-audio-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string ogg = folder + "/track.ogg", flac = folder + "/track.flac";
  if (!Bench_Write_Track(ogg, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 30) ||
      !Bench_Write_Track(flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 30)) {
    std::fprintf(stderr, "cannot write the test tracks in %s\n", folder.c_str());
    return 1;
  }
  const double mix = Bench_Mix(ogg);
  std::printf("mix 60 s: %d 3-D voices + 1 Ogg stream   %8.3f s   real time 60 s   ratio %.4f\n",
              Bench_Voices, mix, mix / Bench_Seconds);

  std::vector<std::string> tracks = {ogg, flac};
  if (argc > 1) {
    tracks.clear();
    for (const auto& entry : fs::directory_iterator(argv[1]))
      if (entry.is_regular_file()) tracks.push_back(entry.path().string());
  }
  for (const std::string& track : tracks) {
    std::int64_t ours_bytes = 0, alone_bytes = 0;
    const double ours = Best_Seconds([&] { ours_bytes = Bench_Read_Reader(track); }, 3);
    const double alone = Best_Seconds([&] { alone_bytes = Bench_Read_Sndfile(track); }, 3);
    std::printf("decode %-24s reader %7.3f s   libsndfile %7.3f s   ratio %.3f%s\n",
                fs::path(track).filename().c_str(), ours, alone, ours / alone,
                ours_bytes == alone_bytes ? "" : "   (byte counts differ)");
  }
  fs::remove_all(folder);
  return 0;
}
