// The real display backend offscreen: a colour-keyed sheet on the 2-D page
// composed pixel for pixel over the 3-D frame, and texture surfaces filled
// through locks drawn the right way up, with transparent texels; runs of
// like draws show as each drawn alone.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Display_Device.h"
#include "platform/Png_File.h"
#include "support/Display_Test_Surface.h"

namespace {

constexpr int Offscreen_Width = 128, Offscreen_Height = 96;
constexpr D3DCOLOR Offscreen_Clear = 0xFF203040u;
constexpr std::uint32_t Offscreen_Magenta = 0x00FF00FFu;

// The SDL device on an offscreen window, started windowed: a primary, a
// 3-D surface of the client's size (the page) and the device on it.
struct Offscreen_Display {
  std::unique_ptr<TDisplay_Device> device;
  std::string failure;
  int primary = 0, page = 0;

  Offscreen_Display() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    device = Make_SDL_Display_Device(Offscreen_Width, Offscreen_Height, "Surfaces test", failure);
    if (!device) return;
    device->Keep_Frames(true);
    EXPECT_EQ(device->DirectDrawCreateEx(nullptr), DD_OK);
    EXPECT_EQ(device->SetCooperativeLevel(DDSCL_NORMAL), DD_OK);
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS;
    d.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE;
    EXPECT_EQ(device->CreateSurface(d, primary), DD_OK);
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    d.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
    d.dwWidth = device->Client_Width;
    d.dwHeight = device->Client_Height;
    EXPECT_EQ(device->CreateSurface(d, page), DD_OK);
    EXPECT_EQ(device->QueryDirect3D(), D3D_OK);
    EXPECT_EQ(device->CreateDevice(device->Device_Info.GUID, page), D3D_OK);
    D3DVIEWPORT7 viewport{0, 0, device->Client_Width, device->Client_Height, 0, 1};
    EXPECT_EQ(device->SetViewport(viewport), D3D_OK);
    // Screen coordinates in pixels: x to the right, y down, z kept.
    D3DMATRIX screen = Identity_Matrix();
    screen._11 = 2.0f / Offscreen_Width;
    screen._22 = -2.0f / Offscreen_Height;
    screen._41 = -1;
    screen._42 = 1;
    device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, screen);
    device->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    device->SetRenderState(D3DRENDERSTATE_LIGHTING, 0);  // pre-lit quads keep their colour
  }

  int Make(std::uint32_t w, std::uint32_t h, const DDPIXELFORMAT& format, std::uint32_t caps) {
    return Make_Test_Surface(*device, w, h, format, caps);
  }
  // Writes each pixel's value (from its colour) through a lock.
  void Paint(int id, const std::function<std::uint32_t(int, int)>& argb) {
    DDSURFACEDESC2 d;
    ASSERT_EQ(device->Lock(id, d), DD_OK);
    const std::uint32_t bytes = Pixel_Bytes(d.ddpfPixelFormat);
    for (std::uint32_t y = 0; y < d.dwHeight; ++y)
      for (std::uint32_t x = 0; x < d.dwWidth; ++x) {
        const std::uint32_t v = ARGB_To_Pixel(d.ddpfPixelFormat, argb(int(x), int(y)));
        auto* p = static_cast<std::uint8_t*>(d.lpSurface) + y * d.lPitch + x * bytes;
        for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
      }
    ASSERT_EQ(device->Unlock(id), DD_OK);
  }
  // The clear and a triangle of three colours.
  void Draw_Scene() {
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    ASSERT_EQ(device->Clear({}, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, Offscreen_Clear, 1, 0), D3D_OK);
    D3DLVERTEX v[3];
    const float corners[3][2] = {{10, 8}, {120, 30}, {40, 90}};
    const D3DCOLOR colours[3] = {0xFFFF4000u, 0xFF20E040u, 0xFF4060FFu};
    for (int i = 0; i < 3; ++i) {
      v[i].x = corners[i][0];
      v[i].y = corners[i][1];
      v[i].z = 0.5f;
      v[i].color = colours[i];
    }
    ASSERT_EQ(device->SetTexture(0, 0), D3D_OK);
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 3), D3D_OK);
    ASSERT_EQ(device->EndScene(), D3D_OK);
  }
  // Shows the frame as the windowed framework does and reads it back.
  TPng_Picture Show() {
    EXPECT_EQ(device->Blt(primary, page), DD_OK);
    TPng_Picture frame;
    device->Read_Frame(frame.Pixels, frame.Width, frame.Height);
    return frame;
  }
};

