// The picture file readers: bitmaps of every depth, header and row order,
// run-length bitmaps, TGA packets and origins, JPEG round trips through the
// library's encoder, and refusals of damaged and oversized files.
#include "platform/Image_Files.h"

#include <cstddef>
#include <cstdio>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using TImg_Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits with the low byte first, the byte order of both BMP and TGA headers.
// Higher bits are dropped, so an int passed in is stored modulo 65536.
void Img_Put16(TImg_Bytes& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
// Built from two 16-bit halves, low half first, so 0x12345678 becomes 78 56 34 12. A negative int
// arrives converted to unsigned and is stored in two's complement: a height of -2 is written as FE
// FF FF FF.
void Img_Put32(TImg_Bytes& out, std::uint32_t v) {
  Img_Put16(out, v & 0xFFFF);
  Img_Put16(out, v >> 16);
}

// ---- Bitmaps ----

constexpr std::uint32_t Img_Bi_Rgb = 0, Img_Bi_Rle8 = 1, Img_Bi_Rle4 = 2, Img_Bi_Bitfields = 3;

// Describes a bitmap file to be built, with defaults for a plain 24-bit picture. Nothing checks
// that the fields agree with each other, which lets the refusal tests describe impossible files
// with the same type.
struct TImg_Bmp {
  int Header_Size = 40;
  int Width = 1, Height = 1;  // a negative height stores the rows from the top
  int Bits = 24;
  std::uint32_t Compression = Img_Bi_Rgb;
  std::uint32_t Colours_Used = 0;
  std::vector<std::uint32_t> Palette;  // 0xRRGGBB
  std::vector<std::uint32_t> Masks;    // after a 40-byte header, inside the longer ones
  // Filled with 0xEE, so a reader that takes the pixels straight after the colour table instead of
  // following the stored offset gets wrong colours.
  std::size_t Gap = 2;                 // junk bytes before the pixel data
  TImg_Bytes Pixels;                   // as stored
};

// Collects the info header, masks, colour table and gap in one buffer first, because the 14-byte
// file header in front of them has to hold the offset at which the pixels start.
TImg_Bytes Img_Bmp_Bytes(const TImg_Bmp& b) {
  TImg_Bytes info;
  Img_Put32(info, b.Header_Size);
  // The 12-byte core header has 16-bit sizes and ends after the depth. Compression, Colours_Used
  // and Masks are ignored for it.
  if (b.Header_Size == 12) {
    Img_Put16(info, b.Width);
    Img_Put16(info, b.Height);
    Img_Put16(info, 1);
    Img_Put16(info, b.Bits);
  } else {
    Img_Put32(info, b.Width);
    Img_Put32(info, b.Height);
    Img_Put16(info, 1);
    Img_Put16(info, b.Bits);
    // In order: compression, image size (0, left unstated), horizontal and vertical resolution in
    // pixels per metre, colours used, and important colours.
    for (std::uint32_t v : {b.Compression, 0u, 2835u, 2835u, b.Colours_Used, 0u})
      Img_Put32(info, v);
    for (std::uint32_t mask : b.Masks) Img_Put32(info, mask);
    // The masks begin at byte 40, either following a 40-byte header or lying inside a longer one,
    // so a longer header only needs zeros up to its full size. Three masks fill a 52-byte header
    // exactly; four fill a 56-byte one.
    if (b.Header_Size > 40) info.resize(b.Header_Size);
  }
  // Colours are stored blue, green, red. The fourth, zero byte is left out under a core header,
  // whose entries are three bytes long.
  for (std::uint32_t colour : b.Palette) {
    info.push_back(colour & 0xFF);
    info.push_back((colour >> 8) & 0xFF);
    info.push_back((colour >> 16) & 0xFF);
    if (b.Header_Size != 12) info.push_back(0);
  }
  info.resize(info.size() + b.Gap, 0xEE);
  TImg_Bytes file = {'B', 'M'};
  // Both the file size and the pixel offset count the 14 bytes of this header. With a 40-byte
  // header, 16 colours and a gap of 2, the pixels start at 14 + 40 + 64 + 2 = 120.
  Img_Put32(file, 14 + info.size() + b.Pixels.size());
  Img_Put32(file, 0);
  Img_Put32(file, 14 + info.size());
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), b.Pixels.begin(), b.Pixels.end());
  return file;
}

