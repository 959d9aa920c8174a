// TXDirectDrawBasicSurface: start on a device surface, the format's
// conversions, fills, clipped and stretched blits, colour key, clipper,
// drawing context and pixel writers.
#include "media/XDX_Surfaces.h"

#include <algorithm>
#include <cstdio>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

// Wraps one device surface and turns colours and coordinates into device calls. Start reads the
// surface's description and picks a pixel layout from its depth and masks, and the conversions and
// pixel writers depend on that layout. Blits and locks are repeated while the device is still
// drawing. Direct pixel access runs in the order LockSurface, PutPixelLocked, UnlockSurface, with
// PutPixel doing all three for one point. Stop and the destructor give back the drawing context
// first, then the surface if it is owned, then the palette.
struct XDX_Surf_Layout_Row {
  TXPixel_Layout Layout;
  std::uint32_t Bits, Red, Green, Blue;
};

// The layouts in the order they are tried (the palette one is tested apart).
constexpr XDX_Surf_Layout_Row XDX_Surf_Layouts[] = {
    {TXPixel_Layout::RGB332, 8, 0xE0, 0x1C, 0x03},
    {TXPixel_Layout::RGB565, 16, 0xF800, 0x07E0, 0x001F},
    {TXPixel_Layout::BGR565, 16, 0x001F, 0x07E0, 0xF800},
    {TXPixel_Layout::RGB555, 16, 0x7C00, 0x03E0, 0x001F},
    {TXPixel_Layout::RGB24, 24, 0xFF0000, 0x00FF00, 0x0000FF},
    {TXPixel_Layout::BGR24, 24, 0x0000FF, 0x00FF00, 0xFF0000},
    {TXPixel_Layout::RGB32, 32, 0xFF0000, 0x00FF00, 0x0000FF},
    {TXPixel_Layout::BGR32, 32, 0x0000FF, 0x00FF00, 0xFF0000},
};

TXPixel_Layout XDX_Surf_Choose_Layout(const DDPIXELFORMAT& f) {
  // A palette surface must have exactly these two flags and no colour masks.
  if (f.dwFlags == (DDPF_RGB | DDPF_PALETTEINDEXED8) && f.dwRGBBitCount == 8 && f.dwRBitMask == 0 &&
      f.dwGBitMask == 0 && f.dwBBitMask == 0)
    return TXPixel_Layout::Palette8;
  // Alpha is not compared, so a 32-bit format with an alpha mask still becomes RGB32 or BGR32.
  for (const XDX_Surf_Layout_Row& row : XDX_Surf_Layouts)
    if (f.dwRGBBitCount == row.Bits && f.dwRBitMask == row.Red && f.dwGBitMask == row.Green &&
        f.dwBBitMask == row.Blue)
      return row.Layout;
  // With None the conversions give 0 and PutPixel refuses to write.
  return TXPixel_Layout::None;
}

std::string XDX_Surf_Number_Line(const char* name, std::uint64_t value) {
  return std::string(name) + std::to_string(value);
}

}  // namespace

// The context goes first, while the surface it belongs to still exists. After Stop, m_active is
// false and m_palette is 0, so nothing is released twice.
TXDirectDrawBasicSurface::~TXDirectDrawBasicSurface() {
  ReleaseHandle();
  if (m_active && m_owns && Device()) Device()->ReleaseSurface(m_surface);
  if (m_palette && Device()) Device()->ReleasePalette(m_palette);
}

// Null until the first Start. Stop keeps m_directx, so the device can still be reached afterwards.
TDisplay_Device* TXDirectDrawBasicSurface::Device() const {
  return m_directx ? &m_directx->Device() : nullptr;
}

void TXDirectDrawBasicSurface::Start(TXDirectX& directx, int surface, bool owns) {
  m_directx = &directx;
  directx.Log("TDirectDrawBasicSurface.Start - Start");
  // An active surface keeps its present device surface and ownership; Stop must come before it can
  // be started on another.
  if (m_active) return;
  m_active = true;
  m_surface = surface;
  m_owns = owns;
  DDSURFACEDESC2 desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  // On failure the description is replaced by a fresh one, so no partly filled values are used.
  if (!Succeeded(directx.Device().GetSurfaceDesc(surface, desc))) desc = DDSURFACEDESC2{};
  directx.Log("GetSurfaceDesc");
  Log_Description(desc);
  m_width = desc.dwWidth;
  m_height = desc.dwHeight;
  m_bits = desc.ddpfPixelFormat.dwRGBBitCount;
  m_red_mask = desc.ddpfPixelFormat.dwRBitMask;
  m_green_mask = desc.ddpfPixelFormat.dwGBitMask;
  m_blue_mask = desc.ddpfPixelFormat.dwBBitMask;
  m_alpha_mask = desc.ddpfPixelFormat.dwRGBAlphaBitMask;
  m_has_alpha = false;
  m_layout = XDX_Surf_Choose_Layout(desc.ddpfPixelFormat);
  directx.Log("TDirectDrawBasicSurface.Start - End");
}

