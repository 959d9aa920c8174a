// The texture cache: loading into slots, the lookups by slot, freeing by
// slot, group or all, and the reloads that keep every slot number.
#include "media/Texture_List.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "media/XDX_Surfaces.h"
#include "rules/GeneralReports.h"

// Keeps each texture under a slot number, so callers hold plain integers that still name the same
// picture after a reload. Slot 0 is an empty placeholder, which lets 0 stand for "no texture" in
// the lookups. A load first looks for a filled slot with the same path, and otherwise makes a
// texture, starts it and only then stores it. Both reloads go through Recreate, which swaps the
// textures inside their slots. The surface lookups go from the slot to its texture and from there
// to the framework's surface list.
std::unique_ptr<TTexture_List> Texture_Cache;

void Create_Texture_Cache(TXDirectX& framework) {
  Texture_Cache = std::make_unique<TTexture_List>(framework);
}

void Free_Texture_Cache() {
  // Runs the destructor, which empties the slots. The pointer is null afterwards, and the host's
  // Load_Texture then answers 0.
  Texture_Cache.reset();
}

// The list starts with the placeholder alone, so Count(), the size less one, begins at 0.
TTexture_List::TTexture_List(TXDirectX& framework) : m_framework(framework), m_slots(1) {}

TTexture_List::~TTexture_List() {
  Free_All_Textures();
}

Td3dTextr TTexture_List::Flags_For_Kind(int kind) {
  // Without machine options the full depth applies; with them, any Texture_Mode but 2 gives 16
  // bits.
  const bool full_depth = !Machine_Options || Machine_Options->Texture_Mode == 2;
  const Td3dTextr depth = full_depth ? d3d32BITSPERPIXEL : d3d16BITSPERPIXEL;
  switch (kind) {
    case Kind_Plain:
      return depth;
    case Kind_Black_Transparent:
      return depth | d3dTRANSPARENTBLACK;
    default:
      // An unknown kind gets no depth flag either.
      return 0;
  }
}

// The range test comes first, so the list is never indexed outside its bounds.
bool TTexture_List::Filled(int slot) const {
  return slot >= 1 && slot <= Count() && m_slots[static_cast<std::size_t>(slot)].Texture;
}

const TXDirect3DTexture* TTexture_List::Texture(int slot) const {
  return Filled(slot) ? m_slots[static_cast<std::size_t>(slot)].Texture.get() : nullptr;
}

// A slot loaded with tag 0 also answers 0, so the tag alone does not tell a free slot from a
// filled one; Free_Textures_Of_Group asks Filled as well.
std::uint8_t TTexture_List::Group_Tag(int slot) const {
  return slot >= 1 && slot <= Count() ? m_slots[static_cast<std::size_t>(slot)].Tag : 0;
}

// Only prepares the texture: path and flags must be set before Start_Texture, which does the
// loading. AutoStart is off, so the framework's own start leaves it alone.
std::unique_ptr<TXDirect3DTexture> TTexture_List::Make_Texture(const std::string& path,
                                                               Td3dTextr flags) const {
  auto texture = std::make_unique<TXDirect3DTexture>(m_framework.Owner(), "Texture_List");
  texture->SetAutoStart(false);
  texture->Image = path;
  texture->Flags = flags;
  texture->SurfaceDimension = sdFromFile;
  return texture;
}

// A picture that cannot be read is reported with its path and fails only this
// texture; a failure of the device itself goes on to the caller.
bool TTexture_List::Start_Texture(int slot, TXDirect3DTexture& texture) const {
  try {
    texture.Start(m_framework);
  } catch (const EDirectXContentError& error) {
    if (Debug_Flags[0])
      Write_Debug_Log_Line(1,
                           "Error: Texture List [" + std::to_string(slot) + "] - " + texture.Image);
    Show_File_Error(texture.Image, error.what());
    return false;
  }
  return true;
}

// Searches downwards, so the highest free number is used first: with 2 and 4 free among five slots
// it gives 4, with none free 6. It does not grow the list; Load_Texture does that once the texture
// has started.
int TTexture_List::Free_Slot() const {
  for (int slot = Count(); slot >= 1; --slot)
    if (!Filled(slot)) return slot;
  return Count() + 1;
}

