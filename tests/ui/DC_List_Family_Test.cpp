// The lists built on the scrolling list, through the control tree without a
// display: option groups and their radio rules, selections and amounts,
// header lists and moved lines, the picture grid (also with no columns),
// and the lines of alliance rules and treaties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_TreatyElements.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace DC_List_Family_Test {

// The list covers x 100 to 500 and y 50 to 450, well inside the root window, so the clicks below
// fall within both.
constexpr int L = 100, T = 50, W = 400, H = 400;

struct Family_Tree : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};

  Family_Tree() {
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
  }
  // The tree gets the address of a list that the test holds as a local variable. Lists placed one
  // after another in a test share the same bounds, so clicks belong before the next list is
  // placed.
  void Place(TDC_List& list) {
    list.Set_Name_And_Bounds("Family List", L, T, W, H);
    list.Set_Visible(true);
    root.Add_Child_Control(&list);
  }
  // A press and release at (x, y) after a drawing pass with the mouse there,
  // as a frame finds it, and a move that reaches the list's callbacks.
  void Click(TDC_List& list, int button, int x, int y, std::uint8_t shift = 0) {
    // The hover fields are set by hand because the list is drawn directly here, not through the
    // window. Drawing comes before the move and the press, so the list has already dealt with the
    // mouse position when the button goes down.
    list.f_hovered = true;
    list.f_hover_x = x;
    list.f_hover_y = y;
    list.Draw_Control();
    root.MouseMove(shift, x, y);
    root.MouseDown(button, shift, x, y);
    root.MouseUp(button, shift, x, y, false);
  }
  static int Row_Y(TDC_List& list, int item) {
    int top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(item, top, bottom, line);
    // Five pixels below the top is inside even the lowest line used here, a spacer of 14.
    return top + 5;
  }
};

TEST_F(Family_Tree, OptionGroupsSpacersAndTheRadioRules) {
  TDC_Option_List options(nullptr, nullptr);
  Place(options);
  std::vector<std::string> changes;
  options.f_on_option_changed = [&](const std::string&, int g, int o, int state) {
    // Each report becomes "group/option=state", so switching on option 22 of group 2 reads
    // "2/22=1".
    changes.push_back(std::to_string(g) + "/" + std::to_string(o) + "=" + std::to_string(state));
  };
  // The last argument sets how the group behaves: with 1 its options toggle independently, with 2
  // they form a radio group in which setting one clears the others.
  options.Add_Group_Header("Sound", 1, 1);
  options.Add_Option("Music", "", 11, true);
  options.Add_Option("Effects", "Short sounds for clicks and alerts.", 12, false);
  options.Add_Group_Header("Speed", 2, 2);
  options.Add_Option("Slow", "", 21, false);
  options.Add_Option("Fast", "", 22, true);
  options.Add_Group_Header("Detail", 3, 2);
  options.Add_Option("Low", "", 31, true);
  // Items: header, Music, Effects, description, spacer, header, Slow, Fast,
  // spacer, header, Low.
  ASSERT_EQ(options.Get_Item_Count(), 11);
  EXPECT_EQ(options.Get_Item_Text(1), "Sound") << "the first header has no spacer before it";
  for (int spacer : {5, 9}) {
    EXPECT_EQ(options.Get_Item_Text(spacer), "");
    EXPECT_EQ(options.Get_Item_Height(spacer), 26);
    // Group key 0 keeps a spacer out of all three groups, whose keys start at 1.
    EXPECT_EQ(options.Record(spacer).Group_Key, 0);
  }

  const int x = L + 40;
  struct Step {
    int button, item;
    bool fast, slow, music;
    const char* change;
  };
  const Step steps[] = {
      {0, 8, true, false, true, "2/22=1"},   // the set radio option stays set
      {0, 7, false, true, true, "2/21=1"},   // another clears it
      {1, 2, false, true, false, "1/11=0"},  // a right click toggles
      {2, 2, false, true, true, "1/11=1"},   // and so does the middle button
      {0, 4, false, true, true, nullptr},    // a description line is no option
  };
  for (const Step& s : steps) {
    // The reports are emptied before each click, so a step is compared with its own report alone;
    // a null change means that no report may come.
    changes.clear();
    Click(options, s.button, x, Row_Y(options, s.item));
    SCOPED_TRACE(s.item);
    EXPECT_EQ(options.Option_Is_Checked(2, 22), s.fast);
    EXPECT_EQ(options.Option_Is_Checked(2, 21), s.slow);
    EXPECT_EQ(options.Option_Is_Checked(1, 11), s.music);
    EXPECT_EQ(changes, s.change ? std::vector<std::string>{s.change} : std::vector<std::string>{});
  }
  // Slow is the set option at this point. Switching it off does not fall back to Fast, so the
  // group has no choice and reads 0.
  options.Set_Option_Checked(2, 21, false);
  EXPECT_EQ(options.Get_Checked_Option(2), 0) << "switching a radio option off clears its group";
  EXPECT_FALSE(options.Option_Is_Checked(2, 22));
  options.Set_Option_Checked(2, 22, true);
  EXPECT_EQ(options.Get_Checked_Option(2), 22);
  const int before = options.Get_Checked_Count();
  // Option 0 of a group is its header. Ticking it raises the count by one but neither clears Low
  // nor becomes the group's checked option, which stays 31.
  options.Set_Option_Checked(3, 0, true);
  EXPECT_EQ(options.Get_Checked_Count(), before + 1) << "the header record counts";
  EXPECT_EQ(options.Get_Checked_Option(3), 31);
  options.Set_Option_Enabled(1, 11, false);
  changes.clear();
  Click(options, 0, x, Row_Y(options, 2));
  EXPECT_TRUE(changes.empty()) << "a disabled option ignores clicks";
  // This click is on Effects, which is enabled and still off, so the position near the right edge
  // is what stops the toggle.
  Click(options, 0, L + W - 10, Row_Y(options, 3));
  EXPECT_FALSE(options.Option_Is_Checked(1, 12)) << "the scroll column never toggles";
}

