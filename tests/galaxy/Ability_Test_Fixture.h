#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "empire/EmpireList.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"

// What every ability test stands on: the shipped string table for the whole
// suite; per test a fresh formula list, the result cache and the empires it
// names. Derived fixtures build their own sources between the two calls.
class TAbility_Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(
        Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }

  static void Start_Abilities(std::initializer_list<std::uint16_t> empires) {
    Formula_List = std::make_unique<TFormula_List>();
    Init_Ability_Results();
    Empire_List = std::make_unique<TEmpire_List>();
    for (const std::uint16_t empire : empires) Empire_List->Create_Empire(empire);
  }
  static void End_Abilities() {
    Empire_List.reset();
    Free_Ability_Results();
    Free_Formulas();
  }
};
