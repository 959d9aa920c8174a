// The display device's state and the null backend's answers to every call.
#include "platform/Display_Device.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>

// Only the diagonal is written here. The other twelve elements keep what D3DMATRIX's own default
// construction gives them, so the result is an identity only while that type starts zeroed.
D3DMATRIX Identity_Matrix() {
  D3DMATRIX m;
  m._11 = m._22 = m._33 = m._44 = 1.0f;
  return m;
}

// The result applies a first and b second to a row vector, the Direct3D order, so world x view x
// projection is built from left to right. The bit casts compile only while D3DMATRIX is exactly
// sixteen floats.
D3DMATRIX Multiply_Matrices(const D3DMATRIX& a, const D3DMATRIX& b) {
  // The elements row by row: the placements of every piece multiply
  // matrices each step, and this loop is their inner one.
  const auto x = std::bit_cast<std::array<float, 16>>(a);
  const auto y = std::bit_cast<std::array<float, 16>>(b);
  std::array<float, 16> product{};
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      float sum = 0;
      // Row i of a against column j of b. Element _12, for example, is x[0]*y[1] + x[1]*y[5] +
      // x[2]*y[9] + x[3]*y[13].
      for (std::size_t k = 0; k < 4; ++k) sum += x[i * 4 + k] * y[k * 4 + j];
      product[i * 4 + j] = sum;
    }
  }
  return std::bit_cast<D3DMATRIX>(product);
}

namespace {

DDSURFACEDESC2 Display_Mode_Desc(std::uint32_t width, std::uint32_t height, std::uint32_t bits) {
  DDSURFACEDESC2 d;
  // The flags tell a reader which fields of the description count; a field set without its flag
  // would be ignored by DirectDraw's rules.
  d.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  d.dwWidth = width;
  d.dwHeight = height;
  d.ddpfPixelFormat.dwFlags = DDPF_RGB;
  d.ddpfPixelFormat.dwRGBBitCount = bits;
  return d;
}

DDPIXELFORMAT ZBuffer_Format(std::uint32_t depth, std::uint32_t stencil) {
  DDPIXELFORMAT f;
  f.dwFlags = DDPF_ZBUFFER;
  // The bit count covers depth and stencil together: 24 and 8 give 32.
  f.dwRGBBitCount = depth + stencil;
  f.dwStencilBitDepth = stencil;
  // Shifting a 32-bit value by 32 is undefined, so a full depth gets its mask directly. Below
  // that, 16 gives 0xFFFF and 24 gives 0xFFFFFF.
  f.dwZBitMask = depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1u;
  return f;
}

DDPIXELFORMAT Texture_Format(std::uint32_t bits, std::uint32_t a, std::uint32_t r, std::uint32_t g,
                             std::uint32_t b) {
  DDPIXELFORMAT f;
  // A zero alpha mask means the format has no alpha, and the flag has to agree with it.
  f.dwFlags = DDPF_RGB | (a ? DDPF_ALPHAPIXELS : 0);
  f.dwRGBBitCount = bits;
  f.dwRGBAlphaBitMask = a;
  f.dwRBitMask = r;
  f.dwGBitMask = g;
  f.dwBBitMask = b;
  return f;
}

}  // namespace