std::uint32_t Offscreen_At(const TPng_Picture& p, int x, int y) {
  return p.Pixels[std::size_t(y) * p.Width + x] & 0xFFFFFFu;
}

// The colours of two pictures, counted where they differ; both are written
// beside the test program when they do.
int Offscreen_Differences(const TPng_Picture& frame, const TPng_Picture& expected,
                          const std::string& name) {
  int differing = 0;
  for (std::size_t i = 0; i < frame.Pixels.size(); ++i)
    differing += (frame.Pixels[i] ^ expected.Pixels[i]) & 0xFFFFFFu ? 1 : 0;
  if (differing) {
    Write_Png_File(name + ".actual.png", frame);
    Write_Png_File(name + ".expected.png", expected);
  }
  return differing;
}

class Display_SDL_Surfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    display = std::make_unique<Offscreen_Display>();
    if (!display->device) GTEST_SKIP() << "no offscreen OpenGL: " << display->failure;
  }
  std::unique_ptr<Offscreen_Display> display;
};

TEST_F(Display_SDL_Surfaces, Keyed_Sheet_On_The_Page_Lies_Over_The_3D_Frame_Pixel_For_Pixel) {
  Offscreen_Display& d = *display;
  d.Draw_Scene();
  const TPng_Picture scene = d.Show();
  ASSERT_EQ(scene.Width, Offscreen_Width);
  ASSERT_EQ(scene.Height, Offscreen_Height);
  EXPECT_EQ(Offscreen_At(scene, 2, 2), Offscreen_Clear & 0xFFFFFFu);
  EXPECT_NE(Offscreen_At(scene, 50, 40), Offscreen_Clear & 0xFFFFFFu);  // inside the triangle

  // A sheet of graded colours with a magenta ring and a magenta corner.
  constexpr int Sheet_W = 40, Sheet_H = 30;
  const auto sheet_colour = [](int x, int y) -> std::uint32_t {
    const int dx = x - 20, dy = y - 15, r2 = dx * dx + dy * dy;
    if ((r2 >= 36 && r2 < 100) || (x < 6 && y < 4)) return Offscreen_Magenta;
    return std::uint32_t(0x10 + 5 * x) << 16 | std::uint32_t(0x20 + 7 * y) << 8 | 0x90u;
  };
  const int sheet = d.Make(Sheet_W, Sheet_H, Display_Pixel_Format(), DDSCAPS_OFFSCREENPLAIN);
  d.Paint(sheet, sheet_colour);
  const DDCOLORKEY key{Offscreen_Magenta, Offscreen_Magenta};
  ASSERT_EQ(d.device->SetColorKey(sheet, DDCKEY_SRCBLT, &key), DD_OK);

  d.Draw_Scene();
  struct Placed {
    int x, y;
  };
  const Placed whole{13, 9};
  const Placed half_off{Offscreen_Width - 17, Offscreen_Height - 12};
  ASSERT_EQ(d.device->BltFast(d.page, whole.x, whole.y, sheet, nullptr, DDBLTFAST_SRCCOLORKEY),
            DD_OK);
  const RECT to{half_off.x, half_off.y, half_off.x + Sheet_W, half_off.y + Sheet_H};
  ASSERT_EQ(d.device->Blt(d.page, &to, sheet, nullptr, DDBLT_KEYSRC, nullptr), DD_OK);
  const TPng_Picture frame = d.Show();

  TPng_Picture expected = scene;
  for (const Placed& p : {whole, half_off})
    for (int y = 0; y < Sheet_H; ++y)
      for (int x = 0; x < Sheet_W; ++x) {
        const int fx = p.x + x, fy = p.y + y;
        if (fx >= Offscreen_Width || fy >= Offscreen_Height) continue;
        const std::uint32_t c = sheet_colour(x, y);
        if (c != Offscreen_Magenta) expected.Pixels[std::size_t(fy) * Offscreen_Width + fx] = c;
      }
  EXPECT_EQ(Offscreen_Differences(frame, expected, "keyed_sheet"), 0);

  // The page was emptied: the next frame is the scene alone.
  d.Draw_Scene();
  EXPECT_EQ(Offscreen_Differences(d.Show(), scene, "scene_again"), 0);
}

