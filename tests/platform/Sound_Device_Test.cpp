// The sound device on its capture backend: buffer creation and refusals, ids
// that go stale, locks that wrap, and what the mixer makes of volume, pan,
// sample size, rate, looping, the end of a buffer, 3-D distance and side,
// and deferred 3-D settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/Sound_Device.h"

namespace {

constexpr double Sound_Test_Pi = 3.14159265358979323846;

// Derives the two dependent fields so that a test names just rate, bits and channels. 16-bit
// stereo at 44,100 Hz gives a block of 2 * 16 / 8 = 4 bytes and 176,400 bytes a second. The
// division is in integers, so 12-bit mono gets a block of 1 byte.
WAVEFORMATEX Sound_Test_Format(std::uint32_t rate, std::uint16_t bits, std::uint16_t channels) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * f.nBlockAlign;
  return f;
}

// Holds a device that is already created and at priority level, so a test can make buffers at
// once. The checks in the constructor and in Make are EXPECT because gtest's ASSERT returns from
// the function without a value, which neither a constructor nor a function returning an id can do.
struct Sound_Started {
  TSound_Capture_Device device;
  Sound_Started() {
    EXPECT_EQ(device.DirectSoundCreate(), DS_OK);
    EXPECT_EQ(device.SetCooperativeLevel(DSSCL_PRIORITY), DS_OK);
  }

