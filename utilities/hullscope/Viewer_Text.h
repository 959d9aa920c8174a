// The viewer's text overlay: the frames-per-second line, the key help, the
// listed class's values and the command line, as lines with their places
// and colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utilities/hullscope/Viewer_State.h"

struct TViewer_Text_Line {
  int X = 0, Y = 0;
  std::string Text;
  std::uint32_t Colour = 0x00FFFFFF;  // a Windows colour, 0x00BBGGRR
};

inline constexpr std::uint32_t Viewer_Text_White = 0x00FFFFFF;
inline constexpr std::uint32_t Viewer_Text_Red = 0x000000FF;

struct TViewer_Display_Mode {
  int Width = 0, Height = 0, Bits = 0;
};

// Every line of the overlay for the state; the command line sits 200 pixels
// above the window's bottom.
std::vector<TViewer_Text_Line> Viewer_Overlay_Lines(const TViewer_State& state, int fps,
                                                    const TViewer_Display_Mode& mode,
                                                    int window_height);
