// The orders panel for a colony whose hold carries cargo: the unloading
// commands, and what a ground combat that is due takes away.
#include <gtest/gtest.h>

#include <set>

#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "tests/empire/Cargo_Test_Support.h"
#include "ui/toolkit/DC_Button.h"

namespace {

// Sets up a colony with one unit of empire 2 in its hold and asks the orders panel which commands
// it offers. Offered selects the colony anew and then tries the command numbers one by one, so its
// set is a snapshot of that moment. The test takes one snapshot before a unit of empire 1 joins
// the cargo and one after.
class Orders_Panel_Colony : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    Current_Empire_Number = 2;
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Planet.Name = "Dorrin";
    Id = Space_Object_List->Add_Object(Planet, true);
    Colony_Of_Registered().Cargo.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  }
  void TearDown() override {
    Space_Object_List.reset();
    Current_Empire_Number = 1;
    TCargo_Test::TearDown();
  }
  // Changes go to the object the list holds, looked up by Id, and not to the base fixture's
  // Planet, which the panel does not ask for.
  TPlanet& Registered() { return dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(Id)); }
  TPlanet_Owner& Colony_Of_Registered() { return *Registered().Get_Planet_Owner(); }
  std::set<std::int32_t> Offered(TDC_Main_Orders_Panel& panel) {
    panel.Update_For_Selection(Id, 0, nullptr, nullptr);
    std::set<std::int32_t> offered;
    for (std::int32_t c = 1; c <= Orders_Panel::Command_Count; ++c)
      if (panel.Is_Command_Available(c)) offered.insert(c);
    return offered;
  }
  std::int32_t Id = 0;
};

TEST_F(Orders_Panel_Colony, ADueGroundCombatKeepsUnloadingButNotLaunching) {
  TDC_Main_Orders_Panel panel(nullptr, nullptr);
  std::set<std::int32_t> offered = Offered(panel);
  for (std::int32_t c : {33, 78, 72, 48, 20, 40, 51, 52, 39, 13})
    EXPECT_TRUE(offered.count(c)) << c;
  // Fighters of empire 1 land among the colony's cargo.
  Colony_Of_Registered().Cargo.Add_Unit(1, Unit_Vehicle_Type, Scout, false, false);
  // The capabilities are set on the type, which the Scouts of both empires share; the assertion
  // below confirms that combat is due before the panel is asked again.
  Vehicle_Unit_Types->Set_Capability("Scout", 17);
  Vehicle_Unit_Types->Set_Capability("Scout", 19);
  ASSERT_TRUE(Registered().Has_Ground_Combat());
  offered = Offered(panel);
  EXPECT_TRUE(offered.count(52));
  EXPECT_TRUE(offered.count(13)) << "page 5 leads to command 52";
  for (std::int32_t c : {51, 39, 40}) EXPECT_FALSE(offered.count(c)) << c;
  // The button that leads to page 5 stands on page 1, so that page is shown first.
  panel.Show_Page(1);
  EXPECT_TRUE(panel.Order_Button(16)->f_enabled) << "the page button of page 5";
}

}  // namespace
