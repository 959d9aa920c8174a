// The texture, flexible surface, palette and clipper components: their start
// and stop over the surface list and the device's palettes and clippers.
#include "media/XDX_Textures.h"

#include "media/XDX_Surfaces.h"

// ---- The texture ----

TXDirect3DTexture::TXDirect3DTexture(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

// An active texture gives up its entry here, and Stop reaches the list through m_directx, so the
// framework must still exist when an active texture is destroyed.
TXDirect3DTexture::~TXDirect3DTexture() {
  if (m_active) Stop();
}

void TXDirect3DTexture::Log(const std::string& text) const {
  if (m_directx) m_directx->Log(text);
}

void TXDirect3DTexture::Start(TXDirectX& directx) {
  // Kept before the active test because Log and the lookups by Image go through it; a Start while
  // active does nothing more than this.
  m_directx = &directx;
  if (m_active) return;
  Log("TDirect3dTexture.Start");
  // The handler changes these copies, not the published Width, Height and Bits, so the next Start
  // begins from the published values again.
  int width = Width, height = Height, bits = Bits;
  if (OnSettingDimension) OnSettingDimension(*this, width, height, bits);
  const int index = directx.CreateNewSurface(Image, Flags, width, height, bits, 0, 0, dxmtAuto,
                                             SurfaceDimension, dxstTexture, 0, 0, false);
  // MakeError raises, so after a failed creation m_active stays false and Stop has no entry to
  // give up.
  if (index == -1) directx.MakeError(dxerrNone, "TDirect3dTexture.Start (Creating)", 0);
  m_surface_index = index;
  // An index means something only together with the list's generation: once the list is emptied,
  // the same number can belong to another entry.
  m_generation = directx.Surface_List_Generation();
  m_active = true;
}

// An entry of a list that has been emptied since is not given up again.
void TXDirect3DTexture::Stop() {
  if (!m_active) return;
  m_active = false;
  if (m_generation == m_directx->Surface_List_Generation())
    m_directx->DestroySurface(m_surface_index);
  m_surface_index = 0;
  Log("TDirect3dTexture.Stopped");
}

int TXDirect3DTexture::SurfaceIndex() const {
  return m_active && m_generation == m_directx->Surface_List_Generation() ? m_surface_index : 0;
}

// The lookup goes by name and not by m_surface_index, so it can also answer while this texture is
// inactive, for an entry of that name which another user made.
int TXDirect3DTexture::GetSurface() const {
  return m_directx ? m_directx->GetSurfaceIDDSByName(Image) : 0;
}

TXDirectDrawBasicSurface* TXDirect3DTexture::GetBasicSurface() const {
  return m_directx ? m_directx->GetSurface2(Image) : nullptr;
}

// ---- The flexible surface ----

TXDirectDrawFlexibleSurface::TXDirectDrawFlexibleSurface(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

TXDirectDrawFlexibleSurface::~TXDirectDrawFlexibleSurface() {
  if (m_active) Stop();
}

void TXDirectDrawFlexibleSurface::Log(const std::string& text) const {
  if (m_directx) m_directx->Log(text);
}

// The published properties are the same for each surface of the set; the callers vary only the
// name, type, parent and level count. `parent_surface` is a device surface, not a list index, and
// 0 means none.
int TXDirectDrawFlexibleSurface::Create(const std::string& name, TdxSurfaceType type,
                                        int parent_surface, int mip_maps) {
  return m_directx->CreateNewSurface(name, Flags, SpecifiedWidth, SpecifiedHeight, SpecifiedBits,
                                     ColorKey, Stage, MemoryType, SurfaceDimension, type,
                                     parent_surface, mip_maps, false);
}

// An image that gives -1 is left out, so entry numbers count the surfaces made and not the names.
// If the second of three images gives -1, entry 2 is the third image.
void TXDirectDrawFlexibleSurface::Add(int index) {
  if (index != -1) m_entries.push_back(index);
}

void TXDirectDrawFlexibleSurface::Start_Single(TdxSurfaceType type) {
  // SetImageIndex accepts any number, so the range is checked here. The subscript below relies on
  // MakeContentError raising; with no images even index 0 ends in the error.
  if (m_image_index < 0 || m_image_index >= static_cast<int>(Images.size()))
    m_directx->MakeContentError(dxerrNone,
                                "TDirectDrawFlexibleSurface.Start - no image " +
                                    std::to_string(m_image_index) + " among " +
                                    std::to_string(Images.size()),
                                0);
  Add(Create(Images[static_cast<std::size_t>(m_image_index)], type, 0, 0));
}

void TXDirectDrawFlexibleSurface::Start_Each(TdxSurfaceType type) {
  for (const std::string& name : Images) Add(Create(name, type, 0, 0));
}

// The first name makes the chain; each further name fills the level attached
// to the one made before it.
void TXDirectDrawFlexibleSurface::Start_Mip_Maps() {
  if (Images.empty()) return;
  // With three names this call asks for a chain of 3 levels. The second name then gets this
  // entry's device surface as its parent, and the third name gets the second's.
  int index = Create(Images.front(), dxstMipMaps, 0, static_cast<int>(Images.size()));
  Add(index);
  // An index of -1 ends the loop, since there is no surface left to which a further level could be
  // attached.
  for (std::size_t i = 1; i < Images.size() && index != -1; ++i) {
    index = Create(Images[i], dxstMipMaps, m_directx->GetSurfaceIDDS(index), 0);
    Add(index);
  }
}

void TXDirectDrawFlexibleSurface::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  Log("TDirectDrawFlexibleSurface.Start");
  m_entries.clear();
  // Taken before the first entry is made; Stop and EntryIndex compare it later to learn whether
  // the kept indexes still name these entries.
  m_generation = directx.Surface_List_Generation();
  try {
    switch (SurfaceType) {
      case dxstImage:
      case dxstTexture:
        Start_Single(SurfaceType);
        break;
      case dxstImageList:
        // The entries of a list are created as plain images; the list type itself is not passed on
        // to Create.
        Start_Each(dxstImage);
        break;
      case dxstTextureList:
        Start_Each(dxstTexture);
        break;
      case dxstMipMaps:
        Start_Mip_Maps();
        break;
      case dxstEmptyImage:
      case dxstEmptyTexture:
        Start_Each(SurfaceType);
        break;
    }
  } catch (...) {
    // The entries made before the failure are given up again.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) directx.DestroySurface(*it);
    m_entries.clear();
    // m_active is still false here and the entries are gone, so the destructor releases nothing
    // twice and the component can be started again.
    throw;
  }
  m_active = true;
}

// In a mip-map chain the reverse order gives up the deeper levels before the surface they are
// attached to.
void TXDirectDrawFlexibleSurface::Stop() {
  if (!m_active) return;
  Log("TDirectDrawFlexibleSurface.Stop");
  m_active = false;
  if (m_generation == m_directx->Surface_List_Generation())
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) m_directx->DestroySurface(*it);
  m_entries.clear();
}

