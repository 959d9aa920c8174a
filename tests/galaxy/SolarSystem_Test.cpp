// One star system: its records in their three forms and every version gate
// of the full form, the refusal of damaged records, what players know of it,
// its warp links, objects and backgrounds, and distances between systems.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "galaxy/SpaceObject_Ship.h"
#include "tests/galaxy/System_Test_Fixture.h"

using namespace Stream_Test;

namespace {

// Fill gives a system distinct values for round trips, while Player_Part writes the player fields
// by hand so that layouts of older versions can be read as well.
class System_Test : public TSystem_Test {
 protected:
  // A system with a value in every stored field.
  static void Fill(TSystem& system) {
    // 300 does not fit in one byte and -5 needs its sign, so a coordinate stored too narrowly or
    // without a sign comes back different.
    system.Set_Map_Position(2, 300, -5);
    system.Set_Name("Kessard");
    system.Set_Type_Values("Blue Giant", 3, false, "blue.bmp", 40000);
    // These distances, like the reals below, are exact in binary, so the tests can compare them
    // with plain equality.
    system.Set_Warp_Distances(12.5, 80.25);
    system.Set_Kind_3_Values({"Veil", "Drift"}, -7, 9, {0.5f, 1.5f, 2.5f, 3.5f}, "Nebula");
    system.Name_Changed = true;
    // Concealment 3 for the system itself.
    system.Get_Inherent_Abilities().Add_Ability({150, "Hides [Amount]", 1,
                                                 Formula_List->Add_Unnamed("1"),
                                                 Formula_List->Add_Unnamed("3"), 0});
    system.Add_Stellar_Background("clouds.bmp");
    system.Add_Stellar_Background("dust.bmp");
    system.Set_Explored_By_Player(3, true);
    // 24 is the highest player number, so it catches a bit list or name table that ends one short.
    system.Set_Explored_By_Player(24, true);
    // Each name holds its player's number, so names read one place off are noticed.
    for (int p = 1; p <= System_Player_Count; ++p)
      system.Set_Player_Name(p, "Name " + std::to_string(p));
    system.Mark_All_Sectors_Observed(2);
    system.Mark_All_Sectors_Observed(24);
  }

  // The player part of a full record as a file of the given version holds it.
  static TBytes Player_Part(bool second_list, bool name_count, int names) {
    // The order here is the order in a file: explored list, the optional second list, the optional
    // count, the names, then one number for each sector.
    return Written([&](TWriter& w) {
      TBitList explored;
      // Bit p - 1 stands for player p, so bits 0 and 2 mark players 1 and 3 and leave player 2
      // unexplored.
      explored.Set_Bit(0, true);
      explored.Set_Bit(2, true);
      Stream_Write_Bit_List(w, explored);
      if (second_list) Stream_Write_Bit_List(w, explored);
      if (name_count) Stream_Write_Byte(w, static_cast<std::uint8_t>(names));
      for (int p = 1; p <= names; ++p) Stream_Write_Text(w, "P" + std::to_string(p));
      // Sector s gets 10 * s, so the first holds 10 and the last 60. A field skipped or read twice
      // before them would shift these values.
      for (std::int32_t s = 1; s <= Sector_Count; ++s) Stream_Write_Cardinal(w, 10u * s);
    });
  }

