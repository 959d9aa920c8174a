// Help texts, HUD settings, main fonts and game type definitions.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamedata/Datafile_HUDSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_MainFonts.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

// The loads tested here leave their results in globals, so teardown frees all four before the base
// class cleans up. A test that loads nothing of a kind still passes through every free call, which
// therefore has to accept data that was never loaded.
class Core_Data_Files_Test : public TGamedata_Test {
 protected:
  void TearDown() override {
    Free_Help_Texts();
    Free_HUD_Settings();
    Free_Main_Fonts();
    Free_Mod_Definition();
    TGamedata_Test::TearDown();
  }

  // Keys are taken from the string table by section and entry instead of being spelled out, so a
  // line written here carries the same word the loader looks for.
  static std::string Line(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }
  static std::string Help(int entry, const std::string& value) {
    return Line(Sec::Datafile_HelpText, entry, value);
  }
  static std::string Font(int entry, const std::string& value) {
    return Line(Sec::Datafile_MainFonts, entry, value);
  }
};

// ---- Help texts ----

TEST_F(Core_Data_Files_Test, HelpTopicsAndGroupsOutsideTheirRangesAreEmpty) {
  ASSERT_TRUE(Load_Help_Texts());
  // Topics run from 1 to 178, so 0 and 179 lie just outside. 57 lies inside the range but is a
  // number without a title, and it has to answer with empty text as well.
  for (int n : {0, 57, 179}) EXPECT_EQ(Help_Texts->Get_Topic_Title(n), "") << n;
  EXPECT_NE(Help_Texts->Get_Topic_Title(88), "");
  EXPECT_NE(Help_Texts->Get_Topic_Text(178), "");
  // Group 1 of the shipped file holds items 1 to 8. Items 0 and 9 probe both sides of that range,
  // and group 116 below probes the number after the last group, 115.
  EXPECT_NE(Help_Texts->Get_Group_Title(1, 8), "");
  EXPECT_EQ(Help_Texts->Get_Group_Title(1, 9), "");
  EXPECT_EQ(Help_Texts->Get_Group_Title(1, 0), "");
  EXPECT_EQ(Help_Texts->Get_Group_Text(2, 21), "") << "past the last item";
  EXPECT_EQ(Help_Texts->Get_Group_Text(116, 1), "");
}

// A second load keeps the texts only while neither they nor the keys they
// were read with changed.
TEST_F(Core_Data_Files_Test, HelpTextsAreReadAgainAfterTheyOrTheirKeysChange) {
  ASSERT_TRUE(Load_Help_Texts());
  const std::string title = Help_Texts->Get_Topic_Title(88);
  ASSERT_NE(title, "");
  // Only the copy in memory changes here, not the file. If the next load trusted that the file was
  // already read, "changed" would survive it.
  Help_Texts->Set_Topic_Title(88, "changed");
  ASSERT_TRUE(Load_Help_Texts());
  EXPECT_EQ(Help_Texts->Get_Topic_Title(88), title);

  const int entry = Help_Topic_Title_Entry(88);
  const std::string key = Key(Sec::Datafile_HelpText, entry);
  // The title key now names something the help file does not contain. The load has to notice the
  // changed key, read again, fail, and leave topic 88 empty instead of keeping the title found
  // under the old key.
  Main_Strings->Add_Section_Text(Sec::Datafile_HelpText, entry, "Help Topic Nowhere");
  EXPECT_FALSE(Load_Help_Texts());
  EXPECT_EQ(Help_Texts->Get_Topic_Title(88), "");
  Main_Strings->Add_Section_Text(Sec::Datafile_HelpText, entry, key);
  EXPECT_TRUE(Load_Help_Texts());
  EXPECT_EQ(Help_Texts->Get_Topic_Title(88), title);
  // The one report comes from the load with the wrong key; the loads before and after it add none.
  EXPECT_EQ(Reports.size(), 1u);
}