// The number is stored unchecked. On an active single surface the old entry goes first, so if
// Start then raises for a bad index, the component is left inactive.
void TXDirectDrawFlexibleSurface::SetImageIndex(int index) {
  m_image_index = index;
  if (m_active && (SurfaceType == dxstImage || SurfaceType == dxstTexture)) {
    Stop();
    Start(*m_directx);
  }
}

// Entry 1 is m_entries[0]. The generation test keeps a stale index from reaching an entry that
// took the same place in a later list.
int TXDirectDrawFlexibleSurface::EntryIndex(int number) const {
  if (number < 1 || number > EntryCount()) return -1;
  if (m_generation != m_directx->Surface_List_Generation()) return -1;
  return m_entries[static_cast<std::size_t>(number - 1)];
}

TSurfaceContainer* TXDirectDrawFlexibleSurface::GetEntry(int number) const {
  const int index = EntryIndex(number);
  return index == -1 ? nullptr : m_directx->GetSurface(index);
}

TXDirectDrawBasicSurface* TXDirectDrawFlexibleSurface::GetBasicSurface(int number) const {
  TSurfaceContainer* entry = GetEntry(number);
  return entry ? entry->Surface.get() : nullptr;
}

// ---- The palette ----

TXDirectDrawPalette::TXDirectDrawPalette(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    const auto grey = static_cast<std::uint8_t>(i);
    Entries[i] = PALETTEENTRY{grey, grey, grey, 0};
  }
}

TXDirectDrawPalette::~TXDirectDrawPalette() {
  if (m_active) Stop();
}

void TXDirectDrawPalette::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  directx.Log("TDirectDrawPalette.Start");
  // The number of the new device palette comes back in m_palette, which Stop uses to release it.
  directx.CreatePalette(Entries, m_palette);
  m_active = true;
}

// The palette number decides what is released, not m_active. It is 0 before the first Start and
// after a Stop, so repeated calls release nothing and m_directx is not used while null.
void TXDirectDrawPalette::Stop() {
  m_active = false;
  if (m_palette != 0) m_directx->Device().ReleasePalette(m_palette);
  m_palette = 0;
  if (m_directx) m_directx->Log("TDirectDrawPalette.Stopped");
}

// ---- The clipper ----

TXDirectDrawClipper::TXDirectDrawClipper(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

TXDirectDrawClipper::~TXDirectDrawClipper() {
  if (m_active) Stop();
}

void TXDirectDrawClipper::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  directx.Log("TDirectDrawClipper.Start");
  directx.CreateClipper(m_clipper);
  m_active = true;
}

// Setting m_clipper back to 0 keeps a second Stop from releasing the same device clipper again.
void TXDirectDrawClipper::Stop() {
  m_active = false;
  if (m_clipper != 0) m_directx->Device().ReleaseClipper(m_clipper);
  m_clipper = 0;
  if (m_directx) m_directx->Log("TDirectDrawClipper.Stopped");
}

// The window is not kept: a call before Start is lost, and Start does not repeat an earlier
// binding.
void TXDirectDrawClipper::SetHWnd(std::uintptr_t window) {
  if (m_active) m_directx->Device().SetClipperHWnd(m_clipper, window);
}
