// TXDirectX's surface list: creating surfaces and textures from pictures or
// empty (size, memory, caps and texture format), the entries with their
// stable slots and users, the look-ups and the texture formats.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Images.h"

namespace {

// The device can use palettes with alpha in their entries (the framework
// asks for it; the display layer declares no name for it).
constexpr std::uint32_t XDX_List_TEXTURECAPS_ALPHAPALETTE = 0x80;

// Used to compare surface names without regard to case. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
std::string XDX_List_Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The smallest power of two not below the value; sizes past any the device
// makes are kept (it refuses them).
int XDX_List_Power_Of_Two(int value) {
  // 300 gives 512, 256 stays 256, and zero or less gives 1. The bound on p stops the loop at 1 <<
  // 30, since one more shift would not fit an int.
  int p = 1;
  while (p < value && p < (1 << 30)) p <<= 1;
  return p < value ? value : p;
}

// A device surface made here, released unless it is handed on.
class XDX_List_Made_Surface {
 public:
  explicit XDX_List_Made_Surface(TDisplay_Device& device) : m_device(device) {}
  // Runs whichever way the scope is left, so a surface made before a later step fails is not
  // leaked. An id of 0 means there is nothing to release. The palette is released whatever m_owned
  // says, because m_owned describes the surface alone.
  ~XDX_List_Made_Surface() {
    if (m_id && m_owned) m_device.ReleaseSurface(m_id);
    if (m_palette) m_device.ReleasePalette(m_palette);
  }
  // A copy would release the same ids a second time.
  XDX_List_Made_Surface(const XDX_List_Made_Surface&) = delete;
  XDX_List_Made_Surface& operator=(const XDX_List_Made_Surface&) = delete;
  int m_id = 0;
  bool m_owned = true;
  int m_palette = 0;
  // To be called once the entry's surface has taken over both ids; zeroing them leaves the
  // destructor nothing to do.
  void Hand_On() {
    m_id = 0;
    m_palette = 0;
  }

 private:
  TDisplay_Device& m_device;
};

// What CreateNewSurface works out before it makes the entry.
struct XDX_List_Work {
  // Zero means not decided yet. A zero width or height is later replaced by the primary surface's,
  // while zero bits leaves the pixel format of an image to the device.
  int Width = 0, Height = 0, Bits = 0;
  bool Alpha = false;
  std::unique_ptr<TPlatform_Bitmap> Bitmap;
  std::unique_ptr<TTgaImage> Tga;
};

}  // namespace

// ---- Creating ----

