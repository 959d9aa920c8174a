// The real backend offscreen: the generated default cube, lit by a point
// light at the eye, covers exactly the pixels its front face projects to,
// listed and indexed alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectObject.h"
#include "media/XDX_Light.h"
#include "support/Render_Test.h"

namespace {

constexpr int Mesh_Render_Width = 128, Mesh_Render_Height = 96;
constexpr D3DCOLOR Mesh_Render_Clear = 0xFF203040u;

// The position is rounded to the nearest pixel and not checked against the frame, so callers must
// keep it inside. The top byte is masked off, which leaves a colour comparable with a 24-bit one.
std::uint32_t Mesh_Render_Pixel(const TPng_Picture& p, double x, double y) {
  const auto column = static_cast<std::size_t>(std::lround(x));
  const auto row = static_cast<std::size_t>(std::lround(y));
  return p.Pixels[row * static_cast<std::size_t>(p.Width) + column] & 0xFFFFFFu;
}

// A model point's pixel through the device's world, view and projection.
void Mesh_Render_Project(const TDisplay_Device& device, D3DVECTOR point, double& x, double& y) {
  // Points are row vectors with the translation in the fourth row, so world comes first, then
  // view, then projection.
  const D3DMATRIX all =
      Multiply_Matrices(Multiply_Matrices(device.GetTransform(D3DTRANSFORMSTATE_WORLD),
                                          device.GetTransform(D3DTRANSFORMSTATE_VIEW)),
                        device.GetTransform(D3DTRANSFORMSTATE_PROJECTION));
  TVector4 clip;
  Matrix_Transform_Vector4(all, Make_Vector4(point.x, point.y, point.z, 1), clip);
  // Dividing by w gives -1 to 1 across the frame, and w must not be zero. Rows grow downwards, so
  // y is flipped: a quotient of 1 lands on row 0, -1 on row 96.
  x = (clip.x / clip.w + 1) / 2 * Mesh_Render_Width;
  y = (1 - clip.y / clip.w) / 2 * Mesh_Render_Height;
}

TEST(Render_DirectObject, Lit_Default_Cube_Covers_Its_Projected_Face) {
  // Declared before the light and the cube, which are built on its form, so it is destroyed after
  // them.
  Render_Test_Framework f(Mesh_Render_Width, Mesh_Render_Height);
  TXDirect3DLight light(f.form, "WDirect3DLight1");
  TXDirectObject cube(f.form, "DirectObject1");
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  light.Light().dltType = D3DLIGHT_POINT;
  light.Light().dvAttenuation0 = 1.0f;
  light.Light().dvPosition = {0, 0, 0};
  light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetLightOn(true);
  light.Start(*f.dx);
  light.Update();
  cube.Start(*f.dx);

  TXDirectX& dx = *f.dx;
  D3DMATRIX world;
  SetIdentityMatrix(world);
  world._43 = 5;  // the front face at z 4
  dx.SetTransform_Projection(0.7853982f, 1.0f, 100.0f);
  dx.SetTransform_View({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  dx.SetTransform_World(world);
  dx.SetRender_ZEnable(true);
  double left, top, right, bottom;
  // Nearer than the back face (z 4 against 6), the front face projects larger and hides the sides,
  // so its two opposite corners bound the whole cube.
  Mesh_Render_Project(dx.Device(), {-1, 1, -1}, left, top);
  Mesh_Render_Project(dx.Device(), {1, -1, -1}, right, bottom);
  // Over 40 pixels across, the probes at a tenth of the face lie at least 4 pixels inside its
  // edges.
  ASSERT_GT(right - left, 40);
  ASSERT_GT(bottom - top, 40);
  // Lit at its corners (light at the eye): ambient 15/256, diffuse 191/256
  // at the angle to a corner; the face between is shaded alike.
  const double cosine = 4 / std::sqrt(18.0);
  // A corner at (1, 1, 4) is sqrt(18) from the light, so the cosine is about 0.943 and the
  // expected level 194.
  const int lit = static_cast<int>(std::lround((15.0 + cosine * 191.0) / 256 * 255));

  for (bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "indexed" : "listed");
    cube.SetIndexed(indexed);
    // Cleared on each pass, so the indexed draw can't pass on pixels left by the listed one.
    dx.ClearViewport(Mesh_Render_Clear);
    ASSERT_EQ(cube.Draw(), D3D_OK);
    dx.Flip3D();
    const TPng_Picture frame = f.Frame();
    // Pixel lookups index by this width, so a mismatch ends the test first.
    ASSERT_EQ(frame.Width, Mesh_Render_Width);
    for (double u : {0.1, 0.5, 0.9}) {
      for (double v : {0.1, 0.5, 0.9}) {
        const std::uint32_t inside =
            Mesh_Render_Pixel(frame, left + u * (right - left), top + v * (bottom - top));
        for (int shift : {0, 8, 16})
          EXPECT_NEAR(static_cast<int>((inside >> shift) & 0xFF), lit, 2) << std::hex << inside;
      }
    }
    const double middle_x = (left + right) / 2, middle_y = (top + bottom) / 2;
    const std::uint32_t clear = Mesh_Render_Clear & 0xFFFFFFu;
    EXPECT_EQ(Mesh_Render_Pixel(frame, left - 3, middle_y), clear);
    EXPECT_EQ(Mesh_Render_Pixel(frame, right + 3, middle_y), clear);
    EXPECT_EQ(Mesh_Render_Pixel(frame, middle_x, top - 3), clear);
    EXPECT_EQ(Mesh_Render_Pixel(frame, middle_x, bottom + 3), clear);
  }
}

}  // namespace
