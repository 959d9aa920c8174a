// Saved games of a new game made from the shipped content: the same bytes
// after a load, also after turns of play; the header, the file names,
// damaged files that fail without touching the game in memory, the
// movement log of a game whose log file cannot be read, each game's history
// statistics beside it, and stored reals that are no number or beyond the
// whole numbers they become.
#include "turn/GameSaveLoad.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Stream_Test_Support.h"
#include "core/Struct.h"
#include "core/Value_Streams_Extended.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Read_Record.h"
#include "script/Ai_Minis.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/HistoryStatistics.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_Objects.h"

namespace {

namespace fs = std::filesystem;
using Stream_Test::TBytes;

class Saved_Game : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    Make_Game();
  }
  void SetUp() override {
    Reports().clear();
    Game_Settings->Compress_Saved_Files = true;
  }

  // A person and a computer empire in a new small galaxy.
  static void Make_Game() {
    ASSERT_TRUE(New_Shipped_Game(31, 2, 1));
    Current_Game_Date = 24017;
    Current_Turn_Number = 17;
  }

  static std::string Path(const std::string& name) { return (Settings_Folder() / name).string(); }

  // Saves with the generator where the model's seed puts it, as a load
  // leaves it, so that the cipher's selector is drawn alike.
  static bool Save(const std::string& path) {
    Set_Random_Seed(Get_Random_Seed());
    std::string name = path;
    return Save_Game(false, false, name, false, true, false);
  }

  static bool Load(const std::string& path, bool quiet = true) {
    TLoad_Result result;
    return Load_Game(path, false, quiet, false, "", "", true, false, result);
  }

  static TBytes File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
  }
  static void Write_File(const std::string& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Saved, loaded and saved again, compressed and plain: the same game in
  // memory after the load and the same file.
  static void Expect_Same_Bytes_After_A_Load() {
    for (bool compressed : {true, false}) {
      SCOPED_TRACE(compressed);
      Game_Settings->Compress_Saved_Files = compressed;
      const TBytes model = Model_Bytes();
      ASSERT_TRUE(Save(Path("first.gam")));
      ASSERT_TRUE(Load(Path("first.gam"))) << Get_Saved_Game_Error();
      EXPECT_EQ(Model_Bytes(), model);
      ASSERT_TRUE(Save(Path("second.gam")));
      EXPECT_EQ(File_Bytes(Path("second.gam")), File_Bytes(Path("first.gam")));
    }
  }

  // The whole model as the saved game's sections hold it, with its globals.
  static TBytes Model_Bytes() {
    return Stream_Test::Written([](TWriter& w) {
      EXPECT_TRUE(Write_Model_Sections(w, [](int) {}));
      Stream_Write_Longint(w, Number_Of_Players);
      Stream_Write_Longint(w, Current_Game_Date);
      Stream_Write_Longint(w, Current_Turn_Number);
    });
  }
};

TEST_F(Saved_Game, ANewGameSavesLoadsAndSavesTheSameBytes) {
  Expect_Same_Bytes_After_A_Load();
  EXPECT_TRUE(Reports().empty());
}

// The turns the computer plays every empire for go with the game, and a
// game without them loads none, whatever the program had before.
TEST_F(Saved_Game, TheAutoPlayTurnsGoWithTheGame) {
  for (const std::int32_t turns : {0, 1, 40}) {
    SCOPED_TRACE(turns);
    Game_Options->f_auto_play_turns = turns;
    ASSERT_TRUE(Save(Path("auto.gam")));
    Game_Options->f_auto_play_turns = 7;
    ASSERT_TRUE(Load(Path("auto.gam"))) << Get_Saved_Game_Error();
    EXPECT_EQ(Game_Options->f_auto_play_turns, turns);
    EXPECT_EQ(Current_Game_Date, 24017);
  }
  Game_Options->f_auto_play_turns = 0;
}

