// The game program run from the command line on games this test makes from
// the shipped content: the exit codes of a missing file, a wrong password,
// a corrupt file and a game another run holds; a simultaneous turn
// processed to the next turn's game file beside the file named, with the
// order files backed up and deleted only once it is saved and the person's
// view kept; refused, unread and unused inputs told and kept; and a game of
// computer empires that goes on from one run to the next.
#include "turn/EndTurn_CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "platform/File_Lock.h"
#include "platform/Game_Files.h"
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
  // Runs the game program with the parameters (each quoted), after the
  // shell commands of the prefix; its exit code, -1 when a signal ended it.
  static int Run(const std::string& parameters, const std::string& prefix = "") {
    const std::string command = prefix + "exec '" + std::string(OVX_RUN_DIR) + "/ovx' " +
                                parameters + " 2>'" + (Settings_Folder() / "stderr.txt").string() +
                                "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
  // What the last run wrote on its error output.
  static std::string Told() {
    std::ifstream said(Settings_Folder() / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(said), {});
  }
  static std::string Text(int entry) {
    return Main_Strings->Get_Text(Sec::EndTurn_CommandLine, entry);
  }
  static std::string Bytes_Of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string Date_Of(const std::string& game_file) {
    TSaved_Game_Header header;
    EXPECT_TRUE(Read_Saved_Game_Header(game_file, header));
    return header.Game_Date;
  }
  // The files beside the game file whose names begin with its own, the
  // game file and its lock file left out.
  static std::vector<std::string> Files_Beside(const std::string& game_file) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(game_file).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(Extract_File_Name(game_file), 0) == 0 && entry.path() != game_file &&
          entry.path() != Game_Files::Lock_File_Name(game_file))
        found.push_back(name);
    }
    return found;
  }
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
      {"another letter case", Quoted(Game_File()) + " 'lantern HILL'", Exit_Code::Wrong_Password},
      {"blanks around", Quoted(Game_File()) + " ' Lantern Hill '", Exit_Code::Wrong_Password},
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

// The password exactly as set; the switches come in any order and case, and a game-type folder that
// leads out of the game types folder is not used.
TEST_F(Command_Line, ASimultaneousTurnIsProcessedToTheNextTurnsGameFile) {
  const std::string switches[] = {"", "-PlrStop", "-moddir ../../content -plrstop",
                                  "'-moddir /tmp'"};
  for (const std::string& tail : switches) {
    SCOPED_TRACE(tail);
    SetUp();
    const std::int32_t date = Current_Game_Date;
    EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password) + " " + tail), Exit_Code::Processed);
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

// The host's turn shows no system, but the view the person left in the
// order file, away from the galaxy's first system, is the one the next
// turn's game file keeps for them.
TEST_F(Command_Line, TheHostsTurnKeepsThePersonsView) {
  TEmpire& person = *Empire_List->Get_Empire(1);
  const std::int32_t system = person.Home_System_Id == 1 ? 2 : person.Home_System_Id;
  person.Get_Options().View_System_Id = system;
  person.Get_Options().View_Object_Id = person.Home_Location;
  SetUp();
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(Game_File(), false, true, false, "", "", true, false, result));
  const TEmpire_Options& kept = Empire_List->Get_Empire(1)->Get_Options();
  EXPECT_EQ(kept.View_System_Id, system);
  EXPECT_EQ(kept.View_Object_Id, Empire_List->Get_Empire(1)->Home_Location);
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

// A game file and its order file copied to another folder, under its own
// name or another: the next turn replaces the copy, the copy's order file
// goes, and the game file and order file the copy came from stay as they
// were.
TEST_F(Command_Line, TheNextTurnGoesBesideTheGameFileNamed) {
  const fs::path folder = Settings_Folder() / "copy";
  for (const std::string& name : {Extract_File_Name(Game_File()), std::string("other.gam")}) {
    SCOPED_TRACE(name);
    fs::create_directories(folder);
    const std::string copy = (folder / name).string();
    const std::string orders = (folder / Extract_File_Name(Player_Order_File_Name(1))).string();
    fs::copy_file(Game_File(), copy);
    fs::copy_file(Player_Order_File_Name(1), orders);
    const std::string original = Bytes_Of(Game_File());
    EXPECT_EQ(Run(Quoted(copy) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
    EXPECT_EQ(Date_Of(copy), Tenths_To_Text(Current_Game_Date + Game_Date_Step));
    EXPECT_FALSE(File_Exists(orders));
    EXPECT_EQ(Bytes_Of(Game_File()), original);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
    fs::remove_all(folder);
  }
}

// The file-size limit stops the save of the next turn half-way: the program
// says so and ends with the code of a failed save, the old game whole, the
// orders still there and no part-written file left.
TEST_F(Command_Line, AFailedSaveKeepsTheGameAndTheOrders) {
  const std::string before = Bytes_Of(Game_File());
  const auto order_size = fs::file_size(Player_Order_File_Name(1));
  const auto limit_blocks = before.size() / 2 / 512;
  ASSERT_GT(limit_blocks * 512, order_size);
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password),
                "ulimit -f " + std::to_string(limit_blocks) + "; "),
            Exit_Code::Save_Failed)
      << Told();
  EXPECT_EQ(Bytes_Of(Game_File()), before);
  EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
  EXPECT_EQ(Files_Beside(Game_File()), std::vector<std::string>{}) << Told();
}

