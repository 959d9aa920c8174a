// The header bar, the table control and the report lists through the
// control tree without a display: column geometry and its hit test, the
// press-then-release rule, the keyed sort against a stable sort of our
// own, stripes, multi-line cells and continuation rows, report items and
// their builders, the component grid, and the out-of-range setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/Global.h"
#include "empire/VehicleDesign_Component.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_Component_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Report_List.h"

namespace DC_Table_Test {

// The root window at the origin holds the control tree, and the derived fixtures keep the controls
// under test as members. Those members are destroyed before this base, so a control goes while its
// parent still exists. Mouse events enter at root, which has to find the control under the point
// by itself.
struct Table_Tree : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};
  Table_Tree() {
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
  }
  // The tree gets the address of the caller's own object, so the control must stay in place for as
  // long as events go through root.
  void Place(TDisplay_Class& control) {
    control.Set_Visible(true);
    root.Add_Child_Control(&control);
  }
  // The mouse is moved to each point before the button event there, so press and release can fall
  // on different columns or outside the control. All coordinates are those of the root window, not
  // of the control.
  void Press_Release(int button, int down_x, int down_y, int up_x, int up_y) {
    root.MouseMove(0, down_x, down_y);
    root.MouseDown(button, 0, down_x, down_y);
    root.MouseMove(0, up_x, up_y);
    root.MouseUp(button, 0, up_x, up_y, false);
  }
};

// ---- Header bar ----

struct Header_Tree : Table_Tree {
  // The bar sits away from the origin so that a mix-up of coordinates changes the result: x_offset
  // and Get_Column_At count from the bar, while Get_Column_Left and the mouse events include L.
  static constexpr int L = 50, T = 40;
  TDC_Header_Bar bar{nullptr, nullptr};
  std::vector<std::string> clicks;
  Header_Tree() {
    bar.Set_Name_And_Bounds("Bar", L, T, 300, 25);
    Place(bar);
    bar.Add_Column(7, 0, "Name", 100, true, true, 0, 0, 0, "", 0);
    bar.Add_Column(8, 0, "Size", 50, true, true, 0, 0, 0, "", 0);
    // A width of 0 gives this last column whatever the bar has left, and the second flag, false
    // here, makes it not clickable.
    bar.Add_Column(9, 0, "Owner", 0, true, false, 0, 0, 0, "", 0);
    // A click is kept as number/id/direction, so "2/8/0" is the second column, whose id is 8, with
    // direction 0.
    bar.f_on_column_click = [this](const std::string&, int n, int id, std::uint8_t direction) {
      clicks.push_back(std::to_string(n) + "/" + std::to_string(id) + "/" +
                       std::to_string(direction));
    };
  }
};

TEST_F(Header_Tree, ColumnsOverlapByOnePixelAndTheLastTakesTheRest) {
  EXPECT_EQ(bar.Column(1).x_offset, 0);
  // A column starts on the last pixel of the one before: 0 + 100 - 1 = 99, then 99 + 50 - 1 = 148.
  // The last gets 300 - 148 = 152, so the total is the bar's width and not the sum of the three
  // widths, which is 302.
  EXPECT_EQ(bar.Column(2).x_offset, 99);
  EXPECT_EQ(bar.Column(3).x_offset, 148);
  EXPECT_EQ(bar.Get_Column_Width(3), 152);
  EXPECT_EQ(bar.Get_Columns_Width(), 300);
  EXPECT_EQ(bar.f_help_region_count, 3) << "one help region per column";
  EXPECT_EQ(bar.Get_Column_Left(2), L + 99);
  // Text ends 6 pixels short of the column's right edge, here at 50 + 99 + 50 - 6 = 193.
  EXPECT_EQ(bar.Get_Column_Text_Right(2), L + 99 + 50 - 6);
  EXPECT_EQ(bar.Get_Column_Center(3), L + 148 + 76);
  struct Probe {
    int x, y, column;
  };
  // The probes lie on both sides of the borders. A column's first pixel is not its own: column 2
  // starts at 99, yet 99 still answers column 1, and column 2 answers from 100 to 148. The bar's
  // left pixel and top row therefore belong to no column, and neither do x 300 and y 25, just past
  // its size.
  for (const Probe& p : {Probe{0, 5, 0}, Probe{1, 5, 1}, Probe{99, 5, 1}, Probe{100, 5, 2},
                         Probe{148, 5, 2}, Probe{149, 5, 3}, Probe{299, 5, 3}, Probe{300, 5, 0},
                         Probe{50, 0, 0}, Probe{50, 24, 1}, Probe{50, 25, 0}})
    EXPECT_EQ(bar.Get_Column_At(p.x, p.y), p.column) << p.x << "," << p.y;
  // Column numbers run from 1 to 3, so 0 and 4 are the nearest bad ones. The getters answer 0 for
  // them and the setter drops its value, which is why the icon 3 set here reads back as 0.
  for (int bad : {0, 4}) {
    EXPECT_EQ(bar.Get_Column_Id(bad), 0);
    EXPECT_EQ(bar.Get_Column_Width(bad), 0);
    bar.Set_Column_Icon(bad, 3);
    EXPECT_EQ(bar.Get_Column_Icon(bad), 0);
  }
  bar.Clear_Columns();
  EXPECT_EQ(bar.Get_Columns_Width(), 0);
  EXPECT_EQ(bar.f_help_region_count, 0);
}

