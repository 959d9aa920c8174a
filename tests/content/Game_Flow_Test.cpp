// Whole turns of a new game made from the shipped content, run headless
// through the master state machine: players in turn, the end of the turn
// with its autosave, a simultaneous game on one machine that starts each
// player from the turn's game file, the order files of players at other
// machines with their camera, and the network host that keeps the orders a
// player sent.
#include "turn/Master_StateMachine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/MovementRecorder.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "platform/Game_Files.h"
#include "support/Flow_Test_Host.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameFiles_PlayerChanges.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_SideFiles.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"
#include "turn/TCPIP_SessionInfo.h"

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

// The log entry's record as the type asked for; nullptr for another kind.
template <typename T>
const T* Log_Entry(std::int32_t index) {
  TMovement_Log_Object_Base* entry = nullptr;
  Movement_Log->Get_Entry(index, entry);
  return dynamic_cast<const T*>(entry);
}

std::vector<char> File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::int32_t> Time_Markers(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> markers;
  for (std::int32_t i = first; i <= last; ++i)
    if (const auto* marker = Log_Entry<TMovement_Log_Object_Time_Marker>(i))
      markers.push_back(marker->Phase_Marker);
  return markers;
}

// Three turns taken in turn: the log keeps the previous turn's block on,
// marks each player's part and the end of the turn, replays the previous
// turn up to where the objects stood when the turn ended, and saves, loads
// and saves the same bytes.
TEST_F(Game_Flow, TheMovementLogOfTurnsTakenInTurnReplaysAndSavesAlike) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_turn_based = true;
  Start_Movement_Log();
  Play_One_Turn();
  for (int turn = 0; turn < 2; ++turn) {
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
    Run_Until_Orders();
  }
  ASSERT_EQ(Current_Turn_Number, First_Turn + 3);
  const std::int32_t count = Movement_Log->Get_Count();
  ASSERT_NE(Log_Entry<TMovement_Log_Object_New_Turn>(1), nullptr);
  EXPECT_EQ(Log_Entry<TMovement_Log_Object_New_Turn>(1)->Turn_Number, Current_Turn_Number - 1);
  std::int32_t last_block = count;
  while (last_block > 1 && !Log_Entry<TMovement_Log_Object_New_Turn>(last_block)) --last_block;
  ASSERT_GT(last_block, 1);
  EXPECT_EQ(Log_Entry<TMovement_Log_Object_New_Turn>(last_block)->Turn_Number, Current_Turn_Number);
  EXPECT_EQ(Time_Markers(1, last_block), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_EQ(Time_Markers(last_block, count), (std::vector<std::int32_t>{1}));

  // The records of the previous turn, applied up to the block of this one,
  // leave each copy where the block found its object.
  Start_Movement_Replay();
  ASSERT_TRUE(Movement_Replay_Active);
  while (Movement_Replay_State.Position + 1 < last_block) {
    ++Movement_Replay_State.Position;
    Apply_Movement_Record();
    while (Movement_Replay_Objects->Advance_Moves(16)) {
    }
  }
  std::int32_t objects = 0;
  for (std::int32_t i = last_block + 1;; ++i) {
    const auto* object = Log_Entry<TMovement_Log_Object_Starting_Object>(i);
    if (Log_Entry<TMovement_Log_Object_New_Turn_Complete>(i)) break;
    if (!object) continue;
    ++objects;
    const TMovement_Replay_SpaceObject* copy =
        Movement_Replay_Objects->Find_Object(object->Values.Object_Id);
    ASSERT_NE(copy, nullptr) << object->Values.Name;
    EXPECT_EQ(copy->Get_Values().System_Id, object->Values.System_Id) << object->Values.Name;
    EXPECT_EQ(copy->Get_Values().Location, object->Values.Location) << object->Values.Name;
    EXPECT_EQ(copy->Get_Values().Owner, object->Values.Owner) << object->Values.Name;
  }
  std::int32_t copies = 0;
  for (std::int32_t i = 1; i <= Movement_Replay_Objects->Get_Count(); ++i)
    copies += Movement_Replay_Objects->Get_Item(i) != nullptr;
  EXPECT_EQ(copies, objects);
  Stop_Movement_Replay();

  const std::string game = (Folder / "logged.gam").string();
  const std::string log = (Folder / "logged_log.mvl").string();
  Set_Random_Seed(4711);
  Save_Side_Files(game);
  const std::vector<char> first = File_Bytes(log);
  ASSERT_FALSE(first.empty());
  Movement_Log = std::make_unique<TMovement_Log>();
  Load_Side_Files(game, "2.00");
  EXPECT_EQ(Movement_Log->Get_Count(), count);
  Set_Random_Seed(4711);
  Save_Side_Files(game);
  EXPECT_EQ(File_Bytes(log), first);
  Movement_Recorder = nullptr;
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
// turn-file name that the message names by its real path, and this machine
// leaves the game.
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
    EXPECT_TRUE(Reported(::Game_Files::Shown_Path(name))) << "named by its real path";
    EXPECT_TRUE(Called("close"));
    Delete_File(name);
    Delete_File(name.substr(0, name.size() - 4) + "_log.mvl");
  }
  Game_Options->f_machines = 1;
}

