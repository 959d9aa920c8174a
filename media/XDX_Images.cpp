// Finding and reading the framework's pictures and copying them into device
// surfaces: bitmaps (with their palette and transparency alpha) and TGA
// pixels.
#include "media/XDX_Images.h"

#include <bit>
#include <cstring>

#include "media/XDX_D3DHelpers.h"
#include "platform/Game_Files.h"

namespace {

// A path below the program folder unless it is absolute already.
std::string XDX_Img_Under_Program(const std::string& program_folder, const std::string& path) {
  // Only a leading slash counts as absolute. An empty path gives the program folder with a
  // trailing backslash.
  if (!path.empty() && path[0] == '/') return path;
  return program_folder + "\\" + path;
}

// A temporary surface of the given size in the format, released when it goes.
class XDX_Img_Temporary {
 public:
  XDX_Img_Temporary(TDisplay_Device& device, std::uint32_t width, std::uint32_t height,
                    const DDPIXELFORMAT& format)
      : m_device(device) {
    DDSURFACEDESC2 desc;
    InitSurfaceDesc(desc, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT,
                    DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY);
    desc.dwWidth = width;
    desc.dwHeight = height;
    desc.ddpfPixelFormat = format;
    // An id of 0 stands for no surface: the callers test it through Id(), and the destructor then
    // has nothing to release.
    if (!Succeeded(device.CreateSurface(desc, m_surface))) m_surface = 0;
  }
  ~XDX_Img_Temporary() {
    if (m_surface) m_device.ReleaseSurface(m_surface);
  }
  // A copy would hold the same id and release the surface a second time.
  XDX_Img_Temporary(const XDX_Img_Temporary&) = delete;
  XDX_Img_Temporary& operator=(const XDX_Img_Temporary&) = delete;
  int Id() const { return m_surface; }

