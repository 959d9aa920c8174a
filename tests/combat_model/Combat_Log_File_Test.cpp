// The game's combat log file: each recorded combat appended as a block, the
// trim to the last turns, failures that keep the old file, the cipher state
// given back, the copies beside a saved game, and which combats record.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_SideFiles.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, not an error.
std::string Log_File_Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test works in a user folder of its own under /tmp, with the game at date 20 and the combat
// counter at 1000. Combats are recorded through the log's own calls and read back from the file,
// so the tests judge what is on disk and not what a log object holds in memory.
class Combat_Log_File : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ovx-combat-log-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
    m_user = mkdtemp(pattern);
    fs::create_directories(m_user + "/saves");
    Path_Settings = std::make_unique<TPath_Settings>();
    // The game is given its folder with a backslash at the end, while Log_Path and Saves build the
    // same places with fs::path.
    Path_Settings->Set_User_Files_Folder(m_user + "\\");
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_combat_counter = 1000;
    m_date = Current_Game_Date;
    Current_Game_Date = 20;
    Scrambling_On = false;
  }
  void TearDown() override {
    Set_Combat_Log_Maker(nullptr);
    Clear_Global_Combat_Values();
    Current_Game_Date = m_date;
    Game_Settings.reset();
    Game_Options.reset();
    Path_Settings.reset();
    fs::remove_all(m_user);
  }

  fs::path Log_Path() const { return fs::path(m_user) / "history" / "current_replay_combat.cmb"; }
  fs::path Saves(const std::string& name) const { return fs::path(m_user) / "saves" / name; }
  std::string Saves_Game(const std::string& name) const { return m_user + "\\saves\\" + name; }

  // A finished combat of that id at that date, with one sample of a piece.
  static void Record_Combat(std::int32_t id, std::int32_t date) {
    // The start record takes its date from Current_Game_Date and not from an argument, so the
    // global is lent the wanted date and put back afterwards.
    const std::int32_t today = Current_Game_Date;
    Current_Game_Date = date;
    TCombat_Log log;
    log.Clear_Records();
    log.Add_Space_Combat_Start(id, 3, 4, true);
    log.Add_Time_Mark();
    log.Combat_Records().Add_Piece_State({1, {float(id), 0, 0}, 0, 0, 0, 1, true});
    // The block is in the file once this returns; the tests read it straight afterwards.
    log.Finish_Combat();
    Current_Game_Date = today;
  }
  // A file whose last block lacks its end: the blocks given, then one cut.
  void Write_Cut_File(const std::vector<std::int32_t>& ids) const {
    // Each block is a start and an end, built in a log of its own and then appended. A failed
    // assertion further down leaves this helper only, not the test that called it.
    TCombat_Log log;
    for (std::int32_t id : ids) {
      TCombat_Log one;
      one.Add_Space_Combat_Start(id, 3, 4, true);
      one.Add_Combat_End();
      log.File_Records().Append_All(one.Combat_Records());
    }
    // A second copy of the first start record, with no end after it, makes the cut block. For ids
    // 1 and 2 the file holds start 1, end, start 2, end, start 1.
    log.File_Records().Add_Record(log.File_Records().Record(1));
    const std::string plain = m_user + "\\plain.dat";
    ASSERT_TRUE(log.Write_File(plain));
    // A test may call this before any combat was recorded, when the history folder does not exist
    // yet.
    fs::create_directories(Log_Path().parent_path());
    ASSERT_TRUE(Compress_Combat_Log_File(plain, Combat_Log_File_Path()));
  }
  // The combat ids of the file's complete blocks, in order; whether it read whole.
  std::vector<std::int32_t> Logged_Ids(bool* whole = nullptr) const {
    std::vector<std::int32_t> ids;
    TMemoryStream stream;
    TReader reader(stream, 4096);
    // With no file, or one that cannot be inflated, the list is empty and whole keeps the caller's
    // value. Callers therefore preset it to the opposite of what they expect.
    if (!fs::exists(Log_Path()) ||
        !Read_Stream_From_File(Combat_Log_File_Path(), stream, reader, true))
      return ids;
    TCombat_Log log;
    // False means that the end was damaged; the complete blocks before it are still in the file
    // records.
    const bool read = log.Load_Stream(reader, 0);
    if (whole) *whole = read;
    for (std::int32_t n = 1; n <= log.File_Records().Count(); ++n)
      if (log.File_Records().Record(n).Kind == Combat_Log_Kind::Space_Combat_Start)
        ids.push_back(log.File_Records().Record(n).Value[0]);
    return ids;
  }
  // A temp folder that was never made counts as empty, since the directory iterator would throw on
  // a missing one.
  std::vector<std::string> Temp_Files() const {
    std::vector<std::string> names;
    if (fs::exists(fs::path(m_user) / "temp"))
      for (const auto& entry : fs::directory_iterator(fs::path(m_user) / "temp"))
        names.push_back(entry.path().filename().string());
    return names;
  }

  std::string m_user;
  std::int32_t m_date = 0;
};

