// The main form makes the main screen and its host when the display starts
// and runs the screen's timer and page passes every frame.
#include "Main_Screen_World.h"
#include "game/Form_Test_World.h"
#include "game/main/DC_Main_Host.h"
#include "platform/Display_Recording.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

TEST(Main_Screen_Form, The_Display_Start_Makes_The_Screen_Whose_Passes_Run_Each_Frame) {
  Form_Test_World world;
  auto form = std::make_unique<TFrm_Main>(std::make_unique<TDisplay_Recording_Device>(), true);
  Use_Main_Screen(*form);
  EXPECT_EQ(form->Game_Screen(), nullptr);
  form->Start_DirectX(false);
  ASSERT_TRUE(form->DirectX().Active());
  TDC_Main* screen = Main_Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(static_cast<TMain_Screen*>(screen), form->Game_Screen());
  EXPECT_TRUE(Host().Has_Main_Screen());
  EXPECT_EQ(screen->f_name, "Main Window");
  TClock_Counts clocks;
  screen->f_clocks = Counting_Clocks(clocks);
  Close_Opening_Windows(*screen);
  screen->f_popup_menu->Set_Visible(true);
  bool done = true;
  form->XDirectXIdle(done);
  EXPECT_EQ(clocks.Calls["state machine"], 1);
  EXPECT_TRUE(screen->Popup_Menu_Shown());
  form.reset();
  EXPECT_EQ(Main_Screen(), nullptr);
  EXPECT_FALSE(Host().Has_Main_Screen());
}

}  // namespace
