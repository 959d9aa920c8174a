// The drawing helper's small Direct3D drawings: the translucent screen
// shade, a single coloured 3-D line, a bitmap effect as a square facing the
// camera, the scaling of a colour by a brightness factor and the combat
// grid's values.
#include <algorithm>
#include <array>

#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// Sends short lists of pre-coloured vertices straight to the framework's device, each draw first
// setting the render states it relies on. The shade rectangle swaps all three transforms for
// pixel-based ones and puts them back, the billboard swaps only the world matrix, and the line is
// drawn under whatever transforms are current. None of the draws does anything without a
// framework. Colour scaling and the grid setter work on plain values and never reach the device.
constexpr std::uint32_t Shade_Grey = 63;
constexpr std::uint32_t Shade_Dark_Alpha = 220;
constexpr std::uint32_t Shade_Light_Alpha = 100;
constexpr std::uint32_t Shade_White = 0xFFFFFFFFu;
constexpr std::int32_t Billboard_Alpha_Ref = 8;

// Packs alpha into the top byte over equal red, green and blue: alpha 220 gives 0xDC3F3F3F, alpha
// 100 gives 0x643F3F3F.
std::uint32_t Shade_Colour(std::uint32_t alpha) {
  return alpha << 24 | Shade_Grey << 16 | Shade_Grey << 8 | Shade_Grey;
}

// The three transforms a shade replaces and gives back.
struct TShade_Kept_Transforms {
  D3DMATRIX World, View, Projection;
};

TShade_Kept_Transforms Shade_Keep_Transforms(const TDisplay_Device& device) {
  return {device.GetTransform(D3DTRANSFORMSTATE_WORLD), device.GetTransform(D3DTRANSFORMSTATE_VIEW),
          device.GetTransform(D3DTRANSFORMSTATE_PROJECTION)};
}

void Shade_Restore_Transforms(TDisplay_Device& device, const TShade_Kept_Transforms& kept) {
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, kept.World);
  device.SetTransform(D3DTRANSFORMSTATE_VIEW, kept.View);
  device.SetTransform(D3DTRANSFORMSTATE_PROJECTION, kept.Projection);
}

// Pixels measured from the screen centre, y up.
void Shade_Set_Pixel_Transforms(TDisplay_Device& device, float width, float height) {
  D3DMATRIX projection = Identity_Matrix();
  // With world and view at identity, half the screen width lands on clip coordinate 1: at width
  // 800, x = 400 gives 400 * 2 / 800 = 1.
  projection._11 = 2.0f / width;
  projection._22 = 2.0f / height;
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, Identity_Matrix());
  device.SetTransform(D3DTRANSFORMSTATE_VIEW, Identity_Matrix());
  device.SetTransform(D3DTRANSFORMSTATE_PROJECTION, projection);
}

}  // namespace

void TDisplay_Object::Draw_Shade_Rectangle(std::int32_t x, std::int32_t y, std::int32_t width,
                                           std::int32_t height, std::int32_t kind) {
  // Kind 1 is the darker shade and kind 2 the lighter; other kinds draw nothing.
  if ((kind != 1 && kind != 2) || !f_framework) return;
  const std::uint32_t colour = Shade_Colour(kind == 1 ? Shade_Dark_Alpha : Shade_Light_Alpha);
  TDisplay_Device& device = f_framework->Device();
  const float sw = static_cast<float>(Screen_Width()), sh = static_cast<float>(Screen_Height());
  // Guards the divisions in the pixel projection, and returns before any device state has changed.
  if (sw <= 0 || sh <= 0) return;
  const TShade_Kept_Transforms kept = Shade_Keep_Transforms(device);
  Shade_Set_Pixel_Transforms(device, sw, sh);
  // The corners all lie at z 0, so the depth test is off to keep the scene's depths from hiding
  // the shade.
  device.SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
  device.SetTexture(0, 0);
  Set_Z_Write_Enable(false);
  Set_Alpha_Test_Enable(false);
  Set_Alpha_Blend_Enable(true);
  // Alpha weighs the grey against the picture beneath: 220 gives about 86% grey and 14% picture,
  // 100 about 39% and 61%.
  Set_Src_Blend(D3DBLEND_SRCALPHA);
  Set_Dest_Blend(D3DBLEND_INVSRCALPHA);
  Set_Texture_Perspective(false);
  Set_Lighting(false);
  // Moves the origin from the top left to the centre: on a screen 800 wide, x = 100 and width =
  // 200 give left = -300 and right = -100. The y values are negated as well, because screen y
  // grows downwards.
  const float left = static_cast<float>(x) - sw / 2, right = static_cast<float>(x + width) - sw / 2;
  const float top = -(static_cast<float>(y) - sh / 2);
  const float bottom = -(static_cast<float>(y + height) - sh / 2);
  const std::array<D3DLVERTEX, 4> corners{Make_D3DLVertex(left, top, 0, colour, 0, 0, 0),
                                          Make_D3DLVertex(right, top, 0, colour, 0, 1, 0),
                                          Make_D3DLVertex(right, bottom, 0, colour, 0, 1, 1),
                                          Make_D3DLVertex(left, bottom, 0, colour, 0, 0, 1)};
  device.DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, corners.data(), 4);
  // These states go to fixed values, not to those found on entry. Z writing stays off, the blend
  // factors stay as set here and stage 0 stays without a texture, so a later draw must set what it
  // needs of these.
  device.SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
  Set_Texture_Perspective(true);
  Set_Alpha_Blend_Enable(false);
  Set_Alpha_Test_Enable(true);
  Set_Lighting(true);
  Shade_Restore_Transforms(device, kept);
}

