// The ships window and the fleet transfer dialog drawn on the real backend
// offscreen over a small game from the shipped content, against reference
// pictures: a ships page mixing the player's ships with a foreign one, and
// the fleet transfer dialog with marked rows.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"
#include "ui/windows/management/DC_Dlg_Ships.h"

namespace {

// Sets up one small game for both tests: two ships of empire 1 and one of empire 2, gathered in
// the sector of the first. The ids in ships keep the order of creation, so ships[0] is the
// player's own and gives the tests the system and sector to look at, while ships[2] is the foreign
// one.
class Ships_Render : public TShipped_Game_Test {
 protected:
  std::vector<std::int32_t> ships;
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    for (const char* name : {"Render Alpha", "Render Beta"})
      ships.push_back(Add_Design_And_Ship(1, name).second);
    ships.push_back(Add_Design_And_Ship(2, "Render Gamma").second);
    // The first ship is the anchor. In the first pass it is set to its own place, and the other
    // two then join it there.
    TSpace_Object& own = *Space_Object_List->Get_Object_By_ID(ships[0]);
    for (std::size_t k = 0; k < ships.size(); ++k) {
      TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ships[k]);
      ship.Set_Name(k == 0 ? "Render Alpha" : k == 1 ? "Render Beta" : "Render Gamma");
      ship.Set_Location(own.System, own.Sector, true);
    }
  }
};

// The player's own ships (mode 1) above the hostile empire's (mode 6) at
// the same place: the foreign ship shows only what the player may know.
TEST_F(Ships_Render, AShipsPageMixesOwnAndForeignVehicles) {
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  options.Ships_Column_Set = 1;
  options.Column_Settings[4][1] = {TDC_Dlg_Ships::Name_Column, true};
  Render_Test_Framework framework(1024, 768);
  // The skip comes before the display object is created, so leaving here leaves nothing to free.
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  TPng_Picture page;
  for (std::uint8_t mode : {std::uint8_t(1), std::uint8_t(6)}) {
    options.Ships_Filter = mode;
    // The filter is set before the window is built, and each mode gets a window of its own, which
    // is gone before the next one is drawn.
    TDC_Dlg_Ships window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Ships::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    // Each cut is 25 + 2 * 42 = 109 pixels high, with room for two rows of 42, so the joined page
    // ends up 218 high.
    const TPng_Picture part = Render_Cut(framework.Frame(), 20, 249, 753, 25 + 2 * 42);
    page.Width = part.Width;
    page.Height += part.Height;
    // Appending the pixels puts the second cut below the first. This works only because both cuts
    // have the same width, 753.
    page.Pixels.insert(page.Pixels.end(), part.Pixels.begin(), part.Pixels.end());
  }
  EXPECT_TRUE(Matches_Reference(page, "ui", "ships_mixed_page", 8, 60));
  Free_Display_Object();
}

TEST_F(Ships_Render, TheFleetTransferDialogShowsMarkedRows) {
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  {
    const TSpace_Object& own = *Space_Object_List->Get_Object_By_ID(ships[0]);
    // The inner block ends the dialog's life before Free_Display_Object takes away the display
    // object it was drawn with.
    TDC_Dlg_Fleet_Transfer dialog(framework.dx.get(), nullptr);
    dialog.Set_Name_At_Position(TDC_Dlg_Fleet_Transfer::Window_Name, 0, 0, false);
    dialog.Setup(own.System, own.Sector, false, false, 1);
    dialog.Action_Button_Clicked(5);
    dialog.List_Clicked(false, 1, 0, 0);
    // The second click carries the Shift key, so it extends the marking begun by the plain click
    // before it.
    dialog.List_Clicked(false, 2, 0, TDC_Dlg_Fleet_Transfer::Shift_Key);
    dialog.Set_Visible(true);
    framework.dx->ClearViewport(0xFF000000u);
    dialog.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    EXPECT_TRUE(
        Matches_Reference(Render_Cut(frame, 0, 0, 818, 300), "ui", "fleet_transfer_marked", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
