// The general selection launcher over a small program folder of its own: the
// lists of the list files, the design-name and minister-style folders and the
// fixed entries, with their titles and ids; random picks; the kinds that open
// nothing; an unreadable list file; the callback of an owner that went; the
// fixed and random lines for the computer players; and, over the shipped
// game, the vehicle types of the researched sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "support/Test_Host.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

namespace fs = std::filesystem;

// The tests start selections by kind number and watch what comes out at two ends: the lists handed
// to the selection windows, which are replaced by functions that record into Shown, and the
// answers handed to the callback, which Recorder turns into lines in Answers. Nothing is really
// opened, so a test plays the user by calling Deliver_General_Selection. The pending selection,
// the window functions, the strings and the game folder are global, so the fixture sets them up
// and takes them down around each test. The last test uses a shipped game in place of the small
// folder.
struct TShown_List {
  std::string Title;
  std::vector<std::string> Entries, Descriptions;
  bool With_Descriptions = false;
};

// Binary mode keeps the line breaks exactly as given, which matters because the fixtures mix CRLF,
// bare LF and a last line without a break.
void Write_Selection_File(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Only the style name varies. It differs from the file name (Zeal_ai_main.txt holds "Zealous"), so
// a list built from file names would be noticed.
std::string Minister_Style_Text(const std::string& name) {
  return "// A style.\r\n*BEGIN*\r\n\r\n\r\nStyle Name := " + name +
         "\r\nMain Script := a.csf\r\nSetup Script := b.csf\r\nAI General File := c.txt\r\n"
         "AI Ministers File := d.txt\r\nAI Speech File := e.txt\r\nAI Strategies File := "
         "f.txt\r\nAI Warp Transit Types File := g.txt\r\n\r\n*END*\r\n\r\n";
}

class General_Selection : public ::testing::Test {
 protected:
  // Replaces global state step by step; TearDown has to undo whatever is added here.
  void SetUp() override {
    Install_Host(std::make_unique<TTest_Host>(Reports));
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
    // Overwrites the loaded texts with their own numbers, so an expected title or entry shows
    // which text was used. Number 5 is left out because it is not shown but serves as the name
    // filter for the design-name files.
    for (int n = 1; n <= 39; ++n)
      if (n != 5)
        Main_Strings->Add_Section_Text(Sec::GeneralSelection, n, "Entry " + std::to_string(n));
    Main_Strings->Add_Section_Text(Sec::GeneralSelection, 5, "Names");
    // The process id keeps test processes that run side by side out of each other's folder; the
    // removal clears what an aborted run may have left under the same id.
    Folder = fs::temp_directory_path() / ("ovx_general_selection_" + std::to_string(::getpid()));
    fs::remove_all(Folder);
    Write_Fixture_Files();
    Saved_Root = Game_Root_Folder;
    // The root ends in a separator, and it is set before Path_Settings is made, so the settings
    // never see the former folder.
    Game_Root_Folder = Folder.string() + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    // The order gives the ids: Fighter 1, Mine 2, Satellite 3.
    for (const char* name : {"Fighter", "Mine", "Satellite"}) Vehicle_Unit_Types->Add_Type(name);
    Vehicle_Unit_Types->Set_Capability("Fighter", 2);
    Vehicle_Unit_Types->Set_Capability("Satellite", 2);
    Vehicle_Unit_Types->Set_Capability("Mine", 3);
    // The first function stands for the window with names only, the second for the one with
    // descriptions. Both capture this fixture.
    Set_General_Selection_Windows(
        {[this](const std::string& title, const std::vector<std::string>& entries) {
           Shown.push_back({title, entries, {}, false});
         },
         [this](const std::string& title, const std::vector<std::string>& entries,
                const std::vector<std::string>& descriptions) {
           Shown.push_back({title, entries, descriptions, true});
         }});
  }
  void TearDown() override {
    // Drops the two functions above before the fixture they point to is gone.
    Set_General_Selection_Windows({});
    // Kind 0 opens nothing but is still stored, so this replaces a pending callback that may hold
    // a pointer to this fixture.
    Start_General_Selection({}, 0, nullptr, false, 0);
    Vehicle_Unit_Types.reset();
    Path_Settings.reset();
    Game_Root_Folder = Saved_Root;
    Main_Strings.reset();
    // The host writes into Reports, so it is removed while that vector still exists.
    Install_Host(nullptr);
    fs::remove_all(Folder);
  }
  void Write_Fixture_Files() const {
    const fs::path data = Folder / "data";
    Write_Selection_File(data / "EmpireNames.txt", "beta\r\nAlpha\r\nalpha\r\n");
    Write_Selection_File(data / "EmpireTypes.txt", "Zeta\r\n\r\nEta");
    Write_Selection_File(data / "EmperorNames.txt", "Ossian\r\n");
    Write_Selection_File(data / "EmperorTitles.txt", "");
    std::string races;
    for (int n = 1; n <= 600; ++n)
      races += "Race " +
               std::string(n < 10    ? "00"
                           : n < 100 ? "0"
                                     : "") +
               std::to_string(n) + "\r\n";
    Write_Selection_File(data / "RaceNames.txt", races);
    Write_Selection_File(data / "RacePhysicalTypes.txt", "Tall\r\nShort\r\n");
    // Bare LF breaks and a repeated name, from which one "Pact" is expected.
    Write_Selection_File(data / "AllianceNames.txt", "Pact\nPact\n");
    Write_Selection_File(data / "designnames" / "Sea_Names.txt", "x\r\n");
    // A folder with a fitting name, which the list is expected to include like a file.
    fs::create_directories(data / "designnames" / "river_names.txt");
    Write_Selection_File(data / "designnames" / "other.txt", "x\r\n");
    Write_Selection_File(data / "designnames" / "hill_names.bmp", "x");
    Write_Selection_File(data / "ministers" / "Zeal_ai_main.txt", Minister_Style_Text("Zealous"));
    Write_Selection_File(data / "ministers" / "Calm_ai_main.txt", Minister_Style_Text("Calm"));
    // A valid style under a name that does not fit the pattern, so it must stay out of the list.
    Write_Selection_File(data / "ministers" / "notes.txt", Minister_Style_Text("Notes"));
  }
  // Writes kind, tag, yes or no, name and id, for example "3 Header Emperor Name yes Ossian #1". A
  // refusal has an empty name, which leaves two spaces before "#0".
  TGeneral_Selection_Callback Recorder() {
    return [this](std::int32_t kind, const std::string& tag, bool accepted,
                  const std::string& chosen, std::int32_t id) {
      Answers.push_back(std::to_string(kind) + " " + tag + " " + (accepted ? "yes " : "no ") +
                        chosen + " #" + std::to_string(id));
    };
  }
  fs::path Folder;
  std::string Saved_Root;
  std::vector<std::string> Reports;
  std::vector<TShown_List> Shown;
  std::vector<std::string> Answers;
};

// Both ends are included: Entries(19, 28) gives ten texts, matching Ids(10).
std::vector<std::string> Entries(int first, int last) {
  std::vector<std::string> entries;
  for (int n = first; n <= last; ++n) entries.push_back("Entry " + std::to_string(n));
  return entries;
}

std::vector<std::int32_t> Ids(int count) {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= count; ++n) ids.push_back(n);
  return ids;
}

