// The lower panels inside the main screen: an order command of the orders
// panel starts the order entry, whose sector question lands on the screen's
// prompt line.
#include "Main_Screen_World.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "game/main/Order_Entry.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

TEST_F(Main_Screen_Test, AnOrderCommandAsksForItsSectorOnThePromptLine) {
  screen->Set_Display_Mode(0);
  screen->f_orders_panel->Show_Page(2);
  screen->f_orders_panel->Do_Command(1, 0, 0);
  EXPECT_EQ(screen->Order_Entry().Pending().Order_Type, 1);
  EXPECT_EQ(screen->f_pending_input, 1);
  EXPECT_EQ(screen->f_order_prompt, Main_Strings_Text(Sec::GameTactCommands, 1));
  EXPECT_EQ(screen->f_orders_panel->Page(), 1);
}

}  // namespace
