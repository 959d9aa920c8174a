// The viewer's keys, by their Windows virtual-key codes: the camera, the
// display switches, help, and the command line that opens and runs with "~".
#pragma once

#include "utilities/hullscope/Viewer_State.h"

namespace Viewer_Key {
inline constexpr int Backspace = 8;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Pad_Plus = 107;
inline constexpr int Pad_Minus = 109;
inline constexpr int F1 = 112;
inline constexpr int F5 = 116;
inline constexpr int Minus = 189;
inline constexpr int Full_Stop = 190;
inline constexpr int Tilde = 192;
}  // namespace Viewer_Key

enum class TViewer_Key_Result { None, Close };

// One key pressed in the scene; commands run when "~" closes the line.
TViewer_Key_Result Viewer_Key_Down(TViewer_State& state, int key);

// Types the line on the command line as its keys would: "~", the line's
// letters (as capitals), digits, "-", "." and blanks, then "~".
void Viewer_Type_Command(TViewer_State& state, const std::string& line);