void TXDirectDrawBasicSurface::Log_Description(const DDSURFACEDESC2& desc) {
  // The lines are built just for full logging.
  if (m_directx->LogType != dxlogAll) return;
  const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
  const std::pair<const char*, std::uint64_t> lines[] = {
      {"  SurfaceDesc.dwWidth - ", desc.dwWidth},
      {"  SurfaceDesc.dwHeight - ", desc.dwHeight},
      {"  SurfaceDesc.ddpfPixelFormat.dwRGBBitCount - ", f.dwRGBBitCount},
      {"  HasAlpha - ", (f.dwFlags & DDPF_ALPHAPIXELS) ? 1u : 0u},
      {"  SurfaceDesc.ddpfPixelFormat.dwFlags - ", f.dwFlags},
      {"  SurfaceDesc.ddpfPixelFormat.dwRBitMask - ", f.dwRBitMask},
      {"  SurfaceDesc.ddpfPixelFormat.dwGBitMask - ", f.dwGBitMask},
      {"  SurfaceDesc.ddpfPixelFormat.dwBBitMask - ", f.dwBBitMask},
      {"  SurfaceDesc.ddpfPixelFormat.dwRGBAlphaBitMask - ", f.dwRGBAlphaBitMask},
  };
  for (const auto& [name, value] : lines) m_directx->WriteLog(XDX_Surf_Number_Line(name, value));
}

void TXDirectDrawBasicSurface::Stop() {
  if (!m_active) return;
  // Must come before m_active is cleared, because ReleaseHandle does nothing on an inactive
  // surface.
  ReleaseHandle();
  m_active = false;
  if (m_owns) Device()->ReleaseSurface(m_surface);
  if (m_palette) Device()->ReleasePalette(m_palette);
  // The zeroed ids keep the destructor from releasing them again.
  m_palette = 0;
  m_surface = 0;
  m_owns = false;
  m_directx->Log("TDirectDrawBasicSurface.Stopped");
}

// ---- The drawing context ----

void TXDirectDrawBasicSurface::CreateHandle() {
  // One context is held at a time, and a repeated call keeps it. If GetDC fails, m_dc_held stays
  // false and Canvas_Pixels gives nullptr.
  if (!m_active || m_dc_held) return;
  m_dc_held = Succeeded(Device()->GetDC(m_surface));
  if (m_dc_held) Take_Handle(*Device(), m_surface);
}

void TXDirectDrawBasicSurface::ReleaseHandle() {
  if (!m_active || !m_dc_held) return;
  // Asked while the handle is still held, then passed to ReleaseDC after the handle has been let
  // go.
  const bool drew = Handle_Drew();
  Handle_Released();
  Device()->ReleaseDC(m_surface, drew);
  m_dc_held = false;
}

TDisplay_Surface* TXDirectDrawBasicSurface::Canvas_Pixels() const {
  return m_active && m_dc_held ? Device()->DC_Surface(m_surface) : nullptr;
}

// ---- Conversions ----

