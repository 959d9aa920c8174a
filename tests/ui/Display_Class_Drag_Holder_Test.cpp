// The dragged-item holder: holding, reading and taking the item, and the
// held component's picture drawn centred on the mouse.
#include <gtest/gtest.h>

#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Sets_World.h"
#include "ui/toolkit/Drag_Holder.h"

namespace Display_Class_Test {
namespace {

TEST(Display_Class_Drag_Holder, TakingTheItemDropsIt) {
  std::int32_t id = -1;
  std::int16_t value = -1;
  Take_Drag_Item(id, value);  // nothing held
  EXPECT_EQ(id, 0);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(Is_Dragging_Item());
  Start_Drag_Item(12, 3);
  Start_Drag_Item(14, -7);  // replaces the one held before
  EXPECT_TRUE(Is_Dragging_Item());
  EXPECT_EQ(Get_Drag_Item(id, value), -7);
  EXPECT_EQ(id, 14);
  EXPECT_TRUE(Is_Dragging_Item()) << "reading leaves it held";
  id = 0;
  value = 0;
  Take_Drag_Item(id, value);
  EXPECT_EQ(id, 14);
  EXPECT_EQ(value, -7);
  EXPECT_FALSE(Is_Dragging_Item());
  EXPECT_EQ(Drag_Item_Id, 0);
  EXPECT_EQ(Drag_Item_Value, 0);
}

// Component 1 shows cell 12 of the sheet (second row, second column).
TEST(Display_Class_Drag_Holder, TheHeldComponentIsDrawnCentredOnTheMouse) {
  Display_Sets_World w;
  w.Write_Bmp(w.Game_File("pictures\\components\\", "components.bmp"), 420, 84,
              Display_Sets_Colour);
  Display_Object = std::make_unique<TDisplay_Object>(*w.f.dx);
  ASSERT_TRUE(Display_Object->Load_Picture_Set(TDisplay_Object::TPicture_Set::Components));
  Free_Components();
  auto component = std::make_unique<TShip_Component>();
  component->Picture_Number = 12;
  Components.push_back(std::move(component));
  Component_Count = 1;
  constexpr std::uint32_t back = 0x102030;
  for (const std::int32_t id : {2, 1}) {
    w.Clear_Target(back);
    Start_Drag_Item(id, 0);
    Draw_Drag_Item(100, 100);
    if (id == 2) {  // outside the table: nothing
      EXPECT_EQ(w.Differing(60, 60, 140, 140, [](int, int) { return back; }), 0);
      continue;
    }
    EXPECT_EQ(
        w.Differing(79, 79, 121, 121,
                    [](int x, int y) { return Display_Sets_Colour(x - 79 + 42, y - 79 + 42); }),
        0);
    EXPECT_EQ(w.Target_Pixel(78, 100), w.Pixel_Of(back) & 0xFFFFFF);
    EXPECT_EQ(w.Target_Pixel(121, 100), w.Pixel_Of(back) & 0xFFFFFF);
  }
  std::int32_t id = 0;
  std::int16_t value = 0;
  Take_Drag_Item(id, value);
  Free_Components();
  Display_Object.reset();
}

}  // namespace
}  // namespace Display_Class_Test
