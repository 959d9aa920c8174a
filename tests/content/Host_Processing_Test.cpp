// The host's side of a simultaneous turn on a new game made from the shipped
// content: order files backed up, read and deleted once the next turn is
// saved, a refused file ending the reading under the stop switch, absent
// players handed to their ministers for the turn only, the order-file list
// and progress window of a host with a screen, the end of a turn processed
// from the command line, and the files to send named by their real paths.
#include "turn/Master_StateMachine_Simult_Processing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "support/Flow_Test_Host.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Variants.h"
#include "turn/New_Game.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Host_Reports, Calls;

class Host_Processing : public TShipped_Game_Test {
 protected:
  // Player 1 human, player 2 computer, at different machines.
  static void SetUpTestSuite() {
    Start_Shipped_Model(std::make_unique<TFlow_Test_Host>(Host_Reports, Calls, false));
    ASSERT_TRUE(New_Simultaneous_Game(61, "hostgame"));
  }
  void SetUp() override {
    Current_Empire_Number = 0;
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
  }
  void TearDown() override {
    for (int player : {1, 2}) Delete_File(Player_Order_File_Name(player));
    TLoad_Result result;
    ASSERT_TRUE(
        Load_Game(Simultaneous_Game_File_Name(), false, true, false, "", "", true, false, result));
  }

  static void Write_Order_File(int player) {
    Current_Empire_Number = std::int16_t(player);
    std::string name;
    ASSERT_TRUE(Save_Player_Order_File(name, true));
    Current_Empire_Number = 0;
  }
  static std::string Backup_Of(int player) {
    return Path_Settings->Get_Backup_Folder() + Extract_File_Name(Player_Order_File_Name(player));
  }
};

// Player 1's file belongs to the turn before (the turn's game file was
// saved again after it); player 2's is good (player 2 is played by a person
// here: a computer player's empire takes no order file). Without the stop
// switch player 2's file is still read; with it, the reading ends at player 1
// and player 2's file is left unread. The refused file stays for the host to
// look at; only a file read into the turn is deleted, and only once the next
// turn is saved.
TEST_F(Host_Processing, AStaleFileEndsTheReadingOnlyWithTheStopSwitch) {
  Empire_List->Get_Empire(2)->Set_Computer_Controlled(false);
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop);
    Write_Order_File(1);
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
    Write_Order_File(2);
    for (int player : {1, 2}) Delete_File(Backup_Of(player));
    const std::int32_t turn = Current_Turn_Number;
    EXPECT_TRUE(Continue_Host_Processing_After_File_List(*Master_State_Machine, stop));
    EXPECT_EQ(Get_Order_File_Load_Result(1), 0);
    EXPECT_EQ(Get_Order_File_Load_Result(2), stop ? 0 : 1);
    EXPECT_EQ(Get_Unread_Order_Files().size(), stop ? 1u : 0u);
    EXPECT_EQ(Current_Turn_Number, turn + 1);
    EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::All_Players_Done);
    for (int player : {1, 2}) {
      EXPECT_TRUE(File_Exists(Backup_Of(player))) << player;
      EXPECT_TRUE(File_Exists(Player_Order_File_Name(player))) << player;
      Delete_File(Backup_Of(player));
    }
    bool game_over = false;
    EXPECT_TRUE(End_Simultaneous_Turn(*Master_State_Machine, name, game_over));
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
    EXPECT_EQ(File_Exists(Player_Order_File_Name(2)), stop);
    Master_State_Machine->Set_State(0);
    TearDown();
  }
  Empire_List->Get_Empire(2)->Set_Computer_Controlled(true);
  std::string name;
  ASSERT_TRUE(Save_Game_For_Players(false, name));
}

