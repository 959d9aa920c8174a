// The streaming mixer: ring sizes and timer spacing, looping tracks heard
// end to start without a gap or a repeated sample, silence after a track
// that does not loop, and the channel's guards.
#include <chrono>
#include <thread>

#include "Sound_Test_World.h"

namespace {

class Sound_DSMixer_Test : public Sound_Test_World {
 protected:
  std::unique_ptr<TDSMixer> mixer;
  std::unique_ptr<TDSMixerChannel> channel;
  std::uint32_t now = 0;

  void SetUp() override {
    Sound_Test_World::SetUp();
    mixer = std::make_unique<TDSMixer>(device);
    channel = std::make_unique<TDSMixerChannel>(*mixer);
  }
  void TearDown() override {
    channel.reset();
    mixer.reset();
    Sound_Test_World::TearDown();
  }
  std::string Track(const std::string& name, int channels, std::int64_t frames,
                    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    const std::string file = folder.File("music/" + name);
    EXPECT_TRUE(Write_Test_Sound(file, 44100, channels, frames, Test_Ramp_Sample, format));
    return file;
  }
  // Plays on for the time, one timer tick an interval as the timer hands them.
  void Run_For(std::uint32_t ms) {
    for (std::uint32_t done = 0; done < ms; done += channel->Interval()) {
      device->Render(44100 * channel->Interval() / 1000);
      now += channel->Interval();
      channel->OnTimer(now);
    }
  }
};

TEST_F(Sound_DSMixer_Test, Buffer_Length_And_Interval_Limits) {
  struct Case {
    std::uint32_t buffer_length, interval_asked, interval;
  } intervals[] = {{10000, 2000, 2000}, {10000, 100, 200}, {1000, 800, 500}, {4000, 0, 400}};
  for (const Case& c : intervals) {
    TDSMixerChannel fresh(*mixer);
    fresh.SetBufferLength(c.buffer_length);
    fresh.SetInterval(c.interval_asked);
    EXPECT_EQ(fresh.Interval(), c.interval) << c.buffer_length << " " << c.interval_asked;
  }
  struct Length {
    std::uint32_t asked, stored;
  } lengths[] = {{500, 1000}, {90000, 60000}, {10000, 10000}};
  for (const Length& l : lengths) {
    channel->SetBufferLength(l.asked);
    EXPECT_EQ(channel->BufferLength(), l.stored);
  }
  channel->SetFileName(Track("a.wav", 2, 44100));
  channel->Play();
  channel->SetBufferLength(2000);
  channel->SetInterval(100);
  EXPECT_EQ(channel->BufferLength(), 10000u);
  EXPECT_EQ(channel->BufferSize(), 1764000u);  // 10 s of 44.1 kHz stereo 16-bit
  EXPECT_EQ(channel->StopMargin(), 705600u);
}

TEST_F(Sound_DSMixer_Test, A_Looping_Track_Runs_On_From_Its_End_To_Its_Start) {
  // Shorter than the ring (wrapping within the first fill) and longer than it.
  for (std::int64_t frames : {13230, 110250}) {
    channel->SetBufferLength(1000);
    channel->SetInterval(200);
    channel->SetFileName(Track("loop" + std::to_string(frames) + ".flac", 2, frames,
                               SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    channel->SetLoop(true);
    device->Captured.clear();
    channel->Play();
    Run_For(6000);
    const std::vector<std::int16_t>& heard = device->Captured;
    ASSERT_EQ(heard.size(), 2u * 44100 * 6);
    for (std::size_t f = 0; f < heard.size() / 2; ++f) {
      const std::int64_t at = static_cast<std::int64_t>(f) % frames;
      ASSERT_EQ(heard[2 * f], Test_Ramp_Sample(at, 0)) << frames << " frame " << f;
      ASSERT_EQ(heard[2 * f + 1], Test_Ramp_Sample(at, 1)) << frames << " frame " << f;
    }
    EXPECT_EQ(channel->State(), 1);
    channel->SetFileName(std::string());
  }
}

TEST_F(Sound_DSMixer_Test, A_Track_That_Does_Not_Loop_Ends_In_Silence_And_Stops) {
  channel->SetBufferLength(1000);
  channel->SetInterval(200);
  const std::int64_t frames = 66150;  // 1.5 s
  channel->SetFileName(Track("once.wav", 2, frames));
  int ended = 0;
  channel->OnEnd = [&](TDSMixerChannel&) { ++ended; };
  channel->Play();
  Run_For(4000);
  const std::vector<std::int16_t>& heard = device->Captured;
  for (std::size_t f = 0; f < heard.size() / 2; ++f)
    ASSERT_EQ(heard[2 * f], f < std::size_t(frames) ? Test_Ramp_Sample(std::int64_t(f), 0) : 0)
        << f;
  EXPECT_EQ(channel->State(), 0);
  EXPECT_EQ(ended, 1);
  // Played again, it starts from its beginning.
  device->Captured.clear();
  channel->Play();
  device->Render(10);
  EXPECT_EQ(device->Captured[0], Test_Ramp_Sample(0, 0));
}

TEST_F(Sound_DSMixer_Test, An_8_Bit_Track_Is_Padded_With_128) {
  channel->SetBufferLength(1000);
  channel->SetFileName(Track("eight.wav", 1, 4410, SF_FORMAT_WAV | SF_FORMAT_PCM_U8));
  channel->Prepare();
  void *audio_1 = nullptr, *audio_2 = nullptr;
  std::uint32_t bytes_1 = 0, bytes_2 = 0;
  ASSERT_EQ(device->Lock(channel->Buffer(), 0, 0, audio_1, bytes_1, audio_2, bytes_2,
                         DSBLOCK_ENTIREBUFFER),
            DS_OK);
  ASSERT_EQ(bytes_1, 44100u);
  const auto* bytes = static_cast<const std::uint8_t*>(audio_1);
  EXPECT_EQ(channel->EndPosition(), 4410);
  for (std::uint32_t i = 4410; i < bytes_1; ++i) ASSERT_EQ(bytes[i], 128) << i;
  device->Unlock(channel->Buffer(), audio_1, bytes_1, audio_2, bytes_2);
}

TEST_F(Sound_DSMixer_Test, Guards_Of_The_Channel) {
  channel->Stop();                             // no buffer: nothing
  EXPECT_THROW(channel->Play(), EGame_Error);  // no file
  Write_Test_Bytes(folder.File("music/noise.ogg"), std::string(3000, 'x'));
  EXPECT_THROW(channel->SetFileName(folder.File("music/noise.ogg")), EAudioReadError);
  EXPECT_THROW(channel->SetFileName(Track("four.wav", 4, 4410)), EGame_Error);
  EXPECT_TRUE(channel->FileName().empty());
  channel->SetFileName(Track("a.wav", 2, 44100));
  channel->SetLoop(true);
  channel->Play();
  device->Render(4410);
  std::uint32_t play = 0, write = 0;
  device->GetCurrentPosition(channel->Buffer(), play, write);
  channel->Play();  // already playing: nothing
  std::uint32_t play_after = 0;
  device->GetCurrentPosition(channel->Buffer(), play_after, write);
  EXPECT_EQ(play_after, play);
  // A lost buffer is freed and told; the next play makes a new one.
  int lost = 0;
  channel->OnBufferLost = [&](TDSMixerChannel&) { ++lost; };
  device->Lose_Buffers();
  Run_For(channel->Interval());
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(channel->Buffer(), 0u);
  channel->Play();
  EXPECT_EQ(channel->State(), 1);
}

TEST_F(Sound_DSMixer_Test, Pan_And_Volume_Reach_The_Stream) {
  channel->SetPan(-10000);  // set before the buffer exists: applied when it is made
  channel->SetFileName(Track("pan.wav", 2, 44100));
  channel->SetPan(-10000);
  channel->Play();
  device->Render(1000);
  EXPECT_GT(Level(0), 100);
  EXPECT_EQ(Level(1), 0);
  device->Captured.clear();
  channel->SetVolume(-10000);
  device->Render(1000);
  EXPECT_EQ(Level(0), 0);
}

// Runs the ticks the timer's worker hands over until the test holds (or ten
// seconds pass).
template <class T>
bool Sound_Ticks_Until(TDSMixer& mixer, T&& holds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!holds() && std::chrono::steady_clock::now() < give_up) {
    mixer.Run_Timer_Ticks();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return holds();
}

TEST_F(Sound_DSMixer_Test, The_Timer_Hands_Its_Ticks_To_The_Main_Thread) {
  channel->SetBufferLength(1000);
  channel->SetInterval(20);
  channel->SetFileName(Track("short.wav", 2, 8820));  // 0.2 s
  channel->Play();
  device->Render(4410);  // within the stop margin of the end
  EXPECT_TRUE(Sound_Ticks_Until(*mixer, [&] { return channel->Ending(); }));
  device->Render(8820);  // past the end
  EXPECT_TRUE(Sound_Ticks_Until(*mixer, [&] { return channel->State() == 0; }));
}

}  // namespace
