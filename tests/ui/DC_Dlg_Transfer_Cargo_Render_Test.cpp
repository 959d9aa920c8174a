// The cargo transfer dialog drawn on the real backend offscreen over a small
// game of simultaneous orders from the shipped content, against a reference
// picture: a transport with units of two designs in the condensed view, an
// order to take people aboard listed under it, and the home planet's cargo.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

namespace {

// Builds a game with a loaded transport over the home planet, gives one cargo order through the
// dialog's own handlers and compares the drawn dialog with a stored picture. SetUp leaves only two
// ids behind, and the test looks the objects up by them. The order has to be on the transport
// before the draw, because its row is part of the picture.
class Transfer_Cargo_Render : public TShipped_Game_Test {
 protected:
  std::int32_t home = 0, transport = 0;

  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Game_Options->f_simultaneous = true;
    Current_Empire_Number = 1;
    home = Home_Planet_Id(1);
    const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(home);
    TShip ship;
    ship.Name = "Render Hauler";
    ship.Owner = 1;
    ship.System = planet.System;
    ship.Sector = planet.Sector;
    // The second formula is the size of the hold, here 2000. The ability is added before
    // Recalculate_Values runs, so that the computed values take it in.
    ship.Get_Inherent_Abilities().Add_Ability({167, "Hold", 1, Formula_List->Add_Unnamed("1"),
                                               Formula_List->Add_Unnamed("2000"),
                                               Formula_List->Add_Unnamed("0")});
    // From here on the ship is reached through its id; the local one is only the pattern for it.
    transport = Space_Object_List->Add_Object(ship);
    TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(transport);
    added.Recalculate_Values();
    int made = 0;
    // Takes the first two unit sizes of the rules, one design for each. The inner loop adds 3 -
    // made units, so the first design gets 3 and the second 2, which gives the condensed rows
    // different counts.
    for (int n = 1; n <= Vehicle_Size_Count && made < 2; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit()) continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = 1;
      design->Name = made == 0 ? "Render Lancer" : "Render Warden";
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
      for (int k = 0; k < 3 - made; ++k)
        added.Get_Cargo()->Add_Unit(1, size->Vehicle_Type, id, false, false);
      ++made;
    }
    // The cargo has changed since the first call, so the values are worked out again.
    added.Recalculate_Values();
  }
};

TEST_F(Transfer_Cargo_Render, TheCondensedViewWithAnOrderRow) {
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(home);
    TDC_Dlg_Transfer_Cargo dialog(framework.dx.get(), nullptr);
    dialog.Set_Name_At_Position(TDC_Dlg_Transfer_Cargo::Window_Name, 0, 0, false);
    dialog.Set_Location(planet.System, planet.Sector, false);
    dialog.Set_Selection({TDC_Dlg_Transfer_Cargo::Object_Selection}, {transport}, home);
    dialog.Condensed_Button_Clicked();
    dialog.Open_Quantity_Edit();
    // The text is set while the box is open and taken over when it closes, so the order of these
    // three calls matters.
    dialog.Quantity_Edit()->f_text = "10";
    dialog.Close_Quantity_Edit();
    // People from the planet's first cargo row: an order of the transport.
    TDC_List& to = dialog.To_List();
    for (std::int32_t item = 1; item <= to.Get_Item_Count(); ++item)
      if (const TTransfer_Cargo_List_Rec* row = dialog.Row_Of(true, item);
          row->Item && row->Item->Population()) {
        to.Set_Selected_Index(item);
        break;
      }
    // Cargo Left moves from the To list to the From list, so both sides need a selection before
    // the click.
    dialog.From_List().Set_Selected_Index(1);
    dialog.Action_Button_Clicked(TDC_Dlg_Transfer_Cargo::Cargo_Left);
    // Under simultaneous orders the click leaves an order instead of moving people. Without it the
    // picture would lack its order row, so the test stops here.
    ASSERT_EQ(Space_Object_List->Get_Object_By_ID(transport)->Get_Orders()->Get_Count(), 1);
    dialog.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    EXPECT_TRUE(Matches_Reference(Render_Cut(framework.Frame(), 0, 0, 818, 760), "ui",
                                  "transfer_cargo_condensed_order", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
