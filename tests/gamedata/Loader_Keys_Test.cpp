/*
 * Checks that the data file loaders look up their keys and value names in the current string
 * table, not in texts remembered from an earlier load. Each row of one table pairs a string table
 * entry with a replacement text, a load function and the value that load must give. A single loop
 * loads a file under the old text, changes the entry, loads again and puts the old text back. The
 * files are written through the same table, so a row's file and its loader change wording
 * together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"
#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Loader_Keys_Test : public TGamedata_Test {
 protected:
  // The lists are global and outlive a test, so what the rows loaded is freed here before the base
  // fixture is taken down. The settings rows need nothing freed, as they load into a local object.
  void TearDown() override {
    Free_Formations();
    Free_Ground_Surface_Details();
    Free_Bitmap_Effects();
    Free_Damage_Types();
    TGamedata_Test::TearDown();
  }

  // "Key := value" with the entry's placeholder replaced by n.
  static std::string Numbered(int section, int entry, int placeholder, int n,
                              const std::string& value) {
    // If the entry read "Item N Size" and the placeholder entry "N", then n = 2 and value "7"
    // would give "Item 2 Size := 7".
    return Replace_Placeholder(Key(section, entry), Key(section, placeholder), std::to_string(n)) +
           " := " + value;
  }
  static std::string Plain(int section, int entry, const std::string& value) {
    return Key(section, entry) + " := " + value;
  }
};

// The loaders keep the keys and value names they take from the string table:
// after such a text changes in the table, a file written with the new text
// must be read as the same file was under the old one.
TEST_F(Loader_Keys_Test, KeysAndNamesFollowAChangedStringTable) {
  const int F = Sec::Datafile_Formations, G = Sec::Datafile_GroundSurfaceDetails,
            B = Sec::Datafile_BitmapEffects, D = Sec::Datafile_DamageTypes,
            S = Sec::Datafile_GameSettings;
  // Two rows share this load: one changes the name of the kind, the other the key it stands under.
  // The result is empty unless type 1 exists with exactly one effect, so a line that was not
  // recognised shows up as a mismatch with "3".
  const auto load_damage_effect = [&] {
    Load_Damage_Types_File(
        Write_Data_File("d.txt", {{Plain(D, 2, "Blast"), Plain(D, 20, "1"),
                                   Numbered(D, 22, 21, 1, Damage_Effect_Kind_Name(3))}}));
    const TDamage_Type* type = Get_Damage_Type(1);
    return type && type->Effects.size() == 1 ? std::to_string(type->Effects[0].Kind)
                                             : std::string();
  };
  // New_Text is put together while this array is built, before an entry changes. For a numbered
  // key it must contain the placeholder text, or Numbered would find nothing to replace and the
  // key would carry no number. Load runs twice per row, so it has to ask Key for its texts at call
  // time.
  const struct {
    const char* Loader;
    int Section, Entry;
    std::string New_Text;
    std::string Expected;
    // Writes a file under the table's present keys, loads it and gives the value read.
    std::function<std::string()> Load;
  } rows[] = {
      {"formation position", F, 13, "Spot " + Key(F, 12) + " Across", "7",
       [&] {
         Load_Fleet_Formations_File(Write_Data_File(
             "f.txt", {{Plain(F, 3, "Wedge"), Plain(F, 11, "1"), Numbered(F, 13, 12, 1, "7"),
                        Numbered(F, 14, 12, 1, "2"), Numbered(F, 15, 12, 1, Formation_Kind_Name(1)),
                        Numbered(F, 16, 12, 1, "1")}}));
         return Fleet_Formation_Count == 1 ? std::to_string(Fleet_Formations[1]->Positions[1].X)
                                           : "";
       }},
      {"surface name", G, 12, "Area " + Key(G, 2) + " Word " + Key(G, 11), "Dune",
       [&] {
         // This key holds two placeholders, one for the surface and one for the name, so the
         // replacement is done twice: surface 1, name 2.
         const std::string name_key =
             Replace_Placeholder(Replace_Placeholder(Key(G, 12), Key(G, 2), "1"), Key(G, 11), "2");
         Load_Ground_Surface_Details_File(
             Write_Data_File("g.txt", {{Plain(G, 1, "1"), Numbered(G, 10, 2, 1, "2"),
                                        Numbered(G, 12, 2, 1, "Crag"), name_key + " := Dune"}}),
             {[](const std::string&) { return 1; }, [](const std::string&) { return 1; }});
         const auto* type = Ground_Surface_Details->Get_Surface_Type(1);
         return type && type->Names.size() == 2 ? type->Names[1] : "";
       }},
      {"effect frame", B, 11, "Picture " + Key(B, 10) + " Left", "0.500000",
       [&] {
         // The file says "0.5", but std::to_string prints six decimals, hence the expected
         // "0.500000".
         Load_Bitmap_Effects(1, false,
                             Write_Data_File("b.txt", {{Plain(B, 4, "Flash"), Plain(B, 9, "1"),
                                                        Numbered(B, 11, 10, 1, "0.5")}}));
         const TBitmap_Effect* effect = Bitmap_Effect_List->Get_Effect(1);
         return effect && effect->Frame_Count() == 1 ? std::to_string(effect->Frames[0][0]) : "";
       }},
      {"effect blend name", Sec::Global, 392, "Soft Glow", "2",
       [&] {
         Load_Bitmap_Effects(
             1, false,
             Write_Data_File("b.txt", {{Plain(B, 4, "Flash"), Plain(B, 15, Blend_Mode_Name(2))}}));
         const TBitmap_Effect* effect = Bitmap_Effect_List->Get_Effect(1);
         return effect ? std::to_string(effect->Source_Blend) : "";
       }},
      {"damage effect kind name", D, 26, "Sideways Shove", "3", load_damage_effect},
      {"damage effect", D, 22, "Outcome " + Key(D, 21) + " Sort", "3", load_damage_effect},
      {"settings table row", S, 126, "Bonus " + Key(S, 125) + " Threshold", "1234",
       [&] {
         TGame_Settings settings;
         Load_Game_Settings_File(
             Write_Data_File("s.txt", {{Plain(S, 124, "1"), Numbered(S, 126, 125, 1, "1234")}}),
             settings);
         return settings.Colony_Modifier_Count == 1
                    ? std::to_string(settings.Colony_Modifier_Table[1].Limit)
                    : "";
       }},
      {"settings family", S, 420, "Choice " + Key(S, 342) + " Of Setup", "77",
       [&] {
         TGame_Settings settings;
         Load_Game_Settings_File(Write_Data_File("s.txt", {{Numbered(S, 420, 342, 1, "77")}}),
                                 settings);
         return std::to_string(settings.Game_Setup_Values_A[1]);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Loader);
    // This first load shows that the row is right in itself, and lets the loader meet the old text
    // before it is changed.
    EXPECT_EQ(row.Load(), row.Expected);
    const std::string kept = Key(row.Section, row.Entry);
    Main_Strings->Add_Section_Text(row.Section, row.Entry, row.New_Text);
    EXPECT_EQ(row.Load(), row.Expected);
    // The old text goes back because later rows use the same table; the two damage rows, for
    // example, both write entry 22.
    Main_Strings->Add_Section_Text(row.Section, row.Entry, kept);
  }
}

}  // namespace