TEST_F(Family_Tree, OptionSelectionHeadersKeepTheirOptions) {
  TDC_Option_Selection_List list(nullptr, nullptr);
  Place(list);
  // The final true starts the header ticked, so the first click unticks it.
  list.Add_Group_Header("Reports", 1, 1, true);
  list.Add_Option("Battles", "", 11, true);
  list.Add_Option("Trade", "", 12, false);
  Click(list, 0, L + 10, Row_Y(list, 1));
  EXPECT_FALSE(list.Group_Is_Checked(1));
  EXPECT_TRUE(list.Option_Is_Checked(1, 11)) << "unticking a header leaves its options";
  Click(list, 1, L + 70, Row_Y(list, 3));
  EXPECT_TRUE(list.Option_Is_Checked(1, 12));
}

TEST_F(Family_Tree, SelectionsAndAmountsWithinTheirBounds) {
  TDC_Selection_List list(nullptr, nullptr);
  Place(list);
  std::vector<int> chosen, doubles;
  list.f_on_selection_changed = [&](const std::string&, int value) { chosen.push_back(value); };
  list.f_on_double_click = [&](const std::string&, int i, const std::string&, const std::string&) {
    doubles.push_back(i);
  };
  EXPECT_EQ(list.Get_Selected_Value(), 0);
  list.Add_Header("Cargo");
  list.Add_Amount_Item("Troops", "t", 5, false, 3);
  // Starting 4 below the maximum leaves room for one step of 1, after which a step of 10 must be
  // cut off at the limit.
  list.Add_Amount_Item("Minerals", "m", 6, false, TDC_Selection_List::Max_Amount - 4);
  // Colonists starts out selected, which is why the selected value reads 7 before any line has
  // been chosen by a click.
  list.Add_Item_With_Description("Colonists", "Settlers for a new world.", 7, true);
  // Part 2 is the minus button and part 3 the plus button; five pixels from the left edge is
  // inside either.
  const int minus = list.Get_Part_Left(2) + 5, plus = list.Get_Part_Left(3) + 5;
  struct Step {
    int item, button, x;
    std::uint8_t shift;
    int troops, minerals;
  };
  const Step steps[] = {
      {2, 0, minus, 0, 2, 1999999996},
      {2, 0, minus, Shift_State::Shift, 0, 1999999996},
      {2, 0, minus, 0, 0, 1999999996},
      {3, 0, plus, 0, 0, 1999999997},
      {3, 0, plus, Shift_State::Shift, 0, 2000000000},
      {3, 0, plus, 0, 0, 2000000000},
      {2, 0, plus, Shift_State::Shift, 10, 2000000000},
  };
  for (const Step& s : steps) {
    Click(list, s.button, s.x, Row_Y(list, s.item), s.shift);
    EXPECT_EQ(list.Get_Amount(5), s.troops);
    EXPECT_EQ(list.Get_Amount(6), s.minerals);
  }
  EXPECT_TRUE(chosen.empty()) << "amount buttons do not choose";
  EXPECT_EQ(list.Get_Selected_Value(), 7);
  root.MouseDblClick(plus, Row_Y(list, 3));
  EXPECT_TRUE(doubles.empty()) << "a double click on an amount button is not reported";

  Click(list, 1, L + 60, Row_Y(list, 2));
  EXPECT_EQ(list.Get_Selected_Value(), 5) << "a right click chooses";
  Click(list, 0, L + 60, Row_Y(list, 1));
  Click(list, 0, L + 60, Row_Y(list, 5));
  EXPECT_EQ(list.Get_Selected_Value(), 5) << "headers and descriptions choose nothing";
  // Just one report came in all: the initial selection of 7 was not reported, and neither were the
  // clicks that chose nothing.
  EXPECT_EQ(chosen, std::vector<int>{5});
  list.f_no_selection_box = true;
  Click(list, 0, L + 60, Row_Y(list, 4));
  EXPECT_EQ(list.Get_Selected_Value(), 5);
}

