// The game options dialog over the shipped content: boxes filled from the
// settings store on every opening, values no box stands for, the sound and
// music boxes with the music started, restarted or stopped, and Esc storing
// like the button.
#include <gtest/gtest.h>

#include "common_music/Sound_Music.h"
#include "core/MachineOptions.h"
#include "gamedata/Datafile_GameSettings.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/setup/DC_Dlg_Game_Options.h"

namespace {

using TGame_Options_Dialog = TDC_Dlg_Game_Options;

// Opens the game options dialog with null arguments, checks boxes by group and box number, and
// compares what is then saved. Three places hold data: the global Machine_Options in memory, the
// saved store, and a queue that records music commands. SetUp saves default options, so a test
// starts from a known store. Tests change the store, open a dialog, leave it by button or Esc, and
// load the store afresh to see the outcome.
class Game_Options_Dialog : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    *Machine_Options = TMachine_Options();
    Machine_Options->Reset_Key_Bindings(true);
    ASSERT_TRUE(Machine_Options->Save());
    // While this vector exists the music commands collect in it, where the tests can read them.
    // TearDown removes it again.
    Music_Commands = std::make_unique<std::vector<TMusic_Queued_Command>>();
    ASSERT_TRUE(Game_Settings && Game_Settings->Music_On);
  }
  void TearDown() override { Music_Commands.reset(); }
  // Changes the options in memory and saves them, so both agree when the dialog opens.
  static void Store(void (*change)(TMachine_Options&)) {
    change(*Machine_Options);
    ASSERT_TRUE(Machine_Options->Save());
  }
  // Loads into a separate object, so the result shows what was saved and not what the global holds
  // in memory.
  static TMachine_Options Stored() {
    TMachine_Options stored;
    stored.Load();
    return stored;
  }
  // What the music player was told: "" nothing, "play" or "stop".
  static std::string Music_Told() {
    // Later commands overwrite earlier ones, so the last play or stop counts. A play without a
    // track gives "play nothing", which no case expects.
    std::string told;
    for (const TMusic_Queued_Command& c : *Music_Commands) {
      if (c.Command == Music_Play) told = c.Track.empty() ? "play nothing" : "play";
      if (c.Command == Music_Stop) told = "stop";
    }
    return told;
  }
};

TEST_F(Game_Options_Dialog, MusicStartsAndStopsOnlyWhenItsSettingChanges) {
  struct TCase {
    std::uint8_t Volume;
    bool On;
    std::int32_t Box;
    const char* Told;
    std::uint8_t Volume_After;
    bool On_After;
  };
  // A command is sent when the volume or the on flag changes. Box 47 means off, and 49, 51 and 52
  // stand for 40, 80 and 100. So 80 on with box 51 sends nothing, 0 on with box 47 still sends
  // stop because the flag changes, and 40 off with box 47 sends stop because the volume drops to
  // 0.
  const TCase cases[] = {
      {80, true, 51, "", 80, true},      {80, true, 47, "stop", 0, false},
      {80, false, 51, "play", 80, true}, {80, true, 49, "play", 40, true},
      {0, true, 47, "stop", 0, false},   {0, false, 47, "", 0, false},
      {40, false, 47, "stop", 0, false}, {100, false, 52, "play", 100, true},
  };
  for (const TCase& c : cases) {
    Machine_Options->Music_Volume = c.Volume;
    Machine_Options->Music_On = c.On;
    ASSERT_TRUE(Machine_Options->Save());
    // Drops the commands of the previous case, so that those read below come from this dialog.
    Music_Commands->clear();
    TGame_Options_Dialog dialog(nullptr, nullptr);
    dialog.Options_List().Set_Option_Checked(TGame_Options_Dialog::Music_Group, c.Box, true);
    dialog.Button_Clicked(TGame_Options_Dialog::Button_Name);
    const std::string at =
        std::to_string(c.Volume) + (c.On ? " on, box " : " off, box ") + std::to_string(c.Box);
    EXPECT_EQ(Music_Told(), c.Told) << at;
    EXPECT_EQ(Stored().Music_Volume, c.Volume_After) << at;
    EXPECT_EQ(Stored().Music_On, c.On_After) << at;
  }
}

TEST_F(Game_Options_Dialog, AValueNoBoxStandsForShowsNoBoxAndIsKept) {
  Store([](TMachine_Options& o) {
    o.Autosave_Interval = 4;
    o.Help_Delay = 750;
  });
  TGame_Options_Dialog dialog(nullptr, nullptr);
  // Get_Checked_Option gives 0 when no box of the group is checked.
  EXPECT_EQ(dialog.Options_List().Get_Checked_Option(7), 0);
  EXPECT_EQ(dialog.Options_List().Get_Checked_Option(12), 0);
  std::uint16_t esc = 27;
  EXPECT_TRUE(dialog.Handle_Key_Down(esc, 0));
  EXPECT_EQ(Stored().Autosave_Interval, 4);
  EXPECT_EQ(Stored().Help_Delay, 750);
}

