// The framework's small components beside TXDirectX: one Direct3D texture
// from an image file, a flexible set of surfaces or textures made from a list
// of image names (a mip-map chain among them), a 256-entry palette and a
// clipper bound to a window. TXDirectX's StartAll and StopAll start and stop
// them; every surface they make is an entry of the framework's surface list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/XDX_DirectX.h"

class TXDirect3DTexture : public TXComponent {
 public:
  // May change the wanted width, height and bits before the surface is made.
  using TSetting_Dimension =
      std::function<void(TXDirect3DTexture& sender, int& width, int& height, int& bits)>;

  TXDirect3DTexture(TXOwner_Form& owner, std::string name);
  ~TXDirect3DTexture() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::Texture; }
  // Makes (or shares) the texture's entry; raises when the surface cannot be made.
  void Start(TXDirectX& directx) override;
  // Gives up its entry: the entry lives on while another user holds it.
  void Stop() override;
  bool AutoStart() const override { return m_auto_start; }
  void SetAutoStart(bool auto_start) { m_auto_start = auto_start; }

  bool Active() const { return m_active; }
  // Its entry's index in the surface list (from 1); 0 while it holds none,
  // also after the list it was made in was emptied.
  int SurfaceIndex() const;
  // The device surface of the entry named by Image; 0 for none.
  int GetSurface() const;
  // The framework's drawing surface of the entry named by Image; null for none.
  TXDirectDrawBasicSurface* GetBasicSurface() const;

  // ---- Published properties ----
  std::string Image;
  Td3dTextr Flags = 0;
  std::uint16_t Stage = 0;  // kept; the texture is always made for stage 0
  int Width = 0, Height = 0, Bits = 0;
  TddSurfaceDimension SurfaceDimension = sdFromFile;
  TSetting_Dimension OnSettingDimension;

 private:
  void Log(const std::string& text) const;

  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  bool m_auto_start = true;
  int m_surface_index = 0;
  unsigned m_generation = 0;  // of the surface list that holds its entry
};

class TXDirectDrawFlexibleSurface : public TXComponent {
 public:
  TXDirectDrawFlexibleSurface(TXOwner_Form& owner, std::string name);
  ~TXDirectDrawFlexibleSurface() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::FlexibleSurface; }
  // Makes the surfaces that SurfaceType asks for; raises when one cannot be made.
  void Start(TXDirectX& directx) override;
  // Gives up its entries, from the last to the first.
  void Stop() override;
  bool AutoStart() const override { return m_auto_start; }
  void SetAutoStart(bool auto_start) { m_auto_start = auto_start; }

  bool Active() const { return m_active; }
  // The image of the single-surface types, counted in Images from 0. Setting
  // it on an active dxstImage or dxstTexture surface makes its surface anew.
  int ImageIndex() const { return m_image_index; }
  void SetImageIndex(int index);
  // Its entries in creation order, from 1; null outside 1..EntryCount.
  int EntryCount() const { return static_cast<int>(m_entries.size()); }
  TSurfaceContainer* GetEntry(int number) const;
  TXDirectDrawBasicSurface* GetBasicSurface(int number) const;
  // The surface-list index of entry `number`; -1 outside 1..EntryCount and
  // after the list they were made in was emptied.
  int EntryIndex(int number) const;

  // ---- Published properties ----
  D3DCOLOR ColorKey = 0;
  Td3dTextr Flags = 0;
  std::vector<std::string> Images;
  TdxMemoryType MemoryType = dxmtAuto;
  int SpecifiedBits = 0, SpecifiedHeight = 0, SpecifiedWidth = 0;
  int Stage = 0;
  TddSurfaceDimension SurfaceDimension = sdFromFile;
  TdxSurfaceType SurfaceType = dxstImage;

 private:
  int Create(const std::string& name, TdxSurfaceType type, int parent_surface, int mip_maps);
  void Add(int index);
  void Start_Single(TdxSurfaceType type);
  void Start_Each(TdxSurfaceType type);
  void Start_Mip_Maps();
  void Log(const std::string& text) const;

  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  bool m_auto_start = true;
  int m_image_index = 0;
  std::vector<int> m_entries;  // surface-list indexes
  unsigned m_generation = 0;   // of the surface list that holds them
};

class TXDirectDrawPalette : public TXComponent {
 public:
  // The entries start as a grey ramp: entry i is (i, i, i), flags 0.
  TXDirectDrawPalette(TXOwner_Form& owner, std::string name);
  ~TXDirectDrawPalette() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::Palette; }
  void Start(TXDirectX& directx) override;
  void Stop() override;

  bool Active() const { return m_active; }
  // The device palette while active, 0 otherwise.
  int Palette() const { return m_palette; }
  std::array<PALETTEENTRY, 256> Entries;

 private:
  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  int m_palette = 0;
};

class TXDirectDrawClipper : public TXComponent {
 public:
  TXDirectDrawClipper(TXOwner_Form& owner, std::string name);
  ~TXDirectDrawClipper() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::Clipper; }
  void Start(TXDirectX& directx) override;
  void Stop() override;
  // Binds the clipper to the window; nothing while inactive.
  void SetHWnd(std::uintptr_t window);

  bool Active() const { return m_active; }
  // The device clipper while active, 0 otherwise.
  int Clipper() const { return m_clipper; }

 private:
  TXDirectX* m_directx = nullptr;
  bool m_active = false;
  int m_clipper = 0;
};
