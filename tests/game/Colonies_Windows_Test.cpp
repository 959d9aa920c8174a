// The colonies window and the colony type dialog as the main screen's
// window table makes them: the colonies window's scrap order through order
// entry takes the ticked facilities of the home colony at once, their scrap
// value reaches the owner and the list is built again; the colony type
// dialog opened by a colonisation hands its mode and the trimmed name back
// as its answer, and that name is the colony type the colonisation gives.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Window_Table.h"
#include "game/main/Order_Entry.h"
#include "support/Shipped_Game.h"
#include "turn/ExecuteOrders_AfterLocal.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"

namespace {

// The screen that TOrder_Entry needs, with every callback empty and no selected items. The scrap
// order hands its object and item ids straight to the order entry, so nothing has to be asked of
// the player.
class TColonies_Test_Screen : public TOrder_Entry_Screen {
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
  void Run_Selected_Orders() override {}
  void Show_Order_Message(const std::string&, const std::string&) override {}
};

// Each test gets a new shipped game seen from empire 1, with the main windows registered so that
// Make can find them by name. The tests work on the global Empire_List and Space_Object_List, so
// changes made through a window can be read back from the game's own objects.
class Colonies_Windows : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A failed assertion here ends SetUp and gtest then skips the test body, so the tests may rely
    // on the game's lists being there.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    // The scrap test reads cargo and stores straight after the click without running a turn, so
    // the game is set to turn-based play, not simultaneous.
    Game_Options->f_simultaneous = false;
    Game_Options->f_turn_based = true;
    Current_Empire_Number = 1;
    Register_Main_Windows();
  }
  // View 6 shows the facilities' line list.
  static void Options_Column_Set_To_Facilities(TDC_Dlg_Colonies& window) {
    // The column set is kept in the empire's options, not in the window, so Setup_Columns has to
    // run after the change for the list to follow it.
    Empire_List->Get_Empire(1)->Get_Options().Colonies_Column_Set = 6;
    window.Setup_Columns();
  }
  // Finds the object's row of kind 19 and gives the sort number of its cell 24, which compares as
  // a number where the cell's text would not. Rows count from 1, and -1 means that no such row is
  // listed.
  static float Facility_Lines(TDC_Dlg_Colonies& window, std::int32_t id) {
    for (std::int32_t row = 1; row <= window.List().Get_Row_Count(); ++row)
      if (window.List().Row(row).kind == 19 && window.List().Get_Row_Id(row) == id)
        return window.List().Row(row).cells[24].sort_number;
    return -1;
  }
  // Builds the window through the registered factory, as the main screen would, but with null for
  // both arguments. An unregistered name gives null, and the caller owns the result.
  static std::unique_ptr<TDisplay_Class> Make(const std::string& name) {
    const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
    return factory ? (*factory)(nullptr, nullptr) : nullptr;
  }
};

TEST_F(Colonies_Windows, ScrapFromTheColoniesWindowTakesTheTickedFacilitiesForTheirValue) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  // A reference into the planet's own cargo, so the count read after the order is the changed one.
  TCargo_Item_List& cargo = *home.Get_Cargo();
  std::vector<std::int32_t> picked;
  // Takes the item numbers of the first two facilities. They count from 1 and serve again below as
  // the option numbers to tick in the dialog.
  for (std::int32_t n = 1; n <= cargo.Count() && picked.size() < 2; ++n)
    if (cargo.Get_Item(n)->Get_Kind() == Cargo_Kind::Facility) picked.push_back(n);
  ASSERT_EQ(picked.size(), 2u);
  TFour_Reals modifiers{};
  home.Get_Scrap_Modifiers(modifiers);
  const TCargo_Cost_Percentages p{float(modifiers[0]), float(modifiers[1]), float(modifiers[2]),
                                  float(modifiers[3])};
  // The expected stores must be worked out before the order, because the scrapped items and their
  // values are gone afterwards. Stored_Amounts is used from index 1 and the scrap value from 0, so
  // want[0] starts from Stored_Amounts[1] and gains value[0].
  std::array<std::int32_t, 3> want = {empire.Stored_Amounts[1], empire.Stored_Amounts[2],
                                      empire.Stored_Amounts[3]};
  for (std::int32_t n : picked) {
    const TResource_Amounts value = cargo.Get_Item(n)->Get_Scrap_Value(1, p);
    for (std::size_t r = 0; r < 3; ++r) want[r] += value[r];
  }
  const std::int32_t items_before = cargo.Count();

  // The table's window, its scrap order given to an order entry of our own.
  const std::unique_ptr<TDisplay_Class> made = Make(TDC_Dlg_Colonies::Window_Name);
  // The cast checks that the table made the right window; made keeps the ownership.
  auto* window = dynamic_cast<TDC_Dlg_Colonies*>(made.get());
  ASSERT_NE(window, nullptr);
  // Checked before the hook is replaced below, since afterwards it could no longer show that the
  // table had set one.
  ASSERT_TRUE(window->f_on_scrap_order);
  TColonies_Test_Screen screen;
  TOrder_Entry entry(screen);
  // Captures entry by reference, so the hook must not be called once the test's locals are gone.
  window->f_on_scrap_order = [&entry](std::int32_t object, const TLongintList& ids) {
    entry.TactGameCommands_Set_Order_Option_List_Items(object, ids,
                                                       TDC_Dlg_Colonies::Scrap_Order_Kind);
  };
  Options_Column_Set_To_Facilities(*window);
  const float listed_before = Facility_Lines(*window, home.Id);
  // The scrap button works on the list's selection, so the home colony is selected first. List
  // items are matched by id because their order is not fixed by the test.
  for (std::int32_t item = 1; item <= window->List().f_list->Get_Item_Count(); ++item)
    if (window->List().Get_Item_Id(item) == home.Id)
      window->List().f_list->Set_Selected_Index(item);
  window->Panel_Button_Clicked(TDC_Dlg_Colonies::Scrap_Button);
  // The button only opens the option list; nothing is scrapped until that dialog is answered.
  TDC_Dlg_Option_List* dialog = window->Option_List();
  ASSERT_NE(dialog, nullptr);
  for (std::int32_t n : picked) dialog->f_options->Set_Option_Checked(1, n, true);
  dialog->Button_Clicked(dialog->Button_Name(2));
  // Clears away the controls that the answer left dead, so dialog must not be used beyond this
  // point.
  window->m_Kill_Any_Dead_Controls();

  EXPECT_EQ(cargo.Count(), items_before - 2);
  EXPECT_EQ((std::array<std::int32_t, 3>{empire.Stored_Amounts[1], empire.Stored_Amounts[2],
                                         empire.Stored_Amounts[3]}),
            want);
  EXPECT_LT(Facility_Lines(*window, home.Id), listed_before) << "the list was built again";
}