// Fills the public offers with defaults that can be replaced before the start, then sets the
// drawing states. The enumerating calls hand out these lists as they stand, and SetDisplayMode and
// CreateDevice check their arguments against them.
TDisplay_Device::TDisplay_Device() {
  Hardware_Caps.dwCaps2 = DDCAPS2_CANRENDERWINDOWED | DDCAPS2_PRIMARYGAMMA;
  Emulation_Caps.dwCaps2 = DDCAPS2_CANRENDERWINDOWED;
  m_gamma = Normal_Gamma_Ramp();
  Device_Info.GUID = {0x4F, 0x56, 0x58, 0x47, 0x4C, 1};
  Device_Info.Name = "OpenGL";
  Device_Info.Description = "OpenGL rendering device";
  Device_Info.Desc.dwDevCaps = D3DDEVCAPS_HWRASTERIZATION;
  Device_Info.Desc.dwAlphaCmpCaps = D3DPCMPCAPS_GREATEREQUAL;
  Device_Info.Desc.dwMaxTextureWidth = Device_Info.Desc.dwMaxTextureHeight = 4096;
  Device_Info.Desc.dwMaxActiveLights = Max_Lights;
  Desktop_Mode = Display_Mode_Desc(1280, 1024, 32);
  // Each size is offered in 16 and in 32 bits, six modes in all.
  for (auto [w, h] : {std::pair{800u, 600u}, {1024u, 768u}, {1280u, 1024u}}) {
    Full_Screen_Modes.push_back(Display_Mode_Desc(w, h, 16));
    Full_Screen_Modes.push_back(Display_Mode_Desc(w, h, 32));
  }
  ZBuffer_Formats = {ZBuffer_Format(16, 0), ZBuffer_Format(24, 8)};
  // In order: 32 bits with alpha, 32 bits without, then 16 bits as 5-6-5, 1-5-5-5 and 4-4-4-4.
  Texture_Formats = {Texture_Format(32, 0xFF000000u, 0xFF0000u, 0xFF00u, 0xFFu),
                     Texture_Format(32, 0, 0xFF0000u, 0xFF00u, 0xFFu),
                     Texture_Format(16, 0, 0xF800u, 0x7E0u, 0x1Fu),
                     Texture_Format(16, 0x8000u, 0x7C00u, 0x3E0u, 0x1Fu),
                     Texture_Format(16, 0xF000u, 0xF00u, 0xF0u, 0xFu)};
  // Slot 0 belongs to no transform kind but is filled too, because GetTransform falls back to it.
  for (auto& m : m_transforms) m = Identity_Matrix();
  // The states go straight into the arrays. SetRenderState would call Enter, which during
  // construction resolves to this class's version and not to a derived backend's. States not named
  // here stay 0.
  m_render_states[D3DRENDERSTATE_ZENABLE] = 1;
  m_render_states[D3DRENDERSTATE_ZWRITEENABLE] = 1;
  m_render_states[D3DRENDERSTATE_ZFUNC] = D3DCMP_LESSEQUAL;
  m_render_states[D3DRENDERSTATE_ALPHAFUNC] = D3DCMP_ALWAYS;
  // One times the source plus zero times the destination: drawing replaces what lies below until a
  // caller changes the factors.
  m_render_states[D3DRENDERSTATE_SRCBLEND] = D3DBLEND_ONE;
  m_render_states[D3DRENDERSTATE_DESTBLEND] = D3DBLEND_ZERO;
  m_render_states[D3DRENDERSTATE_CULLMODE] = D3DCULL_CCW;
  m_render_states[D3DRENDERSTATE_FILLMODE] = D3DFILL_SOLID;
  m_render_states[D3DRENDERSTATE_SHADEMODE] = D3DSHADE_GOURAUD;
  m_render_states[D3DRENDERSTATE_LIGHTING] = 1;
  m_stage_states[D3DTSS_COLOROP] = D3DTOP_MODULATE;
  m_stage_states[D3DTSS_ADDRESSU] = D3DTADDRESS_WRAP;
  m_stage_states[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
}

TDisplay_Device::~TDisplay_Device() = default;

// Accepts every call. An override that returns an error makes most callers stop before they change
// any state; the two Release calls that enter ignore the answer, so a release cannot be refused.
HRESULT TDisplay_Device::Enter(const char*) {
  return DD_OK;
}

// ---- DirectDraw ----

std::vector<TDisplay_Driver_Record> TDisplay_Device::DirectDrawEnumerateEx(std::uint32_t) {
  // A refusal can't be told from a machine without drivers: both give an empty list.
  if (!Succeeded(Enter("DirectDrawEnumerateEx"))) return {};
  TDisplay_Driver_Record primary;
  primary.Name = "display";
  primary.Description = "Primary display driver";
  return {primary};
}

HRESULT TDisplay_Device::DirectDrawCreateEx(const TDisplay_GUID* guid) {
  if (HRESULT r = Enter("DirectDrawCreateEx"); !Succeeded(r)) return r;
  // Only the primary driver exists, and it is asked for with a null GUID; the record listed above
  // has Has_GUID false to match.
  if (guid) return DDERR_NODIRECTDRAWHW;
  m_directdraw = true;
  return DD_OK;
}

void TDisplay_Device::ReleaseDirectDraw() {
  Enter("IDirectDraw7::Release");
  m_directdraw = false;
  // The Direct3D interface was queried from DirectDraw, so it goes with it, and CreateDevice
  // refuses until both have been obtained again.
  m_direct3d = false;
}

HRESULT TDisplay_Device::GetCaps(DDCAPS& hardware, DDCAPS& emulation) {
  if (HRESULT r = Enter("IDirectDraw7::GetCaps"); !Succeeded(r)) return r;
  hardware = Hardware_Caps;
  emulation = Emulation_Caps;
  return DD_OK;
}

HRESULT TDisplay_Device::SetCooperativeLevel(std::uint32_t flags) {
  if (HRESULT r = Enter("IDirectDraw7::SetCooperativeLevel"); !Succeeded(r)) return r;
  // The flags are stored unchecked. SetDisplayMode later looks for DDSCL_EXCLUSIVE in them, so
  // this call has to come first.
  m_coop_level = flags;
  return DD_OK;
}

HRESULT TDisplay_Device::GetDisplayMode(DDSURFACEDESC2& mode) {
  if (HRESULT r = Enter("IDirectDraw7::GetDisplayMode"); !Succeeded(r)) return r;
  mode = Desktop_Mode;
  return DD_OK;
}

HRESULT TDisplay_Device::EnumDisplayModes(std::vector<DDSURFACEDESC2>& modes) {
  if (HRESULT r = Enter("IDirectDraw7::EnumDisplayModes"); !Succeeded(r)) return r;
  modes = Full_Screen_Modes;
  return DD_OK;
}

// Every check and the backend's own switch come before the first write to a member, so a refused
// mode leaves the client size and the saved window size as they were.
HRESULT TDisplay_Device::SetDisplayMode(std::uint32_t width, std::uint32_t height,
                                        std::uint32_t bits) {
  if (HRESULT r = Enter("IDirectDraw7::SetDisplayMode"); !Succeeded(r)) return r;
  if (!(m_coop_level & DDSCL_EXCLUSIVE)) return DDERR_NOEXCLUSIVEMODE;
  bool known = false;
  for (const auto& m : Full_Screen_Modes)
    known |= m.dwWidth == width && m.dwHeight == height && m.ddpfPixelFormat.dwRGBBitCount == bits;
  // Width, height and bit depth must all match one entry of Full_Screen_Modes: with the default
  // list 800 x 600 passes at 16 or 32 bits but not at 24.
  if (!known) return DDERR_INVALIDMODE;
  if (HRESULT r = Backend_Set_Display_Mode(width, height, true); !Succeeded(r)) return r;
  // The window's own size comes back with the desktop's mode; meanwhile the
  // client area is the mode's, so the frame and the page are drawn at it.
  if (!m_mode_set) {
    // Saved only on the way out of the windowed state. From a 1024 x 768 window, setting 800 x 600
    // and then 1280 x 1024 still keeps 1024 x 768 to go back to; saving each time would keep 800 x
    // 600.
    m_windowed_width = Client_Width;
    m_windowed_height = Client_Height;
  }
  m_mode_set = true;
  m_mode_width = Client_Width = width;
  m_mode_height = Client_Height = height;
  return DD_OK;
}

HRESULT TDisplay_Device::RestoreDisplayMode() {
  if (HRESULT r = Enter("IDirectDraw7::RestoreDisplayMode"); !Succeeded(r)) return r;
  // Without a mode set there is no saved size (it starts as 0 x 0), so the call succeeds and
  // leaves the client area alone.
  if (m_mode_set) {
    Client_Width = m_windowed_width;
    Client_Height = m_windowed_height;
    Backend_Set_Display_Mode(Client_Width, Client_Height, false);
  }
  m_mode_set = false;
  return DD_OK;
}

HRESULT TDisplay_Device::RestoreAllSurfaces() {
  if (HRESULT r = Enter("IDirectDraw7::RestoreAllSurfaces"); !Succeeded(r)) return r;
  // Surfaces that were not lost keep their pixels and the restore count stays, so callers may call
  // this freely.
  if (!m_surfaces_lost) return DD_OK;
  m_surfaces_lost = false;
  ++m_restore_count;
  for (TDisplay_Surface& s : m_surfaces) {
    // A zero pitch marks a surface without pixels, such as a z-buffer; one that already has memory
    // is left as it is.
    if (!s.Used || s.Pitch == 0 || !s.Memory.empty()) continue;
    // The cast widens the product before it is taken, so that pitch times height is not cut to 32
    // bits where size_t is wider.
    s.Memory.assign(std::size_t(s.Pitch) * s.Height, 0);
    // The device texture was emptied with the loss; the mark has it brought in step before its
    // next use.
    if (s.Texture) s.Texture_Stale = true;
  }
  // The new memory is all zero, which is not Page_Empty. With the page still counted as clean, a
  // clear could stop at the drawn area and leave those zeros standing as drawn black pixels.
  m_page_clean = false;
  Clear_Page(RECT{0, 0, INT32_MAX, INT32_MAX});
  return DD_OK;
}

// ---- Direct3D ----

HRESULT TDisplay_Device::QueryDirect3D() {
  if (HRESULT r = Enter("IDirectDraw7::QueryInterface(IDirect3D7)"); !Succeeded(r)) return r;
  // The order is fixed: DirectDrawCreateEx, then this, then CreateDevice, each refusing without
  // the one before.
  if (!m_directdraw) return E_FAIL_CODE;
  m_direct3d = true;
  return D3D_OK;
}

HRESULT TDisplay_Device::EnumDevices(std::vector<TDisplay_Device_Record>& devices) {
  if (HRESULT r = Enter("IDirect3D7::EnumDevices"); !Succeeded(r)) return r;
  devices = {Device_Info};
  return D3D_OK;
}

HRESULT TDisplay_Device::EnumZBufferFormats(const TDisplay_GUID&,
                                            std::vector<DDPIXELFORMAT>& formats) {
  if (HRESULT r = Enter("IDirect3D7::EnumZBufferFormats"); !Succeeded(r)) return r;
  formats = ZBuffer_Formats;
  return D3D_OK;
}

HRESULT TDisplay_Device::EnumTextureFormats(std::vector<DDPIXELFORMAT>& formats) {
  if (HRESULT r = Enter("IDirect3DDevice7::EnumTextureFormats"); !Succeeded(r)) return r;
  formats = Texture_Formats;
  return D3D_OK;
}

HRESULT TDisplay_Device::CreateDevice(const TDisplay_GUID& device, int render_target) {
  if (HRESULT r = Enter("IDirect3D7::CreateDevice"); !Succeeded(r)) return r;
  // The GUID must be the one EnumDevices handed out. Valid_Surface also guards the index below,
  // since surface n lives in slot n - 1.
  if (!m_direct3d || device != Device_Info.GUID || !Valid_Surface(render_target))
    return D3DERR_INVALID_DEVICE;
  if (HRESULT r = Backend_Create_Device(); !Succeeded(r)) return r;
  m_device = true;
  m_page = render_target;
  // The target may hold any pixels from earlier use, so nothing is assumed clean and the whole
  // surface is emptied to start as a blank page.
  m_page_drawn = false;
  m_page_clean = false;
  const TDisplay_Surface& page = m_surfaces[render_target - 1];
  Clear_Page(
      RECT{0, 0, static_cast<std::int32_t>(page.Width), static_cast<std::int32_t>(page.Height)});
  return D3D_OK;
}

void TDisplay_Device::ReleaseDevice() {
  // A second release returns here and never reaches the backend.
  if (!m_device) return;
  Enter("IDirect3DDevice7::Release");
  Backend_Release_Device();
  m_device = false;
  m_page = 0;
  m_page_drawn = false;
  m_page_clean = false;
  // A scene left open would make BeginScene refuse on the next device.
  m_in_scene = false;
}

HRESULT TDisplay_Device::SetViewport(const D3DVIEWPORT7& viewport) {
  if (HRESULT r = Enter("IDirect3DDevice7::SetViewport"); !Succeeded(r)) return r;
  if (!m_device) return D3DERR_VIEWPORTHASNODEVICE;
  // Equal depth limits are allowed; 0.5 to 0.25 is refused, as is anything outside 0 to 1. The
  // size is not compared with the render target's.
  if (viewport.dwWidth == 0 || viewport.dwHeight == 0 || viewport.dvMinZ < 0 ||
      viewport.dvMaxZ > 1 || viewport.dvMinZ > viewport.dvMaxZ)
    return E_INVALIDARG;
  m_viewport = viewport;
  // Tells the frame digest that its stored digest of the states is out of date. A setter that left
  // this out could let a changed frame pass for a repeat of the last one shown.
  m_states_changed = true;
  return D3D_OK;
}

HRESULT TDisplay_Device::SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) {
  if (HRESULT r = Enter("IDirect3DDevice7::SetRenderState"); !Succeeded(r)) return r;
  if (state >= D3DRENDERSTATE_COUNT) return E_INVALIDARG;
  // Only the two blend factors have their values checked; for other states any value is stored.
  // Zero is no valid factor, as D3DBLEND_ZERO is 1.
  if ((state == D3DRENDERSTATE_SRCBLEND || state == D3DRENDERSTATE_DESTBLEND) &&
      (value < D3DBLEND_ZERO || value > D3DBLEND_BOTHINVSRCALPHA))
    return E_INVALIDARG;
  m_render_states[state] = value;
  m_states_changed = true;
  return D3D_OK;
}

