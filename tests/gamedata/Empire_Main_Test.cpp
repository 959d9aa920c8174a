// The empire definition record: its file, its four answer forms, its saved
// form, the repair of missing files and the refusal of unsafe entries.

#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Empire_Main_Test : public TGamedata_Test {
 protected:
  void TearDown() override {
    Free_Datafile_Empire_Main();
    Set_Empire_Files_Repair({});
    Loaded_File_Version = Saved_Version;
    TGamedata_Test::TearDown();
  }

  std::string Line(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }

  // A complete definition of the folder "kessavar" with one entry replaced.
  std::vector<std::string> Definition(int replaced_entry = 0, const std::string& value = {}) {
    std::vector<std::string> lines = {Line(Sec::AI_Datafile_General, 4, "kessavar")};
    for (int entry = 2; entry <= 26; ++entry) {
      if (entry == 6) continue;
      std::string text =
          entry <= 4 ? "True" : "kessavar\\kessavar_" + std::to_string(entry) + ".bmp";
      if (entry == 5) text = "kessavar\\kessavar_flag_set.bmp";
      if (entry == replaced_entry) text = value;
      lines.push_back(Line(Sec::Datafile_Empire_Main, entry, text));
    }
    return lines;
  }

  std::string Saved_Version = Loaded_File_Version;
};

TEST_F(Empire_Main_Test, FileLoadsEveryFieldAndTheShipSetFolder) {
  ASSERT_TRUE(Load_Datafile_Empire_Main(Write_Data_File("def.txt", {Definition()})));
  const TDatafile_Empire_Main& e = *Empire_Main_File;
  EXPECT_TRUE(e.Computer_Choice && e.Ship_Style && e.Second_Kind_Computer_Choice);
  EXPECT_EQ(e.Ship_Set_Name, "kessavar");
  EXPECT_EQ(e.Ship_Set_Texture, "kessavar\\kessavar_10.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "kessavar");
  EXPECT_EQ(e.Design_Names_File, "kessavar\\kessavar_26.bmp");
  EXPECT_EQ(e.Main_Script, "kessavar\\kessavar_14.bmp");
  EXPECT_FALSE(e.Design_Names_In_Folder);
}

TEST_F(Empire_Main_Test, HostileEntriesAreRefusedAtLoad) {
  for (const std::string hostile : {"..\\..\\x", "\\etc\\passwd", "c:\\x.bmp", "a\\\\b"}) {
    SCOPED_TRACE(hostile);
    EXPECT_FALSE(Load_Datafile_Empire_Main(Write_Data_File("def.txt", {Definition(14, hostile)})));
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
  EXPECT_EQ(e.Get_Flag_File(File_Name_Full), Path_Settings->Get_Flag_Picture("Blue_FLAG_SET.bmp"));
  EXPECT_EQ(e.Fleet_Flag_Texture, "Blue_flag_texture_fleet.bmp");
  EXPECT_EQ(e.Get_Race_Prefix(), "Kessavar");
  EXPECT_EQ(e.Get_Flag_Prefix(), "Blue");
}

TEST_F(Empire_Main_Test, SettersFollowTheirRules) {
  TDatafile_Empire_Main e;
  e.Set_Flag_Files("tulmeric", false, "tulmeric_flag_set.bmp");
  EXPECT_EQ(e.Flag_File, "tulmeric\\tulmeric_flag_set.bmp");
  EXPECT_EQ(e.Ship_Flag_Texture, "tulmeric\\tulmeric_flag_texture_ship.bmp");
  e.Set_Flag_Files("", true, "plain.bmp");  // no flag-set suffix: entries kept
  EXPECT_TRUE(e.Flag_In_Flag_Folder);
  EXPECT_EQ(e.Flag_File, "tulmeric\\tulmeric_flag_set.bmp");
  e.Set_Race_Portraits("tulmeric", "t_a.bmp");
  EXPECT_EQ(e.Race_Large_Portrait, "tulmeric\\tulmeric_race_largeportrait.jpg");
  EXPECT_EQ(e.Get_Race_Prefix(), "t");
  e.Set_Design_Names_File("tulmeric", true, "Names.txt");
  EXPECT_EQ(e.Design_Names_File, "Names.txt");
  e.Set_Ship_Set_Texture("a\\b\\tex.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "ab");
  e.Set_Ship_Set_Texture("tex.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "");
}

TEST_F(Empire_Main_Test, SavedFormRoundTripsAndFillsDefaultAIFiles) {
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
      TWriter writer(stream, 4096);
      EXPECT_TRUE(original.Save_To_Stream(writer));
    }
    stream.Set_Position(0);
    TReader reader(stream, 4096);
    Loaded_File_Version = version;
    TDatafile_Empire_Main loaded;
    if (version == "1.13") {
      // An old file has no ship-set name: take it from the ship-set folder.
      TMemoryStream old;
      {
        TWriter writer(old, 4096);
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
      EXPECT_EQ(loaded.Main_Script, "Default\\Default_Main_Script.csf");  // hostile entry dropped
      continue;
    }
    ASSERT_TRUE(loaded.Load_From_Stream(reader));
    EXPECT_EQ(loaded.Ship_Set_Name, "kessavar");
    EXPECT_EQ(loaded.Main_Script, "Default\\Default_Main_Script.csf");
    EXPECT_EQ(loaded.AI_Speech_File, "Default\\Default_AI_Speech.txt");
    EXPECT_EQ(loaded.Setup_Script, original.Setup_Script);
    EXPECT_TRUE(loaded.Design_Names_In_Folder);
    EXPECT_EQ(loaded.Design_Names_File, "Names.txt");
    EXPECT_EQ(loaded.Get_Ship_Set_Name(), "kessavar");
  }
}

TEST_F(Empire_Main_Test, MissingFlagAndShipSetFilesAreRepairedFromAFreeFolder) {
  std::vector<int> flag_choices;
  Set_Empire_Files_Repair({[](int) { return std::string("kessavar"); },
                           [&flag_choices](int empire) { flag_choices.push_back(empire); }});
  TDatafile_Empire_Main e;
  e.Set_Flag_Files("gone", false, "gone_flag_set.bmp");
  e.Set_Ship_Set_Texture("gone\\gone_texture.bmp");
  e.Check_Empire_Files(3);
  EXPECT_EQ(e.Flag_File, "kessavar\\kessavar_flag_set.bmp");
  EXPECT_EQ(e.Flag_Texture, "kessavar\\kessavar_flag_texture.bmp");
  EXPECT_FALSE(e.Flag_In_Flag_Folder);
  EXPECT_EQ(flag_choices, std::vector<int>{3});
  EXPECT_EQ(e.Ship_Set_Texture, "kessavar\\kessavar_shipset_texture.bmp");
  EXPECT_EQ(e.Get_Ship_Set_Name(), "kessavar");
  EXPECT_EQ(e.Ship_Set_Name, "kessavar");
}

TEST_F(Empire_Main_Test, RepairWithoutAFolderLeavesTheRecord) {
  Set_Empire_Files_Repair({[](int) { return std::string(); }, nullptr});
  TDatafile_Empire_Main e;
  e.Set_Flag_Files("gone", false, "gone_flag_set.bmp");
  e.Check_Empire_Files(1);
  EXPECT_EQ(e.Flag_File, "gone\\gone_flag_set.bmp");
}

}  // namespace
