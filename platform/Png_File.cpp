// The PNG reader and writer over libpng's simplified interface.
#include "platform/Png_File.h"

#include <png.h>

#include <cstdio>

#include "platform/Game_Files.h"

namespace {

constexpr char Png_Signature[] = "\x89PNG\r\n\x1A\n";
constexpr std::uint32_t Png_Max_Side = 16384;
// Deflate packs at most about 1032 bytes into one.
constexpr std::size_t Png_Max_Ratio = 1032;

std::uint32_t Png_Get32(const std::string& in, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(in[at + i]);
  return v;
}

// The bytes of every IDAT chunk, walked before libpng unpacks anything: a
// picture larger than its data could hold is damaged and refused before its
// pixels are allocated. Zero when the chunks run past the end of the file.
std::size_t Png_Packed_Size(const std::string& bytes) {
  std::size_t at = 8, packed = 0;
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = Png_Get32(bytes, at);
    if (length > bytes.size() - at - 12) return 0;
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "IDAT") packed += length;
    if (type == "IEND") return packed;
    at += 12 + length;
  }
  return 0;
}

// The unpacked size of the picture's rows (a row's filter byte included), from
// the header's bit depth and colour type (at 24 and 25, which libpng checked).
std::size_t Png_Raw_Size(const std::string& bytes, std::size_t width, std::size_t height) {
  const std::size_t depth = static_cast<unsigned char>(bytes[24]);
  const int colour = static_cast<unsigned char>(bytes[25]);
  const std::size_t channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
  return ((width * channels * depth + 7) / 8 + 1) * height;
}

// libpng's pixel format whose bytes, read as one little-endian 32-bit value,
// are 0xAARRGGBB.
constexpr png_uint_32 Png_Format_ARGB = PNG_FORMAT_BGRA;

}  // namespace

std::string Encode_Png(const TPng_Picture& picture, TPng_Packing packing) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (packing == TPng_Packing::Fast) image.flags = PNG_IMAGE_FLAG_FAST;
  image.width = static_cast<png_uint_32>(picture.Width);
  image.height = static_cast<png_uint_32>(picture.Height);
  image.format = Png_Format_ARGB;
  // One pass into room for the largest stream the picture can make: asking
  // libpng for the size first would deflate the picture twice.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.Pixels.data(), 0, nullptr))
    return {};
  out.resize(size);
  return out;
}

bool Write_Png_File(const std::string& real_path, const TPng_Picture& picture,
                    TPng_Packing packing) {
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height)
    return false;
  const std::string bytes = Encode_Png(picture, packing);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(real_path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

bool Decode_Png(const std::string& bytes, TPng_Picture& picture, std::string& failure) {
  picture = TPng_Picture{};
  if (bytes.size() < 8 || bytes.compare(0, 8, std::string(Png_Signature, 8)) != 0) {
    failure = "not a PNG file";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    failure = std::string("damaged picture: ") + image.message;
    return false;
  }
  const std::size_t packed = Png_Packed_Size(bytes);
  const std::size_t raw = Png_Raw_Size(bytes, image.width, image.height);
  if (image.width > Png_Max_Side || image.height > Png_Max_Side ||
      raw > packed * Png_Max_Ratio + 64) {
    png_image_free(&image);
    failure = "damaged picture data";
    return false;
  }
  image.format = Png_Format_ARGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    failure = std::string("damaged picture data: ") + image.message;
    return false;
  }
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.Pixels = std::move(pixels);
  return true;
}

bool Read_Png_File(const std::string& real_path, TPng_Picture& picture, std::string& failure) {
  std::string bytes;
  if (Game_Files::Read_Whole_File(real_path, bytes) != Game_Files::Read_Refusal::None) {
    failure = "cannot read " + real_path;
    return false;
  }
  return Decode_Png(bytes, picture, failure);
}
