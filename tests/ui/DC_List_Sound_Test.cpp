// What a list's clicks sound like, on a capture device with the shipped
// effects: a left click that selects and any right click on an item play
// effect 14; a click callback, an unselectable item, an empty row and a
// double click stay silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_List.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Sound_Device.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_List.h"

namespace DC_List_Sound_Test {

// Plays the list's clicks into an in-memory capture device and compares the mixed samples exactly
// with a reference recording of the click effect. SetUp builds paths, strings and settings first,
// then installs the device, starts the sound system and loads the effects. Each case drains what
// still sounds, sends mouse events through the root control and renders six blocks, which must
// equal the reference or a silence of the same length.
struct Sounding_List : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDC_List list{nullptr, nullptr};
  // Borrowed pointer: SetUp moves the owning one into Set_Sound_Backend, so this is not to be used
  // once TearDown has replaced the backend.
  TSound_Capture_Device* device = nullptr;
  std::string saved_root;

  void SetUp() override {
    saved_root = Game_Root_Folder;
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
    Game_Settings = std::make_unique<TGame_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    auto capture = std::make_unique<TSound_Capture_Device>();
    device = capture.get();
    Set_Sound_Backend(std::move(capture));
    Sound_Intialize_Sound_System();
    ASSERT_TRUE(Load_All_Sound_Effects());
    Set_Sound_Active(true);
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    list.Set_Name_And_Bounds("Loud List", 100, 100, 300, 200);
    list.Set_Visible(true);
    root.Add_Child_Control(&list);
    // Rows are 20 high from y 100, so item 2 covers 120 to 140, item 3 covers 140 to 160 and the
    // note 180 to 200. The y values of the cases rely on this.
    for (int i = 1; i <= 4; ++i) list.Add_Item("Item " + std::to_string(i), "", 20);
    list.Add_Unselectable_Item("Note", "", 20);
  }
  void TearDown() override {
    Sound_Free_Sound_System();
    Set_Sound_Active(false);
    Set_Sound_Backend(nullptr);
    Machine_Options.reset();
    Game_Settings.reset();
    Main_Strings.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
  }
  // Lets whatever still plays run out.
  void Drain() {
    // A block of nothing but zeros counts as the end of playback. The limit keeps a sound that
    // does not end from hanging the test.
    for (int frame = 0; frame < 1000; ++frame) {
      device->Captured.clear();
      Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0});
      device->Render(441);
      if (std::all_of(device->Captured.begin(), device->Captured.end(),
                      [](std::int16_t v) { return v == 0; }))
        return;
    }
  }
  // What the device mixes over the next frames.
  std::vector<std::int16_t> Captured_Frames() {
    device->Captured.clear();
    for (int frame = 0; frame < 6; ++frame) {
      Set_3D_Sound_Listener({0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0});
      device->Render(441);
    }
    return {device->Captured.begin(), device->Captured.end()};
  }
};

TEST_F(Sounding_List, SelectingAndRightClicksPlayEffect14AndNothingElseSounds) {
  Play_Sound_Effect(TDC_List::Click_Sound, 0);
  const std::vector<std::int16_t> effect = Captured_Frames();
  ASSERT_FALSE(effect.empty());
  // An all-zero reference would equal the silence, and the cases could not tell a click that
  // sounds from one that does not.
  ASSERT_NE(*std::max_element(effect.begin(), effect.end()), 0);
  const std::vector<std::int16_t> silence(effect.size(), 0);
  struct Case {
    const char* what;
    int button, y;
    bool with_click_callback, double_click, sounds;
  };
  const Case cases[] = {
      {"left on an item", 0, 125, false, false, true},
      {"right on an item", 1, 145, false, false, true},
      {"left on the unselectable note", 0, 185, false, false, false},
      {"right on the unselectable note", 1, 185, false, false, true},
      {"left below the items", 0, 250, false, false, false},
      {"left with a click callback", 0, 125, true, false, false},
      {"a double click", 0, 125, false, true, false},
  };
  for (const Case& c : cases) {
    Drain();
    // The cases share one list, so a callback set by the case before would still be in force here.
    list.f_on_click = nullptr;
    if (c.with_click_callback)
      list.f_on_click = [](const std::string&, int, const std::string&, const std::string&) {};
    if (c.double_click) {
      // The double click goes out alone, without a press or release, so a single click's sound
      // cannot be mistaken for its own.
      root.MouseDblClick(150, c.y);
    } else {
      root.MouseDown(c.button, 0, 150, c.y);
      root.MouseUp(c.button, 0, 150, c.y, false);
    }
    EXPECT_EQ(Captured_Frames(), c.sounds ? effect : silence) << c.what;
  }
}

}  // namespace DC_List_Sound_Test