// A compressed game is packed at zlib's level 2: its stream header says so.
TEST_F(Saved_Game, ACompressedGameIsPackedAtLevelTwo) {
  Game_Settings->Compress_Saved_Files = true;
  ASSERT_TRUE(Save(Path("packed.gam")));
  const TBytes bytes = File_Bytes(Path("packed.gam"));
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0x78);
  EXPECT_EQ(bytes[1], 0x5E);
}

TEST_F(Saved_Game, TheHeaderListsTheGameWithoutTheRest) {
  ASSERT_TRUE(Save(Path("header.gam")));
  TSaved_Game_Header header;
  ASSERT_TRUE(Read_Saved_Game_Header(Path("header.gam"), header));
  EXPECT_EQ(header.Version, "2.00");
  EXPECT_EQ(header.Game_Date, "2401.7");
  EXPECT_EQ(header.Player_Count, 2);
  EXPECT_EQ(header.Human_Count, 1);
  EXPECT_EQ(header.Kind_Label, Main_Strings->Get_Text(Sec::GameSaveLoad, 13));
  EXPECT_EQ(header.Slots[1].Slot_Number, 1);
  EXPECT_EQ(header.Slots[2].Empire_Name, Empire_List->Get_Empire(2)->Get_Empire_Full_Name());
  EXPECT_FALSE(Read_Saved_Game_Header(Path("missing.gam"), header));
}

TEST_F(Saved_Game, NamesOfTurnFilesAndRotatingAutosaves) {
  Game_Options->f_save_folder = Settings_Folder().string();
  Game_Options->f_save_name = Path("Long War.gam");
  const std::string autosave = Upper_Case_Text(Main_Strings->Get_Text(Sec::GameSaveLoad, 10));
  EXPECT_EQ(Make_Saved_Game_Name(false, true, ""),
            Settings_Folder().string() + "\\" + autosave + "7.GAM");
  Current_Game_Date = 24020;
  EXPECT_EQ(Make_Saved_Game_Name(false, true, ""),
            Settings_Folder().string() + "\\" + autosave + "0.GAM");
  Current_Empire_Number = 2;
  EXPECT_EQ(Make_Saved_Game_Name(true, false, ""), Path("Long War_2_24020.gam"));
  EXPECT_EQ(Make_Saved_Game_Name(false, false, "other.gam"), "other.gam");
  Current_Game_Date = 24017;
  Current_Empire_Number = 1;
  Game_Options->f_save_folder.clear();
  Game_Options->f_save_name.clear();
}

TEST_F(Saved_Game, DamagedFilesFailAndLeaveTheGameAsItWas) {
  Game_Settings->Compress_Saved_Files = false;
  ASSERT_TRUE(Save(Path("whole.gam")));
  const TBytes whole = File_Bytes(Path("whole.gam"));
  Game_Settings->Compress_Saved_Files = true;
  ASSERT_TRUE(Save(Path("packed.gam")));
  const TBytes packed = File_Bytes(Path("packed.gam"));
  struct TDamage {
    const char* Name;
    bool Compressed;
    TBytes Bytes;
  };
  auto cut = [](const TBytes& bytes, std::size_t size) {
    return TBytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
  };
  // Sixteen bytes taken out, or put in, at that place.
  auto shortened = [](TBytes bytes, std::size_t at) {
    bytes.erase(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 16));
    return bytes;
  };
  auto lengthened = [](TBytes bytes, std::size_t at) {
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), 16, 0x41);
    return bytes;
  };
  const std::vector<TDamage> damages = {
      {"empty", false, {}},
      {"header only", false, cut(whole, 200)},
      {"half", false, cut(whole, whole.size() / 2)},
      {"last byte gone", false, cut(whole, whole.size() - 1)},
      {"bytes taken out of the middle", false, shortened(whole, whole.size() / 2)},
      {"bytes put into the middle", false, lengthened(whole, whole.size() / 2)},
      {"bytes after the end", false, lengthened(whole, whole.size())},
      {"compressed and cut", true, cut(packed, packed.size() - 10)},
      {"compressed and damaged", true, lengthened(packed, packed.size() / 2)},
  };
  const TBytes model = Model_Bytes();
  for (const TDamage& d : damages) {
    SCOPED_TRACE(d.Name);
    Reports().clear();
    Game_Settings->Compress_Saved_Files = d.Compressed;
    Write_File(Path("damaged.gam"), d.Bytes);
    EXPECT_FALSE(Load(Path("damaged.gam"), false));
    EXPECT_FALSE(Get_Saved_Game_Error().empty());
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find(Path("damaged.gam") + "\"."), std::string::npos) << Reports()[0];
    EXPECT_EQ(Model_Bytes(), model);
  }
  // A file written under the other compress setting does not load either.
  Game_Settings->Compress_Saved_Files = false;
  EXPECT_FALSE(Load(Path("packed.gam")));
  EXPECT_EQ(Model_Bytes(), model);
}

