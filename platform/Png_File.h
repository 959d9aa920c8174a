// The PNG reader and writer (libpng): any PNG is read as 8-bit RGBA, the
// pixels as 0xAARRGGBB values with rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TPng_Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // ARGB
};

// How a written PNG is packed: Small takes the best of libpng's row filters
// and deflates hard; Fast leaves the rows unfiltered and deflates lightly,
// for pictures read back at once (a few times larger, made several times
// faster, and plain rows for a reader of its own).
enum class TPng_Packing { Small, Fast };

// Writes the picture as an RGBA PNG; false when the file cannot be written.
bool Write_Png_File(const std::string& real_path, const TPng_Picture& picture,
                    TPng_Packing packing = TPng_Packing::Small);
// Reads a PNG of any depth, colour type or interlacing; false with the reason
// for a damaged file or one larger than 16384 pixels a side.
bool Read_Png_File(const std::string& real_path, TPng_Picture& picture, std::string& failure);
bool Decode_Png(const std::string& bytes, TPng_Picture& picture, std::string& failure);
std::string Encode_Png(const TPng_Picture& picture, TPng_Packing packing = TPng_Packing::Small);
