// The hit tests of the control tree (edges, covering by later siblings and
// by children, the order of the children under a point) and the keyboard
// focus among siblings with the Tab ring.
#include <gtest/gtest.h>

#include "Display_Class_Test_Probe.h"

namespace Display_Class_Test {
namespace {

TEST(Display_Class_Hit, EdgesCoveringAndTheOrderUnderAPoint) {
  // Left 10 plus width 5 is 15, and 15 still counts as inside while 16 does not. A control 5 wide
  // thus answers for 6 pixels.
  EXPECT_TRUE(Point_In_Control_Rect(15, 15, 10, 10, 5, 5));  // right and bottom edges inside
  EXPECT_TRUE(Point_In_Control_Rect(10, 10, 10, 10, 5, 5));
  EXPECT_FALSE(Point_In_Control_Rect(16, 15, 10, 10, 5, 5));
  EXPECT_FALSE(Point_In_Control_Rect(15, 9, 10, 10, 5, 5));

  // The journal is declared before the probes that write to it, so it outlives them.
  TJournal journal;
  TProbe main{journal, TDisplay_Class::Kind_Window, "Main", 0, 0, 1000, 1000};
  TProbe& a = main.Open(TDisplay_Class::Kind_Control, "A", 0, 0, 100, 100);
  TProbe& inner = a.Open(TDisplay_Class::Kind_Control, "Inner", 20, 20, 10, 10);
  TProbe& b = main.Open(TDisplay_Class::Kind_Control, "B", 50, 50, 100, 100);
  TProbe& top = main.Open(TDisplay_Class::Kind_Control, "Top", 60, 60, 10, 10, false, 1);
  TProbe& hidden = main.Open(TDisplay_Class::Kind_Control, "Hidden", 400, 400, 50, 50);
  TProbe& shown = hidden.Open(TDisplay_Class::Kind_Control, "Shown", 420, 420, 10, 10);
  // Only the parent is hidden; Shown keeps its own visible state, which the cases at (425, 425)
  // depend on.
  hidden.Set_Visible(false);
  struct Cover_Case {
    const char* what;
    const TDisplay_Class* asked;
    std::int32_t x, y;
    bool covered;
  };
  // What covers a control is its own children and the siblings added after it, not those added
  // before. B spans 50 to 150, so at (65, 65) both A and Top overlap it, but only Top counts.
  const std::vector<Cover_Case> cases = {
      {"a later sibling lies over A", &a, 75, 75, true},
      {"A's own child lies over it", &a, 25, 25, true},
      {"nothing over A", &a, 5, 5, false},
      {"nothing is added after B", &b, 140, 140, false},
      {"B's later sibling Top covers it, whatever the layers", &b, 65, 65, true},
      {"a hidden sibling's visible child still covers", &b, 425, 425, true},
      {"the hidden sibling itself does not", &b, 445, 445, false},
      {"a child looks past its parent to the later siblings: none here", &inner, 25, 25, false},
  };
  for (const Cover_Case& c : cases)
    EXPECT_EQ(c.asked->Point_Is_Covered(c.x, c.y, 0), c.covered) << c.what;
  EXPECT_TRUE(shown.Point_Is_Inside(425, 425));
  EXPECT_FALSE(hidden.Point_Is_Inside(425, 425));

  TChild_Ptr_Array under;
  std::int32_t count = 0;
  // The result counts from 1 and slot 0 stays null, so a caller must loop from 1 to count
  // inclusive.
  main.Get_Children_At_Point(65, 65, under, count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(under[0], nullptr);
  EXPECT_EQ(under[1], &top);  // layer 1 first, then layer 0 from the last added
  EXPECT_EQ(under[2], &b);
  EXPECT_EQ(under[3], &a);
  top.Set_Layer(2);  // on no layer a pass selects by
  main.Get_Children_At_Point(65, 65, under, count);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(main.Has_Child_At_Point(900, 900));
}

TEST(Display_Class_Focus, TabMovesToTheNextFieldAndWrapsRound) {
  TJournal journal;
  TProbe window{journal, TDisplay_Class::Kind_Window, "Window", 0, 0, 500, 500};
  TProbe& first = window.Open(TDisplay_Class::Kind_Control, "First", 0, 0, 10, 10);
  TProbe& label = window.Open(TDisplay_Class::Kind_Control, "Label", 0, 20, 10, 10);
  TProbe& second = window.Open(TDisplay_Class::Kind_Control, "Second", 0, 40, 10, 10);
  TProbe& closing = window.Open(TDisplay_Class::Kind_Control, "Closing", 0, 60, 10, 10);
  // Label cannot take the focus, and Closing could but is marked for closing, so the ring consists
  // of First and Second alone.
  first.Focusable = second.Focusable = closing.Focusable = true;
  closing.Set_Kill_Object(true);
  struct Focus_Case {
    const char* what;
    std::uint32_t from;
    const char* gets;
  };
  const std::vector<Focus_Case> cases = {
      {"from the first to the next field", first.f_id, "Second Got focus"},
      {"from the last it wraps past the closing one", second.f_id, "First Got focus"},
      {"from a label to the field after it", label.f_id, "Second Got focus"},
      {"from none to the first", 0, "First Got focus"},
      {"from a stranger to the first", 999999, "First Got focus"},
  };
  for (const Focus_Case& c : cases) {
    // The journal is emptied for each case, so an entry left by the case before cannot stand in
    // for a missing one.
    journal.clear();
    window.Focus_Next_Child(c.from);
    EXPECT_EQ(journal, TJournal{c.gets}) << c.what;
  }
  journal.clear();
  // Tab from Second wraps to First. Clear_Sibling_Focus then spares its caller, so only First
  // loses the focus, and Second keeps what it got in the cases above.
  second.Focus_Next_Sibling();
  second.Clear_Sibling_Focus();
  EXPECT_EQ(journal, (TJournal{"First Got focus", "First Lost focus"}));
  journal.clear();
  // Giving First the focus does not take it from Second, which is why clearing all children
  // reports a loss for both.
  first.Give_Focus();
  window.Clear_Children_Focus();
  EXPECT_EQ(journal, (TJournal{"First Got focus", "First Lost focus", "Second Lost focus"}));

  // Closing still does not count as a second field, so the ring has shrunk to First.
  second.Focusable = false;  // one field alone: Tab changes nothing
  journal.clear();
  first.Focus_Next_Sibling();
  window.Focus_Next_Child(first.f_id);
  EXPECT_TRUE(journal.empty());
  TProbe lone{journal, TDisplay_Class::Kind_Control, "Lone", 0, 0, 10, 10};
  lone.Focus_Next_Sibling();  // no parent, no children: nothing
  lone.Focus_Next_Child(0);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Display_Class_Test
