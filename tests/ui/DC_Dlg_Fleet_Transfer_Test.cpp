// The fleet transfer dialog without a display, on a small real game with
// three of the player's ships at its home: a scripted sequence of actions,
// each checked against the fleets' members, the orders moved vehicles keep,
// the slots and leaders of fleets, the marks, and the new fleets left empty
// when the dialog closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Formations.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"

namespace {

using TTransfer = TDC_Dlg_Fleet_Transfer;

// Drives the fleet transfer dialog through its list clicks and numbered action buttons, and checks
// the effect on the real fleets and ships. SetUp puts three new ships of empire 1 in one sector
// and opens the dialog there: the From list holds vehicles outside fleets, the To list the fleets
// with their task forces and members. Tests select a row in one or both lists and then press an
// action button, whose effect depends on the kind of row selected. Rows are looked up again before
// each use, because an action can rebuild the lists and shift item numbers.
class Fleet_Transfer_Game : public TShipped_Game_Test {
 protected:
  std::vector<std::int32_t> ships;  // A, B, C
  std::int32_t system = 0, sector = 0;
  std::unique_ptr<TTransfer> window;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    for (const char* name : {"Transfer A", "Transfer B", "Transfer C"})
      ships.push_back(Add_Design_And_Ship(1, name).second);
    // All three ships are taken to stand where the first one does, and the dialog is opened for
    // that place.
    const TSpace_Object& first = Object(0);
    system = first.System;
    sector = first.Sector;
    for (std::size_t k = 0; k < ships.size(); ++k) ASSERT_TRUE(Object(k).Can_Join_Fleet()) << k;
    window = std::make_unique<TTransfer>(nullptr, nullptr);
    window->Setup(system, sector, false, false, 1);
  }
  // Looks the ship up by its id on every call, so no pointer is held across the dialog's actions.
  TSpace_Object& Object(std::size_t k) const {
    return *Space_Object_List->Get_Object_By_ID(ships[k]);
  }
  static TEmpire_Fleet_List& Fleets() { return Empire_List->Get_Empire(1)->Get_Fleets(); }
  // Finds a row by its contents and returns its item number, counted from 1, or 0 if there is
  // none. A fleet or group of 0 matches any. Rows of fleets and task forces carry object 0, so
  // they are found by passing 0 as the object together with the kind and the fleet.
  std::int32_t Item_Of(bool to_list, std::int32_t object,
                       std::uint8_t kind = TTransfer::Vehicle_Row, std::int32_t fleet = 0,
                       std::int32_t group = 0) const {
    TDC_List& list = to_list ? window->To_List() : window->From_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item) {
      const TFleet_Transfer_Row* row = window->Row_Of(to_list, item);
      if (row->Kind == kind && row->Object == object && (fleet == 0 || row->Fleet == fleet) &&
          (group == 0 || row->Group == group))
        return item;
    }
    return 0;
  }
  // Mimics a plain left click: the list's selection is set first, then the dialog is told of the
  // click with mouse button 0 and no modifier keys. Such a click also clears the marks in that
  // list.
  void Select(bool to_list, std::int32_t item) {
    (to_list ? window->To_List() : window->From_List()).Set_Selected_Index(item);
    window->List_Clicked(to_list, item, 0, 0);
  }
  // The To list's vehicles of each fleet there equal the fleet's members.
  void Expect_To_List_Matches_Fleets(const char* step) const {
    // Pairs of fleet and vehicle go into sets, so the order of the rows does not matter, but a
    // vehicle shown under the wrong fleet does.
    std::set<std::pair<std::int32_t, std::int32_t>> listed, members;
    for (std::int32_t item = 1; item <= window->To_List().Get_Item_Count(); ++item)
      if (const TFleet_Transfer_Row* row = window->Row_Of(true, item);
          row->Kind == TTransfer::Vehicle_Row)
        listed.insert({row->Fleet, row->Object});
    for (int id = 1; id <= Fleets().Count(); ++id) {
      // Fleet ids are slots counted from 1, and slots not in use are passed over.
      if (!Fleets().Is_Fleet_In_Use(id)) continue;
      TLongintList ids;
      Fleets().Get_Fleet(id)->Get_Member_Ids(ids, false);
      for (std::int32_t n = 1; n <= ids.Count(); ++n) members.insert({id, ids.Get_Item(n)});
    }
    EXPECT_EQ(listed, members) << step;
  }
  // Button 5 makes a fleet and leaves its row selected in the To list, which is how its id is read
  // back. Later actions rely on that selection as their target. Returns 0 if no fleet row is
  // selected.
  std::int32_t Create_Fleet_Selected() {
    window->Action_Button_Clicked(5);
    const TFleet_Transfer_Row* row = window->Row_Of(true, window->To_List().Get_Selected_Index());
    EXPECT_TRUE(row && row->Kind == TTransfer::Fleet_Row);
    return row ? row->Fleet : 0;
  }
  // Gives the ship an order so that a test can see the order disappear when the ship is moved.
  void Give_Order(std::size_t k) {
    Object(k).Get_Orders()->Add_Order(ORDER_SENTRY, system, sector, 0);
  }
};