TEST_F(Core_Data_Files_Test, EveryHelpKeyHasItsOwnEntry) {
  // Indexed by entry number, so 584 slots cover entries 0 to 583.
  std::vector<int> uses(584, 0);
  for (int n = 1; n <= 178; ++n) {
    // A topic number without a title key gives entry 0 and is skipped. For the others the text key
    // directly follows the title key, so one lookup accounts for two entries.
    if (const int e = Help_Topic_Title_Entry(n)) {
      ++uses[e];
      ++uses[e + 1];
    }
  }
  for (int g = 1; g <= 115; ++g) {
    ++uses[Help_Group_Title_Entry(g)];
    ++uses[Help_Group_Text_Entry(g)];
  }
  // A count of 0 would mean a key that is never read, and 2 a key shared by two texts. Entry 349
  // is left out because it is the item number's placeholder within the group keys, not a key of
  // its own. With 580 entries to cover and 230 taken by the 115 groups, 350 remain, which is 175
  // topics with title and text.
  for (int e = 2; e <= 583; ++e)
    if (e != 348 && e != 349) {
      EXPECT_EQ(uses[e], 1) << e;
    }
}

// Items stay paired by number: a missing title leaves that item's title
// empty (and is reported), an item past the highest key of its group is
// not read, and no group reads more than 255 items.
TEST_F(Core_Data_Files_Test, GroupItemsStayPairedAndStopAt255) {
  ASSERT_TRUE(Load_Help_Texts());
  // Group keys hold a placeholder, itself entry 349, where the item number belongs. Replacing it
  // with k gives the key of item k as it stands in a file.
  const auto item = [](int entry, int k) {
    return Replace_Placeholder(Key(Sec::Datafile_HelpText, entry), Key(Sec::Datafile_HelpText, 349),
                               std::to_string(k));
  };
  std::vector<std::string> record = {Help(2, "Only Topic"), Help(3, "Its text")};
  // Entries 350 and 463 are the title and text keys of group 1. Only the title of item 2 is left
  // out, so a reader that merely appended titles would move "Title 3" into place 2.
  for (int k = 1; k <= 8; ++k) {
    if (k != 2) record.push_back(item(350, k) + " := Title " + std::to_string(k));
    record.push_back(item(463, k) + " := Text " + std::to_string(k));
  }
  // Group 9 (keys 359 and 472) with 300 items.
  for (int k = 1; k <= 300; ++k) {
    record.push_back(item(359, k) + " := T" + std::to_string(k));
    record.push_back(item(472, k) + " := D" + std::to_string(k));
  }
  // The record lacks nearly all topics and groups, so the load fails, yet what it does hold is
  // kept and can be checked below.
  EXPECT_FALSE(Load_Help_Texts_File(Write_Data_File("help.txt", {record})));
  EXPECT_EQ(Help_Texts->Get_Topic_Title(1), "Only Topic");
  EXPECT_EQ(Help_Texts->Get_Topic_Title(2), "") << "nothing of the first load stays";
  EXPECT_EQ(Help_Texts->Get_Group_Title(1, 2), "");
  EXPECT_EQ(Help_Texts->Get_Group_Title(1, 3), "Title 3");
  EXPECT_EQ(Help_Texts->Get_Group_Text(1, 2), "Text 2");
  EXPECT_EQ(Help_Texts->Get_Group_Count(1), 8);
  EXPECT_EQ(Help_Texts->Get_Group_Count(4), 8) << "a fixed group's items are all required";
  // Items 256 to 300 are in the file but are not taken, so the count ends at 255 and item 256
  // answers with empty text.
  EXPECT_EQ(Help_Texts->Get_Group_Count(9), 255);
  EXPECT_EQ(Help_Texts->Get_Group_Title(9, 255), "T255");
  EXPECT_EQ(Help_Texts->Get_Group_Text(9, 256), "");
  // However many keys are missing, they share one report, whose first line is the section's entry
  // 1.
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Lines[0], Key(Sec::Datafile_HelpText, 1));
}