std::uint32_t TXDirectDrawBasicSurface::RGBToPixel(std::uint8_t red, std::uint8_t green,
                                                   std::uint8_t blue) const {
  // Each channel loses its low bits and is shifted into its place. In RGB565, red 255, green 128
  // and blue 64 give 0xF800 | 0x0400 | 0x0008 = 0xFC08.
  const std::uint32_t r = red, g = green, b = blue;
  switch (m_layout) {
    case TXPixel_Layout::Palette8:
      // On a palette surface the red value itself is the palette index; green and blue are
      // ignored.
      return r;
    case TXPixel_Layout::RGB332:
      return (r & 0xE0) | ((g >> 5) << 2) | (b >> 6);
    case TXPixel_Layout::RGB565:
      return ((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3);
    case TXPixel_Layout::BGR565:
      return (r >> 3) | ((g & 0xFC) << 3) | ((b & 0xF8) << 8);
    case TXPixel_Layout::RGB555:
      return ((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3);
    case TXPixel_Layout::RGB24:
    case TXPixel_Layout::RGB32:
      return (r << 16) | (g << 8) | b;
    case TXPixel_Layout::BGR24:
    case TXPixel_Layout::BGR32:
      return r | (g << 8) | (b << 16);
    case TXPixel_Layout::None:
      break;
  }
  return 0;
}

std::uint32_t TXDirectDrawBasicSurface::ColorToPixel(std::uint32_t colour) const {
  // The colour has red in its low byte, as these two layouts do, so just the top byte is dropped.
  // For RGB32, pure red 0x0000FF has to become 0xFF0000 and takes the longer way.
  if (m_layout == TXPixel_Layout::BGR24 || m_layout == TXPixel_Layout::BGR32)
    return colour & 0xFFFFFF;
  return RGBToPixel(static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                    static_cast<std::uint8_t>(colour >> 16));
}

// ---- Fills and blits ----

void TXDirectDrawBasicSurface::FillColor(std::uint32_t value) {
  // The value is a pixel in the surface's own format and is not converted; a colour must go
  // through ColorToPixel first.
  FillRectColor(RECT{0, 0, static_cast<std::int32_t>(m_width), static_cast<std::int32_t>(m_height)},
                value);
}

void TXDirectDrawBasicSurface::FillRectColor(const RECT& rect, std::uint32_t value) {
  if (!m_active) return;
  DDBLTFX fx;
  fx.dwSize = 100;
  fx.dwFillColor = value;
  while (!NotStillDrawing(Device()->Blt(m_surface, &rect, 0, nullptr, DDBLT_COLORFILL, &fx))) {
  }
}

HRESULT TXDirectDrawBasicSurface::Draw(int x, int y, const TXDirectDrawBasicSurface& source) {
  // The rectangle has this surface's size and not the source's; DrawRect cuts it down to what the
  // source holds.
  return DrawRect(
      x, y, source,
      RECT{0, 0, static_cast<std::int32_t>(m_width), static_cast<std::int32_t>(m_height)});
}

HRESULT TXDirectDrawBasicSurface::DrawRect(int x, int y, const TXDirectDrawBasicSurface& source,
                                           RECT source_rect) {
  if (!m_active) return DD_OK;
  // The sums are done in 64 bits, so extreme positions do not overflow before they are clipped.
  std::int64_t dx = x, dy = y;
  std::int64_t left = source_rect.left, top = source_rect.top;
  std::int64_t right = source_rect.right, bottom = source_rect.bottom;
  // BltFast takes an unsigned position, so the part left of the surface is cut from the source: x
  // = -10 with columns 0 to 64 draws columns 10 to 64 at 0.
  if (dx < 0) {
    left -= dx;
    if (left >= right) return DD_OK;
    dx = 0;
  }
  if (dy < 0) {
    top -= dy;
    if (top >= bottom) return DD_OK;
    dy = 0;
  }
  // A source rectangle that starts before the picture moves the target instead: left -5 at x = 20
  // becomes left 0 at x = 25.
  if (left < 0) {
    dx -= left;
    left = 0;
  }
  if (top < 0) {
    dy -= top;
    top = 0;
  }
  right = std::min<std::int64_t>(right, source.Width());
  bottom = std::min<std::int64_t>(bottom, source.Height());
  // Cuts what would pass the right edge: 64 columns at x = 600 on a width of 640 are 24 too many,
  // so 40 remain.
  if (const std::int64_t over = dx + (right - left) - m_width; over > 0) right -= over;
  if (const std::int64_t over = dy + (bottom - top) - m_height; over > 0) bottom -= over;
  // Nothing visible counts as success.
  if (left >= right || top >= bottom) return DD_OK;
  const RECT rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                  static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
  HRESULT result;
  do {
    result =
        Device()->BltFast(m_surface, static_cast<std::uint32_t>(dx), static_cast<std::uint32_t>(dy),
                          source.Surface(), &rect, DDBLTFAST_SRCCOLORKEY);
  } while (!NotStillDrawing(result));
  return result;
}

HRESULT TXDirectDrawBasicSurface::StretchDraw(const RECT& destination,
                                              const TXDirectDrawBasicSurface& source,
                                              const RECT& source_rect) {
  if (!m_active) return DD_OK;
  HRESULT result;
  do {
    // No clipping is done here; both rectangles go to the device as given.
    result = Device()->Blt(m_surface, &destination, source.Surface(), &source_rect, DDBLT_KEYSRC,
                           nullptr);
  } while (!NotStillDrawing(result));
  return result;
}

// ---- Colour key, attached surfaces, clipper, texts ----

void TXDirectDrawBasicSurface::SetColorKey(D3DCOLOR colour) {
  // The colour is remembered even while inactive, but Start does not apply it, so the surface must
  // be started before this call for the key to reach the device.
  m_color_key = colour;
  if (!m_active) return;
  const std::uint32_t value = ColorToPixel(colour);
  // Both ends of the range are the same, so exactly one pixel value is transparent.
  const DDCOLORKEY key{value, value};
  if (HRESULT r = Device()->SetColorKey(m_surface, DDCKEY_SRCBLT, &key); !Succeeded(r)) {
    // Stop keeps m_directx, which the error report needs.
    Stop();
    m_directx->MakeError(dxerrDirectDraw, "TDirectDrawBasicSurface.SetColorKey", r);
  }
}

HRESULT TXDirectDrawBasicSurface::GetAttachedSurface(int surface, std::uint32_t caps,
                                                     TXDirectDrawBasicSurface& target) {
  if (!m_directx) return E_FAIL_CODE;
  // These sizes stay if the request fails. On success a target that was not active takes the sizes
  // that Start reads from the device.
  target.m_width = m_width;
  target.m_height = m_height;
  int attached = 0;
  const HRESULT r = Device()->GetAttachedSurface(surface, caps, attached);
  // The target does not own the attached surface, so stopping it leaves that surface alone.
  if (Succeeded(r)) target.Start(*m_directx, attached, false);
  return r;
}

void TXDirectDrawBasicSurface::SetClipper(int clipper) {
  if (!m_directx) return;
  if (HRESULT r = Device()->SetClipper(m_surface, clipper); !Succeeded(r))
    m_directx->MakeError(dxerrDirectDraw, "TDirectDrawBasicSurface.SetClipper", r);
}

void TXDirectDrawBasicSurface::GetDescription(std::string& text) const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%u x %u x %u", m_width, m_height, m_bits);
  text = buffer;
  if (m_has_alpha) text += " (Alpha)";
}

void TXDirectDrawBasicSurface::GetMaskText(std::string& text) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "R:%.8x G:%.8x B:%.8x A:%.8x ", m_red_mask, m_green_mask,
                m_blue_mask, m_alpha_mask);
  text = buffer;
}

