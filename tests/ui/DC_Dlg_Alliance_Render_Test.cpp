// The alliance window drawn on the real backend offscreen: three members
// and two open proposals, one of them voted on by the viewer, against a
// reference picture; the member rows' stripes where the test computes them.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_AllianceProposal.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"

namespace {

// Draws the alliance window for empire 1 of a small game and checks the last of three frames. The
// test writes the alliance, its members and its proposals straight into the game's objects, then
// opens the window on them. Single pixels tell whether the row stripes are there, and a cut of the
// frame is compared with the stored reference.
class Alliance_Render : public TShipped_Game_Test {};

TEST_F(Alliance_Render, MembersAndTwoOpenProposals) {
  ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
  Current_Empire_Number = 1;
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  const int id = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  for (std::uint16_t member : {1, 2, 3}) {
    // Membership is held twice, in the alliance's member list and in the empire's Alliance_Id, and
    // both are set here.
    alliance.Add_Member(member);
    Empire_List->Get_Empire(member)->Get_Politics().Alliance_Id = std::uint16_t(id);
  }
  TAlliance_Proposal invite, expel;
  invite.Init_Add_Member(2, 4);
  expel.Init_Remove_Member(1, 3);
  // One yes is short of the votes three members need, so the proposal stays open. The vote is cast
  // before the proposal is copied into the list, as a later one would reach only the local object.
  expel.Cast_Vote(1, true, 1, alliance.Get_Votes_Needed(), 3);
  alliance.Get_Open_Proposals().Add_Proposal_Copy(invite);
  alliance.Get_Open_Proposals().Add_Proposal_Copy(expel);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  // A fixed seed, so that what drawing takes from this generator does not vary between runs and
  // the reference holds.
  Set_Display_Random_Seed(7);
  {
    // The inner block destroys the window before Free_Display_Object runs below.
    TDC_Dlg_Alliance window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Alliance::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    // Checking the row counts first keeps a missing row from showing up only as a picture
    // difference.
    ASSERT_EQ(window.Empires_List().Get_Item_Count(), 3);
    ASSERT_EQ(window.Proposals_List().Get_Report_Item_Count(), 2);
    for (int frame = 0; frame < 3; ++frame) {
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
    }
    const TPng_Picture frame = framework.Frame();
    // The second member row is striped in RGB 50, 50, 50 past its texts.
    const std::int32_t stripe_y = 70 + TDC_Dlg_Alliance::Member_Row + 58;
    EXPECT_EQ(Render_Pixel(frame, 290, stripe_y), 0x323232u);
    EXPECT_NE(Render_Pixel(frame, 290, 70 + 58), 0x323232u) << "odd rows stay clear";
    const TPng_Picture part = Render_Cut(frame, 0, 40, 780, 720);
    EXPECT_TRUE(Matches_Reference(part, "ui", "alliance_two_proposals", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