// A run killed while it saved left its temporary file: the next run
// removes it, and nothing else beside the game.
TEST_F(Command_Line, ATemporaryFileOfARunCutShortIsRemoved) {
  const std::string left = Game_File() + ".saving-Ab12Cd";
  const std::string kept = Game_File() + ".backup";
  std::ofstream(left) << "half a game";
  std::ofstream(kept) << "the host's own copy";
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(kept));
  fs::remove(kept);
}

// While another run holds the game, a second one reads and changes nothing
// and says so; once it is free the turn is processed.
TEST_F(Command_Line, ASecondRunOnAGameInUseIsRefused) {
  const std::string before = Bytes_Of(Game_File());
  {
    const Game_Files::TFile_Lock lock(Game_File());
    ASSERT_EQ(lock.Get_State(), Game_Files::TFile_Lock::State::Held);
    EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Busy);
    EXPECT_NE(Told().find(Text(8)), std::string::npos) << Told();
    EXPECT_EQ(Bytes_Of(Game_File()), before);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
  }
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
  EXPECT_FALSE(File_Exists(Player_Order_File_Name(1)));
}

// Without the game's lock no run goes on: a folder or a link in the place of
// the lock file (never followed: the file it names is not made) is told and
// refused like a game in use. A lock file this account may only read still
// locks: while another run holds it the run is refused, then it goes on.
TEST_F(Command_Line, ARunWithoutTheLockIsRefused) {
  const std::string lock = Game_Files::Lock_File_Name(Game_File());
  const std::string elsewhere = (Settings_Folder() / "elsewhere.lock").string();
  const auto read_only = [&] {
    std::ofstream(lock) << "";
    fs::permissions(lock, fs::perms(0444));
  };
  const struct {
    const char* what;
    std::function<void()> make;
    bool hold;
    int text;
    std::string named;
  } cases[] = {
      {"a folder", [&] { fs::create_directory(lock); }, false, 9, lock},
      {"a link", [&] { fs::create_symlink(elsewhere, lock); }, false, 10, lock},
      {"a read-only lock file in use", read_only, true, 8, Game_File()},
  };
  const std::string before = Bytes_Of(Game_File());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(lock);
    c.make();
    {
      std::optional<Game_Files::TFile_Lock> held;
      if (c.hold) {
        ASSERT_EQ(held.emplace(Game_File()).Get_State(), Game_Files::TFile_Lock::State::Held);
      }
      EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Busy);
    }
    EXPECT_NE(Told().find(Text(c.text) + c.named), std::string::npos) << Told();
    EXPECT_EQ(Bytes_Of(Game_File()), before);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
    EXPECT_FALSE(fs::exists(elsewhere));
  }
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
  fs::remove(lock);
}

// Statistics and log files beside the game that are links to other files:
// the run neither copies what they name into the history nor writes through
// them; it names them and leaves them, and the files they name stay as they
// were.
TEST_F(Command_Line, SideFilesThatAreLinksAreNamedAndLeft) {
  const std::string game = Lower_Case_Text(
      (fs::path(Game_File()).parent_path() / TPath_Settings::Get_Bare_File_Name(Game_File()))
          .string());
  const std::string links[] = {Path_Settings->Get_Player_Stats_File_Name(game, 1, false),
                               Path_Settings->Get_Player_Log_Archive_File_Name(game, 1, false)};
  const std::string kept = "the user's own file\r\n";
  for (const std::string& link : links) {
    const std::string named = (Settings_Folder() / fs::path(link).filename()).string() + ".own";
    std::ofstream(named, std::ios::binary) << kept;
    fs::remove(link);
    fs::create_symlink(named, link);
  }
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    const std::string named = (Settings_Folder() / fs::path(link).filename()).string() + ".own";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes_Of(named), kept);
    EXPECT_NE(Told().find(fs::path(link).filename().string() + "\"."), std::string::npos) << Told();
    fs::remove(link);
    fs::remove(named);
  }
  EXPECT_NE(Told().find(Main_Strings->Get_Text(Sec::Global, 459)), std::string::npos) << Told();
  for (const std::string& name : Files_Beside(Game_File()))
    fs::remove(fs::path(Game_File()).parent_path() / name);
}

