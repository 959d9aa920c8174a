// The sector list and the orders panel drawn on the real backend offscreen
// for the home sector of a game from the shipped content, with a ship of
// the person's selected: the list's highlight, flags, portraits and bars,
// and the order buttons the selection enables, against reference pictures.
#include <memory>

#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/Host_Form.h"

namespace {

constexpr std::int32_t Seed = 7;

// Both panels are handed a pointer to this form, so the test declares it before their block and it
// outlives them; its hooks have nothing to do here.
struct TPanel_Form : THost_Form {
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

class Lower_Panels_Render : public TShipped_Game_Test {};

TEST_F(Lower_Panels_Render, TheHomeSectorWithASelectedShip) {
  ASSERT_TRUE(New_Shipped_Game(Seed, 2, 1));
  Current_Empire_Number = 1;
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  Current_System_Number = home.System;
  Current_Sector_Number = home.Sector;
  const std::int32_t ship = Add_Design_And_Ship(1, "Warden").second;
  auto& warden = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ship));
  warden.Movement_Maximum = warden.Movement_Left = 4;
  warden.Damage = warden.Get_Maximum_Structure() / 2;  // a structure bar half full
  // A maximum structure of zero would leave Damage at 0 and the picture without a part-filled bar,
  // so the test stops before drawing anything.
  ASSERT_GT(warden.Damage, 0);
  Render_Test_Framework framework(1024, 768);
  // This check has to come before the next line, which dereferences framework.dx.
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Combat_Order_Buttons(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  TPanel_Form form;
  {
    // The inner block destroys both panels before Free_Display_Object runs below.
    TDC_Main_Ship_List list(framework.dx.get(), &form);
    TDC_Main_Orders_Panel orders(framework.dx.get(), &form);
    list.Set_Name_At_Position("DC Main Ship List", 0, 0, false);
    orders.Set_Name_At_Position("DC Main Orders Panel", 600, 0, false);
    list.Reposition();
    orders.Reposition();
    list.Set_Visible(true);
    orders.Set_Visible(true);
    // The list's selection is the orders panel's only source here, so the callback is set before
    // the sector loads and the ship's entry is clicked.
    list.On_Selection = [&orders](std::int32_t object, std::int32_t fleet,
                                  const std::vector<std::int32_t>* ids,
                                  const std::vector<std::uint8_t>* kinds) {
      orders.Update_For_Selection(object, fleet, ids, kinds);
    };
    list.Load_Current_Sector();
    ASSERT_EQ(list.View(), 1) << "the home sector holds the planet and the ship";
    // Entries count from 1, so 0 stands for a ship that was not found.
    std::int32_t entry = 0;
    for (std::int32_t n = 1; n <= list.Entry_Count(); ++n)
      if (list.Entry(n).Object_Id == ship) entry = n;
    ASSERT_GT(entry, 0);
    list.Entry_Clicked(entry, 0);
    EXPECT_TRUE(orders.Is_Command_Available(1)) << "the ship can move";
    EXPECT_TRUE(orders.Order_Button(1)->f_enabled);

    // Opaque black gives the pixels that no panel covers a fixed colour for the comparison.
    framework.dx->ClearViewport(0xFF000000u);
    list.Drawpage();
    orders.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, 0, 0, 510, 188), "game_main",
                                  "sector_list_home", 8, 40));
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, 600, 0, 240, 194), "game_main",
                                  "orders_panel_home", 8, 40));
    // The selected cell is filled with the selection's dark blue.
    const std::int32_t column = (entry - 1) % 4;
    // With the ship as entry 2 the column is 1, so cell_x is 13 + 115 + 30 = 158 and cell_y is 97.
    // The row is fixed, so the probe fits entries 1 to 4 only.
    const int cell_x = 13 + column * 115 + 30, cell_y = 37 + 60;
    // The mask drops the top byte, so the check compares colour alone and ignores alpha.
    const std::uint32_t pixel = frame.Pixels[std::size_t(cell_y) * frame.Width + cell_x] & 0xFFFFFF;
    EXPECT_EQ(pixel, 0x000064u) << std::hex << pixel;
  }
  Free_Display_Object();
}

}  // namespace
