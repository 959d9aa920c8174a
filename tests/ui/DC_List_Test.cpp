// The scrolling list through the control tree's routers, without a display:
// the thumb's place over a table of lists, dragging it (also on a list too
// short for a track), the rows of mixed heights, sorting that keeps each
// item's height, the visible count, and the click rules of every callback.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"

namespace DC_List_Test {

// Drives a list inside a root control with mouse events and direct calls, then checks its indices,
// its scroll controls and the texts the root records while it draws. The fixture rebuilds the list
// per case and logs callbacks as short strings, so their order is checked along with their
// arguments. Item numbers and the top index count from 1, and 0 means no item. These constants fix
// the list's left, top and width; the height changes from case to case because page size and track
// length depend on it.
constexpr int L = 100, T = 50, W = 300;

struct List_Tree : ::testing::Test {
  TDisplay_Class root{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDC_List list{nullptr, nullptr};
  std::vector<std::string> calls;

  List_Tree() {
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    list.Set_Visible(true);
    root.Add_Child_Control(&list);
  }
  // Resets the bounds and replaces all items, naming them "Item 1" with key "k1" and so on. The
  // selected index survives this, because Clear_List keeps it.
  void Fill(int height, const std::vector<int>& heights) {
    list.Set_Name_And_Bounds("Pick List", L, T, W, height);
    list.Clear_List();
    for (std::size_t i = 0; i < heights.size(); ++i)
      list.Add_Item("Item " + std::to_string(i + 1), "k" + std::to_string(i + 1), heights[i]);
  }
  void Fill_Even(int height, int count, int item_height) {
    Fill(height, std::vector<int>(std::size_t(count), item_height));
  }
  // The items that fit wholly from the top index, as the test reckons them.
  static int Fitting(const std::vector<int>& heights, int top, int height) {
    int shown = 0, sum = 0;
    // The top index is 1-based and the vector 0-based. With heights 20, 35, 14, 50, 26, 40, top 2
    // and height 150, the sum reaches 125 after four items and 165 with the fifth, so the answer
    // is 4.
    for (std::size_t i = std::size_t(top - 1); i < heights.size(); ++i) {
      sum += heights[i];
      if (sum > height) break;
      ++shown;
    }
    return shown;
  }
  // Goes through the root, so hit testing and routing to the list's buttons and thumb are part of
  // what is tested.
  void Click(int button, int x, int y, std::uint8_t shift = 0) {
    root.MouseDown(button, shift, x, y);
    root.MouseUp(button, shift, x, y, false);
  }
  // The list's drawing pass with the mouse at (x, y).
  void Hover(int x, int y) {
    list.f_hovered = true;
    list.f_hover_x = x;
    list.f_hover_y = y;
    list.Draw_Control();
  }
  // Leaves f_on_click and f_on_item_click unset, since each of them replaces some of the callbacks
  // recorded here. Tests that want them set them afterwards.
  void Record_Callbacks() {
    list.f_on_select = [this](const std::string& n, int i, const std::string& t,
                              const std::string& k) {
      calls.push_back("select " + n + " " + std::to_string(i) + " " + t + " " + k);
    };
    list.f_on_right_click = [this](const std::string&, int i, const std::string& t,
                                   const std::string&) {
      calls.push_back("right " + std::to_string(i) + " " + t);
    };
    list.f_on_double_click = [this](const std::string&, int i, const std::string&,
                                    const std::string&) {
      calls.push_back("double " + std::to_string(i));
    };
    list.f_on_mouse_down = [this](int b, std::uint8_t, int, int) {
      calls.push_back("down " + std::to_string(b));
    };
    list.f_on_mouse_up = [this](int b, std::uint8_t, int, int, bool elsewhere) {
      calls.push_back("up " + std::to_string(b) + (elsewhere ? " elsewhere" : ""));
    };
  }
};

// Reckons the thumb's place independently of the list and compares. The cases include a list whose
// items all fit (180 high, 5 x 20), where the range is 0 and the thumb and both buttons are
// disabled.
TEST_F(List_Tree, TheThumbSitsWhereTheTrackFormulaPutsItAndTheButtonsFollow) {
  struct Case {
    int height, count, item_height, top;
  };
  const Case cases[] = {{200, 30, 20, 1},   {200, 30, 20, 7},     {200, 30, 20, 21},
                        {300, 100, 14, 50}, {300, 100, 14, 80},   {250, 12, 26, 3},
                        {180, 5, 20, 1},    {400, 1000, 17, 333}, {100, 9, 18, 4},
                        {100, 9, 18, 5},    {90, 40, 30, 11}};
  for (const Case& c : cases) {
    Fill_Even(c.height, c.count, c.item_height);
    list.Set_Top_Index(c.top);
    const std::vector<int> heights(std::size_t(c.count), c.item_height);
    // Counts from the list's own top index, after Set_Top_Index has limited it. From a top beyond
    // the last page fewer items would fit, and the range would come out too large.
    const int visible = Fitting(heights, list.f_top_index, c.height);
    const int range = c.count - visible;
    const int top = std::max(1, std::min(c.top, c.count - visible + 1));
    int offset = 0;
    // The track is the height less 80, shared out over the range. For 250 high with 12 items of
    // 26, 9 fit and the range is 3, so top 3 gives 170 / 3 * 2 = 113.3, cut to 113. Integer
    // division would give 112.
    if (range > 0) offset = int(std::trunc(double(c.height - 80) / range * (top - 1)));
    SCOPED_TRACE(testing::Message() << c.height << " high, " << c.count << " x " << c.item_height
                                    << ", top " << c.top);
    EXPECT_EQ(list.f_top_index, top);
    EXPECT_EQ(list.Get_Visible_Count(), visible);
    EXPECT_EQ(list.f_scrollbar_thumb->f_top, T + 27 + offset);
    EXPECT_EQ(list.f_scrollbar_thumb->f_left, L + W - 26);
    EXPECT_EQ(list.f_scrollbar_thumb->f_enabled, range > 0);
    EXPECT_EQ(list.f_button_up->f_enabled, top > 1);
    EXPECT_EQ(list.f_button_down->f_enabled, top < c.count - visible + 1);
    EXPECT_EQ(list.f_button_down->f_top, T + c.height - 26);
  }
}

// Drags by arming the thumb directly and feeding moves to the list, without a press on the thumb
// first.
TEST_F(List_Tree, DraggingTheThumbShowsTheLastPageAtTheBottomAndTheFirstAboveTheTrack) {
  struct Case {
    int height, count, item_height;
  };
  for (const Case& c : {Case{200, 30, 20}, Case{300, 100, 14}, Case{400, 1000, 17},
                        Case{120, 7, 20}, Case{90, 10, 16}}) {
    Fill_Even(c.height, c.count, c.item_height);
    const int visible = Fitting(std::vector<int>(std::size_t(c.count), c.item_height), 1, c.height);
    SCOPED_TRACE(testing::Message() << c.height << " high, " << c.count << " items");
    list.f_scrollbar_thumb->f_armed = true;
    list.Handle_Mouse_Move(0, L + W - 10, T + c.height);
    EXPECT_EQ(list.f_top_index, c.count - visible + 1);
    // The dragged thumb stops one pixel above the place Set_Top_Index gives the same page. For 200
    // high with 30 items of 20 it is 196 here, against 197 by the formula.
    EXPECT_EQ(list.f_scrollbar_thumb->f_top, T + 27 + (c.height - 80) - 1);
    list.Handle_Mouse_Move(0, L + W - 10, T + 2);
    EXPECT_EQ(list.f_top_index, 1);
    EXPECT_EQ(list.f_scrollbar_thumb->f_top, T + 27);
  }
}

// For these heights the track length, height less 80, is zero or negative, so a position cannot
// simply be divided by it. The top index must stay between 1 and the last page for mouse positions
// from above the list to its bottom edge.
TEST_F(List_Tree, TheThumbOfAListTooShortForATrackKeepsTheTopIndexInRange) {
  for (int height : {60, 79, 80, 30}) {
    Fill_Even(height, 20, 14);
    // Equal rows make this a plain division: 60 high shows 4 rows of 14, so the last page starts
    // at 20 - 4 + 1 = 17.
    const int visible = height / 14;
    list.f_scrollbar_thumb->f_armed = true;
    for (int y = T - 5; y <= T + height; ++y) {
      list.Handle_Mouse_Move(0, L + W - 10, y);
      ASSERT_GE(list.f_top_index, 1) << height << " high, mouse at " << y;
      ASSERT_LE(list.f_top_index, 20 - visible + 1) << height << " high, mouse at " << y;
    }
    // Relies on the loop having ended with the mouse on the list's bottom edge.
    EXPECT_EQ(list.f_top_index, 20 - visible + 1) << "the bottom shows the last page";
    list.Drag_Thumb_To(T);
    EXPECT_EQ(list.f_top_index, 1);
  }
}

TEST_F(List_Tree, RowsOfMixedHeightsAndTheItemsUnderPoints) {
  const std::vector<int> heights = {20, 35, 14, 50, 26, 40, 18, 30};
  Fill(150, heights);
  list.Set_Top_Index(2);
  // From item 2: 35, 14, 50, 26 (sum 125), then 40 straddles the bottom.
  struct Row {
    int item, top, bottom;
  };
  // Items above the top index or wholly below the list report 0 for both edges. Item 6 would end
  // at T + 165 but is cut at the list's bottom, T + 150.
  const Row rows[] = {
      {1, 0, 0}, {2, T, T + 35}, {3, T + 35, T + 49}, {5, T + 99, T + 125}, {6, T + 125, T + 150},
      {7, 0, 0}};
  for (const Row& r : rows) {
    int top = -1, bottom = -1, line = -1;
    list.Get_Item_Bounds(r.item, top, bottom, line);
    EXPECT_EQ(top, r.top) << r.item;
    EXPECT_EQ(bottom, r.bottom) << r.item;
    // The line height is the item's full height even when the row is clipped: item 6 gives 40,
    // though only 25 of it shows.
    EXPECT_EQ(line, r.top ? heights[std::size_t(r.item - 1)] : 0) << r.item;
  }
  // The clipped item 6 is not counted here, although Get_Item_At below still finds it.
  EXPECT_EQ(list.Get_Visible_Count(), 4);
  // An x of 0 lies left of the list, so these lookups depend on y alone.
  EXPECT_EQ(list.Get_Item_At(0, T), 2);
  EXPECT_EQ(list.Get_Item_At(0, T + 35), 2) << "the upper item wins on the shared line";
  EXPECT_EQ(list.Get_Item_At(0, T + 36), 3);
  EXPECT_EQ(list.Get_Item_At(0, T + 140), 6) << "the clipped item is shown";
  EXPECT_EQ(list.Get_Item_At(0, T + 151), 0);
  EXPECT_EQ(list.Get_Item_At(0, T - 1), 0);
}

TEST_F(List_Tree, AnItemTallerThanTheListGivesNoVisibleItems) {
  Fill(100, {120, 20, 20});
  EXPECT_EQ(list.Get_Visible_Count(), 0);
  // Item 1 alone fills more than the page, yet the list can still scroll past it to the two items
  // that fit.
  list.Set_Top_Index(2);
  EXPECT_EQ(list.Get_Visible_Count(), 2);
  Fill(100, {});
  EXPECT_EQ(list.Get_Visible_Count(), 0);
  EXPECT_FALSE(list.f_button_up->f_enabled);
  EXPECT_FALSE(list.f_button_down->f_enabled);
  EXPECT_FALSE(list.f_scrollbar_thumb->f_enabled);
  EXPECT_FALSE(list.Wheel_Scroll(-120)) << "the wheel over an empty list";
}

TEST_F(List_Tree, SortingMovesEachItemsHeightsAndFlagWithItsText) {
  list.Set_Name_And_Bounds("Sorted", L, T, W, 400);
  // The literal for the fifth word's accented letter is split because a hex escape takes in every
  // hex digit after it, and the c that follows is one. The l in the third word is not, so that
  // literal stays whole.
  const struct {
    const char* text;
    int height;
    bool selectable;
  } items[] = {{"delta", 30, true},
               {"Alpha", 14, false},
               {"\xC9lan", 22, true},
               {"charlie", 40, true},
               {"bravo", 18, true},
               {"\xE9"
                "clair",
                26, true}};
  for (const auto& item : items) {
    if (item.selectable)
      list.Add_Item(item.text, std::string("key ") + item.text, item.height);
    else
      list.Add_Unselectable_Item(item.text, std::string("key ") + item.text, item.height);
  }
  // The two accented words start with the same letter once folded, so their second letters decide:
  // c comes before l.
  list.Sort_Items();
  // Letter case folded in Windows-1252: E-acute after every ASCII letter,
  // and its capital folded to its small letter.
  const std::vector<std::string> order = {"Alpha",
                                          "bravo",
                                          "charlie",
                                          "delta",
                                          "\xE9"
                                          "clair",
                                          "\xC9lan"};
  int y = T;
  // The root gathers the texts its child draws, counting from 1. Zeroing the count makes
  // f_texts[i] the text of row i in this pass.
  root.f_text_count = 0;
  list.Draw_Control();
  for (int i = 1; i <= 6; ++i) {
    const std::string& text = order[std::size_t(i - 1)];
    // Finds the original entry by its text, so height, key and flag are checked against what was
    // added with that text and not against the position it had.
    const auto& item = *std::find_if(std::begin(items), std::end(items),
                                     [&](const auto& it) { return text == it.text; });
    SCOPED_TRACE(text);
    EXPECT_EQ(list.Get_Item_Text(i), text);
    EXPECT_EQ(list.Get_Item_Key(i), "key " + text);
    EXPECT_EQ(list.Get_Item_Height(i), item.height);
    EXPECT_EQ(list.Get_Line_Height(i), item.height);
    EXPECT_EQ(list.Is_Selectable(i), item.selectable);
    // Each item is drawn at the top its own predecessors give it.
    ASSERT_GE(root.f_text_count, i);
    EXPECT_EQ(root.f_texts[std::size_t(i)].Text, text);
    EXPECT_EQ(root.f_texts[std::size_t(i)].Y, y);
    int top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(i, top, bottom, line);
    EXPECT_EQ(top, y);
    EXPECT_EQ(bottom, y + item.height);
    // Sums the heights in sorted order: tops are T, T + 14, T + 32, T + 72, T + 102 and T + 128. A
    // height left at its old position would shift the rows after it.
    y += item.height;
  }
}

TEST_F(List_Tree, ClearingKeepsTheSelectedIndexAndRefillingShowsItSelected) {
  Fill_Even(200, 10, 20);
  list.Set_Selected_Index(4);
  list.f_item_color = 0x111111;
  list.f_selected_item_color = 0x222222;
  list.Clear_List();
  // The index outlives the items, so text and key must come back empty and not be read from a row
  // that is gone.
  EXPECT_EQ(list.Get_Selected_Index(), 4);
  EXPECT_EQ(list.Get_Selected_Text(), "");
  EXPECT_EQ(list.Get_Selected_Key(), "");
  // The list is empty at this point, so 12 is out of range and the earlier 4 stays.
  list.Set_Selected_Index(12);
  EXPECT_EQ(list.Get_Selected_Index(), 4) << "out of range changes nothing";
  for (int i = 1; i <= 6; ++i) list.Add_Item("Again " + std::to_string(i), "", 20);
  root.f_text_count = 0;
  list.Draw_Control();
  ASSERT_EQ(root.f_text_count, 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(root.f_texts[std::size_t(i)].Color, i == 4 ? 0x222222u : 0x111111u) << i;
}

TEST_F(List_Tree, ClickRulesOfTheCallbacks) {
  Fill_Even(200, 10, 20);
  list.Add_Unselectable_Item("Note", "n", 20);
  Record_Callbacks();
  struct Step {
    int button;
    int x, y;
    bool double_click;
    int selected_after;
    std::vector<std::string> calls;
  };
  // One x lies over the items and the other in the scrollbar column, where a click scrolls and
  // must not reach the item callbacks.
  const int item_x = L + 20, column_x = L + W - 10;
  // Steps run in order on one list, so the selection made by the first must survive the rest. Rows
  // are 20 high: T + 45 is item 3, T + 105 item 6 and T + 65 item 4. The button is -1 for double
  // clicks, which do not use it.
  const Step steps[] = {
      {0, item_x, T + 45, false, 3, {"down 0", "select Pick List 3 Item 3 k3", "up 0"}},
      {1, item_x, T + 105, false, 3, {"down 1", "right 6 Item 6", "up 1"}},
      {0, item_x, T + 205, false, 3, {}},  // below the list
      {-1, item_x, T + 65, true, 3, {"double 4"}},
      {-1, column_x, T + 65, true, 3, {}},
      {0, column_x, T + 120, false, 3, {"up 0"}},  // a page step, no selection
  };
  for (const Step& s : steps) {
    calls.clear();
    if (s.double_click)
      root.MouseDblClick(s.x, s.y);
    else
      Click(s.button, s.x, s.y);
    EXPECT_EQ(calls, s.calls) << s.button << " at " << s.y;
    EXPECT_EQ(list.Get_Selected_Index(), s.selected_after);
  }
  // The unselectable note: the last row once scrolled into view.
  list.Scroll_To_End();
  int top = 0, bottom = 0, line = 0;
  list.Get_Item_Bounds(11, top, bottom, line);
  // A row out of view reports top 0, and the clicks below would then land away from the note.
  ASSERT_GT(top, 0);
  calls.clear();
  Click(0, item_x, top + 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "up 0"}));
  calls.clear();
  Click(1, item_x, top + 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"down 1", "right 11 Note", "up 1"}));

  // A click callback takes the place of selecting.
  list.f_on_click = [this](const std::string&, int i, const std::string& t, const std::string& k) {
    calls.push_back("click " + std::to_string(i) + " [" + t + "][" + k + "]");
  };
  // The refill keeps selected index 3 from the steps above. Five rows end at T + 100, so the click
  // at T + 150 hits no item, and the click callback still runs with index 0 and empty strings.
  Fill_Even(200, 5, 20);
  calls.clear();
  Click(0, item_x, T + 25);
  Click(0, item_x, T + 150);
  EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "click 2 [Item 2][k2]", "up 0", "down 0",
                                             "click 0 [][]", "up 0"}));
  EXPECT_EQ(list.Get_Selected_Index(), 3);

  // The item click callback takes the place of select and right click.
  list.f_on_click = nullptr;
  list.f_on_item_click = [this](const std::string&, int i, const std::string&, const std::string&,
                                int b, std::uint8_t, int, int, int top_y, int bottom_y) {
    calls.push_back("item " + std::to_string(i) + " " + std::to_string(b) + " " +
                    std::to_string(top_y - T) + ".." + std::to_string(bottom_y - T));
  };
  calls.clear();
  Click(0, item_x, T + 85);
  Click(1, item_x, T + 25);
  EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "item 5 0 80..100", "up 0", "down 1",
                                             "item 2 1 20..40", "up 1"}));
  // Unlike f_on_click, this callback does not stop a left click from selecting. The right click on
  // item 2 afterwards leaves the selection at 5.
  EXPECT_EQ(list.Get_Selected_Index(), 5);
}

