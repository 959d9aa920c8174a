// The shipped sound content through the sound layer: the effects data file
// loads cleanly, every numbered effect is in it and its wave loads on the
// device, and every music track decodes and streams.
#include <filesystem>

#include "Sound_Test_World.h"

namespace {

class Sound_Content_Test : public Sound_Test_World {
 protected:
  void SetUp() override {
    Sound_Test_World::SetUp();
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
  }
};

TEST_F(Sound_Content_Test, Every_Numbered_Effect_Is_Listed_And_Its_Wave_Loads) {
  Sound_Intialize_Sound_System();
  ASSERT_TRUE(DXSound);
  ASSERT_TRUE(Load_All_Sound_Effects());
  for (int n = 1; n <= 39; ++n) {
    const std::string name = Sound_Effect_Name(n);
    if (n >= 6 && n <= 8) {
      EXPECT_EQ(name, "");
      continue;
    }
    const int effect = Master_Sound_List->Find_Effect(name);
    ASSERT_GT(effect, 0) << n << " " << name;
    const TSound_Effect& fx = Master_Sound_List->Get_Effect(effect);
    const int slot = Master_Sound_List->Get_Buffer_For_Sound_Effect(fx.File, fx.Is_3D);
    EXPECT_NE(Master_Sound_List->Get_Slot_Buffer(slot), 0u) << fx.File;
  }
}

TEST_F(Sound_Content_Test, Every_Music_Track_Decodes_And_Streams) {
  TDSMixer mixer(device);
  TDSMixerChannel channel(mixer);
  int tracks = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(OVX_RUN_DIR) + "/music")) {
    const std::string file = entry.path().string();
    ASSERT_NO_THROW(channel.SetFileName(file)) << file;
    EXPECT_GT(channel.Length(), 1000) << file;
    channel.SetLoop(true);
    channel.Play();
    device->Render(4410);
    EXPECT_EQ(channel.State(), 1) << file;
    ++tracks;
  }
  EXPECT_GT(tracks, 0);
}

}  // namespace
