// History statistics: the fixed-column lines, the last 50 turns of a file,
// the event-log archive and the copies beside a saved game.
#include "turn/HistoryStatistics.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "rules/Rules_Test_Support.h"
#include "support/Test_Host.h"
#include "turn/GameOptions.h"

namespace fs = std::filesystem;

namespace {

// Only the empire, turn and score vary between records. The fixed fractions fit in three decimals,
// so a record that is written and read back compares equal.
TEmpire_Score_Rec Record(std::uint16_t id, std::int32_t turn, double score) {
  TEmpire_Score_Rec r;
  r.Empire_Id = id;
  r.Turn = turn;
  r.Score = score;
  r.Resource_Income = 1234.5;
  r.Research_Income = 80;
  r.Intelligence_Income = 0.25;
  r.Tech_Levels = 17;
  r.Colonised_Systems = 3;
  r.Colonies = 5;
  r.Population = 2400;
  r.Units = 6;
  r.Ships = 12;
  r.Bases = 1;
  return r;
}

// Each test works in its own temporary user folder with the subfolders history and saves. Files
// are written there directly or by the code under test, and checked from the other side.
class History_Test : public TShipped_Strings_Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ovx-history-XXXXXX";
    // mkdtemp fills in the X characters in place, so the pattern has to be a writable array.
    m_user = mkdtemp(pattern);
    // Both folders must exist beforehand, because std::ofstream creates files but no folders.
    fs::create_directories(m_user + "/history");
    fs::create_directories(m_user + "/saves");
    Path_Settings = std::make_unique<TPath_Settings>();
    Path_Settings->Set_User_Files_Folder(m_user + "\\");
    Install_Host(std::make_unique<TTest_Host>(Reports));
    // The turn and player numbers are globals that tests overwrite, so their old values are kept
    // for TearDown.
    m_turn = Current_Turn_Number;
    m_players = Number_Of_Players;
  }
  void TearDown() override {
    Current_Turn_Number = m_turn;
    Number_Of_Players = m_players;
    Install_Host(nullptr);
    Empire_List.reset();
    Game_Options.reset();
    Path_Settings.reset();
    fs::remove_all(m_user);
  }

  fs::path History(const std::string& name) const { return fs::path(m_user) / "history" / name; }
  fs::path Saves(const std::string& name) const { return fs::path(m_user) / "saves" / name; }
  std::string Saves_Folder() const { return m_user + "\\saves\\"; }
  static void Write(const fs::path& path, const std::string& text) {
    // Binary mode keeps "\r\n" as given. The temporary stream closes at the end of the statement,
    // so the file is complete when the next line reads it.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ostringstream text;
    // A file that cannot be opened reads as empty text.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }
  // Turns first..last of empires 1 and 3 (empire 2 only in even turns).
  static std::string Turns(int first, int last) {
    std::string text;
    for (int turn = first; turn <= last; ++turn)
      for (std::uint16_t id : {1, 2, 3})
        if (id != 2 || turn % 2 == 0)
          text += Format_History_Line(Record(id, turn, turn * 10.0 + id)) + "\r\n";
    return text;
  }

  std::vector<std::string> Reports;
  std::string m_user;
  std::int32_t m_turn = 0;
  std::uint16_t m_players = 0;
};