TEST_F(General_Selection, EachKindListsItsEntriesUnderItsTitle) {
  struct Case {
    std::int32_t kind;
    std::uint8_t capability;
    std::string title;
    std::vector<std::string> entries, descriptions;
    std::vector<std::int32_t> ids;
    bool with_descriptions;
  };
  // The ids of kind 24 are places in the type table and not in the list: capability 2 leaves out
  // Mine, so Satellite is second in the list but keeps id 3. Kinds 4 and 25 still open a window,
  // with nothing in it.
  const Case cases[] = {
      // Sorted without letter case; the later "alpha" is dropped.
      {1, 0, "Entry 1", {"Alpha", "beta"}, {}, {1, 2}, false},
      // An empty line is an entry, sorted first; no line break at the end.
      {2, 0, "Entry 2", {"", "Eta", "Zeta"}, {}, {1, 2, 3}, false},
      {4, 0, "Entry 4", {}, {}, {}, false},
      // A file and a folder whose names hold the filter; not other.txt or
      // a picture.
      {5, 0, "Entry 6", {"river_names.txt", "Sea_Names.txt"}, {}, {1, 2}, false},
      {6, 0, "Entry 11", {"Calm", "Zealous"}, {}, {1, 2}, false},
      {8, 0, "Entry 8", {"Short", "Tall"}, {}, {1, 2}, false},
      {14, 0, "Entry 10", {"Pact"}, {}, {1}, false},
      {19, 0, "Entry 29", Entries(19, 28), {}, Ids(10), false},
      {24, 2, "Entry 34", {"Fighter", "Satellite"}, {}, {1, 3}, false},
      {24, 3, "Entry 34", {"Mine"}, {}, {2}, false},
      {25, 0, "Entry 33", {}, {}, {}, false},
      {28, 0, "Entry 35", {"Entry 36", "Entry 38"}, {"Entry 37", "Entry 39"}, {1, 2}, true},
  };
  for (const Case& c : cases) {
    Shown.clear();
    Start_General_Selection("Tag", c.kind, Recorder(), false, c.capability);
    ASSERT_EQ(Shown.size(), 1u) << c.kind;
    EXPECT_EQ(Shown[0].Title, c.title) << c.kind;
    EXPECT_EQ(Shown[0].Entries, c.entries) << c.kind;
    EXPECT_EQ(Shown[0].Descriptions, c.descriptions) << c.kind;
    EXPECT_EQ(Shown[0].With_Descriptions, c.with_descriptions) << c.kind;
    // The windows are not given the ids, so the list is built a second time to see them.
    EXPECT_EQ(Build_General_Selection(c.kind, c.capability).Ids, c.ids) << c.kind;
  }
  // Opening a list answers nothing; the callback waits for a delivery.
  EXPECT_TRUE(Answers.empty());
  EXPECT_TRUE(Reports.empty());
}