 private:
  TDisplay_Device& m_device;
  int m_surface = 0;
};

HRESULT XDX_Img_Lock(TDisplay_Device& device, int surface, DDSURFACEDESC2& desc) {
  HRESULT r;
  do {
    // Tries again for as long as the device is still drawing. The loop can also end with a
    // failure, so callers test the result, and after a success they must unlock the surface.
    r = device.Lock(surface, desc);
  } while (!NotStillDrawing(r));
  return r;
}

// Pixels are stored low byte first; a whole 32-bit pixel of a little-endian
// machine goes in one move.
void XDX_Img_Store(std::uint8_t* p, std::uint32_t bytes, std::uint32_t value) {
  if (std::endian::native == std::endian::little && bytes == 4) {
    std::memcpy(p, &value, 4);
    return;
  }
  // With 2 bytes, 0x1234 is stored as 34 12. Higher bytes of the value are dropped, and bytes may
  // be at most 4, the width of the value.
  for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t XDX_Img_Read(const std::uint8_t* p, std::uint32_t bytes) {
  std::uint32_t value = 0;
  if (std::endian::native == std::endian::little && bytes == 4) {
    std::memcpy(&value, p, 4);
    return value;
  }
  // The reverse of the store: 34 12 reads as 0x1234. The cast comes before the shift so that a
  // fourth byte of 0x80 or more doesn't run into the sign bit of an int.
  for (std::uint32_t i = 0; i < bytes; ++i) value |= std::uint32_t(p[i]) << (8 * i);
  return value;
}

// The bitmap's palette as device entries; with a transparency wish every
// entry but the transparent colour gets full alpha.
void XDX_Img_Palette(const TPlatform_Bitmap& bitmap, Td3dTextr flags,
                     std::array<PALETTEENTRY, 256>& entries) {
  // Stops at 256, the size of the entry array. Entries past a shorter palette keep what the caller
  // put there, which is zero in CopyBitmapToSurface.
  const std::size_t count = std::min<std::size_t>(bitmap.Palette.size(), 256);
  for (std::size_t i = 0; i < count; ++i) {
    // The top byte is dropped so that the comparisons with black and white below see the colour
    // alone.
    const std::uint32_t c = bitmap.Palette[i] & 0xFFFFFF;
    PALETTEENTRY& e = entries[i];
    e.peRed = static_cast<std::uint8_t>(c >> 16);
    e.peGreen = static_cast<std::uint8_t>(c >> 8);
    e.peBlue = static_cast<std::uint8_t>(c);
    if (flags & d3dTRANSPARENTBLACK) {
      // The transparent colour keeps the zero peFlags of the caller's cleared array, and so does
      // every palette entry that repeats this colour.
      if (c != 0) e.peFlags = 0xFF;
    } else if (flags & d3dTRANSPARENTWHITE) {
      if (c != 0xFFFFFF) e.peFlags = 0xFF;
    }
  }
}

// A 32-bit format of 8-bit channels in ARGB order keeps a colour as it is
// (less the alpha when it has none): no channel needs converting.
bool XDX_Img_Alpha_Byte(const DDPIXELFORMAT& f) {
  return (f.dwFlags & DDPF_ALPHAPIXELS) && f.dwRGBAlphaBitMask == 0xFF000000u;
}
bool XDX_Img_Colour_As_Is(const DDPIXELFORMAT& f) {
  // The byte order matters because the fast path copies whole pixels from memory. Alpha passes in
  // three cases: a full top byte, no alpha flag, or an alpha mask of zero. A format with red in
  // the low byte fails on its masks and takes the converting path.
  return std::endian::native == std::endian::little && !(f.dwFlags & DDPF_PALETTEINDEXED8) &&
         Pixel_Bytes(f) == 4 && f.dwRBitMask == 0xFF0000u && f.dwGBitMask == 0xFF00u &&
         f.dwBBitMask == 0xFFu &&
         (XDX_Img_Alpha_Byte(f) || !(f.dwFlags & DDPF_ALPHAPIXELS) || f.dwRGBAlphaBitMask == 0);
}

// The bitmap drawn into the surface through its drawing context.
bool XDX_Img_Copy_Pixels(TDisplay_Device& device, int surface, const TPlatform_Bitmap& bitmap) {
  // From here to ReleaseDC there is no return, so the context that was got is given back on every
  // path.
  if (!Succeeded(device.GetDC(surface))) return false;
  TDisplay_Surface* s = device.DC_Surface(surface);
  const std::uint32_t bytes = Pixel_Bytes(s->Format);
  // Indices are copied unconverted, which needs both a palette surface and a bitmap of at most 8
  // bits, the kind whose index array the caller has checked.
  const bool indexed = (s->Format.dwFlags & DDPF_PALETTEINDEXED8) && bitmap.Bits <= 8;
  const std::size_t w = static_cast<std::size_t>(bitmap.Width);
  const TARGB_Packer pack(s->Format);
  // A bitmap without alpha gets a full alpha byte by OR; one with alpha keeps its own.
  const std::uint32_t opaque = bitmap.Has_Alpha ? 0 : 0xFF000000u;
  const bool alpha = XDX_Img_Alpha_Byte(s->Format);
  const bool as_is = XDX_Img_Colour_As_Is(s->Format);
  // Clears the top byte for a format without alpha. Pixel 0x00112233 of a bitmap without alpha is
  // stored as 0xFF112233 in an alpha format and as 0x00112233 otherwise.
  const std::uint32_t keep = alpha ? 0xFFFFFFFFu : 0xFFFFFFu;
  for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.Height); ++y) {
    // Rows start Pitch bytes apart, which can be more than the width times the pixel size.
    std::uint8_t* row = s->Memory.data() + y * s->Pitch;
    if (indexed) {
      const std::uint8_t* in = bitmap.Indices.data() + y * w;
      for (std::size_t x = 0; x < w; ++x) XDX_Img_Store(row + x * bytes, bytes, in[x]);
    } else if (as_is) {
      const std::uint32_t* in = bitmap.Pixels.data() + y * w;
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint32_t value = (opaque | in[x]) & keep;
        std::memcpy(row + x * 4, &value, 4);
      }
    } else {
      const std::uint32_t* in = bitmap.Pixels.data() + y * w;
      for (std::size_t x = 0; x < w; ++x)
        XDX_Img_Store(row + x * bytes, bytes, pack(opaque | in[x]));
    }
  }
  device.ReleaseDC(surface);
  return true;
}

