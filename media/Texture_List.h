// The game's texture cache: Direct3D textures made from image files, one per
// numbered slot, with a group tag per slot so that a screen's textures can be
// freed together, and the reloads after the device lost its surfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"
#include "media/XDX_Textures.h"

class TTexture_List {
 public:
  // The kinds of Load_Texture: plain, or black is transparent; any other kind
  // leaves the texture's flags empty.
  static constexpr int Kind_Plain = 0;
  static constexpr int Kind_Black_Transparent = 1;

  explicit TTexture_List(TXDirectX& framework);
  ~TTexture_List();
  TTexture_List(const TTexture_List&) = delete;
  TTexture_List& operator=(const TTexture_List&) = delete;

  // The slot (from 1) of the texture of that image file: the slot already
  // holding exactly that path when its texture has a surface, else a free or
  // new slot. 0, with the file reported, when the file is missing or its
  // picture cannot be read. A device failure raises.
  int Load_Texture(const std::string& path, std::uint8_t tag, int kind);
  // The slot texture's device surface; 0 for slot 0, a slot above the count,
  // a free slot or a texture without surface.
  int Get_Texture_Surface(int slot) const;
  // The slot texture's drawing surface; null where Get_Texture_Surface gives 0.
  TXDirectDrawBasicSurface* Get_Surface_Object(int slot) const;
  // The slot texture's index in the framework's surface list; 0 as above.
  int Get_Surface_Index(int slot) const;
  // Gives up the slot's texture (its entry lives on while another name holds
  // it); slots outside 1..count and free slots are left alone.
  void Free_Texture(int slot);
  void Free_Textures_Of_Group(std::uint8_t tag);
  // Every texture freed; the count becomes 0.
  void Free_All_Textures();
  // Every texture made anew from its file, in its slot with its flags and tag;
  // true when all came back (true for an empty cache).
  bool Reload_All_Textures();
  // The textures of the named files (letter case ignored) made anew; `words`
  // gets one surface-list index per path (0 for a path no slot holds); true
  // when all came back.
  bool Reload_Named_Textures(const std::vector<std::string>& paths, TWordList& words);
  // For every filled slot in order: its path in lower case and its surface-list index.
  void List_Textures(std::vector<std::string>& texts, TWordList& words) const;

  int Count() const { return static_cast<int>(m_slots.size()) - 1; }
  // The slot's texture; null for a free slot or one outside 1..count.
  const TXDirect3DTexture* Texture(int slot) const;
  std::uint8_t Group_Tag(int slot) const;
  // The flags a texture of that kind gets at the machine's texture depth option.
  static Td3dTextr Flags_For_Kind(int kind);

 private:
  struct TSlot {
    std::unique_ptr<TXDirect3DTexture> Texture;
    std::uint8_t Tag = 0;
  };

  bool Filled(int slot) const;
  std::unique_ptr<TXDirect3DTexture> Make_Texture(const std::string& path, Td3dTextr flags) const;
  bool Start_Texture(int slot, TXDirect3DTexture& texture) const;
  int Free_Slot() const;
  bool Recreate(const std::vector<int>& slots);

  TXDirectX& m_framework;
  std::vector<TSlot> m_slots;  // slot 0 is never used
};

// The one cache of the game, made with the other display managers once
// DirectX has started and freed with them at shut-down.
extern std::unique_ptr<TTexture_List> Texture_Cache;
void Create_Texture_Cache(TXDirectX& framework);
void Free_Texture_Cache();
