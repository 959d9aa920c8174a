// A drawing helper over a started framework on the recording device, with
// its picture sheets written by the test into the program folder's
// "pictures/ui/", the reports of the host kept, and the render target's
// pixels read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "XDX_Picture_Files.h"
#include "core/Global.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "support/Test_Host.h"

namespace Display_Object_Test {

// The sheet's pixel at (x, y): red the low byte of x, green the low byte of
// y, blue the high bits of both (never the magenta key).
inline std::uint32_t Sheet_Pixel(int x, int y) {
  const std::uint32_t blue = 0x80u | std::uint32_t(x >> 8) | std::uint32_t(y >> 8) << 4;
  return std::uint32_t(x & 0xFF) << 16 | std::uint32_t(y & 0xFF) << 8 | blue;
}

inline std::vector<std::uint8_t> Sheet_File(int width, int height) {
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[std::size_t(y) * std::size_t(width) + x] = Sheet_Pixel(x, y);
  return XDX_Pictures::Bmp24(width, height, pixels);
}

// The background the render target is filled with before each drawing.
constexpr std::uint8_t Back_Red = 1, Back_Green = 2, Back_Blue = 3;

struct Display_Object_Fixture : ::testing::Test {
  XDX_Picture_Framework framework{false};
  std::vector<std::string> reports;
  std::string saved_root;

  Display_Object_Fixture() {
    Install_Host(std::make_unique<TTest_Host>(reports));
    saved_root = Game_Root_Folder;
    Game_Root_Folder = framework.folder + "\\";
    framework.Start();
  }
  ~Display_Object_Fixture() override {
    Free_Display_Object();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
  }

  void Write_Sheet(const std::string& file, int width, int height) const {
    framework.Write("pictures/ui/" + file, Sheet_File(width, height));
  }
  TDisplay_Object& Create() {
    Create_Display_Object(*framework.dx);
    return *Display_Object;
  }
  TXDirectDrawBasicSurface& Target() const { return framework.dx->RenderTarget(); }
  void Clear_Target() {
    const std::uint32_t back = Target().RGBToPixel(Back_Red, Back_Green, Back_Blue);
    Target().FillRectColor(RECT{0, 0, int(Target().Width()), int(Target().Height())}, back);
  }
  std::uint32_t Target_Pixel(int x, int y) const {
    return framework.Pixel(*framework.device.Surface(Target().Surface()), x, y);
  }
  std::uint32_t Expected(std::uint32_t rgb) const {
    return Target().RGBToPixel(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
  }
  std::uint32_t Back() const { return Target().RGBToPixel(Back_Red, Back_Green, Back_Blue); }

  // The sheet's rectangle (left, top, width x height) lies at (x, y) of the
  // target and the one-pixel ring around it (inside the screen) is untouched.
  ::testing::AssertionResult Copied(int x, int y, int left, int top, int width, int height) const {
    const int sw = int(Target().Width()), sh = int(Target().Height());
    for (int j = -1; j <= height; ++j)
      for (int i = -1; i <= width; ++i) {
        const int tx = x + i, ty = y + j;
        if (tx < 0 || ty < 0 || tx >= sw || ty >= sh) continue;
        const bool inside = i >= 0 && j >= 0 && i < width && j < height;
        const std::uint32_t want = inside ? Expected(Sheet_Pixel(left + i, top + j)) : Back();
        if (Target_Pixel(tx, ty) != want)
          return ::testing::AssertionFailure()
                 << "pixel (" << tx << ", " << ty << ") is " << std::hex << Target_Pixel(tx, ty)
                 << ", wanted " << want << (inside ? " (inside)" : " (outside)");
      }
    return ::testing::AssertionSuccess();
  }
  // No pixel of the target changed.
  ::testing::AssertionResult Untouched() const {
    const TDisplay_Surface& s = *framework.device.Surface(Target().Surface());
    for (int y = 0; y < int(s.Height); ++y)
      for (int x = 0; x < int(s.Width); ++x)
        if (Target_Pixel(x, y) != Back())
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") was drawn";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace Display_Object_Test