// The alpha of every 16- and 32-bit pixel: none for the transparent colour,
// full for every other.
bool XDX_Img_Alpha_Pass(TDisplay_Device& device, int target, Td3dTextr flags) {
  DDSURFACEDESC2 desc;
  if (!Succeeded(XDX_Img_Lock(device, target, desc))) return false;
  const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
  const std::uint32_t colour_mask = f.dwRBitMask | f.dwGBitMask | f.dwBBitMask;
  // The key is in the surface's own format, where white is all colour bits set. Colours that
  // became equal to it when narrowed to 16 bits therefore turn transparent too.
  const std::uint32_t key = (flags & d3dTRANSPARENTWHITE) ? colour_mask : 0;
  const std::uint32_t bits = f.dwRGBBitCount;
  // A surface of another depth is left as it is, and the pass still succeeds.
  if (bits == 16 || bits == 32) {
    const std::uint32_t bytes = bits / 8;
    auto* base = static_cast<std::uint8_t*>(desc.lpSurface);
    for (std::uint32_t y = 0; y < desc.dwHeight; ++y) {
      std::uint8_t* row = base + std::size_t(y) * desc.lPitch;
      for (std::uint32_t x = 0; x < desc.dwWidth; ++x) {
        // Masking removes the old alpha first. With colour mask 0x7FFF, alpha mask 0x8000 and the
        // white key, 0xFFFF becomes 0x7FFF and 0x001F becomes 0x801F.
        std::uint32_t v = XDX_Img_Read(row + x * bytes, bytes) & colour_mask;
        if (v != key) v |= f.dwRGBAlphaBitMask;
        XDX_Img_Store(row + x * bytes, bytes, v);
      }
    }
  }
  device.Unlock(target);
  return true;
}

// One TGA channel (8 bits) placed under its mask.
std::uint32_t XDX_Img_Channel(std::uint32_t channel, std::uint32_t mask) {
  // A mask of zero has 32 trailing zeros, and a shift by 32 is undefined, so it is answered here.
  if (mask == 0) return 0;
  // The count of mask bits tells how many low bits of the channel to drop. Channel 0x80 under mask
  // 0xF800 (5 bits) is shifted right by 3 to 0x10, then left by 11 to 0x8000. A mask wider than 8
  // bits makes the number negative and the channel is shifted left instead. The mask bits must be
  // adjacent.
  const int right = 8 - std::popcount(mask);
  const int left = std::countr_zero(mask);
  const std::uint32_t narrowed = right >= 0 ? channel >> right : channel << -right;
  return (narrowed << left) & mask;
}

}  // namespace

bool FindImageFile(const std::string& program_folder, const std::string& image_name,
                   const std::string& path_images, const std::string& /*resource_type*/,
                   bool& from_resource, std::string& path, const std::string& alt_image_path) {
  from_resource = false;
  // Folder and name are joined without a separator, so each folder text must end with its own.
  for (const std::string& candidate : {alt_image_path + image_name, path_images + image_name}) {
    path = XDX_Img_Under_Program(program_folder, candidate);
    if (Game_Files::File_Exists(path)) return true;
  }
  // The program holds no picture resources, so the resource step never finds.
  path = XDX_Img_Under_Program(program_folder, image_name);
  if (Game_Files::File_Exists(path)) return true;
  // With a relative path_images this is the second path tried once more, which leaves it in `path`
  // for the caller when nothing was found.
  path = program_folder + "\\" + path_images + image_name;
  return Game_Files::File_Exists(path);
}

