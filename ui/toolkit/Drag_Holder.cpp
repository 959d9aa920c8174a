// The dragged-item holder: three global values and the drawing of the held
// component at the mouse.
#include "ui/toolkit/Drag_Holder.h"

#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"

// Keeps one dragged item in three globals: starting a drag overwrites them, and taking the item
// copies them out and then clears them. Drawing looks the held id up in the component table each
// time.
bool Drag_Item_Held = false;
std::int32_t Drag_Item_Id = 0;
std::int16_t Drag_Item_Value = 0;

void Start_Drag_Item(std::int32_t id, std::int16_t value) {
  Drag_Item_Held = true;
  Drag_Item_Id = id;
  Drag_Item_Value = value;
}

bool Is_Dragging_Item() {
  return Drag_Item_Held;
}

std::int16_t Get_Drag_Item(std::int32_t& id, std::int16_t& value) {
  id = Drag_Item_Id;
  value = Drag_Item_Value;
  return value;
}

void Take_Drag_Item(std::int32_t& id, std::int16_t& value) {
  Get_Drag_Item(id, value);
  Drag_Item_Held = false;
  Drag_Item_Id = 0;
  Drag_Item_Value = 0;
}

void Draw_Drag_Item(std::int32_t x, std::int32_t y) {
  const TShip_Component* component = Get_Component(Drag_Item_Id);
  if (!component || !Display_Object) return;
  // Half of the 42-pixel picture, which centres it on the mouse: for x = 100 it covers 79 to 120.
  constexpr std::int32_t Half_Picture = 21;
  Display_Object->Draw_Components_Picture(x - Half_Picture, y - Half_Picture,
                                          component->Picture_Number, true);
}