// Every stored real of the designs' components' ability amounts set to the
// value; the number of amounts set.
int Set_Design_Ability_Amounts(float value) {
  int set = 0;
  for (int d = 1; d <= Vehicle_Design_List->Count(); ++d) {
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design(d);
    for (std::int32_t c = 1; c <= design.Get_Component_Count(); ++c)
      for (TCalculated_Ability_Record& ability : design.Get_Component(c)->Calculated_Abilities) {
        ability.Amount_1 = ability.Amount_2 = value;
        set += 2;
      }
  }
  return set;
}

// Each stored real in place of another in the file's bytes; how many.
int Replace_Stored_Real(TBytes& bytes, double stored, double value) {
  TBytes from{Value_Tag::Extended}, to{Value_Tag::Extended};
  const TExtended_Bytes a = Double_To_Extended(stored), b = Double_To_Extended(value);
  from.insert(from.end(), a.begin(), a.end());
  to.insert(to.end(), b.begin(), b.end());
  int replaced = 0;
  for (auto at = bytes.begin();
       (at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end();
       at += std::ptrdiff_t(to.size()), ++replaced)
    std::copy(to.begin(), to.end(), at);
  return replaced;
}

// A damaged autosave whose designs' ability amounts are no finite number, or
// lie beyond the 32-bit whole numbers the designs' totals make of them, is
// refused as damaged before any amount becomes a whole number, and the game
// in memory stays as it was.
TEST_F(Saved_Game, DesignAmountsThatAreNoNumberOrOutOfRangeAreRefusedAsDamaged) {
  constexpr float Marked = 7654.25f;
  Game_Settings->Compress_Saved_Files = false;
  ASSERT_TRUE(Save(Path("original.gam")));
  const int amounts = Set_Design_Ability_Amounts(Marked);
  ASSERT_GT(amounts, 0);
  ASSERT_TRUE(Save(Path("marked.gam")));
  const TBytes marked = File_Bytes(Path("marked.gam"));
  struct TCase {
    const char* Name;
    double Value;
    bool Loads;
  };
  const TCase cases[] = {
      {"the value as saved", Marked, true},
      {"a large whole number", 2.0e9, true},
      {"infinite", std::numeric_limits<double>::infinity(), false},
      {"below every number", -std::numeric_limits<double>::infinity(), false},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
      {"far beyond a whole number", 1e30, false},
      {"just beyond a whole number", -2.2e9, false},
      {"beyond a single real", 1e300, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The game as the file holds it: the designs' totals follow the amounts.
    ASSERT_TRUE(Load(Path("marked.gam")));
    const TBytes model = Model_Bytes();
    Reports().clear();
    TBytes bytes = marked;
    EXPECT_EQ(Replace_Stored_Real(bytes, Marked, c.Value), amounts);
    Write_File(Path("damaged.gam"), bytes);
    EXPECT_EQ(Load(Path("damaged.gam"), false), c.Loads) << Get_Saved_Game_Error();
    EXPECT_EQ(Reports().size(), c.Loads ? 0u : 1u);
    if (!c.Loads) {
      EXPECT_EQ(Model_Bytes(), model);
    }
  }
  ASSERT_TRUE(Load(Path("original.gam")));
}

// A game whose movement log file is missing or is no compressed stream
// loads with a log of its own turn's block alone: the records the log held
// before (another game's moves) are gone.
TEST_F(Saved_Game, ALoadWithoutAReadableMovementLogStartsItsOwnLog) {
  const bool had_log = Movement_Log != nullptr;
  if (!had_log) Movement_Log = std::make_unique<TMovement_Log>();
  const std::string game = Path("logged.gam");
  const std::string log = Path("logged_log.mvl");
  struct TCase {
    const char* Name;
    bool Present;
  };
  for (const TCase& c : {TCase{"missing", false}, TCase{"damaged", true}}) {
    SCOPED_TRACE(c.Name);
    Movement_Log->Free_Entries();
    Movement_Log->Start_New_Turn(Current_Turn_Number);
    std::string name = game;
    Set_Random_Seed(Get_Random_Seed());
    ASSERT_TRUE(Save_Game(false, false, name, true, true, false));
    if (c.Present)
      Write_File(log, {0x78, 0x9C, 1, 2, 3});
    else
      fs::remove(log);
    // Records of an earlier game.
    Movement_Log->Start_New_Turn(Current_Turn_Number - 3);
    Movement_Log->Start_New_Turn(Current_Turn_Number - 2);
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(game, false, true, true, "", "", true, false, result));
    std::vector<std::int32_t> turns;
    for (std::int32_t i = 1; i <= Movement_Log->Get_Count(); ++i) {
      TMovement_Log_Object_Base* entry = nullptr;
      ASSERT_TRUE(Movement_Log->Get_Entry(i, entry));
      if (const auto* block = dynamic_cast<TMovement_Log_Object_New_Turn*>(entry)) {
        if (turns.empty()) {
          EXPECT_EQ(i, 1) << "the log opens with the turn's block";
        }
        turns.push_back(block->Turn_Number);
      }
    }
    EXPECT_EQ(turns, std::vector<std::int32_t>{Current_Turn_Number});
  }
  EXPECT_TRUE(Reports().empty());
  if (!had_log) Movement_Log.reset();
}

// Two games, each saved with its player's statistics of its own turn: a
// load brings back that game's statistics alone, whichever game came last.
TEST_F(Saved_Game, EachSavedGameKeepsItsOwnHistoryStatistics) {
  struct TGame {
    const char* Name;
    std::int32_t Turn;
  };
  const TGame games[] = {{"alpha.gam", Current_Turn_Number}, {"beta.gam", 40}};
  const std::int32_t turn = Current_Turn_Number;
  for (const TGame& game : games) {
    Clear_History_Folder();
    Current_Turn_Number = game.Turn;
    ASSERT_TRUE(Write_History_Statistics(1, true));
    std::string name = Path(game.Name);
    Set_Random_Seed(Get_Random_Seed());
    ASSERT_TRUE(Save_Game(false, false, name, true, true, false));
  }
  for (const TGame* game : {&games[1], &games[0], &games[1], &games[0]}) {
    SCOPED_TRACE(game->Name);
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(Path(game->Name), false, true, true, "", "", true, false, result));
    THistory_Statistics_Table table;
    Read_History_Statistics(1, table);
    ASSERT_EQ(table.Row_Count, 1);
    EXPECT_EQ(table.At(1, 1).Turn, game->Turn);
  }
  EXPECT_EQ(Current_Turn_Number, turn);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(Saved_Game, AFailedSaveIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(Save(Path("kept.gam")));
  const TBytes before = File_Bytes(Path("kept.gam"));
  Game_Options->f_end_player_count = 70000;  // more than the record can hold
  std::string name = Path("kept.gam");
  EXPECT_FALSE(Save_Game(false, false, name, false, false, false));
  Game_Options->f_end_player_count = 0;
  EXPECT_EQ(File_Bytes(Path("kept.gam")), before);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(Main_Strings->Get_Text(Sec::GameSaveLoad, 21)), std::string::npos);
  std::string nowhere = Path("no such folder/x.gam");
  EXPECT_FALSE(Save_Game(false, false, nowhere, false, true, false));
  EXPECT_FALSE(Load(Path("missing.gam")));
}

