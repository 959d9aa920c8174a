// The empire options window's overview drawn on the real backend offscreen
// over a small game from the shipped content: the income grid, its figures
// as the empire gives them, against a reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "media/Display_Object.h"
#include "script/Ai_Minis.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

namespace {

class Empire_Options_Render : public TShipped_Game_Test {};

TEST_F(Empire_Options_Render, TheOverviewWithItsIncomeGrid) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Stored_Amounts = {0, 12500, 830, 47, 0, 0};
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Empire_Options window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Empire_Options::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    ASSERT_TRUE(window.f_overview);
    // The rows the empire gives directly: production, stored, storage.
    const TColony_Totals_Rec& colonies = empire.Get_Ministers().Colony_Totals;
    for (std::size_t r = 0; r < 3; ++r) {
      SCOPED_TRACE(r + 1);
      EXPECT_EQ(window.f_grid_texts[0][r], Real_To_Abbreviated_Text(colonies.Production[r]));
      EXPECT_EQ(window.f_grid_texts[11][r],
                Integer_To_Abbreviated_Text(empire.Stored_Amounts[r + 1]));
      EXPECT_EQ(window.f_grid_texts[12][r],
                Real_To_Abbreviated_Text(colonies.Facility_Resources[r]));
    }
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, 398, 270, 374, 476), "ui",
                                  "empire_options_overview", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