std::uint32_t TDisplay_Device::GetRenderState(D3DRENDERSTATETYPE state) const {
  return state < D3DRENDERSTATE_COUNT ? m_render_states[state] : 0;
}

// Leaves m_states_changed alone because the stored digest covers the states other than transforms.
HRESULT TDisplay_Device::SetTransform(D3DTRANSFORMSTATETYPE kind, const D3DMATRIX& matrix) {
  if (kind < D3DTRANSFORMSTATE_WORLD || kind > D3DTRANSFORMSTATE_PROJECTION) return E_INVALIDARG;
  m_transforms[kind] = matrix;
  return D3D_OK;
}

const D3DMATRIX& TDisplay_Device::GetTransform(D3DTRANSFORMSTATETYPE kind) const {
  // An unknown kind reads slot 0, which SetTransform never writes. The result is a reference, so
  // it shows later changes to that transform.
  return m_transforms[kind <= D3DTRANSFORMSTATE_PROJECTION ? static_cast<std::size_t>(kind) : 0];
}

HRESULT TDisplay_Device::SetMaterial(const D3DMATERIAL7& material) {
  if (HRESULT r = Enter("IDirect3DDevice7::SetMaterial"); !Succeeded(r)) return r;
  m_material = material;
  m_states_changed = true;
  return D3D_OK;
}

