// The game program run from the command line on games this test makes from
// the shipped content: the exit codes of a missing file, a wrong password
// and a corrupt file, and a simultaneous turn processed to the next turn's
// game file with the order files backed up and deleted.
#include "turn/EndTurn_CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/New_Game.h"

namespace {

namespace fs = std::filesystem;

constexpr char Password[] = "Lantern Hill";

class Command_Line : public TShipped_Game_Test {
 protected:
  // Player 1 human, player 2 computer, at different machines; player 1's
  // orders are waiting beside the turn's game file.
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Simultaneous_Game(71, "linegame"));
    Game_Options->Set_Host_Password(Password);
  }
  void SetUp() override {
    Current_Empire_Number = 0;
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
    Current_Empire_Number = 1;
    ASSERT_TRUE(Save_Player_Order_File(name, true));
    Current_Empire_Number = 0;
    Delete_File(Backup());
  }
  void TearDown() override {
    Delete_File(Player_Order_File_Name(1));
    Delete_File(Backup());
  }

  static std::string Game_File() { return Simultaneous_Game_File_Name(); }
  static std::string Backup() {
    return Path_Settings->Get_Backup_Folder() + Extract_File_Name(Player_Order_File_Name(1));
  }
  // Runs the game program with the parameters (each quoted); its exit code.
  static int Run(const std::string& parameters) {
    const std::string command = "'" + std::string(OVX_RUN_DIR) + "/ovx' " + parameters + " 2>'" +
                                (Settings_Folder() / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
};

TEST_F(Command_Line, RefusedRunsEndWithTheirCodeAndLeaveTheFilesAlone) {
  const std::string corrupt = (Settings_Folder() / "corrupt.gam").string();
  std::ofstream(corrupt) << "not a saved game at all";
  struct TCase {
    const char* Name;
    std::string Parameters;
    int Code;
  };
  const TCase cases[] = {
      {"missing file", Quoted(Settings_Folder().string() + "/none.gam") + " x",
       Exit_Code::Missing_File},
      {"wrong password", Quoted(Game_File()) + " 'Lantern Hall'", Exit_Code::Wrong_Password},
      {"no password", Quoted(Game_File()), Exit_Code::Wrong_Password},
      {"corrupt file", Quoted(corrupt) + " " + Quoted(Password), Exit_Code::Not_Loaded},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Run(c.Parameters), c.Code);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
  }
  TSaved_Game_Header header;
  ASSERT_TRUE(Read_Saved_Game_Header(Game_File(), header));
  EXPECT_EQ(header.Game_Date, Tenths_To_Text(Current_Game_Date));
}

// The password differs only by letter case and blanks; the switches come
// in any order and case, and a game-type folder that leads out of the game
// types folder is not used.
TEST_F(Command_Line, ASimultaneousTurnIsProcessedToTheNextTurnsGameFile) {
  const std::string switches[] = {"", "-PlrStop", "-moddir ../../content -plrstop",
                                  "'-moddir /tmp'"};
  for (const std::string& tail : switches) {
    SCOPED_TRACE(tail);
    SetUp();
    const std::int32_t date = Current_Game_Date;
    EXPECT_EQ(Run(Quoted(Game_File()) + " '  lantern HILL ' " + tail), Exit_Code::Processed);
    TSaved_Game_Header header;
    ASSERT_TRUE(Read_Saved_Game_Header(Game_File(), header));
    EXPECT_EQ(header.Game_Date, Tenths_To_Text(date + Game_Date_Step));
    EXPECT_FALSE(File_Exists(Player_Order_File_Name(1)));
    EXPECT_TRUE(File_Exists(Backup()));
    // The next turn starts from the file the program saved.
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(Game_File(), false, true, false, "", "", true, false, result));
    EXPECT_EQ(Current_Game_Date, date + Game_Date_Step);
  }
}

// A game played in turns is not processed: the program says so and ends
// with code 0, the game file as it was.
TEST_F(Command_Line, AGamePlayedInTurnsIsLeftForTheScreen) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_turn_based = true;
  std::string name = (Settings_Folder() / "turns.gam").string();
  ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
  Game_Options->f_simultaneous = true;
  Game_Options->f_turn_based = false;
  std::ifstream before_in(name, std::ios::binary);
  const std::string before(std::istreambuf_iterator<char>(before_in), {});
  EXPECT_EQ(Run(Quoted(name) + " " + Quoted(Password)), Exit_Code::Processed);
  std::ifstream after_in(name, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after_in), {}), before);
  std::ifstream said(Settings_Folder() / "stderr.txt");
  const std::string told(std::istreambuf_iterator<char>(said), {});
  EXPECT_NE(told.find(Main_Strings->Get_Text(Sec::EndTurn_CommandLine, 5)), std::string::npos)
      << told;
}

TEST_F(Command_Line, OnlyABareFolderInsideTheGameTypesFolderIsAGameType) {
  for (const char* folder : {"", ".", "..", "../content", "/tmp", "a\\..\\..", "nosuchtype"}) {
    std::string name = "kept";
    EXPECT_FALSE(Check_Mod_Folder(folder, name)) << folder;
    EXPECT_EQ(name, "kept");
  }
}

}  // namespace
