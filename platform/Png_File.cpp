// The PNG reader and writer.
#include "platform/Png_File.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Game_Files.h"

namespace {

constexpr char Png_Signature[] = "\x89PNG\r\n\x1A\n";
constexpr int Png_Max_Side = 16384;

void Png_Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::uint32_t Png_Get32(const std::string& in, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(in[at + i]);
  return v;
}

void Png_Chunk(std::string& out, const char* type, const std::string& data) {
  Png_Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  Png_Put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                  static_cast<uInt>(body.size()))));
}

int Png_Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters in place; false for an unknown filter.
bool Png_Unfilter(std::string& raw, int width, int height, int channels) {
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  std::vector<unsigned char> previous(stride, 0);
  for (int y = 0; y < height; ++y) {
    unsigned char* row = reinterpret_cast<unsigned char*>(&raw[y * (stride + 1)]);
    const int filter = row[0];
    unsigned char* px = row + 1;
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= static_cast<std::size_t>(channels) ? px[i - channels] : 0;
      const int b = previous[i];
      const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
      int add = 0;
      switch (filter) {
        case 0:
          add = 0;
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          add = (a + b) / 2;
          break;
        case 4:
          add = Png_Paeth(a, b, c);
          break;
        default:
          return false;
      }
      px[i] = static_cast<unsigned char>(px[i] + add);
    }
    std::copy(px, px + stride, previous.begin());
  }
  return true;
}

}  // namespace

std::string Encode_Png(const TPng_Picture& picture) {
  std::string out(Png_Signature, 8);
  std::string header;
  Png_Put32(header, static_cast<std::uint32_t>(picture.Width));
  Png_Put32(header, static_cast<std::uint32_t>(picture.Height));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  Png_Chunk(out, "IHDR", header);
  std::string raw;
  raw.reserve(static_cast<std::size_t>(picture.Height) * (picture.Width * 4 + 1));
  for (int y = 0; y < picture.Height; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint32_t p = picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x];
      raw.push_back(static_cast<char>((p >> 16) & 0xFF));
      raw.push_back(static_cast<char>((p >> 8) & 0xFF));
      raw.push_back(static_cast<char>(p & 0xFF));
      raw.push_back(static_cast<char>((p >> 24) & 0xFF));
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
  packed.resize(size);
  Png_Chunk(out, "IDAT", packed);
  Png_Chunk(out, "IEND", "");
  return out;
}

bool Write_Png_File(const std::string& real_path, const TPng_Picture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height)
    return false;
  const std::string bytes = Encode_Png(picture);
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
  std::size_t at = 8;
  int channels = 0;
  std::string packed;
  bool ended = false;
  while (!ended) {
    if (at + 12 > bytes.size()) {
      failure = "the file ends inside a chunk";
      return false;
    }
    const std::uint32_t length = Png_Get32(bytes, at);
    if (length > bytes.size() - at - 12) {
      failure = "a chunk runs past the end of the file";
      return false;
    }
    const std::string type = bytes.substr(at + 4, 4);
    const std::string data = bytes.substr(at + 8, length);
    at += 12 + length;
    if (type == "IHDR") {
      if (data.size() != 13) {
        failure = "a damaged header";
        return false;
      }
      picture.Width =
          static_cast<int>(std::min<std::uint32_t>(Png_Get32(data, 0), Png_Max_Side + 1));
      picture.Height =
          static_cast<int>(std::min<std::uint32_t>(Png_Get32(data, 4), Png_Max_Side + 1));
      const int depth = static_cast<unsigned char>(data[8]);
      const int colour = static_cast<unsigned char>(data[9]);
      channels = colour == 6 ? 4 : colour == 2 ? 3 : 0;
      if (depth != 8 || channels == 0 || data[12] != 0 || picture.Width < 1 || picture.Height < 1 ||
          picture.Width > Png_Max_Side || picture.Height > Png_Max_Side) {
        failure = "only 8-bit RGB and RGBA pictures without interlacing are read";
        return false;
      }
    } else if (type == "IDAT") {
      packed += data;
    } else if (type == "IEND") {
      ended = true;
    }
  }
  if (channels == 0) {
    failure = "no header";
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(picture.Width) * channels;
  // Deflate packs at most about 1032 bytes into one: a picture larger than
  // its data could hold is damaged, and is refused before it is unpacked.
  if ((stride + 1) * picture.Height > packed.size() * 1032 + 64) {
    failure = "damaged picture data";
    picture = TPng_Picture{};
    return false;
  }
  uLongf size = static_cast<uLongf>((stride + 1) * picture.Height);
  std::string raw(size, '\0');
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size() || !Png_Unfilter(raw, picture.Width, picture.Height, channels)) {
    failure = "damaged picture data";
    picture = TPng_Picture{};
    return false;
  }
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
  for (int y = 0; y < picture.Height; ++y) {
    const unsigned char* row = reinterpret_cast<const unsigned char*>(&raw[y * (stride + 1) + 1]);
    for (int x = 0; x < picture.Width; ++x) {
      const unsigned char* p = row + x * channels;
      const std::uint32_t alpha = channels == 4 ? p[3] : 0xFF;
      picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x] =
          alpha << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
  }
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