  // A buffer holding frames made by sample(frame, channel) in -1..1.
  TSound_Buffer_Id Make(std::uint32_t flags, const WAVEFORMATEX& f, std::uint32_t frames,
                        const std::function<double(std::uint32_t, int)>& sample) {
    DSBUFFERDESC d;
    d.dwFlags = flags;
    d.dwBufferBytes = frames * f.nBlockAlign;
    d.format = f;
    TSound_Buffer_Id id = 0;
    EXPECT_EQ(device.CreateSoundBuffer(d, id), DS_OK);
    void *p1, *p2;
    std::uint32_t n1, n2;
    // Locking the entire buffer from offset 0 puts all of it in the first region, which is why the
    // loop below writes through p1 alone. From any other offset the lock would wrap and part of
    // the frames would belong in p2.
    EXPECT_EQ(device.Lock(id, 0, 0, p1, n1, p2, n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    auto* bytes = static_cast<std::uint8_t*>(p1);
    for (std::uint32_t i = 0; i < frames; ++i) {
      for (int c = 0; c < f.nChannels; ++c) {
        const double v = sample(i, c);
        // Channels are interleaved within a frame. Frame 3, channel 1 of 16-bit stereo lands at 3
        // * 4 + 1 * 16 / 8 = byte 14.
        std::uint8_t* at = bytes + i * f.nBlockAlign + c * f.wBitsPerSample / 8;
        // 8-bit PCM is unsigned with silence at 128, so -1..1 becomes 1..255. 16-bit PCM is signed
        // with silence at 0, so the same range becomes -32767..32767.
        if (f.wBitsPerSample == 8) {
          *at = static_cast<std::uint8_t>(std::lround(128 + v * 127));
        } else {
          const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
          // The low byte goes first, as PCM wave data requires, whatever the byte order of the
          // machine running the test.
          at[0] = static_cast<std::uint8_t>(s & 0xFF);
          at[1] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
        }
      }
    }
    EXPECT_EQ(device.Unlock(id, p1, n1, p2, n2), DS_OK);
    return id;
  }

  // One second of a looping 1 kHz tone at half level.
  TSound_Buffer_Id Tone(std::uint32_t flags, std::uint16_t bits = 16, std::uint16_t channels = 1) {
    // 44,100 frames hold exactly 1000 cycles, so the tone joins itself without a jump when it
    // loops. The channel argument is ignored, which gives both sides of a stereo buffer the same
    // signal.
    return Make(flags, Sound_Test_Format(44100, bits, channels), 44100, [](std::uint32_t i, int) {
      return 0.5 * std::sin(2 * Sound_Test_Pi * 1000 * i / 44100.0);
    });
  }

  // The root-mean-square level of one channel over the next frames.
  double Level(int channel, std::uint32_t frames = 4410) {
    // Emptying the capture first makes index 0 the first frame of this call. The buffers play on
    // between calls, so two calls in a row measure successive stretches of sound. The default 4410
    // frames cover 100 whole cycles of the 1 kHz tone, and the result therefore does not depend on
    // the phase at which a stretch begins.
    device.Captured.clear();
    device.Render(frames);
    double sum = 0;
    for (std::uint32_t i = 0; i < frames; ++i) {
      // Captured frames are interleaved pairs, left at 2 * i and right at 2 * i + 1, scaled here
      // from 16-bit integers to about -1..1.
      const double v = device.Captured[2 * i + channel] / 32768.0;
      sum += v * v;
    }
    return std::sqrt(sum / frames);
  }
};

// The root-mean-square level of a sine is its peak over the square root of 2, here about 0.354.
// Dividing a measured level by this leaves the gain the mixer applied.
constexpr double Sound_Test_Tone_Level = 0.5 / 1.41421356237;

TEST(Sound_Device, Null_Device_Has_No_Driver_And_Calls_Before_The_Start_Are_Refused) {
  auto null_device = Make_Null_Sound_Device();
  EXPECT_EQ(null_device->DirectSoundCreate(), DSERR_NODRIVER);
  EXPECT_FALSE(null_device->Has_DirectSound());
  DSBUFFERDESC d;
  d.dwFlags = DSBCAPS_PRIMARYBUFFER;
  // The starting value 7 shows that a refused creation still sets the id to 0 and does not leave
  // the caller's old value in place.
  TSound_Buffer_Id id = 7;
  EXPECT_EQ(null_device->CreateSoundBuffer(d, id), DSERR_UNINITIALIZED);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(DirectSound_Result_Name(DSERR_NODRIVER), "DSERR_NODRIVER");
}

TEST(Sound_Device, Caps_Report_The_Hardware_Buffer_Counts_Set_On_The_Device) {
  Sound_Started s;
  s.device.Max_Hw3D_Static_Buffers = 24;
  s.device.Free_Hw3D_Static_Buffers = 20;
  DSCAPS caps;
  ASSERT_EQ(s.device.GetCaps(caps), DS_OK);
  EXPECT_EQ(caps.dwMaxHw3DStaticBuffers, 24u);
  EXPECT_EQ(caps.dwFreeHw3DStaticBuffers, 20u);
  DSCAPS wrong;
  // The first call passes with the size a DSCAPS is constructed with; a caller announcing a
  // different structure size is refused.
  wrong.dwSize = 20;
  EXPECT_EQ(s.device.GetCaps(wrong), DSERR_INVALIDPARAM);
}

TEST(Sound_Device, Buffer_Descriptions_Are_Checked) {
  struct Case {
    const char* what;
    std::uint32_t flags, bytes, rate;
    std::uint16_t bits, channels;
    // Added to the correct block alignment after the format is built, so 0 leaves the format
    // consistent and 1 spoils it.
    int align_change;
    HRESULT expected;
  };
  // Each refused row breaks one rule. The two size rows use 8-bit mono, whose block is 1 byte, so
  // any size is a whole number of frames and the refusal must come from the size limits. The two
  // 3-D refusals show that a 3-D buffer has to be mono and cannot also have pan control.
  const Case cases[] = {
      {"mono 16-bit", DSBCAPS_CTRLVOLUME, 400, 22050, 16, 1, 0, DS_OK},
      {"stereo 8-bit", DSBCAPS_CTRLPAN, 400, 11025, 8, 2, 0, DS_OK},
      {"3-D mono", DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE, 400, 44100, 16, 1, 0, DS_OK},
      {"3-D stereo", DSBCAPS_CTRL3D, 400, 44100, 16, 2, 0, DSERR_INVALIDPARAM},
      {"3-D with pan", DSBCAPS_CTRL3D | DSBCAPS_CTRLPAN, 400, 44100, 16, 1, 0, DSERR_INVALIDPARAM},
      {"24-bit", 0, 400, 44100, 24, 1, 0, DSERR_BADFORMAT},
      {"three channels", 0, 400, 44100, 16, 3, 0, DSERR_BADFORMAT},
      {"99 Hz", 0, 400, 99, 16, 1, 0, DSERR_BADFORMAT},
      {"200,001 Hz", 0, 400, 200001, 16, 1, 0, DSERR_BADFORMAT},
      {"block alignment off", 0, 400, 44100, 16, 1, 1, DSERR_INVALIDPARAM},
      {"3 bytes", 0, 3, 44100, 8, 1, 0, DSERR_INVALIDPARAM},
      {"above the cap", 0, DSBSIZE_MAX + 1, 44100, 8, 1, 0, DSERR_INVALIDPARAM},
  };
  Sound_Started s;
  for (const Case& c : cases) {
    DSBUFFERDESC d;
    d.dwFlags = c.flags;
    d.dwBufferBytes = c.bytes;
    d.format = Sound_Test_Format(c.rate, c.bits, c.channels);
    d.format.nBlockAlign = static_cast<std::uint16_t>(d.format.nBlockAlign + c.align_change);
    TSound_Buffer_Id id = 0;
    EXPECT_EQ(s.device.CreateSoundBuffer(d, id), c.expected) << c.what;
    // An id of 0 stands for no buffer, so it must be nonzero exactly when creation succeeded.
    EXPECT_EQ(id != 0, c.expected == DS_OK) << c.what;
  }
  DSBUFFERDESC primary;
  primary.dwFlags = DSBCAPS_PRIMARYBUFFER;
  primary.dwBufferBytes = 100;
  TSound_Buffer_Id id = 0;
  EXPECT_EQ(s.device.CreateSoundBuffer(primary, id), DSERR_INVALIDPARAM) << "primary with bytes";
  // With this switch on, the device refuses the very description that the "3-D mono" row above had
  // accepted, so a caller can be tested against a device without muting at the maximum distance.
  s.device.Refuse_Mute_At_Max_Distance = true;
  DSBUFFERDESC muted;
  muted.dwFlags = DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE;
  muted.dwBufferBytes = 400;
  muted.format = Sound_Test_Format(44100, 16, 1);
  EXPECT_EQ(s.device.CreateSoundBuffer(muted, id), DSERR_INVALIDPARAM);
}

TEST(Sound_Device, Stale_Ids_Are_Refused_And_Never_Reach_The_Slots_New_Buffer) {
  Sound_Started s;
  const TSound_Buffer_Id old_id = s.Tone(DSBCAPS_CTRLVOLUME);
  ASSERT_EQ(s.device.Release(old_id), DS_OK);
  const TSound_Buffer_Id new_id = s.Tone(DSBCAPS_CTRLVOLUME);
  // The low 16 bits of an id pick the slot, and the bits above them change when the slot is used
  // again. That difference is how a call with the old id is told from one meant for the buffer now
  // in the slot.
  EXPECT_EQ(new_id & 0xFFFF, old_id & 0xFFFF) << "the slot is reused";
  EXPECT_NE(new_id, old_id);
  EXPECT_EQ(s.device.SetVolume(old_id, -5000), DSERR_INVALIDCALL);
  EXPECT_EQ(s.device.Play(old_id, 0), DSERR_INVALIDCALL);
  EXPECT_EQ(s.device.Release(old_id), DSERR_INVALIDCALL);
  // Starts at 1, which is not a valid volume, so the check for 0 below proves both that GetVolume
  // wrote its result and that the refused -5000 did not reach the new buffer.
  std::int32_t volume = 1;
  EXPECT_EQ(s.device.GetVolume(new_id, volume), DS_OK);
  EXPECT_EQ(volume, 0);
  EXPECT_EQ(s.device.Live_Buffer_Count(), 1);
  EXPECT_EQ(s.device.SetVolume(0, 0), DSERR_INVALIDCALL);

  // The 3-D interface holds its own reference.
  const TSound_Buffer_Id three_d = s.Tone(DSBCAPS_CTRL3D);
  TSound_Buffer_Id interface_3d = 0;
  ASSERT_EQ(s.device.QueryInterface3DBuffer(three_d, interface_3d), DS_OK);
  EXPECT_EQ(s.device.QueryInterface3DBuffer(new_id, interface_3d), DSERR_NOINTERFACE);
  // The buffer has two references now, one from its creation and one from the query. The first
  // release leaves it alive, so the count stays at 2 together with new_id; the second frees it and
  // the count falls to 1.
  EXPECT_EQ(s.device.Release(three_d), DS_OK);
  EXPECT_EQ(s.device.Live_Buffer_Count(), 2);
  EXPECT_EQ(s.device.Release(three_d), DS_OK);
  EXPECT_EQ(s.device.Live_Buffer_Count(), 1);

  // The last holder of the object takes every buffer with it.
  ASSERT_EQ(s.device.DirectSoundCreate(), DS_OK);
  // The fixture's constructor and the call above make two holders. Giving up the first leaves the
  // remaining buffer in place; giving up the second removes it without a Release of its own.
  s.device.ReleaseDirectSound();
  EXPECT_EQ(s.device.Live_Buffer_Count(), 1);
  s.device.ReleaseDirectSound();
  EXPECT_EQ(s.device.Live_Buffer_Count(), 0);
  EXPECT_FALSE(s.device.Has_DirectSound());
}

TEST(Sound_Device, Locks_Wrap_Into_A_Second_Region_From_The_Start) {
  struct Case {
    std::uint32_t offset, bytes, flags;
    HRESULT expected;
    std::uint32_t at_1, bytes_1, bytes_2;
  };
  // Offsets and sizes are in bytes of a 100-byte buffer. A lock of 40 at 80 gets the 20 bytes up
  // to the end and 20 more from the start, while 40 at 60 ends exactly at the end and needs no
  // second region. The entire-buffer flag overrides the byte count of 0, which is refused without
  // it. An offset equal to the size is already out of range.
  const Case cases[] = {
      {0, 40, 0, DS_OK, 0, 40, 0},
      {80, 40, 0, DS_OK, 80, 20, 20},
      {60, 40, 0, DS_OK, 60, 40, 0},
      {30, 0, DSBLOCK_ENTIREBUFFER, DS_OK, 30, 70, 30},
      {100, 1, 0, DSERR_INVALIDPARAM, 0, 0, 0},
      {0, 101, 0, DSERR_INVALIDPARAM, 0, 0, 0},
      {0, 0, 0, DSERR_INVALIDPARAM, 0, 0, 0},
  };
  Sound_Started s;
  const TSound_Buffer_Id id =
      s.Make(0, Sound_Test_Format(44100, 16, 1), 50, [](std::uint32_t, int) { return 0.0; });
  void *p1, *p2;
  std::uint32_t n1, n2;
  // A lock from offset 0 yields the address of the buffer's first byte, the base against which the
  // loop checks each region.
  ASSERT_EQ(s.device.Lock(id, 0, 0, p1, n1, p2, n2, DSBLOCK_ENTIREBUFFER), DS_OK);
  auto* start = static_cast<std::uint8_t*>(p1);
  for (const Case& c : cases) {
    EXPECT_EQ(s.device.Lock(id, c.offset, c.bytes, p1, n1, p2, n2, c.flags), c.expected)
        << c.offset << "+" << c.bytes;
    if (c.expected != DS_OK) continue;
    EXPECT_EQ(static_cast<std::uint8_t*>(p1), start + c.at_1);
    EXPECT_EQ(n1, c.bytes_1);
    EXPECT_EQ(n2, c.bytes_2);
    // A second region begins at the buffer's first byte; without a wrap its pointer is null.
    EXPECT_EQ(p2, c.bytes_2 ? static_cast<void*>(start) : nullptr);
    EXPECT_EQ(s.device.Unlock(id, p1, n1, p2, n2), DS_OK);
  }
  // 90 + 20 reaches byte 110 of 100, so the unlock is refused for a region that runs past the end.
  EXPECT_EQ(s.device.Unlock(id, start + 90, 20, nullptr, 0), DSERR_INVALIDPARAM);
}

TEST(Sound_Device, Volume_Scales_By_Ten_To_The_Volume_Over_2000) {
  for (const std::int32_t volume : {0, -600, -2000, -10000}) {
    Sound_Started s;
    const TSound_Buffer_Id id = s.Tone(DSBCAPS_CTRLVOLUME);
    ASSERT_EQ(s.device.SetVolume(id, volume), DS_OK);
    ASSERT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
    // Volume counts hundredths of a decibel: -600 gives 10^-0.3, about 0.501, and -2000 gives 0.1.
    // The minimum, -10000, is expected to be full silence and not the 0.00001 the formula would
    // yield.
    const double expected = volume == DSBVOLUME_MIN ? 0 : std::pow(10.0, volume / 2000.0);
    EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, expected, 0.005) << volume;
    EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, expected, 0.005) << volume;
  }
  Sound_Started s;
  const TSound_Buffer_Id id = s.Tone(DSBCAPS_CTRLVOLUME);
  // The valid range is -10000 to 0, so a buffer can be attenuated but not amplified; these two
  // values lie one step outside it.
  EXPECT_EQ(s.device.SetVolume(id, 1), DSERR_INVALIDPARAM);
  EXPECT_EQ(s.device.SetVolume(id, -10001), DSERR_INVALIDPARAM);
  // Pan 0 would be a valid value, but a buffer accepts only the controls its creation flags asked
  // for, and this one asked for volume alone.
  EXPECT_EQ(s.device.SetPan(id, 0), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(s.device.SetFrequency(id, 22050), DSERR_CONTROLUNAVAIL);
}

TEST(Sound_Device, Pan_Lowers_The_Other_Side) {
  struct Case {
    std::int32_t pan;
    double left, right;
  };
  // A pan of 600 lowers one side by 600 hundredths of a decibel: 10^(-600 / 2000) is about 0.501.
  // The side the sound is panned towards stays at full level and is not raised.
  const double minus_six_db = std::pow(10.0, -0.3);
  const Case cases[] = {{0, 1, 1},
                        {DSBPAN_LEFT, 1, 0},
                        {DSBPAN_RIGHT, 0, 1},
                        {-600, 1, minus_six_db},
                        {600, minus_six_db, 1}};
  for (const Case& c : cases) {
    Sound_Started s;
    const TSound_Buffer_Id id = s.Tone(DSBCAPS_CTRLPAN);
    ASSERT_EQ(s.device.SetPan(id, c.pan), DS_OK);
    ASSERT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
    EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, c.left, 0.005) << c.pan;
    EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, c.right, 0.005) << c.pan;
  }
}