TEST_F(Game_Options_Dialog, SoundSwitchedOffShowsOffAndItsVolumeAndStoresOff) {
  Store([](TMachine_Options& o) {
    o.Sound_Volume = 40;
    o.Sound_On = false;
  });
  TGame_Options_Dialog dialog(nullptr, nullptr);
  const TDC_Option_List& list = dialog.Options_List();
  // Two boxes of one group are checked at once here: 47 for off and 49 for the volume of 40.
  EXPECT_TRUE(list.Option_Is_Checked(TGame_Options_Dialog::Sound_Group, 47));
  EXPECT_TRUE(list.Option_Is_Checked(TGame_Options_Dialog::Sound_Group, 49));
  EXPECT_FALSE(list.Option_Is_Checked(TGame_Options_Dialog::Sound_Group, 52));
  dialog.Button_Clicked(TGame_Options_Dialog::Button_Name);
  // Off wins over the volume box when storing, so the 40 is replaced by 0.
  EXPECT_EQ(Stored().Sound_Volume, 0);
  EXPECT_FALSE(Stored().Sound_On);
  EXPECT_EQ(Music_Told(), "");
}

TEST_F(Game_Options_Dialog, EscStoresEveryGroupLikeTheButton) {
  for (const bool by_esc : {false, true}) {
    // Puts the defaults back in each pass, so the second cannot succeed on values the first one
    // stored.
    Store([](TMachine_Options& o) { o = TMachine_Options(); });
    TGame_Options_Dialog dialog(nullptr, nullptr);
    TDC_Option_List& list = dialog.Options_List();
    list.Set_Option_Checked(1, 5, true);
    const std::pair<std::int32_t, std::int32_t> boxes[] = {{2, 48},  {4, 56},  {5, 17},  {6, 15},
                                                           {7, 24},  {8, 27},  {9, 29},  {12, 61},
                                                           {10, 55}, {11, 43}, {13, 15}, {14, 17}};
    for (const auto& [group, box] : boxes) list.Set_Option_Checked(group, box, true);
    // Group 15 allows several checked boxes. A box number less 64 is the index in List_Detail, so
    // 67 clears entry 3 and 75 clears entry 11; entries 1 and 10 are read below to show that
    // others stay on.
    list.Set_Option_Checked(15, 67, false);
    list.Set_Option_Checked(15, 75, false);
    std::uint16_t key = 27;
    if (by_esc)
      EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
    else
      dialog.Button_Clicked("tdc_dlg_game_options.BUTTON 1");
    EXPECT_TRUE(dialog.f_kill_object);
    const TMachine_Options s = Stored();
    EXPECT_TRUE(s.Show_Frame_Rate);
    EXPECT_EQ(s.Sound_Volume, 20);
    EXPECT_TRUE(s.Sound_On);
    EXPECT_EQ(s.Ship_Move_Speed, 4);
    EXPECT_EQ(s.System_Edge_Scroll_Speed, 3);
    EXPECT_EQ(s.Combat_Edge_Scroll_Speed, 1);
    EXPECT_EQ(s.Autosave_Interval, 10);
    EXPECT_EQ(s.Setup_Detail_Mode, 2);
    EXPECT_EQ(s.Help_Level, 0);
    EXPECT_EQ(s.Help_Delay, 2000);
    EXPECT_EQ(s.Log_Keep_Turns, 0);
    EXPECT_EQ(s.Combat_Log_Length, 20);
    EXPECT_EQ(s.Replay_Speed, 1);
    EXPECT_EQ(s.Replay_Move_Speed, 3);
    EXPECT_FALSE(s.List_Detail[3]);
    EXPECT_FALSE(s.List_Detail[11]);
    EXPECT_TRUE(s.List_Detail[1]);
    EXPECT_TRUE(s.List_Detail[10]);
  }
}

TEST_F(Game_Options_Dialog, EachOpeningShowsWhatTheStoreHolds) {
  Store([](TMachine_Options& o) { o.Help_Level = 1; });
  // Changes memory but not the store, so the two disagree; opening the dialog must show the stored
  // 1 and also bring memory back to it.
  Machine_Options->Help_Level = 0;
  TGame_Options_Dialog dialog(nullptr, nullptr);
  EXPECT_TRUE(dialog.Options_List().Option_Is_Checked(9, 30));
  EXPECT_FALSE(dialog.Options_List().Option_Is_Checked(9, 29));
  EXPECT_EQ(Machine_Options->Help_Level, 1);
  EXPECT_FALSE(dialog.f_kill_object);
  std::uint16_t other = 'A';
  // A key the dialog does not use is reported as not handled.
  EXPECT_FALSE(dialog.Handle_Key_Down(other, 0));
}

}  // namespace