HRESULT TDisplay_Device::SetLight(int index, const D3DLIGHT7& light) {
  if (HRESULT r = Enter("IDirect3DDevice7::SetLight"); !Succeeded(r)) return r;
  if (index < 0 || index >= Max_Lights) return E_INVALIDARG;
  // The type numbering starts at 1, so a light left zeroed is refused. Setting a light does not
  // switch it on; LightEnable does.
  if (light.dltType < D3DLIGHT_POINT || light.dltType > D3DLIGHT_DIRECTIONAL) return E_INVALIDARG;
  m_lights[index] = light;
  m_states_changed = true;
  return D3D_OK;
}

HRESULT TDisplay_Device::LightEnable(int index, bool on) {
  if (HRESULT r = Enter("IDirect3DDevice7::LightEnable"); !Succeeded(r)) return r;
  if (index < 0 || index >= Max_Lights) return E_INVALIDARG;
  m_light_on[index] = on;
  m_states_changed = true;
  return D3D_OK;
}

const D3DLIGHT7& TDisplay_Device::GetLight(int index) const {
  // A bad index gives light 0 and no error, so a caller who needs to know must check the index
  // first.
  return m_lights[index >= 0 && index < Max_Lights ? index : 0];
}

bool TDisplay_Device::GetLightEnable(int index) const {
  return index >= 0 && index < Max_Lights && m_light_on[index];
}

