// Whole turns of a new game made from the shipped content, run headless
// through the master state machine: players in turn, the end of the turn
// with its autosave, and a simultaneous game on one machine that starts each
// player from the turn's game file.
#include "turn/Master_StateMachine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "support/Flow_Test_Host.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Flow_Reports, Calls;
fs::path Folder;

class Game_Flow : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    Start_Shipped_Model(std::make_unique<TFlow_Test_Host>(Flow_Reports, Calls, false));
    Folder = Settings_Folder();
    Make_Game();
  }
  void SetUp() override {
    Flow_Reports.clear();
    Calls.clear();
    Pipeline_Runs = 0;
    Set_End_Turn_Trace([this](const std::string& step) {
      if (step == "1") ++Pipeline_Runs;
    });
  }
  void TearDown() override { Set_End_Turn_Trace(nullptr); }

  // Player 1 human, player 2 computer, in a new small galaxy.
  static void Make_Game() {
    ASSERT_TRUE(New_Shipped_Game(47, 2, 1));
    Game_Options->f_save_folder = Folder.string() + "/";
    Game_Options->f_save_name = Folder.string() + "\\flowgame";
    Machine_Options->Autosave_Interval = 1;
  }

  // Frames until the machine rests in the state (nothing pending, no
  // movement running); by default a player's orders.
  static void Run_Until_Orders(std::uint32_t state = Master_State::Giving_Orders) {
    for (int frame = 0; frame < 20000; ++frame) {
      Execute_Orders_Timer(100);
      Master_State_Machine->Apply_Pending_State();
      if (Master_State_Machine->Get_Current_State() == state &&
          Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active)
        return;
    }
    FAIL() << "the flow never came to rest in state " << state;
  }
  static bool Reported(const std::string& part) {
    for (const std::string& report : Flow_Reports)
      if (report.find(part) != std::string::npos) return true;
    return false;
  }
  static bool Called(const std::string& call) {
    return std::find(Calls.begin(), Calls.end(), call) != Calls.end();
  }
  // The first turn of a new game, then player 1 ends the turn.
  void Play_One_Turn() {
    Current_Empire_Number = 0;
    Master_State_Machine->Set_State(Master_State::First_Turn);
    Run_Until_Orders();
    EXPECT_EQ(Current_Empire_Number, 1);
    EXPECT_EQ(Pipeline_Runs, 0);
    First_Turn = Current_Turn_Number;
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
    Run_Until_Orders();
    EXPECT_EQ(Current_Empire_Number, 1);
    EXPECT_EQ(Current_Turn_Number, First_Turn + 1);
    EXPECT_EQ(Pipeline_Runs, 1);
  }

  int Pipeline_Runs = 0;
  std::int32_t First_Turn = 0;
};

TEST_F(Game_Flow, PlayersTakeTurnsAndTheTurnEndsWithAnAutosave) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_turn_based = true;
  Play_One_Turn();
  EXPECT_TRUE(File_Exists(Make_Saved_Game_Name(false, true, "")));
  EXPECT_TRUE(Flow_Reports.empty()) << Flow_Reports.front();
}

TEST_F(Game_Flow, SimultaneousPlayersOnOneMachineStartFromTheTurnsGameFile) {
  Game_Options->f_simultaneous = true;
  Game_Options->f_machines = 1;
  Play_One_Turn();
  // The player of the new turn was loaded from the next turn's game file.
  TSaved_Game_Header header;
  ASSERT_TRUE(Read_Saved_Game_Header(Simultaneous_Game_File_Name(), header));
  EXPECT_EQ(header.Game_Date, Tenths_To_Text(Current_Game_Date));
  EXPECT_NE(Game_Options->f_turn_token, 0);
  EXPECT_NE(Game_Options->f_game_id, 0);
  EXPECT_TRUE(File_Exists(Last_Turn_File_Name()));
}

}  // namespace

namespace {

// A human player's turn of a game passed between machines is saved under a
// turn-file name that the message names, and this machine leaves the game.
// A save name without a folder (as saving leaves it) puts the file in the
// saved-games folder.
TEST_F(Game_Flow, ATurnPassedOnIsSavedForTheNextPlayer) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_machines = 2;
  if (Current_Game_Date == Game_Settings->Start_Date) Current_Game_Date += 10;
  for (const std::string& folder : {Folder.string() + "\\", std::string()}) {
    Calls.clear();
    Game_Options->f_save_name = folder + "flowgame";
    Current_Empire_Number = 1;
    Master_State_Machine->Set_State(Master_State::Player_Start);
    Run_Until_Orders(Master_State::Leave_Game);
    const std::string name = Make_Saved_Game_Name(true, false, "");
    const std::string expected_folder =
        folder.empty() ? Path_Settings->Get_Savegame_Folder() : folder;
    EXPECT_EQ(name.rfind(expected_folder, 0), 0U) << name;
    EXPECT_TRUE(File_Exists(name));
    EXPECT_TRUE(Reported(name));
    EXPECT_TRUE(Called("close"));
    Delete_File(name);
    Delete_File(name.substr(0, name.size() - 4) + "_log.mvl");
  }
  Game_Options->f_machines = 1;
}

// The host of players at different machines: the first turn saves the
// turn's game file and no order file; the turn processed from the command
// line ends the program with code 0.
TEST_F(Game_Flow, TheHostOfDifferentMachinesSavesTurnsAndWritesNoOrders) {
  Game_Options->f_simultaneous = true;
  Game_Options->f_machines = 2;
  fs::remove(Simultaneous_Game_File_Name());
  Current_Empire_Number = 0;
  Master_State_Machine->Set_State(Master_State::First_Turn);
  Run_Until_Orders(Master_State::First_Turn);
  EXPECT_TRUE(File_Exists(Simultaneous_Game_File_Name()));
  EXPECT_TRUE(Reported(Simultaneous_Game_File_Name()));
  const std::int32_t turn = Current_Turn_Number;
  Command_Line_Processing = true;
  Program_Exit_Code = 3;
  Master_State_Machine->Set_State(Master_State::Turn_Ended);
  Run_Until_Orders(Master_State::End_Of_Turn);
  Command_Line_Processing = false;
  EXPECT_EQ(Program_Exit_Code, 0);
  EXPECT_TRUE(Called("close"));
  EXPECT_EQ(Current_Turn_Number, turn + 1);
  EXPECT_EQ(Pipeline_Runs, 1);
  for (const int player : {1, 2}) EXPECT_FALSE(File_Exists(Player_Order_File_Name(player)));
  Game_Options->f_machines = 1;
}

}  // namespace