bool LoadImage(const std::string& path, bool from_resource,
               std::unique_ptr<TPlatform_Bitmap>& bitmap, std::unique_ptr<TTgaImage>& tga,
               std::string& error) {
  // Both results are emptied first, so after a failure neither holds a picture from an earlier
  // call.
  bitmap.reset();
  tga.reset();
  const std::string kind = ExtractFileExtLower(path);
  if (kind != "bmp" && kind != "jpg" && kind != "jpeg" && kind != "tga") {
    error = "not a picture kind that is read (" + kind + ")";
    return false;
  }
  if (from_resource) {
    error = "no picture resources";
    return false;
  }
  std::string bytes;
  if (Game_Files::Read_Whole_File(Game_Files::Real_Path(path), bytes) !=
      Game_Files::Read_Refusal::None) {
    error = "the file cannot be read";
    return false;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (kind == "tga") {
    // Read into a local object and handed over only on success, so a half-read image never reaches
    // the caller.
    auto image = std::make_unique<TTgaImage>();
    if (!Read_Tga(data, bytes.size(), *image, error)) return false;
    tga = std::move(image);
    return true;
  }
  auto picture = std::make_unique<TPlatform_Bitmap>();
  const bool read = kind == "bmp" ? Read_Bmp(data, bytes.size(), *picture, error)
                                  : Read_Jpeg(data, bytes.size(), *picture, error);
  if (!read) return false;
  bitmap = std::move(picture);
  return true;
}

bool CopyBitmapToSurface(bool /*is_texture*/, TDisplay_Device& device, int target, Td3dTextr flags,
                         const TPlatform_Bitmap& bitmap, int& palette_made) {
  // Zero means no palette was made. A palette made below stays in palette_made even if a later
  // step fails and the result is false.
  palette_made = 0;
  DDSURFACEDESC2 desc;
  if (!Succeeded(device.GetSurfaceDesc(target, desc))) return false;
  const std::size_t count = std::size_t(bitmap.Width) * std::size_t(bitmap.Height);
  // The copy reads pixel y * width + x with no further check, so the arrays must have exactly
  // width times height elements. Indices are required only up to 8 bits.
  if (bitmap.Width < 1 || bitmap.Height < 1 || bitmap.Pixels.size() != count ||
      (bitmap.Bits <= 8 && bitmap.Indices.size() != count))
    return false;
  // The temporary surface takes the target's format, so the copy below meets
  // no conversion but the bitmap's own.
  XDX_Img_Temporary temporary(device, static_cast<std::uint32_t>(bitmap.Width),
                              static_cast<std::uint32_t>(bitmap.Height), desc.ddpfPixelFormat);
  if (!temporary.Id()) return false;
  if (desc.ddpfPixelFormat.dwRGBBitCount == 8) {
    std::array<PALETTEENTRY, 256> entries{};
    XDX_Img_Palette(bitmap, flags, entries);
    std::uint32_t caps = DDPCAPS_8BIT | DDPCAPS_ALLOW256;
    if (flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)) caps |= DDPCAPS_ALPHA;
    if (!Succeeded(device.CreatePalette(caps, entries.data(), palette_made))) return false;
    // Both surfaces get the same palette, so an index means the same colour before and after the
    // blit.
    device.SetPalette(temporary.Id(), palette_made);
    device.SetPalette(target, palette_made);
  }
  if (!XDX_Img_Copy_Pixels(device, temporary.Id(), bitmap)) return false;
  // Null rectangles take both surfaces whole, so a 64 x 64 bitmap is stretched over a 128 x 128
  // target.
  if (!Succeeded(device.Blt(target, nullptr, temporary.Id(), nullptr, DDBLT_WAIT, nullptr)))
    return false;
  const bool alpha_format = (desc.ddpfPixelFormat.dwFlags & DDPF_ALPHAPIXELS) &&
                            desc.ddpfPixelFormat.dwRGBAlphaBitMask != 0;
  // Runs after the blit and on the target itself, since it rewrites the alpha of the final pixels.
  // For an 8-bit target the wish is already in the palette entries.
  if (alpha_format && (flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)))
    return XDX_Img_Alpha_Pass(device, target, flags);
  return true;
}

bool CopyTgaToSurface(TDisplay_Device& device, int target, const TTgaImage& image,
                      Td3dTextr /*flags*/) {
  DDSURFACEDESC2 desc;
  if (!Succeeded(device.GetSurfaceDesc(target, desc))) return false;
  if (image.Width < 1 || image.Height < 1 ||
      image.Pixels.size() != std::size_t(image.Width) * image.Height)
    return false;
  const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
  XDX_Img_Temporary temporary(device, image.Width, image.Height, f);
  if (!temporary.Id()) return false;
  DDSURFACEDESC2 locked;
  // Success here must be paired with the Unlock after the loops; nothing in between returns.
  if (!Succeeded(XDX_Img_Lock(device, temporary.Id(), locked))) return false;
  const std::uint32_t bytes = Pixel_Bytes(f);
  auto* base = static_cast<std::uint8_t*>(locked.lpSurface);
  for (std::size_t y = 0; y < image.Height; ++y) {
    std::uint8_t* row = base + y * locked.lPitch;
    for (std::size_t x = 0; x < image.Width; ++x) {
      // These pixels hold red in the top byte and alpha in the lowest, unlike the bitmap's ARGB.
      // For a 5-6-5 target 0xFF800040 gives 0xF800 + 0x0400 + 0 = 0xFC00, and the alpha 0x40 is
      // dropped because its mask is 0. The sum acts as an OR as long as the masks don't overlap.
      const std::uint32_t p = image.Pixels[y * image.Width + x];
      const std::uint32_t value =
          XDX_Img_Channel(p >> 24, f.dwRBitMask) + XDX_Img_Channel((p >> 16) & 0xFF, f.dwGBitMask) +
          XDX_Img_Channel((p >> 8) & 0xFF, f.dwBBitMask) +
          XDX_Img_Channel(p & 0xFF, (f.dwFlags & DDPF_ALPHAPIXELS) ? f.dwRGBAlphaBitMask : 0);
      XDX_Img_Store(row + x * bytes, bytes, value);
    }
  }
  // The lock ends before the blit, which has to read this surface.
  device.Unlock(temporary.Id());
  return Succeeded(device.Blt(target, nullptr, temporary.Id(), nullptr, DDBLT_WAIT, nullptr));
}
