// Edge cases of the race and AI data loaders: the trait limit, the AI
// settings cache, the key/value store, happiness keys, score weighting,
// homeworld lists, bitmap-effect groups and model-class points.

#include <gtest/gtest.h>

#include <fstream>

#include "core/GameStringUtilities.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_Happiness.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "gamedata/Datafile_XFiles.h"
#include "rules/Datafile_Formula_List.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Racedata_Loaders_Test : public TGamedata_Test {
 protected:
  // As the loaders under test may need the formula list, it exists before a test body starts and
  // is reset after their tables in TearDown.
  void SetUp() override {
    TGamedata_Test::SetUp();
    Formula_List = std::make_unique<TFormula_List>();
  }
  void TearDown() override {
    Free_Racial_Traits();
    Free_Government_Types();
    Free_Happiness_Types();
    Free_AI_General_Settings();
    Free_Score_Weighting();
    Free_Homeworld_Starting_Facilities();
    Free_Bitmap_Effects();
    // Only one test creates game settings; resetting them here keeps its firing point option from
    // reaching the tests after it.
    Game_Settings.reset();
    Formula_List.reset();
    TGamedata_Test::TearDown();
  }
  std::string Line(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }
};

TEST_F(Racedata_Loaders_Test, MoreThan255TraitsAreRefusedWithAnError) {
  std::vector<std::vector<std::string>> records;
  // One record more than the limit. Requirements and abilities are given as 0, so the missing room
  // is the only thing to complain about.
  for (int n = 1; n <= 256; ++n)
    records.push_back({Line(Sec::Datafile_RacialTraits, 2, "T" + std::to_string(n)),
                       Line(Sec::Datafile_RacialTraits, 3, "1"),
                       Line(Sec::Datafile_RacialTraits, 4, "10"), "Number of Requirements := 0",
                       "Number Of Abilities := 0"});
  std::vector<std::string> errors;
  // The load counts as failed, yet the 255 traits before the limit stay loaded and can be found.
  // The first message names the refused trait, T256.
  EXPECT_FALSE(Load_Racial_Traits_File(Write_Data_File("traits.txt", records), &errors));
  EXPECT_EQ(Racial_Trait_Count, 255);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("T256"), std::string::npos);
  EXPECT_EQ(Find_Racial_Trait("t255"), 255);
}

TEST_F(Racedata_Loaders_Test, AIGeneralSettingsAreCachedOnlyAfterASuccessfulLoad) {
  // Builds a complete settings record in which only the government varies. Entry 20 must be a
  // number and becomes Empire_Kind, and the other entries in the list get the random keyword;
  // entry 14 is left out of the list because it is added last.
  const auto general = [&](const std::string& government) {
    std::vector<std::string> lines;
    for (int entry : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20})
      lines.push_back(Line(Sec::AI_Datafile_General, entry, entry == 20 ? "2" : "Random"));
    lines.push_back(Line(Sec::AI_Datafile_General, 14, government));
    return lines;
  };
  ASSERT_TRUE(Load_Government_Types_File(Write_Data_File(
      "gov.txt", {{Line(Sec::Datafile_GovernmentTypes, 2, "Council"), "Number of Requirements := 0",
                   "Number Of Abilities := 0", Line(Sec::Datafile_GovernmentTypes, 3, "d"),
                   Line(Sec::Datafile_GovernmentTypes, 4, "1"),
                   Line(Sec::Datafile_GovernmentTypes, 5, "s")}})));
  // "Counsil" is misspelt on purpose: it matches no government, so the load fails with Government
  // 0, though the settings object exists.
  const std::string path = Write_Data_File("General.txt", {general("Counsil")});
  EXPECT_FALSE(Load_AI_General_Settings(path));
  ASSERT_TRUE(AI_General_Settings);
  EXPECT_EQ(AI_General_Settings->Government, 0);
  EXPECT_FALSE(Load_AI_General_Settings(path)) << "a failed load is read again";
  // Written under the same file name, so path now leads to the corrected text. Had the failed load
  // been cached, this change would go unnoticed.
  Write_Data_File("General.txt", {general("COUNCIL")});
  EXPECT_TRUE(Load_AI_General_Settings(path));
  EXPECT_EQ(AI_General_Settings->Government, 1);
  EXPECT_EQ(AI_General_Settings->Society, 0);  // the random keyword
  EXPECT_EQ(AI_General_Settings->Empire_Kind, 2);
  // The file now says "Random", which would give 0 if it were read. Government staying 1 proves
  // that the cached settings were used and that the changed content was not looked at.
  Write_Data_File("General.txt", {general("Random")});
  EXPECT_TRUE(Load_AI_General_Settings(Upper_Case_Text(path)));
  EXPECT_EQ(AI_General_Settings->Government, 1) << "the same path in other letter case is not read";
}

