// Every file the shipped empire definitions and minister styles name exists
// where the definition's own getters put it, and loads: pictures, the large
// JPEG portraits, inventory layouts and the compiled scripts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/AI_Datafile.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "platform/Game_Files.h"
#include "platform/Image_Files.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File.h"
#include "support/Read_File.h"
#include "support/Test_Host.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

// Size and colour components of a JPEG; all zero stands for a file without a usable frame header.
struct TJpeg_Frame {
  int Width = 0;
  int Height = 0;
  int Components = 0;
};

// The frame header of a JPEG file whose markers are whole from the start
// marker to the end marker; all zero when the structure is broken.
TJpeg_Frame Read_Jpeg_Frame(const std::vector<std::uint8_t>& b) {
  TJpeg_Frame frame;
  const std::size_t n = b.size();
  // The length is tested first, so the reads from the end stay inside the data. Four bytes are
  // just the start marker FF D8 and the end marker FF D9.
  if (n < 4 || b[0] != 0xFF || b[1] != 0xD8 || b[n - 2] != 0xFF || b[n - 1] != 0xD9) return {};
  std::size_t p = 2;
  // Walks from segment to segment; four bytes must remain for the marker and the length that
  // follows it.
  while (p + 4 <= n && b[p] == 0xFF) {
    const int marker = b[p + 1];
    // The length is stored high byte first and counts its own two bytes but not the marker. FF E0
    // 00 10 has length 16, so the next marker is 18 bytes on.
    const std::size_t length = std::size_t(b[p + 2]) << 8 | b[p + 3];
    // A length below 2 could not cover its own field, and one that runs past the end means a cut
    // or damaged file.
    if (length < 2 || p + 2 + length > n) return {};
    // C0 to C2 are the baseline, extended and progressive frame headers. A length of 8 reaches
    // from p + 2 to p + 9, the last byte read below.
    if (marker >= 0xC0 && marker <= 0xC2 && length >= 8) {
      // Height comes before width in the header, after one byte of sample precision at p + 4. The
      // bytes 01 80 give 384.
      frame.Height = b[p + 5] << 8 | b[p + 6];
      frame.Width = b[p + 7] << 8 | b[p + 8];
      frame.Components = b[p + 9];
    }
    // Scan data is not divided into segments with lengths, so the walk has to stop here. Without a
    // frame header before it the result is still all zero.
    if (marker == 0xDA) return frame;  // the scan data follows
    p += 2 + length;
  }
  // The segments ended without reaching a scan, so a header found on the way is not trusted
  // either.
  return {};
}

// The getters give paths in the game's own form, so they go through Real_Path before the file is
// opened.
std::vector<std::uint8_t> Read_Bytes(const std::string& path) {
  return Read_File(Game_Files::Real_Path(path));
}

class Empire_Files : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    // The host is handed Reports, which TearDown then expects to be empty: a message raised
    // anywhere in a test fails it.
    Install_Host(std::make_unique<TTest_Host>(Reports));
    Path_Settings->List_Empire_Folders(Folders);
    // The tests loop over these folders, and with an empty list they would pass without checking
    // anything.
    ASSERT_GE(Folders.size(), 4u);
  }
  // The loaded tables are globals, so they are freed after each test, whichever of them it used.
  // Reports is looked at last, so that a message raised during the clean-up counts too.
  void TearDown() override {
    Free_Inventory_Layouts();
    Free_Vehicle_Sizes();
    Free_Vehicle_Unit_Types();
    Free_Formulas();
    Free_Datafile_Empire_Main();
    Free_Minister_Style();
    TRun_Folder_Test::TearDown();
    EXPECT_EQ(Reports, std::vector<std::string>{});
  }

  // The definition of an empire folder as a saved game holds it, with the
  // default AI files filled in.
  TDatafile_Empire_Main Definition(const std::string& folder) {
    // Loads into the global Empire_Main_File, copies from it and frees it, so the caller owns the
    // result and no definition stays loaded. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    TDatafile_Empire_Main definition;
    EXPECT_TRUE(Load_Datafile_Empire_Main(Path_Settings->Get_Empire_AI_Main_File(folder)));
    // After a failed load there may be nothing to copy; the failure is already noted and the
    // caller gets a definition with only the defaults.
    if (Empire_Main_File) definition.Assign(*Empire_Main_File);
    Free_Datafile_Empire_Main();
    definition.Apply_Default_AI_Files();
    return definition;
  }

  // An ASSERT here leaves only this helper, so the calling test goes on with its next script.
  static void Expect_Script_Loads(const std::string& path, bool has_design_function) {
    SCOPED_TRACE(path);
    TScript_File script;
    std::string message;
    ASSERT_TRUE(script.Load_From_File(path, message)) << message;
    // Our script writer and the program's own write the same layout.
    TMemoryStream stream;
    {
      // The writer lives only in this inner block, so it is finished before the stream's memory
      // and size are read for the comparison.
      TWriter writer(stream, 4096);
      script.Save_To_Stream(writer);
    }
    // Loading and saving again must give back the file byte for byte, so a field that is dropped
    // or changed on the way shows up here.
    EXPECT_EQ(std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Get_Size()),
              Read_Bytes(path));
    // The entry function's name comes from the main strings. The result counts from 1, with 0 for
    // not found, hence the check before indexing with entry - 1.
    const int entry =
        script.Find_Function_Definition(Main_Strings->Get_Text(Sec::Script_File_Execution, 1));
    ASSERT_GT(entry, 0);
    // A function without a result declaration would fail when it returns.
    EXPECT_TRUE(script.Functions[entry - 1]->Header.Result);
    // Main scripts of empires and minister styles need the design function as well; the other
    // scripts end here.
    if (!has_design_function) return;
    const int design = script.Find_Function_Definition(Main_Strings->Get_Text(Sec::Ai_Minis, 6));
    ASSERT_GT(design, 0);
    EXPECT_EQ(script.Functions[design - 1]->Header.Parameters.size(), 1u);
  }

  // Messages caught by the test host, in the order they came.
  std::vector<std::string> Reports;
  std::vector<std::string> Folders;
};