TEST_F(Display_SDL_Surfaces, Each_Frame_Shows_Its_Own_Page_When_Only_Some_Rows_Change) {
  Offscreen_Display& d = *display;
  d.Draw_Scene();
  const TPng_Picture scene = d.Show();
  constexpr int Sheet_W = 24, Sheet_H = 10;
  const auto sheet_colour = [](int x, int y) {
    return std::uint32_t(0x30 + 6 * x) << 16 | std::uint32_t(0x40 + 9 * y) << 8 | 0x70u;
  };
  const int sheet = d.Make(Sheet_W, Sheet_H, Display_Pixel_Format(), DDSCAPS_OFFSCREENPLAIN);
  d.Paint(sheet, sheet_colour);
  struct Placed {
    int x, y;
  };
  // Frame by frame: a sheet added in other rows, one moved within its rows,
  // one taken away, the first page again, and an empty page; then frames
  // made dry (their digest only), whose pages are never drawn, each followed
  // by one shown with the same page or another.
  struct Frame {
    std::vector<Placed> placed;
    bool dry = false;
  };
  const std::vector<Frame> frames = {
      {{{13, 9}}}, {{{13, 9}, {60, 50}}}, {{{20, 9}, {60, 50}}}, {{{60, 50}}},      {{{13, 9}}},
      {},          {{{30, 20}}, true},    {{{30, 20}}},          {{{13, 9}}, true}, {{{60, 50}}},
      {{}, true},  {{{13, 9}}},
  };
  for (std::size_t n = 0; n < frames.size(); ++n) {
    if (frames[n].dry) d.device->Begin_Dry_Frame();
    d.Draw_Scene();
    TPng_Picture expected = scene;
    for (const Placed& p : frames[n].placed) {
      ASSERT_EQ(d.device->BltFast(d.page, p.x, p.y, sheet, nullptr, 0), DD_OK);
      for (int y = 0; y < Sheet_H; ++y)
        for (int x = 0; x < Sheet_W; ++x)
          expected.Pixels[std::size_t(p.y + y) * Offscreen_Width + p.x + x] = sheet_colour(x, y);
    }
    if (frames[n].dry) {
      ASSERT_EQ(d.device->Blt(d.primary, d.page), DD_OK);
      d.device->End_Dry_Frame();
      continue;
    }
    EXPECT_EQ(Offscreen_Differences(d.Show(), expected, "page_frame_" + std::to_string(n)), 0)
        << "frame " << n;
  }
}

// A 4x4 texture of four quadrants of different colours filled through a lock.
struct Quadrants {
  std::uint32_t top_left, top_right, bottom_left, bottom_right;
  std::uint32_t operator()(int x, int y) const {
    return y < 2 ? (x < 2 ? top_left : top_right) : (x < 2 ? bottom_left : bottom_right);
  }
};

