// The designs window drawn on the real backend offscreen over a small game
// from the shipped content, with an own design selected: the counts, the
// design's record, the rows grouped by design type and the design's report
// match the reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Designs.h"

namespace {

class Designs_Render : public TShipped_Game_Test {};

TEST_F(Designs_Render, ASelectedDesignShowsItsRecordAndReport) {
  ASSERT_TRUE(New_Shipped_Game(13, 2, 1));
  Current_Empire_Number = 1;
  const std::int32_t id = Add_Design_And_Ship(1, "Render Lancer").first;
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
  design.Design_Class_Name = "Escort";
  design.Get_Statistics().Built = 12;
  design.Get_Statistics().Destroyed = 3;
  design.Get_Statistics().Lost_Otherwise = 1;
  design.Get_Statistics().Structure_Destroyed = 4500;
  Empire_List->Get_Empire(1)->Get_Options().Designs_Filter = 1;
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Designs window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Designs::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    window.Load_List(id);
    ASSERT_EQ(window.Selected_Id(), id);
    ASSERT_FALSE(window.Stat_Heading().empty());
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    EXPECT_TRUE(Matches_Reference(Render_Cut(framework.Frame(), 12, 30, 770, 500), "ui",
                                  "designs_selected", 8, 80));
  }
  Free_Display_Object();
}

}  // namespace