// The report panels' groups: each item keeps its own title and text, also
// after an item whose title key is missing.
TEST_F(Core_Data_Files_Test, ReportPanelGroupsGiveEachItemItsOwnTitleAndText) {
  ASSERT_TRUE(Load_Help_Texts());
  const auto item = [](int entry, int k) {
    return Replace_Placeholder(Key(Sec::Datafile_HelpText, entry), Key(Sec::Datafile_HelpText, 349),
                               std::to_string(k));
  };
  const auto name = [](int g, int k) { return std::to_string(g) + "." + std::to_string(k); };
  struct Group {
    int number;
    std::vector<int> items;
  };
  // The item numbers have gaps on purpose: group 81 names 3, 4, 7, 13 and 19 only. Items must be
  // stored under their number, not under their position in the file.
  const std::vector<Group> groups = {{23, {1, 2, 3}}, {81, {3, 4, 7, 13, 19}}, {111, {1, 12, 23}}};
  std::vector<std::string> record = {Help(2, "Only Topic"), Help(3, "Its text")};
  for (const Group& g : groups)
    for (int k : g.items) {
      if (!(g.number == 81 && k == 4))
        record.push_back(item(Help_Group_Title_Entry(g.number), k) + " := Title " +
                         name(g.number, k));
      record.push_back(item(Help_Group_Text_Entry(g.number), k) + " := Text " + name(g.number, k));
    }
  EXPECT_FALSE(Load_Help_Texts_File(Write_Data_File("help.txt", {record})))
      << "the missing title is reported";
  for (const Group& g : groups) {
    // The count is the highest item number, not how many items were given: group 81 has five items
    // here but a count of 19.
    EXPECT_EQ(Help_Texts->Get_Group_Count(g.number), g.items.back());
    for (int k : g.items) {
      SCOPED_TRACE(name(g.number, k));
      EXPECT_EQ(Help_Texts->Get_Group_Text(g.number, k), "Text " + name(g.number, k));
      // Item 4 of group 81 had no title line, so its title is empty while its text is still "Text
      // 81.4", and item 7 keeps "Title 81.7".
      EXPECT_EQ(Help_Texts->Get_Group_Title(g.number, k),
                g.number == 81 && k == 4 ? "" : "Title " + name(g.number, k));
    }
  }
  EXPECT_EQ(Help_Texts->Get_Group_Title(81, 5), "") << "an item the file does not name";
  // From here on the shipped file is checked, to make sure that the regions the panels ask for do
  // have help.
  ASSERT_TRUE(Load_Help_Texts());
  for (int k : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 19})
    EXPECT_NE(Help_Texts->Get_Group_Text(81, k), "") << "the ship panel's region " << k;
  for (int k : {3, 4, 5, 6, 7, 9, 13})
    EXPECT_NE(Help_Texts->Get_Group_Text(88, k), "") << "the unit group panel's region " << k;
  for (int k = 1; k <= 23; ++k) EXPECT_NE(Help_Texts->Get_Group_Title(111, k), "") << k;
}

// Every help key in reading order, each value naming its key and the record.
std::vector<std::string> Full_Help_Record(const std::string& record) {
  std::vector<std::string> lines;
  const auto key = [](int entry) { return Main_Strings->Get_Text(Sec::Datafile_HelpText, entry); };
  // The order matters: topics by number with title before text, then group by group, and within a
  // group the title and text of each item side by side. Keys out of this order make the loader
  // take its slower way, which the test below provokes by a swap.
  for (int n = 1; n <= TDatafile_Help_Text::Topic_Count; ++n)
    if (const int entry = Help_Topic_Title_Entry(n))
      for (int e : {entry, entry + 1}) lines.push_back(key(e) + " := " + record + " " + key(e));
  for (int g = 1; g <= TDatafile_Help_Text::Group_Count; ++g)
    for (int k = 1; k <= Help_Group_Fixed_Count(g); ++k)
      for (int e : {Help_Group_Title_Entry(g), Help_Group_Text_Entry(g)}) {
        const std::string item = Replace_Placeholder(key(e), key(349), std::to_string(k));
        lines.push_back(item + " := " + record + " " + item);
      }
  return lines;
}

