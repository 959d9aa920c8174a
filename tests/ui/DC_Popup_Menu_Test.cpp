// The pop-up menu through the routers: which rows can be chosen, the report
// before the marks move, the right-button release that opened it ignored
// for two timer ticks, dismissals, the group marks, and a menu with no
// callback doing nothing.
#include <gtest/gtest.h>

#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Clicks the rows and surroundings of a seven-row menu through its root control and records what
// the menu reports. A choice carries the row's id and value, a dismissal is a report with id 0,
// and a row that cannot be chosen produces no report at all. The fixture adds the rows before
// setting the bounds, since width and height are taken from the menu itself, and its callback also
// notes row 2's mark at that moment to show the order of events.
struct Choice {
  std::string name;
  std::int32_t id, value;
  bool radio_checked_then;  // the chosen radio row's mark when it was reported
};

struct Menu_Tree : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDC_Popup_Menu menu{nullptr, nullptr};
  std::vector<Choice> choices;
  static constexpr int Left = 100, Top = 200;

  Menu_Tree() {
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    // Each id is the value plus 10, which lets the tests check one from the other. Rows 1 and 2
    // share group 5, so marking one unmarks the other.
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, "First", 11, 1, 5, true);    // row 1
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, "Second", 12, 2, 5, false);  // row 2
    menu.Add_Item(TDC_Popup_Menu::Kind_Title, "Title", 13, 3, 0, false);   // row 3
    menu.Add_Item(TDC_Popup_Menu::Kind_Check, "Check", 14, 4, 0, false);   // row 4
    menu.Add_Item(TDC_Popup_Menu::Kind_Separator, "", 15, 5, 0, false);    // row 5
    menu.Add_Item(TDC_Popup_Menu::Kind_Text, "Text", 16, 6, 0, false);     // row 6
    menu.Add_Item_With_Right_Text(TDC_Popup_Menu::Kind_Command, "Go", 17, 7, 0, false, "F5");
    menu.Set_Name_And_Bounds("Orders Menu", Left, Top, menu.Get_Width(), menu.Get_Height(), false);
    menu.f_on_choose = [this](const std::string& n, std::int32_t id, std::int32_t value) {
      choices.push_back({n, id, value, menu.Item(2).checked});
    };
    menu.Set_Visible(true);
    root.Add_Child_Control(&menu);
  }
  // The middle of row n.
  static int Row_Y(int n) { return Top + 14 * n + 1; }
  void Click(int button, int x, int y) {
    root.MouseDown(button, 0, x, y);
    root.MouseUp(button, 0, x, y, false);
  }
};

TEST_F(Menu_Tree, OnlyRadioCheckAndCommandRowsReport) {
  struct Case {
    const char* what;
    int y;
    std::int32_t id;  // 0: nothing reported
  } cases[] = {{"the margin above row 1 counts as row 1", Top + 2, 11},
               {"row 2", Row_Y(2), 12},
               {"a title", Row_Y(3), 0},
               {"a check item", Row_Y(4), 14},
               {"a separator", Row_Y(5), 0},
               {"plain text", Row_Y(6), 0},
               {"a command", Row_Y(7), 17},
               {"the margin below the last row", Top + 14 * 7 + 12, 0}};
  // No timer tick runs before these clicks, so the wait after showing does not hold back a left
  // release.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choices.clear();
    Click(0, Left + 50, c.y);
    // An id of 0 here means no report, not a dismissal: titles, separators, plain text and the
    // lower margin lie inside the menu and are simply ignored.
    ASSERT_EQ(choices.size(), c.id ? 1u : 0u);
    if (c.id) {
      EXPECT_EQ(choices[0].name, "Orders Menu");
      EXPECT_EQ(choices[0].id, c.id);
      EXPECT_EQ(choices[0].value, c.id - 10);
    }
    EXPECT_TRUE(menu.f_visible) << "the menu never hides itself";
  }
}

TEST_F(Menu_Tree, ARadioRowIsReportedBeforeTheGroupsMarkMovesToIt) {
  Click(0, Left + 50, Row_Y(2));
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_FALSE(choices[0].radio_checked_then);
  EXPECT_TRUE(menu.Item(2).checked);
  EXPECT_FALSE(menu.Item(1).checked);
  Click(0, Left + 50, Row_Y(4));
  EXPECT_TRUE(menu.Item(4).checked) << "a check item flips";
  Click(0, Left + 50, Row_Y(4));
  EXPECT_FALSE(menu.Item(4).checked);
  // The second argument is a position within the group, not a row number. Group 5 has two members,
  // so position 3 clears both marks.
  menu.Check_Group_Item_At(5, 1);
  EXPECT_TRUE(menu.Item(1).checked);
  EXPECT_FALSE(menu.Item(2).checked);
  menu.Check_Group_Item_At(5, 3);
  EXPECT_FALSE(menu.Item(1).checked || menu.Item(2).checked) << "beyond the group: none";
}

TEST_F(Menu_Tree, ARightReleaseWithinTwoTicksOfShowingIsIgnored) {
  menu.Set_Visible(false);
  menu.Set_Visible(true);
  EXPECT_EQ(menu.f_open_countdown, 2);
  const int expected_after_ticks[] = {0, 0, 1};  // reports after 0, 1, 2 ticks
  for (int ticks = 0; ticks < 3; ++ticks) {
    SCOPED_TRACE(ticks);
    choices.clear();
    menu.Set_Visible(true);
    for (int t = 0; t < ticks; ++t) root.TimerFired(16);
    // Row 2 could be chosen with the left button, yet a right release on it is only ever a
    // dismissal, once two ticks have passed.
    Click(1, Left + 50, Row_Y(2));
    ASSERT_EQ(int(choices.size()), expected_after_ticks[ticks]);
    if (!choices.empty()) {
      EXPECT_EQ(choices[0].id, 0) << "a dismissal";
    }
  }
}

TEST_F(Menu_Tree, AnyReleaseOutsideDismissesAndNoCallbackDoesNothing) {
  // No tick is fired first, so a right release outside is reported at once, unlike one on a row.
  for (int button : {0, 1, 2}) {
    choices.clear();
    Click(button, Left - 5, Row_Y(1));
    ASSERT_EQ(choices.size(), 1u) << button;
    EXPECT_EQ(choices[0].id, 0);
    EXPECT_EQ(choices[0].value, 0);
  }
  menu.f_on_choose = nullptr;
  Click(0, Left + 50, Row_Y(4));
  Click(0, Left - 5, Row_Y(1));
  // Without a callback the check row does not even flip its mark.
  EXPECT_FALSE(menu.Item(4).checked);
}

}  // namespace