TEST_F(Racedata_Loaders_Test, KeyValueStoreKeepsTheLastOccurrence) {
  // The two records end up in one store, where keys ignore letter case and a later line replaces
  // an earlier one, across records too.
  const std::string path = Write_Data_File(
      "speech.txt",
      {{"Hello := one", "Count := 12", "HELLO := two"}, {"Later := 2.5", "count := x"}});
  TAI_Datafile store;
  ASSERT_TRUE(store.Load(path));
  EXPECT_EQ(store.Get_Text("hello"), "two");
  EXPECT_EQ(store.Get_Text("Later"), "2.5");
  // The earlier 12 does not come back when the later "x" cannot be read as a number; the result is
  // 0, the same as for an absent key.
  EXPECT_EQ(store.Get_Long("Count"), 0);  // the later value is not a number
  EXPECT_DOUBLE_EQ(store.Get_Real("later"), 2.5);
  EXPECT_EQ(store.Get_Long("absent"), 0);
  EXPECT_EQ(store.Get_Text("absent"), "");
  // A missing file is no error, but it does empty the store, so nothing from the previous load
  // remains.
  EXPECT_TRUE(store.Load((Folder / "missing.txt").string()));
  EXPECT_EQ(store.Key_Count(), 0);
}

TEST_F(Racedata_Loaders_Test, AKeptFileReadsAsALoadedOneUntilItsBytesChange) {
  const std::string path = Write_Data_File("kept.txt", {{"Hello := one", "Count := 12"}});
  TAI_Datafile loaded, kept;
  ASSERT_TRUE(loaded.Load(path));
  // The first pass has to read the file, and the second can be served from what was kept; both
  // must match the plain load.
  for (int time = 1; time <= 2; ++time) {
    ASSERT_TRUE(kept.Load_Kept(path)) << time;
    EXPECT_EQ(kept.Key_Count(), loaded.Key_Count());
    EXPECT_EQ(kept.Get_Text("hello"), "one");
    EXPECT_EQ(kept.Get_Long("COUNT"), 12);
  }
  // Changed bytes are read again; a broken file fails each time it is read.
  Write_Data_File("kept.txt", {{"Hello := two"}});
  ASSERT_TRUE(kept.Load_Kept(path));
  EXPECT_EQ(kept.Get_Text("hello"), "two");
  // The new file has no such key, so the 12 from the previous content must be gone.
  EXPECT_EQ(kept.Get_Long("count"), 0);
  // Opening with trunc and closing at once leaves an empty file. That counts as broken and fails,
  // unlike a missing file, which loads as an empty store. Asking twice shows that the failure is
  // not kept as a success.
  std::ofstream(Folder / "kept.txt", std::ios::trunc).close();
  EXPECT_FALSE(loaded.Load(path));
  EXPECT_FALSE(kept.Load_Kept(path));
  EXPECT_FALSE(kept.Load_Kept(path));
  EXPECT_TRUE(kept.Load_Kept((Folder / "missing.txt").string()));
  EXPECT_EQ(kept.Key_Count(), 0);
}