HRESULT TDisplay_Device::SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE state,
                                              std::uint32_t value) {
  // Just one texture stage exists.
  if (stage != 0 || state >= m_stage_states.size()) return E_INVALIDARG;
  // D3DTSS_ADDRESS is shorthand for both directions. It is also stored under its own name below,
  // so after a later change to ADDRESSU alone, reading ADDRESS still gives the earlier shared
  // value.
  if (state == D3DTSS_ADDRESS) {
    m_stage_states[D3DTSS_ADDRESSU] = m_stage_states[D3DTSS_ADDRESSV] = value;
  }
  m_stage_states[state] = value;
  m_states_changed = true;
  return D3D_OK;
}

std::uint32_t TDisplay_Device::GetTextureStageState(D3DTEXTURESTAGESTATETYPE state) const {
  return state < m_stage_states.size() ? m_stage_states[state] : 0;
}

// The count is of vertices, or of indices for an indexed draw. A list must divide evenly: 7 fails
// for triangles, 6 makes two. A strip or fan needs 3 to start, and 5 make three triangles. Zero
// passes for each type handled here, and the draw calls then return early.
HRESULT TDisplay_Device::Check_Primitive(D3DPRIMITIVETYPE type, std::uint32_t format,
                                         std::uint32_t count) const {
  if (!m_device) return D3DERR_INVALID_DEVICE;
  if (format != D3DFVF_VERTEX && format != D3DFVF_LVERTEX) return E_INVALIDARG;
  switch (type) {
    case D3DPT_LINELIST:
      return count % 2 == 0 ? D3D_OK : E_INVALIDARG;
    case D3DPT_TRIANGLELIST:
      return count % 3 == 0 ? D3D_OK : E_INVALIDARG;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
      return count == 0 || count >= 3 ? D3D_OK : E_INVALIDARG;
  }
  return E_INVALIDARG;
}

