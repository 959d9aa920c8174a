// Effect squares, labels and lines of the combat pieces, drawn with the
// drawing helper's render states, camera basis and quad index list.
#include "combat/Combatant_Drawing.h"

#include <algorithm>
#include <sstream>

#include "combat/Combat_Space_Overlay.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Display_Device.h"

namespace {

constexpr std::int32_t Drawing_Alpha_Ref = 8;
constexpr int Drawing_Label_Font = 21;
constexpr D3DCOLOR Drawing_White = 0xFFFFFFFFu;

TVector3 Drawing_From(const D3DVECTOR& v) {
  return {v.x, v.y, v.z};
}

bool Drawing_Blend_Factor(std::uint8_t value) {
  return value >= 1 && value <= 13;
}

// The quad of the corners with the texture rectangle (left, top, right,
// bottom), drawn from both sides in the colour.
void Drawing_Quad(TDisplay_Object& helper, const std::array<TVector3, 4>& corners,
                  const std::array<float, 4>& frame, D3DCOLOR colour) {
  // Corners come as lower left, upper left, upper right, lower right, and each takes the matching
  // corner of the rectangle: {0.25, 0, 0.5, 0.5} gives (0.25, 0.5), (0.25, 0), (0.5, 0) and (0.5,
  // 0.5). Another corner order would turn or mirror the picture.
  const float u[4] = {frame[0], frame[0], frame[2], frame[2]};
  const float v[4] = {frame[3], frame[1], frame[1], frame[3]};
  std::array<D3DLVERTEX, 4> quad;
  for (std::size_t k = 0; k < 4; ++k)
    quad[k] = Make_D3DLVertex(corners[k].X, corners[k].Y, corners[k].Z, colour, 0, u[k], v[k]);
  // Four vertices are sent, so the helper's index list must stay within 0 to 3. The callers set
  // the texture and states beforehand and make sure that f_framework is not null.
  helper.f_framework->Device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, quad.data(),
                                                    4, helper.f_marker_indices.data(),
                                                    std::uint32_t(helper.f_marker_indices.size()));
}

// Warp adds the picture multiplied by itself, which weakens its dark parts: 0.5 adds 0.25. Marker
// adds the picture and dims what lies behind by the same amount, so 0.5 over 0.4 gives 0.5 + 0.4 *
// 0.5 = 0.7, and the sum stays within 1.
void Drawing_Square_Blend(TDisplay_Object& helper, const TBitmap_Effect& effect,
                          TCombat_Square_Kind kind) {
  helper.Set_Alpha_Blend_Enable(true);
  switch (kind) {
    case TCombat_Square_Kind::Warp:
      helper.Set_Src_Blend(D3DBLEND_SRCCOLOR);
      helper.Set_Dest_Blend(D3DBLEND_ONE);
      break;
    case TCombat_Square_Kind::Marker:
      helper.Set_Src_Blend(D3DBLEND_ONE);
      helper.Set_Dest_Blend(D3DBLEND_INVSRCCOLOR);
      break;
    case TCombat_Square_Kind::Effect_Marker:
      // A factor outside 1 to 13 becomes D3DBLEND_ONE, source and destination each on its own:
      // source 5 with destination 0 blends as 5 and ONE.
      helper.Set_Src_Blend(Drawing_Blend_Factor(effect.Source_Blend) ? effect.Source_Blend
                                                                     : int(D3DBLEND_ONE));
      helper.Set_Dest_Blend(Drawing_Blend_Factor(effect.Destination_Blend)
                                ? effect.Destination_Blend
                                : int(D3DBLEND_ONE));
      break;
  }
}

}  // namespace

