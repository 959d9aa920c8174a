// The cargo and unit transfer dialogs opened on the main screen through its
// window table: an order's opening lists the selected ship, and the unit
// groups launched from a running simulated combat join the combat once,
// except a group taken back aboard before the window closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main_Screen_World.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Movement.h"
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Host.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"
#include "ui/windows/management/DC_Dlg_Transfer_Units.h"

namespace {

class Transfer_Windows : public TShipped_Game_Test {
 protected:
  // Runs once for the suite, whereas SetUp starts a new game for each test.
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    // This host is handed the framework's device and form, so TearDown installs the plain test
    // host again before it resets the framework.
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    Close_Opening_Windows(*screen);
    ASSERT_TRUE(New_Shipped_Game(71, 2, 1));
    Current_Empire_Number = 1;
    home = Home_Planet_Id(1);
  }
  void TearDown() override {
    screen.reset();
    // The combat flags, the simulator's id list and the game options are globals that outlive the
    // fixture. They are put back here so that a test that ran a combat does not leave the next one
    // inside it.
    Combat_Running = false;
    Combat_Is_Simulation = false;
    Combat_Simulator_Object_Ids.Clear();
    Master_State_Machine.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Game_Options->Set_Defaults();
  }
  // The planet is looked up by its id at each call, so the fixture keeps no pointer into the
  // object list.
  const TSpace_Object& Home() const { return *Space_Object_List->Get_Object_By_ID(home); }
  // Units of the first type that launches and returns, on the home planet.
  void Give_Home_Units(int count) const {
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit()) continue;
      // The unit type table is asked with a number 7 below the vehicle type, so vehicle type 8 is
      // looked up as unit type 1. Both capabilities are required, as the combat test launches a
      // unit and then takes it back.
      const int type = size->Vehicle_Type - 7;
      if (!Vehicle_Unit_Types->Get_Capability(type, TDC_Dlg_Transfer_Units::Launch_Capability) ||
          !Vehicle_Unit_Types->Get_Capability(type, TDC_Dlg_Transfer_Units::Recover_Capability))
        continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = 1;
      design->Name = "Petrel";
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
      for (int k = 0; k < count; ++k)
        Home().Get_Cargo()->Add_Unit(1, size->Vehicle_Type, id, true, true);
      return;
    }
  }
  // Returns the 1-based item of the first row that stands for a unit, or 0 if there is none. Rows
  // without a record or with an Item_Index of 0 or less are passed over, and so is a row whose
  // object id equals the last argument; with the default, that is a row with object 0.
  static std::int32_t First_Unit_Item(TDC_Dlg_Transfer_Units& window, bool space_list,
                                      std::int32_t after = 0) {
    TDC_List& list = space_list ? window.Space_List() : window.Cargo_List();
    for (std::int32_t item = 1; item <= list.Get_Item_Count(); ++item)
      if (const TTransfer_Unit_List_Rec* row = window.Row_Of(space_list, item);
          row && row->Item_Index > 0 && window.Object_Of(space_list, item) != after)
        return item;
    return 0;
  }
  // The window's kill sweep of the next timer pass reads its answer.
  void Sweep() { screen->Timer(0); }

  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  std::int32_t home = 0;
};

TEST_F(Transfer_Windows, AnOrdersOpeningListsTheSelectedObjectOnTheLeft) {
  const TSpace_Object& planet = Home();
  // The numbers are positional and differ by dialog: system and sector are second and third here
  // but first and second for the unit dialog. The object's id is fifth in both.
  ASSERT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Transfer_Cargo::Window_Name,
                                      {{0, planet.System, planet.Sector, 19, home}, {}}));
  auto* window = dynamic_cast<TDC_Dlg_Transfer_Cargo*>(
      screen->Open_Window(TDC_Dlg_Transfer_Cargo::Window_Name));
  ASSERT_NE(window, nullptr);
  ASSERT_GT(window->From_List().Get_Item_Count(), 0);
  EXPECT_EQ(window->Row_Of(false, 1)->Object_Id, home);
  // The click only gives the window's answer; the timer pass in Sweep removes it from the screen's
  // table. The window pointer must not be used after that.
  window->Button_Clicked(TDC_Dlg_Transfer_Cargo::Close_Button_Name);
  Sweep();
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Transfer_Cargo::Window_Name), nullptr);
}

