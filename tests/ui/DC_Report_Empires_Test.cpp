// The empire, race and alliance reports over a small shipped game, drawn
// through a recording painter: the names fetched at each draw, an empire
// with no known technologies, a race cell that opens nothing, and an
// alliance of three members whose blocks each show that member's banner
// row and its own technologies.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Alliance.h"
#include "ui/reports/DC_Report_Empire.h"
#include "ui/reports/DC_Report_Race.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

namespace {

namespace RR = Report_Recording;
using Empire_Lines = std::vector<std::string>;

// Builds the record expected of the painter for right-aligned text. The start is the right edge
// less one Char_Width per character, so a three-character name ending at 483 starts at 483 - 3 *
// Char_Width. An empty text gives a record that ends in a space, which the first test relies on to
// drop it.
std::string Empire_Right(const std::string& text, int right, int y, int height = 0) {
  return "38 " + std::to_string(height) + " font " +
         std::to_string(right - RR::Char_Width * int(text.size())) + " " + std::to_string(y) + " " +
         text;
}

class Report_Empires : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the bodies may use
    // Empire_List without asking whether a game exists.
    ASSERT_TRUE(New_Shipped_Game(29, 3, 0));
    Current_Empire_Number = 1;
  }
  template <typename T>
  std::unique_ptr<T> Panel() {
    auto panel = std::make_unique<T>(nullptr, nullptr, nullptr);
    panel->Set_Name_And_Position("Dlg Report", 0, 0);
    return panel;
  }
  // Clears the recorder before drawing, so the result holds this draw alone and not lines left by
  // an earlier draw or a directly called draw handler.
  Empire_Lines Drawn(TDC_Report_Simple& panel) {
    recording.lines.clear();
    panel.Draw_Control();
    return recording.lines;
  }
  // Empire 1 believes empire n to have reached tech area a at level
  // levels[a - 1].
  static void Believe(int n, std::vector<std::uint16_t> levels) {
    // The entry is appended without a search for one about the same empire. Tests that depend on
    // exactly what empire 1 knows clear Entries first.
    TKnown_Empire entry;
    entry.Known_Empire_Id = std::uint16_t(n);
    entry.Tech_Estimates = std::move(levels);
    Empire_List->Get_Empire(1)->Get_Knowledge().Entries.push_back(entry);
  }
  // Lives as long as the fixture and gathers lines until they are cleared, which is why the tests
  // clear it just before the draw they examine.
  RR::Scope recording;
};

TEST_F(Report_Empires, AnEmpireShowsItsNamesAsTheyAreAtEachDraw) {
  TEmpire* empire = Empire_List->Get_Empire(2);
  ASSERT_NE(empire, nullptr);
  // With no knowledge entries left, the zero technologies expected below follow from what the
  // viewer knows, not from what empire 2 has researched.
  Empire_List->Get_Empire(1)->Get_Knowledge().Entries.clear();
  auto panel = Panel<TDC_Report_Empire>();
  panel->Show_Item(1, 1, 0, 0, 0, 2, 0);
  EXPECT_EQ(panel->Technologies_List().Get_Item_Count(), 0) << "nothing known of empire 2";
  EXPECT_EQ(panel->Races_List().f_grid.size(), 1u);
  EXPECT_EQ(panel->History_Edit().f_text, empire->Description);
  EXPECT_FALSE(panel->History_Edit().Can_Take_Focus());
  // Captures by reference and reads the empire again at each call, so the same lambda gives the
  // old names before the renaming and the new ones after it. The three rows are 24 pixels apart:
  // 7, 31 and 55.
  const auto expected = [&] {
    return Empire_Lines{Empire_Right(empire->Get_Empire_Full_Name(), 483, 7),
                        Empire_Right(empire->Get_Emperor_Full_Name(), 483, 31),
                        Empire_Right(empire->Get_Government_Name(), 483, 55)};
  };
  Empire_Lines before = expected();
  // A name that is empty leaves no drawn line, while Empire_Right still makes one such as "38 0
  // font 483 7 ". Its trailing space marks it for removal.
  std::erase_if(before, [](const std::string& line) { return line.ends_with(" "); });
  EXPECT_EQ(Drawn(*panel), before);
  // The names change after Show_Item and the panel is not shown again, so the second draw matches
  // only if the names are read while drawing.
  empire->Set_Empire_Name("Tessaline", "Concord");
  empire->Set_Emperor_Name("Ouvra", "Speaker");
  Empire_Lines after = expected();
  std::erase_if(after, [](const std::string& line) { return line.ends_with(" "); });
  EXPECT_EQ(Drawn(*panel), after);
  // Without a real difference between the two lists, a panel that kept its first names would pass
  // the check above.
  EXPECT_NE(before, after);
}

