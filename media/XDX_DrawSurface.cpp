// TXDirectDrawSurface: start (its name, memory and kind), stop, colour key
// and the basic surface of its entry.
#include "media/XDX_DrawSurface.h"

// Ties one component to one entry of the directx object's surface list, known by its index and by
// the list's generation. Start makes the entry and records both numbers, DDBS looks the entry up
// again at each call, and Stop, also run by the destructor, gives it back. The index counts only
// while the list still has the recorded generation; after a change DDBS gives null and Stop leaves
// the list alone.
TXDirectDrawSurface::TXDirectDrawSurface(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

TXDirectDrawSurface::~TXDirectDrawSurface() {
  if (m_active) Stop();
}

std::string TXDirectDrawSurface::Empty_Name() const {
  for (int n = 0;; ++n) {
    const std::string name = "Empty-" + std::to_string(n);
    // A negative index marks a free name: with Empty-0 and Empty-1 in the list the result is
    // Empty-2. Start must have set m_directx first.
    if (m_directx->GetSurfaceIndex(name) < 0) return name;
  }
}

void TXDirectDrawSurface::Start(TXDirectX& directx) {
  m_directx = &directx;
  if (m_active) return;
  directx.Log("TDirectDrawSurface.Start(" + Image + ")");
  // Runs before the entry is made and gets the three numbers by reference, so what it writes is
  // the size asked for below.
  if (OnSettingDimension) OnSettingDimension(*this, Width, Height, Bits);
  const TdxMemoryType memory = MustUseVideoMemory    ? dxmtVideoMemory
                               : MustUseSystemMemory ? dxmtSystemMemory
                                                     : dxmtAuto;
  const std::string name = UseFile ? Image : Empty_Name();
  const TdxSurfaceType type = UseFile ? dxstImage : dxstEmptyImage;
  const int index = directx.CreateNewSurface(name, 0, Width, Height, Bits, m_color_key, 0, memory,
                                             SurfaceDimension, type, 0, 0, IgnoreDuplicateTextures);
  // The component stays inactive on an index below 1; 0 is what Surface_Index gives for no entry.
  if (index < 1) return;
  m_index = index;
  m_generation = directx.Surface_List_Generation();
  // Set before the DDBS call, which gives null while inactive.
  m_active = true;
  if (const TXDirectDrawBasicSurface* s = DDBS()) {
    Width = static_cast<int>(s->Width());
    Height = static_cast<int>(s->Height());
    Bits = static_cast<int>(s->Bits());
  }
}

void TXDirectDrawSurface::Stop() {
  if (!m_active) return;
  m_active = false;
  // In a list of another generation the same index could belong to another entry, so nothing is
  // destroyed then.
  if (m_generation == m_directx->Surface_List_Generation()) m_directx->DestroySurface(m_index);
  m_index = 0;
  m_directx->Log("TDirectDrawSurface.Stopped");
}

void TXDirectDrawSurface::SetColorKey(D3DCOLOR colour) {
  m_color_key = colour;
  if (TXDirectDrawBasicSurface* s = DDBS()) s->SetColorKey(colour);
}

TXDirectDrawBasicSurface* TXDirectDrawSurface::DDBS() const {
  if (!m_active || m_generation != m_directx->Surface_List_Generation()) return nullptr;
  const TSurfaceContainer* entry = m_directx->GetSurface(m_index);
  return entry ? entry->Surface.get() : nullptr;
}
