// A started framework with a folder of small pictures written by the test:
// 24-bit BMP files of one colour, for the texture and surface tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "XDX_Test_Framework.h"

// Writes an uncompressed 24-bit BMP of one colour (0xRRGGBB).
inline void Write_Test_Bmp(const std::string& path, int width, int height, std::uint32_t rgb) {
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t image = static_cast<std::uint32_t>(row * height);
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bytes += "BM";
  put(54 + image, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(image, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(rgb, 3);
    for (int pad = width * 3; pad < row; ++pad) bytes.push_back(0);
  }
  std::ofstream(path, std::ios::binary) << bytes;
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