TEST_F(Combat_Log_File, TheFirstCombatMakesTheFileAndTheNextAppends) {
  Record_Combat(1, 20);
  EXPECT_EQ(Logged_Ids(), (std::vector<std::int32_t>{1}));
  Record_Combat(2, 20);
  bool whole = false;
  EXPECT_EQ(Logged_Ids(&whole), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(whole);
  EXPECT_TRUE(Temp_Files().empty()) << "no work file is left behind";
}

TEST_F(Combat_Log_File, TheTrimKeepsTheLastTurnsAndNothingFromLaterInTheGame) {
  // Five turns at date 20 keep date 15 and drop date 14. With the counter at 40, combats 41 and 45
  // go although their dates are recent. With 0 turns neither rule applies: date 2 stays, and so
  // does id 50 above the counter of 40.
  const struct {
    const char* What;
    std::vector<std::pair<std::int32_t, std::int32_t>> Blocks;  // id, date
    std::int32_t Counter, Turns;
    std::vector<std::int32_t> Kept;
  } cases[] = {
      {"five turns at date 20", {{1, 14}, {2, 15}, {3, 20}}, 1000, 5, {2, 3}},
      {"a game loaded at counter 40", {{39, 20}, {40, 20}, {41, 20}, {45, 18}}, 40, 5, {39, 40}},
      {"no turn limit", {{1, 2}, {50, 20}}, 40, 0, {1, 50}},
  };
  for (const auto& c : cases) {
    // Recording appends, so the blocks of the case before would stay in the file.
    fs::remove_all(Log_Path());
    Game_Options->f_combat_counter = 1000;
    for (const auto& [id, date] : c.Blocks) Record_Combat(id, date);
    // Lowered only for the trim, as when an earlier saved game is loaded after the combats were
    // fought.
    Game_Options->f_combat_counter = c.Counter;
    TCombat_Log().Keep_Recent_Turns(c.Turns);
    EXPECT_EQ(Logged_Ids(), c.Kept) << c.What;
  }
  // The machine option's turns, once a turn; a file with nothing left goes.
  Game_Options->f_combat_counter = 1000;
  // The file still holds the last case's blocks, dated 2 and 20, and both are too old at date 40.
  Current_Game_Date = 40;
  Trim_Combat_Log();
  EXPECT_FALSE(fs::exists(Log_Path()));
  // Called again on the same date and with no file, the trim must simply do nothing.
  Trim_Combat_Log();
  EXPECT_FALSE(fs::exists(Log_Path()));
}

TEST_F(Combat_Log_File, AReplayFindsItsCombatUntilTheTrimDropsIt) {
  EXPECT_FALSE(Combat_Log_Holds_Combat(2)) << "no file yet";
  Record_Combat(1, 14);
  Record_Combat(2, 20);
  TCombat_Log log;
  ASSERT_TRUE(log.Load_Replay(2));
  EXPECT_EQ(log.Get_Combat_Id(), 2);
  ASSERT_GT(log.Replay_Records().Count(), 0);
  EXPECT_EQ(log.Replay_Records().Record(1).Kind, Combat_Log_Kind::Space_Combat_Start);
  EXPECT_EQ(log.Replay_Records().Record(1).Value[0], 2);
  // A failed search also clears the records of combat 2 loaded before it.
  EXPECT_FALSE(log.Load_Replay(3));
  EXPECT_EQ(log.Replay_Records().Count(), 0) << "nothing kept of the blocks passed over";
  EXPECT_TRUE(Combat_Log_Holds_Combat(1));
  // At date 20 this drops combat 1, dated 14, and keeps combat 2.
  TCombat_Log().Keep_Recent_Turns(5);
  EXPECT_FALSE(Combat_Log_Holds_Combat(1)) << "dropped by the trim";
  EXPECT_TRUE(Combat_Log_Holds_Combat(2));
  // Replaces the whole file. Combat 5 is found before the cut block is reached; the search for 6
  // runs into it and ends as not found.
  Write_Cut_File({4, 5});
  EXPECT_TRUE(Combat_Log_Holds_Combat(5));
  EXPECT_FALSE(Combat_Log_Holds_Combat(6)) << "a damaged end stops the search";
  EXPECT_TRUE(Temp_Files().empty());
}

TEST_F(Combat_Log_File, ALastBlockWithoutItsEndIsDropped) {
  Write_Cut_File({1, 2});
  bool whole = true;
  EXPECT_EQ(Logged_Ids(&whole), (std::vector<std::int32_t>{1, 2}));
  EXPECT_FALSE(whole);
  // Both complete blocks are dated 20 and stay, so the rewrite changes nothing but the cut end.
  TCombat_Log().Keep_Recent_Turns(5);
  EXPECT_EQ(Logged_Ids(&whole), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(whole) << "the trim wrote the complete blocks alone";
  Write_Cut_File({1});
  Record_Combat(3, 20);
  EXPECT_EQ(Logged_Ids(&whole), (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(whole) << "a merge too drops the cut block";
}

TEST_F(Combat_Log_File, AFailedWriteKeepsThePreviousFileWithEveryBlock) {
  Record_Combat(1, 20);
  Record_Combat(2, 20);
  const std::string before = Log_File_Bytes(Log_Path());
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error the log can handle, so this has to come before the limit is
  // set.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered, because a process may raise that one again without special
  // rights.
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Record_Combat(3, 20);
  Current_Game_Date = 21;
  TCombat_Log().Keep_Recent_Turns(1);
  // Lifted before the checks, since the limit holds for each file the process writes, a redirected
  // test report included.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(Log_File_Bytes(Log_Path()), before);
  EXPECT_EQ(Logged_Ids(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(Temp_Files().empty());
  // One entry in the history folder is the log itself.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(Log_Path().parent_path()), fs::directory_iterator()), 1)
      << "no unfinished file beside the log";
}

TEST_F(Combat_Log_File, WithoutAWorkFileTheOldFileStaysAndTheDebugLogSaysWhy) {
  Record_Combat(1, 20);
  const std::string before = Log_File_Bytes(Log_Path());
  // Recording the first combat may have made the temp folder. A plain file put under its name
  // keeps the folder from being made again.
  fs::remove_all(fs::path(m_user) / "temp");
  std::ofstream(fs::path(m_user) / "temp") << "a file where the temp folder goes";
  const std::string root = Game_Root_Folder;
  // The debug log goes to Backup under the game's root folder, so the root is moved into the
  // test's folder for a while and then restored.
  Game_Root_Folder = m_user + "\\";
  Switch_Debug_Log_On();
  Debug_Flags[13] = true;
  Record_Combat(2, 20);
  Debug_Flags[13] = false;
  Game_Root_Folder = root;
  EXPECT_EQ(Log_File_Bytes(Log_Path()), before);
  const std::string debug_log = Log_File_Bytes(fs::path(m_user) / "Backup" / "OVXGame_Log.txt");
  EXPECT_NE(debug_log.find("Combat log: the combat was not added; the old file is kept"),
            std::string::npos)
      << debug_log;
}

TEST_F(Combat_Log_File, TheCipherStateIsGivenBack) {
  Scrambling_On = true;
  // Values unlike a fresh state, so a cipher that was merely reset and not given back would show.
  Cipher_Selector = 3;
  Cipher_Position = 17;
  Cipher_Key_Text = "key text";
  Record_Combat(1, 20);
  Record_Combat(2, 20);
  TCombat_Log().Keep_Recent_Turns(5);
  EXPECT_TRUE(Scrambling_On);
  EXPECT_EQ(Cipher_Selector, 3);
  EXPECT_EQ(Cipher_Position, 17);
  EXPECT_EQ(Cipher_Key_Text, "key text");
  // Switched off before reading: blocks that had gone through the cipher would not give their ids
  // in a plain read.
  Scrambling_On = false;
  EXPECT_EQ(Logged_Ids(), (std::vector<std::int32_t>{1, 2})) << "written without the cipher";
}

TEST_F(Combat_Log_File, TheLogTravelsBesideTheSavedGame) {
  Record_Combat(1, 20);
  const std::string log = Log_File_Bytes(Log_Path());
  // The copy's name is the game's bare name in lower case, an underscore and the log's own file
  // name.
  Copy_Combat_Logs_To_Save(Saves_Game("Campaign.gam"));
  EXPECT_EQ(Log_File_Bytes(Saves("campaign_current_replay_combat.cmb")), log);
  fs::remove(Log_Path());
  Copy_Combat_Logs_From_Save(Saves_Game("campaign.gam"));
  EXPECT_EQ(Log_File_Bytes(Log_Path()), log);

  // Found without regard to case; another game's copy is not taken.
  fs::rename(Saves("campaign_current_replay_combat.cmb"),
             Saves("Campaign_Current_Replay_Combat.CMB"));
  fs::remove(Log_Path());
  Copy_Combat_Logs_From_Save(Saves_Game("CAMPAIGN.gam"));
  EXPECT_EQ(Log_File_Bytes(Log_Path()), log);
  Copy_Combat_Logs_From_Save(Saves_Game("other.gam"));
  EXPECT_FALSE(fs::exists(Log_Path())) << "a game with no log beside it starts with none";

  // Saved with no log, the copy left beside the game goes.
  std::ofstream(Saves("campaign_current_replay_combat.cmb")) << "old";
  // The load of other.gam above left no log, so there is nothing to copy and the old file must go.
  Copy_Combat_Logs_To_Save(Saves_Game("Campaign.gam"));
  EXPECT_FALSE(fs::exists(Saves("campaign_current_replay_combat.cmb")));
}

TEST_F(Combat_Log_File, AGameLoadedWithoutALogKeepsNoneFromTheGameBefore) {
  // The fixture makes no game settings, so this test supplies them before it saves and loads the
  // side files; TearDown drops them.
  Game_Settings = std::make_unique<TGame_Settings>();
  Record_Combat(1, 20);
  Save_Side_Files(Saves_Game("First.gam"));
  EXPECT_TRUE(fs::exists(Saves("first_current_replay_combat.cmb")));
  // The first game's log is still in the history folder at this point, and the load has to remove
  // it.
  Load_Side_Files(Saves_Game("Second.gam"), "2.00");
  EXPECT_FALSE(fs::exists(Log_Path()));
  Load_Side_Files(Saves_Game("First.gam"), "2.00");
  EXPECT_EQ(Logged_Ids(), (std::vector<std::int32_t>{1}));
}

TEST_F(Combat_Log_File, OnlyLiveCombatsRecord) {
  Start_Combat_Log();
  const struct {
    const char* What;
    bool View_Only, Simulation;
    std::int32_t Replay_Id;
    bool Records;
  } cases[] = {{"a simulation", false, true, 0, false},
               {"a sector view", true, false, 0, false},
               {"a replay", false, false, 1, false},
               {"a live combat", false, false, 0, true}};
  // The live combat comes last because its file stays, and the three cases before it expect none.
  for (const auto& c : cases) {
    Init_Global_Combat_Values(3, 4, c.View_Only, true, c.Simulation, 0, c.Replay_Id, 0, false);
    Free_Global_Combat_Values();
    EXPECT_EQ(fs::exists(Log_Path()), c.Records) << c.What;
  }
  // The counter started at 1000, so an id of 1001 shows that the three unrecorded combats used up
  // no number.
  EXPECT_EQ(Logged_Ids(), (std::vector<std::int32_t>{1001}));
}

}  // namespace
