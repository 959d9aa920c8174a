// The viewer's 3-D overlays: the background grid map, the ground squares and
// hexagons under the models, the models' bitmap sprites and the model
// drawing's marks (firing point glows and arcs, engine glows and centre
// lines, model centre lines, radius and bounding box), each as its display
// switch asks.
#pragma once

#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "utilities/hullscope/Viewer_State.h"

// The camera's right and up directions in the world, for squares that face it.
struct TViewer_Facing {
  D3DVECTOR Right{1, 0, 0};
  D3DVECTOR Up{0, 1, 0};
};
TViewer_Facing Viewer_Facing_Of(const D3DVECTOR& eye, const D3DVECTOR& target, const D3DVECTOR& up);

// Render states for unlit lines.
void Viewer_Line_States(TDisplay_Device& device);

// Lines x = 0..500 and y = 0..100 in the plane z = 0, every tenth brighter.
void Viewer_Draw_Grid_Map(TDisplay_Device& device);
// A square (mode 1) or a hexagon (mode 2) about every model's place.
void Viewer_Draw_Ground_Shapes(TDisplay_Device& device, const TViewer_Models& models, int mode);
// The model's bitmap sprites, and its marks as the switches ask; `light` is the scene's point
// light, switched off around the glows.
void Viewer_Draw_Model_Marks(TXDirectX& framework, const TXFile_Object& model,
                             const TViewer_Switches& switches, const TViewer_Facing& facing,
                             TXDirect3DLight* light);
