// The light component and the input devices.
#include "media/XDX_Light.h"

#include <bit>
#include <cmath>
#include <set>

// ---- The light ----

TXDirect3DLight::TXDirect3DLight(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {
  m_light.dltType = D3DLIGHT_DIRECTIONAL;
  m_light.dcvDiffuse = {1, 1, 1, 1};
  // The range is given by its bit pattern, so the float holds exactly this value with no rounding
  // from a decimal text.
  m_light.dvRange = std::bit_cast<float>(0x5DCCB70Bu);
  // Collects the indexes held by the owner's other lights, then steps up from 0 past each one
  // taken. With 0, 1 and 3 in use the loop stops at 2. This light is left out of the set, as its
  // own starting 0 would otherwise count as taken.
  std::set<int> used;
  for (const TXDirect3DLight* other : owner.Components_Of<TXDirect3DLight>())
    if (other != this) used.insert(other->m_light_index);
  while (used.count(m_light_index)) ++m_light_index;
}

TXDirect3DLight::~TXDirect3DLight() = default;

// The display object is stored even when the light is already active, but nothing is sent again in
// that case. m_active must be set before the last two calls, because Update and SetLightOn do not
// reach the device while it is false.
void TXDirect3DLight::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  directx.Log("TDirect3DLight.Start");
  m_active = true;
  Update();
  SetLightOn(m_light_on);
}

// Sends nothing to the device. m_light_on and the light record are kept, so a later Start applies
// them again.
void TXDirect3DLight::Stop() {
  if (!m_active) return;
  m_active = false;
  if (m_directx) m_directx->Log("TDirect3DLight.Stopped");
}

// Sends the whole record at once. Changes made through Light() or the colour setters stay in
// m_light until this is called on an active light.
void TXDirect3DLight::Update() {
  if (m_active && m_directx) m_directx->Device().SetLight(m_light_index, m_light);
}

// The wish is remembered while the light is inactive, and Start passes it on.
void TXDirect3DLight::SetLightOn(bool on) {
  m_light_on = on;
  if (m_active && m_directx) m_directx->Device().LightEnable(m_light_index, on);
}

// The mask wraps a channel above 1 and does not clamp it: 2.0 becomes 510 and then 254.
std::uint32_t TXDirect3DLight::Colour_Of(const D3DCOLORVALUE& c) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(v * 255.0f)) & 0xFFu;
  };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16;
}

// Division by 256 is exact in a float but keeps the value below 1: byte 255 is stored as
// 0.99609375 and read back as 254, while 128 is stored as 0.5 and read back as 128. The alpha
// member is left as it was.
void TXDirect3DLight::Set_Colour(D3DCOLORVALUE& c, std::uint32_t colour) {
  c.r = static_cast<float>(colour & 0xFF) / 256.0f;
  c.g = static_cast<float>((colour >> 8) & 0xFF) / 256.0f;
  c.b = static_cast<float>((colour >> 16) & 0xFF) / 256.0f;
}

// ---- Input devices ----

std::uint32_t DirectInput_Coop_Level(unsigned flags) {
  // With the default flags, diBACKGROUND alone, this gives 2 | 8 = 10; with no flags it gives 2 |
  // 4 = 6.
  return ((flags & diEXCLUSIVE) ? 1u : 2u) | ((flags & diBACKGROUND) ? 8u : 4u);
}

TXDirectInputDevice::TXDirectInputDevice(TXOwner_Form& owner, std::string name,
                                         TXComponent_Kind kind)
    : TXComponent(owner, std::move(name)), m_kind(kind) {}

TDisplay_Input_Kind TXDirectInputDevice::Input_Kind() const {
  switch (m_kind) {
    case TXComponent_Kind::Keyboard:
      return TDisplay_Input_Kind::Keyboard;
    case TXComponent_Kind::Joystick:
      return TDisplay_Input_Kind::Joystick;
    default:
      return TDisplay_Input_Kind::Mouse;
  }
}