std::array<TVector3, 4> Combat_Facing_Corners(const TVector3& centre, float half_width,
                                              float half_height) {
  const TDisplay_Object* helper = Display_Object.get();
  const TVector3 u = helper ? Drawing_From(helper->f_camera_up) : TVector3{0, 1, 0};
  // The screen's right: the camera's back across its up.
  const TVector3 b = helper ? Drawing_From(helper->f_camera_back) : TVector3{0, 0, -1};
  // With the defaults used without a helper, back (0, 0, -1) and up (0, 1, 0), this gives (1, 0,
  // 0). It is not normalised, so the half sizes hold exactly only for camera vectors of unit
  // length at right angles.
  const TVector3 r{b.Y * u.Z - b.Z * u.Y, b.Z * u.X - b.X * u.Z, b.X * u.Y - b.Y * u.X};
  const auto corner = [&](float a, float b) {
    return TVector3{centre.X + r.X * a * half_width + u.X * b * half_height,
                    centre.Y + r.Y * a * half_width + u.Y * b * half_height,
                    centre.Z + r.Z * a * half_width + u.Z * b * half_height};
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

void Combat_Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind,
                               const TVector3& centre, float half_size, float ambient) {
  TDisplay_Object* helper = Display_Object.get();
  const TBitmap_Effect* picture =
      Bitmap_Effect_List && effect > 0 ? Bitmap_Effect_List->Get_Effect(effect) : nullptr;
  if (!helper || !helper->f_framework || !picture) return;
  std::array<float, 4> frame{};
  if (!helper->Set_Effect_First_Frame(effect, frame)) return;
  // Depth writing is off while the square is drawn, so its see-through parts do not hide what is
  // drawn later behind it.
  helper->Set_Z_Write_Enable(false);
  helper->Set_Alpha_Test_Enable(true);
  helper->Set_Alpha_Ref(Drawing_Alpha_Ref);
  helper->Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  Drawing_Square_Blend(*helper, *picture, kind);
  // Read before Set_Ambient_Light replaces it. An ambient of 0 or more lights the square with that
  // grey and puts the old value back afterwards; a negative one draws it unlit and leaves the
  // ambient light alone.
  const std::uint32_t kept_ambient = helper->f_rs_ambient;
  helper->Set_Lighting(ambient >= 0);
  if (ambient >= 0) helper->Set_Ambient_Light(TDisplay_Object::Grey_Color(ambient));
  Drawing_Quad(*helper, Combat_Facing_Corners(centre, half_size, half_size), frame, Drawing_White);
  if (ambient >= 0) {
    helper->Set_Ambient_Light(kept_ambient);
    helper->Set_Lighting(false);
  }
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Z_Write_Enable(true);
  helper->f_framework->Device().SetTexture(0, 0);
}

void Combat_Draw_Label(const std::string& text, const TVector3& point, std::uint32_t colour,
                       float size) {
  TDisplay_Object* helper = Display_Object.get();
  TXDirectDrawBasicSurface* sheet = helper ? helper->f_bas_label_text : nullptr;
  if (!sheet || sheet->Width() == 0 || !helper->f_framework || text.empty()) return;
  std::ostringstream shows;
  // The key joins the low 24 bits of the colour in hex with the text: 0x00FF00 and "Alpha" give
  // "combat label ff00 Alpha". Whatever else comes to change the lettering has to join the key, or
  // a texture kept for other lettering would be shown.
  shows << "combat label " << std::hex << (colour & 0xFFFFFF) << " " << text;
  const int texture = helper->f_kept_labels.Texture(
      *helper->f_framework, *sheet, shows.str(), [&](TXDirectDrawBasicSurface& kept) {
        kept.Fill(0);
        kept.CreateHandle();
        Fonts_Set_Main_Font(&kept, Drawing_Label_Font);
        Fonts_Set_Color(&kept, Overlay_Windows_Colour(colour));
        const int x = int(kept.Width()) / 2 - Fonts_Text_Width(&kept, text) / 2;
        const int y = int(kept.Height()) / 2 - Fonts_Text_Height(&kept, text) / 2;
        Fonts_Draw_Text(&kept, x, y, text);
        kept.ReleaseHandle();
      });
  if (!texture) return;
  helper->Set_Z_Write_Enable(false);
  helper->Set_Lighting(false);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Alpha_Blend_Enable(true);
  // Each colour is its own weight: the sheet's black ground adds nothing and leaves the scene as
  // it is, while a white letter covers it fully.
  helper->Set_Src_Blend(D3DBLEND_SRCCOLOR);
  helper->Set_Dest_Blend(D3DBLEND_INVSRCCOLOR);
  helper->f_framework->Device().SetTexture(0, texture);
  // Keeps the sheet's shape: size 40 on a 256 by 64 sheet gives a half height of 10. A sheet of
  // width 0 has already returned above, so the division is defined.
  const float half_height = size * float(sheet->Height()) / float(sheet->Width());
  Drawing_Quad(*helper, Combat_Facing_Corners(point, size, half_height), {0, 0, 1, 1},
               Drawing_White);
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Z_Write_Enable(true);
  helper->f_framework->Device().SetTexture(0, 0);
}

void Combat_Draw_Line(const TVector3& from, const TVector3& to, std::uint32_t from_colour,
                      std::uint32_t to_colour) {
  TDisplay_Object* helper = Display_Object.get();
  if (!helper || !helper->f_framework) return;
  helper->Set_Texture_Perspective(true);
  helper->Set_Z_Write_Enable(true);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Alpha_Blend_Enable(false);
  helper->Set_Lighting(false);
  TDisplay_Device& device = helper->f_framework->Device();
  // With no texture bound the line shows its vertex colours, running from one end's to the
  // other's. The OR below makes both ends opaque whatever their top byte was.
  device.SetTexture(0, 0);
  const std::array<D3DLVERTEX, 2> ends{
      Make_D3DLVertex(from.X, from.Y, from.Z, 0xFF000000u | from_colour, 0, 0, 0),
      Make_D3DLVertex(to.X, to.Y, to.Z, 0xFF000000u | to_colour, 0, 0, 0)};
  device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, ends.data(), 2);
}