TEST_F(Report_Empires, AnEmpireListsTheTechnologiesTheViewerKnowsAndEmptyCellsOpenNothing) {
  // Area 2 stands at level 0 and gets no row, so three estimates give two rows: area 1 with key
  // "3", then area 3.
  Believe(2, {3, 0, 1});
  auto panel = Panel<TDC_Report_Empire>();
  panel->Show_Item(1, 1, 0, 0, 0, 2, 0);
  TDC_List& list = panel->Technologies_List();
  ASSERT_EQ(list.Get_Item_Count(), 2);
  EXPECT_EQ(list.Get_Item_Text(1), Get_Tech_Area(1)->Name);
  EXPECT_EQ(list.Get_Item_Key(1), "3");
  // Rows are numbered from 1 by their place in the list, not by tech area, so row 2 holds area 3.
  EXPECT_EQ(list.Get_Item_Text(2), Get_Tech_Area(3)->Name);
  recording.lines.clear();
  // Calls the row's draw handler directly with left 30, top 300 and width 458. The name starts 4
  // inside the left edge, at 34. The value ends 4 inside the right edge, at 484, and its two
  // characters take 12, so it starts at 472.
  list.f_on_draw_item(list.f_name, 1, 30, 300, 458, 14, false, "Ion Drive", "12", false);
  EXPECT_EQ(recording.lines,
            (Empire_Lines{"32 0 font 34 300 Ion Drive",
                          "32 0 font " + std::to_string(30 + 458 - 4 - 12) + " 300 12"}));
  panel->Race_Cell_Selected(0);
  EXPECT_EQ(panel->Nested_Frame(1), nullptr);
  // The same must hold when the selection arrives through the list's own callback, the route a
  // click takes, and not only through a direct call.
  panel->Races_List().f_on_cell_selected(panel->Races_List().f_name, 0, 2, 1, 1);
  EXPECT_EQ(panel->Nested_Frame(1), nullptr);
}

TEST_F(Report_Empires, ARaceShowsItsNamesAndTexts) {
  const TRace* race = Empire_List->Get_Empire(1)->Get_Race();
  ASSERT_NE(race, nullptr);
  auto panel = Panel<TDC_Report_Race>();
  // The race id goes in the fifth place here, whereas the empire report above takes its empire
  // number in the sixth.
  panel->Show_Item(1, 1, 0, 0, race->Id, 0);
  Empire_Lines expected;
  const std::array<std::string, 5> names{race->Name, race->Physical_Type_Text,
                                         race->Get_Physical_Type_Name(),
                                         race->Get_Atmosphere_Name(), race->Get_Society_Name()};
  // The row comes from the index i, so an empty name leaves its row blank and the later ones do
  // not move up. The rows lie at 7, 31, 55, 79 and 103.
  for (int i = 0; i < 5; ++i)
    if (!names[std::size_t(i)].empty())
      expected.push_back(Empire_Right(names[std::size_t(i)], 483, 7 + 24 * i));
  EXPECT_EQ(Drawn(*panel), expected);
  EXPECT_EQ(panel->Biology_Edit().f_text, race->Biology_Description);
  EXPECT_EQ(panel->Society_Edit().f_text, race->Society_Description);
  EXPECT_GE(panel->Abilities_List().Get_Item_Count(), 1);
}

