// A refit given through the main screen of a new game on the real backend
// offscreen: the option list ticks the ships at the selected ship's place,
// the target choice offers the candidates with the ship's design as the
// reference, and the chosen design reaches every ticked ship as an order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/Order_Entry.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Select_Space_Object.h"

namespace {

// The sector list's selection: one ship.
class TRefit_Selection_Host : public TDC_Main_Host {
 public:
  using TDC_Main_Host::TDC_Main_Host;
  // Both vectors end with exactly one entry whatever they held, and entry n of kinds belongs to
  // entry n of ids. Ship is read at each call, so setting it changes the selection at once.
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override {
    kinds.assign(1, Selected_Object_Item);
    ids.assign(1, Ship);
  }
  std::int32_t Ship = 0;
};

// The fixture owns the framework and the screen, but selection only points into the host that
// Install_Host took over. It is valid until TearDown installs another host.
class Main_Screen_Refit : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // The skip leaves SetUp before the game, host and screen exist. GoogleTest then passes over
    // the test body but still calls TearDown, which therefore has to cope with a null screen.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = true;
    Game_Options->f_turn_based = false;
    Create_Display_Object(*framework->dx);
    auto host = std::make_unique<TRefit_Selection_Host>(*framework->dx, framework->form);
    // The pointer is taken before the move, because host is null afterwards and the test still has
    // to set the selected ship.
    selection = host.get();
    Install_Host(std::move(host));
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    Close_Opening_Windows(*screen);
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    // The screen goes first, since it was given the framework's dx as a raw pointer. The host was
    // built on dx and the form as well, so it is replaced before the framework is freed.
    screen.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Current_Empire_Number = 0;
  }
  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  TRefit_Selection_Host* selection = nullptr;
};

TEST_F(Main_Screen_Refit, TheChosenDesignReachesEveryTickedShip) {
  const auto [old_design, first] = Add_Design_And_Ship(1, "Refit Old");
  const auto [new_design, second] = Add_Design_And_Ship(1, "Refit New");
  selection->Ship = first;
  screen->Start_Order(ORDER_REFIT, 0);
  auto* options = dynamic_cast<TDC_Dlg_Option_List*>(screen->Open_Window("Dlg Option List"));
  ASSERT_NE(options, nullptr);
  std::vector<std::int32_t> ticked;
  // Rows count from 1. Each row's key text is the ship's id in digits, so ticked holds ids in list
  // order and its front is the ship the target choice is checked against.
  for (std::int32_t n = 1; n <= options->f_options->Get_Item_Count(); ++n) {
    options->f_options->Set_Option_Checked(1, n, true);
    ticked.push_back(std::stoi(options->f_options->Get_Option_Key_Text(1, n)));
  }
  ASSERT_GE(ticked.size(), 2u) << "both new ships stand at the home planet";
  options->Button_Clicked(options->Button_Name(2));
  screen->Timer(0);

  auto* choice = dynamic_cast<TDC_Dlg_Select_Space_Object*>(
      screen->Open_Window(TDC_Dlg_Select_Space_Object::Window_Name));
  ASSERT_NE(choice, nullptr);
  const TLongintList candidates = TOrder_Entry::Refit_Candidates(ticked.front());
  // The comparison covers order as well as content: the window must list the candidates in the
  // order Refit_Candidates gives them.
  EXPECT_EQ(choice->Target_Ids(),
            std::vector<std::int32_t>(candidates.Items(), candidates.Items() + candidates.Count()));
  EXPECT_EQ(choice->Reference_Design(),
            Space_Object_List->Get_Object_By_ID(ticked.front())->Get_Design_Id());
  // Zero means no match, as rows start at 1. Either new design will do, and the last match wins:
  // with matches in rows 2 and 5, row ends as 5.
  std::int32_t row = 0;
  for (std::int32_t n = 1; n <= choice->Target_List().Get_Item_Count(); ++n)
    if (choice->Target_Id(n) == new_design || choice->Target_Id(n) == old_design) row = n;
  ASSERT_GT(row, 0);
  // The id is read now because the click below closes the window that holds it.
  const std::int32_t chosen = choice->Target_Id(row);
  choice->Target_List().Set_Selected_Index(row);
  choice->Button_Clicked(TDC_Dlg_Select_Space_Object::OK_Button_Name);
  screen->Timer(0);
  EXPECT_EQ(screen->Open_Window(TDC_Dlg_Select_Space_Object::Window_Name), nullptr);

  for (std::int32_t ship : ticked) {
    const TOrders_List& orders = *Space_Object_List->Get_Object_By_ID(ship)->Get_Orders();
    // This stops the test before Get_Order(1) is read from an empty list, and also catches a ship
    // that was given the order twice.
    ASSERT_EQ(orders.Get_Count(), 1) << ship;
    EXPECT_EQ(orders.Get_Order(1)->Type, ORDER_REFIT);
    EXPECT_EQ(orders.Get_Order(1)->Target, chosen);
  }
}

}  // namespace