TEST_F(Racedata_Loaders_Test, HappinessKeysAndClamping) {
  // The number of an event kind is not its string table entry: kind 6 has its key in entry 8 and
  // kind 25 in entry 6. Numbers outside 1 to 25 give an empty key.
  EXPECT_EQ(Get_Happiness_Event_Key(6), Key(Sec::Datafile_Happiness, 8));
  EXPECT_EQ(Get_Happiness_Event_Key(25), Key(Sec::Datafile_Happiness, 6));
  EXPECT_EQ(Get_Happiness_Event_Key(0), "");
  EXPECT_EQ(Get_Happiness_Event_Key(26), "");
  std::vector<std::string> record = {
      Line(Sec::Datafile_Happiness, 40, "Calm"), Line(Sec::Datafile_Happiness, 41, "d"),
      Line(Sec::Datafile_Happiness, 42, "5"), Line(Sec::Datafile_Happiness, 43, "-4")};
  // Kind 25 is left out on purpose, so each of the two records must produce one error.
  for (int kind = 1; kind <= 24; ++kind)
    record.push_back(Get_Happiness_Event_Key(kind) + " := " + std::to_string(kind));
  std::vector<std::string> second = record;
  // The same name in other letter case makes the second record a duplicate; the look-up then gives
  // the later one, number 2.
  second[0] = Line(Sec::Datafile_Happiness, 40, "CALM");
  std::vector<std::string> errors;
  EXPECT_FALSE(Load_Happiness_Types_File(Write_Data_File("h.txt", {record, second}), &errors));
  EXPECT_EQ(errors.size(), 2u);  // kind 25 missing in each record
  EXPECT_EQ(Find_Happiness_Type("calm")->Number, 2);
  // An unknown name does not give null here but falls back to the first type.
  EXPECT_EQ(Find_Happiness_Type("other")->Number, 1);
  EXPECT_FLOAT_EQ(Get_Happiness_Type(1)->Event_Values[6], 6);
  // Entries 42 and 43 set the limits 5 and -4, so 9 is cut to 5 and -9 to -4.
  EXPECT_FLOAT_EQ(Get_Happiness_Type(1)->Clamp_Change(9), 5);
  EXPECT_FLOAT_EQ(Get_Happiness_Type(1)->Clamp_Change(-9), -4);
}

TEST_F(Racedata_Loaders_Test, ScoreOfFakeTotalsFollowsTheWeighting) {
  std::vector<std::string> record;
  // Weight i has the value i, so a weight read into the wrong place changes the score.
  for (int i = 1; i <= Score_Weight_Count; ++i)
    record.push_back(Get_Score_Weight_Key(i) + " := " + std::to_string(i));
  ASSERT_TRUE(Load_Score_Weighting_File(Write_Data_File("score.txt", {record})));
  EXPECT_DOUBLE_EQ(Score_Weighting->Get_Weight(43), 43);
  // Here the key of weight i sits one entry higher in the string table, 44 for weight 43.
  EXPECT_EQ(Get_Score_Weight_Key(43), Key(Sec::Datafile_ScoreWeighting, 44));
  // 43 is the last valid number; the next one throws and does not return 0.
  EXPECT_THROW(Score_Weighting->Get_Weight(44), EListError);
  TScore_Quantities totals;
  double expected = 0;
  for (int i = 1; i <= Score_Weight_Count; ++i) {
    totals.Quantity[static_cast<std::size_t>(i)] = 100 + i;
    // Weight times quantity is summed up: 1 * 101 + 2 * 102 + 3 * 103 and so on. The quantities
    // differ too, so swapped pairs would not cancel out.
    expected += i * (100.0 + i);
  }
  EXPECT_DOUBLE_EQ(Compute_Score(*Score_Weighting, totals), expected);
}

TEST_F(Racedata_Loaders_Test, HomeworldListsByStartKind) {
  const auto h = [&](int entry, const std::string& value) {
    return Line(Sec::Datafile_HomeworldStartingFacilities, entry, value);
  };
  const std::string facility_1 =
      Replace_Placeholder(Key(Sec::Datafile_HomeworldStartingFacilities, 6),
                          Key(Sec::Datafile_HomeworldStartingFacilities, 7), "1");
  const std::string facility_2 =
      Replace_Placeholder(Key(Sec::Datafile_HomeworldStartingFacilities, 6),
                          Key(Sec::Datafile_HomeworldStartingFacilities, 7), "2");
  // Each record holds one mistake. The first announces three facilities but names two, the second
  // has an unknown start kind, and the third names a facility that the finder does not know.
  const std::string path = Write_Data_File(
      "home.txt",
      {{h(2, "Ordinary"), h(8, "60"), h(5, "3"), facility_1 + " := Hub", facility_2 + " := Farm"},
       {h(2, "Other"), h(8, "70"), h(5, "1"), facility_1 + " := Hub"},
       {h(2, "ALL TECHNOLOGY"), h(8, "80"), h(5, "1"), facility_1 + " := Nothing"}});
  std::vector<std::string> errors;
  // The finder stands in for the facility table and returns 0 for a name it does not know.
  EXPECT_FALSE(Load_Homeworld_Starting_Facilities_File(
      path, [](const std::string& name) { return name == "Hub"    ? 7
                                                 : name == "Farm" ? 9
                                                                  : 0; },
      &errors));
  EXPECT_EQ(errors.size(), 3u);  // missing third key, unknown kind, unknown facility
  TLongintList list;
  Homeworld_Starting_Facilities->Get_Facilities(Homeworld_Start_Ordinary, list);
  // The missing third key costs only that one item; Hub and Farm stay in file order as 7 and 9.
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get_Item(1), 7);
  EXPECT_EQ(list.Get_Item(2), 9);
  // The percentage is held once for the whole table, not per start kind, so of 60, 70 and 80 the
  // last one read remains.
  EXPECT_EQ(Homeworld_Starting_Facilities->Fill_Percent, 80);
}