HRESULT TDisplay_Device::DrawPrimitive(D3DPRIMITIVETYPE type, std::uint32_t format,
                                       const void* vertices, std::uint32_t vertex_count) {
  if (HRESULT r = Check_Primitive(type, format, vertex_count); !Succeeded(r)) return r;
  if (vertex_count > 0 && !vertices) return E_INVALIDARG;
  if (vertex_count == 0) return D3D_OK;
  // Has to come before the backend draw, which would otherwise use a device texture older than the
  // surface's pixels.
  Bring_Texture_In_Step(m_texture_surface);
  Digest_Draw(type, format, vertices, vertex_count, nullptr, 0);
  // A dry frame goes through the same digest as a real one, so the two can be compared, but stops
  // short of the backend.
  if (!m_dry) Backend_Draw(type, format, vertices, vertex_count, nullptr, 0);
  return D3D_OK;
}

HRESULT TDisplay_Device::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, std::uint32_t format,
                                              const void* vertices, std::uint32_t vertex_count,
                                              const std::uint16_t* indices,
                                              std::uint32_t index_count) {
  if (HRESULT r = Check_Primitive(type, format, index_count); !Succeeded(r)) return r;
  if (index_count == 0) return D3D_OK;
  if (!vertices || !indices) return E_INVALIDARG;
  // The indices reach into the vertex array, so with 4 vertices only 0 to 3 will do. One bad index
  // refuses the whole draw before anything is digested.
  for (std::uint32_t i = 0; i < index_count; ++i)
    if (indices[i] >= vertex_count) return E_INVALIDARG;
  if (HRESULT r = Enter("IDirect3DDevice7::DrawIndexedPrimitive"); !Succeeded(r)) return r;
  Bring_Texture_In_Step(m_texture_surface);
  Digest_Draw(type, format, vertices, vertex_count, indices, index_count);
  if (!m_dry) Backend_Draw(type, format, vertices, vertex_count, indices, index_count);
  return D3D_OK;
}