TEST_F(Header_Tree, APressAnywhereArmsAndAReleaseOnAClickableColumnFlips) {
  // The column of the release decides, not that of the press: x 200 lies in column 3 and x 110 in
  // column 2. The direction is kept per column, so column 1 reports 0 and then 1 although column 2
  // was clicked in between.
  Press_Release(0, L + 200, T + 5, L + 10, T + 5);
  Press_Release(0, L + 10, T + 5, L + 110, T + 5);
  Press_Release(0, L + 10, T + 5, L + 10, T + 5);
  EXPECT_EQ(clicks, (std::vector<std::string>{"1/7/0", "2/8/0", "1/7/1"}));
  clicks.clear();
  Press_Release(0, L - 20, T + 5, L + 10, T + 5);   // pressed outside the bar
  Press_Release(0, L + 10, T + 5, L, T + 5);        // released on the bar's first pixel
  Press_Release(0, L + 10, T + 5, L + 10, T);       // on its top row
  Press_Release(0, L + 10, T + 5, L + 200, T + 5);  // on a column that is not clickable
  EXPECT_TRUE(clicks.empty());
  // A release that gives no click still disarms the bar; otherwise a later release could count
  // without a press of its own.
  EXPECT_FALSE(bar.f_left_pressed);
}

TEST_F(Header_Tree, RightReleasesAndIconSwapsOfAToggleColumn) {
  std::vector<std::string> rights;
  bar.f_on_right_click = [&](const std::string& name, std::uint8_t, int x, int y) {
    rights.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
  };
  // The left button goes down and the right one comes up. The right release is reported without a
  // right press before it, and in window coordinates: 50 + 299 = 349 and 40 + 2 = 42.
  root.MouseDown(0, 0, L + 10, T + 5);
  root.MouseUp(1, 0, L + 299, T + 2, false);
  EXPECT_EQ(rights, std::vector<std::string>{"Bar 349,42"});
  EXPECT_FALSE(bar.f_left_pressed) << "a right release disarms the left press";
  // Having both icons makes the column a toggle: one release swaps 4 for 5 and the next swaps them
  // back.
  bar.Set_Column_Icon(3, 4);
  bar.Set_Column_Alternate_Icon(3, 5);
  Press_Release(0, L + 200, T + 5, L + 200, T + 5);
  EXPECT_EQ(bar.Get_Column_Icon(3), 5);
  Press_Release(0, L + 200, T + 5, L + 200, T + 5);
  EXPECT_EQ(bar.Get_Column_Icon(3), 4);
  EXPECT_TRUE(clicks.empty()) << "a column that is not clickable swaps silently";
}

// ---- Table ----

struct Table_Control : Table_Tree {
  static constexpr int L = 20, T = 30;
  TDC_List_And_Header table{nullptr, &root, nullptr};
  Table_Control() {
    table.Set_Name_And_Bounds("Planets", L, T, 600, 400);
    Place(table);
  }
  // The header columns get ids equal to their numbers. They are separate from the table's own
  // column count, which Set_Column_Count sets, so the sorting tests set both.
  void Show_Columns(int count) {
    table.Clear_Columns();
    for (int c = 1; c <= count; ++c) table.Add_Column(c, 0, "C", 60, true, true, 0, 0, 0, "", 0);
  }
  // List items are numbered from 1 in display order and Get_Item_Row maps each back to its table
  // row, so the result is the order in which the rows are shown.
  std::vector<int> Shown_Rows() {
    std::vector<int> rows;
    for (int i = 1; i <= table.f_list->Get_Item_Count(); ++i) rows.push_back(table.Get_Item_Row(i));
    return rows;
  }
};

