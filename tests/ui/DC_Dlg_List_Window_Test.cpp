// The list windows' frame without a display, over a small window of its own
// with 30 rows, two views and the colonies window's settings: own layouts
// fitted into the header bar, the picture heading's row heights, the pop-up
// menu's ticks when other windows' layouts come first, the widths a change
// between a view and a layout reloads, and the view and filter keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_List_Window.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

constexpr std::int32_t Frame_Rows = 30;
// Entry 0 is unused so that a column's number is its index. The two tables differ from column 3
// on, which lets a test see from the widths whether a view or an own layout is loaded.
constexpr std::int32_t Frame_View_Widths[] = {0, 100, 42, 200, 90, 90, 90, 90, 90, 90, 90, 90, 90};
constexpr std::int32_t Frame_Layout_Widths[] = {0,  100, 42, 160, 200, 300, 120,
                                                60, 90,  50, 70,  40,  30};

// Describes the small window to the frame: twelve columns, two built-in views and three filters.
// Own layouts belong to it only if their List_Kind is 3.
TList_Window_Layout Frame_Test_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = 3;
  layout.Column_Count = 12;
  // Column 1 holds data only: it has a width but never a heading.
  layout.Hidden_Columns = 1;
  layout.Picture_Column = 2;
  layout.Name_Column = 3;
  layout.Column_Dialog_Kind = 14;
  layout.Filter_Dialog_Kind = 7;
  // The filter key goes round the first two filters; the third can be reached through the menu
  // alone.
  layout.Key_Filter_Count = 2;
  layout.View_Widths.assign(std::begin(Frame_View_Widths), std::end(Frame_View_Widths));
  layout.Layout_Widths.assign(std::begin(Frame_Layout_Widths), std::end(Frame_Layout_Widths));
  // These columns stand before those of every view, so the first view shows 2, 3, 4 and 5.
  layout.View_Lead = {2, 3};
  // The flag tells whether a view has continuation rows, which Expands reports for the second one.
  layout.Views = {{{4, 5}, false, "First"}, {{6, 7, 8}, true, "Second"}};
  layout.Filter_Names = {"All", "Some", "Others"};
  // Pointers to members name the options that the frame reads and writes, so one frame can serve
  // windows that keep their settings in different fields.
  layout.Fields.View = &TEmpire_Options::Colonies_Column_Set;
  layout.Fields.Filter = &TEmpire_Options::Colonies_Filter;
  layout.Fields.Picture_Size = &TEmpire_Options::Colonies_Setting;
  layout.Fields.Sort_Array = 3;
  return layout;
}

// Row n holds n in every column.
class TFrame_Test_Window : public TDC_Dlg_List_Window {
 public:
  // The frame must exist before rows are loaded into it. Load_List is called here, not in the base
  // constructor, because only now does the virtual Add_Rows reach this class.
  TFrame_Test_Window() : TDC_Dlg_List_Window(nullptr, nullptr, Frame_Test_Layout()) {
    Create_List_Frame({3});
    Load_List();
  }
  // Fills an empty list: the row just added is addressed as n, which is right only if numbering
  // starts at 1. The counter lets tests tell a reload from a mere change of headings.
  void Add_Rows(std::int32_t row_height) override {
    ++loads;
    for (std::int32_t n = 1; n <= Frame_Rows; ++n) {
      List().New_Row();
      List().Set_Row_Values(n, 19, n, 1, 0, 0);
      List().Set_Row_Height(n, row_height);
      for (std::int32_t c = 1; c <= 12; ++c) {
        List().Set_Cell_Text(n, c, 1, Int_To_Text(n));
        // Text and sort value are the same number, so a descending sort on a column must bring row
        // 30 to the top.
        List().Set_Cell_Sort_Value(n, c, float(n), std::string());
      }
    }
  }
  // Headings from left to right by column number; columns that did not fit or have no heading are
  // missing.
  std::vector<std::int32_t> Heading_Ids() {
    std::vector<std::int32_t> ids;
    for (std::int32_t h = 1; h <= List().f_header->Get_Column_Count(); ++h)
      ids.push_back(List().f_header->Get_Column_Id(h));
    return ids;
  }
  std::int32_t loads = 0;
};

