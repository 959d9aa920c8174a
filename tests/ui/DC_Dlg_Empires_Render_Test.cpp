// The empires window drawn on the real backend offscreen with the computer
// players' attitudes shown, an alliance of two members selected beside a
// met empire, against a reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Empires.h"

namespace {

// Renders the empires window offscreen and checks the result twice, against a stored picture and
// by counting bright pixels in the strip above it. The game state and the shared display object
// are set up first, because the window reads both while it is built and drawn. The window lives in
// an inner block, so it is destroyed before the display object is freed.
class Empires_Render : public TShipped_Game_Test {};

TEST_F(Empires_Render, AttitudesAndASelectedAlliance) {
  ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
  Current_Empire_Number = 1;
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  const int alliance = Alliance_List->Add_Alliance(founding);
  // Membership is recorded in two places, the alliance's member list and the empire's own
  // Alliance_Id, and both are set here so that they agree.
  for (std::uint16_t member : {3, 4}) {
    Alliance_List->Get_Alliance(alliance)->Add_Member(member);
    Empire_List->Get_Empire(member)->Get_Politics().Alliance_Id = std::uint16_t(alliance);
  }
  TPolitical_Status& status = Empire_List->Get_Empire(1)->Get_Political_Status();
  status.Set_Contact(Political_Target_Empire, 2);
  status.Set_Contact(Political_Target_Alliance, alliance);
  Game_Options->Show_AI_Attitudes = true;
  Empire_List->Get_Empire(1)->Get_Ministers().Script_State_Text = "Building up the fleet";
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  // A fixed seed makes random choices in the drawing repeat, which the comparison with a stored
  // picture depends on.
  Set_Display_Random_Seed(7);
  {
    TDC_Dlg_Empires window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Empires::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    // Row 1 is empire 2 and row 2 the alliance; empires 3 and 4 get no rows of their own.
    ASSERT_EQ(window.Empires_List().Get_Item_Count(), 2);
    window.Empires_List().Set_Selected_Index(2);
    window.Empire_Selected(2);
    for (int frame = 0; frame < 3; ++frame) {
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
    }
    const TPng_Picture frame = framework.Frame();
    const TPng_Picture part = Render_Cut(frame, 0, 40, 780, 470);
    EXPECT_TRUE(Matches_Reference(part, "ui", "empires_attitudes_alliance", 8, 60));
    // The ministers' status text stands on the black box above the cut.
    int lit = 0;
    for (int y = 27; y < 40; ++y)
      for (int x = 351; x < 644; ++x)
        if ((frame.Pixels[std::size_t(y * frame.Width + x)] & 0xFFFFFFu) > 0x808080u) ++lit;
    EXPECT_GT(lit, 20);
  }
  Game_Options->Show_AI_Attitudes = false;
  Free_Display_Object();
}

}  // namespace