void Offscreen_Draw_Quad(Offscreen_Display& d, int texture, float left, float top, float side) {
  ASSERT_EQ(d.device->BeginScene(), D3D_OK);
  ASSERT_EQ(d.device->Clear({}, D3DCLEAR_TARGET, Offscreen_Clear, 1, 0), D3D_OK);
  ASSERT_EQ(d.device->SetTexture(0, texture), D3D_OK);
  D3DLVERTEX v[4];
  const float corners[4][4] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 4; ++i) {
    v[i].x = left + side * corners[i][0];
    v[i].y = top + side * corners[i][1];
    v[i].z = 0.5f;
    v[i].color = 0xFFFFFFFFu;
    v[i].tu = corners[i][2];
    v[i].tv = corners[i][3];
  }
  ASSERT_EQ(d.device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, v, 4), D3D_OK);
  ASSERT_EQ(d.device->EndScene(), D3D_OK);
}

TEST_F(Display_SDL_Surfaces, Texture_Surface_Shows_Its_Picture_The_Right_Way_Up) {
  Offscreen_Display& d = *display;
  const Quadrants picture{0xFFE01010u, 0xFF10E010u, 0xFF1010E0u, 0xFFE0E010u};
  const int texture = d.Make(4, 4, Display_Pixel_Format(), DDSCAPS_TEXTURE);
  d.Paint(texture, picture);
  Offscreen_Draw_Quad(d, texture, 16, 16, 64);
  const TPng_Picture frame = d.Show();
  ASSERT_EQ(frame.Width, Offscreen_Width);
  EXPECT_EQ(Offscreen_At(frame, 32, 32), picture.top_left & 0xFFFFFFu);
  EXPECT_EQ(Offscreen_At(frame, 64, 32), picture.top_right & 0xFFFFFFu);
  EXPECT_EQ(Offscreen_At(frame, 32, 64), picture.bottom_left & 0xFFFFFFu);
  EXPECT_EQ(Offscreen_At(frame, 64, 64), picture.bottom_right & 0xFFFFFFu);
  EXPECT_EQ(Offscreen_At(frame, 100, 50), Offscreen_Clear & 0xFFFFFFu);
  // A change through a lock shows in the next frame.
  d.Paint(texture, [](int, int) { return 0xFF808080u; });
  Offscreen_Draw_Quad(d, texture, 16, 16, 64);
  EXPECT_EQ(Offscreen_At(d.Show(), 32, 32), 0x808080u);
}

TEST_F(Display_SDL_Surfaces, Smaller_Quads_Show_The_Smaller_Levels_Of_A_Mip_Map_Chain) {
  Offscreen_Display& d = *display;
  DDSURFACEDESC2 desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT;
  desc.dwWidth = desc.dwHeight = 16;
  desc.dwCaps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP | DDSCAPS_COMPLEX;
  desc.dwMipMapCount = 3;
  desc.ddpfPixelFormat = Display_Pixel_Format();
  int top = 0;
  ASSERT_EQ(d.device->CreateSurface(desc, top), DD_OK);
  const std::uint32_t colours[3] = {0xFFE02020u, 0xFF20E020u, 0xFF2020E0u};
  int level = top;
  for (int i = 0; i < 3; ++i) {
    d.Paint(level, [&](int, int) { return colours[i]; });
    if (i < 2) {
      ASSERT_EQ(d.device->GetAttachedSurface(level, DDSCAPS_MIPMAP, level), DD_OK);
    }
  }
  struct Case {
    float side;
    std::uint32_t colour;
  };
  for (const Case& c : {Case{32, colours[0]}, Case{8, colours[1]}, Case{4, colours[2]}}) {
    SCOPED_TRACE(c.side);
    Offscreen_Draw_Quad(d, top, 40, 40, c.side);
    // Levels are sampled between, so allow a step of rounding.
    const std::uint32_t seen = Offscreen_At(d.Show(), 41, 41);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int(seen >> shift & 0xFF), int(c.colour >> shift & 0xFF), 2) << shift;
  }
}

