// The tooltips of the drawn interface: the report a control makes while the
// mouse rests on it, the delay before its tooltip shows, the box measured
// from its help title (with the bound key) and description, its place near
// the control, its drawing, and the zoom pointer over zoomable pictures.
//
// Wiring: the control tree's help callback hands every report to
// Request_Help_Text during the 2-D pass; the main screen's per-frame work
// calls Help_Text_Timer_Step with the frame's elapsed time; the render step
// draws the box (Draw_Help_Box, inside a scene, when Help_Text_Is_Showing)
// and then the texts (Draw_Help_Text, once every rendered frame).
#pragma once

#include <cstdint>
#include <string>

class TXDirectX;

// Help report kinds.
namespace Help_Kind {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Text = 1;
inline constexpr std::int32_t Zoom = 2;
}  // namespace Help_Kind

// One help report and the tooltip laid out from it.
struct THelp_Rec {
  std::int32_t Kind = 0;
  std::int32_t Section = 0;  // 0 or less: the general help entries
  std::int32_t Index = 0;
  std::string Name;                                       // the control's help text or picture name
  std::int32_t Command = 0;                               // the key-binding command, 0 for none
  bool Shown = false;                                     // the delay has passed
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the control on the screen
  bool Reported = false;                                  // a report arrived in the current frame
  std::int32_t Width = 0, Height = 0;                     // the tooltip box
  double Hover_Time = 0;                                  // milliseconds the mouse rested on it
  std::string Title;                                      // as measured, the key text included
  std::string Description;
};

// The current tooltip, the last laid-out one and the zoom report, with
// whether a zoom was reported in the current frame.
extern THelp_Rec Current_Help_Rec;
extern THelp_Rec Last_Help_Rec;
extern THelp_Rec Zoom_Help_Rec;
extern bool Zoom_Help_Reported;

// The box's smallest width, its height without a description, and the
// line spacing of descriptions.
inline constexpr std::int32_t Help_Box_Min_Width = 192;
inline constexpr std::int32_t Help_Box_Title_Height = 38;
inline constexpr std::int32_t Help_Line_Spacing = 12;

// A report of the control tree's help callback; `component` is the
// framework whose render target measures the texts (none measures nothing).
void Request_Help_Text(const std::string& window_name, const std::string& control_name,
                       std::int32_t kind, TXDirectX* component, std::int32_t height,
                       std::int32_t width, std::int32_t top, std::int32_t left,
                       std::int32_t command, const std::string& name, std::int32_t index,
                       std::int32_t section);
void Help_Text_Timer_Step(double elapsed_ms);
bool Help_Text_Is_Showing();
// The box at the tooltip's place; call inside a scene.
void Draw_Help_Box();
// The tooltip's texts on the component's render target, then the end of the
// frame's reporting (also without a component).
void Draw_Help_Text(TXDirectX* component);
// The box's top-left corner on the drawing helper's screen.
void Get_Help_Position(std::int32_t& x, std::int32_t& y);
// The same on a screen of the given size.
void Get_Help_Position_On(std::int32_t screen_width, std::int32_t screen_height, std::int32_t& x,
                          std::int32_t& y);
void Reset_Help_Rec(THelp_Rec& record);
// Every record and the zoom flag back to nothing (the normal pointer).
void Reset_All_Help_Recs();
