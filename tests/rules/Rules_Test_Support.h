#pragma once

// What the tests of the rules framework, of the ability holders built on it
// and of the data files stand on: the shipped string table for a whole suite,
// the path settings over the run folder, a fresh formula list for every test,
// the ability result cache and the empires an ability test names, and a data
// record as a running loader's callbacks show it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Requirements.h"

// The shipped string table of the run folder, loaded once for a whole suite.
class TShipped_Strings_Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }
};

// Besides, for every test the path settings over the run folder as the
// program folder; a host the test installs is taken away after it.
class TRun_Folder_Test : public TShipped_Strings_Test {
 protected:
  void SetUp() override {
    Saved_Root = Game_Root_Folder;
    Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
  }
  void TearDown() override {
    Install_Host(nullptr);
    Path_Settings.reset();
    Game_Root_Folder = Saved_Root;
  }

  std::string Saved_Root;
};

// The keywords, function names, messages and keys of the formula language,
// and a fresh formula list for every test.
class TFormula_Test : public TShipped_Strings_Test {
 protected:
  void SetUp() override { Formula_List = std::make_unique<TFormula_List>(); }
  void TearDown() override { Free_Formulas(); }

  static std::string Line_Text(int entry) {
    return Main_Strings->Get_Text(Sec::Datafile_Formula_Line, entry);
  }
  // The number of the formula of the text; 0 when it does not parse.
  static int Formula(const std::string& text) { return Formula_List->Add_Unnamed(text); }
  // Parses into the line a call of the built-in function with the arguments.
  static void Parse_Call(TFormula_Line& line, int function, const std::string& arguments) {
    std::string error;
    EXPECT_TRUE(line.Parse(
        Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, function) + "(" + arguments + ")",
        error))
        << error;
  }
};

// Besides, the ability result cache and an empty empire list; a test adds
// the empires it names. A derived fixture frees what it built before it
// calls TearDown here.
class TAbility_Test : public TFormula_Test {
 protected:
  void SetUp() override {
    TFormula_Test::SetUp();
    Init_Ability_Results();
    Empire_List = std::make_unique<TEmpire_List>();
  }
  void TearDown() override {
    Empire_List.reset();
    Free_Ability_Results();
    TFormula_Test::TearDown();
  }

  static void Create_Empires(std::initializer_list<std::uint16_t> empires) {
    for (const std::uint16_t empire : empires) Empire_List->Create_Empire(empire);
  }
  // A stored ability whose formulas are those of the texts; an empty range
  // text gives no range formula.
  static TAbility_Record Ability(std::uint16_t type, std::uint8_t scope,
                                 const std::string& amount_1, const std::string& amount_2 = "0",
                                 const std::string& description = "",
                                 const std::string& range = "") {
    return {type,
            description,
            scope,
            range.empty() ? 0 : Formula(range),
            Formula(amount_1),
            Formula(amount_2)};
  }
};

// Formula values of each type, as arguments and expected results.
inline TFormula_Value Long_Value(std::int32_t n) {
  TFormula_Value value;
  value.Set_Long(n);
  return value;
}
inline TFormula_Value Real_Value(double x) {
  TFormula_Value value;
  value.Set_Real(x);
  return value;
}
inline TFormula_Value Text_Value(const std::string& text) {
  TFormula_Value value;
  value.Set_Text(text);
  return value;
}

// The grouping of a parsed block, bracketed: "2 + (3 * 4)".
inline std::string Grouping(const TFormula_Block& block) {
  std::string text;
  for (int i = 1; i <= block.Count(); ++i) {
    const TFormula_Word* word = block.Get_Word(i);
    if (i > 1) text += " ";
    if (word->Kind() == TFormula_Word_Kind::Block)
      text += "(" + Grouping(*static_cast<const TFormula_Word_Block*>(word)->Block()) + ")";
    else if (word->Kind() == TFormula_Word_Kind::Function) {
      const auto* function = static_cast<const TFormula_Word_Function*>(word);
      text += function->Name() + "(";
      for (int n = 1; n <= function->Argument_Count(); ++n)
        text += (n > 1 ? "," : "") + Grouping(function->Argument(n));
      text += ")";
    } else if (word->Kind() == TFormula_Word_Kind::Constant_Boolean)
      text += static_cast<const TFormula_Word_Constant_Boolean*>(word)->Value() ? "true" : "false";
    else
      text += word->Get_Text();
  }
  return text;
}

// A record of a data file as the field callbacks of a running loader see it.
struct TTest_Record {
  std::map<std::string, std::string> Fields;
  std::vector<std::string> Errors;

  TField_Callbacks Callbacks() {
    TField_Callbacks callbacks;
    callbacks.Get_Field = [this](const std::string& key, std::string& value, bool report) {
      value.clear();
      for (const auto& [k, v] : Fields)
        if (Compare_Key(k, key)) {
          value = v;
          return true;
        }
      if (report) Errors.push_back("missing " + key);
      return false;
    };
    callbacks.Add_Invalid_Value_Error = [this](const std::string& value, const std::string& key) {
      Errors.push_back("invalid " + key + " " + value);
    };
    callbacks.Add_Error_Line = [this](const std::string& text) { Errors.push_back(text); };
    callbacks.Add_Invalid_Value_Error_With_Detail =
        [this](const std::string& value, const std::string& key, const std::string& detail) {
          Errors.push_back("invalid " + key + " " + value);
          Errors.push_back(detail);
        };
    return callbacks;
  }

  static bool Compare_Key(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  }
};

// Requirements that all hold only when each formula holds.
inline void Set_Test_Requirements(TRequirements& requirements,
                                  const std::vector<std::string>& formulas) {
  auto key = [](int entry) { return Main_Strings->Get_Text(Sec::Datafile_Requirements, entry); };
  auto numbered = [&](int entry, std::size_t n) {
    return Replace_Placeholder(key(entry), key(9), std::to_string(n));
  };
  TTest_Record record;
  record.Fields[key(1)] = std::to_string(formulas.size());
  for (std::size_t n = 1; n <= formulas.size(); ++n) {
    record.Fields[numbered(10, n)] = "R" + std::to_string(n);
    record.Fields[numbered(11, n)] = formulas[n - 1];
  }
  requirements.Read_From_Record(record.Callbacks(), true);
  ASSERT_TRUE(record.Errors.empty());
}
