// The real backend offscreen: stage-0 textures with wrapped and clamped
// addresses, and blend factors, each probed on a quad that fills the view.
#include <gtest/gtest.h>

#include "media/XDX_D3DHelpers.h"
#include "support/Render_Test.h"

namespace {

constexpr int States_Width = 128, States_Height = 96;

class Render_States : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(States_Width, States_Height);
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    // Identity transforms: x and y from -1 to 1 span the viewport.
    f->dx->SetTransform_World(Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_VIEW, Identity_Matrix());
    f->device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, Identity_Matrix());
    f->dx->SetRender_ZEnable(false);
    // Pre-lit quads: with lighting on they would take the ambient light's colour.
    f->device->SetRenderState(D3DRENDERSTATE_LIGHTING, 0);
  }
  // A quad over the whole view, clockwise on the screen, in one colour and
  // with u from 0 to u_end.
  void Draw_Quad(D3DCOLOR colour, float u_end) {
    const D3DLVERTEX quad[] = {Make_D3DLVertex(-1, 1, 0.5f, colour, 0, 0, 0),
                               Make_D3DLVertex(1, 1, 0.5f, colour, 0, u_end, 0),
                               Make_D3DLVertex(1, -1, 0.5f, colour, 0, u_end, 1),
                               Make_D3DLVertex(-1, -1, 0.5f, colour, 0, 0, 1)};
    ASSERT_EQ(f->device->DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, quad, 4), D3D_OK);
  }
  std::uint32_t Pixel(int x, int y) {
    const TPng_Picture frame = f->Frame();
    return frame.Pixels.empty()
               ? 0
               : frame.Pixels[static_cast<std::size_t>(y) * frame.Width + x] & 0xFFFFFFu;
  }
  std::unique_ptr<Render_Test_Framework> f;
};

TEST_F(Render_States, Texture_Wraps_Or_Clamps) {
  int texture = 0;
  // Two texels across: red, then blue.
  ASSERT_EQ(
      f->device->CreateTexture(2, 2, {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu}, texture),
      DD_OK);
  ASSERT_EQ(f->device->SetTexture(0, texture), D3D_OK);
  struct Case {
    D3DTEXTUREADDRESS address;
    std::uint32_t third_quarter;  // u = 1.25 (the probes sit near texel centres)
  } cases[] = {{D3DTADDRESS_WRAP, 0xFF0000u}, {D3DTADDRESS_CLAMP, 0x0000FFu}};
  for (const Case& c : cases) {
    f->device->SetTextureStageState(0, D3DTSS_ADDRESS, c.address);
    f->dx->ClearViewport(0xFF000000u);
    Draw_Quad(0xFFFFFFFFu, 2.0f);
    f->dx->Flip3D();
    EXPECT_LE(Render_Channel_Difference(Pixel(16, 48), 0xFF0000u), 8u) << c.address;
    EXPECT_LE(Render_Channel_Difference(Pixel(48, 48), 0x0000FFu), 8u) << c.address;
    EXPECT_LE(Render_Channel_Difference(Pixel(80, 48), c.third_quarter), 8u) << c.address;
    EXPECT_LE(Render_Channel_Difference(Pixel(112, 48), 0x0000FFu), 8u) << c.address;
  }
}

TEST_F(Render_States, Blend_Factors_Mix_Source_And_Destination) {
  struct Case {
    D3DBLEND source, destination;
    int red, green;  // over a clear of green 0x40
  } cases[] = {
      {D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 128, 32},
      {D3DBLEND_BOTHSRCALPHA, D3DBLEND_ZERO, 128, 32},
      {D3DBLEND_ONE, D3DBLEND_ONE, 255, 64},
      {D3DBLEND_ZERO, D3DBLEND_ONE, 0, 64},
      {D3DBLEND_DESTCOLOR, D3DBLEND_ZERO, 0, 0},
      {D3DBLEND_INVSRCALPHA, D3DBLEND_SRCALPHA, 127, 32},
  };
  for (const Case& c : cases) {
    f->dx->SetRender_Blend(false, D3DBLEND_ONE, D3DBLEND_ZERO);
    f->dx->ClearViewport(0xFF004000u);
    f->dx->SetRender_Blend(true, c.source, c.destination);
    Draw_Quad(0x80FF0000u, 1.0f);
    f->dx->Flip3D();
    const std::uint32_t p = Pixel(64, 48);
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), c.red, 2) << c.source << " " << c.destination;
    EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), c.green, 2) << c.source << " " << c.destination;
  }
}

}  // namespace
