// The Windows bitmap reader: core and info headers of every size, 1 to 32
// bits per pixel, uncompressed, run-length and bit-field pixels, bounded
// against the file's own length.
#include <bit>
#include <cstring>

#include "platform/Image_Files.h"

namespace {

constexpr std::uint32_t Bmp_Rgb = 0, Bmp_Rle8 = 1, Bmp_Rle4 = 2, Bmp_Bitfields = 3;
constexpr std::size_t Bmp_File_Header_Size = 14;
constexpr std::size_t Bmp_Masks_At = Bmp_File_Header_Size + 40;  // right after a 40-byte header

std::uint32_t Bmp_U16(const std::uint8_t* p) {
  return p[0] | std::uint32_t(p[1]) << 8;
}
std::uint32_t Bmp_U32(const std::uint8_t* p) {
  return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

bool Bmp_Fail(std::string& error, const char* reason) {
  error = reason;
  return false;
}

// What the headers say of the picture and where its parts lie in the file.
struct TBmp_Layout {
  std::int64_t Width = 0, Height = 0;  // Height without its sign
  bool Top_Down = false;
  int Bits = 0;
  std::uint32_t Compression = Bmp_Rgb;
  std::uint32_t Colours_Used = 0;
  std::uint32_t Masks[4] = {};  // red, green, blue, alpha
  std::size_t Palette_At = 0, Palette_Entry_Size = 4;
  std::size_t Pixels_At = 0;
};

bool Bmp_Read_Core_Header(const std::uint8_t* data, std::size_t size, TBmp_Layout& layout,
                          std::string& error) {
  if (size < Bmp_File_Header_Size + 12) return Bmp_Fail(error, "bitmap header is cut short");
  layout.Width = Bmp_U16(data + 18);
  layout.Height = Bmp_U16(data + 20);
  layout.Bits = static_cast<int>(Bmp_U16(data + 24));
  layout.Palette_Entry_Size = 3;
  layout.Palette_At = Bmp_File_Header_Size + 12;
  return true;
}

// Headers of 40 bytes and more; the colour masks of a bit-field bitmap follow
// a 40-byte header and lie inside the longer ones, at the same place.
bool Bmp_Read_Info_Header(const std::uint8_t* data, std::size_t size, std::size_t header_size,
                          TBmp_Layout& layout, std::string& error) {
  if (size < Bmp_File_Header_Size + header_size)
    return Bmp_Fail(error, "bitmap header is cut short");
  layout.Width = static_cast<std::int32_t>(Bmp_U32(data + 18));
  const std::int64_t height = static_cast<std::int32_t>(Bmp_U32(data + 22));
  layout.Top_Down = height < 0;
  layout.Height = height < 0 ? -height : height;
  layout.Bits = static_cast<int>(Bmp_U16(data + 28));
  layout.Compression = Bmp_U32(data + 30);
  layout.Colours_Used = Bmp_U32(data + 46);
  layout.Palette_At = Bmp_File_Header_Size + header_size;
  if (layout.Compression != Bmp_Bitfields) return true;
  if (header_size == 40) {
    if (size < Bmp_Masks_At + 12) return Bmp_Fail(error, "bitmap colour masks are cut short");
    layout.Palette_At += 12;
  }
  for (int i = 0; i < 3; ++i) layout.Masks[i] = Bmp_U32(data + Bmp_Masks_At + 4 * i);
  if (header_size >= 56 && layout.Bits == 32) layout.Masks[3] = Bmp_U32(data + Bmp_Masks_At + 12);
  return true;
}

bool Bmp_Check_Format(const TBmp_Layout& layout, std::string& error) {
  if (layout.Width <= 0) return Bmp_Fail(error, "bitmap width is not positive");
  if (layout.Height == 0) return Bmp_Fail(error, "bitmap height is zero");
  if (!Image_Size_Allowed(layout.Width, layout.Height, error)) return false;
  const int b = layout.Bits;
  if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32)
    return Bmp_Fail(error, "bitmap bit depth is not supported");
  const std::uint32_t c = layout.Compression;
  const bool fits = c == Bmp_Rgb || (c == Bmp_Rle8 && b == 8) || (c == Bmp_Rle4 && b == 4) ||
                    (c == Bmp_Bitfields && (b == 16 || b == 32));
  if (!fits) return Bmp_Fail(error, "bitmap compression is not supported");
  return true;
}

bool Bmp_Read_Headers(const std::uint8_t* data, std::size_t size, TBmp_Layout& layout,
                      std::string& error) {
  if (size < Bmp_File_Header_Size + 4 || data[0] != 'B' || data[1] != 'M')
    return Bmp_Fail(error, "not a bitmap file");
  layout.Pixels_At = Bmp_U32(data + 10);
  const std::size_t header_size = Bmp_U32(data + Bmp_File_Header_Size);
  bool read = false;
  if (header_size == 12)
    read = Bmp_Read_Core_Header(data, size, layout, error);
  else if (header_size == 40 || header_size == 52 || header_size == 56 || header_size == 108 ||
           header_size == 124)
    read = Bmp_Read_Info_Header(data, size, header_size, layout, error);
  else
    return Bmp_Fail(error, "bitmap header size is not supported");
  if (!read || !Bmp_Check_Format(layout, error)) return false;
  if (layout.Compression == Bmp_Rgb && layout.Bits == 16) {
    layout.Masks[0] = 0x7C00, layout.Masks[1] = 0x03E0, layout.Masks[2] = 0x001F;
  } else if (layout.Compression == Bmp_Rgb && layout.Bits == 32) {
    layout.Masks[0] = 0xFF0000, layout.Masks[1] = 0xFF00, layout.Masks[2] = 0xFF;
  }
  if (layout.Pixels_At < Bmp_File_Header_Size + header_size || layout.Pixels_At > size)
    return Bmp_Fail(error, "bitmap pixel data offset points into the headers or past the end");
  return true;
}

// Reads the colour table of an indexed bitmap: Colours_Used entries, or all
// that the depth can address when that is 0.
bool Bmp_Read_Palette(const std::uint8_t* data, std::size_t size, const TBmp_Layout& layout,
                      std::vector<std::uint32_t>& palette, std::string& error) {
  if (layout.Bits > 8) return true;
  const std::uint64_t count = layout.Colours_Used ? layout.Colours_Used : 1u << layout.Bits;
  if (count > 256) return Bmp_Fail(error, "bitmap colour table is too large");
  const std::uint64_t end = layout.Palette_At + count * layout.Palette_Entry_Size;
  if (end > size) return Bmp_Fail(error, "bitmap colour table runs past the end of the file");
  palette.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = data + layout.Palette_At + i * layout.Palette_Entry_Size;
    palette[i] = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  }
  return true;
}

