// Lettering textures kept by what they show: making one in the sheet's
// format, finding it again, and letting the least used go.
#include "media/Label_Texture_Cache.h"

#include <algorithm>
#include <vector>

#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"

// Hands out surface numbers of finished lettering, keyed by the sheet's surface number and what is
// shown. A miss makes a surface like the sheet, runs the caller's draw once and keeps the result;
// a hit skips the drawing. Each use stamps the entry from a rising counter, by which old entries
// are dropped, so callers should ask again rather than store a number.
TLabel_Texture_Cache::TLabel_Texture_Cache() = default;
TLabel_Texture_Cache::~TLabel_Texture_Cache() = default;

namespace {

// A texture surface of the sheet's size, format, palette and colour key,
// with no smaller levels; 0 when the device refuses it.
int Label_Cache_Make_Surface(TDisplay_Device& device, int sheet) {
  DDSURFACEDESC2 desc;
  if (!Succeeded(device.GetSurfaceDesc(sheet, desc))) return 0;
  // The sheet's pitch and mipmap details are removed because the new surface has a single level
  // and a pitch of its own.
  desc.dwFlags &= ~std::uint32_t(DDSD_MIPMAPCOUNT | DDSD_PITCH);
  desc.dwCaps = (desc.dwCaps & ~std::uint32_t(DDSCAPS_MIPMAP | DDSCAPS_COMPLEX)) | DDSCAPS_TEXTURE;
  desc.dwMipMapCount = 0;
  int surface = 0;
  if (!Succeeded(device.CreateSurface(desc, surface))) return 0;
  const TDisplay_Surface* s = device.Surface(sheet);
  if (s->Palette) device.SetPalette(surface, s->Palette);
  if (s->Has_Key) device.SetColorKey(surface, DDCKEY_SRCBLT, &s->Key);
  return surface;
}

}  // namespace

int TLabel_Texture_Cache::Texture(TXDirectX& framework, const TXDirectDrawBasicSurface& sheet,
                                  const std::string& shows, const TDraw& draw) {
  TDisplay_Device& device = framework.Device();
  // A changed restore count empties the cache, so lettering is drawn afresh.
  if (device.Restore_Count() != m_restore_count) {
    Clear();
    m_restore_count = device.Restore_Count();
  }
  const std::string key = std::to_string(sheet.Surface()) + "|" + shows;
  if (auto found = m_kept.find(key); found != m_kept.end()) {
    found->second.Used = ++m_uses;
    return found->second.Surface->Surface();
  }
  const int surface = Label_Cache_Make_Surface(device, sheet.Surface());
  if (!surface) return 0;
  // Making room before the insertion means the new entry can't be dropped itself.
  Make_Room();
  TKept kept;
  kept.Surface = std::make_unique<TXDirectDrawBasicSurface>();
  kept.Surface->Start(framework, surface);
  kept.Used = ++m_uses;
  draw(*kept.Surface);
  ++m_drawn;
  return m_kept.emplace(key, std::move(kept)).first->second.Surface->Surface();
}

void TLabel_Texture_Cache::Make_Room() {
  if (m_kept.size() < Most_Kept) return;
  std::vector<std::uint64_t> uses;
  uses.reserve(m_kept.size());
  for (const auto& [key, kept] : m_kept) uses.push_back(kept.Used);
  auto middle = uses.begin() + std::ptrdiff_t(uses.size() / 2);
  std::nth_element(uses.begin(), middle, uses.end());
  // The median stamp is the limit: with stamps 1 to 6 it is 4, so 1, 2 and 3 go.
  const std::uint64_t oldest_kept = *middle;
  std::erase_if(m_kept,
                [oldest_kept](const auto& entry) { return entry.second.Used < oldest_kept; });
}

void TLabel_Texture_Cache::Clear() {
  m_kept.clear();
}
