// The rule-object reports (cultural and intelligence achievements, damage
// types, experience types, governments, societies and tech areas) over a
// small shipped game, drawn through a recording painter: the texts each
// draws, the level 0 shown, the next level's cost past the last level, the
// thirteen experience rows, a damage list without tables, and the help
// regions of the requirement headers.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Achievement.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Damage_Type.h"
#include "ui/reports/DC_Report_Experience_Type.h"
#include "ui/reports/DC_Report_Government_Type.h"
#include "ui/reports/DC_Report_TechArea.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

namespace RR = Report_Recording;
using Rule_Lines = std::vector<std::string>;

// Builds a text line as the recorder writes it: font number, 0, the word "font" in the place of a
// colour, x, y and the text. "Cargo" at 10, 7 becomes "38 0 font 10 7 Cargo".
std::string Rule_Line(const std::string& text, int x, int y, int font = 38) {
  return std::to_string(font) + " 0 font " + std::to_string(x) + " " + std::to_string(y) + " " +
         text;
}
// The recorder gives every character the same width, so a right-aligned text starts at its right
// edge less Char_Width for each character. "12" ending at 265 starts two widths before it.
std::string Rule_Right(const std::string& text, int right, int y) {
  return Rule_Line(text, right - RR::Char_Width * int(text.size()), y);
}
// Same idea for a wrapped text, recorded with its box. A text at 10, 55 in a box of 474 by 78
// becomes "box 9 -9 10 55 474x78/14" followed by the text.
std::string Rule_Box(const std::string& text, int x, int y, int width, int height) {
  return "box 9 -9 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
         "x" + std::to_string(height) + "/14 " + text;
}

class Report_Rule_Objects : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2, 0));
    Current_Empire_Number = 1;
  }
  // Builds any of the report panels without a parent and puts it at 0, 0, so that the coordinates
  // expected in the tests are the panel's own.
  template <typename T>
  std::unique_ptr<T> Panel() {
    auto panel = std::make_unique<T>(nullptr, nullptr, nullptr);
    panel->Set_Name_And_Position("Dlg Report", 0, 0);
    return panel;
  }
  Rule_Lines Drawn(TDC_Report_Simple& panel) {
    // Drops what was recorded earlier, so the result holds the lines of this one drawing and can
    // be compared as a whole.
    recording.lines.clear();
    panel.Draw_Control();
    return recording.lines;
  }
  // The help region of the entry; a region of entry 0 when there is none.
  static THelp_Area_Region_Rec Region(const TDisplay_Class& panel, std::int32_t entry) {
    // Regions are numbered from 1, and only those of Kind 1 count. When nothing matches, the empty
    // region makes a check for a position other than 0 fail instead of reading a stray slot.
    for (std::int32_t i = 1; i <= panel.f_help_region_count; ++i)
      if (panel.f_help_regions[std::size_t(i)].Index == entry &&
          panel.f_help_regions[std::size_t(i)].Kind == 1)
        return panel.f_help_regions[std::size_t(i)];
    return {};
  }
  // A member of the fixture, so it is in place before a test builds its first panel and stays
  // until the panels made in the test are gone.
  RR::Scope recording;
};

TEST_F(Report_Rule_Objects, AnAchievementAtLevelZeroShowsTheZero) {
  struct Case {
    const char* name;
    // Held through the common base, since both achievement reports are shown and checked in the
    // same way.
    std::unique_ptr<TDC_Report_Achievement> panel;
    const TAchievement* record;
    std::int32_t section;
  };
  // Filled with push_back because a Case owns its panel and can only be moved; an initialiser list
  // would have to copy it.
  std::vector<Case> cases;
  cases.push_back(
      {"cultural", Panel<TDC_Report_Cultural_Achievement>(), Get_Cultural_Achievement(1), 70});
  cases.push_back({"intelligence", Panel<TDC_Report_Intelligence_Achievement>(),
                   Get_Intelligence_Achievement(1), 112});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.record, nullptr);
    // The last two arguments are the id, 1, and the level, 0. The level must appear as "0" and
    // must not be left blank.
    c.panel->Show_Item(1, 1, 0, 0, 1, 0);
    EXPECT_EQ(Drawn(*c.panel),
              (Rule_Lines{Rule_Line(c.record->Name, 112, 7), Rule_Right("0", 483, 7),
                          Rule_Box(c.record->Description, 10, 55, 474, 78)}));
    EXPECT_EQ(Region(*c.panel, 3).Left, 397);
    EXPECT_EQ(Region(*c.panel, 6).Top, 302);
    // The two reports share one layout, but each takes its help from a section of its own.
    EXPECT_EQ(Region(*c.panel, 6).Section, c.section);
    EXPECT_GE(c.panel->Abilities_List().Get_Item_Count(), 1);
  }
}

