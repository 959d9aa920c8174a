// The real backend offscreen: a cube lit by the main form's point light,
// compared with its reference picture, and probes of the lit face's colour
// as computed from the light and the material, of culling and of the clear.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Light.h"
#include "support/Render_Test.h"

namespace {

constexpr int Render_Width = 128, Render_Height = 96;
constexpr D3DCOLOR Render_Clear = 0xFF203040u;
constexpr float Cube_Half = 3.0f;

// The six faces, each two clockwise triangles seen from outside; the face
// towards -z (the camera) first and the one towards +z last.
struct Cube_Mesh {
  std::vector<D3DVERTEX> vertices;
  std::vector<std::uint16_t> indices;
  Cube_Mesh() {
    const D3DVECTOR normals[] = {{0, 0, -1}, {1, 0, 0},  {-1, 0, 0},
                                 {0, 1, 0},  {0, -1, 0}, {0, 0, 1}};
    for (const D3DVECTOR& n : normals) {
      const D3DVECTOR up = std::fabs(n.y) > 0.5f ? D3DVECTOR{0, 0, 1} : D3DVECTOR{0, 1, 0};
      const D3DVECTOR view{-n.x, -n.y, -n.z};
      const D3DVECTOR right{up.y * view.z - up.z * view.y, up.z * view.x - up.x * view.z,
                            up.x * view.y - up.y * view.x};
      const auto corner = [&](float r, float u) {
        return D3DVECTOR{Cube_Half * (n.x + r * right.x + u * up.x),
                         Cube_Half * (n.y + r * right.y + u * up.y),
                         Cube_Half * (n.z + r * right.z + u * up.z)};
      };
      const auto base = static_cast<std::uint16_t>(vertices.size());
      for (auto [r, u] : {std::pair{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}})
        vertices.push_back(Make_D3DVertex(corner(r, u), n, 0, 0));
      for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
    }
  }
};

// The main form's light: at the settings' x and y (here the origin), z 0.
void Set_Main_Form_Light(TXDirect3DLight& light) {
  light.Light().dvAttenuation0 = 1.0f;
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetSpecularColor(0xBFBFBF);
  light.Light().dvPosition = {0, 0, 0};
  light.SetLightOn(true);
  light.Light().dltType = D3DLIGHT_POINT;
  light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
}

void Draw_Lit_Cube(Render_Test_Framework& f, const D3DMATRIX& world, bool zbuffer) {
  static const Cube_Mesh cube;
  TXDirectX& dx = *f.dx;
  dx.SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
  dx.SetTransform_View({0, 0, 4}, {0, 0, 20}, {0, 1, 0});
  dx.SetTransform_World(world);
  dx.ClearViewport(Render_Clear);
  dx.SetRender_ZEnable(zbuffer);
  ASSERT_EQ(dx.Device().DrawIndexedPrimitive(
                D3DPT_TRIANGLELIST, D3DFVF_VERTEX, cube.vertices.data(),
                static_cast<std::uint32_t>(cube.vertices.size()), cube.indices.data(),
                static_cast<std::uint32_t>(cube.indices.size())),
            D3D_OK);
  dx.Flip3D();
}

D3DMATRIX Cube_Placed(float yaw, float pitch) {
  D3DMATRIX turn_y, turn_x, placed;
  SetRotateYMatrix(turn_y, yaw);
  SetRotateXMatrix(turn_x, pitch);
  Matrix_Multiply(turn_x, turn_y, placed);  // yaw first, then pitch
  placed._43 = 20;
  return placed;
}

class Render_Cube : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Render_Width, Render_Height);
    light = std::make_unique<TXDirect3DLight>(f->form, "WDirect3DLight1");
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    Set_Main_Form_Light(*light);
    light->Start(*f->dx);
    light->Update();
  }
  void TearDown() override {
    light.reset();
    f.reset();
  }
  std::unique_ptr<Render_Test_Framework> f;
  std::unique_ptr<TXDirect3DLight> light;
};

