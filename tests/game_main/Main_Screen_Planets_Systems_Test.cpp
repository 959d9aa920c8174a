// The planets and systems windows opened from the main screen of a new game
// on the real backend offscreen: a colony ship sent turn by turn sets off
// as the window closes, and the system-information block under the status
// bar holds the area abilities of the shown system, or nothing known.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "game/main/DC_Main_Host.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "rules/Abilities_Base.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Planets.h"

namespace {

// Fixture that puts a real main screen over a new shipped game, seen by empire 1 and showing its
// home system. Each test starts from Home and Current_System_Number as SetUp leaves them.
class Main_Screen_Planets : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // A skip here bypasses the test body but not TearDown, which then meets a null screen;
    // resetting an empty pointer does nothing.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = false;
    Game_Options->f_turn_based = true;
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    Create_Display_Object(*framework->dx);
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    Close_Opening_Windows(*screen);
    // The tests pass a literal 1 for the empire or player throughout, so it has to match this
    // number.
    Current_Empire_Number = 1;
    Home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    Current_System_Number = Home->System;
  }
  void TearDown() override {
    // The screen goes first because it holds raw pointers to the framework's dx and to host_form.
    // The main host was built on the same dx and form, so it is replaced before the framework is
    // released.
    screen.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Master_State_Machine.reset();
    Free_Display_Object();
    framework.reset();
  }
  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  const TSpace_Object* Home = nullptr;
};

TEST_F(Main_Screen_Planets, TurnByTurnTheSentColonyShipMovesAsTheWindowCloses) {
  const TSpace_Object* planet = nullptr;
  // Takes the first uncolonized planet of the home system with the home planet's physical type. It
  // must lie in another sector, or the final sector check would pass without the ship moving.
  for (int n = 1; n <= Space_Object_List->Get_Count() && !planet; ++n) {
    const TSpace_Object* o = Space_Object_List->Get_Object_By_Index(n);
    if (o->System == Home->System && o->Get_Kind() == Space_Object_Kind::Planet &&
        !o->Is_Colonized() && o->Get_Physical_Type() == Home->Get_Physical_Type() &&
        o->Sector != Home->Sector)
      planet = o;
  }
  ASSERT_NE(planet, nullptr);
  std::int32_t ship = 0;
  for (const std::int32_t design : Vehicle_Design_List->Get_Design_Ids_Of(1)) {
    // Each design is tried on a local ship, placed in the home sector and repaired before its
    // abilities are asked. Only the first able to colonize the home type joins the list; ship
    // stays 0 if none can.
    TShip built;
    built.System = Home->System;
    built.Sector = Home->Sector;
    built.Initialise_New_Ship(1, design, true, 0, true, true);
    built.Repair_All_Components();
    if (!built.Get_Abilities().Has_Colonize_Ability_For_Type(1, Home->Get_Physical_Type()))
      continue;
    ship = Space_Object_List->Add_Object(built);
    break;
  }
  ASSERT_NE(ship, 0);
  auto& moving = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ship));
  // Both values are raised together so that the design's own movement does not limit the trip.
  moving.Movement_Maximum = moving.Movement_Left = 20;
  Empire_List->Get_Empire(1)->Get_Options().Planets_Filter = 1;
  ASSERT_TRUE(screen->Launch_Dlg(TDC_Dlg_Planets::Window_Name));
  auto* window = dynamic_cast<TDC_Dlg_Planets*>(screen->Open_Window(TDC_Dlg_Planets::Window_Name));
  ASSERT_NE(window, nullptr);
  // Rows are numbered from 1 and matched by object id, so the test does not depend on how the
  // window sorts them.
  for (std::int32_t item = 1; item <= window->List().f_list->Get_Item_Count(); ++item)
    if (window->List().Get_Item_Id(item) == planet->Id)
      window->List().f_list->Set_Selected_Index(item);
  window->Panel_Button_Clicked(TDC_Dlg_Planets::Send_Button);
  EXPECT_EQ(window->Sent_Ship(), ship);
  // The window is still open after the click and is expected to be gone after this tick, so the
  // window pointer must not be used below.
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Planets::Window_Name), nullptr);
  // Either state counts as started: the loop is still running, or the ship has already arrived.
  EXPECT_TRUE(Movement_Loop_Active || moving.Sector == planet->Sector) << "the orders started";
  // The fixed count of 2000 calls makes a ship that never arrives fail the next check instead of
  // hanging the test.
  for (int frame = 0; frame < 2000; ++frame) Execute_Orders_Timer(50);
  EXPECT_EQ(moving.Sector, planet->Sector) << "the ship went there at once";
}

// The block holds one first line per area ability text of the home system,
// each line at most 300 pixels wide; an unexplored system holds none.
TEST_F(Main_Screen_Planets, TheSystemInformationBlockHoldsTheShownSystemsAbilities) {
  std::vector<std::string> texts;
  TSystem& home = *System_List->Get_System(Home->System);
  home.Get_Ability_Texts(1, 0, texts);
  // With no texts the later comparisons would hold for an empty block and prove nothing.
  ASSERT_GE(texts.size(), 1u);
  screen->Draw_System_View_Page();
  std::size_t firsts = 0;
  TCanvas* canvas = &framework->dx->RenderTarget();
  // The width check below measures with the canvas's current font, so it is set first.
  Fonts_Set_Main_Font(canvas, 24);
  for (std::size_t n = 0; n < screen->f_system_info_lines.size(); ++n) {
    // The flag marks a line that begins a text, so the sum counts texts, not lines: two texts, the
    // first wrapped onto two lines, give 1 + 0 + 1 = 2.
    firsts += screen->f_system_info_first[n];
    EXPECT_LE(Fonts_Text_Width(canvas, screen->f_system_info_lines[n]), 300);
  }
  EXPECT_EQ(firsts, texts.size());
  EXPECT_EQ(screen->f_system_info_texts, texts);
  // System numbers start at 1, which leaves 0 to mean that none was found.
  std::int32_t unexplored = 0;
  for (int s = 1; s <= System_List->Get_Count() && !unexplored; ++s)
    if (!System_List->Get_System(s)->Is_Explored_By_Player(1)) unexplored = s;
  ASSERT_NE(unexplored, 0);
  Current_System_Number = unexplored;
  screen->Draw_System_View_Page();
  EXPECT_TRUE(screen->f_system_info_lines.empty());
  // Home was drawn with its texts earlier. With its explored flag off, the same system number must
  // now give no lines, which lines remembered by number alone would fail.
  home.Set_Explored_By_Player(1, false);
  Current_System_Number = Home->System;
  screen->Draw_System_View_Page();
  EXPECT_TRUE(screen->f_system_info_lines.empty()) << "the player's view is part of the key";
  home.Set_Explored_By_Player(1, true);
}

}  // namespace