class List_Frame : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    // Starts in the first view with the tallest rows, since the window takes both from the options
    // when it is built.
    Options().Colonies_Column_Set = 1;
    Options().Colonies_Setting = 1;
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // Columns left out of a short list become 0, which is no column and is skipped.
  static TCustom_Layout Layout_Of(std::uint8_t kind, const std::string& name,
                                  std::array<std::uint8_t, 12> columns) {
    TCustom_Layout layout;
    layout.List_Kind = kind;
    layout.Name = name;
    layout.Columns = columns;
    return layout;
  }
};

// Columns are taken in the layout's order as long as room remains, and one that is too wide is
// passed over without ending the search. In the third case 100 + 160 + 300 leave 193, so column 4
// with 200 is dropped; without the data-only column 1 it would have fitted.
TEST_F(List_Frame, AnOwnLayoutShowsExactlyTheColumnsThatFitTheBar) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 12> columns;
    std::vector<std::int32_t> shown;
  };
  // 160 + 200 + 300 leave 93 of 753: 120 does not fit, 60 does, then only
  // the 30 of column 12 among the rest.
  const Case cases[] = {
      {"twelve columns wider than the bar",
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 12},
       {3, 4, 5, 7, 12}},
      {"unknown numbers are left out", {0, 3, 200, 13, 4}, {3, 4}},
      {"a data-only column takes room but shows no heading", {1, 3, 5, 4}, {3, 5}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    // A value above 100 means an own layout by its place in the whole list, so 102 is "Mine"
    // although it is the first one of this window's kind.
    Options().Custom_Layouts = {Layout_Of(4, "Ships", {3}), Layout_Of(3, "Mine", c.columns)};
    Options().Colonies_Column_Set = 102;
    TFrame_Test_Window window;
    // The expected columns are worked out for a bar of 753 pixels and mean nothing at another
    // width.
    ASSERT_EQ(window.List().f_width, 753);
    EXPECT_EQ(window.Heading_Ids(), c.shown) << c.what;
  }
}

TEST_F(List_Frame, ThePictureHeadingCyclesTheRowsThrough42_21_14AndBack) {
  TFrame_Test_Window window;
  // A copy from before the clicks, to show that the picture heading changes heights and not the
  // sorting.
  const Sort_Key_List keys = window.Sort_Keys();
  for (std::int32_t want : {21, 14, 42, 21}) {
    window.Header_Clicked(TDC_Dlg_List_Window::List_Name, 2, 1);
    for (std::int32_t row = 1; row <= Frame_Rows; ++row)
      ASSERT_EQ(window.List().Row(row).height, want) << row;
  }
  // Setting 1 stands for 42 pixels, 2 for 21 and 3 for 14. Four clicks starting from 1 end at 2.
  EXPECT_EQ(Options().Colonies_Setting, 2);
  EXPECT_EQ(window.Sort_Keys()[0].Criterion, keys[0].Criterion) << "no sort key pushed";
  // A click on an ordinary heading puts its column at the front of the sort keys.
  window.Header_Clicked(TDC_Dlg_List_Window::List_Name, 4, 0);
  EXPECT_EQ(window.Sort_Keys()[0].Criterion, 4);
  EXPECT_EQ(window.List().Get_Item_Id(1), Frame_Rows) << "descending";
  // A click that names a different list must be ignored; otherwise the setting would go on to 3.
  window.Header_Clicked("Another List", 2, 1);
  EXPECT_EQ(Options().Colonies_Setting, 2);
}

