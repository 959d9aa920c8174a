// Requirement lists: reading, the five combination kinds, failed lists,
// extra bindings and variables, single requirements and tech areas.

#include <gtest/gtest.h>

#include "Rules_Test_Support.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "rules/Datafile_Requirements.h"

namespace {

// Builds requirement lists from a made-up record, with the keys taken from the string table, not
// spelled out here. The record and the list are members, so a test can look at the errors after
// reading.
class Requirements_Test : public TFormula_Test {
 protected:
  static std::string Key(int entry) {
    return Main_Strings->Get_Text(Sec::Datafile_Requirements, entry);
  }
  static std::string Numbered(int entry, int n) {
    // Entry 9 is the placeholder inside the numbered keys; it is replaced by n, so entries 10 and
    // 11 give the name key and the formula key of requirement n.
    return Replace_Placeholder(Key(entry), Key(9), std::to_string(n));
  }

  // A requirement list read from a record with the given formulas (named
  // R1, R2, ...) and combination values (empty: key absent).
  TRequirements& Read(const std::vector<std::string>& formulas, const std::string& availability,
                      const std::string& usage = "", const std::string& placement = "") {
    m_record.Fields.clear();
    m_record.Errors.clear();
    m_record.Fields[Key(1)] = std::to_string(formulas.size());
    if (!availability.empty()) m_record.Fields[Key(2)] = availability;
    if (!usage.empty()) m_record.Fields[Key(7)] = usage;
    if (!placement.empty()) m_record.Fields[Key(8)] = placement;
    for (std::size_t n = 1; n <= formulas.size(); ++n) {
      m_record.Fields[Numbered(10, static_cast<int>(n))] = "R" + std::to_string(n);
      // An empty formula leaves its key out altogether, which makes the reader report it as
      // missing. The name is still given.
      if (!formulas[n - 1].empty())
        m_record.Fields[Numbered(11, static_cast<int>(n))] = formulas[n - 1];
    }
    // Each call replaces the list, so a reference returned by an earlier Read must not be used
    // afterwards.
    m_requirements = std::make_unique<TRequirements>(TFormula_Object_Ref(), 3);
    m_requirements->Read_From_Record(m_record.Callbacks(), true);
    return *m_requirements;
  }

