// The design editor drawn on the real backend offscreen over a small game
// from the shipped content: the destroyer hull's portrait with the frames of
// its three slot types, components placed on two layers, the first layer
// shown (the slot of the second layer's part empty), the global layouts
// freed before it draws, against a reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/Drag_Holder.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"

namespace {

class Design_Editor_Render : public TShipped_Game_Test {};

// Places the first listed component that fits the slot, on the editor's
// current layer.
void Render_Place(TDC_Dlg_Design_Create& editor, int slot) {
  const TInventory_Slot s = editor.Layout()->Get_Slot(slot);
  for (std::int32_t row = 1; row <= editor.Components_List().Get_Item_Count(); ++row) {
    const TComponent_For_Use* item = editor.Component_Row(row);
    if (!Get_Component(item->Component_Id)->Allows_Slot_Type(s.Slot_Type)) continue;
    editor.Component_Row_Clicked(row);
    editor.Handle_Mouse_Down(TDC_Dlg_Design_Create::Left_Button, 0,
                             editor.f_left + TDC_Dlg_Design_Create::Layout_Left + s.X + 20,
                             editor.f_top + TDC_Dlg_Design_Create::Layout_Top + s.Y + 20);
    return;
  }
}

TEST_F(Design_Editor_Render, TheDestroyerWithFramesOfThreeSlotTypesAndPartsOnTwoLayers) {
  ASSERT_TRUE(New_Shipped_Game(23, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  for (int area = 1; area <= Tech_Area_Count; ++area)
    empire.Get_Research().Set_Tech_Level(area, 3, empire.Get_Race());
  TEmpire_Options& options = empire.Get_Options();
  options.Design_Create_Setting = 1;
  options.Design_Filter_Text.clear();
  std::uint16_t destroyer = 0;
  for (std::int32_t n = 1; n <= Vehicle_Size_Count; ++n)
    if (Get_Vehicle_Size(n)->Name == "Destroyer Hull") destroyer = std::uint16_t(n);
  ASSERT_NE(destroyer, 0);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Text_Drawing_Enabled = true;
  // Without the legend that help level 2 writes over the layout's top.
  ASSERT_NE(Machine_Options, nullptr);
  const std::int32_t help_level = Machine_Options->Help_Level;
  Machine_Options->Help_Level = 1;
  {
    TDC_Dlg_Design_Create editor(framework.dx.get(), nullptr);
    editor.Set_Name_At_Position(TDC_Dlg_Design_Create::Window_Name, 0, 0, false);
    editor.Set_Visible(true);
    editor.Setup_New_Design(1, destroyer, 1);
    ASSERT_TRUE(editor.Has_Portrait());
    ASSERT_NE(editor.Layout(), nullptr);
    ASSERT_EQ(editor.Layout()->Slot_Count, 4);
    for (int slot : {1, 2, 3}) Render_Place(editor, slot);
    editor.Set_Panel_Button_Checked(TDC_Dlg_Design_Create::Layer_Button_1, false);
    editor.Set_Panel_Button_Checked(TDC_Dlg_Design_Create::Layer_Button_1 + 1, true);
    Render_Place(editor, 4);
    ASSERT_EQ(editor.Get_Design().Get_Component_Count(), 4);
    ASSERT_FALSE(Is_Dragging_Item());
    editor.Set_Panel_Button_Checked(TDC_Dlg_Design_Create::Layer_Button_1 + 1, false);
    editor.Set_Panel_Button_Checked(TDC_Dlg_Design_Create::Layer_Button_1, true);
    // The global layouts go (another window loads its own): the editor draws
    // from its own copy.
    Free_Inventory_Layouts();
    framework.dx->ClearViewport(0xFF000000u);
    editor.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    EXPECT_TRUE(Matches_Reference(Render_Cut(frame, TDC_Dlg_Design_Create::Layout_Left,
                                             TDC_Dlg_Design_Create::Layout_Top, 280, 280),
                                  "ui", "design_editor_destroyer", 8, 60));
  }
  Machine_Options->Help_Level = help_level;
  Free_Display_Object();
}

}  // namespace