TEST_F(Empire_Files, Every_Picture_A_Definition_Names_Exists) {
  for (const std::string& folder : Folders) {
    SCOPED_TRACE(folder);
    const TDatafile_Empire_Main definition = Definition(folder);
    for (const std::string& path :
         {definition.Get_Flag_File(File_Name_Full),
          definition.Get_Flag_Texture_File(File_Name_Full),
          definition.Get_Ship_Flag_Texture_File(File_Name_Full),
          definition.Get_Fleet_Flag_Texture_File(File_Name_Full),
          definition.Get_Race_Portrait_File(File_Name_Full),
          definition.Get_Race_Large_Portrait_File(File_Name_Full),
          definition.Get_Ship_Set_Texture_File(File_Name_Full),
          definition.Get_Unit_Texture_File(File_Name_Full),
          definition.Get_Ship_Set_Picture_File(File_Name_Full),
          Path_Settings->Get_Empire_Folder_File(definition.Race_Small_Portraits)})
      EXPECT_TRUE(Game_Files::File_Exists(path)) << path;

    // A portrait that is missing a scan or is cut short gives zeros and fails on the component
    // count. The limits together also keep the width at no more than 1024, since the height must
    // be at least the width.
    const TJpeg_Frame frame =
        Read_Jpeg_Frame(Read_Bytes(definition.Get_Race_Large_Portrait_File(File_Name_Full)));
    EXPECT_EQ(frame.Components, 3);
    EXPECT_GE(frame.Width, 128);
    EXPECT_GE(frame.Height, frame.Width);
    EXPECT_LE(frame.Height, 1024);
  }
}

TEST_F(Empire_Files, Every_Empire_Brings_Its_Own_Layout_For_Every_Hull) {
  ASSERT_TRUE(Load_Formulas());
  ASSERT_TRUE(Load_Vehicle_Unit_Types());
  ASSERT_TRUE(Load_Vehicle_Sizes());
  // Without hulls the inner loop would have nothing to check. Hulls are numbered from 1.
  ASSERT_GT(Vehicle_Size_Count, 0);
  for (const std::string& folder : Folders) {
    SCOPED_TRACE(folder);
    const TDatafile_Empire_Main definition = Definition(folder);
    const std::string path = definition.Get_Inventory_Layout_File(File_Name_Full);
    ASSERT_TRUE(Game_Files::File_Exists(path)) << path;
    std::vector<std::string> errors;
    EXPECT_TRUE(Load_Inventory_Layouts(path, &errors));
    EXPECT_EQ(errors, std::vector<std::string>{});
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      // The index depends on the ship set's name, so the same hull leads to a different layout for
      // each empire.
      const TInventory_Layout* layout = Get_Inventory_Layout(
          Vehicle_Sizes[n]->Get_Inventory_Layout_Index(definition.Get_Ship_Set_Name()));
      ASSERT_NE(layout, nullptr) << Vehicle_Sizes[n]->Name;
      // The space after the set's name matters: for a set called Abc, "Abc Scout" passes and "Abcd
      // Scout" does not. A layout borrowed from another set fails here.
      EXPECT_EQ(layout->Name.rfind(definition.Get_Ship_Set_Name() + " ", 0), 0u) << layout->Name;
      EXPECT_GT(layout->Slot_Count, 0);
    }
    // Freed for each empire, so that the next one is not checked against these layouts.
    Free_Inventory_Layouts();
  }
}

