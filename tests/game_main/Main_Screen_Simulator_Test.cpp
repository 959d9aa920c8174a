// The space simulator on the main screen offscreen, worked by clicks as the
// main form passes them: opened from the designs window, fought on screen,
// reopened with the survivors when the combat ends, cancelled, and the
// designs window closed, after which the screen shows the system view it
// showed before and none of the simulation's ships.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main_Screen_World.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulator.h"
#include "combat_model/Combat_Space_Movement.h"
#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Host.h"
#include "media/Display_Object.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Space.h"
#include "ui/windows/management/DC_Dlg_Designs.h"

namespace {

using TSimulator = TDC_Dlg_Combat_Simulator_Space;
using TDesigns = TDC_Dlg_Designs;
constexpr int Left_Button = 0;

class Main_Screen_Simulator : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    Close_Opening_Windows(*screen);
    ASSERT_TRUE(New_Shipped_Game(71, 2, 1));
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    screen.reset();
    Remove_Simulator_Empires();
    Combat_Simulator_Forget_Game();
    Master_State_Machine.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Game_Options->Set_Defaults();
  }
  // A left click in the middle of the control, then the timer pass whose
  // kill sweep closes what the click closed.
  void Click(const TDisplay_Class& control) {
    ASSERT_TRUE(control.f_visible);
    const int x = control.f_left + control.f_width / 2, y = control.f_top + control.f_height / 2;
    screen->Mouse_Down(Left_Button, 0, x, y);
    screen->Mouse_Up(Left_Button, 0, x, y);
    screen->Timer(0);
  }
  TDesigns* Designs() const {
    return dynamic_cast<TDesigns*>(screen->Open_Window(TDesigns::Window_Name));
  }
  TSimulator* Simulator() const { return Designs() ? Designs()->Open_Space_Simulator() : nullptr; }
  // An armed ship of the simulator empire in the simulation's sector,
  // listed as the simulation's own.
  static void Place_Ship(int slot) {
    TSpace_Object* ship = Add_Combat_Fixture_Ship(std::uint16_t(Combat_Get_Simulator_Empire(slot)),
                                                  Combat_Simulator_Values[Simulator_Value::System],
                                                  Combat_Simulator_Values[Simulator_Value::Sector]);
    Combat_Simulator_Object_Ids.Add(ship->Id);
  }
  static int Existing_Simulation_Objects(const std::vector<std::int32_t>& ids) {
    int existing = 0;
    for (std::int32_t id : ids)
      if (Space_Object_List->Get_Object_By_ID(id)) ++existing;
    return existing;
  }

  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
};

}  // namespace

TEST_F(Main_Screen_Simulator, CancelLeavesTheDesignsWindowWhoseCloseGivesBackTheSystemView) {
  const std::int32_t system = Current_System_Number, sector = Current_Sector_Number;
  const std::int32_t mode = screen->f_display_mode;
  for (const bool fought : {false, true}) {
    SCOPED_TRACE(fought ? "after a combat on screen" : "cancelled at once");
    ASSERT_TRUE(screen->Launch_Dlg(TDesigns::Window_Name));
    ASSERT_NE(Designs(), nullptr);
    Click(*Designs()->Panel_Button(TDesigns::Space_Simulator_Button));
    ASSERT_NE(Simulator(), nullptr);
    Place_Ship(1);
    Place_Ship(2);
    std::vector<std::int32_t> placed;
    for (int n = 1; n <= Combat_Simulator_Object_Ids.Count(); ++n)
      placed.push_back(Combat_Simulator_Object_Ids.Get_Item(n));
    if (fought) {
      // Fight, with On Screen chosen: both windows close, the combat shows.
      Click(*Simulator()->f_bottom_buttons[1]);
      EXPECT_EQ(Designs(), nullptr);
      ASSERT_EQ(screen->f_display_mode, 9) << "the simulated combat on screen";
      EXPECT_EQ(Current_System_Number, Combat_Simulator_Values[Simulator_Value::System]);
      // The end dialog's Continue turns the combat off: the simulator is
      // back over the designs window, at the place the combat left.
      screen->Turn_Off_Combat_Mode();
      ASSERT_NE(Simulator(), nullptr) << "the simulator reopens after the combat";
      EXPECT_EQ(screen->f_display_mode, mode);
      EXPECT_EQ(Current_System_Number, system);
      EXPECT_EQ(Current_Sector_Number, sector);
    }
    Click(*Simulator()->f_bottom_buttons[2]);
    ASSERT_NE(Designs(), nullptr) << "Cancel leaves the designs window open";
    EXPECT_EQ(Simulator(), nullptr);
    EXPECT_EQ(Combat_Get_Simulator_Empire(1), 0) << "the simulator empires are gone";
    EXPECT_EQ(Existing_Simulation_Objects(placed), 0) << "the simulation's ships are gone";
    const TDC_Text_Button& close = *Designs()->f_bottom_buttons[2];
    EXPECT_TRUE(close.f_enabled) << "the designs window answers again";
    Click(close);
    EXPECT_EQ(Designs(), nullptr) << "Close closes the designs window";
    EXPECT_EQ(screen->f_display_mode, mode) << "the system view, not the combat's";
    EXPECT_FALSE(screen->Is_In_Combat());
    EXPECT_EQ(Current_System_Number, system);
    EXPECT_EQ(Current_Sector_Number, sector);
    screen->Free_Dialogs();
  }
}
