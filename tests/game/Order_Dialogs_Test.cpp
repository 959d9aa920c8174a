// The order dialogs without a display, over a small galaxy of the current
// player's ships: the target choice's answers and its sorted systems, the
// change orders dialog's working copy and what applying it writes, the warp
// transit numbers the moves leave, and the resource conversions with their
// loss and step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "game/main/DC_Main_Window_Table.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Change_Orders.h"
#include "ui/windows/management/DC_Dlg_Change_Warp_Transit_Order.h"
#include "ui/windows/management/DC_Dlg_Convert_Resources.h"
#include "ui/windows/management/DC_Dlg_Select_Space_Object.h"

namespace {

using namespace End_Turn_Test;

// The ability kind Converter puts on a design. The percentage travels as text in the ability's
// value: "25" makes 10 units yield 7.
constexpr std::uint16_t Conversion_Loss_Type = 127;

// Every test acts as empire 1, the current player, and builds its dialogs with two null arguments
// and no display. Ships are passed around by id and looked up afresh through Object, because some
// tests delete objects while a dialog is open.
class Order_Dialogs : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Current_Empire_Number = 1;
    Design = Add_Design("Escort", {1, 2});
  }
  // The current empire is a global that outlives the test, so it goes back to 0 before the base
  // class clears up.
  void TearDown() override {
    Current_Empire_Number = 0;
    TEnd_Turn_Test::TearDown();
  }
  // A design of 0 stands for the fixture's own. Each call adds another ship of empire 1 in the
  // same sector, the one where Fleet_Of founds its fleets, so the ships can join without moving.
  std::int32_t Ship(std::int32_t design = 0) {
    return Add_Ship(1, design ? design : Design, At(0, 0)).Id;
  }
  // The lookup is dereferenced unchecked, so the id must still be in the list. Tests that delete
  // an object don't ask for it here afterwards.
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  static TEmpire_Fleet_List& Fleets() { return Empire(1).Get_Fleets(); }
  // A fleet of the current player holding the ships.
  static int Fleet_Of(const std::vector<std::int32_t>& ships) {
    TFleet fleet(Empire(1));
    fleet.Init_New_Fleet("", 1, At(0, 0), 0, Fleets().Fleets_Made);
    // The fleet is added before the ships join, because membership is set from the ship's side
    // with the id that Add_Fleet answers.
    const int id = Fleets().Add_Fleet(fleet, true);
    for (std::int32_t ship : ships)
      Object(ship).Set_Fleet(std::uint16_t(id), 1, true, false, false);
    return id;
  }
  // Orders are numbered from 1. The targets serve as labels: reading them in sequence shows how a
  // list was reordered or cut.
  static std::vector<std::int32_t> Targets(const TOrders_List& orders) {
    std::vector<std::int32_t> targets;
    for (int n = 1; n <= orders.Get_Count(); ++n) targets.push_back(orders.Get_Order(n)->Target);
    return targets;
  }
  // The moves all go to the same place and differ in their target alone, so a target such as 21
  // identifies one order wherever it ends up in the list.
  static void Give(std::int32_t ship, const std::vector<std::int32_t>& targets) {
    for (std::int32_t t : targets)
      Object(ship).Get_Orders()->Add_Order(ORDER_MOVETO, 1, At(1, 0), t);
  }

  // Id of the "Escort" design, set anew by SetUp for every test.
  std::int32_t Design = 0;
};

// ---- Target choice ----

