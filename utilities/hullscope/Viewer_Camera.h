// The viewer's camera: the eye, target and up vector of each camera mode.
#pragma once

#include "platform/Display_Types.h"
#include "utilities/hullscope/Viewer_State.h"

struct TViewer_View {
  D3DVECTOR Eye, Target, Up;
};

// Modes 1 to 3 look at the plane z = 0 from -(50 + zoom) straight on, ahead
// and behind; mode 4 from below the target, with -z up; mode 5 keeps the
// first view of the starting camera, wherever the camera has moved.
TViewer_View Viewer_Camera_View(const TViewer_Camera& camera);