TEST(Sound_Device, Eight_And_Sixteen_Bit_Mono_And_Stereo_Play_At_One_Level) {
  for (const std::uint16_t bits : {8, 16}) {
    for (const std::uint16_t channels : {1, 2}) {
      Sound_Started s;
      ASSERT_EQ(s.device.Play(s.Tone(0, bits, channels), DSBPLAY_LOOPING), DS_OK);
      // Mono is expected at full level on both sides, not split between them, and 8-bit samples
      // must be scaled to the same level as 16-bit ones.
      EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, 1.0, 0.01) << bits << " " << channels;
      EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, 1.0, 0.01) << bits << " " << channels;
    }
  }
}

TEST(Sound_Device, Rate_And_Frequency_Set_How_Long_A_Buffer_Plays_And_It_Then_Stops) {
  struct Case {
    std::uint32_t rate, frequency, frames, heard;
  };
  // Output runs at 44,100 Hz, so a buffer is heard for frames * 44100 / playing rate. 1000 frames
  // at 11,025 Hz last 4000 output frames; 4410 frames forced to 88,200 Hz last 2205. A frequency
  // of 0 selects the rate of the buffer's own format.
  const Case cases[] = {{44100, 0, 4410, 4410},
                        {22050, 0, 2205, 4410},
                        {11025, 0, 1000, 4000},
                        {22050, 44100, 2205, 2205},
                        {44100, 88200, 4410, 2205}};
  for (const Case& c : cases) {
    Sound_Started s;
    // The samples are a constant 0.25, so counting nonzero output frames measures how long the
    // buffer sounded. A tone would not do, as its zero crossings would go uncounted.
    const TSound_Buffer_Id id = s.Make(DSBCAPS_CTRLFREQUENCY, Sound_Test_Format(c.rate, 16, 1),
                                       c.frames, [](std::uint32_t, int) { return 0.25; });
    ASSERT_EQ(s.device.SetFrequency(id, c.frequency), DS_OK);
    ASSERT_EQ(s.device.Play(id, 0), DS_OK);
    s.device.Render(10000);
    std::uint32_t heard = 0;
    for (std::uint32_t i = 0; i < 10000; ++i) heard += s.device.Captured[2 * i] != 0;
    EXPECT_EQ(heard, c.heard) << c.rate << " at " << c.frequency;
    // The outputs start at 9 so that a getter that reported success without writing would fail the
    // checks for 0.
    std::uint32_t status = 9, play = 9, write = 9;
    EXPECT_EQ(s.device.GetStatus(id, status), DS_OK);
    EXPECT_EQ(status, 0u) << "it stopped at its end";
    EXPECT_EQ(s.device.GetCurrentPosition(id, play, write), DS_OK);
    EXPECT_EQ(play, 0u);
  }
}

