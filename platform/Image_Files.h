// The picture file readers: Windows bitmaps, true-colour TGA and JPEG, each
// decoding a whole file held in memory into a picture of 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A decoded picture: what the platform's bitmap object holds.
struct TPlatform_Bitmap {
  int Width = 0, Height = 0;
  int Bits = 0;  // bits per pixel of the file: 1, 4, 8, 16, 24 or 32 (JPEG: 24, grey JPEG: 8)
  std::vector<std::uint32_t> Palette;  // colour table for Bits <= 8: 0x00RRGGBB, at most 256
                                       // entries (grey JPEG: a grey ramp)
  std::vector<std::uint8_t> Indices;   // Bits <= 8: one palette index per pixel, rows from the
                                       // top, Width * Height
  std::vector<std::uint32_t> Pixels;   // every depth: 0x00RRGGBB per pixel (palette resolved),
                                       // rows from the top; a 32-bit bitmap with an alpha mask
                                       // keeps its alpha in the top byte and sets Has_Alpha
  bool Has_Alpha = false;
};

// A TGA picture: each pixel holds red in bits 24-31, green 16-23, blue 8-15
// and alpha 0-7 (255 when the file has no alpha byte).
struct TTgaImage {
  std::uint16_t Width = 0, Height = 0, Bits = 0;
  std::vector<std::uint32_t> Pixels;  // rows from the top
  bool HasAlpha = false;              // some pixel's alpha is not 255
};

constexpr int Image_Max_Side = 16384;                    // a cap on each side
constexpr std::uint64_t Image_Max_Pixels = 64ull << 20;  // a cap on Width * Height

// Each reader decodes a whole file held in memory; false with `error` set to a
// short reason for the log on any fault. Nothing is allocated from a size
// before it is checked against the bytes left and the caps.
bool Read_Bmp(const std::uint8_t* data, std::size_t size, TPlatform_Bitmap& bitmap,
              std::string& error);
bool Read_Jpeg(const std::uint8_t* data, std::size_t size, TPlatform_Bitmap& bitmap,
               std::string& error);
bool Read_Tga(const std::uint8_t* data, std::size_t size, TTgaImage& image, std::string& error);

// Whether a picture of this size is within the caps (both sides at least 1);
// false with the reason otherwise.
bool Image_Size_Allowed(std::int64_t width, std::int64_t height, std::string& error);
