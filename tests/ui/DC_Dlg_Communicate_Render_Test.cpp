// The communication window drawn on the real backend offscreen while the
// player composes a trade of two packages with an empire of a small game
// from the shipped content: the parameter header and buttons, both packages
// under their headings, the tones and the proposed text, against a
// reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Package.h"

namespace {

class Communicate_Render : public TShipped_Game_Test {};

// Opens the package pick-list by the button, adds the resources with their
// amounts and accepts.
void Fill_Through_Pick_List(TDC_Dlg_Communicate& window, std::int32_t button,
                            std::initializer_list<std::pair<std::int32_t, std::int32_t>> items) {
  window.Panel_Button_Clicked(button);
  TDC_Dlg_Select_Package& dialog = *window.Package_Dialog();
  dialog.Item_Types_List().Set_Selected_Value(Package_Item::Resource);
  dialog.Load_Specific_Items();
  TDC_Selection_List& list = dialog.Specific_Items_List();
  for (const auto& [resource, amount] : items)
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      if (list.Get_Item_Key(n) == std::to_string(resource)) {
        list.f_amounts[std::size_t(n)] = amount;
        list.Set_Selected_Value(list.f_values[std::size_t(n)]);
        dialog.Action_Button_Clicked(1);
      }
  dialog.Button_Clicked("TDC_Dlg_Select_Package.Button 2");
  window.Kill_Child_Control(TDC_Dlg_Communicate::Package_Dialog_Name);
}

TEST_F(Communicate_Render, ATwoPackageTradeShowsBothPackages) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Contact(Political_Target_Empire, 2);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  Set_Display_Random_Seed(7);
  {
    TDC_Dlg_Communicate window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Communicate::Window_Name, 0, 0, false);
    window.Set_Target_Empire(2);
    window.Set_Visible(true);
    window.Message_Type_Selected(15);
    Fill_Through_Pick_List(window, TDC_Dlg_Communicate::First_Param_Button, {{1, 2500}, {3, 400}});
    Fill_Through_Pick_List(window, TDC_Dlg_Communicate::Second_Param_Button, {{2, 1200}});
    window.Text_Edit().Set_Text("Our stores for yours, at a fair rate.");
    ASSERT_EQ(window.Message().Offer.Count(), 2);
    ASSERT_EQ(window.Message().Demand.Count(), 1);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture part = Render_Cut(framework.Frame(), 390, 240, 390, 505);
    EXPECT_TRUE(Matches_Reference(part, "ui", "communicate_trade", 8, 60));
  }
  Free_Display_Object();
}

}  // namespace