// One channel of a bit-field pixel scaled to 0..255.
std::uint32_t Bmp_Channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t top = (std::uint64_t(1) << std::bit_width(mask >> shift)) - 1;
  const std::uint64_t v = (value & mask) >> shift;
  return static_cast<std::uint32_t>((v * 255 + top / 2) / top);
}

std::uint32_t Bmp_Masked_Pixel(std::uint32_t value, const std::uint32_t (&masks)[4]) {
  return Bmp_Channel(value, masks[3]) << 24 | Bmp_Channel(value, masks[0]) << 16 |
         Bmp_Channel(value, masks[1]) << 8 | Bmp_Channel(value, masks[2]);
}

std::size_t Bmp_Picture_Row(const TBmp_Layout& layout, std::int64_t file_row) {
  return static_cast<std::size_t>(layout.Top_Down ? file_row : layout.Height - 1 - file_row);
}

// One row of 24-bit pixels (blue, green, red). On a little-endian machine
// each pixel but the row's last is read as the four bytes from its own.
void Bmp_Read_Row24(const std::uint8_t* row, std::size_t width, std::uint32_t* pixels) {
  std::size_t x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 1 < width; ++x) {
      std::uint32_t value;
      std::memcpy(&value, row + 3 * x, 4);
      pixels[x] = value & 0xFFFFFFu;
    }
  }
  for (; x < width; ++x) {
    const std::uint8_t* p = row + 3 * x;
    pixels[x] = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  }
}

// Uncompressed rows, each padded to 4 bytes; the last row may lack its padding.
bool Bmp_Read_Rows(const std::uint8_t* data, std::size_t size, const TBmp_Layout& layout,
                   TPlatform_Bitmap& bitmap, std::string& error) {
  const std::uint64_t row_bytes = (static_cast<std::uint64_t>(layout.Width) * layout.Bits + 7) / 8;
  const std::uint64_t stride = (row_bytes + 3) / 4 * 4;
  if (stride * (layout.Height - 1) + row_bytes > size - layout.Pixels_At)
    return Bmp_Fail(error, "bitmap pixel data is shorter than the picture");
  const std::size_t w = static_cast<std::size_t>(layout.Width);
  const std::size_t count = w * static_cast<std::size_t>(layout.Height);
  if (layout.Bits <= 8) bitmap.Indices.resize(count);
  bitmap.Pixels.resize(count);
  const int b = layout.Bits;
  for (std::int64_t y = 0; y < layout.Height; ++y) {
    const std::uint8_t* row = data + layout.Pixels_At + stride * y;
    const std::size_t out = Bmp_Picture_Row(layout, y) * w;
    if (b == 8) {
      std::memcpy(bitmap.Indices.data() + out, row, w);
    } else if (b < 8) {
      std::uint8_t* indices = bitmap.Indices.data() + out;
      for (std::size_t x = 0; x < w; ++x) {
        const std::size_t bit = x * b;
        indices[x] = (row[bit / 8] >> (8 - b - bit % 8)) & ((1u << b) - 1);
      }
    } else if (b == 24) {
      Bmp_Read_Row24(row, w, bitmap.Pixels.data() + out);
    } else {
      std::uint32_t* pixels = bitmap.Pixels.data() + out;
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint32_t v = b == 16 ? Bmp_U16(row + 2 * x) : Bmp_U32(row + 4 * x);
        pixels[x] = Bmp_Masked_Pixel(v, layout.Masks);
      }
    }
  }
  return true;
}