// The messages that say which file to send name it as the player's system
// writes paths: the real path on disk, "/" between its folders, though the
// game builds the name with a backslash after a save folder of the player's system.
TEST_F(Host_Processing, TheFileToSendIsNamedByItsRealPath) {
  const std::string folder = Game_Options->f_save_folder;
  fs::create_directories(Settings_Folder() / "Turns");
  Game_Options->f_save_folder = Settings_Folder().string() + "/Turns\\";
  const struct {
    std::int16_t player;  // 0 the host
    std::int32_t state;
    int text;
  } cases[] = {{0, Master_State::First_Turn, 25}, {1, Master_State::Turn_Ended, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    Host_Reports.clear();
    Current_Empire_Number = c.player;
    const std::string file =
        c.player == 0 ? Simultaneous_Game_File_Name() : Player_Order_File_Name(c.player);
    Different_Machines_Execute_State(c.state, *Master_State_Machine);
    const std::string shown = Game_Files::Shown_Path(file);
    ASSERT_FALSE(Host_Reports.empty());
    const std::string& message = Host_Reports.back();
    EXPECT_NE(message.find(shown), std::string::npos) << message;
    EXPECT_EQ(message.find('\\'), std::string::npos) << message;
    EXPECT_EQ(shown.front(), '/');
    const std::string& text = Main_Strings_Text(Sec::Master_StateMachine, c.text);
    EXPECT_NE(message.find(text.substr(0, text.find('['))), std::string::npos) << message;
    EXPECT_NE(file.find('\\'), std::string::npos) << "the name the game built";
  }
  Current_Empire_Number = 0;
  Game_Options->f_save_folder = folder;
  fs::remove_all(Settings_Folder() / "Turns");
}

// The human player sent nothing: the ministers play the turn for it and
// give the empire back, switches as they were, once the turn has ended.
TEST_F(Host_Processing, AnAbsentPlayerIsPlayedByItsMinistersForOneTurn) {
  TMinisters& ministers = Empire_List->Get_Empire(1)->Get_Ministers();
  ASSERT_GT(ministers.Get_Minister_Count(), 0);
  ministers.Deactivate_All();
  const std::vector<bool> before = ministers.Minister_Active;
  ASSERT_TRUE(Continue_Host_Processing_After_File_List(*Master_State_Machine, false));
  EXPECT_TRUE(ministers.Force_Control);
  EXPECT_EQ(ministers.Minister_Active, std::vector<bool>(before.size(), true));
  std::string name;
  bool game_over = false;
  EXPECT_TRUE(End_Simultaneous_Turn(*Master_State_Machine, name, game_over));
  EXPECT_FALSE(ministers.Force_Control);
  EXPECT_EQ(ministers.Minister_Active, before);
  Master_State_Machine->Set_State(0);
}

// With a screen, on different machines: the host first lists the order
// files and reads none; going on reads them under a progress window whose
// bar only rises and which closes with the end of the turn.
TEST_F(Host_Processing, WithAScreenTheFilesAreListedFirstAndReadUnderAProgressWindow) {
  auto owned = std::make_unique<TFlow_Test_Host>(Host_Reports, Calls, true);
  TFlow_Test_Host& host = *owned;
  Install_Host(std::move(owned));
  Write_Order_File(1);
  Calls.clear();
  const std::int32_t turn = Current_Turn_Number;
  const auto name = [](int player) { return Extract_File_Name(Player_Order_File_Name(player)); };
  EXPECT_TRUE(m_Host_Process_Simultaneous_Turn(*Master_State_Machine));
  EXPECT_EQ(Calls, (std::vector<std::string>{"mode 15",
                                             "files; " + name(1) + " 1 1; " + name(2) + " 2 2"}));
  EXPECT_EQ(Current_Turn_Number, turn);
  EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
  Calls.clear();
  Master_State_Machine->Continue_After_File_List();
  ASSERT_FALSE(Calls.empty());
  EXPECT_EQ(Calls.front(), "progress " + Main_Strings_Text(Sec::Master_StateMachine, 20));
  EXPECT_EQ(Current_Turn_Number, turn + 1);
  EXPECT_EQ(Get_Order_File_Load_Result(1), 1);
  std::string saved;
  bool game_over = false;
  EXPECT_TRUE(End_Simultaneous_Turn(*Master_State_Machine, saved, game_over));
  EXPECT_EQ(Calls.back(), "progress closed");
  ASSERT_FALSE(host.Percents.empty());
  EXPECT_TRUE(std::is_sorted(host.Percents.begin(), host.Percents.end()));
  EXPECT_EQ(host.Percents.back(), 100);
  Install_Host(std::make_unique<TFlow_Test_Host>(Host_Reports, Calls, false));
  Delete_File(Backup_Of(1));
  Master_State_Machine->Set_State(0);
}

TEST_F(Host_Processing, TheCommandLinesTurnEndsWithTheSavesOutcome) {
  struct TCase {
    bool Command_Line, Saved;
    bool Handled;
    int Code;
  };
  const TCase cases[] = {{true, true, true, Exit_Code::Processed},
                         {true, false, true, Exit_Code::Save_Failed},
                         {false, false, false, -1}};
  for (const TCase& c : cases) {
    Calls.clear();
    Program_Exit_Code = -1;
    Command_Line_Processing = c.Command_Line;
    EXPECT_EQ(End_Command_Line_Turn(c.Saved), c.Handled);
    EXPECT_EQ(Program_Exit_Code, c.Code);
    EXPECT_EQ(!Calls.empty() && Calls.back() == "close", c.Handled);
  }
  Command_Line_Processing = false;
  Program_Exit_Code = 0;
}

}  // namespace
