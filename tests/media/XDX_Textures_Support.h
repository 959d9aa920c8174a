// A started framework with a folder of small pictures written by the test:
// 24-bit BMP files of one colour, for the texture and surface tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "XDX_Picture_Files.h"
#include "XDX_Test_Framework.h"

// Writes an uncompressed 24-bit BMP of one colour (0xRRGGBB).
inline void Write_Test_Bmp(const std::string& path, int width, int height, std::uint32_t rgb) {
  const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(
      width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), rgb));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

struct XDX_Texture_Test_Framework : XDX_Test_Framework {
  // Starts full screen at 1024 x 768 x 32.
  void Start() {
    dx->Loaded();
    dx->SetVideoMode(Mode_Index(1024, 768, 32));
    dx->StartAll();
    ASSERT_TRUE(dx->Active());
  }
  // The path of a picture in the test's folder, written when asked.
  std::string Picture(const std::string& name, int size = 0, std::uint32_t rgb = 0x808080) const {
    const std::string path = folder + "/" + name;
    if (size > 0) Write_Test_Bmp(path, size, size, rgb);
    return path;
  }
};
