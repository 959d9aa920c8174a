// The drawing of the combat pieces' overlays on screen: camera-facing
// effect squares blended by their kind and lit for fading, text labels on
// lettering textures kept by text and colour, and two-coloured lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "combat_model/Combat_Presenter.h"
#include "galaxy/SpaceObj.h"

// The corners of a camera-facing quad, half_width along the camera's right
// and half_height along its up, anticlockwise from the lower left.
std::array<TVector3, 4> Combat_Facing_Corners(const TVector3& centre, float half_width,
                                              float half_height);

void Combat_Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind,
                               const TVector3& centre, float half_size, float ambient);
// The label's lettering, kept by text and colour: a frame writes only the
// labels that changed. The quad reaches `size` to either side of the point
// (as the markers' sizes do) and as high as the lettering sheet's shape.
void Combat_Draw_Label(const std::string& text, const TVector3& point, std::uint32_t colour,
                       float size);
void Combat_Draw_Line(const TVector3& from, const TVector3& to, std::uint32_t from_colour,
                      std::uint32_t to_colour);
// The empire's unit sheet, loaded on first use; true when it is there.
bool Combat_Load_Unit_Sheet(std::uint16_t empire);
void Combat_Draw_Unit_Square(std::uint16_t empire, const std::array<float, 4>& rectangle,
                             const std::array<TVector3, 4>& corners);
