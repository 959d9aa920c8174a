// The master state machine: pending states applied once per frame, the flow
// each kind of game selects, and the turn-based cycle of players and turns.
#include "turn/Master_StateMachine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "support/Flow_Test_Host.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/EndTurn.h"
#include "turn/GameOptions.h"

namespace Master_State_Machine_Test {
namespace {

namespace fs = std::filesystem;

class TState_Machine_Test : public End_Turn_Test::TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    m_players = Number_Of_Players;
    m_empire = Current_Empire_Number;
    m_turn = Current_Turn_Number;
    m_system = Current_System_Number;
    Number_Of_Players = 2;
    Current_Empire_Number = 0;
    Current_Turn_Number = 1;
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_turn_based = false;
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    // Something to hold on to, so that nobody is eliminated.
    const std::int32_t design = Add_Design("Warship", {1, 2});
    for (const std::uint16_t id : {1, 2}) Add_Ship(id, design, End_Turn_Test::At(1, 1));
    Install_Host(std::make_unique<TFlow_Test_Host>(Reports, Calls));
    Set_End_Turn_Trace([this](const std::string& step) {
      if (step == "1") ++Pipeline_Runs;
    });
  }
  void TearDown() override {
    Set_End_Turn_Trace(nullptr);
    Install_Host(nullptr);
    Master_State_Machine.reset();
    Game_Options.reset();
    Number_Of_Players = m_players;
    Current_Empire_Number = m_empire;
    Current_Turn_Number = m_turn;
    Current_System_Number = m_system;
    TEnd_Turn_Test::TearDown();
  }

  // Runs frames until no state is pending or the limit is reached; answers
  // the states applied.
  std::vector<std::uint32_t> Run_Frames(int limit = 100) {
    std::vector<std::uint32_t> applied;
    for (int frame = 0; frame < limit && Master_State_Machine->Get_Pending_State() > 0; ++frame) {
      Master_State_Machine->Apply_Pending_State();
      applied.push_back(Master_State_Machine->Get_Current_State());
    }
    return applied;
  }
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++count;
    return count;
  }
  bool Called(const std::string& call) const {
    return std::find(Calls.begin(), Calls.end(), call) != Calls.end();
  }

  std::vector<std::string> Reports, Calls;
  int Pipeline_Runs = 0;

 private:
  std::uint16_t m_players = 0;
  std::int16_t m_empire = 0;
  std::int32_t m_turn = 0, m_system = 0;
};

TEST_F(TState_Machine_Test, OnlyTheLastRequestOfAFrameIsAppliedAndOnlyOnce) {
  Master_State_Machine->Set_State(Master_State::Initial);
  EXPECT_EQ(Run_Frames(), std::vector<std::uint32_t>{1});
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(Current_Empire_Number, 0);

  Empire(1).Computer_Controlled = true;
  Current_Empire_Number = 1;
  Master_State_Machine->Set_State(Master_State::Turn_Ended);
  Master_State_Machine->Set_State(Master_State::Giving_Orders);
  Master_State_Machine->Apply_Pending_State();
  EXPECT_EQ(Master_State_Machine->Get_Current_State(), 8U);
  // The computer player's end of turn is requested, not done at once.
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Turn_Ended);
  EXPECT_EQ(Current_Empire_Number, 1);
}

TEST_F(TState_Machine_Test, StateNamesComeFromTheStringTable) {
  EXPECT_FALSE(TMaster_State_Machine::Get_State_Name(1).empty());
  EXPECT_NE(TMaster_State_Machine::Get_State_Name(5), TMaster_State_Machine::Get_State_Name(12));
  for (const int outside : {0, 13, -1})
    EXPECT_EQ(TMaster_State_Machine::Get_State_Name(outside), "");
}

// Which flow runs shows in what a human player's turn start and a question's
// answer do: the one-machine flow brings the player's kept view back, the
// different-machines flow returns to the start menu, the network flow tells
// the host lobby.
TEST_F(TState_Machine_Test, TheGameOptionsSelectTheFlow) {
  struct TCase {
    std::uint8_t Role;
    bool Simultaneous;
    std::uint8_t Machines;
    std::int32_t System;
    std::vector<std::string> Answer;
  };
  const TCase cases[] = {
      {1, false, 1, 1, {}},
      {1, false, 2, 1, {}},
      {1, true, 1, 7, {}},
      {1, true, 2, 1, {"mode 0", "start menu"}},
      {1, true, 3, 1, {}},
      {2, true, 2, 1, {"turn processed"}},
      {3, false, 1, 1, {"turn processed"}},
  };
  Empire(1).Get_Options().View_System_Id = 7;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Role) + " " + std::to_string(c.Simultaneous) + " " +
                 std::to_string(c.Machines));
    Current_Empire_Number = 1;
    Current_System_Number = 1;
    Game_Options->f_network_role = c.Role;
    Game_Options->f_simultaneous = c.Simultaneous;
    Game_Options->f_machines = c.Machines;
    Master_State_Machine->Set_State(0);
    Master_State_Machine->Begin_Human_Turn();
    EXPECT_EQ(Master_State_Machine->Get_Pending_State(), Master_State::Player_Orders_Carried_Out);
    EXPECT_EQ(Current_System_Number, c.System);
    Calls.clear();
    Master_State_Machine->Question_Answered(1);
    EXPECT_EQ(Calls, c.Answer);
  }
}

