#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"

// What the star-system tests stand on: the shipped string table for the
// suite; per test a grid of six sectors (3 columns by 2 rows), an empty
// system list and formula list, a current file version, a fixed random seed
// and four players, everything put back afterwards.
class TSystem_Test : public testing::Test {
 protected:
  static constexpr const char* Current_Version = "1.30";
  static constexpr std::int32_t Sector_Count = 6;

  static void SetUpTestSuite() {
    ASSERT_TRUE(
        Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }

  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Grid_Columns = 2;
    Game_Settings->Grid_Rows = 1;
    Formula_List = std::make_unique<TFormula_List>();
    System_List = std::make_unique<TSystem_List>();
    Loaded_File_Version = Current_Version;
    Set_Random_Seed(1234);
    Number_Of_Players = 4;
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    System_List.reset();
    Formula_List.reset();
    Game_Settings.reset();
    Initialize_Global_State();
    Stream_Test::Reset_Scrambling();
  }

  // A reader over the bytes, with a small buffer so that refills happen.
  TReader& Reader_Over(const Stream_Test::TBytes& bytes) {
    Stream_Test::Fill(m_stream, bytes);
    m_reader = std::make_unique<TReader>(m_stream, 16);
    return *m_reader;
  }

  // Fills the system list with one system per map position through its map
  // form, so that nothing is named.
  void Load_Systems(const std::vector<std::pair<std::int32_t, std::int32_t>>& positions) {
    const auto count = static_cast<std::int32_t>(positions.size());
    const Stream_Test::TBytes bytes = Stream_Test::Written([&](TWriter& w) {
      Stream_Write_Integer(w, count);
      for (std::int32_t id = 1; id <= count; ++id) {
        TSystem system;
        system.Set_Map_Position(id, positions[id - 1].first, positions[id - 1].second);
        system.Save_To_Stream(w, true, false);
      }
      Stream_Write_Longint_List(w, TLongintList());
    });
    ASSERT_TRUE(System_List->Load_From_Stream(Reader_Over(bytes), true, false));
  }

  static Stream_Test::TBytes Saved(const TSystem& system, bool map_only, bool names_only) {
    return Stream_Test::Written(
        [&](TWriter& w) { EXPECT_TRUE(system.Save_To_Stream(w, map_only, names_only)); });
  }
  static Stream_Test::TBytes Saved(const TSystem_List& list, bool map_only, bool names_only) {
    return Stream_Test::Written(
        [&](TWriter& w) { EXPECT_TRUE(list.Save_To_Stream(w, map_only, names_only)); });
  }

  TMemoryStream m_stream;
  std::unique_ptr<TReader> m_reader;
};