// Fills in only what defines the format. Width, Height, Gap and Pixels keep their defaults, and
// callers set the size and pixels afterwards.
TImg_Bmp Img_Format(int header_size, int bits, std::uint32_t compression,
                    std::vector<std::uint32_t> palette = {}, std::vector<std::uint32_t> masks = {},
                    std::uint32_t colours_used = 0) {
  TImg_Bmp spec;
  spec.Header_Size = header_size;
  spec.Bits = bits;
  spec.Compression = compression;
  spec.Palette = std::move(palette);
  spec.Masks = std::move(masks);
  spec.Colours_Used = colours_used;
  return spec;
}

// Packs rows of stored values (indices, 16-bit words, 0xRRGGBB or 32-bit
// words) at the depth, each row padded to 4 bytes.
TImg_Bytes Img_Pack_Rows(int bits, int width, const std::vector<std::uint32_t>& values) {
  TImg_Bytes out;
  // The number of values must be a multiple of the width, since the inner loop reads a full row
  // from each start.
  for (std::size_t start = 0; start < values.size(); start += width) {
    TImg_Bytes row;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = values[start + x];
      if (bits <= 8) {
        // A new byte starts whenever the bit position returns to 0, so back() in the next line has
        // a byte to work on even for the first pixel.
        if (x * bits % 8 == 0) row.push_back(0);
        // The leftmost pixel takes the highest bits. At 4 bits, 15, 0, 7 pack to F0 70; at 1 bit,
        // 1, 0, 1 pack to A0. A value wider than the depth would spill into its neighbour's bits.
        row.back() |= v << (8 - bits - x * bits % 8);
      } else if (bits == 16) {
        Img_Put16(row, v);
      } else if (bits == 24) {
        row.insert(row.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16)});
      } else {
        Img_Put32(row, v);
      }
    }
    // Rounds up to a multiple of four: three 24-bit pixels take 9 bytes and are stored in 12.
    row.resize((row.size() + 3) / 4 * 4);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// The rows of a Width x 2 picture in the order a file keeps them.
std::vector<std::uint32_t> Img_File_Order(const std::vector<std::uint32_t>& top_first, int width,
                                          bool top_down) {
  if (top_down) return top_first;
  std::vector<std::uint32_t> out;
  // The test compares before it decrements, so the body also runs for row 0 and the unsigned
  // counter does not wrap inside it. The last row is copied first and the order within a row is
  // kept.
  for (std::size_t y = top_first.size() / width; y-- > 0;)
    out.insert(out.end(), top_first.begin() + y * width, top_first.begin() + (y + 1) * width);
  return out;
}

// One format with its stored values and the result wanted. The size and pixel bytes inside Format
// are left unset here, because the test fills them in for each row order.
struct TImg_Depth_Case {
  const char* Name;
  TImg_Bmp Format;                      // header, depth, compression, colour table, masks
  std::vector<std::uint32_t> Stored;    // 3 x 2, top row first
  std::vector<std::uint32_t> Expected;  // the pixels read, top row first
  bool Has_Alpha;
};

// Entry i is i * 0x111111, so index 7 gives 0x777777. A pixel's colour can then be worked out from
// its index without a second table.
std::vector<std::uint32_t> Img_Grey_Steps() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 16; ++i) palette.push_back(i * 0x111111);
  return palette;
}

