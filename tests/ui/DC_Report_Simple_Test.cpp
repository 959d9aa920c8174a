// What the simple report panels share: the two standard lists (names,
// places, settings, help), requirement texts without empty rows, the one
// line for an item without abilities, the lists following the panel, and
// the drawing helpers' alignment and description rule.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Simple.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

// Opens the base class's protected helpers to the tests and draws one text of each kind. The last
// three constructor numbers come back in the list checks: 74 as both lists' help section, 10 and
// 11 as the help index of the abilities and the requirements.
struct Probe_Simple_Panel : TDC_Report_Simple {
  Probe_Simple_Panel()
      : TDC_Report_Simple(nullptr, "TDC_Report_Probe", nullptr, nullptr, 74, 10, 11) {}
  std::string Get_Background_File() override { return std::string(); }
  void Draw_Contents() override {
    Draw_Text_At(title, 197, 7);
    // The x given here is the text's right edge, unlike the title's, which is its left edge.
    Draw_Text_Right(value, 483, 31, 0x123456);
    Draw_Description(description);
  }
  using TDC_Report_Simple::Fill_Abilities;
  using TDC_Report_Simple::Fill_Requirements;
  using TDC_Report_Simple::Prepare_Text;
  using TDC_Report_Simple::Prepare_Wrapped_Text;
  TReport_Text title, value, description;
};

using Report_Simple = TShipped_Game_Test;

TEST_F(Report_Simple, TheStandardListsAndWhatTheyAreFilledWith) {
  ASSERT_TRUE(New_Shipped_Game(17, 2, 0));
  Probe_Simple_Panel panel;
  // The panel is moved after its lists exist, so their expected places prove that they follow it:
  // 100 + 4 = 104 across, and 217 and 379 down.
  panel.Set_Name_And_Position("Dlg Report Probe", 100, 50);
  const TDC_Bullet_Header_List& abilities = panel.Abilities_List();
  const TDC_Bullet_List& requirements = panel.Requirements_List();
  EXPECT_EQ(abilities.f_name, "TDC_Report_Probe.Abilities List");
  EXPECT_EQ(requirements.f_name, "TDC_Report_Probe.Requirements List");
  for (const TDC_List* list :
       {static_cast<const TDC_List*>(&abilities), static_cast<const TDC_List*>(&requirements)}) {
    SCOPED_TRACE(list->f_name);
    EXPECT_EQ(list->f_left, 104) << "placed again with the panel";
    EXPECT_EQ(list->f_width, 484);
    EXPECT_EQ(list->f_height, 131);
    EXPECT_TRUE(list->f_transparent);
    EXPECT_FALSE(list->f_hover_highlight);
    EXPECT_EQ(list->f_text_offset_y, -2);
    EXPECT_EQ(list->f_parent, &panel);
    EXPECT_EQ(list->f_help_section, 74);
  }
  EXPECT_EQ(abilities.f_top, 50 + 167);
  EXPECT_EQ(requirements.f_top, 50 + 329);
  EXPECT_EQ(abilities.f_help_index, 10);
  EXPECT_EQ(requirements.f_help_index, 11);
  EXPECT_FALSE(abilities.f_show_selection);
  EXPECT_TRUE(requirements.f_show_selection);

  // Empty texts at the start, middle and end must all drop out without leaving gaps in the
  // numbering, so the second real text is item 2.
  panel.Fill_Requirements({"", "Needs Ion Drive II.", "", "Needs a gas giant.", ""});
  ASSERT_EQ(requirements.Get_Item_Count(), 2) << "empty texts leave no rows";
  EXPECT_EQ(requirements.Get_Item_Text(1), "Needs Ion Drive II.");
  panel.Fill_Requirements({});
  EXPECT_EQ(requirements.Get_Item_Count(), 0);

  TAbilities_Inherent record(Ability_Owner::Facility);
  // Filled twice with a record that holds no abilities: a fill that appended to the old rows would
  // leave two lines instead of one.
  panel.Fill_Abilities(&record, Ability_Owner::Facility, 1, 1);
  panel.Fill_Abilities(&record, Ability_Owner::Facility, 1, 1);
  ASSERT_EQ(abilities.Get_Item_Count(), 1) << "one line, filled afresh";
  EXPECT_EQ(abilities.Get_Item_Text(1), Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 12));
}

TEST(Report_Simple_Drawing, TextsArePreparedOnceAndDrawnAtTheirPlaces) {
  Report_Recording::Scope recording;
  Probe_Simple_Panel panel;
  panel.Set_Name_And_Position("Dlg Report Probe", 10, 20);
  // The text is wider than the 60 pixels allowed, so it is given the smaller height. The value
  // below names no width and keeps height 0.
  panel.title = panel.Prepare_Text("A name much too long for its room", 60);
  panel.value = panel.Prepare_Text("1,250");
  panel.description =
      panel.Prepare_Wrapped_Text("Said in a box.", TDC_Report_Simple::Description_Box);
  EXPECT_EQ(panel.title.Height, Report_Recording::Shrunk_Height);
  EXPECT_EQ(panel.value.Height, 0) << "not fitted: the font's own height";
  panel.Draw_Control();
  // Places are the panel's corner plus the offset. The title lands at 10 + 197 = 207 and 20 + 7 =
  // 27. The value ends at 10 + 483 = 493, and its five characters take 6 pixels each in the
  // recorder, so it starts at 463.
  EXPECT_EQ(recording.lines,
            (std::vector<std::string>{"38 -10 font 207 27 A name much too long for its room",
                                      "38 0 123456 463 51 1,250",
                                      "box 9 -9 152 121 342x30/14 Said in a box."}));
  // A description above 9 pixels stands a pixel higher.
  recording.lines.clear();
  // Blank texts draw nothing, which leaves the description's box as the single recorded line.
  panel.title = panel.value = TReport_Text{};
  // Font heights are negative, so -10 means 10 pixels and passes the limit of 9: the box moves
  // from 121 up to 120.
  panel.description.Height = -10;
  panel.Draw_Control();
  EXPECT_EQ(recording.lines,
            std::vector<std::string>{"box 9 -10 152 120 342x30/14 Said in a box."});
}

}  // namespace