// A second record adds to the first: its topics replace the first's, its
// items follow the first's. A record whose keys leave the file order (two
// keys swapped at its start or at its end) is read key by key and still
// appends each of its items once.
TEST_F(Core_Data_Files_Test, HelpRecordsAddUp) {
  for (const bool swap_at_end : {false, true}) {
    std::vector<std::string> second = Full_Help_Record("B");
    // Swapping the first two lines exchanges title and text of topic 1; swapping the last two does
    // the same to the last item of the last group. The disorder is thus met either at once or only
    // after everything else was read in order.
    const auto at = swap_at_end ? second.end() - 2 : second.begin();
    std::iter_swap(at, at + 1);
    ASSERT_TRUE(Load_Help_Texts_File(Write_Data_File("help.txt", {Full_Help_Record("A"), second})));
    EXPECT_EQ(Help_Texts->Get_Topic_Title(1), "B " + Key(Sec::Datafile_HelpText, 2));
    // Each record gives group 1 eight items, so 1 to 8 come from A and item 9 is the first of B.
    EXPECT_EQ(Help_Texts->Get_Group_Title(1, 1).substr(0, 2), "A ");
    EXPECT_EQ(Help_Texts->Get_Group_Title(1, 9).substr(0, 2), "B ");
    // Group 110 gets 239 items from each record, and 2 * 239 = 478 is its last. An item 479 would
    // show that B was appended partly twice, once in file order and again key by key. The sum may
    // pass 255, since that limit does not apply across records.
    EXPECT_EQ(Help_Texts->Get_Group_Text(110, 478).substr(0, 2), "B ");
    EXPECT_EQ(Help_Texts->Get_Group_Text(110, 479), "") << swap_at_end;
  }
  EXPECT_TRUE(Reports.empty());
}

// ---- HUD settings ----

TEST_F(Core_Data_Files_Test, WithoutAHudFileTheDefaultsHold) {
  // A missing file counts as success here: the settings object is still created with its defaults,
  // and nothing is reported.
  EXPECT_TRUE(Load_HUD_Settings((Folder / "none.txt").string()));
  EXPECT_EQ(HUD_Settings->Design_Width, 1024);
  EXPECT_EQ(HUD_Settings->Design_Height, 768);
  EXPECT_EQ(HUD_Settings->Main_Button_X[14], 0);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Core_Data_Files_Test, HudSizesAreOptionalAndOutOfRangeNumbersBecomeZero) {
  // Every required key of the shipped file, with two values out of range.
  ASSERT_TRUE(Load_HUD_Settings());
  std::vector<std::string> record;
  for (int i = 1; i <= 14; ++i) {
    // A button key has three parts: the word of entry 3, the button number, and the word for X
    // (entry 4) or Y (entry 5).
    const std::string k = Key(Sec::Datafile_HUDSettings, 3) + " " + std::to_string(i) + " ";
    record.push_back(k + Key(Sec::Datafile_HUDSettings, 4) + " := " + (i == 1 ? "-5" : "7"));
    record.push_back(k + Key(Sec::Datafile_HUDSettings, 5) + " := " + (i == 2 ? "70000" : "9"));
  }
  for (int j = 1; j <= 18; ++j)
    for (int c : {4, 5})
      record.push_back(Key(Sec::Datafile_HUDSettings, 6) + " " + std::to_string(j) + " " +
                       Key(Sec::Datafile_HUDSettings, c) + " := 3");
  for (int e = 7; e <= 16; ++e) record.push_back(Key(Sec::Datafile_HUDSettings, e) + " := 11");
  EXPECT_TRUE(Load_HUD_Settings(Write_Data_File("hud.txt", {record})));
  const THUD_Settings& h = *HUD_Settings;
  // The record names no design size, and the load still succeeded, so the sizes fall back to their
  // defaults.
  EXPECT_EQ(h.Design_Width, 1024);
  EXPECT_EQ(h.Design_Height, 768);
  // Both -5 and 70000 are turned into 0 without failing the load. Each number is judged alone:
  // button 2 loses its Y but keeps 7 as its X.
  EXPECT_EQ(h.Main_Button_X[1], 0);
  EXPECT_EQ(h.Main_Button_Y[2], 0);
  EXPECT_EQ(h.Main_Button_X[2], 7);
  EXPECT_EQ(h.Order_Button_Y[18], 3);
  EXPECT_EQ(h.Quadrant_Map_Height, 11);
  EXPECT_EQ(h.HUD_Value_16, 11);
}