bool Combat_Load_Unit_Sheet(std::uint16_t empire) {
  TDisplay_Object* helper = Display_Object.get();
  if (!helper) return false;
  // Slot 0 means no sheet, so the lookup is repeated after the load to learn whether it worked. A
  // failed load is tried again at the next call.
  if (helper->Get_Empire_Unit_Texture(empire) == 0) helper->Load_Empire_Unit_Texture(empire);
  return helper->Get_Empire_Unit_Texture(empire) != 0;
}

void Combat_Draw_Unit_Square(std::uint16_t empire, const std::array<float, 4>& rectangle,
                             const std::array<TVector3, 4>& corners) {
  TDisplay_Object* helper = Display_Object.get();
  // Without a helper the slot is 0, so the next line returns before helper is dereferenced.
  // Nothing is loaded here: Combat_Load_Unit_Sheet must have succeeded for the empire first.
  const std::int32_t slot = helper ? helper->Get_Empire_Unit_Texture(empire) : 0;
  if (slot == 0 || !helper->f_framework || !Texture_Cache) return;
  helper->Set_Lighting(false);
  helper->Set_Z_Write_Enable(false);
  helper->Set_Texture_Perspective(true);
  helper->Set_Alpha_Blend_Enable(false);
  // Pixels with alpha below 8 are dropped, and the rest replace the scene unblended.
  helper->Set_Alpha_Test_Enable(true);
  helper->Set_Alpha_Ref(Drawing_Alpha_Ref);
  helper->Set_Alpha_Func(D3DCMP_GREATEREQUAL);
  helper->f_framework->Device().SetTexture(0, Texture_Cache->Get_Texture_Surface(slot));
  Drawing_Quad(*helper, corners, rectangle, Drawing_White);
  helper->Set_Alpha_Test_Enable(false);
  helper->Set_Z_Write_Enable(true);
  helper->f_framework->Device().SetTexture(0, 0);
}