// Player 1's orders belong to the turn before, player 2's (played by a
// person here) to this one. The refused file is kept; under "-plrstop"
// player 2's file is not read, and the program names it and keeps it;
// without the switch it is read and goes.
TEST_F(Command_Line, RefusedAndUnreadOrderFilesAreKept) {
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop);
    SetUp();
    Empire_List->Get_Empire(2)->Set_Computer_Controlled(false);
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
    Current_Empire_Number = 2;
    ASSERT_TRUE(Save_Player_Order_File(name, true));
    Current_Empire_Number = 0;
    const std::string unread = Lower_Case_Text(Player_Order_File_Name(2));
    EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password) + (stop ? " -plrstop" : "")),
              Exit_Code::Processed);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
    EXPECT_EQ(File_Exists(Player_Order_File_Name(2)), stop);
    EXPECT_EQ(Told().find(Text(6) + unread + "\".") != std::string::npos, stop) << Told();
    Delete_File(Player_Order_File_Name(2));
    Delete_File(Path_Settings->Get_Backup_Folder() + Extract_File_Name(unread));
    Empire_List->Get_Empire(2)->Set_Computer_Controlled(true);
  }
}

// A copy of the program folder (its entries linked, the data folder copied)
// whose data file is cut in half or missing: the reload of the game's rules
// data fails, the program names the file and why, and ends with its own
// code; the game and the orders are left as they were.
TEST_F(Command_Line, ADamagedInstallNamesTheDataFileAndEndsWithItsCode) {
  struct TCase {
    const char* File;
    bool Cut;
  };
  const TCase cases[] = {{"HUDSettings.txt", true}, {"Combat_Ground_Surface_Details.txt", false}};
  const fs::path folder = Settings_Folder() / "damaged";
  const std::string before = Bytes_Of(Game_File());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(OVX_RUN_DIR)) {
      const fs::path name = entry.path().filename();
      if (name == "data")
        fs::copy(entry.path(), folder / name, fs::copy_options::recursive);
      else if (name == "ovx")
        fs::copy_file(entry.path(), folder / name);
      else
        fs::create_symlink(entry.path(), folder / name);
    }
    const fs::path damaged = folder / "data" / c.File;
    if (c.Cut)
      fs::resize_file(damaged, fs::file_size(damaged) / 2);
    else
      fs::remove(damaged);
    const std::string command = "exec '" + (folder / "ovx").string() + "' " + Quoted(Game_File()) +
                                " " + Quoted(Password) + " 2>'" +
                                (Settings_Folder() / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Exit_Code::Rules_Not_Loaded) << Told();
    EXPECT_NE(Told().find(c.File), std::string::npos) << Told();
    // The game file itself is not blamed.
    EXPECT_EQ(Told().find(Text(4)), std::string::npos) << Told();
    EXPECT_EQ(Bytes_Of(Game_File()), before);
    EXPECT_TRUE(File_Exists(Player_Order_File_Name(1)));
  }
  fs::remove_all(folder);
}

// A game type that does not exist is named: the program says so, and the
// next turn keeps the game's own game type.
TEST_F(Command_Line, AGameTypeThatDoesNotExistIsToldAndNotTaken) {
  const std::string type = Path_Settings->Get_Game_Type_Folder_Name();
  EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password) + " -moddir nosuchtype"),
            Exit_Code::Processed);
  EXPECT_NE(Told().find(Text(7) + "nosuchtype\"."), std::string::npos) << Told();
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(Game_File(), false, true, false, "", "", true, false, result));
  EXPECT_EQ(Path_Settings->Get_Game_Type_Folder_Name(), type);
}

TEST_F(Command_Line, OnlyABareFolderInsideTheGameTypesFolderIsAGameType) {
  for (const char* folder : {"", ".", "..", "../content", "/tmp", "a\\..\\..", "nosuchtype"}) {
    std::string name = "kept";
    EXPECT_FALSE(Check_Mod_Folder(folder, name)) << folder;
    EXPECT_EQ(name, "kept");
  }
}

// Three computer empires that the computer plays for some turns more: each
// run of the program processes one more turn, and the game goes on.
class Command_Line_Auto_Play : public Command_Line {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    ASSERT_TRUE(New_Shipped_Game(73, 3));
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
    Game_Options->f_machines = 2;
    Game_Options->f_save_folder = Settings_Folder().string() + "/";
    Game_Options->f_save_name = "autogame";
    Game_Options->f_auto_play_turns = 5;
    Game_Options->Set_Host_Password(Password);
  }
  void SetUp() override {
    Current_Empire_Number = 0;
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
  }
  void TearDown() override {}
};

TEST_F(Command_Line_Auto_Play, AGameOfComputerEmpiresGoesOnFromRunToRun) {
  const std::int32_t date = Current_Game_Date, turn = Current_Turn_Number;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Run(Quoted(Game_File()) + " " + Quoted(Password)), Exit_Code::Processed) << Told();
    EXPECT_EQ(Date_Of(Game_File()), Tenths_To_Text(date + run * Game_Date_Step));
  }
  Game_Options->f_auto_play_turns = 0;
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(Game_File(), false, true, false, "", "", true, false, result));
  EXPECT_EQ(Current_Turn_Number, turn + 2);
  EXPECT_FALSE(Game_Options->f_game_over);
  EXPECT_EQ(Game_Options->f_auto_play_turns, 5);
}

}  // namespace
