// The comparisons chart drawn on the real backend offscreen: each shown
// empire's line runs level at the height its value gives on the axis and
// ends, in the empire's colour, on the last point's x; past it the chart
// holds no line.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Game_Files.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/HistoryStatistics.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"

namespace {

class Comparisons_Render : public TShipped_Game_Test {};

TEST_F(Comparisons_Render, ChartLinesEndOnTheComputedPixels) {
  ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
  Current_Empire_Number = 1;
  Game_Options->f_score_visibility = 3;
  Clear_History_Folder();
  // Five turns of level scores: 100, 250 and 400 on an axis of 400.
  const double scores[] = {100, 250, 400};
  Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
  {
    std::ofstream out(Game_Files::Real_Path(Path_Settings->Get_Player_Stats_File_Name("", 1, true)),
                      std::ios::binary);
    for (std::int32_t turn = 1; turn <= 5; ++turn)
      for (int e = 1; e <= 3; ++e) {
        TEmpire_Score_Rec record;
        record.Empire_Id = std::uint16_t(e);
        record.Turn = turn;
        record.Score = scores[e - 1];
        out << Format_History_Line(record) << "\r\n";
      }
  }
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Comparisons window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Comparisons::Window_Name, 0, 0, false);
    window.Setup_Normal_View();
    window.Panel_Button_Clicked(TDC_Dlg_Comparisons::Chart_Button);
    window.Set_Visible(true);
    ASSERT_EQ(window.Point_Count(), 5);
    ASSERT_EQ(window.Axis_Maximum(1), 400);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    const std::int32_t w = 645 / 4, last_x = 90 + 4 * w;
    for (int e = 1; e <= 3; ++e) {
      SCOPED_TRACE(e);
      const std::int32_t y = 708 - std::int32_t(scores[e - 1] * 424 / 400);
      const std::uint32_t colour = Render_Frame_Colour(Display_Object->Get_Empire_Main_Color(e));
      for (std::int32_t x : {90 + w / 2, 90 + 3 * w, last_x - 1})
        EXPECT_EQ(Render_Pixel(frame, x, y), colour) << "x " << x;
      EXPECT_NE(Render_Pixel(frame, last_x + 2, y), colour) << "nothing past the last point";
    }
  }
  Free_Display_Object();
  Clear_History_Folder();
}

}  // namespace