TEST_F(Report_Rule_Objects, AnIdThatNamesNothingDrawsNoText) {
  auto achievement = Panel<TDC_Report_Cultural_Achievement>();
  // The first id past the end of the table, with a level that would otherwise be drawn.
  achievement->Show_Item(1, 1, 0, 0, Cultural_Achievement_Count + 1, 2);
  EXPECT_TRUE(Drawn(*achievement).empty());
  auto area = Panel<TDC_Report_TechArea>();
  // The other end: id 0 names no tech area, so level 1 must not be drawn and no benefits may be
  // listed.
  area->Show_Item(1, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(Drawn(*area).empty());
  EXPECT_EQ(area->Benefits_List().Get_Item_Count(), 0);
}

TEST_F(Report_Rule_Objects, ATechAreaAtItsLastLevelShowsTheNextLevelsCost) {
  const TTech_Area* area = Get_Tech_Area(1);
  ASSERT_NE(area, nullptr);
  const std::uint16_t last = area->Highest_Level;
  // Asks for the cost one step beyond the highest level. It is still above 0, so the panel has a
  // price to show even when nothing is left to research.
  const double cost = Empire_List->Get_Empire(1)->Get_Research().Get_Level_Cost(1, last + 1);
  EXPECT_GT(cost, 0);
  auto panel = Panel<TDC_Report_TechArea>();
  panel->Show_Item(1, 1, 0, 0, 0, 1, last);
  // The order matters as well: name, group, level, cost, description. The level ends at 265 and
  // the cost at 484, and their starts depend on the length of the text.
  EXPECT_EQ(Drawn(*panel),
            (Rule_Lines{Rule_Line(area->Name, 107, 7), Rule_Line(area->Group, 107, 31),
                        Rule_Right(std::to_string(last), 265, 55),
                        Rule_Right(Real_To_Short_Text(cost), 484, 55),
                        Rule_Box(area->Description, 10, 79, 474, 54)}));
  EXPECT_EQ(panel->Benefits_List().f_name, "TDC_Report_TechArea.Expected Benefits List");
  EXPECT_EQ(Region(*panel, 5).Left, 269);
}

TEST_F(Report_Rule_Objects, TheExperienceListHasThirteenRowsWhateverTheRecordHolds) {
  TShip_Experience_Level* type = Ship_Experience->Get_Level(1);
  ASSERT_NE(type, nullptr);
  auto panel = Panel<TDC_Report_Experience_Type>();
  panel->Show_Item(1, 1, 0, 0, 1, 0);
  TDC_List& list = panel->Experience_List();
  ASSERT_EQ(list.Get_Item_Count(), 13);
  // The items are just their own numbers, "1" to "13". The visible text comes from the draw
  // handler called further down.
  for (int n = 1; n <= 13; ++n) {
    EXPECT_EQ(list.Get_Item_Text(n), std::to_string(n));
    EXPECT_EQ(list.Get_Item_Height(n), 16);
  }
  EXPECT_EQ(Drawn(*panel), (Rule_Lines{Rule_Line(type->Name, 64, 7),
                                       Rule_Box(type->Second_Text, 10, 31, 474, 102)}));
  recording.lines.clear();
  // Draws row 13 through the list's own handler, at left 30 and top 200 in a row 458 wide and 16
  // high. The name then starts at 30 + 19 = 49 and the value at 30 + 404 = 434.
  list.f_on_draw_item(list.f_name, 13, 30, 200, 458, 16, false, "13", "", false);
  EXPECT_EQ(
      recording.lines,
      (Rule_Lines{Rule_Line(Experience_Effect_Name(13), 49, 200, 5),
                  Rule_Line(Real_To_Text_2_Decimals(float(type->Gain_Factors[13])), 434, 200, 5)}));
  EXPECT_FALSE(Experience_Effect_Name(13).empty());
  // Thirteen is the last effect with a name, which is the limit the number of rows rests on.
  EXPECT_TRUE(Experience_Effect_Name(14).empty());
  // At least two entries for every crew level, so the bound grows with the record instead of being
  // a fixed number.
  EXPECT_GE(panel->Abilities_List().Get_Item_Count(), 2 * type->Crew_Level_Count);
  EXPECT_EQ(panel->Abilities_List().f_top, 332);
}

TEST_F(Report_Rule_Objects, ADamageTypeWithoutTablesHasAnEmptyDamageList) {
  TDamage_Type* type = Get_Damage_Type(1);
  ASSERT_NE(type, nullptr);
  auto panel = Panel<TDC_Report_Damage_Type>();
  std::vector<TDamage_Effect_Entry> effects;
  std::vector<TDamage_Level_Entry> shields, armour;
  std::swap(effects, type->Effects);
  std::swap(shields, type->Shield_Entries);
  std::swap(armour, type->Armor_Entries);
  panel->Show_Item(1, 1, 0, 0, 1, 0);
  // The record belongs to the loaded game data, so it is restored at once, before any check. The
  // damage list was already filled by Show_Item and does not change any more.
  std::swap(effects, type->Effects);
  std::swap(shields, type->Shield_Entries);
  std::swap(armour, type->Armor_Entries);
  EXPECT_EQ(panel->Damage_List().Get_Item_Count(), 0);
  // Name and description do not depend on the tables and must be drawn as usual.
  EXPECT_EQ(Drawn(*panel), (Rule_Lines{Rule_Line(type->Name, 112, 7),
                                       Rule_Box(type->Description, 10, 55, 474, 83)}));
  EXPECT_EQ(panel->Abilities_List().f_top, 333);
  EXPECT_EQ(panel->Requirements_List().f_top, 499);
  EXPECT_EQ(Region(*panel, 6).Top, 472);

  // One effect, one shield entry and no armour. The effect value 2.5 must come out as "2.50", the
  // first shield number 10 as "10.00".
  std::vector<TDamage_Effect_Entry> one_effect{{1, 2.5f}};
  std::vector<TDamage_Level_Entry> one_shield{{1, 10, 50}}, no_armour;
  std::swap(one_effect, type->Effects);
  std::swap(one_shield, type->Shield_Entries);
  std::swap(no_armour, type->Armor_Entries);
  // Shows the same item on the same panel again, so the list has to be built anew from the changed
  // tables.
  panel->Show_Item(1, 1, 0, 0, 1, 0);
  std::swap(one_effect, type->Effects);
  std::swap(one_shield, type->Shield_Entries);
  std::swap(no_armour, type->Armor_Entries);
  const TDC_Bullet_Header_List& list = panel->Damage_List();
  // The rows are header, effect, gap, header and then two rows for the single shield entry: 1 + 1
  // + 1 + 1 + 2 = 6. Armour has no entries and so adds neither a gap nor a header.
  ASSERT_EQ(list.Get_Item_Count(), 6) << "two headers, one effect, the gap, two shield rows";
  EXPECT_EQ(list.Get_Item_Text(1), Main_Strings_Text(Sec::DC_Report_Damage_Type, 4));
  EXPECT_EQ(list.Get_Item_Text(2), Damage_Effect_Kind_Name(1) + " " +
                                       Main_Strings_Text(Sec::DC_Report_Damage_Type, 5) + " 2.50");
  // Item 3 is the gap, so the shield header is found at 4 and its first row at 5.
  EXPECT_EQ(list.Get_Item_Text(4), Main_Strings_Text(Sec::DC_Report_Damage_Type, 6));
  const std::string shield_name = Shield_And_Armor_Levels->Get_Shield_Level_Name(1);
  EXPECT_EQ(list.Get_Item_Text(5),
            shield_name + " " + Main_Strings_Text(Sec::DC_Report_Damage_Type, 7) + " 10.00");
}

TEST_F(Report_Rule_Objects, RequirementHeadersOfGovernmentSocietyAndExperienceLieAt305) {
  auto government = Panel<TDC_Report_Government_Type>();
  auto society = Panel<TDC_Report_Society_Type>();
  auto experience = Panel<TDC_Report_Experience_Type>();
  struct Case {
    const char* name;
    TDC_Report_Simple* panel;
    std::int32_t list_top;
  };
  for (const Case& c :
       {Case{"government", government.get(), 332}, Case{"society", society.get(), 329},
        Case{"experience", experience.get(), 332}}) {
    SCOPED_TRACE(c.name);
    // Read before any item is shown: the header regions are there as soon as the panel has been
    // built and placed.
    EXPECT_EQ(Region(*c.panel, 5).Top, 305);
    EXPECT_EQ(Region(*c.panel, 5).Height, 23);
    EXPECT_EQ(Region(*c.panel, 4).Top, 140);
  }
  EXPECT_EQ(government->Requirements_List().f_top, 332);
  EXPECT_EQ(society->Requirements_List().f_top, 329);
  const TGovernment_Type* record = Get_Government_Type(1);
  ASSERT_NE(record, nullptr);
  government->Show_Item(1, 1, 0, 0, 0, 1, 0);
  EXPECT_EQ(Drawn(*government), (Rule_Lines{Rule_Line(record->Name, 64, 7),
                                            Rule_Box(record->Description, 10, 31, 474, 102)}));
  EXPECT_GE(government->Abilities_List().Get_Item_Count(), 1);
}

TEST_F(Report_Rule_Objects, TheContainerRoutesTheRuleObjectKindsToTheirPanels) {
  // One container serves all the kinds in turn, so each request also has to replace the panel left
  // by the one before.
  TDC_Report_Container container(nullptr, nullptr, nullptr);
  struct Case {
    std::uint8_t kind;
    TReport_Panel_Class panel_class;
  };
  using P = TReport_Panel_Class;
  for (const Case& c :
       {Case{4, P::Tech_Area}, Case{5, P::Cultural_Achievement}, Case{6, P::Damage_Type},
        Case{8, P::Government_Type}, Case{10, P::Society_Type}, Case{24, P::Experience_Type},
        Case{40, P::Intelligence_Achievement}}) {
    SCOPED_TRACE(int(c.kind));
    // A fresh request for every kind, so that no field is carried over. Id 1 is used for all of
    // them.
    TReport_Request request;
    request.Viewing_Empire = 1;
    request.Report_Kind = c.kind;
    request.Object_Id = 1;
    container.Show_Report(request);
    EXPECT_EQ(container.Panel_Class(), c.panel_class);
    ASSERT_NE(container.Panel(), nullptr);
  }
}

}  // namespace
