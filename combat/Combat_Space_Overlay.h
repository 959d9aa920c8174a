// The space combat's 2-D overlay: the combat title, the message lines, the
// prompt of a command waiting for a click and the piece information block,
// laid out as a list of placed texts and then written on the canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/main/DC_Main_Combat_Display.h"
#include "platform/Canvas.h"

using TSpace_Overlay_Frame = TCombat_Overlay_Frame;

// One text at its place in its main font and Windows colour.
struct TSpace_Overlay_Text {
  std::int32_t X = 0, Y = 0;
  std::string Text;
  TColor Colour = 0;
  int Font = 22;
};

// The message lines' rows: y of the newest line first (count of them).
std::vector<std::int32_t> Message_Line_Rows(std::int32_t screen_top, std::int32_t screen_height,
                                            std::int32_t count);
// Every text of the overlay in drawing order.
std::vector<TSpace_Overlay_Text> Space_Overlay_Texts(const TSpace_Overlay_Frame& frame);
// The same with the ground's information block when ground is set.
std::vector<TSpace_Overlay_Text> Combat_Overlay_Texts(const TSpace_Overlay_Frame& frame,
                                                      bool ground);
// A Windows colour (red in the low byte) from 0x00RRGGBB.
TColor Overlay_Windows_Colour(std::uint32_t rgb);

void Draw_Space_Overlay_Texts(TCanvas* canvas, const TSpace_Overlay_Frame& frame);
