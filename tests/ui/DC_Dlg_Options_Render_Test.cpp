// The controls dialog and the help window drawn on the real backend
// offscreen over a small game from the shipped content: the selected key
// row's waiting mark where the dialog puts it, and the help window opened
// on its first component with the component's report.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Controls.h"
#include "ui/windows/setup/DC_Dlg_Help.h"

namespace {

class Options_Render : public TShipped_Game_Test {};

std::uint32_t Options_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

TEST_F(Options_Render, TheSelectedKeyRowShowsItsWaitingMark) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Machine_Options->Reset_Key_Bindings(true);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Controls dialog(framework.dx.get(), nullptr);
    dialog.Set_Name_At_Position(TDC_Dlg_Controls::Window_Name, 0, 0, false);
    dialog.Key_List().Set_Selected_Index(2);
    dialog.f_blink_on = true;
    dialog.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    std::int32_t top = 0, bottom = 0, line = 0;
    dialog.Key_List().Get_Item_Bounds(2, top, bottom, line);
    ASSERT_GT(bottom, top);
    // The mark: 20 pixels of pure green, 5 rows above the row's bottom,
    // from 309 pixels right of the row's left edge; none on other rows.
    int green = 0, green_in_mark = 0;
    for (int y = dialog.Key_List().f_top; y < dialog.Key_List().f_top + 263; ++y)
      for (int x = 30; x < 433; ++x)
        if (Options_Render_At(frame, x, y) == 0x00FF00) {
          ++green;
          green_in_mark += y == bottom - 5 && x >= 30 + 309 && x < 30 + 329;
        }
    EXPECT_EQ(green, 20);
    EXPECT_EQ(green_in_mark, 20);
    EXPECT_TRUE(
        Matches_Reference(Render_Cut(frame, 0, 0, 462, 400), "ui", "controls_dialog", 8, 40));
  }
  Free_Display_Object();
}

TEST_F(Options_Render, TheHelpWindowOpensOnAComponentAndItsReport) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Help window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Help::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    ASSERT_EQ(window.Report_Container().Panel_Class(), TReport_Panel_Class::Component);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, 18, 60, 762, 330), "ui",
                                  "help_window_component", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
