// What the viewer's keys and commands change: the display switches of the
// model drawing, the ground grid mode, the camera, the help and the command
// line, the listed class and the placed models.
#pragma once

#include <string>

#include "utilities/hullscope/Viewer_Model.h"

struct TViewer_Switches {
  bool Show_Firing_Glow = true;         // W
  bool Show_Firing_Lines = true;        // L
  bool Show_Engine_Glow = true;         // E
  bool Show_Engine_Lines = false;       // R
  bool Engine_Glow_Style = true;        // G: the glow colour as it is; off: ten times brighter
  bool Show_Model_Centre_Lines = true;  // C
  bool Spin_Models = false;             // S
  bool Show_Grid_Map = true;            // M
  bool Show_Object_Radius = false;      // O
  bool Show_Bounding_Box = false;       // B
  int Ground_Grid_Mode = 0;             // H: 0 grid map, 1 squares, 2 hexagons
};

struct TViewer_Camera {
  float Zoom = 0;
  float X = 20;
  float Y = 20;
  float Step = 1;
  int Mode = 1;  // 1 to 5
};

struct TViewer_State {
  TViewer_Switches Switches;
  TViewer_Camera Camera;
  int Listed_Class = 0;  // 0: none
  bool Show_Help = false;
  bool Command_Entry = false;
  std::string Command_Text;
  // Why the last command changed nothing (a number that does not convert);
  // empty otherwise, and cleared by the next key on the command line.
  std::string Command_Note;
  TViewer_Models Models;
};