// Takes its end points in the space of the current world matrix. The states it sets stay in force
// afterwards, and the depth test is left as the caller had it.
HRESULT TDisplay_Object::Draw_3D_Line(const D3DVECTOR& from, const D3DVECTOR& to,
                                      std::uint32_t colour) {
  if (!f_framework) return D3DERR_INVALID_DEVICE;
  Set_Texture_Perspective(true);
  Set_Z_Write_Enable(false);
  Set_Alpha_Test_Enable(false);
  Set_Alpha_Blend_Enable(false);
  Set_Lighting(false);
  TDisplay_Device& device = f_framework->Device();
  device.SetTexture(0, 0);
  const std::array<D3DLVERTEX, 2> ends{Make_D3DLVertex(from.x, from.y, from.z, colour, 0, 0, 0),
                                       Make_D3DLVertex(to.x, to.y, to.z, colour, 0, 0, 0)};
  return device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, ends.data(), 2);
}

// Binds the effect's texture to stage 0 and hands out its first frame. On false, neither the
// texture nor the frame has been touched.
bool TDisplay_Object::Set_Effect_First_Frame(std::int32_t effect_number,
                                             std::array<float, 4>& frame) {
  const TBitmap_Effect* effect =
      Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(effect_number) : nullptr;
  if (!effect || !f_framework) return false;
  f_framework->Device().SetTexture(
      0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(effect->Texture_Slot) : 0);
  // An effect without frames still counts as found; its four zeros make every corner of the square
  // use the same texture point.
  frame = effect->Frames.empty() ? std::array<float, 4>{} : effect->Frames.front();
  return true;
}

void TDisplay_Object::Draw_Effect_Billboard(std::int32_t effect_number, const D3DVECTOR& position,
                                            float half_size) {
  if (effect_number <= 0 || !Bitmap_Effect_List || !f_framework) return;
  Set_Z_Write_Enable(false);
  Set_Texture_Perspective(true);
  Set_Lighting(false);
  Set_Alpha_Blend_Enable(false);
  Set_Alpha_Test_Enable(true);
  // Pixels with alpha below 8 are dropped; as blending is off, the rest are written at full
  // strength, giving a cut-out shape.
  Set_Alpha_Ref(Billboard_Alpha_Ref);
  Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  std::array<float, 4> frame{};
  if (!Set_Effect_First_Frame(effect_number, frame)) return;
  TDisplay_Device& device = f_framework->Device();
  const float left = frame[0], top = frame[1], right = frame[2], bottom = frame[3];
  const float s = half_size;
  // Corners run bottom left, top left, top right, bottom right, and f_marker_indices must refer to
  // them in that order. The side is twice half_size.
  const std::array<D3DLVERTEX, 4> square{Make_D3DLVertex(-s, -s, 0, Shade_White, 0, left, bottom),
                                         Make_D3DLVertex(-s, s, 0, Shade_White, 0, left, top),
                                         Make_D3DLVertex(s, s, 0, Shade_White, 0, right, top),
                                         Make_D3DLVertex(s, -s, 0, Shade_White, 0, right, bottom)};
  const D3DMATRIX kept = device.GetTransform(D3DTRANSFORMSTATE_WORLD);
  // The camera matrix supplies the orientation; overwriting its translation row puts the square at
  // the given position instead of at the camera.
  D3DMATRIX facing = f_camera_matrix;
  facing._41 = position.x;
  facing._42 = position.y;
  facing._43 = position.z;
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, facing);
  device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, square.data(), 4,
                              f_marker_indices.data(),
                              static_cast<std::uint32_t>(f_marker_indices.size()));
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, kept);
}

// Scales red, green and blue apart and leaves the top byte 0, so alpha is lost: 0x80402010 with
// factor 2 gives 0x00804020.
std::uint32_t TDisplay_Object::Scale_Color(std::uint32_t colour, float factor) {
  const auto scaled = [&](int shift) {
    const double value = static_cast<double>((colour >> shift) & 0xFFu) * factor;
    // Clamping comes before the cast and shift so that a bright channel can't spill into its
    // neighbour: 200 * 2 stops at 255. Negative results become 0 and fractions are cut off.
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0)) << shift;
  };
  return scaled(16) | scaled(8) | scaled(0);
}

void TDisplay_Object::Set_Grid_Values(std::int32_t cell_size, std::int32_t count_1,
                                      std::int32_t count_2) {
  f_grid_cell_size = cell_size;
  f_grid_columns = count_1;
  f_grid_rows = count_2;
}
