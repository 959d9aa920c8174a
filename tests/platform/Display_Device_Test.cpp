// The display device's null and recording backends: enumerations, the
// surface chain, render states, primitives, sphere visibility, refusals
// and the loss of the surfaces; the frame digest and dry frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Canvas.h"
#include "platform/Display_Recording.h"
#include "platform/Font_Registry.h"

namespace {

// A started device: DirectDraw, a primary with one back buffer, Direct3D
// and a device on the back buffer.
struct Display_Started {
  TDisplay_Recording_Device device;
  int primary = 0, back = 0;
  // The order matters: a display mode is refused before the exclusive level is set, the back
  // buffer comes from the primary, and the device needs both Direct3D and that back buffer.
  Display_Started() {
    EXPECT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
    EXPECT_EQ(device.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    EXPECT_EQ(device.SetDisplayMode(1024, 768, 32), DD_OK);
    // No size is given: the chain takes that of the display mode set just before, 1024 by 768.
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    d.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE | DDSCAPS_COMPLEX | DDSCAPS_FLIP;
    d.dwBackBufferCount = 1;
    EXPECT_EQ(device.CreateSurface(d, primary), DD_OK);
    EXPECT_EQ(device.GetAttachedSurface(primary, DDSCAPS_BACKBUFFER, back), DD_OK);
    EXPECT_EQ(device.QueryDirect3D(), D3D_OK);
    EXPECT_EQ(device.CreateDevice(device.Device_Info.GUID, back), D3D_OK);
  }
};

TEST(Display_Device, Enumerations_Offer_One_Driver_Modes_And_Formats) {
  TDisplay_Device device;
  const auto drivers = device.DirectDrawEnumerateEx(7);
  ASSERT_EQ(drivers.size(), 1u);
  // The one driver has no GUID and is created by passing null. Any GUID is therefore unknown and
  // refused, and that refusal must not stop the proper creation that follows.
  EXPECT_FALSE(drivers[0].Has_GUID);
  TDisplay_GUID other{9};
  EXPECT_NE(device.DirectDrawCreateEx(&other), DD_OK);
  ASSERT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
  std::vector<DDSURFACEDESC2> modes;
  ASSERT_EQ(device.EnumDisplayModes(modes), DD_OK);
  EXPECT_FALSE(modes.empty());
  ASSERT_EQ(device.QueryDirect3D(), D3D_OK);
  std::vector<TDisplay_Device_Record> devices;
  ASSERT_EQ(device.EnumDevices(devices), D3D_OK);
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_TRUE(devices[0].Desc.dwDevCaps & D3DDEVCAPS_HWRASTERIZATION);
  std::vector<DDPIXELFORMAT> z;
  ASSERT_EQ(device.EnumZBufferFormats(devices[0].GUID, z), D3D_OK);
  EXPECT_EQ(z.size(), 2u);
}

TEST(Display_Device, Display_Mode_Needs_Exclusive_Level_And_A_Known_Mode) {
  TDisplay_Device device;
  ASSERT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
  // The mode is a known one, so this refusal comes from the missing exclusive level alone. The
  // next refusal has the level but a size that is not among the modes.
  EXPECT_EQ(device.SetDisplayMode(1024, 768, 32), DDERR_NOEXCLUSIVEMODE);
  ASSERT_EQ(device.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
  EXPECT_EQ(device.SetDisplayMode(1000, 700, 32), DDERR_INVALIDMODE);
  EXPECT_EQ(device.SetDisplayMode(1024, 768, 32), DD_OK);
  EXPECT_TRUE(device.Display_Mode_Set());
  EXPECT_EQ(device.RestoreDisplayMode(), DD_OK);
  EXPECT_FALSE(device.Display_Mode_Set());
}

TEST(Display_Device, The_Client_Area_Follows_The_Display_Mode_And_Comes_Back) {
  TDisplay_Device device;
  device.Client_Width = 720;
  device.Client_Height = 540;
  ASSERT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
  ASSERT_EQ(device.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
  struct Case {
    std::uint32_t width, height;
    bool known;
  };
  // Two known modes one after the other, then a refused one that changes
  // nothing.
  const Case cases[] = {{800, 600, true}, {1280, 1024, true}, {1000, 700, false}};
  // Holds the size expected after each case. A refused mode leaves it alone, so after 1000 by 700
  // the client area must still be 1280 by 1024.
  std::uint32_t width = 720, height = 540;
  for (const Case& c : cases) {
    EXPECT_EQ(Succeeded(device.SetDisplayMode(c.width, c.height, 32)), c.known) << c.width;
    if (c.known) width = c.width, height = c.height;
    EXPECT_EQ(device.Client_Width, width) << c.width;
    EXPECT_EQ(device.Client_Height, height) << c.width;
  }
  ASSERT_EQ(device.RestoreDisplayMode(), DD_OK);
  // The size from before the first mode change comes back, not the 800 by 600 that was in force
  // before the second.
  EXPECT_EQ(device.Client_Width, 720u);
  EXPECT_EQ(device.Client_Height, 540u);
}

TEST(Display_Device, Surface_Chain_Attach_And_Release) {
  Display_Started s;
  const TDisplay_Surface* back = s.device.Surface(s.back);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width, 1024u);
  EXPECT_EQ(back->Height, 768u);
  int none = 0;
  // The back buffer has none of its own. The failed lookup must also leave the caller's id at 0.
  EXPECT_NE(s.device.GetAttachedSurface(s.back, DDSCAPS_BACKBUFFER, none), DD_OK);
  EXPECT_EQ(none, 0);
  DDSURFACEDESC2 zd;
  zd.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  zd.dwCaps = DDSCAPS_ZBUFFER | DDSCAPS_VIDEOMEMORY;
  zd.dwWidth = 1024;
  zd.dwHeight = 768;
  int z = 0;
  ASSERT_EQ(s.device.CreateSurface(zd, z), DD_OK);
  EXPECT_EQ(s.device.AddAttachedSurface(s.back, z), DD_OK);
  // No surface has the id 99, so attaching it must fail.
  EXPECT_EQ(s.device.AddAttachedSurface(s.back, 99), DDERR_CANNOTATTACHSURFACE);
  zd.dwWidth = 0;
  int bad = 0;
  EXPECT_EQ(s.device.CreateSurface(zd, bad), E_INVALIDARG);
  // Counts the primary, its back buffer and the depth surface; the refused creation with a width
  // of 0 adds nothing.
  EXPECT_EQ(s.device.Live_Surface_Count(), 3);
  s.device.ReleaseSurface(z);
  // Releasing the primary takes its back buffer with it. With the depth surface already released,
  // two live surfaces drop to none in this one call.
  s.device.ReleaseSurface(s.primary);
  EXPECT_EQ(s.device.Live_Surface_Count(), 0);
}

TEST(Display_Device, Render_States_Blend_Factors_And_Viewport) {
  Display_Started s;
  // The factors are numbered 1 to 13, and each must be accepted and read back. The refusals below
  // use 0 and 14, the values just outside that range.
  for (std::uint32_t factor = D3DBLEND_ZERO; factor <= D3DBLEND_BOTHINVSRCALPHA; ++factor) {
    EXPECT_EQ(s.device.SetRenderState(D3DRENDERSTATE_SRCBLEND, factor), D3D_OK) << factor;
    EXPECT_EQ(s.device.GetRenderState(D3DRENDERSTATE_SRCBLEND), factor);
  }
  EXPECT_EQ(s.device.SetRenderState(D3DRENDERSTATE_DESTBLEND, 0), E_INVALIDARG);
  EXPECT_EQ(s.device.SetRenderState(D3DRENDERSTATE_DESTBLEND, 14), E_INVALIDARG);
  D3DVIEWPORT7 vp{0, 0, 1024, 768, 0.0f, 1.0f};
  EXPECT_EQ(s.device.SetViewport(vp), D3D_OK);
  // A depth range whose minimum lies above its maximum is refused, and so is a viewport with no
  // width below.
  vp.dvMinZ = 0.8f;
  vp.dvMaxZ = 0.2f;
  EXPECT_EQ(s.device.SetViewport(vp), E_INVALIDARG);
  vp = {0, 0, 0, 768, 0, 1};
  EXPECT_EQ(s.device.SetViewport(vp), E_INVALIDARG);
}

TEST(Display_Device, Lights_Textures_And_Capability_Switches) {
  Display_Started s;
  D3DLIGHT7 light;
  light.dltType = D3DLIGHT_DIRECTIONAL;
  // Light indices run from 0 to 7, so 7 is the last one accepted and 8 the first refused.
  EXPECT_EQ(s.device.SetLight(7, light), D3D_OK);
  EXPECT_EQ(s.device.SetLight(8, light), E_INVALIDARG);
  // Light 2 has not been given any properties, yet enabling it succeeds and reads back as on.
  EXPECT_EQ(s.device.LightEnable(2, true), D3D_OK);
  EXPECT_TRUE(s.device.GetLightEnable(2));
  int t = 0, kept = 0;
  EXPECT_EQ(s.device.CreateTexture(3, 5, std::vector<std::uint32_t>(15), t), DD_OK);
  EXPECT_NE(t, 0);
  // The capabilities are consulted at each creation, so changing them here takes effect at once: 3
  // by 5 was accepted above, while 3 by 4 is now refused because 3 is not a power of two.
  s.device.Device_Info.Desc.dwTextureCaps = D3DPTEXTURECAPS_POW2;
  EXPECT_EQ(s.device.CreateTexture(3, 4, std::vector<std::uint32_t>(12), t), E_INVALIDARG);
  // Made before the square-only rule is switched on. The rule applies to creation, so this 8 by 4
  // texture can still be selected further down.
  EXPECT_EQ(s.device.CreateTexture(8, 4, std::vector<std::uint32_t>(32), kept), DD_OK);
  s.device.Device_Info.Desc.dwTextureCaps |= D3DPTEXTURECAPS_SQUAREONLY;
  EXPECT_EQ(s.device.CreateTexture(8, 4, std::vector<std::uint32_t>(32), t), E_INVALIDARG);
  // Four by four satisfies both rules, so the refusal is for the pixel data: 15 values where 16
  // are needed.
  EXPECT_EQ(s.device.CreateTexture(4, 4, std::vector<std::uint32_t>(15), t), E_INVALIDARG);
  EXPECT_EQ(s.device.SetTexture(0, kept), D3D_OK);
  EXPECT_EQ(s.device.SetTexture(0, s.device.Page_Surface()), E_INVALIDARG);  // not a texture
  EXPECT_EQ(s.device.SetTexture(0, 99), E_INVALIDARG);
  // Only stage 0 exists. Stage 1 is refused even for 0, the id that selects no texture.
  EXPECT_EQ(s.device.SetTexture(1, 0), E_INVALIDARG);
  // The combined address state sets both directions, so U and V must each read back as clamp.
  EXPECT_EQ(s.device.SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP), D3D_OK);
  EXPECT_EQ(s.device.GetTextureStageState(D3DTSS_ADDRESSU), D3DTADDRESS_CLAMP);
  EXPECT_EQ(s.device.GetTextureStageState(D3DTSS_ADDRESSV), D3DTADDRESS_CLAMP);
}

TEST(Display_Device, Primitive_Counts_Formats_And_Indices) {
  Display_Started s;
  std::vector<D3DVERTEX> v(4);
  // A triangle list needs a multiple of three vertices, a strip or fan at least three, and a line
  // list an even number. So 4 suits a strip but not a triangle list, and 2 is too few for a fan.
  // The last two rows have a fitting count and fail on the format or the type instead.
  struct Case {
    D3DPRIMITIVETYPE type;
    std::uint32_t format, count;
    HRESULT expected;
  } cases[] = {
      {D3DPT_TRIANGLELIST, D3DFVF_VERTEX, 3, D3D_OK},
      {D3DPT_TRIANGLELIST, D3DFVF_VERTEX, 4, E_INVALIDARG},
      {D3DPT_TRIANGLESTRIP, D3DFVF_VERTEX, 4, D3D_OK},
      {D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, 4, D3D_OK},
      {D3DPT_TRIANGLEFAN, D3DFVF_LVERTEX, 2, E_INVALIDARG},
      {D3DPT_LINELIST, D3DFVF_LVERTEX, 4, D3D_OK},
      {D3DPT_LINELIST, D3DFVF_LVERTEX, 3, E_INVALIDARG},
      {D3DPT_TRIANGLELIST, 0x102, 3, E_INVALIDARG},
      {static_cast<D3DPRIMITIVETYPE>(1), D3DFVF_VERTEX, 3, E_INVALIDARG},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.device.DrawPrimitive(c.type, c.format, v.data(), c.count), c.expected)
        << c.type << " " << c.count;
  // Four vertices are passed, so the valid indices are 0 to 3. The second array fails on its index
  // 4, which is one past the end.
  const std::uint16_t good[] = {0, 1, 2, 2, 1, 3};
  const std::uint16_t bad[] = {0, 1, 4};
  EXPECT_EQ(s.device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v.data(), 4, good, 6),
            D3D_OK);
  EXPECT_EQ(s.device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v.data(), 4, bad, 3),
            E_INVALIDARG);
  // The call is one that succeeded above, so the error here comes from the device not having been
  // created.
  TDisplay_Device bare;
  EXPECT_EQ(bare.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v.data(), 3),
            D3DERR_INVALID_DEVICE);
}

