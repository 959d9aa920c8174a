// The combat log over a simultaneous game at war hosted from the command
// line: every background combat is recorded, the log keeps the combats of
// the last turns and travels beside the saved game, a recorded combat reads
// and writes back to the same bytes, and recording changes nothing in the
// game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"

namespace {

namespace fs = std::filesystem;

// The command line's host, noting the date of every background space combat.
class TLog_Dates_Host : public TCommand_Line_Host {
 public:
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override {
    const bool started =
        TCommand_Line_Host::Start_Background_Space_Combat(system, sector, all_computer);
    if (started) Dates.push_back(Current_Game_Date);
    return started;
  }
  std::vector<std::int32_t> Dates;
};

// A space block of the log: its combat id and date.
using TLogged_Block = std::pair<std::int32_t, std::int32_t>;

class Combat_Log_Game : public TShipped_Game_Test {
 protected:
  void TearDown() override {
    Set_Combat_Log_Maker(nullptr);
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    TShipped_Game_Test::TearDown();
  }

  // A simultaneous game of a human and a computer empire, saved in a new
  // folder of that name: combats with a human player are recorded.
  static bool New_Human_Game(const std::string& name, fs::path& folder) {
    if (!New_Simultaneous_Game(7, name)) return false;
    folder = Settings_Folder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    Game_Options->f_save_folder = folder.string() + "/";
    return true;
  }
  // Warships of both empires at the first empire's home, the game saved.
  static void Arm_Home_And_Save() {
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    const std::vector<const char*> parts = {"Plate Armour I", "Ion Drive I", "Mass Driver I",
                                            "Mass Driver I"};
    for (const std::uint16_t empire : {1, 2, 2})
      Add_War_Ship(empire, home.System, home.Sector, parts, Line_Of_Battle_Strategy);
    Current_Empire_Number = 0;
    std::string name;
    ASSERT_TRUE(Save_Game_For_Players(false, name));
  }
  static int Process_Turn(std::vector<std::int32_t>& dates) {
    auto owned = std::make_unique<TLog_Dates_Host>();
    TLog_Dates_Host& host = *owned;
    Install_Host(std::move(owned));
    const int code = Run_Command_Line_Turn(
        {Simultaneous_Game_File_Name(), Main_Strings_Text(Sec::GameOptions, 1)}, host);
    dates.insert(dates.end(), host.Dates.begin(), host.Dates.end());
    return code;
  }
  // The log file's stream after inflating; empty when there is none.
  static std::string Inflated(const std::string& path) {
    TMemoryStream stream;
    TReader reader(stream, 4096);
    if (!Game_Files::File_Exists(path) || !Read_Stream_From_File(path, stream, reader, true))
      return {};
    return {reinterpret_cast<const char*>(stream.Memory()), std::size_t(stream.Get_Size())};
  }
  static std::vector<TLogged_Block> Space_Blocks(const std::string& path) {
    std::vector<TLogged_Block> blocks;
    TMemoryStream stream;
    TReader reader(stream, 4096);
    if (!Game_Files::File_Exists(path) || !Read_Stream_From_File(path, stream, reader, true))
      return blocks;
    TCombat_Log log;
    EXPECT_TRUE(log.Load_Stream(reader, 0));
    for (std::int32_t n = 1; n <= log.File_Records().Count(); ++n) {
      const TCombat_Log_Rec& record = log.File_Records().Record(n);
      if (record.Kind == Combat_Log_Kind::Space_Combat_Start)
        blocks.emplace_back(record.Value[0], record.Value[1]);
    }
    return blocks;
  }

  static constexpr std::uint16_t Line_Of_Battle_Strategy = 5;
};

TEST_F(Combat_Log_Game, AHostedGameKeepsTheLastTurnsCombatsAndSavesThemBesideIt) {
  fs::path folder;
  ASSERT_TRUE(New_Human_Game("logged", folder));
  Start_Combat_Log();
  std::vector<std::int32_t> dates;
  for (int turn = 1; turn <= 8; ++turn) {
    Arm_Home_And_Save();
    ASSERT_EQ(Process_Turn(dates), Exit_Code::Processed) << turn;
  }
  const std::int32_t last = Current_Game_Date;
  const std::string log_path = Combat_Log_File_Path();
  const std::vector<TLogged_Block> blocks = Space_Blocks(log_path);
  const auto recent = std::count_if(dates.begin(), dates.end(),
                                    [&](std::int32_t date) { return date >= last - 5; });
  EXPECT_EQ(std::int64_t(blocks.size()), recent) << "every combat of the last turns, no other";
  EXPECT_LT(blocks.size(), dates.size()) << "the first turns' combats went";
  for (const TLogged_Block& block : blocks) {
    EXPECT_GE(block.second, last - 5);
    EXPECT_LE(block.first, Game_Options->f_combat_counter);
  }

  // Saved beside the game under its name, and loaded back with it.
  const std::string game_file = Simultaneous_Game_File_Name();
  const std::string beside = Extract_File_Folder(game_file) +
                             Lower_Case_Text(TPath_Settings::Get_Bare_File_Name(game_file)) + "_" +
                             TPath_Settings::Get_Current_Combat_Replay_File_Name();
  EXPECT_EQ(Inflated(beside), Inflated(log_path));
  Game_Files::Delete_File(log_path);
  TLoad_Result result;
  ASSERT_TRUE(Load_Game(game_file, false, true, true, "", "", true, false, result));
  EXPECT_EQ(Space_Blocks(log_path), blocks);
  // A new game starts with no combat of the game before.
  ASSERT_TRUE(New_Shipped_Game(7, 2));
  EXPECT_FALSE(Game_Files::File_Exists(log_path));
  fs::remove_all(folder);
}

TEST_F(Combat_Log_Game, ARecordedCombatWritesBackToItsBytesAndChangesNothing) {
  fs::path folder;
  ASSERT_TRUE(New_Human_Game("same", folder));
  Arm_Home_And_Save();
  const fs::path kept = Settings_Folder() / "same_kept";
  fs::remove_all(kept);
  fs::copy(folder, kept, fs::copy_options::recursive);
  std::vector<std::int32_t> dates;
  ASSERT_EQ(Process_Turn(dates), Exit_Code::Processed);
  const std::string unrecorded = War_Game_Bytes();
  EXPECT_FALSE(Game_Files::File_Exists(Combat_Log_File_Path()));

  fs::remove_all(folder);
  fs::copy(kept, folder, fs::copy_options::recursive);
  Start_Combat_Log();
  ASSERT_EQ(Process_Turn(dates), Exit_Code::Processed);
  EXPECT_EQ(War_Game_Bytes(), unrecorded) << "recording changes nothing in the game";

  const std::string recorded = Inflated(Combat_Log_File_Path());
  ASSERT_FALSE(recorded.empty());
  TCombat_Log log;
  TMemoryStream stream;
  stream.Write(recorded.data(), recorded.size());
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  ASSERT_TRUE(log.Load_Stream(reader, 0));
  EXPECT_GT(log.File_Records().Count(), 100) << "samples of a real fight";
  const std::string plain = (Settings_Folder() / "same_plain.cmb").string();
  ASSERT_TRUE(log.Write_File(plain));
  const std::string again = War_File_Bytes(plain);
  EXPECT_EQ(again.size(), recorded.size());
  const auto differ = std::mismatch(again.begin(), again.end(), recorded.begin(), recorded.end());
  EXPECT_EQ(differ.first - again.begin(), std::ptrdiff_t(again.size())) << "the first difference";
  fs::remove(plain);
  fs::remove_all(folder);
  fs::remove_all(kept);
}

}  // namespace