// A line is 5 characters for the empire, 8 for the turn, four numbers of 14 with three decimals
// and seven whole numbers of 12, 153 in all. Nothing separates the fields, so 24, 12345678 and
// 1000000000.000 run together and can only be told apart by position.
TEST(History_Line, FieldsKeepTheirColumnsAndReadBackByPosition) {
  const struct {
    TEmpire_Score_Rec record;
    const char* line;
  } cases[] = {
      {Record(3, 367, 98765.432),
       "    3     367     98765.432      1234.500        80.000         0.250          17"
       "           3           5        2400           6          12           1"},
      // A turn and a score that fill their columns touch the field before.
      {Record(24, 12345678, 1e9),
       "   24123456781000000000.000      1234.500        80.000         0.250          17"
       "           3           5        2400           6          12           1"},
      {Record(1, 5, -2.5),
       "    1       5        -2.500      1234.500        80.000         0.250          17"
       "           3           5        2400           6          12           1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_History_Line(c.record), c.line);
    TEmpire_Score_Rec read;
    ASSERT_TRUE(Parse_History_Line(c.line, read)) << c.line;
    EXPECT_EQ(read, c.record) << c.line;
  }
}

// A score past its column is written whole and pushes every later field one
// place right: the line reads, but not as it was.
TEST(History_Line, AValueWiderThanItsColumnShiftsTheRestOfTheLine) {
  // With three decimals 1e10 takes 15 characters, one more than its column has.
  const TEmpire_Score_Rec wide = Record(1, 5, 1e10);
  const std::string line = Format_History_Line(wide);
  EXPECT_EQ(line,
            "    1       510000000000.000      1234.500        80.000         0.250          17"
            "           3           5        2400           6          12           1");
  TEmpire_Score_Rec read;
  ASSERT_TRUE(Parse_History_Line(line, read));
  // The score's column loses only the last decimal zero, so its value is still right.
  EXPECT_DOUBLE_EQ(read.Score, 1e10);
  // The 17 is now split between two columns: its 1 is read as the tech levels and its 7 as the
  // colonised systems.
  EXPECT_EQ(read.Tech_Levels, 1);
  EXPECT_EQ(read.Colonised_Systems, 7);
  EXPECT_NE(read, wide);
}

TEST(History_Line, DamagedLinesAreRefused) {
  const std::string good = Format_History_Line(Record(2, 7, 1));
  // The field overwrites as many characters as it has, so the line keeps its length and only its
  // content is wrong.
  const auto with = [&good](std::size_t column, const std::string& field) {
    return good.substr(0, column) + field + good.substr(column + field.size());
  };
  // The lines are empty, cut short, for empires 0 and 25 outside the range 1 to 24, with a letter
  // as the turn, and with a fraction in the last whole-number column.
  const std::string bad[] = {
      "",
      good.substr(0, 40),
      with(0, "    0"),
      with(0, "   25"),
      with(5, "       x"),
      with(good.size() - 12, "         1.5"),
  };
  TEmpire_Score_Rec read;
  for (const std::string& line : bad) EXPECT_FALSE(Parse_History_Line(line, read)) << line;
  // No-break spaces count as blanks, and a line may keep its carriage return.
  std::string no_break = good;
  std::replace(no_break.begin(), no_break.end(), ' ', '\xA0');
  EXPECT_TRUE(Parse_History_Line(no_break, read));
  EXPECT_EQ(read, Record(2, 7, 1));
  EXPECT_TRUE(Parse_History_Line(good + "\r", read));
}

TEST_F(History_Test, SixtyTurnsReadBackAsTheirLastFiftyOldestFirst) {
  Write(History("plr_0001_stats.txt"), Turns(1, 60));
  Current_Turn_Number = 60;
  THistory_Statistics_Table table;
  Read_History_Statistics(1, table);
  ASSERT_EQ(table.Row_Count, 50);
  for (int row = 1; row <= 50; ++row) {
    // Of turns 1 to 60 the last fifty begin at 11, so row 1 holds turn 11 and row 50 turn 60.
    const int turn = 10 + row;
    EXPECT_EQ(table.At(1, row).Turn, turn);
    EXPECT_DOUBLE_EQ(table.At(3, row).Score, turn * 10.0 + 3);
    // Empire 2 wrote nothing in odd turns: its record of that row is empty.
    EXPECT_EQ(table.At(2, row).Empire_Id, turn % 2 == 0 ? 2 : 0) << turn;
    EXPECT_EQ(table.At(24, row).Empire_Id, 0);
  }
}

TEST_F(History_Test, ReadingStopsAtTheFirstDamagedLineAndKeepsWhatCameBefore) {
  const struct {
    // Reading ends at the first line that does not parse, even if good ones follow. The garbled
    // turn 4 hides turns 5 to 8, and a blank line hides turns 3 and 4.
    std::string text;
    int rows;
  } cases[] = {
      {"", 0},
      {Turns(1, 4), 4},
      {Turns(1, 3) + "    1       4  garbage\r\n" + Turns(5, 8), 3},
      {Turns(1, 2) + "\r\n" + Turns(3, 4), 2},
      {Turns(1, 2) + std::string(5000, 'x'), 2},
  };
  Current_Turn_Number = 8;
  for (const auto& c : cases) {
    Write(History("plr_0002_stats.txt"), c.text);
    THistory_Statistics_Table table;
    Read_History_Statistics(2, table);
    EXPECT_EQ(table.Row_Count, c.rows);
    if (c.rows > 0) {
      // The turns in these files start at 1, so the last row's turn equals the number of rows.
      EXPECT_EQ(table.At(1, c.rows).Turn, c.rows);
    }
  }
  // A missing file counts as an empty history, not as an error.
  fs::remove(History("plr_0002_stats.txt"));
  THistory_Statistics_Table table;
  Read_History_Statistics(2, table);
  EXPECT_EQ(table.Row_Count, 0);
}

TEST_F(History_Test, EachTurnAppendsTheLinesOfTheScoresThePlayerMaySee) {
  Empire_List = std::make_unique<TEmpire_List>();
  for (int id : {1, 2, 3}) Empire_List->Create_Empire(id);
  // An eliminated empire gets no line, even under option 3, which shows the other empires.
  Empire_List->Get_Empire(3)->Eliminated = true;
  Number_Of_Players = 3;
  Game_Options = std::make_unique<TGame_Options>();
  const struct {
    std::uint8_t option;
    std::vector<int> ids;  // of each turn's lines
  } cases[] = {{1, {1}}, {2, {1}}, {3, {1, 2}}};
  for (const auto& c : cases) {
    // Each turn is appended to the file, so lines left from the previous case would give four rows
    // instead of two.
    fs::remove(History("plr_0001_stats.txt"));
    Game_Options->f_score_visibility = c.option;
    for (int turn : {40, 41}) {
      Current_Turn_Number = turn;
      ASSERT_TRUE(Write_History_Statistics(1, true));
    }
    THistory_Statistics_Table table;
    Read_History_Statistics(1, table);
    ASSERT_EQ(table.Row_Count, 2) << int(c.option);
    for (int id = 1; id <= 3; ++id) {
      const bool seen = std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end();
      // An empire whose score the player may not see has an empty record with id 0.
      EXPECT_EQ(table.At(id, 2).Empire_Id, seen ? id : 0) << int(c.option) << " " << id;
      if (seen) {
        EXPECT_EQ(table.At(id, 2).Turn, 41);
      }
    }
  }
  // A folder under the file's name makes it impossible to open the file. The call must report that
  // by returning false and leave the folder alone.
  fs::create_directory(History("plr_0002_stats.txt"));
  EXPECT_FALSE(Write_History_Statistics(2, true));
  EXPECT_TRUE(fs::is_directory(History("plr_0002_stats.txt")));
}

TEST_F(History_Test, TheLogArchiveReadsBackAndADamagedOneFailsCleanly) {
  TEmpire_Log_Entry_List log;
  log.Add_Entry(1, 4, 100100, "Landing", "Colonists reached Tharsen.", 0, "", "", 1, 2, 10, 2, 3);
  log.Add_Entry(1, 5, 0, "Survey", "A survey ship mapped Corvane.", 0, "", "", 0, 0, 12, 1, 4);
  ASSERT_TRUE(Write_Log_Archive(1, log, false));
  const std::string archive = Read(History("plr_0001_log.hlg"));
  // The name stands in the first entry's text, so finding it in the file would mean the text was
  // stored in the clear.
  EXPECT_EQ(archive.find("Tharsen"), std::string::npos) << "entries are ciphered";

  TEmpire_Log_Entry_List read;
  ASSERT_TRUE(Read_Log_Archive(1, read, false));
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Get_Entry(1)->Text, "Colonists reached Tharsen.");
  EXPECT_EQ(read.Get_Entry(2)->Title, "Survey");
  EXPECT_TRUE(Reports.empty());

  // The archive is empty, cut in half, replaced by other bytes, or of the right length with every
  // byte changed to 0xFF.
  const std::string damaged[] = {"", archive.substr(0, archive.size() / 2), "\x04garbage",
                                 std::string(archive.size(), '\xFF')};
  for (const std::string& bytes : damaged) {
    Write(History("plr_0001_log.hlg"), bytes);
    // The last argument asks for silence, so a failure shows only in the result. With false, as
    // for player 7 below, it is also reported through the host.
    EXPECT_FALSE(Read_Log_Archive(1, read, true));
  }
  EXPECT_TRUE(Reports.empty()) << "quiet";
  EXPECT_FALSE(Read_Log_Archive(7, read, false)) << "missing";
  ASSERT_EQ(Reports.size(), 1u);
  // Only the end of the message is compared, because the folder in front of the file name differs
  // from run to run.
  EXPECT_NE(Reports[0].find("plr_0007_log.hlg\"."), std::string::npos) << Reports[0];
}

