// Scrapping cargo from the construction queues window through order entry,
// as the main screen's window table wires it: the two ticked facilities of
// the home colony leave it at once, their scrap value goes to the owner's
// stores, no object is given an order, and the player hears of it by a
// message turn by turn or an event-log entry in a simultaneous game. The
// answer that removes items takes them without any value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/Order_Entry.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"

namespace {

// Runs a scrap order from the queues window's dialog into order entry and compares the game's
// state before and after. The screen class stands in for the main screen: it collects messages and
// counts order runs, while its other overrides do nothing. The fixture's helper starts a game,
// works out the expected stores, operates the window and checks the results common to both game
// modes. What differs, a message or a log entry, is left in the fixture's members for the tests to
// check. The last test calls order entry directly, without the window.
class TScrap_Test_Screen : public TOrder_Entry_Screen {
 public:
  TSelected_Items Get_Selected_Items() override { return {}; }
  void Clear_Pending_Input() override {}
  void Get_Target_Sector_For_Order(const std::string&) override {}
  void Get_Target_ID_For_Order(const std::string&, const TLongintList&, std::int32_t, std::int32_t,
                               int) override {}
  void Get_Cargo_Type_For_Order(const TSelected_Items&) override {}
  void Get_Unit_Type_For_Order(int) override {}
  void Get_Attack_Type_For_Order() override {}
  void Launch_Window_For_Selected_List_Order(std::uint8_t, std::int32_t, std::int32_t,
                                             std::int32_t) override {}
  void Ship_List_Refresh() override {}
  void Run_Selected_Orders() override { ++Runs; }
  void Show_Order_Message(const std::string& title, const std::string& text) override {
    Messages.push_back(title + ": " + text);
  }
  std::vector<std::string> Messages;
  int Runs = 0;
};

class Queues_Scrap : public TShipped_Game_Test {
 protected:
  // Returns false when the game cannot be started, which the callers turn into a fatal failure.
  // The two mode flags are set as a pair, so they never contradict each other here.
  static bool New_Turn_Based_Game() {
    if (!New_Shipped_Game(11, 2, 1)) return false;
    Game_Options->f_simultaneous = false;
    Game_Options->f_turn_based = true;
    return true;
  }
  // Every object's order count, in list order.
  static std::vector<std::int32_t> Order_Counts() {
    std::vector<std::int32_t> counts;
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      const TOrders_List* orders = Space_Object_List->Get_Object_By_Index(n)->Get_Orders();
      // An object without an order list counts as -1, so it differs from one whose list is empty.
      // A list that merely came into being would therefore show up in the comparison too.
      counts.push_back(orders ? orders->Get_Count() : -1);
    }
    return counts;
  }
  // The cargo indexes (1-based) of the first two facilities.
  static std::vector<std::int32_t> Two_Facilities(const TCargo_Item_List& cargo) {
    std::vector<std::int32_t> found;
    for (std::int32_t n = 1; n <= cargo.Count() && found.size() < 2; ++n)
      if (cargo.Get_Item(n)->Get_Kind() == Cargo_Kind::Facility) found.push_back(n);
    return found;
  }

