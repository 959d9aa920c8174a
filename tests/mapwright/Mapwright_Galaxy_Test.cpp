// The compiled sample galaxy in the game: the game's map reader loads the
// map the build compiled, with its compress switch on and off, and every
// system and object equals the text map's record field by field; warp
// destinations that name a system twice lead to the later one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "mapwright/Mapwright_Run.h"
#include "support/Shipped_Game.h"
#include "turn/GameFiles.h"
#include "utilities/mapwright/Map_Records.h"

namespace {

namespace fs = std::filesystem;

// The text map's records live in the globals Map_Systems and Map_System_Count, which the helpers
// below compare with the loaded game, so they must stay in memory until the comparison is over.
class Mapwright_Galaxy : public TShipped_Game_Test {
 protected:
  void TearDown() override { Free_Map_Records(); }

  static void Read_Records(const fs::path& path) {
    TMap_System_Data_File_Loader loader(path.string());
    loader.Load();
    // A failed ASSERT leaves this function and not the calling test, which is why the test checks
    // the system count right after the call.
    ASSERT_EQ(loader.Get_Error_List(), std::vector<std::string>{});
  }
};

// The text map and the game number their object kinds separately, so the two cannot be compared
// directly. A kind not listed counts as a warp point.
std::uint8_t Game_Kind(std::uint8_t map_kind) {
  switch (map_kind) {
    case Map_Kind_Star:
      return Space_Object_Kind::Star;
    case Map_Kind_Planet:
      return Space_Object_Kind::Planet;
    case Map_Kind_Asteroids:
      return Space_Object_Kind::Asteroids;
    case Map_Kind_Storm:
      return Space_Object_Kind::Storm;
    default:
      return Space_Object_Kind::Warp_Point;
  }
}

// The search runs on after a match, so the last system of that name wins: for Alpha, Twin, Twin
// the name "Twin" gives 3. No match gives 0. Unlike the compiler, which accepts "twin" for "Twin",
// this compares letter case too.
std::int32_t Record_Number(const std::string& name) {
  std::int32_t found = 0;
  for (std::int32_t n = 1; n <= Map_System_Count; ++n)
    if (Map_Systems[std::size_t(n)]->Name == name) found = n;
  return found;
}

void Expect_Abilities(const TAbilities_Inherent& loaded, const TAbilities_Inherent& record) {
  // Stops here when the counts differ, so the loop does not ask the loaded list for an ability it
  // lacks.
  ASSERT_EQ(loaded.Count(), record.Count());
  for (std::int32_t n = 1; n <= record.Count(); ++n) {
    EXPECT_EQ(loaded.Get_Ability(n).Type, record.Get_Ability(n).Type);
    EXPECT_EQ(loaded.Get_Ability(n).Description, record.Get_Ability(n).Description);
    EXPECT_EQ(loaded.Get_Ability(n).Scope, record.Get_Ability(n).Scope);
  }
}

// The id is the system's place in the text map, counted from 1; the game must keep that order,
// since warp destinations are stored as such numbers.
void Expect_System(const TSystem& system, const TMap_System& record, std::int32_t id) {
  EXPECT_EQ(system.Name, record.Name);
  EXPECT_EQ(system.ID, id);
  EXPECT_EQ(system.Type_Text, record.Type_Text);
  EXPECT_EQ(system.System_Kind, record.System_Type);
  EXPECT_EQ(system.Start_Allowed, record.Startable);
  EXPECT_EQ(System_List->Is_Start_System(id), record.Start_System);
  EXPECT_EQ(system.Picture_Text, record.Second_Type_Text);
  EXPECT_EQ(system.Type_Value, record.Type_Word);
  EXPECT_EQ(system.Map_X, record.Map_X);
  EXPECT_EQ(system.Map_Y, record.Map_Y);
  // The reals are compared without a tolerance, so the compiled map has to carry them unrounded.
  EXPECT_EQ(system.Inner_Warp_Distance, record.Real_1);
  EXPECT_EQ(system.Outer_Warp_Distance, record.Real_2);
  ASSERT_EQ(system.Get_Background_Count(), record.Background_Count);
  for (std::int32_t j = 1; j <= record.Background_Count; ++j) {
    const TStellar_Background_Rec background = system.Get_Stellar_Background(j);
    EXPECT_EQ(background.Position, record.Background_A[std::size_t(j)]);
    EXPECT_EQ(background.Value_1, record.Background_B[std::size_t(j)]);
    EXPECT_EQ(background.Value_2, record.Background_C[std::size_t(j)]);
    EXPECT_EQ(background.Picture_Name, record.Background_Text[std::size_t(j)]);
  }
  // The names are optional in the game's system, and reading them when absent would be undefined,
  // so the test stops here first.
  ASSERT_TRUE(system.Kind_3_Names.has_value());
  EXPECT_EQ(*system.Kind_3_Names, record.Special_Texts);
  EXPECT_EQ(system.Kind_3_Integer_1, record.Special_Int_1);
  EXPECT_EQ(system.Kind_3_Integer_2, record.Special_Int_2);
  EXPECT_EQ(system.Kind_3_Reals,
            (std::array<float, 4>{record.Special_Real_1, record.Special_Real_2,
                                  record.Special_Real_3, record.Special_Real_4}));
  EXPECT_EQ(system.Kind_3_Text, record.Special_Text);
  // The getter is not const, though it is used here for reading alone.
  Expect_Abilities(const_cast<TSystem&>(system).Get_Inherent_Abilities(), record.Abilities);
}

void Expect_Object(const TSpace_Object& object, const TMap_Space_Object& record, std::int32_t id) {
  EXPECT_EQ(object.Get_Kind(), Game_Kind(record.Kind));
  EXPECT_EQ(static_cast<std::int32_t>(object.System), id);
  EXPECT_EQ(object.Sector, record.Location);
  EXPECT_EQ(object.Get_Stellar_Type(), record.Stellar_Type);
  Expect_Abilities(object.Get_Inherent_Abilities(), record.Abilities);
  // The fields compared so far belong to objects of any kind; the rest depend on the kind, and
  // storms and stars have nothing more to compare.
  switch (record.Kind) {
    case Map_Kind_Planet:
      EXPECT_EQ(object.Get_Name(), record.Name);
      EXPECT_EQ(object.Get_Resource_Value(1), record.Planet_Value_1);
      EXPECT_EQ(object.Get_Resource_Value(2), record.Planet_Value_2);
      EXPECT_EQ(object.Get_Resource_Value(3), record.Planet_Value_3);
      EXPECT_EQ(object.Get_Conditions(), record.Planet_Real_1);
      EXPECT_EQ(object.Get_Physical_Value_1(), record.Planet_Real_2);
      // The game holds this value and the next without their fraction, cut towards zero: 12.7 in
      // the text map is 12 in the game. The first physical value is compared whole.
      EXPECT_EQ(object.Get_Physical_Value_2(), std::trunc(record.Planet_Real_3));
      EXPECT_EQ(object.Get_Physical_Value_3(), std::trunc(record.Planet_Real_4));
      break;
    case Map_Kind_Asteroids:
      EXPECT_EQ(object.Get_Resource_Value(1), record.Asteroid_Value_1);
      EXPECT_EQ(object.Get_Resource_Value(2), record.Asteroid_Value_2);
      EXPECT_EQ(object.Get_Resource_Value(3), record.Asteroid_Value_3);
      break;
    case Map_Kind_Warp_Point:
      // The text map names the destination, the game stores its number, so the name is looked up
      // first.
      EXPECT_EQ(object.Get_Warp_Destination_System(), Record_Number(record.Destination_Name));
      EXPECT_EQ(object.Get_Warp_Destination_Sector(), record.Destination_Location);
      break;
    default:
      break;
  }
}

void Expect_Map_Equals_Records() {
  ASSERT_EQ(System_List->Get_Count(), Map_System_Count);
  std::int32_t objects = 0;
  for (std::int32_t i = 1; i <= Map_System_Count; ++i) {
    SCOPED_TRACE("system " + std::to_string(i));
    const TMap_System& record = *Map_Systems[std::size_t(i)];
    const TSystem* system = System_List->Get_System(i);
    ASSERT_NE(system, nullptr);
    Expect_System(*system, record, i);
    // Must hold before the loop, which takes the loaded objects by the record's numbers.
    ASSERT_EQ(system->Get_Object_Count(), record.Object_Count);
    for (std::int32_t j = 1; j <= record.Object_Count; ++j) {
      SCOPED_TRACE("object " + std::to_string(j));
      Expect_Object(*system->Get_Object(j), *record.Objects[std::size_t(j)], i);
    }
    objects += record.Object_Count;
  }
  // The sum over the systems must equal the game's overall list, which shows that no object was
  // loaded twice or outside a system.
  EXPECT_EQ(Space_Object_List->Get_Count(), objects);
}

TEST_F(Mapwright_Galaxy, TheCompiledGalaxyLoadsWithTheCompressSwitchOnAndOff) {
  Read_Records(fs::path(OVX_RUN_DIR) / "maps" / "Sample_Galaxy.txt");
  ASSERT_EQ(Map_System_Count, 255);
  // Six places, because the kinds run from 1 to 5 and serve as the index; place 0 stays false.
  // Without this check a kind absent from the sample would go untested unnoticed.
  std::vector<bool> kinds(6);
  for (std::int32_t i = 1; i <= Map_System_Count; ++i)
    for (std::int32_t j = 1; j <= Map_Systems[std::size_t(i)]->Object_Count; ++j)
      kinds[Map_Systems[std::size_t(i)]->Objects[std::size_t(j)]->Kind] = true;
  EXPECT_EQ(kinds, (std::vector<bool>{false, true, true, true, true, true})) << "every kind";
  // The compiled name is in small letters, though the text map is Sample_Galaxy.txt.
  const std::string map = (Mapwright_Run::Program_Folder() / "sample_galaxy.map").string();
  // The settings are shared by the whole program, so the value is kept and put back after the
  // loop.
  const bool compress = Game_Settings->Compress_Saved_Files;
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "switch on" : "switch off");
    Game_Settings->Compress_Saved_Files = on;
    // The same file is loaded under both settings: the switch must not affect how an existing map
    // is read.
    ASSERT_TRUE(Load_Map(map, false));
    Expect_Map_Equals_Records();
  }
  Game_Settings->Compress_Saved_Files = compress;
}