TEST_F(History_Test, HistoryTravelsBesideTheSavedGameAndBack) {
  Write(History("plr_0001_stats.txt"), "stats 1");
  Write(History("plr_0002_log.hlg"), "log 2");
  Write(History("notes.dat"), "not history");
  // Copies carry the game's name in small letters in front, so "Alpha" gives
  // "alpha_plr_0001_stats.txt". Files not named like a player's history stay behind.
  Copy_History_To_Save("Alpha", Saves_Folder());
  EXPECT_EQ(Read(Saves("alpha_plr_0001_stats.txt")), "stats 1");
  EXPECT_EQ(Read(Saves("alpha_plr_0002_log.hlg")), "log 2");
  EXPECT_FALSE(fs::exists(Saves("alpha_notes.dat")));

  // Neither of these may come back: the first belongs to another game, and the second has the
  // right prefix but is no player file.
  Write(Saves("beta_plr_0003_stats.txt"), "another game");
  Write(Saves("alpha_notes.txt"), "not a player file");
  Write(History("temp_1.dat"), "x");
  Clear_History_And_Temp_Folders();
  EXPECT_TRUE(fs::is_empty(m_user + "/history"));

  // The game is given here by its full path in capitals. Folder and extension are dropped, the
  // letter case is ignored, and the prefix is removed from the names again.
  Copy_History_From_Save(Saves_Folder() + "ALPHA.gam");
  EXPECT_EQ(Read(History("plr_0001_stats.txt")), "stats 1");
  EXPECT_EQ(Read(History("plr_0002_log.hlg")), "log 2");
  EXPECT_FALSE(fs::exists(History("plr_0003_stats.txt")));
  EXPECT_FALSE(fs::exists(History("notes.txt")));
}

TEST_F(History_Test, OrderFilesOfTheSavedGameAreDeleted) {
  // Players 1 and 24 are the first and last possible, so a loop that stops one short would leave a
  // file.
  for (int player : {1, 24})
    Write(Saves(TPath_Settings::Get_Player_File_Name("Alpha", player)), "x");
  Write(Saves(TPath_Settings::Get_Player_File_Name("Beta", 1)), "x");
  // The name is passed with its extension, while the order files were named from "Alpha" alone, so
  // the extension must be dropped before matching.
  Delete_Player_Order_Files("Alpha.gam", Saves_Folder());
  for (int player : {1, 24})
    EXPECT_FALSE(fs::exists(Saves(TPath_Settings::Get_Player_File_Name("Alpha", player))));
  EXPECT_TRUE(fs::exists(Saves(TPath_Settings::Get_Player_File_Name("Beta", 1))));
}

}  // namespace