TEST_F(Transfer_Windows, GroupsLaunchedInACombatJoinItOnceUnlessTakenBack) {
  Give_Home_Units(3);
  // The combat state has to be complete before the dialog opens, as the open helper checks
  // In_Combat straight away.
  Combat_Running = true;
  Combat_Is_Simulation = true;
  Empire_List->Get_Empire(1)->Set_Simulated(true, 1);  // a side of the simulator
  const TSpace_Object& planet = Home();
  // An ASSERT cannot be used in a lambda that returns a value, so failures here are not fatal and
  // the caller must check the pointer before using it.
  const auto open = [&] {
    EXPECT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Transfer_Units::Window_Name,
                                        {{planet.System, planet.Sector, 1, 19, home}, {}}));
    auto* window = dynamic_cast<TDC_Dlg_Transfer_Units*>(
        screen->Open_Window(TDC_Dlg_Transfer_Units::Window_Name));
    EXPECT_TRUE(window && window->In_Combat());
    return window;
  };
  const auto close = [&](TDC_Dlg_Transfer_Units& window) {
    // The id list is emptied just before the click, so whatever it holds afterwards was added by
    // closing this window.
    Combat_Simulator_Object_Ids.Clear();
    window.Button_Clicked(TDC_Dlg_Transfer_Units::Close_Button_Name);
    Sweep();
    EXPECT_EQ(screen->Open_Window(TDC_Dlg_Transfer_Units::Window_Name), nullptr);
  };
  // A launch, and its group taken back aboard: the combat hears of nothing.
  TDC_Dlg_Transfer_Units* window = open();
  ASSERT_NE(window, nullptr);
  window->Cargo_List().Set_Selected_Index(First_Unit_Item(*window, false));
  window->Action_Button_Clicked(TDC_Dlg_Transfer_Units::Launch_Unit);
  ASSERT_EQ(window->Launched_Groups().Count(), 1);
  const std::int32_t taken = window->Launched_Groups().Get_Item(1);
  // The launched group is now a row of the space list, so the recovery selects there, while the
  // launch selected in the cargo list.
  window->Space_List().Set_Selected_Index(First_Unit_Item(*window, true));
  window->Action_Button_Clicked(TDC_Dlg_Transfer_Units::Recover_Unit);
  close(*window);
  EXPECT_EQ(Combat_Simulator_Object_Ids.Count(), 0) << taken;
  // Two launches: every group they formed joins once.
  window = open();
  ASSERT_NE(window, nullptr);
  for (int n = 0; n < 2; ++n) {
    // The item is searched for again in each round, because a launch changes the rows.
    window->Cargo_List().Set_Selected_Index(First_Unit_Item(*window, false));
    window->Action_Button_Clicked(TDC_Dlg_Transfer_Units::Launch_Unit);
  }
  TLongintList launched;
  // The groups are copied while the window still exists, since close destroys it along with its
  // own list.
  launched.Assign(window->Launched_Groups());
  ASSERT_GE(launched.Count(), 1);
  close(*window);
  // Equal counts together with equal items in the same order rule out a group joining twice or
  // being left out. The count is asserted first so that the loop never reads past the end.
  ASSERT_EQ(Combat_Simulator_Object_Ids.Count(), launched.Count());
  for (std::int32_t n = 1; n <= launched.Count(); ++n)
    EXPECT_EQ(Combat_Simulator_Object_Ids.Get_Item(n), launched.Get_Item(n));
}

}  // namespace
