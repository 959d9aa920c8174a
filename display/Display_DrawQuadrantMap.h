// The quadrant map painter: every star system of the galaxy (live, or the
// movement replay's copies) as an icon on the 68 x 50 map grid, the warp
// links between known systems and stubs toward unknown ones, names, the
// current and hovered systems and the per-system annotations of a map mode.
#pragma once

#include "media/Display_Object.h"

class TXDirectX;

// The map grid's size in cells.
inline constexpr std::int32_t Quadrant_Map_Columns = 68;
inline constexpr std::int32_t Quadrant_Map_Rows = 50;

// Icon kinds of the map (the drawing helper's system markers).
namespace Map_Icon {
inline constexpr std::int32_t Plain = 1;
inline constexpr std::int32_t One_Empire = 2;
inline constexpr std::int32_t Several_Empires = 3;
inline constexpr std::int32_t Current = 4;
inline constexpr std::int32_t Hover = 5;
inline constexpr std::int32_t Marked = 6;
inline constexpr std::int32_t Friendly = 7;
inline constexpr std::int32_t Hostile = 8;
}  // namespace Map_Icon

// Draws the whole map on the framework's render target; the drawing helper
// forwards its Draw_Quadrant_Map here once the painter is installed.
void Paint_Quadrant_Map(TXDirectX& framework, const TDisplay_Object::TQuadrant_Map_Values& values);

// The icon system `id` gets before the current-system frame (0 none), and
// the empire that colours it (0 none).
std::int32_t Quadrant_Map_Icon_Kind(const TDisplay_Object::TQuadrant_Map_Values& values,
                                    std::int32_t id, std::uint16_t& empire);

// Where a corner label of that size goes for the cell (left, top, width,
// height): the candidates in the preference's order, each next one only
// while the one before does not lie wholly inside the clip rectangle.
RECT Quadrant_Map_Corner_Label(const RECT& cell, std::int32_t width, std::int32_t height,
                               bool first_preference, const RECT& clip);

// The rectangle moved into the clip rectangle: right, then left, then down,
// then up, each only when it sticks out on that side.
RECT Quadrant_Map_Move_Into_Clip(RECT rect, const RECT& clip);
