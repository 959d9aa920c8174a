// The report panels' abilities lists: grouping by scope class under
// numbered headers, the heading of class 1, the one line for no abilities,
// and what is left out (empty texts, scopes 0 and past the last); the
// holder path over a stored ability list.
#include <gtest/gtest.h>

#include "Rules_Test_Support.h"
#include "core/Global_Names.h"
#include "rules/Abilities_Const.h"
#include "rules/Ability_Bullets.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Every line added, as kind letter, text and number: H header, I item, T
// top-level item.
struct Bullet_Line_Recorder : TAbility_Bullet_Lines {
  // All three callbacks write to this one vector, so a comparison also checks how headers and
  // items follow one another, not just their texts.
  std::vector<std::string> lines;
  void Add_Header(const std::string& text, std::int32_t group) override {
    lines.push_back("H" + std::to_string(group) + " " + text);
  }
  void Add_Bullet_Item(const std::string& text, std::int32_t n) override {
    lines.push_back("I" + std::to_string(n) + " " + text);
  }
  void Add_Top_Level_Item(const std::string& text, std::int32_t kind) override {
    lines.push_back("T" + std::to_string(kind) + " " + text);
  }
};

using Ability_Bullets = TAbility_Test;

TEST_F(Ability_Bullets, LinesGroupUnderOneHeaderPerScopeClassInClassOrder) {
  // The expected line comes from the string table. The assertion stops the test when that text is
  // missing, since the first case would then only compare a bare "T1 ".
  const std::string none = Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 12);
  ASSERT_FALSE(none.empty());
  // Takes a scope class, while the cases below give scopes: 3 falls in class 2, 7 in class 3, 12
  // in class 4, 15 and 18 in class 5. Scope 1 is class 1, whose header is the heading passed in.
  auto cls = [](int k) { return Get_Ability_Scope_Class_Name(k); };
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::uint8_t>> abilities;
    std::vector<std::string> expected;
  };
  // The number after H counts the headers shown, not the class, so class 5 can appear as H3. Item
  // numbers restart at 1 under each header and follow list order within a class: galaxy (18) stays
  // before wide (15). An empty list gives the T1 line, but a list holding only empty texts gives
  // nothing.
  const Case cases[] = {
      {"no abilities", {}, {"T1 " + none}},
      {"two own and one system-wide",
       {{"a", 1}, {"b", 2}, {"c", 12}},
       {"H1 Item", "I1 a", "I2 b", "H2 " + cls(4), "I1 c"}},
      {"classes in ascending order whatever the list order",
       {{"galaxy", 18}, {"own", 1}, {"near", 3}, {"wide", 15}},
       {"H1 Item", "I1 own", "H2 " + cls(2), "I1 near", "H3 " + cls(5), "I1 galaxy", "I2 wide"}},
      {"all texts empty: no header and no line", {{"", 1}, {"", 12}}, {}},
      {"scope 0 and past the last are not shown",
       {{"zero", 0}, {"far", 19}, {"x", 7}},
       {"H1 " + cls(3), "I1 x"}},
      {"an empty text among others leaves no gap in the numbers",
       {{"a", 1}, {"", 1}, {"b", 1}},
       {"H1 Item", "I1 a", "I2 b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> texts;
    TbyteList scopes;
    // The two lists run in parallel: entry i of scopes belongs to entry i of texts, so both must
    // grow together.
    for (const auto& [text, scope] : c.abilities) {
      texts.push_back(text);
      scopes.Add(scope);
    }
    Bullet_Line_Recorder list;
    Fill_Ability_Bullet_List(list, texts, scopes, "Item");
    EXPECT_EQ(list.lines, c.expected);
  }
}

TEST_F(Ability_Bullets, TheHeadingIsTheSourceKindsNameOrEmptyWithoutASource) {
  TAbilities_Inherent record(Ability_Owner::Facility);
  EXPECT_EQ(Ability_Bullets_Heading(Ability_Owner::Facility, {}), "");
  EXPECT_EQ(Ability_Bullets_Heading(Ability_Owner::Facility, &record),
            Item_Type_Name(Ability_Owner::Facility));
  // Without this check the comparison above would also pass if both sides were empty.
  EXPECT_FALSE(Item_Type_Name(Ability_Owner::Facility).empty());
}

TEST_F(Ability_Bullets, AHolderListsItsOwnDescribedAbilities) {
  Bullet_Line_Recorder nothing;
  Fill_Ability_Bullets_For_Holder(nullptr, nothing, 1, 0, 0, Ability_Owner::Facility, {});
  EXPECT_TRUE(nothing.lines.empty()) << "no holder, no lines";

  Create_Empires({1});
  TAbilities_Inherent record(Ability_Owner::Facility);
  Bullet_Line_Recorder empty;
  Fill_Ability_Bullets_For_Holder(&record, empty, 1, 0, 0, Ability_Owner::Facility, &record);
  EXPECT_EQ(empty.lines,
            std::vector<std::string>{"T1 " + Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 12)});

  // The second argument is the scope and the last the text shown, so scopes 1 and 12 end up under
  // the heading and under class 4.
  record.Add_Ability(Ability(52, 1, "3", "0", "Mines ore."));
  record.Add_Ability(Ability(53, 12, "2", "0", "Cheers the system."));
  Bullet_Line_Recorder list;
  Fill_Ability_Bullets_For_Holder(&record, list, 1, 0, 0, Ability_Owner::Facility, &record);
  const std::string heading = Item_Type_Name(Ability_Owner::Facility);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"H1 " + heading, "I1 Mines ore.",
                                                  "H2 " + Get_Ability_Scope_Class_Name(4),
                                                  "I1 Cheers the system."}));
}

}  // namespace