// ---- Pixel writers ----

std::uint32_t TXDirectDrawBasicSurface::Pixel_Size() const {
  switch (m_layout) {
    case TXPixel_Layout::Palette8:
    case TXPixel_Layout::RGB332:
      return 1;
    case TXPixel_Layout::RGB565:
    case TXPixel_Layout::BGR565:
    case TXPixel_Layout::RGB555:
      return 2;
    case TXPixel_Layout::RGB24:
    case TXPixel_Layout::BGR24:
      return 3;
    case TXPixel_Layout::RGB32:
    case TXPixel_Layout::BGR32:
      return 4;
    case TXPixel_Layout::None:
      break;
  }
  // With no size, StorePixel writes no bytes.
  return 0;
}

// Writes PixelValue lowest byte first: 0xF800 in a 16-bit layout is stored as 00 and then F8.
void TXDirectDrawBasicSurface::StorePixel(std::uint8_t* address) const {
  for (std::uint32_t i = 0; i < Pixel_Size(); ++i)
    address[i] = static_cast<std::uint8_t>(PixelValue >> (8 * i));
}

HRESULT TXDirectDrawBasicSurface::LockSurface() {
  if (!m_active) return E_FAIL_CODE;
  HRESULT r;
  do {
    r = Device()->Lock(m_surface, m_lock);
  } while (!NotStillDrawing(r));
  // Clears the record, whose address PutPixelLocked tests before it writes.
  if (!Succeeded(r)) m_lock = DDSURFACEDESC2{};
  return r;
}

HRESULT TXDirectDrawBasicSurface::UnlockSurface() {
  if (!m_active) return E_FAIL_CODE;
  // Cleared before unlocking, so a late PutPixelLocked does nothing and does not write through an
  // old address.
  m_lock.lpSurface = nullptr;
  return Device()->Unlock(m_surface);
}

void TXDirectDrawBasicSurface::PutPixelLocked(int x, int y) {
  if (!m_lock.lpSurface || x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= m_lock.dwWidth ||
      static_cast<std::uint32_t>(y) >= m_lock.dwHeight)
    return;
  auto* base = static_cast<std::uint8_t*>(m_lock.lpSurface);
  // The pitch is the length of a row in bytes and can be more than the width needs. With a pitch
  // of 2048 and two bytes per pixel, point (3, 2) lies at 4096 + 6 = 4102.
  StorePixel(base + std::size_t(y) * m_lock.lPitch + std::size_t(x) * Pixel_Size());
}

bool TXDirectDrawBasicSurface::PutPixel(int x, int y) {
  // Locks and unlocks for a single point; for many points, lock once and use PutPixelLocked
  // between. False means a point outside, an unknown layout, an inactive surface or a failed lock.
  if (!m_active || m_layout == TXPixel_Layout::None || x < 0 || y < 0 ||
      static_cast<std::uint32_t>(x) >= m_width || static_cast<std::uint32_t>(y) >= m_height)
    return false;
  if (!Succeeded(LockSurface())) return false;
  PutPixelLocked(x, y);
  UnlockSurface();
  return true;
}