TEST_F(General_Selection, TheNamedValuesListEveryValueInTheirOwnOrder) {
  struct Case {
    std::int32_t kind;
    // The functions that name the values; the test passes their second argument empty.
    std::string (*name)(std::int32_t, const std::string&);
    int count;
    std::string title;
  };
  const Case cases[] = {
      {15, Stratagem_Kind_Action_Name, 6, "Entry 16"},
      {16, Damage_Percent_Name, 8, "Entry 17"},
      {17, Stratagem_Target_Name, 30, "Entry 18"},
      {18, Transit_Choice_Name, 16, "Entry 18"},
      {20, Stratagem_Slot_Option_Name, 28, "Entry 30"},
      {22, Stratagem_Option_Name, 5, "Entry 32"},
      {26, Resupply_Order_Priority_Name, 9, "Entry 18"},
      {27, Resupply_Order_Priority_Name_2, 9, "Entry 18"},
  };
  for (const Case& c : cases) {
    Shown.clear();
    Start_General_Selection("Tag", c.kind, Recorder(), true, 0);
    std::vector<std::string> names;
    // The expected names come from the same functions, so this checks order, count and numbering
    // from 1, not the wording.
    for (int n = 1; n <= c.count; ++n) names.push_back(c.name(n, {}));
    ASSERT_EQ(Shown.size(), 1u) << c.kind << " opens even with the random flag";
    EXPECT_EQ(Shown[0].Title, c.title) << c.kind;
    EXPECT_EQ(Shown[0].Entries, names) << c.kind;
    EXPECT_EQ(Build_General_Selection(c.kind, 0).Ids, Ids(c.count)) << c.kind;
  }
  EXPECT_TRUE(Answers.empty());
}