TEST_F(Racedata_Loaders_Test, BitmapEffectGroupsComeAndGo) {
  // The two blend names are written in unusual letter case, "one" and "Zero", and must still be
  // recognised.
  const auto effect = [&](const std::string& name, const std::string& type) {
    return std::vector<std::string>{Line(Sec::Datafile_BitmapEffects, 2, "x"),
                                    Line(Sec::Datafile_BitmapEffects, 3, type),
                                    Line(Sec::Datafile_BitmapEffects, 4, name),
                                    Line(Sec::Datafile_BitmapEffects, 5, "a.bmp"),
                                    Line(Sec::Datafile_BitmapEffects, 6, ""),
                                    Line(Sec::Datafile_BitmapEffects, 7, "2"),
                                    Line(Sec::Datafile_BitmapEffects, 8, "2"),
                                    Line(Sec::Datafile_BitmapEffects, 15, "one"),
                                    Line(Sec::Datafile_BitmapEffects, 16, "Zero"),
                                    Line(Sec::Datafile_BitmapEffects, 9, "0")};
  };
  ASSERT_TRUE(Load_Bitmap_Effects(
      1, false, Write_Data_File("g1.txt", {effect("A", "Blast"), effect("B", "Glow")})));
  // Group 2 is added behind the two effects of group 1, so C gets number 3.
  ASSERT_TRUE(Load_Bitmap_Effects(2, true, Write_Data_File("g2.txt", {effect("C", "Blast")})));
  EXPECT_EQ(Find_Bitmap_Effect("c"), 3);
  EXPECT_EQ(Bitmap_Effect_List->Get_Effect(1)->Source_Blend, 2);
  // The choice is random among effects of the type, so both A and C are right answers, while B, a
  // "Glow", never is.
  const int random = Get_Random_Bitmap_Effect("BLAST");
  EXPECT_TRUE(random == 1 || random == 3);
  // Only C belongs to group 2; A and B stay and can still be found.
  Free_Bitmap_Effects_Of_Group(2);
  EXPECT_EQ(Bitmap_Effect_List->Count(), 2);
  EXPECT_EQ(Find_Bitmap_Effect("C"), 0);
  Free_Bitmap_Effects_Of_Group(1);
  EXPECT_EQ(Find_Bitmap_Effect("A"), 0);
  // With no effect of the type left, the result is 0.
  EXPECT_EQ(Get_Random_Bitmap_Effect("Blast"), 0);
}