TEST_F(Colonies_Windows, TheTypeChosenForAColonisationIsTheOneTheColonyGets) {
  const std::unique_ptr<TDisplay_Class> made = Make(TDC_Dlg_Select_Colony_Type::Window_Name);
  // Two views of one object: dialog reaches the edit box and buttons, answers the opening values
  // and the result. Neither owns it.
  auto* dialog = dynamic_cast<TDC_Dlg_Select_Colony_Type*>(made.get());
  auto* answers = dynamic_cast<TDC_Main_Window*>(made.get());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(answers, nullptr);
  // A free planet, opened as a colonisation opens it: no colony to store
  // into, the mode handed back.
  std::int32_t planet = 0;
  // Stops at the first planet without an owner. Objects count from 1, and planet stays 0 when none
  // is found, which the assertion below catches.
  for (int n = 1; n <= Space_Object_List->Get_Count() && planet == 0; ++n) {
    const TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() == Space_Object_Kind::Planet && object.Get_Owner_Empire() == 0)
      planet = object.Id;
  }
  ASSERT_GT(planet, 0);
  // The second number, 1, is the mode; it comes back below as Answer_Value(1).
  answers->Setup_Opening({{planet, 1}, {}});
  // The spaces on both sides are there to be trimmed: the answer must be "Outpost" alone.
  dialog->Edit_Box().Set_Text("  Outpost  ");
  dialog->Button_Clicked(TDC_Dlg_Select_Colony_Type::Accept_Button_Name);
  // An accepted dialog answers 2, a cancelled one 1.
  EXPECT_EQ(answers->Answer(), 2);
  EXPECT_EQ(answers->Answer_Value(1), 1);
  EXPECT_EQ(answers->Answer_Text(1), "Outpost");
  // What the main screen does with that answer: the colony is founded with it.
  TSpace_Object& free_planet = *Space_Object_List->Get_Object_By_ID(planet);
  // Founding a colony needs a ship of the colonising empire. Owner, system and sector are set to
  // suit the planet before Add_Object, since only the id it returns is used from there on.
  std::unique_ptr<TSpace_Object> vehicle = Create_Space_Object_Of_Kind(Space_Object_Kind::Ship);
  vehicle->Change_Owner(1);
  vehicle->System = free_planet.System;
  vehicle->Sector = free_planet.Sector;
  const std::int32_t ship = Space_Object_List->Add_Object(*vehicle);
  // Passes on the dialog's own answer text, not a literal, so the check below covers the whole way
  // from edit box to colony.
  Finish_Colonizing_Planet(ship, free_planet.System, free_planet.Sector, answers->Answer_Text(1),
                           planet);
  ASSERT_NE(free_planet.Get_Planet_Owner(), nullptr);
  EXPECT_EQ(free_planet.Get_Planet_Owner()->Colony_Type, "Outpost");
}

TEST_F(Colonies_Windows, EscapeInTheDialogAnswersCancelAndKeepsTheColonyType) {
  const std::unique_ptr<TDisplay_Class> made = Make(TDC_Dlg_Select_Colony_Type::Window_Name);
  auto* dialog = dynamic_cast<TDC_Dlg_Select_Colony_Type*>(made.get());
  auto* answers = dynamic_cast<TDC_Main_Window*>(made.get());
  ASSERT_NE(answers, nullptr);
  TPlanet_Owner& colony =
      *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->Get_Planet_Owner();
  // Gives the colony a known name, so that the dialog's starting text and the unchanged name at
  // the end can both be checked.
  colony.Set_Colony_Type("Capital");
  // Only the planet is passed here, without a mode, so the dialog starts with the name its colony
  // already has.
  answers->Setup_Opening({{Home_Planet_Id(1)}, {}});
  EXPECT_EQ(dialog->Edit_Box().f_text, "Capital");
  // An edit that differs from the stored name, otherwise cancelling and accepting would leave the
  // same result.
  dialog->Edit_Box().Set_Text("Other");
  // 27 is the key code of Escape.
  std::uint16_t key = 27;
  EXPECT_TRUE(dialog->Handle_Key_Down(key, 0));
  EXPECT_EQ(answers->Answer(), 1);
  EXPECT_EQ(answers->Answer_Value(1), 0);
  EXPECT_EQ(answers->Answer_Text(1), "");
  EXPECT_EQ(colony.Colony_Type, "Capital");
}

}  // namespace