int TXDirectX::CreateNewSurface(const std::string& file_name, Td3dTextr flags, int width,
                                int height, int bits, D3DCOLOR color_key, int stage,
                                TdxMemoryType memory_type, TddSurfaceDimension dimension,
                                TdxSurfaceType type, int parent_surface, int mip_map_count,
                                bool ignore_duplicates) {
  // Works in a fixed order: look for an entry of the same name, load the picture, settle the size,
  // make the device surface, copy the pixels, then enter it in the list. The result is a 1-based
  // index, or -1 when there is no list or the type is one of the list types.
  Log("TXDirectX.CreateNewSurface - Start");
  Log("Filename: " + file_name);
  if (!m_has_surface_list) return -1;
  // A hit adds a user and returns the existing index, so each such call needs its own
  // DestroySurface. The name alone decides; the size, type and flags asked for this time are not
  // compared.
  if (!ignore_duplicates) {
    if (const int existing = GetSurfaceIndex(file_name); existing > 0) {
      ++m_surface_list[existing - 1]->Users;
      Log("Result: " + std::to_string(existing));
      return existing;
    }
  }
  XDX_List_Work work;
  // Captures work by reference, so the message shows the size as known at the moment of failure. A
  // failure while loading therefore reads 0x0x0.
  const auto fail = [&](bool content, int kind, const std::string& text, HRESULT code) {
    char size[64];
    std::snprintf(size, sizeof size, " (%dx%dx%d) ", work.Width, work.Height, work.Bits);
    const std::string message = "TXDirectX.CreateNewSurface " + file_name + size + text;
    if (content) MakeContentError(kind, message, code);
    MakeError(kind, message, code);
  };
  Log("Load File");
  // The empty kinds load nothing, and for them file_name serves just as the name in the list.
  if (type != dxstEmptyImage && type != dxstEmptyTexture) {
    bool from_resource = false;
    std::string path, why;
    if (!FindImageFile(Program_Folder, file_name, PathImages, "IMAGE", from_resource, path,
                       AltImagePath))
      fail(true, dxerrNone, "File not found: " + path, DD_OK);
    if (!LoadImage(path, from_resource, work.Bitmap, work.Tga, why))
      fail(true, dxerrNone, "File not found: " + path + " (" + why + ")", DD_OK);
  }
  Log("Dimensions");
  switch (dimension) {
    case sdFromScreen:
      work.Width = static_cast<int>(Primary.Width());
      work.Height = static_cast<int>(Primary.Height());
      break;
    // The one case that takes the bits from the caller. A zero argument leaves its value at zero.
    case sdExact:
      if (width) work.Width = width;
      if (height) work.Height = height;
      if (bits) work.Bits = bits;
      break;
    case sdFromWindow:
      work.Width = GetOutputWidth();
      work.Height = GetOutputHeight();
      break;
    // An empty kind has no picture to measure, so both sides stay zero and take the primary
    // surface's size below.
    case sdFromFile:
      if (work.Bitmap) {
        work.Width = work.Bitmap->Width;
        work.Height = work.Bitmap->Height;
      } else if (work.Tga) {
        work.Width = work.Tga->Width;
        work.Height = work.Tga->Height;
      }
      break;
  }
  // Each side is replaced on its own: an exact 64 x 0 with a primary surface of 640 x 480 becomes
  // 64 x 480.
  if (work.Width <= 0) work.Width = static_cast<int>(Primary.Width());
  if (work.Height <= 0) work.Height = static_cast<int>(Primary.Height());

  // Declared before the steps that can fail, so its destructor covers them all.
  XDX_List_Made_Surface made(m_device);
  DDSURFACEDESC2 desc;
  if (type == dxstEmptyImage || type == dxstImage) {
    Log("dxstEmptyImage, dxstImage");
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.dwWidth = static_cast<std::uint32_t>(work.Width);
    desc.dwHeight = static_cast<std::uint32_t>(work.Height);
    // Without a bit count no format flag is set, and the device chooses the format.
    if (work.Bits != 0) {
      desc.dwFlags |= DDSD_PIXELFORMAT;
      DDPIXELFORMAT& f = desc.ddpfPixelFormat;
      f.dwSize = 32;
      f.dwRGBBitCount = static_cast<std::uint32_t>(work.Bits);
      if (work.Bits == 8) {
        f.dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
      } else if (work.Bits == 16) {
        f.dwFlags = DDPF_RGB;
        f.dwRBitMask = 0x7C00;
        f.dwGBitMask = 0x03E0;
        f.dwBBitMask = 0x001F;
      } else if (work.Bits == 24 || work.Bits == 32) {
        f.dwFlags = DDPF_RGB;
        f.dwRBitMask = 0xFF0000;
        f.dwGBitMask = 0x00FF00;
        f.dwBBitMask = 0x0000FF;
      }
    }
    desc.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    // dxmtAuto sets neither flag and leaves the place to the device.
    if (memory_type == dxmtSystemMemory) desc.dwCaps |= DDSCAPS_SYSTEMMEMORY;
    if (memory_type == dxmtVideoMemory) desc.dwCaps |= DDSCAPS_VIDEOMEMORY;
    if (HRESULT r = m_device.CreateSurface(desc, made.m_id); !Succeeded(r))
      fail(false, dxerrDirectDraw, "CreateSurface", r);
    if (type == dxstImage && work.Bitmap &&
        !CopyBitmapToSurface(false, m_device, made.m_id, flags, *work.Bitmap, made.m_palette))
      fail(false, dxerrNone, "CopyBitmapToSurface", DD_OK);
  } else if (type == dxstEmptyTexture || type == dxstTexture || type == dxstMipMaps) {
    Log("dxstMipMaps, dxstTexture, dxstEmptyTexture");
    Td3dDeviceInfo device;
    GetCurrentD3DDevice(device);
    const std::uint32_t texture_caps = device.Desc.dwTextureCaps;
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_TEXTURESTAGE;
    desc.dwCaps = DDSCAPS_TEXTURE;
    desc.dwTextureStage = static_cast<std::uint32_t>(stage);
    // memory_type plays no part for textures: with hardware the texture is managed, without it the
    // texture lies in system memory.
    if (m_hardware)
      desc.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
    else
      desc.dwCaps |= DDSCAPS_SYSTEMMEMORY;
    if (mip_map_count != 0) {
      desc.dwFlags |= DDSD_MIPMAPCOUNT;
      desc.dwMipMapCount = static_cast<std::uint32_t>(mip_map_count);
      desc.dwCaps |= DDSCAPS_MIPMAP | DDSCAPS_COMPLEX;
    }
    // Sides are rounded up first and then made equal: 300 x 200 becomes 512 x 256, and 512 x 512
    // if the device also wants squares. The larger side is already a power of two by then, so the
    // square keeps that rule.
    if (texture_caps & D3DPTEXTURECAPS_POW2) {
      work.Width = XDX_List_Power_Of_Two(work.Width);
      work.Height = XDX_List_Power_Of_Two(work.Height);
    }
    if (texture_caps & D3DPTEXTURECAPS_SQUAREONLY)
      work.Width = work.Height = std::max(work.Width, work.Height);
    desc.dwWidth = static_cast<std::uint32_t>(work.Width);
    desc.dwHeight = static_cast<std::uint32_t>(work.Height);
    const int image_bits = work.Bitmap ? work.Bitmap->Bits : 0;
    work.Alpha = (flags & d3dCREATEWITHALPHA) || (work.Tga && work.Tga->HasAlpha);
    // Only a bitmap of 8 bits or fewer asks for a palette: a TGA image or an
    // empty texture has no palette to bring.
    bool palettized = work.Bitmap && image_bits <= 8;
    // A transparent colour needs alpha in the texture. A palette can carry it just on devices with
    // alpha palettes; elsewhere an 8-bit picture goes to a format without a palette.
    if (flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)) {
      work.Alpha = true;
      if (palettized) palettized = (texture_caps & XDX_List_TEXTURECAPS_ALPHAPALETTE) != 0;
    }
    // Must come before the searches below, which read the list that this call fills.
    GetTextureFormats();
    // The 32-bit wish wins if both are set. Without a wish the picture's own depth is used, which
    // is 0 for a TGA image or an empty texture.
    const int search_bits = (flags & d3d32BITSPERPIXEL)   ? 32
                            : (flags & d3d16BITSPERPIXEL) ? 16
                                                          : image_bits;
    int format = FindTextureFormat(palettized, work.Alpha, search_bits);
    // The second try gives up the palette and the depth but keeps the alpha choice. A search for 0
    // or 8 bits without a palette ends here, because FindTextureFormat passes over formats below
    // 16 bits.
    if (format < 0) format = FindTextureFormat(false, work.Alpha, 16);
    if (format < 0) fail(false, dxerrNone, "Looking for texture", DD_OK);
    GetTextureFormat(format, desc.ddpfPixelFormat);
    // parent_surface is a device surface id and not a list index. The attached surface belongs to
    // its parent, so nothing is created and m_owned is cleared before the id arrives.
    if (parent_surface != 0) {
      made.m_owned = false;
      if (HRESULT r = m_device.GetAttachedSurface(parent_surface, DDSCAPS_TEXTURE | DDSCAPS_MIPMAP,
                                                  made.m_id);
          !Succeeded(r))
        fail(false, dxerrDirectDraw, "GetAttachedSurface", r);
    } else if (HRESULT r = m_device.CreateSurface(desc, made.m_id); !Succeeded(r)) {
      fail(false, dxerrDirectDraw, "CreateSurface", r);
    }
    if (type != dxstEmptyTexture) {
      bool copied = true;
      if (work.Bitmap)
        copied =
            CopyBitmapToSurface(true, m_device, made.m_id, flags, *work.Bitmap, made.m_palette);
      else if (work.Tga)
        copied = CopyTgaToSurface(m_device, made.m_id, *work.Tga, flags);
      if (!copied) fail(false, dxerrNone, "CopyBitmapToSurface", DD_OK);
    }
  } else {
    // Lists of pictures are made by the flexible surfaces, one entry each.
    return -1;
  }
  Log("Free Bitmap");
  work.Bitmap.reset();
  work.Tga.reset();

  Log("New Container");
  auto entry = std::make_unique<TSurfaceContainer>();
  entry->Surface = std::make_unique<TXDirectDrawBasicSurface>();
  // The entry's surface takes both ids with the same ownership, and Hand_On follows so that they
  // have a single owner from then on.
  entry->Surface->Start(*this, made.m_id, made.m_owned);
  entry->Surface->Own_Palette(made.m_palette);
  made.Hand_On();
  // An empty image starts out filled with its key colour. Mip-map levels get no colour key.
  if (type == dxstEmptyImage) entry->Surface->Fill(color_key);
  if (type != dxstMipMaps) entry->Surface->SetColorKey(color_key);
  entry->Name = file_name;
  entry->HasAlpha = work.Alpha;
  entry->OwnsSurface = parent_surface == 0;
  entry->Parent = parent_surface;
  // The entry is moved into the list next, so a plain pointer is kept to set its index. It stays
  // valid because m_Add_Surface refuses an entry just when there is no list, which was ruled out
  // at the start.
  TSurfaceContainer* kept = entry.get();
  const int index = m_Add_Surface(std::move(entry));
  kept->Index = index;
  Log("Result: " + std::to_string(index));
  return index;
}