TEST_F(Mapwright_Galaxy, AWarpPointLeadsToTheLaterSystemOfItsDestinationName) {
  std::vector<std::vector<std::string>> records;
  for (const char* name : {"Alpha", "Twin", "Twin"}) {
    // The column comes from the number of records so far, giving 10, 15 and 20, so no two systems
    // share a place on the map.
    std::vector<std::string> record =
        Mapwright_Run::System_Lines(name, int(10 + 5 * records.size()), 10, 1);
    for (const char* line : {"Object 1 Kind := Warp Point", "Object 1 Location := 1,1",
                             "Object 1 Name := ", "Object 1 Destination := twin",
                             "Object 1 Destination Location := 2,0", "Object 1 Type := Warp Point",
                             "Object 1 Number Of Abilities := 0"})
      record.push_back(line);
    records.push_back(record);
  }
  const fs::path path = Mapwright_Run::Write_Map("twins.txt", records);
  const Mapwright_Run::TResult result = Mapwright_Run::Run(path.string());
  ASSERT_EQ(result.Exit_Code, 0);
  const fs::path compiled = Mapwright_Run::Program_Folder() / "twins.map";
  ASSERT_TRUE(Load_Map(compiled.string(), false));
  // The map is already in memory, and the checks below do not need the file.
  fs::remove(compiled);
  ASSERT_EQ(System_List->Get_Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    const TSpace_Object* point = System_List->Get_System(i)->Get_Object(1);
    ASSERT_NE(point, nullptr);
    // The third system is the later Twin, so even its own warp point leads back to itself, and the
    // first Twin is passed over.
    EXPECT_EQ(point->Get_Warp_Destination_System(), 3);
    // The system's own list of links must agree with the destination kept in the object.
    EXPECT_EQ(System_List->Get_System(i)->Get_Warp_Link_Destination(1), 3);
  }
}

}  // namespace