TEST_F(General_Selection, RandomPicksAreDeliveredAtOnceAndTheInertKindsDoNothing) {
  // The file has one name, so the pick is certain without a seed.
  EXPECT_TRUE(Start_General_Selection("Header Emperor Name", 3, Recorder(), true, 0));
  EXPECT_FALSE(Start_General_Selection("Header Emperor Title", 4, Recorder(), true, 0))
      << "nothing to pick: the caller hears no answer";
  Set_Random_Seed(77);
  Start_General_Selection("Header Empire Type", 2, Recorder(), true, 0);
  // Sets the same seed again to repeat the launcher's draw. This holds as long as the launcher
  // makes its draw first and over the same range, 1 to 3.
  Set_Random_Seed(77);
  const std::int32_t drawn = Random_Integer(1, 3);
  // The list in sorted order, empty line first: a draw of 1 answers an empty name with #1, a draw
  // of 3 answers "Zeta" with #3.
  const std::string types[] = {"", "Eta", "Zeta"};
  EXPECT_EQ(Answers, (std::vector<std::string>{"3 Header Emperor Name yes Ossian #1",
                                               "2 Header Empire Type yes " + types[drawn - 1] +
                                                   " #" + std::to_string(drawn)}))
      << "one line is delivered, an empty file delivers nothing";
  Answers.clear();
  Start_General_Selection("Queue", 12, Recorder(), true, 0);
  ASSERT_EQ(Shown.size(), 1u) << "the random flag is not honoured by kind 12";
  EXPECT_TRUE(Shown[0].Entries.empty()) << "no current empire";
  Shown.clear();
  for (const std::int32_t kind : {0, 23, 30}) {
    EXPECT_FALSE(Start_General_Selection("Other", kind, Recorder(), true, 0));
    EXPECT_TRUE(Shown.empty()) << kind;
  }
  EXPECT_TRUE(Answers.empty());
  // Kind 30 was started last, so its tag and callback are the ones in store, although it opened
  // nothing.
  Deliver_General_Selection(true, "x", 0);
  EXPECT_EQ(Answers, (std::vector<std::string>{"30 Other yes x #0"})) << "stored all the same";
}

TEST_F(General_Selection, AnUnreadableListFileOpensNothingAndSaysWhich) {
  // The fixture writes no TreatyNames.txt. The attempt fails with and without the random flag, and
  // each one makes its own report.
  EXPECT_FALSE(Start_General_Selection("Treaty", 13, Recorder(), false, 0));
  EXPECT_FALSE(Start_General_Selection("Treaty", 13, Recorder(), true, 0));
  EXPECT_TRUE(Shown.empty());
  EXPECT_TRUE(Answers.empty());
  ASSERT_EQ(Reports.size(), 2u);
  EXPECT_NE(Reports[0].find("TreatyNames.txt"), std::string::npos) << Reports[0];
  // Searching backwards from position 0 tests the start of the text: the report opens with the
  // title of the list.
  EXPECT_EQ(Reports[0].rfind("Entry 9: ", 0), 0u) << Reports[0];
}

TEST_F(General_Selection, TwoEntriesOfOneNameAnswerTheirOwnIds) {
  // Texts 36 and 38 are the two names of kind 28. Giving them the same text leaves the id as the
  // only difference between the entries.
  Main_Strings->Add_Section_Text(Sec::GeneralSelection, 38, "Entry 36");
  Start_General_Selection("Dlg General Selection", 28, Recorder(), false, 0);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Entries, (std::vector<std::string>{"Entry 36", "Entry 36"}));
  // A delivery does not use up the selection: one start serves all three answers.
  Deliver_General_Selection(true, "Entry 36", 1);
  Deliver_General_Selection(true, "Entry 36", 2);
  // A refusal drops the name and id passed with it, so the callback gets an empty name and 0.
  Deliver_General_Selection(false, "Entry 36", 2);
  EXPECT_EQ(Answers, (std::vector<std::string>{"28 Dlg General Selection yes Entry 36 #1",
                                               "28 Dlg General Selection yes Entry 36 #2",
                                               "28 Dlg General Selection no  #0"}));
}

TEST_F(General_Selection, ACallbackMayStartTheNextSelection) {
  Start_General_Selection(
      "First", 19,
      [this](std::int32_t, const std::string&, bool, const std::string&, std::int32_t) {
        // Replaces the stored selection while Deliver_General_Selection is still running the first
        // callback. Clearing the store after the callback returned would lose the second
        // selection.
        Start_General_Selection("Second", 28, Recorder(), false, 0);
      },
      false, 0);
  Deliver_General_Selection(true, "Entry 19", 1);
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_TRUE(Shown[1].With_Descriptions);
  Deliver_General_Selection(true, "Entry 38", 2);
  // The first callback records nothing, so the single line proves that the second delivery reached
  // the new one.
  EXPECT_EQ(Answers, (std::vector<std::string>{"28 Second yes Entry 38 #2"}));
}