// Creates no device. The derived Start methods call this first because Start_Device reads
// m_directx.
void TXDirectInputDevice::Start(TXDirectX& directx) {
  if (m_started) return;
  m_directx = &directx;
  m_started = true;
}

// Releases the device just when it is held, so a second call releases nothing. m_directx is kept,
// since the error paths still report through it after stopping.
void TXDirectInputDevice::Stop() {
  if (m_held && m_directx) m_directx->Device().ReleaseInputDevice(Input_Kind());
  m_held = false;
  m_started = false;
}

// m_held implies that m_directx is set. On failure the device is released before the error is
// reported.
void TXDirectInputDevice::Acquire() {
  if (!m_held) return;
  if (HRESULT r = m_directx->Device().AcquireInputDevice(Input_Kind()); !Succeeded(r)) {
    Stop();
    m_directx->MakeError(dxerrDirectInput, "TDirectInputDevice.Acquire", r);
  }
}

void TXDirectInputDevice::SetDataFormat(std::uint32_t data_size) {
  if (!m_held) return;
  if (HRESULT r = m_directx->Device().SetInputDataFormat(Input_Kind(), data_size); !Succeeded(r)) {
    Stop();
    m_directx->MakeError(dxerrDirectInput, "TDirectInputDevice.SetDataFormat", r);
  }
  m_data_size = data_size;
}

// Creates the device and sets its cooperative level; the derived Start methods do the data format
// and the acquiring afterwards. Both error texts and the log line come from the caller.
void TXDirectInputDevice::Start_Device(const char* log_line, const char* error_text,
                                       bool missing_is_error) {
  TXDirectX& dx = *m_directx;
  dx.Log(log_line);
  if (HRESULT r = dx.Device().CreateInputDevice(Input_Kind()); !Succeeded(r)) {
    // A device that may be missing ends here quietly with Held() false, which the joystick's Start
    // tests before it goes on.
    if (!missing_is_error) {
      m_started = false;
      return;
    }
    Stop();
    dx.MakeError(dxerrDirectInput, error_text, r);
  }
  // Set before the cooperative level is tried, so that Stop releases the new device if that step
  // fails.
  m_held = true;
  if (HRESULT r =
          dx.Device().SetInputCooperativeLevel(Input_Kind(), DirectInput_Coop_Level(diCoopFlags));
      !Succeeded(r)) {
    Stop();
    dx.MakeError(dxerrDirectInput, error_text, r);
  }
}

void TXDirectInputMouse::Start(TXDirectX& directx) {
  TXDirectInputDevice::Start(directx);
  Start_Device("TDirectInputMouse.Start", "TDirectInputMouse.Start", true);
  SetDataFormat(Relative ? 2u : 1u);  // relative or absolute axes
  Acquire();
}

void TXDirectInputKeyboard::Start(TXDirectX& directx) {
  TXDirectInputDevice::Start(directx);
  Start_Device("TDirectInputKeyboard.Start", "TDirectInputKeyboard.Start", true);
  // The size matches the 256 entries of Keys, which Update fills.
  SetDataFormat(256);
  Acquire();
}

void TXDirectInputJoystick::Start(TXDirectX& directx) {
  TXDirectInputDevice::Start(directx);
  Start_Device("TDirectInputJoystick.Start", "TDirectInputJoystick.Start", false);
  if (!Held()) return;  // no joystick is not an error
  SetDataFormat(80);
  Acquire();
}

bool TXDirectInputMouse::Update() {
  // Held() is tested first, so m_directx is not touched before a device has been created.
  return Held() && Succeeded(m_directx->Device().GetMouseState(State));
}

bool TXDirectInputKeyboard::Update() {
  return Held() && Succeeded(m_directx->Device().GetKeyboardState(Keys));
}

bool TXDirectInputJoystick::Update() {
  return Held() && Succeeded(m_directx->Device().GetJoystickState(State));
}
