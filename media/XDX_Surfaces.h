// TXDirectDrawBasicSurface: one drawable device surface with its size and
// pixel format, the conversion of colours to pixel values for that format,
// fills, clipped and stretched blits, the colour key, the clipper, the pixel
// writers and the drawing context a canvas draws through.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Display_Device.h"

class TXDirectX;

// The pixel layouts the conversions know; any other format converts nothing.
enum class TXPixel_Layout {
  None,
  Palette8,
  RGB332,
  RGB565,
  BGR565,
  RGB555,
  RGB24,
  BGR24,
  RGB32,
  BGR32
};

class TXDirectDrawBasicSurface : public TCanvas {
 public:
  TXDirectDrawBasicSurface() = default;
  ~TXDirectDrawBasicSurface() override;
  TXDirectDrawBasicSurface(const TXDirectDrawBasicSurface&) = delete;
  TXDirectDrawBasicSurface& operator=(const TXDirectDrawBasicSurface&) = delete;

  // Takes the device surface and reads its format. `owns` says whether Stop
  // releases it (a back buffer goes with its primary, a mip-map level with
  // its chain).
  void Start(TXDirectX& directx, int surface, bool owns = true);
  void Stop();
  bool Active() const { return m_active; }
  bool Started() const { return m_active; }
  int Surface() const { return m_active ? m_surface : 0; }
  TXDirectX* DirectX() const { return m_directx; }

  std::uint32_t Width() const { return m_width; }
  std::uint32_t Height() const { return m_height; }
  std::uint32_t Bits() const { return m_bits; }
  std::uint32_t RedMask() const { return m_red_mask; }
  std::uint32_t GreenMask() const { return m_green_mask; }
  std::uint32_t BlueMask() const { return m_blue_mask; }
  std::uint32_t AlphaMask() const { return m_alpha_mask; }
  bool HasAlpha() const { return m_has_alpha; }
  TXPixel_Layout Layout() const { return m_layout; }
  D3DCOLOR ColorKey() const { return m_color_key; }

  // ---- The drawing context of a canvas ----
  // Takes the device context and gives it to the canvas as its handle.
  void CreateHandle() override;
  // The canvas drops its handle, then the context goes back to the device.
  void ReleaseHandle();
  bool Handle_Held() const { return m_dc_held; }
  // The surface's pixels while the context is held (null otherwise), for a
  // canvas to draw on.
  TDisplay_Surface* Canvas_Pixels() const;

  // ---- Colours as pixel values of this surface's format ----
  std::uint32_t RGBToPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
  // A Windows colour: red in the low byte, blue in the third.
  std::uint32_t ColorToPixel(std::uint32_t colour) const;

  // ---- Fills and blits (nothing happens while inactive) ----
  void FillColor(std::uint32_t value);
  void Fill(std::uint32_t value) { FillColor(value); }
  void FillRectColor(const RECT& rect, std::uint32_t value);
  HRESULT Draw(int x, int y, const TXDirectDrawBasicSurface& source);
  // The source rectangle clipped to both surfaces, then copied keyed by the
  // source's colour key.
  HRESULT DrawRect(int x, int y, const TXDirectDrawBasicSurface& source, RECT source_rect);
  HRESULT StretchDraw(const RECT& destination, const TXDirectDrawBasicSurface& source,
                      const RECT& source_rect);

  void SetColorKey(D3DCOLOR colour);
  // Asks `surface` for its attached surface of these capabilities and starts
  // the target on it (not owned: it goes with the surface asked).
  HRESULT GetAttachedSurface(int surface, std::uint32_t caps, TXDirectDrawBasicSurface& target);
  // A device clipper id; 0 removes the clipper.
  void SetClipper(int clipper);
  void GetDescription(std::string& text) const;
  void GetMaskText(std::string& text) const;
  // A device palette that goes with this surface: released at Stop.
  void Own_Palette(int palette) { m_palette = palette; }

  // ---- Pixel writers: they store the held pixel value ----
  std::uint32_t PixelValue = 0;
  void StorePixel(std::uint8_t* address) const;
  // False while inactive, outside the surface or for a format without a
  // layout; locks and unlocks the surface around the write.
  bool PutPixel(int x, int y);
  // Between LockSurface and UnlockSurface: writes at the locked address.
  void PutPixelLocked(int x, int y);
  HRESULT LockSurface();
  HRESULT UnlockSurface();
  const DDSURFACEDESC2& Lock_Description() const { return m_lock; }

 private:
  void Log_Description(const DDSURFACEDESC2& desc);
  TDisplay_Device* Device() const;
  std::uint32_t Pixel_Size() const;

  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  bool m_owns = false;
  int m_surface = 0;
  bool m_dc_held = false;
  int m_palette = 0;
  std::uint32_t m_width = 0, m_height = 0, m_bits = 0;
  std::uint32_t m_red_mask = 0, m_green_mask = 0, m_blue_mask = 0, m_alpha_mask = 0;
  bool m_has_alpha = false;
  TXPixel_Layout m_layout = TXPixel_Layout::None;
  D3DCOLOR m_color_key = 0;
  DDSURFACEDESC2 m_lock;
};
