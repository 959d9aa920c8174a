// The systems window drawn on the real backend offscreen over a small game
// from the shipped content: the home system's row with its picture and
// name, followed by the rows of its objects with their pictures, names and
// sectors, against a reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Systems.h"

namespace {

class Systems_Render : public TShipped_Game_Test {};

TEST_F(Systems_Render, ASystemRowIsFollowedByItsObjectRows) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  options.Systems_Column_Set = 3;
  options.Systems_Setting = 2;
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Systems window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Systems::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TDC_List_And_Header& list = window.List();
    ASSERT_GE(list.f_list->Get_Item_Count(), 4);
    EXPECT_EQ(window.Shown_Rows().front().first, TDC_Dlg_Systems::System_Report);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    std::int32_t top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(1, top, bottom, line);
    EXPECT_EQ(bottom - top, 21);
    const std::int32_t left = list.f_list->f_left;
    EXPECT_TRUE(
        Matches_Reference(Render_Cut(frame, left, top, 420, 4 * 21), "ui", "systems_rows", 8, 40));
  }
  Free_Display_Object();
}

}  // namespace
