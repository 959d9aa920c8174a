// TXDirectDrawSurface: the framework component that holds one entry of the
// surface list, a picture loaded from an image file or an empty surface,
// and gives its drawable basic surface.
#pragma once

#include <functional>
#include <string>

#include "media/XDX_DirectX.h"

class TXDirectDrawSurface : public TXComponent {
 public:
  using TSetting_Dimension =
      std::function<void(TXDirectDrawSurface&, int& width, int& height, int& bits)>;

  TXDirectDrawSurface(TXOwner_Form& owner, std::string name);
  ~TXDirectDrawSurface() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::Surface; }
  // Makes its entry; raises as CreateNewSurface raises (inactive then).
  void Start(TXDirectX& directx) override;
  // Gives its entry back to the surface list.
  void Stop() override;
  bool AutoStart() const override { return m_auto_start; }
  void SetAutoStart(bool auto_start) { m_auto_start = auto_start; }

  // ---- Published properties ----
  int Width = 0, Height = 0, Bits = 0;  // wanted (sdExact), then the real size
  std::string Image;
  bool UseFile = false;
  TddSurfaceDimension SurfaceDimension = sdFromScreen;
  bool MustUseSystemMemory = false;
  bool MustUseVideoMemory = false;  // wins when both are set
  TSetting_Dimension OnSettingDimension;
  bool IgnoreDuplicateTextures = false;
  D3DCOLOR ColorKey() const { return m_color_key; }
  void SetColorKey(D3DCOLOR colour);

  bool Active() const { return m_active; }
  // The entry's basic surface while active, else none.
  TXDirectDrawBasicSurface* DDBS() const;
  int Surface_Index() const { return m_active ? m_index : 0; }

 private:
  std::string Empty_Name() const;

  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  bool m_auto_start = true;
  D3DCOLOR m_color_key = 0;
  int m_index = 0;
  unsigned m_generation = 0;  // of the surface list that holds its entry
};