TEST_F(Fleet_Transfer_Game, AScriptedSequenceKeepsTheListsAndFleetsInStep) {
  for (std::size_t k = 0; k < 3; ++k) ASSERT_NE(Item_Of(false, ships[k]), 0) << k;
  const std::int32_t fleet = Create_Fleet_Selected();
  ASSERT_GT(fleet, 0);
  EXPECT_EQ(window->Created_Fleets().Count(), 1);
  Expect_To_List_Matches_Fleets("new fleet");

  // Two ships put in under the fleet row, by marks.
  for (std::size_t k : {0u, 1u}) Give_Order(k);
  // The plain click clears old marks but marks nothing itself, so the Ctrl clicks below switch A
  // and B on rather than off.
  Select(false, Item_Of(false, ships[0]));
  for (std::size_t k : {0u, 1u})
    window->List_Clicked(false, Item_Of(false, ships[k]), 0, TTransfer::Ctrl_Key);
  window->Action_Button_Clicked(1);
  Expect_To_List_Matches_Fleets("two put in");
  for (std::size_t k : {0u, 1u}) {
    EXPECT_EQ(Object(k).Get_Fleet(), fleet) << k;
    EXPECT_EQ(Object(k).Get_Orders()->Get_Count(), 0) << "moved vehicles have no orders";
  }
  EXPECT_EQ(Item_Of(false, ships[2]) > 0, true) << "C stays outside";
  TFleet& made = *Fleets().Get_Fleet(fleet);
  const int group = Object(0).Get_Fleet_Value();
  const std::int32_t leader = made.Get_Group_Leader_Id(group);
  // Either ship may have been made leader, so the steps below work out which one leaves instead of
  // assuming A.
  ASSERT_TRUE(leader == ships[0] || leader == ships[1]);

  // Button 9 in the only task force in use leaves the vehicle there.
  Give_Order(0);
  Select(true, Item_Of(true, ships[0]));
  // On a vehicle row button 9 moves the vehicle to another task force. With one in use it stays in
  // the same group, but it still loses its orders like any moved vehicle.
  window->Action_Button_Clicked(9);
  EXPECT_EQ(Object(0).Get_Fleet_Value(), group);
  EXPECT_EQ(Object(0).Get_Orders()->Get_Count(), 0);
  Expect_To_List_Matches_Fleets("previous task force");

  // The leader leaves: the other member leads.
  const std::size_t leaving = leader == ships[0] ? 0 : 1;
  Select(true, Item_Of(true, ships[leaving]));
  window->Action_Button_Clicked(3);
  EXPECT_EQ(made.Get_Group_Leader_Id(group), ships[1 - leaving]);
  Expect_To_List_Matches_Fleets("leader out");

  // The last member leaves: the fleet goes and its slot is taken again.
  Select(true, Item_Of(true, ships[1 - leaving]));
  window->Action_Button_Clicked(3);
  // Button 3 took out the last member, and that alone frees the fleet's slot and removes its row,
  // without closing the dialog.
  EXPECT_FALSE(Fleets().Is_Fleet_In_Use(fleet));
  EXPECT_EQ(Item_Of(true, 0, TTransfer::Fleet_Row, fleet), 0);
  EXPECT_EQ(Create_Fleet_Selected(), fleet) << "the emptied slot is reused";
  Expect_To_List_Matches_Fleets("slot reused");
}