TEST_F(Display_SDL_Surfaces, Texels_Of_Alpha_0_Are_Transparent) {
  Offscreen_Display& d = *display;
  DDPIXELFORMAT argb4444;
  argb4444.dwFlags = DDPF_RGB | DDPF_ALPHAPIXELS;
  argb4444.dwRGBBitCount = 16;
  argb4444.dwRGBAlphaBitMask = 0xF000;
  argb4444.dwRBitMask = 0xF00;
  argb4444.dwGBitMask = 0xF0;
  argb4444.dwBBitMask = 0xF;
  const Quadrants picture{0xFFFF0000u, 0x0000FF00u, 0xFF0000FFu, 0x00FFFFFFu};
  const int texture = d.Make(4, 4, argb4444, DDSCAPS_TEXTURE);
  d.Paint(texture, picture);
  struct Mode {
    const char* name;
    bool test, blend;
  };
  for (const Mode& m : {Mode{"alpha test", true, false}, Mode{"alpha blend", false, true}}) {
    SCOPED_TRACE(m.name);
    d.device->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, m.test);
    d.device->SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    d.device->SetRenderState(D3DRENDERSTATE_ALPHAREF, 0x80);
    d.device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, m.blend);
    d.device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d.device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Offscreen_Draw_Quad(d, texture, 16, 16, 64);
    const TPng_Picture frame = d.Show();
    ASSERT_EQ(frame.Width, Offscreen_Width);
    EXPECT_EQ(Offscreen_At(frame, 32, 32), 0xFF0000u);
    EXPECT_EQ(Offscreen_At(frame, 64, 32), Offscreen_Clear & 0xFFFFFFu);
    EXPECT_EQ(Offscreen_At(frame, 32, 64), 0x0000FFu);
    EXPECT_EQ(Offscreen_At(frame, 64, 64), Offscreen_Clear & 0xFFFFFFu);
  }
}

}  // namespace

namespace {

// The gamma ramp is applied to the frame when it is shown: every colour of
// the scene looked up channel by channel, and a ramp set back to normal
// shows the scene as drawn. A changed ramp makes the frame differ from the
// one before though nothing else changed.
TEST_F(Display_SDL_Surfaces, Gamma_Ramp_Looks_Up_Each_Colour_Of_The_Frame_Shown) {
  Offscreen_Display& d = *display;
  d.Draw_Scene();
  const TPng_Picture scene = d.Show();
  DDGAMMARAMP ramp;
  for (int i = 0; i < 256; ++i) {
    ramp.red[i] = std::uint16_t((255 - i) * 256);
    ramp.green[i] = std::uint16_t(i / 2 * 256);
    ramp.blue[i] = std::uint16_t(i * 257);
  }
  ASSERT_EQ(d.device->SetGammaRamp(ramp), DD_OK);
  EXPECT_FALSE(d.device->Gamma_Ramp_Normal());
  d.Draw_Scene();
  const TPng_Picture looked_up = d.Show();
  EXPECT_FALSE(d.device->Last_Frame_Repeated());
  TPng_Picture expected = scene;
  Apply_Gamma_Ramp(ramp, expected.Pixels.data(), expected.Pixels.size());
  EXPECT_EQ(Offscreen_Differences(looked_up, expected, "gamma_ramp"), 0);
  EXPECT_EQ(Offscreen_At(looked_up, 2, 2), 0xDF1840u) << "the clear colour 203040 looked up";

  ASSERT_EQ(d.device->SetGammaRamp(Normal_Gamma_Ramp()), DD_OK);
  EXPECT_TRUE(d.device->Gamma_Ramp_Normal());
  d.Draw_Scene();
  EXPECT_EQ(Offscreen_Differences(d.Show(), scene, "gamma_normal"), 0);
}

}  // namespace

