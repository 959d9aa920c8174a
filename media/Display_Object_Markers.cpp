// The system view's sector markers: the sector-marker effect as a square in
// the plane just in front of the grid, tinted by the ambient colour with
// the main form's point light off, over the hovered sector, a given
// location and the selected location.
#include <array>
#include <cmath>

#include "core/Global.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XFile_List.h"

namespace {

constexpr float Marker_Height = -0.01f;  // just above the sector grid
// Applied to half the square's side, so the marker reaches a little beyond the sector's box on
// each side.
constexpr double Marker_Size_Factor = 1.1;
constexpr std::uint32_t Marker_White = 0xFFFFFFFFu;
constexpr std::int32_t Marker_Alpha_Ref = 8;
constexpr std::int32_t Marker_Colour_Highlight = 56;
constexpr std::int32_t Marker_Colour_Selected = 57;

// Reads Game_Settings unchecked, so callers must have tested it first, as Draw_Sector_Markers
// does.
D3DVECTOR Marker_Location_Point(std::int32_t location) {
  const TGame_Point p = Game_Settings->Get_Location_Position(location);
  return {p.X, p.Y, Marker_Height};
}

}  // namespace

void TDisplay_Object::Draw_Sector_Markers(bool show_hover, std::int32_t location) {
  if (!Game_Settings) return;
  const float s = float(std::trunc(Game_Settings->Sector_Spacing));
  const std::int32_t effect = f_effect_named_30;
  // Both fields hold No_Hover_Sector when the last state update found no sector under the mouse.
  // Otherwise they are the top left of its box, and one spacing more on each axis gives the
  // centre.
  if (show_hover && f_hover_sector_x >= No_Hover_Sector + 1 &&
      f_hover_sector_y >= No_Hover_Sector + 1)
    Draw_Sector_Marker({float(f_hover_sector_x) + s, float(f_hover_sector_y) + s, Marker_Height},
                       effect, Grid_Table_Color(Marker_Colour_Highlight));
  if (location > 0)
    Draw_Sector_Marker(Marker_Location_Point(location), effect,
                       Grid_Table_Color(Marker_Colour_Highlight));
  // The selected sector comes last and in its own colour; it is drawn even if it is also hovered
  // or equals `location`.
  if (Current_Sector_Number > 0)
    Draw_Sector_Marker(Marker_Location_Point(Current_Sector_Number), effect,
                       Grid_Table_Color(Marker_Colour_Selected));
}

void TDisplay_Object::Draw_Sector_Marker(const D3DVECTOR& position, std::int32_t effect_number,
                                         std::uint32_t colour) {
  if (effect_number <= 0 || !Bitmap_Effect_List || !Game_Settings || !f_framework) return;
  Set_Z_Write_Enable(true);
  Set_Lighting(true);
  Set_Alpha_Blend_Enable(false);
  Set_Alpha_Test_Enable(true);
  // With blending off, the alpha test alone shapes the marker: pixels with alpha below 8 are
  // dropped and the others are drawn opaque.
  Set_Alpha_Ref(Marker_Alpha_Ref);
  Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  // Half the side of the square: a spacing of 100 gives 110, so a square of 220 around a box of
  // 200.
  const float h = float(std::trunc(Game_Settings->Sector_Spacing * Marker_Size_Factor));
  std::array<float, 4> frame{};
  // Leaving here is possible only before the light is touched, so no path skips its restoring. The
  // render states set above remain.
  if (!Set_Effect_First_Frame(effect_number, frame)) return;
  TDisplay_Device& device = f_framework->Device();
  const float left = frame[0], top = frame[1], right = frame[2], bottom = frame[3];
  const float x = position.x, y = position.y, z = position.z;
  // The texture is laid on mirrored along x: its left edge goes to x + h and its right edge to x -
  // h.
  const std::array<D3DLVERTEX, 4> square{
      Make_D3DLVertex(x + h, y + h, z, Marker_White, 0, left, bottom),
      Make_D3DLVertex(x + h, y - h, z, Marker_White, 0, left, top),
      Make_D3DLVertex(x - h, y - h, z, Marker_White, 0, right, top),
      Make_D3DLVertex(x - h, y + h, z, Marker_White, 0, right, bottom)};
  // The light's former state is remembered, because it may have been off already and must not be
  // switched on by drawing a marker. The ambient colour is not put back, so later lit drawing has
  // to set its own.
  const bool light_was_on = f_marker_light && f_marker_light->Is_Light_On();
  if (f_marker_light) f_marker_light->Set_Light_On(false);
  Set_Ambient_Light(colour);
  device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, square.data(), 4,
                              f_marker_indices.data(), std::uint32_t(f_marker_indices.size()));
  if (f_marker_light) f_marker_light->Set_Light_On(light_was_on);
}