// Each format is written bottom-up and, where its header allows, top-down. Both files must give
// the same top-first pixels, so one expected list serves for the two.
TEST(Image_Files, Bitmaps_Of_Every_Depth_And_Row_Order) {
  const std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
  const std::vector<std::uint32_t> rgb_masks = {red, green, blue};
  // Narrow channels must be stretched to the full 0 to 255: in 0x4210 each five-bit 16 becomes
  // 0x84, while the six-bit green 32 in 0x8410 becomes 0x82. Pixels come out as 0xAARRGGBB when
  // there is an alpha mask. Without one, or with a mask of 0, the top byte must read as 0 and
  // Has_Alpha stays false.
  const std::vector<TImg_Depth_Case> cases = {
      {"1-bit",
       Img_Format(40, 1, Img_Bi_Rgb, {0x102030, 0xA0B0C0}),
       {1, 0, 1, 0, 1, 1},
       {0xA0B0C0, 0x102030, 0xA0B0C0, 0x102030, 0xA0B0C0, 0xA0B0C0},
       false},
      {"4-bit",
       Img_Format(40, 4, Img_Bi_Rgb, Img_Grey_Steps()),
       {15, 0, 7, 3, 9, 12},
       {white, 0, 0x777777, 0x333333, 0x999999, 0xCCCCCC},
       false},
      // Index 200 lies past the short colour table: black.
      {"8-bit, short colour table",
       Img_Format(40, 8, Img_Bi_Rgb, {red, green, blue, 0x123456}, {}, 4),
       {0, 3, 2, 1, 200, 3},
       {red, 0x123456, blue, green, 0, 0x123456},
       false},
      {"16-bit 5-5-5",
       Img_Format(40, 16, Img_Bi_Rgb),
       {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x4210, 0},
       {red, green, blue, white, 0x848484, 0},
       false},
      {"16-bit 5-6-5 after the header",
       Img_Format(40, 16, Img_Bi_Bitfields, {}, {0xF800, 0x07E0, 0x001F}),
       {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410, 0},
       {red, green, blue, white, 0x848284, 0},
       false},
      {"16-bit 5-5-5 in a 108-byte header",
       Img_Format(108, 16, Img_Bi_Bitfields, {}, {0x7C00, 0x03E0, 0x001F, 0}),
       {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x4210, 0},
       {red, green, blue, white, 0x848484, 0},
       false},
      {"24-bit",
       Img_Format(40, 24, Img_Bi_Rgb),
       {0x010203, 0xFF8000, 0x00FFFF, 0, 0x7F7F7F, white},
       {0x010203, 0xFF8000, 0x00FFFF, 0, 0x7F7F7F, white},
       false},
      {"32-bit, top byte unused",
       Img_Format(40, 32, Img_Bi_Rgb),
       {0xAB010203, 0xABFF8000, 0, 0x7F7F7F, 0x12345678, 0xFFFFFFFF},
       {0x010203, 0xFF8000, 0, 0x7F7F7F, 0x345678, white},
       false},
      {"32-bit masks in a 52-byte header",
       Img_Format(52, 32, Img_Bi_Bitfields, {}, rgb_masks),
       {0xAB010203, 0xABFF8000, 0, 0x7F7F7F, 0x12345678, 0xFFFFFFFF},
       {0x010203, 0xFF8000, 0, 0x7F7F7F, 0x345678, white},
       false},
      {"32-bit with alpha",
       Img_Format(124, 32, Img_Bi_Bitfields, {}, {red, green, blue, 0xFF000000}),
       {0x80FF0000, 0xFF00FF00, 0x000000FF, 0x7F7F7F7F, 0x12345678, 0xFFFFFFFF},
       {0x80FF0000, 0xFF00FF00, 0x000000FF, 0x7F7F7F7F, 0x12345678, 0xFFFFFFFF},
       true},
      {"32-bit blue-green-red masks",
       Img_Format(56, 32, Img_Bi_Bitfields, {}, {blue, green, red, 0}),
       {blue, green, red, 0, 0x563412, 0},
       {red, green, blue, 0, 0x123456, 0},
       false},
      {"4-bit core header",
       Img_Format(12, 4, Img_Bi_Rgb, Img_Grey_Steps()),
       {1, 2, 3, 4, 5, 6},
       {0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666},
       false},
  };
  for (const TImg_Depth_Case& c : cases) {
    for (bool top_down : {false, true}) {
      if (c.Format.Header_Size == 12 && top_down) continue;  // core headers have no sign
      SCOPED_TRACE(std::string(c.Name) + (top_down ? ", top-down" : ", bottom-up"));
      TImg_Bmp spec = c.Format;
      spec.Width = 3;
      // Only the sign tells the reader the row order; the height it reports must be 2 either way.
      spec.Height = top_down ? -2 : 2;
      spec.Pixels = Img_Pack_Rows(spec.Bits, 3, Img_File_Order(c.Stored, 3, top_down));
      const TImg_Bytes file = Img_Bmp_Bytes(spec);
      TPlatform_Bitmap bitmap;
      std::string error;
      ASSERT_TRUE(Read_Bmp(file.data(), file.size(), bitmap, error)) << error;
      EXPECT_EQ(bitmap.Width, 3);
      EXPECT_EQ(bitmap.Height, 2);
      EXPECT_EQ(bitmap.Bits, spec.Bits);
      EXPECT_EQ(bitmap.Pixels, c.Expected);
      EXPECT_EQ(bitmap.Has_Alpha, c.Has_Alpha);
      if (spec.Bits <= 8) {
        // The indices come back top row first and unaltered, including the 200 that lies outside
        // its colour table and is drawn black.
        EXPECT_EQ(bitmap.Indices, TImg_Bytes(c.Stored.begin(), c.Stored.end()));
        // A count of 0 in the header stands for a full table, 2 colours at 1 bit and 16 at 4 bits.
        // The short table has to keep its 4 entries rather than be filled up to 256.
        EXPECT_EQ(bitmap.Palette.size(), spec.Colours_Used ? spec.Colours_Used : 1u << spec.Bits);
      } else {
        EXPECT_TRUE(bitmap.Indices.empty());
      }
    }
  }
}