TEST_F(Family_Tree, HeaderListsSpacersAndMovedLines) {
  TDC_Bullet_Header_List list(nullptr, nullptr);
  Place(list);
  list.Add_Header("Hull", 1);
  list.Add_Bullet_Item("Armour plates", 1);
  list.Add_Header("Engines", 2);
  list.Add_Pair("Speed", "6");
  list.Add_Note("Needs a drive.");
  // Hull, Armour plates, blank, Engines, Speed, note.
  ASSERT_EQ(list.Get_Item_Count(), 6);
  EXPECT_EQ(list.Get_Item_Height(1), 20);
  EXPECT_EQ(list.Get_Item_Text(3), "");
  EXPECT_EQ(list.Get_Item_Height(3), 14);
  EXPECT_FALSE(list.Is_Selectable(3));
  EXPECT_EQ(list.Get_Group(2), 1);
  list.Move_Line(4, 1);
  const std::vector<std::string> order = {"Engines", "Hull", "Armour plates", "", "Speed"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(list.Get_Item_Text(i), order[std::size_t(i - 1)]);
  EXPECT_EQ(list.Get_Group(1), 2);
  EXPECT_EQ(list.Get_Item_Height(1), 20);
  EXPECT_EQ(list.Get_Item_Key(5), "6");
  // The target is the line's position after the move: Engines ends up third, behind Hull and
  // Armour plates, not in front of the line that was third.
  list.Move_Line(1, 3);
  EXPECT_EQ(list.Get_Item_Text(3), "Engines");
  EXPECT_EQ(list.Get_Item_Text(1), "Hull");
}

TEST_F(Family_Tree, ThePictureGridFillsRowsAndSelectsOnlyInsideIt) {
  TDC_Image_List grid(nullptr, nullptr);
  Place(grid);
  // Each picture is 46 by 34, with 4 pixels before it, 3 above it and 2 after it both across and
  // down. That makes a column 52 wide and a row 39 high, with four columns to a row.
  grid.Set_Grid_Layout(46, 34, 4, 3, 2, 2, 4, 5);
  std::vector<std::string> reports;
  grid.f_on_cell_selected = [&](const std::string&, int value, int c, int r, int b) {
    reports.push_back(std::to_string(value) + "@" + std::to_string(c) + "," + std::to_string(r) +
                      " " + std::to_string(b));
  };
  for (int v = 1; v <= 4; ++v) grid.Add_Image(100 + v);
  EXPECT_EQ(grid.f_row_count, 1);
  grid.Add_Image(105);
  EXPECT_EQ(grid.f_row_count, 2);
  EXPECT_EQ(grid.Get_Item_Count(), 2);
  EXPECT_EQ(grid.Get_Cell_Value(1, 2), 105) << "the fifth picture starts row 2";
  EXPECT_EQ(grid.Get_Item_Height(2), 3 + 34 + 2);
  grid.Add_Image(106);
  grid.Add_Image(101);
  // Cells are numbered from 1 along the rows, so index 6 is row 2, column 2, the place of 106. The
  // second 101 follows at index 7, while the first is at index 1.
  grid.Set_Selected_Index(6, false);
  EXPECT_EQ(grid.Get_Selected_Index(), 6);
  EXPECT_EQ(grid.Get_Selected_Value(), 106);
  grid.Select_Value(101, false);
  EXPECT_EQ(grid.Get_Selected_Index(), 7) << "the later of two cells with the value";
  // Two rows of four give the indexes 1 to 8, so 9 is the first one past the end. Such an index is
  // ignored: the old selection stays and nothing is reported, though the second argument is true
  // here.
  for (int n : {0, -1, 9, 100}) {
    grid.Set_Selected_Index(n, true);
    EXPECT_EQ(grid.Get_Selected_Index(), 7) << n << " lies outside the grid";
  }
  EXPECT_TRUE(reports.empty());
  // A click right of the last filled cell of row 2 selects an empty cell.
  const int stride = 4 + 46 + 2;
  // Row 1 is 39 high, so this y is 10 pixels into row 2. The report reads value 0, column 4, row
  // 2, button 1: an empty cell inside the grid can be selected and has the value 0.
  Click(grid, 1, grid.Column_Left(4) + 10, T + 39 + 10);
  EXPECT_EQ(reports, std::vector<std::string>{"0@4,2 1"});
  EXPECT_EQ(grid.Get_Selected_Value(), 0);
  Click(grid, 0, L + 4 + stride + 5, T + 10);
  EXPECT_EQ(grid.Get_Selected_Value(), 102);

  TDC_Image_List flat(nullptr, nullptr);
  Place(flat);
  flat.Set_Grid_Layout(46, 34, 4, 3, 2, 2, 0, 5);
  flat.Add_Image(7);
  EXPECT_EQ(flat.Get_Item_Count(), 0) << "no columns: nothing is added";
  flat.Set_Selected_Index(1, true);
  EXPECT_EQ(flat.Get_Selected_Index(), 0);
  EXPECT_EQ(flat.Get_Selected_Value(), 0);
  // The selection is written straight into the fields, past the setter that would refuse it, so
  // Get_Selected_Value itself must check the bounds.
  flat.f_selected_column = 3;
  flat.f_selected_row = 9;
  EXPECT_EQ(flat.Get_Selected_Value(), 0) << "a selection outside the grid reads nothing";
}

TEST_F(Family_Tree, RulesAndTreatyLines) {
  TDC_Alliance_Rules_List rules_list(nullptr, nullptr);
  Place(rules_list);
  TAlliance_Rules rules;
  rules.Clear();
  rules_list.Show_Rules(&rules);
  ASSERT_EQ(rules_list.Get_Item_Count(), 1) << "nothing on: only the no-rules line";
  EXPECT_EQ(rules_list.Get_Item_Text(1), "7");
  rules.Set_Name("Concord of the Rim");
  rules.Set_Rule(8, true, 1);
  rules.Set_Rule(27, true, 1);
  rules_list.Show_Rules(&rules);
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"1", "1"}, {"2", "1"}, {"5", "8"}, {"6", "8"}, {"5", "27"}, {"6", "27"}};
  ASSERT_EQ(rules_list.Get_Item_Count(), int(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(rules_list.Get_Item_Text(int(i) + 1), lines[i].first);
    EXPECT_EQ(rules_list.Get_Item_Key(int(i) + 1), lines[i].second);
  }
  EXPECT_FALSE(rules_list.f_show_selection);
  EXPECT_FALSE(rules_list.f_hover_highlight);

  TDC_Treaty_Elements_List treaty_list(nullptr, nullptr);
  Place(treaty_list);
  TTreaty_Elements treaty;
  treaty.Clear();
  treaty_list.Show_Treaty(&treaty);
  ASSERT_EQ(treaty_list.Get_Item_Count(), 1);
  EXPECT_EQ(treaty_list.Get_Item_Text(1), "5");
  // Add_Proposal appends, so the line left by the empty treaty has to be cleared first or the
  // count would be 4.
  treaty_list.Clear_List();
  for (int id : {1, 2, 99}) treaty_list.Add_Proposal(id == 2 ? 2 : 1, id, "Open", 0xFF, &treaty);
  ASSERT_EQ(treaty_list.Get_Item_Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(treaty_list.Get_Item_Height(i), 34);
    // Proposals are numbered in the order they were added, not by their id: the third line has the
    // id 99 but holds proposal 3.
    EXPECT_EQ(treaty_list.f_item_proposals[std::size_t(i)], i);
  }
}

}  // namespace DC_List_Family_Test
