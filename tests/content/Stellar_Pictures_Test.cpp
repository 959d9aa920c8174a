// The pictures of the background space box in the run folder: the plain star
// field and every background tile the system types name exist, decode, are
// square with a side of a power of two, and have the plain field's dark
// border all round, so that quads meet without a seam however they turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Image_Files.h"

namespace {

namespace fs = std::filesystem;

const fs::path Stellar_Run = fs::path(OVX_RUN_DIR);

std::string Stellar_Test_Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The "Background n" pictures of the system types file, in file order.
std::vector<std::string> Stellar_Test_Background_Names() {
  std::vector<std::string> names;
  std::ifstream file(Stellar_Run / "data/SystemTypes.txt");
  std::string line;
  while (std::getline(file, line)) {
    const auto at = line.find(":=");
    if (at == std::string::npos) continue;
    const std::string key = Stellar_Test_Trim(line.substr(0, at));
    const std::string prefix = "Background ";
    if (key.rfind(prefix, 0) == 0 && key.size() > prefix.size() &&
        key.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      names.push_back(Stellar_Test_Trim(line.substr(at + 2)));
  }
  return names;
}

::testing::AssertionResult Stellar_Test_Read(const std::string& name, TPlatform_Bitmap& bitmap) {
  std::ifstream file(Stellar_Run / "pictures/stellar" / name, std::ios::binary);
  if (!file) return ::testing::AssertionFailure() << name << " is missing";
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  std::string error;
  if (!Read_Bmp(bytes.data(), bytes.size(), bitmap, error))
    return ::testing::AssertionFailure() << name << ": " << error;
  const int side = bitmap.Width;
  if (side != bitmap.Height || side < 64 || (side & (side - 1)) != 0)
    return ::testing::AssertionFailure() << name << " is " << bitmap.Width << " x " << bitmap.Height
                                         << ", not a square with a side of a power of two";
  return ::testing::AssertionSuccess();
}

// Every pixel of the outermost ring is the border colour (within 2 a channel).
::testing::AssertionResult Stellar_Test_Border(const std::string& name,
                                               const TPlatform_Bitmap& bitmap,
                                               std::uint32_t border) {
  const int side = bitmap.Width;
  for (int i = 0; i < side; ++i)
    for (auto [x, y] : {std::pair{i, 0}, {i, side - 1}, {0, i}, {side - 1, i}}) {
      const std::uint32_t p = bitmap.Pixels[std::size_t(y) * std::size_t(side) + std::size_t(x)];
      for (int shift : {0, 8, 16}) {
        const int a = int((p >> shift) & 0xFF), b = int((border >> shift) & 0xFF);
        if (a - b > 2 || b - a > 2)
          return ::testing::AssertionFailure() << name << " border pixel (" << x << ", " << y
                                               << ") is " << std::hex << (p & 0xFFFFFF);
      }
    }
  return ::testing::AssertionSuccess();
}

TEST(Stellar_Pictures, ThePlainFieldAndEveryNamedTileFitTheBox) {
  TPlatform_Bitmap plain;
  ASSERT_TRUE(Stellar_Test_Read("SkyBoxEmptySpace.bmp", plain));
  const std::uint32_t border = plain.Pixels.front();
  EXPECT_LT(border & 0xFFFFFF, 0x202020u) << "the border is space, dark";
  EXPECT_TRUE(Stellar_Test_Border("SkyBoxEmptySpace.bmp", plain, border));
  // The field is more than its border: stars and the band show.
  int bright = 0;
  for (std::uint32_t p : plain.Pixels) bright += ((p >> 16) & 0xFF) > 100;
  EXPECT_GT(bright, 200);
  const std::vector<std::string> names = Stellar_Test_Background_Names();
  ASSERT_FALSE(names.empty()) << "the system types name no background tiles";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TPlatform_Bitmap tile;
    ASSERT_TRUE(Stellar_Test_Read(name, tile));
    EXPECT_TRUE(Stellar_Test_Border(name, tile, border));
    EXPECT_NE(tile.Pixels, plain.Pixels);
  }
}

}  // namespace
