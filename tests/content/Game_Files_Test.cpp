// The map, game set-up, empire, game-options and stratagem files over a new
// game made from the shipped content: each kind in its frame and back, the
// map without ships, the set-up without systems, the empire file with and
// without designs, and files that are missing, damaged or cannot be written.
#include "turn/GameFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Game_File_Version.h"
#include "core/Game_File_Version_Write.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Saved_File_Layer.h"
#include "core/Stream_Test_Support.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_StratagemList.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"

namespace {

namespace fs = std::filesystem;
using Stream_Test::TBytes;

// The helpers are public and static because the table in Kinds() and its lambdas use them from
// outside the class.
class Game_Files : public TShipped_Game_Test {
 public:
  static std::string Path(const std::string& name) { return (Settings_Folder() / name).string(); }
  static const std::string& Text(int entry) {
    return Main_Strings->Get_Text(Sec::GameSaveLoad, entry);
  }

  // A snapshot of the galaxy, systems first and then space objects. Tests compare such snapshots
  // instead of single fields, so anything the stream carries is covered.
  static TBytes Map_Bytes() {
    return Stream_Test::Written([](TWriter& w) {
      EXPECT_TRUE(System_List->Save_To_Stream(w, true, false));
      EXPECT_TRUE(Space_Object_List->Save(w, true, false));
    });
  }
  static TBytes Options_Bytes() {
    return Stream_Test::Written([](TWriter& w) { EXPECT_TRUE(Game_Options->Save_To_Stream(w)); });
  }
  static TEmpire_Stratagem_List& Stratagems() {
    return Empire_List->Get_Empire(1)->Get_Stratagems();
  }
  static TBytes Stratagem_Bytes() {
    return Stream_Test::Written([](TWriter& w) { EXPECT_TRUE(Stratagems().Save_To_Stream(w)); });
  }
  // Space objects are counted from 1, so the loop includes the last index.
  static int Count_Kind(std::uint8_t kind) {
    int count = 0;
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
      if (Space_Object_List->Get_Object_By_Index(n)->Get_Kind() == kind) ++count;
    return count;
  }

  // Opens the file as the game reads it, checks the frame (a selector the
  // game draws, the version text) and hands the content to the check.
  static void Check_Frame(const std::string& path, const std::function<void(TReader&)>& content) {
    // The file is read under the current compress switch, which must therefore be the same as when
    // it was saved.
    TMemoryStream stream;
    TReader reader(stream, 4096);
    ASSERT_TRUE(Read_Stream_From_File(path, stream, reader, Game_Settings->Compress_Saved_Files));
    // Has to come before the first value is read: it starts the unscrambling and sets the global
    // Cipher_Selector checked next.
    Begin_Encrypted_Read(reader, true);
    EXPECT_GE(Cipher_Selector, 1);
    EXPECT_LE(Cipher_Selector, 10);
    // The version text comes first, so after it the reader stands at the start of the content the
    // check is given.
    EXPECT_EQ(Stream_Read_Text(reader), Game_File_Version);
    content(reader);
    // The switch is global, so it is turned off again before other streams are written or read.
    Scrambling_On = false;
  }