// Two computer players: each passes 5 to 8 and ends its turn; after the
// last one the turn ends and the first player starts the next one.
TEST_F(TState_Machine_Test, ComputerPlayersTakeTurnsAndTheTurnEndsOnce) {
  for (const std::uint16_t id : {1, 2}) Empire(id).Computer_Controlled = true;
  const std::int32_t date = Current_Game_Date;
  Master_State_Machine->Set_State(Master_State::First_Turn);
  // 12 leads to 5 of the next turn, which starts the cycle again.
  EXPECT_EQ(Run_Frames(16),
            (std::vector<std::uint32_t>{4, 5, 6, 7, 8, 3, 5, 6, 7, 8, 3, 9, 10, 11, 12, 5}));
  EXPECT_EQ(Pipeline_Runs, 1);
  EXPECT_EQ(Current_Game_Date, date + 1);
  EXPECT_EQ(Current_Empire_Number, 1);
  EXPECT_FALSE(Called("login 1"));
}

// A human player waits at 8 for the end-turn command; with two humans each
// logs in first, with one nobody does.
TEST_F(TState_Machine_Test, HumanPlayersWaitForTheEndTurnCommand) {
  for (const bool two_humans : {false, true}) {
    SCOPED_TRACE(two_humans);
    Calls.clear();
    Pipeline_Runs = 0;
    Current_Empire_Number = 0;
    Empire(1).Computer_Controlled = false;
    Empire(2).Computer_Controlled = !two_humans;
    const std::int32_t turn = Current_Turn_Number;
    Master_State_Machine->Set_State(Master_State::First_Turn);
    Run_Frames();
    EXPECT_EQ(Master_State_Machine->Get_Current_State(), 8U);
    EXPECT_EQ(Current_Empire_Number, 1);
    EXPECT_EQ(Called("login 1"), two_humans);
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
    Run_Frames();
    if (two_humans) {
      EXPECT_EQ(Current_Empire_Number, 2);
      EXPECT_TRUE(Called("login 2"));
      EXPECT_EQ(Pipeline_Runs, 0);
      Master_State_Machine->Set_State(Master_State::Turn_Ended);
      Run_Frames();
    }
    EXPECT_EQ(Master_State_Machine->Get_Current_State(), 8U);
    EXPECT_EQ(Current_Empire_Number, 1);
    EXPECT_EQ(Current_Turn_Number, turn + 1);
    EXPECT_EQ(Pipeline_Runs, 1);
    EXPECT_TRUE(Called("music"));
  }
}

// With turns played automatically every empire passes as a computer player,
// and the count drops once per turn.
TEST_F(TState_Machine_Test, AutomaticTurnsCountDown) {
  Game_Options->f_auto_play_turns = 2;
  Master_State_Machine->Set_State(Master_State::First_Turn);
  Run_Frames();
  EXPECT_EQ(Game_Options->f_auto_play_turns, 0);
  EXPECT_EQ(Master_State_Machine->Get_Current_State(), 8U);
  EXPECT_EQ(Pipeline_Runs, 2);
}

TEST_F(TState_Machine_Test, TheDebugLogShowsStateChangesOnlyWhenAsked) {
  const fs::path folder =
      fs::temp_directory_path() / ("ovx_state_log_" + std::to_string(::getpid()));
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = folder.string() + "\\";
  Switch_Debug_Log_On();
  for (const bool on : {false, true}) {
    Debug_Flags[12] = on;
    Master_State_Machine->Set_State(Master_State::Movement_Done);
    Master_State_Machine->Apply_Pending_State();
  }
  Debug_Flags[12] = false;
  Game_Root_Folder = saved_root;
  std::ifstream file(folder / "Backup" / "OVXGame_Log.txt");
  std::stringstream content;
  content << file.rdbuf();
  fs::remove_all(folder);
  const std::string log = content.str();
  // Only the second change is logged: from 10 to 10, which the first left.
  const std::string name = TMaster_State_Machine::Get_State_Name(Master_State::Movement_Done);
  EXPECT_EQ(Count(log, "Execute_State_Change:"), 1U) << log;
  EXPECT_EQ(Count(log, "  Old - " + name + "\r\n"), 1U) << log;
  EXPECT_EQ(Count(log, "  New - " + name + "\r\n"), 1U) << log;
}

TEST_F(TState_Machine_Test, LeavingTheGameOpensTheStartMenuOrCloses) {
  for (const bool main_screen : {true, false}) {
    Calls.clear();
    Install_Host(std::make_unique<TFlow_Test_Host>(Reports, Calls, main_screen));
    Master_State_Machine->Set_State(Master_State::Leave_Game);
    Run_Frames();
    EXPECT_EQ(Calls, std::vector<std::string>{main_screen ? "start menu" : "close"});
  }
}

}  // namespace
}  // namespace Master_State_Machine_Test
