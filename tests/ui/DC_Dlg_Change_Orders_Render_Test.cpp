// The change orders dialog drawn on the real backend offscreen over a small
// game from the shipped content, against a reference picture: a fleet of
// two ships whose first member with orders moves twice and repeats, the
// second order chosen.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/windows/management/DC_Dlg_Change_Orders.h"

namespace {

class Change_Orders_Render : public TShipped_Game_Test {};

TEST_F(Change_Orders_Render, AFleetsOrdersWithTheSecondChosen) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& owner = *Empire_List->Get_Empire(1);
  // The second half of the returned pair is the new ship's object id, which the lookups below
  // need.
  const std::int32_t first = Add_Design_And_Ship(1, "Orders Alpha").second,
                     second = Add_Design_And_Ship(1, "Orders Beta").second;
  TSpace_Object& leader = *Space_Object_List->Get_Object_By_ID(first);
  TSpace_Object& member = *Space_Object_List->Get_Object_By_ID(second);
  // The member is moved to the leader's sector before the fleet is made there, so both ships and
  // the fleet share one place.
  member.Set_Location(leader.System, leader.Sector, true);
  TFleet fleet(owner);
  fleet.Init_New_Fleet("", leader.System, leader.Sector, 0, owner.Get_Fleets().Fleets_Made);
  // Add_Fleet returns the id by which the ships join the fleet and the dialog finds it.
  const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
  for (TSpace_Object* ship : {&leader, &member})
    ship->Set_Fleet(std::uint16_t(id), 1, true, false, false);
  // The leader gets no orders, so the three rows asserted below have to come from the second ship.
  TOrders_List& orders = *member.Get_Orders();
  orders.Add_Order(ORDER_MOVETO, leader.System, leader.Sector + 1, 0);
  orders.Add_Order(ORDER_MOVETO, leader.System, leader.Sector + 2, 0);
  orders.Add_Order(ORDER_SENTRY, 0, 0, 0);
  orders.Set_Repeat(true);

  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Text_Drawing_Enabled = true;
  {
    // The dialog lives in its own block so that it is destroyed before Free_Display_Object runs.
    TDC_Dlg_Change_Orders dialog(framework.dx.get(), nullptr);
    dialog.Set_Name_At_Position(TDC_Dlg_Change_Orders::Window_Name, 0, 0, false);
    dialog.Setup(0, id);
    // A fatal check, because selecting row 2 and comparing the picture make sense only with the
    // three orders listed.
    ASSERT_EQ(dialog.Orders_List().Get_Item_Count(), 3);
    dialog.Orders_List().Set_Selected_Index(2);
    dialog.Set_Visible(true);
    // Clearing to opaque black gives the pixels the dialog leaves unpainted the same value in each
    // run.
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    // The dialog was placed at 0, 0, so the cut starts there as well.
    EXPECT_TRUE(Matches_Reference(Render_Cut(framework.Frame(), 0, 0, 462, 566), "ui",
                                  "change_orders_fleet", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