  static void Write_Bytes(const std::string& path, const TBytes& bytes) {
    // An existing file is emptied first, so a shorter copy keeps no tail of the old one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static TBytes File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2));
    // Tests that need plain files turn the switch off themselves; setting it here undoes what an
    // earlier test left.
    Game_Settings->Compress_Saved_Files = true;
    // Dropped so that the counts in the tests start from zero, whatever setting up the game
    // reported.
    Reports().clear();
  }
};

// One kind of file: its writer and reader, the state it carries, and a
// change of that state that the reader must undo.
struct TKind {
  const char* Name;
  // Entries of the save and load texts that the message for a failed write or read is built from.
  int Write_Text, Read_Text;
  // The flag asks for silence: with true a failure only returns false, with false it also files a
  // report.
  std::function<bool(const std::string&, bool)> Save, Load;
  // The state as bytes, taken before and after to see whether a load brought it back.
  std::function<TBytes()> State;
  std::function<void()> Change;
};

std::vector<TKind> Kinds() {
  using T = Game_Files;
  auto change_options = [] { Game_Options->f_save_name = "changed"; };
  return {
      {"map", 23, 22, Save_Map, Load_Map, [] { return T::Map_Bytes(); },
       [] { Space_Object_List->Clear(); }},
      {"game set-up", 25, 24, Save_Game_Setup, Load_Game_Setup,
       [] {
         // A set-up file carries both parts, so its state is the options followed by the map.
         TBytes bytes = T::Options_Bytes();
         const TBytes map = T::Map_Bytes();
         bytes.insert(bytes.end(), map.begin(), map.end());
         return bytes;
       },
       [change_options] {
         // Both parts are altered, so a reader that restored only one of them would be caught.
         change_options();
         Space_Object_List->Clear();
       }},
      {"game options", 40, 41, Save_Game_Options_File, Load_Game_Options_File,
       [] { return T::Options_Bytes(); }, change_options},
      {"stratagems", 40, 41, [](const std::string& f, bool q) { return Save_Stratagems(1, f, q); },
       [](const std::string& f, bool q) { return Load_Stratagems(1, f, q); },
       [] { return T::Stratagem_Bytes(); },
       [] {
         T::Stratagems().Clear();
         // The counter is written along with the list, so it is part of the state and is reset
         // too.
         T::Stratagems().Id_Counter = 0;
       }},
  };
}

TEST_F(Game_Files, EachKindComesBackFromItsFrame) {
  // Gives the options and the stratagem list something of their own to carry, so the round trip is
  // not made with bare defaults.
  Game_Options->f_save_name = "Long War";
  Stratagems().Add_New_Stratagem("Close in");
  for (const TKind& kind : Kinds()) {
    for (bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(kind.Name) + (compressed ? " compressed" : " plain"));
      // Set before the save, because the save, the frame check and the load all go by it.
      Game_Settings->Compress_Saved_Files = compressed;
      const TBytes state = kind.State();
      const std::string path = Path("round trip");
      ASSERT_TRUE(kind.Save(path, false));
      // Only the frame matters here, so the content check does nothing.
      Check_Frame(path, [](TReader&) {});
      kind.Change();
      // Proves that the change took hold; otherwise a loader that did nothing would pass the
      // comparison below.
      ASSERT_NE(kind.State(), state);
      ASSERT_TRUE(kind.Load(path, false));
      EXPECT_EQ(kind.State(), state);
    }
  }
  EXPECT_TRUE(Reports().empty());
}

TEST_F(Game_Files, MissingDamagedAndUnwritableFilesFailWithTheKindsMessage) {
  for (const TKind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    // The previous kind left its two reports behind, and the counts below are for one kind.
    Reports().clear();
    // An empty name fails without a message even when silence is not asked for.
    EXPECT_FALSE(kind.Save("", false));
    EXPECT_FALSE(kind.Load("", false));
    EXPECT_TRUE(Reports().empty());

    // The folder does not exist, so the file cannot be created.
    const std::string nowhere = Path("no such folder/file");
    EXPECT_FALSE(kind.Save(nowhere, false));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], Text(20) + ": " + Text(kind.Write_Text) + nowhere + "\".");

    const std::string missing = Path("missing");
    EXPECT_FALSE(kind.Load(missing, false));
    ASSERT_EQ(Reports().size(), 2u);
    // The second report, since the one for the failed save is still first in the list.
    EXPECT_EQ(Reports()[1], Text(4) + ": " + Text(kind.Read_Text) + missing + "\".");

    // Cut short, and whole but read under the other compress switch (a map
    // is told packed or plain by its bytes, so it loads all the same).
    Game_Settings->Compress_Saved_Files = false;
    ASSERT_TRUE(kind.Save(Path("whole"), true));
    const TBytes whole = File_Bytes(Path("whole"));
    // Three bytes off the end of a plain file shorten the content itself, so the reader runs out
    // before it is done.
    Write_Bytes(Path("cut"), TBytes(whole.begin(), whole.end() - 3));
    EXPECT_FALSE(kind.Load(Path("cut"), true));
    Game_Settings->Compress_Saved_Files = true;
    // The file was written plain and is now read with the switch on: true is expected for the map
    // and false for the other kinds.
    EXPECT_EQ(kind.Load(Path("whole"), true), std::string(kind.Name) == "map");
    // Still the two from before: the silent calls added none.
    EXPECT_EQ(Reports().size(), 2u);
  }
}

TEST_F(Game_Files, FailedLoadsKeepTheOptionsAndTheStratagems) {
  const TBytes options = Options_Bytes();
  const TBytes stratagems = Stratagem_Bytes();
  // Plain files, so that the cut below takes bytes from the content and not from packed data.
  Game_Settings->Compress_Saved_Files = false;
  ASSERT_TRUE(Save_Game_Options_File(Path("options"), true));
  ASSERT_TRUE(Save_Stratagems(1, Path("stratagems"), true));
  for (const char* name : {"options", "stratagems"}) {
    const TBytes whole = File_Bytes(Path(name));
    Write_Bytes(Path(name), TBytes(whole.begin(), whole.end() - 2));
  }
  // Changed after saving, so that values taken over from the damaged file would show.
  Game_Options->f_save_name = "kept";
  const TBytes changed_options = Options_Bytes();
  EXPECT_FALSE(Load_Game_Options_File(Path("options"), true));
  EXPECT_FALSE(Load_Stratagems(1, Path("stratagems"), true));
  // A set-up begins with the options, so the cut options file also serves as a damaged set-up and
  // must leave them alone.
  EXPECT_FALSE(Load_Game_Setup(Path("options"), true));
  EXPECT_EQ(Options_Bytes(), changed_options);
  // Confirms that the kept options differ from the saved ones, without which the line above would
  // prove nothing.
  EXPECT_NE(Options_Bytes(), options);
  EXPECT_EQ(Stratagem_Bytes(), stratagems);
}

