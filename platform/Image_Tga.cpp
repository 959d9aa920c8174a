// The TGA reader: true-colour pictures of 24 or 32 bits, uncompressed or
// run-length encoded, from either origin.
#include "platform/Image_Files.h"

#include <algorithm>

namespace {

constexpr std::size_t Tga_Header_Size = 18;
constexpr int Tga_Uncompressed = 2, Tga_Run_Length = 10;
constexpr int Tga_Top_Left_Origin = 0x20;

bool Tga_Fail(std::string& error, const char* reason) {
  error = reason;
  return false;
}

// Places pixels in the order the file gives them: file row r is picture row r
// from a top-left origin, else row Height - 1 - r.
struct TTga_Writer {
  TTgaImage& Image;
  bool Top_Down;
  std::size_t Bytes_Per_Pixel;
  std::size_t Next = 0;

  std::size_t Count() const { return Image.Pixels.size(); }
  void Put(const std::uint8_t* p) {
    const std::uint32_t alpha = Bytes_Per_Pixel == 4 ? p[3] : 255;
    if (alpha != 255) Image.HasAlpha = true;
    const std::size_t w = Image.Width, row = Next / w, column = Next % w;
    const std::size_t target = (Top_Down ? row : Image.Height - 1 - row) * w + column;
    Image.Pixels[target] =
        std::uint32_t(p[2]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[0]) << 8 | alpha;
    ++Next;
  }
};

// Packets fill the rows in order and run on from one row to the next; a
// packet that goes past the last pixel is cut there.
bool Tga_Read_Packets(const std::uint8_t* p, std::size_t n, TTga_Writer& writer,
                      std::string& error) {
  const std::size_t bpp = writer.Bytes_Per_Pixel;
  std::size_t at = 0;
  while (writer.Next < writer.Count()) {
    if (at >= n) return Tga_Fail(error, "TGA run-length data ends before the picture does");
    const std::uint8_t header = p[at++];
    const std::size_t count =
        std::min<std::size_t>((header & 0x7F) + 1u, writer.Count() - writer.Next);
    const bool repeated = header & 0x80;
    const std::size_t needed = (repeated ? 1 : count) * bpp;
    if (needed > n - at) return Tga_Fail(error, "TGA run-length data ends before the picture does");
    for (std::size_t i = 0; i < count; ++i) writer.Put(p + at + (repeated ? 0 : i * bpp));
    at += needed;
  }
  return true;
}

}  // namespace

bool Read_Tga(const std::uint8_t* data, std::size_t size, TTgaImage& image, std::string& error) {
  image = {};
  if (size < Tga_Header_Size) return Tga_Fail(error, "TGA header is cut short");
  const int type = data[2];
  if (data[1] != 0 || (type != Tga_Uncompressed && type != Tga_Run_Length))
    return Tga_Fail(error, "TGA is not an uncompressed or run-length true-colour picture");
  const std::uint16_t width = static_cast<std::uint16_t>(data[12] | data[13] << 8);
  const std::uint16_t height = static_cast<std::uint16_t>(data[14] | data[15] << 8);
  const std::uint16_t bits = data[16];
  if (bits != 24 && bits != 32) return Tga_Fail(error, "TGA pixel depth is not 24 or 32 bits");
  if (!Image_Size_Allowed(width, height, error)) return false;
  const std::size_t at = Tga_Header_Size + data[0];
  if (at > size) return Tga_Fail(error, "TGA identification field runs past the end of the file");
  const std::size_t bpp = bits / 8u;
  const std::size_t count = std::size_t(width) * height;
  // Every packet covers at most 128 pixels with at least one header byte and
  // one pixel, so a run-length picture needs at least this much data too.
  const std::size_t least =
      type == Tga_Uncompressed ? count * bpp : (count + 127) / 128 * (1 + bpp);
  if (least > size - at) return Tga_Fail(error, "TGA pixel data is shorter than the picture");
  image.Width = width;
  image.Height = height;
  image.Bits = bits;
  image.Pixels.resize(count);
  TTga_Writer writer{image, (data[17] & Tga_Top_Left_Origin) != 0, bpp};
  if (type == Tga_Uncompressed) {
    for (std::size_t i = 0; i < count; ++i) writer.Put(data + at + i * bpp);
  } else if (!Tga_Read_Packets(data + at, size - at, writer, error)) {
    image = {};
    return false;
  }
  return true;
}
