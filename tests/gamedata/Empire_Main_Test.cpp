// The empire definition record: its file, its four answer forms, its saved
// form, the repair of missing files and the refusal of unsafe entries.

#include <gtest/gtest.h>

#include <set>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "script/AI_Setup.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

// The tests change the global empire list and the global file version besides the loaded
// definition, so teardown puts all three back before the base class cleans up.
class Empire_Main_Test : public TGamedata_Test {
 protected:
  void TearDown() override {
    Free_Datafile_Empire_Main();
    Empire_List.reset();
    Loaded_File_Version = Saved_Version;
    TGamedata_Test::TearDown();
  }

  std::string Line(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }

  // A complete definition of the folder with one entry replaced.
  std::vector<std::string> Definition(int replaced_entry = 0, const std::string& value = {},
                                      const std::string& folder = "kessavar") {
    // The folder line comes first, followed by entries 2 to 26 without 6. Entries 2 to 4 are yes
    // or no; the others are file names that carry their entry number, such as
    // kessavar\kessavar_14.bmp, so a field's value shows which key it was read from.
    std::vector<std::string> lines = {Line(Sec::AI_Datafile_General, 4, folder)};
    for (int entry = 2; entry <= 26; ++entry) {
      if (entry == 6) continue;
      std::string text =
          entry <= 4 ? "True" : folder + "\\" + folder + "_" + std::to_string(entry) + ".bmp";
      // The flag needs the real flag-set ending, because the names of the flag textures are
      // derived from it.
      if (entry == 5) text = folder + "\\" + folder + "_flag_set.bmp";
      // Comes last so that a test can replace any entry, the yes/no ones and the flag included.
      if (entry == replaced_entry) text = value;
      lines.push_back(Line(Sec::Datafile_Empire_Main, entry, text));
    }
    return lines;
  }

  // Empires 1, 2, ... each with the definition of a shipped folder.
  void Add_Empires_Using(const std::vector<std::string>& folders) {
    if (!Empire_List) Empire_List = std::make_unique<TEmpire_List>();
    int n = 0;
    for (const std::string& folder : folders) {
      ASSERT_TRUE(Load_Datafile_Empire_Main(Path_Settings->Get_Empire_AI_Main_File(folder)));
      // Every load overwrites the one global definition, so each empire takes its own copy before
      // the next folder is loaded.
      Empire_List->Create_Empire(++n)->Get_Empire_Data().Assign(*Empire_Main_File);
    }
    Free_Datafile_Empire_Main();
  }
  // Every shipped empire folder but the one named, which comes last when
  // kept (the default folder is no empire's).
  static std::vector<std::string> Shipped_Folders(const std::string& last, bool keep_last) {
    std::vector<std::string> all, folders;
    Path_Settings->List_Empire_Folders(all);
    // The named folder is left out here and added at the end if wanted. Its empire then has the
    // highest number, which equals the size of the list.
    for (const std::string& folder : all)
      if (folder != last && Lower_Case_Text(folder) != "default") folders.push_back(folder);
    if (keep_last) folders.push_back(last);
    return folders;
  }
  // An empire whose flag and ship-set files are missing on this machine.
  TDatafile_Empire_Main& Add_Empire_Missing_Its_Files(int number, bool minor) {
    if (!Empire_List) Empire_List = std::make_unique<TEmpire_List>();
    TEmpire& empire = *Empire_List->Create_Empire(number);
    empire.Minor_Empire = minor;
    TDatafile_Empire_Main& e = empire.Get_Empire_Data();
    // No folder "gone" exists, so both the flag and the ship set count as missing and have to be
    // repaired.
    e.Set_Flag_Files("gone", false, "gone_flag_set.bmp");
    e.Set_Ship_Set_Texture("gone\\gone_texture.bmp");
    return e;
  }
  static void Expect_Files_Of(const TDatafile_Empire_Main& e, const std::string& folder) {
    // Files are named after their folder, so for vorrant the flag is vorrant\vorrant_flag_set.bmp.
    // Checking flag and ship set against one folder also shows that a repair does not mix two of
    // them.
    const std::string stem = folder + "\\" + folder;
    EXPECT_EQ(e.Flag_File, stem + "_flag_set.bmp");
    EXPECT_EQ(e.Flag_Texture, stem + "_flag_texture.bmp");
    EXPECT_FALSE(e.Flag_In_Flag_Folder);
    EXPECT_EQ(e.Get_Ship_Set_Name(), folder);
    EXPECT_EQ(e.Ship_Set_Name, folder);
  }

