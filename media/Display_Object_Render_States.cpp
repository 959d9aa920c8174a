// The drawing helper's render-state cache: ten Direct3D states sent only when
// they change (or always, when forced), the ambient presets with the
// player's brightness, and the default and model states.
#include <cmath>

#include "core/MachineOptions.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"

namespace {

// Both levels are fractions of full intensity for Grey_Color: 0.5 * 255 is 127.5, which the
// default rounding takes to 128 (0x80), and 0.6 * 255 gives 153 (0x99).
constexpr double Render_States_Half_Grey = 0.5;
constexpr double Render_States_Grey_060 = 0.6;

// Sends the state when forced or changed and keeps it in the cache.
template <typename T>
void Render_States_Update(TXDirectX* framework, D3DRENDERSTATETYPE state, T& cached, T value,
                          bool force) {
  // The test looks at the cache and never asks the device, so a state changed on the device by
  // other means goes unnoticed here. The Force methods pass true to get past this line.
  if (!force && cached == value) return;
  // The cast turns a bool into 0 or 1, and a colour passes through unchanged. Without a framework
  // nothing is sent, yet the cache below still takes the value.
  if (framework) framework->Device().SetRenderState(state, static_cast<std::uint32_t>(value));
  cached = value;
}

// Brightness is applied before the colour reaches the cache, so the cache holds the adjusted
// value. When the player's setting changes the result, the next preset call differs from the cache
// and is sent.
std::uint32_t Render_States_Bright(std::uint32_t colour) {
  return Machine_Options ? Machine_Options->Apply_Brightness(colour) : colour;
}

}  // namespace

std::uint32_t TDisplay_Object::Grey_Color(double grey) {
  // The mask keeps the level within one byte so that it cannot spill into the neighbouring
  // channel, but it does not clamp. Callers must pass 0.0 to 1.0, as the presets below do.
  const auto part = static_cast<std::uint32_t>(std::nearbyint(grey * 255.0)) & 0xFFu;
  // The same byte goes into red, green and blue under a full alpha: 0.6 becomes 0xFF999999.
  return 0xFF000000u | part << 16 | part << 8 | part;
}

void TDisplay_Object::Force_Z_Write_Enable(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ZWRITEENABLE, f_rs_z_write, enable, true);
}
void TDisplay_Object::Set_Z_Write_Enable(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ZWRITEENABLE, f_rs_z_write, enable, false);
}

void TDisplay_Object::Force_Texture_Perspective(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_TEXTUREPERSPECTIVE, f_rs_texture_perspective,
                       enable, true);
}
void TDisplay_Object::Set_Texture_Perspective(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_TEXTUREPERSPECTIVE, f_rs_texture_perspective,
                       enable, false);
}

void TDisplay_Object::Force_Alpha_Test_Enable(bool enable) {
  // The device's ability is asked on each call. Without it, or without a framework, a request to
  // enable is sent and cached as false.
  const bool possible = f_framework && f_framework->AlphaTest();
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHATESTENABLE, f_rs_alpha_test,
                       enable && possible, true);
}
void TDisplay_Object::Set_Alpha_Test_Enable(bool enable) {
  // The effective value is what gets compared, so repeated requests to enable on a device without
  // alpha testing match the cached false and send nothing.
  const bool possible = f_framework && f_framework->AlphaTest();
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHATESTENABLE, f_rs_alpha_test,
                       enable && possible, false);
}

void TDisplay_Object::Set_Alpha_Ref(std::int32_t value) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHAREF, f_rs_alpha_ref, value, false);
}
void TDisplay_Object::Set_Alpha_Func(std::int32_t comparison) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHAFUNC, f_rs_alpha_func, comparison, false);
}

void TDisplay_Object::Force_Alpha_Blend_Enable(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHABLENDENABLE, f_rs_alpha_blend, enable,
                       true);
}
void TDisplay_Object::Set_Alpha_Blend_Enable(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_ALPHABLENDENABLE, f_rs_alpha_blend, enable,
                       false);
}

void TDisplay_Object::Set_Src_Blend(std::int32_t blend) {
  Render_States_Update(f_framework, D3DRENDERSTATE_SRCBLEND, f_rs_src_blend, blend, false);
}
void TDisplay_Object::Set_Dest_Blend(std::int32_t blend) {
  Render_States_Update(f_framework, D3DRENDERSTATE_DESTBLEND, f_rs_dest_blend, blend, false);
}

void TDisplay_Object::Force_Lighting(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_LIGHTING, f_rs_lighting, enable, true);
}
void TDisplay_Object::Set_Lighting(bool enable) {
  Render_States_Update(f_framework, D3DRENDERSTATE_LIGHTING, f_rs_lighting, enable, false);
}

// The colour is taken as given. Brightness is the business of the presets, so a caller with its
// own colour gets exactly that one.
void TDisplay_Object::Force_Ambient_Light(std::uint32_t colour) {
  Render_States_Update(f_framework, D3DRENDERSTATE_AMBIENT, f_rs_ambient, colour, true);
}
void TDisplay_Object::Set_Ambient_Light(std::uint32_t colour) {
  Render_States_Update(f_framework, D3DRENDERSTATE_AMBIENT, f_rs_ambient, colour, false);
}

void TDisplay_Object::Set_Ambient_Half() {
  Set_Ambient_Light(Render_States_Bright(Grey_Color(Render_States_Half_Grey)));
}
void TDisplay_Object::Set_Ambient_060() {
  Set_Ambient_Light(Render_States_Bright(Grey_Color(Render_States_Grey_060)));
}
void TDisplay_Object::Set_Ambient_Black() {
  Set_Ambient_Light(Render_States_Bright(Grey_Color(0.0)));
}
void TDisplay_Object::Set_Ambient_White() {
  Set_Ambient_Light(Render_States_Bright(Grey_Color(1.0)));
}

// This skips the brightness adjustment that Set_Ambient_Half applies to the same grey, so the
// forced default does not depend on the player's options.
void TDisplay_Object::Force_Ambient_Default() {
  Force_Ambient_Light(Grey_Color(Render_States_Half_Grey));
}

// Every state here is sent whatever the cache says, which brings device and cache back into step.
// The alpha reference, the alpha function and both blend factors are not touched.
void TDisplay_Object::Force_Default_Render_States() {
  Force_Z_Write_Enable(true);
  Force_Texture_Perspective(true);
  Force_Alpha_Test_Enable(false);
  Force_Alpha_Blend_Enable(false);
  Force_Lighting(true);
  Force_Ambient_Default();
}

// It goes through the Set methods, so only states that differ from the cache reach the device. The
// ambient light stays as the last caller left it, unlike in Force_Default_Render_States.
void TDisplay_Object::Restore_Model_Render_States() {
  Set_Lighting(true);
  Set_Z_Write_Enable(true);
  Set_Texture_Perspective(true);
  Set_Alpha_Test_Enable(false);
  Set_Alpha_Blend_Enable(false);
}