// Tests each sphere against the six planes of the view volume, brought back into model space so
// that neither centres nor radii need transforming. A result without intersection bits doesn't
// prove the sphere visible: near a corner it can lie outside the volume yet not wholly beyond any
// single plane.
HRESULT TDisplay_Device::ComputeSphereVisibility(const D3DVECTOR* centres, const float* radii,
                                                 int count, std::uint32_t* results) {
  if (count < 0 || (count > 0 && (!centres || !radii || !results))) return E_INVALIDARG;
  const D3DMATRIX m = Multiply_Matrices(Multiply_Matrices(m_transforms[D3DTRANSFORMSTATE_WORLD],
                                                          m_transforms[D3DTRANSFORMSTATE_VIEW]),
                                        m_transforms[D3DTRANSFORMSTATE_PROJECTION]);
  // Each plane from the columns of the combined matrix: inside when
  // a x + b y + c z + d >= 0 in model space.
  const auto column = [&](int c) {
    // With row vectors, a point times column c gives clip coordinate c: 1 to 3 are x, y and z, and
    // 4 is w.
    return std::array<double, 4>{m.At(1, c), m.At(2, c), m.At(3, c), m.At(4, c)};
  };
  const auto c1 = column(1), c2 = column(2), c3 = column(3), c4 = column(4);
  std::array<std::array<double, 4>, 6> planes;
  for (int k = 0; k < 4; ++k) {
    planes[0][k] = c4[k] + c1[k];  // left
    planes[1][k] = c4[k] - c1[k];  // right
    planes[2][k] = c4[k] - c2[k];  // top
    planes[3][k] = c4[k] + c2[k];  // bottom
    // Direct3D's depth runs from 0 to w, not from -w, so the front plane is the z column alone.
    planes[4][k] = c3[k];          // front
    planes[5][k] = c4[k] - c3[k];  // back
  }
  for (int i = 0; i < count; ++i) {
    std::uint32_t bits = 0;
    for (int p = 0; p < 6; ++p) {
      const auto& pl = planes[p];
      // The length of the plane's normal, without its offset. Dividing by it gives a distance in
      // model units, which can be compared with the radius.
      const double length = std::sqrt(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2]);
      // A plane without a direction can't be measured against and would divide by zero; it sets no
      // bits.
      if (length <= 0) continue;
      const double distance =
          (pl[0] * centres[i].x + pl[1] * centres[i].y + pl[2] * centres[i].z + pl[3]) / length;
      // The planes are stored in the order of the flag bits, so the shift picks the right one.
      // With identity matrices the left plane is x + 1 >= 0: a sphere at x = -1.5 with radius 0.25
      // has distance -0.5 and gets both left bits, while one at x = -1 has distance 0 and gets
      // only the union bit.
      if (distance < radii[i]) bits |= D3DSTATUS_CLIPUNIONLEFT << p;
      if (distance < -radii[i]) bits |= D3DSTATUS_CLIPINTERSECTIONLEFT << p;
    }
    results[i] = bits;
  }
  return D3D_OK;
}

HRESULT TDisplay_Device::Clear(const std::vector<D3DRECT>& rects, std::uint32_t flags,
                               D3DCOLOR colour, float z, std::uint32_t) {
  if (HRESULT r = Enter("IDirect3DDevice7::Clear"); !Succeeded(r)) return r;
  if (!m_device) return D3DERR_INVALID_DEVICE;
  if (m_surfaces_lost) return DDERR_SURFACELOST;
  // The number of rectangles goes into the digest ahead of their bytes, so an empty list, which
  // means the whole target, is recorded as such.
  const std::uint32_t head[3] = {flags, colour, static_cast<std::uint32_t>(rects.size())};
  Digest_Bytes(head, sizeof head);
  Digest_Value(z);
  Digest_Bytes(rects.data(), rects.size() * sizeof(D3DRECT));
  Digest_States();
  Capture_Clear(rects, flags, colour, z);
  if (!m_dry) Backend_Clear(rects, flags, colour, z);
  // Clearing the target also wipes the 2-D page over the cleared area; clearing depth alone leaves
  // the page's drawing in place.
  if (flags & D3DCLEAR_TARGET) {
    for (const D3DRECT& r : rects) Clear_Page(RECT{r.x1, r.y1, r.x2, r.y2});
    if (rects.empty()) Clear_Page(RECT{0, 0, INT32_MAX, INT32_MAX});
  }
  return D3D_OK;
}

