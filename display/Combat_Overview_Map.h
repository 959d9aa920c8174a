// The combat overview map: the running combat's pieces as filled boxes in
// their owners' colours on a small top-down map, with the circle of the
// combat area and the outline of what the combat camera sees. The
// strategic combat window and the main screen's mini-map draw the same map.
#pragma once

#include <cstdint>

#include "platform/Display_Types.h"

class TCanvas;
class TCombat_Draw_Object;
class TDisplay_Object;
class TXDirectX;

// Pixels per combat-plane unit for a drawing area of that size: the view
// grid fitted into it when the grid is larger than its default 68 x 50
// cells, else 4 / cell size (0.2 for cells of 20).
double Get_Overview_Map_Scale(std::int32_t width, std::int32_t height);

// Where combat-plane points fall on a drawing rectangle whose corner the
// caller gives: the plane's origin at the rectangle's middle, y upward.
struct TOverview_Map_Frame {
  std::int32_t X0 = 0, Y0 = 0, Half_Width = 0, Half_Height = 0;
  double Scale = 0;
  RECT Clip{};
  std::int32_t Screen_X(double x) const;
  std::int32_t Screen_Y(double y) const;
};
TOverview_Map_Frame Overview_Map_Frame(std::int32_t x0, std::int32_t y0, const RECT& drawing);

// The box a piece is drawn as, inside the drawing rectangle and at least
// 2 x 2 pixels; false for a piece the map does not show (missing, hidden,
// nebulae, shots, effects, capture pods, mountains).
bool Overview_Map_Piece_Box(const TCombat_Draw_Object* piece, const TOverview_Map_Frame& frame,
                            RECT& box);
// The piece's colour as a pixel of the helper's back buffer: ground
// structures by kind, owned pieces in the owner's colour, unowned ones
// (and owners without a colour slot, such as the simulator empires) by kind.
std::uint32_t Overview_Map_Piece_Pixel(const TDisplay_Object& helper,
                                       const TCombat_Draw_Object& piece);

// The whole map onto the page: the circle and the camera outline through
// the canvas, the boxes through the helper; all inside the drawing
// rectangle. The outer rectangle is not used.
void Draw_Combat_Overview_Map_On(TCanvas& canvas, TDisplay_Object& helper, std::int32_t x0,
                                 std::int32_t y0, bool draw_circle, bool draw_camera,
                                 const RECT& drawing);
// The same onto the framework's render target; only the scale is worked
// out while no combat piece list exists.
void Draw_Combat_Overview_Map(TXDirectX* direct_x, std::int32_t x0, std::int32_t y0,
                              bool draw_circle, bool draw_camera, const RECT& outer,
                              const RECT& drawing);