TEST_F(Game_Files, AMapHoldsNoShipsOrUnitGroups) {
  // Puts a ship into the galaxy first, so that finding none after the load means the map left it
  // out.
  Add_Design_And_Ship(1, "Wayfarer");
  ASSERT_GT(Count_Kind(Space_Object_Kind::Ship), 0);
  // The planets are counted before the save to show that only ships and unit groups are dropped.
  const int planets = Count_Kind(Space_Object_Kind::Planet);
  ASSERT_TRUE(Save_Map(Path("galaxy.map"), false));
  ASSERT_TRUE(Load_Map(Path("galaxy.map"), false));
  EXPECT_EQ(Count_Kind(Space_Object_Kind::Ship), 0);
  EXPECT_EQ(Count_Kind(Space_Object_Kind::Unit_Group), 0);
  EXPECT_EQ(Count_Kind(Space_Object_Kind::Planet), planets);
}

// The map compiler's maps: the version "1.71" and its layout (planets
// without the changed flag), always compressed; the game reads them with
// its compress switch on or off, telling a packed map by its bytes.
TEST_F(Game_Files, ACompiledMapOfVersion171LoadsWithCompressionOnOrOff) {
  // The old layout does not hold these flags, so they cannot come back from the file. Cleared
  // beforehand, they cannot make the loaded map differ from this snapshot.
  Space_Object_List->Clear_Changed_Flags();
  const TBytes map = Map_Bytes();
  // The lambda is run at once, and the version object lives only inside it, so the old version
  // applies to this one snapshot.
  const TBytes old_layout = [] {
    const TFile_Version_Write version("1.71");
    return Map_Bytes();
  }();
  const auto planets = static_cast<std::size_t>(Count_Kind(Space_Object_Kind::Planet));
  ASSERT_GT(planets, 0u);
  // With 40 planets, for example, the old layout is 40 bytes shorter.
  EXPECT_EQ(old_layout.size() + planets, map.size()) << "one Boolean (a byte) less a planet";
  Game_Settings->Compress_Saved_Files = false;
  ASSERT_TRUE(Save_Map_File(Path("Compiled.MAP"), false));
  // Writing the old version must not leave it set for the saves that follow.
  EXPECT_EQ(Written_File_Version, Game_File_Version);
  const std::string path = Path("compiled.map");
  ASSERT_TRUE(fs::exists(path)) << "written under the lower-cased name";
  {
    TMemoryStream stream;
    TReader reader(stream, 4096);
    // Read as compressed although the switch was off during the save. Check_Frame cannot be used
    // here, as it expects the current version text.
    ASSERT_TRUE(Read_Stream_From_File(path, stream, reader, true)) << "always compressed";
    Begin_Encrypted_Read(reader, true);
    EXPECT_EQ(Stream_Read_Text(reader), "1.71");
    Scrambling_On = false;
  }
  Game_Settings->Compress_Saved_Files = false;
  ASSERT_TRUE(Load_Map(path, false)) << "a compressed map with the switch off";
  // Equal to the snapshot in the current layout, so the missing flags were read as not set.
  EXPECT_EQ(Map_Bytes(), map);
  Game_Settings->Compress_Saved_Files = true;
  ASSERT_TRUE(Load_Map(path, false));
  EXPECT_EQ(Map_Bytes(), map);
  // Loading an old file must likewise put the version for reading back to the current one.
  EXPECT_EQ(Loaded_File_Version, Game_File_Version);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(Game_Files, ASetUpWithoutSystemsHoldsTheOptionsAndLeavesTheMap) {
  const TBytes options = Options_Bytes();
  const TBytes map = Map_Bytes();
  auto empty = std::make_unique<TSystem_List>();
  // Save_Game_Setup works on the global list, so an empty one is put in its place for the length
  // of the call.
  std::swap(System_List, empty);
  const bool saved = Save_Game_Setup(Path("bare.gsu"), false);
  // Swapped back before the result is asserted; a failing ASSERT would otherwise leave the test
  // with the empty list in place.
  std::swap(System_List, empty);
  ASSERT_TRUE(saved);
  Check_Frame(Path("bare.gsu"), [&](TReader& r) {
    TGame_Options read;
    EXPECT_TRUE(read.Load_From_Stream(r));
    // After the options comes a system count of 0, and nothing follows it.
    EXPECT_EQ(Stream_Read_Longint(r), 0);
    EXPECT_EQ(r.Bytes_Left(), 0u);
  });
  Game_Options->f_save_name = "changed";
  ASSERT_TRUE(Load_Game_Setup(Path("bare.gsu"), false));
  EXPECT_EQ(Options_Bytes(), options);
  // A set-up that holds no systems restores the options but must leave the galaxy in play as it
  // was.
  EXPECT_EQ(Map_Bytes(), map);
}

TEST_F(Game_Files, AnEmptyStratagemListIsACountOfNoneAndTheNextId) {
  Stratagems().Clear();
  // An unusual value, so that the number read back can only be the counter.
  Stratagems().Id_Counter = 4321;
  ASSERT_TRUE(Save_Stratagems(1, Path("none.stg"), false));
  Check_Frame(Path("none.stg"), [](TReader& r) {
    // The count is a word and the next id a longint; these two are the whole content of an empty
    // list.
    EXPECT_EQ(Stream_Read_Word(r), 0);
    EXPECT_EQ(Stream_Read_Longint(r), 4321);
    EXPECT_EQ(r.Bytes_Left(), 0u);
  });
  EXPECT_FALSE(Save_Stratagems(9, Path("none.stg"), false));
  EXPECT_FALSE(Load_Stratagems(9, Path("none.stg"), false));
}

// The empire's definition as an empire file carries it.
TBytes Definition_Bytes(const TEmpire& empire) {
  // Clearing the game state must not touch the empire in play, so it is done on a copy. Both sides
  // of a comparison go through this, which leaves only the definition to differ.
  TEmpire copy;
  copy.Assign(empire);
  copy.Clear_Game_State();
  return Stream_Test::Written([&copy](TWriter& w) { EXPECT_TRUE(copy.Save(w, false, true)); });
}

TBytes Race_Bytes(const TRace& race) {
  return Stream_Test::Written([&race](TWriter& w) { EXPECT_TRUE(race.Save(w, false)); });
}

// Lists the designs by name, in the order the design list gives their ids, so two lists can be
// compared without looking at the ids.
std::vector<std::string> Design_Names(std::uint16_t empire) {
  std::vector<std::string> names;
  for (std::int32_t id : Vehicle_Design_List->Get_Design_Ids_Of(empire))
    names.push_back(Vehicle_Design_List->Get_Design_By_Id(id)->Name);
  return names;
}

TEST_F(Game_Files, AnEmpireFileCarriesTheDefinitionTheRaceAndWhenAskedTheDesigns) {
  Add_Design_And_Ship(1, "Wayfarer");
  const TEmpire& empire = *Empire_List->Get_Empire(1);
  const TRace& race = *empire.Get_Race();
  // The last two arguments say whether designs are included and whether failures are silent.
  ASSERT_TRUE(Save_Empire_File(empire, race, Path("Home Fleet.EMP"), false, false));
  EXPECT_TRUE(fs::exists(Path("home fleet.emp")));
  // The name is written in lower case; this check needs a file system that tells upper from lower
  // case.
  EXPECT_FALSE(fs::exists(Path("Home Fleet.EMP")));
  TEmpire read_empire;
  TRace read_race;
  ASSERT_TRUE(Load_Empire_File(read_empire, read_race, Path("home fleet.emp"), 1, false, false));
  EXPECT_EQ(Definition_Bytes(read_empire), Definition_Bytes(empire));
  EXPECT_EQ(Race_Bytes(read_race), Race_Bytes(race));

  // With designs: the owner's designs are replaced by those of the file.
  const std::vector<std::string> designs = Design_Names(1);
  // An empty list would make the comparison after the load meaningless.
  ASSERT_FALSE(designs.empty());
  ASSERT_TRUE(Save_Empire_File(empire, race, Path("with designs.emp"), true, false));
  // Removed first, so that designs found afterwards can only have come from the file.
  Vehicle_Design_List->Delete_Designs_Of(1);
  ASSERT_TRUE(Load_Empire_File(read_empire, read_race, Path("with designs.emp"), 1, true, false));
  EXPECT_EQ(Design_Names(1), designs);
  // A file without designs read with them is short.
  EXPECT_FALSE(Load_Empire_File(read_empire, read_race, Path("home fleet.emp"), 1, true, false));
  // This is the only report, so the saves and loads before it raised none.
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(Text(26)), std::string::npos);
}

}  // namespace