TEST_F(Fleet_Transfer_Game, PutInUnderAFleetRowUsesATaskForceInUse) {
  const std::int32_t fleet = Create_Fleet_Selected();
  TFleet& made = *Fleets().Get_Fleet(fleet);
  // A second task force is added and the first one cleared, so 2 is the only one in use and a
  // vehicle put in must not land in 1.
  ASSERT_EQ(made.Add_Group(), 2);
  made.Clear_Group(1);
  // The fleet was changed directly and not through the dialog, so the lists have to be reloaded
  // before rows are looked up.
  window->Load_Lists();
  Select(true, Item_Of(true, 0, TTransfer::Fleet_Row, fleet));
  // Nothing is marked here, so the action takes the selected vehicle. Selecting in the From list
  // leaves the To list's selection, the target, in place.
  Select(false, Item_Of(false, ships[2]));
  window->Action_Button_Clicked(1);
  EXPECT_EQ(Object(2).Get_Fleet_Value(), 2);
  EXPECT_NE(Item_Of(true, ships[2], TTransfer::Vehicle_Row, fleet, 2), 0) << "listed under it";
  Expect_To_List_Matches_Fleets("put in under the fleet row");
}

// A right click on a fleet or a vehicle opens its report; one at a time.
TEST_F(Fleet_Transfer_Game, RightClicksOpenReportsOfFleetsAndVehicles) {
  const std::int32_t fleet = Create_Fleet_Selected();
  // The third argument is the mouse button, 1 for the right one.
  window->List_Clicked(true, Item_Of(true, 0, TTransfer::Group_Row, fleet), 1, 0);
  EXPECT_EQ(window->Report_Frame(), nullptr) << "a task force has no report";
  window->List_Clicked(true, Item_Of(true, 0, TTransfer::Fleet_Row, fleet), 1, 0);
  ASSERT_NE(window->Report_Frame(), nullptr);
  // Closes the first report by name, so the frame found after the next click must be a new one.
  window->Kill_Child_Control(TTransfer::Report_Name);
  EXPECT_EQ(window->Report_Frame(), nullptr);
  window->List_Clicked(false, Item_Of(false, ships[0]), 1, 0);
  EXPECT_NE(window->Report_Frame(), nullptr);
}

TEST_F(Fleet_Transfer_Game, MarksFollowShiftAndCtrl) {
  TDC_List& from = window->From_List();
  ASSERT_GE(from.Get_Item_Count(), 3);
  auto marked = [&] {
    std::vector<std::int32_t> items;
    for (std::int32_t n = 1; n <= from.Get_Item_Count(); ++n)
      if (window->Row_Of(false, n)->Marked) items.push_back(n);
    return items;
  };
  window->List_Clicked(false, 3, 0, 0);
  // This click marks nothing, yet it moves the anchor from 3 to 1: the next Shift click, on 3,
  // marks 1 to 3.
  window->List_Clicked(false, 1, 0, TTransfer::Shift_Key);
  EXPECT_TRUE(marked().empty()) << "Shift above the anchor marks nothing";
  window->List_Clicked(false, 3, 0, TTransfer::Shift_Key);
  EXPECT_EQ(marked(), (std::vector<std::int32_t>{1, 2, 3}));
  // Ctrl switches a single mark, here taking 2 out of 1, 2, 3.
  window->List_Clicked(false, 2, 0, TTransfer::Ctrl_Key);
  EXPECT_EQ(marked(), (std::vector<std::int32_t>{1, 3}));
  window->List_Clicked(false, 2, 0, 0);
  EXPECT_TRUE(marked().empty()) << "a plain click clears the marks";
}

