// The ground combat's surface on the device: the quads whose centres lie in
// the part of the ground the camera shows, lit, each texture set once per
// run of quads that share it.
#pragma once

#include <cstdint>
#include <vector>

#include "combat_model/Ground_Surface_Quads.h"

class TDisplay_Object;

// The ground the camera shows, from the smallest to the largest x and y.
struct TGround_View_Box {
  float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

// How often a draw the device refuses as still drawing is tried in all
// before the quad is left out for the frame.
inline constexpr int Ground_Draw_Tries = 10;

// Draws the quads centred in the box widened by half a tile width on every
// side; answers how many the device refused and were left out (each one
// is written to the debug log under the ground scene's switch).
int Draw_Ground_Quads(TDisplay_Object& helper, const std::vector<TGround_Quad>& quads,
                      const TGround_View_Box& box, float tile_width);
