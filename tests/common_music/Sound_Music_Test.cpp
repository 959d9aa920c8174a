// The music player: the volume curve, the command queue's pace and fades,
// the switches, and a track that cannot be decoded between two good ones.
#include "Sound_Test_World.h"

namespace {

// Music_Volume and Music_Elapsed are globals that the base fixture does not reset, so they are
// cleared here, before the player is set up. Otherwise the step counts below would depend on the
// test that ran before.
class Sound_Music_Test : public Sound_Test_World {
 protected:
  void SetUp() override {
    Sound_Test_World::SetUp();
    Music_Volume = 0;
    Music_Elapsed = 0;
    // The second letter picks the format: 'n' in one.wav gives WAVE, 'w' in two.flac gives FLAC.
    // Both hold one second of the stereo ramp.
    for (const char* name : {"one.wav", "two.flac"})
      ASSERT_TRUE(Write_Test_Sound(
          folder.File(std::string("music/") + name), 44100, 2, 44100, Test_Ramp_Sample,
          name[1] == 'n' ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    Write_Test_Bytes(folder.File("music/bad.ogg"), std::string(5000, 'q'));
    Sound_Music_Init();
  }
  // Frames of 150 ms until the test holds (at most 100); their number.
  template <class T>
  int Frames_Until(T&& holds) {
    // The test is checked before each frame, so 0 means it held already; -1 means that 101 checks
    // failed.
    for (int n = 0; n <= 100; ++n) {
      if (holds()) return n;
      Sound_Music_Fade_Music_If_Needed(150);
    }
    return -1;
  }
  int Frames_Until_Queue_Empty() {
    return Frames_Until([] { return Music_Commands->empty(); });
  }
  std::int32_t Channel_Volume() const {
    // DirectSound volumes run from -10000 to 0, so a 1 coming back shows that the device never
    // filled it in.
    std::int32_t volume = 1;
    device->GetVolume(Music_Channel->Buffer(), volume);
    return volume;
  }
};

TEST_F(Sound_Music_Test, Volume_Curve) {
  // The curve is three straight pieces: 350 a step up to 20, 50 a step up to 60 and 25 a step up
  // to 100. So 1 gives -10000 + 350 = -9650 and 61 gives -1000 + 25 = -975. Values outside 0 to
  // 100 are clamped.
  struct Case {
    int volume;
    std::int32_t hundredths;
  } cases[] = {{-5, -10000}, {0, -10000}, {1, -9650},  {20, -3000}, {21, -2950},
               {40, -2000},  {50, -1500}, {60, -1000}, {61, -975},  {80, -500},
               {90, -250},   {100, 0},    {120, 0}};
  for (const Case& c : cases) EXPECT_EQ(Music_Volume_Curve(c.volume), c.hundredths) << c.volume;
}

TEST_F(Sound_Music_Test, One_Step_Only_After_More_Than_100_ms) {
  Sound_Stop_Music();
  ASSERT_EQ(Music_Volume, 80);
  // Elapsed time adds up over frames: 40 + 40 = 80 is not enough, and the third call reaches 120
  // and takes one step of 10.
  Sound_Music_Fade_Music_If_Needed(40);
  Sound_Music_Fade_Music_If_Needed(40);
  EXPECT_EQ(Music_Volume, 80);
  Sound_Music_Fade_Music_If_Needed(40);
  EXPECT_EQ(Music_Volume, 70);
  Sound_Music_Fade_Music_If_Needed(500);  // a long frame is still one step
  EXPECT_EQ(Music_Volume, 60);
}

TEST_F(Sound_Music_Test, A_Fade_In_Stops_At_The_Last_Step_Below_The_Users_Volume) {
  // Steps of 10 from 0 reach 70; one more would give 80, above 75, so the eighth frame only ends
  // the command.
  Machine_Options->Music_Volume = 75;
  Music_Commands->push_back({Music_Fade_In, ""});
  EXPECT_EQ(Frames_Until_Queue_Empty(), 8);  // seven steps and the one that ends it
  EXPECT_EQ(Music_Volume, 70);
}

TEST_F(Sound_Music_Test, The_Switches) {
  Game_Settings->Music_On = false;
  Sound_Start_Music("one.wav");
  Sound_Stop_Music();
  EXPECT_TRUE(Music_Commands->empty());
  Game_Settings->Music_On = true;
  // The user's own switch blocks starting but not stopping, so a track already playing can still
  // be faded out. The game's switch blocks both.
  Machine_Options->Music_On = false;
  Sound_Start_Music("one.wav");
  EXPECT_TRUE(Music_Commands->empty());
  Sound_Stop_Music();
  ASSERT_EQ(Music_Commands->size(), 2u);
  EXPECT_EQ((*Music_Commands)[0].Command, Music_Fade_Out);
  EXPECT_EQ((*Music_Commands)[1].Command, Music_Stop);
}

TEST_F(Sound_Music_Test, A_Change_Of_Track_Fades_Out_Switches_And_Fades_In) {
  Sound_Game_Start_Music("one.wav");
  EXPECT_EQ(Frames_Until([] { return Sound_Music_Is_Song_Playing("one.wav"); }), 1);
  EXPECT_FALSE(Sound_Music_Is_Song_Playing("ONE.wav"));
  EXPECT_EQ(Frames_Until_Queue_Empty(), 1);  // 80 was set: the fade in ends at its first step
  Sound_Start_Music("two.flac");
  // Eight steps down from 80, one that ends the fade, one that switches.
  EXPECT_EQ(Frames_Until([] { return Sound_Music_Is_Song_Playing("two.flac"); }), 10);
  EXPECT_EQ(Music_Volume, 0);
  EXPECT_EQ(Channel_Volume(), -10000);
  // Eight steps up from 0 to 80, then one frame that ends the fade.
  EXPECT_EQ(Frames_Until_Queue_Empty(), 9);
  EXPECT_EQ(Music_Volume, 80);
  EXPECT_EQ(Channel_Volume(), -500);
  Sound_Stop_Music();
  // Eight steps down, one frame that ends the fade and one that carries out the stop.
  EXPECT_EQ(Frames_Until_Queue_Empty(), 10);
  EXPECT_FALSE(Sound_Music_Is_Music_Playing());
  EXPECT_EQ(Current_Music_Track, "");
}

TEST_F(Sound_Music_Test, A_Track_That_Cannot_Be_Decoded_Is_Skipped_And_The_Next_Plays) {
  // At volume 100 the curve gives 0, no attenuation, so the samples compared at the end come
  // through unchanged.
  Machine_Options->Music_Volume = 100;
  Sound_Game_Start_Music("one.wav");
  Frames_Until_Queue_Empty();
  ASSERT_TRUE(Sound_Music_Is_Song_Playing("one.wav"));
  Sound_Start_Music("bad.ogg");
  EXPECT_NO_THROW(Frames_Until_Queue_Empty());
  EXPECT_FALSE(Sound_Music_Is_Music_Playing());
  Sound_Start_Music("two.flac");
  Frames_Until_Queue_Empty();
  ASSERT_TRUE(Sound_Music_Is_Song_Playing("two.flac"));
  // The device mixes only in Render, so the fade-in frames used up none of the track and the first
  // sample captured is its frame 0.
  device->Captured.clear();
  device->Render(1000);
  // The capture is interleaved stereo, so index 2 * f is the left channel; frame 0 must read 1 and
  // frame 999 must read 1000.
  for (std::int64_t f = 0; f < 1000; ++f)
    ASSERT_EQ(device->Captured[static_cast<std::size_t>(2 * f)], Test_Ramp_Sample(f, 0)) << f;
}

}  // namespace
