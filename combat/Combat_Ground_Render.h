// The ground combat scene on screen: its light, the part of the ground the
// camera shows, the marks the fallen pieces leave, the 3-D pass (surface,
// grid, blocking, piece square or markers, range ring, the pieces farthest
// first, the drag rectangle) and the 2-D overlay.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/Combat_Ground_Surface_Draw.h"
#include "combat/Combat_Space_Draw.h"
#include "combat/Combat_Space_Overlay.h"
#include "combat_model/Ground_Combat_Scene.h"

class TDisplay_Device;
class TDisplay_Object;
class TFrm_Main;

// The ground scene's draw list; kept between frames, it only grows.
extern TSpace_Draw_List Ground_Draw_List;

// Light 5 along (1, 1, 1) (diffuse 1.0, specular 0.8, ambient 0.6) on and
// the main form's point light off while a ground combat is on screen;
// light 5 off and the point light back after.
void Combat_Ground_Light_On(TDisplay_Device& device, TFrm_Main* form);
void Combat_Ground_Light_Off(TDisplay_Device& device, TFrm_Main* form);
inline constexpr int Combat_Ground_Light_Index = 5;

// The ground under the screen's top-left, top-right and bottom-right
// corners as a box; false when a corner does not meet the ground.
bool Ground_View_Box(const TDisplay_Object& helper, TGround_View_Box& box);

// The marks centred in the box, each a white square of its half size at
// its height, alpha tested, its texture set only on change; a mark
// without a texture is never drawn. Answers the marks drawn.
int Draw_Ground_Marks(TDisplay_Object& helper, const std::vector<TGround_Mark>& marks,
                      const TGround_View_Box& box);

// The ground overlay's texts in drawing order: as in space, with the
// ground's own information block.
std::vector<TSpace_Overlay_Text> Ground_Overlay_Texts(const TCombat_Overlay_Frame& frame);
void Draw_Ground_Overlay_Texts(TCanvas* canvas, const TCombat_Overlay_Frame& frame);

namespace Combat_Ground_Render {
// The 3-D pass. A placement view (a sector view) boxes the focus piece, or
// the hovered one, in place of the selection markers. Nothing without a
// piece list or the drawing helper.
void CombatRender(std::int32_t focus_id, bool placement_view);
// The surface quads and the marks in the part of the ground shown.
void Draw_Ground_Surface(TDisplay_Object& helper);
}  // namespace Combat_Ground_Render