TEST(Sound_Device, Half_Rate_Is_Resampled_Through_The_Midpoints) {
  Sound_Started s;
  const TSound_Buffer_Id id =
      s.Make(0, Sound_Test_Format(22050, 16, 1), 4, [](std::uint32_t i, int) { return i * 0.25; });
  ASSERT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
  s.device.Render(8);
  // Each output frame advances half a source frame, so every second value is the mean of its
  // neighbours: 4096 lies between 0 and 8192. The last value lies between frame 3 and, because the
  // buffer loops, frame 0: (24575 + 0) / 2 is about 12288.
  const std::vector<int> expected = {0, 4096, 8192, 12288, 16384, 20479, 24575, 12288};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(s.device.Captured[2 * i], expected[i], 1) << i;
}

TEST(Sound_Device, A_Looping_Buffer_Wraps_Without_Gap_Or_Repeat) {
  Sound_Started s;
  const auto value = [](std::uint32_t frame, int channel) {
    // Gives every frame and channel its own whole number, from 1 to 9951, so a skipped, repeated
    // or swapped sample is visible. Make multiplies by the same 32767, and at 44,100 Hz and full
    // volume the mixer must hand these numbers back unchanged.
    return (frame * 100 + 1 + channel * 50) / 32767.0;
  };
  const TSound_Buffer_Id id = s.Make(0, Sound_Test_Format(44100, 16, 2), 100, value);
  // Positions are in bytes and a 16-bit stereo frame has 4, so this starts at frame 90. The first
  // wrap then comes after just 10 frames, and 250 frames cross the end three times.
  ASSERT_EQ(s.device.SetCurrentPosition(id, 90 * 4), DS_OK);
  ASSERT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
  s.device.Render(250);
  for (std::uint32_t i = 0; i < 250; ++i) {
    const std::uint32_t frame = (90 + i) % 100;
    ASSERT_EQ(s.device.Captured[2 * i], static_cast<int>(frame * 100 + 1)) << i;
    ASSERT_EQ(s.device.Captured[2 * i + 1], static_cast<int>(frame * 100 + 51)) << i;
  }
  std::uint32_t status = 0, play = 0, write = 0;
  EXPECT_EQ(s.device.GetStatus(id, status), DS_OK);
  EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
  EXPECT_EQ(s.device.GetCurrentPosition(id, play, write), DS_OK);
  // 90 + 250 = 340 frames, which is frame 40 of the ring, or byte 160. The write position leads by
  // 441 frames: 481 % 100 = 81, or byte 324.
  EXPECT_EQ(play, 40u * 4);
  EXPECT_EQ(write, (40u + 441) % 100 * 4) << "10 ms ahead, around the ring";
}