TEST_F(List_Frame, ThePopupTicksAnOwnLayoutWhenOtherWindowsLayoutsComeFirst) {
  Options().Custom_Layouts = {Layout_Of(4, "Ships A", {3}), Layout_Of(3, "Mine A", {3, 4}),
                              Layout_Of(1, "Systems", {3}), Layout_Of(3, "Mine B", {3, 5})};
  // The fourth layout of the whole list, "Mine B", which is only the second that this window
  // offers.
  Options().Colonies_Column_Set = 104;
  TFrame_Test_Window window;
  EXPECT_EQ(window.Custom_Item_Count(), 2);
  // Menu ids start at 2: the two views take 2 and 3, this window's two layouts 4 and 5, and two
  // more ids follow before the filters begin at 8.
  EXPECT_EQ(window.First_Filter_Id(), 2 + 2 + 2 + 2);
  window.Show_Popup_Menu(10, 10);
  std::vector<std::string> ticked;
  std::int32_t layout_a_id = 0;
  for (std::int32_t row = 1; row <= window.Popup().f_item_count; ++row) {
    const TPopup_Menu_Item& item = window.Popup().Item(row);
    if (item.checked) ticked.push_back(item.caption);
    if (item.caption == "Mine A") layout_a_id = item.id;
  }
  EXPECT_EQ(ticked, (std::vector<std::string>{"Mine B", "All"}));
  // The choice has to be turned from a place in the menu into a place in the whole list: the first
  // layout offered is stored as 102, not 101.
  window.Popup_Menu_Chosen(layout_a_id, 2);
  EXPECT_EQ(Options().Colonies_Column_Set, 102);
  EXPECT_EQ(window.Heading_Ids(), (std::vector<std::int32_t>{3, 4}));
  window.Popup_Menu_Chosen(window.First_Filter_Id() + 2, 3);
  EXPECT_EQ(Options().Colonies_Filter, 3);
  // Key 151 steps through the views, then this window's layouts only.
  std::vector<int> views;
  Options().Colonies_Column_Set = 1;
  for (int press = 0; press < 4; ++press) {
    EXPECT_TRUE(window.Execute_Key_Command(151));
    views.push_back(Options().Colonies_Column_Set);
  }
  // 101 and 103 belong to other windows and are stepped over, and after the last layout the key
  // returns to the first view.
  EXPECT_EQ(views, (std::vector<int>{2, 102, 104, 1}));
}

TEST_F(List_Frame, GoingBetweenALayoutAndAViewReloadsTheWidths) {
  Options().Custom_Layouts = {Layout_Of(3, "Mine", {3, 4, 5})};
  TFrame_Test_Window window;
  // Leaves out column 1, so the expected tables below start at index 2.
  auto widths = [&window] {
    std::vector<std::int32_t> all;
    for (std::int32_t c = 2; c <= 12; ++c) all.push_back(window.List().f_column_widths[c]);
    return all;
  };
  const std::vector<std::int32_t> view_widths(std::begin(Frame_View_Widths) + 2,
                                              std::end(Frame_View_Widths));
  const std::vector<std::int32_t> layout_widths(std::begin(Frame_Layout_Widths) + 2,
                                                std::end(Frame_Layout_Widths));
  EXPECT_EQ(widths(), view_widths);
  const int loads = window.loads;
  // Id 3 is the second view. Both views use the same width table, so the rows need not be built
  // again.
  window.Popup_Menu_Chosen(3, 0);
  EXPECT_EQ(window.loads, loads) << "a view after a view keeps the rows";
  EXPECT_TRUE(window.Expands()) << "the second view shows continuation rows";
  window.Popup_Menu_Chosen(4, 1);
  EXPECT_EQ(Options().Colonies_Column_Set, 101);
  EXPECT_EQ(widths(), layout_widths);
  EXPECT_FALSE(window.Expands());
  window.Popup_Menu_Chosen(2, 0);
  EXPECT_EQ(widths(), view_widths);
  // One reload on entering the layout and one on leaving it, as each change swaps the width table.
  EXPECT_EQ(window.loads, loads + 2);
  // Still 30 rows, so a reload empties the list before filling it.
  EXPECT_EQ(window.f_row_count, Frame_Rows);
  // The last column of a view takes the rest of the bar.
  EXPECT_EQ(window.Heading_Ids(), (std::vector<std::int32_t>{2, 3, 4, 5}));
  // The right edge of the fourth heading must meet the right edge of the bar.
  EXPECT_EQ(
      window.List().f_header->Get_Column_Left(4) + window.List().f_header->Get_Column_Width(4),
      window.List().f_header->Get_Column_Left(1) + window.List().Get_Header_Width());
}

TEST_F(List_Frame, TheFilterKeyStepsThroughItsFiltersAndReloads) {
  // Starts from the first filter so that the steps are known: 1 goes to 2, then back to 1, and
  // never on to 3.
  Options().Colonies_Filter = 1;
  TFrame_Test_Window window;
  std::vector<int> filters;
  for (int press = 0; press < 3; ++press) {
    const int loads = window.loads;
    EXPECT_TRUE(window.Execute_Key_Command(150));
    // One reload for each press, since a new filter may change which rows belong in the list.
    EXPECT_EQ(window.loads, loads + 1);
    filters.push_back(Options().Colonies_Filter);
  }
  EXPECT_EQ(filters, (std::vector<int>{2, 1, 2}));
  // A key the frame has no use for is reported as not handled.
  EXPECT_FALSE(window.Execute_Key_Command(149));
}

}  // namespace
