// What a reload keeps from the one before, over the shipped content: ability
// type names found by name, and formula texts parsed before. A change of the
// string table shows at once, also when it is loaded again from its file.
// The shipped table names every ability type with a name of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Game_Model_Test.h"
#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Formula_Functions.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"

namespace fs = std::filesystem;

namespace {

class Reload_Reuse : public TGame_Model_Test {
 protected:
  void SetUp() override {
    TGame_Model_Test::SetUp();
    ASSERT_TRUE(Initialize_Game_Model(OVX_RUN_DIR));
  }

  // The highest type whose name equals the text ignoring letter case.
  static std::uint16_t Highest_Named(const std::string& name) {
    std::uint16_t found = 0;
    for (int type = 1; type <= Ability_Type_Highest; ++type)
      if (Get_Ability_Type_Entry(type) &&
          Compare_Text_No_Case(Get_Ability_Type_Name(type), name) == 0)
        found = static_cast<std::uint16_t>(type);
    return found;
  }
  static void Set_Name(int type, const std::string& name) {
    Main_Strings->Add_Section_Text(Sec::Abilities_Const, Get_Ability_Type_Entry(type), name);
  }
};

TEST_F(Reload_Reuse, Every_Ability_Name_Finds_Its_Highest_Type) {
  for (int type = 1; type <= Ability_Type_Highest; ++type) {
    const std::string name = Get_Ability_Type_Name(type);
    if (name.empty()) continue;
    EXPECT_EQ(Find_Last_Ability_Type(Upper_Case_Text(name)), Highest_Named(name)) << type;
    EXPECT_EQ(Find_Last_Ability_Type(Lower_Case_Text(name)), Highest_Named(name)) << type;
  }
  EXPECT_EQ(Find_Last_Ability_Type(""), 0);
  EXPECT_EQ(Find_Last_Ability_Type("No Ability Is Called This"), 0);
  EXPECT_EQ(Find_Last_Ability_Scope(Upper_Case_Text(Get_Ability_Scope_Name(12))), 12);
}

TEST_F(Reload_Reuse, Every_Named_Type_Has_A_Name_No_Other_Name_Contains) {
  for (int type = 1; type <= Ability_Type_Highest; ++type) {
    const std::string name = Get_Ability_Type_Name(type);
    if (Get_Ability_Type_Entry(type) == 0) {
      EXPECT_TRUE(name.empty()) << type;
      continue;
    }
    EXPECT_EQ(Find_Ability_Type(name), type) << name;
    for (int other = 1; other <= Ability_Type_Highest; ++other) {
      const std::string other_name = Get_Ability_Type_Name(other);
      EXPECT_TRUE(other == type || !Contains_Text_No_Case(other_name, name))
          << name << " in " << other_name;
    }
  }
}

TEST_F(Reload_Reuse, Ability_Names_Follow_A_Changed_Table) {
  const std::string name_19 = Get_Ability_Type_Name(19);
  const std::string name_20 = Get_Ability_Type_Name(20);
  ASSERT_EQ(Find_Last_Ability_Type(name_20), 20);

  // A name given to a higher type moves there; a new name is found at once
  // and the old one no longer.
  Set_Name(20, name_19);
  EXPECT_EQ(Find_Last_Ability_Type(name_19), 20);
  Set_Name(20, "Freshly Named Ability");
  EXPECT_EQ(Find_Last_Ability_Type("freshly named ability"), 20);
  EXPECT_EQ(Find_Last_Ability_Type(name_19), 19);
  EXPECT_EQ(Find_Last_Ability_Type(name_20), Highest_Named(name_20));

  // Loaded again from its file, the table answers with the file's names.
  ASSERT_TRUE(Load_Main_Strings());
  EXPECT_EQ(Find_Last_Ability_Type(name_20), 20);
  EXPECT_EQ(Find_Last_Ability_Type("Freshly Named Ability"), 0);
  EXPECT_TRUE(Reports.empty());
}

// A call of formula function 1 with zeros for its arguments.
std::string Function_Call(const std::string& name) {
  std::string text = name + "(";
  for (int n = 1; n <= Formula_Function_Argument_Count(1); ++n) text += n > 1 ? ",0" : "0";
  return text + ")";
}

TEST_F(Reload_Reuse, Formulas_Are_Parsed_Anew_When_The_Table_Changed) {
  const std::string name = Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, 1);
  const std::string call = Function_Call(name);
  ASSERT_NE(Formula_List->Add_Unnamed(call), 0);
  ASSERT_NE(Formula_List->Add_Unnamed("2 + 3"), 0);

  // Loaded again under the same table, the same texts give the same formulas.
  Load_Formulas();
  const int sum = Formula_List->Add_Unnamed("2 + 3");
  ASSERT_NE(sum, 0);
  EXPECT_EQ(Get_Formula_Line(sum)->Evaluate_Real(), 5);
  EXPECT_NE(Formula_List->Add_Unnamed(call), 0);

  // Under a renamed function the old call no longer parses, the new one does.
  Main_Strings->Add_Section_Text(Sec::Datafile_Formula_Functions, 1, "Renamedfunction");
  Load_Formulas();
  EXPECT_EQ(Formula_List->Add_Unnamed(call), 0);
  EXPECT_NE(Formula_List->Add_Unnamed(Function_Call("Renamedfunction")), 0);

  Reports.clear();
  ASSERT_TRUE(Load_Main_Strings());
  Load_Formulas();
  EXPECT_NE(Formula_List->Add_Unnamed(call), 0);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Reload_Reuse, A_Formula_Changed_After_Its_Parse_Is_Parsed_Anew) {
  const int named = Formula_List->Add_Unnamed("\"Some Level\"");
  ASSERT_NE(named, 0);
  const int level = Formula_List->Add_Long_Constant(named, 7);
  EXPECT_EQ(Get_Formula_Line(level)->Get_Constant_Kind(), Formula_Constant_Long);
  Load_Formulas();
  const int again = Formula_List->Add_Unnamed("\"Some Level\"");
  ASSERT_NE(again, 0);
  EXPECT_EQ(Get_Formula_Line(again)->Get_Constant_Kind(), Formula_Constant_Text);
}

}  // namespace