int TTexture_List::Load_Texture(const std::string& path, std::uint8_t tag, int kind) {
  if (!File_Exists(path)) {
    Show_Missing_Or_Unreadable_File(path);
    return 0;
  }
  // The search runs on after a match, so the highest matching slot wins. A match keeps the tag and
  // flags of its first load; the ones passed now are ignored.
  int found = 0;
  for (int slot = 1; slot <= Count(); ++slot)
    if (Filled(slot) && Texture(slot)->Image == path && Get_Texture_Surface(slot) != 0)
      found = slot;
  if (found != 0) return found;

  const int slot = Free_Slot();
  auto texture = Make_Texture(path, Flags_For_Kind(kind));
  // On failure the new texture dies here with no slot touched.
  if (!Start_Texture(slot, *texture)) return 0;
  // One more than the slot number, because of the placeholder: slot 6 needs a size of 7.
  if (slot > Count()) m_slots.resize(static_cast<std::size_t>(slot) + 1);
  m_slots[static_cast<std::size_t>(slot)] = TSlot{std::move(texture), tag};
  return slot;
}

int TTexture_List::Get_Texture_Surface(int slot) const {
  const TXDirect3DTexture* texture = Texture(slot);
  return texture && texture->SurfaceIndex() != 0
             ? m_framework.GetSurfaceIDDS(texture->SurfaceIndex())
             : 0;
}

TXDirectDrawBasicSurface* TTexture_List::Get_Surface_Object(int slot) const {
  // A surface other than 0 implies a filled slot, so Texture(slot) is not null below.
  if (Get_Texture_Surface(slot) == 0) return nullptr;
  TSurfaceContainer* entry = m_framework.GetSurface(Texture(slot)->SurfaceIndex());
  return entry ? entry->Surface.get() : nullptr;
}

int TTexture_List::Get_Surface_Index(int slot) const {
  const TXDirect3DTexture* texture = Texture(slot);
  return texture ? texture->SurfaceIndex() : 0;
}

void TTexture_List::Free_Texture(int slot) {
  if (!Filled(slot)) return;
  // The empty record destroys the texture and clears the tag. The slot itself stays, so the other
  // numbers do not shift and Free_Slot can hand this one out again.
  m_slots[static_cast<std::size_t>(slot)] = TSlot{};
}

void TTexture_List::Free_Textures_Of_Group(std::uint8_t tag) {
  for (int slot = 1; slot <= Count(); ++slot)
    if (Filled(slot) && Group_Tag(slot) == tag) Free_Texture(slot);
}

void TTexture_List::Free_All_Textures() {
  for (int slot = 1; slot <= Count(); ++slot) Free_Texture(slot);
  m_slots.resize(1);
}

// Every named slot first gives up its old texture, so that an entry held only
// by these slots is freed and made again from its file rather than shared.
bool TTexture_List::Recreate(const std::vector<int>& slots) {
  // Each named slot must be filled, since its texture is read without a check.
  for (int slot : slots) {
    TSlot& s = m_slots[static_cast<std::size_t>(slot)];
    // Path and flags live in the old texture, so they are copied before it is destroyed. The tag
    // belongs to the slot and stays.
    const std::string path = s.Texture->Image;
    const Td3dTextr flags = s.Texture->Flags;
    s.Texture.reset();
    s.Texture = Make_Texture(path, flags);
  }
  bool all = true;
  // A failure does not stop the rest. The failed slot keeps its new texture object with the path,
  // so a later reload tries it again.
  for (int slot : slots)
    if (!Start_Texture(slot, *m_slots[static_cast<std::size_t>(slot)].Texture)) all = false;
  return all;
}

bool TTexture_List::Reload_All_Textures() {
  std::vector<int> slots;
  for (int slot = 1; slot <= Count(); ++slot)
    if (Filled(slot)) slots.push_back(slot);
  return Recreate(slots);
}

bool TTexture_List::Reload_Named_Textures(const std::vector<std::string>& paths, TWordList& words) {
  words.Clear();
  bool all = true;
  for (const std::string& path : paths) {
    std::vector<int> slots;
    for (int slot = 1; slot <= Count(); ++slot)
      if (Filled(slot) && Compare_Text_No_Case(Texture(slot)->Image, path) == 0)
        slots.push_back(slot);
    if (!Recreate(slots)) all = false;
    // When several slots hold the path, the highest one gives the index. A path without slots adds
    // 0 and does not count as a failure, as Recreate is true for an empty list.
    words.Add(static_cast<std::uint16_t>(slots.empty() ? 0 : Get_Surface_Index(slots.back())));
  }
  return all;
}

// Appends to both lists without clearing them; they pair up by position only if they were equally
// long before.
void TTexture_List::List_Textures(std::vector<std::string>& texts, TWordList& words) const {
  for (int slot = 1; slot <= Count(); ++slot) {
    if (!Filled(slot)) continue;
    texts.push_back(Lower_Case_Text(Texture(slot)->Image));
    words.Add(static_cast<std::uint16_t>(Get_Surface_Index(slot)));
  }
}