TEST_F(Table_Control, ChildrenSitUnderAndBesideTheirOwner) {
  EXPECT_EQ(table.f_header->f_left, L);
  // The header leaves 30 of the table's 600 pixels free on the right. The list starts 3 pixels
  // below the 25-pixel header and ends at 28 + 368 = 396, which is 4 pixels above the table's
  // bottom.
  EXPECT_EQ(table.f_header->f_width, 570);
  EXPECT_EQ(table.f_header->f_height, 25);
  EXPECT_EQ(table.f_list->f_left, L + 4);
  EXPECT_EQ(table.f_list->f_top, T + 28);
  EXPECT_EQ(table.f_list->f_width, 593);
  EXPECT_EQ(table.f_list->f_height, 368);
}

TEST_F(Table_Control, AThousandRowsByThreeKeysMatchAStableSortKeyByKey) {
  // With a fixed seed each run sorts the same data, since the standard lays down the output of
  // mt19937.
  std::mt19937 random(11);
  constexpr int Rows = 1000, Columns = 4;
  table.Clear_Rows();
  table.Set_Column_Count(Columns);
  table.Reserve_Rows(Rows);
  // Index 0 stays unused in both arrays, and in the vector of rows below, so that the numbers
  // match the table's, which count from 1.
  struct Values {
    float number[Columns + 1];
    std::string text[Columns + 1];
  };
  std::vector<Values> values(Rows + 1);
  // "Beta" and "beta" must tie, because texts are compared without regard to case. The empty word
  // brings in the mixed case of a cell with text against one without.
  const char* words[] = {"", "alpha", "Beta", "beta", "gamma"};
  for (int r = 1; r <= Rows; ++r) {
    // New_Row has to come first: it makes the new row the current one, and the Set_Current calls
    // after it write to that row.
    table.New_Row();
    table.Set_Current_Row_Values(1, 1000 + r, 0, 0, 0);
    table.Set_Current_Row_Height(20);
    for (int c = 1; c <= Columns; ++c) {
      // Seven different numbers over a thousand rows give many ties, so the later keys really have
      // to decide.
      values[r].number[c] = float(random() % 7);
      values[r].text[c] = c == 2 ? words[random() % 5] : "";
      table.Set_Current_Cell_Text(c, 1, "x");
      table.Set_Current_Cell_Sort_Value(c, values[r].text[c], values[r].number[c]);
    }
  }
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  Add_Sort_Key(keys, 99, 1);  // beyond the columns: no key
  Add_Sort_Key(keys, 2, 1);
  // A last argument of 0 sorts descending and 1 ascending. own_keys further down repeats the three
  // valid keys in the same order.
  Add_Sort_Key(keys, 1, 0);
  Add_Sort_Key(keys, 3, 1);
  Show_Columns(Columns);
  table.Sort_And_Show(keys, true);
  const auto upper = [](std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  // -1, 0, 1 for row a against row b on column c.
  const auto compare = [&](int a, int b, int c) {
    const Values &va = values[a], &vb = values[b];
    // Numbers count only when both texts are empty. If one cell has text, the texts are compared
    // and the empty one comes first in ascending order, whatever the numbers are.
    if (va.text[c].empty() && vb.text[c].empty())
      return va.number[c] < vb.number[c] ? -1 : vb.number[c] < va.number[c] ? 1 : 0;
    const std::string ua = upper(va.text[c]), ub = upper(vb.text[c]);
    return ua < ub ? -1 : ub < ua ? 1 : 0;
  };
  const std::pair<int, int> own_keys[] = {{2, 1}, {1, 0}, {3, 1}};
  std::vector<int> want(Rows);
  std::iota(want.begin(), want.end(), 1);
  std::stable_sort(want.begin(), want.end(), [&](int a, int b) {
    for (auto [c, ascending] : own_keys) {
      const int o = compare(a, b, c);
      if (o != 0) return ascending ? o < 0 : o > 0;
    }
    // Rows equal on all keys must give false both ways round, since stable_sort needs a strict
    // weak ordering; they then keep their rising row numbers.
    return false;
  });
  const std::vector<int> got = Shown_Rows();
  ASSERT_EQ(got.size(), want.size());
  // Positions are compared by key values and not by row number. Rows that tie on all three keys
  // may therefore stand in another order than in want, so the table's sort is not held to being
  // stable.
  for (int p = 0; p < Rows; ++p)
    for (auto [c, ascending] : own_keys) {
      ASSERT_EQ(compare(got[p], want[p], c), 0) << "position " << p + 1 << " key column " << c;
    }
  for (int i = 1; i <= Rows; ++i) {
    // Stripes follow the position in the list and not the row number: items 2, 4 and 6 have a
    // color, items 1, 3 and 5 have 0.
    const std::uint32_t shown = table.Row(table.Get_Item_Row(i)).shown_color;
    EXPECT_EQ(shown != 0, i % 2 == 0) << "item " << i;
  }
}

TEST_F(Table_Control, MultiLineCellsSpillIntoContinuationRows) {
  table.Clear_Rows();
  table.Set_Column_Count(2);
  // Room is reserved for 4 rows although 8 result, so continuation rows must be able to go beyond
  // the reserve.
  table.Reserve_Rows(4);
  for (int r = 1; r <= 2; ++r) {
    table.New_Row();
    table.Set_Current_Row_Values(7, 500 + r, 3, 11, 12);
    table.Set_Current_Row_Height(30);
    table.Set_Current_Cell_Text(1, 1, "Row " + std::to_string(r));
    table.Set_Current_Cell_Sort_Value(1, "", float(r));
    const int row = table.Get_Row_Count();
    // Lines "a" and "b" stay in the cell, and "c", "d" and "e" get a continuation row each. Those
    // rows directly follow their parent, so the first parent is row 1 with rows 2 to 4, and the
    // second is row 5 with rows 6 to 8.
    if (r == 1) table.Set_Cell_Lines(row, 2, {"a", "b", "c", "d", "e"});
    if (r == 2) table.Set_Cell_Lines(row, 2, {"a", "b", "", "d", "e"});
  }
  ASSERT_EQ(table.Get_Row_Count(), 8);
  EXPECT_EQ(table.Line_List(1), (std::vector<std::string>{"a", "b"}));
  for (int k = 1; k <= 3; ++k) {
    const TTable_Row& child = table.Row(1 + k);
    EXPECT_EQ(child.kind, TDC_List_And_Header::Continuation_Kind);
    // The id of a continuation row is the row number of its parent, not the object id 501, and
    // sub_number counts the parent's continuation rows from 1.
    EXPECT_EQ(child.id, 1);
    EXPECT_EQ(child.sub_number, k);
    EXPECT_EQ(child.cells[1].sort_number, 1.f) << "sorts like its parent";
  }
  EXPECT_EQ(table.Get_Cell_Text(2, 2), "c");
  Show_Columns(2);
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  Add_Sort_Key(keys, 1, 1);
  // The second argument decides whether continuation rows are shown at all; with false further
  // down only the parents, rows 1 and 5, remain.
  table.Sort_And_Show(keys, true);
  // The second row's first continuation line is empty: it and those after
  // it are not shown.
  EXPECT_EQ(Shown_Rows(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(table.f_list->Get_Item_Height(2), 12);
  // A continuation row takes the stripe of its parent. Counted as an item of its own, row 2 would
  // be striped and row 1 not.
  EXPECT_EQ(table.Row(2).shown_color, table.Row(1).shown_color);
  table.Sort_And_Show(keys, false);
  EXPECT_EQ(Shown_Rows(), (std::vector<int>{1, 5}));
  EXPECT_NE(table.Row(5).shown_color, 0u) << "the stripe counts ordinary rows only";

  std::vector<TReport_Request> requests;
  table.f_on_report_request = [&](const TReport_Request& r) { requests.push_back(r); };
  std::vector<std::string> doubles;
  table.f_on_row_double_click = [&](const std::string&, int, const std::string&, const std::string&,
                                    std::uint8_t kind, int id) {
    doubles.push_back(std::to_string(kind) + "/" + std::to_string(id));
  };
  // This brings the continuation rows back, so items 2 and 3 below are rows 2 and 3, both
  // belonging to row 1. The list's handlers are then called directly, without mouse positions.
  table.Sort_And_Show(keys, true);
  table.f_list->f_on_right_click("Main List", 2, "", "");  // a continuation row
  EXPECT_TRUE(requests.empty());
  table.f_list->f_on_right_click("Main List", 1, "", "");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Report_Kind, 7);
  EXPECT_EQ(requests[0].Object_Id, 501);
  EXPECT_EQ(requests[0].Owning_Empire, 3);
  EXPECT_EQ(requests[0].Value_1, 11);
  EXPECT_EQ(requests[0].Value_2, 12);
  table.f_list->f_on_double_click("Main List", 3, "", table.f_list->Get_Item_Key(3));
  EXPECT_EQ(doubles, std::vector<std::string>{"7/501"}) << "a continuation row names its parent";
}

TEST_F(Table_Control, SettersOutsideTheRowsAndColumnsChangeNothing) {
  table.Clear_Rows();
  table.Set_Column_Count(2);
  table.Sort_And_Show(Sort_Key_List{}, true);
  EXPECT_EQ(table.f_list->Get_Item_Count(), 0);
  table.Reserve_Rows(2);
  table.New_Row();
  table.Set_Cell_Text(1, 1, 1, "kept");
  // Only one of the two reserved rows has been added. Row 2 thus has room but does not exist yet,
  // 3 lies beyond the reserve, and 0 and -1 lie below the first row.
  for (int row : {0, 2, 3, -1}) {
    table.Set_Row_Values(row, 9, 9, 9, 9, 9);
    table.Set_Row_Height(row, 99);
    table.Set_Cell_Text(row, 1, 1, "lost");
    table.Set_Cell_Lines(row, 1, {"lost"});
  }
  // Columns 1 and 2 exist. Column 0 needs its own check, because the row does hold a cell at index
  // 0, which makes three cells for two columns.
  for (int column : {0, 3, 50}) {
    table.Set_Cell_Text(1, column, 1, "lost");
    table.Set_Cell_Sort_Value(1, column, 5, "lost");
    table.Set_Cell_Color(1, column, 5);
    table.Set_Cell_Lines(1, column, {"lost"});
    table.Set_Column_Format(column, 10, 2);
  }
  EXPECT_EQ(table.Get_Cell_Text(1, 1), "kept");
  EXPECT_EQ(table.Row(1).kind, 0);
  EXPECT_EQ(table.Row(1).cells.size(), 3u);
  // A refused Set_Cell_Lines must leave no line list behind either.
  EXPECT_TRUE(table.f_line_lists.empty());
  EXPECT_EQ(table.Get_Cell_Text(2, 1), "") << "a reserved row not yet added";
  EXPECT_EQ(table.Get_Selected_Id(), 0);
}

TEST_F(Table_Control, HeaderClicksReachTheOwnerUnderTheTablesName) {
  std::vector<std::string> sorts;
  table.f_on_sort_click = [&](const std::string& name, int id, std::uint8_t direction) {
    sorts.push_back(name + " " + std::to_string(id) + " " + std::to_string(direction));
  };
  table.Add_Column(4, 0, "Name", 100, true, true, 0, 0, 0, "", 0);
  table.Add_Column(2, 0, "Size", 100, true, true, 0, 0, 0, "", 0);
  // The second column starts at 99, so x 150 lies in it. The header reports the click to the
  // table, which passes on the column's id under its own name.
  Press_Release(0, L + 150, T + 5, L + 150, T + 5);
  EXPECT_EQ(sorts, std::vector<std::string>{"Planets 2 0"});
}

// ---- Report items ----

TEST(Report_Item, BuildersByLinesAndByPosition) {
  TReport_List_Item item;
  item.Set_Parts_Per_Line(5);
  item.Add_Kind_Line({2, 6}, {true, false}, {"Title", ""}, {4, 620}, 18);
  item.Add_Two_Buttons_Line(1, 2, "Yes", "No", 10, 50);
  // The flag is the first part and the texts follow it. The empty second text takes no part, so
  // "C" with its color 77 becomes part 3 and not part 4.
  item.Add_Flag_Line(3, 0, 4, {"A", "", "C"}, {60, 100, 200}, {0, 0, 77}, 22);
  ASSERT_EQ(item.Get_Line_Count(), 3);
  EXPECT_EQ(item.Get_Part_Count(1), 1) << "empty texts add no part";
  EXPECT_TRUE(item.Part(1, 1).use_selected_color);
  EXPECT_EQ(item.Get_Line_Height(2), 30);
  EXPECT_EQ(item.Part(2, 2).button_value, 2);
  EXPECT_EQ(item.Part(3, 1).kind, Report_Part::Empire_Flag);
  EXPECT_EQ(item.Part(3, 1).text, "3");
  EXPECT_EQ(item.Part(3, 3).color, 77u);

  TReport_List_Item placed;
  placed.Set_Parts_Per_Line(3);
  // These builders take pixel positions instead of adding line after line. Three calls give six
  // lines, so the item adds the lines in between by itself.
  placed.Put_Title_At("T", 4, 0, true);
  placed.Put_Text_At("x", 8, 36);
  placed.Put_Button_At(2, "Go", 8, 60);
  ASSERT_EQ(placed.Get_Line_Count(), 6);
  EXPECT_EQ(placed.Get_Line_Height(1), 18);
  EXPECT_EQ(placed.Get_Line_Height(2), 12);
  EXPECT_EQ(placed.Get_Line_Height(6), 30);

  TReport_List_Item_Row_Rec part;
  part.kind = Report_Part::Text;
  part.text = "lost";
  for (auto [line, slot] : {std::pair{0, 1}, std::pair{7, 1}, std::pair{1, 0}, std::pair{1, 4}})
    placed.Set_Part(line, slot, part);
  EXPECT_EQ(placed.Part(1, 1).text, "T");
  EXPECT_EQ(placed.Part(7, 1).text, "");
  EXPECT_EQ(placed.f_parts_per_line, 3);
}

TEST(Report_Item, APictureIsCutIntoBandsOverTheLines) {
  TReport_List_Item item;
  item.Set_Parts_Per_Line(2);
  item.Add_Lines(1, 2, 18);
  item.Add_Lines(1, 2, 14);
  item.Add_Picture_Part(1, "1", 0, "", 0, 0, 128, 64, 64);
  // 18 + 14 = 32 covered, then (64 - 32) div 12 + 1 = 3 lines of 12.
  ASSERT_EQ(item.Get_Line_Count(), 5);
  std::int32_t source = 0;
  for (int line = 1; line <= 5; ++line) {
    // The band is the last part on its line, after the parts already there. It must start at the
    // source row where the band above ended, or a strip of the picture would be missing or shown
    // twice.
    const TReport_List_Item_Row_Rec& band = item.Part(line, item.Get_Part_Count(line));
    EXPECT_EQ(band.kind, Report_Part::Picture);
    EXPECT_EQ(band.source_top, source);
    EXPECT_EQ(band.dest_height, item.Get_Line_Height(line));
    source = band.source_bottom;
  }
  // The bands needed a third part per line, so the item widened itself from 2 to 3.
  EXPECT_EQ(item.f_parts_per_line, 3);
}

struct Report_List_Tree : Table_Tree {
  TDC_Report_List list{nullptr, nullptr};
  Report_List_Tree() {
    list.Set_Name_And_Bounds("Reports", 100, 100, 500, 300);
    Place(list);
  }
};

TEST_F(Report_List_Tree, ItemsBecomeOneEntryPerLineAndButtonsReport) {
  auto item = std::make_unique<TReport_List_Item>();
  item->Set_Id(42);
  item->Set_Parts_Per_Line(3);
  item->Add_Spacer_Line(0, 14);
  item->Add_Two_Buttons_Line(5, 6, "A", "B", 10, 60);
  item->Add_Spacer_Line(0, 10);
  // The list takes over the item, so the local pointer is empty from here on and the item is
  // checked through the list.
  list.Add_Report_Item(std::move(item));
  list.Add_Report_Item(nullptr);
  ASSERT_EQ(list.Get_Item_Count(), 3);
  for (int line = 1; line <= 3; ++line) {
    // An entry's text is the number of its report item and its key is the line within that item,
    // so the two together lead back to the line's parts.
    EXPECT_EQ(list.Get_Item_Text(line), "1");
    EXPECT_EQ(list.Get_Item_Key(line), std::to_string(line));
  }
  EXPECT_EQ(list.Get_Item_Id(1), 42);
  EXPECT_EQ(list.Get_Item_Id(0), 0);
  // Button_At takes a window x, hence the list's left edge of 100. The buttons start at 10 and 60
  // and overlap at 100, while 200 lies past both.
  EXPECT_EQ(list.Button_At(2, 100 + 20), 5);
  EXPECT_EQ(list.Button_At(2, 100 + 100), 6) << "overlapping spans report the later button";
  EXPECT_EQ(list.Button_At(2, 100 + 200), 0);
  EXPECT_EQ(list.Button_At(1, 100 + 20), 0);
}

// ---- Component grid ----

TEST_F(Table_Tree, ComponentsFillTheGridBySlotTypeInTurn) {
  TDC_Component_List grid(nullptr, nullptr, &root, TDC_Component_List::Owner_Window);
  grid.Set_Name_And_Bounds("Grid", 100, 100, 400, 300);
  Place(grid);
  grid.Set_Layout(4, 3, 2, 5, 5, 4);
  TVehicle_Design_Component_List components;
  // The grid numbers records from 1 while the ids start at 100, so record 5 is the component with
  // id 104.
  const int sections[] = {2, 1, 2, 7, 3, 1, 2, 2};
  for (int n = 0; n < 8; ++n) {
    TVehicle_Comp_Rec record;
    record.Section = std::uint8_t(sections[n]);
    record.Component_Id = 100 + n;
    components.Add_Component_Copy(record);
  }
  grid.Show_Components(components, 4, 11, 12, 13);
  // Slot type 1 (records 2, 6), then 2 (1, 3, 7, 8), then 3 (5); 7 is not shown.
  const int want[][5] = {{2, 6, 1, 3, 7}, {8, 5, 0, 0, 0}};
  // Seven components at five to a row need two rows, and 0 marks an empty cell.
  ASSERT_EQ(grid.f_row_count, 2);
  for (int row = 1; row <= 2; ++row)
    for (int column = 1; column <= 5; ++column)
      EXPECT_EQ(grid.Get_Cell(column, row), want[row - 1][column - 1]) << column << "," << row;
  EXPECT_EQ(grid.Get_Item_Count(), 2);
  EXPECT_EQ(grid.Get_Item_Height(2), 3 + 42 + 5);
  EXPECT_EQ(grid.Get_Cell_Component(3, 2), nullptr);
  EXPECT_EQ(grid.Get_Cell_Component(2, 2)->Component_Id, 104);

  std::vector<TReport_Request> requests;
  grid.f_on_report_request = [&](const TReport_Request& r) { requests.push_back(r); };
  // The point lies 10 pixels into the cell and 5 below the top of its row. The hover fields are
  // set to that same point and the grid is drawn once before the events go through root.
  const auto click = [&](int button, int column, int row) {
    int top = 0, bottom = 0, line = 0;
    grid.Get_Item_Bounds(row, top, bottom, line);
    const int x = grid.Column_Left(column) + 10;
    grid.f_hovered = true;
    grid.f_hover_x = x;
    grid.f_hover_y = top + 5;
    grid.Draw_Control();
    root.MouseMove(0, x, top + 5);
    root.MouseDown(button, 0, x, top + 5);
    root.MouseUp(button, 0, x, top + 5, false);
  };
  click(1, 3, 2);  // an empty cell
  EXPECT_TRUE(requests.empty());
  // A left click selects a cell even when it is empty.
  click(0, 3, 2);
  EXPECT_EQ(grid.f_selected_column, 3);
  EXPECT_EQ(grid.f_selected_row, 2);
  // The right click asks for a report on record 5. The request carries the owner 4 and the values
  // 11 and 13 that were given to Show_Components.
  click(1, 2, 2);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Object_Id, 104);
  EXPECT_EQ(requests[0].Owning_Empire, 4);
  EXPECT_EQ(requests[0].Flag, 13);
  EXPECT_EQ(requests[0].Value_1, 11);
  EXPECT_EQ(requests[0].Report_Kind, 1);
  grid.Clear_Items();
  EXPECT_EQ(grid.f_columns, 0) << "a clear asks for a new layout";
}

// ---- Report lists without a game ----

TEST(Report_Lists_Alone, EntriesOfAMissingEmpireAddNothing) {
  TDC_Log_Entry_List log(nullptr, nullptr);
  // The test sets up no empires, so the entry has none to belong to and must be dropped.
  log.Add_Log_Entry(1, 1, 0, true, 3, false, false, 1);
  EXPECT_EQ(log.Get_Report_Item_Count(), 0);
}

}  // namespace DC_Table_Test
