// The PNG reader and writer: a round trip, the row filters of other writers
// and refusals of damaged files.
#include "platform/Png_File.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

TEST(Png_File, Round_Trip_Keeps_Every_Pixel) {
  TPng_Picture p;
  p.Width = 5;
  p.Height = 3;
  for (std::uint32_t i = 0; i < 15; ++i) p.Pixels.push_back(0x80000000u | i * 0x010305u);
  TPng_Picture back;
  std::string failure;
  ASSERT_TRUE(Decode_Png(Encode_Png(p), back, failure)) << failure;
  EXPECT_EQ(back.Width, 5);
  EXPECT_EQ(back.Pixels, p.Pixels);
}

// A 2 x 2 RGB picture whose rows use the Sub and Paeth filters.
std::string Filtered_Png() {
  const unsigned char raw[] = {1, 10, 20, 30, 5, 5, 5,   // Sub: 10,20,30 then 15,25,35
                               4, 1,  1,  1,  0, 0, 0};  // Paeth: above-based
  uLongf size = compressBound(sizeof raw);
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, raw, sizeof raw);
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
  const std::string header("\0\0\0\2\0\0\0\2\x08\x02\0\0\0", 13);
  return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
         chunk("IEND", "");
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