// Overlapping blended fans, lists and lines, some in runs with the same
// states, some with a state, the texture or the texture's picture changed
// between them and a clear among them: drawn without indices, as runs of
// them are drawn together, the frame is the one drawn with indices, each
// draw alone.
TEST_F(Display_SDL_Surfaces, Runs_Of_Like_Draws_Show_As_Each_Drawn_Alone) {
  Offscreen_Display& d = *display;
  const int texture = d.Make(4, 4, Display_Pixel_Format(), DDSCAPS_TEXTURE);
  struct Step {
    D3DPRIMITIVETYPE type;
    float x, y;
    bool blend, textured;
    std::uint32_t repaint;  // the texture's new colour before the draw, or 0
    bool clear_before;
  };
  const std::vector<Step> steps = {
      {D3DPT_TRIANGLEFAN, 8, 8, true, false, 0, false},
      {D3DPT_TRIANGLEFAN, 20, 14, true, false, 0, false},
      {D3DPT_TRIANGLELIST, 30, 20, true, false, 0, false},
      {D3DPT_TRIANGLEFAN, 36, 10, false, false, 0, false},
      {D3DPT_TRIANGLEFAN, 44, 18, true, false, 0, false},
      {D3DPT_TRIANGLEFAN, 52, 24, true, true, 0xFFE04020u, false},
      {D3DPT_TRIANGLEFAN, 60, 30, true, true, 0, false},
      {D3DPT_TRIANGLEFAN, 68, 36, true, true, 0xFF2040E0u, false},
      {D3DPT_LINELIST, 10, 60, true, false, 0, false},
      {D3DPT_LINELIST, 14, 64, true, false, 0, false},
      {D3DPT_TRIANGLEFAN, 76, 42, true, false, 0, true},
      {D3DPT_TRIANGLEFAN, 84, 48, true, false, 0, false},
  };
  const auto draw = [&](bool indexed) {
    ASSERT_EQ(d.device->BeginScene(), D3D_OK);
    ASSERT_EQ(d.device->Clear({}, D3DCLEAR_TARGET, Offscreen_Clear, 1, 0), D3D_OK);
    d.device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d.device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    for (std::size_t n = 0; n < steps.size(); ++n) {
      const Step& s = steps[n];
      if (s.repaint) d.Paint(texture, [&](int, int) { return s.repaint; });
      if (s.clear_before) {
        const std::vector<D3DRECT> band{{0, 40, Offscreen_Width, 70}};
        ASSERT_EQ(d.device->Clear(band, D3DCLEAR_TARGET, 0xFF102030u, 1, 0), D3D_OK);
      }
      d.device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, s.blend);
      ASSERT_EQ(d.device->SetTexture(0, s.textured ? texture : 0), D3D_OK);
      const float corners[6][2] = {{0, 0}, {30, 2}, {28, 26}, {0, 0}, {28, 26}, {3, 30}};
      const std::uint32_t count = s.type == D3DPT_TRIANGLEFAN ? 4 : 6;
      std::array<D3DLVERTEX, 6> v;
      for (std::uint32_t i = 0; i < count; ++i) {
        const int c = s.type == D3DPT_TRIANGLEFAN ? (i == 3 ? 5 : int(i)) : int(i);
        v[i].x = s.x + corners[c][0];
        v[i].y = s.y + corners[c][1];
        v[i].z = 0.5f;
        v[i].color = 0x90000000u | ((0x30A050u + 0x231709u * std::uint32_t(n)) & 0xFFFFFFu);
        v[i].tu = corners[c][0] / 30;
        v[i].tv = corners[c][1] / 30;
      }
      const std::array<std::uint16_t, 6> indices{0, 1, 2, 3, 4, 5};
      const HRESULT r = indexed ? d.device->DrawIndexedPrimitive(s.type, D3DFVF_LVERTEX, v.data(),
                                                                 count, indices.data(), count)
                                : d.device->DrawPrimitive(s.type, D3DFVF_LVERTEX, v.data(), count);
      ASSERT_EQ(r, D3D_OK) << "step " << n;
    }
    ASSERT_EQ(d.device->EndScene(), D3D_OK);
  };
  draw(true);
  const TPng_Picture alone = d.Show();
  draw(false);
  const TPng_Picture together = d.Show();
  EXPECT_NE(Offscreen_At(alone, 20, 20), Offscreen_Clear & 0xFFFFFFu);
  EXPECT_EQ(Offscreen_Differences(together, alone, "runs_of_like_draws"), 0);
}