  // The reader stays in m_reader after the call, which lets a test ask how many bytes the load
  // left unread.
  bool Load(TSystem& system, const TBytes& bytes, bool map_only, bool names_only = false) {
    return system.Load_From_Stream(Reader_Over(bytes), map_only, names_only);
  }
};

// Comparing the bytes of a second save covers every stored field, even those without a check of
// their own. The single checks then show that the values reached the right members.
TEST_F(System_Test, EveryFormSavesLoadsAndSavesByteIdentically) {
  TSystem original;
  Fill(original);
  for (const bool map_only : {false, true}) {
    SCOPED_TRACE(map_only);
    const TBytes saved = Saved(original, map_only, false);
    TSystem loaded;
    ASSERT_TRUE(Load(loaded, saved, map_only));
    EXPECT_EQ(m_reader->Bytes_Left(), 0u);
    EXPECT_EQ(Saved(loaded, map_only, false), saved);
    EXPECT_EQ(loaded.Name, "Kessard");
    EXPECT_EQ(loaded.ID, 2);
    EXPECT_EQ(loaded.Map_Y, -5);
    EXPECT_EQ(loaded.Type_Value, 40000);
    EXPECT_FALSE(loaded.Start_Allowed);
    EXPECT_EQ(loaded.Outer_Warp_Distance, 80.25);
    EXPECT_EQ(loaded.Kind_3_Names, (TStream_String_List{"Veil", "Drift"}));
    EXPECT_EQ(loaded.Kind_3_Reals[3], 3.5f);
    EXPECT_EQ(loaded.Kind_3_Text, "Nebula");
    // The position of a background is drawn at random when it is added, so the loaded record is
    // compared with the original and not with fixed values.
    EXPECT_EQ(loaded.Get_Stellar_Background(2), original.Get_Stellar_Background(2));
    EXPECT_EQ(loaded.Get_Inherent_Abilities().Get_Ability(1).Type, 150);
    EXPECT_EQ(loaded.Get_Base_Concealment(), 3);
    EXPECT_EQ(loaded.Is_Explored_By_Player(24), !map_only);
    EXPECT_EQ(loaded.Get_Player_Name(24), map_only ? "" : "Name 24");
    // Fill lets players 2 and 24 observe every sector, which sets bits 2 and 24. A map record
    // carries no sector memory, so a new system stays at 0.
    EXPECT_EQ(loaded.Get_Sector_Memory(Sector_Count), map_only ? 0u : (1u << 2 | 1u << 24));
  }
  // Names only: the current empire's name, and only while the flag is set.
  Current_Empire_Number = 5;
  const TBytes names = Saved(original, false, true);
  EXPECT_EQ(names, (TBytes{6, 6, 'N', 'a', 'm', 'e', ' ', '5'}));
  TSystem renamed;
  ASSERT_TRUE(Load(renamed, names, false, true));
  // Empire 5 is still the current one, so the name returns to the player it came from.
  EXPECT_EQ(renamed.Get_Player_Name(5), "Name 5");
  original.Name_Changed = false;
  // A system whose flag is clear writes no bytes at all, not even an empty name.
  EXPECT_EQ(Saved(original, false, true), TBytes{});
}

// The bytes are spelled out because a round trip cannot see a field order changed in saving and
// loading alike; such a change would still make existing files unreadable.
TEST_F(System_Test, TheMapRecordKeepsItsFieldOrder) {
  TSystem system;
  system.Set_Map_Position(2, 300, -5);
  system.Set_Name("Vey");
  system.Set_Type_Values("", 1, true, "", 0);
  system.Set_Warp_Distances(1.0, 1.0);
  const TBytes one = {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  TBytes expected = {6, 3, 'V', 'e', 'y', 2, 2, 3, 0x2C, 0x01, 2, 0xFB, 6, 0, 2, 1, 9, 6, 0, 2, 0};
  // Both warp distances are 1.0, so the same run of bytes is added twice.
  expected.insert(expected.end(), one.begin(), one.end());
  expected.insert(expected.end(), one.begin(), one.end());
  expected.insert(expected.end(), {8, 2, 0, 8, 2, 0});
  EXPECT_EQ(Saved(system, true, false), expected);
}

// Loading a map record replaces the map fields even where the new ones are empty, but must not
// touch explored marks, player names or sector memory.
TEST_F(System_Test, AMapLoadLeavesWhatPlayersKnow) {
  TSystem source;
  source.Set_Map_Position(2, 1, 1);
  TSystem known;
  Fill(known);
  ASSERT_TRUE(Load(known, Saved(source, true, false), true));
  EXPECT_EQ(known.Name, "");
  // The source never had these values, so the ones Fill gave must be gone and not left over from
  // the earlier state.
  EXPECT_FALSE(known.Kind_3_Names.has_value());
  EXPECT_EQ(known.Get_Background_Count(), 0);
  EXPECT_TRUE(known.Is_Explored_By_Player(3));
  EXPECT_EQ(known.Get_Player_Name(7), "Name 7");
  EXPECT_EQ(known.Get_Sector_Memory(1), 1u << 2 | 1u << 24);
}

// One layout of the player part. The fields after the version are passed to Player_Part, so each
// row must describe what the loader expects for its version.
struct Version_Case {
  const char* version;
  bool second_list;  // a second explored list, dropped
  bool name_count;   // a count byte before the names
  // How many names the record holds. Without a count byte the loader must know the number itself,
  // 20 for "0.77"; with one it may be less than 24.
  int names;
};

TEST_F(System_Test, OlderFilesReadIntoTheRightFields) {
  const Version_Case cases[] = {
      {"0.77", true, false, 20},
      {"0.80", true, true, 24},
      {Current_Version, false, true, 24},
      {Current_Version, false, true, 3},
  };
  TSystem map_source;
  map_source.Set_Map_Position(2, 4, 4);
  map_source.Set_Name("Ostorn");
  // Every case shares this map part, so the cases differ only in the player fields behind it.
  const TBytes map_part = Saved(map_source, true, false);
  for (const Version_Case& c : cases) {
    SCOPED_TRACE(c.version);
    TBytes bytes = map_part;
    const TBytes player_part = Player_Part(c.second_list, c.name_count, c.names);
    bytes.insert(bytes.end(), player_part.begin(), player_part.end());
    // The loader picks the layout from this global, so it must be set before Load is called.
    Loaded_File_Version = c.version;
    TSystem system;
    // Shows that names missing from the record are left alone: after 20 or 3 stored names player
    // 24 still has "Kept", and after 24 it has "P24".
    system.Set_Player_Name(24, "Kept");
    ASSERT_TRUE(Load(system, bytes, false));
    // A list or count byte expected by mistake, or missed, moves every later read, so the record
    // would not end exactly here.
    EXPECT_EQ(m_reader->Bytes_Left(), 0u);
    EXPECT_EQ(system.Name, "Ostorn");
    EXPECT_TRUE(system.Is_Explored_By_Player(1));
    EXPECT_FALSE(system.Is_Explored_By_Player(2));
    EXPECT_TRUE(system.Is_Explored_By_Player(3));
    EXPECT_EQ(system.Get_Player_Name(c.names), "P" + std::to_string(c.names));
    EXPECT_EQ(system.Get_Player_Name(24), c.names == 24 ? "P24" : "Kept");
    EXPECT_EQ(system.Get_Sector_Memory(1), 10u);
    EXPECT_EQ(system.Get_Sector_Memory(Sector_Count), 60u);
  }
  // Names-only records up to "0.80" hold a flag before the name.
  const std::pair<const char*, TBytes> names[] = {
      {"0.80", {9, 6, 1, 'X'}},
      {Current_Version, {6, 1, 'X'}},
  };
  for (const auto& [version, bytes] : names) {
    // The same name is stored both ways. A loader that missed the flag would take it for the start
    // of the text, and one that expected it here would misread the shorter record.
    Loaded_File_Version = version;
    TSystem system;
    ASSERT_TRUE(Load(system, bytes, false, true));
    EXPECT_EQ(m_reader->Bytes_Left(), 0u);
    EXPECT_EQ(system.Get_Player_Name(1), "X");
  }
}

TEST_F(System_Test, DamagedRecordsFailWithoutCrashing) {
  TSystem source;
  Fill(source);
  const TBytes saved = Saved(source, false, false);
  // Every shorter record fails, by a stream error or by a false answer.
  for (std::size_t size = 0; size < saved.size(); ++size) {
    // A new system for every length, so nothing from a longer prefix can hide a failure.
    TSystem system;
    bool loaded = false;
    try {
      loaded = Load(system, TBytes(saved.begin(), saved.begin() + size), false);
    } catch (const EGame_Error&) {
    }
    EXPECT_FALSE(loaded) << size;
  }
  // More than 24 player names.
  TSystem map_source;
  TBytes too_many = Saved(map_source, true, false);
  // The count byte says 25 and 25 names follow, so the record is complete and only the limit of 24
  // can refuse it.
  const TBytes player_part = Player_Part(false, true, 25);
  too_many.insert(too_many.end(), player_part.begin(), player_part.end());
  TSystem system;
  EXPECT_FALSE(Load(system, too_many, false));
  // More backgrounds than the bytes left could hold: the map part ends in
  // the background count.
  TBytes backgrounds = Saved(map_source, true, false);
  // A system without backgrounds ends in a count of two bytes; cutting them off makes room for a
  // false count with only a short tail behind it.
  backgrounds.resize(backgrounds.size() - 2);
  backgrounds.insert(backgrounds.end(), {4, 0xFF, 0xFF, 0, 0, 2, 1, 2, 1, 2, 1, 6, 0});
  EXPECT_FALSE(Load(system, backgrounds, true));
}

TEST_F(System_Test, ExploredBitsGrowOnDemandForPlayersOnly) {
  TSystem system;
  // Player 0 counts as having explored every system, even a new one. Player 24 answers false
  // before any bit has been stored.
  EXPECT_TRUE(system.Is_Explored_By_Player(0));
  EXPECT_FALSE(system.Is_Explored_By_Player(24));
  // One step outside each end of the range. Setting is ignored and reading answers false, so
  // neither call may reach outside the bit list.
  for (const int outside : {-1, 25}) {
    system.Set_Explored_By_Player(outside, true);
    EXPECT_FALSE(system.Is_Explored_By_Player(outside));
  }
  system.Set_Explored_By_Player(5, true);
  EXPECT_TRUE(system.Is_Explored_By_Player(5));
  system.Set_Explored_By_Player(5, false);
  EXPECT_FALSE(system.Is_Explored_By_Player(5));
  // A name for player 25 is dropped without an error, and reading outside 1 to 24 gives an empty
  // text.
  system.Set_Player_Name(25, "Nobody");
  EXPECT_EQ(system.Get_Player_Name(25), "");
  EXPECT_EQ(system.Get_Player_Name(0), "");
}

TEST_F(System_Test, WarpLinksAnswerTheLastMatchingLink) {
  TSystem system;
  // The arguments are the object, the system it leads to and the sector it stands in. Three links
  // lead to system 4, and two links share sector 100102.
  system.Add_Warp_Link(11, 4, 100101);
  system.Add_Warp_Link(12, 4, 100102);
  system.Add_Warp_Link(13, 4, 101100);
  system.Add_Warp_Link(14, 6, 100102);
  EXPECT_EQ(system.Get_Warp_Link_Count(), 4);
  // Links 11, 12 and 13 all lead to system 4. The last one added wins, so the sector is 101100 and
  // not 100101.
  EXPECT_EQ(system.Get_Warp_Link_Sector_To_System(4), 101100);
  EXPECT_EQ(system.Get_Warp_Link_Sector_To_System(5), 0);
  // Destination and sector must both match: object 14 is in the same sector but leads to system 6.
  EXPECT_EQ(system.Get_Warp_Link_Object_At(4, 100102), 12);
  EXPECT_EQ(system.Get_Warp_Link_Object_At(6, 100101), 0);
  EXPECT_TRUE(system.Has_Warp_Link_To(6));
  EXPECT_FALSE(system.Has_Warp_Link_To(2));
  EXPECT_TRUE(system.Has_Warp_Link_At(100102, 14));
  EXPECT_FALSE(system.Has_Warp_Link_At(100102, 11));
  // Links are numbered from 1, so with four links 0 and 5 are the nearest numbers outside, and
  // both answer 0.
  for (const std::int32_t n : {0, 5}) {
    EXPECT_EQ(system.Get_Warp_Link_Destination(n), 0);
    EXPECT_EQ(system.Get_Warp_Link_Sector(n), 0);
    EXPECT_EQ(system.Get_Warp_Link_Object(n), 0);
  }
  EXPECT_EQ(system.Get_Warp_Link_Object(2), 12);
  // A contents update starts the links afresh.
  system.Update_Contents_With({}, false);
  EXPECT_EQ(system.Get_Warp_Link_Count(), 0);
}

// The twin has the same id as the first ship. Removing 5 takes out slot 1 only, and the others
// move up in order: second to 1, twin to 2.
TEST_F(System_Test, RemovingAnObjectClosesOnlyItsFirstSlot) {
  TShip first, second, twin;
  first.Id = 5;
  second.Id = 6;
  twin.Id = 5;
  TSystem system;
  system.Update_Contents_With({&first, &second, &twin}, true);
  system.Remove_Object(9);
  EXPECT_EQ(system.Get_Object_Count(), 3);
  system.Remove_Object(5);
  ASSERT_EQ(system.Get_Object_Count(), 2);
  EXPECT_EQ(system.Get_Object(1), &second);
  EXPECT_EQ(system.Get_Object(2), &twin);
  EXPECT_EQ(system.Get_Object(3), nullptr);
}

TEST_F(System_Test, BackgroundsTakeFreePositionsAndNeverTheFourth) {
  // Several seeds are tried because one lucky order of draws could meet the rules by chance.
  for (const std::int32_t seed : {1, 77, 4096}) {
    Set_Random_Seed(seed);
    TSystem system;
    std::set<int> first_five;
    // Twelve is more than the five positions in use, so the later backgrounds have to share, and
    // the limits are checked for those too.
    for (int n = 1; n <= 12; ++n) {
      system.Add_Stellar_Background("b" + std::to_string(n));
      const TStellar_Background_Rec record = system.Get_Stellar_Background(n);
      EXPECT_NE(record.Position, 4);
      EXPECT_GE(record.Position, 1);
      EXPECT_LE(record.Position, 6);
      EXPECT_GE(record.Value_1, 1);
      EXPECT_LE(record.Value_2, 4);
      EXPECT_EQ(record.Picture_Name, "b" + std::to_string(n));
      if (n <= 5) first_five.insert(record.Position);
    }
    // Free positions go first, so the first five fill every drawn position.
    EXPECT_EQ(first_five, (std::set<int>{1, 2, 3, 5, 6}));
  }
  TSystem system;
  // A system without backgrounds answers a default record for any number, here 0 and 1.
  EXPECT_EQ(system.Get_Stellar_Background(0), TStellar_Background_Rec{});
  EXPECT_EQ(system.Get_Stellar_Background(1), TStellar_Background_Rec{});
}

TEST_F(System_Test, DistanceAndBearingBetweenSystems) {
  Load_Systems({{10, 10}, {13, 14}, {10, 0}});
  const TSystem& first = *System_List->Get_System(1);
  // The offsets are 3 and 4, so the distance is 5.
  EXPECT_EQ(first.Get_Distance_To_System(2), 5);
  EXPECT_EQ(first.Get_Distance_To_System(3), 10);
  // Bearings run clockwise from straight up, with y growing downwards. System 2 lies 3 to the
  // right and 4 down, which is about 143.1 degrees and becomes 143; system 3 is straight up, so 0.
  EXPECT_EQ(first.Get_Bearing_To_System(2), 143);
  EXPECT_EQ(first.Get_Bearing_To_System(3), 0);
  EXPECT_EQ(System_List->Get_System(3)->Get_Bearing_To_System(1), 180);
  // The list has no system 4 or 0, and both questions then answer 0, the same number as a real
  // bearing straight up.
  EXPECT_EQ(first.Get_Distance_To_System(4), 0);
  EXPECT_EQ(first.Get_Bearing_To_System(0), 0);
}

}  // namespace