TEST_F(Core_Data_Files_Test, AHudRecordWithoutButtonKeysReportsEachMissingKey) {
  std::vector<std::string> record = {Line(Sec::Datafile_HUDSettings, 46, "800")};
  for (int e = 7; e <= 16; ++e) record.push_back(Key(Sec::Datafile_HUDSettings, e) + " := 1");
  const std::string path = Write_Data_File("hud.txt", {record});
  // The loader is used directly, with its own settings object, because its error list is the only
  // place to count the errors: the global load shows no report.
  THUD_Settings settings;
  THUD_Settings_Data_File_Loader loader(path, settings);
  loader.Load();
  // An X and a Y key are missing for each of the 14 main and 18 order buttons, which makes 64
  // errors. The design height is missing too but is optional, so it adds none.
  EXPECT_EQ(loader.Get_Error_List().size(), 2u * (14 + 18));
  EXPECT_EQ(settings.Design_Width, 800);
  EXPECT_EQ(settings.Order_Button_X[5], 0);
  EXPECT_FALSE(Load_HUD_Settings(path));
  EXPECT_TRUE(Reports.empty()) << "the HUD settings show no report";
}

// ---- Main fonts ----

TEST_F(Core_Data_Files_Test, FontsAreNumberedByRecordsWithAFileName) {
  const auto font = [](const std::string& file, const std::string& size) {
    return std::vector<std::string>{Font(1, file),  Font(2, "Face"), Font(3, size),
                                    Font(4, "yes"), Font(5, "no"),   Font(6, "255,128,0")};
  };
  // Taking away the first line removes the file name key itself, which is not the same as a key
  // with an empty value.
  std::vector<std::string> nameless = font("", "9");
  nameless.erase(nameless.begin());
  const std::string path = Write_Data_File(
      "fonts.txt", {font("b.ttf", "12"), nameless, font("A.ttf", "x"), font("B.TTF", "14")});
  EXPECT_FALSE(Load_Main_Fonts_File(path)) << "the record without a file name reports its key";
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Lines[0], "Main Fonts Data File");
  // Four records give three fonts. The nameless one takes no number, so A.ttf, third in the file,
  // is font 2.
  ASSERT_EQ(Main_Fonts->Get_Count(), 3);
  EXPECT_EQ(Main_Fonts->Get_Font(2).File_Name, "A.ttf");
  // The size "x" is no number and is read as 0, while the font itself stays.
  EXPECT_EQ(Main_Fonts->Get_Font(2).Size, 0);
  const TMain_Font_Rec f = Main_Fonts->Get_Font(1);
  EXPECT_TRUE(f.Bold);
  EXPECT_FALSE(f.Italic);
  // Red sits in the lowest byte: 255,128,0 becomes FF, then 80 shifted up by eight bits, then 0
  // for blue, which is 0x000080FF.
  EXPECT_EQ(f.Colour, 0x000080FFu);
  // Numbers just outside 1 to 3 answer with an empty record instead of reading past the table.
  for (int n : {0, 4}) {
    const TMain_Font_Rec empty = Main_Fonts->Get_Font(n);
    EXPECT_EQ(empty.Face_Name, "");
    EXPECT_EQ(empty.Size, 0);
    EXPECT_EQ(empty.Colour, 0u);
  }
  std::vector<std::string> files = {"stale"};
  // The list passed in is replaced, so "stale" disappears. B.TTF counts as the same file as b.ttf
  // whatever its letter case, and A.ttf comes first although b.ttf was loaded before it.
  Main_Fonts->Get_Font_Files(files);
  EXPECT_EQ(files, (std::vector<std::string>{"A.ttf", "b.ttf"})) << "one entry per file";
}

