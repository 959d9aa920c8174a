// The prioritization dialog through the control tree: the moves on texts
// and on object kinds, moves that change nothing, and the buttons and Esc
// that close it with their result.
#include "ui/windows/management/DC_Dlg_Change_Prioritization.h"

#include <gtest/gtest.h>

#include "core/Struct.h"

namespace {

// An owner window that counts the dialogs it is told have closed.
struct Prioritization_Owner : TDisplay_Class {
  // Builds the dialog as a visible child, so that keys given to the owner can reach it. The
  // unique_ptr keeps ownership; the control tree receives only the raw pointer.
  Prioritization_Owner() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
    dialog = std::make_unique<TDC_Dlg_Change_Prioritization>(nullptr, nullptr);
    dialog->Set_Name_At_Position(TDC_Dlg_Change_Prioritization::Window_Name, 100, 100, true);
    dialog->Set_Layer(1);
    dialog->Set_Visible(true);
    Add_Child_Control(dialog.get());
  }
  // Records the closing and reads the result while the dialog still exists. It doesn't free the
  // dialog, which lives as long as the owner.
  void Kill_Child_Control(const std::string& name) override {
    closed.push_back(name);
    result = dialog->Get_Result();
  }
  std::unique_ptr<TDC_Dlg_Change_Prioritization> dialog;
  std::vector<std::string> closed;
  std::int32_t result = 0;
};

// (select row, move button) steps on A, B, C, D and the order after them.
TEST(DC_Dlg_Change_Prioritization, MovesOnATextList) {
  struct TStep {
    std::int32_t Row;
    int Button;
  };
  // Button 1 moves the chosen row up, 2 to the top, 3 down and 4 to the bottom. In the first case
  // row 3 with button 2 turns A B C D into C A B D; row 2 is then A, and button 4 gives C B D A.
  // The selection travels with the moved text, hence row 4 at the end.
  struct TCase {
    const char* What;
    std::vector<std::string> Texts;
    std::vector<TStep> Steps;
    std::vector<std::string> Order;
    std::int32_t Selected;
  } cases[] = {
      {"C to the top, then A to the bottom",
       {"A", "B", "C", "D"},
       {{3, 2}, {2, 4}},
       {"C", "B", "D", "A"},
       4},
      {"B one down, then one up", {"A", "B", "C", "D"}, {{2, 3}, {3, 1}}, {"A", "B", "C", "D"}, 2},
      {"the first up and to the top", {"A", "B", "C"}, {{1, 1}, {1, 2}}, {"A", "B", "C"}, 1},
      {"the last down and to the bottom", {"A", "B", "C"}, {{3, 3}, {3, 4}}, {"A", "B", "C"}, 3},
      {"a single text", {"A"}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {"A"}, 1},
      {"no row chosen", {"A", "B"}, {{0, 3}, {0, 4}}, {"A", "B"}, 0},
      {"the disabled buttons", {"A", "B"}, {{1, 5}, {1, 6}}, {"A", "B"}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TDC_Dlg_Change_Prioritization dialog(nullptr, nullptr);
    dialog.Set_Text_List(c.Texts);
    ASSERT_TRUE(dialog.Uses_Text_List());
    for (const TStep& step : c.Steps) {
      // Row 0 stands for making no selection, which leaves the list as the dialog set it up, with
      // index 0.
      if (step.Row) dialog.f_list->Set_Selected_Index(step.Row);
      dialog.Move_Button_Clicked(step.Button);
    }
    // The stored texts and the visible rows are checked separately, since a move has to change
    // both in step. List rows count from 1, the vector from 0.
    EXPECT_EQ(dialog.Get_Text_List(), c.Order);
    EXPECT_EQ(dialog.f_list->Get_Selected_Index(), c.Selected);
    for (std::size_t i = 0; i < c.Order.size(); ++i)
      EXPECT_EQ(dialog.f_list->Get_Item_Text(std::int32_t(i + 1)), c.Order[i]);
  }
}

// Object kinds: the list names kind numbers[order[place]]; moving a row
// reorders the order, not the kind numbers.
TEST(DC_Dlg_Change_Prioritization, MovesOnTheObjectKinds) {
  TDC_Dlg_Change_Prioritization dialog(nullptr, nullptr);
  const std::int32_t count = dialog.Get_Count();
  ASSERT_EQ(count, Object_Kind_Count());
  ASSERT_GE(count, 3);
  // Places and kinds count from 1, so the vectors have one extra element and slot 0 stays unused.
  std::vector<std::uint8_t> order(std::size_t(count) + 1), kinds(std::size_t(count) + 1);
  for (std::int32_t p = 1; p <= count; ++p) {
    // The order starts out reversed while the kind numbers equal their index. With three kinds the
    // order is 3, 2, 1, so the first row names kind 3.
    order[std::size_t(p)] = std::uint8_t(count + 1 - p);
    kinds[std::size_t(p)] = std::uint8_t(p);
  }
  dialog.Set_Order(order, kinds);
  EXPECT_EQ(dialog.f_list->Get_Item_Text(1), Object_Kind_Name(count));
  dialog.f_list->Set_Selected_Index(count);
  // Sends the last row to the top. With three kinds 3, 2, 1 becomes 1, 3, 2: the moved entry comes
  // first and the others slide down one place.
  dialog.Move_Button_Clicked(2);
  EXPECT_EQ(dialog.Get_Order()[1], 1);
  EXPECT_EQ(dialog.Get_Order()[2], count);
  EXPECT_EQ(dialog.f_list->Get_Item_Text(1), Object_Kind_Name(1));
  EXPECT_EQ(dialog.f_list->Get_Item_Text(2), Object_Kind_Name(count));
  EXPECT_FALSE(dialog.Uses_Text_List());
}

TEST(DC_Dlg_Change_Prioritization, ButtonsAndEscCloseWithTheirResult) {
  struct TCase {
    const char* What;
    int Button;  // 0: Esc
    std::int32_t Result;
  } cases[] = {{"Cancel", 1, 1}, {"OK", 2, 2}, {"Esc", 0, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Prioritization_Owner owner;
    if (c.Button) {
      owner.dialog->Button_Clicked(TDC_Dlg_Change_Prioritization::Button_Name(c.Button));
    } else {
      std::uint16_t esc = 27;
      // Escape is given to the owner and not to the dialog, so this also covers the way a key
      // takes to the child control.
      EXPECT_TRUE(owner.KeyDown(esc, 0));
    }
    // The button or key only marks the dialog as finished; this sweep is what calls
    // Kill_Child_Control. Without it `closed` would stay empty.
    owner.m_Kill_Any_Dead_Controls();
    // Comparing the whole list also catches a dialog that is reported closed twice.
    EXPECT_EQ(owner.closed, std::vector<std::string>{TDC_Dlg_Change_Prioritization::Window_Name});
    EXPECT_EQ(owner.result, c.Result);
  }
}

}  // namespace