TEST(Image_Files, Bitmap_Rows_Need_No_Padding_After_The_Last) {
  TImg_Bmp spec = Img_Format(40, 24, Img_Bi_Rgb);
  spec.Width = 3;
  spec.Height = 2;
  spec.Pixels = Img_Pack_Rows(24, 3, {1, 2, 3, 4, 5, 6});
  // Each row is 9 bytes plus 3 of padding. Cutting 3 from the 24 leaves 12 + 9, so only the
  // padding of the last row is lost and every pixel is still present.
  spec.Pixels.resize(spec.Pixels.size() - 3);
  const TImg_Bytes file = Img_Bmp_Bytes(spec);
  TPlatform_Bitmap bitmap;
  std::string error;
  ASSERT_TRUE(Read_Bmp(file.data(), file.size(), bitmap, error)) << error;
  // The values were packed in file order, so the first three are the bottom row and come out last.
  EXPECT_EQ(bitmap.Pixels, (std::vector<std::uint32_t>{4, 5, 6, 1, 2, 3}));
}

// Run-length rows are stored from the bottom up, while the expected indices start at the top, so
// each Data list has to be read against the end of its Expected list.
TEST(Image_Files, Run_Length_Bitmaps_With_Runs_Deltas_And_Absolute_Runs) {
  struct TImg_Rle_Case {
    const char* Name;
    int Width, Height, Bits;
    TImg_Bytes Data;
    std::vector<std::uint8_t> Expected;  // indices, top row first
  };
  // Pixels jumped over by a delta or an early end of line count as index 0. In the RLE8 case the
  // delta moves from column 0 of the third row up to column 2 of the fourth, which gives 0, 0, 3,
  // 3 at the top and a row of zeros under it. The last case has no end-of-bitmap code and must
  // still be accepted.
  const std::vector<TImg_Rle_Case> cases = {
      {"RLE8",
       4,
       4,
       8,
       {6, 1, 0, 0,              // bottom row: a run of six cut at the edge
        0, 3, 2, 3, 1, 0, 0, 0,  // absolute run of three, padded, end of line
        0, 2, 2, 1,              // delta: two right, one up
        2, 3, 0, 1},             // a run of two, end of bitmap
       {0, 0, 3, 3, 0, 0, 0, 0, 2, 3, 1, 0, 1, 1, 1, 1}},
      {"RLE4",
       5,
       3,
       4,
       {5, 0x12, 0,    0,                        // alternating nibbles
        0, 5,    0x45, 0x6A, 0xB0, 0,    0, 0,   // five nibbles in three bytes, padded
        0, 2,    3,    0,    2,    0x77, 0, 1},  // delta three right, a run of two
       {0, 0, 0, 7, 7, 4, 5, 6, 10, 11, 1, 2, 1, 2, 1}},
      {"RLE8 ending with its last row", 2, 2, 8, {2, 1, 0, 0, 2, 2, 0, 0}, {2, 2, 1, 1}},
  };
  for (const TImg_Rle_Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TImg_Bmp spec =
        Img_Format(40, c.Bits, c.Bits == 8 ? Img_Bi_Rle8 : Img_Bi_Rle4, Img_Grey_Steps(), {}, 16);
    spec.Width = c.Width;
    spec.Height = c.Height;
    spec.Pixels = c.Data;
    const TImg_Bytes file = Img_Bmp_Bytes(spec);
    TPlatform_Bitmap bitmap;
    std::string error;
    ASSERT_TRUE(Read_Bmp(file.data(), file.size(), bitmap, error)) << error;
    EXPECT_EQ(bitmap.Indices, c.Expected);
    // Stops the test here on a wrong size, since the loop below indexes Pixels by the expected
    // count.
    ASSERT_EQ(bitmap.Pixels.size(), c.Expected.size());
    // This product works because every expected index is below 16 and the colour table is the grey
    // steps.
    for (std::size_t i = 0; i < c.Expected.size(); ++i)
      EXPECT_EQ(bitmap.Pixels[i], c.Expected[i] * 0x111111u);
  }
}

