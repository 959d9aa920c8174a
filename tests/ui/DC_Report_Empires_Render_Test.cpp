// An empire's and an alliance's reports, each in its report frame, drawn
// offscreen over the shipped pictures and fonts: each matches its
// reference picture.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "empire/Alliance.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

class Report_Empires_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 3, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // Without offscreen drawing the test is skipped, not failed. TearDown still runs after a skip,
    // which is why it tests dx before it frees the display object.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->Load_Empire_Bitmaps();
    // The mouse is put outside the screen, so no control is drawn as if the pointer were on it.
    Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    // The display object was created on the framework's dx, so it goes first and the framework
    // after it.
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The frame for the request, drawn alone on a black screen and cut to
  // its own 512 x 710.
  TPng_Picture Draw_Empires_Report(std::uint8_t kind, std::int32_t id) const {
    TDisplay_Class root(framework->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    root.Set_Name_And_Bounds("Root", 0, 0, 1023, 767, false);
    root.Set_Visible(true);
    TDC_Dlg_Report_Frame frame(framework->dx.get(), &root, nullptr);
    frame.Set_Name_At_Position("Dlg Report Frame", 0, 0, true);
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = 1;
    request.Report_Kind = kind;
    request.Object_Id = id;
    frame.Show_Report(request);
    frame.Set_Visible(true);
    root.Add_Child_Control(&frame);
    framework->dx->ClearViewport(0xFF000000u);
    root.Drawpage();
    framework->dx->Flip3D();
    // The frame was added to the root by hand and is taken out again before both locals are
    // destroyed.
    root.Remove_Child_Control(&frame);
    const TPng_Picture whole = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Dlg_Report_Frame::Width;
    part.Height = TDC_Dlg_Report_Frame::Height;
    // Copies the top left part row by row, where the frame was placed. Rows are 1024 pixels wide
    // in the source, so pixel (5, 2) is at 2 * 1024 + 5 = 2053.
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(whole.Pixels[std::size_t(y) * whole.Width + std::size_t(x)]);
    return part;
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Report_Empires_Render, AnEmpireAndAnAllianceMatchTheirReferences) {
  EXPECT_TRUE(Matches_Reference(Draw_Empires_Report(21, 1), "ui", "empire_report", 8, 80));
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  const int id = Alliance_List->Add_Alliance(founding);
  // Members are added to the alliance in the list, not to the local object it was founded from.
  for (const std::uint16_t member : {1, 2, 3}) Alliance_List->Get_Alliance(id)->Add_Member(member);
  // The alliance did not exist during SetUp, so its pictures are loaded now, before the report is
  // drawn.
  Display_Object->Load_Alliance_Bitmaps();
  EXPECT_TRUE(Matches_Reference(Draw_Empires_Report(28, id), "ui", "alliance_report", 8, 80));
}

}  // namespace