  TTest_Record m_record;
  std::unique_ptr<TRequirements> m_requirements;
};

struct TCombination_Case {
  std::vector<std::string> Formulas;
  const char* Value;  // the availability value; "" for an absent key
  bool Result;
  std::vector<std::string> Failed;  // with a failed list
};

class Requirements_Combination : public Requirements_Test,
                                 public testing::WithParamInterface<TCombination_Case> {};

// Evaluates each case twice, without and with a list for the names of failed requirements. Asking
// for the names may not change the result.
TEST_P(Requirements_Combination, Combine_As_Their_Kind_Says) {
  const TCombination_Case& c = GetParam();
  TRequirements& requirements = Read(c.Formulas, c.Value);
  EXPECT_EQ(requirements.Evaluate_Availability(nullptr, nullptr, nullptr, 0), c.Result);
  std::vector<std::string> failed;
  EXPECT_EQ(requirements.Evaluate_Availability(nullptr, nullptr, &failed, 0), c.Result);
  EXPECT_EQ(failed, c.Failed);
}

// An empty list holds even under "Never", and an absent key works like "All". "All" names every
// failure, while "Any" names those before the first success: false, true, false gives only R1. A
// number list looks at the listed requirements alone, so "1,3" ignores a false requirement 2. A
// listed number beyond the count, as in "1,5" with two requirements, fails without a name. An
// empty formula is skipped under "All" but does not satisfy "Any".
INSTANTIATE_TEST_SUITE_P(
    Cases, Requirements_Combination,
    testing::Values(TCombination_Case{{}, "Never", true, {}},
                    TCombination_Case{{"false"}, "Always", true, {}},
                    TCombination_Case{{"true"}, "Never", false, {}},
                    TCombination_Case{{"false", "true"}, "", false, {"R1"}},
                    TCombination_Case{{"false", "true", "false"}, "aLL", false, {"R1", "R3"}},
                    TCombination_Case{{"", "true"}, "All", true, {}},
                    TCombination_Case{{""}, "Any", false, {}},
                    TCombination_Case{{"false", "true", "false"}, "ANY", true, {"R1"}},
                    TCombination_Case{{"false", "false"}, "Any", false, {"R1", "R2"}},
                    TCombination_Case{{"true", "false", "true"}, "1,3", true, {}},
                    TCombination_Case{{"true", "true", "false"}, "1,3", false, {"R3"}},
                    TCombination_Case{{"true", "true"}, "1,5", false, {}},
                    TCombination_Case{{"false", "true"}, "1,5,2", false, {"R1"}},
                    TCombination_Case{{"true", ""}, "2", true, {}},
                    TCombination_Case{{"true"}, "1,x", false, {}}));

TEST_F(Requirements_Test, Reading_Reports_Missing_And_Broken_Formulas) {
  // Requirement 1 has no formula, 2 has one that does not parse and 3 is good. All three stay in
  // the list, so the numbering is kept, and the first two have formula number 0.
  TRequirements& requirements = Read({"", "1 + oops", "true"}, "All", "Never", "2,3");
  EXPECT_EQ(requirements.Count(), 3);
  EXPECT_EQ(requirements.Get_Requirement(1).Formula, 0);
  EXPECT_EQ(requirements.Get_Description(1), "") << "a requirement without a formula stays empty";
  EXPECT_EQ(requirements.Get_Requirement(2).Formula, 0);
  EXPECT_GT(requirements.Get_Requirement(3).Formula, 0);
  EXPECT_EQ(requirements.Get_Description(3), "R3");
  EXPECT_EQ(requirements.Get_Kind(TRequirements::Usage), Requirements_Always_False);
  EXPECT_EQ(requirements.Get_Kind(TRequirements::Placement), Requirements_Listed);
  EXPECT_EQ(requirements.Get_Numbers(TRequirements::Placement).Count(), 2);
  // The errors come in the order of the requirements. The broken formula gives two lines, the
  // invalid value and then the parser's message naming the word "oops".
  const std::vector<std::string> expected = {"missing " + Numbered(11, 1),
                                             "invalid " + Numbered(11, 2) + " 1 + oops",
                                             Line_Text(8) + "oops\""};
  EXPECT_EQ(m_record.Errors, expected);
  EXPECT_FALSE(requirements.Evaluate_Usage(nullptr, nullptr, nullptr, 0));
  EXPECT_TRUE(requirements.Evaluate_Placement(nullptr, nullptr, nullptr, 0))
      << "empty requirement 2 is skipped";
  std::vector<std::string> descriptions;
  EXPECT_EQ(requirements.Get_Descriptions(descriptions), 3);
  // Requirement 2 has a name in the record, yet its description is empty too: without a valid
  // formula the name is not shown.
  EXPECT_EQ(descriptions, (std::vector<std::string>{"", "", "R3"}));
}

TEST_F(Requirements_Test, Extra_Variables_And_Bindings_Serve_One_Evaluation) {
  // The formula needs both the extra variable at 7 and the value passed as the last argument at 2.
  // Variable names match whatever their case, as [%Extra%] and [%extra%] show.
  TRequirements& requirements = Read({"[%extra%] = 7 and [%Value%] = 2"}, "All", "All", "All");
  requirements.Add_Variable("[%Extra%]", 7);
  const int marker = 1;
  requirements.Add_Object_Binding(30, &marker, 5);
  EXPECT_TRUE(requirements.Evaluate_Availability(nullptr, nullptr, nullptr, 2));
  // The same value 2 fails now, because the evaluation before it used up the extra variable.
  EXPECT_FALSE(requirements.Evaluate_Usage(nullptr, nullptr, nullptr, 2));
  requirements.Add_Variable("[%extra%]", 7);
  // This call fails on the value 3, but it still consumes the variable, so the next call fails
  // even with the right value.
  EXPECT_FALSE(requirements.Evaluate_Placement(nullptr, nullptr, nullptr, 3));
  EXPECT_FALSE(requirements.Evaluate_Placement(nullptr, nullptr, nullptr, 2))
      << "used up by the last call";
  requirements.Add_Variable("[%extra%]", 7);
  EXPECT_TRUE(requirements.Evaluate_Specific_Requirement(0, nullptr, 1, 2));
  EXPECT_TRUE(requirements.Evaluate_Specific_Requirement(0, nullptr, 1, 2))
      << "kept by a single requirement";
}

// Requirements are numbered from 1. With [%Value%] > 1 the value 5 holds and 1 does not; the
// numbers 0 and 3 lie outside the list of two and give false.
TEST_F(Requirements_Test, Single_Requirements_By_Number) {
  TRequirements& requirements = Read({"false", "[%Value%] > 1"}, "All");
  EXPECT_TRUE(requirements.Evaluate_Specific_Requirement(0, nullptr, 2, 5));
  EXPECT_FALSE(requirements.Evaluate_Specific_Requirement(0, nullptr, 2, 1));
  EXPECT_FALSE(requirements.Evaluate_Specific_Requirement(0, nullptr, 1, 5));
  EXPECT_FALSE(requirements.Evaluate_Specific_Requirement(0, nullptr, 0, 5));
  EXPECT_FALSE(requirements.Evaluate_Specific_Requirement(0, nullptr, 3, 5));
}

TEST_F(Requirements_Test, A_Formula_May_Ask_For_Another_Requirement_Of_Its_List) {
  TRequirements& requirements =
      Read({"Requirement_Met(2)", "[%Value%] = 4", "Requirement_Met(3)"}, "1");
  EXPECT_TRUE(requirements.Evaluate_Availability(nullptr, nullptr, nullptr, 4));
  EXPECT_FALSE(requirements.Evaluate_Availability(nullptr, nullptr, nullptr, 3));
  TRequirements& missing = Read({"Requirement_Met(3)"}, "All");
  EXPECT_FALSE(missing.Evaluate_Availability(nullptr, nullptr, nullptr, 0))
      << "no such requirement";
  // The requirement asks for itself, so the evaluation has to break off the recursion, and the
  // result is false.
  TRequirements& looping = Read({"Requirement_Met(1)"}, "All");
  EXPECT_FALSE(looping.Evaluate_Availability(nullptr, nullptr, nullptr, 0))
      << "a loop ends instead of crashing";
  TFormula_Line alone;
  std::string error;
  ASSERT_TRUE(alone.Parse("Requirement_Met(1)", error));
  EXPECT_FALSE(alone.Evaluate_Boolean()) << "no list bound";
}

TEST_F(Requirements_Test, The_Empire_And_Its_Race_Are_Bound) {
  Race_List = std::make_unique<TRace_List>();
  Empire_List = std::make_unique<TEmpire_List>();
  TRace race;
  const int race_id = Race_List->Add_Race_Copy(race);
  // Only empire 2 is created, so the lookups of 0 and 3 below must return null.
  TEmpire* empire = Empire_List->Create_Empire(2);
  empire->Set_Race_Id(static_cast<std::uint16_t>(race_id));
  EXPECT_EQ(empire->Get_Race(), Race_List->Get_Race(race_id));
  EXPECT_EQ(Empire_List->Get_Empire(0), nullptr);
  EXPECT_EQ(Empire_List->Get_Empire(3), nullptr);
  // Requirement evaluation itself only binds; the built-in functions read the
  // slots. Evaluating with and without an empire must not disturb anything.
  TRequirements& requirements = Read({"[%Value%] = 1"}, "All");
  EXPECT_TRUE(requirements.Evaluate_Availability(empire, nullptr, nullptr, 1));
  EXPECT_TRUE(
      requirements.Evaluate_Availability(nullptr, Race_List->Get_Race(race_id), nullptr, 1));
  // Here the empire is given by its number, 2, where the calls above take a pointer.
  EXPECT_TRUE(requirements.Evaluate_Specific_Requirement(2, nullptr, 1, 1));
  // These lists are global and the base TearDown frees only the formulas, so the test has to free
  // them itself.
  Empire_List.reset();
  Race_List.reset();
}

TEST_F(Requirements_Test, Checksum_Text_And_Required_Tech_Area) {
  TRequirements& requirements = Read({"Tech_Level(\"Ion Drives\") >= 2", "true"}, "All", "1,2");
  // The sum runs over the three kinds, the numbers 1 and 2 of the usage list, the count of 2, and
  // the checksums of each name and formula text. The absent placement key counts as
  // Requirements_All.
  const std::int32_t expected = Requirements_All + Requirements_Listed + 1 + 2 + Requirements_All +
                                2 + Text_Checksum("R1") + Text_Checksum("R2") +
                                Text_Checksum("Tech_Level(\"Ion Drives\") >= 2") +
                                Text_Checksum("true");
  EXPECT_EQ(requirements.Get_Checksum(), expected);
  // The argument 3 asks for three requirement slots. The list has two, so the text ends with an
  // empty name and an empty formula, ";;".
  EXPECT_EQ(requirements.Get_Text(3),
            "And;;List;1, 2;And;;R1;Tech_Level(\"Ion Drives\") >= 2;R2;true;;;");
  std::string name;
  EXPECT_TRUE(requirements.Get_Required_Tech_Area(1, name));
  // The area name comes back in lower case, although the formula spells it "Ion Drives".
  // Requirement 2 names no area and 3 does not exist, so both give false.
  EXPECT_EQ(name, "ion drives");
  EXPECT_FALSE(requirements.Get_Required_Tech_Area(2, name));
  EXPECT_FALSE(requirements.Get_Required_Tech_Area(3, name));
  TRequirements& listed = Read({"Tech_Level(\"Armour\")", "true"}, "2");
  EXPECT_FALSE(listed.Get_Required_Tech_Area(1, name)) << "not in the availability list";
}

}  // namespace