TEST(Sound_Device, Sums_Are_Clipped_To_Sixteen_Bits) {
  struct Case {
    double left, right;
    int expected_left, expected_right;
  };
  // Two buffers of these levels each.
  const Case cases[] = {{0.9, -0.9, 32767, -32768}, {0.4, -0.4, 26214, -26214}};
  for (const Case& c : cases) {
    Sound_Started s;
    for (int n = 0; n < 2; ++n) {
      const TSound_Buffer_Id id =
          s.Make(0, Sound_Test_Format(44100, 16, 2), 10,
                 [&c](std::uint32_t, int channel) { return channel ? c.right : c.left; });
      ASSERT_EQ(s.device.Play(id, 0), DS_OK);
    }
    s.device.Render(1);
    EXPECT_EQ(s.device.Captured[0], c.expected_left);
    EXPECT_EQ(s.device.Captured[1], c.expected_right);
  }
}

// A 3-D tone at (x, 0, z) from a listener at the origin facing +z.
struct Sound_3D_Started : Sound_Started {
  // The listener is reached through the primary buffer, so the constructor must create primary
  // with 3-D control before it can query listener.
  TSound_Buffer_Id primary = 0, listener = 0, buffer = 0;
  explicit Sound_3D_Started(bool mute_at_max) {
    DSBUFFERDESC d;
    d.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
    EXPECT_EQ(device.CreateSoundBuffer(d, primary), DS_OK);
    EXPECT_EQ(device.QueryInterfaceListener(primary, listener), DS_OK);
    buffer = Tone(DSBCAPS_CTRL3D | (mute_at_max ? DSBCAPS_MUTE3DATMAXDISTANCE : 0));
    // With these limits the level is full up to 10 units and then falls as 10 / distance. Past 100
    // units the buffer is silent if it was made with the mute flag, and otherwise stays at the 0.1
    // it had at 100.
    EXPECT_EQ(device.SetMinDistance(buffer, 10, DS3D_IMMEDIATE), DS_OK);
    EXPECT_EQ(device.SetMaxDistance(buffer, 100, DS3D_IMMEDIATE), DS_OK);
    EXPECT_EQ(device.Play(buffer, DSBPLAY_LOOPING), DS_OK);
  }
};

