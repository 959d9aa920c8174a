// The colour arithmetic and the JPEG writing and reading that our picture
// drawing programs share: colours as three doubles 0..1, packed to 8-bit RGB
// rows and written by libjpeg at a given quality.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TColour {
  double R, G, B;
};

inline TColour operator*(TColour c, double k) {
  return {c.R * k, c.G * k, c.B * k};
}
inline TColour operator+(TColour a, TColour b) {
  return {a.R + b.R, a.G + b.G, a.B + b.B};
}
inline TColour Mix(TColour a, TColour b, double t) {
  return a * (1 - t) + b * t;
}
inline TColour Rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

// Stores the colour, each channel clamped to 0..1 and rounded, at p[0..2].
void Put_Rgb(std::uint8_t* p, TColour c);

// Writes width x height 8-bit RGB pixels, rows top down; false when the file
// cannot be written.
bool Write_Jpeg(const std::string& path, const std::vector<std::uint8_t>& pixels, int width,
                int height, int quality);

// Decodes the whole file; answers its size, or 0 by 0 when it does not decode.
std::pair<unsigned, unsigned> Decode_Jpeg(const std::string& path);
