// The ground surface's quads drawn: render states, the visible box, the
// texture changes and the draws a busy device refuses, tried again a few
// times and then left out so that a frame never waits without end.
#include "combat/Combat_Ground_Surface_Draw.h"

#include <array>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"

namespace {

// Draws the surface quads that fall in the view box, one device call for each, and answers how
// many were left out. Draw_Ground_Quads sets the states once and then filters by texture and
// position, while a helper retries a busy device up to Ground_Draw_Tries times. Quads are drawn in
// the order given, so neighbours with the same texture slot share one texture change.
constexpr int Ground_Draw_Debug_Flag = 13;
// Two triangles, 3-1-0 and 4-2-5, that use each of the six vertices once, so a quad must hold at
// least six.
constexpr std::array<std::uint16_t, 6> Ground_Quad_Indices = {3, 1, 0, 4, 2, 5};

// The vertices are handed to the device as raw memory, so a field added to TGround_Vertex must
// fail here rather than shift what the device reads.
static_assert(sizeof(TGround_Vertex) == sizeof(D3DVERTEX), "the device's lit vertex layout");

void Ground_Draw_States(TDisplay_Object& helper) {
  helper.Set_Lighting(true);
  helper.Set_Z_Write_Enable(true);
  helper.Set_Texture_Perspective(true);
  helper.Set_Alpha_Blend_Enable(false);
  helper.Set_Alpha_Test_Enable(false);
  helper.Set_Ambient_Light(0);
}

bool Ground_In_Box(const TVector3& centre, const TGround_View_Box& box) {
  return centre.X >= box.X0 && centre.X <= box.X1 && centre.Y >= box.Y0 && centre.Y <= box.Y1;
}

// True when the device took the draw within the tries.
bool Ground_Draw_Quad(TDisplay_Device& device, const TGround_Quad& quad) {
  // Only DDERR_WASSTILLDRAWING leads to another try; any other result ends the loop at once and
  // does not count as skipped.
  for (int n = 0; n < Ground_Draw_Tries; ++n)
    if (device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, quad.Vertices.data(),
                                    std::uint32_t(quad.Vertices.size()), Ground_Quad_Indices.data(),
                                    std::uint32_t(Ground_Quad_Indices.size())) !=
        DDERR_WASSTILLDRAWING)
      return true;
  return false;
}

void Ground_Log_Skipped(const TGround_Quad& quad) {
  if (!Debug_Flags[Ground_Draw_Debug_Flag]) return;
  Write_Debug_Log_Line(1, "Draw_Ground_Surface - quad skipped, device still drawing: " +
                              Real_To_Text(quad.Centre.X) + ", " + Real_To_Text(quad.Centre.Y));
}

}  // namespace

int Draw_Ground_Quads(TDisplay_Object& helper, const std::vector<TGround_Quad>& quads,
                      const TGround_View_Box& box, float tile_width) {
  if (!helper.f_framework) return 0;
  TDisplay_Device& device = helper.f_framework->Device();
  Ground_Draw_States(helper);
  const float h = tile_width / 2;
  // Quads are tested by their centre, so the box grows by half a tile to keep those that only
  // reach into it. With X from 0 to 100 and tiles 20 wide, a centre at -8 covers -18 to 2 and is
  // drawn.
  const TGround_View_Box wide{box.X0 - h, box.Y0 - h, box.X1 + h, box.Y1 + h};
  std::int32_t texture = -1;
  int skipped = 0;
  for (const TGround_Quad& quad : quads) {
    if (quad.Texture_Slot <= 0 || !Ground_In_Box(quad.Centre, wide)) continue;
    if (quad.Texture_Slot != texture) {
      texture = quad.Texture_Slot;
      device.SetTexture(0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(texture) : 0);
    }
    if (!Ground_Draw_Quad(device, quad)) {
      ++skipped;
      Ground_Log_Skipped(quad);
    }
  }
  device.SetTexture(0, 0);
  return skipped;
}