// The design editor lays the hull's slots over its ship portrait: every
// empire has one of its own for every hull, 280 x 280 on the magenta key with
// the hull across the middle.
TEST_F(Empire_Files, Every_Empire_Has_A_Ship_Portrait_For_Every_Hull) {
  ASSERT_TRUE(Load_Formulas());
  ASSERT_TRUE(Load_Vehicle_Unit_Types());
  ASSERT_TRUE(Load_Vehicle_Sizes());
  ASSERT_GT(Vehicle_Size_Count, 0);
  for (const std::string& folder : Folders) {
    const std::string ship_set = Definition(folder).Get_Ship_Set_Name();
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      SCOPED_TRACE(folder + ", " + Vehicle_Sizes[n]->Name);
      std::string path;
      Vehicle_Sizes[n]->Get_Ship_Portrait_File(ship_set, File_Name_Full, path);
      ASSERT_TRUE(Game_Files::File_Exists(path)) << path;
      // The file name itself must start with the set's name, whatever its case. A portrait that
      // belongs to another set would exist and decode, but fail here.
      EXPECT_NE(Lower_Case_Text(path).find("\\" + Lower_Case_Text(ship_set) + "_"),
                std::string::npos)
          << path;
      const std::vector<std::uint8_t> bytes = Read_Bytes(path);
      TPlatform_Bitmap bitmap;
      std::string error;
      ASSERT_TRUE(Read_Bmp(bytes.data(), bytes.size(), bitmap, error)) << error;
      // The size must be settled before the pixels are read, as both indexes below rely on it.
      ASSERT_EQ(bitmap.Width, 280);
      ASSERT_EQ(bitmap.Height, 280);
      // The mask leaves out the top byte, so only the colour is compared with the key.
      EXPECT_EQ(bitmap.Pixels[0] & 0xFFFFFF, 0xFF00FFu) << "the key at the corner";
      // Row 140, column 140: index 140 * 280 + 140 = 39340.
      EXPECT_NE(bitmap.Pixels[140 * 280 + 140] & 0xFFFFFF, 0xFF00FFu) << "the hull in the middle";
    }
  }
}

TEST_F(Empire_Files, Every_Shipped_Script_Loads_With_Its_Entry_Functions) {
  for (const std::string& folder : Folders) {
    SCOPED_TRACE(folder);
    const TDatafile_Empire_Main definition = Definition(folder);
    // Only the main script has to define the design function; the set-up script is checked for its
    // entry function alone.
    Expect_Script_Loads(definition.Get_Main_Script_File(File_Name_Full), true);
    Expect_Script_Loads(definition.Get_Setup_Script_File(File_Name_Full), false);
  }
  std::vector<std::string> styles;
  List_Minister_Style_Files(styles);
  ASSERT_FALSE(styles.empty());
  for (const std::string& style : styles) {
    // Each load puts the style into the global Minister_Style_File, which the next two calls read,
    // so a failed load must stop the test.
    ASSERT_TRUE(Load_Minister_Style(style));
    Expect_Script_Loads(Path_Settings->Get_Empire_Folder_File(Minister_Style_File->Main_Script),
                        true);
    Expect_Script_Loads(Path_Settings->Get_Empire_Folder_File(Minister_Style_File->Setup_Script),
                        false);
  }
  for (const char* name : {"script_main_intelligence.csf", "script_main_externalevents.csf"})
    Expect_Script_Loads(Path_Settings->Get_Game_File("data\\", name), false);
}

// The stock scripts find an empire's AI settings by the first word of its
// name: "<word>_ai_settings.txt" in the empire folder of that word, else the
// default folder's settings.
void Expect_AI_Settings(const std::string& path) {
  SCOPED_TRACE(path);
  ASSERT_TRUE(File_Exists(path));
  TAI_Datafile settings;
  ASSERT_TRUE(settings.Load(path));
  // The personality has to match one of these words exactly, including its case.
  const std::vector<std::string> styles{"Bold", "Cautious", "Balanced"};
  EXPECT_NE(std::find(styles.begin(), styles.end(), settings.Get_Text("Personality")),
            styles.end());
  // The five research shares are percentages of one whole: 30, 25, 20, 15 and 10 pass, while five
  // shares of 25 make 125 and fail.
  int mix = 0;
  for (const char* key : {"Research Weapons", "Research Defence", "Research Propulsion",
                          "Research Colonisation", "Research Economy"})
    mix += settings.Get_Long(key);
  EXPECT_EQ(mix, 100);
  EXPECT_GT(settings.Get_Long("Fleet Size"), 0);
}

TEST_F(Empire_Files, Every_Empire_Keeps_Its_AI_Settings_Under_Its_Name) {
  for (const std::string& folder : Folders) {
    SCOPED_TRACE(folder);
    TAI_Datafile general;
    ASSERT_TRUE(general.Load(Definition(folder).Get_AI_General_File(File_Name_Full)));
    const std::string name = general.Get_Text("Empire Name");
    // An empire of this name has no word of its own to look up, so it is passed over.
    if (Compare_Text_No_Case(name, "Random") == 0) continue;
    // Takes the text up to the first space, in lower case. A name of one word has no space, and
    // substr then returns all of it.
    const std::string word = Lower_Case_Text(name.substr(0, name.find(' ')));
    EXPECT_EQ(word, Lower_Case_Text(folder));
    // The path is built from the word and not from the folder, the way the scripts go about it.
    Expect_AI_Settings(Path_Settings->Get_Empire_Subfolder_File(word, word + "_ai_settings.txt"));
  }
  // The fallback belongs to no listed empire, so it is checked once, after the loop.
  Expect_AI_Settings(Path_Settings->Get_Empire_Folder_File("Default\\Default_AI_Settings.txt"));
}

}  // namespace
