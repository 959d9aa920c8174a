// The one item that the player drags with the mouse from one place to
// another (a vehicle component picked up in the design window): whether one
// is held, its component id and a second value the picking window keeps
// with it. While an item is held the main form draws its picture at the
// mouse in place of the mouse pointer.
#pragma once

#include <cstdint>

extern bool Drag_Item_Held;
extern std::int32_t Drag_Item_Id;
extern std::int16_t Drag_Item_Value;

// Holds the item, replacing one held before.
void Start_Drag_Item(std::int32_t id, std::int16_t value);
bool Is_Dragging_Item();
// Gives the held id and value without changing them; answers the value.
std::int16_t Get_Drag_Item(std::int32_t& id, std::int16_t& value);
// Gives both, then drops the item (all three values cleared).
void Take_Drag_Item(std::int32_t& id, std::int16_t& value);
// Draws the held component's 42 x 42 picture centred on (x, y); nothing for
// an id outside the component table. Does not look whether an item is held.
void Draw_Drag_Item(std::int32_t x, std::int32_t y);