TEST(Display_Device, Sphere_Visibility_Clip_Bits) {
  TDisplay_Device device;
  // A projection looking down +z: depth 0 at z = 1, 1 at z = 100.
  D3DMATRIX p;
  p._11 = 1;
  p._22 = 1;
  // With z carried into w, depth is (z - 1) * (100 / 99) / z. That gives 0 at z = 1 and 1 at z =
  // 100.
  p._33 = 100.0f / 99.0f;
  p._34 = 1;
  p._43 = -100.0f / 99.0f;
  device.SetTransform(D3DTRANSFORMSTATE_PROJECTION, p);
  // The side planes lie at x = -z and x = z. At z = 10 a centre at x = -30 is far past the left
  // plane and, with radius 1, wholly outside, while x = 10 lies exactly on the right plane. The
  // third centre is behind the eye and the fourth beyond z = 100.
  const D3DVECTOR centres[] = {{0, 0, 10}, {-30, 0, 10}, {0, 0, -5}, {0, 0, 200}, {10, 0, 10}};
  const float radii[] = {1, 1, 1, 1, 1};
  std::uint32_t bits[5] = {};
  ASSERT_EQ(device.ComputeSphereVisibility(centres, radii, 5, bits), D3D_OK);
  EXPECT_EQ(bits[0] & D3DSTATUS_CLIPINTERSECTIONALL, 0u);
  EXPECT_EQ(bits[1] & D3DSTATUS_CLIPINTERSECTIONALL, 0x1000u);  // left
  // Tests just the front bit, because this sphere sets bits for other planes as well.
  EXPECT_TRUE(bits[2] & 0x10000u);  // front (behind the eye it is outside the sides too)
  EXPECT_EQ(bits[3] & D3DSTATUS_CLIPINTERSECTIONALL, 0x20000u);  // back
  EXPECT_EQ(bits[4] & D3DSTATUS_CLIPINTERSECTIONALL, 0u);        // on the right edge
  // The low twelve bits report planes the sphere crosses, the higher ones planes it lies wholly
  // beyond. A sphere centred on the right plane sets the crossing bit 0x2 and no outside bit, so
  // it still counts as partly visible.
  EXPECT_EQ(bits[4] & 0xFFFu, 0x2u);
}

