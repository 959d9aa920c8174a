// A program folder of its own for the sound tests: the shipped string table
// with our own sound keys and effect names over it, game settings and
// machine options at their defaults, and a capture sound device that mixes
// only when a test asks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Sound_Test_Files.h"
#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_List.h"
#include "common_music/Sound_Main.h"
#include "common_music/Sound_Music.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

class Sound_Test_World : public ::testing::Test {
 protected:
  Sound_Test_Folder folder;
  TSound_Capture_Device* device = nullptr;

  void SetUp() override {
    for (const char* sub : {"sounds", "music", "data", "Backup"})
      std::filesystem::create_directories(folder.File(sub));
    Game_Root_Folder = folder.path + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
    const char* keys[] = {"Name", "File", "Min Distance", "Max Distance", "Count", "3D"};
    for (int n = 1; n <= 6; ++n) Main_Strings->Add_Section_Text(Sec::Sound_List, n, keys[n - 1]);
    for (int n = 1; n <= 39; ++n)
      Main_Strings->Add_Section_Text(Sec::Sound_Main, n, "fx" + std::to_string(n));
    Game_Settings = std::make_unique<TGame_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    auto capture = std::make_unique<TSound_Capture_Device>();
    device = capture.get();
    Set_Sound_Backend(std::move(capture));
  }

  void TearDown() override {
    Sound_Free_Sound_System();
    Set_Sound_Active(false);
    Listener_Position = {};
    Set_Sound_Backend(nullptr);
    Debug_Flags.fill(false);
    Machine_Options.reset();
    Game_Settings.reset();
    Main_Strings.reset();
    Path_Settings.reset();
    Game_Root_Folder.clear();
  }

  // A mono 16-bit 44,100 Hz wave of the given length at one level.
  void Write_Wave(const std::string& name, std::int64_t frames, short level = 8000) {
    ASSERT_TRUE(Write_Test_Sound(folder.File("sounds/" + name), 44100, 1, frames,
                                 [level](std::int64_t, int) { return level; }));
  }
  void Write_Data_File(const std::string& records) {
    std::ofstream(folder.File("data/SoundEffects.txt")) << "*BEGIN*\n// Test sounds\n\n"
                                                        << records << "*END*\n\n";
  }
  // One record of the data file.
  static std::string Record(const std::string& name, const std::string& file, int min_distance,
                            int max_distance, bool is_3d, int count = 1) {
    return "Name := " + name + "\nFile := " + file +
           "\nMin Distance := " + std::to_string(min_distance) +
           "\nMax Distance := " + std::to_string(max_distance) +
           "\nCount := " + std::to_string(count) + "\n3D := " + (is_3d ? "True" : "False") + "\n\n";
  }
  // Starts the sound system over the capture device and loads the effects.
  void Start_Sound() {
    Sound_Intialize_Sound_System();
    ASSERT_TRUE(Load_All_Sound_Effects());
    Set_Sound_Active(true);
  }
  void Frame() { Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}); }
  // The root mean square of one channel (0 left, 1 right) of what the device
  // mixed from sample frame `from` on.
  double Level(int channel, std::size_t from = 0) const {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = from * 2 + static_cast<std::size_t>(channel); i < device->Captured.size();
         i += 2, ++n)
      sum += double(device->Captured[i]) * device->Captured[i];
    return n ? std::sqrt(sum / double(n)) : 0;
  }
  std::string Debug_Log_Text() const {
    std::ifstream in(folder.File("Backup/OVXGame_Log.txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
