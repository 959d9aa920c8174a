/*
 * Builds the program's global lists anew before a test and takes them down after it, so that a
 * test does not build on what an earlier one left in them. SetUp puts empty objects into the
 * globals, the Add helpers append game data to their lists, and TearDown frees them. Saved turns
 * an empire into bytes, Load and Load_Record read bytes back through a TReader, and Same_Bytes
 * tells where two results part. A derived fixture with its own SetUp and TearDown must call the
 * ones here, first in SetUp and last in TearDown.
 */
#pragma once

// What the empire tests stand on: the shipped string table for the suite;
// per test fresh game settings, formulas and an empty list of empires, the
// current file version, and the game data each test adds through the
// helpers below.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Stream_Test_Support.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Rules_Test_Support.h"

class TEmpire_Test : public testing::Test {
 protected:
  static constexpr const char* Current_Version = "2.00";

  static void SetUpTestSuite() {
    ASSERT_TRUE(
        Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }

  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    // Saved before the overwrite, because a test may set Loaded_File_Version to an old version and
    // leave it there; TearDown puts this value back.
    m_saved_version = Loaded_File_Version;
    Loaded_File_Version = Current_Version;
    Formula_List = std::make_unique<TFormula_List>();
    Game_Settings = std::make_unique<TGame_Settings>();
    Empire_List = std::make_unique<TEmpire_List>();
  }
  void TearDown() override {
    Empire_List.reset();
    Free_Tech_Areas();
    Free_Components();
    Free_Vehicle_Sizes();
    Planet_Physical_Types.reset();
    Vehicle_Unit_Types.reset();
    Game_Settings.reset();
    Free_Formulas();
    Install_Host(nullptr);
    Number_Of_Players = 0;
    Loaded_File_Version = m_saved_version;
  }

  static int Formula(const std::string& text) { return Formula_List->Add_Unnamed(text); }

  // Reads the bytes into a record that loads from a reader, with the
  // loader's further arguments.
  template <class TRecord, class... TArgs>
  static bool Load_Record(TRecord& record, const Stream_Test::TBytes& bytes, TArgs... args) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    return record.Load_From_Stream(reader, args...);
  }

  static void Set_Requirements(TRequirements& requirements,
                               const std::vector<std::string>& formulas) {
    Set_Test_Requirements(requirements, formulas);
  }

  static TTech_Area& Add_Tech_Area(const std::string& name, std::uint16_t highest_level,
                                   std::int32_t cost_base) {
    // The count is the list's size before the push, so it equals the index of the new area: with
    // one entry at index 0, the new area gets number 1 and the count becomes 1.
    Tech_Area_Count = static_cast<int>(Tech_Areas.size());
    Tech_Areas.push_back(std::make_unique<TTech_Area>());
    TTech_Area& area = *Tech_Areas.back();
    area.Number = static_cast<std::uint16_t>(Tech_Area_Count);
    area.Name = name;
    area.Highest_Level = highest_level;
    area.Cost_Base = cost_base;
    // The reference stays good when the vector grows, since the area itself sits behind a
    // unique_ptr; it ends with Free_Tech_Areas in TearDown.
    return area;
  }

  static TShip_Component& Add_Component(const std::string& name, std::int16_t maximum_level) {
    // Counted before the push as in Add_Tech_Area, so the count is the highest index and not the
    // number of entries.
    Component_Count = static_cast<std::int32_t>(Components.size());
    Components.push_back(std::make_unique<TShip_Component>());
    TShip_Component& component = *Components.back();
    component.Index = Component_Count;
    component.Name = name;
    component.Maximum_Level = maximum_level;
    return component;
  }

  static void Add_Physical_Types(int count) {
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    for (int n = 1; n <= count; ++n)
      Planet_Physical_Types->Add({"Type " + std::to_string(n), "", 0, ""});
  }

  static void Add_Unit_Types(int count) {
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    for (int n = 1; n <= count; ++n) Vehicle_Unit_Types->Add_Type("Unit " + std::to_string(n));
  }

  static void Add_Vehicle_Sizes(int count) {
    for (int n = 1; n <= count; ++n) Vehicle_Sizes.push_back(std::make_unique<TVehicle_Size>());
    // One less than the size, which again makes the count the highest index in the list.
    Vehicle_Size_Count = static_cast<std::int32_t>(Vehicle_Sizes.size()) - 1;
  }

  // Equal bytes, or where the first difference lies with the bytes around it.
  static testing::AssertionResult Same_Bytes(const Stream_Test::TBytes& a,
                                             const Stream_Test::TBytes& b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // Both ends must be reached: if one run is only the beginning of the other, a single iterator
    // is at its end and the runs still differ.
    if (left == a.end() && right == b.end()) return testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(left - a.begin());
    auto around = [at](const Stream_Test::TBytes& bytes) {
      std::string text;
      // Shows up to 20 bytes before the difference and 9 after it: offset 25 prints bytes 5 to 34.
      // The test against 20 keeps the unsigned subtraction from wrapping near the start. A run
      // that ends at the offset prints no bracketed byte.
      for (std::size_t k = at > 20 ? at - 20 : 0; k < std::min(bytes.size(), at + 10); ++k)
        text += (k == at ? "[" : " ") + std::to_string(bytes[k]) + (k == at ? "]" : "");
      return text;
    };
    return testing::AssertionFailure() << "the bytes differ from offset " << at << ":\n"
                                       << around(a) << "\n"
                                       << around(b);
  }

  static Stream_Test::TBytes Saved(const TEmpire& empire, bool changes_only = false,
                                   bool without_colonise_flags = false) {
    return Stream_Test::Written([&](TWriter& writer) {
      EXPECT_TRUE(empire.Save(writer, changes_only, without_colonise_flags));
    });
  }

  static bool Load(TEmpire& empire, const Stream_Test::TBytes& bytes, bool changes_only = false,
                   bool without_colonise_flags = false) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    return empire.Load(reader, changes_only, without_colonise_flags);
  }

 private:
  std::string m_saved_version;
};
