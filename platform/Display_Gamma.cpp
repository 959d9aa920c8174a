// The primary surface's gamma control: a ramp kept by the device and
// applied as a lookup table to each frame's colours when it is shown.
#include <cstddef>

#include "platform/Display_Device.h"

DDGAMMARAMP Normal_Gamma_Ramp() {
  DDGAMMARAMP ramp;
  for (std::size_t i = 0; i < 256; ++i)
    ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<std::uint16_t>(i * 256);
  return ramp;
}

void Apply_Gamma_Ramp(const DDGAMMARAMP& ramp, std::uint32_t* argb, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = argb[i];
    const std::uint32_t r = ramp.red[(p >> 16) & 0xFF] >> 8;
    const std::uint32_t g = ramp.green[(p >> 8) & 0xFF] >> 8;
    const std::uint32_t b = ramp.blue[p & 0xFF] >> 8;
    argb[i] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
  }
}

HRESULT TDisplay_Device::GetGammaRamp(DDGAMMARAMP& ramp) {
  if (HRESULT r = Enter("IDirectDrawGammaControl::GetGammaRamp"); !Succeeded(r)) return r;
  ramp = m_gamma;
  return DD_OK;
}

HRESULT TDisplay_Device::SetGammaRamp(const DDGAMMARAMP& ramp) {
  if (HRESULT r = Enter("IDirectDrawGammaControl::SetGammaRamp"); !Succeeded(r)) return r;
  m_gamma = ramp;
  m_gamma_normal = ramp == Normal_Gamma_Ramp();
  return DD_OK;
}
