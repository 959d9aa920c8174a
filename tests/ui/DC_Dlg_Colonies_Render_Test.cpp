// The colonies window drawn on the real backend offscreen over a small game
// from the shipped content: a page of view 1 with medium pictures, sorted
// by population with the mouse held down on its heading, against a
// reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"

namespace {

class Colonies_Render : public TShipped_Game_Test {};

TEST_F(Colonies_Render, AViewOnePageWithMediumPicturesAndAPressedSortColumn) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  const char* names[] = {"Render Alpha", "Render Beta", "Render Gamma", "Render Delta"};
  int colonised = 0;
  for (int n = 1; n <= Space_Object_List->Get_Count() && colonised < 4; ++n) {
    TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() != Space_Object_Kind::Planet || object.Get_Owner_Empire() != 0) continue;
    object.Change_Owner(1);
    object.Set_Name(names[colonised]);
    object.Get_Cargo()->Add_Population(1, 1, 100 * (colonised + 1), 50, 1.0f, true);
    ++colonised;
  }
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  options.Colonies_Column_Set = 1;
  options.Colonies_Setting = 2;
  options.Column_Settings[TDC_Dlg_Colonies::Layout_Kind][1] = {7, false};
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Colonies window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Colonies::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    TDC_List_And_Header& list = window.List();
    ASSERT_GE(list.f_list->Get_Item_Count(), 5) << "the home planet and the four colonies";
    // The mouse held down on the population heading.
    TDC_Header_Bar& header = *list.f_header;
    ASSERT_EQ(header.Get_Column_Id(6), 7);
    Display_Object->f_mouse_x = header.Get_Column_Left(6) + 10;
    Display_Object->f_mouse_y = header.f_top + 5;
    header.f_left_pressed = true;
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The header and the first five rows of 21 pixels.
    const std::int32_t left = list.f_left, top = list.f_top;
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, left, top, 753, 25 + 5 * 21 + 4), "ui",
                                  "colonies_view_1_medium", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
