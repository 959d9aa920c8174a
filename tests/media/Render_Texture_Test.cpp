// The real backend offscreen: a picture loaded through the texture cache as
// black-is-transparent, drawn on a quad over a cleared frame with the alpha
// test, shows the right way up with its black texels letting the frame through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "XDX_Picture_Files.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "media/Texture_List.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Quad_Size = 64;
constexpr D3DCOLOR Quad_Clear = 0xFF3050A0u;

// An 8 x 8 picture (0x00RRGGBB): one colour per quarter, a black middle.
std::uint32_t Quad_Texel(int x, int y) {
  if (x >= 2 && x < 6 && y >= 2 && y < 6) return 0;
  if (y < 4) return x < 4 ? 0xE02020u : 0x20E020u;
  return x < 4 ? 0xE0E020u : 0xE020E0u;
}

TEST(Render_Texture, A_Cached_Black_Transparent_Texture_Shows_Upright_With_Black_Let_Through) {
  Render_Test_Framework f(Quad_Size, Quad_Size);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TTest_Host>(reports));
  Machine_Options = std::make_unique<TMachine_Options>();
  std::vector<std::uint32_t> texels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texels.push_back(Quad_Texel(x, y));
  const std::string path =
      (std::filesystem::temp_directory_path() / "ovx_render_texture_quad.bmp").string();
  const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(8, 8, texels);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  {
    TTexture_List cache(*f.dx);
    const int slot = cache.Load_Texture(path, 1, 1);
    ASSERT_GT(slot, 0) << (reports.empty() ? "" : reports.front());
    TDisplay_Device& d = *f.device;
    f.dx->ClearViewport(Quad_Clear);
    ASSERT_EQ(d.BeginScene(), D3D_OK);
    d.SetRenderState(D3DRENDERSTATE_LIGHTING, 0);
    d.SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d.SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    d.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 1);
    d.SetRenderState(D3DRENDERSTATE_ALPHAREF, 128);
    d.SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    d.SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
    ASSERT_EQ(d.SetTexture(0, cache.Get_Texture_Surface(slot)), D3D_OK);
    // The quad covers the whole view: the world, view and projection are
    // identities, so x and y run from -1 (left, bottom) to 1.
    const auto corner = [](float x, float y, float u, float v) {
      D3DLVERTEX p;
      p.x = x;
      p.y = y;
      p.z = 0.5f;
      p.color = 0xFFFFFFFFu;
      p.tu = u;
      p.tv = v;
      return p;
    };
    const D3DLVERTEX quad[4] = {corner(-1, 1, 0, 0), corner(1, 1, 1, 0), corner(-1, -1, 0, 1),
                                corner(1, -1, 1, 1)};
    const D3DMATRIX identity = Identity_Matrix();
    for (auto kind :
         {D3DTRANSFORMSTATE_WORLD, D3DTRANSFORMSTATE_VIEW, D3DTRANSFORMSTATE_PROJECTION})
      d.SetTransform(kind, identity);
    ASSERT_EQ(d.DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, quad, 4), D3D_OK);
    ASSERT_EQ(d.EndScene(), D3D_OK);
    f.dx->Flip3D();
  }
  const TPng_Picture frame = f.Frame();
  ASSERT_EQ(frame.Width, Quad_Size);
  // Probes at the middle of texels, where filtering meets no neighbour.
  struct Probe {
    int texel_x, texel_y;
    std::uint32_t expected;
  };
  const std::uint32_t clear = Quad_Clear & 0xFFFFFF;
  const Probe probes[] = {{0, 0, 0xE02020u}, {7, 0, 0x20E020u}, {0, 7, 0xE0E020u},
                          {7, 7, 0xE020E0u}, {3, 3, clear},     {4, 4, clear}};
  for (const Probe& p : probes) {
    const int x = p.texel_x * (Quad_Size / 8) + Quad_Size / 16;
    const int y = p.texel_y * (Quad_Size / 8) + Quad_Size / 16;
    const std::uint32_t actual = frame.Pixels[static_cast<std::size_t>(y) * Quad_Size + x];
    EXPECT_LE(Render_Channel_Difference(actual, p.expected), 8)
        << "texel " << p.texel_x << "," << p.texel_y << std::hex << ": 0x" << (actual & 0xFFFFFF)
        << " for 0x" << p.expected;
  }
  std::filesystem::remove(path);
  Machine_Options.reset();
  Install_Host(nullptr);
}

}  // namespace