TEST_F(Render_Cube, Offscreen_Window_Offers_Its_Desktop_And_Starts_Windowed) {
  TVideoModeInfo mode;
  f->dx->GetCurrentVideoMode(mode);
  EXPECT_TRUE(mode.Windowed);
  EXPECT_GT(mode.Width, 0);
  EXPECT_FALSE(f->dx->IsFullScreen());
  EXPECT_EQ(f->dx->StartState(), 22);
  EXPECT_EQ(f->dx->RenderTarget().Width(), static_cast<std::uint32_t>(Render_Width));
  EXPECT_EQ(f->dx->Viewport().dwHeight, static_cast<std::uint32_t>(Render_Height));
  EXPECT_GE(f->dx->GetVideoModesCount(), 1);
}

TEST_F(Render_Cube, Turned_Cube_Matches_Its_Reference) {
  Draw_Lit_Cube(*f, Cube_Placed(0.6f, 0.45f), true);
  const TPng_Picture frame = f->Frame();
  ASSERT_EQ(frame.Width, Render_Width);
  EXPECT_TRUE(Matches_Reference(frame, "media", "lit_cube", 3, 20));
}

TEST_F(Render_Cube, Lit_Face_Colour_Culling_And_Clear) {
  // Without the z-buffer the face away from the camera, drawn last, would
  // cover the lit face unless it is culled.
  Draw_Lit_Cube(*f, Cube_Placed(0, 0), false);
  const TPng_Picture frame = f->Frame();
  ASSERT_EQ(frame.Width, Render_Width);
  // The lit face's corners: the material is white, the light's diffuse
  // 191/256 and ambient 15/256, no attenuation at constant 1.
  const double to_light = std::sqrt(2 * Cube_Half * Cube_Half + 17.0 * 17.0);
  const double lit = 15.0 / 256 + (17.0 / to_light) * 191.0 / 256;
  const int expected = static_cast<int>(std::lround(lit * 255));
  const std::uint32_t centre = Render_Pixel(frame, Render_Width / 2, Render_Height / 2);
  for (int shift : {0, 8, 16})
    EXPECT_NEAR(static_cast<int>((centre >> shift) & 0xFF), expected, 2) << std::hex << centre;
  EXPECT_EQ(Render_Pixel(frame, 1, 1), Render_Clear & 0xFFFFFFu);
  EXPECT_EQ(Render_Pixel(frame, Render_Width - 2, Render_Height - 2), Render_Clear & 0xFFFFFFu);
}

// Pre-lit vertices keep their colour with lighting off; with it on they have
// no normal for a light to shine on and show the ambient light taken by the
// framework's white material.
TEST_F(Render_Cube, Prelit_Vertices_Keep_Their_Colour_Unless_Lit) {
  f->dx->SetTransform_World(Identity_Matrix());
  f->dx->SetTransform_View({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  f->dx->SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
  const D3DCOLOR red = 0xFFFF0000u;
  const D3DLVERTEX fan[] = {
      Make_D3DLVertex(-50, 50, 10, red, 0, 0, 0), Make_D3DLVertex(50, 50, 10, red, 0, 0, 0),
      Make_D3DLVertex(50, -50, 10, red, 0, 0, 0), Make_D3DLVertex(-50, -50, 10, red, 0, 0, 0)};
  struct Case {
    std::uint32_t lighting;
    std::uint32_t seen;
  };
  f->device->SetRenderState(D3DRENDERSTATE_AMBIENT, 0xFF306090u);
  f->device->LightEnable(0, false);  // its own ambient part would add to the colour
  for (const Case& c : {Case{0, 0xFF0000u}, Case{1, 0x306090u}}) {
    SCOPED_TRACE(c.lighting);
    f->device->SetRenderState(D3DRENDERSTATE_LIGHTING, c.lighting);
    f->dx->ClearViewport(Render_Clear);
    ASSERT_EQ(f->device->DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, fan, 4), D3D_OK);
    f->dx->Flip3D();
    EXPECT_EQ(Render_Pixel(f->Frame(), 10, 10), c.seen);
  }
}

}  // namespace