// Run-length pixels (8 or 4 bits) into the index rows. Runs and deltas that go
// past the picture's edges are cut. Input that ends before the end-of-bitmap
// code is decoded as far as it goes, and the picture counts as read only when
// that code came or the decoding had got to the last row: a stream that stops
// early, or runs on without ending its rows, fails. Every step takes input,
// so no stream decodes for longer than its bytes last. Without `indices` the
// stream is only walked, to learn whether it reads.
bool Bmp_Decode_Rle(const std::uint8_t* p, std::size_t n, const TBmp_Layout& layout,
                    std::vector<std::uint8_t>* indices) {
  const bool four = layout.Bits == 4;
  std::int64_t x = 0, y = 0;
  const auto put = [&](std::uint32_t index) {
    if (indices && x < layout.Width)
      (*indices)[Bmp_Picture_Row(layout, y) * layout.Width + x] = static_cast<std::uint8_t>(index);
    ++x;
  };
  std::size_t at = 0;
  while (at + 2 <= n) {
    const std::uint32_t count = p[at], value = p[at + 1];
    at += 2;
    if (count > 0) {
      for (std::uint32_t i = 0; i < count && x < layout.Width; ++i)
        put(!four ? value : i % 2 == 0 ? value >> 4 : value & 0x0F);
    } else if (value == 0 || value == 2) {
      if (value == 0) {
        x = 0, ++y;
      } else {
        if (at + 2 > n) break;
        x += p[at], y += p[at + 1];
        at += 2;
      }
      if (y >= layout.Height) return true;
    } else if (value == 1) {
      return true;
    } else {
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      for (std::uint32_t i = 0; i < value; ++i) {
        const std::size_t byte = at + (four ? i / 2 : i);
        if (byte >= n) return y >= layout.Height - 1;
        put(!four ? p[byte] : i % 2 == 0 ? p[byte] >> 4 : p[byte] & 0x0F);
      }
      at += bytes + bytes % 2;
    }
  }
  return y >= layout.Height - 1;
}

void Bmp_Resolve_Palette(TPlatform_Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.Indices.size(); ++i) {
    const std::uint8_t index = bitmap.Indices[i];
    bitmap.Pixels[i] = index < bitmap.Palette.size() ? bitmap.Palette[index] : 0;
  }
}

}  // namespace

bool Read_Bmp(const std::uint8_t* data, std::size_t size, TPlatform_Bitmap& bitmap,
              std::string& error) {
  bitmap = {};
  TBmp_Layout layout;
  if (!Bmp_Read_Headers(data, size, layout, error) ||
      !Bmp_Read_Palette(data, size, layout, bitmap.Palette, error))
    return false;
  bitmap.Width = static_cast<int>(layout.Width);
  bitmap.Height = static_cast<int>(layout.Height);
  bitmap.Bits = layout.Bits;
  bitmap.Has_Alpha = layout.Masks[3] != 0;
  if (layout.Compression == Bmp_Rle8 || layout.Compression == Bmp_Rle4) {
    // A few bytes may end a picture of any size, so the stream is walked
    // before the picture's memory is taken for it.
    const std::uint8_t* rle = data + layout.Pixels_At;
    if (!Bmp_Decode_Rle(rle, size - layout.Pixels_At, layout, nullptr)) {
      bitmap = {};
      return Bmp_Fail(error, "bitmap run-length data ends before the picture does");
    }
    const std::size_t count = static_cast<std::size_t>(layout.Width * layout.Height);
    bitmap.Indices.resize(count);
    bitmap.Pixels.resize(count);
    Bmp_Decode_Rle(rle, size - layout.Pixels_At, layout, &bitmap.Indices);
  } else if (!Bmp_Read_Rows(data, size, layout, bitmap, error)) {
    bitmap = {};
    return false;
  }
  if (layout.Bits <= 8) Bmp_Resolve_Palette(bitmap);
  return true;
}