TEST_F(Report_Empires, EachMemberBlockOfAnAllianceShowsThatMembersTechnologies) {
  // Leaves the two beliefs added next as the only ones, so the technology rows of members 2 and 3
  // can be written out exactly.
  Empire_List->Get_Empire(1)->Get_Knowledge().Entries.clear();
  Believe(2, {2});
  // Level 0 in area 1 must give no row, so member 3's block lists area 2 alone, with the value 4.
  Believe(3, {0, 4});
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  const int id = Alliance_List->Add_Alliance(founding);
  // Stops here if the alliance was not added, because the next line dereferences what the list
  // returns for this id.
  ASSERT_GE(id, 1);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  // Members join the alliance fetched from the list, not the local founding object. The order 1,
  // 2, 3 is also the order of the blocks expected below.
  for (const std::uint16_t member : {1, 2, 3}) alliance.Add_Member(member);
  auto panel = Panel<TDC_Report_Alliance>();
  panel->Show_Item(1, 1, 0, 0, 0, id, 0);

  // (text, key) of every row; technology rows as (name, value).
  std::vector<std::pair<std::string, std::string>> rows, expected;
  TDC_List& list = panel->Members_List();
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
    // Key "3" marks a technology row. Its name and value are taken from what it draws, while rows
    // of other kinds are compared by their stored text and key.
    if (list.Get_Item_Key(n) != "3") {
      rows.emplace_back(list.Get_Item_Text(n), list.Get_Item_Key(n));
      continue;
    }
    recording.lines.clear();
    panel->Draw_Member_Row(0, 0, list.Get_Item_Text(n), "3");
    ASSERT_EQ(recording.lines.size(), 2u);
    // Takes the text off the end of a record such as "32 0 font 34 0 Name". The search starts at
    // index 5, past the " 0 " of the font height, so it finds the y coordinate, which is 0 because
    // the row is drawn at y 0. Another y would break this.
    rows.emplace_back(recording.lines[0].substr(recording.lines[0].find(" 0 ", 5) + 3),
                      recording.lines[1].substr(recording.lines[1].find(" 0 ", 5) + 3));
  }
  // Indexed by member number less one. The first is empty because empire 1 is the viewer, whose
  // rows come from its own research in the loop below.
  const std::array<std::vector<std::pair<std::string, std::string>>, 3> techs{
      {{}, {{Get_Tech_Area(1)->Name, "2"}}, {{Get_Tech_Area(2)->Name, "4"}}}};
  for (int m = 1; m <= 3; ++m) {
    const TEmpire& member = *Empire_List->Get_Empire(m);
    // The banner row stores only the empire's number, under key "1". The full name is put in when
    // the row is drawn, as the check at the end of this test shows.
    expected.emplace_back(std::to_string(m), "1");
    expected.emplace_back("", "0");
    expected.emplace_back(Main_Strings_Text(Sec::Global, 452), "2");
    expected.emplace_back(member.Get_Race()->Name, "0");
    expected.emplace_back("", "0");
    expected.emplace_back(Main_Strings_Text(Sec::Global, 453), "2");
    // The viewer's own block shows its actual levels, leaving out areas at 0. The other members
    // show what empire 1 believes of them.
    if (m == 1) {
      for (int a = 1; a <= Tech_Area_Count; ++a)
        if (const std::uint16_t level = member.Get_Research().Get_Tech_Level(a); level > 0)
          expected.emplace_back(Get_Tech_Area(a)->Name, std::to_string(level));
    }
    for (const auto& tech : techs[std::size_t(m - 1)]) expected.push_back(tech);
    expected.emplace_back("", "0");
    expected.emplace_back(Main_Strings_Text(Sec::Global, 454), "2");
    expected.emplace_back(member.Description, "0");
    expected.emplace_back("", "0");
    // Each block ends in two blank rows, the last member's included, so the row count must match
    // there too.
    expected.emplace_back("", "0");
  }
  EXPECT_EQ(rows, expected);

  recording.lines.clear();
  // Draws the banner of member 2 at (10, 20). The text "2" is resolved to that empire's full name,
  // placed 50 to the right and 4 down, at (60, 24).
  panel->Draw_Member_Row(10, 20, "2", "1");
  EXPECT_EQ(recording.lines, (Empire_Lines{"32 0 font 60 24 " +
                                           Empire_List->Get_Empire(2)->Get_Empire_Full_Name()}));
  const std::string count = "3";
  // These three lines are recorded with Own_Height where the empire report has 0. The last one is
  // the number of members.
  EXPECT_EQ(Drawn(*panel), (Empire_Lines{Empire_Right("Amber Compact", 483, 7, RR::Own_Height),
                                         Empire_Right(Tenths_To_Text(alliance.Get_Founding_Date()),
                                                      483, 31, RR::Own_Height),
                                         Empire_Right(count, 483, 55, RR::Own_Height)}));
}

}  // namespace