HRESULT TDisplay_Device::BeginScene() {
  // Scenes do not nest: a second begin is refused before the page is composed again.
  if (!m_device || m_in_scene) return D3DERR_INVALID_DEVICE;
  // What 2-D drawing put on the page so far lies under the scene.
  Composite_Page();
  m_in_scene = true;
  return D3D_OK;
}

HRESULT TDisplay_Device::EndScene() {
  if (!m_in_scene) return D3DERR_INVALID_DEVICE;
  m_in_scene = false;
  return D3D_OK;
}

bool TDisplay_Device::Read_Frame(std::vector<std::uint32_t>& argb, int& width, int& height) {
  // The outputs are emptied even though the answer is false, so a caller reusing its buffer
  // doesn't keep an older picture.
  argb.clear();
  width = height = 0;
  return false;
}

// ---- DirectInput ----

HRESULT TDisplay_Device::DirectInputCreateEx() {
  if (HRESULT r = Enter("DirectInputCreateEx"); !Succeeded(r)) return r;
  m_directinput = true;
  return DD_OK;
}

HRESULT TDisplay_Device::CreateInputDevice(TDisplay_Input_Kind kind) {
  if (HRESULT r = Enter("IDirectInput7::CreateDevice"); !Succeeded(r)) return r;
  if (!m_directinput) return DIERR_DEVICENOTREG;
  // The kind's number is its slot, so the enum values must stay 0 to 2.
  m_input_held[static_cast<int>(kind)] = true;
  return DD_OK;
}

HRESULT TDisplay_Device::SetInputCooperativeLevel(TDisplay_Input_Kind kind, std::uint32_t) {
  if (HRESULT r = Enter("IDirectInputDevice7::SetCooperativeLevel"); !Succeeded(r)) return r;
  return Input_Device_Held(kind) ? DD_OK : DIERR_NOTACQUIRED;
}

HRESULT TDisplay_Device::SetInputDataFormat(TDisplay_Input_Kind kind, std::uint32_t) {
  if (HRESULT r = Enter("IDirectInputDevice7::SetDataFormat"); !Succeeded(r)) return r;
  return Input_Device_Held(kind) ? DD_OK : DIERR_NOTACQUIRED;
}

HRESULT TDisplay_Device::AcquireInputDevice(TDisplay_Input_Kind kind) {
  if (HRESULT r = Enter("IDirectInputDevice7::Acquire"); !Succeeded(r)) return r;
  // Acquiring changes no state: a device counts as held from CreateInputDevice until
  // ReleaseInputDevice, and the state reads ask only for that.
  return Input_Device_Held(kind) ? DD_OK : DIERR_NOTACQUIRED;
}

void TDisplay_Device::ReleaseInputDevice(TDisplay_Input_Kind kind) {
  m_input_held[static_cast<int>(kind)] = false;
}

bool TDisplay_Device::Input_Device_Held(TDisplay_Input_Kind kind) const {
  return m_input_held[static_cast<int>(kind)];
}

// The backend refreshes the shared input members, then the caller gets a copy. When the keyboard
// isn't held, neither the backend nor the caller's array is touched. The mouse and joystick reads
// work the same way.
HRESULT TDisplay_Device::GetKeyboardState(std::array<std::uint8_t, 256>& keys) {
  if (!Input_Device_Held(TDisplay_Input_Kind::Keyboard)) return DIERR_NOTACQUIRED;
  Backend_Read_Input();
  keys = m_keys;
  return DD_OK;
}

HRESULT TDisplay_Device::GetMouseState(TDisplay_Mouse_State& mouse) {
  if (!Input_Device_Held(TDisplay_Input_Kind::Mouse)) return DIERR_NOTACQUIRED;
  Backend_Read_Input();
  mouse = m_mouse;
  return DD_OK;
}

HRESULT TDisplay_Device::GetJoystickState(TDisplay_Joystick_State& joystick) {
  if (!Input_Device_Held(TDisplay_Input_Kind::Joystick)) return DIERR_NOTACQUIRED;
  Backend_Read_Input();
  joystick = m_joystick;
  return DD_OK;
}

HRESULT TDisplay_Device::DirectSoundCreate() {
  if (HRESULT r = Enter("DirectSoundCreate"); !Succeeded(r)) return r;
  m_directsound = true;
  return DD_OK;
}
