// A weapon's component report and a stock design's report, each in its
// report frame, drawn offscreen over the shipped pictures and fonts: each
// matches its reference picture; a slider's thumb under the mouse is
// dragged along its track.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Component.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

class Report_Item_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The frame for the request, drawn alone on a black screen and cut to
  // its own 512 x 710.
  TPng_Picture Draw_Report(std::uint8_t kind, std::int32_t id) const {
    TDisplay_Class root(framework->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    TDC_Dlg_Report_Frame frame(framework->dx.get(), &root, nullptr);
    frame.Set_Name_At_Position("Dlg Report Frame", 0, 0, true);
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = 1;
    request.Report_Kind = kind;
    request.Object_Id = id;
    request.Word_Value = 1;
    frame.Show_Report(request);
    frame.Set_Visible(true);
    root.Add_Child_Control(&frame);
    framework->dx->ClearViewport(0xFF000000u);
    root.Drawpage();
    framework->dx->Flip3D();
    root.Remove_Child_Control(&frame);
    const TPng_Picture whole = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Dlg_Report_Frame::Width;
    part.Height = TDC_Dlg_Report_Frame::Height;
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(whole.Pixels[std::size_t(y) * whole.Width + std::size_t(x)]);
    return part;
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Report_Item_Render, AWeaponAndADesignInTheirFramesMatchTheirReferences) {
  std::int32_t weapon = 0;
  for (std::int32_t id = 1; id <= Component_Count && weapon == 0; ++id) {
    TVehicle_Comp_Rec record;
    record.Setup(id, 1, nullptr, 1, 0, 0);
    if (record.Targets_Both_Kinds()) weapon = id;
  }
  ASSERT_NE(weapon, 0);
  EXPECT_TRUE(Matches_Reference(Draw_Report(1, weapon), "ui", "component_report_weapon", 8, 80));
  const TVehicle_Design* design = nullptr;
  for (int n = 1; n <= Vehicle_Design_List->Count() && !design; ++n)
    if (Vehicle_Design_List->Get_Design(n)->Empire_Id == 1)
      design = Vehicle_Design_List->Get_Design(n);
  ASSERT_NE(design, nullptr);
  EXPECT_TRUE(Matches_Reference(Draw_Report(12, design->Id), "ui", "design_report", 8, 80));
}

TEST_F(Report_Item_Render, AThumbUnderTheMouseIsDraggedAlongItsTrack) {
  std::int32_t weapon = 0;
  for (std::int32_t id = 1; id <= Component_Count && weapon == 0; ++id) {
    TVehicle_Comp_Rec record;
    record.Setup(id, 1, nullptr, 1, 0, 0);
    if (record.Targets_Both_Kinds()) weapon = id;
  }
  ASSERT_NE(weapon, 0);
  TDC_Report_Component panel(framework->dx.get(), nullptr, nullptr);
  panel.Set_Name_And_Position("Dlg Report Component", 0, 0);
  panel.Set_Visible(true);
  panel.Show_Item(1, 1, 0, 0, weapon, 1, 0, 0);
  auto draw_with_mouse_at = [&](int x, int y) {
    Display_Object->f_mouse_x = x;
    Display_Object->f_mouse_y = y;
    panel.Draw_Control();
  };
  // Away from the thumbs a press starts no drag.
  draw_with_mouse_at(300, 100);
  panel.Handle_Mouse_Down(0, 0, 300, 100);
  panel.Handle_Mouse_Move(0, 300, 230);
  EXPECT_EQ(panel.Offset(1), 0);
  // Over the first thumb: the press takes it, the moves carry it, 374
  // pixels of track for the 21 steps, held within them.
  draw_with_mouse_at(60, 230);
  panel.Handle_Mouse_Down(0, 0, 60, 230);
  panel.Handle_Mouse_Move(0, 39 + 187, 230);
  EXPECT_EQ(panel.Offset(1), 10);
  panel.Handle_Mouse_Move(0, 480, 230);
  EXPECT_EQ(panel.Offset(1), 21);
  panel.Handle_Mouse_Move(0, 5, 230);
  EXPECT_EQ(panel.Offset(1), 0);
  EXPECT_EQ(panel.Offset(2), 0);
  // A release over a child keeps the drag; any other ends it.
  panel.Handle_Mouse_Up(0, 0, 5, 230, true);
  panel.Handle_Mouse_Move(0, 39 + 187, 230);
  EXPECT_EQ(panel.Offset(1), 10);
  panel.Handle_Mouse_Up(0, 0, 480, 600, false);
  panel.Handle_Mouse_Move(0, 480, 230);
  EXPECT_EQ(panel.Offset(1), 10);
}

}  // namespace