TEST(Sound_Device, A_3D_Buffer_Falls_With_Distance_And_Turns_Away_From_The_Far_Ear) {
  struct Case {
    bool mute;
    float x, z;
    double left, right;
  };
  // At 20 units the level is 10 / 20 = 0.5, at 50 units 0.2. For a source straight to one side the
  // far ear gets 0.3 of the near one: 0.5 * 0.3 = 0.15. Straight behind sounds the same as
  // straight ahead. At exactly 100 units a muting buffer is still audible.
  const Case cases[] = {
      {true, 0, 5, 1, 1},       {true, 0, 20, 0.5, 0.5},   {true, 0, 50, 0.2, 0.2},
      {true, 0, 100, 0.1, 0.1}, {true, 0, 150, 0, 0},      {false, 0, 150, 0.1, 0.1},
      {true, 20, 0, 0.15, 0.5}, {true, -20, 0, 0.5, 0.15}, {true, 0, -20, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    Sound_3D_Started s(c.mute);
    ASSERT_EQ(s.device.SetPosition(s.buffer, c.x, 0, c.z, DS3D_IMMEDIATE), DS_OK);
    EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, c.left, 0.005) << c.x << "," << c.z;
    EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, c.right, 0.005) << c.x << "," << c.z;
  }
  // Turning the listener to face +x puts a source at +z on its left; a
  // roll-off factor of 2 halves the level again at twice the minimum.
  Sound_3D_Started s(true);
  ASSERT_EQ(s.device.SetPosition(s.buffer, 0, 0, 20, DS3D_IMMEDIATE), DS_OK);
  ASSERT_EQ(s.device.Listener_SetOrientation(s.listener, 1, 0, 0, 0, 1, 0, DS3D_IMMEDIATE), DS_OK);
  // The factor scales the distance beyond the minimum: 10 / (10 + 2 * (20 - 10)) = 1/3 for the
  // near ear, and 0.3 of that, 0.1, for the far one.
  ASSERT_EQ(s.device.Listener_SetRolloffFactor(s.listener, 2, DS3D_IMMEDIATE), DS_OK);
  EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, 1.0 / 3, 0.005);
  EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, 0.1, 0.005);
  // Disabling 3-D drops both the distance and the side, so the right ear goes from 0.1 back to
  // full level without the source moving.
  ASSERT_EQ(s.device.SetMode(s.buffer, DS3DMODE_DISABLE, DS3D_IMMEDIATE), DS_OK);
  EXPECT_NEAR(s.Level(1) / Sound_Test_Tone_Level, 1.0, 0.005) << "no 3-D processing";
}

