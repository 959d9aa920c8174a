/*
 * Loads debug settings from the shipped file and from small files written for each test, then
 * checks both the settings object and the global Debug_Flags. A load fills Debug_Settings; its
 * switches reach Debug_Flags only when debug mode is on in the same file. Because the flags are
 * global and a missing file leaves them as they were, they are cleared before and after each test.
 * Absent required keys make a load return false, yet the values that were present still count.
 */
#include "gamedata/Datafile_DebugSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Global.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

namespace fs = std::filesystem;

class DebugSettings_Test : public TShipped_Strings_Test {
 protected:
  void SetUp() override { Debug_Flags.fill(false); }
  void TearDown() override {
    Free_Debug_Settings();
    Debug_Flags.fill(false);
    fs::remove(Path);
  }

  // A settings file with the given key lines as its one record.
  void Write_Settings(const std::vector<std::string>& keys) {
    // Binary mode keeps the line ends exactly as written here, a carriage return and a line feed
    // on every platform. The keys stand between the begin and end marks, which makes them one
    // record.
    std::ofstream out(Path, std::ios::binary);
    out << "// test settings\r\n*BEGIN*\r\n\r\n\r\n";
    for (const auto& key : keys) out << key << "\r\n";
    out << "\r\n*END*\r\n\r\n";
  }

  // The process id in the name keeps test processes that run at the same time from overwriting
  // each other's file.
  std::string Path =
      testing::TempDir() + "ovx_DebugSettings_" + std::to_string(::getpid()) + ".txt";
};

TEST_F(DebugSettings_Test, TheShippedFileLoadsCleanlyWithEverySwitchOff) {
  ASSERT_TRUE(Load_Debug_Settings(std::string(OVX_RUN_DIR) + "/data/DebugSettings.txt"));
  const TDebug_Settings& s = *Debug_Settings;
  EXPECT_FALSE(s.Debug_On || s.Engine_Log || s.Keep_Lines_In_Memory || s.Script_Names_Set);
  for (bool on : s.Switches) EXPECT_FALSE(on);
  EXPECT_FALSE(s.Disable_Gamma_Control || s.Disable_Second_Scene || s.Disable_Mouse_Pointer ||
               s.Disable_Help_Text || s.Disable_DC_Main_Drawpage ||
               s.Disable_DC_Main_Draw_Objects || s.Disable_DC_Main_Draw_UI_3D_Elements);
}

TEST_F(DebugSettings_Test, EachSwitchKeyFeedsItsDebugFlag) {
  // The key of each switch 0..19, in switch order.
  const int entries[] = {7,  8,  10, 11, 12, 13, 14, 15, 27, 28,
                         16, 17, 18, 19, 20, 22, 23, 24, 25, 26};
  for (int n = 0; n < 20; ++n) {
    SCOPED_TRACE(n);
    Debug_Flags.fill(false);
    // Entry 5 turns debug mode on, without which no flag would be set. The load's result is
    // ignored, since all other keys are missing.
    Write_Settings({Main_Strings->Get_Text(Sec::Datafile_DebugSettings, 5) + " := True",
                    Main_Strings->Get_Text(Sec::Datafile_DebugSettings, entries[n]) + " := Yes"});
    Load_Debug_Settings(Path);
    for (int f = 0; f < Debug_Flag_Count; ++f) EXPECT_EQ(Debug_Flags[f], f == n) << f;
  }
}

TEST_F(DebugSettings_Test, WithoutDebugModeTheFlagsStayOffButTheOtherSwitchesWork) {
  Write_Settings({"Log General := True", "Engine Log := True", "Keep Log Lines In Memory := True",
                  "Debug Script Names := Main_Script, Other", "Disable Help Text := True",
                  "Disable DC Main Draw UI 3D Elements := yes"});
  EXPECT_FALSE(Load_Debug_Settings(Path)) << "missing keys are errors, though never shown";
  const TDebug_Settings& s = *Debug_Settings;
  EXPECT_TRUE(s.Switches[0]);
  // "Log General" did set switch 0, but with debug mode absent it is not passed on to the flags.
  for (bool on : Debug_Flags) EXPECT_FALSE(on);
  EXPECT_TRUE(s.Engine_Log && s.Keep_Lines_In_Memory && s.Script_Names_Set);
  EXPECT_TRUE(s.Disable_Help_Text && s.Disable_DC_Main_Draw_UI_3D_Elements);
  EXPECT_FALSE(s.Disable_Mouse_Pointer);
}

TEST_F(DebugSettings_Test, ScriptNamesMatchAnyPartInAnyLetterCase) {
  Write_Settings({"Debug Script Names := Main_Script, AI_Economy"});
  Load_Debug_Settings(Path);
  const TDebug_Settings& s = *Debug_Settings;
  EXPECT_EQ(s.Debug_Script_Names, "main_script, ai_economy");
  // A name matches if it occurs anywhere in the whole lower-case text, so "script, AI" matches
  // across the comma. "main_scripts" is longer than what is listed, and the empty name is refused
  // although any text contains it.
  for (const char* name : {"MAIN_SCRIPT", "ai_economy", "Economy", "script, AI"})
    EXPECT_TRUE(s.Is_Debug_Script_Name(name)) << name;
  for (const char* name : {"AI_Military", "", "main_scripts"})
    EXPECT_FALSE(s.Is_Debug_Script_Name(name)) << name;
}

TEST_F(DebugSettings_Test, AMissingFileLeavesEverythingOffWithoutError) {
  // Set beforehand so that a load which cleared the flags would be noticed.
  Debug_Flags[3] = true;
  EXPECT_TRUE(Load_Debug_Settings(Path + ".missing"));
  ASSERT_TRUE(Debug_Settings);
  EXPECT_FALSE(Debug_Settings->Debug_On);
  EXPECT_TRUE(Debug_Flags[3]) << "flags keep what they held";
}

TEST_F(DebugSettings_Test, UnreadableValuesAreOffAndTheDisableKeysMayBeAbsent) {
  std::vector<std::string> keys;
  for (int entry :
       {5, 6, 21, 7, 8, 10, 11, 12, 13, 14, 15, 27, 28, 29, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26})
    keys.push_back(Main_Strings->Get_Text(Sec::Datafile_DebugSettings, entry) + " := maybe");
  Write_Settings(keys);
  EXPECT_TRUE(Load_Debug_Settings(Path));
  EXPECT_FALSE(Debug_Settings->Debug_On);
  for (bool on : Debug_Settings->Switches) EXPECT_FALSE(on);
  EXPECT_TRUE(Debug_Settings->Script_Names_Set);
}

}  // namespace