TEST_F(List_Tree, PageStepsButtonsAndTheWheel) {
  Fill_Even(200, 40, 20);  // ten a page, the last page from 31
  struct Step {
    const char* what;
    int expected_top;
  };
  // Each step starts from the top index the last one left. Buttons move by 1, the wheel by 3 and a
  // page by 10; the page down from 25 would reach 35 and stops at 31.
  const Step steps[] = {{"down button", 2}, {"page down", 12}, {"wheel down", 15},
                        {"page down", 25},  {"page down", 31}, {"down button", 31},
                        {"wheel up", 28},   {"page up", 18},   {"up button", 17}};
  for (const Step& s : steps) {
    const std::string what = s.what;
    // Read afresh for each step, because the thumb moves with the top index and page clicks must
    // land just above or just below it.
    const TDC_Button& thumb = *list.f_scrollbar_thumb;
    if (what == "down button") Click(0, L + W - 10, T + 190);
    if (what == "up button") Click(0, L + W - 10, T + 10);
    if (what == "page down") Click(0, L + W - 10, thumb.f_top + thumb.f_height + 1);
    if (what == "page up") Click(0, L + W - 10, thumb.f_top - 1);
    if (what == "wheel down") {
      // The pointer is over the up button here, so the wheel must scroll the list from its
      // scrollbar column too.
      EXPECT_TRUE(root.MouseWheel(0, -120, L + W - 10, T + 10));
    }
    if (what == "wheel up") root.MouseWheel(0, 120, L + 20, T + 10);
    EXPECT_EQ(list.f_top_index, s.expected_top) << what;
  }
}

}  // namespace DC_List_Test