  std::string Saved_Version = Loaded_File_Version;
};

TEST_F(Empire_Main_Test, FileLoadsEveryFieldAndTheShipSetFolder) {
  ASSERT_TRUE(Load_Datafile_Empire_Main(Write_Data_File("def.txt", {Definition()})));
  const TDatafile_Empire_Main& e = *Empire_Main_File;
  EXPECT_TRUE(e.Computer_Choice && e.Ship_Style && e.Second_Kind_Computer_Choice);
  EXPECT_EQ(e.Ship_Set_Name, "kessavar");
  // The numbers in the names tell the keys apart: the ship-set texture comes from entry 10, the
  // main script from 14 and the design names from 26.
  EXPECT_EQ(e.Ship_Set_Texture, "kessavar\\kessavar_10.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "kessavar");
  EXPECT_EQ(e.Design_Names_File, "kessavar\\kessavar_26.bmp");
  EXPECT_EQ(e.Main_Script, "kessavar\\kessavar_14.bmp");
  EXPECT_FALSE(e.Design_Names_In_Folder);
}

TEST_F(Empire_Main_Test, HostileEntriesAreRefusedAtLoad) {
  // Four forms of path that could lead out of the empires folder or are malformed: climbing up,
  // starting at the root, naming a drive, and an empty part between two backslashes.
  for (const std::string hostile : {"..\\..\\x", "\\etc\\passwd", "c:\\x.bmp", "a\\\\b"}) {
    SCOPED_TRACE(hostile);
    EXPECT_FALSE(Load_Datafile_Empire_Main(Write_Data_File("def.txt", {Definition(14, hostile)})));
    // Only the refused entry is emptied. Entry 15, read after it, keeps its value although the
    // load as a whole returns false.
    EXPECT_EQ(Empire_Main_File->Main_Script, "");
    EXPECT_EQ(Empire_Main_File->Setup_Script, "kessavar\\kessavar_15.bmp");
  }
}

TEST_F(Empire_Main_Test, GettersAnswerInTheFourForms) {
  TDatafile_Empire_Main e;
  e.Race_Portrait = "kessavar\\Kessavar_race_portrait.bmp";
  e.Flag_File = "kessavar\\kessavar_flag_set.bmp";
  e.Design_Names_File = "kessavar\\names.txt";
  const std::string empires = Path_Settings->Get_Game_Folder("empires\\");
  struct TCase {
    int form;
    std::string portrait, flag, names;
  };
  const TCase cases[] = {
      {File_Name_Bare, "Kessavar_race_portrait.bmp", "kessavar_flag_set.bmp", "names.txt"},
      {File_Name_Full, Path_Settings->Get_Empire_Folder_File(e.Race_Portrait),
       Path_Settings->Get_Empire_Folder_File(e.Flag_File),
       Path_Settings->Get_Empire_Folder_File(e.Design_Names_File)},
      {File_Name_None, e.Race_Portrait, "", ""},
      {File_Name_Relative, "empires\\kessavar\\Kessavar_race_portrait.bmp",
       "empires\\kessavar\\kessavar_flag_set.bmp", "empires\\kessavar\\names.txt"},
      {0, "", "", ""},
      {5, "", "", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(e.Get_Race_Portrait_File(c.form), c.portrait);
    EXPECT_EQ(e.Get_Flag_File(c.form), c.flag);
    EXPECT_EQ(e.Get_Design_Names_File(c.form), c.names);
  }
  e.Set_Flag_Files("", true, "Blue_FLAG_SET.bmp");
  // With the flag-folder mark set, the full path leads to the common flag folder instead of an
  // empire's folder.
  EXPECT_EQ(e.Get_Flag_File(File_Name_Full), Path_Settings->Get_Flag_Picture("Blue_FLAG_SET.bmp"));
  // The flag-set ending is found in any letter case and replaced by the ending of each texture:
  // Blue_FLAG_SET.bmp gives Blue_flag_texture_fleet.bmp.
  EXPECT_EQ(e.Fleet_Flag_Texture, "Blue_flag_texture_fleet.bmp");
  // A prefix is what stands before the known ending of the bare file name. The race prefix comes
  // from the portrait and keeps its capital letter.
  EXPECT_EQ(e.Get_Race_Prefix(), "Kessavar");
  EXPECT_EQ(e.Get_Flag_Prefix(), "Blue");
}

TEST_F(Empire_Main_Test, SettersFollowTheirRules) {
  TDatafile_Empire_Main e;
  e.Set_Flag_Files("tulmeric", false, "tulmeric_flag_set.bmp");
  EXPECT_EQ(e.Flag_File, "tulmeric\\tulmeric_flag_set.bmp");
  EXPECT_EQ(e.Ship_Flag_Texture, "tulmeric\\tulmeric_flag_texture_ship.bmp");
  e.Set_Flag_Files("", true, "plain.bmp");  // no flag-set suffix: entries kept
  // The mark changes even though the file names do not, so the two can disagree after such a call.
  EXPECT_TRUE(e.Flag_In_Flag_Folder);
  EXPECT_EQ(e.Flag_File, "tulmeric\\tulmeric_flag_set.bmp");
  e.Set_Race_Portraits("tulmeric", "t_a.bmp");
  // The large portrait is named after the folder, not after the picture passed in, whereas the
  // race prefix comes from that picture: t_a.bmp gives "t".
  EXPECT_EQ(e.Race_Large_Portrait, "tulmeric\\tulmeric_race_largeportrait.jpg");
  EXPECT_EQ(e.Get_Race_Prefix(), "t");
  e.Set_Design_Names_File("tulmeric", true, "Names.txt");
  // With the in-folder mark set, the name is stored without the empire's folder.
  EXPECT_EQ(e.Design_Names_File, "Names.txt");
  e.Set_Ship_Set_Texture("a\\b\\tex.bmp");
  // The file name and all backslashes are dropped, so two nested folders run together: a\b\tex.bmp
  // gives "ab". A texture without a folder gives an empty name.
  EXPECT_EQ(e.Get_Ship_Set_Name(), "ab");
  e.Set_Ship_Set_Texture("tex.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "");
}

TEST_F(Empire_Main_Test, SavedFormRoundTripsAndFillsDefaultAIFiles) {
  // Entry 14 is left blank so that the main script has to be filled in later. The lone backslash
  // set below for the speech file must count as blank too.
  ASSERT_TRUE(Load_Datafile_Empire_Main(Write_Data_File("def.txt", {Definition(14, "")})));
  TDatafile_Empire_Main original;
  original.Assign(*Empire_Main_File);
  original.AI_Speech_File = "\\";
  original.Set_Design_Names_File("kessavar", true, "Names.txt");
  EXPECT_EQ(original.Main_Script, "");  // defaults wait for a saved game
  for (const std::string version : {"1.14", "1.13"}) {
    SCOPED_TRACE(version);
    TMemoryStream stream;
    {
      // The inner block ends the writer's life before the stream is rewound and read.
      TWriter writer(stream, 4096);
      EXPECT_TRUE(original.Save_To_Stream(writer));
    }
    stream.Set_Position(0);
    TReader reader(stream, 4096);
    // The stream carries no version of its own here; loading goes by this global, which has to be
    // set before Load_From_Stream.
    Loaded_File_Version = version;
    TDatafile_Empire_Main loaded;
    if (version == "1.13") {
      // An old file has no ship-set name: take it from the ship-set folder.
      TMemoryStream old;
      {
        TWriter writer(old, 4096);
        // The older layout by hand: four booleans, 22 texts (i from 6 to 27) and one more boolean.
        // Text 13 names the ship-set folder and text 18 the main script. The order has to match
        // what the load expects, since the values carry no names.
        Stream_Write_Boolean(writer, true);
        Stream_Write_Boolean(writer, false);
        Stream_Write_Boolean(writer, true);
        Stream_Write_Boolean(writer, false);
        for (int i = 6; i <= 27; ++i)
          Stream_Write_Text(writer, i == 13 ? "vorrant" : i == 18 ? "..\\..\\x" : "");
        Stream_Write_Boolean(writer, false);
      }
      old.Set_Position(0);
      TReader old_reader(old, 4096);
      ASSERT_TRUE(loaded.Load_From_Stream(old_reader));
      EXPECT_EQ(loaded.Ship_Set_Name, "vorrant");
      // The refused path first becomes blank and is then filled like any other blank AI file, so
      // the load succeeds with the default script.
      EXPECT_EQ(loaded.Main_Script, "Default\\Default_Main_Script.csf");  // hostile entry dropped
      continue;
    }
    ASSERT_TRUE(loaded.Load_From_Stream(reader));
    EXPECT_EQ(loaded.Ship_Set_Name, "kessavar");
    EXPECT_EQ(loaded.Main_Script, "Default\\Default_Main_Script.csf");
    EXPECT_EQ(loaded.AI_Speech_File, "Default\\Default_AI_Speech.txt");
    // Defaults fill only what is blank; a script that was set comes back unchanged.
    EXPECT_EQ(loaded.Setup_Script, original.Setup_Script);
    EXPECT_TRUE(loaded.Design_Names_In_Folder);
    EXPECT_EQ(loaded.Design_Names_File, "Names.txt");
    EXPECT_EQ(loaded.Get_Ship_Set_Name(), "kessavar");
  }
}

// The one shipped folder that no empire uses stands in for the missing files.
TEST_F(Empire_Main_Test, MissingFilesComeFromTheFolderNoEmpireUses) {
  const std::vector<std::string> used = Shipped_Folders("vorrant", false);
  Add_Empires_Using(used);
  // One past the last number handed out, so the broken empire is added after all the others.
  const int number = int(used.size()) + 1;
  TDatafile_Empire_Main& e = Add_Empire_Missing_Its_Files(number, false);
  // Leaving just one folder unused makes the choice predictable, so the test can name the result.
  e.Check_Empire_Files(number);
  Expect_Files_Of(e, "vorrant");
  EXPECT_EQ(e.Ship_Set_Texture, "vorrant\\vorrant_shipset_texture.bmp");
  EXPECT_EQ(e.Unit_Texture, "vorrant\\vorrant_unit_texture.bmp");
  EXPECT_TRUE(Reports.empty());
}

// With every folder in use, any folder of the empire's kind stands in.
TEST_F(Empire_Main_Test, WhenEveryFolderIsUsedAnyOfTheKindStandsIn) {
  const std::vector<std::string> used = Shipped_Folders("vorrant", true);
  Add_Empires_Using(used);
  const int number = int(used.size()) + 1;
  TDatafile_Empire_Main& e = Add_Empire_Missing_Its_Files(number, false);
  e.Check_Empire_Files(number);
  const std::string folder = e.Get_Ship_Set_Name();
  // Which folder is taken is not fixed, so the test rules out those that do not fit an ordinary
  // empire and then checks that all files come from the one chosen.
  EXPECT_TRUE(folder != "silquen" && folder != "quessel" && folder != "Default") << folder;
  Expect_Files_Of(e, folder);
}

// An empire of the second group takes a folder marked for it (a folder
// marked for both kinds belongs to the second); an ordinary empire one
// marked for ordinary empires only.
TEST_F(Empire_Main_Test, EachKindOfEmpireTakesAFolderMarkedForIt) {
  // The game root moves to the test's own folder, and the path settings are made anew so that they
  // work from it. Otherwise the shipped empires would be found instead of these three.
  Game_Root_Folder = Folder.string() + "\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  const std::pair<const char*, std::vector<std::string>> folders[] = {
      {"alpha", Definition(4, "False", "alpha")},
      {"beta", Definition(0, "", "beta")},
      {"gamma", Definition(2, "False", "gamma")}};
  for (const auto& [folder, definition] : folders) {
    std::filesystem::create_directories(Folder / "empires" / folder);
    Write_Data_File("empires/" + std::string(folder) + "/" + folder + "_ai_main.txt", {definition});
  }
  TDatafile_Empire_Main& ordinary = Add_Empire_Missing_Its_Files(1, false);
  ordinary.Check_Empire_Files(1);
  // Beta is marked for ordinary empires as well, but its second mark reserves it for the other
  // group, which leaves alpha alone.
  Expect_Files_Of(ordinary, "alpha");
  EXPECT_EQ(ordinary.Ship_Set_Texture, "alpha\\alpha_10.bmp");
  std::set<std::string> minors;
  for (int n = 2; n <= 3; ++n) {
    TDatafile_Empire_Main& minor = Add_Empire_Missing_Its_Files(n, true);
    minor.Check_Empire_Files(n);
    Expect_Files_Of(minor, minor.Get_Ship_Set_Name());
    minors.insert(minor.Get_Ship_Set_Name());
  }
  // The second minor empire must take the folder that the first left unused. A set is compared
  // because either may come first.
  EXPECT_EQ(minors, (std::set<std::string>{"beta", "gamma"}));
  EXPECT_TRUE(Reports.empty());
}

// A flag named by the random keyword becomes a flag no other empire flies.
TEST_F(Empire_Main_Test, ARandomFlagIsOneNoOtherEmpireFlies) {
  const std::vector<std::string> used = Shipped_Folders("vorrant", true);
  Add_Empires_Using(used);
  TEmpire& empire = *Empire_List->Get_Empire(int(used.size()));
  // Replacing the last empire's flag with the keyword frees the vorrant flag. All other shipped
  // flags are flown, so it is the only possible choice.
  empire.Get_Empire_Data().Set_Flag_Files("", false, Key(Sec::AI_Setup, 2));
  Choose_Random_Flag(empire, false);
  EXPECT_EQ(empire.Get_Empire_Data().Flag_File, "vorrant\\vorrant_flag_set.bmp");
  TDatafile_Empire_Main& kept = Empire_List->Get_Empire(1)->Get_Empire_Data();
  const std::string flag = kept.Flag_File;
  // This empire's flag is not the keyword, so the call has to leave it alone.
  Choose_Random_Flag(*Empire_List->Get_Empire(1), false);
  EXPECT_EQ(kept.Flag_File, flag);
}

// Without the empire nothing can be chosen: the record stays.
TEST_F(Empire_Main_Test, RepairWithoutTheEmpireLeavesTheRecord) {
  TDatafile_Empire_Main e;
  e.Set_Flag_Files("gone", false, "gone_flag_set.bmp");
  // No empire list exists yet, so the call must cope with that first. Further down the list exists
  // but holds only empire 1, and the call asks for number 2.
  e.Check_Empire_Files(1);
  EXPECT_EQ(e.Flag_File, "gone\\gone_flag_set.bmp");
  Add_Empires_Using({"kessavar"});
  e.Check_Empire_Files(2);
  EXPECT_EQ(e.Flag_File, "gone\\gone_flag_set.bmp");
}

}  // namespace