// ---- The list ----

int TXDirectX::m_Add_Surface(std::unique_ptr<TSurfaceContainer> entry) {
  // The first free slot is used again before the list grows: with slots 1 and 3 taken, the new
  // entry gets index 2. Indexes start at 1, so 0 and -1 can both mean no surface.
  if (!m_has_surface_list) return -1;
  auto slot = std::find(m_surface_list.begin(), m_surface_list.end(), nullptr);
  if (slot == m_surface_list.end()) slot = m_surface_list.insert(m_surface_list.end(), nullptr);
  *slot = std::move(entry);
  return static_cast<int>(slot - m_surface_list.begin()) + 1;
}

// Takes away one user and frees the entry when none is left. An index that is out of range or
// already freed does nothing.
void TXDirectX::DestroySurface(int index) {
  TSurfaceContainer* entry = GetSurface(index);
  if (!entry) return;
  if (--entry->Users > 0) return;
  Free_Surface_Entry(index);
}

// The index must name a filled slot; the callers check this. The slot is emptied and not erased,
// so the indexes of the other entries stay valid.
void TXDirectX::Free_Surface_Entry(int index) {
  std::unique_ptr<TSurfaceContainer>& slot = m_surface_list[static_cast<std::size_t>(index) - 1];
  Log("TXDirectX.DestroySurface: " + std::to_string(index));
  // A surface with a parent is not stopped here. Its object still goes with the reset, but the
  // device surface is left to the parent.
  if (slot->OwnsSurface) {
    slot->Surface->Stop();
    Log("TXDirectX.DestroySurface STOPPED: " + std::to_string(index));
  }
  slot.reset();
}

