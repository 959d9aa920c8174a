// The stellar object types' pictures in the run folder: every "_Surface.jpg"
// a planet type names exists, decodes and fills the planet report's surface
// well of 484 x 192 pixels; every type's own picture (and a star's glow)
// exists, decodes and fills the top panels' portrait box of 128 x 128 on a
// black ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Image_Files.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

const fs::path Surface_Run = fs::path(OVX_RUN_DIR);

std::string Surface_Test_Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

struct TSurface_Test_Type {
  std::string Kind, Picture, Second_Picture;
};

// The kind and picture names of every stellar object type, in file order.
std::vector<TSurface_Test_Type> Surface_Test_Types() {
  std::vector<TSurface_Test_Type> types;
  std::ifstream file(Surface_Run / "data/StellarObjectTypes.txt");
  std::string line;
  TSurface_Test_Type type;
  while (std::getline(file, line)) {
    const auto at = line.find(":=");
    if (at == std::string::npos) continue;
    const std::string key = Surface_Test_Trim(line.substr(0, at));
    const std::string value = Surface_Test_Trim(line.substr(at + 2));
    if (key == "Picture") type.Picture = value;
    if (key == "Second Picture") type.Second_Picture = value;
    if (key == "Kind") {
      type.Kind = value;
      types.push_back(type);
      type = {};
    }
  }
  return types;
}

// The "Second Picture" names of the planet types, in file order.
std::vector<std::string> Surface_Test_Names() {
  std::vector<std::string> names;
  for (const TSurface_Test_Type& type : Surface_Test_Types())
    if (type.Kind == "Planet") names.push_back(type.Second_Picture);
  return names;
}

std::vector<std::uint8_t> Surface_Test_Bytes(const fs::path& path) {
  return Read_File(path);
}

TEST(Surface_Pictures, EveryPlanetTypeNamesASurfacePictureThatFillsTheWell) {
  const std::vector<std::string> names = Surface_Test_Names();
  ASSERT_GE(names.size(), 20u) << "the planet types of the shipped data";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(name.size() > 12 && name.substr(name.size() - 12) == "_Surface.jpg");
    const std::vector<std::uint8_t> bytes =
        Surface_Test_Bytes(Surface_Run / "pictures/planetsurface" / name);
    ASSERT_FALSE(bytes.empty()) << "missing";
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

// The top panels draw a type's picture unkeyed at its own size into a box of
// 128 x 128; the system view keys black. So every picture is that size, its
// corners are black and something is drawn in the middle.
TEST(Surface_Pictures, EveryTypesPictureFillsThePortraitBoxOnBlack) {
  std::vector<std::string> names;
  for (const TSurface_Test_Type& type : Surface_Test_Types()) {
    names.push_back(type.Picture);
    if (type.Kind != "Planet" && !type.Second_Picture.empty()) names.push_back(type.Second_Picture);
  }
  ASSERT_GE(names.size(), 50u) << "the stellar object types of the shipped data";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> bytes =
        Surface_Test_Bytes(Surface_Run / "pictures/planets" / name);
    ASSERT_FALSE(bytes.empty()) << "missing";
    TPlatform_Bitmap bitmap;
    std::string error;
    ASSERT_TRUE(Read_Bmp(bytes.data(), bytes.size(), bitmap, error)) << error;
    ASSERT_EQ(bitmap.Width, 128);
    ASSERT_EQ(bitmap.Height, 128);
    for (const int at : {0, 127, 127 * 128, 128 * 128 - 1})
      EXPECT_EQ(bitmap.Pixels[std::size_t(at)] & 0xFFFFFF, 0u) << "corner " << at;
    std::uint32_t brightest = 0;
    for (int y = 48; y < 80; ++y)
      for (int x = 48; x < 80; ++x)
        brightest = std::max(brightest, bitmap.Pixels[std::size_t(y * 128 + x)] & 0xFFFFFF);
    EXPECT_GT(brightest, 0u) << "nothing drawn in the middle";
  }
}

}  // namespace