// Starts from one valid 3 x 2 file and spoils it in one way per case, so that a refusal can be
// traced to that change.
TEST(Image_Files, Damaged_Bitmaps_Are_Refused) {
  TImg_Bmp good = Img_Format(40, 8, Img_Bi_Rgb, Img_Grey_Steps(), {}, 16);
  good.Width = 3;
  good.Height = 2;
  good.Pixels = Img_Pack_Rows(8, 3, {1, 2, 3, 4, 5, 6});
  const TImg_Bytes good_file = Img_Bmp_Bytes(good);
  // Rebuilds the file from a changed copy, so the sizes and offsets computed by Img_Bmp_Bytes
  // follow the change. The good picture itself is left as it was for the next case.
  const auto with = [&](auto change) {
    TImg_Bmp spec = good;
    change(spec);
    return Img_Bmp_Bytes(spec);
  };
  // Patches the finished file instead, for the values Img_Bmp_Bytes computes itself and a
  // description cannot falsify, such as the pixel offset at byte 10.
  const auto with_byte = [&](std::size_t at, std::uint8_t value) {
    TImg_Bytes file = good_file;
    file[at] = value;
    return file;
  };
  TImg_Bytes endless_rle;
  // Each pair is a run of 255, so the data covers 5,100,000 pixels without one end of line.
  for (int i = 0; i < 20000; ++i) endless_rle.insert(endless_rle.end(), {0xFF, 3});
  // The good file is 128 bytes with its pixels at 120, so an offset of 0xF0 (240) is past the end
  // and 20 falls inside the 54 bytes of headers. Taking 2 bytes off the end removes one byte of
  // padding and one real pixel. A table of 256 colours would reach to 54 + 1024 = 1078 in a file
  // of 118 bytes. The product 100000 x 100000 does not fit in 32 bits.
  const std::vector<std::pair<const char*, TImg_Bytes>> cases = {
      {"empty", {}},
      {"wrong magic", with_byte(1, 'X')},
      {"header cut short", TImg_Bytes(good_file.begin(), good_file.begin() + 30)},
      {"unknown header size", with([](TImg_Bmp& s) { s.Header_Size = 64; })},
      {"width 0", with([](TImg_Bmp& s) { s.Width = 0; })},
      {"negative width", with([](TImg_Bmp& s) { s.Width = -3; })},
      {"height 0", with([](TImg_Bmp& s) { s.Height = 0; })},
      {"100000 x 100000", with([](TImg_Bmp& s) { s.Width = s.Height = 100000; })},
      {"too many pixels", with([](TImg_Bmp& s) { s.Width = s.Height = 10000; })},
      {"2 bits", with([](TImg_Bmp& s) { s.Bits = 2; })},
      {"JPEG inside", with([](TImg_Bmp& s) { s.Compression = 4; })},
      {"RLE4 at 8 bits", with([](TImg_Bmp& s) { s.Compression = Img_Bi_Rle4; })},
      {"bit fields at 24 bits",
       with([](TImg_Bmp& s) { s.Bits = 24, s.Compression = Img_Bi_Bitfields; })},
      {"pixel data short", TImg_Bytes(good_file.begin(), good_file.end() - 2)},
      {"pixel data offset past the end", with_byte(10, 0xF0)},
      {"pixel data offset inside the headers", with_byte(10, 20)},
      {"colour table past the end",
       with([](TImg_Bmp& s) { s.Colours_Used = 256, s.Gap = 0, s.Pixels.clear(); })},
      {"colour table too large", with([](TImg_Bmp& s) { s.Colours_Used = 1000; })},
      {"endless RLE8", with([&](TImg_Bmp& s) {
         // The picture has only 64 pixels. A run cut at the edge of a row is accepted elsewhere,
         // but data that goes on like this must be refused.
         s.Width = s.Height = 8, s.Compression = Img_Bi_Rle8, s.Pixels = endless_rle;
       })},
      {"RLE8 cut in its first row", with([](TImg_Bmp& s) {
         // A run of two is followed by an absolute run that announces three pixels and has one
         // byte left.
         s.Compression = Img_Bi_Rle8, s.Pixels = {2, 1, 0, 3, 1};
       })},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    TPlatform_Bitmap bitmap;
    std::string error;
    EXPECT_FALSE(Read_Bmp(file.data(), file.size(), bitmap, error));
    EXPECT_FALSE(error.empty());
    // A refused file must leave no half-read picture behind, as a caller might otherwise use it.
    EXPECT_TRUE(bitmap.Pixels.empty());
  }
}

// ---- TGA ----