// Frees the entries whatever their user counts. With the flag cleared, CreateNewSurface and
// m_Add_Surface return -1.
void TXDirectX::Free_Surface_List() {
  for (int i = 1; i <= Surface_Count(); ++i)
    if (m_surface_list[static_cast<std::size_t>(i) - 1]) Free_Surface_Entry(i);
  m_surface_list.clear();
  m_has_surface_list = false;
}

// Gives nullptr for a freed slot as well as for an index out of range. The list keeps ownership,
// so the pointer lasts as long as the entry.
TSurfaceContainer* TXDirectX::GetSurface(int index) const {
  if (index < 1 || index > Surface_Count()) return nullptr;
  return m_surface_list[static_cast<std::size_t>(index) - 1].get();
}

// The scan runs to the end, so the last of several entries with one name wins. Such duplicates
// come from ignore_duplicates or from adding entries directly.
int TXDirectX::GetSurfaceIndex(const std::string& name) const {
  const std::string wanted = XDX_List_Upper(name);
  int found = -1;
  for (int i = 1; i <= Surface_Count(); ++i) {
    const TSurfaceContainer* entry = GetSurface(i);
    if (entry && XDX_List_Upper(entry->Name) == wanted) found = i;
  }
  return found;
}

TSurfaceContainer* TXDirectX::GetSurfaceByName(const std::string& name) const {
  // A missing name gives -1, which GetSurface turns into nullptr.
  return GetSurface(GetSurfaceIndex(name));
}