TEST(Display_Recording, Logs_Refuses_And_Loses_Surfaces) {
  Display_Started s;
  // One call creates the primary together with its back buffer, so the log holds a single entry
  // for the chain.
  EXPECT_EQ(s.device.Count_Calls("IDirectDraw7::CreateSurface"), 1);
  // The last argument picks which call is refused: the first Clear below passes, the second
  // returns the given error and the third passes again.
  s.device.Refuse("IDirect3DDevice7::Clear", DDERR_OUTOFVIDEOMEMORY, 2);
  EXPECT_EQ(s.device.Clear({}, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
  EXPECT_EQ(s.device.Clear({}, D3DCLEAR_TARGET, 0, 1, 0), DDERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(s.device.Clear({}, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
  s.device.Lose_Surfaces();
  EXPECT_TRUE(s.device.Surfaces_Lost());
  // The loss is not a one-time error: flips need RestoreAllSurfaces before they succeed again.
  EXPECT_EQ(s.device.Flip(), DDERR_SURFACELOST);
  EXPECT_EQ(s.device.RestoreAllSurfaces(), DD_OK);
  EXPECT_EQ(s.device.Flip(), DD_OK);
}

TEST(Display_Device, A_Loss_Frees_Every_Pixel_And_The_Restore_Brings_Them_Back_Blank) {
  Display_Started s;
  int texture = 0;
  ASSERT_EQ(s.device.CreateTexture(2, 2, std::vector<std::uint32_t>(4, 0xFF123456u), texture),
            DD_OK);
  ASSERT_EQ(s.device.SetTexture(0, texture), D3D_OK);
  // Read before the loss, which empties Memory, so that the size after the restore has something
  // to be compared with.
  const std::size_t texture_bytes = s.device.Surface(texture)->Memory.size();
  s.device.Lose_Surfaces();
  for (int id : {s.primary, s.back, texture}) EXPECT_TRUE(s.device.Surface(id)->Memory.empty());
  EXPECT_EQ(s.device.SetTexture(0, texture), D3D_OK);  // nothing to bring in step
  // Selecting the lost texture succeeded, but a copy needs pixels on both sides and must report
  // the loss.
  EXPECT_EQ(s.device.Blt(s.back, texture), DDERR_SURFACELOST);
  ASSERT_EQ(s.device.RestoreAllSurfaces(), DD_OK);
  // The reference is used again after the fill and the second restore, so restoring has to refill
  // the same surface object rather than replace it.
  const TDisplay_Surface& t = *s.device.Surface(texture);
  ASSERT_EQ(t.Memory.size(), texture_bytes);
  EXPECT_EQ(std::count(t.Memory.begin(), t.Memory.end(), 0), std::ptrdiff_t(texture_bytes));
  // The texture's pixels changed from 0xFF123456 to zero, so it must be marked as needing to be
  // brought in step again.
  EXPECT_TRUE(t.Texture_Stale);
  const TDisplay_Surface& page = *s.device.Surface(s.device.Page_Surface());
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(page.Memory.data());
  // The page comes back filled with the undrawn marker, not with the zeros a texture gets.
  EXPECT_EQ(pixels[0], TDisplay_Device::Page_Empty);
  // A restore without a loss leaves the pixels as they are.
  DDBLTFX fx;
  fx.dwFillColor = 0x00ABCDEFu;
  ASSERT_EQ(s.device.Blt(texture, nullptr, 0, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  ASSERT_EQ(s.device.RestoreAllSurfaces(), DD_OK);
  // The fill colour has nonzero bytes. Had the second restore blanked the texture again, every
  // byte would count as zero and the two numbers would be equal.
  EXPECT_NE(std::count(t.Memory.begin(), t.Memory.end(), 0), std::ptrdiff_t(texture_bytes));
}

TEST(Display_Device, Input_Devices_Need_DirectInput) {
  TDisplay_Device device;
  EXPECT_EQ(device.CreateInputDevice(TDisplay_Input_Kind::Mouse), DIERR_DEVICENOTREG);
  ASSERT_EQ(device.DirectInputCreateEx(), DD_OK);
  ASSERT_EQ(device.CreateInputDevice(TDisplay_Input_Kind::Keyboard), DD_OK);
  std::array<std::uint8_t, 256> keys{};
  EXPECT_EQ(device.GetKeyboardState(keys), DD_OK);
  TDisplay_Mouse_State mouse;
  // Just the keyboard was created, so reading the mouse must fail even though DirectInput itself
  // is up.
  EXPECT_EQ(device.GetMouseState(mouse), DIERR_NOTACQUIRED);
}

// A started device that counts what reaches its backend.
struct Counting_Backend_Device : TDisplay_Recording_Device {
  // Each counter goes up when the matching backend function is called. The overrides do not call
  // the base versions, so counting is all they do.
  int draws = 0, clears = 0, pages = 0, presents = 0, textures = 0;

 protected:
  void Backend_Draw(D3DPRIMITIVETYPE, std::uint32_t, const void*, std::uint32_t,
                    const std::uint16_t*, std::uint32_t) override {
    ++draws;
  }
  void Backend_Clear(const std::vector<D3DRECT>&, std::uint32_t, D3DCOLOR, float) override {
    ++clears;
  }
  void Backend_Composite_Page(const TDisplay_Surface&) override { ++pages; }
  void Backend_Present() override { ++presents; }
  void Backend_Texture_Changed(int) override { ++textures; }
};

// One frame of the digest tests: a clear, a textured draw, a page fill and
// the flip; `change` alters one input before the frame is drawn.
struct Digest_Frame {
  Counting_Backend_Device device;
  int primary = 0, back = 0, texture = 0;
  std::vector<D3DLVERTEX> vertices = std::vector<D3DLVERTEX>(3);
  std::uint32_t page_colour = 0x00405060u;
  // Takes the same start-up steps as Display_Started, in the same order, then adds a small texture
  // of one colour for the frame to draw with.
  Digest_Frame() {
    EXPECT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
    EXPECT_EQ(device.SetCooperativeLevel(DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    EXPECT_EQ(device.SetDisplayMode(1024, 768, 32), DD_OK);
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    d.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE | DDSCAPS_COMPLEX | DDSCAPS_FLIP;
    d.dwBackBufferCount = 1;
    EXPECT_EQ(device.CreateSurface(d, primary), DD_OK);
    EXPECT_EQ(device.GetAttachedSurface(primary, DDSCAPS_BACKBUFFER, back), DD_OK);
    EXPECT_EQ(device.QueryDirect3D(), D3D_OK);
    EXPECT_EQ(device.CreateDevice(device.Device_Info.GUID, back), D3D_OK);
    EXPECT_EQ(device.CreateTexture(2, 2, std::vector<std::uint32_t>(4, 0xFF102030u), texture),
              DD_OK);
    // Moves two corners away from the third so that the triangle is not a single point.
    vertices[1].x = vertices[2].y = 1;
  }
  void Fill_Page(RECT r, std::uint32_t colour) {
    DDBLTFX fx;
    fx.dwFillColor = colour;
    // The 0 stands for no source surface: a colour fill takes its value from the effects record.
    device.Blt(device.Page_Surface(), &r, 0, nullptr, DDBLT_COLORFILL, &fx);
  }
  // `more` draws after the frame's own page fill.
  void Draw(const std::function<void()>& more = {}) {
    // The clear also empties the page, which is why the page is filled after the scene: a fill
    // made before this point would not be part of the frame.
    device.Clear({}, D3DCLEAR_TARGET, 0xFF000000u, 1, 0);
    device.BeginScene();
    device.SetTexture(0, texture);
    device.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, vertices.data(), 3);
    device.EndScene();
    Fill_Page(RECT{10, 10, 20, 20}, page_colour);
    // An empty std::function tests false, and calling one would throw, hence the check.
    if (more) more();
    device.Flip();
  }
  bool Dry_Frame_Matches() {
    device.Begin_Dry_Frame();
    Draw();
    // Draw() ends with its own Flip, so the frame is complete by the time it is compared with the
    // last one shown.
    return device.End_Dry_Frame();
  }
};

// A drawing context on the page given back after only measuring text or
// reading a pixel leaves the page undrawn: the frame composes no page.
TEST(Display_Device, A_Page_Context_Used_Only_To_Measure_Leaves_The_Page_Undrawn) {
  struct Case {
    const char* use;
    std::function<void(TCanvas&)> apply;
    // The number of pages the captured frame should hold: 0 when the page was just read or
    // measured, 1 when something was drawn on it.
    std::size_t pages;
  };
  const Case cases[] = {
      {"text measured", [](TCanvas& c) { EXPECT_GT(c.TextWidth("Sol"), 0); }, 0},
      {"a pixel read", [](TCanvas& c) { c.Pixel(3, 3); }, 0},
      {"text drawn",
       [](TCanvas& c) {
         c.Brush.Set_Style(TBrushStyle::bsClear);
         c.TextOut(2, 2, "Sol");
       },
       1},
      {"a pixel set", [](TCanvas& c) { c.Set_Pixel(3, 3, 0xFFFFFF); }, 1},
  };
  Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts/");
  for (const Case& t : cases) {
    Digest_Frame f;
    TDisplay_Captured_Frame captured;
    // Asked for before the canvas is used, so the capture covers the frame that the Flip below
    // completes.
    f.device.Capture_Next_Frame(captured);
    {
      // The inner scope destroys the canvas, and with it gives the context back, before the frame
      // is finished.
      TDevice_Surface_Canvas canvas(f.device, f.device.Page_Surface());
      t.apply(canvas);
    }
    // The frame is written out rather than made with Draw(), whose clear would empty the page and
    // whose own fill would add a page in every case.
    f.device.BeginScene();
    f.device.EndScene();
    f.device.Flip();
    EXPECT_EQ(captured.Pages.size(), t.pages) << t.use;
  }
}

TEST(Display_Device, A_Dry_Frame_Matches_Only_A_Frame_That_Shows_The_Same) {
  struct Case {
    const char* change;
    std::function<void(Digest_Frame&)> apply;
    bool matches;
  };
  const Case cases[] = {
      {"nothing", [](Digest_Frame&) {}, true},
      {"a vertex", [](Digest_Frame& f) { f.vertices[2].x = 0.5f; }, false},
      {"a vertex colour", [](Digest_Frame& f) { f.vertices[0].color = 0xFF00FF00u; }, false},
      {"a render state",
       [](Digest_Frame& f) { f.device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0x00123456u); },
       false},
      {"a transform",
       [](Digest_Frame& f) {
         D3DMATRIX m;
         // One changed matrix element is enough to make the frame differ.
         m._41 = 3;
         f.device.SetTransform(D3DTRANSFORMSTATE_WORLD, m);
       },
       false},
      {"the texture's pixels",
       [](Digest_Frame& f) {
         DDBLTFX fx;
         // Differs from the texture's own colour by one in the lowest byte, so even the smallest
         // change to its pixels has to count.
         fx.dwFillColor = 0xFF102031u;
         f.device.Blt(f.texture, nullptr, 0, nullptr, DDBLT_COLORFILL, &fx);
       },
       false},
      {"the page's pixels", [](Digest_Frame& f) { f.page_colour = 0x00405061u; }, false},
      // The frame's clear empties the page again before the scene.
      {"a fill of the page before the frame",
       [](Digest_Frame& f) {
         // The colour is the one the frame itself uses, but it covers the whole page. If the clear
         // did not wipe it, far more than the frame's ten by ten square would be filled and the
         // match would fail.
         f.Fill_Page(RECT{0, 0, 1024, 768}, 0x00405060u);
       },
       true},
      {"the window's size", [](Digest_Frame& f) { f.device.Client_Width = 800; }, false},
  };
  for (const Case& c : cases) {
    Digest_Frame f;
    // The first frame gives the device something to compare with, and the second must then count
    // as a repeat. This shows that the frame is stable before the one input is changed.
    f.Draw();
    f.Draw();
    EXPECT_TRUE(f.device.Last_Frame_Repeated()) << c.change;
    c.apply(f);
    // Taken after the change is applied, so that backend calls the change makes itself are not
    // blamed on the dry frame.
    const int draws = f.device.draws, clears = f.device.clears, pages = f.device.pages,
              presents = f.device.presents, textures = f.device.textures;
    EXPECT_EQ(f.Dry_Frame_Matches(), c.matches) << c.change;
    // The dry frame reached nothing of the backend.
    EXPECT_EQ(f.device.draws, draws) << c.change;
    EXPECT_EQ(f.device.clears, clears) << c.change;
    EXPECT_EQ(f.device.pages, pages) << c.change;
    EXPECT_EQ(f.device.presents, presents) << c.change;
    EXPECT_EQ(f.device.textures, textures) << c.change;
    // The frame drawn after it brings the texture in step and shows.
    f.Draw();
    // A frame that matched the dry one is presented like any other, once.
    EXPECT_EQ(f.device.presents, presents + 1) << c.change;
    // The real frame must agree with the dry verdict. It is still compared with the last frame
    // shown: had the dry frame taken that place, a changed frame would wrongly count as a repeat
    // here.
    EXPECT_EQ(f.device.Last_Frame_Repeated(), c.matches) << c.change;
  }
}

TEST(Display_Device, A_Dry_Frame_Sees_The_Page_And_Leaves_The_States_As_They_Were) {
  Digest_Frame f;
  f.Draw();
  // More drawn on the page.
  const std::uint32_t ambient = f.device.GetRenderState(D3DRENDERSTATE_AMBIENT);
  f.device.Begin_Dry_Frame();
  // Adds one pixel at (30, 30), since right and bottom are exclusive. That alone must keep the dry
  // frame from matching.
  f.Draw([&f] { f.Fill_Page(RECT{30, 30, 31, 31}, 0x00405060u); });
  // These two changes come after the frame's Flip but before the dry frame ends, so ending it has
  // to put back the ambient colour and the selected texture.
  f.device.SetRenderState(D3DRENDERSTATE_AMBIENT, 0x00123456u);
  f.device.SetTexture(0, 0);
  EXPECT_FALSE(f.device.End_Dry_Frame());
  EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_AMBIENT), ambient);
  EXPECT_EQ(f.device.GetTexture(), f.texture);
  // The page was emptied as a frame shown empties it.
  const TDisplay_Surface& page = *f.device.Surface(f.device.Page_Surface());
  // Indices count pixels, row times 1024 plus column. The first lies in the frame's own square,
  // which covers 10 to 19 each way, and the second is the extra pixel. Both must be back to the
  // undrawn marker.
  for (int at : {10 * 1024 + 10, 30 * 1024 + 30})
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(page.Memory.data())[at],
              TDisplay_Device::Page_Empty);
  // A dry frame that shows nothing never matches.
  f.device.Begin_Dry_Frame();
  // No Flip came between the two calls, so there is no finished frame to compare.
  EXPECT_FALSE(f.device.End_Dry_Frame());
  // Two dry frames have failed since the one real frame. A match now shows that neither replaced
  // the remembered frame nor left a state behind.
  EXPECT_TRUE(f.Dry_Frame_Matches());
}

}  // namespace