TEST_F(Order_Dialogs, TheTargetChoiceAnswersTheChosenRowOnlyWhileItExists) {
  using TSelect = TDC_Dlg_Select_Space_Object;
  // The ways a case leaves the dialog. The last one deletes the chosen object between the
  // selection and OK, which shows that existence is judged when the answer is given and not when
  // the list is filled.
  enum TAction { Cancel, Escape, OK, Double_Click, OK_After_Vanishing };
  const std::int32_t a = Ship(), b = Ship();
  const std::int32_t other_design = Add_Design("Cruiser", {1});
  // Waypoint 3 gets a system and 4 stays unset, so the same list {3, 4} answers 3 for row 1 and 0
  // for row 2.
  Empire(1).Set_Waypoint(3, "Gate", 2, At(1, 1));
  struct TCase {
    const char* What;
    std::uint8_t Kind;
    std::vector<std::int32_t> Ids;
    // Counted from 1 in the list as shown, which for star systems is the sorted one: of {2, 9},
    // the missing system 9 has no name, sorts first and so is row 1.
    std::int32_t Row;
    TAction Action;
    std::int32_t Answer;
  } cases[] = {
      {"cancel with a row chosen", TSelect::Space_Objects, {a, b}, 2, Cancel, 0},
      {"Esc with a row chosen", TSelect::Space_Objects, {a, b}, 2, Escape, 0},
      {"OK on the second object", TSelect::Space_Objects, {a, b}, 2, OK, b},
      {"a double click", TSelect::Space_Objects, {a, b}, 1, Double_Click, a},
      {"an object that vanished", TSelect::Space_Objects, {a, b}, 2, OK_After_Vanishing, 0},
      {"a set waypoint", TSelect::Waypoints, {3, 4}, 1, OK, 3},
      {"a waypoint without a system", TSelect::Waypoints, {3, 4}, 2, OK, 0},
      {"a refit design", TSelect::Designs, {other_design, 77}, 1, OK, other_design},
      {"a design that is gone", TSelect::Designs, {other_design, 77}, 2, OK, 0},
      {"a system past the list, nameless and so first", TSelect::Star_Systems, {2, 9}, 1, OK, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TSelect dialog(nullptr, nullptr);
    // Only the design kind passes the fixture's design, since its rows are refit choices; the
    // other kinds pass 0.
    dialog.Setup("Choose", 1, c.Ids, c.Kind, c.Kind == TSelect::Designs ? Design : 0, 0);
    dialog.Target_List().Set_Selected_Index(c.Row);
    std::uint16_t esc = 27;
    switch (c.Action) {
      case Cancel:
        dialog.Button_Clicked(TSelect::Cancel_Button_Name);
        break;
      case Escape:
        EXPECT_TRUE(dialog.Handle_Key_Down(esc, 0));
        break;
      case OK:
        dialog.Button_Clicked(TSelect::OK_Button_Name);
        break;
      case Double_Click:
        dialog.Target_Row_Double_Clicked();
        break;
      case OK_After_Vanishing:
        // Rows count from 1 and the ids from 0, so row 2 removes Ids[1], which is b. The ship
        // stays gone for the rest of the loop, so cases that need b have to stand before this one.
        Space_Object_List->Mark_Object_For_Deletion(c.Ids[std::size_t(c.Row - 1)]);
        Space_Object_List->Delete_Marked_Objects();
        dialog.Button_Clicked(TSelect::OK_Button_Name);
        break;
    }
    // Every way out closes the dialog, including OK on a target that no longer exists. A caller
    // therefore can't tell that from a cancel: both answer 0.
    EXPECT_TRUE(dialog.f_kill_object);
    EXPECT_EQ(dialog.Get_Selected_Target(), c.Answer);
  }
}

// Having no row is treated differently from having a row whose target is gone: here neither OK nor
// a double click closes the dialog, and the player can still choose.
TEST_F(Order_Dialogs, OKWithoutARowKeepsTheChoiceOpen) {
  TDC_Dlg_Select_Space_Object dialog(nullptr, nullptr);
  dialog.Setup("Choose", 1, {Ship()}, TDC_Dlg_Select_Space_Object::Space_Objects, 0, 0);
  dialog.Button_Clicked(TDC_Dlg_Select_Space_Object::OK_Button_Name);
  dialog.Target_Row_Double_Clicked();
  EXPECT_FALSE(dialog.f_kill_object);
  EXPECT_EQ(dialog.Get_Selected_Target(), 0);
}

TEST_F(Order_Dialogs, SystemsAreListedByNameWithoutRegardToLetterCase) {
  System_List->Set_Count(4);
  // Ids 1 to 4 get these names in turn. Without regard to case the order is Alpha, beta, Delta,
  // gamma, so ids 2, 1, 4, 3; a plain byte comparison would put both capitals first and give 2, 4,
  // 1, 3.
  const char* names[] = {"beta", "Alpha", "gamma", "Delta"};
  for (int id = 1; id <= 4; ++id) System_List->Get_System(id)->Set_Name(names[id - 1]);
  TDC_Dlg_Select_Space_Object dialog(nullptr, nullptr);
  dialog.Setup("Choose", 1, {3, 1, 4, 2}, TDC_Dlg_Select_Space_Object::Star_Systems, 0, 0);
  EXPECT_EQ(dialog.Target_Ids(), (std::vector<std::int32_t>{2, 1, 4, 3}));
  EXPECT_EQ(dialog.Target_List().Get_Item_Count(), 4);
  dialog.Target_List().Set_Selected_Index(3);
  dialog.Button_Clicked(TDC_Dlg_Select_Space_Object::OK_Button_Name);
  EXPECT_EQ(dialog.Get_Selected_Target(), 4) << "the row's system, not the caller's third id";
}

// ---- Change orders ----

TEST_F(Order_Dialogs, AFleetShowsItsFirstMemberWithOrdersAndApplyingGivesEveryMemberTheList) {
  // Ship a is left without orders on purpose: the dialog has to pass over the first member and
  // take its copy from b, the first one that has any.
  const std::int32_t a = Ship(), b = Ship(), c = Ship();
  const int fleet = Fleet_Of({a, b, c});
  Give(b, {21, 22, 23});
  Give(c, {31});
  TDC_Dlg_Change_Orders dialog(nullptr, nullptr);
  // The first number is a single vehicle, the second a fleet; the one not meant is 0.
  dialog.Setup(0, fleet);
  EXPECT_EQ(Targets(dialog.Working_List()), (std::vector<std::int32_t>{21, 22, 23}));
  ASSERT_EQ(dialog.Orders_List().Get_Item_Count(), 3);
  dialog.Orders_List().Set_Selected_Index(3);
  // Button 1 moves the chosen order one place up, so 21, 22, 23 becomes 21, 23, 22 and the
  // selection goes from row 3 to row 2. A second click would move the same order again.
  dialog.Move_Button_Clicked(1);
  EXPECT_EQ(dialog.Orders_List().Get_Selected_Index(), 2) << "the selection follows the order";
  dialog.Button_Clicked(TDC_Dlg_Change_Orders::Button_Name(2));
  EXPECT_EQ(dialog.Get_Result(), 2);
  // Applying replaces the members' lists and doesn't merge them: a, which had none, gains three
  // orders and c loses its 31.
  for (std::int32_t member : {a, b, c}) {
    EXPECT_EQ(Targets(*Object(member).Get_Orders()), (std::vector<std::int32_t>{21, 23, 22}))
        << member;
    EXPECT_EQ(Object(member).Changed, 1) << member;
  }
}

TEST_F(Order_Dialogs, TheWorkingCopyChangesOnlyWhenApplied) {
  // A row of 0 clears the selection before the button is clicked. Buttons 1 and 2 move the row up
  // and down, 3 deletes it, 4 deletes all orders and 5 switches repeat; 6 does nothing.
  struct TStep {
    std::int32_t Row;
    int Button;
  };
  // The last three fields are the ship's own list after closing. Deleting all orders or switching
  // repeat brings the current order back to 1, even when two switches leave repeat as it was;
  // deleting a single row or moving past an end leaves it at 3.
  struct TCase {
    const char* What;
    std::vector<TStep> Steps;
    int Close;  // 1 discard, 2 apply
    std::vector<std::int32_t> Targets;
    bool Repeat;
    std::uint16_t Current;
  } cases[] = {
      {"delete all and apply", {{0, 4}}, 2, {}, false, 1},
      {"repeat twice", {{0, 5}, {0, 5}}, 2, {1, 2, 3}, true, 1},
      {"repeat once", {{0, 5}}, 2, {1, 2, 3}, false, 1},
      {"delete the first, then move the last down", {{1, 3}, {2, 2}}, 2, {2, 3}, true, 3},
      {"edits closed with button 1", {{1, 3}, {0, 4}}, 1, {1, 2, 3}, true, 3},
      {"moves past the ends", {{1, 1}, {3, 2}, {0, 3}, {1, 6}}, 2, {1, 2, 3}, true, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // A new ship for each case, since applied changes stay on the ship.
    const std::int32_t ship = Ship();
    Give(ship, {1, 2, 3});
    // This refers to the ship's own list and is read again after the dialog has closed, so the
    // test relies on applying to write into this list object and not to put another in its place.
    TOrders_List& orders = *Object(ship).Get_Orders();
    // Repeat on and current order 3 are chosen so that a reset to off and 1 shows in the result.
    orders.Set_Repeat(true);
    orders.Set_Current_Index(3);
    TDC_Dlg_Change_Orders dialog(nullptr, nullptr);
    dialog.Setup(ship, 0);
    for (const TStep& step : c.Steps) {
      if (step.Row)
        dialog.Orders_List().Set_Selected_Index(step.Row);
      else
        dialog.Orders_List().Clear_Selection();
      dialog.Move_Button_Clicked(step.Button);
    }
    dialog.Button_Clicked(TDC_Dlg_Change_Orders::Button_Name(c.Close));
    EXPECT_EQ(dialog.Get_Result(), c.Close);
    EXPECT_EQ(Targets(orders), c.Targets);
    EXPECT_EQ(orders.Get_Repeat(), c.Repeat);
    EXPECT_EQ(orders.Get_Current_Index(), c.Current);
  }
}

TEST_F(Order_Dialogs, AVehicleThatVanishedBeforeApplyingLeavesTheOthersAlone) {
  const std::int32_t ship = Ship(), other = Ship();
  Give(ship, {1});
  Give(other, {5});
  TDC_Dlg_Change_Orders dialog(nullptr, nullptr);
  dialog.Setup(ship, 0);
  Space_Object_List->Mark_Object_For_Deletion(ship);
  Space_Object_List->Delete_Marked_Objects();
  // Deleting all orders empties the working copy. If applying reached the wrong vehicle, the other
  // ship would lose its order 5, which the last check would show.
  dialog.Move_Button_Clicked(4);
  dialog.Button_Clicked(TDC_Dlg_Change_Orders::Button_Name(2));
  EXPECT_TRUE(dialog.f_kill_object);
  EXPECT_EQ(Targets(*Object(other).Get_Orders()), std::vector<std::int32_t>{5});
}

// ---- Warp transit order ----

TEST_F(Order_Dialogs, TransitMovesExchangeOrShareNumbers) {
  // A move exchanges two numbers and doesn't shift those between: bringing C to the top of 1, 2,
  // 3, 4 gives C 1 and A 3 while B keeps 2. Button 1 is up, 2 top, 3 down, 4 bottom, and 5 takes
  // the number of the row above, so C gets 2, D keeps 4 and the selection stays.
  struct TCase {
    const char* What;
    std::vector<std::int32_t> Numbers;  // of members A, B, C, D
    // Counted among the listed members, not all four. With numbers 0, 1, 2, 3 member A is left
    // out, so row 1 is B, which has nothing above it to change places with.
    std::int32_t Row;
    int Button;
    std::vector<std::int32_t> After;
    std::vector<char> Listed;
    // The selection follows the moved member. With equal numbers this is the one visible effect:
    // exchanging 2 and 2 alters neither numbers nor list, yet the selection goes from row 3 to row
    // 2.
    std::int32_t Selected;
  } cases[] = {
      {"equal numbers swapped", {1, 2, 2, 3}, 3, 1, {1, 2, 2, 3}, {'A', 'B', 'C', 'D'}, 2},
      {"to the top", {1, 2, 3, 4}, 3, 2, {3, 2, 1, 4}, {'C', 'B', 'A', 'D'}, 1},
      {"to the bottom", {1, 2, 3, 4}, 1, 4, {4, 2, 3, 1}, {'D', 'B', 'C', 'A'}, 4},
      {"one down", {1, 2, 3, 4}, 2, 3, {1, 3, 2, 4}, {'A', 'C', 'B', 'D'}, 3},
      {"share the number above", {1, 2, 3, 4}, 3, 5, {1, 2, 2, 4}, {'A', 'B', 'C', 'D'}, 3},
      {"0 is not listed", {0, 1, 2, 3}, 1, 1, {0, 1, 2, 3}, {'B', 'C', 'D'}, 1},
      {"the first up", {1, 2, 3, 4}, 1, 1, {1, 2, 3, 4}, {'A', 'B', 'C', 'D'}, 1},
      {"the last down", {1, 2, 3, 4}, 4, 3, {1, 2, 3, 4}, {'A', 'B', 'C', 'D'}, 4},
      {"no row chosen", {1, 2, 3, 4}, 0, 2, {1, 2, 3, 4}, {'A', 'B', 'C', 'D'}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::int32_t> members;
    for (int n = 0; n < 4; ++n) members.push_back(Ship());
    const int fleet = Fleet_Of(members);
    // The numbers have to be in place before the dialog gets its fleet, as the list is made from
    // them.
    for (std::size_t n = 0; n < 4; ++n) Object(members[n]).Set_Warp_Transit_Type(c.Numbers[n]);
    TDC_Dlg_Change_Warp_Transit_Order dialog(nullptr, nullptr);
    dialog.Set_Fleet(fleet);
    dialog.Transit_List().Set_Selected_Index(c.Row);
    dialog.Move_Button_Clicked(c.Button);
    for (std::size_t n = 0; n < 4; ++n)
      EXPECT_EQ(Object(members[n]).Get_Warp_Transit_Type(), c.After[n]) << n;
    // The rows' texts are the members' object ids, which differ from case to case because new
    // ships are added, so they are turned back into the letters A to D for comparison.
    std::vector<char> listed;
    for (std::int32_t row = 1; row <= dialog.Transit_List().Get_Item_Count(); ++row)
      for (std::size_t n = 0; n < 4; ++n)
        if (dialog.Transit_List().Get_Item_Text(row) == std::to_string(members[n]))
          listed.push_back(char('A' + n));
    EXPECT_EQ(listed, c.Listed);
    EXPECT_EQ(dialog.Transit_List().Get_Selected_Index(), c.Selected);
  }
}

// No fleet 9 has been made here. The dialog must take the unknown id, ignore a move on its empty
// list and still close.
TEST_F(Order_Dialogs, AFleetThatIsGoneListsNothing) {
  TDC_Dlg_Change_Warp_Transit_Order dialog(nullptr, nullptr);
  dialog.Set_Fleet(9);
  EXPECT_EQ(dialog.Transit_List().Get_Item_Count(), 0);
  dialog.Move_Button_Clicked(1);
  dialog.Button_Clicked(TDC_Dlg_Change_Warp_Transit_Order::Close_Button_Name);
  EXPECT_TRUE(dialog.f_kill_object);
}

// ---- Resource conversion ----

class Conversion_Dialog : public Order_Dialogs {
 protected:
  // A ship whose design loses the percentage (none for an empty text).
  std::int32_t Converter(const std::string& loss) {
    // An empty text adds no ability at all, so such a ship tests the dialog's behaviour when the
    // design says nothing about loss.
    std::vector<TAbility_Record> abilities;
    if (!loss.empty()) abilities.push_back(Ability(Conversion_Loss_Type, 1, loss));
    TShip& ship = Add_Ship(1, Add_Design("Converter", {1, 2}, abilities), At(0, 0));
    // The values are worked out before the id is handed out, so that the dialog meets a ship that
    // already reflects its design.
    ship.Recalculate_Values();
    return ship.Id;
  }
  using TConversion = TDC_Dlg_Convert_Resources::TConversion;
  // A row of 0 skips its half, selection and button alike. Rows 1 to 6 of the from list are the
  // pairs 1 to 2, 1 to 3, 2 to 1, 2 to 3, 3 to 1 and 3 to 2.
  static void Click(TDC_Dlg_Convert_Resources& dialog, std::int32_t from_row, std::int32_t to_row) {
    if (from_row) {
      dialog.From_List().Set_Selected_Index(from_row);
      dialog.Convert_Clicked(TDC_Dlg_Convert_Resources::Convert_Button_Name);
    }
    if (to_row) {
      dialog.To_List().Set_Selected_Index(to_row);
      dialog.Convert_Clicked(TDC_Dlg_Convert_Resources::Unconvert_Button_Name);
    }
  }
  // The dialog takes its step from this option when it is constructed, so call this first; a
  // dialog already open keeps its own step.
  void Set_Step(std::int32_t step) { Empire(1).Get_Options().Convert_Resources_Value = step; }
};

TEST_F(Conversion_Dialog, ConversionsFollowTheLossAndTheStep) {
  struct TClick {
    std::int32_t From_Row, To_Row;
  };
  // A conversion is written as from, amount, to, result. Repeated clicks on one pair add to its
  // amount and the loss is taken from the total: 20 at 25 percent gives 15, where two separate
  // tens would give 7 each and 14 together. Losses outside 0 to 100 act as the nearer bound, and
  // different pairs stay in the order they were clicked.
  struct TCase {
    const char* What;
    std::string Loss;
    std::int32_t Step;
    std::vector<TClick> Clicks;
    std::vector<TConversion> Conversions;
  } cases[] = {
      {"loss 25, step 10, once", "25", 10, {{1, 0}}, {{1, 10, 2, 7}}},
      {"loss 25, step 10, twice", "25", 10, {{1, 0}, {1, 0}}, {{1, 20, 2, 15}}},
      {"two pairs", "", 5, {{6, 0}, {3, 0}}, {{3, 5, 2, 5}, {2, 5, 1, 5}}},
      {"a loss above 100 gives nothing", "150", 10, {{4, 0}}, {{2, 10, 3, 0}}},
      {"a negative loss gives the amount", "-20", 10, {{5, 0}}, {{3, 10, 1, 10}}},
      {"unconvert without a selection", "", 10, {{1, 0}, {0, 0}}, {{1, 10, 2, 10}}},
      {"convert without a selection", "", 10, {{0, 0}}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Set_Step(c.Step);
    TDC_Dlg_Convert_Resources dialog(nullptr, nullptr);
    dialog.Setup(Converter(c.Loss), "Convert");
    for (const TClick& click : c.Clicks) Click(dialog, click.From_Row, click.To_Row);
    EXPECT_EQ(dialog.Conversions(), c.Conversions);
    EXPECT_EQ(dialog.To_List().Get_Item_Count(), std::int32_t(c.Conversions.size()));
  }
}

TEST_F(Conversion_Dialog, UnconvertingMoreThanTheAmountRemovesTheConversion) {
  Set_Step(10);
  TDC_Dlg_Convert_Resources dialog(nullptr, nullptr);
  dialog.Setup(Converter(""), "Convert");
  // Three clicks at step 10 make one conversion of 30, a single row in the to list.
  for (int n = 0; n < 3; ++n) Click(dialog, 1, 0);
  dialog.Arrow_Clicked(TDC_Dlg_Convert_Resources::Plus_Button_Name);
  ASSERT_EQ(dialog.Step(), 100);
  // Taking back 100 from 30 drops the whole entry; it leaves neither a negative amount nor an
  // empty row.
  Click(dialog, 0, 1);
  EXPECT_TRUE(dialog.Conversions().empty());
  EXPECT_EQ(dialog.To_List().Get_Item_Count(), 0);
}

// The arrows go up and down by factors of ten between 1 and 10000000. A stored step that isn't a
// power of ten, such as 250, is left as it is by the plus arrow.
TEST_F(Conversion_Dialog, TheStepStaysInItsBoundsAndIsOfferedAgain) {
  struct TCase {
    std::int32_t Start;
    const char* Arrow;
    std::int32_t After;
  } cases[] = {
      {10000000, TDC_Dlg_Convert_Resources::Plus_Button_Name, 10000000},
      {1, TDC_Dlg_Convert_Resources::Minus_Button_Name, 1},
      {100, TDC_Dlg_Convert_Resources::Plus_Button_Name, 1000},
      {100, TDC_Dlg_Convert_Resources::Minus_Button_Name, 10},
      {250, TDC_Dlg_Convert_Resources::Plus_Button_Name, 250},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Start);
    Set_Step(c.Start);
    {
      // The inner block ends this dialog before the option is read, so what the next one starts
      // from can come from the empire's options alone.
      TDC_Dlg_Convert_Resources dialog(nullptr, nullptr);
      dialog.Arrow_Clicked(c.Arrow);
      EXPECT_EQ(dialog.Step(), c.After);
    }
    EXPECT_EQ(Empire(1).Get_Options().Convert_Resources_Value, c.After);
    TDC_Dlg_Convert_Resources again(nullptr, nullptr);
    EXPECT_EQ(again.Step(), c.After);
  }
}

TEST_F(Conversion_Dialog, KeysMoveTheStepAndEscCancels) {
  Set_Step(10);
  TDC_Dlg_Convert_Resources dialog(nullptr, nullptr);
  dialog.Setup(Converter(""), "Convert");
  // Row 2 converts resource 1 to 3 at the step of 10. The step changes that follow must not alter
  // this amount.
  Click(dialog, 2, 0);
  // Windows key codes: 107 is plus and 109 minus on the number pad, 38 is the up arrow and 27 is
  // Esc. Plus and up take the step from 10 through 100 to 1000, and minus brings it back to 100.
  // The step keys answer false, Esc answers true.
  std::uint16_t key = 107;
  EXPECT_FALSE(dialog.Handle_Key_Down(key, 0));
  key = 38;
  EXPECT_FALSE(dialog.Handle_Key_Down(key, 0));
  EXPECT_EQ(dialog.Step(), 1000);
  key = 109;
  EXPECT_FALSE(dialog.Handle_Key_Down(key, 0));
  EXPECT_EQ(dialog.Step(), 100);
  key = 27;
  EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
  EXPECT_TRUE(dialog.f_kill_object);
  // Cancelling doesn't empty the conversions: the 10 units from 1 to 3 can still be read below. A
  // caller has to ask OK before acting on them.
  EXPECT_FALSE(dialog.OK());
  std::vector<std::int32_t> from, to, amounts, results;
  dialog.Get_Conversions(from, to, amounts, results);
  EXPECT_EQ(from, std::vector<std::int32_t>{1});
  EXPECT_EQ(to, std::vector<std::int32_t>{3});
  EXPECT_EQ(amounts, std::vector<std::int32_t>{10});
  EXPECT_EQ(results, std::vector<std::int32_t>{10});
}

// ---- The main screen's window table ----

// The names order entry asks for make the dialogs; each reads the opening
// the main screen builds and answers as the main screen reads it.
TEST_F(Conversion_Dialog, TheOrderWindowsReadTheirOpeningsAndAnswer) {
  Register_Main_Windows();
  // An unknown name gives a null window, which the assertions after each call catch before
  // anything is dereferenced.
  auto make = [](const char* name) {
    const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
    return factory ? (*factory)(nullptr, nullptr) : nullptr;
  };
  const std::int32_t a = Ship(), b = Ship();
  std::unique_ptr<TDisplay_Class> choice = make("Dlg Select Space Object");
  ASSERT_NE(dynamic_cast<TDC_Main_Window*>(choice.get()), nullptr);
  // The kind is the fourth number and the ids to choose from follow it to the end of the list; the
  // title is the first text.
  dynamic_cast<TDC_Main_Window&>(*choice).Setup_Opening(
      {{1, 0, 0, TDC_Dlg_Select_Space_Object::Space_Objects, a, b}, {"Choose"}});
  auto& select = dynamic_cast<TDC_Dlg_Select_Space_Object&>(*choice);
  select.Target_List().Set_Selected_Index(2);
  select.Button_Clicked(TDC_Dlg_Select_Space_Object::OK_Button_Name);
  EXPECT_EQ(dynamic_cast<TDC_Main_Window&>(*choice).Answer_Value(1), b);

  // Set before the window is made, because the step is read at construction.
  Set_Step(10);
  std::unique_ptr<TDisplay_Class> window = make("Dlg Convert Resources");
  ASSERT_NE(dynamic_cast<TDC_Main_Window*>(window.get()), nullptr);
  auto& answers = dynamic_cast<TDC_Main_Window&>(*window);
  answers.Setup_Opening({{Converter("25")}, {"Convert"}});
  auto& convert = dynamic_cast<TDC_Dlg_Convert_Resources&>(*window);
  Click(convert, 1, 0);
  Click(convert, 6, 0);
  convert.Button_Clicked(TDC_Dlg_Convert_Resources::OK_Button_Name);
  EXPECT_EQ(answers.Answer(), 2);
  // The first value is the number of conversions, then come four for each: from, to, amount,
  // result. Two conversions fill values 1 to 9, and the tenth shows that reading past the end
  // gives 0.
  std::vector<std::int32_t> values;
  for (int n = 1; n <= 10; ++n) values.push_back(answers.Answer_Value(n));
  EXPECT_EQ(values, (std::vector<std::int32_t>{2, 1, 2, 10, 7, 3, 2, 10, 7, 0}));

  // Ship b has no orders, so the change orders window must show the 4 and 5 of ship a. Both ships
  // count in the transit list without being given a number here.
  Give(a, {4, 5});
  const int fleet = Fleet_Of({a, b});
  for (const char* name : {"Dlg Change Orders", "Dlg Change Warp Transit Order"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<TDisplay_Class> opened = make(name);
    ASSERT_NE(dynamic_cast<TDC_Main_Window*>(opened.get()), nullptr);
    // The change orders window reads a vehicle and then a fleet, with 0 for no vehicle; the
    // transit window reads the fleet alone. Making the string compares the names by their text and
    // not by pointer.
    dynamic_cast<TDC_Main_Window&>(*opened).Setup_Opening({name == std::string("Dlg Change Orders")
                                                               ? std::vector<std::int32_t>{0, fleet}
                                                               : std::vector<std::int32_t>{fleet},
                                                           {}});
    // The window's actual type decides which check runs, so one loop serves both dialogs.
    if (auto* orders = dynamic_cast<TDC_Dlg_Change_Orders*>(opened.get())) {
      EXPECT_EQ(Targets(orders->Working_List()), (std::vector<std::int32_t>{4, 5}));
    }
    if (auto* transit = dynamic_cast<TDC_Dlg_Change_Warp_Transit_Order*>(opened.get())) {
      EXPECT_EQ(transit->Transit_List().Get_Item_Count(), 2);
    }
  }
}

}  // namespace