// When the turn cannot be saved for the next player (a folder stands where
// the file goes), the failure is told through the host, with or without an
// interface, and the game stays on this machine at that player's turn.
TEST_F(Game_Flow, ATurnThatCannotBePassedOnIsReportedAndKept) {
  Game_Options->f_simultaneous = false;
  Game_Options->f_machines = 2;
  Game_Options->f_save_name = Folder.string() + "\\stuckgame";
  if (Current_Game_Date == Game_Settings->Start_Date) Current_Game_Date += 10;
  Current_Empire_Number = 1;
  const std::string name = Make_Saved_Game_Name(true, false, "");
  const fs::path folder = ::Game_Files::Real_Path(name);
  fs::create_directory(folder);
  for (const bool no_interface : {false, true}) {
    SCOPED_TRACE(no_interface);
    Flow_Reports.clear();
    Calls.clear();
    Master_State_Machine->Set_No_Interface(no_interface);
    Master_State_Machine->Set_State(Master_State::Player_Start);
    Run_Until_Orders(Master_State::Player_Start);
    EXPECT_TRUE(Reported(name));
    EXPECT_FALSE(Called("close"));
    EXPECT_EQ(Current_Empire_Number, 1);
    EXPECT_TRUE(fs::is_directory(folder));
  }
  Master_State_Machine->Set_No_Interface(false);
  fs::remove(folder);
  Game_Options->f_machines = 1;
  Game_Options->f_save_name = Folder.string() + "\\flowgame";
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

namespace {

// A player at another machine, by files or over the network, ends the turn:
// the order file carries the camera as the player left it, so the host's
// next turn file brings it back to that player.
TEST_F(Game_Flow, APlayerAtAnotherMachineSendsItsCameraWithItsOrders) {
  struct TCase {
    std::uint8_t Role, Machines;
  };
  Game_Options->f_simultaneous = true;
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  for (const TCase& c : {TCase{1, 2}, TCase{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.Role) + " " + std::to_string(c.Machines));
    Game_Options->f_network_role = c.Role;
    Game_Options->f_machines = c.Machines;
    fs::remove(Player_Order_File_Name(1));
    options.View_Mode = 0;
    options.View_System_Id = 1;
    Current_Empire_Number = 1;
    Current_System_Number = 2;
    Current_Sector_Number = 9;
    TView_Values view;
    view.Values = {1.5F, 2.5F, 3.5F, 40, 5, 0.75F};
    view.X = 7;
    view.Y = 8;
    view.Z = 9;
    view.Word = 2;
    Host().Set_View_Values(view);
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
    Master_State_Machine->Apply_Pending_State();
    ASSERT_TRUE(File_Exists(Player_Order_File_Name(1)));
    options.View_Mode = 0;
    options.View_System_Id = 1;
    int status = -1;
    std::vector<std::string> rejected;
    ASSERT_TRUE(Load_Player_Changes(Player_Order_File_Name(1), true, status, rejected));
    EXPECT_EQ(options.View_Mode, 2);
    EXPECT_EQ(options.View_System_Id, 2);
    EXPECT_EQ(options.View_Object_Id, 9);
    EXPECT_FLOAT_EQ(options.View_Reals[4], 40);
    EXPECT_FLOAT_EQ(options.View_Reals[6], 0.75F);
    EXPECT_FLOAT_EQ(options.View_Vector_Z, 9);
    fs::remove(Player_Order_File_Name(1));
  }
  Game_Options->f_network_role = 1;
  Game_Options->f_machines = 1;
}

}  // namespace

namespace {

// The network host has played the turn of a player whose own machine sent
// its orders meanwhile: those orders stay as they came and the host is
// told. For an empire without a machine of its own the host's orders are
// written as ever.
TEST_F(Game_Flow, TheNetworkHostKeepsTheOrdersAPlayerSentMeanwhile) {
  struct TCase {
    const char* Address;
    bool Kept;
  };
  Game_Options->f_simultaneous = true;
  Game_Options->f_network_role = 2;
  const std::string orders = Player_Order_File_Name(1);
  std::unique_ptr<TTCPIP_Session_Information> kept = std::move(TCPIP_Session_Information);
  for (const TCase& c : {TCase{"127.0.0.1", true}, TCase{"", false}}) {
    SCOPED_TRACE(c.Address);
    Flow_Reports.clear();
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
    TCPIP_Session_Information->Add_Player(1, "Realm 1", "Ann", c.Address, 6599, "", 7);
    std::ofstream(::Game_Files::Real_Path(orders), std::ios::binary) << "sent";
    Current_Empire_Number = 1;
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
    Master_State_Machine->Apply_Pending_State();
    std::ifstream in(::Game_Files::Real_Path(orders), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}) == "sent", c.Kept);
    EXPECT_EQ(Flow_Reports.size(), c.Kept ? 1U : 0U);
    if (c.Kept) {
      EXPECT_TRUE(Reported(Empire_List->Get_Empire(1)->Get_Empire_Full_Name()));
    }
    fs::remove(::Game_Files::Real_Path(orders));
  }
  TCPIP_Session_Information = std::move(kept);
  Game_Options->f_network_role = 1;
}

}  // namespace