TEST_F(General_Selection, AnOwnerThatGoesIsNeverCalled) {
  // An owner is known by its address alone, so two plain variables will do.
  const int owner = 0, other = 0;
  Start_General_Selection("Header Race Name", 7, Recorder(), false, 0, &owner);
  // Forgetting someone else must leave the callback in place, as the next delivery shows.
  Forget_General_Selection_Owner(&other);
  Deliver_General_Selection(true, "Race 001", 1);
  // From here on the delivery finds no callback and adds no answer.
  Forget_General_Selection_Owner(&owner);
  Deliver_General_Selection(true, "Race 002", 2);
  EXPECT_EQ(Answers, (std::vector<std::string>{"7 Header Race Name yes Race 001 #1"}));
}

TEST_F(General_Selection, FixedLinesForTheComputerPlayersAndRandomOnesOtherwise) {
  const std::string races = Path_Settings->Get_Game_File("data\\", "RaceNames.txt");
  const std::string types = Path_Settings->Get_Game_File("data\\", "RacePhysicalTypes.txt");
  struct Case {
    std::string path;
    bool fixed;
    std::int32_t row;
    std::int16_t player;
    std::string fixed_line;  // empty: the random line
  };
  // Rows 1 and 5 of the race file have a fixed line for players 6 and 8. The others fall back to a
  // random line: player 4, the flag turned off, row 6, and a different file.
  const Case cases[] = {
      {races, true, 1, 6, "Race 576"}, {races, true, 5, 8, "Race 372"}, {races, true, 1, 4, ""},
      {races, false, 1, 6, ""},        {races, true, 6, 6, ""},         {types, true, 1, 5, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    ASSERT_TRUE(Read_Sorted_List_File(c.path, lines));
    Set_Random_Seed(4242);
    // The draw runs from 1 to the number of lines, the vector from 0, hence the minus 1.
    const std::string random_line =
        lines[std::size_t(Random_Integer(1, std::int32_t(lines.size())) - 1)];
    // The draw above moved the generator on, so it is set back for the function to make the same
    // draw.
    Set_Random_Seed(4242);
    EXPECT_EQ(Pick_List_File_Line(c.path, c.fixed, c.row, c.player),
              c.fixed_line.empty() ? random_line : c.fixed_line)
        << c.row << " " << c.player;
  }
  // An empty file gives an empty line even where a fixed one is asked for, and a missing file does
  // the same for a random pick.
  EXPECT_EQ(
      Pick_List_File_Line(Path_Settings->Get_Game_File("data\\", "EmperorTitles.txt"), true, 1, 6),
      "");
  EXPECT_EQ(Pick_List_File_Line(Path_Settings->Get_Game_File("data\\", "Missing.txt"), false, 1, 1),
            "");
}

class General_Selection_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    // The list of kind 9 depends on the current empire; it must be the one whose research the test
    // reads, number 1.
    Current_Empire_Number = 1;
  }
};

TEST_F(General_Selection_Game, ResearchedSizesOfOneVehicleTypeListItOnce) {
  TLongintList sizes, levels;
  Empire_List->Get_Empire(1)->Get_Research().Get_Available_Vehicle_Sizes(sizes, levels, 0, true);
  std::vector<std::string> expected;
  int ship_sizes = 0;
  for (int n = 1; n <= sizes.Count(); ++n) {
    const int type = Get_Vehicle_Size(sizes.Get_Item(n))->Vehicle_Type;
    // Counts the sizes of type 1 to make sure that a repeated type really occurs; without one, the
    // check for single listing would pass for no reason.
    ship_sizes += type == 1 ? 1 : 0;
    const std::string name = Vehicle_Type_Name(type);
    // Several sizes lead to the same type name, which is kept once.
    if (std::find(expected.begin(), expected.end(), name) == expected.end())
      expected.push_back(name);
  }
  ASSERT_GE(ship_sizes, 2) << "the fixture needs two researched sizes of one type";
  // Sorted without letter case, the order expected of the built list.
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  const TGeneral_Selection_List list = Build_General_Selection(9, 0);
  EXPECT_EQ(list.Entries, expected);
  // Stops here on an empty list, since the next line reads its first element.
  ASSERT_FALSE(list.Ids.empty());
  // The id is the vehicle type itself, so it must lead back to the name beside it even after
  // sorting.
  EXPECT_EQ(Vehicle_Type_Name(list.Ids[0]), list.Entries[0]);
}

}  // namespace