TEST_F(Core_Data_Files_Test, TheFontTableGrowsInStepsOfFifty) {
  TDatafile_Main_Fonts fonts;
  // The first 50 fonts fill one step and the 51st adds another, hence a capacity of 100. The
  // number n is passed as the size, so font 51 can be recognised after the table has grown.
  for (int n = 1; n <= 51; ++n) fonts.Add_Font("f.ttf", "F", 0, false, false, n);
  EXPECT_EQ(fonts.Get_Capacity(), 100);
  EXPECT_EQ(fonts.Get_Font(51).Size, 51);
  fonts.Clear();
  EXPECT_EQ(fonts.Get_Count(), 0);
  // Clearing gives up the table's room as well, not just its count.
  EXPECT_EQ(fonts.Get_Capacity(), 0);
}

// ---- Game type definitions ----

TEST_F(Core_Data_Files_Test, GameTypeDefinitions) {
  const auto def = [](const std::string& list_empires, bool with_fifth) {
    std::vector<std::string> r;
    const char* values[] = {"", "Name", "Description", "pic.bmp", "", "TRUE"};
    for (int e = 2; e <= 6; ++e) {
      if (e == 5 && !with_fifth) continue;
      // Entry e takes values[e - 1], so entry 2 is "Name" and entry 6 "TRUE". The blank in the
      // place of entry 5 is never used, because list_empires takes over there.
      r.push_back(Key(Sec::Datafile_ModDefinition, e) +
                  " := " + (e == 5 ? list_empires : std::string(values[e - 1])));
    }
    return r;
  };
  ASSERT_TRUE(Load_Mod_Definition(Write_Data_File("a.txt", {def("Yes", true)})));
  EXPECT_TRUE(Mod_Definition->List_Base_Empires);
  EXPECT_TRUE(Mod_Definition->Own_Inventory_Layouts);
  EXPECT_EQ(Mod_Definition->Game_Type_Picture, "pic.bmp");

  ASSERT_TRUE(Load_Mod_Definition(Write_Data_File("b.txt", {def("sometimes", true)})));
  EXPECT_FALSE(Mod_Definition->List_Base_Empires) << "not a true word";

  // A missing key is treated differently from an unreadable value: "sometimes" gave false without
  // an error, whereas the absent key fails the load and leaves the default, true.
  EXPECT_FALSE(Load_Mod_Definition(Write_Data_File("c.txt", {def("", false)})));
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Lines.size(), 4u) << "title, file, dashes and one missing key";
  EXPECT_TRUE(Mod_Definition->List_Base_Empires) << "the default stays";

  const std::string missing = Path_Settings->Get_Game_Types_Folder() + "Nowhere\\" +
                              TPath_Settings::Get_Mod_Definition_File_Name();
  // Unlike the HUD settings, a game type has no usable defaults for a missing file: the load
  // fails, and the second line of its report names the path.
  EXPECT_FALSE(Load_Mod_Definition(missing));
  ASSERT_EQ(Reports.size(), 2u);
  EXPECT_EQ(Reports[1].Lines[0], Key(Sec::Datafile_ModDefinition, 1));
  EXPECT_NE(Reports[1].Lines[1].find("Nowhere"), std::string::npos);
  Free_Mod_Definition();
  EXPECT_EQ(Mod_Definition, nullptr);
  // Freeing again with nothing loaded must do no harm.
  Free_Mod_Definition();
}

}  // namespace