// A tenth of a second at 44,100 Hz, 20 units in front of the listener: how
// many output frames it lasts shows its pitch.
TEST(Sound_Device, Moving_Sources_And_Listeners_Shift_The_Pitch_By_The_Doppler_Factor) {
  struct Case {
    float source_z, listener_z, doppler;
    std::uint32_t mode;
    std::uint32_t heard;  // 4410 / shift
  };
  // A higher pitch uses the buffer up sooner. A source closing at 34.3 against a sound speed of
  // 343 is shifted by 343 / 308.7 = 1.111, and 4410 / 1.111 = 3969 frames. The Doppler factor
  // multiplies the speed, so 2 makes it 68.6. The extreme speed is limited to a shift of 10, hence
  // 441 frames.
  const Case cases[] = {
      {-34.3f, 0, 1, DS3DMODE_NORMAL, 3969},            // source closing: 343 / 308.7
      {34.3f, 0, 1, DS3DMODE_NORMAL, 4851},             // source leaving: 343 / 377.3
      {0, 34.3f, 1, DS3DMODE_NORMAL, 4009},             // listener closing: 377.3 / 343
      {-34.3f, 0, 2, DS3DMODE_NORMAL, 3528},            // twice the factor: 343 / 274.4
      {-34.3f, 0, 0, DS3DMODE_NORMAL, 4410},            // no Doppler
      {-34.3f, 34.3f, 1, DS3DMODE_HEADRELATIVE, 3969},  // the listener's own speed is not heard
      {-1e6f, 0, 1, DS3DMODE_NORMAL, 441},              // held below the speed of sound
      {-34.3f, 0, 1, DS3DMODE_DISABLE, 4410},
  };
  for (const Case& c : cases) {
    Sound_Started s;
    DSBUFFERDESC d;
    d.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
    TSound_Buffer_Id primary = 0, listener = 0;
    ASSERT_EQ(s.device.CreateSoundBuffer(d, primary), DS_OK);
    ASSERT_EQ(s.device.QueryInterfaceListener(primary, listener), DS_OK);
    const TSound_Buffer_Id id = s.Make(DSBCAPS_CTRL3D, Sound_Test_Format(44100, 16, 1), 4410,
                                       [](std::uint32_t, int) { return 0.25; });
    // The source at 20 units is well inside this minimum distance, so its level stays full and the
    // count of nonzero frames depends on pitch alone.
    ASSERT_EQ(s.device.SetMinDistance(id, 100, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.SetMode(id, c.mode, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.SetPosition(id, 0, 0, 20, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.SetVelocity(id, 0, 0, c.source_z, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.Listener_SetVelocity(listener, 0, 0, c.listener_z, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.Listener_SetDopplerFactor(listener, c.doppler, DS3D_IMMEDIATE), DS_OK);
    ASSERT_EQ(s.device.Play(id, 0), DS_OK);
    // Longer than the slowest case, 4851 frames, so each buffer runs to its end within the
    // capture.
    s.device.Render(6000);
    std::uint32_t heard = 0;
    for (std::uint32_t i = 0; i < 6000; ++i) heard += s.device.Captured[2 * i] != 0;
    // One frame of tolerance covers shifts that do not divide evenly, such as 4410 * 343 / 377.3 =
    // 4009.09.
    EXPECT_NEAR(heard, c.heard, 1) << c.source_z << " " << c.listener_z << " " << c.mode;
  }
}

TEST(Sound_Device, Deferred_3D_Settings_Apply_Only_At_The_Listeners_Commit) {
  Sound_3D_Started s(true);
  ASSERT_EQ(s.device.SetPosition(s.buffer, 0, 0, 500, DS3D_DEFERRED), DS_OK);
  ASSERT_EQ(s.device.SetMinDistance(s.buffer, 2, DS3D_DEFERRED), DS_OK);
  ASSERT_EQ(s.device.Listener_SetPosition(s.listener, 0, 0, 400, DS3D_DEFERRED), DS_OK);
  // Still at full level, because the settings in force keep source and listener both at the
  // origin. Had the position taken effect, the source would be beyond its maximum distance of 100
  // and silent.
  EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, 1.0, 0.005);
  DS3DBUFFER settings;
  ASSERT_EQ(s.device.GetAllParameters(s.buffer, settings), DS_OK);
  // The getter reports the settings in force, not the pending ones, until the commit.
  EXPECT_EQ(settings.vPosition.z, 0);
  EXPECT_EQ(settings.flMinDistance, 10);
  // One commit on the listener applies the pending settings of the buffer as well as its own. The
  // source at 500 and the listener at 400 are then 100 apart, and the new minimum of 2 gives 2 /
  // 100.
  ASSERT_EQ(s.device.Listener_CommitDeferredSettings(s.listener), DS_OK);
  ASSERT_EQ(s.device.GetAllParameters(s.buffer, settings), DS_OK);
  EXPECT_EQ(settings.vPosition.z, 500);
  EXPECT_EQ(settings.flMinDistance, 2);
  EXPECT_NEAR(s.Level(0) / Sound_Test_Tone_Level, 2.0 / 100, 0.005) << "100 from the listener";
  DS3DLISTENER all;
  ASSERT_EQ(s.device.Listener_GetAllParameters(s.listener, all), DS_OK);
  EXPECT_EQ(all.vPosition.z, 400);
  all.vOrientFront = {0, 0, -1};
  ASSERT_EQ(s.device.Listener_SetAllParameters(s.listener, all, DS3D_DEFERRED), DS_OK);
  ASSERT_EQ(s.device.Listener_GetAllParameters(s.listener, all), DS_OK);
  // The deferred structure has not been committed, so the listener still faces +z.
  EXPECT_EQ(all.vOrientFront.z, 1);
  // The last argument has to be DS3D_IMMEDIATE or DS3D_DEFERRED; 2 is neither. The next call fails
  // for another reason: the id names a sound buffer, which has no listener interface.
  EXPECT_EQ(s.device.SetPosition(s.buffer, 0, 0, 0, 2), DSERR_INVALIDPARAM);
  EXPECT_EQ(s.device.Listener_SetPosition(s.buffer, 0, 0, 0, 0), DSERR_NOINTERFACE);
}

TEST(Sound_Device, Lost_Buffers_Refuse_Lock_And_Play_Until_Restored) {
  Sound_Started s;
  const TSound_Buffer_Id id = s.Tone(0);
  ASSERT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
  s.device.Lose_Buffers();
  std::uint32_t status = 0;
  EXPECT_EQ(s.device.GetStatus(id, status), DS_OK);
  // Losing the buffer also ends its playback: the looping and playing bits are gone and the lost
  // bit stands alone.
  EXPECT_EQ(status, DSBSTATUS_BUFFERLOST);
  void *p1, *p2;
  std::uint32_t n1, n2;
  EXPECT_EQ(s.device.Lock(id, 0, 4, p1, n1, p2, n2, 0), DSERR_BUFFERLOST);
  EXPECT_EQ(s.device.Play(id, 0), DSERR_BUFFERLOST);
  // Restoring makes the memory usable again but does not bring back the samples, so a caller has
  // to write them again before the buffer is heard.
  EXPECT_EQ(s.device.Restore(id), DS_OK);
  EXPECT_EQ(s.device.Play(id, DSBPLAY_LOOPING), DS_OK);
  EXPECT_EQ(s.Level(0), 0) << "restored memory is silence";
}

TEST(Sound_Device, The_Primary_Format_Needs_Priority_And_A_Readable_Format) {
  // Uses a bare device because Sound_Started already sets priority level, and the refusal at
  // normal level has to be seen first.
  TSound_Capture_Device device;
  ASSERT_EQ(device.DirectSoundCreate(), DS_OK);
  ASSERT_EQ(device.SetCooperativeLevel(DSSCL_NORMAL), DS_OK);
  DSBUFFERDESC d;
  d.dwFlags = DSBCAPS_PRIMARYBUFFER;
  TSound_Buffer_Id primary = 0;
  ASSERT_EQ(device.CreateSoundBuffer(d, primary), DS_OK);
  const WAVEFORMATEX mono = Sound_Test_Format(44100, 16, 1);
  // The same format is accepted further down once the level is raised, so this refusal is about
  // the cooperative level and not the format.
  EXPECT_EQ(device.SetFormat(primary, mono), DSERR_PRIOLEVELNEEDED);
  ASSERT_EQ(device.SetCooperativeLevel(DSSCL_PRIORITY), DS_OK);
  EXPECT_EQ(device.SetFormat(primary, Sound_Test_Format(44100, 12, 1)), DSERR_BADFORMAT);
  EXPECT_EQ(device.SetFormat(primary, mono), DS_OK);
  WAVEFORMATEX read;
  ASSERT_EQ(device.GetFormat(primary, read), DS_OK);
  EXPECT_EQ(read.nChannels, 1);
  EXPECT_EQ(read.nAvgBytesPerSec, 88200u);
  void *p1, *p2;
  std::uint32_t n1, n2;
  // The primary buffer can be given a format but its memory cannot be locked.
  EXPECT_EQ(device.Lock(primary, 0, 4, p1, n1, p2, n2, 0), DSERR_INVALIDCALL);
  TSound_Buffer_Id listener = 0;
  EXPECT_EQ(device.QueryInterfaceListener(primary, listener), DSERR_NOINTERFACE)
      << "a primary without 3-D control has no listener";
}

TEST(Sound_Device, SDL_Audio_Opens_On_The_Dummy_Driver_Or_Fails_With_A_Reason) {
  // The driver choice must be in the environment before the device is made. It is removed straight
  // afterwards so that later tests in this process do not inherit it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string failure;
  auto device = Make_SDL_Sound_Device(failure);
  unsetenv("SDL_AUDIODRIVER");
  // A machine where SDL cannot open audio still passes, provided the maker explains the failure in
  // the string.
  if (!device) {
    EXPECT_FALSE(failure.empty());
    return;
  }
  ASSERT_EQ(device->DirectSoundCreate(), DS_OK);
  DSBUFFERDESC d;
  d.dwBufferBytes = 4410;
  d.format = Sound_Test_Format(22050, 8, 1);
  TSound_Buffer_Id id = 0;
  ASSERT_EQ(device->CreateSoundBuffer(d, id), DS_OK);
  EXPECT_EQ(device->Play(id, DSBPLAY_LOOPING), DS_OK);
  // The buffer is still looping here; releasing the last holder must take it away even while it
  // plays.
  device->ReleaseDirectSound();
  EXPECT_EQ(device->Live_Buffer_Count(), 0);
}

// SDL's device list starts with the default device; looking on ALSA with no
// card (or with one) writes nothing to standard error.
TEST(Sound_Device, The_Device_List_Starts_With_The_Default_And_ALSA_Stays_Quiet) {
  // Empties stderr's buffer while descriptor 2 still points at its old target, so earlier text
  // cannot end up in the capture.
  std::fflush(stderr);
  // mkstemp replaces the X characters in place, so the name has to be a writable array. The same
  // array later gives unlink the real file name.
  char name[] = "/tmp/sound_stderr_XXXXXX";
  const int capture = mkstemp(name);
  ASSERT_GE(capture, 0);
  const int saved = dup(2);
  // Redirects the descriptor itself, which also catches libraries that write to descriptor 2
  // without going through this program's stderr stream. The copy in saved is what allows it to be
  // put back.
  dup2(capture, 2);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const std::vector<TSound_Device_Entry> devices = SDL_Sound_Devices();
  std::string failure;
  auto device = Make_SDL_Sound_Device(failure);
  // Destroys the device while the redirection is still in force, so anything printed on closing is
  // captured too.
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
  // Must come before the descriptor is put back, or text still held in the buffer would go to the
  // real standard error and be missed.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  // pread starts at offset 0 regardless of the file position, which any captured writes have moved
  // forward. A failed read returns -1, and the clamp to 0 keeps that from becoming a huge size in
  // resize.
  std::string written(4096, '\0');
  written.resize(
      static_cast<std::size_t>(std::max<ssize_t>(pread(capture, written.data(), 4096, 0), 0)));
  close(capture);
  unlink(name);
  EXPECT_EQ(written, "");
  if (!devices.empty()) {
    EXPECT_EQ(devices.front().Identifier, "") << "the default comes first";
  }
}

}  // namespace
