// The PNG reader and writer: a round trip, the row filters of other writers
// and refusals of damaged files.
#include "platform/Png_File.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Either packing keeps every pixel; the fast one leaves every row
// unfiltered, for the session scripts' own reader.
TEST(Png_File, Round_Trip_Keeps_Every_Pixel) {
  TPng_Picture p;
  p.Width = 5;
  p.Height = 3;
  for (std::uint32_t i = 0; i < 15; ++i) p.Pixels.push_back(0x80000000u | i * 0x010305u);
  for (const TPng_Packing packing : {TPng_Packing::Small, TPng_Packing::Fast}) {
    const std::string bytes = Encode_Png(p, packing);
    TPng_Picture back;
    std::string failure;
    ASSERT_TRUE(Decode_Png(bytes, back, failure)) << failure;
    EXPECT_EQ(back.Width, 5);
    EXPECT_EQ(back.Pixels, p.Pixels);
    if (packing != TPng_Packing::Fast) continue;
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string rows(3 * (1 + 5 * 4), '\x7f');
    uLongf size = static_cast<uLongf>(rows.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                         reinterpret_cast<const Bytef*>(bytes.data() + data + 4),
                         static_cast<uLong>(bytes.size() - data - 4)),
              Z_OK);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(rows[y * (1 + 5 * 4)], 0) << "row " << y;
  }
}

// A PNG of the given header, extra chunks before the data and raw rows.
std::string Png_From_Rows(const std::string& header, const std::string& extra,
                          const std::string& raw_rows) {
  const auto* raw = reinterpret_cast<const Bytef*>(raw_rows.data());
  const auto raw_size = static_cast<uLong>(raw_rows.size());
  uLongf size = compressBound(raw_size);
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, raw, raw_size);
  packed.resize(size);
  const auto chunk = [](const std::string& type, const std::string& data) {
    std::string out;
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((data.size() >> s) & 0xFF));
    const std::string body = type + data;
    out += body;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((crc >> s) & 0xFF));
    return out;
  };
  std::string out = std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header);
  for (std::size_t at = 0; at + 8 <= extra.size();) {
    const std::size_t length = static_cast<unsigned char>(extra[at + 7]);
    out += chunk(extra.substr(at, 4), extra.substr(at + 8, length));
    at += 8 + length;
  }
  return out + chunk("IDAT", packed) + chunk("IEND", "");
}

// A 2 x 2 RGB picture whose rows use the Sub and Paeth filters.
std::string Filtered_Png() {
  const char raw[] = {1, 10, 20, 30, 5, 5, 5,   // Sub: 10,20,30 then 15,25,35
                      4, 1,  1,  1,  0, 0, 0};  // Paeth: above-based
  return Png_From_Rows(std::string("\0\0\0\2\0\0\0\2\x08\x02\0\0\0", 13), "",
                       std::string(raw, sizeof raw));
}

TEST(Png_File, Reads_Filtered_RGB_Rows) {
  TPng_Picture p;
  std::string failure;
  ASSERT_TRUE(Decode_Png(Filtered_Png(), p, failure)) << failure;
  ASSERT_EQ(p.Pixels.size(), 4u);
  EXPECT_EQ(p.Pixels[0], 0xFF0A141Eu);
  EXPECT_EQ(p.Pixels[1], 0xFF0F1923u);
  EXPECT_EQ(p.Pixels[2], 0xFF0B151Fu);  // Paeth takes the pixel above
  EXPECT_EQ(p.Pixels[3], 0xFF0F1923u);
}

// Other writers' forms: a 3 x 1 picture of 2-bit palette indices, the
// palette's third colour half transparent.
TEST(Png_File, Reads_Palette_Pictures_With_Transparency) {
  const std::string extra = std::string("PLTE\0\0\0\x09\xFF\0\0\0\xFF\0\0\0\xFF", 17) +
                            std::string("tRNS\0\0\0\x03\xFF\xFF\x80", 11);
  const std::string header("\0\0\0\3\0\0\0\1\x02\x03\0\0\0", 13);
  TPng_Picture p;
  std::string failure;
  ASSERT_TRUE(Decode_Png(Png_From_Rows(header, extra, std::string("\0\x18", 2)), p, failure))
      << failure;
  ASSERT_EQ(p.Pixels.size(), 3u);
  EXPECT_EQ(p.Pixels[0], 0xFFFF0000u);
  EXPECT_EQ(p.Pixels[1], 0xFF00FF00u);
  EXPECT_EQ(p.Pixels[2], 0x800000FFu);
}

TEST(Png_File, Refuses_Damaged_Files) {
  const std::string good = Filtered_Png();
  TPng_Picture p;
  std::string failure;
  EXPECT_FALSE(Decode_Png("", p, failure));
  EXPECT_FALSE(Decode_Png("not a png at all", p, failure));
  EXPECT_FALSE(Decode_Png(good.substr(0, good.size() - 20), p, failure));
  std::string huge = good;
  huge[8 + 8 + 2] = '\x40';  // width 0x4000 + 2: larger than its data could hold
  EXPECT_FALSE(Decode_Png(huge, p, failure));
  std::string sixteen_bit = good;
  sixteen_bit[8 + 8 + 8] = 16;
  EXPECT_FALSE(Decode_Png(sixteen_bit, p, failure));
  EXPECT_TRUE(p.Pixels.empty());
}

}  // namespace