TXDirectDrawBasicSurface* TXDirectX::GetSurface2(const std::string& name) const {
  const TSurfaceContainer* entry = GetSurfaceByName(name);
  return entry ? entry->Surface.get() : nullptr;
}

int TXDirectX::GetSurfaceIDDS(int index) const {
  const TSurfaceContainer* entry = GetSurface(index);
  return entry ? entry->Surface->Surface() : 0;
}

int TXDirectX::GetSurfaceIDDSByName(const std::string& name) const {
  return GetSurfaceIDDS(GetSurfaceIndex(name));
}

// Counts slots, freed ones included, which makes it the highest index to test and not the number
// of living surfaces.
int TXDirectX::Surface_Count() const {
  return static_cast<int>(m_surface_list.size());
}

// ---- Texture formats ----

void TXDirectX::GetTextureFormats() {
  Frame("GetTextureFormats", true);
  // Emptied first, so formats from an earlier call do not remain.
  m_texture_formats.clear();
  m_device.EnumTextureFormats(m_texture_formats);
  m_has_texture_formats = true;
  Frame("GetTextureFormats", false);
}

int TXDirectX::GetTextureFormatsCount() const {
  // -1 means that the formats were not read yet, while 0 means that the device offered none.
  return m_has_texture_formats ? static_cast<int>(m_texture_formats.size()) : -1;
}

// Takes the 1-based index that FindTextureFormat returns; on false the caller's format is
// untouched.
bool TXDirectX::GetTextureFormat(int index, DDPIXELFORMAT& format) const {
  if (index < 1 || index > static_cast<int>(m_texture_formats.size())) return false;
  format = m_texture_formats[static_cast<std::size_t>(index) - 1];
  return true;
}

// Returns the 1-based index of the first fitting format, or -1. With palettized set, alpha and
// bits are not looked at. GetTextureFormats must have filled the list before.
int TXDirectX::FindTextureFormat(bool palettized, bool alpha, int bits) {
  Frame("FindTextureFormat", true);
  int result = -1;
  for (std::size_t i = 0; i < m_texture_formats.size() && result < 0; ++i) {
    const DDPIXELFORMAT& f = m_texture_formats[i];
    if (f.dwFlags & (DDPF_LUMINANCE | DDPF_BUMPLUMINANCE | DDPF_BUMPDUDV)) continue;
    if (palettized) {
      if (f.dwFlags & DDPF_PALETTEINDEXED8) result = static_cast<int>(i) + 1;
      continue;
    }
    // An alpha mask of 0xF000 has just four bits of alpha, and such formats are passed over even
    // when alpha is wanted.
    if (f.dwRGBBitCount < 16 || (f.dwFlags & DDPF_FOURCC) || f.dwRGBAlphaBitMask == 0xF000)
      continue;
    // Alpha must match both ways: an opaque request does not accept a format with alpha.
    if (((f.dwFlags & DDPF_ALPHAPIXELS) != 0) != alpha) continue;
    if (f.dwRGBBitCount == static_cast<std::uint32_t>(bits)) result = static_cast<int>(i) + 1;
  }
  Log("Result = " + std::to_string(result));
  Frame("FindTextureFormat", false);
  return result;
}