  // Ticks the two facilities in the window's scrap dialog and accepts it.
  void Scrap_Two_Facilities(bool simultaneous) {
    if (simultaneous) {
      ASSERT_TRUE(New_Simultaneous_Game(11, "queues_scrap"));
    } else {
      ASSERT_TRUE(New_Turn_Based_Game());
    }
    Current_Empire_Number = 1;
    TEmpire& empire = *Empire_List->Get_Empire(1);
    TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    TCargo_Item_List& cargo = *home.Get_Cargo();
    const std::vector<std::int32_t> picked = Two_Facilities(cargo);
    ASSERT_EQ(picked.size(), 2u);
    const std::int32_t items_before = cargo.Count();
    // The ids are noted beside the indexes because an index stops identifying its item once the
    // list has shrunk.
    std::vector<std::int32_t> picked_ids;
    TFour_Reals modifiers{};
    home.Get_Scrap_Modifiers(modifiers);
    // The casts are written out because braces do not accept a silent narrowing to float.
    const TCargo_Cost_Percentages p{float(modifiers[0]), float(modifiers[1]), float(modifiers[2]),
                                    float(modifiers[3])};
    // The stores are read from index 1 and the scrap values from index 0, so value[0] is added to
    // what came from Stored_Amounts[1], and value[2] to what came from Stored_Amounts[3].
    std::array<std::int32_t, 3> want = {empire.Stored_Amounts[1], empire.Stored_Amounts[2],
                                        empire.Stored_Amounts[3]};
    // Ids and values must be read before the order goes through, as the items have left the cargo
    // afterwards.
    for (std::int32_t n : picked) {
      picked_ids.push_back(cargo.Get_Item(n)->Id);
      const TResource_Amounts value = cargo.Get_Item(n)->Get_Scrap_Value(1, p);
      for (std::size_t r = 0; r < 3; ++r) want[r] += value[r];
    }
    const std::vector<std::int32_t> orders_before = Order_Counts();
    // Only the difference is reported later, so entries already in the log of a new game do not
    // matter.
    const int log_before = empire.Get_Event_Log().Count();

    TOrder_Entry entry(screen);
    TDC_Dlg_Construction_Queues window(nullptr, nullptr);
    // The window does not know order entry; this callback joins them. It holds entry by reference,
    // so entry is declared first and outlives the window.
    window.f_on_scrap_order = [&entry](std::int32_t object, const TLongintList& ids) {
      entry.TactGameCommands_Set_Order_Option_List_Items(
          object, ids, TDC_Dlg_Construction_Queues::Scrap_Order_Kind);
    };
    // The home colony's row is found by object id and selected before the button is clicked, since
    // the scrap dialog is opened for the selected row.
    for (std::int32_t item = 1; item <= window.List().f_list->Get_Item_Count(); ++item)
      if (window.List().Get_Item_Id(item) == home.Id)
        window.List().f_list->Set_Selected_Index(item);
    window.Panel_Button_Clicked(TDC_Dlg_Construction_Queues::Scrap_Button);
    TDC_Dlg_Option_List* dialog = window.Option_List();
    ASSERT_NE(dialog, nullptr);
    // The cargo index serves directly as the option's number, so the dialog has to list the items
    // in cargo order. The id check below would catch a shift between the two.
    for (std::int32_t n : picked) dialog->f_options->Set_Option_Checked(1, n, true);
    dialog->Button_Clicked(dialog->Button_Name(2));
    // The accepted dialog is cleared away here, so the pointer to it is not used after this line.
    window.m_Kill_Any_Dead_Controls();

    EXPECT_EQ(cargo.Count(), items_before - 2);
    // A count lower by two could also come from losing the wrong items, so the remaining cargo is
    // searched for both ids.
    for (std::int32_t id : picked_ids)
      for (std::int32_t n = 1; n <= cargo.Count(); ++n) EXPECT_NE(cargo.Get_Item(n)->Id, id);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<std::int32_t, 3>{empire.Stored_Amounts[1], empire.Stored_Amounts[2],
                                           empire.Stored_Amounts[3]}),
              want);
    EXPECT_EQ(Order_Counts(), orders_before) << "no object is given an order";
    // Together with the unchanged order counts, this shows that scrapping takes effect inside the
    // call and does not wait for orders to be run.
    EXPECT_EQ(screen.Runs, 0);
    log_added = empire.Get_Event_Log().Count() - log_before;
  }

  TScrap_Test_Screen screen;
  int log_added = 0;
};

TEST_F(Queues_Scrap, TheTwoTickedFacilitiesAreScrappedAndTheMessageSaysSo) {
  Scrap_Two_Facilities(false);
  // A fatal check, because front() on an empty vector is undefined.
  ASSERT_EQ(screen.Messages.size(), 1u);
  const std::string& message = screen.Messages.front();
  EXPECT_NE(message.find(Main_Strings->Get_Log_Message_Title(219)), std::string::npos) << message;
  // The colon and full stop pin the number down: a count of 12 or 20 would not match.
  EXPECT_NE(message.find(": 2."), std::string::npos) << message;
  EXPECT_EQ(message.find('['), std::string::npos) << "every placeholder filled: " << message;
  EXPECT_EQ(log_added, 0);
}

// The same steps as turn by turn, but the report moves: the screen gets nothing and the owner's
// log grows by one.
TEST_F(Queues_Scrap, ASimultaneousGameWritesTheOwnersEventLog) {
  Scrap_Two_Facilities(true);
  EXPECT_TRUE(screen.Messages.empty());
  EXPECT_EQ(log_added, 1);
}

TEST_F(Queues_Scrap, RemovingTakesTheItemsWithoutValueAndAVanishedObjectDoesNothing) {
  ASSERT_TRUE(New_Turn_Based_Game());
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  TCargo_Item_List& cargo = *home.Get_Cargo();
  const std::vector<std::int32_t> picked = Two_Facilities(cargo);
  ASSERT_EQ(picked.size(), 2u);
  // Just the first facility goes into the list; the second merely has to exist for the size check
  // above.
  TLongintList ids;
  ids.Add(cargo.Get_Item(picked[0])->Id);
  const std::int32_t before = cargo.Count();
  const auto stores = empire.Stored_Amounts;
  TOrder_Entry entry(screen);
  // No object has this id, so the call must return quietly. The checks after the next call cover
  // both: one item gone and one message in total, so this call added neither.
  entry.TactGameCommands_Set_Order_Option_List_Items(999999, ids, 48);
  // The kind 48 stands where the scrap tests pass Scrap_Order_Kind. The item goes as before, but
  // the stores must stay equal to those noted above.
  entry.TactGameCommands_Set_Order_Option_List_Items(home.Id, ids, 48);
  EXPECT_EQ(cargo.Count(), before - 1);
  EXPECT_EQ(empire.Stored_Amounts, stores);
  ASSERT_EQ(screen.Messages.size(), 1u);
  EXPECT_NE(screen.Messages.front().find(Main_Strings->Get_Log_Message_Title(220)),
            std::string::npos);
  // The id list still names the item removed by the previous call. Nothing matches it now, so the
  // message count stays at 1 instead of rising to 2.
  entry.TactGameCommands_Set_Order_Option_List_Items(home.Id, ids, 48);
  EXPECT_EQ(screen.Messages.size(), 1u) << "an item no longer there is not reported";
}

}  // namespace