TEST_F(Fleet_Transfer_Game, RenamingAcceptsAnEmptyNameAndEmptyNewFleetsGoAtClose) {
  const std::int32_t kept = Create_Fleet_Selected();
  window->Action_Button_Clicked(11);
  ASSERT_NE(window->Message_Box(), nullptr);
  EXPECT_EQ(window->Pending_Choice(), TTransfer::Choice_Fleet_Name);
  // An empty text is a valid name and is stored as it is, not taken as a cancelled entry.
  window->Message_Box()->f_edit_box->Set_Text("");
  window->Message_Box()->Button_Clicked(TDC_Dlg_Message::OK_Button_Name);
  window->Kill_Child_Control(TTransfer::Message_Name);
  EXPECT_EQ(window->Message_Box(), nullptr);
  EXPECT_EQ(Fleets().Get_Fleet(kept)->Name, "");
  Select(false, Item_Of(false, ships[0]));
  Select(true, Item_Of(true, 0, TTransfer::Fleet_Row, kept));
  window->Action_Button_Clicked(1);
  // Items count from 1, so index 0 leaves the To list without a selected row before the second
  // fleet is made.
  window->To_List().Set_Selected_Index(0);
  const std::int32_t empty = Create_Fleet_Selected();
  ASSERT_NE(empty, kept);
  // Destroying the dialog is what removes its empty new fleets, so both fleets are checked after
  // this. Both were created in this dialog and differ in having a member or not.
  window.reset();
  EXPECT_TRUE(Fleets().Is_Fleet_In_Use(kept)) << "a fleet with members stays";
  EXPECT_FALSE(Fleets().Is_Fleet_In_Use(empty)) << "an empty new fleet goes";
}

// A formation or strategy chosen by name from the selection list goes to
// the selected fleet or task force.
TEST_F(Fleet_Transfer_Game, ChosenFormationsAndStrategiesGoToTheSelectedRow) {
  ASSERT_GE(Fleet_Formations.size(), 3u);
  const TEmpire_Stratagem_List& stratagems = Empire_List->Get_Empire(1)->Get_Stratagems();
  ASSERT_GE(stratagems.Get_Count(), 1);
  const std::int32_t fleet = Create_Fleet_Selected();
  // Plays the user's part in the selection box: picks an item, marks the box as accepted and
  // closes it. The choice is carried out for whichever action opened the box, which Pending_Choice
  // tells.
  auto choose = [&](std::int32_t item) {
    ASSERT_NE(window->Selection_Box(), nullptr);
    window->Selection_Box()->f_list->Set_Selected_Index(item);
    window->Selection_Box()->f_accepted = true;
    window->Kill_Child_Control(TTransfer::Selection_Name);
    EXPECT_EQ(window->Selection_Box(), nullptr);
  };
  window->Action_Button_Clicked(6);
  EXPECT_EQ(window->Pending_Choice(), TTransfer::Choice_First_Fleet_Formation);
  choose(2);
  // For a formation the chosen item number itself is stored.
  EXPECT_EQ(Fleets().Get_Fleet(fleet)->Fleet_Formation_1, 2);
  const std::int32_t group_item = Item_Of(true, 0, TTransfer::Group_Row, fleet);
  ASSERT_NE(group_item, 0);
  Select(true, group_item);
  const int group = window->Row_Of(true, group_item)->Group;
  // With a task force row selected, button 9 asks for the second strategy, unlike on a vehicle
  // row, where it moves the vehicle.
  window->Action_Button_Clicked(9);
  EXPECT_EQ(window->Pending_Choice(), TTransfer::Choice_Second_Strategy);
  choose(stratagems.Get_Count());
  // For a strategy the Id of the chosen stratagem is stored, not its position in the list.
  EXPECT_EQ(Fleets().Get_Fleet(fleet)->Get_Group_Strategy(group, 2),
            stratagems.Get_Stratagem(stratagems.Get_Count())->Id);
}

}  // namespace
