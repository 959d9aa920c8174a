// Small picture files built byte by byte (Windows bitmaps of 8 and 24 bits,
// 32-bit TGA) and a started framework that finds them in its program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "XDX_Test_Framework.h"

namespace XDX_Pictures {

inline void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

inline void Bmp_Headers(std::vector<std::uint8_t>& b, int width, int height, int bits,
                        std::uint32_t palette_entries, std::uint32_t image_bytes) {
  const std::uint32_t offset = 54 + palette_entries * 4;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + image_bytes);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));  // rows from the bottom
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(bits));
  Put32(b, 0);
  Put32(b, image_bytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, palette_entries);
  Put32(b, 0);
}

// A 24-bit bitmap of 0x00RRGGBB pixels given rows from the top.
inline std::vector<std::uint8_t> Bmp24(int width, int height,
                                       const std::vector<std::uint32_t>& pixels) {
  const std::uint32_t pitch = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  std::vector<std::uint8_t> b;
  Bmp_Headers(b, width, height, 24, 0, pitch * static_cast<std::uint32_t>(height));
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = b.size();
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
      b.push_back(static_cast<std::uint8_t>(p));
      b.push_back(static_cast<std::uint8_t>(p >> 8));
      b.push_back(static_cast<std::uint8_t>(p >> 16));
    }
    b.resize(start + pitch, 0);
  }
  return b;
}

// An 8-bit bitmap: its palette (0x00RRGGBB) and indices given rows from the top.
inline std::vector<std::uint8_t> Bmp8(int width, int height,
                                      const std::vector<std::uint32_t>& palette,
                                      const std::vector<std::uint8_t>& indices) {
  const std::uint32_t pitch = (static_cast<std::uint32_t>(width) + 3) & ~3u;
  std::vector<std::uint8_t> b;
  Bmp_Headers(b, width, height, 8, static_cast<std::uint32_t>(palette.size()),
              pitch * static_cast<std::uint32_t>(height));
  for (std::uint32_t c : palette) Put32(b, c & 0xFFFFFF);  // blue, green, red, 0
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = b.size();
    for (int x = 0; x < width; ++x) b.push_back(indices[static_cast<std::size_t>(y * width + x)]);
    b.resize(start + pitch, 0);
  }
  return b;
}

// An uncompressed 32-bit TGA, rows from the top, of R<<24|G<<16|B<<8|A pixels.
inline std::vector<std::uint8_t> Tga32(int width, int height,
                                       const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(b, static_cast<std::uint32_t>(width));
  Put16(b, static_cast<std::uint32_t>(height));
  b.push_back(32);
  b.push_back(0x28);  // top-left origin, 8 alpha bits
  for (std::uint32_t p : pixels) {
    b.push_back(static_cast<std::uint8_t>(p >> 8));
    b.push_back(static_cast<std::uint8_t>(p >> 16));
    b.push_back(static_cast<std::uint8_t>(p >> 24));
    b.push_back(static_cast<std::uint8_t>(p));
  }
  return b;
}

}  // namespace XDX_Pictures

// A framework started full screen (1024 x 768 x 32) whose pictures lie in
// "pictures/" (and "alt/") of its program folder.
struct XDX_Picture_Framework : XDX_Test_Framework {
  explicit XDX_Picture_Framework(bool start = true) {
    dx->PathImages = "pictures\\";
    dx->AltImagePath = "alt\\";
    if (start) Start();
  }
  void Start() {
    dx->Loaded();
    dx->SetVideoMode(Mode_Index(1024, 768, 32));
    dx->StartAll();
  }
  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path path = std::filesystem::path(folder) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A surface of the list made empty at an exact size (32 bits unless told).
  int Empty(const std::string& name, int width, int height, int bits = 32, D3DCOLOR key = 0) const {
    return dx->CreateNewSurface(name, 0, width, height, bits, key, 0, dxmtAuto, sdExact,
                                dxstEmptyImage, 0, 0, false);
  }
  // A picture of the list read from its file at the file's size.
  int Picture(const std::string& name, TdxSurfaceType type, Td3dTextr flags = 0) const {
    return dx->CreateNewSurface(name, flags, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile, type, 0, 0,
                                false);
  }
  const TDisplay_Surface& Device_Surface(int index) const {
    return *device.Surface(dx->GetSurfaceIDDS(index));
  }
  // The pixel value at (x, y) of a device surface.
  std::uint32_t Pixel(const TDisplay_Surface& s, int x, int y) const {
    const std::uint32_t bytes = Pixel_Bytes(s.Format);
    const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
  }
};