// A load reads the rules data again only where they may differ: a second
// load of the same game type reads no data file but the game settings and
// gives the same game; once a data file is loaded by other means, the next
// load reads every file again.
TEST_F(Saved_Game, ALoadOverUnchangedRulesDataReadsOnlyTheGameSettings) {
  ASSERT_TRUE(Save(Path("rules.gam")));
  const auto load_noting = [](TData_File_Read_Record& record) {
    const TData_File_Read_Recording recording(record);
    TLoad_Result result;
    return Load_Game(Path("rules.gam"), false, true, false, "", "", false, false, result);
  };
  TData_File_Read_Record first, second, third;
  ASSERT_TRUE(load_noting(first)) << Get_Saved_Game_Error();
  const TBytes model = Model_Bytes();
  // A file changed within the last moments cannot be told from one changed
  // again since: the shipped files have long settled.
  ASSERT_TRUE(first.Unchanged());
  ASSERT_TRUE(load_noting(second)) << Get_Saved_Game_Error();
  EXPECT_EQ(Model_Bytes(), model);
  ASSERT_EQ(second.Paths().size(), 1u);
  EXPECT_NE(std::find(first.Paths().begin(), first.Paths().end(), second.Paths()[0]),
            first.Paths().end());
  EXPECT_NE(Lower_Case_Text(second.Paths()[0]).find("settings"), std::string::npos)
      << second.Paths()[0];
  ASSERT_TRUE(Load_Data_File_Step(12));
  ASSERT_TRUE(load_noting(third)) << Get_Saved_Game_Error();
  EXPECT_EQ(third.Paths(), first.Paths());
  EXPECT_EQ(Model_Bytes(), model);
}