TImg_Bytes Img_Tga_Bytes(int colour_map, int type, int width, int height, int bits, int descriptor,
                         const TImg_Bytes& body) {
  // The leading 3 is the length of the identification field. The nine zeros are the colour map's
  // description and the picture's x and y origin; size, depth and descriptor complete the 18-byte
  // header.
  TImg_Bytes out = {3, std::uint8_t(colour_map), std::uint8_t(type), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Img_Put16(out, width);
  Img_Put16(out, height);
  out.push_back(bits);
  // Bit 0x20 says the rows start at the top; without it they start at the bottom. The low four
  // bits give the number of alpha bits, hence 0x28 for 32-bit pictures stored from the top.
  out.push_back(descriptor);
  // These three bytes sit between the header and the pixels. A reader that did not skip them would
  // take them for the first pixel.
  out.insert(out.end(), {'i', 'd', '!'});
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// At 24 bits the alpha byte is dropped, so the values should end in FF if they are also to serve
// as the expected pixels.
TImg_Bytes Img_Bgr(std::initializer_list<std::uint32_t> pixels, int bits) {
  TImg_Bytes out;  // 0xRRGGBBAA values written as blue, green, red (, alpha)
  for (std::uint32_t p : pixels) {
    out.insert(out.end(), {std::uint8_t(p >> 8), std::uint8_t(p >> 16), std::uint8_t(p >> 24)});
    if (bits == 32) out.push_back(p & 0xFF);
  }
  return out;
}

TEST(Image_Files, Tga_Pictures_Of_Both_Types_Depths_And_Origins) {
  struct TImg_Tga_Case {
    const char* Name;
    int Type, Bits, Descriptor;
    TImg_Bytes Body;
    std::vector<std::uint32_t> Expected;  // 2 x 2, top row first
    bool Has_Alpha;
  };
  const std::uint32_t a = 0x102030FF, b = 0x405060FF, c = 0x708090FF, d = 0xA0B0C0FF;
  // Pixels are expected as 0xRRGGBBAA, unlike the bitmap reader's order, with alpha 255 where the
  // file has none. Eight alpha bits in the header are not enough for HasAlpha: it stays false when
  // every alpha is 255, and a single 0x80 makes it true.
  const std::vector<TImg_Tga_Case> cases = {
      {"24-bit from the top", 2, 24, 0x20, Img_Bgr({a, b, c, d}, 24), {a, b, c, d}, false},
      {"24-bit from the bottom", 2, 24, 0, Img_Bgr({a, b, c, d}, 24), {c, d, a, b}, false},
      {"32-bit, every alpha 255", 2, 32, 0x28, Img_Bgr({a, b, c, d}, 32), {a, b, c, d}, false},
      {"32-bit with alpha",
       2,
       32,
       0x28,
       Img_Bgr({a, b, c, 0xA0B0C080}, 32),
       {a, b, c, 0xA0B0C080},
       true},
      {"run-length 32-bit from the bottom",
       10,
       32,
       0x08,
       [&] {
         // In a packet's first byte the top bit means repeat and the other seven hold the count
         // less one. So 0x81 repeats one pixel twice, and the 0x01 further on is followed by two
         // separate pixels. Stored from the bottom, the repeated pair ends up as the lower row.
         TImg_Bytes body = {0x81};
         for (std::uint8_t v : Img_Bgr({0x11223300}, 32)) body.push_back(v);
         body.push_back(0x01);
         for (std::uint8_t v : Img_Bgr({c, d}, 32)) body.push_back(v);
         return body;
       }(),
       {c, d, 0x11223300, 0x11223300},
       true},
  };
  for (const TImg_Tga_Case& t : cases) {
    SCOPED_TRACE(t.Name);
    const TImg_Bytes file = Img_Tga_Bytes(0, t.Type, 2, 2, t.Bits, t.Descriptor, t.Body);
    TTgaImage image;
    std::string error;
    ASSERT_TRUE(Read_Tga(file.data(), file.size(), image, error)) << error;
    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Bits, t.Bits);
    EXPECT_EQ(image.Pixels, t.Expected);
    EXPECT_EQ(image.HasAlpha, t.Has_Alpha);
  }
}

TEST(Image_Files, Tga_Packets_Repeat_Copy_Cross_Rows_And_Stop_At_The_Last_Pixel) {
  const std::uint32_t p = 0x010203FF, a = 0x0A0B0CFF, b = 0x1A1B1CFF, c = 0x2A2B2CFF,
                      d = 0x3A3B3CFF;
  TImg_Bytes body = {0x83};  // one pixel four times: the first row and one more
  for (std::uint8_t v : Img_Bgr({p}, 24)) body.push_back(v);
  body.push_back(0x02);  // three pixels follow
  for (std::uint8_t v : Img_Bgr({a, b, c}, 24)) body.push_back(v);
  body.push_back(0x85);  // six of one pixel, cut to the two left
  for (std::uint8_t v : Img_Bgr({d}, 24)) body.push_back(v);
  const TImg_Bytes file = Img_Tga_Bytes(0, 10, 3, 3, 24, 0x20, body);
  TTgaImage image;
  std::string error;
  ASSERT_TRUE(Read_Tga(file.data(), file.size(), image, error)) << error;
  // Four and three pixels fill seven of the nine places, leaving two for the last packet. The rows
  // are p p p, p a b and c d d, so the first two packets each run over the end of a row.
  EXPECT_EQ(image.Pixels, (std::vector<std::uint32_t>{p, p, p, p, a, b, c, d, d}));
  EXPECT_FALSE(image.HasAlpha);
}

TEST(Image_Files, Damaged_Or_Unsupported_Tga_Files_Are_Refused) {
  const TImg_Bytes pixels = Img_Bgr({1, 2, 3, 4}, 24);
  // A valid file of 18 header bytes, 3 of identification and 12 of pixels, 33 in all. The cases
  // either cut it short or build it again with one field changed.
  const TImg_Bytes good = Img_Tga_Bytes(0, 2, 2, 2, 24, 0, pixels);
  // 17 bytes is one short of the header, and 19 ends inside the identification field. In the first
  // run-length case, 0x82 gives three of the four pixels and 0x00 announces one more with no bytes
  // behind it. In the second, 0x03 promises four pixels, 12 bytes, and six follow.
  const std::vector<std::pair<const char*, TImg_Bytes>> cases = {
      {"header cut short", TImg_Bytes(good.begin(), good.begin() + 17)},
      {"colour-map type 1", Img_Tga_Bytes(1, 2, 2, 2, 24, 0, pixels)},
      {"image type 3", Img_Tga_Bytes(0, 3, 2, 2, 24, 0, pixels)},
      {"image type 1", Img_Tga_Bytes(0, 1, 2, 2, 24, 0, pixels)},
      {"16 bits", Img_Tga_Bytes(0, 2, 2, 2, 16, 0, pixels)},
      {"width 0", Img_Tga_Bytes(0, 2, 0, 2, 24, 0, pixels)},
      {"height 0", Img_Tga_Bytes(0, 10, 2, 0, 24, 0, pixels)},
      {"65535 x 65535", Img_Tga_Bytes(0, 10, 65535, 65535, 24, 0, pixels)},
      {"too wide", Img_Tga_Bytes(0, 2, 20000, 1, 24, 0, pixels)},
      {"pixels cut short", TImg_Bytes(good.begin(), good.end() - 1)},
      {"identification field past the end", TImg_Bytes(good.begin(), good.begin() + 19)},
      {"run-length packets end early", Img_Tga_Bytes(0, 10, 2, 2, 24, 0, {0x82, 1, 2, 3, 0x00})},
      {"raw packet cut short", Img_Tga_Bytes(0, 10, 2, 2, 24, 0, {0x03, 1, 2, 3, 4, 5, 6})},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    TTgaImage image;
    std::string error;
    EXPECT_FALSE(Read_Tga(file.data(), file.size(), image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(image.Pixels.empty());
  }
}

// ---- JPEG ----

// Encodes 8-bit samples (three per pixel for colour) at high quality with no
// colour subsampling.
TImg_Bytes Img_Encode_Jpeg(int width, int height, bool grey, const TImg_Bytes& samples) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it. The standard one ends the process on a fatal error, so this function has no
  // failure result.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer the library allocates the memory and enlarges it as needed. It writes
  // through these two pointers, so both variables must live until the compression is finished.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = grey ? 1 : 3;
  cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // Needs in_color_space to be set already, and overwrites the other settings, so the quality and
  // sampling factors have to come after it.
  jpeg_set_defaults(&cinfo);
  // TRUE keeps the quantisation values within baseline limits, so the frame header carries the
  // marker 0xC0 that the damaged-file test searches for.
  jpeg_set_quality(&cinfo, 95, TRUE);
  // By default colour is stored at half resolution, which would mix the colours of neighbouring
  // 8-pixel blocks and push pixels outside the test's tolerance.
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  const int stride = width * cinfo.input_components;
  // The library advances next_scanline as it takes each row, so the loop needs no counter of its
  // own.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Writes out what is still held back and sets the final buffer and size, so the copy below must
  // not be made earlier.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  TImg_Bytes out(buffer, buffer + size);
  // Destroying the compressor does not release the output buffer; it came from malloc and belongs
  // to the caller.
  std::free(buffer);
  return out;
}

// A 32 x 8 picture of four flat 8 x 8 blocks.
const std::uint32_t Img_Jpeg_Blocks[4] = {0xE01010, 0x10E010, 0x1010E0, 0xF0F0F0};

// The colour changes fall exactly on the 8 x 8 blocks that JPEG compresses separately. Each block
// is flat, so little is lost and a small tolerance is enough.
TImg_Bytes Img_Colour_Jpeg() {
  TImg_Bytes samples;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) {
      const std::uint32_t c = Img_Jpeg_Blocks[x / 8];
      samples.insert(samples.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
    }
  return Img_Encode_Jpeg(32, 8, false, samples);
}

// Compares the red, green and blue bytes one by one and ignores the top byte. A difference equal
// to the tolerance still passes.
bool Img_Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

TEST(Image_Files, Jpeg_Colour_And_Grey_Pictures_Read_Back) {
  TPlatform_Bitmap bitmap;
  std::string error;
  const TImg_Bytes colour = Img_Colour_Jpeg();
  ASSERT_TRUE(Read_Jpeg(colour.data(), colour.size(), bitmap, error)) << error;
  EXPECT_EQ(bitmap.Width, 32);
  EXPECT_EQ(bitmap.Height, 8);
  EXPECT_EQ(bitmap.Bits, 24);
  EXPECT_TRUE(bitmap.Palette.empty() && bitmap.Indices.empty());
  ASSERT_EQ(bitmap.Pixels.size(), 256u);
  // Column over 8 picks the block: pixel 40 is column 8 of the second row, so it is compared with
  // block 1.
  for (int i = 0; i < 256; ++i)
    EXPECT_TRUE(Img_Near(bitmap.Pixels[i], Img_Jpeg_Blocks[i % 32 / 8], 8))
        << i << ": " << std::hex << bitmap.Pixels[i];

  TImg_Bytes shades;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) shades.push_back(x < 8 ? 40 : 200);
  const TImg_Bytes grey = Img_Encode_Jpeg(16, 8, true, shades);
  // Reads into the bitmap that still holds the colour picture, so the reader must replace the old
  // size, pixels and tables rather than add to them.
  ASSERT_TRUE(Read_Jpeg(grey.data(), grey.size(), bitmap, error)) << error;
  EXPECT_EQ(bitmap.Bits, 8);
  ASSERT_EQ(bitmap.Palette.size(), 256u);
  EXPECT_EQ(bitmap.Palette[128], 0x808080u);
  ASSERT_EQ(bitmap.Indices.size(), 128u);
  for (int i = 0; i < 128; ++i) {
    // The compression may shift a shade slightly, but the pixel must match its own index exactly:
    // 200 gives 0xC8C8C8.
    EXPECT_NEAR(bitmap.Indices[i], shades[i], 4) << i;
    EXPECT_EQ(bitmap.Pixels[i], bitmap.Indices[i] * 0x010101u);
  }
}

TEST(Image_Files, Damaged_Jpeg_Files_Are_Refused) {
  const TImg_Bytes good = Img_Colour_Jpeg();
  TImg_Bytes huge = good;
  // After the two marker bytes come a 2-byte length and the precision, so height and width are at
  // i + 5 to i + 8. All four bytes become 0xEA, and 0xEAEA is 60138. That is below the library's
  // own limit of 65500, so its size check does not turn the file away.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // the frame header's height and width
      huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xEA;
      break;
    }
  TImg_Bytes garbage;
  // A fixed formula gives the same bytes on every run. The first is 11, so the data does not open
  // with a JPEG marker.
  for (int i = 0; i < 300; ++i) garbage.push_back(std::uint8_t(i * 37 + 11));
  TImg_Bytes early_end = good;  // an end marker a few bytes into the scan's data
  for (std::size_t i = 0; i + 3 < early_end.size(); ++i)
    if (early_end[i] == 0xFF && early_end[i + 1] == 0xDA) {
      // The length after the scan marker is stored high byte first and counts its own two bytes,
      // so the compressed data starts at i + 2 + length. For three components the length is 12,
      // which puts the data at i + 14.
      const std::size_t data = i + 2 + (early_end[i + 2] << 8 | early_end[i + 3]);
      early_end[data + 4] = 0xFF;
      early_end[data + 5] = 0xD9;
      break;
    }
  // For data that stops inside the picture, libjpeg by itself only warns and fills in the rest.
  // The reader has to treat the cut file and the early end marker as failures all the same.
  const std::vector<std::pair<const char*, TImg_Bytes>> cases = {
      {"empty", {}},
      {"garbage", garbage},
      {"only the start marker", TImg_Bytes(good.begin(), good.begin() + 2)},
      {"cut in the header", TImg_Bytes(good.begin(), good.begin() + 100)},
      {"cut in the picture", TImg_Bytes(good.begin(), good.begin() + good.size() * 3 / 4)},
      {"ends in the middle of its picture", early_end},
      {"60138 x 60138", huge},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    TPlatform_Bitmap bitmap;
    std::string error;
    EXPECT_FALSE(Read_Jpeg(file.data(), file.size(), bitmap, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(bitmap.Pixels.empty());
  }
}

}  // namespace