TEST_F(Racedata_Loaders_Test, ModelClassPointsArcsAndAttachedEffects) {
  Game_Settings = std::make_unique<TGame_Settings>();
  // Has to be set before the load, which then adds a firing point in the centre to those in the
  // file.
  Game_Settings->Center_Firing_Point_For_All = true;
  const auto x = [&](int entry, const std::string& value) {
    return Key(Sec::Datafile_XFiles, entry) + " := " + value;
  };
  // Builds a numbered line: the placeholder text inside the key is replaced by n, and the value
  // follows.
  const auto item = [&](int entry, int placeholder, int n, const std::string& value) {
    return Replace_Placeholder(Key(Sec::Datafile_XFiles, entry),
                               Key(Sec::Datafile_XFiles, placeholder), std::to_string(n)) +
           " := " + value;
  };
  std::vector<std::string> record = {x(2, "Hull"),
                                     x(3, "hull.x"),
                                     x(4, "t.bmp"),
                                     x(6, "4"),
                                     x(29, "1"),
                                     item(31, 30, 1, "0"),
                                     item(32, 30, 1, "0"),
                                     item(33, 30, 1, "1"),
                                     item(34, 30, 1, "90.05"),
                                     item(35, 30, 1, "180"),
                                     x(52, "1"),
                                     item(54, 82, 1, "SAME AS OBJECT"),
                                     item(72, 82, 1, " One ")};
  TClass_XFile_List list;
  ASSERT_TRUE(list.Load_From_File(Write_Data_File("x.txt", {record}), "set", "folder"));
  const TClass_XFile* c = list.Find_Class("HULL");
  ASSERT_TRUE(c);
  // The file announces one point in entry 29, and the centre makes two; the file's own point comes
  // first.
  ASSERT_EQ(c->Firing_Points.size(), 2u);  // one more for the centre
  // Arcs are kept in tenths as whole numbers: 90.05 becomes 900 and 180 becomes 1800.
  EXPECT_EQ(c->Firing_Points[0].Arc_Start, 900);
  EXPECT_EQ(c->Firing_Points[0].Arc_End, 1800);
  // "SAME AS OBJECT" is a keyword accepted in place of a number and is stored as size 0.
  EXPECT_FLOAT_EQ(c->Bitmap_Effects.at(0).Size, 0);
  // " One " is recognised in spite of its blanks and letter case.
  EXPECT_EQ(c->Bitmap_Effects.at(0).Source_Blend, 2);
  EXPECT_EQ(c->Ship_Set_Name, "set");
  // Index 8 is the line with the start of the arc, counted from 0. A negative start is refused,
  // and the list ends up empty instead of keeping the class from the load before.
  record[8] = item(34, 30, 1, "-90");
  EXPECT_FALSE(list.Load_From_File(Write_Data_File("x.txt", {record}), "set", "folder"));
  EXPECT_EQ(list.Count(), 0);
}

// The model and texture names of a class are looked for inside the folders
// the program gives: a name that would lead out of them is refused by name
// and the class keeps no name there.
TEST_F(Racedata_Loaders_Test, ModelClassFileNamesStayInsideTheirFolder) {
  struct TCase {
    int Entry;  // the key: 3 model, 4 override texture, 5 transparent texture
    const char* Name;
    bool Kept;
  };
  // Plain names and names in a subfolder are kept. Refused are a step to the parent folder, a
  // leading slash or backslash, a drive letter and a doubled slash, whichever of the three keys
  // carries the name.
  const TCase cases[] = {
      {3, "hull.x", true},      {3, "parts\\hull.x", true}, {3, "../../../outside/evil.x", false},
      {3, "..\\hull.x", false}, {3, "/etc/passwd", false},  {4, "/etc/hostname", false},
      {4, "C:\\t.bmp", false},  {4, "t.bmp", true},         {5, "\\t.bmp", false},
      {5, "sub//t.bmp", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> record = {
        Key(Sec::Datafile_XFiles, 2) + " := Hull", Key(Sec::Datafile_XFiles, 3) + " := hull.x",
        Key(Sec::Datafile_XFiles, 4) + " := t.bmp", Key(Sec::Datafile_XFiles, 6) + " := 4"};
    const std::string line = Key(Sec::Datafile_XFiles, c.Entry) + " := " + c.Name;
    // The record starts with entries 2, 3 and 4 at indexes 0, 1 and 2, so entry minus 2 is the
    // line to replace: entry 4 goes to index 2. Entry 5 is not in the record yet and is appended.
    if (c.Entry == 5)
      record.push_back(line);
    else
      record[static_cast<std::size_t>(c.Entry) - 2] = line;
    TClass_XFile_List list;
    std::vector<std::string> errors;
    EXPECT_EQ(list.Load_From_File(Write_Data_File("x.txt", {record}), "set", "folder", &errors),
              c.Kept);
    // The load returns false for a refused name, but the class itself stays in the list with that
    // one field empty.
    ASSERT_EQ(list.Count(), 1);
    const TClass_XFile& read = *list.Get_Class(1);
    const std::string& kept = c.Entry == 3   ? read.Model_File
                              : c.Entry == 4 ? read.Override_Texture
                                             : read.Transparent_Texture;
    EXPECT_EQ(kept, c.Kept ? c.Name : "");
    if (c.Kept) {
      EXPECT_TRUE(errors.empty());
    } else {
      // A refused name gives exactly two lines: the general message with value, field and record,
      // then the reason from the string table.
      EXPECT_EQ(errors,
                (std::vector<std::string>{
                    "Could not read the value \"" + std::string(c.Name) + "\" for the field " +
                        Key(Sec::Datafile_XFiles, c.Entry) + " in record \"Hull\".",
                    Key(Sec::Datafile_XFiles, 83)}));
    }
  }
}

}  // namespace