// The game played on by the computer players' orders and whole ends of
// turn saves, loads and saves the same bytes after each number of turns,
// with the same game in memory.
class Saved_Game_Turns : public Saved_Game {
 protected:
  // The ministers of every computer empire give their orders.
  static void Give_Computer_Orders() {
    for (int player = 1; player <= Number_Of_Players; ++player) {
      TEmpire* empire = Empire_List->Get_Empire(player);
      if (!empire || empire->Eliminated || !empire->Is_Computer_Controlled()) continue;
      Current_Empire_Number = std::int16_t(player);
      empire->Get_Ministers().Execute_Minister_Script();
    }
    Current_Empire_Number = 1;
  }
};

TEST_F(Saved_Game_Turns, SavesLoadsAndSavesTheSameBytesAsTheGameGoesOn) {
  int turns = 0;
  for (int checkpoint : {1, 10, 100}) {
    SCOPED_TRACE(checkpoint);
    for (; turns < checkpoint; ++turns) {
      Current_Game_Date += Game_Date_Step;
      ++Current_Turn_Number;
      Give_Computer_Orders();
      bool game_over = false;
      End_All_Players_Turns(true, game_over);
      ASSERT_FALSE(game_over);
    }
    // A load gives the event logs' entries new ids after the stored last id,
    // so only logs without entries come back byte for byte.
    for (int n = 1; n <= Empire_List->Count(); ++n)
      if (TEmpire* empire = Empire_List->Get_Empire(n)) empire->Get_Event_Log().Clear();
    Expect_Same_Bytes_After_A_Load();
  }
}

}  // namespace
