// The framework's light component and its input devices: one Direct3D light
// with its published values, and the mouse, keyboard and joystick read
// through the display device.
#pragma once

#include <array>
#include <cstdint>

#include "media/XDX_DirectX.h"

class TXDirect3DLight : public TXComponent {
 public:
  // Takes the smallest light index that no other light of the owner uses.
  TXDirect3DLight(TXOwner_Form& owner, std::string name);
  ~TXDirect3DLight() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::Light; }
  void Start(TXDirectX& directx) override;
  void Stop() override;
  void Update();

  bool Active() const { return m_active; }
  bool LightOn() const { return m_light_on; }
  void SetLightOn(bool on);
  int LightIndex() const { return m_light_index; }
  void SetLightIndex(int index) { m_light_index = index; }
  // Colours as 0x00BBGGRR; each channel is its byte / 256, read back as
  // round(value x 255).
  std::uint32_t DiffuseColor() const { return Colour_Of(m_light.dcvDiffuse); }
  std::uint32_t SpecularColor() const { return Colour_Of(m_light.dcvSpecular); }
  std::uint32_t AmbientColor() const { return Colour_Of(m_light.dcvAmbient); }
  void SetDiffuseColor(std::uint32_t colour) { Set_Colour(m_light.dcvDiffuse, colour); }
  void SetSpecularColor(std::uint32_t colour) { Set_Colour(m_light.dcvSpecular, colour); }
  void SetAmbientColor(std::uint32_t colour) { Set_Colour(m_light.dcvAmbient, colour); }
  // The light record: its fields are the published values.
  D3DLIGHT7& Light() { return m_light; }

 private:
  static std::uint32_t Colour_Of(const D3DCOLORVALUE& c);
  static void Set_Colour(D3DCOLORVALUE& c, std::uint32_t colour);

  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  bool m_light_on = false;
  int m_light_index = 0;
  D3DLIGHT7 m_light;
};

enum TdiCoopFlag { diEXCLUSIVE = 1, diBACKGROUND = 2 };
// The cooperative level of the flags: exclusive 1 or non-exclusive 2, plus
// background 8 or foreground 4.
std::uint32_t DirectInput_Coop_Level(unsigned flags);

class TXDirectInputDevice : public TXComponent {
 public:
  TXDirectInputDevice(TXOwner_Form& owner, std::string name, TXComponent_Kind kind);
  TXComponent_Kind Kind() const override { return m_kind; }
  void Start(TXDirectX& directx) override;
  void Stop() override;
  void Acquire();
  void SetDataFormat(std::uint32_t data_size);
  bool Started() const { return m_started; }
  bool Held() const { return m_held; }
  unsigned diCoopFlags = diBACKGROUND;

 protected:
  TDisplay_Input_Kind Input_Kind() const;
  // The device part of the start: create, level, data format, acquire.
  void Start_Device(const char* log_line, const char* error_text, bool missing_is_error);
  TXDirectX* m_directx = nullptr;
  std::uint32_t m_data_size = 0;

 private:
  TXComponent_Kind m_kind;
  bool m_started = false;
  bool m_held = false;
};

class TXDirectInputMouse : public TXDirectInputDevice {
 public:
  TXDirectInputMouse(TXOwner_Form& owner, std::string name)
      : TXDirectInputDevice(owner, std::move(name), TXComponent_Kind::Mouse) {}
  void Start(TXDirectX& directx) override;
  bool Relative = false;
  TDisplay_Mouse_State State;
  // Reads the device's state into State; false when it cannot be read.
  bool Update();
};

class TXDirectInputKeyboard : public TXDirectInputDevice {
 public:
  TXDirectInputKeyboard(TXOwner_Form& owner, std::string name)
      : TXDirectInputDevice(owner, std::move(name), TXComponent_Kind::Keyboard) {}
  void Start(TXDirectX& directx) override;
  std::array<std::uint8_t, 256> Keys{};
  bool Update();
};

class TXDirectInputJoystick : public TXDirectInputDevice {
 public:
  TXDirectInputJoystick(TXOwner_Form& owner, std::string name)
      : TXDirectInputDevice(owner, std::move(name), TXComponent_Kind::Joystick) {}
  void Start(TXDirectX& directx) override;
  TDisplay_Joystick_State State;
  bool Update();
};
