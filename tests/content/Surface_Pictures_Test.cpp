// The planets' surface pictures in the run folder: every "_Surface.jpg" a
// planet type of the stellar object types names exists, decodes and fills
// the planet report's surface well of 484 x 192 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Image_Files.h"

namespace {

namespace fs = std::filesystem;

const fs::path Surface_Run = fs::path(OVX_RUN_DIR);

std::string Surface_Test_Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The "Second Picture" names of the planet types, in file order.
std::vector<std::string> Surface_Test_Names() {
  std::vector<std::string> names;
  std::ifstream file(Surface_Run / "data/StellarObjectTypes.txt");
  std::string line, picture;
  while (std::getline(file, line)) {
    const auto at = line.find(":=");
    if (at == std::string::npos) continue;
    const std::string key = Surface_Test_Trim(line.substr(0, at));
    const std::string value = Surface_Test_Trim(line.substr(at + 2));
    if (key == "Second Picture") picture = value;
    if (key == "Kind" && value == "Planet") names.push_back(picture);
  }
  return names;
}

TEST(Surface_Pictures, EveryPlanetTypeNamesASurfacePictureThatFillsTheWell) {
  const std::vector<std::string> names = Surface_Test_Names();
  ASSERT_GE(names.size(), 20u) << "the planet types of the shipped data";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(name.size() > 12 && name.substr(name.size() - 12) == "_Surface.jpg");
    std::ifstream file(Surface_Run / "pictures/planetsurface" / name, std::ios::binary);
    ASSERT_TRUE(file) << "missing";
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    TPlatform_Bitmap bitmap;
    std::string error;
    ASSERT_TRUE(Read_Jpeg(bytes.data(), bytes.size(), bitmap, error)) << error;
    EXPECT_EQ(bitmap.Width, 484);
    EXPECT_EQ(bitmap.Height, 192);
    std::uint32_t lowest = 0xFFFFFF, highest = 0;
    for (std::uint32_t pixel : bitmap.Pixels) {
      lowest = std::min(lowest, pixel & 0xFFFFFF);
      highest = std::max(highest, pixel & 0xFFFFFF);
    }
    EXPECT_LT(lowest, highest) << "a picture, not a plain colour";
  }
}

}  // namespace
