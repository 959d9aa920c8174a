// The general selection launcher: the lists of the run times, of the unit
// types of one capability and of the attack kinds with their descriptions,
// the kinds it does not serve, and the answer handed to the callback.
#include <gtest/gtest.h>

#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

struct TShown_List {
  std::string Title;
  std::vector<std::string> Entries, Descriptions;
  bool With_Descriptions = false;
};

class General_Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    for (int n = 1; n <= 39; ++n)
      Main_Strings->Add_Section_Text(Sec::GeneralSelection, n, "Entry " + std::to_string(n));
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    for (const char* name : {"Fighter", "Mine", "Satellite"}) Vehicle_Unit_Types->Add_Type(name);
    Vehicle_Unit_Types->Set_Capability("Fighter", 2);
    Vehicle_Unit_Types->Set_Capability("Satellite", 2);
    Vehicle_Unit_Types->Set_Capability("Mine", 3);
    Set_General_Selection_Windows(
        {[this](const std::string& title, const std::vector<std::string>& entries) {
           Shown.push_back({title, entries, {}, false});
         },
         [this](const std::string& title, const std::vector<std::string>& entries,
                const std::vector<std::string>& descriptions) {
           Shown.push_back({title, entries, descriptions, true});
         }});
  }
  void TearDown() override {
    Set_General_Selection_Windows({});
    Start_General_Selection({}, 0, nullptr, false, 0);
    Vehicle_Unit_Types.reset();
    Main_Strings.reset();
  }
  TGeneral_Selection_Callback Recorder() {
    return [this](std::int32_t kind, const std::string& tag, bool accepted,
                  const std::string& chosen) {
      Answers.push_back(std::to_string(kind) + " " + tag + " " + (accepted ? "yes " : "no ") +
                        chosen);
    };
  }
  std::vector<TShown_List> Shown;
  std::vector<std::string> Answers;
};

std::vector<std::string> Entries(int first, int last) {
  std::vector<std::string> entries;
  for (int n = first; n <= last; ++n) entries.push_back("Entry " + std::to_string(n));
  return entries;
}

TEST_F(General_Selection, EachKindServedOpensItsListUnderItsTitle) {
  struct Case {
    std::int32_t kind;
    std::uint8_t capability;
    std::string title;
    std::vector<std::string> entries, descriptions;
    bool with_descriptions;
  };
  const Case cases[] = {
      {19, 0, "Entry 29", Entries(19, 28), {}, false},
      {24, 2, "Entry 34", {"Fighter", "Satellite"}, {}, false},
      {24, 3, "Entry 34", {"Mine"}, {}, false},
      {28, 0, "Entry 35", {"Entry 36", "Entry 38"}, {"Entry 37", "Entry 39"}, true},
  };
  for (const Case& c : cases) {
    Shown.clear();
    Start_General_Selection("Tag", c.kind, Recorder(), true, c.capability);
    ASSERT_EQ(Shown.size(), 1u) << c.kind;
    EXPECT_EQ(Shown[0].Title, c.title) << c.kind;
    EXPECT_EQ(Shown[0].Entries, c.entries) << c.kind;
    EXPECT_EQ(Shown[0].Descriptions, c.descriptions) << c.kind;
    EXPECT_EQ(Shown[0].With_Descriptions, c.with_descriptions) << c.kind;
  }
  EXPECT_TRUE(Answers.empty()) << "the random flag is not honoured by these kinds";
}

TEST_F(General_Selection, TheAnswerGoesToTheLastCallerAndOtherKindsOpenNothing) {
  Start_General_Selection("Dlg General Selection", 19, Recorder(), false, 0);
  Deliver_General_Selection(true, "Entry 24");
  Deliver_General_Selection(false, "Entry 25");
  EXPECT_EQ(Answers, (std::vector<std::string>{"19 Dlg General Selection yes Entry 24",
                                               "19 Dlg General Selection no "}));
  Shown.clear();
  Answers.clear();
  for (const std::int32_t kind : {0, 23, 30}) {
    Start_General_Selection("Other", kind, Recorder(), false, 0);
    EXPECT_TRUE(Shown.empty()) << kind;
  }
  Deliver_General_Selection(true, "x");
  EXPECT_EQ(Answers, (std::vector<std::string>{"30 Other yes x"})) << "stored all the same";
}

TEST_F(General_Selection, ACallbackMayStartTheNextSelection) {
  Start_General_Selection(
      "First", 19,
      [this](std::int32_t, const std::string&, bool, const std::string&) {
        Start_General_Selection("Second", 28, Recorder(), false, 0);
      },
      false, 0);
  Deliver_General_Selection(true, "Entry 19");
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_TRUE(Shown[1].With_Descriptions);
  Deliver_General_Selection(true, "Entry 36");
  EXPECT_EQ(Answers, (std::vector<std::string>{"28 Second yes Entry 36"}));
}

}  // namespace
